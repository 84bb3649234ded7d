// The 2024 statistics of section B that differ from the year before: forms of
// violence in eighteen rows, charged victims, paternal visits, the
// aggressors' birth year, housing, work, legal status, disability and the
// rankings with a column of sons and daughters, in table and fill mode.

#include <QtTest>

#include "pruebas2024.h"

using namespace pruebas2024;
using informes::resultadoEstadistica;

namespace {

// Builds a record of the given kind with a stored age band and one violence entry per listed code,
// in list order; a repeated code adds two entries, so the record with two Violencia_Fisica entries
// puts 2 in that row.
datosMujer conEdad(quint64 id, int expediente, int rangoEdad, const QList<int> &violencias)
{
    datosMujer m = persona(id, expediente);
    m.rangoEdad = quint8(rangoEdad);
    for (const int v : violencias) {
        objetoAuxiliar::datosViolencia violencia;
        violencia.violenciaSufrida = v;
        m.tipoViolencias << violencia;
    }
    return m;
}

// Both fields default to empty strings, so a bare agresor() stands for an aggressor whose origin
// and zone were never filled in.
objetoAuxiliar::datosAgresor agresor(const QString &pais = QString(),
                                     const QString &zona = QString())
{
    objetoAuxiliar::datosAgresor a;
    a.paisOrigen = pais;
    a.zonaGeografica = zona;
    return a;
}

// Each placeholder with its value, all the others of the list "0".
Valores ceros(const QStringList &marcadores, const QMap<QString, QString> &distintos)
{
    // The pairs follow the order of marcadores, not of the map, so a comparison against this list
    // also checks the order of the report's placeholders; map keys absent from marcadores are
    // dropped.
    Valores v;
    for (const QString &m : marcadores)
        v << qMakePair(m, distintos.value(m, QStringLiteral("0")));
    return v;
}

} // namespace

// QtTest runs each private slot as one test function.
class tst_estadisticas2024Perfil : public QObject
{
    Q_OBJECT

private slots:
    void tiposViolencia();
    void viudasYParejasDeHecho();
    void victimasImputadas();
    void visitasPaternas();
    // QtTest pairs this with edadAgresor through the _data suffix and runs edadAgresor once per
    // row added here.
    void edadAgresor_data();
    void edadAgresor();
    void viviendaYTrabajo();
    void situacionLegal();
    void discapacidad();
    void rankingsConHijos();
    void rankingConMasDeTreintaNombres();
};

void tst_estadisticas2024Perfil::tiposViolencia()
{
    const QList<datosMujer> mujeres{
        conEdad(1, 1, objetoAuxiliar::De_26_a_40, {objetoAuxiliar::Violencia_Digital}),
        conEdad(2, 3, objetoAuxiliar::De_14_a_17,
                {objetoAuxiliar::Violencia_Fisica, objetoAuxiliar::Violencia_Fisica,
                 objetoAuxiliar::Agresiones_Sexuales}),
        conEdad(3, 4, objetoAuxiliar::De_41_a_55, {objetoAuxiliar::Violencia_Poderes}),
        conEdad(4, 1, objetoAuxiliar::Edad_Desconocida, {objetoAuxiliar::Violencia_Psicologica}),
        conEdad(5, 1, objetoAuxiliar::De_18_a_25,
                {objetoAuxiliar::Menores_Victimas_Violencia_Genero_Hijos}),
        conEdad(6, 2, objetoAuxiliar::Mas_65,
                {objetoAuxiliar::Violencia_Psicologica, objetoAuxiliar::Otras})};

    const resultadoEstadistica r = ejecutar("tiposViolencia", mujeres);
    const Filas &filas = r.tablas.first().filas;
    // Eighteen forms plus the first row, which sums the partner-violence forms: three adults and
    // one adolescent here.
    QCOMPARE(filas.size(), 19);
    QCOMPARE(filas.first(), (QStringList{"Violencia de Genero (realacion de pareja)", "3", "1"}));
    QCOMPARE(filas.at(1), (QStringList{"Violencia Psicologica", "1", "0"}));
    QCOMPARE(filas.at(2), (QStringList{"Violencia Fisica", "0", "2"}));
    QCOMPARE(filas.at(8), (QStringList{"Agresiones Sexuales", "0", "1"}));
    QCOMPARE(filas.at(10), (QStringList{"Menores Victimas Violencia Genero Hijos", "1", "0"}));
    QCOMPARE(filas.at(17), (QStringList{"Violencia Digital", "1", "0"}));
    QCOMPARE(filas.at(18), (QStringList{"Violencia Poderes", "1", "0"}));

    // The partner-violence forms by age group ("A" adults, "B" adolescents),
    // the others both together, in code order.
    QStringList esperados{"$B0216$", "$B0217$"};
    // Codes 218 to 235: c = 0 gives "$B0218A$" and "$B0218B$", c = 6 gives "$B0224$" and c = 16
    // gives "$B0234A$" and "$B0234B$"; with the two leading totals the list holds 2 + 8 × 2 + 10 =
    // 28 placeholders.
    for (int c = 0; c <= 17; ++c) {
        const QString numero = QStringLiteral("$B0%1").arg(218 + c);
        if (c <= 5 || c >= 16)
            esperados << numero + "A$" << numero + "B$";
        else
            esperados << numero + "$";
    }
    QCOMPARE(r.valores,
             ceros(esperados,
                   {{"$B0216$", "3"},
                    {"$B0217$", "1"},
                    {"$B0218A$", "1"},
                    {"$B0219B$", "2"},
                    {"$B0225$", "1"},
                    {"$B0227$", "1"},
                    {"$B0233$", "1"},
                    {"$B0234A$", "1"},
                    {"$B0235A$", "1"}}));
}

