/*
 * Builds the ODBC connection of server installations. Every value, user and password included,
 * goes through valorOdbc. definirConexionServidor only registers the connection and leaves opening
 * it to the caller.
 */
#include "store/conexionOdbc.h"

namespace dialectoBaseDatos {

QString nombreDriverOdbc()
{
    return QStringLiteral("SQL SERVER");
}

QString valorOdbc(const QString &valor)
{
    QString escapado = valor;
    // Example: a}b;c becomes {a}}b;c}, one value whose ";" no longer ends it.
    escapado.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + escapado + QLatin1Char('}');
}

QString cadenaConexionOdbc(const QString &servidor, const QString &nombre)
{
    return QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;")
        .arg(valorOdbc(nombreDriverOdbc()), valorOdbc(servidor), valorOdbc(nombre));
}

QSqlDatabase definirConexionServidor(const QString &servidor, const QString &nombre,
                                     const QString &usuario, const QString &clave,
                                     const QString &nombreConexion)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nombreConexion);
    db.setDatabaseName(cadenaConexionOdbc(servidor, nombre));
    // Qt adds ";UID=" and ";PWD=" followed by these texts as they stand.
    if (!usuario.isEmpty())
        db.setUserName(valorOdbc(usuario));
    if (!clave.isEmpty())
        db.setPassword(valorOdbc(clave));
    return db;
}

} // namespace dialectoBaseDatos
