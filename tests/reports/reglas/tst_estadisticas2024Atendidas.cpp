// The 2024 statistics of persons attended: the six groups with their
// reopened cases, the relatives of a fatal victim, the services with the
// other professionals and the appointments of no service, the requests for an
// emergency centre and the other relatives of section J, each on a small
// population worked out by hand, in table and fill mode.

#include <QtTest>

#include "pruebas2024.h"

using namespace pruebas2024;
using informes::resultadoEstadistica;

namespace {

const int grupal = objetoAuxiliar::Atencion_grupal;
const int individual = objetoAuxiliar::Seguimiento;

datosMujer reabierto(quint64 id, int expediente, const QDate &primeraAtencion)
{
    datosMujer m = caso(id, expediente, primeraAtencion);
    m.baja.fechaBaja = QDate(2023, 5, 1);
    m.baja.baja = false;
    return m;
}

objetoAuxiliar::centroEmergencia solicitud(int estado)
{
    objetoAuxiliar::centroEmergencia c;
    c.estadoSolicitud = quint8(estado);
    return c;
}

} // namespace

class tst_estadisticas2024Atendidas : public QObject
{
    Q_OBJECT

private slots:
    void personasEnSeisFilas();
    void familiaresVictimaMortal();
    void serviciosConOtrosYDesconocidas();
    void centroEmergencia();
    void otrosFamiliares();
};

void tst_estadisticas2024Atendidas::personasEnSeisFilas()
{
    // A new woman seen by a psychologist and an itinerant child psychologist:
    // new in the first and second rows, once in the totals; the other
    // professional's and the unknown attendance's appointments do not count.
    datosMujer nueva = caso(1, 1, QDate(2024, 2, 1));
    nueva.citas
        = {citaDe(nueva, QDate(2024, 3, 1), psicologa),
           citaDe(nueva, QDate(2024, 3, 5), itinerante), citaDe(nueva, QDate(2024, 3, 6), otros),
           citaDe(nueva, QDate(2024, 4, 1), municipal, individual, objetoAuxiliar::Desconocido)};
    datosMujer reabierta = reabierto(2, 1, QDate(2020, 1, 1));
    reabierta.citas = {citaDe(reabierta, QDate(2024, 5, 1), social)};
    // No appointment at all: left out, though new.
    const datosMujer sinCitas = caso(3, 1, QDate(2024, 1, 10));
    datosMujer adolescente = caso(4, 2, QDate(2019, 1, 1));
    adolescente.citas
        = {citaDe(adolescente, QDate(2024, 6, 1), abogada, individual, objetoAuxiliar::No)};
    datosMujer hijo = caso(5, 3, QDate(2024, 3, 1));
    hijo.citas = {citaDe(hijo, QDate(2024, 3, 2), municipal)};
    const datosMujer hijoSinCitas = caso(6, 3, QDate(2024, 3, 1));
    // Appointments, none in the period: counted, with no attention.
    datosMujer mayor = caso(7, 7, QDate(2018, 1, 1));
    mayor.citas = {citaDe(mayor, QDate(2023, 12, 1), psicologa)};
    // Reopened comes before new.
    datosMujer dependiente = reabierto(8, 4, QDate(2024, 1, 1));
    dependiente.citas = {citaDe(dependiente, QDate(2024, 2, 2), social)};
    datosMujer familiar = caso(9, 8, QDate(2024, 7, 1));
    familiar.citas = {citaDe(familiar, QDate(2024, 7, 2), otros)};
    QList<datosMujer> mujeres{nueva,        reabierta, sinCitas,    adolescente, hijo,
                              hijoSinCitas, mayor,     dependiente, familiar};
    // Kinds counted nowhere.
    for (const int expediente : {5, 6, 0}) {
        datosMujer m = caso(quint64(10 + expediente), expediente, QDate(2024, 1, 1));
        m.citas = {citaDe(m, QDate(2024, 2, 1), psicologa)};
        mujeres << m;
    }
    // A closed case is not reopened: it continues.
    datosMujer cerrada = caso(13, 1, QDate(2021, 1, 1));
    cerrada.baja.fechaBaja = QDate(2024, 5, 1);
    cerrada.baja.baja = true;
    cerrada.citas = {citaDe(cerrada, QDate(2024, 2, 1), psicologa)};
    mujeres << cerrada;

    const resultadoEstadistica r = ejecutar("personasYServicios", mujeres);
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("A.\tPersonas atendidas"));
    QCOMPARE(t.cabecera,
             (QStringList{"Tipo Violencia", "Nº Personas Atendidas \nNuevas",
                          "Nº Personas Atendidas \nReapertura",
                          "Nº Personas Atendidas \nIntervencion", "Nº Atenciones Realizadas"}));
    QCOMPARE(t.filas,
             (Filas{{"Mujeres victimas\nAdultas", "1", "1", "1", "4"},
                    {"Madres en Intervencion\nPsicologica Infantil", "1", "0", "0", "1"},
                    {"Menores Victimas\nAdolescentes", "0", "0", "1", "1"},
                    {"Hijos/as Menores de\nVictimas", "1", "0", "0", "1"},
                    {"Hijos/as de Victimas\nMayores de Edad", "0", "0", "1", "0"},
                    {"Otros Familiares\nMujeres Victimas", "1", "1", "0", "1"},
                    {"Totales", "3", "2", "3", "7"},
                    {"Total\nNuevos + Reapertura", "5"},
                    {"Total\nNuevos + Reapertura + Intervencion", "8"}}));
    QCOMPARE(
        r.valores,
        (Valores{{"$111$", "1"}, {"$112$", "1"}, {"$113$", "0"}, {"$114$", "1"}, {"$115$", "0"},
                 {"$116$", "1"}, {"$121$", "1"}, {"$122$", "0"}, {"$123$", "0"}, {"$124$", "0"},
                 {"$125$", "0"}, {"$126$", "1"}, {"$131$", "1"}, {"$132$", "0"}, {"$133$", "1"},
                 {"$134$", "0"}, {"$135$", "1"}, {"$136$", "0"}, {"$141$", "4"}, {"$142$", "1"},
                 {"$143$", "1"}, {"$144$", "1"}, {"$145$", "0"}, {"$146$", "1"}, {"$151$", "3"},
                 {"$152$", "2"}, {"$153$", "3"}, {"$154$", "7"}, {"$155$", "5"}, {"$156$", "8"}}));
    // One line per child's record counted, whatever the mode; none for the
    // child without appointments.
    QCOMPARE(textosLog(r), QStringList{QStringLiteral("Expediente Menor hijo de victima: 5")});
    QCOMPARE(r.log.first().categoria, Memoria_Anual);

    const resultadoEstadistica vacio = ejecutar("personasYServicios", {});
    QCOMPARE(vacio.valores.size(), 30);
    for (const auto &v : vacio.valores)
        QCOMPARE(v.second, QStringLiteral("0"));
    QVERIFY(vacio.log.isEmpty());
}

