/*
 * Builds the 2024 report rules from the 2023 rules in three steps. First it derives them with a
 * table of statistics replaced or added, keyed by name. Then it places the three new statistics
 * into their groups, and finally it adjusts the document options. reglas2024 builds this once and
 * hands out a reference to it. The group insertions must come after derivarAnno, because they edit
 * the groups of the derived result.
 */
#include "reports/reglas/reglas2024.h"

#include "reports/reglas/estadisticas2024.h"
#include "reports/reglas/reglas2023.h"

namespace informes {

namespace {

// Puts `nombre` in the group right after `anterior`.
void insertarTras(reglasAnno &r, const QString &grupo, const QString &anterior,
                  const QString &nombre)
{
    // Every group with a matching name is edited, since the loop does not stop at the first match.
    // If no group matches, the name is silently left out of every group.
    for (grupoInforme &g : r.grupos) {
        if (g.nombre != grupo)
            continue;
        // An `anterior` missing from the group gives -1, which is taken to mean "append at the
        // end". For example, with ["x", "y"] and `anterior` "x", the index is 0 and the name goes
        // to position 1, giving ["x", nombre, "y"].
        const int i = g.estadisticas.indexOf(anterior);
        g.estadisticas.insert(i < 0 ? g.estadisticas.size() : i + 1, nombre);
    }
}

reglasAnno crear()
{
    using namespace anno2024;
    diferenciasAnno d;
    d.anno = 2024;
    // Each name either replaces the 2023 statistic of that name or adds a new one. The letters in
    // the comments mark the document section each name belongs to.
    d.estadisticas = {
        // A
        {QStringLiteral("personasYServicios"),
         estadistica(personasYServicios(), construirPersonasAtendidas)},
        {QStringLiteral("atencionFamiliaresVictimaMortal"),
         estadistica(atencionFamiliaresVictimaMortal(), construirConteo)},
        {QStringLiteral("serviciosPrestados"),
         estadistica(serviciosPrestados(), construirServiciosPrestados)},
        // B
        {QStringLiteral("tiposViolencia"), estadistica(tiposViolencia(), construirConteo)},
        {QStringLiteral("victimasImputadas"), estadistica(victimasImputadas(), construirConteo)},
        {QStringLiteral("hijosVisitasPaternas"),
         estadistica(hijosVisitasPaternas(), construirConteo)},
        {QStringLiteral("rangoDeEdad"), estadistica(rangoDeEdad(), construirConteo)},
        {QStringLiteral("situacionVivienda"), estadistica(situacionVivienda(), construirConteo)},
        {QStringLiteral("nacionalidad"), estadistica(nacionalidad(), construirRanking)},
        {QStringLiteral("paisRegionOrigen"), estadistica(paisRegionOrigen(), construirRanking)},
        {QStringLiteral("actividadLaboral"), estadistica(actividadLaboral(), construirConteo)},
        {QStringLiteral("situacionLegal"), estadistica(situacionLegal(), construirConteo)},
        {QStringLiteral("discapacidad"), estadistica(discapacidad(), construirConteo)},
        // C
        {QStringLiteral("evolucionMensualEspecifica"),
         estadistica(evolucionMensualEspecifica(), construirSerieMensual)},
        // E
        {QStringLiteral("asistenciaPsicologicaMujeres"),
         estadistica(asistenciaPsicologicaMujeres(), construirCasosServicio)},
        {QStringLiteral("causaBajaAsesoriaPsicologia"),
         estadistica(causaBajaAsesoriaPsicologia(), construirCausasBaja)},
        {QStringLiteral("evolucionMensualPsicologia"),
         estadistica(evolucionMensualPsicologia(), construirSerieMensual)},
        // F
        {QStringLiteral("asistenciaPsicologicaMenores"),
         estadistica(asistenciaPsicologicaMenores(), construirCasosProveedor)},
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
        // I, J
        {QStringLiteral("centroEmergencia"), estadistica(centroEmergencia(), construirConteo)},
        {QStringLiteral("evolucionMensualDependientes"),
         estadistica(evolucionMensualDependientes(), construirSerieMensual)},
        {QStringLiteral("parentescoVictima"), estadistica(parentescoVictima(), construirConteo)},
    };
    // Only statistics named in a group are shown there. So the three names that 2023 lacks are
    // inserted below, and the others keep their inherited places.
    reglasAnno r = derivarAnno(reglas2023(), d);
    insertarTras(r, QStringLiteral("A"), QStringLiteral("personasYServicios"),
                 QStringLiteral("atencionFamiliaresVictimaMortal"));
    insertarTras(r, QStringLiteral("B"), QStringLiteral("victimasImputadas"),
                 QStringLiteral("hijosVisitasPaternas"));
    // If "derivaciones" is missing from group I, centroEmergencia ends up last in that group.
    insertarTras(r, QStringLiteral("I"), QStringLiteral("derivaciones"),
                 QStringLiteral("centroEmergencia"));
    // Both documents carry the logo in their first picture; the semester run
    // logs its start and fills the grants too.
    r.anual.logoEnImagen1 = true;
    // This replaces the empty start line inherited from 2023, so the semester run now logs its
    // start.
    r.semestral.lineaInicio
        = QStringLiteral("Comienzo de la Exportacion de la Memoria Semestral 2024");
    // The whole list is replaced rather than appended to. Any statistic added to the semester run
    // must therefore be listed here again.
    r.semestrales
        = QStringList{QStringLiteral("personasYServicios"), QStringLiteral("serviciosPrestados"),
                      QStringLiteral("objetoDeAyudas")};
    return r;
}

} // namespace

const reglasAnno &reglas2024()
{
    // A function-local static is initialised once, on the first call, and C++11 makes that
    // initialisation thread-safe. Later calls return the same object, and the reference stays
    // valid until the program ends.
    static const reglasAnno reglas = crear();
    return reglas;
}

} // namespace informes
