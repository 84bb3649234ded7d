// Small calculations shared by the windows, the reports and the importer.
#include "core/objetoAuxiliar.h"
#include "core/textosEspanol.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>

// Subtracts the birth year from the current year and returns the first band whose upper bound the
// result does not exceed: a woman born 34 years before the current year passes the 25 test and
// stops at De_26_a_40. A birth year later than the current one gives a negative age and lands in
// Hasta_13. The band codes are not in age order (Mas_65 is 6, De_56_a_65 is 7), so compare the
// returned constants, not their numbers.
int objetoAuxiliar::calcularRangoEdad(int annoNacimiento)
{
    // Only the year counts; a date never set (1900) falls in the highest band.
    const int edad = QDate::currentDate().year() - annoNacimiento;
    if (edad <= 13)
        return Hasta_13;
    if (edad <= 17)
        return De_14_a_17;
    if (edad <= 25)
        return De_18_a_25;
    if (edad <= 40)
        return De_26_a_40;
    if (edad <= 55)
        return De_41_a_55;
    if (edad <= 65)
        return De_56_a_65;
    return Mas_65;
}

qint64 objetoAuxiliar::tiempoActualMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// When the date's year equals anno, the period decides; otherwise only anno 0 matches, and then
// every date matches whatever the period. A date in August with its own year as anno gives false
// for periodo 1 and true for periodo 2; an unknown period with a matching year gives false.
bool objetoAuxiliar::fechaEnPeriodo(const QDate &fecha, int anno, int periodo)
{
    // Period 0: the whole year; 1: January to June; 2: July to December.
    // Year 0 stands for any year.
    if (fecha.year() == anno) {
        switch (periodo) {
        case 0: return true;
        case 1: return fecha.month() <= 6;
        case 2: return fecha.month() >= 7 && fecha.month() <= 12;
        default: return false;
        }
    }
    return anno == 0;
}

// Checks, in order, the case-file kind, every appointment, the first-attention date and, for
// installation kind 3 only, the year in the case-file number; the first hit returns true. An
// appointment counts whenever its acude is anything but 0.
bool objetoAuxiliar::datosMujer::atendidaEnPeriodo(int anno, int periodo, int tipoInstalacion,
                                                   bool incluirExpediente0) const
{
    if (expediente == Expediente_0 && !incluirExpediente0)
        return false;
    for (const datosCita &cita : citas) {
        if (cita.acude != 0 && fechaEnPeriodo(cita.fechaCita.date(), anno, periodo))
            return true;
    }
    if (fechaEnPeriodo(fechaPrimeraAtencion, anno, periodo))
        return true;
    if (tipoInstalacion == 3) {
        // These installations number the case file as "…/yy" or "…/yyyy": the
        // year it was opened counts whole, whatever the half-year.
        QString annoExpediente = numeroExpedienteMunicipal.split(QLatin1Char('/')).last();
        if (annoExpediente.size() == 2)
            annoExpediente.prepend(QStringLiteral("20"));
        if (annoExpediente.toInt() == anno)
            return true;
    }
    return false;
}

