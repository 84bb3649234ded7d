#ifndef ESTADISTICAS2022_H
#define ESTADISTICAS2022_H

// The 2022 statistics, each a builder returning its rule: a table of data
// given to one of the engine's families (constructoresInforme.h,
// constructoresAtendidas.h). The 2022 report (reglas2022.h) binds each name to
// its builder and family; a later year takes these builders and changes only
// what its own tables need.

#include "reports/reglas/constructoresAtendidas.h"
#include "reports/reglas/constructoresInforme.h"

namespace informes::anno2022 {

// ---- A: persons attended and services --------------------------------------------
reglaPersonasAtendidas personasYServicios();
reglaServiciosPrestados serviciosPrestados();

// ---- B: analysis of the demand ---------------------------------------------------
reglaSerieMensual evolucionDemanda();
reglaConteo procedencia();
reglaConteo tiposViolencia();
reglaConteo estadoCivil();
reglaConteo tipoRelacionAgresorTabla();
reglaConteo convivenciaAgresor();
reglaConteo medidasJudiciales();
reglaConteo momentoJuridico();
reglaConteo victimasImputadas();
reglaConteo rangoDeEdad();
reglaConteo hijosDeVictima();
reglaConteo convivencias();
reglaConteo situacionVivienda();
reglaConteo tiempoRelacionAgresor();
reglaRanking nacionalidad();
reglaRanking paisRegionOrigen();
reglaConteo nivelFormacion();
reglaConteo actividadLaboral();
reglaConteo ingresosMensuales();
reglaConteo situacionLegal();
reglaConteo discapacidad();
reglaConteoConLista problematicasONecesidadesEspeciales();

// ---- C: specialised information; D: crisis attention ----------------------------
reglaConteo atencionEspecifica();
reglaSerieMensual evolucionMensualEspecifica();
reglaSerieMensual atencionEnCrisis();

// ---- E to H: the four assistance services ----------------------------------------
reglaCasosServicio asistenciaPsicologicaMujeres();
reglaCausasBaja causaBajaAsesoriaPsicologia();
reglaSerieMensual evolucionMensualPsicologia();
reglaMenoresProveedor asistenciaPsicologicaMenores();
reglaCausasBaja causaBajaAsesoriaPsicologiaMenor();
reglaSerieMensual evolucionMensualPsicologiaMenor();
reglaCasosServicio atencionSocial();
reglaCausasBaja causaBajaAsesoriaSocial();
reglaSerieMensual evolucionMensualSocial();
reglaCasosServicio asesoriaJuridica();
reglaCausasBaja causaBajaAsesoriaJuridica();
reglaSerieMensual evolucionMensualJuridica();

// ---- I: referrals and ATENPRO; J: other dependants; economic grants -------------
reglaConteoConLista derivaciones();
reglaConteo gestionesAtenpro();
reglaSerieMensual evolucionMensualDependientes();
reglaConteo parentescoVictima();
reglaConteo objetoDeAyudas();

} // namespace informes::anno2022

#endif // ESTADISTICAS2022_H
