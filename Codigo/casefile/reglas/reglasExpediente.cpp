/*
 * Pure rule functions that turn the session user's type, the professional type, form texts and
 * combo indices into decisions the case-file editor applies to its widgets. Rights come from
 * derechosUsuario::puede, and estadoBotonesCita reuses derechos for its edit check. The dependency
 * table, the today buttons and the field lists are function-local statics built on first call and
 * handed out by reference, so every caller shares one unchanging copy. efectos scans the
 * dependency table for one controller name and judges each matching row through cumple.
 */
#include "casefile/reglas/reglasExpediente.h"

#include "core/parametrosAyuntamiento.h"
#include "core/derechosUsuario.h"
#include "core/objetoAuxiliar.h"

namespace reglasExpediente {

// Each flag is a separate query to the rights table, so a combination such as edit without save
// comes only from that table.
derechosExpediente derechos(int tipoUsuario)
{
    using derechosUsuario::accion;
    derechosExpediente d;
    d.abrir = derechosUsuario::puede(tipoUsuario, accion::AbrirExpediente);
    d.editar = derechosUsuario::puede(tipoUsuario, accion::EditarExpediente);
    d.guardar = derechosUsuario::puede(tipoUsuario, accion::GuardarExpediente);
    return d;
}

filtroCitas filtroInicialCitas(int tipoProfesional, const QMap<int, QString> &profesionales,
                               const QStringList &items)
{
    filtroCitas filtro;
    // Both names are looked up with 0 as the last argument; if neither name is in the map, both
    // codes are 0 and a professional type of 0 then takes the Todas branch.
    const int desconocido
        = parametrosAyuntamiento::codigoDeTexto(profesionales, QStringLiteral("Desconocido"), 0);
    const int otros
        = parametrosAyuntamiento::codigoDeTexto(profesionales, QStringLiteral("Otros"), 0);
    if (tipoProfesional == desconocido || tipoProfesional == otros) {
        filtro.ocultarHojaSeguimiento = true;
        // indexOf gives -1 when items has no Todas; cambiar then becomes false so the caller keeps
        // its current filter, while the follow-up sheet is hidden either way.
        filtro.indice = items.indexOf(QStringLiteral("Todas"));
        filtro.cambiar = filtro.indice >= 0;
        return filtro;
    }
    // The professional type doubles as an item position: type 3 with five items selects item 3,
    // while type 7 gives -1 with cambiar still at its default true, so the selection is cleared
    // rather than kept.
    filtro.indice = tipoProfesional >= 0 && tipoProfesional < items.size() ? tipoProfesional : -1;
    return filtro;
}

bool paisValido(const QString &texto, bool admiteDesconocida, const QStringList &paises)
{
    // The unknown-country word is matched in any case and only when admiteDesconocida; without it,
    // desconocida passes only if paises lists that exact spelling.
    if (admiteDesconocida && texto.toLower() == QLatin1String("desconocida"))
        return true;
    // The isEmpty test keeps an empty text invalid even when paises holds an empty entry.
    return !texto.isEmpty() && paises.contains(texto, Qt::CaseSensitive);
}

// efectos matches rows by object name and reports them in this order, and one controller may own
// several rows, as tipoExpedienteBox does. Plain numbers under Indice are raw combo positions
// compared with the controller's current index, so inserting an item into one of those combos
// shifts which choice enables the dependent. CodigoVivienda and CodigoProcedencia rows hold codes
// instead, which cumple derives from the position.
const QList<dependencia> &tablaDependencias()
{
    using c = condicion;
    // controller, dependent, condition, values, text, clear, reset, today
    static const QList<dependencia> tabla = {
        {"estadoCivilComboBox", "estadoCivilOtro", c::Indice, {6}, {}, true, false, false},
        {"situacionViviendaCombobox",
         "situacionViviendaOtro",
         c::CodigoVivienda,
         {objetoAuxiliar::Otro_Estado},
         {},
         true,
         false,
         false},
        {"procedenciaVictimaBox",
         "procedenciaVictimaOtro",
         c::CodigoProcedencia,
         {objetoAuxiliar::Otras_Procedencias},
         {},
         false,
         false,
         false},
        {"centroSaludBox", "centroSaludOtro", c::CentroSaludOtro, {}, {}, true, false, false},
        {"problematicaONecesidadesBox",
         "otroProblemaONecesidadBox",
         c::Indice,
         {4},
         {},
         true,
         false,
         false},
        {"paisNacimiento",
         "dobleNacionalidadBox",
         c::Texto,
         {},
         "Doble Nacionalidad",
         true,
         false,
         false},
        // The relationship is settled before the consultation reason.
        {"tipoExpedienteBox",
         "parentescoBox",
         c::Indice,
         {objetoAuxiliar::Otra_persona_dependiente, objetoAuxiliar::Familiar_victima_mortal},
         {},
         false,
         true,
         false},
        {"tipoExpedienteBox",
         "motivoConsultaBox",
         c::Indice,
         {objetoAuxiliar::Atencion_especializada},
         {},
         false,
         true,
         false},
        {"serviciosSocialesBox",
         "nombreServiciosSociales",
         c::Indice,
         {1},
         {},
         false,
         false,
         false},
        {"saludMentalBox", "nombrePsiquiatraBox", c::Indice, {1}, {}, false, false, false},
        {"activacionVIOPETConboBox",
         "fechaActivacionVIOPET",
         c::Indice,
         {1},
         {},
         false,
         false,
         true},
        {"motivoBajaBoxJuridica",
         "motivoBajaOtraJuridica",
         c::Indice,
         {objetoAuxiliar::Otros_Motivos},
         {},
         false,
         false,
         false},
        {"motivoBajaBoxAtencionSocial",
         "motivoBajaOtraAtencionSocial",
         c::Indice,
         {objetoAuxiliar::Otros_Motivos},
         {},
         false,
         false,
         false},
        {"motivoBajaBoxAtencionPsicologica",
         "motivoBajaOtraAsesoriaPsicologica",
         c::Indice,
         {objetoAuxiliar::Otros_Motivos},
         {},
         false,
         false,
         false},
        {"motivoBajaBoxAtencionPsicologicaInfantilMunicipal",
         "motivoBajaOtraAsesoriaPsicologicaInfantilMunicipal",
         c::Indice,
         {objetoAuxiliar::Otros_Motivos},
         {},
         false,
         false,
         false},
        {"motivoBajaBoxAtencionPsicologicaItinerante",
         "motivoBajaOtraAsesoriaPsicologicaInfantilItinerante",
         c::Indice,
         {objetoAuxiliar::Otros_Motivos},
         {},
         false,
         false,
         false},
    };
    return tabla;
}

namespace {

// Texto is tested first because it alone ignores the index; every other condition fails on a
// negative index, so a combo with no current item disables all its dependents. Example:
// tipoExpedienteBox at index -1 disables both parentescoBox and motivoConsultaBox, and their rows
// set reiniciar, so both are also reset.
bool cumple(const dependencia &d, int indice, const QString &texto, int tipoInstalacion)
{
    if (d.cuando == condicion::Texto)
        return texto == d.texto;
    if (indice < 0)
        return false;
    switch (d.cuando) {
    case condicion::Indice: return d.valores.contains(indice);
    // The position is first mapped to a code through objetoAuxiliar, so valores here hold codes,
    // not positions.
    case condicion::CodigoVivienda:
        return d.valores.contains(objetoAuxiliar::codigoEstadoViviendaDesdePosicion(indice));
    case condicion::CodigoProcedencia:
        return d.valores.contains(objetoAuxiliar::codigoProcedenciaDesdePosicion(indice));
    // valores is ignored: the position of the other health centre depends on the installation type
    // passed in from efectos.
    case condicion::CentroSaludOtro:
        return indice == objetoAuxiliar::posicionCentroSaludOtro(tipoInstalacion);
    case condicion::Texto: break;
    }
    return false;
}

} // namespace

// One effect per row whose controlador matches exactly, in table order; an unknown name gives an
// empty list. Clearing and resetting apply only while disabled, setting today only while enabled.
// Example: activacionVIOPETConboBox at index 1 gives fechaActivacionVIOPET enabled with fijarHoy;
// at index 0 it is disabled and not cleared. estadoCivilComboBox at index 2 gives estadoCivilOtro
// disabled and emptied.
QList<efecto> efectos(const QString &controlador, int indice, const QString &texto,
                      int tipoInstalacion)
{
    QList<efecto> lista;
    for (const dependencia &d : tablaDependencias()) {
        if (d.controlador != controlador)
            continue;
        efecto e;
        e.dependiente = d.dependiente;
        e.habilitar = cumple(d, indice, texto, tipoInstalacion);
        e.limpiar = !e.habilitar && d.limpiar;
        e.reiniciar = !e.habilitar && d.reiniciar;
        e.fijarHoy = e.habilitar && d.fijarHoy;
        lista << e;
    }
    return lista;
}

// The strings must match the form's object names character for character; every button listed here
// also appears in camposEditables, so the state that disables the fields disables these buttons as
// well.
const QList<botonHoy> &botonesHoy()
{
    static const QList<botonHoy> botones = {
        {"diaActualAltaJuridica", "asesoriaJuridicaAlta"},
        {"diaActualBajaJuridica", "asesoriaJuridicaBaja"},
        {"diaActualAltaSocial", "asesoriaAtencionSocialAlta"},
        {"diaActualBajaSocial", "asesoriaAtencionSocialBaja"},
        {"diaActualAltaPsicologa", "asesoriaPsicologicaAlta"},
        {"diaActualBajaPsicologa", "asesoriaPsicologicaBaja"},
        {"diaActualAltaInfantilMunicipal", "asesoriaPsicologicaInfantilMunicipalAlta"},
        {"diaActualBajaInfantilMunicipal", "asesoriaPsicologicaInfantilMunicipalBaja"},
        {"diaActualAltaInfantilItinerante", "asesoriaPsicologicaInfantilItineranteAlta"},
        {"diaActualBajaIntantilItinerante", "asesoriaPsicologicaInfantilItineranteBaja"},
        {"fechaAltaAtenproDiaActual", "fechaAltaAtenpro"},
        {"fechaBajaAtenproDiaActual", "fechaBajaAtenpro"},
        {"fechaVencimientoAtenproDiaActual", "fechaVencimientoAtenpro"},
    };
    return botones;
}

// The four names of camposOtros are absent here. Some dependents of tablaDependencias, such as
// situacionViviendaOtro and fechaActivacionVIOPET, are listed, so both this set and efectos act on
// them.
const QStringList &camposEditables()
{
    static const QStringList campos = {
        // Datos Personales
        "fechaAltaSistema", "expedienteMunicipalBox", "nombre", "primerApellido", "segundoApellido",
        "NIE", "fechaNacimiento", "sexoBox", "telefonoMovil", "telefonoFijo", "telefonoTrabajo",
        "direccionLocal", "codigoPostal", "municipio", "listaProvincia", "correoElectronico",
        "paisNacimiento", "regionOrigencomboBox", "estadoCivilComboBox", "descripcionDiscapacidad",
        "nivelFormacionBox", "ingresosBox", "situacionLaboralBox", "situacionLegalBox",
        "situacionLegalInicialBox", "observacionesText", "discapacidadFisicaCheck",
        "discapacidadSensorialCheck", "discapacidadPsiquicaCheck", "discapacidadPsiquicaEnfermedad",
        "problematicaONecesidadesBox", "centroSaludBox", "serviciosSocialesBox",
        "nombreServiciosSociales", "saludMentalBox", "nombrePsiquiatraBox",
        // Analisis de la Demanda
        "procedenciaVictimaBox", "tipoExpedienteBox", "motivosSocialesBox", "tablaViolencias",
        "addViolencia", "removeViolencia",
        // Datos Familiares
        "situacionViviendaCombobox", "situacionConvivenciaBox", "situacionViviendaOtro",
        "numeroHijosMenores", "numeroHijosMayores", "tablaDependientes", "addDependiente",
        "removeDependiente", "animalCompacomboBox", "activacionVIOPETConboBox",
        "fechaActivacionVIOPET", "hijosVistitasPaternasBox",
        // Datos Agresor
        "tablaAgresor", "addAgresor", "removeAgresor",
        // Datos Citas: the group button too, since it stores at once
        "tablaCitas", "nuevaCita", "nuevaCitaGrupal", "eliminarCita",
        // Datos Orden Judicial
        "tablaOrdenJudicial", "nuevaOrdenJudicial", "eliminarOrdenJudicial",
        // Datos Intervencion
        "asesoriaJuridicaAlta", "asesoriaJuridicaBaja", "motivoBajaBoxJuridica",
        "motivoBajaOtraJuridica", "asesoriaAtencionSocialAlta", "asesoriaAtencionSocialBaja",
        "motivoBajaBoxAtencionSocial", "motivoBajaOtraAtencionSocial", "asesoriaPsicologicaAlta",
        "asesoriaPsicologicaBaja", "motivoBajaBoxAtencionPsicologica",
        "motivoBajaOtraAsesoriaPsicologica", "asesoriaPsicologicaInfantilMunicipalAlta",
        "asesoriaPsicologicaInfantilMunicipalBaja",
        "motivoBajaBoxAtencionPsicologicaInfantilMunicipal",
        "motivoBajaOtraAsesoriaPsicologicaInfantilMunicipal",
        "asesoriaPsicologicaInfantilItineranteAlta", "asesoriaPsicologicaInfantilItineranteBaja",
        "motivoBajaBoxAtencionPsicologicaItinerante",
        "motivoBajaOtraAsesoriaPsicologicaInfantilItinerante", "diaActualAltaJuridica",
        "diaActualBajaJuridica", "diaActualAltaSocial", "diaActualBajaSocial",
        "diaActualAltaPsicologa", "diaActualBajaPsicologa", "diaActualAltaInfantilMunicipal",
        "diaActualBajaInfantilMunicipal", "diaActualAltaInfantilItinerante",
        "diaActualBajaIntantilItinerante",
        // Gestiones
        "tablaAyudas", "addAyudaEconomica", "removeAyudaEconomica", "tablaDerivaciones",
        "addDerivacion", "removeDerivacion", "numeroAtenpro", "fechaAltaAtenpro",
        "fechaBajaAtenpro", "fechaVencimientoAtenpro", "gestionAtenproBox",
        "tablaIncidenciasAtenpro", "addIncidencia", "removeIncidencia", "tablaCentrosEmergencia",
        "addSolicitudCentroEmergencia", "removeSolicitudCentroEmergencia",
        "fechaAltaAtenproDiaActual", "fechaBajaAtenproDiaActual",
        "fechaVencimientoAtenproDiaActual",
        // Ficheros: the table stays, so a read-only file still opens its files
        "nuevosFicheros", "eliminarFicheros",
        // Valoracion
        "escalaRiesgo",
        // Diseño Intervencion
        "tablaPlanIndividualizado",
        // Informe Evaluacion
        "treeWidget", "arbolHijos", "addHijoEvaluacionInicial", "eliminarHijoEvaluacionInicial"};
    return campos;
}

// Each of these four is a dependent in tablaDependencias, so its enabled state on switching on
// comes from efectos.
const QStringList &camposOtros()
{
    static const QStringList campos = {"otroProblemaONecesidadBox", "centroSaludOtro",
                                       "estadoCivilOtro", "procedenciaVictimaOtro"};
    return campos;
}

// The preview message wins over the new-file message, and both return with habilitados still
// false. A closed file disables the buttons with an empty aviso, so no tool tip explains that
// case.
botonesCita estadoBotonesCita(int tipoUsuario, bool cerrado, bool nuevo, bool vistaPrevia)
{
    botonesCita estado;
    if (vistaPrevia) {
        estado.aviso = QStringLiteral("En la vista previa no se pueden dar citas");
        return estado;
    }
    if (nuevo) {
        estado.aviso
            = QStringLiteral("Guarde primero el expediente: las citas se guardan al momento");
        return estado;
    }
    // Only editar is consulted, not guardar, so a user who may edit but not save still books
    // appointments.
    estado.habilitados = derechos(tipoUsuario).editar && !cerrado;
    return estado;
}

} // namespace reglasExpediente
