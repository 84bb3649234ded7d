#ifndef PRUEBASOFFICE_H
#define PRUEBASOFFICE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Helpers for tests of .docx and .xlsx files: an independent reader (Debian's
// python3 with python3-openpyxl and python3-docx, which is not the first
// python3 on PATH), small packages built from given entries, and LibreOffice
// when it is installed.
namespace pruebasOffice {

// "/usr/bin/python3".
QString python();

// Runs a Python script with its arguments; false when it cannot start, exits
// with an error or is still running after esperaMs, with why in *error.
bool ejecutarPython(const QString &script, const QStringList &argumentos,
                    QByteArray *salida = nullptr, QString *error = nullptr, int esperaMs = 120000);

// Writes a ZIP package with these entries, in this order.
bool crearPaquete(const QString &ruta, const QList<QPair<QString, QByteArray>> &entradas);

// A minimal Word package whose main part is the given document.xml, plus
// any extra entries (for example an image).
bool crearDocx(const QString &ruta, const QByteArray &documentoXml,
               const QList<QPair<QString, QByteArray>> &extra = {});

// The body of a document.xml around the given paragraphs.
QByteArray documentoWord(const QByteArray &cuerpo);

// The bytes of one entry of a package (.docx, .xlsx); empty when the package
// or the entry cannot be read.
QByteArray entradaPaquete(const QString &paquete, const QString &nombre);

// The soffice program, or an empty text when LibreOffice is not installed.
QString libreOffice();

// Converts a file with LibreOffice headless ("pdf", "xlsx"...) into carpeta;
// true when the converted file is there.
bool convertirConLibreOffice(const QString &fichero, const QString &formato, const QString &carpeta,
                             QString *error = nullptr);

} // namespace pruebasOffice

#endif // PRUEBASOFFICE_H
