// The controller's part of the start-up chain: the login's answer.

#include "settings.h"

#include "core/tiposInstalacion.h"
#include "shell/dialogoInicioSesion.h"
#include "core/registroLog.h"

void Settings::loginUsuario(bool loginOk, objetoAuxiliar::datosUsuario userLogin)
{
    if (!loginOk)
        return;
    usuarioActual = userLogin;

    if (usuarioActual.resetPassword != -1) {
        const QDate hoy = QDate::currentDate();
        const QDate vence = usuarioActual.ultimoReseteo.addDays(usuarioActual.resetPassword);
        if (!vence.isValid() || vence <= hoy || vence.year() <= 1999) {
            dialogoInicioSesion cambio(baseDatos, datosInstalacion, pathLog);
            cambio.setModo(QStringLiteral("Resetear Contraseña"), 6);
            cambio.setUsuario(usuarioActual);
            bool cancelado = false;
            connect(&cambio, &dialogoInicioSesion::cancel, this,
                    [&cancelado] { cancelado = true; });
            connect(&cambio, &dialogoInicioSesion::cancel, this, &Settings::signalCloseWindow);
            cambio.exec();
            // Without the new password the session does not open: the program is ending.
            if (cancelado)
                return;
            usuarioActual.ultimoReseteo = hoy;
        }
    }

    if (tiposInstalacion::esServidor(datosInstalacion.tipoInstalacion))
        pathDb = usuarioActual.carpetaFicheros;

    crearLector();
    comprobarCopiaSeguridad();
    leerDatos(objetoAuxiliar::tipoLecturaDatos::Inicio, QDate::currentDate());
}
