/*
 * Reads config.xml's values into a datosConfig. leerConfig parses the bytes with xmlSeguro, then
 * interpretarConfig starts from the development defaults and overwrites them element by element,
 * deciphering the connection values with the configuration mode. admiteClavesDesarrollo and
 * fuenteValida are plain checks on values already read.
 */
#include "shell/reglas/ficherosConfiguracion.h"

#include "core/tiposInstalacion.h"

namespace ficherosConfiguracion {

QString codigoDesarrollo()
{
    return QStringLiteral("000000000000");
}

Resultado interpretarConfig(const xmlSeguro::Documento &documento, datosConfig *datos)
{
    // Defaults are set first, so an absent or empty element keeps them; the result reaches *datos
    // only once every element has been seen.
    datosConfig leidos;
    leidos.instalacion.nombreAyuntamiento = QStringLiteral("Desarrollo");
    leidos.instalacion.codigoAyuntamiento = codigoDesarrollo();
    leidos.instalacion.tipoInstalacion = tiposInstalacion::ficheroSqlite;
    const int modo = tiposInstalacion::modoConfiguracion;
    for (const xmlSeguro::Elemento &e : documento.elementos) {
        const QString &texto = e.texto;
        if (texto.isEmpty())
            continue;
        if (e.nombre == QLatin1String("urlDB")) {
            leidos.urlDB = objetoAuxiliar::descifrarTexto(texto, modo);
        } else if (e.nombre == QLatin1String("nameDB")) {
            leidos.nameDB = objetoAuxiliar::descifrarTexto(texto, modo);
        } else if (e.nombre == QLatin1String("userDB")) {
            leidos.userDB = objetoAuxiliar::descifrarTexto(texto, modo);
        } else if (e.nombre == QLatin1String("passwordDB")) {
            leidos.passwordDB = objetoAuxiliar::descifrarTexto(texto, modo);
        } else if (e.nombre == QLatin1String("tipoInstalacion")) {
            bool ok = false;
            const int tipo = texto.trimmed().toInt(&ok);
            // Text that is not a number, such as "x", keeps the earlier kind, while a number
            // outside the valid kinds, such as 7, is stored here and rejected by the final check.
            if (ok)
                leidos.instalacion.tipoInstalacion = tipo;
        } else if (e.nombre == QLatin1String("nombreAyuntamiento")) {
            leidos.instalacion.nombreAyuntamiento = texto;
        } else if (e.nombre == QLatin1String("codigoAyuntamiento")) {
            leidos.instalacion.codigoAyuntamiento = texto;
            // Set only for a non-empty element, because empty ones were skipped above; the default
            // code therefore never counts as named.
            leidos.codigoIndicado = true;
        } else if (e.nombre == QLatin1String("urlServidorActualizaciones")) {
            leidos.servidorActualizaciones = texto;
        } else if (e.nombre == QLatin1String("nombreBajasManana")) {
            leidos.nombresBajas[0] = texto;
        } else if (e.nombre == QLatin1String("nombreBajasTarde")) {
            leidos.nombresBajas[1] = texto;
        } else if (e.nombre == QLatin1String("nombreBajasCoordinadora")) {
            leidos.nombresBajas[2] = texto;
        }
    }
    // Written even when the kind is invalid, so the caller still gets what was read; a null
    // pointer just validates.
    if (datos)
        *datos = leidos;
    // Any other kind has no cipher mode: every value would be stored empty.
    return tiposInstalacion::valido(leidos.instalacion.tipoInstalacion) ? Resultado::Correcto
                                                                        : Resultado::TipoNoValido;
}

Resultado leerConfig(const QByteArray &contenido, datosConfig *datos, QString *detalle)
{
    xmlSeguro::Documento documento;
    if (!xmlSeguro::leer(contenido, &documento, detalle))
        return Resultado::XmlNoValido;
    return interpretarConfig(documento, datos);
}

bool admiteClavesDesarrollo(const datosConfig &datos)
{
    // Both tests are needed: the default code alone would let a file without this element use the
    // development keys.
    return datos.codigoIndicado && datos.instalacion.codigoAyuntamiento == codigoDesarrollo();
}

bool fuenteValida(int puntos)
{
    // Both bounds count: 6 and 32 pass, 5 and 33 do not.
    return puntos >= fuenteMinima && puntos <= fuenteMaxima;
}

} // namespace ficherosConfiguracion
