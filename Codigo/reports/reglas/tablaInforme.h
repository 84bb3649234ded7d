#ifndef TABLAINFORME_H
#define TABLAINFORME_H

// What a report statistic gives back, as plain values: the tables it shows on
// screen (title, header, rows) and the placeholder values it writes into the
// report document, in the order it writes them, with the log lines it leaves.
// Also the plain functions behind the table window: the row texts, the items
// of a row, the text Ctrl+C copies and the HTML that is printed.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <string>

#include "core/registroLog.h"

class QAbstractItemModel;
class exportWordClass;
class QItemSelection;
class QStandardItem;

namespace informes {

// One table window: the label and figures of each row as texts.
struct tablaInforme
{
    QString titulo;
    QStringList cabecera;
    QList<QStringList> filas;
    // Rows made of plain items: no cell is centred (otherwise every cell but
    // the first is).
    bool sinCentrar = false;
};

struct lineaLog
{
    tipoLog categoria = Memoria_Anual;
    QString texto;
};

struct resultadoEstadistica
{
    QList<tablaInforme> tablas;             // shown one after the other
    QList<QPair<QString, QString>> valores; // placeholder -> plain text, in fill order
    QList<lineaLog> log;                    // written in both modes, in order

    void poner(const QString &marcador, int valor);
    void poner(const QString &marcador, const QString &texto);
    void anotar(const QString &texto, tipoLog categoria = Memoria_Anual);
    // Appends what another part of the same statistic gave.
    void unir(const resultadoEstadistica &otro);
};

// "$" + prefix + number + suffix + "$", the way the templates name their cells
// ("$B201$", "$1240$", "$B0218A$").
QString marcador(const QString &prefijo, int numero, const QString &sufijo = QString());

// The row texts of the statistics: a label and counts in decimal, or counts
// alone.
QStringList crearFila(const QString &etiqueta, const QList<int> &valores);
QStringList crearFilaValores(const QList<int> &valores);

// The items of one table row: every cell but the first centred horizontally
// and vertically; the first keeps the default alignment. The caller owns them.
QList<QStandardItem *> crearItemsFila(const QStringList &textos);
// Plain items, none of them aligned.
QList<QStandardItem *> crearItemsSinCentrar(const QStringList &textos);

// The text Ctrl+C puts on the clipboard: the first range of the selection,
// row by row, cells joined by a TAB, each row ended by "\n". Empty with no
// selection.
QString textoCopia(const QAbstractItemModel &modelo, const QItemSelection &seleccion);

// The HTML printed for a table: header cells and every cell but the first of
// a row centred; texts escaped.
QString htmlImpresion(const QAbstractItemModel &modelo);

// The four monthly tables the statistics share: one row per month "Enero" to
// "Diciembre" (a month missing from a map counts 0).
// Header "Mes", "Mujeres", "Menores hijos de Victimas", "Menores victimas
// Directas (Adolescentes)", "Otras Personas Dependientes", with a "Total" row.
tablaInforme tablaMensualAtenciones(const QString &titulo, const QMap<QString, int> &mujeres,
                                    const QMap<QString, int> &hijos,
                                    const QMap<QString, int> &adolescentes,
                                    const QMap<QString, int> &otras);
// Header "Mes", "Mujeres", "Adolescentes", with a "Total" row.
tablaInforme tablaMensualCasosNuevos(const QString &titulo, const QMap<QString, int> &mujeres,
                                     const QMap<QString, int> &adolescentes);
// Distinct persons per month under the header of the attentions table; no
// total row, since persons of different months do not add up to persons of
// the year.
tablaInforme tablaMensualPersonas(const QString &titulo,
                                  const QMap<QString, QList<quint64>> &mujeres,
                                  const QMap<QString, QList<quint64>> &hijos,
                                  const QMap<QString, QList<quint64>> &adolescentes,
                                  const QMap<QString, QList<quint64>> &otras);
// Men and women (distinct persons), consultations and waiting list per month,
// with a "Total" row of the four columns.
tablaInforme tablaMensualEspecializada(const QString &titulo,
                                       const QMap<QString, QList<quint64>> &hombres,
                                       const QMap<QString, QList<quint64>> &mujeres,
                                       const QMap<QString, int> &consultas,
                                       const QMap<QString, int> &listaEspera);

// The header of the attentions and persons tables.
QStringList cabeceraMensualGrupos();

// Writes the values into a document text in one pass: each placeholder's
// first copy gets its value escaped for XML; a placeholder given twice keeps
// its first value, and one the text lacks is skipped. Returns the placeholders
// found.
QStringList aplicarValores(std::string &texto, const QList<QPair<QString, QString>> &valores);
// The same as a round of the engine's filling (exportWordClass::
// rellenarMarcadores): a report run fills its document statistic after
// statistic without reading the whole text for each.
QStringList aplicarValores(exportWordClass &motor, const QList<QPair<QString, QString>> &valores);

} // namespace informes

#endif // TABLAINFORME_H
