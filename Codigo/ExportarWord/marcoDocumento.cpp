/*
 * Shared machinery for writing every document. destinoExportacion copies a template to a uniquely
 * named temporary file beside the target and renames it over the target in one step once it is
 * complete; cursorEspera holds the wait cursor. marcoDocumento joins the two with an
 * exportWordClass engine. abrir copies the template and loads the copy, the caller edits the
 * engine's text, and terminar saves, places and opens the result. reemplazarMarcadores and
 * textoParaDocumento put placeholder values into the document XML by scanning its text elements.
 */
#include "ExportarWord/marcoDocumento.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryFile>
#include <QUrl>

#include <cstdio>
#include <unordered_map>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The fixed date the system stores for "no date".
const QDate sinFecha(1900, 1, 1);

// Only an element written exactly as "<w:t>" matches, so a text element that carries attributes
// (such as xml:space) is never treated as a placeholder.
const std::string inicioTexto = "<w:t>";
const std::string finTexto = "</w:t>";

// Replaces destino by origen in one step, also when destino exists.
bool renombrarEncima(const QString &origen, const QString &destino)
{
#ifdef Q_OS_WIN
    // MOVEFILE_REPLACE_EXISTING lets the move overwrite an existing target, and
    // MOVEFILE_WRITE_THROUGH makes the call return only after the move has been flushed to disk.
    return MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(origen).utf16()),
                       reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(destino).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
        != 0;
#else
    return std::rename(QFile::encodeName(origen).constData(),
                       QFile::encodeName(destino).constData())
        == 0;
#endif
}

