/*
 * Checks that textoEnlaceCorreo builds a mailto text from a recipient field name, a list of
 * addresses, an optional subject and a flag for a trailing separator, and that enlaceCorreo gives
 * a valid mailto QUrl for the same input. Each data row drives both calls, and the URL's query is
 * then counted to prove that an address cannot add items of its own.
 */
#include <QtTest>

#include "core/enlaceCorreo.h"

// Mail links: recipients and subject encoded so that no stored text can add a
// recipient or a header, blank addresses left out.
class tst_enlaceCorreo : public QObject
{
    Q_OBJECT

private slots:
    void texto_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QStringList>("direcciones");
        QTest::addColumn<QString>("asunto");
        QTest::addColumn<bool>("separadorFinal");
        QTest::addColumn<QString>("esperado");

        QTest::newRow("copia oculta, dos y una vacía")
            << "bcc" << QStringList{"a@x.es", "", "  ", "b@y.org"} << QString() << true
            << "mailto:?bcc=a@x.es;b@y.org;";
        // With every address blank the field is still written, with an empty value and no
        // separator.
        QTest::newRow("ninguna dirección")
            << "bcc" << QStringList{"", " "} << QString() << true << "mailto:?bcc=";
        // The subject is percent-encoded (blank %20, comma %2C, colon %3A), and without the flag
        // no ";" follows the address.
        QTest::newRow("una destinataria con asunto")
            << "to" << QStringList{"ana@x.es"} << QString::fromUtf8("Cita 3 de Marzo, 10:00")
            << false << "mailto:?to=ana@x.es&subject=Cita%203%20de%20Marzo%2C%2010%3A00";
        QTest::newRow("asunto con acentos en UTF-8")
            << "to" << QStringList{"a@x.es"} << QString::fromUtf8("Sesión grupal") << false
            << "mailto:?to=a@x.es&subject=Sesi%C3%B3n%20grupal";
        // The characters ?, =, & and # inside an address are encoded as %3F, %3D, %26 and %23, so
        // they stay part of the bcc value.
        QTest::newRow("dirección que intenta añadir cabeceras")
            << "bcc" << QStringList{"a@x.es?cc=otro@z.es&body=hola#f"} << QString() << true
            << "mailto:?bcc=a@x.es%3Fcc%3Dotro@z.es%26body%3Dhola%23f;";
        // QString("") is empty but not null, so "subject=" is still written; a null QString()
        // leaves the subject out.
        QTest::newRow("asunto vacío pero presente") << "bcc" << QStringList{"a@x.es"} << QString("")
                                                    << true << "mailto:?bcc=a@x.es;&subject=";
    }

    void texto()
    {
        QFETCH(QString, campo);
        QFETCH(QStringList, direcciones);
        QFETCH(QString, asunto);
        QFETCH(bool, separadorFinal);
        QFETCH(QString, esperado);
        QCOMPARE(textoEnlaceCorreo(campo, direcciones, asunto, separadorFinal), esperado);
        const QUrl url = enlaceCorreo(campo, direcciones, asunto, separadorFinal);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        // The query keeps one recipient field (and the subject): nothing added by an address.
        const QUrlQuery consulta(url);
        // The expected count rests on null versus empty: a null subject gives one item, the empty
        // subject of the last row gives two.
        QCOMPARE(consulta.queryItems().size(), asunto.isNull() ? 1 : 2);
    }
};

QTEST_APPLESS_MAIN(tst_enlaceCorreo)
#include "tst_enlaceCorreo.moc"
