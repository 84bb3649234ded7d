#ifndef REGLAS2024_H
#define REGLAS2024_H

// The 2024 report: the 2023 report with the statistics 2024 builds otherwise
// (estadisticas2024.h) and the three it adds, each in its section; both runs
// put the municipality's logo in the first picture, and the semester run logs
// its start and fills the grants too.

#include "reports/reglas/reglasAnno.h"

namespace informes {

const reglasAnno &reglas2024();

} // namespace informes

#endif // REGLAS2024_H
