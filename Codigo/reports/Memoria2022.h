#ifndef MEMORIA2022_H
#define MEMORIA2022_H

// The 2022 report: its year and its table of 44 statistics (reglas2022). The
// statistics, the eleven sections and both runs are those of Memoria, driven
// by that table; this class only chooses it. Its year is always 2022.

#include "reports/Memoria.h"

class Memoria2022 : public Memoria
{
public:
    Memoria2022(Settings *settings, QList<objetoAuxiliar::datosMujer> registros, int periodo);
};

#endif // MEMORIA2022_H
