/*
 * Maps each stored record type to its database table and moves values between record members and
 * column values in both directions. Each tabla<R>() builds, once, a static list of fields. Each
 * field pairs a column name and a Forma that picks the coding with either a pointer to member, a
 * link accessor, a pair of text functions or nothing. Writing goes through valorPlano and then
 * valorGuardado, which enciphers the text-like forms; reading goes through LectorFilas, which
 * finds column positions once per result and then calls leerValor per field and the table's
 * trasLeer hook per row. fusionar merges an edited record into the stored one against the copy
 * loaded before editing, field by field and, for JSON special texts, key by key, and reports
 * changed and conflicting columns. The templates are defined here, so the record types they serve
 * are instantiated at the end.
 */
#include "store/tablasCampos.h"

#include "core/fechasTexto.h"
#include "store/eventosCalendario.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <type_traits>

namespace tablasCampos {

namespace {

using OA = objetoAuxiliar;
using F = Forma;

// Formats for the date and time forms: Fecha, FechaHora and Hora values are formatted with these
// and then enciphered, while FechaPlana stays plain. Reading parses through fechasTexto rather
// than these strings. An invalid date or time is written as an empty string.
const QString formatoFecha = QStringLiteral("dd/MM/yyyy");
const QString formatoFechaHora = QStringLiteral("dd/MM/yyyy - HH:mm");
const QString formatoHora = QStringLiteral("HH:mm");
const QString formatoFechaPlana = QStringLiteral("yyyy-MM-dd");

// ---- Special texts -----------------------------------------------------------

// Mujer.observaciones: the remarks travel inside a JSON object together with
// the legal situation at the first attention; older rows hold the plain text.
QString textoObservacionesMujer(const OA::datosMujer &m)
{
    // Always yields the JSON object form, so a row written through it is in object form and
    // fusionar can merge its two keys separately.
    return textoObservaciones(m.observaciones, m.situacionLegalInicial);
}

// Any text that parses as a JSON object is read key by key: an absent observaciones key gives an
// empty string, and an absent or non-numeric situacionLegalInicial gives 0, with the cast keeping
// only the low byte. Text that is not an object becomes the remarks whole and leaves
// situacionLegalInicial as it was.
void leerObservaciones(OA::datosMujer &m, const QString &texto)
{
    const QJsonDocument json = QJsonDocument::fromJson(texto.toUtf8());
    if (json.isObject()) {
        const QJsonObject objeto = json.object();
        m.observaciones = objeto.value(QStringLiteral("observaciones")).toString();
        m.situacionLegalInicial
            = static_cast<quint8>(objeto.value(QStringLiteral("situacionLegalInicial")).toInt(0));
    } else {
        m.observaciones = texto;
    }
}

// Wraps eventosCalendario so that the pair has the shape TextoEspecial calls: texto takes the
// record, and leer takes the record and the text.
QString textoComentarios(const OA::datosEventos &e)
{
    return eventosCalendario::textoComentarios(e);
}

// The argument order is swapped here: eventosCalendario::leerComentarios takes the text first.
void leerComentarios(OA::datosEventos &e, const QString &texto)
{
    eventosCalendario::leerComentarios(texto, e);
}

// ---- Adjustments after a read ----------------------------------------------

void trasLeerMujer(OA::datosMujer &m)
{
    // 255 was how older versions stored the "other" referral; it is 15 now.
    if (m.procedenciaVictima == 255)
        m.procedenciaVictima = 15;
}

// Installed as the Ficheros table's trasLeer, so LectorFilas::leer sets it after the row's
// columns. guardado is not one of that table's fields, so it is never written back.
void trasLeerFichero(OA::ficheros &f)
{
    // A stored row's file already lies in the store's files folder.
    f.guardado = true;
}

// The links of the woman's row to her one-to-one rows.
int &enlaceVivienda(OA::datosMujer &m)
{
    // Each accessor returns a reference to the nested record's id, so one function serves
    // valorPlano and copiarValor for reading and leerValor for writing. The Mujer column holds
    // that id, which is the Clave of the linked one-to-one table.
    return m.vivienda.id;
}
int &enlaceAtenpro(OA::datosMujer &m)
{
    return m.atenpro.id;
}
int &enlaceJuridica(OA::datosMujer &m)
{
    return m.asesoriaJuridica.id;
}
int &enlacePsicologica(OA::datosMujer &m)
{
    return m.asesoriaPsicologica.id;
}
int &enlaceItinerante(OA::datosMujer &m)
{
    return m.asesoriaPsicologicaItinerante.id;
}
int &enlaceMunicipal(OA::datosMujer &m)
{
    return m.asesoriaPsicologicaMunicipal.id;
}
int &enlaceSocial(OA::datosMujer &m)
{
    return m.asesoriaAtencionSocial.id;
}
int &enlaceBaja(OA::datosMujer &m)
{
    return m.baja.id;
}

} // namespace

// Builds an object with exactly these two keys and writes it indented. For example, remarks "abc"
// with situation 2 give an object with observaciones "abc" and situacionLegalInicial 2, which
// leerObservaciones reads back into both members.
QString textoObservaciones(const QString &observaciones, quint8 situacionLegalInicial)
{
    QJsonObject objeto;
    objeto.insert(QStringLiteral("observaciones"), observaciones);
    objeto.insert(QStringLiteral("situacionLegalInicial"), int(situacionLegalInicial));
    return QString::fromUtf8(QJsonDocument(objeto).toJson(QJsonDocument::Indented));
}

// ---- The tables --------------------------------------------------------------

template <> const Tabla<OA::datosMujer> &tabla<OA::datosMujer>()
{
    using R = OA::datosMujer;
    // Built once on first call and kept for the program's life, so the Campo pointers held by
    // LectorFilas and returned by Tabla::campo stay valid. Entry order is the order listaColumnas
    // and LectorFilas use. indexDB is the Clave and is never written. id and lastUpdate are
    // quint64 members stored as plain decimal text. The Enlace entries store the ids of the
    // one-to-one rows, and trasLeerMujer runs after each row is read.
    static const Tabla<R> t{
        "Mujer",
        {
            {"indexDB", F::Clave, &R::indexDB},
            {"id", F::Identificador, &R::id},
            {"lastUpdate", F::Identificador, &R::lastUpdate},
            {"numeroExpedienteMunicipal", F::Texto, &R::numeroExpedienteMunicipal},
            {"nombre", F::Texto, &R::nombre},
            {"apellido1", F::Texto, &R::apellido1},
            {"apellido2", F::Texto, &R::apellido2},
            {"fechaNacimiento", F::Fecha, &R::fechaNacimiento},
            {"sexo", F::Entero, &R::sexo},
            {"fechaPrimeraAtencion", F::Fecha, &R::fechaPrimeraAtencion},
            {"annoAtencion", F::Entero, &R::annoAtencion},
            {"rangoEdad", F::Codigo, &R::rangoEdad},
            {"dni", F::Texto, &R::dni},
            {"situacionLegal", F::Codigo, &R::situacionLegal},
            {"estadoCivil", F::Codigo, &R::estadoCivil},
            {"estadoCivilOtro", F::Texto, &R::estadoCivilOtro},
            {"telefonoCasa", F::Texto, &R::telefonoCasa},
            {"telefonoTrabajo", F::Texto, &R::telefonoTrabajo},
            {"telefonoMovil", F::Texto, &R::telefonoMovil},
            {"direccion", F::Texto, &R::direccion},
            {"codigoPostal", F::Texto, &R::codigoPostal},
            {"municipio", F::Texto, &R::municipio},
            {"provincia", F::Texto, &R::provincia},
            {"situacionLaboral", F::Codigo, &R::situacionLaboral},
            {"observaciones", F::Especial,
             TextoEspecial<R>{&textoObservacionesMujer, &leerObservaciones}},
            {"email", F::Texto, &R::email},
            {"expediente", F::Codigo, &R::expediente},
            {"motivoConsultaEspecializada", F::Entero, &R::motivoConsultaEspecializada},
            {"procedenciaVictima", F::Codigo, &R::procedenciaVictima},
            {"procedenciaVictimaOtro", F::Texto, &R::procedenciaVictimaOtro},
            {"paisOrigen", F::Texto, &R::paisOrigen},
            {"dobleNacionalidad", F::Texto, &R::dobleNacionalidad},
            {"zonaGeografica", F::Texto, &R::zonaGeografica},
            {"discapacidadFisica", F::Booleano, &R::discapacidadFisica},
            {"discapacidadPsiquica", F::Booleano, &R::discapacidadPsiquica},
            {"discapacidadPsiquicaEnfermedad", F::Booleano, &R::discapacidadPsiquicaEnfermedad},
            {"discapacidadSensorial", F::Booleano, &R::discapacidadSensorial},
            {"discapacidadDescripcion", F::Texto, &R::discapacidadDescripcion},
            {"problematicaNecesidades", F::Codigo, &R::problematicaNecesidades},
            {"otroProblematicaNecesidades", F::Texto, &R::otroProblematicaNecesidades},
            {"centroSalud", F::Entero, &R::centroSalud},
            {"centroSaludOtro", F::Texto, &R::centroSaludOtro},
            {"serviciosSociales", F::Booleano, &R::serviciosSociales},
            {"nombreServiciosSociales", F::Texto, &R::nombreServiciosSociales},
            {"saludMental", F::Booleano, &R::saludMental},
            {"nombrePsiquiatra", F::Texto, &R::nombrePsiquiatra},
            {"parentesco", F::Entero, &R::parentesco},
            {"nivelEstudios", F::Codigo, &R::nivelEstudios},
            {"motivosSociales", F::Texto, &R::motivosSociales},
            {"ingresos", F::Codigo, &R::ingresos},
            {"datosVivienda", F::Enlace, &enlaceVivienda},
            {"datosAtenpro", F::Enlace, &enlaceAtenpro},
            {"asesoriaJuridica", F::Enlace, &enlaceJuridica},
            {"asesoriaPsicologica", F::Enlace, &enlacePsicologica},
            {"asesoriaPsicologicaItinerante", F::Enlace, &enlaceItinerante},
            {"asesoriaPsicologicaMunicipal", F::Enlace, &enlaceMunicipal},
            {"asesoriaAtencionSocial", F::Enlace, &enlaceSocial},
            {"datosBaja", F::Enlace, &enlaceBaja},
            // Kept by older versions; no member, always NULL.
            {"asesoriaPsicologicaMenores", F::Nula, {}},
        },
        &trasLeerMujer};
    return t;
}

template <> const Tabla<OA::datosVivienda> &tabla<OA::datosVivienda>()
{
    using R = OA::datosVivienda;
    // The one-to-one tables use id as their Clave: it is read as an int and never written from the
    // record, and these tables name no trasLeer.
    static const Tabla<R> t{
        "datosVivienda",
        {
            {"id", F::Clave, &R::id},
            {"estadoVivienda", F::Codigo, &R::estadoVivienda},
            {"estadoViviendaOtro", F::Texto, &R::estadoViviendaOtro},
            {"situacionConvivencia", F::Codigo, &R::situacionConvivencia},
            {"numeroHijosMayores", F::Entero, &R::numeroHijosMayores},
            {"numeroHijosMenores", F::Entero, &R::numeroHijosMenores},
            {"numeroFamiliaDependiente", F::Entero, &R::numeroFamiliaDependiente},
            {"animalesCompania", F::Entero, &R::animalesCompania},
            {"activacionVIOPET", F::Entero, &R::activacionVIOPET},
            {"fechaActivacionVIOPET", F::Fecha, &R::fechaActivacionVIOPET},
            {"visitasPaternas", F::Codigo, &R::visitasPaternas},
        }};
    return t;
}

template <> const Tabla<OA::datosAtenpro> &tabla<OA::datosAtenpro>()
{
    using R = OA::datosAtenpro;
    // Same shape as datosVivienda. The three dates are enciphered dd/MM/yyyy text, and tipoGestion
    // is a one-byte code stored as a plain integer.
    static const Tabla<R> t{"datosAtenpro",
                            {
                                {"id", F::Clave, &R::id},
                                {"numero", F::Texto, &R::numero},
                                {"fechaAlta", F::Fecha, &R::fechaAlta},
                                {"fechaBaja", F::Fecha, &R::fechaBaja},
                                {"fechaVencimiento", F::Fecha, &R::fechaVencimiento},
                                {"tipoGestion", F::Codigo, &R::tipoGestion},
                            }};
    return t;
}

template <> const Tabla<OA::datosBaja> &tabla<OA::datosBaja>()
{
    using R = OA::datosBaja;
    // baja is stored as 1 or 0. On reading, any non-zero number counts as true; non-numeric text
    // goes through QVariant's boolean conversion.
    static const Tabla<R> t{"datosBaja",
                            {
                                {"id", F::Clave, &R::id},
                                {"baja", F::Booleano, &R::baja},
                                {"fechaBaja", F::Fecha, &R::fechaBaja},
                                {"fechaBajaExpediente", F::Fecha, &R::fechaBajaExpediente},
                                {"profesionalBaja", F::Entero, &R::profesionalBaja},
                                {"motivoBaja", F::Codigo, &R::motivoBaja},
                                {"motivoBajaOtro", F::Texto, &R::motivoBajaOtro},
                            }};
    return t;
}

template <> const Tabla<OA::datosAsistencia> &tabla<OA::datosAsistencia>()
{
    using R = OA::datosAsistencia;
    // Stored under the table name tipoAsistencia, which differs from the record type's name;
    // callers get it from Tabla::nombre.
    static const Tabla<R> t{"tipoAsistencia",
                            {
                                {"id", F::Clave, &R::id},
                                {"altaFecha", F::Fecha, &R::altaFecha},
                                {"bajaFecha", F::Fecha, &R::bajaFecha},
                                {"motivoBaja", F::Codigo, &R::motivoBaja},
                                {"motivoBajaOtro", F::Texto, &R::motivoBajaOtro},
                            }};
    return t;
}

template <> const Tabla<OA::datosAgresor> &tabla<OA::datosAgresor>()
{
    using R = OA::datosAgresor;
    // Child tables like this one pair an int indexDB key with a 64-bit id and pass nullptr for
    // trasLeer, so their rows are taken exactly as stored.
    static const Tabla<R> t{"Agresor",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"nombre", F::Texto, &R::nombre},
                                {"apellido1", F::Texto, &R::apellido1},
                                {"apellido2", F::Texto, &R::apellido2},
                                {"fechaNacimiento", F::Fecha, &R::fechaNacimiento},
                                {"rangoEdad", F::Codigo, &R::rangoEdad},
                                {"dni", F::Texto, &R::dni},
                                {"telefonoCasa", F::Texto, &R::telefonoCasa},
                                {"telefonoTrabajo", F::Texto, &R::telefonoTrabajo},
                                {"telefonoMovil", F::Texto, &R::telefonoMovil},
                                {"paisOrigen", F::Texto, &R::paisOrigen},
                                {"zonaGeografica", F::Texto, &R::zonaGeografica},
                                {"situacionLaboral", F::Codigo, &R::situacionLaboral},
                                {"nivelEstudios", F::Codigo, &R::nivelEstudios},
                                {"relacionAgresor", F::Entero, &R::relacionAgresor},
                                {"relacionAgresorOtro", F::Texto, &R::relacionAgresorOtro},
                                {"situacionLegal", F::Codigo, &R::situacionLegal},
                                {"convivenciaVictima", F::Booleano, &R::convivenciaVictima},
                                {"tiempoRelacion", F::Entero, &R::tiempoRelacion},
                                {"observaciones", F::Texto, &R::observaciones},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::datosCita> &tabla<OA::datosCita>()
{
    using R = OA::datosCita;
    // fechaCreacion keeps only the day, while fechaCita also carries the time, formatted
    // dd/MM/yyyy - HH:mm before encipherment. citaConjunta is a one-byte code.
    static const Tabla<R> t{"Citas",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"fechaCreacion", F::Fecha, &R::fechaCreacion},
                                {"fechaCita", F::FechaHora, &R::fechaCita},
                                {"profesional", F::Entero, &R::profesional},
                                {"tipoCita", F::Entero, &R::tipoCita},
                                {"tipoCitaOtra", F::Texto, &R::tipoCitaOtra},
                                {"tipoCitaGrupal", F::Entero, &R::tipoCitaGrupal},
                                {"acude", F::Entero, &R::acude},
                                {"modalidadCita", F::Entero, &R::modalidadCita},
                                {"listaEspera", F::Booleano, &R::listaEspera},
                                {"emergenciaVG", F::Entero, &R::emergenciaVG},
                                {"valoracionRiesgo", F::Entero, &R::valoracionRiesgo},
                                {"comentarioEmergencia", F::Texto, &R::comentarioEmergencia},
                                {"citaConjunta", F::Codigo, &R::citaConjunta},
                                {"seguimiento", F::Texto, &R::seguimiento},
                                {"observaciones", F::Texto, &R::observaciones},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::datosDependiente> &tabla<OA::datosDependiente>()
{
    using R = OA::datosDependiente;
    // Booleano columns such as discapacidadFisica hold 1 or 0. custodia is a one-byte code, so a
    // stored value above 255 keeps only its low byte.
    static const Tabla<R> t{
        "Dependiente",
        {
            {"indexDB", F::Clave, &R::indexDB},
            {"id", F::Identificador, &R::id},
            {"parentesco", F::Entero, &R::parentesco},
            {"parentescoOtro", F::Texto, &R::parentescoOtro},
            {"nombre", F::Texto, &R::nombre},
            {"apellido1", F::Texto, &R::apellido1},
            {"apellido2", F::Texto, &R::apellido2},
            {"fechaNacimiento", F::Fecha, &R::fechaNacimiento},
            {"ocupacion", F::Texto, &R::ocupacion},
            {"centroEscolar", F::Texto, &R::centroEscolar},
            {"cuestionarioSintomas", F::Entero, &R::cuestionarioSintomas},
            {"cuestionarioSintomasResultado", F::Texto, &R::cuestionarioSintomasResultado},
            {"discapacidadFisica", F::Booleano, &R::discapacidadFisica},
            {"discapacidadPsiquica", F::Booleano, &R::discapacidadPsiquica},
            {"discapacidadPsiquicaEnfermedad", F::Booleano, &R::discapacidadPsiquicaEnfermedad},
            {"discapacidadSensorial", F::Booleano, &R::discapacidadSensorial},
            {"discapacidadDescripcion", F::Texto, &R::discapacidadDescripcion},
            {"custodia", F::Codigo, &R::custodia},
            {"custodiaComentarios", F::Texto, &R::custodiaComentarios},
        },
        nullptr};
    return t;
}

template <> const Tabla<OA::derivaciones> &tabla<OA::derivaciones>()
{
    using R = OA::derivaciones;
    // fechaCita here is a plain day (Fecha), unlike the FechaHora column of the same name in
    // Citas.
    static const Tabla<R> t{"Derivaciones",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"fechaCita", F::Fecha, &R::fechaCita},
                                {"destino", F::Entero, &R::destino},
                                {"destinoOtro", F::Texto, &R::destinoOtro},
                                {"profesional", F::Entero, &R::profesional},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::ayudasEconomicas> &tabla<OA::ayudasEconomicas>()
{
    using R = OA::ayudasEconomicas;
    // cuantia is Texto, so the amount is enciphered as text and fusionar compares it as text.
    static const Tabla<R> t{"Ayudas",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"tipoAyuda", F::Entero, &R::tipoAyuda},
                                {"cuantia", F::Texto, &R::cuantia},
                                {"estadoAyuda", F::Entero, &R::estadoAyuda},
                                {"fechaDecreto", F::Fecha, &R::fechaDecreto},
                                {"fechaVencimiento", F::Fecha, &R::fechaVencimiento},
                                {"tipoAyudaOtra", F::Texto, &R::tipoAyudaOtra},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::incidenciaAtenpro> &tabla<OA::incidenciaAtenpro>()
{
    using R = OA::incidenciaAtenpro;
    // fechaIncidencia carries both date and time, formatted dd/MM/yyyy - HH:mm before
    // encipherment.
    static const Tabla<R> t{"datosIncidenciasAtenpro",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"fechaIncidencia", F::FechaHora, &R::fechaIncidencia},
                                {"comentarioIncidencia", F::Texto, &R::comentarioIncidencia},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::centroEmergencia> &tabla<OA::centroEmergencia>()
{
    using R = OA::centroEmergencia;
    // estadoSolicitud is the only CodigoTexto field. It is written unenciphered as decimal text,
    // so code 3 goes out as "3" and comes back through byteBajo as 3.
    static const Tabla<R> t{"datosCentroEmergencia",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"fechaSolicitud", F::Fecha, &R::fechaSolicitud},
                                {"comentario", F::Texto, &R::comentario},
                                // Written as decimal text, read back as a code.
                                {"estadoSolicitud", F::CodigoTexto, &R::estadoSolicitud},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::datosOrdenJudicial> &tabla<OA::datosOrdenJudicial>()
{
    using R = OA::datosOrdenJudicial;
    // The Nula entry for violenciaOrden still makes seEscribe true, so each write sends a null int
    // for that column, and LectorFilas never reads it.
    static const Tabla<R> t{"OrdenJudicial",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"ordenDeProteccion", F::Booleano, &R::ordenDeProteccion},
                                {"tipoOrden", F::Entero, &R::tipoOrden},
                                {"comentariosOrden", F::Texto, &R::comentariosOrden},
                                {"juzgado", F::Texto, &R::juzgado},
                                // Kept by older versions; no member, always NULL.
                                {"violenciaOrden", F::Nula, {}},
                                {"momentoJuridico", F::Entero, &R::momentoJuridico},
                                {"momentoJuridicoOtro", F::Texto, &R::momentoJuridicoOtro},
                                {"victimaImputada", F::Entero, &R::victimaImputada},
                                {"victimaImputadaOtro", F::Texto, &R::victimaImputadaOtro},
                                {"abogadoTipo", F::Codigo, &R::abogadoTipo},
                                {"nombreAbogado", F::Texto, &R::nombreAbogado},
                                {"telefonoAbogado", F::Texto, &R::telefonoAbogado},
                                {"inicioOrden", F::Fecha, &R::inicioOrden},
                                {"finOrden", F::Fecha, &R::finOrden},
                                {"denuncia", F::Booleano, &R::denuncia},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::datosViolencia> &tabla<OA::datosViolencia>()
{
    using R = OA::datosViolencia;
    // violenciaSufrida is a one-byte code stored as a plain int; its free-text companion is
    // enciphered.
    static const Tabla<R> t{"tipoViolencias",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"violenciaSufrida", F::Codigo, &R::violenciaSufrida},
                                {"violenciaSufridaOtro", F::Texto, &R::violenciaSufridaOtro},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::ficheros> &tabla<OA::ficheros>()
{
    using R = OA::ficheros;
    // pathFichero is enciphered text. guardado is not a column; trasLeerFichero sets it on each
    // read.
    static const Tabla<R> t{"Ficheros",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"pathFichero", F::Texto, &R::pathFichero},
                                {"profesional", F::Entero, &R::profesional},
                                {"comentarios", F::Texto, &R::comentarios},
                                {"fechaSubida", F::Fecha, &R::fechaSubida},
                            },
                            &trasLeerFichero};
    return t;
}

template <> const Tabla<OA::tipoEscalaRiesgo> &tabla<OA::tipoEscalaRiesgo>()
{
    using R = OA::tipoEscalaRiesgo;
    // indiceEscala and indiceRiesgo are plain ints; only descripcion is enciphered.
    static const Tabla<R> t{"escalaRiesgo",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"indiceEscala", F::Entero, &R::indiceEscala},
                                {"indiceRiesgo", F::Entero, &R::indiceRiesgo},
                                {"descripcion", F::Texto, &R::descripcion},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::datosPlanIndividualizado> &tabla<OA::datosPlanIndividualizado>()
{
    using R = OA::datosPlanIndividualizado;
    // proxima_revision is FechaPlana: it is written as yyyy-MM-dd without encipherment and read
    // back without descifrar.
    static const Tabla<R> t{"planIndividualizado",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"metodologia_indicador", F::Texto, &R::metodologia_indicador},
                                {"metodologia_individual", F::Booleano, &R::metodologia_individual},
                                {"metodologia_grupal", F::Booleano, &R::metodologia_grupal},
                                {"profesional", F::Entero, &R::profesional},
                                {"proxima_revision", F::FechaPlana, &R::proxima_revision},
                                {"indice_plan", F::Entero, &R::indice_plan},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::datosEvaluacionInicial> &tabla<OA::datosEvaluacionInicial>()
{
    using R = OA::datosEvaluacionInicial;
    // indice_plan is Texto here, so it is enciphered and read back as text, whereas
    // planIndividualizado stores its indice_plan as a plain int.
    static const Tabla<R> t{"evaluacionInicial",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"id", F::Identificador, &R::id},
                                {"nombre_hijo", F::Texto, &R::nombre_hijo},
                                {"valor", F::Texto, &R::valor},
                                {"indice_plan", F::Texto, &R::indice_plan},
                            },
                            nullptr};
    return t;
}

template <> const Tabla<OA::datosEventos> &tabla<OA::datosEventos>()
{
    using R = OA::datosEventos;
    // This table has no trasLeer. horaInicio and horaFin are enciphered HH:mm text. The
    // comentarios column is enciphered JSON text, which fusionar merges key by key.
    static const Tabla<R> t{
        "EventosCalendario",
        {
            {"indexDB", F::Clave, &R::indexDB},
            {"id", F::Identificador, &R::id},
            {"fecha", F::Fecha, &R::fecha},
            {"horaInicio", F::Hora, &R::horaInicio},
            {"horaFin", F::Hora, &R::horaFin},
            {"profesional", F::Entero, &R::profesional},
            // comentario, color, eventoGrupal, eventoOtro and prioridad in one JSON object.
            {"comentarios", F::Especial, TextoEspecial<R>{&textoComentarios, &leerComentarios}},
        }};
    return t;
}

// The Propia columns are skipped by seEscribe, valorPlano, leerValor and LectorFilas, yet
// listaColumnas still names them, so a select built from it fetches them. ultimoReseteo is
// FechaPlana and stays unenciphered.
template <> const Tabla<OA::datosUsuario> &tabla<OA::datosUsuario>()
{
    using R = OA::datosUsuario;
    // The login dialog reads and writes this table itself: the password is a
    // salted hash and the user and professional types are stored as their
    // names, enciphered, which the installation's lists turn into codes.
    static const Tabla<R> t{"Usuarios",
                            {
                                {"indexDB", F::Clave, &R::indexDB},
                                {"nombreUsuario", F::Texto, &R::nombreUsuario},
                                {"passwordUsuario", F::Propia, {}},
                                {"tipoUsuario", F::Propia, {}},
                                {"tipoProfesional", F::Propia, {}},
                                {"resetPassword", F::Entero, &R::resetPassword},
                                {"ultimoReseteo", F::FechaPlana, &R::ultimoReseteo},
                                {"carpetaFicheros", F::Texto, &R::carpetaFicheros},
                            }};
    return t;
}

// ---- Coding of one value ---------------------------------------------------------

namespace {

QString cifrar(const QString &texto, int modo)
{
    return objetoAuxiliar::cifrarTexto(texto, modo);
}

// The column value is taken as text first, so a NULL column reaches descifrarTexto as an empty
// string.
QString descifrar(const QVariant &valor, int modo)
{
    return objetoAuxiliar::descifrarTexto(valor.toString(), modo);
}

// Converts a stored 64-bit identifier; NULL and anything that does not convert give 0.
quint64 numero64(const QVariant &valor)
{
    if (valor.isNull())
        return 0;
    // Stored as text: plain ASCII digits, the form every save writes, are read
    // here; QVariant's conversion goes through the locale machinery for each
    // value, which a read pays for every row. Anything else (signs, blanks,
    // too many digits) is left to that conversion.
    if (valor.userType() == QMetaType::QString) {
        // Reads the QString in place without copying; the userType check above makes the cast
        // valid.
        const QString &texto = *static_cast<const QString *>(valor.constData());
        const int n = texto.size();
        // At most 19 digits cannot overflow: the largest, 9999999999999999999, is below 2^64,
        // which is about 1.8e19. A 20-digit value goes to toULongLong instead.
        if (n > 0 && n <= 19) {
            const QChar *c = texto.constData();
            quint64 n64 = 0;
            int i = 0;
            // For "12345" the loop builds 1, 12, 123, 1234 and then 12345. For "12a" it stops at i
            // 2, and the text falls through to toULongLong, which rejects it and gives 0.
            for (; i < n; ++i) {
                const ushort u = c[i].unicode();
                if (u < '0' || u > '9')
                    break;
                n64 = n64 * 10 + (u - '0');
            }
            // Returns here only when digits fill the whole text; a single other character sends
            // the value to the general conversion.
            if (i == n)
                return n64;
        }
    }
    bool ok = false;
    // Non-string values, such as an integer column, and text the loop rejected are converted here;
    // a failed conversion gives 0.
    const quint64 n = valor.toULongLong(&ok);
    return ok ? n : 0;
}

// Numbers decide first and any non-zero value is true, so 1, "1" and "2" are all true. Text that
// is not a number, such as "false", falls to QVariant::toBool, and NULL is false.
bool booleano(const QVariant &valor)
{
    if (valor.isNull())
        return false;
    bool ok = false;
    const qlonglong n = valor.toLongLong(&ok);
    return ok ? n != 0 : valor.toBool();
}

// Keeps only the low 8 bits: 261 (0x105) becomes 5 and -1 becomes 255. NULL and non-numeric text
// convert to 0.
quint8 byteBajo(const QVariant &valor)
{
    return static_cast<quint8>(valor.toLongLong() & 0xFF);
}

// Yields the member only when the field holds a pointer to a member of exactly type T. A Forma
// paired with a member of another type gives nullptr, and valorPlano and leerValor then skip the
// field silently.
template <typename T, typename R> T *miembroDe(const Campo<R> &campo, R &registro)
{
    if (const auto *m = std::get_if<T R::*>(&campo.miembro))
        return &(registro.**m);
    return nullptr;
}

} // namespace

// Decides which fields count as written; fusionar skips the rest. Clave and Propia are never
// written. Nula is always written, with the null int from valorPlano. Any other form is written
// only when a member, accessor or text pair is attached.
template <typename R> bool seEscribe(const Campo<R> &campo)
{
    switch (campo.forma) {
    case Forma::Clave:
    case Forma::Propia: return false;
    case Forma::Nula: return true;
    default: return !std::holds_alternative<std::monostate>(campo.miembro);
    }
}

namespace {

// The forms stored enciphered.
bool seCifra(Forma forma)
{
    // Codes, integers, booleans, identifiers, links, CodigoTexto and FechaPlana are stored plain.
    switch (forma) {
    case Forma::Texto:
    case Forma::Fecha:
    case Forma::FechaHora:
    case Forma::Hora:
    case Forma::Especial: return true;
    default: return false;
    }
}

} // namespace

// Gives the column value before encipherment; it is used for writing and by fusionar for
// comparisons. An invalid QVariant means there is nothing to write (Clave, Propia, or a member of
// the wrong type). Identificador becomes decimal text, Booleano 1 or 0, and Codigo an int.
template <typename R> QVariant valorPlano(const Campo<R> &campo, const R &registroConst)
{
    // The accessors hand out references; nothing here writes through them.
    R &registro = const_cast<R &>(registroConst);
    switch (campo.forma) {
    case Forma::Clave:
    case Forma::Propia: return QVariant();
    // A null but valid QVariant of type Int, distinct from the invalid QVariant above.
    // valorGuardado passes it through unchanged, and two Nula values always compare equal in
    // fusionar.
    case Forma::Nula: return QVariant(QVariant::Int);
    case Forma::Identificador:
        if (const quint64 *v = miembroDe<quint64>(campo, registro))
            return QString::number(*v);
        break;
    case Forma::Entero:
        if (const int *v = miembroDe<int>(campo, registro))
            return *v;
        break;
    case Forma::Codigo:
        if (const quint8 *v = miembroDe<quint8>(campo, registro))
            return int(*v);
        break;
    case Forma::CodigoTexto:
        if (const quint8 *v = miembroDe<quint8>(campo, registro))
            return QString::number(*v);
        break;
    case Forma::Booleano:
        if (const bool *v = miembroDe<bool>(campo, registro))
            return *v ? 1 : 0;
        break;
    case Forma::Texto:
        if (const QString *v = miembroDe<QString>(campo, registro))
            return *v;
        break;
    case Forma::Fecha:
        if (const QDate *v = miembroDe<QDate>(campo, registro))
            return v->isValid() ? v->toString(formatoFecha) : QString();
        break;
    case Forma::FechaHora:
        if (const QDateTime *v = miembroDe<QDateTime>(campo, registro))
            return v->isValid() ? v->toString(formatoFechaHora) : QString();
        break;
    case Forma::Hora:
        if (const QTime *v = miembroDe<QTime>(campo, registro))
            return v->isValid() ? v->toString(formatoHora) : QString();
        break;
    case Forma::FechaPlana:
        if (const QDate *v = miembroDe<QDate>(campo, registro))
            return v->isValid() ? v->toString(formatoFechaPlana) : QString();
        break;
    case Forma::Enlace:
        // The accessor returns the nested id, so the column value is that int.
        if (const auto *f = std::get_if<int &(*)(R &)>(&campo.miembro))
            return (*f)(registro);
        break;
    case Forma::Especial:
        if (const auto *e = std::get_if<TextoEspecial<R>>(&campo.miembro))
            return e->texto(registroConst);
        break;
    }
    // Reached when the field's variant holds a different alternative from the one its Forma
    // expects.
    return QVariant();
}

// Enciphers only valid values of the forms seCifra names. cifrar receives the plain text of the
// value, for example dd/MM/yyyy for a date, together with modo.
template <typename R> QVariant valorGuardado(const Campo<R> &campo, const R &registro, int modo)
{
    const QVariant plano = valorPlano(campo, registro);
    if (!plano.isValid() || !seCifra(campo.forma))
        return plano;
    return cifrar(plano.toString(), modo);
}

template <typename R>
void leerValor(const Campo<R> &campo, R &registro, const QVariant &valor, int modo)
{
    // Overwrites the member even when the value is NULL: an int, identifier or code becomes 0 and
    // a boolean false. Text-like forms go through descifrar first, and FechaPlana is parsed
    // without it. Clave shares the int branch, so a key is read only when its member is an int.
    switch (campo.forma) {
    case Forma::Clave:
    case Forma::Entero:
        if (int *v = miembroDe<int>(campo, registro))
            *v = valor.toInt();
        break;
    case Forma::Identificador:
        if (quint64 *v = miembroDe<quint64>(campo, registro))
            *v = numero64(valor);
        break;
    case Forma::Codigo:
    case Forma::CodigoTexto:
        // One-byte members keep the low byte of whatever the column holds.
        if (quint8 *v = miembroDe<quint8>(campo, registro))
            *v = byteBajo(valor);
        break;
    case Forma::Booleano:
        if (bool *v = miembroDe<bool>(campo, registro))
            *v = booleano(valor);
        break;
    case Forma::Texto:
        if (QString *v = miembroDe<QString>(campo, registro))
            *v = descifrar(valor, modo);
        break;
    case Forma::Fecha:
        if (QDate *v = miembroDe<QDate>(campo, registro))
            *v = fechasTexto::fecha(descifrar(valor, modo));
        break;
    case Forma::FechaHora:
        if (QDateTime *v = miembroDe<QDateTime>(campo, registro))
            *v = fechasTexto::fechaHora(descifrar(valor, modo));
        break;
    case Forma::Hora:
        if (QTime *v = miembroDe<QTime>(campo, registro))
            *v = fechasTexto::hora(descifrar(valor, modo));
        break;
    case Forma::FechaPlana:
        if (QDate *v = miembroDe<QDate>(campo, registro))
            *v = fechasTexto::fechaPlana(valor.toString());
        break;
    case Forma::Enlace:
        // Writes through the accessor into the nested record's id.
        if (const auto *f = std::get_if<int &(*)(R &)>(&campo.miembro))
            (*f)(registro) = valor.toInt();
        break;
    case Forma::Especial:
        // The special reader gets the deciphered text, such as the JSON object that
        // leerObservaciones splits into two members.
        if (const auto *e = std::get_if<TextoEspecial<R>>(&campo.miembro))
            e->leer(registro, descifrar(valor, modo));
        break;
    case Forma::Nula:
    case Forma::Propia: break;
    }
}

namespace {

// Copies the member that the field holds from one record into another.
template <typename R> void copiarValor(const Campo<R> &campo, R &destino, const R &origen)
{
    // Copies according to the kind of member held rather than the Forma. Enlace copies the nested
    // id. Especial round-trips the whole text, so every value packed in it is copied; for Mujer
    // that means both the remarks and the initial legal situation. Plain members are assigned.
    std::visit(
        [&](const auto &m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, std::monostate>) {
                // no member: nothing to copy
            } else if constexpr (std::is_same_v<M, int &(*)(R &)>) {
                // The const_cast only lets the accessor be called; the source is read, not
                // changed.
                m(destino) = m(const_cast<R &>(origen));
            } else if constexpr (std::is_same_v<M, TextoEspecial<R>>) {
                m.leer(destino, m.texto(origen));
            } else {
                destino.*m = origen.*m;
            }
        },
        campo.miembro);
}

// A special text that is a JSON object keeps several values in one column:
// they are joined key by key, so that two copies that changed different keys
// both keep their change; `conflictos` gets the keys changed on both sides.
// False when one of the three texts is no JSON object; then the column is
// joined whole.
bool fusionarObjetos(const QString &cargado, const QString &suyo, const QString &guardado,
                     QJsonObject &resultado, QStringList &conflictos)
{
    // All three texts must parse as objects, or the caller copies the column whole.
    const QJsonDocument c = QJsonDocument::fromJson(cargado.toUtf8());
    const QJsonDocument s = QJsonDocument::fromJson(suyo.toUtf8());
    const QJsonDocument g = QJsonDocument::fromJson(guardado.toUtf8());
    if (!c.isObject() || !s.isObject() || !g.isObject())
        return false;
    const QJsonObject oc = c.object(), os = s.object(), og = g.object();
    // The union of the keys of all three versions, so a key added or removed on any side is
    // visited. A key present only in the stored version is undefined on both the edited and loaded
    // sides, compares equal and stays as stored.
    QStringList claves = oc.keys() + os.keys() + og.keys();
    claves.removeDuplicates();
    // Starting from the stored object keeps every key the edit did not touch. Example: loaded
    // {a:1,b:1}, edited {a:2,b:1} and stored {a:1,b:3} give {a:2,b:3} with no conflict. Had the
    // stored version held a:5, a would still become 2 and would be listed in conflictos.
    resultado = og;
    conflictos.clear();
    for (const QString &clave : qAsConst(claves)) {
        const QJsonValue vc = oc.value(clave), vs = os.value(clave), vg = og.value(clave);
        if (vs == vc)
            continue;
        // A conflict arises only when the stored value moved away from the loaded one to something
        // other than the edit.
        if (vg != vc && vg != vs)
            conflictos << clave;
        // A key the edit deleted is undefined in os and is removed from the result.
        if (vs.isUndefined())
            resultado.remove(clave);
        else
            resultado.insert(clave, vs);
    }
    return true;
}

} // namespace

// Three-way merge of a record: cargada is the version read before editing, suya the edited copy,
// and guardada the version now stored. Starting from guardada, each written field whose plain
// value the edit changed is taken from the edit, and its column is listed in columnas. The change
// is a conflict when the stored value differs from both. Example: loaded nombre "A", edited "B"
// and stored "C" give "B" with nombre in enConflicto; had the stored value been "B", there would
// be no conflict.
template <typename R> Fusion<R> fusionar(const R &cargada, const R &suya, const R &guardada)
{
    Fusion<R> f;
    f.registro = guardada;
    // seEscribe skips Clave, Propia and fields without a member, so indexDB and the user table's
    // own columns stay as stored.
    for (const Campo<R> &c : tabla<R>().campos) {
        if (!seEscribe(c))
            continue;
        const QVariant plano = valorPlano(c, suya);
        const QVariant antes = valorPlano(c, cargada);
        // Values are compared in plain form, so dates compare as formatted text and special texts
        // as their whole JSON text. Nula fields always compare equal and never enter columnas.
        if (plano == antes)
            continue; // not hers to change: the stored value stays
        const QString columna = QString::fromLatin1(c.columna);
        // columnas lists every column the edit changed, whether or not it conflicts.
        f.columnas << columna;
        const QVariant ahora = valorPlano(c, guardada);
        const auto *especial = std::get_if<TextoEspecial<R>>(&c.miembro);
        QJsonObject unido;
        QStringList claves;
        // The merge is key by key only for special texts whose three versions all parse as JSON
        // objects. A conflict there is reported as column.key, for example
        // observaciones.situacionLegalInicial.
        if (c.forma == Forma::Especial && especial
            && fusionarObjetos(antes.toString(), plano.toString(), ahora.toString(), unido,
                               claves)) {
            // The merged object goes back through the field's own reader, so the result is carried
            // by the record's members, not by the text.
            especial->leer(f.registro, QString::fromUtf8(QJsonDocument(unido).toJson()));
            for (const QString &clave : qAsConst(claves))
                f.enConflicto << columna + QLatin1Char('.') + clave;
        } else {
            // Otherwise the edited member is copied whole; for a special text that is not JSON,
            // all of its values are copied at once.
            copiarValor(c, f.registro, suya);
            if (ahora != antes && ahora != plano)
                f.enConflicto << columna;
        }
    }
    return f;
}

// Public form of numero64 with the same rules: NULL or an unconvertible value gives 0.
quint64 identificador(const QVariant &valor)
{
    return numero64(valor);
}

// Names of the thirteen child tables, each keyed by an int indexDB and carrying a 64-bit id
// column. The woman's, one-to-one, calendar and user tables are not among them. The list is built
// once, and calling tabla<> here also builds those tables.
const QVector<const char *> &tablasHijas()
{
    static const QVector<const char *> tablas = {
        tabla<OA::datosAgresor>().nombre,           tabla<OA::datosCita>().nombre,
        tabla<OA::derivaciones>().nombre,           tabla<OA::datosDependiente>().nombre,
        tabla<OA::datosOrdenJudicial>().nombre,     tabla<OA::datosViolencia>().nombre,
        tabla<OA::ayudasEconomicas>().nombre,       tabla<OA::incidenciaAtenpro>().nombre,
        tabla<OA::centroEmergencia>().nombre,       tabla<OA::ficheros>().nombre,
        tabla<OA::tipoEscalaRiesgo>().nombre,       tabla<OA::datosPlanIndividualizado>().nombre,
        tabla<OA::datosEvaluacionInicial>().nombre,
    };
    return tablas;
}

// Linear, case-sensitive search by exact column name. Returns a pointer into the static table, or
// nullptr when no field has that name.
template <typename R> const Campo<R> *Tabla<R>::campo(const QString &columna) const
{
    for (const Campo<R> &c : campos)
        if (columna == QLatin1String(c.columna))
            return &c;
    return nullptr;
}

// Joins column names with ", " in table order, not in soloEstas order. An empty soloEstas means
// all columns, names not in the table are dropped, and Clave, Nula and Propia columns are
// included. For Agresor, soloEstas {"nombre", "id"} gives "id, nombre".
template <typename R> QString listaColumnas(const QStringList &soloEstas)
{
    QStringList columnas;
    for (const Campo<R> &c : tabla<R>().campos) {
        const QString nombre = QString::fromLatin1(c.columna);
        if (soloEstas.isEmpty() || soloEstas.contains(nombre))
            columnas << nombre;
    }
    return columnas.join(QStringLiteral(", "));
}

// ---- Rows of a statement --------------------------------------------------------

template <typename R>
LectorFilas<R>::LectorFilas(const QSqlRecord &resultadoConsulta, int modoCifrado,
                            const QStringList &soloEstas)
    : resultado(resultadoConsulta)
    , modo(modoCifrado)
{
    // Finds each field's column position once per result, so each row is then read by index. Nula
    // and Propia fields are left out, as are fields outside a non-empty soloEstas.
    for (const Campo<R> &c : tabla<R>().campos) {
        if (c.forma == Forma::Nula || c.forma == Forma::Propia)
            continue;
        const QString nombre = QString::fromLatin1(c.columna);
        if (!soloEstas.isEmpty() && !soloEstas.contains(nombre))
            continue;
        // indexOf gives -1 when the result lacks the column; the field is kept and read as NULL.
        lecturas.append({&c, resultado.indexOf(nombre)});
    }
}

// Position of any column by name in the same result, or -1 if absent, for values the table does
// not read.
template <typename R> int LectorFilas<R>::posicion(const char *columna) const
{
    return resultado.indexOf(QLatin1String(columna));
}

// Every planned field is overwritten, so a column the result lacks sets its member as a NULL
// would. The table's trasLeer runs only after all fields, since trasLeerMujer needs
// procedenciaVictima already read.
template <typename R> void LectorFilas<R>::leer(const QSqlQuery &consulta, R &registro) const
{
    for (const Lectura &l : lecturas)
        leerValor(*l.campo, registro, l.posicion < 0 ? QVariant() : consulta.value(l.posicion),
                  modo);
    if (const auto ajustar = tabla<R>().trasLeer)
        ajustar(registro);
}

// ---- One instance per stored record ----------------------------------------------

#define TABLAS_CAMPOS_REGISTRO(R)                                                                  \
    template struct Tabla<R>;                                                                      \
    template class LectorFilas<R>;                                                                 \
    template bool seEscribe<R>(const Campo<R> &);                                                  \
    template QVariant valorGuardado<R>(const Campo<R> &, const R &, int);                          \
    template QVariant valorPlano<R>(const Campo<R> &, const R &);                                  \
    template Fusion<R> fusionar<R>(const R &, const R &, const R &);                               \
    template void leerValor<R>(const Campo<R> &, R &, const QVariant &, int);                      \
    template QString listaColumnas<R>(const QStringList &);

// The templates are defined in this file, so each record type used with them needs a line here as
// well as its tabla<> specialization, or linking fails.
TABLAS_CAMPOS_REGISTRO(OA::datosMujer)
TABLAS_CAMPOS_REGISTRO(OA::datosVivienda)
TABLAS_CAMPOS_REGISTRO(OA::datosAtenpro)
TABLAS_CAMPOS_REGISTRO(OA::datosBaja)
TABLAS_CAMPOS_REGISTRO(OA::datosAsistencia)
TABLAS_CAMPOS_REGISTRO(OA::datosAgresor)
TABLAS_CAMPOS_REGISTRO(OA::datosCita)
TABLAS_CAMPOS_REGISTRO(OA::datosDependiente)
TABLAS_CAMPOS_REGISTRO(OA::derivaciones)
TABLAS_CAMPOS_REGISTRO(OA::ayudasEconomicas)
TABLAS_CAMPOS_REGISTRO(OA::incidenciaAtenpro)
TABLAS_CAMPOS_REGISTRO(OA::centroEmergencia)
TABLAS_CAMPOS_REGISTRO(OA::datosOrdenJudicial)
TABLAS_CAMPOS_REGISTRO(OA::datosViolencia)
TABLAS_CAMPOS_REGISTRO(OA::ficheros)
TABLAS_CAMPOS_REGISTRO(OA::tipoEscalaRiesgo)
TABLAS_CAMPOS_REGISTRO(OA::datosPlanIndividualizado)
TABLAS_CAMPOS_REGISTRO(OA::datosEvaluacionInicial)
TABLAS_CAMPOS_REGISTRO(OA::datosEventos)
TABLAS_CAMPOS_REGISTRO(OA::datosUsuario)

#undef TABLAS_CAMPOS_REGISTRO

} // namespace tablasCampos
