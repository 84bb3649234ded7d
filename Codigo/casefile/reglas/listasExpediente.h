#ifndef LISTASEXPEDIENTE_H
#define LISTASEXPEDIENTE_H

// The case-file editor's working lists and their tables, without widgets: how
// a record handed back by a dialog joins its list, how a record is marked for
// deletion, which appointments the filter shows and in what order, the text of
// every cell, the risk counters, the old layout of the adult plan, the stored
// evaluation answers and which attached files may be handed to the desktop.
// The editor's slots only bind widgets to these.

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtCore/qnamespace.h>

#include <array>

#include "casefile/reglas/reglasPlanIndividualizado.h"
#include "ExportarWord/itemsEscalaRiesgo.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

namespace listasExpediente {

// ---- Working lists of the nine child kinds ---------------------------------------

// Joins a record handed back by a child dialog. While `editValue` is a row of
// the list the record replaces that row whole, and its state follows the
// shared edit rule from the row's state (a row never stored stays new, any
// other becomes edited, which lifts a deletion mark). Otherwise (-1, no edit
// open, or a row outside the list) it is appended as the dialog built it.
template <typename R> void fusionar(QList<R> &lista, int editValue, R datos)
{
    if (editValue < 0 || editValue >= lista.size()) {
        lista.append(datos);
        return;
    }
    datos.estadoEnBaseDatos = estadoFila::trasEditar(lista.at(editValue).estadoEnBaseDatos);
    lista[editValue] = datos;
}

// Marks the record of row `fila` for deletion, whatever its state and key:
// it stays in the list until the save. False when `fila` is not a row.
template <typename R> bool marcarBorrado(QList<R> &lista, int fila)
{
    if (fila < 0 || fila >= lista.size())
        return false;
    lista[fila].estadoEnBaseDatos = estadoFila::Eliminar;
    return true;
}

// ---- Appointments ------------------------------------------------------------------

// Joins an appointment handed back by its dialog, already stored: appended
// when no appointment is open (`editValue` -1); otherwise it replaces, whole
// and with the state the dialog gave it, the first appointment whose key is
// `editValue`; when none has that key the list stays as it is.
void fusionarCita(QList<objetoAuxiliar::datosCita> &lista, int editValue,
                  const objetoAuxiliar::datosCita &datos);
// Takes out of the list every appointment with key `clave` (a stored one no
// longer in the store).
void quitarCita(QList<objetoAuxiliar::datosCita> &lista, int clave);

enum class marcaCita {
    Marcada,    // the appointment is marked for deletion
    SinCita,    // no appointment has that key
    Restringida // it has follow-up notes the user may not see: left alone
};

// Marks for deletion the appointment with key `clave` (the last one when
// several carry it), unless it has follow-up notes and the user may not see them.
marcaCita marcarCita(QList<objetoAuxiliar::datosCita> &lista, int clave, bool verSeguimiento);

// Whether the session user sees the follow-up notes of appointments (and may
// remove an appointment that has them): a user type the rights table lets see
// them (Admin, User, Dev), and not of the professional type named "Otros" (its
// lowest key; 0 when the list has no such name, as the first appointment
// filter takes it).
bool puedeVerSeguimiento(int tipoUsuario, int tipoProfesional,
                         const QMap<int, QString> &profesionales);

// The positions in `lista` of the appointments the filter shows, in table
// order. The filter shows those of professional `indiceFiltro`, or all when
// its text is "Todas"; marked appointments are shown too. Latest first; the
// waiting list, which has no date, after every dated appointment, in list order.
QList<int> citasVisibles(const QList<objetoAuxiliar::datosCita> &lista, int indiceFiltro,
                         const QString &textoFiltro);

// The text of an appointment's kind: the group type for group sessions, the
// label of tipoCita otherwise.
QString textoTipoCita(const objetoAuxiliar::datosCita &cita,
                      const QMap<int, QString> &tiposCitaGrupal);

// One row of the appointments table: the first cell's value (the text "Lista
// de Espera", or the date and time, which the table shows and sorts as such),
// the texts of the other four cells, the key kept in the first cell, and
// whether the row is struck out.
struct filaCita
{
    QVariant fecha;
    QStringList textos;
    int clave = 0;
    bool tachada = false;
};

filaCita celdasCita(const objetoAuxiliar::datosCita &cita, const QMap<int, QString> &profesionales,
                    const QMap<int, QString> &tiposCitaGrupal, bool verSeguimiento);

// ---- Cells of the nine child tables ----------------------------------------------------

// A date as the tables show it ("dd/MM/yyyy"; empty when invalid).
QString textoFecha(const QDate &fecha);
// A professional's name; empty for a code the list lacks.
QString textoProfesional(int codigo, const QMap<int, QString> &profesionales);
// The name shown for an attached file: its path after the last "/".
QString nombreFichero(const QString &ruta);

// The header texts of a kind's table, in column order.
template <typename R> QStringList cabeceras();
template <> QStringList cabeceras<objetoAuxiliar::datosDependiente>();
template <> QStringList cabeceras<objetoAuxiliar::datosAgresor>();
template <> QStringList cabeceras<objetoAuxiliar::datosOrdenJudicial>();
template <> QStringList cabeceras<objetoAuxiliar::derivaciones>();
template <> QStringList cabeceras<objetoAuxiliar::datosViolencia>();
template <> QStringList cabeceras<objetoAuxiliar::ayudasEconomicas>();
template <> QStringList cabeceras<objetoAuxiliar::ficheros>();
template <> QStringList cabeceras<objetoAuxiliar::incidenciaAtenpro>();
template <> QStringList cabeceras<objetoAuxiliar::centroEmergencia>();

// The texts of one record's row, one per column. Coded values show their
// label (empty for a value without one), professionals their name (empty when
// unknown). The attached file's first column holds its "Abrir" button, so its
// text is empty.
QStringList celdas(const objetoAuxiliar::datosDependiente &r, const QMap<int, QString> &);
QStringList celdas(const objetoAuxiliar::datosAgresor &r, const QMap<int, QString> &);
QStringList celdas(const objetoAuxiliar::datosOrdenJudicial &r, const QMap<int, QString> &);
QStringList celdas(const objetoAuxiliar::derivaciones &r, const QMap<int, QString> &profesionales);
QStringList celdas(const objetoAuxiliar::datosViolencia &r, const QMap<int, QString> &);
QStringList celdas(const objetoAuxiliar::ayudasEconomicas &r, const QMap<int, QString> &);
QStringList celdas(const objetoAuxiliar::ficheros &r, const QMap<int, QString> &profesionales);
QStringList celdas(const objetoAuxiliar::incidenciaAtenpro &r, const QMap<int, QString> &);
QStringList celdas(const objetoAuxiliar::centroEmergencia &r, const QMap<int, QString> &);

// The row key given to a dependant at a fill: the time in milliseconds, but
// always later than the key given before, so no two rows ever share one.
qint64 siguienteClaveFila(qint64 ahoraMs, qint64 anterior);

// ---- Risk scale ------------------------------------------------------------------------

// The counters of "Valoracion" use the one counting rule of the risk scale,
// which the risk document uses too (ExportarWord/itemsEscalaRiesgo).
using escalaRiesgoItems::bandaRiesgo;
using escalaRiesgoItems::contarRiesgos;
using escalaRiesgoItems::resumenRiesgos;

// ---- Individual plans ------------------------------------------------------------------

// Item data role that marks the free-text ("Otros:") indicator cells of the
// adult plan table: the one role the table's builder sets on those cells.
constexpr int rolCeldaOtros = rolCeldaTextoLibre;

// Whether a text already carries the free-text prefix "Otros:" (same case).
bool tienePrefijoOtros(const QString &texto);
// The text a free-text cell keeps: as typed when it starts with "Otros:",
// otherwise "Otros: " followed by it.
QString conPrefijoOtros(const QString &texto);

// The adult plan once had one more row, at position 28. When the table has
// its rows and the list holds one item more (items marked for deletion not
// counted), the items above 28 move one row up and become edited (new ones
// stay new); the last item at 28 is marked for deletion, so the save deletes
// its row. Any other count leaves the list as stored. True when it migrated.
constexpr int filaPlanRetirada = 28;
bool migrarPlanAntiguo(QList<objetoAuxiliar::datosPlanIndividualizado> &lista, int filasTabla);

// The table row of a plan item: indice_plan minus `base` (0 for the adult
// plan, 100 for the minors'), or -1 when it is not a row of the table or the
// item is marked for deletion.
int filaPlan(const objetoAuxiliar::datosPlanIndividualizado &item, int base, int filasTabla);

// The stored review date as its choice shows it; empty when there is none
// (1 January 1900, or no valid date).
QString textoRevisionPlan(const QDate &proximaRevision);

// ---- Initial evaluation ----------------------------------------------------------------

// The stored answer of item `clave` of the evaluation of `hijo` (empty: the
// woman's own): the later one when several match; empty when none.
QString valorEvaluacionInicial(const QList<objetoAuxiliar::datosEvaluacionInicial> &lista,
                               const QString &clave, const QString &hijo);

// ---- Opening attached files ------------------------------------------------------------

enum class motivoFichero {
    Abrible,   // may be handed to the desktop
    NoExiste,  // nothing there (or an empty path)
    NoRegular, // a folder, device or anything but a regular file
    Fuera,     // a stored file whose real place is not under <raiz>/Ficheros
    Programa   // a program, script or launcher, by its name or its content
};

// Whether the desktop may open the file at `ruta`. A stored path comes from
// the shared database, so it must lead (links resolved) to a regular file
// under `raiz`/Ficheros, the store's folder of attached files; a file chosen
// in this window (`elegidoAqui`) may lie anywhere. Programs, scripts and
// launchers are never opened, since the desktop would run them.
motivoFichero comprobarFichero(const QString &ruta, const QString &raiz, bool elegidoAqui);
inline bool ficheroAbrible(const QString &ruta, const QString &raiz, bool elegidoAqui)
{
    return comprobarFichero(ruta, raiz, elegidoAqui) == motivoFichero::Abrible;
}

// Whether the regular file at `ruta` is a program, script or launcher: by its
// suffix, or by how its content begins (a "#!" line, an executable's magic
// number, a desktop or internet-shortcut entry).
bool esPrograma(const QString &ruta);

} // namespace listasExpediente

#endif // LISTASEXPEDIENTE_H