void tst_estadisticas2024Perfil::viudasYParejasDeHecho()
{
    // A widow in her own cell; a registered partner with the other and
    // unknown states in the next, which the 2024 template labels so.
    QList<datosMujer> mujeres;
    for (const int estado : {objetoAuxiliar::Viuda, objetoAuxiliar::Pareja_de_hecho,
                             objetoAuxiliar::Otro_Estado_Civil, objetoAuxiliar::Divorciada}) {
        // Ids come from the list's current size, giving 1 to 4 with no repeat.
        datosMujer m = persona(quint64(mujeres.size() + 1), 1);
        m.estadoCivil = quint8(estado);
        mujeres << m;
    }
    const resultadoEstadistica r = ejecutar("estadoCivil", mujeres);
    QCOMPARE(
        r.valores,
        (Valores{
            {"$B250$", "0"}, {"$B251$", "0"}, {"$B252$", "1"}, {"$B253$", "1"}, {"$B254$", "2"}}));
    QCOMPARE(r.tablas.first().filas.at(5), (QStringList{"Desconocido", "1"}));
}

void tst_estadisticas2024Perfil::victimasImputadas()
{
    // Every kind counts its orders; the total leaves the not charged out.
    datosMujer hijo = persona(1, 3);
    for (const int codigo : {1, 4, 4}) {
        objetoAuxiliar::datosOrdenJudicial orden;
        orden.victimaImputada = codigo;
        hijo.ordenesJudiciales << orden;
    }
    const resultadoEstadistica r = ejecutar("victimasImputadas", {hijo});
    QCOMPARE(r.tablas.first().filas,
             (Filas{{"Desconocida ", "0"},
                    {"Violencia cruzada", "1"},
                    {"Contradenuncia", "0"},
                    {"Otros ", "0"},
                    {"No ", "2"},
                    {"Total", "3"}}));
    // The table's total counts all three orders, while the last cell holds 1: the three orders
    // less the two coded 4 that the "No" row shows.
    QCOMPARE(
        r.valores,
        (Valores{
            {"$B300$", "1"}, {"$B301$", "0"}, {"$B302$", "0"}, {"$B303$", "2"}, {"$B304$", "1"}}));
}

