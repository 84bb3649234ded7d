/*
 * Reads the current row of a query by column name. The constructor maps each result column's name
 * to its position once, and every typed getter looks its name up through valor. Text columns are
 * deciphered with the mode given at construction before any date is parsed from them. The query is
 * held by reference, so it must outlive the reader and stay on the wanted row.
 */
#include "store/filaLeida.h"

#include "core/fechasTexto.h"
#include "core/objetoAuxiliar.h"

FilaLeida::FilaLeida(const QSqlQuery &q, int modoCifrado)
    : query(q)
    , modo(modoCifrado)
{
    const QSqlRecord registro = query.record();
    for (int i = 0; i < registro.count(); ++i)
        indices.insert(registro.fieldName(i).toUtf8(), i);
}

QVariant FilaLeida::valor(const char *columna) const
{
    // fromRawData wraps the name without copying it, only for this lookup; -1 marks a column the
    // result lacks.
    const int i = indices.value(QByteArray::fromRawData(columna, int(qstrlen(columna))), -1);
    if (i < 0)
        return QVariant();
    return query.value(i);
}

int FilaLeida::entero(const char *columna) const
{
    return valor(columna).toInt();
}

quint8 FilaLeida::codigo(const char *columna) const
{
    // One-byte members keep the low byte of whatever the column holds.
    return static_cast<quint8>(valor(columna).toLongLong() & 0xFF);
}

bool FilaLeida::booleano(const char *columna) const
{
    const QVariant v = valor(columna);
    if (v.isNull())
        return false;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // A numeric column gives true for any non-zero value; any other value falls to QVariant's own
    // bool conversion.
    if (ok)
        return n != 0;
    return v.toBool();
}

quint64 FilaLeida::id64(const char *columna) const
{
    const QVariant v = valor(columna);
    if (v.isNull())
        return 0;
    bool ok = false;
    const quint64 n = v.toULongLong(&ok);
    return ok ? n : 0;
}

QString FilaLeida::texto(const char *columna) const
{
    return objetoAuxiliar::descifrarTexto(valor(columna).toString(), modo);
}

QDate FilaLeida::fecha(const char *columna) const
{
    return fechasTexto::fecha(texto(columna));
}

QDateTime FilaLeida::fechaHora(const char *columna) const
{
    return fechasTexto::fechaHora(texto(columna));
}

// Unlike fecha, the raw column text is parsed without deciphering it.
QDate FilaLeida::fechaPlana(const char *columna) const
{
    return fechasTexto::fechaPlana(valor(columna).toString());
}
