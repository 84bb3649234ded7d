#ifndef REVISIONESPLAN_H
#define REVISIONESPLAN_H

// The rows of the coming individual-plan reviews: one per item given, ordered
// by review date, items of one date in the order given.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace revisionesPlan {

// "Nombre", "Perfil", "Item", "Profesional", "Proxima Revision".
QStringList cabecera();

// The cells of each row: the woman's name and first surname, "Menor" for an
// item of the minors' plan (index above 99) or "Mujer", the item's text with
// its tabs as blanks (so a copied row keeps its columns), the professional's
// text (empty for a code not in the list) and the date "dd/MM/yyyy".
QList<QStringList> filas(QList<objetoAuxiliar::datosPlanIndividualizado> items,
                         const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                         const QMap<int, QString> &profesionales);

} // namespace revisionesPlan

#endif // REVISIONESPLAN_H
