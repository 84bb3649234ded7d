#ifndef XMLPORTROZOS_H
#define XMLPORTROZOS_H

#include <QString>

#include <memory>

class entradaZip;

// A package part read as XML piece by piece, for parts too big to hold as a
// document (a sheet's rows, its shared strings): the subclass is told of each
// element's start and end and of the text it asked for, and keeps only what
// it needs. A part that declares a DTD or nests elements deeper than the
// limit is refused with a clear reason, as is one that is no well-formed XML.
class xmlPorTrozos
{
public:
    explicit xmlPorTrozos(int profundidadMaxima = 256);
    virtual ~xmlPorTrozos();
    xmlPorTrozos(const xmlPorTrozos &) = delete;
    xmlPorTrozos &operator=(const xmlPorTrozos &) = delete;

    enum Estado { Sigue, Fin, Fallo };
    // Reads and parses the next piece of the entry.
    Estado avanzar(entradaZip &entrada);
    // Reads the entry to its end: true when it was whole and well-formed.
    bool leerTodo(entradaZip &entrada);

    // Why the part was refused (Spanish, without a final stop).
    QString error() const { return motivo; }

protected:
    // Names as written, prefix and all (see nombreLocal); atributos holds
    // name, value, name, value..., then null.
    virtual void inicio(const char *nombre, const char **atributos) = 0;
    virtual void fin(const char *nombre) = 0;
    // Text inside the elements, once capturarTexto(true) asked for it.
    virtual void texto(const char *s, int largo);

    void capturarTexto(bool si);
    // Stops the parse; avanzar then answers Fallo with this reason.
    void fallar(const QString &razon);
    int profundidad() const { return nivel; }

public:
    static const char *nombreLocal(const char *nombre);
    // The value of an attribute by local name, or null.
    static const char *atributo(const char **atributos, const char *local);

private:
    struct Privado;
    std::unique_ptr<Privado> d;
    int nivel = 0;
    int nivelMaximo;
    QString motivo;
    bool terminado = false;

    static void alEmpezar(void *yo, const char *nombre, const char **atributos);
    static void alTerminar(void *yo, const char *nombre);
    static void alTexto(void *yo, const char *s, int largo);
    static void alDtd(void *yo, const char *, const char *, const char *, int);
};

#endif // XMLPORTROZOS_H