void tst_estadisticas2024Atendidas::familiaresVictimaMortal()
{
    // Without appointments: a person, no attention.
    const datosMujer sola = persona(1, 8);
    // Any professional counts, "No" included; unknown attendance and dates
    // out of the period do not.
    datosMujer conCitas = persona(2, 8);
    conCitas.citas
        = {citaDe(conCitas, QDate(2024, 3, 1), otros),
           citaDe(conCitas, QDate(2024, 3, 2), psicologa, individual, objetoAuxiliar::Desconocido),
           citaDe(conCitas, QDate(2023, 12, 31), abogada),
           citaDe(conCitas, QDate(2024, 9, 1), social, grupal, objetoAuxiliar::No)};
    datosMujer otraDependiente = persona(3, 4);
    otraDependiente.citas = {citaDe(otraDependiente, QDate(2024, 3, 1), social)};

    const resultadoEstadistica r
        = ejecutar("atencionFamiliaresVictimaMortal", {sola, conCitas, otraDependiente});
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("A. Personas y Atenciones a Familiares de Víctima Mortal"));
    QCOMPARE(t.cabecera, (QStringList{"Nº Personas Atendidas", "Nº Atenciones"}));
    QCOMPARE(t.filas, (Filas{{"2", "2"}}));
    QCOMPARE(r.valores, (Valores{{"$180$", "2"}, {"$181$", "2"}}));

    // The second half of the year only.
    const resultadoEstadistica semestre
        = ejecutar("atencionFamiliaresVictimaMortal", {sola, conCitas}, {2024, 2});
    QCOMPARE(semestre.valores, (Valores{{"$180$", "2"}, {"$181$", "1"}}));

    const resultadoEstadistica vacio = ejecutar("atencionFamiliaresVictimaMortal", {});
    QCOMPARE(vacio.tablas.first().filas, (Filas{{"0", "0"}}));
    QCOMPARE(vacio.valores, (Valores{{"$180$", "0"}, {"$181$", "0"}}));
}

