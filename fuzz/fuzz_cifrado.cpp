// The field cipher's decoders on any stored text, in every mode, and the
// 64-bit-key frame decoder on any bytes.

#include "comunFuzz.h"
#include "core/cifrado.h"
#include "core/objetoAuxiliar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    comunFuzz::contarEntrada();
    static const bool claves = fijarClavesCifrado(
        QString(60, QLatin1Char('a')), QString(60, QLatin1Char('b')), 0x0123456789abcdefull);
    if (!claves)
        abort();
    const QByteArray bytes(reinterpret_cast<const char *>(datos), int(largo));
    const QString texto = QString::fromUtf8(bytes);
    for (int modo = 0; modo < 4; ++modo)
        (void)objetoAuxiliar::descifrarTexto(texto, modo);
    cifradoClave64 cifrado(0x0123456789abcdefull);
    (void)cifrado.descifrarABytes(bytes);
    (void)cifrado.descifrarATexto(texto);
    return 0;
}