// The wait cursor exists only where there is a GUI application.
bool hayGui()
{
    // The cast is null both without an application object and under a plain QCoreApplication, so
    // tests without a GUI skip the cursor and the desktop.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QString textoMarcaX(bool marcado)
{
    return marcado ? QStringLiteral("X") : QString();
}

QString textoFecha(const QDate &fecha)
{
    // The stored placeholder date prints as an empty cell, just like an invalid date.
    if (!fecha.isValid() || fecha == sinFecha)
        return QString();
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

std::string textoParaDocumento(const valorMarcador &valor)
{
    // Escaping comes first so that the break markup added below is not escaped itself.
    std::string texto = exportWordClass::escaparTexto(valor.texto);
    if (!valor.saltosDeLinea)
        return texto;
    // The break closes the text element, adds a break and opens a new text
    // element, all inside the placeholder's run.
    static const std::string finDeLinea = "\r\n";
    static const std::string salto = "</w:t><w:br/><w:t>";
    std::string resultado;
    resultado.reserve(texto.size());
    size_t desde = 0;
    // Example: "a\r\nb" becomes "a</w:t><w:br/><w:t>b". A lone "\n" is not matched and passes
    // through unchanged.
    for (size_t i = texto.find(finDeLinea); i != std::string::npos;
         i = texto.find(finDeLinea, desde)) {
        resultado.append(texto, desde, i - desde);
        resultado += salto;
        desde = i + finDeLinea.size();
    }
    resultado.append(texto, desde, std::string::npos);
    return resultado;
}

// The result is built by copying the untouched spans and splicing in values. For "<w:t>$01$</w:t>"
// with $01$ mapped to "Ana", contenido is 5 and fin is 9. "<w:t>" is copied, then "Ana", and desde
// moves to fin so the closing tag is copied later, giving "<w:t>Ana</w:t>".
QStringList reemplazarMarcadores(std::string &texto, const mapaMarcadores &valores)
{
    // Keys as UTF-8 once, so the pass compares bytes.
    std::unordered_map<std::string, const valorMarcador *> pendientes;
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it)
        pendientes.emplace(it.key().toStdString(), &it.value());

    QStringList encontrados;
    std::string resultado;
    resultado.reserve(texto.size());
    size_t desde = 0;
    size_t inicio = texto.find(inicioTexto);
    // Once every key has been used the scan stops, and the rest of the text is copied unchanged by
    // the append after the loop.
    while (inicio != std::string::npos && !pendientes.empty()) {
        const size_t contenido = inicio + inicioTexto.size();
        const size_t fin = texto.find(finTexto, contenido);
        // A text element that is never closed ends the scan; everything from desde on is kept as
        // it is.
        if (fin == std::string::npos)
            break;
        // The element's whole content must equal a key. A placeholder with any other character
        // around it, even a space, is not replaced.
        const auto valor = pendientes.find(texto.substr(contenido, fin - contenido));
        if (valor != pendientes.end()) {
            resultado.append(texto, desde, contenido - desde);
            resultado += textoParaDocumento(*valor->second);
            desde = fin;
            encontrados << QString::fromStdString(valor->first);
            pendientes.erase(valor); // only the first copy of a placeholder
        }
        // The search resumes in the original text after this element's closing tag, so values
        // already put into resultado are never scanned again.
        inicio = texto.find(inicioTexto, fin + finTexto.size());
    }
    resultado.append(texto, desde, std::string::npos);
    texto.swap(resultado);
    return encontrados;
}

// ---- destinoExportacion ------------------------------------------------------

destinoExportacion::destinoExportacion(const QString &ruta)
    : destino(ruta)
{ }

destinoExportacion::~destinoExportacion()
{
    descartar();
}

bool destinoExportacion::copiarPlantilla(const QString &plantilla)
{
    // Any earlier temporary copy is removed first, so calling this twice leaves only one copy on
    // disk.
    descartar();
    if (destino.isEmpty())
        return false;
    QFile origen(plantilla);
    if (!origen.open(QIODevice::ReadOnly))
        return false;
    const QByteArray datos = origen.readAll();
    if (origen.error() != QFileDevice::NoError)
        return false;

    const QFileInfo info(destino);
    // The copy sits in the target's own folder with a unique suffix, so the later rename stays
    // within one directory.
    QTemporaryFile copia(info.absolutePath() + QLatin1Char('/') + info.fileName()
                         + QStringLiteral(".XXXXXX"));
    // The file must outlive copia. From here on only descartar or colocar remove or move it.
    copia.setAutoRemove(false);
    if (!copia.open())
        return false;
    // The name is recorded before writing, so that every failure path below can remove the file.
    temporal = copia.fileName();
    const bool escrito = copia.write(datos) == datos.size() && copia.flush();
    copia.close();
    if (!escrito || copia.error() != QFileDevice::NoError
        || !QFile::setPermissions(temporal, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        descartar();
        return false;
    }
    return true;
}

bool destinoExportacion::colocar()
{
    if (temporal.isEmpty())
        return false;
    if (!renombrarEncima(temporal, destino)) {
        descartar();
        return false;
    }
    // Clearing the name after the rename keeps the destructor's descartar from deleting the
    // document that was just placed.
    temporal.clear();
    // True only when a regular file stands at the target after the rename.
    return QFileInfo(destino).isFile();
}

void destinoExportacion::descartar()
{
    if (!temporal.isEmpty())
        QFile::remove(temporal);
    temporal.clear();
}

cursorEspera::cursorEspera()
{
    // puesto records whether this object pushed a cursor, so restaurar pops only that one and only
    // once.
    if (hayGui()) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        puesto = true;
    }
}

cursorEspera::~cursorEspera()
{
    restaurar();
}

void cursorEspera::restaurar()
{
    // Calling restaurar again, or from the destructor after an earlier call, does nothing.
    if (puesto && hayGui())
        QGuiApplication::restoreOverrideCursor();
    puesto = false;
}

bool abrirDocumento(const QString &ruta)
{
    if (!hayGui())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

// ---- marcoDocumento ------------------------------------------------------------

marcoDocumento::marcoDocumento(const QString &ruta, const QString &plantillaRecurso,
                               const objetoAuxiliar::datosAyuntamiento &ayuntamiento,
                               const QString &entrada, exportWordClass *motorExterno)
    : destino(ruta)
    , plantilla(plantillaRecurso)
    , logo(QStringLiteral(":/Imagenes/") + ayuntamiento.nombreAyuntamiento
           + QStringLiteral("/logoInicio.png"))
    , entradaLogo(entrada)
    , motorWord(motorExterno ? *motorExterno : motorPropio)
{ }

marcoDocumento::~marcoDocumento()
{
    restaurarCursor();
}

void marcoDocumento::restaurarCursor()
{
    if (cursorPuesto && hayGui())
        QGuiApplication::restoreOverrideCursor();
    cursorPuesto = false;
}

codigoExportacion marcoDocumento::abrir()
{
    mensajeError.clear();
    // A second call to abrir does not push a second cursor, which would otherwise stay on after
    // terminar.
    if (!cursorPuesto && hayGui()) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        cursorPuesto = true;
    }
    // The cursor is restored right away because the caller gets no frame to finish.
    if (!destino.copiarPlantilla(plantilla)) {
        mensajeError = QStringLiteral("No se puede copiar la plantilla %1 junto a %2")
                           .arg(plantilla, destino.ruta());
        restaurarCursor();
        return Exportacion_Sin_Permiso;
    }
    // From here the engine reads and saves the temporary copy, not the target; the logo entry and
    // image are set for the save.
    motorWord.setPathFichero(destino.rutaTemporal());
    motorWord.leerDocumento();
    motorWord.setNombreImagen(entradaLogo);
    motorWord.setPathImagen(logo);
    abierto = true;
    return Exportacion_Correcta;
}

codigoExportacion marcoDocumento::terminar()
{
    // terminar without a successful abrir reports a save failure and changes nothing on disk.
    if (!abierto) {
        restaurarCursor();
        return Exportacion_Error_Guardar;
    }
    // The flag is cleared before saving, so a second terminar returns 4 instead of saving twice.
    abierto = false;
    if (motorWord.guardarDocumento() != 0) {
        mensajeError = motorWord.error();
        destino.descartar();
        restaurarCursor();
        return Exportacion_Error_Guardar;
    }
    // If the rename fails, colocar has already removed the temporary copy.
    const bool colocado = destino.colocar();
    restaurarCursor();
    if (!colocado) {
        mensajeError = QStringLiteral("No se puede poner el documento en %1").arg(destino.ruta());
        return Exportacion_Error_Crear;
    }
    return abrirDocumento(destino.ruta()) ? Exportacion_Correcta : Exportacion_Error_Abrir;
}

codigoExportacion crearDocumentoWord(const QString &plantilla, const QString &ruta,
                                     const objetoAuxiliar::datosAyuntamiento &ayuntamiento,
                                     const mapaMarcadores &valores)
{
    marcoDocumento marco(ruta, plantilla, ayuntamiento);
    const codigoExportacion abierto = marco.abrir();
    if (abierto != Exportacion_Correcta)
        return abierto;
    std::string texto = marco.motor().getTextoDocumento();
    // The list of placeholders found is not used here.
    reemplazarMarcadores(texto, valores);
    marco.motor().setTextoDocumento(texto);
    return marco.terminar();
}
