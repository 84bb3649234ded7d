// The generic builders of report statistics, each given a small rule shaped
// like a real statistic and a small population, and checked on its table rows
// and on its placeholder values in fill order.

#include <QtTest>

#include "pruebas2022.h"
#include "reports/reglas/constructoresInforme.h"

using namespace informes;
using namespace pruebas2022;

namespace {

// Builds an aggressor record from a relationship code, an age band narrowed to quint8 and a
// country text; every other field keeps its default.
objetoAuxiliar::datosAgresor agresor(int relacion, int edad = 0, const QString &pais = QString())
{
    objetoAuxiliar::datosAgresor a;
    a.relacionAgresor = relacion;
    a.rangoEdad = quint8(edad);
    a.paisOrigen = pais;
    return a;
}

} // namespace

// QtTest runs each private slot as one test case. Each case fills a rule, builds people with
// persona(id, expediente kind), and calls a builder with a contextoInforme made of the population,
// a period and areas(). It then compares the tables and the placeholder values the builder
// returns.
class tst_constructoresInforme : public QObject
{
    Q_OBJECT

private slots:
    void conteoDeUnCampo();
    void conteoConFilasAgrupadasYResto();
    void conteoDeCodigosGrandesYNegativos();
    void conteoDePersonasPorColumna();
    void conteoPrimeraYUltimaOrden();
    void serieMensual();
    void serieMensualExclusiva();
    void ranking();
    void rankingConMasDeTreintaYFilasEnBlanco();
    void casosDeServicio();
    void menoresPorProveedor();
    void causasDeBaja();
    void listaDeTextos();
};

void tst_constructoresInforme::conteoDeUnCampo()
{
    // Shaped like the referral source: victims (kinds 1 and 2), rows for every
    // code, the document filling codes 1 to 3 only.
    reglaConteo r;
    r.titulo = QStringLiteral("Procedencia");
    r.cabecera = QStringList{QStringLiteral("ACCESO"), QStringLiteral("Numero")};
    // Only expediente kinds 1 and 2 are taken, so the fourth person (kind 3, code 3) adds nothing
    // and code 3 counts 2, not 3.
    r.expedientes = seleccionExpedientes::solo({1, 2});
    r.columnas = {columnaConteo{campoMujer(&datosMujer::procedenciaVictima), {}}};
    r.enumeracion = "tipoProcedenciaVictima";
    // There is one row for each code from 0 to 4, plus the total row. The total of 4 adds only the
    // shown rows, so the selected record with code 16 is left out of it.
    r.filas = filasDeCodigos(0, 4);
    // Each placeholder is the prefix plus base plus code, so codes 1 to 3 fill $B201$ to $B203$ in
    // code order.
    r.relleno = celdasDeCodigos(QStringLiteral("B"), 200, 1, 3);

    QList<datosMujer> mujeres;
    // Each pair is (expediente kind, referral code). Ids run from 1 to 6 because each is the list
    // size before appending, plus one.
    for (const auto &p : QList<QPair<int, int>>{{1, 3}, {2, 3}, {1, 0}, {3, 3}, {1, 4}, {2, 16}}) {
        datosMujer m = persona(quint64(mujeres.size() + 1), p.first);
        m.procedenciaVictima = quint8(p.second);
        mujeres << m;
    }
    // {2022, 0} selects the whole of 2022. Later cases use 1 and 2 in that place for the first and
    // second half.
    const contextoInforme c{mujeres, {2022, 0}, areas()};
    const resultadoEstadistica res = construirConteo(r, c);
    QCOMPARE(res.tablas.size(), 1);
    const tablaInforme &t = res.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Procedencia"));
    QCOMPARE(t.filas,
             (QList<QStringList>{{"Procedencia Desconocida", "1"},
                                 {"Punto de Coordinacion DGI", "0"},
                                 {"Otro Punto Municipal", "0"},
                                 {"Policia Local", "2"},
                                 {"Guardia Civil", "1"},
                                 {"Total", "4"}}));
    // Code 16 is counted but shown in no row and filled nowhere.
    QCOMPARE(res.valores, (Valores{{"$B201$", "0"}, {"$B202$", "0"}, {"$B203$", "2"}}));

    // No records: every row and placeholder 0.
    const QList<datosMujer> ninguna;
    // The same rule over an empty population still yields the table with all its rows.
    const resultadoEstadistica vacio
        = construirConteo(r, contextoInforme{ninguna, {2022, 0}, areas()});
    QCOMPARE(vacio.tablas.first().filas.last(), (QStringList{"Total", "0"}));
    QCOMPARE(vacio.valores, (Valores{{"$B201$", "0"}, {"$B202$", "0"}, {"$B203$", "0"}}));
}

