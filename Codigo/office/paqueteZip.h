#ifndef PAQUETEZIP_H
#define PAQUETEZIP_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct zip;

// Office packages (.docx, .xlsx) are ZIP archives. These two small classes
// are the only place that talks to libzip.
//
//   paqueteZip  reads an existing package: its entry names in the archive's
//               order and the whole bytes of an entry.
//   escritorZip writes a new package with the entries in the order they were
//               given, compressed with deflate at a settable level, and puts
//               it at its target atomically: the archive is built in memory,
//               written to a unique temporary file beside the target and
//               renamed over it, so a failure never leaves a half-written or
//               missing target, and the target's permissions are kept.

class paqueteZip
{
public:
    paqueteZip() = default;
    ~paqueteZip();
    paqueteZip(const paqueteZip &) = delete;
    paqueteZip &operator=(const paqueteZip &) = delete;

    // Opens the package read-only; false (and error()) when the file is
    // missing, unreadable or not a ZIP archive.
    bool abrir(const QString &ruta);
    void cerrar();
    bool abierto() const { return archivo != nullptr; }

    int numeroEntradas() const { return nombresEntradas.size(); }
    QString nombreEntrada(int indice) const;
    const QStringList &nombres() const { return nombresEntradas; }
    bool contiene(const QString &nombre) const { return nombresEntradas.contains(nombre); }

    // The whole entry; false when it is absent, damaged or unreasonably big.
    bool leerEntrada(int indice, QByteArray &datos);
    bool leerEntrada(const QString &nombre, QByteArray &datos);

    QString error() const { return mensajeError; }

    // Entries bigger than this are refused rather than read into memory: no
    // template or workbook of the program comes near it, a damaged or hostile
    // archive might claim any size.
    static constexpr qint64 tamanoMaximoEntrada = 512ll * 1024 * 1024;

private:
    zip *archivo = nullptr;
    QStringList nombresEntradas;
    QString mensajeError;
};

class escritorZip
{
public:
    // nivelCompresion: deflate level 1 (fastest) to 9 (smallest).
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
