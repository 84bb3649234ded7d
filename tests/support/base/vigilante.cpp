/*
 * Starts a thread that waits up to segundos on a condition variable; unless the destructor first
 * sets terminado and wakes it, the thread reports the hang and ends the process with status 3.
 */
#include "vigilante.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace pruebas {

Vigilante::Vigilante(std::string que, int segundos)
{
    hilo = std::thread([this, que = std::move(que), segundos] {
        std::unique_lock<std::mutex> bloqueo(cerrojo);
        // With a predicate, wait_for returns true as soon as terminado is set, even when it was
        // set before this thread took the lock.
        if (aviso.wait_for(bloqueo, std::chrono::seconds(segundos), [this] { return terminado; }))
            return;
        std::fprintf(stderr, "FAIL!  : colgado tras %d s: %s\n", segundos, que.c_str());
        std::fflush(stderr);
        std::_Exit(3);
    });
}

Vigilante::~Vigilante()
{
    {
        std::lock_guard<std::mutex> bloqueo(cerrojo);
        terminado = true;
    }
    aviso.notify_one();
    hilo.join();
}

} // namespace pruebas
