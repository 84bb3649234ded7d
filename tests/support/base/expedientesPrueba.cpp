/*
 * Builds test case files whose members are all set, with each child list sized by a
 * tamanoExpediente. mujerCompleta derives texts and dates from n, so records built with different
 * n can be told apart. Every child row carries the woman's id. mujeresCompletas numbers a batch
 * from consecutive ids, and perfilCompleto gives one fixed set of list sizes. diferenciasMujer
 * compares two records member by member through a Comparador. It returns the dotted paths of the
 * members that differ, and an empty list when all compared members match.
 */
#include "expedientesPrueba.h"

#include <QStringList>

namespace pruebas {

// id sets the keys and n only varies the contents, so the same n may be reused under another id.
// Every text that embeds s carries n in decimal.
objetoAuxiliar::datosMujer mujerCompleta(quint64 id, int n, const tamanoExpediente &filas,
                                         const QString &ficheroOrigen)
{
    using OA = objetoAuxiliar;
    const QString s = QString::number(n);
    // For n ≥ 0 this stays within 2023: n % 365 adds at most 364 days to 1 January. For example, n
    // = 7 gives 2023-01-08 and n = 365 wraps back to 2023-01-01, so annoAtencion is 2023.
    const QDate dia = QDate(2023, 1, 1).addDays(n % 365);
    OA::datosMujer m;
    m.estadoEnBaseDatos = 1;
    m.id = id;
    m.numeroExpedienteMunicipal = QStringLiteral("EXP-") + s;
    m.nombre = QStringLiteral("Nombre") + s;
    m.apellido1 = QStringLiteral("Apellido") + s;
    m.apellido2 = QStringLiteral("Segundo") + s;
    m.sexo = 1;
    m.fechaNacimiento = QDate(1980, 5, 17);
    m.fechaPrimeraAtencion = dia;
    m.annoAtencion = dia.year();
    m.rangoEdad = 3;
    m.dni = s + QStringLiteral("-DNI");
    m.situacionLegal = 2;
    m.situacionLegalInicial = 1;
    m.estadoCivil = 2;
    m.estadoCivilOtro = QStringLiteral("otro estado");
    m.telefonoCasa = QStringLiteral("910000000");
    m.telefonoTrabajo = QStringLiteral("910000001");
    m.telefonoMovil = QStringLiteral("600000000");
    m.direccion = QStringLiteral("Calle Mayor ") + s;
    m.codigoPostal = QStringLiteral("28001");
    m.municipio = QStringLiteral("Madrid");
    m.provincia = QStringLiteral("Madrid");
    m.situacionLaboral = 1;
    m.observaciones = QStringLiteral("Observaciones con acentos: camión, niña ") + s;
    m.email = QStringLiteral("correo") + s + QStringLiteral("@ejemplo.es");
    m.expediente = 1;
    m.procedenciaVictima = 4;
    m.motivoConsultaEspecializada = 2;
    m.procedenciaVictimaOtro = QStringLiteral("procedencia");
    m.paisOrigen = QStringLiteral("España");
    m.dobleNacionalidad = QStringLiteral("Francia");
    m.zonaGeografica = QStringLiteral("Europa");
    m.discapacidadFisica = true;
    m.discapacidadPsiquicaEnfermedad = true;
    m.discapacidadDescripcion = QStringLiteral("descripcion");
    m.problematicaNecesidades = 2;
    m.otroProblematicaNecesidades = QStringLiteral("otra problematica");
    m.nivelEstudios = 3;
    m.motivosSociales = QStringLiteral("motivos");
    m.centroSalud = 2;
    m.centroSaludOtro = QStringLiteral("centro");
    m.ingresos = 1;
    m.serviciosSociales = true;
    m.nombreServiciosSociales = QStringLiteral("servicios");
    m.nombrePsiquiatra = QStringLiteral("psiquiatra");
    m.saludMental = true;
    m.parentesco = 1;

    m.vivienda.estadoEnBaseDatos = 1;
    m.vivienda.estadoVivienda = 2;
    m.vivienda.situacionConvivencia = 1;
    m.vivienda.estadoViviendaOtro = QStringLiteral("vivienda");
    m.vivienda.numeroHijosMayores = 1;
    m.vivienda.numeroHijosMenores = 2;
    m.vivienda.numeroFamiliaDependiente = 3;
    m.vivienda.animalesCompania = 1;
    m.vivienda.activacionVIOPET = 1;
    m.vivienda.fechaActivacionVIOPET = QDate(2023, 2, 3);
    m.vivienda.visitasPaternas = 2;

    m.atenpro.estadoEnBaseDatos = 1;
    m.atenpro.tipoGestion = 1;
    m.atenpro.numero = QStringLiteral("AT-") + s;
    m.atenpro.fechaAlta = QDate(2023, 3, 1);
    m.atenpro.fechaBaja = QDate(2023, 9, 1);
    m.atenpro.fechaVencimiento = QDate(2024, 3, 1);

    m.baja.estadoEnBaseDatos = 1;
    m.baja.fechaBajaExpediente = QDate(2023, 12, 1);
    m.baja.profesionalBaja = 3;
    m.baja.motivoBaja = 2;
    m.baja.motivoBajaOtro = QStringLiteral("motivo baja");
    m.baja.fechaBaja = QDate(2023, 12, 2);

    // Pointers to the five assistance parts, so a single loop fills them in this order.
    OA::datosAsistencia *asistencias[]
        = {&m.asesoriaJuridica, &m.asesoriaPsicologica, &m.asesoriaPsicologicaItinerante,
           &m.asesoriaPsicologicaMunicipal, &m.asesoriaAtencionSocial};
    int k = 1;
    // k runs from 1 to 5 and sets the month and motivoBaja. For example, the third part,
    // asesoriaPsicologicaItinerante, gets 2023-03-01 to 2023-03-20 and motivoBaja 3.
    for (OA::datosAsistencia *a : asistencias) {
        a->estadoEnBaseDatos = 1;
        a->altaFecha = QDate(2023, k, 1);
        a->bajaFecha = QDate(2023, k, 20);
        a->motivoBaja = quint8(k);
        a->motivoBajaOtro = QStringLiteral("asistencia %1").arg(k);
        ++k;
    }

    // Child rows: the first of each kind as below, each later one told apart
    // by " i" after its texts and i days or places further on.
    const auto otra = [](int i) { return i ? QStringLiteral(" %1").arg(i) : QString(); };

    // violenciaSufrida grows from 3, so rows 0, 1 and 2 hold 3, 4 and 5. The value is narrowed to
    // quint8.
    for (int i = 0; i < filas.violencias; ++i) {
        OA::datosViolencia violencia;
        violencia.estadoEnBaseDatos = 1;
        // Each child row takes the woman's id, which ties it to her record; diferenciasMujer
        // compares this id in each list.
        violencia.id = id;
        violencia.violenciaSufrida = quint8(3 + i);
        violencia.violenciaSufridaOtro = QStringLiteral("violencia") + otra(i);
        m.tipoViolencias << violencia;
    }

    for (int i = 0; i < filas.derivaciones; ++i) {
        OA::derivaciones derivacion;
        derivacion.estadoEnBaseDatos = 1;
        derivacion.id = id;
        // Dates step one day per row from 2023-04-05, so each row stays distinct even where other
        // members repeat.
        derivacion.fechaCita = QDate(2023, 4, 5).addDays(i);
        derivacion.destino = 2;
        derivacion.destinoOtro = QStringLiteral("destino") + otra(i);
        derivacion.profesional = 3;
        m.derivaciones << derivacion;
    }

    for (int i = 0; i < filas.ayudas; ++i) {
        OA::ayudasEconomicas ayuda;
        ayuda.estadoEnBaseDatos = 1;
        ayuda.id = id;
        ayuda.fechaDecreto = QDate(2023, 5, 6).addDays(i);
        ayuda.fechaVencimiento = QDate(2024, 5, 6);
        // The amount is text with a comma and a euro sign, rising by 100 per row: "1200,50 €",
        // then "1300,50 €".
        ayuda.cuantia = QStringLiteral("%1,50 €").arg(1200 + 100 * i);
        ayuda.estadoAyuda = 2;
        ayuda.tipoAyuda = 1;
        ayuda.tipoAyudaOtra = QStringLiteral("ayuda") + otra(i);
        m.ayudas << ayuda;
    }

    for (int i = 0; i < filas.incidencias; ++i) {
        OA::incidenciaAtenpro incidencia;
        incidencia.estadoEnBaseDatos = 1;
        incidencia.id = id;
        // Date and time together, stepping one day per row at the same 10:30.
        incidencia.fechaIncidencia = QDateTime(QDate(2023, 6, 7).addDays(i), QTime(10, 30));
        incidencia.comentarioIncidencia = QStringLiteral("incidencia") + otra(i);
        m.incidenciasAtenpro << incidencia;
    }

    for (int i = 0; i < filas.centros; ++i) {
        OA::centroEmergencia centro;
        centro.estadoEnBaseDatos = 1;
        centro.id = id;
        centro.fechaSolicitud = QDate(2023, 7, 8).addDays(i);
        centro.comentario = QStringLiteral("centro emergencia") + otra(i);
        centro.estadoSolicitud = 1;
        m.centrosEmergencia << centro;
    }

    for (int i = 0; i < filas.agresores; ++i) {
        OA::datosAgresor agresor;
        agresor.estadoEnBaseDatos = 1;
        agresor.id = id;
        // The name carries both n and the row suffix; the surnames stay the same for every row.
        agresor.nombre = QStringLiteral("Agresor") + s + otra(i);
        agresor.apellido1 = QStringLiteral("Ap1");
        agresor.apellido2 = QStringLiteral("Ap2");
        agresor.fechaNacimiento = QDate(1975, 1, 2).addDays(i);
        agresor.rangoEdad = 4;
        agresor.dni = QStringLiteral("X-") + s + otra(i);
        agresor.telefonoMovil = QStringLiteral("611111111");
        agresor.paisOrigen = QStringLiteral("España");
        agresor.zonaGeografica = QStringLiteral("Europa");
        agresor.situacionLaboral = 2;
        agresor.nivelEstudios = 1;
        agresor.relacionAgresor = 2;
        agresor.relacionAgresorOtro = QStringLiteral("relacion");
        agresor.situacionLegal = 1;
        agresor.convivenciaVictima = true;
        agresor.tiempoRelacion = 3;
        agresor.observaciones = QStringLiteral("agresor observaciones");
        m.agresores << agresor;
    }

    for (int i = 0; i < filas.ordenes; ++i) {
        OA::datosOrdenJudicial orden;
        orden.estadoEnBaseDatos = 1;
        orden.id = id;
        orden.ordenDeProteccion = true;
        orden.tipoOrden = 2;
        orden.comentariosOrden = QStringLiteral("orden");
        // Courts are numbered from 1 through arg rather than otra, so row 0 is "Juzgado 1".
        orden.juzgado = QStringLiteral("Juzgado %1").arg(1 + i);
        orden.momentoJuridico = 1;
        orden.momentoJuridicoOtro = QStringLiteral("momento");
        orden.victimaImputada = 1;
        orden.victimaImputadaOtro = QStringLiteral("imputada");
        orden.abogadoTipo = 2;
        orden.nombreAbogado = QStringLiteral("Abogada");
        orden.telefonoAbogado = QStringLiteral("622222222");
        orden.inicioOrden = QDate(2023, 8, 1).addDays(i);
        orden.finOrden = QDate(2024, 8, 1);
        orden.denuncia = true;
        m.ordenesJudiciales << orden;
    }

    for (int i = 0; i < filas.dependientes; ++i) {
        OA::datosDependiente dependiente;
        dependiente.estadoEnBaseDatos = 1;
        dependiente.id = id;
        dependiente.parentesco = 1;
        dependiente.nombre = QStringLiteral("Hija") + s + otra(i);
        dependiente.apellido1 = QStringLiteral("Ap1");
        dependiente.apellido2 = QStringLiteral("Ap2");
        dependiente.fechaNacimiento = QDate(2015, 3, 4).addDays(i);
        dependiente.ocupacion = QStringLiteral("estudiante");
        dependiente.centroEscolar = QStringLiteral("colegio");
        dependiente.discapacidadSensorial = true;
        dependiente.discapacidadDescripcion = QStringLiteral("sensorial");
        dependiente.cuestionarioSintomas = 1;
        dependiente.cuestionarioSintomasResultado = QStringLiteral("p1||2||texto;");
        dependiente.parentescoOtro = QStringLiteral("otro");
        dependiente.custodia = 1;
        dependiente.custodiaComentarios = QStringLiteral("custodia");
        m.dependientes << dependiente;
    }

    for (int i = 0; i < filas.citas; ++i) {
        OA::datosCita cita;
        cita.estadoEnBaseDatos = 1;
        cita.id = id;
        cita.fechaCreacion = QDate(2023, 9, 1);
        // The appointment's date and time step one day per row from 2023-09-15 at 09:45, while
        // fechaCreacion stays the same on every row.
        cita.fechaCita = QDateTime(QDate(2023, 9, 15).addDays(i), QTime(9, 45));
        cita.profesional = 3;
        cita.tipoCita = 1;
        cita.tipoCitaOtra = QStringLiteral("cita otra");
        cita.tipoCitaGrupal = 2;
        cita.acude = 2;
        cita.seguimiento = QStringLiteral("seguimiento");
        cita.modalidadCita = 1;
        cita.listaEspera = true;
        cita.comentarioEmergencia = QStringLiteral("emergencia");
        cita.emergenciaVG = 2;
        cita.valoracionRiesgo = 3;
        cita.citaConjunta = 1;
        cita.observaciones = QStringLiteral("cita observaciones") + otra(i);
        m.citas << cita;
    }

    // Every file row points to the same ficheroOrigen path; only the comment and the upload date
    // vary.
    for (int i = 0; i < filas.ficheros; ++i) {
        OA::ficheros fichero;
        fichero.estadoEnBaseDatos = 1;
        fichero.id = id;
        fichero.profesional = 2;
        fichero.pathFichero = ficheroOrigen;
        fichero.comentarios = QStringLiteral("fichero") + otra(i);
        fichero.fechaSubida = QDate(2023, 10, 2).addDays(i);
        m.ficheros << fichero;
    }

    for (int i = 0; i < filas.escala; ++i) {
        OA::tipoEscalaRiesgo escala;
        escala.estadoEnBaseDatos = 1;
        escala.id = id;
        // indiceEscala rises from 4. indiceRiesgo cycles through (2 + i) % 3, giving 2, 0, 1, 2
        // and so on.
        escala.indiceEscala = 4 + i;
        escala.indiceRiesgo = (2 + i) % 3;
        escala.descripcion = QStringLiteral("escala") + otra(i);
        m.escalaRiesgo << escala;
    }

    // One loop fills both plans. The first filas.plan rows go to planIndividualizado and the rest
    // to planIndividualizadoMenor, with j starting again from 0. For example, plan = 2 and
    // planMenor = 1 give indices 5 and 6, then 105.
    for (int i = 0; i < filas.plan + filas.planMenor; ++i) {
        // The minors' plan: indices from 105, group methodology too.
        const bool menor = i >= filas.plan;
        const int j = menor ? i - filas.plan : i;
        OA::datosPlanIndividualizado plan;
        plan.estadoEnBaseDatos = 1;
        plan.id = id;
        plan.indice_plan = (menor ? 105 : 5) + j;
        plan.metodologia_indicador
            = (menor ? QStringLiteral("indicador menor") : QStringLiteral("indicador")) + otra(j);
        plan.metodologia_individual = true;
        // Only rows of the minors' plan set the group methodology.
        plan.metodologia_grupal = menor;
        plan.profesional = 3;
        plan.proxima_revision = QDate(2024, 3, 1);
        (menor ? m.planIndividualizadoMenor : m.planIndividualizado) << plan;
    }

    for (int i = 0; i < filas.evaluacion; ++i) {
        OA::datosEvaluacionInicial evaluacion;
        evaluacion.estadoEnBaseDatos = 1;
        evaluacion.id = id;
        // Question keys are numbered from 1 ("pregunta1", "pregunta2"), while the answers carry
        // the otra suffix.
        evaluacion.indice_plan = QStringLiteral("pregunta%1").arg(1 + i);
        evaluacion.nombre_hijo = QStringLiteral("Hija") + s;
        evaluacion.valor = QStringLiteral("respuesta") + otra(i);
        m.evaluacionInicial << evaluacion;
    }

    return m;
}

QList<objetoAuxiliar::datosMujer> mujeresCompletas(int cantidad, quint64 primerId)
{
    // Forwards with default-constructed list sizes, leaving the file path to the declaration's
    // default.
    return mujeresCompletas(cantidad, primerId, tamanoExpediente());
}

// Builds cantidad records with consecutive ids, where n is the position in the batch. For example,
// cantidad 3 and primerId 100 give ids 100, 101 and 102 with n equal to 0, 1 and 2. reserve sizes
// the list once.
QList<objetoAuxiliar::datosMujer> mujeresCompletas(int cantidad, quint64 primerId,
                                                   const tamanoExpediente &filas,
                                                   const QString &ficheroOrigen)
{
    QList<objetoAuxiliar::datosMujer> lista;
    lista.reserve(cantidad);
    for (int i = 0; i < cantidad; ++i)
        lista << mujerCompleta(primerId + quint64(i), i, filas, ficheroOrigen);
    return lista;
}

// Every count is set explicitly, including the zeros, so the profile does not depend on
// tamanoExpediente's defaults. It adds up to 101 child rows per record, 45 of them in the plan.
tamanoExpediente perfilCompleto()
{
    tamanoExpediente n;
    n.agresores = 3;
    n.dependientes = 2;
    n.ordenes = 2;
    n.violencias = 3;
    n.ayudas = 2;
    n.derivaciones = 2;
    n.citas = 10;
    n.escala = 20;
    n.plan = 45;
    n.planMenor = 0;
    n.evaluacion = 10;
    n.incidencias = 0;
    n.centros = 0;
    n.ficheros = 2;
    return n;
}

} // namespace pruebas

