/*
 * One dialog serves six modes: login, administrator login, new user, first administrator, password
 * reset or change, and user deletion. setModo picks the mode, shows the fields it needs and, for
 * the list modes, fills the user list. The single action button routes through
 * on_loginData_clicked to the current mode's action. Actions open the shared database, read or
 * write table Usuarios with texts enciphered by the installation kind, and close it before
 * returning. A successful action leaves through terminar and reports through login or loginAdmin;
 * any other close emits cancel once.
 */
#include "shell/dialogoInicioSesion.h"
#include "ui_dialogoInicioSesion.h"

#include "shell/claveUsuario.h"
#include "shell/reglas/reglasUsuarios.h"
#include "core/derechosUsuario.h"
#include "core/fechasTexto.h"
#include "core/registroLog.h"
#include "core/tiposInstalacion.h"
#include "store/dialectoBaseDatos.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {

// Every message of this dialog goes out as an information box, errors included.
void mostrarCaja(const QString &texto, const QString &informativo)
{
    objetoAuxiliar::mostrarMensaje(texto, informativo, QMessageBox::Information);
}

// Every column is then read by name, so the order of the columns in Usuarios does not matter here.
const QString consultaUsuarios = QStringLiteral("SELECT * FROM Usuarios");

} // namespace

dialogoInicioSesion::dialogoInicioSesion(QSqlDatabase baseDatos,
                                         objetoAuxiliar::datosAyuntamiento ayuntamiento,
                                         QString pathLog, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::dialogoInicioSesion)
    , baseDatos(baseDatos)
    , datosInstalacion(ayuntamiento)
    , pathLog(pathLog)
{
    // Until setModo is called, only the rows not hidden here are visible; each mode shows the ones
    // it needs.
    ui->setupUi(this);
    ui->listaUsuariosLabel->hide();
    ui->listaUsuariosBox->hide();
    ui->repetirPasswordLabel->hide();
    ui->repetirPasswordBox->hide();
    ui->tipoUsuarioLabel->hide();
    ui->tipoUsuarioBox->hide();
    ui->tipoProfesionalLabel->hide();
    ui->tipoProfesionalBox->hide();
}

dialogoInicioSesion::~dialogoInicioSesion()
{
    delete ui;
}

void dialogoInicioSesion::log(int tipo, const QString &texto)
{
    // The int is cast straight to tipoLog, so callers pass tipoLog values.
    escribirLog(static_cast<tipoLog>(tipo), texto, pathLog);
}

void dialogoInicioSesion::logError(const QString &texto, int linea)
{
    // Errors carry this file, the class name and the caller's __LINE__ into the log.
    escribirLog(tipoLog::Errores, texto, pathLog, __FILE__, "dialogoInicioSesion", linea);
}

void dialogoInicioSesion::setModo(QString titulo, int nuevoModo)
{
    // nuevoModo is cast without a check: a value outside the listed modes falls to the default
    // branch, and only the title changes.
    modo = static_cast<Modo>(nuevoModo);
    switch (modo) {
    case Modo::Login: ui->loginData->setText(QStringLiteral("Login")); break;
    case Modo::LoginAdministrador:
        ui->nameUserLabel->setText(QStringLiteral("User Administrador:"));
        ui->loginData->setText(QStringLiteral("Login Admin"));
        break;
    case Modo::NuevoUsuario:
    case Modo::PrimerAdministrador:
        ui->repetirPasswordLabel->show();
        ui->repetirPasswordBox->show();
        ui->tipoUsuarioLabel->show();
        ui->tipoUsuarioBox->show();
        ui->tipoProfesionalLabel->show();
        ui->tipoProfesionalBox->show();
        // The first administrator's user type and professional type are forced to fixed entries
        // and locked, so the form cannot change them.
        if (modo == Modo::PrimerAdministrador) {
            ui->tipoUsuarioBox->setCurrentIndex(0);
            ui->tipoUsuarioBox->setEnabled(false);
            ui->tipoProfesionalBox->setCurrentIndex(7);
            ui->tipoProfesionalBox->setEnabled(false);
            ui->loginData->setText(QStringLiteral("Nuevo Usuario Admin"));
        } else {
            ui->loginData->setText(QStringLiteral("Nuevo Usuario"));
        }
        break;
    // The administrator picks the user from the list instead of typing a name; the professional
    // box is shown but locked.
    case Modo::ReseteoPorAdministrador:
        ui->listaUsuariosLabel->show();
        ui->listaUsuariosBox->show();
        ui->repetirPasswordLabel->show();
        ui->repetirPasswordBox->show();
        ui->tipoProfesionalLabel->show();
        ui->tipoProfesionalBox->show();
        ui->tipoProfesionalBox->setEnabled(false);
        ui->nameUserLabel->hide();
        ui->nameUserBox->hide();
        // Also fills usuariosListados, which later maps the chosen name back to its indexDB.
        cargarUsuarios();
        ui->loginData->setText(QStringLiteral("Resetear Contraseña"));
        break;
    // Only the list is left to choose from: no name or password is asked for.
    case Modo::EliminarUsuario:
        ui->listaUsuariosLabel->show();
        ui->listaUsuariosBox->show();
        ui->repetirPasswordLabel->hide();
        ui->repetirPasswordBox->hide();
        ui->passwordUserBox->hide();
        ui->passwordUserLabel->hide();
        ui->nameUserBox->hide();
        ui->nameUserLabel->hide();
        cargarUsuarios();
        ui->loginData->setText(QStringLiteral("Eliminar Usuario"));
        break;
    // The user changing their own password is already known through setUsuario, so neither a name
    // box nor a list is shown.
    case Modo::CambioForzado:
        ui->repetirPasswordLabel->show();
        ui->repetirPasswordBox->show();
        ui->listaUsuariosLabel->hide();
        ui->listaUsuariosBox->hide();
        ui->nameUserLabel->hide();
        ui->nameUserBox->hide();
        ui->tipoProfesionalLabel->hide();
        ui->tipoProfesionalBox->hide();
        ui->tipoProfesionalBox->setEnabled(false);
        ui->loginData->setText(QStringLiteral("Resetear Contraseña"));
        break;
    default: break;
    }
    setWindowTitle(titulo);
}

