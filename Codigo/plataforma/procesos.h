#ifndef PROCESOS_H
#define PROCESOS_H

// Arranque y fin de procesos. Nunca se termina un proceso por su nombre:
// sólo este mismo proceso.

#include <QString>

namespace procesos {

// Arranca el programa como proceso independiente, sin argumentos y sin pasar
// por un intérprete de órdenes. false si no arrancó.
bool iniciarDesacoplado(const QString &programa);

// Termina este proceso en el acto con el código dado. No cierra ventanas: quien
// necesite cerrarlas (y archivar el registro) lo hace antes.
[[noreturn]] void terminarEsteProceso(int codigo = 0);

} // namespace procesos

#endif // PROCESOS_H
