// The 2024 statistics of the four assistance services (sections E to H) and
// the specialised information by month: cases counted once per record and
// kind with their reopened row and closures in the totals, the sons' and
// daughters' psychology by provider, the partial achievement among the
// causes of leaving, and the waiting list told by its flag alone.

#include <QtTest>

#include "pruebas2024.h"

using namespace pruebas2024;
using informes::resultadoEstadistica;

namespace {

// Shorthands for the attention kind that citaDe takes as its fourth argument; "individual" is the
// follow-up kind, and calls that leave the kind out are treated by the tests as individual
// attentions.
const int grupal = objetoAuxiliar::Atencion_grupal;
const int individual = objetoAuxiliar::Seguimiento;

using datosAsistencia = objetoAuxiliar::datosAsistencia;

// A case opened in 2019 that holds a closure date in 2022 but is not flagged as closed here; the
// tests below expect such a record only in the REAPERTURAS row.
datosMujer reabierto(quint64 id, int expediente)
{
    datosMujer m = caso(id, expediente, QDate(2019, 1, 1));
    m.baja.fechaBaja = QDate(2022, 3, 1);
    return m;
}

// A case closed in 2024 whose service record holds a reason for leaving.
datosMujer deBaja(quint64 id, int expediente, datosAsistencia datosMujer::*servicio,
                  int motivo = objetoAuxiliar::Traslado_de_domicilio)
{
    // Opened in 2020, so the case is neither new nor reopened unless a test moves
    // fechaPrimeraAtencion into 2024 afterwards.
    datosMujer m = caso(id, expediente, QDate(2020, 1, 1));
    (m.*servicio).motivoBaja = quint8(motivo);
    // The closure date falls inside 2024 and the closed flag is set, so the reason on the chosen
    // service record is read for this year's report.
    m.baja.fechaBaja = QDate(2024, 4, 1);
    m.baja.baja = true;
    return m;
}

// Individual attentions go on consecutive days from 1 March 2024 and group ones from 1 April 2024.
// Since the day is 1 + i, more than 31 individual or 30 group attentions would build invalid
// dates.
void citas(datosMujer &m, int profesional, int individuales, int grupales = 0)
{
    for (int i = 0; i < individuales; ++i)
        m.citas << citaDe(m, QDate(2024, 3, 1 + i), profesional, individual);
    for (int i = 0; i < grupales; ++i)
        m.citas << citaDe(m, QDate(2024, 4, 1 + i), profesional, grupal);
}

// The log prefix for a record the table skips; the kind name and the case number follow it, as the
// expectations below assemble it.
const QString fueraDeTabla = QStringLiteral("Expediente que no entra en esta tabla del tipo: ");

} // namespace

class tst_estadisticas2024Servicios : public QObject
{
    Q_OBJECT

private slots:
    void psicologiaMujeresUnaVezPorRegistro();
    void socialYJuridica_data();
    void socialYJuridica();
    void hijosPorProveedor();
    void hijosEnAmbasAreasYTotales();
    void causasDeBaja_data();
    void causasDeBaja();
    void listaEsperaPorMarca();
    void especializadaSinListaEspera();
};

