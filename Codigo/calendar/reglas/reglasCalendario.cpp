/*
 * Derives what the calendar window lists, shows and allows from in-memory records: maps of women
 * and events, holiday lists and code tables. citasDelDia and eventosDelDia build per-day lists,
 * and the text, week-grid, picker and participant functions then work on those lists. Every
 * professional and group test compares integer codes, so the Filtro and Codigos passed in must
 * come from the same tables as the records. A code not found is -1, and each check against such a
 * code first tests for >= 0. Nothing is kept between calls.
 */
#include "calendar/reglas/reglasCalendario.h"

#include "core/derechosUsuario.h"
#include "core/parametrosAyuntamiento.h"
#include "core/textosEspanol.h"

namespace reglasCalendario {

namespace {

// The unaccented text an event comment must equal exactly to be read as a group event; textoEvento
// and nombreEvento compare against it.
const QString atencionGrupal = QStringLiteral("Atencion Grupal");

QString primeraMayuscula(const QString &texto)
{
    // An empty text is returned as is, since at(0) needs one character.
    return texto.isEmpty() ? texto : texto.at(0).toUpper() + texto.mid(1);
}

bool mismaHoraYMinuto(const QTime &a, const QTime &b)
{
    // Seconds are ignored, so 10:00:30 matches 10:00; an invalid time matches nothing.
    return a.isValid() && b.isValid() && a.hour() == b.hour() && a.minute() == b.minute();
}

int minutoDelDia(const QTime &hora)
{
    // Minutes since midnight, so blocks compare to the minute.
    return hora.hour() * 60 + hora.minute();
}

} // namespace

Codigos codigos(const QMap<int, QString> &profesionales, const QMap<int, QString> &grupos)
{
    Codigos c;
    // A text the list lacks matches no code: it gives no right to change events.
    c.todas = parametrosAyuntamiento::codigoDeTexto(profesionales, QStringLiteral("Todas"), -1);
    c.coordinadora
        = parametrosAyuntamiento::codigoDeTexto(profesionales, QStringLiteral("Coordinadora"), -1);
    c.otroGrupo = parametrosAyuntamiento::codigoDeTexto(grupos, QStringLiteral("Otro Grupo"), -1);
    return c;
}

bool eventoDelProfesional(const objetoAuxiliar::datosEventos &evento, const Filtro &filtro)
{
    // The >= 0 test keeps a missing "Todas" code (-1) from matching events whose professional is
    // also -1.
    return filtro.abierto || evento.profesional == filtro.profesional
        || (filtro.todas >= 0 && evento.profesional == filtro.todas);
}

QList<objetoAuxiliar::datosCita> citasDelDia(const Mujeres &mujeres, const QDate &dia,
                                             const Filtro &filtro)
{
    QList<objetoAuxiliar::datosCita> lista;
    for (const objetoAuxiliar::datosMujer &mujer : mujeres) {
        for (const objetoAuxiliar::datosCita &cita : mujer.citas) {
            // Only the date part of the appointment's date-time is compared with the day.
            const QDate fecha = cita.fechaCita.date();
            if (fecha.isValid() && !cita.listaEspera && fecha == dia
                && (filtro.abierto || cita.profesional == filtro.profesional))
                lista.append(cita);
        }
    }
    return lista;
}

QList<objetoAuxiliar::datosEventos> eventosDelDia(const Eventos &eventos, const QDate &dia,
                                                  const Filtro &filtro)
{
    QList<objetoAuxiliar::datosEventos> lista;
    for (const objetoAuxiliar::datosEventos &evento : eventos)
        if (evento.fecha.isValid() && evento.fecha == dia && eventoDelProfesional(evento, filtro))
            lista.append(evento);
    return lista;
}

// ---- Row texts ------------------------------------------------------------

QString textoGrupo(int grupo, const QString &otro, const QMap<int, QString> &grupos,
                   int codigoOtroGrupo, bool conAcento)
{
    // Group 0 is the generic group; a code not in the list gives an empty name after the prefix.
    if (grupo == 0)
        return conAcento ? QStringLiteral("Atención Grupal") : atencionGrupal;
    if (grupo == codigoOtroGrupo)
        return QStringLiteral("A. Grupal - ") + otro;
    return QStringLiteral("A. Grupal - ") + grupos.value(grupo);
}

QString textoTipoCita(const objetoAuxiliar::datosCita &cita, const QMap<int, QString> &grupos,
                      int codigoOtroGrupo)
{
    if (cita.tipoCita == objetoAuxiliar::Atencion_grupal)
        return textoGrupo(cita.tipoCitaGrupal, cita.tipoCitaOtra, grupos, codigoOtroGrupo, true);
    return objetoAuxiliar::etiquetaDeValor("tipoCita", cita.tipoCita);
}

QString textoModalidad(int modalidad)
{
    return objetoAuxiliar::etiquetaDeValor("tipoModalidadCita", modalidad);
}

QString textoEvento(const objetoAuxiliar::datosEventos &evento, const QMap<int, QString> &grupos,
                    int codigoOtroGrupo, bool conAcento)
{
    // Any comment other than exactly "Atencion Grupal" is shown unchanged.
    if (evento.comentario != atencionGrupal)
        return evento.comentario;
    return textoGrupo(evento.eventoGrupal, evento.eventoOtro, grupos, codigoOtroGrupo, conAcento);
}

QString textoHoras(const objetoAuxiliar::datosEventos &evento)
{
    return evento.horaInicio.toString(QStringLiteral("HH:mm")) + QStringLiteral(" - ")
        + evento.horaFin.toString(QStringLiteral("HH:mm"));
}

QTime horaInicioDeTexto(const QString &texto)
{
    // split always yields at least one part, so a text without " - " is parsed whole, and
    // fromString returns an invalid time when it does not fit "HH:mm".
    return QTime::fromString(texto.split(QStringLiteral(" - ")).value(0), QStringLiteral("HH:mm"));
}

// ---- Holidays ---------------------------------------------------------------

QColor colorFestivo(const QString &tipo)
{
    if (tipo == QLatin1String("Nacional"))
        return QColor(217, 31, 104);
    if (tipo == QLatin1String("Regional"))
        return QColor(75, 181, 27);
    return QColor(25, 58, 191);
}

std::optional<objetoAuxiliar::datosEventos>
festivoDelDia(const QList<objetoAuxiliar::datosFestivos> &festivos, const QDate &dia)
{
    objetoAuxiliar::datosEventos evento;
    for (const objetoAuxiliar::datosFestivos &festivo : festivos) {
        if (festivo.fecha != dia)
            continue;
        evento.horaInicio = QTime(0, 0);
        evento.horaFin = QTime(23, 59);
        evento.profesional = festivo.profesional;
        evento.comentario = festivo.nombre;
        evento.color = colorFestivo(festivo.tipo);
        // This row key tells the holiday row apart from stored rows; the date is left unset.
        evento.indexDB = marcadorFestivo;
    }
    if (evento.comentario.isEmpty())
        return std::nullopt;
    return evento;
}

// ---- Texts of dates -------------------------------------------------------------

QString textoDia(const QDate &dia)
{
    // Month names come from the Spanish locale, whatever the machine's language.
    const QLocale es = textosEspanol::locale();
    return dia.toString(QStringLiteral("dd")) + QStringLiteral(" de ")
        + primeraMayuscula(es.toString(dia, QStringLiteral("MMMM"))) + QStringLiteral(" de ")
        + dia.toString(QStringLiteral("yyyy"));
}

QString textoSemana(const QDate &lunes, const QDate &viernes)
{
    return lunes.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
        + viernes.toString(QStringLiteral("dd/MM/yyyy"));
}

QString cabeceraDia(const QDate &dia)
{
    const QLocale es = textosEspanol::locale();
    return primeraMayuscula(es.toString(dia, QStringLiteral("dddd"))) + QStringLiteral(" - ")
        + QString::number(dia.day()) + QStringLiteral(" de ")
        + es.toString(dia, QStringLiteral("MMM"));
}

QDate lunesDeSemana(const QDate &dia)
{
    // ISO weekdays run 1 to 7, so a Sunday (7) goes back 6 days and a Monday stays.
    return dia.addDays(1 - dia.dayOfWeek());
}

// ---- Window of loaded months ------------------------------------------------

QDate Ventana::desde() const
{
    // referencia is a first of month, so this is the first day of M-2.
    return referencia.addMonths(-2);
}

QDate Ventana::hasta() const
{
    // With M January 2022 the window runs from 1 November 2021 to 31 March 2022.
    const QDate ultimoMes = referencia.addMonths(2);
    return QDate(ultimoMes.year(), ultimoMes.month(), ultimoMes.daysInMonth());
}

bool Ventana::contieneMes(const QDate &dia) const
{
    const QDate primero(dia.year(), dia.month(), 1);
    const QDate ultimo(dia.year(), dia.month(), dia.daysInMonth());
    // The whole month must lie inside; a default Ventana with an invalid reference contains
    // nothing.
    return referencia.isValid() && primero >= desde() && ultimo <= hasta();
}

Ventana ventanaDe(const QDate &dia)
{
    // Normalises to the first of the month, which desde and hasta rely on.
    return Ventana{QDate(dia.year(), dia.month(), 1)};
}

// ---- Copy ---------------------------------------------------------------------

QString textoCopia(const QStringList &cabecera, const QList<QStringList> &filas)
{
    // Tab-separated lines paste into spreadsheet columns.
    QString texto = cabecera.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList &fila : filas)
        texto += fila.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return texto;
}

