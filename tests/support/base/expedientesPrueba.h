#ifndef EXPEDIENTESPRUEBA_H
#define EXPEDIENTESPRUEBA_H

// Complete case files for tests and benchmarks, and the comparison of a case
// file read back with the one saved.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace pruebas {

// How many child rows of each kind a complete case file carries.
struct tamanoExpediente
{
    int agresores = 1, dependientes = 1, ordenes = 1, violencias = 1, ayudas = 1, derivaciones = 1;
    int citas = 1, escala = 1, plan = 1, planMenor = 1, evaluacion = 1, incidencias = 1,
        centros = 1;
    int ficheros = 0;
};

// The rows of a case file kept for years at a busy attention point: 3
// aggressors, 2 dependants, 2 court orders, 3 violences, 2 grants, 2 referrals,
// 10 appointments, 20 risk answers, 45 plan items, 10 evaluation items and 2
// attached files.
tamanoExpediente perfilCompleto();

// A new case file (state 1) with every member and every list filled, each child
// row new; n varies the texts so that records differ (names, DNI "n-DNI",
// case number "EXP-n"). `filas` sets how many rows of each kind (the rows after
// the first differ from it in their texts, dates and indices); attached files
// point at `ficheroOrigen`.
objetoAuxiliar::datosMujer mujerCompleta(quint64 id, int n = 0, const tamanoExpediente &filas = {},
                                         const QString &ficheroOrigen = QString());

// cantidad complete case files with ids primerId, primerId+1, ...
QList<objetoAuxiliar::datosMujer> mujeresCompletas(int cantidad,
                                                   quint64 primerId = 1700000000000ULL);
QList<objetoAuxiliar::datosMujer> mujeresCompletas(int cantidad, quint64 primerId,
                                                   const tamanoExpediente &filas,
                                                   const QString &ficheroOrigen = QString());

// The members in which two case files differ, by name ("citas[0].seguimiento"),
// leaving out row keys, row states and lastUpdate: an empty list when the
// record read back holds what was saved.
QStringList diferenciasMujer(const objetoAuxiliar::datosMujer &esperada,
                             const objetoAuxiliar::datosMujer &leida);

} // namespace pruebas

#endif // EXPEDIENTESPRUEBA_H
