#ifndef GUARDARBASEDATOS_H
#define GUARDARBASEDATOS_H

// The record writer: the only code that changes case data in the database.
// The controller makes one writer per store operation, hands it the open
// connection, and releases it afterwards; the writer never opens or closes
// the connection.
//
// Every value reaches SQL as a bound parameter, in the stored form its
// record's field table gives its column (store/tablasCampos.h): keys, counts,
// codes, booleans, the woman id, lastUpdate and plain dates as they are; every
// other text, date and date-time enciphered with the installation kind as the
// cipher mode.
//
// A woman's save is all or nothing: her one-to-one rows, child rows and her own
// row go in one transaction, and the first failed statement rolls it back.

#include "core/objetoAuxiliar.h"

#include <QObject>
#include <QSqlDatabase>
#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

struct sqlite3;

class guardarBaseDatos : public QObject
{
    Q_OBJECT

public:
    // Shows the user a warning about an attached file (main text, informative text).
    using avisoUsuario = std::function<void(const QString &texto, const QString &informativo)>;
    // Told when an operation starts waiting for a lock that another
    // workstation holds on the SQLite file.
    using avisoEspera = std::function<void()>;

    // The connection (already open while an operation runs), the installation
    // data, the session log and the database path: the SQLite file, or for server
    // installations the logged-in user's folder for attached files.
    //
    // Before its first statement the writer sends the connection's write
    // statements (dialectoBaseDatos::prepararEscritura), once.
    //
    // On a SQLite file open by then, the writer waits for another
    // workstation's locks itself while it lives, as long as
    // dialectoBaseDatos::esperaBloqueoMs allows, at whatever step it meets
    // them: those write statements, the start of its transaction, a statement,
    // the commit (which waits for the readers to finish). One lock held past
    // that wait fails the operation, and every lock it meets after that fails
    // at once: an operation waits that long only once. When the writer is gone
    // the connection keeps SQLite's own wait of the same length.
    guardarBaseDatos(QSqlDatabase baseDatos, objetoAuxiliar::datosAyuntamiento datosInstalacion,
                     QString pathLog, QString pathDb);
    ~guardarBaseDatos() override;

    // Writes the woman's row, her eight one-to-one rows and all her child rows as
    // their row states direct, in one transaction. True when everything was
    // written (or there was nothing to write: a record in state 0); false when a
    // statement failed, and then the database is exactly as before.
    //
    // A stored woman (state 2) is written only while her stored lastUpdate is
    // still the record's own `lastUpdate`, the stamp her caller read: checked
    // and moved on in the same transaction before anything else is written.
    // Otherwise (saved elsewhere since, or no longer there) nothing is written,
    // the answer is false and cambiadaEnOtroPuesto() true.
    bool guardarMujer(objetoAuxiliar::datosMujer mujer);

    // Whether the last guardarMujer wrote nothing because the woman had been
    // saved elsewhere since her caller read her.
    bool cambiadaEnOtroPuesto() const { return cambiadaFuera; }
    // Whether the last operation (a save, a group, a deletion, an appointment,
    // events) wrote nothing because another connection kept a lock on the
    // SQLite file (its write lock, or a read that the commit waits for) for
    // longer than the writer waits. Whatever it had written was rolled back.
    bool baseDatosOcupada() const { return ocupada; }
    // The woman's lastUpdate after the last successful guardarMujer or
    // guardarCitaDeMujer; 0 when that wrote no woman's row.
    quint64 ultimoSello() const { return selloNuevo; }
    // Her lastUpdate as it was stored just before the last successful
    // guardarCitaDeMujer moved it to ultimoSello(); 0 when it moved none.
    quint64 selloAnterior() const { return selloPrevio; }

