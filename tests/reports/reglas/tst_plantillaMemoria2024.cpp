// The packed 2024 templates: exactly the placeholders their statistics and
// first lines fill, each whole in one run and once; the cover lines, the
// labels of the civil-status rows, the headings of the tables that count
// every victim; and the logo as the first picture of both.

#include <QTemporaryDir>
#include <QtTest>

#include "ExportarWord/revisionPlantillaWord.h"
#include "documentoLeido.h"
#include "marcadoresMemoria.h"
#include "office/paqueteZip.h"
#include "reports/reglas/reglasAnno.h"

namespace {

QString copia(const QTemporaryDir &dir, int periodo)
{
    const QString destino = dir.filePath(QStringLiteral("plantilla%1.docx").arg(periodo));
    return QFile::copy(informes::rutaPlantilla(2024, periodo), destino) ? destino : QString();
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
    QTemporaryDir dir;
    const QString ruta = copia(dir, periodo);
    QVERIFY(!ruta.isEmpty());
    const revisionPlantillaWord r = revisionPlantillaWord::revisar(ruta);
    QVERIFY2(r.correcta(), qPrintable(r.problemas.join(QLatin1Char('\n'))));
    QCOMPARE(r.marcadores.size(), cuantos);
    const QSet<QString> esperado
        = periodo == 0 ? marcadoresMemoria::anual2024() : marcadoresMemoria::semestre2024();
    QCOMPARE(esperado.size(), cuantos);
    QCOMPARE(marcadoresMemoria::diferencias(r.marcadores, esperado), QStringList());
    QCOMPARE(r.marcadores.first(), QStringLiteral("$00$"));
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
        paqueteZip paquete;
        QVERIFY(paquete.abrir(copia(dir, periodo)));
        QByteArray png;
        QByteArray jpeg;
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/media/image1.png"), png));
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/media/image2.jpeg"), jpeg));
        QVERIFY(png.startsWith("\x89PNG"));
        QVERIFY(jpeg.startsWith("\xff\xd8"));
        QByteArray cabecera;
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/_rels/header1.xml.rels"), cabecera));
        QVERIFY(cabecera.contains("media/image1.png"));
        QVERIFY(cabecera.contains("media/image2.jpeg"));
        // Nothing to fill in the page header.
        QByteArray encabezado;
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/header1.xml"), encabezado));
        QVERIFY(!encabezado.contains('$'));
    }
}

QTEST_GUILESS_MAIN(tst_plantillaMemoria2024)
#include "tst_plantillaMemoria2024.moc"
