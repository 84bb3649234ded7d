/*
 * Inspects a SQLite file through a throwaway read-only connection, so the check never creates or
 * changes the file. comprobar grades the file in order: path, existence, kind, open, then a query
 * on sqlite_master for the Usuarios table. It stops at the first failure and hands the reason out
 * through con. enUsoPorOtroPuesto makes the same kind of connection with no busy wait to see
 * whether a lock blocks reads right now. Each connection gets a unique name from a shared counter
 * and is removed once its handles have left scope.
 */
#include "store/comprobacionBaseDatos.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "store/dialectoBaseDatos.h"

namespace comprobacionBaseDatos {

namespace {

// Writes texto only when a target was given and returns estado unchanged, so every exit is a
// single return.
Estado con(Estado estado, QString *detalle, const QString &texto)
{
    if (detalle)
        *detalle = texto;
    return estado;
}

QString nombreConexion()
{
    // Atomic, so calls from different threads never get the same name; addDatabase with a name
    // already in use would replace that connection.
    static QAtomicInt contador;
    return QStringLiteral("comprobacionBaseDatos_%1").arg(contador.fetchAndAddRelaxed(1));
}

} // namespace

Estado comprobar(const QString &pathDb, QString *detalle)
{
    if (pathDb.trimmed().isEmpty())
        return con(Estado::SinRuta, detalle, QStringLiteral("no se ha indicado ningún fichero"));
    const QFileInfo info(pathDb);
    if (!info.exists())
        return con(Estado::NoExiste, detalle, QStringLiteral("el fichero no existe"));
    // A folder exists but is no file, so it is reported as NoSeAbre without reaching the driver.
    if (!info.isFile())
        return con(Estado::NoSeAbre, detalle, QStringLiteral("no es un fichero"));

    Estado estado = Estado::Correcta;
    QString texto;
    const QString conexion = nombreConexion();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
        db.setDatabaseName(pathDb);
        // Read-only: SQLite then never creates the file. Another workstation
        // may be committing meanwhile: waited for as long as any read waits.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;")
                             + dialectoBaseDatos::opcionesConexionSqlite());
        if (!db.open()) {
            estado = Estado::NoSeAbre;
            texto = QStringLiteral("no se puede abrir: ") + db.lastError().text();
        } else {
            QSqlQuery consulta(db);
            if (!consulta.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master "
                                              "WHERE type = 'table' AND name = 'Usuarios'"))
                || !consulta.next()) {
                // A lock held past the wait says nothing about the file itself.
                if (dialectoBaseDatos::bloqueadaPorOtroPuesto(consulta.lastError())) {
                    estado = Estado::Ocupada;
                    texto = QStringLiteral("otro puesto la está usando: ")
                        + consulta.lastError().text();
                } else {
                    estado = Estado::NoEsBaseDatos;
                    texto
                        = QStringLiteral("no es una base de datos: ") + consulta.lastError().text();
                }
            } else if (consulta.value(0).toInt() == 0) {
                estado = Estado::NoEsBaseDatos;
                texto = QStringLiteral("no tiene la tabla Usuarios");
            }
            // The statement is released before the connection closes.
            consulta.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(conexion);
    return con(estado, detalle, texto);
}

bool enUsoPorOtroPuesto(const QString &pathDb)
{
    if (pathDb.trimmed().isEmpty() || !QFileInfo(pathDb).isFile())
        return false;
    bool ocupada = false;
    const QString conexion = nombreConexion();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
        db.setDatabaseName(pathDb);
        // A busy timeout of 0 makes a held lock fail at once instead of waiting.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery consulta(db);
            // Only a query error recognised as another workstation's lock reports true; a failed
            // open or any other error gives false.
            if (!consulta.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
                ocupada = dialectoBaseDatos::bloqueadaPorOtroPuesto(consulta.lastError());
            consulta.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(conexion);
    return ocupada;
}

} // namespace comprobacionBaseDatos
