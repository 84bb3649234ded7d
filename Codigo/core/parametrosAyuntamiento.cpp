// The parameter lists of each installation (health centres, professional
// types and group appointment types). Each lookup reads the resource file
// again: it is small, and so there is no state to keep.
#include "core/parametrosAyuntamiento.h"

#include "core/objetoAuxiliar.h"

#include <QDomDocument>
#include <QFile>

QList<parametrosAyuntamiento::lista>
parametrosAyuntamiento::leerListas(const QString &codigoAyuntamiento, bool *leido)
{
    QList<lista> listas;
    if (leido)
        *leido = false;
    QFile fichero(QStringLiteral(":/datos/ParametrosEspecificos/") + codigoAyuntamiento
                  + QStringLiteral(".xml"));
    if (!fichero.open(QIODevice::ReadOnly))
        return listas;
    QDomDocument documento;
    if (!documento.setContent(&fichero))
        return listas;
    const QDomNodeList items = documento.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i) {
        const QDomElement item = items.at(i).toElement();
        lista l;
        l.nombre = item.attribute(QStringLiteral("text"));
        const QDomNodeList valores = item.elementsByTagName(QStringLiteral("valor"));
        for (int j = 0; j < valores.count(); ++j)
            l.valores.append(valores.at(j).toElement().text());
        listas.append(l);
    }
    if (leido)
        *leido = true;
    return listas;
}

int parametrosAyuntamiento::codigoDeTexto(const QMap<int, QString> &lista, const QString &texto,
                                          int siFalta)
{
    // QMap walks its keys in ascending order, so the first match is the lowest.
    for (auto it = lista.cbegin(); it != lista.cend(); ++it)
        if (it.value() == texto)
            return it.key();
    return siFalta;
}

namespace {

const QString kListaCentrosSalud = QStringLiteral("CentrosSalud");
const QString kListaTipoProfesional = QStringLiteral("TipoProfesional");
const QString kListaTipoCitaGrupal = QStringLiteral("TipoCitaGrupal");

// The entries of each list of that name, in document order.
QList<QStringList> valoresDeLista(const QString &codigoAyuntamiento, const QString &nombre)
{
    QList<QStringList> valores;
    for (const parametrosAyuntamiento::lista &l :
         parametrosAyuntamiento::leerListas(codigoAyuntamiento))
        if (l.nombre == nombre)
            valores.append(l.valores);
    return valores;
}

// Position (from 0) of the first <valor> whose text matches exactly; 0
// ("Desconocido") when there is none.
int indiceEnLista(const QString &nombre, const QString &codigoAyuntamiento, const QString &lista)
{
    for (const QStringList &valores : valoresDeLista(codigoAyuntamiento, lista)) {
        const int i = valores.indexOf(nombre);
        if (i >= 0)
            return i;
    }
    return 0;
}

// Text of the <valor> at that position; empty when no list has it.
QString nombreEnLista(int posicion, const QString &codigoAyuntamiento, const QString &lista)
{
    if (posicion < 0)
        return QString();
    for (const QStringList &valores : valoresDeLista(codigoAyuntamiento, lista)) {
        if (posicion < valores.size())
            return valores.at(posicion);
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
    for (const QStringList &textos : valoresDeLista(ayuntamiento.codigoAyuntamiento, lista)) {
        for (int i = valores.size(); i < textos.size(); ++i)
            valores.insert(i, textos.at(i));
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