void dialogoInicioSesion::setUsuario(objetoAuxiliar::datosUsuario usuario)
{
    // The forced change writes to this user's indexDB and derives the stored values from it, so
    // this must be set before that mode's action runs.
    usuarioReseteo = usuario;
}

// Opens and closes the given connection itself. A failure to open or to count returns false ("not
// empty"), so the first-administrator check then refuses rather than allows.
bool dialogoInicioSesion::tablaUsuariosVacia(QSqlDatabase baseDatos)
{
    if (!baseDatos.open())
        return false;
    bool vacia = false;
    {
        QSqlQuery consulta(baseDatos);
        if (consulta.exec(QStringLiteral("SELECT COUNT(*) FROM Usuarios")) && consulta.next())
            vacia = consulta.value(0).toLongLong() == 0;
    }
    baseDatos.close();
    return vacia;
}

// Takes the first application-local data folder plus "/settings.xml"; with no such folder the
// result is just "/settings.xml".
QString dialogoInicioSesion::ficheroSettings()
{
    const QStringList carpetas
        = QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation);
    const QString carpeta = carpetas.isEmpty() ? QString() : carpetas.first();
    return carpeta + QStringLiteral("/settings.xml");
}

bool dialogoInicioSesion::abrirBaseDatos()
{
    // On failure it logs the driver's error and the connection stays closed, so callers only
    // return.
    if (baseDatos.open())
        return true;
    logError(QStringLiteral("Error al abrir la base de datos: ") + baseDatos.lastError().text(),
             __LINE__);
    return false;
}

bool dialogoInicioSesion::consultarUsuarios(QSqlQuery &consulta)
{
    // Each caller makes a single pass over the rows, which forward-only reading allows. On failure
    // the method records whether another workstation holds the database and closes the connection
    // itself, so callers only return.
    consulta.setForwardOnly(true);
    usuariosOcupados = false;
    if (consulta.exec(consultaUsuarios))
        return true;
    // The file is in use, not the user wrong.
    usuariosOcupados = dialectoBaseDatos::bloqueadaPorOtroPuesto(consulta.lastError());
    logError(QStringLiteral("Error en la consula la base de datos: ")
                 + baseDatos.lastError().text(),
             __LINE__);
    baseDatos.close();
    return false;
}

