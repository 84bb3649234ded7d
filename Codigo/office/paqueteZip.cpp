/*
 * Reads and writes ZIP packages through libzip. paqueteZip opens a package from a path or from
 * bytes held in memory. comprobarEntradas then checks every entry's name and declared sizes before
 * anything is read, and records the names in archive order, so a position in nombresEntradas is
 * also the entry's libzip index. leerEntrada reads an entry whole; abrirEntrada hands out an
 * entradaZip that reads it in pieces from the same open archive. escritorZip collects named byte
 * arrays, builds the whole archive in a memory source and, in guardar, writes it out through
 * QSaveFile; each failure leaves a Spanish message for error().
 */
#include "office/paqueteZip.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <zip.h>

namespace {

// libzip describes an error in the locale's encoding, hence fromLocal8Bit.
QString textoErrorZip(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

} // namespace

paqueteZip::~paqueteZip()
{
    cerrar();
}

// Every refusal by rechazar gives this same text, so a caller can tell a refused package from one
// that merely failed to open.
QString paqueteZip::textoRechazo()
{
    return QStringLiteral("El fichero está dañado o es demasiado grande");
}

// Examples: "word/document.xml" and the folder "word/" pass; "/x", "C:x", "a\\b", "a//b", "./a"
// and "../a" are refused.
bool paqueteZip::nombreSeguro(const QString &nombre)
{
    if (nombre.isEmpty() || nombre.startsWith(QLatin1Char('/'))
        || nombre.contains(QLatin1Char('\\'))
        || (nombre.size() >= 2 && nombre.at(1) == QLatin1Char(':')))
        return false;
    for (const QChar c : nombre)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    // "word/" splits into "word" and an empty last segment, which the loop allows; "a//b" gives an
    // empty middle segment, which it refuses.
    const QStringList trozos = nombre.split(QLatin1Char('/'));
    for (int i = 0; i < trozos.size(); ++i) {
        const QString &t = trozos.at(i);
        // Only a folder entry's trailing "/" leaves an empty last segment.
        if ((t.isEmpty() && i + 1 < trozos.size()) || t == QLatin1String(".")
            || t == QLatin1String(".."))
            return false;
    }
    return true;
}

// Closing first drops the names already accepted, so after a refusal numeroEntradas() is 0 and no
// entry can be read.
bool paqueteZip::rechazar()
{
    cerrar();
    paqueteRechazado = true;
    mensajeError = textoRechazo();
    return false;
}

bool paqueteZip::abrir(const QString &ruta)
{
    cerrar();
    mensajeError.clear();
    paqueteRechazado = false;
    // Checked apart so that a missing file gets its own message instead of libzip's generic one.
    if (!QFile::exists(ruta)) {
        mensajeError = QStringLiteral("No existe el fichero %1").arg(ruta);
        return false;
    }
    int codigo = 0;
    // On failure libzip only gives an error code; it is wrapped in a zip_error_t below just to
    // obtain its text.
    archivo = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &codigo);
    if (!archivo) {
        zip_error_t error;
        zip_error_init_with_code(&error, codigo);
        mensajeError = QStringLiteral("No se puede abrir %1 como paquete: %2")
                           .arg(ruta, textoErrorZip(&error));
        zip_error_fini(&error);
        return false;
    }
    return comprobarEntradas();
}

bool paqueteZip::abrirDatos(const QByteArray &datos)
{
    cerrar();
    mensajeError.clear();
    paqueteRechazado = false;
    // The buffer source does not take the bytes (last argument 0), so this copy must outlive the
    // archive; cerrar discards the archive before clearing it.
    datosEnMemoria = datos;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *fuente = nullptr;
    if (datos.isEmpty()) // libzip would take it for an empty archive; no file is one
        zip_error_set(&error, ZIP_ER_NOZIP, 0);
    else
        fuente = zip_source_buffer_create(datosEnMemoria.constData(),
                                          zip_uint64_t(datosEnMemoria.size()), 0, &error);
    // A source that zip_open_from_source rejects is still the caller's to free; once the archive
    // opens, it owns the source and zip_discard releases it.
    if (fuente)
        archivo = zip_open_from_source(fuente, ZIP_RDONLY, &error);
    if (!archivo) {
        mensajeError
            = QStringLiteral("No se puede abrir el paquete: %1").arg(textoErrorZip(&error));
        if (fuente)
            zip_source_free(fuente);
        zip_error_fini(&error);
        datosEnMemoria.clear();
        return false;
    }
    zip_error_fini(&error);
    return comprobarEntradas();
}

