// The zip layer on any bytes: open, list and read every entry.

#include "comunFuzz.h"
#include "office/paqueteZip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    const QString ruta
        = comunFuzz::escribirFichero(QByteArray(reinterpret_cast<const char *>(datos), int(largo)));
    paqueteZip paquete;
    if (!paquete.abrir(ruta))
        return 0;
    for (int i = 0; i < paquete.numeroEntradas(); ++i) {
        QByteArray entrada;
        paquete.leerEntrada(i, entrada);
    }
    return 0;
}