QString objetoAuxiliar::normalizarNacionalidad(const QString &nacionalidad)
{
    // Lowercasing and removing the acute accents from the five vowels come first, so the table
    // forms are written lowercase and unaccented, keeping only ñ. An input that matches no form
    // comes back in this normalized form, not as it was given.
    QString texto = nacionalidad.toLower();
    texto.replace(QChar(0x00E1), QLatin1Char('a'))
        .replace(QChar(0x00E9), QLatin1Char('e'))
        .replace(QChar(0x00ED), QLatin1Char('i'))
        .replace(QChar(0x00F3), QLatin1Char('o'))
        .replace(QChar(0x00FA), QLatin1Char('u'));

    // Variants typed by hand in the case files and the country they group under.
    struct Variante
    {
        QStringList formas;
        QString pais;
    };
    static const QList<Variante> variantes = {
        {{QStringLiteral("argentino")}, QStringLiteral("argentina")},
        {{QStringLiteral("brasileña"), QStringLiteral("brasileño")}, QStringLiteral("brasil")},
        {{QStringLiteral("colombiana"), QStringLiteral("colombiano")}, QStringLiteral("colombia")},
        {{QStringLiteral("chilena"), QStringLiteral("chileno")}, QStringLiteral("chile")},
        {{QStringLiteral("cubana"), QStringLiteral("cubano")}, QStringLiteral("cuba")},
        {{QStringLiteral("ecuatoriana"), QStringLiteral("ecuatoriano")}, QStringLiteral("ecuador")},
        {{QStringLiteral("francesa"), QStringLiteral("frances")}, QStringLiteral("francia")},
        {{QStringLiteral("española"), QStringLiteral("español"), QStringLiteral("espñaola")},
         QStringLiteral("españa")},
        {{QStringLiteral("italiana"), QStringLiteral("italiano")}, QStringLiteral("italia")},
        {{QStringLiteral("marroqui")}, QStringLiteral("marruecos")},
        {{QStringLiteral("peruana"), QStringLiteral("peruano")}, QStringLiteral("peru")},
        {{QStringLiteral("mexicano"), QStringLiteral("mexicana"), QStringLiteral("mejicana"),
          QStringLiteral("mejicano")},
         QStringLiteral("mexico")},
        {{QStringLiteral("nigeriana"), QStringLiteral("nigeriano")}, QStringLiteral("nigeria")},
        {{QStringLiteral("salvadoreña")}, QStringLiteral("salvador")},
        {{QStringLiteral("rep. dominicana"), QStringLiteral("republica dominicana"),
          QStringLiteral("dominica"), QStringLiteral("rep.dominicana"),
          QStringLiteral("r. dominicana"), QStringLiteral("r.dominicana")},
         QStringLiteral("republica dominicana")},
        {{QStringLiteral("rumana"), QStringLiteral("rumano")}, QStringLiteral("rumania")},
        {{QStringLiteral("polaca"), QStringLiteral("polaco")}, QStringLiteral("polonia")},
        {{QStringLiteral("portuguesa"), QStringLiteral("portugues")}, QStringLiteral("portugal")},
        {{QStringLiteral("rusa"), QStringLiteral("ruso"), QStringLiteral("san peterburgo")},
         QStringLiteral("rusia")},
        {{QStringLiteral("uruguaya"), QStringLiteral("uruguayo")}, QStringLiteral("uruguay")},
        {{QStringLiteral("venezolana"), QStringLiteral("venezolano")}, QStringLiteral("venezuela")},
        {{QString(), QStringLiteral(" ")}, QStringLiteral("desconocida")},
    };
    // The first entry holding the exact normalized text wins, so "Mexicana" and "mejicano" both
    // end as "mexico". An input that is empty or a single blank groups under "desconocida".
    for (const Variante &variante : variantes) {
        if (variante.formas.contains(texto))
            return variante.pais;
    }
    return texto;
}

namespace {

// The count a ranking orders by: the value itself, or the first of several
// (the victims'); the other counts play no part.
int primeraCuenta(int valor)
{
    return valor;
}

int primeraCuenta(const QPair<int, int> &valor)
{
    return valor.first;
}

int primeraCuenta(const std::array<int, 3> &valor)
{
    return valor[0];
}

// Highest first count first; equal first counts by name in descending text
// order.
template <typename Valor> QStringList ordenarNombresPorValor(const QMap<QString, Valor> &mapa)
{
    // Groups names by their first count; QMap keeps the counts in ascending order and, since names
    // are visited in key order, each group's names ascending too.
    QMap<int, QStringList> porValor;
    for (auto it = mapa.constBegin(); it != mapa.constEnd(); ++it)
        porValor[primeraCuenta(it.value())].append(it.key());
    QStringList resultado;
    // Walking upward and prepending each name reverses the whole sequence: {"a":2, "b":5, "c":2}
    // groups as 2→[a, c] and 5→[b], and the prepends give [b, c, a].
    for (auto it = porValor.constBegin(); it != porValor.constEnd(); ++it) {
        for (const QString &nombre : it.value())
            resultado.prepend(nombre);
    }
    return resultado;
}

} // namespace

QStringList objetoAuxiliar::ordenarPorValor(const QMap<QString, int> &mapa)
{
    return ordenarNombresPorValor(mapa);
}

QStringList objetoAuxiliar::ordenarPorValor(const QMap<QString, QPair<int, int>> &mapa)
{
    return ordenarNombresPorValor(mapa);
}

