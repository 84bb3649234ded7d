#ifndef LIBROEXCEL_H
#define LIBROEXCEL_H

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// The program's own small reader and writer of Excel workbooks (.xlsx).
//
// It offers exactly what the import wizard, the export workbook and the
// attentions workbook need, with the names those uses are described with
// (a workbook "Document" with selectSheet, dimension, cellAt, write,
// mergeCells, setDocumentProperty and save; a "Cell" with value, isDateTime
// and dateTime), so that code written against those descriptions reads
// naturally. Rows and columns count from 1.
//
// Reading: open a workbook by path, select a sheet by its exact name, the used
// range of the sheet (only cells that hold a value count), and the cell at a
// row and column: numbers, shared strings (rich runs joined), inline strings,
// booleans and the cached value of formulas. A whole number comes back as a
// qlonglong, so that converting it to text gives its digits ("1700000000000",
// never "1.7e+12"); other numbers as double. Date and time cells are numbers
// whose number format is a date or time format (built-in or custom); their
// dateTime() follows the workbook's date system (1900 or 1904).
//
// Writing goes into an existing workbook (as a rule a copied template) and
// keeps every other part as it was: text and number cells with the format the
// template gives the cell (or its row or column) or with a Format of their
// own, merged ranges, column widths and document properties. Text is always
// stored as text, never as a formula, whatever it starts with; characters that
// XML cannot carry are dropped. save() writes the workbook back to its own
// path atomically (see paqueteZip.h).

namespace xlsx {

class CellRange
{
public:
    CellRange() = default; // empty: no rows, no columns
    CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // "A6:D6" or a single cell "B2"; an unreadable reference gives an empty range.
    explicit CellRange(const QString &referencia);

    int firstRow() const { return fila1; }
    int firstColumn() const { return columna1; }
    int lastRow() const { return fila2; }
    int lastColumn() const { return columna2; }
    int rowCount() const { return fila2 - fila1 + 1; }
    int columnCount() const { return columna2 - columna1 + 1; }
    bool isValid() const;
    QString toString() const; // "A6:D6", or "B2" for one cell; "" when empty

private:
    // An empty range reads first row 1 and last row 0, so that "last minus
    // first" is negative and "last minus first plus one" is 0.
    int fila1 = 1, columna1 = 1, fila2 = 0, columna2 = 0;
};

// Column letters and cell references ("A", "AQ"; "B7").
QString columnName(int columna);
int columnNumber(const QString &letras); // 0 when not a column
bool parseCellReference(const QString &referencia, int &fila, int &columna);

class Format
{
public:
    enum HorizontalAlignment { AlignHGeneral, AlignLeft, AlignHCenter, AlignRight, AlignHJustify };
    enum VerticalAlignment { AlignVDefault, AlignTop, AlignVCenter, AlignBottom };
    enum BorderStyle {
        BorderNone,
        BorderThin,
        BorderMedium,
        BorderThick,
        BorderDashed,
        BorderDotted,
        BorderDouble
    };

    // Nothing set: a cell written with an empty Format keeps the format that the
    // workbook gives it (its own, else its row's, else its column's).
    bool isEmpty() const;

    // The font starts as the workbook's default font; only what is set changes.
    void setFontName(const QString &nombre) { fuente = nombre; }
    void setFontSize(double puntos) { tamano = puntos; }
    void setFontBold(bool negrita) { this->negrita = negrita ? 1 : 0; }

    void setHorizontalAlignment(HorizontalAlignment a) { horizontal = a; }
    void setVerticalAlignment(VerticalAlignment a) { vertical = a; }
    void setTextWrap(bool ajustar) { ajuste = ajustar ? 1 : 0; }

    // A solid fill of this colour.
    void setPatternBackgroundColor(const QColor &color) { relleno = color; }

    // The same thin, medium... border on the four sides, in the automatic colour.
    void setBorderStyle(BorderStyle estilo) { borde = estilo; }

