#ifndef DOCUMENTOCUESTIONARIOSINTOMAS_H
#define DOCUMENTOCUESTIONARIOSINTOMAS_H

// The Word document of a dependant's symptom questionnaire: the mother's and
// the child's data and the kept answers.

#include <QDate>
#include <QString>

#include "ExportarWord/marcoDocumento.h"
#include "core/objetoAuxiliar.h"

// Whole years from the birth date to hoy (the birthday counts on its day);
// -1 when the date is unset (1900-01-01), invalid or after hoy.
int edadEnAnnos(const QDate &nacimiento, const QDate &hoy);

// The placeholder values: "$01$" to "$06$" the header, and for every question
// of the questionnaire "$" + (id + 10) + "$" its comment and "$R" + (id + 10)
// + "$" its answer ("Si", "No", or empty when none was chosen). Questions
// without a kept entry are blank.
mapaMarcadores valoresCuestionarioSintomas(const objetoAuxiliar::datosMujer &mujer,
                                           const objetoAuxiliar::datosDependiente &dependiente,
                                           const QString &respuestas, const QDate &hoy);

codigoExportacion
crearDocumentoCuestionarioSintomas(objetoAuxiliar::datosMujer mujer,
                                   objetoAuxiliar::datosDependiente dependiente, QString respuestas,
                                   QString ruta, objetoAuxiliar::datosAyuntamiento ayuntamiento);

#endif // DOCUMENTOCUESTIONARIOSINTOMAS_H
