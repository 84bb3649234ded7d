// The packed 2022 annual template: exactly the placeholders its statistics
// and the first line fill, each whole in one run and once, the two pictures
// of its page header, and the years' template names.

#include <QTemporaryDir>
#include <QtTest>

#include "ExportarWord/revisionPlantillaWord.h"
#include "office/paqueteZip.h"
#include "reports/reglas/reglas2022.h"

namespace {

const QString plantilla2022
    = QStringLiteral(":/datos/Memorias/MemoriaAnualViolenciaTarsel2022.docx");

void rango(QSet<QString> &s, const QString &letra, int desde, int hasta)
{
    for (int n = desde; n <= hasta; ++n)
        s.insert(QStringLiteral("$%1%2$").arg(letra).arg(n));
}

// The cells of the 2022 template, section by section.
QSet<QString> esperados()
{
    QSet<QString> s{QStringLiteral("$00$")};
    rango(s, "A", 1, 25);
    rango(s, "B", 1, 200);   // monthly demand and its totals
    rango(s, "B", 201, 215); // source
    rango(s, "B", 216, 229); // violence: partner, and codes 0 to 5 by age group
    rango(s, "B", 232, 241); // violence: codes 6 to 15
    rango(s, "B", 250, 254);
    rango(s, "B", 260, 269);
    rango(s, "B", 280, 281);
    rango(s, "B", 285, 298); // measures, legal stage and its total
    rango(s, "B", 300, 302);
    s.insert(QStringLiteral("$B304$"));
    rango(s, "B", 310, 316);
    rango(s, "B", 320, 326);
    rango(s, "B", 330, 332);
    rango(s, "B", 340, 355);
    rango(s, "B", 360, 365);
    rango(s, "B", 371, 460); // nationality ranking
    rango(s, "B", 471, 560); // origin ranking
    rango(s, "B", 601, 605);
    rango(s, "B", 611, 616);
    rango(s, "B", 650, 654);
    rango(s, "B", 661, 664);
    rango(s, "B", 671, 676);
    rango(s, "B", 681, 682);
    rango(s, "B", 701, 704);
    rango(s, "B", 711, 714);
    rango(s, "B", 721, 724);
    rango(s, "B", 726, 728);
    rango(s, "B", 751, 754);
    rango(s, "C", 1, 21);
    for (const int base : {51, 71, 91, 111})
        rango(s, "C", base, base + 11);
    rango(s, "C", 125, 127);
    rango(s, "D", 1, 12);
    rango(s, "D", 15, 28);
    for (const QString letra : {"E", "F", "G", "H"}) {
        for (const int base : {61, 76, 91, 111, 126})
            rango(s, letra, base, base + 11);
        rango(s, letra, 140, 141);
    }
    for (const int n : {1, 2, 3, 6, 7, 8, 11, 12, 13, 16, 17, 18, 20, 21, 22, 23})
        s.insert(QStringLiteral("$E%1$").arg(n));
    rango(s, "E", 51, 56);
    for (const int n : {1, 2, 3, 6, 7, 8, 11, 12, 13, 16, 17, 18, 21, 22, 23, 25, 26, 27, 28, 29})
        s.insert(QStringLiteral("$F%1$").arg(n));
    rango(s, "F", 51, 57);
    for (const QString letra : {"G", "H"}) {
        for (const int n : {1, 2, 3, 6, 7, 8, 10, 11})
            s.insert(QStringLiteral("$%1%2$").arg(letra).arg(n));
        rango(s, letra, 21, 25);
    }
    rango(s, "I", 1, 20);
    rango(s, "I", 50, 53);
    rango(s, "J", 1, 100);
    rango(s, "J", 110, 114);
    rango(s, "J", 120, 124);
    rango(s, QString(), 1240, 1247);
    return s;
}

} // namespace