QStringList objetoAuxiliar::ordenarPorValor(const QMap<QString, std::array<int, 3>> &mapa)
{
    return ordenarNombresPorValor(mapa);
}

int objetoAuxiliar::sumaLista(const QList<int> &lista)
{
    // An unsigned sum, so that an overflow wraps round instead of being undefined.
    quint32 suma = 0;
    for (int valor : lista)
        suma += static_cast<quint32>(valor);
    return static_cast<int>(suma);
}

QString objetoAuxiliar::capitalizarPalabras(const QString &texto)
{
    if (texto.isEmpty())
        return texto;
    // Splits on single blanks and drops the empty parts that runs of blanks leave, so "ana  MARÍA"
    // becomes "Ana María". Each word is lowercased and then only its first character is raised.
    const QStringList partes = texto.split(QLatin1Char(' '));
    QString resultado;
    for (int i = 0; i < partes.size(); ++i) {
        const QString &parte = partes.at(i);
        if (parte.isEmpty())
            continue;
        QString palabra = parte.toLower();
        palabra[0] = parte.at(0).toUpper();
        resultado += palabra;
        if (i < partes.size() - 1)
            resultado += QLatin1Char(' ');
    }
    return resultado;
}

QString objetoAuxiliar::nombreMes(int mes)
{
    // Always in Spanish, whatever the computer's language.
    if (mes < 1 || mes > 11)
        mes = 12;
    const QString nombre = textosEspanol::locale().standaloneMonthName(mes, QLocale::LongFormat);
    if (nombre.isEmpty())
        return nombre;
    return nombre.at(0).toUpper() + nombre.mid(1);
}

int objetoAuxiliar::horasEntre(const QTime &inicio, const QTime &fin)
{
    // Hour rows of the weekly grid the event takes; an end time on the hour
    // does not take its own row.
    const int diferencia = fin.hour() - inicio.hour();
    if (diferencia == 0)
        return 1;
    const int filas = (diferencia > 0 ? diferencia : diferencia + 24) + 1;
    return fin.minute() == 0 ? filas - 1 : filas;
}

QColor objetoAuxiliar::colorProfesional(int posicion, bool claro)
{
    // Un tono claro y uno oscuro fijos por tipo de profesional.
    struct ParColores
    {
        QRgb claro;
        QRgb oscuro;
    };
    static const ParColores colores[] = {
        {qRgb(216, 216, 216), qRgb(169, 169, 169)}, {qRgb(255, 245, 225), qRgb(255, 214, 153)},
        {qRgb(195, 230, 203), qRgb(162, 217, 169)}, {qRgb(164, 221, 237), qRgb(127, 179, 213)},
        {qRgb(224, 187, 228), qRgb(192, 132, 192)}, {qRgb(255, 211, 186), qRgb(255, 160, 122)},
        {qRgb(255, 127, 127), qRgb(255, 82, 82)},   {qRgb(247, 202, 201), qRgb(229, 152, 155)},
        {qRgb(176, 196, 222), qRgb(119, 136, 153)}, {qRgb(127, 255, 212), qRgb(64, 224, 208)},
        {qRgb(230, 230, 250), qRgb(138, 43, 226)},  {qRgb(255, 229, 180), qRgb(255, 187, 119)},
        {qRgb(255, 127, 80), qRgb(255, 99, 71)},    {qRgb(230, 230, 250), qRgb(147, 112, 219)},
        {qRgb(176, 196, 222), qRgb(119, 136, 153)}, {qRgb(152, 251, 152), qRgb(0, 255, 127)},
        {qRgb(210, 180, 140), qRgb(160, 82, 45)},   {qRgb(175, 238, 238), qRgb(64, 224, 208)},
        {qRgb(255, 250, 205), qRgb(255, 215, 0)},   {qRgb(224, 255, 255), qRgb(0, 255, 255)},
    };
    // The count comes from the array itself, so adding a pair widens the valid range at once; any
    // position outside it, negative ones included, gives white instead of indexing past the end.
    const int cantidad = int(sizeof(colores) / sizeof(colores[0]));
    if (posicion < 0 || posicion >= cantidad)
        return QColor(255, 255, 255);
    return QColor(claro ? colores[posicion].claro : colores[posicion].oscuro);
}
