/*
 * Sets up a test process once, then builds a test installation's pieces on top of it: parameter
 * lists read for a given installation code, and copies of the template database bundled as a
 * resource.
 */
#include "instalacionPrueba.h"

#include "core/cifrado.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace pruebas {

bool prepararEntorno()
{
    // A function-local static runs the lambda only on the first call, so the setup is done once
    // per process; its result is cached, so a failed key setting is not retried.
    static const bool clavesFijadas = [] {
        QStandardPaths::setTestModeEnabled(true);
        objetoAuxiliar::registrarTipos();
        // Keys of the tests only; real installations carry their own key file.
        return fijarClavesCifrado(
            QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789ab"),
            QStringLiteral("fedcba9876543210fedcba9876543210fedcba9876543210fedcba987654"),
            0x1234567890ABCDEFULL);
    }();
    return clavesFijadas;
}

QMap<int, QString> listaParametros(const QString &nombreLista, const QString &codigoAyuntamiento)
{
    objetoAuxiliar::datosAyuntamiento instalacion;
    // Only the code is filled; it is the one member this lookup is given to choose the
    // installation's parameter file.
    instalacion.codigoAyuntamiento = codigoAyuntamiento;
    return objetoAuxiliar::listaParametros(nombreLista, instalacion);
}

QString copiarBaseDatosPlantilla(const QString &carpeta, const QString &nombre)
{
    QDir().mkpath(carpeta);
    const QString destino = carpeta + QLatin1Char('/') + nombre;
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is removed
    // first.
    QFile::remove(destino);
    if (!QFile::copy(QStringLiteral(":/datos/dbMujer.sqlite"), destino))
        return QString();
    // A file copied out of the resource system comes out read-only, and the database must be
    // writable.
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return destino;
}

QString baseDatosDePrueba(const QString &carpeta, int tipoInstalacion)
{
    const QString ruta = copiarBaseDatosPlantilla(carpeta);
    // The && skips adapting when the copy failed, and an adapting failure also yields an empty
    // path.
    return !ruta.isEmpty() && adaptarBaseDatosPrueba(ruta, tipoInstalacion) ? ruta : QString();
}

objetoAuxiliar::datosAyuntamiento instalacionPrueba(int tipoInstalacion)
{
    objetoAuxiliar::datosAyuntamiento datos;
    datos.nombreAyuntamiento = QStringLiteral("Desarrollo");
    datos.codigoAyuntamiento = QStringLiteral("000000000000");
    datos.tipoInstalacion = tipoInstalacion;
    return datos;
}

} // namespace pruebas
