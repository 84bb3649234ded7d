/*
 * Tests the field cipher in objetoAuxiliar and cifrado.h: loading keys from a file or from content
 * in memory, the AES modes 0, 2 and 3 against the openssl command line, the mode 1 frame written
 * by cifradoClave64, the XOR and hex mode 4, which can only be read, and use from several threads
 * at once. File-scope helpers work without the class: quitarXorEncadenado strips the chained XOR,
 * armarTrama builds checksummed frames by hand, and descifrarComoAntes is a reference reader built
 * from Qt calls that marco64LecturaComoAntes compares with. The keys are global state. init sets
 * the test keys before every test function except the first, which needs them unset, and tests
 * that change keys set the test keys again.
 */
#include <QtTest>
#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>
#include <QtEndian>

#include "core/cifrado.h"
#include "core/objetoAuxiliar.h"

// Keys of the tests only; the installation's own keys are never used here.
static const QString claveAESPrueba
    = QStringLiteral("00112233445566778899aabbccddeeff0123456789abcdef0123456789ab");
static const QString claveXORPrueba
    = QStringLiteral("fedcba98765432100123456789abcdef0011223344556677889900aabbcc");
// Key byte j is bits 8j to 8j+7 of this value, the order in which quitarXorEncadenado and
// armarTrama shift the key out and marco64OtrosAjustes checks partesClave.
static const quint64 clave64Prueba = 0x8877665544332211ULL;

// The second set of keys is put in force before a load or a read, so that a result matching the
// test keys proves those keys really took effect and none of these linger.
static const QString otraClaveAES
    = QStringLiteral("ffeeddccbbaa99887766554433221100fedcba9876543210fedcba987654");
static const quint64 otraClave64 = 0x0102030405060708ULL;

static void fijarClavesPrueba()
{
    // QVERIFY returns only from this helper: the test is marked failed, but the caller goes on
    // running.
    QVERIFY(fijarClavesCifrado(claveAESPrueba, claveXORPrueba, clave64Prueba));
}

// Undoes the chained XOR of a cifradoClave64 frame independently of the class:
// returns the plain bytes from the lead byte on.
static QByteArray quitarXorEncadenado(const QByteArray &trama, quint64 clave)
{
    // claro comes out one byte per frame byte from index 2. claro[0] is the lead byte, claro[1..2]
    // hold the big-endian checksum in the checksummed layout, and claro.mid(3) is the payload.
    QByteArray claro;
    quint8 anterior = 0;
    // Bytes 0 and 1, the version and the flags, travel in clear and are left out of the chain.
    for (int i = 2; i < trama.size(); ++i) {
        const quint8 c = static_cast<quint8>(trama.at(i));
        // The key byte cycles every 8 frame bytes: frame bytes 2 and 10 both use key byte 0.
        const quint8 k = static_cast<quint8>((clave >> (8 * ((i - 2) % 8))) & 0xFF);
        claro.append(static_cast<char>(c ^ k ^ anterior));
        // The chain runs on the enciphered byte, not the plain one. A change in one frame byte
        // therefore also changes the next plain byte. The first byte is chained with 0.
        anterior = c;
    }
    return claro;
}

static QString hexXor(const QByteArray &bytes, const QString &claveXOR)
{
    // Each byte is XORed with the key text's Latin-1 bytes, repeating. With the 60-character test
    // key, byte 60 uses key byte 0 again. The result is returned as lower-case hex, the form that
    // mode 4 reads.
    const QByteArray clave = claveXOR.toLatin1();
    QByteArray salida = bytes;
    for (int j = 0; j < salida.size(); ++j)
        salida[j] = static_cast<char>(salida.at(j) ^ clave.at(j % clave.size()));
    return QString::fromLatin1(salida.toHex());
}

// A cifradoClave64 frame of the given flags and payload made by hand, with a
// correct checksum: damage the cipher's own writer never makes.
static QByteArray armarTrama(quint8 banderas, const QByteArray &carga, quint64 clave,
                             char cabeza = '\x5a')
{
    QByteArray trama;
    // The layout is version 3, the given flags, the lead byte, then the two checksum bytes and the
    // payload. The fixed default lead byte makes the frames reproducible.
    trama.append(char(3)).append(char(banderas)).append(cabeza);
    // The checksum covers the payload only, not the lead byte, and is Qt's ISO 3309 variant.
    const quint16 suma = qChecksum(carga.constData(), uint(carga.size()), Qt::ChecksumIso3309);
    trama.append(char(suma >> 8)).append(char(suma & 0xFF)).append(carga);
    char anterior = 0;
    for (int i = 2; i < trama.size(); ++i) {
        // This is the inverse of quitarXorEncadenado: cipher = plain ^ key byte ^ previous cipher
        // byte.
        anterior = char(trama.at(i) ^ char((clave >> (8 * ((i - 2) % 8))) & 0xFF) ^ anterior);
        trama[i] = anterior;
    }
    return trama;
}

// How a stored mode-1 value was read before the reader took its own faster
// path, step by step with Qt's functions: base64 as QByteArray reads it, the
// frame checks, the chained XOR, Qt's checksum, qUncompress and Qt's UTF-8
// codec. Null and empty results are told apart, as the old reading did.
static QString descifrarComoAntes(const QString &guardado, quint64 clave)
{
    // QByteArray::fromBase64 with default options skips characters outside the alphabet instead of
    // failing. The irregular base64 rows exercise exactly this.
    const QByteArray trama = QByteArray::fromBase64(guardado.toLatin1());
    // A frame of 2 or more bytes must carry flags 0x02 (checksum) or 0x03 (checksum and
    // compression). A frame that decodes to fewer than 3 bytes skips every other check and leaves
    // carga empty.
    if (trama.size() >= 2 && quint8(trama.at(1)) != 0x02 && quint8(trama.at(1)) != 0x03)
        return QString();
    QByteArray carga;
    if (trama.size() >= 3) {
        // Five bytes is the minimum: version, flags, lead byte and the two checksum bytes around
        // an empty payload.
        if (quint8(trama.at(0)) != 3 || trama.size() < 5)
            return QString();
        const QByteArray claro = quitarXorEncadenado(trama, clave);
        carga = claro.mid(3);
        // The checksum sits at offset 1 of claro because claro begins at the lead byte.
        if (qFromBigEndian<quint16>(claro.constData() + 1)
            != qChecksum(carga.constData(), uint(carga.size()), Qt::ChecksumIso3309))
            return QString();
        // Bit 0 of the flags marks a payload in qCompress form: a 4-byte big-endian length
        // followed by a zlib stream.
        if (quint8(trama.at(1)) & 0x01) {
            if (carga.size() < 4)
                return QString();
            const quint32 longitud = qFromBigEndian<quint32>(carga.constData());
            // A claimed length beyond 1100 times the payload size plus 64 is refused before
            // qUncompress runs. For example, a 40-byte payload may claim at most 44064 bytes, so
            // the 0x7FFFFFFF row is refused here.
            if (quint64(longitud) > quint64(carga.size()) * 1100 + 64)
                return QString();
            carga = qUncompress(carga);
            // After decompression the size must match the prefix again, so streams that are cut
            // short, altered or followed by extra bytes are refused.
            if (quint32(carga.size()) != longitud)
                return QString();
        }
    }
    QTextCodec::ConverterState estado(QTextCodec::IgnoreHeader);
    // MIB 106 is UTF-8. The decoded text is thrown away; only the state's counts of invalid bytes
    // and of bytes left in an unfinished sequence decide the outcome.
    QTextCodec::codecForMib(106)->toUnicode(carga.constData(), carga.size(), &estado);
    if (estado.invalidChars > 0 || estado.remainingChars > 0)
        return QString();
    // The text is decoded a second time, now that the bytes are known to form complete, valid
    // UTF-8.
    return QString::fromUtf8(carga.constData(), carga.size());
}