// Returns a default datosUsuario when the database does not open, the name or password is empty,
// the query fails or no row matches. Callers in this file judge the result only through
// derechosUsuario::puede on tipoUsuario.
objetoAuxiliar::datosUsuario dialogoInicioSesion::autenticarUsuario()
{
    objetoAuxiliar::datosUsuario usuario;
    if (!abrirBaseDatos())
        return usuario;

    const QString nombre = ui->nameUserBox->text();
    const QString password = ui->passwordUserBox->text();
    if (nombre.isEmpty() || password.isEmpty()) {
        baseDatos.close();
        return usuario;
    }

    // Names, types and the folder are enciphered according to the installation kind, so each row
    // is deciphered before it is compared.
    const int modoCifrado = datosInstalacion.tipoInstalacion;
    bool encontrado = false;
    bool actualizarHash = false;
    {
        QSqlQuery consulta(baseDatos);
        if (!consultarUsuarios(consulta))
            return usuario;
        // Because names are deciphered row by row, the whole table may be scanned. The first row
        // whose name and password both match wins; a row with the name but a wrong password is
        // skipped, and the search goes on.
        while (consulta.next()) {
            const QString nombreFila = objetoAuxiliar::descifrarTexto(
                consulta.value(QStringLiteral("nombreUsuario")).toString(), modoCifrado);
            if (nombreFila != nombre)
                continue;
            const QString almacenado = consulta.value(QStringLiteral("passwordUsuario")).toString();
            bool coincide = false;
            // New-form hashes are checked by verificarHash. Any other stored text is taken as the
            // old enciphered form.
            if (claveUsuario::esHash(almacenado)) {
                coincide = claveUsuario::verificarHash(password, almacenado);
            } else {
                // A password kept in the old enciphered form: accepted this
                // once, then stored as a hash below.
                coincide = objetoAuxiliar::descifrarTexto(almacenado, modoCifrado) == password;
                actualizarHash = coincide;
            }
            if (!coincide)
                continue;

            // Only the matching row fills the user; resetPassword and ultimoReseteo are kept for
            // the later forced-change rule.
            usuario.indexDB = consulta.value(QStringLiteral("indexDB")).toInt();
            usuario.nombreUsuario = nombreFila;
            usuario.tipoUsuario = static_cast<decltype(usuario.tipoUsuario)>(
                tipoUsuarioDesdeTexto(objetoAuxiliar::descifrarTexto(
                    consulta.value(QStringLiteral("tipoUsuario")).toString(), modoCifrado)));
            usuario.tipoProfesional = tipoProfesionalDesdeTexto(objetoAuxiliar::descifrarTexto(
                consulta.value(QStringLiteral("tipoProfesional")).toString(), modoCifrado));
            usuario.resetPassword = consulta.value(QStringLiteral("resetPassword")).toInt();
            usuario.ultimoReseteo = fechasTexto::fechaPlana(
                consulta.value(QStringLiteral("ultimoReseteo")).toString());
            usuario.carpetaFicheros = objetoAuxiliar::descifrarTexto(
                consulta.value(QStringLiteral("carpetaFicheros")).toString(), modoCifrado);
            encontrado = true;
            break;
        }
    }

    // The upgrade runs after the reading query's scope ends, with the connection still open. If
    // hashing or the update fails, the login still succeeds and the old form stays for next time.
    if (encontrado && actualizarHash) {
        const QString hash = claveUsuario::calcularHash(password);
        QSqlQuery actualizar(baseDatos);
        actualizar.prepare(
            QStringLiteral("UPDATE Usuarios SET passwordUsuario = ? WHERE indexDB = ?"));
        actualizar.addBindValue(hash);
        actualizar.addBindValue(usuario.indexDB);
        if (!hash.isEmpty() && actualizar.exec()) {
            log(tipoLog::Eventos,
                QStringLiteral("Contraseña del usuario ") + usuario.nombreUsuario
                    + QStringLiteral(" guardada de forma segura"));
        } else {
            logError(QStringLiteral("No se pudo guardar de forma segura la contraseña del usuario ")
                         + usuario.nombreUsuario + QStringLiteral(": ")
                         + actualizar.lastError().text(),
                     __LINE__);
        }
    }
    baseDatos.close();
    return usuario;
}

// Lists only users whose type derechosUsuario allows to be administered. Their indexDB values go
// into usuariosListados in the same order as the names added to the box.
void dialogoInicioSesion::cargarUsuarios()
{
    if (!abrirBaseDatos())
        return;
    QStringList nombres;
    {
        QSqlQuery consulta(baseDatos);
        if (!consultarUsuarios(consulta))
            return;
        // Cleared only after the query succeeds; a failed query leaves the earlier list as it was.
        usuariosListados.clear();
        const int modoCifrado = datosInstalacion.tipoInstalacion;
        while (consulta.next()) {
            const int tipo = tipoUsuarioDesdeTexto(objetoAuxiliar::descifrarTexto(
                consulta.value(QStringLiteral("tipoUsuario")).toString(), modoCifrado));
            if (!derechosUsuario::puede(tipo, derechosUsuario::accion::SerAdministrado))
                continue;
            objetoAuxiliar::datosUsuario usuario;
            usuario.indexDB = consulta.value(QStringLiteral("indexDB")).toInt();
            usuario.nombreUsuario = objetoAuxiliar::descifrarTexto(
                consulta.value(QStringLiteral("nombreUsuario")).toString(), modoCifrado);
            usuariosListados.append(usuario);
            nombres.append(usuario.nombreUsuario);
        }
    }
    ui->listaUsuariosBox->addItems(nombres);
    baseDatos.close();
}

