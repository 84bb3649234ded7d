// The rows of one professional's attentions workbook: which appointments
// count (range, year, period, professional, recorded attendance) and what a
// row carries.

#include <QtTest>

#include "registrosPrueba.h"
#include "reports/reglas/atencionesProfesional.h"

using namespace ventanaInformes;
using datosMujer = objetoAuxiliar::datosMujer;

namespace {

// Builds an appointment at 9:30 and then overwrites its attendance, so each test row can carry Si,
// No or Desconocido.
objetoAuxiliar::datosCita citaDe(quint64 id, const QDate &fecha, int profesional, int acude)
{
    objetoAuxiliar::datosCita c = pruebas::cita(id, QDateTime(fecha, QTime(9, 30)), profesional);
    c.acude = acude;
    return c;
}

// A court order with only its kind set; Berta's two orders (2, then 1) show that a row carries the
// kind of the last one listed.
objetoAuxiliar::datosOrdenJudicial orden(int tipo)
{
    objetoAuxiliar::datosOrdenJudicial o;
    o.tipoOrden = tipo;
    return o;
}

// Professional 5 is the one chosen; 3 is another.
QMap<quint64, datosMujer> registros()
{
    // Inserted out of id order: rows follow the ids.
    datosMujer b = pruebas::mujer(20, QStringLiteral("Berta"), QStringLiteral("Gil"), 2);
    b.apellido2 = QStringLiteral("Sanz");
    b.ordenesJudiciales << orden(2) << orden(1); // the last one counts
    // Berta's 2024 appointments: the one with professional 3 and the one with unknown attendance
    // (4 March) appear in no expected list for professional 5, so only a recorded Si or No counts.
    b.citas << citaDe(20, QDate(2024, 2, 1), 5, objetoAuxiliar::Si)
            << citaDe(20, QDate(2024, 7, 20), 5, objetoAuxiliar::No)
            << citaDe(20, QDate(2024, 3, 3), 3, objetoAuxiliar::Si)
            << citaDe(20, QDate(2024, 3, 4), 5, objetoAuxiliar::Desconocido);
    datosMujer a = pruebas::mujer(10, QStringLiteral("Ana"), QStringLiteral("Ruiz"), 1);
    a.apellido2 = QStringLiteral("Vela");
    // Ana's 30 June appointment has attendance No and still counts, in the first half; her 31
    // December 2023 one counts only when the year is 2023.
    a.citas << citaDe(10, QDate(2024, 6, 30), 5, objetoAuxiliar::No)
            << citaDe(10, QDate(2023, 12, 31), 5, objetoAuxiliar::Si)
            << citaDe(10, QDate(2024, 1, 1), 5, objetoAuxiliar::Si);
    // Keyed by id, so Ana (10) comes before Berta (20) although Berta was inserted first.
    QMap<quint64, datosMujer> m;
    m.insert(b.id, b);
    m.insert(a.id, a);
    return m;
}

} // namespace

class tst_atencionesProfesional : public QObject
{
    Q_OBJECT

private slots:
    void seleccion_data()
    {
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<int>("profesional");
        QTest::addColumn<QStringList>("esperadas"); // "case number date"

        const QDate inicio(2023, 1, 1), fin(2025, 12, 31);
        // Rows keep each woman's appointments in the order they were stored, not by date: Ana's
        // 30/06 comes before her 01/01.
        QTest::newRow("year, whole") << 2024 << 0 << inicio << fin << 5
                                     << QStringList{"EXP-1 30/06/2024", "EXP-1 01/01/2024",
                                                    "EXP-2 01/02/2024", "EXP-2 20/07/2024"};
        QTest::newRow("first half")
            << 2024 << 1 << inicio << fin << 5
            << QStringList{"EXP-1 30/06/2024", "EXP-1 01/01/2024", "EXP-2 01/02/2024"};
        QTest::newRow("second half")
            << 2024 << 2 << inicio << fin << 5 << QStringList{"EXP-2 20/07/2024"};
        QTest::newRow("other year")
            << 2023 << 0 << inicio << fin << 5 << QStringList{"EXP-1 31/12/2023"};
        // Both range ends are inclusive: 1 January and 1 February are each kept.
        QTest::newRow("range ends included")
            << 2024 << 0 << QDate(2024, 1, 1) << QDate(2024, 2, 1) << 5
            << QStringList{"EXP-1 01/01/2024", "EXP-2 01/02/2024"};
        // The range covers Ana's 2023 appointment, but the year filter still drops it, so both
        // filters must pass.
        QTest::newRow("range outside the year")
            << 2024 << 0 << QDate(2023, 1, 1) << QDate(2023, 12, 31) << 5 << QStringList{};
        QTest::newRow("other professional")
            << 2024 << 0 << inicio << fin << 3 << QStringList{"EXP-2 03/03/2024"};
        QTest::newRow("nobody's") << 2024 << 0 << inicio << fin << 7 << QStringList{};
    }

    void seleccion()
    {
        QFETCH(int, anno);
        QFETCH(int, periodo);
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(int, profesional);
        QFETCH(QStringList, esperadas);

        QStringList vistas;
        // Each row is reduced to "case number date" for comparison.
        for (const datosAtencionProfesional &fila :
             atencionesProfesional(registros(), anno, periodo, desde, hasta, profesional))
            vistas << fila.numeroExpedienteMunicipal + QLatin1Char(' ')
                    + fila.fechaCita.toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(vistas, esperadas);
    }

    void contenidoDeLaFila()
    {
        const QList<datosAtencionProfesional> filas = atencionesProfesional(
            registros(), 2024, 0, QDate(2024, 1, 1), QDate(2024, 12, 31), 5);
        // Four rows for professional 5 in 2024: Ana's two, then Berta's February and July ones.
        QCOMPARE(filas.size(), 4);
        // Without court orders: 0; with several, the last one's kind.
        datosAtencionProfesional ana{QStringLiteral("EXP-1"), QStringLiteral("Ruiz Vela, Ana"), 0,
                                     objetoAuxiliar::No, QDate(2024, 6, 30)};
        QCOMPARE(filas.at(0), ana);
        datosAtencionProfesional berta{QStringLiteral("EXP-2"), QStringLiteral("Gil Sanz, Berta"),
                                       1, objetoAuxiliar::Si, QDate(2024, 2, 1)};
        QCOMPARE(filas.at(2), berta);
        // Row 3 is Berta's July appointment, whose attendance is No and whose order kind comes
        // from her last order.
        QCOMPARE(filas.at(3).acude, int(objetoAuxiliar::No));
        QCOMPARE(filas.at(3).tipoOrden, 1);
    }
};

QTEST_APPLESS_MAIN(tst_atencionesProfesional)
#include "tst_atencionesProfesional.moc"
