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

#endif // IMPRESORA_H
