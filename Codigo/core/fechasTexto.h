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
