/*
 * Starts a file detached only after its SHA-256 equals the expected digest. Both the start and the
 * program's end go through procesos, and iniciarProceso is virtual so a subclass can replace the
 * start.
 */
#include "plataforma/lanzadorInstalador.h"

#include "plataforma/procesos.h"

#include <QCryptographicHash>
#include <QFile>

lanzadorInstalador::~lanzadorInstalador() = default;

lanzadorInstalador::resultado lanzadorInstalador::lanzar(const QString &ruta,
                                                         const QString &sha256Esperado)
{
    // Trimming and lower-casing let an upper-case digest equal the lower-case hex that
    // sha256Fichero produces.
    const QString esperado = sha256Esperado.trimmed().toLower();
    if (esperado.isEmpty())
        return resultado::SinHuella;
    const QString real = sha256Fichero(ruta);
    // A file that cannot be read gives an empty digest and counts as a mismatch, never as a match.
    if (real.isEmpty() || real != esperado)
        return resultado::HuellaDistinta;
    return iniciarProceso(ruta) ? resultado::Iniciado : resultado::NoIniciado;
}

void lanzadorInstalador::terminarPrograma()
{
    procesos::terminarEsteProceso(0);
}

QString lanzadorInstalador::sha256Fichero(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash h(QCryptographicHash::Sha256);
    // addData reads the open file to its end and is false when the reading fails.
    if (!h.addData(&f))
        return QString();
    return QString::fromLatin1(h.result().toHex());
}

bool lanzadorInstalador::iniciarProceso(const QString &ruta)
{
    return procesos::iniciarDesacoplado(ruta);
}
