#include <QtTest>
#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include "cifrado.h"
#include "objetoAuxiliar.h"

// Keys of the tests only; the installation's own keys are never used here.
static const QString claveAESPrueba = QStringLiteral("00112233445566778899aabbccddeeff0123456789abcdef0123456789ab");
static const QString claveXORPrueba = QStringLiteral("fedcba98765432100123456789abcdef0011223344556677889900aabbcc");
static const quint64 clave64Prueba = 0x8877665544332211ULL;

static const QString otraClaveAES = QStringLiteral("ffeeddccbbaa99887766554433221100fedcba9876543210fedcba987654");
static const quint64 otraClave64 = 0x0102030405060708ULL;

static void fijarClavesPrueba()
{
    QVERIFY(fijarClavesCifrado(claveAESPrueba, claveXORPrueba, clave64Prueba));
}

// Undoes the chained XOR of a cifradoClave64 frame independently of the class:
// returns the plain bytes from the lead byte on.
static QByteArray quitarXorEncadenado(const QByteArray &trama, quint64 clave)
{
    QByteArray claro;
    quint8 anterior = 0;
    for (int i = 2; i < trama.size(); ++i) {
        const quint8 c = static_cast<quint8>(trama.at(i));
        const quint8 k = static_cast<quint8>((clave >> (8 * ((i - 2) % 8))) & 0xFF);
        claro.append(static_cast<char>(c ^ k ^ anterior));
        anterior = c;
    }
    return claro;
}

static QString hexXor(const QByteArray &bytes, const QString &claveXOR)
{
    const QByteArray clave = claveXOR.toLatin1();
    QByteArray salida = bytes;
    for (int j = 0; j < salida.size(); ++j)
        salida[j] = static_cast<char>(salida.at(j) ^ clave.at(j % clave.size()));
    return QString::fromLatin1(salida.toHex());
}

