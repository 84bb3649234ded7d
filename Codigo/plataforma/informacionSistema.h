#ifndef INFORMACIONSISTEMA_H
#define INFORMACIONSISTEMA_H

// Datos del equipo y del sistema operativo que llevan las líneas de arranque
// del registro de sesión y el formulario de feedback.

#include <QList>
#include <QString>
#include <QStringList>

namespace informacionSistema {

struct interfazRed
{
    QString nombre;    // nombre de la interfaz
    QString direccion; // dirección IPv4 en texto
    QString hardware;  // dirección física (MAC)
};

QString nombreHost();          // nombre del equipo en la red
QString idMaquina();           // identificador único del equipo, hasta el primer byte cero
QString nombreUsuarioEquipo(); // última parte de la carpeta personal del usuario
QString tipoSistema();         // tipo de producto del sistema ("windows", "debian"...)
QString versionSistema();      // versión del sistema
QString nombreSistema();       // nombre completo del sistema, para mostrarlo
QString arquitectura();        // arquitectura del procesador

// Cada dirección IPv4 no nula distinta de 127.0.0.1, por interfaz y en el
// orden en que el sistema las da.
QList<interfazRed> interfacesIPv4();

// Textos de las líneas de arranque del registro, en orden: la cabecera, la
// versión del programa, los datos del equipo y una línea por dirección IPv4.
QStringList textosArranque(const QString &textoVersion);

} // namespace informacionSistema

#endif // INFORMACIONSISTEMA_H
