/*
 * Reads the rows of a worksheet part from an xlsx package as a stream and returns their cells. The
 * shared strings and the date flag of each cell format are read first (cadenasCompartidas::leer,
 * formatosFecha) and reach the row reader through contextoLectura. lectorFilas drives an
 * analizador over the sheet XML, which turns each row into a compact byte string in the encoding
 * described below. hojaLeida::cargar makes one pass to record the row numbers and the used range,
 * keeping the encoded rows in memory while they fit its budget. leerFila and celda then decode
 * rows on demand, from memory or by reading the package again, and keep a few decoded rows ready.
 */
#include "office/filasHoja.h"

#include "office/paqueteZip.h"
#include "office/textoXml.h"
#include "office/xmlPorTrozos.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

// Encoded cells, one after another in column order:
//   column (varint), kind (one byte: Tipo, plus esFecha for a date cell), value:
//   whole number: zigzag varint; other number: 8 bytes; boolean: nothing (in
//   the kind); shared string: its index (varint); text: UTF-8 length (varint)
//   and bytes.

namespace xlsx {

class Cell;

namespace interno {

// Turns an r attribute such as " 12 " into 12. Blanks may surround the digits; a null, any other
// character, more than seven digits, zero or a value above maxFilas gives 0, which callers take as
// no number.
int numeroFila(const char *r)
{
    if (!r)
        return 0;
    while (*r == ' ' || *r == '\t' || *r == '\n' || *r == '\r')
        ++r;
    int n = 0, cifras = 0;
    for (; *r >= '0' && *r <= '9'; ++r) {
        // Stopping at seven digits keeps n within int before the bound on maxFilas is checked.
        if (++cifras > 7)
            return 0;
        n = n * 10 + (*r - '0');
    }
    while (*r == ' ' || *r == '\t' || *r == '\n' || *r == '\r')
        ++r;
    return *r == 0 && n >= 1 && n <= maxFilas ? n : 0;
}

// Parses a reference such as "$AB$12" into row 12 and column 28 (A=1, then 1*26+B=28). A byte at
// or above 0x80 sends the whole text to parseCellReference, so the fast path below handles only
// ASCII.
bool referenciaCelda(const char *r, int &fila, int &columna)
{
    for (const char *p = r; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80) // blanks of other kinds: the general path
            return parseCellReference(QString::fromUtf8(r), fila, columna);
    const char *i = r;
    while (*i == ' ' || *i == '\t' || *i == '\n' || *i == '\r' || *i == '\v' || *i == '\f')
        ++i;
    const char *fin = i + std::strlen(i);
    while (fin > i
           && (fin[-1] == ' ' || fin[-1] == '\t' || fin[-1] == '\n' || fin[-1] == '\r'
               || fin[-1] == '\v' || fin[-1] == '\f'))
        --fin;
    if (i < fin && *i == '$')
        ++i;
    int c = 0, letras = 0;
    // Up to four letters are read so that a fourth letter reaches the check below and is refused;
    // the column value is then checked against maxColumnas.
    for (; i < fin && letras < 4; ++i, ++letras) {
        const char u = *i;
        if (u >= 'a' && u <= 'z')
            c = c * 26 + (u - 'a' + 1);
        else if (u >= 'A' && u <= 'Z')
            c = c * 26 + (u - 'A' + 1);
        else
            break;
    }
    if (letras < 1 || letras > 3)
        return false;
    if (i < fin && *i == '$')
        ++i;
    int f = 0, cifras = 0;
    for (; i < fin; ++i, ++cifras) {
        // A non-digit after the letters, or an eighth digit, refuses the reference; empezarCelda
        // then places the cell after the previous one.
        if (*i < '0' || *i > '9' || cifras == 7)
            return false;
        f = f * 10 + (*i - '0');
    }
    // With no digits, a column past maxColumnas or a row outside 1..maxFilas, this returns false
    // and fila and columna are left unchanged.
    if (cifras < 1 || c > maxColumnas || f < 1 || f > maxFilas)
        return false;
    fila = f;
    columna = c;
    return true;
}

// Integer text becomes qlonglong. Other numeric text becomes double, but a finite double with no
// fraction under the bound becomes qlonglong, so "1E3", "1000.0" and "1000" all give 1000. Text
// that is not a number is returned as the QString itself.
QVariant numero(const QString &s)
{
    bool ok = false;
    const qlonglong entero = s.toLongLong(&ok);
    if (ok)
        return entero;
    const double d = s.toDouble(&ok);
    if (!ok)
        return s;
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9007199254740992.0)
        return qlonglong(d);
    return d;
}

namespace {

// Excel writes characters XML cannot hold as "_xHHHH_" (and a literal
// "_xHHHH_" with its underscore written as "_x005F_").
const QRegularExpression &patronEscape()
{
    // Built once and shared by every call: exactly four hex digits between "_x" and "_".
    static const QRegularExpression patron(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    return patron;
}

} // namespace

QString decodificarEscapes(const QString &s)
{
    // Texts with no "_x" are returned as they are, without running the expression.
    if (!s.contains(QLatin1String("_x")))
        return s;
    QString resultado;
    int desde = 0;
    auto it = patronEscape().globalMatch(s);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedStart() < desde)
            continue;
        // The text before each match is copied unchanged. "_x005F_x0041_" gives "_x0041_", because
        // the rest, "x0041_", lost the underscore the first match used.
        resultado += s.midRef(desde, m.capturedStart() - desde);
        // A character XML cannot hold (a NUL, say) is dropped: it would cut or
        // break the text wherever it went next.
        const uint codigo = m.captured(1).toUInt(nullptr, 16);
        if (textoXml::caracterPermitido(codigo))
            resultado += QChar(codigo);
        desde = m.capturedEnd();
    }
    // The text after the last match is copied as it is.
    resultado += s.midRef(desde);
    return resultado;
}

