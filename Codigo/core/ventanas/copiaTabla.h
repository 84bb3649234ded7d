#ifndef COPIATABLA_H
#define COPIATABLA_H

#include <QString>

class QTableWidget;

// The first selected range of the table as text: one line per row, top to
// bottom, the cells left to right joined by tabs and each line ended by a line
// feed; every cell as the table shows it (a date-time cell in the table's own
// format), an empty text for a cell without item. Empty when nothing is selected.
QString textoSeleccionTabla(const QTableWidget *tabla);

// Puts that text on the clipboard; leaves the clipboard alone when nothing is
// selected.
void copiarSeleccionTabla(const QTableWidget *tabla);

#endif // COPIATABLA_H
