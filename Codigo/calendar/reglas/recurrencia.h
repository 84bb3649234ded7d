#ifndef RECURRENCIA_H
#define RECURRENCIA_H

// Recurring calendar events: the rule the event editor's repetition widgets
// hold, the dates it gives between a start date S and an until date U (both
// included), the occurrences stored for them, the end time of an event and the
// summary sentence shown while the rule is edited. Free of widgets, so every
// rule can be checked on its own.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

#include "core/objetoAuxiliar.h"

namespace recurrencia {

// The editor's "Repetir:" list, by index.
enum class Frecuencia { Diaria = 0, Semanal = 1, Mensual = 2, Anual = 3 };

// The texts of the editor's lists; the summary repeats them as shown.
const QStringList &ordinales();  // "primer" ... "ultimo"
const QStringList &diasSemana(); // "lunes" ... "domingo" (ISO weekday - 1)
// The months are textosEspanol::meses().

struct Regla
{
    Frecuencia frecuencia = Frecuencia::Diaria;
    QDate inicio; // S
    QDate fin;    // U, included

    // Daily: every `cadaDias` days from S, or Monday to Friday.
    bool laborables = false;
    int cadaDias = 1;

    // Weekly: blocks of seven days counted from S, one used every
    // `cadaSemanas`; the ticked weekdays (index 0 Monday ... 6 Sunday).
    int cadaSemanas = 1;
    std::array<bool, 7> dias{};

    // Monthly: every `cadaMeses` months from S's month, on day `diaMes` or
    // on the ordinal (0 "primer" ... 4 "ultimo") ISO weekday.
    int cadaMeses = 1;
    bool mensualOrdinal = false;
    int diaMes = 1;
    int ordinalMes = 0;
    int diaSemanaMes = 1;

    // Yearly: every `cadaAnnos` years from S's year, in month `mesAnual`, on
    // day `diaAnual` or on the ordinal ISO weekday.
    int cadaAnnos = 1;
    int mesAnual = 1;
    bool anualOrdinal = false;
    int diaAnual = 1;
    int ordinalAnual = 0;
    int diaSemanaAnual = 1;
};

// The dates of the rule from S to U, ascending, each once. Empty when U is
// before S or no date matches. Every walk moves forward by at least one day,
// month or year, so it always ends.
QList<QDate> fechas(const Regla &regla);

// The ordinal weekday of a month: ordinal 0-3 the first to fourth, 4 the last;
// weekday ISO (1 Monday).
QDate diaOrdinal(int anno, int mes, int ordinal, int diaSemana);

// The until date the editor proposes: S + 3 months (daily), 5 months (weekly),
// 1 year (monthly), 10 years (yearly), as calendar units.
QDate finPorDefecto(const QDate &inicio, Frecuencia frecuencia);

// The sentence describing the rule, or "La fecha final es menor que la fecha
// de inicio del evento" when S is on or after U.
QString resumen(const Regla &regla);

// Start plus the duration (`cantidad` hours when `unidad` is exactly "Horas",
// minutes otherwise), wrapping at midnight.
QTime horaFin(const QTime &inicio, int cantidad, const QString &unidad);

// The duration the editor shows for a stored event: the end minus the start
// modulo 24 hours (an event crossing midnight keeps its length), in whole
// hours when it is a whole number of hours, else in minutes.
struct Duracion
{
    int cantidad = 0;
    bool horas = false;
};
Duracion duracion(const QTime &inicio, const QTime &fin);

// A new series id: the milliseconds since 1970 UTC now (never 0).
quint64 nuevoIdSerie();

// One occurrence per date of the rule, copied from `modelo` (times,
// professional, comment, group fields) with the date, the series id, row key 0,
// state 0, colour white and priority 0.
QList<objetoAuxiliar::datosEventos>
ocurrencias(const Regla &regla, const objetoAuxiliar::datosEventos &modelo, quint64 idSerie);

} // namespace recurrencia

#endif // RECURRENCIA_H
