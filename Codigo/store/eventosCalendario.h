#ifndef EVENTOSCALENDARIO_H
#define EVENTOSCALENDARIO_H

// The stored forms of a calendar event (table EventosCalendario) shared by the
// writer, the reader and the controller's calendar query.

#include "core/objetoAuxiliar.h"

#include <QString>

namespace eventosCalendario {

// Text forms of the enciphered columns fecha, horaInicio and horaFin.
QString textoFecha(const QDate &fecha);
QString textoHora(const QTime &hora);
QDate fechaDeTexto(const QString &texto);
QTime horaDeTexto(const QString &texto);

// The deciphered text of the comentarios column: an indented JSON object with
// the string members "color" (#rrggbb), "comentario", "eventoGrupal" (decimal),
// "eventoOtro" and "prioridad" (decimal), keys in alphabetical order.
QString textoComentarios(const objetoAuxiliar::datosEventos &evento);

// Takes the deciphered comentarios text into the event. A JSON object gives
// comentario and color, and with `completo` also eventoGrupal, eventoOtro and
// prioridad; any other text is the comment whole and the rest is left as it is.
void leerComentarios(const QString &texto, objetoAuxiliar::datosEventos &evento,
                     bool completo = true);

} // namespace eventosCalendario

#endif // EVENTOSCALENDARIO_H
