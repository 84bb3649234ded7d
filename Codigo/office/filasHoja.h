#ifndef FILASHOJA_H
#define FILASHOJA_H

// Inside the spreadsheet module: a sheet read from its package entry as a
// stream, row by row, without building its XML as a document. Only the shared
// strings, which cell formats show dates and the cells' values are kept, the
// values encoded compactly; a sheet whose values would take more than a set
// amount keeps none and reads its rows again from the package when they are
// asked for. Not part of the module's interface (see libroExcel.h).

#include "office/libroExcel.h"

#include <QHash>
#include <QVector>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class entradaZip;
class paqueteZip;
class QString;

namespace xlsx {

namespace interno {

constexpr int maxFilas = 1048576;
constexpr int maxColumnas = 16384;

// A row number as a row's "r" gives it: digits only (blanks around allowed),
// 1 to maxFilas; 0 for anything else, which the row after the previous one
// stands for.
int numeroFila(const char *r);
// A cell reference from its UTF-8 text (see parseCellReference).
bool referenciaCelda(const char *r, int &fila, int &columna);

// Whole numbers as qlonglong (so their text is their digits), others as
// double; a text that is no number stays as its text.
QVariant numero(const QString &s);
// Excel's "_xHHHH_" escapes turned back into their characters.
QString decodificarEscapes(const QString &s);
// Whether a number format code, or a built-in format id, shows a date or time.
bool esCodigoFecha(const QString &codigo);
bool esFormatoFechaPredefinido(int id);

} // namespace interno

// The workbook's shared strings, as UTF-8 one after another.
class cadenasCompartidas
{
public:
    // Reads the part; false (and no strings) when it is damaged.
    bool leer(paqueteZip &zip, const QString &parte, QString *motivo);
    int size() const { return int(inicios.size()) - 1; }
    QString texto(int indice) const;

private:
    std::string datos;
    std::vector<quint32> inicios{0};
};

// Which cell formats (by index) show a date or time; empty when the styles
// part is missing or damaged.
QVector<bool> formatosFecha(paqueteZip &zip, const QString &parte);

struct contextoLectura
{
    const cadenasCompartidas *cadenas = nullptr;
    const QVector<bool> *xfEsFecha = nullptr;
    bool fecha1904 = false;
};

// A row's cells that hold a value, encoded (see filasHoja.cpp).
struct filaCodificada
{
    int fila = 0;
    std::string celdas;
};

// One pass over a sheet's rows.
class lectorFilas
{
public:
    lectorFilas(paqueteZip &zip, const QString &parte, const contextoLectura &contexto);
    ~lectorFilas();
    lectorFilas(const lectorFilas &) = delete;
    lectorFilas &operator=(const lectorFilas &) = delete;

    enum Resultado { HayFila, Fin, Fallo };
    // The next row with at least one value.
    Resultado siguiente(filaCodificada &fila);
    QString error() const { return motivo; }
    // Seen so far: the root is a worksheet, and it has its sheetData.
    bool raizEsHoja() const;
    bool conDatos() const;

private:
    class analizador;
    std::unique_ptr<entradaZip> entrada;
    std::unique_ptr<analizador> xml;
    QString motivo;
};

// A sheet as the document reads it: its used range, and its cells on demand.
class hojaLeida
{
public:
    // Bytes of encoded values kept in memory at most; past it rows are read
    // again from the package when asked for.
    static constexpr size_t presupuestoPorDefecto = 32u * 1024 * 1024;
    static constexpr int filasGuardadas = 16;

    hojaLeida(paqueteZip &zip, const QString &parte, const contextoLectura &contexto,
              size_t presupuesto = presupuestoPorDefecto);
    ~hojaLeida();

    // The first pass: false, with error(), when the sheet is refused.
    bool cargar();
    QString error() const { return motivo; }
    bool esHoja() const { return raizHoja && datos; }
    CellRange rango() const;
    // The first row below `fila` that holds a value; 0 when there is none.
    int filaSiguiente(int fila) const;
    // The cell, or null. A pointer stays good while its row is among the
    // last three rows asked for (and as a rule the last filasGuardadas).
    const Cell *celda(int fila, int columna);
    // Every cell with a value, row by row; false when the sheet could not be
    // read again.
    bool recorrer(const std::function<void(int fila, int columna)> &f);

private:
    struct filaLeida;
    const filaLeida *leerFila(int fila);

    paqueteZip &zip;
    QString parte;
    contextoLectura contexto;
    size_t presupuesto;
    QString motivo;
    bool raizHoja = false, datos = false;
    int f1 = 0, c1 = 0, f2 = 0, c2 = 0;
    std::vector<int> filas; // rows with values, ascending
    bool enMemoria = true;
    std::string bytes;            // while enMemoria: every row's cells
    std::vector<quint32> inicios; // where each row of `filas` starts in `bytes`
    std::unique_ptr<lectorFilas> cursor;
    int filaCursor = 0; // last row the cursor handed over
    std::vector<std::unique_ptr<filaLeida>> guardadas;
    quint64 reloj = 0;
};

} // namespace xlsx

#endif // FILASHOJA_H