// Each record counts once per column however many appointments it has. Here nueva's four
// individual attentions give a single count.
void tst_estadisticas2024Servicios::psicologiaMujeresUnaVezPorRegistro()
{
    // Four individual attentions (one marked "No") and a group one: once
    // each way.
    datosMujer nueva = caso(1, 1, QDate(2024, 1, 10));
    // Three individual attentions on 1 to 3 March and one group attention on 1 April.
    citas(nueva, psicologa, 3, 1);
    // Neither the appointment marked No nor the social worker's appointment adds a second count
    // for this record.
    nueva.citas << citaDe(nueva, QDate(2024, 5, 1), psicologa, individual, objetoAuxiliar::No)
                << citaDe(nueva, QDate(2024, 5, 2), social);
    datosMujer reabierta = reabierto(2, 1);
    citas(reabierta, psicologa, 2);
    // Adult sons and daughters are among the women, without a log line.
    datosMujer mayor = caso(3, 7, QDate(2019, 1, 1));
    citas(mayor, psicologa, 1);
    // Left the service: its own table row, and in the total.
    datosMujer baja = deBaja(4, 1, &datosMujer::asesoriaPsicologica, objetoAuxiliar::Abandono);
    baja.fechaPrimeraAtencion = QDate(2024, 3, 1);
    citas(baja, psicologa, 0, 2);
    datosMujer adolescente = caso(5, 2, QDate(2024, 2, 2));
    citas(adolescente, psicologa, 2, 2);
    // Kind 6 is logged per appointment; kind 5 is passed over in silence.
    datosMujer expediente0 = caso(6, 6, QDate(2024, 1, 1));
    citas(expediente0, psicologa, 2);
    datosMujer especializada = caso(7, 5, QDate(2024, 1, 1));
    citas(especializada, psicologa, 1);

    const resultadoEstadistica r
        = ejecutar("asistenciaPsicologicaMujeres",
                   {nueva, reabierta, mayor, baja, adolescente, expediente0, especializada});
    // The total row is the sum of the four rows above it in each column. For example, the first
    // column gives 1 + 1 + 1 + 0 = 3 and the third gives 1 + 0 + 0 + 1 = 2.
    QCOMPARE(r.tablas.first().filas,
             (Filas{{"NUEVOS", "1", "1", "1", "1"},
                    {"REAPERTURAS", "1", "0", "0", "0"},
                    {"EN INTERVENCIÓN", "1", "0", "0", "0"},
                    {"BAJAS SERVICIO", "0", "0", "1", "0"},
                    {"TOTAL CASOS ATENDIDOS", "3", "1", "2", "1"}}));
    // The cells run down each column, four per column in row order, with one number skipped
    // between columns. E1–E4 hold the first column (1, 1, 1, 0), E16–E19 hold the fourth, and
    // E25–E28 repeat the totals row.
    QCOMPARE(r.valores, (Valores{{"$E1$", "1"},  {"$E2$", "1"},  {"$E3$", "1"},  {"$E4$", "0"},
                                 {"$E6$", "1"},  {"$E7$", "0"},  {"$E8$", "0"},  {"$E9$", "0"},
                                 {"$E11$", "1"}, {"$E12$", "0"}, {"$E13$", "0"}, {"$E14$", "1"},
                                 {"$E16$", "1"}, {"$E17$", "0"}, {"$E18$", "0"}, {"$E19$", "0"},
                                 {"$E25$", "3"}, {"$E26$", "1"}, {"$E27$", "2"}, {"$E28$", "1"}}));
    // The kind-6 record has two appointments, so its line appears twice. The kind-5 record adds no
    // line at all.
    const QString linea = fueraDeTabla + QStringLiteral("Expediente_0 en el Expediente: 6");
    QCOMPARE(textosLog(r),
             (QStringList{"Comenzando Exportacion Asistencia Psicologica Mujeres", linea, linea}));
}

// One fixture serves both statistics. Only the professional, the service record that carries the
// closures and the cell names change. The legal cells start at H0, one below the social ones.
void tst_estadisticas2024Servicios::socialYJuridica_data()
{
    QTest::addColumn<QString>("estadistica");
    QTest::addColumn<int>("profesional");
    QTest::addColumn<bool>("juridica");
    QTest::addColumn<QStringList>("celdas");
    QTest::newRow("social") << "atencionSocial" << social << false
                            << QStringList{"$G1$", "$G2$", "$G3$", "$G4$",  "$G6$",
                                           "$G7$", "$G8$", "$G9$", "$G10$", "$G11$"};
    QTest::newRow("jurídica") << "asesoriaJuridica" << abogada << true
                              << QStringList{"$H0$", "$H1$", "$H2$", "$H3$",  "$H5$",
                                             "$H6$", "$H7$", "$H8$", "$H10$", "$H11$"};
}

