#ifndef DOCUMENTOESCALARIESGO_H
#define DOCUMENTOESCALARIESGO_H

// The risk-scale document of one woman: every indicator's description and
// level, and per scale the counts of serious and plain risk indicators.

#include <QList>
#include <QString>

#include "ExportarWord/marcoDocumento.h"
#include "core/codigoExportacion.h"
#include "core/objetoAuxiliar.h"

// "$D01$" to "$D87$" the descriptions, "$R01$" to "$R87$" the levels (a later
// record of a number replaces an earlier one), "$T01$" to "$T14$" the counts
// of contarRiesgos: per scale the serious then the plain count, then the two
// totals. Records marked for deletion print and count nowhere.
mapaMarcadores valoresEscalaRiesgo(const QList<objetoAuxiliar::tipoEscalaRiesgo> &riesgos);

codigoExportacion crearDocumentoEscalaRiesgo(QList<objetoAuxiliar::tipoEscalaRiesgo> riesgos,
                                             QString ruta,
                                             objetoAuxiliar::datosAyuntamiento datosInstalacion);

#endif // DOCUMENTOESCALARIESGO_H
