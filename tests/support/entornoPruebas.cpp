/*
 * Builds the window tests' environment: EntornoSettings assembles a Settings controller over a
 * temporary folder and database, and the seeding helpers write case files through it, either with
 * the real writer or with direct SQL on a second connection. ConductorDialogos checks the active
 * modal window every 20 ms and hands each new one the next queued action, running it from a
 * zero-delay timer and counting it in enCurso until it ends, so esperarTerminado can wait for both
 * the queue and running actions. CapturaUrls registers itself as the desktop handler for four URL
 * schemes and keeps whatever URLs it is given.
 */
#include "entornoPruebas.h"
#include "store/dialectoBaseDatos.h"
#include "store/eventosCalendario.h"

#include "core/cifrado.h"
#include "store/guardarBaseDatos.h"
#include "core/registroLog.h"
#include "settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>

namespace pruebas {

// ---- EntornoSettings ----------------------------------------------------------

EntornoSettings::EntornoSettings(quint8 tipoUsuario, int tipoInstalacion, int tipoProfesional,
                                 const QString &baseDatosCompartida)
{
    prepararEntorno();
    controlador = new Settings(nullptr);
    controlador->datosInstalacion = instalacionPrueba(tipoInstalacion);
    controlador->mapaCentrosSalud = listaParametros(QStringLiteral("CentrosSalud"));
    controlador->mapaTipoProfesional = listaParametros(QStringLiteral("TipoProfesional"));
    controlador->mapaTipoCitaGrupal = listaParametros(QStringLiteral("TipoCitaGrupal"));
    // A given shared path is used as it is; otherwise baseDatosDePrueba supplies a database for
    // this folder and installation kind.
    rutaSqlite = baseDatosCompartida.isEmpty() ? baseDatosDePrueba(dir.path(), tipoInstalacion)
                                               : baseDatosCompartida;
    if (esTipoServidor(tipoInstalacion)) {
        // A server installation: the connection values name the file, and
        // pathDb is the user's folder for attached files.
        prepararOdbc();
        controlador->urlDB = QStringLiteral("localhost");
        controlador->nameDB = rutaSqlite;
        controlador->userDB = QStringLiteral("bexilo");
        // The password holds ';' and '}', characters that have meaning inside ODBC connection
        // strings.
        controlador->passwordDB = QStringLiteral("clave;de}prueba");
        controlador->pathDb = dir.path();
    } else {
        // For a file installation pathDb is the database file itself, not a folder.
        controlador->pathDb = rutaSqlite;
    }
    controlador->pathLog = crearFicheroLog(controlador->textoLogInicio, dir.path());
    // configurarBaseDatos runs only after every connection field and the log path are set, and the
    // session user is made after it.
    controlador->configurarBaseDatos();
    iniciarSesion(tipoUsuario, tipoProfesional);
}

EntornoSettings::~EntornoSettings()
{
    // The controller goes first; then each name made by conexionAparte is removed, which Qt
    // reports as still in use if a caller still holds that QSqlDatabase.
    delete controlador;
    for (const QString &nombre : qAsConst(conexiones))
        QSqlDatabase::removeDatabase(nombre);
}

QString EntornoSettings::carpeta() const
{
    return dir.path();
}
QString EntornoSettings::rutaBaseDatos() const
{
    return rutaSqlite;
}
QString EntornoSettings::rutaLog() const
{
    return controlador->pathLog;
}

void EntornoSettings::iniciarSesion(quint8 tipoUsuario, int tipoProfesional, const QString &nombre)
{
    objetoAuxiliar::datosUsuario usuario;
    usuario.indexDB = 1;
    usuario.nombreUsuario = nombre;
    usuario.tipoUsuario = tipoUsuario;
    usuario.tipoProfesional = tipoProfesional;
    usuario.resetPassword = -1;
    usuario.ultimoReseteo = QDate::currentDate();
    // The user's file folder is the temporary folder, so attached files stay inside it.
    usuario.carpetaFicheros = dir.path();
    controlador->usuarioActual = usuario;
    // The reader is made only after the new user is stored in usuarioActual.
    controlador->crearLector();
}

QStringList EntornoSettings::lineasLog() const
{
    QFile fichero(controlador->pathLog);
    // A log that cannot be opened gives an empty list, not a failure.
    if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lineas;
    QTextStream flujo(&fichero);
    while (!flujo.atEnd())
        lineas << flujo.readLine();
    return lineas;
}

bool EntornoSettings::logContiene(const QString &texto) const
{
    return vecesEnLog(texto) > 0;
}

int EntornoSettings::vecesEnLog(const QString &texto) const
{
    int veces = 0;
    const QStringList lineas = lineasLog();
    for (const QString &linea : lineas)
        veces += linea.contains(texto) ? 1 : 0;
    return veces;
}

QSqlDatabase EntornoSettings::conexionAparte()
{
    // The name carries the number of connections made so far, so this environment's first is
    // pruebas_aparte_0 and the next pruebas_aparte_1.
    const QString nombre = QStringLiteral("pruebas_aparte_%1").arg(conexiones.size());
    QSqlDatabase db
        = definirConexionPrueba(rutaSqlite, controlador->datosInstalacion.tipoInstalacion, nombre);
    db.open();
    // The name is kept so the destructor can remove the connection.
    conexiones << nombre;
    return db;
}

bool sembrarMujeres(EntornoSettings &entorno, const QList<objetoAuxiliar::datosMujer> &mujeres)
{
    Settings *s = entorno.settings();
    // If the controller's database does not open, nothing is written and false is returned.
    if (!s->baseDatos.open())
        return false;
    dialectoBaseDatos::prepararEscritura(s->baseDatos, s->datosInstalacion.tipoInstalacion);
    bool todas = true;
    {
        // The writer lives in its own block so it is destroyed before the database is closed.
        guardarBaseDatos escritor(s->baseDatos, s->datosInstalacion, s->pathLog, s->pathDb);
        // The save is called before && so every woman is stored even after an earlier failure;
        // todas only records that one failed.
        for (const objetoAuxiliar::datosMujer &m : mujeres)
            todas = escritor.guardarMujer(m) && todas;
    }
    s->baseDatos.close();
    return todas;
}

bool sembrarEventos(EntornoSettings &entorno, const QList<objetoAuxiliar::datosEventos> &eventos)
{
    Settings *s = entorno.settings();
    const int modo = s->datosInstalacion.tipoInstalacion;
    // Events go through a separate connection with raw SQL, not through the controller's
    // connection or writer.
    QSqlDatabase db = entorno.conexionAparte();
    bool todos = true;
    for (const objetoAuxiliar::datosEventos &e : eventos) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO EventosCalendario(id, fecha, horaInicio, horaFin, profesional, "
            "comentarios) "
            "VALUES(:id, :fecha, :horaInicio, :horaFin, :profesional, :comentarios)"));
        // The id is bound as text; date, hours and comments are stored encrypted for the
        // installation kind, the professional as given.
        q.bindValue(QStringLiteral(":id"), QString::number(e.id));
        q.bindValue(QStringLiteral(":fecha"),
                    objetoAuxiliar::cifrarTexto(eventosCalendario::textoFecha(e.fecha), modo));
        q.bindValue(QStringLiteral(":horaInicio"),
                    objetoAuxiliar::cifrarTexto(eventosCalendario::textoHora(e.horaInicio), modo));
        q.bindValue(QStringLiteral(":horaFin"),
                    objetoAuxiliar::cifrarTexto(eventosCalendario::textoHora(e.horaFin), modo));
        q.bindValue(QStringLiteral(":profesional"), e.profesional);
        q.bindValue(QStringLiteral(":comentarios"),
                    objetoAuxiliar::cifrarTexto(eventosCalendario::textoComentarios(e), modo));
        // exec runs before && so one failed insert does not stop the rest.
        todos = q.exec() && todos;
    }
    return todos;
}

