#ifndef COPIATABLA_H
#define COPIATABLA_H

#include <QList>
#include <QString>
#include <QStringList>
#include <qnamespace.h>

class QAction;
class QPoint;
class QShortcut;
class QTableWidget;
class QWidget;

// The cells of the first selected range, row by row top to bottom, each row's
// cells left to right; every cell as the table shows it (a date-time cell in
// the table's own format), an empty text for a cell without item. Empty when
// nothing is selected.
QList<QStringList> celdasSeleccionTabla(const QTableWidget *tabla);

// Those cells as text: one line per row, the cells joined by tabs and each line
// ended by a line feed. Empty when nothing is selected.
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
