// Reads of complete case files (the writer benchmark's profile) through the
// controller and its worker thread: the full read (Todo) and the start-up read
// (Inicio), each against the floor of running the same statements through the
// same driver without deciphering anything, alternated and taken as the median
// of several runs; the completion of the records a feature asks for after a
// start-up read (Settings::completarRegistros), the first time and once they
// are whole; and the first read of the new women (Mujeres) of a session, as
// asked before saving a new woman or deleting one.
//
// On a SQLite file the real read takes its tables on several threads, each on
// a connection of its own, while the floor runs them one after another on one
// connection: the ratio can fall below 1. Run it under `taskset -c N` to see
// both on one core.
//
// Sizes may be given on the command line (default 1000 and 10000).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#include "entornoPruebas.h"
#include "expedientesPrueba.h"
#include "memoriaProceso.h"
#include "settings.h"

namespace {

const char *const tablasTodo[] = {"SELECT * FROM Mujer",
                                  "SELECT * FROM datosVivienda",
                                  "SELECT * FROM datosAtenpro",
                                  "SELECT * FROM tipoAsistencia",
                                  "SELECT * FROM datosBaja",
                                  "SELECT * FROM Agresor",
                                  "SELECT * FROM Citas",
                                  "SELECT * FROM Dependiente",
                                  "SELECT * FROM Derivaciones",
                                  "SELECT * FROM Ayudas",
                                  "SELECT * FROM datosIncidenciasAtenpro",
                                  "SELECT * FROM datosCentroEmergencia",
                                  "SELECT * FROM OrdenJudicial",
                                  "SELECT * FROM tipoViolencias",
                                  "SELECT * FROM Ficheros",
                                  "SELECT * FROM escalaRiesgo",
                                  "SELECT * FROM planIndividualizado",
                                  "SELECT * FROM evaluacionInicial",
                                  "SELECT indexDB, fecha FROM EventosCalendario"};

const char *const tablasInicio[] = {"SELECT * FROM Mujer",
                                    "SELECT * FROM datosVivienda",
                                    "SELECT * FROM datosAtenpro",
                                    "SELECT * FROM tipoAsistencia",
                                    "SELECT * FROM datosBaja",
                                    "SELECT * FROM Agresor",
                                    "SELECT indexDB, id, fechaCreacion, fechaCita, profesional, "
                                    "tipoCita, tipoCitaGrupal, tipoCitaOtra, acude, "
                                    "modalidadCita, listaEspera FROM Citas",
                                    "SELECT * FROM Derivaciones",
                                    "SELECT * FROM Ayudas",
                                    "SELECT * FROM datosCentroEmergencia",
                                    "SELECT * FROM OrdenJudicial",
                                    "SELECT * FROM tipoViolencias",
                                    "SELECT indexDB, fecha FROM EventosCalendario"};

// Reads every column of every row as text, deciphering nothing.
template <size_t N> qint64 suelo(QSqlDatabase db, const char *const (&consultas)[N])
{
    QElapsedTimer reloj;
    reloj.start();
    qint64 celdas = 0;
    for (const char *texto : consultas) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QString::fromLatin1(texto));
        const int columnas = q.record().count();
        while (q.next())
            for (int i = 0; i < columnas; ++i)
                celdas += q.value(i).toString().size() > 0 ? 1 : 0;
    }
    Q_UNUSED(celdas)
    return reloj.elapsed();
}

qint64 lectura(pruebas::EntornoSettings &e, objetoAuxiliar::tipoLecturaDatos tipo, int esperadas)
{
    e.iniciarSesion(objetoAuxiliar::Admin); // a fresh reader, as after a login
    QElapsedTimer reloj;
    reloj.start();
    const bool error = e->leerDatos(tipo, QDate::currentDate());
    const qint64 ms = reloj.elapsed();
    if (error || e->mapaMujeres.size() != esperadas)
        std::fprintf(stderr, "lectura incorrecta: error %d, %d mujeres\n", int(error),
                     int(e->mapaMujeres.size()));
    return ms;
}

