// Recurring events: the dates of every kind of rule (short months, leap
// years, "ultimo", weeks counted from the start, a date on the until date),
// the summary sentence, the default until dates, end times across midnight,
// the duration shown again for a stored event and the occurrences of a series.

#include <QtTest>

#include "calendar/reglas/recurrencia.h"

using namespace recurrencia;
using Fechas = QList<QDate>;

// Registered so that whole rules can be data columns.
Q_DECLARE_METATYPE(recurrencia::Regla)

namespace {

// The start and the until date are both inclusive (see the rows ending on the until date). The
// rule advances every n days, and laborables keeps only Monday to Friday.
Regla diaria(QDate s, QDate u, int n, bool laborables = false)
{
    Regla r;
    r.frecuencia = Frecuencia::Diaria;
    r.inicio = s;
    r.fin = u;
    r.cadaDias = n;
    r.laborables = laborables;
    return r;
}

// Weekdays as a string of seven 0/1 from Monday.
Regla semanal(QDate s, QDate u, int n, const char *dias)
{
    Regla r;
    r.frecuencia = Frecuencia::Semanal;
    r.inicio = s;
    r.fin = u;
    r.cadaSemanas = n;
    // Index 0 is Monday; any character other than '1' leaves that day off.
    for (int i = 0; i < 7; ++i)
        r.dias[i] = dias[i] == '1';
    return r;
}

Regla mensualDia(QDate s, QDate u, int n, int dia)
{
    Regla r;
    r.frecuencia = Frecuencia::Mensual;
    r.inicio = s;
    r.fin = u;
    r.cadaMeses = n;
    r.diaMes = dia;
    return r;
}

// Built on the day rule with day 1. In the rows, ordinal 0 is the first, 1 the second, 3 the
// fourth and 4 the last; weekday 1 is Monday, 5 Friday and 7 Sunday.
Regla mensualOrdinal(QDate s, QDate u, int n, int ordinal, int diaSemana)
{
    Regla r = mensualDia(s, u, n, 1);
    r.mensualOrdinal = true;
    r.ordinalMes = ordinal;
    r.diaSemanaMes = diaSemana;
    return r;
}

Regla anualDia(QDate s, QDate u, int n, int mes, int dia)
{
    Regla r;
    r.frecuencia = Frecuencia::Anual;
    r.inicio = s;
    r.fin = u;
    r.cadaAnnos = n;
    r.mesAnual = mes;
    r.diaAnual = dia;
    return r;
}

// The yearly form of mensualOrdinal, with the month given as mesAnual.
Regla anualOrdinal(QDate s, QDate u, int n, int mes, int ordinal, int diaSemana)
{
    Regla r = anualDia(s, u, n, mes, 1);
    r.anualOrdinal = true;
    r.ordinalAnual = ordinal;
    r.diaSemanaAnual = diaSemana;
    return r;
}

QDate d(int y, int m, int dd)
{
    return QDate(y, m, dd);
}

} // namespace

