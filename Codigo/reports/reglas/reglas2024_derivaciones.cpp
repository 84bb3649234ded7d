// Sections I and J of the 2024 report where they differ from the year before:
// the requests for a place in an emergency centre, and the relatives of a
// woman killed counted with the other dependants.

#include "reports/reglas/estadisticas2024.h"

namespace informes::anno2024 {

namespace {

using datosMujer = objetoAuxiliar::datosMujer;

// Other dependants (4) and relatives of a woman killed (8).
seleccionExpedientes familiares()
{
    return seleccionExpedientes::solo(
        {objetoAuxiliar::Otra_persona_dependiente, objetoAuxiliar::Familiar_victima_mortal});
}

} // namespace

reglaConteo centroEmergencia()
{
    // Every request of every record, whatever its date and state; those
    // admitted apart.
    const terminoConteo solicitudes{0, {}, claseFila::ConResto};
    const terminoConteo admisiones{0, {objetoAuxiliar::Solicitud_Admitida}};
    reglaConteo r;
    r.titulo = QStringLiteral("Centro Emergencia");
    r.cabecera = QStringList{"Solicitudes", "Admisiones"};
    r.columnas = {columnaConteo{campoLista(&datosMujer::centrosEmergencia,
                                           &objetoAuxiliar::centroEmergencia::estadoSolicitud),
                                {}}};
    r.filaUnica = {{solicitudes}, {admisiones}};
    r.relleno = {celdaConteo{QStringLiteral("$I40$"), {solicitudes}},
                 celdaConteo{QStringLiteral("$I41$"), {admisiones}}};
    return r;
}

reglaSerieMensual evolucionMensualDependientes()
{
    reglaSerieMensual r = anno2023::evolucionMensualDependientes();
    r.expedientes = familiares();
    return r;
}

reglaConteo parentescoVictima()
{
    // The table shows every kinship; the document fills from parents (2) on,
    // women then men: "$J111$", "$J121$", "$J112$" ...
    reglaConteo r = anno2023::parentescoVictima();
    r.expedientes = familiares();
    r.relleno.clear();
    for (int k = objetoAuxiliar::Padres_Madres; k <= ultimoCodigo("tipoParentesco"); ++k)
        r.relleno << celdaSuma(marcador(QStringLiteral("J"), 109 + k), {k}, 0)
                  << celdaSuma(marcador(QStringLiteral("J"), 119 + k), {k}, 1);
    return r;
}

} // namespace informes::anno2024
