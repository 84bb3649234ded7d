/*
 * Parses one XML part of a package with expat while it is read piece by piece from an entradaZip,
 * so a big part is never held whole. The static callbacks find the object through expat's user
 * data and forward to its inicio, fin and texto; character data is delivered only after
 * capturarTexto(true). Each element's depth is counted against the constructor's limit and a DTD
 * is refused. The first reason for a failure is kept in motivo, and avanzar reports every later
 * call as a failure.
 */
#include "office/xmlPorTrozos.h"

#include "office/paqueteZip.h"

#include <expat.h>

#include <cstring>

namespace {

// Bytes handed to the parser at a time.
constexpr int tamanoTrozo = 64 * 1024;

} // namespace

struct xmlPorTrozos::Privado
{
    XML_Parser parser = nullptr;
};

xmlPorTrozos::xmlPorTrozos(int profundidadMaxima)
    : d(new Privado)
    , nivelMaximo(profundidadMaxima)
{
    // A failed creation leaves the parser null; avanzar then reports it instead of parsing.
    d->parser = XML_ParserCreate(nullptr);
    if (!d->parser)
        return;
    XML_SetUserData(d->parser, this);
    XML_SetElementHandler(d->parser, &xmlPorTrozos::alEmpezar, &xmlPorTrozos::alTerminar);
    XML_SetStartDoctypeDeclHandler(d->parser, &xmlPorTrozos::alDtd);
}

xmlPorTrozos::~xmlPorTrozos()
{
    if (d->parser)
        XML_ParserFree(d->parser);
}

void xmlPorTrozos::texto(const char *, int)
{ }

void xmlPorTrozos::capturarTexto(bool si)
{
    if (d->parser)
        XML_SetCharacterDataHandler(d->parser, si ? &xmlPorTrozos::alTexto : nullptr);
}

void xmlPorTrozos::fallar(const QString &razon)
{
    // Only the first reason is kept, and XML_StopParser makes the parse in progress return an
    // error, which avanzar reports with that reason.
    if (motivo.isEmpty())
        motivo = razon;
    XML_StopParser(d->parser, XML_FALSE);
}

// "x:sheetData" gives "sheetData". The parser is created without namespace processing, so names
// keep their prefixes; only the prefix is dropped, the namespace is not checked.
const char *xmlPorTrozos::nombreLocal(const char *nombre)
{
    const char *p = std::strchr(nombre, ':');
    return p ? p + 1 : nombre;
}

// Expat passes name and value pairs ending in a null pointer; the first attribute whose local name
// matches wins.
const char *xmlPorTrozos::atributo(const char **atributos, const char *local)
{
    for (const char **a = atributos; a && *a; a += 2)
        if (std::strcmp(nombreLocal(*a), local) == 0)
            return a[1];
    return nullptr;
}

void xmlPorTrozos::alEmpezar(void *yo, const char *nombre, const char **atributos)
{
    auto *x = static_cast<xmlPorTrozos *>(yo);
    // Example with a limit of 3: the root is level 1, its child 2, the grandchild 3, and a fourth
    // level fails.
    if (++x->nivel > x->nivelMaximo) {
        x->fallar(QStringLiteral("anida más de %1 niveles").arg(x->nivelMaximo));
        return;
    }
    x->inicio(nombre, atributos);
}

void xmlPorTrozos::alTerminar(void *yo, const char *nombre)
{
    auto *x = static_cast<xmlPorTrozos *>(yo);
    // fin runs before the count drops, so it sees the same level its inicio saw.
    x->fin(nombre);
    --x->nivel;
}

void xmlPorTrozos::alTexto(void *yo, const char *s, int largo)
{
    static_cast<xmlPorTrozos *>(yo)->texto(s, largo);
}

void xmlPorTrozos::alDtd(void *yo, const char *, const char *, const char *, int)
{
    // No part of a workbook declares one; its entities could expand without end.
    static_cast<xmlPorTrozos *>(yo)->fallar(QStringLiteral("declara un DTD"));
}

xmlPorTrozos::Estado xmlPorTrozos::avanzar(entradaZip &entrada)
{
    if (!d->parser) {
        motivo = QStringLiteral("no hay memoria para leerla");
        return Fallo;
    }
    // Sticky states: after a failure or the end, the entry is not read any further.
    if (!motivo.isEmpty())
        return Fallo;
    if (terminado)
        return Fin;
    // A small part gets a buffer of its own size (one byte more lets the read
    // that finds its end share the call), not a whole piece.
    const int trozo = int(qMin<qint64>(tamanoTrozo, entrada.tamano() + 1));
    // Expat's own buffer is filled directly, so the bytes are never copied.
    void *buffer = XML_GetBuffer(d->parser, trozo);
    if (!buffer) {
        motivo = QStringLiteral("no hay memoria para leerla");
        return Fallo;
    }
    const qint64 n = entrada.leer(static_cast<char *>(buffer), trozo);
    if (n < 0) {
        motivo = entrada.error();
        return Fallo;
    }
    // The last call hands expat zero bytes marked final, which lets it report elements left
    // unclosed.
    terminado = n == 0;
    if (XML_ParseBuffer(d->parser, int(n), terminado ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
        // A reason already set by fallar (depth or DTD) stays; otherwise expat's line and message
        // are given.
        if (motivo.isEmpty())
            motivo = QStringLiteral("no es XML válido (línea %1: %2)")
                         .arg(XML_GetCurrentLineNumber(d->parser))
                         .arg(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(d->parser))));
        return Fallo;
    }
    return terminado ? Fin : Sigue;
}

bool xmlPorTrozos::leerTodo(entradaZip &entrada)
{
    // Each call parses one piece; true only when the whole part was parsed without failure.
    Estado e;
    do
        e = avanzar(entrada);
    while (e == Sigue);
    return e == Fin;
}
