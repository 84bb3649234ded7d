/*
 * Parses small XML documents from bytes into a root name plus a flat list of the root's children
 * with their gathered text. It refuses DTDs, entity references, nesting beyond profundidadMaxima
 * and input above tamannoMaximo. leerFichero loads a file's bytes under the same size cap, giving
 * bytes in the form leer takes. Both report failure through the optional error text that fallo
 * sets.
 */
#include "core/xmlSeguro.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace xmlSeguro {

namespace {

// Always returns false, so leer can return its result directly; leerFichero ignores it and returns
// its own code.
bool fallo(QString *error, const QString &texto)
{
    if (error)
        *error = texto;
    return false;
}

} // namespace

bool leer(const QByteArray &contenido, Documento *documento, QString *error)
{
    if (contenido.size() > tamannoMaximo)
        return fallo(error, QStringLiteral("ocupa más de %1 bytes").arg(tamannoMaximo));

    // The result builds in a local, so *documento stays untouched on every refusal or parse error.
    Documento leido;
    QXmlStreamReader xml(contenido);
    int profundidad = 0;
    bool hayRaiz = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return fallo(error,
                         QStringLiteral("no se admiten DTD ni declaraciones de entidades "
                                        "(línea %1)")
                             .arg(xml.lineNumber()));
        case QXmlStreamReader::EntityReference:
            return fallo(error,
                         QStringLiteral("no se admiten referencias a entidades (línea %1)")
                             .arg(xml.lineNumber()));
        case QXmlStreamReader::StartElement:
            if (++profundidad > profundidadMaxima)
                return fallo(error,
                             QStringLiteral("tiene más de %1 niveles de elementos (línea %2)")
                                 .arg(profundidadMaxima)
                                 .arg(xml.lineNumber()));
            // The root is depth 1 and its children depth 2; deeper elements make no entry. In
            // <c><a><b>x</b></a></c>, "a" becomes an element and "x" joins its text.
            if (profundidad == 1) {
                hayRaiz = true;
                leido.raiz = xml.name().toString();
            } else if (profundidad == 2) {
                leido.elementos.append({xml.name().toString(), QString()});
            }
            break;
        case QXmlStreamReader::EndElement: --profundidad; break;
        case QXmlStreamReader::Characters:
            // Text directly under the root is dropped. At depth 2 or more a child has already been
            // appended, so last() has an element.
            if (profundidad >= 2 && !xml.isWhitespace())
                leido.elementos.last().texto += xml.text();
            break;
        default: break;
        }
    }
    // A parse error stops the loop with atEnd true, so it is checked only once the loop ends.
    if (xml.hasError())
        return fallo(error,
                     QStringLiteral("línea %1, columna %2: %3")
                         .arg(xml.lineNumber())
                         .arg(xml.columnNumber())
                         .arg(xml.errorString()));
    if (!hayRaiz)
        return fallo(error, QStringLiteral("no tiene ningún elemento"));
    if (documento)
        *documento = leido;
    return true;
}

Lectura leerFichero(const QString &ruta, QByteArray *contenido, QString *error)
{
    QFile fichero(ruta);
    if (!fichero.exists()) {
        fallo(error, QStringLiteral("no existe"));
        return Lectura::NoExiste;
    }
    if (!fichero.open(QIODevice::ReadOnly)) {
        fallo(error, QStringLiteral("no se puede leer: ") + fichero.errorString());
        return Lectura::NoSeAbre;
    }
    // One byte more than allowed tells a file at the limit from a larger one,
    // without reading a large one whole.
    const QByteArray bytes = fichero.read(tamannoMaximo + 1);
    if (bytes.size() > tamannoMaximo) {
        fallo(error, QStringLiteral("ocupa más de %1 bytes").arg(tamannoMaximo));
        return Lectura::Grande;
    }
    if (contenido)
        *contenido = bytes;
    return Lectura::Leido;
}

} // namespace xmlSeguro
