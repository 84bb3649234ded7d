#ifndef IMPRESORA_H
#define IMPRESORA_H

// The choice of a printer. By default the system print dialog; a stand-in can
// take its place (the tests print to a PDF file with no dialog at all).

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// Lets the user set up the printer; true when printing should go on, false
// when the dialog was cancelled.
bool elegirImpresora(QPrinter &impresora, QWidget *padre);

// Replaces the choice (an empty function brings the system dialog back).
using EleccionImpresora = std::function<bool(QPrinter &, QWidget *)>;
void sustituirEleccionImpresora(EleccionImpresora eleccion);

// A stand-in that prints to the PDF file `ruta` and accepts at once.
EleccionImpresora impresionEnPdf(const QString &ruta);

// Prints the widget alone as it shows on screen (background, children) on one
// A4 landscape page at the printer's own resolution, creator "BEXILO", after
// the printer choice: scaled to fit the printable area and centred in it.
// Nothing is printed when the choice is cancelled.
void imprimirWidgetApaisado(QWidget *widget, QWidget *padre);

#endif // IMPRESORA_H
