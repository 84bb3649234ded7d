// The parameter lists of each installation (health centres, professional
// types and group appointment types). Each lookup reads the resource file
// again: it is small, and so there is no state to keep.
#include "core/objetoAuxiliar.h"

#include <QDomDocument>
#include <QFile>

namespace {

const QString kListaCentrosSalud = QStringLiteral("CentrosSalud");
const QString kListaTipoProfesional = QStringLiteral("TipoProfesional");
const QString kListaTipoCitaGrupal = QStringLiteral("TipoCitaGrupal");

// The <item> elements of the list asked for, in document order. Empty when
// the installation's file does not exist or cannot be parsed.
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

// Position (from 0) of the first <valor> whose text matches exactly; 0
// ("Desconocido") when there is none.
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

// Text of the <valor> at that position; empty when no list has it.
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

QMap<int, QString> objetoAuxiliar::listaParametros(const QString &lista,
                                                   datosAyuntamiento ayuntamiento)
{
    // Position p takes its text from the first item of that name that has a
    // p-th value, as nombreEnLista does.
    QMap<int, QString> valores;
    for (const QDomElement &item : itemsDeLista(ayuntamiento.codigoAyuntamiento, lista)) {
        const QDomNodeList nodos = item.elementsByTagName(QStringLiteral("valor"));
        for (int i = valores.size(); i < nodos.count(); ++i)
            valores.insert(i, nodos.at(i).toElement().text());
    }
    return valores;
}

int objetoAuxiliar::posicionCentroSaludOtro(int tipoInstalacion)
{
    // Each installation kind's "other" centre has a fixed position in its
    // list; the other kinds have no "other" entry.
    switch (tipoInstalacion) {
    case 1: return 3;
    case 3: return 7;
    default: return 0;
    }
}
