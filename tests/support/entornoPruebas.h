#ifndef ENTORNOPRUEBAS_H
#define ENTORNOPRUEBAS_H

// Shared test support of the windows: a controller on a temporary installation,
// complete case files seeded through the real store, a driver that answers
// modal dialogs and message boxes, and the capture of URLs handed to the
// desktop. The widget-free part (installation, records, databases, ODBC, Office
// files) lives in tests/support/base and is included from here.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

#include "core/objetoAuxiliar.h"
#include "expedientesPrueba.h"
#include "instalacionPrueba.h"
#include "odbcPrueba.h"

class Settings;
class QWidget;

namespace pruebas {

// A controller on a temporary folder: a copy of the template database, the
// generic parameter lists, a session log in the folder and a logged-in user of
// the chosen type (with its reader made, as at login).
class EntornoSettings
{
public:
    // The installation kind is the test run's (1, a SQLite file, unless the run
    // asks for a server kind, which then reaches the file through ODBC). With
    // `baseDatosCompartida` the controller works on that existing database
    // instead of a new copy, as a second workstation would.
    explicit EntornoSettings(quint8 tipoUsuario = objetoAuxiliar::Admin,
                             int tipoInstalacion = tipoInstalacionPrueba(), int tipoProfesional = 1,
                             const QString &baseDatosCompartida = QString());
    ~EntornoSettings();
    EntornoSettings(const EntornoSettings &) = delete;
    EntornoSettings &operator=(const EntornoSettings &) = delete;

    Settings *settings() const { return controlador; }
    Settings *operator->() const { return controlador; }

    QString carpeta() const;       // the temporary folder
    QString rutaBaseDatos() const; // the SQLite file (also behind ODBC)
    QString rutaLog() const;       // the session log

    // Changes the session user (as a new login would) and makes a new reader.
    void iniciarSesion(quint8 tipoUsuario, int tipoProfesional = 1,
                       const QString &nombre = QStringLiteral("usuarioPrueba"));

    // The lines of the session log so far, and whether one of them contains texto.
    QStringList lineasLog() const;
    bool logContiene(const QString &texto) const;
    int vecesEnLog(const QString &texto) const;

    // A second connection of its own to the same database, opened, as another
    // workstation would have. Removed when the environment ends.
    QSqlDatabase conexionAparte();

private:
    QTemporaryDir dir;
    QString rutaSqlite;
    Settings *controlador = nullptr;
    QStringList conexiones;
};

// ---- Case files ---------------------------------------------------------------

// Stores the women through the real writer on the environment's database, one
// writer for the whole list; true when the database opened and every save ran.
bool sembrarMujeres(EntornoSettings &entorno, const QList<objetoAuxiliar::datosMujer> &mujeres);

// Stores calendar events (state 1) straight into EventosCalendario.
bool sembrarEventos(EntornoSettings &entorno, const QList<objetoAuxiliar::datosEventos> &eventos);

// ---- Modal dialogs ----------------------------------------------------------------

// Answers modal dialogs and message boxes from a timer, in the order queued.
// A modal window that appears with nothing queued for it is recorded in
// `inesperados` and rejected, so no test ever waits on a box. Busy dialogs
// (processImport) close themselves and are left alone, and so is the main
// window (application-modal, under every dialog of the program). Each window is answered
// once while it stays on screen: when a box over a dialog closes, the dialog
// below is not taken for a new window. An action may queue further actions
// (for the windows its own clicks open).
class ConductorDialogos : public QObject
{
    Q_OBJECT

public:
    using Accion = std::function<void(QWidget *)>;

    explicit ConductorDialogos(QObject *parent = nullptr);
    ~ConductorDialogos() override;

    // Queues an action for the next modal window.
    void responder(Accion accion);
    // Queues a click on the message box's button (Ok, Yes, No...); the box's
    // texts are recorded in `mensajes`.
    void pulsarEnMensaje(int botonEstandar = 0x00000400 /* QMessageBox::Ok */);
    // Queues a click on the button whose text is exactly texto.
    void pulsarBoton(const QString &texto);
    // Queues the answer to a message box: its texts are recorded in `mensajes`
    // and the button whose text is `boton` is clicked, or the box's escape or
    // default button when `boton` is empty or not there. Any other window is
    // recorded in `inesperados` and rejected.
    void responderMensaje(const QString &boton = QString());
    // Queues a reject() of the next modal dialog.
    void cancelar();

    // Whether every queued action has run to its end, waiting up to ms while
    // events run.
    bool esperarTerminado(int ms = 5000);
    int pendientes() const { return acciones.size(); }

    // "text | informative text" of every message box answered.
    QStringList mensajes;
    // Window titles of modal windows that nothing was queued for.
    QStringList inesperados;

private slots:
    void revisar();

private:
    // Records the window in `inesperados` and rejects or closes it.
    void descartar(QWidget *ventana, const QString &anotacion);

private:
    QList<Accion> acciones;
    QTimer temporizador;
    QList<QPointer<QWidget>> atendidos; // answered and still on screen
    int enCurso = 0;                    // actions taken, not yet finished
};

// ---- Desktop URLs -------------------------------------------------------------

// While it exists, URLs handed to QDesktopServices::openUrl (http, https,
// file, mailto) are recorded here instead of opening anything.
class CapturaUrls : public QObject
{
    Q_OBJECT

public:
    explicit CapturaUrls(QObject *parent = nullptr);
    ~CapturaUrls() override;

    QList<QUrl> urls;

public slots:
    void abrirUrl(const QUrl &url);
};

} // namespace pruebas

#endif // ENTORNOPRUEBAS_H
