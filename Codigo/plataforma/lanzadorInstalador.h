#ifndef LANZADORINSTALADOR_H
#define LANZADORINSTALADOR_H

// Starts a downloaded installer only when it is the one the server announced:
// its SHA-256 must match the one of the version answer.

#include <QString>

class lanzadorInstalador
{
public:
    enum class resultado {
        Iniciado,       // digest matches and the installer started
        SinHuella,      // the server gave no digest: nothing starts
        HuellaDistinta, // the saved file is not the one announced: not started
        NoIniciado      // digest matches but the process did not start
    };

    virtual ~lanzadorInstalador();

    // Checks the file against the digest (hexadecimal, upper or lower case)
    // and only then starts it.
    resultado lanzar(const QString &ruta, const QString &sha256Esperado);

    // Ends the program so that the installer can replace it; this process
    // only.
    virtual void terminarPrograma();

    // The file's SHA-256 in lower-case hexadecimal; empty when it cannot be read.
    static QString sha256Fichero(const QString &ruta);

protected:
    virtual bool iniciarProceso(const QString &ruta);
};

#endif // LANZADORINSTALADOR_H
