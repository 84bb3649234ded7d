#ifndef REGLAS2022_H
#define REGLAS2022_H

// The 2022 report: its 44 statistics in the eleven sections of the annual
// template, the two runs, and the rule of each statistic (reglasAnno.h).

#include "reports/reglas/reglasAnno.h"

namespace informes {

const reglasAnno &reglas2022();

} // namespace informes

#endif // REGLAS2022_H
