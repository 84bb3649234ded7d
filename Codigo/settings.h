#ifndef SETTINGS_H
#define SETTINGS_H

// The program's one controller. It is also the settings dialog, and it holds
// everything a running session shares: the database connection, the worker
// thread with the record reader, the in-memory women and calendar events, the
// holidays, the installation's parameter lists, the session user, the folders
// and paths, the installation data and the font size. Every window that reads
// or writes records is given a pointer to it.

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

#include "core/objetoAuxiliar.h"

#include <functional>

class QThread;
class guardarBaseDatos;
class leerBaseDatos;
class processImport;
class dialogoInicioSesion;
class FirstInitProgram;
enum tipoPrimeraInstalacion : int;

namespace Ui {
class Settings;
}

class Settings : public QDialog
{
    Q_OBJECT

public:
    explicit Settings(QWidget *parent = nullptr);
    ~Settings() override;

    // ---- Session state (other windows read these directly) ----------------
    Ui::Settings *ui = nullptr; // the settings dialog's form
    // The login and first-run windows have no Qt parent: the controller deletes
    // them when it goes (guarded, as a replaced login window deletes itself later).
    QPointer<dialogoInicioSesion> ventanaLogin;
    QPointer<FirstInitProgram> ventanaPrimeraInstalacion;
    QMap<quint64, objetoAuxiliar::datosMujer> mapaMujeres; // by woman id
    QMap<int, objetoAuxiliar::datosEventos> mapaEventos;   // by indexDB
    QList<objetoAuxiliar::datosFestivos> listaFestivos;
    QMap<int, QString> mapaCentrosSalud;
    QMap<int, QString> mapaTipoProfesional;
    QMap<int, QString> mapaTipoCitaGrupal;
    objetoAuxiliar::datosUsuario usuarioActual;
    QString carpetaDatos;
    QString carpetaPrograma;
    QString pathDb;
    QString pathLog;
    QString textoLogInicio;
    QDate ultimaCopia;
    // Days between automatic backups, as settings.xml keeps it ("diasActualizacion");
    // the settings form shows it and "Aceptar" takes the form's text back.
    QString diasCopiaSeguridad = QStringLiteral("5");
    objetoAuxiliar::datosAyuntamiento datosInstalacion;
    QString urlDB;
    QString nameDB;
    QString userDB;
    QString passwordDB;
    int Fuente = 10;
    bool instalacionCompletada = false;
    bool errorLectura = false;
    QThread *hiloLectura = nullptr;
    leerBaseDatos *lectorBaseDatos = nullptr;
    QSqlDatabase baseDatos;
    processImport *dialogoEspera = nullptr;
    // Address of the maker's web server (update check, installer download,
    // feedback), from config.xml's element urlServidorActualizaciones; empty
    // means the installation has no update server.
    QString urlServidorActualizaciones;
    // The first names by which the closures list names the morning social
    // worker, the afternoon one and the coordinator (config.xml's
    // nombreBajasManana, nombreBajasTarde, nombreBajasCoordinadora); empty ones
    // stand for nobody.
    QStringList nombresProfesionalesBajas{QString(), QString(), QString()};
    // Keeps the address and hands it to the update and feedback requests;
    // the configuration reader calls it when it meets the element.
    void setServidorActualizaciones(const QString &url);

    // ---- Holidays and attention areas ------------------------------------
    void setFestivos(QList<objetoAuxiliar::datosFestivos> lista);
    bool esProfesionalDeArea(int profesional, objetoAuxiliar::tipoAreasAtencion area);
    // Smallest key of mapaTipoProfesional whose text is exactly nombre; -1 when none.
    int codigoProfesional(const QString &nombre) const;

