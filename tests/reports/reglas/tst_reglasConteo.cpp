// The counting rules every report statistic shares: attended case kinds, the
// two case classifiers, the appointments that count, the period test, the
// violence tally and the month tallies, with unset and invalid dates and
// report year 0.

#include <QtTest>

#include "instalacionPrueba.h"
#include "registrosPrueba.h"
#include "reports/reglas/reglasConteo.h"

using namespace informes;
using datosCita = objetoAuxiliar::datosCita;
using datosMujer = objetoAuxiliar::datosMujer;

namespace {

// The date the tests use for a date that was never filled in. It is a valid QDate, unlike QDate(),
// and the rows below keep the two apart. For example, report year 0 puts a sinFecha appointment in
// every period, but with year 2022 an invalid date is in no period.
const QDate sinFecha(1900, 1, 1);

// The generic installation's list: 1 social worker, 3 psychologist, 5 lawyer,
// 6 municipal and 7 itinerant child psychologists, 8 coordinator (social),
// 9 "Todas" and 10 "Otros" (other professionals), 11 educator, 0 no area.
tablaAreas areasGenericas()
{
    // Builds a new table from the test installation's "TipoProfesional" list on each call. The
    // codes listed above are the only meanings the rows rely on.
    return tablaAreas::desdeLista(pruebas::listaParametros(QStringLiteral("TipoProfesional")));
}

// Every appointment made here has id 7, so ids collide unless a test sets one, as tallasPorMes
// does. It is booked at 10:00, and attendance defaults to Si so that it counts unless a row asks
// otherwise.
datosCita citaEn(const QDate &fecha, int profesional, int acude = objetoAuxiliar::Si)
{
    datosCita c = pruebas::cita(7, QDateTime(fecha, QTime(10, 0)), profesional);
    c.acude = acude;
    return c;
}

// Sets only the first attention date, the leave date and the closed flag on woman 1. Every other
// field is whatever pruebas::mujer gives.
datosMujer caso(const QDate &primera, const QDate &fechaBaja, bool cerrado)
{
    datosMujer m = pruebas::mujer(1);
    m.fechaPrimeraAtencion = primera;
    m.baja.fechaBaja = fechaBaja;
    m.baja.baja = cerrado;
    return m;
}

} // namespace

// Each slot with a _data partner runs once per row added there, and reads that row's columns by
// name with QFETCH.
class tst_reglasConteo : public QObject
{
    Q_OBJECT

private slots:
    void expedientesAtendidos_data();
    void expedientesAtendidos();
    void clasificadores_data();
    void clasificadores();
    void periodo_data();
    void periodo();
    void citasQueCuentan_data();
    void citasQueCuentan();
    // Reuses the rows of citasQueCuentan_data, so counting through a tablaCitas must agree with
    // counting the stored list for every row.
    void citasQueCuentanEnLaTabla_data() { citasQueCuentan_data(); }
    void citasQueCuentanEnLaTabla();
    void tablaDeCitas();
    void tablaDeOtrosRegistros();
    void mesesYReservasDeLaTabla();
    void areasDeUnaListaSinNombres();
    void primeraArea();
    void tiposViolencia_data();
    void tiposViolencia();
    void tallasPorMes();
    void listaEspera_data();
    void listaEspera();
    void etiquetas();
};

void tst_reglasConteo::expedientesAtendidos_data()
{
    QTest::addColumn<int>("expediente");
    QTest::addColumn<bool>("sinAmpliar");
    QTest::addColumn<bool>("ampliado");
    // Indexed by code. Column 0 is the answer without widening and column 1 the answer with it.
    // Codes 1, 4 and 8 are attended either way, codes 2, 3 and 7 only when widened, and codes 0,
    // 5, 6 and 9 never. For example, row 2 is {false, true}.
    const bool atendido[][2]
        = {{false, false}, {true, true},   {false, true}, {false, true}, {true, true},
           {false, false}, {false, false}, {false, true}, {true, true},  {false, false}};
    // The bound must match the array's ten rows. A new code needs both a wider loop and another
    // pair.
    for (int codigo = 0; codigo <= 9; ++codigo)
        QTest::addRow("%d", codigo) << codigo << atendido[codigo][0] << atendido[codigo][1];
}

