#include "reports/reglas/reglas2022.h"

#include "reports/reglas/constructoresInforme.h"
#include "reports/reglas/estadisticas2022.h"

namespace informes {

namespace {

reglasAnno crear()
{
    reglasAnno r;
    r.anno = 2022;
    r.anual = {QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2022"),
               QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA"), false};
    // The semester document keeps the word "ANUAL" in its proposed name.
    r.semestral = {QString(), QStringLiteral("1.6_MEMORIA ANUAL VIOLENCIA"), false};
    r.grupos = {
        {QStringLiteral("A"),
         {QStringLiteral("personasYServicios"), QStringLiteral("serviciosPrestados")}},
        {QStringLiteral("B"),
         {QStringLiteral("evolucionDemanda"),
          QStringLiteral("procedencia"),
          QStringLiteral("tiposViolencia"),
          QStringLiteral("estadoCivil"),
          QStringLiteral("tipoRelacionAgresorTabla"),
          QStringLiteral("convivenciaAgresor"),
          QStringLiteral("medidasJudiciales"),
          QStringLiteral("momentoJuridico"),
          QStringLiteral("victimasImputadas"),
          QStringLiteral("rangoDeEdad"),
          QStringLiteral("hijosDeVictima"),
          QStringLiteral("convivencias"),
          QStringLiteral("situacionVivienda"),
          QStringLiteral("tiempoRelacionAgresor"),
          QStringLiteral("nacionalidad"),
          QStringLiteral("paisRegionOrigen"),
          QStringLiteral("nivelFormacion"),
          QStringLiteral("actividadLaboral"),
          QStringLiteral("ingresosMensuales"),
          QStringLiteral("situacionLegal"),
          QStringLiteral("discapacidad"),
          QStringLiteral("problematicasONecesidadesEspeciales")}},
        {QStringLiteral("C"),
         {QStringLiteral("atencionEspecifica"), QStringLiteral("evolucionMensualEspecifica")}},
        {QStringLiteral("D"), {QStringLiteral("atencionEnCrisis")}},
        {QStringLiteral("E"),
         {QStringLiteral("asistenciaPsicologicaMujeres"),
          QStringLiteral("causaBajaAsesoriaPsicologia"),
          QStringLiteral("evolucionMensualPsicologia")}},
        {QStringLiteral("F"),
         {QStringLiteral("asistenciaPsicologicaMenores"),
          QStringLiteral("causaBajaAsesoriaPsicologiaMenor"),
          QStringLiteral("evolucionMensualPsicologiaMenor")}},
        {QStringLiteral("G"),
         {QStringLiteral("atencionSocial"), QStringLiteral("causaBajaAsesoriaSocial"),
          QStringLiteral("evolucionMensualSocial")}},
        {QStringLiteral("H"),
         {QStringLiteral("asesoriaJuridica"), QStringLiteral("causaBajaAsesoriaJuridica"),
          QStringLiteral("evolucionMensualJuridica")}},
        {QStringLiteral("I"), {QStringLiteral("derivaciones"), QStringLiteral("gestionesAtenpro")}},
        {QStringLiteral("J"),
         {QStringLiteral("evolucionMensualDependientes"), QStringLiteral("parentescoVictima")}},
        {QStringLiteral("Ayudas"), {QStringLiteral("objetoDeAyudas")}},
    };
    r.semestrales = QStringList{QStringLiteral("personasYServicios")};
    anadirDemanda2022(r.estadisticas);
    anadirPerfil2022(r.estadisticas);
    anadirServicios2022(r.estadisticas);
    anadirDerivaciones2022(r.estadisticas);
    return r;
}

} // namespace

const reglasAnno &reglas2022()
{
    static const reglasAnno reglas = crear();
    return reglas;
}

} // namespace informes