// ---- ConductorDialogos --------------------------------------------------------

ConductorDialogos::ConductorDialogos(QObject *parent)
    : QObject(parent)
{
    // Every 20 ms revisar looks at the active modal window, for the driver's whole life.
    connect(&temporizador, &QTimer::timeout, this, &ConductorDialogos::revisar);
    temporizador.start(20);
}

ConductorDialogos::~ConductorDialogos() = default;

void ConductorDialogos::responder(Accion accion)
{
    // Actions are consumed first in, first out, one by each new modal window.
    acciones.append(std::move(accion));
}

namespace {

// "text | informative text" of a message box.
QString textoCaja(const QMessageBox *caja)
{
    // The separator is always there, so a box without informative text gives "text | ".
    return caja->text() + QStringLiteral(" | ") + caja->informativeText();
}

void cerrarVentana(QWidget *ventana)
{
    // A dialog is rejected so its exec returns a rejected result; any other widget is just closed.
    if (auto *dialogo = qobject_cast<QDialog *>(ventana))
        dialogo->reject();
    else
        ventana->close();
}

} // namespace

void ConductorDialogos::descartar(QWidget *ventana, const QString &anotacion)
{
    inesperados << anotacion;
    cerrarVentana(ventana);
}

void ConductorDialogos::pulsarEnMensaje(int botonEstandar)
{
    responder([this, botonEstandar](QWidget *ventana) {
        auto *caja = qobject_cast<QMessageBox *>(ventana);
        // A window that is not a message box is recorded as unexpected and closed instead of
        // answered.
        if (!caja)
            return descartar(ventana, ventana->windowTitle());
        mensajes << textoCaja(caja);
        // When the box has no such standard button it is rejected.
        QAbstractButton *boton = caja->button(QMessageBox::StandardButton(botonEstandar));
        if (boton)
            boton->click();
        else
            caja->reject();
    });
}

