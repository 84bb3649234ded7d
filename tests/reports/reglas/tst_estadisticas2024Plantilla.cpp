// The 47 statistics of 2024 against the real 2024 templates, and the year's
// table: its statistics in the annual run's order with the three new ones in
// their places, and both runs. Over an empty record list every count cell
// becomes "0", the ranking rows are blank and only the first line is left;
// the semester run's three statistics fill the whole semester template.

#include <QRegularExpression>
#include <QtTest>

#include "pruebas2024.h"

using namespace pruebas2024;

namespace {

// A name or count cell of the nationality or origin ranking of 2024.
bool esFilaDeRanking2024(const QString &marcador)
{
    static const QRegularExpression patron(QStringLiteral("^\\$B([0-9]+)[AH]?\\$$"));
    const QRegularExpressionMatch m = patron.match(marcador);
    const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
    return (n >= 371 && n <= 490) || (n >= 501 && n <= 560);
}

} // namespace

class tst_estadisticas2024Plantilla : public QObject
{
    Q_OBJECT

private slots:
    void tablaDelAnno();
    void anualSinRegistros();
    void semestreSinRegistros();
};

void tst_estadisticas2024Plantilla::tablaDelAnno()
{
    const informes::reglasAnno &r = informes::reglas2024();
    QCOMPARE(r.anno, 2024);
    const QStringList nombres = r.nombres();
    QCOMPARE(nombres.size(), 47);
    QCOMPARE(QSet<QString>(nombres.cbegin(), nombres.cend()).size(), 47);
    for (const QString &nombre : nombres)
        QVERIFY2(r.estadisticas.contains(nombre), qPrintable(nombre));
    // The three new statistics where the annual run calls them.
    QCOMPARE(r.grupo(QStringLiteral("A"))->estadisticas,
             (QStringList{"personasYServicios", "atencionFamiliaresVictimaMortal",
                          "serviciosPrestados"}));
    const QStringList b = r.grupo(QStringLiteral("B"))->estadisticas;
    QCOMPARE(b.size(), 23);
    QCOMPARE(b.mid(b.indexOf("victimasImputadas"), 3),
             (QStringList{"victimasImputadas", "hijosVisitasPaternas", "rangoDeEdad"}));
    QCOMPARE(r.grupo(QStringLiteral("I"))->estadisticas,
             (QStringList{"derivaciones", "centroEmergencia", "gestionesAtenpro"}));
    QStringList grupos;
    for (const informes::grupoInforme &g : r.grupos)
        grupos << g.nombre;
    QCOMPARE(grupos, (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "Ayudas"}));

    // Both runs put the logo in the first picture; the semester run logs its
    // start and fills the grants too.
    QCOMPARE(r.anual.lineaInicio,
             QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2024"));
    QCOMPARE(r.anual.nombrePorDefecto, QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA"));
    QVERIFY(r.anual.logoEnImagen1);
    QCOMPARE(r.semestral.lineaInicio,
             QStringLiteral("Comienzo de la Exportacion de la Memoria Semestral 2024"));
    QCOMPARE(r.semestral.nombrePorDefecto, QStringLiteral("1.6_MEMORIA ANUAL VIOLENCIA"));
    QVERIFY(r.semestral.logoEnImagen1);
    QCOMPARE(r.semestrales,
             (QStringList{"personasYServicios", "serviciosPrestados", "objetoDeAyudas"}));
}

void tst_estadisticas2024Plantilla::anualSinRegistros()
{
    std::string texto = documentoPlantilla(2024, 0);
    QVERIFY(!texto.empty());
    QCOMPARE(marcadoresDe(texto).size(), 1076);
    QStringList errores;
    const QStringList rellenados = pruebas2022::rellenarSinRegistros(informes::reglas2024(), texto,
                                                                     errores, esFilaDeRanking2024);
    QVERIFY2(errores.isEmpty(), qPrintable(errores.join(QLatin1Char('\n'))));
    // Every cell filled once; only the first line is left for the run.
    const QSet<QString> unicos(rellenados.cbegin(), rellenados.cend());
    QCOMPARE(rellenados.size(), unicos.size());
    QCOMPARE(unicos.size(), 1075);
    QCOMPARE(marcadoresDe(texto), QStringList{QStringLiteral("$00$")});
    QVERIFY2(errorXml(texto).isEmpty(), qPrintable(errorXml(texto)));
}

void tst_estadisticas2024Plantilla::semestreSinRegistros()
{
    std::string texto = documentoPlantilla(2024, 2);
    QVERIFY(!texto.empty());
    const informes::reglasAnno &reglas = informes::reglas2024();
    QStringList rellenados;
    for (const QString &nombre : reglas.semestrales) {
        const informes::resultadoEstadistica r = ejecutar(nombre, {}, {2024, 2});
        rellenados += informes::aplicarValores(texto, r.valores);
    }
    QCOMPARE(rellenados.size(), 51);
    QCOMPARE(marcadoresDe(texto), (QStringList{"$00$", "$01$"}));
    QVERIFY2(errorXml(texto).isEmpty(), qPrintable(errorXml(texto)));
}

QTEST_GUILESS_MAIN(tst_estadisticas2024Plantilla)
#include "tst_estadisticas2024Plantilla.moc"
