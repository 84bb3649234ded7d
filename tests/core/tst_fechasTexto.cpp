// The hand-written readers of the stored date forms must give exactly what
// Qt's format parser gives for the same format, for any text: these tests
// compare both on hand-picked texts, on every day/month/year/hour/minute of
// the fixed shape, on the days around summer-time changes in several zones,
// under several default locales, and on many randomly damaged texts. The
// reading of a date typed with a two-digit year, and of a date typed whole
// into a date field, are checked on tables of their own.

#include <QtTest>
#include <QRandomGenerator>

#include <ctime>

#include "core/fechasTexto.h"

namespace {

// The four stored forms; every reader is compared with Qt's parser on the same format string, so a
// change here changes both sides of each comparison at once.
const QString formatoFecha = QStringLiteral("dd/MM/yyyy");
const QString formatoFechaHora = QStringLiteral("dd/MM/yyyy - HH:mm");
const QString formatoHora = QStringLiteral("HH:mm");
const QString formatoFechaPlana = QStringLiteral("yyyy-MM-dd");

QString describir(const QString &texto)
{
    QString s;
    for (const QChar c : texto)
        s += (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            ? QString(c)
            : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Lists every property that iguales compares, so a message shows which one differs; the epoch
// milliseconds and the offset are printed only for valid values and as 0 otherwise.
QString describir(const QDateTime &v)
{
    return QStringLiteral("null %1 valid %2 date %3 time %4 timeSpec %5 ms %6 offset %7")
        .arg(v.isNull())
        .arg(v.isValid())
        .arg(v.date().toString(Qt::ISODate), v.time().toString(Qt::ISODateWithMs))
        .arg(int(v.timeSpec()))
        .arg(v.isValid() ? v.toMSecsSinceEpoch() : 0)
        .arg(v.isValid() ? v.offsetFromUtc() : 0);
}

// Stricter than comparing instants alone: null, validity, date, time and time spec must all match.
// Two invalid values need nothing more, since they have no instant to compare.
bool iguales(const QDateTime &a, const QDateTime &b)
{
    if (a.isNull() != b.isNull() || a.isValid() != b.isValid() || a.date() != b.date()
        || a.time() != b.time() || a.timeSpec() != b.timeSpec())
        return false;
    // For valid values the instant and the UTC offset must also agree. A local hour that repeats
    // when clocks go back has the same date and time twice, with offsets an hour apart and
    // instants 3600000 ms apart; this check keeps the two readings apart.
    return !a.isValid()
        || (a.toMSecsSinceEpoch() == b.toMSecsSinceEpoch()
            && a.offsetFromUtc() == b.offsetFromUtc());
}

// Each returns an empty text when both readers agree, else a description of
// the difference.
QString diferenciaFecha(const QString &t)
{
    const QDate qt = QDate::fromString(t, formatoFecha);
    const QDate nuestro = fechasTexto::fecha(t);
    // Validity and nullness are compared as well as ==, so an invalid date from one reader and a
    // null one from the other still count as a difference.
    if (qt == nuestro && qt.isValid() == nuestro.isValid() && qt.isNull() == nuestro.isNull())
        return QString();
    return QStringLiteral("fecha %1: Qt %2, nuestro %3")
        .arg(describir(t), qt.toString(Qt::ISODate), nuestro.toString(Qt::ISODate));
}

QString diferenciaFechaPlana(const QString &t)
{
    const QDate qt = QDate::fromString(t, formatoFechaPlana);
    const QDate nuestro = fechasTexto::fechaPlana(t);
    if (qt == nuestro && qt.isValid() == nuestro.isValid() && qt.isNull() == nuestro.isNull())
        return QString();
    return QStringLiteral("fechaPlana %1: Qt %2, nuestro %3")
        .arg(describir(t), qt.toString(Qt::ISODate), nuestro.toString(Qt::ISODate));
}

QString diferenciaHora(const QString &t)
{
    const QTime qt = QTime::fromString(t, formatoHora);
    const QTime nuestro = fechasTexto::hora(t);
    if (qt == nuestro && qt.isValid() == nuestro.isValid() && qt.isNull() == nuestro.isNull())
        return QString();
    return QStringLiteral("hora %1: Qt %2, nuestro %3")
        .arg(describir(t), qt.toString(), nuestro.toString());
}

QString diferenciaFechaHora(const QString &t)
{
    // The date-time reader is the one whose results depend on the local time zone, so it is
    // compared with iguales rather than ==.
    const QDateTime qt = QDateTime::fromString(t, formatoFechaHora);
    const QDateTime nuestro = fechasTexto::fechaHora(t);
    if (iguales(qt, nuestro))
        return QString();
    return QStringLiteral("fechaHora %1: Qt {%2}, nuestro {%3}")
        .arg(describir(t), describir(qt), describir(nuestro));
}

using Comparacion = QString (*)(const QString &);
// The default set for diferencias: one text goes through all four readers, so each reader also
// gets the forms of the other three and must refuse them as Qt does.
const QList<Comparacion> lasCuatro
    = {diferenciaFecha, diferenciaFechaPlana, diferenciaHora, diferenciaFechaHora};

// Runs every text through the given readers (all four unless said) and
// gathers the differences.
QStringList diferencias(const QStringList &textos,
                        const QList<Comparacion> &comparaciones = lasCuatro)
{
    // Each text gives at most one line per comparison. The tests print only the first 20 lines, so
    // a systematic fault does not flood the output.
    QStringList fallos;
    for (const QString &t : textos) {
        for (Comparacion comparar : comparaciones) {
            const QString d = comparar(t);
            if (!d.isEmpty())
                fallos << d;
        }
    }
    return fallos;
}

// Zero-pads to two digits: dos(5) gives "05" and dos(0) gives "00". The width is a minimum, so 100
// or more would keep all its digits; callers stay within 0–99.
QString dos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Zero-pads to four digits, so year 1 becomes "0001" and year 0 becomes "0000", giving the fixed
// four-digit year field.
QString cuatro(int n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// Texts near the stored forms: wrong separators, one-digit and three-digit
// fields, blanks, impossible dates, year 0, signs, letters, other scripts'
// digits, empty and trailing text.
QStringList textosEscogidos()
{
    // Every text here is fed to all four readers, so "2020-02-01" also checks that the dd/MM/yyyy
    // reader refuses it. The list includes a null and an empty QString, texts with full-width,
    // Arabic-Indic, Persian and Bengali digits, and one whose first character is replaced by
    // U+0000.
    return {
        QString(),
        QStringLiteral(""),
        QStringLiteral(" "),
        QStringLiteral("/"),
        QStringLiteral("//"),
        // dd/MM/yyyy
        QStringLiteral("01/02/2020"),
        QStringLiteral("31/12/9999"),
        QStringLiteral("01/01/0001"),
        QStringLiteral("01/01/0000"),
        QStringLiteral("29/02/2000"),
        QStringLiteral("29/02/1900"),
        QStringLiteral("29/02/2024"),
        QStringLiteral("29/02/2023"),
        QStringLiteral("31/02/2020"),
        QStringLiteral("30/02/2020"),
        QStringLiteral("31/04/2020"),
        QStringLiteral("00/01/2020"),
        QStringLiteral("01/00/2020"),
        QStringLiteral("01/13/2020"),
        QStringLiteral("32/01/2020"),
        QStringLiteral("99/99/9999"),
        QStringLiteral("1/02/2020"),
        QStringLiteral("01/2/2020"),
        QStringLiteral("1/2/2020"),
        QStringLiteral("001/02/2020"),
        QStringLiteral("01/002/2020"),
        QStringLiteral("01/02/20"),
        QStringLiteral("01/02/202"),
        QStringLiteral("01/02/20201"),
        QStringLiteral("01/02/99"),
        QStringLiteral("1/1/1"),
        QStringLiteral("01-02-2020"),
        QStringLiteral("01.02.2020"),
        QStringLiteral("01/02-2020"),
        QStringLiteral("01\\02\\2020"),
        QStringLiteral(" 01/02/2020"),
        QStringLiteral("01/02/2020 "),
        QStringLiteral("01 /02/2020"),
        QStringLiteral("01/ 02/2020"),
        QStringLiteral("01/02/ 2020"),
        QStringLiteral(" 1/02/2020"),
        QStringLiteral("01/ 2/2020"),
        QStringLiteral("01/02/ 202"),
        QStringLiteral("\t01/02/2020"),
        QStringLiteral("01/02/2020\n"),
        QStringLiteral("01/02/-2020"),
        QStringLiteral("01/02/+2020"),
        QStringLiteral("01/02/-202"),
        QStringLiteral("+1/02/2020"),
        QStringLiteral("-1/02/2020"),
        QStringLiteral("01/02/2020x"),
        QStringLiteral("x01/02/2020"),
        QStringLiteral("0a/02/2020"),
        QStringLiteral("01/0b/2020"),
        QStringLiteral("01/02/20c0"),
        QStringLiteral("ab/cd/efgh"),
        QStringLiteral("01/02/2020 - 10:30"),
        QStringLiteral("01/02/2020 -"),
        QString::fromUtf8("０1/02/2020"),
        QString::fromUtf8("０１/０２/２０２０"),
        QString::fromUtf8("٠١/٠٢/٢٠٢٠"),
        QString::fromUtf8("۰۱/۰۲/۲۰۲۰"),
        QString::fromUtf8("01/02/٢٠٢٠"),
        QString::fromUtf8("১২/০২/২০২০"),
        QString::fromUtf8("01／02／2020"),
        QStringLiteral("01/02/2020").replace(0, 1, QChar(0)),
        // yyyy-MM-dd
        QStringLiteral("2020-02-01"),
        QStringLiteral("0000-01-01"),
        QStringLiteral("0001-01-01"),
        QStringLiteral("9999-12-31"),
        QStringLiteral("2000-02-29"),
        QStringLiteral("1900-02-29"),
        QStringLiteral("2020-02-31"),
        QStringLiteral("2020-00-01"),
        QStringLiteral("2020-13-01"),
        QStringLiteral("2020-01-00"),
        QStringLiteral("2020-1-01"),
        QStringLiteral("2020-01-1"),
        QStringLiteral("20-01-01"),
        QStringLiteral("202-01-01"),
        QStringLiteral("20201-01-01"),
        QStringLiteral("-2020-01-01"),
        QStringLiteral("+2020-01-01"),
        QStringLiteral("-202-01-01"),
        QStringLiteral("2020/01/01"),
        QStringLiteral("2020-01-01T00:00"),
        QStringLiteral("2020-01-01 "),
        QStringLiteral(" 2020-01-01"),
        QStringLiteral("2020- 1-01"),
        QStringLiteral("2020-01- 1"),
        QStringLiteral("2020--1-01"),
        QStringLiteral("2020-01--1"),
        QString::fromUtf8("٢٠٢٠-٠١-٠١"),
        // HH:mm
        QStringLiteral("00:00"),
        QStringLiteral("23:59"),
        QStringLiteral("24:00"),
        QStringLiteral("12:60"),
        QStringLiteral("99:99"),
        QStringLiteral("2:30"),
        QStringLiteral("02:3"),
        QStringLiteral("2:3"),
        QStringLiteral("002:30"),
        QStringLiteral("02:030"),
        QStringLiteral(" 02:30"),
        QStringLiteral("02:30 "),
        QStringLiteral("02: 30"),
        QStringLiteral("02 :30"),
        QStringLiteral("02.30"),
        QStringLiteral("0230"),
        QStringLiteral("02:30:00"),
        QStringLiteral("-2:30"),
        QStringLiteral("+2:30"),
        QStringLiteral("ab:cd"),
        QString::fromUtf8("٠٢:٣٠"),
        QString::fromUtf8("０２:３０"),
        // dd/MM/yyyy - HH:mm
        QStringLiteral("01/02/2020 - 10:30"),
        QStringLiteral("31/12/9999 - 23:59"),
        QStringLiteral("01/01/0001 - 00:00"),
        QStringLiteral("01/01/0000 - 00:00"),
        QStringLiteral("31/02/2020 - 10:30"),
        QStringLiteral("01/02/2020 - 24:00"),
        QStringLiteral("01/02/2020 - 10:60"),
        QStringLiteral("00/02/2020 - 10:30"),
        QStringLiteral("01/02/2020 - 1:30"),
        QStringLiteral("01/02/2020 - 10:3"),
        QStringLiteral("1/02/2020 - 10:30"),
        QStringLiteral("01/02/2020 -10:30"),
        QStringLiteral("01/02/2020- 10:30"),
        QStringLiteral("01/02/2020  10:30"),
        QStringLiteral("01/02/2020 _ 10:30"),
        QStringLiteral("01/02/2020 - 10:30 "),
        QStringLiteral("01/02/2020 - 10:30:00"),
        QStringLiteral("01/02/2020 -  10:30"),
        QStringLiteral("01/02/2020  - 10:30"),
        QStringLiteral("01/02/2020 - -1:30"),
        QStringLiteral("01/02/-202 - 10:30"),
        QStringLiteral("01/02/2020 - "),
        QStringLiteral("01/02/2020 - 10"),
        QString::fromUtf8("٠١/٠٢/٢٠٢٠ - ١٠:٣٠"),
        QStringLiteral("29/03/2020 - 02:30"),
        QStringLiteral("25/10/2020 - 02:30"),
    };
}

// The dates and times of the days around a summer-time change in the zones
// of this test (every minute of those days, in the stored form).
QStringList textosCambioHora()
{
    // 24 days, each written out for all 1440 minutes, give 34560 texts. Every minute is kept,
    // including those a zone skips or repeats, so Qt decides each one's validity and offset.
    const QList<QDate> dias = {
        QDate(2020, 3, 29),  QDate(2020, 10, 25), QDate(2021, 3, 28),
        QDate(2021, 10, 31), // Madrid, Canarias
        QDate(1981, 3, 29),  QDate(1978, 4, 2),   QDate(1949, 4, 30),
        QDate(1949, 10, 2),                                            // earlier Spanish rules
        QDate(2018, 11, 4),  QDate(2019, 2, 16),  QDate(2017, 10, 15), // Sao Paulo (at midnight)
        QDate(2020, 10, 4),  QDate(2020, 4, 5),                        // Lord Howe (half an hour)
        QDate(2011, 12, 29), QDate(2011, 12, 30), QDate(2011, 12, 31), // Apia skips a whole day
        QDate(2020, 3, 8),   QDate(2020, 11, 1),  QDate(1970, 1, 1),
        QDate(2038, 1, 19),  QDate(2038, 3, 28),  QDate(1900, 1, 1),
        QDate(1, 1, 1),      QDate(9999, 12, 31),
    };
    QStringList textos;
    for (const QDate &dia : dias) {
        // The day is written with Qt's own formatter in the stored form, so only the time part
        // varies within a day.
        const QString fecha = dia.toString(formatoFecha);
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 60; ++m)
                textos << fecha + QStringLiteral(" - ") + dos(h) + QLatin1Char(':') + dos(m);
    }
    return textos;
}

// Damaged copies of stored forms: characters replaced, inserted or removed,
// drawn from digits, the separators, blanks, signs, letters and other
// scripts' digits. Also some random texts of the right shape.
QStringList textosAlAzar(quint32 semilla, int cantidad)
{
    // A seeded generator, so the same seed always gives the same texts and a failure can be
    // repeated.
    QRandomGenerator azar(semilla);
    // The ASCII digits fill 40 of the 55 characters, so edits most often keep a text near the
    // stored shape. The rest are separators, blanks, a letter, a sign, a tab and other scripts'
    // digits.
    const QString alfabeto
        = QString::fromUtf8("0123456789012345678901234567890123456789/-: x+\t.٠١٢٣۵０９");
    // Draws one character of the alphabet with equal chance per position, which is why the
    // repeated digits weigh more.
    const auto caracter = [&]() { return alfabeto.at(int(azar.bounded(alfabeto.size()))); };
    const auto formaGuardada = [&]() {
        // Any date from 1 January of year 1 onwards, by adding a random count of days below
        // 3652059.
        const QDate d = QDate(1, 1, 1).addDays(qint64(azar.bounded(3652059)));
        const QTime t(int(azar.bounded(24)), int(azar.bounded(60)));
        // Picks one of the four stored forms with equal chance, written by Qt's formatter, so the
        // text is well formed before it is damaged.
        switch (azar.bounded(4)) {
        case 0: return d.toString(formatoFecha);
        case 1: return d.toString(formatoFechaPlana);
        case 2: return t.toString(formatoHora);
        default: return d.toString(formatoFecha) + QStringLiteral(" - ") + t.toString(formatoHora);
        }
    };
    QStringList textos;
    for (int i = 0; i < cantidad; ++i) {
        QString t = formaGuardada();
        // Zero to three edits, so about a quarter of these texts stay untouched and must read as
        // the value they were made from.
        const int cambios = int(azar.bounded(4));
        for (int c = 0; c < cambios; ++c) {
            // The position can be one past the end: an insertion there appends, while a
            // replacement or a removal there is skipped by the size checks below.
            const int pos = int(azar.bounded(t.size() + 1));
            switch (azar.bounded(3)) {
            case 0:
                if (pos < t.size())
                    t[pos] = caracter();
                break;
            case 1: t.insert(pos, caracter()); break;
            default:
                if (pos < t.size())
                    t.remove(pos, 1);
                break;
            }
        }
        textos << t;
        // The right shape with any digits, in range or not.
        QString forma;
        // Four random digits make a year in 0000–9999, including year 0, which the readers must
        // judge as Qt does.
        for (int n = 0; n < 4; ++n)
            forma += QChar(ushort('0' + azar.bounded(10)));
        const QString a = dos(int(azar.bounded(100))), b = dos(int(azar.bounded(100)));
        const QString h = dos(int(azar.bounded(100))), m = dos(int(azar.bounded(100)));
        // Four texts of the exact shape with fields 00–99, mostly out of range, so the range
        // checks are reached and not only the shape checks. Each turn of the loop adds five texts
        // in all: cantidad 500 gives 2500.
        textos << a + QLatin1Char('/') + b + QLatin1Char('/') + forma
               << forma + QLatin1Char('-') + a + QLatin1Char('-') + b << h + QLatin1Char(':') + m
               << a + QLatin1Char('/') + b + QLatin1Char('/') + forma + QStringLiteral(" - ") + h
                + QLatin1Char(':') + m;
    }
    return textos;
}

// Sets the local time zone of the process for the life of the object.
class ZonaHoraria
{
public:
    // Records whether TZ was set and its old value before overwriting it, so the destructor can
    // tell an unset variable from an empty one.
    explicit ZonaHoraria(const QByteArray &zona)
        : habia(qEnvironmentVariableIsSet("TZ"))
        , anterior(qgetenv("TZ"))
    {
        // tzset makes the C library's local-time functions take the new TZ; the tests that use
        // this class rely on the following reads happening in that zone.
        qputenv("TZ", zona);
        tzset();
    }
    ~ZonaHoraria()
    {
        // Restores the exact earlier state, unsetting TZ if it was unset, and calls tzset again,
        // so one test's zone does not leak into the tests that follow.
        if (habia)
            qputenv("TZ", anterior);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // True when TZ existed on construction; only then is anterior written back.
    bool habia;
    QByteArray anterior;
};

} // namespace

// Each slot with a _data twin runs once per row of that table; the rest run once.
class tst_fechasTexto : public QObject
{
    Q_OBJECT

private slots:
    void formasGuardadasDanSuValor_data();
    void formasGuardadasDanSuValor();
    void textosEscogidosComoQt();
    void todosLosCamposComoQt();
    void todosLosAnnosComoQt();
    void cambiosDeHoraComoQt_data();
    void cambiosDeHoraComoQt();
    void idiomasComoQt_data();
    void idiomasComoQt();
    void textosAlAzarComoQt();
    void memoriaDeUnaLecturaComoQt_data();
    void memoriaDeUnaLecturaComoQt();
    void memoriaTerminaConLaLectura();
    void annoCorto_data();
    void annoCorto();
    void fechaTecleada_data();
    void fechaTecleada();
    void tecleadoEnHora_data();
    void tecleadoEnHora();
};

// A few direct values, so that a fault shared with a wrong comparison would
// still show.
void tst_fechasTexto::formasGuardadasDanSuValor_data()
{
    // One text and the expected result of each reader. Most rows expect an invalid value from
    // three readers, which checks that each reader refuses the other forms.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<QDate>("fechaPlana");
    QTest::addColumn<QTime>("hora");
    QTest::addColumn<QDateTime>("fechaHora");

    // QDateTime(date, time) is a local time in the zone of the running process, so the fechaHora
    // row is compared in whatever zone the test runs in.
    QTest::newRow("fecha") << "29/02/2024" << QDate(2024, 2, 29) << QDate() << QTime()
                           << QDateTime();
    QTest::newRow("primer año") << "01/01/0001" << QDate(1, 1, 1) << QDate() << QTime()
                                << QDateTime();
    // Year 0 is expected to read as an invalid date, even though the text has the right shape.
    QTest::newRow("año cero") << "01/01/0000" << QDate() << QDate() << QTime() << QDateTime();
    QTest::newRow("31 de febrero") << "31/02/2020" << QDate() << QDate() << QTime() << QDateTime();
    QTest::newRow("fecha plana") << "2023-12-31" << QDate() << QDate(2023, 12, 31) << QTime()
                                 << QDateTime();
    QTest::newRow("hora") << "23:59" << QDate() << QDate() << QTime(23, 59) << QDateTime();
    QTest::newRow("hora 24") << "24:00" << QDate() << QDate() << QTime() << QDateTime();
    QTest::newRow("fecha y hora") << "05/06/2019 - 07:08" << QDate() << QDate() << QTime()
                                  << QDateTime(QDate(2019, 6, 5), QTime(7, 8));
    QTest::newRow("vacío") << "" << QDate() << QDate() << QTime() << QDateTime();
    QTest::newRow("un dígito") << "1/02/2020" << QDate() << QDate() << QTime() << QDateTime();
}

void tst_fechasTexto::formasGuardadasDanSuValor()
{
    QFETCH(QString, texto);
    QFETCH(QDate, fecha);
    QFETCH(QDate, fechaPlana);
    QFETCH(QTime, hora);
    QFETCH(QDateTime, fechaHora);
    QCOMPARE(fechasTexto::fecha(texto), fecha);
    QCOMPARE(fechasTexto::fechaPlana(texto), fechaPlana);
    QCOMPARE(fechasTexto::hora(texto), hora);
    // iguales is used so that the time spec and the offset must match as well; the message shows
    // what our reader gave.
    QVERIFY2(iguales(fechasTexto::fechaHora(texto), fechaHora),
             qPrintable(describir(fechasTexto::fechaHora(texto))));
}

void tst_fechasTexto::textosEscogidosComoQt()
{
    const QStringList fallos = diferencias(textosEscogidos());
    // The shared pattern of these tests: an empty list passes, and otherwise the first 20
    // differences are joined into the failure message.
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.mid(0, 20).join(QLatin1Char('\n'))));
}

// Every two-digit day and month (00–99) against years that matter for
// validity, and every hour and minute 00–99, in each fixed shape.
void tst_fechasTexto::todosLosCamposComoQt()
{
    QStringList fechas, fechasPlanas, horas, fechasHoras;
    // The years cover the edges of the calendar (0, 1, 9999), a century year that is not leap
    // (1900), one that is (2000), and a common and a leap year (2023, 2024). 7 years × 100 days ×
    // 100 months give 70000 texts in each date form.
    for (int anno : {0, 1, 1900, 2000, 2023, 2024, 9999}) {
        for (int d = 0; d < 100; ++d)
            for (int m = 0; m < 100; ++m) {
                fechas << dos(d) + QLatin1Char('/') + dos(m) + QLatin1Char('/') + cuatro(anno);
                fechasPlanas << cuatro(anno) + QLatin1Char('-') + dos(m) + QLatin1Char('-')
                        + dos(d);
            }
    }
    // All 10000 hours 00:00–99:99, read alone and after a fixed summer date.
    for (int h = 0; h < 100; ++h)
        for (int m = 0; m < 100; ++m) {
            const QString hora = dos(h) + QLatin1Char(':') + dos(m);
            horas << hora;
            fechasHoras << QStringLiteral("15/06/2021 - ") + hora;
        }
    // Another 10000 date-times that vary day and month in a leap year at noon, so date validity is
    // also checked inside the date-time form.
    for (int d = 0; d < 100; ++d)
        for (int m = 0; m < 100; ++m)
            fechasHoras << dos(d) + QLatin1Char('/') + dos(m) + QStringLiteral("/2024 - 12:00");
    // Each set goes only to its own reader; the cross-form refusals are covered by
    // textosEscogidos.
    const QStringList fallos = diferencias(fechas, {diferenciaFecha})
        + diferencias(fechasPlanas, {diferenciaFechaPlana}) + diferencias(horas, {diferenciaHora})
        + diferencias(fechasHoras, {diferenciaFechaHora});
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.mid(0, 20).join(QLatin1Char('\n'))));
}

