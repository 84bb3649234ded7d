// The readers of the configuration files: the safe XML reader, config.xml's
// interpretation and the key file.

#include "comunFuzz.h"
#include "core/cifrado.h"
#include "core/xmlSeguro.h"
#include "shell/reglas/ficherosConfiguracion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    comunFuzz::contarEntrada();
    const QByteArray contenido = comunFuzz::bytes(datos, largo);
    xmlSeguro::Documento documento;
    QString error;
    xmlSeguro::leer(contenido, &documento, &error);
    ficherosConfiguracion::datosConfig config;
    ficherosConfiguracion::leerConfig(contenido, &config, &error);
    cargarClavesCifrado(contenido, QStringLiteral("claves.xml"), &error);
    return 0;
}
