/*
 * Implements the test database holder and its helpers. The constructor gives each instance a
 * connection name unique in the process, places the test database in its own temporary folder and
 * opens it. The destructor undoes this in the order Qt needs for removing a connection. The query
 * helpers run a single statement each. volcado turns every row of every table into one
 * pipe-separated line for comparing states.
 */
#include "baseDatosPrueba.h"
#include "instalacionPrueba.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

namespace pruebas {

QString descifrar(const QVariant &valor, int tipoInstalacion)
{
    return objetoAuxiliar::descifrarTexto(valor.toString(), tipoInstalacion);
}

BaseDatosPrueba::BaseDatosPrueba()
{
    static std::atomic<int> contador{0};
    // The atomic counter keeps names distinct across instances and threads: prueba_0, prueba_1 and
    // so on.
    nombreConexion = QStringLiteral("prueba_%1").arg(contador++);
    rutaLog = dir.filePath(QStringLiteral("sesion.log"));
    rutaDb = baseDatosDePrueba(dir.path());
    db = definirConexionPrueba(rutaDb, tipoInstalacionPrueba(), nombreConexion);
    // The result of open is not checked here; valida() reports whether it succeeded.
    db.open();
}

BaseDatosPrueba::~BaseDatosPrueba()
{
    db.close();
    // Drops the member's handle before removeDatabase, so the connection is no longer in use when
    // it is removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombreConexion);
}

QString BaseDatosPrueba::pathDb() const
{
    return esTipoServidor(tipoInstalacionPrueba()) ? QDir(dir.path()).canonicalPath() : rutaDb;
}

QVariant BaseDatosPrueba::valor(const QString &sql, const QVariantList &parametros) const
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &p : parametros)
        q.addBindValue(p);
    // A failed statement and an empty result both give an invalid QVariant, which contar's toInt
    // turns into 0.
    if (!q.exec() || !q.next())
        return QVariant();
    return q.value(0);
}

int BaseDatosPrueba::contar(const QString &tabla, const QString &condicion,
                            const QVariantList &parametros) const
{
    return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla
                     + (condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion),
                 parametros)
        .toInt();
}

bool BaseDatosPrueba::ejecutar(const QString &sql) const
{
    QSqlQuery q(db);
    return q.exec(sql);
}

QStringList BaseDatosPrueba::volcado() const
{
    return pruebas::volcado(db);
}

QStringList volcado(const QSqlDatabase &db)
{
    QStringList lineas;
    QSqlQuery tablas(db);
    tablas.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    while (tablas.next()) {
        const QString tabla = tablas.value(0).toString();
        QSqlQuery q(db);
        // Sorting by the first two columns makes the dump independent of insertion order.
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(tabla));
        while (q.next()) {
            QStringList celdas{tabla};
            for (int i = 0; i < q.record().count(); ++i)
                celdas << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            lineas << celdas.join(QLatin1Char('|'));
        }
    }
    return lineas;
}

QString BaseDatosPrueba::textoLog() const
{
    QFile f(rutaLog);
    // A missing or unreadable log gives an empty string.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace pruebas
