#include "office/textoXml.h"

namespace textoXml {

bool caracterPermitido(uint codigo)
{
    return codigo == 0x9 || codigo == 0xA || codigo == 0xD || (codigo >= 0x20 && codigo <= 0xD7FF)
        || (codigo >= 0xE000 && codigo <= 0xFFFD) || (codigo >= 0x10000 && codigo <= 0x10FFFF);
}

QString quitarNoPermitidos(const QString &texto)
{
    // Most texts hold nothing to drop: they are handed back as they are.
    const QChar *c = texto.constData();
    const QChar *const fin = c + texto.size();
    while (c != fin && c->unicode() >= 0x20 && c->unicode() < 0xD800)
        ++c;
    if (c == fin)
        return texto;
    QString limpio;
    limpio.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
                limpio.append(c);
                limpio.append(texto.at(i + 1));
                ++i;
            }
            continue; // a lone half is no character at all
        }
        if (c.isLowSurrogate())
            continue;
        if (caracterPermitido(c.unicode()))
            limpio.append(c);
    }
    return limpio;
}

} // namespace textoXml
