// Not a fuzz target: the same work for every input, whatever it holds, built
// and run as the targets are (the same sanitizers, the same fuzzer), beside
// them and for as long, so that tools/fuzz.sh learns how fast this machine runs
// such work at the time: on a busy machine every input costs more CPU time
// (caches, cores and memory are shared with the other work). Its work is of
// the targets' kind: a small sheet's XML built in memory and read back, its
// texts turned into strings, numbers and dates, many small allocations. The
// script holds its speed on a quiet machine: change one with the other.

#include "comunFuzz.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int filas = 12, columnas = 16;

QByteArray hoja()
{
    QByteArray xml = "<worksheet><sheetData>";
    for (int f = 1; f <= filas; ++f) {
        xml.append("<row r=\"").append(QByteArray::number(f)).append("\">");
        for (int c = 1; c <= columnas; ++c) {
            const int n = f * columnas + c;
            xml.append("<c><v>");
            if (c % 4 == 0)
                xml.append(QDate(2024, 1 + n % 12, 1 + n % 28).toString(Qt::ISODate).toLatin1());
            else if (c % 4 == 1)
                xml.append(QByteArray::number(n * 37));
            else
                xml.append("texto de la celda ").append(QByteArray::number(n % 50));
            xml.append("</v></c>");
        }
        xml.append("</row>");
    }
    xml.append("</sheetData></worksheet>");
    return xml;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t)
{
    comunFuzz::contarEntrada();
    QXmlStreamReader xml(hoja());
    QStringList textos;
    QHash<QString, int> vistos;
    double suma = 0;
    int fechas = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::Characters)
            continue;
        const QString texto = xml.text().toString();
        bool numero = false;
        suma += texto.toDouble(&numero);
        if (!numero && QDate::fromString(texto, Qt::ISODate).isValid())
            ++fechas;
        ++vistos[texto];
        textos.append(texto);
    }
    std::sort(textos.begin(), textos.end());
    // What was read must be used, or the work could be left out.
    if (xml.hasError() || textos.size() != filas * columnas || suma <= 0 || fechas == 0
        || vistos.isEmpty())
        abort();
    return 0;
}
