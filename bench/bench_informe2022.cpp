// Time of the 2022 and 2023 reports, each over 10,000 complete case files
// built in memory with dates over its year: the whole annual run (the 44
// statistics filling the real template, the save included) and the 44
// statistics in table mode with the table window swapped out. Every case kind
// and every professional area is present.

#include "entornoPruebas.h"
#include "widgetsPrueba.h"
#include "reports/Memoria2022.h"
#include "reports/Memoria2023.h"
#include "reports/reglas/reglas2022.h"
#include "reports/reglas/reglas2023.h"
#include "reports/ventanaTablaInforme.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace pruebas;

namespace {

// A year's report object with its run steps open to the benchmark.
template <typename Clase> class memoriaMedida : public Clase
{
public:
    using Clase::Clase;
    using Memoria::ejecutarEstadistica;
    using Memoria::ejecutarGrupo;
    using Memoria::finalizarExportacion;
    using Memoria::iniciarExportacion;
};

// Every field is derived from the index i alone, so two runs build identical records. For example
// i = 30 gives case kind 3 (30 % 9), a man (30 % 5 == 0), and a first attention on 26 January:
// (390 % 730) - 365 = 25 days after 1 January.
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
        // i % 9 cycles through the values 0 to 8, so once there are nine records or more, every
        // case kind has at least one record.
        m.expediente = quint8(i % 9);
        m.sexo = i % 5 == 0 ? objetoAuxiliar::Hombre : objetoAuxiliar::Mujer;
        // The offset runs from -365 to 364 days, so first attentions spread over the year before
        // the report as well as over the report year itself.
        m.fechaPrimeraAtencion = inicio.addDays((i * 13) % 730 - 365);
        // 45 nationalities and 35 regions: more than the 30 rows of the document.
        m.paisOrigen = QStringLiteral("Pais %1").arg(i % 45);
        m.zonaGeografica = QStringLiteral("Region %1").arg(i % 35);
        for (int k = 0; k < m.citas.size(); ++k) {
            objetoAuxiliar::datosCita &c = m.citas[k];
            // The offset stays within 0 to 364, so each appointment falls inside the report year.
            // For example i = 1 and k = 2 give 37 + 58 = 95 days after 1 January.
            const QDate dia = inicio.addDays((i * 37 + k * 29) % 365);
            // k % 8 puts the hour between 9 and 16.
            c.fechaCita = QDateTime(dia, QTime(9 + k % 8, 0));
            // The creation date is 0 to 59 days before the appointment, so it can fall in the
            // previous year for appointments early in January.
            c.fechaCreacion = dia.addDays(-((i + k) % 60));
            // Only indices where (i + k) is a multiple of 7 are on the waiting list, about one
            // appointment in seven.
            c.listaEspera = (i + k) % 7 == 0;
            // Because the index also moves with k, one record's appointments cycle through the
            // nine codes instead of all going to one professional.
            c.profesional = profesionales.at((i + k) % profesionales.size());
            c.acude = (i + k) % 3;
            c.tipoCita = (i + k) % 9;
        }
        const QDate baja = inicio.addDays((i * 11) % 365);
        for (objetoAuxiliar::datosAsistencia *a :
             {&m.asesoriaPsicologica, &m.asesoriaPsicologicaItinerante,
              &m.asesoriaPsicologicaMunicipal, &m.asesoriaAtencionSocial, &m.asesoriaJuridica}) {
            // Only every fourth record gets a leave date inside the year; the rest get 1900-01-01,
            // which is before any report year.
            a->bajaFecha = i % 4 == 0 ? baja : QDate(1900, 1, 1);
            a->motivoBaja = i % 9;
        }
        m.atenpro.tipoGestion = quint8(i % 3);
        m.atenpro.fechaAlta = baja;
        mujeres << m;
    }
    return mujeres;
}

