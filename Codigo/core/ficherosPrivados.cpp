#include "core/ficherosPrivados.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ficherosPrivados {

bool crearCarpeta(const QString &ruta)
{
    if (ruta.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // mkdir never follows a link at the last component and fails on any
    // existing entry; the mode is given at creation (the umask can only take
    // bits away).
    return ::mkdir(QFile::encodeName(ruta).constData(), S_IRWXU) == 0;
#else
    if (QFileInfo::exists(ruta) || QFileInfo(ruta).isSymLink() || !QDir().mkdir(ruta))
        return false;
    QFile::setPermissions(ruta,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
#endif
}

bool crearFichero(QFile &fichero, const QString &ruta)
{
    if (ruta.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // O_EXCL with O_CREAT refuses any existing entry, a dangling link included.
    int descriptor;
    do {
        descriptor = ::open(QFile::encodeName(ruta).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return false;
    fichero.setFileName(ruta);
    if (!fichero.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        QFile::remove(ruta);
        return false;
    }
    return true;
#else
    fichero.setFileName(ruta);
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (!fichero.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fichero.close();
        QFile::remove(ruta);
        return false;
    }
    return true;
#endif
}

} // namespace ficherosPrivados
