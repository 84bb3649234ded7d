// Sections E to H of the 2024 report: each case counted once per kind of
// attention with a row of its own for reopened cases, the sons' and
// daughters' psychology by provider, the partial achievement among the
// causes of leaving, and the waiting list told by its flag alone.

#include "reports/reglas/estadisticas2024.h"

namespace informes::anno2024 {

namespace {

using datosMujer = objetoAuxiliar::datosMujer;

// The status slots: 0 new, 1 reopened, 2 continuing, 3 left the service.
const QStringList &etiquetasEstado()
{
    static const QStringList etiquetas{
        QStringLiteral("NUEVOS"), QStringLiteral("REAPERTURAS"), QStringLiteral("EN INTERVENCIÓN"),
        QStringLiteral("BAJAS SERVICIO"), QStringLiteral("TOTAL CASOS ATENDIDOS")};
    return etiquetas;
}

// One row per slot, then the total of the four, which the document's total
// cells share: those who left the service are among the cases attended.
QList<filaCasos> filasCasos()
{
    QList<filaCasos> filas;
    for (int ranura = 0; ranura < 4; ++ranura)
        filas << filaCasos{etiquetasEstado().at(ranura), {ranura}};
    filas << filaCasos{etiquetasEstado().at(4), {0, 1, 2, 3}};
    return filas;
}

// A case counted once per record in each column; the column c writes its
// four slots into marcador(letra, base + paso * c) onwards, and its total
// into marcador(letra, total + c).
reglaCasosServicio unaVezPorColumna(reglaCasosServicio r, const QString &letra, int base, int paso,
                                    int total)
{
    r.unaVezPorRegistro = true;
    r.filas = filasCasos();
    r.relleno.clear();
    for (int col = 0; col < r.columnas.size(); ++col) {
        for (int ranura = 0; ranura < 4; ++ranura)
            r.relleno << celdaCasos{marcador(letra, base + paso * col + ranura), col, {ranura}};
    }
    for (int col = 0; col < r.columnas.size(); ++col)
        r.relleno << celdaCasos{marcador(letra, total + col), col, {0, 1, 2, 3}};
    return r;
}

} // namespace

// ---- Cases and attentions ------------------------------------------------------------

reglaCasosServicio asistenciaPsicologicaMujeres()
{
    // Adult sons and daughters count among the women.
    reglaCasosServicio r = anno2023::asistenciaPsicologicaMujeres();
    r.poblaciones.insert(objetoAuxiliar::Mayor_hijo_de_victima,
                         r.poblaciones.value(objetoAuxiliar::Mujer_victima_violencia_genero));
    // "$E1$" .. "$E4$", "$E6$" .. "$E9$" ...; totals "$E25$" to "$E28$".
    return unaVezPorColumna(r, QStringLiteral("E"), 1, 5, 25);
}

reglaCasosServicio atencionSocial()
{
    // "$G1$" .. "$G4$" individual, "$G6$" .. "$G9$" group; "$G10$", "$G11$".
    return unaVezPorColumna(anno2023::atencionSocial(), QStringLiteral("G"), 1, 5, 10);
}

reglaCasosServicio asesoriaJuridica()
{
    // "$H0$" .. "$H3$" individual, "$H5$" .. "$H8$" group; "$H10$", "$H11$".
    return unaVezPorColumna(anno2023::asesoriaJuridica(), QStringLiteral("H"), 0, 5, 10);
}

reglaCasosProveedor asistenciaPsicologicaMenores()
{
    // Providers in the order tried: a professional of both child-psychology
    // areas counts as itinerant.
    enum { Itinerante, Municipal };
    // Populations: adult and under-age sons and daughters.
    enum { Mayores, Menores };
    // Columns: the persons of each population, then the individual and group
    // attentions of each provider, minors and adults together.
    enum {
        PersonasMayores,
        PersonasMenores,
        IndividualPropia,
        IndividualItinerante,
        GrupalPropia,
        GrupalItinerante
    };
    reglaCasosProveedor r;
    r.proveedores = {objetoAuxiliar::Area_Psicologia_Infantil_Itinerante,
                     objetoAuxiliar::Area_Psicologia_Infantil_Municipal};
    r.poblaciones = {{objetoAuxiliar::Mayor_hijo_de_victima, Mayores},
                     {objetoAuxiliar::Menor_hijo_de_victima, Menores}};
    r.sinAviso = {objetoAuxiliar::Atencion_especializada};
    // The case has left the service when either child-psychology record, the
    // itinerant or the municipal one, holds a reason for leaving (motivoBaja
    // other than 0). One flag serves the persons and the four services alike,
    // whichever provider gave the appointment.
    r.servicios
        = {&datosMujer::asesoriaPsicologicaItinerante, &datosMujer::asesoriaPsicologicaMunicipal};
    r.lineaPersona = QStringLiteral("Expediente Menor: ");
    r.columnas = {columnaProveedor{Mayores, -1, false},   columnaProveedor{Menores, -1, false},
                  columnaProveedor{-1, Municipal, false}, columnaProveedor{-1, Itinerante, false},
                  columnaProveedor{-1, Municipal, true},  columnaProveedor{-1, Itinerante, true}};
    r.titulo = QStringLiteral("Asistencia psicológica menores");
    r.cabecera = QStringList{"Tipo de Casos",
                             "Numero Mayores Edad",
                             "Numero Menores Edad",
                             "Tipo Servicio Individual Prestado por XIBUNE",
                             "Tipo Servicio Individual Prestado por Psic Itinerante",
                             "Tipo Servicio Grupal Prestado por XIBUNE",
                             "Tipo Servicio Grupal Prestado por Psic Itinerante"};
    const QList<int> todas{0, 1, 2, 3};
    for (int ranura = 0; ranura <= 4; ++ranura) {
        const QList<int> ranuras = ranura < 4 ? QList<int>{ranura} : todas;
        filaProveedor fila{etiquetasEstado().at(ranura), {}};
        for (int col = 0; col < r.columnas.size(); ++col)
            fila.celdas << QList<terminoProveedor>{{col, ranuras}};
        r.filas << fila;
    }
    r.filas << filaProveedor{
        QStringLiteral("TOTAL CASOS ATENDIDOS"),
        {{terminoProveedor{PersonasMayores, todas}, terminoProveedor{PersonasMenores, todas}}}};
    // Column by column: "$F1$" .. "$F4$" the adults, "$F5$" .. "$F8$" the
    // minors ... "$F21$" .. "$F24$" itinerant group; "$F25$" to "$F30$" the
    // totals; "$F31$" the new and continuing persons of both populations
    // (reopened cases and those who left are not in it).
    for (int col = 0; col < r.columnas.size(); ++col) {
        for (int ranura = 0; ranura < 4; ++ranura)
            r.relleno << celdaProveedor{marcador(QStringLiteral("F"), 1 + 4 * col + ranura),
                                        {{col, {ranura}}}};
    }
    for (int col = 0; col < r.columnas.size(); ++col)
        r.relleno << celdaProveedor{marcador(QStringLiteral("F"), 25 + col), {{col, todas}}};
    r.relleno << celdaProveedor{QStringLiteral("$F31$"),
                                {{PersonasMenores, {0, 2}}, {PersonasMayores, {0, 2}}}};
    return r;
}

// ---- Causes of leaving ------------------------------------------------------------------

namespace {

// The year before's causes with other case kinds, and the partial
// achievement of the objectives (8) right after the total one (1): the rows
// `filas` in order, and from marcador(letra, base) on the reasons
// `codigosRelleno` in order.
reglaCausasBaja causas(reglaCausasBaja r, const QList<int> &expedientes, const QList<int> &filas,
                       const QString &letra, int base, const QList<int> &codigosRelleno)
{
    if (!expedientes.isEmpty())
        r.expedientes = seleccionExpedientes::solo(expedientes);
    r.filas = filas;
    r.relleno.clear();
    for (int i = 0; i < codigosRelleno.size(); ++i)
        r.relleno << qMakePair(marcador(letra, base + i), codigosRelleno.at(i));
    return r;
}

const int total = objetoAuxiliar::Consecucion_de_objetivos_total;
const int parcial = objetoAuxiliar::Consecucion_de_objetivos_parcial;
const int traslado = objetoAuxiliar::Traslado_de_domicilio;
const int abandono = objetoAuxiliar::Abandono;
const int derivacion = objetoAuxiliar::Derivacion_a_otro_servicio;
const int voluntaria = objetoAuxiliar::Baja_Voluntaria;
const int otros = objetoAuxiliar::Otros_Motivos;

const QList<int> motivosPsicologia{total,      parcial,    traslado, abandono,
                                   derivacion, voluntaria, otros};
const QList<int> motivosSocialJuridica{total, parcial, traslado, abandono, voluntaria, otros};

} // namespace

reglaCausasBaja causaBajaAsesoriaPsicologia()
{
    return causas(anno2023::causaBajaAsesoriaPsicologia(),
                  {objetoAuxiliar::Mujer_victima_violencia_genero,
                   objetoAuxiliar::Menor_victima_violencia_genero,
                   objetoAuxiliar::Otra_persona_dependiente, objetoAuxiliar::Mayor_hijo_de_victima,
                   objetoAuxiliar::Familiar_victima_mortal},
                  motivosPsicologia, QStringLiteral("E"), 51 /* "$E51$" */, motivosPsicologia);
}

reglaCausasBaja causaBajaAsesoriaPsicologiaMenor()
{
    // The document reports the father's refusal (7), which the table does not
    // show, before the other reasons (6).
    return causas(anno2023::causaBajaAsesoriaPsicologiaMenor(),
                  {objetoAuxiliar::Menor_hijo_de_victima, objetoAuxiliar::Mayor_hijo_de_victima},
                  motivosPsicologia, QStringLiteral("F"), 50 /* "$F50$" */,
                  motivosPsicologia.mid(0, 6)
                      + QList<int>{objetoAuxiliar::Negativa_del_Padre, otros});
}

reglaCausasBaja causaBajaAsesoriaSocial()
{
    return causas(
        anno2023::causaBajaAsesoriaSocial(),
        {objetoAuxiliar::Mujer_victima_violencia_genero,
         objetoAuxiliar::Menor_victima_violencia_genero, objetoAuxiliar::Otra_persona_dependiente,
         objetoAuxiliar::Familiar_victima_mortal},
        motivosSocialJuridica, QStringLiteral("G"), 20 /* "$G20$" */, motivosSocialJuridica);
}

reglaCausasBaja causaBajaAsesoriaJuridica()
{
    return causas(anno2023::causaBajaAsesoriaJuridica(), {}, motivosSocialJuridica,
                  QStringLiteral("H"), 20 /* "$H20$" */, motivosSocialJuridica);
}

// ---- Monthly evolution and waiting list ----------------------------------------------------

namespace {

// Every kind but unknown and specialised information.
seleccionExpedientes conExpediente()
{
    return seleccionExpedientes::salvo(
        {objetoAuxiliar::Desconocido_Expediente, objetoAuxiliar::Atencion_especializada});
}

} // namespace

reglaSerieMensual evolucionMensualPsicologia()
{
    return anno2022::evolucionMensualServicio(
        conExpediente(), {objetoAuxiliar::Area_Psicologia},
        QStringLiteral("Nº Mujeres o NºMenores"),
        QStringLiteral("Evolucion Mensual y Lista de Espera Asistencia Psicologica Mujeres"),
        QStringLiteral("E"), false, &citaInforme::esperaMarcada);
}

reglaSerieMensual evolucionMensualPsicologiaMenor()
{
    // The sons' and daughters' own case files, under age or adult; a group
    // attention counts on the group side only.
    return anno2022::evolucionMensualServicio(
        seleccionExpedientes::solo(
            {objetoAuxiliar::Menor_hijo_de_victima, objetoAuxiliar::Mayor_hijo_de_victima}),
        {objetoAuxiliar::Area_Psicologia_Infantil_Itinerante,
         objetoAuxiliar::Area_Psicologia_Infantil_Municipal},
        QStringLiteral("Nº Hijos"),
        QStringLiteral("Evolucion Mensual y Lista de Espera Asistencia Psicologica Menores"),
        QStringLiteral("F"), false, &citaInforme::esperaMarcada);
}

reglaSerieMensual evolucionMensualSocial()
{
    return anno2022::evolucionMensualServicio(
        conExpediente(), {objetoAuxiliar::Area_Social}, QStringLiteral("Nº Mujeres"),
        QStringLiteral("Evolucion Mensual y Lista de Espera Social"), QStringLiteral("G"), false,
        &citaInforme::esperaMarcada);
}

reglaSerieMensual evolucionMensualJuridica()
{
    return anno2022::evolucionMensualServicio(
        conExpediente(), {objetoAuxiliar::Area_Juridica}, QStringLiteral("Nº Mujeres"),
        QStringLiteral("Evolucion Mensual y Lista de Espera Asistencia Judicial"),
        QStringLiteral("H"), false, &citaInforme::esperaMarcada);
}

} // namespace informes::anno2024
