#ifndef CONSTRUCTORESINFORME_H
#define CONSTRUCTORESINFORME_H

// The families of report statistics as generic builders. A statistic of a
// report year is a rule (a table of data: the case kinds taken, the fields
// counted, the rows shown, the placeholders filled, titles and labels) given
// to one of these builders, which walks the records and returns the tables and
// the placeholder values (tablaInforme.h). Years differ in their rules, never
// in counting code.
//
// Families:
//   construirConteo        tally by code, in one or more columns
//   construirSerieMensual  month series: attentions and distinct persons
//   construirRanking       ranking of free texts (nationality, origin)
//   construirCasosServicio attentions of a service by the status of the case
//   construirMenoresProveedor children of a service by provider
//   construirCausasBaja    causes of leaving a service
//   construirListaTextos   the list of free texts given for "other"
//   construirConteoConLista a tally, then its list of free texts

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "core/objetoAuxiliar.h"
#include "reports/reglas/reglasConteo.h"
#include "reports/reglas/tablaInforme.h"

namespace informes {

// The case kinds (expediente codes) a statistic takes: those listed in
// `incluidos` (every kind when the list is empty) except those in `excluidos`.
struct seleccionExpedientes
{
    QList<int> incluidos;
    QList<int> excluidos;

    bool admite(int expediente) const;
    static seleccionExpedientes todos() { return {}; }
    static seleccionExpedientes solo(const QList<int> &codigos) { return {codigos, {}}; }
    static seleccionExpedientes salvo(const QList<int> &codigos) { return {{}, codigos}; }
};

// The codes from desde to hasta, both included.
QList<int> rangoCodigos(int desde, int hasta);

using filtroMujer
    = std::function<bool(const objetoAuxiliar::datosMujer &, const contextoInforme &)>;
// An appointment test reads the run's table (citaInforme, which also passes
// for the stored appointment).
using filtroCita = std::function<bool(const objetoAuxiliar::datosMujer &, const citaInforme &,
                                      const contextoInforme &)>;
// Puts the codes a record adds to a column into `codigos` (cleared before).
using extractorCodigos = std::function<void(const objetoAuxiliar::datosMujer &,
                                            const contextoInforme &, QVector<int> &codigos)>;
// Puts the free texts a record adds into `textos` (cleared before).
using extractorTextos = std::function<void(const objetoAuxiliar::datosMujer &,
                                           const contextoInforme &, QStringList &textos)>;

// ---- Fields -----------------------------------------------------------------

// Which records of a list of a woman a field is read from.
enum class cualRegistro { Todos, Primero, Ultimo };

// A coded member of the woman's record.
template <typename T> extractorCodigos campoMujer(T objetoAuxiliar::datosMujer::*miembro)
{
    return [miembro](const objetoAuxiliar::datosMujer &m, const contextoInforme &,
                     QVector<int> &codigos) { codigos.append(int(m.*miembro)); };
}

// A coded member of the woman's housing record.
template <typename T> extractorCodigos campoVivienda(T objetoAuxiliar::datosVivienda::*miembro)
{
    return [miembro](const objetoAuxiliar::datosMujer &m, const contextoInforme &,
                     QVector<int> &codigos) { codigos.append(int(m.vivienda.*miembro)); };
}

// A coded member of the records of one of the woman's lists (aggressors,
// court orders, grants...): of every record, or of the first or last only;
// with `admite`, only of the records it accepts. A negative code counts as 0
// when `negativoComoCero` (a combo box left without a choice).
template <typename R, typename T>
extractorCodigos campoLista(QList<R> objetoAuxiliar::datosMujer::*lista, T R::*miembro,
                            cualRegistro cual = cualRegistro::Todos,
                            std::function<bool(const R &)> admite = {},
                            bool negativoComoCero = false)
{
    return
        [=](const objetoAuxiliar::datosMujer &m, const contextoInforme &, QVector<int> &codigos) {
            const QList<R> &registros = m.*lista;
            if (registros.isEmpty())
                return;
            auto anotar = [&](const R &r) {
                if (admite && !admite(r))
                    return;
                const int codigo = int(r.*miembro);
                codigos.append(negativoComoCero && codigo < 0 ? 0 : codigo);
            };
            switch (cual) {
            case cualRegistro::Primero: anotar(registros.first()); break;
            case cualRegistro::Ultimo: anotar(registros.last()); break;
            case cualRegistro::Todos:
                for (const R &r : registros)
                    anotar(r);
                break;
            }
        };
}

// The same member of the records of the list whose own date is in the report
// period (a referral by its appointment, a grant by its decree...); with
// `admite`, only of those it also accepts.
template <typename R, typename T, typename F>
extractorCodigos campoListaEnPeriodo(QList<R> objetoAuxiliar::datosMujer::*lista, T R::*miembro,
                                     F R::*fecha, std::function<bool(const R &)> admite = {})
{
    return [=](const objetoAuxiliar::datosMujer &m, const contextoInforme &contexto,
               QVector<int> &codigos) {
        for (const R &r : m.*lista) {
            if (contexto.enPeriodo(r.*fecha) && (!admite || admite(r)))
                codigos.append(int(r.*miembro));
        }
    };
}

// ---- Tally by code ----------------------------------------------------------

// One column of a tally: the records it takes (every selected record when
// `filtro` is empty) and the codes each adds.
struct columnaConteo
{
    extractorCodigos codigos;
    filtroMujer filtro;
};

// What a row or a figure of a tally counts.
enum class claseFila {
    // The codes listed.
    Codigos,
    // The codes listed and every code that no row of the table lists.
    ConResto,
    // Records, not codes: those with a code of the list (any code when the
    // list is empty), each once. Never part of the total row.
    Personas,
};

// One row of a tally table.
struct filaConteo
{
    // Empty: the label of the first code (tablaInforme.h, etiquetaCodigo).
    QString etiqueta;
    QList<int> codigos;
    claseFila clase = claseFila::Codigos;
};

// The rows of codes desde to hasta, one each, labelled from the enumeration.
QList<filaConteo> filasDeCodigos(int desde, int hasta);

// A figure of a tally: what its codes count in one column, as a row of the
// same class would.
struct terminoConteo
{
    int columna = 0;
    QList<int> codigos;
    claseFila clase = claseFila::Codigos;
};

// A placeholder and the figures it adds up.
struct celdaConteo
{
    QString marcador;
    QList<terminoConteo> terminos;
};

// For each code c from desde to hasta: marcador(prefijo, base + c, sufijo)
// gets the count of c in the column.
QList<celdaConteo> celdasDeCodigos(const QString &prefijo, int base, int desde, int hasta,
                                   int columna = 0, const QString &sufijo = QString());
// One placeholder with the sum of some codes of a column.
celdaConteo celdaSuma(const QString &marcador, const QList<int> &codigos, int columna = 0);

struct reglaConteo
{
    QString titulo;
    QStringList cabecera;
    seleccionExpedientes expedientes;
    QList<columnaConteo> columnas;
    // Enumeration of objetoAuxiliar whose keys label the rows, and a word
    // removed from every such label.
    const char *enumeracion = nullptr;
    QString palabraQuitada;
    QList<filaConteo> filas;
    bool filaTotal = true;      // "Total": the sum of each column over the rows of codes
    QList<celdaConteo> relleno; // in fill order
    // A table of one row of figures without a label, in place of the rows of
    // codes and the total: each figure adds its terms, as a placeholder does.
    // With `sinCentrar` its cells are plain items.
    QList<QList<terminoConteo>> filaUnica;
    bool sinCentrar = false;
};

resultadoEstadistica construirConteo(const reglaConteo &regla, const contextoInforme &contexto);

// ---- Month series ------------------------------------------------------------

// What a figure of appointments counts: the appointments themselves, or the
// distinct persons (woman ids) they belong to.
enum class cifraCitas { Atenciones, Personas };

// One series: of the appointments a destination takes, their number per
// month, or the distinct persons per month.
struct serieMensual
{
    int destino = 0;
    cifraCitas cifra = cifraCitas::Atenciones;
};

// A table of the series: one row per month, each column the sum of some
// series; "Total" adds each column over the twelve months.
struct tablaSerie
{
    QString titulo;
    QStringList cabecera; // "Mes" and one text per column
    QList<QList<int>> columnas;
    bool filaTotal = true;
};

// Placeholders filled month by month: for month m (0 "Enero" .. 11),
// marcador(prefijo, base + m, sufijo) gets the sum of the series.
struct celdaMensual
{
    QString prefijo;
    int base = 0;
    QList<int> series;
    QString sufijo;
};

// A placeholder with the sum over the twelve months of some series.
struct celdaTotalMensual
{
    QString marcador;
    QList<int> series;
};

struct reglaSerieMensual
{
    seleccionExpedientes expedientes;
    // The test every record passes besides its kind (empty: every record).
    filtroMujer registro;
    // The test every counted appointment passes (empty: every appointment).
    filtroCita cita;
    // Only the first appointment of a record (in list order) that passes
    // `cita` counts.
    bool soloPrimeraCita = false;
    // The classes of appointments the series take from.
    QList<filtroCita> destinos;
    // An appointment goes to the first destination that takes it, not to
    // every one.
    bool exclusivos = false;
    QList<serieMensual> series;
    QList<tablaSerie> tablas;
    QList<celdaMensual> relleno;      // month by month, in this order for each month
    QList<celdaTotalMensual> totales; // after the months
};

resultadoEstadistica construirSerieMensual(const reglaSerieMensual &regla,
                                           const contextoInforme &contexto);

// Common appointment tests: in the report period; and `acude` known.
bool citaEnPeriodo(const objetoAuxiliar::datosMujer &, const citaInforme &cita,
                   const contextoInforme &contexto);
bool citaAtendidaEnPeriodo(const objetoAuxiliar::datosMujer &, const citaInforme &cita,
                           const contextoInforme &contexto);

// ---- Ranking of free texts ------------------------------------------------------

struct reglaRanking
{
    QString titulo;
    QStringList cabecera;
    seleccionExpedientes expedientes;
    std::function<QString(const objetoAuxiliar::datosMujer &)> textoMujer;
    std::function<QString(const objetoAuxiliar::datosAgresor &)> textoAgresor;
    // A third count, when given: the records of the kinds `expedientesHijos`
    // (the victims' sons and daughters with a case file of their own), each by
    // its own text; their aggressors are not read. The table then shows three
    // counts.
    std::function<QString(const objetoAuxiliar::datosMujer &)> textoHijos;
    seleccionExpedientes expedientesHijos;
    // Puts typed texts together under one key (empty: the text as typed).
    std::function<QString(const QString &)> normalizar;
    // The document's rows: entry j writes marcador(prefijo, baseX + j,
    // sufijoX).
    QString prefijo;
    int baseNombre = 0;
    int baseMujeres = 0;
    int baseAgresores = 0;
    int baseHijos = 0;
    QString sufijoMujeres;
    QString sufijoAgresores;
    QString sufijoHijos;
    int filasDocumento = 0;
    // Rows of the document past the ranked entries get empty texts, so no
    // placeholder is left showing.
    bool blanquearSobrantes = false;
};

resultadoEstadistica construirRanking(const reglaRanking &regla, const contextoInforme &contexto);

// ---- Attentions of a service by the status of the case --------------------------

// A row of the table: the sum of some status slots (0 new, 1 reopened, 2
// continuing, 3 left the service) in each column.
struct filaCasos
{
    QString etiqueta;
    QList<int> ranuras;
};

// A placeholder: the sum of some slots of one column.
struct celdaCasos
{
    QString marcador;
    int columna = 0;
    QList<int> ranuras;
};

struct reglaCasosServicio
{
    QString lineaInicio; // log line written first, in both modes (empty: none)
    objetoAuxiliar::tipoAreasAtencion area = objetoAuxiliar::Area_Desconocida;
    // Case kind -> population (0, 1...). Kinds in `sinAviso` are skipped in
    // silence; any other kind is skipped with a log line per appointment.
    QMap<int, int> poblaciones;
    QList<int> sinAviso;
    // The service record whose closure reason (motivoBaja other than 0) marks
    // the case as having left the service.
    objetoAuxiliar::datosAsistencia objetoAuxiliar::datosMujer::*servicio = nullptr;
    // Columns, in header order: (population, group attention).
    QList<QPair<int, bool>> columnas;
    // A record counts at most once in each column, at its first appointment
    // there; otherwise once per appointment.
    bool unaVezPorRegistro = false;
    QString titulo;
    QStringList cabecera;
    QList<filaCasos> filas;
    QList<celdaCasos> relleno;
};

resultadoEstadistica construirCasosServicio(const reglaCasosServicio &regla,
                                            const contextoInforme &contexto);

// ---- Children of a service by provider ---------------------------------------------

// Counters of the children: kind 0 new, 1 continuing, 2 leaving; column 0
// children, 1 individual by the first area, 2 individual by the second, 3
// group by the first, 4 group by the second.
struct terminoMenores
{
    int tipo = 0;
    int columna = 0;
};

struct celdaMenores
{
    QString marcador;
    QList<terminoMenores> terminos;
};

struct filaMenores
{
    QString etiqueta;
    QList<QList<terminoMenores>> valores; // one sum per column of the table
};

struct reglaMenoresProveedor
{
    seleccionExpedientes expedientes;
    objetoAuxiliar::tipoAreasAtencion areaPrimera = objetoAuxiliar::Area_Desconocida;
    objetoAuxiliar::tipoAreasAtencion areaSegunda = objetoAuxiliar::Area_Desconocida;
    // Service records read in order: the first whose end date is in the
    // period makes the child one leaving.
    QList<objetoAuxiliar::datosAsistencia objetoAuxiliar::datosMujer::*> servicios;
    QString titulo;
    QStringList cabecera;
    QList<filaMenores> filas;
    QList<celdaMenores> relleno;
};

resultadoEstadistica construirMenoresProveedor(const reglaMenoresProveedor &regla,
                                               const contextoInforme &contexto);

// The table of a rule whose every cell, like every placeholder it fills, is a
// sum of terms that `suma` works out: rows of `etiqueta` and one list of
// terms per cell (the member `celdas` of the row), placeholders of `marcador`
// and `terminos`. Shared by the builders of children and of cases by
// provider.
template <typename Regla, typename Fila, typename Termino, typename Suma>
void tablaDeSumas(const Regla &regla, QList<QList<Termino>> Fila::*celdas, const Suma &suma,
                  resultadoEstadistica &resultado)
{
    tablaInforme tabla{regla.titulo, regla.cabecera, {}, false};
    for (const Fila &fila : regla.filas) {
        QList<int> valores;
        for (const QList<Termino> &celda : fila.*celdas)
            valores << suma(celda);
        tabla.filas << crearFila(fila.etiqueta, valores);
    }
    resultado.tablas << tabla;
    for (const auto &celda : regla.relleno)
        resultado.poner(celda.marcador, suma(celda.terminos));
}

// ---- Causes of leaving a service ------------------------------------------------------

struct reglaCausasBaja
{
    seleccionExpedientes expedientes;
    // Read in order: the first whose end date is in the period gives the
    // reason; a record counts once.
    QList<objetoAuxiliar::datosAsistencia objetoAuxiliar::datosMujer::*> servicios;
    QString titulo;
    QStringList cabecera;
    QList<int> filas;                   // reason codes shown, in order
    QList<QPair<QString, int>> relleno; // placeholder -> reason code, in fill order
};

resultadoEstadistica construirCausasBaja(const reglaCausasBaja &regla,
                                         const contextoInforme &contexto);

// ---- Free texts ---------------------------------------------------------------------

// A table of the distinct texts and how often each was given, in text order
// (case-sensitive); no table at all when there is none.
struct reglaListaTextos
{
    QString titulo;
    QStringList cabecera;
    seleccionExpedientes expedientes;
    extractorTextos textos;
};

resultadoEstadistica construirListaTextos(const reglaListaTextos &regla,
                                          const contextoInforme &contexto);

// ---- A tally and its free texts ------------------------------------------------------

// A tally, then the list of the texts given for "other" (shown after the
// tally's table, when there is any).
struct reglaConteoConLista
{
    reglaConteo conteo;
    reglaListaTextos lista;
};

resultadoEstadistica construirConteoConLista(const reglaConteoConLista &regla,
                                             const contextoInforme &contexto);

} // namespace informes

#endif // CONSTRUCTORESINFORME_H
