/*
 * Writes case records to the database inside transactions. A woman's save (guardarMujer) opens a
 * transaction, or a savepoint inside an import group, claims her lastUpdate stamp, writes her
 * one-to-one rows, copies attached files, writes every child row and her own row last, then
 * commits or undoes all of it, copied files included. Each row's columns and stored values come
 * from tablasCampos; this class builds the INSERT, UPDATE and DELETE text and keeps statements
 * prepared per text in preparadas until the save or group ends. On a SQLite file a busy handler
 * bounds every lock wait to esperaBloqueoMs. User warnings are queued during a save and shown
 * after its log batch is written.
 */
#include "store/guardarBaseDatos.h"
#include "store/copiaSeguridad.h"

#include "store/dialectoBaseDatos.h"
#include "core/registroLog.h"
#include "core/estadoFila.h"
#include "core/tiposInstalacion.h"
#include "store/tablasCampos.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <algorithm>
#include <iterator>

namespace {

// Without a window to show it in, a warning for the user goes to the session
// log; the controller hands the writer its message box.
guardarBaseDatos::avisoUsuario avisoEnLog(const QString &pathLog)
{
    // The lambda keeps its own copy of pathLog, and joins warning and detail with " - " into one
    // Errores line.
    return [pathLog](const QString &texto, const QString &informativo) {
        escribirLog(Errores, texto + QStringLiteral(" - ") + informativo, pathLog);
    };
}

} // namespace

// Starts with the log as the warning sink until the controller sets a box. On a SQLite connection
// it installs esperarBloqueo as the busy handler, with this object as its data, in place of the
// plain timeout the connect options set; the handle is kept in conexionVigilada so the destructor
// can tell whether the same connection is still open.
guardarBaseDatos::guardarBaseDatos(QSqlDatabase baseDatos,
                                   objetoAuxiliar::datosAyuntamiento datosInstalacion,
                                   QString pathLog, QString pathDb)
    : QObject(nullptr)
    , baseDatos(baseDatos)
    , pathLog(pathLog)
    , pathDb(pathDb)
    , datosInstalacion(datosInstalacion)
    , aviso(avisoEnLog(pathLog))
{
    conexionVigilada = conexionSqlite();
    if (conexionVigilada)
        sqlite3_busy_handler(conexionVigilada, &guardarBaseDatos::esperarBloqueo, this);
}

// Setting the plain esperaBloqueoMs timeout again also removes this object's busy handler in
// SQLite, so the connection never calls back into a destroyed writer.
guardarBaseDatos::~guardarBaseDatos()
{
    // A connection closed meanwhile took the handler with it.
    if (conexionVigilada && conexionSqlite() == conexionVigilada)
        sqlite3_busy_timeout(conexionVigilada, dialectoBaseDatos::esperaBloqueoMs);
}

void guardarBaseDatos::setAvisoUsuario(avisoUsuario nuevoAviso)
{
    // A null function puts the log back as the sink, so aviso is never empty when mostrarAvisos
    // calls it.
    aviso = nuevoAviso ? nuevoAviso : avisoEnLog(pathLog);
}

void guardarBaseDatos::setAvisoEspera(avisoEspera nuevoAviso)
{
    // Runs at the first busy call of each lock wait, before the first sleep; it may be left empty.
    alEsperar = std::move(nuevoAviso);
}

