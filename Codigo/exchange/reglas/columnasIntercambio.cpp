/*
 * Turns values taken from records into the texts that exchange files carry: day-first dates, times
 * and date-times, whole numbers, yes/no flags, enumeration key names and names from the
 * installation's lists. texto picks the layout from the column's Forma and gives the empty text
 * whenever the value's alternative does not fit that form. Date and time texts for years 0 to 9999
 * are assembled place by place, and other years go through Qt's formatter. clavesEnumeracion
 * builds the value-to-key table that texto reads for Forma::Clave.
 */
#include "exchange/reglas/columnasIntercambio.h"

#include <QMetaEnum>

#include <limits>

namespace intercambio {

namespace {

// Writes n digits of v at p (n = 2 or 4), the number already in range.
void digitos(QChar *p, int v, int n)
{
    // Fills from the last place back, so a short number gets leading zeros: v = 5, n = 2 gives
    // "05", and v = 2023, n = 4 gives "2023". A v with more than n digits would lose its high
    // digits, which is why textoFecha checks the year range first.
    for (int i = n - 1; i >= 0; --i) {
        p[i] = QLatin1Char(char('0' + v % 10));
        v /= 10;
    }
}

// An export writes some million dates and times: they are put together by
// hand instead of through Qt's format parser, with the same result for every
// year from 0 to 9999 (the other years go through Qt).
QString fechaRapida(int anno, int mes, int dia)
{
    // Ten places laid out as dd/MM/yyyy: day in places 0-1, "/" at 2, month in 3-4, "/" at 5 and
    // year in 6-9. Every uninitialized place is written, so 2023-03-15 gives "15/03/2023".
    QString t(10, Qt::Uninitialized);
    QChar *p = t.data();
    digitos(p, dia, 2);
    p[2] = QLatin1Char('/');
    digitos(p + 3, mes, 2);
    p[5] = QLatin1Char('/');
    digitos(p + 6, anno, 4);
    return t;
}

QString horaRapida(int hora, int minuto)
{
    // Five places in HH:mm order, so 9:05 gives "09:05"; seconds are not written.
    QString t(5, Qt::Uninitialized);
    QChar *p = t.data();
    digitos(p, hora, 2);
    p[2] = QLatin1Char(':');
    digitos(p + 3, minuto, 2);
    return t;
}

// Gives both a signed and an unsigned reading of a whole-number value, so each form can take the
// one it needs. A negative qint64 reads as natural 0, and a quint64 above the qint64 maximum reads
// as entero clamped to that maximum. Any other alternative returns false and leaves both outputs
// as the caller set them.
bool esNumero(const Valor &v, qint64 *entero, quint64 *natural)
{
    if (const qint64 *e = std::get_if<qint64>(&v)) {
        *entero = *e;
        *natural = *e < 0 ? 0 : quint64(*e);
        return true;
    }
    if (const quint64 *n = std::get_if<quint64>(&v)) {
        *natural = *n;
        *entero = *n > quint64(std::numeric_limits<qint64>::max())
            ? std::numeric_limits<qint64>::max()
            : qint64(*n);
        return true;
    }
    return false;
}

QString nombreEnLista(const QMap<int, QString> &lista, qint64 codigo)
{
    // A code outside the int range cannot be a key of the list, so it gives the empty text rather
    // than being truncated into some other code. A code the map lacks also gives the empty text,
    // through value().
    if (codigo < std::numeric_limits<int>::min() || codigo > std::numeric_limits<int>::max())
        return QString();
    return lista.value(int(codigo));
}

} // namespace

QString textoFecha(const QDate &fecha)
{
    if (!fecha.isValid())
        return QString();
    int anno, mes, dia;
    fecha.getDate(&anno, &mes, &dia);
    // A year below 0 or above 9999 would not fit four places, so it goes through Qt's formatter.
    if (anno < 0 || anno > 9999)
        return fecha.toString(QStringLiteral("dd/MM/yyyy"));
    return fechaRapida(anno, mes, dia);
}

QString textoHora(const QTime &hora)
{
    if (!hora.isValid())
        return QString();
    return horaRapida(hora.hour(), hora.minute());
}

QString textoFechaHora(const QDateTime &fechaHora)
{
    if (!fechaHora.isValid())
        return QString();
    // For example, 15 March 2023 at 9:05 gives "15/03/2023 - 09:05".
    return textoFecha(fechaHora.date()) + QStringLiteral(" - ") + textoHora(fechaHora.time());
}

QHash<int, QString> clavesEnumeracion(const char *enumeracion)
{
    QHash<int, QString> claves;
    // A null name gives an empty table; for a Clave column built by detalle::hacer, that marks the
    // column as not valida.
    if (!enumeracion)
        return claves;
    const QMetaEnum e = objetoAuxiliar::enumeracion(enumeracion);
    // A name that is no enumeration stops a debug build. Otherwise the QMetaEnum is invalid, has
    // no keys, and the table comes out empty.
    Q_ASSERT_X(e.isValid(), "intercambio::clavesEnumeracion", enumeracion);
    for (int i = 0; i < e.keyCount(); ++i) {
        // The first key of a value is the one the meta-object gives for it.
        if (!claves.contains(e.value(i)))
            claves.insert(e.value(i), QString::fromLatin1(e.key(i)));
    }
    return claves;
}

QString texto(const Valor &valor, Forma forma, const QHash<int, QString> *claves,
              const Listas &listas)
{
    qint64 entero = 0;
    quint64 natural = 0;
    // The numeric reading is taken once for every form. Forms that need a number check `numero`,
    // and every mismatch breaks out to the empty text at the end.
    const bool numero = esNumero(valor, &entero, &natural);
    switch (forma) {
    case Forma::Texto:
        if (const QString *t = std::get_if<QString>(&valor))
            return *t;
        break;
    case Forma::Numero:
        // An unsigned value prints as unsigned, so an id above the qint64 maximum keeps its exact
        // digits instead of the clamped entero.
        if (std::holds_alternative<quint64>(valor))
            return QString::number(natural);
        if (numero)
            return QString::number(entero);
        break;
    case Forma::SiNo:
        if (numero)
            return entero != 0 ? QStringLiteral("Si") : QStringLiteral("No");
        break;
    case Forma::Fecha:
    case Forma::FechaFijada: {
        QDate fecha;
        if (const QDate *f = std::get_if<QDate>(&valor))
            fecha = *f;
        else if (const QDateTime *fh = std::get_if<QDateTime>(&valor))
            fecha = fh->isValid() ? fh->date() : QDate();
        // Only the exact day 1900-01-01 is blanked. A value that is neither a date nor a date-time
        // leaves the date null, and textoFecha gives "".
        if (forma == Forma::FechaFijada && fecha == QDate(1900, 1, 1))
            return QString();
        return textoFecha(fecha);
    }
    case Forma::FechaHora:
        if (const QDateTime *fh = std::get_if<QDateTime>(&valor))
            return textoFechaHora(*fh);
        break;
    case Forma::Hora:
        if (const QTime *h = std::get_if<QTime>(&valor))
            return textoHora(*h);
        if (const QDateTime *fh = std::get_if<QDateTime>(&valor))
            return fh->isValid() ? textoHora(fh->time()) : QString();
        break;
    case Forma::Clave:
        // claves is null for a column built without keys. A value outside the int range, or one
        // the enumeration does not name, gives the empty text.
        if (numero && claves && entero >= std::numeric_limits<int>::min()
            && entero <= std::numeric_limits<int>::max())
            return claves->value(int(entero));
        break;
    case Forma::Profesional:
        if (numero)
            return nombreEnLista(listas.profesionales, entero);
        break;
    case Forma::CitaGrupal:
        if (numero)
            return nombreEnLista(listas.citasGrupales, entero);
        break;
    case Forma::CentroSalud:
        if (numero)
            return nombreEnLista(listas.centrosSalud, entero);
        break;
    }
    return QString();
}

} // namespace intercambio
