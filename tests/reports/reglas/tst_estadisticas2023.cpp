// The 2023 statistics that are not 2022's, each in both modes (table and
// placeholder values): the monthly demand of new cases, kind 6 in the
// services, the sources 16 to 20, the "$B0" violence cells, the group
// attentions of minors counted on both sides and the transport grants; then
// the rankings against the 2023 template.

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include "pruebas2022.h"
#include "reports/reglas/reglas2023.h"

using namespace pruebas2022;
using informes::resultadoEstadistica;

namespace {

resultadoEstadistica de2023(const QString &nombre, const QList<datosMujer> &mujeres,
                            int periodo = 0)
{
    return ejecutar(informes::reglas2023(), nombre, mujeres, {2023, periodo});
}

QStringList fila(const resultadoEstadistica &r, int tabla, int indice)
{
    if (tabla >= r.tablas.size() || indice >= r.tablas.at(tabla).filas.size())
        return {};
    return r.tablas.at(tabla).filas.at(indice);
}

// The fill order of a monthly table: month by month, each base's cell.
QStringList porMeses(const QString &letra, const QList<int> &bases)
{
    QStringList lista;
    for (int mes = 0; mes < 12; ++mes) {
        for (const int base : bases)
            lista << informes::marcador(letra, base + mes);
    }
    return lista;
}

} // namespace

class tst_estadisticas2023 : public QObject
{
    Q_OBJECT

private slots:
    void demandaDeCasosNuevos_data();
    void demandaDeCasosNuevos();
    void demandaMarcadores();
    void serviciosConExpediente0();
    void procedenciasSinFila();
    void tiposViolencia();
    void grupalesDeMenoresEnAmbasColumnas();
    void ayudasDeTransporte();
    void rankingHastaTreintaFilas();
    void rankingNoInvadeOtrasTablas();
};

void tst_estadisticas2023::demandaDeCasosNuevos_data()
{
    QTest::addColumn<int>("periodo");
    QTest::addColumn<QStringList>("marzo"); // Mes, women, adolescents
    QTest::addColumn<QStringList>("mayo");
    QTest::addColumn<QStringList>("junio");
    QTest::addColumn<QStringList>("total");
    QTest::newRow("año") << 0 << QStringList{"Marzo", "0", "1"} << QStringList{"Mayo", "1", "0"}
                         << QStringList{"Junio", "1", "0"} << QStringList{"Total", "2", "1"};
    QTest::newRow("primer semestre")
        << 1 << QStringList{"Marzo", "0", "1"} << QStringList{"Mayo", "1", "0"}
        << QStringList{"Junio", "1", "0"} << QStringList{"Total", "2", "1"};
    // Nobody was first attended in the second half.
    QTest::newRow("segundo semestre")
        << 2 << QStringList{"Marzo", "0", "0"} << QStringList{"Mayo", "0", "0"}
        << QStringList{"Junio", "0", "0"} << QStringList{"Total", "0", "0"};
}

