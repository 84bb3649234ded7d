#ifndef DOCUMENTOHOJASEGUIMIENTO_H
#define DOCUMENTOHOJASEGUIMIENTO_H

// The follow-up sheet of a stored woman: her first protection order, her case
// number and name, and the history of all her appointments.

#include <QList>
#include <QString>

#include "ExportarWord/marcoDocumento.h"
#include "core/objetoAuxiliar.h"

// One entry per appointment, in list order: six labelled lines joined by
// CR LF, each entry followed by CR LF, 50 hyphens and CR LF. The notes lose
// their "<" and ">".
QString textoHistorialCitas(const QList<objetoAuxiliar::datosCita> &citas,
                            const objetoAuxiliar::datosAyuntamiento &ayuntamiento);

// "$01$" to "$06$" and "$08$" (the history, whose line ends become breaks).
mapaMarcadores valoresHojaSeguimiento(const objetoAuxiliar::datosMujer &mujer,
                                      const objetoAuxiliar::datosAyuntamiento &ayuntamiento);

codigoExportacion crearDocumentoHojaSeguimiento(objetoAuxiliar::datosMujer mujer, QString ruta,
                                                objetoAuxiliar::datosAyuntamiento ayuntamiento);

#endif // DOCUMENTOHOJASEGUIMIENTO_H