// Every year 0000–9999 on the days where the year decides validity or the
// calendar's edges.
void tst_fechasTexto::todosLosAnnosComoQt()
{
    QStringList fechas, fechasPlanas, fechasHoras;
    // 10000 years × 3 days give 30000 dates, and 10000 plain 29 February dates, where leap-year
    // rules decide validity.
    for (int anno = 0; anno < 10000; ++anno) {
        for (const char *dia : {"29/02/", "01/01/", "31/12/"})
            fechas << QLatin1String(dia) + cuatro(anno);
        fechasPlanas << cuatro(anno) + QStringLiteral("-02-29");
        // Only every seventh year (0, 7, …, 9996, 1429 texts) is read as a date-time, which keeps
        // the zone-dependent reader's share of the run small.
        if (anno % 7 == 0)
            fechasHoras << QStringLiteral("29/02/") + cuatro(anno) + QStringLiteral(" - 23:59");
    }
    const QStringList fallos = diferencias(fechas, {diferenciaFecha})
        + diferencias(fechasPlanas, {diferenciaFechaPlana})
        + diferencias(fechasHoras, {diferenciaFechaHora});
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.mid(0, 20).join(QLatin1Char('\n'))));
}

void tst_fechasTexto::cambiosDeHoraComoQt_data()
{
    QTest::addColumn<QByteArray>("zona");
    // Each name goes into TZ as it stands; the zones match the groups of days in textosCambioHora.
    QTest::newRow("UTC") << QByteArray("UTC");
    QTest::newRow("Madrid") << QByteArray("Europe/Madrid");
    QTest::newRow("Canarias") << QByteArray("Atlantic/Canary");
    QTest::newRow("Sao Paulo") << QByteArray("America/Sao_Paulo");
    QTest::newRow("Lord Howe") << QByteArray("Australia/Lord_Howe");
    QTest::newRow("Apia") << QByteArray("Pacific/Apia");
    QTest::newRow("Nueva York") << QByteArray("America/New_York");
}

