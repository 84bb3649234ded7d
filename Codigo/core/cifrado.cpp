#include "core/cifrado.h"
#include "core/tiposInstalacion.h"
#include "core/objetoAuxiliar.h"
#include "core/xmlSeguro.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QTextCodec>
#include <QVarLengthArray>
#include <QWriteLocker>
#include <QtDebug>
#include <QtEndian>

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

const char *const nombreFicheroClaves = "claves.xml";

namespace {

// --------------------------------------------------------------------------
// Installation keys
// --------------------------------------------------------------------------

const int longitudClaveTexto = 60;
const int longitudClaveAES = 32; // the AES-256 key is the first 32 characters, as ASCII

struct ClavesCifrado
{
    QByteArray claveAES; // 32 bytes
    QByteArray claveXOR; // 60 bytes
    quint64 claveCifrado64 = 0;
    bool cargadas = false;
    quint64 generacion = 0; // grows with every change of keys
    QByteArray huella;      // SHA-256 of the three keys as given, to tell known keys
};

// The three keys as one text, the form whose digest tells known keys apart.
QByteArray huellaClaves(const QString &claveTextoAES, const QString &claveTextoXOR,
                        quint64 claveCifrado64)
{
    const QString texto = claveTextoAES + QLatin1Char('|') + claveTextoXOR + QLatin1Char('|')
        + QString::number(claveCifrado64);
    return QCryptographicHash::hash(texto.toLatin1(), QCryptographicHash::Sha256).toHex();
}

// Digest of the development installation's keys (instalacion/claves.xml). The
// keys themselves are public; only their digest is kept here, to refuse them
// in any other installation.
const char *const huellaClavesDesarrollo
    = "19c82ca57d61cadd24ff1d7068df7d2a6fe2fd468b7803fd8903f5bc8e8d546c";

// Bumped (under the write lock) whenever the keys change, so that each thread can
// keep its own copy of the keys, and the cipher state built from them, until then.
std::atomic<quint64> generacionClaves{0};

QReadWriteLock &cerrojoClaves()
{
    static QReadWriteLock cerrojo;
    return cerrojo;
}

ClavesCifrado &clavesGuardadas()
{
    static ClavesCifrado claves;
    return claves;
}

// The keys in force, as this thread's copy: a value is ciphered in a few
// microseconds, and taking a shared lock and copying the keys for each one would
// make the GUI thread and the reader's worker thread contend for nothing.
const ClavesCifrado &clavesActuales()
{
    thread_local ClavesCifrado copia;
    thread_local bool conCopia = false;
    if (!conCopia || copia.generacion != generacionClaves.load(std::memory_order_acquire)) {
        QReadLocker lectura(&cerrojoClaves());
        copia = clavesGuardadas();
        conCopia = true;
    }
    return copia;
}

bool esClaveTexto(const QString &clave)
{
    if (clave.size() != longitudClaveTexto)
        return false;
    for (const QChar c : clave) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return true;
}

// --------------------------------------------------------------------------
// Helpers of the field cipher
// --------------------------------------------------------------------------

// A value that was enciphered by this program always deciphers to valid UTF-8
// (QString::toUtf8 never produces anything else). Anything else comes from a
// wrong key or a damaged value and must not be shown as text.
//
// The text is made in one pass: the decoder puts U+FFFD in place of every
// sequence it cannot take, so a text without one came from valid UTF-8. Only a
// text holding one (stored as such, or put there by the decoder) is checked
// again byte by byte.
bool leerUtf8(const char *bytes, int tamano, QString *texto)
{
    // The empty text, not null, as the decoder gives it, but the one Qt
    // shares instead of a new one each time: optional fields are often empty.
    if (tamano == 0) {
        *texto = QString(QLatin1String(""));
        return true;
    }
    // With its length: a value holding a NUL character comes back whole.
    *texto = QString::fromUtf8(bytes, tamano);
    const QChar *c = texto->constData();
    const QChar *const fin = c + texto->size();
    for (; c != fin; ++c)
        if (Q_UNLIKELY(*c == QChar::ReplacementCharacter))
            break;
    if (c == fin)
        return true;
    static QTextCodec *const utf8 = QTextCodec::codecForMib(106); // UTF-8
    QTextCodec::ConverterState estado(QTextCodec::IgnoreHeader);
    utf8->toUnicode(bytes, tamano, &estado);
    if (estado.invalidChars > 0 || estado.remainingChars > 0) {
        texto->clear();
        return false;
    }
    return true;
}

bool leerUtf8(const QByteArray &bytes, QString *texto)
{
    return leerUtf8(bytes.constData(), bytes.size(), texto);
}

// AES-256-CBC contexts of one thread, one for each direction, keyed once per key
// change: setting up a context (finding the algorithm, expanding the key) costs
// more than ciphering a short value, and a reset to the zero vector is enough
// between values.
class ContextoAES
{
public:
    ContextoAES() = default;
    ContextoAES(const ContextoAES &) = delete;
    ContextoAES &operator=(const ContextoAES &) = delete;
    ~ContextoAES() { EVP_CIPHER_CTX_free(contexto); }

