/*
 * Reads a filled-in import workbook into women with their child records. crearHojas lays out the
 * ten sheets of the import template, each column giving its header text, the part of the record it
 * fills, the field name and how the cell text is converted. Tabs are matched to sheets by a
 * comparison that ignores accents, case and extra blanks. Any tab missing, repeated, foreign or
 * with look-alike characters in its name is turned into a message. A caller reads each sheet with
 * leerHoja in the order of hojas() and passes the tables to leerLibro, which indexes them in that
 * same order, joins child rows to their woman by ID Mujer and builds a report of rejected rows.
 */
#include "exchange/reglas/libroImportacion.h"

#include "core/estadoFila.h"
#include "office/libroExcel.h"

#include <QHash>
#include <QSet>

namespace libroImportacion {

namespace {

using OA = objetoAuxiliar;
using C = celdasImportacion::Conversion;
using P = celdasImportacion::Parte;
using celdasImportacion::Columna;
using resultadoImportacion::filaInforme;
using resultadoImportacion::tablaTextos;

// Shorthand for the part that is the sheet's own record; only the women's sheet uses other parts.
const P R = P::Registro;

// Built once by hojas(); the position of each sheet here is the index leerLibro uses for its
// table, and the women's sheet must stay first. The order of a sheet's columns is the order of its
// columns in the workbook, since cells are read by position.
QVector<Hoja> crearHojas()
{
    // Every sheet starts with "ID Mujer" in column A: it names the woman a row belongs to, and
    // aplicar and mujerDeFila skip it.
    return {
        {"Mujeres",
         Registro::Mujer,
         69,
         {{"ID Mujer", R, "id", C::Id},
          {"Nombre", R, "nombre", C::Texto},
          {"Apellido 1", R, "apellido1", C::Texto},
          {"Apellido 2", R, "apellido2", C::Texto},
          {"Fecha Nacimiento", R, "fechaNacimiento", C::Fecha},
          {"Sexo", R, "sexo", C::Etiqueta, "tipoSexo"},
          {"Fecha Primera Atencion", R, "fechaPrimeraAtencion", C::Fecha},
          {"Año Atencion", R, "annoAtencion", C::Entero},
          {"Numero Expediente Municipal", R, "numeroExpedienteMunicipal", C::Texto},
          {"Rango Edad", R, "rangoEdad", C::Etiqueta, "tipoRangoEdad"},
          {"DNI", R, "dni", C::Texto},
          {"Situacion Legal", R, "situacionLegal", C::Etiqueta, "tipoSituacionLegal"},
          {"Estado Civil", R, "estadoCivil", C::Etiqueta, "tipoEstadoCivil"},
          {"Estado Civil Otro", R, "estadoCivilOtro", C::Texto},
          {"Telefono Casa", R, "telefonoCasa", C::Texto},
          {"Telefono Trabajo", R, "telefonoTrabajo", C::Texto},
          {"Telefono Movil", R, "telefonoMovil", C::Texto},
          {"Direccion", R, "direccion", C::Texto},
          {"Codigo Postal", R, "codigoPostal", C::Texto},
          {"Municipio", R, "municipio", C::Texto},
          {"Provincia", R, "provincia", C::Texto},
          {"Situacion Laboral", R, "situacionLaboral", C::Etiqueta, "tipoSituacionLaboral"},
          {"Observaciones", R, "observaciones", C::Texto},
          {"Email", R, "email", C::Texto},
          {"Tipo Expediente", R, "expediente", C::Etiqueta, "tipoExpediente"},
          {"Procedencia Victima", R, "procedenciaVictima", C::Etiqueta, "tipoProcedenciaVictima"},
          {"Procedecia Victima Otro", R, "procedenciaVictimaOtro", C::Texto},
          {"Nacionalidad", R, "paisOrigen", C::Texto},
          {"Doble Nacionalidad", R, "dobleNacionalidad", C::Texto},
          {"Pais de Origen", R, "zonaGeografica", C::Texto},
          {"Discapacidad Fisica", R, "discapacidadFisica", C::SiNo},
          {"Discapacidad Psiquica", R, "discapacidadPsiquica", C::SiNo},
          {"Discapacidad Sensorial", R, "discapacidadSensorial", C::SiNo},
          {"Discapacidad Psiquica Enfermedad", R, "discapacidadPsiquicaEnfermedad", C::SiNo},
          {"Discapacidad Descripcion", R, "discapacidadDescripcion", C::Texto},
          {"Nivel Estudios", R, "nivelEstudios", C::Etiqueta, "tipoNivelEstudios"},
          {"Motivos Sociales", R, "motivosSociales", C::Texto},
          {"Ingresos", R, "ingresos", C::Etiqueta, "tipoIngresos"},
          {"Nombre Psiquiatra", R, "nombrePsiquiatra", C::Texto},
          {"Salud Mental", R, "saludMental", C::SiNo},
          {"Problemática Necesidades", R, "problematicaNecesidades", C::Etiqueta,
           "tipoProblematica"},
          {"Otros Necesidades", R, "otroProblematicaNecesidades", C::Texto},
          {"Centro Salud", R, "centroSalud", C::CentroSalud},
          {"Centro Salud Otro", R, "centroSaludOtro", C::Texto},
          {"Parentesco", R, "parentesco", C::Clave, "tipoParentesco"},
          {"Motivo Consulta Especializada", R, "motivoConsultaEspecializada", C::Etiqueta,
           "tipoMotivoConsulta"},
          {"Servicios Sociales", R, "serviciosSociales", C::SiNo},
          {"Nombre Servicios Sociales", R, "nombreServiciosSociales", C::Texto},
          {"Estado Vivienda", P::Vivienda, "estadoVivienda", C::Clave, "tipoEstadoVivienda"},
          {"Estado Vivienda Otro", P::Vivienda, "estadoViviendaOtro", C::Texto},
          {"Situacion Convivencia", P::Vivienda, "situacionConvivencia", C::Clave,
           "tipoSituacionConvivencia"},
          {"Numero Hijos Mayores", P::Vivienda, "numeroHijosMayores", C::Entero},
          {"Numero Hijos Menores", P::Vivienda, "numeroHijosMenores", C::Entero},
          {"Numero Familia Dependiente", P::Vivienda, "numeroFamiliaDependiente", C::Entero},
          {"Animales de Compañía", P::Vivienda, "animalesCompania", C::SiNo},
          {"Activacion de VioPET", P::Vivienda, "activacionVIOPET", C::SiNo},
          {"Fecha de Activacion VioPet", P::Vivienda, "fechaActivacionVIOPET", C::Fecha},
          {"Regimen de Visitas Paternas", P::Vivienda, "visitasPaternas", C::Clave,
           "tipoVisitasPaternas"},
          {"Baja", P::Baja, "baja", C::SiNo},
          {"Fecha Baja", P::Baja, "fechaBaja", C::Fecha},
          {"Fecha Baja Expediente", P::Baja, "fechaBajaExpediente", C::Fecha},
          {"Profesional Baja", P::Baja, "profesionalBaja", C::Profesional},
          {"Motivo Baja", P::Baja, "motivoBaja", C::Etiqueta, "tipoMotivoBaja"},
          {"Motivo Baja Otro", P::Baja, "motivoBajaOtro", C::Texto},
          {"Numero AtenPro", P::Atenpro, "numero", C::Texto},
          {"Fecha Alta Atenpro", P::Atenpro, "fechaAlta", C::Fecha},
          {"Fecha Baja Atenpro", P::Atenpro, "fechaBaja", C::Fecha},
          {"Fecha Vencimiento Atenpro", P::Atenpro, "fechaVencimiento", C::Fecha},
          {"Tipo Gestion Atenpro", P::Atenpro, "tipoGestion", C::Etiqueta, "tipoGestionAtenpro"}}},
        {"Agresores",
         Registro::Agresor,
         20,
         {{"ID Mujer", R, "id", C::Id},
          {"Nombre", R, "nombre", C::Texto},
          {"Apellido 1", R, "apellido1", C::Texto},
          {"Apellido 2", R, "apellido2", C::Texto},
          {"Fecha Nacimiento", R, "fechaNacimiento", C::Fecha},
          {"Rango Edad", R, "rangoEdad", C::Etiqueta, "tipoRangoEdad"},
          {"DNI", R, "dni", C::Texto},
          {"Telefono Casa", R, "telefonoCasa", C::Texto},
          {"Telefono Trabajo", R, "telefonoTrabajo", C::Texto},
          {"Telefono Movil", R, "telefonoMovil", C::Texto},
          {"Nacionalidad", R, "paisOrigen", C::Texto},
          {"Pais Origen", R, "zonaGeografica", C::Texto},
          {"Situacion Laboral", R, "situacionLaboral", C::Etiqueta, "tipoSituacionLaboral"},
          {"Nivel Estudios", R, "nivelEstudios", C::Etiqueta, "tipoNivelEstudios"},
          {"Relacion Agresor", R, "relacionAgresor", C::Clave, "tipoRelacionAgresor"},
          {"Relacion Agresor Otro", R, "relacionAgresorOtro", C::Texto},
          {"Situacion Legal", R, "situacionLegal", C::Etiqueta, "tipoSituacionLegal"},
          {"Convivencia Victima", R, "convivenciaVictima", C::SiNo},
          {"Tiempo Relacion", R, "tiempoRelacion", C::Etiqueta, "tipoTiempoRelacion"},
          {"Observaciones", R, "observaciones", C::Texto}}},
        {"Ayudas",
         Registro::Ayuda,
         7,
         {{"ID Mujer", R, "id", C::Id},
          {"Tipo Ayuda", R, "tipoAyuda", C::Etiqueta, "tipoAyudasEconomicas"},
          {"Tipo Ayuda Otra", R, "tipoAyudaOtra", C::Texto},
          {"Cuantia", R, "cuantia", C::Texto},
          {"Estado Ayuda", R, "estadoAyuda", C::Etiqueta, "tipoEstadoAyuda"},
          {"Fecha Decreto", R, "fechaDecreto", C::Fecha},
          {"Fecha Vencimiento", R, "fechaVencimiento", C::Fecha}}},
        {"Centro Emergencia",
         Registro::CentroEmergencia,
         4,
         {{"ID Mujer", R, "id", C::Id},
          {"Fecha Solicitud", R, "fechaSolicitud", C::Fecha},
          {"Comentario", R, "comentario", C::Texto},
          {"Estado Solicitud", R, "estadoSolicitud", C::Etiqueta,
           "tipoSolicitudCentroEmergencia"}}},
        {"Citas",
         Registro::Cita,
         16,
         {{"ID Mujer", R, "id", C::Id},
          {"Fecha Creacion", R, "fechaCreacion", C::Fecha},
          {"Fecha Cita", R, "fechaCita", C::Fecha},
          {"Hora Cita", R, "fechaCita", C::Hora},
          {"Profesional", R, "profesional", C::Profesional},
          {"Tipo Cita", R, "tipoCita", C::Etiqueta, "tipoCita"},
          {"Tipo Cita Otra", R, "tipoCitaOtra", C::Texto},
          {"Tipo Cita Grupal", R, nullptr, C::NoLeida},
          {"Acude", R, "acude", C::Clave, "tipoAcude"},
          {"Seguimiento", R, "seguimiento", C::Texto},
          {"Modalidad Cita", R, "modalidadCita", C::Clave, "tipoModalidadCita"},
          {"Lista Espera", R, "listaEspera", C::SiNo},
          {"Comentario Emergencia", R, "comentarioEmergencia", C::Texto},
          {"Emergencia VG", R, "emergenciaVG", C::Clave, "tipoEmergenciaVG"},
          {"Valoracion Riesgo", R, "valoracionRiesgo", C::Clave, "tipoValoracionSuicidio"},
          {"Cita Conjunta", R, "citaConjunta", C::Clave, "tipoCitaConjunta"},
          {"Observaciones", R, "observaciones", C::Texto}}},
        {"Dependientes",
         Registro::Dependiente,
         16,
         {{"ID Mujer", R, "id", C::Id},
          {"Parentesco", R, "parentesco", C::Clave, "tipoParentesco"},
          {"Nombre", R, "nombre", C::Texto},
          {"Apellido 1", R, "apellido1", C::Texto},
          {"Apellido 2", R, "apellido2", C::Texto},
          {"Fecha Nacimiento", R, "fechaNacimiento", C::Fecha},
          {"Ocupacion", R, "ocupacion", C::Texto},
          {"Centro Escolar", R, "centroEscolar", C::Texto},
          {"Discapacidad Fisica", R, "discapacidadFisica", C::SiNo},
          {"Discapacidad Psiquica", R, "discapacidadPsiquica", C::SiNo},
          {"Discapacidad Sensorial", R, "discapacidadSensorial", C::SiNo},
          {"Discapacidad Psiquica Enfermedad", R, "discapacidadPsiquicaEnfermedad", C::SiNo},
          {"Discapacidad Descripcion", R, "discapacidadDescripcion", C::Texto},
          {"Cuestionario Sintomas", R, "cuestionarioSintomas", C::Cuestionario},
          {"Custodia", R, "custodia", C::Clave, "tipoCustodiaDependiente"},
          {"Custodia Comentario", R, "custodiaComentarios", C::Texto}}},
        {"Derivaciones",
         Registro::Derivacion,
         5,
         {{"ID Mujer", R, "id", C::Id},
          {"Fecha Derivacion", R, "fechaCita", C::Fecha},
          {"Destino", R, "destino", C::Clave, "tipoDestinoDerivacion"},
          {"Destino Otro", R, "destinoOtro", C::Texto},
          {"Profesional", R, "profesional", C::Profesional}}},
        {"Incidencia Atenpro",
         Registro::IncidenciaAtenpro,
         3,
         {{"ID Mujer", R, "id", C::Id},
          {"Fecha Incidencia", R, "fechaIncidencia", C::Fecha},
          {"Comentario Incidencia", R, "comentarioIncidencia", C::Texto}}},
        {"Ordenes Judiciales",
         Registro::OrdenJudicial,
         15,
         {{"ID Mujer", R, "id", C::Id},
          {"Orden Proteccion", R, "ordenDeProteccion", C::SiNo},
          {"Tipo Orden", R, "tipoOrden", C::Clave, "tipoOrdenProteccion"},
          {"Comentarios Orden", R, "comentariosOrden", C::Texto},
          {"Juzgado", R, "juzgado", C::Texto},
          {"Momento Juridico", R, "momentoJuridico", C::Clave, "tipoMomentoJuridico"},
          {"Momento Juridico Otro", R, "momentoJuridicoOtro", C::Texto},
          {"Victima Imputada", R, "victimaImputada", C::Clave, "tipoVictimaImputada"},
          {"Victima Imputada Otro", R, "victimaImputadaOtro", C::Texto},
          {"Tipo Abogado", R, "abogadoTipo", C::Clave, "tipoAbogado"},
          {"Nombre Abogado", R, "nombreAbogado", C::Texto},
          {"Telefono Abogado", R, "telefonoAbogado", C::Texto},
          {"Inicio Orden", R, "inicioOrden", C::Fecha},
          {"Fin Orden", R, "finOrden", C::Fecha},
          {"Denuncia", R, "denuncia", C::SiNo}}},
        {"Violencias",
         Registro::Violencia,
         3,
         {{"ID Mujer", R, "id", C::Id},
          {"Violencia Sufrida", R, "violenciaSufrida", C::Clave, "tipoViolencia"},
          {"Violencia Sufrida Otro", R, "violenciaSufridaOtro", C::Texto}}},
    };
}

// The row's texts into the record, column A (the woman's id) aside.
template <typename T>
void aplicar(T &registro, const Hoja &h, const QStringList &fila,
             const celdasImportacion::listasInstalacion &listas)
{
    // Starts at 1 because column A is the id, set by the caller instead; fila.value(c) gives an
    // empty text when a row has fewer cells than columns.
    for (int c = 1; c < h.columnas.size(); ++c) {
        const Columna &columna = h.columnas.at(c);
        // A column with no field (Citas' "Tipo Cita Grupal") is still checked as a header but
        // never stored.
        if (columna.conversion == C::NoLeida)
            continue;
        // The field is named by the column's text, so a field name here must match one asignar
        // knows for T.
        celdasImportacion::asignar(registro, columna.campo,
                                   celdasImportacion::convertir(columna, fila.value(c), listas));
    }
}

// Builds a woman from one row of the women's sheet, spreading the columns over her own record and
// the housing, discharge and ATENPRO parts they name.
OA::datosMujer mujerDeFila(quint64 id, const Hoja &h, const QStringList &fila,
                           const celdasImportacion::listasInstalacion &listas)
{
    OA::datosMujer m;
    // Runs from column B; unlike aplicar it does not skip unread columns, and the women's sheet
    // lays out none.
    for (int c = 1; c < h.columnas.size(); ++c) {
        const Columna &columna = h.columnas.at(c);
        const QVariant valor = celdasImportacion::convertir(columna, fila.value(c), listas);
        // The part decides which record asignar writes to, so two columns may share a field name
        // ("fechaBaja" in Baja and Atenpro) without clashing.
        switch (columna.parte) {
        case P::Vivienda: celdasImportacion::asignar(m.vivienda, columna.campo, valor); break;
        case P::Baja: celdasImportacion::asignar(m.baja, columna.campo, valor); break;
        case P::Atenpro: celdasImportacion::asignar(m.atenpro, columna.campo, valor); break;
        default: celdasImportacion::asignar(m, columna.campo, valor); break;
        }
    }
    // Set after the columns so nothing read from the row can override the id or the database
    // state; every part is marked new, to be inserted rather than updated.
    m.id = id;
    m.indexDB = 0;
    m.estadoEnBaseDatos = estadoFila::Nueva;
    m.vivienda.estadoEnBaseDatos = estadoFila::Nueva;
    m.baja.estadoEnBaseDatos = estadoFila::Nueva;
    m.atenpro.estadoEnBaseDatos = estadoFila::Nueva;
    return m;
}

// Appends one child record built from a row, tied to its woman's id and marked as new with no
// database index yet.
template <typename T>
void anadir(QList<T> &lista, quint64 id, const Hoja &h, const QStringList &fila,
            const celdasImportacion::listasInstalacion &listas)
{
    T registro;
    aplicar(registro, h, fila, listas);
    // Fixed after aplicar for the same reason as in mujerDeFila: the row's texts never set these.
    registro.indexDB = 0;
    registro.id = id;
    registro.estadoEnBaseDatos = estadoFila::Nueva;
    lista.append(registro);
}

// Sends a child row to the list of the woman that matches the sheet's record kind.
void anadirHija(OA::datosMujer &m, const Hoja &h, const QStringList &fila,
                const celdasImportacion::listasInstalacion &listas)
{
    switch (h.registro) {
    case Registro::Agresor: anadir(m.agresores, m.id, h, fila, listas); break;
    case Registro::Ayuda: anadir(m.ayudas, m.id, h, fila, listas); break;
    case Registro::CentroEmergencia: anadir(m.centrosEmergencia, m.id, h, fila, listas); break;
    case Registro::Cita: anadir(m.citas, m.id, h, fila, listas); break;
    case Registro::Dependiente: anadir(m.dependientes, m.id, h, fila, listas); break;
    case Registro::Derivacion: anadir(m.derivaciones, m.id, h, fila, listas); break;
    case Registro::IncidenciaAtenpro: anadir(m.incidenciasAtenpro, m.id, h, fila, listas); break;
    case Registro::OrdenJudicial: anadir(m.ordenesJudiciales, m.id, h, fila, listas); break;
    case Registro::Violencia: anadir(m.tipoViolencias, m.id, h, fila, listas); break;
    // A women's row is never a child; it does nothing here.
    case Registro::Mujer: break;
    }
}

// A header or a tab's name as compared: blanks at either end dropped and runs
// of them inside made one, accents dropped (each letter decomposed and its
// marks left out), letter case folded.
QString comparable(const QString &texto)
{
    // For example "  Centro  Emergéncia " becomes "Centro Emergéncia", then NFD splits "é" into
    // "e" plus a combining accent, which the loop drops, and folding gives "centro emergencia".
    const QString descompuesto = texto.simplified().normalized(QString::NormalizationForm_D);
    QString resultado;
    resultado.reserve(descompuesto.size());
    // Only non-spacing marks are dropped; letters, digits and other signs stay.
    for (const QChar c : descompuesto)
        if (c.category() != QChar::Mark_NonSpacing)
            resultado.append(c);
    // Case folding rather than lower-casing, so letters with special folds still compare equal.
    return resultado.toCaseFolded();
}

// The template's sheets that are not read.
const char *const hojasNoLeidas[] = {"Instrucciones", "Listas Validaciones"};

// The tabs that are the template's sheet of that name, in the workbook's order.
QStringList pestanasDe(const QStringList &pestanas, const char *nombre)
{
    // The template's name passes through the same comparable as each tab, so both sides are
    // normalised alike.
    const QString buscado = comparable(QString::fromUtf8(nombre));
    QStringList encontradas;
    for (const QString &p : pestanas)
        if (comparable(p) == buscado)
            encontradas.append(p);
    return encontradas;
}

QString entreComillas(const QString &texto)
{
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

// "a", "a y b", "a, b y c".
QString enumerar(QStringList partes)
{
    // Zero parts give an empty text (value(0) on an empty list) and one part gives that part
    // alone.
    if (partes.size() < 2)
        return partes.value(0);
    const QString ultima = partes.takeLast();
    // With ["a", "b", "c"]: "c" is taken off, "a, b" is joined and " y c" added.
    return partes.join(QStringLiteral(", ")) + QStringLiteral(" y ") + ultima;
}

// El fichero tiene dos hojas para "Citas": "CITAS" y "citas ".
QString textoRepetidas(const char *nombre, const QStringList &pestanas)
{
    // At most pestanasNombradas tabs are named, each as pestanaVisible shows it; the rest are only
    // counted.
    QStringList nombradas;
    for (int i = 0; i < pestanas.size() && i < pestanasNombradas; ++i)
        nombradas.append(pestanaVisible(pestanas.at(i)));
    // With five tabs and three named, mas is 2 and the list ends in "2 más".
    const int mas = pestanas.size() - nombradas.size();
    if (mas > 0)
        nombradas.append(QStringLiteral("%1 más").arg(mas));
    // "dos" only for exactly two tabs; the caller only calls this with more than one.
    return QStringLiteral("El fichero tiene %1 hojas para %2: %3.")
        .arg(pestanas.size() == 2 ? QStringLiteral("dos") : QStringLiteral("varias"),
             entreComillas(QString::fromUtf8(nombre)), enumerar(nombradas));
}

// The names of the template's sheets, read or not.
const QStringList &nombresPlantilla()
{
    // Built once on first use; the ten read sheets followed by the two that are not read.
    static const QStringList nombres = [] {
        QStringList n;
        for (const Hoja &h : hojas())
            n.append(QString::fromUtf8(h.nombre));
        for (const char *nombre : hojasNoLeidas)
            n.append(QString::fromUtf8(nombre));
        return n;
    }();
    return nombres;
}

// Letters of the Cyrillic and Greek alphabets that look like one of ours,
// with the letter they look like.
const QHash<uint, QChar> &letrasParecidas()
{
    // The two strings pair letter by letter by position: the n-th character of the first maps to
    // the n-th of the second. Keys are single UTF-16 units.
    static const QHash<uint, QChar> tabla = [] {
        const QString otras = QStringLiteral("АВЕЅІЈКМНОРСТХУԚԜӀаеорсухѕіјԁԛԝһӏ"
                                             "ΑΒΕΖΗΙΚΜΝΟΡΤΥΧακιορυνχ");
        const QString nuestras = QStringLiteral("ABESIJKMHOPCTXYQWIaeopcyxsijdqwhl"
                                                "ABEZHIKMNOPTYXakiopuvx");
        // Q_ASSERT only acts in debug builds; the loop's bound on both sizes keeps the lookups
        // within range when it does not.
        Q_ASSERT(otras.size() == nuestras.size());
        QHash<uint, QChar> t;
        for (int i = 0; i < otras.size() && i < nuestras.size(); ++i)
            t.insert(otras.at(i).unicode(), nuestras.at(i));
        return t;
    }();
    return tabla;
}

// What a character that textoVisible shows as an escape is, to the user.
QString motivoEscapado(uint c)
{
    // Chooses the wording by the character's Unicode category; any other category reaching here is
    // called invisible.
    switch (QChar::category(c)) {
    case QChar::Other_Control:
        return QStringLiteral("tiene el carácter de control ")
            + resultadoImportacion::codigoCaracter(c);
    // Unassigned, private-use and lone surrogate code points have no meaning of their own to show
    // the user.
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
        return QStringLiteral("tiene el carácter sin significado ")
            + resultadoImportacion::codigoCaracter(c);
    default:
        return QStringLiteral("tiene el carácter invisible ")
            + resultadoImportacion::codigoCaracter(c);
    }
}

// Why a tab of no sheet of the template is not the sheet it looks like: with
// its look-alike letters taken for ours, its characters of another form for
// their usual one and its invisible and control characters left out, its
// name would be that sheet's. "parece "Citas", pero su «С» es la letra
// cirílica U+0421"; "" when it looks like none.
QString pareceHoja(const QString &pestana)
{
    // A tab that already compares equal to a template name is that sheet, not a look-alike.
    const QString propio = comparable(pestana);
    for (const QString &n : nombresPlantilla())
        if (comparable(n) == propio)
            return QString();
    QString esqueleto;
    QStringList motivos;
    // Each distinct character gets one reason, however often it appears in the name.
    QSet<uint> vistos;
    auto anotar = [&](uint c, const QString &motivo) {
        if (!vistos.contains(c))
            motivos.append(motivo);
        vistos.insert(c);
    };
    // Builds a skeleton of the name as it would read with the odd characters replaced, and
    // collects why each was odd.
    for (int i = 0; i < pestana.size(); ++i) {
        uint c = pestana.at(i).unicode();
        // A well-formed surrogate pair is taken as one code point; a lone surrogate stays as it is
        // and is later reported as escaped.
        if (QChar::isHighSurrogate(c) && i + 1 < pestana.size()
            && pestana.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(pestana.at(i), pestana.at(i + 1));
            ++i;
        }
        const QString caracter = QString::fromUcs4(&c, 1);
        // Any kind of space becomes a plain one; comparable then merges runs of them, so spaces
        // alone give no reason.
        if (QChar::isSpace(c)) {
            esqueleto += QLatin1Char(' ');
        } else if (resultadoImportacion::caracterEscapado(c)) {
            // Escaped characters add nothing to the skeleton: they are left out of the name
            // compared.
            anotar(c, motivoEscapado(c));
        } else if (letrasParecidas().contains(c)) {
            // The look-alike is replaced by our letter; the script test picks the word, and every
            // non-Greek key is Cyrillic.
            esqueleto += letrasParecidas().value(c);
            anotar(c,
                   QStringLiteral("su «%1» es la letra %2 %3")
                       .arg(caracter,
                            QChar::script(c) == QChar::Script_Greek ? QStringLiteral("griega")
                                                                    : QStringLiteral("cirílica"),
                            resultadoImportacion::codigoCaracter(c)));
        } else {
            // NFKC maps a compatibility form (a full-width or styled letter) to its usual one; an
            // ordinary character is unchanged and gives no reason.
            const QString usual = caracter.normalized(QString::NormalizationForm_KC);
            esqueleto += usual;
            if (usual != caracter)
                anotar(c,
                       QStringLiteral("su «%1» es el carácter %2, no «%3»")
                           .arg(caracter, resultadoImportacion::codigoCaracter(c), usual));
        }
    }
    // With no reason noted the skeleton compares as the name itself, which already matched no
    // template sheet.
    if (motivos.isEmpty())
        return QString();
    // Only a skeleton that then equals a template name gives a message; odd characters in a name
    // that still matches nothing stay unexplained.
    const QString parecido = comparable(esqueleto);
    for (const QString &n : nombresPlantilla())
        if (comparable(n) == parecido)
            return QStringLiteral("parece %1, pero %2").arg(entreComillas(n), enumerar(motivos));
    return QString();
}

} // namespace

// How every message shows a tab: quoted, hidden characters made visible, and a note in brackets
// when the name imitates a template sheet.
QString pestanaVisible(const QString &pestana)
{
    const QString visible = entreComillas(resultadoImportacion::textoVisible(pestana));
    const QString motivo = pareceHoja(pestana);
    // A tab that looks like no sheet gets no bracket.
    return motivo.isEmpty() ? visible : visible + QStringLiteral(" (") + motivo + QLatin1Char(')');
}

// The tabs whose names, as compared, are neither a read sheet nor one of the two unread ones, in
// the workbook's order.
QStringList pestanasAjenas(const QStringList &pestanas)
{
    QSet<QString> plantilla;
    for (const Hoja &h : hojas())
        plantilla.insert(comparable(QString::fromUtf8(h.nombre)));
    for (const char *nombre : hojasNoLeidas)
        plantilla.insert(comparable(QString::fromUtf8(nombre)));
    QStringList ajenas;
    // Each tab is tested on its own, so a repeated template name is never foreign; it is reported
    // by pestanasDistintas instead.
    for (const QString &p : pestanas)
        if (!plantilla.contains(comparable(p)))
            ajenas.append(p);
    return ajenas;
}

QString avisoPestanaAjena(const QString &pestana)
{
    return QStringLiteral("La hoja %1 no es de la plantilla de importación: sus filas no se "
                          "importan.")
        .arg(pestanaVisible(pestana));
}

// One notice per foreign tab up to maximo, then one line counting the rest.
QStringList avisosPestanasAjenas(const QStringList &pestanas, int maximo)
{
    QStringList avisos;
    for (int i = 0; i < pestanas.size() && i < maximo; ++i)
        avisos.append(avisoPestanaAjena(pestanas.at(i)));
    // With five tabs and maximo 3, mas is 2 and the plural summary is added; a maximo of 0 or less
    // gives only the summary.
    const int mas = pestanas.size() - avisos.size();
    if (mas == 1)
        avisos.append(QStringLiteral("Y 1 hoja más que no es de la plantilla de importación."));
    else if (mas > 1)
        avisos.append(
            QStringLiteral("Y %1 hojas más que no son de la plantilla de importación.").arg(mas));
    return avisos;
}

// Reasons the workbook's tabs do not fit the template, in the sheets' order.
QStringList pestanasDistintas(const QStringList &pestanas)
{
    QStringList motivos;
    for (const Hoja &h : hojas()) {
        const QStringList suyas = pestanasDe(pestanas, h.nombre);
        // Only the women's sheet is required; a child sheet that is missing simply has no rows. A
        // sheet named by more than one tab is reported whether required or not.
        if (suyas.isEmpty() && h.registro == Registro::Mujer)
            motivos.append(QStringLiteral("El fichero no tiene la hoja %1.")
                               .arg(entreComillas(QString::fromUtf8(h.nombre))));
        else if (suyas.size() > 1)
            motivos.append(textoRepetidas(h.nombre, suyas));
    }
    return motivos;
}

// The same vector on every call, so the addresses of its sheets stay valid for the program's life;
// cabeceraDistinta keys on them.
const QVector<Hoja> &hojas()
{
    static const QVector<Hoja> lista = crearHojas();
    return lista;
}

// Looks a sheet up by the kind of record it holds.
const Hoja &hoja(Registro registro)
{
    for (const Hoja &h : hojas())
        if (h.registro == registro)
            return h;
    // A kind with no sheet gives the women's sheet.
    return hojas().first();
}

// Checks the first headers of a tab, one per column of the sheet, against the template; the first
// column that differs gives the message, and headers beyond the sheet's columns are not looked at.
QString cabeceraDistinta(const Hoja &h, const QStringList &cabeceras, const QString &pestana)
{
    // The template's header texts of the ten sheets, made once: every sheet
    // of every workbook read is compared with them.
    static const QHash<const Hoja *, QStringList> plantilla = [] {
        QHash<const Hoja *, QStringList> textos;
        for (const Hoja &hoja : hojas())
            for (const Columna &c : hoja.columnas)
                textos[&hoja].append(QString::fromUtf8(c.cabecera));
        return textos;
    }();
    // Keyed by address, so a Hoja that is not one of hojas() finds no texts and the fallback below
    // takes its own column headers.
    const QStringList esperadas = plantilla.value(&h);
    for (int c = 0; c < h.columnas.size(); ++c) {
        // The fallback keeps the loop working if a sheet had more columns than texts.
        const QString esperada
            = c < esperadas.size() ? esperadas.at(c) : QString::fromUtf8(h.columnas.at(c).cabecera);
        const QString texto = cabeceras.value(c);
        // An exact match passes without normalising; otherwise "Año Atencion" and "ano  atención"
        // compare equal. A header missing from the row reads as empty and fails unless an empty
        // one is expected.
        if (texto != esperada && comparable(texto) != comparable(esperada))
            return QStringLiteral("La hoja %1 no tiene las columnas de la plantilla de "
                                  "importación: la columna %2 debería ser \"%3\"")
                .arg(pestana.isEmpty() ? entreComillas(QString::fromUtf8(h.nombre))
                                       : pestanaVisible(pestana),
                     xlsx::columnName(c + 1), esperada);
    }
    return QString();
}

// Reads one template sheet's texts from the workbook: finds its tab, checks its header row, then
// collects its non-blank rows with their row numbers.
tablaTextos leerHoja(xlsx::Document &libro, const Hoja &h,
                     const resultadoImportacion::avance &avance)
{
    tablaTextos tabla;
    const QStringList suyas = pestanasDe(libro.sheetNames(), h.nombre);
    if (suyas.isEmpty())
        return tabla;
    // Marks that a tab for the sheet exists, even when it is later found repeated, damaged or with
    // wrong headers.
    tabla.presente = true;
    // Which of two tabs holds the sheet's rows cannot be told: neither is read.
    if (suyas.size() > 1) {
        tabla.error = textoRepetidas(h.nombre, suyas);
        return tabla;
    }
    tabla.hoja = suyas.first();
    // The sheet must be selected before dimension, cellAt and nextUsedRow, which read the current
    // sheet.
    if (!libro.selectSheet(tabla.hoja)) {
        // The reader names the tab as written; the user is shown it as every
        // other message shows it.
        tabla.error = libro.errorString();
        const QString escrita = entreComillas(tabla.hoja);
        // Only the first quoted occurrence of the tab's name in the reader's message is replaced.
        const int donde = tabla.error.indexOf(escrita);
        if (donde >= 0)
            tabla.error.replace(donde, escrita.size(), pestanaVisible(tabla.hoja));
        // Distinguishes a tab that could not be opened from one whose contents are wrong.
        tabla.danada = true;
        return tabla;
    }
    const int columnas = h.columnas.size();
    // Every row down to the last one used: data rows after a gap at the top of
    // the sheet are not dropped. Only rows that hold a value are visited, and a
    // blank one is left out: a stray cell far down adds one row, not a million.
    const int ultima = libro.dimension().lastRow();
    // A sheet with no used row gives no headers and no error: it reads as present and empty.
    if (ultima < 1)
        return tabla;
    // Reads only as many header cells as the sheet has columns, from row 1.
    for (int c = 1; c <= columnas; ++c)
        tabla.cabeceras.append(celdasImportacion::leerCelda(libro.cellAt(1, c)));
    // Another layout read by position would put every value in a wrong field.
    tabla.error = cabeceraDistinta(h, tabla.cabeceras, tabla.hoja);
    if (!tabla.error.isEmpty())
        return tabla;
    int vistas = 0;
    // Starts from the row after the header row and stops when the reader gives no further used
    // row.
    for (int f = libro.nextUsedRow(1); f > 0; f = libro.nextUsedRow(f)) {
        QStringList fila;
        fila.reserve(columnas);
        for (int c = 1; c <= columnas; ++c)
            fila.append(celdasImportacion::leerCelda(libro.cellAt(f, c),
                                                     h.columnas.at(c - 1).conversion == C::Hora));
        // Progress is counted on every visited row, blank or not, so a sheet of blank rows still
        // reports progress.
        if (avance && ++vistas % resultadoImportacion::filasPorAvance == 0)
            avance();
        // A row with no text in any of the sheet's columns is dropped, as are cells to the right
        // of them.
        if (resultadoImportacion::filaEnBlanco(fila))
            continue;
        tabla.filas.append(fila);
        // filasHoja runs parallel to filas, keeping each row's real number in the sheet for the
        // report.
        tabla.filasHoja.append(f);
    }
    return tabla;
}

// Turns the tables read by leerHoja into women keyed by id with their child records; textos must
// be in the order of hojas(), and a missing index reads as an empty table.
resultadoImportacion::resultadoLectura leerLibro(const QVector<tablaTextos> &textos,
                                                 const QMap<quint64, OA::datosMujer> &existentes,
                                                 const celdasImportacion::listasInstalacion &listas,
                                                 const resultadoImportacion::avance &avance)
{
    resultadoImportacion::resultadoLectura resultado;
    int leidas = 0;
    // Progress counts rows over all sheets together, not per sheet.
    auto avanzar = [&] {
        if (avance && ++leidas % resultadoImportacion::filasPorAvance == 0)
            avance();
    };
    // Each sheet as the user named its tab, to be found in the workbook.
    auto nombre = [](const tablaTextos &tabla, const Hoja &h) {
        return tabla.hoja.isEmpty() ? QString::fromUtf8(h.nombre) : tabla.hoja;
    };
    auto anotar = [&](filaInforme::Tipo tipo, const QString &hoja, int fila,
                      const QString &referencia, const QString &motivo) {
        resultado.informe.append({tipo, hoja, fila, referencia, motivo});
    };

    // Women: a usable id that no stored woman has.
    QSet<quint64> guardadasYa;
    // The women are read first and whole, so every child row, on whatever sheet, can find its
    // woman regardless of row order.
    const tablaTextos mujeres = textos.value(0);
    const Hoja &hm = hojas().first();
    const QString hojaMujeres = nombre(mujeres, hm);
    for (int i = 0; i < mujeres.filas.size(); ++i) {
        avanzar();
        const QStringList &fila = mujeres.filas.at(i);
        if (resultadoImportacion::filaEnBlanco(fila))
            continue;
        // The row's number in the sheet, used in the report.
        const int numero = mujeres.filaHoja(i);
        const QString textoId = fila.value(0);
        const quint64 id = celdasImportacion::leerId(textoId);
        // leerId gives 0 for both an empty and an unreadable id, so the text decides which reason
        // is shown.
        if (id == 0) {
            // The cell's text is not repeated: the report goes to the log, and
            // a sheet filled one column out of place holds a name or a DNI there.
            anotar(filaInforme::Rechazada, hojaMujeres, numero, QString(),
                   textoId.trimmed().isEmpty()
                       ? QStringLiteral("el ID Mujer está vacío")
                       : QStringLiteral("el ID Mujer no es un número entero mayor que 0"));
            continue;
        }
        const QString referencia = resultadoImportacion::referenciaId(id);
        // A woman already stored is kept out, and her id remembered so her child rows get their
        // own reason below.
        if (existentes.contains(id)) {
            guardadasYa.insert(id);
            anotar(filaInforme::Rechazada, hojaMujeres, numero, referencia,
                   QStringLiteral("ya hay una mujer guardada con ese ID; no se importa ni ella ni "
                                  "sus filas de las otras hojas"));
            continue;
        }
        // A repeated id keeps the later row: with rows 2 and 5 both id 7, row 5 warns that it
        // replaces row 2, and the woman and her origin become row 5's.
        if (resultado.mujeres.contains(id))
            anotar(filaInforme::Aviso, hojaMujeres, numero, referencia,
                   QStringLiteral("ID repetido: esta fila sustituye a la fila %1")
                       .arg(resultado.origen.value(id).fila));
        // insert replaces any earlier woman with the same id, and the child rows are joined after
        // this loop, so they go to the surviving one.
        resultado.mujeres.insert(id, mujerDeFila(id, hm, fila, listas));
        resultado.origen.insert(id, {hojaMujeres, numero, referencia});
    }

    // Child rows, each joined to its woman in row order.
    for (int s = 1; s < hojas().size(); ++s) {
        const Hoja &h = hojas().at(s);
        const tablaTextos tabla = textos.value(s);
        const QString hoja = nombre(tabla, h);
        for (int i = 0; i < tabla.filas.size(); ++i) {
            avanzar();
            const QStringList &fila = tabla.filas.at(i);
            if (resultadoImportacion::filaEnBlanco(fila))
                continue;
            const int numero = tabla.filaHoja(i);
            const quint64 id = celdasImportacion::leerId(fila.value(0));
            // Found by id in the women just read; a woman rejected above is absent, so her rows
            // fall to the reasons below.
            auto mujer = resultado.mujeres.find(id);
            if (id != 0 && mujer != resultado.mujeres.end()) {
                anadirHija(*mujer, h, fila, listas);
                continue;
            }
            // The reasons are tested in order: unreadable id first, then a stored woman, then an
            // id the women's sheet did not give.
            if (id == 0)
                anotar(
                    filaInforme::Rechazada, hoja, numero, QString(),
                    QStringLiteral("el ID Mujer está vacío o no es un número entero mayor que 0"));
            else if (guardadasYa.contains(id))
                anotar(filaInforme::Rechazada, hoja, numero, resultadoImportacion::referenciaId(id),
                       QStringLiteral("su mujer ya estaba guardada y no se importa"));
            else
                anotar(filaInforme::Rechazada, hoja, numero, resultadoImportacion::referenciaId(id),
                       QStringLiteral("no hay ninguna mujer con ese ID en la hoja Mujeres"));
        }
    }
    return resultado;
}

} // namespace libroImportacion
