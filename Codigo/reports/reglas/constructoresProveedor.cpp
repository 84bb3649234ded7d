/*
 * Counts, for a rule with several providers, each column's cases in four status slots, then adds
 * chosen slots into the table's cells. It walks each record's appointments in turn. An appointment
 * must pass the period test, get the first matching provider and have a case kind mapped to a
 * population. It then marks every column it fits, so a column takes each record at most once. The
 * slot counts are finally summed through `suma` and laid out by tablaDeSumas.
 */
#include "reports/reglas/constructoresProveedor.h"

#include <QVector>

#include <array>

#include "reports/reglas/constructoresInforme.h"

namespace informes {

resultadoEstadistica construirCasosProveedor(const reglaCasosProveedor &regla,
                                             const contextoInforme &contexto)
{
    resultadoEstadistica resultado;
    // Four slots per column, all zero: the status classes that clasificarCasoServicio fills and
    // that terminoProveedor::ranuras index, 0 to 3.
    QVector<std::array<int, 4>> ranuras(regla.columnas.size());
    for (auto &r : ranuras)
        r.fill(0);
    QVector<bool> contada(regla.columnas.size());

    const citasDeContexto citas(contexto);
    for (int i = 0; i < contexto.mujeres.size(); ++i) {
        const objetoAuxiliar::datosMujer &mujer = contexto.mujeres.at(i);
        bool conBaja = false;
        // A leaving reason in any listed service marks the case as left, whichever provider the
        // appointments below belong to.
        for (const auto servicio : regla.servicios)
            conBaja = conBaja || (mujer.*servicio).motivoBaja != 0;
        // Reset for each record, so a column counts a record at most once however many of its
        // appointments fit it.
        contada.fill(false);
        bool persona = false;
        for (const citaInforme &cita : citas.de(i)) {
            if (!citaAtendidaEnPeriodo(mujer, cita, contexto))
                continue;
            int proveedor = -1;
            // The first match wins: with providers {A, B}, an appointment whose area fits both
            // goes to provider 0.
            for (int p = 0; p < regla.proveedores.size() && proveedor < 0; ++p) {
                if (cita.esDeArea(regla.proveedores.at(p)))
                    proveedor = p;
            }
            if (proveedor < 0)
                continue;
            if (!regla.poblaciones.contains(mujer.expediente)) {
                if (!regla.sinAviso.contains(mujer.expediente))
                    resultado.anotar(
                        QStringLiteral("Expediente que no entra en esta tabla del tipo: ")
                        + objetoAuxiliar::claveDeValor("tipoExpediente", mujer.expediente)
                        + QStringLiteral(" en el Expediente: ") + QString::number(cita.id));
                continue;
            }
            // Only the first appointment that reaches the column stage logs lineaPersona;
            // appointments skipped above never do.
            if (!persona) {
                persona = true;
                if (!regla.lineaPersona.isEmpty())
                    resultado.anotar(regla.lineaPersona + QString::number(cita.id));
            }
            const int poblacion = regla.poblaciones.value(mujer.expediente);
            const bool grupal = cita.tipoCita == objetoAuxiliar::Atencion_grupal;
            for (int c = 0; c < regla.columnas.size(); ++c) {
                const columnaProveedor &columna = regla.columnas.at(c);
                // Example: columns {population 0, any provider} and {population 0, provider 1,
                // group}. A population-0 record with an individual appointment of provider 0 marks
                // column 0. A later group appointment of provider 1 marks column 1, and a third
                // such appointment adds nothing.
                if (contada.at(c) || (columna.poblacion >= 0 && columna.poblacion != poblacion))
                    continue;
                if (columna.proveedor >= 0
                    && (columna.proveedor != proveedor || columna.grupal != grupal))
                    continue;
                contada[c] = true;
                // The slot depends on the record, the year and conBaja, not on the appointment, so
                // it doesn't matter which fitting appointment marks the column.
                clasificarCasoServicio(mujer, contexto.periodo.anno, ranuras[c], conBaja);
            }
        }
    }

    auto suma = [&ranuras](const QList<terminoProveedor> &terminos) {
        int total = 0;
        for (const terminoProveedor &t : terminos) {
            // A column or slot out of range adds nothing instead of failing.
            if (t.columna < 0 || t.columna >= ranuras.size())
                continue;
            for (const int r : t.ranuras) {
                if (r >= 0 && r < 4)
                    total += ranuras.at(t.columna)[size_t(r)];
            }
        }
        return total;
    };

    // Each entry of filaProveedor::celdas is a list of terms handed to `suma` to give one cell's
    // number.
    tablaDeSumas(regla, &filaProveedor::celdas, suma, resultado);
    return resultado;
}

} // namespace informes