// Linear search by deciphered name where the first match wins. -1 means no listed user has that
// name, which callers treat as nothing selected.
int dialogoInicioSesion::buscarIndiceUsuario(QString nombre)
{
    for (const auto &usuario : qAsConst(usuariosListados)) {
        if (usuario.nombreUsuario == nombre)
            return usuario.indexDB;
    }
    return -1;
}

// Accepts both the Spanish names and the short English ones, e.g. "Limit" and "Limitado" both give
// 2. Any other text gives 99.
int dialogoInicioSesion::tipoUsuarioDesdeTexto(QString texto)
{
    if (texto == QLatin1String("Administradora") || texto == QLatin1String("Admin"))
        return 0;
    if (texto == QLatin1String("Usuario") || texto == QLatin1String("User"))
        return 1;
    if (texto == QLatin1String("Limitado") || texto == QLatin1String("Limit"))
        return 2;
    if (texto == QLatin1String("Pruebas") || texto == QLatin1String("Dev"))
        return 3;
    if (texto == QLatin1String("Visualizador") || texto == QLatin1String("View"))
        return 4;
    return 99;
}

// Older texts are first mapped to the current names. For example, on a server "Psicologa Tarde"
// becomes "Psicologa 2". Texts with no alias pass unchanged to indiceTipoProfesional.
int dialogoInicioSesion::tipoProfesionalDesdeTexto(QString texto)
{
    const int tipo = datosInstalacion.tipoInstalacion;
    QString buscado = texto;
    if (tiposInstalacion::esServidor(tipo)) {
        if (texto == QStringLiteral("Trabajadora Social Mañana")
            || texto == QLatin1String("Trabajadora Social 1"))
            buscado = QStringLiteral("Trabajadora Social 1");
        else if (texto == QLatin1String("Trabajadora Social Tarde")
                 || texto == QLatin1String("Trabajadora Social 2"))
            buscado = QStringLiteral("Trabajadora Social 2");
        else if (texto == QStringLiteral("Psicologa Mañana")
                 || texto == QLatin1String("Psicologa 1"))
            buscado = QStringLiteral("Psicologa 1");
        else if (texto == QLatin1String("Psicologa Tarde") || texto == QLatin1String("Psicologa 2"))
            buscado = QStringLiteral("Psicologa 2");
        else if (texto == QLatin1String("Todos") || texto == QLatin1String("Todas"))
            buscado = QStringLiteral("Todas");
    } else if (tiposInstalacion::esFicheroSqlite(tipo)) {
        // A SQLite-file installation has its own, shorter set of aliases.
        if (texto == QLatin1String("Todos") || texto == QLatin1String("Todas"))
            buscado = QStringLiteral("Todas");
        else if (texto == QLatin1String("Otros") || texto == QLatin1String("Otro Profesional"))
            buscado = QStringLiteral("Otro Profesional");
    } else {
        // Installation kinds that are neither a server nor a SQLite file always give 0.
        return 0;
    }
    return objetoAuxiliar::indiceTipoProfesional(buscado, datosInstalacion);
}

// Setting cierreAceptado first keeps any later reject() from emitting cancel after a successful
// action.
void dialogoInicioSesion::terminar()
{
    cierreAceptado = true;
    accept();
}

// One button serves every mode. The two creation modes share an action, as do the two password
// modes, and each tells them apart by modo.
void dialogoInicioSesion::on_loginData_clicked()
{
    switch (modo) {
    case Modo::Login: accionLogin(); break;
    case Modo::LoginAdministrador: accionLoginAdmin(); break;
    case Modo::NuevoUsuario:
    case Modo::PrimerAdministrador: accionNuevoUsuario(); break;
    case Modo::ReseteoPorAdministrador:
    case Modo::CambioForzado: accionCambioPassword(); break;
    case Modo::EliminarUsuario: accionEliminarUsuario(); break;
    default: break;
    }
}