void tst_estadisticas2023::demandaDeCasosNuevos()
{
    QFETCH(int, periodo);
    QFETCH(QStringList, marzo);
    QFETCH(QStringList, mayo);
    QFETCH(QStringList, junio);
    QFETCH(QStringList, total);

    // Her list holds an earlier year's appointment first: May decides.
    datosMujer ana = caso(1, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2023, 3, 1));
    ana.citas
        = {citaDe(ana, QDate(2022, 3, 1), psicologa), citaDe(ana, QDate(2023, 5, 2), psicologa)};
    // June is listed before February: the list order decides, not the date.
    datosMujer bea = caso(2, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2023, 2, 1));
    bea.citas = {citaDe(bea, QDate(2023, 6, 3), social), citaDe(bea, QDate(2023, 2, 3), social)};
    // An adolescent whose only appointment was cancelled and not attended.
    datosMujer ado = caso(3, objetoAuxiliar::Menor_victima_violencia_genero, QDate(2023, 3, 9));
    ado.citas = {citaDe(ado, QDate(2023, 3, 9), psicologa, objetoAuxiliar::Anulada,
                        objetoAuxiliar::Desconocido)};
    // Counted nowhere: a new case without an appointment in the year, a case
    // first attended the year before, a child, and an invalid first date.
    datosMujer sinCita = caso(4, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2023, 4, 1));
    sinCita.citas = {citaDe(sinCita, QDate(2024, 1, 5), social)};
    datosMujer antigua = caso(5, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2022, 4, 1));
    antigua.citas = {citaDe(antigua, QDate(2023, 5, 5), social)};
    datosMujer hijo = caso(6, objetoAuxiliar::Menor_hijo_de_victima, QDate(2023, 5, 1));
    hijo.citas = {citaDe(hijo, QDate(2023, 5, 5), municipal)};
    datosMujer sinFecha = caso(7, objetoAuxiliar::Mujer_victima_violencia_genero, QDate());
    sinFecha.citas = {citaDe(sinFecha, QDate(2023, 5, 5), social)};

    const resultadoEstadistica r
        = de2023(QStringLiteral("evolucionDemanda"),
                 {ana, bea, ado, sinCita, antigua, hijo, sinFecha}, periodo);
    QCOMPARE(r.tablas.size(), 1);
    QCOMPARE(r.tablas.first().titulo,
             QStringLiteral("Evolucion Mensual de la Demanda - Numero de Casos Nuevos"));
    QCOMPARE(r.tablas.first().cabecera, (QStringList{"Mes", "Mujeres", "Adolescentes"}));
    QCOMPARE(r.tablas.first().filas.size(), 13);
    QCOMPARE(fila(r, 0, 2), marzo);
    QCOMPARE(fila(r, 0, 4), mayo);
    QCOMPARE(fila(r, 0, 5), junio);
    QCOMPARE(fila(r, 0, 12), total);
    QCOMPARE(fila(r, 0, 1), (QStringList{"Febrero", "0", "0"}));
    // The same counts in the document.
    QCOMPARE(valor(r, "$B5$"), mayo.at(1));
    QCOMPARE(valor(r, "$B6$"), junio.at(1));
    QCOMPARE(valor(r, "$B15$"), marzo.at(2));
    QCOMPARE(valor(r, "$B25$"), total.at(1));
    QCOMPARE(valor(r, "$B26$"), total.at(2));
}

void tst_estadisticas2023::demandaMarcadores()
{
    // Month by month, the women's cell before the adolescents', then the totals.
    const resultadoEstadistica r = de2023(QStringLiteral("evolucionDemanda"), {});
    const QStringList esperados
        = porMeses(QStringLiteral("B"), {1, 13}) + QStringList{"$B25$", "$B26$"};
    QCOMPARE(marcadores(r), esperados);
    for (const auto &v : r.valores)
        QCOMPARE(v.second, QStringLiteral("0"));
}

void tst_estadisticas2023::serviciosConExpediente0()
{
    // Kind 6 counts in the services (not in 2022); unknown and specialised
    // information still do not.
    QList<datosMujer> mujeres;
    for (const int expediente :
         {objetoAuxiliar::Expediente_0, objetoAuxiliar::Desconocido_Expediente,
          objetoAuxiliar::Atencion_especializada}) {
        datosMujer m = persona(quint64(10 + expediente), expediente);
        m.citas = {citaDe(m, QDate(2023, 3, 1), psicologa),
                   citaDe(m, QDate(2023, 3, 2), psicologa, objetoAuxiliar::Seguimiento,
                          objetoAuxiliar::No)};
        mujeres << m;
    }
    const resultadoEstadistica r = de2023(QStringLiteral("serviciosPrestados"), mujeres);
    QCOMPARE(fila(r, 0, 0), (QStringList{"Asistencia Psicologia", "1", "2"}));
    QCOMPARE(fila(r, 0, 5), (QStringList{"Total Atendidas", "1", "2"}));
    QCOMPARE(valor(r, "$A16$"), QStringLiteral("1"));
    QCOMPARE(valor(r, "$A21$"), QStringLiteral("2"));
    QCOMPARE(valor(r, "$A25$"), QStringLiteral("2"));
    QCOMPARE(r.log.last().texto, QStringLiteral("Numero de Citas de Profesional Desconocido: 0"));

    const resultadoEstadistica antes
        = ejecutar(QStringLiteral("serviciosPrestados"), mujeres, {2023, 0});
    QCOMPARE(valor(antes, "$A16$"), QStringLiteral("0"));
}

