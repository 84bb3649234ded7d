// The calendar's week grid: the week of a day (weekends, early January),
// the hours an event covers, the priority rule, colours, labels as plain
// text, the legend, the arrows and the months they read, a click on a cell,
// and printing through the PDF stand-in (and a cancelled print).

#include <QtTest>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>

#include "calendar/CalendarioMujeres.h"
#include "calendar/reglas/reglasCalendario.h"
#include "calendarioPrueba.h"
#include "core/ventanas/CustomCellWidget.h"
#include "entornoPruebas.h"
#include "plataforma/ventanas/impresora.h"
#include "settings.h"
#include "pdfPrueba.h"
#include "widgetsPrueba.h"

using namespace calendarioPrueba;
using pruebas::escribir;
using pruebas::leer;
using pruebas::pulsar;
using pruebas::widget;

namespace {

// The key of the one woman seeded in init; both of her appointments are built with it as well, so
// they belong to her case file.
const quint64 idAna = 1710000000001ULL;

// The labels of a grid cell: text and background colour name.
QStringList celda(QWidget *cal, int fila, int columna)
{
    QStringList textos;
    // A cell with no widget, or with a widget of another type, yields an empty list, which is how
    // the tests check that a row shows nothing.
    auto *widgetCelda = qobject_cast<CustomCellWidget *>(
        widget<QTableWidget>(cal, "tableCalendario")->cellWidget(fila, columna));
    if (!widgetCelda)
        return textos;
    // The list keeps the order findChildren gives, and the expected lists depend on it, e.g. "Uno"
    // before "Dos" in the 09:00 row.
    for (QLabel *etiqueta : widgetCelda->findChildren<QLabel *>()) {
        const QString estilo = etiqueta->styleSheet();
        // The seven characters from the first '#' are the #rrggbb form that QColor::name()
        // returns, so a label styled with #abcdef gives "Dos@#abcdef" and can be compared with
        // nombreColor.
        const int i = estilo.indexOf('#');
        textos << etiqueta->text() + "@" + estilo.mid(i, 7);
    }
    return textos;
}

// The professional's colour in its light or dark shade, as the same #rrggbb text that celda
// extracts.
QString nombreColor(int profesional, bool claro)
{
    return OA::colorProfesional(profesional, claro).name();
}

QStringList cabeceras(QWidget *cal)
{
    return OA::cabecerasTabla(widget<QTableWidget>(cal, "tableCalendario"));
}

// Each legend entry's text, followed by "(sin icono)" when it has no icon, so a missing icon
// changes both the count and the compared list.
QStringList leyenda(QWidget *cal)
{
    QStringList textos;
    auto *lista = widget<QListWidget>(cal, "leyenda");
    for (int i = 0; i < lista->count(); ++i) {
        textos << lista->item(i)->text();
        if (lista->item(i)->icon().isNull())
            textos << "(sin icono)";
    }
    return textos;
}

} // namespace

class tst_semanaCalendario : public QObject
{
    Q_OBJECT

