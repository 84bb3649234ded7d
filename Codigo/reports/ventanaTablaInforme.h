#ifndef VENTANATABLAINFORME_H
#define VENTANATABLAINFORME_H

// The modal window of a statistics table, shared by the report objects and
// the report window: one read-only table, Ctrl+C copying the selection and a
// context menu to copy or print it. The slots behind the shortcut and the menu
// belong to the object that opens the window (its copy(), print() and
// customMenuRequested(QPoint)), which hand their sender to the functions below.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QObject;
class QStandardItem;

namespace informes {
struct tablaInforme;
}

// Builds the window (title, icon, the rows under the header) and runs it
// modally; returns when it is closed. `receptor` has the slots copy() and
// customMenuRequested(QPoint).
void mostrarVentanaTabla(const QList<QList<QStandardItem *>> &filas, const QStringList &cabecera,
                         const QString &titulo, QObject *receptor);
// The same from a table's texts (centred or plain cells as the table says).
void mostrarVentanaTabla(const informes::tablaInforme &tabla, QObject *receptor);

// How a built window is run: exec() by default. Tests put in a function that
// looks at the window and closes it (an empty function brings exec() back).
using EjecucionTabla = std::function<void(QDialog &)>;
void sustituirEjecucionTabla(EjecucionTabla ejecucion);

// Copies the first selected block of the table whose shortcut or menu action
// is `emisor` to the clipboard; nothing without a selection.
void copiarSeleccionTabla(QObject *emisor);
// Opens the context menu of the table view `emisor` at pos, with "Copiar
// Seleccion" and "Imprimir Tabla" joined to receptor's copy() and print().
void menuTabla(QObject *emisor, const QPoint &pos, QObject *receptor);
// Prints the table of the menu action `emisor` through the printer choice; a
// shortcut or any other sender prints nothing.
void imprimirTabla(QObject *emisor);

#endif // VENTANATABLAINFORME_H
