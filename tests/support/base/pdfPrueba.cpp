/*
 * Inspects a PDF with plain byte searches rather than parsing. The header marks the file as a PDF,
 * each "/Type /Page" not followed by a letter counts as one page, and the first /MediaBox gives
 * the width and height.
 */
#include "pdfPrueba.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

namespace pruebas {

hojasPdf leerPdf(const QString &ruta)
{
    hojasPdf hojas;
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return hojas;
    const QByteArray contenido = fichero.readAll();
    hojas.esPdf = contenido.startsWith("%PDF");
    // Page objects, not the page tree ("/Type /Pages"). Plain searches: the
    // file is mostly compressed binary data.
    const QByteArray pagina("/Type /Page");
    for (int donde = contenido.indexOf(pagina); donde >= 0;
         donde = contenido.indexOf(pagina, donde + pagina.size())) {
        const int tras = donde + pagina.size();
        // A letter right after the match means a longer type name such as /Pages, the page tree,
        // which is not counted. For example "/Type /Page/" counts and "/Type /Pages" does not.
        if (tras >= contenido.size() || !QChar::isLetter(uint(uchar(contenido.at(tras)))))
            ++hojas.paginas;
    }
    const int caja = contenido.indexOf("/MediaBox");
    if (caja >= 0) {
        static const QRegularExpression numeros(
            QStringLiteral("^/MediaBox\\s*\\[\\s*[-0-9.]+\\s+[-0-9.]+\\s+([0-9.]+)\\s+([0-9.]+)"));
        const QRegularExpressionMatch m
            = numeros.match(QString::fromLatin1(contenido.mid(caja, 96)));
        if (m.hasMatch()) {
            hojas.ancho = m.captured(1).toDouble();
            hojas.alto = m.captured(2).toDouble();
        }
    }
    return hojas;
}

} // namespace pruebas
