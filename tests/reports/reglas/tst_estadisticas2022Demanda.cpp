// The 2022 statistics of sections A, C and D and the monthly demand of
// section B: persons attended by kind of case and by service, specialised
// information, crisis attention and the monthly demand, each on a small
// population worked out by hand, in table and fill mode.

#include <QtTest>

#include "pruebas2022.h"

using namespace pruebas2022;
using informes::resultadoEstadistica;

namespace {

// The population of section A, worked out beside each record.
QList<datosMujer> poblacionA()
{
    // Kind 1, new: psychology (Si) and child psychology (No) count; unknown
    // attendance, 2021 and the other-professionals area do not. W: new 1,
    // attentions 2; M: new 1, attentions 1.
    datosMujer w1 = caso(11, 1, QDate(2022, 2, 1));
    w1.citas = {citaDe(w1, QDate(2022, 3, 1), psicologa),
                citaDe(w1, QDate(2022, 4, 1), municipal, 5, objetoAuxiliar::No),
                citaDe(w1, QDate(2022, 5, 1), social, 5, objetoAuxiliar::Desconocido),
                citaDe(w1, QDate(2021, 5, 1), social), citaDe(w1, QDate(2022, 6, 1), otros)};
    // Kind 1 reopened (closure date set, open again): in intervention, 1.
    datosMujer w2 = caso(12, 1, QDate(2019, 1, 1));
    w2.baja.fechaBaja = QDate(2021, 5, 5);
    w2.citas = {citaDe(w2, QDate(2022, 7, 1), social)};
    // Kind 1 closed, first attended in 2020: continuing, no attentions.
    datosMujer w3 = caso(13, 1, QDate(2020, 1, 1));
    w3.baja.fechaBaja = QDate(2021, 5, 5);
    w3.baja.baja = true;
    // Kind 1, new: social education twice, the coordinator, and a
    // professional of no area: 4 attentions.
    datosMujer w4 = caso(14, 1, QDate(2022, 1, 3));
    w4.citas
        = {citaDe(w4, QDate(2022, 2, 1), educadora), citaDe(w4, QDate(2022, 2, 8), educadora),
           citaDe(w4, QDate(2022, 2, 9), coordinadora), citaDe(w4, QDate(2022, 2, 10), sinArea)};
    // Adolescent, new, 1 attention.
    datosMujer a1 = caso(21, 2, QDate(2022, 1, 1));
    a1.citas = {citaDe(a1, QDate(2022, 1, 20), abogada)};
    // Child, continuing, 2 attentions.
    datosMujer h1 = caso(31, 3, QDate(2021, 1, 1));
    h1.citas = {citaDe(h1, QDate(2022, 9, 1), itinerante),
                citaDe(h1, QDate(2022, 9, 2), itinerante, 5, objetoAuxiliar::No)};
    // Relatives: adult son new (1 attention), relative of a murdered woman
    // continuing, dependant new whose professional the list lacks (1).
    datosMujer o1 = caso(41, 7, QDate(2022, 3, 1));
    o1.citas = {citaDe(o1, QDate(2022, 3, 2), social)};
    datosMujer o2 = caso(42, 8, QDate(2020, 3, 1));
    datosMujer o3 = caso(43, 4, QDate(2022, 3, 1));
    o3.citas = {citaDe(o3, QDate(2022, 3, 3), noListado)};
    // Specialised information, unknown and "0" files count nowhere.
    datosMujer e5 = caso(51, 5, QDate(2022, 3, 1));
    e5.citas = {citaDe(e5, QDate(2022, 3, 3), psicologa), citaDe(e5, QDate(2022, 3, 4), otros)};
    datosMujer k0 = caso(52, 0, QDate(2022, 3, 1));
    k0.citas = {citaDe(k0, QDate(2022, 3, 3), psicologa)};
    datosMujer k6 = caso(53, 6, QDate(2022, 3, 1));
    return {w1, w2, w3, w4, a1, h1, o1, o2, o3, e5, k0, k6};
}

} // namespace

