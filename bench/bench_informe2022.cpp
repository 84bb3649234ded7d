// Time of the 2022 report over 10,000 complete case files built in memory:
// the whole annual run (the 44 statistics filling the real template, the
// save included) and the 44 statistics in table mode with the table window
// swapped out. Appointment dates spread over 2022; every case kind and every
// professional area is present.

#include "entornoPruebas.h"
#include "widgetsPrueba.h"
#include "reports/Memoria2022.h"
#include "reports/reglas/reglas2022.h"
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

// The report object with its run steps open to the benchmark.
class memoriaMedida : public Memoria2022
{
public:
    using Memoria::ejecutarEstadistica;
    using Memoria::ejecutarGrupo;
    using Memoria::finalizarExportacion;
    using Memoria::iniciarExportacion;
    using Memoria2022::Memoria2022;
};

QList<objetoAuxiliar::datosMujer> expedientes(int cuantas)
{
    // The writer benchmark's case file, without attached files.
    tamanoExpediente n = perfilCompleto();
    n.ficheros = 0;

    // Codes of the test installation: none, social, psychology, legal, both
    // child psychologists, coordinator, other professionals, social educator.
    const QList<int> profesionales{0, 1, 3, 5, 6, 7, 8, 10, 11};
    const QDate inicio(2022, 1, 1);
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
        mujeres << m;
    }
    return mujeres;
}

void medirInformeAnual(EntornoSettings &entorno, const QList<objetoAuxiliar::datosMujer> &mujeres)
{
    QTemporaryDir carpeta;
    memoriaMedida memoria(entorno.settings(), mujeres, 0);
    ConductorDialogos conductor;
    CapturaUrls captura;
    conductor.responder([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (!d)
            return;
        d->setDirectory(carpeta.path());
        escribir(d, QStringLiteral("fileNameEdit"), QStringLiteral("Memoria 2022"));
        static_cast<QDialog *>(d)->accept();
    });

    QElapsedTimer reloj;
    reloj.start();
    // The save dialog is answered inside; its time is reported apart.
    if (!memoria.iniciarExportacion(QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA"))) {
        std::printf("El informe no ha empezado\n");
        return;
    }
    const double inicio = reloj.nsecsElapsed() / 1e9;
    reloj.restart();
    for (const informes::grupoInforme &g : informes::reglas2022().grupos)
        memoria.ejecutarGrupo(g.nombre);
    const double estadisticas = reloj.nsecsElapsed() / 1e9;
    reloj.restart();
    memoria.finalizarExportacion();
    const double guardar = reloj.nsecsElapsed() / 1e9;
    conductor.esperarTerminado();

    std::printf("informe anual: 44 estadisticas %.2f s, guardar %.2f s, total %.2f s"
                " (copia, dialogo y lectura de la plantilla %.2f s aparte; documento %.1f KiB)\n",
                estadisticas, guardar, estadisticas + guardar, inicio,
                QFileInfo(memoria.pathFichero).size() / 1024.0);
    std::fflush(stdout);
}

void medirTablas(EntornoSettings &entorno, const QList<objetoAuxiliar::datosMujer> &mujeres)
{
    int ventanas = 0;
    sustituirEjecucionTabla([&ventanas](QDialog &) { ++ventanas; });
    memoriaMedida memoria(entorno.settings(), mujeres, 0);
    QElapsedTimer reloj;
    reloj.start();
    for (const QString &nombre : informes::reglas2022().nombres())
        memoria.ejecutarEstadistica(nombre, false);
    const double segundos = reloj.nsecsElapsed() / 1e9;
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
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0)
        cuantas = QByteArray(argv[1]).toInt();
    EntornoSettings entorno;
    QElapsedTimer reloj;
    reloj.start();
    const QList<objetoAuxiliar::datosMujer> mujeres = expedientes(cuantas);
    std::printf("Informe 2022 sobre %d expedientes completos (10 citas repartidas por 2022, todos "
                "los tipos de expediente y areas; preparados en %.2f s)\n",
                cuantas, reloj.nsecsElapsed() / 1e9);
    medirInformeAnual(entorno, mujeres);
    medirTablas(entorno, mujeres);
    return 0;
}
