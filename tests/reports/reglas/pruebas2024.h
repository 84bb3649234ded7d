#ifndef PRUEBAS2024_H
#define PRUEBAS2024_H

// The 2024 statistics tests: the 2022 tests' records and readers, and a 2024
// statistic run by name on records of the generic installation.

#include <QMap>

#include "pruebas2022.h"
#include "reports/reglas/reglas2024.h"

namespace pruebas2024 {

using pruebas2022::areas;
using pruebas2022::caso;
using pruebas2022::citaDe;
using pruebas2022::datosCita;
using pruebas2022::datosMujer;
using pruebas2022::documentoPlantilla;
using pruebas2022::errorXml;
using pruebas2022::Filas;
using pruebas2022::marcadores;
using pruebas2022::marcadoresDe;
using pruebas2022::persona;
using pruebas2022::serie;
using pruebas2022::textoTrasRelleno;
using pruebas2022::valor;
using pruebas2022::Valores;
using namespace pruebas2022::profesionales;

// The 2024 statistic of that name on the records, with the installation's
// areas or others.
inline informes::resultadoEstadistica ejecutar(const QString &nombre,
                                               const QList<datosMujer> &mujeres,
                                               informes::periodoInforme periodo = {2024, 0},
                                               const informes::tablaAreas &conAreas = areas())
{
    const informes::construccionEstadistica construir
        = informes::reglas2024().estadisticas.value(nombre);
    if (!construir)
        return {};
    return construir(informes::contextoInforme{mujeres, periodo, conAreas});
}

// The values a fill gives, as a map.
inline QMap<QString, QString> mapaValores(const informes::resultadoEstadistica &r)
{
    QMap<QString, QString> mapa;
    for (const auto &v : r.valores)
        mapa.insert(v.first, v.second);
    return mapa;
}

inline QStringList textosLog(const informes::resultadoEstadistica &r)
{
    QStringList lineas;
    for (const informes::lineaLog &l : r.log)
        lineas << l.texto;
    return lineas;
}

} // namespace pruebas2024

#endif // PRUEBAS2024_H