void tst_constructoresInforme::conteoConFilasAgrupadasYResto()
{
    // Shaped like civil status: two codes in one row, a row taking every code
    // no row names, and a placeholder adding two rows.
    reglaConteo r;
    r.expedientes = seleccionExpedientes::solo({1, 2});
    r.columnas = {columnaConteo{campoMujer(&datosMujer::estadoCivil), {}}};
    // Each row adds the counts of its own codes. The ConResto row also takes every code that no
    // row names, so 42 joins 0 and 7 and Desconocido shows 3. The total is 1 + 2 + 1 + 3 = 7.
    r.filas = {filaConteo{QStringLiteral("Casada"), {2}},
               filaConteo{QStringLiteral("Separadas/Divorciada"), {3, 4}},
               filaConteo{QStringLiteral("Otro"), {6}},
               filaConteo{QStringLiteral("Desconocido"), {0, 7}, claseFila::ConResto}};
    // A celdaSuma adds the listed codes. The celdaConteo term reads column 0 for codes 6, 0 and 7,
    // and its ConResto flag adds the unlisted 42, giving 1 + 1 + 1 + 1 = 4.
    r.relleno = {
        celdaSuma(QStringLiteral("$B251$"), {2}), celdaSuma(QStringLiteral("$B252$"), {3, 4}),
        celdaConteo{QStringLiteral("$B254$"), {terminoConteo{0, {6, 0, 7}, claseFila::ConResto}}}};
    QList<datosMujer> mujeres;
    for (const int estado : {2, 3, 4, 6, 7, 0, 42}) {
        // Ids are estado + 1, so every code has its own person.
        datosMujer m = persona(quint64(estado + 1), 1);
        m.estadoCivil = quint8(estado);
        mujeres << m;
    }
    const resultadoEstadistica res
        = construirConteo(r, contextoInforme{mujeres, {2022, 0}, areas()});
    QCOMPARE(res.tablas.first().filas,
             (QList<QStringList>{{"Casada", "1"},
                                 {"Separadas/Divorciada", "2"},
                                 {"Otro", "1"},
                                 {"Desconocido", "3"},
                                 {"Total", "7"}}));
    QCOMPARE(res.valores, (Valores{{"$B251$", "1"}, {"$B252$", "2"}, {"$B254$", "4"}}));
}

void tst_constructoresInforme::conteoDeCodigosGrandesYNegativos()
{
    // Small codes are counted in a flat table, the others apart: codes on
    // both sides of the edge, negative ones and far ones must count alike,
    // and the rest row must find the unlisted ones on either side.
    const QList<int> codigosDe{-3, 5, 255, 256, 300, 300, 70000, 5};
    reglaConteo r;
    r.columnas = {columnaConteo{
        [codigosDe](const datosMujer &m, const contextoInforme &, QVector<int> &codigos) {
            codigos.append(codigosDe.at(int(m.id) - 1));
        },
        {}}};
    r.filas = {filaConteo{QStringLiteral("Cinco"), {5}},
               filaConteo{QStringLiteral("Ultimo corto"), {255}},
               filaConteo{QStringLiteral("Primero largo"), {256}},
               filaConteo{QStringLiteral("Trescientos"), {300}},
               filaConteo{QStringLiteral("Resto"), {-3}, claseFila::ConResto}};
    // $A$ adds 256 (1), 300 (2) and −3 (1) for 4. $R$ takes code 5 (2) plus the unlisted 70000
    // (1). It does not take −3, because a row names it.
    r.relleno = {celdaSuma(QStringLiteral("$A$"), {256, 300, -3}),
                 celdaConteo{QStringLiteral("$R$"), {terminoConteo{0, {5}, claseFila::ConResto}}}};
    QList<datosMujer> mujeres;
    for (int i = 0; i < codigosDe.size(); ++i)
        mujeres << persona(quint64(i + 1), 1);
    const resultadoEstadistica res
        = construirConteo(r, contextoInforme{mujeres, {2022, 0}, areas()});
    QCOMPARE(res.tablas.first().filas,
             (QList<QStringList>{{"Cinco", "2"},
                                 {"Ultimo corto", "1"},
                                 {"Primero largo", "1"},
                                 {"Trescientos", "2"},
                                 {"Resto", "2"},
                                 {"Total", "8"}}));
    // The rest of a placeholder: its own code 5 and the unlisted 70000.
    QCOMPARE(res.valores, (Valores{{"$A$", "4"}, {"$R$", "3"}}));
}

void tst_constructoresInforme::conteoDePersonasPorColumna()
{
    // Shaped like the kinds of violence: two columns by age band, a first row
    // of women with a partner violence, and cells adding both columns.
    const QList<int> pareja{0, 1, 2, 3, 4, 5, 16, 17};
    // Every violence entry of a person yields its own code. A person with code 1 twice therefore
    // adds 2 to the code-1 row, which is why Violencia Fisica shows 2.
    const auto violencias = campoLista(&datosMujer::tipoViolencias,
                                       &objetoAuxiliar::datosViolencia::violenciaSufrida);
    // This column filter keeps a person only if her age band is in the list. Band 0 is in neither
    // list, so person 4 adds to no column.
    auto edad = [](QList<int> bandas) {
        return [bandas](const datosMujer &m, const contextoInforme &) {
            return bandas.contains(m.rangoEdad);
        };
    };
    reglaConteo r;
    r.columnas = {columnaConteo{violencias, edad({3, 4, 5, 6, 7})},
                  columnaConteo{violencias, edad({1, 2})}};
    r.enumeracion = "tipoViolencia";
    // A Personas row counts each person at most once per column if any of her codes is listed.
    // Person 1 has code 1 twice but adds 1 to column 0; person 3 adds 1 to column 1 through code
    // 17.
    r.filas = QList<filaConteo>{filaConteo{QStringLiteral("Pareja"), pareja, claseFila::Personas}}
        + filasDeCodigos(0, 1) + filasDeCodigos(6, 6);
    // With filaTotal false, no total row is added and the table ends at the code-6 row.
    r.filaTotal = false;
    // The first value of a term is the column index. $B232$ adds code 6 in column 0 (person 2) and
    // code 6 in column 1 (person 3), giving 2.
    r.relleno
        = {celdaConteo{QStringLiteral("$B216$"), {terminoConteo{0, pareja, claseFila::Personas}}},
           celdaConteo{QStringLiteral("$B217$"), {terminoConteo{1, pareja, claseFila::Personas}}},
           celdaConteo{QStringLiteral("$B232$"), {terminoConteo{0, {6}}, terminoConteo{1, {6}}}}};

    auto conViolencias = [](quint64 id, int edad, QList<int> codigos) {
        datosMujer m = persona(id, 1);
        m.rangoEdad = quint8(edad);
        for (const int c : codigos) {
            objetoAuxiliar::datosViolencia v;
            v.violenciaSufrida = quint8(c);
            m.tipoViolencias << v;
        }
        return m;
    };
    const QList<datosMujer> mujeres{conViolencias(1, 4, {1, 1}), conViolencias(2, 4, {6}),
                                    conViolencias(3, 2, {17, 6}), conViolencias(4, 0, {0, 6}),
                                    conViolencias(5, 1, {})};
    const resultadoEstadistica res
        = construirConteo(r, contextoInforme{mujeres, {2022, 0}, areas()});
    QCOMPARE(res.tablas.first().filas,
             (QList<QStringList>{{"Pareja", "1", "1"},
                                 {"Violencia Psicologica", "0", "0"},
                                 {"Violencia Fisica", "2", "0"},
                                 {"AFPOS Mujeres Discapacidad", "1", "1"}}));
    QCOMPARE(res.valores, (Valores{{"$B216$", "1"}, {"$B217$", "1"}, {"$B232$", "2"}}));
}

