#ifndef TABLASCAMPOS_H
#define TABLASCAMPOS_H

// One field table per stored record: the table that keeps it, and for each of
// its columns the column name, the member of the record it holds and the form
// in which the value is stored. The record writer binds its values from here
// and the reader decodes its rows from here, and so do the export and import
// of case files: a column is named once.
//
// The forms are the stored format; changing one changes what every existing
// database holds. Text, dates, date-times and times are enciphered with the
// installation kind as the cipher mode (objetoAuxiliar::cifrarTexto); every
// other form is stored plain.
//
// Nothing here opens a connection or needs a widget. Example, every appointment
// of a statement:
//
//     const tablasCampos::LectorFilas<objetoAuxiliar::datosCita> lector(consulta.record(), modo);
//     while (consulta.next()) {
//         objetoAuxiliar::datosCita cita;
//         lector.leer(consulta, cita);
//     }

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <variant>

#include "core/objetoAuxiliar.h"

namespace tablasCampos {

enum class Forma {
    Clave,         // the row's own key (indexDB, or id of a one-to-one table): read, never written
    Identificador, // a 64-bit number as decimal text: a woman's id, an event series, lastUpdate
    Entero,        // a whole number, plain
    Codigo,        // a one-byte code, plain; read back as the low byte of what the column holds
    CodigoTexto,   // a one-byte code bound as its decimal text
    Booleano,      // 1 or 0
    Texto,         // text, enciphered
    Fecha,         // "dd/MM/yyyy" enciphered; an invalid date as empty text
    FechaHora,     // "dd/MM/yyyy - HH:mm" enciphered; an invalid one as empty text
    Hora,          // "HH:mm" enciphered; an invalid time as empty text
    FechaPlana,    // "yyyy-MM-dd" plain; an invalid date as empty text
    Enlace,        // the key of one of the woman's one-to-one rows, plain
    Especial,      // a text of its own making (a JSON object), enciphered
    Nula,          // kept NULL by every save; no member
    Propia         // coded by the code that owns the table (user passwords and type names)
};

// The two ends of a column of Forma::Especial: the deciphered text a record
// stores, and the taking of such a text back into the record.
template <typename R> struct TextoEspecial
{
    QString (*texto)(const R &);
    void (*leer)(R &, const QString &);
};

// Where a column's value lives in the record: a member, a nested member
// (Forma::Enlace: a one-to-one row's key), a special text, or nothing.
template <typename R>
using Miembro
    = std::variant<std::monostate, int R::*, quint8 R::*, bool R::*, quint64 R::*, QString R::*,
                   QDate R::*, QDateTime R::*, QTime R::*, int &(*)(R &), TextoEspecial<R>>;

template <typename R> struct Campo
{
    const char *columna;
    Forma forma;
    Miembro<R> miembro;
};

template <typename R> struct Tabla
{
    const char *nombre;       // the database table
    QVector<Campo<R>> campos; // every column the program knows, in the order statements list them
    void (*trasLeer)(R &) = nullptr; // set after a row is read: old stored values, members without
                                     // a column
    // The field of that column, or null.
    const Campo<R> *campo(const QString &columna) const;
};

// The field table of each stored record:
//   datosMujer Mujer; datosVivienda datosVivienda; datosAtenpro datosAtenpro;
//   datosBaja datosBaja; datosAsistencia tipoAsistencia; datosAgresor Agresor;
//   datosCita Citas; datosDependiente Dependiente; derivaciones Derivaciones;
//   ayudasEconomicas Ayudas; incidenciaAtenpro datosIncidenciasAtenpro;
//   centroEmergencia datosCentroEmergencia; datosOrdenJudicial OrdenJudicial;
//   datosViolencia tipoViolencias; ficheros Ficheros; tipoEscalaRiesgo escalaRiesgo;
//   datosPlanIndividualizado planIndividualizado; datosEvaluacionInicial evaluacionInicial;
//   datosEventos EventosCalendario; datosUsuario Usuarios.
template <typename R> const Tabla<R> &tabla();
template <> const Tabla<objetoAuxiliar::datosMujer> &tabla<objetoAuxiliar::datosMujer>();
template <> const Tabla<objetoAuxiliar::datosVivienda> &tabla<objetoAuxiliar::datosVivienda>();
template <> const Tabla<objetoAuxiliar::datosAtenpro> &tabla<objetoAuxiliar::datosAtenpro>();
template <> const Tabla<objetoAuxiliar::datosBaja> &tabla<objetoAuxiliar::datosBaja>();
template <> const Tabla<objetoAuxiliar::datosAsistencia> &tabla<objetoAuxiliar::datosAsistencia>();
template <> const Tabla<objetoAuxiliar::datosAgresor> &tabla<objetoAuxiliar::datosAgresor>();
template <> const Tabla<objetoAuxiliar::datosCita> &tabla<objetoAuxiliar::datosCita>();
template <>
const Tabla<objetoAuxiliar::datosDependiente> &tabla<objetoAuxiliar::datosDependiente>();
template <> const Tabla<objetoAuxiliar::derivaciones> &tabla<objetoAuxiliar::derivaciones>();
template <>
const Tabla<objetoAuxiliar::ayudasEconomicas> &tabla<objetoAuxiliar::ayudasEconomicas>();
template <>
const Tabla<objetoAuxiliar::incidenciaAtenpro> &tabla<objetoAuxiliar::incidenciaAtenpro>();
template <>
const Tabla<objetoAuxiliar::centroEmergencia> &tabla<objetoAuxiliar::centroEmergencia>();
template <>
const Tabla<objetoAuxiliar::datosOrdenJudicial> &tabla<objetoAuxiliar::datosOrdenJudicial>();
template <> const Tabla<objetoAuxiliar::datosViolencia> &tabla<objetoAuxiliar::datosViolencia>();
template <> const Tabla<objetoAuxiliar::ficheros> &tabla<objetoAuxiliar::ficheros>();
template <>
const Tabla<objetoAuxiliar::tipoEscalaRiesgo> &tabla<objetoAuxiliar::tipoEscalaRiesgo>();
template <>
const Tabla<objetoAuxiliar::datosPlanIndividualizado> &
tabla<objetoAuxiliar::datosPlanIndividualizado>();
template <>
const Tabla<objetoAuxiliar::datosEvaluacionInicial> &
tabla<objetoAuxiliar::datosEvaluacionInicial>();
template <> const Tabla<objetoAuxiliar::datosEventos> &tabla<objetoAuxiliar::datosEventos>();
template <> const Tabla<objetoAuxiliar::datosUsuario> &tabla<objetoAuxiliar::datosUsuario>();

// The thirteen child tables whose rows belong to one woman through her id in
// their column `id`, in the order of a save: Agresor, Citas, Derivaciones,
// Dependiente, OrdenJudicial, tipoViolencias, Ayudas, datosIncidenciasAtenpro,
// datosCentroEmergencia, Ficheros, escalaRiesgo, planIndividualizado,
// evaluacionInicial.
const QVector<const char *> &tablasHijas();

// The deciphered text of Mujer.observaciones: an indented JSON object with
// "observaciones" and "situacionLegalInicial".
QString textoObservaciones(const QString &observaciones, quint8 situacionLegalInicial);

// The value a save binds for the field of the record (cipher mode: the
// installation kind). Keys, Forma::Propia and columns without a stored value
// give an invalid QVariant, except Forma::Nula, which gives an integer NULL.
template <typename R> QVariant valorGuardado(const Campo<R> &campo, const R &registro, int modo);

// The same value before it is enciphered: a date as its stored text, a special
// text as made. Two copies of a row hold the same stored value exactly when
// these are equal, whatever the cipher and whatever the members keep that is
// never stored (a time's seconds).
template <typename R> QVariant valorPlano(const Campo<R> &campo, const R &registro);

// Three copies of one stored row: `cargada` as a window loaded it (or only
// the part a light read filled), `suya` that copy with what its user changed,
// `guardada` the row as it is stored now. The user's change is what differs
// between the first two, column by column (a special text that is a JSON
// object key by key); the rest is not hers to write.
template <typename R> struct Fusion
{
    // `guardada` with her changes on it; where a value was changed on both
    // sides to different values, hers.
    R registro;
    // The columns she changed, in the table's order: all an update writes.
    QStringList columnas;
    // Those of them whose stored value was changed elsewhere since `cargada`
    // to something other than hers. A special text that is a JSON object is
    // named by each such key, as "column.key" (an event's
    // "comentarios.comentario"), so that what clashed can be told by field.
    QStringList enConflicto;
};
template <typename R> Fusion<R> fusionar(const R &cargada, const R &suya, const R &guardada);

// Takes a stored value into the record's member. A NULL or a value that does
// not convert gives 0, false, an empty text or an invalid date or time; keys
// and Forma::Nula and Forma::Propia fields change nothing.
template <typename R>
void leerValor(const Campo<R> &campo, R &registro, const QVariant &valor, int modo);

// A woman's id as a child row's `id` column holds it (Forma::Identificador):
// 0 for NULL or a value that is no number.
quint64 identificador(const QVariant &valor);

// Whether a save writes the field (every form but Clave, Propia and a column
// without a member).
template <typename R> bool seEscribe(const Campo<R> &campo);

// "a, b, c": the columns of the table, or of those named (in the table's order).
template <typename R> QString listaColumnas(const QStringList &soloEstas = QStringList());

// Decodes rows of one statement. The position of each column in the result is
// worked out once, when the reader is made. Without `soloEstas` every field of
// the table is decoded and a column the result lacks reads as NULL (a database
// made from an older template still decodes); with it only the fields named
// are touched and the others keep what the record held.
template <typename R> class LectorFilas
{
public:
    LectorFilas(const QSqlRecord &resultado, int modo,
                const QStringList &soloEstas = QStringList());

    // The current row of the query into the record, then the table's trasLeer.
    void leer(const QSqlQuery &consulta, R &registro) const;
    // The result position of a column (-1 when the result lacks it).
    int posicion(const char *columna) const;

private:
    struct Lectura
    {
        const Campo<R> *campo;
        int posicion;
    };
    QVector<Lectura> lecturas;
    QSqlRecord resultado;
    int modo;
};

} // namespace tablasCampos

#endif // TABLASCAMPOS_H
