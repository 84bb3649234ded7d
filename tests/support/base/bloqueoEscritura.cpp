#include "bloqueoEscritura.h"

#include <sqlite3.h>

namespace pruebas {

namespace {

sqlite3_vfs *vfsReal = nullptr;
sqlite3_vfs vfsEspera;

// The object whose lock connections are waiting for now, if any.
std::mutex cerrojoActivo;
BloqueoEscritura *activo = nullptr;
std::thread::id hiloActivo;

} // namespace

int BloqueoEscritura::dormir(sqlite3_vfs *, int microsegundos)
{
    BloqueoEscritura *bloqueo = nullptr;
    {
        std::lock_guard<std::mutex> guarda(cerrojoActivo);
        // The holder's own connection sleeps as usual.
        if (activo && std::this_thread::get_id() != hiloActivo)
            bloqueo = activo;
    }
    if (!bloqueo)
        return vfsReal->xSleep(vfsReal, microsegundos);
    ++bloqueo->numeroEsperas;
    bloqueo->microsegundos += microsegundos;
    long long esperadoAqui = 0;
    {
        std::lock_guard<std::mutex> guarda(bloqueo->cerrojo);
        esperadoAqui = bloqueo->porHilo[std::this_thread::get_id()] += microsegundos;
    }
    if (bloqueo->enCadaEspera)
        bloqueo->enCadaEspera();
    // The waiting connection keeps no lock that the holder's commit needs
    // while it sleeps (a write waiting for a reader keeps only its own
    // pending write), so the holder can end its write now (commit, or roll
    // back); the next try finds the file free.
    if (bloqueo->espera == Espera::Suelta || bloqueo->espera == Espera::Deshace
        || (bloqueo->espera == Espera::SueltaTras && esperadoAqui >= bloqueo->microsegundosSoltar))
        bloqueo->soltar();
    return microsegundos;
}

BloqueoEscritura::BloqueoEscritura(const QString &rutaSqlite, const QString &sentencias,
                                   Espera modo, Cerrojo tipo, int msSoltar)
    : espera(modo)
    , tipoCerrojo(tipo)
    , microsegundosSoltar(msSoltar * 1000LL)
{
    static const bool registrado = [] {
        vfsReal = sqlite3_vfs_find(nullptr);
        if (!vfsReal)
            return false;
        vfsEspera = *vfsReal;
        vfsEspera.zName = "bexilo_espera";
        vfsEspera.xSleep = &BloqueoEscritura::dormir;
        return sqlite3_vfs_register(&vfsEspera, 1) == SQLITE_OK;
    }();
    if (!registrado) {
        motivo = QStringLiteral("no se ha podido registrar el VFS de las esperas");
        return;
    }
    hilo = std::thread(&BloqueoEscritura::trabajar, this, rutaSqlite.toUtf8(), sentencias.toUtf8());
    {
        std::unique_lock<std::mutex> guarda(cerrojo);
        aviso.wait(guarda, [this] { return listo; });
    }
    if (tomado) {
        std::lock_guard<std::mutex> guarda(cerrojoActivo);
        activo = this;
        hiloActivo = hilo.get_id();
    }
}

BloqueoEscritura::~BloqueoEscritura()
{
    soltar();
}

bool BloqueoEscritura::soltar()
{
    {
        std::lock_guard<std::mutex> guarda(cerrojoActivo);
        if (activo == this)
            activo = nullptr;
    }
    // Several connections waiting at once (a read on several threads) may
    // all come to let it go.
    std::lock_guard<std::mutex> unaVez(cerrojoSoltar);
    if (hilo.joinable()) {
        {
            std::lock_guard<std::mutex> guarda(cerrojo);
            debeSoltar = true;
        }
        aviso.notify_all();
        hilo.join();
    }
    return confirmado;
}

void BloqueoEscritura::trabajar(const QByteArray &ruta, const QByteArray &sentencias)
{
    sqlite3 *db = nullptr;
    QString fallo;
    bool correcto
        = sqlite3_open_v2(ruta.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (!correcto)
        fallo = QString::fromUtf8(db ? sqlite3_errmsg(db) : "sin memoria");
    else
        sqlite3_busy_timeout(db, 10000);
    auto ejecutar = [&](const char *sql) {
        if (!correcto)
            return;
        char *error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            correcto = false;
            fallo = QString::fromUtf8(error ? error : sqlite3_errmsg(db)) + QStringLiteral(": ")
                + QString::fromUtf8(sql);
        }
        sqlite3_free(error);
    };
    switch (tipoCerrojo) {
    case Cerrojo::Escritura: ejecutar("BEGIN IMMEDIATE"); break;
    case Cerrojo::Lectura: ejecutar("BEGIN"); break;
    case Cerrojo::Exclusivo: ejecutar("BEGIN EXCLUSIVE"); break;
    }
    ejecutar(sentencias.constData());
    // A read transaction holds its lock from its first read on.
    if (correcto && tipoCerrojo == Cerrojo::Lectura)
        ejecutar("SELECT COUNT(*) FROM sqlite_master");
    if (!correcto && db && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    {
        std::lock_guard<std::mutex> guarda(cerrojo);
        tomado = correcto;
        motivo = fallo;
        listo = true;
    }
    aviso.notify_all();

    if (correcto) {
        {
            std::unique_lock<std::mutex> guarda(cerrojo);
            aviso.wait(guarda, [this] { return debeSoltar; });
        }
        ejecutar(espera == Espera::Deshace ? "ROLLBACK" : "COMMIT");
        if (!correcto) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            std::lock_guard<std::mutex> guarda(cerrojo);
            motivo = fallo;
        }
        confirmado = correcto;
    }
    sqlite3_close(db);
}

} // namespace pruebas
