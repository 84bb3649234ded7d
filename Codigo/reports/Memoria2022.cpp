#include "reports/Memoria2022.h"

#include "reports/reglas/reglas2022.h"

Memoria2022::Memoria2022(Settings *settings, QList<objetoAuxiliar::datosMujer> registros,
                         int periodo)
    : Memoria(settings, std::move(registros), 2022, periodo)
{
    reglasDelAnno = &informes::reglas2022();
}

// Each section fills the statistics of its group of the year's table, in order.
#define SECCION(grupo)                                                                             \
    void Memoria2022::exportarSeccion##grupo()                                                     \
    {                                                                                              \
        ejecutarGrupo(QStringLiteral(#grupo));                                                     \
    }
SECCION(A)
SECCION(B)
SECCION(C)
SECCION(D)
SECCION(E)
SECCION(F)
SECCION(G)
SECCION(H)
SECCION(I)
SECCION(J)
SECCION(Ayudas)
#undef SECCION
