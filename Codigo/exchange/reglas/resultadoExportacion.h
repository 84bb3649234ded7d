#ifndef RESULTADOEXPORTACION_H
#define RESULTADOEXPORTACION_H

// The outcomes of an export from the export menu, the message box of each, and
// the placing of the template copy that the export fills: a new file, for its
// owner only from the moment it exists, never over an existing one.

#include <QString>

namespace resultadoExportacion {

enum class Resultado {
    SinCategorias, // nothing ticked
    Cancelada,     // no file chosen
    CopiaFallida,  // the template copy could not be made (an existing file among others)
    SinPermisos,   // the chosen folder cannot be written
    Fallida,       // the workbook could not be filled or saved
    Completa
};

struct Mensaje
{
    QString texto;
    QString informativo;
};

Mensaje mensaje(Resultado resultado);

// Copies the template (a resource or a file) to a new file at destino, owner
// read and write only from its creation. Completa when done; an existing
// entry at destino is never touched (CopiaFallida, or SinPermisos when the
// folder cannot be written); a copy that fails half-way is removed.
Resultado copiarPlantilla(const QString &plantilla, const QString &destino);

} // namespace resultadoExportacion

#endif // RESULTADOEXPORTACION_H