// SQLite's busy handler: returning 1 sleeps and lets SQLite try again, returning 0 makes the step
// fail with SQLITE_BUSY. intentos counts the calls for the same lock, so 0 starts a new wait, with
// msEsperados back to 0 and alEsperar run once.
int guardarBaseDatos::esperarBloqueo(void *datos, int intentos)
{
    auto *escritor = static_cast<guardarBaseDatos *>(datos);
    // The operation has met a lock held past the whole wait already: it fails.
    if (escritor->ocupada)
        return 0;
    if (intentos == 0) {
        escritor->msEsperados = 0;
        if (escritor->alEsperar)
            escritor->alEsperar();
    }
    // queda is what remains of this wait's budget; no step sleeps past it.
    const int queda = dialectoBaseDatos::esperaBloqueoMs - escritor->msEsperados;
    if (queda <= 0) {
        // SQLite now fails the step with SQLITE_BUSY; the operation rolls
        // back whatever it wrote.
        escritor->ocupada = true;
        return 0;
    }
    // Short sleeps first, as SQLite's own wait takes them, since most locks
    // last a few milliseconds; then a tenth of a second at a time.
    static const int pasos[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    // Traced with the 60,000 ms budget: the twelve table steps sum to 328 ms, then 596 steps of
    // 100 reach 59,928 ms, a last step clipped to 72 reaches 60,000, and the next call finds queda
    // at 0, sets ocupada and returns 0.
    const int paso = std::min(queda, intentos < int(std::size(pasos)) ? pasos[intentos] : 100);
    sqlite3_sleep(paso);
    escritor->msEsperados += paso;
    return 1;
}

void guardarBaseDatos::log(quint8 tipo, const QString &textoLog) const
{
    escribirLog(tipoLog(tipo), textoLog, pathLog);
}

void guardarBaseDatos::prepararConexion()
{
    if (conexionPreparada)
        return;
    conexionPreparada = true;
    dialectoBaseDatos::prepararEscritura(baseDatos, datosInstalacion.tipoInstalacion);
}

// ---------------------------------------------------------------------------
// Stored forms: every value comes from the record's field table
// ---------------------------------------------------------------------------

template <typename R> guardarBaseDatos::campos guardarBaseDatos::camposDe(const R &registro) const
{
    // One entry per column that tablasCampos marks as written, in the table's column order: its
    // name and its value in the stored form for this installation kind. The names later become
    // ":name" placeholders.
    campos valores;
    const auto &tabla = tablasCampos::tabla<R>();
    valores.reserve(tabla.campos.size());
    for (const auto &c : tabla.campos)
        if (tablasCampos::seEscribe(c))
            valores.append(
                {QString::fromLatin1(c.columna),
                 tablasCampos::valorGuardado(c, registro, datosInstalacion.tipoInstalacion)});
    return valores;
}

QString guardarBaseDatos::textoObservaciones(const QString &observaciones,
                                             quint8 situacionLegalInicial)
{
    return tablasCampos::textoObservaciones(observaciones, situacionLegalInicial);
}

// ---------------------------------------------------------------------------
// Statement mechanics
// ---------------------------------------------------------------------------

bool guardarBaseDatos::ejecutar(QSqlQuery &consulta, const QString &sql, const campos &valores)
{
    // Prepares anew on every call, unlike ejecutarPreparada. Each value is bound to ":" plus its
    // column name, so the SQL must use exactly those placeholders, e.g. the entry named "indexdb"
    // binds ":indexdb".
    prepararConexion();
    if (!consulta.prepare(sql))
        return false;
    for (const campo &c : valores)
        consulta.bindValue(QLatin1Char(':') + c.columna, c.valor);
    return consulta.exec();
}

bool guardarBaseDatos::ejecutarPreparada(QSqlQuery *&consulta, const QString &sql,
                                         const campos &valores)
{
    // A save writes many rows of each table with the same statement text: it
    // is prepared once and bound anew for each row. A statement that does not
    // prepare is not kept.
    prepararConexion();
    // Keyed by the whole SQL text, so an INSERT and an UPDATE of one table, or two tables, never
    // share an entry.
    auto it = preparadas.find(sql);
    if (it == preparadas.end()) {
        QSqlQuery nueva(baseDatos);
        if (!nueva.prepare(sql)) {
            // The failed query is kept in sinPreparar so that the caller, which reads lastError()
            // through consulta, still has a live object to read; consulta is set on every path.
            sinPreparar = nueva;
            consulta = &sinPreparar;
            return false;
        }
        it = preparadas.insert(sql, nueva);
    }
    // consulta points at the cached query, so lastError and claveInsertada read this statement's
    // own results; the callers use it before preparadas is cleared.
    consulta = &it.value();
    for (const campo &c : valores)
        consulta->bindValue(QLatin1Char(':') + c.columna, c.valor);
    return consulta->exec();
}

// A positive indexDB means the row is stored, and then its state chooses: Nueva inserts, Editada
// updates, Eliminar deletes, any other state does nothing. E.g. indexDB 17 with Editada gives
// Actualizar, while indexDB 0 with Editada gives Insertar.
guardarBaseDatos::accionFila guardarBaseDatos::accionHija(int indexDB, int estado)
{
    if (indexDB > 0) {
        switch (estado) {
        case estadoFila::Nueva: return accionFila::Insertar;
        case estadoFila::Editada: return accionFila::Actualizar;
        case estadoFila::Eliminar: return accionFila::Eliminar;
        default: return accionFila::Nada;
        }
    }
    // Never stored: inserted whatever its state, unless it was removed again.
    return estado == estadoFila::Eliminar ? accionFila::Eliminar : accionFila::Insertar;
}

// Writes one child row as accionHija decides, logging it with the type's texts. The result's key
// is indexDB for a row left alone or updated and the new key for an inserted one; a deletion
// leaves the key at its default. correcto false stops the woman's save.
guardarBaseDatos::resultadoFila guardarBaseDatos::guardarFilaHija(const char *tabla,
                                                                  const textosHija &t, int indexDB,
                                                                  int estado, quint64 id,
                                                                  const campos &valores)
{
    resultadoFila resultado;
    const accionFila accion = accionHija(indexDB, estado);
    const QString idTexto = QString::number(id);
    QSqlQuery *consulta = nullptr;

    // consulta is always set by ejecutarPreparada before this runs. With errorConIdMujer the
    // woman's id goes into the message: the prefix, then e.g. "42 error: ", then the driver text.
    auto textoError = [&](const char *prefijo) {
        return t.errorConIdMujer ? QString::fromUtf8(prefijo) + idTexto + QStringLiteral(" error: ")
                + consulta->lastError().text()
                                 : QString::fromUtf8(prefijo) + consulta->lastError().text();
    };

    switch (accion) {
    // Nothing to write: the stored key is passed back, so the caller's link stays as it was.
    case accionFila::Nada: resultado.clave = indexDB; return resultado;

    case accionFila::Eliminar: {
        log(Modificacion_Datos,
            QString::fromUtf8(t.eliminando) + QString::number(indexDB)
                + QStringLiteral(" del registro: ") + idTexto);
        const QString sql
            = QStringLiteral("DELETE FROM %1 WHERE indexDB=:indexdb;").arg(QLatin1String(tabla));
        if (!ejecutarPreparada(consulta, sql, {{QStringLiteral("indexdb"), indexDB}})) {
            log(Errores, textoError(t.errorEliminar));
            resultado.correcto = false;
        }
        return resultado;
    }

    case accionFila::Insertar:
    case accionFila::Actualizar: break;
    }

    QStringList nombres;
    for (const campo &c : valores)
        nombres << c.columna;

    QString sql;
    campos enlazados = valores;
    if (accion == accionFila::Insertar) {
        log(Modificacion_Datos, QString::fromUtf8(t.nuevo));
        // With columns a and b this gives "INSERT INTO T (a,b)VALUES (:a,:b);": the placeholders
        // are the names joined by ",:" after a leading ":".
        sql = QStringLiteral("INSERT INTO %1 (%2)VALUES (:%3);")
                  .arg(QLatin1String(tabla), nombres.join(QLatin1Char(',')),
                       nombres.join(QStringLiteral(",:")));
    } else {
        log(Modificacion_Datos,
            QString::fromUtf8(t.actualizando) + QString::number(indexDB)
                + QStringLiteral(" del registro: ") + idTexto);
        QStringList asignaciones;
        for (const QString &n : nombres)
            asignaciones << n + QStringLiteral("=:") + n;
        // E.g. "UPDATE T SET a=:a,b=:b WHERE indexDB=:indexdb"; the key is bound last, under
        // "indexdb".
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE indexDB=:indexdb")
                  .arg(QLatin1String(tabla), asignaciones.join(QLatin1Char(',')));
        enlazados.append({QStringLiteral("indexdb"), indexDB});
    }

    if (!ejecutarPreparada(consulta, sql, enlazados)) {
        log(Errores, textoError(t.errorGuardar));
        resultado.correcto = false;
        return resultado;
    }
    // An update keeps its key; only an insert needs the key the database gave.
    if (accion == accionFila::Actualizar) {
        resultado.clave = indexDB;
        return resultado;
    }
    // Asked on the same connection straight after the insert, so the last-insert value still
    // belongs to this row. A 0 fails the row, so no link is ever stored as 0.
    resultado.clave = dialectoBaseDatos::claveInsertada(*consulta, baseDatos);
    if (resultado.clave == 0) {
        log(Errores,
            QString::fromUtf8(t.errorGuardar)
                + QStringLiteral("no se ha podido obtener la clave de la fila nueva"));
        resultado.correcto = false;
    }
    return resultado;
}

// Writes a row the woman links to by key; id is that key, matched against the table's id column.
// Key 0 inserts unless the state is Eliminar; a stored key with Nueva inserts a new row; Editada
// updates the row with that key; any other state keeps the key. E.g. id 5 with SinCambios returns
// 5 and writes nothing.
guardarBaseDatos::resultadoFila guardarBaseDatos::guardarFilaUnoAUno(const char *tabla,
                                                                     const textosUnoAUno &t, int id,
                                                                     int estado,
                                                                     const campos &columnas)
{
    resultadoFila resultado;
    bool insertar = false;
    if (id == 0) {
        if (estado == estadoFila::Eliminar)
            return resultado; // never stored and removed: no row, link 0
        insertar = true;
    } else if (estado == estadoFila::Nueva) {
        insertar = true;
    } else if (estado != estadoFila::Editada) {
        resultado.clave = id; // unchanged, or marked 3: one-to-one rows are never deleted
        return resultado;
    }

    QStringList nombres;
    for (const campo &c : columnas)
        nombres << c.columna;

    campos valores = columnas;
    QString sql;
    if (insertar) {
        log(Modificacion_Datos,
            t.nuevoConId ? QString::fromUtf8(t.nuevo) + QString::number(id)
                         : QString::fromUtf8(t.nuevo));
        sql = QStringLiteral("INSERT INTO %1 (%2)VALUES (:%3)")
                  .arg(QLatin1String(tabla), nombres.join(QLatin1Char(',')),
                       nombres.join(QStringLiteral(",:")));
    } else {
        log(Modificacion_Datos, QString::fromUtf8(t.actualizando) + QString::number(id));
        QStringList asignaciones;
        for (const QString &n : nombres)
            asignaciones << n + QStringLiteral("=:") + n;
        // Matched on column id here, not indexDB as in child tables, though the key is still bound
        // under "indexdb".
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE id=:indexdb")
                  .arg(QLatin1String(tabla), asignaciones.join(QLatin1Char(',')));
        valores.append({QStringLiteral("indexdb"), id});
    }

    QSqlQuery *consulta = nullptr;
    if (!ejecutarPreparada(consulta, sql, valores)) {
        log(Errores, QString::fromUtf8(t.error) + consulta->lastError().text());
        resultado.correcto = false;
        return resultado;
    }
    if (!insertar) {
        resultado.clave = id;
        return resultado;
    }
    // As for a child row, a key of 0 fails the row, so the woman's link is never written as 0.
    resultado.clave = dialectoBaseDatos::claveInsertada(*consulta, baseDatos);
    if (resultado.clave == 0) {
        log(Errores,
            QString::fromUtf8(t.error)
                + QStringLiteral("no se ha podido obtener la clave de la fila nueva"));
        resultado.correcto = false;
    }
    return resultado;
}

// ---------------------------------------------------------------------------
// One-to-one and child rows: the columns from the field tables, the log texts here
// ---------------------------------------------------------------------------

namespace {

using OA = objetoAuxiliar;

} // namespace

// Log texts of each one-to-one type, in order: new, whether "new" carries the key, updating, error
// prefix, and a line logged before the row, which only ATENPRO has.
template <> const guardarBaseDatos::textosUnoAUno &guardarBaseDatos::textos<OA::datosVivienda>()
{
    static const textosUnoAUno t{"Nuevo Datos Vivienda", false, "Actualizando Datos Vivienda: ",
                                 "Error al modificar los datosVivienda: ", nullptr};
    return t;
}

template <> const guardarBaseDatos::textosUnoAUno &guardarBaseDatos::textos<OA::datosAtenpro>()
{
    static const textosUnoAUno t{
        "Nuevos Datos ATENPRO: ", true, "Actualizando Datos ATENPRO: ",
        "Error al ejecutar la Query de Datos Atenpro: ", "Modificando Datos ATENPRO: "};
    return t;
}

template <> const guardarBaseDatos::textosUnoAUno &guardarBaseDatos::textos<OA::datosAsistencia>()
{
    static const textosUnoAUno t{"Nuevo Dato Asistencia", false, "Actualizando Dato Asistencia: ",
                                 "Error al ejecutar la Query de datos de Asistencia: ", nullptr};
    return t;
}

template <> const guardarBaseDatos::textosUnoAUno &guardarBaseDatos::textos<OA::datosBaja>()
{
    static const textosUnoAUno t{"Nuevo Dato Baja", false, "Actualizando Dato Baja: ",
                                 "Error al ejecutar la Query de Datos Baja: ", nullptr};
    return t;
}

template <typename R> guardarBaseDatos::resultadoFila guardarBaseDatos::guardarUnoAUno(const R &r)
{
    const textosUnoAUno &t = textos<R>();
    // previo is logged before the row's state is looked at, whatever that state is.
    if (t.previo)
        log(Modificacion_Datos, QString::fromUtf8(t.previo) + QString::number(r.id));
    return guardarFilaUnoAUno(tablasCampos::tabla<R>().nombre, t, r.id, r.estadoEnBaseDatos,
                              camposDe(r));
}

// Log texts of each child type for guardarFilaHija: new, updating, deleting, the save and delete
// error prefixes, and whether errors name the woman, which only Agresor and Cita set.
template <> const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::datosAgresor>()
{
    static const textosHija t{"Nuevo registro de Agresor de la mujer",
                              "Actualizacion del Agresor: ",
                              "Eliminado el Agresor: ",
                              "Error al modificar el Agresor de la mujer:",
                              "Error al eliminar el Agresor de la mujer:",
                              true};
    return t;
}

template <> const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::datosCita>()
{
    static const textosHija t{"Nueva Cita del Registro",
                              "Actualizando Cita: ",
                              "Eliminando Cita: ",
                              "Error al modificar la cita de la mujer:",
                              "Error al eliminar la cita de la mujer:",
                              true};
    return t;
}

template <> const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::derivaciones>()
{
    static const textosHija t{
        "Nueva Derivacion del registro",     "Actualizando Derivacion: ",
        "Eliminando Derivacion: ",           "Error al modificar las derivaciones: ",
        "Error al eliminar la derivacion: ", false};
    return t;
}

template <>
const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::datosDependiente>()
{
    static const textosHija t{
        "Nuevo Dependiente del Registro",     "Actualizando Dependiente: ",
        "Eliminando Dependiente: ",           "Error al modificar datos de dependiente: ",
        "Error al eliminar el dependiente: ", false};
    return t;
}

template <>
const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::datosOrdenJudicial>()
{
    static const textosHija t{
        "Nueva Orden Judicial del registro",     "Actualizando Orden Judicial: ",
        "Eliminando Orden Judicial: ",           "Error al modificar la orden judicial: ",
        "Error al eliminar la Orden judicial: ", false};
    return t;
}

template <> const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::datosViolencia>()
{
    static const textosHija t{"Nueva Violencia del registro",
                              "Actualizando Violencia: ",
                              "Eliminando la Violencia: ",
                              "Error al modificar el tipo de datosGuardar: ",
                              "Error al eliminar el tipo de datosGuardar: ",
                              false};
    return t;
}

template <>
const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::ayudasEconomicas>()
{
    static const textosHija t{
        "Nueva Ayuda del registro",        "Actualizando Ayuda: ",         "Eliminando Ayuda: ",
        "Error al modificar las ayudas: ", "Error al eliminar la Ayuda: ", false};
    return t;
}

template <>
const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::incidenciaAtenpro>()
{
    static const textosHija t{
        "Nueva Incidencia Atenpro del registro", "Actualizando Incidencia Atenpro: ",
        "Eliminando Incidencia Atenpro: ",       "Error al modificar el registro Atenpro: ",
        "Error al eliminar el Atenpro: ",        false};
    return t;
}

template <>
const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::centroEmergencia>()
{
    static const textosHija t{"Nueva la Solicitud Centro de Emergencia del registro",
                              "Actualizando la Solicitud Centro de Emergencia: ",
                              "Eliminando la Solicitud Centro de Emergencia: ",
                              "Error al modificar el registro Centro de Emergencia: ",
                              "Error al eliminar la Solicitud Centro de Emergencia: ",
                              false};
    return t;
}

template <> const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::ficheros>()
{
    static const textosHija t{
        "Nuevo Fichero: del registro",    "Actualizando Fichero: ",
        "Eliminando Fichero: ",           "Error al ejecutar la Query de Ficheros: ",
        "Error al eliminar el Fichero: ", false};
    return t;
}

template <>
const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::tipoEscalaRiesgo>()
{
    static const textosHija t{"Nueva Escala de Riesgo del registro",
                              "Actualizando Escala de Riesgo: ",
                              "Elminando Escala de Riesgo: ",
                              "Error al modificar la escala de riesgo: ",
                              "Error al eliminar la escala de riesgo: ",
                              false};
    return t;
}

template <>
const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::datosPlanIndividualizado>()
{
    static const textosHija t{"Nuevo Plan Individualizado",
                              "Actualizando Plan Individual: ",
                              "Eliminando Plan Individual: ",
                              "Error al modificar el plan individualizado: ",
                              "Error al eliminar el plan individualizado: ",
                              false};
    return t;
}

template <>
const guardarBaseDatos::textosHija &guardarBaseDatos::textosDeHija<OA::datosEvaluacionInicial>()
{
    static const textosHija t{"Nuevo registro de Evaluacion Incial de la mujer",
                              "Actualizando Evaluacion Inicial: ",
                              "Eliminando Evaluacion Inicial: ",
                              "Error al modificar la Evaluacion Inicial: ",
                              "Error al eliminar la Evaluacion Inicial: ",
                              false};
    return t;
}

template <typename R> guardarBaseDatos::resultadoFila guardarBaseDatos::guardarHija(const R &r)
{
    // r.id is the woman's id, used only in the log lines; r.indexDB is the row's own key.
    return guardarFilaHija(tablasCampos::tabla<R>().nombre, textosDeHija<R>(), r.indexDB,
                           r.estadoEnBaseDatos, r.id, camposDe(r));
}

guardarBaseDatos::campos guardarBaseDatos::camposEvento(const objetoAuxiliar::datosEventos &e) const
{
    return camposDe(e);
}

// Saves one appointment alone: no transaction is begun here and no stamp is moved, and the
// prepared statements are dropped right after. Gives the row's key, or 0 both after a failure and
// after a deletion.
int guardarBaseDatos::guardarCita(objetoAuxiliar::datosCita cita)
{
    const resultadoFila r = guardarHija(cita);
    preparadas.clear();
    return r.correcto ? r.clave : 0;
}

// Writes an edit of a stored row without losing what another workstation changed since the caller
// loaded it. The row is claimed and checked first; given the loaded copy, the stored row is read
// and merged with the loaded and edited ones, and a conflict returns Cambiada with the stored row
// in guardado, while otherwise only the merge's columns are written. errorFila holds the driver
// text after Fallo.
template <typename R>
guardarBaseDatos::edicion guardarBaseDatos::actualizarFila(const R &registro, const R *cargado,
                                                           R &guardado)
{
    const auto &tabla = tablasCampos::tabla<R>();
    const QString nombre = QLatin1String(tabla.nombre);
    const campo clave{QStringLiteral("indexdb"), registro.indexDB};
    const int modo = datosInstalacion.tipoInstalacion;
    errorFila.clear();
    QStringList escritas;
    for (const auto &c : tabla.campos)
        if (tablasCampos::seEscribe(c))
            escritas << QString::fromLatin1(c.columna);
    const QString filaTexto = QStringLiteral("La fila ") + QString::number(registro.indexDB)
        + QStringLiteral(" de ") + nombre;

    QSqlQuery q(baseDatos);
    auto fallo = [&] {
        errorFila = q.lastError().text();
        return edicion::Fallo;
    };
    auto eliminada = [&] {
        log(Errores, filaTexto + QStringLiteral(" ya no existe: se ha eliminado en otro puesto"));
        return edicion::Eliminada;
    };
    // Claimed before it is read, by a write that changes nothing: a server
    // then holds the row's write lock until the transaction ends, so no save
    // can change it between the read and the write below (a SQLite file is
    // held whole already). It also tells whether the row is still there.
    if (!ejecutar(q,
                  QStringLiteral("UPDATE %1 SET %2=%2 WHERE indexDB=:indexdb")
                      .arg(nombre, escritas.value(0)),
                  {clave}))
        return fallo();
    if (q.numRowsAffected() == 0)
        return eliminada();

    // Without a loaded copy every written column of registro is written and guardado is not
    // touched.
    R escrito = registro;
    if (cargado) {
        if (!ejecutar(q, QStringLiteral("SELECT * FROM %1 WHERE indexDB=:indexdb").arg(nombre),
                      {clave}))
            return fallo();
        if (!q.next())
            return eliminada();
        R leido;
        // Read with the same mode the writes use, then released with finish() before q runs the
        // next statement.
        tablasCampos::LectorFilas<R>(q.record(), modo).leer(q, leido);
        q.finish();
        // fusionar receives the loaded, edited and stored versions; its result gives the merged
        // record, the columns to write and the columns in conflict.
        const tablasCampos::Fusion<R> fusion = tablasCampos::fusionar(*cargado, registro, leido);
        if (!fusion.enConflicto.isEmpty()) {
            guardado = leido;
            log(Errores,
                filaTexto
                    + QStringLiteral(" se ha modificado en otro puesto desde que se cargo: no se "
                                     "guarda (")
                    + fusion.enConflicto.join(QStringLiteral(", ")) + QLatin1Char(')'));
            return edicion::Cambiada;
        }
        escrito = fusion.registro;
        escritas = fusion.columnas;
        guardado = fusion.registro;
        if (escritas.isEmpty())
            return edicion::Escrita; // nothing of it changed
    }

    campos valores;
    QStringList asignaciones;
    // Each value comes from the merged record through the column's field entry; the key is
    // appended last under "indexdb".
    for (const QString &columna : qAsConst(escritas)) {
        asignaciones << columna + QStringLiteral("=:") + columna;
        valores.append(
            {columna, tablasCampos::valorGuardado(*tabla.campo(columna), escrito, modo)});
    }
    valores.append(clave);
    if (!ejecutar(q,
                  QStringLiteral("UPDATE %1 SET %2 WHERE indexDB=:indexdb")
                      .arg(nombre, asignaciones.join(QLatin1Char(','))),
                  valores))
        return fallo();
    if (q.numRowsAffected() == 0)
        return eliminada();
    return edicion::Escrita;
}

// Instantiated here for appointments and calendar events only, since the template is defined in
// this file; any other record type would fail to link.
template guardarBaseDatos::edicion
guardarBaseDatos::actualizarFila(const objetoAuxiliar::datosCita &,
                                 const objetoAuxiliar::datosCita *, objetoAuxiliar::datosCita &);
template guardarBaseDatos::edicion
guardarBaseDatos::actualizarFila(const objetoAuxiliar::datosEventos &,
                                 const objetoAuxiliar::datosEventos *,
                                 objetoAuxiliar::datosEventos &);

// Saves one appointment and moves its woman's stamp in one transaction. All flags and stamps are
// reset first, so they describe only this call. clave gets the row's key on success; filaCambiada
// and filaBorrada tell why an edit was refused, and after a refusal for a change elsewhere cargada
// receives the row as stored.
bool guardarBaseDatos::guardarCitaDeMujer(objetoAuxiliar::datosCita cita, int &clave,
                                          objetoAuxiliar::datosCita *cargada)
{
    cambiadaFuera = false;
    filaCambiada = false;
    filaBorrada = false;
    selloNuevo = 0;
    selloPrevio = 0;
    clave = 0;
    if (!iniciarTransaccion())
        return false;
    // An edit writes over the row as it is stored now, and only what it
    // changed; anything else as its state directs.
    objetoAuxiliar::datosCita guardada;
    bool actualizada = false;
    // Only an update of a stored row goes through actualizarFila and its merge; an insert, a
    // deletion or a row with nothing to do goes through guardarHija, as in a woman's save.
    auto escribirFila = [&]() -> resultadoFila {
        if (accionHija(cita.indexDB, cita.estadoEnBaseDatos) != accionFila::Actualizar)
            return guardarHija(cita);
        const textosHija &t = textosDeHija<objetoAuxiliar::datosCita>();
        const QString idTexto = QString::number(cita.id);
        log(Modificacion_Datos,
            QString::fromUtf8(t.actualizando) + QString::number(cita.indexDB)
                + QStringLiteral(" del registro: ") + idTexto);
        resultadoFila r;
        r.correcto = false;
        // Escrita succeeds with the row's key; Cambiada and Eliminada only set their flag, since
        // actualizarFila has logged them; Fallo logs the driver text kept in errorFila.
        switch (actualizarFila(cita, cargada, guardada)) {
        case edicion::Escrita:
            r.correcto = true;
            r.clave = cita.indexDB;
            actualizada = true;
            break;
        case edicion::Cambiada: filaCambiada = true; break;
        case edicion::Eliminada: filaBorrada = true; break;
        case edicion::Fallo:
            log(Errores,
                QString::fromUtf8(t.errorGuardar) + idTexto + QStringLiteral(" error: ")
                    + errorFila);
            break;
        }
        return r;
    };
    // The appointment's own row first: on a SQLite file a write takes the
    // write lock, and no other save can then come between the stamp's read
    // and its move.
    const resultadoFila fila = escribirFila();
    preparadas.clear();
    bool correcto = fila.correcto;
    // Her stamp moves on from whatever is stored now: a save of her made
    // elsewhere does not stop the appointment, it only keeps the copies of
    // her read before it stale. A save slipping in between the read and the
    // move (a server, or no row written) is read again.
    const campo porId{QStringLiteral("id"), QString::number(cita.id)};
    reclamo sello = reclamo::Cambiada;
    // No stamp is given to compare (nullptr), so Cambiada here only means a save came between this
    // read and the conditional write. After five such rounds the save fails with the log line
    // below.
    for (int intento = 0; correcto && sello == reclamo::Cambiada && intento < 5; ++intento)
        sello = reclamarSello(QStringLiteral("id=:id"), porId, nullptr);
    if (correcto && sello == reclamo::Cambiada)
        log(Errores,
            QStringLiteral("Error al actualizar la mujer: ") + QString::number(cita.id)
                + QStringLiteral(" Error: su ultima modificacion cambia sin cesar"));
    // SinFila is accepted: with no woman row for this id there is no stamp to move, and the
    // appointment is still committed.
    correcto = correcto && (sello == reclamo::Reclamada || sello == reclamo::SinFila);
    if (correcto && !baseDatos.commit()) {
        log(Errores,
            QStringLiteral("Error al confirmar transacción: ") + baseDatos.lastError().text());
        correcto = false;
    }
    if (!correcto) {
        baseDatos.rollback();
        selloNuevo = 0;
        selloPrevio = 0;
        // The row as found: nothing was written over it.
        if (filaCambiada && cargada)
            *cargada = guardada;
        return false;
    }
    // On success clave is the key from the row write; after a merged edit the caller's loaded copy
    // becomes the row as now stored.
    clave = fila.clave;
    if (cargada && actualizada)
        *cargada = guardada;
    return true;
}

// ---------------------------------------------------------------------------
// Attached files
// ---------------------------------------------------------------------------

QString guardarBaseDatos::nombreCarpetaSegura(const QString &nombre)
{
    // Turns a professional's name into one folder name: separators become "_", NUL characters go,
    // each ".." becomes "_", and leading dots are dropped. E.g. "../a/b" becomes ".._a_b" and then
    // "__a_b"; ".x" becomes "x"; an empty name stays empty.
    QString seguro = nombre;
    seguro.replace(QLatin1Char('/'), QLatin1Char('_'));
    seguro.replace(QLatin1Char('\\'), QLatin1Char('_'));
    seguro.remove(QChar(0));
    while (seguro.contains(QLatin1String("..")))
        seguro.replace(QLatin1String(".."), QLatin1String("_"));
    while (seguro.startsWith(QLatin1Char('.')))
        seguro.remove(0, 1);
    return seguro;
}

QString guardarBaseDatos::nombreCopiaFichero(const QString &origen, const QString &idMujer,
                                             const QDateTime &momento)
{
    const QFileInfo info(origen);
    // baseName stops at the first dot and suffix starts after the last, so "a.b.pdf" of woman 42
    // gives "a_42_", the moment as ddMMyyHHmmsszzz, and ".pdf", with ".b" dropped.
    return info.baseName() + QLatin1Char('_') + idMujer + QLatin1Char('_')
        + momento.toString(QStringLiteral("ddMMyyHHmmsszzz")) + QLatin1Char('.') + info.suffix();
}

namespace {

// Makes the folder and every missing folder above it, each without access for
// other users of the machine (like the database and settings.xml): attached
// files are case documents. Folders that exist already are left as they are.
bool crearCarpetasPrivadas(const QString &carpeta)
{
    QStringList faltan;
    // Walks up from the cleaned absolute path until a path exists, prepending each missing one so
    // they are made top-down. Reaching a path whose parent is itself with nothing existing, or an
    // existing ancestor that is not a folder, fails before any folder is made.
    QString ruta = QDir::cleanPath(QDir(carpeta).absolutePath());
    while (!QFileInfo::exists(ruta)) {
        faltan.prepend(ruta);
        const QString arriba = QFileInfo(ruta).path();
        if (arriba == ruta)
            return false;
        ruta = arriba;
    }
    if (!QFileInfo(ruta).isDir())
        return false;
    for (const QString &nueva : qAsConst(faltan)) {
        // A failed mkdir or permission change stops at once and fails, leaving the folders made so
        // far.
        if (!QDir().mkdir(nueva)
            || !QFile::setPermissions(
                nueva, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return false;
    }
    return true;
}

} // namespace

// On a server installation pathDb itself is the root; on a SQLite file the root is the canonical
// folder of the database file, which is empty when that folder does not exist.
QString guardarBaseDatos::carpetaRaizFicheros() const
{
    if (tiposInstalacion::esServidor(datosInstalacion.tipoInstalacion))
        return pathDb;
    if (pathDb.isEmpty())
        return QString();
    return QFileInfo(pathDb).absoluteDir().canonicalPath();
}

guardarBaseDatos::resultadoFila guardarBaseDatos::guardarFichero(objetoAuxiliar::ficheros f,
                                                                 const QString &idMujer)
{
    // rutaGuardada stays the given path unless a new copy is made, so an already stored file or a
    // row only being deleted keeps its path.
    QString rutaGuardada = f.pathFichero;
    const accionFila accion = accionHija(f.indexDB, f.estadoEnBaseDatos);

    // Only a file whose row is going to be written is copied: one removed again
    // before it was ever stored leaves nothing behind.
    if (!f.guardado && (accion == accionFila::Insertar || accion == accionFila::Actualizar)) {
        const QString raiz = carpetaRaizFicheros();
        const QString carpeta = raiz + QStringLiteral("/Ficheros/")
            + nombreCarpetaSegura(objetoAuxiliar::nombreTipoProfesional(f.profesional,
                                                                        datosInstalacion))
            + QLatin1Char('/') + idMujer + QLatin1Char('/');
        // Without a root the folder would land at the top of the file system.
        if (raiz.isEmpty() || !crearCarpetasPrivadas(carpeta)) {
            log(Errores, QStringLiteral("Error al crear la carpeta: ") + carpeta);
            avisosPendientes.append({QStringLiteral("Error al crear la carpeta"),
                                     QStringLiteral("No se ha creado la carpeta: ") + carpeta});
            return resultadoFila{}; // the file is not stored; the save goes on
        }
        // An existing file is never overwritten nor shared: two files of the same
        // name attached in the same millisecond each get a copy of their own, the
        // later one stamped a millisecond on.
        QDateTime momento = QDateTime::currentDateTime();
        QString destino = carpeta + nombreCopiaFichero(f.pathFichero, idMujer, momento);
        // Up to 1000 later milliseconds are tried; when every one is taken, the exists check below
        // refuses the copy.
        for (int intento = 0; QFileInfo::exists(destino) && intento < 1000; ++intento) {
            momento = momento.addMSecs(1);
            destino = carpeta + nombreCopiaFichero(f.pathFichero, idMujer, momento);
        }
        // The copy is its owner's alone from the moment it exists, whatever
        // the source's permissions, and never replaces a file.
        if (QFileInfo::exists(destino) || !QFileInfo(f.pathFichero).isFile()
            || !copiasSeguridad::copiarPrivado(f.pathFichero, destino)) {
            log(Errores, QStringLiteral("Error al copiar el Fichero a la ruta: ") + destino);
            avisosPendientes.append(
                {QStringLiteral("Error al copiar el fichero"),
                 QStringLiteral("No se ha guardado el fichero: ") + f.pathFichero});
            return resultadoFila{};
        }
        // Recorded so deshacerCopias can remove it when the woman's save is undone; the row then
        // stores the copy's path, not the source's.
        copiasHechas << destino;
        rutaGuardada = destino;
    }

    f.pathFichero = rutaGuardada;
    return guardarHija(f);
}

// Removes each copy this save made, so an undone save leaves no attached file without a row; a
// failed removal is not reported.
void guardarBaseDatos::deshacerCopias()
{
    for (const QString &copia : qAsConst(copiasHechas))
        QFile::remove(copia);
    copiasHechas.clear();
}

void guardarBaseDatos::mostrarAvisos()
{
    // The list is taken and emptied before any box is shown, so warnings queued while a box is
    // open do not disturb this loop and wait for the next call.
    const auto avisos = avisosPendientes;
    avisosPendientes.clear();
    for (const auto &a : avisos)
        aviso(a.first, a.second);
}

// ---------------------------------------------------------------------------
// The woman's save
// ---------------------------------------------------------------------------

QSqlQuery guardarBaseDatos::crearQueryMujer(int estado)
{
    // Her id is written once, when her row is made.
    QStringList columnas;
    for (const auto &c : tablasCampos::tabla<objetoAuxiliar::datosMujer>().campos)
        if (tablasCampos::seEscribe(c)
            && (estado == estadoFila::Nueva || qstrcmp(c.columna, "id") != 0))
            columnas << QString::fromLatin1(c.columna);

    log(Modificacion_Datos, QStringLiteral("Creando Query Mujer"));
    QSqlQuery consulta(baseDatos);
    // Any other state returns a query with no statement; guardarMujer lets only Nueva and Editada
    // reach here.
    if (estado == estadoFila::Nueva) {
        consulta.prepare(
            QStringLiteral("INSERT INTO Mujer(%1) VALUES(:%2)")
                .arg(columnas.join(QLatin1Char(',')), columnas.join(QStringLiteral(",:"))));
    } else if (estado == estadoFila::Editada) {
        QStringList asignaciones;
        for (const QString &c : qAsConst(columnas))
            asignaciones << c + QStringLiteral("=:") + c;
        consulta.prepare(QStringLiteral("UPDATE Mujer SET %1 WHERE indexDB=:indexdb")
                             .arg(asignaciones.join(QLatin1Char(','))));
    }
    return consulta;
}

bool guardarBaseDatos::selloSiguiente(quint64 &sello, QString &error)
{
    QSqlQuery mayor(baseDatos);
    mayor.setForwardOnly(true);
    if (!ejecutar(mayor, QStringLiteral("SELECT MAX(lastUpdate) FROM Mujer"), {})) {
        error = mayor.lastError().text();
        return false;
    }
    // No row read counts as 0.
    const quint64 guardado = mayor.next() ? tablasCampos::identificador(mayor.value(0)) : 0;
    mayor.finish();
    // The clock in milliseconds, unless a stored stamp is as late or later: with a stored maximum
    // of 5000, a clock of 9000 gives 9000 and a clock of 4000 gives 5001, so stamps keep rising
    // even behind a slow clock.
    sello = std::max(quint64(QDateTime::currentMSecsSinceEpoch()), guardado + 1);
    return true;
}

// Moves a woman's stamp as a compare-and-swap. With selloLeido, a stored stamp other than the
// caller's gives Cambiada and nothing is written. The new stamp is written only where the stamp is
// still exactly the one just read, so a save that came in between also gives Cambiada. On
// Reclamada, selloPrevio and selloNuevo hold the old and new stamps.
guardarBaseDatos::reclamo guardarBaseDatos::reclamarSello(const QString &filtro, const campo &clave,
                                                          const quint64 *selloLeido)
{
    QSqlQuery lectura(baseDatos);
    if (!ejecutar(lectura, QStringLiteral("SELECT indexDB, lastUpdate FROM Mujer WHERE ") + filtro,
                  {clave})) {
        log(Errores,
            QStringLiteral("Error al comprobar la ultima modificacion de la mujer: ")
                + lectura.lastError().text());
        return reclamo::Fallo;
    }
    if (!lectura.next())
        return reclamo::SinFila;
    const int indexDB = lectura.value(0).toInt();
    const QVariant leido = lectura.value(1);
    lectura.finish();
    // Read as every reader reads it, so an unset stamp is 0 on both sides.
    const quint64 guardado = tablasCampos::identificador(leido);
    if (selloLeido && guardado != *selloLeido)
        return reclamo::Cambiada;

    // Later than every stored stamp, hers included: equal stamps would let the
    // next stale save through.
    quint64 nuevo = 0;
    QString error;
    if (!selloSiguiente(nuevo, error)) {
        log(Errores,
            QStringLiteral("Error al actualizar la mujer: ") + QString::number(indexDB)
                + QStringLiteral(" Error: ") + error);
        return reclamo::Fallo;
    }
    campos valores{{QStringLiteral("nuevo"), QString::number(nuevo)},
                   {QStringLiteral("indexdb"), indexDB}};
    // The raw stored value is bound, not its converted number, so the match is on the stored form;
    // a NULL stamp needs IS NULL, since "= NULL" never matches in SQL.
    QString condicion = QStringLiteral("lastUpdate IS NULL");
    if (!leido.isNull()) {
        condicion = QStringLiteral("lastUpdate=:leido");
        valores.append({QStringLiteral("leido"), leido});
    }
    QSqlQuery marca(baseDatos);
    if (!ejecutar(marca,
                  QStringLiteral("UPDATE Mujer SET lastUpdate=:nuevo WHERE indexDB=:indexdb AND ")
                      + condicion,
                  valores)) {
        log(Errores,
            QStringLiteral("Error al actualizar la mujer: ") + QString::number(indexDB)
                + QStringLiteral(" Error: ") + marca.lastError().text());
        return reclamo::Fallo;
    }
    // One row means the stamp was still the one read; 0 means it moved meanwhile.
    if (marca.numRowsAffected() != 1)
        return reclamo::Cambiada;
    selloPrevio = guardado;
    selloNuevo = nuevo;
    return reclamo::Reclamada;
}

// Writes every row of one woman inside the transaction or savepoint guardarMujer opened, returning
// false at the first failure and leaving the undo to the caller. Her stamp is claimed or computed
// first, then come the one-to-one rows, her child lists, and her own row last. Links and stamp are
// written into m, which is guardarMujer's own copy.
bool guardarBaseDatos::guardarFilasDeMujer(objetoAuxiliar::datosMujer &m)
{
    const int estado = m.estadoEnBaseDatos;
    const QString idTexto = QString::number(m.id);

    // A stored woman first: nothing is written over a save made elsewhere
    // since her caller read her.
    if (estado == estadoFila::Editada) {
        // Compared with m.lastUpdate, the stamp her caller read. SinFila, her row gone, and
        // Cambiada both mean another save came first, and cambiadaFuera tells the caller so.
        switch (reclamarSello(QStringLiteral("indexDB=:indexdb"),
                              {QStringLiteral("indexdb"), m.indexDB}, &m.lastUpdate)) {
        case reclamo::Reclamada: break;
        case reclamo::Fallo: return false;
        case reclamo::SinFila:
        case reclamo::Cambiada:
            cambiadaFuera = true;
            log(Errores,
                QStringLiteral("La mujer ") + idTexto
                    + QStringLiteral(" se ha modificado en otro puesto desde que se leyo: no se "
                                     "guarda"));
            return false;
        }
    } else if (QString error; !selloSiguiente(selloNuevo, error)) {
        log(Errores, QStringLiteral("Error al modificar la Mujer: ") + error);
        return false;
    }

    // Prepared before any of her rows is written, but bound only once the one-to-one keys are
    // known.
    QSqlQuery consulta = crearQueryMujer(estado);

    // The one-to-one rows first, in the order of the woman's link columns: a failed
    // one stops the save, so no link is ever written as 0 for a row that failed.
    // Each link takes the key its row was given.
    struct enlace
    {
        int &clave;
        std::function<resultadoFila()> guardar;
    };
    // Each entry pairs a link member of m with the save of its row, and the reference lets the
    // loop write the key back: a new housing row given key 31 sets m.vivienda.id to 31 before her
    // row is bound.
    const enlace enlaces[] = {
        {m.vivienda.id, [&] { return guardarUnoAUno(m.vivienda); }},
        {m.atenpro.id, [&] { return guardarUnoAUno(m.atenpro); }},
        {m.asesoriaJuridica.id, [&] { return guardarUnoAUno(m.asesoriaJuridica); }},
        {m.asesoriaPsicologica.id, [&] { return guardarUnoAUno(m.asesoriaPsicologica); }},
        {m.asesoriaPsicologicaItinerante.id,
         [&] { return guardarUnoAUno(m.asesoriaPsicologicaItinerante); }},
        {m.asesoriaPsicologicaMunicipal.id,
         [&] { return guardarUnoAUno(m.asesoriaPsicologicaMunicipal); }},
        {m.asesoriaAtencionSocial.id, [&] { return guardarUnoAUno(m.asesoriaAtencionSocial); }},
        {m.baja.id, [&] { return guardarUnoAUno(m.baja); }},
    };
    for (const enlace &e : enlaces) {
        const resultadoFila r = e.guardar();
        if (!r.correcto)
            return false;
        e.clave = r.clave;
    }

    // Her row carries the new stamp and the keys just set, since camposDe reads m after both.
    m.lastUpdate = selloNuevo;
    for (const campo &c : camposDe(m))
        if (estado == estadoFila::Nueva || c.columna != QLatin1String("id"))
            consulta.bindValue(QLatin1Char(':') + c.columna, c.valor);

    if (estado == estadoFila::Editada) {
        log(Modificacion_Datos,
            QStringLiteral("Actualizacion del registro de la mujer: ") + idTexto);
        // Bound under "indexdb", as the UPDATE from crearQueryMujer names it.
        consulta.bindValue(QStringLiteral(":indexdb"), m.indexDB);
    }

    // The child lists, each element in list order; the first failure stops the save.
    auto guardarTodas = [this](const auto &lista) {
        for (const auto &x : lista)
            if (!guardarHija(x).correcto)
                return false;
        return true;
    };
    // Each list is saved whole before the next; the first list that fails stops the chain, and
    // later lists are not touched.
    if (!guardarTodas(m.agresores) || !guardarTodas(m.citas) || !guardarTodas(m.derivaciones)
        || !guardarTodas(m.dependientes) || !guardarTodas(m.ordenesJudiciales)
        || !guardarTodas(m.tipoViolencias) || !guardarTodas(m.ayudas)
        || !guardarTodas(m.incidenciasAtenpro) || !guardarTodas(m.centrosEmergencia))
        return false;
    // Files keep their place in the list order; each may be copied into her folder before its row
    // is written.
    for (const auto &x : qAsConst(m.ficheros))
        if (!guardarFichero(x, idTexto).correcto)
            return false;
    if (!guardarTodas(m.escalaRiesgo) || !guardarTodas(m.planIndividualizado)
        || !guardarTodas(m.planIndividualizadoMenor) || !guardarTodas(m.evaluacionInicial))
        return false;

    // Her own row last.
    if (!consulta.exec()) {
        log(Errores, QStringLiteral("Error al modificar la Mujer: ") + consulta.lastError().text());
        return false;
    }
    return true;
}

// Saves one woman with all her rows as one unit: everything of hers is stored or nothing is,
// copied files included. SinCambios succeeds without writing; any state other than Nueva or
// Editada fails with a log line. On success selloNuevo holds her new stamp.
bool guardarBaseDatos::guardarMujer(objetoAuxiliar::datosMujer mujer)
{
    cambiadaFuera = false;
    // A new operation gets a fresh lock-wait budget, since esperarBloqueo fails at once while
    // ocupada is set.
    ocupada = false;
    selloNuevo = 0;
    const int estado = mujer.estadoEnBaseDatos;
    if (estado == estadoFila::SinCambios)
        return true; // unchanged since it was read: nothing to write
    if (estado != estadoFila::Nueva && estado != estadoFila::Editada) {
        log(Errores,
            QStringLiteral("Error al modificar la Mujer: estado del registro no válido: ")
                + QString::number(estado));
        return false;
    }
    bool correcto = false;
    {
        // The save's lines reach the log in one go, before any box is shown.
        loteLog lote(pathLog);
        if (estado == estadoFila::Nueva)
            log(Modificacion_Datos,
                QStringLiteral("Agregando nuevo registro: ") + QString::number(mujer.id));

        if (!abrirGuardado())
            return false;

        // Cleared before and after, so deshacerCopias only ever removes copies of this woman's
        // save.
        copiasHechas.clear();
        correcto = guardarFilasDeMujer(mujer);
        if (correcto && !confirmarGuardado())
            correcto = false;
        // The transaction or savepoint is undone first, then the files copied for it.
        if (!correcto) {
            deshacerGuardado();
            deshacerCopias();
            log(Errores,
                QStringLiteral("No se ha guardado el registro de la mujer ")
                    + QString::number(mujer.id)
                    + QStringLiteral(": se deshacen todos sus cambios"));
        }
        if (!correcto)
            selloNuevo = 0;
        copiasHechas.clear();
        // A group keeps its statements prepared for the next woman.
        if (!enGrupo)
            preparadas.clear();
    }
    mostrarAvisos();
    return correcto;
}

// Opens one transaction for a series of women, each then saved inside a savepoint by guardarMujer;
// a second call while it is open does nothing. terminarGrupo commits them all at once.
bool guardarBaseDatos::iniciarGrupo()
{
    if (enGrupo)
        return true;
    enGrupo = iniciarTransaccion();
    return enGrupo;
}

bool guardarBaseDatos::terminarGrupo()
{
    // Dropped in every case, since a group keeps its statements across women.
    preparadas.clear();
    if (!enGrupo)
        return false; // never begun, or lost: nothing of it is stored
    // The group is closed before the commit, so a failed commit is rolled back and not tried
    // again.
    enGrupo = false;
    ocupada = false;
    if (baseDatos.commit())
        return true;
    log(Errores, QStringLiteral("Error al confirmar transacción: ") + baseDatos.lastError().text());
    baseDatos.rollback();
    return false;
}

sqlite3 *guardarBaseDatos::conexionSqlite() const
{
    // Qt's SQLite driver hands out its connection as "sqlite3*".
    const QVariant manejador = baseDatos.driver() ? baseDatos.driver()->handle() : QVariant();
    if (manejador.isValid() && qstrcmp(manejador.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(manejador.constData());
    // Any other driver, or none, gives nullptr, which is how the rest of the writer tells a SQLite
    // file from a server.
    return nullptr;
}

bool guardarBaseDatos::iniciarTransaccion()
{
    // Each transaction starts with a fresh wait budget.
    ocupada = false;
    prepararConexion();
    // On a SQLite file every transaction of the writer asks for the write lock
    // before anything else. Begun deferred, its first read (a woman's stamp,
    // the rows to delete) would take a read lock, and SQLite refuses to turn
    // that into the write lock at once, without waiting, while another
    // workstation holds it: waiting there could deadlock. Asked first, the
    // lock is waited for as long as the writer waits (esperarBloqueo); only a
    // lock held longer fails the operation, before it has written anything. A
    // server waits for its own locks: its transaction is begun through the
    // driver.
    if (sqlite3 *conexion = conexionSqlite()) {
        // Sent straight on the SQLite handle.
        const int rc = sqlite3_exec(conexion, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return true;
        // Masking to the low byte keeps the primary result code, so an extended form of
        // SQLITE_BUSY counts too; ocupada then marks a lock held past the wait.
        ocupada = (rc & 0xff) == SQLITE_BUSY;
        log(Errores,
            QStringLiteral("Error al iniciar transacción: ")
                + QString::fromUtf8(sqlite3_errmsg(conexion)));
        return false;
    }
    if (baseDatos.transaction())
        return true;
    log(Errores, QStringLiteral("Error al iniciar transacción: ") + baseDatos.lastError().text());
    return false;
}

// SQLite reports autocommit 0 while a transaction is open, so this also notices a rollback SQLite
// made by itself.
bool guardarBaseDatos::transaccionAbierta() const
{
    if (sqlite3 *conexion = conexionSqlite())
        return sqlite3_get_autocommit(conexion) == 0;
    // A SQLite connection that is not open has none; another driver's is
    // taken as open.
    return !baseDatos.driverName().startsWith(QLatin1String("QSQLITE"));
}

// Gives up the whole group: what it wrote is rolled back when the transaction is still open, and
// enGrupo is cleared, so terminarGrupo returns false and the next save begins its own transaction.
void guardarBaseDatos::perderGrupo()
{
    log(Errores,
        QStringLiteral("Se ha deshecho la transacción del grupo: no se ha guardado ninguna mujer "
                       "del grupo"));
    if (transaccionAbierta())
        baseDatos.rollback();
    enGrupo = false;
}

bool guardarBaseDatos::abrirGuardado()
{
    if (!enGrupo)
        return iniciarTransaccion();
    // Outside a transaction a savepoint would begin one of its own, which her
    // release would commit apart from the group.
    if (!transaccionAbierta()) {
        perderGrupo();
        return false;
    }
    QSqlQuery q(baseDatos);
    // One name serves every woman: each savepoint is released, or rolled back and released, before
    // the next is opened.
    if (q.exec(QStringLiteral("SAVEPOINT guardarMujer")))
        return true;
    log(Errores, QStringLiteral("Error al iniciar transacción: ") + q.lastError().text());
    return false;
}

bool guardarBaseDatos::confirmarGuardado()
{
    if (enGrupo) {
        QSqlQuery q(baseDatos);
        if (q.exec(QStringLiteral("RELEASE SAVEPOINT guardarMujer")))
            return true;
        log(Errores, QStringLiteral("Error al confirmar transacción: ") + q.lastError().text());
        return false;
    }
    if (baseDatos.commit())
        return true;
    log(Errores, QStringLiteral("Error al confirmar transacción: ") + baseDatos.lastError().text());
    return false;
}

void guardarBaseDatos::deshacerGuardado()
{
    if (!enGrupo) {
        baseDatos.rollback();
        return;
    }
    // Back to before her first row; the group goes on with the next woman.
    // Unless the store has rolled the whole transaction back by itself (SQLite
    // does on a full disk or an I/O error), or her rows cannot be undone in
    // it: then the group is lost.
    QSqlQuery q(baseDatos);
    // ROLLBACK TO leaves the savepoint open, so RELEASE follows to close it; both must succeed or
    // the group is lost.
    if (transaccionAbierta() && q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT guardarMujer"))
        && q.exec(QStringLiteral("RELEASE SAVEPOINT guardarMujer")))
        return;
    perderGrupo();
}

// ---------------------------------------------------------------------------
// Delete and stamp
// ---------------------------------------------------------------------------

bool guardarBaseDatos::eliminarMujer(int indexDB)
{
    // Deletes a woman and all her rows in one transaction, then her attached files. Her id and her
    // one-to-one keys are read first, since child tables match her id and each one-to-one table
    // its own key. A woman not found commits nothing written and succeeds.
    loteLog lote(pathLog);
    log(Modificacion_Datos, QStringLiteral("Eliminar Mujer ID: ") + QString::number(indexDB));

    if (!iniciarTransaccion())
        return false;

    QString idMujer;
    QString error;

    auto fallar = [&](const QSqlQuery &q) {
        error = q.lastError().text();
        return false;
    };

    auto borrar = [&]() -> bool {
        // Each pair is the woman's link column and the table its row lives in; every assistance
        // link points into tipoAsistencia.
        static const char *const enlacesUnoAUno[][2] = {
            {"datosVivienda", "datosVivienda"},
            {"datosAtenpro", "datosAtenpro"},
            {"datosBaja", "datosBaja"},
            {"asesoriaJuridica", "tipoAsistencia"},
            {"asesoriaPsicologica", "tipoAsistencia"},
            {"asesoriaPsicologicaMenores", "tipoAsistencia"},
            {"asesoriaAtencionSocial", "tipoAsistencia"},
            {"asesoriaPsicologicaItinerante", "tipoAsistencia"},
            {"asesoriaPsicologicaMunicipal", "tipoAsistencia"},
        };

        QStringList columnas{QStringLiteral("id")};
        for (const auto &e : enlacesUnoAUno)
            columnas << QString::fromLatin1(e[0]);
        QSqlQuery q(baseDatos);
        if (!ejecutar(q,
                      QStringLiteral("SELECT %1 FROM Mujer WHERE indexDB=:indexdb")
                          .arg(columnas.join(QLatin1Char(','))),
                      {{QStringLiteral("indexdb"), indexDB}}))
            return fallar(q);
        if (!q.next())
            return true; // no such woman: nothing to delete
        idMujer = q.value(0).toString();
        QVector<QPair<QString, int>> unoAUno;
        for (int i = 0; i < int(std::size(enlacesUnoAUno)); ++i) {
            // Only positive keys are deleted; 0 means no row was linked.
            const int clave = q.value(i + 1).toInt();
            if (clave > 0)
                unoAUno.append({QString::fromLatin1(enlacesUnoAUno[i][1]), clave});
        }
        q.finish();

        // Without her id the child rows cannot be matched and are left.
        if (!idMujer.isEmpty()) {
            for (const char *tabla : tablasCampos::tablasHijas()) {
                if (!ejecutar(
                        q, QStringLiteral("DELETE FROM %1 WHERE id=:id").arg(QLatin1String(tabla)),
                        {{QStringLiteral("id"), idMujer}}))
                    return fallar(q);
            }
        }
        for (const auto &fila : qAsConst(unoAUno)) {
            if (!ejecutar(q, QStringLiteral("DELETE FROM %1 WHERE id=:indexdb").arg(fila.first),
                          {{QStringLiteral("indexdb"), fila.second}}))
                return fallar(q);
        }
        // Her own row last, after every row that pointed to it.
        if (!ejecutar(q, QStringLiteral("DELETE FROM Mujer WHERE indexDB=:indexdb;"),
                      {{QStringLiteral("indexdb"), indexDB}}))
            return fallar(q);
        return true;
    };

    bool correcto = borrar();
    if (correcto && !baseDatos.commit()) {
        error = baseDatos.lastError().text();
        correcto = false;
    }
    if (!correcto) {
        baseDatos.rollback();
        log(Errores, QStringLiteral("Error al eliminar la Mujer: ") + error);
        return false;
    }
    // Files go only after the commit, so a failed delete leaves them in place; a failure removing
    // them is only logged, and the delete still succeeds.
    if (!idMujer.isEmpty())
        eliminarFicherosDeMujer(idMujer);
    return true;
}

void guardarBaseDatos::eliminarFicherosDeMujer(const QString &idMujer)
{
    // Only <store root>/Ficheros/<professional>/<her id> (or Ficheros/<her id>
    // when the professional's name was empty), worked out from the store's own
    // root: a stored path is data, and data never chooses what gets deleted.
    // The folder's real path must be exactly that one: a link anywhere on the
    // way (Ficheros, a professional's folder, her own) would lead elsewhere.
    bool esId = false;
    // Her id must be a plain decimal exactly as printed: "42" passes, while "042", "-1" or "4/2"
    // stop here, so the id can never add a path part.
    const quint64 id = idMujer.toULongLong(&esId);
    if (!esId || QString::number(id) != idMujer)
        return;
    const QString raizFicheros = carpetaRaizFicheros();
    if (raizFicheros.isEmpty())
        return;
    const QString raiz = QFileInfo(raizFicheros).canonicalFilePath();
    if (raiz.isEmpty())
        return;
    const QString ficheros = raiz + QStringLiteral("/Ficheros");

    QStringList carpetas{ficheros + QLatin1Char('/') + idMujer};
    // Professional folders that are symbolic links are not listed; hidden ones are.
    const QFileInfoList profesionales = QDir(ficheros).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &p : profesionales)
        carpetas << ficheros + QLatin1Char('/') + p.fileName() + QLatin1Char('/') + idMujer;

    for (const QString &carpeta : qAsConst(carpetas)) {
        const QFileInfo info(carpeta);
        // With the root canonical, a real path equal to the one built means no link lies anywhere
        // on the way.
        if (!info.isDir() || info.isSymLink() || info.canonicalFilePath() != carpeta)
            continue;
        if (!QDir(carpeta).removeRecursively())
            log(Errores, QStringLiteral("Error al eliminar la carpeta de ficheros: ") + carpeta);
    }
}

// Moves a woman's stamp to the next one without comparing the stored stamp, unlike reclamarSello,
// and without beginning a transaction of its own; the result does not depend on how many rows the
// update changed.
bool guardarBaseDatos::actualizarLastUpdate(int indexDB)
{
    quint64 sello = 0;
    QString error;
    if (selloSiguiente(sello, error)) {
        QSqlQuery consulta(baseDatos);
        if (ejecutar(
                consulta,
                QStringLiteral("UPDATE Mujer SET lastUpdate=:lastUpdate WHERE indexDB=:indexdb"),
                {{QStringLiteral("lastUpdate"), QString::number(sello)},
                 {QStringLiteral("indexdb"), indexDB}}))
            return true;
        error = consulta.lastError().text();
    }
    log(Errores,
        QStringLiteral("Error al actualizar la mujer: ") + QString::number(indexDB)
            + QStringLiteral(" Error: ") + error);
    return false;
}
