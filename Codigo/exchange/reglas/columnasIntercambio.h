#ifndef COLUMNASINTERCAMBIO_H
#define COLUMNASINTERCAMBIO_H

// Columns of the files the program exchanges with spreadsheets and text files:
// for each column its header, where its value lives in the record and the form
// in which the value goes out as text. A column names its field by the column
// of the record's field table (store/tablasCampos), so that the store, the
// export and the import agree on one name per field; the few values the field
// table keeps in another form (a woman's observations inside their JSON
// wrapper, an event's comment) are taken from the member itself.
//
// Row builders walk a column list over a record and give one text per column.
// Nothing here touches a file or a widget.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

#include <functional>
#include <memory>
#include <variant>

#include "core/objetoAuxiliar.h"
#include "store/tablasCampos.h"

namespace intercambio {

// How a value goes out as text.
enum class Forma {
    Texto,       // the text as held
    Numero,      // decimal text of a whole number (64-bit ids included), no separators
    SiNo,        // "Si" when not 0 (not false), "No" when 0
    Fecha,       // "dd/MM/yyyy" of a date, or of a date-time's date; empty when not a valid date
    FechaFijada, // as Fecha, and also empty for the unset date 1900-01-01
    FechaHora,   // "dd/MM/yyyy - HH:mm"; empty when not a valid date-time
    Hora,        // "HH:mm" of a time, or of a date-time's time; empty when not valid
    Clave,       // the key name in the column's enumeration, underscores kept; empty
                 // for a value the enumeration does not name
    Profesional, // the name the installation's professional list holds for the code
    CitaGrupal,  // the same, group appointment kinds
    CentroSalud  // the same, health centres
};

// The installation's parameter lists by code; a code a list lacks gives the
// empty text.
struct Listas
{
    QMap<int, QString> profesionales;
    QMap<int, QString> citasGrupales;
    QMap<int, QString> centrosSalud;
};

// A value taken from a record before it is put as text. One-byte codes and
// flags come as whole numbers (a code as 0 to 255).
using Valor = std::variant<std::monostate, qint64, quint64, QString, QDate, QDateTime, QTime>;

// The text of a value in a form. `claves` are the key names of the column's
// enumeration by value (only Forma::Clave reads them).
QString texto(const Valor &valor, Forma forma, const QHash<int, QString> *claves,
              const Listas &listas);

// "dd/MM/yyyy", "HH:mm" and "dd/MM/yyyy - HH:mm"; empty when not valid.
QString textoFecha(const QDate &fecha);
QString textoHora(const QTime &hora);
QString textoFechaHora(const QDateTime &fechaHora);

// The key names of an enumeration of objetoAuxiliar by value; empty for a
// name that is no enumeration.
QHash<int, QString> clavesEnumeracion(const char *enumeracion);

template <typename R> struct Columna
{
    QString cabecera;
    Forma forma = Forma::Texto;
    std::shared_ptr<const QHash<int, QString>> claves; // Forma::Clave only
    std::function<Valor(const R &)> valor;
    // False when the column names a field its record's field table lacks (a
    // mistake in a list, which the lists' tests look for).
    bool valida = true;

    QString textoDe(const R &registro, const Listas &listas) const
    {
        return texto(valor(registro), forma, claves.get(), listas);
    }
};

template <typename R> using Columnas = QVector<Columna<R>>;

namespace detalle {

template <typename T> Valor comoValor(const T &v)
{
    if constexpr (std::is_same_v<T, bool>)
        return qint64(v ? 1 : 0);
    else if constexpr (std::is_same_v<T, quint64>)
        return v;
    else if constexpr (std::is_integral_v<T>)
        return qint64(v); // a one-byte code as 0 to 255
    else
        return v;
}

template <typename R>
Columna<R> hacer(const char *cabecera, Forma forma, const char *enumeracion,
                 std::function<Valor(const R &)> valor)
{
    Columna<R> c;
    c.cabecera = QString::fromUtf8(cabecera);
    c.forma = forma;
    if (forma == Forma::Clave) {
        c.claves = std::make_shared<const QHash<int, QString>>(clavesEnumeracion(enumeracion));
        c.valida = !c.claves->isEmpty();
    }
    c.valor = std::move(valor);
    return c;
}

} // namespace detalle

// The column whose value is the field of the record's field table stored in
// column `columnaTabla`. A name the table lacks is a mistake in the list: it
// stops a debug build and gives empty values otherwise.
template <typename R>
Columna<R> campo(const char *cabecera, const char *columnaTabla, Forma forma,
                 const char *enumeracion = nullptr)
{
    const tablasCampos::Campo<R> *c = tablasCampos::tabla<R>().campo(QLatin1String(columnaTabla));
    Q_ASSERT_X(c, "intercambio::campo", columnaTabla);
    tablasCampos::Miembro<R> miembro = c ? c->miembro : tablasCampos::Miembro<R>();
    Columna<R> columna
        = detalle::hacer<R>(cabecera, forma, enumeracion, [miembro](const R &r) -> Valor {
              return std::visit(
                  [&r](const auto &m) -> Valor {
                      using M = std::decay_t<decltype(m)>;
                      if constexpr (std::is_same_v<M, std::monostate>)
                          return std::monostate();
                      else if constexpr (std::is_same_v<M, tablasCampos::TextoEspecial<R>>)
                          return m.texto(r);
                      else if constexpr (std::is_same_v<M, int &(*)(R &)>)
                          // A link to a one-to-one row: the accessor only reads here.
                          return qint64(m(const_cast<R &>(r)));
                      else
                          return detalle::comoValor(r.*m);
                  },
                  miembro);
          });
    columna.valida = columna.valida && c && !std::holds_alternative<std::monostate>(miembro);
    return columna;
}

// The column whose value is a member the field table keeps in another form.
template <typename R, typename T>
Columna<R> miembro(const char *cabecera, T R::*m, Forma forma, const char *enumeracion = nullptr)
{
    return detalle::hacer<R>(cabecera, forma, enumeracion,
                             [m](const R &r) -> Valor { return detalle::comoValor(r.*m); });
}

// The column of a sub-record (a woman's housing, closure or ATENPRO) taken
// from the record that holds it.
template <typename R, typename S> Columna<R> de(S R::*subregistro, const Columna<S> &columna)
{
    Columna<R> c;
    c.cabecera = columna.cabecera;
    c.forma = columna.forma;
    c.claves = columna.claves;
    c.valida = columna.valida;
    auto valor = columna.valor;
    c.valor = [subregistro, valor](const R &r) { return valor(r.*subregistro); };
    return c;
}

// The column, empty for a record that does not meet the condition.
template <typename R> Columna<R> solo(bool (*condicion)(const R &), Columna<R> columna)
{
    auto valor = std::move(columna.valor);
    columna.valor = [condicion, valor](const R &r) {
        return condicion(r) ? valor(r) : Valor(std::monostate());
    };
    return columna;
}

// The headers of a list, in order.
template <typename R> QStringList cabeceras(const Columnas<R> &columnas)
{
    QStringList lista;
    lista.reserve(columnas.size());
    for (const Columna<R> &c : columnas)
        lista << c.cabecera;
    return lista;
}

// One text per column of the record, in column order, into `fila` (cleared first).
template <typename R>
void fila(const Columnas<R> &columnas, const R &registro, const Listas &listas, QStringList &fila)
{
    fila.clear();
    fila.reserve(columnas.size());
    for (const Columna<R> &c : columnas)
        fila << c.textoDe(registro, listas);
}

template <typename R>
QStringList fila(const Columnas<R> &columnas, const R &registro, const Listas &listas)
{
    QStringList resultado;
    fila(columnas, registro, listas, resultado);
    return resultado;
}

} // namespace intercambio

#endif // COLUMNASINTERCAMBIO_H
