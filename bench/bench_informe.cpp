// Time of a year's report over 10,000 complete case files built in memory:
// the whole annual run (every statistic of the year filling its real
// template, the save included, its lines written to the session log), the
// first half's run likewise, and every statistic in table mode with the table
// window swapped out, against a floor: a plain tally of the same records, as
// many passes as the year has statistics, that count each woman's case kind
// and her appointments by professional and kind. Appointment dates spread
// over the year; every case kind and every professional area is present.
// Each run and the tally give their wall-clock time and the processor time of
// the thread, which on a shared machine is the steadier figure.
//
// The 2025 report is also the one the report window makes for "Todos los
// años": the same object (year 2025) over every record it is given.
//
//     bench_informe [expedientes] [año ...]     (10000; 2022 to 2025)
//
// With BENCH_INFORME_COPIAS set to a folder, each produced document is kept
// there as <año>-anual.docx or <año>-semestral.docx and the session log as
// log.txt: word/document.xml and the log lines (time stamps aside) of two
// builds can then be compared, to show a change of the engine leaves the
// reports as they were.

#include "entornoPruebas.h"
#include "widgetsPrueba.h"
#include "reports/Memoria.h"
#include "reports/reglas/reglasAnno.h"
#include "reports/reglas/reglas2022.h"
#include "reports/reglas/reglas2023.h"
#include "reports/reglas/reglas2024.h"
#include "reports/reglas/reglas2025.h"
#include "reports/ventanaTablaInforme.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

using namespace pruebas;

