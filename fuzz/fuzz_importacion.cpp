// The import's readers on small workbooks built from the input: the ten sheets
// of our own import workbook through the sheet reader and the reading of the
// women, and the yearly and closures lists through their preview and their
// readers, so that every cell text meets the conversions into the fields.
//
// The input is cut at "\n--\n" into fourteen parts: the ten own sheets in
// their reading order, then "atencion integral" and "EXPTE. VG", then what the
// user types into the first column of each list's preview, one line a row.
// An empty part leaves its sheet out. As the wizard, an input reads one kind
// of workbook: its own sheets when it has any, else the yearly list, else
// the closures list; and of its own sheets the first two at most ("Mujeres"
// and one child sheet: each costs its header row, and the rows of the sheets
// meet only through "Mujeres"). Each of the first four lines of a sheet's part is a row
// (a small workbook: more rows of the same sheet add cost, not paths) and
// each tab a new cell; a cell "#n" is the number n, "@t" the date or time of
// day t written in ISO 8601 (2024-03-05, 17:30), and any other cell is the
// text itself. An own sheet gets the template's header row above its lines,
// unless its first line starts with "=", which then is row 1 itself; a list's
// lines start at row 1.
//
// The workbook is built straight from the input's bytes and holds only what
// the reader needs (no package relationships, no style sheet: a date cell is
// written as a date), so that an input costs the readers under test rather
// than the making of its workbook.

#include "comunFuzz.h"
#include "exchange/reglas/libroImportacion.h"
#include "exchange/reglas/listadosImportacion.h"
#include "office/libroExcel.h"

#include <cstdio>
#include <cstring>

