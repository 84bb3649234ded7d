#ifndef LANZADORINSTALADOR_H
#define LANZADORINSTALADOR_H

// Arranca un instalador descargado sólo si es el que anunció el servidor: su
// SHA-256 tiene que coincidir con el de la respuesta de versión.

#include <QString>

class lanzadorInstalador
{
public:
    enum class resultado {
        Iniciado,       // huella correcta y el instalador arrancó
        SinHuella,      // el servidor no dio huella: no se arranca nada
        HuellaDistinta, // el fichero guardado no es el anunciado: no se arranca
        NoIniciado      // huella correcta pero el proceso no arrancó
    };

    virtual ~lanzadorInstalador();

    // Comprueba el fichero contra la huella (hexadecimal, mayúsculas o
    // minúsculas) y sólo entonces lo arranca.
    resultado lanzar(const QString &ruta, const QString &sha256Esperado);

    // Termina el programa para que el instalador pueda sustituirlo; sólo este
    // proceso.
    virtual void terminarPrograma();

    // SHA-256 del fichero en hexadecimal en minúsculas; vacío si no se puede leer.
    static QString sha256Fichero(const QString &ruta);

protected:
    virtual bool iniciarProceso(const QString &ruta);
};

#endif // LANZADORINSTALADOR_H
