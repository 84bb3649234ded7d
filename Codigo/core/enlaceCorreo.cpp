/*
 * Builds the mailto: text from trimmed, percent-encoded addresses and an optional subject, and
 * enlaceCorreo only parses that same text into a QUrl.
 */
#include "core/enlaceCorreo.h"

QString textoEnlaceCorreo(const QString &campo, const QStringList &direcciones,
                          const QString &asunto, bool separadorFinal)
{
    QString texto = QStringLiteral("mailto:?") + campo + QLatin1Char('=');
    QStringList codificadas;
    for (const QString &direccion : direcciones) {
        const QString limpia = direccion.trimmed();
        // Blank or whitespace-only addresses are dropped before encoding, so they leave no empty
        // ";"-parted entries.
        if (!limpia.isEmpty())
            codificadas << QString::fromLatin1(QUrl::toPercentEncoding(limpia, "@"));
    }
    if (separadorFinal) {
        for (const QString &c : qAsConst(codificadas))
            texto += c + QLatin1Char(';');
    } else {
        texto += codificadas.join(QLatin1Char(';'));
    }
    // The test is for null, not empty: an empty subject still appends "&subject=" with nothing
    // after it.
    if (!asunto.isNull())
        texto += QStringLiteral("&subject=") + QString::fromLatin1(QUrl::toPercentEncoding(asunto));
    return texto;
}

QUrl enlaceCorreo(const QString &campo, const QStringList &direcciones, const QString &asunto,
                  bool separadorFinal)
{
    return QUrl(textoEnlaceCorreo(campo, direcciones, asunto, separadorFinal), QUrl::TolerantMode);
}