void tst_constructoresInforme::conteoPrimeraYUltimaOrden()
{
    // The first order's kind in one statistic, the last order's stage in
    // another; a new-victims column by the first attention.
    auto orden = [](int tipo, int momento) {
        objetoAuxiliar::datosOrdenJudicial o;
        o.tipoOrden = tipo;
        o.momentoJuridico = momento;
        return o;
    };
    datosMujer antigua = persona(1, 1);
    antigua.fechaPrimeraAtencion = QDate(2020, 2, 2);
    antigua.ordenesJudiciales = {orden(1, 2), orden(3, 4), orden(5, 6)};
    datosMujer nueva = persona(2, 2);
    nueva.fechaPrimeraAtencion = QDate(2022, 8, 2);
    nueva.ordenesJudiciales = {orden(1, 8)};
    datosMujer hija = persona(3, 3);
    hija.ordenesJudiciales = {orden(1, 8)};
    datosMujer sinOrdenes = persona(4, 1);
    const QList<datosMujer> mujeres{antigua, nueva, hija, sinOrdenes};

    reglaConteo medidas;
    medidas.expedientes = seleccionExpedientes::solo({1, 2});
    // cualRegistro::Primero reads only each person's first order. antigua therefore gives kind 1
    // from order (1, 2) and never kinds 3 or 5.
    const auto primera
        = campoLista(&datosMujer::ordenesJudiciales, &objetoAuxiliar::datosOrdenJudicial::tipoOrden,
                     cualRegistro::Primero);
    medidas.columnas
        = {columnaConteo{primera, {}},
           columnaConteo{primera, [](const datosMujer &m, const contextoInforme &c) {
                             return c.periodo.anno > 0 && c.enPeriodo(m.fechaPrimeraAtencion);
                         }}};
    medidas.enumeracion = "tipoOrdenProteccion";
    // Only code 1 has a row. hija is excluded as kind 3, and sinOrdenes has no order to read.
    medidas.filas = filasDeCodigos(1, 1);
    QCOMPARE(
        construirConteo(medidas, contextoInforme{mujeres, {2022, 0}, areas()}).tablas.first().filas,
        (QList<QStringList>{{"Con orden en vigor", "2", "1"}, {"Total", "2", "1"}}));
    // In the first half of the year the second woman is not new.
    QCOMPARE(construirConteo(medidas, contextoInforme{mujeres, {2022, 1}, areas()})
                 .tablas.first()
                 .filas.first(),
             (QStringList{"Con orden en vigor", "2", "0"}));

    reglaConteo momento;
    momento.expedientes = seleccionExpedientes::solo({1, 2});
    // cualRegistro::Ultimo reads the last order: stage 6 for antigua and stage 8 for nueva. Stage
    // 2 sits on antigua's first order, so $B2$ stays 0.
    momento.columnas = {columnaConteo{
        campoLista(&datosMujer::ordenesJudiciales,
                   &objetoAuxiliar::datosOrdenJudicial::momentoJuridico, cualRegistro::Ultimo),
        {}}};
    momento.relleno
        = {celdaSuma(QStringLiteral("$B2$"), {2}), celdaSuma(QStringLiteral("$B6$"), {6}),
           celdaSuma(QStringLiteral("$B8$"), {8}),
           celdaSuma(QStringLiteral("$B298$"), rangoCodigos(1, 8))};
    QCOMPARE(construirConteo(momento, contextoInforme{mujeres, {2022, 0}, areas()}).valores,
             (Valores{{"$B2$", "0"}, {"$B6$", "1"}, {"$B8$", "1"}, {"$B298$", "2"}}));

    // An aggressor's relationship length left unchosen (-1) counts as 0.
    datosMujer conAgresores = persona(5, 1);
    conAgresores.agresores = {agresor(1), agresor(2)};
    conAgresores.agresores[0].tiempoRelacion = -1;
    conAgresores.agresores[1].tiempoRelacion = 3;
    reglaConteo tiempo;
    tiempo.columnas = {
        columnaConteo{campoLista(&datosMujer::agresores,
                                 &objetoAuxiliar::datosAgresor::tiempoRelacion, cualRegistro::Todos,
                                 std::function<bool(const objetoAuxiliar::datosAgresor &)>(), true),
                      {}}};
    tiempo.enumeracion = "tipoTiempoRelacion";
    // The expected row label, trailing space included, is compared exactly as it stands after
    // palabraQuitada has been applied.
    tiempo.palabraQuitada = QStringLiteral("Tiempo");
    tiempo.filas = filasDeCodigos(0, 0);
    const QList<datosMujer> una{conAgresores};
    QCOMPARE(construirConteo(tiempo, contextoInforme{una, {2022, 0}, areas()}).tablas.first().filas,
             (QList<QStringList>{{"Desconocido ", "1"}, {"Total", "1"}}));
}

