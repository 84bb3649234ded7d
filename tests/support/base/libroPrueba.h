#ifndef LIBROPRUEBA_H
#define LIBROPRUEBA_H

// Workbooks for the import tests, written by an independent writer (openpyxl,
// through crear_libro.py beside this file): sheets of rows whose cells are
// texts, numbers, dates (QDate), times of day (QTime) or date-times (QDateTime),
// each with its number format; an invalid QVariant leaves the cell empty.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariantList>

namespace pruebas {

struct hojaPrueba
{
    QString nombre;
    QList<QVariantList> filas; // from row 1
};

// Writes the workbook; false (with the writer's error in *error) when it fails.
bool crearLibro(const QString &ruta, const QList<hojaPrueba> &hojas, QString *error = nullptr);

// A row of a sheet as XML: the texts by column number, each an inline string
// cell; an empty text makes a cell that holds "".
QByteArray filaXml(int fila, const QMap<int, QString> &textos);

// A workbook of these sheets (name, the XML of the rows of its sheetData),
// written by our own package writer, for what crearLibro cannot make quickly
// or at all: rows a million rows down, cells that hold an empty text, sheet
// names that openpyxl refuses (a ":"; line breaks and tabs are kept).
bool crearLibroXml(const QString &ruta, const QList<QPair<QString, QByteArray>> &hojas);

} // namespace pruebas

#endif // LIBROPRUEBA_H
