#include "core/fechasTexto.h"

#include <QHash>
#include <QLocale>

#include <utility>

namespace fechasTexto {

namespace {

// The value of n ASCII digits in a row, or -1 when one is not a digit.
int cifras(const QChar *p, int n)
{
    int valor = 0;
    for (int i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

// "dd/MM/yyyy" from p (10 characters); false when it does not have that form.
// The date is null when the day, month or year (0 included) make no date, as
// in Qt.
bool fechaEn(const QChar *p, QDate &resultado)
{
    if (p[2] != QLatin1Char('/') || p[5] != QLatin1Char('/'))
        return false;
    const int dia = cifras(p, 2);
    const int mes = cifras(p + 3, 2);
    const int anno = cifras(p + 6, 4);
    if (dia < 0 || mes < 0 || anno < 0)
        return false;
    resultado = QDate(anno, mes, dia);
    return true;
}

// "HH:mm" from p (5 characters); the time is null outside 00:00–23:59.
bool horaEn(const QChar *p, QTime &resultado)
{
    if (p[2] != QLatin1Char(':'))
        return false;
    const int h = cifras(p, 2);
    const int m = cifras(p + 3, 2);
    if (h < 0 || m < 0)
        return false;
    resultado = QTime(h, m);
    return true;
}

// The two years a two-digit year may be: first the one that puts it at most
// ten years after annoActual ("85" is 1985 and "24" 2024 in 2026), then the
// same in the other century.
std::pair<int, int> siglos(int corto, int annoActual)
{
    const int propio = 2000 + corto <= annoActual + 10 ? 2000 + corto : 1900 + corto;
    return {propio, propio >= 2000 ? propio - 100 : propio + 100};
}

bool esSeparador(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.')
        || c == QLatin1Char(':') || c == QLatin1Char(' ');
}

// The date-times kept by the thread's MemoriaFechasHora, by day and minute;
// null while none lives.
thread_local QHash<qint64, QDateTime> *memoriaHilo = nullptr;

} // namespace

MemoriaFechasHora::MemoriaFechasHora()
    : propia(memoriaHilo == nullptr)
{
    if (propia)
        memoriaHilo = new QHash<qint64, QDateTime>();
}

MemoriaFechasHora::~MemoriaFechasHora()
{
    if (propia) {
        delete memoriaHilo;
        memoriaHilo = nullptr;
    }
}

QDate fechaAnnoCorto(const QString &texto, int annoActual, const QDate &minimo, const QDate &maximo,
                     QString *resto)
{
    // Day, month and year as the digits between the slashes.
    int partes[3] = {0, 0, 0};
    int pos = 0;
    for (int i = 0; i < 3; ++i) {
        const int inicio = pos;
        while (pos < texto.size() && pos - inicio < 2 && texto.at(pos).unicode() >= '0'
               && texto.at(pos).unicode() <= '9')
            ++pos;
        const int largo = pos - inicio;
        if (largo == 0 || (i == 2 && largo != 2))
            return QDate();
        partes[i] = cifras(texto.constData() + inicio, largo);
        if (i < 2) {
            if (pos >= texto.size() || texto.at(pos) != QLatin1Char('/'))
                return QDate();
            ++pos;
        }
    }
    if (pos < texto.size() && texto.at(pos) != QLatin1Char(' '))
        return QDate();

    const auto [propio, otro] = siglos(partes[2], annoActual);
    const auto dentro = [&](const QDate &f) {
        return f.isValid() && (!minimo.isValid() || f >= minimo)
            && (!maximo.isValid() || f <= maximo);
    };
    QDate resultado(propio, partes[1], partes[0]);
    if (!dentro(resultado))
        resultado = QDate(otro, partes[1], partes[0]);
    if (!dentro(resultado))
        return QDate();
    if (resto)
        *resto = texto.mid(pos);
    return resultado;
}

FechaTecleada leerFechaTecleada(const QString &texto, const QDateTime &anterior, bool conHora,
                                int annoActual, const QDateTime &minimo, const QDateTime &maximo)
{
    enum { Dia, Mes, Anno, Hora, Minuto };
    FechaTecleada resultado;
    const int cuantas = conHora ? 5 : 3;
    QString partes[5];
    int n = 0;
    bool abierta = false; // the last part takes the next digit
    QChar separador;      // the one right before the digit read
    for (const QChar c : texto) {
        if (esSeparador(c)) {
            if (n == 0)
                return resultado;
            abierta = false;
            separador = c;
            continue;
        }
        if (c.unicode() < '0' || c.unicode() > '9')
            return resultado;
        if (abierta && n - 1 != Anno && partes[n - 1].size() == 2)
            abierta = false;
        if (!abierta) {
            resultado.partes = n + 1;
            if (n == cuantas)
                return resultado;
            // "/", "-" and "." part a date: after the year they begin another
            // date ("05/03/16" typed from the month of "11/06/2015 08:30"),
            // never the hour.
            if (n == Hora
                && (separador == QLatin1Char('/') || separador == QLatin1Char('-')
                    || separador == QLatin1Char('.'))) {
                resultado.partes = cuantas + 1;
                return resultado;
            }
            ++n;
            abierta = true;
        }
        separador = QChar();
        partes[n - 1] += c;
    }
    if (n == 0 || (n > Anno && partes[Anno].size() != 2 && partes[Anno].size() != 4)
        || (n > Minuto && partes[Minuto].size() != 2) || !anterior.isValid())
        return resultado;

    // The parts left out are the held ones.
    const auto parte = [&](int i, int siFalta) { return i < n ? partes[i].toInt() : siFalta; };
    const int dia = parte(Dia, 0);
    const int mes = parte(Mes, anterior.date().month());
    const bool corto = n > Anno && partes[Anno].size() == 2;
    const int anno = parte(Anno, anterior.date().year());
    const QTime tenida = anterior.time();
    const QTime hora
        = n > Hora ? QTime(partes[Hora].toInt(), parte(Minuto, tenida.minute())) : tenida;
    resultado.leida = QStringLiteral("%1/%2/%3")
                          .arg(dia, 2, 10, QLatin1Char('0'))
                          .arg(mes, 2, 10, QLatin1Char('0'))
                          .arg(anno, corto ? 2 : 4, 10, QLatin1Char('0'));
    if (conHora)
        resultado.leida += QStringLiteral(" %1:%2")
                               .arg(parte(Hora, tenida.hour()), 2, 10, QLatin1Char('0'))
                               .arg(parte(Minuto, tenida.minute()), 2, 10, QLatin1Char('0'));

    // A two-digit year names one of two centuries: the first whose date
    // exists and lies in the range.
    int candidatos[2] = {anno, anno};
    if (corto) {
        const auto [propio, otro] = siglos(anno, annoActual);
        candidatos[0] = propio;
        candidatos[1] = otro;
    }
    bool existe = false;
    for (const int a : candidatos) {
        const QDateTime f(QDate(a, mes, dia), hora, anterior.timeSpec());
        // A local time that a change to summer time skips does not exist
        // either.
        if (!QDate(a, mes, dia).isValid() || !hora.isValid() || !f.isValid())
            continue;
        existe = true;
        if ((minimo.isValid() && f < minimo) || (maximo.isValid() && f > maximo))
            continue;
        resultado.estado = FechaTecleada::Tomada;
        resultado.fecha = f;
        resultado.leida.clear();
        return resultado;
    }
    resultado.estado = existe ? FechaTecleada::FueraDeIntervalo : FechaTecleada::NoExiste;
    return resultado;
}

QString textoTecleadoEnHora(const QString &tecleado, bool enMinutos, const QDateTime &anterior)
{
    // The parts as the reader counts them: a third digit in a row begins the
    // next one.
    int partes = 0;
    int cifras = 0;
    int primera = -1; // where the first digit stands
    int seguidas = 0;
    bool blanco = false;
    for (int i = 0; i < tecleado.size(); ++i) {
        const QChar c = tecleado.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            return tecleado;
        blanco = blanco || c == QLatin1Char(' ');
        if (c.unicode() < '0' || c.unicode() > '9') {
            seguidas = 0;
            continue;
        }
        if (primera < 0)
            primera = i;
        ++cifras;
        if (seguidas++ % 2 == 0)
            ++partes;
    }
    // Parts parted by ":" alone are still a time ("09:45:00", which the
    // field cannot take, is said to be no time rather than read as the
    // date 09/45/00).
    if (partes > 2 && (blanco || !tecleado.contains(QLatin1Char(':'))))
        return tecleado;
    const QString campo = QLocale::c().toString(anterior, QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!enMinutos || partes != 1)
        return campo.left(11) + tecleado;
    // Minutes have two digits: a lone "5" is :05, as the field's own minutes
    // section takes it.
    QString minutos = tecleado;
    if (cifras == 1)
        minutos.insert(primera, QLatin1Char('0'));
    return campo.left(14) + minutos;
}

QDate fecha(const QString &texto)
{
    if (texto.isEmpty())
        return QDate();
    QDate resultado;
    if (texto.size() == 10 && fechaEn(texto.constData(), resultado))
        return resultado;
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

QDateTime fechaHora(const QString &texto)
{
    if (texto.isEmpty())
        return QDateTime();
    const QChar *p = texto.constData();
    QDate dia;
    QTime reloj;
    if (texto.size() == 18 && p[10] == QLatin1Char(' ') && p[11] == QLatin1Char('-')
        && p[12] == QLatin1Char(' ') && fechaEn(p, dia) && horaEn(p + 13, reloj)) {
        if (!dia.isValid() || !reloj.isValid())
            return QDateTime();
        const qint64 clave = dia.toJulianDay() * 1440 + reloj.hour() * 60 + reloj.minute();
        if (memoriaHilo) {
            const auto guardada = memoriaHilo->constFind(clave);
            if (guardada != memoriaHilo->constEnd())
                return *guardada;
        }
        // A time the change to summer time skips does not exist in local
        // time; what Qt makes of it is left to Qt.
        const QDateTime resultado(dia, reloj);
        if (resultado.isValid()) {
            if (memoriaHilo)
                memoriaHilo->insert(clave, resultado);
            return resultado;
        }
    }
    return QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

QTime hora(const QString &texto)
{
    if (texto.isEmpty())
        return QTime();
    QTime resultado;
    if (texto.size() == 5 && horaEn(texto.constData(), resultado))
        return resultado;
    return QTime::fromString(texto, QStringLiteral("HH:mm"));
}

QDate fechaPlana(const QString &texto)
{
    if (texto.isEmpty())
        return QDate();
    const QChar *p = texto.constData();
    if (texto.size() == 10 && p[4] == QLatin1Char('-') && p[7] == QLatin1Char('-')) {
        const int anno = cifras(p, 4);
        const int mes = cifras(p + 5, 2);
        const int dia = cifras(p + 8, 2);
        if (anno >= 0 && mes >= 0 && dia >= 0)
            return QDate(anno, mes, dia);
    }
    return QDate::fromString(texto, QStringLiteral("yyyy-MM-dd"));
}

} // namespace fechasTexto