void tst_estadisticas2024Perfil::visitasPaternas()
{
    // Women only, one count each with a known way; adolescents, and women
    // without a known way, are counted nowhere.
    QList<datosMujer> mujeres;
    // Each pair is the case-file kind and the visitasPaternas code; the rows sum to three, from
    // the three kind-1 women with codes 1, 2 and 5, so the kind-2 and kind-4 records add to no
    // row.
    const QList<QPair<int, int>> casos{{1, 1}, {1, 2}, {1, 5}, {1, 0}, {2, 2}, {4, 3}};
    for (const auto &c : casos) {
        datosMujer m = persona(quint64(mujeres.size() + 1), c.first);
        m.vivienda.visitasPaternas = quint8(c.second);
        // Three children each, yet every counted woman adds 1, so the count is per woman, not per
        // child.
        m.vivienda.numeroHijosMenores = 3;
        mujeres << m;
    }
    const resultadoEstadistica r = ejecutar("hijosVisitasPaternas", mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Hijas e Hijos con Visitas Paternas (Con el Agresor)"));
    QCOMPARE(t.cabecera, (QStringList{"Descripción", "Nº"}));
    QCOMPARE(t.filas,
             (Filas{{"A traves de PEF", "1"},
                    {"A traves de terceros", "1"},
                    {"Directamente la Mujer", "0"},
                    {"Solos no acompanados", "0"},
                    {"Sin Visitas", "1"}}));
    // "Sin Visitas" goes to a cell the template lacks.
    QCOMPARE(
        r.valores,
        (Valores{
            {"$B305$", "1"}, {"$B306$", "1"}, {"$B307$", "0"}, {"$B308$", "0"}, {"$B309$", "1"}}));
}

void tst_estadisticas2024Perfil::edadAgresor_data()
{
    QTest::addColumn<QDate>("nacimiento");
    QTest::addColumn<int>("rangoGuardado");
    QTest::addColumn<QString>("celda");
    // Each row gives the aggressor's birth date, the band stored on him and the cell expected to
    // hold 1; the first two rows differ by one day and land in different cells.
    QTest::newRow("1919, de 26 a 40")
        << QDate(1919, 12, 31) << int(objetoAuxiliar::De_26_a_40) << "$B326$";
    QTest::newRow("1920, más de 65")
        << QDate(1920, 1, 1) << int(objetoAuxiliar::Mas_65) << "$B325$";
    // A 1900 date goes to the same cell as an invalid QDate, and the stored Mas_65 band is not
    // used for it, unlike the 1920 row.
    QTest::newRow("sin fecha, más de 65")
        << QDate(1900, 1, 1) << int(objetoAuxiliar::Mas_65) << "$B326$";
    QTest::newRow("fecha inválida") << QDate() << int(objetoAuxiliar::De_18_a_25) << "$B326$";
    QTest::newRow("1985, de 26 a 40")
        << QDate(1985, 5, 5) << int(objetoAuxiliar::De_26_a_40) << "$B322$";
}

void tst_estadisticas2024Perfil::edadAgresor()
{
    QFETCH(QDate, nacimiento);
    QFETCH(int, rangoGuardado);
    QFETCH(QString, celda);
    // The victim counts by her stored band, whatever her birth date.
    datosMujer mujer = persona(1, 2);
    mujer.rangoEdad = objetoAuxiliar::De_41_a_55;
    mujer.fechaNacimiento = QDate(1910, 1, 1);
    objetoAuxiliar::datosAgresor a = agresor();
    a.fechaNacimiento = nacimiento;
    a.rangoEdad = quint8(rangoGuardado);
    mujer.agresores << a;

    const resultadoEstadistica r = ejecutar("rangoDeEdad", {mujer});
    // Only her cell and the aggressor's cell hold 1; every other placeholder of both series must
    // be "0", in series order.
    QCOMPARE(r.valores,
             ceros(serie("B", 310, 316) + serie("B", 319, 326), {{"$B314$", "1"}, {celda, "1"}}));
    // One victim and one aggressor, whatever band the aggressor falls in.
    QCOMPARE(r.tablas.first().filas.last(), (QStringList{"Total", "1", "1"}));
}

void tst_estadisticas2024Perfil::viviendaYTrabajo()
{
    // Housing: every code has its row and its cell but the unknown, which has
    // a row only.
    QList<datosMujer> mujeres;
    // Codes 8, 8, 0, 10 and 6: the row index equals the code, so the twelve rows are codes 0 to 10
    // and the total.
    for (const int codigo : {8, 8, 0, 10, 6}) {
        datosMujer m = persona(quint64(mujeres.size() + 1), 1);
        m.vivienda.estadoVivienda = quint8(codigo);
        mujeres << m;
    }
    const resultadoEstadistica vivienda = ejecutar("situacionVivienda", mujeres);
    const Filas &filas = vivienda.tablas.first().filas;
    QCOMPARE(filas.size(), 12);
    QCOMPARE(filas.at(0), (QStringList{"Estado Desconocido", "1"}));
    QCOMPARE(filas.at(8), (QStringList{"Casa Agresor", "2"}));
    QCOMPARE(filas.at(10), (QStringList{"Habitacion Alquilada Compartida", "1"}));
    QCOMPARE(filas.last(), (QStringList{"Total", "5"}));
    // The cell is 349 plus the code: 6 gives $B355$, 8 gives $B357$ with 2, 10 gives $B359$; code
    // 0 would give $B349$, outside the series, hence the unknown state's row without a cell.
    QCOMPARE(vivienda.valores,
             ceros(serie("B", 350, 359), {{"$B355$", "1"}, {"$B357$", "2"}, {"$B359$", "1"}}));

    // Work: self-employed and employed by others have rows and cells.
    datosMujer propia = persona(1, 1);
    propia.situacionLaboral = objetoAuxiliar::Cuenta_Propia;
    objetoAuxiliar::datosAgresor ajena = agresor();
    ajena.situacionLaboral = objetoAuxiliar::Cuenta_Ajena;
    // One aggressor with a known state and one left default, which the table counts under the
    // unknown row.
    propia.agresores << ajena << agresor();
    const resultadoEstadistica trabajo = ejecutar("actividadLaboral", {propia});
    QCOMPARE(trabajo.tablas.first().filas,
             (Filas{{"Desconocido ", "0", "1"},
                    {"Inactiva", "0", "0"},
                    {"Jornada completa", "0", "0"},
                    {"Jornada parcial", "0", "0"},
                    {"Desempleada", "0", "0"},
                    {"Cuenta Propia", "1", "0"},
                    {"Cuenta Ajena", "0", "1"},
                    {"Total", "1", "2"}}));
    QStringList celdas;
    // Victims' cells at 650 + c and aggressors' at 660 + c, alternating: the Cuenta Propia victim
    // hits $B655$ and the Cuenta Ajena aggressor $B666$; a single $B650$ follows, here holding the
    // unknown aggressor.
    for (int c = 1; c <= 6; ++c)
        celdas << QStringLiteral("$B%1$").arg(650 + c) << QStringLiteral("$B%1$").arg(660 + c);
    QCOMPARE(
        trabajo.valores,
        ceros(celdas + QStringList{"$B650$"}, {{"$B655$", "1"}, {"$B666$", "1"}, {"$B650$", "1"}}));
}

void tst_estadisticas2024Perfil::situacionLegal()
{
    QList<datosMujer> mujeres;
    // Each pair is the case-file kind and the situacionLegal code; four records but the row sums
    // to three, so one is left out.
    const QList<QPair<int, int>> casos{{1, 3}, {2, 0}, {1, 1}, {3, 2}};
    for (const auto &c : casos) {
        datosMujer m = persona(quint64(mujeres.size() + 1), c.first);
        m.situacionLegal = quint8(c.second);
        mujeres << m;
    }
    const resultadoEstadistica r = ejecutar("situacionLegal", mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.cabecera,
             (QStringList{"Con Autorizacion de Residencia y Trabajo",
                          "Sin Autorizacion de Residencia y Trabajo",
                          "Autorizacion de estancia Proteccion Internacional",
                          "Desconocida Situacion Legal"}));
    QCOMPARE(t.filas, (Filas{{"1", "0", "1", "1"}}));
    // Three cells for four columns: the unknown column appears in the table only.
    QCOMPARE(r.valores, (Valores{{"$B681$", "1"}, {"$B682$", "0"}, {"$B683$", "1"}}));
}

void tst_estadisticas2024Perfil::discapacidad()
{
    datosMujer mayor = persona(1, 7);
    mayor.discapacidadFisica = true;
    // Kind 8 is not among the five rows, and the physical total of 1 shows this record is left
    // out.
    datosMujer familiar = persona(2, 8);
    familiar.discapacidadFisica = true;
    datosMujer ambas = persona(3, 1);
    ambas.discapacidadPsiquica = true;
    // Both flags on one record count it in two columns, mental illness and intellectual.
    ambas.discapacidadPsiquicaEnfermedad = true;
    datosMujer dependiente = persona(4, 4);
    dependiente.discapacidadSensorial = true;

    const resultadoEstadistica r = ejecutar("discapacidad", {mayor, familiar, ambas, dependiente});
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.cabecera,
             (QStringList{"Tipo de Victima", "Discapacidad Fisica", "Discapacidad Sensorial",
                          "Discapacidad Enfermedad Mental", "Discapacidad Intelectual"}));
    QCOMPARE(t.filas,
             (Filas{{"Mujeres víctimas (adultas)", "0", "0", "1", "1"},
                    {"Menores víctimas (adolescentes)", "0", "0", "0", "0"},
                    {"Menores hijos de víctimas", "0", "0", "0", "0"},
                    {"Hijos de víctima Mayores de edad", "1", "0", "0", "0"},
                    {"Personas dependientes de mujeres víctimas", "0", "1", "0", "0"},
                    {"Total", "1", "1", "1", "1"}}));
    QStringList celdas;
    // Cell is the column's base plus the row number: n = 1 gives $B701$, $B711$, $B721$ and
    // $B731$; the four column totals $B740$ to $B743$ come last.
    for (int n = 1; n <= 5; ++n) {
        for (const int base : {700, 710, 720, 730})
            celdas << QStringLiteral("$B%1$").arg(base + n);
    }
    celdas += serie("B", 740, 743);
    QCOMPARE(r.valores,
             ceros(celdas,
                   {{"$B721$", "1"},
                    {"$B731$", "1"},
                    {"$B714$", "1"},
                    {"$B705$", "1"},
                    {"$B740$", "1"},
                    {"$B741$", "1"},
                    {"$B742$", "1"},
                    {"$B743$", "1"}}));
}