// Built-in format ids that count as dates. formatosFecha uses this only for ids the styles part
// does not define.
bool esFormatoFechaPredefinido(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47)
        || (id >= 50 && id <= 58);
}

// A number format shows a date or time when its first section has a day,
// month, year, hour or second code outside quoted text, escapes, colours and
// conditions, or an elapsed-time code such as [h].
bool esCodigoFecha(const QString &codigo)
{
    for (int i = 0; i < codigo.size(); ++i) {
        const QChar c = codigo.at(i);
        // Quoted text is skipped whole; a quote that is never closed means the code is not taken
        // as a date.
        if (c == QLatin1Char('"')) {
            const int fin = codigo.indexOf(QLatin1Char('"'), i + 1);
            if (fin < 0)
                return false;
            i = fin;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // A backslash, underscore or asterisk takes the next character with it, so "\d" shows
            // a literal d and is not a day code.
            ++i;
        } else if (c == QLatin1Char('[')) {
            const int fin = codigo.indexOf(QLatin1Char(']'), i + 1);
            if (fin < 0)
                return false;
            const QString dentro = codigo.mid(i + 1, fin - i - 1).toLower();
            static const QRegularExpression transcurrido(QStringLiteral("^(h+|m+|s+)$"));
            // Inside brackets, only a run of a single letter h, m or s counts, as in [h] or [mm].
            // Colours and conditions such as [Red] or [>100] are skipped.
            if (transcurrido.match(dentro).hasMatch())
                return true;
            i = fin;
        } else if (c == QLatin1Char(';')) {
            // Only the first section counts, so the search ends at the first semicolon.
            return false;
        } else {
            const QChar l = c.toLower();
            // One such letter outside the skipped parts is enough: "dd/mm/yyyy" returns at its
            // first d, while "0.00" never finds one.
            if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y')
                || l == QLatin1Char('h') || l == QLatin1Char('s'))
                return true;
        }
    }
    return false;
}

} // namespace interno

using namespace interno;

namespace {

// A row whose values take more than this is refused: no real sheet comes
// near it (16,384 columns of 500 characters), and reading it must stay bounded.
constexpr size_t maxBytesFila = 8u * 1024 * 1024;
// A shared string longer than this is refused for the same reason (Excel
// keeps at most 32,767 characters in a cell).
constexpr size_t maxBytesCadena = 1024u * 1024;
// Encoded bytes of the rows kept ready, beyond the last three.
constexpr size_t pesoGuardadas = 8u * 1024 * 1024;

// The kind byte of an encoded cell. The low four bits give the value's kind, and EsFecha is added
// for numbers shown as dates. Falso and Verdadero carry the value in the kind itself and have no
// value bytes.
enum Tipo : unsigned char {
    Entero = 0,
    Real = 1,
    Falso = 2,
    Verdadero = 3,
    Compartida = 4,
    Texto = 5,
    MascaraTipo = 0x0f,
    EsFecha = 0x10
};

// Seven bits per byte, lowest first, with the high bit set on every byte but the last: 300 is
// written as 0xAC 0x02.
void anadirVarint(std::string &s, quint64 v)
{
    while (v >= 0x80) {
        s += char((v & 0x7f) | 0x80);
        v >>= 7;
    }
    s += char(v);
}

// The reverse of anadirVarint. It moves p past the bytes it reads and stops at fin or after ten
// bytes, returning what it has built so far.
quint64 leerVarint(const char *&p, const char *fin)
{
    quint64 v = 0;
    int desplazamiento = 0;
    while (p < fin && desplazamiento < 64) {
        const unsigned char b = static_cast<unsigned char>(*p++);
        v |= quint64(b & 0x7f) << desplazamiento;
        if (!(b & 0x80))
            break;
        desplazamiento += 7;
    }
    return v;
}

bool esBlanco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string recortado(const std::string &s)
{
    size_t i = 0, j = s.size();
    while (i < j && esBlanco(s[i]))
        ++i;
    while (j > i && esBlanco(s[j - 1]))
        --j;
    return s.substr(i, j - i);
}

// Digits with an optional minus and no more than 18 of them: read here; any
// other number goes the general way, so both give the same values.
bool enteroSencillo(const std::string &s, qlonglong &v)
{
    size_t i = 0;
    const bool negativo = !s.empty() && s[0] == '-';
    if (negativo)
        i = 1;
    // An empty text, a lone minus or more than 18 digits goes the general way; 18 digits always
    // fit in qlonglong.
    if (i == s.size() || s.size() - i > 18)
        return false;
    qlonglong n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        n = n * 10 + (s[i] - '0');
    }
    v = negativo ? -n : n;
    return true;
}