bool paqueteZip::comprobarEntradas()
{
    // Because the names are appended as each entry passes, an index into nombresEntradas matches
    // the archive's own index only when the whole list is accepted, which the early returns
    // through rechazar ensure.
    const zip_int64_t n = zip_get_num_entries(archivo, 0);
    if (n < 0 || n > maximoEntradas)
        return rechazar();
    // Every entry is checked before any is read: a package is taken whole or
    // not at all, so a caller never works on part of a hostile one.
    QSet<QString> vistos;
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        // ZIP_FL_ENC_GUESS turns a name in the legacy code page into UTF-8; a missing name becomes
        // an empty string, which nombreSeguro refuses.
        const char *bruto = zip_get_name(archivo, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString nombre = bruto ? QString::fromUtf8(bruto) : QString();
        if (!nombreSeguro(nombre) || vistos.contains(nombre))
            return rechazar();
        vistos.insert(nombre);
        zip_stat_t estado;
        zip_stat_init(&estado);
        if (zip_stat_index(archivo, zip_uint64_t(i), 0, &estado) != 0
            || !(estado.valid & ZIP_STAT_SIZE) || !(estado.valid & ZIP_STAT_COMP_SIZE))
            return rechazar();
        if (estado.size > zip_uint64_t(tamanoMaximoEntrada))
            return rechazar();
        // Example: an entry declaring 2097152 bytes (over the 1 MiB threshold) is refused when
        // compressed to 20000 bytes, since 2097152 / 100 = 20971 is not below it, and accepted at
        // 30000 bytes.
        if (estado.size > zip_uint64_t(umbralProporcion)
            && estado.size / zip_uint64_t(proporcionMaxima) >= estado.comp_size)
            return rechazar();
        // Adding after the per-entry cap keeps the sum far from overflow: at most 10000 entries of
        // 128 MiB each.
        total += estado.size;
        if (total > zip_uint64_t(tamanoMaximoPaquete))
            return rechazar();
        nombresEntradas.append(nombre);
    }
    return true;
}

void paqueteZip::cerrar()
{
    if (archivo) {
        // zip_discard also frees the source of an archive opened by abrirDatos, which still reads
        // datosEnMemoria, so the bytes are cleared only after it.
        zip_discard(archivo); // opened read-only: nothing to write back
        archivo = nullptr;
    }
    // The refusal flag and the last message are left as they are; abrir and abrirDatos reset them
    // themselves.
    datosEnMemoria.clear();
    nombresEntradas.clear();
}

qint64 paqueteZip::tamanoEntrada(const QString &nombre) const
{
    // An absent name gives -1 here, and so does a closed package, since cerrar empties the list.
    const int indice = nombresEntradas.indexOf(nombre);
    zip_stat_t estado;
    zip_stat_init(&estado);
    if (!archivo || indice < 0 || zip_stat_index(archivo, zip_uint64_t(indice), 0, &estado) != 0
        || !(estado.valid & ZIP_STAT_SIZE))
        return -1;
    return qint64(estado.size);
}

QString paqueteZip::nombreEntrada(int indice) const
{
    // An index outside the list gives an empty string.
    return nombresEntradas.value(indice);
}

bool paqueteZip::leerEntrada(const QString &nombre, QByteArray &datos)
{
    const int indice = nombresEntradas.indexOf(nombre);
    if (indice < 0) {
        datos.clear();
        mensajeError = QStringLiteral("El paquete no tiene la entrada %1").arg(nombre);
        return false;
    }
    return leerEntrada(indice, datos);
}

