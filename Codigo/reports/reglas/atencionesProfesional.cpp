/*
 * Builds one professional's attentions workbook rows. It walks every appointment of every record
 * and keeps those that pass the date, period, professional and attendance tests.
 */
#include "reports/reglas/atencionesProfesional.h"

#include "reports/reglas/reglasVentanaInformes.h"

namespace ventanaInformes {

QList<datosAtencionProfesional>
atencionesProfesional(const QMap<quint64, objetoAuxiliar::datosMujer> &registros, int anno,
                      int periodo, const QDate &desde, const QDate &hasta, int profesional)
{
    QList<datosAtencionProfesional> filas;
    for (const objetoAuxiliar::datosMujer &mujer : registros) {
        for (const objetoAuxiliar::datosCita &cita : mujer.citas) {
            const QDate fecha = cita.fechaCita.date();
            // The date must pass both the window's chosen range and the report's year and period.
            // An appointment of this professional whose attendance is unknown gives no row.
            if (!fechaEnMesSeleccionado(fecha, mesPersonalizado, desde, hasta)
                || !objetoAuxiliar::fechaEnPeriodo(fecha, anno, periodo)
                || cita.profesional != profesional || cita.acude == objetoAuxiliar::Desconocido)
                continue;
            datosAtencionProfesional fila;
            fila.numeroExpedienteMunicipal = mujer.numeroExpedienteMunicipal;
            fila.nombreCompleto = mujer.apellido1 + QLatin1Char(' ') + mujer.apellido2
                + QStringLiteral(", ") + mujer.nombre;
            // The last court order in list order is taken; a woman with no order gets 0.
            fila.tipoOrden = mujer.ordenesJudiciales.isEmpty()
                ? 0
                : mujer.ordenesJudiciales.constLast().tipoOrden;
            fila.acude = cita.acude;
            fila.fechaCita = fecha;
            filas << fila;
        }
    }
    return filas;
}

} // namespace ventanaInformes
