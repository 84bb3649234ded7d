/*
 * Puts nine child-record dialogs behind one interface, so that a single table-driven test can
 * handle all of them. A clase value picks both the dialog that crearDialogo builds and the signal
 * and object names that datosDe returns. Records travel as QVariant, and visitar turns one back
 * into its concrete type for cargarDialogo, envolver and the header helpers. diferencias compares
 * two records by making each one the only entry of its list in an otherwise default case file, and
 * cabeceraDe and conCabecera read and replace the key, state and id that this comparison leaves
 * out.
 */
#ifndef REGISTROSDIALOGO_H
#define REGISTROSDIALOGO_H

// The nine child-record dialogs behind one interface for table-driven tests:
// made by kind, loaded with a record held in a QVariant, their accept and
// cancel buttons and hand-back signal by name, and records compared field by
// field (through the case-file comparison) with their header apart.

#include <QDialog>
#include <QSignalSpy>
#include <QVariant>

#include <memory>
#include <type_traits>

#include "casefile/dialogs/NuevoAgresor.h"
#include "casefile/dialogs/NuevoDependiente.h"
#include "casefile/dialogs/nuevaAyudas.h"
#include "casefile/dialogs/nuevaDerivacion.h"
#include "casefile/dialogs/nuevaIncidenciaAtenpro.h"
#include "casefile/dialogs/nuevaOrdenJudicial.h"
#include "casefile/dialogs/nuevaViolencia.h"
#include "casefile/dialogs/nuevoCentroEmergencia.h"
#include "casefile/dialogs/nuevoFichero.h"
#include "expedientesPrueba.h"

namespace pruebas {

// The order of the kinds plays no part, since datosDe and crearDialogo each map every kind by name
// in a switch.
enum class clase {
    Orden,
    Incidencia,
    Agresor,
    Dependiente,
    Violencia,
    Derivacion,
    Centro,
    Ayudas,
    Fichero
};

// Object names and signal for one kind, as pointers to string literals, so a copy of the struct
// stays valid.
struct datosClase
{
    const char *senal;    // hand-back signal, as SIGNAL() writes it
    const char *aceptar;  // accept button
    const char *cancelar; // cancel button
    const char *lista;    // the case file's list of these records
};

// For a value outside the enum the switch falls through, and every pointer comes back null.
inline datosClase datosDe(clase c)
{
    switch (c) {
    case clase::Orden:
        return {"2addOrdenJudicial(objetoAuxiliar::datosOrdenJudicial)", "addButton",
                "cancelarButton", "ordenesJudiciales"};
    case clase::Incidencia:
        return {"2addIncidencia(objetoAuxiliar::incidenciaAtenpro)", "addIncidencia", "cancelar",
                "incidenciasAtenpro"};
    case clase::Agresor:
        return {"2addAgresor(objetoAuxiliar::datosAgresor)", "addAgresor", "cerrar", "agresores"};
    case clase::Dependiente:
        return {"2addDependiente(objetoAuxiliar::datosDependiente)", "addNuevo", "cancelar",
                "dependientes"};
    case clase::Violencia:
        return {"2addViolencia(objetoAuxiliar::datosViolencia)", "addViolencia", "cancelarButton",
                "tipoViolencias"};
    case clase::Derivacion:
        return {"2addDerivacion(objetoAuxiliar::derivaciones)", "addDerivacion", "cancelButton",
                "derivaciones"};
    case clase::Centro:
        return {"2addCentroEmergencia(objetoAuxiliar::centroEmergencia)", "addCentroEmergencia",
                "cancelar", "centrosEmergencia"};
    case clase::Ayudas:
        return {"2addAyuda(objetoAuxiliar::ayudasEconomicas)", "addAyuda", "cancelar", "ayudas"};
    case clase::Fichero:
        return {"2addFichero(objetoAuxiliar::ficheros)", "guardarFichero", "cancel", "ficheros"};
    }
    return {};
}

inline std::unique_ptr<QDialog> crearDialogo(clase c, const QString &id, Settings *s)
{
    switch (c) {
    case clase::Orden: return std::make_unique<nuevaOrdenJudicial>(id, s);
    case clase::Incidencia: return std::make_unique<nuevaIncidenciaAtenpro>(id, s);
    case clase::Agresor: return std::make_unique<NuevoAgresor>(id, s);
    case clase::Dependiente: return std::make_unique<NuevoDependiente>(id, s);
    case clase::Violencia: return std::make_unique<nuevaViolencia>(id, s);
    // nuevaDerivacion takes the settings first and the id second, unlike the other eight.
    case clase::Derivacion: return std::make_unique<nuevaDerivacion>(s, id);
    case clase::Centro: return std::make_unique<nuevoCentroEmergencia>(id, s);
    case clase::Ayudas: return std::make_unique<nuevaAyudas>(id, s);
    case clase::Fichero: return std::make_unique<nuevoFichero>(id, s);
    }
    // Reached only for a value outside the enum, giving the caller an empty pointer.
    return nullptr;
}

// Calls f with the record the variant holds, as its own type.
template <typename F> void visitar(const QVariant &v, F &&f)
{
    using OA = objetoAuxiliar;
    // Dispatch goes by the variant's user type; a variant holding any other type, or nothing,
    // never calls f.
    const int t = v.userType();
    if (t == qMetaTypeId<OA::datosOrdenJudicial>())
        f(v.value<OA::datosOrdenJudicial>());
    else if (t == qMetaTypeId<OA::incidenciaAtenpro>())
        f(v.value<OA::incidenciaAtenpro>());
    else if (t == qMetaTypeId<OA::datosAgresor>())
        f(v.value<OA::datosAgresor>());
    else if (t == qMetaTypeId<OA::datosDependiente>())
        f(v.value<OA::datosDependiente>());
    else if (t == qMetaTypeId<OA::datosViolencia>())
        f(v.value<OA::datosViolencia>());
    else if (t == qMetaTypeId<OA::derivaciones>())
        f(v.value<OA::derivaciones>());
    else if (t == qMetaTypeId<OA::centroEmergencia>())
        f(v.value<OA::centroEmergencia>());
    else if (t == qMetaTypeId<OA::ayudasEconomicas>())
        f(v.value<OA::ayudasEconomicas>());
    else if (t == qMetaTypeId<OA::ficheros>())
        f(v.value<OA::ficheros>());
}

// The dialog must be of the kind that matches the record, because the cast targets that kind's
// class.
inline void cargarDialogo(QDialog *d, const QVariant &registro)
{
    visitar(registro, [d](const auto &r) {
        using OA = objetoAuxiliar;
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, OA::datosOrdenJudicial>)
            qobject_cast<nuevaOrdenJudicial *>(d)->cargarValores(r);
        else if constexpr (std::is_same_v<T, OA::incidenciaAtenpro>)
            qobject_cast<nuevaIncidenciaAtenpro *>(d)->cargarValores(r);
        else if constexpr (std::is_same_v<T, OA::datosAgresor>)
            qobject_cast<NuevoAgresor *>(d)->cargarValores(r);
        else if constexpr (std::is_same_v<T, OA::datosDependiente>)
            qobject_cast<NuevoDependiente *>(d)->cargarValores(r);
        else if constexpr (std::is_same_v<T, OA::datosViolencia>)
            qobject_cast<nuevaViolencia *>(d)->cargarValores(r);
        else if constexpr (std::is_same_v<T, OA::derivaciones>)
            qobject_cast<nuevaDerivacion *>(d)->cargarValores(r);
        else if constexpr (std::is_same_v<T, OA::centroEmergencia>)
            qobject_cast<nuevoCentroEmergencia *>(d)->cargarValores(r);
        else if constexpr (std::is_same_v<T, OA::ayudasEconomicas>)
            qobject_cast<nuevaAyudas *>(d)->cargarValores(r);
        else if constexpr (std::is_same_v<T, OA::ficheros>)
            qobject_cast<nuevoFichero *>(d)->cargarValores(r);
    });
}