// ---- Comparison of case files -------------------------------------------------

namespace pruebas {
namespace {

// Collects the names of differing members. prefijo holds the path of the part being compared, and
// the helpers below extend it and restore it afterwards.
struct Comparador
{
    QStringList diferencias;
    QString prefijo;

    // T only needs operator==. A mismatch is recorded as the prefix plus the member name, for
    // example "vivienda.estadoVivienda".
    template <typename T> void campo(const char *nombre, const T &a, const T &b)
    {
        if (!(a == b))
            diferencias << prefijo + QLatin1String(nombre);
    }
};

// Turns the member name into text and reads it from both records. It expects variables named c, a
// and b in scope.
#define CAMPO(x) c.campo(#x, a.x, b.x)

// Each comparar overload checks only the members it lists. estadoEnBaseDatos appears in none of
// them, and the file overload leaves out pathFichero.
void comparar(Comparador &c, const objetoAuxiliar::datosVivienda &a,
              const objetoAuxiliar::datosVivienda &b)
{
    CAMPO(estadoVivienda);
    CAMPO(situacionConvivencia);
    CAMPO(estadoViviendaOtro);
    CAMPO(numeroHijosMayores);
    CAMPO(numeroHijosMenores);
    CAMPO(numeroFamiliaDependiente);
    CAMPO(animalesCompania);
    CAMPO(activacionVIOPET);
    CAMPO(fechaActivacionVIOPET);
    CAMPO(visitasPaternas);
}
void comparar(Comparador &c, const objetoAuxiliar::datosAtenpro &a,
              const objetoAuxiliar::datosAtenpro &b)
{
    CAMPO(tipoGestion);
    CAMPO(numero);
    CAMPO(fechaAlta);
    CAMPO(fechaBaja);
    CAMPO(fechaVencimiento);
}
void comparar(Comparador &c, const objetoAuxiliar::datosBaja &a, const objetoAuxiliar::datosBaja &b)
{
    CAMPO(fechaBajaExpediente);
    CAMPO(profesionalBaja);
    CAMPO(motivoBaja);
    CAMPO(motivoBajaOtro);
    // baja is compared even though mujerCompleta never sets it, so both sides normally hold its
    // default.
    CAMPO(baja);
    CAMPO(fechaBaja);
}
void comparar(Comparador &c, const objetoAuxiliar::datosAsistencia &a,
              const objetoAuxiliar::datosAsistencia &b)
{
    CAMPO(altaFecha);
    CAMPO(bajaFecha);
    CAMPO(motivoBaja);
    CAMPO(motivoBajaOtro);
}
void comparar(Comparador &c, const objetoAuxiliar::datosViolencia &a,
              const objetoAuxiliar::datosViolencia &b)
{
    CAMPO(id);
    CAMPO(violenciaSufrida);
    CAMPO(violenciaSufridaOtro);
}
void comparar(Comparador &c, const objetoAuxiliar::derivaciones &a,
              const objetoAuxiliar::derivaciones &b)
{
    CAMPO(id);
    CAMPO(fechaCita);
    CAMPO(destino);
    CAMPO(destinoOtro);
    CAMPO(profesional);
}
void comparar(Comparador &c, const objetoAuxiliar::ayudasEconomicas &a,
              const objetoAuxiliar::ayudasEconomicas &b)
{
    CAMPO(id);
    CAMPO(fechaDecreto);
    CAMPO(fechaVencimiento);
    CAMPO(cuantia);
    CAMPO(estadoAyuda);
    CAMPO(tipoAyuda);
    CAMPO(tipoAyudaOtra);
}
void comparar(Comparador &c, const objetoAuxiliar::incidenciaAtenpro &a,
              const objetoAuxiliar::incidenciaAtenpro &b)
{
    CAMPO(id);
    CAMPO(fechaIncidencia);
    CAMPO(comentarioIncidencia);
}
void comparar(Comparador &c, const objetoAuxiliar::centroEmergencia &a,
              const objetoAuxiliar::centroEmergencia &b)
{
    CAMPO(id);
    CAMPO(fechaSolicitud);
    CAMPO(comentario);
    CAMPO(estadoSolicitud);
}
void comparar(Comparador &c, const objetoAuxiliar::datosAgresor &a,
              const objetoAuxiliar::datosAgresor &b)
{
    CAMPO(id);
    CAMPO(nombre);
    CAMPO(apellido1);
    CAMPO(apellido2);
    CAMPO(fechaNacimiento);
    CAMPO(rangoEdad);
    CAMPO(dni);
    CAMPO(telefonoCasa);
    CAMPO(telefonoTrabajo);
    CAMPO(telefonoMovil);
    CAMPO(paisOrigen);
    CAMPO(zonaGeografica);
    CAMPO(situacionLaboral);
    CAMPO(nivelEstudios);
    CAMPO(relacionAgresor);
    CAMPO(situacionLegal);
    CAMPO(relacionAgresorOtro);
    CAMPO(convivenciaVictima);
    CAMPO(tiempoRelacion);
    CAMPO(observaciones);
}
void comparar(Comparador &c, const objetoAuxiliar::datosOrdenJudicial &a,
              const objetoAuxiliar::datosOrdenJudicial &b)
{
    CAMPO(id);
    CAMPO(ordenDeProteccion);
    CAMPO(tipoOrden);
    CAMPO(comentariosOrden);
    CAMPO(juzgado);
    CAMPO(momentoJuridico);
    CAMPO(momentoJuridicoOtro);
    CAMPO(victimaImputada);
    CAMPO(victimaImputadaOtro);
    CAMPO(abogadoTipo);
    CAMPO(nombreAbogado);
    CAMPO(telefonoAbogado);
    CAMPO(inicioOrden);
    CAMPO(finOrden);
    CAMPO(denuncia);
}
void comparar(Comparador &c, const objetoAuxiliar::datosDependiente &a,
              const objetoAuxiliar::datosDependiente &b)
{
    CAMPO(id);
    CAMPO(parentesco);
    CAMPO(nombre);
    CAMPO(apellido1);
    CAMPO(apellido2);
    CAMPO(fechaNacimiento);
    CAMPO(ocupacion);
    CAMPO(centroEscolar);
    CAMPO(discapacidadFisica);
    CAMPO(discapacidadSensorial);
    CAMPO(discapacidadPsiquica);
    CAMPO(discapacidadPsiquicaEnfermedad);
    CAMPO(discapacidadDescripcion);
    CAMPO(cuestionarioSintomas);
    CAMPO(cuestionarioSintomasResultado);
    CAMPO(parentescoOtro);
    CAMPO(custodia);
    CAMPO(custodiaComentarios);
}
void comparar(Comparador &c, const objetoAuxiliar::datosCita &a, const objetoAuxiliar::datosCita &b)
{
    CAMPO(id);
    CAMPO(fechaCreacion);
    CAMPO(fechaCita);
    CAMPO(profesional);
    CAMPO(tipoCita);
    CAMPO(tipoCitaOtra);
    CAMPO(tipoCitaGrupal);
    CAMPO(acude);
    CAMPO(seguimiento);
    CAMPO(modalidadCita);
    CAMPO(listaEspera);
    CAMPO(comentarioEmergencia);
    CAMPO(emergenciaVG);
    CAMPO(valoracionRiesgo);
    CAMPO(citaConjunta);
    CAMPO(observaciones);
}
void comparar(Comparador &c, const objetoAuxiliar::ficheros &a, const objetoAuxiliar::ficheros &b)
{
    CAMPO(id);
    CAMPO(fechaSubida);
    CAMPO(comentarios);
    CAMPO(profesional);
}
void comparar(Comparador &c, const objetoAuxiliar::tipoEscalaRiesgo &a,
              const objetoAuxiliar::tipoEscalaRiesgo &b)
{
    CAMPO(id);
    CAMPO(indiceEscala);
    CAMPO(indiceRiesgo);
    CAMPO(descripcion);
}
void comparar(Comparador &c, const objetoAuxiliar::datosPlanIndividualizado &a,
              const objetoAuxiliar::datosPlanIndividualizado &b)
{
    CAMPO(id);
    CAMPO(indice_plan);
    CAMPO(metodologia_indicador);
    CAMPO(metodologia_individual);
    CAMPO(metodologia_grupal);
    CAMPO(profesional);
    CAMPO(proxima_revision);
}
void comparar(Comparador &c, const objetoAuxiliar::datosEvaluacionInicial &a,
              const objetoAuxiliar::datosEvaluacionInicial &b)
{
    CAMPO(id);
    CAMPO(nombre_hijo);
    CAMPO(indice_plan);
    CAMPO(valor);
}

// Saves the prefix, extends it with the part's name and a dot, then restores it, so that later
// top-level names are not nested under the part.
template <typename T> void compararSub(Comparador &c, const char *nombre, const T &a, const T &b)
{
    const QString antes = c.prefijo;
    c.prefijo = antes + QLatin1String(nombre) + QLatin1Char('.');
    comparar(c, a, b);
    c.prefijo = antes;
}

// Lists of different sizes produce a single entry with both sizes, such as "citas (10 frente a
// 9)", and no element is compared. Otherwise each element is compared under a prefix such as
// "citas[3].".
template <typename T>
void compararLista(Comparador &c, const char *nombre, const QList<T> &a, const QList<T> &b)
{
    if (a.size() != b.size()) {
        c.diferencias << c.prefijo + QLatin1String(nombre)
                + QStringLiteral(" (%1 frente a %2)").arg(a.size()).arg(b.size());
        return;
    }
    const QString antes = c.prefijo;
    for (int i = 0; i < a.size(); ++i) {
        c.prefijo = antes + QStringLiteral("%1[%2].").arg(QLatin1String(nombre)).arg(i);
        comparar(c, a.at(i), b.at(i));
    }
    c.prefijo = antes;
}

// Follows the same naming convention as CAMPO, for a one-to-one part and a child list.
#define SUB(x)   compararSub(c, #x, a.x, b.x)
#define LISTA(x) compararLista(c, #x, a.x, b.x)

} // namespace

// Compares the top-level members first, then the one-to-one parts, then the lists. The returned
// names follow that order and are empty when everything compared matches.
QStringList diferenciasMujer(const objetoAuxiliar::datosMujer &a,
                             const objetoAuxiliar::datosMujer &b)
{
    Comparador c;
    CAMPO(id);
    CAMPO(numeroExpedienteMunicipal);
    CAMPO(nombre);
    CAMPO(apellido1);
    CAMPO(apellido2);
    CAMPO(sexo);
    CAMPO(fechaNacimiento);
    CAMPO(fechaPrimeraAtencion);
    CAMPO(annoAtencion);
    CAMPO(rangoEdad);
    CAMPO(dni);
    CAMPO(situacionLegal);
    CAMPO(situacionLegalInicial);
    CAMPO(estadoCivil);
    CAMPO(estadoCivilOtro);
    CAMPO(telefonoCasa);
    CAMPO(telefonoTrabajo);
    CAMPO(telefonoMovil);
    CAMPO(direccion);
    CAMPO(codigoPostal);
    CAMPO(municipio);
    CAMPO(provincia);
    CAMPO(situacionLaboral);
    CAMPO(observaciones);
    CAMPO(email);
    CAMPO(expediente);
    CAMPO(procedenciaVictima);
    CAMPO(motivoConsultaEspecializada);
    CAMPO(procedenciaVictimaOtro);
    CAMPO(paisOrigen);
    CAMPO(dobleNacionalidad);
    CAMPO(zonaGeografica);
    CAMPO(discapacidadFisica);
    CAMPO(discapacidadSensorial);
    CAMPO(discapacidadPsiquica);
    CAMPO(discapacidadPsiquicaEnfermedad);
    CAMPO(discapacidadDescripcion);
    CAMPO(problematicaNecesidades);
    CAMPO(otroProblematicaNecesidades);
    CAMPO(nivelEstudios);
    CAMPO(motivosSociales);
    CAMPO(centroSalud);
    CAMPO(centroSaludOtro);
    CAMPO(ingresos);
    CAMPO(serviciosSociales);
    CAMPO(nombreServiciosSociales);
    CAMPO(nombrePsiquiatra);
    CAMPO(saludMental);
    CAMPO(parentesco);
    SUB(vivienda);
    SUB(atenpro);
    SUB(baja);
    SUB(asesoriaJuridica);
    SUB(asesoriaPsicologica);
    SUB(asesoriaPsicologicaItinerante);
    SUB(asesoriaPsicologicaMunicipal);
    SUB(asesoriaAtencionSocial);
    LISTA(tipoViolencias);
    LISTA(derivaciones);
    LISTA(ayudas);
    LISTA(incidenciasAtenpro);
    LISTA(centrosEmergencia);
    LISTA(agresores);
    LISTA(ordenesJudiciales);
    LISTA(dependientes);
    LISTA(citas);
    LISTA(ficheros);
    LISTA(escalaRiesgo);
    LISTA(planIndividualizado);
    LISTA(planIndividualizadoMenor);
    LISTA(evaluacionInicial);
    // Only the collected names are returned; the Comparador's prefix at this point is back to
    // empty.
    return c.diferencias;
}

#undef CAMPO
#undef SUB
#undef LISTA

} // namespace pruebas
