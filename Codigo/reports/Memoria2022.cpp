/*
 * Fixes the report's year at 2022 and points the base engine at the 2022 table of statistics.
 */
#include "reports/Memoria2022.h"

#include "reports/reglas/reglas2022.h"

Memoria2022::Memoria2022(Settings *settings, QList<objetoAuxiliar::datosMujer> registros,
                         int periodo)
    : Memoria(settings, std::move(registros), 2022, periodo)
{
    reglasDelAnno = &informes::reglas2022();
}
