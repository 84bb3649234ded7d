/*
 * Backs the widget-free static helpers of objetoAuxiliar: enumeration keys and labels looked up
 * through the class's meta-object, combo-box positions converted to and from stored category codes
 * through fixed tables, and the record types registered with Qt's meta-type system. The calls
 * stack as labels over keys over enumeracion, so a name not declared with Q_ENUM yields an invalid
 * QMetaEnum, and then an empty key or -1 at every level. Registration runs once when the program
 * loads and may be repeated by explicit calls to registrarTipos.
 */
#include "core/objetoAuxiliar.h"

#include <iterator>

// ----------------------------------------------------------------------
// Keys and labels
// ----------------------------------------------------------------------

QMetaEnum objetoAuxiliar::enumeracion(const char *nombreEnumeracion)
{
    // A null name gives an invalid QMetaEnum, which every caller turns into an empty key or -1.
    if (!nombreEnumeracion)
        return QMetaEnum();
    const QMetaObject &meta = objetoAuxiliar::staticMetaObject;
    const int indice = meta.indexOfEnumerator(nombreEnumeracion);
    return indice < 0 ? QMetaEnum() : meta.enumerator(indice);
}

QString objetoAuxiliar::claveDeValor(const char *nombreEnumeracion, int valor)
{
    const QMetaEnum e = enumeracion(nombreEnumeracion);
    if (!e.isValid())
        return QString();
    // Keys are C++ identifiers: plain ASCII.
    return QString::fromLatin1(e.valueToKey(valor));
}

int objetoAuxiliar::valorDeClave(const char *nombreEnumeracion, const QString &clave)
{
    const QMetaEnum e = enumeracion(nombreEnumeracion);
    // QMetaEnum also takes scoped keys ("objetoAuxiliar::Clave"); here only
    // the bare keys count.
    if (!e.isValid() || clave.isEmpty() || clave.contains(QLatin1Char(':')))
        return -1;
    bool ok = false;
    // keyToValue takes the key as bytes; ok stays false for an unknown key, and that case returns
    // -1 rather than whatever value keyToValue gives back.
    const int valor = e.keyToValue(clave.toUtf8().constData(), &ok);
    return ok ? valor : -1;
}

QString objetoAuxiliar::etiquetaDeValor(const char *nombreEnumeracion, int valor)
{
    return claveDeValor(nombreEnumeracion, valor).replace(QLatin1Char('_'), QLatin1Char(' '));
}

int objetoAuxiliar::valorDeEtiqueta(const char *nombreEnumeracion, const QString &etiqueta)
{
    // Reverses etiquetaDeValor: " Pareja de hecho " is trimmed and becomes "Pareja_de_hecho",
    // which looks up 7 in tipoEstadoCivil. Inner blanks are not collapsed, so two blanks in a row
    // give two underscores and no match.
    QString clave = etiqueta.trimmed();
    clave.replace(QLatin1Char(' '), QLatin1Char('_'));
    return valorDeClave(nombreEnumeracion, clave);
}

// ----------------------------------------------------------------------
// Order of the combo boxes
//
// Each table gives, by combo-box position, the stored code. The reverse
// conversion looks in the same table, so the two directions cannot disagree.
// ----------------------------------------------------------------------

namespace {

const quint8 kProcedenciaPorPosicion[]
    = {0, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20};
const quint8 kEstadoCivilPorPosicion[] = {0, 1, 2, 3, 4, 7, 5, 6};
const quint8 kEstadoViviendaPorPosicion[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 6};

template <std::size_t N> quint8 codigoDesdePosicion(const quint8 (&tabla)[N], int posicion)
{
    // Position 0, negative positions and positions past the table all give code 0; in the
    // procedencia table position 6 gives code 16 and position 7 gives code 6.
    if (posicion <= 0 || posicion >= int(N))
        return 0;
    return tabla[posicion];
}

template <std::size_t N> int posicionDesdeCodigo(const quint8 (&tabla)[N], quint8 codigo)
{
    if (codigo == 0)
        return 0;
    // The search starts at 1 and returns the first position holding the code; a code absent from
    // the table, such as 8 for estado civil, maps to position 0, just as code 0 does.
    for (std::size_t i = 1; i < N; ++i) {
        if (tabla[i] == codigo)
            return int(i);
    }
    return 0;
}

} // namespace

quint8 objetoAuxiliar::codigoProcedenciaDesdePosicion(int posicion)
{
    return codigoDesdePosicion(kProcedenciaPorPosicion, posicion);
}

