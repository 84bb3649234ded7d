/*
 * Implements the helpers for reading and reporting an import. It copies a table model's texts into
 * a tablaTextos, counts report rows by kind, and builds the reference and report-line texts.
 * textoVisible walks the text by code point and uses caracterEscapado, which joins Unicode
 * categories with a list of invisible characters, to decide which characters to write as escapes
 * built from codigoCaracter. generadorIds keeps the taken ids and the last id it gave across calls
 * to siguiente.
 */
#include "exchange/reglas/resultadoImportacion.h"

#include <QAbstractItemModel>

namespace resultadoImportacion {

int tablaTextos::filaHoja(int indice) const
{
    // A row with no recorded sheet row is numbered from 2, like the sheet's data rows: index 0
    // gives 2 and index 5 gives 7.
    return indice >= 0 && indice < filasHoja.size() ? filasHoja.at(indice) : indice + 2;
}

QString tablaTextos::texto(int fila, int columna) const
{
    if (fila < 0 || fila >= filas.size())
        return QString();
    // QStringList::value gives an empty string for a column past the end of a short row, so
    // missing texts read as blank.
    return filas.at(fila).value(columna);
}

bool filaEnBlanco(const QStringList &fila)
{
    // An empty list, or a row of empty texts, is also blank, because the loops find no character
    // that is not a space.
    for (const QString &texto : fila)
        for (const QChar c : texto)
            if (!c.isSpace())
                return false;
    return true;
}

tablaTextos textosModelo(const QAbstractItemModel *modelo)
{
    tablaTextos tabla;
    if (!modelo)
        return tabla;
    // presente is set whenever a model is given, even one with no rows.
    tabla.presente = true;
    const int columnas = modelo->columnCount();
    for (int c = 0; c < columnas; ++c)
        tabla.cabeceras.append(modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    const int filas = modelo->rowCount();
    tabla.filas.reserve(filas);
    for (int f = 0; f < filas; ++f) {
        QStringList fila;
        fila.reserve(columnas);
        for (int c = 0; c < columnas; ++c)
            fila.append(modelo->data(modelo->index(f, c), Qt::DisplayRole).toString());
        tabla.filas.append(fila);
        const QVariant filaHoja = modelo->headerData(f, Qt::Vertical, rolFilaHoja);
        // Falls back to f + 2, matching filaHoja, when the vertical header gives nothing under
        // rolFilaHoja.
        tabla.filasHoja.append(filaHoja.isValid() ? filaHoja.toInt() : f + 2);
    }
    return tabla;
}

int resultadoLectura::contar(filaInforme::Tipo tipo) const
{
    int n = 0;
    for (const filaInforme &f : informe)
        if (f.tipo == tipo)
            ++n;
    return n;
}

QString referenciaId(quint64 id)
{
    return QStringLiteral("ID ") + QString::number(id);
}

QString referenciaExpediente(const QString &numero)
{
    const QString recortado = numero.trimmed();
    // Blanks are trimmed before the test and the output: "  12/2023 " gives "Expediente 12/2023",
    // and "   " gives "Expediente vacío".
    return recortado.isEmpty() ? QStringLiteral("Expediente vacío")
                               : QStringLiteral("Expediente ") + recortado;
}

namespace {

// Characters that show nothing, or look like a blank, though they are neither
// control nor format characters: the combining grapheme joiner, the Hangul,
// Khmer and Braille fillers and blanks, and the variation selectors.
bool invisibleSinFormato(uint c)
{
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5
        || (c >= 0x180B && c <= 0x180F) || c == 0x2800 || c == 0x3164
        || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

QString escape(uint c)
{
    switch (c) {
    case '\n': return QStringLiteral("«\\n»");
    case '\r': return QStringLiteral("«\\r»");
    case '\t': return QStringLiteral("«\\t»");
    default: break;
    }
    // Line breaks and tabs get a readable escape; every other escaped code point is shown as its
    // U+ code between guillemets.
    return QStringLiteral("«") + codigoCaracter(c) + QStringLiteral("»");
}

} // namespace

QString codigoCaracter(uint c)
{
    // Hex in upper case, padded to at least four digits: 0xA gives "U+000A", 0x200B gives
    // "U+200B", and 0x1F600 gives "U+1F600".
    return QStringLiteral("U+%1").arg(QString::number(c, 16).toUpper().rightJustified(4, '0'));
}

bool caracterEscapado(uint c)
{
    // The plain space is checked first because its category, Separator_Space, would otherwise
    // escape it.
    if (c == ' ')
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    // A character in a visible category is still escaped when it is one of the listed invisible
    // characters.
    default: return invisibleSinFormato(c);
    }
}

QString textoVisible(const QString &texto)
{
    QString visible;
    visible.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        uint c = texto.at(i).unicode();
        int largo = 1;
        // A valid surrogate pair is joined into one code point and uses two units. A lone
        // surrogate stays one unit of category Other_Surrogate and is escaped.
        if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texto.at(i), texto.at(i + 1));
            largo = 2;
        }
        if (caracterEscapado(c))
            visible += escape(c);
        else
            visible += texto.midRef(i, largo);
        // Moves past the second unit of a pair; the loop's own increment moves past the first.
        i += largo - 1;
    }
    return visible;
}

QString textoFila(const filaInforme &fila)
{
    // Only the sheet name goes through textoVisible; referencia and motivo are added as they are.
    QString texto = QStringLiteral("Hoja %1, fila %2")
                        .arg(textoVisible(fila.hoja), QString::number(fila.fila));
    if (!fila.referencia.isEmpty())
        texto += QStringLiteral(" (%1)").arg(fila.referencia);
    return texto + QStringLiteral(": ") + fila.motivo;
}

generadorIds::generadorIds(QSet<quint64> ocupados, std::function<qint64()> reloj)
    : ocupados(std::move(ocupados))
    , reloj(std::move(reloj))
{ }

quint64 generadorIds::siguiente()
{
    // With no clock, or a clock giving zero or a negative time, ids start at 1.
    const qint64 ahora = reloj ? reloj() : 0;
    // Starting above ultimo keeps ids rising even when the clock stands still or goes back. With
    // ultimo 0 and the clock at 1000 twice, the first call gives 1000 and the second max(1000,
    // 1001) = 1001.
    quint64 id = qMax(ahora > 0 ? quint64(ahora) : quint64(1), ultimo + 1);
    // Taken ids are skipped one at a time. Each id given is added to ocupados, so one generator
    // never gives it twice.
    while (ocupados.contains(id))
        ++id;
    ultimo = id;
    ocupados.insert(id);
    return id;
}

} // namespace resultadoImportacion
