// The readers of the configuration files: the safe XML reader, config.xml's
// interpretation and the key file.

#include "comunFuzz.h"
#include "core/cifrado.h"
#include "core/xmlSeguro.h"
#include "shell/reglas/ficherosConfiguracion.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    const QByteArray contenido(reinterpret_cast<const char *>(datos), int(largo));
    xmlSeguro::Documento documento;
    QString error;
    xmlSeguro::leer(contenido, &documento, &error);
    ficherosConfiguracion::datosConfig config;
    ficherosConfiguracion::leerConfig(contenido, &config, &error);
    const QString ruta
        = comunFuzz::escribirFichero(contenido, QString::fromLatin1(nombreFicheroClaves));
    cargarClavesCifrado(QFileInfo(ruta).absolutePath(), &error);
    return 0;
}
