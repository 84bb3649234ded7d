#ifndef LIBROPRUEBA_H
#define LIBROPRUEBA_H

// Workbooks for the import tests, written by an independent writer (openpyxl,
// through crear_libro.py beside this file): sheets of rows whose cells are
// texts, numbers, dates (QDate), times of day (QTime) or date-times (QDateTime),
// each with its number format; an invalid QVariant leaves the cell empty.

#include <QList>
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

} // namespace pruebas

#endif // LIBROPRUEBA_H