// A case file whose list of the record's kind holds just that record.
inline objetoAuxiliar::datosMujer envolver(const QVariant &registro)
{
    // Every other member stays default, so when two such case files are compared only that one
    // list can differ.
    objetoAuxiliar::datosMujer m;
    visitar(registro, [&m](const auto &r) {
        using OA = objetoAuxiliar;
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, OA::datosOrdenJudicial>)
            m.ordenesJudiciales << r;
        else if constexpr (std::is_same_v<T, OA::incidenciaAtenpro>)
            m.incidenciasAtenpro << r;
        else if constexpr (std::is_same_v<T, OA::datosAgresor>)
            m.agresores << r;
        else if constexpr (std::is_same_v<T, OA::datosDependiente>)
            m.dependientes << r;
        else if constexpr (std::is_same_v<T, OA::datosViolencia>)
            m.tipoViolencias << r;
        else if constexpr (std::is_same_v<T, OA::derivaciones>)
            m.derivaciones << r;
        else if constexpr (std::is_same_v<T, OA::centroEmergencia>)
            m.centrosEmergencia << r;
        else if constexpr (std::is_same_v<T, OA::ayudasEconomicas>)
            m.ayudas << r;
        else if constexpr (std::is_same_v<T, OA::ficheros>)
            m.ficheros << r;
    });
    return m;
}

// The fields in which two records of one kind differ ("agresores[0].nombre"),
// row key and state left out (see cabeceraDe); the file's path and stored flag
// are compared too.
inline QStringList diferencias(const QVariant &a, const QVariant &b)
{
    // Differences come from diferenciasMujer on the wrapped case files, which is why the names
    // read like "agresores[0].nombre".
    QStringList d = diferenciasMujer(envolver(a), envolver(b));
    // For a file record the path and the stored flag are checked here and reported with the same
    // naming.
    if (a.userType() == qMetaTypeId<objetoAuxiliar::ficheros>()) {
        const auto fa = a.value<objetoAuxiliar::ficheros>();
        const auto fb = b.value<objetoAuxiliar::ficheros>();
        if (fa.pathFichero != fb.pathFichero)
            d << QStringLiteral("ficheros[0].pathFichero");
        if (fa.guardado != fb.guardado)
            d << QStringLiteral("ficheros[0].guardado");
    }
    return d;
}

struct cabeceraVista
{
    // -99 marks a header that was never read: cabeceraDe leaves these defaults when the variant
    // holds none of the nine types.
    int indexDB = -99;
    int estado = -99;
    quint64 id = 0;
};

inline cabeceraVista cabeceraDe(const QVariant &v)
{
    cabeceraVista c;
    visitar(v, [&c](const auto &r) { c = {r.indexDB, r.estadoEnBaseDatos, r.id}; });
    return c;
}

// The record with its header replaced.
inline QVariant conCabecera(const QVariant &v, int indexDB, int estado, quint64 id)
{
    QVariant salida;
    // The lambda takes the record by value, so only the copy is changed and the input variant is
    // left as it was; for an unknown type the result is an invalid QVariant.
    visitar(v, [&](auto r) {
        r.indexDB = indexDB;
        r.estadoEnBaseDatos = estado;
        r.id = id;
        salida = QVariant::fromValue(r);
    });
    return salida;
}

} // namespace pruebas

// Registers clase with the meta-type system, which QTest data columns and QFETCH need.
Q_DECLARE_METATYPE(pruebas::clase)

#endif // REGISTROSDIALOGO_H
