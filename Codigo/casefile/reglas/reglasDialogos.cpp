/*
 * Implements the dialog rules declared in the header: combo items indexed by stored code, the
 * woman's id parsed with an overflow check into a record header, the kept codes and dates,
 * questionnaire entries, and the title and log texts. Every text function reads its row of the
 * `textos` table through `de()`, which indexes by the enumerator's value, so the table's rows must
 * stay in the order of `dialogo`.
 */
#include "casefile/reglas/reglasDialogos.h"

#include <limits>

namespace reglasDialogos {

// Reads `value(k)` for k below the map's size; a missing key yields an empty text. Example:
// {0:"A", 2:"C", 5:"F"} has size 3 and gives ["A", "", "C"], so key 5 gets no item.
QStringList itemsDesdeMapa(const QMap<int, QString> &mapa)
{
    QStringList items;
    const int n = mapa.size();
    items.reserve(n);
    for (int k = 0; k < n; ++k)
        items << mapa.value(k);
    return items;
}

quint64 idDesdeTexto(const QString &texto)
{
    if (texto.isEmpty())
        return 0;
    constexpr quint64 maximo = std::numeric_limits<quint64>::max();
    quint64 valor = 0;
    // The characters are compared as code units, so digits from other scripts fail the range test
    // and give 0.
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        const quint64 cifra = quint64(c.unicode() - '0');
        // This holds exactly when valor * 10 + cifra still fits. Example: "18446744073709551615"
        // is accepted whole, but one more (ending in 6) returns 0 instead of wrapping.
        if (valor > (maximo - cifra) / 10)
            return 0;
        valor = valor * 10 + cifra;
    }
    return valor;
}

cabeceraRegistro cabecera(int indexDB, int modo, const QString &idTexto)
{
    cabeceraRegistro c;
    c.indexDB = indexDB;
    c.estadoEnBaseDatos = modo;
    // An unreadable or empty id text becomes 0 here.
    c.id = idDesdeTexto(idTexto);
    return c;
}

int codigoConservado(int indiceActual, int codigoCargado)
{
    // Example: (3, 7) gives 3, while (-1, 7) keeps the loaded 7.
    return indiceActual >= 0 ? indiceActual : codigoCargado;
}

QDate fechaConservada(const QDate &mostrada, const QDate &cargada, bool cambiada)
{
    return cambiada ? mostrada : cargada;
}

QDateTime fechaHoraConservada(const QDateTime &mostrada, const QDateTime &cargada, bool cambiada)
{
    return cambiada ? mostrada : cargada;
}

QDate vencimientoAyuda(const QDate &fechaDecreto)
{
    // Example: a decree of 31 January in a non-leap year expires on 2 March.
    return fechaDecreto.addDays(30);
}

QString comentarioCuestionario(const QString &comentario)
{
    QString texto = comentario;
    // Only a double bar is replaced, so "a|||b;c" becomes "a-|b.c".
    texto.replace(QStringLiteral("||"), QStringLiteral("-"));
    texto.replace(QLatin1Char(';'), QLatin1Char('.'));
    return texto;
}

QString entradaCuestionario(const QString &idItem, int respuesta, const QString &comentario)
{
    // Example: ("3", 2, "ok;") gives "3||2||ok.;", so the trailing ";" is the only entry end.
    return idItem + QStringLiteral("||") + QString::number(respuesta) + QStringLiteral("||")
        + comentarioCuestionario(comentario) + QLatin1Char(';');
}

