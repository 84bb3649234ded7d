// A report year derived from another: the statistics it names are replaced or
// added, everything else is the base's, the run lines follow the new year and
// the base stays as it was.

#include <QtTest>

#include "pruebas2022.h"
#include "reports/reglas/estadisticas2022.h"
#include "reports/reglas/reglasAnno.h"

using namespace informes;
using namespace pruebas2022;

namespace {

// A statistic whose only value names where it came from.
construccionEstadistica fija(const QString &texto)
{
    return [texto](const contextoInforme &) {
        resultadoEstadistica r;
        r.poner(QStringLiteral("$X1$"), texto);
        return r;
    };
}

QString deQuien(const reglasAnno &anno, const QString &nombre)
{
    const QList<datosMujer> ninguna;
    const construccionEstadistica construir = anno.estadisticas.value(nombre);
    if (!construir)
        return QStringLiteral("<sin cuerpo>");
    return valor(construir(contextoInforme{ninguna, {anno.anno, 0}, areas()}),
                 QStringLiteral("$X1$"));
}

} // namespace

class tst_reglasAnno : public QObject
{
    Q_OBJECT

private slots:
    void derivado()
    {
        reglasAnno base;
        base.anno = 2030;
        base.anual = {QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2030"),
                      QStringLiteral("anual"), false};
        base.semestral
            = {QStringLiteral("Memoria 2030 semestral"), QStringLiteral("semestre"), true};
        base.grupos = {{QStringLiteral("A"), {QStringLiteral("uno"), QStringLiteral("dos")}}};
        base.semestrales = QStringList{QStringLiteral("uno")};
        base.estadisticas = {{QStringLiteral("uno"), fija(QStringLiteral("base uno"))},
                             {QStringLiteral("dos"), fija(QStringLiteral("base dos"))}};

        const reglasAnno nuevo
            = derivarAnno(base,
                          {2031,
                           {{QStringLiteral("dos"), fija(QStringLiteral("nuevo dos"))},
                            {QStringLiteral("tres"), fija(QStringLiteral("nuevo tres"))}}});
        QCOMPARE(nuevo.anno, 2031);
        QCOMPARE(deQuien(nuevo, QStringLiteral("uno")), QStringLiteral("base uno"));
        QCOMPARE(deQuien(nuevo, QStringLiteral("dos")), QStringLiteral("nuevo dos"));
        QCOMPARE(deQuien(nuevo, QStringLiteral("tres")), QStringLiteral("nuevo tres"));
        QCOMPARE(nuevo.estadisticas.size(), 3);
        // Groups and runs are the base's; a line ending in the year follows it.
        QCOMPARE(nuevo.nombres(), (QStringList{"uno", "dos"}));
        QCOMPARE(nuevo.semestrales, QStringList{"uno"});
        QCOMPARE(nuevo.anual.lineaInicio,
                 QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2031"));
        QCOMPARE(nuevo.anual.nombrePorDefecto, QStringLiteral("anual"));
        QCOMPARE(nuevo.semestral.lineaInicio, QStringLiteral("Memoria 2030 semestral"));
        QVERIFY(nuevo.semestral.logoEnImagen1);

        // The base is left as it was.
        QCOMPARE(base.anno, 2030);
        QCOMPARE(deQuien(base, QStringLiteral("dos")), QStringLiteral("base dos"));
        QVERIFY(!base.estadisticas.contains(QStringLiteral("tres")));

        // A year derived from a derived year keeps what neither changed.
        const reglasAnno tercero
            = derivarAnno(nuevo, {2032, {{QStringLiteral("uno"), fija(QStringLiteral("otro"))}}});
        QCOMPARE(deQuien(tercero, QStringLiteral("uno")), QStringLiteral("otro"));
        QCOMPARE(deQuien(tercero, QStringLiteral("dos")), QStringLiteral("nuevo dos"));
        QCOMPARE(tercero.anual.lineaInicio,
                 QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2032"));
    }

    void derivadoDe2022()
    {
        // A year made of the 2022 table with one rule of its own, built from
        // the exposed 2022 builder with another number.
        reglaConteo ayudas = anno2022::objetoDeAyudas();
        ayudas.filas = filasDeCodigos(0, objetoAuxiliar::Transporte);
        const reglasAnno &base = reglas2022();
        const reglasAnno nuevo = derivarAnno(
            base,
            {2023, {{QStringLiteral("objetoDeAyudas"), estadistica(ayudas, construirConteo)}}});

        datosMujer m = persona(1, objetoAuxiliar::Mujer_victima_violencia_genero);
        objetoAuxiliar::ayudasEconomicas transporte;
        transporte.estadoAyuda = objetoAuxiliar::Se_Concede;
        transporte.tipoAyuda = objetoAuxiliar::Transporte;
        m.ayudas = {transporte};
        m.estadoCivil = objetoAuxiliar::Viuda;
        const QList<datosMujer> mujeres{m};
        const contextoInforme contexto{mujeres, {2023, 0}, areas()};

        const resultadoEstadistica antes
            = base.estadisticas.value(QStringLiteral("objetoDeAyudas"))(contexto);
        const resultadoEstadistica despues
            = nuevo.estadisticas.value(QStringLiteral("objetoDeAyudas"))(contexto);
        QCOMPARE(antes.tablas.first().filas.size(), 9); // codes 0 to 7 and the total
        QCOMPARE(despues.tablas.first().filas.size(), 10);
        QCOMPARE(despues.tablas.first().filas.at(8).last(), QStringLiteral("1"));
        QCOMPARE(despues.valores, antes.valores);

        // Every other statistic is the base's own.
        const resultadoEstadistica civilBase
            = base.estadisticas.value(QStringLiteral("estadoCivil"))(contexto);
        const resultadoEstadistica civil
            = nuevo.estadisticas.value(QStringLiteral("estadoCivil"))(contexto);
        QCOMPARE(civil.valores, civilBase.valores);
        QCOMPARE(valor(civil, QStringLiteral("$B253$")), QStringLiteral("1"));
        QCOMPARE(nuevo.nombres(), base.nombres());
        QCOMPARE(nuevo.anual.lineaInicio,
                 QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2023"));
    }
};

QTEST_GUILESS_MAIN(tst_reglasAnno)
#include "tst_reglasAnno.moc"
