#include "core/tiposInstalacion.h"

namespace tiposInstalacion {

bool valido(int tipo)
{
    return tipo >= 0 && tipo <= 3;
}

bool esServidor(int tipo)
{
    return tipo == 0 || tipo == 2 || tipo == 3;
}

bool esFicheroSqlite(int tipo)
{
    return tipo == ficheroSqlite;
}

ModoCifrado modoCifrado(int modo)
{
    switch (modo) {
    case 0:
    case 2:
    case 3: return ModoCifrado::Aes;
    // ficheroSqlite is 1 and modoConfiguracion is 4, so no label repeats 0, 2 or 3.
    case ficheroSqlite: return ModoCifrado::Marco64;
    case modoConfiguracion: return ModoCifrado::Xor;
    default: return ModoCifrado::Ninguno;
    }
}

bool aplicanPragmas(int tipo)
{
    return tipo != 2 && tipo != 3;
}

} // namespace tiposInstalacion