    // ---- Login window ----------------------------------------------------
    void cerrarVentanaLogin();
    // Makes a new reader on a copy of the connection (done at every successful
    // login) and connects it to the controller.
    void crearLector();

public slots:
    // The login's answer: opens the session (forced password change when due,
    // reader, backup) and starts the first read. A forced change given up
    // opens no session and ends the program.
    void loginUsuario(bool loginOk, objetoAuxiliar::datosUsuario userLogin);

public:
    // Whether a user has logged in (and, when it was due, changed the password).
    bool sesionAbierta() const;

public:
    // ---- Store operations ------------------------------------------------
    void configurarBaseDatos();
    // Reads the kind asked into mapaMujeres and mapaEventos through the reader
    // on its thread, and waits for the answer. The answer is inverted, and
    // every caller relies on it: true when the read FAILED (no session reader,
    // or an error in the read: the maps may then be incomplete), false when it
    // succeeded.
    bool leerDatos(objetoAuxiliar::tipoLecturaDatos tipoLectura, QDate fecha);
    bool leerDatos(objetoAuxiliar::tipoLecturaDatos tipoLectura, int indexDB);
    // Tells the user that a read failed, so that what the maps hold (possibly
    // incomplete) is not taken for the whole store; for callers that have no
    // message of their own.
    void avisarErrorLectura();
    // Makes mapaMujeres hold every stored woman whole and current, for what
    // shows, exports, checks, corrects or writes back her child records or
    // appointment details: every case file is read whole (behind the busy
    // dialog) while some woman is held only as the start-up read left her,
    // otherwise only those changed since are read again. True when it did; on
    // a failed read the user is told and false is returned, and the caller
    // must stop rather than work on what the maps hold.
    bool completarRegistros();
    // The calendar events dated from `desde` to `hasta`, both included, read
    // through the worker thread behind the busy dialog; a null date leaves
    // that side open, two null dates give every event stored. mapaEventos is
    // left as it is. True when they were read; on a failed read the user is
    // told, `eventos` is emptied and false is returned.
    bool leerEventosPeriodo(QDate desde, QDate hasta, QList<objetoAuxiliar::datosEventos> &eventos);
    // A stored woman (state 2) is saved only while her stored lastUpdate is
    // still datos.lastUpdate, the stamp read with her; otherwise nothing is
    // written and the answer is Mujer_Modificada. While another workstation
    // writes to a SQLite file, or reads it when the save commits, the save
    // waits for it (with the wait cursor); when it keeps the file locked past
    // that wait nothing is written and the answer is Base_Datos_Ocupada.
    objetoAuxiliar::tipoErrorBaseDatos guardarMujer(objetoAuxiliar::datosMujer datos,
                                                    bool forzarNueva = false);
    bool comprobarDuplicados(objetoAuxiliar::datosMujer datos);
    // Saves every woman of the list in order, each whole or not at all, each
    // checked like guardarMujer (no duplicate check). True only when the
    // database opened and every woman was stored. `resultados`, when given,
    // gets one code per woman in list order: Mujer_Guardada_Correctamente,
    // Mujer_Modificada (saved elsewhere since she was read), Error_Ejecutar_Query,
    // Base_Datos_Ocupada (another workstation kept the file locked past the
    // wait: she and every woman after her were not tried, or, when it kept
    // her group's commit waiting, none of that group was stored), or Error_Base_Datos
    // for all when the database did not open or the user may not save.
    // `progreso`, when given, is told how many have been tried after each one.
    bool guardarMujeres(QList<objetoAuxiliar::datosMujer> lista,
                        QList<objetoAuxiliar::tipoErrorBaseDatos> *resultados = nullptr,
                        const std::function<void(int)> &progreso = {});
    objetoAuxiliar::datosMujer leerMujer(quint64 id);
    // Stores one appointment at once (insert, update or delete by its state)
    // and moves its woman's stored stamp on in the same transaction: the row
    // key, or 0 after a delete or when nothing was stored. The appointment is
    // its own row, so a save of the woman elsewhere does not stop it. The open
    // editor's stamp and the in-memory record's follow hers only when they were
    // the stored one, so a stale copy stays stale and its save is refused.
    // `resultado`, when given, tells how it went (the only way to tell a
    // stored delete from a failure): Mujer_Guardada_Correctamente,
    // Error_Base_Datos (not opened or not allowed), Base_Datos_Ocupada
    // (another workstation kept the file locked past the wait) or
    // Error_Ejecutar_Query; on a failure nothing is written. For an edit also
    // Fila_Eliminada (the row is gone) and Fila_Modificada.
    // `cargada`, for an edit, is the appointment as the caller loaded it:
    // only the columns the edit changed from it are written, and nothing when
    // another workstation changed one of them since (Fila_Modificada; then
    // `cargada` receives the row as stored, and a save made over it writes the
    // same change). After a stored edit it is the row as stored now.
    int guardarCita(objetoAuxiliar::datosCita cita,
                    objetoAuxiliar::tipoErrorBaseDatos *resultado = nullptr,
                    objetoAuxiliar::datosCita *cargada = nullptr);