void tst_reglasConteo::expedientesAtendidos()
{
    QFETCH(int, expediente);
    QFETCH(bool, sinAmpliar);
    QFETCH(bool, ampliado);
    QCOMPARE(esExpedienteAtendido(expediente, false), sinAmpliar);
    QCOMPARE(esExpedienteAtendido(expediente, true), ampliado);
}

// Each row names the one slot of each tally that must end at 1. clasificarCaso has three slots and
// clasificarCasoServicio has four. The last column is the same case with the flag set.
void tst_reglasConteo::clasificadores_data()
{
    QTest::addColumn<QDate>("primera");
    QTest::addColumn<QDate>("fechaBaja");
    QTest::addColumn<bool>("cerrado");
    QTest::addColumn<int>("anno");
    QTest::addColumn<int>("caso");     // slot of clasificarCaso
    QTest::addColumn<int>("servicio"); // clasificarCasoServicio without the flag
    QTest::addColumn<int>("conBaja");  // and with it

    // First attention falls in the report year and there is no leave, so the case is new in all
    // three tallies.
    QTest::newRow("nuevo") << QDate(2022, 3, 1) << sinFecha << false << 2022 << 0 << 0 << 0;
    // Reopened for the case, new for the service, left with the flag.
    QTest::newRow("reabierto en el año")
        << QDate(2022, 3, 1) << QDate(2022, 5, 1) << false << 2022 << 1 << 0 << 3;
    // Closed, with the leave in 2021 before the report year: slot 2 everywhere, and the flag
    // changes nothing.
    QTest::newRow("cerrado hace dos años")
        << QDate(2020, 1, 1) << QDate(2021, 1, 1) << true << 2022 << 2 << 2 << 2;
    // Left in 2021 but not closed, so it counts as reopened (slot 1) for both the case and the
    // service.
    QTest::newRow("reabierto de antes")
        << QDate(2020, 1, 1) << QDate(2021, 6, 1) << false << 2022 << 1 << 1 << 1;
    // Leave inside the report year on a closed case: slot 2, except that the flag moves the
    // service tally to slot 3.
    QTest::newRow("baja en el año cerrada")
        << QDate(2020, 1, 1) << QDate(2022, 6, 1) << true << 2022 << 2 << 2 << 3;
    // An invalid leave date behaves like the row above: slot 2, and slot 3 once the flag is set.
    QTest::newRow("fecha de baja inválida")
        << QDate(2020, 1, 1) << QDate() << false << 2022 << 2 << 2 << 3;
    // The year of an invalid date reads as 0, which is not 2022, so the case is not new.
    QTest::newRow("primera atención inválida")
        << QDate() << sinFecha << false << 2022 << 2 << 2 << 2;
    // Year 0 compares the year of an invalid date (0) as equal.
    QTest::newRow("año 0, primera inválida") << QDate() << sinFecha << false << 0 << 0 << 0 << 0;
    // With report year 0, a first attention dated 2022 no longer matches, so the case falls to
    // slot 2.
    QTest::newRow("año 0, primera fijada")
        << QDate(2022, 3, 1) << sinFecha << false << 0 << 2 << 2 << 2;
    // Year 0 with a set first attention and an invalid leave date ends like the 2022 row with an
    // invalid leave: 2, 2, and 3 with the flag.
    QTest::newRow("año 0, baja inválida")
        << QDate(2022, 3, 1) << QDate() << false << 0 << 2 << 2 << 3;
}

