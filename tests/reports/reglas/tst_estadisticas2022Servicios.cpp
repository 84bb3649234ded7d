// The 2022 statistics of the four assistance services (sections E to H): the
// cases and attentions by the status of the case, the children by provider,
// the causes of leaving and the monthly evolution with the waiting list, each
// on a small population worked out by hand, in table and fill mode.

#include <QtTest>

#include "pruebas2022.h"

using namespace pruebas2022;
using informes::resultadoEstadistica;

namespace {

// The two attention kinds passed to citaDe below. The expected rows count appointments of the
// first in the group columns and of the second in the individual ones.
const int grupal = objetoAuxiliar::Atencion_grupal;
const int individual = objetoAuxiliar::Seguimiento;

} // namespace

// Each slot builds a few cases by hand with caso or persona and runs one statistic through
// ejecutar. It then compares the on-screen table, the placeholder/value pairs that fill the annual
// document and the log lines.
class tst_estadisticas2022Servicios : public QObject
{
    Q_OBJECT

private slots:
    void psicologiaMujeres();
    void socialYJuridica_data();
    void socialYJuridica();
    void menoresPorProveedor();
    void causasDeBaja_data();
    void causasDeBaja();
    void evolucionMensual_data();
    void evolucionMensual();
};

// In this table kinds 1, 4 and 8 count as women, and kinds 2 and 3 as adolescents. The women's
// leaving cell of 2 can only be deBaja (kind 4) and fechaInvalida (kind 1). The new individual
// cell of 2 is nueva plus sinFechaBaja (kind 8). nueva's appointment with unknown attendance adds
// nothing.
void tst_estadisticas2022Servicios::psicologiaMujeres()
{
    // New woman: an individual and a group attention, both marked "No"; an
    // appointment of another area and one of unknown attendance do not count.
    datosMujer nueva = caso(1, 1, QDate(2022, 2, 1));
    nueva.citas
        = {citaDe(nueva, QDate(2022, 3, 1), psicologa, individual, objetoAuxiliar::No),
           citaDe(nueva, QDate(2022, 3, 8), psicologa, grupal, objetoAuxiliar::No),
           citaDe(nueva, QDate(2022, 3, 9), social),
           citaDe(nueva, QDate(2022, 3, 10), psicologa, individual, objetoAuxiliar::Desconocido)};
    // A dependant who left psychology and whose case closed in 2022: left.
    datosMujer deBaja = caso(2, 4, QDate(2019, 2, 1));
    deBaja.asesoriaPsicologica.motivoBaja = objetoAuxiliar::Abandono;
    // A leaving reason on psychology together with a closure inside 2022 puts this case in BAJAS
    // SERVICIO. sinFechaBaja below shows that the reason alone is not enough.
    deBaja.baja.fechaBaja = QDate(2022, 6, 1);
    deBaja.baja.baja = true;
    deBaja.citas = {citaDe(deBaja, QDate(2022, 5, 1), psicologa)};
    // The same leaving reason with no closure date (1900-01-01) stays new.
    datosMujer sinFechaBaja = caso(3, 8, QDate(2022, 3, 1));
    sinFechaBaja.asesoriaPsicologica.motivoBaja = objetoAuxiliar::Abandono;
    sinFechaBaja.citas = {citaDe(sinFechaBaja, QDate(2022, 5, 1), psicologa)};
    // ... and with an invalid closure date it has left.
    datosMujer fechaInvalida = caso(4, 1, QDate(2022, 3, 1));
    fechaInvalida.asesoriaPsicologica.motivoBaja = objetoAuxiliar::Abandono;
    fechaInvalida.baja.fechaBaja = QDate();
    fechaInvalida.citas = {citaDe(fechaInvalida, QDate(2022, 5, 1), psicologa)};
    // Reopened woman, group; continuing adolescent, individual; new child,
    // group.
    datosMujer reabierta = caso(5, 1, QDate(2020, 1, 1));
    reabierta.baja.fechaBaja = QDate(2021, 1, 1);
    reabierta.citas = {citaDe(reabierta, QDate(2022, 4, 1), psicologa, grupal)};
    datosMujer adolescente = caso(6, 2, QDate(2020, 1, 1));
    adolescente.citas = {citaDe(adolescente, QDate(2022, 4, 1), psicologa)};
    datosMujer hijo = caso(7, 3, QDate(2022, 1, 1));
    hijo.citas = {citaDe(hijo, QDate(2022, 4, 1), psicologa, grupal)};
    // Kinds out of this table: 0 three times, 7 once and a number outside
    // the enumeration once are logged; 5 is skipped in silence.
    datosMujer desconocido = caso(8, 0, QDate(2022, 1, 1));
    desconocido.citas = {citaDe(desconocido, QDate(2022, 4, 1), psicologa),
                         citaDe(desconocido, QDate(2022, 4, 2), psicologa),
                         citaDe(desconocido, QDate(2022, 4, 3), psicologa)};
    datosMujer mayor = caso(9, 7, QDate(2022, 1, 1));
    mayor.citas = {citaDe(mayor, QDate(2022, 4, 1), psicologa)};
    datosMujer fuera = caso(10, 42, QDate(2022, 1, 1));
    fuera.citas = {citaDe(fuera, QDate(2022, 4, 1), psicologa)};
    datosMujer especializada = caso(11, 5, QDate(2022, 1, 1));
    especializada.citas = {citaDe(especializada, QDate(2022, 4, 1), psicologa)};
    const QList<datosMujer> mujeres{nueva,     deBaja,      sinFechaBaja, fechaInvalida,
                                    reabierta, adolescente, hijo,         desconocido,
                                    mayor,     fuera,       especializada};

    const resultadoEstadistica r = ejecutar("asistenciaPsicologicaMujeres", mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Información especializada - Evolucion Mensual"));
    QCOMPARE(
        t.cabecera,
        (QStringList{"Tipo de Casos", "Numero Atencion Individual Mujer",
                     "Numero Atencion Individual Adolescentes", "Numero Atencion Grupal Mujeres",
                     "Numero Atencion Grupal Adolescentes"}));
    QCOMPARE(t.filas,
             (Filas{{"NUEVOS", "2", "0", "1", "1"},
                    {"EN INTERVENCIÓN", "0", "1", "1", "0"},
                    {"BAJAS SERVICIO", "2", "0", "0", "0"},
                    {"TOTAL CASOS ATENDIDOS", "4", "1", "2", "1"}}));
    // Placeholders run down each column in steps of five. E1–E3 hold the individual women's rows
    // (2, 0, 2) and E6–E8 the individual adolescents' (0, 1, 0). E11–E13 and E16–E18 hold the two
    // group columns, and E20–E23 the totals row. Unlike the social and legal tables, these totals
    // keep the leaving cases: 4 = 2 + 0 + 2.
    QCOMPARE(r.valores,
             (Valores{{"$E1$", "2"},
                      {"$E2$", "0"},
                      {"$E3$", "2"},
                      {"$E6$", "0"},
                      {"$E7$", "1"},
                      {"$E8$", "0"},
                      {"$E11$", "1"},
                      {"$E12$", "1"},
                      {"$E13$", "0"},
                      {"$E16$", "1"},
                      {"$E17$", "0"},
                      {"$E18$", "0"},
                      {"$E20$", "4"},
                      {"$E21$", "1"},
                      {"$E22$", "2"},
                      {"$E23$", "1"}}));
    const QString linea = QStringLiteral("Expediente que no entra en esta tabla del tipo: ");
    // Entries 1 to 3 come from the three appointments of file 8, so the kind check logs once per
    // appointment, not once per case. Entry 2 is not compared but is needed for the count of six.
    // Kind 5 (file 11) writes nothing.
    QCOMPARE(r.log.size(), 6);
    QCOMPARE(r.log.at(0).texto,
             QStringLiteral("Comenzando Exportacion Asistencia Psicologica Mujeres"));
    QCOMPARE(r.log.at(1).texto, linea + "Desconocido_Expediente en el Expediente: 8");
    QCOMPARE(r.log.at(3).texto, linea + "Desconocido_Expediente en el Expediente: 8");
    QCOMPARE(r.log.at(4).texto, linea + "Mayor_hijo_de_victima en el Expediente: 9");
    // Kind 42 has no label in the enumeration, so the name is empty and the text has two spaces
    // before "en".
    QCOMPARE(r.log.at(5).texto, linea + " en el Expediente: 10");
    for (const informes::lineaLog &l : r.log)
        QCOMPARE(l.categoria, Memoria_Anual);

    // With no cases only the start line is logged, and every placeholder of section E still
    // receives "0".
    const resultadoEstadistica vacio = ejecutar("asistenciaPsicologicaMujeres", {});
    QCOMPARE(vacio.log.size(), 1);
    for (const auto &v : vacio.valores)
        QCOMPARE(v.second, QStringLiteral("0"));
}

// G and H share one population. Each row only swaps the professional on the appointments, the
// service block that receives the leaving reason, the title, the start log line and the
// placeholder letter.
void tst_estadisticas2022Servicios::socialYJuridica_data()
{
    QTest::addColumn<QString>("estadistica");
    QTest::addColumn<int>("profesional");
    QTest::addColumn<bool>("juridica");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("letra");

    QTest::newRow("G") << "atencionSocial" << social << false << "Asistencia social mujeres"
                       << "Comenzando Exportacion Asistencia Social Mujeres"
                       << "G";
    QTest::newRow("H") << "asesoriaJuridica" << abogada << true << "Asistencia Judicial mujeres"
                       << "Comenzando Exportacion Asistencia Juridica Mujeres"
                       << "H";
}

// Here kinds 2, 3 and 7 all count, so the reopened adult son shows in EN INTERVENCIÓN through his
// group attention. Kind 6 is logged under the label Expediente_0. Individual cells count
// attentions: nueva's two give NUEVOS 2, and her psychologist appointment is ignored.
void tst_estadisticas2022Servicios::socialYJuridica()
{
    QFETCH(QString, estadistica);
    QFETCH(int, profesional);
    QFETCH(bool, juridica);
    QFETCH(QString, titulo);
    QFETCH(QString, inicio);
    QFETCH(QString, letra);
    // A pointer to member picks the service block for this row. That way deBaja's leaving reason
    // lands on the social or legal block that the statistic under test reads.
    objetoAuxiliar::datosAsistencia datosMujer::*servicio
        = juridica ? &datosMujer::asesoriaJuridica : &datosMujer::asesoriaAtencionSocial;

    // Continuing adolescent (individual), reopened adult son (group), a
    // child who left the service (individual), a new woman with two
    // individual attentions; a "0" file is logged.
    datosMujer continua = caso(1, 2, QDate(2020, 1, 1));
    continua.citas = {citaDe(continua, QDate(2022, 3, 1), profesional)};
    datosMujer reabierto = caso(2, 7, QDate(2020, 1, 1));
    reabierto.baja.fechaBaja = QDate(2021, 1, 1);
    reabierto.citas = {citaDe(reabierto, QDate(2022, 3, 1), profesional, grupal)};
    datosMujer deBaja = caso(3, 3, QDate(2020, 1, 1));
    (deBaja.*servicio).motivoBaja = objetoAuxiliar::Consecucion_de_objetivos_total;
    // A February closure after a January attention puts this child in BAJAS SERVICIO with one
    // individual attention.
    deBaja.baja.fechaBaja = QDate(2022, 2, 1);
    deBaja.citas = {citaDe(deBaja, QDate(2022, 1, 10), profesional)};
    datosMujer nueva = caso(4, 1, QDate(2022, 1, 1));
    nueva.citas = {citaDe(nueva, QDate(2022, 3, 1), profesional),
                   citaDe(nueva, QDate(2022, 3, 2), profesional, individual, objetoAuxiliar::No),
                   citaDe(nueva, QDate(2022, 3, 3), psicologa)};
    datosMujer cero = caso(5, 6, QDate(2022, 1, 1));
    cero.citas = {citaDe(cero, QDate(2022, 3, 1), profesional)};
    const QList<datosMujer> mujeres{continua, reabierto, deBaja, nueva, cero};

    const resultadoEstadistica r = ejecutar(estadistica, mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, titulo);
    QCOMPARE(
        t.cabecera,
        (QStringList{"Tipo de Casos", "Numero Atencion Individual", "Numero Atencion Grupal"}));
    QCOMPARE(t.filas,
             (Filas{{"NUEVOS", "2", "0"},
                    {"EN INTERVENCIÓN", "1", "1"},
                    {"BAJAS SERVICIO", "1", "0"},
                    {"TOTAL CASOS ATENDIDOS", "4", "1"}}));
    // The document's totals leave out those who left.
    auto m = [&letra](int n) { return informes::marcador(letra, n); };
    // m(1)–m(3) and m(6)–m(8) copy the table's rows. The totals drop the leaving child: m(10) = 2
    // + 1 = 3 individual attentions instead of 4, and m(11) = 0 + 1 = 1.
    QCOMPARE(r.valores,
             (Valores{{m(1), "2"},
                      {m(2), "1"},
                      {m(3), "1"},
                      {m(6), "0"},
                      {m(7), "1"},
                      {m(8), "0"},
                      {m(10), "3"},
                      {m(11), "1"}}));
    // Only the start line and one line for the kind 6 file; no other case logs anything.
    QCOMPARE(r.log.size(), 2);
    QCOMPARE(r.log.at(0).texto, inicio);
    QCOMPARE(r.log.at(1).texto,
             QStringLiteral("Expediente que no entra en esta tabla del tipo: Expediente_0 en el "
                            "Expediente: 5"));
}

// Only kind 3 counts here. The second column counts cases, and the four service columns count
// attentions by provider, municipal before itinerant. BAJAS holds deBaja (itinerant end) and
// otraArea (municipal end), neither with a counted attention, so its service cells stay 0. EN
// INTERVENCIÓN holds continua and grupo, whose group attention marked "No" still counts.
void tst_estadisticas2022Servicios::menoresPorProveedor()
{
    // A new child: group, individual, group again, all municipal: 1 child, 1
    // group, 1 individual (the walk ends at the individual attention).
    datosMujer nino = caso(1, 3, QDate(2022, 1, 10));
    nino.citas = {citaDe(nino, QDate(2022, 2, 1), municipal, grupal),
                  citaDe(nino, QDate(2022, 2, 2), municipal),
                  citaDe(nino, QDate(2022, 2, 3), municipal, grupal)};
    // No appointments, itinerant service ended in the period: leaving only.
    datosMujer deBaja = caso(2, 3, QDate(2022, 1, 1));
    deBaja.asesoriaPsicologicaItinerante.bajaFecha = QDate(2022, 4, 1);
    // Continuing: itinerant individual, then a group one not counted.
    datosMujer continua = caso(3, 3, QDate(2020, 1, 1));
    continua.citas = {citaDe(continua, QDate(2022, 2, 1), itinerante),
                      citaDe(continua, QDate(2022, 3, 1), itinerante, grupal)};
    // Continuing with only an itinerant group attention marked "No".
    datosMujer grupo = caso(4, 3, QDate(2021, 1, 1));
    grupo.citas = {citaDe(grupo, QDate(2022, 3, 1), itinerante, grupal, objetoAuxiliar::No)};
    // A psychologist of adults does not make a child attended; the municipal
    // service's end in the period makes it leave.
    datosMujer otraArea = caso(5, 3, QDate(2022, 1, 1));
    otraArea.citas = {citaDe(otraArea, QDate(2022, 3, 1), psicologa)};
    otraArea.asesoriaPsicologicaMunicipal.bajaFecha = QDate(2022, 10, 1);
    // A minor victim (kind 2) counts nowhere here.
    datosMujer adolescente = caso(6, 2, QDate(2022, 1, 1));
    adolescente.citas = {citaDe(adolescente, QDate(2022, 2, 1), municipal)};
    const QList<datosMujer> mujeres{nino, deBaja, continua, grupo, otraArea, adolescente};

    const resultadoEstadistica r = ejecutar("asistenciaPsicologicaMenores", mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Asistencia psicológica menores"));
    QCOMPARE(t.cabecera,
             (QStringList{"Tipo de Casos", "Numero Menores",
                          "Tipo Servicio Individual Prestado por XIBUNE",
                          "Tipo Servicio Individual Prestado por Psic Itinerante",
                          "Tipo Servicio Grupal Prestado por XIBUNE",
                          "Tipo Servicio Grupal Prestado por Psic Itinerante"}));
    // The values keep section E's five-step layout. F1–F3 hold cases, F6–F8 and F11–F13 the
    // municipal and itinerant individual cells, and F16–F18 and F21–F23 the group pairs. F25 is
    // the case total without the two leaving cases (5 − 2 = 3), and F26–F29 are the service
    // totals.
    QCOMPARE(t.filas,
             (Filas{{"NUEVOS", "1", "1", "0", "1", "0"},
                    {"EN INTERVENCIÓN", "2", "0", "1", "0", "1"},
                    {"BAJAS SERVICIO", "2", "0", "0", "0", "0"},
                    {"TOTAL CASOS ATENDIDOS", "5", "1", "1", "1", "1"}}));
    // "$F25$" leaves out those leaving; the leaving row's service cells are 0.
    QCOMPARE(r.valores, (Valores{{"$F1$", "1"},  {"$F2$", "2"},  {"$F3$", "2"},  {"$F6$", "1"},
                                 {"$F7$", "0"},  {"$F8$", "0"},  {"$F11$", "0"}, {"$F12$", "1"},
                                 {"$F13$", "0"}, {"$F16$", "1"}, {"$F17$", "0"}, {"$F18$", "0"},
                                 {"$F21$", "0"}, {"$F22$", "1"}, {"$F23$", "0"}, {"$F25$", "3"},
                                 {"$F26$", "1"}, {"$F27$", "1"}, {"$F28$", "1"}, {"$F29$", "1"}}));
    // Neither the kind 2 case nor the adults' psychologist appointment is logged, unlike in the
    // women's psychology table.
    QVERIFY(r.log.isEmpty());
}

// Each row gives a statistic, its title, the header of the count column, the expected rows and the
// expected placeholder pairs for the single population built in causasDeBaja.
void tst_estadisticas2022Servicios::causasDeBaja_data()
{
    QTest::addColumn<QString>("estadistica");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<Filas>("filas");
    QTest::addColumn<Valores>("valores");

    // Builds an expected row from the label that etiquetaDeValor returns for a leaving code, plus
    // the count. E and F list codes 1 to 6, while G and H skip 4.
    auto fila = [](int codigo, int cuenta) {
        return QStringList{objetoAuxiliar::etiquetaDeValor("tipoMotivoBaja", codigo),
                           QString::number(cuenta)};
    };
    // Kinds 1, 2 and 4; partial achievement (8) is counted but shown nowhere.
    QTest::newRow("E") << "causaBajaAsesoriaPsicologia"
                       << "Causas de Baja - Asistencia Psicologica"
                       << "Nº Mujeres" << Filas{fila(1, 1), fila(2, 0), fila(3, 1),
                                                fila(4, 0), fila(5, 0), fila(6, 0)}
                       << Valores{{"$E51$", "1"}, {"$E52$", "0"}, {"$E53$", "1"},
                                  {"$E54$", "0"}, {"$E55$", "0"}, {"$E56$", "0"}};
    // Kind 3 only; the itinerant service's reason first; the father's
    // refusal (7) in "$F56$" and in no row.
    QTest::newRow("F") << "causaBajaAsesoriaPsicologiaMenor"
                       << "Causas de Baja - Asistencia Psicologica Menores"
                       << "Nº" << Filas{fila(1, 0), fila(2, 1), fila(3, 0),
                                        fila(4, 0), fila(5, 0), fila(6, 0)}
                       << Valores{{"$F51$", "0"}, {"$F52$", "1"}, {"$F53$", "0"}, {"$F54$", "0"},
                                  {"$F55$", "0"}, {"$F56$", "1"}, {"$F57$", "0"}};
    // A referral to another service (4) is counted and shown nowhere.
    QTest::newRow("G")
        << "causaBajaAsesoriaSocial"
        << "Causas de Baja - Asistencia Social"
        << "Nº" << Filas{fila(1, 1), fila(2, 0), fila(3, 0), fila(5, 0), fila(6, 0)}
        << Valores{{"$G21$", "1"}, {"$G22$", "0"}, {"$G23$", "0"}, {"$G24$", "0"}, {"$G25$", "0"}};
    // Every kind but 0 and 5; the end in 2021 counts nowhere.
    QTest::newRow("H")
        << "causaBajaAsesoriaJuridica"
        << "Causas de Baja - Asistencia Judicial"
        << "Nº" << Filas{fila(1, 0), fila(2, 0), fila(3, 1), fila(5, 1), fila(6, 1)}
        << Valores{{"$H21$", "0"}, {"$H22$", "0"}, {"$H23$", "1"}, {"$H24$", "1"}, {"$H25$", "1"}};
}

// Over the whole year E takes the psychology ends of m1, m2 and m3 and leaves out the child and
// kind 7. F takes the ends of hijo and hijo2. G takes m1 and m3. H takes m2, hijo and mayor, which
// gives the three ones of the legal rows.
void tst_estadisticas2022Servicios::causasDeBaja()
{
    QFETCH(QString, estadistica);
    QFETCH(QString, titulo);
    QFETCH(QString, columna);
    QFETCH(Filas, filas);
    QFETCH(Valores, valores);

    // Sets the end date and the leaving reason of one service block. The reason is stored as
    // quint8, so the enumeration value is narrowed to a byte.
    auto fin = [](objetoAuxiliar::datosAsistencia &a, const QDate &fecha, int motivo) {
        a.bajaFecha = fecha;
        a.motivoBaja = quint8(motivo);
    };
    datosMujer m1 = persona(1, 1);
    fin(m1.asesoriaPsicologica, QDate(2022, 3, 1), objetoAuxiliar::Abandono);
    fin(m1.asesoriaAtencionSocial, QDate(2022, 5, 1), objetoAuxiliar::Derivacion_a_otro_servicio);
    fin(m1.asesoriaJuridica, QDate(2021, 5, 1), objetoAuxiliar::Consecucion_de_objetivos_total);
    datosMujer m2 = persona(2, 2);
    fin(m2.asesoriaPsicologica, QDate(2022, 9, 1),
        objetoAuxiliar::Consecucion_de_objetivos_parcial);
    fin(m2.asesoriaJuridica, QDate(2022, 10, 1), objetoAuxiliar::Otros_Motivos);
    datosMujer m3 = persona(3, 4);
    fin(m3.asesoriaPsicologica, QDate(2022, 2, 1), objetoAuxiliar::Consecucion_de_objetivos_total);
    fin(m3.asesoriaAtencionSocial, QDate(2022, 2, 1),
        objetoAuxiliar::Consecucion_de_objetivos_total);
    datosMujer hijo = persona(4, 3);
    // This child ends both child services. The F values sum to 2 over two children, so only the
    // itinerant reason (the father's refusal in $F56$) counts for him and his municipal end adds
    // nothing.
    fin(hijo.asesoriaPsicologicaItinerante, QDate(2022, 3, 1), objetoAuxiliar::Negativa_del_Padre);
    fin(hijo.asesoriaPsicologicaMunicipal, QDate(2022, 4, 1), objetoAuxiliar::Abandono);
    fin(hijo.asesoriaPsicologica, QDate(2022, 4, 1), objetoAuxiliar::Traslado_de_domicilio);
    fin(hijo.asesoriaJuridica, QDate(2022, 4, 1), objetoAuxiliar::Baja_Voluntaria);
    datosMujer hijo2 = persona(5, 3);
    fin(hijo2.asesoriaPsicologicaMunicipal, QDate(2022, 11, 1),
        objetoAuxiliar::Traslado_de_domicilio);
    datosMujer mayor = persona(6, 7);
    fin(mayor.asesoriaJuridica, QDate(2022, 6, 1), objetoAuxiliar::Abandono);
    fin(mayor.asesoriaPsicologica, QDate(2022, 6, 1),
        objetoAuxiliar::Consecucion_de_objetivos_total);
    datosMujer especializada = persona(7, 5);
    fin(especializada.asesoriaJuridica, QDate(2022, 6, 1),
        objetoAuxiliar::Consecucion_de_objetivos_total);
    datosMujer cero = persona(8, 0);
    fin(cero.asesoriaJuridica, QDate(2022, 6, 1), objetoAuxiliar::Consecucion_de_objetivos_total);
    const QList<datosMujer> mujeres{m1, m2, m3, hijo, hijo2, mayor, especializada, cero};

    const resultadoEstadistica r = ejecutar(estadistica, mujeres);
    QCOMPARE(r.tablas.size(), 1);
    QCOMPARE(r.tablas.first().titulo, titulo);
    QCOMPARE(r.tablas.first().cabecera, (QStringList{"Tipo de Casos", columna}));
    QCOMPARE(r.tablas.first().filas, filas);
    QCOMPARE(r.valores, valores);
    QVERIFY(r.log.isEmpty());

    // The second half of the year: only the ends from July on.
    const resultadoEstadistica segundo = ejecutar(estadistica, mujeres, {2022, 2});
    // Sums every placeholder value of the second-half run. From July on, only hijo2's November
    // municipal end (F) and m2's October legal end (H) remain. m2's September psychology end is
    // partial and appears in no placeholder, so E stays 0.
    int total = 0;
    for (const auto &v : segundo.valores)
        total += v.second.toInt();
    const QMap<QString, int> esperado{{"causaBajaAsesoriaPsicologia", 0},
                                      {"causaBajaAsesoriaPsicologiaMenor", 1},
                                      {"causaBajaAsesoriaSocial", 0},
                                      {"causaBajaAsesoriaJuridica", 1}};
    QCOMPARE(total, esperado.value(estadistica));
}

// Each row gives the statistic, title, persons-column header and placeholder letter. It also gives
// the expected non-zero month rows followed by the total row, their 0-based month indexes and a
// sample of placeholder pairs.
void tst_estadisticas2022Servicios::evolucionMensual_data()
{
    QTest::addColumn<QString>("estadistica");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("personas");
    QTest::addColumn<QString>("letra");
    QTest::addColumn<Filas>("filas"); // month rows that are not all 0, then the total
    QTest::addColumn<QList<int>>("mesesConDatos");
    QTest::addColumn<Valores>("valores"); // a sample of cells

    // Psychology: March (booked 40 days ahead, marked No; a group one
    // booked 31 days ahead; a flagged group one booked the same day), May
    // (flagged, no booking date), June, and the child's July attention.
    QTest::newRow("E") << "evolucionMensualPsicologia"
                       << "Evolucion Mensual y Lista de Espera Asistencia Psicologica Mujeres"
                       << "Nº Mujeres o NºMenores"
                       << "E"
                       << Filas{{"Marzo", "1", "1", "2", "1", "1"},
                                {"Mayo", "1", "1", "0", "0", "0"},
                                {"Junio", "1", "1", "0", "0", "0"},
                                {"Julio", "1", "1", "0", "0", "0"},
                                {"Total", "4", "4", "2", "1", "1"}}
                       << QList<int>{2, 4, 5, 6}
                       << Valores{{"$E63$", "1"},  {"$E78$", "1"},  {"$E93$", "2"},
                                  {"$E113$", "1"}, {"$E128$", "1"}, {"$E65$", "1"},
                                  {"$E115$", "0"}, {"$E140$", "4"}, {"$E141$", "2"}};
    // Child psychology of both providers, children (kind 3) only.
    QTest::newRow("F") << "evolucionMensualPsicologiaMenor"
                       << "Evolucion Mensual y Lista de Espera Asistencia Psicologica Menores"
                       << "Nº Mujeres o NºMenores"
                       << "F"
                       << Filas{{"Abril", "1", "1", "1", "0", "1"},
                                {"Total", "1", "1", "1", "0", "1"}}
                       << QList<int>{3}
                       << Valores{{"$F64$", "1"},  {"$F79$", "1"},  {"$F94$", "1"}, {"$F114$", "0"},
                                  {"$F129$", "1"}, {"$F140$", "1"}, {"$F141$", "1"}};
    QTest::newRow("G")
        << "evolucionMensualSocial"
        << "Evolucion Mensual y Lista de Espera Social"
        << "Nº Mujeres"
        << "G" << Filas{{"Febrero", "1", "1", "0", "1", "0"}, {"Total", "1", "1", "0", "1", "0"}}
        << QList<int>{1}
        << Valores{
               {"$G62$", "1"}, {"$G77$", "1"}, {"$G112$", "1"}, {"$G140$", "1"}, {"$G141$", "0"}};
    QTest::newRow("H")
        << "evolucionMensualJuridica"
        << "Evolucion Mensual y Lista de Espera Asistencia Judicial"
        << "Nº Mujeres"
        << "H" << Filas{{"Agosto", "1", "0", "1", "0", "0"}, {"Total", "1", "0", "1", "0", "0"}}
        << QList<int>{7}
        << Valores{
               {"$H68$", "1"}, {"$H83$", "0"}, {"$H98$", "1"}, {"$H140$", "0"}, {"$H141$", "1"}};
}

// The waiting-list cells follow the booking date. Here a booking 31, 32 or 40 days ahead puts the
// attention on the list, while a same-day booking or one dated 1900-01-01 does not. So March in E
// has one individual and one group entry on the list, and its same-day group attention only raises
// the group attentions to 2.
void tst_estadisticas2022Servicios::evolucionMensual()
{
    QFETCH(QString, estadistica);
    QFETCH(QString, titulo);
    QFETCH(QString, personas);
    QFETCH(QString, letra);
    QFETCH(Filas, filas);
    QFETCH(QList<int>, mesesConDatos);
    QFETCH(Valores, valores);

    const QDate marzo(2022, 3, 15);
    datosMujer w = persona(1, 1);
    // June's two appointments give one individual attention, because the one with unknown
    // attendance is dropped. The March one marked "No" still counts.
    w.citas = {
        citaDe(w, marzo, psicologa, individual, objetoAuxiliar::No, marzo.addDays(-40)),
        citaDe(w, marzo, psicologa, grupal, objetoAuxiliar::Si, marzo.addDays(-31)),
        citaDe(w, marzo.addDays(1), psicologa, grupal, objetoAuxiliar::Si, marzo.addDays(1), true),
        citaDe(w, QDate(2022, 5, 2), psicologa, individual, objetoAuxiliar::Si, QDate(1900, 1, 1),
               true),
        citaDe(w, QDate(2022, 6, 2), psicologa),
        citaDe(w, QDate(2022, 6, 3), psicologa, individual, objetoAuxiliar::Desconocido)};
    // A minor victim (kind 2) with a child psychologist counts nowhere.
    datosMujer a = persona(2, 2);
    a.citas = {citaDe(a, QDate(2022, 4, 1), municipal)};
    const QDate abril(2022, 4, 20);
    // The child's municipal individual and itinerant group attentions make F's April row. His July
    // appointment with the adults' psychologist lands in E's July row instead.
    datosMujer h = persona(3, 3);
    h.citas = {citaDe(h, abril, municipal, individual, objetoAuxiliar::Si, abril),
               citaDe(h, abril, itinerante, grupal, objetoAuxiliar::Si, abril.addDays(-32)),
               citaDe(h, QDate(2022, 7, 1), psicologa)};
    const QDate febrero(2022, 2, 20);
    // This kind 4 case fills G in February, with its 32-day booking on the individual list. It
    // fills H in August with one group attention and no waiting entry.
    datosMujer s = persona(4, 4);
    s.citas = {citaDe(s, febrero, social, individual, objetoAuxiliar::Si, febrero.addDays(-32)),
               citaDe(s, QDate(2022, 8, 1), abogada, grupal)};
    // Kinds 0 and 5 count nowhere.
    datosMujer k0 = persona(5, 0);
    k0.citas = {citaDe(k0, marzo, psicologa), citaDe(k0, marzo, social)};
    datosMujer k5 = persona(6, 5);
    k5.citas = {citaDe(k5, marzo, psicologa), citaDe(k5, marzo, abogada)};
    const QList<datosMujer> mujeres{w, a, h, s, k0, k5};

    const resultadoEstadistica r = ejecutar(estadistica, mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, titulo);
    QCOMPARE(t.cabecera,
             (QStringList{"Mes", personas, "Numero Atenciones Individuales",
                          "Numero Atenciones Grupales", "Lista Espera Atencion Individual",
                          "Lista Espera Atencion Grupal"}));
    // Twelve month rows named from listaMeses, then the total. A month missing from mesesConDatos
    // must show its name and five zeros.
    QCOMPARE(t.filas.size(), 13);
    for (int m = 0; m < 12; ++m) {
        const int i = mesesConDatos.indexOf(m);
        if (i >= 0)
            QCOMPARE(t.filas.at(m), filas.at(i));
        else
            QCOMPARE(t.filas.at(m),
                     (QStringList{informes::listaMeses().at(m), "0", "0", "0", "0", "0"}));
    }
    // The last row is the total: in E, 4 individual and 2 group attentions over four months,
    // matching $E140$ and $E141$.
    QCOMPARE(t.filas.last(), filas.last());

    // Month by month the five cells, then the two attention totals.
    QCOMPARE(r.valores.size(), 62);
    // For 0-based month m the five cells are 61 + m, 76 + m, 91 + m, 111 + m and 126 + m, and 140
    // and 141 hold the attention totals, so 12 × 5 + 2 = 62. For March in E that gives $E63$,
    // $E78$, $E93$, $E113$ and $E128$.
    auto m = [&letra](int n) { return informes::marcador(letra, n); };
    QCOMPARE(marcadores(r).mid(0, 5), (QStringList{m(61), m(76), m(91), m(111), m(126)}));
    QCOMPARE(marcadores(r).mid(60), (QStringList{m(140), m(141)}));
    // valor looks up each sampled placeholder by name, so the sample can hold cells in any order.
    for (const auto &v : valores)
        QCOMPARE(valor(r, v.first), v.second);
}

QTEST_GUILESS_MAIN(tst_estadisticas2022Servicios)
#include "tst_estadisticas2022Servicios.moc"