    // Groups the women saved until terminarGrupo into one transaction of the
    // store, each woman still whole or not at all in a savepoint of her own,
    // so that a long run of saves does not wait for the disk once per woman.
    // For a SQLite file only (the savepoints are written in its SQL).
    // terminarGrupo commits what the group saved: true when it did; when it
    // fails, or the group was lost, nothing of the group is stored. Both
    // failures are logged.
    bool iniciarGrupo();
    bool terminarGrupo();
    // Whether the group begun by iniciarGrupo is still open. After some
    // failures (a full disk, an I/O error) SQLite rolls the whole transaction
    // back by itself: the woman whose save failed finds the group lost, and
    // with it every woman saved in it so far. From then on each save runs in
    // a transaction of its own until iniciarGrupo begins a new group.
    bool grupoAbierto() const { return enGrupo; }

    // Deletes the whole case file of the woman with that row key: her row, her
    // one-to-one rows and every child row with her id, in one transaction, and
    // then her attached files: the folders Ficheros/<professional>/<her id>
    // under the store's own root, never a folder a stored path names. True when the
    // rows are gone (also when no such woman exists); false when a statement
    // failed, and then nothing was deleted.
    bool eliminarMujer(int indexDB);

    // Stamps the woman's lastUpdate with the current time, or one past the
    // highest stamp stored when that is later. False when a statement failed
    // (logged); a key that does not exist changes nothing.
    bool actualizarLastUpdate(int indexDB);

    // One appointment row by its state: the row key after an insert or update,
    // 0 after a delete, a state-0 record returns its key, and 0 on failure.
    int guardarCita(objetoAuxiliar::datosCita cita);
    // The same, together with its woman's stamp in one transaction. The
    // appointment is its own row: it is written whatever she holds now, and
    // her lastUpdate, when she has a stored row, moves on from the value
    // stored (selloAnterior()) to a later one (ultimoSello()), so that a save
    // of her made on an earlier read is refused. A woman not stored yet has
    // no stamp to move. True when both were written; `clave` is then the row
    // key, 0 after a delete. False when a statement failed, and then nothing
    // was written.
    //
    // An edit (state 2) with `cargada`, the appointment as the caller loaded
    // it, writes only the columns in which the appointment differs from it,
    // and only while none of them was changed elsewhere since to another
    // value: otherwise nothing is written, filaCambiadaFuera() tells so and
    // `cargada` receives the row as stored. After a stored edit `cargada` is
    // the row as stored now. Without `cargada` every column is written. An
    // edit of a row that no longer exists writes nothing: filaEliminada().
    // A delete of a row already gone is stored: the row is gone, as asked.
    bool guardarCitaDeMujer(objetoAuxiliar::datosCita cita, int &clave,
                            objetoAuxiliar::datosCita *cargada = nullptr);

    // Why the last appointment or event edit wrote nothing, when no statement
    // failed: its row was changed elsewhere since it was loaded, or is gone.
    bool filaCambiadaFuera() const { return filaCambiada; }
    bool filaEliminada() const { return filaBorrada; }

    // Replaces the warning box shown when an attached file cannot be stored
    // (the default is a modal warning QMessageBox without parent).
    void setAvisoUsuario(avisoUsuario aviso);
    // Sets what is told at the start of every wait for another workstation's
    // lock (nothing by default).
    void setAvisoEspera(avisoEspera aviso);

    // The deciphered text of Mujer.observaciones: an indented JSON object with
    // "observaciones" and "situacionLegalInicial".
    static QString textoObservaciones(const QString &observaciones, quint8 situacionLegalInicial);

    // A professional's name made safe as one folder name: no "/", "\", ".." or
    // leading dots, nothing but a plain name inside the "Ficheros" folder.
    static QString nombreCarpetaSegura(const QString &nombre);

    // Name of the stored copy of an attached file: base name (up to its first
    // "."), "_", the woman id, "_", the time stamp "ddMMyyHHmmsszzz", ".", suffix.
    static QString nombreCopiaFichero(const QString &origen, const QString &idMujer,
                                      const QDateTime &momento);

