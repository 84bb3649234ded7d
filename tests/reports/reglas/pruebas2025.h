#ifndef PRUEBAS2025_H
#define PRUEBAS2025_H

// The 2025 statistics tests: the 2024 tests' helpers, a 2025 statistic run by
// name, and the same case files one year later.

#include "pruebas2024.h"
#include "reports/reglas/reglas2025.h"

namespace pruebas2025 {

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
using pruebas2022::valor;
using pruebas2022::Valores;
using pruebas2024::mapaValores;
using pruebas2024::textosLog;
using namespace pruebas2022::profesionales;

// The 2025 statistic of that name on the records.
inline informes::resultadoEstadistica ejecutar(const QString &nombre,
                                               const QList<datosMujer> &mujeres,
                                               informes::periodoInforme periodo = {2025, 0})
{
    return pruebas2022::ejecutar(informes::reglas2025(), nombre, mujeres, periodo);
}

// The case file with every date of its attention one year later: first
// attention, closures, appointments and their booking, service periods,
// ATENPRO, court orders, referrals, grants and emergency-centre requests.
// Birth dates stay, and so does an unset date (1900-01-01) or a missing one.
inline datosMujer unAnnoDespues(datosMujer m)
{
    auto mover = [](QDate &d) {
        if (d.isValid() && d.year() > 1900)
            d = d.addYears(1);
    };
    auto moverHora = [](QDateTime &d) {
        if (d.isValid() && d.date().year() > 1900)
            d = d.addYears(1);
    };
    mover(m.fechaPrimeraAtencion);
    if (m.annoAtencion > 1900)
        ++m.annoAtencion;
    mover(m.baja.fechaBaja);
    mover(m.baja.fechaBajaExpediente);
    for (objetoAuxiliar::datosAsistencia *a :
         {&m.asesoriaPsicologica, &m.asesoriaPsicologicaItinerante, &m.asesoriaPsicologicaMunicipal,
          &m.asesoriaAtencionSocial, &m.asesoriaJuridica}) {
        mover(a->altaFecha);
        mover(a->bajaFecha);
    }
    mover(m.atenpro.fechaAlta);
    mover(m.atenpro.fechaBaja);
    mover(m.atenpro.fechaVencimiento);
    for (datosCita &c : m.citas) {
        moverHora(c.fechaCita);
        mover(c.fechaCreacion);
    }
    for (objetoAuxiliar::datosOrdenJudicial &o : m.ordenesJudiciales) {
        mover(o.inicioOrden);
        mover(o.finOrden);
    }
    for (objetoAuxiliar::derivaciones &d : m.derivaciones)
        mover(d.fechaCita);
    for (objetoAuxiliar::ayudasEconomicas &a : m.ayudas) {
        mover(a.fechaDecreto);
        mover(a.fechaVencimiento);
    }
    for (objetoAuxiliar::centroEmergencia &c : m.centrosEmergencia)
        mover(c.fechaSolicitud);
    return m;
}

inline QList<datosMujer> unAnnoDespues(const QList<datosMujer> &mujeres)
{
    QList<datosMujer> movidas;
    for (const datosMujer &m : mujeres)
        movidas << unAnnoDespues(m);
    return movidas;
}

} // namespace pruebas2025

#endif // PRUEBAS2025_H
