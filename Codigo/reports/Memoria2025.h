#ifndef MEMORIA2025_H
#define MEMORIA2025_H

// The 2025 report: its year and its table of 47 statistics (reglas2025, the
// 2024 table with 2025's differences). The statistics, the eleven sections and
// both runs are those of Memoria, driven by that table; this class only
// chooses it. The report window also uses it for "Todos los años" and for
// every year other than 2022 to 2024: its year stays 2025, so its date tests
// count 2025 whatever year the window shows.

#include "reports/Memoria.h"

class Memoria2025 : public Memoria
{
public:
    Memoria2025(Settings *settings, QList<objetoAuxiliar::datosMujer> registros, int periodo);
};

#endif // MEMORIA2025_H
