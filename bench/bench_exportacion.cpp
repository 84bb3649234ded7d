// The export workbook of 10,000 complete case files held in memory (the writer
// benchmark's profile) and a month's worth of calendar events, every category:
// the template copied, every sheet filled and the workbook saved, as the
// export menu does. Beside it, in the same run, openpyxl (Debian's python3) in
// write-only mode writes the same cell texts into the same twelve sheets; the
// texts are handed to it before its clock starts. Each side reports its time
// and its peak resident memory while it writes (the whole process, and above
// what it held before: the records, or the texts handed over), and the CPU
// time it spent besides the wall-clock time: on a machine shared with builds
// the wall clock measures the other processes as much as the two writers.
//
// Case files may be given on the command line (default 10000).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

#include "core/objetoAuxiliar.h"
#include "exchange/reglas/hojasExportacion.h"
#include "exchange/reglas/resultadoExportacion.h"
#include "expedientesPrueba.h"
#include "instalacionPrueba.h"
#include "office/libroExcel.h"
#include "pruebasOffice.h"

using OA = objetoAuxiliar;

namespace {

// Resident memory now and its peak since the last reset, MiB, from the
// process's status; the peak is reset so that it covers only what follows.
double memoriaMiB(const char *campo)
{
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linea : estado.readAll().split('\n'))
        if (linea.startsWith(campo))
            return linea.mid(qstrlen(campo)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// CPU time of this process so far, ms (both writers run in one thread).
double tiempoCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

void reiniciarPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

const char *const scriptOpenpyxl = R"(
import json, sys, time
import openpyxl
entrada, salida = sys.argv[1], sys.argv[2]
with open(entrada, encoding="utf-8") as f:
    hojas = json.load(f)
def memoria(campo):
    with open("/proc/self/status") as f:
        for linea in f:
            if linea.startswith(campo):
                return int(linea.split()[1]) / 1024.0
    return 0.0
antes = memoria("VmRSS:")
with open("/proc/self/clear_refs", "w") as f:
    f.write("5")
t = time.perf_counter()
cpu = time.process_time()
libro = openpyxl.Workbook(write_only=True)
for hoja in hojas:
    ws = libro.create_sheet(hoja["nombre"])
    for fila in hoja["filas"]:
        ws.append([v if v else None for v in fila])
libro.save(salida)
ms = (time.perf_counter() - t) * 1000
cpu = (time.process_time() - cpu) * 1000
pico = memoria("VmHWM:")
print("%d %.0f %.0f %d" % (ms, pico, pico - antes, cpu))
)";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    pruebas::prepararEntorno();
    const int cuantas
        = argc > 1 && QByteArray(argv[1]).toInt() > 0 ? QByteArray(argv[1]).toInt() : 10000;

