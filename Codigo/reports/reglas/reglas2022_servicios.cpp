// Sections E to H of the 2022 report, one per assistance service (E
// psychology for women, F psychology for minors, G social care, H legal
// advice): the cases and attentions by the status of the case, the causes of
// leaving and the monthly evolution with the waiting list.

#include "reports/reglas/estadisticas2022.h"

namespace informes::anno2022 {

namespace {

using datosMujer = objetoAuxiliar::datosMujer;
using datosAsistencia = objetoAuxiliar::datosAsistencia;
using servicioMujer = datosAsistencia datosMujer::*;

// The status slots: 0 new, 1 reopened, 2 continuing, 3 left the service.
const QList<filaCasos> &filasCasos()
{
    // Built once on first call and handed back by reference; each row sums the listed status
    // slots, so "EN INTERVENCIÓN" adds reopened (1) and continuing (2) cases, and the total row
    // adds all four slots, including those who left.
    static const QList<filaCasos> filas{{QStringLiteral("NUEVOS"), {0}},
                                        {QStringLiteral("EN INTERVENCIÓN"), {1, 2}},
                                        {QStringLiteral("BAJAS SERVICIO"), {3}},
                                        {QStringLiteral("TOTAL CASOS ATENDIDOS"), {0, 1, 2, 3}}};
    return filas;
}

} // namespace

// ---- Cases and attentions ------------------------------------------------------------

reglaCasosServicio asistenciaPsicologicaMujeres()
{
    // Population slots used by both poblaciones and columnas: Mujeres is 0 and Adolescentes is 1.
    enum { Mujeres, Adolescentes };
    reglaCasosServicio r;
    r.lineaInicio = QStringLiteral("Comenzando Exportacion Asistencia Psicologica Mujeres");
    r.area = objetoAuxiliar::Area_Psicologia;
    // Maps each kind of case file to the population slot it is counted under, so the three adult
    // kinds share slot 0 and the two minor kinds share slot 1.
    r.poblaciones = {{objetoAuxiliar::Mujer_victima_violencia_genero, Mujeres},
                     {objetoAuxiliar::Otra_persona_dependiente, Mujeres},
                     {objetoAuxiliar::Familiar_victima_mortal, Mujeres},
                     {objetoAuxiliar::Menor_victima_violencia_genero, Adolescentes},
                     {objetoAuxiliar::Menor_hijo_de_victima, Adolescentes}};
    r.sinAviso = {objetoAuxiliar::Atencion_especializada};
    r.servicio = &datosMujer::asesoriaPsicologica;
    // Each column pairs a population slot with a group flag (false for individual, true for
    // group), in the same order as the four data headers below.
    r.columnas = {{Mujeres, false}, {Adolescentes, false}, {Mujeres, true}, {Adolescentes, true}};
    // This table shares its title with the specialised monthly table.
    r.titulo = QStringLiteral("Información especializada - Evolucion Mensual");
    r.cabecera
        = QStringList{"Tipo de Casos", "Numero Atencion Individual Mujer",
                      "Numero Atencion Individual Adolescentes", "Numero Atencion Grupal Mujeres",
                      "Numero Atencion Grupal Adolescentes"};
    // A copy of the shared row list, so the table rows read the same status slots as the G and H
    // tables.
    r.filas = filasCasos();
    // Column by column ("$E1$" .. "$E3$", "$E6$" ...), then the totals of all
    // four slots.
    for (int col = 0; col < r.columnas.size(); ++col) {
        // For column col the three cells are 1+5·col, 2+5·col and 3+5·col; for example, col 2
        // (women, group) fills "$E11$", "$E12$" and "$E13$", and col 3 fills "$E16$" to "$E18$".
        r.relleno << celdaCasos{marcador(QStringLiteral("E"), 1 + 5 * col), col, {0}}
                  << celdaCasos{marcador(QStringLiteral("E"), 2 + 5 * col), col, {1, 2}}
                  << celdaCasos{marcador(QStringLiteral("E"), 3 + 5 * col), col, {3}};
    }
    // The four totals land in "$E20$" to "$E23$", one per column in the same order; unlike G and
    // H, these include those who left.
    for (int col = 0; col < r.columnas.size(); ++col)
        r.relleno << celdaCasos{marcador(QStringLiteral("E"), 20 + col), col, {0, 1, 2, 3}};
    return r;
}

namespace {

// Social care and legal advice: one population, individual and group
// columns; the document's totals leave out those who left the service.
reglaCasosServicio casosMujeres(const QString &lineaInicio, objetoAuxiliar::tipoAreasAtencion area,
                                servicioMujer servicio, const QString &titulo, const QString &letra)
{
    reglaCasosServicio r;
    r.lineaInicio = lineaInicio;
    r.area = area;
    // All six kinds of case file go to population 0, so a single population feeds both columns.
    for (const int expediente :
         {objetoAuxiliar::Mujer_victima_violencia_genero,
          objetoAuxiliar::Menor_victima_violencia_genero, objetoAuxiliar::Menor_hijo_de_victima,
          objetoAuxiliar::Otra_persona_dependiente, objetoAuxiliar::Mayor_hijo_de_victima,
          objetoAuxiliar::Familiar_victima_mortal})
        r.poblaciones.insert(expediente, 0);
    r.sinAviso = {objetoAuxiliar::Atencion_especializada};
    r.servicio = servicio;
    // Both columns read population 0; the flag separates individual (false) from group (true)
    // attention.
    r.columnas = {{0, false}, {0, true}};
    r.titulo = titulo;
    r.cabecera
        = QStringList{"Tipo de Casos", "Numero Atencion Individual", "Numero Atencion Grupal"};
    r.filas = filasCasos();
    // With letter G, column 0 fills "$G1$" to "$G3$" and column 1 fills "$G6$" to "$G8$",
    // following the same 5-step spacing as section E.
    for (int col = 0; col < r.columnas.size(); ++col) {
        r.relleno << celdaCasos{marcador(letra, 1 + 5 * col), col, {0}}
                  << celdaCasos{marcador(letra, 2 + 5 * col), col, {1, 2}}
                  << celdaCasos{marcador(letra, 3 + 5 * col), col, {3}};
    }
    // Totals go to "$G10$" and "$G11$" (or H) and add slots 0 to 2 only, while the table's own
    // total row also adds slot 3.
    for (int col = 0; col < r.columnas.size(); ++col)
        r.relleno << celdaCasos{marcador(letra, 10 + col), col, {0, 1, 2}};
    return r;
}

} // namespace

reglaMenoresProveedor asistenciaPsicologicaMenores()
{
    // Kinds of counters: new, continuing, leaving. Columns: children, then
    // individual and group attentions by the municipal (first) or the
    // itinerant (second) child psychologist.
    enum { Nuevos, Continuan, Bajas };
    reglaMenoresProveedor r;
    // Only files of minors who are children of a victim are counted in this table.
    r.expedientes = seleccionExpedientes::solo({objetoAuxiliar::Menor_hijo_de_victima});
    r.areaPrimera = objetoAuxiliar::Area_Psicologia_Infantil_Municipal;
    r.areaSegunda = objetoAuxiliar::Area_Psicologia_Infantil_Itinerante;
    // The itinerant service is listed first, while areaPrimera is the municipal one; each list is
    // read in its own order.
    r.servicios
        = {&datosMujer::asesoriaPsicologicaItinerante, &datosMujer::asesoriaPsicologicaMunicipal};
    r.titulo = QStringLiteral("Asistencia psicológica menores");
    r.cabecera = QStringList{"Tipo de Casos",
                             "Numero Menores",
                             "Tipo Servicio Individual Prestado por XIBUNE",
                             "Tipo Servicio Individual Prestado por Psic Itinerante",
                             "Tipo Servicio Grupal Prestado por XIBUNE",
                             "Tipo Servicio Grupal Prestado por Psic Itinerante"};
    // Builds one single-term cell for each of the five columns, so that column col of the row
    // reads only counter tipo for column col.
    auto de = [](int tipo) {
        QList<QList<terminoMenores>> valores;
        for (int col = 0; col < 5; ++col)
            valores << QList<terminoMenores>{{tipo, col}};
        return valores;
    };
    // Only the children column has a leaving counter; the four attention columns get empty term
    // lists.
    QList<QList<terminoMenores>> bajas{{{Bajas, 0}}, {}, {}, {}, {}};
    // The children column's table total adds new, continuing and leaving, while columns 1 to 4 add
    // only new and continuing.
    QList<QList<terminoMenores>> total{{{Nuevos, 0}, {Continuan, 0}, {Bajas, 0}}};
    for (int col = 1; col < 5; ++col)
        total << QList<terminoMenores>{{Nuevos, col}, {Continuan, col}};
    r.filas = {{QStringLiteral("NUEVOS"), de(Nuevos)},
               {QStringLiteral("EN INTERVENCIÓN"), de(Continuan)},
               {QStringLiteral("BAJAS SERVICIO"), bajas},
               {QStringLiteral("TOTAL CASOS ATENDIDOS"), total}};
    // Column by column; the leaving row has only its children's cell, the
    // other three always 0. The document's total leaves out the leaving.
    for (int col = 0; col < 5; ++col) {
        // Column col fills "$F(1+5·col)$" to "$F(3+5·col)$"; for example, col 4 fills "$F21$" to
        // "$F23$". The leaving cell of columns 1 to 4 has no terms.
        r.relleno << celdaMenores{marcador(QStringLiteral("F"), 1 + 5 * col), {{Nuevos, col}}}
                  << celdaMenores{marcador(QStringLiteral("F"), 2 + 5 * col), {{Continuan, col}}}
                  << celdaMenores{marcador(QStringLiteral("F"), 3 + 5 * col),
                                  col == 0 ? QList<terminoMenores>{{Bajas, 0}}
                                           : QList<terminoMenores>{}};
    }
    // Totals go to "$F25$" to "$F29$" and add only new and continuing, even in the children
    // column, where the table total also adds leaving.
    for (int col = 0; col < 5; ++col)
        r.relleno << celdaMenores{marcador(QStringLiteral("F"), 25 + col),
                                  {{Nuevos, col}, {Continuan, col}}};
    return r;
}

// ---- Causes of leaving ------------------------------------------------------------------

namespace {

// Table rows come from filas, while the filled cells come from codigosRelleno; the two lists can
// differ in length and order.
reglaCausasBaja causasBaja(const seleccionExpedientes &expedientes,
                           const QList<servicioMujer> &servicios, const QString &titulo,
                           const QString &columna, const QList<int> &filas, const QString &letra,
                           int base, const QList<int> &codigosRelleno)
{
    reglaCausasBaja r;
    r.expedientes = expedientes;
    r.servicios = servicios;
    r.titulo = titulo;
    r.cabecera = QStringList{QStringLiteral("Tipo de Casos"), columna};
    r.filas = filas;
    // The i-th code goes to cell base+i; for example, with base 51 and six codes the cells run
    // from "$E51$" to "$E56$".
    for (int i = 0; i < codigosRelleno.size(); ++i)
        r.relleno << qMakePair(marcador(letra, base + i), codigosRelleno.at(i));
    return r;
}

// Closure reasons shown in E and F, and in G and H (no referral to another
// service there).
const QList<int> motivosPsicologia{objetoAuxiliar::Consecucion_de_objetivos_total,
                                   objetoAuxiliar::Traslado_de_domicilio,
                                   objetoAuxiliar::Abandono,
                                   objetoAuxiliar::Derivacion_a_otro_servicio,
                                   objetoAuxiliar::Baja_Voluntaria,
                                   objetoAuxiliar::Otros_Motivos};
// The same list as motivosPsicologia without the referral to another service, so it has five codes
// and fills five cells.
const QList<int> motivosSocialJuridica{
    objetoAuxiliar::Consecucion_de_objetivos_total, objetoAuxiliar::Traslado_de_domicilio,
    objetoAuxiliar::Abandono, objetoAuxiliar::Baja_Voluntaria, objetoAuxiliar::Otros_Motivos};

seleccionExpedientes mujeresYDependientes()
{
    // Only these three kinds of case file are selected; the causes-of-leaving tables for E and G
    // use this selection.
    return seleccionExpedientes::solo({objetoAuxiliar::Mujer_victima_violencia_genero,
                                       objetoAuxiliar::Menor_victima_violencia_genero,
                                       objetoAuxiliar::Otra_persona_dependiente});
}

// Every kind but unknown and specialised information.
seleccionExpedientes conExpediente()
{
    // Selects by exclusion, so any kind that is not one of these two is counted.
    return seleccionExpedientes::salvo(
        {objetoAuxiliar::Desconocido_Expediente, objetoAuxiliar::Atencion_especializada});
}

} // namespace

// ---- Monthly evolution and waiting list ----------------------------------------------------

// With `grupalTambienIndividual` a group attention is also an individual one.
// Document columns from January: 61 persons, 76 individual, 91 group, 111 and
// 126 waiting individual and group; 140 and 141 the yearly attention totals.
reglaSerieMensual evolucionMensualServicio(const seleccionExpedientes &expedientes,
                                           const QList<objetoAuxiliar::tipoAreasAtencion> &areas,
                                           const QString &columnaPersonas, const QString &titulo,
                                           const QString &letra, bool grupalTambienIndividual,
                                           filtroEspera espera)
{
    // Indexes into destinos and series; their order must match this enum, because each series and
    // each table column names a destino by this index.
    enum { Personas, Individual, Grupal, EsperaIndividual, EsperaGrupal };
    auto grupal
        = [](const citaInforme &c) { return c.tipoCita == objetoAuxiliar::Atencion_grupal; };
    // When the flag is set, every attention counts as individual, so a group attention is counted
    // in both Individual and Grupal; otherwise only non-group attentions count.
    auto individual = [grupal, grupalTambienIndividual](const citaInforme &c) {
        return grupalTambienIndividual || !grupal(c);
    };
    reglaSerieMensual r;
    r.expedientes = expedientes;
    // An attention is taken only if it was attended in the period and its professional belongs to
    // at least one listed area; an empty area list takes none.
    r.cita = [areas](const datosMujer &m, const citaInforme &c, const contextoInforme &contexto) {
        if (!citaAtendidaEnPeriodo(m, c, contexto))
            return false;
        for (const objetoAuxiliar::tipoAreasAtencion area : areas) {
            if (contexto.areas.esDeArea(c.profesional, area))
                return true;
        }
        return false;
    };
    // One predicate for each enum value in order: Personas takes every selected attention, and the
    // waiting-list predicates also need the citaInforme member that espera points to.
    r.destinos
        = {[](const datosMujer &, const citaInforme &, const contextoInforme &) { return true; },
           [individual](const datosMujer &, const citaInforme &c, const contextoInforme &) {
               return individual(c);
           },
           [grupal](const datosMujer &, const citaInforme &c, const contextoInforme &) {
               return grupal(c);
           },
           [individual, espera](const datosMujer &, const citaInforme &c, const contextoInforme &) {
               return individual(c) && c.*espera;
           },
           [grupal, espera](const datosMujer &, const citaInforme &c, const contextoInforme &) {
               return grupal(c) && c.*espera;
           }};
    // Personas is counted as persons and the four other series as attentions, so one person with
    // three attentions adds 1 to Personas and 3 to Individual.
    r.series = {serieMensual{Personas, cifraCitas::Personas},
                serieMensual{Individual, cifraCitas::Atenciones},
                serieMensual{Grupal, cifraCitas::Atenciones},
                serieMensual{EsperaIndividual, cifraCitas::Atenciones},
                serieMensual{EsperaGrupal, cifraCitas::Atenciones}};
    // One table with a month column followed by the five series in enum order.
    r.tablas = {tablaSerie{titulo,
                           {"Mes", columnaPersonas, "Numero Atenciones Individuales",
                            "Numero Atenciones Grupales", "Lista Espera Atencion Individual",
                            "Lista Espera Atencion Grupal"},
                           {{Personas}, {Individual}, {Grupal}, {EsperaIndividual}, {EsperaGrupal}},
                           true}};
    // Each series fills the monthly cells from its start column; for example, with letter G, the
    // Personas series starts at 61 and the individual waiting list starts at 111.
    r.relleno = {celdaMensual{letra, 61, {Personas}, QString()},
                 celdaMensual{letra, 76, {Individual}, QString()},
                 celdaMensual{letra, 91, {Grupal}, QString()},
                 celdaMensual{letra, 111, {EsperaIndividual}, QString()},
                 celdaMensual{letra, 126, {EsperaGrupal}, QString()}};
    // The yearly totals go to cells 140 and 141 and cover only the individual and group attention
    // series.
    r.totales = {celdaTotalMensual{marcador(letra, 140), {Individual}},
                 celdaTotalMensual{marcador(letra, 141), {Grupal}}};
    return r;
}

// E: psychology for women.

reglaCausasBaja causaBajaAsesoriaPsicologia()
{
    // Six reasons fill "$E51$" to "$E56$" in the same order as the table rows.
    return causasBaja(mujeresYDependientes(), {&datosMujer::asesoriaPsicologica},
                      QStringLiteral("Causas de Baja - Asistencia Psicologica"),
                      QStringLiteral("Nº Mujeres"), motivosPsicologia, QStringLiteral("E"),
                      51 /* "$E51$" */, motivosPsicologia);
}

reglaSerieMensual evolucionMensualPsicologia()
{
    // Uses the default values for grupalTambienIndividual and espera, and counts every kind of
    // case file except the two that conExpediente leaves out.
    return evolucionMensualServicio(
        conExpediente(), {objetoAuxiliar::Area_Psicologia},
        QStringLiteral("Nº Mujeres o NºMenores"),
        QStringLiteral("Evolucion Mensual y Lista de Espera Asistencia Psicologica Mujeres"),
        QStringLiteral("E"));
}

// F: psychology for minors. The itinerant service's reason comes first; the
// document reports the father's refusal (7) before the other reasons (6),
// which the table does not show.

reglaCausasBaja causaBajaAsesoriaPsicologiaMenor()
{
    // The first five reasons fill "$F51$" to "$F55$", the father's refusal fills "$F56$", and the
    // other reasons fill "$F57$"; the table rows are still the six psychology reasons.
    return causasBaja(
        seleccionExpedientes::solo({objetoAuxiliar::Menor_hijo_de_victima}),
        {&datosMujer::asesoriaPsicologicaItinerante, &datosMujer::asesoriaPsicologicaMunicipal},
        QStringLiteral("Causas de Baja - Asistencia Psicologica Menores"), QStringLiteral("Nº"),
        motivosPsicologia, QStringLiteral("F"), 51 /* "$F51$" */,
        motivosPsicologia.mid(0, 5)
            + QList<int>{objetoAuxiliar::Negativa_del_Padre, objetoAuxiliar::Otros_Motivos});
}

reglaSerieMensual evolucionMensualPsicologiaMenor(bool grupalTambienIndividual)
{
    // Takes attentions from either child psychology area and passes the caller's flag through, so
    // group attentions can also count as individual.
    return evolucionMensualServicio(
        seleccionExpedientes::solo({objetoAuxiliar::Menor_hijo_de_victima}),
        {objetoAuxiliar::Area_Psicologia_Infantil_Itinerante,
         objetoAuxiliar::Area_Psicologia_Infantil_Municipal},
        QStringLiteral("Nº Mujeres o NºMenores"),
        QStringLiteral("Evolucion Mensual y Lista de Espera Asistencia Psicologica Menores"),
        QStringLiteral("F"), grupalTambienIndividual);
}

// G: social care.

reglaCasosServicio atencionSocial()
{
    // Individual and group cells "$G1$" to "$G3$" and "$G6$" to "$G8$", with totals in "$G10$" and
    // "$G11$".
    return casosMujeres(QStringLiteral("Comenzando Exportacion Asistencia Social Mujeres"),
                        objetoAuxiliar::Area_Social, &datosMujer::asesoriaAtencionSocial,
                        QStringLiteral("Asistencia social mujeres"), QStringLiteral("G"));
}

reglaCausasBaja causaBajaAsesoriaSocial()
{
    // Five reasons fill "$G21$" to "$G25$", read from the files selected by mujeresYDependientes.
    return causasBaja(mujeresYDependientes(), {&datosMujer::asesoriaAtencionSocial},
                      QStringLiteral("Causas de Baja - Asistencia Social"), QStringLiteral("Nº"),
                      motivosSocialJuridica, QStringLiteral("G"), 21 /* "$G21$" */,
                      motivosSocialJuridica);
}

reglaSerieMensual evolucionMensualSocial()
{
    // The persons column is labelled for women only, although conExpediente selects every kind of
    // case file except two.
    return evolucionMensualServicio(
        conExpediente(), {objetoAuxiliar::Area_Social}, QStringLiteral("Nº Mujeres"),
        QStringLiteral("Evolucion Mensual y Lista de Espera Social"), QStringLiteral("G"));
}

// H: legal advice.

reglaCasosServicio asesoriaJuridica()
{
    // Same layout as social care, with letter H and the legal advice service and area.
    return casosMujeres(QStringLiteral("Comenzando Exportacion Asistencia Juridica Mujeres"),
                        objetoAuxiliar::Area_Juridica, &datosMujer::asesoriaJuridica,
                        QStringLiteral("Asistencia Judicial mujeres"), QStringLiteral("H"));
}

reglaCausasBaja causaBajaAsesoriaJuridica()
{
    // Unlike E, F and G, the legal advice reasons are read from the files selected by
    // conExpediente; the five codes fill "$H21$" to "$H25$".
    return causasBaja(conExpediente(), {&datosMujer::asesoriaJuridica},
                      QStringLiteral("Causas de Baja - Asistencia Judicial"), QStringLiteral("Nº"),
                      motivosSocialJuridica, QStringLiteral("H"), 21 /* "$H21$" */,
                      motivosSocialJuridica);
}

reglaSerieMensual evolucionMensualJuridica()
{
    // Monthly series and waiting lists for the legal advice area, filling the H cells from columns
    // 61 to 141.
    return evolucionMensualServicio(
        conExpediente(), {objetoAuxiliar::Area_Juridica}, QStringLiteral("Nº Mujeres"),
        QStringLiteral("Evolucion Mensual y Lista de Espera Asistencia Judicial"),
        QStringLiteral("H"));
}

} // namespace informes::anno2022
