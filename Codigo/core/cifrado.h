#ifndef CIFRADO_H
#define CIFRADO_H

// Field cipher support: the installation's cipher keys and the small 64-bit-key
// string cipher used by SQLite-file installations. The two field operations
// themselves are objetoAuxiliar::cifrarTexto / objetoAuxiliar::descifrarTexto.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// ---------------------------------------------------------------------------
// Cipher keys. They are never compiled into the program: every installation
// carries them in the key file "claves.xml" beside the executable:
//
//   <clavesCifrado>
//     <claveTextoAES>60 lower-case hexadecimal characters</claveTextoAES>
//     <claveTextoXOR>60 lower-case hexadecimal characters</claveTextoXOR>
//     <claveCifrado64>unsigned 64-bit number, in decimal</claveCifrado64>
//   </clavesCifrado>
//
// The keys are set once at start, before any other thread runs, and read-only
// afterwards. Until they are set every cipher operation gives the empty text.
// ---------------------------------------------------------------------------

// Name of the key file inside the executable's folder.
extern const char *const nombreFicheroClaves;

// Loads "<carpeta>/claves.xml" (read as the other configuration files are, see
// xmlSeguro.h). On failure (missing, unreadable, not well-formed or refused, a
// key missing or not of its form) the keys already set stay as they were, false
// is returned and *mensajeError (when given) holds a Spanish text for the user.
bool cargarClavesCifrado(const QString &carpeta, QString *mensajeError = nullptr);
// The same from the key file's content already read; ruta names it in messages.
bool cargarClavesCifrado(const QByteArray &contenido, const QString &ruta,
                         QString *mensajeError = nullptr);

// Sets the three keys directly (tests and tools). Both texts must be 60 lower-case
// hexadecimal characters; otherwise nothing changes and false is returned.
bool fijarClavesCifrado(const QString &claveTextoAES, const QString &claveTextoXOR,
                        quint64 claveCifrado64, QString *mensajeError = nullptr);

// True once a valid set of keys has been loaded or set.
bool clavesCifradoCargadas();

// True when the keys set are the development installation's, which are public:
// no other installation may store data with them.
bool clavesCifradoDeDesarrollo();

// ---------------------------------------------------------------------------
// cifradoClave64: enciphers byte strings with a 64-bit key into a frame
//   version (3) | flags | lead byte | integrity value | payload
// where everything from the lead byte on is chained-XORed with the key bytes.
// Flags: 0x01 payload compressed, 0x02 16-bit checksum, 0x04 SHA-1 digest.
// ---------------------------------------------------------------------------
class cifradoClave64
{
public:
    enum { versionTrama = 3 };
    enum { bitComprimido = 0x01, bitSumaControl = 0x02, bitHash = 0x04 };
    enum { compresionAutomatica = 0, compresionSiempre = 1, compresionNunca = 2 };
    enum { proteccionNinguna = 0, proteccionSumaControl = 1, proteccionHash = 2 };
    enum { errorNinguno = 0, errorSinClave = 1, errorVersion = 2, errorIntegridad = 3 };

    cifradoClave64();
    explicit cifradoClave64(quint64 clave);

    void fijarClave(quint64 clave);

    QByteArray cifrarABytes(const QByteArray &texto);
    QByteArray cifrarABytes(const QString &texto);
    QString cifrarATexto(const QString &texto);
    QString cifrarATexto(const QByteArray &texto);

    QByteArray descifrarABytes(const QByteArray &cifrado);
    QByteArray descifrarABytes(const QString &cifrado);
    QString descifrarATexto(const QString &cifrado);
    QString descifrarATexto(const QByteArray &cifrado);

    quint64 clave = 0;
    QByteArray partesClave; // 8 key bytes, least significant first; empty without key
    int modoCompresion = compresionAutomatica;
    int modoProteccion = proteccionSumaControl;
    int ultimoError = errorNinguno;

private:
    void dividirClave();
};

#endif // CIFRADO_H