// Times the annual run in three phases: the start (dialog and template), the statistics group by
// group, and the save. The start is printed apart from the other two. Clase selects the year's
// report class through memoriaMedida.
template <typename Clase>
void medirInformeAnual(EntornoSettings &entorno, const QList<objetoAuxiliar::datosMujer> &mujeres,
                       const informes::reglasAnno &reglas)
{
    // This is declared before memoria, so it is destroyed after it. The folder is removed at
    // return, after the saved document has been measured.
    QTemporaryDir carpeta;
    memoriaMedida<Clase> memoria(entorno.settings(), mujeres, 0);
    ConductorDialogos conductor;
    CapturaUrls captura;
    // Only the save dialog is answered: it is pointed at the temporary folder, given the name
    // "Memoria" and accepted. Any other widget passes through untouched.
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
    if (!memoria.iniciarExportacion(reglas.anual.nombrePorDefecto, reglas.anual.logoEnImagen1)) {
        std::printf("El informe no ha empezado\n");
        return;
    }
    const double inicio = reloj.nsecsElapsed() / 1e9;
    reloj.restart();
    for (const informes::grupoInforme &g : reglas.grupos)
        memoria.ejecutarGrupo(g.nombre);
    const double estadisticas = reloj.nsecsElapsed() / 1e9;
    reloj.restart();
    memoria.finalizarExportacion();
    const double guardar = reloj.nsecsElapsed() / 1e9;
    // The wait comes after the last reading, so it is not counted in any figure.
    conductor.esperarTerminado();

    std::printf("informe anual: 44 estadisticas %.2f s, guardar %.2f s, total %.2f s"
                " (copia, dialogo y lectura de la plantilla %.2f s aparte; documento %.1f KiB)\n",
                estadisticas, guardar, estadisticas + guardar, inicio,
                QFileInfo(memoria.pathFichero).size() / 1024.0);
    std::fflush(stdout);
}

// Runs every statistic in table mode, with the table window's execution replaced by a counter.
// This way the time covers building the tables but not showing them.
template <typename Clase>
void medirTablas(EntornoSettings &entorno, const QList<objetoAuxiliar::datosMujer> &mujeres,
                 const informes::reglasAnno &reglas)
{
    int ventanas = 0;
    sustituirEjecucionTabla([&ventanas](QDialog &) { ++ventanas; });
    memoriaMedida<Clase> memoria(entorno.settings(), mujeres, 0);
    QElapsedTimer reloj;
    reloj.start();
    for (const QString &nombre : reglas.nombres())
        memoria.ejecutarEstadistica(nombre, false);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    // The replacement is cleared so that later runs get the normal table window again.
    sustituirEjecucionTabla(nullptr);
    std::printf("44 estadisticas en tabla: %.2f s (%d ventanas construidas)\n", segundos, ventanas);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!prepararEntorno())
        return 1;
    int cuantas = 10000;
    // A missing, zero, negative or non-numeric argument keeps the default of 10000.
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0)
        cuantas = QByteArray(argv[1]).toInt();
    EntornoSettings entorno;
    // The records are built anew for each year so that their dates fall in that year. Their
    // preparation time is printed before the two measurements and is not part of them.
    auto medir = [&](int anno, auto anual, auto tablas, const informes::reglasAnno &reglas) {
        QElapsedTimer reloj;
        reloj.start();
        const QList<objetoAuxiliar::datosMujer> mujeres = expedientes(cuantas, anno);
        std::printf("Informe %d sobre %d expedientes completos (10 citas repartidas por el año, "
                    "todos los tipos de expediente y areas; preparados en %.2f s)\n",
                    anno, cuantas, reloj.nsecsElapsed() / 1e9);
        anual(entorno, mujeres, reglas);
        tablas(entorno, mujeres, reglas);
    };
    medir(2022, medirInformeAnual<Memoria2022>, medirTablas<Memoria2022>, informes::reglas2022());
    medir(2023, medirInformeAnual<Memoria2023>, medirTablas<Memoria2023>, informes::reglas2023());
    return 0;
}
