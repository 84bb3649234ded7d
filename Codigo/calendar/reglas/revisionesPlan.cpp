/*
 * Builds the header and the cell texts of the review list from plan items. Each woman and
 * professional is looked up in the maps passed in; nothing is read from a store.
 */
#include "calendar/reglas/revisionesPlan.h"

#include <algorithm>

namespace revisionesPlan {

QStringList cabecera()
{
    return {QStringLiteral("Nombre"), QStringLiteral("Perfil"), QStringLiteral("Item"),
            QStringLiteral("Profesional"), QStringLiteral("Proxima Revision")};
}

QList<QStringList> filas(QList<objetoAuxiliar::datosPlanIndividualizado> items,
                         const QMap<quint64, objetoAuxiliar::datosMujer> &mujeres,
                         const QMap<int, QString> &profesionales)
{
    // items is taken by value, so sorting reorders only this copy. stable_sort keeps items of one
    // date in the caller's order.
    std::stable_sort(items.begin(), items.end(),
                     [](const objetoAuxiliar::datosPlanIndividualizado &a,
                        const objetoAuxiliar::datosPlanIndividualizado &b) {
                         return a.proxima_revision < b.proxima_revision;
                     });
    QList<QStringList> resultado;
    for (const objetoAuxiliar::datosPlanIndividualizado &item : qAsConst(items)) {
        // An id missing from mujeres yields a default-constructed record instead of failing.
        const objetoAuxiliar::datosMujer mujer = mujeres.value(item.id);
        resultado.append(
            {mujer.nombre + QLatin1Char(' ') + mujer.apellido1,
             item.indice_plan > 99 ? QStringLiteral("Menor") : QStringLiteral("Mujer"),
             QString(item.metodologia_indicador).replace(QLatin1Char('\t'), QLatin1Char(' ')),
             profesionales.value(item.profesional),
             item.proxima_revision.toString(QStringLiteral("dd/MM/yyyy"))});
    }
    return resultado;
}

} // namespace revisionesPlan
