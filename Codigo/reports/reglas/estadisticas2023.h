#ifndef ESTADISTICAS2023_H
#define ESTADISTICAS2023_H

// The 2023 statistics, each a builder returning its rule. Most are 2022's as
// they stand; the six below them are 2023's own: 2022's builders with 2023's
// numbers, and a new monthly demand of new cases. A later year takes these
// builders and changes only what its own tables need.

#include "reports/reglas/estadisticas2022.h"

namespace informes::anno2023 {

// ---- As in 2022 ------------------------------------------------------------------
using anno2022::personasYServicios;

using anno2022::actividadLaboral;
using anno2022::convivenciaAgresor;
using anno2022::convivencias;
using anno2022::discapacidad;
using anno2022::estadoCivil;
using anno2022::hijosDeVictima;
using anno2022::ingresosMensuales;
using anno2022::medidasJudiciales;
using anno2022::momentoJuridico;
using anno2022::nacionalidad;
using anno2022::nivelFormacion;
using anno2022::paisRegionOrigen;
using anno2022::problematicasONecesidadesEspeciales;
using anno2022::rangoDeEdad;
using anno2022::situacionLegal;
using anno2022::situacionVivienda;
using anno2022::tiempoRelacionAgresor;
using anno2022::tipoRelacionAgresorTabla;
using anno2022::victimasImputadas;

using anno2022::atencionEnCrisis;
using anno2022::atencionEspecifica;
using anno2022::evolucionMensualEspecifica;

using anno2022::asesoriaJuridica;
using anno2022::asistenciaPsicologicaMenores;
using anno2022::asistenciaPsicologicaMujeres;
using anno2022::atencionSocial;
using anno2022::causaBajaAsesoriaJuridica;
using anno2022::causaBajaAsesoriaPsicologia;
using anno2022::causaBajaAsesoriaPsicologiaMenor;
using anno2022::causaBajaAsesoriaSocial;
using anno2022::evolucionMensualJuridica;
using anno2022::evolucionMensualPsicologia;
using anno2022::evolucionMensualSocial;

using anno2022::derivaciones;
using anno2022::evolucionMensualDependientes;
using anno2022::gestionesAtenpro;
using anno2022::parentescoVictima;

// ---- 2023's own --------------------------------------------------------------------

// Every kind of case file but unknown and specialised information (kind 6
// too).
reglaServiciosPrestados serviciosPrestados();
// New cases (first attended in the period) of women and adolescents, each in
// the month of her first appointment in the period, taking the appointments
// in list order: "$B1$" .. "$B12$" women, "$B13$" .. "$B24$" adolescents,
// "$B25$" and "$B26$" the totals.
reglaSerieMensual evolucionDemanda();
// Codes 1 to 20 in "$B201$" .. "$B220$".
reglaConteo procedencia();
// Cells named "$B0..$", rows and cells of codes 0 to 15.
reglaConteo tiposViolencia();
// A group attention counts once more as an individual one.
reglaSerieMensual evolucionMensualPsicologiaMenor();
// Rows of codes 0 to 8 (transport too).
reglaConteo objetoDeAyudas();

} // namespace informes::anno2023

#endif // ESTADISTICAS2023_H
