/*
 * Builds the column layouts of the export workbook's sheets, one per record kind, and writes a
 * category's rows into an xlsx document. The women's, aggressors', appointments', events' and
 * files' layouts are spelled out here; the other child sheets copy the import workbook's sheet of
 * the same records, only turning each import conversion into an export form. hojas() joins each
 * category to its sheet name, headers and a header letter size. recorrer walks a category's
 * records and hands each row number, from 2, and its cells to a callback. escribirCategoria
 * selects the category's sheet and writes the non-empty cells through that walk, cutting over-long
 * text and noting where it did. Each layout is a function-local static, built on first use and
 * then shared by reference.
 */
#include "exchange/reglas/hojasExportacion.h"

#include "exchange/reglas/celdasImportacion.h"
#include "exchange/reglas/libroImportacion.h"
#include "office/libroExcel.h"

namespace hojasExportacion {

using OA = objetoAuxiliar;
using intercambio::campo;
using intercambio::Columnas;
using intercambio::de;
using intercambio::Forma;
using intercambio::miembro;
using intercambio::solo;

namespace {

// True only for activation code 1; any other code leaves the VioPET activation date column out of
// the row.
bool fechaVIOPET(const OA::datosVivienda &v)
{
    return v.activacionVIOPET == 1;
}

// A case counts as closed when the flag of her closure record is set; this gates every closure
// column but the flag itself.
bool casoCerrado(const OA::datosMujer &m)
{
    return m.baja.baja;
}

// The ATENPRO columns apply only when the service number is non-empty, whatever the other ATENPRO
// fields hold.
bool conAtenpro(const OA::datosMujer &m)
{
    return !m.atenpro.numero.isEmpty();
}

// The form in which the export writes a column that the import reads with
// that conversion: codes as their key names, names of the installation's
// lists as names, the rest as text.
Forma formaDeImportacion(celdasImportacion::Conversion conversion)
{
    using C = celdasImportacion::Conversion;
    // Several conversions share one form: Id and Entero both give Numero, SiNo and Cuestionario
    // give SiNo, Etiqueta and Clave give Clave. Texto, Nacionalidad and NoLeida break out of the
    // switch to the text form below.
    switch (conversion) {
    case C::Id:
    case C::Entero: return Forma::Numero;
    case C::Fecha: return Forma::Fecha;
    case C::Hora: return Forma::Hora;
    case C::SiNo:
    case C::Cuestionario: return Forma::SiNo;
    case C::Etiqueta:
    case C::Clave: return Forma::Clave;
    case C::Profesional: return Forma::Profesional;
    case C::CentroSalud: return Forma::CentroSalud;
    case C::Texto:
    case C::Nacionalidad:
    case C::NoLeida: break;
    }
    // Reached by the three text-like conversions, and by any value the switch does not list.
    return Forma::Texto;
}

// A child sheet laid out as the import workbook's sheet of the same records
// (headers, fields and their order): its columns are the import's, written
// in the export's forms; `distintas` gives the form of a column, by header,
// where the export writes it otherwise.
template <typename R>
Columnas<R> comoImportacion(libroImportacion::Registro registro,
                            const QList<QPair<const char *, Forma>> &distintas = {})
{
    // One export column per import column, in the import's order, so the two sheets keep the same
    // headers and layout.
    Columnas<R> columnas;
    for (const celdasImportacion::Columna &c : libroImportacion::hoja(registro).columnas) {
        // The form comes from the conversion first; an entry of distintas whose header equals this
        // one, compared as C strings, replaces it. The loop does not stop at a match, so with a
        // header listed twice the later form wins.
        Forma forma = formaDeImportacion(c.conversion);
        for (const auto &d : distintas)
            if (qstrcmp(d.first, c.cabecera) == 0)
                forma = d.second;
        // Header, field name and enumeration are the import's own; only the form can differ.
        columnas << campo<R>(c.cabecera, c.campo, forma, c.enumeracion);
    }
    return columnas;
}

// Rows of a child list over all women, numbered from 2 without gaps.
template <typename R>
int filasHijas(const Columnas<R> &columnas, QList<R> OA::datosMujer::*lista,
               const QList<OA::datosMujer> &mujeres, const intercambio::Listas &listas,
               const std::function<void(int, const QStringList &)> &fila)
{
    // Numbering begins at 2, below row 1, and goes up by one for every record written.
    int numero = 2;
    // One cell list is reused for every row, so a callback that keeps the cells past its call must
    // copy them.
    QStringList celdas;
    for (const OA::datosMujer &m : mujeres) {
        // The women are taken in list order and each woman's child records in their order; a woman
        // with an empty list adds no row and leaves no gap. With 3, 0 and 2 aggressors the rows
        // are 2 to 4, then 5 and 6, and 5 is returned.
        for (const R &registro : m.*lista) {
            intercambio::fila(columnas, registro, listas, celdas);
            fila(numero++, celdas);
        }
    }
    // The number of rows written: the next free number minus the first one, so 0 when there are no
    // records.
    return numero - 2;
}

// The same numbering as filasHijas, over one flat list; recorrer uses it for the women and for the
// calendar events.
template <typename R>
int filasLista(const Columnas<R> &columnas, const QList<R> &registros,
               const intercambio::Listas &listas,
               const std::function<void(int, const QStringList &)> &fila)
{
    int numero = 2;
    QStringList celdas;
    for (const R &registro : registros) {
        intercambio::fila(columnas, registro, listas, celdas);
        fila(numero++, celdas);
    }
    return numero - 2;
}

} // namespace

// The women's sheet mixes her own fields with fields of her housing, closure and ATENPRO records
// reached through de(); solo() ties a column to one of the predicates above, so those columns
// carry a value only for a VioPET activation, a closed case or a numbered ATENPRO service.
const Columnas<OA::datosMujer> &columnasMujeres()
{
    using R = OA::datosMujer;
    using V = OA::datosVivienda;
    using B = OA::datosBaja;
    using A = OA::datosAtenpro;
    // The order of this list is the column order of the sheet and of its header row.
    static const Columnas<R> c{
        campo<R>("Id", "id", Forma::Numero),
        campo<R>("Nombre", "nombre", Forma::Texto),
        campo<R>("Apellido 1", "apellido1", Forma::Texto),
        campo<R>("Apellido 2", "apellido2", Forma::Texto),
        campo<R>("FechaNacimiento", "fechaNacimiento", Forma::FechaFijada),
        campo<R>("Sexo", "sexo", Forma::Clave, "tipoSexo"),
        campo<R>("Fecha Primera Atencion", "fechaPrimeraAtencion", Forma::FechaFijada),
        campo<R>("Año Atencion", "annoAtencion", Forma::Numero),
        campo<R>("Numero Expediente Municipal", "numeroExpedienteMunicipal", Forma::Texto),
        campo<R>("Rango Edad", "rangoEdad", Forma::Clave, "tipoRangoEdad"),
        campo<R>("DNI", "dni", Forma::Texto),
        campo<R>("Situacion Legal", "situacionLegal", Forma::Clave, "tipoSituacionLegal"),
        campo<R>("Estado Civil", "estadoCivil", Forma::Clave, "tipoEstadoCivil"),
        campo<R>("Estado Civil Otro", "estadoCivilOtro", Forma::Texto),
        campo<R>("Telefono Casa", "telefonoCasa", Forma::Texto),
        campo<R>("Telefono Trabajo", "telefonoTrabajo", Forma::Texto),
        campo<R>("Telefono Movil", "telefonoMovil", Forma::Texto),
        campo<R>("Direccion", "direccion", Forma::Texto),
        campo<R>("Codigo Postal", "codigoPostal", Forma::Texto),
        campo<R>("Municipio", "municipio", Forma::Texto),
        campo<R>("Provincia", "provincia", Forma::Texto),
        campo<R>("Situacion Laboral", "situacionLaboral", Forma::Clave, "tipoSituacionLaboral"),
        // The store keeps the observations inside a JSON wrapper; the sheet
        // gives the observations alone.
        miembro("Observaciones", &R::observaciones, Forma::Texto),
        campo<R>("Email", "email", Forma::Texto),
        campo<R>("Tipo Expediente", "expediente", Forma::Clave, "tipoExpediente"),
        campo<R>("Procedencia Victima", "procedenciaVictima", Forma::Clave,
                 "tipoProcedenciaVictima"),
        campo<R>("Procedecia Victima Otro", "procedenciaVictimaOtro", Forma::Texto),
        campo<R>("Pais Origen", "paisOrigen", Forma::Texto),
        campo<R>("Doble Nacionalidad", "dobleNacionalidad", Forma::Texto),
        campo<R>("Zona Geografica", "zonaGeografica", Forma::Texto),
        campo<R>("Discapacidad Fisica", "discapacidadFisica", Forma::SiNo),
        campo<R>("Discapacidad Psiquica", "discapacidadPsiquica", Forma::SiNo),
        campo<R>("Discapacidad Sensorial", "discapacidadSensorial", Forma::SiNo),
        campo<R>("Discapacidad Psiquica Enfermedad", "discapacidadPsiquicaEnfermedad", Forma::SiNo),
        campo<R>("Discapacidad Descripcion", "discapacidadDescripcion", Forma::Texto),
        campo<R>("Nivel Estudios", "nivelEstudios", Forma::Clave, "tipoNivelEstudios"),
        campo<R>("Motivos Sociales", "motivosSociales", Forma::Texto),
        campo<R>("Ingresos", "ingresos", Forma::Clave, "tipoIngresos"),
        campo<R>("Nombre Psiquiatra", "nombrePsiquiatra", Forma::Texto),
        campo<R>("Salud Mental", "saludMental", Forma::SiNo),
        campo<R>("Problemática Necesidades", "problematicaNecesidades", Forma::Clave,
                 "tipoProblematica"),
        campo<R>("Otros Necesidades", "otroProblematicaNecesidades", Forma::Texto),
        campo<R>("Centro Salud", "centroSalud", Forma::CentroSalud),
        campo<R>("Centro Salud Otro", "centroSaludOtro", Forma::Texto),
        campo<R>("Parentesco", "parentesco", Forma::Clave, "tipoParentesco"),
        campo<R>("Motivo Consulta Especializada", "motivoConsultaEspecializada", Forma::Clave,
                 "tipoMotivoConsulta"),
        campo<R>("Servicios Sociales", "serviciosSociales", Forma::SiNo),
        campo<R>("Nombre Servicios Sociales", "nombreServiciosSociales", Forma::Texto),
        de(&R::vivienda,
           campo<V>("Estado Vivienda", "estadoVivienda", Forma::Clave, "tipoEstadoVivienda")),
        de(&R::vivienda, campo<V>("Estado Vivienda Otro", "estadoViviendaOtro", Forma::Texto)),
        de(&R::vivienda,
           campo<V>("Situacion Convivencia", "situacionConvivencia", Forma::Clave,
                    "tipoSituacionConvivencia")),
        de(&R::vivienda, campo<V>("Numero Hijos Mayores", "numeroHijosMayores", Forma::Numero)),
        de(&R::vivienda, campo<V>("Numero Hijos Menores", "numeroHijosMenores", Forma::Numero)),
        de(&R::vivienda,
           campo<V>("Numero Familia Dependiente", "numeroFamiliaDependiente", Forma::Numero)),
        de(&R::vivienda, campo<V>("Animales de Compañía", "animalesCompania", Forma::SiNo)),
        de(&R::vivienda, campo<V>("Activacion de VioPET", "activacionVIOPET", Forma::SiNo)),
        // The date only for an activation (code 1), whatever it holds.
        de(&R::vivienda,
           solo(&fechaVIOPET,
                campo<V>("Fecha de Activacion VioPet", "fechaActivacionVIOPET", Forma::Fecha))),
        // Whether there are paternal visits at all: any code but 0, "no visits" included.
        de(&R::vivienda, campo<V>("Regimen de Visitas Paternas", "visitasPaternas", Forma::SiNo)),
        de(&R::baja, campo<B>("Baja", "baja", Forma::SiNo)),
        // The closure, only for a closed case.
        solo(&casoCerrado, de(&R::baja, campo<B>("Fecha Baja", "fechaBaja", Forma::Fecha))),
        solo(&casoCerrado,
             de(&R::baja, campo<B>("Fecha Baja Expediente", "fechaBajaExpediente", Forma::Fecha))),
        solo(&casoCerrado,
             de(&R::baja, campo<B>("Profesional Baja", "profesionalBaja", Forma::Profesional))),
        solo(&casoCerrado,
             de(&R::baja, campo<B>("Motivo Baja", "motivoBaja", Forma::Clave, "tipoMotivoBaja"))),
        solo(&casoCerrado,
             de(&R::baja, campo<B>("Motivo Baja Otro", "motivoBajaOtro", Forma::Texto))),
        // The ATENPRO service, only when it has a number.
        solo(&conAtenpro, de(&R::atenpro, campo<A>("Numero AtenPro", "numero", Forma::Texto))),
        solo(&conAtenpro,
             de(&R::atenpro, campo<A>("Fecha Alta Atenpro", "fechaAlta", Forma::Fecha))),
        solo(&conAtenpro,
             de(&R::atenpro, campo<A>("Fecha Baja Atenpro", "fechaBaja", Forma::FechaFijada))),
        solo(&conAtenpro,
             de(&R::atenpro,
                campo<A>("Fecha Vencimiento Atenpro", "fechaVencimiento", Forma::FechaFijada))),
        solo(&conAtenpro,
             de(&R::atenpro,
                campo<A>("Tipo Gestion Atenpro", "tipoGestion", Forma::Clave,
                         "tipoGestionAtenpro"))),
    };
    return c;
}

const Columnas<OA::datosAgresor> &columnasAgresores()
{
    using R = OA::datosAgresor;
    // The woman's id is read from the record's "id" field. The header "Nacionalidad" is filled
    // from paisOrigen and "Pais Origen" from zonaGeografica.
    static const Columnas<R> c{
        campo<R>("ID Mujer", "id", Forma::Numero),
        campo<R>("Nombre", "nombre", Forma::Texto),
        campo<R>("Apellido 1", "apellido1", Forma::Texto),
        campo<R>("Apellido 2", "apellido2", Forma::Texto),
        campo<R>("Fecha Nacimiento", "fechaNacimiento", Forma::Fecha),
        campo<R>("Rango Edad", "rangoEdad", Forma::Clave, "tipoRangoEdad"),
        campo<R>("DNI", "dni", Forma::Texto),
        campo<R>("Telefono Casa", "telefonoCasa", Forma::Texto),
        campo<R>("Telefono Trabajo", "telefonoTrabajo", Forma::Texto),
        campo<R>("Telefono Movil", "telefonoMovil", Forma::Texto),
        campo<R>("Nacionalidad", "paisOrigen", Forma::Texto),
        campo<R>("Pais Origen", "zonaGeografica", Forma::Texto),
        campo<R>("Situacion Laboral", "situacionLaboral", Forma::Clave, "tipoSituacionLaboral"),
        campo<R>("Nivel Estudios", "nivelEstudios", Forma::Clave, "tipoNivelEstudios"),
        campo<R>("Relacion Agresor", "relacionAgresor", Forma::Clave, "tipoRelacionAgresor"),
        campo<R>("Situacion Legal", "situacionLegal", Forma::Clave, "tipoSituacionLegal"),
        campo<R>("Relacion Agresor Otro", "relacionAgresorOtro", Forma::Texto),
        campo<R>("Convivencia Victima", "convivenciaVictima", Forma::SiNo),
        campo<R>("Tiempo Relacion", "tiempoRelacion", Forma::Clave, "tipoTiempoRelacion"),
        campo<R>("Observaciones", "observaciones", Forma::Texto),
    };
    return c;
}

const Columnas<OA::ayudasEconomicas> &columnasAyudas()
{
    // The aid sheet is the import's aid sheet with no form changed.
    static const Columnas<OA::ayudasEconomicas> c
        = comoImportacion<OA::ayudasEconomicas>(libroImportacion::Registro::Ayuda);
    return c;
}

const Columnas<OA::centroEmergencia> &columnasCentroEmergencia()
{
    // The emergency-centre sheet likewise copies the import's layout unchanged.
    static const Columnas<OA::centroEmergencia> c
        = comoImportacion<OA::centroEmergencia>(libroImportacion::Registro::CentroEmergencia);
    return c;
}

const Columnas<OA::datosCita> &columnasCitas()
{
    using R = OA::datosCita;
    // The appointment date is written with its time; the professional and the group appointment
    // type go out in their own forms, which the lists given to the row writer turn from codes into
    // names.
    static const Columnas<R> c{
        campo<R>("Id Mujer", "id", Forma::Numero),
        campo<R>("Fecha Creacion", "fechaCreacion", Forma::Fecha),
        campo<R>("Fecha Cita", "fechaCita", Forma::FechaHora),
        campo<R>("Profesional", "profesional", Forma::Profesional),
        campo<R>("Tipo Cita", "tipoCita", Forma::Clave, "tipoCita"),
        campo<R>("Tipo Cita Otra", "tipoCitaOtra", Forma::Texto),
        campo<R>("Tipo Cita Grupal", "tipoCitaGrupal", Forma::CitaGrupal),
        campo<R>("Acude", "acude", Forma::Clave, "tipoAcude"),
        campo<R>("Seguimiento", "seguimiento", Forma::Texto),
        campo<R>("Modalidad Cita", "modalidadCita", Forma::Clave, "tipoModalidadCita"),
        campo<R>("Lista Espera", "listaEspera", Forma::SiNo),
        campo<R>("Comentario Emergancia", "comentarioEmergencia", Forma::Texto),
        campo<R>("Emergencia VG", "emergenciaVG", Forma::Clave, "tipoEmergenciaVG"),
        campo<R>("Valoracion Riesgo", "valoracionRiesgo", Forma::Clave, "tipoValoracionSuicidio"),
        campo<R>("Cita Conjunta", "citaConjunta", Forma::Clave, "tipoCitaConjunta"),
        campo<R>("Observaciones", "observaciones", Forma::Texto),
    };
    return c;
}

// The only child sheet here that changes an import form: the birth date goes out as a fixed date
// instead of the import's plain date.
const Columnas<OA::datosDependiente> &columnasDependientes()
{
    // The birth date left empty when it is the unset 1900-01-01.
    static const Columnas<OA::datosDependiente> c = comoImportacion<OA::datosDependiente>(
        libroImportacion::Registro::Dependiente, {{"Fecha Nacimiento", Forma::FechaFijada}});
    return c;
}

const Columnas<OA::derivaciones> &columnasDerivaciones()
{
    // Referrals follow the import's sheet with no form changed.
    static const Columnas<OA::derivaciones> c
        = comoImportacion<OA::derivaciones>(libroImportacion::Registro::Derivacion);
    return c;
}

const Columnas<OA::datosEventos> &columnasEventos()
{
    using R = OA::datosEventos;
    // Events carry no woman id column: they are one flat list, not children of a woman.
    static const Columnas<R> c{
        campo<R>("Fecha", "fecha", Forma::Fecha),
        campo<R>("Profesional", "profesional", Forma::Profesional),
        // The store keeps the comment inside a JSON object with the colour and
        // the other event data; the sheet gives the comment alone.
        miembro("Comentarios", &R::comentario, Forma::Texto),
        campo<R>("Hora Inicio", "horaInicio", Forma::Hora),
        campo<R>("Hora Fin", "horaFin", Forma::Hora),
    };
    return c;
}

const Columnas<OA::ficheros> &columnasFicheros()
{
    using R = OA::ficheros;
    // Uploaded files: the woman's id from field "id", the upload date, the stored path, the
    // professional and the comments.
    static const Columnas<R> c{
        campo<R>("ID Mujer", "id", Forma::Numero),
        campo<R>("Fecha Subida", "fechaSubida", Forma::Fecha),
        campo<R>("Path Fichero", "pathFichero", Forma::Texto),
        campo<R>("Profesional", "profesional", Forma::Profesional),
        campo<R>("Comentarios", "comentarios", Forma::Texto),
    };
    return c;
}

const Columnas<OA::incidenciaAtenpro> &columnasIncidencias()
{
    // ATENPRO incidents, court orders and violence types below all copy their import sheet with no
    // override.
    static const Columnas<OA::incidenciaAtenpro> c
        = comoImportacion<OA::incidenciaAtenpro>(libroImportacion::Registro::IncidenciaAtenpro);
    return c;
}

const Columnas<OA::datosOrdenJudicial> &columnasOrdenes()
{
    static const Columnas<OA::datosOrdenJudicial> c
        = comoImportacion<OA::datosOrdenJudicial>(libroImportacion::Registro::OrdenJudicial);
    return c;
}

const Columnas<OA::datosViolencia> &columnasViolencias()
{
    static const Columnas<OA::datosViolencia> c
        = comoImportacion<OA::datosViolencia>(libroImportacion::Registro::Violencia);
    return c;
}

const QVector<Hoja> &hojas()
{
    // The women's header row is set in a smaller letter: it has 69 columns.
    static const QVector<Hoja> lista{
        {Mujeres, QStringLiteral("Mujeres"), intercambio::cabeceras(columnasMujeres()), 14},
        {Agresores, QStringLiteral("Agresores"), intercambio::cabeceras(columnasAgresores()), 16},
        {Ayudas, QStringLiteral("Ayudas"), intercambio::cabeceras(columnasAyudas()), 16},
        {CentroEmergencia, QStringLiteral("Centro Emergencia"),
         intercambio::cabeceras(columnasCentroEmergencia()), 16},
        {Citas, QStringLiteral("Citas"), intercambio::cabeceras(columnasCitas()), 16},
        {Dependientes, QStringLiteral("Dependientes"),
         intercambio::cabeceras(columnasDependientes()), 16},
        {Derivaciones, QStringLiteral("Derivaciones"),
         intercambio::cabeceras(columnasDerivaciones()), 16},
        {EventosCalendario, QStringLiteral("Eventos Calendario"),
         intercambio::cabeceras(columnasEventos()), 16},
        {Ficheros, QStringLiteral("Ficheros"), intercambio::cabeceras(columnasFicheros()), 16},
        {IncidenciasAtenpro, QStringLiteral("Incidencia Atenpro"),
         intercambio::cabeceras(columnasIncidencias()), 16},
        {OrdenesJudiciales, QStringLiteral("Ordenes Judiciales"),
         intercambio::cabeceras(columnasOrdenes()), 16},
        {Violencias, QStringLiteral("Violencias"), intercambio::cabeceras(columnasViolencias()),
         16},
    };
    return lista;
}

// Linear search over hojas(); an unknown category gives nullptr, which escribirCategoria takes as
// nothing to write.
const Hoja *hoja(int categoria)
{
    for (const Hoja &h : hojas())
        if (h.categoria == categoria)
            return &h;
    return nullptr;
}

QList<int> ordenCategorias(const QList<int> &elegidas)
{
    // The chosen child categories whose codes run from Agresores to Derivaciones come first in
    // ascending code order, whatever the order of elegidas, and the women come last. A code chosen
    // twice appears once, and codes outside that range other than Mujeres are left out.
    QList<int> orden;
    for (int codigo = Agresores; codigo <= Derivaciones; ++codigo)
        if (elegidas.contains(codigo))
            orden << codigo;
    if (elegidas.contains(Mujeres))
        orden << Mujeres;
    return orden;
}

int recorrer(int categoria, const QList<OA::datosMujer> &mujeres,
             const QList<OA::datosEventos> &eventos, const intercambio::Listas &listas,
             const std::function<void(int, const QStringList &)> &fila)
{
    using M = OA::datosMujer;
    // The women and the events walk their flat lists; every other category walks one child list
    // across all women. An unknown category returns 0 without ever calling fila.
    switch (categoria) {
    case Mujeres: return filasLista(columnasMujeres(), mujeres, listas, fila);
    case Agresores: return filasHijas(columnasAgresores(), &M::agresores, mujeres, listas, fila);
    case Ayudas: return filasHijas(columnasAyudas(), &M::ayudas, mujeres, listas, fila);
    case CentroEmergencia:
        return filasHijas(columnasCentroEmergencia(), &M::centrosEmergencia, mujeres, listas, fila);
    case Citas: return filasHijas(columnasCitas(), &M::citas, mujeres, listas, fila);
    case Dependientes:
        return filasHijas(columnasDependientes(), &M::dependientes, mujeres, listas, fila);
    case Violencias:
        return filasHijas(columnasViolencias(), &M::tipoViolencias, mujeres, listas, fila);
    case OrdenesJudiciales:
        return filasHijas(columnasOrdenes(), &M::ordenesJudiciales, mujeres, listas, fila);
    case EventosCalendario: return filasLista(columnasEventos(), eventos, listas, fila);
    case Ficheros: return filasHijas(columnasFicheros(), &M::ficheros, mujeres, listas, fila);
    case IncidenciasAtenpro:
        return filasHijas(columnasIncidencias(), &M::incidenciasAtenpro, mujeres, listas, fila);
    case Derivaciones:
        return filasHijas(columnasDerivaciones(), &M::derivaciones, mujeres, listas, fila);
    default: return 0;
    }
}

bool recortarTexto(QString &texto)
{
    // Text of at most maximoTextoCelda UTF-16 units is left untouched and reported as not cut.
    if (texto.size() <= maximoTextoCelda)
        return false;
    int largo = maximoTextoCelda;
    // A high surrogate at the last kept place would leave half a pair, so one unit less is kept:
    // with a limit of 5 and a pair at units 5 and 6, the text is cut to 4 units.
    if (texto.at(largo - 1).isHighSurrogate())
        --largo;
    texto.truncate(largo);
    return true;
}

bool escribirCategoria(xlsx::Document &libro, int categoria, const QList<OA::datosMujer> &mujeres,
                       const QList<OA::datosEventos> &eventos, const intercambio::Listas &listas,
                       QStringList *recortes, QString *error)
{
    // A category with no sheet, or whose sheet cannot be selected, writes nothing and still counts
    // as success.
    const Hoja *h = hoja(categoria);
    if (!h || !libro.selectSheet(h->nombre))
        return true;
    // Once a write fails the flag stays false, so the remaining cells and rows are skipped, though
    // recorrer still walks every record to its end.
    bool correcto = true;
    recorrer(categoria, mujeres, eventos, listas, [&](int fila, const QStringList &celdas) {
        if (!correcto)
            return;
        for (int i = 0; i < celdas.size() && correcto; ++i) {
            // An empty cell is not written at all, so the sheet cell stays blank.
            if (celdas.at(i).isEmpty())
                continue;
            QString texto = celdas.at(i);
            // A cut is noted as the sheet name, "!", the column name of i + 1 and the row number;
            // for row 7 and cell index 1 of "Citas" that is "Citas!" + columnName(2) + "7". The
            // note is skipped when recortes is null, while the text is still cut.
            if (recortarTexto(texto) && recortes)
                *recortes << h->nombre + QLatin1Char('!') + xlsx::columnName(i + 1)
                        + QString::number(fila);
            // Sheet columns count from 1, so cell i goes to column i + 1 of the same row.
            correcto = libro.write(fila, i + 1, texto);
        }
    });
    // The document's error text is copied only on failure and only when the caller gave somewhere
    // to put it.
    if (!correcto && error)
        *error = libro.errorString();
    return correcto;
}

} // namespace hojasExportacion
