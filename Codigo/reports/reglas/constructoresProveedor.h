#ifndef CONSTRUCTORESPROVEEDOR_H
#define CONSTRUCTORESPROVEEDOR_H

// One more family of report statistics, beside those of
// constructoresInforme.h: the cases of a service given by several providers
// (the point's own child psychologist and the itinerant one), each record
// classed by the status of its case (new, reopened, continuing, left the
// service) at most once in each column it reaches: once as a person of its
// population, and once per provider and kind of attention.
//   construirCasosProveedor

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"
#include "reports/reglas/reglasConteo.h"
#include "reports/reglas/tablaInforme.h"

namespace informes {

// A column: the records of a population (any when negative) reached through
// a provider (an index of the rule's providers) and a kind of attention; a
// negative provider takes the record at its first counted appointment,
// whatever the provider and kind.
struct columnaProveedor
{
    int poblacion = -1;
    int proveedor = -1;
    bool grupal = false;
};

// The sum of some status slots (0 new, 1 reopened, 2 continuing, 3 left the
// service) of one column.
struct terminoProveedor
{
    int columna = 0;
    QList<int> ranuras;
};

// A row of the table: its label, then one sum of terms per cell.
struct filaProveedor
{
    QString etiqueta;
    QList<QList<terminoProveedor>> celdas;
};

struct celdaProveedor
{
    QString marcador;
    QList<terminoProveedor> terminos;
};

struct reglaCasosProveedor
{
    // An appointment in the period with `acude` known goes to the first
    // provider whose area holds its professional; one of no provider is
    // passed over in silence.
    QList<objetoAuxiliar::tipoAreasAtencion> proveedores;
    // Case kind -> population. Kinds in `sinAviso` are skipped in silence;
    // any other kind is skipped with a log line per appointment it had with
    // a provider.
    QMap<int, int> poblaciones;
    QList<int> sinAviso;
    // A case has left the service when any of these records holds a reason
    // for leaving (motivoBaja other than 0).
    QList<objetoAuxiliar::datosAsistencia objetoAuxiliar::datosMujer::*> servicios;
    // Logged with the appointment's id when a record first counts (none when
    // empty).
    QString lineaPersona;
    QList<columnaProveedor> columnas;
    QString titulo;
    QStringList cabecera;
    QList<filaProveedor> filas;
    QList<celdaProveedor> relleno;
};

resultadoEstadistica construirCasosProveedor(const reglaCasosProveedor &regla,
                                             const contextoInforme &contexto);

} // namespace informes

#endif // CONSTRUCTORESPROVEEDOR_H
