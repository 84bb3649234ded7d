/*
 * Fills the attentions workbook from a copy of its template. crearExcelAtencionesProfesionales has
 * destinoExportacion copy the template to a temporary file beside ruta and opens that copy as an
 * xlsx::Document. rellenar writes one row per appointment from row 2, then a yellow merged total
 * row and the document properties, and saves. Only when all of that succeeds is the copy renamed
 * over ruta and handed to the desktop; otherwise the copy is removed and ruta is left untouched.
 */
#include "ExportarWord/libroAtencionesProfesional.h"

#include <QColor>

#include "ExportarWord/marcoDocumento.h"
#include "core/objetoAuxiliar.h"
#include "office/libroExcel.h"

namespace {

// The sheet keeps this name whatever the year.
const QString hojaRegistro = QStringLiteral("REGISTRO 2024");

// Each step is chained with &&, so the first write that fails stops every later write and the
// save, and the function returns false. For three rows the data goes to rows 2 to 4, row 5 stays
// empty and the total goes to row 6.
bool rellenar(xlsx::Document &libro, const QList<datosAtencionProfesional> &filas)
{
    // Without the named sheet nothing is written, since every write targets the selected sheet.
    if (!libro.isLoadPackage() || !libro.selectSheet(hojaRegistro))
        return false;
    bool bien = true;
    // Cells without a format of their own take the template's column formats.
    for (int i = 0; i < filas.size(); ++i) {
        const datosAtencionProfesional &fila = filas.at(i);
        // Row 1 is left as the template has it; element i goes to row i + 2.
        const int r = i + 2;
        bien = bien && libro.write(r, 1, i + 1);
        bien = bien && libro.write(r, 2, fila.numeroExpedienteMunicipal);
        bien = bien && libro.write(r, 3, fila.nombreCompleto);
        bien = bien
            && libro.write(r, 4,
                           objetoAuxiliar::etiquetaDeValor("tipoOrdenProteccion", fila.tipoOrden));
        // Column 4 gets the label of tipoOrden, while column 5 gets the key of acude, not its
        // label.
        bien = bien && libro.write(r, 5, objetoAuxiliar::claveDeValor("tipoAcude", fila.acude));
        // The date as text, so it reads the same in every locale.
        bien = bien && libro.write(r, 6, fila.fechaCita.toString(QStringLiteral("dd/MM/yyyy")));
    }

    // One empty row between the last appointment and the total.
    const int filaTotal = filas.size() + 3;
    xlsx::Format total;
    total.setHorizontalAlignment(xlsx::Format::AlignHCenter);
    total.setVerticalAlignment(xlsx::Format::AlignVCenter);
    total.setPatternBackgroundColor(QColor(Qt::yellow));
    bien = bien && libro.write(filaTotal, 1, QStringLiteral("Total:"));
    // The label covers columns 1 to 4 of the total row, and the count sits in column 5 with the
    // same format. With no rows the total lands on row 3 and reads 0.
    bien = bien && libro.mergeCells(xlsx::CellRange(filaTotal, 1, filaTotal, 4), total);
    bien = bien && libro.write(filaTotal, 5, filas.size(), total);

    bien = bien
        && libro.setDocumentProperty(QStringLiteral("title"),
                                     QStringLiteral("Atenciones Mensuales BEXILO"));
    bien = bien && libro.setDocumentProperty(QStringLiteral("creator"), QStringLiteral("BEXILO"));
    // A neutral fixed name: the workbook speaks for no real company.
    bien = bien && libro.setDocumentProperty(QStringLiteral("company"), QStringLiteral("BEXILO"));
    bien = bien
        && libro.setDocumentProperty(
            QStringLiteral("description"),
            QStringLiteral("Documento creado dinamicamente por el software BEXILO"));
    return bien && libro.save();
}

} // namespace

QString rutaPlantillaAtencionesProfesionales()
{
    return QStringLiteral(":/datos/AtencionesMensuales/atencionesProfesionales.xlsx");
}

codigoExportacion crearExcelAtencionesProfesionales(QList<datosAtencionProfesional> filas,
                                                    QString ruta, const QString &plantilla)
{
    cursorEspera cursor;
    destinoExportacion destino(ruta);
    if (!destino.copiarPlantilla(plantilla))
        return Exportacion_Sin_Permiso;
    bool relleno = false;
    {
        // The inner scope ends the document's lifetime before the temporary file is either
        // discarded or renamed over the target.
        xlsx::Document libro(destino.rutaTemporal());
        relleno = rellenar(libro, filas);
    }
    if (!relleno) {
        // Only the temporary copy goes, so a file already at ruta stays whole.
        destino.descartar();
        return Exportacion_Error_Guardar;
    }
    const bool colocado = destino.colocar();
    // The cursor is restored before the desktop is asked to open the file, and also on the
    // failed-placement path.
    cursor.restaurar();
    if (!colocado)
        return Exportacion_Error_Crear;
    return abrirDocumento(ruta) ? Exportacion_Correcta : Exportacion_Error_Abrir;
}
