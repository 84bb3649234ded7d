// The 2022 statistics of referrals, ATENPRO, other dependants and economic
// grants: each on a small population worked out by hand, checked on its table
// rows and on its placeholder values in fill order.

#include <QtTest>

#include "pruebas2022.h"

using namespace pruebas2022;
using informes::resultadoEstadistica;

namespace {

// Builds a referral with only a destination code and a typed "other" text. When no text is passed,
// the text stays a null QString, and this test treats it as no "other" destination.
objetoAuxiliar::derivaciones derivacion(int destino, const QString &otro = QString())
{
    objetoAuxiliar::derivaciones d;
    d.destino = destino;
    d.destinoOtro = otro;
    return d;
}

// Builds a grant with a purpose and a state and nothing else. The decree date stays at its default
// unless the caller sets it, as objetoDeAyudas does for one grant to show that dates are ignored.
objetoAuxiliar::ayudasEconomicas ayuda(int tipo, int estado)
{
    objetoAuxiliar::ayudasEconomicas a;
    a.tipoAyuda = tipo;
    a.estadoAyuda = estado;
    return a;
}

// Every ATENPRO record is made on a kind 1 person, so kind plays no part in gestionesAtenpro. The
// management kind is narrowed to quint8. The withdrawal date QDate(1900, 1, 1) given to woman 3
// counts as a withdrawal in no period.
datosMujer conAtenpro(quint64 id, int gestion, const QDate &alta, const QDate &baja)
{
    datosMujer m = persona(id, 1);
    m.atenpro.tipoGestion = quint8(gestion);
    m.atenpro.fechaAlta = alta;
    m.atenpro.fechaBaja = baja;
    return m;
}

// Makes a record of kind Otra_persona_dependiente with a sex and a kinship code. These are the
// only records that parentescoVictima and evolucionMensualDependientes count.
datosMujer dependiente(quint64 id, int sexo, int parentesco)
{
    datosMujer m = persona(id, objetoAuxiliar::Otra_persona_dependiente);
    m.sexo = sexo;
    m.parentesco = parentesco;
    return m;
}

} // namespace

// Each private slot runs as one QtTest function, in the order declared.
class tst_estadisticas2022Derivaciones : public QObject
{
    Q_OBJECT

private slots:
    void derivaciones();
    void sinDerivacionesNoHayListaDeOtras();
    // QtTest calls this first, then runs gestionesAtenpro once per row added here.
    void gestionesAtenpro_data();
    void gestionesAtenpro();
    void evolucionMensualDependientes();
    void parentescoVictima();
    void objetoDeAyudas();
};

// ---- Referrals ---------------------------------------------------------------------