class tst_recurrencia : public QObject
{
    Q_OBJECT

private slots:
    void fechasDeLaRegla_data()
    {
        QTest::addColumn<Regla>("regla");
        QTest::addColumn<Fechas>("esperadas");

        // 4 March 2024 is a Monday, used as the start for several rows.
        const QDate lunes = d(2024, 3, 4);
        // Every two days from 4 to 17 March gives 4, 6 and so on up to 16; the next date, 18,
        // falls past the until date.
        QTest::newRow("cada 2 dias de lunes a domingo")
            << diaria(lunes, lunes.addDays(13), 2)
            << Fechas{d(2024, 3, 4),  d(2024, 3, 6),  d(2024, 3, 8), d(2024, 3, 10),
                      d(2024, 3, 12), d(2024, 3, 14), d(2024, 3, 16)};
        // 1, 4, 7: the until date is itself a date of the rule, so it is included.
        QTest::newRow("cada 3 dias, la ultima en U")
            << diaria(d(2024, 3, 1), d(2024, 3, 7), 3)
            << Fechas{d(2024, 3, 1), d(2024, 3, 4), d(2024, 3, 7)};
        // 2 March is a Saturday, so the first date is Monday the 4th; the weekend of 9 and 10
        // March is skipped.
        QTest::newRow("laborables desde un sabado")
            << diaria(d(2024, 3, 2), d(2024, 3, 12), 1, true)
            << Fechas{d(2024, 3, 4), d(2024, 3, 5),  d(2024, 3, 6), d(2024, 3, 7),
                      d(2024, 3, 8), d(2024, 3, 11), d(2024, 3, 12)};
        const QDate miercoles = d(2024, 3, 6);
        // Weeks are seven-day blocks starting on the start date, a Wednesday. Block one (6 to 12
        // March) gives Thursday +1 and Monday +5; block two is skipped; block three gives +15 and
        // +19; block five gives +29 and +33, which is the until date.
        QTest::newRow("cada 2 semanas lunes y jueves, bloques desde S")
            << semanal(miercoles, miercoles.addDays(33), 2, "1001000")
            << Fechas{miercoles.addDays(1),  miercoles.addDays(5),  miercoles.addDays(15),
                      miercoles.addDays(19), miercoles.addDays(29), miercoles.addDays(33)};
        // With no weekday selected there are no dates.
        QTest::newRow("semanal sin dias")
            << semanal(lunes, lunes.addMonths(5), 1, "0000000") << Fechas{};
        // Day 31 occurs only in months that have it: January, March, May, July, August, October
        // and December. Shorter months are skipped rather than moved to their last day.
        QTest::newRow("dia 31 cada mes: siete meses")
            << mensualDia(d(2024, 1, 1), d(2024, 12, 31), 1, 31)
            << Fechas{d(2024, 1, 31), d(2024, 3, 31),  d(2024, 5, 31), d(2024, 7, 31),
                      d(2024, 8, 31), d(2024, 10, 31), d(2024, 12, 31)};
        QTest::newRow("dia 30 sin febrero") << mensualDia(d(2023, 1, 1), d(2023, 3, 31), 1, 30)
                                            << Fechas{d(2023, 1, 30), d(2023, 3, 30)};
        // In 2024, a leap year, 29 February exists and is kept.
        QTest::newRow("dia 29 en bisiesto")
            << mensualDia(d(2024, 1, 1), d(2024, 3, 31), 1, 29)
            << Fechas{d(2024, 1, 29), d(2024, 2, 29), d(2024, 3, 29)};
        // The start, 15 January, is after day 1, so the first date is 1 February; 1 April equals
        // the until date and is included.
        QTest::newRow("dia 1, la ultima en U")
            << mensualDia(d(2024, 1, 15), d(2024, 4, 1), 1, 1)
            << Fechas{d(2024, 2, 1), d(2024, 3, 1), d(2024, 4, 1)};
        // The start, 10 March, is past day 5, so March gives nothing. Counting every two months
        // from March gives May, July and September.
        QTest::newRow("dia 5 cada 2 meses, S pasado el dia 5")
            << mensualDia(d(2024, 3, 10), d(2024, 9, 30), 2, 5)
            << Fechas{d(2024, 5, 5), d(2024, 7, 5), d(2024, 9, 5)};
        QTest::newRow("dia 31 con U antes de ningun 31")
            << mensualDia(d(2024, 4, 1), d(2024, 4, 30), 1, 31) << Fechas{};
        // April 2024 has five Mondays, so the last is the 29th; May has four, so the last is the
        // 27th.
        QTest::newRow("ultimo lunes: quinto y cuarto")
            << mensualOrdinal(d(2024, 4, 1), d(2024, 5, 31), 1, 4, 1)
            << Fechas{d(2024, 4, 29), d(2024, 5, 27)};
        // The first Monday of January is the 1st, before the start on the 10th, so January gives
        // nothing. Every three months from January then gives 1 April, 1 July and 7 October.
        QTest::newRow("primer lunes cada 3 meses desde el mes de S")
            << mensualOrdinal(d(2024, 1, 10), d(2024, 12, 31), 3, 0, 1)
            << Fechas{d(2024, 4, 1), d(2024, 7, 1), d(2024, 10, 7)};
        // Ordinal 3 is the fourth: the Fridays of February 2024 are 2, 9, 16 and 23, and of March
        // 1, 8, 15 and 22.
        QTest::newRow("cuarto viernes") << mensualOrdinal(d(2024, 2, 1), d(2024, 3, 31), 1, 3, 5)
                                        << Fechas{d(2024, 2, 23), d(2024, 3, 22)};
        // 29 February comes only in leap years: 2024, 2028 and 2032.
        QTest::newRow("29 de febrero cada año")
            << anualDia(d(2023, 1, 1), d(2033, 1, 1), 1, 2, 29)
            << Fechas{d(2024, 2, 29), d(2028, 2, 29), d(2032, 2, 29)};
        // A day that never exists in the month gives no dates at all.
        QTest::newRow("30 de febrero")
            << anualDia(d(2024, 1, 1), d(2034, 1, 1), 1, 2, 30) << Fechas{};
        QTest::newRow("31 de abril")
            << anualDia(d(2024, 1, 1), d(2034, 1, 1), 1, 4, 31) << Fechas{};
        // The interval of 3 years counts from 2024, so 2024, 2027 and 2030; 2033 lies past the
        // until date.
        QTest::newRow("25 de diciembre cada 3 años")
            << anualDia(d(2024, 3, 4), d(2031, 12, 25), 3, 12, 25)
            << Fechas{d(2024, 12, 25), d(2027, 12, 25), d(2030, 12, 25)};
        // The start, 10 June 2024, is after May, so 2024 gives nothing; every two years from 2024
        // then gives 2026, 2028 and 2030. Its 12 May is before the until date, 10 June.
        QTest::newRow("segundo domingo de mayo cada 2 años desde junio")
            << anualOrdinal(d(2024, 6, 10), d(2030, 6, 10), 2, 5, 1, 7)
            << Fechas{d(2026, 5, 10), d(2028, 5, 14), d(2030, 5, 12)};
        // An until date before the start gives no dates.
        QTest::newRow("U antes de S") << diaria(d(2024, 3, 5), d(2024, 3, 4), 1) << Fechas{};
    }