// Attribute value as an integer the way the old DOM path read it (leading
// blanks, sign, digits; anything else ends it), 0 when absent.
int enteroAtributo(const char *a)
{
    // strtol skips leading blanks, reads a sign and stops at the first other character: "12abc"
    // gives 12 and "abc" gives 0.
    if (!a)
        return 0;
    char *fin = nullptr;
    const long v = std::strtol(a, &fin, 10);
    if (v > 2147483647L || v < -2147483647L - 1)
        return v > 0 ? 2147483647 : -2147483647 - 1;
    return int(v);
}

bool esNombre(const char *nombre, const char *local)
{
    return std::strcmp(xmlPorTrozos::nombreLocal(nombre), local) == 0;
}

} // namespace

// ---------------------------------------------------------------- shared strings

namespace {

// Event reader for the shared strings part. For each si child of the root it joins the text of its
// own t, or of the t in each of its r runs. When the si closes, it appends the string to datos and
// its end offset to inicios.
class lectorCadenas : public xmlPorTrozos
{
public:
    explicit lectorCadenas(std::string &datos, std::vector<quint32> &inicios)
        : datos(datos)
        , inicios(inicios)
    { }

protected:
    void inicio(const char *nombre, const char **) override
    {
        const int n = profundidad();
        if (n == 2 && esNombre(nombre, "si")) {
            nivelSi = n;
            actual.clear();
        } else if (nivelSi && n == nivelSi + 1 && esNombre(nombre, "t")) {
            // Text is collected only between this call and the matching capturarTexto(false) in
            // fin, so t elements at other depths are left out.
            capturarTexto(true);
        } else if (nivelSi && n == nivelSi + 1 && esNombre(nombre, "r")) {
            nivelR = n;
        } else if (nivelR && n == nivelR + 1 && esNombre(nombre, "t")) {
            capturarTexto(true);
        }
    }

    void fin(const char *nombre) override
    {
        const int n = profundidad();
        if (nivelSi && (n == nivelSi + 1 || (nivelR && n == nivelR + 1)) && esNombre(nombre, "t"))
            capturarTexto(false);
        if (n == nivelR)
            nivelR = 0;
        if (n == nivelSi && nivelSi) {
            nivelSi = 0;
            // Escapes are decoded on the whole string at once, so one is found even if texto
            // delivered it in pieces.
            if (actual.find("_x") != std::string::npos)
                actual = decodificarEscapes(QString::fromStdString(actual)).toStdString();
            datos += actual;
            // Each string's end offset is pushed. With the 0 that leer puts first, string i lies
            // in datos between inicios[i] and inicios[i + 1].
            inicios.push_back(quint32(datos.size()));
        }
    }

    void texto(const char *s, int largo) override
    {
        // The bound applies to each string, because actual is cleared at every si; going past it
        // fails the whole part.
        if (actual.size() + size_t(largo) > maxBytesCadena) {
            fallar(QStringLiteral("tiene una cadena de más de %1 bytes").arg(maxBytesCadena));
            return;
        }
        actual.append(s, size_t(largo));
    }

private:
    std::string &datos;
    std::vector<quint32> &inicios;
    std::string actual;
    int nivelSi = 0, nivelR = 0;
};

} // namespace

bool cadenasCompartidas::leer(paqueteZip &zip, const QString &parte, QString *motivo)
{
    datos.clear();
    // inicios always starts with a 0, so each string's start is the previous string's end.
    inicios.assign(1, 0);
    std::unique_ptr<entradaZip> entrada = zip.abrirEntrada(parte);
    if (!entrada) {
        if (motivo)
            *motivo = zip.error();
        return false;
    }
    // Room for the text at once (what is not used is never touched): growing
    // by copies would hold the strings twice for a moment.
    datos.reserve(size_t(entrada->tamano()));
    lectorCadenas lector(datos, inicios);
    if (lector.leerTodo(*entrada))
        return true;
    if (motivo)
        *motivo = lector.error();
    // On failure both buffers are swapped with new ones, which frees their memory and leaves an
    // empty table.
    std::string().swap(datos);
    std::vector<quint32>(1, 0).swap(inicios);
    return false;
}

QString cadenasCompartidas::texto(int indice) const
{
    // An out-of-range index gives an empty string.
    if (indice < 0 || indice >= size())
        return QString();
    return QString::fromUtf8(datos.data() + inicios[size_t(indice)],
                             int(inicios[size_t(indice) + 1] - inicios[size_t(indice)]));
}

// ---------------------------------------------------------------- styles

