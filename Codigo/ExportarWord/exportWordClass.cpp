#include "ExportarWord/exportWordClass.h"

#include "office/paqueteZip.h"
#include "office/textoXml.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

const char *const parteDocumento = "word/document.xml";

// Whitespace-only text is kept when it is the whole text of an element: a run
// holding one blank must not lose it (see quitarBlancosDeMaquetacion).
constexpr unsigned opcionesLectura = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Elements whose text is document text: only there is a text of blanks
// content (a run holding one blank); anywhere else it is layout of the XML.
bool esElementoDeTexto(const char *nombre)
{
    const char *dosPuntos = std::strchr(nombre, ':');
    const char *local = dosPuntos ? dosPuntos + 1 : nombre;
    return std::strcmp(local, "t") == 0 || std::strcmp(local, "instrText") == 0
        || std::strcmp(local, "delText") == 0 || std::strcmp(local, "delInstrText") == 0;
}

bool soloBlancos(const char *texto)
{
    for (; *texto; ++texto)
        if (*texto != ' ' && *texto != '\t' && *texto != '\n' && *texto != '\r')
            return false;
    return true;
}

// The parse keeps a text of blanks when it is all an element holds; drop it
// again from every element that is not a text element, so that an empty
// element prints as such.
void quitarBlancosDeMaquetacion(pugi::xml_node raiz)
{
    std::vector<pugi::xml_node> pendientes{raiz};
    while (!pendientes.empty()) {
        pugi::xml_node n = pendientes.back();
        pendientes.pop_back();
        const pugi::xml_node unico = n.first_child();
        if (unico && unico.type() == pugi::node_pcdata && !unico.next_sibling()
            && soloBlancos(unico.value()) && !esElementoDeTexto(n.name())) {
            n.remove_child(unico);
            continue;
        }
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element)
                pendientes.push_back(c);
    }
}

// pugixml lets a bare "&" and references to unknown entities through, Word
// does not: every "&" must start one of the five predefined references or a
// character reference to a character XML allows.
bool referenciasCorrectas(const std::string &texto)
{
    for (size_t i = texto.find('&'); i != std::string::npos; i = texto.find('&', i + 1)) {
        const size_t fin = texto.find(';', i + 1);
        if (fin == std::string::npos)
            return false;
        const std::string nombre = texto.substr(i + 1, fin - i - 1);
        if (nombre == "amp" || nombre == "lt" || nombre == "gt" || nombre == "quot"
            || nombre == "apos")
            continue;
        if (nombre.size() < 2 || nombre[0] != '#')
            return false;
        const bool hex = nombre[1] == 'x';
        const std::string cifras = nombre.substr(hex ? 2 : 1);
        if (cifras.empty())
            return false;
        uint codigo = 0;
        for (const char c : cifras) {
            const int valor = std::isdigit(static_cast<unsigned char>(c))
                ? c - '0'
                : (hex && std::isxdigit(static_cast<unsigned char>(c))
                       ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                       : -1);
            if (valor < 0)
                return false;
            codigo = codigo * (hex ? 16 : 10) + uint(valor);
            if (codigo > 0x10FFFF)
                return false;
        }
        if (!textoXml::caracterPermitido(codigo))
            return false;
    }
    return true;
}

// Deeper nesting than any real document has. The listing puts one tab per
// level on every line, so without a bound it grows with the square of the
// depth: a few hundred bytes of packed XML could ask for gigabytes.
constexpr int profundidadMaxima = 256;
// The listing is held, searched and copied in memory: beyond this it is
// refused rather than built.
constexpr size_t tamanoMaximoListado = 32u * 1024 * 1024;

