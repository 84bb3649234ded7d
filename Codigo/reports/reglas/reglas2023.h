#ifndef REGLAS2023_H
#define REGLAS2023_H

// The 2023 report: the 2022 report with the statistics 2023 builds otherwise
// (estadisticas2023.h), its semester run filling both tables of section A
// into its own template, with the municipality's logo in the first picture.

#include "reports/reglas/reglasAnno.h"

namespace informes {

const reglasAnno &reglas2023();

} // namespace informes

#endif // REGLAS2023_H