qint64 mediana(QList<qint64> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores.isEmpty() ? 0 : valores.at(valores.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    pruebas::prepararEntorno();
    QTextStream salida(stdout);
    QList<int> cantidades;
    for (int i = 1; i < argc; ++i)
        if (const int n = QByteArray(argv[i]).toInt(); n > 0)
            cantidades << n;
    if (cantidades.isEmpty())
        cantidades = {1000, 10000};
    const int rondas = 5;

    salida << "Lectura de expedientes completos (3 agresores, 2 dependientes, 2 ordenes, "
              "3 violencias, 2 ayudas, 2 derivaciones, 10 citas, 20 respuestas de escala, "
              "45 puntos de plan, 10 de evaluacion, 2 ficheros)\n"
           << "mediana de " << rondas
           << " lecturas alternadas con el suelo (las mismas consultas sin descifrar), ms\n";
    for (int cantidad : qAsConst(cantidades)) {
        pruebas::EntornoSettings e;
        const QString origen = QDir(e.carpeta()).filePath(QStringLiteral("informe.pdf"));
        {
            QFile f(origen);
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray(20 * 1024, 'x'));
        }
        QElapsedTimer siembra;
        siembra.start();
        pruebas::sembrarMujeres(e,
                                pruebas::mujeresCompletas(cantidad, 1700000000000ULL,
                                                          pruebas::perfilCompleto(), origen));
        salida << cantidad << " expedientes sembrados en " << siembra.elapsed() << " ms\n";
        salida.flush();

        QSqlDatabase db = e.conexionAparte();
        for (auto tipo :
             {objetoAuxiliar::tipoLecturaDatos::Todo, objetoAuxiliar::tipoLecturaDatos::Inicio}) {
            const bool todo = tipo == objetoAuxiliar::tipoLecturaDatos::Todo;
            QList<qint64> reales, suelos;
            double pico = 0;
            for (int r = 0; r < rondas; ++r) {
                e.iniciarSesion(objetoAuxiliar::Admin);
                e->mapaMujeres.clear();
                const double antes = pruebas::memoriaProceso("VmRSS:");
                pruebas::reiniciarPicoMemoria();
                reales << lectura(e, tipo, cantidad);
                pico = qMax(pico, pruebas::memoriaProceso("VmHWM:") - antes);
                suelos << (todo ? suelo(db, tablasTodo) : suelo(db, tablasInicio));
            }
            const qint64 real = mediana(reales);
            const qint64 base = mediana(suelos);
            salida << QStringLiteral("  %1 %2: %3 ms / suelo %4 ms = %5x (peor %6 ms); "
                                     "memoria de la lectura %7 MiB\n")
                          .arg(todo ? QStringLiteral("Todo   ") : QStringLiteral("Inicio "))
                          .arg(cantidad, 5)
                          .arg(real, 6)
                          .arg(base, 5)
                          .arg(base > 0 ? double(real) / double(base) : 0.0, 0, 'f', 1)
                          .arg(*std::max_element(reales.begin(), reales.end()))
                          .arg(pico, 0, 'f', 0);
            salida.flush();
        }
        // What a feature that needs every record whole pays after a plain
        // start: the first time, the full read; once the women are whole, the
        // read of the changed ones.
        {
            QList<qint64> primeras, siguientes;
            for (int r = 0; r < rondas; ++r) {
                e.iniciarSesion(objetoAuxiliar::Admin);
                lectura(e, objetoAuxiliar::tipoLecturaDatos::Inicio, cantidad);
                QElapsedTimer reloj;
                reloj.start();
                const bool completos = e->completarRegistros();
                primeras << reloj.elapsed();
                reloj.restart();
                const bool alDia = e->completarRegistros();
                siguientes << reloj.elapsed();
                if (!completos || !alDia || e->mapaMujeres.size() != cantidad)
                    std::fprintf(stderr, "completar incorrecto\n");
            }
            salida << QStringLiteral("  Completar tras Inicio %1: %2 ms; ya completos: %3 ms\n")
                          .arg(cantidad, 5)
                          .arg(mediana(primeras), 6)
                          .arg(mediana(siguientes), 4);
            salida.flush();
        }
        // The first Mujeres read of a fresh reader holds nothing yet: every
        // stored woman is new to it.
        const qint64 mujeres = lectura(e, objetoAuxiliar::tipoLecturaDatos::Mujeres, cantidad);
        salida << QStringLiteral("  Mujeres %1 (primera lectura): %2 ms\n")
                      .arg(cantidad, 5)
                      .arg(mujeres, 6);
        salida.flush();
    }
    return 0;
}
