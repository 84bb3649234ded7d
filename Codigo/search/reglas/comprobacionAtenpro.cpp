/*
 * Finds ATENPRO sub-records shared by several women, and women with incidents but no ATENPRO
 * number, and turns both into rows for the check's tables. gruposRepetidos feeds filasRepetidos
 * and also listaCorreccion, which builds edited copies of the sharers without incidents, each with
 * a sub-record of her own. atenproVacios feeds filasVacios.
 */
#include "search/reglas/comprobacionAtenpro.h"

#include "core/estadoFila.h"

namespace comprobacionAtenpro {

using M = objetoAuxiliar::datosMujer;

gruposAtenpro gruposRepetidos(const mapaMujeres &mujeres)
{
    gruposAtenpro grupos;
    // The first woman met with each key, until a second one shows up.
    QMap<int, M> primeras;
    for (auto it = mujeres.cbegin(); it != mujeres.cend(); ++it) {
        const int k = it->atenpro.id;
        // A negative sub-record id becomes a large unsigned group key, for example -1 gives
        // 4294967295. primeras keeps the signed id.
        const quint64 clave = quint64(quint32(k));
        auto primera = primeras.find(k);
        // Trace with women 3, 5 and 8 sharing id 12: at 3 she waits in primeras; at 5 the group
        // becomes [5, 3] and 3 leaves primeras; at 8 the group already exists, so it becomes [5,
        // 3, 8].
        if (primera != primeras.end()) {
            QList<M> &grupo = grupos[clave];
            grupo << *it << *primera;
            primeras.erase(primera);
        } else if (grupos.contains(clave)) {
            grupos[clave] << *it;
        } else {
            primeras.insert(k, *it);
        }
    }
    return grupos;
}

QStringList cabecerasRepetidos()
{
    return {QStringLiteral("Número"), QStringLiteral("Número Repetidos"),
            QStringLiteral("Numero Incidencias")};
}

QList<filaTabla> filasRepetidos(const gruposAtenpro &grupos)
{
    QList<filaTabla> filas;
    const QString guion = QStringLiteral(" - ");
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
        // A group with no women has no first or last, so it gives no row.
        if (it->isEmpty())
            continue;
        const M &primera = it->first();
        const M &ultima = it->last();
        filaTabla f;
        // With the group [5, 3, 8] the id cell reads "5 - 8", so women between the first and the
        // last appear in no cell.
        f.celdas << primera.atenpro.numero
                 << QString::number(primera.id) + guion + QString::number(ultima.id)
                 << QString::number(primera.incidenciasAtenpro.size()) + guion
                + QString::number(ultima.incidenciasAtenpro.size());
        f.clave = QString::number(it.key());
        filas << f;
    }
    return filas;
}

QList<M> atenproVacios(const mapaMujeres &mujeres)
{
    QList<M> vacios;
    for (const M &m : mujeres) {
        if (m.atenpro.numero.isEmpty() && !m.incidenciasAtenpro.isEmpty())
            vacios << m;
    }
    return vacios;
}

QStringList cabecerasVacios()
{
    return {QStringLiteral("Expediente Municipal"), QStringLiteral("Nombre"),
            QStringLiteral("Numero de Incidencias")};
}

QList<filaTabla> filasVacios(const QList<M> &vacios)
{
    QList<filaTabla> filas;
    for (const M &m : vacios) {
        filaTabla f;
        f.celdas << m.numeroExpedienteMunicipal << m.nombre + QLatin1Char(' ') + m.apellido1
                 << QString::number(m.incidenciasAtenpro.size());
        f.clave = QString::number(m.id);
        filas << f;
    }
    return filas;
}

QList<M> listaCorreccion(const gruposAtenpro &grupos)
{
    QList<M> lista;
    for (const QList<M> &grupo : grupos) {
        for (const M &m : grupo) {
            // A woman with incidents keeps the shared row. If no woman in a group has incidents,
            // every one of them gets a new row and none keeps the old one.
            if (!m.incidenciasAtenpro.isEmpty())
                continue;
            M corregida = m;
            corregida.estadoEnBaseDatos = estadoFila::Editada;
            // A new row of her own (id 0, state 1): the writer inserts it and
            // points her Mujer row at it; the shared row is left as it is.
            objetoAuxiliar::datosAtenpro nuevo;
            nuevo.estadoEnBaseDatos = estadoFila::Nueva;
            corregida.atenpro = nuevo;
            lista << corregida;
        }
    }
    return lista;
}

} // namespace comprobacionAtenpro
