#ifndef ESTADISTICAS2024_H
#define ESTADISTICAS2024_H

// The 2024 statistics, each a builder returning its rule. Those 2024 keeps
// are 2023's as they stand; its own are 2023's builders with 2024's numbers,
// the new counting rules the year brings (six groups of persons with reopened
// cases, cases counted once per record and kind, the sons' and daughters'
// psychology by provider, the aggressors' birth year, rankings with a third
// count) and the three tables it adds (relatives of a fatal victim, paternal
// visits, emergency centres). Later years take these builders as they are.

#include "reports/reglas/constructoresProveedor.h"
#include "reports/reglas/estadisticas2023.h"

namespace informes::anno2024 {

// ---- As in 2023 ------------------------------------------------------------------
using anno2023::evolucionDemanda;
using anno2023::procedencia;

using anno2023::convivenciaAgresor;
using anno2023::convivencias;
using anno2023::estadoCivil;
using anno2023::hijosDeVictima;
using anno2023::ingresosMensuales;
using anno2023::medidasJudiciales;
using anno2023::momentoJuridico;
using anno2023::nivelFormacion;
using anno2023::problematicasONecesidadesEspeciales;
using anno2023::tiempoRelacionAgresor;
using anno2023::tipoRelacionAgresorTabla;

using anno2023::atencionEnCrisis;
using anno2023::atencionEspecifica;

using anno2023::derivaciones;
using anno2023::gestionesAtenpro;
using anno2023::objetoDeAyudas;

// ---- 2024's own ------------------------------------------------------------------

// ---- A: persons attended and services --------------------------------------------
reglaPersonasAtendidas personasYServicios();
reglaConteo atencionFamiliaresVictimaMortal();
reglaServiciosPrestados serviciosPrestados();

// ---- B: analysis of the demand ---------------------------------------------------
reglaConteo tiposViolencia();
reglaConteo victimasImputadas();
reglaConteo hijosVisitasPaternas();
reglaConteo rangoDeEdad();
reglaConteo situacionVivienda();
reglaRanking nacionalidad();
reglaRanking paisRegionOrigen();
reglaConteo actividadLaboral();
reglaConteo situacionLegal();
reglaConteo discapacidad();

// ---- C: specialised information ----------------------------------------------------
reglaSerieMensual evolucionMensualEspecifica();

// ---- E to H: the four assistance services ----------------------------------------
reglaCasosServicio asistenciaPsicologicaMujeres();
reglaCausasBaja causaBajaAsesoriaPsicologia();
reglaSerieMensual evolucionMensualPsicologia();
reglaCasosProveedor asistenciaPsicologicaMenores();
reglaCausasBaja causaBajaAsesoriaPsicologiaMenor();
reglaSerieMensual evolucionMensualPsicologiaMenor();
reglaCasosServicio atencionSocial();
reglaCausasBaja causaBajaAsesoriaSocial();
reglaSerieMensual evolucionMensualSocial();
reglaCasosServicio asesoriaJuridica();
reglaCausasBaja causaBajaAsesoriaJuridica();
reglaSerieMensual evolucionMensualJuridica();

// ---- I: emergency centres; J: other relatives ----------------------------------
reglaConteo centroEmergencia();
reglaSerieMensual evolucionMensualDependientes();
reglaConteo parentescoVictima();

} // namespace informes::anno2024

#endif // ESTADISTICAS2024_H