    void fechasDeLaRegla()
    {
        QFETCH(Regla, regla);
        QFETCH(Fechas, esperadas);
        QCOMPARE(fechas(regla), esperadas);
    }

    // Every day of the week, every week, is the daily rule of every day.
    void semanalTodosLosDiasEsDiaria()
    {
        // This also checks that the daily count, 20 February to 31 July 2024, includes both ends.
        const QDate s(2024, 2, 20), u(2024, 7, 31);
        QCOMPARE(fechas(semanal(s, u, 1, "1111111")), fechas(diaria(s, u, 1)));
        QCOMPARE(fechas(diaria(s, u, 1)).size(), int(s.daysTo(u)) + 1);
    }

    void resumenDeLaRegla_data()
    {
        QTest::addColumn<Regla>("regla");
        QTest::addColumn<QString>("esperado");

        const QDate s(2024, 3, 4);
        QTest::newRow("cada 3 dias") << diaria(s, d(2024, 6, 4), 3)
                                     << "Cada 3 dias, desde el 04/03/2024 hasta el 04/06/2024";
        // An interval of 1 is described as every day of the week.
        QTest::newRow("cada dia") << diaria(
            s, d(2024, 6, 4),
            1) << "Todos los dias de la semana, desde el 04/03/2024 hasta el 04/06/2024";
        // With laborables set, the interval of 3 is not mentioned.
        QTest::newRow("laborables")
            << diaria(s, d(2024, 6, 4), 3, true)
            << "Todos los laborables, desde el 04/03/2024 hasta el 04/06/2024";
        // The day names are listed from Monday onwards, separated by ", ".
        QTest::newRow("cada 2 semanas lunes y jueves")
            << semanal(s, d(2024, 8, 4), 2, "1001000")
            << "Cada 2 semanas lunes, jueves, desde el 04/03/2024 hasta el 04/08/2024";
        QTest::newRow("todas las semanas todos los dias")
            << semanal(s, d(2024, 8, 4), 1, "1111111")
            << "Todas las semanas todos los dias, desde el 04/03/2024 hasta el 04/08/2024";
        QTest::newRow("todas las semanas sabado y domingo")
            << semanal(s, d(2024, 8, 4), 1, "0000011")
            << "Todas las semanas sabado, domingo, desde el 04/03/2024 hasta el 04/08/2024";
        // With no days selected, there is no comma before "desde".
        QTest::newRow("semana sin dias")
            << semanal(s, d(2024, 8, 4), 1, "0000000")
            << "No hay ningun dia seleccionado desde el 04/03/2024 hasta el 04/08/2024";
        // Ordinal 4 is worded "ultimo".
        QTest::newRow("ultimo viernes cada 2 meses")
            << mensualOrdinal(s, d(2025, 3, 4), 2, 4, 5)
            << "El ultimo viernes de cada 2 meses, desde el 04/03/2024 hasta el 04/03/2025";
        QTest::newRow("dia 4 de cada mes")
            << mensualDia(s, d(2025, 3, 4), 1, 4)
            << "Dia 4 de cada mes, desde el 04/03/2024 hasta el 04/03/2025";
        // The month name is capitalised.
        QTest::newRow("25 de diciembre cada año")
            << anualDia(s, d(2034, 3, 4), 1, 12, 25)
            << "Cada año el 25 de Diciembre, desde el 04/03/2024 hasta el 04/03/2034";
        QTest::newRow("segundo domingo de mayo cada 3 años")
            << anualOrdinal(s, d(2034, 3, 4), 3, 5, 1, 7)
            << "Cada 3 años el segundo domingo de Mayo, desde el 04/03/2024 hasta el 04/03/2034";
        // An until date equal to the start already gets the error sentence, just as an earlier one
        // does.
        QTest::newRow("U igual a S")
            << diaria(s, s, 1) << "La fecha final es menor que la fecha de inicio del evento";
        QTest::newRow("U antes de S")
            << anualDia(s, s.addDays(-1), 1, 1, 1)
            << "La fecha final es menor que la fecha de inicio del evento";
    }