QStringList cabeceraCopia(const QString &tabla)
{
    if (tabla == QLatin1String("Tabla Citas"))
        return {QStringLiteral("Hora"),           QStringLiteral("Nombre"),
                QStringLiteral("Profesional"),    QStringLiteral("Tipo Cita"),
                QStringLiteral("Modalidad Cita"), QStringLiteral("Telefono")};
    if (tabla == QLatin1String("Tabla Eventos"))
        return {QStringLiteral("Hora"), QStringLiteral("Profesional"),
                QStringLiteral("Comentario")};
    return {};
}

// ---- Week grid -------------------------------------------------------------------

QMap<int, QList<Entrada>> entradasDia(const QList<objetoAuxiliar::datosEventos> &eventos,
                                      const QList<objetoAuxiliar::datosCita> &citas,
                                      const Mujeres &mujeres, const QMap<int, QString> &grupos,
                                      int codigoOtroGrupo)
{
    QMap<int, QList<objetoAuxiliar::datosEventos>> porHora;
    for (const objetoAuxiliar::datosEventos &evento : eventos) {
        // An event is repeated under each hour from its start hour, as many as
        // objetoAuxiliar::horasEntre gives: if that is 2 for 9:30 to 11:30, it lands under 9 and
        // 10.
        const int horas = objetoAuxiliar::horasEntre(evento.horaInicio, evento.horaFin);
        for (int j = 0; j < horas; ++j)
            porHora[evento.horaInicio.hour() + j].append(evento);
    }

    QMap<int, QList<Entrada>> entradas;
    for (auto it = porHora.cbegin(); it != porHora.cend(); ++it) {
        // A first pass finds whether the hour holds a priority-1 event; the second then keeps only
        // those and hides the rest of that hour.
        bool prioridad = false;
        for (const objetoAuxiliar::datosEventos &e : it.value())
            prioridad = prioridad || e.prioridad == 1;
        QList<Entrada> &celda = entradas[it.key()];
        for (const objetoAuxiliar::datosEventos &e : it.value()) {
            if (prioridad && e.prioridad != 1)
                continue;
            // White is the colour ocurrencias gives new rows, read here as no chosen colour, so
            // the professional's colour is used.
            const QColor color = e.color == QColor(Qt::white)
                ? objetoAuxiliar::colorProfesional(e.profesional, true)
                : e.color;
            celda.append({textoEvento(e, grupos, codigoOtroGrupo, false), color});
        }
    }
    for (const objetoAuxiliar::datosCita &cita : citas) {
        // A woman missing from the map gives a default record, so the entry shows empty names.
        const objetoAuxiliar::datosMujer mujer = mujeres.value(cita.id);
        // Appointments go only under their start hour, after that hour's events.
        entradas[cita.fechaCita.time().hour()].append(
            {objetoAuxiliar::capitalizarPalabras(mujer.nombre) + QLatin1Char(' ')
                 + objetoAuxiliar::capitalizarPalabras(mujer.apellido1),
             objetoAuxiliar::colorProfesional(cita.profesional, false)});
    }
    return entradas;
}