namespace {

using OA = objetoAuxiliar;

const QByteArray espacioHoja = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The text of [inicio, fin) into the XML, its markup characters escaped.
void escapar(QByteArray &xml, const char *inicio, const char *fin)
{
    for (const char *c = inicio; c < fin; ++c) {
        switch (*c) {
        case '&': xml.append("&amp;"); break;
        case '<': xml.append("&lt;"); break;
        case '>': xml.append("&gt;"); break;
        default: xml.append(*c); break;
        }
    }
}

void numero(QByteArray &xml, int n)
{
    char cifras[16];
    xml.append(cifras, std::snprintf(cifras, sizeof cifras, "%d", n));
}

// The cell of the text [inicio, fin) at that row and column; column 0 writes
// no reference (the cell after the one before).
void celda(QByteArray &xml, int fila, int columna, const char *inicio, const char *fin)
{
    static const QVector<QByteArray> letras = [] {
        QVector<QByteArray> l;
        for (int c = 1; c <= 128; ++c)
            l.append(xlsx::columnName(c).toLatin1());
        return l;
    }();
    if (inicio == fin)
        return;
    xml.append("<c");
    if (columna > 0) {
        xml.append(" r=\"");
        xml.append(columna <= letras.size() ? letras.at(columna - 1)
                                            : xlsx::columnName(columna).toLatin1());
        numero(xml, fila);
        xml.append('"');
    }
    // A number; a date or time as ISO 8601, which the reader takes as a date
    // cell; a text as a formula's kept result, which it takes as a text (half
    // the elements of an inline string).
    const char marca = *inicio;
    xml.append(marca == '#' ? "><v>" : marca == '@' ? " t=\"d\"><v>" : " t=\"str\"><v>");
    escapar(xml, marca == '#' || marca == '@' ? inicio + 1 : inicio, fin);
    xml.append("</v></c>");
}

// A row of the line [inicio, fin), one cell at each tab.
void fila(QByteArray &xml, int n, const char *inicio, const char *fin)
{
    xml.append("<row r=\"");
    numero(xml, n);
    xml.append("\">");
    // A cell after an empty one says where it is; the others follow on.
    int columna = 1;
    bool hueco = false;
    for (const char *c = inicio;; ++c) {
        if (c == fin || *c == '\t') {
            celda(xml, n, hueco ? columna : 0, inicio, c);
            hueco = inicio == c;
            ++columna;
            inicio = c + 1;
        }
        if (c == fin)
            break;
    }
    xml.append("</row>");
}

// The template's header row of each own sheet, made once.
const QByteArray &filaCabeceras(int indice)
{
    static const QVector<QByteArray> filas = [] {
        QVector<QByteArray> f;
        for (const libroImportacion::Hoja &h : libroImportacion::hojas()) {
            QByteArray linea;
            for (const celdasImportacion::Columna &c : h.columnas)
                linea.append(linea.isEmpty() ? "" : "\t").append(c.cabecera);
            QByteArray xml;
            fila(xml, 1, linea.constData(), linea.constData() + linea.size());
            f.append(xml);
        }
        return f;
    }();
    return filas.at(indice);
}

// The sheet of a part; `propia` is the index of an own sheet, -1 for a list.
QByteArray hoja(const QByteArray &parte, int propia)
{
    QByteArray xml;
    xml.reserve(parte.size() * 8 + 4096);
    xml.append("<worksheet xmlns=\"").append(espacioHoja).append("\"><sheetData>");
    const char *inicio = parte.constData();
    const char *const fin = inicio + parte.size();
    int n = 1;
    if (propia >= 0 && *inicio == '=') {
        ++inicio;
    } else if (propia >= 0) {
        xml.append(filaCabeceras(propia));
        ++n;
    }
    constexpr int maximoLineas = 4;
    for (int lineas = 0; lineas < maximoLineas; ++lineas) {
        const char *salto
            = static_cast<const char *>(std::memchr(inicio, '\n', size_t(fin - inicio)));
        fila(xml, n++, inicio, salto ? salto : fin);
        if (!salto)
            break;
        inicio = salto + 1;
    }
    xml.append("</sheetData></worksheet>");
    return xml;
}

// The workbook of the non-empty parts, each sheet under its own name; what
// does not come from the input is made once. Without the package's
// relationships the reader takes the workbook at its usual place.
QByteArray libro(const QList<QByteArray> &partes, const QStringList &nombres)
{
    struct fijas
    {
        QVector<QByteArray> hojas, relaciones, entradas;
    };
    static const fijas f = [&nombres] {
        fijas r;
        for (int i = 0; i < nombres.size(); ++i) {
            const QByteArray n = QByteArray::number(i + 1);
            r.hojas.append("<sheet name=\"" + nombres.at(i).toUtf8() + "\" sheetId=\"" + n
                           + "\" r:id=\"rId" + n + "\"/>");
            r.relaciones.append("<Relationship Id=\"rId" + n
                                + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                  "2006/relationships/worksheet\" Target=\"worksheets/sheet"
                                + n + ".xml\"/>");
            r.entradas.append("xl/worksheets/sheet" + n + ".xml");
        }
        return r;
    }();
    QByteArray hojas = "<workbook xmlns=\"" + espacioHoja
        + "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
          "relationships\"><sheets>";
    QByteArray relaciones
        = "<Relationships "
          "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    QList<QPair<QByteArray, QByteArray>> entradas{
        {"[Content_Types].xml",
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"}};
    const int propias = libroImportacion::hojas().size();
    for (int i = 0; i < partes.size(); ++i) {
        if (partes.at(i).isEmpty())
            continue;
        hojas.append(f.hojas.at(i));
        relaciones.append(f.relaciones.at(i));
        entradas.append({f.entradas.at(i), hoja(partes.at(i), i < propias ? i : -1)});
    }
    entradas.append({"xl/workbook.xml", hojas + "</sheets></workbook>"});
    entradas.append({"xl/_rels/workbook.xml.rels", relaciones + "</Relationships>"});
    return comunFuzz::paquete(entradas);
}

// A stored woman that a list row can name by her id or her case number.
const QMap<quint64, OA::datosMujer> &existentes()
{
    static const QMap<quint64, OA::datosMujer> mapa = [] {
        OA::datosMujer m;
        m.id = 7;
        m.indexDB = 1;
        m.numeroExpedienteMunicipal = QStringLiteral("1/2024");
        m.vivienda.id = 1;
        m.baja.id = 1;
        return QMap<quint64, OA::datosMujer>{{m.id, m}};
    }();
    return mapa;
}

const celdasImportacion::listasInstalacion &listas()
{
    static const celdasImportacion::listasInstalacion l{
        {{0, QStringLiteral("Desconocido")},
         {1, QStringLiteral("Trabajadora Social")},
         {3, QStringLiteral("Psicologa")}},
        {{0, QStringLiteral("Desconocido")}, {1, QStringLiteral("Centro Salud 1")}}};
    return l;
}

// The preview as the user left it: the typed texts in its first column.
resultadoImportacion::tablaTextos tecleado(resultadoImportacion::tablaTextos vista,
                                           const QByteArray &parte)
{
    const QList<QByteArray> lineas = parte.split('\n');
    for (int f = 0; f < vista.filas.size() && f < lineas.size(); ++f)
        if (!vista.filas[f].isEmpty())
            vista.filas[f][0] = QString::fromUtf8(lineas.at(f));
    return vista;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    comunFuzz::contarEntrada();
    static const QStringList nombres = [] {
        QStringList n;
        for (const libroImportacion::Hoja &h : libroImportacion::hojas())
            n.append(QString::fromUtf8(h.nombre));
        n << QString::fromUtf8(listadosImportacion::listadoMujeres().hoja)
          << QString::fromUtf8(listadosImportacion::listadoBajas().hoja);
        return n;
    }();
    QList<QByteArray> partes = comunFuzz::partes(datos, largo, nombres.size() + 2);
    const int listado = libroImportacion::hojas().size(), cierres = listado + 1;
    constexpr int maximoPropias = 2;
    int propias = 0;
    for (int i = 0; i < listado; ++i)
        if (!partes.at(i).isEmpty() && ++propias > maximoPropias)
            partes[i].clear();
    if (propias > 0)
        partes[listado].clear();
    if (propias > 0 || !partes.at(listado).isEmpty())
        partes[cierres].clear();
    xlsx::Document documento(libro(partes.mid(0, nombres.size()), nombres),
                             QStringLiteral("importacion.xlsx"));
    if (!documento.isLoadPackage())
        return 0;

    // Only the sheets the workbook has are read (an absent one reads as
    // empty, as the readers' own tests show): an input costs what it holds.
    if (propias > 0) {
        const QVector<libroImportacion::Hoja> &hojas = libroImportacion::hojas();
        QVector<resultadoImportacion::tablaTextos> textos(hojas.size());
        for (int i = 0; i < hojas.size(); ++i)
            if (!partes.at(i).isEmpty())
                textos[i] = libroImportacion::leerHoja(documento, hojas.at(i));
        libroImportacion::leerLibro(textos, existentes(), listas());
        return 0;
    }

    auto reloj = [] { return qint64(1700000000000); };
    resultadoImportacion::generadorIds ids({7}, reloj);
    if (!partes.at(listado).isEmpty())
        listadosImportacion::leerListadoMujeres(
            tecleado(listadosImportacion::leerVistaPrevia(documento,
                                                          listadosImportacion::listadoMujeres()),
                     partes.at(nombres.size())),
            existentes(), ids);
    if (!partes.at(cierres).isEmpty())
        listadosImportacion::leerBajas(tecleado(listadosImportacion::leerVistaPrevia(
                                                    documento, listadosImportacion::listadoBajas()),
                                                partes.at(nombres.size() + 1)),
                                       existentes(), ids,
                                       {QStringLiteral("Ana"), QStringLiteral("Eva")},
                                       listas().profesionales);
    return 0;
}