    // Root under which the "Ficheros" folder lies: the folder of the SQLite file
    // (canonical), or pathDb itself for server installations.
    QString carpetaRaizFicheros() const;

    // Calendar events (table EventosCalendario), each by its row state. The
    // series save and the series delete each run in one transaction: a failed
    // statement or commit rolls the whole operation back and the answer is
    // false. The one-event save runs alone. True when everything was written.
    //
    // An edited event whose key `cargados` holds (the events as the caller
    // loaded them) is written as guardarCitaDeMujer writes an appointment
    // edited from `cargada`: its changed columns only, refused when another
    // workstation changed one of them (filaCambiadaFuera(), and its entry
    // becomes the row as stored) or deleted the row (filaEliminada(), and its
    // entry is removed); after a stored save each edited entry is its row as
    // stored now. An edit of a row that is gone is refused in every save.
    bool guardarEventosRecurrentes(QList<objetoAuxiliar::datosEventos> eventos,
                                   QMap<int, objetoAuxiliar::datosEventos> *cargados = nullptr);
    bool eliminarEventosRecurrentes(quint64 id);
    bool guardarEvento(objetoAuxiliar::datosEventos evento);

private:
    struct campo
    {
        QString columna;
        QVariant valor;
    };
    using campos = QVector<campo>;

    // Log texts of one child table.
    struct textosHija
    {
        const char *nuevo;         // insert announcement
        const char *actualizando;  // update prefix, then indexDB, " del registro: ", id
        const char *eliminando;    // delete prefix, same form
        const char *errorGuardar;  // insert or update failure
        const char *errorEliminar; // delete failure
        bool errorConIdMujer;      // failure text, id, " error: ", driver text
    };

    // Log texts of one one-to-one table.
    struct textosUnoAUno
    {
        const char *nuevo;
        bool nuevoConId; // the insert announcement carries the record id
        const char *actualizando;
        const char *error;
        const char *previo; // logged with the row's key before anything else, when set
    };

    enum class accionFila { Nada, Insertar, Actualizar, Eliminar };

    struct resultadoFila
    {
        bool correcto = true;
        int clave = 0;
    };

    // The bound values of the record's written columns, from its field table.
    template <typename R> campos camposDe(const R &registro) const;
    // The log texts of each one-to-one and child record.
    template <typename R> static const textosUnoAUno &textos();
    template <typename R> static const textosHija &textosDeHija();

    static accionFila accionHija(int indexDB, int estado);

    resultadoFila guardarFilaHija(const char *tabla, const textosHija &t, int indexDB, int estado,
                                  quint64 id, const campos &valores);
    resultadoFila guardarFilaUnoAUno(const char *tabla, const textosUnoAUno &t, int id, int estado,
                                     const campos &columnas);
    // One one-to-one row, or one child row, as its row state directs.
    template <typename R> resultadoFila guardarUnoAUno(const R &registro);
    template <typename R> resultadoFila guardarHija(const R &registro);
    bool ejecutar(QSqlQuery &consulta, const QString &sql, const campos &valores);
    // Runs the statement of that text, prepared once per save, with these
    // values; `consulta` is left on it (for its error or the key inserted).
    bool ejecutarPreparada(QSqlQuery *&consulta, const QString &sql, const campos &valores);
    // The bound values of one EventosCalendario row (without its key).
    campos camposEvento(const objetoAuxiliar::datosEventos &evento) const;
    // An edit of one appointment or event row (its key in indexDB), inside
    // the caller's transaction. The row is claimed first (on a server its
    // write lock is held from then on; none left means it is gone), then read
    // and joined with `cargado` when given (tablasCampos::fusionar): only the
    // columns the edit changed are written, and none when one of them was
    // changed elsewhere. `guardado` receives the row as stored: as found on
    // Cambiada, as written on Escrita (with `cargado`). On Fallo errorFila holds
    // the driver's text.
    enum class edicion { Escrita, Cambiada, Eliminada, Fallo };
    template <typename R> edicion actualizarFila(const R &registro, const R *cargado, R &guardado);