QList<int> codigosLeyenda(int seleccionado, int todas, int cantidadProfesionales)
{
    QList<int> lista;
    // For "Todas", codes 1 to n-1 are listed, skipping 0 and including "Todas" itself when its
    // code is in that range.
    if (seleccionado == todas) {
        for (int c = 1; c < cantidadProfesionales; ++c)
            lista.append(c);
        return lista;
    }
    lista.append(seleccionado);
    // With no "Todas" code (-1), only the selection is listed.
    if (todas >= 0)
        lista.append(todas);
    return lista;
}

// ---- Picker ---------------------------------------------------------------------

bool esNoCitar(const objetoAuxiliar::datosEventos &evento)
{
    return evento.comentario == QLatin1String("No Citar")
        || evento.comentario == QLatin1String("NO CITAR");
}

bool horaBloqueada(const QList<objetoAuxiliar::datosEventos> &eventosDia, const QTime &hora)
{
    if (!hora.isValid())
        return false;
    const int minuto = minutoDelDia(hora);
    for (const objetoAuxiliar::datosEventos &e : eventosDia) {
        // Both ends count: a "No Citar" block from 10:00 to 12:00 blocks 12:00 but not 12:01. An
        // event with an invalid start or end never blocks.
        if (esNoCitar(e) && e.horaInicio.isValid() && e.horaFin.isValid()
            && minutoDelDia(e.horaInicio) <= minuto && minuto <= minutoDelDia(e.horaFin))
            return true;
    }
    return false;
}

