// The controller's part of the start-up chain: the first-run wizard, the check
// of the database before the login, the login and its answer, and the openers
// of the user-administration dialogs.

#include "settings.h"

#include "shell/FirstInitProgram.h"
#include "core/derechosUsuario.h"
#include "store/copiaSeguridad.h"
#include "core/tiposInstalacion.h"
#include "shell/dialogoInicioSesion.h"
#include "shell/reglas/reglasUsuarios.h"
#include "core/registroLog.h"
#include "store/comprobacionBaseDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Another workstation kept the database file locked for longer than a read
// waits: the user may try again or leave; true when she tries again.
bool reintentarOcupada(const QString &pathDb)
{
    QMessageBox caja;
    caja.setIcon(QMessageBox::Warning);
    caja.setWindowTitle(QStringLiteral("Base de datos"));
    caja.setText(QStringLiteral("Otro puesto está usando la base de datos"));
    caja.setInformativeText(
        QStringLiteral("Otro puesto está usando el fichero \"%1\" en este momento. Espere unos "
                       "segundos y vuelva a intentarlo. Si sale, el programa se cerrará.")
            .arg(QDir::toNativeSeparators(pathDb)));
    QPushButton *reintentar = caja.addButton(QStringLiteral("Reintentar"), QMessageBox::AcceptRole);
    QPushButton *salir = caja.addButton(QStringLiteral("Salir"), QMessageBox::RejectRole);
    caja.setDefaultButton(reintentar);
    caja.setEscapeButton(salir);
    caja.exec();
    return caja.clickedButton() == reintentar;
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
        // A file in use is no damaged file: no new database is offered for it.
        if (estado == comprobacionBaseDatos::Estado::Ocupada) {
            if (!reintentarOcupada(pathDb))
                return false;
            continue;
        }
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

// ---------------------------------------------------------------------------
// First run
// ---------------------------------------------------------------------------

bool Settings::primeraInstalacion()
{
    delete ventanaPrimeraInstalacion;
    ventanaPrimeraInstalacion = new FirstInitProgram(datosInstalacion, nullptr);
    connect(ventanaPrimeraInstalacion, &FirstInitProgram::resultadoPath, this,
            &Settings::resultadoFirst, Qt::DirectConnection);
    ventanaPrimeraInstalacion->resize(1, 1);
    // Only this wizard's choice counts: one offered again in the same run
    // starts from no choice.
    instalacionCompletada = false;
    ventanaPrimeraInstalacion->exec();
    return instalacionCompletada;
}

void Settings::resultadoFirst(tipoPrimeraInstalacion valor,
                              objetoAuxiliar::datosAyuntamiento ayuntamiento, QString path,
                              QString url, QString nameDB, QString userDB, QString passDB)
{
    Q_UNUSED(url)
    Q_UNUSED(nameDB)
    Q_UNUSED(userDB)
    Q_UNUSED(passDB)
    instalacionCompletada = false;
    // Closed without a choice: nothing is written, so the next start shows
    // the wizard again instead of starting with an empty installation.
    if (valor != Primera_Instalacion_Nueva && valor != Primera_Instalacion_Existente)
        return;

    datosInstalacion = ayuntamiento;
    bool baseDatosNueva = false;
    if (valor == Primera_Instalacion_Nueva) {
        pathDb = path + QStringLiteral("/dbMujer.sqlite");
        if (!QFileInfo::exists(pathDb)) {
            if (!copiasSeguridad::copiarPrivado(QStringLiteral(":/datos/dbMujer.sqlite"), pathDb)) {
                objetoAuxiliar::mostrarMensaje(
                    QStringLiteral("Error al crear la base de datos"),
                    QStringLiteral("No se ha podido crear la base de datos en: ")
                        + QDir::toNativeSeparators(pathDb)
                        + QStringLiteral("\nCompruebe que se puede escribir en esa carpeta, o "
                                         "elija otra."),
                    QMessageBox::Warning);
                pathDb.clear();
                // The wizard stays open for another folder instead of ending
                // the program.
                if (auto *asistente = qobject_cast<FirstInitProgram *>(sender()))
                    asistente->eleccionNoAplicada();
                return;
            }
            baseDatosNueva = true;
        }
        QFile::setPermissions(pathDb, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else {
        pathDb = path;
    }
    // The settings form's path field is filled by the settings reader only:
    // in the run of the first installation it stays empty until the next start.
    if (tiposInstalacion::esFicheroSqlite(datosInstalacion.tipoInstalacion))
        ultimaCopia = QDate::currentDate();
    configurarBaseDatos();
    // settings.xml now names the database, and the session log that the
    // administrator dialog writes to exists.
    guardarSettings();

    if (valor == Primera_Instalacion_Nueva) {
        if (dialogoInicioSesion::tablaUsuariosVacia(baseDatos)) {
            dialogoInicioSesion dialogo(baseDatos, datosInstalacion, pathLog, nullptr);
            dialogo.setModo(QStringLiteral("Introducir Nuevas Credenciales de Administrador"), 5);
            dialogo.exec();
        } else {
            escribirLog(
                tipoLog::Eventos,
                QStringLiteral("La base de datos ")
                    + (baseDatosNueva ? QStringLiteral("nueva") : QStringLiteral("existente"))
                    + QStringLiteral(" ya tiene usuarios: no se pide administrador"),
                pathLog);
        }
    }
    instalacionCompletada = true;
}

// ---------------------------------------------------------------------------
// Login and user administration
// ---------------------------------------------------------------------------

void Settings::mostrarLogin()
{
    if (ventanaLogin)
        ventanaLogin->deleteLater();
    ventanaLogin = new dialogoInicioSesion(baseDatos, datosInstalacion, pathLog, nullptr);
    ventanaLogin->setModo(QStringLiteral("Introducir Credenciales"), 0);
    // By name: the login's answer is handled by the start-up sequence's slot.
    connect(ventanaLogin, SIGNAL(login(bool, objetoAuxiliar::datosUsuario)), this,
            SLOT(loginUsuario(bool, objetoAuxiliar::datosUsuario)));
    connect(ventanaLogin, &dialogoInicioSesion::cancel, this, &Settings::signalCloseWindow);
    ventanaLogin->exec();
}

void Settings::signalCloseWindow()
{
    emit cerrarPrograma();
}

void Settings::abrirAdministracion(void (Settings::*siguiente)(bool))
{
    dialogoInicioSesion dialogo(baseDatos, datosInstalacion, pathLog, nullptr);
    dialogo.setModo(QStringLiteral("Introducir Credenciales Administrador"), 1);
    connect(&dialogo, &dialogoInicioSesion::loginAdmin, this, siguiente);
    dialogo.exec();
}

void Settings::abrirDialogoUsuarios(const QString &titulo, int modo)
{
    if (auto *origen = qobject_cast<QDialog *>(sender()))
        origen->close();
    dialogoInicioSesion dialogo(baseDatos, datosInstalacion, pathLog, nullptr);
    dialogo.setModo(titulo, modo);
    dialogo.exec();
}

void Settings::on_addUsuario_clicked()
{
    abrirAdministracion(&Settings::loginAdmin);
}

void Settings::on_removeUser_clicked()
{
    abrirAdministracion(&Settings::loginAdminRemove);
}

void Settings::on_resetPassword_clicked()
{
    abrirAdministracion(&Settings::loginAdminReset);
}

void Settings::loginAdmin(bool isOk)
{
    if (isOk)
        abrirDialogoUsuarios(QStringLiteral("Introducir Nuevas Credenciales"), 2);
}

void Settings::loginAdminReset(bool isOk)
{
    if (isOk)
        abrirDialogoUsuarios(QStringLiteral("Resetar Contraseña"), 3);
}

void Settings::loginAdminRemove(bool isOk)
{
    if (isOk)
        abrirDialogoUsuarios(QStringLiteral("Eliminar Usuario"), 4);
}
