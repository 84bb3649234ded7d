#ifndef CONSTRUCTORESATENDIDAS_H
#define CONSTRUCTORESATENDIDAS_H

// Two more families of report statistics, beside those of
// constructoresInforme.h, for the first section of a report:
//   construirPersonasAtendidas  persons attended by kind of case, classed as
//                               new, reopened or continuing, with their
//                               attentions
//   construirServiciosPrestados persons and attentions per service, each
//                               appointment given to the first service whose
//                               areas claim its professional

#include <QList>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"
#include "reports/reglas/constructoresInforme.h"
#include "reports/reglas/reglasConteo.h"
#include "reports/reglas/tablaInforme.h"

namespace informes {

// ---- Persons attended by kind of case ------------------------------------------

// A population: the case kinds it takes. Its attentions are the counted
// appointments of each record (contarCitas), of the child-psychology areas
// only with `soloInfantil`; with `siHayCitas` a record joins only when it has
// such appointments. A record is classed (clasificarCaso) in every population
// that takes it.
struct poblacionAtendida
{
    QList<int> expedientes;
    bool soloInfantil = false;
    bool siHayCitas = false;
};

// The figures of a population: new ([0]), in intervention ([1] + [2]),
// attentions, reopened ([1]) and continuing ([2]) apart, new and reopened,
// and every person classed ([0] + [1] + [2]).
enum class cifraAtendidas {
    Nuevas,
    EnIntervencion,
    Atenciones,
    Reabiertas,
    Continuan,
    NuevasYReabiertas,
    Personas
};

// A row adds some populations; it shows the figures of `cifras`, or those of
// the rule's columns when empty.
struct filaAtendidas
{
    QString etiqueta;
    QList<int> poblaciones;
    QList<cifraAtendidas> cifras{};
};

struct celdaAtendidas
{
    QString marcador;
    QList<int> poblaciones;
    cifraAtendidas cifra = cifraAtendidas::Nuevas;
};

struct reglaPersonasAtendidas
{
    QString titulo;
    QStringList cabecera;
    QList<poblacionAtendida> poblaciones;
    // The figures of a row, in column order.
    QList<cifraAtendidas> columnas{cifraAtendidas::Nuevas, cifraAtendidas::EnIntervencion,
                                   cifraAtendidas::Atenciones};
    QList<filaAtendidas> filas;
    QList<celdaAtendidas> relleno; // in fill order
    // A record with no appointment at all is left out of every population.
    bool soloConCitas = false;
    // Each record of these kinds that is counted leaves the line `lineaExpediente`
    // followed by its id in the log.
    QList<int> expedientesAnotados;
    QString lineaExpediente;
};

resultadoEstadistica construirPersonasAtendidas(const reglaPersonasAtendidas &regla,
                                                const contextoInforme &contexto);

// ---- Persons and attentions per service -----------------------------------------

// An appointment in the period with `acude` known goes to the first service
// one of whose areas holds its professional; one that no service claims is
// logged (category `categoriaDesconocidas`) with its woman's id, and the
// number of them is logged after the walk. A service counts each attention,
// and each record once as a person.

// What a row shows: the persons and attentions of its services; or 0 persons
// and their attentions; or 0 persons and the appointments no service claimed.
enum class contenidoServicios { PersonasYAtenciones, SoloAtenciones, SinServicio };

struct filaServicios
{
    QString etiqueta;
    QList<int> servicios;
    contenidoServicios contenido = contenidoServicios::PersonasYAtenciones;
};

struct celdaServicios
{
    QString marcador;
    QList<int> servicios;
    cifraCitas cifra = cifraCitas::Atenciones;
};

struct reglaServiciosPrestados
{
    QString titulo;
    QStringList cabecera;
    seleccionExpedientes expedientes;
    QList<QList<objetoAuxiliar::tipoAreasAtencion>> servicios; // tried in this order
    QList<filaServicios> filas;                                // each row: persons, attentions
    QList<celdaServicios> relleno;
    tipoLog categoriaDesconocidas = Desconocidos;
};

resultadoEstadistica construirServiciosPrestados(const reglaServiciosPrestados &regla,
                                                 const contextoInforme &contexto);

} // namespace informes

#endif // CONSTRUCTORESATENDIDAS_H
