#ifndef ESTADISTICAS2022_H
#define ESTADISTICAS2022_H

// The 2022 statistics, each a builder returning its rule: a table of data
// given to one of the engine's families (constructoresInforme.h,
// constructoresAtendidas.h). The 2022 report (reglas2022.h) binds each name to
// its builder and family; a later year takes these builders and changes only
// what its own tables need. A builder with parameters has 2022's numbers as
// their defaults; a later year passes its own.

#include "reports/reglas/constructoresAtendidas.h"
#include "reports/reglas/constructoresInforme.h"

namespace informes::anno2022 {

// ---- A: persons attended and services --------------------------------------------
reglaPersonasAtendidas personasYServicios();
reglaServiciosPrestados serviciosPrestados();

// ---- B: analysis of the demand ---------------------------------------------------
reglaSerieMensual evolucionDemanda();
// Codes 1 to `ultimoEnDocumento` in "$B201$" onwards: in 2022 the violence
// table takes "$B216$" on, so the document stops at code 15.
reglaConteo procedencia(int ultimoEnDocumento = 15);
// The partner row, then the rows of codes 0 to `ultimaFila`; the cells are
// named "$" + `prefijo` + number + "$", codes 0 to 5 by age group from 218,
// the others both groups together from 232 (code 6).
reglaConteo tiposViolencia(const QString &prefijo = QStringLiteral("B"),
                           int ultimaFila = objetoAuxiliar::Violencia_Digital);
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
// With `grupalTambienIndividual` a group attention counts once more as an
// individual one (and on the individual waiting list when it waited).
reglaSerieMensual evolucionMensualPsicologiaMenor(bool grupalTambienIndividual = false);
reglaCasosServicio atencionSocial();
reglaCausasBaja causaBajaAsesoriaSocial();
reglaSerieMensual evolucionMensualSocial();
reglaCasosServicio asesoriaJuridica();
reglaCausasBaja causaBajaAsesoriaJuridica();
reglaSerieMensual evolucionMensualJuridica();

// The monthly evolution of an assistance service, which the four above are:
// the attended appointments in the period with a professional of one of the
// areas, month by month, as distinct persons, individual and group
// attentions, and those of each kind that `espera` tells waited; with
// `grupalTambienIndividual` a group attention is also an individual one.
// `espera` names the waiting-list test of the appointment table: esListaEspera
// or esListaEsperaMarcada.
using filtroEspera = bool citaInforme::*;
reglaSerieMensual evolucionMensualServicio(const seleccionExpedientes &expedientes,
                                           const QList<objetoAuxiliar::tipoAreasAtencion> &areas,
                                           const QString &columnaPersonas, const QString &titulo,
                                           const QString &letra,
                                           bool grupalTambienIndividual = false,
                                           filtroEspera espera = &citaInforme::espera);

// ---- I: referrals and ATENPRO; J: other dependants; economic grants -------------
reglaConteoConLista derivaciones();
reglaConteo gestionesAtenpro();
reglaSerieMensual evolucionMensualDependientes();
reglaConteo parentescoVictima();
// Rows of codes 0 to `ultimaFila`, then their total.
reglaConteo objetoDeAyudas(int ultimaFila = objetoAuxiliar::Otras_Ayudas_Economicas);

} // namespace informes::anno2022

#endif // ESTADISTICAS2022_H
