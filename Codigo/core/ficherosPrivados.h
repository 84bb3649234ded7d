#ifndef FICHEROSPRIVADOS_H
#define FICHEROSPRIVADOS_H

// Files and folders that hold case data in the clear (exports, unencrypted
// backups) are made for their owner only from the moment they exist: a folder
// with mode 0700, a file with mode 0600, never first with the default mode and
// closed afterwards. Neither ever takes an entry that already exists, so an
// existing file or folder is never touched and no other process can slip one
// in between a check and the creation.

#include <QFile>
#include <QString>

namespace ficherosPrivados {

// Makes a new folder (one level), owner-only. False when it cannot be made,
// also when any entry of that name (a folder, a file or a link) exists.
bool crearCarpeta(const QString &ruta);

// Creates a new file, owner read and write only, and opens it for writing in
// the QFile given (binary, unbuffered by the system). False when the file
// exists (a link included) or cannot be created; the QFile then stays closed.
bool crearFichero(QFile &fichero, const QString &ruta);

} // namespace ficherosPrivados

#endif // FICHEROSPRIVADOS_H