// Works out, without printing it, whether the listing of the document stays
// within the caps: the XML itself plus one tab per level on each line a node
// takes (an element holding elements takes two).
bool listadoAcotado(const pugi::xml_node &raiz, size_t tamanoXml)
{
    size_t tamano = tamanoXml;
    std::vector<std::pair<pugi::xml_node, size_t>> pendientes{{raiz, 0}};
    while (!pendientes.empty()) {
        const auto [nodo, nivel] = pendientes.back();
        pendientes.pop_back();
        if (nivel > size_t(profundidadMaxima))
            return false;
        bool conElementos = false;
        for (pugi::xml_node c = nodo.first_child(); c; c = c.next_sibling()) {
            conElementos = conElementos || c.type() == pugi::node_element;
            pendientes.emplace_back(c, nivel + 1);
        }
        tamano += (nivel + 1) * (conElementos ? 2 : 1);
        if (tamano > tamanoMaximoListado)
            return false;
    }
    return true;
}

// A main part whose tree and listing would take many times its size in
// memory (see tamanoMaximoDocumento).
bool documentoDemasiadoGrande(const QString &ruta)
{
    paqueteZip paquete;
    return paquete.abrir(ruta)
        && paquete.tamanoEntrada(QString::fromLatin1(parteDocumento))
        > exportWordClass::tamanoMaximoDocumento;
}

} // namespace

void exportWordClass::xml_string_writer::write(const void *data, size_t size)
{
    result.append(static_cast<const char *>(data), size);
}

// The runs "<w:t>...</w:t>" of the text as they were when the first round
// came, found as reemplazarMarcadores finds them, and the values the rounds
// gave them. The keys point into the text, which stays as it is while the
// index lives.
struct exportWordClass::indiceMarcadores
{
    struct tramo
    {
        size_t contenido; // first byte of the run's text
        size_t fin;       // its "</w:t>"
    };
    struct copias
    {
        std::vector<size_t> tramos; // in document order
        size_t llenas = 0;          // the first ones, filled
    };
    std::vector<tramo> tramos;
    std::unordered_map<std::string_view, copias> porTexto;
    std::vector<std::pair<size_t, std::string>> valores; // tramo -> value

    explicit indiceMarcadores(const std::string &texto)
    {
        static const std::string inicio = "<w:t>";
        static const std::string final = "</w:t>";
        const std::string_view vista(texto);
        for (size_t i = texto.find(inicio); i != std::string::npos;) {
            const size_t contenido = i + inicio.size();
            const size_t fin = texto.find(final, contenido);
            if (fin == std::string::npos)
                break;
            porTexto[vista.substr(contenido, fin - contenido)].tramos.push_back(tramos.size());
            tramos.push_back(tramo{contenido, fin});
            i = texto.find(inicio, fin + final.size());
        }
    }
};

exportWordClass::exportWordClass(QObject *parent)
    : QObject(parent)
    , pathImagen(QStringLiteral(":/Images/Desarrollo/image2.png"))
    , nombreImagen(QStringLiteral("word/media/image2.png"))
{ }

exportWordClass::~exportWordClass() = default;

void exportWordClass::setPathFichero(const QString &path)
{
    pathFichero = path.toUtf8().toStdString();
    enMemoria = false;
    paqueteMemoria.clear();
}

void exportWordClass::setPaquete(const QByteArray &paquete)
{
    pathFichero.clear();
    enMemoria = true;
    paqueteMemoria = paquete;
}

QByteArray exportWordClass::paquete() const
{
    return paqueteMemoria;
}

bool exportWordClass::abrirPaquete(paqueteZip &paquete) const
{
    return enMemoria ? paquete.abrirDatos(paqueteMemoria)
                     : paquete.abrir(QString::fromStdString(pathFichero));
}