void tst_reglasConteo::clasificadores()
{
    QFETCH(QDate, primera);
    QFETCH(QDate, fechaBaja);
    QFETCH(bool, cerrado);
    QFETCH(int, anno);
    QFETCH(int, caso);
    QFETCH(int, servicio);
    QFETCH(int, conBaja);
    // The global-scope qualifier is needed because QFETCH above declared a local int named caso,
    // which hides the helper.
    const datosMujer m = ::caso(primera, fechaBaja, cerrado);

    // Starts at zero, so equality with the one-hot array below also proves that no other slot was
    // touched.
    std::array<int, 3> c3{};
    clasificarCaso(m, anno, c3);
    std::array<int, 3> esperado3{};
    esperado3[size_t(caso)] = 1;
    QCOMPARE(c3, esperado3);

    std::array<int, 4> c4{};
    clasificarCasoServicio(m, anno, c4, false);
    std::array<int, 4> esperado4{};
    esperado4[size_t(servicio)] = 1;
    QCOMPARE(c4, esperado4);

    std::array<int, 4> c4b{};
    clasificarCasoServicio(m, anno, c4b, true);
    std::array<int, 4> esperado4b{};
    esperado4b[size_t(conBaja)] = 1;
    QCOMPARE(c4b, esperado4b);
}

// Period 0 is the whole year, 1 is January to June and 2 is July to December. The rows test the 30
// June / 1 July edge from both sides. Year 0 accepts any date, even sinFecha, while an invalid
// date fails under 2022.
void tst_reglasConteo::periodo_data()
{
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<int>("anno");
    QTest::addColumn<int>("periodo");
    QTest::addColumn<bool>("dentro");
    QTest::newRow("año entero") << QDate(2022, 12, 31) << 2022 << 0 << true;
    QTest::newRow("otro año") << QDate(2021, 12, 31) << 2022 << 0 << false;
    QTest::newRow("junio, primer semestre") << QDate(2022, 6, 30) << 2022 << 1 << true;
    QTest::newRow("julio, primer semestre") << QDate(2022, 7, 1) << 2022 << 1 << false;
    QTest::newRow("julio, segundo semestre") << QDate(2022, 7, 1) << 2022 << 2 << true;
    QTest::newRow("marzo, segundo semestre") << QDate(2022, 3, 1) << 2022 << 2 << false;
    QTest::newRow("año 0, cualquier fecha") << QDate(2019, 3, 1) << 0 << 2 << true;
    QTest::newRow("año 0, fecha sin fijar") << sinFecha << 0 << 1 << true;
    QTest::newRow("fecha inválida") << QDate() << 2022 << 0 << false;
}

void tst_reglasConteo::periodo()
{
    QFETCH(QDate, fecha);
    QFETCH(int, anno);
    QFETCH(int, periodo);
    QFETCH(bool, dentro);
    QCOMPARE(enPeriodo(fecha, periodoInforme{anno, periodo}), dentro);
}

// The todas column is the count with the child-only flag off, and infantiles the count with it on.
void tst_reglasConteo::citasQueCuentan_data()
{
    QTest::addColumn<QList<datosCita>>("citas");
    QTest::addColumn<int>("anno");
    QTest::addColumn<int>("periodo");
    QTest::addColumn<int>("todas");
    QTest::addColumn<int>("infantiles");

    const QDate marzo(2022, 3, 10);
    const QDate octubre(2022, 10, 10);
    // Attendance Si and No both count; Desconocido does not. Three appointments give 2.
    QTest::newRow("Si y No cuentan, Desconocido no")
        << QList<datosCita>{citaEn(marzo, 3, objetoAuxiliar::Si),
                            citaEn(marzo, 3, objetoAuxiliar::No),
                            citaEn(marzo, 3, objetoAuxiliar::Desconocido)}
        << 2022 << 0 << 2 << 0;
    // Period 2 keeps only the October appointment. March is in the other half and the 2021 date is
    // in another year, so the count is 1.
    QTest::newRow("por periodo") << QList<datosCita>{citaEn(marzo, 1), citaEn(octubre, 1),
                                                     citaEn(QDate(2021, 3, 1), 1)}
                                 << 2022 << 2 << 1 << 0;
    // Year 0 ignores the dates entirely: the 2015 appointment counts, and period 1 has no effect.
    QTest::newRow("año 0 cuenta todas")
        << QList<datosCita>{citaEn(marzo, 1), citaEn(QDate(2015, 1, 1), 1)} << 0 << 1 << 2 << 0;
    // Of "Todas", "Otros" and the educator, only one appointment counts, so the total is 1.
    QTest::newRow("otros profesionales no cuentan")
        << QList<datosCita>{citaEn(marzo, 9), citaEn(marzo, 10), citaEn(marzo, 11)} << 2022 << 0
        << 1 << 0;
    // Codes 6 and 7 count under both flags, while the psychologist (3) and the coordinator (8)
    // count only in the full count. That gives 4 and 2.
    QTest::newRow("solo infantil: municipal e itinerante")
        << QList<datosCita>{citaEn(marzo, 6), citaEn(marzo, 7), citaEn(marzo, 3), citaEn(marzo, 8)}
        << 2022 << 0 << 4 << 2;
    // Code 0 ("Desconocido") is named by no area: it counts, but never as a
    // child psychologist.
    QTest::newRow("profesional sin área")
        << QList<datosCita>{citaEn(marzo, 0), citaEn(marzo, 42)} << 2022 << 0 << 2 << 0;
    QTest::newRow("sin citas") << QList<datosCita>{} << 2022 << 0 << 0 << 0;
}

