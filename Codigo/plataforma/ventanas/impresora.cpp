#include "plataforma/ventanas/impresora.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

EleccionImpresora &sustituta()
{
    static EleccionImpresora eleccion;
    return eleccion;
}

} // namespace

bool elegirImpresora(QPrinter &impresora, QWidget *padre)
{
    if (sustituta())
        return sustituta()(impresora, padre);
    QPrintDialog dialogo(&impresora, padre);
    return dialogo.exec() == QDialog::Accepted;
}

void sustituirEleccionImpresora(EleccionImpresora eleccion)
{
    sustituta() = std::move(eleccion);
}

EleccionImpresora impresionEnPdf(const QString &ruta)
{
    return [ruta](QPrinter &impresora, QWidget *) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(ruta);
        return true;
    };
}
