// Section B of the 2022 report, apart from the monthly demand: the victims'
// and aggressors' profile, tallied by code, ranked by nationality and origin,
// and the lists of free texts given for "other".

#include "reports/reglas/estadisticas2022.h"

namespace informes::anno2022 {

namespace {

using datosMujer = objetoAuxiliar::datosMujer;
using datosAgresor = objetoAuxiliar::datosAgresor;

// The victims of these tables: women (1) and minors (2) victims.
seleccionExpedientes victimas()
{
    return seleccionExpedientes::solo({objetoAuxiliar::Mujer_victima_violencia_genero,
                                       objetoAuxiliar::Menor_victima_violencia_genero});
}

// One column over every selected record.
columnaConteo columna(const extractorCodigos &codigos)
{
    return columnaConteo{codigos, {}};
}

terminoConteo termino(int columna, const QList<int> &codigos)
{
    return terminoConteo{columna, codigos};
}

// For each code, in the order given, marcador(prefijo, base + i) gets the
// count of the code in the column (i its position in the list).
QList<celdaConteo> celdasEnOrden(const QString &prefijo, int base, const QList<int> &codigos,
                                 int columna)
{
    QList<celdaConteo> celdas;
    for (int i = 0; i < codigos.size(); ++i)
        celdas << celdaConteo{marcador(prefijo, base + i), {termino(columna, {codigos.at(i)})}};
    return celdas;
}

// One code per record: the enumeration's rows with a total, the document
// filling codes 1 to `hasta` from `base` + 1.
reglaConteo conteoSimple(const QString &titulo, const QStringList &cabecera,
                         const extractorCodigos &codigos, const char *enumeracion, int filasHasta,
                         int base, int rellenoHasta, const QString &quitar = QString())
{
    reglaConteo r;
    r.titulo = titulo;
    r.cabecera = cabecera;
    r.expedientes = victimas();
    r.columnas = {columna(codigos)};
    r.enumeracion = enumeracion;
    r.palabraQuitada = quitar;
    r.filas = filasDeCodigos(0, filasHasta);
    r.relleno = celdasDeCodigos(QStringLiteral("B"), base, 1, rellenoHasta);
    return r;
}

} // namespace

// ---- Victim profile ------------------------------------------------------------

reglaConteo procedencia(int ultimoEnDocumento)
{
    return conteoSimple(QStringLiteral("Procedencia"), {"ACCESO", "Numero"},
                        campoMujer(&datosMujer::procedenciaVictima), "tipoProcedenciaVictima",
                        ultimoCodigo("tipoProcedenciaVictima"), 200 /* "$B201$" */,
                        ultimoEnDocumento);
}

reglaConteo convivencias()
{
    return conteoSimple(QStringLiteral("Convivencia"), {"Situacion", "Valor"},
                        campoVivienda(&objetoAuxiliar::datosVivienda::situacionConvivencia),
                        "tipoSituacionConvivencia", ultimoCodigo("tipoSituacionConvivencia"),
                        339 /* "$B340$" */, ultimoCodigo("tipoSituacionConvivencia"));
}

reglaConteo situacionVivienda()
{
    // Codes 7 to 10 are counted but stand in no row, no total and no cell.
    return conteoSimple(QStringLiteral("Situacion de la Vivenda"), {"Situacion", "Numero"},
                        campoVivienda(&objetoAuxiliar::datosVivienda::estadoVivienda),
                        "tipoEstadoVivienda", 6, 349 /* "$B350$" */, 6);
}

reglaConteo estadoCivil()
{
    reglaConteo r;
    r.titulo = QStringLiteral("Estado Civil");
    r.cabecera = QStringList{"ACCESO", "Numero"};
    r.expedientes = victimas();
    r.columnas = {columna(campoMujer(&datosMujer::estadoCivil))};
    // Unknown, common-law partner and any code outside the enumeration are
    // "Desconocido"; the document adds them to "Otro".
    const QList<int> desconocido{objetoAuxiliar::Desconocido_Estado_Civil,
                                 objetoAuxiliar::Pareja_de_hecho};
    r.filas = {filaConteo{QStringLiteral("Soltera"), {objetoAuxiliar::Soltera}},
               filaConteo{QStringLiteral("Casada"), {objetoAuxiliar::Casada}},
               filaConteo{QStringLiteral("Separadas/Divorciada"),
                          {objetoAuxiliar::Separada, objetoAuxiliar::Divorciada}},
               filaConteo{QStringLiteral("Viuda"), {objetoAuxiliar::Viuda}},
               filaConteo{QStringLiteral("Otro"), {objetoAuxiliar::Otro_Estado_Civil}},
               filaConteo{QStringLiteral("Desconocido"), desconocido, claseFila::ConResto}};
    r.relleno = {
        celdaSuma(QStringLiteral("$B250$"), {objetoAuxiliar::Soltera}),
        celdaSuma(QStringLiteral("$B251$"), {objetoAuxiliar::Casada}),
        celdaSuma(QStringLiteral("$B252$"), {objetoAuxiliar::Separada, objetoAuxiliar::Divorciada}),
        celdaSuma(QStringLiteral("$B253$"), {objetoAuxiliar::Viuda}),
        celdaConteo{QStringLiteral("$B254$"),
                    {termino(0, {objetoAuxiliar::Otro_Estado_Civil}),
                     terminoConteo{0, desconocido, claseFila::ConResto}}}};
    return r;
}

reglaConteo hijosDeVictima()
{
    // Each victim in exactly one class: 0 under-age only, 1 adult only, 2
    // both, 3 none.
    enum { Menores, Mayores, Ambos, Ninguno };
    reglaConteo r;
    r.titulo = QStringLiteral("Hijos/as de la Victima");
    r.cabecera = QStringList{"Tipo", "Numero"};
    r.expedientes = victimas();
    r.columnas = {columna([](const datosMujer &m, const contextoInforme &, QVector<int> &codigos) {
        const bool menores = m.vivienda.numeroHijosMenores != 0;
        const bool mayores = m.vivienda.numeroHijosMayores != 0;
        codigos.append(menores && mayores ? Ambos
                           : menores      ? Menores
                           : mayores      ? Mayores
                                          : Ninguno);
    })};
    r.filas = {filaConteo{QStringLiteral("Tiene hijos/as Menores de edad"), {Menores}},
               filaConteo{QStringLiteral("Tiene hijos/as Mayores de edad"), {Mayores}},
               filaConteo{QStringLiteral("Tiene hijos/as Menores y Mayores de edad"), {Ambos}},
               filaConteo{QStringLiteral("No tiene hijos/as"), {Ninguno}}};
    r.relleno = {celdaSuma(QStringLiteral("$B330$"), {Menores}),
                 celdaSuma(QStringLiteral("$B331$"), {Mayores}),
                 celdaSuma(QStringLiteral("$B333$"), {Ambos}),
                 celdaSuma(QStringLiteral("$B332$"), {Ninguno})};
    return r;
}

reglaConteo tiposViolencia(const QString &prefijo, int ultimaFila)
{
    // Every record, sorted by its age band: adolescents up to 17, adults any
    // other known band; an unknown band counts in neither.
    auto adolescente = [](const datosMujer &m) {
        return m.rangoEdad == objetoAuxiliar::Hasta_13 || m.rangoEdad == objetoAuxiliar::De_14_a_17;
    };
    const filtroMujer adultas = [adolescente](const datosMujer &m, const contextoInforme &) {
        return m.rangoEdad != objetoAuxiliar::Edad_Desconocida && !adolescente(m);
    };
    const filtroMujer adolescentes
        = [adolescente](const datosMujer &m, const contextoInforme &) { return adolescente(m); };
    const extractorCodigos violencias = campoLista(
        &datosMujer::tipoViolencias, &objetoAuxiliar::datosViolencia::violenciaSufrida);
    QList<int> pareja;
    for (const int c : rangoCodigos(0, ultimoCodigo("tipoViolencia"))) {
        if (esViolenciaDePareja(c))
            pareja << c;
    }

    reglaConteo r;
    r.titulo = QStringLiteral("Tipos de Violencia");
    r.cabecera = QStringList{"Tipo de Violencia", "Numero Adultas", "Numero Adolescentes"};
    r.columnas = {columnaConteo{violencias, adultas}, columnaConteo{violencias, adolescentes}};
    r.enumeracion = "tipoViolencia";
    // The first row counts women (once each) with a violence within the
    // partner relationship; code 17 has no row of its own.
    r.filas
        = QList<filaConteo>{filaConteo{QStringLiteral("Violencia de Genero (realacion de pareja)"),
                                       pareja, claseFila::Personas}}
        + filasDeCodigos(0, ultimaFila);
    r.filaTotal = false;
    r.relleno
        = {celdaConteo{marcador(prefijo, 216), {terminoConteo{0, pareja, claseFila::Personas}}},
           celdaConteo{marcador(prefijo, 217), {terminoConteo{1, pareja, claseFila::Personas}}}};
    // Codes 0 to 5 by age group from 218 and 219 ("$B218$" in 2022); the
    // others both groups together, code 6 in 232.
    for (int c = 0; c <= ultimaFila; ++c) {
        if (c <= objetoAuxiliar::Control_Social) {
            r.relleno << celdaConteo{marcador(prefijo, 218 + 2 * c), {termino(0, {c})}}
                      << celdaConteo{marcador(prefijo, 219 + 2 * c), {termino(1, {c})}};
        } else {
            r.relleno << celdaConteo{marcador(prefijo, 226 + c),
                                     {termino(0, {c}), termino(1, {c})}};
        }
    }
    return r;
}

// ---- Aggressors, ages and charged victims ------------------------------------------

reglaConteo tipoRelacionAgresorTabla()
{
    return conteoSimple(QStringLiteral("Tipo de Relacion"), {"Tipo de Relacion", "Numero"},
                        campoLista(&datosMujer::agresores, &datosAgresor::relacionAgresor),
                        "tipoRelacionAgresor", ultimoCodigo("tipoRelacionAgresor"),
                        259 /* "$B260$" */, ultimoCodigo("tipoRelacionAgresor"));
}

reglaConteo tiempoRelacionAgresor()
{
    // A length left unchosen (-1) counts as unknown.
    return conteoSimple(
        QStringLiteral("Tiempo de Relacion"), {"Tiempo de Relacion", "Numero"},
        campoLista(&datosMujer::agresores, &datosAgresor::tiempoRelacion, cualRegistro::Todos,
                   std::function<bool(const datosAgresor &)>(), true),
        "tipoTiempoRelacion", ultimoCodigo("tipoTiempoRelacion"), 359 /* "$B360$" */,
        ultimoCodigo("tipoTiempoRelacion"), QStringLiteral("Tiempo"));
}

reglaConteo convivenciaAgresor()
{
    reglaConteo r;
    r.titulo = QStringLiteral("Covivencia con el Agresor");
    r.cabecera = QStringList{"Convive Agresor", "No Convive Agresor", "Total"};
    r.expedientes = victimas();
    r.columnas = {columna(campoLista(&datosMujer::agresores, &datosAgresor::convivenciaVictima))};
    r.filaUnica = {{termino(0, {1})}, {termino(0, {0})}, {termino(0, {0, 1})}};
    r.sinCentrar = true;
    r.relleno
        = {celdaSuma(QStringLiteral("$B280$"), {1}), celdaSuma(QStringLiteral("$B281$"), {0})};
    return r;
}

reglaConteo rangoDeEdad()
{
    reglaConteo r;
    r.titulo = QStringLiteral("Rango de Edad");
    r.cabecera = QStringList{"Rango Edad", "Victima", "Agresor"};
    r.expedientes = victimas();
    r.columnas = {columna(campoMujer(&datosMujer::rangoEdad)),
                  columna(campoLista(&datosMujer::agresores, &datosAgresor::rangoEdad))};
    r.enumeracion = "tipoRangoEdad";
    r.filas = filasDeCodigos(0, ultimoCodigo("tipoRangoEdad"));
    // The document follows the order of ages, not of codes.
    const QList<int> edades{objetoAuxiliar::Hasta_13,   objetoAuxiliar::De_14_a_17,
                            objetoAuxiliar::De_18_a_25, objetoAuxiliar::De_26_a_40,
                            objetoAuxiliar::De_41_a_55, objetoAuxiliar::De_56_a_65,
                            objetoAuxiliar::Mas_65};
    r.relleno = celdasEnOrden(QStringLiteral("B"), 310 /* "$B310$" */, edades, 0)
        + celdasEnOrden(QStringLiteral("B"), 319 /* "$B319$" */,
                        edades + QList<int>{objetoAuxiliar::Edad_Desconocida}, 1);
    return r;
}

reglaConteo victimasImputadas()
{
    // Every record, whatever its kind, counts its court orders.
    reglaConteo r = conteoSimple(QStringLiteral("Victimas Imputadas"), {"Motivo", "Numero"},
                                 campoLista(&datosMujer::ordenesJudiciales,
                                            &objetoAuxiliar::datosOrdenJudicial::victimaImputada),
                                 "tipoVictimaImputada", ultimoCodigo("tipoVictimaImputada"),
                                 299 /* "$B300$" */, ultimoCodigo("tipoVictimaImputada"),
                                 QStringLiteral("Imputada"));
    r.expedientes = seleccionExpedientes::todos();
    r.relleno << celdaSuma(QStringLiteral("$B304$"),
                           rangoCodigos(1, ultimoCodigo("tipoVictimaImputada")));
    return r;
}

// ---- Court orders -------------------------------------------------------------------

reglaConteo medidasJudiciales()
{
    // The first order of each victim; new victims are those first attended in
    // the report period.
    const extractorCodigos primera
        = campoLista(&datosMujer::ordenesJudiciales, &objetoAuxiliar::datosOrdenJudicial::tipoOrden,
                     cualRegistro::Primero);
    reglaConteo r = conteoSimple(QStringLiteral("Medidas Judiciales"),
                                 {"Tipo Orden", "Numero Total", "Numero Nuevas"}, primera,
                                 "tipoOrdenProteccion", ultimoCodigo("tipoOrdenProteccion"),
                                 284 /* "$B285$" */, ultimoCodigo("tipoOrdenProteccion"));
    r.columnas << columnaConteo{primera, [](const datosMujer &m, const contextoInforme &c) {
                                    return c.periodo.anno > 0
                                        && c.enPeriodo(m.fechaPrimeraAtencion);
                                }};
    return r;
}

reglaConteo momentoJuridico()
{
    // The last order of each victim; the document's total leaves out code 0.
    reglaConteo r = conteoSimple(
        QStringLiteral(
            "Momento juridico en que se encuentra la victima en relacion con su agresor"),
        {"Tipo Momento Juridico", "Numero"},
        campoLista(&datosMujer::ordenesJudiciales,
                   &objetoAuxiliar::datosOrdenJudicial::momentoJuridico, cualRegistro::Ultimo),
        "tipoMomentoJuridico", ultimoCodigo("tipoMomentoJuridico"), 289 /* "$B290$" */,
        ultimoCodigo("tipoMomentoJuridico"));
    r.relleno << celdaSuma(QStringLiteral("$B298$"),
                           rangoCodigos(1, ultimoCodigo("tipoMomentoJuridico")));
    return r;
}

// ---- Nationality and origin -----------------------------------------------------------

namespace {

// Names in "$B" + base + rank - 1 + "$", the victims 30 and the aggressors 60
// further on.
reglaRanking ranking(const QString &titulo, const QString &primeraColumna,
                     QString datosMujer::*textoMujer, QString datosAgresor::*textoAgresor, int base)
{
    reglaRanking r;
    r.titulo = titulo;
    r.cabecera = QStringList{primeraColumna, QStringLiteral("Victima"), QStringLiteral("Agresor")};
    r.expedientes = victimas();
    r.textoMujer = [textoMujer](const datosMujer &m) { return m.*textoMujer; };
    r.textoAgresor = [textoAgresor](const datosAgresor &a) { return a.*textoAgresor; };
    r.normalizar = objetoAuxiliar::normalizarNacionalidad;
    r.prefijo = QStringLiteral("B");
    r.baseNombre = base;
    r.baseMujeres = base + 30;
    r.baseAgresores = base + 60;
    r.filasDocumento = 30;
    // Rows past the ranked entries print empty, never their placeholder.
    r.blanquearSobrantes = true;
    return r;
}

} // namespace

reglaRanking nacionalidad()
{
    return ranking(QStringLiteral("Nacionalidad"), QStringLiteral("Nacionalidad"),
                   &datosMujer::paisOrigen, &datosAgresor::paisOrigen, 371 /* "$B371$" */);
}

reglaRanking paisRegionOrigen()
{
    return ranking(QStringLiteral("Pais de Origen"), QStringLiteral("Procedencia"),
                   &datosMujer::zonaGeografica, &datosAgresor::zonaGeografica, 471 /* "$B471$" */);
}

// ---- Education, work, income, legal status -------------------------------------------

namespace {

// Victims and their aggressors by one coded field. For each code c from 1 to
// the last filled, "$B" + (baseVictimas + c) + "$" the victims and "$B" +
// (baseAgresores + c) + "$" the aggressors; then `desconocidos` the aggressors
// of code 0.
reglaConteo victimaYAgresor(const QString &titulo, const QString &primeraColumna,
                            quint8 datosMujer::*campoVictima, quint8 datosAgresor::*campoAgresor,
                            const char *enumeracion, int filasHasta, const QString &quitar,
                            int baseVictimas, int baseAgresores, const QString &desconocidos)
{
    reglaConteo r;
    r.titulo = titulo;
    r.cabecera = QStringList{primeraColumna, QStringLiteral("Victima"), QStringLiteral("Agresor")};
    r.expedientes = victimas();
    r.columnas = {columna(campoMujer(campoVictima)),
                  columna(campoLista(&datosMujer::agresores, campoAgresor))};
    r.enumeracion = enumeracion;
    r.palabraQuitada = quitar;
    r.filas = filasDeCodigos(0, filasHasta);
    for (int c = 1; c <= filasHasta; ++c)
        r.relleno << celdaConteo{marcador(QStringLiteral("B"), baseVictimas + c), {termino(0, {c})}}
                  << celdaConteo{marcador(QStringLiteral("B"), baseAgresores + c),
                                 {termino(1, {c})}};
    r.relleno << celdaSuma(desconocidos, {0}, 1);
    return r;
}

} // namespace

reglaConteo nivelFormacion()
{
    return victimaYAgresor(QStringLiteral("Nivel de formacion"),
                           QStringLiteral("Estudios Alcanzados"), &datosMujer::nivelEstudios,
                           &datosAgresor::nivelEstudios, "tipoNivelEstudios",
                           ultimoCodigo("tipoNivelEstudios"), QStringLiteral("Nivel"),
                           600 /* "$B601$" */, 610 /* "$B611$" */, QStringLiteral("$B616$"));
}

reglaConteo actividadLaboral()
{
    // Self-employed and employed (5, 6) are counted but shown nowhere.
    return victimaYAgresor(QStringLiteral("Situacion Laboral"), QStringLiteral("Situacion Laboral"),
                           &datosMujer::situacionLaboral, &datosAgresor::situacionLaboral,
                           "tipoSituacionLaboral", objetoAuxiliar::Desempleada,
                           QStringLiteral("Laboral"), 650 /* "$B651$" */, 660 /* "$B661$" */,
                           QStringLiteral("$B650$"));
}

reglaConteo ingresosMensuales()
{
    return conteoSimple(QStringLiteral("Ingresos Mensuales Victima"),
                        {"Ingresos Mensuales", "Numero"}, campoMujer(&datosMujer::ingresos),
                        "tipoIngresos", ultimoCodigo("tipoIngresos"), 670 /* "$B671$" */,
                        ultimoCodigo("tipoIngresos"));
}

reglaConteo situacionLegal()
{
    // One row of three figures, the first in place of a label; no nationality
    // test. Code 3 is counted but shown nowhere.
    reglaConteo r;
    r.titulo = QStringLiteral("Situacion Administrativa de las Extranjeras (No nacionalizadas)");
    r.cabecera
        = QStringList{"Con Autorizacion de Residencia y Trabajo",
                      "Sin Autorizacion de Residencia y Trabajo", "Desconocida Situacion Legal"};
    r.expedientes = victimas();
    r.columnas = {columna(campoMujer(&datosMujer::situacionLegal))};
    const int con = objetoAuxiliar::Con_Autorizacion_de_Residencia_de_Trabajo;
    const int sin = objetoAuxiliar::Sin_Autorizacion_de_Residencia_de_Trabajo;
    const int desconocida = objetoAuxiliar::Desconocida_Situacion_Legal;
    r.filaUnica = {{termino(0, {con})}, {termino(0, {sin})}, {termino(0, {desconocida})}};
    r.relleno
        = {celdaSuma(QStringLiteral("$B681$"), {con}), celdaSuma(QStringLiteral("$B682$"), {sin})};
    return r;
}

// ---- Disability and special needs ------------------------------------------------------

reglaConteo discapacidad()
{
    // Each column counts, under the record's case kind, the records with one
    // of its flags (both psychic flags count once).
    auto conBandera = [](bool datosMujer::*a, bool datosMujer::*b) -> extractorCodigos {
        return [a, b](const datosMujer &m, const contextoInforme &, QVector<int> &codigos) {
            if (m.*a || (b && m.*b))
                codigos.append(m.expediente);
        };
    };
    reglaConteo r;
    r.titulo = QStringLiteral("Discapacidad");
    r.cabecera = QStringList{"Tipo de Victima", "Discapacidad Fisica", "Discapacidad Psiquica",
                             "Discapacidad Sensorial"};
    r.columnas = {columna(conBandera(&datosMujer::discapacidadFisica, nullptr)),
                  columna(conBandera(&datosMujer::discapacidadPsiquica,
                                     &datosMujer::discapacidadPsiquicaEnfermedad)),
                  columna(conBandera(&datosMujer::discapacidadSensorial, nullptr))};
    const QList<QPair<QString, int>> filas{
        {QStringLiteral("Mujeres víctimas (adultas)"),
         objetoAuxiliar::Mujer_victima_violencia_genero},
        {QStringLiteral("Menores víctimas (adolescentes)"),
         objetoAuxiliar::Menor_victima_violencia_genero},
        {QStringLiteral("Menores hijos de víctimas"), objetoAuxiliar::Menor_hijo_de_victima},
        {QStringLiteral("Personas dependientes de mujeres víctimas"),
         objetoAuxiliar::Otra_persona_dependiente}};
    // Kind by kind, each kind's three columns: "$B701$", "$B711$", "$B721$",
    // "$B702$" ...; then the sums of the four kinds shown.
    QList<int> mostrados;
    for (const auto &fila : filas) {
        r.filas << filaConteo{fila.first, {fila.second}};
        mostrados << fila.second;
        for (int col = 0; col < 3; ++col)
            r.relleno << celdaConteo{marcador(QStringLiteral("B"), 700 + 10 * col + fila.second),
                                     {termino(col, {fila.second})}};
    }
    for (int col = 0; col < 3; ++col)
        r.relleno << celdaSuma(marcador(QStringLiteral("B"), 726 + col), mostrados, col);
    return r;
}

reglaConteoConLista problematicasONecesidadesEspeciales()
{
    reglaConteoConLista r;
    reglaConteo &problemas = r.conteo;
    problemas.titulo
        = QStringLiteral("Violencia de Genero con Problematicas o necesidades añadidas");
    problemas.cabecera = QStringList{"Tipo Problematica", "Numero"};
    problemas.columnas = {columna(campoMujer(&datosMujer::problematicaNecesidades))};
    problemas.enumeracion = "tipoProblematica";
    problemas.palabraQuitada = QStringLiteral("Problematica");
    problemas.filas = filasDeCodigos(0, ultimoCodigo("tipoProblematica"));
    problemas.filaTotal = false;
    problemas.relleno = celdasDeCodigos(QStringLiteral("B"), 750 /* "$B751$" */, 1,
                                        ultimoCodigo("tipoProblematica"));
    r.lista
        = reglaListaTextos{QStringLiteral("Lista Otras Problematicas o Necesidades Añadidas"),
                           {QStringLiteral("Otras"), QStringLiteral("Numero")},
                           seleccionExpedientes::todos(),
                           [](const datosMujer &m, const contextoInforme &, QStringList &textos) {
                               textos << m.otroProblematicaNecesidades;
                           }};
    return r;
}

} // namespace informes::anno2022