    // ---- Stamps of open case files ------------------------------------------
    // The lastUpdate an open case-file editor loaded for a woman, by her id.
    // Its save is checked against it rather than against the in-memory record,
    // which a read may have renewed meanwhile; appointments stored while it is
    // open move it on when it was current, so that the editor's own save is
    // not taken for someone else's.
    void abrirSello(quint64 id, quint64 sello);
    void cerrarSello(quint64 id);
    // The stamp saves of that woman are checked against: the open editor's,
    // else the in-memory record's (0 for a woman not held).
    quint64 selloEsperado(quint64 id) const;
    // Mujer_Guardada_Correctamente when her case file is gone,
    // Base_Datos_Ocupada when another workstation kept the file locked past
    // the wait, otherwise Error_Base_Datos or Error_Ejecutar_Query; on a
    // failure nothing is deleted.
    objetoAuxiliar::tipoErrorBaseDatos eliminarMujer(objetoAuxiliar::datosMujer datos);
    // The folder under which the store keeps attached files (in its "Ficheros"
    // folder), by the store's own rule for this installation; empty when unknown.
    QString carpetaRaizFicheros() const;

    // ---- Calendar events (synchronous, GUI thread) -----------------------
    // Each opens the connection, writes through one writer and closes it again.
    // True only when the database opened and every statement succeeded; a
    // series is stored or deleted whole or not at all.
    // An edited event held in `cargados` (the events as the caller loaded
    // them, by indexDB) writes only what it changed, as guardarCita does with
    // `cargada`; its entry then follows the store (the row as stored now, or
    // gone), and `resultado` tells Fila_Modificada or Fila_Eliminada apart
    // from the other failures (Error_Base_Datos, Error_Ejecutar_Query).
    bool guardarEventos(QList<objetoAuxiliar::datosEventos> eventos,
                        QMap<int, objetoAuxiliar::datosEventos> *cargados = nullptr,
                        objetoAuxiliar::tipoErrorBaseDatos *resultado = nullptr);
    bool eliminarSerieEventos(quint64 id);
    bool guardarEvento(objetoAuxiliar::datosEventos evento);
    // Whether the last of them failed because another workstation kept the
    // database file locked past the wait: nothing was written, and the same
    // write can be tried again.
    bool escrituraEventosOcupada() const { return eventosOcupados; }
    // What the calendar query can select: the appointments (table Citas) or
    // the calendar events (table EventosCalendario) of one professional.
    enum ConsultaCalendario { CitasProfesional = 0, EventosProfesional = 1 };
    // The rows of that kind for the professional dated `desde` or later (today
    // when `desde` is not given), each as a QVariant holding an
    // objetoAuxiliar::datosCita (kind 0) or objetoAuxiliar::datosEventos (kind
    // 1), in the database's row order. Shows the busy dialog while it works.
    // Any other kind, a database that does not open or a failed query give an
    // empty list.
    QList<QVariant> consultaCalendario(int tipo, int profesional, QDate desde = QDate());

    // ---- Access rights, enforced by every write --------------------------
    enum class OperacionDatos { GuardarMujer, GuardarCita, GuardarEvento, EliminarMujer };
    // Whether the session user may run the operation; a refusal is logged once.
    bool permitido(OperacionDatos operacion);
    // The user may delete women: an administrator or the coordinator.
    bool puedeEliminarMujeres() const;
    // The user may import, export and delete in the settings dialog: the same users.
    bool puedeGestionarDatos() const;

    // ---- Configuration files (config.xml, settings.xml, parameter lists) ---
    // 0 read; 1 the program must end (config.xml missing, unreadable or
    // malformed, its keys missing, or the development keys with another
    // installation): errorConfig() says why, naming the file, and the start-up
    // log holds the same text; 2 settings.xml missing.
    int leerConfig();
    QString errorConfig() const;
    int leerSettings();
    void leerParametrosAyuntamiento();
    void guardarSettings();
    QString ficheroSettings() const; // carpetaDatos + "/settings.xml"
    // Where this start kept a damaged settings.xml aside; empty when it did not.
    QString settingsDanado() const;
    void aplicarFuente(int size);

    // ---- Automatic backup of a SQLite installation -------------------------
    void comprobarCopiaSeguridad();
    void copiaSeguridad();
    // The unencrypted backup of every record stored: asks for a folder, reads
    // the women whole and the events of every date, and writes fifteen CSV
    // files into a new "BEXILO" folder there (owner only), then tells the
    // result. No control offers it.
    void crearCopiaSeguridadDesencriptada();

