#ifndef DERECHOSUSUARIO_H
#define DERECHOSUSUARIO_H

// What each user type may do: the one table every rights check of the program
// asks. Rights are granted to the user types the program knows
// (objetoAuxiliar::tipoUsuario); a type it does not know may do nothing.

namespace derechosUsuario {

enum class accion {
    IniciarSesion,       // a user from a successful login (Fail stands for none)
    AbrirExpediente,     // open a case file, read-only at least
    EditarExpediente,    // the case file's input fields are enabled
    GuardarExpediente,   // save a case file: the editor's save button, the controller's write
    GuardarCita,         // store an appointment
    GuardarEvento,       // store or delete calendar events
    EventosCalendario,   // the calendar's event buttons; change or delete an event the
                         // professional may (her own, or as coordinator or "Todas")
    VerSeguimiento,      // see the follow-up text of appointments, and remove one that has it
                         // (not when the user's professional type is "Otros")
    EliminarMujer,       // delete a woman's case file
    GestionarDatos,      // import, export and deletion in the settings dialog
    LeerInformes,        // the report window reads the women
    ActualizarListas,    // the main window and the calendar read and refill their lists after
                         // the first fill, and take in what an editor opened from them saved
    AdministrarUsuarios, // pass the administrator's login of user administration
    SerAdministrado      // a user of this type is offered for a password reset or deletion
};

enum class permiso {
    No,
    Si,
    Coordinadora // only when the user's professional type is the coordinator's
};

// The table's answer for the user type (a code of objetoAuxiliar::tipoUsuario).
permiso permisoDe(int tipoUsuario, accion a);

// Whether a user of that type may: `esCoordinadora` says whether the user's
// professional type is the coordinator's (the installation's list naming one).
bool puede(int tipoUsuario, accion a, bool esCoordinadora = false);

} // namespace derechosUsuario

#endif // DERECHOSUSUARIO_H