namespace {

// Gathers from the styles part the custom number formats (numFmts, id to format code) and, in
// order, the numFmtId of each cell format in cellXfs. Only the first numFmts and the first cellXfs
// under the root are read.
class lectorEstilos : public xmlPorTrozos
{
public:
    QHash<int, QString> formatos;
    std::vector<int> xfs; // number format of each cell format

protected:
    void inicio(const char *nombre, const char **atributos) override
    {
        const int n = profundidad();
        if (n == 2 && !vistoFormatos && esNombre(nombre, "numFmts")) {
            enFormatos = vistoFormatos = true;
        } else if (n == 2 && !vistoXfs && esNombre(nombre, "cellXfs")) {
            enXfs = vistoXfs = true;
        } else if (n == 3 && enFormatos && esNombre(nombre, "numFmt")) {
            const char *id = atributo(atributos, "numFmtId");
            const char *codigo = atributo(atributos, "formatCode");
            // A numFmt with no id is stored under -1; a later numFmt with the same id replaces an
            // earlier one.
            formatos.insert(id ? enteroAtributo(id) : -1,
                            codigo ? QString::fromUtf8(codigo) : QString());
        } else if (n == 3 && enXfs && esNombre(nombre, "xf")) {
            // An xf with no numFmtId counts as format 0.
            xfs.push_back(enteroAtributo(atributo(atributos, "numFmtId")));
        }
    }

    void fin(const char *) override
    {
        // Closing any child of the root ends both sections.
        if (profundidad() == 2)
            enFormatos = enXfs = false;
    }

private:
    bool enFormatos = false, enXfs = false, vistoFormatos = false, vistoXfs = false;
};

} // namespace

// Returns, for each cell format index, whether it shows a date. An empty part name, a missing
// entry or a parse failure gives an empty vector, and then no cell counts as a date because
// esFechaEstilo checks the index against the size.
QVector<bool> formatosFecha(paqueteZip &zip, const QString &parte)
{
    QVector<bool> fechas;
    std::unique_ptr<entradaZip> entrada = parte.isEmpty() ? nullptr : zip.abrirEntrada(parte);
    if (!entrada)
        return fechas;
    lectorEstilos lector;
    if (!lector.leerTodo(*entrada))
        return fechas;
    fechas.reserve(int(lector.xfs.size()));
    // Each numFmtId is judged once. An id the workbook defines is judged by its code, even when
    // the same id is also a built-in date id.
    QHash<int, bool> porFormato;
    for (const int id : lector.xfs) {
        auto it = porFormato.constFind(id);
        if (it == porFormato.constEnd())
            it = porFormato.insert(id,
                                   lector.formatos.contains(id)
                                       ? esCodigoFecha(lector.formatos.value(id))
                                       : esFormatoFechaPredefinido(id));
        fechas.append(it.value());
    }
    return fechas;
}

// ---------------------------------------------------------------- rows

class lectorFilas::analizador : public xmlPorTrozos
{
public:
    explicit analizador(const contextoLectura &contexto)
        : contexto(contexto)
    { }

    // Finished rows that lectorFilas::siguiente has not yet handed out, oldest first; one piece of
    // XML may finish several.
    std::deque<filaCodificada> listas;
    // raizHoja is set when the root element is worksheet; conDatos is set once a sheetData is met,
    // and only the first sheetData is read.
    bool raizHoja = false, conDatos = false;

protected:
    // Depth follows the sheet layout: 1 worksheet, 2 sheetData, 3 row, 4 c, 5 v or is, 6 t or r in
    // is, 7 t in r. Each level is looked at only while its parent is open, so elements elsewhere
    // are ignored.
    void inicio(const char *nombre, const char **atributos) override
    {
        const int n = profundidad();
        if (n == 1) {
            raizHoja = esNombre(nombre, "worksheet");
        } else if (n == 2) {
            if (!conDatos && esNombre(nombre, "sheetData")) {
                conDatos = true;
                enDatos = true;
            }
        } else if (!enDatos) {
            return;
        } else if (n == 3) {
            if (esNombre(nombre, "row"))
                empezarFila(atributos);
        } else if (!enFila) {
            return;
        } else if (n == 4) {
            if (esNombre(nombre, "c"))
                empezarCelda(atributos);
        } else if (!enCelda) {
            return;
        } else if (n == 5) {
            // Only the first v and the first is of a cell are taken.
            if (!vistoV && esNombre(nombre, "v")) {
                vistoV = true;
                capturar(&textoV, n);
            } else if (!vistoIs && esNombre(nombre, "is")) {
                vistoIs = enIs = true;
            }
        } else if (enIs && n == 6) {
            if (esNombre(nombre, "t")) {
                capturar(&textoIs, n);
            } else if (esNombre(nombre, "r")) {
                enR = true;
                vistoTEnR = false;
            }
        } else if (enR && n == 7 && !vistoTEnR && esNombre(nombre, "t")) {
            vistoTEnR = true;
            capturar(&textoIs, n);
        }
    }

    // A capture ends when its own element closes, and then the flags of the closing depth are
    // cleared. Closing a c encodes the cell; closing a row queues it.
    void fin(const char *) override
    {
        const int n = profundidad();
        if (destino && n == nivelCaptura) {
            destino = nullptr;
            capturarTexto(false);
        }
        if (n == 7)
            return;
        if (n == 6) {
            enR = false;
        } else if (n == 5) {
            enIs = false;
        } else if (n == 4 && enCelda) {
            terminarCelda();
        } else if (n == 3 && enFila) {
            enFila = false;
            // A row with no kept cell is dropped here, so hojaLeida never sees it.
            if (!fila.celdas.empty())
                listas.push_back(std::move(fila));
            fila = filaCodificada();
        } else if (n == 2) {
            enDatos = false;
        }
    }

