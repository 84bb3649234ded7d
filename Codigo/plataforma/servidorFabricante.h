#ifndef SERVIDORFABRICANTE_H
#define SERVIDORFABRICANTE_H

// El servidor web del fabricante: comprobación de versión, descarga del
// instalador y envío del feedback. Su dirección es un dato de la instalación
// (vacía: la instalación no tiene servidor y no se pide nada).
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

// Dirección base, p. ej. "https://actualizaciones.ejemplo.es"; las peticiones
// cuelgan de su ruta "/sw/".
void setDireccionBase(const QString &direccion);
QString direccionBase();

// true cuando la dirección es una URL https con servidor.
bool configurado();

// true when the address is an http:// URL with a host: refused, and the user
// is told so with textoDireccionInsegura().
bool direccionInsegura();
QString textoDireccionInsegura();

// Dirección base + "/sw/" + ruta, con los parámetros en el orden dado.
// URL vacía cuando no hay servidor configurado.
QUrl direccion(const QString &ruta, const QList<QPair<QString, QString>> &parametros = {});

// Tiempo máximo de cada petición; un servidor que no contesta en ese tiempo
// cuenta como error. 30 segundos salvo que se cambie.
void setTiempoMaximo(int milisegundos);
int tiempoMaximo();

// Petición a la dirección con el tiempo máximo ya puesto, TLS 1.2 or later
// and the server's certificate checked (never ignored).
QNetworkRequest peticion(const QUrl &url);

} // namespace servidorFabricante

#endif // SERVIDORFABRICANTE_H
