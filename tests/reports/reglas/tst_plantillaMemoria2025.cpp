// The packed 2025 templates: exactly the placeholders their statistics and
// first lines fill, each whole in one run and once; the cover lines, the
// civil-status rows, the ranking tables left to be filled by hand; and the
// municipality's logo as the second picture of both.

#include <QTemporaryDir>
#include <QtTest>

#include "documentoLeido.h"
#include "marcadoresMemoria.h"
#include "plantillasPrueba.h"
#include "reports/reglas/reglasAnno.h"

namespace {

QString copia(const QTemporaryDir &dir, int periodo)
{
    return plantillasPrueba::copiaPlantilla(dir, 2025, periodo);
}

// The first cell of the row where a placeholder stands.
QString etiquetaDe(const documentoLeido &d, const QString &marcador)
{
    for (const auto &tabla : d.tablas) {
        for (const QStringList &fila : tabla) {
            if (fila.contains(marcador))
                return fila.first();
        }
    }
    return QString();
}

} // namespace

class tst_plantillaMemoria2025 : public QObject
{
    Q_OBJECT

private slots:
    void marcadoresExactos_data();
    void marcadoresExactos();
    void portadasYTablas();
    void logoEnLaSegundaImagen();
};

void tst_plantillaMemoria2025::marcadoresExactos_data()
{
    QTest::addColumn<int>("periodo");
    QTest::addColumn<int>("cuantos");
    QTest::newRow("anual") << 0 << 840;
    QTest::newRow("semestral") << 2 << 53;
}

void tst_plantillaMemoria2025::marcadoresExactos()
{
    QFETCH(int, periodo);
    QFETCH(int, cuantos);
    plantillasPrueba::comprobarMarcadores(
        2025, periodo,
        periodo == 0 ? marcadoresMemoria::anual2025() : marcadoresMemoria::semestre2025(), cuantos);
}

void tst_plantillaMemoria2025::portadasYTablas()
{
    QTemporaryDir dir;
    const documentoLeido anual = documentoLeido::leer(copia(dir, 0));
    QVERIFY2(anual.abierto, qPrintable(anual.error));
    QVERIFY(anual.parrafos.contains(QStringLiteral("- AÑO 2025 -")));
    // Registered partners in their own row, widows after them.
    QCOMPARE(etiquetaDe(anual, "$B252$"), QStringLiteral("Separada/Divorciada"));
    QCOMPARE(etiquetaDe(anual, "$B253$"), QStringLiteral("Pareja de hecho"));
    QCOMPARE(etiquetaDe(anual, "$B254$"), QStringLiteral("Viuda"));
    // Both rankings: the note, then a table of its heading and total rows
    // only.
    QCOMPARE(anual.parrafos.count(QStringLiteral("(RELLENAR ESTAS TABLAS DESDE EL SOFTWARE)")), 2);
    QStringList rankings;
    for (const auto &tabla : anual.tablas) {
        if (tabla.first().first() == QStringLiteral("NACIONALIDAD")
            || tabla.first().first() == QStringLiteral("PAIS/REGIÓN DE ORIGEN")) {
            rankings << tabla.first().first();
            QCOMPARE(tabla.size(), 2);
            QCOMPARE(tabla.last().first(), QStringLiteral("TOTAL"));
        }
    }
    QCOMPARE(rankings, (QStringList{"NACIONALIDAD", "PAIS/REGIÓN DE ORIGEN"}));

    const documentoLeido semestral = documentoLeido::leer(copia(dir, 1));
    QVERIFY2(semestral.abierto, qPrintable(semestral.error));
    QVERIFY(semestral.parrafos.contains(QStringLiteral("- PERIODO $01$ - ")));
}

void tst_plantillaMemoria2025::logoEnLaSegundaImagen()
{
    QTemporaryDir dir;
    for (const int periodo : {0, 1}) {
        const QString plantilla = copia(dir, periodo);
        QCOMPARE(plantillasPrueba::problemasImagenes(plantilla,
                                                     QStringLiteral("word/media/image2.png"),
                                                     QStringLiteral("word/media/image1.jpeg")),
                 QString());
        // Nothing to fill in the page header.
        QVERIFY(plantillasPrueba::cabeceraSinMarcadores(plantilla));
    }
}

QTEST_GUILESS_MAIN(tst_plantillaMemoria2025)
#include "tst_plantillaMemoria2025.moc"
