// Sections A, C and D of the 2022 report and the monthly demand of section B:
// persons attended and services, specialised information, crisis attention
// and the monthly evolution of new cases and cases in intervention.

#include "reports/reglas/estadisticas2022.h"

namespace informes::anno2022 {

namespace {

using datosMujer = objetoAuxiliar::datosMujer;

} // namespace

// ---- Section A ------------------------------------------------------------------

reglaPersonasAtendidas personasYServicios()
{
    // Populations: W women, M women seen by a child psychologist (counted
    // again, with those attentions), ADO adolescents, HIJ children, OTR other
    // relatives.
    enum { W, M, ADO, HIJ, OTR };
    reglaPersonasAtendidas r;
    r.titulo = QStringLiteral("A.\tPersonas atendidas");
    r.cabecera = QStringList{"Tipo Violencia", "Nº Personas Atendidas \nNuevas",
                             "Nº Personas Atendidas \nIntervencion", "Nº Atenciones Realizadas"};
    poblacionAtendida infantil{{objetoAuxiliar::Mujer_victima_violencia_genero}};
    infantil.soloInfantil = true;
    infantil.siHayCitas = true;
    r.poblaciones = {poblacionAtendida{{objetoAuxiliar::Mujer_victima_violencia_genero}}, infantil,
                     poblacionAtendida{{objetoAuxiliar::Menor_victima_violencia_genero}},
                     poblacionAtendida{{objetoAuxiliar::Menor_hijo_de_victima}},
                     poblacionAtendida{{objetoAuxiliar::Mayor_hijo_de_victima,
                                        objetoAuxiliar::Otra_persona_dependiente,
                                        objetoAuxiliar::Familiar_victima_mortal}}};
    const QList<QList<int>> filas{{W, M}, {ADO}, {HIJ}, {OTR}};
    r.filas = {filaAtendidas{QStringLiteral("Mujeres victimas\nAdultas"), filas.at(0)},
               filaAtendidas{QStringLiteral("Menores Victimas\nAdolescentes"), filas.at(1)},
               filaAtendidas{QStringLiteral("Hijos/as Menores de\nVictimas"), filas.at(2)},
               filaAtendidas{QStringLiteral("Otros Familiares\nMujeres Victimas"), filas.at(3)},
               filaAtendidas{QStringLiteral("Totales"), {W, M, ADO, HIJ, OTR}}};
    // Row by row for each figure ("$A1$" .. "$A4$", "$A6$" ..., "$A11$" ...),
    // then the three totals.
    const QList<cifraAtendidas> cifras{cifraAtendidas::Nuevas, cifraAtendidas::EnIntervencion,
                                       cifraAtendidas::Atenciones};
    for (int c = 0; c < cifras.size(); ++c) {
        for (int f = 0; f < filas.size(); ++f)
            r.relleno << celdaAtendidas{marcador(QStringLiteral("A"), 1 + 5 * c + f), filas.at(f),
                                        cifras.at(c)};
    }
    for (int c = 0; c < cifras.size(); ++c)
        r.relleno << celdaAtendidas{
            marcador(QStringLiteral("A"), 5 + 5 * c), {W, M, ADO, HIJ, OTR}, cifras.at(c)};
    return r;
}

reglaServiciosPrestados serviciosPrestados()
{
    // Services in the order their areas are tried.
    enum { Juridica, Psicologia, Social, Infantil, Educadora };
    reglaServiciosPrestados r;
    r.titulo = QStringLiteral("A. Servicios prestados (excluida información especializada)");
    r.cabecera = QStringList{"Servicios", "Nº Personas Atendidas", "Nº Atenciones Realizadas"};
    QList<int> atendidos;
    for (const int c : rangoCodigos(0, ultimoCodigo("tipoExpediente"))) {
        if (esExpedienteAtendido(c, true))
            atendidos << c;
    }
    r.expedientes = seleccionExpedientes::solo(atendidos);
    r.servicios = {{objetoAuxiliar::Area_Juridica},
                   {objetoAuxiliar::Area_Psicologia},
                   {objetoAuxiliar::Area_Social},
                   {objetoAuxiliar::Area_Psicologia_Infantil_Municipal,
                    objetoAuxiliar::Area_Psicologia_Infantil_Itinerante},
                   {objetoAuxiliar::Area_Educadora_Social}};
    // On screen the total adds every service; the document's totals leave
    // social education out.
    r.filas = {filaServicios{QStringLiteral("Asistencia Psicologia"), {Psicologia}},
               filaServicios{QStringLiteral("Atencion Social"), {Social}},
               filaServicios{QStringLiteral("Asesoria Juridica"), {Juridica}},
               filaServicios{QStringLiteral("Asistencia Psicologia infantil"), {Infantil}},
               filaServicios{QStringLiteral("Asistencia Educadora Social"), {Educadora}},
               filaServicios{QStringLiteral("Total Atendidas"),
                             {Psicologia, Social, Juridica, Infantil, Educadora}}};
    const QList<int> documento{Psicologia, Social, Juridica, Infantil};
    const cifraCitas personas = cifraCitas::Personas;
    const cifraCitas atenciones = cifraCitas::Atenciones;
    r.relleno = {celdaServicios{QStringLiteral("$A16$"), {Psicologia}, personas},
                 celdaServicios{QStringLiteral("$A17$"), {Social}, personas},
                 celdaServicios{QStringLiteral("$A18$"), {Juridica}, personas},
                 celdaServicios{QStringLiteral("$A26$"), {Educadora}, personas},
                 celdaServicios{QStringLiteral("$A19$"), {Infantil}, personas},
                 celdaServicios{QStringLiteral("$A20$"), documento, personas},
                 celdaServicios{QStringLiteral("$A21$"), {Psicologia}, atenciones},
                 celdaServicios{QStringLiteral("$A22$"), {Social}, atenciones},
                 celdaServicios{QStringLiteral("$A23$"), {Juridica}, atenciones},
                 celdaServicios{QStringLiteral("$A24$"), {Infantil}, atenciones},
                 celdaServicios{QStringLiteral("$A27$"), {Educadora}, atenciones},
                 celdaServicios{QStringLiteral("$A25$"), documento, atenciones}};
    return r;
}

// ---- Monthly demand (section B) -------------------------------------------------

reglaSerieMensual evolucionDemanda()
{
    // Groups in the order of the tables and the document (not of their codes),
    // and the two streams: new cases are first attentions; in intervention
    // every other kind but specialised attention.
    const QList<int> grupos{
        objetoAuxiliar::Mujer_victima_violencia_genero, objetoAuxiliar::Menor_hijo_de_victima,
        objetoAuxiliar::Menor_victima_violencia_genero, objetoAuxiliar::Otra_persona_dependiente};
    auto nuevo
        = [](const citaInforme &c) { return c.tipoCita == objetoAuxiliar::Primera_Atencion; };
    auto enIntervencion = [](const citaInforme &c) {
        return c.tipoCita != objetoAuxiliar::Primera_Atencion
            && c.tipoCita != objetoAuxiliar::Atencion_Especializada;
    };
    const QList<std::function<bool(const citaInforme &)>> flujos{nuevo, enIntervencion};

    reglaSerieMensual r;
    r.expedientes = seleccionExpedientes::solo(grupos);
    r.cita = citaAtendidaEnPeriodo;
    // Destination f * 4 + g: stream f, group g; series 2d persons, 2d + 1
    // attentions.
    for (int f = 0; f < flujos.size(); ++f) {
        for (int g = 0; g < grupos.size(); ++g) {
            const int expediente = grupos.at(g);
            const auto flujo = flujos.at(f);
            r.destinos << [expediente, flujo](const datosMujer &m, const citaInforme &c,
                                              const contextoInforme &) {
                return m.expediente == expediente && flujo(c);
            };
            const int d = f * grupos.size() + g;
            r.series << serieMensual{d, cifraCitas::Personas}
                     << serieMensual{d, cifraCitas::Atenciones};
        }
    }
    const QStringList titulos{
        QStringLiteral("Evolucion Mensual de la Demanda - Casos Nuevos - Numero Usuarios"),
        QStringLiteral("Evolucion Mensual de la Demanda - Casos Nuevos - Numero Atenciones"),
        QStringLiteral("Evolucion Mensual de la Demanda - En Intervencion - Numero Usuarios"),
        QStringLiteral("Evolucion Mensual de la Demanda - En Intervencion - Numero Atenciones")};
    for (int f = 0; f < flujos.size(); ++f) {
        for (const bool personas : {true, false}) {
            QList<QList<int>> columnas;
            for (int g = 0; g < grupos.size(); ++g)
                columnas << QList<int>{2 * (f * grupos.size() + g) + (personas ? 0 : 1)};
            // Persons of different months do not add up: no total row.
            r.tablas << tablaSerie{titulos.at(2 * f + (personas ? 0 : 1)), cabeceraMensualGrupos(),
                                   columnas, !personas};
        }
    }
    // Sixteen columns of the document, January's numbers 1, 13, 25 ... 181
    // ("$B1$", "$B13$" ...), in series order; then the eight attention totals
    // ("$B193$" to "$B200$").
    for (int s = 0; s < r.series.size(); ++s)
        r.relleno << celdaMensual{QStringLiteral("B"), 1 + 12 * s, {s}, QString()};
    for (int d = 0; d < r.destinos.size(); ++d)
        r.totales << celdaTotalMensual{marcador(QStringLiteral("B"), 193 + d), {2 * d + 1}};
    return r;
}

// ---- Section C ------------------------------------------------------------------

reglaConteo atencionEspecifica()
{
    // Persons who came only for information, by the reason of their
    // consultation; no period test.
    const terminoConteo personas{0, {}, claseFila::Personas};
    reglaConteo r;
    r.titulo = QStringLiteral("Información especializada - Motivos de la Consulta");
    r.cabecera = QStringList{"Motivo Consulta", "Numero"};
    r.expedientes = seleccionExpedientes::solo({objetoAuxiliar::Atencion_especializada});
    r.columnas = {columnaConteo{campoMujer(&datosMujer::motivoConsultaEspecializada), {}}};
    r.enumeracion = "tipoMotivoConsulta";
    r.palabraQuitada = QStringLiteral("Consulta");
    r.filas
        = QList<filaConteo>{filaConteo{
              QStringLiteral("Total Personas Atendidas Especializada"), {}, claseFila::Personas}}
        + filasDeCodigos(0, ultimoCodigo("tipoMotivoConsulta"));
    r.filaTotal = false;
    r.relleno = QList<celdaConteo>{celdaConteo{QStringLiteral("$C1$"), {personas}}}
        // Code 1 in "$C2$".
        + celdasDeCodigos(QStringLiteral("C"), 1, 1, ultimoCodigo("tipoMotivoConsulta"));
    return r;
}

reglaSerieMensual evolucionMensualEspecifica()
{
    // Men and women (distinct persons), consultations and the waiting list of
    // specialised information, month by month; neither `acude` nor the area
    // is looked at.
    enum { Hombres, Mujeres, Consultas, Espera };
    reglaSerieMensual r;
    r.expedientes = seleccionExpedientes::solo({objetoAuxiliar::Atencion_especializada});
    r.cita = citaEnPeriodo;
    r.destinos = {
        [](const datosMujer &m, const citaInforme &, const contextoInforme &) {
            return m.sexo != objetoAuxiliar::Mujer;
        },
        [](const datosMujer &m, const citaInforme &, const contextoInforme &) {
            return m.sexo == objetoAuxiliar::Mujer;
        },
        [](const datosMujer &, const citaInforme &, const contextoInforme &) { return true; },
        [](const datosMujer &, const citaInforme &c, const contextoInforme &) { return c.espera; }};
    r.series
        = {serieMensual{Hombres, cifraCitas::Personas}, serieMensual{Mujeres, cifraCitas::Personas},
           serieMensual{Consultas, cifraCitas::Atenciones},
           serieMensual{Espera, cifraCitas::Atenciones}};
    r.tablas = {tablaSerie{QStringLiteral("Evolucion Mensual Y Lista de Epera"),
                           {"Mes", "Hombres", "Mujeres", "Nº Consultas Informacion Especializada",
                            "Lista de Espera Mensual y al Cierre del Ejercicio"},
                           {{Hombres}, {Mujeres}, {Consultas}, {Espera}},
                           true}};
    // January in "$C51$", "$C71$", "$C91$" and "$C111$".
    r.relleno = {celdaMensual{QStringLiteral("C"), 51, {Hombres}, QString()},
                 celdaMensual{QStringLiteral("C"), 71, {Mujeres}, QString()},
                 celdaMensual{QStringLiteral("C"), 91, {Consultas}, QString()},
                 celdaMensual{QStringLiteral("C"), 111, {Espera}, QString()}};
    // The waiting list has no total in the document.
    r.totales = {celdaTotalMensual{QStringLiteral("$C125$"), {Hombres}},
                 celdaTotalMensual{QStringLiteral("$C126$"), {Mujeres}},
                 celdaTotalMensual{QStringLiteral("$C127$"), {Consultas}}};
    return r;
}

// ---- Section D ------------------------------------------------------------------

reglaSerieMensual atencionEnCrisis()
{
    // Crisis appointments of the case kinds 1 to 4, attended or not, with any
    // professional.
    reglaSerieMensual r;
    r.expedientes = seleccionExpedientes::solo({objetoAuxiliar::Mujer_victima_violencia_genero,
                                                objetoAuxiliar::Menor_victima_violencia_genero,
                                                objetoAuxiliar::Menor_hijo_de_victima,
                                                objetoAuxiliar::Otra_persona_dependiente});
    r.cita = [](const datosMujer &m, const citaInforme &c, const contextoInforme &contexto) {
        return c.tipoCita == objetoAuxiliar::Atencion_Crisis && citaEnPeriodo(m, c, contexto);
    };
    r.destinos
        = {[](const datosMujer &, const citaInforme &, const contextoInforme &) { return true; }};
    r.series = {serieMensual{0, cifraCitas::Personas}, serieMensual{0, cifraCitas::Atenciones}};
    r.tablas
        = {tablaSerie{QStringLiteral("Información especializada - Evolucion Mensual"),
                      {"Mes", "Nº Personas(Mujeres, Hij@s y Otros Familiares)", "Nº Atenciones"},
                      {{0}, {1}},
                      true}};
    // January in "$D1$" and "$D15$".
    r.relleno = {celdaMensual{QStringLiteral("D"), 1, {0}, QString()},
                 celdaMensual{QStringLiteral("D"), 15, {1}, QString()}};
    r.totales = {celdaTotalMensual{QStringLiteral("$D27$"), {0}},
                 celdaTotalMensual{QStringLiteral("$D28$"), {1}}};
    return r;
}

} // namespace informes::anno2022
