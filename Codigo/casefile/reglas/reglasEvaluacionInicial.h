#ifndef REGLASEVALUACIONINICIAL_H
#define REGLASEVALUACIONINICIAL_H

// The initial-evaluation answers of the case-file editor without widgets: one
// answer per (child name, question key), the woman's under the empty name.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"

namespace evaluacionInicial {

using Respuestas = QList<objetoAuxiliar::datosEvaluacionInicial>;

// The two question trees.
QString rutaArbolMujer();
QString rutaArbolHijo();

// Stores a typed answer: every entry of the same name and key (exact) takes
// its text, a stored one (0) becoming edited (2), other states kept; without
// such an entry the answer is appended as it comes (new).
void guardarRespuesta(Respuestas &lista, const objetoAuxiliar::datosEvaluacionInicial &respuesta);

// Marks every answer of the child for deletion, whatever its state.
void eliminarHijo(Respuestas &lista, const QString &nombre);

// The children of the list in the order of their first answer, each once
// (exact, case-sensitive names), whatever the answers' states.
QStringList hijos(const Respuestas &lista);

// A child's name must have something besides blanks: the empty name is the
// woman's.
bool nombreValido(const QString &nombre);

// Whether a name is taken: by a child tree on screen or by any answer of the
// list, those marked for deletion included.
bool nombreEnUso(const QString &nombre, const QStringList &arboles, const Respuestas &lista);

} // namespace evaluacionInicial

#endif // REGLASEVALUACIONINICIAL_H
