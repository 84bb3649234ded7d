// The reader's read of the calendar events of a date window.

#include "store/leerBaseDatos.h"
#include "store/eventosCalendario.h"
#include "store/tablasCampos.h"
#include "core/registroLog.h"

#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>

namespace {
const int tamanoLoteFechas = 500;
const int tamanoLoteFilas = 1000;
} // namespace

void leerBaseDatos::leerEventos(QSqlDatabase db, QDate desde, QDate hasta)
{
    // The window covers whole months.
    desde = QDate(desde.year(), desde.month(), 1);
    hasta = QDate(hasta.year(), hasta.month(), hasta.daysInMonth());

    QSqlQuery fechas(db);
    fechas.setForwardOnly(true);
    if (!fechas.exec(QStringLiteral("SELECT indexDB, fecha FROM EventosCalendario"))) {
        logError(QStringLiteral("Error en la consulta de fechas: ") + db.lastError().text());
        return;
    }
    QList<int> enVentana;
    filtrarEventosPorFecha(fechas, desde, hasta, enVentana);
    if (comprobarFin(fechas, QStringLiteral("Error en la consulta de fechas: ")))
        return;
    fechas.finish();

    // The window's rows replace what is held, also when there are none (the
    // last event of the window deleted elsewhere must go); a read that fails
    // part-way keeps what was held rather than answer with half a window.
    QMap<quint64, objetoAuxiliar::datosEventos> leidos;
    for (int inicio = 0; inicio < enVentana.size(); inicio += tamanoLoteFilas) {
        const QList<int> lote = enVentana.mid(inicio, tamanoLoteFilas);
        QStringList marcas;
        for (int i = 0; i < lote.size(); ++i)
            marcas << QStringLiteral(":index%1").arg(i);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1 FROM EventosCalendario WHERE indexDB IN (%2)")
                          .arg(tablasCampos::listaColumnas<objetoAuxiliar::datosEventos>(),
                               marcas.join(QLatin1Char(','))));
        for (int i = 0; i < lote.size(); ++i)
            query.bindValue(marcas.at(i), lote.at(i));
        if (!query.exec()) {
            logError(QStringLiteral("Error en la consulta de datos: ") + db.lastError().text());
            return;
        }
        const tablasCampos::LectorFilas<objetoAuxiliar::datosEventos> lector(query.record(),
                                                                             tipoInstalacion);
        while (query.next()) {
            objetoAuxiliar::datosEventos e;
            lector.leer(query, e);
            leidos.insert(e.indexDB, e);
        }
        if (comprobarFin(query, QStringLiteral("Error en la consulta de datos: ")))
            return;
    }
    eventosLeidos = leidos;
}

void leerBaseDatos::filtrarEventosPorFecha(QSqlQuery &query, QDate desde, QDate hasta,
                                           QList<int> &resultado)
{
    QVector<QPair<int, QString>> lote;
    lote.reserve(tamanoLoteFechas);
    auto vaciarLote = [&] {
        for (const auto &par : qAsConst(lote)) {
            const QDate fecha = eventosCalendario::fechaDeTexto(
                objetoAuxiliar::descifrarTexto(par.second, tipoInstalacion));
            if (fecha.isValid() && fecha >= desde && fecha <= hasta)
                resultado.append(par.first);
        }
        lote.clear();
    };
    while (query.next()) {
        lote.append(qMakePair(query.value(0).toInt(), query.value(1).toString()));
        if (lote.size() >= tamanoLoteFechas)
            vaciarLote();
    }
    vaciarLote();
}
