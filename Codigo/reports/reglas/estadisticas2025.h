#ifndef ESTADISTICAS2025_H
#define ESTADISTICAS2025_H

// The 2025 statistics that differ from 2024's, each a builder returning its
// rule; every other statistic of 2025 is 2024's as it stands (reglas2025.cpp
// names only these).

#include "reports/reglas/estadisticas2024.h"

namespace informes::anno2025 {

// Registered partners in their own cell ("$B253$"), widows after them
// ("$B254$"); the other and unknown states only on screen.
reglaConteo estadoCivil();
// Referrals, emergency-centre requests and granted aids count only when their
// own date (appointment, request, decree) is in the report period.
reglaConteoConLista derivaciones();
reglaConteo centroEmergencia();
reglaConteo objetoDeAyudas();

} // namespace informes::anno2025

#endif // ESTADISTICAS2025_H
