/*
 * Writes the program's records into a folder as semicolon-separated UTF-8 files, one per record
 * kind, with each line made by the column lists of columnasIntercambio. Each ficheroX function
 * builds one static FicheroCsv: its file name, its columns, and two flags that decide whether the
 * header line and the record lines end with an extra ';'. exportarTablasCSV walks the women and
 * hands each of her records and lists to the exporter of its file. Every exporter goes through
 * escribir, which asks fichero for the open file of that path. fichero opens a path the first time
 * it is asked and writes the header then, so lines from every woman append to one file until
 * cerrar flushes and closes them all. Each failure is kept by file name in fallidos.
 */
#include "exchange/reglas/copiaTablasCSV.h"

#include <QFileInfo>

#include "core/ficherosPrivados.h"

namespace copiaCsv {

using OA = objetoAuxiliar;
using intercambio::campo;
using intercambio::de;
using intercambio::Forma;
using intercambio::miembro;

// The UTF-8 byte order mark, written once at the head of each file, before its header line.
const QByteArray marcaOrden("\xEF\xBB\xBF", 3);

// A value is quoted only when it holds the separator, a quote or a line break, and each quote
// inside it is doubled. For example, a"b;c goes out as "a""b;c" with outer quotes, while plain
// text such as Calle Mayor 3 goes out unchanged, blanks included.
QString valorCsv(const QString &valor)
{
    bool comillas = false;
    for (const QChar c : valor) {
        const ushort u = c.unicode();
        // The scan stops at the first character that needs quoting, so the copy and replace below
        // run only for values that need them.
        if (u == ';' || u == '"' || u == '\r' || u == '\n') {
            comillas = true;
            break;
        }
    }
    if (!comillas)
        return valor;
    QString r = valor;
    r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

// Joins the values with ';', adds the final ';' when asked, ends the line with CR LF and encodes
// it as UTF-8. For example, {"1", "x;y"} without the final ';' gives 1;"x;y" followed by CR LF.
QByteArray lineaCsv(const QStringList &valores, bool puntoYComaFinal)
{
    QString linea;
    for (int i = 0; i < valores.size(); ++i) {
        if (i > 0)
            linea += QLatin1Char(';');
        linea += valorCsv(valores.at(i));
    }
    if (puntoYComaFinal)
        linea += QLatin1Char(';');
    linea += QStringLiteral("\r\n");
    return linea.toUtf8();
}

// Built on the first call and kept for the program's life. campo looks up each table column name
// at that moment, so a name missing from the woman's field table stops a debug build here rather
// than during a write.
const FicheroCsv<OA::datosMujer> &ficheroMujeres()
{
    using R = OA::datosMujer;
    static const FicheroCsv<R> f{
        QStringLiteral("Mujeres.csv"),
        {
            campo<R>("IndexDB", "indexDB", Forma::Numero),
            campo<R>("ID", "id", Forma::Numero),
            campo<R>("Nombre", "nombre", Forma::Texto),
            campo<R>("Apellido1", "apellido1", Forma::Texto),
            campo<R>("Apellido2", "apellido2", Forma::Texto),
            campo<R>("FechaNacimiento", "fechaNacimiento", Forma::Fecha),
            campo<R>("Sexo", "sexo", Forma::Clave, "tipoSexo"),
            campo<R>("FechaPrimeraAtencion", "fechaPrimeraAtencion", Forma::Fecha),
            campo<R>("AnnoAtencion", "annoAtencion", Forma::Numero),
            campo<R>("NumeroExpedienteMunicipal", "numeroExpedienteMunicipal", Forma::Texto),
            campo<R>("RangoEdad", "rangoEdad", Forma::Clave, "tipoRangoEdad"),
            campo<R>("DNI", "dni", Forma::Texto),
            campo<R>("SituacionLegal", "situacionLegal", Forma::Clave, "tipoSituacionLegal"),
            campo<R>("EstadoCivil", "estadoCivil", Forma::Clave, "tipoEstadoCivil"),
            campo<R>("EstadoCivilOtro", "estadoCivilOtro", Forma::Texto),
            campo<R>("TelefonoCasa", "telefonoCasa", Forma::Texto),
            campo<R>("TelefonoTrabajo", "telefonoTrabajo", Forma::Texto),
            campo<R>("TelefonoMovil", "telefonoMovil", Forma::Texto),
            campo<R>("Direccion", "direccion", Forma::Texto),
            campo<R>("CodigoPostal", "codigoPostal", Forma::Texto),
            campo<R>("Municipio", "municipio", Forma::Texto),
            campo<R>("Provincia", "provincia", Forma::Texto),
            campo<R>("SituacionLaboral", "situacionLaboral", Forma::Clave, "tipoSituacionLaboral"),
            campo<R>("Email", "email", Forma::Texto),
            campo<R>("Expediente", "expediente", Forma::Clave, "tipoExpediente"),
            campo<R>("ProcedenciaVictima", "procedenciaVictima", Forma::Clave,
                     "tipoProcedenciaVictima"),
            campo<R>("ProcedenciaVictimaOtro", "procedenciaVictimaOtro", Forma::Texto),
            campo<R>("PaisOrigen", "paisOrigen", Forma::Texto),
            campo<R>("DobleNacionalidad", "dobleNacionalidad", Forma::Texto),
            campo<R>("ZonaGeografica", "zonaGeografica", Forma::Texto),
            campo<R>("DiscapacidadFisica", "discapacidadFisica", Forma::SiNo),
            campo<R>("DiscapacidadPsiquica", "discapacidadPsiquica", Forma::SiNo),
            campo<R>("DiscapacidadPsiquicaEnfermedad", "discapacidadPsiquicaEnfermedad",
                     Forma::SiNo),
            campo<R>("DiscapacidadSensorial", "discapacidadSensorial", Forma::SiNo),
            campo<R>("DiscapacidadDescripcion", "discapacidadDescripcion", Forma::Texto),
            campo<R>("NivelEstudios", "nivelEstudios", Forma::Clave, "tipoNivelEstudios"),
            campo<R>("MotivosSociales", "motivosSociales", Forma::Texto),
            campo<R>("Ingresos", "ingresos", Forma::Clave, "tipoIngresos"),
            campo<R>("NombrePsiquiatra", "nombrePsiquiatra", Forma::Texto),
            campo<R>("SaludMental", "saludMental", Forma::SiNo),
            // The row ids of her one-to-one records: the "IndexDB" of her line
            // in each of their files.
            campo<R>("DatosVivienda", "datosVivienda", Forma::Numero),
            campo<R>("AsesoriaJurica", "asesoriaJuridica", Forma::Numero),
            campo<R>("AsesoriaPsicologica", "asesoriaPsicologica", Forma::Numero),
            campo<R>("AsesoriaAtencionSocial", "asesoriaAtencionSocial", Forma::Numero),
            campo<R>("AsesoriaPsicologicaItinerante", "asesoriaPsicologicaItinerante",
                     Forma::Numero),
            campo<R>("AsesoriaPsicologicaMunicipal", "asesoriaPsicologicaMunicipal", Forma::Numero),
            campo<R>("DatosBaja", "datosBaja", Forma::Numero),
            campo<R>("DatosAtenpro", "datosAtenpro", Forma::Numero),
            campo<R>("ProblematicaNecesidades", "problematicaNecesidades", Forma::Clave,
                     "tipoProblematica"),
            campo<R>("ProblematicaNecesidadesOtro", "otroProblematicaNecesidades", Forma::Texto),
            campo<R>("CentroSalud", "centroSalud", Forma::Numero),
            campo<R>("CentroSaludOtro", "centroSaludOtro", Forma::Texto),
            campo<R>("Parentesco", "parentesco", Forma::Clave, "tipoParentesco"),
            campo<R>("MotivoConsultaEspecializada", "motivoConsultaEspecializada", Forma::Clave,
                     "tipoMotivoConsulta"),
            // The observations alone, without the JSON wrapper the store keeps them in.
            miembro("Observaciones", &R::observaciones, Forma::Texto),
        },
        false,
        false};
    return f;
}

const FicheroCsv<OA::datosVivienda> &ficheroVivienda()
{
    using R = OA::datosVivienda;
    // Unlike the woman's file, IndexDB here is the field table's "id" column, and the file has no
    // ID column of its own.
    static const FicheroCsv<R> f{
        QStringLiteral("DatosVivienda.csv"),
        {
            campo<R>("IndexDB", "id", Forma::Numero),
            campo<R>("EstadoVivienda", "estadoVivienda", Forma::Clave, "tipoEstadoVivienda"),
            campo<R>("EstadoViviendaOtro", "estadoViviendaOtro", Forma::Texto),
            campo<R>("SituacionConvivencia", "situacionConvivencia", Forma::Clave,
                     "tipoSituacionConvivencia"),
            campo<R>("NumeroHijosMayores", "numeroHijosMayores", Forma::Numero),
            campo<R>("NumeroHijosMenores", "numeroHijosMenores", Forma::Numero),
            campo<R>("NumeroFamiliaDependiente", "numeroFamiliaDependiente", Forma::Numero),
            campo<R>("AnimalesDeCompania", "animalesCompania", Forma::SiNo),
            campo<R>("ActivacionVIOPET", "activacionVIOPET", Forma::SiNo),
            campo<R>("FechaActivacionVIOPET", "fechaActivacionVIOPET", Forma::Fecha),
        },
        false,
        true};
    return f;
}

const FicheroCsv<OA::datosMujer> &ficheroAtenpro()
{
    using R = OA::datosMujer;
    using A = OA::datosAtenpro;
    // Each line is built from the woman rather than from her ATENPRO data. de(&R::atenpro, ...)
    // reads those columns through her atenpro member, which lets ID_Mujer come from her own id
    // between them.
    static const FicheroCsv<R> f{
        QStringLiteral("DatosAtenpro.csv"),
        {
            de(&R::atenpro, campo<A>("IndexDB", "id", Forma::Numero)),
            campo<R>("ID_Mujer", "id", Forma::Numero),
            de(&R::atenpro, campo<A>("Numero", "numero", Forma::Texto)),
            de(&R::atenpro, campo<A>("FechaAlta", "fechaAlta", Forma::Fecha)),
            de(&R::atenpro, campo<A>("FechaBaja", "fechaBaja", Forma::Fecha)),
            de(&R::atenpro, campo<A>("FechaVencimiento", "fechaVencimiento", Forma::Fecha)),
            de(&R::atenpro,
               campo<A>("TipoGestion", "tipoGestion", Forma::Clave, "tipoGestionAtenpro")),
        },
        true,
        false};
    return f;
}

const FicheroCsv<OA::datosBaja> &ficheroBaja()
{
    using R = OA::datosBaja;
    // Forma::Profesional writes the name that listas.profesionales holds for the stored code, or
    // the empty text for a code the list lacks.
    static const FicheroCsv<R> f{
        QStringLiteral("DatosBaja.csv"),
        {
            campo<R>("IndexDB", "id", Forma::Numero),
            campo<R>("Baja", "baja", Forma::SiNo),
            campo<R>("BajaFecha", "fechaBaja", Forma::Fecha),
            campo<R>("BajaExpedienteFecha", "fechaBajaExpediente", Forma::Fecha),
            campo<R>("ProfesionalBaja", "profesionalBaja", Forma::Profesional),
            campo<R>("MotivoBaja", "motivoBaja", Forma::Clave, "tipoMotivoBaja"),
            campo<R>("MotivoBajaOtra", "motivoBajaOtro", Forma::Texto),
        },
        false,
        false};
    return f;
}

const FicheroCsv<OA::datosAsistencia> &ficheroAsistencia()
{
    using R = OA::datosAsistencia;
    // One file holds five kinds of a woman's assistance sub-records (see exportarTablasCSV). Its
    // lines are told apart only by IndexDB, the number that her Asesoria columns in the woman's
    // file carry.
    static const FicheroCsv<R> f{
        QStringLiteral("DatosAsistencia.csv"),
        {
            campo<R>("IndexDB", "id", Forma::Numero),
            campo<R>("AltaFecha", "altaFecha", Forma::Fecha),
            campo<R>("BajaFecha", "bajaFecha", Forma::Fecha),
            campo<R>("MotivoBaja", "motivoBaja", Forma::Clave, "tipoMotivoBaja"),
            campo<R>("MotivoBajaOtra", "motivoBajaOtro", Forma::Texto),
        },
        false,
        false};
    return f;
}

const FicheroCsv<OA::datosAgresor> &ficheroAgresores()
{
    using R = OA::datosAgresor;
    // Each line is one aggressor. exportarTablasCSV passes each woman's agresores list in turn, so
    // the file holds the aggressors grouped by woman.
    static const FicheroCsv<R> f{
        QStringLiteral("Agresores.csv"),
        {
            campo<R>("IndexDB", "indexDB", Forma::Numero),
            campo<R>("ID", "id", Forma::Numero),
            campo<R>("Nombre", "nombre", Forma::Texto),
            campo<R>("Apellido1", "apellido1", Forma::Texto),
            campo<R>("Apellido2", "apellido2", Forma::Texto),
            campo<R>("FechaNacimiento", "fechaNacimiento", Forma::Fecha),
            campo<R>("RangoEdad", "rangoEdad", Forma::Clave, "tipoRangoEdad"),
            campo<R>("DNI", "dni", Forma::Texto),
            campo<R>("TelefonoCasa", "telefonoCasa", Forma::Texto),
            campo<R>("TelefonoTrabajo", "telefonoTrabajo", Forma::Texto),
            campo<R>("TelefonoMovil", "telefonoMovil", Forma::Texto),
            campo<R>("PaisOrigen", "paisOrigen", Forma::Texto),
            campo<R>("ZonaGeografica", "zonaGeografica", Forma::Texto),
            campo<R>("SituacionLaboral", "situacionLaboral", Forma::Clave, "tipoSituacionLaboral"),
            campo<R>("NivelEstudios", "nivelEstudios", Forma::Clave, "tipoNivelEstudios"),
            campo<R>("RelacionAgresor", "relacionAgresor", Forma::Clave, "tipoRelacionAgresor"),
            campo<R>("RelacionAgresorOtro", "relacionAgresorOtro", Forma::Texto),
            campo<R>("SituacionLegal", "situacionLegal", Forma::Clave, "tipoSituacionLegal"),
            campo<R>("ConvivenciaVictima", "convivenciaVictima", Forma::SiNo),
            campo<R>("TiempoRelacion", "tiempoRelacion", Forma::Clave, "tipoTiempoRelacion"),
            campo<R>("Observaciones", "observaciones", Forma::Texto),
        },
        false,
        false};
    return f;
}

const FicheroCsv<OA::ayudasEconomicas> &ficheroAyudas()
{
    using R = OA::ayudasEconomicas;
    // Each Clave column writes the key name with underscores kept, or the empty text for a value
    // the enumeration does not name.
    static const FicheroCsv<R> f{
        QStringLiteral("Ayudas.csv"),
        {
            campo<R>("IndexDB", "indexDB", Forma::Numero),
            campo<R>("ID", "id", Forma::Numero),
            campo<R>("TipoAyuda", "tipoAyuda", Forma::Clave, "tipoAyudasEconomicas"),
            campo<R>("TipoAyudaOtra", "tipoAyudaOtra", Forma::Texto),
            campo<R>("Cuantia", "cuantia", Forma::Texto),
            campo<R>("EstadoAyuda", "estadoAyuda", Forma::Clave, "tipoEstadoAyuda"),
            campo<R>("FechaDecreto", "fechaDecreto", Forma::Fecha),
            campo<R>("FechaVencimiento", "fechaVencimiento", Forma::Fecha),
        },
        true,
        false};
    return f;
}

const FicheroCsv<OA::datosCita> &ficheroCitas()
{
    using R = OA::datosCita;
    // HoraCita reads the same fechaCita field as FechaCita, as the HH:mm of its date-time, so one
    // stored value fills two columns. TipoCitaGrupal takes its name from listas.citasGrupales.
    static const FicheroCsv<R> f{
        QStringLiteral("Citas.csv"),
        {
            campo<R>("IndexDB", "indexDB", Forma::Numero),
            campo<R>("ID", "id", Forma::Numero),
            campo<R>("FechaCreacion", "fechaCreacion", Forma::Fecha),
            campo<R>("FechaCita", "fechaCita", Forma::Fecha),
            campo<R>("HoraCita", "fechaCita", Forma::Hora),
            campo<R>("Profesional", "profesional", Forma::Profesional),
            campo<R>("TipoCita", "tipoCita", Forma::Clave, "tipoCita"),
            campo<R>("TipoCitaOtra", "tipoCitaOtra", Forma::Texto),
            campo<R>("TipoCitaGrupal", "tipoCitaGrupal", Forma::CitaGrupal),
            campo<R>("AcudeCita", "acude", Forma::Clave, "tipoAcude"),
            campo<R>("ModalidadCita", "modalidadCita", Forma::Clave, "tipoModalidadCita"),
            campo<R>("ListaEspera", "listaEspera", Forma::SiNo),
            campo<R>("EmergenciaVG", "emergenciaVG", Forma::Clave, "tipoEmergenciaVG"),
            campo<R>("ValoracionRiesgoSuicidio", "valoracionRiesgo", Forma::Clave,
                     "tipoValoracionSuicidio"),
            campo<R>("ComentarioEmergencia", "comentarioEmergencia", Forma::Texto),
            campo<R>("Seguimiento", "seguimiento", Forma::Texto),
        },
        true,
        false};
    return f;
}

const FicheroCsv<OA::datosDependiente> &ficheroDependientes()
{
    using R = OA::datosDependiente;
    // The discapacidad and CuestionariosSintomas columns write "Si" for any non-zero stored value
    // and "No" for 0.
    static const FicheroCsv<R> f{
        QStringLiteral("Dependientes.csv"),
        {
            campo<R>("IndexDB", "indexDB", Forma::Numero),
            campo<R>("ID", "id", Forma::Numero),
            campo<R>("Nombre", "nombre", Forma::Texto),
            campo<R>("Apellido1", "apellido1", Forma::Texto),
            campo<R>("Apellido2", "apellido2", Forma::Texto),
            campo<R>("FechaNacimiento", "fechaNacimiento", Forma::Fecha),
            campo<R>("Parentesco", "parentesco", Forma::Clave, "tipoParentesco"),
            campo<R>("Ocupacion", "ocupacion", Forma::Texto),
            campo<R>("CentroEscolar", "centroEscolar", Forma::Texto),
            campo<R>("DiscapacidadFisica", "discapacidadFisica", Forma::SiNo),
            campo<R>("DiscapacidadPsiquicaIntelectual", "discapacidadPsiquica", Forma::SiNo),
            campo<R>("DiscapacidadPsiquicaEnfermedad", "discapacidadPsiquicaEnfermedad",
                     Forma::SiNo),
            campo<R>("DiscapacidadSensorial", "discapacidadSensorial", Forma::SiNo),
            campo<R>("DiscapacidadDescripcion", "discapacidadDescripcion", Forma::Texto),
            campo<R>("CuestionariosSintomas", "cuestionarioSintomas", Forma::SiNo),
            // Headed "Observaciones", as it always was: the relationship typed
            // when it is none of the list.
            campo<R>("Observaciones", "parentescoOtro", Forma::Texto),
        },
        true,
        false};
    return f;
}

const FicheroCsv<OA::derivaciones> &ficheroDerivaciones()
{
    using R = OA::derivaciones;
    static const FicheroCsv<R> f{
        QStringLiteral("Derivaciones.csv"),
        {
            campo<R>("IndexDB", "indexDB", Forma::Numero),
            campo<R>("ID", "id", Forma::Numero),
            campo<R>("FechaCita", "fechaCita", Forma::Fecha),
            campo<R>("Profesional", "profesional", Forma::Profesional),
            campo<R>("Destino", "destino", Forma::Clave, "tipoDestinoDerivacion"),
            campo<R>("DestinoOtro", "destinoOtro", Forma::Texto),
        },
        true,
        true};
    return f;
}

const FicheroCsv<OA::ficheros> &ficheroFicheros()
{
    using R = OA::ficheros;
    // Only the stored path is written; nothing here reads or copies the attached file itself.
    static const FicheroCsv<R> f{QStringLiteral("Ficheros.csv"),
                                 {
                                     campo<R>("IndexDB", "indexDB", Forma::Numero),
                                     campo<R>("ID", "id", Forma::Numero),
                                     campo<R>("PathFichero", "pathFichero", Forma::Texto),
                                     // The professional who attached the file.
                                     campo<R>("TipoProfesional", "profesional", Forma::Profesional),
                                     campo<R>("FechaSubida", "fechaSubida", Forma::Fecha),
                                     campo<R>("Comentarios", "comentarios", Forma::Texto),
                                 },
                                 true,
                                 false};
    return f;
}

const FicheroCsv<OA::datosOrdenJudicial> &ficheroOrdenes()
{
    using R = OA::datosOrdenJudicial;
    // OrdenProteccion and Denuncia write "Si" for any non-zero stored value; both order dates are
    // blank when not valid.
    static const FicheroCsv<R> f{
        QStringLiteral("OrdenJudicial.csv"),
        {
            campo<R>("IndexDB", "indexDB", Forma::Numero),
            campo<R>("ID", "id", Forma::Numero),
            campo<R>("OrdenProteccion", "ordenDeProteccion", Forma::SiNo),
            campo<R>("TipoOrden", "tipoOrden", Forma::Clave, "tipoOrdenProteccion"),
            campo<R>("Juzgado", "juzgado", Forma::Texto),
            campo<R>("MomentoJuridico", "momentoJuridico", Forma::Clave, "tipoMomentoJuridico"),
            campo<R>("MomentoJuridicoOtro", "momentoJuridicoOtro", Forma::Texto),
            campo<R>("VictimaImputada", "victimaImputada", Forma::Clave, "tipoVictimaImputada"),
            campo<R>("VictimaImputadaOtro", "victimaImputadaOtro", Forma::Texto),
            campo<R>("AbogadoTipo", "abogadoTipo", Forma::Clave, "tipoAbogado"),
            campo<R>("NombreAbogado", "nombreAbogado", Forma::Texto),
            campo<R>("TelefonoAbogado", "telefonoAbogado", Forma::Texto),
            campo<R>("FechaInicioOrden", "inicioOrden", Forma::Fecha),
            campo<R>("FechaFinOrden", "finOrden", Forma::Fecha),
            campo<R>("Denuncia", "denuncia", Forma::SiNo),
            campo<R>("ComentariosOrden", "comentariosOrden", Forma::Texto),
        },
        false,
        false};
    return f;
}

const FicheroCsv<OA::incidenciaAtenpro> &ficheroIncidencias()
{
    using R = OA::incidenciaAtenpro;
    static const FicheroCsv<R> f{
        QStringLiteral("IncidenciasAtenpro.csv"),
        {
            campo<R>("IndexDB", "indexDB", Forma::Numero),
            campo<R>("ID", "id", Forma::Numero),
            // The day only; the time of the incident is not written.
            campo<R>("FechaIncidencia", "fechaIncidencia", Forma::Fecha),
            campo<R>("ComentarioIncidencia", "comentarioIncidencia", Forma::Texto),
        },
        true,
        false};
    return f;
}

const FicheroCsv<OA::datosViolencia> &ficheroViolencias()
{
    using R = OA::datosViolencia;
    // One line for each entry of a woman's tipoViolencias list, with the kind written as its key
    // name.
    static const FicheroCsv<R> f{
        QStringLiteral("DatosViolencia.csv"),
        {
            campo<R>("IndexDB", "indexDB", Forma::Numero),
            campo<R>("ID", "id", Forma::Numero),
            campo<R>("violenciaSufrida", "violenciaSufrida", Forma::Clave, "tipoViolencia"),
            campo<R>("violenciaSufridaOtro", "violenciaSufridaOtro", Forma::Texto),
        },
        true,
        false};
    return f;
}

// Events belong to no woman: exportarTablasCSV writes the whole list once, after the loop over the
// women.
const FicheroCsv<OA::datosEventos> &ficheroEventos()
{
    using R = OA::datosEventos;
    // The header has always named one time column while the lines carry the
    // start and the end time, so from the fifth field on the values stand one
    // place to the right of their names; the last value has no name (the
    // field after the header's final ";"). Kept, since the files are read
    // as they always were.
    static const FicheroCsv<R> f{
        QStringLiteral("EventosCalendario.csv"),
        {
            campo<R>("IndexDB", "indexDB", Forma::Numero),
            campo<R>("ID", "id", Forma::Numero),
            campo<R>("Fecha", "fecha", Forma::Fecha),
            campo<R>("Hora", "horaInicio", Forma::Hora),
            campo<R>("Profesional", "horaFin", Forma::Hora),
            campo<R>("Comentarios", "profesional", Forma::Profesional),
            // The comment alone, out of the JSON object the store keeps it in.
            miembro("", &R::comentario, Forma::Texto),
        },
        false,
        false};
    return f;
}

} // namespace copiaCsv

using namespace copiaCsv;

// listas supplies the names behind the Profesional, CitaGrupal and CentroSalud columns of every
// line this object writes.
copiaTablasCSV::copiaTablasCSV(const intercambio::Listas &listas)
    : listas(listas)
{ }

copiaTablasCSV::~copiaTablasCSV()
{
    // Closes whatever a direct call to an exporter left open. After exportarTablasCSV, every entry
    // is already null, so this finds nothing left to close.
    cerrar();
}

void copiaTablasCSV::anotarFallo(const QString &ruta)
{
    // Only the file name is kept, and only once. Failures of one file at several steps (opening, a
    // line, the flush) give a single entry.
    const QString nombre = QFileInfo(ruta).fileName();
    if (!fallidos.contains(nombre))
        fallidos << nombre;
}

QFile *copiaTablasCSV::fichero(const QString &ruta, const QStringList &cabeceras, bool puntoYComa)
{
    // A path already seen returns its cached file, or null when it failed or was closed. This
    // object never retries a failed path.
    const auto it = abiertos.constFind(ruta);
    if (it != abiertos.constEnd())
        return it.value().get();
    auto nuevo = std::make_shared<QFile>();
    // The mark and the header go out in one write, on the first request for the path. A file
    // therefore exists with its header even when no record goes into it, such as Citas.csv when no
    // woman has an appointment.
    QByteArray inicio = marcaOrden + lineaCsv(cabeceras, puntoYComa);
    if (!ficherosPrivados::crearFichero(*nuevo, ruta) || nuevo->write(inicio) != inicio.size()) {
        anotarFallo(ruta);
        nuevo.reset();
    }
    // A failed open is stored as a null pointer, which is what keeps later calls from trying it
    // again.
    abiertos.insert(ruta, nuevo);
    return nuevo.get();
}

template <typename R>
void copiaTablasCSV::escribir(const QString &ruta, const FicheroCsv<R> &f, const QList<R> &lista)
{
    // The header comes from the same column list as the lines, so header names and values stay in
    // one order.
    QFile *salida = fichero(ruta, intercambio::cabeceras(f.columnas), f.cabeceraConPuntoYComa);
    if (!salida)
        return;
    // Reused for every row; fila clears it before filling it.
    QStringList valores;
    for (const R &registro : lista) {
        intercambio::fila(f.columnas, registro, listas, valores);
        const QByteArray linea = lineaCsv(valores, f.lineaConPuntoYComa);
        // A short write counts as a failure. The lines already written stay in the file.
        if (salida->write(linea) != linea.size()) {
            anotarFallo(ruta);
            abiertos[ruta].reset(); // closes it; nothing more goes into it
            return;
        }
    }
}

void copiaTablasCSV::cerrar()
{
    // Skips the null entries: files that failed and files already closed.
    for (auto it = abiertos.begin(); it != abiertos.end(); ++it) {
        if (!it.value())
            continue;
        // Buffered data is only sure to be written at the flush, so a failure that escribir did
        // not see shows up here.
        if (!it.value()->flush() || it.value()->error() != QFileDevice::NoError)
            anotarFallo(it.key());
        it.value()->close();
        // The entry stays in abiertos as null, so a path this object has closed is not written
        // again for the rest of its life.
        it.value().reset();
    }
}

void copiaTablasCSV::exportarTablasCSV(const QString &carpeta, const QList<OA::datosMujer> &mujeres,
                                       const QList<OA::datosEventos> &eventos)
{
    // carpeta is joined to each file name as it stands, so it must end with a separator. Each
    // woman's records reach every file in turn, so each file lists records grouped by woman, in
    // the order of mujeres.
    for (const OA::datosMujer &m : mujeres) {
        exportarAgresoresCSV(carpeta + ficheroAgresores().nombre, m.agresores);
        exportarAyudasCSV(carpeta + ficheroAyudas().nombre, m.ayudas);
        exportarCitasCSV(carpeta + ficheroCitas().nombre, m.citas);
        exportarDependientesCSV(carpeta + ficheroDependientes().nombre, m.dependientes);
        exportarDerivacionesCSV(carpeta + ficheroDerivaciones().nombre, m.derivaciones);
        exportarFicherosCSV(carpeta + ficheroFicheros().nombre, m.ficheros);
        exportarOrdenJudicialCSV(carpeta + ficheroOrdenes().nombre, m.ordenesJudiciales);
        exportarMujeresCSV(carpeta + ficheroMujeres().nombre, m);
        exportarDatosAtenproCSV(carpeta + ficheroAtenpro().nombre, m.atenpro, m.id);
        exportarDatosViviendaCSV(carpeta + ficheroVivienda().nombre, m.vivienda);
        exportarIncidenciasAtenproCSV(carpeta + ficheroIncidencias().nombre, m.incidenciasAtenpro);
        exportarDatosViolenciaCSV(carpeta + ficheroViolencias().nombre, m.tipoViolencias);
        exportarDatosBajaCSV(carpeta + ficheroBaja().nombre, m.baja);
        // All five assistance sub-records of a woman go to the one DatosAsistencia file, one line
        // each, in this order.
        const QString asistencia = carpeta + ficheroAsistencia().nombre;
        exportarDatosAsistenciaCSV(asistencia, m.asesoriaJuridica);
        exportarDatosAsistenciaCSV(asistencia, m.asesoriaPsicologica);
        exportarDatosAsistenciaCSV(asistencia, m.asesoriaPsicologicaItinerante);
        exportarDatosAsistenciaCSV(asistencia, m.asesoriaPsicologicaMunicipal);
        exportarDatosAsistenciaCSV(asistencia, m.asesoriaAtencionSocial);
    }
    // Written after the loop, so with an empty mujeres list this is the only file created.
    exportarEventosCalendarioCSV(carpeta + ficheroEventos().nombre, eventos);
    // Flushes and closes every open file; any failure lands in fallidos.
    cerrar();
}

// Each list exporter hands its list and its file's columns to escribir. The path decides which
// open file the lines join, so repeated calls with the same path append to it.
void copiaTablasCSV::exportarAgresoresCSV(const QString &ruta, const QList<OA::datosAgresor> &l)
{
    escribir(ruta, ficheroAgresores(), l);
}

void copiaTablasCSV::exportarAyudasCSV(const QString &ruta, const QList<OA::ayudasEconomicas> &l)
{
    escribir(ruta, ficheroAyudas(), l);
}

void copiaTablasCSV::exportarCitasCSV(const QString &ruta, const QList<OA::datosCita> &l)
{
    escribir(ruta, ficheroCitas(), l);
}

void copiaTablasCSV::exportarDependientesCSV(const QString &ruta,
                                             const QList<OA::datosDependiente> &l)
{
    escribir(ruta, ficheroDependientes(), l);
}

void copiaTablasCSV::exportarDerivacionesCSV(const QString &ruta, const QList<OA::derivaciones> &l)
{
    escribir(ruta, ficheroDerivaciones(), l);
}

void copiaTablasCSV::exportarFicherosCSV(const QString &ruta, const QList<OA::ficheros> &l)
{
    escribir(ruta, ficheroFicheros(), l);
}

void copiaTablasCSV::exportarOrdenJudicialCSV(const QString &ruta,
                                              const QList<OA::datosOrdenJudicial> &l)
{
    escribir(ruta, ficheroOrdenes(), l);
}

void copiaTablasCSV::exportarIncidenciasAtenproCSV(const QString &ruta,
                                                   const QList<OA::incidenciaAtenpro> &l)
{
    escribir(ruta, ficheroIncidencias(), l);
}

void copiaTablasCSV::exportarDatosViolenciaCSV(const QString &ruta,
                                               const QList<OA::datosViolencia> &l)
{
    escribir(ruta, ficheroViolencias(), l);
}

void copiaTablasCSV::exportarEventosCalendarioCSV(const QString &ruta,
                                                  const QList<OA::datosEventos> &l)
{
    escribir(ruta, ficheroEventos(), l);
}

void copiaTablasCSV::exportarMujeresCSV(const QString &ruta, const OA::datosMujer &mujer)
{
    // A single record goes in as a one-element list, so the one-to-one exporters share escribir
    // with the list exporters.
    escribir(ruta, ficheroMujeres(), {mujer});
}

void copiaTablasCSV::exportarDatosViviendaCSV(const QString &ruta, const OA::datosVivienda &v)
{
    escribir(ruta, ficheroVivienda(), {v});
}

void copiaTablasCSV::exportarDatosBajaCSV(const QString &ruta, const OA::datosBaja &b)
{
    escribir(ruta, ficheroBaja(), {b});
}

void copiaTablasCSV::exportarDatosAsistenciaCSV(const QString &ruta, const OA::datosAsistencia &a)
{
    escribir(ruta, ficheroAsistencia(), {a});
}

void copiaTablasCSV::exportarDatosAtenproCSV(const QString &ruta, const OA::datosAtenpro &a,
                                             quint64 idMujer)
{
    // The file's record is the woman: her ATENPRO sub-record and her id.
    OA::datosMujer m;
    // Only id and atenpro are set, since the ATENPRO file's columns read nothing else of the
    // woman.
    m.id = idMujer;
    m.atenpro = a;
    escribir(ruta, ficheroAtenpro(), {m});
}
