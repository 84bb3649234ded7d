#ifndef LIBROATENCIONESPROFESIONAL_H
#define LIBROATENCIONESPROFESIONAL_H

// The workbook of one professional's attentions: one row per appointment
// whose attendance is recorded, then the total.

#include <QDate>
#include <QList>
#include <QString>

#include "core/codigoExportacion.h"

// One row of the workbook.
struct datosAtencionProfesional
{
    QString numeroExpedienteMunicipal;
    QString nombreCompleto; // "apellido1 apellido2, nombre"
    int tipoOrden = 0;      // tipoOrdenProteccion of her last court order; 0 without one
    int acude = 0;          // tipoAcude of the appointment
    QDate fechaCita;

    bool operator==(const datosAtencionProfesional &otra) const
    {
        return numeroExpedienteMunicipal == otra.numeroExpedienteMunicipal
            && nombreCompleto == otra.nombreCompleto && tipoOrden == otra.tipoOrden
            && acude == otra.acude && fechaCita == otra.fechaCita;
    }
};

// The workbook's template.
QString rutaPlantillaAtencionesProfesionales();

// Writes the rows into a copy of the template and puts it at ruta, replacing
// a file the user chose to overwrite only once the workbook is complete; then
// hands it to the desktop. The result codes of every document: 2 when the
// template cannot be read or the folder written, 4 when the workbook cannot be
// filled or saved (the old file stays whole), 1 when it cannot be put at
// ruta, 3 when the desktop does not open it.
codigoExportacion crearExcelAtencionesProfesionales(QList<datosAtencionProfesional> filas,
                                                    QString ruta,
                                                    const QString &plantilla
                                                    = rutaPlantillaAtencionesProfesionales());

#endif // LIBROATENCIONESPROFESIONAL_H