void tst_reglasConteo::citasQueCuentan()
{
    QFETCH(QList<datosCita>, citas);
    QFETCH(int, anno);
    QFETCH(int, periodo);
    QFETCH(int, todas);
    QFETCH(int, infantiles);
    const tablaAreas areas = areasGenericas();
    // The last argument limits the count to the child psychologist areas. The period and the table
    // are the same for both calls.
    QCOMPARE(contarCitas(citas, periodoInforme{anno, periodo}, areas, false), todas);
    QCOMPARE(contarCitas(citas, periodoInforme{anno, periodo}, areas, true), infantiles);
}

void tst_reglasConteo::citasQueCuentanEnLaTabla()
{
    // The run's table counts as the stored appointments do, between women
    // with and without appointments.
    QFETCH(QList<datosCita>, citas);
    QFETCH(int, anno);
    QFETCH(int, periodo);
    QFETCH(int, todas);
    QFETCH(int, infantiles);
    const tablaAreas areas = areasGenericas();
    // Woman 0 has one appointment of her own and woman 2 has none. They surround the row's list,
    // so a count for index 1 that took in a neighbour's appointments would differ from the
    // expected value.
    QList<datosMujer> mujeres{pruebas::mujer(1), pruebas::mujer(2), pruebas::mujer(3)};
    mujeres[0].citas = {citaEn(QDate(2022, 3, 10), 1)};
    mujeres[1].citas = citas;
    const periodoInforme p{anno, periodo};
    // The table is built for the same period that the counts below use, and de() is indexed by
    // position in mujeres.
    const tablaCitas tabla(mujeres, p, areas);
    QCOMPARE(contarCitas(tabla.de(1), p, false), todas);
    QCOMPARE(contarCitas(tabla.de(1), p, true), infantiles);
    QCOMPARE(contarCitas(tabla.de(2), p, false), 0);
}

