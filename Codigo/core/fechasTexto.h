#ifndef FECHASTEXTO_H
#define FECHASTEXTO_H

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Reading of the fixed forms in which dates and times are stored. Each function
// gives exactly what QDate/QTime/QDateTime::fromString gives with its format,
// for any text: the stored form (ASCII digits in their places) and the empty
// text are read by hand, without Qt's format parser, which reads the system's
// time zone again on every call; any other text goes to Qt as it is, because
// Qt also accepts, depending on the default locale, digits of other scripts.
namespace fechasTexto {

// "dd/MM/yyyy"
QDate fecha(const QString &texto);
// "dd/MM/yyyy - HH:mm", in local time
QDateTime fechaHora(const QString &texto);
// "HH:mm"
QTime hora(const QString &texto);
// "yyyy-MM-dd"
QDate fechaPlana(const QString &texto);

// A date typed into a "dd/MM/yyyy" field with a two-digit year: "d/M/yy", the
// day and the month of one or two ASCII digits, then the end of the text or a
// blank and whatever follows (the time of a date-and-time field), handed back
// in resto. The year goes to the century that puts it at most ten years after
// annoActual ("85" is 1985 and "24" 2024 in 2026), or to the other one when
// only that one lies within [minimo, maximo]. Invalid for any other text, for a
// day the month lacks, or when neither century fits the range.
QDate fechaAnnoCorto(const QString &texto, int annoActual, const QDate &minimo, const QDate &maximo,
                     QString *resto = nullptr);

// What a date typed key by key into a date field names. The text holds the
// day, the month and the year, and in a date-and-time field (conHora) the hour
// and the minutes after them, in that order, each of ASCII digits, parted by
// "/", "-", ".", ":" or blanks; the hour follows the year after a blank or
// ":", never after "/", "-" or ".", which part the date. A day, month, hour or
// minute has one or two digits, and a third digit in a row begins the next
// part ("110685"); a year has two or four, and two go to a century as in
// fechaAnnoCorto; minutes have two. The parts the text leaves out at its end
// are those of anterior, the value the field holds ("15" is the 15th of its
// month), and the whole is checked as one date: never mended into another one.
struct FechaTecleada
{
    enum Estado {
        Tomada,           // fecha is the date-time named
        NoExiste,         // a day the month lacks, month 13, hour 24...
        FueraDeIntervalo, // a real date outside [minimo, maximo]
        Ilegible          // no date of this form
    };
    Estado estado = Ilegible;
    QDateTime fecha;
    // NoExiste and FueraDeIntervalo: the date read, "dd/MM/" and the year as
    // typed (two digits or four), " HH:mm" after it in a date-and-time field.
    QString leida;
    // How many parts (day, month, year, hour, minutes) the text began, also
    // when it is no date; more than the field has when the text goes on past
    // its last one (a time in a date field, another date after the year).
    int partes = 0;
};

FechaTecleada leerFechaTecleada(const QString &texto, const QDateTime &anterior, bool conHora,
                                int annoActual, const QDateTime &minimo, const QDateTime &maximo);

// The text a date-and-time field reads (with leerFechaTecleada) when the
// typing began at its hour, or at its minutes (enMinutos), and which it shows
// meanwhile. A time typed there ("9:45", "0945", "9 45", "9": at most two
// parts, or parts parted by ":" alone) goes after the date the field holds (as
// "dd/MM/yyyy HH:mm"), so that the date is kept; a lone number typed at the
// minutes ("45", "5" being :05) after its date and hour. Anything else (a "/",
// "-" or ".", more parts than a time has) is a whole date, and perhaps a time,
// and stands alone, read as if typed from the day.
QString textoTecleadoEnHora(const QString &tecleado, bool enMinutos, const QDateTime &anterior);

// While one lives in a thread, fechaHora there hands the date-time it made for
// a day and minute again instead of making it anew: a local date-time asks the
// C library, which reads the system's time zone file again each time, and a
// read of many case files meets the same appointment times over and over. Made
// for the length of one read, so that a change of the system's time zone is
// seen by the next. One made while another lives in the thread adds nothing.
class MemoriaFechasHora
{
public:
    MemoriaFechasHora();
    ~MemoriaFechasHora();
    MemoriaFechasHora(const MemoriaFechasHora &) = delete;
    MemoriaFechasHora &operator=(const MemoriaFechasHora &) = delete;

private:
    bool propia;
};

} // namespace fechasTexto

#endif // FECHASTEXTO_H
