// The controller's part of the start-up chain: the login's answer.

#include "settings.h"

#include "core/tiposInstalacion.h"
#include "shell/dialogoInicioSesion.h"
#include "shell/reglas/reglasUsuarios.h"
#include "core/registroLog.h"

void Settings::loginUsuario(bool loginOk, objetoAuxiliar::datosUsuario userLogin)
{
    if (!loginOk)
        return;
    usuarioActual = userLogin;

    const QDate hoy = QDate::currentDate();
    if (reglasUsuarios::cambioDebido(usuarioActual, hoy)) {
        dialogoInicioSesion cambio(baseDatos, datosInstalacion, pathLog);
        cambio.setModo(QStringLiteral("Resetear Contraseña"), 6);
        cambio.setUsuario(usuarioActual);
        bool cancelado = false;
        connect(&cambio, &dialogoInicioSesion::cancel, this, [&cancelado] { cancelado = true; });
        connect(&cambio, &dialogoInicioSesion::cancel, this, &Settings::signalCloseWindow);
        if (cambio.exec() != QDialog::Accepted) {
            // Without the new password no session opens: the user stays
            // unknown and the program ends, however the dialog was left.
            usuarioActual = objetoAuxiliar::datosUsuario();
            if (!cancelado)
                signalCloseWindow();
            return;
        }
        // The session keeps what the dialog stored, so that the settings form
        // shows now what the next login will read.
        usuarioActual = reglasUsuarios::trasCambioForzado(usuarioActual,
                                                          datosInstalacion.tipoInstalacion, hoy);
    }

    if (tiposInstalacion::esServidor(datosInstalacion.tipoInstalacion))
        pathDb = usuarioActual.carpetaFicheros;

    crearLector();
    comprobarCopiaSeguridad();
    leerDatos(objetoAuxiliar::tipoLecturaDatos::Inicio, QDate::currentDate());
}

bool Settings::sesionAbierta() const
{
    return usuarioActual.tipoUsuario != objetoAuxiliar::Fail;
}