void tst_reglasConteo::tablaDeCitas()
{
    // Each appointment of the table is its stored record read once: the
    // month (December for an invalid date), the period of the table, the
    // professional's areas and both waiting-list tests; each woman's case
    // kind is kept beside her appointments.
    const tablaAreas areas = areasGenericas();
    datosMujer m = pruebas::mujer(5);
    // The four appointments are: municipal child psychologist in August, "Otros" in February, an
    // invalid date with unknown attendance, and the psychologist in May.
    m.citas = {citaEn(QDate(2022, 8, 3), 6), citaEn(QDate(2022, 2, 1), 10),
               citaEn(QDate(), 1, objetoAuxiliar::Desconocido), citaEn(QDate(2022, 5, 10), 3)};
    m.citas[1].tipoCita = objetoAuxiliar::Atencion_grupal;
    m.citas[3].fechaCreacion = QDate(2022, 3, 1); // 70 days ahead
    m.citas[0].listaEspera = true;
    m.citas[0].fechaCreacion = QDate(2022, 8, 1);
    m.expediente = objetoAuxiliar::Menor_hijo_de_victima;
    // Woman 4 has no appointments, so de(0) is empty, while her case kind is still kept for index
    // 0.
    QList<datosMujer> mujeres{pruebas::mujer(4), m};
    mujeres[0].expediente = objetoAuxiliar::Atencion_especializada;
    // Period 1 is January to June, so the August appointment and the one with an invalid date fall
    // outside it.
    const tablaCitas tabla(mujeres, periodoInforme{2022, 1}, areas);
    QCOMPARE(tabla.expediente(0), int(objetoAuxiliar::Atencion_especializada));
    QCOMPARE(tabla.expediente(1), int(objetoAuxiliar::Menor_hijo_de_victima));
    QCOMPARE(tabla.de(0).end() - tabla.de(0).begin(), 0);
    QCOMPARE(tabla.de(1).end() - tabla.de(1).begin(), 4);
    const citaInforme *c = tabla.de(1).begin();
    const QList<datosCita> &citas = mujeres.at(1).citas;
    for (int k = 0; k < 4; ++k) {
        // Equal addresses show that the entry leads back to the stored record itself, not a copy.
        QCOMPARE(&static_cast<const datosCita &>(c[k]), &citas.at(k));
        QCOMPARE(c[k].id, citas.at(k).id);
        QCOMPARE(c[k].profesional, citas.at(k).profesional);
        QCOMPARE(c[k].tipoCita, citas.at(k).tipoCita);
        QCOMPARE(c[k].acude, citas.at(k).acude);
        QCOMPARE(int(c[k].mes), indiceMes(citas.at(k)));
        QCOMPARE(c[k].espera, esListaEspera(citas.at(k)));
        QCOMPARE(c[k].esperaMarcada, esListaEsperaMarcada(citas.at(k)));
        // The loop runs one past Area_Otros_Profesionales, so a value outside the enum must get
        // the same answer from the entry and from the table.
        for (int a = objetoAuxiliar::Area_Desconocida;
             a <= objetoAuxiliar::Area_Otros_Profesionales + 1; ++a) {
            const auto area = static_cast<objetoAuxiliar::tipoAreasAtencion>(a);
            QCOMPARE(c[k].esDeArea(area), areas.esDeArea(citas.at(k).profesional, area));
        }
    }
    QCOMPARE(QList<int>({c[0].mes, c[1].mes, c[2].mes, c[3].mes}), QList<int>({7, 1, 11, 4}));
    // January to June only.
    QCOMPARE(QList<bool>({c[0].enPeriodo, c[1].enPeriodo, c[2].enPeriodo, c[3].enPeriodo}),
             QList<bool>({false, true, false, true}));
    QVERIFY(c[0].espera && c[0].esperaMarcada);
    // Booked 70 days ahead without the mark: a waiting-list appointment by distance, but not a
    // marked one.
    QVERIFY(c[3].espera && !c[3].esperaMarcada);
    QVERIFY(c[0].esDeArea(objetoAuxiliar::Area_Psicologia_Infantil_Municipal));
    QVERIFY(c[1].esDeArea(objetoAuxiliar::Area_Otros_Profesionales));
}