void tst_constructoresInforme::serieMensual()
{
    // Shaped like the monthly demand: new cases (first attention) of women
    // and of children, persons and attentions, attended or not, in the period.
    reglaSerieMensual r;
    // citaAtendidaEnPeriodo decides which appointments count. The 2021 one lies outside the
    // period. Of ana's three March type-1 appointments, which differ only in attendance, two are
    // counted.
    r.cita = citaAtendidaEnPeriodo;
    // A destination filter matches one expediente kind, and either first-attention appointments or
    // all the others.
    auto de = [](int expediente, bool primera) -> filtroCita {
        return [=](const datosMujer &m, const datosCita &c, const contextoInforme &) {
            return m.expediente == expediente
                && (c.tipoCita == objetoAuxiliar::Primera_Atencion) == primera;
        };
    };
    // Destination 0 takes women's first attentions, 1 takes kind-3 first attentions and 2 takes
    // women's later attentions. especializada (kind 5) matches none and counts nowhere.
    r.destinos = {de(1, true), de(3, true), de(1, false)};
    const cifraCitas P = cifraCitas::Personas, A = cifraCitas::Atenciones;
    // Each series is a (destination, figure) pair, indexed 0 to 4 in this order. Personas counts a
    // person once per month; Atenciones counts appointments.
    r.series = {{0, P}, {0, A}, {1, P}, {1, A}, {2, A}};
    // Each column sums the listed series, for example {1, 3, 4}. The last flag adds a Total row,
    // so Personas has 12 month rows and Atenciones has 13.
    r.tablas
        = {tablaSerie{QStringLiteral("Personas"), {"Mes", "Mujeres", "Hijos"}, {{0}, {2}}, false},
           tablaSerie{QStringLiteral("Atenciones"),
                      {"Mes", "Mujeres", "Hijos", "Todas"},
                      {{1}, {3}, {1, 3, 4}},
                      true}};
    // Month m (1 to 12) of a celdaMensual goes to prefix + (base + m − 1). Series 0 fills $B1$ to
    // $B12$ and series 1 fills $B13$ to $B24$; March lands in $B3$ and $B15$.
    r.relleno = {celdaMensual{QStringLiteral("B"), 1, {0}, {}},
                 celdaMensual{QStringLiteral("B"), 13, {1}, {}}};
    // The year's total of series 1, the 2 March attentions, is written after every monthly cell.
    r.totales = {celdaTotalMensual{QStringLiteral("$B193$"), {1}}};

    datosMujer ana = persona(1, 1);
    ana.citas
        = {citaDe(ana, QDate(2022, 3, 1), social, 1),
           citaDe(ana, QDate(2022, 3, 2), psicologa, 1, objetoAuxiliar::No),
           citaDe(ana, QDate(2022, 3, 3), social, 1, objetoAuxiliar::Desconocido),
           citaDe(ana, QDate(2022, 4, 3), social, 5), citaDe(ana, QDate(2021, 3, 3), social, 1)};
    datosMujer hijo = persona(2, 3);
    hijo.citas = {citaDe(hijo, QDate(2022, 3, 9), municipal, 1)};
    datosMujer especializada = persona(3, 5);
    especializada.citas = {citaDe(especializada, QDate(2022, 3, 9), social, 1)};
    const QList<datosMujer> mujeres{ana, hijo, especializada};

    const resultadoEstadistica res
        = construirSerieMensual(r, contextoInforme{mujeres, {2022, 0}, areas()});
    QCOMPARE(res.tablas.size(), 2);
    const tablaInforme &personas = res.tablas.at(0);
    QCOMPARE(personas.filas.size(), 12);
    QCOMPARE(personas.filas.at(2), (QStringList{"Marzo", "1", "1"}));
    const tablaInforme &atenciones = res.tablas.at(1);
    // March gives 2 women's attentions + 1 child's + 0 later ones = 3. April has only ana's type-5
    // appointment, which counts in series 4.
    QCOMPARE(atenciones.filas.at(2), (QStringList{"Marzo", "2", "1", "3"}));
    QCOMPARE(atenciones.filas.at(3), (QStringList{"Abril", "0", "0", "1"}));
    QCOMPARE(atenciones.filas.last(), (QStringList{"Total", "2", "1", "4"}));
    // Month by month, both cells of a month before the next month.
    QCOMPARE(marcadores(res).mid(0, 6),
             (QStringList{"$B1$", "$B13$", "$B2$", "$B14$", "$B3$", "$B15$"}));
    QCOMPARE(valor(res, "$B3$"), QStringLiteral("1"));
    QCOMPARE(valor(res, "$B15$"), QStringLiteral("2"));
    QCOMPARE(valor(res, "$B24$"), QStringLiteral("0"));
    QCOMPARE(marcadores(res).last(), QStringLiteral("$B193$"));
    QCOMPARE(valor(res, "$B193$"), QStringLiteral("2"));

    // The second half of the year: March counts nowhere, every month row stays.
    const resultadoEstadistica segundo
        = construirSerieMensual(r, contextoInforme{mujeres, {2022, 2}, areas()});
    QCOMPARE(segundo.tablas.at(1).filas.last(), (QStringList{"Total", "0", "0", "0"}));
    QCOMPARE(segundo.tablas.at(1).filas.size(), 13);
}