void tst_estadisticas2023::procedenciasSinFila()
{
    QList<datosMujer> mujeres;
    for (const int codigo : {1, 15, 16, 17, 17, 20, 21, 0}) {
        datosMujer m
            = persona(quint64(mujeres.size() + 1), objetoAuxiliar::Mujer_victima_violencia_genero);
        m.procedenciaVictima = quint8(codigo);
        mujeres << m;
    }
    const resultadoEstadistica r = de2023(QStringLiteral("procedencia"), mujeres);
    // Rows 0 to 20 and the total; code 21 is in none of them.
    QCOMPARE(r.tablas.first().filas.size(), 22);
    QCOMPARE(fila(r, 0, 17), (QStringList{"Oficina atencion victimas delitos OAVD", "2"}));
    QCOMPARE(fila(r, 0, 21), (QStringList{"Total", "7"}));
    // Codes 1 to 20 are written; the 2023 template has cells for 1 to 15
    // only, so 16 to 20 reach the table alone.
    QCOMPARE(marcadores(r), serie(QStringLiteral("B"), 201, 220));
    QCOMPARE(valor(r, "$B217$"), QStringLiteral("2"));
    QCOMPARE(valor(r, "$B215$"), QStringLiteral("1"));
}

void tst_estadisticas2023::tiposViolencia()
{
    auto victima = [](quint64 id, int expediente, int edad, const QList<int> &codigos) {
        datosMujer m = persona(id, expediente);
        m.rangoEdad = quint8(edad);
        for (const int c : codigos) {
            objetoAuxiliar::datosViolencia v;
            v.violenciaSufrida = c;
            m.tipoViolencias << v;
        }
        return m;
    };
    const QList<datosMujer> mujeres{victima(1, 1, objetoAuxiliar::De_26_a_40, {1, 1, 7}),
                                    victima(2, 1, objetoAuxiliar::De_18_a_25, {7}),
                                    victima(3, 1, objetoAuxiliar::Mas_65, {16}),
                                    victima(4, 3, objetoAuxiliar::De_14_a_17, {1, 9}),
                                    victima(5, 1, objetoAuxiliar::Edad_Desconocida, {1, 2}),
                                    victima(6, 1, objetoAuxiliar::De_41_a_55, {17, 15})};
    const resultadoEstadistica r = de2023(QStringLiteral("tiposViolencia"), mujeres);

    // The first row, then codes 0 to 15: no row for 16 or 17, no total.
    QCOMPARE(r.tablas.first().filas.size(), 17);
    QCOMPARE(fila(r, 0, 0), (QStringList{"Violencia de Genero (realacion de pareja)", "3", "1"}));
    QCOMPARE(fila(r, 0, 2), (QStringList{"Violencia Fisica", "2", "1"}));
    QCOMPARE(fila(r, 0, 16), (QStringList{"Otras", "1", "0"}));

    QStringList esperados{"$B0216$", "$B0217$"};
    for (int c = 0; c <= 5; ++c)
        esperados << QStringLiteral("$B0%1$").arg(218 + 2 * c)
                  << QStringLiteral("$B0%1$").arg(219 + 2 * c);
    for (int c = 6; c <= 15; ++c)
        esperados << QStringLiteral("$B0%1$").arg(226 + c);
    QCOMPARE(marcadores(r), esperados);
    const QList<QPair<QString, QString>> cifras{
        {"$B0216$", "3"}, {"$B0217$", "1"}, {"$B0220$", "2"}, {"$B0221$", "1"},
        {"$B0233$", "2"}, {"$B0235$", "1"}, {"$B0241$", "1"}, {"$B0218$", "0"}};
    for (const auto &c : cifras)
        QVERIFY2(valor(r, c.first) == c.second, qPrintable(c.first + " = " + valor(r, c.first)));
}