void tst_reglasConteo::tablaDeOtrosRegistros()
{
    // A statistic given a table made of other records, or of another period,
    // reads its own records' appointments.
    const tablaAreas areas = areasGenericas();
    QList<datosMujer> otras{pruebas::mujer(1)};
    otras[0].citas = {citaEn(QDate(2022, 3, 10), 1), citaEn(QDate(2022, 4, 10), 1)};
    QList<datosMujer> mujeres{pruebas::mujer(2)};
    mujeres[0].citas = {citaEn(QDate(2022, 9, 10), 3)};
    // The table holds other women's appointments, so the context ignores it and reads mujeres' own
    // single appointment, the one with professional 3.
    const tablaCitas deOtras(otras, periodoInforme{2022, 0}, areas);
    const citasDeContexto ajenas(contextoInforme{mujeres, {2022, 0}, areas, &deOtras});
    QCOMPARE(ajenas.de(0).end() - ajenas.de(0).begin(), 1);
    QCOMPARE(ajenas.de(0).begin()->profesional, 3);

    const tablaCitas delSemestre(mujeres, periodoInforme{2022, 1}, areas);
    // A table made for the first half handed to a whole-year context: the entries follow the
    // context's period, so the September appointment is in period.
    const citasDeContexto otroPeriodo(contextoInforme{mujeres, {2022, 0}, areas, &delSemestre});
    QVERIFY(otroPeriodo.de(0).begin()->enPeriodo);
    const citasDeContexto propia(contextoInforme{mujeres, {2022, 1}, areas, &delSemestre});
    // When both the records and the period match, the context reuses the table's entries, and the
    // same begin pointer proves it.
    QCOMPARE(propia.de(0).begin(), delSemestre.de(0).begin());
}

void tst_reglasConteo::mesesYReservasDeLaTabla()
{
    // The table places a date of the report year by its day number and any
    // other by its calendar, with the same month as indiceMes; a booking
    // counts from the first day of 2001 on.
    const tablaAreas areas = areasGenericas();
    // 2024 is a leap year and 0 is the any-year case. The dates run from late 2021 to early 2025,
    // so they cross every year's edges and 29 February.
    for (const int anno : {2022, 2024, 0}) {
        for (int periodo = 0; periodo <= 2; ++periodo) {
            const periodoInforme p{anno, periodo};
            for (QDate d(2021, 12, 25); d <= QDate(2025, 1, 5); d = d.addDays(1)) {
                const datosCita c = citaEn(d, 1);
                QCOMPARE(int(citaInforme(c, p, areas).mes), indiceMes(c));
            }
            // An invalid date lands in month 11 (December) whatever the year and period.
            QCOMPARE(int(citaInforme(citaEn(QDate(), 1), p, areas).mes), 11);
        }
    }
    for (const QDate &reserva :
         {QDate(2000, 12, 31), QDate(2001, 1, 1), QDate(), sinFecha, QDate(-4000, 1, 1)}) {
        datosCita c = citaEn(QDate(2022, 5, 10), 3);
        c.listaEspera = true;
        c.fechaCreacion = reserva;
        const citaInforme enTabla(c, periodoInforme{2022, 0}, areas);
        QCOMPARE(enTabla.esperaMarcada, reserva == QDate(2001, 1, 1));
        QCOMPARE(enTabla.espera, reserva == QDate(2001, 1, 1));
        QCOMPARE(esListaEsperaMarcada(c), enTabla.esperaMarcada);
        QCOMPARE(esListaEspera(c), enTabla.espera);
    }
}

void tst_reglasConteo::areasDeUnaListaSinNombres()
{
    // A list that lacks every area name: no code, 0 included, is in any area.
    const tablaAreas sinNombres
        = tablaAreas::desdeLista({{0, QStringLiteral("Desconocido")}, {1, QStringLiteral("X")}});
    // Areas 0 to 8 cover every enum value that the tests pass, for both of the list's codes.
    for (int area = 0; area <= 8; ++area) {
        QVERIFY(!sinNombres.esDeArea(0, objetoAuxiliar::tipoAreasAtencion(area)));
        QVERIFY(!sinNombres.esDeArea(1, objetoAuxiliar::tipoAreasAtencion(area)));
    }
    // Code 0 belongs to an area where the list names it there.
    const tablaAreas ceroOtros = tablaAreas::desdeLista({{0, QStringLiteral("Otros")}});
    QVERIFY(ceroOtros.esDeArea(0, objetoAuxiliar::Area_Otros_Profesionales));
    // Once code 0 is among the other professionals, an appointment with it no longer counts, just
    // like code 10 in the generic list.
    QCOMPARE(contarCitas({citaEn(QDate(2022, 1, 5), 0)}, periodoInforme{2022, 0}, ceroOtros, false),
             0);

    // The table asks the question once per code and area, and keeps the answers.
    int preguntas = 0;
    // Builds the table from a list of codes and a predicate. The counter records every time the
    // predicate is called.
    const tablaAreas preguntada({4, 8}, [&preguntas](int p, objetoAuxiliar::tipoAreasAtencion a) {
        ++preguntas;
        return p == 8 && a == objetoAuxiliar::Area_Social;
    });
    // Two codes times seven areas. Every answer is fixed when the table is built.
    QCOMPARE(preguntas, 14);
    QVERIFY(preguntada.esDeArea(8, objetoAuxiliar::Area_Social));
    QVERIFY(!preguntada.esDeArea(4, objetoAuxiliar::Area_Social));
    QVERIFY(!preguntada.esDeArea(99, objetoAuxiliar::Area_Social));
    // The lookups above, including the unlisted code 99, which answers false, call the predicate
    // no more times.
    QCOMPARE(preguntas, 14);
}

