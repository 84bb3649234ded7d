// A date typed key by key into a date field lands as typed, or not at all.
// Qt edited the field a section at a time, each digit checked against the
// date it held, so the date typed became another one: the day cut to the held
// month ("31/03/2016" over June gave 30/03/2016), the month pushed into the
// year ("31/12/00" over February gave 03/01/2012), a double-click on the day
// selecting the "/" after it. And a two-digit year was refused or lost: Qt
// takes a digit typed into the year only while the year so far can still
// begin a year the field allows ("15" in a field from 1900), and put back the
// date held before when the field was left.

#include <QtTest>

#include <algorithm>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCursor>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "core/ventanas/fechaTecleada.h"

namespace {

// How the user leaves the field once the date is typed.
enum class Salida { Foco, Intro };

// How the user goes into the field: a click or a double-click on the left or
// the right half of the day's first or second digit, Tab from the field
// before, a click and the whole text selected, a click on the month or on the
// year; a click between the hour's digits, a double-click on the hour, a click
// before the minutes, a double-click on them.
enum Entrada {
    Clic1Izquierda,
    Clic1Derecha,
    Clic2Izquierda,
    Clic2Derecha,
    Doble1Izquierda,
    Doble1Derecha,
    Doble2Izquierda,
    Doble2Derecha,
    Tab,
    Todo,
    ClicMes,
    ClicAnno,
    ClicHora,
    DobleHora,
    ClicMinutos,
    DobleMinutos
};
const char *const nombresEntrada[] = {"click 1st digit left",
                                      "click 1st digit right",
                                      "click 2nd digit left",
                                      "click 2nd digit right",
                                      "double-click 1st left",
                                      "double-click 1st right",
                                      "double-click 2nd left",
                                      "double-click 2nd right",
                                      "Tab",
                                      "all selected",
                                      "click month",
                                      "click year",
                                      "click hour",
                                      "double-click hour",
                                      "click minutes",
                                      "double-click minutes"};

// How she leaves it: Tab, Return, the focus taken by the window, a click on
// the next button, Up, the calendar's button, or nothing more (the keys typed
// left it already).
enum SalidaReal { PorTab, PorIntro, PorFoco, PorClic, PorArriba, PorCalendario, Nada };
const char *const nombresSalida[]
    = {"Tab", "Return", "focus", "click", "Up", "calendar", "nothing more"};

// What a click after the typing lands on: a dialog's accept button, its
// default button, a save button as the case editor's (the default, though not
// an automatic one, and the dialog stays open), another date field's up arrow,
// a checkbox, or a button that takes no focus on a click, as a toolbar's.
enum Destino { Aceptar, PorDefecto, Guardar, OtraFecha, Casilla, Herramienta };
const char *const nombresDestino[] = {"accept button",    "default button", "save button",
                                      "other date field", "checkbox",       "tool button"};

// How: a click, the press and the release apart, a double-click.
enum Gesto { Clic, PulsarSoltar, DobleClic };
const char *const nombresGesto[] = {"click", "press then release", "double-click"};

// The point on the left or right half of character i of the line edit: where
// the cursor position under the mouse changes from i to i + 1 is its middle.
// Whether the tip shown is clear of the pointer: one that opens under it
// closes at once on a real display.
bool puntaLibre()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
            return !w->geometry().contains(QCursor::pos());
    return false;
}

QPoint sobreCaracter(QLineEdit *linea, int i, bool derecha)
{
    const int y = linea->height() / 2;
    QVector<int> medios;
    for (int x = 0; x < linea->width(); ++x)
        while (linea->cursorPositionAt(QPoint(x, y)) > medios.size())
            medios << x;
    if (i + 1 >= medios.size())
        return QPoint();
    const int cuarto = qMax(1, (medios.at(i + 1) - medios.at(i)) / 4);
    return QPoint(medios.at(i) + (derecha ? cuarto : -cuarto - 1), y);
}

} // namespace

Q_DECLARE_METATYPE(Entrada)
Q_DECLARE_METATYPE(SalidaReal)
Q_DECLARE_METATYPE(Destino)
Q_DECLARE_METATYPE(Gesto)

class tst_fechaTecleada : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> ventana;

    QDateTimeEdit *campo(const QString &nombre)
    {
        return ventana->findChild<QDateTimeEdit *>(nombre);
    }

