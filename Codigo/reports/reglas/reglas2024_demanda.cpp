// Sections A and C of the 2024 report: persons attended in six groups, the
// relatives of a fatal victim, the services with the other professionals and
// the appointments of no service, and the specialised information by month
// without a waiting list.

#include "reports/reglas/estadisticas2024.h"

namespace informes::anno2024 {

namespace {

using datosMujer = objetoAuxiliar::datosMujer;

} // namespace

// ---- Section A ------------------------------------------------------------------

reglaPersonasAtendidas personasYServicios()
{
    // Populations: W women, M women seen by a child psychologist (their own
    // row, not in the totals), ADO adolescents, HIJ under-age sons and
    // daughters, MAY adult ones, OTR other relatives.
    enum { W, M, ADO, HIJ, MAY, OTR };
    reglaPersonasAtendidas r;
    r.titulo = QStringLiteral("A.\tPersonas atendidas");
    r.cabecera = QStringList{"Tipo Violencia", "Nº Personas Atendidas \nNuevas",
                             "Nº Personas Atendidas \nReapertura",
                             "Nº Personas Atendidas \nIntervencion", "Nº Atenciones Realizadas"};
    poblacionAtendida infantil{{objetoAuxiliar::Mujer_victima_violencia_genero}};
    infantil.soloInfantil = true;
    infantil.siHayCitas = true;
    r.poblaciones = {poblacionAtendida{{objetoAuxiliar::Mujer_victima_violencia_genero}},
                     infantil,
                     poblacionAtendida{{objetoAuxiliar::Menor_victima_violencia_genero}},
                     poblacionAtendida{{objetoAuxiliar::Menor_hijo_de_victima}},
                     poblacionAtendida{{objetoAuxiliar::Mayor_hijo_de_victima}},
                     poblacionAtendida{{objetoAuxiliar::Otra_persona_dependiente,
                                        objetoAuxiliar::Familiar_victima_mortal}}};
    // A record without any appointment counts nowhere, a new one neither.
    r.soloConCitas = true;
    r.expedientesAnotados = {objetoAuxiliar::Menor_hijo_de_victima};
    r.lineaExpediente = QStringLiteral("Expediente Menor hijo de victima: ");
    r.columnas = {cifraAtendidas::Nuevas, cifraAtendidas::Reabiertas, cifraAtendidas::Continuan,
                  cifraAtendidas::Atenciones};
    const QStringList etiquetas{QStringLiteral("Mujeres victimas\nAdultas"),
                                QStringLiteral("Madres en Intervencion\nPsicologica Infantil"),
                                QStringLiteral("Menores Victimas\nAdolescentes"),
                                QStringLiteral("Hijos/as Menores de\nVictimas"),
                                QStringLiteral("Hijos/as de Victimas\nMayores de Edad"),
                                QStringLiteral("Otros Familiares\nMujeres Victimas")};
    for (int p = W; p <= OTR; ++p)
        r.filas << filaAtendidas{etiquetas.at(p), {p}, {}};
    // A mother seen by a child psychologist is already among the women.
    const QList<int> totales{W, ADO, HIJ, MAY, OTR};
    r.filas << filaAtendidas{QStringLiteral("Totales"), totales, {}}
            << filaAtendidas{QStringLiteral("Total\nNuevos + Reapertura"),
                             totales,
                             {cifraAtendidas::NuevasYReabiertas}}
            << filaAtendidas{QStringLiteral("Total\nNuevos + Reapertura + Intervencion"),
                             totales,
                             {cifraAtendidas::Personas}};
    // Figure by figure, row by row: "$111$" .. "$116$" new, "$121$" ...
    // reopened, "$131$" ... continuing, "$141$" ... attentions; then the
    // totals "$151$" to "$154$", "$155$" and "$156$".
    for (int c = 0; c < r.columnas.size(); ++c) {
        for (int p = W; p <= OTR; ++p)
            r.relleno << celdaAtendidas{
                marcador(QString(), 111 + 10 * c + p), {p}, r.columnas.at(c)};
    }
    for (int c = 0; c < r.columnas.size(); ++c)
        r.relleno << celdaAtendidas{marcador(QString(), 151 + c), totales, r.columnas.at(c)};
    r.relleno << celdaAtendidas{QStringLiteral("$155$"), totales, cifraAtendidas::NuevasYReabiertas}
              << celdaAtendidas{QStringLiteral("$156$"), totales, cifraAtendidas::Personas};
    return r;
}

reglaConteo atencionFamiliaresVictimaMortal()
{
    // Every relative of a woman killed counts as a person, with or without
    // appointments; her attentions are the attended appointments in the
    // period, with any professional.
    const extractorCodigos citas
        = [](const datosMujer &m, const contextoInforme &contexto, QVector<int> &codigos) {
              for (const objetoAuxiliar::datosCita &cita : m.citas) {
                  if (cita.acude != objetoAuxiliar::Desconocido
                      && contexto.enPeriodo(cita.fechaCita.date()))
                      codigos.append(0);
              }
          };
    reglaConteo r;
    r.titulo = QStringLiteral("A. Personas y Atenciones a Familiares de Víctima Mortal");
    r.cabecera = QStringList{"Nº Personas Atendidas", "Nº Atenciones"};
    r.expedientes = seleccionExpedientes::solo({objetoAuxiliar::Familiar_victima_mortal});
    r.columnas = {columnaConteo{campoMujer(&datosMujer::expediente), {}}, columnaConteo{citas, {}}};
    const terminoConteo personas{0, {objetoAuxiliar::Familiar_victima_mortal}};
    const terminoConteo atenciones{1, {0}};
    r.filaUnica = {{personas}, {atenciones}};
    r.relleno = {celdaConteo{QStringLiteral("$180$"), {personas}},
                 celdaConteo{QStringLiteral("$181$"), {atenciones}}};
    return r;
}

reglaServiciosPrestados serviciosPrestados()
{
    // The other professionals are a service of their own, tried last, so
    // that only a professional of no area is without one; the document's
    // totals include the social educator, as the table's total does; the
    // appointments of no service are report lines.
    reglaServiciosPrestados r = anno2023::serviciosPrestados();
    const filaServicios total = r.filas.last();
    const int otros = r.servicios.size();
    r.servicios << QList<objetoAuxiliar::tipoAreasAtencion>{
        objetoAuxiliar::Area_Otros_Profesionales};
    r.filas << filaServicios{QStringLiteral("Otro Profesional:"),
                             {otros},
                             contenidoServicios::SoloAtenciones}
            << filaServicios{QStringLiteral("Desconocidas:"), {}, contenidoServicios::SinServicio};
    for (celdaServicios &celda : r.relleno) {
        if (celda.marcador == QLatin1String("$A20$") || celda.marcador == QLatin1String("$A25$"))
            celda.servicios = total.servicios;
    }
    r.categoriaDesconocidas = Memoria_Anual;
    return r;
}

// ---- Section C ------------------------------------------------------------------

reglaSerieMensual evolucionMensualEspecifica()
{
    // The year before's men, women and consultations, without its waiting
    // list (its last series).
    reglaSerieMensual r = anno2023::evolucionMensualEspecifica();
    r.destinos.removeLast();
    r.series.removeLast();
    r.relleno.removeLast();
    r.tablas = {tablaSerie{QStringLiteral("Información especializada - Evolucion Mensual"),
                           {"Mes", "Hombres", "Mujeres", "Nº Consultas Informacion Especializada"},
                           {{0}, {1}, {2}},
                           true}};
    return r;
}

} // namespace informes::anno2024