// Returns true only when the lookup failed because another workstation held the database; the user
// has then been told, and the caller must stop. False means usuario holds the result, which may be
// empty. The wait cursor covers the whole lookup, including the slow hash derivation.
bool dialogoInicioSesion::autenticarEsperando(objetoAuxiliar::datosUsuario &usuario)
{
    // Reading the users may wait for another workstation's write.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Reset here as well, because a failed open never reaches consultarUsuarios, and a flag left
    // from an earlier attempt would otherwise report a lock that did not happen now.
    usuariosOcupados = false;
    usuario = autenticarUsuario();
    QApplication::restoreOverrideCursor();
    if (!usuariosOcupados)
        return false;
    log(tipoLog::Logueo,
        QStringLiteral("No se ha podido comprobar el usuario: otro puesto esta usando la base de "
                       "datos"));
    mostrarCaja(QStringLiteral("Otro puesto está usando la base de datos"),
                QStringLiteral("Otro puesto está usando la base de datos en este momento y no se "
                               "ha podido comprobar el usuario. Espere unos segundos y vuelva a "
                               "intentarlo."));
    return true;
}

void dialogoInicioSesion::accionLogin()
{
    objetoAuxiliar::datosUsuario usuario;
    if (autenticarEsperando(usuario))
        return;
    const QString nombre = ui->nameUserBox->text();
    // The login is judged only by the type's right to log in. An unknown name and a wrong password
    // get the same message, which does not reveal which of the two was wrong.
    if (!derechosUsuario::puede(usuario.tipoUsuario, derechosUsuario::accion::IniciarSesion)) {
        log(tipoLog::Logueo, QStringLiteral("Error en la autenticacion el usuario: ") + nombre);
        mostrarCaja(QStringLiteral("Error Autenticacion"),
                    QStringLiteral("Usuario o Contraseña Erroneo"));
        return;
    }
    log(tipoLog::Logueo, QStringLiteral("Autenticacion el usuario: ") + nombre);
    log(tipoLog::Logueo,
        QStringLiteral("El usuario es del tipo: ")
            + QString::number(static_cast<int>(usuario.tipoUsuario)));
    log(tipoLog::Logueo,
        QStringLiteral("El usuario es profesional: ") + QString::number(usuario.tipoProfesional));
    // login carries the whole user read from the row; terminar then closes the dialog without
    // emitting cancel.
    emit login(true, usuario);
    terminar();
}

void dialogoInicioSesion::accionLoginAdmin()
{
    objetoAuxiliar::datosUsuario usuario;
    if (autenticarEsperando(usuario))
        return;
    const QString nombre = ui->nameUserBox->text();
    const int tipo = static_cast<int>(usuario.tipoUsuario);
    using derechosUsuario::accion;
    // Three outcomes: an administrator is accepted, anyone who may not even log in gets the
    // generic credentials message, and a valid non-administrator is told they lack permission.
    if (derechosUsuario::puede(tipo, accion::AdministrarUsuarios)) {
        log(tipoLog::Logueo, QStringLiteral("Correcta autenticacion del Administrador: ") + nombre);
        emit loginAdmin(true);
        terminar();
    } else if (!derechosUsuario::puede(tipo, accion::IniciarSesion)) {
        log(tipoLog::Logueo, QStringLiteral("Error en la autenticacion Administrador: ") + nombre);
        mostrarCaja(QStringLiteral("Error Autenticacion"),
                    QStringLiteral("Usuario o Contraseña Erroneo"));
    } else {
        log(tipoLog::Logueo,
            QStringLiteral("El usuario ") + nombre + QStringLiteral(" no es Administrador"));
        mostrarCaja(QStringLiteral("Error Autenticacion"),
                    QStringLiteral("No tienes permisos necesarios para esta operacion"));
    }
}

// Checks the first box for emptiness, then that the repeat box matches exactly, and shows the
// reason and returns false at the first failure.
bool dialogoInicioSesion::passwordsValidas()
{
    if (ui->passwordUserBox->text().isEmpty()) {
        mostrarCaja(QStringLiteral("Error Contraseña"),
                    QStringLiteral("No se puede poner una contraseña vacia"));
        return false;
    }
    if (ui->repetirPasswordBox->text() != ui->passwordUserBox->text()) {
        mostrarCaja(QStringLiteral("Error Contraseña"),
                    QStringLiteral("Las contraseñas no coinciden"));
        return false;
    }
    return true;
}

