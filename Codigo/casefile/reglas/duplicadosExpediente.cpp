#include "casefile/reglas/duplicadosExpediente.h"

namespace duplicadosExpediente {

repeticion buscarRepeticion(const objetoAuxiliar::datosMujer &nueva,
                            const QMap<quint64, objetoAuxiliar::datosMujer> &guardadas)
{
    const QString &dni = nueva.dni;
    const QString &expediente = nueva.numeroExpedienteMunicipal;
    const bool conExpediente = !expediente.isEmpty() && expediente != QLatin1String("0");
    for (const objetoAuxiliar::datosMujer &guardada : guardadas) {
        if (!dni.isEmpty() && dni == guardada.dni)
            return repeticion::Dni;
        if (conExpediente && expediente == guardada.numeroExpedienteMunicipal)
            return repeticion::Expediente;
    }
    return repeticion::Ninguna;
}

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
