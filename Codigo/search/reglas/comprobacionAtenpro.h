#ifndef COMPROBACIONATENPRO_H
#define COMPROBACIONATENPRO_H

// The check of the women's ATENPRO data: sub-records shared by several women
// (several Mujer rows pointing at one datosAtenpro row, or at none), the
// correction that gives each of them a sub-record of her own, and the women
// with incidents but no ATENPRO number.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace comprobacionAtenpro {

using mapaMujeres = QMap<quint64, objetoAuxiliar::datosMujer>;
using gruposAtenpro = QMap<quint64, QList<objetoAuxiliar::datosMujer>>;

// One row of the check's table: its cells and the key its first cell carries.
struct filaTabla
{
    QStringList celdas;
    QString clave;
};

// The women sharing each sub-record id held by two or more, by ascending id.
// Women are met in ascending woman id; each group lists the second woman met,
// then the first, then every later one in the order met. Women pointing at no
// stored row (sub-record id 0) form the group of key 0.
gruposAtenpro gruposRepetidos(const mapaMujeres &mujeres);

// "Número", "Número Repetidos", "Numero Incidencias".
QStringList cabecerasRepetidos();
// One row per group: the first woman's ATENPRO number; the first and the last
// woman's ids, then their incident counts, each pair joined by " - ". The key
// is the group's sub-record id.
QList<filaTabla> filasRepetidos(const gruposAtenpro &grupos);

// The women, by ascending id, with incidents and an empty ATENPRO number.
QList<objetoAuxiliar::datosMujer> atenproVacios(const mapaMujeres &mujeres);

// "Expediente Municipal", "Nombre", "Numero de Incidencias".
QStringList cabecerasVacios();
// One row per woman: case number, "nombre apellido1", incident count; the key
// is her id.
QList<filaTabla> filasVacios(const QList<objetoAuxiliar::datosMujer> &vacios);

// The records the correction stores: every woman of every group without
// incidents (groups by ascending key, women in group order), edited, with a
// new empty ATENPRO sub-record of her own. Women with incidents keep theirs.
QList<objetoAuxiliar::datosMujer> listaCorreccion(const gruposAtenpro &grupos);

} // namespace comprobacionAtenpro

#endif // COMPROBACIONATENPRO_H
