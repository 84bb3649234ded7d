// Write throughput of the record writer: complete case files saved one by one
// into a fresh copy of the template database, as the controller does (one
// transaction per woman, the session log written, attached files copied).

#include "baseDatosPrueba.h"
#include "entornoPruebas.h"
#include "store/dialectoBaseDatos.h"
#include "store/guardarBaseDatos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

using namespace pruebas;

static void medir(int cuantas)
{
    BaseDatosPrueba base;
    if (!base.valida()) {
        std::printf("No se ha podido preparar la base de datos\n");
        return;
    }
    // As every controller write does on a SQLite installation.
    dialectoBaseDatos::prepararEscritura(base.db, 1);

    const QString origen = base.dir.filePath(QStringLiteral("informe.pdf"));
    {
        QFile f(origen);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(20 * 1024, 'x'));
    }

    const tamanoExpediente n = perfilCompleto();

    QList<objetoAuxiliar::datosMujer> mujeres;
    mujeres.reserve(cuantas);
    for (int i = 0; i < cuantas; ++i)
        mujeres << mujerCompleta(1700000000000ULL + quint64(i), i, n, origen);

    guardarBaseDatos escritor(base.db, instalacionPrueba(), base.rutaLog, base.rutaDb);
    int fallos = 0;
    QElapsedTimer reloj;
    reloj.start();
    for (const auto &m : qAsConst(mujeres))
        if (!escritor.guardarMujer(m))
            ++fallos;
    const double segundos = reloj.nsecsElapsed() / 1e9;

    const int filas = base.contar(QStringLiteral("Mujer"));
    base.db.close();
    std::printf(
        "%6d expedientes: %8.2f s, %8.1f expedientes/s, base de datos %7.1f MiB, log %7.1f MiB"
        " (guardadas %d, fallos %d)\n",
        cuantas, segundos, cuantas / segundos, QFileInfo(base.rutaDb).size() / 1048576.0,
        QFileInfo(base.rutaLog).size() / 1048576.0, filas, fallos);
    std::fflush(stdout);
}

// The field cipher alone, for scale: a complete case file above enciphers
// about 300 values (every text and date of the woman and of her child rows).
static void medirCifrado()
{
    const int llamadas = 300000;
    const QString valor = QStringLiteral("Calle Mayor 1, 2º B");
    QElapsedTimer reloj;
    reloj.start();
    qint64 total = 0;
    for (int i = 0; i < llamadas; ++i)
        total += objetoAuxiliar::cifrarTexto(valor, 1).size();
    const double segundos = reloj.nsecsElapsed() / 1e9;
    std::printf("cifrado en modo 1: %d valores en %.2f s, %.1f us por valor (%lld caracteres)\n",
                llamadas, segundos, segundos * 1e6 / llamadas, total);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!prepararEntorno())
        return 1;
    std::printf(
        "Escritura de expedientes completos (3 agresores, 2 dependientes, 2 ordenes, 3 violencias,"
        " 2 ayudas, 2 derivaciones, 10 citas, 20 respuestas de escala, 45 puntos de plan,"
        " 10 de evaluacion, 2 ficheros)\n");
    // The sizes to measure may be given on the command line (for example "1000").
    QList<int> cuantas;
    for (int i = 1; i < argc; ++i)
        if (const int n = QByteArray(argv[i]).toInt(); n > 0)
            cuantas << n;
    if (cuantas.isEmpty())
        cuantas = {1000, 10000};
    for (int n : qAsConst(cuantas))
        medir(n);
    medirCifrado();
    return 0;
}