void tst_estadisticas2022Derivaciones::derivaciones()
{
    // Every record counts, whatever its kind; a typed "other" text counts in
    // the second list whatever the destination code.
    datosMujer a = persona(1, 1);
    // Two referrals go to Servicios_Sociales, one of them with text, which gives row 6 a count of
    // 2. The upper-case "Centro de día" here and in b adds up to 2 in the second list, and the
    // lower-case text adds 1.
    a.derivaciones = {derivacion(objetoAuxiliar::Servicios_Sociales),
                      derivacion(objetoAuxiliar::Servicios_Sociales, "centro de día"),
                      derivacion(objetoAuxiliar::OtrosDerivaciones, "Centro de día")};
    datosMujer b = persona(2, 5);
    // A kind 5 record: the crisis centre fills row 22, code 0 fills row 0, and OtrosDerivaciones
    // takes the "Otros" row to 2.
    b.derivaciones = {derivacion(objetoAuxiliar::Centro_de_Crisis_24_Horas_Violencia_Sexual),
                      derivacion(objetoAuxiliar::DesconocidoDerivacion),
                      derivacion(objetoAuxiliar::OtrosDerivaciones, "Centro de día")};
    // Kind 0 still counts: this referral alone makes Salud Mental 1.
    datosMujer c = persona(3, 0);
    c.derivaciones = {derivacion(objetoAuxiliar::Salud_Mental)};

    const resultadoEstadistica r = ejecutar("derivaciones", {a, b, c});
    QCOMPARE(r.tablas.size(), 2);
    const informes::tablaInforme &destinos = r.tablas.at(0);
    QCOMPARE(destinos.titulo, QStringLiteral("Derivaciones"));
    QCOMPARE(destinos.cabecera, (QStringList{"Centros Servicios", "Numero Mujeres"}));
    // 26 rows, code 0 included, no total.
    QCOMPARE(destinos.filas.size(), 26);
    QCOMPARE(destinos.filas.at(0), (QStringList{"DesconocidoDerivacion", "1"}));
    QCOMPARE(destinos.filas.at(1), (QStringList{"Salud Mental", "1"}));
    QCOMPARE(destinos.filas.at(6), (QStringList{"Servicios Sociales", "2"}));
    // "Derivaciones" is removed; keys ending in "Derivacion" stay whole.
    QCOMPARE(destinos.filas.at(19), (QStringList{"Otro Punto Municipal Derivacion", "0"}));
    QCOMPARE(destinos.filas.at(20), (QStringList{"Otros", "2"}));
    QCOMPARE(destinos.filas.at(22),
             (QStringList{"Centro de Crisis 24 Horas Violencia Sexual", "1"}));
    QCOMPARE(destinos.filas.at(25), (QStringList{"Derivacion CIASI", "0"}));

    // Texts differing in case are two rows, the upper-case initial first.
    const informes::tablaInforme &otras = r.tablas.at(1);
    QCOMPARE(otras.titulo, QStringLiteral("Lista Otras Derivaciones"));
    QCOMPARE(otras.cabecera, (QStringList{"Otras", "Numero"}));
    // Counting by exact text gives 2 for the upper-case text (from a and b) and 1 for the
    // lower-case one (from a).
    QCOMPARE(otras.filas, (Filas{{"Centro de día", "2"}, {"centro de día", "1"}}));

    // Codes 1 to 25 in code order; code 0 and the texts are never written.
    QCOMPARE(marcadores(r), serie("I", 1, 25));
    // $I1$ is Salud Mental, from c.
    QCOMPARE(valor(r, "$I1$"), QStringLiteral("1"));
    QCOMPARE(valor(r, "$I6$"), QStringLiteral("2"));
    QCOMPARE(valor(r, "$I20$"), QStringLiteral("2"));
    QCOMPARE(valor(r, "$I22$"), QStringLiteral("1"));
    // A code with no referral is still written, as "0".
    QCOMPARE(valor(r, "$I2$"), QStringLiteral("0"));
    // The 2022 document has cells up to code 20: code 22 goes nowhere.
    const QStringList documento = textoTrasRelleno(r, serie("I", 0, 20));
    // No value carries $I0$, so filling leaves the placeholder text in place.
    QCOMPARE(documento.first(), QStringLiteral("$I0$"));
    QCOMPARE(documento.at(6), QStringLiteral("2"));
    QCOMPARE(documento.at(20), QStringLiteral("2"));
}

// Both the empty list and a referral whose text is empty yield the destinations table alone. Row 8
// holds the Servicios_de_Empleo referral.
void tst_estadisticas2022Derivaciones::sinDerivacionesNoHayListaDeOtras()
{
    // Empty texts are no "other" destination: only the first window opens.
    datosMujer a = persona(1, 1);
    a.derivaciones = {derivacion(objetoAuxiliar::Servicios_de_Empleo, QString())};
    for (const QList<datosMujer> &mujeres : {QList<datosMujer>{}, QList<datosMujer>{a}}) {
        const resultadoEstadistica r = ejecutar("derivaciones", mujeres);
        QCOMPARE(r.tablas.size(), 1);
        QCOMPARE(r.tablas.first().filas.size(), 26);
        // With a present, row 8 is 1. With no records it is 0, yet all 26 rows are still built.
        QCOMPARE(r.tablas.first().filas.at(8).last(), mujeres.isEmpty() ? "0" : "1");
    }
}

// ---- ATENPRO -------------------------------------------------------------------------

void tst_estadisticas2022Derivaciones::gestionesAtenpro_data()
{
    // periodo 0 is the whole year, 1 the first half and 2 the second half, as in the row names.
    QTest::addColumn<int>("periodo");
    QTest::addColumn<Filas>("filas");
    QTest::addColumn<Valores>("valores");

    // Ordinary, registered in March and withdrawn in November; exceptional,
    // registered in 2021 and withdrawn in May; ordinary, registered in
    // August; unknown kind with dates in 2022, counted nowhere.
    QTest::newRow("anual")
        << 0 << Filas{{"Ordinarias", "2", "1"}, {"Excepcionales", "0", "1"}, {"Total", "2", "2"}}
        << Valores{{"$I50$", "2"}, {"$I51$", "0"}, {"$I52$", "2"}, {"$I53$", "2"}};
    // March's ordinary registration and May's exceptional withdrawal fall in January to June.
    // November, August and the 2021 registration do not.
    QTest::newRow("primer semestre")
        << 1 << Filas{{"Ordinarias", "1", "0"}, {"Excepcionales", "0", "1"}, {"Total", "1", "1"}}
        << Valores{{"$I50$", "1"}, {"$I51$", "0"}, {"$I52$", "1"}, {"$I53$", "1"}};
    // Only August's ordinary registration and November's ordinary withdrawal lie in July to
    // December.
    QTest::newRow("segundo semestre")
        << 2 << Filas{{"Ordinarias", "1", "1"}, {"Excepcionales", "0", "0"}, {"Total", "1", "1"}}
        << Valores{{"$I50$", "1"}, {"$I51$", "0"}, {"$I52$", "1"}, {"$I53$", "1"}};
}

