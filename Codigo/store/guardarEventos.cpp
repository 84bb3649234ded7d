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
    QStringList partes;
    for (const auto &c : tablasCampos::tabla<objetoAuxiliar::datosEventos>().campos)
        if (tablasCampos::seEscribe(c))
            partes << formato.arg(QLatin1String(c.columna));
    return partes.join(separador);
}

const QString sqlInsertar = QStringLiteral("INSERT INTO EventosCalendario (%1) VALUES (%2)")
                                .arg(columnasEvento(QStringLiteral(", "), QStringLiteral("%1")),
                                     columnasEvento(QStringLiteral(", "), QStringLiteral(":%1")));
const QString sqlActualizar
    = QStringLiteral("UPDATE EventosCalendario SET %1 WHERE indexDB=:indexdb")
          .arg(columnasEvento(QStringLiteral(", "), QStringLiteral("%1=:%1")));
const QString sqlEliminar = QStringLiteral("DELETE FROM EventosCalendario WHERE indexDB=:indexdb");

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
    if (!correcto) {
        baseDatos.rollback();
        return false;
    }
    if (!baseDatos.commit()) {
        log(tipoLog::Errores,
            QStringLiteral("Error al confirmar transacción: ") + baseDatos.lastError().text());
        baseDatos.rollback();
        return false;
    }
    log(tipoLog::Modificacion_Datos, textoCorrecto);
    return true;
}

bool guardarBaseDatos::guardarEventosRecurrentes(QList<objetoAuxiliar::datosEventos> eventos)
{
    loteLog lote(pathLog);
    log(tipoLog::Modificacion_Datos,
        QStringLiteral("Insertando ") + QString::number(eventos.size())
            + QStringLiteral(" eventos recurrentes"));
    if (!iniciarTransaccion())
        return false;

    bool correcto = true;
    {
        // Prepared once for the whole series.
        QSqlQuery insertar(baseDatos), actualizar(baseDatos), eliminar(baseDatos);
        correcto = insertar.prepare(sqlInsertar) && actualizar.prepare(sqlActualizar)
            && eliminar.prepare(sqlEliminar);
        if (!correcto) {
            const QSqlQuery &fallida = insertar.lastError().isValid() ? insertar
                : actualizar.lastError().isValid()                    ? actualizar
                                                                      : eliminar;
            log(tipoLog::Errores,
                QStringLiteral("Error al procesar evento: ") + fallida.lastError().text());
        }
        for (int i = 0; correcto && i < eventos.size(); ++i) {
            const objetoAuxiliar::datosEventos &e = eventos.at(i);
            const accionEvento accion = accionDe(e);
            if (accion == accionEvento::Nada)
                continue;
            if (accion == accionEvento::Eliminar) {
                eliminar.bindValue(QStringLiteral(":indexdb"), e.indexDB);
                if (!eliminar.exec()) {
                    log(tipoLog::Errores,
                        QStringLiteral("Error al eliminar evento: ") + eliminar.lastError().text());
                    correcto = false;
                }
                continue;
            }
            QSqlQuery &consulta = accion == accionEvento::Insertar ? insertar : actualizar;
            for (const campo &c : camposEvento(e))
                consulta.bindValue(QLatin1Char(':') + c.columna, c.valor);
            if (accion == accionEvento::Actualizar)
                consulta.bindValue(QStringLiteral(":indexdb"), e.indexDB);
            if (!consulta.exec()) {
                log(tipoLog::Errores,
                    QStringLiteral("Error al procesar evento: ") + consulta.lastError().text());
                correcto = false;
            }
        }
    }

    // A series is stored whole or not at all.
    return terminarTransaccion(correcto,
                               QStringLiteral("Eventos recurrentes insertados correctamente"));
}

bool guardarBaseDatos::eliminarEventosRecurrentes(quint64 id)
{
    log(tipoLog::Modificacion_Datos, QStringLiteral("Eliminando eventos recurrentes"));
    if (!iniciarTransaccion())
        return false;
    bool correcto = false;
    {
        QSqlQuery consulta(baseDatos);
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

bool guardarBaseDatos::guardarEvento(objetoAuxiliar::datosEventos evento)
{
    log(tipoLog::Modificacion_Datos,
        QStringLiteral("Insertando Evento: ") + QString::number(evento.indexDB)
            + QStringLiteral(" del registro: ") + QString::number(evento.id));
    const accionEvento accion = accionDe(evento);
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
    default:
        sql = sqlActualizar;
        valores = camposEvento(evento);
        valores.append({QStringLiteral("indexdb"), evento.indexDB});
        break;
    }
    if (ejecutar(consulta, sql, valores))
        return true;
    log(tipoLog::Errores,
        (accion == accionEvento::Eliminar ? QStringLiteral("Error al eliminar el evento: ")
                                          : QStringLiteral("Error al modificar el Evento: "))
            + consulta.lastError().text());
    return false;
}
