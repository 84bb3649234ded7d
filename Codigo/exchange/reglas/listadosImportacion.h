#ifndef LISTADOSIMPORTACION_H
#define LISTADOSIMPORTACION_H

// The two lists of the regional network that the import reads: the yearly list
// of women attended (sheet "atencion integral", one row per woman, columns by
// position) and the list of case closures (sheet "EXPTE. VG"). Both are read
// from their preview: column 0 is "Indice BEXILO", where the user may type the
// id of a loaded woman a row belongs to, and columns 1 onward hold the sheet's
// columns A onward.
//
// A row belongs to a loaded woman when column 0 holds her id, or else when its
// trimmed case number equals hers (an empty one never matches); a number in
// column 0 that is no loaded woman's is ignored, and the report notes it. A
// loaded woman is updated on a copy: her date of first attention and year of
// attention stay as stored, and her existing housing and closure rows keep
// their keys and are marked edited. Any other row makes a new woman; a blank
// row makes none.

#include <QMap>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"
#include "exchange/reglas/celdasImportacion.h"
#include "exchange/reglas/resultadoImportacion.h"

namespace xlsx {
class Document;
}

namespace listadosImportacion {

// The preview's first header.
QString cabeceraIndice(); // "Indice BEXILO"

// The sheet and preview width of each list kind (the preview's column 0 plus
// the sheet columns it shows).
struct tipoListado
{
    const char *hoja;
    int columnas;
};
const tipoListado &listadoMujeres(); // "atencion integral", 53 (A to AZ)
const tipoListado &listadoBajas();   // "EXPTE. VG", 15 (A to N)

// The preview of a list: the header "Indice BEXILO" and the sheet's row 1, then
// its rows from row 2 to its last used row, each cell as its stored value's
// text, column 0 empty, each with its sheet row; blank rows are left out
// (resultadoImportacion::filaEnBlanco). A sheet without any value gives no
// headers and no rows; an absent sheet gives `presente` false.
resultadoImportacion::tablaTextos leerVistaPrevia(xlsx::Document &libro, const tipoListado &tipo);

// The id of the loaded woman with that case number: the text is trimmed in
// place, then compared exactly with each loaded woman's number in ascending id
// order; 0 when none has it, and always 0 for an empty number.
quint64 buscarIdExpediente(QString &expediente,
                           const QMap<quint64, objetoAuxiliar::datosMujer> &existentes);

// The first appointment a new row of the yearly list gets: on `fecha` at 00:00,
// professional 1, "Primera_Atencion", attended, marked as generated.
objetoAuxiliar::datosCita crearCitaGenerada(quint64 id, const QDate &fecha);

// The professional a closure's first name stands for: the three installation
// first names stand for "Trabajadora Social Mañana", "Trabajadora Social Tarde"
// and "Coordinadora"; the text must equal one exactly (an empty name matches
// nothing), and the code is the lowest one of the professional list with that
// text; 0 otherwise.
int profesionalPorNombre(const QString &nombre, const QStringList &nombresInstalacion,
                         const QMap<int, QString> &profesionales);

// The women of the yearly list's preview; a blank row is no row.
resultadoImportacion::resultadoLectura
leerListadoMujeres(const resultadoImportacion::tablaTextos &vista,
                   const QMap<quint64, objetoAuxiliar::datosMujer> &existentes,
                   resultadoImportacion::generadorIds &ids);

// The women of the closures list's preview; a blank row is no row, and its
// last row that is not blank (its totals) is never imported.
resultadoImportacion::resultadoLectura
leerBajas(const resultadoImportacion::tablaTextos &vista,
          const QMap<quint64, objetoAuxiliar::datosMujer> &existentes,
          resultadoImportacion::generadorIds &ids, const QStringList &nombresInstalacion,
          const QMap<int, QString> &profesionales);

} // namespace listadosImportacion

#endif // LISTADOSIMPORTACION_H
