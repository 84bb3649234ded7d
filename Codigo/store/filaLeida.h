#ifndef FILALEIDA_H
#define FILALEIDA_H

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// Reads the columns of the current row of a query by name, in the stored
// forms of the case tables. A column the result lacks reads as NULL, so a
// database made from an older template still decodes. Values that do not
// convert give 0, false, an empty text or an invalid date.
class FilaLeida
{
public:
    FilaLeida(const QSqlQuery &query, int modoCifrado);

    int entero(const char *columna) const;
    quint8 codigo(const char *columna) const;
    bool booleano(const char *columna) const;
    quint64 id64(const char *columna) const;
    QString texto(const char *columna) const;
    QDate fecha(const char *columna) const;
    QDateTime fechaHora(const char *columna) const;
    QDate fechaPlana(const char *columna) const;

private:
    QVariant valor(const char *columna) const;

    const QSqlQuery &query;
    int modo;
    QHash<QByteArray, int> indices;
};

#endif // FILALEIDA_H
