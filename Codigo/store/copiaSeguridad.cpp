#include "store/copiaSeguridad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "store/dialectoBaseDatos.h"

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace copiasSeguridad {

namespace {

// A SQLite connection closed when it goes out of scope.
struct conexion
{
    sqlite3 *db = nullptr;
    ~conexion() { sqlite3_close(db); }
    bool abrir(const QString &ruta)
    {
        // Never created here: a missing file is no database to copy, and the
        // copy's file is made beforehand with its permissions.
        return sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK;
    }
    bool cerrar()
    {
        const bool correcto = sqlite3_close(db) == SQLITE_OK;
        db = nullptr;
        return correcto;
    }
};

// Copies every page of the database `origen` into the empty file `destino`
// with SQLite's online backup, all of it within one read transaction on
// `origen`. That transaction waits while another workstation is writing to
// the file, and once it has begun no one can write to it until it ends, so
// the copy holds one committed state. A journal left by a workstation that
// stopped in the middle of a write is rolled back first, as on every read.
bool copiarPaginas(const QString &origen, const QString &destino)
{
    conexion fuente, copia;
    if (!fuente.abrir(origen) || !copia.abrir(destino))
        return false;
    // As long as the program's own saves wait for another workstation's lock.
    sqlite3_busy_timeout(fuente.db, dialectoBaseDatos::esperaBloqueoMs);
    // The copy needs no journal: until it is whole it is not under its name.
    // Its pages are on disk before that name is given.
    if (sqlite3_exec(copia.db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL", nullptr,
                     nullptr, nullptr)
        != SQLITE_OK)
        return false;
    sqlite3_backup *copiado = sqlite3_backup_init(copia.db, "main", fuente.db, "main");
    if (!copiado)
        return false;
    const int paso = sqlite3_backup_step(copiado, -1);
    const int fin = sqlite3_backup_finish(copiado);
    return paso == SQLITE_DONE && fin == SQLITE_OK && copia.cerrar();
}

// Gives the file `origen` the name `destino` only when no entry of that name
// exists, a dangling link included, in one step: no copy that appeared in the
// meantime is ever replaced.
bool renombrarSinReemplazar(const QString &origen, const QString &destino)
{
#ifdef Q_OS_UNIX
    const QByteArray de = QFile::encodeName(origen);
    const QByteArray a = QFile::encodeName(destino);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, a.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Other errors than these are final; these say the file system does not
    // know the flag.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // A hard link fails on any existing entry as well.
    if (::link(de.constData(), a.constData()) != 0)
        return false;
    ::unlink(de.constData());
    return true;
#else
    const QFileInfo info(destino);
    return !info.exists() && !info.isSymLink() && QFile::rename(origen, destino);
#endif
}

} // namespace

bool esDebida(const QDate &ultimaCopia, const QDate &hoy, const QString &intervalo)
{
    const qint64 dias = ultimaCopia.isValid() ? ultimaCopia.daysTo(hoy) : 0;
    bool ok = false;
    quint64 limite = intervalo.trimmed().toULongLong(&ok);
    if (!ok)
        limite = 0;
    return static_cast<quint64>(dias) >= limite;
}

QString carpetaCopias(const QString &pathDb)
{
    // canonicalPath() of a missing file is ".", which would put the copies in
    // the working folder; the resolved file name is empty instead.
    const QString real = QFileInfo(pathDb).canonicalFilePath();
    if (real.isEmpty())
        return QString();
    return QFileInfo(real).path() + QStringLiteral("/BackUp/");
}

QString nombreCopia(const QString &pathDb, const QDate &dia)
{
    const QFileInfo info(pathDb);
    QString carpeta = carpetaCopias(pathDb);
    if (carpeta.isEmpty())
        carpeta = info.absolutePath() + QStringLiteral("/BackUp/");
    return carpeta + info.baseName() + QLatin1Char('_') + dia.toString(QStringLiteral("ddMMyyyy"))
        + QLatin1Char('.') + info.suffix();
}

bool copiarPrivado(const QString &origen, const QString &destino)
{
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    QFile salida(destino);
    // NewOnly: fails when the file exists, so an existing copy is never touched
    // and no other process can slip a file in between a check and the open.
    if (!salida.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    bool correcto = salida.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    char bloque[1 << 16];
    while (correcto) {
        const qint64 leidos = entrada.read(bloque, sizeof bloque);
        if (leidos < 0) {
            correcto = false;
        } else if (leidos == 0) {
            break;
        } else if (salida.write(bloque, leidos) != leidos) {
            correcto = false;
        }
    }
    correcto = salida.flush() && correcto;
    salida.close();
    if (!correcto)
        salida.remove();
    return correcto;
}

bool copiarBaseDatos(const QString &origen, const QString &destino)
{
    // The day's copy is there already: no need to read the database at all.
    const QFileInfo existente(destino);
    if (existente.exists() || existente.isSymLink())
        return false;
    // Made owner-only by its creation, under a name no copy ever has, and
    // named as the copy only once it is whole and on disk: a copy cut short
    // leaves at most that file behind, never one under the copy's name.
    QTemporaryFile parcial(destino + QStringLiteral(".XXXXXX.parcial"));
    parcial.setAutoRemove(false);
    if (!parcial.open())
        return false;
    const QString nombreParcial = parcial.fileName();
    // SQLite writes it through its own descriptor; closing this one later,
    // while SQLite held a lock on the file, would release that lock.
    parcial.close();
    if (copiarPaginas(origen, nombreParcial) && renombrarSinReemplazar(nombreParcial, destino))
        return true;
    QFile::remove(nombreParcial);
    return false;
}

bool hacerCopia(const QString &pathDb, const QDate &dia, QString *destino)
{
    const QString nombre = nombreCopia(pathDb, dia);
    if (destino)
        *destino = nombre;
    const QString carpeta = carpetaCopias(pathDb);
    if (carpeta.isEmpty())
        return false; // the database file itself is missing: nothing to copy
    QDir dir(carpeta);
    if (!dir.exists()) {
        if (!QDir().mkdir(carpeta))
            return false;
        QFile::setPermissions(
            carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return copiarBaseDatos(pathDb, nombre);
}

} // namespace copiasSeguridad