    void texto(const char *s, int largo) override
    {
        if (!destino)
            return;
        // The bound counts the row's encoded cells plus both pending texts, so a row can pass
        // maxBytesFila neither through many cells nor through one huge value.
        if (fila.celdas.size() + textoV.size() + textoIs.size() + size_t(largo) > maxBytesFila) {
            fallar(QStringLiteral("la fila %1 es demasiado grande").arg(fila.fila));
            return;
        }
        destino->append(s, size_t(largo));
    }

private:
    void capturar(std::string *donde, int nivel)
    {
        destino = donde;
        nivelCaptura = nivel;
        capturarTexto(true);
    }

    void empezarFila(const char **atributos)
    {
        const char *r = atributo(atributos, "r");
        const int numero = numeroFila(r);
        // Row numbers must rise strictly: a row 5 after row 5, or after row 7, fails the whole
        // read.
        if (numero > 0 && numero <= filaPrevia) {
            fallar(QStringLiteral("la fila %1 está fuera de orden o repetida").arg(numero));
            return;
        }
        // Rows without their number follow the previous one.
        const int esta = numero > 0 ? numero : filaPrevia + 1;
        if (esta > maxFilas) {
            fallar(QStringLiteral("tiene más de %1 filas").arg(maxFilas));
            return;
        }
        filaPrevia = esta;
        columnaPrevia = 0;
        enFila = true;
        fila.fila = esta;
        fila.celdas.clear();
    }

    void empezarCelda(const char **atributos)
    {
        const char *r = atributo(atributos, "r");
        int f = 0, columna = 0;
        if (r && referenciaCelda(r, f, columna)) {
            // A readable reference must name the current row and a column after the previous cell.
            // In row 3, B3 after C3 fails, and so does A4.
            if (f != fila.fila || columna <= columnaPrevia) {
                fallar(QStringLiteral("la celda %1 está fuera de orden o repetida")
                           .arg(QString::fromUtf8(r).trimmed()));
                return;
            }
        } else {
            // Cells without a readable reference follow the previous one.
            columna = columnaPrevia + 1;
            // After a cell in column C, a cell with no reference gets column 4.
            if (columna > maxColumnas) {
                fallar(QStringLiteral("la fila %1 tiene más celdas de las %2 columnas de una hoja")
                           .arg(fila.fila)
                           .arg(maxColumnas));
                return;
            }
        }
        columnaPrevia = columna;
        enCelda = true;
        vistoV = vistoIs = enIs = enR = false;
        textoV.clear();
        textoIs.clear();
        const char *t = atributo(atributos, "t");
        // t is kept as given; when absent it is the empty string, which terminarCelda reads as a
        // number.
        tipo = t ? t : "";
        // s is the cell format index, 0 when absent; esFechaEstilo looks it up.
        estilo = enteroAtributo(atributo(atributos, "s"));
    }

    bool esFechaEstilo() const
    {
        const QVector<bool> &fechas = *contexto.xfEsFecha;
        // A negative or out-of-range index, which includes every index when the styles were not
        // read, is not a date.
        return estilo >= 0 && estilo < fechas.size() && fechas.at(estilo);
    }

    void anadirTexto(const std::string &utf8)
    {
        std::string &s = fila.celdas;
        s += char(Texto);
        // A text with no "_x" is copied as it is; any other text is decoded first, so the stored
        // length is that of the decoded text.
        if (utf8.find("_x") == std::string::npos) {
            anadirVarint(s, utf8.size());
            s += utf8;
        } else {
            const std::string limpio
                = decodificarEscapes(QString::fromStdString(utf8)).toStdString();
            anadirVarint(s, limpio.size());
            s += limpio;
        }
    }

    void anadirNumero(const QVariant &v, bool fecha)
    {
        std::string &s = fila.celdas;
        const unsigned char marca = fecha ? EsFecha : 0;
        if (v.type() == QVariant::LongLong) {
            s += char(Entero | marca);
            const qint64 n = v.toLongLong();
            // Zigzag keeps small negatives short: 0 becomes 0, -1 becomes 1, 1 becomes 2 and -2
            // becomes 3.
            anadirVarint(s, (quint64(n) << 1) ^ quint64(n >> 63));
        } else {
            s += char(Real | marca);
            const double d = v.toDouble();
            char bytes[sizeof d];
            std::memcpy(bytes, &d, sizeof d);
            // A double is stored as its 8 raw bytes in the machine's byte order; leerFila reads
            // them back with memcpy.
            s.append(bytes, sizeof d);
        }
    }