void tst_constructoresInforme::serieMensualExclusiva()
{
    // Shaped like the dependants' services: an appointment goes to the first
    // area that claims it (social, psychology, legal), persons per service.
    auto area = [](objetoAuxiliar::tipoAreasAtencion a) -> filtroCita {
        // Claims an appointment when ctx.areas places its professional in the given area.
        return [a](const datosMujer &, const datosCita &c, const contextoInforme &ctx) {
            return ctx.areas.esDeArea(c.profesional, a);
        };
    };
    reglaSerieMensual r;
    r.expedientes = seleccionExpedientes::solo({4});
    r.cita = citaAtendidaEnPeriodo;
    // Psychology also claims every appointment, so only the order keeps it
    // from the social worker's.
    r.destinos
        = {area(objetoAuxiliar::Area_Social),
           [](const datosMujer &, const datosCita &, const contextoInforme &) { return true; },
           area(objetoAuxiliar::Area_Juridica)};
    // exclusivos gives an appointment only to the first destination that claims it. The abogada
    // appointment therefore goes to destination 1, and J stays 0.
    r.exclusivos = true;
    const cifraCitas P = cifraCitas::Personas, A = cifraCitas::Atenciones;
    // Series 2k counts persons and series 2k + 1 counts attentions for destination k.
    r.series = {{0, P}, {0, A}, {1, P}, {1, A}, {2, P}, {2, A}};
    // S is series 1 (1 attention) and P is series 3 (3: the legal one and both psychology ones). J
    // is series 5 (0). Personas is series 0 + 2 + 4 = 1 + 1 + 0 = 2, because the one person counts
    // once per destination.
    r.tablas = {tablaSerie{
        QStringLiteral("T"), {"Mes", "S", "P", "J", "Personas"}, {{1}, {3}, {5}, {0, 2, 4}}, true}};
    datosMujer dependiente = persona(9, 4);
    dependiente.citas = {citaDe(dependiente, QDate(2022, 3, 1), social),
                         citaDe(dependiente, QDate(2022, 3, 2), abogada),
                         citaDe(dependiente, QDate(2022, 3, 3), psicologa),
                         citaDe(dependiente, QDate(2022, 3, 4), psicologa)};
    // persona(10, 1) has kind 1, which is outside solo({4}), so it adds nothing.
    const QList<datosMujer> mujeres{dependiente, persona(10, 1)};
    const resultadoEstadistica res
        = construirSerieMensual(r, contextoInforme{mujeres, {2022, 0}, areas()});
    QCOMPARE(res.tablas.first().filas.at(2), (QStringList{"Marzo", "1", "3", "0", "2"}));
    QCOMPARE(res.tablas.first().filas.last(), (QStringList{"Total", "1", "3", "0", "2"}));
}

void tst_constructoresInforme::ranking()
{
    reglaRanking r;
    r.titulo = QStringLiteral("Nacionalidad");
    r.cabecera = QStringList{"Nacionalidad", "Victima", "Agresor"};
    r.expedientes = seleccionExpedientes::solo({1, 2});
    // Victim texts come from the woman and aggressor texts from each aggressor, and both pass
    // through normalizar before grouping. That is why "ESPAÑOL" lands in the same key as
    // "Española", and why the empty country shows as "desconocida".
    r.textoMujer = [](const datosMujer &m) { return m.paisOrigen; };
    r.textoAgresor = [](const objetoAuxiliar::datosAgresor &a) { return a.paisOrigen; };
    r.normalizar = objetoAuxiliar::normalizarNacionalidad;
    r.prefijo = QStringLiteral("B");
    // Ranked row i (from 0) writes its key at baseNombre + i, its victims at baseMujeres + i and
    // its aggressors at baseAgresores + i. These come as three values per row in that order, for
    // at most filasDocumento rows.
    r.baseNombre = 371;
    r.baseMujeres = 401;
    r.baseAgresores = 431;
    r.filasDocumento = 30;

    QList<datosMujer> mujeres;
    auto anadir = [&](int expediente, const QString &pais, QList<QString> agresores = {}) {
        datosMujer m = persona(quint64(mujeres.size() + 1), expediente);
        m.paisOrigen = pais;
        for (const QString &a : agresores)
            m.agresores << agresor(1, 0, a);
        mujeres << m;
    };
    for (int i = 0; i < 3; ++i) {
        anadir(1, QStringLiteral("Colombia"));
        anadir(2, QStringLiteral("Peru"));
    }
    anadir(1, QStringLiteral("Española"), {QStringLiteral("marroquí"), QStringLiteral("ESPAÑOL")});
    anadir(1, QString());
    // Kind 3 is outside solo({1, 2}), so neither Francia nor its aggressor Italia is counted. The
    // totals are 3 + 3 + 1 + 1 = 8 victims and 2 aggressors.
    anadir(3, QStringLiteral("Francia"), {QStringLiteral("Italia")});

    const resultadoEstadistica res
        = construirRanking(r, contextoInforme{mujeres, {2022, 0}, areas()});
    // Equal victims: descending key order; aggressors only: after them.
    QCOMPARE(res.tablas.first().filas,
             (QList<QStringList>{{"peru", "3", "0"},
                                 {"colombia", "3", "0"},
                                 {"españa", "1", "1"},
                                 {"desconocida", "1", "0"},
                                 {"marruecos", "0", "1"},
                                 {"Total", "8", "2"}}));
    // Five ranked rows of three values give the 15 values checked below. The Total row is written
    // to no placeholder.
    QCOMPARE(res.valores.mid(0, 6),
             (Valores{{"$B371$", "peru"},
                      {"$B401$", "3"},
                      {"$B431$", "0"},
                      {"$B372$", "colombia"},
                      {"$B402$", "3"},
                      {"$B432$", "0"}}));
    // Without blanking, the rows past the ranked entries are not written.
    QCOMPARE(res.valores.size(), 15);

    // An empty list: only the total row, nothing written.
    const QList<datosMujer> ninguna;
    const resultadoEstadistica vacio
        = construirRanking(r, contextoInforme{ninguna, {2022, 0}, areas()});
    // With no people there are no keys, so the table holds only a Total of zeros.
    QCOMPARE(vacio.tablas.first().filas, (QList<QStringList>{{"Total", "0", "0"}}));
    QVERIFY(vacio.valores.isEmpty());
}

