#ifndef INFORMACIONSISTEMA_H
#define INFORMACIONSISTEMA_H

// Data of the computer and its operating system, carried by the start-up lines
// of the session log and by the feedback form.

#include <QList>
#include <QString>
#include <QStringList>

namespace informacionSistema {

struct interfazRed
{
    QString nombre;    // the interface's name
    QString direccion; // IPv4 address as text
    QString hardware;  // physical address (MAC)
};

QString nombreHost();          // the computer's network name
QString idMaquina();           // the computer's unique id, up to the first zero byte
QString nombreUsuarioEquipo(); // last part of the user's home folder
QString tipoSistema();         // the system's product type ("windows", "debian"...)
QString versionSistema();      // the system's version
QString nombreSistema();       // the system's full name, for display
QString arquitectura();        // the processor's architecture

// Every non-null IPv4 address other than 127.0.0.1, by interface, in the
// order the system gives them.
QList<interfazRed> interfacesIPv4();

// Texts of the log's start-up lines, in order: the header, the program's
// version, the computer's data and one line per IPv4 address.
QStringList textosArranque(const QString &textoVersion);

} // namespace informacionSistema

#endif // INFORMACIONSISTEMA_H
