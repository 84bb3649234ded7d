#ifndef SERVIDORFABRICANTE_H
#define SERVIDORFABRICANTE_H

// The maker's web server: version check, installer download and feedback. Its
// address is part of the installation's data (empty: the installation has no
// server and nothing is asked).
//
// Only HTTPS, with the peer's certificate checked against the trusted ones:
// the version reply carries the installer's checksum, so whoever can change
// it on the way could have their own program started, and the feedback
// carries the session log. An http:// address is refused, never used.

#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>
#include <QUrl>

namespace servidorFabricante {

// The base address, e.g. "https://actualizaciones.ejemplo.es"; requests hang
// from its path "/sw/".
void setDireccionBase(const QString &direccion);
QString direccionBase();

// true when the address is an https URL with a host.
bool configurado();

// true when the address is an http:// URL with a host: refused, and the user
// is told so with textoDireccionInsegura().
bool direccionInsegura();
QString textoDireccionInsegura();

// Base address + "/sw/" + ruta, with the parameters in the order given. An
// empty URL when no server is configured.
QUrl direccion(const QString &ruta, const QList<QPair<QString, QString>> &parametros = {});

// Longest time of each request; a server that does not answer within it
// counts as an error. 30 seconds unless changed.
void setTiempoMaximo(int milisegundos);
int tiempoMaximo();

// A request to the address with the longest time already set, TLS 1.2 or later
// and the server's certificate checked (never ignored).
QNetworkRequest peticion(const QUrl &url);

} // namespace servidorFabricante

#endif // SERVIDORFABRICANTE_H
