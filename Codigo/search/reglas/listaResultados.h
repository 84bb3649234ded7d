#ifndef LISTARESULTADOS_H
#define LISTARESULTADOS_H

// The result list of both searches: the cells of each woman's row and the
// blind-copy mail link to the listed women.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace listaResultados {

// "Id", "Expediente Municipal", "Nombre", "Apellidos", "DNI", "Año Atencion",
// "Telefono Movil", "Fecha Primera Atencion".
QStringList cabeceras();

// The eight cells of a woman's row; the first is her id, by which a
// double-clicked row finds her again.
QStringList fila(const objetoAuxiliar::datosMujer &mujer);

// The blind-copy mail link to every listed woman with an address, in list
// order, each address encoded and followed by ";".
QString textoCorreo(const QList<objetoAuxiliar::datosMujer> &mujeres);

} // namespace listaResultados

#endif // LISTARESULTADOS_H
