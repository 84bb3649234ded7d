#ifndef DUPLICADOSEXPEDIENTE_H
#define DUPLICADOSEXPEDIENTE_H

// Whether a new case file repeats a stored woman: the check the controller
// runs before a new woman is first saved.

#include <QMap>
#include <QString>

#include "core/objetoAuxiliar.h"

namespace duplicadosExpediente {

enum class repeticion {
    Ninguna,
    Dni,       // a stored woman has the same identity document
    Expediente // a stored woman has the same municipal case number
};

// Looks through the stored women in ascending id order; the first one that
// shares the identity document (when the new woman has one) or the municipal
// case number (when she has one other than "0") decides, the document first
// for one same woman. Texts are compared exactly: case and blanks count.
repeticion buscarRepeticion(const objetoAuxiliar::datosMujer &nueva,
                            const QMap<quint64, objetoAuxiliar::datosMujer> &guardadas);

// The same over records in any order that carry the woman's id and the two
// fields (such as the two fields alone read from the database): the answer is
// the one the ascending id order gives, without sorting them.
template <typename Lista>
repeticion buscarRepeticionEnLista(const objetoAuxiliar::datosMujer &nueva, const Lista &guardadas)
{
    const QString &dni = nueva.dni;
    const QString &expediente = nueva.numeroExpedienteMunicipal;
    const bool conDni = !dni.isEmpty();
    const bool conExpediente = !expediente.isEmpty() && expediente != QLatin1String("0");
    // The lowest id that shares the document, and the lowest that shares only
    // the case number.
    bool porDni = false, porExpediente = false;
    quint64 primeraDni = 0, primeraExpediente = 0;
    for (const auto &guardada : guardadas) {
        if (conDni && dni == guardada.dni) {
            if (!porDni || guardada.id < primeraDni)
                primeraDni = guardada.id;
            porDni = true;
        } else if (conExpediente && expediente == guardada.numeroExpedienteMunicipal) {
            if (!porExpediente || guardada.id < primeraExpediente)
                primeraExpediente = guardada.id;
            porExpediente = true;
        }
    }
    if (porDni && (!porExpediente || primeraDni <= primeraExpediente))
        return repeticion::Dni;
    return porExpediente ? repeticion::Expediente : repeticion::Ninguna;
}

// The session log's line for a repeat. It names the case number, never the
// identity document. Empty when there is no repeat.
QString lineaLog(repeticion r, const objetoAuxiliar::datosMujer &nueva);

} // namespace duplicadosExpediente

#endif // DUPLICADOSEXPEDIENTE_H
