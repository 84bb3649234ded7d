#ifndef REGLASCALENDARIO_H
#define REGLASCALENDARIO_H

// What the calendar window shows and allows, as plain functions of the
// records it holds: the day's appointments and events under a professional
// filter, the texts of their rows, the holiday row, the window of months a
// read loads, the copied text, the week grid's entries and legend, the
// picker's checks, the right to change an event, the rows of a series and the
// participants of a group event. Day and month names are always Spanish,
// whatever the machine's language.

#include <QColor>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

#include "core/objetoAuxiliar.h"

namespace reglasCalendario {

using Mujeres = QMap<quint64, objetoAuxiliar::datosMujer>;
using Eventos = QMap<int, objetoAuxiliar::datosEventos>;

// The row key given to the holiday row of the event table; never a stored row's.
constexpr int marcadorFestivo = 1316134911;

// The codes the calendar looks up by text.
struct Codigos
{
    int todas = -1;        // "Todas" in TipoProfesional
    int coordinadora = -1; // "Coordinadora" in TipoProfesional
    int otroGrupo = -1;    // "Otro Grupo" in TipoCitaGrupal
};
Codigos codigos(const QMap<int, QString> &profesionales, const QMap<int, QString> &grupos);

// The professional filter: the chosen code; open (every professional) when
// the chosen entry is "Todas".
struct Filtro
{
    int profesional = 0;
    int todas = -1;
    bool abierto = false;
};

// An event passes when it is the professional's, for "Todas", or the filter is open.
bool eventoDelProfesional(const objetoAuxiliar::datosEventos &evento, const Filtro &filtro);

// The day's appointments: women in ascending id, each one's in list order;
// a valid date on `dia`, not on the waiting list, the professional's or the
// filter open.
QList<objetoAuxiliar::datosCita> citasDelDia(const Mujeres &mujeres, const QDate &dia,
                                             const Filtro &filtro);

// The day's events in ascending row key, passing the professional test.
QList<objetoAuxiliar::datosEventos> eventosDelDia(const Eventos &eventos, const QDate &dia,
                                                  const Filtro &filtro);

// ---- Row texts ------------------------------------------------------------

// A group's text: "Atención Grupal" (or "Atencion Grupal" without the accent)
// for group 0, "A. Grupal - " + the free name for "Otro Grupo", otherwise
// "A. Grupal - " + the group's name in the list.
QString textoGrupo(int grupo, const QString &otro, const QMap<int, QString> &grupos,
                   int codigoOtroGrupo, bool conAcento);
// Column "Tipo" of an appointment: the group text for a group appointment,
// otherwise the label of its tipoCita.
QString textoTipoCita(const objetoAuxiliar::datosCita &cita, const QMap<int, QString> &grupos,
                      int codigoOtroGrupo);
QString textoModalidad(int modalidad);
// The event's comment as the day table (with accent) or the week grid
// (without) shows it.
QString textoEvento(const objetoAuxiliar::datosEventos &evento, const QMap<int, QString> &grupos,
                    int codigoOtroGrupo, bool conAcento);
// "HH:mm - HH:mm".
QString textoHoras(const objetoAuxiliar::datosEventos &evento);
// The start time read back from that text; invalid when it is not one.
QTime horaInicioDeTexto(const QString &texto);

// ---- Holidays ---------------------------------------------------------------

// Background of a holiday by its type: "Nacional", "Regional", any other.
QColor colorFestivo(const QString &tipo);
// The holiday row of a day: 00:00 - 23:59, the last holiday of the day wins;
// none when no holiday with a name falls on it. Its date stays null.
std::optional<objetoAuxiliar::datosEventos>
festivoDelDia(const QList<objetoAuxiliar::datosFestivos> &festivos, const QDate &dia);

// ---- Texts of dates -------------------------------------------------------------

// "05 de Diciembre de 2021".
QString textoDia(const QDate &dia);
// "dd/MM/yyyy - dd/MM/yyyy" of Monday and Friday.
QString textoSemana(const QDate &lunes, const QDate &viernes);
// A week grid header: "Lunes - 5 de dic" (day name capitalised, short month).
QString cabeceraDia(const QDate &dia);
// Monday of the ISO week holding the day.
QDate lunesDeSemana(const QDate &dia);

// ---- Window of loaded months ------------------------------------------------

// A read of events loads the months M-2 ... M+2 around a reference month M.
struct Ventana
{
    QDate referencia; // first day of M
    QDate desde() const;
    QDate hasta() const;
    // Whether the whole month of `dia` is loaded.
    bool contieneMes(const QDate &dia) const;
};
Ventana ventanaDe(const QDate &dia);

// ---- Copy ---------------------------------------------------------------------

// Header line then rows, fields joined by a tab, every line ending in "\n".
QString textoCopia(const QStringList &cabecera, const QList<QStringList> &filas);
// The header line copied from the day tables ("Tabla Citas", "Tabla Eventos").
QStringList cabeceraCopia(const QString &tabla);

// ---- Week grid -------------------------------------------------------------------

struct Entrada
{
    QString texto;
    QColor color;
};

// First row and last row hours of the grid.
constexpr int primeraHora = 7;
constexpr int ultimaHora = 21;

// One day's entries by hour: events first over every hour they cover (only
// the high-priority ones in an hour that has any), then appointments at the
// hour they start. Hours outside the grid are kept; the grid drops them.
QMap<int, QList<Entrada>> entradasDia(const QList<objetoAuxiliar::datosEventos> &eventos,
                                      const QList<objetoAuxiliar::datosCita> &citas,
                                      const Mujeres &mujeres, const QMap<int, QString> &grupos,
                                      int codigoOtroGrupo);

// The legend's professional codes: every code from 1 to n-1 when the
// selection is "Todas", else the selected one and "Todas" (when there is one).
QList<int> codigosLeyenda(int seleccionado, int todas, int cantidadProfesionales);

// ---- Picker ---------------------------------------------------------------------

// A blocked period: comment exactly "No Citar" or "NO CITAR".
bool esNoCitar(const objetoAuxiliar::datosEventos &evento);
// Whether one of the day's events blocks the time (start to end, both
// included, to the minute).
bool horaBloqueada(const QList<objetoAuxiliar::datosEventos> &eventosDia, const QTime &hora);
// Whether one of the day's appointments starts at that hour and minute.
bool horaOcupada(const QList<objetoAuxiliar::datosCita> &citasDia, const QTime &hora);
// The day mark of the picker: magenta when one of the appointments handed in
// falls on the day, else green.
QColor colorMarca(const QDate &dia, const QList<objetoAuxiliar::datosCita> &citasSeleccion);

// ---- Rights and series ----------------------------------------------------------------

// Whether the user may change or delete the event: a user type the rights
// table lets handle calendar events, and the event's professional, the
// coordinator or "Todas".
bool puedeModificarEvento(const objetoAuxiliar::datosUsuario &usuario,
                          const objetoAuxiliar::datosEventos &evento, const Codigos &codigos);

// Every held event of the series `id`, ascending row key, marked to delete.
// None for id 0: events of no series are never taken as one.
QList<objetoAuxiliar::datosEventos> eventosDeSerie(const Eventos &eventos, quint64 id);

// ---- Participants ---------------------------------------------------------------------

// The women booked into a group event among the day's appointments: same
// group type and start time (and for "Otro Grupo" the same group name or
// comment); one entry per appointment.
QList<objetoAuxiliar::datosMujer> participantes(const QList<objetoAuxiliar::datosCita> &citasDia,
                                                const objetoAuxiliar::datosEventos &evento,
                                                const Mujeres &mujeres, int codigoOtroGrupo);
// Her appointment for the event: the first with its date, start time and professional.
std::optional<objetoAuxiliar::datosCita> citaDelEvento(const objetoAuxiliar::datosMujer &mujer,
                                                       const objetoAuxiliar::datosEventos &evento);
// The event's name in the participants dialog.
QString nombreEvento(const objetoAuxiliar::datosEventos &evento, const QMap<int, QString> &grupos,
                     int codigoOtroGrupo);
// The mail subject: name + " del " + day "dd" + " de " + month name.
QString asuntoEvento(const QString &nombre, const QDate &fecha);

// The non-empty addresses of the women, in order.
QStringList direcciones(const QList<objetoAuxiliar::datosMujer> &mujeres);

} // namespace reglasCalendario

#endif // REGLASCALENDARIO_H
