// The spreadsheet reader on a workbook whose parts come from the input
// (workbook, its relationships, one sheet, shared strings, styles), and on the
// input taken as a whole package; both stay in memory, saving included.

#include "comunFuzz.h"
#include "office/libroExcel.h"

namespace {

void recorrer(const QByteArray &paquete)
{
    xlsx::Document libro(paquete, QStringLiteral("libro.xlsx"));
    if (!libro.isLoadPackage())
        return;
    // The active sheet first, then one chosen by name.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        if (vuelta == 1 && !libro.selectSheet(QStringLiteral("Hoja1")))
            break;
        const xlsx::CellRange rango = libro.dimension();
        if (!rango.isValid())
            continue;
        const int ultimaFila = qMin(rango.lastRow(), rango.firstRow() + 50);
        const int ultimaColumna = qMin(rango.lastColumn(), rango.firstColumn() + 50);
        for (int f = rango.firstRow(); f <= ultimaFila; ++f)
            for (int c = rango.firstColumn(); c <= ultimaColumna; ++c)
                if (const xlsx::Cell *celda = libro.cellAt(f, c))
                    (void)celda->value().toString();
    }
    // Writing into a hostile workbook and saving it must hold too.
    if (libro.write(1, 1, QStringLiteral("x")))
        libro.save();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    comunFuzz::contarEntrada();
    const QList<QByteArray> p = comunFuzz::partes(datos, largo, 5);
    recorrer(comunFuzz::paquete(
        {{"[Content_Types].xml",
          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
         {"_rels/.rels",
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
          "relationships\"><Relationship Id=\"rId1\" "
          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
          "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
         {"xl/workbook.xml", p.at(0)},
         {"xl/_rels/workbook.xml.rels", p.at(1)},
         {"xl/worksheets/sheet1.xml", p.at(2)},
         {"xl/sharedStrings.xml", p.at(3)},
         {"xl/styles.xml", p.at(4)}}));
    recorrer(comunFuzz::bytes(datos, largo));
    return 0;
}
