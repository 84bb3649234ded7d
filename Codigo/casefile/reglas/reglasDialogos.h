#ifndef REGLASDIALOGOS_H
#define REGLASDIALOGOS_H

// Rules shared by the dialogs that edit one child record of a case file (and
// by the case-file editor): the items of a list filled from a parameter map,
// the header of the record handed back, the codes and dates a dialog keeps
// when its widgets cannot show them, and the texts of titles and log lines.
// Kept apart from the windows so they can be checked without one.

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

namespace reglasDialogos {

// ---- Lists from parameter maps ---------------------------------------------

// The items of a combo box filled from a parameter map of n entries: item k
// (k from 0 to n - 1) is the text of key k, or an empty text where the map has
// no key k, so the item index is the stored code. Keys of n or more get no item.
QStringList itemsDesdeMapa(const QMap<int, QString> &mapa);

// The professional list of the dialogs and the editor (the map is the
// installation's mapaTipoProfesional).
inline QStringList listaProfesionales(const QMap<int, QString> &mapaTipoProfesional)
{
    return itemsDesdeMapa(mapaTipoProfesional);
}

// ---- Header of a record handed back ----------------------------------------

// The woman's id shown in a dialog, read as an unsigned decimal number: only
// ASCII digits, fitting in 64 bits; anything else (empty, signs, blanks,
// letters, overflow) gives 0.
quint64 idDesdeTexto(const QString &texto);

// Row key, row state and woman's id of a child record. `modo` is the dialog's
// mode, 1 for a new record and 2 for an edited one, and becomes the state.
struct cabeceraRegistro
{
    int indexDB = 0;
    int estadoEnBaseDatos = 1;
    quint64 id = 0;
};

cabeceraRegistro cabecera(int indexDB, int modo, const QString &idTexto);

// A record of the type, default-built, with the header set.
template <typename Registro> Registro registroConCabecera(const cabeceraRegistro &c)
{
    Registro r;
    r.indexDB = c.indexDB;
    r.estadoEnBaseDatos = c.estadoEnBaseDatos;
    r.id = c.id;
    return r;
}

// ---- Values a dialog keeps ---------------------------------------------------

// The code handed back for a coded list: the current item index, or, while the
// list has no current item (-1: a loaded code the list lacks, or an empty
// list), the code it was loaded with. A stored code is never overwritten by
// "no item"; choosing an item replaces it.
int codigoConservado(int indiceActual, int codigoCargado);

// The date handed back for a date field loaded from a record: the loaded date
// until the field changes (the widget may not be able to show it: a null date
// or one outside its range), then the date shown.
QDate fechaConservada(const QDate &mostrada, const QDate &cargada, bool cambiada);
QDateTime fechaHoraConservada(const QDateTime &mostrada, const QDateTime &cargada, bool cambiada);

// ---- Particular rules ---------------------------------------------------------

// Expiry of an economic grant: the decree date plus 30 days.
QDate vencimientoAyuda(const QDate &fechaDecreto);

// One entry of a dependant's symptom-questionnaire answer text:
// id "||" answer "||" comment ";" with the comment's "||" turned into "-" and
// then its ";" into ".", so a comment never adds a field or ends an entry.
QString comentarioCuestionario(const QString &comentario);
QString entradaCuestionario(const QString &idItem, int respuesta, const QString &comentario);

// ---- Titles, captions and log texts ---------------------------------------------

// The ten child-record dialogs.
enum class dialogo {
    OrdenJudicial,
    IncidenciaAtenpro,
    Agresor,
    Dependiente,
    Violencia,
    Derivacion,
    CentroEmergencia,
    Baja,
    Ayudas,
    Fichero
};

QString tituloNuevo(dialogo d);
QString tituloEdicion(dialogo d);
QString botonEdicion(dialogo d);

// The line logged (category "CONSULTA EXPEDIENTE") when a record is loaded to
// edit: `indexDB` and `id` are the loaded record's (the closure record's log
// names its own key, passed as indexDB).
QString logConsulta(dialogo d, int indexDB, quint64 id);
// The line logged (category "MODIFICACION DATOS") when a record is handed
// back: `id` is the woman's id read from the dialog, `indexDB` the dialog's.
// Not for the closure dialog: see logBaja.
QString logDevolucion(dialogo d, quint64 id, int indexDB);
// The closure dialog's hand-back line, chosen by the closed state the dialog
// was loaded with, followed by the woman's id as the dialog shows it.
QString logBaja(bool bajaInicial, const QString &idTexto);

} // namespace reglasDialogos

#endif // REGLASDIALOGOS_H
