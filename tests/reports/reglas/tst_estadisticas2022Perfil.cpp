// The 2022 statistics of the victims' and aggressors' profile (section B but
// the monthly demand): each on a small population worked out by hand, checked
// on its table rows and on its placeholder values in fill order.

#include <QtTest>

#include "pruebas2022.h"

using namespace pruebas2022;
using informes::resultadoEstadistica;

namespace {

// Builds one aggressor entry for a victim's agresores list from its relation code, cohabitation
// flag, relationship length and age band. The age is narrowed to quint8, and every field not named
// keeps the value of a default-constructed datosAgresor.
objetoAuxiliar::datosAgresor agresor(int relacion, bool convive, int tiempo, int edad)
{
    objetoAuxiliar::datosAgresor a;
    a.relacionAgresor = relacion;
    a.convivenciaVictima = convive;
    a.tiempoRelacion = tiempo;
    a.rangoEdad = quint8(edad);
    return a;
}

// Builds one court order from its kind and legal stage. The charged-victim code defaults to 0, so
// the order tests, which look only at kind and stage, pass two arguments.
objetoAuxiliar::datosOrdenJudicial orden(int tipo, int momento, int imputada = 0)
{
    objetoAuxiliar::datosOrdenJudicial o;
    o.tipoOrden = tipo;
    o.momentoJuridico = momento;
    o.victimaImputada = imputada;
    return o;
}

// The rows of a statistic with a row per code of an enumeration, 0 to `ultimo`:
// the code's label and its count ("0" for the codes not named), then the total.
Filas filasPorCodigo(const char *enumeracion, int ultimo, const QMap<int, QString> &cuentas,
                     const QString &total)
{
    // The loop includes `ultimo`, so the table has ultimo + 1 code rows before the total:
    // "tipoProcedenciaVictima" with 20 gives 21 rows plus "Total". Labels come from
    // objetoAuxiliar::etiquetaDeValor, so the expected rows follow any change of label made there.
    Filas filas;
    for (int c = 0; c <= ultimo; ++c)
        filas << QStringList{objetoAuxiliar::etiquetaDeValor(enumeracion, c),
                             cuentas.value(c, QStringLiteral("0"))};
    // The total is passed in, not summed from `cuentas`, so each test states on its own what the
    // statistic must add up to: in procedencia, 1 + 2 + 1 + 1 gives the "5" passed.
    filas << QStringList{QStringLiteral("Total"), total};
    return filas;
}

// The columns of a statistic that shows one table: its name and the table's
// title, header and rows. A test adds its own after them.
void columnasTabla()
{
    // QtTest streams a row's values in the order its columns were added. Every newRow in these
    // groups therefore gives name, title, header and rows first, then the extra columns in the
    // order the _data function adds them.
    QTest::addColumn<QString>("estadistica");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("cabecera");
    QTest::addColumn<Filas>("filas");
}

// Checks the one table of a statistic's result against the row's columns.
void comprobarTabla(const resultadoEstadistica &r)
{
    // QFETCH reads the current data row, so this helper works only inside a data-driven test whose
    // _data function called columnasTabla. The statistic's name column is fetched by the caller
    // instead.
    QFETCH(QString, titulo);
    QFETCH(QStringList, cabecera);
    QFETCH(Filas, filas);
    // A failing QCOMPARE returns from this helper alone, which is why each caller checks
    // QTest::currentTestFailed() after it. The size check comes first so first() is never reached
    // on an empty list.
    QCOMPARE(r.tablas.size(), 1);
    QCOMPARE(r.tablas.first().titulo, titulo);
    QCOMPARE(r.tablas.first().cabecera, cabecera);
    QCOMPARE(r.tablas.first().filas, filas);
}

// The values of a list of placeholders, "0" for those not named.
Valores ceros(const QStringList &marcadores, const QMap<QString, QString> &otros)
{
    // The result keeps the order of `marcadores`, which is the fill order compared against
    // r.valores, and keys of `otros` absent from the list are dropped. For example, serie("B",
    // 340, 349) with $B340$ and $B349$ named gives "1", eight "0" and "1".
    Valores v;
    for (const QString &m : marcadores)
        v << qMakePair(m, otros.value(m, QStringLiteral("0")));
    return v;
}

} // namespace

// Each data-driven group builds its population in its _data function and keeps it in a member,
// because the data columns carry only the statistic and its expected output. The tests without a
// _data function build their records locally.
class tst_estadisticas2022Perfil : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs each slot ending in _data with the slot of the same name without that suffix,
    // and runs the latter once per row it adds.
    void perfilDeVictimas_data();
    void perfilDeVictimas();
    void tiposDeViolencia();
    void agresoresEdadesEImputadas_data();
    void agresoresEdadesEImputadas();
    void ordenesPrimeraYUltima();
    void rankings();
    void rankingConMasDeTreintaEntradas();
    void formacionTrabajoIngresosYSituacionLegal_data();
    void formacionTrabajoIngresosYSituacionLegal();
    void discapacidadYProblematicas();

private:
    // Set by perfilDeVictimas_data before its rows run; every row of perfilDeVictimas reads this
    // same population.
    QList<datosMujer> victimas;
    // Population of agresoresEdadesEImputadas_data, shared in the same way by each of its rows.
    QList<datosMujer> conAgresores;
    // Population of formacionTrabajoIngresosYSituacionLegal_data, shared by each of its rows.
    QList<datosMujer> socioeconomicas;
};

// ---- Source, civil status, children, living situation, housing --------------------