namespace {

// How a hand-back line goes on after its text.
enum class cola {
    IdYClave, // woman's id, " con ID: ", row key
    SoloId,   // woman's id
    SoloClave // row key
};

struct textosDialogo
{
    const char *tituloNuevo;
    const char *tituloEdicion;
    const char *botonEdicion;
    const char *consulta;
    // Only logConsulta reads this flag.
    bool consultaConPerfil; // " del perfil: " and the record's id after the key
    const char *devolucion;
    cola colaDevolucion;
};

// One row per dialog, in the order of the enumeration. The texts are the
// program's own, spelling and blanks included (the violence line has two
// blanks before "Violencia").
const textosDialogo textos[] = {
    {"Nueva Orden Judicial", "Actualizar datos de la orden judicial", "Actualizar Orden Judicial",
     "Consulta valores de la Orden Judicial: ", true,
     "Añadido nueva Orden Judicial al perfil: ", cola::IdYClave},
    {"Añadir Nueva Incidencia Atenpro", "Editar Incidencia Atenpro", "Actualizar Incidencia",
     "Consulta valores de la Incidencia Atenpro: ", false,
     "Añadida nueva Incidencia Atenpro al perfil: ", cola::SoloId},
    {"Nuevo Agresor", "Actualizar datos del agresor", "Actualizar Agresor",
     "Consulta valores Agresor: ", true, "Añadido nuevo Agresor al perfil: ", cola::IdYClave},
    {"Nuevo Dependiente", "Actualizar datos del dependiente", "Actualizar Dependiente",
     "Consulta valores del tipo Dependiente: ", true,
     "Añadido nuevo Dependiente al perfil: ", cola::IdYClave},
    {"Añadir nuevo tipo de violencia", "Editar Violencia", "Actualizar Violencia",
     "Consulta valores del tipo Violencia: ", true,
     "Añadido nuevo tipo de  Violencia al perfil: ", cola::IdYClave},
    {"Añadir Nueva Derivacion", "Editar Derivacion", "Actualizar Derivacion",
     "Consulta valores de la Derivacion: ", false,
     "Añadido nueva Derivacion al perfil: ", cola::SoloId},
    {"Añadir Nuevo Centro de Emergencia", "Editar Centro Emergencia",
     "Actualizar Centro Emergencia", "Consulta valores del Centro de Emergencia: ", false,
     "Añadida nuevo Centro de Emergencia al perfil: ", cola::SoloId},
    {"Dar de baja", "Actualizar datos Baja", "Actualizar Baja",
     "Consulta valores de la baja de : ", false, "Añadido nueva Baja al perfil: ", cola::SoloId},
    {"Añadir Nueva Ayuda", "Editar Ayuda", "Actualizar Ayuda",
     "Consulta valores de la Ayuda: ", false, "Añadido nuevo valores de Ayuda: ", cola::SoloClave},
    {"Añadir Nuevo Fichero", "Editar Fichero", "Actualizar Fichero",
     "Consulta valores del Fichero: ", true, "Añadido nuevo Fichero al perfil: ", cola::IdYClave},
};

const textosDialogo &de(dialogo d)
{
    return textos[static_cast<int>(d)];
}

} // namespace

QString tituloNuevo(dialogo d)
{
    // The table's narrow literals are decoded as UTF-8 because several carry "ñ".
    return QString::fromUtf8(de(d).tituloNuevo);
}

QString tituloEdicion(dialogo d)
{
    return QString::fromUtf8(de(d).tituloEdicion);
}

QString botonEdicion(dialogo d)
{
    return QString::fromUtf8(de(d).botonEdicion);
}

// Example: (Agresor, 12, 345) gives "Consulta valores Agresor: 12 del perfil: 345"; (Derivacion,
// 12, 345) stops after "12".
QString logConsulta(dialogo d, int indexDB, quint64 id)
{
    QString texto = QString::fromUtf8(de(d).consulta) + QString::number(indexDB);
    if (de(d).consultaConPerfil)
        texto += QStringLiteral(" del perfil: ") + QString::number(id);
    return texto;
}

// Example: with id 345 and key 12, Agresor ends "345 con ID: 12", Derivacion ends "345" and Ayudas
// ends "12".
QString logDevolucion(dialogo d, quint64 id, int indexDB)
{
    const QString inicio = QString::fromUtf8(de(d).devolucion);
    switch (de(d).colaDevolucion) {
    case cola::IdYClave:
        return inicio + QString::number(id) + QStringLiteral(" con ID: ")
            + QString::number(indexDB);
    case cola::SoloId: return inicio + QString::number(id);
    case cola::SoloClave: return inicio + QString::number(indexDB);
    }
    // Reached only by a `cola` value outside its three enumerators.
    return inicio;
}

// Unlike logDevolucion, the id is appended as the dialog shows it, unparsed.
QString logBaja(bool bajaInicial, const QString &idTexto)
{
    return (bajaInicial ? QStringLiteral("Añadido nueva Alta al perfil: ")
                        : QStringLiteral("Añadido nueva Baja al perfil: "))
        + idTexto;
}

} // namespace reglasDialogos