    // The value the cell holds, as the module's readers have always read it.
    void terminarCelda()
    {
        enCelda = false;
        std::string &s = fila.celdas;
        const size_t antes = s.size();
        // The column is written first; if no value follows, the size check at the end removes it
        // again.
        anadirVarint(s, quint64(columnaPrevia));
        const size_t conColumna = s.size();
        // An inlineStr cell takes its value from is only, and any v it has is ignored.
        if (tipo == "inlineStr") {
            if (vistoIs)
                anadirTexto(textoIs);
        } else if (!vistoV) {
        } else if (tipo == "s") {
            const std::string t = recortado(textoV);
            qlonglong i = -1;
            // A shared-string index must be plain digits within the table; otherwise the whole
            // read fails instead of showing the wrong text.
            if (!enteroSencillo(t, i) || i < 0 || i >= contexto.cadenas->size()) {
                fallar(QStringLiteral("la celda %1 remite a la cadena compartida %2, que el libro "
                                      "no tiene")
                           .arg(columnName(columnaPrevia) + QString::number(fila.fila),
                                QString::fromStdString(t).left(20)));
                return;
            }
            s += char(Compartida);
            anadirVarint(s, quint64(i));
        } else if (tipo == "b") {
            const std::string t = recortado(textoV);
            // "1", or "true" in any case, is true; anything else, "0" included, is false.
            const bool verdadero = t == "1"
                || QString::fromStdString(t).compare(QLatin1String("true"), Qt::CaseInsensitive)
                    == 0;
            s += char(verdadero ? Verdadero : Falso);
        } else if (tipo == "str" || tipo == "e") {
            anadirTexto(textoV);
        } else if (tipo == "d") {
            fechaIso();
        } else {
            // Any other type, including the usual missing t, is read as a number. Plain integers
            // take the fast path, the rest go through numero, and text that is not a number is
            // kept as text.
            const std::string t = recortado(textoV);
            qlonglong entero = 0;
            // An empty or blank v keeps no value.
            if (t.empty()) {
            } else if (enteroSencillo(t, entero)) {
                anadirNumero(entero, esFechaEstilo());
            } else {
                const QVariant v = numero(QString::fromStdString(t));
                if (v.type() == QVariant::String)
                    anadirTexto(t);
                else
                    anadirNumero(v, esFechaEstilo());
            }
        }
        if (s.size() == conColumna)
            s.resize(antes); // no value: the cell is not kept
        else if (s.size() > maxBytesFila)
            fallar(QStringLiteral("la fila %1 es demasiado grande").arg(fila.fila));
    }

    // An ISO 8601 date: kept as its serial number in the workbook's system.
    void fechaIso()
    {
        const QString t = QString::fromStdString(textoV).trimmed();
        const QDateTime fecha = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!fecha.isValid()) {
            // Neither a date-time nor a time of day: the text is kept as it stands.
            const QTime hora = QTime::fromString(t, Qt::ISODateWithMs);
            if (!hora.isValid()) {
                anadirTexto(textoV);
                return;
            }
            // A time of day alone: the fraction of a day, serial 0 in either system.
            anadirNumero(numero(QString::number(hora.msecsSinceStartOfDay() / 86400000.0, 'g', 17)),
                         true);
            return;
        }
        // Serial days are counted from the base of the workbook's system: with 1904 dates,
        // 1904-01-02 gives 1.
        const QDate base = contexto.fecha1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        qint64 dias = base.daysTo(fecha.date());
        // In the 1900 system, dates before serial 61 get one day less. 1900-01-01 is 2 days after
        // the base and becomes 1, while 1900-03-01 gives 61 and stays 61.
        if (!contexto.fecha1904 && dias < 61)
            dias -= 1;
        const double serie = double(dias) + fecha.time().msecsSinceStartOfDay() / 86400000.0;
        // Going through numero makes a whole serial an integer cell, so 45000.0 is stored as
        // 45000, just like an integer v.
        anadirNumero(numero(QString::number(serie, 'g', 17)), true);
    }

    const contextoLectura &contexto;
    bool enDatos = false, enFila = false, enCelda = false;
    bool vistoV = false, vistoIs = false, enIs = false, enR = false, vistoTEnR = false;
    int filaPrevia = 0, columnaPrevia = 0;
    filaCodificada fila;
    std::string tipo;
    int estilo = 0;
    std::string textoV, textoIs;
    std::string *destino = nullptr;
    int nivelCaptura = 0;
};

// The entry is opened at once. If that fails, motivo holds the package's error and siguiente
// returns Fallo from its first call.
lectorFilas::lectorFilas(paqueteZip &zip, const QString &parte, const contextoLectura &contexto)
    : entrada(zip.abrirEntrada(parte))
    , xml(new analizador(contexto))
{
    if (!entrada)
        motivo = zip.error();
}

lectorFilas::~lectorFilas() = default;

bool lectorFilas::raizEsHoja() const
{
    return xml->raizHoja;
}

bool lectorFilas::conDatos() const
{
    return xml->conDatos;
}

// Feeds the parser piece by piece through avanzar until a row is queued. Fin is returned only when
// the XML is finished and no row is waiting.
lectorFilas::Resultado lectorFilas::siguiente(filaCodificada &fila)
{
    // A failure persists: every later call returns Fallo again.
    if (!motivo.isEmpty())
        return Fallo;
    while (xml->listas.empty()) {
        const xmlPorTrozos::Estado e = xml->avanzar(*entrada);
        if (e == xmlPorTrozos::Fallo) {
            motivo = xml->error();
            // Queued rows are discarded so that no row is handed out after a failure.
            xml->listas.clear();
            return Fallo;
        }
        if (e == xmlPorTrozos::Fin && xml->listas.empty())
            return Fin;
    }
    fila = std::move(xml->listas.front());
    xml->listas.pop_front();
    return HayFila;
}

// ---------------------------------------------------------------- the sheet