void tst_estadisticas2022Perfil::perfilDeVictimas_data()
{
    // persona gives the record's id and case kind. The other arguments set, in order, origin,
    // living situation, housing state and civil status as quint8 codes, then the numbers of minor
    // and adult children.
    auto v = [](quint64 id, int expediente, int procedencia, int convivencia, int vivienda,
                int civil, int menores, int mayores) {
        datosMujer m = persona(id, expediente);
        m.procedenciaVictima = quint8(procedencia);
        m.vivienda.situacionConvivencia = quint8(convivencia);
        m.vivienda.estadoVivienda = quint8(vivienda);
        m.estadoCivil = quint8(civil);
        m.vivienda.numeroHijosMenores = menores;
        m.vivienda.numeroHijosMayores = mayores;
        return m;
    };
    // Victims are kinds 1 and 2; the child (kind 3) changes nothing.
    victimas = {v(1, 1, 3, 1, 8, 7, 2, 0), v(2, 2, 16, 10, 3, 4, 1, 1), v(3, 1, 15, 0, 6, 3, 0, 0),
                v(4, 3, 3, 1, 1, 1, 1, 0), v(5, 1, 3, 0, 1, 42, 0, 3),  v(6, 2, 0, 0, 0, 0, 0, 0)};

    // Traced over the five records of kinds 1 and 2: housing codes 8, 3, 6, 1 and 0 leave four
    // once 8 is dropped. Civil codes 3 and 4 both fall in "Separadas/Divorciada" for its 2, while
    // 7, 42 and 0 give "Desconocido" its 3.
    columnasTabla();
    // Valores holds the placeholder pairs in fill order. In procedencia, origins 3, 16, 15, 3 and
    // 0 give code 3 its 2. The cells run $B201$ to $B215$ for codes 1 to 15, so $B203$ is "2",
    // $B215$ is "1", and code 0's count shows only in its row and the total.
    QTest::addColumn<Valores>("valores");

    // Code 16 has its row and no cell; every code has a row.
    QTest::newRow("procedencia") << "procedencia"
                                 << "Procedencia" << QStringList{"ACCESO", "Numero"}
                                 << filasPorCodigo("tipoProcedenciaVictima", 20,
                                                   {{0, "1"}, {3, "2"}, {15, "1"}, {16, "1"}}, "5")
                                 << ceros(serie("B", 201, 215), {{"$B203$", "2"}, {"$B215$", "1"}});
    // Living situations 1, 10, 0, 0 and 0 give code 0 its 3. The cells $B340$ to $B349$ hold codes
    // 1 to 10, so code 0 has none. Housing is laid out alike, codes 1 to 6 on $B350$ to $B355$,
    // which is why codes 1, 3 and 6 set $B350$, $B352$ and $B355$.
    QTest::newRow("convivencias") << "convivencias"
                                  << "Convivencia" << QStringList{"Situacion", "Valor"}
                                  << filasPorCodigo("tipoSituacionConvivencia", 10,
                                                    {{0, "3"}, {1, "1"}, {10, "1"}}, "5")
                                  << ceros(serie("B", 340, 349),
                                           {{"$B340$", "1"}, {"$B349$", "1"}});
    // Housing in the aggressor's home (8) is in no row and not in the total.
    QTest::newRow("situacionVivienda")
        << "situacionVivienda"
        << "Situacion de la Vivenda" << QStringList{"Situacion", "Numero"}
        << Filas{{"Estado Desconocido", "1"}, {"Propia Pagada", "1"}, {"Propia Pagandose", "0"},
                 {"Alquilada", "1"},          {"Cedida", "0"},        {"Sin Vivienda", "0"},
                 {"Otro Estado", "1"},        {"Total", "4"}}
        << ceros(serie("B", 350, 355), {{"$B350$", "1"}, {"$B352$", "1"}, {"$B355$", "1"}});
    // Common-law partner (7), unknown (0) and a code outside the enumeration
    // are "Desconocido", which the document adds to "Otro".
    QTest::newRow("estadoCivil")
        << "estadoCivil"
        << "Estado Civil" << QStringList{"ACCESO", "Numero"}
        << Filas{{"Soltera", "0"}, {"Casada", "0"}, {"Separadas/Divorciada", "2"},
                 {"Viuda", "0"},   {"Otro", "0"},   {"Desconocido", "3"},
                 {"Total", "5"}}
        << Valores{
               {"$B250$", "0"}, {"$B251$", "0"}, {"$B252$", "2"}, {"$B253$", "0"}, {"$B254$", "3"}};
    // Children (2 minors, 0 adults) and (0, 3) give one each to the first two rows, (1, 1) gives
    // one to the row for both, and the two (0, 0) records give "No tiene" its 2. The child
    // record's one minor is left out. "$B332$", for no children, comes last in the fill order,
    // after "$B333$".
    QTest::newRow("hijosDeVictima")
        << "hijosDeVictima"
        << "Hijos/as de la Victima" << QStringList{"Tipo", "Numero"}
        << Filas{{"Tiene hijos/as Menores de edad", "1"},
                 {"Tiene hijos/as Mayores de edad", "1"},
                 {"Tiene hijos/as Menores y Mayores de edad", "1"},
                 {"No tiene hijos/as", "2"},
                 {"Total", "5"}}
        << Valores{{"$B330$", "1"}, {"$B331$", "1"}, {"$B333$", "1"}, {"$B332$", "2"}};
}

// Each row runs its statistic twice. The first run uses the shared population and checks table,
// placeholder values and an empty log; the second uses no records and checks the same layout
// holding zeroes.
void tst_estadisticas2022Perfil::perfilDeVictimas()
{
    QFETCH(QString, estadistica);
    QFETCH(Filas, filas);
    QFETCH(Valores, valores);

    const resultadoEstadistica r = ejecutar(estadistica, victimas);
    comprobarTabla(r);
    // Stops the row once comprobarTabla has failed, since that failure does not return from this
    // function by itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(r.valores, valores);
    QVERIFY(r.log.isEmpty());

    // No records: every row 0 and every placeholder "0".
    const resultadoEstadistica vacio = ejecutar(estadistica, {});
    // Rows do not vanish without records: the row count matches the populated run and the total
    // cell reads "0".
    QCOMPARE(vacio.tablas.first().filas.size(), filas.size());
    QCOMPARE(vacio.tablas.first().filas.last().last(), QStringLiteral("0"));
    for (const auto &v : vacio.valores)
        QCOMPARE(v.second, QStringLiteral("0"));
    // The empty run names the same placeholders in the same order, so the document's cells are
    // filled whether or not there are records.
    QCOMPARE(marcadores(vacio), marcadores(r));
}