// Date-times are local times: those a summer-time change skips or repeats
// must come out as Qt makes them.
void tst_fechasTexto::cambiosDeHoraComoQt()
{
    QFETCH(QByteArray, zona);
    // The zone is set for the rest of this function and restored when enZona goes out of scope,
    // even if a check below returns early.
    ZonaHoraria enZona(zona);
    const QStringList textos = textosCambioHora();
    QStringList fallos;
    int inexistentes = 0;
    for (const QString &t : textos) {
        const QString d = diferenciaFechaHora(t);
        if (!d.isEmpty())
            fallos << d;
        // Counted from Qt's reading: a minute skipped by the zone gives an invalid value. Below,
        // Madrid must show at least 240 such minutes, four skipped hours, and this is only
        // demanded where that zone file exists, so a system without zone data does not fail the
        // test.
        if (!QDateTime::fromString(t, formatoFechaHora).isValid())
            ++inexistentes;
    }
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.mid(0, 20).join(QLatin1Char('\n'))));
    // The skipped hour really was among the texts where the zone has one.
    if (zona == "Europe/Madrid"
        && QFile::exists(QStringLiteral("/usr/share/zoneinfo/Europe/Madrid")))
        QVERIFY(inexistentes >= 60 * 4);
}

void tst_fechasTexto::idiomasComoQt_data()
{
    QTest::addColumn<QString>("idioma");
    for (const char *idioma : {"C", "es_ES", "ca_ES", "en_US", "ar_EG", "fa_IR", "bn_BD", "hi_IN"})
        QTest::newRow(idioma) << QString::fromLatin1(idioma);
}

