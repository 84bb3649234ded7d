#ifndef TABLAPLANINDIVIDUALIZADO_H
#define TABLAPLANINDIVIDUALIZADO_H

// The widgets of the two individual-plan tables of the case-file editor: rows
// built from a plan resource and read back for the gathering. The rules are in
// casefile/reglas/reglasPlanIndividualizado.

#include <QList>
#include <QMap>
#include <QString>

#include "casefile/reglas/reglasPlanIndividualizado.h"

class QTableWidget;

// Appends one table row per resource row: text cells get a selectable,
// editable item with their text; "CheckBox" a check box centred in a plain
// container without margins; "Profesionales" a combo box of the professional
// names for the codes 0 to the map's size minus one (a missing code gives an
// empty entry); "ComboBox" a combo box of its choices. A cell with a widget also
// gets an empty item. With marcarTextoLibre, the cells of columnaIndicador
// whose text is "Otros:" are marked with listasExpediente::rolCeldaOtros.
void construirTablaPlan(QTableWidget *tabla, const QList<filaRecursoPlan> &filas,
                        const QMap<int, QString> &profesionales, int columnaIndicador,
                        bool marcarTextoLibre);

// Every row of a plan table: the indicator in columnaIndicador, then the
// individual and group check boxes, the professional and the review period.
QList<filaPlan> leerTablaPlan(const QTableWidget *tabla, int columnaIndicador);

#endif // TABLAPLANINDIVIDUALIZADO_H