void tst_constructoresInforme::rankingConMasDeTreintaYFilasEnBlanco()
{
    reglaRanking r;
    // With neither textoAgresor nor normalizar set, only victim zones are counted, as given.
    r.textoMujer = [](const datosMujer &m) { return m.zonaGeografica; };
    r.prefijo = QStringLiteral("B");
    r.baseNombre = 471;
    r.baseMujeres = 501;
    r.baseAgresores = 531;
    r.filasDocumento = 30;
    // blanquearSobrantes writes an empty value into each document row past the ranked entries. The
    // value count thus stays 30 × 3 = 90 whatever the number of entries.
    r.blanquearSobrantes = true;

    QList<datosMujer> mujeres;
    for (int i = 0; i < 35; ++i) {
        datosMujer m = persona(quint64(i + 1), 1);
        // Zero-padding to two digits makes text order match numeric order. With all counts tied at
        // 1, the keys descend from zona 34 to zona 00.
        m.zonaGeografica = QStringLiteral("zona %1").arg(i, 2, 10, QLatin1Char('0'));
        mujeres << m;
    }
    const resultadoEstadistica muchas
        = construirRanking(r, contextoInforme{mujeres, {2022, 0}, areas()});
    // All 35 entries plus Total make 36 table rows, but only the first 30 reach the document.
    // $B471$ holds zona 34 and $B500$ (the 30th) holds zona 05; zona 04 to zona 00 are written
    // nowhere.
    QCOMPARE(muchas.tablas.first().filas.size(), 36);
    QCOMPARE(muchas.valores.size(), 90);
    QCOMPARE(valor(muchas, "$B471$"), QStringLiteral("zona 34"));
    QCOMPARE(valor(muchas, "$B500$"), QStringLiteral("zona 05"));

    // Twelve people hold zona 00 to zona 11, so the 12th name cell, $B482$, holds zona 00. From
    // row 13 on, cells are empty: $B483$, $B513$, and up to the last aggressor cell $B560$ = 531 +
    // 29.
    const QList<datosMujer> doce = mujeres.mid(0, 12);
    const resultadoEstadistica pocas
        = construirRanking(r, contextoInforme{doce, {2022, 0}, areas()});
    QCOMPARE(pocas.valores.size(), 90);
    QCOMPARE(valor(pocas, "$B482$"), QStringLiteral("zona 00"));
    QCOMPARE(valor(pocas, "$B483$"), QString());
    QCOMPARE(valor(pocas, "$B513$"), QString());
    QCOMPARE(valor(pocas, "$B560$"), QString());
}

void tst_constructoresInforme::casosDeServicio()
{
    // Shaped like psychological assistance to women: women and adolescents,
    // individual and group attentions, by the status of the case.
    reglaCasosServicio r;
    r.lineaInicio = QStringLiteral("Comenzando Exportacion Asistencia Psicologica Mujeres");
    r.area = objetoAuxiliar::Area_Psicologia;
    // Each pair maps an expediente kind to a population index: kinds 1, 4 and 8 to 0, and kinds 2
    // and 3 to 1. Kind 0 is in neither, so each of desconocido's two appointments writes a log
    // line.
    r.poblaciones = {{1, 0}, {4, 0}, {8, 0}, {2, 1}, {3, 1}};
    // Kind 5 is left out with no log line, so especializada adds neither a count nor a log entry.
    r.sinAviso = {5};
    r.servicio = &datosMujer::asesoriaPsicologica;
    // Each column pairs a population index with a flag. nueva has appointments of types 5 and 4
    // and is counted in both population-0 columns. deBaja, with one default appointment, is
    // counted only in the first.
    r.columnas = {{0, false}, {1, false}, {0, true}, {1, true}};
    // Statuses are 0 for new (nueva, first seen in 2022), 1 and 2 for in intervention
    // (adolescente, first seen in 2020) and 3 for leaving (deBaja, left in June 2022). TOTAL adds
    // all four.
    r.filas = {{QStringLiteral("NUEVOS"), {0}},
               {QStringLiteral("EN INTERVENCIÓN"), {1, 2}},
               {QStringLiteral("BAJAS SERVICIO"), {3}},
               {QStringLiteral("TOTAL CASOS ATENDIDOS"), {0, 1, 2, 3}}};
    // Each cell names a column and a list of statuses. $G10$ adds statuses 0 to 2 in column 0,
    // which gives nueva alone, because deBaja's leaving status is 3.
    r.relleno = {{QStringLiteral("$E1$"), 0, {0}},
                 {QStringLiteral("$E11$"), 2, {0}},
                 {QStringLiteral("$E3$"), 0, {3}},
                 {QStringLiteral("$E7$"), 1, {1, 2}},
                 {QStringLiteral("$G10$"), 0, {0, 1, 2}}};

    datosMujer nueva = persona(1, 1);
    nueva.fechaPrimeraAtencion = QDate(2022, 2, 1);
    nueva.citas = {citaDe(nueva, QDate(2022, 3, 1), psicologa, 5, objetoAuxiliar::No),
                   citaDe(nueva, QDate(2022, 3, 8), psicologa, 4, objetoAuxiliar::No),
                   citaDe(nueva, QDate(2022, 3, 9), social),
                   citaDe(nueva, QDate(2022, 3, 10), psicologa, 5, objetoAuxiliar::Desconocido)};
    datosMujer deBaja = persona(2, 4);
    deBaja.fechaPrimeraAtencion = QDate(2019, 2, 1);
    deBaja.asesoriaPsicologica.motivoBaja = 3;
    deBaja.baja.fechaBaja = QDate(2022, 6, 1);
    deBaja.baja.baja = true;
    deBaja.citas = {citaDe(deBaja, QDate(2022, 5, 1), psicologa)};
    datosMujer adolescente = persona(3, 2);
    adolescente.fechaPrimeraAtencion = QDate(2020, 1, 1);
    adolescente.citas = {citaDe(adolescente, QDate(2022, 5, 1), psicologa)};
    datosMujer desconocido = persona(4, 0);
    desconocido.citas = {citaDe(desconocido, QDate(2022, 5, 1), psicologa),
                         citaDe(desconocido, QDate(2022, 5, 2), psicologa)};
    datosMujer especializada = persona(5, 5);
    especializada.citas = {citaDe(especializada, QDate(2022, 5, 1), psicologa)};
    const QList<datosMujer> mujeres{nueva, deBaja, adolescente, desconocido, especializada};

    const resultadoEstadistica res
        = construirCasosServicio(r, contextoInforme{mujeres, {2022, 0}, areas()});
    QCOMPARE(res.tablas.first().filas,
             (QList<QStringList>{{"NUEVOS", "1", "0", "1", "0"},
                                 {"EN INTERVENCIÓN", "0", "1", "0", "0"},
                                 {"BAJAS SERVICIO", "1", "0", "0", "0"},
                                 {"TOTAL CASOS ATENDIDOS", "2", "1", "1", "0"}}));
    QCOMPARE(
        res.valores,
        (Valores{{"$E1$", "1"}, {"$E11$", "1"}, {"$E3$", "1"}, {"$E7$", "1"}, {"$G10$", "1"}}));
    // The start line, then one line per appointment of a kind out of the table.
    QCOMPARE(res.log.size(), 3);
    QCOMPARE(res.log.at(0).texto, r.lineaInicio);
    // The second line gives the record's kind and its id, 4, and is filed under Memoria_Anual.
    QCOMPARE(res.log.at(1).texto,
             QStringLiteral("Expediente que no entra en esta tabla del tipo: "
                            "Desconocido_Expediente en el Expediente: 4"));
    QCOMPARE(res.log.at(1).categoria, Memoria_Anual);
}