// ---- Kinds of violence -------------------------------------------------------------------

void tst_estadisticas2022Perfil::tiposDeViolencia()
{
    // Each code becomes its own datosViolencia with duplicates kept, so {1, 1} adds 2 to the code
    // 1 row for one person.
    auto conViolencias = [](quint64 id, int expediente, int edad, QList<int> codigos) {
        datosMujer m = persona(id, expediente);
        m.rangoEdad = quint8(edad);
        for (const int c : codigos) {
            objetoAuxiliar::datosViolencia v;
            v.violenciaSufrida = quint8(c);
            m.tipoViolencias << v;
        }
        return m;
    };
    // Any case kind counts; the age band sorts: 1 and 2 adolescents, 0
    // nowhere, any other adults.
    const QList<datosMujer> mujeres{
        conViolencias(1, 1, objetoAuxiliar::De_26_a_40, {1, 1}), // Fisica 2, partner 1
        conViolencias(2, 5, objetoAuxiliar::De_18_a_25, {6}),    // no partner violence
        conViolencias(3, 2, objetoAuxiliar::De_14_a_17, {17}),   // partner, no row
        conViolencias(4, 1, objetoAuxiliar::Edad_Desconocida, {0, 6}),
        conViolencias(5, 1, objetoAuxiliar::Hasta_13, {6, 16}),
        conViolencias(6, 3, objetoAuxiliar::De_56_a_65, {0})};
    // Partner row traced: the adults are records 1 (26 to 40) and 6 (56 to 65), and the
    // adolescents are records 3 (14 to 17) and 5 (up to 13), giving "2" and "2". Record 4, with
    // unknown age, counts in no row at all.
    const resultadoEstadistica r = ejecutar("tiposViolencia", mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Tipos de Violencia"));
    QCOMPARE(t.cabecera,
             (QStringList{"Tipo de Violencia", "Numero Adultas", "Numero Adolescentes"}));
    QCOMPARE(t.filas.size(), 18); // the partner row and codes 0 to 16, no total
    // Each row after the first holds code row − 1. Row 1 is code 0, with record 6 alone as record
    // 4's unknown age counts nowhere. Row 2 is code 1, and row 7 is code 6, with record 2 as adult
    // and record 5 as adolescent.
    QCOMPARE(t.filas.at(0), (QStringList{"Violencia de Genero (realacion de pareja)", "2", "2"}));
    QCOMPARE(t.filas.at(1), (QStringList{"Violencia Psicologica", "1", "0"}));
    QCOMPARE(t.filas.at(2), (QStringList{"Violencia Fisica", "2", "0"}));
    QCOMPARE(t.filas.at(7), (QStringList{"AFPOS Mujeres Discapacidad", "1", "1"}));
    QCOMPARE(t.filas.at(17), (QStringList{"Violencia Digital", "0", "1"}));

    // The partner counters, codes 0 to 5 by group, then 6 to 16 both groups.
    QCOMPARE(marcadores(r), serie("B", 216, 229) + serie("B", 232, 242));
    // $B216$ and $B217$ are the partner row's two groups. From $B218$, each of codes 0 to 5 takes
    // an adult and an adolescent cell, so code 0's adult 1 is $B218$ and code 1's adult 2 is
    // $B220$. From $B232$ there is one cell per code: $B232$ = 2 is code 6's 1 + 1, and $B242$ is
    // code 16's 1.
    QCOMPARE(r.valores,
             ceros(serie("B", 216, 229) + serie("B", 232, 242),
                   {{"$B216$", "2"},
                    {"$B217$", "2"},
                    {"$B218$", "1"},
                    {"$B220$", "2"},
                    {"$B232$", "2"},
                    {"$B242$", "1"}}));
}

// ---- Aggressors, ages, charged victims ---------------------------------------------------

void tst_estadisticas2022Perfil::agresoresEdadesEImputadas_data()
{
    // v1, v2 and v4 are kinds 1 and 2 and count. v1 brings two aggressors and v4 one, the three
    // that every aggressor table adds up to.
    datosMujer v1 = persona(1, 1);
    v1.rangoEdad = objetoAuxiliar::De_56_a_65;
    // The lengths -1 and 3, plus v4's Sin_Relacion, fill the "Desconocido ", "De 2 a 5" and "Sin
    // Relacion" rows. The cells $B360$ to $B366$ cover the seven rows after the first, so the
    // unknown length has no cell, while 3 and Sin_Relacion set $B362$ and $B366$.
    v1.agresores = {agresor(objetoAuxiliar::Marido, true, -1, objetoAuxiliar::De_26_a_40),
                    agresor(objetoAuxiliar::Otra, false, 3, objetoAuxiliar::Edad_Desconocida)};
    datosMujer v2 = persona(2, 2);
    v2.rangoEdad = objetoAuxiliar::Hasta_13;
    // v2 is charged "No" and v4 unknown. With the child's cross-violence order, these are the
    // three orders in the on-screen total of victimasImputadas.
    v2.ordenesJudiciales = {orden(0, 0, objetoAuxiliar::No_Imputada)};
    // A child's aggressor counts nowhere; its court order counts as charged.
    datosMujer hijo = persona(3, 3);
    // The child's aggressor, with its age band 3 and length 1, changes no aggressor row.
    hijo.agresores = {agresor(objetoAuxiliar::Marido, true, 1, 3)};
    hijo.ordenesJudiciales = {orden(0, 0, objetoAuxiliar::Violencia_cruzada)};
    datosMujer v4 = persona(4, 1);
    v4.agresores = {agresor(objetoAuxiliar::Exmarido, true, objetoAuxiliar::Sin_Relacion,
                            objetoAuxiliar::Mas_65)};
    // $B304$ is "2": the cross-violence 1 plus the "No" 1, without the unknown 1 that the screen's
    // total of 3 includes.
    v4.ordenesJudiciales = {orden(0, 0, objetoAuxiliar::Desconocida_Imputada)};
    conAgresores = {v1, v2, hijo, v4};

    columnasTabla();
    // Expected true only for convivenciaAgresor; every other row checks that the flag stays false.
    QTest::addColumn<bool>("sinCentrar");
    // In rangoDeEdad, the victims give 1 each to unknown, up to 13 and 56 to 65, and the
    // aggressors give 1 each to unknown, 26 to 40 and over 65. That is six counts but only five
    // cells at 1, so one unknown age has no placeholder.
    QTest::addColumn<Valores>("valores");

    // The relations land on codes 1, 2 and 10, set in $B260$, $B261$ and $B269$. The cells start
    // at code 1, so code 0 has none.
    QTest::newRow("tipoRelacionAgresorTabla")
        << "tipoRelacionAgresorTabla"
        << "Tipo de Relacion" << QStringList{"Tipo de Relacion", "Numero"}
        << filasPorCodigo("tipoRelacionAgresor", 10, {{1, "1"}, {2, "1"}, {10, "1"}}, "3") << false
        << ceros(serie("B", 260, 269), {{"$B260$", "1"}, {"$B261$", "1"}, {"$B269$", "1"}});
    // One unlabelled row of plain items.
    QTest::newRow("convivenciaAgresor")
        << "convivenciaAgresor"
        << "Covivencia con el Agresor"
        << QStringList{"Convive Agresor", "No Convive Agresor", "Total"} << Filas{{"2", "1", "3"}}
        << true << Valores{{"$B280$", "2"}, {"$B281$", "1"}};
    // A length left unchosen (-1) is "Desconocido" with its trailing blank.
    QTest::newRow("tiempoRelacionAgresor")
        << "tiempoRelacionAgresor"
        << "Tiempo de Relacion" << QStringList{"Tiempo de Relacion", "Numero"}
        << Filas{{"Desconocido ", "1"}, {"De 0 a 1", "0"},     {"De 1 a 2", "0"},
                 {"De 2 a 5", "1"},     {"De 5 a 10", "0"},    {"De 10 a 15", "0"},
                 {"Mas De 15", "0"},    {"Sin Relacion", "1"}, {"Total", "3"}}
        << false << ceros(serie("B", 360, 366), {{"$B362$", "1"}, {"$B366$", "1"}});
    // Rows in code order (Mas 65 before De 56 a 65); the document in age order.
    QTest::newRow("rangoDeEdad")
        << "rangoDeEdad"
        << "Rango de Edad" << QStringList{"Rango Edad", "Victima", "Agresor"}
        << Filas{{"Edad Desconocida", "1", "1"}, {"Hasta 13", "1", "0"},   {"De 14 a 17", "0", "0"},
                 {"De 18 a 25", "0", "0"},       {"De 26 a 40", "0", "1"}, {"De 41 a 55", "0", "0"},
                 {"Mas 65", "0", "1"},           {"De 56 a 65", "1", "0"}, {"Total", "3", "3"}}
        << false
        << ceros(serie("B", 310, 316) + serie("B", 319, 326),
                 {{"$B310$", "1"},
                  {"$B315$", "1"},
                  {"$B322$", "1"},
                  {"$B325$", "1"},
                  {"$B326$", "1"}});
    // Every record's orders; "No" is in the document's total, unknown is not.
    QTest::newRow("victimasImputadas")
        << "victimasImputadas"
        << "Victimas Imputadas" << QStringList{"Motivo", "Numero"}
        << Filas{{"Desconocida ", "1"},
                 {"Violencia cruzada", "1"},
                 {"Contradenuncia", "0"},
                 {"Otros ", "0"},
                 {"No ", "1"},
                 {"Total", "3"}}
        << false
        << Valores{
               {"$B300$", "1"}, {"$B301$", "0"}, {"$B302$", "0"}, {"$B303$", "1"}, {"$B304$", "2"}};
}

// Runs the same steps as perfilDeVictimas on conAgresores, plus the centring flag. The empty run
// checks only the row count and the zero values.
void tst_estadisticas2022Perfil::agresoresEdadesEImputadas()
{
    QFETCH(QString, estadistica);
    QFETCH(Filas, filas);
    QFETCH(bool, sinCentrar);
    QFETCH(Valores, valores);

    const resultadoEstadistica r = ejecutar(estadistica, conAgresores);
    comprobarTabla(r);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(r.tablas.first().sinCentrar, sinCentrar);
    QCOMPARE(r.valores, valores);

    const resultadoEstadistica vacio = ejecutar(estadistica, {});
    QCOMPARE(vacio.tablas.first().filas.size(), filas.size());
    for (const auto &v : vacio.valores)
        QCOMPARE(v.second, QStringLiteral("0"));
}

// ---- Court orders -------------------------------------------------------------------------

void tst_estadisticas2022Perfil::ordenesPrimeraYUltima()
{
    // Orders are read in list order: the first one's kind feeds medidasJudiciales and the last
    // one's stage feeds momentoJuridico. So antigua counts as kind 1 but with an unknown stage.
    datosMujer antigua = persona(1, 1);
    antigua.fechaPrimeraAtencion = QDate(2020, 2, 2);
    antigua.ordenesJudiciales
        = {orden(1, 2), orden(3, 4), orden(5, objetoAuxiliar::Desconocido_Momento_Juridico)};
    // First attended in August 2022, nueva is the one new victim under the default period, giving
    // "Con orden fin de vigencia" its "1" and "1".
    datosMujer nueva = persona(2, 2);
    nueva.fechaPrimeraAtencion = QDate(2022, 8, 2);
    nueva.ordenesJudiciales = {orden(2, objetoAuxiliar::Procedimiento_Cerrado_Otros)};
    // The child's order counts nowhere, and persona(4, 1), having no orders, adds to no row, so
    // the total is 2 of the four records.
    datosMujer hija = persona(3, 3);
    hija.ordenesJudiciales = {orden(1, 1)};
    const QList<datosMujer> mujeres{antigua, nueva, hija, persona(4, 1)};

    // The first order's kind; new victims are those first attended in the period.
    const resultadoEstadistica medidas = ejecutar("medidasJudiciales", mujeres);
    const informes::tablaInforme &t = medidas.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Medidas Judiciales"));
    QCOMPARE(t.cabecera, (QStringList{"Tipo Orden", "Numero Total", "Numero Nuevas"}));
    QCOMPARE(t.filas,
             (Filas{{"Desconocida", "0", "0"},
                    {"Con orden en vigor", "1", "0"},
                    {"Con orden fin de vigencia", "1", "1"},
                    {"Orden denegada", "0", "0"},
                    {"Orden no solicitada", "0", "0"},
                    {"Sin denuncia", "0", "0"},
                    {"Total", "2", "1"}}));
    // Rows are kinds 0 to 5 in code order. The cells $B285$ to $B289$ start at kind 1, so kinds 1
    // and 2 set $B285$ and $B286$, and kind 0 has no cell.
    QCOMPARE(medidas.valores, ceros(serie("B", 285, 289), {{"$B285$", "1"}, {"$B286$", "1"}}));
    // The first half of 2022 and "every year" (0) have no new victims here.
    QCOMPARE(ejecutar("medidasJudiciales", mujeres, {2022, 1}).tablas.first().filas.last(),
             (QStringList{"Total", "2", "0"}));
    QCOMPARE(ejecutar("medidasJudiciales", mujeres, {0, 0}).tablas.first().filas.last(),
             (QStringList{"Total", "2", "0"}));

    // The last order's stage; the on-screen total has code 0, "$B298$" not.
    const resultadoEstadistica momento = ejecutar("momentoJuridico", mujeres);
    QCOMPARE(momento.tablas.first().titulo,
             QStringLiteral(
                 "Momento juridico en que se encuentra la victima en relacion con su agresor"));
    // Nine stage rows, codes 0 to 8, followed by the total; row 8 holds nueva's last stage.
    QCOMPARE(momento.tablas.first().filas.size(), 10);
    QCOMPARE(momento.tablas.first().filas.at(0),
             (QStringList{"Desconocido Momento Juridico", "1"}));
    QCOMPARE(momento.tablas.first().filas.at(8), (QStringList{"Procedimiento Cerrado Otros", "1"}));
    QCOMPARE(momento.tablas.first().filas.last(), (QStringList{"Total", "2"}));
    // Cells $B290$ to $B297$ are stages 1 to 8, so nueva's stage 8 is $B297$. $B298$ reads "1"
    // because antigua's unknown stage is left out of it, while the screen's total is 2.
    QCOMPARE(momento.valores, ceros(serie("B", 290, 298), {{"$B297$", "1"}, {"$B298$", "1"}}));
}

// ---- Nationality and origin -------------------------------------------------------------

void tst_estadisticas2022Perfil::rankings()
{
    QList<datosMujer> mujeres;
    auto anadir = [&](int expediente, const QString &pais, const QString &zona,
                      QStringList agresores = {}) {
        // Ids follow insertion order starting at 1, so each record's id is unique.
        datosMujer m = persona(quint64(mujeres.size() + 1), expediente);
        m.paisOrigen = pais;
        m.zonaGeografica = zona;
        for (const QString &a : agresores) {
            objetoAuxiliar::datosAgresor ag;
            ag.paisOrigen = a;
            // The same text goes to the aggressor's country and region, so the origin ranking also
            // turns "marroquí" and "Española" into "marruecos" and "españa".
            ag.zonaGeografica = a;
            m.agresores << ag;
        }
        mujeres << m;
    };
    // Three Colombian and three Peruvian victims, kinds 1 and 2, tie at 3 on nationality and make
    // the 6 of "america".
    for (int i = 0; i < 3; ++i) {
        anadir(1, QStringLiteral("Colombia"), QStringLiteral("América"));
        anadir(2, QStringLiteral("Peru"), QStringLiteral("América"));
    }
    // "ESPAÑOLA" and the aggressor's "Española" both end up as "españa", and "marroquí" as
    // "marruecos". One victim and one aggressor therefore share the "españa" row.
    anadir(1, QStringLiteral("ESPAÑOLA"), QString(),
           {QStringLiteral("marroquí"), QStringLiteral("Española")});
    // Markup and a control character in a typed text.
    anadir(1, QStringLiteral("<b>A&B\x01"), QStringLiteral("Europa"));
    // Francia is a kind 3 record, so neither it nor its aggressor "Italia" appears in any ranking,
    // and the victim total is 8 of the 9 records.
    anadir(3, QStringLiteral("Francia"), QStringLiteral("Europa"), {QStringLiteral("Italia")});

    // Rows are sorted by victim count, most first. The two aggressors count only in the third
    // column.
    const resultadoEstadistica n = ejecutar("nacionalidad", mujeres);
    QCOMPARE(n.tablas.first().titulo, QStringLiteral("Nacionalidad"));
    QCOMPARE(n.tablas.first().cabecera, (QStringList{"Nacionalidad", "Victima", "Agresor"}));
    // Ties in descending key order; keys met only through aggressors last.
    QCOMPARE(n.tablas.first().filas,
             (Filas{{"peru", "3", "0"},
                    {"colombia", "3", "0"},
                    {"españa", "1", "1"},
                    {"<b>a&b\x01", "1", "0"},
                    {"marruecos", "0", "1"},
                    {"Total", "8", "2"}}));
    // Thirty rows of three cells, entry by entry; past the fifth all blank.
    QCOMPARE(n.valores.size(), 90);
    // Row i of the ranking fills $B370+i$ with its key, $B400+i$ with victims and $B430+i$ with
    // aggressors, row by row; thirty rows make the 90 pairs.
    QCOMPARE(marcadores(n).mid(0, 6),
             (QStringList{"$B371$", "$B401$", "$B431$", "$B372$", "$B402$", "$B432$"}));
    // As the expected list shows, $B374$ comes out with its markup escaped and the control
    // character gone, and row 4's aggressor cell $B434$ reads "0". Rows 6 and 30 come out empty.
    const QStringList celdas
        = textoTrasRelleno(n,
                           {"$B371$", "$B401$", "$B374$", "$B434$", "$B375$", "$B435$", "$B376$",
                            "$B406$", "$B436$", "$B400$", "$B460$"});
    QCOMPARE(
        celdas,
        (QStringList{"peru", "3", "&lt;b&gt;a&amp;b", "0", "marruecos", "1", "", "", "", "", ""}));

    // Origin: the region texts, normalised the same way; an empty text is
    // "desconocida" and ranks like any other.
    const resultadoEstadistica o = ejecutar("paisRegionOrigen", mujeres);
    QCOMPARE(o.tablas.first().titulo, QStringLiteral("Pais de Origen"));
    QCOMPARE(o.tablas.first().cabecera, (QStringList{"Procedencia", "Victima", "Agresor"}));
    // Region counts: six victims in "america", one in "europa" since Francia's record is left out,
    // and the Spanish victim's empty zone as "desconocida". The aggressors' texts give the last
    // two rows.
    QCOMPARE(o.tablas.first().filas,
             (Filas{{"america", "6", "0"},
                    {"europa", "1", "0"},
                    {"desconocida", "1", "0"},
                    {"marruecos", "0", "1"},
                    {"españa", "0", "1"},
                    {"Total", "8", "2"}}));
    // Region cells sit 100 above the nationality ones: key at $B470+i$, victims at $B500+i$,
    // aggressors at $B530+i$. Row 3 is "desconocida", so its aggressor cell $B533$ is "0", and row
    // 6's key $B476$ is empty.
    QCOMPARE(valor(o, "$B471$"), QStringLiteral("america"));
    QCOMPARE(valor(o, "$B501$"), QStringLiteral("6"));
    QCOMPARE(valor(o, "$B533$"), QStringLiteral("0"));
    QCOMPARE(valor(o, "$B476$"), QString());

    // No records: the total row alone, and thirty blank rows.
    const resultadoEstadistica vacio = ejecutar("nacionalidad", {});
    // With no keys only the total remains, and all 90 cells are empty text, not "0".
    QCOMPARE(vacio.tablas.first().filas, (Filas{{"Total", "0", "0"}}));
    QCOMPARE(vacio.valores.size(), 90);
    for (const auto &v : vacio.valores)
        QCOMPARE(v.second, QString());
}

void tst_estadisticas2022Perfil::rankingConMasDeTreintaEntradas()
{
    QList<datosMujer> mujeres;
    for (int i = 0; i < 31; ++i) {
        datosMujer m = persona(quint64(i + 1), 1);
        // The keys run from "zona 00" to "zona 30", padded to two digits so that text order
        // matches number order.
        m.zonaGeografica = QStringLiteral("zona %1").arg(i, 2, 10, QLatin1Char('0'));
        // The first entry seen by two victims.
        mujeres << m;
        // For i == 7 the same record, id included, is appended a second time. Counts follow
        // records rather than ids, so "zona 07" gets 2.
        if (i == 7)
            mujeres << m;
    }
    const resultadoEstadistica r = ejecutar("paisRegionOrigen", mujeres);
    // 31 keys plus the total: the table lists every key, including the one beyond the thirty
    // written to the document.
    QCOMPARE(r.tablas.first().filas.size(), 32);
    QCOMPARE(r.tablas.first().filas.last(), (QStringList{"Total", "32", "0"}));
    QCOMPARE(r.valores.size(), 90);
    // Traced: "zona 07" leads with 2, and the thirty ties at 1 follow in descending key order.
    // "zona 30" down to "zona 08" take rows 2 to 24, and "zona 06" to "zona 01" take rows 25 to
    // 30, leaving "zona 00" 31st.
    QCOMPARE(valor(r, "$B471$"), QStringLiteral("zona 07"));
    QCOMPARE(valor(r, "$B501$"), QStringLiteral("2"));
    QCOMPARE(valor(r, "$B472$"), QStringLiteral("zona 30"));
    // The 31st entry, "zona 00", is not written; no other table is touched.
    QCOMPARE(valor(r, "$B500$"), QStringLiteral("zona 01"));
    for (const auto &v : r.valores)
        QVERIFY(v.second != QStringLiteral("zona 00"));
    // The last placeholder is row 30's aggressor cell, $B530$ + 30.
    QCOMPARE(marcadores(r).last(), QStringLiteral("$B560$"));
}

// ---- Education, work, income, legal status -------------------------------------------------

void tst_estadisticas2022Perfil::formacionTrabajoIngresosYSituacionLegal_data()
{
    // persona gives id and case kind, then the education, work, income and legal status codes as
    // quint8.
    auto v = [](quint64 id, int expediente, int nivel, int laboral, int ingresos, int legal) {
        datosMujer m = persona(id, expediente);
        m.nivelEstudios = quint8(nivel);
        m.situacionLaboral = quint8(laboral);
        m.ingresos = quint8(ingresos);
        m.situacionLegal = quint8(legal);
        return m;
    };
    // This local agresor shadows the namespace helper and sets only education and work.
    auto agresor = [](int nivel, int laboral) {
        objetoAuxiliar::datosAgresor a;
        a.nivelEstudios = quint8(nivel);
        a.situacionLaboral = quint8(laboral);
        return a;
    };
    datosMujer v1 = v(1, 1, 2, objetoAuxiliar::Cuenta_Propia, 3, 1);
    v1.agresores = {agresor(0, 4), agresor(5, 0)};
    // The kind 4 record counts in none of these tables, and neither does its aggressor. Every row
    // is therefore traced from v1, the kind 2 record and the last record.
    datosMujer dependiente = v(3, 4, 1, 1, 1, 1);
    dependiente.agresores = {agresor(1, 1)};
    socioeconomicas = {v1, v(2, 2, 0, 1, 0, 3), dependiente, v(4, 1, 5, 4, 6, 0)};

    // In situacionLegal, codes 1, 3 and 0 give "with" 1, "without" 0 and "unknown" 1. Only "with"
    // and "without" have cells, $B681$ and $B682$.
    columnasTabla();
    // In actividadLaboral, the victims' codes 1 and 4 fill "Inactiva" and "Desempleada", and the
    // aggressors' 0 and 4 fill "Desconocido " and "Desempleada". Codes 1 to 4 pair $B651$ to
    // $B654$ with $B661$ to $B664$.
    QTest::addColumn<Valores>("valores");

    // Education traced: victims 2, 0 and 5, aggressors 0 and 5. The cells pair victim and
    // aggressor per code, from $B601$ and $B611$ for code 1 up to $B605$ and $B615$ for code 5, so
    // the unknown code 0 has no such pair.
    QTest::newRow("nivelFormacion")
        << "nivelFormacion"
        << "Nivel de formacion" << QStringList{"Estudios Alcanzados", "Victima", "Agresor"}
        << Filas{{"Desconocido ", "1", "1"},
                 {"Sin Estudios", "0", "0"},
                 {"Primarios", "1", "0"},
                 {"Medios", "0", "0"},
                 {"Sin homologar inmigrantes", "0", "0"},
                 {"Superiores", "1", "1"},
                 {"Total", "3", "2"}}
        << Valores{{"$B601$", "0"}, {"$B611$", "0"}, {"$B602$", "1"}, {"$B612$", "0"},
                   {"$B603$", "0"}, {"$B613$", "0"}, {"$B604$", "0"}, {"$B614$", "0"},
                   {"$B605$", "1"}, {"$B615$", "1"}, {"$B616$", "1"}};
    // Self-employed (5) is counted but in no row: the victims add up to 2 of 3.
    QTest::newRow("actividadLaboral")
        << "actividadLaboral"
        << "Situacion Laboral" << QStringList{"Situacion Laboral", "Victima", "Agresor"}
        << Filas{{"Desconocido ", "0", "1"},     {"Inactiva", "1", "0"},
                 {"Jornada completa", "0", "0"}, {"Jornada parcial", "0", "0"},
                 {"Desempleada", "1", "1"},      {"Total", "2", "2"}}
        << Valores{{"$B651$", "1"}, {"$B661$", "0"}, {"$B652$", "0"},
                   {"$B662$", "0"}, {"$B653$", "0"}, {"$B663$", "0"},
                   {"$B654$", "1"}, {"$B664$", "1"}, {"$B650$", "1"}};
    // Incomes 3, 0 and 6: code 0 is "Desconocido Ingreso", and codes 1 to 6 are $B671$ to $B676$,
    // so $B673$ and $B676$ hold the two known incomes.
    QTest::newRow("ingresosMensuales")
        << "ingresosMensuales"
        << "Ingresos Mensuales Victima" << QStringList{"Ingresos Mensuales", "Numero"}
        << Filas{{"Desconocido Ingreso", "1"},       {"Sin ingresos", "0"},
                 {"Ingresos hasta IPREM", "0"},      {"Ingresos hasta dos IPREM", "1"},
                 {"Ingresos hasta tres IPREM", "0"}, {"Ingresos hasta cuatro IPREM", "0"},
                 {"Ingresos mas cuatro IPREM", "1"}, {"Total", "3"}}
        << ceros(serie("B", 671, 676), {{"$B673$", "1"}, {"$B676$", "1"}});
    // One row: with, without, unknown; international protection (3) nowhere.
    QTest::newRow("situacionLegal")
        << "situacionLegal"
        << "Situacion Administrativa de las Extranjeras (No nacionalizadas)"
        << QStringList{"Con Autorizacion de Residencia y Trabajo",
                       "Sin Autorizacion de Residencia y Trabajo", "Desconocida Situacion Legal"}
        << Filas{{"1", "0", "1"}} << Valores{{"$B681$", "1"}, {"$B682$", "0"}};
}

// Runs each row on socioeconomicas and checks the table and the placeholder values; there is no
// empty run here.
void tst_estadisticas2022Perfil::formacionTrabajoIngresosYSituacionLegal()
{
    QFETCH(QString, estadistica);
    QFETCH(Valores, valores);

    const resultadoEstadistica r = ejecutar(estadistica, socioeconomicas);
    comprobarTabla(r);
    if (QTest::currentTestFailed())
        return;
    // The first figure of the legal status row takes a label's place: the
    // row's items are centred as usual, all but the first.
    QVERIFY(!r.tablas.first().sinCentrar);
    QCOMPARE(r.valores, valores);
}

// ---- Disability and special needs -----------------------------------------------------------

void tst_estadisticas2022Perfil::discapacidadYProblematicas()
{
    // persona gives id and case kind, then the problem code and the typed "other" text.
    auto p = [](quint64 id, int expediente, int problema, const QString &otro) {
        datosMujer m = persona(id, expediente);
        m.problematicaNecesidades = quint8(problema);
        m.otroProblematicaNecesidades = otro;
        return m;
    };
    // Kind 1 with the physical and sensory flags gives 1 and 1 in the adult row; its problem code
    // is 1 and its text "Ludopatía".
    datosMujer fisicaSensorial = p(1, 1, 1, QStringLiteral("Ludopatía"));
    fisicaSensorial.discapacidadFisica = true;
    fisicaSensorial.discapacidadSensorial = true;
    // Both psychic flags are set, yet the adult psychic cell is 1. Its text is empty, so it is
    // listed nowhere.
    datosMujer dosPsiquicas = p(2, 1, 1, QString());
    dosPsiquicas.discapacidadPsiquica = true;
    dosPsiquicas.discapacidadPsiquicaEnfermedad = true;
    // Kind 3, counted in the children row by its illness flag alone; its lowercase text stays a
    // separate entry.
    datosMujer hijo = p(3, 3, 0, QStringLiteral("ludopatía"));
    hijo.discapacidadPsiquicaEnfermedad = true;
    // Kind 5: its physical flag is not seen in the disability table, but its code 4 and its text
    // with a trailing blank still count in the problem tables.
    datosMujer especializada = p(4, 5, 4, QStringLiteral("Ludopatía "));
    especializada.discapacidadFisica = true;
    // Kind 4 lands in the dependents row through its sensory flag, and its code 2 and its text add
    // to the problem counts.
    datosMujer dependiente = p(5, 4, 2, QStringLiteral("Ludopatía"));
    dependiente.discapacidadSensorial = true;
    const QList<datosMujer> mujeres{fisicaSensorial, dosPsiquicas, hijo, especializada,
                                    dependiente};

    const resultadoEstadistica d = ejecutar("discapacidad", mujeres);
    QCOMPARE(d.tablas.first().titulo, QStringLiteral("Discapacidad"));
    QCOMPARE(d.tablas.first().cabecera,
             (QStringList{"Tipo de Victima", "Discapacidad Fisica", "Discapacidad Psiquica",
                          "Discapacidad Sensorial"}));
    // Both psychic flags count once; kind 5 is in no row and no total.
    QCOMPARE(d.tablas.first().filas,
             (Filas{{"Mujeres víctimas (adultas)", "1", "1", "1"},
                    {"Menores víctimas (adolescentes)", "0", "0", "0"},
                    {"Menores hijos de víctimas", "0", "1", "0"},
                    {"Personas dependientes de mujeres víctimas", "0", "0", "1"},
                    {"Total", "1", "2", "2"}}));
    // Cells run by row, then by column: $B70r$, $B71r$ and $B72r$ are physical, psychic and
    // sensory in row r, for r from 1 to 4. $B726$ to $B728$ are the three totals.
    QCOMPARE(d.valores,
             (Valores{{"$B701$", "1"},
                      {"$B711$", "1"},
                      {"$B721$", "1"},
                      {"$B702$", "0"},
                      {"$B712$", "0"},
                      {"$B722$", "0"},
                      {"$B703$", "0"},
                      {"$B713$", "1"},
                      {"$B723$", "0"},
                      {"$B704$", "0"},
                      {"$B714$", "0"},
                      {"$B724$", "1"},
                      {"$B726$", "1"},
                      {"$B727$", "2"},
                      {"$B728$", "2"}}));

    // Every record's problem code; then the typed texts, case and blanks
    // kept apart, whatever the code.
    const resultadoEstadistica p2 = ejecutar("problematicasONecesidadesEspeciales", mujeres);
    QCOMPARE(p2.tablas.size(), 2);
    QCOMPARE(p2.tablas.at(0).titulo,
             QStringLiteral("Violencia de Genero con Problematicas o necesidades añadidas"));
    QCOMPARE(p2.tablas.at(0).cabecera, (QStringList{"Tipo Problematica", "Numero"}));
    // Codes 1, 1, 0, 4 and 2 come from all five records: code 1 gets 2, and the kind 5 record's
    // code 4 is the "Otros" 1.
    QCOMPARE(p2.tablas.at(0).filas,
             (Filas{{"Desconocida ", "1"},
                    {"Exclusion social ", "2"},
                    {"Consumo de sustancias toxicas Drogodependencia ", "1"},
                    {"Salud mental ", "0"},
                    {"Otros con problematicas o necesidades anadidas ", "1"}}));
    QCOMPARE(p2.tablas.at(1).titulo,
             QStringLiteral("Lista Otras Problematicas o Necesidades Añadidas"));
    QCOMPARE(p2.tablas.at(1).cabecera, (QStringList{"Otras", "Numero"}));
    // Texts match exactly: "Ludopatía" appears twice (kinds 1 and 4), and the trailing-blank and
    // lowercase forms once each.
    QCOMPARE(p2.tablas.at(1).filas,
             (Filas{{"Ludopatía", "2"}, {"Ludopatía ", "1"}, {"ludopatía", "1"}}));
    // Cells $B751$ to $B754$ are codes 1 to 4, so code 0's 1 shows only on screen.
    QCOMPARE(p2.valores,
             (Valores{{"$B751$", "2"}, {"$B752$", "1"}, {"$B753$", "0"}, {"$B754$", "1"}}));

    // Without typed texts only the first window.
    QCOMPARE(ejecutar("problematicasONecesidadesEspeciales", {dosPsiquicas}).tablas.size(), 1);
}

// QTEST_GUILESS_MAIN supplies a main with a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_estadisticas2022Perfil)
#include "tst_estadisticas2022Perfil.moc"
