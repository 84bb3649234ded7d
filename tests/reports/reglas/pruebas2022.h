#ifndef PRUEBAS2022_H
#define PRUEBAS2022_H

// Small helpers of the 2022 statistics tests: records of the generic
// installation, a statistic run by name on them, and its placeholder values
// read back from the list and from a document text they were applied to.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <string>

#include "core/objetoAuxiliar.h"
#include "instalacionPrueba.h"
#include "registrosPrueba.h"
#include "reports/reglas/reglas2022.h"
#include "reports/reglas/tablaInforme.h"

namespace pruebas2022 {

using datosMujer = objetoAuxiliar::datosMujer;
using datosCita = objetoAuxiliar::datosCita;
using Valores = QList<QPair<QString, QString>>;
using Filas = QList<QStringList>;

// Professional codes of the generic installation's list.
constexpr int sinArea = 0; // "Desconocido": in no area
constexpr int social = 1;
constexpr int psicologa = 3;
constexpr int abogada = 5;
constexpr int municipal = 6;  // child psychologist of the point
constexpr int itinerante = 7; // itinerant child psychologist
constexpr int coordinadora = 8;
constexpr int otros = 10;
constexpr int educadora = 11;
constexpr int noListado = 99; // a code the list lacks

inline const informes::tablaAreas &areas()
{
    static const informes::tablaAreas tabla = informes::tablaAreas::desdeLista(
        pruebas::listaParametros(QStringLiteral("TipoProfesional")));
    return tabla;
}

inline datosMujer persona(quint64 id, int expediente)
{
    datosMujer m = pruebas::mujer(id);
    m.expediente = quint8(expediente);
    return m;
}

// A case of that kind first attended on that day.
inline datosMujer caso(quint64 id, int expediente, const QDate &primeraAtencion)
{
    datosMujer m = persona(id, expediente);
    m.fechaPrimeraAtencion = primeraAtencion;
    return m;
}

// An appointment of the woman on the day at 9:30, booked on `creacion` (the
// same day when not given, so it is never on the waiting list by default).
inline datosCita citaDe(const datosMujer &m, const QDate &fecha, int profesional,
                        int tipo = objetoAuxiliar::Seguimiento, int acude = objetoAuxiliar::Si,
                        const QDate &creacion = QDate(), bool espera = false)
{
    datosCita c = pruebas::cita(m.id, QDateTime(fecha, QTime(9, 30)), profesional, espera,
                                creacion.isValid() ? creacion : fecha);
    c.tipoCita = tipo;
    c.acude = acude;
    return c;
}

// The 2022 statistic of that name on the records.
inline informes::resultadoEstadistica ejecutar(const QString &nombre,
                                               const QList<datosMujer> &mujeres,
                                               informes::periodoInforme periodo = {2022, 0})
{
    const informes::construccionEstadistica construir
        = informes::reglas2022().estadisticas.value(nombre);
    if (!construir)
        return {};
    return construir(informes::contextoInforme{mujeres, periodo, areas()});
}

inline QString valor(const informes::resultadoEstadistica &r, const QString &marcador)
{
    for (const auto &v : r.valores) {
        if (v.first == marcador)
            return v.second;
    }
    return QStringLiteral("<ausente>");
}

inline QStringList marcadores(const informes::resultadoEstadistica &r)
{
    QStringList lista;
    for (const auto &v : r.valores)
        lista << v.first;
    return lista;
}

// The placeholders `from`..`to` of a letter: "$B1$" .. "$B12$".
inline QStringList serie(const QString &letra, int desde, int hasta)
{
    QStringList lista;
    for (int n = desde; n <= hasta; ++n)
        lista << informes::marcador(letra, n);
    return lista;
}

// A document body holding each placeholder as a run of its own, filled with
// the statistic's values; returns the text of each placeholder's run after
// the call, in the order given.
inline QStringList textoTrasRelleno(const informes::resultadoEstadistica &r,
                                    const QStringList &marcadores)
{
    std::string texto = "<w:body>";
    for (const QString &m : marcadores)
        texto += "<w:r><w:t>" + m.toStdString() + "</w:t></w:r>";
    texto += "</w:body>";
    informes::aplicarValores(texto, r.valores);
    QStringList celdas;
    size_t desde = 0;
    for (int i = 0; i < marcadores.size(); ++i) {
        const size_t inicio = texto.find("<w:t>", desde) + 5;
        const size_t fin = texto.find("</w:t>", inicio);
        celdas << QString::fromStdString(texto.substr(inicio, fin - inicio));
        desde = fin;
    }
    return celdas;
}

} // namespace pruebas2022

#endif // PRUEBAS2022_H
