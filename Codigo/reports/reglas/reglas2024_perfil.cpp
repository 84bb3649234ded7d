// Section B of the 2024 report where it differs from the year before: the
// forms of violence in eighteen rows with separate cells for adults and
// adolescents, the paternal visits, the aggressors' ages, housing and work in
// every code, the third legal status, disability in four columns, and the
// rankings with the sons' and daughters' own case files.

#include "reports/reglas/estadisticas2024.h"

namespace informes::anno2024 {

namespace {

using datosMujer = objetoAuxiliar::datosMujer;
using datosAgresor = objetoAuxiliar::datosAgresor;

terminoConteo termino(int columna, const QList<int> &codigos)
{
    return terminoConteo{columna, codigos};
}

} // namespace

// ---- Violence and charged victims ---------------------------------------------------

reglaConteo tiposViolencia()
{
    // Counted as the year before, in a row per code of the enumeration. In the
    // document the partner-violence forms have an adults' cell ("A") and an
    // adolescents' one ("B"), the others one cell for both.
    reglaConteo r = anno2023::tiposViolencia();
    const int ultimo = ultimoCodigo("tipoViolencia");
    r.filas = QList<filaConteo>{r.filas.first()} + filasDeCodigos(0, ultimo);
    // The partner-violence women ("$B0216$", "$B0217$") stay; the cells of
    // the codes are numbered anew.
    r.relleno = r.relleno.mid(0, 2);
    for (int c = 0; c <= ultimo; ++c) {
        if (esViolenciaDePareja(c)) {
            r.relleno << celdaConteo{marcador(QStringLiteral("B0"), 218 + c, QStringLiteral("A")),
                                     {termino(0, {c})}}
                      << celdaConteo{marcador(QStringLiteral("B0"), 218 + c, QStringLiteral("B")),
                                     {termino(1, {c})}};
        } else {
            r.relleno << celdaConteo{marcador(QStringLiteral("B0"), 218 + c),
                                     {termino(0, {c}), termino(1, {c})}};
        }
    }
    return r;
}

reglaConteo victimasImputadas()
{
    // The document's total leaves out the victims not charged (4).
    reglaConteo r = anno2023::victimasImputadas();
    r.relleno.last() = celdaSuma(QStringLiteral("$B304$"),
                                 {objetoAuxiliar::Violencia_cruzada, objetoAuxiliar::Contradenuncia,
                                  objetoAuxiliar::Otros_Imputada});
    return r;
}

// ---- Children, ages, housing ----------------------------------------------------------

reglaConteo hijosVisitasPaternas()
{
    // One count per woman (not per child) with a known way of visiting.
    const int ultimo = ultimoCodigo("tipoVisitasPaternas");
    reglaConteo r;
    r.titulo = QStringLiteral("Hijas e Hijos con Visitas Paternas (Con el Agresor)");
    r.cabecera = QStringList{"Descripción", "Nº"};
    r.expedientes = seleccionExpedientes::solo({objetoAuxiliar::Mujer_victima_violencia_genero});
    r.columnas
        = {columnaConteo{campoVivienda(&objetoAuxiliar::datosVivienda::visitasPaternas), {}}};
    r.enumeracion = "tipoVisitasPaternas";
    r.filas = filasDeCodigos(1, ultimo);
    r.filaTotal = false;
    r.relleno = celdasDeCodigos(QStringLiteral("B"), 304 /* "$B305$" */, 1, ultimo);
    return r;
}

reglaConteo rangoDeEdad()
{
    // An aggressor born in 1919 or before, or whose birth date is unset or
    // invalid, counts as of unknown age, whatever age band is stored.
    reglaConteo r = anno2023::rangoDeEdad();
    r.columnas[1].codigos
        = [](const datosMujer &m, const contextoInforme &, QVector<int> &codigos) {
              for (const datosAgresor &a : m.agresores)
                  codigos.append(a.fechaNacimiento.year() <= 1919 ? objetoAuxiliar::Edad_Desconocida
                                                                  : int(a.rangoEdad));
          };
    return r;
}

reglaConteo situacionVivienda()
{
    const int ultimo = ultimoCodigo("tipoEstadoVivienda");
    reglaConteo r = anno2023::situacionVivienda();
    r.filas = filasDeCodigos(0, ultimo);
    r.relleno = celdasDeCodigos(QStringLiteral("B"), 349 /* "$B350$" */, 1, ultimo);
    return r;
}

// ---- Nationality and origin -----------------------------------------------------------

namespace {

// The year before's ranking, counting also the sons and daughters with a case
// file of their own (kind 3) by their own text.
reglaRanking conHijos(reglaRanking r, QString datosMujer::*texto, const QString &primeraColumna)
{
    r.cabecera = QStringList{primeraColumna, QStringLiteral("Victima"), QStringLiteral("Agresor"),
                             QStringLiteral("Hijos E Hijas")};
    r.textoHijos = [texto](const datosMujer &m) { return m.*texto; };
    r.expedientesHijos = seleccionExpedientes::solo({objetoAuxiliar::Menor_hijo_de_victima});
    return r;
}

} // namespace

reglaRanking nacionalidad()
{
    // Names from "$B371$", victims "$B401$", aggressors "$B431$", sons and
    // daughters "$B461$".
    reglaRanking r = conHijos(anno2023::nacionalidad(), &datosMujer::paisOrigen,
                              QStringLiteral("Nacionalidad"));
    r.baseNombre = 371;
    r.baseMujeres = 401;
    r.baseAgresores = 431;
    r.baseHijos = 461;
    return r;
}

reglaRanking paisRegionOrigen()
{
    // Names from "$B501$"; the three counts share the numbers from "$B531$",
    // told apart by a letter: none for the victims, "A" the aggressors, "H"
    // the sons and daughters.
    reglaRanking r = conHijos(anno2023::paisRegionOrigen(), &datosMujer::zonaGeografica,
                              QStringLiteral("Procedencia"));
    r.baseNombre = 501;
    r.baseMujeres = 531;
    r.baseAgresores = 531;
    r.baseHijos = 531;
    r.sufijoMujeres = QString();
    r.sufijoAgresores = QStringLiteral("A");
    r.sufijoHijos = QStringLiteral("H");
    return r;
}

// ---- Work, legal status, disability --------------------------------------------------------

reglaConteo actividadLaboral()
{
    // Every code, self-employed and employed included: "$B651$" to "$B656$"
    // the victims, "$B661$" to "$B666$" the aggressors, "$B650$" the
    // aggressors of unknown work.
    const int ultimo = ultimoCodigo("tipoSituacionLaboral");
    reglaConteo r = anno2023::actividadLaboral();
    r.filas = filasDeCodigos(0, ultimo);
    r.relleno.clear();
    for (int c = 1; c <= ultimo; ++c)
        r.relleno << celdaSuma(marcador(QStringLiteral("B"), 650 + c), {c}, 0)
                  << celdaSuma(marcador(QStringLiteral("B"), 660 + c), {c}, 1);
    r.relleno << celdaSuma(QStringLiteral("$B650$"), {objetoAuxiliar::Desconocido_Laboral}, 1);
    return r;
}

reglaConteo situacionLegal()
{
    // One row of four figures: with and without authorisation, the stay of an
    // applicant for international protection, unknown (shown only).
    const int con = objetoAuxiliar::Con_Autorizacion_de_Residencia_de_Trabajo;
    const int sin = objetoAuxiliar::Sin_Autorizacion_de_Residencia_de_Trabajo;
    const int proteccion = objetoAuxiliar::Autorizacion_de_estancia_Proteccion_Internacional;
    const int desconocida = objetoAuxiliar::Desconocida_Situacion_Legal;
    reglaConteo r = anno2023::situacionLegal();
    r.cabecera = QStringList{
        "Con Autorizacion de Residencia y Trabajo", "Sin Autorizacion de Residencia y Trabajo",
        "Autorizacion de estancia Proteccion Internacional", "Desconocida Situacion Legal"};
    r.filaUnica = {{termino(0, {con})},
                   {termino(0, {sin})},
                   {termino(0, {proteccion})},
                   {termino(0, {desconocida})}};
    r.relleno
        = {celdaSuma(QStringLiteral("$B681$"), {con}), celdaSuma(QStringLiteral("$B682$"), {sin}),
           celdaSuma(QStringLiteral("$B683$"), {proteccion})};
    return r;
}

reglaConteo discapacidad()
{
    // Four columns, each counting under the record's case kind the records
    // with its flag: physical, sensory, mental illness, intellectual.
    auto conBandera = [](bool datosMujer::*bandera) -> extractorCodigos {
        return [bandera](const datosMujer &m, const contextoInforme &, QVector<int> &codigos) {
            if (m.*bandera)
                codigos.append(m.expediente);
        };
    };
    reglaConteo r;
    r.titulo = QStringLiteral("Discapacidad");
    r.cabecera = QStringList{"Tipo de Victima", "Discapacidad Fisica", "Discapacidad Sensorial",
                             "Discapacidad Enfermedad Mental", "Discapacidad Intelectual"};
    r.columnas = {columnaConteo{conBandera(&datosMujer::discapacidadFisica), {}},
                  columnaConteo{conBandera(&datosMujer::discapacidadSensorial), {}},
                  columnaConteo{conBandera(&datosMujer::discapacidadPsiquicaEnfermedad), {}},
                  columnaConteo{conBandera(&datosMujer::discapacidadPsiquica), {}}};
    r.filas = {filaConteo{QStringLiteral("Mujeres víctimas (adultas)"),
                          {objetoAuxiliar::Mujer_victima_violencia_genero}},
               filaConteo{QStringLiteral("Menores víctimas (adolescentes)"),
                          {objetoAuxiliar::Menor_victima_violencia_genero}},
               filaConteo{QStringLiteral("Menores hijos de víctimas"),
                          {objetoAuxiliar::Menor_hijo_de_victima}},
               filaConteo{QStringLiteral("Hijos de víctima Mayores de edad"),
                          {objetoAuxiliar::Mayor_hijo_de_victima}},
               filaConteo{QStringLiteral("Personas dependientes de mujeres víctimas"),
                          {objetoAuxiliar::Otra_persona_dependiente}}};
    // The kinds shown, in code order, are numbered 1 to 5 (adult sons and
    // daughters 5): the n-th writes "$B70n$", "$B71n$", "$B72n$" and "$B73n$";
    // then the column totals "$B740$" to "$B743$".
    const QList<int> mostrados{
        objetoAuxiliar::Mujer_victima_violencia_genero,
        objetoAuxiliar::Menor_victima_violencia_genero, objetoAuxiliar::Menor_hijo_de_victima,
        objetoAuxiliar::Otra_persona_dependiente, objetoAuxiliar::Mayor_hijo_de_victima};
    for (int n = 1; n <= mostrados.size(); ++n) {
        for (int col = 0; col < r.columnas.size(); ++col)
            r.relleno << celdaSuma(marcador(QStringLiteral("B"), 700 + 10 * col + n),
                                   {mostrados.at(n - 1)}, col);
    }
    for (int col = 0; col < r.columnas.size(); ++col)
        r.relleno << celdaSuma(marcador(QStringLiteral("B"), 740 + col), mostrados, col);
    return r;
}

} // namespace informes::anno2024
