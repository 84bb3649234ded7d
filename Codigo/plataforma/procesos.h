#ifndef PROCESOS_H
#define PROCESOS_H

// Starting and ending processes. No process is ever ended by its name: only
// this very process.

#include <QString>

namespace procesos {

// Starts the program as a detached process, without arguments and without a
// shell. false when it did not start.
bool iniciarDesacoplado(const QString &programa);

// Ends this process at once with the code given. It closes no window: whoever
// needs them closed (and the log archived) does so first.
[[noreturn]] void terminarEsteProceso(int codigo = 0);

} // namespace procesos

#endif // PROCESOS_H
