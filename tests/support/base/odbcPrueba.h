#ifndef ODBCPRUEBA_H
#define ODBCPRUEBA_H

// Real ODBC for the tests. No SQL Server runs here, so the tests register
// Debian's SQLite ODBC driver (through the small adapter in tools/odbcPrueba,
// which reads standard ODBC brace quoting) under the driver name that the
// program's connection string asks for, "SQL SERVER", in a private
// odbcinst.ini. A server installation (kinds 0, 2, 3) then reaches a SQLite
// file through Qt's "QODBC" driver and unixODBC: its nameDB is the file's path.

#include <QSqlDatabase>
#include <QString>

namespace pruebas {

// Once per process, before the first QSqlDatabase is used: writes the private
// odbcinst.ini in a temporary folder and points ODBCSYSINI at it. Answers ""
// when ODBC is ready, otherwise why it is not (missing Qt driver or adapter).
QString prepararOdbc();

// The installation kind a test run uses: BEXILO_TIPO_INSTALACION from the
// environment (set by CTest for the runs "<test>.tipo<k>"), 1 when unset.
int tipoInstalacionPrueba();

// Whether the kind keeps its data on a server, reached through ODBC (0, 2, 3).
bool esTipoServidor(int tipoInstalacion);

// Defines the connection `nombreConexion` on the SQLite file `rutaSqlite` as an
// installation of the kind would: "QSQLITE" on the file for kind 1, and for
// server kinds "QODBC" with the program's connection string, the file's path
// as the database name. Prepares ODBC first when needed. Opens nothing.
QSqlDatabase definirConexionPrueba(const QString &rutaSqlite, int tipoInstalacion,
                                   const QString &nombreConexion
                                   = QLatin1String(QSqlDatabase::defaultConnection));

// Gives a copy of the template the column types a server database of the
// kind must have: the one column declared INTEGER that holds enciphered text
// (Citas.comentarioEmergencia) becomes TEXT, as a SQL Server database declares
// it (the ODBC driver types every value by its column's declared type). Does
// nothing for kind 1. True when the file is ready.
bool adaptarBaseDatosPrueba(const QString &rutaSqlite, int tipoInstalacion);

// The adapter library registered as "SQL SERVER" ("" when it was not built).
QString rutaAdaptadorOdbc();

// While it lives, the SQLite driver traces every statement it runs into a file
// (read with `sentencias()`), and every connection string the driver receives
// is recorded (read with `cadenas()`). Only connections opened while it lives
// are traced.
class TrazaOdbc
{
public:
    TrazaOdbc();
    ~TrazaOdbc();
    TrazaOdbc(const TrazaOdbc &) = delete;
    TrazaOdbc &operator=(const TrazaOdbc &) = delete;

    QString sentencias() const;
    QStringList cadenas() const;

private:
    QString rutaTraza;
    QString rutaCadenas;
    QByteArray trazaAnterior;
    QByteArray cadenaAnterior;
};

} // namespace pruebas

#endif // ODBCPRUEBA_H
