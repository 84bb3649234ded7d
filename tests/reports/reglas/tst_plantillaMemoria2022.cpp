// The packed 2022 annual template: exactly the placeholders its statistics
// and the first line fill, each whole in one run and once, the two pictures
// of its page header, and the years' template names.

#include <QTemporaryDir>
#include <QtTest>

#include "marcadoresMemoria.h"
#include "plantillasPrueba.h"
#include "reports/reglas/reglas2022.h"

// Runs against the packed annual 2022 template and the rules from reglas2022; no semester template
// for 2022 is packed, which the path table below records.
class tst_plantillaMemoria2022 : public QObject
{
    Q_OBJECT

private slots:
    void marcadoresExactos()
    {
        // Period 0 selects the annual template; its placeholders are checked against the list from
        // marcadoresMemoria::anual2022(), with 1129 passed as the expected count.
        plantillasPrueba::comprobarMarcadores(2022, 0, marcadoresMemoria::anual2022(), 1129);
    }

    void imagenesDeLaCabecera()
    {
        // The template is copied into this temporary directory, so the check works on a file on
        // disk rather than on the resource itself.
        QTemporaryDir dir;
        const QString copia = plantillasPrueba::copiaPlantilla(dir, 2022, 0);
        // An empty path means the copy failed, and the picture check would have nothing to open.
        QVERIFY(!copia.isEmpty());
        // An empty string means no problems were found; image2.png is passed as the logo and
        // image1.jpeg as the fixed picture, which agrees with logoEnImagen1 being false below.
        QCOMPARE(plantillasPrueba::problemasImagenes(copia, QStringLiteral("word/media/image2.png"),
                                                     QStringLiteral("word/media/image1.jpeg")),
                 QString());
    }

    // rutaPlantilla maps a year and period to a resource path; periods 1 and 2 give the Semestre
    // name and 0 the Anual one, so 2019 with period 2 must give the 2023 semester path.
    void plantillasPorAnno_data()
    {
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<bool>("existe");
        const QString base = QStringLiteral(":/datos/Memorias/Memoria");
        // Years with their own templates keep their own year in the name, while 2019 and 0 fall
        // back to the 2023 files.
        QTest::newRow("2022 anual") << 2022 << 0 << base + "AnualViolenciaTarsel2022.docx" << true;
        // The 2022 semester path is still built, but no file stands behind it, hence false.
        QTest::newRow("2022 semestre")
            << 2022 << 1 << base + "SemestreViolenciaTarsel2022.docx" << false;
        QTest::newRow("2025 anual") << 2025 << 0 << base + "AnualViolenciaTarsel2025.docx" << true;
        QTest::newRow("otro año") << 2019 << 2 << base + "SemestreViolenciaTarsel2023.docx" << true;
        QTest::newRow("año 0") << 0 << 0 << base + "AnualViolenciaTarsel2023.docx" << true;
    }

    // The path text and the existence of the resource are checked apart, so a right name with no
    // packed file is caught.
    void plantillasPorAnno()
    {
        QFETCH(int, anno);
        QFETCH(int, periodo);
        QFETCH(QString, ruta);
        QFETCH(bool, existe);
        QCOMPARE(informes::rutaPlantilla(anno, periodo), ruta);
        QCOMPARE(QFile::exists(ruta), existe);
    }

    // The 2022 rules table: 44 unique names, the groups A to J then Ayudas in that order, and 22
    // statistics in group B.
    void anno2022()
    {
        const informes::reglasAnno &r = informes::reglas2022();
        QCOMPARE(r.anno, 2022);
        QCOMPARE(r.nombres().size(), 44);
        // removeDuplicates returns how many entries it dropped, so 0 means every name is unique.
        QCOMPARE(r.nombres().removeDuplicates(), 0);
        QStringList grupos;
        for (const informes::grupoInforme &g : r.grupos)
            grupos << g.nombre;
        QCOMPARE(grupos, (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "Ayudas"}));
        QCOMPARE(r.grupo(QStringLiteral("B"))->estadisticas.size(), 22);
        QCOMPARE(r.anual.lineaInicio,
                 QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2022"));
        QCOMPARE(r.anual.nombrePorDefecto, QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA"));
        // The semiannual default name still reads ANUAL, with the 1.6 prefix rather than 1.7, and
        // it has no start line.
        QCOMPARE(r.semestral.nombrePorDefecto, QStringLiteral("1.6_MEMORIA ANUAL VIOLENCIA"));
        QVERIFY(r.semestral.lineaInicio.isEmpty());
        QVERIFY(!r.anual.logoEnImagen1);
        QCOMPARE(r.semestrales, QStringList{QStringLiteral("personasYServicios")});
        QCOMPARE(informes::primeraLinea(QStringLiteral("Desarrollo")),
                 QStringLiteral("Ayuntamiento de Desarrollo"));
        // Period 0 (annual) has no half-year text; period 2 is July to December.
        QCOMPARE(informes::textoSemestre(0), QString());
        QCOMPARE(informes::textoSemestre(2), QStringLiteral("JULIO - DICIEMBRE"));
    }
};

QTEST_GUILESS_MAIN(tst_plantillaMemoria2022)
#include "tst_plantillaMemoria2022.moc"
