#ifndef REGLASANNO_H
#define REGLASANNO_H

// What tells one report year from another: its statistics (each a rule given
// to a builder of constructoresInforme.h), the groups in which its annual run
// fills the template, the statistics of its semester run and the details of
// both runs. One table of these per year (reglas2022.h ...), each year after
// the first derived from the one before it (derivarAnno); the report classes
// only bind them.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

#include "reports/reglas/reglasConteo.h"
#include "reports/reglas/tablaInforme.h"

namespace informes {

using construccionEstadistica = std::function<resultadoEstadistica(const contextoInforme &)>;

// A statistic made of a rule and the builder of its family
// (constructoresInforme.h, constructoresAtendidas.h); the rule is built once.
template <typename Regla>
construccionEstadistica estadistica(const Regla &regla,
                                    resultadoEstadistica (*construir)(const Regla &,
                                                                      const contextoInforme &))
{
    return
        [regla, construir](const contextoInforme &contexto) { return construir(regla, contexto); };
}

// A section of the template and its statistics, in fill order.
struct grupoInforme
{
    QString nombre; // "A" ... "J", "Ayudas"
    QStringList estadisticas;
};

// One run: its log line (none when empty), the name the save dialog proposes,
// whether the logo goes into "word/media/image1.png" (else image2.png), and
// the statistics it fills.
struct ejecucionInforme
{
    QString lineaInicio;
    QString nombrePorDefecto;
    bool logoEnImagen1 = false;
};

struct reglasAnno
{
    int anno = 0;
    ejecucionInforme anual;
    ejecucionInforme semestral;
    QList<grupoInforme> grupos; // the annual run, in order
    QStringList semestrales;    // the semester run, in order
    // Statistic name -> how it is built. A declared statistic without an
    // entry has no body yet.
    QMap<QString, construccionEstadistica> estadisticas;

    // Every statistic of the year, in the annual run's order.
    QStringList nombres() const;
    const grupoInforme *grupo(const QString &nombre) const;
};

// A year told by its differences from another: its number and the
// statistics it builds otherwise, by name. A name the base has is replaced;
// any other is a statistic of its own, which the new year's groups or
// semester run must then name.
struct diferenciasAnno
{
    int anno = 0;
    QMap<QString, construccionEstadistica> estadisticas;
};

// The base year with the differences: every statistic, group and run detail
// the differences leave alone is the base's. A run's log line that ends in
// the base's year ends in the new year instead. The caller changes the runs,
// groups or semester statistics of the result where its year has others.
reglasAnno derivarAnno(const reglasAnno &base, const diferenciasAnno &diferencias);

// The resource of a year's template: ":/datos/Memorias/Memoria" + "Anual" or
// "Semestre" + "ViolenciaTarsel" + the year (2022 to 2025; any other year
// reads 2023) + ".docx".
QString rutaPlantilla(int anno, int periodo);

// The document's first line, in place of "$00$".
QString primeraLinea(const QString &municipio);
// The half year, in place of "$01$": "ENERO - JUNIO" (1), "JULIO - DICIEMBRE"
// (2), nothing for the whole year.
QString textoSemestre(int periodo);

} // namespace informes

#endif // REGLASANNO_H
