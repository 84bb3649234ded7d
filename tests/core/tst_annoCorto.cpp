// A date typed key by key with a two-digit year keeps the date typed, in a
// date field whatever its range and in a date-and-time field, which keeps its
// time. Qt takes a digit typed into the year only while the year so far can
// still begin a year the field allows: in a field from 1900 the "5" of "15"
// was refused (15xx), in one from 2000 the "1" as well, and a "0" filled the
// year with zeros; the date held before came back when the field was left.

#include <QtTest>

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/ventanas/annoCorto.h"

namespace {

// How the user leaves the field once the date is typed.
enum class Salida { Foco, Intro };

} // namespace

class tst_annoCorto : public QObject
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
        instalarAnnoCorto();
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
};

QTEST_MAIN(tst_annoCorto)
#include "tst_annoCorto.moc"