void ConductorDialogos::pulsarBoton(const QString &texto)
{
    responder([this, texto](QWidget *ventana) {
        // findChildren searches all descendants and the first exact text match is clicked; a
        // mnemonic ampersand in the button's text must appear in texto too.
        const QList<QAbstractButton *> botones = ventana->findChildren<QAbstractButton *>();
        for (QAbstractButton *boton : botones) {
            if (boton->text() == texto) {
                if (auto *caja = qobject_cast<QMessageBox *>(ventana))
                    mensajes << textoCaja(caja);
                boton->click();
                return;
            }
        }
        // Without a matching button the window is recorded with the missing text and closed.
        descartar(ventana,
                  ventana->windowTitle() + QStringLiteral(" (sin boton ") + texto
                      + QLatin1Char(')'));
    });
}

void ConductorDialogos::responderMensaje(const QString &boton)
{
    responder([this, boton](QWidget *ventana) {
        auto *caja = qobject_cast<QMessageBox *>(ventana);
        if (!caja)
            return descartar(ventana, ventana->windowTitle());
        mensajes << textoCaja(caja);
        QAbstractButton *pulsar = nullptr;
        const QList<QAbstractButton *> botones = caja->buttons();
        for (QAbstractButton *b : botones) {
            // An empty boton never matches, and when several buttons share the text the last one
            // wins.
            if (!boton.isEmpty() && b->text() == boton)
                pulsar = b;
        }
        // Fallback order: escape button, then default button, then accept() when the box has
        // neither.
        if (!pulsar)
            pulsar = caja->escapeButton();
        if (!pulsar)
            pulsar = caja->defaultButton();
        if (pulsar)
            pulsar->click();
        else
            caja->accept();
    });
}

void ConductorDialogos::cancelar()
{
    // cerrarVentana rejects a dialog and closes any other window.
    responder(cerrarVentana);
}

void ConductorDialogos::revisar()
{
    // Pruned first, so a window that was hidden or destroyed counts as new if it appears again.
    atendidos.erase(
        std::remove_if(atendidos.begin(), atendidos.end(),
                       [](const QPointer<QWidget> &w) { return !w || !w->isVisible(); }),
        atendidos.end());
    QWidget *ventana = QApplication::activeModalWidget();
    if (!ventana || !ventana->isVisible())
        return;
    // Busy dialogs close themselves; the main window is application-modal and
    // stays on screen under the dialogs it opens.
    if (ventana->inherits("processImport") || ventana->inherits("QMainWindow"))
        return;
    // One action per window while it is on screen.
    if (atendidos.contains(ventana))
        return;
    // Marked before its action runs, so the ticks while the action is pending do not give it a
    // second one.
    atendidos << ventana;
    // With nothing queued the window is still recorded, its message text kept when it is a box,
    // and then dismissed.
    if (acciones.isEmpty()) {
        if (auto *caja = qobject_cast<QMessageBox *>(ventana))
            mensajes << textoCaja(caja);
        descartar(ventana, ventana->windowTitle());
        return;
    }
    // Run from a timer of its own: a nested modal window that the action opens
    // is answered by this driver's timer, which Qt never fires again while its
    // own slot is still running.
    ++enCurso;
    // enCurso rises before scheduling and falls after the action, so between takeFirst and the run
    // esperarTerminado still sees work pending.
    QTimer::singleShot(0, this,
                       [this, accion = acciones.takeFirst(), ventana = QPointer<QWidget>(ventana)] {
                           // The window is held through QPointer: if it was destroyed before the
                           // timer fires the action is skipped, but enCurso is still lowered.
                           if (ventana)
                               accion(ventana);
                           --enCurso;
                       });
}

bool ConductorDialogos::esperarTerminado(int ms)
{
    QElapsedTimer reloj;
    reloj.start();
    // Events are processed in slices of at most 20 ms, which lets the driver's timer and scheduled
    // actions run while the test waits.
    while ((!acciones.isEmpty() || enCurso > 0) && reloj.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // False when time ran out with an action still queued, for instance because its window never
    // appeared, or still running.
    return acciones.isEmpty() && enCurso == 0;
}

// ---- CapturaUrls --------------------------------------------------------------

namespace {
const char *const esquemasCapturados[] = {"http", "https", "file", "mailto"};
}

CapturaUrls::CapturaUrls(QObject *parent)
    : QObject(parent)
{
    // QDesktopServices calls the slot by this name, so abrirUrl must stay a slot taking a QUrl.
    for (const char *esquema : esquemasCapturados)
        QDesktopServices::setUrlHandler(QLatin1String(esquema), this, "abrirUrl");
}

CapturaUrls::~CapturaUrls()
{
    // All four schemes are unregistered, so later openUrl calls get default handling again.
    for (const char *esquema : esquemasCapturados)
        QDesktopServices::unsetUrlHandler(QLatin1String(esquema));
}

void CapturaUrls::abrirUrl(const QUrl &url)
{
    // URLs are only recorded, in arrival order; nothing is opened.
    urls << url;
}

} // namespace pruebas