    QTemporaryDir dir;
    const pruebas::tamanoExpediente perfil = pruebas::perfilCompleto();
    QList<OA::datosMujer> mujeres;
    mujeres.reserve(cuantas);
    for (int i = 0; i < cuantas; ++i)
        mujeres << pruebas::mujerCompleta(1700000000000ULL + quint64(i), i, perfil,
                                          QStringLiteral("/datos/informe.pdf"));
    QList<OA::datosEventos> eventos;
    for (int i = 0; i < 2000; ++i) {
        OA::datosEventos e;
        e.indexDB = i + 1;
        e.id = 1700000100000ULL + quint64(i / 4); // series of four
        e.fecha = QDate(2025, 3, 1).addDays(i % 61);
        e.horaInicio = QTime(8 + i % 10, 0);
        e.horaFin = QTime(9 + i % 10, 30);
        e.profesional = 1 + i % 18;
        e.comentario = QStringLiteral("Reunión de coordinación %1").arg(i);
        eventos << e;
    }
    const OA::datosAyuntamiento instalacion = pruebas::instalacionPrueba(1);
    intercambio::Listas listas;
    listas.profesionales = OA::listaParametros(QStringLiteral("TipoProfesional"), instalacion);
    listas.citasGrupales = OA::listaParametros(QStringLiteral("TipoCitaGrupal"), instalacion);
    listas.centrosSalud = OA::listaParametros(QStringLiteral("CentrosSalud"), instalacion);
    const QList<int> categorias
        = hojasExportacion::ordenCategorias({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

    const double antes = memoriaMiB("VmRSS:");
    reiniciarPico();
    const QString ruta = dir.filePath(QStringLiteral("exportacion.xlsx"));
    QElapsedTimer reloj;
    const double cpuAntes = tiempoCpuMs();
    reloj.start();
    bool correcto = resultadoExportacion::copiarPlantilla(
                        QStringLiteral(":/datos/ImportarExportar/ExcelExportacionDatos.xlsx"), ruta)
        == resultadoExportacion::Resultado::Completa;
    qint64 celdas = 0;
    {
        xlsx::Document libro(ruta);
        correcto = correcto && libro.isLoadPackage();
        QStringList recortes;
        for (int categoria : categorias)
            correcto = correcto
                && hojasExportacion::escribirCategoria(libro, categoria, mujeres, eventos, listas,
                                                       &recortes);
        celdas = reloj.elapsed();
        correcto = correcto && libro.save();
        if (!correcto)
            std::printf("fallo al exportar: %s\n", qPrintable(libro.errorString()));
    }
    const qint64 exportacion = reloj.elapsed();
    const double cpuExportacion = tiempoCpuMs() - cpuAntes;
    const double pico = memoriaMiB("VmHWM:");

    // The rows' texts alone, without the workbook: what the export's own
    // conversions cost within "filas".
    reloj.restart();
    qint64 textosCeldas = 0;
    for (int categoria : categorias)
        hojasExportacion::recorrer(
            categoria, mujeres, eventos, listas,
            [&](int, const QStringList &celdasFila) { textosCeldas += celdasFila.size(); });
    const qint64 soloTextos = reloj.elapsed();

    // The same texts for openpyxl, sheet by sheet in the workbook's order.
    QJsonArray hojas;
    qint64 filas = 0;
    for (const hojasExportacion::Hoja &h : hojasExportacion::hojas()) {
        QJsonArray filasHoja;
        filasHoja.append(QJsonArray::fromStringList(h.cabeceras));
        hojasExportacion::recorrer(h.categoria, mujeres, eventos, listas,
                                   [&](int, const QStringList &celdasFila) {
                                       filasHoja.append(QJsonArray::fromStringList(celdasFila));
                                   });
        filas += filasHoja.size() - 1;
        hojas.append(QJsonObject{{"nombre", h.nombre}, {"filas", filasHoja}});
    }
    const QString textos = dir.filePath(QStringLiteral("textos.json"));
    {
        QFile f(textos);
        f.open(QIODevice::WriteOnly);
        f.write(QJsonDocument(hojas).toJson(QJsonDocument::Compact));
    }
    hojas = QJsonArray();

    std::printf(
        "Exportacion de %d expedientes completos y %d eventos, 12 categorias (%lld filas)\n",
        cuantas, int(eventos.size()), filas);
    std::printf("  libroExcel: %lld ms (filas %lld ms, guardar %lld ms; %.1f MiB), memoria pico "
                "%.0f MiB (%.0f MiB por la exportacion)\n",
                exportacion, celdas, exportacion - celdas, QFile(ruta).size() / 1048576.0, pico,
                pico - antes);
    std::printf("  de ellos, los textos de las %lld celdas sin el libro: %lld ms\n", textosCeldas,
                soloTextos);
    std::printf("  libroExcel, tiempo de CPU: %.0f ms\n", cpuExportacion);
    std::fflush(stdout);

    const QString script = dir.filePath(QStringLiteral("openpyxl_exportacion.py"));
    {
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write(scriptOpenpyxl);
    }
    QByteArray salida;
    QString error;
    // openpyxl takes minutes on a busy machine: it is given a quarter of an hour.
    if (pruebasOffice::ejecutarPython(script,
                                      {textos, dir.filePath(QStringLiteral("openpyxl.xlsx"))},
                                      &salida, &error, 15 * 60 * 1000)) {
        const QList<QByteArray> partes = salida.trimmed().split(' ');
        const double ms = partes.value(0).toDouble();
        std::printf("  openpyxl (solo escritura): %.0f ms, memoria pico %s MiB (%s MiB por la "
                    "escritura)\n",
                    ms, partes.value(1).constData(), partes.value(2).constData());
        const double cpu = partes.value(3).toDouble();
        std::printf("  openpyxl, tiempo de CPU: %.0f ms\n", cpu);
        std::printf("  openpyxl / libroExcel = %.2fx (reloj), %.2fx (CPU)\n",
                    exportacion > 0 ? ms / double(exportacion) : 0.0,
                    cpuExportacion > 0 ? cpu / cpuExportacion : 0.0);
    } else {
        std::printf("  openpyxl no disponible: %s\n", qPrintable(error));
    }
    return correcto ? 0 : 1;
}
