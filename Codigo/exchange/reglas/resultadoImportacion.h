#ifndef RESULTADOIMPORTACION_H
#define RESULTADOIMPORTACION_H

// What an import reader works on and hands back: the texts of a sheet as
// read, the women it made with the sheet row each came from, and a report of
// the rows it refused or noted; the ids of new women; and the texts in which
// a row of the report is shown and logged.

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "core/objetoAuxiliar.h"

class QAbstractItemModel;

namespace resultadoImportacion {

// The texts of one sheet: its header texts and its data rows, each with the
// sheet row it was read from (1-based, as the spreadsheet shows it).
struct tablaTextos
{
    bool presente = false; // the workbook had the sheet
    QString hoja;          // its name as the workbook gives it; "" when not known
    QString error;         // why a sheet the workbook has could not be read; "" when read
    bool danada = false;   // the error is the reader's: the sheet itself could not be read
    QStringList cabeceras;
    QVector<QStringList> filas;
    QVector<int> filasHoja;

    int filaHoja(int indice) const;
    // The text at row and column; "" outside the table.
    QString texto(int fila, int columna) const;
};

// A row whose every text is empty or blanks only. The readers leave such rows
// out, as if the sheet did not have them: no woman, no row in the report.
bool filaEnBlanco(const QStringList &fila);

// Called now and then while a long read goes on (every `filasPorAvance` rows),
// so that the caller can keep its window answering; may be empty.
using avance = std::function<void()>;
constexpr int filasPorAvance = 500;

// The display texts of a table model: row 0 of the result is the header, every
// other its row (a null model gives an empty table). A row's sheet row number
// is its vertical header's under `rolFilaHoja` (see modeloTextos); a model
// that gives none has them counted from 2, as the sheet's data rows.
tablaTextos textosModelo(const QAbstractItemModel *modelo);
constexpr int rolFilaHoja = Qt::UserRole + 1;

// One row of the report.
struct filaInforme
{
    enum Tipo {
        Rechazada, // not imported
        Aviso,     // imported, with something the user should know
        Fallo      // read, but the store refused or failed her
    };
    Tipo tipo = Rechazada;
    QString hoja;
    int fila = 0;
    QString referencia; // "ID 17..." or "Expediente 12/2023"
    QString motivo;
};

// Where a woman of the result was read from, to report her if storing fails.
struct origenMujer
{
    QString hoja;
    int fila = 0;
    QString referencia;
};

struct resultadoLectura
{
    QMap<quint64, objetoAuxiliar::datosMujer> mujeres;
    QMap<quint64, origenMujer> origen;
    QList<filaInforme> informe;
    // New women whose case number an earlier new woman of the list already has:
    // both are stored, as two women, and the store's duplicate line is logged.
    QSet<quint64> expedienteRepetido;

    int contar(filaInforme::Tipo tipo) const;
};

// "ID 1700000000000" and "Expediente 12/2023" ("Expediente vacío" for an empty one).
QString referenciaId(quint64 id);
QString referenciaExpediente(const QString &numero);

// A text of the workbook that a box or the log gives as the user wrote it (a
// tab's name), with every character that would not be seen for what it is
// shown as an escape between « and »: line breaks and tabs as «\n», «\r» and
// «\t»; any other control character, invisible or format character (zero
// width, direction marks, soft hyphen, fillers...), line or paragraph
// separator, character of no meaning (unassigned, private use, a lone
// surrogate) and blank other than the plain space as its code, «U+200B». So
// a name can neither add a line of its own to a box or the log nor hide what
// sets it apart from another; every other character is kept as it is.
QString textoVisible(const QString &texto);
// Whether textoVisible shows this character (a code point) as an escape.
bool caracterEscapado(uint codigo);
// A code point as written in those escapes and messages: "U+0421".
QString codigoCaracter(uint codigo);

// "Hoja Mujeres, fila 3 (ID 17): motivo", the sheet as textoVisible shows it.
// Names and identity documents never appear in it, so it also serves as the
// log line.
QString textoFila(const filaInforme &fila);

// Ids of new women: the current time in milliseconds, as every new case file
// gets, but never one already taken (a stored woman's, or an earlier one given
// here) and always above the last one given, so a list of new women gets
// distinct ids in row order without waiting between rows.
class generadorIds
{
public:
    explicit generadorIds(QSet<quint64> ocupados = {},
                          std::function<qint64()> reloj = &objetoAuxiliar::tiempoActualMs);
    quint64 siguiente();

private:
    QSet<quint64> ocupados;
    std::function<qint64()> reloj;
    quint64 ultimo = 0;
};

} // namespace resultadoImportacion

#endif // RESULTADOIMPORTACION_H
