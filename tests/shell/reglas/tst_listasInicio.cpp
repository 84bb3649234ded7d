// The choice and order of the rows of the three home lists and of the coming
// plan reviews, from records, filters and a fixed "today".

#include <QtTest>

#include "shell/reglas/listasInicio.h"
#include "registrosPrueba.h"

using namespace listasInicio;
using pruebas::cita;
using pruebas::mujer;
using Mapa = QMap<quint64, objetoAuxiliar::datosMujer>;

namespace {

// A fixed "today" makes every window below reproducible; all test dates are derived from it.
const QDate hoy(2024, 5, 10);

// A date-time the given number of days from today, at 10:00 unless an hour and minute are given.
QDateTime enDias(int dias, int hora = 10, int minuto = 0)
{
    return QDateTime(hoy.addDays(dias), QTime(hora, minuto));
}

// A filter whose second field is set lets every professional through, whatever the code in its
// first field.
const filtroProfesional todas{0, true};

// Rows reduced to their woman ids as text, so that one comparison checks both membership and
// order.
QStringList ids(const QList<filaInicio> &filas)
{
    QStringList r;
    for (const filaInicio &f : filas)
        r << QString::number(f.idMujer);
    return r;
}

} // namespace

class tst_listasInicio : public QObject
{
    Q_OBJECT

private slots:
    void ventanaDeDias_data();
    void ventanaDeDias();
    void citasPorFechaYFiltro_data();
    void citasPorFechaYFiltro();
    void listaEsperaIgnoraLaFecha();
    void ayudasPorEstado_data();
    void ayudasPorEstado();
    void ordenesYAtenpro();
    void filasDeCitasOrdenadasConNombreYProfesional();
    void listaEsperaOrdenadaPorFecha();
    void vencimientosOrdenadosPorDias();
    void revisionesDePlan_data();
    void revisionesDePlan();
    void pestannas();
};

// The window runs from today to today plus the given days, both ends included: with 29, day 29 is
// in and day 30 out; an invalid date counts as 0 days and so is inside.
void tst_listasInicio::ventanaDeDias_data()
{
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<int>("dias");
    QTest::addColumn<bool>("dentro");
    QTest::newRow("hoy") << hoy << 29 << true;
    QTest::newRow("29 dias") << hoy.addDays(29) << 29 << true;
    QTest::newRow("30 dias") << hoy.addDays(30) << 29 << false;
    QTest::newRow("ayer") << hoy.addDays(-1) << 29 << false;
    QTest::newRow("hace un anno") << hoy.addYears(-1) << 29 << false;
    QTest::newRow("sin fecha cuenta 0") << QDate() << 29 << true;
    QTest::newRow("14 dias revision") << hoy.addDays(14) << 14 << true;
    QTest::newRow("15 dias revision") << hoy.addDays(15) << 14 << false;
}

void tst_listasInicio::ventanaDeDias()
{
    QFETCH(QDate, fecha);
    QFETCH(int, dias);
    QFETCH(bool, dentro);
    QCOMPARE(dentroDeVentana(hoy, fecha, dias), dentro);
}

void tst_listasInicio::citasPorFechaYFiltro_data()
{
    QTest::addColumn<QDateTime>("fecha");
    QTest::addColumn<int>("profesional");
    QTest::addColumn<int>("filtro");
    QTest::addColumn<bool>("filtroTodas");
    QTest::addColumn<bool>("listada");
    // A time early today, even one already past, is still listed, so the date decides and the hour
    // does not.
    QTest::newRow("hoy de madrugada") << enDias(0, 0, 1) << 1 << 1 << false << true;
    QTest::newRow("hoy ya pasada") << QDateTime(hoy, QTime(0, 0)) << 1 << 1 << false << true;
    QTest::newRow("dentro de 29 dias") << enDias(29, 23, 59) << 1 << 1 << false << true;
    QTest::newRow("dentro de 30 dias") << enDias(30, 0, 0) << 1 << 1 << false << false;
    QTest::newRow("ayer") << enDias(-1, 23, 59) << 1 << 1 << false << false;
    // An appointment with no date at all is never listed, unlike a bare invalid date in the window
    // check.
    QTest::newRow("sin fecha") << QDateTime() << 1 << 1 << false << false;
    // The professional code must equal the filter's code unless the filter lets all through; with
    // that flag even code 0 passes under a filter code of 9.
    QTest::newRow("otra profesional") << enDias(3) << 2 << 1 << false << false;
    QTest::newRow("Todas incluye otra") << enDias(3) << 2 << 1 << true << true;
    QTest::newRow("Todas incluye codigo 0") << enDias(3) << 0 << 9 << true << true;
    QTest::newRow("codigo 9 sin Todas solo el 9") << enDias(3) << 9 << 9 << false << true;
}

