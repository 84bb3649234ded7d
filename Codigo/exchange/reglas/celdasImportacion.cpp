#include "exchange/reglas/celdasImportacion.h"

#include "core/parametrosAyuntamiento.h"
#include "exchange/reglas/mapeoImportacion.h"
#include "office/libroExcel.h"
#include "store/tablasCampos.h"

#include <string_view>
#include <unordered_map>

#include <type_traits>
#include <variant>

namespace celdasImportacion {

namespace {

const QString formatoFecha = QStringLiteral("dd/MM/yyyy");

QString textoDeValor(const QVariant &valor)
{
    // A whole number comes as qlonglong (its digits); a double that holds a
    // whole number is written without decimals too. Only a number within the
    // range of qlonglong may be cast to it (not 1e300, an infinity or NaN).
    if (valor.type() == QVariant::Double) {
        const double d = valor.toDouble();
        if (qAbs(d) < 1e15 && d == static_cast<double>(static_cast<qlonglong>(d)))
            return QString::number(static_cast<qlonglong>(d));
        return QString::number(d, 'g', 15);
    }
    return valor.toString();
}

template <typename R> bool poner(R &, std::monostate, const QVariant &)
{
    return false;
}
template <typename R> bool poner(R &r, int R::*m, const QVariant &v)
{
    r.*m = v.toInt();
    return true;
}
template <typename R> bool poner(R &r, quint8 R::*m, const QVariant &v)
{
    r.*m = static_cast<quint8>(v.toInt());
    return true;
}
template <typename R> bool poner(R &r, bool R::*m, const QVariant &v)
{
    r.*m = v.toBool();
    return true;
}
template <typename R> bool poner(R &r, quint64 R::*m, const QVariant &v)
{
    r.*m = v.toULongLong();
    return true;
}
template <typename R> bool poner(R &r, QString R::*m, const QVariant &v)
{
    r.*m = v.toString();
    return true;
}
template <typename R> bool poner(R &r, QDate R::*m, const QVariant &v)
{
    r.*m = v.toDate();
    return true;
}
template <typename R> bool poner(R &r, QDateTime R::*m, const QVariant &v)
{
    // A date gives that day at 00:00 (invalid for a null date); a time then
    // sets the time of a valid date-time and leaves an invalid one alone.
    if (v.type() == QVariant::Time) {
        const QTime hora = v.toTime();
        if ((r.*m).isValid() && hora.isValid())
            (r.*m).setTime(hora);
        return true;
    }
    const QDate fecha = v.toDate();
    r.*m = fecha.isValid() ? QDateTime(fecha, QTime(0, 0)) : QDateTime();
    return true;
}
template <typename R> bool poner(R &r, QTime R::*m, const QVariant &v)
{
    r.*m = v.toTime();
    return true;
}
template <typename R> bool poner(R &, int &(*)(R &), const QVariant &)
{
    return false; // the key of a one-to-one row is the store's, never imported
}
template <typename R> bool poner(R &r, const tablasCampos::TextoEspecial<R> &, const QVariant &v)
{
    // The woman's special text is her observations: the store keeps them
    // inside a text of its own, with her legal situation at the first
    // attention; the cell holds the observations alone, taken whole, whatever
    // they hold (the situation is not among the columns).
    if constexpr (std::is_same_v<R, objetoAuxiliar::datosMujer>) {
        r.observaciones = v.toString();
        return true;
    } else {
        return false;
    }
}

// The position of each column name in the record's field table (its first
// field of that name), made once: a row sets each of its fields by name.
template <typename R> int indiceCampo(const char *campo)
{
    static const std::unordered_map<std::string_view, int> indices = [] {
        std::unordered_map<std::string_view, int> h;
        const QVector<tablasCampos::Campo<R>> &campos = tablasCampos::tabla<R>().campos;
        for (int i = campos.size() - 1; i >= 0; --i)
            h[campos.at(i).columna] = i;
        return h;
    }();
    const auto it = indices.find(campo);
    return it == indices.end() ? -1 : it->second;
}

template <typename R> bool asignarEn(R &r, const char *campo, const QVariant &valor)
{
    if (!campo)
        return false;
    const int i = indiceCampo<R>(campo);
    if (i < 0)
        return false;
    const tablasCampos::Campo<R> &c = tablasCampos::tabla<R>().campos.at(i);
    if (c.forma == tablasCampos::Forma::Clave)
        return false;
    return std::visit([&](const auto &m) { return poner<R>(r, m, valor); }, c.miembro);
}

} // namespace

QString leerCelda(const xlsx::Cell *celda, bool comoHora)
{
    if (!celda)
        return QString();
    if (celda->isDateTime()) {
        const QDateTime momento = celda->dateTime();
        return comoHora ? momento.time().toString(QStringLiteral("HH:mm"))
                        : momento.date().toString(formatoFecha);
    }
    return textoDeValor(celda->value());
}

QString textoValor(const xlsx::Cell *celda)
{
    return celda ? textoDeValor(celda->value()) : QString();
}

// An empty cell, the most frequent by far, skips the parse of the pattern.
QDate leerFecha(const QString &texto)
{
    return texto.isEmpty() ? QDate() : QDate::fromString(texto, formatoFecha);
}

QTime leerHora(const QString &texto)
{
    return texto.isEmpty() ? QTime() : QTime::fromString(texto, QStringLiteral("hh:mm"));
}

quint64 leerId(const QString &texto)
{
    bool ok = false;
    const quint64 id = texto.toULongLong(&ok, 10);
    return ok ? id : 0;
}

int leerEntero(const QString &texto)
{
    bool ok = false;
    const int n = texto.toInt(&ok, 10);
    return ok ? n : 0;
}

QDate fechaSerie(const QString &texto)
{
    return QDate(1900, 1, 1).addDays(qint64(leerEntero(texto)) - 2);
}

int annoDeExpediente(const QString &numero)
{
    const int barra = numero.lastIndexOf(QLatin1Char('/'));
    return leerEntero(barra < 0 ? numero : numero.mid(barra + 1));
}

int profesionalPorTexto(const QString &texto, const QMap<int, QString> &profesionales)
{
    const int codigo = parametrosAyuntamiento::codigoDeTexto(profesionales, texto, -1);
    if (codigo >= 0)
        return codigo;
    QString conBlancos = texto;
    conBlancos.replace(QLatin1Char('_'), QLatin1Char(' '));
    return conBlancos != texto ? parametrosAyuntamiento::codigoDeTexto(profesionales, conBlancos, 0)
                               : 0;
}

int centroSaludPorTexto(const QString &texto, const QMap<int, QString> &centros)
{
    bool ok = false;
    const int posicion = texto.toInt(&ok, 10);
    if (ok)
        return posicion;
    return parametrosAyuntamiento::codigoDeTexto(centros, texto, 0);
}

int cuestionarioPorTexto(const QString &texto)
{
    if (mapeoImportacion::leerSiNo(texto))
        return 1;
    return leerEntero(texto);
}

QVariant convertir(const Columna &columna, const QString &texto, const listasInstalacion &listas)
{
    switch (columna.conversion) {
    case Conversion::Texto: return texto;
    case Conversion::Id: return leerId(texto);
    case Conversion::Fecha: return leerFecha(texto);
    case Conversion::Hora: return leerHora(texto);
    case Conversion::Entero: return leerEntero(texto);
    case Conversion::SiNo: return mapeoImportacion::leerSiNo(texto);
    case Conversion::Etiqueta: return mapeoImportacion::valorEtiqueta(columna.enumeracion, texto);
    case Conversion::Clave: return mapeoImportacion::valorEnumerado(columna.enumeracion, texto);
    case Conversion::Profesional: return profesionalPorTexto(texto, listas.profesionales);
    case Conversion::CentroSalud: return centroSaludPorTexto(texto, listas.centrosSalud);
    case Conversion::Cuestionario: return cuestionarioPorTexto(texto);
    case Conversion::Nacionalidad: return mapeoImportacion::valorNacionalidad(texto);
    case Conversion::NoLeida: break;
    }
    return QVariant();
}

bool asignar(objetoAuxiliar::datosMujer &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::datosVivienda &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::datosBaja &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::datosAtenpro &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::datosAgresor &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::ayudasEconomicas &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::centroEmergencia &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::datosCita &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::datosDependiente &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::derivaciones &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::incidenciaAtenpro &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::datosOrdenJudicial &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}
bool asignar(objetoAuxiliar::datosViolencia &r, const char *campo, const QVariant &valor)
{
    return asignarEn(r, campo, valor);
}

} // namespace celdasImportacion
