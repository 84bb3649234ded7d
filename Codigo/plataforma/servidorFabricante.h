#ifndef SERVIDORFABRICANTE_H
#define SERVIDORFABRICANTE_H

// El servidor web del fabricante: comprobación de versión, descarga del
// instalador y envío del feedback. Su dirección es un dato de la instalación
// (vacía: la instalación no tiene servidor y no se pide nada). HTTP o HTTPS,
// según diga la dirección.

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

// true cuando la dirección es una URL http o https con servidor.
bool configurado();

// Dirección base + "/sw/" + ruta, con los parámetros en el orden dado.
// URL vacía cuando no hay servidor configurado.
QUrl direccion(const QString &ruta, const QList<QPair<QString, QString>> &parametros = {});

// Tiempo máximo de cada petición; un servidor que no contesta en ese tiempo
// cuenta como error. 30 segundos salvo que se cambie.
void setTiempoMaximo(int milisegundos);
int tiempoMaximo();

// Petición a la dirección con el tiempo máximo ya puesto.
QNetworkRequest peticion(const QUrl &url);

} // namespace servidorFabricante

#endif // SERVIDORFABRICANTE_H
