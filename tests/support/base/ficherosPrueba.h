#ifndef FICHEROSPRUEBA_H
#define FICHEROSPRUEBA_H

// Files and folders of a test: read and write a whole file, a new folder per
// case, and what a folder holds (to see that nothing was left behind).

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTemporaryDir;

namespace pruebas {

// The whole file; empty when it cannot be read.
QByteArray leerFichero(const QString &fichero);

// Writes the bytes as the whole file; true when every byte was written.
bool escribirFichero(const QString &fichero, const QByteArray &datos);

// A new, empty folder `nombre` inside `dir` (one of that name left by an
// earlier case is removed first); its path.
QString carpetaNueva(const QTemporaryDir &dir, const QString &nombre);

// The names in the folder, hidden ones too, sorted by name.
QStringList contenidoCarpeta(const QString &carpeta);

} // namespace pruebas

#endif // FICHEROSPRUEBA_H
