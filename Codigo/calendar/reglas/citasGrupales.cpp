/*
 * Plain functions behind the group booking dialog. eventoListado decides whether one event passes
 * the dialog's filter, and eventosListados keeps the passing ones in input order. textosFila and
 * nombreEvento build a row's texts from the installation's lists. citaDeEvento turns one ticked
 * event into a new appointment record. The remaining functions build the log lines and notices for
 * bookings that failed, were blocked, or whose event has gone. None keeps state of its own; each
 * reads only its arguments and the constant comment text.
 */
#include "calendar/reglas/citasGrupales.h"

#include "calendar/reglas/reglasCalendario.h"
#include "core/parametrosAyuntamiento.h"

namespace citasGrupales {

namespace {

// The exact comment text that marks an event as a group session; a comment that differs in case or
// spacing is not listed.
const QString atencionGrupal = QStringLiteral("Atencion Grupal");

// Zero-padded day and month with a four-digit year, the same form the row's Fecha column and every
// notice use.
QString textoFecha(const objetoAuxiliar::datosEventos &evento)
{
    return evento.fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

// Start time only, 24-hour and zero-padded; the notices name a session by its date and start, not
// by its end.
QString textoHora(const objetoAuxiliar::datosEventos &evento)
{
    return evento.horaInicio.toString(QStringLiteral("HH:mm"));
}

} // namespace

// Every condition must hold. A filter grupo of 0 skips the group test, and if desde is after hasta
// no event can pass.
bool eventoListado(const objetoAuxiliar::datosEventos &evento, const Filtro &filtro)
{
    return evento.profesional == filtro.profesional && evento.comentario == atencionGrupal
        && (filtro.grupo == 0 || evento.eventoGrupal == filtro.grupo)
        && evento.fecha >= filtro.desde && evento.fecha <= filtro.hasta;
}

// A linear scan; an empty input, or a filter nothing passes, gives an empty list.
QList<objetoAuxiliar::datosEventos>
eventosListados(const QList<objetoAuxiliar::datosEventos> &eventos, const Filtro &filtro)
{
    QList<objetoAuxiliar::datosEventos> listados;
    for (const objetoAuxiliar::datosEventos &evento : eventos)
        if (eventoListado(evento, filtro))
            listados.append(evento);
    return listados;
}

// Looks up the code of the "Otro Grupo" entry in grupos through codigoDeTexto, passing -1 as its
// third argument, and lets textoGrupo build the name from the event's group and free name.
QString nombreEvento(const objetoAuxiliar::datosEventos &evento, const QMap<int, QString> &grupos)
{
    return reglasCalendario::textoGrupo(
        evento.eventoGrupal, evento.eventoOtro, grupos,
        parametrosAyuntamiento::codigoDeTexto(grupos, QStringLiteral("Otro Grupo"), -1), false);
}

// A professional code absent from profesionales gives an empty last column, because QMap::value
// returns a default-constructed QString.
QStringList textosFila(const objetoAuxiliar::datosEventos &evento,
                       const QMap<int, QString> &profesionales, const QMap<int, QString> &grupos)
{
    return {textoFecha(evento), reglasCalendario::textoHoras(evento), nombreEvento(evento, grupos),
            profesionales.value(evento.profesional)};
}

// The type name takes eventoOtro when it has text and otherwise the comment, which for a listed
// event is "Atencion Grupal". For example, eventoGrupal 3 stays 3, while eventoGrupal 0 with
// posicionOtroGrupo 5 is booked under 5. Attendance, mode, waiting list, risk, emergency and joint
// appointment get fixed starting values.
objetoAuxiliar::datosCita citaDeEvento(const objetoAuxiliar::datosEventos &evento, quint64 idMujer,
                                       const QDate &hoy, int posicionOtroGrupo)
{
    objetoAuxiliar::datosCita cita;
    cita.indexDB = 0;
    cita.estadoEnBaseDatos = 1;
    cita.id = idMujer;
    cita.fechaCreacion = hoy;
    // The appointment time joins the event's date and start; the event's end is not carried over.
    cita.fechaCita = QDateTime(evento.fecha, evento.horaInicio);
    cita.profesional = evento.profesional;
    cita.tipoCita = objetoAuxiliar::Atencion_grupal;
    cita.tipoCitaOtra = evento.eventoOtro.isEmpty() ? evento.comentario : evento.eventoOtro;
    cita.tipoCitaGrupal = evento.eventoGrupal != 0 ? evento.eventoGrupal : posicionOtroGrupo;
    cita.acude = objetoAuxiliar::Desconocido;
    cita.modalidadCita = objetoAuxiliar::Presencial;
    cita.listaEspera = false;
    cita.valoracionRiesgo = 1;
    cita.emergenciaVG = 0;
    cita.citaConjunta = 0;
    return cita;
}

// Only the date and the start appear, so two failures at the same slot give identical lines.
QString lineaLogFallo(const objetoAuxiliar::datosEventos &evento)
{
    return QStringLiteral("Error al General la Cita del: ") + textoFecha(evento)
        + QStringLiteral(" a las: ") + textoHora(evento);
}

QString avisoFallo(const objetoAuxiliar::datosEventos &evento)
{
    return QStringLiteral("La Cita del: ") + textoFecha(evento) + QStringLiteral(" a las: ")
        + textoHora(evento)
        + QStringLiteral(" no se ha podido guardar, por favor, intentelo mas tarde.");
}

// Differs from avisoFallo only in the reason it gives, so the caller picks one by why the store
// refused.
QString avisoOcupada(const objetoAuxiliar::datosEventos &evento)
{
    return QStringLiteral("La Cita del: ") + textoFecha(evento) + QStringLiteral(" a las: ")
        + textoHora(evento)
        + QStringLiteral(" no se ha guardado: otro puesto está usando la base de datos en este "
                         "momento. Espere unos segundos y vuelva a intentarlo.");
}

// Only the key is available, because the event record itself is no longer held.
QString lineaLogSinEvento(int indexDB)
{
    return QStringLiteral("Cita Grupal no generada: el evento ") + QString::number(indexDB)
        + QStringLiteral(" ya no esta cargado");
}

// Singular only for exactly one session; zero also gets the plural.
QString tituloSinEventos(int sesiones)
{
    return sesiones == 1 ? QStringLiteral("Cita Grupal no generada")
                         : QStringLiteral("Citas Grupales no generadas");
}

// The intro switches to singular for exactly one event. Then one line per event, in list order,
// gives its date, hours and name, matching the first three columns of textosFila so the user can
// recognise the row ticked.
QString avisoSinEventos(const QList<objetoAuxiliar::datosEventos> &eventos,
                        const QMap<int, QString> &grupos)
{
    QString aviso = eventos.size() == 1
        ? QStringLiteral("Esta sesión ya no está en el calendario en las fechas listadas: se ha "
                         "eliminado (o cambiado de fecha) en otro puesto. No se ha guardado su "
                         "cita:")
        : QStringLiteral("Estas sesiones ya no están en el calendario en las fechas listadas: se "
                         "han eliminado (o cambiado de fecha) en otro puesto. No se ha guardado "
                         "su cita:");
    for (const objetoAuxiliar::datosEventos &evento : eventos)
        aviso += QLatin1Char('\n') + textoFecha(evento) + QStringLiteral(", ")
            + reglasCalendario::textoHoras(evento) + QStringLiteral(", ")
            + nombreEvento(evento, grupos);
    return aviso;
}

} // namespace citasGrupales
