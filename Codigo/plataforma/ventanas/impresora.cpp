/*
 * Chooses a printer through a replaceable function held in a function-local static.
 * elegirImpresora calls that function when one is set and the system dialog otherwise.
 * imprimirWidgetApaisado sets up an A4 landscape printer and asks for that choice before painting
 * the widget onto the page.
 */
#include "plataforma/ventanas/impresora.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {

EleccionImpresora &sustituta()
{
    // Built on first use and empty, so the system dialog is the default.
    static EleccionImpresora eleccion;
    return eleccion;
}

} // namespace

bool elegirImpresora(QPrinter &impresora, QWidget *padre)
{
    // A non-empty std::function tests true; only then does the replacement decide.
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
    // ruta is captured by value, so the returned function stays usable after the caller's string
    // is gone.
    return [ruta](QPrinter &impresora, QWidget *) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(ruta);
        return true;
    };
}

void imprimirWidgetApaisado(QWidget *widget, QWidget *padre)
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setCreator(QStringLiteral("BEXILO"));
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(QPageLayout::Landscape);
    if (!elegirImpresora(impresora, padre))
        return;

    QPainter pintor;
    // When the painter cannot start on the printer, nothing is printed and no error is shown.
    if (!pintor.begin(&impresora))
        return;
    // The painter starts at the printable area's corner: the widget is scaled
    // to fit that area and centred in it, so no margin cuts it off.
    const QRect area = impresora.pageLayout().paintRectPixels(impresora.resolution());
    const QSize tamano = widget->size();
    // A widget with no width or height is skipped so that the scale never divides by zero.
    if (tamano.width() > 0 && tamano.height() > 0) {
        // The smaller ratio keeps the aspect: an area of 3000×2000 with a widget of 1000×500 gives
        // min(3, 4) = 3, so 3000×1500 is drawn with 250 px free above and below.
        const double escala
            = qMin(double(area.width()) / tamano.width(), double(area.height()) / tamano.height());
        // The origin moves to the area's centre, the scale applies, then the origin moves back
        // half the widget, which centres it.
        pintor.translate(area.width() / 2.0, area.height() / 2.0);
        pintor.scale(escala, escala);
        pintor.translate(-tamano.width() / 2.0, -tamano.height() / 2.0);
        widget->render(&pintor, QPoint(0, 0), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    pintor.end();
}