// Qt reads the digits of the default locale's script as well, so the result
// must follow the default locale exactly as Qt's does.
void tst_fechasTexto::idiomasComoQt()
{
    QFETCH(QString, idioma);
    // A default-constructed QLocale is the current default, kept so that it can be put back.
    const QLocale anterior;
    const QLocale local(idioma);
    // Both readers take the default locale, and Qt's parser also reads that locale's digits, so
    // our reader must follow the same default.
    QLocale::setDefault(local);
    // The random texts are seeded from the locale's name, so each locale gets different but
    // repeatable texts.
    QStringList textos = textosEscogidos() + textosAlAzar(qHash(idioma), 500);
    const QDate d(2021, 7, 9);
    const QTime t(18, 5);
    // Texts written by the locale itself, which may use its own digits, so that each form is
    // checked in the script the locale writes.
    textos << local.toString(d, formatoFecha) << local.toString(d, formatoFechaPlana)
           << local.toString(t, formatoHora) << local.toString(QDateTime(d, t), formatoFechaHora);
    const QStringList fallos = diferencias(textos);
    // Restored before QVERIFY2, because a failing QVERIFY2 returns at once and the locale would
    // otherwise stay changed for the later tests.
    QLocale::setDefault(anterior);
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.mid(0, 20).join(QLatin1Char('\n'))));
}

