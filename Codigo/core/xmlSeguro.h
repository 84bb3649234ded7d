#ifndef XMLSEGURO_H
#define XMLSEGURO_H

// The reader of the program's small configuration files (config.xml,
// settings.xml, claves.xml). These files are a root element with a few
// children holding text; anything else a file could hold to exhaust memory or
// the stack is refused: a DTD (and with it every entity declaration), a
// reference to an entity other than XML's own, elements nested deeper than a
// configuration ever is, and a file larger than one ever is. A refused file is
// reported exactly like one that is not well-formed.

#include <QByteArray>
#include <QList>
#include <QString>

namespace xmlSeguro {

// Largest file read, in bytes; these files hold a few hundred.
constexpr qint64 tamannoMaximo = 1024 * 1024;
// Deepest nesting of elements accepted (the root counts as 1).
constexpr int profundidadMaxima = 32;

struct Elemento
{
    QString nombre;
    QString texto; // its own and its descendants' text, whitespace-only pieces left out
};

struct Documento
{
    QString raiz;              // the root element's name
    QList<Elemento> elementos; // the root's child elements, in document order
};

// Reads a document from its bytes. False when it is not well-formed or is
// refused as above; *error (when given) then holds a Spanish description that
// starts with the reason and ends with the parser's own words, if any.
bool leer(const QByteArray &contenido, Documento *documento, QString *error = nullptr);

// What reading a file gave.
enum class Lectura {
    Leido,    // *contenido holds the file
    NoExiste, // there is no such file
    NoSeAbre, // it exists but cannot be read
    Grande    // larger than tamannoMaximo: refused unread
};

// Reads a whole file of at most tamannoMaximo bytes. *error (when given) gets
// a Spanish description when it is not read.
Lectura leerFichero(const QString &ruta, QByteArray *contenido, QString *error = nullptr);

} // namespace xmlSeguro

#endif // XMLSEGURO_H
