#include "store/dialectoBaseDatos.h"

#include "core/tiposInstalacion.h"
#include "store/tablasCampos.h"

#include <QSqlDriver>
#include <QVariant>

namespace dialectoBaseDatos {

static int claveValida(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return 0;
    bool ok = false;
    const qlonglong clave = valor.toLongLong(&ok);
    return (ok && clave > 0 && clave <= std::numeric_limits<int>::max()) ? int(clave) : 0;
}

static int preguntarClave(const QSqlDatabase &baseDatos, const QString &sql)
{
    QSqlQuery consulta(baseDatos);
    if (!consulta.exec(sql) || !consulta.next())
        return 0;
    return claveValida(consulta.value(0));
}

int claveInsertada(QSqlQuery &consulta, const QSqlDatabase &baseDatos)
{
    // Asked only of drivers that know it (Qt's ODBC driver knows it for SQL
    // Server and warns for any other database).
    if (baseDatos.driver() && baseDatos.driver()->hasFeature(QSqlDriver::LastInsertId))
        if (const int clave = claveValida(consulta.lastInsertId()))
            return clave;

    const QString driver = baseDatos.driverName();
    if (driver.startsWith(QLatin1String("QSQLITE")))
        return preguntarClave(baseDatos, QStringLiteral("SELECT last_insert_rowid()"));
    if (driver.startsWith(QLatin1String("QODBC"))) {
        if (const int clave
            = preguntarClave(baseDatos, QStringLiteral("SELECT CAST(SCOPE_IDENTITY() AS BIGINT)")))
            return clave;
        if (const int clave
            = preguntarClave(baseDatos, QStringLiteral("SELECT CAST(@@IDENTITY AS BIGINT)")))
            return clave;
        // Another ODBC source: a SQLite database behind its ODBC driver.
        return preguntarClave(baseDatos, QStringLiteral("SELECT last_insert_rowid()"));
    }
    return 0;
}

QString opcionesConexionSqlite()
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(esperaBloqueoMs);
}

bool bloqueadaPorOtroPuesto(const QSqlError &error)
{
    const QString codigo = error.nativeErrorCode();
    return codigo == QLatin1String("5") || codigo == QLatin1String("6");
}

QStringList sentenciasEscritura(int tipoInstalacion)
{
    if (!tiposInstalacion::aplicanPragmas(tipoInstalacion))
        return {};
    return {QStringLiteral("PRAGMA synchronous = EXTRA"),
            QStringLiteral("PRAGMA journal_mode = DELETE")};
}

void prepararEscritura(const QSqlDatabase &baseDatos, int tipoInstalacion)
{
    QSqlQuery pragma(baseDatos);
    for (const QString &sentencia : sentenciasEscritura(tipoInstalacion))
        pragma.exec(sentencia);
    prepararIndices(baseDatos, tipoInstalacion);
}

QStringList sentenciasIndices(int tipoInstalacion)
{
    // The tables whose rows belong to one woman through her id in `id`.
    const bool servidor = tiposInstalacion::esServidor(tipoInstalacion);
    QStringList sentencias;
    for (const char *tabla : tablasCampos::tablasHijas()) {
        const QLatin1String nombre(tabla);
        sentencias << (servidor
                           ? QStringLiteral("IF NOT EXISTS (SELECT * FROM sys.indexes WHERE "
                                            "name = 'indice%1Mujer' AND object_id = "
                                            "OBJECT_ID('%1')) CREATE INDEX indice%1Mujer ON "
                                            "%1 (id)")
                           : QStringLiteral("CREATE INDEX IF NOT EXISTS indice%1Mujer ON %1 (id)"))
                          .arg(nombre);
    }
    // The stored DNIs and case numbers with the woman's id, so that a new
    // woman's duplicate check reads them without reading every case file.
    // SQL Server takes the columns as included ones, which any type may be.
    sentencias << (servidor ? QStringLiteral(
                       "IF NOT EXISTS (SELECT * FROM sys.indexes WHERE name = "
                       "'indiceIdentidadMujer' AND object_id = OBJECT_ID('Mujer')) "
                       "CREATE INDEX indiceIdentidadMujer ON Mujer (indexDB) "
                       "INCLUDE (id, numeroExpedienteMunicipal, dni)")
                            : QStringLiteral("CREATE INDEX IF NOT EXISTS indiceIdentidadMujer ON "
                                             "Mujer (numeroExpedienteMunicipal, dni, id)"));
    // The stamps: every save reads the highest one, and a refresh asks for the
    // women stamped after a given one; without it each reads the whole table.
    sentencias << (servidor
                       ? QStringLiteral("IF NOT EXISTS (SELECT * FROM sys.indexes WHERE name = "
                                        "'indiceSelloMujer' AND object_id = OBJECT_ID('Mujer')) "
                                        "CREATE INDEX indiceSelloMujer ON Mujer (lastUpdate)")
                       : QStringLiteral("CREATE INDEX IF NOT EXISTS indiceSelloMujer ON Mujer "
                                        "(lastUpdate)"));
    return sentencias;
}

void prepararIndices(const QSqlDatabase &baseDatos, int tipoInstalacion)
{
    QSqlQuery indice(baseDatos);
    for (const QString &sentencia : sentenciasIndices(tipoInstalacion))
        indice.exec(sentencia);
}

} // namespace dialectoBaseDatos