    // The context ready for a new value under the given key, or null when the
    // library refuses.
    EVP_CIPHER_CTX *preparado(const ClavesCifrado &claves, bool cifrar)
    {
        const unsigned char vectorInicial[16] = {0};
        const int sentido = cifrar ? 1 : 0;
        if (contexto && conClave && generacion == claves.generacion) {
            if (EVP_CipherInit_ex(contexto, nullptr, nullptr, nullptr, vectorInicial, sentido) == 1)
                return contexto;
        }
        conClave = false;
        if (!contexto)
            contexto = EVP_CIPHER_CTX_new();
        else
            EVP_CIPHER_CTX_reset(contexto);
        if (!contexto)
            return nullptr;
        if (EVP_CipherInit_ex(contexto, EVP_aes_256_cbc(), nullptr,
                              reinterpret_cast<const unsigned char *>(claves.claveAES.constData()),
                              vectorInicial, sentido)
            != 1)
            return nullptr;
        conClave = true;
        generacion = claves.generacion;
        return contexto;
    }

private:
    EVP_CIPHER_CTX *contexto = nullptr;
    bool conClave = false;
    quint64 generacion = 0;
};

// AES-256-CBC with PKCS#7 padding and a zero initialisation vector. Any failure
// of the library (no context, refused initialisation, a failed step, a bad final
// block or padding) gives ok == false and no bytes.
QByteArray aes256cbc(const QByteArray &entrada, const ClavesCifrado &claves, bool cifrar, bool *ok)
{
    *ok = false;
    if (claves.claveAES.size() != longitudClaveAES)
        return QByteArray();

    thread_local ContextoAES contextoCifrar, contextoDescifrar;
    EVP_CIPHER_CTX *contexto
        = (cifrar ? contextoCifrar : contextoDescifrar).preparado(claves, cifrar);
    if (!contexto)
        return QByteArray();

    QByteArray salida(entrada.size() + 2 * EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    unsigned char *destino = reinterpret_cast<unsigned char *>(salida.data());
    int escritos = 0;
    if (EVP_CipherUpdate(contexto, destino, &escritos,
                         reinterpret_cast<const unsigned char *>(entrada.constData()),
                         entrada.size())
        != 1)
        return QByteArray();
    int finales = 0;
    if (EVP_CipherFinal_ex(contexto, destino + escritos, &finales) != 1)
        return QByteArray();

    salida.resize(escritos + finales);
    *ok = true;
    return salida;
}

// qChecksum(datos, tamano, Qt::ChecksumIso3309), a byte at a time from a table
// instead of half a byte at a time: every value read or written is summed.
quint16 sumaControl(const char *datos, int tamano)
{
    static const auto tabla = [] {
        std::array<quint16, 256> t;
        for (int b = 0; b < 256; ++b) {
            quint16 crc = quint16(b);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
            t[size_t(b)] = crc;
        }
        return t;
    }();
    quint16 crc = 0xFFFF;
    const uchar *p = reinterpret_cast<const uchar *>(datos);
    for (int i = 0; i < tamano; ++i)
        crc = quint16((crc >> 8) ^ tabla[(crc ^ p[i]) & 0xFF]);
    return quint16(~crc);
}

QString cifrarAES(const QString &texto, const ClavesCifrado &claves)
{
    bool ok = false;
    const QByteArray cifrado = aes256cbc(texto.toUtf8(), claves, true, &ok);
    return ok ? QString::fromLatin1(cifrado.toHex()) : QString();
}

QString descifrarAES(const QString &texto, const ClavesCifrado &claves)
{
    bool ok = false;
    QByteArray claro = aes256cbc(QByteArray::fromHex(texto.toUtf8()), claves, false, &ok);
    QString resultado;
    // The whole value, a NUL character included: what was stored comes back.
    if (!ok || !leerUtf8(claro, &resultado))
        return QString();
    return resultado;
}

QString cifrarMarco64(const QString &texto, const ClavesCifrado &claves)
{
    cifradoClave64 cifrador(claves.claveCifrado64);
    return cifrador.cifrarATexto(texto);
}

// ---- Reading a stored Marco64 value ----------------------------------------
//
// A read deciphers every text value of every row, so each step works in one
// buffer of the thread's stack instead of a new byte array per step. Each gives
// exactly what the cifradoClave64 steps it stands for give.

// QByteArray::fromBase64(texto.toLatin1()) in its default mode: characters out
// of the alphabet (padding, and whatever toLatin1 would turn into '?') are
// skipped. Writes into destino (room for n * 3 / 4 bytes) and gives the length.
int leerBase64(const QChar *texto, int n, char *destino)
{
    static const auto valores = [] {
        std::array<qint8, 128> v;
        v.fill(-1);
        for (int i = 0; i < 26; ++i) {
            v[size_t('A' + i)] = qint8(i);
            v[size_t('a' + i)] = qint8(26 + i);
        }
        for (int i = 0; i < 10; ++i)
            v[size_t('0' + i)] = qint8(52 + i);
        v[size_t('+')] = 62;
        v[size_t('/')] = 63;
        return v;
    }();
    quint32 acumulado = 0;
    int bits = 0;
    int escritos = 0;
    for (int i = 0; i < n; ++i) {
        const ushort u = texto[i].unicode();
        const int d = u < 128 ? valores[u] : -1;
        if (d < 0)
            continue;
        acumulado = (acumulado << 6) | quint32(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            destino[escritos++] = static_cast<char>(acumulado >> bits);
            acumulado &= (1u << bits) - 1;
        }
    }
    return escritos;
}

// One thread's inflate stream, set up once and reset for each value: setting one
// up takes several kilobytes from the heap, more than inflating a short value.
class FlujoInflado
{
public:
    FlujoInflado() = default;
    FlujoInflado(const FlujoInflado &) = delete;
    FlujoInflado &operator=(const FlujoInflado &) = delete;
    ~FlujoInflado()
    {
        if (listo)
            inflateEnd(&flujo);
    }

    // The zlib stream of datos inflated into exactly `longitud` bytes at
    // destino; false when it does not end there (then nothing is promised of
    // destino).
    bool inflar(const char *datos, int tamano, char *destino, int longitud)
    {
        if (!listo) {
            std::memset(&flujo, 0, sizeof flujo);
            if (inflateInit(&flujo) != Z_OK)
                return false;
            listo = true;
        } else if (inflateReset(&flujo) != Z_OK) {
            return false;
        }
        flujo.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(datos));
        flujo.avail_in = static_cast<uInt>(tamano);
        flujo.next_out = reinterpret_cast<Bytef *>(destino);
        flujo.avail_out = static_cast<uInt>(longitud);
        return inflate(&flujo, Z_FINISH) == Z_STREAM_END
            && flujo.total_out == static_cast<uLong>(longitud);
    }

private:
    z_stream flujo;
    bool listo = false;
};

QString descifrarMarco64(const QString &texto, const ClavesCifrado &claves)
{
    using C = cifradoClave64;
    QVarLengthArray<char, 1024> trama(texto.size() * 3 / 4 + 1);
    const int tamano = leerBase64(texto.constData(), texto.size(), trama.data());
    QString resultado;
    // The field cipher always writes with the default settings, that is with a
    // checksum and perhaps compression; any other flags byte is a damaged value.
    const quint8 banderas = tamano >= 2 ? static_cast<quint8>(trama[1]) : 0;
    if (tamano >= 2 && banderas != C::bitSumaControl
        && banderas != (C::bitSumaControl | C::bitComprimido))
        return QString();
    // Fewer than three bytes hold no frame: the empty text.
    if (tamano < 3) {
        leerUtf8(trama.constData(), 0, &resultado);
        return resultado;
    }
    if (static_cast<quint8>(trama[0]) != C::versionTrama)
        return QString();
    // The lead byte, then the 2-byte checksum and the payload.
    if (tamano - 3 < 2)
        return QString();

    // Undoes the chained XOR in place, one byte to the left: the checksum lands
    // at trama[2], the payload after it.
    char clave[8];
    for (int i = 0; i < 8; ++i)
        clave[i] = static_cast<char>((claves.claveCifrado64 >> (8 * i)) & 0xFF);
    char *c = trama.data() + 2;
    const int total = tamano - 2;
    char anterior = c[0];
    for (int i = 1; i < total; ++i) {
        const char cifrado = c[i];
        c[i - 1] = static_cast<char>(cifrado ^ clave[i & 7] ^ anterior);
        anterior = cifrado;
    }
    const char *carga = c + 2;
    const int tamanoCarga = total - 3;
    if (sumaControl(carga, tamanoCarga) != qFromBigEndian<quint16>(c))
        return QString();

    if (!(banderas & C::bitComprimido)) {
        if (!leerUtf8(carga, tamanoCarga, &resultado))
            return QString();
        return resultado;
    }

    // Compressed: the original length, big-endian, then the zlib stream.
    if (tamanoCarga < 4)
        return QString();
    const quint32 longitud = qFromBigEndian<quint32>(carga);
    // zlib never expands more than about 1032 to 1; a larger stored length is
    // damage, and must not make us reserve gigabytes.
    if (static_cast<quint64>(longitud) > static_cast<quint64>(tamanoCarga) * 1100 + 64)
        return QString();
    if (longitud > 0 && tamanoCarga > 4) {
        thread_local FlujoInflado flujo;
        QVarLengthArray<char, 1024> claro(static_cast<int>(longitud));
        if (flujo.inflar(carga + 4, tamanoCarga - 4, claro.data(), claro.size())) {
            if (!leerUtf8(claro.constData(), claro.size(), &resultado))
                return QString();
            return resultado;
        }
    }
    // Anything else (an empty original, a stream that does not end where its
    // stored length says) is judged as qUncompress judges it.
    const QByteArray claro = qUncompress(reinterpret_cast<const uchar *>(carga), tamanoCarga);
    if (static_cast<quint32>(claro.size()) != longitud || !leerUtf8(claro, &resultado))
        return QString();
    return resultado;
}

QString descifrarXOR(const QString &texto, const ClavesCifrado &claves)
{
    const QByteArray &clave = claves.claveXOR;
    if (clave.isEmpty())
        return QString();
    QByteArray bytes = QByteArray::fromHex(texto.toLatin1());
    for (int j = 0; j < bytes.size(); ++j)
        bytes[j] = static_cast<char>(bytes.at(j) ^ clave.at(j % clave.size()));
    return QString::fromLatin1(bytes.constData(), bytes.size()); // every byte, zeros too
}

// --------------------------------------------------------------------------
// Pseudo-random lead byte of cifradoClave64, one generator per thread
// --------------------------------------------------------------------------

// Seeded once per thread from the system's random source: reseeding for every
// value from the clock gave the same lead byte to every value written within one
// millisecond, and seeding the generator costs more than the rest of a value.
QRandomGenerator &generadorHilo()
{
    thread_local QRandomGenerator generador = [] {
        quint32 semilla[4];
        QRandomGenerator::system()->fillRange(semilla);
        return QRandomGenerator(semilla, 4);
    }();
    return generador;
}

// --------------------------------------------------------------------------
// Compression of cifradoClave64 payloads
// --------------------------------------------------------------------------

// Memory of one thread's zlib streams. A level-9 stream takes about 256 KiB in
// five blocks; taking them from the heap and giving them back for every value
// made the heap grow and shrink each time (page faults, and in two threads TLB
// shootdowns), which cost far more than compressing a short value. The blocks are
// kept and handed out again. zlib never depends on what a block held before (it
// clears what it reads), so the stream is exactly a fresh one.
class MemoriaZlib
{
public:
    MemoriaZlib() = default;
    MemoriaZlib(const MemoriaZlib &) = delete;
    MemoriaZlib &operator=(const MemoriaZlib &) = delete;
    ~MemoriaZlib()
    {
        for (const Bloque &b : bloques)
            std::free(b.datos);
    }

