/*
 * Reads one professional's appointments or calendar events dated on a given day or later. Both go
 * through consultar, which prepares the fixed SELECT on the record type's table from tablasCampos
 * and binds the professional. Each function then builds two LectorFilas readers over the same
 * record. The first reads only the date column, so rows before desde are skipped without decoding
 * the rest. The second reads the kept row's columns, with modoCifrado passed to both. The date
 * filter is applied in the program, not in SQL.
 */
#include "store/consultasCalendario.h"

#include "store/tablasCampos.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace consultasCalendario {

namespace {

using OA = objetoAuxiliar;

// The statement is fixed; only the professional comes from the caller.
template <typename R> bool consultar(QSqlQuery &consulta, int profesional, QString *error)
{
    // Rows are walked once with next(), so the query needs no backward navigation.
    consulta.setForwardOnly(true);
    bool correcto
        = consulta.prepare(QStringLiteral("SELECT * FROM %1 WHERE profesional = :profesional")
                               .arg(QLatin1String(tablasCampos::tabla<R>().nombre)));
    if (correcto) {
        consulta.bindValue(QStringLiteral(":profesional"), profesional);
        correcto = consulta.exec();
    }
    // On success *error is left untouched.
    if (!correcto && error)
        *error = consulta.lastError().text();
    return correcto;
}

} // namespace

bool citasDesde(QSqlDatabase db, int modoCifrado, int profesional, const QDate &desde,
                QList<objetoAuxiliar::datosCita> &citas, QString *error)
{
    // Built once and limits which members the reader fills; any member not listed keeps its
    // default.
    static const QStringList columnas = {QStringLiteral("indexDB"),
                                         QStringLiteral("id"),
                                         QStringLiteral("fechaCreacion"),
                                         QStringLiteral("fechaCita"),
                                         QStringLiteral("profesional"),
                                         QStringLiteral("tipoCita"),
                                         QStringLiteral("tipoCitaGrupal"),
                                         QStringLiteral("tipoCitaOtra"),
                                         QStringLiteral("acude"),
                                         QStringLiteral("modalidadCita"),
                                         QStringLiteral("listaEspera"),
                                         QStringLiteral("seguimiento"),
                                         QStringLiteral("emergenciaVG"),
                                         QStringLiteral("valoracionRiesgo"),
                                         QStringLiteral("comentarioEmergencia")};

    QSqlQuery consulta(db);
    if (!consultar<OA::datosCita>(consulta, profesional, error))
        return false;
    // The date first: only the rows that stay are deciphered whole.
    const tablasCampos::LectorFilas<OA::datosCita> fecha(consulta.record(), modoCifrado,
                                                         {QStringLiteral("fechaCita")});
    const tablasCampos::LectorFilas<OA::datosCita> lector(consulta.record(), modoCifrado, columnas);
    while (consulta.next()) {
        OA::datosCita cita;
        fecha.leer(consulta, cita);
        // A row whose date cannot be read is dropped along with those before desde. Only the date
        // part is compared, so an appointment at any hour of desde stays.
        if (!cita.fechaCita.isValid() || cita.fechaCita.date() < desde)
            continue;
        // fechaCita is in columnas too, so this pass reads it again along with the rest.
        lector.leer(consulta, cita);
        citas.append(cita);
    }
    // True even when no row matches; citas is only appended to, so earlier contents stay.
    return true;
}

bool eventosDesde(QSqlDatabase db, int modoCifrado, int profesional, const QDate &desde,
                  QList<objetoAuxiliar::datosEventos> &eventos, QString *error)
{
    QSqlQuery consulta(db);
    if (!consultar<OA::datosEventos>(consulta, profesional, error))
        return false;
    const tablasCampos::LectorFilas<OA::datosEventos> fecha(consulta.record(), modoCifrado,
                                                            {QStringLiteral("fecha")});
    // Without a column list this reader fills every column of the table.
    const tablasCampos::LectorFilas<OA::datosEventos> lector(consulta.record(), modoCifrado);
    // A default-constructed event supplies the values the three comment members are reset to
    // below.
    const OA::datosEventos porDefecto;
    while (consulta.next()) {
        OA::datosEventos evento;
        fecha.leer(consulta, evento);
        if (!evento.fecha.isValid() || evento.fecha < desde)
            continue;
        lector.leer(consulta, evento);
        // The dialog takes only the comment and the colour of the comments.
        evento.eventoGrupal = porDefecto.eventoGrupal;
        evento.eventoOtro = porDefecto.eventoOtro;
        evento.prioridad = porDefecto.prioridad;
        eventos.append(evento);
    }
    // As with citas, eventos is appended to and never cleared.
    return true;
}

} // namespace consultasCalendario
