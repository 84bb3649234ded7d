// The controller's part of the start-up chain: the login's answer.

#include "settings.h"

#include "core/derechosUsuario.h"
#include "core/tiposInstalacion.h"
#include "shell/dialogoInicioSesion.h"
#include "shell/reglas/reglasUsuarios.h"
#include "core/registroLog.h"
#include "store/comprobacionBaseDatos.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Tells the user why the database cannot be used, naming it, and offers the
// first-run wizard; true when the user takes it.
bool ofrecerConfiguracionInicial(comprobacionBaseDatos::Estado estado, const QString &pathDb)
{
    using E = comprobacionBaseDatos::Estado;
    const QString ruta = QDir::toNativeSeparators(pathDb);
    QString texto, informativo;
    switch (estado) {
    case E::SinRuta:
        texto = QStringLiteral("No se ha indicado ninguna base de datos");
        informativo
            = QStringLiteral("Los ajustes de este usuario no indican qué base de datos usar.");
        break;
    case E::NoExiste:
        texto = QStringLiteral("No se encuentra la base de datos");
        informativo = QStringLiteral("No existe el fichero \"%1\".").arg(ruta);
        break;
    case E::NoEsBaseDatos:
        texto = QStringLiteral("El fichero no es una base de datos del programa");
        informativo
            = QStringLiteral("El fichero \"%1\" no es una base de datos de Bexilo o está dañado.")
                  .arg(ruta);
        break;
    default:
        texto = QStringLiteral("No se puede abrir la base de datos");
        informativo = QStringLiteral("No se puede abrir el fichero \"%1\".").arg(ruta);
        break;
    }
    QMessageBox caja;
    caja.setIcon(QMessageBox::Warning);
    caja.setWindowTitle(QStringLiteral("Base de datos"));
    caja.setText(texto);
    caja.setInformativeText(informativo
                            + QStringLiteral("\n\nPuede abrir la configuración inicial para crear "
                                             "una base de datos nueva o elegir otra que ya exista. "
                                             "Si sale, el programa se cerrará."));
    QPushButton *configurar
        = caja.addButton(QStringLiteral("Configuración inicial"), QMessageBox::AcceptRole);
    QPushButton *salir = caja.addButton(QStringLiteral("Salir"), QMessageBox::RejectRole);
    caja.setDefaultButton(configurar);
    caja.setEscapeButton(salir);
    caja.exec();
    return caja.clickedButton() == configurar;
}

} // namespace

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
    if (leerDatos(objetoAuxiliar::tipoLecturaDatos::Inicio, QDate::currentDate()))
        avisarErrorLectura();
}

bool Settings::sesionAbierta() const
{
    return derechosUsuario::puede(usuarioActual.tipoUsuario,
                                  derechosUsuario::accion::IniciarSesion);
}

bool Settings::prepararBaseDatosInicio()
{
    if (!tiposInstalacion::esFicheroSqlite(datosInstalacion.tipoInstalacion))
        return true;

    // A database is never made outside the wizard: a file that is missing, is
    // no database or does not open is named to the user, with the wizard offered.
    for (;;) {
        QString detalle;
        const comprobacionBaseDatos::Estado estado
            = comprobacionBaseDatos::comprobar(pathDb, &detalle);
        if (estado == comprobacionBaseDatos::Estado::Correcta)
            break;
        escribirLog(
            tipoLog::Errores,
            QStringLiteral("No se puede usar la base de datos \"%1\": %2").arg(pathDb, detalle),
            pathLog, __FILE__, "prepararBaseDatosInicio", __LINE__);
        if (!ofrecerConfiguracionInicial(estado, pathDb) || !primeraInstalacion())
            return false;
    }

    // A database without users admits nobody: its first administrator is
    // asked for again instead of a login nobody can pass.
    while (dialogoInicioSesion::tablaUsuariosVacia(baseDatos)) {
        escribirLog(tipoLog::Eventos,
                    QStringLiteral("La base de datos no tiene usuarios: se pide el primer "
                                   "administrador"),
                    pathLog);
        dialogoInicioSesion dialogo(baseDatos, datosInstalacion, pathLog, nullptr);
        dialogo.setModo(QStringLiteral("Introducir Nuevas Credenciales de Administrador"), 5);
        if (dialogo.exec() != QDialog::Accepted)
            return false;
    }
    return true;
}