    std::unique_ptr<pruebas::EntornoSettings> entorno;
    // Monday of the current week; every seeded event and appointment is placed relative to it, so
    // the week view opening on today's week shows them.
    QDate lunes;

private slots:
    // Runs before each test with a fresh session for psicologa1, so the filters and seeds of one
    // test never reach the next.
    void init()
    {
        entorno = sesionPsicologa1();
        lunes = reglasCalendario::lunesDeSemana(QDate::currentDate());
        // "Dos" overlaps "Uno" at 09:00 and carries its own colour, which must win over the
        // professional's.
        OA::datosEventos dos = evento(lunes, QTime(9, 0), QTime(10, 30), psicologa2, "Dos");
        dos.color = QColor("#abcdef");
        // "Urgente" has priority 1 and shares 11:00 with "Normal", the case for the priority rule.
        OA::datosEventos urgente = evento(lunes, QTime(11, 0), QTime(12, 0), psicologa2, "Urgente");
        urgente.prioridad = 1;
        // "Temprano" lies wholly before the grid's first hour and "Tarde" starts inside its last
        // row; "Para todas" is for every professional; the group title carries markup to test
        // plain-text labels.
        QVERIFY(pruebas::sembrarEventos(
            *entorno,
            {evento(lunes, QTime(9, 0), QTime(10, 0), psicologa1, "Uno"), dos,
             evento(lunes, QTime(11, 0), QTime(11, 30), psicologa1, "Normal"), urgente,
             evento(lunes, QTime(6, 0), QTime(7, 0), psicologa1, "Temprano"),
             evento(lunes, QTime(21, 30), QTime(22, 30), psicologa1, "Tarde"),
             evento(lunes.addDays(1), QTime(10, 0), QTime(11, 0), todas, "Para todas"),
             eventoGrupal(lunes.addDays(2), QTime(16, 0), psicologa1, otroGrupo,
                          "<i>Taller</i>")}));
        // The woman's name carries markup too; her 12:00 appointment is built with extra
        // arguments, and rejillaDeLaSemana expects its row to stay empty.
        QVERIFY(pruebas::sembrarMujeres(
            *entorno,
            {mujer(idAna, "<b>ana</b> maría", "lópez",
                   {cita(idAna, QDateTime(lunes, QTime(11, 15)), psicologa1),
                    cita(idAna, QDateTime(lunes, QTime(12, 0)), psicologa1, 1, true)})}));
        (*entorno)->setFestivos({festivo(lunes, "Festivo del lunes", "Nacional")});
        // Loading must succeed here, since the calendar reads what is loaded when it is built.
        QVERIFY(leerAlArrancar(*entorno));
    }
    void cleanup()
    {
        sustituirEleccionImpresora({});
        entorno.reset();
    }

    void rejillaDeLaSemana()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        pulsar(&cal, "semanaButton");
        QVERIFY(widget<QWidget>(&cal, "calendarioSemanal")->isVisibleTo(&cal));
        QVERIFY(!widget<QWidget>(&cal, "calendarioMensual")->isVisibleTo(&cal));
        auto *grid = widget<QTableWidget>(&cal, "tableCalendario");
        // Rows run from 07:00 to 21:00, so row = hour − 7: row 2 is 09:00, row 4 is 11:00, row 14
        // is 21:00; column 0 holds the hours and column 1 is Monday.
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(grid->item(0, 0)->text(), QString("07:00"));
        QCOMPARE(grid->item(14, 0)->text(), QString("21:00"));

        const QString claro3 = nombreColor(psicologa1, true);
        // Monday: 09:00-10:00 only at 9; 09:00-10:30 at 9 and 10.
        QCOMPARE(celda(&cal, 2, 1), (QStringList{"Uno@" + claro3, "Dos@#abcdef"}));
        QCOMPARE(celda(&cal, 3, 1), QStringList{"Dos@#abcdef"});
        // The high-priority event alone, the appointment after it (dark shade).
        QCOMPARE(celda(&cal, 4, 1),
                 (QStringList{"Urgente@" + nombreColor(psicologa2, true),
                              "<b>ana</b> María López@" + nombreColor(psicologa1, false)}));
        QCOMPARE(celda(&cal, 5, 1), QStringList()); // the waiting list is never shown
        // "Tarde" starts at 21:30, so it lands in the 21:00 row; there is no row after it.
        QCOMPARE(celda(&cal, 14, 1), QStringList{"Tarde@" + claro3});
        // "Temprano" runs from 06:00 to 07:00 and ends exactly where the grid begins, so no row
        // may show it.
        for (int fila = 0; fila < 15; ++fila)
            QVERIFY(!celda(&cal, fila, 1).join(' ').contains("Temprano"));
        // Column 2 is Tuesday and row 3 is 10:00.
        QCOMPARE(celda(&cal, 3, 2), QStringList{"Para todas@" + nombreColor(todas, true)});
        // Wednesday (column 3) at 16:00 is row 9; a group event's label gets the "A. Grupal - "
        // prefix and keeps its markup as literal text.
        QCOMPARE(celda(&cal, 9, 3), QStringList{"A. Grupal - <i>Taller</i>@" + claro3});
        // Plain text is what makes "<b>ana</b>" appear literally instead of in bold.
        for (QLabel *etiqueta : grid->cellWidget(4, 1)->findChildren<QLabel *>())
            QCOMPARE(etiqueta->textFormat(), Qt::PlainText);
        // Holidays stay out of the grid.
        for (int fila = 0; fila < 15; ++fila)
            QVERIFY(!celda(&cal, fila, 1).join(' ').contains("Festivo"));