void tst_estadisticas2024Perfil::rankingsConHijos()
{
    QList<datosMujer> registros;
    // Ids come from the list's size, so each call adds a new record with the next id.
    auto anadir = [&](int expediente, const QString &pais, const QString &zona,
                      const QList<objetoAuxiliar::datosAgresor> &agresores = {}) {
        datosMujer m = persona(quint64(registros.size() + 1), expediente);
        m.paisOrigen = pais;
        m.zonaGeografica = zona;
        m.agresores = agresores;
        registros << m;
    };
    // "Española" and "española" join into one "españa" row with 2 aggressors, so letter case does
    // not split names.
    anadir(1, "Colombiana", "Caribe",
           {agresor("Española", "Península"), agresor("española", "Península")});
    anadir(2, "Rumana", "Europa del Este");
    // A child's own record: the sons' and daughters' column, under its own
    // text; its aggressors are not read.
    anadir(3, "Rumana", "Europa del Este", {agresor("Italiana", "Europa")});
    anadir(3, "Marroquí", "Magreb");
    // Adult sons and daughters are in neither table.
    anadir(7, "Francesa", "Europa");
    anadir(1, "A & B", "<Norte>");

    const resultadoEstadistica n = ejecutar("nacionalidad", registros);
    const informes::tablaInforme &tn = n.tablas.first();
    QCOMPARE(tn.cabecera, (QStringList{"Nacionalidad", "Victima", "Agresor", "Hijos E Hijas"}));
    // Names appear in lower case; the kind-7 record's "Francesa" has no row, and the Italian
    // aggressor of the child's record is not counted.
    QCOMPARE(tn.filas,
             (Filas{{"rumania", "1", "0", "1"},
                    {"colombia", "1", "0", "0"},
                    {"a & b", "1", "0", "0"},
                    {"marruecos", "0", "0", "1"},
                    {"españa", "0", "2", "0"},
                    {"Total", "3", "2", "2"}}));
    // Thirty ranks of four cells: names, victims, aggressors, sons and
    // daughters; the ranks past the fifth emptied, the thirtieth included.
    QCOMPARE(n.valores.size(), 120);
    // Rank k uses $B(370+k)$ for the name, $B(400+k)$ victims, $B(430+k)$ aggressors and
    // $B(460+k)$ children; thirty ranks give 120 placeholders, the thirtieth ending at $B400$,
    // $B430$, $B460$ and $B490$.
    QCOMPARE(marcadores(n).mid(0, 8),
             (QStringList{"$B371$", "$B401$", "$B431$", "$B461$", "$B372$", "$B402$", "$B432$",
                          "$B462$"}));
    // After filling, "&" comes out as "&amp;"; rank 3 is "a & b", rank 4 "marruecos", rank 5 holds
    // españa's 2 aggressors at $B435$, and rank 6 on are empty.
    QCOMPARE(
        textoTrasRelleno(n,
                         {"$B371$", "$B461$", "$B373$", "$B374$", "$B464$", "$B435$", "$B376$",
                          "$B466$", "$B400$", "$B430$", "$B460$", "$B490$"}),
        (QStringList{"rumania", "1", "a &amp; b", "marruecos", "1", "2", "", "", "", "", "", ""}));

    // Origin: names from "$B501$", the counts from "$B531$" with a letter for
    // the aggressors ("A") and the sons and daughters ("H").
    const resultadoEstadistica o = ejecutar("paisRegionOrigen", registros);
    QCOMPARE(o.tablas.first().cabecera,
             (QStringList{"Procedencia", "Victima", "Agresor", "Hijos E Hijas"}));
    QCOMPARE(o.tablas.first().filas,
             (Filas{{"europa del este", "1", "0", "1"},
                    {"caribe", "1", "0", "0"},
                    {"<norte>", "1", "0", "0"},
                    {"peninsula", "0", "2", "0"},
                    {"magreb", "0", "0", "1"},
                    {"Total", "3", "2", "2"}}));
    QCOMPARE(o.valores.size(), 120);
    // Rank k uses $B(500+k)$ for the name and $B(530+k)$ for the counts, so names end at $B530$
    // just before the first count cell $B531$.
    QCOMPARE(marcadores(o).mid(0, 4), (QStringList{"$B501$", "$B531$", "$B531A$", "$B531H$"}));
    // "<" and ">" come out escaped, and the zone "Península" is listed as "peninsula".
    QCOMPARE(textoTrasRelleno(o,
                              {"$B503$", "$B504$", "$B534A$", "$B535H$", "$B506$", "$B536A$",
                               "$B530$", "$B560$", "$B560A$", "$B560H$"}),
             (QStringList{"&lt;norte&gt;", "peninsula", "2", "1", "", "", "", "", "", ""}));

    // No records: the total alone, every rank emptied.
    const resultadoEstadistica vacio = ejecutar("paisRegionOrigen", {});
    // With no names every rank's cell is emptied to an empty string rather than "0".
    QCOMPARE(vacio.tablas.first().filas, (Filas{{"Total", "0", "0", "0"}}));
    QCOMPARE(vacio.valores.size(), 120);
    for (const auto &v : vacio.valores)
        QCOMPARE(v.second, QString());
}