void tst_listasInicio::citasPorFechaYFiltro()
{
    QFETCH(QDateTime, fecha);
    QFETCH(int, profesional);
    QFETCH(int, filtro);
    QFETCH(bool, filtroTodas);
    QFETCH(bool, listada);

    Mapa mapa;
    objetoAuxiliar::datosMujer m = mujer(7);
    m.citas << cita(7, fecha, profesional);
    mapa.insert(7, m);

    // The waiting list filter lets all through, yet stays empty because this appointment is not a
    // waiting one.
    const seleccionInicio s = seleccionar(mapa, hoy, {filtro, filtroTodas}, todas);
    QCOMPARE(s.proximasCitas.size(), listada ? 1 : 0);
    QVERIFY(s.listaEspera.isEmpty());
}

void tst_listasInicio::listaEsperaIgnoraLaFecha()
{
    Mapa mapa;
    objetoAuxiliar::datosMujer m = mujer(1);
    m.citas << cita(1, enDias(2), 3, true)    // would be a coming appointment
            << cita(1, QDateTime(), 3, true)  // no date at all
            << cita(1, enDias(-400), 3, true) // long past
            << cita(1, enDias(2), 4, true);   // another professional
    mapa.insert(1, m);

    // Filtering the waiting list on code 3 keeps its three entries whatever their date, even none
    // or long past; none of them counts as a coming appointment.
    seleccionInicio s = seleccionar(mapa, hoy, todas, {3, false});
    QCOMPARE(s.listaEspera.size(), 3);
    QVERIFY(s.proximasCitas.isEmpty());

    s = seleccionar(mapa, hoy, todas, todas);
    QCOMPARE(s.listaEspera.size(), 4);

    // The coming-appointments filter plays no part in the waiting list.
    s = seleccionar(mapa, hoy, {1, false}, {4, false});
    QCOMPARE(s.listaEspera.size(), 1);
    QCOMPARE(s.listaEspera.first().profesional, 4);
}

// Granted and pending aids are listed within the 30-day window; refused and unknown states never
// are; 1900-01-01 means unset and is out, while an invalid date counts as 0 days.
void tst_listasInicio::ayudasPorEstado_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<QDate>("vencimiento");
    QTest::addColumn<bool>("listada");
    QTest::newRow("en tramite") << int(objetoAuxiliar::En_Tramite) << hoy.addDays(5) << true;
    QTest::newRow("concedida hoy") << int(objetoAuxiliar::Se_Concede) << hoy << true;
    QTest::newRow("concedida 29") << int(objetoAuxiliar::Se_Concede) << hoy.addDays(29) << true;
    QTest::newRow("concedida 30") << int(objetoAuxiliar::Se_Concede) << hoy.addDays(30) << false;
    QTest::newRow("concedida vencida")
        << int(objetoAuxiliar::Se_Concede) << hoy.addDays(-1) << false;
    QTest::newRow("estado desconocido") << 0 << hoy.addDays(5) << false;
    QTest::newRow("denegada") << int(objetoAuxiliar::Denegada) << hoy.addDays(5) << false;
    QTest::newRow("sin fecha: 0 dias") << int(objetoAuxiliar::En_Tramite) << QDate() << true;
    QTest::newRow("fecha sin fijar 1900")
        << int(objetoAuxiliar::En_Tramite) << QDate(1900, 1, 1) << false;
}

void tst_listasInicio::ayudasPorEstado()
{
    QFETCH(int, estado);
    QFETCH(QDate, vencimiento);
    QFETCH(bool, listada);

    Mapa mapa;
    objetoAuxiliar::datosMujer m = mujer(5, "Ana", "Ruiz");
    objetoAuxiliar::ayudasEconomicas a;
    a.id = 5;
    a.estadoAyuda = estado;
    a.fechaVencimiento = vencimiento;
    m.ayudas << a;
    mapa.insert(5, m);

    // The professional filters never touch the expiries.
    const seleccionInicio s = seleccionar(mapa, hoy, {3, false}, {3, false});
    QCOMPARE(s.ayudas.size(), listada ? 1 : 0);
    if (listada) {
        const QList<filaInicio> filas = filasVencimientos(s, mapa, hoy);
        QCOMPARE(filas.size(), 1);
        // Days from today to the expiry, or 0 when there is no date.
        QCOMPARE(filas.first().dias, vencimiento.isValid() ? hoy.daysTo(vencimiento) : 0);
        QCOMPARE(filas.first().ultima, QStringLiteral("Ayudas Economicas"));
        QCOMPARE(filas.first().nombre, QStringLiteral("Ana Ruiz"));
    }
}

