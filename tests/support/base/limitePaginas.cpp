/*
 * Makes one SQLite file refuse to grow past a page count by hooking every connection the process
 * opens. limitarPaginas registers aplicarLimite once as an SQLite auto-extension and stores the
 * file and the limit under a mutex. aplicarLimite runs as each connection opens and sets
 * max_page_count only when that connection's main file is the stored one. paginasFichero reads the
 * file's current size, so a test can choose a limit just above it.
 */
#include "limitePaginas.h"

#include <QByteArray>
#include <QFileInfo>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <sqlite3.h>

namespace pruebas {

namespace {

// Guards rutaLimitada and paginasLimite. limitarPaginas writes them, and aplicarLimite reads them
// from whichever thread opens a connection.
QMutex cerrojo;
QByteArray rutaLimitada; // canonical path of the limited file
int paginasLimite = 0;

// Runs at the end of every sqlite3_open in this process.
int aplicarLimite(sqlite3 *db, const char **, const struct sqlite3_api_routines *)
{
    QMutexLocker bloqueo(&cerrojo);
    if (paginasLimite <= 0 || rutaLimitada.isEmpty())
        return SQLITE_OK;
    const char *nombre = sqlite3_db_filename(db, "main");
    // Both paths are canonicalized before comparing, so a relative path or a symlink to the same
    // file still matches. A connection with no file name, such as an in-memory database, is
    // skipped.
    if (!nombre || !*nombre
        || QFileInfo(QString::fromUtf8(nombre)).canonicalFilePath().toUtf8() != rutaLimitada)
        return SQLITE_OK;
    const QByteArray pragma = "PRAGMA max_page_count=" + QByteArray::number(paginasLimite);
    // An error returned here makes the sqlite3_open that triggered it fail.
    return sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr);
}

} // namespace

int paginasFichero(const QString &rutaSqlite)
{
    // A unique connection name, so this private connection never collides with connections the
    // test has defined.
    const QString nombre = QStringLiteral("paginas-") + QUuid::createUuid().toString();
    int paginas = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(rutaSqlite);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA page_count")) && q.next())
                paginas = q.value(0).toInt();
        }
        db.close();
    }
    // Called after the block ends, so no QSqlDatabase handle to the connection still exists.
    QSqlDatabase::removeDatabase(nombre);
    return paginas;
}

void limitarPaginas(const QString &rutaSqlite, int paginas)
{
    // The static makes registration happen once per process, on the first call; the result is kept
    // but not used.
    static const bool registrada
        = sqlite3_auto_extension(reinterpret_cast<void (*)()>(&aplicarLimite)) == SQLITE_OK;
    Q_UNUSED(registrada)
    QMutexLocker bloqueo(&cerrojo);
    // canonicalFilePath is empty for a file that does not exist yet, so aplicarLimite limits
    // nothing until this is called again with an existing file.
    rutaLimitada = QFileInfo(rutaSqlite).canonicalFilePath().toUtf8();
    paginasLimite = paginas;
}

} // namespace pruebas
