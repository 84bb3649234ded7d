/*
 * Tests the stored password format, text shaped as pbkdf2_sha256$iterations$base64 salt$base64
 * digest. It round-trips hashes from calcularHash and checks verificarHash against a digest built
 * by hand. A table of broken strings must fail both esHash and verificarHash.
 */
#include <QtTest>

#include "shell/claveUsuario.h"

class tst_claveUsuario : public QObject
{
    Q_OBJECT

private slots:
    void vueltaCompleta()
    {
        const QString hash = claveUsuario::calcularHash(QStringLiteral("Contraseña segura"), 1000);
        QVERIFY(hash.startsWith("pbkdf2_sha256$1000$"));
        QVERIFY(claveUsuario::esHash(hash));
        QVERIFY(claveUsuario::verificarHash(QStringLiteral("Contraseña segura"), hash));
        // The password's case and a trailing space both change the result.
        QVERIFY(!claveUsuario::verificarHash(QStringLiteral("contraseña segura"), hash));
        QVERIFY(!claveUsuario::verificarHash(QStringLiteral("Contraseña segura "), hash));
        // An empty password must not match a hash made from a non-empty one.
        QVERIFY(!claveUsuario::verificarHash(QString(), hash));
        // A fresh salt each time: the same password never gives the same text.
        const QString otro = claveUsuario::calcularHash(QStringLiteral("Contraseña segura"), 1000);
        QVERIFY(otro != hash);
        QVERIFY(claveUsuario::verificarHash(QStringLiteral("Contraseña segura"), otro));
        QVERIFY(!hash.contains(QStringLiteral("Contraseña")));
    }

    void iteracionesPorDefecto()
    {
        const QString hash = claveUsuario::calcularHash(QStringLiteral("x"));
        // section('$', 1, 1) takes the field after the first '$', which is the iteration count.
        QCOMPARE(hash.section('$', 1, 1).toInt(), claveUsuario::iteracionesPorDefecto);
    }

    // Independent reference: RFC 7914, PBKDF2-HMAC-SHA256 of "passwd" with salt
    // "salt" and one iteration (first 32 bytes).
    void vectorConocido()
    {
        const QByteArray esperado = QByteArray::fromHex(
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
        const QString almacenado = QStringLiteral("pbkdf2_sha256$1$")
            + QByteArray("salt").toBase64() + '$' + esperado.toBase64();
        QVERIFY(claveUsuario::verificarHash(QStringLiteral("passwd"), almacenado));
        QVERIFY(!claveUsuario::verificarHash(QStringLiteral("passwe"), almacenado));
    }

    void malformados_data()
    {
        QTest::addColumn<QString>("almacenado");
        // A 32-byte digest, the SHA-256 output length, so most rows below break only the field
        // they name.
        const QString h = QByteArray(32, 'h').toBase64();
        const QString s = QByteArray("salt").toBase64();
        QTest::newRow("vacio") << QString();
        QTest::newRow("cifrado antiguo") << QStringLiteral("AQIDBAUGBwgJ");
        QTest::newRow("otro algoritmo") << "pbkdf2_sha1$1$" + s + "$" + h;
        QTest::newRow("sin iteraciones") << "pbkdf2_sha256$$" + s + "$" + h;
        QTest::newRow("cero iteraciones") << "pbkdf2_sha256$0$" + s + "$" + h;
        QTest::newRow("demasiadas iteraciones") << "pbkdf2_sha256$2000000000$" + s + "$" + h;
        QTest::newRow("sal vacia") << "pbkdf2_sha256$1$$" + h;
        // An 8-byte digest is rejected, while the 32-byte one in vectorConocido passes.
        QTest::newRow("hash corto") << "pbkdf2_sha256$1$" + s + "$" + QByteArray(8, 'h').toBase64();
        QTest::newRow("base64 roto") << "pbkdf2_sha256$1$" + s + "$**";
        // A fifth field makes the string invalid even though the first four are well formed.
        QTest::newRow("trozo de mas") << "pbkdf2_sha256$1$" + s + "$" + h + "$x";
    }
    void malformados()
    {
        QFETCH(QString, almacenado);
        // esHash must reject it too, not just verification.
        QVERIFY(!claveUsuario::esHash(almacenado));
        QVERIFY(!claveUsuario::verificarHash(QStringLiteral("passwd"), almacenado));
    }
};

QTEST_GUILESS_MAIN(tst_claveUsuario)
#include "tst_claveUsuario.moc"
