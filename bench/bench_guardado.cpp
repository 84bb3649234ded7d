// Saves through the controller (Settings::guardarMujer) on a database of
// complete case files (the writer benchmark's profile), as the case-file
// editor makes them after the start-up read: 50 edits of a stored woman, the
// same edits each followed by the editor's re-read of her (Settings::leerMujer),
// and 50 new women (which first look for a duplicate among the women stored
// since the last read). Median and worst of each.
//
// The number of stored case files may be given on the command line (default 10000).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

#include "entornoPruebas.h"
#include "expedientesPrueba.h"
#include "settings.h"

namespace {

const quint64 primerId = 1700000000000ULL;
const int guardados = 50;

struct Medida
{
    QList<double> ms;
    int fallos = 0;
    void imprimir(const char *nombre)
    {
        std::sort(ms.begin(), ms.end());
        std::printf("  %-28s mediana %7.1f ms, peor %7.1f ms (%d guardados, %d fallos)\n", nombre,
                    ms.isEmpty() ? 0.0 : ms.at(ms.size() / 2), ms.isEmpty() ? 0.0 : ms.last(),
                    int(ms.size()), fallos);
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    pruebas::prepararEntorno();
    const int cantidad
        = argc > 1 && QByteArray(argv[1]).toInt() > 0 ? QByteArray(argv[1]).toInt() : 10000;

    pruebas::EntornoSettings e;
    const QString origen = QDir(e.carpeta()).filePath(QStringLiteral("informe.pdf"));
    {
        QFile f(origen);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(20 * 1024, 'x'));
    }
    QElapsedTimer reloj;
    reloj.start();
    pruebas::sembrarMujeres(
        e, pruebas::mujeresCompletas(cantidad, primerId, pruebas::perfilCompleto(), origen));
    std::printf("Guardado por el controlador sobre %d expedientes completos (sembrados en %lld "
                "ms)\n",
                cantidad, reloj.elapsed());
    std::fflush(stdout);

    e.iniciarSesion(objetoAuxiliar::Admin);
    if (e->leerDatos(objetoAuxiliar::tipoLecturaDatos::Inicio, QDate::currentDate()))
        std::printf("  la lectura de inicio ha fallado\n");

    // The editor opens her (a read of kind Mujer) and saves her edited.
    auto editada = [&](int i) {
        const quint64 id = primerId + quint64((i * 197) % cantidad);
        e->leerDatos(objetoAuxiliar::tipoLecturaDatos::Mujer, e->mapaMujeres.value(id).indexDB);
        objetoAuxiliar::datosMujer m = e->mapaMujeres.value(id);
        m.observaciones = QStringLiteral("Editada %1").arg(i);
        m.estadoEnBaseDatos = 2;
        return m;
    };

    Medida edicion, edicionYLectura, nuevas;
    for (int i = 0; i < guardados; ++i) {
        const objetoAuxiliar::datosMujer m = editada(i);
        reloj.restart();
        const bool bien = e->guardarMujer(m) == objetoAuxiliar::Mujer_Guardada_Correctamente;
        edicion.ms << reloj.nsecsElapsed() / 1e6;
        edicion.fallos += bien ? 0 : 1;
    }
    edicion.imprimir("mujer editada:");

    for (int i = 0; i < guardados; ++i) {
        const objetoAuxiliar::datosMujer m = editada(guardados + i);
        reloj.restart();
        const bool bien = e->guardarMujer(m) == objetoAuxiliar::Mujer_Guardada_Correctamente
            && e->leerMujer(m.id).id == m.id;
        edicionYLectura.ms << reloj.nsecsElapsed() / 1e6;
        edicionYLectura.fallos += bien ? 0 : 1;
    }
    edicionYLectura.imprimir("editada y releida:");

    for (int i = 0; i < guardados; ++i) {
        const objetoAuxiliar::datosMujer m = pruebas::mujerCompleta(
            primerId + quint64(cantidad + i), cantidad + i, pruebas::perfilCompleto(), origen);
        reloj.restart();
        const bool bien = e->guardarMujer(m) == objetoAuxiliar::Mujer_Guardada_Correctamente;
        nuevas.ms << reloj.nsecsElapsed() / 1e6;
        nuevas.fallos += bien ? 0 : 1;
    }
    nuevas.imprimir("mujer nueva:");
    return 0;
}
