/*
 * Non-template entry points over the header's template. buscarRepeticion hands the id-keyed map to
 * buscarRepeticionEnLista, and lineaLog turns the result into a session log line.
 */
#include "casefile/reglas/duplicadosExpediente.h"

namespace duplicadosExpediente {

repeticion buscarRepeticion(const objetoAuxiliar::datosMujer &nueva,
                            const QMap<quint64, objetoAuxiliar::datosMujer> &guardadas)
{
    return buscarRepeticionEnLista(nueva, guardadas);
}

// Both repeat kinds print numeroExpedienteMunicipal after their message. Ninguna breaks out of the
// switch to the empty QString.
QString lineaLog(repeticion r, const objetoAuxiliar::datosMujer &nueva)
{
    switch (r) {
    case repeticion::Dni:
        return QStringLiteral("Error Numero de DNI Repetido: ") + nueva.numeroExpedienteMunicipal;
    case repeticion::Expediente:
        return QStringLiteral("Error Numero de Expediente Repetido: ")
            + nueva.numeroExpedienteMunicipal;
    case repeticion::Ninguna: break;
    }
    return QString();
}

} // namespace duplicadosExpediente
