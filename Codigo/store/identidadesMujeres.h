#ifndef IDENTIDADESMUJERES_H
#define IDENTIDADESMUJERES_H

// What a new woman's save compares against to refuse a duplicate: every
// stored woman's identity document and municipal case number, read from the
// database as they stand now (another workstation's women included) and
// deciphered, without reading the rest of any case file.

#include <QMap>
#include <QSqlDatabase>
#include <QString>

namespace identidadesMujeres {

struct identidad
{
    QString dni;
    QString numeroExpedienteMunicipal;
};

// Reads them through an open connection, deciphering with the installation
// kind's mode, by the woman's id as the women in memory are. False, with a
// Spanish reason in *error, when the read fails.
bool leer(QSqlDatabase db, int modoCifrado, QMap<quint64, identidad> *guardadas,
          QString *error = nullptr);

} // namespace identidadesMujeres

#endif // IDENTIDADESMUJERES_H