// Sizes were checked when the package was opened; they are checked again here because this is
// where memory is reserved from the declared size.
bool paqueteZip::leerEntrada(int indice, QByteArray &datos)
{
    datos.clear();
    if (!archivo || indice < 0 || indice >= nombresEntradas.size()) {
        mensajeError = QStringLiteral("Entrada %1 fuera del paquete").arg(indice);
        return false;
    }
    zip_stat_t estado;
    zip_stat_init(&estado);
    if (zip_stat_index(archivo, zip_uint64_t(indice), 0, &estado) != 0
        || !(estado.valid & ZIP_STAT_SIZE)) {
        mensajeError = QStringLiteral("No se puede leer la entrada %1: %2")
                           .arg(nombresEntradas.at(indice), textoErrorZip(zip_get_error(archivo)));
        return false;
    }
    if (estado.size > zip_uint64_t(tamanoMaximoEntrada)) {
        mensajeError
            = QStringLiteral("La entrada %1 es demasiado grande").arg(nombresEntradas.at(indice));
        return false;
    }
    zip_file_t *fichero = zip_fopen_index(archivo, zip_uint64_t(indice), 0);
    if (!fichero) {
        mensajeError = QStringLiteral("No se puede abrir la entrada %1: %2")
                           .arg(nombresEntradas.at(indice), textoErrorZip(zip_get_error(archivo)));
        return false;
    }
    // The declared size is at most tamanoMaximoEntrada (128 MiB), so it fits in an int.
    datos.resize(int(estado.size));
    zip_int64_t leidos = 0;
    while (leidos < zip_int64_t(estado.size)) {
        const zip_int64_t n
            = zip_fread(fichero, datos.data() + leidos, estado.size - zip_uint64_t(leidos));
        // A short read, zero or -1, stops the loop; the check below then reports the entry as
        // damaged.
        if (n <= 0)
            break;
        leidos += n;
    }
    // One more read must find the end: a checksum mismatch shows up here.
    char sobra;
    const bool completo = leidos == zip_int64_t(estado.size) && zip_fread(fichero, &sobra, 1) == 0;
    if (!completo)
        mensajeError
            = QStringLiteral("La entrada %1 está dañada: %2")
                  .arg(nombresEntradas.at(indice), textoErrorZip(zip_file_get_error(fichero)));
    // The entry is closed on both paths; a failed read hands back an empty array, never part of
    // one.
    zip_fclose(fichero);
    if (!completo)
        datos.clear();
    return completo;
}

std::unique_ptr<entradaZip> paqueteZip::abrirEntrada(const QString &nombre)
{
    // The entry is looked up by name, so a closed package, whose list cerrar has emptied, also
    // gives "no entry".
    const int indice = nombresEntradas.indexOf(nombre);
    if (!archivo || indice < 0) {
        mensajeError = QStringLiteral("El paquete no tiene la entrada %1").arg(nombre);
        return nullptr;
    }
    zip_stat_t estado;
    zip_stat_init(&estado);
    if (zip_stat_index(archivo, zip_uint64_t(indice), 0, &estado) != 0
        || !(estado.valid & ZIP_STAT_SIZE) || estado.size > zip_uint64_t(tamanoMaximoEntrada)) {
        mensajeError = QStringLiteral("No se puede leer la entrada %1").arg(nombre);
        return nullptr;
    }
    zip_file_t *fichero = zip_fopen_index(archivo, zip_uint64_t(indice), 0);
    if (!fichero) {
        mensajeError = QStringLiteral("No se puede abrir la entrada %1: %2")
                           .arg(nombre, textoErrorZip(zip_get_error(archivo)));
        return nullptr;
    }
    // The entradaZip owns the libzip file handle and closes it in its destructor; the archive
    // itself stays with the paqueteZip.
    return std::unique_ptr<entradaZip>(new entradaZip(fichero, nombre, qint64(estado.size)));
}

entradaZip::entradaZip(zip_file *fichero, const QString &nombre, qint64 tamano)
    : fichero(fichero)
    , nombre(nombre)
    , total(tamano)
{ }

entradaZip::~entradaZip()
{
    zip_fclose(fichero);
}

qint64 entradaZip::leer(char *destino, qint64 maximo)
{
    // Once a read has failed, every later call keeps returning -1 with the first message.
    if (fallida)
        return -1;
    if (leidos == total) {
        // One more read must find the end: a checksum mismatch shows up here.
        char sobra;
        // Any result other than 0 here, a surplus byte or an error, marks the entry as damaged.
        if (zip_fread(fichero, &sobra, 1) == 0)
            return 0;
    } else {
        const zip_int64_t n
            = zip_fread(fichero, destino, zip_uint64_t(qMin(maximo, total - leidos)));
        if (n > 0) {
            leidos += n;
            return n;
        }
    }
    // Reached by a surplus byte or a failed end check, and by a read that returns nothing before
    // the declared size is reached.
    fallida = true;
    mensajeError = QStringLiteral("La entrada %1 está dañada: %2")
                       .arg(nombre, textoErrorZip(zip_file_get_error(fichero)));
    return -1;
}

// Levels out of range are clamped: 12 becomes 9, -3 becomes 0.
escritorZip::escritorZip(int nivelCompresion)
    : nivel(qBound(0, nivelCompresion, 9))
{ }

void escritorZip::anadirEntrada(const QString &nombre, const QByteArray &datos)
{
    entradas.append(qMakePair(nombre, datos));
}

