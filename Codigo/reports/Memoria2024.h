#ifndef MEMORIA2024_H
#define MEMORIA2024_H

// The 2024 report: its year and its table of 47 statistics (reglas2024, the
// 2023 table with 2024's differences and three more). The statistics, the
// eleven sections and both runs are those of Memoria, driven by that table;
// this class only chooses it. Its year is always 2024.

#include "reports/Memoria.h"

class Memoria2024 : public Memoria
{
public:
    Memoria2024(Settings *settings, QList<objetoAuxiliar::datosMujer> registros, int periodo);
};

#endif // MEMORIA2024_H