struct hojaLeida::filaLeida
{
    int fila = 0;
    // The value of hojaLeida's reloj when this row was last asked for; the kept row with the
    // lowest value is dropped first.
    quint64 usada = 0;
    // Encoded bytes of the row, counted against pesoGuardadas.
    size_t peso = 0;
    // Rising column numbers, matching celdas one for one; celda searches them with lower_bound.
    std::vector<int> columnas;
    std::vector<Cell> celdas;
};

namespace {

// Walks an encoded row: f(column, kind, where its value starts, where it ends).
template <typename F> void recorrerCodificada(const char *p, const char *fin, F f)
{
    while (p < fin) {
        const int columna = int(leerVarint(p, fin));
        // A column with no kind byte after it ends the walk, as does a value that runs past fin,
        // which is checked after skipping it.
        if (p >= fin)
            return;
        const unsigned char tipo = static_cast<unsigned char>(*p++);
        const char *valor = p;
        switch (tipo & MascaraTipo) {
        case Entero:
        case Compartida: leerVarint(p, fin); break;
        case Real: p += sizeof(double); break;
        case Texto: {
            const quint64 largo = leerVarint(p, fin);
            p += largo;
            break;
        }
        // Falso and Verdadero have no value bytes, so the value's start and end are the same
        // point.
        default: break;
        }
        if (p > fin)
            return;
        f(columna, tipo, valor, p);
    }
}

} // namespace

// Cells are made here: the reader is the module's own (see Cell's friends).
class lectorCeldas
{
public:
    static Cell hacer(const QVariant &valor, bool esFecha, bool sistema1904)
    {
        Cell c;
        c.valor = valor;
        c.esFecha = esFecha;
        c.sistema1904 = sistema1904;
        return c;
    }
};

hojaLeida::hojaLeida(paqueteZip &zip, const QString &parte, const contextoLectura &contexto,
                     size_t presupuesto)
    : zip(zip)
    , parte(parte)
    , contexto(contexto)
    , presupuesto(presupuesto)
{ }

hojaLeida::~hojaLeida() = default;

bool hojaLeida::cargar()
{
    // See cadenasCompartidas::leer: room for the values at once.
    bytes.reserve(qMin(presupuesto, size_t(qMax<qint64>(0, zip.tamanoEntrada(parte)))));
    lectorFilas lector(zip, parte, contexto);
    filaCodificada fila;
    lectorFilas::Resultado r;
    while ((r = lector.siguiente(fila)) == lectorFilas::HayFila) {
        filas.push_back(fila.fila);
        // f1 takes the first row's number, while f2 and the column bounds follow every row, so
        // rango covers all rows with a kept cell.
        f1 = f1 ? f1 : fila.fila;
        f2 = fila.fila;
        recorrerCodificada(fila.celdas.data(), fila.celdas.data() + fila.celdas.size(),
                           [this](int columna, unsigned char, const char *, const char *) {
                               c1 = c1 ? qMin(c1, columna) : columna;
                               c2 = qMax(c2, columna);
                           });
        // Once the budget is passed, the kept bytes are released for good for this sheet. Later
        // rows are only counted, and leerFila and recorrer read the package again.
        if (enMemoria && bytes.size() + fila.celdas.size() > presupuesto) {
            // Too much to keep: rows will be read again from the package.
            enMemoria = false;
            std::string().swap(bytes);
            std::vector<quint32>().swap(inicios);
        }
        if (enMemoria) {
            // inicios[i] is where row filas[i] starts in bytes; it ends at the next start or at
            // the end of bytes.
            inicios.push_back(quint32(bytes.size()));
            bytes += fila.celdas;
        }
    }
    raizHoja = lector.raizEsHoja();
    datos = lector.conDatos();
    // On failure, all rows and bytes are released and the range is emptied; raizHoja and datos
    // still tell what the reader saw.
    if (r == lectorFilas::Fallo) {
        motivo = lector.error();
        filas.clear();
        std::string().swap(bytes);
        inicios.clear();
        f1 = c1 = f2 = c2 = 0;
        return false;
    }
    return true;
}

CellRange hojaLeida::rango() const
{
    return f1 ? CellRange(f1, c1, f2, c2) : CellRange();
}

int hojaLeida::filaSiguiente(int fila) const
{
    // filas is sorted, because row numbers rise strictly. This gives the next row after fila, or 0
    // when there is none.
    const auto siguiente = std::upper_bound(filas.begin(), filas.end(), fila);
    return siguiente == filas.end() ? 0 : *siguiente;
}

