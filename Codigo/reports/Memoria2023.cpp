/*
 * Fixes the report's year at 2023 and points the base engine at the 2023 table of statistics.
 */
#include "reports/Memoria2023.h"

#include "reports/reglas/reglas2023.h"

Memoria2023::Memoria2023(Settings *settings, QList<objetoAuxiliar::datosMujer> registros,
                         int periodo)
    : Memoria(settings, std::move(registros), 2023, periodo)
{
    reglasDelAnno = &informes::reglas2023();
}
