/*
 * Builds the follow-up sheet's placeholder values for one woman. The first judicial order flagged
 * as a protection order fills the order fields, otherwise defaults stand. Her case number and full
 * name follow. Her appointments are written out by textoHistorialCitas into one multi-line text
 * for a single placeholder, which is then handed to crearDocumentoWord.
 */
#include "ExportarWord/documentoHojaSeguimiento.h"

namespace {

// Lines end in CR LF throughout the history text.
const QString finDeLinea = QStringLiteral("\r\n");

} // namespace

QString textoHistorialCitas(const QList<objetoAuxiliar::datosCita> &citas,
                            const objetoAuxiliar::datosAyuntamiento &ayuntamiento)
{
    // The separator is CR LF, 50 hyphens and CR LF.
    const QString separador = finDeLinea + QString(50, QLatin1Char('-')) + finDeLinea;
    QString historial;
    for (const auto &cita : citas) {
        QString seguimiento = cita.seguimiento;
        // Only "<" and ">" are removed from the notes; everything else stays as typed.
        seguimiento.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
        const QStringList lineas{
            QStringLiteral("Fecha de Cita: ")
                + cita.fechaCita.toString(QStringLiteral("dd/MM/yyyy - HH:mm")),
            QStringLiteral("Profesional Atención: ")
                + objetoAuxiliar::nombreTipoProfesional(cita.profesional, ayuntamiento),
            QStringLiteral("Tipo de Cita: ")
                + objetoAuxiliar::etiquetaDeValor("tipoCita", cita.tipoCita),
            QStringLiteral("Acudió a la Cita: ")
                + objetoAuxiliar::claveDeValor("tipoAcude", cita.acude),
            QStringLiteral("Modalidad de la Cita: ")
                + objetoAuxiliar::claveDeValor("tipoModalidadCita", cita.modalidadCita),
            QStringLiteral("Seguimiento: ") + seguimiento,
        };
        // The separator also follows the last entry. An empty list gives an empty history.
        historial += lineas.join(finDeLinea) + separador;
    }
    return historial;
}

mapaMarcadores valoresHojaSeguimiento(const objetoAuxiliar::datosMujer &mujer,
                                      const objetoAuxiliar::datosAyuntamiento &ayuntamiento)
{
    // The defaults stand when she has no protection order.
    mapaMarcadores valores{{QStringLiteral("$01$"), "No"},
                           {QStringLiteral("$02$"), "-"},
                           {QStringLiteral("$03$"), "-"},
                           {QStringLiteral("$04$"), "-"}};
    // Only the first order flagged as a protection order is printed; the break skips the rest.
    for (const auto &orden : mujer.ordenesJudiciales) {
        if (!orden.ordenDeProteccion)
            continue;
        // An invalid start or end date prints as empty text.
        const QString formato = QStringLiteral("dd/MM/yyyy");
        valores.insert(QStringLiteral("$01$"), "Si");
        valores.insert(QStringLiteral("$02$"),
                       objetoAuxiliar::etiquetaDeValor("tipoOrdenProteccion", orden.tipoOrden));
        valores.insert(QStringLiteral("$03$"), orden.inicioOrden.toString(formato));
        valores.insert(QStringLiteral("$04$"), orden.finOrden.toString(formato));
        break;
    }
    valores.insert(QStringLiteral("$05$"), mujer.numeroExpedienteMunicipal);
    // The parts are joined with single blanks, so an empty second surname leaves a trailing blank.
    valores.insert(QStringLiteral("$06$"),
                   mujer.nombre + QLatin1Char(' ') + mujer.apellido1 + QLatin1Char(' ')
                       + mujer.apellido2);
    valores.insert(QStringLiteral("$08$"),
                   valorMarcador(textoHistorialCitas(mujer.citas, ayuntamiento), true));
    return valores;
}

codigoExportacion crearDocumentoHojaSeguimiento(objetoAuxiliar::datosMujer mujer, QString ruta,
                                                objetoAuxiliar::datosAyuntamiento ayuntamiento)
{
    return crearDocumentoWord(QStringLiteral(":/datos/Seguimiento/HojaSeguimiento.docx"), ruta,
                              ayuntamiento, valoresHojaSeguimiento(mujer, ayuntamiento));
}