bool horaOcupada(const QList<objetoAuxiliar::datosCita> &citasDia, const QTime &hora)
{
    for (const objetoAuxiliar::datosCita &c : citasDia)
        if (mismaHoraYMinuto(c.fechaCita.time(), hora))
            return true;
    return false;
}

QColor colorMarca(const QDate &dia, const QList<objetoAuxiliar::datosCita> &citasSeleccion)
{
    // The first appointment on the day decides; invalid date-times are skipped.
    for (const objetoAuxiliar::datosCita &c : citasSeleccion)
        if (c.fechaCita.isValid() && c.fechaCita.date() == dia)
            return QColor(Qt::magenta);
    return QColor(Qt::green);
}

// ---- Rights and series ----------------------------------------------------------------

bool puedeModificarEvento(const objetoAuxiliar::datosUsuario &usuario,
                          const objetoAuxiliar::datosEventos &evento, const Codigos &c)
{
    // The user type's right is checked first; without it, owning the event does not help.
    if (!derechosUsuario::puede(usuario.tipoUsuario, derechosUsuario::accion::EventosCalendario))
        return false;
    const int propio = usuario.tipoProfesional;
    // Coordinator and "Todas" codes only count when they were found.
    return propio == evento.profesional || (c.coordinadora >= 0 && propio == c.coordinadora)
        || (c.todas >= 0 && propio == c.todas);
}