    // ---- First run and login ---------------------------------------------
    bool primeraInstalacion();
    // Before the login of a SQLite-file installation: a database that is
    // missing, is no database or does not open is named to the user with the
    // wizard offered, and a database without users gets its first
    // administrator. False when the program must end.
    bool prepararBaseDatosInicio();
    void mostrarLogin();

public slots:
    void resetProgram();
    void resultadoFirst(tipoPrimeraInstalacion valor,
                        objetoAuxiliar::datosAyuntamiento ayuntamiento, QString path, QString url,
                        QString nameDB, QString userDB, QString passDB);
    void signalCloseWindow();
    void loginAdmin(bool isOk);
    void loginAdminReset(bool isOk);
    void loginAdminRemove(bool isOk);
    void on_addUsuario_clicked();
    void on_removeUser_clicked();
    void on_resetPassword_clicked();
    void on_restartSettings_clicked();
    void finishReadDB(QMap<quint64, objetoAuxiliar::datosMujer> tempMujeres,
                      QList<objetoAuxiliar::datosEventos> tempEventos, bool error);
    // The answer of a read of the events of a period (leerEventosPeriodo).
    void finishReadEventos(QList<objetoAuxiliar::datosEventos> eventos, bool error);

    // ---- Settings dialog: its form and buttons ------------------------------
public:
    // Fills the form from the session (user, path, font) and shows only what
    // the installation kind and the user allow; called before each exec().
    void prepararVista();

private slots:
    void on_spinBox_valueChanged(int arg1);
    void on_openFolder_clicked();
    void on_enviarComentarios_clicked();
    void on_importarDatos_clicked();
    void on_exportarDatos_clicked();
    void on_comprobarRegistros_clicked();
    void on_eliminarRegistro_clicked();
    void on_LogSession_clicked();
    void on_pushButton_clicked();
    void on_aceptarButton_clicked();

public:
    // Import, export and deletion: whether the session user may run them,
    // asked when the operation runs. A refusal is logged and told to the user.
    bool permitirGestionDatos(const QString &operacion);
    // The session user's professional type is the coordinator's, when the
    // installation's list names one.
    bool esCoordinadora() const;

signals:
    void startLectura(objetoAuxiliar::tipoLecturaDatos tipoLectura, QDate fechaBusqueda);
    void startLectura(objetoAuxiliar::tipoLecturaDatos tipoLectura, int indexDB);
    void startLecturaEventos(QDate desde, QDate hasta);
    void finishRead();
    void cerrarPrograma();

private:
    // User administration: the administrator check, then the dialog of `modo`.
    void abrirAdministracion(void (Settings::*siguiente)(bool));
    void abrirDialogoUsuarios(const QString &titulo, int modo);
    QString errorConfiguracion;
    // Ends leerConfig with result 1: the reason becomes errorConfig() and goes
    // to the start-up log, written out at once.
    int rechazarConfig(const QString &motivo);

    // A settings.xml that is not usable XML: renamed aside (owner-only) and
    // logged with the start-up lines; when it cannot be moved, it is left
    // untouched for the whole run.
    void apartarSettingsDanado(const QString &detalle);
    QString settingsApartado;
    bool settingsIntocable = false;
    // A failed automatic backup is told to the user once per run.
    bool avisoCopiaFallida = false;

    // The name of the connection this controller defines: Qt's default one,
    // unless another controller alive in the process holds it (two
    // workstations on one database, in one process), then one of its own.
    QString conexionPropia();
    void soltarConexionPropia();
    QString nombreConexion;

    // Opens baseDatos for a write; logs a failure. The writer sends the
    // SQLite PRAGMAs before its first statement, waiting for another
    // workstation as it waits for every lock.
    bool abrirParaEscribir();
    // One event write: the access check, the open, one writer for the
    // operation, the close. True when the database opened and the write succeeded.
    bool escribirEventos(const std::function<bool(guardarBaseDatos &)> &operacion);
    bool eventosOcupados = false;
    // Starts the worker for one more request; false when there is no reader.
    bool prepararLectura();
    // Waits for the answer of the last request.
    bool esperarLectura();
    void arrancarHilo();
    // One request answered: ends the wait when it was the last one.
    void lecturaRespondida();
    // The answer of the last read of the events of a period.
    QList<objetoAuxiliar::datosEventos> eventosLeidosPeriodo;

    // A save of the woman moved her stamp from `antes` to `despues`: what held
    // `antes` for her (an open editor; with `tambienEnMemoria` the in-memory
    // record too) now holds `despues`.
    void moverSello(quint64 id, quint64 antes, quint64 despues, bool tambienEnMemoria);
    QHash<quint64, quint64> sellosAbiertos;

    // Reads asked and answered, so that a read asked while another is in
    // progress is neither lost nor answered by the other's reply.
    quint64 lecturasPedidas = 0;
    quint64 lecturasRespondidas = 0;
    bool esperandoEnDialogo = false;
};

#endif // SETTINGS_H
