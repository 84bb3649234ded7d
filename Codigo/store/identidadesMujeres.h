#ifndef IDENTIDADESMUJERES_H
#define IDENTIDADESMUJERES_H

// What a new woman's save compares against to refuse a duplicate: every
// stored woman's identity document and municipal case number, read from the
// database as they stand now (another workstation's women included) and
// deciphered, without reading the rest of any case file.

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace identidadesMujeres {

struct identidad
{
    quint64 id = 0;
    QString dni;
    QString numeroExpedienteMunicipal;
};

// The statement that reads them: the woman's id and the two columns, which
// an index of their own covers, so that the table's rows are not read.
QString consulta();

// Reads them through an open connection, deciphering with the installation
// kind's mode, in no particular order. False, with a Spanish reason in
// *error, when the read fails.
bool leer(QSqlDatabase db, int modoCifrado, QVector<identidad> *guardadas,
          QString *error = nullptr);

} // namespace identidadesMujeres

#endif // IDENTIDADESMUJERES_H
