#ifndef BLOQUEOESCRITURA_H
#define BLOQUEOESCRITURA_H

// Another workstation writing to the same SQLite file: a connection of its
// own, on a thread of its own, that takes the file's write lock (BEGIN
// IMMEDIATE), makes its write and keeps the lock until it is let go.
//
// While it holds the lock, the connections of this process that wait for it
// are watched: SQLite's busy wait sleeps between two tries for a lock through
// the VFS, and every connection opened once the first of these objects exists
// goes through a VFS that is the default one but for that sleep. So a test
// knows that a save waited, and decides what the wait finds, without waiting
// for any time to pass: the first sleep lets the lock go and the next try
// finds the file free, or the lock stays and the sleeps take no time, so the
// whole wait the connection allows passes at once and its operation fails as
// it would after that wait. Or the first sleep makes the holder roll its
// write back instead, as a workstation whose save fails does.

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3_vfs;

namespace pruebas {

class BloqueoEscritura
{
public:
    enum class Espera {
        Suelta,   // a connection's first sleep waiting for the lock lets it go
        NoSuelta, // the lock stays until soltar(); waiting connections give up
        Deshace   // as Suelta, but the write is rolled back, not committed
    };

    // Takes the write lock of the file and runs `escritura` (one or more SQL
    // statements) within it; returns once that is done or failed.
    BloqueoEscritura(const QString &rutaSqlite, const QString &escritura, Espera modo);
    // Lets the lock go, when still held, and ends the thread.
    ~BloqueoEscritura();
    BloqueoEscritura(const BloqueoEscritura &) = delete;
    BloqueoEscritura &operator=(const BloqueoEscritura &) = delete;

    // Whether the lock is taken and the write made; error() says why not.
    bool bloqueando() const { return tomado; }
    QString error() const { return motivo; }

    // Commits the write (rolls it back with Deshace), which lets the lock go,
    // and waits until that is done. True when that succeeded.
    bool soltar();

    // The sleeps of connections waiting for the lock while this object held
    // it, and the time they asked for in all, in microseconds.
    int esperas() const { return numeroEsperas; }
    long long microsegundosEsperados() const { return microsegundos; }

private:
    void trabajar(const QByteArray &ruta, const QByteArray &escritura);
    static int dormir(sqlite3_vfs *vfs, int microsegundos);

    Espera espera;
    bool tomado = false;
    bool confirmado = false;
    QString motivo;
    std::atomic<int> numeroEsperas{0};
    std::atomic<long long> microsegundos{0};

    std::mutex cerrojo;
    std::condition_variable aviso;
    bool listo = false; // the thread took the lock (or failed)
    bool debeSoltar = false;
    std::thread hilo;
};

} // namespace pruebas

#endif // BLOQUEOESCRITURA_H
