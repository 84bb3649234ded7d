/*
 * Turns a recurrence rule into its dates, its summary sentence and its stored occurrences, and
 * adds small time helpers for the event editor. fechas checks S and U, then dispatches on the
 * frequency. Daily and weekly rules walk day by day. Monthly and yearly rules share
 * fechasPorMeses, which steps whole months from an anchor month and asks a callback for the date
 * inside each. ocurrencias copies one template event per date from fechas under one series id, and
 * the summary reads the stored indexes through ordinales and diasSemana.
 */
#include "calendar/reglas/recurrencia.h"

#include "core/textosEspanol.h"

#include <QDateTime>
#include <QStringList>

namespace recurrencia {

const QStringList &ordinales()
{
    static const QStringList lista{QStringLiteral("primer"), QStringLiteral("segundo"),
                                   QStringLiteral("tercer"), QStringLiteral("cuarto"),
                                   QStringLiteral("ultimo")};
    return lista;
}

const QStringList &diasSemana()
{
    // Index i holds ISO weekday i+1, so callers subtract 1 from a stored weekday before looking it
    // up.
    static const QStringList lista{QStringLiteral("lunes"),     QStringLiteral("martes"),
                                   QStringLiteral("miercoles"), QStringLiteral("jueves"),
                                   QStringLiteral("viernes"),   QStringLiteral("sabado"),
                                   QStringLiteral("domingo")};
    return lista;
}

namespace {

// A step from a list of "1" to "5"; anything else is taken as 1 so that a
// walk always moves forward.
int paso(int n)
{
    return n < 1 ? 1 : n;
}

QString textoLista(const QStringList &lista, int indice)
{
    // An out-of-range index gives an empty string, so a bad stored ordinal or weekday leaves a
    // blank word in the summary.
    return indice >= 0 && indice < lista.size() ? lista.at(indice) : QString();
}

void anadirSiDentro(QList<QDate> &lista, const QDate &fecha, const Regla &r)
{
    // Monthly walks start on the first of the month, so a date before S in the first month or past
    // U in the last is dropped here; an impossible day such as 31 April makes the date invalid and
    // it is skipped.
    if (fecha.isValid() && fecha >= r.inicio && fecha <= r.fin)
        lista.append(fecha);
}

QList<QDate> fechasDiarias(const Regla &r)
{
    QList<QDate> lista;
    // Working days ignore cadaDias; dayOfWeek 1 to 5 is Monday to Friday.
    if (r.laborables) {
        for (QDate d = r.inicio; d <= r.fin; d = d.addDays(1))
            if (d.dayOfWeek() <= 5)
                lista.append(d);
        return lista;
    }
    const int n = paso(r.cadaDias);
    for (QDate d = r.inicio; d <= r.fin; d = d.addDays(n))
        lista.append(d);
    return lista;
}

QList<QDate> fechasSemanales(const Regla &r)
{
    QList<QDate> lista;
    const qint64 ciclo = 7LL * paso(r.cadaSemanas);
    bool algunDia = false;
    for (bool d : r.dias)
        algunDia = algunDia || d;
    if (!algunDia)
        return lista;
    for (QDate d = r.inicio; d <= r.fin; d = d.addDays(1)) {
        // Blocks are counted from S, not from a Monday: every 2 weeks gives ciclo 14, so day 10
        // after S leaves 10 (skipped) and day 15 leaves 1 (kept if its weekday is ticked).
        if (r.inicio.daysTo(d) % ciclo < 7 && r.dias[d.dayOfWeek() - 1])
            lista.append(d);
    }
    return lista;
}

// Months (or years) taken from S's, every n-th, until one starts after U.
template <typename Fecha>
QList<QDate> fechasPorMeses(const Regla &r, int mesesPorPaso, int mesFijo, Fecha fechaDelMes)
{
    QList<QDate> lista;
    // A yearly rule fixes the month to mesAnual in S's year; if that date is before S it is
    // filtered out and the walk moves on a step.
    const QDate base(r.inicio.year(), mesFijo > 0 ? mesFijo : r.inicio.month(), 1);
    for (int k = 0;; ++k) {
        // The walk stops at the first month whose first day is after U, or whose date is invalid.
        const QDate primero = base.addMonths(k * mesesPorPaso);
        if (!primero.isValid() || primero > r.fin)
            break;
        anadirSiDentro(lista, fechaDelMes(primero.year(), primero.month()), r);
    }
    return lista;
}

QString textoRegla(const Regla &r)
{
    switch (r.frecuencia) {
    case Frecuencia::Diaria:
        if (r.laborables)
            return QStringLiteral("Todos los laborables,");
        if (paso(r.cadaDias) == 1)
            return QStringLiteral("Todos los dias de la semana,");
        return QStringLiteral("Cada %1 dias,").arg(r.cadaDias);
    case Frecuencia::Semanal: {
        int marcados = 0;
        QString dias;
        for (int i = 0; i < 7; ++i) {
            if (r.dias[i]) {
                ++marcados;
                dias += QLatin1Char(' ') + diasSemana().at(i) + QLatin1Char(',');
            }
        }
        if (marcados == 0)
            return QStringLiteral("No hay ningun dia seleccionado");
        if (marcados == 7)
            dias = QStringLiteral(" todos los dias,");
        const QString cada = paso(r.cadaSemanas) == 1
            ? QStringLiteral("Todas las semanas")
            : QStringLiteral("Cada %1 semanas").arg(r.cadaSemanas);
        return cada + dias;
    }
    case Frecuencia::Mensual: {
        const QString dia = r.mensualOrdinal
            ? QStringLiteral("El ") + textoLista(ordinales(), r.ordinalMes) + QLatin1Char(' ')
                + textoLista(diasSemana(), r.diaSemanaMes - 1) + QStringLiteral(" de cada ")
            : QStringLiteral("Dia %1 de cada ").arg(r.diaMes);
        const QString cada = paso(r.cadaMeses) == 1 ? QStringLiteral("mes,")
                                                    : QStringLiteral("%1 meses,").arg(r.cadaMeses);
        return dia + cada;
    }
    case Frecuencia::Anual: {
        const QString cada = paso(r.cadaAnnos) == 1
            ? QStringLiteral("Cada año el ")
            : QStringLiteral("Cada %1 años el ").arg(r.cadaAnnos);
        const QString dia = r.anualOrdinal ? textoLista(ordinales(), r.ordinalAnual)
                + QLatin1Char(' ') + textoLista(diasSemana(), r.diaSemanaAnual - 1)
                                           : QString::number(r.diaAnual);
        return cada + dia + QStringLiteral(" de ")
            + textoLista(textosEspanol::meses(), r.mesAnual - 1) + QLatin1Char(',');
    }
    }
    return QString();
}

} // namespace

QDate diaOrdinal(int anno, int mes, int ordinal, int diaSemana)
{
    const QDate primero(anno, mes, 1);
    if (!primero.isValid())
        return QDate();
    // Days forward to the first matching weekday: a month starting on a Wednesday (3), asked for
    // Monday (1), gives (1 - 3 + 7) % 7 = 5, so the 6th.
    const QDate primerDia = primero.addDays((diaSemana - primero.dayOfWeek() + 7) % 7);
    // Ordinal 4 and above mean the last: the fifth occurrence if it stays in the month, else the
    // fourth. The first Monday of December 2021 is the 6th; the 6th plus 28 is 3 January, so the
    // 27th is returned.
    if (ordinal >= 4) {
        const QDate quinto = primerDia.addDays(28);
        return quinto.month() == mes ? quinto : primerDia.addDays(21);
    }
    // A negative ordinal counts as 0, the first.
    return primerDia.addDays(7 * qMax(0, ordinal));
}

QList<QDate> fechas(const Regla &r)
{
    // A reversed or invalid range gives no dates; S equal to U is allowed.
    if (!r.inicio.isValid() || !r.fin.isValid() || r.fin < r.inicio)
        return {};
    switch (r.frecuencia) {
    case Frecuencia::Diaria: return fechasDiarias(r);
    case Frecuencia::Semanal: return fechasSemanales(r);
    case Frecuencia::Mensual:
        return fechasPorMeses(r, paso(r.cadaMeses), 0, [&](int anno, int mes) {
            return r.mensualOrdinal ? diaOrdinal(anno, mes, r.ordinalMes, r.diaSemanaMes)
                                    : QDate(anno, mes, r.diaMes);
        });
    case Frecuencia::Anual:
        return fechasPorMeses(r, 12 * paso(r.cadaAnnos), r.mesAnual, [&](int anno, int mes) {
            return r.anualOrdinal ? diaOrdinal(anno, mes, r.ordinalAnual, r.diaSemanaAnual)
                                  : QDate(anno, mes, r.diaAnual);
        });
    }
    return {};
}

QDate finPorDefecto(const QDate &inicio, Frecuencia frecuencia)
{
    switch (frecuencia) {
    case Frecuencia::Semanal: return inicio.addMonths(5);
    case Frecuencia::Mensual: return inicio.addYears(1);
    case Frecuencia::Anual: return inicio.addYears(10);
    // Daily shares the three-month result after the switch, as does any value outside the enum.
    case Frecuencia::Diaria: break;
    }
    return inicio.addMonths(3);
}

QString resumen(const Regla &r)
{
    // The test is >=, so unlike fechas a rule whose S equals U also gets the error sentence.
    if (!r.inicio.isValid() || !r.fin.isValid() || r.inicio >= r.fin)
        return QStringLiteral("La fecha final es menor que la fecha de inicio del evento");
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return textoRegla(r) + QStringLiteral(" desde el ") + r.inicio.toString(formato)
        + QStringLiteral(" hasta el ") + r.fin.toString(formato);
}

QTime horaFin(const QTime &inicio, int cantidad, const QString &unidad)
{
    // Any unit other than exactly "Horas" counts as minutes.
    const int segundos = unidad == QLatin1String("Horas") ? 3600 : 60;
    return inicio.addSecs(cantidad * segundos);
}

Duracion duracion(const QTime &inicio, const QTime &fin)
{
    const int dia = 24 * 3600;
    // Adding a day before the second modulo makes a negative difference positive: 23:00 to 01:00
    // gives -79200 seconds, then 7200, reported as 2 hours.
    const int segundos = ((inicio.secsTo(fin) % dia) + dia) % dia;
    if (segundos % 3600 == 0)
        return {segundos / 3600, true};
    return {segundos / 60, false};
}

quint64 nuevoIdSerie()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // A clock at or before 1970 gives 1, so the id is never 0, which eventosDeSerie treats as no
    // series.
    return ms > 0 ? quint64(ms) : 1;
}

QList<objetoAuxiliar::datosEventos>
ocurrencias(const Regla &regla, const objetoAuxiliar::datosEventos &modelo, quint64 idSerie)
{
    QList<objetoAuxiliar::datosEventos> lista;
    const QList<QDate> dias = fechas(regla);
    lista.reserve(dias.size());
    for (const QDate &dia : dias) {
        // Each occurrence starts as a copy of the template, then takes a row key and state of 0,
        // the shared series id, white and priority 0.
        objetoAuxiliar::datosEventos e = modelo;
        e.indexDB = 0;
        e.id = idSerie;
        e.estadoEnBaseDatos = 0;
        e.fecha = dia;
        e.color = QColor(Qt::white);
        e.prioridad = 0;
        lista.append(e);
    }
    return lista;
}

} // namespace recurrencia
