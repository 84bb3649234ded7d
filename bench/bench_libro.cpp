// Writing and reading a workbook of 10,000 rows by 30 columns (texts, whole
// numbers and dates as the export writes them) with our spreadsheet module,
// and, side by side in the same run, the same work by openpyxl (its write-only
// and read-only modes) and XlsxWriter (writing only; Debian's
// python3-xlsxwriter) through Debian's python3 when they are installed. Each
// side gives its time and its peak resident memory during each step (the
// process's peak is reset before the step).
//
// Rows may be given on the command line (default 10000).

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>

#include "office/libroExcel.h"
#include "pruebasOffice.h"

namespace {

// The script is also given this count through argv, so both sides write the same grid.
const int columnas = 30;

// A package of one empty sheet "Hoja".
bool libroVacio(const QString &ruta)
{
    // The package holds the content types, the package relationship to the workbook, a workbook
    // listing the sheet "Hoja" as rId1, that relationship's target sheet1.xml, and a sheet whose
    // data is empty. The write step opens this file and fills its sheet, so the file must exist
    // first.
    const QByteArray tipos
        = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" "
          "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
          "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
          "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
          "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>";
    const QByteArray rels
        = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
          "2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    const QByteArray libro
        = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
          "<sheets><sheet name=\"Hoja\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray relsLibro
        = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
          "2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    const QByteArray hoja
        = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
          "<dimension ref=\"A1\"/><sheetData/></worksheet>";
    return pruebasOffice::crearPaquete(ruta,
                                       {{"[Content_Types].xml", tipos},
                                        {"_rels/.rels", rels},
                                        {"xl/workbook.xml", libro},
                                        {"xl/_rels/workbook.xml.rels", relsLibro},
                                        {"xl/worksheets/sheet1.xml", hoja}});
}

// Column by column: a text, a whole number, a date as "dd/MM/yyyy".
QVariant valor(int fila, int columna)
{
    // For example, valor(5, 4) gives 5004; valor(2, 3) gives "Texto 2-3 de la atención"; valor(1,
    // 2) gives "04/01/2020", three days after 2020-01-01. Dates leave here as strings, not as
    // QDate, so they are written as text.
    switch (columna % 3) {
    case 0: return QStringLiteral("Texto %1-%2 de la atención").arg(fila).arg(columna);
    case 1: return qlonglong(fila) * 1000 + columna;
    default:
        return QDate(2020, 1, 1)
            .addDays((fila + columna) % 1500)
            .toString(QStringLiteral("dd/MM/yyyy"));
    }
}

// The peak resident memory of this process since the last reset, in MiB.
double picoMiB()
{
    // The kernel gives VmHWM in kB: a line "VmHWM:   12345 kB" yields 12345 / 1024 ≈ 12.1 MiB. If
    // the file cannot be opened or has no such line, the result is 0.
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linea : estado.readAll().split('\n'))
        if (linea.startsWith("VmHWM:"))
            return linea.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// What this process holds now, in MiB.
double actualMiB()
{
    // This is parsed like picoMiB, but from VmRSS, the resident size at this moment rather than
    // the peak.
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linea : estado.readAll().split('\n'))
        if (linea.startsWith("VmRSS:"))
            return linea.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Memory freed by the step before goes back to the system first, so that a
// step's peak is its own.
void reiniciarPico()
{
    // malloc_trim(0) hands free heap memory back to the system, and writing "5" to clear_refs
    // resets VmHWM to the current resident size. If the file cannot be opened, the peak is not
    // reset and still counts earlier steps.
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The script does the same three steps as the C++ side: an openpyxl write-only save, a read-only
// read that counts non-None values, and an XlsxWriter write in constant-memory mode. It resets the
// peak before each step. It prints seven space-separated fields: write ms, read ms, cells, write
// peak, read peak, XlsxWriter ms (-1 when the import fails) and XlsxWriter peak.
const char *const scriptOpenpyxl = R"(
import datetime, sys, time
import openpyxl
def pico():
    for linea in open("/proc/self/status"):
        if linea.startswith("VmHWM:"):
            return int(linea.split()[1]) / 1024.0
    return 0.0
def reiniciar():
    with open("/proc/self/clear_refs", "w") as f:
        f.write("5")
ruta, filas, columnas = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def valor(f, c):
    r = c % 3
    if r == 0:
        return "Texto %d-%d de la atención" % (f, c)
    if r == 1:
        return f * 1000 + c
    return (datetime.date(2020, 1, 1) + datetime.timedelta(days=(f + c) % 1500)).strftime("%d/%m/%Y")
reiniciar()
t = time.perf_counter()
wb = openpyxl.Workbook(write_only=True)
ws = wb.create_sheet("Hoja")
for f in range(1, filas + 1):
    ws.append([valor(f, c) for c in range(1, columnas + 1)])
wb.save(ruta)
escritura = time.perf_counter() - t
picoEscritura = pico()
reiniciar()
t = time.perf_counter()
wb = openpyxl.load_workbook(ruta, read_only=True)
n = 0
for fila in wb["Hoja"].iter_rows(values_only=True):
    for v in fila:
        if v is not None:
            n += 1
lectura = time.perf_counter() - t
picoLectura = pico()
xw, picoXw = -1, 0.0
try:
    import xlsxwriter
    reiniciar()
    t = time.perf_counter()
    libro = xlsxwriter.Workbook(ruta + ".xw.xlsx", {"constant_memory": True})
    hoja = libro.add_worksheet("Hoja")
    for f in range(filas):
        hoja.write_row(f, 0, [valor(f + 1, c) for c in range(1, columnas + 1)])
    libro.close()
    xw = (time.perf_counter() - t) * 1000
    picoXw = pico()
except ImportError:
    pass
print("%d %d %d %.1f %.1f %d %.1f" % (escritura * 1000, lectura * 1000, n, picoEscritura,
                                      picoLectura, xw, picoXw))
)";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int filas
        = argc > 1 && QByteArray(argv[1]).toInt() > 0 ? QByteArray(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("libro.xlsx"));
    if (!libroVacio(ruta)) {
        std::printf("No se ha podido crear el libro\n");
        return 1;
    }
    std::printf("Libro de %d filas x %d columnas (textos, enteros y fechas); este proceso ocupa "
                "%.1f MiB al empezar\n",
                filas, columnas, actualMiB());

