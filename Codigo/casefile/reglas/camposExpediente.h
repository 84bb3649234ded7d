#ifndef CAMPOSEXPEDIENTE_H
#define CAMPOSEXPEDIENTE_H

// The case file's own fields and the editor widget that shows each, as one
// table read one way by the loader and the other way by the save, so that the
// two cannot drift apart; the codes a combo box shows and hands back; the date
// of first attention corrected by the year of the case number; and the
// mandatory fields of each case type. No widget is touched here: the editor
// finds each widget by its name and converts with these functions.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/objetoAuxiliar.h"

namespace camposExpediente {

// How a widget shows a field.
enum class clase {
    Texto,       // line edit, text
    TextoRico,   // text edit: set as text (plain or rich detected), read as plain text
    Fecha,       // date edit
    Marca,       // check box, flag
    Numero,      // spin box
    Indice,      // combo box whose item index is the stored code
    SiNo,        // "No"/"Si" combo box of a flag: index 1 when true
    Procedencia, // combo box in the provenance order of positions
    Vivienda     // combo box in the housing order of positions
};

// One field: the widget's object name, how it shows the field, and the
// field's value in and out of the record. Codes travel as int (one-byte codes
// as 0 to 255; -1 written into one gives 255), flags as bool, texts, dates.
struct campo
{
    const char *widget;
    clase tipo;
    QVariant (*leer)(const objetoAuxiliar::datosMujer &);
    void (*escribir)(objetoAuxiliar::datosMujer &, const QVariant &);
};

// Every field a widget shows, in the order the loader writes them: each
// widget that governs another field comes before it (the VIOPET choice before
// its date, the case type before the relationship and the consultation).
const QList<campo> &tabla();

// True for the classes shown by a combo box.
bool esDesplegable(clase tipo);

// The item a combo box of `numeroItems` items shows for a stored code; -1 (no
// item) when the code has none, so that the code is not replaced on screen by
// another one.
int indiceParaCodigo(clase tipo, int codigo, int numeroItems);

// The code a combo box hands back. While it shows no item (-1) a stored case
// file keeps the code it was loaded with, whatever it is; only a new case file
// gives -1 (0 for provenance and housing). A "No"/"Si" box gives 1 for any
// item other than 0.
int codigoDeIndice(clase tipo, int indice, int codigoCargado, bool nuevo);

// The date of first attention to show for installations whose case numbers
// end with the year: the last "/"-part of `numero` read as a year when it is
// exactly 2 digits (20xx) or 4 digits and lies between 1900 and next year
// (`hoy`'s year + 1). A plausible year gives the stored day and month in that
// year (1 January for an invalid stored date); anything else, or a day the
// year lacks, gives the stored date unchanged, never today.
QDate fechaPorAnnoExpediente(const QDate &fecha, const QString &numero, const QDate &hoy);

// Whether the installation kind corrects the date of first attention.
bool corrigeAnnoExpediente(int tipoInstalacion);

// The lines (without their line breaks) of the mandatory fields the record
// lacks for its case type; none for a closed case or a type without checks.
QStringList faltantesObligatorios(const objetoAuxiliar::datosMujer &mujer,
                                  const QStringList &paises);

} // namespace camposExpediente

#endif // CAMPOSEXPEDIENTE_H