    QString fontName() const { return fuente; }
    double fontSize() const { return tamano; }
    int fontBold() const { return negrita; } // -1 unset, 0 no, 1 yes
    HorizontalAlignment horizontalAlignment() const { return horizontal; }
    VerticalAlignment verticalAlignment() const { return vertical; }
    int textWrap() const { return ajuste; } // -1 unset, 0 no, 1 yes
    QColor patternBackgroundColor() const { return relleno; }
    BorderStyle borderStyle() const { return borde; }

    QString clave() const; // identifies equal formats, so each is stored once

private:
    QString fuente;
    double tamano = 0;
    int negrita = -1;
    HorizontalAlignment horizontal = AlignHGeneral;
    VerticalAlignment vertical = AlignVDefault;
    int ajuste = -1;
    QColor relleno;
    BorderStyle borde = BorderNone;
};

class Cell
{
public:
    // QString for text, qlonglong for whole numbers, double for other numbers,
    // bool for booleans; a date cell gives its number (the serial day count).
    QVariant value() const { return valor; }
    // A number shown with a date or time format.
    bool isDateTime() const { return esFecha; }
    // The date-time of a date cell in the workbook's date system, local time;
    // an invalid QDateTime for any other cell.
    QDateTime dateTime() const;

private:
    friend class Document;
    friend class lectorCeldas;
    QVariant valor;
    bool esFecha = false;
    bool sistema1904 = false;
};

class Document
{
public:
    // Opens the workbook at ruta; the active sheet (else the first) is current.
    // A missing file, a file that is no ZIP package or a package without a
    // workbook gives an unloaded document: see isLoadPackage and errorString.
    explicit Document(const QString &ruta);
    // The same for a package already in memory; nombre names it in messages,
    // and save() writes the new package back into memory, uncompressed (see
    // paquete()).
    Document(const QByteArray &paquete, const QString &nombre);
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    bool isLoadPackage() const;
    QString errorString() const; // Spanish text of the last failure

    // The names of the workbook's sheets, in its order, exactly as written
    // there; none for an unloaded document.
    QStringList sheetNames() const;

    // Makes the sheet with exactly this name current. An absent name selects
    // no sheet: reads then find nothing and writes fail, never touching another sheet.
    // A damaged or hostile sheet (see README, "Hostile files") is current but
    // refused: false, errorString says why, nothing is read from or written to it.
    // The sheet is read from the package as a stream when it becomes current.
    bool selectSheet(const QString &nombre);

    // Rows and columns spanned by the cells of the current sheet that hold a value.
    CellRange dimension() const;
    // The first row below `fila` of the current sheet that holds a value; 0
    // when there is none. Rows are walked with it from dimension()'s first row
    // without visiting the empty ones: a sheet may hold a few rows at its top
    // and one cell a million rows down.
    int nextUsedRow(int fila) const;
    // The cell, or nullptr when the position holds no value. The pointer stays
    // good while its row is among the last three rows asked for, until the
    // cell is written or until another sheet is selected: take what it holds
    // before reading on.
    const Cell *cellAt(int fila, int columna) const;

    // Writes a text (any non-numeric QVariant, as its text) or a number. An
    // empty format keeps the cell's own format, else its row's or column's. An
    // empty text (or a null QVariant) leaves the cell blank, format kept.
    bool write(int fila, int columna, const QVariant &valor, const Format &formato = Format());
    // Merges the range (two cells at least, not overlapping another merge);
    // a non-empty format is given to every cell of the range, values kept.
    bool mergeCells(const CellRange &rango, const Format &formato = Format());
    // Width in characters of the columns from primera to ultima.
    bool setColumnWidth(int primera, int ultima, double ancho);
    // Keys: "title", "subject", "creator", "keywords", "description",
    // "lastModifiedBy", "category", "status", "company", "manager".
    bool setDocumentProperty(const QString &clave, const QString &valor);

    // Writes the workbook back to the path it was opened from, atomically.
    bool save();
    // A workbook opened from memory: its package as last saved (as opened
    // until then). Empty for one opened from a file.
    QByteArray paquete() const;

private:
    void cargar();
    struct Privado;
    std::unique_ptr<Privado> d;
};

} // namespace xlsx

#endif // LIBROEXCEL_H
