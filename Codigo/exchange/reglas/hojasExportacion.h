#ifndef HOJASEXPORTACION_H
#define HOJASEXPORTACION_H

// The export workbook: its twelve sheets, the column list of each, the order in
// which the export menu hands the categories over, and the walk that writes a
// category's rows into the workbook. Every value goes out as text; the sheets'
// header rows come from the template, whose headers the tests hold against
// these lists. The child sheets laid out as the import workbook's (grants,
// emergency centres, dependants, referrals, ATENPRO incidents, court orders,
// violences) take the import's column lists; the others have their own.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "core/objetoAuxiliar.h"
#include "exchange/reglas/columnasIntercambio.h"

namespace xlsx {
class Document;
}

namespace hojasExportacion {

// A category code names one sheet.
enum Categoria : int {
    Mujeres = 0,
    Agresores = 1,
    Ayudas = 2,
    CentroEmergencia = 3,
    Citas = 4,
    Dependientes = 5,
    Violencias = 6,
    OrdenesJudiciales = 7,
    EventosCalendario = 8,
    Ficheros = 9,
    IncidenciasAtenpro = 10,
    Derivaciones = 11
};

struct Hoja
{
    int categoria;
    QString nombre;
    QStringList cabeceras;
    int tamanoLetra; // points, of the header row
};

// The twelve sheets in the workbook's order.
const QVector<Hoja> &hojas();
// The sheet of a category; null for a code that names none.
const Hoja *hoja(int categoria);

// The codes of the chosen categories in the order the export writes them:
// 1 to 11 ascending, then 0 (the women last). Codes that name no category
// are left out.
QList<int> ordenCategorias(const QList<int> &elegidas);

// The column lists, one per sheet.
const intercambio::Columnas<objetoAuxiliar::datosMujer> &columnasMujeres();
const intercambio::Columnas<objetoAuxiliar::datosAgresor> &columnasAgresores();
const intercambio::Columnas<objetoAuxiliar::ayudasEconomicas> &columnasAyudas();
const intercambio::Columnas<objetoAuxiliar::centroEmergencia> &columnasCentroEmergencia();
const intercambio::Columnas<objetoAuxiliar::datosCita> &columnasCitas();
const intercambio::Columnas<objetoAuxiliar::datosDependiente> &columnasDependientes();
const intercambio::Columnas<objetoAuxiliar::derivaciones> &columnasDerivaciones();
const intercambio::Columnas<objetoAuxiliar::datosEventos> &columnasEventos();
const intercambio::Columnas<objetoAuxiliar::ficheros> &columnasFicheros();
const intercambio::Columnas<objetoAuxiliar::incidenciaAtenpro> &columnasIncidencias();
const intercambio::Columnas<objetoAuxiliar::datosOrdenJudicial> &columnasOrdenes();
const intercambio::Columnas<objetoAuxiliar::datosViolencia> &columnasViolencias();

// Gives every row of a category, in order, to `fila` with its row number
// (from 2, below the header row) and one text per column: the women in list
// order; a child sheet one row per child record over all women in list order,
// and within a woman in the order of her list, without blank rows; the events
// in list order. Returns the number of rows; a code that names no category
// gives none.
int recorrer(int categoria, const QList<objetoAuxiliar::datosMujer> &mujeres,
             const QList<objetoAuxiliar::datosEventos> &eventos, const intercambio::Listas &listas,
             const std::function<void(int fila, const QStringList &celdas)> &fila);

// The longest text a cell holds.
constexpr int maximoTextoCelda = 32767;

// A text cut to what a cell holds (never between the two halves of a
// character outside the basic plane); true when it was cut.
bool recortarTexto(QString &texto);

// Writes the rows of a category into its sheet of the open workbook, below the
// header row, as text cells with the default format; empty texts leave the
// cell blank. A code of no category and a sheet the workbook lacks write
// nothing at all (and are no failure). Each text cut to fit a cell adds
// "Hoja!Celda" to `recortes`. A failed write stops the sheet: false, with the
// module's error in *error.
bool escribirCategoria(xlsx::Document &libro, int categoria,
                       const QList<objetoAuxiliar::datosMujer> &mujeres,
                       const QList<objetoAuxiliar::datosEventos> &eventos,
                       const intercambio::Listas &listas, QStringList *recortes,
                       QString *error = nullptr);

} // namespace hojasExportacion

#endif // HOJASEXPORTACION_H
