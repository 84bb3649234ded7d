#ifndef ENLACECORREO_H
#define ENLACECORREO_H

// The mailto: links the program hands to the desktop's mail handler. It sends
// nothing itself. Addresses come from case files, so each one is
// percent-encoded as a URI component (keeping "@"): a stored "?", "&" or "#"
// can never add a header or a recipient of its own.

#include <QString>
#include <QStringList>
#include <QUrl>

// The link text: "mailto:?" + campo + "=" + the non-empty addresses, each one
// encoded and followed by ";" when `separadorFinal` (the blind-copy lists) or
// joined by ";" otherwise; then "&subject=" + the subject encoded as UTF-8 with
// every byte outside RFC 3986's unreserved characters as %XX, when the subject
// is not null. campo is "to" or "bcc".
QString textoEnlaceCorreo(const QString &campo, const QStringList &direcciones,
                          const QString &asunto = QString(), bool separadorFinal = true);

// The same text as a URL, parsed leniently.
QUrl enlaceCorreo(const QString &campo, const QStringList &direcciones,
                  const QString &asunto = QString(), bool separadorFinal = true);

#endif // ENLACECORREO_H