void tst_estadisticas2022Derivaciones::gestionesAtenpro()
{
    QFETCH(int, periodo);
    QFETCH(Filas, filas);
    QFETCH(Valores, valores);

    // Woman 4's dates fall inside 2022 and are still left out of the totals: the annual
    // registrations total 2 comes from women 1 and 3.
    const QList<datosMujer> mujeres{
        conAtenpro(1, objetoAuxiliar::Ordinarias, QDate(2022, 3, 1), QDate(2022, 11, 30)),
        conAtenpro(2, objetoAuxiliar::Excepcionales, QDate(2021, 6, 1), QDate(2022, 5, 1)),
        conAtenpro(3, objetoAuxiliar::Ordinarias, QDate(2022, 8, 1), QDate(1900, 1, 1)),
        conAtenpro(4, objetoAuxiliar::Gestion_Desconocido, QDate(2022, 2, 1), QDate(2022, 9, 1))};
    // The second member of the pair picks the period for this row.
    const resultadoEstadistica r = ejecutar("gestionesAtenpro", mujeres, {2022, periodo});
    QCOMPARE(r.tablas.size(), 1);
    QCOMPARE(r.tablas.first().titulo, QStringLiteral("Gestiones de ATENPRO"));
    QCOMPARE(r.tablas.first().cabecera, (QStringList{"Gestion de ATENPRO", "ALTAS", "BAJAS"}));
    QCOMPARE(r.tablas.first().filas, filas);
    // The values carry ordinary and exceptional registrations and then two totals. The annual
    // exceptional withdrawal is 1 and neither total is 1, so withdrawals by kind have no
    // placeholder.
    QCOMPARE(r.valores, valores);
}

// ---- Other dependants --------------------------------------------------------------

