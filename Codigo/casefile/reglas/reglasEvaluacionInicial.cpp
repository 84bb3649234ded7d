/*
 * Implements the answer rules on the list the editor keeps: answers match by `indice_plan` and
 * `nombre_hijo`, and changes set the `estadoFila` row states the save reads. The tree paths point
 * into the program's Qt resources.
 */
#include "casefile/reglas/reglasEvaluacionInicial.h"

#include "core/estadoFila.h"

namespace evaluacionInicial {

QString rutaArbolMujer()
{
    return QStringLiteral(":/datos/EvaluacionInicial/evaluacionInicial.xml");
}

QString rutaArbolHijo()
{
    return QStringLiteral(":/datos/EvaluacionInicial/evaluacionInicialHijo.xml");
}

void guardarRespuesta(Respuestas &lista, const objetoAuxiliar::datosEvaluacionInicial &respuesta)
{
    bool encontrada = false;
    // All duplicates of the pair are updated, not just the first.
    for (auto &r : lista) {
        if (r.indice_plan != respuesta.indice_plan || r.nombre_hijo != respuesta.nombre_hijo)
            continue;
        encontrada = true;
        r.valor = respuesta.valor;
        // A new or deletion-marked answer keeps its state, so an answer marked for deletion stays
        // marked though its text changes.
        if (r.estadoEnBaseDatos == estadoFila::SinCambios)
            r.estadoEnBaseDatos = estadoFila::Editada;
    }
    if (!encontrada)
        lista << respuesta;
}

void eliminarHijo(Respuestas &lista, const QString &nombre)
{
    for (auto &r : lista)
        if (r.nombre_hijo == nombre)
            r.estadoEnBaseDatos = estadoFila::Eliminar;
}

QStringList hijos(const Respuestas &lista)
{
    QStringList nombres;
    for (const auto &r : lista)
        if (!r.nombre_hijo.isEmpty() && !nombres.contains(r.nombre_hijo))
            nombres << r.nombre_hijo;
    return nombres;
}

bool nombreValido(const QString &nombre)
{
    return !nombre.trimmed().isEmpty();
}

// `hijos` ignores states, so a child whose answers are all marked for deletion still holds its
// name until the save.
bool nombreEnUso(const QString &nombre, const QStringList &arboles, const Respuestas &lista)
{
    return arboles.contains(nombre) || hijos(lista).contains(nombre);
}

} // namespace evaluacionInicial
