#ifndef BASEDATOSPRUEBA_H
#define BASEDATOSPRUEBA_H

// A database of its own for the store's tests and benchmarks: a copy of the
// template in a temporary folder, open on a connection of its own, with small
// queries and a dump of every table to compare a database before and after.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include "odbcPrueba.h"

namespace pruebas {

// A stored value deciphered as the installation kind stores it.
QString descifrar(const QVariant &valor, int tipoInstalacion = tipoInstalacionPrueba());

// Every row of every table of a SQLite database (and the key counters) as
// text, to compare states.
QStringList volcado(const QSqlDatabase &db);

// The copy is reached through ODBC when the run's installation kind is a
// server kind. The session log goes beside it.
class BaseDatosPrueba
{
public:
    BaseDatosPrueba();
    ~BaseDatosPrueba();
    BaseDatosPrueba(const BaseDatosPrueba &) = delete;
    BaseDatosPrueba &operator=(const BaseDatosPrueba &) = delete;

    bool valida() const { return dir.isValid() && db.isOpen(); }

    // The writer's database path: the SQLite file, or for server installations
    // the folder for attached files.
    QString pathDb() const;

    // First column of the first row, or an invalid value.
    QVariant valor(const QString &sql, const QVariantList &parametros = {}) const;
    int contar(const QString &tabla, const QString &condicion = QString(),
               const QVariantList &parametros = {}) const;
    bool ejecutar(const QString &sql) const;

    // Every row of every table (and the key counters) as text, to compare states.
    QStringList volcado() const;

    QString textoLog() const;

    QTemporaryDir dir;
    QString nombreConexion;
    QString rutaDb;
    QString rutaLog;
    QSqlDatabase db;
};

} // namespace pruebas

#endif // BASEDATOSPRUEBA_H