void dialogoInicioSesion::accionNuevoUsuario()
{
    const QString nombre = ui->nameUserBox->text();
    log(tipoLog::Eventos,
        QStringLiteral("Creando el nuevo usuario: ") + nombre + QStringLiteral(" con permisos: ")
            + ui->tipoUsuarioBox->currentText());
    // A blank name could never log in: a first administrator made with one
    // would leave a database nobody can enter.
    if (reglasUsuarios::nombreVacio(nombre)) {
        mostrarCaja(QStringLiteral("Error Usuario"),
                    QStringLiteral("No se puede poner un nombre de usuario vacío"));
        return;
    }
    if (!passwordsValidas())
        return;

    // The first administrator is only for a database without users: anyone
    // who can reach the first-run wizard must not gain control of existing data.
    if (modo == Modo::PrimerAdministrador && !tablaUsuariosVacia(baseDatos)) {
        log(tipoLog::Eventos,
            QStringLiteral("No se crea el administrador: la base de datos ya tiene usuarios"));
        mostrarCaja(
            QStringLiteral("Error al Crear nuevo usuario"),
            QStringLiteral("La base de datos ya tiene usuarios: el primer administrador solo "
                           "se crea en una base de datos sin usuarios"));
        // Leaves through terminar rather than a plain return, so the refusal does not emit cancel.
        terminar();
        return;
    }

    // Hashing happens before the database is opened, so a failure here leaves no connection to
    // close.
    const QString hash = claveUsuario::calcularHash(ui->passwordUserBox->text());
    if (hash.isEmpty()) {
        mostrarCaja(QStringLiteral("Error al Crear nuevo usuario"),
                    QStringLiteral("Ha habido un error al crear un nuevo usuario: no se ha podido "
                                   "proteger la contraseña"));
        return;
    }
    if (!abrirBaseDatos())
        return;

    const int modoCifrado = datosInstalacion.tipoInstalacion;
    // Two users whose names differ only in case or surrounding blanks could
    // not be told apart in the lists of the administration dialogs.
    QStringList existentes;
    {
        QSqlQuery consulta(baseDatos);
        if (!consultarUsuarios(consulta)) {
            mostrarCaja(QStringLiteral("Error al Crear nuevo usuario"),
                        QStringLiteral("Ha habido un error al crear un nuevo usuario: no se ha "
                                       "podido leer la lista de usuarios"));
            return;
        }
        while (consulta.next())
            existentes << objetoAuxiliar::descifrarTexto(
                consulta.value(QStringLiteral("nombreUsuario")).toString(), modoCifrado);
    }
    // The comparison rules belong to nombreRepetido; the message shows the name with its
    // surrounding blanks trimmed.
    if (reglasUsuarios::nombreRepetido(nombre, existentes)) {
        baseDatos.close();
        log(tipoLog::Eventos, QStringLiteral("No se crea el usuario: ya existe ") + nombre);
        mostrarCaja(QStringLiteral("Error Usuario"),
                    QStringLiteral("Ya existe un usuario con el nombre: ") + nombre.trimmed());
        return;
    }

    QString error;
    bool correcto = false;
    {
        QSqlQuery insertar(baseDatos);
        insertar.prepare(
            QStringLiteral("INSERT INTO Usuarios (nombreUsuario,passwordUsuario,tipoUsuario,"
                           "tipoProfesional,resetPassword) VALUES (?,?,?,?,?);"));
        // Name, user type and professional type are stored enciphered like the rows read above,
        // and the password only as its hash. resetPassword starts at 1.
        insertar.addBindValue(objetoAuxiliar::cifrarTexto(nombre, modoCifrado));
        insertar.addBindValue(hash);
        insertar.addBindValue(
            objetoAuxiliar::cifrarTexto(ui->tipoUsuarioBox->currentText(), modoCifrado));
        insertar.addBindValue(
            objetoAuxiliar::cifrarTexto(ui->tipoProfesionalBox->currentText(), modoCifrado));
        insertar.addBindValue(1);
        correcto = insertar.exec();
        error = insertar.lastError().text();
    }
    // Whether the insert worked or not, the dialog then closes through terminar.
    if (correcto)
        mostrarCaja(QStringLiteral("Usuario creado correctamente"),
                    QStringLiteral("Se ha creado el Usuario: ") + nombre);
    else
        mostrarCaja(QStringLiteral("Error al Crear nuevo usuario"),
                    QStringLiteral("Ha habido un error al crear un nuevo usuario: ") + error);
    baseDatos.close();
    terminar();
}

