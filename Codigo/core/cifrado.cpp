#include "cifrado.h"
#include "objetoAuxiliar.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QTextCodec>
#include <QWriteLocker>
#include <QXmlStreamReader>
#include <QtDebug>
#include <QtEndian>

#include <openssl/evp.h>

#include <memory>

const char *const nombreFicheroClaves = "claves.xml";

namespace {

// --------------------------------------------------------------------------
// Installation keys
// --------------------------------------------------------------------------

const int longitudClaveTexto = 60;
const int longitudClaveAES = 32;   // the AES-256 key is the first 32 characters, as ASCII

struct ClavesCifrado {
    QByteArray claveAES;      // 32 bytes
    QByteArray claveXOR;      // 60 bytes
    quint64 claveCifrado64 = 0;
    bool cargadas = false;
};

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

ClavesCifrado clavesActuales()
{
    QReadLocker lectura(&cerrojoClaves());
    return clavesGuardadas();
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
bool leerUtf8(const QByteArray &bytes, QString *texto)
{
    static QTextCodec *const utf8 = QTextCodec::codecForMib(106);   // UTF-8
    QTextCodec::ConverterState estado(QTextCodec::IgnoreHeader);
    utf8->toUnicode(bytes.constData(), bytes.size(), &estado);
    if (estado.invalidChars > 0 || estado.remainingChars > 0)
        return false;
    *texto = QString::fromUtf8(bytes);
    return true;
}

struct LiberarContexto {
    void operator()(EVP_CIPHER_CTX *contexto) const { EVP_CIPHER_CTX_free(contexto); }
};

// AES-256-CBC with PKCS#7 padding and a zero initialisation vector. Any failure
// of the library (no context, refused initialisation, a failed step, a bad final
// block or padding) gives ok == false and no bytes.
QByteArray aes256cbc(const QByteArray &entrada, const QByteArray &clave, bool cifrar, bool *ok)
{
    *ok = false;
    if (clave.size() != longitudClaveAES)
        return QByteArray();

    std::unique_ptr<EVP_CIPHER_CTX, LiberarContexto> contexto(EVP_CIPHER_CTX_new());
    if (!contexto)
        return QByteArray();

    const unsigned char vectorInicial[16] = {0};
    if (EVP_CipherInit_ex(contexto.get(), EVP_aes_256_cbc(), nullptr,
                          reinterpret_cast<const unsigned char *>(clave.constData()),
                          vectorInicial, cifrar ? 1 : 0) != 1)
        return QByteArray();

    QByteArray salida(entrada.size() + 2 * EVP_MAX_BLOCK_LENGTH, '\0');
    unsigned char *destino = reinterpret_cast<unsigned char *>(salida.data());
    int escritos = 0;
    if (EVP_CipherUpdate(contexto.get(), destino, &escritos,
                         reinterpret_cast<const unsigned char *>(entrada.constData()),
                         entrada.size()) != 1)
        return QByteArray();
    int finales = 0;
    if (EVP_CipherFinal_ex(contexto.get(), destino + escritos, &finales) != 1)
        return QByteArray();

    salida.resize(escritos + finales);
    *ok = true;
    return salida;
}

QString cifrarAES(const QString &texto, const ClavesCifrado &claves)
{
    bool ok = false;
    const QByteArray cifrado = aes256cbc(texto.toUtf8(), claves.claveAES, true, &ok);
    return ok ? QString::fromLatin1(cifrado.toHex()) : QString();
}

QString descifrarAES(const QString &texto, const ClavesCifrado &claves)
{
    bool ok = false;
    QByteArray claro = aes256cbc(QByteArray::fromHex(texto.toUtf8()), claves.claveAES, false, &ok);
    QString resultado;
    if (!ok || !leerUtf8(claro, &resultado))
        return QString();
    // The stored text ends at its first zero byte.
    const int fin = resultado.indexOf(QChar(0));
    if (fin >= 0)
        resultado.truncate(fin);
    return resultado;
}

QString cifrarMarco64(const QString &texto, const ClavesCifrado &claves)
{
    cifradoClave64 cifrador(claves.claveCifrado64);
    return cifrador.cifrarATexto(texto);
}

QString descifrarMarco64(const QString &texto, const ClavesCifrado &claves)
{
    const QByteArray trama = QByteArray::fromBase64(texto.toLatin1());
    // The field cipher always writes with the default settings, that is with a
    // checksum and perhaps compression; any other flags byte is a damaged value.
    if (trama.size() >= 2) {
        const quint8 banderas = static_cast<quint8>(trama.at(1));
        if (banderas != cifradoClave64::bitSumaControl
                && banderas != (cifradoClave64::bitSumaControl | cifradoClave64::bitComprimido))
            return QString();
    }
    cifradoClave64 cifrador(claves.claveCifrado64);
    const QByteArray claro = cifrador.descifrarABytes(trama);
    QString resultado;
    if (cifrador.ultimoError != cifradoClave64::errorNinguno || !leerUtf8(claro, &resultado))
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
    return QString::fromLatin1(bytes);
}

// --------------------------------------------------------------------------
// Pseudo-random lead byte of cifradoClave64, one generator per thread
// --------------------------------------------------------------------------

QRandomGenerator &generadorHilo()
{
    thread_local QRandomGenerator generador;
    return generador;
}

quint16 sumaControl(const QByteArray &datos)
{
    return qChecksum(datos.constData(), static_cast<uint>(datos.size()), Qt::ChecksumIso3309);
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
        error = QStringLiteral("La clave claveTextoAES debe tener 60 caracteres hexadecimales en minúscula.");
    else if (!esClaveTexto(claveTextoXOR))
        error = QStringLiteral("La clave claveTextoXOR debe tener 60 caracteres hexadecimales en minúscula.");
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

    QWriteLocker escritura(&cerrojoClaves());
    clavesGuardadas() = nuevas;
    return true;
}

bool cargarClavesCifrado(const QString &carpeta, QString *mensajeError)
{
    const QString ruta = QDir(carpeta).filePath(QString::fromLatin1(nombreFicheroClaves));
    auto fallo = [&](const QString &detalle) {
        if (mensajeError)
            *mensajeError = detalle;
        return false;
    };

    QFile fichero(ruta);
    if (!fichero.exists())
        return fallo(QStringLiteral("No se encuentra el fichero de claves de cifrado: %1")
                     .arg(QDir::toNativeSeparators(ruta)));
    if (!fichero.open(QIODevice::ReadOnly))
        return fallo(QStringLiteral("No se puede leer el fichero de claves de cifrado: %1")
                     .arg(QDir::toNativeSeparators(ruta)));

    const QString noValido = QStringLiteral("El fichero de claves de cifrado no es válido: %1\n%2")
            .arg(QDir::toNativeSeparators(ruta));

    QString claveAES, claveXOR, clave64;
    bool hayAES = false, hayXOR = false, hay64 = false;
    QXmlStreamReader xml(&fichero);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("clavesCifrado"))
        return fallo(noValido.arg(QStringLiteral("Falta el elemento raíz clavesCifrado.")));
    while (xml.readNextStartElement()) {
        const QStringRef nombre = xml.name();
        if (nombre == QLatin1String("claveTextoAES")) {
            claveAES = xml.readElementText().trimmed();
            hayAES = true;
        } else if (nombre == QLatin1String("claveTextoXOR")) {
            claveXOR = xml.readElementText().trimmed();
            hayXOR = true;
        } else if (nombre == QLatin1String("claveCifrado64")) {
            clave64 = xml.readElementText().trimmed();
            hay64 = true;
        } else {
            xml.skipCurrentElement();
        }
    }
    // Reads to the end so that anything malformed after the keys is noticed too.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError())
        return fallo(noValido.arg(QStringLiteral("XML mal formado (línea %1): %2")
                                  .arg(xml.lineNumber()).arg(xml.errorString())));
    if (!hayAES || !hayXOR || !hay64)
        return fallo(noValido.arg(QStringLiteral("Faltan claveTextoAES, claveTextoXOR o claveCifrado64.")));

    bool esNumero = false;
    const quint64 valor64 = clave64.toULongLong(&esNumero, 10);
    if (!esNumero)
        return fallo(noValido.arg(QStringLiteral("claveCifrado64 debe ser un número entero sin signo de 64 bits.")));

    QString error;
    if (!fijarClavesCifrado(claveAES, claveXOR, valor64, &error))
        return fallo(noValido.arg(error));
    return true;
}

bool clavesCifradoCargadas()
{
    return clavesActuales().cargadas;
}

// ---------------------------------------------------------------------------
// Field cipher
// ---------------------------------------------------------------------------

QString objetoAuxiliar::cifrarTexto(QString texto, int modo)
{
    const ClavesCifrado claves = clavesActuales();
    if (!claves.cargadas)
        return QString();
    switch (modo) {
    case 0:
    case 2:
    case 3:
        return cifrarAES(texto, claves);
    case 1:
        return cifrarMarco64(texto, claves);
    default:   // mode 4 is read-only: configuration values are never written
        return QString();
    }
}

QString objetoAuxiliar::descifrarTexto(QString texto, int modo)
{
    const ClavesCifrado claves = clavesActuales();
    if (!claves.cargadas)
        return QString();
    switch (modo) {
    case 0:
    case 2:
    case 3:
        return descifrarAES(texto, claves);
    case 1:
        return descifrarMarco64(texto, claves);
    case 4:
        return descifrarXOR(texto, claves);
    default:
        return QString();
    }
}

// ---------------------------------------------------------------------------
// cifradoClave64
// ---------------------------------------------------------------------------

cifradoClave64::cifradoClave64()
{
    sembrarAleatorio();
}

cifradoClave64::cifradoClave64(quint64 claveNueva)
    : clave(claveNueva)
{
    sembrarAleatorio();
    dividirClave();
}

void cifradoClave64::sembrarAleatorio()
{
    generadorHilo().seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFF));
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

    QByteArray carga = texto;
    quint8 banderas = 0;
    if (modoCompresion == compresionSiempre) {
        carga = qCompress(texto, 9);
        banderas |= bitComprimido;
    } else if (modoCompresion == compresionAutomatica) {
        const QByteArray comprimido = qCompress(texto, 9);
        if (comprimido.size() < texto.size()) {
            carga = comprimido;
            banderas |= bitComprimido;
        }
    }

    QByteArray integridad;
    if (modoProteccion == proteccionSumaControl) {
        integridad.resize(2);
        qToBigEndian<quint16>(sumaControl(carga), integridad.data());
        banderas |= bitSumaControl;
    } else if (modoProteccion == proteccionHash) {
        integridad = QCryptographicHash::hash(carga, QCryptographicHash::Sha1);
        banderas |= bitHash;
    }

    const char cabeza = static_cast<char>(generadorHilo().generate() & 0xFF);

    QByteArray trama;
    trama.reserve(3 + integridad.size() + carga.size());
    trama.append(static_cast<char>(versionTrama));
    trama.append(static_cast<char>(banderas));
    trama.append(cabeza);
    trama.append(integridad);
    trama.append(carga);

    char anterior = 0;
    for (int i = 2; i < trama.size(); ++i) {
        const char cifrado = static_cast<char>(trama.at(i) ^ partesClave.at((i - 2) % 8) ^ anterior);
        trama[i] = cifrado;
        anterior = cifrado;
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
    QByteArray claro(cifrado.size() - 2, '\0');
    char anterior = 0;
    for (int i = 0; i < claro.size(); ++i) {
        const char c = cifrado.at(i + 2);
        claro[i] = static_cast<char>(c ^ partesClave.at(i % 8) ^ anterior);
        anterior = c;
    }
    claro.remove(0, 1);   // the lead byte only stirs the chain

    QByteArray carga;
    if (banderas & bitSumaControl) {
        if (claro.size() < 2) {
            ultimoError = errorIntegridad;
            return QByteArray();
        }
        const quint16 guardada = qFromBigEndian<quint16>(claro.constData());
        carga = claro.mid(2);
        if (sumaControl(carga) != guardada) {
            ultimoError = errorIntegridad;
            return QByteArray();
        }
    } else if (banderas & bitHash) {
        if (claro.size() < 20) {
            ultimoError = errorIntegridad;
            return QByteArray();
        }
        carga = claro.mid(20);
        if (QCryptographicHash::hash(carga, QCryptographicHash::Sha1) != claro.left(20)) {
            ultimoError = errorIntegridad;
            return QByteArray();
        }
    } else {
        carga = claro;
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
    return QString::fromUtf8(descifrarABytes(cifrado));
}