        // 19 entries while no professional is filtered; after the filter only the chosen
        // professional and "Todas" remain.
        QCOMPARE(leyenda(&cal).size(), 19);
        escribir(&cal, "comboboxProfesionales", "Psicologa 1");
        QCOMPARE(leyenda(&cal), (QStringList{"Psicologa 1", "Todas"}));
        // With the filter, psicologa2's "Urgente" is gone, so "Normal" appears at 11:00 while the
        // appointment stays.
        QCOMPARE(celda(&cal, 4, 1),
                 (QStringList{"Normal@" + claro3,
                              "<b>ana</b> María López@" + nombreColor(psicologa1, false)}));
        // "Dos" belonged to psicologa2 and "Uno" ends at 10:00, so the 10:00 row is now empty.
        QCOMPARE(celda(&cal, 3, 1), QStringList());
        // Events for all professionals survive any professional filter.
        QCOMPARE(celda(&cal, 3, 2), QStringList{"Para todas@" + nombreColor(todas, true)});

        pulsar(&cal, "mesButton");
        QVERIFY(!widget<QWidget>(&cal, "calendarioSemanal")->isVisibleTo(&cal));
        QVERIFY(widget<QWidget>(&cal, "calendarioMensual")->isVisibleTo(&cal));
    }

    // Friday 1 January 2021 and the weekend after it all map to the week starting Monday 28
    // December 2020, across the year boundary.
    void semanaDeUnDia_data()
    {
        QTest::addColumn<QDate>("dia");
        QTest::newRow("viernes 1 de enero") << QDate(2021, 1, 1);
        QTest::newRow("sabado") << QDate(2021, 1, 2);
        QTest::newRow("domingo") << QDate(2021, 1, 3);
    }

    void semanaDeUnDia()
    {
        QFETCH(QDate, dia);
        CalendarioMujeres cal(entorno->settings(), 0);
        // The day is picked before switching to week view, which then opens on that day's week.
        elegirDia(&cal, dia);
        pulsar(&cal, "semanaButton");
        QCOMPARE(leer(&cal, "labelDia"), QString("28/12/2020 - 01/01/2021"));
        // Only Monday to Friday get columns, after the hours column.
        QCOMPARE(
            cabeceras(&cal),
            (QStringList{"Horas", "Lunes - 28 de dic", "Martes - 29 de dic",
                         "Miércoles - 30 de dic", "Jueves - 31 de dic", "Viernes - 1 de ene"}));
    }

    // Forward tests the month of the new Friday, back the month of the new
    // Monday; a month outside the loaded ones reads them around it.
    void flechas()
    {
        const QDate hoy = QDate::currentDate();
        // m is the first of the current month; mesLejano is three months after it.
        const QDate m(hoy.year(), hoy.month(), 1);
        const QDate mesLejano = m.addMonths(3);
        // pasos becomes the fewest weeks forward (at least 1) whose Friday is on or after
        // mesLejano; e.g. lunes 2024-03-04 gives mesLejano 2024-06-01, Friday 2024-05-31 at 12
        // steps and 2024-06-07 at 13, so pasos = 13.
        int pasos = 1;
        while (lunes.addDays(7 * pasos + 4) < mesLejano)
            ++pasos;
        const QDate viernes = lunes.addDays(7 * pasos + 4);
        QVERIFY(pruebas::sembrarEventos(
            *entorno, {evento(viernes, QTime(10, 0), QTime(11, 0), psicologa1, "Lejano")}));

        CalendarioMujeres cal(entorno->settings(), 0);
        pulsar(&cal, "semanaButton");
        const QString lectura = "Buscando DB Eventos";
        // The first pasos − 1 steps stay in loaded months and read nothing; the last one, whose
        // Friday falls in mesLejano's month, reads exactly once.
        for (int i = 1; i < pasos; ++i)
            pulsar(&cal, "semanaSiguiente");
        QCOMPARE(entorno->vecesEnLog(lectura), 0);
        pulsar(&cal, "semanaSiguiente");
        QCOMPARE(entorno->vecesEnLog(lectura), 1);
        QCOMPARE(leer(&cal, "labelDia"),
                 viernes.addDays(-4).toString("dd/MM/yyyy") + " - "
                     + viernes.toString("dd/MM/yyyy"));
        // Friday is column 5 and 10:00 is row 3.
        QCOMPARE(celda(&cal, 3, 5), QStringList{"Lejano@" + nombreColor(psicologa1, true)});

        // Loaded now: M+1 ... M+5. Back until a Monday falls in M.
        QDate inicio = viernes.addDays(-4);
        // inicio follows the Monday on screen; a step whose Monday is still on or after the first
        // of next month reads nothing, and the step that reaches a Monday in the current month
        // reads once more.
        while (true) {
            inicio = inicio.addDays(-7);
            pulsar(&cal, "semanaAnterior");
            if (inicio < m.addMonths(1))
                break;
            QCOMPARE(entorno->vecesEnLog(lectura), 1);
        }
        QCOMPARE(entorno->vecesEnLog(lectura), 2);
        // The arrows leave the selected day and the day tables alone.
        QCOMPARE(widget<QCalendarWidget>(&cal, "calendarWidget")->selectedDate(), hoy);
    }

    // A click on a day's hour picks it; the hour column does nothing.
    void clicEnCelda()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        pulsar(&cal, "semanaButton");
        const QString texto = leer(&cal, "labelDia");
        escribir(&cal, "horaCita", QTime(15, 0));
        // The slot is called through the meta-object by name, as a click on the table would; row
        // 4, column 0 is the hours column, so 15:00 must stay.
        QMetaObject::invokeMethod(&cal, "on_tableCalendario_cellClicked", Q_ARG(int, 4),
                                  Q_ARG(int, 0));
        QCOMPARE(leer(&cal, "horaCita"), QString("15:00"));
        QMetaObject::invokeMethod(&cal, "on_tableCalendario_cellClicked", Q_ARG(int, 0),
                                  Q_ARG(int, 2));
        // Row 0 sets 07:00, the first hour, and the week shown does not change.
        QCOMPARE(leer(&cal, "horaCita"), QString("07:00"));
        QCOMPARE(leer(&cal, "labelDia"), texto);
    }

    void impresion()
    {
        // The directory and the PDF in it are removed when the test returns.
        QTemporaryDir dir;
        const QString ruta = dir.filePath("semana.pdf");
        CalendarioMujeres cal(entorno->settings(), 0);
        cal.resize(1366, 768);
        cal.show();
        pulsar(&cal, "semanaButton");

        sustituirEleccionImpresora([](QPrinter &, QWidget *) { return false; });
        pulsar(&cal, "imprimirBoton");
        QVERIFY(!QFile::exists(ruta));

        sustituirEleccionImpresora(impresionEnPdf(ruta));
        pulsar(&cal, "imprimirBoton");
        const pruebas::hojasPdf hojas = pruebas::leerPdf(ruta);
        QVERIFY(hojas.esPdf);
        QVERIFY(hojas.paginas >= 1);
        // A4 landscape: 842 x 595 points.
        QCOMPARE(qRound(hojas.ancho), 842);
        QCOMPARE(qRound(hojas.alto), 595);
    }
};

QTEST_MAIN(tst_semanaCalendario)
#include "tst_semanaCalendario.moc"
