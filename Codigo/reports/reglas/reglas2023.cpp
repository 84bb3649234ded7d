#include "reports/reglas/reglas2023.h"

#include "reports/reglas/estadisticas2023.h"
#include "reports/reglas/reglas2022.h"

namespace informes {

namespace {

reglasAnno crear()
{
    using namespace anno2023;
    reglasAnno r = derivarAnno(
        reglas2022(),
        {2023,
         {{QStringLiteral("serviciosPrestados"),
           estadistica(serviciosPrestados(), construirServiciosPrestados)},
          {QStringLiteral("evolucionDemanda"),
           estadistica(evolucionDemanda(), construirSerieMensual)},
          {QStringLiteral("procedencia"), estadistica(procedencia(), construirConteo)},
          {QStringLiteral("tiposViolencia"), estadistica(tiposViolencia(), construirConteo)},
          {QStringLiteral("evolucionMensualPsicologiaMenor"),
           estadistica(evolucionMensualPsicologiaMenor(), construirSerieMensual)},
          {QStringLiteral("objetoDeAyudas"), estadistica(objetoDeAyudas(), construirConteo)}}});
    // The semester document keeps the word "ANUAL" in its proposed name and
    // writes no start line; its logo is the template's first picture.
    r.semestral = {QString(), QStringLiteral("1.6_MEMORIA ANUAL VIOLENCIA"), true};
    r.semestrales
        = QStringList{QStringLiteral("personasYServicios"), QStringLiteral("serviciosPrestados")};
    return r;
}

} // namespace

const reglasAnno &reglas2023()
{
    static const reglasAnno reglas = crear();
    return reglas;
}

} // namespace informes
