// The Word engine's reading on a document whose main part is the input: read,
// replace a placeholder, save.

#include "ExportarWord/exportWordClass.h"
#include "comunFuzz.h"
#include "office/paqueteZip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    escritorZip escritor(1);
    escritor.anadirEntrada(QStringLiteral("word/document.xml"),
                           QByteArray(reinterpret_cast<const char *>(datos), int(largo)));
    QByteArray paquete;
    if (!escritor.construir(paquete))
        return 0;
    exportWordClass motor;
    motor.setPathFichero(comunFuzz::escribirFichero(paquete, QStringLiteral("documento.docx")));
    std::string texto = motor.leerDocumento();
    if (texto.empty())
        return 0;
    exportWordClass::reemplazarMarcador(texto, "$T01$",
                                        exportWordClass::escaparTexto(QStringLiteral("a & <b>")));
    motor.setTextoDocumento(texto);
    motor.setPathImagen(QString());
    motor.guardarDocumento();
    return 0;
}