void tst_listasInicio::ordenesYAtenpro()
{
    Mapa mapa;
    objetoAuxiliar::datosMujer a = mujer(10);
    objetoAuxiliar::datosOrdenJudicial o;
    o.id = 10;
    o.finOrden = hoy.addDays(29);
    a.ordenesJudiciales << o;
    o.finOrden = hoy.addDays(30);
    a.ordenesJudiciales << o;
    // 2000-01-01 is treated as unset and is not listed, while the invalid date below counts as
    // today; so two of the four orders are listed.
    o.finOrden = QDate(2000, 1, 1); // order end not set
    a.ordenesJudiciales << o;
    o.finOrden = QDate(); // no date: counts as today
    a.ordenesJudiciales << o;
    a.atenpro.id = 77; // the row key, not the woman
    a.atenpro.fechaVencimiento = hoy.addDays(3);
    mapa.insert(10, a);

    objetoAuxiliar::datosMujer b = mujer(11);
    // The invalid, past and day-30 ATENPRO expiries are all left out, so only woman 10's row
    // remains.
    b.atenpro.fechaVencimiento = QDate(); // invalid: never listed
    mapa.insert(11, b);
    objetoAuxiliar::datosMujer c = mujer(12);
    c.atenpro.fechaVencimiento = hoy.addDays(-1);
    mapa.insert(12, c);
    objetoAuxiliar::datosMujer d = mujer(13);
    d.atenpro.fechaVencimiento = hoy.addDays(30);
    mapa.insert(13, d);

    const seleccionInicio s = seleccionar(mapa, hoy, todas, todas);
    QCOMPARE(s.ordenes.size(), 2);
    QCOMPARE(s.atenpro.size(), 1);
    QCOMPARE(s.atenpro.first().idMujer, quint64(10));
    QCOMPARE(s.atenpro.first().id, 77);

    const QList<filaInicio> filas = filasVencimientos(s, mapa, hoy);
    // The rows are sorted by days left: the undated order at 0, ATENPRO at 3, the order at 29.
    QCOMPARE(ids(filas), QStringList({"10", "10", "10"}));
    QCOMPARE(filas.at(0).ultima, QStringLiteral("Fin Orden Judicial"));
    QCOMPARE(filas.at(0).dias, qint64(0));
    QCOMPARE(filas.at(1).ultima, QStringLiteral("ATENPRO"));
    // In expiry rows the date column holds the day count as text, here "3".
    QCOMPARE(filas.at(1).fecha, QStringLiteral("3"));
    QCOMPARE(filas.at(2).dias, qint64(29));
}

void tst_listasInicio::filasDeCitasOrdenadasConNombreYProfesional()
{
    Mapa mapa;
    objetoAuxiliar::datosMujer m1 = mujer(1, "Maria", "Lopez");
    m1.citas << cita(1, enDias(5, 9, 30), 1) << cita(1, enDias(0, 8, 0), 2);
    objetoAuxiliar::datosMujer m2 = mujer(2, "Eva", "Gil");
    m2.citas << cita(2, enDias(1, 12, 15), 7);
    mapa.insert(1, m1);
    mapa.insert(2, m2);
    // An appointment whose woman is not among the women.
    const QMap<int, QString> profesionales{{1, "Trabajadora Social 1"}, {2, "Psicologa 1"}};

    seleccionInicio s = seleccionar(mapa, hoy, todas, todas);
    s.proximasCitas << cita(99, enDias(2), 1);
    // The rows are sorted by date and time across women: day 0 at 08:00, day 1, the extra
    // appointment on day 2, then day 5 at 09:30.
    const QList<filaInicio> filas = filasProximasCitas(s.proximasCitas, mapa, profesionales);

    QCOMPARE(ids(filas), QStringList({"1", "2", "99", "1"}));
    QCOMPARE(filas.at(0).fecha, hoy.toString("dd/MM/yyyy") + " - 08:00");
    QCOMPARE(filas.at(0).ultima, QStringLiteral("Psicologa 1"));
    QCOMPARE(filas.at(1).nombre, QStringLiteral("Eva Gil"));
    QCOMPARE(filas.at(1).ultima, QString()); // code 7 has no name here
    // A woman missing from the map gets a name of a single space, empty first name and surname
    // joined by one blank.
    QCOMPARE(filas.at(2).nombre, QStringLiteral(" "));
    QCOMPARE(filas.at(3).fecha, hoy.addDays(5).toString("dd/MM/yyyy") + " - 09:30");
}

