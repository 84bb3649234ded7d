/*
 * Thin wrappers over QProcess and the C library that start a program detached and end this
 * process.
 */
#include "plataforma/procesos.h"

#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace procesos {

bool iniciarDesacoplado(const QString &programa)
{
    if (programa.isEmpty())
        return false;
    return QProcess::startDetached(programa, QStringList());
}

void terminarEsteProceso(int codigo)
{
    // _Exit runs no atexit handlers and flushes nothing, so C streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(codigo);
}

} // namespace procesos