private slots:
    void initTestCase()
    {
        instalarFechaTecleada();
        ventana = std::make_unique<QWidget>();
        auto *capa = new QVBoxLayout(ventana.get());
        const auto fecha = [&](const char *nombre, const QDate &minimo, const QDate &maximo) {
            auto *e = new QDateEdit(ventana.get());
            e->setObjectName(QLatin1String(nombre));
            e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            e->setDateRange(minimo, maximo);
            capa->addWidget(e);
        };
        fecha("desde1900", QDate(1900, 1, 1), QDate(9999, 12, 31));
        fecha("desde2000", QDate(2000, 1, 1), QDate(9999, 12, 31));
        // One year only, as the report period: the maximum refuses "24" (24xx).
        fecha("soloUnAnno", QDate(2024, 1, 1), QDate(2024, 12, 31));
        // Qt's own range, from 14/09/1752.
        auto *conHora = new QDateTimeEdit(ventana.get());
        conHora->setObjectName(QStringLiteral("fechaHora"));
        conHora->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
        capa->addWidget(conHora);
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
    }

    void cleanupTestCase() { ventana.reset(); }

    void fechaTecleada_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QDateTime>("esperada");
        const QTime hora(8, 0); // the time the field holds before
        struct anno
        {
            const char *corto;
            int desde1900; // also in the date-and-time field
            int desde2000;
        };
        // The year is 2026: up to 36 this century, from 37 the last one,
        // unless only the other century lies in the field's range.
        const anno annos[]
            = {{"00", 2000, 2000}, {"05", 2005, 2005}, {"12", 2012, 2012}, {"15", 2015, 2015},
               {"18", 2018, 2018}, {"19", 2019, 2019}, {"85", 1985, 2085}};
        for (const anno &a : annos) {
            const QString tecleado = QStringLiteral("11/06/") + QLatin1String(a.corto);
            const QByteArray fila = QByteArray(" ") + a.corto;
            QTest::newRow("from 1900" + fila)
                << "desde1900" << tecleado << QDateTime(QDate(a.desde1900, 6, 11), hora);
            QTest::newRow("from 2000" + fila)
                << "desde2000" << tecleado << QDateTime(QDate(a.desde2000, 6, 11), hora);
            QTest::newRow("date and time" + fila)
                << "fechaHora" << tecleado << QDateTime(QDate(a.desde1900, 6, 11), hora);
        }
        // The time typed after the year, with its separators.
        QTest::newRow("date and time 15 10:30")
            << "fechaHora"
            << "11/06/15 10:30" << QDateTime(QDate(2015, 6, 11), QTime(10, 30));
        QTest::newRow("date and time 85 10:30")
            << "fechaHora"
            << "11/06/85 10:30" << QDateTime(QDate(1985, 6, 11), QTime(10, 30));
        // A one-digit day and month, and no separators at all.
        QTest::newRow("from 1900 1/6/15") << "desde1900"
                                          << "1/6/15" << QDateTime(QDate(2015, 6, 1), hora);
        QTest::newRow("from 2000 110605") << "desde2000"
                                          << "110605" << QDateTime(QDate(2005, 6, 11), hora);
        QTest::newRow("one year 15/03/24") << "soloUnAnno"
                                           << "15/03/24" << QDateTime(QDate(2024, 3, 15), hora);
        // Four-digit years, whose first two digits Qt takes, stay as typed.
        QTest::newRow("from 1900 1985") << "desde1900"
                                        << "11/06/1985" << QDateTime(QDate(1985, 6, 11), hora);
        QTest::newRow("from 2000 2015") << "desde2000"
                                        << "11/06/2015" << QDateTime(QDate(2015, 6, 11), hora);
        QTest::newRow("one year 2024") << "soloUnAnno"
                                       << "15/03/2024" << QDateTime(QDate(2024, 3, 15), hora);
        QTest::newRow("date and time 1985 10:30")
            << "fechaHora"
            << "11/06/1985 10:30" << QDateTime(QDate(1985, 6, 11), QTime(10, 30));
    }

    // Clicked into at the day, typed, then left by the focus or by Return.
    void fechaTecleada()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, tecleado);
        QFETCH(QDateTime, esperada);
        QDateTimeEdit *e = campo(nombre);
        QVERIFY(e);
        auto *linea = e->findChild<QLineEdit *>();
        QVERIFY(linea);
        const bool conHora = e->displayedSections() & QDateTimeEdit::TimeSections_Mask;
        const QString formato
            = conHora ? QStringLiteral("dd/MM/yyyy HH:mm") : QStringLiteral("dd/MM/yyyy");
        for (const Salida salida : {Salida::Foco, Salida::Intro}) {
            const QDate antes(2024, 1, 1); // within every field's range
            e->setDateTime(QDateTime(antes, esperada.time()));
            e->setFocus();
            QTest::mouseClick(linea, Qt::LeftButton, Qt::NoModifier,
                              QPoint(3, linea->height() / 2));
            QTest::keyClicks(e, tecleado);
            if (salida == Salida::Intro) {
                QTest::keyClick(e, Qt::Key_Return);
            } else {
                QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(e, &fuera);
            }
            const QString como
                = salida == Salida::Intro ? QStringLiteral("Return") : QStringLiteral("focus");
            QVERIFY2(e->dateTime() == esperada,
                     qPrintable(como + QLatin1String(": ") + e->dateTime().toString(formato)));
            QCOMPARE(e->text(), esperada.toString(formato));
        }
    }

    // One table of real keys and clicks: whole dates typed over held dates
    // of shorter months, through every way into the field; two- and
    // four-digit years; parts typed alone; dates that do not exist or lie
    // outside the range, which leave the value held and say so; the date and
    // time field; and the editing of a section with Up, the calendar and
    // the time sections, left as they were.
    void tecleoReal_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QDateTime>("antes");
        QTest::addColumn<Entrada>("entrada");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<SalidaReal>("salida");
        QTest::addColumn<QDateTime>("esperada"); // none: refused
        QTest::addColumn<QString>("aviso");      // in the tooltip of a refusal
        const auto dia = [](int d, int m, int a, QTime h = QTime(0, 0)) {
            return QDateTime(QDate(a, m, d), h);
        };

        // The dates of the fault, through every way into the day.
        struct caso
        {
            const char *teclas;
            QDateTime antes;
            QDateTime esperada;
        };
        const caso casos[] = {{"31/03/2016", dia(11, 6, 2015), dia(31, 3, 2016)},
                              {"31/12/00", dia(15, 2, 2012), dia(31, 12, 2000)},
                              {"30/04/85", dia(15, 2, 1985), dia(30, 4, 1985)},
                              {"29/02/2024", dia(15, 2, 2023), dia(29, 2, 2024)},
                              {"15/02/12", dia(11, 6, 2015), dia(15, 2, 2012)}};
        const SalidaReal salidas[] = {PorTab, PorIntro, PorFoco, PorClic};
        int n = 0;
        for (int e = Clic1Izquierda; e <= Todo; ++e)
            for (const caso &c : casos) {
                const SalidaReal s = salidas[n++ % 4];
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2 over %3, %4")
                                   .arg(QLatin1String(nombresEntrada[e]), QLatin1String(c.teclas),
                                        c.antes.toString(QStringLiteral("dd/MM/yyyy")))
                                   .arg(QLatin1String(nombresSalida[s]))))
                    << "fecha" << c.antes << Entrada(e) << c.teclas << s << c.esperada << "";
            }
        // Every way out of the field takes the date first.
        QTest::newRow("31/03/2016 then Up steps the year")
            << "fecha" << dia(11, 6, 2015) << Clic1Izquierda << "31/03/2016" << PorArriba
            << dia(31, 3, 2017) << "";
        QTest::newRow("31/03/2016 then the calendar")
            << "fecha" << dia(11, 6, 2015) << Clic1Izquierda << "31/03/2016" << PorCalendario
            << dia(31, 3, 2016) << "";

        // Two-digit years, 00 to 99: the century of the rule, within the range.
        const int actual = QDate::currentDate().year();
        for (int corto = 0; corto < 100; ++corto) {
            const int propio = 2000 + corto <= actual + 10 ? 2000 + corto : 1900 + corto;
            const QString teclas = QStringLiteral("15/06/%1").arg(corto, 2, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(QStringLiteral("year %1").arg(teclas)))
                << "fecha" << dia(30, 4, 2020) << Entrada(corto % (Todo + 1)) << teclas
                << salidas[corto % 4] << dia(15, 6, propio) << "";
        }
        QTest::newRow("85 where only 2085 fits") << "desde2000" << dia(30, 4, 2020) << Tab
                                                 << "15/06/85" << PorTab << dia(15, 6, 2085) << "";
        QTest::newRow("four digits 1985") << "fecha" << dia(30, 4, 2020) << Tab << "15/06/1985"
                                          << PorIntro << dia(15, 6, 1985) << "";
        QTest::newRow("four digits, one year only")
            << "unAnno" << dia(1, 1, 2024) << Clic2Derecha << "15/03/2024" << PorIntro
            << dia(15, 3, 2024) << "";
        QTest::newRow("without separators") << "fecha" << dia(30, 4, 2020) << Doble2Derecha
                                            << "15061985" << PorFoco << dia(15, 6, 1985) << "";

        // Parts typed alone: the rest is the field's, checked as a whole.
        QTest::newRow("day alone") << "fecha" << dia(11, 6, 2015) << Clic1Izquierda << "15"
                                   << PorIntro << dia(15, 6, 2015) << "";
        QTest::newRow("Tab after each part") << "fecha" << dia(11, 6, 2015) << Clic1Izquierda
                                             << "5\t3\t16\t" << Nada << dia(5, 3, 2016) << "";
        QTest::newRow("Tab over the month and year")
            << "fecha" << dia(11, 6, 2015) << Tab << "15\t\t\t" << Nada << dia(15, 6, 2015) << "";
        QTest::newRow("month over 31 January")
            << "fecha" << dia(31, 1, 2016) << ClicMes << "03" << PorIntro << dia(31, 3, 2016) << "";
        QTest::newRow("year alone")
            << "fecha" << dia(2, 3, 2010) << ClicAnno << "85" << PorFoco << dia(2, 3, 1985) << "";
        QTest::newRow("year alone then Up")
            << "fecha" << dia(2, 3, 2010) << ClicAnno << "85" << PorArriba << dia(2, 3, 1986) << "";
        QTest::newRow("Backspace") << "fecha" << dia(11, 6, 2015) << Clic1Izquierda
                                   << "31/04\b3/2016" << PorTab << dia(31, 3, 2016) << "";
        QTest::newRow("Escape") << "fecha" << dia(11, 6, 2015) << Clic1Izquierda << "31/0\x1b"
                                << PorFoco << dia(11, 6, 2015) << "";

        // Refused: the value held stays, the field says why, and the key or
        // click that ended the typing stays in the field.
        const QString noExiste = QStringLiteral("«31/04/2020» no existe");
        const SalidaReal todas[] = {PorTab, PorIntro, PorFoco, PorClic, PorArriba, PorCalendario};
        for (const SalidaReal s : todas)
            QTest::newRow(
                qPrintable(QStringLiteral("31/04/2020, %1").arg(QLatin1String(nombresSalida[s]))))
                << "fecha" << dia(15, 1, 2020) << Clic1Derecha << "31/04/2020" << s << QDateTime()
                << noExiste;
        QTest::newRow("29/02/2023") << "fecha" << dia(15, 1, 2020) << Doble1Derecha << "29/02/2023"
                                    << PorIntro << QDateTime() << "«29/02/2023» no existe";
        QTest::newRow("31 over April") << "fecha" << dia(15, 4, 2020) << Clic1Izquierda << "31"
                                       << PorIntro << QDateTime() << noExiste;
        QTest::newRow("April over the 31st") << "fecha" << dia(31, 1, 2016) << ClicMes << "04"
                                             << PorIntro << QDateTime() << "«31/04/2016» no existe";
        QTest::newRow("three-digit year") << "fecha" << dia(15, 1, 2020) << Tab << "15/03/201"
                                          << PorTab << QDateTime() << "«15/03/201» no se entiende";
        QTest::newRow("before the minimum")
            << "desde2000" << dia(15, 1, 2020) << Tab << "15/03/1985" << PorIntro << QDateTime()
            << "«15/03/1985» está fuera de las que admite este campo "
               "(del 01/01/2000 al 31/12/9999)";
        QTest::newRow("after the maximum") << "unAnno" << dia(15, 1, 2024) << Todo << "01/01/2025"
                                           << PorClic << QDateTime() << "«01/01/2025» está fuera";

        // The date and time field.
        const QTime hora(8, 30);
        QTest::newRow("date and time")
            << "fechaHora" << dia(11, 6, 2015, hora) << Clic2Derecha << "31/03/2016 10:45" << PorTab
            << dia(31, 3, 2016, QTime(10, 45)) << "";
        QTest::newRow("date alone keeps the time")
            << "fechaHora" << dia(11, 6, 2015, hora) << Doble2Derecha << "31/03/16" << PorIntro
            << dia(31, 3, 2016, hora) << "";
        QTest::newRow("date and time part by part")
            << "fechaHora" << dia(11, 6, 2015, hora) << Tab << "31/03/2016\t10\t45\t" << Nada
            << dia(31, 3, 2016, QTime(10, 45)) << "";
        QTest::newRow("29 February with a time")
            << "fechaHora" << dia(15, 2, 2023, hora) << Doble1Izquierda << "29/02/24 9:05"
            << PorClic << dia(29, 2, 2024, QTime(9, 5)) << "";
        QTest::newRow("hour 24") << "fechaHora" << dia(11, 6, 2015, hora) << Clic1Izquierda
                                 << "31/03/2016 24:00" << PorIntro << QDateTime()
                                 << "«31/03/2016 24:00» no existe";
        // A whole date typed after a click on the month or the year: the
        // field's own day (and month) come before it, and its last parts
        // are no time.
        QTest::newRow("date and time, a date typed from the month")
            << "fechaHora" << dia(11, 6, 2015, hora) << ClicMes << "05/03/16" << PorIntro
            << QDateTime() << "«11/05/03/16» no se entiende";
        QTest::newRow("date and time, a date typed from the year")
            << "fechaHora" << dia(11, 6, 2015, hora) << ClicAnno << "15/03/16" << PorTab
            << QDateTime() << "«11/06/15/03/16» no se entiende";

        // Typed from the hour or the minutes, after a click or a
        // double-click on them: a whole date and time lands as typed, a
        // time alone keeps the date, and what cannot be taken is refused as
        // from the day. Qt's time sections made a time of any digits typed
        // there and kept the date.
        struct enHora
        {
            const char *teclas;
            QDateTime esperada;
            const char *aviso;
        };
        const enHora casosHora[]
            = {{"31/03/2016 09:45", dia(31, 3, 2016, QTime(9, 45)), ""},
               {"09:45", dia(11, 6, 2015, QTime(9, 45)), ""},
               {"0945", dia(11, 6, 2015, QTime(9, 45)), ""},
               {"31/03/16", dia(31, 3, 2016, hora), ""},
               {"31/04/2016 09:45", QDateTime(), "«31/04/2016 09:45» no existe"},
               {"31/03/201 09:45", QDateTime(), "«31/03/201 09:45» no se entiende"},
               {"01/01/1700 10:00", QDateTime(),
                "«01/01/1700 10:00» está fuera de las que admite este campo "
                "(del 14/09/1752 al 31/12/9999)"}};
        for (const Entrada e : {ClicHora, DobleHora, ClicMinutos, DobleMinutos})
            for (const enHora &c : casosHora) {
                SalidaReal s = salidas[n++ % 4];
                const QByteArray teclas(c.teclas);
                if (s == PorTab && teclas.contains('/') && !teclas.contains(' '))
                    s = PorIntro; // Tab after a date alone goes on to the hour

                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2 over 11/06/2015 08:30, %3")
                                   .arg(QLatin1String(nombresEntrada[e]), QLatin1String(c.teclas),
                                        QLatin1String(nombresSalida[s]))))
                    << "fechaHora" << dia(11, 6, 2015, hora) << e << c.teclas << s << c.esperada
                    << QString::fromUtf8(c.aviso);
            }
        // A number alone is the section's: the hour at the hour, the
        // minutes at the minutes.
        QTest::newRow("hour typed") << "fechaHora" << dia(11, 6, 2015, hora) << DobleHora << "10"
                                    << PorIntro << dia(11, 6, 2015, QTime(10, 30)) << "";
        QTest::newRow("one-digit hour") << "fechaHora" << dia(11, 6, 2015, hora) << ClicHora << "9"
                                        << PorFoco << dia(11, 6, 2015, QTime(9, 30)) << "";
        QTest::newRow("45 at the hour")
            << "fechaHora" << dia(11, 6, 2015, hora) << DobleHora << "45" << PorIntro << QDateTime()
            << "«11/06/2015 45:30» no existe";
        QTest::newRow("45 at the minutes")
            << "fechaHora" << dia(11, 6, 2015, hora) << ClicMinutos << "45" << PorFoco
            << dia(11, 6, 2015, QTime(8, 45)) << "";
        QTest::newRow("45 at the minutes selected")
            << "fechaHora" << dia(11, 6, 2015, hora) << DobleMinutos << "45" << PorIntro
            << dia(11, 6, 2015, QTime(8, 45)) << "";
        QTest::newRow("one-digit minutes") << "fechaHora" << dia(11, 6, 2015, hora) << DobleMinutos
                                           << "5" << PorTab << dia(11, 6, 2015, QTime(8, 5)) << "";
        QTest::newRow("75 at the minutes")
            << "fechaHora" << dia(11, 6, 2015, hora) << ClicMinutos << "75" << PorClic
            << QDateTime() << "«11/06/2015 08:75» no existe";
        QTest::newRow("time part by part from the hour")
            << "fechaHora" << dia(11, 6, 2015, hora) << DobleHora << "9\t45\t" << Nada
            << dia(11, 6, 2015, QTime(9, 45)) << "";
        QTest::newRow("date and time part by part from the minutes")
            << "fechaHora" << dia(11, 6, 2015, hora) << ClicMinutos << "31/03/2016\t10\t45\t"
            << Nada << dia(31, 3, 2016, QTime(10, 45)) << "";
        QTest::newRow("time from the hour then Up steps the minutes")
            << "fechaHora" << dia(11, 6, 2015, hora) << ClicHora << "09:45" << PorArriba
            << dia(11, 6, 2015, QTime(9, 46)) << "";

        // What is not typed whole is Qt's as before.
        QTest::newRow("Up on the day") << "fecha" << dia(11, 6, 2015) << Clic1Izquierda << ""
                                       << PorArriba << dia(12, 6, 2015) << "";
        QTest::newRow("Up on the year")
            << "fecha" << dia(11, 6, 2015) << ClicAnno << "" << PorArriba << dia(11, 6, 2016) << "";
        QTest::newRow("calendar") << "fecha" << dia(11, 6, 2015) << ClicAnno << "" << PorCalendario
                                  << dia(11, 6, 2015) << "";
    }

    void tecleoReal()
    {
        QFETCH(QString, campo);
        QFETCH(QDateTime, antes);
        QFETCH(Entrada, entrada);
        QFETCH(QString, teclas);
        QFETCH(SalidaReal, salida);
        QFETCH(QDateTime, esperada);
        QFETCH(QString, aviso);
        // A dialog with a field before the date, the date, a button after
        // it and the default button, as the program's dialogs.
        QDialog dialogo;
        auto *capa = new QVBoxLayout(&dialogo);
        auto *previo = new QLineEdit(&dialogo);
        capa->addWidget(previo);
        const bool conHora = campo == QLatin1String("fechaHora");
        QDateTimeEdit *e = conHora ? new QDateTimeEdit(&dialogo) : new QDateEdit(&dialogo);
        e->setDisplayFormat(conHora ? QStringLiteral("dd/MM/yyyy HH:mm")
                                    : QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
        if (campo == QLatin1String("fecha"))
            e->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
        else if (campo == QLatin1String("desde2000"))
            e->setDateRange(QDate(2000, 1, 1), QDate(9999, 12, 31));
        else if (campo == QLatin1String("unAnno"))
            e->setDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
        e->setDateTime(antes);
        capa->addWidget(e);
        auto *otro = new QPushButton(QStringLiteral("Otro"), &dialogo);
        auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), &dialogo);
        aceptar->setDefault(true);
        capa->addWidget(otro);
        capa->addWidget(aceptar);
        int clicsOtro = 0;
        int clicsAceptar = 0;
        connect(otro, &QPushButton::clicked, [&] { ++clicsOtro; });
        connect(aceptar, &QPushButton::clicked, [&] { ++clicsAceptar; });
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        previo->setFocus();
        auto *linea = e->findChild<QLineEdit *>();
        QVERIFY(linea);
        const QString formato = e->displayFormat();
        const QString textoAntes = e->text();

        // Into the field.
        const auto punto = [&](int i, bool derecha) {
            const QPoint p = sobreCaracter(linea, i, derecha);
            [&] {
                QVERIFY(!p.isNull());
                QCOMPARE(linea->cursorPositionAt(p), i + (derecha ? 1 : 0));
            }();
            return p;
        };
        int inicio = 0; // where the text typed begins
        switch (entrada) {
        case Clic1Izquierda:
        case Clic1Derecha:
        case Clic2Izquierda:
        case Clic2Derecha:
            QTest::mouseClick(linea, Qt::LeftButton, Qt::NoModifier,
                              punto(entrada / 2, entrada % 2));
            break;
        case Doble1Izquierda:
        case Doble1Derecha:
        case Doble2Izquierda:
        case Doble2Derecha: {
            const QPoint p = punto((entrada - Doble1Izquierda) / 2, entrada % 2);
            QTest::mousePress(linea, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(linea, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseDClick(linea, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(linea, Qt::LeftButton, Qt::NoModifier, p);
            break;
        }
        case Tab: QTest::keyClick(previo, Qt::Key_Tab); break;
        case Todo:
            QTest::mouseClick(linea, Qt::LeftButton, Qt::NoModifier, punto(8, false));
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(linea->selectedText(), textoAntes);
            break;
        case ClicMes:
            QTest::mouseClick(linea, Qt::LeftButton, Qt::NoModifier, punto(3, false));
            inicio = 3;
            break;
        case ClicAnno:
            QTest::mouseClick(linea, Qt::LeftButton, Qt::NoModifier, punto(8, false));
            inicio = 6;
            break;
        case ClicHora:
            QTest::mouseClick(linea, Qt::LeftButton, Qt::NoModifier, punto(11, true));
            break;
        case ClicMinutos:
            QTest::mouseClick(linea, Qt::LeftButton, Qt::NoModifier, punto(14, false));
            break;
        case DobleHora:
        case DobleMinutos: {
            const QPoint p = entrada == DobleHora ? punto(11, false) : punto(14, true);
            QTest::mousePress(linea, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(linea, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseDClick(linea, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(linea, Qt::LeftButton, Qt::NoModifier, p);
            // The section under the mouse is selected.
            QCOMPARE(linea->selectedText(), textoAntes.mid(entrada == DobleHora ? 11 : 14, 2));
            break;
        }
        }
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QApplication::focusWidget(), e);

        // Typed, and shown as typed.
        QTest::keyClicks(e, teclas);
        const bool soloTexto = std::all_of(teclas.begin(), teclas.end(),
                                           [](QChar c) { return c.unicode() >= 0x20; });
        // From the time, a whole date stands alone, and a time or minutes
        // after the field's own date (and hour).
        if (!teclas.isEmpty() && soloTexto) {
            if (entrada < ClicHora)
                QCOMPARE(linea->text(), textoAntes.left(inicio) + teclas);
            else if (teclas.contains(QLatin1Char('/')))
                QCOMPARE(linea->text(), teclas);
            else
                QVERIFY2(linea->text().endsWith(teclas)
                             && linea->text().startsWith(textoAntes.left(11)),
                         qPrintable(linea->text()));
        }

        // Out of it.
        switch (salida) {
        case PorTab: QTest::keyClick(e, Qt::Key_Tab); break;
        case PorIntro: QTest::keyClick(e, Qt::Key_Return); break;
        case PorFoco: otro->setFocus(); break;
        case PorClic: QTest::mouseClick(otro, Qt::LeftButton); break;
        case PorArriba: QTest::keyClick(e, Qt::Key_Up); break;
        case PorCalendario:
            QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier,
                              QPoint(e->width() - 4, e->height() / 2));
            break;
        case Nada: break;
        }

        const bool tomada = esperada.isValid();
        const QDateTime valor = tomada ? esperada : antes;
        QVERIFY2(e->dateTime() == valor, qPrintable(e->dateTime().toString(formato)));
        QCOMPARE(e->text(), valor.toString(formato));
        if (salida == PorCalendario) {
            QVERIFY(e->calendarWidget()->isVisible());
            QCOMPARE(e->calendarWidget()->selectedDate(), valor.date());
            e->calendarWidget()->window()->close();
        }
        // Where the focus went, and what the keys and clicks did there.
        const bool fuera = salida == PorFoco
            || (tomada && (salida == PorTab || salida == PorClic || salida == Nada)
                && !teclas.isEmpty());
        if (salida != PorCalendario && (salida != Nada || tomada))
            QCOMPARE(QApplication::focusWidget(),
                     fuera ? static_cast<QWidget *>(otro) : static_cast<QWidget *>(e));
        QCOMPARE(clicsOtro, tomada && salida == PorClic ? 1 : 0);
        QCOMPARE(clicsAceptar, tomada && salida == PorIntro ? 1 : 0);

        if (aviso.isEmpty()) {
            QCOMPARE(e->toolTip(), QString());
            QCOMPARE(e->styleSheet(), QString());
            return;
        }
        QVERIFY2(e->toolTip().contains(aviso), qPrintable(e->toolTip()));
        QVERIFY(e->toolTip().contains(QStringLiteral("se mantiene la fecha anterior")));
        QVERIFY(!e->styleSheet().isEmpty());
        // Typed again, and taken: the mark goes.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        QTest::mouseClick(linea, Qt::LeftButton, Qt::NoModifier, punto(0, false));
        const QDateTime otra(QDate(2024, 10, 10), antes.time());
        QTest::keyClicks(e, QStringLiteral("10/10/2024"));
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(e->dateTime(), otra);
        QCOMPARE(e->toolTip(), QString());
        QCOMPARE(e->styleSheet(), QString());
    }

    // A click elsewhere after a date is typed, with the events a real mouse
    // makes: through the window, which gives the focus to the widget under
    // the mouse before that widget gets the press. A date refused keeps the
    // click from being carried out (the dialog stays open, nothing is saved
    // with the date held), the focus goes back to the field, which says why;
    // the next click is carried out. A date taken is taken before the click
    // acts.
    void clicTrasRechazo_data()
    {
        QTest::addColumn<Destino>("destino");
        QTest::addColumn<bool>("conHora");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<Gesto>("gesto");
        QTest::addColumn<QDateTime>("esperada"); // none: refused
        QTest::addColumn<QString>("aviso");
        struct texto
        {
            const char *teclas;
            QDateTime esperada;
            const char *aviso;
        };
        // The fields take dates from 2000 on.
        const texto textos[] = {{"31/02/2016", QDateTime(), "no existe"},
                                {"15/03/201", QDateTime(), "no se entiende"},
                                {"15/03/1985", QDateTime(), "está fuera"},
                                {"15/03/2016", QDateTime(QDate(2016, 3, 15), QTime(0, 0)), ""}};
        for (int d = Aceptar; d <= Herramienta; ++d)
            for (const bool conHora : {false, true})
                for (const texto &t : textos)
                    for (int g = Clic; g <= DobleClic; ++g) {
                        const bool tomada = t.esperada.isValid();
                        if (tomada && g == DobleClic)
                            continue; // a double-click on a button is two clicks
                        const QString teclas = QLatin1String(t.teclas)
                            + (conHora ? QStringLiteral(" 10:00") : QString());
                        const QDateTime esperada = tomada && conHora
                            ? QDateTime(t.esperada.date(), QTime(10, 0))
                            : t.esperada;
                        QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3, %4")
                                                     .arg(QLatin1String(nombresDestino[d]),
                                                          conHora ? QStringLiteral("date and time")
                                                                  : QStringLiteral("date"),
                                                          teclas, QLatin1String(nombresGesto[g]))))
                            << Destino(d) << conHora << teclas << Gesto(g) << esperada
                            << (tomada ? QString()
                                       : QStringLiteral("«%1» %2").arg(teclas,
                                                                       QString::fromUtf8(t.aviso)));
                    }
    }

    void clicTrasRechazo()
    {
        QFETCH(Destino, destino);
        QFETCH(bool, conHora);
        QFETCH(QString, teclas);
        QFETCH(Gesto, gesto);
        QFETCH(QDateTime, esperada);
        QFETCH(QString, aviso);
        const bool tomada = esperada.isValid();

        // The dates in a tab, as in the case editor, the buttons below.
        QDialog dialogo;
        auto *capa = new QVBoxLayout(&dialogo);
        auto *hojas = new QTabWidget(&dialogo);
        auto *hoja = new QWidget;
        auto *capaHoja = new QVBoxLayout(hoja);
        hojas->addTab(hoja, QStringLiteral("ATENPRO"));
        capa->addWidget(hojas);
        QDateTimeEdit *e = conHora ? new QDateTimeEdit(hoja) : new QDateEdit(hoja);
        e->setDisplayFormat(conHora ? QStringLiteral("dd/MM/yyyy HH:mm")
                                    : QStringLiteral("dd/MM/yyyy"));
        e->setDateRange(QDate(2000, 1, 1), QDate(9999, 12, 31));
        const QDateTime antes(QDate(2015, 6, 11), conHora ? QTime(8, 30) : QTime(0, 0));
        e->setDateTime(antes);
        capaHoja->addWidget(e);
        auto *otraFecha = new QDateEdit(QDate(2020, 1, 1), hoja);
        otraFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        capaHoja->addWidget(otraFecha);
        auto *casilla = new QCheckBox(QStringLiteral("Casilla"), hoja);
        capaHoja->addWidget(casilla);
        auto *herramienta = new QToolButton(&dialogo);
        herramienta->setText(QStringLiteral("Herramienta"));
        capa->addWidget(herramienta);
        auto *boton = new QPushButton(QStringLiteral("Actualizar"), &dialogo);
        capa->addWidget(boton);
        if (destino == PorDefecto)
            boton->setDefault(true);
        if (destino == Guardar) {
            boton->setAutoDefault(false);
            boton->setDefault(true);
        } else {
            connect(boton, &QPushButton::clicked, &dialogo, &QDialog::accept);
        }
        // What the click did, and the date the field held when it did it.
        int hechos = 0;
        QDateTime vista;
        const auto hecho = [&] {
            ++hechos;
            vista = e->dateTime();
        };
        connect(boton, &QPushButton::clicked, hecho);
        connect(herramienta, &QToolButton::clicked, hecho);
        connect(casilla, &QCheckBox::toggled, hecho);
        connect(otraFecha, &QDateEdit::dateChanged, hecho);
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        QWindow *ventanaReal = dialogo.windowHandle();
        QVERIFY(ventanaReal);

        QWidget *objetivo = boton;
        QPoint punto = boton->rect().center();
        switch (destino) {
        case OtraFecha: {
            QStyleOptionSpinBox opcion;
            opcion.initFrom(otraFecha);
            opcion.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown
                | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
            opcion.buttonSymbols = otraFecha->buttonSymbols();
            opcion.stepEnabled = QAbstractSpinBox::StepUpEnabled;
            objetivo = otraFecha;
            punto
                = otraFecha->style()
                      ->subControlRect(QStyle::CC_SpinBox, &opcion, QStyle::SC_SpinBoxUp, otraFecha)
                      .center();
            break;
        }
        case Casilla: {
            // Stretched, a checkbox takes clicks on its box and text only.
            QStyleOptionButton opcion;
            opcion.initFrom(casilla);
            objetivo = casilla;
            punto = casilla->style()
                        ->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, casilla)
                        .center();
            break;
        }
        case Herramienta:
            objetivo = herramienta;
            punto = herramienta->rect().center();
            break;
        default: break;
        }
        punto = objetivo->mapTo(&dialogo, punto);
        QWidget *bajo = dialogo.childAt(punto);
        QVERIFY(bajo == objetivo || objetivo->isAncestorOf(bajo));

        // Into the field at the day, or at the hour as in the incident
        // dialog, and typed.
        auto *linea = e->findChild<QLineEdit *>();
        QVERIFY(linea);
        const QPoint dentro = sobreCaracter(linea, conHora ? 11 : 0, conHora);
        QVERIFY(!dentro.isNull());
        QTest::mouseClick(ventanaReal, Qt::LeftButton, Qt::NoModifier,
                          linea->mapTo(&dialogo, dentro));
        QCOMPARE(QApplication::focusWidget(), e);
        QTest::keyClicks(e, teclas);
        QCOMPARE(linea->text(), teclas);

        // The pointer where the click is: the tip that says why must not
        // open under it (it would close at once, as on a real display).
        QCursor::setPos(ventanaReal->mapToGlobal(punto));
        QCOMPARE(QCursor::pos(), ventanaReal->mapToGlobal(punto));
        switch (gesto) {
        case Clic: QTest::mouseClick(ventanaReal, Qt::LeftButton, Qt::NoModifier, punto); break;
        case DobleClic:
            QTest::mouseDClick(ventanaReal, Qt::LeftButton, Qt::NoModifier, punto);
            break;
        case PulsarSoltar: {
            QTest::mousePress(ventanaReal, Qt::LeftButton, Qt::NoModifier, punto);
            // While the button is held: pressed only if the date was taken.
            if (auto *b = qobject_cast<QAbstractButton *>(objetivo))
                QCOMPARE(b->isDown(), tomada);
            if (!tomada) {
                QCOMPARE(hechos, 0);
                QCOMPARE(QApplication::focusWidget(), e);
                QVERIFY(!e->styleSheet().isEmpty());
                QVERIFY(QToolTip::isVisible());
            }
            QTest::mouseRelease(ventanaReal, Qt::LeftButton, Qt::NoModifier, punto);
            break;
        }
        }

        if (tomada) {
            QCOMPARE(hechos, 1);
            QCOMPARE(vista, esperada); // taken before the click acted
            QCOMPARE(e->dateTime(), esperada);
            QCOMPARE(e->styleSheet(), QString());
            QCOMPARE(dialogo.isVisible(), destino != Aceptar && destino != PorDefecto);
            return;
        }
        QCOMPARE(hechos, 0);
        QVERIFY(dialogo.isVisible());
        QCOMPARE(QApplication::focusWidget(), e);
        QCOMPARE(e->dateTime(), antes);
        QCOMPARE(e->text(), antes.toString(e->displayFormat()));
        QVERIFY2(e->toolTip().contains(aviso), qPrintable(e->toolTip()));
        QVERIFY(!e->styleSheet().isEmpty());
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), e->toolTip());
        QVERIFY2(puntaLibre(), "the tip is under the pointer");

        // Clicked again, the click is carried out: she has been told.
        QTest::mouseClick(ventanaReal, Qt::LeftButton, Qt::NoModifier, punto);
        QCOMPARE(hechos, 1);
        QCOMPARE(vista, antes);
        QCOMPARE(dialogo.isVisible(), destino != Aceptar && destino != PorDefecto);
    }

    // A field close to the screen's edge, where Qt would move its tip: a
    // click on a widget beside it after a date refused must not open the tip
    // under the pointer (it would close at once, as on a real display).
    void avisoJuntoAlBorde_data()
    {
        QTest::addColumn<bool>("abajo"); // the window at the bottom, else the right, edge
        QTest::addColumn<QRect>("campo");
        QTest::addColumn<QRect>("destino");
        // In a window's right column: the tip would go left, over the
        // widget below and to its left.
        QTest::newRow("right edge, combo below and to the left")
            << false << QRect(160, 10, 150, 24) << QRect(10, 40, 140, 30);
        // At the bottom: the tip would go above, over the widget there.
        QTest::newRow("bottom edge, button above")
            << true << QRect(10, 80, 150, 24) << QRect(10, 10, 140, 30);
        QTest::newRow("bottom edge, button beside")
            << true << QRect(10, 80, 150, 24) << QRect(170, 77, 140, 30);
    }

    void avisoJuntoAlBorde()
    {
        QFETCH(bool, abajo);
        QFETCH(QRect, campo);
        QFETCH(QRect, destino);
        const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
        QDialog dialogo;
        dialogo.setGeometry(abajo ? QRect(pantalla.left() + 100, pantalla.bottom() - 119, 320, 120)
                                  : QRect(pantalla.right() - 319, pantalla.top() + 100, 320, 120));
        auto *e = new QDateEdit(QDate(2015, 6, 11), &dialogo);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setDateRange(QDate(2000, 1, 1), QDate(9999, 12, 31));
        e->setGeometry(campo);
        auto *boton = new QPushButton(QStringLiteral("Tipo de Profesional"), &dialogo);
        boton->setGeometry(destino);
        int hechos = 0;
        connect(boton, &QPushButton::clicked, [&] { ++hechos; });
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        QWindow *ventanaReal = dialogo.windowHandle();
        QVERIFY(ventanaReal);

        auto *linea = e->findChild<QLineEdit *>();
        QVERIFY(linea);
        const QPoint dentro = sobreCaracter(linea, 0, false);
        QVERIFY(!dentro.isNull());
        QTest::mouseClick(ventanaReal, Qt::LeftButton, Qt::NoModifier,
                          linea->mapTo(&dialogo, dentro));
        QCOMPARE(QApplication::focusWidget(), e);
        QTest::keyClicks(e, QStringLiteral("31/02/2016"));
        const QPoint punto = boton->geometry().center();
        QCursor::setPos(ventanaReal->mapToGlobal(punto));
        QCOMPARE(QCursor::pos(), ventanaReal->mapToGlobal(punto));
        QTest::mouseClick(ventanaReal, Qt::LeftButton, Qt::NoModifier, punto);

        QCOMPARE(hechos, 0);
        QCOMPARE(QApplication::focusWidget(), e);
        QVERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(QStringLiteral("«31/02/2016» no existe")),
                 qPrintable(QToolTip::text()));
        QVERIFY2(puntaLibre(), "the tip is under the pointer");
    }
};

QTEST_MAIN(tst_fechaTecleada)
#include "tst_fechaTecleada.moc"
