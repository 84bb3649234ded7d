/*
 * Opens an xlsx workbook from a file path or from bytes, reads it, lets the caller write cells,
 * merges, column widths and document properties, and saves it as a new package. `abrir` follows
 * the package relationships to the workbook part, and from there to the sheets, styles, shared
 * strings and calculation chain. A sheet's values are streamed through `hojaLeida` until the sheet
 * is first written to; only then is its XML loaded as a pugixml document. Writes to rows the
 * document already has edit that document, and writes to other rows are kept as compact
 * `CeldaNueva` rows. `cellAt` looks first at written cells, then at compact rows, then at the
 * values read. Parts read as documents are cached in `partes` and marked in `cambiadas` when they
 * change, and `save` prints those parts again, splices the compact rows into the sheet XML and
 * copies every other entry unchanged.
 */
#include "office/libroExcel.h"

#include "office/filasHoja.h"
#include "office/paqueteZip.h"
#include "office/textoXml.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstring>
#include <vector>

namespace xlsx {

using interno::maxColumnas;
using interno::maxFilas;
using interno::numero;

namespace {

// Deflate level of a saved workbook. Level 1 writes the sheet XML several
// times faster than the usual 6, for a file about a quarter bigger.
constexpr int nivelCompresion = 6;

// Parts read whole as XML documents (the workbook, relationships, content
// types, properties, and a sheet or the styles once they are written to) may
// not be bigger than this: a document takes several times its text in memory,
// and no real part of those kinds comes near it. Sheets and shared strings are
// read as a stream whatever their size.
constexpr size_t maxParteDocumento = 4u * 1024 * 1024;

// Namespaces of the properties parts. `setDocumentProperty` compares these exact strings with the
// `xmlns` attributes of a part's root to find the prefix that part uses. Because it compares the
// pointers as well, the table of properties must point at these same constants.
const char *const nsRelaciones = "http://schemas.openxmlformats.org/package/2006/relationships";
const char *const nsCore
    = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
const char *const nsDc = "http://purl.org/dc/elements/1.1/";
const char *const nsApp
    = "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";

// Relationship types. `setDocumentProperty` compares them whole against a package relationship's
// Type, and they are written as given by `anadirRelacion` when a part is created.
const char *const tipoRelCore
    = "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
const char *const tipoRelApp
    = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
const char *const tipoRelEstilos
    = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";

// Parts are read keeping the XML declaration and the white space that is the
// whole text of an element (a cell text " " must stay a blank).
constexpr unsigned opcionesLectura
    = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// Order of the children of a worksheet, for inserting the ones we add.
const std::vector<const char *> ordenHoja = {"sheetPr",
                                             "dimension",
                                             "sheetViews",
                                             "sheetFormatPr",
                                             "cols",
                                             "sheetData",
                                             "sheetCalcPr",
                                             "sheetProtection",
                                             "protectedRanges",
                                             "scenarios",
                                             "autoFilter",
                                             "sortState",
                                             "dataConsolidate",
                                             "customSheetViews",
                                             "mergeCells",
                                             "phoneticPr",
                                             "conditionalFormatting",
                                             "dataValidations",
                                             "hyperlinks",
                                             "printOptions",
                                             "pageMargins",
                                             "pageSetup",
                                             "headerFooter",
                                             "rowBreaks",
                                             "colBreaks",
                                             "customProperties",
                                             "cellWatches",
                                             "ignoredErrors",
                                             "smartTags",
                                             "drawing",
                                             "legacyDrawing",
                                             "legacyDrawingHF",
                                             "picture",
                                             "oleObjects",
                                             "controls",
                                             "webPublishItems",
                                             "tableParts",
                                             "extLst"};

// Order of a styleSheet's children, used by `estilos` to insert a list the part lacks at its
// schema position.
const std::vector<const char *> ordenEstilos
    = {"numFmts",    "fonts", "fills",       "borders", "cellStyleXfs", "cellXfs",
       "cellStyles", "dxfs",  "tableStyles", "colors",  "extLst"};

// Order of a font's children, used by `xfDe` to place b, sz or name inside a copied font where the
// schema expects them.
const std::vector<const char *> ordenFuente
    = {"b",         "i",  "strike", "condense", "extend", "outline", "shadow", "u",
       "vertAlign", "sz", "color",  "name",     "family", "charset", "scheme"};

// The name after its first colon: "x:row" and "row" both give "row". The namespace is not checked,
// so any prefix matches, and a name without a colon is returned whole.
const char *nombreLocal(const char *nombre)
{
    const char *p = std::strchr(nombre, ':');
    return p ? p + 1 : nombre;
}

// Only element nodes can match, so comments, text and processing instructions between children are
// passed over.
bool esElemento(const pugi::xml_node &n, const char *local)
{
    return n.type() == pugi::node_element && std::strcmp(nombreLocal(n.name()), local) == 0;
}

// Returns the first matching child, or pugixml's null node when there is none. A null node's
// children and attributes are null too, so chains such as hijo(hijo(raiz, "sheets"), "sheet") end
// empty instead of failing.
pugi::xml_node hijo(const pugi::xml_node &padre, const char *local)
{
    for (pugi::xml_node c = padre.first_child(); c; c = c.next_sibling())
        if (esElemento(c, local))
            return c;
    return pugi::xml_node();
}

// The prefix with its colon ("x:" for "x:worksheet"), or an empty string. New elements take their
// parent's prefix so they fall in the namespace the producer used for their siblings.
std::string prefijo(const pugi::xml_node &n)
{
    const std::string nombre = n.name();
    const auto p = nombre.find(':');
    return p == std::string::npos ? std::string() : nombre.substr(0, p + 1);
}

// Adds a child named pre+local at the place the schema's order gives it.
pugi::xml_node insertarEnOrden(pugi::xml_node padre, const char *local,
                               const std::vector<const char *> &orden)
{
    // The new element is named with the parent's prefix, so a worksheet written as "x:worksheet"
    // gets "x:cols".
    const std::string nombre = prefijo(padre) + local;
    // A name missing from `orden` keeps position orden.size(): no child then counts as coming
    // after it, and the element is appended at the end.
    size_t posicion = orden.size();
    for (size_t i = 0; i < orden.size(); ++i)
        if (std::strcmp(orden[i], local) == 0)
            posicion = i;
    // The child goes before the first existing element whose name comes later in the order. For
    // example, "cols" (index 4) added to a worksheet holding sheetViews and sheetData goes before
    // sheetData (index 5). Children whose names are not in the list are passed over.
    for (pugi::xml_node c = padre.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        for (size_t i = posicion + 1; i < orden.size(); ++i)
            if (std::strcmp(nombreLocal(c.name()), orden[i]) == 0)
                return padre.insert_child_before(nombre.c_str(), c);
    }
    return padre.append_child(nombre.c_str());
}

// Sets `count` to the number of element children. A list with no count attribute and no children
// is left as it is, so an empty list gains no count="0". For example, mergeCells holding two
// mergeCell elements ends with count="2".
void actualizarCuenta(pugi::xml_node lista)
{
    int n = 0;
    for (pugi::xml_node c = lista.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            ++n;
    if (lista.attribute("count") || n > 0) {
        pugi::xml_attribute a = lista.attribute("count");
        if (!a)
            a = lista.append_attribute("count");
        a.set_value(n);
    }
}

// A pugixml writer that collects the printed document in memory. pugixml calls `write` once for
// each chunk of output.
struct escritorTexto : pugi::xml_writer
{
    QByteArray datos;
    void write(const void *bytes, size_t n) override
    {
        datos.append(static_cast<const char *>(bytes), int(n));
    }
};

// Prints without indentation or added line breaks (format_raw), so the output holds only the white
// space that was in the document. `imprimirHoja` relies on this when it looks for its marker
// comments byte for byte.
QByteArray imprimir(const pugi::xml_document &doc)
{
    escritorTexto escritor;
    doc.save(escritor, "", pugi::format_raw, pugi::encoding_utf8);
    return escritor.datos;
}

std::string utf8(const QString &s)
{
    return s.toUtf8().toStdString();
}

// Excel writes characters XML cannot hold as "_xHHHH_" (and a literal
// "_xHHHH_" with its underscore written as "_x005F_").
const QRegularExpression &patronEscape()
{
    // Built once and shared by every call: exactly four hex digits between "_x" and "_".
    static const QRegularExpression patron(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    return patron;
}

// Keeps a literal "_xHHHH_" in a text from being read back as an escape. Each match gets "_x005F"
// inserted before it, so "a_x0041_" is stored as "a_x005F_x0041_". Text without "_x" is returned
// untouched.
QString codificarEscapes(const QString &s)
{
    if (!s.contains(QLatin1String("_x")))
        return s;
    QString resultado = s;
    // Right to left, so earlier positions stay valid.
    QVector<int> posiciones;
    // Match starts are collected from the unchanged text first, then the inserts are made from the
    // last to the first.
    auto it = patronEscape().globalMatch(s);
    while (it.hasNext())
        posiciones.append(it.next().capturedStart());
    for (int i = posiciones.size() - 1; i >= 0; --i)
        resultado.insert(posiciones.at(i), QStringLiteral("_x005F"));
    return resultado;
}

// The QVariant types that are written as a number `<v>`. Any other type, bool among them, is
// written as the text of `toString()`.
bool esNumerico(const QVariant &v)
{
    switch (int(v.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

// A number as a cell stores it: whole numbers by their digits, others in the
// shortest form that reads back as the same double.
QString textoNumero(const QVariant &valor)
{
    // Doubles and floats use the shortest text that reads back as the same double, so 0.1 gives
    // "0.1" and not "0.10000000000000001". Unsigned 64-bit values go through toULongLong so values
    // above the signed range keep their digits. Every other integer type goes through toLongLong.
    switch (int(valor.type())) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::ULongLong:
    case QMetaType::ULong: return QString::number(valor.toULongLong());
    default: return QString::number(valor.toLongLong());
    }
}

// Whether a text needs xml:space="preserve" to keep its spaces.
bool espaciosEnLosBordes(const QString &s)
{
    // Checks only the first and last characters, using QChar::isSpace, so a leading tab also asks
    // for preservation. An empty text needs none.
    return !s.isEmpty() && (s.at(0).isSpace() || s.at(s.size() - 1).isSpace());
}

// One number for a cell: row × 16385 + column. Columns run from 1 to 16384, so the key splits back
// by / and % (maxColumnas + 1), as `recorrerEscritasConValor` does. For example, row 2, column 3
// gives 32773. It is qint64 because 1048576 × 16385 does not fit in an int.
qint64 claveCelda(int fila, int columna)
{
    return qint64(fila) * (maxColumnas + 1) + columna;
}

// Opaque ARGB in upper-case hex: alpha FF, then two digits per channel. Red (255, 0, 0) gives
// "FFFF0000".
QString colorArgb(const QColor &c)
{
    return QStringLiteral("FF%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Null for BorderNone: `xfDe` then adds no border and keeps border 0.
const char *nombreBorde(Format::BorderStyle b)
{
    switch (b) {
    case Format::BorderThin: return "thin";
    case Format::BorderMedium: return "medium";
    case Format::BorderThick: return "thick";
    case Format::BorderDashed: return "dashed";
    case Format::BorderDotted: return "dotted";
    case Format::BorderDouble: return "double";
    case Format::BorderNone: break;
    }
    return nullptr;
}

// Null for general alignment: `xfDe` then writes no horizontal attribute.
const char *nombreHorizontal(Format::HorizontalAlignment a)
{
    switch (a) {
    case Format::AlignLeft: return "left";
    case Format::AlignHCenter: return "center";
    case Format::AlignRight: return "right";
    case Format::AlignHJustify: return "justify";
    case Format::AlignHGeneral: break;
    }
    return nullptr;
}

// Null for the default vertical alignment: no vertical attribute is written.
const char *nombreVertical(Format::VerticalAlignment a)
{
    switch (a) {
    case Format::AlignTop: return "top";
    case Format::AlignVCenter: return "center";
    case Format::AlignBottom: return "bottom";
    case Format::AlignVDefault: break;
    }
    return nullptr;
}

// The styles part `estilos` creates for a workbook that has none. It holds one font, the two fills
// a workbook must begin with, one border and one cell format, so the formats `xfDe` adds start at
// index 1.
const char *const estilosMinimos
    = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family "
      "val=\"2\"/></font></fonts>"
      "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
      "patternType=\"gray125\"/></fill></fills>"
      "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
      "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
      "borderId=\"0\"/></cellStyleXfs>"
      "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" "
      "xfId=\"0\"/></cellXfs>"
      "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
      "</styleSheet>";

// An empty core-properties part with its usual namespace prefixes, created by
// `setDocumentProperty` when the package has none or it cannot be read.
const char *const coreMinimo
    = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<cp:coreProperties "
      "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
      "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>";

// An empty extended-properties part with its default namespace, created under the same conditions.
const char *const appMinimo
    = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Properties "
      "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
      "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\"/>";

} // namespace

// ---------------------------------------------------------------- CellRange

CellRange::CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
    : fila1(firstRow)
    , columna1(firstColumn)
    , fila2(lastRow)
    , columna2(lastColumn)
{ }

// Accepts one reference or two separated by a colon, with the corners in either order: "C5:A1"
// gives A1:C5. Text that is neither form leaves the members as they were initialized, and
// `isValid` then decides.
CellRange::CellRange(const QString &referencia)
{
    const QStringList partes = referencia.trimmed().split(QLatin1Char(':'));
    int f1, c1, f2, c2;
    if (partes.size() == 1 && parseCellReference(partes.at(0), f1, c1)) {
        fila1 = fila2 = f1;
        columna1 = columna2 = c1;
    } else if (partes.size() == 2 && parseCellReference(partes.at(0), f1, c1)
               && parseCellReference(partes.at(1), f2, c2)) {
        fila1 = qMin(f1, f2);
        fila2 = qMax(f1, f2);
        columna1 = qMin(c1, c2);
        columna2 = qMax(c1, c2);
    }
}

bool CellRange::isValid() const
{
    // Both corners must lie inside the sheet's limits, with the first corner not below or right of
    // the last.
    return fila1 >= 1 && columna1 >= 1 && fila2 >= fila1 && columna2 >= columna1
        && fila2 <= maxFilas && columna2 <= maxColumnas;
}

QString CellRange::toString() const
{
    // An invalid range prints as an empty string. A one-cell range prints as a single reference
    // such as "B2".
    if (!isValid())
        return QString();
    const QString inicio = columnName(columna1) + QString::number(fila1);
    if (fila1 == fila2 && columna1 == columna2)
        return inicio;
    return inicio + QLatin1Char(':') + columnName(columna2) + QString::number(fila2);
}

QString columnName(int columna)
{
    // Bijective base 26: there is no zero digit, hence the −1 at each step. For 28: (27 % 26) = 1
    // gives 'B', then 27 / 26 = 1 gives 'A', so the result is "AB". A column of 0 or less gives an
    // empty string.
    QString s;
    while (columna > 0) {
        const int resto = (columna - 1) % 26;
        s.prepend(QChar('A' + resto));
        columna = (columna - 1) / 26;
    }
    return s;
}

int columnNumber(const QString &letras)
{
    // Letters are case-insensitive. "ab" gives 1×26 + 2 = 28. More than three letters, or a value
    // past 16384 such as "XFE", gives 0.
    if (letras.isEmpty() || letras.size() > 3)
        return 0;
    int n = 0;
    for (const QChar c : letras) {
        const QChar m = c.toUpper();
        if (m < QLatin1Char('A') || m > QLatin1Char('Z'))
            return 0;
        n = n * 26 + (m.unicode() - 'A' + 1);
    }
    return n <= maxColumnas ? n : 0;
}

bool parseCellReference(const QString &referencia, int &fila, int &columna)
{
    // [$]letters[$]digits: 1 to 3 letters, 1 to 7 digits, spaces around allowed.
    // Read by hand: it runs for every cell of a sheet that is loaded.
    const QString texto = referencia.trimmed();
    // For example, "$B$12" gives column 2 and row 12. Any character after the digits, including a
    // second "$", makes the reference fail.
    int i = 0;
    const int n = texto.size();
    if (i < n && texto.at(i) == QLatin1Char('$'))
        ++i;
    int c = 0, letras = 0;
    // Counting up to a fourth letter lets "ABCD1" reach the check below and fail, rather than
    // stopping after three letters and then failing on 'D' as a digit.
    for (; i < n && letras < 4; ++i, ++letras) {
        const ushort u = texto.at(i).unicode();
        if (u >= 'a' && u <= 'z')
            c = c * 26 + (u - 'a' + 1);
        else if (u >= 'A' && u <= 'Z')
            c = c * 26 + (u - 'A' + 1);
        else
            break;
    }
    if (letras < 1 || letras > 3)
        return false;
    if (i < n && texto.at(i) == QLatin1Char('$'))
        ++i;
    int f = 0, cifras = 0;
    for (; i < n; ++i, ++cifras) {
        const ushort u = texto.at(i).unicode();
        // Rejects an eighth digit before it is added, so `f` stays well inside int; the row limit
        // is checked below.
        if (u < '0' || u > '9' || cifras == 7)
            return false;
        f = f * 10 + (u - '0');
    }
    if (cifras < 1 || c > maxColumnas || f < 1 || f > maxFilas)
        return false;
    fila = f;
    columna = c;
    return true;
}

// ---------------------------------------------------------------- Format

bool Format::isEmpty() const
{
    // Negative `negrita` and `ajuste` mean "not set", just as `xfDe` treats fontBold() >= 0 and
    // textWrap() >= 0 as a request. A format with nothing set gets no cell format of its own.
    return fuente.isEmpty() && tamano <= 0 && negrita < 0 && horizontal == AlignHGeneral
        && vertical == AlignVDefault && ajuste < 0 && !relleno.isValid() && borde == BorderNone;
}

QString Format::clave() const
{
    // The key under which `xfPorClave` remembers the cell format made for these settings. Two
    // formats with equal fields share one xf, and an unset fill color contributes an empty field.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(fuente)
        .arg(tamano)
        .arg(negrita)
        .arg(int(horizontal))
        .arg(int(vertical))
        .arg(ajuste)
        .arg(relleno.isValid() ? colorArgb(relleno) : QString())
        .arg(int(borde));
}

// ---------------------------------------------------------------- Cell

QDateTime Cell::dateTime() const
{
    if (!esFecha)
        return QDateTime();
    const double serie = valor.toDouble();
    // Beyond about 3 million days the serial is no date. The bound also keeps serial × 86400000
    // near 2.6e14, well inside llround's range.
    if (!std::isfinite(serie) || std::fabs(serie) > 3.0e6)
        return QDateTime();
    const qint64 msDia = 86400000;
    const qint64 ms = std::llround(serie * double(msDia));
    // Floor division into whole days and a non-negative time of day. For −0.25, ms is −21600000,
    // so dias starts at 0 with resto −21600000; after the correction below, dias is −1 and resto
    // 64800000, which is 18:00 of the day before.
    qint64 dias = ms / msDia;
    qint64 resto = ms % msDia;
    if (resto < 0) {
        resto += msDia;
        --dias;
    }
    QDate fecha;
    if (sistema1904) {
        // In the 1904 system serial 0 is 1904-01-01, and negative serials count back from it.
        fecha = QDate(1904, 1, 1).addDays(dias);
    } else {
        if (dias < 0)
            return QDateTime();
        // Serial 1 is 1900-01-01; 60 is the 29 February 1900 that never was,
        // so from 61 on the count is one ahead.
        fecha = dias < 60 ? QDate(1899, 12, 31).addDays(dias) : QDate(1899, 12, 30).addDays(dias);
    }
    const QDateTime resultado(fecha, QTime(0, 0).addMSecs(int(resto)), Qt::LocalTime);
    // Only a local time that does not exist makes the result invalid while the date is valid; an
    // invalid date is returned as it is.
    if (resultado.isValid() || !fecha.isValid())
        return resultado;
    // A clock time that the change to summer time skips (02:30 on that day,
    // or midnight where the clocks change then): the instant it would be
    // without the change, which the clock shows later the same day.
    return QDateTime(fecha.addDays(-1), QTime(12, 0), Qt::LocalTime)
        .addMSecs(12 * 3600 * 1000LL + resto);
}

// ---------------------------------------------------------------- Document

namespace {

// A relationship as `relaciones` resolves it; external targets are never included.
struct Relacion
{
    QString id, tipo, destino; // destino: full part name inside the package
};

// A written cell of a row kept compact: its style (0 none) and its value as
// written (a number, or a text XML can hold; null for a blank cell), turned
// into XML only when the workbook is saved.
struct CeldaNueva
{
    int columna = 0;
    int estilo = 0;
    QVariant valor;
};

// A sheet's state across reading and writing. `cargada` and `lectura` belong to the read side and
// are cleared when another sheet is selected. `xml`, `filas`, `nodosCelda`, `filasNuevas` and
// `escritas` belong to the write side and stay until the Document goes away. `cellAt` layers them
// in the order escritas, filasNuevas, lectura.
struct Hoja
{
    QString nombre;
    QString parte;
    // True when the workbook's relationship to the part is of the worksheet type; other sheet
    // kinds are listed but never become valid for writing.
    bool esHojaDeCalculo = true;
    // Set before the sheet is read, so a sheet that failed is not read again until `selectSheet`
    // clears it.
    bool cargada = false;
    // Only a sheet whose reader found a worksheet root and its sheetData can be written to.
    bool valida = false;
    // Why the sheet was refused when it was read (hostile or damaged).
    QString error;
    // Its values as read from the package; dropped when another sheet is
    // selected, read again when it is selected back.
    std::unique_ptr<hojaLeida> lectura;
    // Its XML as a document, made when it is first written to.
    bool conDocumento = false;
    // Points into `Privado::partes`, which owns the document through a shared_ptr.
    pugi::xml_document *xml = nullptr;
    pugi::xml_node raiz, datos;
    // Row number to row element, ascending, for the rows the document holds. `write` sends every
    // other row to `filasNuevas`.
    QMap<int, pugi::xml_node> filas;
    // The cell elements of a row by column, made when the row is first
    // written to, so that a write finds its cell's place without reading the
    // row's references again.
    QHash<int, QMap<int, pugi::xml_node>> nodosCelda;
    // Cells written to rows the sheet did not have: kept compact, by row and
    // then column, and written out as XML only when the workbook is saved (a
    // node of the document per cell cost most of the time of a big export).
    // A row is either here or in `filas`, never in both.
    std::map<int, std::vector<CeldaNueva>> filasNuevas;
    // Their cells as cellAt gives them, made when first asked for.
    QHash<qint64, Cell> celdasNuevasLeidas;
    // Cells written to rows the sheet has, as cellAt gives them now (a null
    // value: left blank); they stand over the values read.
    QHash<qint64, Cell> escritas;
    // Tells `dimension` it cannot trust the read range's corners and must walk every read value
    // again.
    bool conBlancos = false; // some cell read with a value was blanked
    // Merged ranges from the document plus those added by `mergeCells`, for its overlap check.
    QList<CellRange> combinadas;
    // `rango` is valid only while `rangoAlDia` is true; every write clears the flag.
    bool rangoAlDia = false;
    CellRange rango;
    // The rows that hold a value, once cells were written; made when first asked for.
    bool filasAlDia = false;
    // Sorted, unique row numbers used by `nextUsedRow` once writes have happened.
    std::vector<int> filasUsadas;
};

} // namespace

// The Document's state. Parts are kept as parsed XML only when they are read whole or written;
// everything else stays in `zip` until `save` copies it.
struct Document::Privado
{
    QString ruta;
    QString error;
    bool cargado = false;
    paqueteZip zip;
    // Also chooses where `save` writes (`paquete` rather than `ruta`) and turns compression off.
    bool enMemoria = false; // opened from bytes: saved back into `paquete`
    QByteArray paquete;

    // Part name to parsed document. A part is cached only after it has been read and parsed
    // successfully, or created.
    QMap<QString, std::shared_ptr<pugi::xml_document>> partes;
    // Parts to print again at save time; every other entry of the package is copied byte for byte.
    QSet<QString> cambiadas;
    // Parts the package did not have, in creation order. `save` appends them after the copied
    // entries.
    QStringList nuevas;
    // Parts `save` leaves out and `parte` no longer reads.
    QSet<QString> borradas;

    QString parteLibro, parteEstilos, parteCadenas, parteCalc;
    bool fecha1904 = false;
    // Set when a write replaces a cell's formula, so `save` drops the calculation chain.
    bool formulaQuitada = false;
    // Set, and never cleared, by `parte` when a part is over `maxParteDocumento`. Callers read it
    // to explain why they got null.
    bool parteGrande = false; // a part was too big to read as a document
    cadenasCompartidas cadenas;
    // One entry per cell format index: whether that format shows a date. `write` and
    // `celdaNuevaLeida` set `Cell::esFecha` from it.
    QVector<bool> xfEsFecha;
    contextoLectura contexto;
    // Format key (`Format::clave`) to the cell format index `xfDe` made for it.
    QHash<QString, int> xfPorClave;

    std::vector<Hoja> hojas;
    // Index into `hojas`, or −1 when no sheet is selected.
    int actual = -1;

    pugi::xml_document *parte(const QString &nombre);
    pugi::xml_document *crearParte(const QString &nombre, const char *contenido);
    void marcar(const QString &nombre) { cambiadas.insert(nombre); }

    static QString relsDe(const QString &nombreParte);
    QList<Relacion> relaciones(const QString &origen);
    QString anadirRelacion(const QString &origen, const char *tipo, const QString &destino);
    void quitarRelacion(const QString &origen, const QString &destino);
    void anadirTipoContenido(const QString &nombreParte, const char *tipo);
    void quitarTipoContenido(const QString &nombreParte);

    bool abrir();
    void cargarHoja(Hoja &h);
    bool cargarDocumento(Hoja &h);
    Hoja *hojaActual();
    Hoja *hojaParaEscribir();
    Cell *celdaEscrita(Hoja &h, int fila, int columna);

    CeldaNueva &celdaNueva(Hoja &h, int fila, int columna, bool *existia = nullptr);
    bool escribirNueva(Hoja &h, int fila, int columna, const QVariant &valor, bool numerico,
                       int estiloPropio, const Format &formato);
    const Cell *celdaNuevaLeida(Hoja &h, int fila, int columna);
    QByteArray imprimirHoja(Hoja &h);
    pugi::xml_node nodoFila(Hoja &h, int fila);
    QMap<int, pugi::xml_node> &celdasDeFila(Hoja &h, int fila);
    pugi::xml_node nodoCelda(Hoja &h, int fila, int columna, bool *existia = nullptr);
    int estiloPorDefecto(Hoja &h, int fila, int columna);
    int xfDe(const Format &f);
    pugi::xml_node estilos();
    void actualizarDimension(Hoja &h);
};

pugi::xml_document *Document::Privado::parte(const QString &nombre)
{
    // Cache first. A part that is deleted or missing gives null. A part that is too big sets
    // `parteGrande` and gives null. A part that cannot be read or parsed gives null and is not
    // cached, so a later call tries again.
    auto it = partes.find(nombre);
    if (it != partes.end())
        return it.value().get();
    if (borradas.contains(nombre) || !zip.contiene(nombre))
        return nullptr;
    if (zip.tamanoEntrada(nombre) > qint64(maxParteDocumento)) {
        parteGrande = true;
        return nullptr;
    }
    QByteArray bytes;
    if (!zip.leerEntrada(nombre, bytes))
        return nullptr;
    auto doc = std::make_shared<pugi::xml_document>();
    // encoding_auto lets pugixml detect the encoding from a BOM or the declaration, so UTF-16
    // parts load too.
    if (!doc->load_buffer(bytes.constData(), size_t(bytes.size()), opcionesLectura,
                          pugi::encoding_auto))
        return nullptr;
    partes.insert(nombre, doc);
    return doc.get();
}

pugi::xml_document *Document::Privado::crearParte(const QString &nombre, const char *contenido)
{
    // Replaces any cached document of that name. A part the package already has is not listed in
    // `nuevas`; `save` prints it in place of the old entry instead.
    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_string(contenido, opcionesLectura);
    partes.insert(nombre, doc);
    if (!zip.contiene(nombre) && !nuevas.contains(nombre))
        nuevas.append(nombre);
    // Creating a part that had been deleted brings it back.
    borradas.remove(nombre);
    marcar(nombre);
    return doc.get();
}

QString Document::Privado::relsDe(const QString &nombreParte)
{
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty name gives "_rels/.rels", the
    // package's own relationships, which `abrir` and `setDocumentProperty` read with QString().
    const int barra = nombreParte.lastIndexOf(QLatin1Char('/'));
    const QString carpeta = barra < 0 ? QString() : nombreParte.left(barra + 1);
    const QString fichero = nombreParte.mid(barra + 1);
    return carpeta + QStringLiteral("_rels/") + fichero + QStringLiteral(".rels");
}

QList<Relacion> Document::Privado::relaciones(const QString &origen)
{
    // A missing or unreadable rels part gives an empty list.
    QList<Relacion> lista;
    pugi::xml_document *rels = parte(relsDe(origen));
    if (!rels)
        return lista;
    const int barra = origen.lastIndexOf(QLatin1Char('/'));
    const QString carpeta = barra < 0 ? QString() : origen.left(barra + 1);
    for (pugi::xml_node r = rels->document_element().first_child(); r; r = r.next_sibling()) {
        if (!esElemento(r, "Relationship"))
            continue;
        if (QString::fromUtf8(r.attribute("TargetMode").value()) == QLatin1String("External"))
            continue;
        Relacion rel;
        rel.id = QString::fromUtf8(r.attribute("Id").value());
        rel.tipo = QString::fromUtf8(r.attribute("Type").value());
        QString destino = QString::fromUtf8(r.attribute("Target").value());
        // A target starting with "/" is taken from the package root; any other target is relative
        // to the source's folder. From "xl/workbook.xml", "worksheets/sheet1.xml" becomes
        // "xl/worksheets/sheet1.xml" and "../docProps/app.xml" becomes "docProps/app.xml" after
        // cleanPath.
        destino = destino.startsWith(QLatin1Char('/')) ? destino.mid(1) : carpeta + destino;
        rel.destino = QDir::cleanPath(destino);
        if (rel.destino == QLatin1String("..") || rel.destino.startsWith(QLatin1String("../")))
            continue; // points outside the package: no part of it
        lista.append(rel);
    }
    return lista;
}

QString Document::Privado::anadirRelacion(const QString &origen, const char *tipo,
                                          const QString &destino)
{
    // Creates an empty rels part when the source has none, and returns the new relationship's Id.
    const QString nombreRels = relsDe(origen);
    pugi::xml_document *rels = parte(nombreRels);
    if (!rels) {
        const std::string vacio = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" "
                                              "standalone=\"yes\"?>\n<Relationships xmlns=\"")
            + nsRelaciones + "\"/>";
        rels = crearParte(nombreRels, vacio.c_str());
    }
    pugi::xml_node raiz = rels->document_element();
    QSet<QString> usados;
    for (pugi::xml_node r = raiz.first_child(); r; r = r.next_sibling())
        usados.insert(QString::fromUtf8(r.attribute("Id").value()));
    // The first free "rIdN", starting at one past the number of Ids in use. With rId1 and rId3
    // taken, n starts at 3, finds it taken, and stops at rId4.
    int n = usados.size() + 1;
    while (usados.contains(QStringLiteral("rId%1").arg(n)))
        ++n;
    const QString id = QStringLiteral("rId%1").arg(n);
    // Targets relative to the source's folder.
    const int barra = origen.lastIndexOf(QLatin1Char('/'));
    const QString carpeta = barra < 0 ? QString() : origen.left(barra + 1);
    // A target inside the source's folder is written relative to it. Any other target is written
    // absolute with a leading "/", which `relaciones` reads back from the root. For the package
    // root the folder is empty, so every target is relative.
    const QString relativo
        = destino.startsWith(carpeta) ? destino.mid(carpeta.size()) : QLatin1Char('/') + destino;
    pugi::xml_node r = raiz.append_child((prefijo(raiz) + "Relationship").c_str());
    r.append_attribute("Id").set_value(utf8(id).c_str());
    r.append_attribute("Type").set_value(tipo);
    r.append_attribute("Target").set_value(utf8(relativo).c_str());
    marcar(nombreRels);
    return id;
}

void Document::Privado::quitarRelacion(const QString &origen, const QString &destino)
{
    // Matches relationships by their resolved target, then removes the element holding the same
    // Id. Every relationship pointing at the part goes.
    const QString nombreRels = relsDe(origen);
    pugi::xml_document *rels = parte(nombreRels);
    if (!rels)
        return;
    const QList<Relacion> lista = relaciones(origen);
    pugi::xml_node raiz = rels->document_element();
    for (const Relacion &rel : lista) {
        if (rel.destino != destino)
            continue;
        pugi::xml_node r = raiz.find_child_by_attribute("Id", utf8(rel.id).c_str());
        if (r) {
            raiz.remove_child(r);
            marcar(nombreRels);
        }
    }
}

void Document::Privado::anadirTipoContenido(const QString &nombreParte, const char *tipo)
{
    // Adds an Override entry for the part, whose name carries a leading "/". Nothing happens when
    // the content types part cannot be read or already names the part.
    pugi::xml_document *tipos = parte(QStringLiteral("[Content_Types].xml"));
    if (!tipos)
        return;
    pugi::xml_node raiz = tipos->document_element();
    const std::string nombre = "/" + utf8(nombreParte);
    if (raiz.find_child_by_attribute("PartName", nombre.c_str()))
        return;
    pugi::xml_node o = raiz.append_child((prefijo(raiz) + "Override").c_str());
    o.append_attribute("PartName").set_value(nombre.c_str());
    o.append_attribute("ContentType").set_value(tipo);
    marcar(QStringLiteral("[Content_Types].xml"));
}

void Document::Privado::quitarTipoContenido(const QString &nombreParte)
{
    // Removes the part's Override entry, if it has one.
    pugi::xml_document *tipos = parte(QStringLiteral("[Content_Types].xml"));
    if (!tipos)
        return;
    pugi::xml_node raiz = tipos->document_element();
    const std::string nombre = "/" + utf8(nombreParte);
    pugi::xml_node o = raiz.find_child_by_attribute("PartName", nombre.c_str());
    if (o) {
        raiz.remove_child(o);
        marcar(QStringLiteral("[Content_Types].xml"));
    }
}

bool Document::Privado::abrir()
{
    // When the zip reader refused the package itself, its own reason is shown; otherwise the file
    // is reported as missing or not an xlsx.
    if (!(enMemoria ? zip.abrirDatos(paquete) : zip.abrir(ruta))) {
        error = zip.rechazado()
            ? QStringLiteral("No se puede abrir el libro %1: %2.").arg(ruta, zip.error())
            : QStringLiteral(
                  "No se puede abrir el libro %1: no existe o no es un fichero Excel (.xlsx).")
                  .arg(ruta);
        return false;
    }
    if (!zip.contiene(QStringLiteral("[Content_Types].xml"))) {
        error = QStringLiteral("El fichero %1 no es un libro Excel (.xlsx).").arg(ruta);
        return false;
    }
    // The workbook part is the target of the package's officeDocument relationship, the last one
    // if there are several. Without one, the usual name is assumed.
    for (const Relacion &rel : relaciones(QString()))
        if (rel.tipo.endsWith(QLatin1String("/officeDocument")))
            parteLibro = rel.destino;
    if (parteLibro.isEmpty())
        parteLibro = QStringLiteral("xl/workbook.xml");
    pugi::xml_document *libro = parte(parteLibro);
    // Checked right after reading the workbook part, so an oversized workbook gets the refusal
    // text rather than "not readable".
    if (parteGrande) {
        error = QStringLiteral("No se puede abrir el libro %1: %2.")
                    .arg(ruta, paqueteZip::textoRechazo());
        return false;
    }
    if (!libro || !esElemento(libro->document_element(), "workbook")) {
        error = QStringLiteral("El fichero %1 no contiene un libro Excel legible.").arg(ruta);
        return false;
    }
    const pugi::xml_node raiz = libro->document_element();
    // "1" or "true" in any case selects the 1904 date system; a missing attribute gives an empty
    // text and the 1900 system.
    const QString f1904 = QString::fromUtf8(hijo(raiz, "workbookPr").attribute("date1904").value());
    fecha1904 = f1904 == QLatin1String("1")
        || f1904.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;

    // The workbook's relationships by Id, for resolving each sheet's r:id below. The last styles,
    // shared strings and calcChain relationship of each kind wins.
    QHash<QString, Relacion> porId;
    for (const Relacion &rel : relaciones(parteLibro)) {
        porId.insert(rel.id, rel);
        if (rel.tipo.endsWith(QLatin1String("/styles")))
            parteEstilos = rel.destino;
        else if (rel.tipo.endsWith(QLatin1String("/sharedStrings")))
            parteCadenas = rel.destino;
        else if (rel.tipo.endsWith(QLatin1String("/calcChain")))
            parteCalc = rel.destino;
    }
    // Starts at the first sheet element and walks its siblings, skipping anything that is not a
    // sheet.
    for (pugi::xml_node s = hijo(hijo(raiz, "sheets"), "sheet"); s; s = s.next_sibling()) {
        if (!esElemento(s, "sheet"))
            continue;
        Hoja h;
        h.nombre = QString::fromUtf8(s.attribute("name").value());
        // The relationship attribute is found by the local name "id" under any prefix. A sheet
        // without one, or with an unknown Id, keeps an empty part name and a non-worksheet type,
        // so it is listed but never readable.
        for (pugi::xml_attribute a = s.first_attribute(); a; a = a.next_attribute()) {
            const char *nombre = a.name();
            if (std::strchr(nombre, ':') && std::strcmp(nombreLocal(nombre), "id") == 0) {
                const Relacion rel = porId.value(QString::fromUtf8(a.value()));
                h.parte = rel.destino;
                h.esHojaDeCalculo = rel.tipo.endsWith(QLatin1String("/worksheet"));
            }
        }
        hojas.push_back(std::move(h));
    }
    // Only what reading needs of the styles and strings, read as a stream.
    xfEsFecha = formatosFecha(zip, parteEstilos);
    if (!parteCadenas.isEmpty())
        cadenas.leer(zip, parteCadenas, nullptr);
    // Every `hojaLeida` receives this context and reads through its pointers, so `cadenas` and
    // `xfEsFecha` must outlive every sheet reader.
    contexto.cadenas = &cadenas;
    contexto.xfEsFecha = &xfEsFecha;
    contexto.fecha1904 = fecha1904;

    const int activa
        = hijo(hijo(raiz, "bookViews"), "workbookView").attribute("activeTab").as_int(0);
    // An activeTab out of range falls back to the first sheet; a workbook without sheets selects
    // none.
    actual = hojas.empty() ? -1 : (activa >= 0 && activa < int(hojas.size()) ? activa : 0);
    return true;
}

void Document::Privado::cargarHoja(Hoja &h)
{
    if (h.cargada)
        return;
    h.cargada = true;
    // A sheet without a part, or whose part is missing, stays not valid and gets no error text.
    if (h.parte.isEmpty() || !zip.contiene(h.parte))
        return;
    h.lectura.reset(new hojaLeida(zip, h.parte, contexto));
    // The first pass over the rows. On failure the error explains why, and the reader is dropped
    // so `cellAt` finds no values.
    if (!h.lectura->cargar()) {
        h.error = QStringLiteral("La hoja \"%1\" del libro está dañada: %2.")
                      .arg(h.nombre, h.lectura->error());
        h.lectura.reset();
        return;
    }
    h.valida = h.esHojaDeCalculo && h.lectura->esHoja();
}

// The sheet's XML as a document, for writing into it: rows and cells keep
// the places the reader gave them (a row or cell without its reference gets it).
bool Document::Privado::cargarDocumento(Hoja &h)
{
    // Tried once per sheet: later calls return the first result without reading again.
    if (h.conDocumento)
        return h.xml != nullptr;
    h.conDocumento = true;
    h.xml = parte(h.parte);
    if (!h.xml) {
        error = parteGrande
            ? QStringLiteral("La hoja \"%1\" es demasiado grande para escribir en ella.")
                  .arg(h.nombre)
            : QStringLiteral("No se puede leer la hoja \"%1\".").arg(h.nombre);
        return false;
    }
    h.raiz = h.xml->document_element();
    h.datos = hijo(h.raiz, "sheetData");
    int filaPrevia = 0;
    for (pugi::xml_node row = h.datos.first_child(); row; row = row.next_sibling()) {
        if (!esElemento(row, "row"))
            continue;
        // A row without a usable "r" gets the number after the previous row's, and that number is
        // written into the document so `filas` and the XML agree. Rows with r absent, "5" and
        // absent become 1, 5 and 6.
        int fila = interno::numeroFila(row.attribute("r").value());
        if (fila <= 0) {
            fila = filaPrevia + 1;
            (row.attribute("r") ? row.attribute("r") : row.append_attribute("r")).set_value(fila);
        }
        filaPrevia = fila;
        h.filas.insert(fila, row);
        int columnaPrevia = 0;
        for (pugi::xml_node c = row.first_child(); c; c = c.next_sibling()) {
            if (!esElemento(c, "c"))
                continue;
            int f = 0, columna = 0;
            // A cell without a readable reference gets the column after the previous cell's; the
            // row part of a reference is ignored. In row 3, <c r="B3"/><c/> makes the second cell
            // "C3".
            if (!interno::referenciaCelda(c.attribute("r").value(), f, columna)) {
                columna = columnaPrevia + 1;
                const std::string ref = utf8(columnName(columna) + QString::number(fila));
                (c.attribute("r") ? c.attribute("r") : c.append_attribute("r"))
                    .set_value(ref.c_str());
            }
            columnaPrevia = columna;
        }
    }
    // Merged ranges already in the sheet, so `mergeCells` can refuse overlaps with them.
    for (pugi::xml_node m = hijo(h.raiz, "mergeCells").first_child(); m; m = m.next_sibling())
        if (esElemento(m, "mergeCell"))
            h.combinadas.append(CellRange(QString::fromUtf8(m.attribute("ref").value())));
    return true;
}

Hoja *Document::Privado::hojaActual()
{
    // Loads the selected sheet lazily. Its error is copied into `error` only on that first load.
    if (actual < 0 || actual >= int(hojas.size()))
        return nullptr;
    Hoja &h = hojas[size_t(actual)];
    if (!h.cargada) {
        cargarHoja(h);
        if (!h.error.isEmpty())
            error = h.error;
    }
    return &h;
}

// The current sheet, ready to be written to; null (with error) when it cannot be.
Hoja *Document::Privado::hojaParaEscribir()
{
    // Refused when no sheet is selected or it is not a valid worksheet; otherwise the sheet's XML
    // is loaded for editing.
    Hoja *h = hojaActual();
    if (!h || !h->valida) {
        error = h && !h->error.isEmpty()
            ? h->error
            : QStringLiteral("No hay ninguna hoja seleccionada en la que escribir.");
        return nullptr;
    }
    return cargarDocumento(*h) ? h : nullptr;
}

// The cell of a row the sheet has, as cellAt gives it, made editable; null
// when it holds no value.
Cell *Document::Privado::celdaEscrita(Hoja &h, int fila, int columna)
{
    // Copies the read cell into `escritas` so its fields can change (`mergeCells` clears
    // `esFecha`). From then on, `cellAt` returns this copy.
    const qint64 clave = claveCelda(fila, columna);
    auto it = h.escritas.find(clave);
    if (it == h.escritas.end()) {
        // The reader's pointer is good only for a few rows, which is why the cell is copied at
        // once.
        const Cell *leida = h.lectura ? h.lectura->celda(fila, columna) : nullptr;
        if (!leida)
            return nullptr;
        it = h.escritas.insert(clave, *leida);
    }
    // A cell already blanked by a write stays in `escritas` with a null value and gives null here.
    return it.value().valor.isNull() ? nullptr : &it.value();
}

CeldaNueva &Document::Privado::celdaNueva(Hoja &h, int fila, int columna, bool *existia)
{
    // Finds the compact row or makes it in order, using lower_bound's position as the insert hint.
    auto filaNueva = h.filasNuevas.lower_bound(fila);
    if (filaNueva == h.filasNuevas.end() || filaNueva->first != fila) {
        // Rows of a table have as many cells as the one before.
        const size_t previas
            = filaNueva == h.filasNuevas.begin() ? 0 : std::prev(filaNueva)->second.size();
        filaNueva = h.filasNuevas.emplace_hint(filaNueva, fila, std::vector<CeldaNueva>());
        filaNueva->second.reserve(previas);
    }
    std::vector<CeldaNueva> &celdas = filaNueva->second;
    // Rows are mostly written left to right: the cell goes at the end.
    auto it = celdas.empty() || celdas.back().columna < columna
        ? celdas.end()
        : std::lower_bound(celdas.begin(), celdas.end(), columna,
                           [](const CeldaNueva &c, int col) { return c.columna < col; });
    // Tells `escribirNueva` whether the cell already had a style to keep.
    if (existia)
        *existia = it != celdas.end() && it->columna == columna;
    if (it != celdas.end() && it->columna == columna)
        return *it;
    CeldaNueva nueva;
    nueva.columna = columna;
    return *celdas.insert(it, std::move(nueva));
}

namespace {

// A text XML can hold (see textoXml::quitarNoPermitidos: no lone surrogate
// halves, no control characters but tab and line ends) as UTF-8 element
// content, escaped as pugixml escapes it.
void anadirEscapado(std::string &destino, const QString &texto)
{
    // Encodes the UTF-16 text as UTF-8 by hand and escapes only &, < and >, which is enough for
    // element content.
    destino.reserve(destino.size() + size_t(texto.size()));
    const QChar *c = texto.constData();
    const QChar *const fin = c + texto.size();
    for (; c != fin; ++c) {
        const uint u = c->unicode();
        if (u < 0x80) {
            if (u == '&')
                destino += "&amp;";
            else if (u == '<')
                destino += "&lt;";
            else if (u == '>')
                destino += "&gt;";
            else
                destino += char(u);
        } else if (u < 0x800) {
            // Two bytes below U+0800: "é" (U+00E9) gives C3 A9.
            destino += char(0xC0 | (u >> 6));
            destino += char(0x80 | (u & 0x3F));
        } else if (c->isHighSurrogate() && c + 1 != fin && (c + 1)->isLowSurrogate()) {
            // A surrogate pair gives one code point and four bytes. U+1F600 gives F0 9F 98 80.
            const uint punto = QChar::surrogateToUcs4(*c, *(c + 1));
            ++c;
            destino += char(0xF0 | (punto >> 18));
            destino += char(0x80 | ((punto >> 12) & 0x3F));
            destino += char(0x80 | ((punto >> 6) & 0x3F));
            destino += char(0x80 | (punto & 0x3F));
        } else {
            // Any other character takes three bytes. Lone surrogate halves are taken out by
            // quitarNoPermitidos before text reaches here.
            destino += char(0xE0 | (u >> 12));
            destino += char(0x80 | ((u >> 6) & 0x3F));
            destino += char(0x80 | (u & 0x3F));
        }
    }
}

void anadirNumero(std::string &destino, int n)
{
    // 16 bytes hold any int with its sign; "-2147483648" takes 11.
    char cifras[16];
    const int largo = std::snprintf(cifras, sizeof cifras, "%d", n);
    destino.append(cifras, size_t(largo));
}

void anadirReferencia(std::string &destino, int fila, int columna)
{
    char letras[4];
    int n = 0;
    // The letters come out last first and are appended in reverse. Columns go up to 16384 ("XFD"),
    // so three letters at most: row 7, column 28 gives "AB7".
    for (; columna > 0; columna = (columna - 1) / 26)
        letras[n++] = char('A' + (columna - 1) % 26);
    while (n > 0)
        destino += letras[--n];
    anadirNumero(destino, fila);
}

// The compact rows from `desde` to `hasta` as the XML of the sheet's rows.
void imprimirFilasNuevas(std::string &destino, const std::string &pre,
                         std::map<int, std::vector<CeldaNueva>>::const_iterator desde,
                         std::map<int, std::vector<CeldaNueva>>::const_iterator hasta)
{
    // Writes the same XML `write` puts in the document: a row with its r, then each cell with its
    // reference and style. A cell without a value becomes an empty element that keeps its format.
    // A number becomes `<v>`, and a text becomes an inline string.
    for (auto fila = desde; fila != hasta; ++fila) {
        if (fila->second.empty())
            continue;
        destino += '<';
        destino += pre;
        destino += "row r=\"";
        anadirNumero(destino, fila->first);
        destino += "\">";
        for (const CeldaNueva &c : fila->second) {
            destino += '<';
            destino += pre;
            destino += "c r=\"";
            anadirReferencia(destino, fila->first, c.columna);
            destino += '"';
            // Style 0 is the default and is left out.
            if (c.estilo > 0) {
                destino += " s=\"";
                anadirNumero(destino, c.estilo);
                destino += '"';
            }
            auto etiqueta = [&](const char *apertura, const char *nombre) {
                destino += apertura;
                destino += pre;
                destino += nombre;
            };
            if (c.valor.isNull()) {
                destino += "/>";
                continue;
            }
            if (esNumerico(c.valor)) {
                etiqueta("><", "v>");
                const int tipo = int(c.valor.type());
                // Int and LongLong print their exact digits; any other numeric type goes through
                // `textoNumero`, which is also what `celdaNuevaLeida` reads back.
                if (tipo == QMetaType::Int || tipo == QMetaType::LongLong)
                    destino += std::to_string(c.valor.toLongLong());
                else
                    destino += textoNumero(c.valor).toStdString();
                etiqueta("</", "v>");
            } else {
                const QString texto = c.valor.toString();
                etiqueta(" t=\"inlineStr\"><", "is>");
                etiqueta("<", "t");
                destino += espaciosEnLosBordes(texto) ? " xml:space=\"preserve\">" : ">";
                anadirEscapado(destino, codificarEscapes(texto));
                etiqueta("</", "t>");
                etiqueta("</", "is>");
            }
            etiqueta("</", "c>");
        }
        destino += "</";
        destino += pre;
        destino += "row>";
    }
}

} // namespace

QByteArray Document::Privado::imprimirHoja(Hoja &h)
{
    // Without compact rows, the document prints as it is.
    if (h.filasNuevas.empty())
        return imprimir(*h.xml);
    // Each run of compact rows between two rows of the document is marked by
    // a comment at its place; the printed document gets the rows' XML there.
    static QAtomicInteger<quint32> contador;
    // A marker made distinct per call by the counter and per sheet by its address. The comments
    // are found below by exact text, in order.
    const std::string marca = "bexilo-filas-" + std::to_string(contador.fetchAndAddRelaxed(1)) + "-"
        + std::to_string(quintptr(&h)) + "-";
    std::vector<pugi::xml_node> marcas;
    std::vector<std::pair<std::map<int, std::vector<CeldaNueva>>::const_iterator,
                          std::map<int, std::vector<CeldaNueva>>::const_iterator>>
        tramos;
    // Groups compact rows into runs that fall before the same document row. With document rows 1
    // and 10 and compact rows 3, 4 and 12, the runs are {3, 4}, marked before row 10, and {12},
    // marked at the end of sheetData.
    for (auto it = h.filasNuevas.cbegin(); it != h.filasNuevas.cend();) {
        const auto siguienteFila = h.filas.upperBound(it->first);
        auto fin = it;
        while (fin != h.filasNuevas.cend()
               && (siguienteFila == h.filas.end() || fin->first < siguienteFila.key()))
            ++fin;
        pugi::xml_node comentario = siguienteFila == h.filas.end()
            ? h.datos.append_child(pugi::node_comment)
            : h.datos.insert_child_before(pugi::node_comment, siguienteFila.value());
        comentario.set_value((marca + std::to_string(marcas.size())).c_str());
        marcas.push_back(comentario);
        tramos.emplace_back(it, fin);
        it = fin;
    }
    // Printed with the markers in, which are then taken out again so the kept document is
    // unchanged for later edits and saves.
    const QByteArray impreso = imprimir(*h.xml);
    for (const pugi::xml_node &m : marcas)
        h.datos.remove_child(m);

    const std::string pre = prefijo(h.raiz);
    std::string salida;
    size_t celdas = 0;
    for (const auto &fila : h.filasNuevas)
        celdas += fila.second.size();
    // The printed document plus a guess of 64 bytes per compact cell, to avoid repeated growth.
    salida.reserve(size_t(impreso.size()) + celdas * 64);
    int desde = 0;
    for (size_t i = 0; i < tramos.size(); ++i) {
        const QByteArray comentario
            = QByteArray("<!--") + QByteArray::fromStdString(marca + std::to_string(i)) + "-->";
        // Each search starts after the previous marker, since the runs, and so their markers, are
        // in row order.
        const int donde = impreso.indexOf(comentario, desde);
        Q_ASSERT(donde >= 0); // the comment was printed where it was put
        salida.append(impreso.constData() + desde, size_t(donde - desde));
        imprimirFilasNuevas(salida, pre, tramos[i].first, tramos[i].second);
        desde = donde + comentario.size();
    }
    salida.append(impreso.constData() + desde, size_t(impreso.size() - desde));
    return QByteArray(salida.data(), int(salida.size()));
}

pugi::xml_node Document::Privado::nodoFila(Hoja &h, int fila)
{
    // Returns the row element, or inserts one before the first larger row so sheetData stays in
    // row order; `filas` is updated to match.
    auto it = h.filas.lowerBound(fila);
    if (it != h.filas.end() && it.key() == fila)
        return it.value();
    const std::string nombre = prefijo(h.raiz) + "row";
    pugi::xml_node nueva = it == h.filas.end()
        ? h.datos.append_child(nombre.c_str())
        : h.datos.insert_child_before(nombre.c_str(), it.value());
    nueva.append_attribute("r").set_value(fila);
    h.filas.insert(fila, nueva);
    return nueva;
}

QMap<int, pugi::xml_node> &Document::Privado::celdasDeFila(Hoja &h, int fila)
{
    // A row's column index is built at most once; every later write to the row keeps it current.
    auto hecho = h.nodosCelda.find(fila);
    if (hecho != h.nodosCelda.end())
        return hecho.value();
    // Made the first time the row is written to, from the references the
    // load left in order (a workbook that is only read never needs it).
    QMap<int, pugi::xml_node> &celdas = h.nodosCelda[fila];
    int columnaPrevia = 0;
    // Only the leading cells with readable, ascending columns are indexed. A write to a column
    // past that point adds another element.
    for (pugi::xml_node c = h.filas.value(fila).first_child(); c; c = c.next_sibling()) {
        if (!esElemento(c, "c"))
            continue;
        int f = 0, columna = 0;
        if (!parseCellReference(QString::fromLatin1(c.attribute("r").value()), f, columna)
            || columna <= columnaPrevia)
            break; // where the load stopped reading the row
        celdas.insert(columna, c);
        columnaPrevia = columna;
    }
    return celdas;
}

pugi::xml_node Document::Privado::nodoCelda(Hoja &h, int fila, int columna, bool *existia)
{
    // Finds or makes the row's element, then the cell's.
    pugi::xml_node row = nodoFila(h, fila);
    // 'spans' only hints at the row's columns; it would go stale.
    row.remove_attribute("spans");
    QMap<int, pugi::xml_node> &celdasFila = celdasDeFila(h, fila);
    const auto siguiente = celdasFila.lowerBound(columna);
    if (siguiente != celdasFila.end() && siguiente.key() == columna) {
        if (existia)
            *existia = true;
        return siguiente.value();
    }
    if (existia)
        *existia = false;
    const std::string nombre = prefijo(h.raiz) + "c";
    // A new cell goes before the next larger column, or at the end, so the row stays in column
    // order.
    pugi::xml_node c = siguiente != celdasFila.end()
        ? row.insert_child_before(nombre.c_str(), siguiente.value())
        : row.append_child(nombre.c_str());
    c.append_attribute("r").set_value(utf8(columnName(columna) + QString::number(fila)).c_str());
    celdasFila.insert(columna, c);
    return c;
}

int Document::Privado::estiloPorDefecto(Hoja &h, int fila, int columna)
{
    // A row style applies only when the row has customFormat set. Otherwise the first col span
    // covering the column gives its style: min=2 max=5 style=3 gives column 4 style 3. With
    // neither, the style is 0.
    const pugi::xml_node row = h.filas.value(fila);
    if (row && row.attribute("customFormat").as_bool(false))
        return row.attribute("s").as_int(0);
    for (pugi::xml_node col = hijo(hijo(h.raiz, "cols"), "col"); col; col = col.next_sibling())
        if (esElemento(col, "col") && col.attribute("min").as_int() <= columna
            && columna <= col.attribute("max").as_int())
            return col.attribute("style").as_int(0);
    return 0;
}

pugi::xml_node Document::Privado::estilos()
{
    // Returns the styleSheet root, or a null node with `error` set. A workbook without a styles
    // part gets a new one.
    pugi::xml_document *doc = parteEstilos.isEmpty() ? nullptr : parte(parteEstilos);
    if (!doc && !parteEstilos.isEmpty()) {
        // The workbook has a styles part we cannot read: a new one would give
        // every formatted cell of the template another format.
        error = QStringLiteral("La parte de estilos %1 del libro está dañada.").arg(parteEstilos);
        return pugi::xml_node();
    }
    if (!doc) {
        // styles.xml in the workbook's folder: "xl/workbook.xml/../styles.xml" cleans to
        // "xl/styles.xml".
        parteEstilos = QDir::cleanPath(parteLibro + QStringLiteral("/../styles.xml"));
        doc = crearParte(parteEstilos, estilosMinimos);
        anadirRelacion(parteLibro, tipoRelEstilos, parteEstilos);
        anadirTipoContenido(
            parteEstilos, "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
        // The new part has only format 0, which shows no date.
        xfEsFecha = {false};
    }
    pugi::xml_node raiz = doc->document_element();
    const std::string pre = prefijo(raiz);
    // A workbook must have font 0, fills 0 and 1, border 0 and format 0;
    // make sure they are there before adding ours after them.
    pugi::xml_node fuentes = hijo(raiz, "fonts");
    if (!fuentes)
        fuentes = insertarEnOrden(raiz, "fonts", ordenEstilos);
    if (!hijo(fuentes, "font")) {
        pugi::xml_node f = fuentes.append_child((pre + "font").c_str());
        f.append_child((pre + "sz").c_str()).append_attribute("val").set_value("11");
        f.append_child((pre + "name").c_str()).append_attribute("val").set_value("Calibri");
    }
    pugi::xml_node rellenos = hijo(raiz, "fills");
    if (!rellenos)
        rellenos = insertarEnOrden(raiz, "fills", ordenEstilos);
    int n = 0;
    for (pugi::xml_node f = rellenos.first_child(); f; f = f.next_sibling())
        n += esElemento(f, "fill") ? 1 : 0;
    // Adds the fills a workbook must begin with (none, then gray125) up to two. A list with one
    // fill gets only gray125.
    for (; n < 2; ++n)
        rellenos.append_child((pre + "fill").c_str())
            .append_child((pre + "patternFill").c_str())
            .append_attribute("patternType")
            .set_value(n == 0 ? "none" : "gray125");
    pugi::xml_node bordes = hijo(raiz, "borders");
    if (!bordes)
        bordes = insertarEnOrden(raiz, "borders", ordenEstilos);
    if (!hijo(bordes, "border"))
        bordes.append_child((pre + "border").c_str());
    pugi::xml_node xfs = hijo(raiz, "cellXfs");
    if (!xfs)
        xfs = insertarEnOrden(raiz, "cellXfs", ordenEstilos);
    if (!hijo(xfs, "xf")) {
        pugi::xml_node x = xfs.append_child((pre + "xf").c_str());
        for (const char *a : {"numFmtId", "fontId", "fillId", "borderId"})
            x.append_attribute(a).set_value(0);
        // A format 0 added here shows no date.
        xfEsFecha = {false};
    }
    for (pugi::xml_node lista : {fuentes, rellenos, bordes, xfs})
        actualizarCuenta(lista);
    return raiz;
}

int Document::Privado::xfDe(const Format &f)
{
    // The same settings always give the same format index, which is made only once.
    const QString clave = f.clave();
    if (xfPorClave.contains(clave))
        return xfPorClave.value(clave);

    pugi::xml_node raiz = estilos();
    if (!raiz)
        return -1;
    const std::string pre = prefijo(raiz);
    auto contar = [](const pugi::xml_node &lista, const char *local) {
        int n = 0;
        for (pugi::xml_node c = lista.first_child(); c; c = c.next_sibling())
            n += esElemento(c, local) ? 1 : 0;
        return n;
    };

    int idFuente = 0;
    // A new font is a copy of font 0, so settings left unset (name, size, family) keep the
    // workbook's default.
    if (!f.fontName().isEmpty() || f.fontSize() > 0 || f.fontBold() >= 0) {
        pugi::xml_node fuentes = hijo(raiz, "fonts");
        const pugi::xml_node base = hijo(fuentes, "font");
        pugi::xml_node nueva = fuentes.append_copy(base);
        idFuente = contar(fuentes, "font") - 1;
        auto poner = [&](const char *local, const std::string &valor) {
            pugi::xml_node e = hijo(nueva, local);
            if (!e)
                e = insertarEnOrden(nueva, local, ordenFuente);
            if (!valor.empty())
                (e.attribute("val") ? e.attribute("val") : e.append_attribute("val"))
                    .set_value(valor.c_str());
        };
        // fontBold 1 adds <b/>, 0 removes it, and any other value keeps font 0's setting.
        if (f.fontBold() == 1)
            poner("b", std::string());
        else if (f.fontBold() == 0)
            nueva.remove_child(hijo(nueva, "b"));
        if (f.fontSize() > 0)
            poner("sz", utf8(QString::number(f.fontSize())));
        if (!f.fontName().isEmpty()) {
            poner("name", utf8(f.fontName()));
            // A theme scheme would win over the name we set.
            nueva.remove_child(hijo(nueva, "scheme"));
        }
        actualizarCuenta(fuentes);
    }

    int idRelleno = 0;
    // A solid fill whose foreground is the requested color.
    if (f.patternBackgroundColor().isValid()) {
        pugi::xml_node rellenos = hijo(raiz, "fills");
        pugi::xml_node patron = rellenos.append_child((pre + "fill").c_str())
                                    .append_child((pre + "patternFill").c_str());
        patron.append_attribute("patternType").set_value("solid");
        patron.append_child((pre + "fgColor").c_str())
            .append_attribute("rgb")
            .set_value(utf8(colorArgb(f.patternBackgroundColor())).c_str());
        patron.append_child((pre + "bgColor").c_str()).append_attribute("indexed").set_value(64);
        idRelleno = contar(rellenos, "fill") - 1;
        actualizarCuenta(rellenos);
    }

    int idBorde = 0;
    if (const char *estilo = nombreBorde(f.borderStyle())) {
        pugi::xml_node bordes = hijo(raiz, "borders");
        pugi::xml_node borde = bordes.append_child((pre + "border").c_str());
        // The same style on all four sides, and an empty diagonal.
        for (const char *lado : {"left", "right", "top", "bottom"}) {
            pugi::xml_node l = borde.append_child((pre + lado).c_str());
            l.append_attribute("style").set_value(estilo);
            l.append_child((pre + "color").c_str()).append_attribute("indexed").set_value(64);
        }
        borde.append_child((pre + "diagonal").c_str());
        idBorde = contar(bordes, "border") - 1;
        actualizarCuenta(bordes);
    }

    pugi::xml_node xfs = hijo(raiz, "cellXfs");
    pugi::xml_node xf = xfs.append_child((pre + "xf").c_str());
    // Number format 0 (General) and cell style 0. Only the parts that differ from 0 get their
    // apply flag.
    xf.append_attribute("numFmtId").set_value(0);
    xf.append_attribute("fontId").set_value(idFuente);
    xf.append_attribute("fillId").set_value(idRelleno);
    xf.append_attribute("borderId").set_value(idBorde);
    xf.append_attribute("xfId").set_value(0);
    if (idFuente)
        xf.append_attribute("applyFont").set_value(1);
    if (idRelleno)
        xf.append_attribute("applyFill").set_value(1);
    if (idBorde)
        xf.append_attribute("applyBorder").set_value(1);
    const char *horizontal = nombreHorizontal(f.horizontalAlignment());
    const char *vertical = nombreVertical(f.verticalAlignment());
    if (horizontal || vertical || f.textWrap() >= 0) {
        xf.append_attribute("applyAlignment").set_value(1);
        pugi::xml_node alineacion = xf.append_child((pre + "alignment").c_str());
        if (horizontal)
            alineacion.append_attribute("horizontal").set_value(horizontal);
        if (vertical)
            alineacion.append_attribute("vertical").set_value(vertical);
        if (f.textWrap() >= 0)
            alineacion.append_attribute("wrapText").set_value(f.textWrap());
    }
    // The new format is the last xf. `xfEsFecha` is padded with false up to its index and then
    // gets false for it, since numFmtId 0 shows no date. A table of 3 entries with id 5 grows to
    // 6.
    const int id = contar(xfs, "xf") - 1;
    actualizarCuenta(xfs);
    while (xfEsFecha.size() < id)
        xfEsFecha.append(false);
    xfEsFecha.append(false);
    xfPorClave.insert(clave, id);
    marcar(parteEstilos);
    return id;
}

void Document::Privado::actualizarDimension(Hoja &h)
{
    // Changes only an existing dimension element.
    pugi::xml_node dimension = hijo(h.raiz, "dimension");
    if (!dimension)
        return;
    int f1 = 0, c1 = 0, f2 = 0, c2 = 0;
    // Counts every cell element of the document rows and every compact cell, with or without a
    // value. A sheet with none gets "A1".
    for (auto fila = h.filas.cbegin(); fila != h.filas.cend(); ++fila) {
        const QMap<int, pugi::xml_node> &celdas = celdasDeFila(h, fila.key());
        if (celdas.isEmpty())
            continue;
        const int f = fila.key();
        f1 = f1 ? qMin(f1, f) : f;
        f2 = qMax(f2, f);
        c1 = c1 ? qMin(c1, celdas.firstKey()) : celdas.firstKey();
        c2 = qMax(c2, celdas.lastKey());
    }
    for (const auto &fila : h.filasNuevas) {
        if (fila.second.empty())
            continue;
        f1 = f1 ? qMin(f1, fila.first) : fila.first;
        f2 = qMax(f2, fila.first);
        c1 = c1 ? qMin(c1, fila.second.front().columna) : fila.second.front().columna;
        c2 = qMax(c2, fila.second.back().columna);
    }
    const QString ref = f1 ? CellRange(f1, c1, f2, c2).toString() : QStringLiteral("A1");
    (dimension.attribute("ref") ? dimension.attribute("ref") : dimension.append_attribute("ref"))
        .set_value(utf8(ref).c_str());
}

Document::Document(const QString &ruta)
    : d(new Privado)
{
    // Loads at once; `isLoadPackage` tells whether it worked.
    d->ruta = ruta;
    cargar();
}

Document::Document(const QByteArray &paquete, const QString &nombre)
    : d(new Privado)
{
    d->ruta = nombre;
    d->enMemoria = true;
    d->paquete = paquete;
    cargar();
}

void Document::cargar()
{
    // On failure, the state `abrir` may have half built is dropped, so the Document shows no
    // sheets.
    d->cargado = d->abrir();
    if (!d->cargado) {
        d->hojas.clear();
        d->partes.clear();
        d->zip.cerrar();
        d->actual = -1;
    }
}

QByteArray Document::paquete() const
{
    // The bytes as last saved; the bytes passed in until the first save; empty for a workbook
    // opened from a file.
    return d->enMemoria ? d->paquete : QByteArray();
}

Document::~Document() = default;

bool Document::isLoadPackage() const
{
    return d->cargado;
}

QString Document::errorString() const
{
    return d->error;
}

QStringList Document::sheetNames() const
{
    QStringList nombres;
    for (const Hoja &h : d->hojas)
        nombres.append(h.nombre);
    return nombres;
}

bool Document::selectSheet(const QString &nombre)
{
    // The sheet left keeps what was written to it, not what was read.
    if (d->actual >= 0 && d->actual < int(d->hojas.size())
        && d->hojas[size_t(d->actual)].nombre != nombre) {
        Hoja &dejada = d->hojas[size_t(d->actual)];
        dejada.lectura.reset();
        dejada.cargada = dejada.valida = false;
        dejada.error.clear();
    }
    for (size_t i = 0; i < d->hojas.size(); ++i) {
        if (d->hojas[i].nombre == nombre) {
            d->actual = int(i);
            Hoja *h = d->hojaActual();
            if (!h->error.isEmpty()) {
                d->error = h->error;
                return false;
            }
            return true;
        }
    }
    // An unknown name leaves no sheet selected.
    d->actual = -1;
    d->error = QStringLiteral("El libro no tiene la hoja \"%1\".").arg(nombre);
    return false;
}

namespace {

// The cells read from the package that still hold a value (not blanked by a
// write since), each as (row, column), row by row.
void recorrerLeidasConValor(Hoja &h, const std::function<void(int, int)> &visitar)
{
    // Read cells whose written copy in `escritas` holds a value, or that have no written copy, are
    // visited.
    if (!h.lectura)
        return;
    h.lectura->recorrer([&](int f, int c) {
        const auto it = h.escritas.constFind(claveCelda(f, c));
        if (it == h.escritas.constEnd() || !it.value().value().isNull())
            visitar(f, c);
    });
}

// The cells written since the sheet was read that hold a value, each as (row,
// column): those of rows it had, then those of rows it did not have.
void recorrerEscritasConValor(const Hoja &h, const std::function<void(int, int)> &visitar)
{
    // A cell read and then rewritten is visited here and may have been visited by
    // `recorrerLeidasConValor` as well. Both callers only take minima, maxima and rows, so
    // visiting twice changes nothing.
    for (auto it = h.escritas.cbegin(); it != h.escritas.cend(); ++it)
        if (!it.value().value().isNull())
            visitar(int(it.key() / (maxColumnas + 1)), int(it.key() % (maxColumnas + 1)));
    for (const auto &fila : h.filasNuevas)
        for (const CeldaNueva &c : fila.second)
            if (!c.valor.isNull())
                visitar(fila.first, c.columna);
}

} // namespace

CellRange Document::dimension() const
{
    // Cached until the next write.
    Hoja *h = d->hojaActual();
    if (!h)
        return CellRange();
    if (!h->rangoAlDia) {
        int f1 = 0, c1 = 0, f2 = 0, c2 = 0;
        auto incluir = [&](int f, int c) {
            f1 = f1 ? qMin(f1, f) : f;
            f2 = qMax(f2, f);
            c1 = c1 ? qMin(c1, c) : c;
            c2 = qMax(c2, c);
        };
        // Without blanked cells, the read range's two corners stand for all read values. Written
        // values are then added: read A1:C10 plus a write to E2 gives A1:E10.
        if (h->lectura && h->conBlancos) {
            // A blanked cell may have been at an edge: every value read counts again.
            recorrerLeidasConValor(*h, incluir);
        } else if (h->lectura && h->lectura->rango().isValid()) {
            const CellRange leido = h->lectura->rango();
            incluir(leido.firstRow(), leido.firstColumn());
            incluir(leido.lastRow(), leido.lastColumn());
        }
        recorrerEscritasConValor(*h, incluir);
        h->rango = f1 ? CellRange(f1, c1, f2, c2) : CellRange();
        h->rangoAlDia = true;
    }
    return h->rango;
}

int Document::nextUsedRow(int fila) const
{
    Hoja *h = d->hojaActual();
    if (!h)
        return 0;
    // Before any write, the reader answers directly.
    if (h->escritas.isEmpty() && h->filasNuevas.empty())
        return h->lectura ? h->lectura->filaSiguiente(fila) : 0;
    if (!h->filasAlDia) {
        // The rows as the cells now stand: those read, less the ones whose
        // values were all blanked, and those written to.
        std::vector<int> filas;
        // Drops only repeats next to each other; sort and unique below remove the rest.
        const auto anotar = [&filas](int f, int) {
            if (filas.empty() || filas.back() != f)
                filas.push_back(f);
        };
        recorrerLeidasConValor(*h, anotar);
        recorrerEscritasConValor(*h, anotar);
        std::sort(filas.begin(), filas.end());
        filas.erase(std::unique(filas.begin(), filas.end()), filas.end());
        h->filasUsadas = std::move(filas);
        h->filasAlDia = true;
    }
    // The first used row after `fila`: with rows {2, 5, 9}, fila 5 gives 9, and fila 9 gives 0.
    const auto siguiente = std::upper_bound(h->filasUsadas.begin(), h->filasUsadas.end(), fila);
    return siguiente == h->filasUsadas.end() ? 0 : *siguiente;
}

const Cell *Document::cellAt(int fila, int columna) const
{
    Hoja *h = d->hojaActual();
    if (!h)
        return nullptr;
    // A written cell wins over a compact one, which wins over the value read; a blanked cell gives
    // null even when a value was read.
    const auto escrita = h->escritas.constFind(claveCelda(fila, columna));
    if (escrita != h->escritas.constEnd())
        return escrita.value().valor.isNull() ? nullptr : &escrita.value();
    if (const Cell *nueva = d->celdaNuevaLeida(*h, fila, columna))
        return nueva;
    return h->lectura ? h->lectura->celda(fila, columna) : nullptr;
}

bool Document::Privado::escribirNueva(Hoja &h, int fila, int columna, const QVariant &valor,
                                      bool numerico, int estiloPropio, const Format &formato)
{
    // The same cell the document path below writes, kept compact.
    bool existia = false;
    // Keeps the style of an existing compact cell unless a format is given. A new cell, or one
    // with style 0, takes the row's or column's default.
    CeldaNueva &c = celdaNueva(h, fila, columna, &existia);
    if (!formato.isEmpty())
        c.estilo = estiloPropio;
    else if (!existia || c.estilo <= 0)
        c.estilo = estiloPorDefecto(h, fila, columna);
    if (numerico) {
        c.valor = valor;
    } else {
        // An empty text leaves a blank cell (with its format), as Excel does.
        const QString limpio = textoXml::quitarNoPermitidos(valor.toString());
        c.valor = limpio.isEmpty() ? QVariant() : QVariant(limpio);
    }
    // The Cell built for `cellAt` no longer matches and is built again when asked for.
    h.celdasNuevasLeidas.remove(claveCelda(fila, columna));
    h.rangoAlDia = false;
    h.filasAlDia = false;
    marcar(h.parte);
    return true;
}

const Cell *Document::Privado::celdaNuevaLeida(Hoja &h, int fila, int columna)
{
    const qint64 clave = claveCelda(fila, columna);
    auto hecha = h.celdasNuevasLeidas.constFind(clave);
    if (hecha != h.celdasNuevasLeidas.constEnd())
        return &hecha.value();
    const auto filaNueva = h.filasNuevas.find(fila);
    if (filaNueva == h.filasNuevas.end())
        return nullptr;
    const std::vector<CeldaNueva> &celdas = filaNueva->second;
    const auto c = std::lower_bound(celdas.begin(), celdas.end(), columna,
                                    [](const CeldaNueva &c, int col) { return c.columna < col; });
    if (c == celdas.end() || c->columna != columna || c->valor.isNull())
        return nullptr;
    // What the document path keeps of a cell it writes.
    Cell celda;
    celda.sistema1904 = fecha1904;
    if (esNumerico(c->valor)) {
        const int tipo = int(c->valor.type());
        // A Cell like the one `write` keeps: Int and LongLong as qlonglong, and other numbers
        // through their written text. A double 2.0 is written "2", so it reads back as qlonglong
        // 2.
        celda.valor = tipo == QMetaType::Int || tipo == QMetaType::LongLong
            ? QVariant(c->valor.toLongLong())
            : numero(textoNumero(c->valor));
        // Whether it shows a date comes from the cell's style, through `xfEsFecha`.
        celda.esFecha = c->estilo >= 0 && c->estilo < xfEsFecha.size() && xfEsFecha.at(c->estilo);
    } else {
        celda.valor = c->valor;
    }
    return &h.celdasNuevasLeidas.insert(clave, celda).value();
}

bool Document::write(int fila, int columna, const QVariant &valor, const Format &formato)
{
    Hoja *h = d->hojaParaEscribir();
    if (!h)
        return false;
    // The sheet must be writable before bounds are checked, so writing with no valid sheet reports
    // that first.
    if (fila < 1 || fila > maxFilas || columna < 1 || columna > maxColumnas) {
        d->error
            = QStringLiteral("La celda (%1, %2) está fuera de la hoja.").arg(fila).arg(columna);
        return false;
    }
    const bool numerico = esNumerico(valor);
    // NaN and infinities are refused; XML has no number text for them.
    if (numerico && !std::isfinite(valor.toDouble())) {
        d->error = QStringLiteral("Un libro Excel no admite el número %1.").arg(valor.toString());
        return false;
    }
    // May create or extend the styles part. −1 means that part could not be read, with `error`
    // set.
    const int estiloPropio = formato.isEmpty() ? 0 : d->xfDe(formato);
    if (estiloPropio < 0)
        return false;
    // Rows the document does not hold take the compact path, and the document stays as it is.
    if (!h->filas.contains(fila))
        return d->escribirNueva(*h, fila, columna, valor, numerico, estiloPropio, formato);
    bool existia = false;
    pugi::xml_node c = d->nodoCelda(*h, fila, columna, &existia);
    const pugi::xml_node f = hijo(c, "f");
    // A shared formula's master cell, the one with "ref", is refused. A cell that only uses a
    // shared formula is overwritten and loses it.
    if (f && QString::fromUtf8(f.attribute("t").value()) == QLatin1String("shared")
        && f.attribute("ref")) {
        // Other cells take their formula from this one; it cannot go.
        d->error = QStringLiteral("La celda %1 tiene una fórmula compartida por otras celdas.")
                       .arg(columnName(columna) + QString::number(fila));
        return false;
    }
    if (f)
        d->formulaQuitada = true;

    int estilo;
    // The same choice of style as `escribirNueva`: the format's own, else the cell's existing s,
    // else the row's or column's default.
    if (!formato.isEmpty())
        estilo = estiloPropio;
    else if (existia && c.attribute("s"))
        estilo = c.attribute("s").as_int(0);
    else
        estilo = d->estiloPorDefecto(*h, fila, columna);
    // Old content (v, f, is) and the attributes for type and cell or value metadata go, so nothing
    // of the old value applies to the new one.
    while (c.first_child())
        c.remove_child(c.first_child());
    c.remove_attribute("t");
    c.remove_attribute("s");
    c.remove_attribute("cm");
    c.remove_attribute("vm");
    if (estilo > 0)
        c.append_attribute("s").set_value(estilo);

    const std::string pre = prefijo(h->raiz);
    Cell celda;
    celda.sistema1904 = d->fecha1904;
    bool conValor = true;
    const QString textoLimpio
        = numerico ? QString() : textoXml::quitarNoPermitidos(valor.toString());
    if (!numerico && textoLimpio.isEmpty()) {
        // An empty text leaves a blank cell (with its format), as Excel does.
        conValor = false;
    } else if (numerico) {
        const QString numeroTexto = textoNumero(valor);
        c.append_child((pre + "v").c_str()).text().set(utf8(numeroTexto).c_str());
        // Kept as a reload would read it: the written text through `numero`.
        celda.valor = numero(numeroTexto);
        celda.esFecha = estilo >= 0 && estilo < d->xfEsFecha.size() && d->xfEsFecha.at(estilo);
    } else {
        // Always a text cell: a text that starts with "=" is no formula.
        const QString &limpio = textoLimpio;
        c.append_attribute("t").set_value("inlineStr");
        pugi::xml_node t = c.append_child((pre + "is").c_str()).append_child((pre + "t").c_str());
        if (espaciosEnLosBordes(limpio))
            t.append_attribute("xml:space").set_value("preserve");
        t.text().set(utf8(codificarEscapes(limpio)).c_str());
        celda.valor = limpio;
    }
    // An empty text keeps a null Cell here, so `cellAt` gives null even over a value read from the
    // package.
    h->escritas.insert(claveCelda(fila, columna), conValor ? celda : Cell());
    h->conBlancos = h->conBlancos || !conValor;
    h->rangoAlDia = false;
    h->filasAlDia = false;
    d->marcar(h->parte);
    return true;
}

bool Document::mergeCells(const CellRange &rango, const Format &formato)
{
    Hoja *h = d->hojaParaEscribir();
    if (!h)
        return false;
    // A single cell is no merge.
    if (!rango.isValid() || (rango.rowCount() == 1 && rango.columnCount() == 1)) {
        d->error = QStringLiteral("El rango \"%1\" no se puede combinar.").arg(rango.toString());
        return false;
    }
    for (const CellRange &otro : qAsConst(h->combinadas)) {
        // Two ranges overlap when each starts no later than the other ends, in rows and in
        // columns. A1:B2 and B2:C3 share B2.
        if (otro.firstRow() <= rango.lastRow() && rango.firstRow() <= otro.lastRow()
            && otro.firstColumn() <= rango.lastColumn()
            && rango.firstColumn() <= otro.lastColumn()) {
            d->error = QStringLiteral("El rango %1 se solapa con el rango combinado %2.")
                           .arg(rango.toString(), otro.toString());
            return false;
        }
    }
    const int estilo = formato.isEmpty() ? 0 : d->xfDe(formato);
    if (estilo < 0)
        return false;
    pugi::xml_node lista = hijo(h->raiz, "mergeCells");
    if (!lista)
        lista = insertarEnOrden(h->raiz, "mergeCells", ordenHoja);
    lista.append_child((prefijo(h->raiz) + "mergeCell").c_str())
        .append_attribute("ref")
        .set_value(utf8(rango.toString()).c_str());
    actualizarCuenta(lista);
    h->combinadas.append(rango);

    if (!formato.isEmpty()) {
        // With a format, every cell of the range takes its cell format. Document rows get missing
        // cell elements created, and other rows get blank compact cells.
        for (int f = rango.firstRow(); f <= rango.lastRow(); ++f) {
            const bool enDocumento = h->filas.contains(f);
            for (int col = rango.firstColumn(); col <= rango.lastColumn(); ++col) {
                if (enDocumento) {
                    pugi::xml_node c = d->nodoCelda(*h, f, col);
                    (c.attribute("s") ? c.attribute("s") : c.append_attribute("s"))
                        .set_value(estilo);
                } else {
                    d->celdaNueva(*h, f, col).estilo = estilo;
                    h->celdasNuevasLeidas.remove(claveCelda(f, col));
                }
                if (!enDocumento)
                    continue;
                // A read cell copied into `escritas` shows no date any more, since the new format
                // has number format 0.
                if (Cell *celda = d->celdaEscrita(*h, f, col))
                    celda->esFecha = false; // format 0: General
            }
        }
    }
    d->marcar(h->parte);
    return true;
}

bool Document::setColumnWidth(int primera, int ultima, double ancho)
{
    Hoja *h = d->hojaParaEscribir();
    if (!h)
        return false;
    // The negated test also refuses NaN, which fails every comparison.
    if (primera < 1 || ultima < primera || ultima > maxColumnas || !(ancho >= 0 && ancho <= 255)) {
        d->error = QStringLiteral("Ancho de columna no válido.");
        return false;
    }
    pugi::xml_node cols = hijo(h->raiz, "cols");
    if (!cols)
        cols = insertarEnOrden(h->raiz, "cols", ordenHoja);
    const std::string nombreCol = prefijo(h->raiz) + "col";
    const std::string anchoTexto
        = utf8(QString::number(ancho, 'g', QLocale::FloatingPointShortest));
    // One column at a time: a range of N columns ends as N single-column spans.
    for (int columna = primera; columna <= ultima; ++columna) {
        pugi::xml_node propia, siguiente;
        for (pugi::xml_node col = cols.first_child(); col; col = col.next_sibling()) {
            if (!esElemento(col, "col"))
                continue;
            const int min = col.attribute("min").as_int(), max = col.attribute("max").as_int();
            // A span holding the column is split around it: min=2 max=6 with column 4 becomes 2–3,
            // 4–4 and 5–6, and the copies keep the span's width and style.
            if (min <= columna && columna <= max) {
                // Split a span of columns so that only this one changes.
                if (min < columna) {
                    pugi::xml_node antes = cols.insert_copy_before(col, col);
                    antes.attribute("max").set_value(columna - 1);
                    col.attribute("min").set_value(columna);
                }
                if (max > columna) {
                    pugi::xml_node despues = cols.insert_copy_after(col, col);
                    despues.attribute("min").set_value(columna + 1);
                    col.attribute("max").set_value(columna);
                }
                propia = col;
                break;
            }
            // Spans are taken to be in ascending order; the first span after the column marks
            // where a new one goes.
            if (min > columna) {
                siguiente = col;
                break;
            }
        }
        if (!propia) {
            propia = siguiente ? cols.insert_child_before(nombreCol.c_str(), siguiente)
                               : cols.append_child(nombreCol.c_str());
            propia.append_attribute("min").set_value(columna);
            propia.append_attribute("max").set_value(columna);
        }
        (propia.attribute("width") ? propia.attribute("width") : propia.append_attribute("width"))
            .set_value(anchoTexto.c_str());
        (propia.attribute("customWidth") ? propia.attribute("customWidth")
                                         : propia.append_attribute("customWidth"))
            .set_value(1);
    }
    d->marcar(h->parte);
    return true;
}

bool Document::setDocumentProperty(const QString &clave, const QString &valor)
{
    if (!d->cargado)
        return false;
    struct Propiedad
    {
        const char *clave;
        bool core;
        const char *ns;
        const char *local;
    };
    static const Propiedad propiedades[] = {{"title", true, nsDc, "title"},
                                            {"subject", true, nsDc, "subject"},
                                            {"creator", true, nsDc, "creator"},
                                            {"keywords", true, nsCore, "keywords"},
                                            {"description", true, nsDc, "description"},
                                            {"lastModifiedBy", true, nsCore, "lastModifiedBy"},
                                            {"category", true, nsCore, "category"},
                                            {"status", true, nsCore, "contentStatus"},
                                            {"company", false, nsApp, "Company"},
                                            {"manager", false, nsApp, "Manager"}};
    const Propiedad *p = nullptr;
    // Keys are unique, so at most one entry matches.
    for (const Propiedad &candidata : propiedades)
        if (clave == QLatin1String(candidata.clave))
            p = &candidata;
    if (!p) {
        d->error = QStringLiteral("Propiedad de documento desconocida: %1").arg(clave);
        return false;
    }
    QString nombreParte;
    // The part is found through the package relationship of its type; the last match wins.
    for (const Relacion &rel : d->relaciones(QString()))
        if (rel.tipo == QLatin1String(p->core ? tipoRelCore : tipoRelApp))
            nombreParte = rel.destino;
    pugi::xml_document *doc = nombreParte.isEmpty() ? nullptr : d->parte(nombreParte);
    if (!doc) {
        // A part that is there but unreadable is replaced under its own name
        // (a package has one properties part of each kind, never two).
        const bool conRelacion = !nombreParte.isEmpty();
        // With no relationship, a new part gets the usual name, a relationship and a content type.
        // With a relationship to an unreadable part, only the part itself is replaced.
        if (!conRelacion)
            nombreParte = p->core ? QStringLiteral("docProps/core.xml")
                                  : QStringLiteral("docProps/app.xml");
        doc = d->crearParte(nombreParte, p->core ? coreMinimo : appMinimo);
        if (!conRelacion)
            d->anadirRelacion(QString(), p->core ? tipoRelCore : tipoRelApp, nombreParte);
        d->anadirTipoContenido(
            nombreParte,
            p->core ? "application/vnd.openxmlformats-package.core-properties+xml"
                    : "application/vnd.openxmlformats-officedocument.extended-properties+xml");
    }
    pugi::xml_node raiz = doc->document_element();
    // The prefix the part uses for the property's namespace (declaring it if needed).
    std::string pre;
    bool declarado = false;
    // The root's attributes are searched for a declaration of the property's namespace. A default
    // namespace gives an empty prefix, and a prefixed one gives that prefix.
    for (pugi::xml_attribute a = raiz.first_attribute(); a; a = a.next_attribute()) {
        if (std::strcmp(a.value(), p->ns) != 0)
            continue;
        if (std::strcmp(a.name(), "xmlns") == 0) {
            pre.clear();
            declarado = true;
            break;
        }
        if (std::strncmp(a.name(), "xmlns:", 6) == 0) {
            pre = std::string(a.name() + 6) + ":";
            declarado = true;
            break;
        }
    }
    if (!declarado) {
        // Undeclared namespaces get a fixed prefix declared on the root. The pointer comparison
        // works because the table points at the same constants.
        pre = p->ns == nsDc ? "dc:" : (p->ns == nsCore ? "cp:" : "ep:");
        raiz.append_attribute(("xmlns:" + pre.substr(0, pre.size() - 1)).c_str()).set_value(p->ns);
    }
    const std::string nombre = pre + p->local;
    // Looks for the element by its qualified name directly under the root, and adds it at the end
    // when missing.
    pugi::xml_node e = raiz.child(nombre.c_str());
    if (!e)
        e = raiz.append_child(nombre.c_str());
    e.text().set(utf8(textoXml::quitarNoPermitidos(valor)).c_str());
    d->marcar(nombreParte);
    return true;
}

bool Document::save()
{
    if (!d->cargado) {
        d->error = QStringLiteral("El libro no está abierto.");
        return false;
    }
    // Dropped only when a formula was actually replaced and the workbook has a chain: its part,
    // its relationship and its content type entry all go.
    if (d->formulaQuitada && !d->parteCalc.isEmpty()) {
        // The calculation chain lists formula cells; Excel rebuilds it when absent.
        d->borradas.insert(d->parteCalc);
        d->quitarRelacion(d->parteLibro, d->parteCalc);
        d->quitarTipoContenido(d->parteCalc);
        d->parteCalc.clear();
    }
    // Only sheets loaded for writing and changed have their dimension recomputed.
    for (Hoja &h : d->hojas)
        if (h.xml && d->cambiadas.contains(h.parte))
            d->actualizarDimension(h);

    // A changed part as XML: a sheet with compact rows gets them written in.
    auto imprimirParte = [this](const QString &nombre) {
        // A sheet part is printed with its compact rows spliced in; any other part is printed from
        // its cached document.
        for (Hoja &h : d->hojas)
            if (h.xml && h.parte == nombre)
                return d->imprimirHoja(h);
        return imprimir(*d->partes.value(nombre));
    };
    // A package kept in memory is not compressed: it only stays to be read.
    escritorZip escritor(d->enMemoria ? 0 : nivelCompresion);
    // Entries keep the package's order. Deleted ones are skipped, and changed ones whose document
    // is cached are printed again. Everything else is copied as read, and a read failure stops the
    // save.
    for (int i = 0; i < d->zip.numeroEntradas(); ++i) {
        const QString nombre = d->zip.nombreEntrada(i);
        if (d->borradas.contains(nombre))
            continue;
        if (d->cambiadas.contains(nombre) && d->partes.contains(nombre)) {
            escritor.anadirEntrada(nombre, imprimirParte(nombre));
            continue;
        }
        QByteArray datos;
        if (!d->zip.leerEntrada(i, datos)) {
            d->error = QStringLiteral("No se puede copiar la parte %1 del libro: %2")
                           .arg(nombre, d->zip.error());
            return false;
        }
        escritor.anadirEntrada(nombre, datos);
    }
    // Parts the package lacked go at the end, in creation order.
    for (const QString &nombre : qAsConst(d->nuevas))
        escritor.anadirEntrada(nombre, imprimirParte(nombre));
    // The package read stays open on the old bytes, as a file replaced on
    // disk stays open on its old content.
    QByteArray nuevo;
    if (!(d->enMemoria ? escritor.construir(nuevo) : escritor.guardar(d->ruta))) {
        d->error = QStringLiteral("No se ha podido guardar el libro: %1").arg(escritor.error());
        return false;
    }
    // Later saves and `paquete` see the new bytes, while the reader stays on the old ones.
    if (d->enMemoria)
        d->paquete = nuevo;
    return true;
}

} // namespace xlsx
