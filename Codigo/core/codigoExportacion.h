#ifndef CODIGOEXPORTACION_H
#define CODIGOEXPORTACION_H

#include <QtGlobal>

// The result of a document export (a case file's documents and the reports).
// It is one byte: whoever receives it looks at the low byte only.
typedef quint8 codigoExportacion;

enum : codigoExportacion {
    Exportacion_Correcta = 0,     // done
    Exportacion_Error_Crear = 1,  // the file could not be made where chosen
    Exportacion_Sin_Permiso = 2,  // no write permission in the folder chosen
    Exportacion_Error_Abrir = 3,  // saved, but it could not be opened
    Exportacion_Error_Guardar = 4 // not saved correctly
};

#endif // CODIGOEXPORTACION_H