void tst_fechasTexto::textosAlAzarComoQt()
{
    // A fresh seed each run widens the coverage over time; it goes into the failure message so
    // that a failing run can be repeated with textosAlAzar.
    const quint32 semilla = QRandomGenerator::global()->generate();
    const QStringList fallos
        = diferencias(textosAlAzar(semilla, 8000) + textosAlAzar(20240601, 2000));
    QVERIFY2(fallos.isEmpty(),
             qPrintable(QStringLiteral("semilla %1\n").arg(semilla)
                        + fallos.mid(0, 20).join(QLatin1Char('\n'))));
}

void tst_fechasTexto::memoriaDeUnaLecturaComoQt_data()
{
    // The same zones as cambiosDeHoraComoQt, so the memory is checked where hours are skipped and
    // repeated.
    cambiosDeHoraComoQt_data();
}

// While a read keeps the date-times it made, every text still reads as Qt
// reads it, the first time and every time after, around summer-time changes
// too, and texts that are no stored date-time are not taken for one.
void tst_fechasTexto::memoriaDeUnaLecturaComoQt()
{
    QFETCH(QByteArray, zona);
    ZonaHoraria enZona(zona);
    // Summer-time minutes, hand-picked texts and damaged texts are mixed, so texts that are not
    // stored date-times are read in between stored ones while the memory is alive.
    const QStringList textos = textosCambioHora() + textosEscogidos() + textosAlAzar(7, 2000);
    // memoria is never used by name; it only needs to be alive while both passes run.
    const fechasTexto::MemoriaFechasHora memoria;
    QStringList fallos;
    // Two passes over the same texts: the second reads every text again in the same memory's
    // lifetime, so any result that depends on earlier reads in that scope must still match Qt.
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        fallos += diferencias(textos, {diferenciaFechaHora});
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.mid(0, 20).join(QLatin1Char('\n'))));
}

// A change of the system's time zone is seen by the next read; a memory made
// inside another leaves the outer one working when it ends.
void tst_fechasTexto::memoriaTerminaConLaLectura()
{
    // In Madrid, 1 July 2020 at 10:00 is summer time, an offset of 7200 seconds; in UTC the same
    // text gives 0.
    const QString verano = QStringLiteral("01/07/2020 - 10:00");
    {
        ZonaHoraria madrid("Europe/Madrid");
        const fechasTexto::MemoriaFechasHora memoria;
        // The first read inside the outer memory must already give Madrid's summer offset.
        QCOMPARE(fechasTexto::fechaHora(verano).offsetFromUtc(), 7200);
        {
            // An inner memory begins and ends here; after it ends, the outer memory must still
            // give right values, which the full comparison below checks.
            const fechasTexto::MemoriaFechasHora dentro;
            QCOMPARE(fechasTexto::fechaHora(verano).offsetFromUtc(), 7200);
        }
        QStringList fallos = diferencias(textosCambioHora(), {diferenciaFechaHora});
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos.mid(0, 20).join(QLatin1Char('\n'))));
    }
    // Madrid's scope has ended and TZ is restored before UTC is set, so the UTC read follows the
    // end of both Madrid memories.
    ZonaHoraria utc("UTC");
    const fechasTexto::MemoriaFechasHora siguiente;
    // 0 and not 7200: a value read under Madrid must not come back once the zone changes.
    QCOMPARE(fechasTexto::fechaHora(verano).offsetFromUtc(), 0);
    QVERIFY(
        iguales(fechasTexto::fechaHora(verano), QDateTime::fromString(verano, formatoFechaHora)));
}

void tst_fechasTexto::annoCorto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QDate>("minimo");
    QTest::addColumn<QDate>("maximo");
    QTest::addColumn<QDate>("fecha"); // invalid: not taken
    QTest::addColumn<QString>("resto");
    // Invalid bounds mean no minimum and no maximum.
    const QDate sinMinimo;
    const QDate sinMaximo;
    // The year is 2026: up to 36 this century, from 37 the last one.
    QTest::newRow("birth year") << "02/03/85" << sinMinimo << sinMaximo << QDate(1985, 3, 2) << "";
    QTest::newRow("this year") << "2/3/26" << sinMinimo << sinMaximo << QDate(2026, 3, 2) << "";
    QTest::newRow("ten years on") << "01/01/36" << sinMinimo << sinMaximo << QDate(2036, 1, 1)
                                  << "";
    QTest::newRow("eleven years on")
        << "01/01/37" << sinMinimo << sinMaximo << QDate(1937, 1, 1) << "";
    QTest::newRow("year 00") << "29/02/00" << sinMinimo << sinMaximo << QDate(2000, 2, 29) << "";
    QTest::newRow("with its time")
        << "02/03/24 10:30" << sinMinimo << sinMaximo << QDate(2024, 3, 2) << " 10:30";
    QTest::newRow("only the other century fits")
        << "02/03/30" << QDate(1900, 1, 1) << QDate(2026, 12, 31) << QDate(1930, 3, 2) << "";
    QTest::newRow("neither century fits")
        << "02/03/85" << QDate(2020, 1, 1) << QDate(2030, 1, 1) << QDate() << "";
    QTest::newRow("four-digit year") << "02/03/1985" << sinMinimo << sinMaximo << QDate() << "";
    QTest::newRow("one-digit year") << "02/03/5" << sinMinimo << sinMaximo << QDate() << "";
    QTest::newRow("no such day") << "31/02/24" << sinMinimo << sinMaximo << QDate() << "";
    QTest::newRow("month of three digits")
        << "02/003/24" << sinMinimo << sinMaximo << QDate() << "";
    QTest::newRow("other separators") << "02-03-24" << sinMinimo << sinMaximo << QDate() << "";
    QTest::newRow("empty") << "" << sinMinimo << sinMaximo << QDate() << "";
}

