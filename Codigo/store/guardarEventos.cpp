// The record writer's calendar-event operations (table EventosCalendario).

#include "store/guardarBaseDatos.h"
#include "store/tablasCampos.h"
#include "core/estadoFila.h"
#include "core/registroLog.h"

#include <QSqlError>

namespace {

// The statements of one event row, with the columns of its field table.
QString columnasEvento(const QString &separador, const QString &formato)
{
    // Builds one list from the event field table, keeping only the columns tablasCampos::seEscribe
    // accepts, each put through `formato` with %1 as the column name, then joined by `separador`.
    // For example, columns a and b with "%1=:%1" give "a=:a, b=:b".
    QStringList partes;
    for (const auto &c : tablasCampos::tabla<objetoAuxiliar::datosEventos>().campos)
        if (tablasCampos::seEscribe(c))
            partes << formato.arg(QLatin1String(c.columna));
    return partes.join(separador);
}

// Built once, at namespace scope, from the same column list as the placeholders. A value from
// camposEvento therefore binds as ':' plus its column name, whatever columns the field table
// holds.
const QString sqlInsertar = QStringLiteral("INSERT INTO EventosCalendario (%1) VALUES (%2)")
                                .arg(columnasEvento(QStringLiteral(", "), QStringLiteral("%1")),
                                     columnasEvento(QStringLiteral(", "), QStringLiteral(":%1")));
// Sets every written column, not only the changed ones. The key is bound apart, under :indexdb.
const QString sqlActualizar
    = QStringLiteral("UPDATE EventosCalendario SET %1 WHERE indexDB=:indexdb")
          .arg(columnasEvento(QStringLiteral(", "), QStringLiteral("%1=:%1")));
const QString sqlEliminar = QStringLiteral("DELETE FROM EventosCalendario WHERE indexDB=:indexdb");

// The choices are checked in order, so deletion wins over insertion. State 3 with key 0 runs a
// delete that matches nothing. State 2 with key 0 inserts a new row.
enum class accionEvento { Nada, Insertar, Actualizar, Eliminar };

// State 3 deletes (a key of 0 matches no row); a key of 0 or state 1 inserts;
// state 2 updates; state 0 with a key leaves the row alone.
accionEvento accionDe(const objetoAuxiliar::datosEventos &e)
{
    if (e.estadoEnBaseDatos == estadoFila::Eliminar)
        return accionEvento::Eliminar;
    if (e.indexDB == 0 || e.estadoEnBaseDatos == estadoFila::Nueva)
        return accionEvento::Insertar;
    if (e.estadoEnBaseDatos == estadoFila::Editada)
        return accionEvento::Actualizar;
    return accionEvento::Nada;
}

} // namespace

// Ends the operation's transaction: rolled back after a failed statement,
// committed otherwise (a failed commit is rolled back too).
bool guardarBaseDatos::terminarTransaccion(bool correcto, const QString &textoCorrecto)
{
    // A failed statement leaves no commit to try. The transaction is simply rolled back and
    // nothing is logged here, because the failing step has already logged its own error.
    if (!correcto) {
        baseDatos.rollback();
        return false;
    }
    // After a failed commit the rollback releases whatever the transaction still holds, so the
    // series is stored not at all.
    if (!baseDatos.commit()) {
        log(tipoLog::Errores,
            QStringLiteral("Error al confirmar transacción: ") + baseDatos.lastError().text());
        baseDatos.rollback();
        return false;
    }
    log(tipoLog::Modificacion_Datos, textoCorrecto);
    return true;
}

