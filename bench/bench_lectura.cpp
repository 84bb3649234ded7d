// Full (Todo) and start-up (Inicio) reads of complete case files through the
// controller and its worker thread, against the floor of reading the same
// tables without deciphering anything.

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include <cstdio>

#include "entornoPruebas.h"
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    pruebas::prepararEntorno();
    QTextStream salida(stdout);
    salida << "Lectura de expedientes completos (ms): lectura real / suelo sin descifrar = razon\n";
    for (int cantidad : {1000, 10000}) {
        pruebas::EntornoSettings e;
        QElapsedTimer siembra;
        siembra.start();
        pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(cantidad));
        salida << cantidad << " expedientes sembrados en " << siembra.elapsed() << " ms\n";

        QSqlDatabase db = e.conexionAparte();
        for (auto tipo :
             {objetoAuxiliar::tipoLecturaDatos::Todo, objetoAuxiliar::tipoLecturaDatos::Inicio}) {
            const bool todo = tipo == objetoAuxiliar::tipoLecturaDatos::Todo;
            const qint64 real = lectura(e, tipo, cantidad);
            const qint64 base = todo ? suelo(db, tablasTodo) : suelo(db, tablasInicio);
            salida << QStringLiteral("  %1 %2: %3 ms / %4 ms = %5x\n")
                          .arg(todo ? QStringLiteral("Todo  ") : QStringLiteral("Inicio"))
                          .arg(cantidad, 5)
                          .arg(real, 6)
                          .arg(base, 5)
                          .arg(base > 0 ? double(real) / double(base) : 0.0, 0, 'f', 1);
            salida.flush();
        }
    }
    return 0;
}