    static voidpf reservar(voidpf propia, uInt cuantos, uInt tamano)
    {
        return static_cast<MemoriaZlib *>(propia)->tomar(static_cast<size_t>(cuantos) * tamano);
    }
    static void liberar(voidpf propia, voidpf direccion)
    {
        static_cast<MemoriaZlib *>(propia)->devolver(direccion);
    }

private:
    struct Bloque
    {
        void *datos;
        size_t tamano;
        bool enUso;
    };
    enum { bloquesGuardados = 8 };

    void *tomar(size_t tamano)
    {
        Bloque *mejor = nullptr;
        for (Bloque &b : bloques)
            if (!b.enUso && b.tamano >= tamano && (!mejor || b.tamano < mejor->tamano))
                mejor = &b;
        if (mejor) {
            mejor->enUso = true;
            return mejor->datos;
        }
        void *datos = std::malloc(tamano ? tamano : 1);
        if (datos && bloques.size() < bloquesGuardados)
            bloques.push_back({datos, tamano, true});
        return datos;
    }

    void devolver(void *direccion)
    {
        for (Bloque &b : bloques)
            if (b.datos == direccion) {
                b.enUso = false;
                return;
            }
        std::free(direccion); // one that did not fit in the kept set
    }

    std::vector<Bloque> bloques;
};

// The same bytes as qCompress(datos, tamano, 9): the 4-byte big-endian length and
// a zlib stream made with compress2's settings, on this thread's kept memory.
QByteArray comprimirNivel9(const char *datos, int tamano)
{
    if (tamano == 0)
        return QByteArray(4, '\0'); // as qCompress gives for no data

    thread_local MemoriaZlib memoria;
    z_stream flujo;
    std::memset(&flujo, 0, sizeof flujo);
    flujo.zalloc = &MemoriaZlib::reservar;
    flujo.zfree = &MemoriaZlib::liberar;
    flujo.opaque = &memoria;
    if (deflateInit2(&flujo, 9, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return qCompress(reinterpret_cast<const uchar *>(datos), tamano, 9);

    const uLong limite = deflateBound(&flujo, static_cast<uLong>(tamano));
    QByteArray salida(4 + static_cast<int>(limite), Qt::Uninitialized);
    qToBigEndian<quint32>(static_cast<quint32>(tamano), salida.data());
    flujo.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(datos));
    flujo.avail_in = static_cast<uInt>(tamano);
    flujo.next_out = reinterpret_cast<Bytef *>(salida.data() + 4);
    flujo.avail_out = static_cast<uInt>(limite);
    const int resultado = deflate(&flujo, Z_FINISH);
    const uLong escritos = flujo.total_out;
    deflateEnd(&flujo);
    if (resultado != Z_STREAM_END)
        return qCompress(reinterpret_cast<const uchar *>(datos), tamano, 9);
    salida.resize(4 + static_cast<int>(escritos));
    return salida;
}

// True when the compressed form of these bytes (see comprimirNivel9) can be
// proved to be at least as long as they are, so that automatic compression would
// keep them plain: then there is no need to compress at all. False means only
// "not proved"; the caller compresses and compares.
//
// The compressed form is the 4-byte length, 2 bytes of zlib header, the deflate
// data and a 4-byte check value: 10 bytes plus the deflate data. Deflate can
// only shorten what repeats a run of 3 bytes seen before; when no 3-byte run
// occurs twice every byte is a literal, all in one block for inputs this short,
// and that block is
//   - stored: at least 5 bytes of framing plus the bytes themselves;
//   - fixed codes: 3 header bits, at least 8 bits a literal, 7 end bits;
//   - own codes: at least 29 header bits, 1 bit of end code, and at least
//     n·H bits for the n literals, H being the entropy of their byte counts
//     (no prefix code does better than the entropy).
bool compresionNoAcorta(const uchar *datos, int tamano)
{
    const int marcoMinimo = 10;
    if (tamano <= marcoMinimo + 3) // deflate never writes fewer than 3 bytes
        return true;
    if (tamano > 256)
        return false;

    // Any 3-byte run seen twice? A small open-addressed table of the runs seen,
    // whose slots carry a stamp of the call so that it never needs clearing.
    enum { ranuras = 1024 };
    thread_local quint64 tabla[ranuras] = {};
    thread_local quint32 sello = 0;
    if (++sello == 0) {
        std::fill(std::begin(tabla), std::end(tabla), quint64(0));
        sello = 1;
    }
    for (int i = 0; i + 2 < tamano; ++i) {
        const quint32 terna
            = (quint32(datos[i]) << 16) | (quint32(datos[i + 1]) << 8) | datos[i + 2];
        const quint64 entrada = (quint64(sello) << 32) | terna;
        quint32 r = (terna * 2654435761u) >> 22; // 10 bits
        for (;; r = (r + 1) & (ranuras - 1)) {
            const quint64 actual = tabla[r];
            if (quint32(actual >> 32) != sello) {
                tabla[r] = entrada;
                break;
            }
            if (actual == entrada)
                return false; // a repeat: deflate may find a match
        }
    }

    int cuentas[256] = {0};
    for (int i = 0; i < tamano; ++i)
        ++cuentas[datos[i]];
    double bitsLiterales = tamano * std::log2(double(tamano));
    for (int c : cuentas)
        if (c > 1)
            bitsLiterales -= c * std::log2(double(c));
    // A little below the true bound, so that rounding can never overstate it.
    const double bitsPropios = 29 + 1 + bitsLiterales * (1 - 1e-9) - 1e-6;
    const double bitsFijos = 3 + 8.0 * tamano + 7;
    const double bitsAlmacenado = 8.0 * (tamano + 5);
    const double minimoBits = std::min({bitsPropios, bitsFijos, bitsAlmacenado});
    const double minimoBytes = std::ceil(minimoBits / 8);
    return marcoMinimo + minimoBytes >= tamano;
}

} // namespace

// ---------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------

bool fijarClavesCifrado(const QString &claveTextoAES, const QString &claveTextoXOR,
                        quint64 claveCifrado64, QString *mensajeError)
{
    QString error;
    if (!esClaveTexto(claveTextoAES))
        error = QStringLiteral(
            "La clave claveTextoAES debe tener 60 caracteres hexadecimales en minúscula.");
    else if (!esClaveTexto(claveTextoXOR))
        error = QStringLiteral(
            "La clave claveTextoXOR debe tener 60 caracteres hexadecimales en minúscula.");
    if (!error.isEmpty()) {
        if (mensajeError)
            *mensajeError = error;
        return false;
    }

    ClavesCifrado nuevas;
    nuevas.claveAES = claveTextoAES.left(longitudClaveAES).toLatin1();
    nuevas.claveXOR = claveTextoXOR.toLatin1();
    nuevas.claveCifrado64 = claveCifrado64;
    nuevas.cargadas = true;
    nuevas.huella = huellaClaves(claveTextoAES, claveTextoXOR, claveCifrado64);

    QWriteLocker escritura(&cerrojoClaves());
    nuevas.generacion = generacionClaves.load(std::memory_order_relaxed) + 1;
    clavesGuardadas() = nuevas;
    generacionClaves.store(nuevas.generacion, std::memory_order_release);
    return true;
}

static QString clavesNoValidas(const QString &ruta, const QString &detalle)
{
    return QStringLiteral("El fichero de claves de cifrado no es válido: %1\n%2")
        .arg(QDir::toNativeSeparators(ruta), detalle);
}

bool cargarClavesCifrado(const QString &carpeta, QString *mensajeError)
{
    const QString ruta = QDir(carpeta).filePath(QString::fromLatin1(nombreFicheroClaves));
    auto fallo = [&](const QString &detalle) {
        if (mensajeError)
            *mensajeError = detalle;
        return false;
    };

    QByteArray contenido;
    QString error;
    switch (xmlSeguro::leerFichero(ruta, &contenido, &error)) {
    case xmlSeguro::Lectura::Leido: break;
    case xmlSeguro::Lectura::NoExiste:
        return fallo(QStringLiteral("No se encuentra el fichero de claves de cifrado: %1")
                         .arg(QDir::toNativeSeparators(ruta)));
    case xmlSeguro::Lectura::NoSeAbre:
        return fallo(QStringLiteral("No se puede leer el fichero de claves de cifrado: %1")
                         .arg(QDir::toNativeSeparators(ruta)));
    case xmlSeguro::Lectura::Grande: // refused as malformed, unread
        return fallo(clavesNoValidas(ruta, QStringLiteral("XML mal formado: %1.").arg(error)));
    }
    return cargarClavesCifrado(contenido, ruta, mensajeError);
}

bool cargarClavesCifrado(const QByteArray &contenido, const QString &ruta, QString *mensajeError)
{
    auto fallo = [&](const QString &detalle) {
        if (mensajeError)
            *mensajeError = detalle;
        return false;
    };
    QString error;
    xmlSeguro::Documento documento;
    if (!xmlSeguro::leer(contenido, &documento, &error))
        return fallo(clavesNoValidas(ruta, QStringLiteral("XML mal formado: %1.").arg(error)));
    if (documento.raiz != QLatin1String("clavesCifrado"))
        return fallo(
            clavesNoValidas(ruta, QStringLiteral("Falta el elemento raíz clavesCifrado.")));

    QString claveAES, claveXOR, clave64;
    bool hayAES = false, hayXOR = false, hay64 = false;
    for (const xmlSeguro::Elemento &elemento : qAsConst(documento.elementos)) {
        if (elemento.nombre == QLatin1String("claveTextoAES")) {
            claveAES = elemento.texto.trimmed();
            hayAES = true;
        } else if (elemento.nombre == QLatin1String("claveTextoXOR")) {
            claveXOR = elemento.texto.trimmed();
            hayXOR = true;
        } else if (elemento.nombre == QLatin1String("claveCifrado64")) {
            clave64 = elemento.texto.trimmed();
            hay64 = true;
        }
    }
    if (!hayAES || !hayXOR || !hay64)
        return fallo(clavesNoValidas(
            ruta, QStringLiteral("Faltan claveTextoAES, claveTextoXOR o claveCifrado64.")));

    bool esNumero = false;
    const quint64 valor64 = clave64.toULongLong(&esNumero, 10);
    if (!esNumero)
        return fallo(clavesNoValidas(
            ruta,
            QStringLiteral("claveCifrado64 debe ser un número entero sin signo de 64 bits.")));

    if (!fijarClavesCifrado(claveAES, claveXOR, valor64, &error))
        return fallo(clavesNoValidas(ruta, error));
    return true;
}

bool clavesCifradoCargadas()
{
    QReadLocker lectura(&cerrojoClaves());
    return clavesGuardadas().cargadas;
}

bool clavesCifradoDeDesarrollo()
{
    QReadLocker lectura(&cerrojoClaves());
    return clavesGuardadas().cargadas
        && clavesGuardadas().huella == QByteArray(huellaClavesDesarrollo);
}

// ---------------------------------------------------------------------------
// Field cipher
// ---------------------------------------------------------------------------

QString objetoAuxiliar::cifrarTexto(QString texto, int modo)
{
    const ClavesCifrado &claves = clavesActuales();
    if (!claves.cargadas)
        return QString();
    using tiposInstalacion::ModoCifrado;
    switch (tiposInstalacion::modoCifrado(modo)) {
    case ModoCifrado::Aes: return cifrarAES(texto, claves);
    case ModoCifrado::Marco64: return cifrarMarco64(texto, claves);
    case ModoCifrado::Xor: // read-only: configuration values are never written
    case ModoCifrado::Ninguno: break;
    }
    return QString();
}

QString objetoAuxiliar::descifrarTexto(QString texto, int modo)
{
    const ClavesCifrado &claves = clavesActuales();
    if (!claves.cargadas)
        return QString();
    using tiposInstalacion::ModoCifrado;
    switch (tiposInstalacion::modoCifrado(modo)) {
    case ModoCifrado::Aes: return descifrarAES(texto, claves);
    case ModoCifrado::Marco64: return descifrarMarco64(texto, claves);
    case ModoCifrado::Xor: return descifrarXOR(texto, claves);
    case ModoCifrado::Ninguno: break;
    }
    return QString();
}

// ---------------------------------------------------------------------------
// cifradoClave64
// ---------------------------------------------------------------------------

cifradoClave64::cifradoClave64() = default;

cifradoClave64::cifradoClave64(quint64 claveNueva)
    : clave(claveNueva)
{
    dividirClave();
}

void cifradoClave64::fijarClave(quint64 claveNueva)
{
    clave = claveNueva;
    dividirClave();
}

void cifradoClave64::dividirClave()
{
    partesClave.resize(8);
    for (int i = 0; i < 8; ++i)
        partesClave[i] = static_cast<char>((clave >> (8 * i)) & 0xFF);
}

QByteArray cifradoClave64::cifrarABytes(const QByteArray &texto)
{
    if (partesClave.isEmpty()) {
        qWarning("No key set.");
        ultimoError = errorSinClave;
        return QByteArray();
    }

    const char *carga = texto.constData();
    int tamanoCarga = texto.size();
    quint8 banderas = 0;
    QByteArray comprimido;
    if (modoCompresion == compresionSiempre) {
        comprimido = comprimirNivel9(texto.constData(), texto.size());
        banderas |= bitComprimido;
    } else if (modoCompresion == compresionAutomatica
               && !compresionNoAcorta(reinterpret_cast<const uchar *>(texto.constData()),
                                      texto.size())) {
        comprimido = comprimirNivel9(texto.constData(), texto.size());
        if (comprimido.size() < texto.size())
            banderas |= bitComprimido;
    }
    if (banderas & bitComprimido) {
        carga = comprimido.constData();
        tamanoCarga = comprimido.size();
    }

    char integridad[20];
    int tamanoIntegridad = 0;
    if (modoProteccion == proteccionSumaControl) {
        qToBigEndian<quint16>(sumaControl(carga, tamanoCarga), integridad);
        tamanoIntegridad = 2;
        banderas |= bitSumaControl;
    } else if (modoProteccion == proteccionHash) {
        const QByteArray resumen = QCryptographicHash::hash(
            QByteArray::fromRawData(carga, tamanoCarga), QCryptographicHash::Sha1);
        std::memcpy(integridad, resumen.constData(), 20);
        tamanoIntegridad = 20;
        banderas |= bitHash;
    }

    const char cabeza = static_cast<char>(generadorHilo().generate() & 0xFF);

    QByteArray trama(3 + tamanoIntegridad + tamanoCarga, Qt::Uninitialized);
    char *t = trama.data();
    t[0] = static_cast<char>(versionTrama);
    t[1] = static_cast<char>(banderas);
    t[2] = cabeza;
    std::memcpy(t + 3, integridad, static_cast<size_t>(tamanoIntegridad));
    if (tamanoCarga > 0)
        std::memcpy(t + 3 + tamanoIntegridad, carga, static_cast<size_t>(tamanoCarga));

    const char *k = partesClave.constData();
    char anterior = 0;
    for (int i = 2, j = 0; i < trama.size(); ++i, j = (j + 1) & 7) {
        anterior = static_cast<char>(t[i] ^ k[j] ^ anterior);
        t[i] = anterior;
    }

    ultimoError = errorNinguno;
    return trama;
}

QByteArray cifradoClave64::cifrarABytes(const QString &texto)
{
    return cifrarABytes(texto.toUtf8());
}

QString cifradoClave64::cifrarATexto(const QString &texto)
{
    return cifrarATexto(texto.toUtf8());
}

QString cifradoClave64::cifrarATexto(const QByteArray &texto)
{
    return QString::fromLatin1(cifrarABytes(texto).toBase64());
}

QByteArray cifradoClave64::descifrarABytes(const QByteArray &cifrado)
{
    if (partesClave.isEmpty()) {
        qWarning("No key set.");
        ultimoError = errorSinClave;
        return QByteArray();
    }
    if (cifrado.size() < 3)
        return QByteArray();
    if (static_cast<quint8>(cifrado.at(0)) != versionTrama) {
        ultimoError = errorVersion;
        return QByteArray();
    }

    const quint8 banderas = static_cast<quint8>(cifrado.at(1));
    const int tamanoIntegridad = (banderas & bitSumaControl) ? 2 : (banderas & bitHash) ? 20 : 0;
    // After the lead byte come the integrity value and the payload.
    const int resto = cifrado.size() - 3;
    if (resto < tamanoIntegridad) {
        ultimoError = errorIntegridad;
        return QByteArray();
    }

    // Undoes the chained XOR straight into the integrity value and the payload;
    // the lead byte only stirs the chain.
    const char *c = cifrado.constData() + 2;
    const char *k = partesClave.constData();
    char integridad[20];
    QByteArray carga(resto - tamanoIntegridad, Qt::Uninitialized);
    char *destinoCarga = carga.data();
    const int total = cifrado.size() - 2;
    for (int i = 1; i < total; ++i) {
        const char claro = static_cast<char>(c[i] ^ k[i & 7] ^ c[i - 1]);
        if (i - 1 < tamanoIntegridad)
            integridad[i - 1] = claro;
        else
            destinoCarga[i - 1 - tamanoIntegridad] = claro;
    }

    if (banderas & bitSumaControl) {
        if (sumaControl(carga.constData(), carga.size()) != qFromBigEndian<quint16>(integridad)) {
            ultimoError = errorIntegridad;
            return QByteArray();
        }
    } else if (banderas & bitHash) {
        if (QCryptographicHash::hash(carga, QCryptographicHash::Sha1)
            != QByteArray::fromRawData(integridad, 20)) {
            ultimoError = errorIntegridad;
            return QByteArray();
        }
    }

    if (banderas & bitComprimido) {
        // qUncompress gives an empty result both for an empty original and for a
        // damaged stream; the stored length tells the two apart.
        if (carga.size() < 4) {
            ultimoError = errorIntegridad;
            return QByteArray();
        }
        const quint32 longitud = qFromBigEndian<quint32>(carga.constData());
        // zlib never expands more than about 1032 to 1; a larger stored length is
        // damage, and must not make qUncompress reserve gigabytes.
        if (static_cast<quint64>(longitud) > static_cast<quint64>(carga.size()) * 1100 + 64) {
            ultimoError = errorIntegridad;
            return QByteArray();
        }
        carga = qUncompress(carga);
        if (static_cast<quint32>(carga.size()) != longitud) {
            ultimoError = errorIntegridad;
            return QByteArray();
        }
    }

    ultimoError = errorNinguno;
    return carga;
}

QByteArray cifradoClave64::descifrarABytes(const QString &cifrado)
{
    return descifrarABytes(QByteArray::fromBase64(cifrado.toLatin1()));
}

QString cifradoClave64::descifrarATexto(const QString &cifrado)
{
    return descifrarATexto(QByteArray::fromBase64(cifrado.toLatin1()));
}

QString cifradoClave64::descifrarATexto(const QByteArray &cifrado)
{
    const QByteArray claro = descifrarABytes(cifrado);
    return QString::fromUtf8(claro.constData(), claro.size());
}