// Empty when the field cipher reads the stored value as the old reading did;
// else what differs.
static QString diferenciaConAntes(const QString &guardado)
{
    const QString antes = descifrarComoAntes(guardado, clave64Prueba);
    const QString ahora = objetoAuxiliar::descifrarTexto(guardado, 1);
    // QString equality treats null and empty as equal, so null-ness is compared separately.
    if (ahora == antes && ahora.isNull() == antes.isNull())
        return QString();
    // Only the start of each string goes into the message, to keep a failure report readable.
    return QStringLiteral("guardado \"%1\": antes \"%2\" (nulo %3), ahora \"%4\" (nulo %5)")
        .arg(guardado.left(80), antes.left(40))
        .arg(antes.isNull())
        .arg(ahora.left(40))
        .arg(ahora.isNull());
}

// Values stored by earlier builds with the test keys below: they must always
// decipher, and what is enciphered now must carry the same flags, checksum and
// payload (everything but the random lead byte). Texts are given as Base64 of
// their UTF-8 bytes.
struct VectorGuardado
{
    // Row name used by valoresGuardados.
    const char *nombre;
    const char *textoBase64;
    // The stored mode 1 value, as the base64 of the whole frame.
    const char *modo1;
    // The lower-case hex AES output, expected the same for modes 0, 2 and 3.
    const char *aes;
};

// Read by valoresGuardados_data and by marco64LecturaComoAntes_data. The last two rows sit on both
// sides of the compression rule that marco64CargaSegunLaRegla checks.
static const VectorGuardado vectoresGuardados[] = {
    {"vacio", "", "AwIRMwA=", "060c21c7182dbc1600332ce416e13373"},
    {"un caracter", "MQ==", "AwIR46LX", "02a9e0af1b312baefccfd5132ed0a141"},
    {"corto", "SG9sYQ==", "AwIRzb+ziYOV", "9dc62654432368c290e5f16e266a4edc"},
    {"fecha", "MTIvMDMvMTk4MA==", "AwIRgo77nNWSKRcEDnIX", "27226f1d29d9a5364e94b403cddf20db"},
    {"nombre con acentos",
     "TWFyw61hIEpvc8OpIEZlcm7DoW5kZXo=", "AwIRfJSdqb0JLFxeJwwqj1H5rumoghTTyiZSCg==",
     "073687e35a27f277a9b49c1c58dbe06d39b71e32bb6d1374c0019650977de082"},
    {"direccion", "Q2FsbGUgTWF5b3IgMSwgMsK6IEI=", "AwIRTcjP+/HqBzZZCzYMGE/2y8nITqHn0g==",
     "ec8ef15f99726970d7fb3c5a439f635af1eae3e9a21662453283a87799b5cef5"},
    {"fecha y hora", "MjAyNC0wNS0xNyAxMDozMDowMA==", "AwIRcjdBJHAzlregvsup76kROisoVjNl",
     "d5c9276429fa4adcd52a3b18f8144b14d944c5aea0758e4c818e89512dffc2f6"},
    {"observaciones comprimidas",
     "QWN1ZGUgYWNvbXBhw7FhZGEgcG9yIHN1IGhlcm1hbmEuIFJlZmllcmUgZXBpc29kaW9zIGRlIHZpb2xlbmNpYSBw"
     "c2ljb2zDs2dpY2EgZGVzZGUgaGFjZSBkb3MgYcOxb3M7IHNlIGxlIGluZm9ybWEgZGUgbG9zIHJlY3Vyc29zIGRp"
     "c3BvbmlibGVzIHkgZGUgbGEgb3JkZW4gZGUgcHJvdGVjY2nDs24u",
     "AwMRQnYyZwHdLebZZvOrD0jM2K1vLyfBmUc2F8c/OBULn1dxyz47GqVP5jlx5w/SHhoJScsylA4I4Rre+T5dw3p/"
     "eSFyYw5gSgGa4oHPhVarBY5bOM2iS6spH7QDXALMX+Z8SEwCB2R6qZUksKlvMCPTXkn33cU8XpdZ8PEsbry4R+H0"
     "g7P48332PMm7/w==",
     "1d79c336f0a254df567e7292e4027b2cceb10759e3b35a77a5d57e74d2b0735e6cdcaf48c89e51ef2f2ae743"
     "db284568428ddc0577c365d13eca8f565d1d1d4d2eb55db0ba85c0424c3e36182730b744db8107980e8874b8"
     "d86bf2265e214db76a0fa4dc14b8210346454ef2e3d6cb89f62735f8abf731d8315133cdc3b30197f5d0b0a7"
     "fbb1f5675afd42378c98f0db970e8b407e7ce8f1ac0821cd0dada85823a3059f98def4a99f5b1e5bbdf3a845"},
    {"largo repetitivo",
     "dmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlv"
     "bGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVu"
     "Y2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lh"
     "IGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRl"
     "IGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfD"
     "qW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5l"
     "cm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8g"
     "dmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlv"
     "bGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVu"
     "Y2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lh"
     "IGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRl"
     "IGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfD"
     "qW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8gdmlvbGVuY2lhIGRlIGfDqW5lcm8g",
     "AwMR/WMnchco2BMa4mrw32WmeRdwfGBTbNt2ZnqL9s8Z/bjqjbm4Ti3k9cYKHus=",
     "bf7f1ec70febc42b978cef4b46fb2bf4a4f7680a2ad86c0e54ca4bb9e55c0741f95ad36d5199cfb5192b182f"
     "17fd7699de2a7fcd30fe43d447a14c1027f8f41e76a61d039f4e052b9a414133e37e3be3f093238dbd2a47a9"
     "f2f45683a3daf253d7dfd61647768dd44f29de4f9421f007ac2baa748bc59ed02ad326fb35b627991f825160"
     "6a2425d4b8092b1b804964b7a4f9ba13bc8974d266a390d50bad3709286da7c59ac402a984bb491da3edfeff"
     "2e67e783be3b1bc1d1504b93fdfb5f508b36030e7a6f2cd6e4c779db96578780e0edd84315c20e563cbc5282"
     "c3f46edd98577fc77ba2c1aa8747cbca210aa9b9c70102bb3c787efc7a6480d309f761318a88e90ea15f58c8"
     "f2cc0deaf949ed313b892981f8929a984c626bc04955037f98ccea10c1d3fc839694221489ac5072ec2feb2b"
     "47f54bf586ec132f1106a2fe6a33490f662128c6b81b1f49a1009ea589af8a48feb58c4928467a92ac9db1bc"
     "25c3f860c21e8c90913167fa44184bf7d069bf1a5377e860974deff49a0e3cd61c405e00c96dfa651d1a78ec"
     "aa1725ad5b950ebd742e0b13faa1b03a9c18bcdc95cd00c507476af7550c7624ee5d8b4a2a5aaf3281062c3d"
     "53d79242b13a804db8f7716103cf1c48e5260fff48975ca2786354938d5cead28182cfe2fa9ed8504c78a4eb"
     "06f7e2c8356b1669cee45c77a2dcf430f7c95311a3bb3193f2766f5290cfeb36c965c781bef6a5fe9d9c9ae9"
     "7b31de2baccac8067493059cac8a5bf2b1c2d8ffa159e3cc4ee13297d37b0738bc28811e79dfe7c1d1cf0251"
     "c977d4bdea30fd9b159f2ddf789804d29b3330714d7f0c55dbfc8765fa2fa1c69e34b1c0449446623f689e46"
     "803cd6d97a31642722a4b89d93ee505a2e80c91fc4535d31378a9541ccf5e69062a854610d45ecd6748936ef"
     "a824b5bf505aa0da6d2dd1960a87077e393dd7a23cf193a1c37a66f0bb4d8aa8e7bc26d89c4238e3ba698404"
     "ee015035a0d52d675d776f0a2634249ccf8347f19379cd0ae7baf3f9af1e440b04e1bca1839f29fec483e817"
     "4b6ba4255a80c4d543c959cf0f14498d9affa6f59fedffe8474f260e3340b20a6c83b6e44b932ab9e3be89e4"
     "396e3b3f0eb7c34d0922536defb9ab1d2232bd8900afe4aa5e2243e439c2f8cbb93520ba05a16379e1660c35"
     "b6cc515d2b5aa86bcbd177c2"},
    {"cifras repetidas",
     "MDEyMzQ1Njc4OTAxMjM0NTY3ODkwMTIzNDU2Nzg5MDEyMzQ1Njc4OTAxMjM0NTY3ODkwMTIzNDU2Nzg5MDEyMzQ1"
     "Njc4OTAxMjM0NTY3ODkwMTIzNDU2Nzg5MDEyMzQ1Njc4OTAxMjM0NTY3ODkwMTIzNDU2Nzg5MDEyMzQ1Njc4OTAx"
     "MjM0NTY3ODkwMTIzNDU2Nzg5MDEyMzQ1Njc4OTAxMjM0NTY3ODkwMTIzNDU2Nzg5MDEyMzQ1Njc4OTAxMjM0NTY3"
     "ODkwMTIzNDU2Nzg5MDEyMzQ1Njc4OTAxMjM0NTY3ODkwMTIzNDU2Nzg5MDEyMzQ1Njc4OTAxMjM0NTY3ODkwMTIz"
     "NDU2Nzg5MDEyMzQ1Njc4OTAxMjM0NTY3ODkwMTIzNDU2Nzg5",
     "AwMRpuSg9ZLJOfLj4JD3p+FcfutoGFVWMNjI6v1dNdQ=",
     "26ac01b897881a42c4f8bd49921419021fbfdddbe430e4a41b6efc114fd036d15855ecc315a9e76a6a0d5f2a"
     "01327ea8aa6a5d0ca4d9d2564a0553e7137e0ce01f3c291774d24ec3753eff334173b439b3db3d0e25a14d19"
     "99b0c564da75122ce97ef844828620f8792a5f90b04ad376bd724747500d18cc1dbe7747d5230a765b95bddd"
     "2b788e005d4b23374a8cf04438e3e0774ddcb464df2ce785304db7da3007880bd187d05f02ac1e08254f73fe"
     "13114fafad63e5bbc2fd883c0f950b72c0f287d92ecf883e1444f530bdf812760c13c88bb49624eff6e70210"
     "ec6d699d2cc080a0de88093981d1596919a5e7e231c5d686e1cad3dd5ddc37e7c88f353a517e924b6ee4273d"
     "ded8228c50fa99476b2b2897be14294b470ee56ac0059eb6fc1ef5263bc828442a087a339cd79163"},
    {"comprimido igual de largo", "YWFhYWFhYWFhYWFhYWFh",
     "AwIRQENmUlVDqtqZy+7a3csiUhE=", "5788ee5abcbb2269e034f936dfe96c49"},
    {"comprimido un byte menor", "YWFhYWFhYWFhYWFhYWFhYQ==", "AwMRNh5aD2kO/jVcIyNzFVFBVmU=",
     "499d2f5c6ddb909f6da4901350a3048988fcde4a5296885f4fe40ccce504025b"},
};

