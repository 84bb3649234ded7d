/*
 * Maps each export outcome to the title and detail of its message box, and copies the template to
 * a new file at the chosen path. When that file cannot be created, a test file is made in the
 * folder to tell a folder that cannot be written from other failures.
 */
#include "exchange/reglas/resultadoExportacion.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "core/ficherosPrivados.h"

namespace resultadoExportacion {

namespace {

const QString textoError = QStringLiteral("Error a la exportacion");

// Whether a new file can be made in the folder of ruta: tried, since the
// permission bits do not tell it (an administrator writes anywhere, a
// read-only mount refuses everybody).
bool carpetaEscribible(const QString &ruta)
{
    const QString carpeta = QFileInfo(ruta).absolutePath();
    if (!QFileInfo(carpeta).isDir())
        return false;
    // QTemporaryFile fills in the XXXXXX and removes the test file when prueba goes out of scope,
    // so nothing is left in the folder.
    QTemporaryFile prueba(carpeta + QStringLiteral("/.bexilo_XXXXXX"));
    return prueba.open();
}

} // namespace

Mensaje mensaje(Resultado resultado)
{
    switch (resultado) {
    case Resultado::SinCategorias:
        return {textoError, QStringLiteral("Seleccione algun parametros para exportar")};
    case Resultado::CopiaFallida:
        return {textoError, QStringLiteral("Error al copiar el fichero en la ruta seleccionada.")};
    case Resultado::SinPermisos:
        return {textoError,
                QStringLiteral("No tiene los permisos para guardar ficheros en esa ruta.")};
    case Resultado::Completa:
        return {QStringLiteral("Finalizada Exportacion"), QStringLiteral("Exportacion Completa")};
    // Cancelada and Fallida fall through to the generic error text below, as would any value the
    // switch does not name.
    case Resultado::Cancelada:
    case Resultado::Fallida: break;
    }
    return {textoError, QStringLiteral("Hay un error en la exportacion intentelo más tarde")};
}

Resultado copiarPlantilla(const QString &plantilla, const QString &destino)
{
    QFile origen(plantilla);
    if (!origen.open(QIODevice::ReadOnly))
        return Resultado::CopiaFallida;
    // The whole template is read before the destination is created, so an unreadable template
    // leaves no empty file behind.
    const QByteArray datos = origen.readAll();
    QFile copia;
    if (!ficherosPrivados::crearFichero(copia, destino))
        return carpetaEscribible(destino) ? Resultado::CopiaFallida : Resultado::SinPermisos;
    // A short write or a failed flush counts as failure; error() is checked again after close
    // because closing can report an error of its own.
    const bool escrito = copia.write(datos) == datos.size() && copia.flush();
    copia.close();
    if (!escrito || copia.error() != QFileDevice::NoError) {
        QFile::remove(destino); // ours, made a moment ago
        return Resultado::CopiaFallida;
    }
    return Resultado::Completa;
}

} // namespace resultadoExportacion