void tst_fechasTexto::annoCorto()
{
    QFETCH(QString, texto);
    QFETCH(QDate, minimo);
    QFETCH(QDate, maximo);
    QFETCH(QDate, fecha);
    QFETCH(QString, resto);
    // A marker other than any expected rest, so a valid result must overwrite it; for refused
    // texts the value is not checked.
    QString leido = QStringLiteral("sin tocar");
    // 2026 is passed as the current year, the year the table's century choices are worked from.
    QCOMPARE(fechasTexto::fechaAnnoCorto(texto, 2026, minimo, maximo, &leido), fecha);
    if (fecha.isValid())
        QCOMPARE(leido, resto);
}

using Lectura = fechasTexto::FechaTecleada;
// The enum must be a declared metatype to be a test column and to be read by QFETCH.
Q_DECLARE_METATYPE(Lectura::Estado)

// A date typed whole over the date a field holds is the one typed, or none:
// the parts left out at the end are the field's, and a date that does not
// exist or lies outside the range is refused, never mended.
void tst_fechasTexto::fechaTecleada_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("conHora");
    QTest::addColumn<QDateTime>("anterior");
    QTest::addColumn<QDate>("minimo");
    QTest::addColumn<QDate>("maximo");
    QTest::addColumn<Lectura::Estado>("estado");
    QTest::addColumn<QDateTime>("fecha"); // when taken
    QTest::addColumn<QString>("leida");   // when it does not exist or is out of range
    QTest::addColumn<int>("partes");
    const QDate desde(1900, 1, 1);
    const QDate hasta(9999, 12, 31);
    // Arguments go day, month, year as in the typed texts; the time defaults to midnight.
    const auto dia
        = [](int d, int m, int a, QTime h = QTime(0, 0)) { return QDateTime(QDate(a, m, d), h); };
    const Lectura::Estado tomada = Lectura::Tomada;
    const Lectura::Estado noExiste = Lectura::NoExiste;
    const Lectura::Estado fuera = Lectura::FueraDeIntervalo;
    const Lectura::Estado ilegible = Lectura::Ilegible;
    // Names for the conHora column, so rows read as a date field or a date-and-time field.
    const bool fecha = false;
    const bool conHora = true;

    // Held dates of shorter months, which Qt's sections mended the typed
    // date to.
    QTest::newRow("31 over a 30-day month") << "31/03/2016" << fecha << dia(11, 6, 2015) << desde
                                            << hasta << tomada << dia(31, 3, 2016) << "" << 3;
    // Over a held 15 February, the typed 31 December 2000 must come out whole, with its own day
    // and month, not limited by the held month's length.
    QTest::newRow("31/12/00 over February") << "31/12/00" << fecha << dia(15, 2, 2012) << desde
                                            << hasta << tomada << dia(31, 12, 2000) << "" << 3;
    QTest::newRow("30/04/85 over February") << "30/04/85" << fecha << dia(15, 2, 1985) << desde
                                            << hasta << tomada << dia(30, 4, 1985) << "" << 3;
    QTest::newRow("29 February over a common year")
        << "29/02/2024" << fecha << dia(15, 2, 2023) << desde << hasta << tomada << dia(29, 2, 2024)
        << "" << 3;
    QTest::newRow("15/02/12") << "15/02/12" << fecha << dia(11, 6, 2015) << desde << hasta << tomada
                              << dia(15, 2, 2012) << "" << 3;
    // Forms: one-digit day and month, other separators, none at all.
    QTest::newRow("1/6/15") << "1/6/15" << fecha << dia(11, 6, 2015) << desde << hasta << tomada
                            << dia(1, 6, 2015) << "" << 3;
    QTest::newRow("dashes") << "15-06-1985" << fecha << dia(11, 6, 2015) << desde << hasta << tomada
                            << dia(15, 6, 1985) << "" << 3;
    QTest::newRow("dots and blanks") << "15. 6 .85" << fecha << dia(11, 6, 2015) << desde << hasta
                                     << tomada << dia(15, 6, 1985) << "" << 3;
    QTest::newRow("ddMMyy") << "110605" << fecha << dia(1, 1, 2015) << desde << hasta << tomada
                            << dia(11, 6, 2005) << "" << 3;
    QTest::newRow("ddMMyyyy") << "15061985" << fecha << dia(1, 1, 2015) << desde << hasta << tomada
                              << dia(15, 6, 1985) << "" << 3;
    QTest::newRow("separator at the end") << "15/06/1985/" << fecha << dia(1, 1, 2015) << desde
                                          << hasta << tomada << dia(15, 6, 1985) << "" << 3;
    // Two-digit years: the year is 2026 here, up to 36 this century.
    QTest::newRow("36") << "01/01/36" << fecha << dia(1, 1, 2015) << desde << hasta << tomada
                        << dia(1, 1, 2036) << "" << 3;
    // 2026 + 10 = 2036 is the last two-digit year read in this century, so 37 goes to the 1900s.
    QTest::newRow("37") << "01/01/37" << fecha << dia(1, 1, 2015) << desde << hasta << tomada
                        << dia(1, 1, 1937) << "" << 3;
    // With a minimum of 2000, 1985 is out of range, while 2085 is within 9999, so the other
    // century is taken.
    QTest::newRow("85 where only 2085 fits")
        << "15/03/85" << fecha << dia(1, 1, 2015) << QDate(2000, 1, 1) << hasta << tomada
        << dia(15, 3, 2085) << "" << 3;
    // 1900 is not a leap year, so 29/02/1900 does not exist, and 29/02/2000 lies after the maximum
    // of 1999-12-31; the expected state is FueraDeIntervalo, not NoExiste.
    QTest::newRow("29/02/00 in a range of the 1900s")
        << "29/02/00" << fecha << dia(1, 1, 1950) << desde << QDate(1999, 12, 31) << fuera
        << QDateTime() << "29/02/00" << 3;
    // Parts left out at the end are those the field holds.
    QTest::newRow("day alone") << "15" << fecha << dia(11, 6, 2015) << desde << hasta << tomada
                               << dia(15, 6, 2015) << "" << 1;
    // A trailing separator after the day still counts as one part and takes month and year from
    // the field.
    QTest::newRow("day and separator") << "15/" << fecha << dia(11, 6, 2015) << desde << hasta
                                       << tomada << dia(15, 6, 2015) << "" << 1;
    QTest::newRow("day and month") << "15/3" << fecha << dia(11, 6, 2015) << desde << hasta
                                   << tomada << dia(15, 3, 2015) << "" << 2;
    // The held April 2020 completes a typed 31 into 31/04/2020, which does not exist; the
    // completed text is reported in leida.
    QTest::newRow("day the held month lacks") << "31" << fecha << dia(11, 4, 2020) << desde << hasta
                                              << noExiste << QDateTime() << "31/04/2020" << 1;
    // Dates that do not exist.
    QTest::newRow("31 April") << "31/04/2020" << fecha << dia(15, 1, 2020) << desde << hasta
                              << noExiste << QDateTime() << "31/04/2020" << 3;
    QTest::newRow("29 February 2023") << "29/02/2023" << fecha << dia(15, 1, 2020) << desde << hasta
                                      << noExiste << QDateTime() << "29/02/2023" << 3;
    QTest::newRow("29 February 23") << "29/2/23" << fecha << dia(15, 1, 2020) << desde << hasta
                                    << noExiste << QDateTime() << "29/02/23" << 3;
    QTest::newRow("day 0") << "00/01/2020" << fecha << dia(15, 1, 2020) << desde << hasta
                           << noExiste << QDateTime() << "00/01/2020" << 3;
    // Month 13 counts as a date that does not exist, not as an unreadable text.
    QTest::newRow("month 13") << "15/13/2020" << fecha << dia(15, 1, 2020) << desde << hasta
                              << noExiste << QDateTime() << "15/13/2020" << 3;
    // Outside the range, never moved into it.
    QTest::newRow("before the minimum")
        << "15/03/1985" << fecha << dia(1, 1, 2015) << QDate(2000, 1, 1) << hasta << fuera
        << QDateTime() << "15/03/1985" << 3;
    // The year 2025 is past a maximum of 31 December 2024 and is refused, not moved back to the
    // maximum.
    QTest::newRow("after the maximum")
        << "01/01/2025" << fecha << dia(1, 6, 2024) << QDate(2024, 1, 1) << QDate(2024, 12, 31)
        << fuera << QDateTime() << "01/01/2025" << 3;
    // 1985 is before 2020 and 2085 after 2030, so neither century fits and the typed text comes
    // back as it was typed.
    QTest::newRow("neither century fits")
        << "15/03/85" << fecha << dia(1, 1, 2024) << QDate(2020, 1, 1) << QDate(2030, 12, 31)
        << fuera << QDateTime() << "15/03/85" << 3;
    // The bound is inclusive: the minimum itself is taken.
    QTest::newRow("the minimum itself")
        << "01/01/2000" << fecha << dia(1, 1, 2015) << QDate(2000, 1, 1) << hasta << tomada
        << dia(1, 1, 2000) << "" << 3;
    // Not a date of this form.
    QTest::newRow("three-digit year") << "15/03/201" << fecha << dia(1, 1, 2015) << desde << hasta
                                      << ilegible << QDateTime() << "" << 3;
    QTest::newRow("five-digit year") << "15/03/20166" << fecha << dia(1, 1, 2015) << desde << hasta
                                     << ilegible << QDateTime() << "" << 3;
    QTest::newRow("a time in a date field") << "15/03/2016 10:30" << fecha << dia(1, 1, 2015)
                                            << desde << hasta << ilegible << QDateTime() << "" << 4;
    QTest::newRow("a letter") << "15/O3/2016" << fecha << dia(1, 1, 2015) << desde << hasta
                              << ilegible << QDateTime() << "" << 1;
    QTest::newRow("empty") << "" << fecha << dia(1, 1, 2015) << desde << hasta << ilegible
                           << QDateTime() << "" << 0;
    // A date and time.
    const QTime ocho(8, 30, 17);
    // A typed time replaces the held one entirely, including its 17 seconds: the result is
    // 10:45:00.
    QTest::newRow("date and time")
        << "31/03/2016 10:45" << conHora << dia(11, 6, 2015, ocho) << desde << hasta << tomada
        << dia(31, 3, 2016, QTime(10, 45)) << "" << 5;
    QTest::newRow("date alone keeps the time")
        << "31/03/16" << conHora << dia(11, 6, 2015, ocho) << desde << hasta << tomada
        << dia(31, 3, 2016, ocho) << "" << 3;
    // One-digit hours are accepted after a date, unlike one-digit minutes below.
    QTest::newRow("one-digit hour") << "31/03/16 9:05" << conHora << dia(11, 6, 2015, ocho) << desde
                                    << hasta << tomada << dia(31, 3, 2016, QTime(9, 5)) << "" << 5;
    // 24:00 is reported as a time that does not exist, with the whole typed text in leida.
    QTest::newRow("hour 24") << "31/03/2016 24:00" << conHora << dia(11, 6, 2015, ocho) << desde
                             << hasta << noExiste << QDateTime() << "31/03/2016 24:00" << 5;
    QTest::newRow("31 April with a time")
        << "31/04/2016 10:00" << conHora << dia(11, 6, 2015, ocho) << desde << hasta << noExiste
        << QDateTime() << "31/04/2016 10:00" << 5;
    QTest::newRow("one-digit minutes") << "31/03/2016 10:3" << conHora << dia(11, 6, 2015, ocho)
                                       << desde << hasta << ilegible << QDateTime() << "" << 5;
    QTest::newRow("seconds") << "31/03/2016 10:30:00" << conHora << dia(11, 6, 2015, ocho) << desde
                             << hasta << ilegible << QDateTime() << "" << 6;
    // A whole date typed from the month or the year of a date and time,
    // after the field's own day (and month): its last parts are no time.
    QTest::newRow("a date typed from the month")
        << "11/05/03/16" << conHora << dia(11, 6, 2015, ocho) << desde << hasta << ilegible
        << QDateTime() << "" << 6;
    // In a date-and-time field the text after the held day and month is not read as a time, so the
    // whole text is refused as unreadable.
    QTest::newRow("a date typed from the year")
        << "11/06/15/03/16" << conHora << dia(11, 6, 2015, ocho) << desde << hasta << ilegible
        << QDateTime() << "" << 6;
    QTest::newRow("a date with dashes from the year")
        << "11/06/15-03-16" << conHora << dia(11, 6, 2015, ocho) << desde << hasta << ilegible
        << QDateTime() << "" << 6;
    QTest::newRow("a date with dots from the month")
        << "11/05.03.2016" << conHora << dia(11, 6, 2015, ocho) << desde << hasta << ilegible
        << QDateTime() << "" << 6;
}

