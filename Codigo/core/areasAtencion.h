#ifndef AREASATENCION_H
#define AREASATENCION_H

// Which professional types belong to each attention area. The installation's
// professional-type list (position to name) decides the codes: an area names
// professional types, and a code belongs to the area when the list gives one
// of those names that code. Plain functions of the list, so that report
// counting and windows can ask without a controller.

#include <QMap>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace areasAtencion {

// The professional-type names of the area, in the order they are tried; none
// for an unknown area.
QStringList nombresDeArea(objetoAuxiliar::tipoAreasAtencion area);

// Whether the professional code belongs to the area. A name the list lacks
// matches no code, so 0 ("not set") belongs to an area only when the list
// really names it there.
bool esProfesionalDeArea(const QMap<int, QString> &tiposProfesional, int profesional,
                         objetoAuxiliar::tipoAreasAtencion area);

} // namespace areasAtencion

#endif // AREASATENCION_H
