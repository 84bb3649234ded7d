#ifndef REGISTROSPRUEBA_H
#define REGISTROSPRUEBA_H

// Small records for tests: a woman or an appointment with only the members a
// test names set, as a new row (state 1). The complete case files of the store
// tests are mujerCompleta (entornoPruebas.h).

#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/objetoAuxiliar.h"

namespace pruebas {

// A new woman: id, names, and when n >= 0 the DNI "DNI-n" and the municipal
// case number "EXP-n" (the duplicate check compares these two).
objetoAuxiliar::datosMujer mujer(quint64 id, const QString &nombre = QString(),
                                 const QString &apellido = QString(), int n = -1);

// A new appointment of the woman id, at fecha with the professional code; on the
// waiting list when espera; created on creacion (today when invalid).
objetoAuxiliar::datosCita cita(quint64 id, const QDateTime &fecha, int profesional,
                               bool espera = false, const QDate &creacion = QDate());

// An item of an individual plan of the woman id: index (100 and above the
// minors' plan), text, professional code and next review date.
objetoAuxiliar::datosPlanIndividualizado itemPlan(quint64 id, int indice, const QString &texto,
                                                  int profesional, const QDate &revision);

} // namespace pruebas

#endif // REGISTROSPRUEBA_H
