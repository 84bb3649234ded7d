#ifndef PAQUETEZIP_H
#define PAQUETEZIP_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

struct zip;
struct zip_file;

// Office packages (.docx, .xlsx) are ZIP archives. These two small classes
// are the only place that talks to libzip.
//
//   paqueteZip  reads an existing package: its entry names in the archive's
//               order, the whole bytes of an entry, or an entry piece by
//               piece (entradaZip) for parts too big to hold whole.
//   escritorZip writes a new package with the entries in the order they were
//               given, compressed with deflate at a settable level, and puts
//               it at its target atomically: the archive is built in memory,
//               written to a unique temporary file beside the target and
//               renamed over it, so a failure never leaves a half-written or
//               missing target, and the target's permissions are kept.

class entradaZip;

class paqueteZip
{
public:
    paqueteZip() = default;
    ~paqueteZip();
    paqueteZip(const paqueteZip &) = delete;
    paqueteZip &operator=(const paqueteZip &) = delete;

    // Opens the package read-only; false (and error()) when the file is
    // missing, unreadable or not a ZIP archive, and when it is refused
    // (rechazado()): past one of the caps below, or naming an entry with an
    // unsafe or repeated name. The caps are checked against the sizes the
    // archive declares, and a read never yields more than the declared size.
    bool abrir(const QString &ruta);
    // The same for a package already in memory, kept until cerrar().
    bool abrirDatos(const QByteArray &datos);
    // The last abrir() refused a hostile or damaged package; its error() is
    // then textoRechazo().
    bool rechazado() const { return paqueteRechazado; }
    static QString textoRechazo();
    void cerrar();
    bool abierto() const { return archivo != nullptr; }

    int numeroEntradas() const { return nombresEntradas.size(); }
    QString nombreEntrada(int indice) const;
    const QStringList &nombres() const { return nombresEntradas; }
    bool contiene(const QString &nombre) const { return nombresEntradas.contains(nombre); }
    // What the entry unpacks to, as the archive declares it; -1 when absent.
    qint64 tamanoEntrada(const QString &nombre) const;

    // The whole entry; false when it is absent, damaged or unreasonably big.
    bool leerEntrada(int indice, QByteArray &datos);
    bool leerEntrada(const QString &nombre, QByteArray &datos);
    // The entry to be read piece by piece; null (and error()) when it is
    // absent or cannot be opened. It must not outlive the package's cerrar().
    std::unique_ptr<entradaZip> abrirEntrada(const QString &nombre);

    QString error() const { return mensajeError; }

    // Caps on what a package may unpack to. A few kilobytes of deflate can
    // expand to gigabytes; no template or workbook of the program comes near
    // these figures, a damaged or hostile archive might claim anything.
    static constexpr qint64 tamanoMaximoEntrada = 128ll * 1024 * 1024;
    static constexpr qint64 tamanoMaximoPaquete = 256ll * 1024 * 1024; // all entries together
    static constexpr int maximoEntradas = 10000;
    // An entry bigger than umbralProporcion may not unpack to more than
    // proporcionMaxima times its compressed size (real parts stay well below).
    static constexpr qint64 proporcionMaxima = 100;
    static constexpr qint64 umbralProporcion = 1024 * 1024;

    // An entry name that is a plain relative path inside the package: not
    // empty, no leading "/", no backslash, no drive, no "." or ".." or empty
    // segment, no control characters ("word/" names a folder).
    static bool nombreSeguro(const QString &nombre);

private:
    bool rechazar();
    bool comprobarEntradas();

    zip *archivo = nullptr;
    QByteArray datosEnMemoria; // what an archive opened by abrirDatos reads
    QStringList nombresEntradas;
    QString mensajeError;
    bool paqueteRechazado = false;
};

// One entry of an open package read in pieces: never more than its declared
// size, and the read that reaches its end checks its checksum.
class entradaZip
{
public:
    ~entradaZip();
    entradaZip(const entradaZip &) = delete;
    entradaZip &operator=(const entradaZip &) = delete;

    // Up to maximo bytes into destino: how many were read, 0 at the end of a
    // whole entry, -1 when it is damaged (error() says why).
    qint64 leer(char *destino, qint64 maximo);
    qint64 tamano() const { return total; }
    QString error() const { return mensajeError; }

private:
    friend class paqueteZip;
    entradaZip(zip_file *fichero, const QString &nombre, qint64 tamano);

    zip_file *fichero;
    QString nombre;
    qint64 total;
    qint64 leidos = 0;
    bool fallida = false;
    QString mensajeError;
};

class escritorZip
{
public:
    // nivelCompresion: deflate level 1 (fastest) to 9 (smallest); 0 stores the
    // entries uncompressed (a package kept in memory, never written to disk).
    explicit escritorZip(int nivelCompresion = 6);

    // Entries are written in the order they are added. A name ending in "/" is
    // a folder entry (its bytes are ignored). A repeated name makes guardar fail.
    void anadirEntrada(const QString &nombre, const QByteArray &datos);
    int numeroEntradas() const { return entradas.size(); }

    // Writes the package to destino (replacing a file there only once the new
    // one is complete). False, with error(), when anything fails; the target
    // is then as it was.
    bool guardar(const QString &destino);

    // The package as bytes, for callers that keep it elsewhere.
    bool construir(QByteArray &paquete);

    QString error() const { return mensajeError; }

private:
    int nivel;
    QList<QPair<QString, QByteArray>> entradas; // alive until the archive is closed
    QString mensajeError;
};

#endif // PAQUETEZIP_H