void tst_estadisticas2023::grupalesDeMenoresEnAmbasColumnas()
{
    // A child with a group attention that waited 40 days and an individual one,
    // both in March with the point's child psychologist.
    datosMujer hijo = caso(1, objetoAuxiliar::Menor_hijo_de_victima, QDate(2023, 1, 10));
    hijo.citas = {citaDe(hijo, QDate(2023, 3, 20), municipal, objetoAuxiliar::Atencion_grupal,
                         objetoAuxiliar::Si, QDate(2023, 2, 8)),
                  citaDe(hijo, QDate(2023, 3, 21), itinerante)};
    // A woman's group attention with the psychologist stays on one side in E.
    datosMujer mujer = caso(2, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2023, 1, 10));
    mujer.citas = {citaDe(mujer, QDate(2023, 3, 20), psicologa, objetoAuxiliar::Atencion_grupal,
                          objetoAuxiliar::Si, QDate(2023, 2, 8))};
    const QList<datosMujer> mujeres{hijo, mujer};

    const resultadoEstadistica f
        = de2023(QStringLiteral("evolucionMensualPsicologiaMenor"), mujeres);
    // Mes, persons, individual, group, waiting individual, waiting group.
    QCOMPARE(fila(f, 0, 2), (QStringList{"Marzo", "1", "2", "1", "1", "1"}));
    QCOMPARE(fila(f, 0, 12), (QStringList{"Total", "1", "2", "1", "1", "1"}));
    QCOMPARE(valor(f, "$F78$"), QStringLiteral("2"));
    QCOMPARE(valor(f, "$F93$"), QStringLiteral("1"));
    QCOMPARE(valor(f, "$F113$"), QStringLiteral("1"));
    QCOMPARE(valor(f, "$F128$"), QStringLiteral("1"));
    QCOMPARE(valor(f, "$F140$"), QStringLiteral("2"));
    QCOMPARE(valor(f, "$F141$"), QStringLiteral("1"));
    const QStringList celdasF
        = porMeses(QStringLiteral("F"), {61, 76, 91, 111, 126}) + QStringList{"$F140$", "$F141$"};
    QCOMPARE(marcadores(f), celdasF);

    const resultadoEstadistica e = de2023(QStringLiteral("evolucionMensualPsicologia"), mujeres);
    QCOMPARE(fila(e, 0, 2), (QStringList{"Marzo", "1", "0", "1", "0", "1"}));
    // 2022 kept the two sides apart in F too.
    const resultadoEstadistica antes
        = ejecutar(QStringLiteral("evolucionMensualPsicologiaMenor"), mujeres, {2023, 0});
    QCOMPARE(fila(antes, 0, 2), (QStringList{"Marzo", "1", "1", "1", "0", "1"}));
}

void tst_estadisticas2023::ayudasDeTransporte()
{
    datosMujer m = persona(1, objetoAuxiliar::Mujer_victima_violencia_genero);
    for (const auto &a :
         QList<QPair<int, int>>{{objetoAuxiliar::Transporte, objetoAuxiliar::Se_Concede},
                                {objetoAuxiliar::Transporte, objetoAuxiliar::En_Tramite},
                                {objetoAuxiliar::Escuelas_Infantiles, objetoAuxiliar::Se_Concede},
                                {9, objetoAuxiliar::Se_Concede}}) {
        objetoAuxiliar::ayudasEconomicas ayuda;
        ayuda.tipoAyuda = a.first;
        ayuda.estadoAyuda = a.second;
        m.ayudas << ayuda;
    }
    const resultadoEstadistica r = de2023(QStringLiteral("objetoDeAyudas"), {m});
    // Rows of codes 0 to 8, then the total of those rows.
    QCOMPARE(r.tablas.first().filas.size(), 10);
    QCOMPARE(fila(r, 0, 8), (QStringList{"Transporte", "1"}));
    QCOMPARE(fila(r, 0, 9), (QStringList{"Total", "2"}));
    QCOMPARE(marcadores(r), serie(QString(), 1241, 1248) + QStringList{"$1240$"});
    QCOMPARE(valor(r, "$1248$"), QStringLiteral("1"));
    QCOMPARE(valor(r, "$1240$"), QStringLiteral("2"));
}

