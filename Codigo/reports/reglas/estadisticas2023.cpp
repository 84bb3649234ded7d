// The six statistics of 2023 that are not 2022's: four are 2022's builders
// with 2023's numbers, one adds a kind of case file and the monthly demand is
// new.

#include "reports/reglas/estadisticas2023.h"

namespace informes::anno2023 {

using datosMujer = objetoAuxiliar::datosMujer;

reglaServiciosPrestados serviciosPrestados()
{
    reglaServiciosPrestados r = anno2022::serviciosPrestados();
    r.expedientes = seleccionExpedientes::salvo(
        {objetoAuxiliar::Desconocido_Expediente, objetoAuxiliar::Atencion_especializada});
    return r;
}

reglaSerieMensual evolucionDemanda()
{
    enum { Mujeres, Adolescentes };
    auto de = [](int expediente) -> filtroCita {
        return [expediente](const datosMujer &m, const citaInforme &, const contextoInforme &) {
            return m.expediente == expediente;
        };
    };
    reglaSerieMensual r;
    r.expedientes = seleccionExpedientes::solo({objetoAuxiliar::Mujer_victima_violencia_genero,
                                                objetoAuxiliar::Menor_victima_violencia_genero});
    r.registro = [](const datosMujer &m, const contextoInforme &contexto) {
        return contexto.enPeriodo(m.fechaPrimeraAtencion);
    };
    // Neither `acude` nor the kind of appointment is looked at.
    r.cita = citaEnPeriodo;
    r.soloPrimeraCita = true;
    r.destinos = {de(objetoAuxiliar::Mujer_victima_violencia_genero),
                  de(objetoAuxiliar::Menor_victima_violencia_genero)};
    r.series = {serieMensual{Mujeres, cifraCitas::Atenciones},
                serieMensual{Adolescentes, cifraCitas::Atenciones}};
    r.tablas
        = {tablaSerie{QStringLiteral("Evolucion Mensual de la Demanda - Numero de Casos Nuevos"),
                      {"Mes", "Mujeres", "Adolescentes"},
                      {{Mujeres}, {Adolescentes}},
                      true}};
    // Month by month, the women's cell before the adolescents'.
    r.relleno = {celdaMensual{QStringLiteral("B"), 1 /* "$B1$" */, {Mujeres}, QString()},
                 celdaMensual{QStringLiteral("B"), 13 /* "$B13$" */, {Adolescentes}, QString()}};
    r.totales = {celdaTotalMensual{QStringLiteral("$B25$"), {Mujeres}},
                 celdaTotalMensual{QStringLiteral("$B26$"), {Adolescentes}}};
    return r;
}

reglaConteo procedencia()
{
    // The violence cells no longer take "$B216$" on: every code is written,
    // though the template has rows for codes 1 to 15 only.
    return anno2022::procedencia(ultimoCodigo("tipoProcedenciaVictima"));
}

reglaConteo tiposViolencia()
{
    return anno2022::tiposViolencia(QStringLiteral("B0"), objetoAuxiliar::Otras);
}

reglaSerieMensual evolucionMensualPsicologiaMenor()
{
    return anno2022::evolucionMensualPsicologiaMenor(true);
}

reglaConteo objetoDeAyudas()
{
    return anno2022::objetoDeAyudas(ultimoCodigo("tipoAyudasEconomicas"));
}

} // namespace informes::anno2023
