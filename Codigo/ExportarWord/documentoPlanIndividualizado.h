#ifndef DOCUMENTOPLANINDIVIDUALIZADO_H
#define DOCUMENTOPLANINDIVIDUALIZADO_H

// The Word documents of the woman's individual plan and of the plan for
// minors: one table row per plan row with its ticks, professional and next
// review date.

#include <QList>
#include <QString>

#include "ExportarWord/marcoDocumento.h"
#include "core/objetoAuxiliar.h"

// The rows each plan template has, and the placeholders of row n (from 1):
// "@" + (4n-3) + "@" individual tick, (4n-2) group tick, (4n-1) professional,
// 4n review date, numbers padded to two digits; the free-text rows of the
// woman's plan also hold "$" + n + "$", their indicator text.
constexpr int filasPlantillaPlan = 45;

// The placeholder values of a plan document. The record at position n of the
// list (records marked for deletion are not counted) fills row n; rows beyond
// the list are blanked.
mapaMarcadores
valoresPlanIndividualizado(const QList<objetoAuxiliar::datosPlanIndividualizado> &plan,
                           const objetoAuxiliar::datosAyuntamiento &ayuntamiento);
mapaMarcadores
valoresPlanIndividualizadoMenor(const QList<objetoAuxiliar::datosPlanIndividualizado> &plan,
                                const objetoAuxiliar::datosAyuntamiento &ayuntamiento);

codigoExportacion
crearDocumentoPlanIndividualizado(QList<objetoAuxiliar::datosPlanIndividualizado> plan,
                                  QString ruta, objetoAuxiliar::datosAyuntamiento ayuntamiento);
codigoExportacion
crearDocumentoPlanIndividualizadoMenor(QList<objetoAuxiliar::datosPlanIndividualizado> plan,
                                       QString ruta,
                                       objetoAuxiliar::datosAyuntamiento ayuntamiento);

#endif // DOCUMENTOPLANINDIVIDUALIZADO_H
