#ifndef PDFPRUEBA_H
#define PDFPRUEBA_H

// What a print test needs to know of a PDF the program wrote through the
// print layer's PDF stand-in: that it is one, its page count and the size of
// its first page in points.

#include <QString>

namespace pruebas {

struct hojasPdf
{
    bool esPdf = false;
    int paginas = 0;
    double ancho = 0; // of the first page's MediaBox
    double alto = 0;
};

// An absent or unreadable file gives esPdf false and no pages.
hojasPdf leerPdf(const QString &ruta);

} // namespace pruebas

#endif // PDFPRUEBA_H
