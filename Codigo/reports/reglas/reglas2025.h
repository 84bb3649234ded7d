#ifndef REGLAS2025_H
#define REGLAS2025_H

// The 2025 report: the 2024 report with 2025's civil-status cells, the
// referrals, emergency-centre requests and granted aids counted by their own
// dates (estadisticas2025.h), and the municipality's logo in the second
// picture of both documents.

#include "reports/reglas/reglasAnno.h"

namespace informes {

const reglasAnno &reglas2025();

} // namespace informes

#endif // REGLAS2025_H
