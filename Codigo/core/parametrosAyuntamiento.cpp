// Listas de parámetros de cada instalación (centros de salud, tipos de
// profesional y tipos de cita grupal). Cada consulta vuelve a leer el fichero
// de recursos: es pequeño y así no hay estado que mantener.
#include "core/objetoAuxiliar.h"

#include <QDomDocument>
#include <QFile>

namespace {

const QString kListaCentrosSalud = QStringLiteral("CentrosSalud");
const QString kListaTipoProfesional = QStringLiteral("TipoProfesional");
const QString kListaTipoCitaGrupal = QStringLiteral("TipoCitaGrupal");

// Los elementos <item> de la lista pedida, en orden del documento. Vacío si el
// fichero de la instalación no existe o no se puede analizar.
QList<QDomElement> itemsDeLista(const QString &codigoAyuntamiento, const QString &lista)
{
    QList<QDomElement> items;
    QFile fichero(QStringLiteral(":/datos/ParametrosEspecificos/") + codigoAyuntamiento
                  + QStringLiteral(".xml"));
    if (!fichero.open(QIODevice::ReadOnly))
        return items;
    QDomDocument documento;
    if (!documento.setContent(&fichero))
        return items;
    const QDomNodeList nodos = documento.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < nodos.count(); ++i) {
        const QDomElement item = nodos.at(i).toElement();
        if (item.attribute(QStringLiteral("text")) == lista)
            items.append(item);
    }
    return items;
}

// Posición (desde 0) del primer <valor> cuyo texto coincide exactamente; 0
// ("Desconocido") cuando no está.
int indiceEnLista(const QString &nombre, const QString &codigoAyuntamiento, const QString &lista)
{
    for (const QDomElement &item : itemsDeLista(codigoAyuntamiento, lista)) {
        const QDomNodeList valores = item.elementsByTagName(QStringLiteral("valor"));
        for (int i = 0; i < valores.count(); ++i) {
            if (valores.at(i).toElement().text() == nombre)
                return i;
        }
    }
    return 0;
}

// Texto del <valor> en esa posición; vacío cuando ninguna lista la tiene.
QString nombreEnLista(int posicion, const QString &codigoAyuntamiento, const QString &lista)
{
    if (posicion < 0)
        return QString();
    for (const QDomElement &item : itemsDeLista(codigoAyuntamiento, lista)) {
        const QDomNodeList valores = item.elementsByTagName(QStringLiteral("valor"));
        if (posicion < valores.count())
            return valores.at(posicion).toElement().text();
    }
    return QString();
}

} // namespace

int objetoAuxiliar::indiceTipoProfesional(const QString &nombre, datosAyuntamiento ayuntamiento)
{
    return indiceEnLista(nombre, ayuntamiento.codigoAyuntamiento, kListaTipoProfesional);
}

QString objetoAuxiliar::nombreTipoProfesional(int posicion, datosAyuntamiento ayuntamiento)
{
    return nombreEnLista(posicion, ayuntamiento.codigoAyuntamiento, kListaTipoProfesional);
}

QString objetoAuxiliar::nombreCentroSalud(int posicion, datosAyuntamiento ayuntamiento)
{
    return nombreEnLista(posicion, ayuntamiento.codigoAyuntamiento, kListaCentrosSalud);
}

int objetoAuxiliar::indiceTipoCitaGrupal(const QString &nombre, datosAyuntamiento ayuntamiento)
{
    return indiceEnLista(nombre, ayuntamiento.codigoAyuntamiento, kListaTipoCitaGrupal);
}

QString objetoAuxiliar::nombreTipoCitaGrupal(int posicion, datosAyuntamiento ayuntamiento)
{
    return nombreEnLista(posicion, ayuntamiento.codigoAyuntamiento, kListaTipoCitaGrupal);
}

int objetoAuxiliar::posicionCentroSaludOtro(int tipoInstalacion)
{
    // El centro "otro" de cada clase de instalación está en una posición fija
    // de su lista; las demás clases no tienen entrada "otro".
    switch (tipoInstalacion) {
    case 1: return 3;
    case 3: return 7;
    default: return 0;
    }
}