    void resumenDeLaRegla()
    {
        QFETCH(Regla, regla);
        QFETCH(QString, esperado);
        QCOMPARE(resumen(regla), esperado);
    }

    // The frequency is an int cast to Frecuencia: 0 daily, 1 weekly, 2 monthly, 3 yearly. For
    // example, 31 January plus 3 months is 30 April, since April has no 31st, and 29 February 2024
    // plus a year is 28 February 2025.
    void finPorDefecto_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<int>("frecuencia");
        QTest::addColumn<QDate>("esperado");
        QTest::newRow("diaria, 31 enero + 3 meses") << d(2024, 1, 31) << 0 << d(2024, 4, 30);
        QTest::newRow("semanal, + 5 meses") << d(2024, 1, 31) << 1 << d(2024, 6, 30);
        QTest::newRow("mensual, 29 febrero + 1 año") << d(2024, 2, 29) << 2 << d(2025, 2, 28);
        QTest::newRow("anual, + 10 años") << d(2024, 3, 4) << 3 << d(2034, 3, 4);
    }

    void finPorDefecto()
    {
        QFETCH(QDate, inicio);
        QFETCH(int, frecuencia);
        QFETCH(QDate, esperado);
        QCOMPARE(recurrencia::finPorDefecto(inicio, Frecuencia(frecuencia)), esperado);
    }

    // The end time wraps past midnight. 1440 hours is exactly 60 days, so the time comes back to
    // the start. Only the exact unit "Horas" counts as hours; the lower-case "horas" is read as
    // minutes.
    void horaFin_data()
    {
        QTest::addColumn<QTime>("inicio");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<QTime>("esperada");
        QTest::newRow("23:00 + 2 horas") << QTime(23, 0) << 2 << "Horas" << QTime(1, 0);
        QTest::newRow("23:30 + 60 minutos") << QTime(23, 30) << 60 << "Minutos" << QTime(0, 30);
        QTest::newRow("duracion 0") << QTime(9, 15) << 0 << "Horas" << QTime(9, 15);
        QTest::newRow("90 minutos") << QTime(9, 0) << 90 << "Minutos" << QTime(10, 30);
        QTest::newRow("1440 horas") << QTime(9, 0) << 1440 << "Horas" << QTime(9, 0);
        QTest::newRow("otra unidad son minutos") << QTime(9, 0) << 30 << "horas" << QTime(9, 30);
    }

    void horaFin()
    {
        QFETCH(QTime, inicio);
        QFETCH(int, cantidad);
        QFETCH(QString, unidad);
        QFETCH(QTime, esperada);
        QCOMPARE(recurrencia::horaFin(inicio, cantidad, unidad), esperada);
    }

    // The duration shown again is what horaFin was given, also across midnight.
    void duracionDeUnEvento_data()
    {
        QTest::addColumn<QTime>("inicio");
        QTest::addColumn<QTime>("fin");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<bool>("horas");
        QTest::newRow("90 minutos") << QTime(9, 0) << QTime(10, 30) << 90 << false;
        QTest::newRow("120 minutos son 2 horas") << QTime(9, 0) << QTime(11, 0) << 2 << true;
        // 22:30 to 00:30 wraps past midnight: 120 minutes, reported as 2 hours.
        QTest::newRow("22:30 a 00:30") << QTime(22, 30) << QTime(0, 30) << 2 << true;
        QTest::newRow("23:50 a 00:05") << QTime(23, 50) << QTime(0, 5) << 15 << false;
        // A zero length is reported as 0 with the hours flag set.
        QTest::newRow("sin duracion") << QTime(9, 0) << QTime(9, 0) << 0 << true;
    }

    void duracionDeUnEvento()
    {
        QFETCH(QTime, inicio);
        QFETCH(QTime, fin);
        QFETCH(int, cantidad);
        QFETCH(bool, horas);
        // duracion splits the length into a count and a unit. Feeding that back to horaFin must
        // give the stored end time again.
        const Duracion dur = duracion(inicio, fin);
        QCOMPARE(dur.cantidad, cantidad);
        QCOMPARE(dur.horas, horas);
        QCOMPARE(
            recurrencia::horaFin(inicio, dur.cantidad,
                                 dur.horas ? QStringLiteral("Horas") : QStringLiteral("Minutos")),
            fin);
    }

    // Occurrences share the series id and the event's fields; colour white
    // and priority 0 whatever the model says; new rows of state 0.
    void ocurrenciasDeUnaSerie()
    {
        // Every field is set to a value that is not its default, so anything copied can be told
        // apart from anything reset.
        objetoAuxiliar::datosEventos modelo;
        modelo.indexDB = 55;
        modelo.id = 7;
        modelo.estadoEnBaseDatos = 2;
        modelo.horaInicio = QTime(10, 0);
        modelo.horaFin = QTime(11, 30);
        modelo.profesional = 3;
        modelo.comentario = QStringLiteral("Atencion Grupal");
        modelo.color = QColor(QStringLiteral("#123456"));
        modelo.eventoGrupal = 2;
        modelo.eventoOtro = QStringLiteral("Taller");
        modelo.prioridad = 1;

        // The new series id is expected to be within a minute of the current epoch time in
        // milliseconds.
        const quint64 id = nuevoIdSerie();
        QVERIFY(id > 0);
        QVERIFY(qAbs(qint64(id) - QDateTime::currentMSecsSinceEpoch()) < 60000);
        // Mondays and Wednesdays from 4 to 31 March 2024: the 4th, 6th, 11th, 13th, 18th, 20th,
        // 25th and 27th, eight in all.
        const Regla regla = semanal(d(2024, 3, 4), d(2024, 3, 31), 1, "1010000");
        const auto lista = ocurrencias(regla, modelo, id);
        QCOMPARE(lista.size(), 8);
        QList<QDate> dias;
        for (const auto &e : lista) {
            dias << e.fecha;
            QCOMPARE(e.id, id);
            QCOMPARE(e.indexDB, 0);
            QCOMPARE(e.estadoEnBaseDatos, 0);
            QCOMPARE(e.color, QColor(Qt::white));
            QCOMPARE(e.prioridad, 0);
            QCOMPARE(e.horaInicio, modelo.horaInicio);
            QCOMPARE(e.horaFin, modelo.horaFin);
            QCOMPARE(e.profesional, 3);
            QCOMPARE(e.comentario, modelo.comentario);
            QCOMPARE(e.eventoGrupal, 2);
            QCOMPARE(e.eventoOtro, modelo.eventoOtro);
        }
        // The occurrences follow the rule's dates, in the same order.
        QCOMPARE(dias, fechas(regla));
    }
};

// No QApplication is needed, because only plain functions are called.
QTEST_APPLESS_MAIN(tst_recurrencia)
#include "tst_recurrencia.moc"