void tst_constructoresInforme::menoresPorProveedor()
{
    reglaMenoresProveedor r;
    r.expedientes = seleccionExpedientes::solo({3});
    r.areaPrimera = objetoAuxiliar::Area_Psicologia_Infantil_Municipal;
    r.areaSegunda = objetoAuxiliar::Area_Psicologia_Infantil_Itinerante;
    r.servicios
        = {&datosMujer::asesoriaPsicologicaItinerante, &datosMujer::asesoriaPsicologicaMunicipal};
    // A terminoMenores pairs a status (0 new, 1 continuing, 2 leaving) with a column measure.
    // ninos is new plus continuing at measure 0.
    const QList<terminoMenores> ninos{{0, 0}, {1, 0}};
    // Each row has five cells, and each cell sums its list of terms. TOTAL at measure 0 adds new,
    // continuing and leaving: nino, continua and deBaja, for 3.
    r.filas = {{QStringLiteral("NUEVOS"), {{{0, 0}}, {{0, 1}}, {{0, 2}}, {{0, 3}}, {{0, 4}}}},
               {QStringLiteral("BAJAS SERVICIO"), {{{2, 0}}, {}, {}, {}, {}}},
               {QStringLiteral("TOTAL"),
                {ninos + QList<terminoMenores>{{2, 0}},
                 {{0, 1}, {1, 1}},
                 {{0, 2}, {1, 2}},
                 {{0, 3}, {1, 3}},
                 {{0, 4}, {1, 4}}}}};
    // $F25$ counts the new and continuing children (2) and $F3$ the leaving one. $F8$ has no term
    // and reads 0.
    r.relleno = {{QStringLiteral("$F25$"), ninos},
                 {QStringLiteral("$F3$"), {{2, 0}}},
                 {QStringLiteral("$F8$"), {}}};

    // Group, individual, group again, all municipal: 1 child, 1 group, 1 individual.
    datosMujer nino = persona(1, 3);
    nino.fechaPrimeraAtencion = QDate(2022, 1, 10);
    nino.citas = {citaDe(nino, QDate(2022, 2, 1), municipal, 4),
                  citaDe(nino, QDate(2022, 2, 2), municipal, 5),
                  citaDe(nino, QDate(2022, 2, 3), municipal, 4)};
    // No appointments, itinerant service ended in the period: leaving only.
    datosMujer deBaja = persona(2, 3);
    // Both services end inside the period, yet deBaja counts only once as leaving.
    deBaja.asesoriaPsicologicaItinerante.bajaFecha = QDate(2022, 4, 1);
    deBaja.asesoriaPsicologicaMunicipal.bajaFecha = QDate(2022, 4, 2);
    // Continuing child seen by the itinerant psychologist; a kind-2 minor counts nowhere.
    datosMujer continua = persona(3, 3);
    continua.fechaPrimeraAtencion = QDate(2020, 1, 1);
    continua.citas = {citaDe(continua, QDate(2022, 2, 1), itinerante, 1)};
    datosMujer adolescente = persona(4, 2);
    // Kind 2 is outside solo({3}), so this minor is counted nowhere.
    adolescente.citas = {citaDe(adolescente, QDate(2022, 2, 1), municipal, 1)};
    const QList<datosMujer> mujeres{nino, deBaja, continua, adolescente};

    const resultadoEstadistica res
        = construirMenoresProveedor(r, contextoInforme{mujeres, {2022, 0}, areas()});
    QCOMPARE(res.tablas.first().filas,
             (QList<QStringList>{{"NUEVOS", "1", "1", "0", "1", "0"},
                                 {"BAJAS SERVICIO", "1", "0", "0", "0", "0"},
                                 {"TOTAL", "3", "1", "1", "1", "0"}}));
    QCOMPARE(res.valores, (Valores{{"$F25$", "2"}, {"$F3$", "1"}, {"$F8$", "0"}}));
}

