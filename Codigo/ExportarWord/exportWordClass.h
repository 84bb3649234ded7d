#ifndef EXPORTWORDCLASS_H
#define EXPORTWORDCLASS_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QStringList>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class paqueteZip;

// Fills a copy of a Word (.docx) template.
//
// The caller copies a template to a file of its own and then:
//   setPathFichero(file) -> leerDocumento() -> setPathImagen(logo)
//   [-> setNombreImagen(entry) when the template's logo is not "word/media/image2.png"]
//   -> any rounds of getTextoDocumento(), reemplazarMarcador(...), setTextoDocumento(...)
//   -> guardarDocumento() == 0 on success.
//
// The document text is "word/document.xml" printed with one element a line,
// indented with tabs, without XML declaration, so a placeholder typed as the
// whole text of one run reads "<w:t>$T01$</w:t>". Values are inserted as
// given (markup included, for line breaks); plain text must go through
// escaparTexto() first.
class exportWordClass : public QObject
{
    Q_OBJECT
public:
    // A pugixml writer that collects what it is given into one byte string.
    struct xml_string_writer : pugi::xml_writer
    {
        std::string result;
        void write(const void *data, size_t size) override;
    };

    explicit exportWordClass(QObject *parent = nullptr);
    ~exportWordClass() override;

    void setPathFichero(const QString &path);
    // Works on a package in memory instead of a file: leerDocumento reads it
    // and guardarDocumento puts the new package, uncompressed, in its place
    // (paquete()).
    void setPaquete(const QByteArray &paquete);
    QByteArray paquete() const;
    // Reads, parses and prints "word/document.xml" of the package; returns the
    // text, empty when the package cannot be read or its main part is missing
    // or not well-formed (and then guardarDocumento fails).
    std::string leerDocumento();
    std::string getTextoDocumento() const;
    void setTextoDocumento(const std::string &texto);
    // The text moved out and back, for a round of replacements that copies no
    // document: until it is set again the engine holds an empty text.
    std::string tomarTextoDocumento();
    void setTextoDocumento(std::string &&texto);
    void setPathImagen(const QString &path);
    void setNombreImagen(const QString &nombre);

    // Replaces the first "<w:t>" + marcador + "</w:t>" of texto by
    // "<w:t>" + valor + "</w:t>"; true when one was found.
    static bool reemplazarMarcador(std::string &texto, const std::string &marcador,
                                   const std::string &valor);

    // Fills the text in rounds, as a report fills it statistic after
    // statistic: each value (placeholder, text already fit for the document)
    // goes into the first run whose whole text is its placeholder
    // ("<w:t>$B12$</w:t>") and that no earlier round filled; a placeholder
    // given twice in a round keeps its first value, one the text lacks is
    // skipped. The runs are found in one reading of the text, at the first
    // round, and the values are put in when the text is next taken or saved,
    // so a round costs what its values cost, not a reading of the whole
    // document; what was put in is never searched again. Setting or reading
    // the text anew drops the rounds not yet put in. Returns the placeholders
    // filled, in document order.
    QStringList rellenarMarcadores(const std::vector<std::pair<std::string, std::string>> &valores);

    // Plain text made fit for a document: "&", "<" and ">" escaped and the
    // characters that XML cannot carry dropped. Every caller that puts plain
    // text (names, labels, free text) into a document uses this.
    static std::string escaparTexto(const QString &texto);

    // Writes the new package (main part first, the template's other entries
    // in their order, the logo last) and puts it in place of the file. 0 on
    // success; non-zero, with the file untouched, on failure.
    int guardarDocumento();

    // A main part ("word/document.xml") that unpacks to more than this is
    // refused: the program's templates and documents hold well under a
    // megabyte, and its tree and listing take many times its size in memory.
    static constexpr qint64 tamanoMaximoDocumento = 8ll * 1024 * 1024;

    // Why the last read or save failed (for the log).
    QString error() const { return mensajeError; }

private:
    bool abrirPaquete(paqueteZip &paquete) const;
    // The text with the values of the rounds in it.
    std::string textoRelleno() const;
    void ponerRelleno();

    struct indiceMarcadores;
    std::unique_ptr<indiceMarcadores> relleno; // while rounds are waiting

    pugi::xml_document document;
    std::string pathFichero;
    bool enMemoria = false;
    QByteArray paqueteMemoria;
    std::string textoDocumento;
    QString pathImagen;
    QString nombreImagen;
    bool lecturaCorrecta = false;
    QString mensajeError;
};

#endif // EXPORTWORDCLASS_H