bool escritorZip::construir(QByteArray &paquete)
{
    paquete.clear();
    mensajeError.clear();

    // All names are checked before the archive is started, so a repeated name fails before
    // anything is built.
    QSet<QString> vistos;
    for (const auto &entrada : qAsConst(entradas)) {
        if (entrada.first.isEmpty() || vistos.contains(entrada.first)) {
            mensajeError
                = QStringLiteral("Nombre de entrada vacío o repetido: %1").arg(entrada.first);
            return false;
        }
        vistos.insert(entrada.first);
    }

    zip_error_t error;
    zip_error_init(&error);
    // An empty memory source: zip_close writes the finished archive into it.
    zip_source_t *memoria = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memoria) {
        mensajeError = textoErrorZip(&error);
        zip_error_fini(&error);
        return false;
    }
    zip_source_keep(memoria); // still needed after zip_close, to take the bytes out
    // ZIP_TRUNCATE starts an empty archive over the memory source.
    zip_t *archivo = zip_open_from_source(memoria, ZIP_TRUNCATE, &error);
    if (!archivo) {
        mensajeError = textoErrorZip(&error);
        zip_error_fini(&error);
        zip_source_free(memoria);
        return false;
    }

    bool correcto = true;
    for (const auto &entrada : qAsConst(entradas)) {
        const QByteArray nombre = entrada.first.toUtf8();
        zip_int64_t indice;
        if (nombre.endsWith('/')) {
            indice = zip_dir_add(archivo, nombre.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The bytes stay owned by 'entradas' until zip_close has read them.
            zip_source_t *fuente = zip_source_buffer(archivo, entrada.second.constData(),
                                                     zip_uint64_t(entrada.second.size()), 0);
            indice
                = fuente ? zip_file_add(archivo, nombre.constData(), fuente, ZIP_FL_ENC_UTF_8) : -1;
            // A source that zip_file_add did not take is still the caller's to free.
            if (fuente && indice < 0)
                zip_source_free(fuente);
            if (indice >= 0
                && zip_set_file_compression(archivo, zip_uint64_t(indice),
                                            nivel > 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                            zip_uint32_t(nivel))
                    != 0)
                indice = -1;
        }
        if (indice < 0) {
            mensajeError = QStringLiteral("No se puede añadir %1: %2")
                               .arg(entrada.first, textoErrorZip(zip_get_error(archivo)));
            correcto = false;
            break;
        }
    }
    if (!correcto) {
        // Discarding the archive drops its hold on the memory source; zip_source_free then drops
        // the one zip_source_keep added.
        zip_discard(archivo);
        zip_source_free(memoria);
        zip_error_fini(&error);
        return false;
    }
    if (zip_close(archivo) != 0) {
        mensajeError = QStringLiteral("No se puede cerrar el paquete: %1")
                           .arg(textoErrorZip(zip_get_error(archivo)));
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archivo);
        zip_source_free(memoria);
        zip_error_fini(&error);
        return false;
    }

    zip_stat_t estado;
    zip_stat_init(&estado);
    // The memory source must be opened before it can be read back; its size after zip_close is
    // that of the finished archive.
    if (zip_source_stat(memoria, &estado) != 0 || zip_source_open(memoria) != 0) {
        mensajeError = textoErrorZip(zip_source_error(memoria));
        zip_source_free(memoria);
        zip_error_fini(&error);
        return false;
    }
    paquete.resize(int(estado.size));
    zip_int64_t leidos = 0;
    while (leidos < zip_int64_t(estado.size)) {
        const zip_int64_t n
            = zip_source_read(memoria, paquete.data() + leidos, estado.size - zip_uint64_t(leidos));
        if (n <= 0)
            break;
        leidos += n;
    }
    zip_source_close(memoria);
    zip_source_free(memoria);
    zip_error_fini(&error);
    // A read that stopped short leaves no bytes at all, never a truncated package.
    if (leidos != zip_int64_t(estado.size)) {
        mensajeError = QStringLiteral("No se puede leer el paquete construido");
        paquete.clear();
        return false;
    }
    return true;
}

bool escritorZip::guardar(const QString &destino)
{
    QByteArray paquete;
    if (!construir(paquete))
        return false;
    // QSaveFile writes to a new, uniquely named file in the target's folder and
    // renames it over the target only when everything was written.
    QSaveFile fichero(destino);
    if (!fichero.open(QIODevice::WriteOnly)) {
        mensajeError
            = QStringLiteral("No se puede escribir en %1: %2").arg(destino, fichero.errorString());
        return false;
    }
    // cancelWriting keeps the partial file from ever replacing the target.
    if (fichero.write(paquete) != paquete.size()) {
        mensajeError
            = QStringLiteral("No se puede escribir en %1: %2").arg(destino, fichero.errorString());
        fichero.cancelWriting();
        return false;
    }
    if (!fichero.commit()) {
        mensajeError
            = QStringLiteral("No se puede guardar %1: %2").arg(destino, fichero.errorString());
        return false;
    }
    return true;
}