class tst_plantillaMemoria2022 : public QObject
{
    Q_OBJECT

private slots:
    void marcadoresExactos()
    {
        QTemporaryDir dir;
        const QString copia = dir.filePath(QStringLiteral("plantilla.docx"));
        QVERIFY(QFile::copy(plantilla2022, copia));
        const revisionPlantillaWord r = revisionPlantillaWord::revisar(copia);
        QVERIFY2(r.correcta(), qPrintable(r.problemas.join(QLatin1Char('\n'))));
        QCOMPARE(r.marcadores.size(), 1129);
        const QSet<QString> vistos(r.marcadores.cbegin(), r.marcadores.cend());
        const QSet<QString> esperado = esperados();
        QCOMPARE(esperado.size(), 1129);
        QStringList sobran = (vistos - esperado).values();
        QStringList faltan = (esperado - vistos).values();
        sobran.sort();
        faltan.sort();
        QCOMPARE(sobran, QStringList());
        QCOMPARE(faltan, QStringList());
        // The cover comes first.
        QCOMPARE(r.marcadores.first(), QStringLiteral("$00$"));
    }

    void imagenesDeLaCabecera()
    {
        QTemporaryDir dir;
        const QString copia = dir.filePath(QStringLiteral("plantilla.docx"));
        QVERIFY(QFile::copy(plantilla2022, copia));
        paqueteZip paquete;
        QVERIFY(paquete.abrir(copia));
        QByteArray png;
        QByteArray jpeg;
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/media/image2.png"), png));
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/media/image1.jpeg"), jpeg));
        QVERIFY(png.startsWith("\x89PNG"));
        QVERIFY(jpeg.startsWith("\xff\xd8"));
        QByteArray cabecera;
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/_rels/header1.xml.rels"), cabecera));
        QVERIFY(cabecera.contains("media/image2.png"));
        QVERIFY(cabecera.contains("media/image1.jpeg"));
    }

    void plantillasPorAnno_data()
    {
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<bool>("existe");
        const QString base = QStringLiteral(":/datos/Memorias/Memoria");
        QTest::newRow("2022 anual") << 2022 << 0 << base + "AnualViolenciaTarsel2022.docx" << true;
        QTest::newRow("2022 semestre")
            << 2022 << 1 << base + "SemestreViolenciaTarsel2022.docx" << false;
        QTest::newRow("2025 anual") << 2025 << 0 << base + "AnualViolenciaTarsel2025.docx" << false;
        QTest::newRow("otro año") << 2019 << 2 << base + "SemestreViolenciaTarsel2023.docx"
                                  << false;
        QTest::newRow("año 0") << 0 << 0 << base + "AnualViolenciaTarsel2023.docx" << false;
    }

    void plantillasPorAnno()
    {
        QFETCH(int, anno);
        QFETCH(int, periodo);
        QFETCH(QString, ruta);
        QFETCH(bool, existe);
        QCOMPARE(informes::rutaPlantilla(anno, periodo), ruta);
        QCOMPARE(QFile::exists(ruta), existe);
    }

    void anno2022()
    {
        const informes::reglasAnno &r = informes::reglas2022();
        QCOMPARE(r.anno, 2022);
        QCOMPARE(r.nombres().size(), 44);
        QCOMPARE(r.nombres().removeDuplicates(), 0);
        QStringList grupos;
        for (const informes::grupoInforme &g : r.grupos)
            grupos << g.nombre;
        QCOMPARE(grupos, (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "Ayudas"}));
        QCOMPARE(r.grupo(QStringLiteral("B"))->estadisticas.size(), 22);
        QCOMPARE(r.anual.lineaInicio,
                 QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2022"));
        QCOMPARE(r.anual.nombrePorDefecto, QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA"));
        QCOMPARE(r.semestral.nombrePorDefecto, QStringLiteral("1.6_MEMORIA ANUAL VIOLENCIA"));
        QVERIFY(r.semestral.lineaInicio.isEmpty());
        QVERIFY(!r.anual.logoEnImagen1);
        QCOMPARE(r.semestrales, QStringList{QStringLiteral("personasYServicios")});
        QCOMPARE(informes::primeraLinea(QStringLiteral("Desarrollo")),
                 QStringLiteral("Ayuntamiento de Desarrollo"));
        QCOMPARE(informes::textoSemestre(0), QString());
        QCOMPARE(informes::textoSemestre(2), QStringLiteral("JULIO - DICIEMBRE"));
    }
};

QTEST_GUILESS_MAIN(tst_plantillaMemoria2022)
#include "tst_plantillaMemoria2022.moc"