void tst_estadisticas2024Perfil::rankingConMasDeTreintaNombres()
{
    // Thirty-five names: the table lists all, the document the first thirty,
    // and no rank reaches a cell of another column or table.
    QList<datosMujer> mujeres;
    for (int i = 0; i < 35; ++i) {
        // Odd i gives a kind-1 victim, even i a kind-3 child: 17 victims and 18 children, matching
        // the total row.
        datosMujer m = persona(quint64(i + 1), i % 2 ? 1 : 3);
        // Two-digit zero padding gives "pais 00" to "pais 34".
        m.paisOrigen = QStringLiteral("pais %1").arg(i, 2, 10, QLatin1Char('0'));
        m.zonaGeografica = m.paisOrigen;
        mujeres << m;
    }
    for (const QString nombre : {"nacionalidad", "paisRegionOrigen"}) {
        const resultadoEstadistica r = ejecutar(nombre, mujeres);
        // All 35 names plus the total, though only thirty reach the document.
        QCOMPARE(r.tablas.first().filas.size(), 36);
        QCOMPARE(r.tablas.first().filas.last(), (QStringList{"Total", "17", "0", "18"}));
        QCOMPARE(r.valores.size(), 120);
        const QStringList todos = marcadores(r);
        // 120 distinct placeholders, so no rank's cell repeats another's.
        QCOMPARE(QSet<QString>(todos.cbegin(), todos.cend()).size(), 120);
    }
    const resultadoEstadistica n = ejecutar("nacionalidad", mujeres);
    // Victims first (odd numbers, descending), then the children's names.
    QCOMPARE(valor(n, "$B371$"), QStringLiteral("pais 33"));
    QCOMPARE(valor(n, "$B401$"), QStringLiteral("1"));
    // The 17 victims take ranks 1 to 17; rank 18 starts the children with "pais 34", whose
    // victims' cell $B418$ is 0 and children's cell $B478$ is 1.
    QCOMPARE(valor(n, "$B388$"), QStringLiteral("pais 34"));
    QCOMPARE(valor(n, "$B418$"), QStringLiteral("0"));
    QCOMPARE(valor(n, "$B478$"), QStringLiteral("1"));
    // Children descend by two from rank 18, so rank 30 gets 34 − 2 × 12 = "pais 10".
    QCOMPARE(valor(n, "$B400$"), QStringLiteral("pais 10"));
    // The nationality result holds no $B501$, so its ranks do not spill into the origin table's
    // cells.
    QCOMPARE(valor(n, "$B501$"), QStringLiteral("<ausente>"));
}

QTEST_GUILESS_MAIN(tst_estadisticas2024Perfil)
#include "tst_estadisticas2024Perfil.moc"
