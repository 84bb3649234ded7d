#ifndef REVISIONPLANTILLAWORD_H
#define REVISIONPLANTILLAWORD_H

#include <QString>
#include <QStringList>

// Checks the placeholders of a Word template (.docx) the way the template
// engine will meet them. A placeholder is "$" + letters and digits + "$" or
// "@" + digits + "@" and must be the whole text of one run's text element,
// without attributes; the engine replaces only the first copy, so each may
// stand only once. Used when templates are built and by tests.
struct revisionPlantillaWord
{
    QStringList marcadores; // well-placed placeholders, in document order
    QStringList problemas;  // Spanish descriptions; empty when the template is fine
    bool correcta() const { return problemas.isEmpty(); }

    static revisionPlantillaWord revisar(const QString &rutaDocx);
    // The same on the bytes of "word/document.xml".
    static revisionPlantillaWord revisarDocumento(const QByteArray &documentoXml);
};

#endif // REVISIONPLANTILLAWORD_H