// Returns a decoded row from those kept, or decodes it from memory or from a new pass over the
// package. Gives nullptr when the sheet has no such row or the new pass fails. The pointer stays
// valid only until a later call drops that row.
const hojaLeida::filaLeida *hojaLeida::leerFila(int numero)
{
    // reloj counts calls, so usada orders the kept rows by last use.
    ++reloj;
    for (const auto &g : guardadas) {
        if (g->fila == numero) {
            g->usada = reloj;
            return g.get();
        }
    }
    const auto donde = std::lower_bound(filas.begin(), filas.end(), numero);
    if (donde == filas.end() || *donde != numero)
        return nullptr;
    const size_t indice = size_t(donde - filas.begin());

    filaCodificada leida;
    const char *p = nullptr, *fin = nullptr;
    if (enMemoria) {
        p = bytes.data() + inicios[indice];
        fin = indice + 1 < inicios.size() ? bytes.data() + inicios[indice + 1]
                                          : bytes.data() + bytes.size();
    } else {
        // The cursor only moves forward. A row at or before the last one read starts it again from
        // the top of the part, so reading rows in rising order reads the part once.
        if (!cursor || filaCursor >= numero) {
            cursor.reset(new lectorFilas(zip, parte, contexto));
            filaCursor = 0;
        }
        for (;;) {
            const lectorFilas::Resultado r = cursor->siguiente(leida);
            // Going past numero, or ending without reaching it, means the part no longer matches
            // what the first pass recorded.
            if (r != lectorFilas::HayFila || leida.fila > numero) {
                // The package no longer holds what the first pass read.
                motivo = r == lectorFilas::Fallo ? cursor->error()
                                                 : QStringLiteral("ha cambiado mientras se leía");
                cursor.reset();
                return nullptr;
            }
            filaCursor = leida.fila;
            if (leida.fila == numero)
                break;
        }
        // leida lives until this call returns, long enough for the decoding below.
        p = leida.celdas.data();
        fin = p + leida.celdas.size();
    }

    auto nueva = std::make_unique<filaLeida>();
    nueva->fila = numero;
    nueva->usada = reloj;
    nueva->peso = size_t(fin - p);
    const bool s1904 = contexto.fecha1904;
    recorrerCodificada(p, fin, [&](int columna, unsigned char tipo, const char *v, const char *) {
        QVariant valor;
        const char *q = v;
        switch (tipo & MascaraTipo) {
        case Entero: {
            const quint64 z = leerVarint(q, fin);
            // Undoes the zigzag: 3 gives -2, and 2 gives 1.
            valor = qlonglong(qint64(z >> 1) ^ -qint64(z & 1));
            break;
        }
        case Real: {
            double d;
            std::memcpy(&d, q, sizeof d);
            valor = d;
            break;
        }
        case Falso: valor = false; break;
        case Verdadero: valor = true; break;
        // The shared string is looked up now; texto gives an empty string for an index out of
        // range.
        case Compartida: valor = contexto.cadenas->texto(int(leerVarint(q, fin))); break;
        // A Texto value: the UTF-8 bytes that follow its length.
        default: {
            const quint64 largo = leerVarint(q, fin);
            valor = QString::fromUtf8(q, int(largo));
            break;
        }
        }
        nueva->columnas.push_back(columna);
        // Each cell carries the workbook's date system along with its own date flag.
        nueva->celdas.push_back(lectorCeldas::hacer(valor, (tipo & EsFecha) != 0, s1904));
    });

    // Keep the last rows asked for, within a bound on what they take.
    size_t total = nueva->peso;
    for (const auto &g : guardadas)
        total += g->peso;
    // Rows are dropped, least recently used first, while more than two are kept and either their
    // number reaches filasGuardadas or their bytes, new row included, pass pesoGuardadas. With the
    // new row added, at least three stay, whatever their size.
    while (guardadas.size() > 2
           && (int(guardadas.size()) >= filasGuardadas || total > pesoGuardadas)) {
        auto vieja
            = std::min_element(guardadas.begin(), guardadas.end(),
                               [](const auto &a, const auto &b) { return a->usada < b->usada; });
        total -= (*vieja)->peso;
        guardadas.erase(vieja);
    }
    guardadas.push_back(std::move(nueva));
    return guardadas.back().get();
}

// Gives nullptr for a row or column with no kept cell. The pointer lasts only as long as its row
// stays among those kept.
const Cell *hojaLeida::celda(int fila, int columna)
{
    const filaLeida *f = leerFila(fila);
    if (!f)
        return nullptr;
    const auto donde = std::lower_bound(f->columnas.begin(), f->columnas.end(), columna);
    if (donde == f->columnas.end() || *donde != columna)
        return nullptr;
    return &f->celdas[size_t(donde - f->columnas.begin())];
}

// Calls f(row, column) for every kept cell in sheet order. From memory this always succeeds;
// otherwise the package is read again, and the result is false if that read fails.
bool hojaLeida::recorrer(const std::function<void(int, int)> &f)
{
    if (enMemoria) {
        for (size_t i = 0; i < filas.size(); ++i) {
            const char *p = bytes.data() + inicios[i];
            const char *fin = i + 1 < inicios.size() ? bytes.data() + inicios[i + 1]
                                                     : bytes.data() + bytes.size();
            const int fila = filas[i];
            recorrerCodificada(p, fin, [&](int columna, unsigned char, const char *, const char *) {
                f(fila, columna);
            });
        }
        return true;
    }
    lectorFilas lector(zip, parte, contexto);
    filaCodificada fila;
    lectorFilas::Resultado r;
    while ((r = lector.siguiente(fila)) == lectorFilas::HayFila)
        recorrerCodificada(
            fila.celdas.data(), fila.celdas.data() + fila.celdas.size(),
            [&](int columna, unsigned char, const char *, const char *) { f(fila.fila, columna); });
    return r == lectorFilas::Fin;
}

} // namespace xlsx
