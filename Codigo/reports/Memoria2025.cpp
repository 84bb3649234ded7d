/*
 * Fixes the report's year at 2025 and points the base engine at the 2025 table of statistics.
 */
#include "reports/Memoria2025.h"

#include "reports/reglas/reglas2025.h"

Memoria2025::Memoria2025(Settings *settings, QList<objetoAuxiliar::datosMujer> registros,
                         int periodo)
    : Memoria(settings, std::move(registros), 2025, periodo)
{
    reglasDelAnno = &informes::reglas2025();
}
