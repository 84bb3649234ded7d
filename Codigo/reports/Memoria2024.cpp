/*
 * Fixes the report's year at 2024 and points the base engine at the 2024 table of statistics.
 */
#include "reports/Memoria2024.h"

#include "reports/reglas/reglas2024.h"

Memoria2024::Memoria2024(Settings *settings, QList<objetoAuxiliar::datosMujer> registros,
                         int periodo)
    : Memoria(settings, std::move(registros), 2024, periodo)
{
    reglasDelAnno = &informes::reglas2024();
}
