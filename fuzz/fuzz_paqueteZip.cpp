// The zip layer on any bytes: open, list, and read every entry both as its
// readers do, piece by piece and (up to the size a caller reads whole) at once.

#include "comunFuzz.h"
#include "office/paqueteZip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    comunFuzz::contarEntrada();
    paqueteZip paquete;
    if (!paquete.abrirDatos(comunFuzz::bytes(datos, largo)))
        return 0;
    // The Word engine reads its main part whole up to 8 MiB; larger parts are
    // only streamed.
    constexpr qint64 enteraHasta = 8 * 1024 * 1024;
    static char trozo[64 * 1024];
    for (int i = 0; i < paquete.numeroEntradas(); ++i) {
        const QString nombre = paquete.nombreEntrada(i);
        if (std::unique_ptr<entradaZip> entrada = paquete.abrirEntrada(nombre))
            while (entrada->leer(trozo, sizeof trozo) > 0) { }
        if (paquete.tamanoEntrada(nombre) <= enteraHasta) {
            QByteArray entera;
            paquete.leerEntrada(i, entera);
        }
    }
    return 0;
}
