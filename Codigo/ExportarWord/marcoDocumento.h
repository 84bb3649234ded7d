#ifndef MARCODOCUMENTO_H
#define MARCODOCUMENTO_H

// The frame in which every document of the program is written: a per-case
// Word document, a report run or a workbook.
//
// A document never overwrites its target until it is complete: the template is
// copied to a unique temporary file beside the target (readable and writable by
// its owner only), filled and saved there, and then renamed over the target in
// one step. On any failure the temporary file goes and a file the user chose
// to overwrite stays whole. The result is a codigoExportacion:
//   0 done and handed to the desktop;
//   1 the document could not be put at the chosen path;
//   2 the folder cannot be written or the template cannot be read;
//   3 saved, but the desktop did not open it;
//   4 the document could not be filled or saved.

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#include "ExportarWord/exportWordClass.h"
#include "core/codigoExportacion.h"
#include "core/objetoAuxiliar.h"

// "X" for true, an empty text for false: the tick cells of the plan documents.
QString textoMarcaX(bool marcado);
// The date as "dd/MM/yyyy"; empty for 1900-01-01 (no date) or an invalid date.
QString textoFecha(const QDate &fecha);

// The value of one placeholder, as plain text: it is escaped on its way into
// the document. With saltosDeLinea every line end (CR LF) becomes a Word line
// break, the only markup a document puts into a value; a lone LF stays text.
struct valorMarcador
{
    valorMarcador() = default;
    valorMarcador(const QString &t, bool saltos = false)
        : texto(t)
        , saltosDeLinea(saltos)
    { }
    valorMarcador(const char *t)
        : texto(QString::fromUtf8(t))
    { }

    QString texto;
    bool saltosDeLinea = false;

    bool operator==(const valorMarcador &otro) const
    {
        return texto == otro.texto && saltosDeLinea == otro.saltosDeLinea;
    }
};

// Placeholder ("$01$", "@12@") -> value. A filler gives a value to every
// placeholder its template holds, an empty one where it has nothing to print,
// so that no placeholder is left in a document as text.
using mapaMarcadores = QMap<QString, valorMarcador>;

// The text that goes between "<w:t>" and "</w:t>" for a value.
std::string textoParaDocumento(const valorMarcador &valor);

// Replaces the placeholders of the map in the document text in one pass from
// its start: the first run whose whole text is a placeholder gets the value,
// later copies stay. What was put in is never searched again, so a value that
// reads like a placeholder ("$16$" typed in a note) prints as typed. Returns
// the placeholders found, in document order.
QStringList reemplazarMarcadores(std::string &texto, const mapaMarcadores &valores);

// The target side of the frame: a temporary copy of a template beside the
// target, put in place of the target by one rename. Works for any file kind.
class destinoExportacion
{
public:
    explicit destinoExportacion(const QString &ruta);
    ~destinoExportacion(); // a copy never put in place is removed
    destinoExportacion(const destinoExportacion &) = delete;
    destinoExportacion &operator=(const destinoExportacion &) = delete;

    // Copies the template (a resource or a file) to a new temporary file beside
    // the target, owner read and write only. False when the template cannot be
    // read or the folder cannot be written.
    bool copiarPlantilla(const QString &plantilla);
    QString rutaTemporal() const { return temporal; }

    // Renames the temporary file over the target. False, with the temporary
    // file removed and the target as it was, when that fails or no regular
    // file stands at the target afterwards.
    bool colocar();
    void descartar();

    QString ruta() const { return destino; }

private:
    QString destino;
    QString temporal;
};

// The wait cursor while it lives, where there is a GUI; restaurar() ends it
// early (before the desktop is asked to open a document).
class cursorEspera
{
public:
    cursorEspera();
    ~cursorEspera();
    cursorEspera(const cursorEspera &) = delete;
    cursorEspera &operator=(const cursorEspera &) = delete;
    void restaurar();

private:
    bool puesto = false;
};

// Hands a finished document to the desktop's default handler (through
// QDesktopServices, which tests replace with URL handlers); false when it is
// refused or there is no desktop.
bool abrirDocumento(const QString &ruta);

// The Word frame. Usage:
//   marcoDocumento marco(ruta, plantilla, ayuntamiento);
//   codigoExportacion c = marco.abrir();            // 0, or 2
//   ... fill marco.motor(): get, replace, set ...   (only when c is 0)
//   c = marco.terminar();                           // 0, 1, 3 or 4
// The wait cursor shows from abrir() until the document is in place; the
// frame restores it on every path, also when it ends without terminar().
class marcoDocumento
{
public:
    // The logo ":/Imagenes/" + municipality + "/logoInicio.png" goes into the
    // package entry entradaLogo. A caller that keeps an engine of its own (a
    // report object, whose statistics read and write its text) passes it as
    // motorExterno; it must outlive the frame.
    marcoDocumento(const QString &ruta, const QString &plantilla,
                   const objetoAuxiliar::datosAyuntamiento &ayuntamiento,
                   const QString &entradaLogo = QStringLiteral("word/media/image1.png"),
                   exportWordClass *motorExterno = nullptr);
    ~marcoDocumento();
    marcoDocumento(const marcoDocumento &) = delete;
    marcoDocumento &operator=(const marcoDocumento &) = delete;

    codigoExportacion abrir();
    exportWordClass &motor() { return motorWord; }
    codigoExportacion terminar();

    // Why the last step failed, for the log (empty when none did).
    QString error() const { return mensajeError; }

private:
    void restaurarCursor();

    destinoExportacion destino;
    QString plantilla;
    QString logo;
    QString entradaLogo;
    exportWordClass motorPropio;
    exportWordClass &motorWord;
    bool cursorPuesto = false;
    bool abierto = false;
    QString mensajeError;
};

// A whole per-case document: the frame with every placeholder of the map
// replaced in one pass.
codigoExportacion crearDocumentoWord(const QString &plantilla, const QString &ruta,
                                     const objetoAuxiliar::datosAyuntamiento &ayuntamiento,
                                     const mapaMarcadores &valores);

#endif // MARCODOCUMENTO_H
