#ifndef TEXTOXML_H
#define TEXTOXML_H

#include <QString>

// Texts that go into the XML parts of Office packages (Word documents and
// Excel workbooks). XML 1.0 has no way to write most control characters, not
// even as references, so a text pasted from elsewhere could make a whole
// document unreadable; these helpers keep only what XML can carry.
namespace textoXml {

// True for the characters that XML 1.0 allows in content: tab, line feed,
// carriage return, U+0020 to U+D7FF, U+E000 to U+FFFD and U+10000 onwards.
bool caracterPermitido(uint codigo);

// The text without the characters that XML 1.0 forbids (other control
// characters, U+FFFE, U+FFFF and unpaired surrogate halves).
QString quitarNoPermitidos(const QString &texto);

} // namespace textoXml

#endif // TEXTOXML_H