    // Begins the operation's transaction; a failure is logged. On a SQLite
    // file it takes the write lock at once, waiting for it as long as the
    // writer waits (see baseDatosOcupada()).
    bool iniciarTransaccion();
    // The SQLite connection under Qt's driver; null for another driver or a
    // connection that is not open.
    sqlite3 *conexionSqlite() const;
    // The busy handler of that connection while the writer lives: one wait of
    // esperaBloqueoMs per lock met; a lock still held after it fails the step
    // that met it and marks the operation ocupada, and then no lock is waited
    // for until the next operation.
    static int esperarBloqueo(void *escritor, int intentos);
    // Sends dialectoBaseDatos::prepararEscritura's statements, the first time.
    void prepararConexion();
    // One woman's save: her own transaction, or within a group her savepoint.
    bool abrirGuardado();
    bool confirmarGuardado();
    void deshacerGuardado();
    // Whether the connection is inside a transaction, asked of SQLite itself.
    // Another driver cannot be asked and is taken to be in one: there a
    // savepoint that cannot be rolled back to tells that the group is gone.
    bool transaccionAbierta() const;
    // Ends a group whose transaction is gone or cannot be trusted: whatever is
    // left of it is rolled back, so nothing of the group is stored.
    void perderGrupo();
    // Rolls back (correcto false) or commits the event transaction; logs textoCorrecto on success.
    bool terminarTransaccion(bool correcto, const QString &textoCorrecto);

    // Claims the woman's row (found by `filtro`, one bound value) for the save
    // under way: her stored lastUpdate must read as `*selloLeido` (any value
    // when it is null), and it is moved to a later stamp, conditional on the
    // value just read, so that a save slipping in between is caught too.
    enum class reclamo { Reclamada, SinFila, Cambiada, Fallo };
    // The stamp a save gives a woman: this machine's clock, or one past the
    // highest stamp stored when that is later. A refresh read asks for the
    // women stamped after the newest one it holds, so a save must never be
    // stamped before a stamp already stored (another workstation's clock may
    // run ahead). Asked inside the save's transaction, which on a SQLite file
    // holds the write lock, so no other save can take the same value. False,
    // with the driver's text in `error`, when the highest stamp could not be
    // read; the caller logs it in the words of the write it was for.
    bool selloSiguiente(quint64 &sello, QString &error);
    reclamo reclamarSello(const QString &filtro, const campo &clave, const quint64 *selloLeido);

    QSqlQuery crearQueryMujer(int estado);
    resultadoFila guardarFichero(objetoAuxiliar::ficheros fichero, const QString &idMujer);

    bool guardarFilasDeMujer(objetoAuxiliar::datosMujer &mujer);
    void deshacerCopias();
    void mostrarAvisos();
    void eliminarFicherosDeMujer(const QString &idMujer);

    void log(quint8 tipo, const QString &textoLog) const;

    QSqlDatabase baseDatos;
    QString pathLog;
    QString pathDb;
    objetoAuxiliar::datosAyuntamiento datosInstalacion;

    // The statements prepared by the operation under way, by their text.
    QHash<QString, QSqlQuery> preparadas;
    bool enGrupo = false;
    QSqlQuery sinPreparar; // the last statement that did not prepare
    avisoUsuario aviso;
    QStringList copiasHechas; // copies made by the save under way
    bool cambiadaFuera = false;
    bool ocupada = false;
    avisoEspera alEsperar;
    bool conexionPreparada = false;
    sqlite3 *conexionVigilada = nullptr; // the connection esperarBloqueo serves
    int msEsperados = 0;                 // of the lock met now
    quint64 selloNuevo = 0;
    quint64 selloPrevio = 0;
    bool filaCambiada = false;
    bool filaBorrada = false;
    QString errorFila;
    QVector<QPair<QString, QString>> avisosPendientes;
};

#endif // GUARDARBASEDATOS_H
