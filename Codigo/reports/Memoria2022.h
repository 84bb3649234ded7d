#ifndef MEMORIA2022_H
#define MEMORIA2022_H

// The 2022 report: its year, its table of 44 statistics (reglas2022) and the
// eleven sections of the annual run. The statistics and both runs are those of
// Memoria, driven by that table; this class only chooses it and names the
// sections. Its year is always 2022.

#include "reports/Memoria.h"

class Memoria2022 : public Memoria
{
public:
    Memoria2022(Settings *settings, QList<objetoAuxiliar::datosMujer> registros, int periodo);

    void exportarSeccionA();
    void exportarSeccionB();
    void exportarSeccionC();
    void exportarSeccionD();
    void exportarSeccionE();
    void exportarSeccionF();
    void exportarSeccionG();
    void exportarSeccionH();
    void exportarSeccionI();
    void exportarSeccionJ();
    void exportarSeccionAyudas();
};

#endif // MEMORIA2022_H