void dialogoInicioSesion::accionCambioPassword()
{
    // For a forced change the list is hidden, so this name only labels the log.
    const QString nombreListado = ui->listaUsuariosBox->currentText();
    log(tipoLog::Eventos, QStringLiteral("Cambio de la password del usuario: ") + nombreListado);
    if (!passwordsValidas())
        return;

    // An administrator's reset targets the chosen list entry; a forced change targets the user
    // given through setUsuario.
    const bool porAdministrador = modo == Modo::ReseteoPorAdministrador;
    const int indice
        = porAdministrador ? buscarIndiceUsuario(nombreListado) : usuarioReseteo.indexDB;
    if (porAdministrador && indice < 0) {
        mostrarCaja(QStringLiteral("Ningún usuario seleccionado"),
                    QStringLiteral(
                        "No hay ningún usuario en la lista: no se ha cambiado ninguna contraseña"));
        return;
    }
    // An empty hash is not checked here. It makes the update skip exec(), and the hashing error is
    // reported below.
    const QString hash = claveUsuario::calcularHash(ui->passwordUserBox->text());
    if (!abrirBaseDatos())
        return;

    bool correcto = false;
    int filas = 0;
    QString error;
    {
        QSqlQuery cambio(baseDatos);
        const int tipo = datosInstalacion.tipoInstalacion;
        // Three statements follow. The user's own change on a server keeps resetPassword. On a
        // SQLite file it also stores the interval from trasCambioForzado. An administrator's reset
        // takes the last branch.
        const bool fichero = tiposInstalacion::esFicheroSqlite(tipo);
        // The forced change stores what the session then keeps (one rule for
        // both): the day of the change, and in kind 1 "never again".
        const objetoAuxiliar::datosUsuario cambiado
            = reglasUsuarios::trasCambioForzado(usuarioReseteo, tipo, QDate::currentDate());
        const QString diaCambio = cambiado.ultimoReseteo.toString(QStringLiteral("yyyy-MM-dd"));
        if (!porAdministrador && !fichero) {
            cambio.prepare(QStringLiteral(
                "UPDATE Usuarios SET passwordUsuario = ?,ultimoReseteo = ? WHERE indexDB = ?"));
            cambio.addBindValue(hash);
            cambio.addBindValue(diaCambio);
        } else if (!porAdministrador) {
            cambio.prepare(QStringLiteral("UPDATE Usuarios SET passwordUsuario = ?,resetPassword = "
                                          "?,ultimoReseteo = ? WHERE indexDB = ?"));
            cambio.addBindValue(hash);
            cambio.addBindValue(QString::number(cambiado.resetPassword));
            cambio.addBindValue(diaCambio);
        } else {
            // An administrator's reset must make the user choose a new
            // password at the next login: the day of the last change is
            // emptied (always due) and "never" becomes the new user's interval.
            QString intervalo = QStringLiteral("1");
            // Keeps the stored interval when it reads as zero or more. A failed read, an empty
            // value or a negative number keeps "1".
            QSqlQuery actual(baseDatos);
            actual.prepare(QStringLiteral("SELECT resetPassword FROM Usuarios WHERE indexDB = ?"));
            actual.addBindValue(indice);
            if (actual.exec() && actual.next()) {
                const QString guardado = actual.value(0).toString().trimmed();
                if (!guardado.isEmpty() && guardado.toInt() >= 0)
                    intervalo = guardado;
            }
            cambio.prepare(
                QStringLiteral("UPDATE Usuarios SET passwordUsuario = ?,resetPassword = ?,"
                               "ultimoReseteo = ? WHERE indexDB = ?"));
            cambio.addBindValue(hash);
            cambio.addBindValue(intervalo);
            // An empty day makes the change due at the next login, as the comment above states.
            cambio.addBindValue(QString(QLatin1String("")));
        }
        // indexDB is bound last in every branch, matching the final ? of each statement.
        cambio.addBindValue(indice);
        correcto = !hash.isEmpty() && cambio.exec();
        // Zero affected rows means no row has that indexDB any more; this is handled apart from a
        // failed statement.
        filas = correcto ? cambio.numRowsAffected() : 0;
        error = hash.isEmpty() ? QStringLiteral("no se ha podido proteger la contraseña")
                               : cambio.lastError().text();
    }

    if (correcto && filas == 0) {
        baseDatos.close();
        mostrarCaja(
            QStringLiteral("Ningún usuario cambiado"),
            QStringLiteral("No se ha encontrado el usuario: no se ha cambiado ninguna contraseña"));
        return;
    }
    if (!correcto) {
        log(tipoLog::Eventos,
            QStringLiteral("Error al cambiar la password del usuario: ") + nombreListado);
        mostrarCaja(
            QStringLiteral("Error al Cambiar la contraseña"),
            QStringLiteral("Ha habido un error al cambiar la contraseña, pruebe dentro de unos "
                           "momentos: ")
                + error);
        baseDatos.close();
        return;
    }

    if (!porAdministrador) {
        log(tipoLog::Eventos,
            QStringLiteral("Cambiada de la password por parte del usuario: ")
                + usuarioReseteo.nombreUsuario);
        mostrarCaja(QStringLiteral("Cambio de Contraseña realizado"),
                    QStringLiteral("Cambiada la contraseña"));
    } else {
        const QString aviso
            = QStringLiteral(" el usuario tendra que cambiarla despues del siguiente logueo");
        log(tipoLog::Eventos,
            QStringLiteral("Cambiada de la password del usuario: ") + nombreListado + aviso);
        mostrarCaja(QStringLiteral("Cambio de Contraseña realizado"),
                    QStringLiteral("Cambiada la contraseña del Usuario: ") + nombreListado + aviso);
    }
    baseDatos.close();
    terminar();
}

