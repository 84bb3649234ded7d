// The reader's reads of the calendar events: the window it holds, and the
// events of a period asked for apart.

#include "store/leerBaseDatos.h"
#include "store/eventosCalendario.h"
#include "store/tablasCampos.h"
#include "core/fechasTexto.h"
#include "core/registroLog.h"

#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>

#include <memory>

namespace {
// Dates are decrypted and filtered in batches of this many rows.
const int tamanoLoteFechas = 500;
// Each full-row query binds at most this many indexes in its IN list.
const int tamanoLoteFilas = 1000;
} // namespace

void leerBaseDatos::leerEventos(QSqlDatabase db, QDate desde, QDate hasta)
{
    // The window covers whole months.
    desde = QDate(desde.year(), desde.month(), 1);
    // The end moves to the month's last day, so a bound on the 10th of a 30-day month becomes the
    // 30th.
    hasta = QDate(hasta.year(), hasta.month(), hasta.daysInMonth());

    // The window's rows replace what is held, also when there are none (the
    // last event of the window deleted elsewhere must go); a read that fails
    // part-way keeps what was held rather than answer with half a window.
    QMap<quint64, objetoAuxiliar::datosEventos> leidos;
    // A false return means the read stopped part-way, so the partial map is thrown away.
    if (leerEventosEntre(db, desde, hasta, leidos))
        eventosLeidos = leidos;
}

void leerBaseDatos::startLecturaEventos(QDate desde, QDate hasta)
{
    // The emit below decides on this flag alone; the return of leerEventosEntre is not checked
    // here.
    lecturaFallida = false;
    auto lote = std::make_unique<loteLog>(pathLog);
    const fechasTexto::MemoriaFechasHora fechasHora;
    QMap<quint64, objetoAuxiliar::datosEventos> leidos;
    QSqlDatabase db;
    if (abrirConexion(db)) {
        logEvento(QStringLiteral("Buscando DB Periodo de Eventos ")
                  + (desde.isNull() ? QStringLiteral("-") : desde.toString(Qt::ISODate))
                  + QStringLiteral(" a ")
                  + (hasta.isNull() ? QStringLiteral("-") : hasta.toString(Qt::ISODate)));
        leerEventosEntre(db, desde, hasta, leidos);
    }
    // This is called whether or not the connection opened.
    cerrarConexion(db);
    // The log batch is destroyed before the signal is emitted.
    lote.reset();
    // Half a period is no answer: a failure sends no event at all.
    emit finishReadEventos(lecturaFallida ? QList<objetoAuxiliar::datosEventos>() : leidos.values(),
                           lecturaFallida);
}

// The events are read in two passes: first every row's index and stored date text, filtered here
// after decryption, then the full rows of the kept indexes only.
bool leerBaseDatos::leerEventosEntre(QSqlDatabase db, QDate desde, QDate hasta,
                                     QMap<quint64, objetoAuxiliar::datosEventos> &leidos)
{
    QSqlQuery fechas(db);
    fechas.setForwardOnly(true);
    if (!fechas.exec(QStringLiteral("SELECT indexDB, fecha FROM EventosCalendario"))) {
        logError(QStringLiteral("Error en la consulta de fechas: ") + db.lastError().text());
        return false;
    }
    QList<int> enPeriodo;
    filtrarEventosPorFecha(fechas, desde, hasta, enPeriodo);
    // A true result from comprobarFin means the scan ended on an error, and the read is abandoned.
    if (comprobarFin(fechas, QStringLiteral("Error en la consulta de fechas: ")))
        return false;
    // The date query is released before the row queries run on the same connection.
    fechas.finish();

    // With 2500 indexes the chunks start at 0, 1000 and 2000, and the last one holds 500.
    for (int inicio = 0; inicio < enPeriodo.size(); inicio += tamanoLoteFilas) {
        const QList<int> lote = enPeriodo.mid(inicio, tamanoLoteFilas);
        QStringList marcas;
        for (int i = 0; i < lote.size(); ++i)
            marcas << QStringLiteral(":index%1").arg(i);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // Indexes are bound to :index0, :index1 and so on, one placeholder per index in the chunk.
        query.prepare(QStringLiteral("SELECT %1 FROM EventosCalendario WHERE indexDB IN (%2)")
                          .arg(tablasCampos::listaColumnas<objetoAuxiliar::datosEventos>(),
                               marcas.join(QLatin1Char(','))));
        for (int i = 0; i < lote.size(); ++i)
            query.bindValue(marcas.at(i), lote.at(i));
        if (!query.exec()) {
            logError(QStringLiteral("Error en la consulta de datos: ") + db.lastError().text());
            return false;
        }
        // The reader is built from each chunk's own query record.
        const tablasCampos::LectorFilas<objetoAuxiliar::datosEventos> lector(query.record(),
                                                                             tipoInstalacion);
        while (query.next()) {
            objetoAuxiliar::datosEventos e;
            lector.leer(query, e);
            // Rows are keyed by indexDB, so a repeated index keeps the last row read.
            leidos.insert(e.indexDB, e);
        }
        if (comprobarFin(query, QStringLiteral("Error en la consulta de datos: ")))
            return false;
    }
    return true;
}

void leerBaseDatos::filtrarEventosPorFecha(QSqlQuery &query, QDate desde, QDate hasta,
                                           QList<int> &resultado)
{
    QVector<QPair<int, QString>> lote;
    lote.reserve(tamanoLoteFechas);
    // Without bounds every row is taken, whatever its date holds.
    const bool todas = desde.isNull() && hasta.isNull();
    auto vaciarLote = [&] {
        for (const auto &par : qAsConst(lote)) {
            if (todas) {
                resultado.append(par.first);
                continue;
            }
            const QDate fecha = eventosCalendario::fechaDeTexto(
                objetoAuxiliar::descifrarTexto(par.second, tipoInstalacion));
            // A null bound leaves that side open, and a date that does not parse is dropped
            // whenever a bound is set.
            if (fecha.isValid() && (desde.isNull() || fecha >= desde)
                && (hasta.isNull() || fecha <= hasta))
                resultado.append(par.first);
        }
        lote.clear();
    };
    while (query.next()) {
        lote.append(qMakePair(query.value(0).toInt(), query.value(1).toString()));
        if (lote.size() >= tamanoLoteFechas)
            vaciarLote();
    }
    // This flushes the leftover partial batch; 1234 rows give two full batches of 500 and then
    // 234.
    vaciarLote();
}
