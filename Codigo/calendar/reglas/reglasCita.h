#ifndef REGLASCITA_H
#define REGLASCITA_H

// The appointment dialog's rules on plain values: the record built from what
// its widgets hold, the log lines naming the fields a confirmation changes,
// the professional's query text and the subject of the e-mail announcing the
// appointment. The dialog binds its widgets to these.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace reglasCita {

// What the dialog's widgets hold when it is confirmed. List positions are the
// combo boxes' current indices (-1 while a list shows no item).
struct valoresFormulario
{
    int clave = 0; // the dialog's row key: 0 new, the loaded indexDB otherwise
    int modo = 1;  // 1 new, 2 edit; becomes the record's state
    QString idTexto;
    QDate fechaCreacion;
    QDateTime fechaCita;
    int profesional = 0;
    int tipoCita = 0;
    QString tipoCitaOtra;
    int tipoCitaGrupal = 0;
    int acude = 0;
    QString seguimiento;
    int modalidadCita = 0;
    bool listaEspera = false;
    QString comentarioEmergencia;
    int emergenciaVG = 0;
    int valoracionRiesgo = 0;
    int citaConjunta = 0;
    QString observaciones;
    // Whether each date was changed since the appointment was loaded (always
    // true for a new one): until then the loaded date is kept, because the
    // edits cannot show a null date (a waiting-list appointment has none).
    bool fechaCreacionCambiada = true;
    bool fechaCitaCambiada = true;
};

// The record the dialog stores. A list showing no item keeps the code of
// `referencia` (the loaded appointment, or the default record of a new one):
// a stored code the list does not offer, such as modality 2, is never
// replaced by -1.
objetoAuxiliar::datosCita citaDesdeFormulario(const valoresFormulario &valores,
                                              const objetoAuxiliar::datosCita &referencia);

// One text per field whose value differs between the two records, in the
// fixed field order (state, id, waiting list, modality, both dates,
// professional, kind, group, free kind, emergency, risk, emergency comment,
// attendance, joint appointment, follow-up, remarks). Dates compare whole,
// texts by content; the texts carry no values.
QStringList cambiosCita(const objetoAuxiliar::datosCita &cita,
                        const objetoAuxiliar::datosCita &referencia);

// "SELECT * FROM " + tabla + " WHERE profesional = " + the code in decimal.
// The calendar query itself is chosen by kind and code and takes no SQL.
QString consultaCitasProfesional(QString tabla, int profesional);

// "Cita dd de <month> a las HH:mm", the month's full name always in Spanish.
QString asuntoCita(const QDateTime &fechaCita);

} // namespace reglasCita

#endif // REGLASCITA_H
