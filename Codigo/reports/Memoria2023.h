#ifndef MEMORIA2023_H
#define MEMORIA2023_H

// The 2023 report: its year and its table of 44 statistics (reglas2023, the
// 2022 table with 2023's differences). The statistics, the eleven sections and
// both runs are those of Memoria, driven by that table; this class only
// chooses it. Its year is always 2023.

#include "reports/Memoria.h"

class Memoria2023 : public Memoria
{
public:
    Memoria2023(Settings *settings, QList<objetoAuxiliar::datosMujer> registros, int periodo);
};

#endif // MEMORIA2023_H
