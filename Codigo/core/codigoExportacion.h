#ifndef CODIGOEXPORTACION_H
#define CODIGOEXPORTACION_H

#include <QtGlobal>

// Resultado de una exportación de documento (documentos de un expediente e
// informe). Es un solo byte: quien lo recibe mira solo el byte bajo.
typedef quint8 codigoExportacion;

enum : codigoExportacion {
    Exportacion_Correcta = 0,     // hecho
    Exportacion_Error_Crear = 1,  // no se pudo crear el fichero en la ubicación elegida
    Exportacion_Sin_Permiso = 2,  // sin permiso de escritura en la carpeta elegida
    Exportacion_Error_Abrir = 3,  // guardado, pero no se pudo abrir
    Exportacion_Error_Guardar = 4 // no se guardó correctamente
};

#endif // CODIGOEXPORTACION_H