void tst_constructoresInforme::causasDeBaja()
{
    reglaCausasBaja r;
    r.expedientes = seleccionExpedientes::solo({3});
    r.servicios
        = {&datosMujer::asesoriaPsicologicaItinerante, &datosMujer::asesoriaPsicologicaMunicipal};
    r.titulo = QStringLiteral("Causas de Baja - Asistencia Psicologica Menores");
    r.cabecera = QStringList{"Tipo de Casos", "Nº"};
    // There are rows for reasons 1 to 3 only.
    r.filas = rangoCodigos(1, 3);
    // Each cell counts one reason: $F53$ reason 3, and $F56$ reason 7, which has no table row.
    r.relleno = {{QStringLiteral("$F53$"), 3}, {QStringLiteral("$F56$"), 7}};

    auto nino = [](quint64 id, QDate itinerante, int motivoI, QDate municipal, int motivoM) {
        datosMujer m = persona(id, 3);
        m.asesoriaPsicologicaItinerante.bajaFecha = itinerante;
        m.asesoriaPsicologicaItinerante.motivoBaja = quint8(motivoI);
        m.asesoriaPsicologicaMunicipal.bajaFecha = municipal;
        m.asesoriaPsicologicaMunicipal.motivoBaja = quint8(motivoM);
        return m;
    };
    // No period used here contains this date, so a service ending on it supplies no reason.
    const QDate sinFecha(1900, 1, 1);
    const QList<datosMujer> mujeres{
        nino(1, QDate(2022, 3, 1), 7, QDate(2022, 4, 1), 3), // itinerant wins
        nino(2, sinFecha, 0, QDate(2022, 9, 1), 3),          // municipal
        nino(3, QDate(2021, 3, 1), 3, sinFecha, 0),          // the year before
    };
    const resultadoEstadistica anual
        = construirCausasBaja(r, contextoInforme{mujeres, {2022, 0}, areas()});
    // Over the year, nino 2 gives reason 3 (Abandono 1) and nino 1 gives only reason 7, from the
    // itinerant service listed first in servicios. nino 3 ended in 2021 and is not counted.
    QCOMPARE(anual.tablas.first().filas,
             (QList<QStringList>{{"Consecucion de objetivos total", "0"},
                                 {"Traslado de domicilio", "0"},
                                 {"Abandono", "1"}}));
    QCOMPARE(anual.valores, (Valores{{"$F53$", "1"}, {"$F56$", "1"}}));
    const resultadoEstadistica primero
        = construirCausasBaja(r, contextoInforme{mujeres, {2022, 1}, areas()});
    // In the first half, nino 2's September end falls outside and nino 1's March end stays, giving
    // 0 and 1.
    QCOMPARE(primero.valores, (Valores{{"$F53$", "0"}, {"$F56$", "1"}}));
}

void tst_constructoresInforme::listaDeTextos()
{
    reglaListaTextos r;
    r.titulo = QStringLiteral("Lista Otras Derivaciones");
    r.cabecera = QStringList{"Otras", "Numero"};
    // Every derivation's destinoOtro is appended, empty ones included. The expected rows show that
    // the builder leaves the empty text out.
    r.textos = [](const datosMujer &m, const contextoInforme &, QStringList &textos) {
        for (const objetoAuxiliar::derivaciones &d : m.derivaciones)
            textos << d.destinoOtro;
    };
    auto derivada = [](quint64 id, QStringList otros) {
        datosMujer m = persona(id, 1);
        for (const QString &o : otros) {
            objetoAuxiliar::derivaciones d;
            d.destinoOtro = o;
            m.derivaciones << d;
        }
        return m;
    };
    const QList<datosMujer> mujeres{
        derivada(1, {QStringLiteral("centro"), QStringLiteral("Centro"), QString()}),
        derivada(2, {QStringLiteral("centro"), QStringLiteral("centro ")})};
    const resultadoEstadistica res
        = construirListaTextos(r, contextoInforme{mujeres, {2022, 0}, areas()});
    QCOMPARE(res.tablas.size(), 1);
    // Texts are counted exactly as they stand, with case and trailing spaces kept: "centro"
    // appears twice, once per person. Rows do not follow first-seen order, since "Centro", seen
    // second, comes first.
    QCOMPARE(res.tablas.first().filas,
             (QList<QStringList>{{"Centro", "1"}, {"centro", "2"}, {"centro ", "1"}}));
    // This builder produces a table only and fills no placeholder.
    QVERIFY(res.valores.isEmpty());

    const QList<datosMujer> sinTextos{derivada(3, {QString()})};
    // A population whose only text is empty yields no table at all, rather than an empty one.
    QVERIFY(
        construirListaTextos(r, contextoInforme{sinTextos, {2022, 0}, areas()}).tablas.isEmpty());
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication. The .moc include after it is needed
// because this Q_OBJECT class is declared inside the .cpp.
QTEST_GUILESS_MAIN(tst_constructoresInforme)
#include "tst_constructoresInforme.moc"