    QElapsedTimer reloj;
    // This holds milliseconds, not a count: the time when the last cell was written. Saving time
    // is the total minus this value.
    qint64 celdasEscritas = 0;
    reiniciarPico();
    reloj.start();
    {
        xlsx::Document doc(ruta);
        bool correcto = doc.isLoadPackage();
        // Both loops stop at the first failed write, because correcto is part of their conditions.
        for (int f = 1; f <= filas && correcto; ++f)
            for (int c = 1; c <= columnas && correcto; ++c)
                correcto = doc.write(f, c, valor(f, c));
        celdasEscritas = reloj.elapsed();
        correcto = correcto && doc.save();
        if (!correcto)
            std::printf("fallo al escribir: %s\n", qPrintable(doc.errorString()));
    }
    // This is read after the block closes, so the total also includes destroying the document.
    const qint64 escritura = reloj.elapsed();
    const double picoEscritura = picoMiB();
    const double mib = QFile(ruta).size() / 1048576.0;

    reiniciarPico();
    // The resident size after the reset is printed beside the read's peak, so the peak can be set
    // against what the process already held.
    const double antesLectura = actualMiB();
    reloj.restart();
    qint64 celdas = 0;
    {
        xlsx::Document doc(ruta);
        // Only cells inside the sheet's dimension are visited. A position with no cell gives a
        // null pointer and is not counted, so a full read should count filas × 30.
        const xlsx::CellRange rango = doc.dimension();
        for (int f = rango.firstRow(); f <= rango.lastRow(); ++f)
            for (int c = rango.firstColumn(); c <= rango.lastColumn(); ++c)
                if (const xlsx::Cell *celda = doc.cellAt(f, c))
                    celdas += celda->value().isValid() ? 1 : 0;
    }
    const qint64 lectura = reloj.elapsed();
    const double picoLectura = picoMiB();
    std::printf("  libroExcel: escritura %lld ms (celdas %lld ms, guardar %lld ms; %.1f MiB; pico "
                "%.1f MiB), lectura %lld ms (%lld celdas; pico %.1f MiB, %.1f MiB al empezar)\n",
                escritura, celdasEscritas, escritura - celdasEscritas, mib, picoEscritura, lectura,
                celdas, picoLectura, antesLectura);
    std::fflush(stdout);

    const QString script = dir.filePath(QStringLiteral("openpyxl_libro.py"));
    {
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write(scriptOpenpyxl);
    }
    QByteArray salida;
    QString error;
    // The script writes its own openpyxl.xlsx (and a .xw.xlsx beside it), so libroExcel's file is
    // never touched.
    if (pruebasOffice::ejecutarPython(script,
                                      {dir.filePath(QStringLiteral("openpyxl.xlsx")),
                                       QString::number(filas), QString::number(columnas)},
                                      &salida, &error)) {
        // value() returns an empty array for a missing field, so a short output line turns those
        // figures into 0 rather than failing.
        const QList<QByteArray> partes = salida.trimmed().split(' ');
        const double escrituraPy = partes.value(0).toDouble();
        const double lecturaPy = partes.value(1).toDouble();
        std::printf("  openpyxl (solo escritura / solo lectura): escritura %.0f ms (pico %s MiB), "
                    "lectura %.0f ms (%s celdas; pico %s MiB)\n",
                    escrituraPy, partes.value(3).constData(), lecturaPy,
                    partes.value(2).constData(), partes.value(4).constData());
        // A ratio above 1 means openpyxl took longer than libroExcel. A zero time on our side
        // prints 0 instead of dividing by zero.
        std::printf("  escritura: openpyxl / libroExcel = %.2fx; lectura: %.2fx\n",
                    escritura > 0 ? escrituraPy / double(escritura) : 0.0,
                    lectura > 0 ? lecturaPy / double(lectura) : 0.0);
        // -1 is the script's mark for an XlsxWriter that could not be imported.
        const double xw = partes.value(5).toDouble();
        if (xw >= 0)
            std::printf("  XlsxWriter (memoria constante): escritura %.0f ms (pico %s MiB); "
                        "XlsxWriter / libroExcel = %.2fx\n",
                        xw, partes.value(6).constData(),
                        escritura > 0 ? xw / double(escritura) : 0.0);
        else
            std::printf("  XlsxWriter no está instalado (paquete python3-xlsxwriter)\n");
    } else {
        std::printf("  openpyxl no disponible: %s\n", qPrintable(error));
    }
    return 0;
}