void tst_fechasTexto::fechaTecleada()
{
    QFETCH(QString, texto);
    QFETCH(bool, conHora);
    QFETCH(QDateTime, anterior);
    QFETCH(QDate, minimo);
    QFETCH(QDate, maximo);
    QFETCH(Lectura::Estado, estado);
    QFETCH(QDateTime, fecha);
    QFETCH(QString, leida);
    QFETCH(int, partes);
    // The maximum is the last millisecond of its day, so any time on the last day is in range; the
    // minimum is its day's midnight.
    const Lectura lectura = fechasTexto::leerFechaTecleada(
        texto, anterior, conHora, 2026, QDateTime(minimo, QTime(0, 0)),
        QDateTime(maximo, QTime(23, 59, 59, 999)));
    QCOMPARE(lectura.estado, estado);
    QCOMPARE(lectura.fecha, fecha);
    QCOMPARE(lectura.leida, leida);
    QCOMPARE(lectura.partes, partes);
}

// Typed from the hour or the minutes of a date-and-time field: a time goes
// after the date held, lone minutes after its date and hour, and a whole date
// (and time) stands alone. Then it is read as any typed date: taken as typed,
// or refused.
void tst_fechasTexto::tecleadoEnHora_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("enMinutos");
    QTest::addColumn<QString>("texto"); // shown and read
    QTest::addColumn<Lectura::Estado>("estado");
    QTest::addColumn<QDateTime>("fecha"); // when taken
    QTest::addColumn<QString>("leida");   // when it does not exist or is out of range
    const bool hora = false;
    const bool minutos = true;
    const QDate diaTenido(2015, 6, 11);
    // Builds a time on the held day, 11 June 2015; such rows expect the held date kept and the
    // time replaced.
    const auto a = [&](int h, int m) { return QDateTime(diaTenido, QTime(h, m)); };
    const QDateTime marzo(QDate(2016, 3, 31), QTime(9, 45));
    const Lectura::Estado tomada = Lectura::Tomada;

    // A whole date and time, in every form the day takes.
    for (const bool enMinutos : {hora, minutos}) {
        // The same rows are added for the hour and the minutes position; the prefix keeps the row
        // names distinct.
        const QByteArray donde = enMinutos ? "minutes: " : "hour: ";
        // The same date and time in five forms, each of which must give 31/03/2016 09:45.
        for (const char *t : {"31/03/2016 09:45", "31-03-16 9:45", "31.3.2016 0945",
                              "31 03 2016 09 45", "310316 0945"})
            QTest::newRow(donde + t) << t << enMinutos << t << tomada << marzo << "";
        // With no time typed, the held 08:30:17 is kept, seconds included.
        QTest::newRow(donde + "date alone keeps the time")
            << "31/03/16" << enMinutos << "31/03/16" << tomada
            << QDateTime(QDate(2016, 3, 31), QTime(8, 30, 17)) << "";
        QTest::newRow(donde + "no such date")
            << "31/04/2016 09:45" << enMinutos << "31/04/2016 09:45" << Lectura::NoExiste
            << QDateTime() << "31/04/2016 09:45";
        QTest::newRow(donde + "three-digit year")
            << "31/03/201 09:45" << enMinutos << "31/03/201 09:45" << Lectura::Ilegible
            << QDateTime() << "";
        QTest::newRow(donde + "before the minimum")
            << "01/01/1899 10:00" << enMinutos << "01/01/1899 10:00" << Lectura::FueraDeIntervalo
            << QDateTime() << "01/01/1899 10:00";
        // A time alone keeps the date held.
        for (const char *t : {"09:45", "9:45", "0945", "9 45"})
            QTest::newRow(donde + t)
                << t << enMinutos << QStringLiteral("11/06/2015 ") + t << tomada << a(9, 45) << "";
        // At either position a whole time goes after the held date, and 24:00 comes out as a time
        // that does not exist.
        QTest::newRow(donde + "time 24:00")
            << "24:00" << enMinutos << "11/06/2015 24:00" << Lectura::NoExiste << QDateTime()
            << "11/06/2015 24:00";
        QTest::newRow(donde + "seconds") << "09:45:00" << enMinutos << "11/06/2015 09:45:00"
                                         << Lectura::Ilegible << QDateTime() << "";
        QTest::newRow(donde + "one-digit minutes after the hour")
            << "9:4" << enMinutos << "11/06/2015 9:4" << Lectura::Ilegible << QDateTime() << "";
    }
    // A number alone is the hour at the hour, the minutes at the minutes.
    QTest::newRow("hour: 9") << "9" << hora << "11/06/2015 9" << tomada << a(9, 30) << "";
    // At the hour position a lone number becomes the hour and keeps the held minutes, 30, while
    // the seconds become 0.
    QTest::newRow("hour: 10") << "10" << hora << "11/06/2015 10" << tomada << a(10, 30) << "";
    // 45 is not an hour: the text read gets the held minutes added, giving 45:30, and it is
    // refused as a time that does not exist.
    QTest::newRow("hour: 45") << "45" << hora << "11/06/2015 45" << Lectura::NoExiste << QDateTime()
                              << "11/06/2015 45:30";
    // At the minutes position a lone number goes after the held date and hour 08.
    QTest::newRow("minutes: 45") << "45" << minutos << "11/06/2015 08:45" << tomada << a(8, 45)
                                 << "";
    // A single digit is taken as that many minutes, 08:05, not as the tens digit.
    QTest::newRow("minutes: 5 is :05")
        << "5" << minutos << "11/06/2015 08:05" << tomada << a(8, 5) << "";
    QTest::newRow("minutes: 00") << "00" << minutos << "11/06/2015 08:00" << tomada << a(8, 0)
                                 << "";
    // A trailing separator after the minutes is kept in the text and does not stop it being taken.
    QTest::newRow("minutes: separator after them")
        << "45:" << minutos << "11/06/2015 08:45:" << tomada << a(8, 45) << "";
    // 75 minutes give 08:75, which is refused as a time that does not exist.
    QTest::newRow("minutes: 75") << "75" << minutos << "11/06/2015 08:75" << Lectura::NoExiste
                                 << QDateTime() << "11/06/2015 08:75";
    // Six digits are a date, not a time.
    QTest::newRow("hour: 310316") << "310316" << hora << "310316" << tomada
                                  << QDateTime(QDate(2016, 3, 31), QTime(8, 30, 17)) << "";
}

