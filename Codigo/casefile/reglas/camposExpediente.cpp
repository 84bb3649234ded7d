/*
 * Builds one static table that pairs each editor widget name with a display class and two lambdas
 * that read and write the matching datosMujer member through QVariant, so load and save walk the
 * same entries. On load, combo-box codes go through indiceParaCodigo, and on save back through
 * codigoDeIndice. Provenance and housing codes are mapped through objetoAuxiliar's position
 * functions rather than used as item indices. fechaPorAnnoExpediente, corrigeAnnoExpediente and
 * faltantesObligatorios are stand-alone rules over plain values and the record, with no state
 * shared between any of the functions.
 */
#include "casefile/reglas/camposExpediente.h"

#include <algorithm>
#include <type_traits>

#include "casefile/reglas/reglasExpediente.h"
#include "core/estadoFila.h"

namespace camposExpediente {

using OA = objetoAuxiliar;

namespace {

// Chooses the QVariant type from the member's type. A bool stays bool, so a check box reads a
// flag. Every other integral type widens to int, so combo boxes and spin boxes see a plain number.
// Anything else, such as QString or QDate, is wrapped unchanged. Example: a quint8 member holding
// 200 becomes QVariant(200), not a character.
template <typename T> QVariant aVariante(const T &valor)
{
    // bool is itself an integral type, so it must be tested before the integral branch or flags
    // would travel as int.
    if constexpr (std::is_same_v<T, bool>)
        return QVariant(valor);
    else if constexpr (std::is_integral_v<T>)
        return QVariant(int(valor)); // one-byte codes read as 0 to 255
    else
        return QVariant::fromValue(valor);
}

// The inverse of aVariante, chosen by the destination member's type. The integral branch casts the
// int to T, so a value outside T's range wraps silently instead of being refused.
template <typename T> void deVariante(T &destino, const QVariant &valor)
{
    if constexpr (std::is_same_v<T, bool>)
        destino = valor.toBool();
    else if constexpr (std::is_integral_v<T>)
        destino = T(valor.toInt()); // -1 into a one-byte code gives 255
    else
        destino = valor.value<T>();
}

} // namespace

// One row of the table: widget name, class, member path within datosMujer.
#define CAMPO(nombre, tipo, miembro)                                                               \
    campo                                                                                          \
    {                                                                                              \
        nombre, clase::tipo, [](const OA::datosMujer &m) { return aVariante(m.miembro); },         \
            [](OA::datosMujer &m, const QVariant &v) { deVariante(m.miembro, v); }                 \
    }

// Built once, on the first call, as a function-local static, and then returned by reference, so
// every caller walks the same list. The order of the entries is the order in which the loader
// fills the widgets.
const QList<campo> &tabla()
{
    // Each CAMPO entry yields a campo whose two lambdas capture nothing, so they convert to the
    // plain function pointers leer and escribir. A nested path such as vivienda.numeroHijosMenores
    // works because the macro pastes it after "m.".
    static const QList<campo> campos = {
        CAMPO("fechaAltaSistema", Fecha, fechaPrimeraAtencion),
        CAMPO("expedienteMunicipalBox", Texto, numeroExpedienteMunicipal),
        CAMPO("nombre", Texto, nombre),
        CAMPO("primerApellido", Texto, apellido1),
        CAMPO("segundoApellido", Texto, apellido2),
        CAMPO("NIE", Texto, dni),
        CAMPO("fechaNacimiento", Fecha, fechaNacimiento),
        CAMPO("sexoBox", Indice, sexo),
        CAMPO("telefonoMovil", Texto, telefonoMovil),
        CAMPO("telefonoFijo", Texto, telefonoCasa),
        CAMPO("telefonoTrabajo", Texto, telefonoTrabajo),
        CAMPO("direccionLocal", Texto, direccion),
        CAMPO("codigoPostal", Texto, codigoPostal),
        CAMPO("municipio", Texto, municipio),
        CAMPO("listaProvincia", Texto, provincia),
        CAMPO("correoElectronico", Texto, email),
        CAMPO("paisNacimiento", Texto, paisOrigen),
        CAMPO("dobleNacionalidadBox", Texto, dobleNacionalidad),
        CAMPO("regionOrigencomboBox", Texto, zonaGeografica),
        CAMPO("estadoCivilComboBox", Indice, estadoCivil),
        CAMPO("estadoCivilOtro", Texto, estadoCivilOtro),
        CAMPO("ingresosBox", Indice, ingresos),
        CAMPO("nivelFormacionBox", Indice, nivelEstudios),
        CAMPO("situacionLaboralBox", Indice, situacionLaboral),
        CAMPO("situacionLegalBox", Indice, situacionLegal),
        CAMPO("situacionLegalInicialBox", Indice, situacionLegalInicial),
        CAMPO("observacionesText", TextoRico, observaciones),
        CAMPO("discapacidadFisicaCheck", Marca, discapacidadFisica),
        CAMPO("discapacidadSensorialCheck", Marca, discapacidadSensorial),
        CAMPO("discapacidadPsiquicaCheck", Marca, discapacidadPsiquica),
        CAMPO("discapacidadPsiquicaEnfermedad", Marca, discapacidadPsiquicaEnfermedad),
        CAMPO("descripcionDiscapacidad", Texto, discapacidadDescripcion),
        CAMPO("problematicaONecesidadesBox", Indice, problematicaNecesidades),
        CAMPO("otroProblemaONecesidadBox", Texto, otroProblematicaNecesidades),
        CAMPO("centroSaludBox", Indice, centroSalud),
        CAMPO("centroSaludOtro", Texto, centroSaludOtro),
        CAMPO("serviciosSocialesBox", SiNo, serviciosSociales),
        CAMPO("nombreServiciosSociales", Texto, nombreServiciosSociales),
        CAMPO("saludMentalBox", SiNo, saludMental),
        CAMPO("nombrePsiquiatraBox", Texto, nombrePsiquiatra),
        CAMPO("procedenciaVictimaBox", Procedencia, procedenciaVictima),
        CAMPO("procedenciaVictimaOtro", Texto, procedenciaVictimaOtro),
        CAMPO("tipoExpedienteBox", Indice, expediente),
        CAMPO("motivosSocialesBox", Texto, motivosSociales),
        CAMPO("parentescoBox", Indice, parentesco),
        CAMPO("motivoConsultaBox", Indice, motivoConsultaEspecializada),
        CAMPO("numeroHijosMenores", Numero, vivienda.numeroHijosMenores),
        CAMPO("numeroHijosMayores", Numero, vivienda.numeroHijosMayores),
        CAMPO("hijosVistitasPaternasBox", Indice, vivienda.visitasPaternas),
        CAMPO("animalCompacomboBox", Indice, vivienda.animalesCompania),
        CAMPO("activacionVIOPETConboBox", Indice, vivienda.activacionVIOPET),
        CAMPO("fechaActivacionVIOPET", Fecha, vivienda.fechaActivacionVIOPET),
        CAMPO("situacionViviendaCombobox", Vivienda, vivienda.estadoVivienda),
        CAMPO("situacionViviendaOtro", Texto, vivienda.estadoViviendaOtro),
        CAMPO("situacionConvivenciaBox", Indice, vivienda.situacionConvivencia),
        CAMPO("gestionAtenproBox", Indice, atenpro.tipoGestion),
        CAMPO("numeroAtenpro", Texto, atenpro.numero),
        CAMPO("fechaAltaAtenpro", Fecha, atenpro.fechaAlta),
        CAMPO("fechaBajaAtenpro", Fecha, atenpro.fechaBaja),
        CAMPO("fechaVencimientoAtenpro", Fecha, atenpro.fechaVencimiento),
        CAMPO("asesoriaJuridicaAlta", Fecha, asesoriaJuridica.altaFecha),
        CAMPO("asesoriaJuridicaBaja", Fecha, asesoriaJuridica.bajaFecha),
        CAMPO("motivoBajaBoxJuridica", Indice, asesoriaJuridica.motivoBaja),
        CAMPO("motivoBajaOtraJuridica", Texto, asesoriaJuridica.motivoBajaOtro),
        CAMPO("asesoriaPsicologicaAlta", Fecha, asesoriaPsicologica.altaFecha),
        CAMPO("asesoriaPsicologicaBaja", Fecha, asesoriaPsicologica.bajaFecha),
        CAMPO("motivoBajaBoxAtencionPsicologica", Indice, asesoriaPsicologica.motivoBaja),
        CAMPO("motivoBajaOtraAsesoriaPsicologica", Texto, asesoriaPsicologica.motivoBajaOtro),
        CAMPO("asesoriaPsicologicaInfantilItineranteAlta", Fecha,
              asesoriaPsicologicaItinerante.altaFecha),
        CAMPO("asesoriaPsicologicaInfantilItineranteBaja", Fecha,
              asesoriaPsicologicaItinerante.bajaFecha),
        CAMPO("motivoBajaBoxAtencionPsicologicaItinerante", Indice,
              asesoriaPsicologicaItinerante.motivoBaja),
        CAMPO("motivoBajaOtraAsesoriaPsicologicaInfantilItinerante", Texto,
              asesoriaPsicologicaItinerante.motivoBajaOtro),
        CAMPO("asesoriaPsicologicaInfantilMunicipalAlta", Fecha,
              asesoriaPsicologicaMunicipal.altaFecha),
        CAMPO("asesoriaPsicologicaInfantilMunicipalBaja", Fecha,
              asesoriaPsicologicaMunicipal.bajaFecha),
        CAMPO("motivoBajaBoxAtencionPsicologicaInfantilMunicipal", Indice,
              asesoriaPsicologicaMunicipal.motivoBaja),
        CAMPO("motivoBajaOtraAsesoriaPsicologicaInfantilMunicipal", Texto,
              asesoriaPsicologicaMunicipal.motivoBajaOtro),
        CAMPO("asesoriaAtencionSocialAlta", Fecha, asesoriaAtencionSocial.altaFecha),
        CAMPO("asesoriaAtencionSocialBaja", Fecha, asesoriaAtencionSocial.bajaFecha),
        CAMPO("motivoBajaBoxAtencionSocial", Indice, asesoriaAtencionSocial.motivoBaja),
        CAMPO("motivoBajaOtraAtencionSocial", Texto, asesoriaAtencionSocial.motivoBajaOtro),
    };
    return campos;
}

#undef CAMPO

// The four combo-box classes are the ones whose values pass through indiceParaCodigo and
// codigoDeIndice. Texto, TextoRico, Fecha, Marca and Numero give false.
bool esDesplegable(clase tipo)
{
    return tipo == clase::Indice || tipo == clase::SiNo || tipo == clase::Procedencia
        || tipo == clase::Vivienda;
}

// First turns the code into a candidate index by class. A single bounds check against numeroItems
// then turns anything off the list into -1. Example: Indice with code 7 on a 5-item box gives 7
// and then -1. SiNo with code 2 gives 1.
int indiceParaCodigo(clase tipo, int codigo, int numeroItems)
{
    int indice = -1;
    switch (tipo) {
    // Any nonzero flag shows "Si" (index 1), so a stored 2 or 255 still lands on a real item.
    case clase::SiNo: indice = codigo != 0 ? 1 : 0; break;
    case clase::Procedencia:
    case clase::Vivienda: {
        // Codes outside 0..255 are refused before the quint8 cast. Otherwise the cast would wrap
        // them: 256 would become 0 and show the first item.
        if (codigo < 0 || codigo > 255)
            return -1;
        const int posicion = tipo == clase::Procedencia
            ? OA::posicionDesdeCodigoProcedencia(quint8(codigo))
            : OA::posicionDesdeCodigoEstadoVivienda(quint8(codigo));
        // Position 0 also answers a code outside the table: only code 0 has it.
        indice = (posicion == 0 && codigo != 0) ? -1 : posicion;
        break;
    }
    // Indice uses the stored code itself as the item index. A negative code falls out at the final
    // bounds check.
    default: indice = codigo; break;
    }
    return (indice >= 0 && indice < numeroItems) ? indice : -1;
}

// Mirrors indiceParaCodigo for saving. With an item selected, the result depends only on the class
// and the index. With none selected, nuevo and codigoCargado decide. Example: a stored file loaded
// with a housing code its list lacks shows -1 and saves that same code again, while a new file in
// the same state saves 0.
int codigoDeIndice(clase tipo, int indice, int codigoCargado, bool nuevo)
{
    if (indice < 0) {
        if (!nuevo)
            return codigoCargado;
        return (tipo == clase::Procedencia || tipo == clase::Vivienda) ? 0 : -1;
    }
    switch (tipo) {
    // Only 0 or 1 ever comes back for a flag, whatever index beyond 1 the box holds.
    case clase::SiNo: return indice != 0 ? 1 : 0;
    case clase::Procedencia: return OA::codigoProcedenciaDesdePosicion(indice);
    case clase::Vivienda: return OA::codigoEstadoViviendaDesdePosicion(indice);
    default: return indice;
    }
}

// Only installation kinds 0 and 3 answer true. Every other value, negative ones included, leaves
// the date as stored.
bool corrigeAnnoExpediente(int tipoInstalacion)
{
    return tipoInstalacion == 0 || tipoInstalacion == 3;
}

// Reads only the text after the last '/'. A number with no '/' is read whole, and an empty number
// yields an empty part, so the stored date comes back. Example, with hoy in 2025: "12/24" gives
// 2024, inside 1900..2026, so the stored day and month move to 2024. "12/2024" gives the same.
// "12/024" has three digits and returns the stored date. "12/29" gives 2029, past next year, so
// the stored date is returned.
QDate fechaPorAnnoExpediente(const QDate &fecha, const QString &numero, const QDate &hoy)
{
    const QString ultima = numero.split(QLatin1Char('/')).constLast();
    // Checks each character for an ASCII digit instead of trusting toInt, so signs, blanks and
    // other digit scripts are refused.
    const bool soloCifras = !ultima.isEmpty()
        && std::all_of(ultima.cbegin(), ultima.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!soloCifras || (ultima.size() != 2 && ultima.size() != 4))
        return fecha;
    // A two-digit ending always lands in 2000..2099. The range test then rejects any of those
    // years later than next year.
    const int anno = (ultima.size() == 2 ? QStringLiteral("20") + ultima : ultima).toInt();
    if (anno < 1900 || anno > hoy.year() + 1)
        return fecha;
    // An invalid stored date has no day or month to keep, so 1 January of the case-number year is
    // used.
    if (!fecha.isValid())
        return QDate(anno, 1, 1);
    if (fecha.year() == anno)
        return fecha;
    // Example: a stored 29 February moved to a non-leap case year gives an invalid date, so the
    // stored date comes back unchanged.
    const QDate corregida(anno, fecha.month(), fecha.day());
    return corregida.isValid() ? corregida : fecha;
}

// Returns readable lines, each starting "- ", in a fixed order; an empty list means nothing is
// missing. A closed case skips every check. The dependent-person and specialised-attention types
// each need one field. Only the three types listed in the switch run the full check, and any other
// type gets none.
QStringList faltantesObligatorios(const OA::datosMujer &m, const QStringList &paises)
{
    QStringList lineas;
    if (m.baja.baja)
        return lineas;
    // Wraps paisValido with the country list. The flag says whether an unknown value is accepted:
    // true for aggressors, false for the woman's own fields.
    const auto valido = [&](const QString &texto, bool admiteDesconocida) {
        return reglasExpediente::paisValido(texto, admiteDesconocida, paises);
    };
    // Each return inside the switch ends the check for that type. Only the three listed types fall
    // through to the long list below.
    switch (m.expediente) {
    case OA::Otra_persona_dependiente:
        if (m.parentesco == 0)
            lineas << QStringLiteral("- Tipo Parentesco");
        return lineas;
    case OA::Atencion_especializada:
        if (m.motivoConsultaEspecializada == 0)
            lineas << QStringLiteral("- Motivo Atencion Especializada");
        return lineas;
    case OA::Desconocido_Expediente:
    case OA::Mujer_victima_violencia_genero:
    case OA::Menor_victima_violencia_genero: break;
    default: return lineas;
    }

    if (m.expediente == 0)
        lineas << QStringLiteral("- Tipo Expediente");
    if (m.procedenciaVictima == 0)
        lineas << QStringLiteral("- Procedencia de la victima");
    if (m.estadoCivil == 0)
        lineas << QStringLiteral("- Estado Civil");
    // An empty aggressor list adds one line. Aggressors marked for deletion still make the list
    // non-empty, but the loop below skips their own checks.
    if (m.agresores.isEmpty())
        lineas << QStringLiteral("- Añadir un agresor");
    for (const OA::datosAgresor &a : m.agresores) {
        if (a.estadoEnBaseDatos == estadoFila::Eliminar)
            continue;
        if (a.relacionAgresor == 0)
            lineas << QStringLiteral("- Añadir la Relacion con el agresor: ") + a.nombre;
        if (a.tiempoRelacion == 0)
            lineas << QStringLiteral("- Añadir Tiempo de relacion con el agresor: ") + a.nombre
                    + QStringLiteral(" (Dejar vacio si no se conoce)");
        if (!valido(a.paisOrigen, true))
            lineas << QStringLiteral("- La Nacionalidad es incorrecta del agresor: ") + a.nombre
                    + QStringLiteral(" (Dejar vacio si no se conoce)");
        if (!valido(a.zonaGeografica, true))
            lineas << QStringLiteral("- El Pais/region de origen es incorrecto del agresor: ")
                    + a.nombre;
    }
    // A birth date counts as missing only when its year is 1900. Any other year, valid date or
    // not, passes this test.
    if (m.fechaNacimiento.year() == 1900)
        lineas << QStringLiteral("- Año de nacimiento");
    if (m.vivienda.situacionConvivencia == 0)
        lineas << QStringLiteral("- Situacion de la convivencia");
    if (m.vivienda.estadoVivienda == 0)
        lineas << QStringLiteral("- Situacion de la vivienda");
    // An empty country is reported through isEmpty before paisValido is consulted. The woman's
    // country never admits the unknown value.
    if (m.paisOrigen.isEmpty() || !valido(m.paisOrigen, false))
        lineas << QStringLiteral("- Nacionalidad Correcta");
    // The two Spain texts must match exactly. For a double nationality, the second nationality
    // text is searched for the substring as written, and case counts.
    const bool espannola = m.paisOrigen == QStringLiteral("España")
        || m.paisOrigen == QStringLiteral("España (Retornada)")
        || (m.paisOrigen == QStringLiteral("Doble Nacionalidad")
            && m.dobleNacionalidad.contains(QStringLiteral("españ")));
    // The initial legal situation is demanded only when a country is entered and none of the
    // Spanish cases above applies. An empty country has already produced its own line.
    if (!m.paisOrigen.isEmpty() && !espannola && m.situacionLegalInicial == 0)
        lineas << QStringLiteral("- Para mujeres con nacionalidad diferene a Española, es "
                                 "obligatorio rellenar la situacion Legal Inicial");
    if (m.zonaGeografica.isEmpty() || !valido(m.zonaGeografica, false))
        lineas << QStringLiteral("- Pais/region de origen Correcto");
    if (m.nivelEstudios == 0)
        lineas << QStringLiteral("- Nivel de formacion");
    if (m.situacionLaboral == 0)
        lineas << QStringLiteral("- Actividad laboral");
    if (m.ingresos == 0)
        lineas << QStringLiteral("- Ingresos mensuales");
    if (m.ordenesJudiciales.isEmpty())
        lineas << QStringLiteral("- Hay que añadir una orden Judicial");
    // An indexed loop rather than a range loop, so each line can carry i + 1, the order's 1-based
    // place in the whole list.
    for (int i = 0; i < m.ordenesJudiciales.size(); ++i) {
        const OA::datosOrdenJudicial &o = m.ordenesJudiciales.at(i);
        if (o.estadoEnBaseDatos == estadoFila::Eliminar)
            continue;
        // Positions count the orders marked for deletion too.
        if (o.momentoJuridico == 0)
            lineas << QStringLiteral("- Añadir Momento Juridico de la Orden: ")
                    + QString::number(i + 1);
        if (o.tipoOrden == 0)
            lineas << QStringLiteral("- Añadir el Tipo de la Orden: ") + QString::number(i + 1);
    }
    // Paternal visits are demanded only when at least one minor child is recorded.
    if (m.vivienda.numeroHijosMenores > 0 && m.vivienda.visitasPaternas == 0)
        lineas << QStringLiteral("- Hay que añadir las Visitas Paternas");
    return lineas;
}

} // namespace camposExpediente
