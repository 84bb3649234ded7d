#ifndef ATENCIONESPROFESIONAL_H
#define ATENCIONESPROFESIONAL_H

// The rows of one professional's attentions workbook, chosen from the report
// window's records.

#include <QDate>
#include <QList>
#include <QMap>

#include "ExportarWord/libroAtencionesProfesional.h"
#include "core/objetoAuxiliar.h"

namespace ventanaInformes {

// Women in ascending id order, each woman's appointments in list order. An
// appointment gives a row when its date lies from desde to hasta (both
// included) and in the year and period, it is the professional's, and its
// attendance is recorded ("No" as well as "Si"). The row carries the woman's
// case number, "apellido1 apellido2, nombre", the order kind of her last court
// order (0 without one), the attendance and the date.
QList<datosAtencionProfesional>
atencionesProfesional(const QMap<quint64, objetoAuxiliar::datosMujer> &registros, int anno,
                      int periodo, const QDate &desde, const QDate &hasta, int profesional);

} // namespace ventanaInformes

#endif // ATENCIONESPROFESIONAL_H