void tst_estadisticas2024Servicios::socialYJuridica()
{
    QFETCH(QString, estadistica);
    QFETCH(int, profesional);
    QFETCH(bool, juridica);
    QFETCH(QStringList, celdas);
    // A pointer to the member that receives the reason for leaving, so the closures built below
    // close the service under test.
    datosAsistencia datosMujer::*servicio
        = juridica ? &datosMujer::asesoriaJuridica : &datosMujer::asesoriaAtencionSocial;

    // Individual: new 2, reopened 1, continuing 3, left 4; group: new 1.
    QList<datosMujer> mujeres;
    datosMujer nueva = caso(1, 1, QDate(2024, 1, 1));
    citas(nueva, profesional, 2, 1);
    datosMujer otraNueva = caso(2, 3, QDate(2024, 2, 1));
    citas(otraNueva, profesional, 1);
    datosMujer reabierta = reabierto(3, 8);
    citas(reabierta, profesional, 2);
    mujeres << nueva << otraNueva << reabierta;
    // Opened in 2018 and still open, so both land in EN INTERVENCIÓN. Together with record 6,
    // below, they make that row's 3.
    for (quint64 id = 4; id <= 5; ++id) {
        datosMujer sigue = caso(id, 2, QDate(2018, 1, 1));
        citas(sigue, profesional, 1);
        mujeres << sigue;
    }
    // A reason for leaving on another service's record leaves this one open.
    datosMujer otroServicio = deBaja(6, 1, &datosMujer::asesoriaPsicologica);
    citas(otroServicio, profesional, 1);
    mujeres << otroServicio;
    // Left the service; also one first attended this year.
    for (quint64 id = 7; id <= 10; ++id) {
        datosMujer baja = deBaja(id, 4, servicio);
        // Record 7 is first attended in 2024 and still counts under BAJAS SERVICIO. The closure
        // outweighs the new status, which is why NUEVOS stays at 2.
        if (id == 7)
            baja.fechaPrimeraAtencion = QDate(2024, 2, 1);
        citas(baja, profesional, 2);
        mujeres << baja;
    }

    const resultadoEstadistica r = ejecutar(estadistica, mujeres);
    // Trace: NUEVOS 2 is records 1 and 2, and the group 1 is record 1's group attention. The total
    // 10 is 2 + 1 + 3 + 4.
    QCOMPARE(r.tablas.first().filas,
             (Filas{{"NUEVOS", "2", "1"},
                    {"REAPERTURAS", "1", "0"},
                    {"EN INTERVENCIÓN", "3", "0"},
                    {"BAJAS SERVICIO", "4", "0"},
                    {"TOTAL CASOS ATENDIDOS", "10", "1"}}));
    QCOMPARE(r.valores,
             (Valores{{celdas.at(0), "2"},
                      {celdas.at(1), "1"},
                      {celdas.at(2), "3"},
                      {celdas.at(3), "4"},
                      {celdas.at(4), "1"},
                      {celdas.at(5), "0"},
                      {celdas.at(6), "0"},
                      {celdas.at(7), "0"},
                      {celdas.at(8), "10"},
                      {celdas.at(9), "1"}}));
}