bool guardarBaseDatos::guardarEventosRecurrentes(QList<objetoAuxiliar::datosEventos> eventos,
                                                 QMap<int, objetoAuxiliar::datosEventos> *cargados)
{
    // Cleared first, so after this call they describe only this series.
    filaCambiada = false;
    filaBorrada = false;
    loteLog lote(pathLog);
    log(tipoLog::Modificacion_Datos,
        QStringLiteral("Insertando ") + QString::number(eventos.size())
            + QStringLiteral(" eventos recurrentes"));
    // A transaction that cannot begin returns false before anything is prepared. Its failure is
    // already logged.
    if (!iniciarTransaccion())
        return false;

    bool correcto = true;
    // The edited rows as stored once the series is: the caller's copies then.
    QMap<int, objetoAuxiliar::datosEventos> escritos;
    {
        // Prepared once for the whole series.
        QSqlQuery insertar(baseDatos), eliminar(baseDatos);
        // The && stops at the first failed prepare, so the statement whose lastError is valid is
        // the one that failed. If insertar prepares, eliminar is the one that failed.
        correcto = insertar.prepare(sqlInsertar) && eliminar.prepare(sqlEliminar);
        if (!correcto) {
            const QSqlQuery &fallida = insertar.lastError().isValid() ? insertar : eliminar;
            log(tipoLog::Errores,
                QStringLiteral("Error al procesar evento: ") + fallida.lastError().text());
        }
        // `correcto` in the loop condition stops the series at the first failure. The rollback
        // then undoes the rows already written.
        for (int i = 0; correcto && i < eventos.size(); ++i) {
            const objetoAuxiliar::datosEventos &e = eventos.at(i);
            const accionEvento accion = accionDe(e);
            if (accion == accionEvento::Nada)
                continue;
            if (accion == accionEvento::Actualizar) {
                // Written over the row as stored now: only what the edit
                // changed, when the caller says what it loaded.
                const bool conCargado = cargados && cargados->contains(e.indexDB);
                const objetoAuxiliar::datosEventos cargado
                    = conCargado ? cargados->value(e.indexDB) : objetoAuxiliar::datosEventos();
                objetoAuxiliar::datosEventos guardado;
                switch (actualizarFila(e, conCargado ? &cargado : nullptr, guardado)) {
                case edicion::Escrita:
                    // Kept aside rather than written into `cargados` now. If a later event fails
                    // and the series is rolled back, the caller's copies still match the stored
                    // rows.
                    if (conCargado)
                        escritos.insert(e.indexDB, guardado);
                    break;
                case edicion::Cambiada:
                    filaCambiada = true;
                    correcto = false;
                    // The entry becomes the row as stored now, so a retry is compared against what
                    // is actually there.
                    cargados->insert(e.indexDB, guardado);
                    break;
                case edicion::Eliminada:
                    filaBorrada = true;
                    correcto = false;
                    if (cargados)
                        cargados->remove(e.indexDB);
                    break;
                case edicion::Fallo:
                    log(tipoLog::Errores, QStringLiteral("Error al procesar evento: ") + errorFila);
                    correcto = false;
                    break;
                }
                continue;
            }
            if (accion == accionEvento::Eliminar) {
                // Deleting a key no row holds succeeds with no rows affected. The series goes on.
                eliminar.bindValue(QStringLiteral(":indexdb"), e.indexDB);
                if (!eliminar.exec()) {
                    log(tipoLog::Errores,
                        QStringLiteral("Error al eliminar evento: ") + eliminar.lastError().text());
                    correcto = false;
                }
                continue;
            }
            // Rebinding every placeholder for each event replaces the previous event's values on
            // the one prepared statement.
            for (const campo &c : camposEvento(e))
                insertar.bindValue(QLatin1Char(':') + c.columna, c.valor);
            if (!insertar.exec()) {
                log(tipoLog::Errores,
                    QStringLiteral("Error al procesar evento: ") + insertar.lastError().text());
                correcto = false;
            }
        }
    }

    // A series is stored whole or not at all.
    if (!terminarTransaccion(correcto,
                             QStringLiteral("Eventos recurrentes insertados correctamente")))
        return false;
    // Only reached after a commit. `escritos` is filled only when `cargados` held the key, so
    // `cargados` is not null here.
    for (auto it = escritos.cbegin(); it != escritos.cend(); ++it)
        cargados->insert(it.key(), it.value());
    return true;
}

bool guardarBaseDatos::eliminarEventosRecurrentes(quint64 id)
{
    log(tipoLog::Modificacion_Datos, QStringLiteral("Eliminando eventos recurrentes"));
    if (!iniciarTransaccion())
        return false;
    bool correcto = false;
    {
        QSqlQuery consulta(baseDatos);
        // The id column is compared as text, so the number is bound as its decimal string: id 42
        // binds "42". Every event of that id goes, and finding none still commits and returns
        // true.
        correcto = consulta.prepare(
            QStringLiteral("DELETE FROM EventosCalendario WHERE CAST(id AS NVARCHAR) = :id"));
        if (correcto) {
            consulta.bindValue(QStringLiteral(":id"), QString::number(id));
            correcto = consulta.exec();
        }
        if (!correcto)
            log(tipoLog::Errores,
                QStringLiteral("Error al eliminar evento: ") + consulta.lastError().text());
    }
    return terminarTransaccion(correcto,
                               QStringLiteral("Eventos recurrentes eliminados correctamente"));
}

// A single event runs without a transaction of its own. Its one statement either stores or fails
// on its own.
bool guardarBaseDatos::guardarEvento(objetoAuxiliar::datosEventos evento)
{
    filaCambiada = false;
    filaBorrada = false;
    log(tipoLog::Modificacion_Datos,
        QStringLiteral("Insertando Evento: ") + QString::number(evento.indexDB)
            + QStringLiteral(" del registro: ") + QString::number(evento.id));
    const accionEvento accion = accionDe(evento);
    // State 0 with a key writes nothing and counts as stored.
    if (accion == accionEvento::Nada)
        return true;

    QSqlQuery consulta(baseDatos);
    campos valores;
    QString sql;
    switch (accion) {
    case accionEvento::Eliminar:
        sql = sqlEliminar;
        valores = {{QStringLiteral("indexdb"), evento.indexDB}};
        break;
    case accionEvento::Insertar:
        sql = sqlInsertar;
        valores = camposEvento(evento);
        break;
    // Only Actualizar reaches this branch, because Nada has already returned.
    default:
        sql = sqlActualizar;
        valores = camposEvento(evento);
        valores.append({QStringLiteral("indexdb"), evento.indexDB});
        break;
    }
    if (ejecutar(consulta, sql, valores)) {
        // An edit that finds no row stored nothing: the event is gone.
        if (accion != accionEvento::Actualizar || consulta.numRowsAffected() != 0)
            return true;
        filaBorrada = true;
        log(tipoLog::Errores,
            QStringLiteral("La fila ") + QString::number(evento.indexDB)
                + QStringLiteral(" de EventosCalendario ya no existe: se ha eliminado en otro "
                                 "puesto"));
        return false;
    }
    // Any failure other than a delete, the insert included, is logged with the modification text.
    log(tipoLog::Errores,
        (accion == accionEvento::Eliminar ? QStringLiteral("Error al eliminar el evento: ")
                                          : QStringLiteral("Error al modificar el Evento: "))
            + consulta.lastError().text());
    return false;
}