class tst_cifrado : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, before any key is set: nothing may be enciphered with an
    // unknown key, and nothing deciphers.
    void sinClavesTodoEsTextoVacio()
    {
        QVERIFY(!clavesCifradoCargadas());
        for (int modo : {0, 1, 2, 3, 4}) {
            QCOMPARE(objetoAuxiliar::cifrarTexto(QStringLiteral("hola"), modo), QString());
            QCOMPARE(objetoAuxiliar::descifrarTexto(QStringLiteral("00112233445566778899aabbccddeeff"), modo), QString());
        }
    }

    void init()
    {
        if (qstrcmp(QTest::currentTestFunction(), "sinClavesTodoEsTextoVacio") != 0)
            fijarClavesPrueba();
    }

    // ---------------------------------------------------------------- keys

    void ficheroDeClaves_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("valido");
        const QByteArray aes = claveAESPrueba.toLatin1(), xr = claveXORPrueba.toLatin1();
        const QByteArray n = QByteArray::number(clave64Prueba);
        auto fichero = [](const QByteArray &raiz, const QByteArray &a, const QByteArray &x, const QByteArray &c) {
            return "<?xml version=\"1.0\"?>\n<" + raiz + ">\n <claveTextoAES>" + a
                    + "</claveTextoAES>\n <claveTextoXOR>" + x + "</claveTextoXOR>\n <claveCifrado64>"
                    + c + "</claveCifrado64>\n</" + raiz + ">\n";
        };
        QTest::newRow("correcto") << fichero("clavesCifrado", aes, xr, n) << true;
        QTest::newRow("raiz distinta") << fichero("claves", aes, xr, n) << false;
        QTest::newRow("AES corta") << fichero("clavesCifrado", aes.left(59), xr, n) << false;
        QTest::newRow("AES mayusculas") << fichero("clavesCifrado", aes.toUpper(), xr, n) << false;
        QTest::newRow("XOR no hexadecimal") << fichero("clavesCifrado", aes, "g" + xr.mid(1), n) << false;
        QTest::newRow("clave64 no numerica") << fichero("clavesCifrado", aes, xr, "12ab") << false;
        QTest::newRow("clave64 negativa") << fichero("clavesCifrado", aes, xr, "-5") << false;
        QTest::newRow("clave64 demasiado grande") << fichero("clavesCifrado", aes, xr, "18446744073709551616") << false;
        QTest::newRow("falta un elemento")
                << QByteArray("<clavesCifrado><claveTextoAES>" + aes + "</claveTextoAES><claveCifrado64>1</claveCifrado64></clavesCifrado>")
                << false;
        QTest::newRow("xml mal formado") << fichero("clavesCifrado", aes, xr, n).replace("</clavesCifrado>", "") << false;
        QTest::newRow("vacio") << QByteArray() << false;
    }

    void ficheroDeClaves()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, valido);

        // Other keys are in force before loading: a failed load must leave them.
        QVERIFY(fijarClavesCifrado(otraClaveAES, claveXORPrueba, otraClave64));
        const QString conOtraClave = objetoAuxiliar::cifrarTexto(QStringLiteral("valor"), 0);

        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("claves.xml")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();

        QString mensaje;
        QCOMPARE(cargarClavesCifrado(dir.path(), &mensaje), valido);
        if (valido) {
            QVERIFY(mensaje.isEmpty());
            const QString cifrado = objetoAuxiliar::cifrarTexto(QStringLiteral("valor"), 0);
            fijarClavesPrueba();
            QCOMPARE(objetoAuxiliar::cifrarTexto(QStringLiteral("valor"), 0), cifrado);
        } else {
            QVERIFY(mensaje.startsWith(QStringLiteral("El fichero de claves de cifrado no es válido")));
            QCOMPARE(objetoAuxiliar::cifrarTexto(QStringLiteral("valor"), 0), conOtraClave);
        }
    }

    void ficheroDeClavesAusente()
    {
        QTemporaryDir dir;
        QString mensaje;
        QVERIFY(!cargarClavesCifrado(dir.path(), &mensaje));
        QVERIFY(mensaje.startsWith(QStringLiteral("No se encuentra el fichero de claves de cifrado")));
        QVERIFY(clavesCifradoCargadas());   // the keys set before are kept
    }

    // The development installation's key file is valid and is copied beside the program.
    void clavesDeLaInstalacionDeDesarrollo()
    {
        QString mensaje;
        QVERIFY2(cargarClavesCifrado(QStringLiteral(BEXILO_SOURCE_DIR "/instalacion"), &mensaje), qPrintable(mensaje));
        QVERIFY2(cargarClavesCifrado(QStringLiteral(BEXILO_BINARY_DIR), &mensaje), qPrintable(mensaje));
    }

    // ---------------------------------------------------------------- AES (modes 0, 2, 3)

    void aesCoincideConOpenssl_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacio") << QString();
        QTest::newRow("15 bytes") << QStringLiteral("abcdefghijklmno");
        QTest::newRow("16 bytes") << QStringLiteral("abcdefghijklmnop");
        QTest::newRow("17 bytes") << QStringLiteral("abcdefghijklmnopq");
        QTest::newRow("acentos") << QStringLiteral("Peñaranda de Duero, «Ávila» – pingüino");
    }

    void aesCoincideConOpenssl()
    {
        QFETCH(QString, texto);
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            QSKIP("openssl command line not installed");

        // The AES key is the first 32 characters of the key text taken as ASCII.
        const QByteArray claveHex = claveAESPrueba.left(32).toLatin1().toHex();
        QProcess proceso;
        proceso.start(openssl, {QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"),
                                QStringLiteral("-K"), QString::fromLatin1(claveHex),
                                QStringLiteral("-iv"), QString(32, QLatin1Char('0'))});
        QVERIFY(proceso.waitForStarted());
        proceso.write(texto.toUtf8());
        proceso.closeWriteChannel();
        QVERIFY(proceso.waitForFinished());
        QCOMPARE(proceso.exitCode(), 0);
        const QString esperado = QString::fromLatin1(proceso.readAllStandardOutput().toHex());

        const int bloques = texto.toUtf8().size() / 16 + 1;
        for (int modo : {0, 2, 3}) {
            const QString cifrado = objetoAuxiliar::cifrarTexto(texto, modo);
            QCOMPARE(cifrado, esperado);
            QCOMPARE(cifrado.size(), 32 * bloques);
            QCOMPARE(cifrado, cifrado.toLower());
            QCOMPARE(objetoAuxiliar::cifrarTexto(texto, modo), cifrado);   // deterministic
            QCOMPARE(objetoAuxiliar::descifrarTexto(cifrado, modo), texto);
            // Reading accepts upper case and skips what is not a hexadecimal digit.
            QCOMPARE(objetoAuxiliar::descifrarTexto(cifrado.toUpper(), modo), texto);
            QCOMPARE(objetoAuxiliar::descifrarTexto(QStringLiteral(" ") + cifrado + QStringLiteral("\n"), modo), texto);
        }
    }

    void aesTextoConCeroTerminaEnElCero()
    {
        QString texto = QStringLiteral("ab");
        texto.append(QChar(0));
        texto.append(QStringLiteral("cd"));
        QCOMPARE(objetoAuxiliar::descifrarTexto(objetoAuxiliar::cifrarTexto(texto, 0), 0), QStringLiteral("ab"));
    }

    // A wrong key or a damaged value never comes back as garbage.
    void aesValorDanadoOClaveErronea_data()
    {
        QTest::addColumn<QString>("guardado");
        fijarClavesPrueba();
        const QString bueno = objetoAuxiliar::cifrarTexto(QStringLiteral("María José Fernández"), 0);
        QTest::newRow("vacio") << QString();
        QTest::newRow("bloque incompleto") << bueno.left(bueno.size() - 2);
        QTest::newRow("medio bloque") << bueno.left(16);
        QTest::newRow("no hexadecimal") << QStringLiteral("esto no es un valor cifrado");
        QString ultimo = bueno;
        ultimo[ultimo.size() - 1] = ultimo.at(ultimo.size() - 1) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QTest::newRow("ultimo bloque alterado") << ultimo;
        QTest::newRow("bloque de otro valor pegado") << bueno + objetoAuxiliar::cifrarTexto(QStringLiteral("x"), 0).left(16);
    }

    void aesValorDanadoOClaveErronea()
    {
        QFETCH(QString, guardado);
        for (int modo : {0, 2, 3})
            QCOMPARE(objetoAuxiliar::descifrarTexto(guardado, modo), QString());
    }

    void aesConOtraClave()
    {
        const QStringList textos = {QStringLiteral("Ana"), QStringLiteral("12/03/1980"),
                                    QStringLiteral("Calle Mayor 7, 2º izquierda"), QString()};
        QStringList cifrados;
        for (const QString &t : textos)
            cifrados << objetoAuxiliar::cifrarTexto(t, 0);
        QVERIFY(fijarClavesCifrado(otraClaveAES, claveXORPrueba, clave64Prueba));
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
        QTest::newRow("largo repetitivo") << QStringLiteral("violencia de género ").repeated(40) << true;
    }

    void marco64Disposicion()
    {
        QFETCH(QString, texto);
        QFETCH(bool, comprimido);

        const QString base64 = objetoAuxiliar::cifrarTexto(texto, 1);
        QVERIFY(!base64.contains(QLatin1Char('\n')));
        const QByteArray trama = QByteArray::fromBase64(base64.toLatin1());
        QCOMPARE(QString::fromLatin1(trama.toBase64()), base64);   // standard alphabet, padded
        QCOMPARE(quint8(trama.at(0)), quint8(3));
        QCOMPARE(quint8(trama.at(1)), quint8(comprimido ? 0x03 : 0x02));

        const QByteArray claro = quitarXorEncadenado(trama, clave64Prueba);
        const quint16 suma = qFromBigEndian<quint16>(claro.constData() + 1);
        const QByteArray carga = claro.mid(3);
        QCOMPARE(suma, qChecksum(carga.constData(), uint(carga.size()), Qt::ChecksumIso3309));
        const QByteArray utf8 = texto.toUtf8();
        if (comprimido) {
            QCOMPARE(qFromBigEndian<quint32>(carga.constData()), quint32(utf8.size()));
            QVERIFY(carga.size() < utf8.size());
            QCOMPARE(qUncompress(carga), utf8);
        } else {
            QCOMPARE(carga, utf8);
        }
        if (texto.isEmpty()) {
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

        cifrador.modoCompresion = cifradoClave64::compresionSiempre;
        QByteArray trama = cifrador.cifrarABytes(QByteArray("ab"));
        QCOMPARE(quint8(trama.at(1)), quint8(0x03));
        QCOMPARE(cifrador.descifrarABytes(trama), QByteArray("ab"));

        cifrador.modoCompresion = cifradoClave64::compresionNunca;
        cifrador.modoProteccion = cifradoClave64::proteccionHash;
        trama = cifrador.cifrarABytes(datos);
        QCOMPARE(quint8(trama.at(1)), quint8(0x04));
        const QByteArray claro = quitarXorEncadenado(trama, clave64Prueba);
        QCOMPARE(claro.mid(1, 20), QCryptographicHash::hash(datos, QCryptographicHash::Sha1));
        QCOMPARE(claro.mid(21), datos);
        QCOMPARE(cifrador.descifrarABytes(trama), datos);

        cifrador.modoProteccion = cifradoClave64::proteccionNinguna;
        trama = cifrador.cifrarABytes(datos);
        QCOMPARE(quint8(trama.at(1)), quint8(0x00));
        QCOMPARE(trama.size(), 3 + datos.size());
        QCOMPARE(cifrador.descifrarATexto(trama), QString::fromLatin1(datos));
        // The field cipher only writes checksummed frames: one without is damage to it.
        QCOMPARE(objetoAuxiliar::descifrarTexto(QString::fromLatin1(trama.toBase64()), 1), QString());
    }

    void marco64Errores()
    {
        cifradoClave64 sinClave;
        QVERIFY(sinClave.partesClave.isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(sinClave.cifrarABytes(QByteArray("x")).isEmpty());
        QCOMPARE(sinClave.ultimoError, int(cifradoClave64::errorSinClave));
        sinClave.fijarClave(clave64Prueba);
        QVERIFY(!sinClave.cifrarABytes(QByteArray("x")).isEmpty());
        QCOMPARE(sinClave.ultimoError, int(cifradoClave64::errorNinguno));

        cifradoClave64 cifrador(clave64Prueba);
        QByteArray trama = cifrador.cifrarABytes(QByteArray("texto"));
        trama[0] = 4;
        QVERIFY(cifrador.descifrarABytes(trama).isEmpty());
        QCOMPARE(cifrador.ultimoError, int(cifradoClave64::errorVersion));
        // Fewer than 3 bytes: empty, and the last error stays.
        QVERIFY(cifrador.descifrarABytes(QByteArray("\x03\x02", 2)).isEmpty());
        QCOMPARE(cifrador.ultimoError, int(cifradoClave64::errorVersion));

        trama = cifrador.cifrarABytes(QByteArray("texto"));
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
        const QByteArray trama = QByteArray::fromBase64(objetoAuxiliar::cifrarTexto(texto, 1).toLatin1());
        for (int i = 0; i < trama.size(); ++i) {
            for (quint8 mascara : {quint8(0x01), quint8(0x04), quint8(0x80), quint8(0xFF)}) {
                QByteArray alterada = trama;
                alterada[i] = char(alterada.at(i) ^ mascara);
                const QString resultado =
                        objetoAuxiliar::descifrarTexto(QString::fromLatin1(alterada.toBase64()), 1);
                QVERIFY2(resultado.isEmpty(), qPrintable(QStringLiteral("byte %1 máscara %2").arg(i).arg(mascara)));
            }
        }
        // Cut short or lengthened frames are damaged too.
        QCOMPARE(objetoAuxiliar::descifrarTexto(QString::fromLatin1(trama.left(trama.size() - 1).toBase64()), 1), QString());
        QCOMPARE(objetoAuxiliar::descifrarTexto(QString::fromLatin1((trama + 'x').toBase64()), 1), QString());
    }

    void marco64DosCifradosDistintosAmbosLegibles()
    {
        const QString texto = QStringLiteral("Observaciones de la entrevista");
        const QString primero = objetoAuxiliar::cifrarTexto(texto, 1);
        QString segundo = primero;
        // The lead byte comes from a generator reseeded from the clock at every value.
        for (int intento = 0; intento < 200 && segundo == primero; ++intento) {
            QThread::msleep(2);
            segundo = objetoAuxiliar::cifrarTexto(texto, 1);
        }
        QVERIFY(segundo != primero);
        QCOMPARE(objetoAuxiliar::descifrarTexto(primero, 1), texto);
        QCOMPARE(objetoAuxiliar::descifrarTexto(segundo, 1), texto);
    }

    void marco64ConOtraClave()
    {
        const QString guardado = objetoAuxiliar::cifrarTexto(QStringLiteral("Lucía"), 1);
        QVERIFY(fijarClavesCifrado(claveAESPrueba, claveXORPrueba, otraClave64));
        QCOMPARE(objetoAuxiliar::descifrarTexto(guardado, 1), QString());
    }

    // ---------------------------------------------------------------- mode 4

    void modo4()
    {
        // Every byte value, and more than 60 bytes so the key repeats.
        QByteArray bytes;
        for (int i = 0; i < 300; ++i)
            bytes.append(char(i & 0xFF));
        const QString guardado = hexXor(bytes, claveXORPrueba);
        QCOMPARE(objetoAuxiliar::descifrarTexto(guardado, 4), QString::fromLatin1(bytes));

        // The 61st byte is XORed with the first key byte again.
        // Stored zero bytes give the key itself back.
        const QString claveRepetida = objetoAuxiliar::descifrarTexto(QString(2 * 61, QLatin1Char('0')), 4);
        QCOMPARE(claveRepetida, claveXORPrueba + claveXORPrueba.left(1));

        const QString enie = hexXor(QByteArray("\xF1"), claveXORPrueba);
        QCOMPARE(objetoAuxiliar::descifrarTexto(enie, 4), QString(QChar(0x00F1)));

        // Non-hexadecimal characters are skipped before decoding.
        const QString servidor = hexXor(QByteArray("servidor.local"), claveXORPrueba);
        QCOMPARE(objetoAuxiliar::descifrarTexto(servidor.toUpper().insert(4, QStringLiteral(" zz ")), 4),
                 QStringLiteral("servidor.local"));

        QCOMPARE(objetoAuxiliar::descifrarTexto(QString(), 4), QString());
        QCOMPARE(objetoAuxiliar::cifrarTexto(QStringLiteral("servidor.local"), 4), QString());
    }

    void modosDesconocidos()
    {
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
            for (int i = desde; i < desde + 2000 && *ok; ++i) {
                const QString texto = QStringLiteral("valor %1 ñ").arg(i);
                *ok = objetoAuxiliar::descifrarTexto(objetoAuxiliar::cifrarTexto(texto, modo), modo) == texto;
            }
        };
        bool ok0 = false, ok1 = false, ok2 = false;
        QThread *a = QThread::create(trabajo, 0, 0, &ok0);
        QThread *b = QThread::create(trabajo, 1, 5000, &ok1);
        a->start();
        b->start();
        trabajo(1, 10000, &ok2);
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