void tst_listasInicio::listaEsperaOrdenadaPorFecha()
{
    Mapa mapa;
    objetoAuxiliar::datosMujer m = mujer(3, "Luz", "Mar");
    m.citas << cita(3, QDateTime(), 1, true, QDate(2024, 3, 2))
            << cita(3, QDateTime(), 1, true, QDate(2023, 1, 15))
            << cita(3, QDateTime(), 1, true, QDate(2023, 12, 31));
    mapa.insert(3, m);

    const seleccionInicio s = seleccionar(mapa, hoy, todas, todas);
    // Waiting rows take the date passed as cita's last argument and the professional's name from
    // the given map.
    const QList<filaInicio> filas = filasListaEspera(s.listaEspera, mapa, {{1, "Abogada"}});
    QStringList fechas;
    for (const filaInicio &f : filas)
        fechas << f.fecha;
    // By date: the day-first text order would give 02/03/2024 first.
    QCOMPARE(fechas, QStringList({"15/01/2023", "31/12/2023", "02/03/2024"}));
    QCOMPARE(filas.first().ultima, QStringLiteral("Abogada"));
}

void tst_listasInicio::vencimientosOrdenadosPorDias()
{
    Mapa mapa;
    objetoAuxiliar::datosMujer m = mujer(20);
    objetoAuxiliar::ayudasEconomicas a;
    a.id = 20;
    a.estadoAyuda = objetoAuxiliar::Se_Concede;
    a.fechaVencimiento = hoy.addDays(12);
    m.ayudas << a;
    objetoAuxiliar::datosOrdenJudicial o;
    o.id = 20;
    o.finOrden = hoy.addDays(2);
    m.ordenesJudiciales << o;
    m.atenpro.fechaVencimiento = hoy.addDays(12);
    mapa.insert(20, m);

    const QList<filaInicio> filas
        = filasVencimientos(seleccionar(mapa, hoy, todas, todas), mapa, hoy);
    QStringList tipos;
    for (const filaInicio &f : filas)
        tipos << f.ultima + ":" + f.fecha;
    // The rows are ordered by days left; on the tie at 12 the aid comes before ATENPRO.
    QCOMPARE(tipos, QStringList({"Fin Orden Judicial:2", "Ayudas Economicas:12", "ATENPRO:12"}));
}

void tst_listasInicio::revisionesDePlan_data()
{
    QTest::addColumn<QDate>("revision");
    QTest::addColumn<bool>("listada");
    QTest::newRow("hoy") << hoy << true;
    QTest::newRow("14 dias") << hoy.addDays(14) << true;
    QTest::newRow("15 dias") << hoy.addDays(15) << false;
    QTest::newRow("ayer") << hoy.addDays(-1) << false;
    QTest::newRow("sin fijar") << QDate(1900, 1, 1) << false;
}

// Woman 30 has an adult plan item and a minors' item on the same revision date, while woman 2 has
// one minors' item tomorrow that is always listed.
void tst_listasInicio::revisionesDePlan()
{
    QFETCH(QDate, revision);
    QFETCH(bool, listada);

    Mapa mapa;
    objetoAuxiliar::datosMujer m = mujer(30);
    objetoAuxiliar::datosPlanIndividualizado item;
    item.id = 30;
    item.indice_plan = 3;
    item.proxima_revision = revision;
    m.planIndividualizado << item;
    item.indice_plan = 104;
    m.planIndividualizadoMenor << item;
    mapa.insert(30, m);
    objetoAuxiliar::datosMujer otra = mujer(2);
    item.indice_plan = 1;
    item.id = 2;
    item.proxima_revision = hoy.addDays(1);
    otra.planIndividualizadoMenor << item;
    mapa.insert(2, otra);

    const QList<objetoAuxiliar::datosPlanIndividualizado> lista = revisionesProximas(mapa, hoy);
    // The window here is 14 days: either both of woman 30's items join woman 2's or only woman 2's
    // is left.
    QCOMPARE(lista.size(), listada ? 3 : 1);
    QCOMPARE(lista.first().id, quint64(2)); // women in id order
    if (listada) {
        QCOMPARE(lista.at(1).indice_plan, 3); // adult plan before the minors' plan
        QCOMPARE(lista.at(2).indice_plan, 104);
    }
}

void tst_listasInicio::pestannas()
{
    // Each expiry label maps to a tab index: 5 for orders, 7 for ATENPRO and aids, 0 for any other
    // text.
    QCOMPARE(pestannaVencimiento("Fin Orden Judicial"), 5);
    QCOMPARE(pestannaVencimiento("ATENPRO"), 7);
    QCOMPARE(pestannaVencimiento("Ayudas Economicas"), 7);
    QCOMPARE(pestannaVencimiento("otra cosa"), 0);
}

// No widgets are built here, so a GUI-less test application is enough.
QTEST_GUILESS_MAIN(tst_listasInicio)
#include "tst_listasInicio.moc"