void tst_estadisticas2024Atendidas::serviciosConOtrosYDesconocidas()
{
    // A case file of kind 6 counts.
    datosMujer expediente0 = persona(1, 6);
    expediente0.citas = {citaDe(expediente0, QDate(2024, 3, 1), psicologa)};
    // The social educator, another professional (no log line), two
    // appointments of no service (logged) and the coordinator (social care).
    datosMujer mujer = persona(2, 1);
    mujer.citas = {citaDe(mujer, QDate(2024, 3, 1), educadora),
                   citaDe(mujer, QDate(2024, 3, 2), educadora),
                   citaDe(mujer, QDate(2024, 3, 3), otros),
                   citaDe(mujer, QDate(2024, 3, 4), sinArea),
                   citaDe(mujer, QDate(2024, 3, 5), noListado),
                   citaDe(mujer, QDate(2024, 3, 6), coordinadora)};
    datosMujer especializada = persona(3, 5);
    especializada.citas = {citaDe(especializada, QDate(2024, 3, 1), psicologa)};
    datosMujer adolescente = persona(4, 2);
    adolescente.citas = {
        citaDe(adolescente, QDate(2024, 3, 1), itinerante),
        citaDe(adolescente, QDate(2024, 3, 2), abogada),
        citaDe(adolescente, QDate(2024, 3, 3), municipal, individual, objetoAuxiliar::Desconocido)};

    const resultadoEstadistica r
        = ejecutar("serviciosPrestados", {expediente0, mujer, especializada, adolescente});
    QCOMPARE(r.tablas.first().filas,
             (Filas{{"Asistencia Psicologia", "1", "1"},
                    {"Atencion Social", "1", "1"},
                    {"Asesoria Juridica", "1", "1"},
                    {"Asistencia Psicologia infantil", "1", "1"},
                    {"Asistencia Educadora Social", "1", "2"},
                    {"Total Atendidas", "5", "6"},
                    {"Otro Profesional:", "0", "1"},
                    {"Desconocidas:", "0", "2"}}));
    // The document's totals include the social educator.
    QCOMPARE(r.valores,
             (Valores{{"$A16$", "1"},
                      {"$A17$", "1"},
                      {"$A18$", "1"},
                      {"$A26$", "1"},
                      {"$A19$", "1"},
                      {"$A20$", "5"},
                      {"$A21$", "1"},
                      {"$A22$", "1"},
                      {"$A23$", "1"},
                      {"$A24$", "1"},
                      {"$A27$", "2"},
                      {"$A25$", "6"}}));
    QCOMPARE(textosLog(r),
             (QStringList{"Profesional Desconocido, Expediente: 2",
                          "Profesional Desconocido, Expediente: 2",
                          "Numero de Citas de Profesional Desconocido: 2"}));
    for (const informes::lineaLog &l : r.log)
        QCOMPARE(l.categoria, Memoria_Anual);

    const resultadoEstadistica vacio = ejecutar("serviciosPrestados", {});
    QCOMPARE(textosLog(vacio),
             QStringList{QStringLiteral("Numero de Citas de Profesional Desconocido: 0")});
}

