#ifndef ESTADISTICAS2022_H
#define ESTADISTICAS2022_H

// The bodies of the 2022 statistics: each a rule of data given to one of the
// engine's builders (constructoresInforme.h, constructoresAtendidas.h). The
// table of the 2022 report (reglas2022.h) takes them from here, by name.

#include <QMap>
#include <QString>

#include "reports/reglas/constructoresInforme.h"
#include "reports/reglas/reglasAnno.h"

namespace informes {

using mapaEstadisticas = QMap<QString, construccionEstadistica>;

// Sections A, C and D and the monthly demand of section B.
void anadirDemanda2022(mapaEstadisticas &estadisticas);
// The rest of section B: the profile of victims and aggressors.
void anadirPerfil2022(mapaEstadisticas &estadisticas);
// Sections E to H: the four assistance services.
void anadirServicios2022(mapaEstadisticas &estadisticas);
// Sections I and J and the economic grants.
void anadirDerivaciones2022(mapaEstadisticas &estadisticas);

// Shared by the rule files.

// The last code of an enumeration of objetoAuxiliar.
inline int ultimoCodigo(const char *enumeracion)
{
    return numeroCodigos(enumeracion) - 1;
}

// A statistic made of a rule and its builder; the rule is built once.
template <typename Regla>
construccionEstadistica estadistica(const Regla &regla,
                                    resultadoEstadistica (*construir)(const Regla &,
                                                                      const contextoInforme &))
{
    return
        [regla, construir](const contextoInforme &contexto) { return construir(regla, contexto); };
}

} // namespace informes

#endif // ESTADISTICAS2022_H
