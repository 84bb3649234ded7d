#ifndef BLOQUEOESCRITURA_H
#define BLOQUEOESCRITURA_H

// Another workstation on the same SQLite file: a connection of its own, on a
// thread of its own, that begins a transaction, runs its statements in it and
// keeps the lock they took until it is let go: the write lock (its save, an
// appointment), a read that a commit must wait for (its full read), or the
// whole file (its commit under way).
//
// While it holds the lock, the connections of this process that wait for it
// are watched: SQLite's busy wait sleeps between two tries for a lock through
// the VFS, and every connection opened once the first of these objects exists
// goes through a VFS that is the default one but for that sleep. So a test
// knows that a save waited, and decides what the wait finds, without waiting
// for any time to pass: the sleeps take no time, and the lock goes at the
// first sleep, once the sleeps asked for add up to a given time, or never, so
// that the whole wait the connection allows passes at once and its operation
// fails as it would after that wait. Or the first sleep makes the holder roll
// its write back instead, as a workstation whose save fails does.

#include <QMetaType>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

struct sqlite3_vfs;

namespace pruebas {

class BloqueoEscritura
{
public:
    enum class Espera {
        Suelta,    // a connection's first sleep waiting for the lock lets it go
        NoSuelta,  // the lock stays until soltar(); waiting connections give up
        Deshace,   // as Suelta, but the write is rolled back, not committed
        SueltaTras // it goes once one thread's sleeps add up to `msSoltar`
    };
    enum class Cerrojo {
        Escritura, // BEGIN IMMEDIATE: no other write starts; reads go on
        Lectura,   // BEGIN, and the statements read: no other write commits
        Exclusivo  // BEGIN EXCLUSIVE: nobody else reads or writes
    };

    // Begins the transaction of kind `tipo` and runs `sentencias` (one or
    // more SQL statements) within it; returns once that is done or failed.
    BloqueoEscritura(const QString &rutaSqlite, const QString &sentencias, Espera modo,
                     Cerrojo tipo = Cerrojo::Escritura, int msSoltar = 0);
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

    // Runs at every sleep of a connection waiting for the lock, on that
    // connection's thread, before the lock may go. Set it before anything
    // waits.
    void alEsperar(std::function<void()> accion) { enCadaEspera = std::move(accion); }

private:
    void trabajar(const QByteArray &ruta, const QByteArray &sentencias);
    static int dormir(sqlite3_vfs *vfs, int microsegundos);

    Espera espera;
    Cerrojo tipoCerrojo;
    long long microsegundosSoltar;
    std::function<void()> enCadaEspera;
    std::map<std::thread::id, long long> porHilo; // microseconds slept, under cerrojo
    bool tomado = false;
    bool confirmado = false;
    QString motivo;
    std::atomic<int> numeroEsperas{0};
    std::atomic<long long> microsegundos{0};

    std::mutex cerrojo;
    std::mutex cerrojoSoltar;
    std::condition_variable aviso;
    bool listo = false; // the thread took the lock (or failed)
    bool debeSoltar = false;
    std::thread hilo;
};

} // namespace pruebas

// For tables of cases over the locks.
Q_DECLARE_METATYPE(pruebas::BloqueoEscritura::Cerrojo)

#endif // BLOQUEOESCRITURA_H