void tst_estadisticas2023::rankingHastaTreintaFilas()
{
    // 35 nationalities: the window lists them all, the document the first 30.
    QList<datosMujer> muchas;
    for (int i = 0; i < 35; ++i) {
        datosMujer m = persona(quint64(i + 1), objetoAuxiliar::Mujer_victima_violencia_genero);
        m.paisOrigen = QStringLiteral("Pais %1").arg(i, 2, 10, QLatin1Char('0'));
        muchas << m;
    }
    const resultadoEstadistica r = de2023(QStringLiteral("nacionalidad"), muchas);
    QCOMPARE(r.tablas.first().filas.size(), 36);
    QCOMPARE(r.valores.size(), 90);
    QCOMPARE(valor(r, "$B371$"), QStringLiteral("pais 34"));
    QCOMPARE(valor(r, "$B400$"), QStringLiteral("pais 05"));
    QCOMPARE(valor(r, "$B430$"), QStringLiteral("1"));

    // Three: the rows below them are blank, never their placeholders.
    const resultadoEstadistica pocas = de2023(QStringLiteral("nacionalidad"), muchas.mid(0, 3));
    QCOMPARE(pocas.valores.size(), 90);
    QCOMPARE(valor(pocas, "$B373$"), QStringLiteral("pais 00"));
    for (const QString &m : QStringList{"$B374$", "$B404$", "$B434$", "$B400$", "$B460$"})
        QCOMPARE(valor(pocas, m), QString());
}

void tst_estadisticas2023::rankingNoInvadeOtrasTablas()
{
    // 45 nationalities and one origin with markup in its name, filled into a
    // text shaped like the template's tables: the origin table keeps its
    // own first row, and the text stays well-formed.
    QList<datosMujer> mujeres;
    for (int i = 0; i < 45; ++i) {
        datosMujer m = persona(quint64(i + 1), objetoAuxiliar::Mujer_victima_violencia_genero);
        m.paisOrigen = QStringLiteral("Pais %1").arg(i);
        m.zonaGeografica = QStringLiteral("Norte & <Sur>");
        mujeres << m;
    }
    const QStringList celdas = serie(QStringLiteral("B"), 371, 460)
        + serie(QStringLiteral("B"), 471, 560) + serie(QStringLiteral("B"), 601, 605)
        + serie(QStringLiteral("B"), 611, 616);
    resultadoEstadistica ambas = de2023(QStringLiteral("nacionalidad"), mujeres);
    ambas.unir(de2023(QStringLiteral("paisRegionOrigen"), mujeres));
    ambas.unir(de2023(QStringLiteral("nivelFormacion"), mujeres));
    const QStringList textos = textoTrasRelleno(ambas, celdas);
    QCOMPARE(textos.at(celdas.indexOf("$B471$")), QStringLiteral("norte &amp; &lt;sur&gt;"));
    QCOMPARE(textos.at(celdas.indexOf("$B501$")), QStringLiteral("45"));
    QCOMPARE(textos.at(celdas.indexOf("$B601$")), QStringLiteral("0"));
    for (const QString &t : textos)
        QVERIFY2(!t.startsWith(QLatin1Char('$')), qPrintable(t));

    std::string documento = "<w:body><w:r><w:t>$B471$</w:t></w:r></w:body>";
    informes::aplicarValores(documento, ambas.valores);
    QXmlStreamReader xml(QByteArray::fromStdString(documento));
    xml.setNamespaceProcessing(false);
    QString leido;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::Characters)
            leido += xml.text();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(leido, QStringLiteral("norte & <sur>"));
}

QTEST_GUILESS_MAIN(tst_estadisticas2023)
#include "tst_estadisticas2023.moc"
