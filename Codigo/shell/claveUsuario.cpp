/*
 * Makes and checks the salted PBKDF2-HMAC-SHA256 password texts with OpenSSL. calcularHash draws a
 * random salt, derives the hash and joins prefix, count, salt and hash with '$'. separar splits
 * such a text back and turns down anything malformed. esHash and verificarHash both go through
 * separar; verificarHash then derives again from the stored salt, count and hash length and
 * compares in constant time.
 */
#include "shell/claveUsuario.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace claveUsuario {

namespace {

const QString prefijo = QStringLiteral("pbkdf2_sha256");
constexpr int largoSal = 16;
constexpr int largoHash = 32;
// A stored count above this would only let a damaged row freeze the login.
constexpr int iteracionesMaximas = 10000000;

// Returns largo bytes of PBKDF2 output. When OpenSSL reports failure it returns an empty array,
// and callers treat that as the error signal.
QByteArray derivar(const QString &password, const QByteArray &sal, int iteraciones, int largo)
{
    const QByteArray clave = password.toUtf8();
    QByteArray salida(largo, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(clave.constData(), clave.size(),
                                     reinterpret_cast<const unsigned char *>(sal.constData()),
                                     sal.size(), iteraciones, EVP_sha256(), largo,
                                     reinterpret_cast<unsigned char *>(salida.data()));
    return ok == 1 ? salida : QByteArray();
}

struct partesHash
{
    int iteraciones = 0;
    QByteArray sal;
    QByteArray hash;
};

// Accepts only four '$'-separated fields that start with the expected prefix. A count outside
// 1..iteracionesMaximas, bad Base64, an empty salt or a hash shorter than 32 bytes all give false
// and leave partes untouched.
bool separar(const QString &almacenado, partesHash *partes)
{
    const QStringList trozos = almacenado.split(QLatin1Char('$'));
    if (trozos.size() != 4 || trozos.at(0) != prefijo)
        return false;
    bool ok = false;
    const int iteraciones = trozos.at(1).toInt(&ok);
    if (!ok || iteraciones < 1 || iteraciones > iteracionesMaximas)
        return false;
    const auto sal = QByteArray::fromBase64Encoding(trozos.at(2).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(trozos.at(3).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (!sal || !hash || sal.decoded.isEmpty() || hash.decoded.size() < largoHash)
        return false;
    partes->iteraciones = iteraciones;
    partes->sal = sal.decoded;
    partes->hash = hash.decoded;
    return true;
}

} // namespace

QString calcularHash(const QString &password, int iteraciones)
{
    if (iteraciones < 1 || iteraciones > iteracionesMaximas)
        return QString();
    // Each call gets a fresh 16-byte salt, so hashing the same password twice gives different
    // texts, and only verificarHash can compare them.
    QByteArray sal(largoSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(sal.data()), sal.size()) != 1)
        return QString();
    const QByteArray hash = derivar(password, sal, iteraciones, largoHash);
    if (hash.isEmpty())
        return QString();
    return prefijo + QLatin1Char('$') + QString::number(iteraciones) + QLatin1Char('$')
        + QString::fromLatin1(sal.toBase64()) + QLatin1Char('$')
        + QString::fromLatin1(hash.toBase64());
}

bool esHash(const QString &almacenado)
{
    partesHash partes;
    return separar(almacenado, &partes);
}

bool verificarHash(const QString &password, const QString &almacenado)
{
    partesHash partes;
    if (!separar(almacenado, &partes))
        return false;
    // Derives to the stored hash's length, so a stored hash longer than 32 bytes is still compared
    // whole. CRYPTO_memcmp takes the same time wherever the bytes differ.
    const QByteArray calculado
        = derivar(password, partes.sal, partes.iteraciones, partes.hash.size());
    return calculado.size() == partes.hash.size()
        && CRYPTO_memcmp(calculado.constData(), partes.hash.constData(), calculado.size()) == 0;
}

} // namespace claveUsuario
