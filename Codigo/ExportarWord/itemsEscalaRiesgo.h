#ifndef ITEMSESCALARIESGO_H
#define ITEMSESCALARIESGO_H

// The risk scale: 87 numbered indicators in five scales (the first in two
// parts, so six count bands), four of the scales split into five sections.
// One table serves the questionnaire window, the document and its template
// generator (tools/plantillasDocumentos reads the indicator lines of the .cpp).

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

#include "core/objetoAuxiliar.h"

namespace escalaRiesgoItems {

constexpr int primerIndicador = 1;
constexpr int ultimoIndicador = 87;

// The indicator's text, as the questionnaire shows it after "n.- ".
QString texto(int indicador);
// "n.- " and the text: the caption beside the indicator's level.
QString rotulo(int indicador);
// The hint of the indicator's description while it is empty.
QString pista(int indicador);
// The level choices of the indicator: "-", "Riesgo" ("Riego" for 5 and 25),
// "Riesgo Grave"; the index is the level.
QStringList nivelesCombo(int indicador);
// A level as the document prints it: "Riesgo" (1), "Riesgo Grave" (2), else empty.
QString textoNivel(int nivel);

// One count band: a scale, or one part of the first scale.
struct escala
{
    int banda;           // 0 to 5, as contarRiesgos counts
    QString pestanna;    // "ESCALA 1"
    QString subpestanna; // "Escala 1.1"; empty without one
    QString titulo;      // the heading above its indicators
    int primero;
    int ultimo;
};
const QList<escala> &escalas();

// One section of a sectioned scale, in order: position 0 to 4 in its band.
struct seccion
{
    int banda;
    int posicion;
    QString nombre; // the item of the section chooser
    QString titulo; // the title of its page; empty for an untitled page
    int primero;
    int ultimo;
};
const QList<seccion> &secciones();

// The count band of an indicator number: 0 for 1-20, 1 for 21-41, 2 for
// 42-49, 3 for 50-54, 4 for 55-71, 5 for 72 and above; -1 for 0 and below.
int bandaRiesgo(int indiceEscala);

// Per band the indicators of risk (level 1) and of serious risk (level 2),
// and their totals: every record counts, repeated numbers too; other levels,
// numbers of no band and records marked for deletion count nowhere. A serious
// indicator is not counted among the plain ones.
struct resumenRiesgos
{
    std::array<int, 6> riesgos{};
    std::array<int, 6> graves{};
    int totalRiesgos = 0;
    int totalGraves = 0;
};
resumenRiesgos contarRiesgos(const QList<objetoAuxiliar::tipoEscalaRiesgo> &lista);

// What the questionnaire holds for one indicator.
struct respuestaRiesgo
{
    QString descripcion;
    int nivel = 0;
};

// The records the questionnaire hands back, in ascending indicator order, from
// what it holds (respuestas, by indicator) and the records it was loaded with
// (guardados, by indicator). An indicator with a description or a level gives
// a new record (state 1, of idMujer), or its loaded record: unchanged as it
// came, or edited (state 2) when the description (exactly) or the level
// differs, or when the loaded record was marked for deletion. An empty
// indicator gives nothing, except that a loaded record already stored
// (indexDB not 0) comes back marked for deletion (3), so the save deletes it.
QList<objetoAuxiliar::tipoEscalaRiesgo>
recogerRiesgos(const QHash<int, objetoAuxiliar::tipoEscalaRiesgo> &guardados,
               const QMap<int, respuestaRiesgo> &respuestas, quint64 idMujer);

} // namespace escalaRiesgoItems

#endif // ITEMSESCALARIESGO_H
