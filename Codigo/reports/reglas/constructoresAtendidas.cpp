/*
 * Turns two kinds of rule into result tables and document values. One kind classes each record
 * into populations by case kind; the other gives each attended appointment to a service. Both walk
 * the context's records once, using the appointment table of citasDeContexto. They add the counts
 * per population or service, then build each table row and each fill marker from sums over the
 * listed indices. A row or cell naming an index outside the rule's lists adds nothing.
 */
#include "reports/reglas/constructoresAtendidas.h"

#include <QVector>

#include <array>

namespace informes {

// ---- Persons attended by kind of case ------------------------------------------

namespace {

// The per-population tally: clases holds the three classes of clasificarCaso, and atenciones holds
// the summed appointment counts.
struct cuentaPoblacion
{
    std::array<int, 3> clases{};
    int atenciones = 0;

    // Example: with clases {4, 2, 5} and 30 attentions, EnIntervencion gives 7, NuevasYReabiertas
    // gives 6, Personas gives 11 and Atenciones gives 30.
    int cifra(cifraAtendidas c) const
    {
        switch (c) {
        case cifraAtendidas::Nuevas: return clases[0];
        case cifraAtendidas::EnIntervencion: return clases[1] + clases[2];
        case cifraAtendidas::Atenciones: return atenciones;
        case cifraAtendidas::Reabiertas: return clases[1];
        case cifraAtendidas::Continuan: return clases[2];
        case cifraAtendidas::NuevasYReabiertas: return clases[0] + clases[1];
        case cifraAtendidas::Personas: return clases[0] + clases[1] + clases[2];
        }
        // Reached only for a value outside the enumeration; such a value adds nothing.
        return 0;
    }
};

} // namespace

resultadoEstadistica construirPersonasAtendidas(const reglaPersonasAtendidas &regla,
                                                const contextoInforme &contexto)
{
    resultadoEstadistica resultado;
    // One tally per population, in the rule's order, so a row's population indices address them
    // directly.
    QVector<cuentaPoblacion> cuentas(regla.poblaciones.size());
    const citasDeContexto citasTabla(contexto);
    for (int i = 0; i < contexto.mujeres.size(); ++i) {
        const objetoAuxiliar::datosMujer &mujer = contexto.mujeres.at(i);
        if (regla.soloConCitas && mujer.citas.isEmpty())
            continue;
        if (regla.expedientesAnotados.contains(mujer.expediente))
            resultado.anotar(regla.lineaExpediente + QString::number(mujer.id));
        // Each kind of count asked once per record.
        int citas[2] = {-1, -1};
        for (int p = 0; p < regla.poblaciones.size(); ++p) {
            const poblacionAtendida &poblacion = regla.poblaciones.at(p);
            if (!poblacion.expedientes.contains(mujer.expediente))
                continue;
            int &n = citas[poblacion.soloInfantil ? 1 : 0];
            if (n < 0)
                n = contarCitas(citasTabla.de(i), contexto.periodo, poblacion.soloInfantil);
            // With siHayCitas, a record with no counted appointment joins neither the class count
            // nor the attentions. Without it, the record is classed even when its count is 0.
            if (poblacion.siHayCitas && n <= 0)
                continue;
            // A record taken by two populations is classed in both. A row adding those populations
            // therefore counts that person twice.
            clasificarCaso(mujer, contexto.periodo.anno, cuentas[p].clases);
            cuentas[p].atenciones += n;
        }
    }

    auto suma = [&cuentas](const QList<int> &poblaciones, cifraAtendidas cifra) {
        int total = 0;
        for (const int p : poblaciones) {
            if (p >= 0 && p < cuentas.size())
                total += cuentas.at(p).cifra(cifra);
        }
        return total;
    };

    tablaInforme tabla{regla.titulo, regla.cabecera, {}, false};
    for (const filaAtendidas &fila : regla.filas) {
        QList<int> valores;
        // A row with its own cifras overrides the rule's columns. Example: cifras {Personas} on
        // populations {0, 1} gives a single value, the classed persons of both populations.
        for (const cifraAtendidas cifra : fila.cifras.isEmpty() ? regla.columnas : fila.cifras)
            valores << suma(fila.poblaciones, cifra);
        tabla.filas << crearFila(fila.etiqueta, valores);
    }
    resultado.tablas << tabla;
    for (const celdaAtendidas &celda : regla.relleno)
        resultado.poner(celda.marcador, suma(celda.poblaciones, celda.cifra));
    return resultado;
}

// ---- Persons and attentions per service -----------------------------------------

resultadoEstadistica construirServiciosPrestados(const reglaServiciosPrestados &regla,
                                                 const contextoInforme &contexto)
{
    resultadoEstadistica resultado;
    // personas and atenciones are indexed like regla.servicios. contada marks the services the
    // current record has already been counted in as a person.
    const int nServicios = regla.servicios.size();
    QVector<int> personas(nServicios, 0);
    QVector<int> atenciones(nServicios, 0);
    QVector<bool> contada(nServicios, false);
    int sinServicio = 0;

    const citasDeContexto citas(contexto);
    for (int i = 0; i < contexto.mujeres.size(); ++i) {
        if (!regla.expedientes.admite(citas.expediente(i)))
            continue;
        const objetoAuxiliar::datosMujer &mujer = contexto.mujeres.at(i);
        // Reset per record, so each record counts at most once as a person in each service,
        // however many of its appointments that service gets.
        contada.fill(false);
        for (const citaInforme &cita : citas.de(i)) {
            if (!citaAtendidaEnPeriodo(mujer, cita, contexto))
                continue;
            int servicio = -1;
            // The services are tried in order and the first one with a matching area wins. An
            // appointment whose professional is in the areas of services 1 and 2 goes to 1 only.
            for (int s = 0; s < nServicios && servicio < 0; ++s) {
                for (const objetoAuxiliar::tipoAreasAtencion area : regla.servicios.at(s)) {
                    if (cita.esDeArea(area)) {
                        servicio = s;
                        break;
                    }
                }
            }
            // An unclaimed appointment is logged with the woman's id on each occurrence. It is
            // counted in sinServicio and in no service.
            if (servicio < 0) {
                ++sinServicio;
                resultado.anotar(QStringLiteral("Profesional Desconocido, Expediente: ")
                                     + QString::number(mujer.id),
                                 regla.categoriaDesconocidas);
                continue;
            }
            ++atenciones[servicio];
            if (!contada.at(servicio)) {
                contada[servicio] = true;
                ++personas[servicio];
            }
        }
    }
    resultado.anotar(QStringLiteral("Numero de Citas de Profesional Desconocido: ")
                         + QString::number(sinServicio),
                     regla.categoriaDesconocidas);

    // Picks persons or attentions per service. Indices outside the services list are skipped.
    auto suma = [&](const QList<int> &servicios, cifraCitas cifra) {
        int total = 0;
        for (const int s : servicios) {
            if (s >= 0 && s < nServicios)
                total += cifra == cifraCitas::Personas ? personas.at(s) : atenciones.at(s);
        }
        return total;
    };

    tablaInforme tabla{regla.titulo, regla.cabecera, {}, false};
    for (const filaServicios &fila : regla.filas) {
        switch (fila.contenido) {
        case contenidoServicios::PersonasYAtenciones:
            tabla.filas << crearFila(fila.etiqueta,
                                     {suma(fila.servicios, cifraCitas::Personas),
                                      suma(fila.servicios, cifraCitas::Atenciones)});
            break;
        case contenidoServicios::SoloAtenciones:
            // The persons column is fixed at 0 here. The row still takes the attentions of its
            // services.
            tabla.filas << crearFila(fila.etiqueta,
                                     {0, suma(fila.servicios, cifraCitas::Atenciones)});
            break;
        case contenidoServicios::SinServicio:
            // This row shows the unclaimed appointments whatever services it lists.
            tabla.filas << crearFila(fila.etiqueta, {0, sinServicio});
            break;
        }
    }
    resultado.tablas << tabla;
    for (const celdaServicios &celda : regla.relleno)
        resultado.poner(celda.marcador, suma(celda.servicios, celda.cifra));
    return resultado;
}

} // namespace informes
