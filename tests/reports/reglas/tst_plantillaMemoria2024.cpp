// The packed 2024 templates: exactly the placeholders their statistics and
// first lines fill, each whole in one run and once; the cover lines, the
// labels of the civil-status rows, the headings of the tables that count
// every victim; and the logo as the first picture of both.

#include <QTemporaryDir>
#include <QtTest>

#include "documentoLeido.h"
#include "marcadoresMemoria.h"
#include "plantillasPrueba.h"
#include "reports/reglas/reglasAnno.h"

namespace {

QString copia(const QTemporaryDir &dir, int periodo)
{
    return plantillasPrueba::copiaPlantilla(dir, 2024, periodo);
}

// The table and row where a placeholder stands.
QStringList filaDe(const documentoLeido &d, const QString &marcador, int *tabla = nullptr)
{
    for (int t = 0; t < d.tablas.size(); ++t) {
        for (const QStringList &fila : d.tablas.at(t)) {
            if (fila.contains(marcador)) {
                if (tabla)
                    *tabla = t;
                return fila;
            }
        }
    }
    return {};
}

} // namespace

class tst_plantillaMemoria2024 : public QObject
{
    Q_OBJECT

private slots:
    void marcadoresExactos_data();
    void marcadoresExactos();
    void portadasYEtiquetas();
    void logoEnLaPrimeraImagen();
};

void tst_plantillaMemoria2024::marcadoresExactos_data()
{
    QTest::addColumn<int>("periodo");
    QTest::addColumn<int>("cuantos");
    QTest::newRow("anual") << 0 << 1076;
    QTest::newRow("semestral") << 1 << 53;
}

void tst_plantillaMemoria2024::marcadoresExactos()
{
    QFETCH(int, periodo);
    QFETCH(int, cuantos);
    plantillasPrueba::comprobarMarcadores(
        2024, periodo,
        periodo == 0 ? marcadoresMemoria::anual2024() : marcadoresMemoria::semestre2024(), cuantos);
}

void tst_plantillaMemoria2024::portadasYEtiquetas()
{
    QTemporaryDir dir;
    const documentoLeido anual = documentoLeido::leer(copia(dir, 0));
    QVERIFY2(anual.abierto, qPrintable(anual.error));
    QCOMPARE(anual.tablas.size(), 64);
    QVERIFY(anual.parrafos.contains(QStringLiteral("- AÑO 2024 -")));

    // Widows in their own row; everything else, registered partners
    // included, in the last.
    QCOMPARE(filaDe(anual, "$B253$").first(), QStringLiteral("Viuda"));
    QCOMPARE(filaDe(anual, "$B254$").first(),
             QStringLiteral("Otro / Desconocido (incluye pareja de hecho)"));
    // The tables that count every selected victim say nothing of new cases.
    for (const QString marcador : {"$B0216$", "$B250$", "$B260$", "$B310$", "$B340$"}) {
        int t = -1;
        QVERIFY(!filaDe(anual, marcador, &t).isEmpty());
        const QString cabecera = anual.tablas.at(t).first().join(QLatin1Char(' '));
        QVERIFY2(!cabecera.contains(QStringLiteral("NUEV"), Qt::CaseInsensitive),
                 qPrintable(cabecera));
    }
    // The people attended: six groups, the five groups' total, then the two
    // totals of persons.
    int personas = -1;
    filaDe(anual, "$111$", &personas);
    QVERIFY(personas >= 0);
    QCOMPARE(filaDe(anual, "$156$").first(),
             QStringLiteral("TOTAL NUEVAS + REAPERTURA + EN INTERVENCIÓN"));
    QCOMPARE(anual.tablas.at(personas).size(), 2 + 6 + 3);

    const documentoLeido semestral = documentoLeido::leer(copia(dir, 2));
    QVERIFY2(semestral.abierto, qPrintable(semestral.error));
    QCOMPARE(semestral.tablas.size(), 3);
    QVERIFY(semestral.parrafos.contains(QStringLiteral("- PERIODO $01$ - ")));
    // The same columns as the annual table: each figure under its heading.
    QCOMPARE(filaDe(semestral, "$111$"), filaDe(anual, "$111$"));
    QCOMPARE(semestral.tablas.at(0).at(1), anual.tablas.at(personas).at(1));
}

void tst_plantillaMemoria2024::logoEnLaPrimeraImagen()
{
    QTemporaryDir dir;
    for (const int periodo : {0, 1}) {
        const QString plantilla = copia(dir, periodo);
        QCOMPARE(plantillasPrueba::problemasImagenes(plantilla,
                                                     QStringLiteral("word/media/image1.png"),
                                                     QStringLiteral("word/media/image2.jpeg")),
                 QString());
        // Nothing to fill in the page header.
        QVERIFY(plantillasPrueba::cabeceraSinMarcadores(plantilla));
    }
}

QTEST_GUILESS_MAIN(tst_plantillaMemoria2024)
#include "tst_plantillaMemoria2024.moc"