void tst_fechasTexto::tecleadoEnHora()
{
    QFETCH(QString, tecleado);
    QFETCH(bool, enMinutos);
    QFETCH(QString, texto);
    QFETCH(Lectura::Estado, estado);
    QFETCH(QDateTime, fecha);
    QFETCH(QString, leida);
    // The held value for every row: 11 June 2015 at 08:30:17, which the table's expected texts and
    // results are built from.
    const QDateTime anterior(QDate(2015, 6, 11), QTime(8, 30, 17));
    // First step: build the text as it would be read; the table gives its exact expected form.
    const QString leido = fechasTexto::textoTecleadoEnHora(tecleado, enMinutos, anterior);
    QCOMPARE(leido, texto);
    // Second step: read that text as a date-and-time field, with the year 2026 and the range 1900
    // to the end of 9999.
    const Lectura lectura = fechasTexto::leerFechaTecleada(
        leido, anterior, true, 2026, QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
    QCOMPARE(lectura.estado, estado);
    QCOMPARE(lectura.fecha, fecha);
    QCOMPARE(lectura.leida, leida);
}

// Runs the tests with a QCoreApplication and no GUI, enough for dates, locales and time zones.
QTEST_GUILESS_MAIN(tst_fechasTexto)
#include "tst_fechasTexto.moc"