void tst_reglasConteo::primeraArea()
{
    const tablaAreas areas = areasGenericas();
    const QList<objetoAuxiliar::tipoAreasAtencion> orden{objetoAuxiliar::Area_Juridica,
                                                         objetoAuxiliar::Area_Psicologia,
                                                         objetoAuxiliar::Area_Social};
    // Returns the first area in the given order that contains the code. Lawyer 5 gives Juridica
    // and coordinator 8 gives Social. Municipal child psychologist 6 is in none of the three, so
    // it gives Area_Desconocida.
    QCOMPARE(areas.primeraArea(5, orden), objetoAuxiliar::Area_Juridica);
    QCOMPARE(areas.primeraArea(8, orden), objetoAuxiliar::Area_Social);
    QCOMPARE(areas.primeraArea(6, orden), objetoAuxiliar::Area_Desconocida);
}

void tst_reglasConteo::tiposViolencia_data()
{
    // The cuentas column lists pairs of code and count that are expected on top of what the tally
    // already held. The pareja column is the function's return value.
    QTest::addColumn<QList<int>>("codigos");
    QTest::addColumn<bool>("pareja");
    QTest::addColumn<QList<int>>("cuentas"); // code, count, code, count...
    QTest::newRow("solo Otras") << QList<int>{15} << false << QList<int>{15, 1};
    QTest::newRow("dos físicas") << QList<int>{1, 1} << true << QList<int>{1, 2};
    // Codes 16 and 17 each add one and make the result true, while 6 and 14 (next row) leave it
    // false.
    QTest::newRow("digital y poderes") << QList<int>{16, 17} << true << QList<int>{16, 1, 17, 1};
    QTest::newRow("de 6 a 15") << QList<int>{6, 14} << false << QList<int>{6, 1, 14, 1};
    QTest::newRow("psicológica") << QList<int>{0} << true << QList<int>{0, 1};
    QTest::newRow("ninguna") << QList<int>{} << false << QList<int>{};
}

void tst_reglasConteo::tiposViolencia()
{
    QFETCH(QList<int>, codigos);
    QFETCH(bool, pareja);
    QFETCH(QList<int>, cuentas);
    QList<objetoAuxiliar::datosViolencia> violencias;
    for (const int c : codigos) {
        objetoAuxiliar::datosViolencia v;
        v.violenciaSufrida = quint8(c);
        violencias << v;
    }
    QMap<uchar, int> cuenta;
    cuenta[3] = 5; // what the tally held before stays
    QCOMPARE(contarTiposViolencia(violencias, cuenta), pareja);
    QMap<uchar, int> esperada;
    esperada[3] = 5;
    // Each pair is added to the starting 3→5 entry. A trailing odd element would be ignored.
    for (int i = 0; i + 1 < cuentas.size(); i += 2)
        esperada[uchar(cuentas.at(i))] += cuentas.at(i + 1);
    QCOMPARE(cuenta, esperada);
}

