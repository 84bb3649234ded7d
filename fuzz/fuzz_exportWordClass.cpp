// The Word engine's reading on a document whose main part is the input: read,
// replace a placeholder, save (the package stays in memory).

#include "ExportarWord/exportWordClass.h"
#include "comunFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t largo)
{
    comunFuzz::contarEntrada();
    static exportWordClass motor;
    motor.setPaquete(comunFuzz::paquete({{"word/document.xml", comunFuzz::bytes(datos, largo)}}));
    motor.setPathImagen(QString());
    std::string texto = motor.leerDocumento();
    if (texto.empty())
        return 0;
    exportWordClass::reemplazarMarcador(texto, "$T01$",
                                        exportWordClass::escaparTexto(QStringLiteral("a & <b>")));
    motor.setTextoDocumento(texto);
    motor.guardarDocumento();
    return 0;
}
