#ifndef CITASGRUPALES_H
#define CITASGRUPALES_H

// Booking a woman into group events, as plain functions of the records: which
// held events the group dialog lists, the texts of their rows, the appointment
// made for one event and the texts that report a booking that failed.

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace citasGrupales {

// The dialog's filter. A group type of 0 lets every group type through
// (0 included); both dates are inclusive.
struct Filtro
{
    int profesional = 0;
    int grupo = 0;
    QDate desde;
    QDate hasta;
};

// A group event (comment exactly "Atencion Grupal") of the professional, of
// the group type and within the dates.
bool eventoListado(const objetoAuxiliar::datosEventos &evento, const Filtro &filtro);

// The events that pass, in the order given.
QList<objetoAuxiliar::datosEventos>
eventosListados(const QList<objetoAuxiliar::datosEventos> &eventos, const Filtro &filtro);

// The name of a group event in the list: "Atencion Grupal" for group 0,
// "A. Grupal - " and the free name for the first "Otro Grupo" of the list,
// otherwise "A. Grupal - " and the group's text.
QString nombreEvento(const objetoAuxiliar::datosEventos &evento, const QMap<int, QString> &grupos);

// Columns "Fecha", "Horas", "Evento" and "Profesional" of an event's row.
QStringList textosFila(const objetoAuxiliar::datosEventos &evento,
                       const QMap<int, QString> &profesionales, const QMap<int, QString> &grupos);

// The new appointment (state 1, no row key yet) of the woman for the event,
// created `hoy`. An event of group 0 is booked under `posicionOtroGrupo`, the
// place of "Otro Grupo" in the installation's list (0 when it has none), and
// named by its free name or, without one, by its comment.
objetoAuxiliar::datosCita citaDeEvento(const objetoAuxiliar::datosEventos &evento, quint64 idMujer,
                                       const QDate &hoy, int posicionOtroGrupo);

// The log line and the notice of an appointment that could not be stored.
QString lineaLogFallo(const objetoAuxiliar::datosEventos &evento);
QString avisoFallo(const objetoAuxiliar::datosEventos &evento);
// The notice of one not stored because another workstation kept the database
// busy past the wait: nothing of it was stored, and it can be booked again.
QString avisoOcupada(const objetoAuxiliar::datosEventos &evento);
// The log line of a ticked row whose event is no longer held.
QString lineaLogSinEvento(int indexDB);
// The box of ticked sessions not booked because they are no longer stored
// within the listed dates (deleted, or moved to another date, at another
// workstation since the listing): its text, then its informative text, which
// names each one as its row showed it: date, hours and name. Singular for one.
QString tituloSinEventos(int sesiones);
QString avisoSinEventos(const QList<objetoAuxiliar::datosEventos> &eventos,
                        const QMap<int, QString> &grupos);

} // namespace citasGrupales

#endif // CITASGRUPALES_H
