#ifndef CONEXIONODBC_H
#define CONEXIONODBC_H

// Server installations (kinds 0, 2 and 3) reach their SQL Server database
// through Qt's "QODBC" driver. Every value of the connection string is quoted
// in ODBC braces, a "}" inside doubled, so that a host, database, user or
// password holding ";", "=", "{" or "}" stays one value and cannot add
// attributes to the string.

#include <QSqlDatabase>
#include <QString>

namespace dialectoBaseDatos {

// The ODBC driver name of server installations.
QString nombreDriverOdbc();

// valor as one braced ODBC value: "{", the text with every "}" doubled, "}".
QString valorOdbc(const QString &valor);

// "DRIVER={SQL SERVER};SERVER={servidor};DATABASE={nombre};" with both values quoted.
QString cadenaConexionOdbc(const QString &servidor, const QString &nombre);

// Adds the connection `nombreConexion` (Qt's default connection unless named)
// with the "QODBC" driver, the connection string above and the user and
// password, both quoted (Qt appends them to the string as UID and PWD).
// Opens nothing.
QSqlDatabase definirConexionServidor(const QString &servidor, const QString &nombre,
                                     const QString &usuario, const QString &clave,
                                     const QString &nombreConexion
                                     = QLatin1String(QSqlDatabase::defaultConnection));

} // namespace dialectoBaseDatos

#endif // CONEXIONODBC_H
