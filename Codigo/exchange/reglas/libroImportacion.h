#ifndef LIBROIMPORTACION_H
#define LIBROIMPORTACION_H

// Our own import workbook: a sheet "Mujeres" of one woman per row and nine
// sheets of child records whose column A "ID Mujer" names the woman. Columns
// are taken by position, never by header; row 1 holds the headers, and a sheet
// whose row 1 is not the template's (another layout, such as the export
// workbook's sheets of the same names) is refused whole before any row of it
// is read.
//
// Reading goes in two steps: the workbook's ten sheets become texts (what the
// wizard shows), and the texts become women. A row is refused, and listed in
// the report, when its woman has no usable ID, when a stored woman already
// has that ID (her child rows go with her), and when a child row names no
// woman of the sheet "Mujeres"; a repeated ID replaces the earlier row and is
// listed too. No record or child row ever gets the id 0.

#include <QMap>
#include <QVector>

#include "core/objetoAuxiliar.h"
#include "exchange/reglas/celdasImportacion.h"
#include "exchange/reglas/resultadoImportacion.h"

namespace xlsx {
class Document;
}

namespace libroImportacion {

// The record a sheet's rows make.
enum class Registro {
    Mujer,
    Agresor,
    Ayuda,
    CentroEmergencia,
    Cita,
    Dependiente,
    Derivacion,
    IncidenciaAtenpro,
    OrdenJudicial,
    Violencia
};

struct Hoja
{
    const char *nombre;
    Registro registro;
    int columnasMostradas; // columns of its table ("Citas" reads one more than it shows)
    QVector<celdasImportacion::Columna> columnas;
};

// The ten sheets in reading order: "Mujeres", then the nine child sheets.
// Their column tables are also the template's headers.
const QVector<Hoja> &hojas();
const Hoja &hoja(Registro registro);

// Why a sheet whose row 1 holds these texts is not laid out as the template
// says: the sheet (its tab `pestana` as pestanaVisible gives it, when given) and
// the first of its columns whose text is not the template's header, compared
// without the blanks at either end (runs of blanks inside count as one),
// letter case or accents, so that a header typed again by hand passes; ""
// when every column of the sheet's table has its header. Columns past the
// table are not read and not looked at.
QString cabeceraDistinta(const Hoja &hoja, const QStringList &cabeceras,
                         const QString &pestana = QString());

// The workbook's tabs are found as its headers are compared: a tab is the
// template's sheet whose name it has, blanks at either end, runs of blanks,
// letter case and accents aside, so that "CITAS" or "Citas " is "Citas".
// The template also has two sheets that are not read ("Instrucciones" and
// "Listas Validaciones").

// A tab's name as every box and log line gives it: between quotes, its
// characters as resultadoImportacion::textoVisible shows them, and, for a
// name that is no sheet of the template but looks like one, why it is not:
// a letter of another alphabet that looks like ours (Cyrillic or Greek), an
// invisible or control character, or a character written in another form
// (full width...). So a tab named "Сitas" with a Cyrillic "С" reads
//     "Сitas" (parece "Citas", pero su «С» es la letra cirílica U+0421)
QString pestanaVisible(const QString &pestana);

// Lists of tabs name this many of them, then say how many more there are,
// so that a box of them fits on the screen.
constexpr int pestanasNombradas = 10;

// The tabs, of these names in the workbook's order, that are no sheet of the
// template: none of their rows is read.
QStringList pestanasAjenas(const QStringList &pestanas);
// What tells the user so: La hoja "Notas" no es de la plantilla de
// importación: sus filas no se importan.
QString avisoPestanaAjena(const QString &pestana);
// The same for these tabs, one line each up to `maximo` of them, then a line
// with how many more there are.
QStringList avisosPestanasAjenas(const QStringList &pestanas, int maximo = pestanasNombradas);
// Why a workbook of these tabs is not read at all: no tab is "Mujeres", or
// two tabs or more are one sheet that is read (which of them holds its rows
// cannot be told); one text each, the tabs named as pestanaVisible gives
// them, the first pestanasNombradas of a sheet and how many more; none when
// the tabs can be read.
QStringList pestanasDistintas(const QStringList &pestanas);

// The sheet's texts: its headers (row 1) and its rows from row 2 to its last
// used row, each as wide as the sheet's columns and with its sheet row; blank
// rows are left out (resultadoImportacion::filaEnBlanco); `hoja` names the tab
// read. An absent sheet reads as one without rows (`presente` false), never
// as another sheet; a sheet that two tabs are (pestanasDistintas), a sheet the
// workbook has but that cannot be read (damaged, or past the reader's caps,
// `danada`) and a sheet whose headers are not the template's
// (cabeceraDistinta) read as none too, with the reason in `error` (the tab
// named as pestanaVisible gives it), and their rows are never read.
resultadoImportacion::tablaTextos leerHoja(xlsx::Document &libro, const Hoja &hoja,
                                           const resultadoImportacion::avance &avance = {});

// The women of the ten sheets' texts (in the order of hojas(); missing ones
// read as empty), against the women already stored. A blank row is no row.
// The report names each sheet as its tab is named (`hoja` of its texts).
resultadoImportacion::resultadoLectura
leerLibro(const QVector<resultadoImportacion::tablaTextos> &textos,
          const QMap<quint64, objetoAuxiliar::datosMujer> &existentes,
          const celdasImportacion::listasInstalacion &listas,
          const resultadoImportacion::avance &avance = {});

} // namespace libroImportacion

#endif // LIBROIMPORTACION_H