namespace {

// Processor time of this thread in seconds: on a shared machine the wall
// clock also counts the time other processes held the cores.
double segundosProcesador()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The report object of a year with its run steps open to the benchmark.
class memoriaMedida : public Memoria
{
public:
    memoriaMedida(Settings *settings, QList<objetoAuxiliar::datosMujer> registros,
                  const informes::reglasAnno &reglas, int periodo = 0)
        : Memoria(settings, std::move(registros), reglas.anno, periodo)
    {
        reglasDelAnno = &reglas;
    }
    using Memoria::ejecutarEstadistica;
    using Memoria::ejecutarGrupo;
    using Memoria::finalizarExportacion;
    using Memoria::iniciarExportacion;
};

const informes::reglasAnno *reglasDe(int anno)
{
    switch (anno) {
    case 2022: return &informes::reglas2022();
    case 2023: return &informes::reglas2023();
    case 2024: return &informes::reglas2024();
    case 2025: return &informes::reglas2025();
    default: return nullptr;
    }
}

QList<objetoAuxiliar::datosMujer> expedientes(int cuantas, int anno)
{
    // The writer benchmark's case file, without attached files.
    tamanoExpediente n = perfilCompleto();
    n.ficheros = 0;

    // Codes of the test installation: none, social, psychology, legal, both
    // child psychologists, coordinator, other professionals, social educator.
    const QList<int> profesionales{0, 1, 3, 5, 6, 7, 8, 10, 11};
    const QDate inicio(anno, 1, 1);
    QList<objetoAuxiliar::datosMujer> mujeres;
    mujeres.reserve(cuantas);
    for (int i = 0; i < cuantas; ++i) {
        objetoAuxiliar::datosMujer m = mujerCompleta(1700000000000ULL + quint64(i), i, n);
        m.expediente = quint8(i % 9);
        m.sexo = i % 5 == 0 ? objetoAuxiliar::Hombre : objetoAuxiliar::Mujer;
        m.fechaPrimeraAtencion = inicio.addDays((i * 13) % 730 - 365);
        // 45 nationalities and 35 regions: more than the 30 rows of the document.
        m.paisOrigen = QStringLiteral("Pais %1").arg(i % 45);
        m.zonaGeografica = QStringLiteral("Region %1").arg(i % 35);
        for (int k = 0; k < m.citas.size(); ++k) {
            objetoAuxiliar::datosCita &c = m.citas[k];
            const QDate dia = inicio.addDays((i * 37 + k * 29) % 365);
            c.fechaCita = QDateTime(dia, QTime(9 + k % 8, 0));
            c.fechaCreacion = dia.addDays(-((i + k) % 60));
            c.listaEspera = (i + k) % 7 == 0;
            c.profesional = profesionales.at((i + k) % profesionales.size());
            c.acude = (i + k) % 3;
            c.tipoCita = (i + k) % 9;
        }
        const QDate baja = inicio.addDays((i * 11) % 365);
        for (objetoAuxiliar::datosAsistencia *a :
             {&m.asesoriaPsicologica, &m.asesoriaPsicologicaItinerante,
              &m.asesoriaPsicologicaMunicipal, &m.asesoriaAtencionSocial, &m.asesoriaJuridica}) {
            a->bajaFecha = i % 4 == 0 ? baja : QDate(1900, 1, 1);
            a->motivoBaja = i % 9;
        }
        m.atenpro.tipoGestion = quint8(i % 3);
        m.atenpro.fechaAlta = baja;
        // Every state of an emergency-centre request; a born year before 1920
        // for some aggressors.
        for (int k = 0; k < i % 3; ++k) {
            objetoAuxiliar::centroEmergencia c;
            c.id = m.id;
            c.estadoSolicitud = quint8((i + k) % 3);
            c.fechaSolicitud = inicio.addDays((i * 7 + k * 31) % 365);
            m.centrosEmergencia << c;
        }
        // Referrals and grants dated over the year, for the years that test
        // their dates.
        for (int k = 0; k < m.derivaciones.size(); ++k)
            m.derivaciones[k].fechaCita = inicio.addDays((i * 5 + k * 47) % 365);
        for (int k = 0; k < m.ayudas.size(); ++k)
            m.ayudas[k].fechaDecreto = inicio.addDays((i * 3 + k * 53) % 365);
        for (int k = 0; k < m.agresores.size(); ++k)
            m.agresores[k].fechaNacimiento = QDate(1915 + (i + k) % 80, 1 + k % 12, 1);
        mujeres << m;
    }
    return mujeres;
}

// The annual run (periodo 0) or the first half's (1).
void medirInforme(EntornoSettings &entorno, const QList<objetoAuxiliar::datosMujer> &mujeres,
                  const informes::reglasAnno &reglas, int periodo)
{
    if (!QFile::exists(informes::rutaPlantilla(reglas.anno, periodo))) {
        // The run would only tell the user that there is no template.
        std::printf("informe %s: sin plantilla\n", periodo == 0 ? "anual" : "semestral");
        return;
    }
    QTemporaryDir carpeta;
    memoriaMedida memoria(entorno.settings(), mujeres, reglas, periodo);
    const informes::ejecucionInforme &run = periodo == 0 ? reglas.anual : reglas.semestral;
    ConductorDialogos conductor;
    CapturaUrls captura;
    conductor.responder([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (!d)
            return;
        d->setDirectory(carpeta.path());
        escribir(d, QStringLiteral("fileNameEdit"), QStringLiteral("Memoria"));
        static_cast<QDialog *>(d)->accept();
    });

    QElapsedTimer reloj;
    reloj.start();
    // The save dialog is answered inside; its time is reported apart.
    if (!memoria.iniciarExportacion(run.nombrePorDefecto, run.logoEnImagen1)) {
        std::printf("El informe no ha empezado\n");
        return;
    }
    const double inicio = reloj.nsecsElapsed() / 1e9;
    reloj.restart();
    const double procesadorAntes = segundosProcesador();
    int cuantas = 0;
    if (periodo == 0) {
        for (const informes::grupoInforme &g : reglas.grupos)
            memoria.ejecutarGrupo(g.nombre);
        cuantas = reglas.nombres().size();
    } else {
        for (const QString &nombre : reglas.semestrales)
            memoria.ejecutarEstadistica(nombre, true);
        cuantas = reglas.semestrales.size();
    }
    const double estadisticas = reloj.nsecsElapsed() / 1e9;
    reloj.restart();
    memoria.finalizarExportacion();
    const double guardar = reloj.nsecsElapsed() / 1e9;
    const double procesador = segundosProcesador() - procesadorAntes;
    conductor.esperarTerminado();

    const QString copias = qEnvironmentVariable("BENCH_INFORME_COPIAS");
    if (!copias.isEmpty()) {
        const QString copia = QStringLiteral("%1/%2-%3.docx")
                                  .arg(copias)
                                  .arg(reglas.anno)
                                  .arg(periodo == 0 ? "anual" : "semestral");
        QFile::remove(copia);
        QFile::copy(memoria.pathFichero, copia);
    }

    std::printf("informe %s: %d estadisticas %.3f s, guardar %.3f s, total %.3f s, procesador"
                " %.3f s (copia, dialogo y lectura de la plantilla %.2f s aparte; documento %.1f"
                " KiB)\n",
                periodo == 0 ? "anual" : "semestral", cuantas, estadisticas, guardar,
                estadisticas + guardar, procesador, inicio,
                QFileInfo(memoria.pathFichero).size() / 1024.0);
    std::fflush(stdout);
}

void medirTablas(EntornoSettings &entorno, const QList<objetoAuxiliar::datosMujer> &mujeres,
                 const informes::reglasAnno &reglas)
{
    int ventanas = 0;
    sustituirEjecucionTabla([&ventanas](QDialog &) { ++ventanas; });
    memoriaMedida memoria(entorno.settings(), mujeres, reglas);
    QElapsedTimer reloj;
    reloj.start();
    for (const QString &nombre : reglas.nombres())
        memoria.ejecutarEstadistica(nombre, false);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    sustituirEjecucionTabla(nullptr);
    std::printf("%d estadisticas en tabla: %.2f s (%d ventanas construidas)\n",
                int(reglas.nombres().size()), segundos, ventanas);
    std::fflush(stdout);
}

// The floor: what one plain pass over the records per statistic costs.
void medirRecuentoSimple(const QList<objetoAuxiliar::datosMujer> &mujeres, int pasadas)
{
    QElapsedTimer reloj;
    reloj.start();
    const double procesadorAntes = segundosProcesador();
    qint64 total = 0;
    for (int pasada = 0; pasada < pasadas; ++pasada) {
        int porProfesional[16][16] = {};
        int porExpediente[16] = {};
        for (const objetoAuxiliar::datosMujer &m : mujeres) {
            ++porExpediente[m.expediente % 16];
            for (const objetoAuxiliar::datosCita &c : m.citas)
                if (!c.listaEspera && c.acude == 1)
                    ++porProfesional[c.profesional & 15][c.tipoCita & 15];
        }
        for (const auto &fila : porProfesional)
            for (const int n : fila)
                total += n;
        for (const int n : porExpediente)
            total += n;
    }
    const double segundos = reloj.nsecsElapsed() / 1e9;
    std::printf("recuento simple (%d pasadas por los expedientes y sus citas): %.3f s, procesador"
                " %.3f s (%lld)\n",
                pasadas, segundos, segundosProcesador() - procesadorAntes, total);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!prepararEntorno())
        return 1;
    int cuantas = 10000;
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0)
        cuantas = QByteArray(argv[1]).toInt();
    QList<int> annos;
    for (int i = 2; i < argc; ++i)
        annos << QByteArray(argv[i]).toInt();
    if (annos.isEmpty())
        annos = {2022, 2023, 2024, 2025};
    EntornoSettings entorno;
    for (const int anno : annos) {
        const informes::reglasAnno *reglas = reglasDe(anno);
        if (!reglas) {
            std::printf("Sin informe para el año %d\n", anno);
            continue;
        }
        QElapsedTimer reloj;
        reloj.start();
        const QList<objetoAuxiliar::datosMujer> mujeres = expedientes(cuantas, anno);
        std::printf("Informe %d sobre %d expedientes completos (10 citas repartidas por %d, todos "
                    "los tipos de expediente y areas; preparados en %.2f s)\n",
                    anno, cuantas, anno, reloj.nsecsElapsed() / 1e9);
        medirInforme(entorno, mujeres, *reglas, 0);
        medirInforme(entorno, mujeres, *reglas, 1);
        medirRecuentoSimple(mujeres, int(reglas->nombres().size()));
        medirTablas(entorno, mujeres, *reglas);
    }
    const QString copias = qEnvironmentVariable("BENCH_INFORME_COPIAS");
    if (!copias.isEmpty()) {
        QFile::remove(copias + QStringLiteral("/log.txt"));
        QFile::copy(entorno.rutaLog(), copias + QStringLiteral("/log.txt"));
    }
    return 0;
}