QList<objetoAuxiliar::datosEventos> eventosDeSerie(const Eventos &eventos, quint64 id)
{
    QList<objetoAuxiliar::datosEventos> serie;
    // Id 0 marks events outside any series; without this check every event with no series would be
    // collected.
    if (id == 0)
        return serie;
    // The loop variable is a copy, so marking it for deletion (state 3) leaves the held map
    // unchanged.
    for (objetoAuxiliar::datosEventos e : eventos) {
        if (e.id != id)
            continue;
        e.estadoEnBaseDatos = 3;
        serie.append(e);
    }
    return serie;
}

// ---- Participants ---------------------------------------------------------------------

std::optional<objetoAuxiliar::datosCita> citaDelEvento(const objetoAuxiliar::datosMujer &mujer,
                                                       const objetoAuxiliar::datosEventos &evento)
{
    for (const objetoAuxiliar::datosCita &c : mujer.citas) {
        // Date, start hour and minute, and professional must all match; the first such appointment
        // is returned.
        if (c.fechaCita.date() == evento.fecha
            && mismaHoraYMinuto(c.fechaCita.time(), evento.horaInicio)
            && c.profesional == evento.profesional)
            return c;
    }
    return std::nullopt;
}

QList<objetoAuxiliar::datosMujer> participantes(const QList<objetoAuxiliar::datosCita> &citasDia,
                                                const objetoAuxiliar::datosEventos &evento,
                                                const Mujeres &mujeres, int codigoOtroGrupo)
{
    QList<objetoAuxiliar::datosMujer> lista;
    for (const objetoAuxiliar::datosCita &c : citasDia) {
        // The appointment must have the event's group code and start minute.
        if (c.tipoCitaGrupal != evento.eventoGrupal
            || !mismaHoraYMinuto(c.fechaCita.time(), evento.horaInicio))
            continue;
        // Free groups share the one "Otro Grupo" code, so the free name must also match the
        // event's free name or its comment.
        if (evento.eventoGrupal == codigoOtroGrupo && c.tipoCitaOtra != evento.eventoOtro
            && c.tipoCitaOtra != evento.comentario)
            continue;
        // A c.id missing from the map gives a woman with no appointments, so citaDelEvento fails
        // and she is left out.
        const objetoAuxiliar::datosMujer mujer = mujeres.value(c.id);
        // Only a woman whose attendance can be bound to her appointment.
        if (citaDelEvento(mujer, evento))
            lista.append(mujer);
    }
    return lista;
}

QString nombreEvento(const objetoAuxiliar::datosEventos &evento, const QMap<int, QString> &grupos,
                     int codigoOtroGrupo)
{
    if (evento.comentario != atencionGrupal)
        return evento.comentario;
    // Unlike textoGrupo, "Otro Grupo" uses the free name directly, and every other code, 0
    // included, is looked up in the list.
    const QString grupo = evento.eventoGrupal == codigoOtroGrupo
        ? evento.eventoOtro
        : grupos.value(evento.eventoGrupal);
    return QStringLiteral("Atencion Grupal - ") + grupo;
}

QString asuntoEvento(const QString &nombre, const QDate &fecha)
{
    // The month name comes from the Spanish locale, as in textoDia, but is not capitalised.
    return nombre + QStringLiteral(" del ") + fecha.toString(QStringLiteral("dd"))
        + QStringLiteral(" de ") + textosEspanol::locale().toString(fecha, QStringLiteral("MMMM"));
}

QStringList direcciones(const QList<objetoAuxiliar::datosMujer> &mujeres)
{
    QStringList lista;
    for (const objetoAuxiliar::datosMujer &m : mujeres)
        if (!m.email.isEmpty())
            lista.append(m.email);
    return lista;
}

} // namespace reglasCalendario
