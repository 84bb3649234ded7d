// Calls per second of the field cipher on the short values a case file holds
// (names, dates, addresses, a sentence of notes): mode 1 (SQLite file) and the
// AES modes, each way, in one thread and in two threads at once (the GUI thread
// and the reader's worker thread cipher at the same time).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QVector>

#include <cstdio>
#include <functional>

#include "core/cifrado.h"
#include "core/objetoAuxiliar.h"

namespace {

// Values of the lengths and kinds stored in a case file, 10 to 200 characters.
QVector<QString> valoresTipicos()
{
    return {
        QStringLiteral("María José"),
        QStringLiteral("Fernández García"),
        QStringLiteral("12/03/1980"),
        QStringLiteral("2024-05-17 10:30:00"),
        QStringLiteral("Calle Mayor 1, 2º B"),
        QStringLiteral("Peñaranda de Duero (Burgos)"),
        QStringLiteral("Trabajadora social del centro de servicios sociales"),
        QStringLiteral(
            "Acude acompañada por su hermana. Refiere episodios de violencia psicológica "
            "desde hace dos años; se le informa de los recursos disponibles y de la orden "
            "de protección. Se acuerda nueva cita en quince días."),
    };
}

struct Medida
{
    double llamadasPorSegundo = 0;
    qint64 caracteres = 0; // keeps the work from being optimised away
};

// Runs `operacion` over the values for at least `minimoMs` milliseconds.
Medida medir(const QVector<QString> &valores,
             const std::function<QString(const QString &)> &operacion, int minimoMs = 700)
{
    Medida m;
    qint64 llamadas = 0;
    QElapsedTimer reloj;
    reloj.start();
    do {
        for (int vuelta = 0; vuelta < 200; ++vuelta)
            for (const QString &v : valores) {
                m.caracteres += operacion(v).size();
                ++llamadas;
            }
    } while (reloj.elapsed() < minimoMs);
    m.llamadasPorSegundo = llamadas / (reloj.nsecsElapsed() / 1e9);
    return m;
}

// The same measure in the calling thread and one more thread at once; gives the
// sum of both threads' rates.
Medida medirEnDosHilos(const QVector<QString> &valores,
                       const std::function<QString(const QString &)> &operacion)
{
    Medida otra;
    QThread *hilo = QThread::create([&] { otra = medir(valores, operacion); });
    hilo->start();
    Medida esta = medir(valores, operacion);
    hilo->wait();
    delete hilo;
    esta.llamadasPorSegundo += otra.llamadasPorSegundo;
    esta.caracteres += otra.caracteres;
    return esta;
}

void linea(const char *nombre, const Medida &uno, const Medida &dos)
{
    std::printf("  %-34s %12.0f llamadas/s   %12.0f llamadas/s (2 hilos)   %5.2f us/llamada\n",
                nombre, uno.llamadasPorSegundo, dos.llamadasPorSegundo,
                1e6 / uno.llamadasPorSegundo);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!fijarClavesCifrado(
            QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccdd"),
            QStringLiteral("ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433ff"),
            0x1234567890abcdefULL))
        return 1;

    const QVector<QString> valores = valoresTipicos();
    std::printf("Cifrado de campos: %d valores tipicos de 10 a 200 caracteres, en turno\n",
                valores.size());

    for (int modo : {1, 0}) {
        QVector<QString> guardados;
        for (const QString &v : valores) {
            guardados << objetoAuxiliar::cifrarTexto(v, modo);
            if (objetoAuxiliar::descifrarTexto(guardados.last(), modo) != v) {
                std::printf("El modo %d no devuelve el texto cifrado\n", modo);
                return 1;
            }
        }
        auto cifrar = [modo](const QString &v) { return objetoAuxiliar::cifrarTexto(v, modo); };
        auto descifrar
            = [modo](const QString &v) { return objetoAuxiliar::descifrarTexto(v, modo); };
        const QByteArray nombreCifrar
            = modo == 1 ? "modo 1 (SQLite) cifrarTexto" : "modo 0 (AES) cifrarTexto";
        const QByteArray nombreDescifrar
            = modo == 1 ? "modo 1 (SQLite) descifrarTexto" : "modo 0 (AES) descifrarTexto";
        linea(nombreCifrar.constData(), medir(valores, cifrar), medirEnDosHilos(valores, cifrar));
        linea(nombreDescifrar.constData(), medir(guardados, descifrar),
              medirEnDosHilos(guardados, descifrar));
    }

    // A long repetitive value goes through compression both ways.
    const QVector<QString> largo = {QStringLiteral("violencia de género ").repeated(40)};
    const QVector<QString> largoGuardado = {objetoAuxiliar::cifrarTexto(largo.first(), 1)};
    linea(
        "modo 1, 800 caracteres comprimidos",
        medir(largo, [](const QString &v) { return objetoAuxiliar::cifrarTexto(v, 1); }),
        medirEnDosHilos(largo, [](const QString &v) { return objetoAuxiliar::cifrarTexto(v, 1); }));
    linea(
        "  y su descifrado",
        medir(largoGuardado, [](const QString &v) { return objetoAuxiliar::descifrarTexto(v, 1); }),
        medirEnDosHilos(largoGuardado,
                        [](const QString &v) { return objetoAuxiliar::descifrarTexto(v, 1); }));
    return 0;
}
