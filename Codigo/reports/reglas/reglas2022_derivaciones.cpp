// Sections I and J of the 2022 report and its economic grants: referrals and
// ATENPRO management, the attention to other dependants, and the grants
// granted by purpose.

#include "reports/reglas/estadisticas2022.h"

namespace informes::anno2022 {

namespace {

using datosMujer = objetoAuxiliar::datosMujer;

} // namespace

// ---- Section I ------------------------------------------------------------------------

reglaConteoConLista derivaciones()
{
    // Every referral of every record, by destination; then the list of the
    // texts typed for "other", whatever the destination code.
    reglaConteoConLista r;
    reglaConteo &destinos = r.conteo;
    destinos.titulo = QStringLiteral("Derivaciones");
    destinos.cabecera = QStringList{"Centros Servicios", "Numero Mujeres"};
    destinos.columnas = {columnaConteo{
        campoLista(&datosMujer::derivaciones, &objetoAuxiliar::derivaciones::destino), {}}};
    destinos.enumeracion = "tipoDestinoDerivacion";
    destinos.palabraQuitada = QStringLiteral("Derivaciones");
    destinos.filas = filasDeCodigos(0, ultimoCodigo("tipoDestinoDerivacion"));
    destinos.filaTotal = false;
    destinos.relleno = celdasDeCodigos(QStringLiteral("I"), 0 /* "$I1$" */, 1,
                                       ultimoCodigo("tipoDestinoDerivacion"));
    r.lista
        = reglaListaTextos{QStringLiteral("Lista Otras Derivaciones"),
                           {QStringLiteral("Otras"), QStringLiteral("Numero")},
                           seleccionExpedientes::todos(),
                           [](const datosMujer &m, const contextoInforme &, QStringList &textos) {
                               for (const objetoAuxiliar::derivaciones &d : m.derivaciones)
                                   textos << d.destinoOtro;
                           }};
    return r;
}

reglaConteo gestionesAtenpro()
{
    // A service of a known kind of management counts as a registration when
    // registered in the period and, apart, as a withdrawal when withdrawn in
    // it.
    auto enPeriodo = [](QDate objetoAuxiliar::datosAtenpro::*fecha) -> filtroMujer {
        return [fecha](const datosMujer &m, const contextoInforme &c) {
            return m.atenpro.tipoGestion != objetoAuxiliar::Gestion_Desconocido
                && c.enPeriodo(m.atenpro.*fecha);
        };
    };
    const extractorCodigos gestion
        = [](const datosMujer &m, const contextoInforme &, QVector<int> &codigos) {
              codigos.append(m.atenpro.tipoGestion);
          };
    const QList<int> conocidas = rangoCodigos(1, ultimoCodigo("tipoGestionAtenpro"));
    reglaConteo r;
    r.titulo = QStringLiteral("Gestiones de ATENPRO");
    r.cabecera = QStringList{"Gestion de ATENPRO", "ALTAS", "BAJAS"};
    r.columnas = {columnaConteo{gestion, enPeriodo(&objetoAuxiliar::datosAtenpro::fechaAlta)},
                  columnaConteo{gestion, enPeriodo(&objetoAuxiliar::datosAtenpro::fechaBaja)}};
    r.enumeracion = "tipoGestionAtenpro";
    r.filas = filasDeCodigos(1, ultimoCodigo("tipoGestionAtenpro"));
    // Registrations per kind; the withdrawals only in the total.
    r.relleno = celdasDeCodigos(QStringLiteral("I"), 49 /* "$I50$" */, 1,
                                ultimoCodigo("tipoGestionAtenpro"));
    r.relleno << celdaSuma(QStringLiteral("$I52$"), conocidas, 0)
              << celdaSuma(QStringLiteral("$I53$"), conocidas, 1);
    return r;
}

// ---- Section J ------------------------------------------------------------------------

reglaSerieMensual evolucionMensualDependientes()
{
    // Attended appointments of other dependants (kind 4) in the period, each
    // given to the first of social, psychological and legal care whose area
    // holds its professional.
    enum { Social, Psicologia, Juridica };
    auto area = [](objetoAuxiliar::tipoAreasAtencion a) -> filtroCita {
        return [a](const datosMujer &, const citaInforme &c, const contextoInforme &contexto) {
            return contexto.areas.esDeArea(c.profesional, a);
        };
    };
    reglaSerieMensual r;
    r.expedientes = seleccionExpedientes::solo({objetoAuxiliar::Otra_persona_dependiente});
    r.cita = citaAtendidaEnPeriodo;
    r.destinos = {area(objetoAuxiliar::Area_Social), area(objetoAuxiliar::Area_Psicologia),
                  area(objetoAuxiliar::Area_Juridica)};
    r.exclusivos = true;
    // Series 2d persons and 2d + 1 attentions of destination d.
    for (int d = Social; d <= Juridica; ++d)
        r.series << serieMensual{d, cifraCitas::Personas}
                 << serieMensual{d, cifraCitas::Atenciones};
    auto personas = [](int d) { return 2 * d; };
    auto atenciones = [](int d) { return 2 * d + 1; };
    // Psychology comes first in the table and the document.
    const QList<int> orden{Psicologia, Social, Juridica};
    QList<QList<int>> columnas;
    QList<int> todasPersonas, todasAtenciones;
    for (const int d : orden) {
        columnas << QList<int>{personas(d)} << QList<int>{atenciones(d)};
        todasPersonas << personas(d);
        todasAtenciones << atenciones(d);
    }
    columnas << todasPersonas << todasAtenciones;
    r.tablas = {
        tablaSerie{QStringLiteral("Evolucion Mensual y Atencion Prestada"),
                   {"Mes", "Atencion Psicologica Nº Personas", "Atencion Psicologica Nº Atenciones",
                    "Atencion Social  Nº Personas", "Atencion Social  Nº Atenciones",
                    "Atencion Juridica  Nº Personas", "Atencion Juridica  Nº Atenciones",
                    "Total  Nº Personas", "Total  Nº Atenciones"},
                   columnas,
                   true}};
    // January's numbers 1, 13 ... 85 ("$J1$", "$J13$" ...), in the table's
    // column order.
    for (int c = 0; c < columnas.size(); ++c)
        r.relleno << celdaMensual{QStringLiteral("J"), 1 + 12 * c, columnas.at(c), QString()};
    for (int i = 0; i < orden.size(); ++i)
        r.totales << celdaTotalMensual{marcador(QStringLiteral("J"), 97 + i),
                                       {atenciones(orden.at(i))}};
    r.totales << celdaTotalMensual{QStringLiteral("$J100$"), todasAtenciones};
    return r;
}

reglaConteo parentescoVictima()
{
    auto sexo = [](int s) -> filtroMujer {
        return [s](const datosMujer &m, const contextoInforme &) { return m.sexo == s; };
    };
    reglaConteo r;
    r.titulo = QStringLiteral("Atencion Dependientes");
    r.cabecera = QStringList{"Parentesco", "Numero Mujeres", "Numero Hombres"};
    r.expedientes = seleccionExpedientes::solo({objetoAuxiliar::Otra_persona_dependiente});
    r.columnas = {columnaConteo{campoMujer(&datosMujer::parentesco), sexo(objetoAuxiliar::Mujer)},
                  columnaConteo{campoMujer(&datosMujer::parentesco), sexo(objetoAuxiliar::Hombre)}};
    r.enumeracion = "tipoParentesco";
    r.filas = filasDeCodigos(0, ultimoCodigo("tipoParentesco"));
    r.filaTotal = false;
    // Code by code, women then men: "$J110$", "$J120$", "$J111$" ...
    for (int k = 1; k <= ultimoCodigo("tipoParentesco"); ++k)
        r.relleno << celdaSuma(marcador(QStringLiteral("J"), 109 + k), {k}, 0)
                  << celdaSuma(marcador(QStringLiteral("J"), 119 + k), {k}, 1);
    return r;
}

// ---- Economic grants -------------------------------------------------------------------

reglaConteo objetoDeAyudas(int ultimaFila)
{
    // Granted grants of every record, by purpose, whatever their dates. The
    // table shows codes 0 to 7 and adds them; the document fills 1 to the last
    // and adds those.
    reglaConteo r;
    r.titulo = QStringLiteral("Concesiones Ayudas Economicas");
    r.cabecera = QStringList{"Objeto de la Ayuda", "Numero Mujeres Beneficiarias"};
    r.columnas = {
        columnaConteo{campoLista(&datosMujer::ayudas, &objetoAuxiliar::ayudasEconomicas::tipoAyuda,
                                 cualRegistro::Todos,
                                 std::function<bool(const objetoAuxiliar::ayudasEconomicas &)>(
                                     [](const objetoAuxiliar::ayudasEconomicas &a) {
                                         return a.estadoAyuda == objetoAuxiliar::Se_Concede;
                                     })),
                      {}}};
    r.enumeracion = "tipoAyudasEconomicas";
    r.filas = filasDeCodigos(0, ultimaFila);
    const int ultimo = ultimoCodigo("tipoAyudasEconomicas");
    r.relleno = celdasDeCodigos(QString(), 1240 /* "$1241$" */, 1, ultimo);
    r.relleno << celdaSuma(QStringLiteral("$1240$"), rangoCodigos(1, ultimo));
    return r;
}

} // namespace informes::anno2022
