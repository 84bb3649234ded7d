#include "instalacionPrueba.h"

#include "core/cifrado.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStandardPaths>

namespace pruebas {

bool prepararEntorno()
{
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
    QMap<int, QString> lista;
    QFile fichero(QStringLiteral(":/datos/ParametrosEspecificos/%1.xml").arg(codigoAyuntamiento));
    if (!fichero.open(QIODevice::ReadOnly))
        return lista;
    QDomDocument documento;
    if (!documento.setContent(&fichero))
        return lista;
    const QDomNodeList items = documento.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement item = items.at(i).toElement();
        if (item.attribute(QStringLiteral("text")) != nombreLista)
            continue;
        const QDomNodeList valores = item.elementsByTagName(QStringLiteral("valor"));
        for (int j = 0; j < valores.size(); ++j)
            lista.insert(j, valores.at(j).toElement().text());
        break;
    }
    return lista;
}

QString copiarBaseDatosPlantilla(const QString &carpeta, const QString &nombre)
{
    QDir().mkpath(carpeta);
    const QString destino = carpeta + QLatin1Char('/') + nombre;
    QFile::remove(destino);
    if (!QFile::copy(QStringLiteral(":/datos/dbMujer.sqlite"), destino))
        return QString();
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return destino;
}

QString baseDatosDePrueba(const QString &carpeta, int tipoInstalacion)
{
    const QString ruta = copiarBaseDatosPlantilla(carpeta);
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
