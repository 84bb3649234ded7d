#include "store/comprobacionBaseDatos.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace comprobacionBaseDatos {

namespace {

Estado con(Estado estado, QString *detalle, const QString &texto)
{
    if (detalle)
        *detalle = texto;
    return estado;
}

QString nombreConexion()
{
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
    if (!info.isFile())
        return con(Estado::NoSeAbre, detalle, QStringLiteral("no es un fichero"));

    Estado estado = Estado::Correcta;
    QString texto;
    const QString conexion = nombreConexion();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
        db.setDatabaseName(pathDb);
        // Read-only: SQLite then never creates the file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            estado = Estado::NoSeAbre;
            texto = QStringLiteral("no se puede abrir: ") + db.lastError().text();
        } else {
            QSqlQuery consulta(db);
            if (!consulta.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master "
                                              "WHERE type = 'table' AND name = 'Usuarios'"))
                || !consulta.next()) {
                estado = Estado::NoEsBaseDatos;
                texto = QStringLiteral("no es una base de datos: ") + consulta.lastError().text();
            } else if (consulta.value(0).toInt() == 0) {
                estado = Estado::NoEsBaseDatos;
                texto = QStringLiteral("no tiene la tabla Usuarios");
            }
            consulta.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(conexion);
    return con(estado, detalle, texto);
}

} // namespace comprobacionBaseDatos
