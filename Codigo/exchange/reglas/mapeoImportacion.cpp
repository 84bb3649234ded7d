/*
 * Turns workbook cell texts into stored codes through a set of fixed tables that is built once.
 * Each table is an ordered list of code-to-texts entries, tied to an operation name and an
 * enumeration name. Every named converter, such as valorSexo, goes through valorDe, which finds
 * its table by operation name with tablaDeOperacion and scans it with valorTabla; a missing table
 * or an unlisted text gives 0. Key-only tables are filled from the enumeration's meta-object keys,
 * while valorEnumerado bypasses the tables, asks objetoAuxiliar directly and falls back per
 * enumeration. The yes/no, children and nationality helpers compare against fixed literals.
 */
#include "exchange/reglas/mapeoImportacion.h"

#include "core/objetoAuxiliar.h"

#include <QMetaEnum>

#include <cstring>

namespace mapeoImportacion {

namespace {

// Code 0 label of most tables, and the only text valorNacionalidad blanks; it must stay letter for
// letter as the regional lists write it, accents and punctuation included, since every comparison
// is exact.
const QString noFigura = QStringLiteral("DESCONOCIDA/NO FIGURA EN EXPTE.");

// A table whose entries are exactly the enumeration's keys, each giving its value.
tablaFija tablaDeClaves(const char *operacion, const char *enumeracion)
{
    // Never trimmed, and each entry holds only the key, so a label from the regional lists gives 0
    // here; the code is whatever QMetaEnum::value reports for that key, so these tables follow the
    // enumeration without edits.
    tablaFija tabla{operacion, enumeracion, false, {}};
    const QMetaEnum e = objetoAuxiliar::enumeracion(enumeracion);
    for (int i = 0; i < e.keyCount(); ++i)
        tabla.entradas.append({e.value(i), {QString::fromLatin1(e.key(i))}});
    return tabla;
}

// Within a table the entries are tested top to bottom and the first that lists the text wins. The
// code written beside each key is returned as is: nothing checks it against the enumeration's own
// value for that key. A lookup by enumeration name takes the first table with that name.
QVector<tablaFija> crearTablas()
{
    QVector<tablaFija> t;
    // The only table with trimming on, so "  MUJER " gives 1 while valorSexo("Mujer ") gives 0.
    t.append({"valorTipoExpediente",
              "tipoExpediente",
              true,
              {{1, {"MUJER", "Mujer_victima_violencia_genero"}},
               {2, {"MENORES V. DIRECTAS ADOLESCENTES", "Menor_victima_violencia_genero"}},
               {3, {"MENOR HIJO/A", "Menor_hijo_de_victima"}},
               {4, {"OTRAS PERSONAS DEPENDIENTES", "Otra_persona_dependiente"}},
               {5, {"Atencion_especializada"}},
               {6, {"Expediente_0"}},
               {7, {"Mayor_hijo_de_victima"}},
               {8, {"Familiar_victima_mortal"}}}});
    t.append({"valorSexo",
              "tipoSexo",
              false,
              {{0, {"FEMENINO", "Mujer"}}, {1, {"MASCULINO", "Hombre"}}}});
    // Several labels share a code: "OTROS CUERPOS Y FUERZAS DE SEGURIDAD" and "POLICIA NACIONAL"
    // both give 5, and "VIOGEN" gives 13; the empty text is listed under 0, the same code an
    // unlisted text gets.
    t.append(
        {"valorProcedencia",
         "tipoProcedenciaVictima",
         false,
         {{0, {noFigura, "", "Procedencia_Desconocida"}},
          {1, {"PUNTO COORDINACION DGI", "Punto_de_Coordinacion_DGI"}},
          {2, {"OTRO DISPOSITIVO MUNICIPAL", "Otro_Punto_Municipal"}},
          {3, {"POLICIA LOCAL", "Policia_Local"}},
          {4, {"GUARDIA CIVIL", "Guardia_Civil"}},
          {5, {"OTROS CUERPOS Y FUERZAS DE SEGURIDAD", "POLICIA NACIONAL", "Policia_Nacional"}},
          {6, {"SERVICIOS SOCIALES A. PRIMARIA", "Servicios_sociales_atencion_primaria"}},
          {7, {"SERVICIOS SOCIALES A. ESPECIALIZADA", "Servicios_sociales_atencion_especializada"}},
          {8, {"CENTRO ATENCIÓN PRIMARIA SALUD", "Centros_atencion_primaria_salud"}},
          {9, {"CENTRO ATENCIÓN ESPECIALIZADA SALUD", "Centros_atencion_especializada_salud"}},
          {10, {"CENTRO HOSPITALARIO", "Centros_hospitalarios"}},
          {11, {"OTROS DISPOSITIVOS MUNICIPALES", "Otros_dispositivos_municipales"}},
          {12, {"JUZGADOS", "Juzgados"}},
          {13,
           {"ACTIVIDADES Y MATERIAL DIFUSION XIBUNE", "Actividades_y_material_de_difusion_XIBUNE",
            "VIOGEN"}},
          {14, {"INICIATIVA PROPIA", "Iniciativa_Propia"}},
          {15, {"OTROS", "Otras_Procedencias"}},
          {16, {"Procedencia_SAVG"}},
          {17, {"Oficina_atencion_victimas_delitos_OAVD"}},
          {18, {"Centros_educativos"}},
          {19, {"numero_016"}},
          {20, {"espacios_de_igualdad"}}}});
    // Codes follow the enumeration rather than age order: "> 65 AÑOS" gives 6 and "DE 56-65 AÑOS"
    // gives 7.
    t.append({"valorRangoEdad",
              "tipoRangoEdad",
              false,
              {{0, {noFigura, "Edad_Desconocida"}},
               {1, {"HASTA 13 AÑOS", "Hasta_13"}},
               {2, {"DE 14-17 AÑOS", "De_14_a_17"}},
               {3, {"DE 18-25 AÑOS", "De_18_a_25"}},
               {4, {"DE 26-40 AÑOS", "De_26_a_40"}},
               {5, {"DE 41-55 AÑOS", "De_41_a_55"}},
               {6, {"> 65 AÑOS", "Mas_65"}},
               {7, {"DE 56-65 AÑOS", "De_56_a_65"}}}});
    t.append({"valorProblematica",
              "tipoProblematica",
              false,
              {{0, {noFigura, "Desconocida_Problematica"}},
               {1, {"EXCLUSIÓN SOCIAL", "Exclusion_social_Problematica"}},
               {2,
                {"CONSUMO DE SUSTANCIAS/DROGODEPENDENCIA",
                 "Consumo_de_sustancias_toxicas_Drogodependencia_Problematica"}},
               {3, {"SALUD MENTAL", "Salud_mental_Problematica"}},
               {4, {"OTROS", "Otros_con_problematicas_o_necesidades_anadidas_Problematica"}}}});
    // "SEPARADA/DIVORCIADA" gives 3 (Separada); codes 4 and 7 are reached only through their keys.
    t.append({"valorEstadoCivil",
              "tipoEstadoCivil",
              false,
              {{0, {noFigura, "Desconocido_Estado_Civil"}},
               {1, {"SOLTERA", "Soltera"}},
               {2, {"CASADA", "Casada"}},
               {3, {"SEPARADA/DIVORCIADA", "Separada"}},
               {4, {"Divorciada"}},
               {5, {"VIUDA", "Viuda"}},
               {6, {"OTRO", "Otro_Estado_Civil"}},
               {7, {"Pareja_de_hecho"}}}});
    t.append({"valorOrdenProteccion",
              "tipoOrdenProteccion",
              false,
              {{0, {noFigura, "Desconocida"}},
               {1, {"CON ORDEN PROTECCIÓN-EN VIGOR", "Con_orden_en_vigor"}},
               {2, {"CON ORDEN PROTECCIÓN-FIN VIGENCIA", "Con_orden_fin_de_vigencia"}},
               {3, {"SIN ORDEN PROTECCIÓN-DENEGADA", "Orden_denegada"}},
               {4, {"SIN ORDEN PROTECCIÓN-NO SOLICITADA", "Orden_no_solicitada"}},
               {5, {"SIN DENUNCIA", "Sin_denuncia"}}}});
    // Labels are kept exactly as the regional list writes them, "PROCEDICIMIENTO" and the
    // parenthesised wording included; changing a single letter makes that label fall to 0.
    t.append(
        {"valorMomentoJuridico",
         "tipoMomentoJuridico",
         false,
         {{0, {noFigura, "Desconocido_Momento_Juridico"}},
          {1, {"SIN DENUNCIA", "Sin_Denuncia"}},
          {2, {"CON DENUNCIA-PROCEDIMIENTO ABIERTO", "Procedimiento_Abierto"}},
          {3,
           {"CON DENUNCIA-PROCEDICIMIENTO CERRADO-RENUNCIA",
            "Procedimiento_Cerrado_Renuncia_de_la_victima"}},
          {4,
           {"CON DENUNCIA ( PROCEDIMIENTO CERRADO: SOBRESEIMIENTO)",
            "Procedimiento_Cerrado_Sobreseimiento"}},
          {5,
           {"CON DENUNCIA-PROCEDIMIENTO CERRADO-SENTENCIA CONDENATORIA",
            "Procedimiento_Cerrado_Sentencia_condenatoria"}},
          {6,
           {"CON DENUNCIA-PROCEDIMIENTO CERRADO-ABSOLUTORIA",
            "Procedimiento_Cerrado_Sentencia_absolutoria"}},
          {7, {"CON DENUNCIA-PROCEDIMIENTO CERRADO-CUMPLIDA", "Procedimiento_Cerrado_Cumplida"}},
          {8, {"CON DENUNCIA-PROCEDIMIENTO CERRADO-OTROS", "Procedimiento_Cerrado_Otros"}}}});
    t.append({"valorVictimaImputada",
              "tipoVictimaImputada",
              false,
              {{0, {noFigura, "Desconocida_Imputada"}},
               {1, {"SI-VIOLENCIA CRUZADA", "Violencia_cruzada"}},
               {2, {"SI-CONTRADENUNCIA", "Contradenuncia"}},
               {3, {"SI-OTRAS", "Otros_Imputada"}},
               {4, {"NO", "No_Imputada"}}}});
    t.append({"valorTiempoRelacion",
              "tipoTiempoRelacion",
              false,
              {{0, {noFigura, "Desconocido_Tiempo"}},
               {1, {"0-1 AÑO", "De_0_a_1"}},
               {2, {"> 1 AÑO HASTA 2 AÑOS", "De_1_a_2"}},
               {3, {"> 2 AÑOS HASTA 5 AÑOS", "De_2_a_5"}},
               {4, {"> 5 AÑOS HASTA 10 AÑOS", "De_5_a_10"}},
               {5, {"> 10 HASTA 15 AÑOS", "De_10_a_15"}},
               {6, {"> 15 DE AÑOS", "Mas_De_15"}},
               {7, {"SIN RELACIÓN", "Sin_Relacion"}}}});
    t.append(
        {"valorSituacionLegal",
         "tipoSituacionLegal",
         false,
         {{0, {noFigura, "Desconocida_Situacion_Legal"}},
          {1,
           {"CON AUTORIZACIÓN RESIDENCIA Y TRABAJO", "Con_Autorizacion_de_Residencia_de_Trabajo"}},
          {2,
           {"SIN AUTORIZACIÓN RESIDENCIA Y TRABAJO", "Sin_Autorizacion_de_Residencia_de_Trabajo"}},
          {3, {"Autorizacion_de_estancia_Proteccion_Internacional"}}}});
    // "BÁSICOS" gives 2, stored under the key Primarios; code 0 has no key entry, though any
    // unlisted text gives 0 anyway.
    t.append({"valorNivelEstudios",
              "tipoNivelEstudios",
              false,
              {{0, {noFigura}},
               {1, {"SIN ESTUDIOS", "Sin_Estudios"}},
               {2, {"BÁSICOS", "Primarios"}},
               {3, {"MEDIOS", "Medios"}},
               {4, {"SIN HOMOLOGAR", "Sin_homologar_inmigrantes"}},
               {5, {"SUPERIORES", "Superiores"}}}});
    t.append({"valorSituacionLaboral",
              "tipoSituacionLaboral",
              false,
              {{0, {noFigura, "Desconocido_Laboral"}},
               {1, {"INACTIVO/A", "Inactiva"}},
               {2, {"TRABAJO JORNADA COMPLETA", "Jornada_completa"}},
               {3, {"TRABAJO JORNADA PARCIAL", "Jornada_parcial"}},
               {4, {"DESEMPLEADO/A", "Desempleada"}},
               {5, {"Cuenta_Propia"}},
               {6, {"Cuenta_Ajena"}}}});
    t.append({"valorIngresos",
              "tipoIngresos",
              false,
              {{0, {noFigura, "Desconocido_Ingreso"}},
               {1, {"SIN INGRESOS", "Sin_ingresos"}},
               {2, {"IGUALES O INFERIORES AL IPREM", "Ingresos_hasta_IPREM"}},
               {3, {"INGRESOS HASTA 2 VECES EL IPREM", "Ingresos_hasta_dos_IPREM"}},
               {4, {"INGRESOS HASTA 3 VECES IPREM", "Ingresos_hasta_tres_IPREM"}},
               {5, {"INGRESOS HASTA 4 VECES EL IPREM", "Ingresos_hasta_cuatro_IPREM"}},
               {6, {"INGRESOS SUPERIORES A 4 VECES EL IPREM", "Ingresos_mas_cuatro_IPREM"}}}});
    // Here an empty cell is listed under 0 instead of the not-recorded label.
    t.append({"valorTipoCita",
              "tipoCita",
              false,
              {{0, {"", "Desconocida_Cita"}},
               {1, {"PRIMERA ATENCIÓN", "Primera_Atencion"}},
               {2, {"ATENCIÓN EN CRISIS", "Atencion_Crisis"}},
               {3, {"ATENCIÓN ESPECIALIZADA", "Atencion_Especializada"}},
               {4, {"ATENCIÓN GRUPAL", "Atencion_grupal"}},
               {5, {"SEGUIMIENTO", "Seguimiento"}},
               {6, {"OTRO", "Otro"}},
               {7, {"ANULADA", "Anulada"}},
               {8, {"COORDINACIÓN", "Coordinacion"}}}});
    // The operation name and the enumeration name need not match: valorTipoAyuda reads
    // tipoAyudasEconomicas.
    t.append(tablaDeClaves("valorMotivoConsulta", "tipoMotivoConsulta"));
    t.append(tablaDeClaves("valorSolicitudCentroEmergencia", "tipoSolicitudCentroEmergencia"));
    t.append(tablaDeClaves("valorEstadoAyuda", "tipoEstadoAyuda"));
    t.append(tablaDeClaves("valorTipoAyuda", "tipoAyudasEconomicas"));
    t.append(tablaDeClaves("valorGestionAtenpro", "tipoGestionAtenpro"));
    // Closure reasons as our own workbook writes them: the many change-of-address wordings all
    // give 2, "A" and "ADANDONO" give 3 like "ABANDONO", and "OTC", "BV" and "OPC" give 1, 5 and
    // 8. It sits before valorCausaBaja's table, so a lookup by tipoMotivoBaja alone also finds
    // this one first.
    t.append({"valorMotivoBaja",
              "tipoMotivoBaja",
              false,
              {{0, {noFigura, "Baja_Desconocida"}},
               {1, {"OTC", "Consecucion_de_objetivos_total"}},
               {2,
                {"CAMBIO DOMICILIO", "OTRO MUNICIPIO", "TRASLADO DE LOCALDIAD",
                 "TRASLADO DE MUNICIPIO", "TRASLADO LOCALIDAD .", "DESPLAZO A OTRA LOCALIDAD",
                 "CAMBIO DE DOMICILIO", "CAMBIO DE MUNICIPIO", "CAMBIO MUNICIPIO",
                 "CAMBIO DOMINILIO OPC", "Traslado_de_domicilio"}},
               {3, {"ABANDONO", "A", "ADANDONO", "Abandono"}},
               {4, {"Derivacion_a_otro_servicio"}},
               {5, {"BV", "Baja_Voluntaria"}},
               {6, {"Otros_Motivos"}},
               {7, {"Negativa_del_Padre"}},
               {8, {"OPC", "Consecucion_de_objetivos_parcial"}}}});
    // Same enumeration and codes as the table above but with the closures list's wording; the
    // three labels under 6 are the texts valorCausaBaja also keeps as the description.
    t.append({"valorCausaBaja",
              "tipoMotivoBaja",
              false,
              {{0, {noFigura, "Baja_Desconocida"}},
               {1, {"OBJETIVO TOTALMENTE COMPLETO", "Consecucion_de_objetivos_total"}},
               {2, {"CAMBIO MUNICIPIO", "Traslado_de_domicilio"}},
               {3, {"ABANDONO", "Abandono"}},
               {4,
                {"DERIVADA A SERVICIO ESPECIALIZADO", "DERIVADA OTRO RECURSO",
                 "Derivacion_a_otro_servicio"}},
               {5, {"BAJA VOLUNTARIA", "Baja_Voluntaria"}},
               {6, {"NO ACUDE A CITA", "NO LOCALIZADA", "NO QUIERE INTERVENCIÓN", "Otros_Motivos"}},
               {7, {"Negativa_del_Padre"}},
               {8, {"OBJETIVO PARCIALMENTE COMPLETO", "Consecucion_de_objetivos_parcial"}}}});
    return t;
}

// Shared path of every named converter: an operation name that matches no operacion string in
// crearTablas finds no table and gives 0 for every text.
int valorDe(const char *operacion, const QString &texto)
{
    const tablaFija *tabla = tablaDeOperacion(operacion);
    return tabla ? valorTabla(*tabla, texto) : 0;
}

} // namespace

// Compares names by content with strcmp, so any pointer to the same name works; every enumeration
// other than these two falls back to 0.
int respaldoEnumerado(const char *enumeracion)
{
    if (std::strcmp(enumeracion, "tipoViolencia") == 0)
        return objetoAuxiliar::Otras;
    if (std::strcmp(enumeracion, "tipoModalidadCita") == 0)
        return objetoAuxiliar::Desconocida_Modalidad;
    return 0;
}

int valorEnumerado(const char *enumeracion, const QString &texto)
{
    // A negative result from objetoAuxiliar::valorDeEtiqueta counts as no matching key; 0 or above
    // is returned unchanged, so a key whose value is 0 is a real match, not the fallback.
    const int valor = objetoAuxiliar::valorDeEtiqueta(enumeracion, texto);
    return valor < 0 ? respaldoEnumerado(enumeracion) : valor;
}

const QVector<tablaFija> &tablasFijas()
{
    // A function-local static, built on the first call and kept for the program's life, so
    // pointers from tablaDeOperacion stay valid; the language makes this first-time construction
    // thread-safe.
    static const QVector<tablaFija> tablas = crearTablas();
    return tablas;
}

const tablaFija *tablaDeOperacion(const char *operacion)
{
    // Linear search by operation name; the first table with that name is returned.
    for (const tablaFija &tabla : tablasFijas())
        if (std::strcmp(tabla.operacion, operacion) == 0)
            return &tabla;
    return nullptr;
}

int valorTabla(const tablaFija &tabla, const QString &texto)
{
    // Trimming depends on the table's flag alone, with no case folding or accent stripping, so
    // "mujer" gives 0 even in valorTipoExpediente.
    const QString buscado = tabla.recortar ? texto.trimmed() : texto;
    // Entries are scanned in order and the first whose list holds the text wins; a text listed in
    // no entry falls through to 0.
    for (const entradaTabla &entrada : tabla.entradas)
        if (entrada.textos.contains(buscado, Qt::CaseSensitive))
            return entrada.codigo;
    return 0;
}

int valorEtiqueta(const char *enumeracion, const QString &texto)
{
    // tipoMotivoBaja has two tables; the closures list names its own.
    if (std::strcmp(enumeracion, "tipoMotivoBaja") == 0)
        return valorMotivoBaja(texto);
    // Searches by enumeration name rather than operation name, and key-only tables count too, so
    // "tipoEstadoAyuda" reads the table built by tablaDeClaves.
    for (const tablaFija &tabla : tablasFijas())
        if (std::strcmp(tabla.enumeracion, enumeracion) == 0)
            return valorTabla(tabla, texto);
    return 0;
}

int valorTipoExpediente(const QString &texto)
{
    return valorDe("valorTipoExpediente", texto);
}
int valorSexo(const QString &texto)
{
    return valorDe("valorSexo", texto);
}
int valorProcedencia(const QString &texto)
{
    return valorDe("valorProcedencia", texto);
}
int valorRangoEdad(const QString &texto)
{
    return valorDe("valorRangoEdad", texto);
}
int valorProblematica(const QString &texto)
{
    return valorDe("valorProblematica", texto);
}
int valorEstadoCivil(const QString &texto)
{
    return valorDe("valorEstadoCivil", texto);
}
int valorOrdenProteccion(const QString &texto)
{
    return valorDe("valorOrdenProteccion", texto);
}
int valorMomentoJuridico(const QString &texto)
{
    return valorDe("valorMomentoJuridico", texto);
}
int valorVictimaImputada(const QString &texto)
{
    return valorDe("valorVictimaImputada", texto);
}
int valorTiempoRelacion(const QString &texto)
{
    return valorDe("valorTiempoRelacion", texto);
}
int valorSituacionLegal(const QString &texto)
{
    return valorDe("valorSituacionLegal", texto);
}
int valorNivelEstudios(const QString &texto)
{
    return valorDe("valorNivelEstudios", texto);
}
int valorSituacionLaboral(const QString &texto)
{
    return valorDe("valorSituacionLaboral", texto);
}
int valorIngresos(const QString &texto)
{
    return valorDe("valorIngresos", texto);
}
int valorTipoCita(const QString &texto)
{
    return valorDe("valorTipoCita", texto);
}
int valorMotivoConsulta(const QString &texto)
{
    return valorDe("valorMotivoConsulta", texto);
}
int valorSolicitudCentroEmergencia(const QString &texto)
{
    return valorDe("valorSolicitudCentroEmergencia", texto);
}
int valorEstadoAyuda(const QString &texto)
{
    return valorDe("valorEstadoAyuda", texto);
}
int valorTipoAyuda(const QString &texto)
{
    return valorDe("valorTipoAyuda", texto);
}
int valorGestionAtenpro(const QString &texto)
{
    return valorDe("valorGestionAtenpro", texto);
}
int valorMotivoBaja(const QString &texto)
{
    return valorDe("valorMotivoBaja", texto);
}

int valorCausaBaja(const QString &texto, QString &otro)
{
    // Example: "NO LOCALIZADA" finds the entry listed with the key Otros_Motivos, so that code is
    // returned and otro receives "NO LOCALIZADA"; "ABANDONO" gives 3 and leaves otro untouched.
    // The untrimmed cell text is what gets copied.
    const int codigo = valorDe("valorCausaBaja", texto);
    if (codigo == objetoAuxiliar::Otros_Motivos)
        otro = texto;
    return codigo;
}

bool leerSiNo(const QString &texto)
{
    // Exact match only: "si", "SÍ", " SI" or "SI-MENORES EDAD" all read as no.
    return texto == QLatin1String("SI") || texto == QLatin1String("Si");
}

int valorSiNo(const QString &texto)
{
    return leerSiNo(texto) ? 1 : 0;
}

int tieneHijosMenores(const QString &texto)
{
    // "SI-MAYORES Y MENORES EDAD" sets both this flag and tieneHijosMayores; a plain "SI" gives 0.
    return texto == QLatin1String("SI-MENORES EDAD")
            || texto == QLatin1String("SI-MAYORES Y MENORES EDAD")
        ? 1
        : 0;
}

int tieneHijosMayores(const QString &texto)
{
    return texto == QLatin1String("SI-MAYORES EDAD")
            || texto == QLatin1String("SI-MAYORES Y MENORES EDAD")
        ? 1
        : 0;
}

QString valorNacionalidad(const QString &texto)
{
    // Only the exact not-recorded label is blanked, into a null QString; any other text, the empty
    // one included, passes through as written.
    return texto == noFigura ? QString() : texto;
}

} // namespace mapeoImportacion
