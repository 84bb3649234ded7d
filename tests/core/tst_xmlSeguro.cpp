// The reader of the configuration files: what it takes from a document, and
// the hostile files it refuses as malformed instead of exhausting the stack or
// memory.

#include <QtTest>

#include <QTemporaryDir>

#include "core/xmlSeguro.h"

namespace {

// "name=text" of each child of the root.
QStringList hijos(const xmlSeguro::Documento &d)
{
    // Each child of the root gives one "name=text" entry, in document order, so an element with
    // empty text shows as "a=" and the list can be compared whole with the expected rows.
    QStringList lista;
    for (const xmlSeguro::Elemento &e : d.elementos)
        lista << e.nombre + QLatin1Char('=') + e.texto;
    return lista;
}

// Entities that double at each level: a few hundred bytes that would expand to
// gigabytes.
QByteArray entidadesRepetidas()
{
    QByteArray dtd = "<!DOCTYPE r [<!ENTITY e0 \"" + QByteArray(100, 'x') + "\">";
    // e0 holds 100 bytes and each later entity names the one before it twice, so e29 would expand
    // to 100 × 2^29 = 53,687,091,200 bytes from a declaration of a few kilobytes.
    for (int i = 1; i < 30; ++i)
        dtd += "<!ENTITY e" + QByteArray::number(i) + " \"&e" + QByteArray::number(i - 1) + ";&e"
            + QByteArray::number(i - 1) + ";\">";
    return dtd + "]><r><v>&e29;</v></r>";
}

} // namespace

class tst_xmlSeguro : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the raw bytes, the root's expected name and the expected "name=text" of each
    // child of the root, in order.
    void aceptados_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("raiz");
        QTest::addColumn<QStringList>("elementos");
        QTest::newRow("sencillo") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                "<c>\n  <a>1</a>\n  <b>dos</b>\n</c>\n")
                                  << "c" << QStringList{"a=1", "b=dos"};
        // Text made only of blanks reads as empty ("d="), while text with other characters keeps
        // its surrounding spaces (" x ").
        QTest::newRow("vacios y blancos") << QByteArray("<c><a></a><b/><d>  </d><e> x </e></c>")
                                          << "c" << QStringList{"a=", "b=", "d=", "e= x "};
        QTest::newRow("caracteres de XML y CDATA")
            << QByteArray("<c><a>&lt;&amp;&#241;</a><b><![CDATA[<no>]]></b></c>") << "c"
            << QStringList{"a=<&ñ", "b=<no>"};
        // The text of the descendants is joined in order and the comment adds nothing: "u" + "n" +
        // "o" gives "uno".
        QTest::newRow("texto de los descendientes")
            << QByteArray("<c><a>u<x>n</x>o<!-- nada --></a></c>") << "c" << QStringList{"a=uno"};
        QTest::newRow("raiz sin hijos")
            << QByteArray("<GlobalSettings/>") << "GlobalSettings" << QStringList{};
        // The root plus 31 nested "a" elements makes 32 levels and is accepted; the "33 niveles"
        // row rejects one more, so 32 is the deepest allowed.
        QTest::newRow("32 niveles")
            << "<r>" + QByteArray("<a>").repeated(31) + QByteArray("</a>").repeated(31) + "</r>"
            << "r" << QStringList{"a="};
    }
    void aceptados()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, raiz);
        QFETCH(QStringList, elementos);
        xmlSeguro::Documento documento;
        QString error;
        // leer returns false on failure and puts the reason in error, which is printed if this row
        // fails.
        QVERIFY2(xmlSeguro::leer(contenido, &documento, &error), qPrintable(error));
        QCOMPARE(documento.raiz, raiz);
        QCOMPARE(hijos(documento), elementos);
    }

    void rechazados_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("motivo");
        // Fifty thousand nested elements must be turned down by the level limit, with a message
        // naming "niveles".
        QTest::newRow("anidado 50000") << "<r>" + QByteArray("<a>").repeated(50000)
                + QByteArray("</a>").repeated(50000) + "</r>"
                                       << "niveles";
        QTest::newRow("33 niveles")
            << "<r>" + QByteArray("<a>").repeated(32) + QByteArray("</a>").repeated(32) + "</r>"
            << "niveles";
        QTest::newRow("entidades repetidas") << entidadesRepetidas() << "DTD";
        QTest::newRow("entidad externa")
            << QByteArray("<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>")
            << "DTD";
        // Any DOCTYPE is refused, even one that declares no entity.
        QTest::newRow("DTD sola") << QByteArray("<!DOCTYPE r><r/>") << "DTD";
        QTest::newRow("entidad sin declarar") << QByteArray("<r><a>&e;</a></r>") << "línea 1";
        QTest::newRow("etiquetas cruzadas") << QByteArray("<r><a></r></a>") << "línea 1";
        // An empty motive is contained in every string, so this row only checks that empty input
        // fails and leaves the document untouched.
        QTest::newRow("vacio") << QByteArray() << "";
        QTest::newRow("dos raices") << QByteArray("<r/><s/>") << "línea 1";
        // The 'x' text alone is tamannoMaximo bytes, so with the tags around it the input is over
        // the limit.
        QTest::newRow("grande") << "<r><a>" + QByteArray(xmlSeguro::tamannoMaximo, 'x') + "</a></r>"
                                << "bytes";
    }
    void rechazados()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, motivo);
        xmlSeguro::Documento documento;
        // A marker value: a rejected document must leave the output as it was, not half filled.
        documento.raiz = QStringLiteral("sin tocar");
        QString error;
        QVERIFY(!xmlSeguro::leer(contenido, &documento, &error));
        QVERIFY2(error.contains(motivo), qPrintable(error));
        QCOMPARE(documento.raiz, QStringLiteral("sin tocar"));
    }

    void ficheros()
    {
        QTemporaryDir dir;
        QByteArray contenido;
        QCOMPARE(xmlSeguro::leerFichero(dir.filePath("no.xml"), &contenido),
                 xmlSeguro::Lectura::NoExiste);

        const auto escribir = [&](const QByteArray &bytes) {
            QFile f(dir.filePath("c.xml"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
        // A file of exactly tamannoMaximo bytes is read whole; one byte more gives Grande and
        // leaves the output buffer unchanged.
        const QByteArray limite(xmlSeguro::tamannoMaximo, ' ');
        escribir(limite);
        QCOMPARE(xmlSeguro::leerFichero(dir.filePath("c.xml"), &contenido),
                 xmlSeguro::Lectura::Leido);
        QCOMPARE(contenido.size(), limite.size());
        escribir(limite + ' ');
        QString error;
        contenido = "sin tocar";
        QCOMPARE(xmlSeguro::leerFichero(dir.filePath("c.xml"), &contenido, &error),
                 xmlSeguro::Lectura::Grande);
        QCOMPARE(contenido, QByteArray("sin tocar"));
        QVERIFY2(error.contains("bytes"), qPrintable(error));
        // A folder where the file should be cannot be read as one.
        QVERIFY(QDir(dir.path()).mkdir("carpeta.xml"));
        QCOMPARE(xmlSeguro::leerFichero(dir.filePath("carpeta.xml"), &contenido),
                 xmlSeguro::Lectura::NoSeAbre);
    }
};

QTEST_APPLESS_MAIN(tst_xmlSeguro)
#include "tst_xmlSeguro.moc"