// The first two columns split records by adult or minor. The other four split attentions by
// provider and by individual or group kind.
void tst_estadisticas2024Servicios::hijosPorProveedor()
{
    // A new son: two itinerant individual attentions and an own group one;
    // one log line, one count in each of the three columns.
    datosMujer hijo = caso(1, 3, QDate(2024, 2, 1));
    hijo.citas
        = {citaDe(hijo, QDate(2024, 3, 1), itinerante), citaDe(hijo, QDate(2024, 3, 8), itinerante),
           citaDe(hijo, QDate(2024, 3, 15), municipal, grupal)};
    // A woman seen by a child psychologist: one line for that appointment,
    // none for her psychologist's.
    datosMujer mujer = persona(3, 1);
    mujer.citas = {citaDe(mujer, QDate(2024, 3, 1), municipal),
                   citaDe(mujer, QDate(2024, 3, 2), psicologa)};
    // No qualifying appointment: counted nowhere, whatever its service dates.
    datosMujer sinCita = caso(4, 3, QDate(2024, 1, 1));
    sinCita.asesoriaPsicologicaItinerante.bajaFecha = QDate(2024, 5, 1);
    sinCita.asesoriaPsicologicaItinerante.motivoBaja = objetoAuxiliar::Abandono;
    sinCita.citas
        = {citaDe(sinCita, QDate(2024, 3, 1), psicologa),
           citaDe(sinCita, QDate(2024, 3, 2), municipal, individual, objetoAuxiliar::Desconocido)};
    datosMujer reabierta = reabierto(5, 3);
    reabierta.citas = {citaDe(reabierta, QDate(2024, 4, 1), municipal)};
    // Left: the reason on the municipal record serves an itinerant
    // attention, and the one on the itinerant record a municipal attention.
    datosMujer mayor = deBaja(6, 7, &datosMujer::asesoriaPsicologicaMunicipal);
    mayor.citas = {citaDe(mayor, QDate(2024, 4, 5), itinerante, grupal)};
    datosMujer especializada = persona(7, 5);
    especializada.citas = {citaDe(especializada, QDate(2024, 4, 5), municipal)};
    datosMujer hijaBaja = deBaja(8, 3, &datosMujer::asesoriaPsicologicaItinerante);
    hijaBaja.fechaPrimeraAtencion = QDate(2024, 1, 1);
    hijaBaja.citas = {citaDe(hijaBaja, QDate(2024, 2, 1), municipal)};

    const resultadoEstadistica r
        = ejecutar("asistenciaPsicologicaMenores",
                   {hijo, mujer, sinCita, reabierta, mayor, especializada, hijaBaja});
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Asistencia psicológica menores"));
    QCOMPARE(t.cabecera,
             (QStringList{"Tipo de Casos", "Numero Mayores Edad", "Numero Menores Edad",
                          "Tipo Servicio Individual Prestado por XIBUNE",
                          "Tipo Servicio Individual Prestado por Psic Itinerante",
                          "Tipo Servicio Grupal Prestado por XIBUNE",
                          "Tipo Servicio Grupal Prestado por Psic Itinerante"}));
    // The last row counts persons rather than attentions. The 4 is records 1, 5, 6 and 8. The
    // woman, the specialised record and the record with no qualifying appointment are left out.
    QCOMPARE(t.filas,
             (Filas{{"NUEVOS", "0", "1", "0", "1", "1", "0"},
                    {"REAPERTURAS", "0", "1", "1", "0", "0", "0"},
                    {"EN INTERVENCIÓN", "0", "0", "0", "0", "0", "0"},
                    {"BAJAS SERVICIO", "1", "1", "1", "0", "0", "1"},
                    {"TOTAL CASOS ATENDIDOS", "1", "3", "2", "1", "1", "1"},
                    {"TOTAL CASOS ATENDIDOS", "4"}}));
    // F1–F24 run down the six columns in turn, four rows each, with no gaps. For example, the
    // adult column gives 0, 0, 0, 1 because its only entry is record 6's closure.
    const QList<int> porColumna{0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1,
                                1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    Valores esperados;
    for (int i = 0; i < porColumna.size(); ++i)
        esperados << qMakePair(QStringLiteral("$F%1$").arg(1 + i),
                               QString::number(porColumna.at(i)));
    // F25–F30 repeat the first total row in column order.
    const QList<int> totales{1, 3, 2, 1, 1, 1};
    for (int i = 0; i < totales.size(); ++i)
        esperados << qMakePair(QStringLiteral("$F%1$").arg(25 + i), QString::number(totales.at(i)));
    // New and continuing persons only.
    esperados << qMakePair(QStringLiteral("$F31$"), QStringLiteral("1"));
    QCOMPARE(r.valores, esperados);
    // There is one "Expediente Menor" line per counted record, even for record 1 with its three
    // appointments. The woman gets the skip line with her case number, and the kind-5 record gets
    // none.
    QCOMPARE(textosLog(r),
             (QStringList{"Expediente Menor: 1",
                          fueraDeTabla + "Mujer_victima_violencia_genero en el Expediente: 3",
                          "Expediente Menor: 5", "Expediente Menor: 6", "Expediente Menor: 8"}));
    for (const informes::lineaLog &l : r.log)
        QCOMPARE(l.categoria, Memoria_Anual);
}

void tst_estadisticas2024Servicios::hijosEnAmbasAreasYTotales()
{
    // A professional of both child-psychology areas counts as itinerant.
    constexpr int ambas = 20;
    // The table maps a professional to the child-psychology areas. The lambda answers true when
    // the professional belongs to the asked area, so professional 20 belongs to both.
    const informes::tablaAreas areasAmbas(
        {municipal, itinerante, ambas}, [](int profesional, objetoAuxiliar::tipoAreasAtencion a) {
            const bool propia = a == objetoAuxiliar::Area_Psicologia_Infantil_Municipal;
            const bool itinerantes = a == objetoAuxiliar::Area_Psicologia_Infantil_Itinerante;
            return (profesional == municipal && propia)
                || (profesional == itinerante && itinerantes)
                || (profesional == ambas && (propia || itinerantes));
        });
    // Minors one per status, two new adult sons and daughters.
    datosMujer nuevo = caso(1, 3, QDate(2024, 1, 1));
    datosMujer reabierta = reabierto(2, 3);
    datosMujer sigue = caso(3, 3, QDate(2020, 1, 1));
    datosMujer baja = deBaja(4, 3, &datosMujer::asesoriaPsicologicaMunicipal);
    datosMujer mayor = caso(5, 7, QDate(2024, 1, 1));
    datosMujer otroMayor = caso(6, 7, QDate(2024, 2, 1));
    QList<datosMujer> registros{nuevo, reabierta, sigue, baja, mayor, otroMayor};
    for (datosMujer &m : registros)
        m.citas = {citaDe(m, QDate(2024, 3, 1), ambas)};

    // The fourth argument replaces the default area table, so appointments with professional 20
    // resolve through areasAmbas.
    const resultadoEstadistica r
        = ejecutar("asistenciaPsicologicaMenores", registros, {2024, 0}, areasAmbas);
    // All six appointments land in the itinerant individual column. The minors make 4 of them and
    // the two adult records 2.
    QCOMPARE(r.tablas.first().filas.at(4),
             (QStringList{"TOTAL CASOS ATENDIDOS", "2", "4", "0", "6", "0", "0"}));
    // The second total counts every person; the cell leaves out the reopened
    // and those who left.
    QCOMPARE(r.tablas.first().filas.at(5), (QStringList{"TOTAL CASOS ATENDIDOS", "6"}));
    QCOMPARE(valor(r, "$F31$"), QStringLiteral("4"));
    // F13 starts the fourth column's block (4 × 3 + 1), so it is NUEVOS for itinerant individual
    // attentions. That gives 3: the new minor and the two new adults.
    QCOMPARE(valor(r, "$F13$"), QStringLiteral("3"));
}

// Each row closes one service record of one kind of case file with one reason code. It names the
// cell expected to read 1 and the table row expected to read 1. An empty cell or a row of -1 means
// nothing may read 1.
void tst_estadisticas2024Servicios::causasDeBaja_data()
{
    QTest::addColumn<QString>("estadistica");
    QTest::addColumn<int>("expediente");
    QTest::addColumn<int>("servicio"); // 0 psychology, 1 itinerant, 2 municipal, 3 social, 4 legal
    QTest::addColumn<int>("motivo");
    QTest::addColumn<QString>("celda");
    QTest::addColumn<int>("fila"); // of the table; -1 none
    const QString e = QStringLiteral("causaBajaAsesoriaPsicologia");
    const QString f = QStringLiteral("causaBajaAsesoriaPsicologiaMenor");
    const QString g = QStringLiteral("causaBajaAsesoriaSocial");
    const QString h = QStringLiteral("causaBajaAsesoriaJuridica");
    QTest::newRow("E parcial") << e << 1 << 0 << 8 << "$E52$" << 1;
    QTest::newRow("E total, hijo mayor") << e << 7 << 0 << 1 << "$E51$" << 0;
    QTest::newRow("E voluntaria, familiar") << e << 8 << 0 << 5 << "$E56$" << 5;
    QTest::newRow("E hijo menor: no") << e << 3 << 0 << 1 << QString() << -1;
    QTest::newRow("F parcial, hijo mayor") << f << 7 << 1 << 8 << "$F51$" << 1;
    // This code fills a cell but no table row.
    QTest::newRow("F negativa del padre") << f << 3 << 2 << 7 << "$F56$" << -1;
    QTest::newRow("F otros") << f << 3 << 2 << 6 << "$F57$" << 6;
    QTest::newRow("G parcial, familiar") << g << 8 << 3 << 8 << "$G21$" << 1;
    QTest::newRow("G hijo mayor: no") << g << 7 << 3 << 1 << QString() << -1;
    // This code fills neither a cell nor a table row.
    QTest::newRow("G derivación: sin fila") << g << 1 << 3 << 4 << QString() << -1;
    QTest::newRow("H otros, hijo menor") << h << 3 << 4 << 6 << "$H25$" << 5;
    QTest::newRow("H especializada: no") << h << 5 << 4 << 1 << QString() << -1;
}

void tst_estadisticas2024Servicios::causasDeBaja()
{
    QFETCH(QString, estadistica);
    QFETCH(int, expediente);
    QFETCH(int, servicio);
    QFETCH(int, motivo);
    QFETCH(QString, celda);
    QFETCH(int, fila);
    // Indexed by the "servicio" column, so the order must match the list in the comment on that
    // column.
    const QList<datosAsistencia datosMujer::*> servicios{
        &datosMujer::asesoriaPsicologica, &datosMujer::asesoriaPsicologicaItinerante,
        &datosMujer::asesoriaPsicologicaMunicipal, &datosMujer::asesoriaAtencionSocial,
        &datosMujer::asesoriaJuridica};
    // The closure date is put on the service record itself; the record's general closure is left
    // untouched.
    datosMujer m = persona(1, expediente);
    (m.*servicios.at(servicio)).bajaFecha = QDate(2024, 5, 5);
    (m.*servicios.at(servicio)).motivoBaja = quint8(motivo);

    const resultadoEstadistica r = ejecutar(estadistica, {m});
    // Total and partial achievement head every table.
    const Filas &filas = r.tablas.first().filas;
    QCOMPARE(filas.at(0).first(), QStringLiteral("Consecucion de objetivos total"));
    QCOMPARE(filas.at(1).first(), QStringLiteral("Consecucion de objetivos parcial"));
    // Every row's count is compared, so a stray 1 in any other row fails. With fila -1, all must
    // read 0.
    for (int i = 0; i < filas.size(); ++i)
        QCOMPARE(filas.at(i).at(1), QString::number(i == fila ? 1 : 0));
    for (const auto &v : r.valores)
        QCOMPARE(v.second, QString::number(v.first == celda ? 1 : 0));
    // The cell must also be one the statistic emits, so an expected 1 cannot pass through a
    // misspelt marker.
    if (!celda.isEmpty())
        QVERIFY(marcadores(r).contains(celda));
}

void tst_estadisticas2024Servicios::listaEsperaPorMarca()
{
    // Booked a month ahead without the flag: no waiting; flagged the same
    // day: waiting; flagged without a booking date: an attention only.
    datosMujer mujer = persona(1, 1);
    // The arguments after the kind are the attendance answer, the booking date and the
    // waiting-list flag.
    mujer.citas = {citaDe(mujer, QDate(2024, 4, 2), psicologa, individual, objetoAuxiliar::Si,
                          QDate(2024, 3, 1)),
                   citaDe(mujer, QDate(2024, 5, 10), psicologa, individual, objetoAuxiliar::Si,
                          QDate(2024, 5, 10), true),
                   citaDe(mujer, QDate(2024, 6, 1), psicologa, individual, objetoAuxiliar::Si,
                          QDate(1900, 1, 1), true)};
    const resultadoEstadistica e = ejecutar("evolucionMensualPsicologia", {mujer});
    // Row 3 is April, counting from January at 0. Only May's waiting-list column reads 1, because
    // lead time alone does not count.
    QCOMPARE(e.tablas.first().filas.at(3), (QStringList{"Abril", "1", "1", "0", "0", "0"}));
    QCOMPARE(e.tablas.first().filas.at(4), (QStringList{"Mayo", "1", "1", "0", "1", "0"}));
    QCOMPARE(e.tablas.first().filas.at(5), (QStringList{"Junio", "1", "1", "0", "0", "0"}));
    // All three appointments reach this cell: one each in April, May and June.
    QCOMPARE(valor(e, "$E140$"), QStringLiteral("3"));

    // F: adult sons and daughters take part; a group attention on the
    // waiting list counts on the group side only. Other dependants do not.
    datosMujer mayor = persona(2, 7);
    mayor.citas = {citaDe(mayor, QDate(2024, 7, 1), itinerante, grupal, objetoAuxiliar::Si,
                          QDate(2024, 7, 1), true)};
    // Kind 4 is not among the kinds this statistic takes, so the July row reflects only the adult
    // record.
    datosMujer dependiente = persona(3, 4);
    dependiente.citas = {citaDe(dependiente, QDate(2024, 7, 2), municipal)};
    const resultadoEstadistica f
        = ejecutar("evolucionMensualPsicologiaMenor", {mayor, dependiente});
    QCOMPARE(f.tablas.first().cabecera.at(1), QStringLiteral("Nº Hijos"));
    QCOMPARE(f.tablas.first().filas.at(6), (QStringList{"Julio", "1", "0", "1", "0", "1"}));
    QCOMPARE(valor(f, "$F67$"), QStringLiteral("1"));
    QCOMPARE(valor(f, "$F82$"), QStringLiteral("0"));
    QCOMPARE(valor(f, "$F97$"), QStringLiteral("1"));
    QCOMPARE(valor(f, "$F117$"), QStringLiteral("0"));
    QCOMPARE(valor(f, "$F132$"), QStringLiteral("1"));
    QCOMPARE(valor(f, "$F141$"), QStringLiteral("1"));

    // G and H the same way.
    datosMujer conMarca = persona(4, 2);
    // The social appointment counts on the waiting list although it is marked No. The legal
    // appointment was booked a year ahead without the flag, so it does not.
    conMarca.citas = {citaDe(conMarca, QDate(2024, 1, 5), social, individual, objetoAuxiliar::No,
                             QDate(2024, 1, 5), true),
                      citaDe(conMarca, QDate(2024, 1, 6), abogada, individual, objetoAuxiliar::Si,
                             QDate(2023, 1, 1))};
    QCOMPARE(valor(ejecutar("evolucionMensualSocial", {conMarca}), "$G111$"), QStringLiteral("1"));
    QCOMPARE(valor(ejecutar("evolucionMensualJuridica", {conMarca}), "$H111$"),
             QStringLiteral("0"));
}

void tst_estadisticas2024Servicios::especializadaSinListaEspera()
{
    // Booked months ahead and flagged: a consultation of its month, no more.
    datosMujer consulta = persona(1, 5);
    // The sex is set so that the consultation lands in the Mujeres column.
    consulta.sexo = objetoAuxiliar::Mujer;
    consulta.citas = {citaDe(consulta, QDate(2024, 3, 5), psicologa, individual,
                             objetoAuxiliar::Desconocido, QDate(2024, 1, 1), true)};
    const resultadoEstadistica r = ejecutar("evolucionMensualEspecifica", {consulta});
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Información especializada - Evolucion Mensual"));
    QCOMPARE(t.cabecera,
             (QStringList{"Mes", "Hombres", "Mujeres", "Nº Consultas Informacion Especializada"}));
    // There are twelve month rows and a Total row, so March is at index 2.
    QCOMPARE(t.filas.size(), 13);
    QCOMPARE(t.filas.at(2), (QStringList{"Marzo", "0", "1", "1"}));
    QCOMPARE(t.filas.last(), (QStringList{"Total", "0", "1", "1"}));
    QStringList esperados;
    // There are three runs of twelve cells, one cell per month in each run, followed by three
    // totals. For March (m = 3) the cells are C53, C73 and C93.
    for (int m = 1; m <= 12; ++m)
        esperados << QStringLiteral("$C%1$").arg(50 + m) << QStringLiteral("$C%1$").arg(70 + m)
                  << QStringLiteral("$C%1$").arg(90 + m);
    esperados << "$C125$"
              << "$C126$"
              << "$C127$";
    QCOMPARE(marcadores(r), esperados);
    // March's women cell and its consultation cell each take the single record. C126, the women
    // total, matches them.
    QCOMPARE(valor(r, "$C73$"), QStringLiteral("1"));
    QCOMPARE(valor(r, "$C93$"), QStringLiteral("1"));
    QCOMPARE(valor(r, "$C126$"), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(tst_estadisticas2024Servicios)
#include "tst_estadisticas2024Servicios.moc"
