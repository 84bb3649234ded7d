#ifndef CONSULTASCALENDARIO_H
#define CONSULTASCALENDARIO_H

// The calendar query of the appointment dialog: one professional's
// appointments or calendar events dated on a day or later. It runs on the
// connection it is given, already open, in the calling thread; rows are
// decoded from the records' field tables.

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "core/objetoAuxiliar.h"

namespace consultasCalendario {

// The appointments (table Citas) of the professional whose fechaCita falls on
// `desde` or later, in row order, with the members the dialog shows: indexDB,
// id, fechaCreacion, fechaCita, profesional, tipoCita, tipoCitaGrupal,
// tipoCitaOtra, acude, modalidadCita, listaEspera, seguimiento, emergenciaVG,
// valoracionRiesgo and comentarioEmergencia; citaConjunta, observaciones and
// the row state keep their defaults. False when the statement fails (the
// driver's text in *error).
bool citasDesde(QSqlDatabase db, int modoCifrado, int profesional, const QDate &desde,
                QList<objetoAuxiliar::datosCita> &citas, QString *error = nullptr);

// The calendar events (table EventosCalendario) of the professional whose
// fecha is `desde` or later, in row order: every column, and of the comments
// only "comentario" and "color" (eventoGrupal, eventoOtro and prioridad keep
// their defaults). False when the statement fails.
bool eventosDesde(QSqlDatabase db, int modoCifrado, int profesional, const QDate &desde,
                  QList<objetoAuxiliar::datosEventos> &eventos, QString *error = nullptr);

} // namespace consultasCalendario

#endif // CONSULTASCALENDARIO_H