class tst_estadisticas2022Demanda : public QObject
{
    Q_OBJECT

private slots:
    void personasAtendidas();
    void serviciosPrestados();
    void serviciosEnOrdenDeAreas();
    void atencionEspecifica();
    void evolucionMensualEspecifica();
    void atencionEnCrisis();
    void evolucionDemanda();
};

void tst_estadisticas2022Demanda::personasAtendidas()
{
    const resultadoEstadistica r = ejecutar("personasYServicios", poblacionA());
    QCOMPARE(r.tablas.size(), 1);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("A.\tPersonas atendidas"));
    QCOMPARE(t.cabecera,
             (QStringList{"Tipo Violencia", "Nº Personas Atendidas \nNuevas",
                          "Nº Personas Atendidas \nIntervencion", "Nº Atenciones Realizadas"}));
    // The woman seen by a child psychologist counts twice in the women's row.
    QCOMPARE(t.filas,
             (Filas{{"Mujeres victimas\nAdultas", "3", "2", "8"},
                    {"Menores Victimas\nAdolescentes", "1", "0", "1"},
                    {"Hijos/as Menores de\nVictimas", "0", "1", "2"},
                    {"Otros Familiares\nMujeres Victimas", "2", "1", "2"},
                    {"Totales", "6", "4", "13"}}));
    QCOMPARE(r.valores,
             (Valores{{"$A1$", "3"},
                      {"$A2$", "1"},
                      {"$A3$", "0"},
                      {"$A4$", "2"},
                      {"$A6$", "2"},
                      {"$A7$", "0"},
                      {"$A8$", "1"},
                      {"$A9$", "1"},
                      {"$A11$", "8"},
                      {"$A12$", "1"},
                      {"$A13$", "2"},
                      {"$A14$", "2"},
                      {"$A5$", "6"},
                      {"$A10$", "4"},
                      {"$A15$", "13"}}));
    QVERIFY(r.log.isEmpty());

    // The first half: the child's September attentions and the reopened
    // woman's July one drop out; new cases stay new.
    const resultadoEstadistica primero = ejecutar("personasYServicios", poblacionA(), {2022, 1});
    QCOMPARE(primero.tablas.first().filas.last(), (QStringList{"Totales", "6", "4", "10"}));
}