void tst_estadisticas2022Derivaciones::evolucionMensualDependientes()
{
    // addDays of up to 3 keeps every "March" appointment on the 10th to 13th of March.
    const QDate marzo(2022, 3, 10);
    // Three psychology attentions in March, one marked "No"; one of unknown
    // attendance and one of 2021 that do not count.
    datosMujer d1 = dependiente(1, objetoAuxiliar::Mujer, 2);
    d1.citas
        = {citaDe(d1, marzo, psicologa),
           citaDe(d1, marzo.addDays(1), psicologa, objetoAuxiliar::Seguimiento, objetoAuxiliar::No),
           citaDe(d1, marzo.addDays(2), psicologa),
           citaDe(d1, marzo.addDays(3), psicologa, objetoAuxiliar::Seguimiento,
                  objetoAuxiliar::Desconocido),
           citaDe(d1, QDate(2021, 3, 10), psicologa)};
    // Seen in March by a social worker and a lawyer; in October by a
    // professional of no tested area and by the unlisted code.
    datosMujer d2 = dependiente(2, objetoAuxiliar::Hombre, 3);
    // The social and lawyer appointments add one person and one attention each to March. October's
    // unplaced professionals leave row 9 at zero, and December adds social only.
    d2.citas = {citaDe(d2, marzo, social), citaDe(d2, marzo, abogada),
                citaDe(d2, QDate(2022, 10, 1), otros), citaDe(d2, QDate(2022, 10, 2), noListado),
                citaDe(d2, QDate(2022, 12, 5), social)};
    // Other kinds add nothing.
    datosMujer w = persona(3, 1);
    // Kind 1 and kind 3 records add nothing here, though they have March appointments.
    w.citas = {citaDe(w, marzo, psicologa)};
    datosMujer h = persona(4, 3);
    h.citas = {citaDe(h, marzo, social)};

    const resultadoEstadistica r = ejecutar("evolucionMensualDependientes", {d1, d2, w, h});
    QCOMPARE(r.tablas.size(), 1);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Evolucion Mensual y Atencion Prestada"));
    QCOMPARE(t.cabecera,
             (QStringList{"Mes", "Atencion Psicologica Nº Personas",
                          "Atencion Psicologica Nº Atenciones", "Atencion Social  Nº Personas",
                          "Atencion Social  Nº Atenciones", "Atencion Juridica  Nº Personas",
                          "Atencion Juridica  Nº Atenciones", "Total  Nº Personas",
                          "Total  Nº Atenciones"}));
    QCOMPARE(t.filas.size(), 13);
    // The total persons are the area columns summed, 1 + 1 + 1 = 3, so d2 counts once in social
    // and once in legal. Attentions add up the same way: 3 + 1 + 1 = 5.
    QCOMPARE(t.filas.at(2), (QStringList{"Marzo", "1", "3", "1", "1", "1", "1", "3", "5"}));
    QCOMPARE(t.filas.at(9), (QStringList{"Octubre", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(t.filas.at(11), (QStringList{"Diciembre", "0", "0", "1", "1", "0", "0", "1", "1"}));
    // Social persons total 2 because d2 counts once in March and again in December.
    QCOMPARE(t.filas.at(12), (QStringList{"Total", "1", "3", "2", "2", "1", "1", "4", "6"}));

    // Month by month eight cells, then the four attention totals.
    QCOMPARE(r.valores.size(), 12 * 8 + 4);
    QStringList esperados;
    for (int m = 0; m < 12; ++m) {
        // The eight bases 1, 13, …, 85 are offset by the month. March (m = 2) gives $J3$, $J15$, …
        // $J87$.
        for (int base = 1; base <= 85; base += 12)
            esperados << informes::marcador("J", base + m);
    }
    // $J97$ to $J100$ hold the psychology, social, legal and overall attention totals (3, 2, 1,
    // 6). The persons totals get no placeholder.
    esperados << serie("J", 97, 100);
    QCOMPARE(marcadores(r), esperados);
    // $J36$ and $J48$ are base 25 and base 37 plus 11, the December social cells.
    const Valores marzoYTotales{{"$J3$", "1"},  {"$J15$", "3"}, {"$J27$", "1"}, {"$J39$", "1"},
                                {"$J51$", "1"}, {"$J63$", "1"}, {"$J75$", "3"}, {"$J87$", "5"},
                                {"$J36$", "1"}, {"$J48$", "1"}, {"$J97$", "3"}, {"$J98$", "2"},
                                {"$J99$", "1"}, {"$J100$", "6"}};
    for (const auto &v : marzoYTotales)
        QCOMPARE(valor(r, v.first), v.second);
    // $J10$ is base 1 plus 9, October psychology persons.
    QCOMPARE(valor(r, "$J10$"), QStringLiteral("0"));
}

void tst_estadisticas2022Derivaciones::parentescoVictima()
{
    // Kind 4 only, by sex; a sex outside the enumeration counts nowhere.
    datosMujer otroSexo = dependiente(5, 7, 1);
    // Kinship 2 on a kind 1 record is ignored, so "Padres Madres" stays 0.
    datosMujer mujer = persona(6, 1);
    mujer.parentesco = 2;
    // Code 3 has one woman and one man, code 6 one woman, and code 0 one woman, who shows only in
    // the first row.
    const QList<datosMujer> mujeres{dependiente(1, objetoAuxiliar::Hombre, 3),
                                    dependiente(2, objetoAuxiliar::Mujer, 6),
                                    dependiente(3, objetoAuxiliar::Mujer, 3),
                                    dependiente(4, objetoAuxiliar::Mujer, 0),
                                    otroSexo,
                                    mujer};
    const resultadoEstadistica r = ejecutar("parentescoVictima", mujeres);
    QCOMPARE(r.tablas.size(), 1);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Atencion Dependientes"));
    QCOMPARE(t.cabecera, (QStringList{"Parentesco", "Numero Mujeres", "Numero Hombres"}));
    QCOMPARE(t.filas,
             (Filas{{"Desconocido Parentesco", "1", "0"},
                    {"Hijos as mayores de edad", "0", "0"},
                    {"Padres Madres", "0", "0"},
                    {"Hermanos as", "1", "1"},
                    {"Otros Familiares", "0", "0"},
                    {"Sin Relacion de Parentesco", "0", "0"},
                    {"Hijos as menores de edad", "1", "0"}}));

    // Code by code, women then men; code 0 never.
    QStringList esperados;
    // For code k, women go to $J(109 + k)$ and men to $J(119 + k). Code 3 therefore lands on
    // $J112$ and $J122$.
    for (int k = 1; k <= 6; ++k)
        esperados << informes::marcador("J", 109 + k) << informes::marcador("J", 119 + k);
    QCOMPARE(marcadores(r), esperados);
    QCOMPARE(valor(r, "$J122$"), QStringLiteral("1"));
    QCOMPARE(valor(r, "$J112$"), QStringLiteral("1"));
    QCOMPARE(valor(r, "$J115$"), QStringLiteral("1"));
    QCOMPARE(valor(r, "$J110$"), QStringLiteral("0"));
    // The document has cells for codes 1 to 5 only: code 6 shows nowhere.
    const QStringList documento = serie("J", 110, 114) + serie("J", 120, 124);
    // $J115$ and $J125$ (code 6) are absent from the filled list, so the code 6 woman reaches no
    // cell.
    QCOMPARE(textoTrasRelleno(r, documento),
             (QStringList{"0", "0", "1", "0", "0", "0", "0", "1", "0", "0"}));
}

// ---- Economic grants ----------------------------------------------------------------

void tst_estadisticas2022Derivaciones::objetoDeAyudas()
{
    // Granted grants only, of every record whatever its kind or the grant's
    // dates; two of one purpose add two.
    datosMujer a = persona(1, 1);
    // Of the three housing grants only the granted one counts (1), and the two granted supplies
    // count 2. The 2019 decree date set below does not exclude the first grant.
    a.ayudas = {ayuda(objetoAuxiliar::Acceso_A_La_Vivienda, objetoAuxiliar::Se_Concede),
                ayuda(objetoAuxiliar::Acceso_A_La_Vivienda, objetoAuxiliar::En_Tramite),
                ayuda(objetoAuxiliar::Acceso_A_La_Vivienda, objetoAuxiliar::Denegada),
                ayuda(objetoAuxiliar::Suministros, objetoAuxiliar::Se_Concede),
                ayuda(objetoAuxiliar::Suministros, objetoAuxiliar::Se_Concede)};
    a.ayudas.first().fechaDecreto = QDate(2019, 5, 1);
    datosMujer b = persona(2, 4);
    // Transport is granted yet is missing from the table, while it reaches $1248$ and its total.
    // The two granted unknown-purpose grants make row 0 equal to 2. The grant in an unknown state
    // counts nowhere.
    b.ayudas
        = {ayuda(objetoAuxiliar::Transporte, objetoAuxiliar::Se_Concede),
           ayuda(objetoAuxiliar::Desconocida_Tipo_Ayuda, objetoAuxiliar::Se_Concede),
           ayuda(objetoAuxiliar::Desconocida_Tipo_Ayuda, objetoAuxiliar::Se_Concede),
           ayuda(objetoAuxiliar::Otras_Ayudas_Economicas, objetoAuxiliar::Se_Concede),
           ayuda(objetoAuxiliar::Escuelas_Infantiles, objetoAuxiliar::Estado_Ayuda_Desconocido)};

    // The table total is 2 + 1 + 2 + 1 = 6, code 0 included. The placeholder total is 1 + 2 + 1 +
    // 1 = 5, which covers codes 1 to 8 and puts $1240$ last.
    const resultadoEstadistica r = ejecutar("objetoDeAyudas", {a, b});
    QCOMPARE(r.tablas.size(), 1);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Concesiones Ayudas Economicas"));
    QCOMPARE(t.cabecera, (QStringList{"Objeto de la Ayuda", "Numero Mujeres Beneficiarias"}));
    // Codes 0 to 7 and their sum: purpose 0 shows, transport (8) does not.
    QCOMPARE(t.filas,
             (Filas{{"Desconocida Tipo Ayuda", "2"},
                    {"Escuelas Infantiles", "0"},
                    {"Apoyo Escolar", "0"},
                    {"Acceso A La Vivienda", "1"},
                    {"Suministros", "2"},
                    {"Acceso De Menores A Recursos De Formacion No Reglada", "0"},
                    {"Acceso De Menores A Recursos De Ocio Y Tiempo Libre", "0"},
                    {"Otras Ayudas Economicas", "1"},
                    {"Total", "6"}}));
    // Codes 1 to 8, then their sum: transport in the total, purpose 0 not.
    QCOMPARE(r.valores,
             (Valores{{"$1241$", "0"},
                      {"$1242$", "0"},
                      {"$1243$", "1"},
                      {"$1244$", "2"},
                      {"$1245$", "0"},
                      {"$1246$", "0"},
                      {"$1247$", "1"},
                      {"$1248$", "1"},
                      {"$1240$", "5"}}));
}

// Runs the tests without a GUI application. The .moc include below is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_estadisticas2022Derivaciones)
#include "tst_estadisticas2022Derivaciones.moc"