void tst_estadisticas2024Atendidas::centroEmergencia()
{
    // Admitted, refused and without state; a kind outside the victims' and a
    // state outside the enumeration count too, whatever the request's date.
    datosMujer mujer = persona(1, 1);
    mujer.centrosEmergencia = {solicitud(1), solicitud(2), solicitud(0)};
    mujer.centrosEmergencia[0].fechaSolicitud = QDate(2019, 1, 1);
    datosMujer otra = persona(2, 5);
    otra.centrosEmergencia = {solicitud(1), solicitud(7)};

    const resultadoEstadistica r = ejecutar("centroEmergencia", {mujer, otra, persona(3, 1)});
    const informes::tablaInforme &t = r.tablas.first();
    QCOMPARE(t.titulo, QStringLiteral("Centro Emergencia"));
    QCOMPARE(t.cabecera, (QStringList{"Solicitudes", "Admisiones"}));
    QCOMPARE(t.filas, (Filas{{"5", "2"}}));
    QVERIFY(!t.sinCentrar);
    QCOMPARE(r.valores, (Valores{{"$I40$", "5"}, {"$I41$", "2"}}));

    const resultadoEstadistica vacio = ejecutar("centroEmergencia", {});
    QCOMPARE(vacio.tablas.first().filas, (Filas{{"0", "0"}}));
    QCOMPARE(vacio.valores, (Valores{{"$I40$", "0"}, {"$I41$", "0"}}));
}

void tst_estadisticas2024Atendidas::otrosFamiliares()
{
    // A relative of a woman killed: two legal attentions in May.
    datosMujer familiar = persona(1, 8);
    familiar.sexo = objetoAuxiliar::Mujer;
    familiar.parentesco = objetoAuxiliar::Padres_Madres;
    familiar.citas = {citaDe(familiar, QDate(2024, 5, 3), abogada),
                      citaDe(familiar, QDate(2024, 5, 20), abogada)};
    // A dependant of kind 4: an adult son, shown but written nowhere; an
    // under-age son, written to a cell the template lacks.
    datosMujer hijoMayor = persona(2, 4);
    hijoMayor.sexo = objetoAuxiliar::Hombre;
    hijoMayor.parentesco = objetoAuxiliar::Hijos_as_mayores_de_edad;
    datosMujer hijoMenor = persona(3, 4);
    hijoMenor.sexo = objetoAuxiliar::Hombre;
    hijoMenor.parentesco = objetoAuxiliar::Hijos_as_menores_de_edad;
    // A woman's own appointment is not a relative's.
    datosMujer mujer = persona(4, 1);
    mujer.parentesco = objetoAuxiliar::Padres_Madres;
    mujer.citas = {citaDe(mujer, QDate(2024, 5, 3), abogada)};
    const QList<datosMujer> registros{familiar, hijoMayor, hijoMenor, mujer};

    const resultadoEstadistica meses = ejecutar("evolucionMensualDependientes", registros);
    QCOMPARE(meses.tablas.first().filas.at(4),
             (QStringList{"Mayo", "0", "0", "0", "0", "1", "2", "1", "2"}));
    QCOMPARE(valor(meses, "$J53$"), QStringLiteral("1"));
    QCOMPARE(valor(meses, "$J65$"), QStringLiteral("2"));
    QCOMPARE(valor(meses, "$J77$"), QStringLiteral("1"));
    QCOMPARE(valor(meses, "$J89$"), QStringLiteral("2"));
    QCOMPARE(valor(meses, "$J99$"), QStringLiteral("2"));
    QCOMPARE(valor(meses, "$J100$"), QStringLiteral("2"));

    const resultadoEstadistica parentesco = ejecutar("parentescoVictima", registros);
    const Filas &filas = parentesco.tablas.first().filas;
    QCOMPARE(filas.size(), 7);
    QCOMPARE(filas.at(1), (QStringList{"Hijos as mayores de edad", "0", "1"}));
    QCOMPARE(filas.at(2), (QStringList{"Padres Madres", "1", "0"}));
    QCOMPARE(filas.at(6), (QStringList{"Hijos as menores de edad", "0", "1"}));
    // From parents on, women then men; the adult sons' row is not written.
    QCOMPARE(marcadores(parentesco),
             (QStringList{"$J111$", "$J121$", "$J112$", "$J122$", "$J113$", "$J123$", "$J114$",
                          "$J124$", "$J115$", "$J125$"}));
    QCOMPARE(valor(parentesco, "$J111$"), QStringLiteral("1"));
    QCOMPARE(valor(parentesco, "$J125$"), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(tst_estadisticas2024Atendidas)
#include "tst_estadisticas2024Atendidas.moc"
