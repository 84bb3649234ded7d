/*
 * Small file-system helpers for tests, built on QFile and QDir: read or write a whole file, make a
 * fresh subfolder of a temporary directory, and list a folder sorted by name.
 */
#include "ficherosPrueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pruebas {

QByteArray leerFichero(const QString &fichero)
{
    QFile f(fichero);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool escribirFichero(const QString &fichero, const QByteArray &datos)
{
    QFile f(fichero);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

QString carpetaNueva(const QTemporaryDir &dir, const QString &nombre)
{
    const QString c = dir.filePath(nombre);
    // Removing the folder first clears anything an earlier case left under the same name, so
    // mkpath then yields an empty folder.
    QDir(c).removeRecursively();
    QDir().mkpath(c);
    return c;
}

QStringList contenidoCarpeta(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

} // namespace pruebas
