#ifndef VIGILANTE_H
#define VIGILANTE_H

// A watchdog for code that could hang where no timer fires (an endless loop
// inside the event machinery): while a Vigilante lives, a thread of its own
// waits; if the scope has not ended after `segundos`, it writes what hung and
// ends the test program with a failure, so a regression fails instead of
// holding the whole suite.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace pruebas {

class Vigilante
{
public:
    explicit Vigilante(std::string que, int segundos = 120);
    ~Vigilante();
    Vigilante(const Vigilante &) = delete;
    Vigilante &operator=(const Vigilante &) = delete;

private:
    std::mutex cerrojo;
    std::condition_variable aviso;
    bool terminado = false;
    std::thread hilo;
};

} // namespace pruebas

#endif // VIGILANTE_H