// Qt runs the private slots in the order they are declared, which sinClavesTodoEsTextoVacio relies
// on. init, and each data function that needs them, set the keys again.
class tst_cifrado : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, before any key is set: nothing may be enciphered with an
    // unknown key, and nothing deciphers.
    void sinClavesTodoEsTextoVacio()
    {
        // This holds only because no earlier test has set keys; clavesCifradoCargadas stays true
        // once a load succeeds, as ficheroDeClavesAusente shows.
        QVERIFY(!clavesCifradoCargadas());
        // Modes 0 to 4 all give an empty result, whether enciphering or deciphering.
        for (int modo : {0, 1, 2, 3, 4}) {
            QCOMPARE(objetoAuxiliar::cifrarTexto(QStringLiteral("hola"), modo), QString());
            QCOMPARE(objetoAuxiliar::descifrarTexto(
                         QStringLiteral("00112233445566778899aabbccddeeff"), modo),
                     QString());
        }
    }

    void init()
    {
        // init runs before each row of every test. Skipping the first test keeps the keys unset
        // there, and every other test starts from the test keys whatever the one before it left in
        // force.
        if (qstrcmp(QTest::currentTestFunction(), "sinClavesTodoEsTextoVacio") != 0)
            fijarClavesPrueba();
    }

    // ---------------------------------------------------------------- keys

    void ficheroDeClaves_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("valido");
        // n is the 64-bit key written in decimal, the form that claveCifrado64 must hold.
        const QByteArray aes = claveAESPrueba.toLatin1(), xr = claveXORPrueba.toLatin1();
        const QByteArray n = QByteArray::number(clave64Prueba);
        auto fichero = [](const QByteArray &raiz, const QByteArray &a, const QByteArray &x,
                          const QByteArray &c) {
            // The lambda builds the key file with a given root element and the three elements in a
            // fixed order.
            return "<?xml version=\"1.0\"?>\n<" + raiz + ">\n <claveTextoAES>" + a
                + "</claveTextoAES>\n <claveTextoXOR>" + x + "</claveTextoXOR>\n <claveCifrado64>"
                + c + "</claveCifrado64>\n</" + raiz + ">\n";
        };
        QTest::newRow("correcto") << fichero("clavesCifrado", aes, xr, n) << true;
        QTest::newRow("raiz distinta") << fichero("claves", aes, xr, n) << false;
        // One character short of the 60 characters of the valid AES key text.
        QTest::newRow("AES corta") << fichero("clavesCifrado", aes.left(59), xr, n) << false;
        // Upper-case hex digits in the AES key text make the file invalid.
        QTest::newRow("AES mayusculas") << fichero("clavesCifrado", aes.toUpper(), xr, n) << false;
        // The first character is replaced by one that is not a hex digit.
        QTest::newRow("XOR no hexadecimal")
            << fichero("clavesCifrado", aes, "g" + xr.mid(1), n) << false;
        QTest::newRow("clave64 no numerica") << fichero("clavesCifrado", aes, xr, "12ab") << false;
        QTest::newRow("clave64 negativa") << fichero("clavesCifrado", aes, xr, "-5") << false;
        // One above the largest unsigned 64-bit value.
        QTest::newRow("clave64 demasiado grande")
            << fichero("clavesCifrado", aes, xr, "18446744073709551616") << false;
        // claveTextoXOR is left out.
        QTest::newRow("falta un elemento")
            << QByteArray("<clavesCifrado><claveTextoAES>" + aes
                          + "</claveTextoAES><claveCifrado64>1</claveCifrado64></clavesCifrado>")
            << false;
        // The closing root tag is removed.
        QTest::newRow("xml mal formado")
            << fichero("clavesCifrado", aes, xr, n).replace("</clavesCifrado>", "") << false;
        QTest::newRow("vacio") << QByteArray() << false;
        // Hostile files are refused as malformed, never expanded.
        QTest::newRow("entidades repetidas") << "<!DOCTYPE c [<!ENTITY a \"" + QByteArray(64, 'x')
                + "\">"
                  "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
                  "\"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                + fichero("clavesCifrado", aes, xr, n)
                      .replace("<claveCifrado64>", "<claveCifrado64>&c;")
                                             << false;
        QTest::newRow("DTD sin entidades")
            << "<!DOCTYPE clavesCifrado>" + fichero("clavesCifrado", aes, xr, n) << false;
        // Fifty thousand unclosed nested elements.
        QTest::newRow("anidado 50000")
            << QByteArray("<clavesCifrado>") + QByteArray("<a>").repeated(50000) << false;
        // A valid file padded with 2 MiB of spaces is refused for its size alone.
        QTest::newRow("demasiado grande")
            << fichero("clavesCifrado", aes, xr, n) + QByteArray(2 * 1024 * 1024, ' ') << false;
    }

    void ficheroDeClaves()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, valido);

        // Other keys are in force before loading: a failed load must leave them.
        QVERIFY(fijarClavesCifrado(otraClaveAES, claveXORPrueba, otraClave64));
        // AES mode 0 is deterministic, as aesCoincideConOpenssl shows, so comparing ciphertexts of
        // the same text tells which keys are in force.
        const QString conOtraClave = objetoAuxiliar::cifrarTexto(QStringLiteral("valor"), 0);

        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("claves.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();

        QString mensaje;
        QCOMPARE(cargarClavesCifrado(dir.path(), &mensaje), valido);
        // On success the loaded keys must be the test keys: setting those again by hand must give
        // the same ciphertext.
        if (valido) {
            QVERIFY(mensaje.isEmpty());
            const QString cifrado = objetoAuxiliar::cifrarTexto(QStringLiteral("valor"), 0);
            fijarClavesPrueba();
            QCOMPARE(objetoAuxiliar::cifrarTexto(QStringLiteral("valor"), 0), cifrado);
        } else {
            QVERIFY(
                mensaje.startsWith(QStringLiteral("El fichero de claves de cifrado no es válido")));
            // A refused file leaves the earlier keys untouched.
            QCOMPARE(objetoAuxiliar::cifrarTexto(QStringLiteral("valor"), 0), conOtraClave);
        }

        // The same content already in memory: the same verdict and message.
        QVERIFY(fijarClavesCifrado(otraClaveAES, claveXORPrueba, otraClave64));
        QString enMemoria;
        // This overload takes the content itself plus a file name used only in the message, so its
        // messages must match the file-based ones word for word.
        QCOMPARE(cargarClavesCifrado(contenido, f.fileName(), &enMemoria), valido);
        QCOMPARE(enMemoria, mensaje);
        QCOMPARE(objetoAuxiliar::cifrarTexto(QStringLiteral("valor"), 0) != conOtraClave, valido);
        // The test keys are set again for the tests that follow.
        fijarClavesPrueba();
    }

    void ficheroDeClavesAusente()
    {
        QTemporaryDir dir;
        QString mensaje;
        QVERIFY(!cargarClavesCifrado(dir.path(), &mensaje));
        QVERIFY(
            mensaje.startsWith(QStringLiteral("No se encuentra el fichero de claves de cifrado")));
        QVERIFY(clavesCifradoCargadas()); // the keys set before are kept
    }

    // The development installation's key file is valid and is copied beside the
    // program; its keys are known as the development ones, no other keys are.
    void clavesDeLaInstalacionDeDesarrollo()
    {
        QString mensaje;
        // BEXILO_SOURCE_DIR and BEXILO_BINARY_DIR come from the build. QVERIFY2 shows the loader's
        // message if the load fails.
        QVERIFY2(cargarClavesCifrado(QStringLiteral(BEXILO_SOURCE_DIR "/instalacion"), &mensaje),
                 qPrintable(mensaje));
        QVERIFY(clavesCifradoDeDesarrollo());
        fijarClavesPrueba();
        // Setting keys by hand clears the development flag.
        QVERIFY(!clavesCifradoDeDesarrollo());
        QVERIFY2(cargarClavesCifrado(QStringLiteral(BEXILO_BINARY_DIR), &mensaje),
                 qPrintable(mensaje));
        QVERIFY(clavesCifradoDeDesarrollo());
        fijarClavesPrueba();
    }

    // ---------------------------------------------------------------- AES (modes 0, 2, 3)

    void aesCoincideConOpenssl_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacio") << QString();
        // 15 and 17 bytes sit around one 16-byte block, and exactly 16 bytes needs a whole extra
        // padding block.
        QTest::newRow("15 bytes") << QStringLiteral("abcdefghijklmno");
        QTest::newRow("16 bytes") << QStringLiteral("abcdefghijklmnop");
        QTest::newRow("17 bytes") << QStringLiteral("abcdefghijklmnopq");
        QTest::newRow("acentos") << QStringLiteral("Peñaranda de Duero, «Ávila» – pingüino");
    }

    void aesCoincideConOpenssl()
    {
        QFETCH(QString, texto);
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        // The test is skipped, not failed, on machines without openssl.
        if (openssl.isEmpty())
            QSKIP("openssl command line not installed");

        // The AES key is the first 32 characters of the key text taken as ASCII.
        const QByteArray claveHex = claveAESPrueba.left(32).toLatin1().toHex();
        QProcess proceso;
        // -K takes the key as hex, so the 32 ASCII characters become 64 hex digits. A fixed IV
        // makes the output reproducible, and openssl pads by default.
        proceso.start(openssl,
                      {QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-K"),
                       QString::fromLatin1(claveHex), QStringLiteral("-iv"),
                       QString(32, QLatin1Char('0'))});
        QVERIFY(proceso.waitForStarted());
        proceso.write(texto.toUtf8());
        proceso.closeWriteChannel();
        QVERIFY(proceso.waitForFinished());
        QCOMPARE(proceso.exitCode(), 0);
        // openssl writes raw bytes, and toHex makes them lower-case hex, the form the cipher
        // stores.
        const QString esperado = QString::fromLatin1(proceso.readAllStandardOutput().toHex());

        // Padding always adds at least one byte, so 15 bytes give 1 block and 16 or 17 bytes give
        // 2. Each block is 32 hex digits. The accented row counts its UTF-8 bytes, not its
        // characters.
        const int bloques = texto.toUtf8().size() / 16 + 1;
        // The three AES modes are expected to produce identical ciphertexts.
        for (int modo : {0, 2, 3}) {
            const QString cifrado = objetoAuxiliar::cifrarTexto(texto, modo);
            QCOMPARE(cifrado, esperado);
            QCOMPARE(cifrado.size(), 32 * bloques);
            QCOMPARE(cifrado, cifrado.toLower());
            QCOMPARE(objetoAuxiliar::cifrarTexto(texto, modo), cifrado); // deterministic
            QCOMPARE(objetoAuxiliar::descifrarTexto(cifrado, modo), texto);
            // Reading accepts upper case and skips what is not a hexadecimal digit.
            QCOMPARE(objetoAuxiliar::descifrarTexto(cifrado.toUpper(), modo), texto);
            QCOMPARE(objetoAuxiliar::descifrarTexto(
                         QStringLiteral(" ") + cifrado + QStringLiteral("\n"), modo),
                     texto);
        }
    }

    // A value holding a NUL character is stored and comes back whole, in every
    // mode of the database.
    void textoConCeroVuelveEntero_data()
    {
        QTest::addColumn<int>("modo");
        for (int modo : {0, 1, 2, 3})
            QTest::newRow(qPrintable(QStringLiteral("modo %1").arg(modo))) << modo;
    }

    void textoConCeroVuelveEntero()
    {
        QFETCH(int, modo);
        for (const QString &texto :
             {QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), QString(QChar(0)),
              QStringLiteral("fin") + QChar(0), QString(QChar(0)) + QStringLiteral("ñ")}) {
            const QString leido
                = objetoAuxiliar::descifrarTexto(objetoAuxiliar::cifrarTexto(texto, modo), modo);
            // The sizes are compared first, so a value cut at the NUL shows up as a size mismatch.
            QCOMPARE(leido.size(), texto.size());
            QCOMPARE(leido, texto);
        }
    }

    // A wrong key or a damaged value never comes back as garbage.
    void aesValorDanadoOClaveErronea_data()
    {
        QTest::addColumn<QString>("guardado");
        // A data function runs before init, so without this call the keys left by the previous
        // test would be in force.
        fijarClavesPrueba();
        const QString bueno
            = objetoAuxiliar::cifrarTexto(QStringLiteral("María José Fernández"), 0);
        QTest::newRow("vacio") << QString();
        // Two hex digits fewer is one byte fewer, leaving a last block of 15 bytes.
        QTest::newRow("bloque incompleto") << bueno.left(bueno.size() - 2);
        // 16 hex digits are only 8 bytes, half a block.
        QTest::newRow("medio bloque") << bueno.left(16);
        QTest::newRow("no hexadecimal") << QStringLiteral("esto no es un valor cifrado");
        QString ultimo = bueno;
        // The last hex digit is switched between '0' and '1', which alters the final block, the
        // one that holds the padding.
        ultimo[ultimo.size() - 1] = ultimo.at(ultimo.size() - 1) == QLatin1Char('0')
            ? QLatin1Char('1')
            : QLatin1Char('0');
        QTest::newRow("ultimo bloque alterado") << ultimo;
        QTest::newRow("bloque de otro valor pegado")
            << bueno + objetoAuxiliar::cifrarTexto(QStringLiteral("x"), 0).left(16);
    }

    void aesValorDanadoOClaveErronea()
    {
        QFETCH(QString, guardado);
        for (int modo : {0, 2, 3})
            QCOMPARE(objetoAuxiliar::descifrarTexto(guardado, modo), QString());
    }

    // The reader deciphers row after row under the same keys: a damaged value in
    // between must leave nothing behind for the values that follow it.
    void aesValorDanadoNoAfectaAlSiguiente()
    {
        const QString texto = QStringLiteral("Calle Mayor 7, 2º izquierda");
        const QString bueno = objetoAuxiliar::cifrarTexto(texto, 0);
        QString ultimo = bueno;
        ultimo[ultimo.size() - 1] = ultimo.at(ultimo.size() - 1) == QLatin1Char('0')
            ? QLatin1Char('1')
            : QLatin1Char('0');
        // Damage of several kinds: an altered last block, a lost byte, 10 bytes, a valid value
        // followed by half a block, and two non-hex characters.
        const QStringList danados = {ultimo, bueno.left(bueno.size() - 2), bueno.left(20),
                                     bueno + bueno.left(16), QStringLiteral("zz")};
        for (const QString &danado : danados) {
            // Each failed read is followed at once by a good read, a failing read in mode 2 and a
            // fresh encryption. These must give the usual results, so a failure must leave no
            // state behind that the next call would see.
            QCOMPARE(objetoAuxiliar::descifrarTexto(danado, 0), QString());
            QCOMPARE(objetoAuxiliar::descifrarTexto(bueno, 0), texto);
            QCOMPARE(objetoAuxiliar::descifrarTexto(danado, 2), QString());
            QCOMPARE(objetoAuxiliar::cifrarTexto(texto, 3), bueno);
        }
    }

    void aesConOtraClave()
    {
        const QStringList textos = {QStringLiteral("Ana"), QStringLiteral("12/03/1980"),
                                    QStringLiteral("Calle Mayor 7, 2º izquierda"), QString()};
        QStringList cifrados;
        for (const QString &t : textos)
            cifrados << objetoAuxiliar::cifrarTexto(t, 0);
        // Only the AES key changes; the XOR key and the 64-bit key stay.
        QVERIFY(fijarClavesCifrado(otraClaveAES, claveXORPrueba, clave64Prueba));
        // Every value must fail, including the one of the empty text, which is a single padding
        // block.
        for (const QString &c : cifrados)
            QCOMPARE(objetoAuxiliar::descifrarTexto(c, 0), QString());
    }

    // ---------------------------------------------------------------- mode 1

    void marco64Disposicion_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("comprimido");
        QTest::newRow("vacio") << QString() << false;
        QTest::newRow("corto") << QStringLiteral("Hola") << false;
        QTest::newRow("acentos") << QStringLiteral("Ñoño, camión") << false;
        QTest::newRow("largo repetitivo")
            << QStringLiteral("violencia de género ").repeated(40) << true;
    }

    void marco64Disposicion()
    {
        QFETCH(QString, texto);
        QFETCH(bool, comprimido);

        const QString base64 = objetoAuxiliar::cifrarTexto(texto, 1);
        QVERIFY(!base64.contains(QLatin1Char('\n')));
        const QByteArray trama = QByteArray::fromBase64(base64.toLatin1());
        QCOMPARE(QString::fromLatin1(trama.toBase64()), base64); // standard alphabet, padded
        // The version byte is 3.
        QCOMPARE(quint8(trama.at(0)), quint8(3));
        // Flags are 0x02 for checksum only and 0x03 for checksum with compression.
        QCOMPARE(quint8(trama.at(1)), quint8(comprimido ? 0x03 : 0x02));

        const QByteArray claro = quitarXorEncadenado(trama, clave64Prueba);
        const quint16 suma = qFromBigEndian<quint16>(claro.constData() + 1);
        const QByteArray carga = claro.mid(3);
        QCOMPARE(suma, qChecksum(carga.constData(), uint(carga.size()), Qt::ChecksumIso3309));
        const QByteArray utf8 = texto.toUtf8();
        if (comprimido) {
            // A compressed payload is in qCompress form, whose first 4 big-endian bytes hold the
            // uncompressed UTF-8 length.
            QCOMPARE(qFromBigEndian<quint32>(carga.constData()), quint32(utf8.size()));
            QVERIFY(carga.size() < utf8.size());
            QCOMPARE(qUncompress(carga), utf8);
        } else {
            QCOMPARE(carga, utf8);
        }
        if (texto.isEmpty()) {
            // The empty text gives the 5-byte minimum frame, which base64 turns into two groups, 8
            // characters with one padding '='.
            QCOMPARE(trama.size(), 5);
            QCOMPARE(base64.size(), 8);
        }
        QCOMPARE(objetoAuxiliar::descifrarTexto(base64, 1), texto);
    }

    void marco64OtrosAjustes()
    {
        const QByteArray datos("Hola, Hola, Hola, Hola, Hola, Hola, Hola");
        cifradoClave64 cifrador(clave64Prueba);
        QCOMPARE(cifrador.partesClave, QByteArray::fromHex("1122334455667788"));

        // compresionSiempre compresses even when it makes the data longer. For "ab" and for empty
        // input the payload is exactly qCompress at level 9.
        cifrador.modoCompresion = cifradoClave64::compresionSiempre;
        QByteArray trama;
        for (const QByteArray &corto : {QByteArray("ab"), QByteArray()}) {
            trama = cifrador.cifrarABytes(corto);
            QCOMPARE(quint8(trama.at(1)), quint8(0x03));
            QCOMPARE(quitarXorEncadenado(trama, clave64Prueba).mid(3), qCompress(corto, 9));
            QCOMPARE(cifrador.descifrarABytes(trama), corto);
        }

        cifrador.modoCompresion = cifradoClave64::compresionNunca;
        cifrador.modoProteccion = cifradoClave64::proteccionHash;
        trama = cifrador.cifrarABytes(datos);
        // proteccionHash writes flags 0x04 and puts the 20-byte SHA-1 of the data where the
        // checksum would be, so the payload starts at claro[21].
        QCOMPARE(quint8(trama.at(1)), quint8(0x04));
        const QByteArray claro = quitarXorEncadenado(trama, clave64Prueba);
        QCOMPARE(claro.mid(1, 20), QCryptographicHash::hash(datos, QCryptographicHash::Sha1));
        QCOMPARE(claro.mid(21), datos);
        QCOMPARE(cifrador.descifrarABytes(trama), datos);

        cifrador.modoProteccion = cifradoClave64::proteccionNinguna;
        trama = cifrador.cifrarABytes(datos);
        // proteccionNinguna writes flags 0 and no check bytes: version, flags, lead byte and
        // payload, 3 + size bytes.
        QCOMPARE(quint8(trama.at(1)), quint8(0x00));
        QCOMPARE(trama.size(), 3 + datos.size());
        // The data is ASCII, so reading it as Latin-1 equals the UTF-8 text that descifrarATexto
        // returns.
        QCOMPARE(cifrador.descifrarATexto(trama), QString::fromLatin1(datos));
        // The field cipher only writes checksummed frames: one without is damage to it.
        QCOMPARE(objetoAuxiliar::descifrarTexto(QString::fromLatin1(trama.toBase64()), 1),
                 QString());
    }

    void marco64Errores()
    {
        cifradoClave64 sinClave;
        QVERIFY(sinClave.partesClave.isEmpty());
        // QtTest fails the test if the expected warning is not emitted.
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(sinClave.cifrarABytes(QByteArray("x")).isEmpty());
        QCOMPARE(sinClave.ultimoError, int(cifradoClave64::errorSinClave));
        sinClave.fijarClave(clave64Prueba);
        QVERIFY(!sinClave.cifrarABytes(QByteArray("x")).isEmpty());
        // A successful call resets ultimoError to errorNinguno.
        QCOMPARE(sinClave.ultimoError, int(cifradoClave64::errorNinguno));

        cifradoClave64 cifrador(clave64Prueba);
        QByteArray trama = cifrador.cifrarABytes(QByteArray("texto"));
        // A version byte other than 3 gives errorVersion.
        trama[0] = 4;
        QVERIFY(cifrador.descifrarABytes(trama).isEmpty());
        QCOMPARE(cifrador.ultimoError, int(cifradoClave64::errorVersion));
        // Fewer than 3 bytes: empty, and the last error stays.
        QVERIFY(cifrador.descifrarABytes(QByteArray("\x03\x02", 2)).isEmpty());
        QCOMPARE(cifrador.ultimoError, int(cifradoClave64::errorVersion));

        trama = cifrador.cifrarABytes(QByteArray("texto"));
        // Byte 6 is the second payload byte of the 10-byte frame. Because of the chaining,
        // flipping it alters plain bytes 6 and 7, so the checksum no longer matches and
        // errorIntegridad follows.
        trama[6] = char(trama.at(6) ^ 0x10);
        QVERIFY(cifrador.descifrarABytes(trama).isEmpty());
        QCOMPARE(cifrador.ultimoError, int(cifradoClave64::errorIntegridad));

        for (const char *guardado : {"", "AwI=", "BAIAAAA=", "no es base64 !!", "////////"})
            QCOMPARE(objetoAuxiliar::descifrarTexto(QString::fromLatin1(guardado), 1), QString());
    }

    void marco64AlterarCualquierByte_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacio") << QString();
        QTest::newRow("corto") << QStringLiteral("Dirección: Plaza de España 1");
        QTest::newRow("comprimido") << QStringLiteral("0123456789").repeated(30);
    }

    void marco64AlterarCualquierByte()
    {
        QFETCH(QString, texto);
        const QByteArray trama
            = QByteArray::fromBase64(objetoAuxiliar::cifrarTexto(texto, 1).toLatin1());
        // Every byte is tried, including the version, the flags and the lead byte. Flipping the
        // lead byte also alters the first checksum byte through the chaining. Three masks flip a
        // single bit and 0xFF flips all eight.
        for (int i = 0; i < trama.size(); ++i) {
            for (quint8 mascara : {quint8(0x01), quint8(0x04), quint8(0x80), quint8(0xFF)}) {
                QByteArray alterada = trama;
                alterada[i] = char(alterada.at(i) ^ mascara);
                const QString resultado
                    = objetoAuxiliar::descifrarTexto(QString::fromLatin1(alterada.toBase64()), 1);
                QVERIFY2(resultado.isEmpty(),
                         qPrintable(QStringLiteral("byte %1 máscara %2").arg(i).arg(mascara)));
            }
        }
        // Cut short or lengthened frames are damaged too.
        QCOMPARE(objetoAuxiliar::descifrarTexto(
                     QString::fromLatin1(trama.left(trama.size() - 1).toBase64()), 1),
                 QString());
        QCOMPARE(objetoAuxiliar::descifrarTexto(QString::fromLatin1((trama + 'x').toBase64()), 1),
                 QString());
    }

    void marco64DosCifradosDistintosAmbosLegibles()
    {
        const QString texto = QStringLiteral("Observaciones de la entrevista");
        const QString primero = objetoAuxiliar::cifrarTexto(texto, 1);
        QString segundo = primero;
        // The lead byte is random: two frames are equal only when it happens to repeat.
        for (int intento = 0; intento < 20 && segundo == primero; ++intento)
            segundo = objetoAuxiliar::cifrarTexto(texto, 1);
        QVERIFY(segundo != primero);
        QCOMPARE(objetoAuxiliar::descifrarTexto(primero, 1), texto);
        QCOMPARE(objetoAuxiliar::descifrarTexto(segundo, 1), texto);
    }

    void marco64ConOtraClave()
    {
        const QString guardado = objetoAuxiliar::cifrarTexto(QStringLiteral("Lucía"), 1);
        // Only the 64-bit key changes, which is the one mode 1 uses.
        QVERIFY(fijarClavesCifrado(claveAESPrueba, claveXORPrueba, otraClave64));
        QCOMPARE(objetoAuxiliar::descifrarTexto(guardado, 1), QString());
    }

    // The reading of stored values gives what the old step-by-step reading
    // gave, for good values and for every kind of damage: texts of every
    // script, payloads that are not UTF-8, compressed payloads whose stored
    // length or stream is wrong, and base64 with stray characters.
    void marco64LecturaComoAntes_data()
    {
        QTest::addColumn<QStringList>("guardados");
        // As in aesValorDanadoOClaveErronea_data, the data function runs before init and must set
        // the keys itself.
        fijarClavesPrueba();
        const auto base64
            = [](const QByteArray &trama) { return QString::fromLatin1(trama.toBase64()); };

        QStringList textos;
        // The texts include a NUL, a leading U+FEFF, a stored U+FFFD, characters outside the Basic
        // Multilingual Plane, and long repetitive texts that get compressed.
        for (const QString &t :
             {QString(), QStringLiteral("a"), QStringLiteral("Hola"),
              QStringLiteral("María José Núñez"), QStringLiteral("Ñ€✓ 𝄞 😀 中文"),
              QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
              QString(QChar(0xFEFF)) + QStringLiteral("x"),
              QString(QChar(0xFFFD)) + QStringLiteral("sustituto guardado"),
              QStringLiteral("violencia de género ").repeated(30),
              QStringLiteral("{\n    \"observaciones\": \"ñ\"\n}\n").repeated(5)})
            textos << objetoAuxiliar::cifrarTexto(t, 1);
        for (const VectorGuardado &v : vectoresGuardados)
            textos << QString::fromLatin1(v.modo1);
        QTest::newRow("textos") << textos;

        // Every payload of one and two bytes, and three- and four-byte ones
        // around the limits of UTF-8 sequences.
        QStringList cortos;
        // 256 one-byte payloads plus 65536 two-byte ones, all with checksum flags and no
        // compression.
        for (int a = 0; a < 256; ++a) {
            cortos << base64(armarTrama(0x02, QByteArray(1, char(a)), clave64Prueba));
            for (int b = 0; b < 256; ++b)
                cortos << base64(armarTrama(0x02, QByteArray(1, char(a)) + char(b), clave64Prueba));
        }
        QTest::newRow("uno y dos bytes") << cortos;
        // The edges of the byte ranges that UTF-8 allows: ASCII, continuation bytes, lead bytes,
        // and the second-byte limits that apply after some lead bytes.
        const int limites[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
        QStringList largos;
        // 64 lead bytes × 11 × 11 gives 7744 three-byte payloads. Four-byte payloads are added
        // only for leads from 0xF0 whose second byte is a continuation byte: 16 × 6 × 11 × 11 =
        // 11616 more.
        for (int a = 0xC0; a < 256; ++a)
            for (int b : limites)
                for (int c : limites) {
                    const QByteArray tres = QByteArray(1, char(a)) + char(b) + char(c);
                    largos << base64(armarTrama(0x02, tres, clave64Prueba));
                    if (a >= 0xF0 && (b >= 0x80 && b < 0xC0))
                        for (int d : limites)
                            largos << base64(armarTrama(0x02, tres + char(d), clave64Prueba));
                }
        // Hand-picked sequences at the edges of UTF-8 validity, some of them ending partway
        // through a sequence.
        for (const char *bytes :
             {"\xEF\xBB\xBF",
              "\xEF\xBB\xBF"
              "abc",
              "ab\xEF\xBB\xBF", "\xEF\xBF\xBD",
              "a\xEF\xBF\xBD"
              "b\xC3",
              "\xED\xA0\x80\xED\xB0\x80", "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xC0\x80",
              "\xE0\x80\x80", "\xF0\x80\x80\x80",
              "Mar\xED"
              "a",
              "\xC3\xB1\xC3"})
            largos << base64(armarTrama(0x02, QByteArray(bytes), clave64Prueba));
        QTest::newRow("tres y cuatro bytes") << largos;

        // Compressed payloads: the stored length, then a zlib stream.
        const QByteArray texto = QByteArray("violencia de g\xC3\xA9nero ").repeated(20);
        // mid(4) drops qCompress's own length prefix, so each row below can pair the stream with
        // any prefix.
        const QByteArray flujo = qCompress(texto, 9).mid(4);
        const auto longitud = [](quint32 n) {
            // Writes n as 4 big-endian bytes, the form qCompress uses.
            char b[4];
            qToBigEndian<quint32>(n, b);
            return QByteArray(b, 4);
        };
        const auto comprimida = [&](const QByteArray &carga) {
            return base64(armarTrama(0x03, carga, clave64Prueba));
        };
        const quint32 n = quint32(texto.size());
        QByteArray alterado = flujo;
        alterado[10] = char(alterado.at(10) ^ 0x55);
        // Rows: the correct frame; lengths off by one or zero; extra bytes; a stream cut short; an
        // empty or single-byte stream with a right or wrong length; a stream that yields invalid
        // UTF-8; an altered stream; a prefix alone; a payload too short for a prefix; an empty
        // payload; and a huge length.
        QTest::newRow("comprimidos") << QStringList{
            comprimida(longitud(n) + flujo),
            comprimida(longitud(n + 1) + flujo),
            comprimida(longitud(n - 1) + flujo),
            comprimida(longitud(0) + flujo),
            comprimida(longitud(n) + flujo + "resto"),
            comprimida(longitud(n) + flujo.left(flujo.size() - 1)),
            comprimida(longitud(n) + flujo.left(flujo.size() / 2)),
            comprimida(longitud(0) + flujo.left(5)),
            comprimida(longitud(0) + qCompress(QByteArray(), 9).mid(4)),
            comprimida(longitud(0) + qCompress(QByteArray("x"), 9).mid(4)),
            comprimida(longitud(3) + qCompress(QByteArray("\xC3\xB1\xC3"), 9).mid(4)),
            comprimida(longitud(n) + alterado),
            comprimida(longitud(0)),
            comprimida(longitud(7)),
            comprimida(QByteArray("\x00\x00\x01")),
            comprimida(QByteArray()),
            comprimida(longitud(0x7FFFFFFF) + flujo)};

        // Base64 as stored texts may hold it after damage or a hand edit.
        const QString bueno = objetoAuxiliar::cifrarTexto(QStringLiteral("Lucía Pérez"), 1);
        // Inputs too short to form a frame, cut frames, and a version 4 frame.
        QStringList irregulares = {QString(),
                                   QStringLiteral(""),
                                   QStringLiteral("A"),
                                   QStringLiteral("AwI"),
                                   QStringLiteral("AwI="),
                                   QStringLiteral("AwM="),
                                   QStringLiteral("AwIR"),
                                   QStringLiteral("BAIRMwA="),
                                   QStringLiteral("====")};
        // Each of the 8 characters is inserted at every position, ends included, so 8 × (size + 1)
        // strings. '-' and '_' lie outside the standard alphabet; '€' has no Latin-1 form and
        // becomes '?' under toLatin1.
        for (int i = 0; i <= bueno.size(); ++i)
            for (const QString &extra :
                 {QStringLiteral(" "), QStringLiteral("\n"), QStringLiteral("="),
                  QStringLiteral("ñ"), QStringLiteral("€"), QStringLiteral("-"),
                  QStringLiteral("_"), QStringLiteral("A")})
                irregulares << QString(bueno).insert(i, extra);
        for (int i = 0; i < bueno.size(); ++i)
            irregulares << QString(bueno).remove(i, 1)
                        << QString(bueno).replace(i, 1, QChar(0x0100 + bueno.at(i).unicode()));
        QTest::newRow("base64 irregular") << irregulares;

        // Frames with other versions and flags.
        QStringList tramas;
        // Versions 0, 2, 3 and 4 with every flag value 0 to 7. Each frame is given whole and cut
        // to 2, 3 and 4 bytes.
        for (int version : {0, 2, 3, 4})
            for (int banderas = 0; banderas < 8; ++banderas) {
                QByteArray t = armarTrama(quint8(banderas), QByteArray("dato"), clave64Prueba);
                t[0] = char(version);
                tramas << base64(t) << base64(t.left(2)) << base64(t.left(3)) << base64(t.left(4));
            }
        QTest::newRow("versiones y banderas") << tramas;
    }

    void marco64LecturaComoAntes()
    {
        QFETCH(QStringList, guardados);
        QStringList diferencias;
        for (const QString &guardado : qAsConst(guardados)) {
            const QString d = diferenciaConAntes(guardado);
            // Every value is still checked, but only the first 10 differences are kept, so the
            // failure message stays readable.
            if (!d.isEmpty() && diferencias.size() < 10)
                diferencias << d;
        }
        QCOMPARE(diferencias, QStringList());
    }

    // The checksum a frame carries is Qt's ISO 3309 checksum of its payload,
    // for payloads of every length up to a few hundred bytes.
    void marco64SumaDeControlComoQt()
    {
        // A fixed seed gives the same payloads on every run.
        QRandomGenerator azar(777);
        cifradoClave64 cifrador(clave64Prueba);
        // With compression off, the checksum covers exactly the bytes passed in.
        cifrador.modoCompresion = cifradoClave64::compresionNunca;
        for (int tamano = 0; tamano < 600; ++tamano) {
            QByteArray carga(tamano, Qt::Uninitialized);
            for (char &b : carga)
                b = char(azar.bounded(256));
            const QByteArray claro
                = quitarXorEncadenado(cifrador.cifrarABytes(carga), clave64Prueba);
            QCOMPARE(qFromBigEndian<quint16>(claro.constData() + 1),
                     qChecksum(carga.constData(), uint(carga.size()), Qt::ChecksumIso3309));
            // Besides the checksum, each length must also round-trip through the cipher.
            QCOMPARE(cifrador.descifrarABytes(cifrador.cifrarABytes(carga)), carga);
        }
    }

    // ---------------------------------------------------------------- stored values

    void valoresGuardados_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("modo1");
        QTest::addColumn<QString>("aes");
        for (const VectorGuardado &v : vectoresGuardados)
            QTest::newRow(v.nombre) << QString::fromUtf8(QByteArray::fromBase64(v.textoBase64))
                                    << QString::fromLatin1(v.modo1) << QString::fromLatin1(v.aes);
    }

    void valoresGuardados()
    {
        QFETCH(QString, texto);
        QFETCH(QString, modo1);
        QFETCH(QString, aes);

        // Another key in force just before: nothing of it may linger.
        QVERIFY(fijarClavesCifrado(otraClaveAES, claveXORPrueba, otraClave64));
        QVERIFY(objetoAuxiliar::cifrarTexto(texto, 0) != aes);
        QCOMPARE(objetoAuxiliar::descifrarTexto(modo1, 1), QString());
        fijarClavesPrueba();

        // QCOMPARE inside the lambda returns only from the lambda, which is why the test checks
        // currentTestFailed after the first run.
        auto comprobar = [&] {
            QCOMPARE(objetoAuxiliar::descifrarTexto(modo1, 1), texto);
            for (int modo : {0, 2, 3}) {
                QCOMPARE(objetoAuxiliar::descifrarTexto(aes, modo), texto);
                QCOMPARE(objetoAuxiliar::cifrarTexto(texto, modo), aes);
            }
            // A new frame differs from the stored one at most in its lead byte.
            const QByteArray antigua = QByteArray::fromBase64(modo1.toLatin1());
            const QByteArray nueva
                = QByteArray::fromBase64(objetoAuxiliar::cifrarTexto(texto, 1).toLatin1());
            // Version and flags must match. The lead byte is left out of both comparisons; mid(1)
            // of the plain bytes covers the checksum and the payload.
            QCOMPARE(nueva.left(2), antigua.left(2));
            QCOMPARE(quitarXorEncadenado(nueva, clave64Prueba).mid(1),
                     quitarXorEncadenado(antigua, clave64Prueba).mid(1));
            // A standalone cifradoClave64 built from the key alone must read both the stored value
            // and the new frame.
            cifradoClave64 cifrador(clave64Prueba);
            QCOMPARE(cifrador.descifrarATexto(modo1), texto);
            QCOMPARE(cifrador.descifrarABytes(nueva), texto.toUtf8());
        };
        comprobar();
        if (QTest::currentTestFailed())
            return;
        // The same in a thread that has never ciphered anything.
        QThread *hilo = QThread::create(comprobar);
        hilo->start();
        QVERIFY(hilo->wait(60000));
        delete hilo;
    }

    // Over many texts of every length and repetitiveness, the stored payload is
    // the one the rule gives: the compressed form of the bytes only when it is
    // strictly shorter, and the bytes themselves otherwise.
    void marco64CargaSegunLaRegla()
    {
        const QStringList alfabetos = {
            QStringLiteral("a"),
            QStringLiteral("ab"),
            QStringLiteral("abcd"),
            QStringLiteral("0123456789abcdef"),
            QStringLiteral("abcdefghijklmnopqrstuvwxyz "),
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzñáéíóúÑÁÉÍÓÚ0123456"
                           "789 ,.;:-/()º"),
        };
        const QStringList palabras
            = QStringLiteral(
                  "de la el en y a que los se del las por un con una su para es al lo como más "
                  "violencia género mujer cita orden protección juzgado calle plaza María José "
                  "Fernández García López 12/03/1980 servicios sociales psicológica")
                  .split(QLatin1Char(' '));
        // A fixed seed keeps the corpus the same on every run.
        QRandomGenerator azar(20240517);
        QStringList textos;
        // Lengths 0 to 120 × 6 alphabets × 3 copies give 2178 random texts. Next come 600 phrases
        // of 1 to 40 words, then each word alone, doubled and tripled.
        for (int longitud = 0; longitud <= 120; ++longitud)
            for (const QString &alfabeto : alfabetos)
                for (int copia = 0; copia < 3; ++copia) {
                    QString t;
                    for (int i = 0; i < longitud; ++i)
                        t.append(alfabeto.at(int(azar.bounded(alfabeto.size()))));
                    textos << t;
                }
        for (int i = 0; i < 600; ++i) {
            QStringList frase;
            const int cuantas = 1 + int(azar.bounded(40));
            for (int j = 0; j < cuantas; ++j)
                frase << palabras.at(int(azar.bounded(palabras.size())));
            textos << frase.join(QLatin1Char(' '));
        }
        for (const QString &p : palabras)
            textos << p << p + p << p.repeated(3);

        int comprimidos = 0;
        for (const QString &texto : qAsConst(textos)) {
            const QByteArray utf8 = texto.toUtf8();
            const QByteArray comprimido = qCompress(utf8, 9);
            // The rule: compress only when qCompress at level 9, prefix included, is strictly
            // shorter than the UTF-8 bytes. An equal length stays uncompressed.
            const bool comprimir = comprimido.size() < utf8.size();
            comprimidos += comprimir ? 1 : 0;
            const QByteArray trama
                = QByteArray::fromBase64(objetoAuxiliar::cifrarTexto(texto, 1).toLatin1());
            const QByteArray claro = quitarXorEncadenado(trama, clave64Prueba);
            // Five bytes is the smallest possible frame, the one of the empty text.
            QVERIFY2(trama.size() >= 5, qPrintable(texto));
            QVERIFY2(quint8(trama.at(1)) == (comprimir ? 0x03 : 0x02), qPrintable(texto));
            QVERIFY2(claro.mid(3) == (comprimir ? comprimido : utf8), qPrintable(texto));
        }
        // The corpus reaches both sides of the rule.
        QVERIFY(comprimidos > 100);
        QVERIFY(comprimidos < textos.size() - 100);
    }

    // ---------------------------------------------------------------- mode 4

    void modo4()
    {
        // Every byte value, and more than 60 bytes so the key repeats.
        QByteArray bytes;
        // Bytes 0 to 255 and then 0 to 43, 300 in all.
        for (int i = 0; i < 300; ++i)
            bytes.append(char(i & 0xFF));
        const QString guardado = hexXor(bytes, claveXORPrueba);
        // Mode 4 turns each deciphered byte into one character of the same code, which is what
        // fromLatin1 gives.
        const QString todos = QString::fromLatin1(bytes.constData(), bytes.size());
        QCOMPARE(todos.size(), 300);
        QCOMPARE(objetoAuxiliar::descifrarTexto(guardado, 4), todos);

        // The 61st byte is XORed with the first key byte again.
        // Stored zero bytes give the key itself back.
        const QString claveRepetida
            = objetoAuxiliar::descifrarTexto(QString(2 * 61, QLatin1Char('0')), 4);
        QCOMPARE(claveRepetida, claveXORPrueba + claveXORPrueba.left(1));

        const QString enie = hexXor(QByteArray("\xF1"), claveXORPrueba);
        // The single byte 0xF1 comes back as U+00F1, so mode 4 reads bytes as Latin-1, not as
        // UTF-8.
        QCOMPARE(objetoAuxiliar::descifrarTexto(enie, 4), QString(QChar(0x00F1)));

        // Non-hexadecimal characters are skipped before decoding.
        const QString servidor = hexXor(QByteArray("servidor.local"), claveXORPrueba);
        // Upper-case hex and " zz " inserted at position 4 still decode.
        QCOMPARE(
            objetoAuxiliar::descifrarTexto(servidor.toUpper().insert(4, QStringLiteral(" zz ")), 4),
            QStringLiteral("servidor.local"));

        QCOMPARE(objetoAuxiliar::descifrarTexto(QString(), 4), QString());
        // Mode 4 can only be read: enciphering in it gives an empty result.
        QCOMPARE(objetoAuxiliar::cifrarTexto(QStringLiteral("servidor.local"), 4), QString());
    }

    void modosDesconocidos()
    {
        // Modes outside 0 to 4, negative ones included, give empty results both ways.
        for (int modo : {-1, 5, 99}) {
            QCOMPARE(objetoAuxiliar::cifrarTexto(QStringLiteral("hola"), modo), QString());
            QCOMPARE(objetoAuxiliar::descifrarTexto(QStringLiteral("00ff"), modo), QString());
        }
    }

    // ---------------------------------------------------------------- threads

    // The GUI thread and the reader's worker thread cipher at the same time.
    void dosHilosALaVez()
    {
        auto trabajo = [](int modo, int desde, bool *ok) {
            *ok = true;
            // Each worker stops at its first mismatch, since *ok is part of the loop condition.
            for (int i = desde; i < desde + 2000 && *ok; ++i) {
                // Every fifth value is long and repetitive, so both threads compress too.
                const QString texto = i % 5 == 0 ? QStringLiteral("valor %1 ñ, ").arg(i).repeated(8)
                                                 : QStringLiteral("valor %1 ñ").arg(i);
                *ok = objetoAuxiliar::descifrarTexto(objetoAuxiliar::cifrarTexto(texto, modo), modo)
                    == texto;
            }
        };
        // Thread a runs mode 0 from 0; thread b and the main thread both run mode 1, from 5000 and
        // from 10000. Mode 1 is thus used by two threads at once on different texts. Each flag is
        // written by one thread only and read after the waits.
        bool ok0 = false, ok1 = false, ok2 = false;
        QThread *a = QThread::create(trabajo, 0, 0, &ok0);
        QThread *b = QThread::create(trabajo, 1, 5000, &ok1);
        a->start();
        b->start();
        trabajo(1, 10000, &ok2);
        // Each worker is given up to 60 seconds to finish before the flags are read.
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));
        delete a;
        delete b;
        QVERIFY(ok0);
        QVERIFY(ok1);
        QVERIFY(ok2);
    }
};

QTEST_MAIN(tst_cifrado)
#include "tst_cifrado.moc"
