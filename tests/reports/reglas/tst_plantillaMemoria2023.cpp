// The packed 2023 templates: exactly the placeholders their statistics, the
// first line and the half year fill (the annual one with the six cells its
// origin table repeats), each whole in one run, none in a page header or
// footer; the pictures of their page headers and their cover lines.

#include <QTemporaryDir>
#include <QtTest>

#include "ExportarWord/revisionPlantillaWord.h"
#include "marcadoresMemoria.h"
#include "office/paqueteZip.h"
#include "plantillasPrueba.h"
#include "pruebasOffice.h"
#include "reports/reglas/reglasAnno.h"

class tst_plantillaMemoria2023 : public QObject
{
    Q_OBJECT

private slots:
    // Only the annual row passes the repeated placeholders that are allowed; the semester row
    // passes none.
    void marcadores_data()
    {
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QStringList>("repetidos");
        QTest::addColumn<int>("textos");
        QTest::newRow("anual") << 0 << marcadoresMemoria::repetidos2023() << 901;
        QTest::newRow("semestre") << 1 << QStringList() << 22;
    }

    void marcadores()
    {
        QFETCH(int, periodo);
        QFETCH(QStringList, repetidos);
        QFETCH(int, textos);
        QTemporaryDir dir;
        const QString plantilla = plantillasPrueba::copiaPlantilla(dir, 2023, periodo);
        const revisionPlantillaWord r = revisionPlantillaWord::revisar(plantilla, repetidos);
        // The annual template expects 895 placeholders, while r.textos must be 901, six more, one
        // for each repeated cell; for the semester both figures are 22.
        plantillasPrueba::comprobarMarcadores(
            r, periodo == 0 ? marcadoresMemoria::anual2023() : marcadoresMemoria::semestre2023(),
            periodo == 0 ? 895 : 22);
        // Later checks would only repeat a failure already reported.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(r.textos, textos);
        // Without the list the six repeats are refused.
        QCOMPARE(revisionPlantillaWord::revisar(plantilla).problemas.size(), repetidos.size());

        // Nothing to fill in the page header or footer.
        paqueteZip paquete;
        QVERIFY(paquete.abrir(plantilla));
        for (const QString &nombre : paquete.nombres()) {
            // Every header or footer entry of the package is read, and any '$' byte fails the
            // check, even one outside a complete placeholder.
            if (nombre.startsWith(QLatin1String("word/header"))
                || nombre.startsWith(QLatin1String("word/footer")))
                QVERIFY2(!pruebasOffice::entradaPaquete(plantilla, nombre).contains('$'),
                         qPrintable(nombre));
        }
    }

    void portadaEImagenes_data()
    {
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("fija");
        QTest::addColumn<QByteArray>("linea");
        QTest::newRow("anual") << 0 << "word/media/image2.png"
                               << "word/media/image1.jpeg" << QByteArray("- AÑO 2023 -");
        // The semester template uses period 2, and its pictures are swapped against the annual;
        // its cover line is raw XML in which $01$ stands whole in its own run at size 32.
        QTest::newRow("semestre") << 2 << "word/media/image1.png"
                                  << "word/media/image2.jpeg"
                                  << QByteArray("<w:t xml:space=\"preserve\">- PERIODO </w:t>"
                                                "</w:r><w:r><w:rPr><w:sz w:val=\"32\"/>"
                                                "<w:szCs w:val=\"32\"/></w:rPr><w:t>$01$</w:t>");
    }

    void portadaEImagenes()
    {
        QFETCH(int, periodo);
        QFETCH(QString, logo);
        QFETCH(QString, fija);
        QFETCH(QByteArray, linea);
        QTemporaryDir dir;
        const QString plantilla = plantillasPrueba::copiaPlantilla(dir, 2023, periodo);
        QCOMPARE(plantillasPrueba::problemasImagenes(plantilla, logo, fija), QString());
        const QByteArray documento
            = pruebasOffice::entradaPaquete(plantilla, QStringLiteral("word/document.xml"));
        QVERIFY(documento.contains(linea));
        // Both covers must also carry the year line, the semester one as well as its period line.
        QVERIFY(documento.contains("- AÑO 2023 -"));
    }

    void plantillasPorAnno()
    {
        QCOMPARE(informes::rutaPlantilla(2023, 0),
                 QStringLiteral(":/datos/Memorias/MemoriaAnualViolenciaTarsel2023.docx"));
        QCOMPARE(informes::rutaPlantilla(2023, 2),
                 QStringLiteral(":/datos/Memorias/MemoriaSemestreViolenciaTarsel2023.docx"));
        // Periods 0, 1 and 2 must each resolve to a packed file.
        for (const int periodo : {0, 1, 2})
            QVERIFY(QFile::exists(informes::rutaPlantilla(2023, periodo)));
    }
};

QTEST_GUILESS_MAIN(tst_plantillaMemoria2023)
#include "tst_plantillaMemoria2023.moc"
