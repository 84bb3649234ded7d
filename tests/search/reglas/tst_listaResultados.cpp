// The result list's rows and the blind-copy mail link.

#include <QtTest>

#include "search/reglas/listaResultados.h"

using namespace listaResultados;
using OA = objetoAuxiliar;

// Checks the text of one result row built from a woman's record and the blind-copy mail link built
// from a list of records; it needs no QApplication, so it runs without widgets.
class tst_listaResultados : public QObject
{
    Q_OBJECT

private slots:
    void filas()
    {
        QCOMPARE(cabeceras(),
                 QStringList({"Id", "Expediente Municipal", "Nombre", "Apellidos", "DNI",
                              "Año Atencion", "Telefono Movil", "Fecha Primera Atencion"}));
        // A record with only these fields set gives the row for unset values: year 1900,
        // first-attention date 01/01/1900, and "Uno " keeps the space that joins an empty second
        // surname.
        OA::datosMujer m;
        m.id = 18446744073709551615ULL; // the largest id still reads back
        m.numeroExpedienteMunicipal = QStringLiteral("EXP-1");
        m.nombre = QStringLiteral("Ana");
        m.apellido1 = QStringLiteral("Uno");
        m.dni = QStringLiteral("1-DNI");
        m.telefonoMovil = QStringLiteral("600");
        QCOMPARE(fila(m),
                 QStringList({"18446744073709551615", "EXP-1", "Ana", "Uno ", "1-DNI", "1900",
                              "600", "01/01/1900"}));
        // Setting the second surname, year and date changes only columns 3, 5 and 7; the date is
        // written day/month/year with zero padding, so 9 March 2024 becomes 09/03/2024.
        m.apellido2 = QStringLiteral("Dos");
        m.annoAtencion = 2024;
        m.fechaPrimeraAtencion = QDate(2024, 3, 9);
        const QStringList f = fila(m);
        QCOMPARE(f.at(3), QStringLiteral("Uno Dos"));
        QCOMPARE(f.at(5), QStringLiteral("2024"));
        QCOMPARE(f.at(7), QStringLiteral("09/03/2024"));
    }

    void correo_data()
    {
        QTest::addColumn<QStringList>("direcciones");
        QTest::addColumn<QString>("enlace");
        // Empty addresses are skipped and each kept address is followed by a semicolon, so three
        // entries with one blank give two addresses and a trailing ';'.
        QTest::newRow("dos y una sin")
            << QStringList{"a@x.es", "", "b@y.es"} << "mailto:?bcc=a@x.es;b@y.es;";
        // With no address left, the link ends at bcc=, whether the list held only blanks or
        // nothing at all.
        QTest::newRow("ninguna") << QStringList{"", ""} << "mailto:?bcc=";
        QTest::newRow("sin mujeres") << QStringList{} << "mailto:?bcc=";
        // A stored "&", "?" or ";" can add no header or recipient of its own.
        QTest::newRow("cabecera escondida")
            << QStringList{"a@x.es?cc=otro@z.es&subject=x", "b;c@y.es"}
            << "mailto:?bcc=a@x.es%3Fcc%3Dotro@z.es%26subject%3Dx;b%3Bc@y.es;";
    }

    // Each record has only its email set, so the expected link depends on the addresses alone.
    void correo()
    {
        QFETCH(QStringList, direcciones);
        QFETCH(QString, enlace);
        QList<OA::datosMujer> mujeres;
        for (const QString &d : direcciones) {
            OA::datosMujer m;
            m.email = d;
            mujeres << m;
        }
        QCOMPARE(textoCorreo(mujeres), enlace);
    }
};

QTEST_APPLESS_MAIN(tst_listaResultados)
#include "tst_listaResultados.moc"
