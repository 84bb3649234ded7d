#ifndef DIALOGOSDOCUMENTO_H
#define DIALOGOSDOCUMENTO_H

// The user's side of every document: where to save it, the result box and the
// refusals shown before a document is asked for.

#include <QString>

#include <functional>

#include "core/codigoExportacion.h"

class QWidget;

// Asks where to save a document with a modal save dialog over padre, titled
// titulo, proposing the bare name nombrePropuesto. The answer always
// ends in "." + sufijo (".docx" for documents, ".xlsx" for workbooks), also
// when the name holds other dots; overwriting an existing file of that name is
// confirmed by the dialog. Empty when cancelled. Every document, report and
// workbook asks through this.
QString pedirFicheroDestino(QWidget *padre, const QString &nombrePropuesto,
                            const QString &filtro = QStringLiteral("Word (*.docx)"),
                            const QString &sufijo = QStringLiteral("docx"),
                            const QString &titulo = QStringLiteral("Fichero Destino"));

// The steps every document button takes after its guard: ask for the target
// and, when one is chosen, make the document there with crear and show its
// result box (none for success). Returns the result, or -1 when cancelled.
int exportarDocumento(QWidget *padre, const QString &nombrePropuesto,
                      const std::function<codigoExportacion(const QString &ruta)> &crear);

// Refusal of a document with nothing to print yet.
void avisarSinDatosDocumento();
// Refusal of a document of a case file that was never stored.
void avisarMujerNoGuardada();

#endif // DIALOGOSDOCUMENTO_H