int objetoAuxiliar::posicionDesdeCodigoProcedencia(quint8 codigo)
{
    return posicionDesdeCodigo(kProcedenciaPorPosicion, codigo);
}

quint8 objetoAuxiliar::codigoEstadoCivilDesdePosicion(int posicion)
{
    return codigoDesdePosicion(kEstadoCivilPorPosicion, posicion);
}

int objetoAuxiliar::posicionDesdeCodigoEstadoCivil(quint8 codigo)
{
    return posicionDesdeCodigo(kEstadoCivilPorPosicion, codigo);
}

quint8 objetoAuxiliar::codigoEstadoViviendaDesdePosicion(int posicion)
{
    return codigoDesdePosicion(kEstadoViviendaPorPosicion, posicion);
}

int objetoAuxiliar::posicionDesdeCodigoEstadoVivienda(quint8 codigo)
{
    return posicionDesdeCodigo(kEstadoViviendaPorPosicion, codigo);
}

// ----------------------------------------------------------------------
// Types for queued signals and QVariant
// ----------------------------------------------------------------------

namespace {

// Registers both the record and a list of records under the names given, so either can travel
// through queued signals and QVariant.
template <typename T> void registrarConLista(const char *nombre, const char *nombreLista)
{
    qRegisterMetaType<T>(nombre);
    qRegisterMetaType<QList<T>>(nombreLista);
}

} // namespace

// Stringizes the type, so each record is registered as "objetoAuxiliar::Tipo" and its list as
// "QList<objetoAuxiliar::Tipo>".
#define BEXILO_REGISTRAR_REGISTRO(Tipo)                                                            \
    registrarConLista<objetoAuxiliar::Tipo>("objetoAuxiliar::" #Tipo,                              \
                                            "QList<objetoAuxiliar::" #Tipo ">")

void objetoAuxiliar::registrarTipos()
{
    BEXILO_REGISTRAR_REGISTRO(datosMujer);
    BEXILO_REGISTRAR_REGISTRO(datosEventos);
    BEXILO_REGISTRAR_REGISTRO(datosCita);
    BEXILO_REGISTRAR_REGISTRO(datosVivienda);
    BEXILO_REGISTRAR_REGISTRO(datosAtenpro);
    BEXILO_REGISTRAR_REGISTRO(datosBaja);
    BEXILO_REGISTRAR_REGISTRO(datosAsistencia);
    BEXILO_REGISTRAR_REGISTRO(datosViolencia);
    BEXILO_REGISTRAR_REGISTRO(derivaciones);
    BEXILO_REGISTRAR_REGISTRO(ayudasEconomicas);
    BEXILO_REGISTRAR_REGISTRO(incidenciaAtenpro);
    BEXILO_REGISTRAR_REGISTRO(centroEmergencia);
    BEXILO_REGISTRAR_REGISTRO(datosAgresor);
    BEXILO_REGISTRAR_REGISTRO(datosOrdenJudicial);
    BEXILO_REGISTRAR_REGISTRO(datosDependiente);
    BEXILO_REGISTRAR_REGISTRO(ficheros);
    BEXILO_REGISTRAR_REGISTRO(tipoEscalaRiesgo);
    BEXILO_REGISTRAR_REGISTRO(datosPlanIndividualizado);
    BEXILO_REGISTRAR_REGISTRO(datosEvaluacionInicial);
    BEXILO_REGISTRAR_REGISTRO(datosUsuario);
    BEXILO_REGISTRAR_REGISTRO(datosFestivos);
    BEXILO_REGISTRAR_REGISTRO(datosAyuntamiento);
    // These two enumerations are registered alone, with no list type.
    qRegisterMetaType<objetoAuxiliar::tipoLecturaDatos>("objetoAuxiliar::tipoLecturaDatos");
    qRegisterMetaType<objetoAuxiliar::tipoErrorBaseDatos>("objetoAuxiliar::tipoErrorBaseDatos");
}

#undef BEXILO_REGISTRAR_REGISTRO

namespace {
// Registered when the program loads, so that no path (a test with
// QSignalSpy, a connection made before the reader) depends on an earlier call
// to registrarTipos().
void registrarTiposAlCargar()
{
    objetoAuxiliar::registrarTipos();
}
// Q_CONSTRUCTOR_FUNCTION runs registrarTiposAlCargar while the binary is loaded and its statics
// are initialized; later explicit calls to registrarTipos register the same names again, which the
// header allows.
Q_CONSTRUCTOR_FUNCTION(registrarTiposAlCargar)
} // namespace
