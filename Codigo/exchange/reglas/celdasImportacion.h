#ifndef CELDASIMPORTACION_H
#define CELDASIMPORTACION_H

// From a workbook cell to a record field: the text of a cell, the conversions
// of that text, and the columns of an import sheet as lists of (header, field
// of the record's field table, conversion). A column names its field by the
// column name of the record's field table (store/tablasCampos), so the import
// sets the same member that the store writes under that name.

#include <QDate>
#include <QMap>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVector>

#include "core/objetoAuxiliar.h"

namespace xlsx {
class Cell;
}

namespace celdasImportacion {

// ---- Cell texts ----------------------------------------------------------------------

// The text of a cell of our own import workbook: "" for an empty or absent cell;
// a date or time cell gives its date as "dd/MM/yyyy" (or, with `comoHora`, its
// time of day as "HH:mm"); any other cell its value as text, a whole number as
// its digits.
QString leerCelda(const xlsx::Cell *celda, bool comoHora = false);
// The text of a cell of a list's preview: its stored value as text, so a date
// cell gives its serial day number ("45000"); "" for an empty or absent cell.
QString textoValor(const xlsx::Cell *celda);

// ---- Conversions of a cell text ---------------------------------------------------------

// "dd/MM/yyyy"; anything else (the empty text included) gives a null date.
QDate leerFecha(const QString &texto);
// "hh:mm", two-digit hour and minutes; anything else gives a null time.
QTime leerHora(const QString &texto);
// An unsigned 64-bit decimal number; anything else gives 0.
quint64 leerId(const QString &texto);
// A decimal int; anything else gives 0.
int leerEntero(const QString &texto);
// A spreadsheet day serial read as a decimal int n (0 when it is not one):
// 1 January 1900 plus n - 2 days, so 45000 is 15 March 2023 and 0 is
// 30 December 1899.
QDate fechaSerie(const QString &texto);
// The year after the last "/" of a case number (the whole text without one)
// as a decimal int; 0 when it is not one.
int annoDeExpediente(const QString &numero);

// The installation's lists a conversion looks names up in.
struct listasInstalacion
{
    QMap<int, QString> profesionales; // TipoProfesional, by code
    QMap<int, QString> centrosSalud;  // CentrosSalud, by position
};

// The lowest code whose name equals the text exactly, else the lowest whose name
// equals it with each "_" read as a blank (the template's lists write blanks
// so); 0 when none does.
int profesionalPorTexto(const QString &texto, const QMap<int, QString> &profesionales);
// A whole number (the centre's position), else the lowest position whose name
// equals the text exactly; 0 otherwise.
int centroSaludPorTexto(const QString &texto, const QMap<int, QString> &centros);
// A whole number, or 1 for "Si" and "SI"; 0 otherwise.
int cuestionarioPorTexto(const QString &texto);

// ---- Columns -----------------------------------------------------------------------------

enum class Conversion {
    Texto,        // the text unchanged
    Id,           // leerId
    Fecha,        // leerFecha (into a date-time member: that day at 00:00)
    Hora,         // leerHora, the time of a date-time member set before it
    Entero,       // leerEntero
    SiNo,         // mapeoImportacion::leerSiNo (into an int member: 1 or 0)
    Etiqueta,     // the enumeration's fixed table (mapeoImportacion::valorEtiqueta)
    Clave,        // the generic key lookup (mapeoImportacion::valorEnumerado)
    Profesional,  // profesionalPorTexto
    CentroSalud,  // centroSaludPorTexto
    Cuestionario, // cuestionarioPorTexto
    Nacionalidad, // mapeoImportacion::valorNacionalidad
    NoLeida       // shown in the tables only
};

// Which record of a row a column fills: the row's own record, or one of the
// woman's sub-records, or the aggressor or order a list row builds.
enum class Parte { Registro, Vivienda, Baja, Atenpro, Agresor, Orden };

struct Columna
{
    const char *cabecera;
    Parte parte;
    const char *campo; // the column name in the part's field table; null for NoLeida
    Conversion conversion;
    const char *enumeracion = nullptr; // Etiqueta and Clave
};

// The value the conversion makes of the text.
QVariant convertir(const Columna &columna, const QString &texto, const listasInstalacion &listas);

// Sets the field named `campo` of the record's field table to the value,
// converted to the member's type. False when the table has no such field.
bool asignar(objetoAuxiliar::datosMujer &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::datosVivienda &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::datosBaja &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::datosAtenpro &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::datosAgresor &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::ayudasEconomicas &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::centroEmergencia &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::datosCita &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::datosDependiente &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::derivaciones &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::incidenciaAtenpro &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::datosOrdenJudicial &r, const char *campo, const QVariant &valor);
bool asignar(objetoAuxiliar::datosViolencia &r, const char *campo, const QVariant &valor);

} // namespace celdasImportacion

#endif // CELDASIMPORTACION_H
