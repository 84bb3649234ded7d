#ifndef MEMORIASPENDIENTES_H
#define MEMORIASPENDIENTES_H

// The report of the 2025 templates. It only fixes its year: until the year has
// its table of statistics and its templates, every statistic and both runs
// show the "not yet available" window (Memoria does that for a year without a
// table).
// The report window also uses the 2025 class for "Todos los años" and for every
// year other than 2022 to 2024; its report year stays 2025.

#include "reports/Memoria.h"

// The stand-in of a year: the report engine with only its year fixed.
template <int Anno> class MemoriaPendiente : public Memoria
{
public:
    MemoriaPendiente(Settings *settings, QList<objetoAuxiliar::datosMujer> registros, int periodo)
        : Memoria(settings, std::move(registros), Anno, periodo)
    { }
};

class Memoria2025 : public MemoriaPendiente<2025>
{
    using MemoriaPendiente::MemoriaPendiente;
};

#endif // MEMORIASPENDIENTES_H