std::string exportWordClass::leerDocumento()
{
    document.reset();
    relleno.reset();
    textoDocumento.clear();
    lecturaCorrecta = false;
    mensajeError.clear();

    const QString ruta = QString::fromStdString(pathFichero);
    if (documentoDemasiadoGrande(ruta)) {
        mensajeError = QStringLiteral("No se puede leer el documento %1: %2")
                           .arg(ruta, paqueteZip::textoRechazo());
        return textoDocumento;
    }

    paqueteZip paquete;
    QByteArray bytes;
    if (!abrirPaquete(paquete)
        || !paquete.leerEntrada(QString::fromLatin1(parteDocumento), bytes)) {
        mensajeError
            = QStringLiteral("No se puede leer el documento %1: %2").arg(ruta, paquete.error());
        return textoDocumento;
    }
    paquete.cerrar();
    // Parsed where it lies: the tree points into these bytes, no second copy.
    const pugi::xml_parse_result resultado = document.load_buffer_inplace(
        bytes.data(), size_t(bytes.size()), opcionesLectura, pugi::encoding_utf8);
    if (!resultado || !document.document_element()) {
        mensajeError = QStringLiteral("El documento %1 está dañado: %2")
                           .arg(ruta, QString::fromUtf8(resultado.description()));
        document.reset();
        return textoDocumento;
    }
    quitarBlancosDeMaquetacion(document.document_element());
    if (!listadoAcotado(document.document_element(), size_t(bytes.size()))) {
        mensajeError = QStringLiteral("No se puede leer el documento %1: %2")
                           .arg(ruta, paqueteZip::textoRechazo());
        document.reset();
        return textoDocumento;
    }
    xml_string_writer escritor;
    document.print(escritor, "\t", pugi::format_indent, pugi::encoding_auto, 0);
    textoDocumento = escritor.result;
    document.reset(); // only the text is needed from here on
    lecturaCorrecta = true;
    return textoDocumento;
}

std::string exportWordClass::getTextoDocumento() const
{
    return relleno ? textoRelleno() : textoDocumento;
}

void exportWordClass::setTextoDocumento(const std::string &texto)
{
    relleno.reset();
    textoDocumento = texto;
}

std::string exportWordClass::tomarTextoDocumento()
{
    ponerRelleno();
    return std::exchange(textoDocumento, std::string());
}

void exportWordClass::setTextoDocumento(std::string &&texto)
{
    relleno.reset();
    textoDocumento = std::move(texto);
}

QStringList
exportWordClass::rellenarMarcadores(const std::vector<std::pair<std::string, std::string>> &valores)
{
    if (!relleno)
        relleno = std::make_unique<indiceMarcadores>(textoDocumento);
    std::unordered_set<std::string_view> dados;
    std::vector<size_t> llenos;
    for (const auto &valor : valores) {
        if (!dados.insert(valor.first).second)
            continue; // a second value of the round
        const auto copias = relleno->porTexto.find(valor.first);
        if (copias == relleno->porTexto.end()
            || copias->second.llenas == copias->second.tramos.size())
            continue;
        const size_t tramo = copias->second.tramos.at(copias->second.llenas++);
        relleno->valores.emplace_back(tramo, valor.second);
        llenos.push_back(tramo);
    }
    std::sort(llenos.begin(), llenos.end());
    QStringList encontrados;
    for (const size_t tramo : llenos) {
        const indiceMarcadores::tramo &t = relleno->tramos.at(tramo);
        encontrados << QString::fromUtf8(textoDocumento.data() + t.contenido,
                                         int(t.fin - t.contenido));
    }
    return encontrados;
}

std::string exportWordClass::textoRelleno() const
{
    std::vector<const std::pair<size_t, std::string> *> orden;
    orden.reserve(relleno->valores.size());
    size_t tamano = textoDocumento.size();
    for (const auto &valor : relleno->valores) {
        orden.push_back(&valor);
        tamano += valor.second.size();
    }
    std::sort(orden.begin(), orden.end(),
              [](const auto *a, const auto *b) { return a->first < b->first; });
    std::string texto;
    texto.reserve(tamano);
    size_t desde = 0;
    for (const auto *valor : orden) {
        const indiceMarcadores::tramo &t = relleno->tramos.at(valor->first);
        texto.append(textoDocumento, desde, t.contenido - desde);
        texto += valor->second;
        desde = t.fin;
    }
    texto.append(textoDocumento, desde, std::string::npos);
    return texto;
}

