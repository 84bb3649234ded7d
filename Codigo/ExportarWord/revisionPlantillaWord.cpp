/*
 * Checks that a Word template's placeholders will be met by reemplazarMarcadores. revisar reads
 * word/document.xml out of the package and passes the bytes to revisarDocumento. That function
 * parses them with pugixml, groups every w:t by its nearest w:p, and searches the joined text of
 * each paragraph for the placeholder pattern. Because the search runs on joined text, a
 * placeholder split across runs is still found and reported. Each match must be the whole text of
 * one attribute-free w:t, and its copies are counted against repetidos.
 */
#include "ExportarWord/revisionPlantillaWord.h"

#include "office/paqueteZip.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <pugixml.hpp>

#include <cstring>

namespace {

struct textoRun
{
    pugi::xml_node nodo;
    int inicio; // position in the paragraph's joined text
    QString texto;
};

// The name is compared literally as "w:" plus local, by prefix and not by namespace URI.
bool esW(const pugi::xml_node &n, const char *local)
{
    return n.type() == pugi::node_element && std::strncmp(n.name(), "w:", 2) == 0
        && std::strcmp(n.name() + 2, local) == 0;
}

} // namespace

revisionPlantillaWord revisionPlantillaWord::revisar(const QString &rutaDocx,
                                                     const QStringList &repetidos)
{
    paqueteZip paquete;
    QByteArray documento;
    if (!paquete.abrir(rutaDocx)
        || !paquete.leerEntrada(QStringLiteral("word/document.xml"), documento)) {
        revisionPlantillaWord r;
        r.problemas << QStringLiteral("No se puede leer word/document.xml de %1: %2")
                           .arg(rutaDocx, paquete.error());
        return r;
    }
    return revisarDocumento(documento, repetidos);
}

revisionPlantillaWord revisionPlantillaWord::revisarDocumento(const QByteArray &documentoXml,
                                                              const QStringList &repetidos)
{
    revisionPlantillaWord r;
    pugi::xml_document doc;
    const pugi::xml_parse_result resultado
        = doc.load_buffer(documentoXml.constData(), size_t(documentoXml.size()),
                          pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!resultado) {
        r.problemas << QStringLiteral("word/document.xml no es XML válido: %1")
                           .arg(QString::fromUtf8(resultado.description()));
        return r;
    }

    // Text elements grouped by the paragraph that holds them (the nearest one:
    // a text box inside a run has paragraphs of its own).
    QVector<pugi::xml_node> parrafos;
    QHash<size_t, QVector<textoRun>> porParrafo;
    for (const pugi::xpath_node &x : doc.select_nodes("//w:t")) {
        const pugi::xml_node t = x.node();
        pugi::xml_node p = t.parent();
        while (p && !esW(p, "p"))
            p = p.parent();
        // A paragraph is keyed by its node's address. Text elements outside any w:p all share key
        // 0 and a null node.
        const size_t clave = p ? reinterpret_cast<size_t>(p.internal_object()) : 0;
        // The first w:t seen adds the paragraph, so parrafos stays in document order.
        if (!porParrafo.contains(clave))
            parrafos.append(p);
        QVector<textoRun> &lista = porParrafo[clave];
        // Example: runs "$0" and "1$" get inicio 0 and 2. The joined "$01$" matches at 0, but no
        // run equals it, so it is reported as split.
        const int inicio = lista.isEmpty() ? 0 : lista.last().inicio + lista.last().texto.size();
        lista.append({t, inicio, QString::fromUtf8(t.text().get())});
    }

    static const QRegularExpression patron(QStringLiteral("\\$[A-Za-z0-9]+\\$|@[0-9]+@"));
    QHash<QString, int> vistos;
    for (const pugi::xml_node &p : qAsConst(parrafos)) {
        const QVector<textoRun> &lista
            = porParrafo.value(p ? reinterpret_cast<size_t>(p.internal_object()) : 0);
        QString unido;
        for (const textoRun &t : lista)
            unido += t.texto;
        auto it = patron.globalMatch(unido);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString marcador = m.captured();
            const textoRun *entero = nullptr;
            for (const textoRun &t : lista)
                if (t.inicio == m.capturedStart() && t.texto == marcador)
                    entero = &t;
            if (!entero) {
                r.problemas << QStringLiteral("El marcador %1 está partido entre varios textos o "
                                              "mezclado con otro texto (\"%2\").")
                                   .arg(marcador, unido.simplified());
                continue;
            }
            // Any attribute makes the element start with "<w:t " rather than "<w:t>", which the
            // engine does not match.
            if (entero->nodo.first_attribute()) {
                r.problemas << QStringLiteral("El marcador %1 tiene atributos en su elemento w:t y "
                                              "no se reemplazaría.")
                                   .arg(marcador);
                continue;
            }
            ++r.textos;
            const int veces = ++vistos[marcador];
            // A placeholder is reported once, when its count first passes what is allowed. That is
            // the second copy normally, or the third for one listed in repetidos.
            if (veces == (repetidos.contains(marcador) ? 3 : 2))
                r.problemas
                    << QStringLiteral(
                           "El marcador %1 está repetido: solo se reemplazaría la primera vez.")
                           .arg(marcador);
            if (veces == 1)
                r.marcadores << marcador;
        }
    }
    // A listed placeholder that stands fewer than twice is reported here; three or more copies
    // were already reported above.
    for (const QString &marcador : repetidos) {
        if (vistos.value(marcador) < 2)
            r.problemas << QStringLiteral("El marcador %1 debería estar dos veces y está %2.")
                               .arg(marcador)
                               .arg(vistos.value(marcador));
    }
    return r;
}
