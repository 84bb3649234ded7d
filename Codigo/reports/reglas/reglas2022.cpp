/*
 * Puts together the 2022 report's rules: its year, its annual and semester documents, its
 * statistics grouped by letter in document order, the statistics the semester document takes, and
 * each statistic's name. Each name is bound to the rule its anno2022 builder returns and to the
 * engine function of that rule's family. crear fills a reglasAnno by value. reglas2022 keeps it in
 * a function-local static and hands out a const reference, so the builders run only on the first
 * call.
 */
#include "reports/reglas/reglas2022.h"

#include "reports/reglas/estadisticas2022.h"

namespace informes {

namespace {

// In an unnamed namespace, so only this file can call it; its one caller is the static initialiser
// in reglas2022.
reglasAnno crear()
{
    using namespace anno2022;
    reglasAnno r;
    // The annual document's text and proposed name below repeat this year.
    r.anno = 2022;
    // Each document is a triple of text, proposed name and flag. The annual one carries its
    // opening text; the semester one leaves the text empty. Both flags are false.
    r.anual = {QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2022"),
               QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA"), false};
    // The semester document keeps the word "ANUAL" in its proposed name.
    r.semestral = {QString(), QStringLiteral("1.6_MEMORIA ANUAL VIOLENCIA"), false};
    // Letter groups in document order, A to J and then Ayudas. Each name must match its key in
    // estadisticas below character for character. All 44 names here have an entry there, and no
    // entry there is outside a group. A new statistic needs both its name in a group and its
    // binding below.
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
    // Only personasYServicios is listed for the semester document; the other 43 statistics are
    // named only in the groups.
    r.semestrales = QStringList{QStringLiteral("personasYServicios")};
    // Every rule is built here by its anno2022 builder with default arguments. So procedencia
    // stops at code 15, tiposViolencia uses prefix "B", objetoDeAyudas ends at
    // Otras_Ayudas_Economicas, and evolucionMensualPsicologiaMenor doesn't count group attention
    // as individual. Each rule is paired with its family's function: reglaConteo with
    // construirConteo, reglaRanking with construirRanking, reglaSerieMensual with
    // construirSerieMensual, reglaConteoConLista with construirConteoConLista, and so on.
    r.estadisticas = {
        // A
        {QStringLiteral("personasYServicios"),
         estadistica(personasYServicios(), construirPersonasAtendidas)},
        {QStringLiteral("serviciosPrestados"),
         estadistica(serviciosPrestados(), construirServiciosPrestados)},
        // B
        {QStringLiteral("evolucionDemanda"),
         estadistica(evolucionDemanda(), construirSerieMensual)},
        {QStringLiteral("procedencia"), estadistica(procedencia(), construirConteo)},
        {QStringLiteral("tiposViolencia"), estadistica(tiposViolencia(), construirConteo)},
        {QStringLiteral("estadoCivil"), estadistica(estadoCivil(), construirConteo)},
        {QStringLiteral("tipoRelacionAgresorTabla"),
         estadistica(tipoRelacionAgresorTabla(), construirConteo)},
        {QStringLiteral("convivenciaAgresor"), estadistica(convivenciaAgresor(), construirConteo)},
        {QStringLiteral("medidasJudiciales"), estadistica(medidasJudiciales(), construirConteo)},
        {QStringLiteral("momentoJuridico"), estadistica(momentoJuridico(), construirConteo)},
        {QStringLiteral("victimasImputadas"), estadistica(victimasImputadas(), construirConteo)},
        {QStringLiteral("rangoDeEdad"), estadistica(rangoDeEdad(), construirConteo)},
        {QStringLiteral("hijosDeVictima"), estadistica(hijosDeVictima(), construirConteo)},
        {QStringLiteral("convivencias"), estadistica(convivencias(), construirConteo)},
        {QStringLiteral("situacionVivienda"), estadistica(situacionVivienda(), construirConteo)},
        {QStringLiteral("tiempoRelacionAgresor"),
         estadistica(tiempoRelacionAgresor(), construirConteo)},
        {QStringLiteral("nacionalidad"), estadistica(nacionalidad(), construirRanking)},
        {QStringLiteral("paisRegionOrigen"), estadistica(paisRegionOrigen(), construirRanking)},
        {QStringLiteral("nivelFormacion"), estadistica(nivelFormacion(), construirConteo)},
        {QStringLiteral("actividadLaboral"), estadistica(actividadLaboral(), construirConteo)},
        {QStringLiteral("ingresosMensuales"), estadistica(ingresosMensuales(), construirConteo)},
        {QStringLiteral("situacionLegal"), estadistica(situacionLegal(), construirConteo)},
        {QStringLiteral("discapacidad"), estadistica(discapacidad(), construirConteo)},
        {QStringLiteral("problematicasONecesidadesEspeciales"),
         estadistica(problematicasONecesidadesEspeciales(), construirConteoConLista)},
        // C, D
        {QStringLiteral("atencionEspecifica"), estadistica(atencionEspecifica(), construirConteo)},
        {QStringLiteral("evolucionMensualEspecifica"),
         estadistica(evolucionMensualEspecifica(), construirSerieMensual)},
        {QStringLiteral("atencionEnCrisis"),
         estadistica(atencionEnCrisis(), construirSerieMensual)},
        // E
        {QStringLiteral("asistenciaPsicologicaMujeres"),
         estadistica(asistenciaPsicologicaMujeres(), construirCasosServicio)},
        {QStringLiteral("causaBajaAsesoriaPsicologia"),
         estadistica(causaBajaAsesoriaPsicologia(), construirCausasBaja)},
        {QStringLiteral("evolucionMensualPsicologia"),
         estadistica(evolucionMensualPsicologia(), construirSerieMensual)},
        // F
        {QStringLiteral("asistenciaPsicologicaMenores"),
         estadistica(asistenciaPsicologicaMenores(), construirMenoresProveedor)},
        {QStringLiteral("causaBajaAsesoriaPsicologiaMenor"),
         estadistica(causaBajaAsesoriaPsicologiaMenor(), construirCausasBaja)},
        {QStringLiteral("evolucionMensualPsicologiaMenor"),
         estadistica(evolucionMensualPsicologiaMenor(), construirSerieMensual)},
        // G
        {QStringLiteral("atencionSocial"), estadistica(atencionSocial(), construirCasosServicio)},
        {QStringLiteral("causaBajaAsesoriaSocial"),
         estadistica(causaBajaAsesoriaSocial(), construirCausasBaja)},
        {QStringLiteral("evolucionMensualSocial"),
         estadistica(evolucionMensualSocial(), construirSerieMensual)},
        // H
        {QStringLiteral("asesoriaJuridica"),
         estadistica(asesoriaJuridica(), construirCasosServicio)},
        {QStringLiteral("causaBajaAsesoriaJuridica"),
         estadistica(causaBajaAsesoriaJuridica(), construirCausasBaja)},
        {QStringLiteral("evolucionMensualJuridica"),
         estadistica(evolucionMensualJuridica(), construirSerieMensual)},
        // I, J, grants
        {QStringLiteral("derivaciones"), estadistica(derivaciones(), construirConteoConLista)},
        {QStringLiteral("gestionesAtenpro"), estadistica(gestionesAtenpro(), construirConteo)},
        {QStringLiteral("evolucionMensualDependientes"),
         estadistica(evolucionMensualDependientes(), construirSerieMensual)},
        {QStringLiteral("parentescoVictima"), estadistica(parentescoVictima(), construirConteo)},
        {QStringLiteral("objetoDeAyudas"), estadistica(objetoDeAyudas(), construirConteo)},
    };
    // Moved into the static below. After that only a const reference goes out, so no caller can
    // change it.
    return r;
}

} // namespace

// Returns the same object on every call, and the reference stays valid until the program ends.
const reglasAnno &reglas2022()
{
    // Built once, on the first call; C++ makes this one initialisation even when threads call at
    // the same time. Every 2022 builder runs at that moment, not at program start.
    static const reglasAnno reglas = crear();
    return reglas;
}

} // namespace informes