// Deletes by the indexDB recorded for the chosen name when the list was loaded, not by the name
// itself. An empty or unmatched selection stops before the database is opened.
void dialogoInicioSesion::accionEliminarUsuario()
{
    const QString nombre = ui->listaUsuariosBox->currentText();
    const int indice = buscarIndiceUsuario(nombre);
    if (indice < 0) {
        mostrarCaja(
            QStringLiteral("Ningún usuario eliminado"),
            QStringLiteral("No hay ningún usuario en la lista: no se ha eliminado ningún usuario"));
        return;
    }
    if (!abrirBaseDatos())
        return;
    bool correcto = false;
    int filas = 0;
    QString error;
    {
        QSqlQuery borrar(baseDatos);
        borrar.prepare(QStringLiteral("DELETE FROM Usuarios WHERE indexDB = ?"));
        borrar.addBindValue(indice);
        correcto = borrar.exec();
        filas = correcto ? borrar.numRowsAffected() : 0;
        error = borrar.lastError().text();
    }
    // The statement ran, but no row had that indexDB, so nothing was removed and the dialog stays
    // open.
    if (correcto && filas == 0) {
        baseDatos.close();
        mostrarCaja(
            QStringLiteral("Ningún usuario eliminado"),
            QStringLiteral("No se ha encontrado el usuario: no se ha eliminado ningún usuario"));
        return;
    }
    if (!correcto) {
        mostrarCaja(QStringLiteral("Error al Borrar"),
                    QStringLiteral("Ha habido un error al borrar, pruebe dentro de unos momentos: ")
                        + error);
        baseDatos.close();
        return;
    }
    log(tipoLog::Eventos, QStringLiteral("Eliminado el usuario: ") + nombre);
    mostrarCaja(QStringLiteral("Borrado Completo"), QStringLiteral("Eliminado Usuario: ") + nombre);
    baseDatos.close();
    terminar();
}

void dialogoInicioSesion::cancelarYCerrar()
{
    reject();
}

// cancel is emitted only after the dialog is hidden, and only for the first reject that follows no
// successful action. Later rejects, and closes after terminar, stay silent.
void dialogoInicioSesion::reject()
{
    const bool avisar = !cierreAceptado;
    cierreAceptado = true;
    QDialog::reject();
    if (avisar)
        emit cancel();
}

void dialogoInicioSesion::on_cancel_clicked()
{
    cancelarYCerrar();
}

// Asks for confirmation with "No" as the default button. Only after "Si" and a successful removal
// is the dialog cancelled, so a failed removal leaves it open.
void dialogoInicioSesion::on_removeSettingsFile_clicked()
{
    QMessageBox caja;
    caja.setWindowTitle(QStringLiteral("Eliminar fichero settings"));
    caja.setText(QStringLiteral("Se va a eliminar el fichero se settings"));
    caja.setInformativeText(QStringLiteral("Esta accion no se puede deshacer\n¿Estas seguro?"));
    QPushButton *si = caja.addButton(QStringLiteral("Si"), QMessageBox::AcceptRole);
    QPushButton *no = caja.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
    caja.setDefaultButton(no);
    caja.exec();
    if (caja.clickedButton() != si)
        return;

    log(tipoLog::Eventos, QStringLiteral("Eliminado el fichero de settings"));
    // Only the one settings file is removed; nothing else is touched.
    if (QFile::remove(ficheroSettings()))
        cancelarYCerrar();
}

void dialogoInicioSesion::closeEvent(QCloseEvent *event)
{
    // A visible dialog's close becomes reject(): the close button, Alt+F4,
    // Escape and "Cancel" all leave the same way, and cancel goes out only
    // once the dialog is hidden.
    QDialog::closeEvent(event);
}