void exportWordClass::ponerRelleno()
{
    if (!relleno)
        return;
    std::string texto = textoRelleno();
    relleno.reset(); // its keys point into the old text
    textoDocumento = std::move(texto);
}

void exportWordClass::setPathImagen(const QString &path)
{
    pathImagen = path;
}

void exportWordClass::setNombreImagen(const QString &nombre)
{
    nombreImagen = nombre;
}

bool exportWordClass::reemplazarMarcador(std::string &texto, const std::string &marcador,
                                         const std::string &valor)
{
    const std::string buscado = "<w:t>" + marcador + "</w:t>";
    const size_t posicion = texto.find(buscado);
    if (posicion == std::string::npos)
        return false;
    texto.replace(posicion, buscado.size(), "<w:t>" + valor + "</w:t>");
    return true;
}

std::string exportWordClass::escaparTexto(const QString &texto)
{
    const QString limpio = textoXml::quitarNoPermitidos(texto);
    std::string resultado;
    const QByteArray bytes = limpio.toUtf8();
    resultado.reserve(size_t(bytes.size()));
    for (const char c : bytes) {
        switch (c) {
        case '&': resultado += "&amp;"; break;
        case '<': resultado += "&lt;"; break;
        case '>': resultado += "&gt;"; break;
        default: resultado += c;
        }
    }
    return resultado;
}

int exportWordClass::guardarDocumento()
{
    ponerRelleno();
    const QString ruta = QString::fromStdString(pathFichero);
    if (!lecturaCorrecta) {
        // Never put an empty or broken document in place of the file.
        if (mensajeError.isEmpty())
            mensajeError = QStringLiteral("No se ha leído ningún documento que guardar.");
        return 1;
    }
    {
        // A value inserted without escaping would leave a document Word refuses.
        pugi::xml_document prueba;
        const pugi::xml_parse_result resultado = prueba.load_buffer(
            textoDocumento.data(), textoDocumento.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!resultado || !prueba.document_element() || !referenciasCorrectas(textoDocumento)) {
            mensajeError = QStringLiteral("El texto del documento no es XML válido: %1")
                               .arg(resultado ? QStringLiteral("\"&\" sin escapar")
                                              : QString::fromUtf8(resultado.description()));
            return 2;
        }
    }

    paqueteZip origen;
    if (!abrirPaquete(origen)) {
        mensajeError = origen.error();
        return 3;
    }
    QByteArray logo;
    {
        QFile fichero(pathImagen);
        if (fichero.open(QIODevice::ReadOnly))
            logo = fichero.readAll();
    }
    // An unreadable logo keeps the template's own image rather than leaving
    // an empty picture that the document still refers to.
    const bool ponerLogo = !logo.isEmpty();

    // A package kept in memory is not compressed: it only stays to be read.
    escritorZip nuevo(enMemoria ? 0 : 6);
    nuevo.anadirEntrada(QString::fromLatin1(parteDocumento),
                        QByteArray::fromStdString(textoDocumento));
    for (int i = 0; i < origen.numeroEntradas(); ++i) {
        const QString nombre = origen.nombreEntrada(i);
        if (nombre == QLatin1String(parteDocumento) || (ponerLogo && nombre == nombreImagen))
            continue;
        QByteArray datos;
        if (!origen.leerEntrada(i, datos)) {
            mensajeError = origen.error();
            return 4;
        }
        nuevo.anadirEntrada(nombre, datos);
    }
    if (ponerLogo)
        nuevo.anadirEntrada(nombreImagen, logo);
    origen.cerrar();

    QByteArray construido;
    if (!(enMemoria ? nuevo.construir(construido) : nuevo.guardar(ruta))) {
        mensajeError = nuevo.error();
        return 5;
    }
    if (enMemoria)
        paqueteMemoria = construido;
    return 0;
}