void tst_estadisticas2022Demanda::serviciosPrestados()
{
    const QList<datosMujer> mujeres = poblacionA();
    const resultadoEstadistica r = ejecutar("serviciosPrestados", mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo,
             QStringLiteral("A. Servicios prestados (excluida información especializada)"));
    QCOMPARE(t.cabecera,
             (QStringList{"Servicios", "Nº Personas Atendidas", "Nº Atenciones Realizadas"}));
    // The coordinator is social work; on screen the total has social
    // education, the document's totals not.
    QCOMPARE(t.filas,
             (Filas{{"Asistencia Psicologia", "1", "1"},
                    {"Atencion Social", "3", "3"},
                    {"Asesoria Juridica", "1", "1"},
                    {"Asistencia Psicologia infantil", "2", "3"},
                    {"Asistencia Educadora Social", "1", "2"},
                    {"Total Atendidas", "8", "10"}}));
    QCOMPARE(r.valores,
             (Valores{{"$A16$", "1"},
                      {"$A17$", "3"},
                      {"$A18$", "1"},
                      {"$A26$", "1"},
                      {"$A19$", "2"},
                      {"$A20$", "7"},
                      {"$A21$", "1"},
                      {"$A22$", "3"},
                      {"$A23$", "1"},
                      {"$A24$", "3"},
                      {"$A27$", "2"},
                      {"$A25$", "8"}}));
    // Other professionals, a code the list lacks and code 0 (named in no
    // area) are unplaced: one line each, then their number, also in table
    // mode (the same result serves both).
    QCOMPARE(r.log.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(r.log.at(i).categoria, Desconocidos);
    QCOMPARE(r.log.at(0).texto, QStringLiteral("Profesional Desconocido, Expediente: 11"));
    QCOMPARE(r.log.at(1).texto, QStringLiteral("Profesional Desconocido, Expediente: 14"));
    QCOMPARE(r.log.at(2).texto, QStringLiteral("Profesional Desconocido, Expediente: 43"));
    QCOMPARE(r.log.at(3).texto, QStringLiteral("Numero de Citas de Profesional Desconocido: 3"));

    // No records: zeros, and the count line alone.
    const resultadoEstadistica vacio = ejecutar("serviciosPrestados", {});
    QCOMPARE(vacio.tablas.first().filas.last(), (QStringList{"Total Atendidas", "0", "0"}));
    QCOMPARE(vacio.log.size(), 1);
    QCOMPARE(vacio.log.first().texto,
             QStringLiteral("Numero de Citas de Profesional Desconocido: 0"));
}

void tst_estadisticas2022Demanda::serviciosEnOrdenDeAreas()
{
    // Codes in two areas each: the first area of the order legal,
    // psychology, social, child psychology, social education wins.
    const QMap<int, QList<objetoAuxiliar::tipoAreasAtencion>> dobles{
        {50, {objetoAuxiliar::Area_Psicologia, objetoAuxiliar::Area_Juridica}},
        {51, {objetoAuxiliar::Area_Social, objetoAuxiliar::Area_Psicologia}},
        {52, {objetoAuxiliar::Area_Psicologia_Infantil_Itinerante, objetoAuxiliar::Area_Social}},
        {53,
         {objetoAuxiliar::Area_Educadora_Social,
          objetoAuxiliar::Area_Psicologia_Infantil_Municipal}}};
    const informes::tablaAreas tabla(dobles.keys(),
                                     [&dobles](int codigo, objetoAuxiliar::tipoAreasAtencion area) {
                                         return dobles.value(codigo).contains(area);
                                     });
    datosMujer m = caso(1, 1, QDate(2022, 1, 1));
    m.citas = {citaDe(m, QDate(2022, 2, 1), 50), citaDe(m, QDate(2022, 2, 2), 51),
               citaDe(m, QDate(2022, 2, 3), 52), citaDe(m, QDate(2022, 2, 4), 52),
               citaDe(m, QDate(2022, 2, 5), 53)};
    const QList<datosMujer> mujeres{m};
    const resultadoEstadistica r = informes::reglas2022().estadisticas.value("serviciosPrestados")(
        informes::contextoInforme{mujeres, {2022, 0}, tabla});
    QCOMPARE(r.tablas.first().filas,
             (Filas{{"Asistencia Psicologia", "1", "1"},
                    {"Atencion Social", "1", "2"},
                    {"Asesoria Juridica", "1", "1"},
                    {"Asistencia Psicologia infantil", "1", "1"},
                    {"Asistencia Educadora Social", "0", "0"},
                    {"Total Atendidas", "4", "5"}}));
}

void tst_estadisticas2022Demanda::atencionEspecifica()
{
    auto consulta = [](quint64 id, int expediente, int motivo) {
        datosMujer m = persona(id, expediente);
        m.motivoConsultaEspecializada = motivo;
        return m;
    };
    // A reason outside the enumeration counts as a person and fills nothing.
    const QList<datosMujer> mujeres{consulta(1, 5, 1), consulta(2, 5, 1), consulta(3, 5, 21),
                                    consulta(4, 1, 3), consulta(5, 5, 99)};
    const resultadoEstadistica r = ejecutar("atencionEspecifica", mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Información especializada - Motivos de la Consulta"));
    QCOMPARE(t.cabecera, (QStringList{"Motivo Consulta", "Numero"}));
    QCOMPARE(t.filas.size(), 23); // the persons row and codes 0 to 21, no total
    QCOMPARE(t.filas.at(0), (QStringList{"Total Personas Atendidas Especializada", "4"}));
    QCOMPARE(t.filas.at(1), (QStringList{"Desconocida ", "0"}));
    QCOMPARE(t.filas.at(2), (QStringList{"Violencia Psicologica ", "2"}));
    QCOMPARE(t.filas.at(4), (QStringList{"Violencia Sexual ", "0"}));
    QCOMPARE(t.filas.at(22),
             (QStringList{"Peticion Informacion del menor por parte del padre", "1"}));
    // "$C1$" the persons, then "$C" + (code + 1) + "$" for codes 1 to 21.
    Valores esperados{{"$C1$", "4"}};
    for (int c = 1; c <= 21; ++c)
        esperados << qMakePair(informes::marcador("C", c + 1),
                               QString::number(c == 1        ? 2
                                                   : c == 21 ? 1
                                                             : 0));
    QCOMPARE(r.valores, esperados);
}

void tst_estadisticas2022Demanda::evolucionMensualEspecifica()
{
    const QDate marzo(2022, 3, 10), abril(2022, 4, 12), mayo(2022, 5, 2);
    // A man with two March consultations (attendance is not looked at).
    datosMujer hombre = persona(1, 5);
    hombre.sexo = objetoAuxiliar::Hombre;
    hombre.citas = {citaDe(hombre, marzo, sinArea, 3, objetoAuxiliar::Desconocido, marzo),
                    citaDe(hombre, marzo.addDays(1), otros, 3, objetoAuxiliar::Si, marzo)};
    // A woman: booked 32 days ahead (waiting), 31 days ahead (not), flagged
    // and booked the same day (waiting), flagged without a booking date
    // (never), and one in 2021.
    datosMujer mujer = persona(2, 5);
    mujer.citas
        = {citaDe(mujer, marzo, social, 3, objetoAuxiliar::Si, marzo.addDays(-32)),
           citaDe(mujer, abril, social, 3, objetoAuxiliar::Si, abril.addDays(-31)),
           citaDe(mujer, abril.addDays(1), social, 3, objetoAuxiliar::Si, abril.addDays(1), true),
           citaDe(mujer, mayo, social, 3, objetoAuxiliar::Si, QDate(1900, 1, 1), true),
           citaDe(mujer, QDate(2021, 3, 1), social)};
    datosMujer victima = persona(3, 1);
    victima.citas = {citaDe(victima, marzo, social)};
    const QList<datosMujer> mujeres{hombre, mujer, victima};

    const resultadoEstadistica r = ejecutar("evolucionMensualEspecifica", mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Evolucion Mensual Y Lista de Epera"));
    QCOMPARE(t.cabecera,
             (QStringList{"Mes", "Hombres", "Mujeres", "Nº Consultas Informacion Especializada",
                          "Lista de Espera Mensual y al Cierre del Ejercicio"}));
    QCOMPARE(t.filas.size(), 13);
    QCOMPARE(t.filas.at(2), (QStringList{"Marzo", "1", "1", "3", "1"}));
    QCOMPARE(t.filas.at(3), (QStringList{"Abril", "0", "1", "2", "1"}));
    QCOMPARE(t.filas.at(4), (QStringList{"Mayo", "0", "1", "1", "0"}));
    QCOMPARE(t.filas.at(12), (QStringList{"Total", "1", "3", "6", "2"}));

    // Month by month men, women, consultations, waiting list; the waiting
    // list has no total.
    QCOMPARE(r.valores.size(), 51);
    QCOMPARE(
        marcadores(r).mid(0, 8),
        (QStringList{"$C51$", "$C71$", "$C91$", "$C111$", "$C52$", "$C72$", "$C92$", "$C112$"}));
    QCOMPARE(marcadores(r).mid(48), (QStringList{"$C125$", "$C126$", "$C127$"}));
    const QStringList celdas
        = textoTrasRelleno(r,
                           {"$C53$", "$C73$", "$C93$", "$C113$", "$C74$", "$C94$", "$C114$",
                            "$C95$", "$C115$", "$C125$", "$C126$", "$C127$"});
    QCOMPARE(celdas, (QStringList{"1", "1", "3", "1", "1", "2", "1", "1", "0", "1", "3", "6"}));
}

void tst_estadisticas2022Demanda::atencionEnCrisis()
{
    const int crisis = objetoAuxiliar::Atencion_Crisis;
    // Crisis appointments of kinds 1 to 4, whatever their attendance or
    // professional; a person seen in two months counts in both.
    datosMujer mujer = persona(1, 1);
    mujer.citas = {citaDe(mujer, QDate(2022, 3, 1), psicologa, crisis, objetoAuxiliar::No),
                   citaDe(mujer, QDate(2022, 3, 2), psicologa, crisis, objetoAuxiliar::Desconocido),
                   citaDe(mujer, QDate(2022, 3, 3), psicologa),
                   citaDe(mujer, QDate(2022, 6, 3), social, crisis)};
    datosMujer dependiente = persona(2, 4);
    dependiente.citas = {citaDe(dependiente, QDate(2022, 3, 9), otros, crisis)};
    datosMujer especializada = persona(3, 5);
    especializada.citas = {citaDe(especializada, QDate(2022, 3, 9), social, crisis)};
    datosMujer hijoMayor = persona(4, 7);
    hijoMayor.citas = {citaDe(hijoMayor, QDate(2022, 3, 9), social, crisis)};
    const QList<datosMujer> mujeres{mujer, dependiente, especializada, hijoMayor};

    const resultadoEstadistica r = ejecutar("atencionEnCrisis", mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Información especializada - Evolucion Mensual"));
    QCOMPARE(
        t.cabecera,
        (QStringList{"Mes", "Nº Personas(Mujeres, Hij@s y Otros Familiares)", "Nº Atenciones"}));
    QCOMPARE(t.filas.at(2), (QStringList{"Marzo", "2", "3"}));
    QCOMPARE(t.filas.at(5), (QStringList{"Junio", "1", "1"}));
    QCOMPARE(t.filas.last(), (QStringList{"Total", "3", "4"}));

    QStringList orden;
    for (int m = 0; m < 12; ++m)
        orden << informes::marcador("D", m + 1) << informes::marcador("D", m + 15);
    orden << "$D27$"
          << "$D28$";
    QCOMPARE(marcadores(r), orden);
    QCOMPARE(valor(r, "$D3$"), QStringLiteral("2"));
    QCOMPARE(valor(r, "$D17$"), QStringLiteral("3"));
    QCOMPARE(valor(r, "$D6$"), QStringLiteral("1"));
    QCOMPARE(valor(r, "$D20$"), QStringLiteral("1"));
    QCOMPARE(valor(r, "$D27$"), QStringLiteral("3"));
    QCOMPARE(valor(r, "$D28$"), QStringLiteral("4"));
}

void tst_estadisticas2022Demanda::evolucionDemanda()
{
    const int primera = objetoAuxiliar::Primera_Atencion;
    // A woman: three first attentions in March (one not attended but
    // marked No), an unknown-attendance follow-up, a specialised attention
    // (neither stream), a coordination in April (in intervention), and a
    // first attention of 2021.
    datosMujer w = persona(1, 1);
    w.citas = {citaDe(w, QDate(2022, 3, 1), social, primera),
               citaDe(w, QDate(2022, 3, 2), social, primera, objetoAuxiliar::No),
               citaDe(w, QDate(2022, 3, 3), psicologa, primera),
               citaDe(w, QDate(2022, 3, 4), psicologa, 5, objetoAuxiliar::Desconocido),
               citaDe(w, QDate(2022, 4, 4), psicologa, objetoAuxiliar::Atencion_Especializada),
               citaDe(w, QDate(2022, 4, 5), psicologa, objetoAuxiliar::Coordinacion),
               citaDe(w, QDate(2021, 3, 1), social, primera)};
    datosMujer h = persona(2, 3);
    h.citas = {citaDe(h, QDate(2022, 2, 1), municipal), citaDe(h, QDate(2022, 2, 2), municipal)};
    datosMujer a = persona(3, 2);
    a.citas = {citaDe(a, QDate(2022, 12, 1), abogada, primera)};
    datosMujer d = persona(4, 4);
    d.citas = {citaDe(d, QDate(2022, 7, 1), social, objetoAuxiliar::Atencion_grupal)};
    datosMujer adulto = persona(5, 7);
    adulto.citas = {citaDe(adulto, QDate(2022, 3, 1), social, primera)};
    const QList<datosMujer> mujeres{w, h, a, d, adulto};

    const resultadoEstadistica r = ejecutar("evolucionDemanda", mujeres);
    QCOMPARE(r.tablas.size(), 4);
    const QStringList cabecera{"Mes", "Mujeres", "Menores hijos de Victimas",
                               "Menores victimas Directas (Adolescentes)",
                               "Otras Personas Dependientes"};
    const QStringList titulos{
        "Evolucion Mensual de la Demanda - Casos Nuevos - Numero Usuarios",
        "Evolucion Mensual de la Demanda - Casos Nuevos - Numero Atenciones",
        "Evolucion Mensual de la Demanda - En Intervencion - Numero Usuarios",
        "Evolucion Mensual de la Demanda - En Intervencion - Numero Atenciones"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(r.tablas.at(i).titulo, titulos.at(i));
        QCOMPARE(r.tablas.at(i).cabecera, cabecera);
        // Persons tables have no total row.
        QCOMPARE(r.tablas.at(i).filas.size(), i % 2 == 0 ? 12 : 13);
    }
    QCOMPARE(r.tablas.at(0).filas.at(2), (QStringList{"Marzo", "1", "0", "0", "0"}));
    QCOMPARE(r.tablas.at(0).filas.at(11), (QStringList{"Diciembre", "0", "0", "1", "0"}));
    QCOMPARE(r.tablas.at(1).filas.at(2), (QStringList{"Marzo", "3", "0", "0", "0"}));
    QCOMPARE(r.tablas.at(1).filas.last(), (QStringList{"Total", "3", "0", "1", "0"}));
    QCOMPARE(r.tablas.at(2).filas.at(1), (QStringList{"Febrero", "0", "1", "0", "0"}));
    QCOMPARE(r.tablas.at(2).filas.at(3), (QStringList{"Abril", "1", "0", "0", "0"}));
    QCOMPARE(r.tablas.at(2).filas.at(6), (QStringList{"Julio", "0", "0", "0", "1"}));
    QCOMPARE(r.tablas.at(3).filas.last(), (QStringList{"Total", "1", "2", "0", "1"}));

    // Sixteen cells a month in the order of their bases, then the totals.
    QCOMPARE(r.valores.size(), 200);
    QStringList enero;
    for (int base = 1; base <= 181; base += 12)
        enero << informes::marcador("B", base);
    QCOMPARE(marcadores(r).mid(0, 16), enero);
    QCOMPARE(marcadores(r).mid(192), serie("B", 193, 200));
    const QStringList celdas
        = textoTrasRelleno(r,
                           {"$B3$", "$B15$", "$B60$", "$B72$", "$B122$", "$B134$", "$B100$",
                            "$B112$", "$B175$", "$B187$", "$B27$"});
    QCOMPARE(celdas, (QStringList{"1", "3", "1", "1", "1", "2", "1", "1", "1", "1", "0"}));
    QCOMPARE(r.valores.mid(192),
             (Valores{{"$B193$", "3"},
                      {"$B194$", "0"},
                      {"$B195$", "1"},
                      {"$B196$", "0"},
                      {"$B197$", "1"},
                      {"$B198$", "2"},
                      {"$B199$", "0"},
                      {"$B200$", "1"}}));

    // The second half: March and April count nowhere.
    const resultadoEstadistica segundo = ejecutar("evolucionDemanda", mujeres, {2022, 2});
    QCOMPARE(segundo.tablas.at(1).filas.last(), (QStringList{"Total", "0", "0", "1", "0"}));
    QCOMPARE(segundo.tablas.at(3).filas.last(), (QStringList{"Total", "0", "0", "0", "1"}));
    QCOMPARE(valor(segundo, "$B15$"), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(tst_estadisticas2022Demanda)
#include "tst_estadisticas2022Demanda.moc"
