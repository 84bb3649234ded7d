#ifndef COPIATABLA_H
#define COPIATABLA_H

#include <QString>
#include <qnamespace.h>

class QAction;
class QPoint;
class QShortcut;
class QTableWidget;
class QWidget;

// The first selected range of the table as text: one line per row, top to
// bottom, the cells left to right joined by tabs and each line ended by a line
// feed; every cell as the table shows it (a date-time cell in the table's own
// format), an empty text for a cell without item. Empty when nothing is selected.
QString textoSeleccionTabla(const QTableWidget *tabla);

// Puts that text on the clipboard; leaves the clipboard alone when nothing is
// selected.
void copiarSeleccionTabla(const QTableWidget *tabla);

// Prepares the table for copying: a custom context menu, and a shortcut for
// the standard Copy keys parented to the table (so a copy slot finds the table
// as the parent of its sender), active in `contexto`. Returns the shortcut for
// the caller to connect.
QShortcut *atajoCopiarSeleccion(QTableWidget *tabla, Qt::ShortcutContext contexto);

// Pops up, at pos of the table's viewport, a menu owned by `dueno` with the one
// action "Copiar Seleccion" and returns that action for the caller to connect.
// The action is the table's child, so a copy slot finds the table as the
// parent of its sender; menu and action go when the menu closes.
QAction *menuCopiarSeleccion(QTableWidget *tabla, QWidget *dueno, const QPoint &pos);

#endif // COPIATABLA_H
