#ifndef REGLASEXPEDIENTE_H
#define REGLASEXPEDIENTE_H

// Rules of the case-file editor that need no widget: what the session user may
// do with a case file, the first professional filter of the appointments, the
// validity of a nationality, which field each field enables, and when
// appointments may be booked. The editor only binds its widgets to these.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace reglasExpediente {

// ---- Rights, from the session user's tipoUsuario -----------------------------

struct derechosExpediente
{
    bool abrir = false;   // may open a case file at all
    bool editar = false;  // the input fields are enabled
    bool guardar = false; // the save button is enabled
};

// The rights table's answers (core/derechosUsuario): 0 Admin, 1 User, 2 Limit
// open, edit, save; 3 Dev opens and edits, never saves; 4 View opens
// read-only; 99 Fail and any unknown type nothing (an editor built anyway is
// read-only).
derechosExpediente derechos(int tipoUsuario);

// ---- First professional filter of the appointments ---------------------------

struct filtroCitas
{
    bool cambiar = true; // false: leave the filter as it stands
    int indice = -1;     // the item to select; -1 selects none
    bool ocultarHojaSeguimiento = false;
};

// The user whose professional type is the one named "Desconocido" or "Otros"
// in `profesionales` (key 0 when a name is absent) starts on the item "Todas"
// of `items` (no change when there is none) without the follow-up sheet;
// anyone else starts on item `tipoProfesional` (none when it is not an item).
filtroCitas filtroInicialCitas(int tipoProfesional, const QMap<int, QString> &profesionales,
                               const QStringList &items);

// ---- Nationality and country of origin ----------------------------------------

// True when `texto` is one entry of `paises` exactly (case, accents and blanks
// included) or, with `admiteDesconocida`, when it reads "desconocida" in any
// case. An empty text is never valid.
bool paisValido(const QString &texto, bool admiteDesconocida, const QStringList &paises);

// ---- Fields that another field enables ------------------------------------------

enum class condicion {
    Indice,            // the controller's index is one of `valores`
    CodigoVivienda,    // the housing code of the index is one of `valores`
    CodigoProcedencia, // the provenance code of the index is one of `valores`
    CentroSaludOtro,   // the index is the installation's "other" health centre
    Texto              // the controller's text is exactly `texto`
};

// One row of the dependency table: while the condition holds the dependent
// widget is enabled (and, with fijarHoy, set to today's date); otherwise it
// is disabled, emptied when `limpiar` and put back on item 0 when `reiniciar`.
struct dependencia
{
    QString controlador;
    QString dependiente;
    condicion cuando = condicion::Indice;
    QList<int> valores;
    QString texto;
    bool limpiar = false;
    bool reiniciar = false;
    bool fijarHoy = false;
};

// Every dependency of the form, in the order a controller's rows apply.
const QList<dependencia> &tablaDependencias();

// What one dependency does for the controller's present index or text.
struct efecto
{
    QString dependiente;
    bool habilitar = false;
    bool limpiar = false;
    bool reiniciar = false;
    bool fijarHoy = false;
};

// The effects of every row of `controlador`, in table order. An index of -1
// (no current item) meets no condition. `texto` serves the text controllers.
QList<efecto> efectos(const QString &controlador, int indice, const QString &texto,
                      int tipoInstalacion);

// ---- Today buttons ----------------------------------------------------------------

// Each "..." button with the date edit it sets to today.
struct botonHoy
{
    QString boton;
    QString fecha;
};
const QList<botonHoy> &botonesHoy();

// ---- Fields that the case file's state enables or disables -------------------------

// The input fields that habilitarCampos switches together (read-only users,
// closed cases), and the four "other" fields that only their own rules
// enable: switching the set off takes them along, switching it on does not.
const QStringList &camposEditables();
const QStringList &camposOtros();

// ---- Appointment buttons ------------------------------------------------------------

struct botonesCita
{
    bool habilitados = false;
    QString aviso; // the tool tip that says why they are disabled; empty otherwise
};

// Appointments are stored the moment they are booked, so they need a stored
// case file, outside the import preview, open, and a user who may edit.
botonesCita estadoBotonesCita(int tipoUsuario, bool cerrado, bool nuevo, bool vistaPrevia);

} // namespace reglasExpediente

#endif // REGLASEXPEDIENTE_H
