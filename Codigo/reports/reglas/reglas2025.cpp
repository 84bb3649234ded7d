/*
 * Builds the 2025 rule table once: the 2024 table goes through derivarAnno with four statistics
 * replaced by name, then both runs have their logo moved to the second picture. Each replacement
 * starts from its 2024 rule and changes only its rows, cells or first column's codes, so every
 * other setting stays 2024's. The result lives in a function-local static that reglas2025 hands
 * out by reference.
 */
#include "reports/reglas/reglas2025.h"

#include "reports/reglas/estadisticas2025.h"
#include "reports/reglas/reglas2024.h"

namespace informes {

namespace anno2025 {

namespace {

using datosMujer = objetoAuxiliar::datosMujer;

} // namespace

reglaConteo estadoCivil()
{
    // Separated and divorced share a row; unknown and any code outside the
    // enumeration are "Desconocido".
    const int separada = objetoAuxiliar::Separada;
    // Named once because the row and the filled cell both sum these two codes, and they must stay
    // the same pair in both places.
    const int divorciada = objetoAuxiliar::Divorciada;
    reglaConteo r = anno2024::estadoCivil();
    r.filas = {filaConteo{QStringLiteral("Soltera"), {objetoAuxiliar::Soltera}},
               filaConteo{QStringLiteral("Casada"), {objetoAuxiliar::Casada}},
               filaConteo{QStringLiteral("Separadas/Divorciada"), {separada, divorciada}},
               filaConteo{QStringLiteral("Pareja de hecho"), {objetoAuxiliar::Pareja_de_hecho}},
               filaConteo{QStringLiteral("Viuda"), {objetoAuxiliar::Viuda}},
               filaConteo{QStringLiteral("Otro"), {objetoAuxiliar::Otro_Estado_Civil}},
               filaConteo{QStringLiteral("Desconocido"),
                          {objetoAuxiliar::Desconocido_Estado_Civil},
                          claseFila::ConResto}};
    // Only five codes fill template cells; the Otro and Desconocido rows are counted but have no
    // placeholder here.
    r.relleno = {celdaSuma(QStringLiteral("$B250$"), {objetoAuxiliar::Soltera}),
                 celdaSuma(QStringLiteral("$B251$"), {objetoAuxiliar::Casada}),
                 celdaSuma(QStringLiteral("$B252$"), {separada, divorciada}),
                 celdaSuma(QStringLiteral("$B253$"), {objetoAuxiliar::Pareja_de_hecho}),
                 celdaSuma(QStringLiteral("$B254$"), {objetoAuxiliar::Viuda})};
    return r;
}

reglaConteoConLista derivaciones()
{
    // Destinations and the texts typed for "other", both of the referrals
    // whose appointment is in the period.
    reglaConteoConLista r = anno2024::derivaciones();
    // Only the first column is replaced: it is given each referral's destino, with its fechaCita
    // as the date that places it in the period.
    r.conteo.columnas[0].codigos
        = campoListaEnPeriodo(&datosMujer::derivaciones, &objetoAuxiliar::derivaciones::destino,
                              &objetoAuxiliar::derivaciones::fechaCita);
    // Uses the same date test as the count, so the texts come from the same referrals; each
    // referral in the period adds its destinoOtro, whatever its destination.
    r.lista.textos = [](const datosMujer &m, const contextoInforme &contexto, QStringList &textos) {
        for (const objetoAuxiliar::derivaciones &d : m.derivaciones) {
            if (contexto.enPeriodo(d.fechaCita))
                textos << d.destinoOtro;
        }
    };
    return r;
}

reglaConteo centroEmergencia()
{
    // A request never dated (no request date) is in no period.
    reglaConteo r = anno2024::centroEmergencia();
    r.columnas[0].codigos = campoListaEnPeriodo(&datosMujer::centrosEmergencia,
                                                &objetoAuxiliar::centroEmergencia::estadoSolicitud,
                                                &objetoAuxiliar::centroEmergencia::fechaSolicitud);
    return r;
}

reglaConteo objetoDeAyudas()
{
    reglaConteo r = anno2024::objetoDeAyudas();
    // Aids are placed by fechaDecreto, and the filter keeps only those whose estadoAyuda is
    // Se_Concede.
    r.columnas[0].codigos
        = campoListaEnPeriodo(&datosMujer::ayudas, &objetoAuxiliar::ayudasEconomicas::tipoAyuda,
                              &objetoAuxiliar::ayudasEconomicas::fechaDecreto,
                              std::function<bool(const objetoAuxiliar::ayudasEconomicas &)>(
                                  [](const objetoAuxiliar::ayudasEconomicas &a) {
                                      return a.estadoAyuda == objetoAuxiliar::Se_Concede;
                                  }));
    return r;
}

} // namespace anno2025

namespace {

reglasAnno crear()
{
    using namespace anno2025;
    // Each name must match a key of the 2024 table to replace that statistic; any other name would
    // be added as a statistic of its own.
    reglasAnno r = derivarAnno(
        reglas2024(),
        {2025,
         {{QStringLiteral("estadoCivil"), estadistica(estadoCivil(), construirConteo)},
          {QStringLiteral("derivaciones"), estadistica(derivaciones(), construirConteoConLista)},
          {QStringLiteral("centroEmergencia"), estadistica(centroEmergencia(), construirConteo)},
          {QStringLiteral("objetoDeAyudas"), estadistica(objetoDeAyudas(), construirConteo)}}});
    // Both documents keep the fixed picture first; the logo is the second.
    r.anual.logoEnImagen1 = false;
    // Set after the derivation, which copies the 2024 runs' logo flags.
    r.semestral.logoEnImagen1 = false;
    return r;
}

} // namespace

const reglasAnno &reglas2025()
{
    // Built on the first call, and the language runs this initialisation once even across threads;
    // every later call returns the same object.
    static const reglasAnno reglas = crear();
    return reglas;
}

} // namespace informes
