#ifndef REGLASUSUARIOS_H
#define REGLASUSUARIOS_H

// Rules of the users of a database, kept apart from the login dialog so that
// the dialog, the controller and the settings form apply the same ones: which
// names may be given to a new user, when a password change is due, and what
// a completed forced change stores.

#include <QDate>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace reglasUsuarios {

// A name made only of blanks (or nothing) can never log in.
bool nombreVacio(const QString &nombre);

// Whether nombre names one of `existentes` already, compared without regard
// to case and to blanks before or after: two such users could not be told
// apart in the lists of the administration dialogs.
bool nombreRepetido(const QString &nombre, const QStringList &existentes);

// The day the user's password must be changed: the last change plus the
// interval; invalid when there is no last change.
QDate fechaProximoCambio(const objetoAuxiliar::datosUsuario &usuario);

// Whether the login must ask for a new password today: the interval is not -1
// and the due day is today or earlier, lies in 1999 or before, or is unknown.
bool cambioDebido(const objetoAuxiliar::datosUsuario &usuario, const QDate &hoy);

// What a completed forced change leaves stored, and so what the session keeps:
// the day of the change is today; in a SQLite-file installation (kind 1) the
// change is never asked again (interval -1), in a server one the interval
// stays and counts from today.
objetoAuxiliar::datosUsuario trasCambioForzado(objetoAuxiliar::datosUsuario usuario,
                                               int tipoInstalacion, const QDate &hoy);

// The settings form's next-change text: "No es necesario cambiar la
// contraseña" for interval -1, else the due day as "dd/MM/yyyy".
QString textoProximoCambio(const objetoAuxiliar::datosUsuario &usuario);

} // namespace reglasUsuarios

#endif // REGLASUSUARIOS_H
