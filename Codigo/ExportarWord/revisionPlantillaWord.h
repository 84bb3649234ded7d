#ifndef REVISIONPLANTILLAWORD_H
#define REVISIONPLANTILLAWORD_H

#include <QString>
#include <QStringList>

// Checks the placeholders of a Word template (.docx) the way the template
// engine will meet them. A placeholder is "$" + letters and digits + "$" or
// "@" + digits + "@" and must be the whole text of one run's text element,
// without attributes; the engine replaces only the first copy, so each may
// stand only once, unless it is one of `repetidos`: a placeholder the
// template holds twice on purpose (its second copy stays as it is), which
// must then stand exactly twice. Used when templates are built and by tests.
struct revisionPlantillaWord
{
    QStringList marcadores; // well-placed placeholders, in document order, each once
    int textos = 0;         // text elements holding one, repeated copies included
    QStringList problemas;  // Spanish descriptions; empty when the template is fine
    bool correcta() const { return problemas.isEmpty(); }

    static revisionPlantillaWord revisar(const QString &rutaDocx,
                                         const QStringList &repetidos = QStringList());
    // The same on the bytes of "word/document.xml".
    static revisionPlantillaWord revisarDocumento(const QByteArray &documentoXml,
                                                  const QStringList &repetidos = QStringList());
};

#endif // REVISIONPLANTILLAWORD_H
