/*
 * Turns the appointment dialog's widget values into the record it stores, lists the fields that
 * differ between two records, and builds two texts: a per-professional query and an e-mail
 * subject. citaDesdeFormulario needs the loaded record as its reference, so that untouched dates
 * and list codes keep their loaded values. cambiosCita then compares two such records. No function
 * keeps state, so they can be called in any order.
 */
#include "calendar/reglas/reglasCita.h"

#include "calendar/reglas/reglasCalendario.h"
#include "casefile/reglas/reglasDialogos.h"
#include "core/textosEspanol.h"

namespace reglasCita {

using OA = objetoAuxiliar;
namespace rd = reglasDialogos;

OA::datosCita citaDesdeFormulario(const valoresFormulario &v, const OA::datosCita &referencia)
{
    OA::datosCita cita;
    cita.indexDB = v.clave;
    cita.estadoEnBaseDatos = v.modo;
    cita.id = rd::idDesdeTexto(v.idTexto);
    // The creation date is a QDate and the appointment date a QDateTime, so each has its own
    // helper. Both helpers take the flag that says whether the widget value replaces the
    // reference's value.
    cita.fechaCreacion
        = rd::fechaConservada(v.fechaCreacion, referencia.fechaCreacion, v.fechaCreacionCambiada);
    cita.fechaCita
        = rd::fechaHoraConservada(v.fechaCita, referencia.fechaCita, v.fechaCitaCambiada);
    // Every combo-box code goes through codigoConservado. Free texts, the waiting-list flag and
    // the follow-up are copied as they stand, because only a list position can be -1.
    cita.profesional = rd::codigoConservado(v.profesional, referencia.profesional);
    cita.tipoCita = rd::codigoConservado(v.tipoCita, referencia.tipoCita);
    cita.tipoCitaOtra = v.tipoCitaOtra;
    cita.tipoCitaGrupal = rd::codigoConservado(v.tipoCitaGrupal, referencia.tipoCitaGrupal);
    cita.acude = rd::codigoConservado(v.acude, referencia.acude);
    cita.seguimiento = v.seguimiento;
    cita.modalidadCita = rd::codigoConservado(v.modalidadCita, referencia.modalidadCita);
    cita.listaEspera = v.listaEspera;
    cita.comentarioEmergencia = v.comentarioEmergencia;
    cita.emergenciaVG = rd::codigoConservado(v.emergenciaVG, referencia.emergenciaVG);
    cita.valoracionRiesgo = rd::codigoConservado(v.valoracionRiesgo, referencia.valoracionRiesgo);
    // The record keeps citaConjunta as an 8-bit code, hence the explicit cast to quint8.
    cita.citaConjunta = quint8(rd::codigoConservado(v.citaConjunta, referencia.citaConjunta));
    cita.observaciones = v.observaciones;
    return cita;
}

QStringList cambiosCita(const OA::datosCita &a, const OA::datosCita &b)
{
    // Each entry pairs a comparison, evaluated once when the array is built, with its log text.
    // The array order is the order of the returned lines. Example: records that differ only in
    // fechaCita and observaciones give "Modificado la fecha de la cita", then "Modificado las
    // Observaciones de la Cita".
    const struct
    {
        bool cambiado;
        const char *texto;
    } campos[] = {
        {a.estadoEnBaseDatos != b.estadoEnBaseDatos, "Modificado el estadoEnBaseDatos"},
        {a.id != b.id, "Modificado el id"},
        {a.listaEspera != b.listaEspera, "Modificado la lista de espera"},
        {a.modalidadCita != b.modalidadCita, "Modificado la modalidad de cita"},
        {a.fechaCreacion != b.fechaCreacion, "Modificado la fecha de Creacion de la cita"},
        {a.fechaCita != b.fechaCita, "Modificado la fecha de la cita"},
        {a.profesional != b.profesional, "Modificado el profesional"},
        {a.tipoCita != b.tipoCita, "Modificado el tipo de cita"},
        {a.tipoCitaGrupal != b.tipoCitaGrupal, "Modificado la cita grupal"},
        {a.tipoCitaOtra != b.tipoCitaOtra, "Modificado el Cita Otra"},
        {a.emergenciaVG != b.emergenciaVG, "Modificado la Emergencia VG"},
        {a.valoracionRiesgo != b.valoracionRiesgo, "Modificado la Valoracion Riesgo"},
        {a.comentarioEmergencia != b.comentarioEmergencia,
         "Modificado el Comentario de Emergencia"},
        {a.acude != b.acude, "Modificado el si Acude"},
        {a.citaConjunta != b.citaConjunta, "Modificado la Cita Conjunta"},
        {a.seguimiento != b.seguimiento, "Modificado el Seguimiento"},
        {a.observaciones != b.observaciones, "Modificado las Observaciones de la Cita"},
    };
    // Two identical records give an empty list.
    QStringList lineas;
    for (const auto &campo : campos)
        if (campo.cambiado)
            lineas << QString::fromUtf8(campo.texto);
    return lineas;
}

// Example: tabla "citas" and code 7 give "SELECT * FROM citas WHERE profesional = 7".
QString consultaCitasProfesional(QString tabla, int profesional)
{
    return QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE profesional = ")
        + QString::number(profesional);
}

QString asuntoCita(const QDateTime &fechaCita)
{
    // The Spanish locale names the month whatever the system locale is. Day and time use fixed
    // numeric patterns, so 5 March at 9:30 gives "Cita 05 de marzo a las 09:30".
    const QLocale es = textosEspanol::locale();
    return QStringLiteral("Cita ") + es.toString(fechaCita.date(), QStringLiteral("dd"))
        + QStringLiteral(" de ") + es.toString(fechaCita.date(), QStringLiteral("MMMM"))
        + QStringLiteral(" a las ") + es.toString(fechaCita.time(), QStringLiteral("HH:mm"));
}

} // namespace reglasCita
