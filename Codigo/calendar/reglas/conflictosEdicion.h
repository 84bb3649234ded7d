#ifndef CONFLICTOSEDICION_H
#define CONFLICTOSEDICION_H

// An edit of an appointment or an event refused because another workstation
// changed some of the same fields since it was loaded: the dialog keeps what
// its user typed there, so the box that tells her names each of those fields
// with the value the other workstation stored, which is then shown nowhere
// else. Plain functions of the stored record and the installation's lists.

#include <QMap>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace conflictosEdicion {

// One line "Label: stored value" for each field named in `enConflicto` (the
// columns of tablasCampos::Fusion::enConflicto, an event's comment object by
// its keys), in the order of the dialog's form; names it does not know give
// no line. Labels are the form's own; a list value is its name (a
// professional and a group type from the installation's lists, an enumerated
// value by its key with each "_" read as a blank, a number when it has
// none), a date "dd/MM/yyyy", a date and time "dd/MM/yyyy HH:mm", yes or no
// "Si" or "No", an event's end as its length from the start ("90 Minutos",
// "1 Hora"); an empty text or a missing date says so.
QStringList valoresGuardados(const QStringList &enConflicto,
                             const objetoAuxiliar::datosCita &guardada,
                             const QMap<int, QString> &profesionales,
                             const QMap<int, QString> &grupos);
QStringList valoresGuardados(const QStringList &enConflicto,
                             const objetoAuxiliar::datosEventos &guardado,
                             const QMap<int, QString> &profesionales,
                             const QMap<int, QString> &grupos);

// The informative text of the box that refuses the edit of an appointment
// (`esCita`) or an event, with the lines of valoresGuardados when there are.
QString avisoModificado(bool esCita, const QStringList &guardados);

} // namespace conflictosEdicion

#endif // CONFLICTOSEDICION_H
