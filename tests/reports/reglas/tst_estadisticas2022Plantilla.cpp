// The 44 statistics of 2022 against the real 2022 annual template: over an
// empty record list every count cell becomes "0", the ranking rows are blank,
// no placeholder but the first line is left and the text stays well-formed;
// on screen every table shows its rows with zeros.

#include <QtTest>

#include "pruebas2022.h"

using namespace pruebas2022;

class tst_estadisticas2022Plantilla : public QObject
{
    Q_OBJECT

private slots:
    void sinRegistros();
};

void tst_estadisticas2022Plantilla::sinRegistros()
{
    std::string texto = documentoPlantilla(2022, 0);
    QVERIFY(!texto.empty());
    const QStringList enPlantilla = marcadoresDe(texto);
    QCOMPARE(enPlantilla.size(), 1129);

    const informes::reglasAnno &reglas = informes::reglas2022();
    QCOMPARE(reglas.nombres().size(), 44);
    for (const QString &nombre : reglas.nombres()) {
        QVERIFY2(reglas.estadisticas.contains(nombre), qPrintable(nombre));
        const informes::resultadoEstadistica r = ejecutar(nombre, {});

        // On screen: the rows of every table hold zeros.
        for (const informes::tablaInforme &t : r.tablas) {
            QVERIFY2(!t.filas.isEmpty(), qPrintable(nombre));
            // Every cell but a leading label is a zero.
            for (const QStringList &fila : t.filas) {
                for (int i = 0; i < fila.size(); ++i) {
                    bool numero = false;
                    fila.at(i).toInt(&numero);
                    QVERIFY2((i == 0 && !numero) || fila.at(i) == QLatin1String("0"),
                             qPrintable(nombre + ": " + fila.join(QLatin1Char('|'))));
                }
            }
        }
    }

    // In the document: counts are "0", ranking rows empty.
    QStringList errores;
    const QStringList rellenados = rellenarSinRegistros(reglas, texto, errores);
    QVERIFY2(errores.isEmpty(), qPrintable(errores.join(QLatin1Char('\n'))));

    // Every cell of the template but the first line, each filled once.
    const QSet<QString> unicos(rellenados.cbegin(), rellenados.cend());
    QCOMPARE(rellenados.size(), unicos.size());
    QStringList faltan
        = (QSet<QString>(enPlantilla.cbegin(), enPlantilla.cend()) - unicos).values();
    faltan.sort();
    QCOMPARE(faltan, QStringList{QStringLiteral("$00$")});
    QCOMPARE(marcadoresDe(texto), QStringList{QStringLiteral("$00$")});

    QVERIFY2(errorXml(texto).isEmpty(), qPrintable(errorXml(texto)));
}

QTEST_GUILESS_MAIN(tst_estadisticas2022Plantilla)
#include "tst_estadisticas2022Plantilla.moc"