void tst_reglasConteo::tallasPorMes()
{
    QMap<QString, int> atenciones;
    QMap<QString, QList<quint64>> personas;
    datosCita a = citaEn(QDate(2022, 3, 1), 1);
    datosCita b = citaEn(QDate(2022, 3, 20), 1);
    // Same low 32 bits, another woman.
    datosCita otra = citaEn(QDate(2022, 3, 21), 1);
    otra.id = a.id + (quint64(1) << 32);
    datosCita sinFechaCita = citaEn(QDate(), 1);
    // a and b share id 7 from citaEn, so the second id in March is not added twice.
    for (const datosCita &c : {a, b, otra, sinFechaCita}) {
        contarPorMes(c, atenciones);
        agregarIdPorMes(c, personas);
    }
    QCOMPARE(atenciones.value(QStringLiteral("Marzo")), 3);
    // otra differs from a only above bit 32 and is still kept, so ids are compared in full, not by
    // their low half.
    QCOMPARE(personas.value(QStringLiteral("Marzo")), (QList<quint64>{a.id, otra.id}));
    // An invalid date has month 0, which reads as December.
    QCOMPARE(atenciones.value(QStringLiteral("Diciembre")), 1);
    // Month names are in Spanish and start with January. nombreMes uses the appointment's date.
    QCOMPARE(listaMeses().size(), 12);
    QCOMPARE(listaMeses().first(), QStringLiteral("Enero"));
    QCOMPARE(nombreMes(citaEn(QDate(2022, 9, 1), 1)), QStringLiteral("Septiembre"));
}

void tst_reglasConteo::listaEspera_data()
{
    // dias is the gap between booking and appointment, used only when creacion is invalid. A valid
    // creacion is taken as the booking date itself.
    QTest::addColumn<int>("dias");
    QTest::addColumn<bool>("marcada");
    QTest::addColumn<QDate>("creacion");
    QTest::addColumn<bool>("espera");
    const QDate cita(2022, 5, 10);
    // 31 days ahead is not enough and 32 is. Both rows are unmarked.
    QTest::newRow("31 días") << 31 << false << QDate() << false;
    QTest::newRow("32 días") << 32 << false << QDate() << true;
    QTest::newRow("marcada el mismo día") << 0 << true << QDate() << true;
    // Marked, but sinFecha as the booking date, or a booking in 2000, takes the appointment off
    // the list.
    QTest::newRow("sin fecha de reserva, marcada") << 0 << true << sinFecha << false;
    QTest::newRow("reserva del año 2000") << 0 << true << QDate(2000, 12, 31) << false;
}

void tst_reglasConteo::listaEspera()
{
    QFETCH(int, dias);
    QFETCH(bool, marcada);
    QFETCH(QDate, creacion);
    QFETCH(bool, espera);
    const QDate fecha(2022, 5, 10);
    datosCita c = citaEn(fecha, 3);
    c.listaEspera = marcada;
    // An invalid creacion in a row means that the booking date is derived from dias, which is how
    // the rows express "no fixed booking date".
    c.fechaCreacion = creacion.isValid() ? creacion : fecha.addDays(-dias);
    QCOMPARE(esListaEspera(c), espera);
}

void tst_reglasConteo::etiquetas()
{
    // The third argument picks the list that a code belongs to. A code that is not in the type,
    // such as 99, yields an empty string.
    QCOMPARE(etiquetaCodigo("tipoProcedenciaVictima", 3), QStringLiteral("Policia Local"));
    QCOMPARE(etiquetaCodigo("tipoMotivoConsulta", 1, QStringLiteral("Consulta")),
             QStringLiteral("Violencia Psicologica "));
    QCOMPARE(etiquetaCodigo("tipoDestinoDerivacion", 20, QStringLiteral("Derivaciones")),
             QStringLiteral("Otros"));
    QCOMPARE(etiquetaCodigo("tipoProcedenciaVictima", 99), QString());
    QCOMPARE(numeroCodigos("tipoMotivoConsulta"), 22);
    // An unknown type name has no codes.
    QCOMPARE(numeroCodigos("noExiste"), 0);
}

QTEST_GUILESS_MAIN(tst_reglasConteo)
#include "tst_reglasConteo.moc"
