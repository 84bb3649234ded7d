/*
 * Checks the category enumerations of objetoAuxiliar through Qt's meta-object: how many there are,
 * their names, every key and value, and the conversions between a code, its key and its display
 * label, which is the key with underscores turned into blanks. The kEnumeraciones table drives the
 * shape, gap and round-trip checks, while clavesCompletas spells out every key literally. The
 * kRemapeos table gives three pairs of functions that turn a 1-based combo-box position into a
 * code and back, tested as a bijection, on known cases and as whole tables. Every slot stands
 * alone, and each _data slot feeds the slot of the same name.
 */
#include <QtTest>

#include "core/objetoAuxiliar.h"

// Category enumerations: the meta-object knows them by name, the labels come
// from the keys and the importer goes back from the label to the code; the
// case file's combo boxes use another order than the codes.
class tst_enumeraciones : public QObject
{
    Q_OBJECT

private slots:
    // Each private slot runs as one test case; the ones ending in _data only fill rows for the
    // slot named without the suffix.
    void todasLasEnumeracionesRegistradas();
    void codigosSinHuecos();
    void clavesCompletas_data();
    void clavesCompletas();
    void etiquetaDeValor_data();
    void etiquetaDeValor();
    void valorDeEtiqueta_data();
    void valorDeEtiqueta();
    void etiquetaIdaYVuelta();
    void remapeosDesplegables();
    void remapeosCasosConocidos();
    void remapeosTablasCompletas();
};

namespace {

// Expected shape of one enumeration; ultimoValor equals claves minus one in every row except
// tipoUsuario, whose six keys end in Fail with value 99.
struct EnumEsperada
{
    // Name passed to objetoAuxiliar::enumeracion and shown when a lookup fails.
    const char *nombre;
    // Expected keyCount of the meta-enum.
    int claves;
    // Key at the last index, that is the last one declared.
    const char *ultimaClave;
    // Value of that last key.
    int ultimoValor;
};

// Name, number of keys and last key of each enumeration: a key lost, repeated
// or with another value changes the labels of reports and exports.
const EnumEsperada kEnumeraciones[] = {
    {"tipoErrorBaseDatos", 8, "Fila_Eliminada", 7},
    {"tipoLecturaDatos", 7, "LastCitasYEventos", 6},
    {"tipoEstadoAyuda", 4, "Denegada", 3},
    {"tipoCita", 9, "Coordinacion", 8},
    {"tipoEmergenciaVG", 5, "Emergencia_VG", 4},
    {"tipoValoracionSuicidio", 4, "Riesgo_Alto", 3},
    {"tipoAreasAtencion", 8, "Area_Otros_Profesionales", 7},
    {"tipoModalidadCita", 3, "Desconocida_Modalidad", 2},
    {"tipoAcude", 3, "Si", 2},
    {"tipoExpediente", 9, "Familiar_victima_mortal", 8},
    {"tipoProcedenciaVictima", 21, "espacios_de_igualdad", 20},
    {"tipoViolencia", 18, "Violencia_Poderes", 17},
    {"tipoEstadoCivil", 8, "Pareja_de_hecho", 7},
    {"tipoRelacionAgresor", 11, "Otra", 10},
    {"tipoOrdenProteccion", 6, "Sin_denuncia", 5},
    {"tipoMomentoJuridico", 9, "Procedimiento_Cerrado_Otros", 8},
    {"tipoVictimaImputada", 5, "No_Imputada", 4},
    {"tipoRangoEdad", 8, "De_56_a_65", 7},
    {"tipoSituacionConvivencia", 11, "Con_otros_no_familiares_Sin_Hijos", 10},
    {"tipoEstadoVivienda", 11, "Habitacion_Alquilada_Compartida", 10},
    {"tipoTiempoRelacion", 8, "Sin_Relacion", 7},
    {"tipoNivelEstudios", 6, "Superiores", 5},
    {"tipoSituacionLaboral", 7, "Cuenta_Ajena", 6},
    {"tipoIngresos", 7, "Ingresos_mas_cuatro_IPREM", 6},
    {"tipoSituacionLegal", 4, "Autorizacion_de_estancia_Proteccion_Internacional", 3},
    {"tipoProblematica", 5, "Otros_con_problematicas_o_necesidades_anadidas_Problematica", 4},
    {"tipoMotivoConsulta", 22, "Peticion_Informacion_del_menor_por_parte_del_padre", 21},
    {"tipoAyudasEconomicas", 9, "Transporte", 8},
    {"tipoDestinoDerivacion", 26, "Derivacion_CIASI", 25},
    {"tipoGestionAtenpro", 3, "Excepcionales", 2},
    {"tipoParentesco", 7, "Hijos_as_menores_de_edad", 6},
    {"tipoSexo", 2, "Hombre", 1},
    {"tipoMotivoBaja", 9, "Consecucion_de_objetivos_parcial", 8},
    {"tipoAbogado", 3, "Privado", 2},
    {"tipoUsuario", 6, "Fail", 99},
    {"tipoSolicitudCentroEmergencia", 3, "Solicitud_Denegada", 2},
    {"tipoCitaConjunta", 4, "Conjunta", 3},
    {"tipoVisitasPaternas", 6, "Sin_Visitas", 5},
    {"tipoCustodiaDependiente", 5, "Custodia_Ejercida_Tercero", 4},
};

} // namespace

// Both counts must be 39: an enumeration added to objetoAuxiliar without a row here, or a row
// without its enumeration, fails.
void tst_enumeraciones::todasLasEnumeracionesRegistradas()
{
    QCOMPARE(int(std::size(kEnumeraciones)), 39);
    QCOMPARE(objetoAuxiliar::staticMetaObject.enumeratorCount(), 39);
    for (const EnumEsperada &e : kEnumeraciones) {
        // Looked up by its bare name, as the other helpers of objetoAuxiliar take it.
        const QMetaEnum meta = objetoAuxiliar::enumeracion(e.nombre);
        QVERIFY2(meta.isValid(), e.nombre);
        QCOMPARE(QByteArray(meta.name()), QByteArray(e.nombre));
        QCOMPARE(meta.keyCount(), e.claves);
        // Index keyCount()-1 is the last declared key, so a key appended, removed or renamed at
        // the end shows here.
        QCOMPARE(QByteArray(meta.key(meta.keyCount() - 1)), QByteArray(e.ultimaClave));
        QCOMPARE(meta.value(meta.keyCount() - 1), e.ultimoValor);
    }
    // An unknown name and a null pointer both give an invalid QMetaEnum instead of some other
    // enumeration.
    QVERIFY(!objetoAuxiliar::enumeracion("tipoInexistente").isValid());
    QVERIFY(!objetoAuxiliar::enumeracion(nullptr).isValid());
}

// Reports walk the codes from 0 to the number of keys less one and take each
// one's key: code i must be key i.
void tst_enumeraciones::codigosSinHuecos()
{
    for (const EnumEsperada &e : kEnumeraciones) {
        const QMetaEnum meta = objetoAuxiliar::enumeracion(e.nombre);
        // Only tipoUsuario is exempt; any other enumeration with a value out of sequence fails.
        const bool conHueco = qstrcmp(e.nombre, "tipoUsuario") == 0; // 99 Fail
        for (int i = 0; i < meta.keyCount(); ++i) {
            // The last index of tipoUsuario is skipped, but its keys 0 to 4 must still have values
            // 0 to 4.
            if (conHueco && i == meta.keyCount() - 1)
                break;
            // The message names the enumeration, key and value found, e.g. "tipoCita: clave Otro
            // con valor 6" if a code shifted.
            QVERIFY2(meta.value(i) == i,
                     qPrintable(QStringLiteral("%1: clave %2 con valor %3")
                                    .arg(e.nombre)
                                    .arg(meta.key(i))
                                    .arg(meta.value(i))));
        }
    }
}

// Each row gives the raw key expected from claveDeValor and the label expected from
// etiquetaDeValor for one value; an empty pair means no key has that value.
void tst_enumeraciones::etiquetaDeValor_data()
{
    QTest::addColumn<QByteArray>("enumeracion");
    QTest::addColumn<int>("valor");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("etiqueta");

    QTest::newRow("sin guiones") << QByteArray("tipoCita") << 5 << "Seguimiento"
                                 << "Seguimiento";
    // Every underscore becomes a blank: De_18_a_25 reads "De 18 a 25".
    QTest::newRow("rango de edad") << QByteArray("tipoRangoEdad") << 3 << "De_18_a_25"
                                   << "De 18 a 25";
    QTest::newRow("acude si") << QByteArray("tipoAcude") << 2 << "Si"
                              << "Si";
    QTest::newRow("cuatro guiones")
        << QByteArray("tipoProcedenciaVictima") << 13 << "Actividades_y_material_de_difusion_XIBUNE"
        << "Actividades y material de difusion XIBUNE";
    QTest::newRow("propia etiqueta") << QByteArray("tipoGestionAtenpro") << 1 << "Ordinarias"
                                     << "Ordinarias";
    // The lookup goes by value, not by index: 99 finds Fail though it sits at index 5.
    QTest::newRow("valor no consecutivo") << QByteArray("tipoUsuario") << 99 << "Fail"
                                          << "Fail";
    // Code 0 of tipoViolencia is a real category, so its label is shown like any other.
    QTest::newRow("valor 0 sin desconocido")
        << QByteArray("tipoViolencia") << 0 << "Violencia_Psicologica"
        << "Violencia Psicologica";
    // Labels follow the codes, not the age order: 7 is De_56_a_65 though Mas_65 has the lower code
    // 6.
    QTest::newRow("rango no ordenado") << QByteArray("tipoRangoEdad") << 7 << "De_56_a_65"
                                       << "De 56 a 65";
    QTest::newRow("enumeracion con ambito") << QByteArray("tipoLecturaDatos") << 5 << "Mujer"
                                            << "Mujer";
    // Index 5 of tipoUsuario exists, but no key has value 5, so both results are empty.
    QTest::newRow("hueco de usuario") << QByteArray("tipoUsuario") << 5 << ""
                                      << "";
    // Values above the last code, below zero or of an unknown enumeration all give empty text.
    QTest::newRow("fuera de rango") << QByteArray("tipoCita") << 30 << ""
                                    << "";
    QTest::newRow("negativo") << QByteArray("tipoCita") << -1 << ""
                              << "";
    QTest::newRow("enumeracion inexistente") << QByteArray("tipoNada") << 0 << ""
                                             << "";
}

// One row checks both lookups, which differ only in the underscores.
void tst_enumeraciones::etiquetaDeValor()
{
    QFETCH(QByteArray, enumeracion);
    QFETCH(int, valor);
    QFETCH(QString, clave);
    QFETCH(QString, etiqueta);
    QCOMPARE(objetoAuxiliar::claveDeValor(enumeracion.constData(), valor), clave);
    QCOMPARE(objetoAuxiliar::etiquetaDeValor(enumeracion.constData(), valor), etiqueta);
}

// Each row gives a text as the importer would read it and the code expected, with -1 meaning no
// match.
void tst_enumeraciones::valorDeEtiqueta_data()
{
    QTest::addColumn<QByteArray>("enumeracion");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("valor");

    QTest::newRow("etiqueta") << QByteArray("tipoNivelEstudios") << "Sin Estudios" << 1;
    // Leading and trailing whitespace, tabs and line ends included, is trimmed before matching.
    QTest::newRow("blancos alrededor")
        << QByteArray("tipoNivelEstudios") << "   Sin Estudios  " << 1;
    QTest::newRow("tabulador y salto") << QByteArray("tipoNivelEstudios") << "\tSin Estudios\r\n"
                                       << 1;
    // The raw key with underscores is accepted as well as its label.
    QTest::newRow("la clave misma") << QByteArray("tipoNivelEstudios") << "Sin_Estudios" << 1;
    // The label of the unknown placeholder maps to its own code 0, which is not the -1 of a failed
    // match.
    QTest::newRow("unset") << QByteArray("tipoNivelEstudios") << "Desconocido Nivel" << 0;
    // Matching is case-sensitive: lower and upper case forms of a valid label both give -1.
    QTest::newRow("minusculas") << QByteArray("tipoNivelEstudios") << "sin estudios" << -1;
    QTest::newRow("mayusculas") << QByteArray("tipoNivelEstudios") << "SIN ESTUDIOS" << -1;
    // Inner blanks are not collapsed: two blanks where the label has one fail.
    QTest::newRow("doble blanco interior")
        << QByteArray("tipoNivelEstudios") << "Sin  Estudios" << -1;
    // Empty and whitespace-only texts match nothing.
    QTest::newRow("vacio") << QByteArray("tipoNivelEstudios") << "" << -1;
    QTest::newRow("solo blancos") << QByteArray("tipoNivelEstudios") << "   " << -1;
    // A label of another enumeration, a qualified key or a digit string all give -1; the text is
    // never read as a number.
    QTest::newRow("de otra enumeracion") << QByteArray("tipoNivelEstudios") << "Seguimiento" << -1;
    QTest::newRow("con ambito") << QByteArray("tipoNivelEstudios") << "objetoAuxiliar::Primarios"
                                << -1;
    QTest::newRow("numero") << QByteArray("tipoNivelEstudios") << "2" << -1;
    // A value out of sequence is returned as is: "Fail" gives 99.
    QTest::newRow("valor alto") << QByteArray("tipoUsuario") << "Fail" << 99;
    QTest::newRow("cuatro guiones") << QByteArray("tipoProcedenciaVictima")
                                    << " Actividades y material de difusion XIBUNE " << 13;
    QTest::newRow("enumeracion inexistente") << QByteArray("tipoNada") << "Todo" << -1;
}

// The row's text goes in exactly as written, blanks included.
void tst_enumeraciones::valorDeEtiqueta()
{
    QFETCH(QByteArray, enumeracion);
    QFETCH(QString, texto);
    QFETCH(int, valor);
    QCOMPARE(objetoAuxiliar::valorDeEtiqueta(enumeracion.constData(), texto), valor);
}

// Every key with its value, in declared order: the keys are at once the labels
// of reports and exported sheets and what the importer reads back, so one
// letter changed in any of them is a fault.
void tst_enumeraciones::clavesCompletas_data()
{
    // Rows are named after the enumeration so a failure names it.
    QTest::addColumn<QByteArray>("nombre");
    QTest::addColumn<QString>("claves"); // "valor=clave" separated by blanks
    // Inside each string a single blank separates the pairs, so a blank inside a key or a doubled
    // blank breaks the count.
    QTest::newRow("tipoErrorBaseDatos")
        << QByteArray("tipoErrorBaseDatos")
        << QStringLiteral("0=Error_Base_Datos 1=Mujer_Existe 2=Mujer_Guardada_Correctamente "
                          "3=Error_Ejecutar_Query 4=Mujer_Modificada 5=Base_Datos_Ocupada "
                          "6=Fila_Modificada 7=Fila_Eliminada");
    QTest::newRow("tipoLecturaDatos")
        << QByteArray("tipoLecturaDatos")
        << QStringLiteral(
               "0=Todo 1=Mujeres 2=Eventos 3=LastUpdate 4=Inicio 5=Mujer 6=LastCitasYEventos");
    QTest::newRow("tipoEstadoAyuda")
        << QByteArray("tipoEstadoAyuda")
        << QStringLiteral("0=Estado_Ayuda_Desconocido 1=En_Tramite 2=Se_Concede 3=Denegada");
    QTest::newRow("tipoCita")
        << QByteArray("tipoCita")
        << QStringLiteral(
               "0=Desconocida_Cita 1=Primera_Atencion 2=Atencion_Crisis 3=Atencion_Especializada "
               "4=Atencion_grupal 5=Seguimiento 6=Otro 7=Anulada 8=Coordinacion");
    QTest::newRow("tipoEmergenciaVG")
        << QByteArray("tipoEmergenciaVG")
        << QStringLiteral(
               "0=Emergencia_Desconocida 1=Crisis_Ansiedad 2=Idealizacion_Conducta_Suicida "
               "3=Agresion_Sexual 4=Emergencia_VG");
    QTest::newRow("tipoValoracionSuicidio")
        << QByteArray("tipoValoracionSuicidio")
        << QStringLiteral("0=Desconocido_Riesgo 1=Riesgo_Bajo 2=Riesgo_Medio 3=Riesgo_Alto");
    QTest::newRow("tipoAreasAtencion")
        << QByteArray("tipoAreasAtencion")
        << QStringLiteral(
               "0=Area_Desconocida 1=Area_Social 2=Area_Psicologia "
               "3=Area_Psicologia_Infantil_Municipal 4=Area_Psicologia_Infantil_Itinerante "
               "5=Area_Juridica 6=Area_Educadora_Social 7=Area_Otros_Profesionales");
    QTest::newRow("tipoModalidadCita")
        << QByteArray("tipoModalidadCita")
        << QStringLiteral("0=Presencial 1=Telematica 2=Desconocida_Modalidad");
    QTest::newRow("tipoAcude") << QByteArray("tipoAcude")
                               << QStringLiteral("0=Desconocido 1=No 2=Si");
    QTest::newRow("tipoExpediente")
        << QByteArray("tipoExpediente")
        << QStringLiteral("0=Desconocido_Expediente 1=Mujer_victima_violencia_genero "
                          "2=Menor_victima_violencia_genero 3=Menor_hijo_de_victima "
                          "4=Otra_persona_dependiente 5=Atencion_especializada 6=Expediente_0 "
                          "7=Mayor_hijo_de_victima 8=Familiar_victima_mortal");
    QTest::newRow("tipoProcedenciaVictima")
        << QByteArray("tipoProcedenciaVictima")
        << QStringLiteral(
               "0=Procedencia_Desconocida 1=Punto_de_Coordinacion_DGI 2=Otro_Punto_Municipal "
               "3=Policia_Local 4=Guardia_Civil 5=Policia_Nacional "
               "6=Servicios_sociales_atencion_primaria "
               "7=Servicios_sociales_atencion_especializada 8=Centros_atencion_primaria_salud "
               "9=Centros_atencion_especializada_salud 10=Centros_hospitalarios "
               "11=Otros_dispositivos_municipales 12=Juzgados "
               "13=Actividades_y_material_de_difusion_XIBUNE 14=Iniciativa_Propia "
               "15=Otras_Procedencias 16=Procedencia_SAVG "
               "17=Oficina_atencion_victimas_delitos_OAVD 18=Centros_educativos 19=numero_016 "
               "20=espacios_de_igualdad");
    QTest::newRow("tipoViolencia")
        << QByteArray("tipoViolencia")
        << QStringLiteral(
               "0=Violencia_Psicologica 1=Violencia_Fisica 2=Violencia_Sexual "
               "3=Violencia_Economica 4=Violencia_Ambiental 5=Control_Social "
               "6=AFPOS_Mujeres_Discapacidad 7=Agresiones_Sexuales "
               "8=Abusos_Sexuales_Infancia_Adolescencia "
               "9=Menores_Victimas_Violencia_Genero_Hijos 10=Acoso_Sexual_Laboral "
               "11=Induccion_Prostitucion 12=Trata_Mujeres_Explotacion_Sexual "
               "13=Mutilacion_Genitales 14=Detenciones_Ilegales_Amenazas_Coacciones 15=Otras "
               "16=Violencia_Digital 17=Violencia_Poderes");
    QTest::newRow("tipoEstadoCivil")
        << QByteArray("tipoEstadoCivil")
        << QStringLiteral(
               "0=Desconocido_Estado_Civil 1=Soltera 2=Casada 3=Separada 4=Divorciada 5=Viuda "
               "6=Otro_Estado_Civil 7=Pareja_de_hecho");
    QTest::newRow("tipoRelacionAgresor")
        << QByteArray("tipoRelacionAgresor")
        << QStringLiteral(
               "0=DesconocidaRelacion 1=Marido 2=Exmarido 3=Pareja_sin_convivencia "
               "4=ExPareja_sin_convivencia 5=Pareja_con_convivencia 6=ExPareja_con_convivencia "
               "7=Entorno_laboral 8=Entorno_familiar 9=Ninguna 10=Otra");
    QTest::newRow("tipoOrdenProteccion")
        << QByteArray("tipoOrdenProteccion")
        << QStringLiteral(
               "0=Desconocida 1=Con_orden_en_vigor 2=Con_orden_fin_de_vigencia 3=Orden_denegada "
               "4=Orden_no_solicitada 5=Sin_denuncia");
    QTest::newRow("tipoMomentoJuridico")
        << QByteArray("tipoMomentoJuridico")
        << QStringLiteral(
               "0=Desconocido_Momento_Juridico 1=Sin_Denuncia 2=Procedimiento_Abierto "
               "3=Procedimiento_Cerrado_Renuncia_de_la_victima "
               "4=Procedimiento_Cerrado_Sobreseimiento "
               "5=Procedimiento_Cerrado_Sentencia_condenatoria "
               "6=Procedimiento_Cerrado_Sentencia_absolutoria 7=Procedimiento_Cerrado_Cumplida "
               "8=Procedimiento_Cerrado_Otros");
    QTest::newRow("tipoVictimaImputada")
        << QByteArray("tipoVictimaImputada")
        << QStringLiteral(
               "0=Desconocida_Imputada 1=Violencia_cruzada 2=Contradenuncia 3=Otros_Imputada "
               "4=No_Imputada");
    // Codes 6 and 7 are out of age order (Mas_65 before De_56_a_65); the row keeps the code order.
    QTest::newRow("tipoRangoEdad")
        << QByteArray("tipoRangoEdad")
        << QStringLiteral("0=Edad_Desconocida 1=Hasta_13 2=De_14_a_17 3=De_18_a_25 4=De_26_a_40 "
                          "5=De_41_a_55 6=Mas_65 7=De_56_a_65");
    QTest::newRow("tipoSituacionConvivencia")
        << QByteArray("tipoSituacionConvivencia")
        << QStringLiteral(
               "0=Situacion_Desconocida 1=Sola_Con_Hijos 2=Sola_Sin_Hijos "
               "3=Con_pareja_agresor_Con_Hijos 4=Con_pareja_agresor_Sin_Hijos "
               "5=Con_nueva_pareja_Con_Hijos 6=Con_nueva_pareja_Sin_Hijos "
               "7=Con_familiares_Con_Hijos 8=Con_familiares_Sin_Hijos "
               "9=Con_otros_no_familiares_Con_Hijos 10=Con_otros_no_familiares_Sin_Hijos");
    QTest::newRow("tipoEstadoVivienda")
        << QByteArray("tipoEstadoVivienda")
        << QStringLiteral(
               "0=Estado_Desconocido 1=Propia_Pagada 2=Propia_Pagandose 3=Alquilada 4=Cedida "
               "5=Sin_Vivienda 6=Otro_Estado 7=Uso_y_Disfrute 8=Casa_Agresor 9=Ocupada "
               "10=Habitacion_Alquilada_Compartida");
    QTest::newRow("tipoTiempoRelacion")
        << QByteArray("tipoTiempoRelacion")
        << QStringLiteral(
               "0=Desconocido_Tiempo 1=De_0_a_1 2=De_1_a_2 3=De_2_a_5 4=De_5_a_10 5=De_10_a_15 "
               "6=Mas_De_15 7=Sin_Relacion");
    QTest::newRow("tipoNivelEstudios")
        << QByteArray("tipoNivelEstudios")
        << QStringLiteral("0=Desconocido_Nivel 1=Sin_Estudios 2=Primarios 3=Medios "
                          "4=Sin_homologar_inmigrantes 5=Superiores");
    QTest::newRow("tipoSituacionLaboral")
        << QByteArray("tipoSituacionLaboral")
        << QStringLiteral("0=Desconocido_Laboral 1=Inactiva 2=Jornada_completa 3=Jornada_parcial "
                          "4=Desempleada 5=Cuenta_Propia 6=Cuenta_Ajena");
    QTest::newRow("tipoIngresos")
        << QByteArray("tipoIngresos")
        << QStringLiteral("0=Desconocido_Ingreso 1=Sin_ingresos 2=Ingresos_hasta_IPREM "
                          "3=Ingresos_hasta_dos_IPREM 4=Ingresos_hasta_tres_IPREM "
                          "5=Ingresos_hasta_cuatro_IPREM 6=Ingresos_mas_cuatro_IPREM");
    QTest::newRow("tipoSituacionLegal")
        << QByteArray("tipoSituacionLegal")
        << QStringLiteral(
               "0=Desconocida_Situacion_Legal 1=Con_Autorizacion_de_Residencia_de_Trabajo "
               "2=Sin_Autorizacion_de_Residencia_de_Trabajo "
               "3=Autorizacion_de_estancia_Proteccion_Internacional");
    QTest::newRow("tipoProblematica")
        << QByteArray("tipoProblematica")
        << QStringLiteral("0=Desconocida_Problematica 1=Exclusion_social_Problematica "
                          "2=Consumo_de_sustancias_toxicas_Drogodependencia_Problematica "
                          "3=Salud_mental_Problematica "
                          "4=Otros_con_problematicas_o_necesidades_anadidas_Problematica");
    QTest::newRow("tipoMotivoConsulta")
        << QByteArray("tipoMotivoConsulta")
        << QStringLiteral(
               "0=Desconocida_Consulta 1=Violencia_Psicologica_Consulta "
               "2=Violencia_Fisica_Consulta 3=Violencia_Sexual_Consulta "
               "4=Sin_Especificar_Consulta 5=AFPOS_Mujeres_Discapacidad_Consulta "
               "6=Agresiones_Sexuales_Consulta 7=Abusos_Sexuales_Infancia_Adolescencia_Consulta "
               "8=Menores_Victimas_Violencia_Genero_Hijos_Consulta "
               "9=Acoso_Sexual_Laboral_Consulta 10=Induccion_Prostitucion_Consulta "
               "11=Trata_Mujeres_Explotacion_Sexual_Consulta 12=Mutilacion_Genitales_Consulta "
               "13=Detenciones_Ilegales_Amenazas_Coacciones_Consulta "
               "14=Otras_Especificas_de_Violencia_de_Genero_Consulta "
               "15=Violencia_domestica_familiar_Consulta 16=Otros_tipos_de_violencia_Consulta "
               "17=Exclusion_social_Consulta "
               "18=Consumo_de_sustancias_toxicas_Drogodependencia_Consulta "
               "19=Salud_Mental_Consulta "
               "20=Otras_violencias_con_problematica_o_necesidades_anadidas_Consulta "
               "21=Peticion_Informacion_del_menor_por_parte_del_padre");
    QTest::newRow("tipoAyudasEconomicas")
        << QByteArray("tipoAyudasEconomicas")
        << QStringLiteral(
               "0=Desconocida_Tipo_Ayuda 1=Escuelas_Infantiles 2=Apoyo_Escolar "
               "3=Acceso_A_La_Vivienda 4=Suministros "
               "5=Acceso_De_Menores_A_Recursos_De_Formacion_No_Reglada "
               "6=Acceso_De_Menores_A_Recursos_De_Ocio_Y_Tiempo_Libre 7=Otras_Ayudas_Economicas "
               "8=Transporte");
    // Key 5 is split across two literals with no blank at the join; adjacent literals join into
    // one key, as does key 18 below.
    QTest::newRow("tipoDestinoDerivacion")
        << QByteArray("tipoDestinoDerivacion")
        << QStringLiteral(
               "0=DesconocidoDerivacion 1=Salud_Mental 2=Programa_Mira 3=Programa_Atiende "
               "4=Salud_Mental_infantojuvenil "
               "5=Unidad_de_Atencion_a_Adolescentes_victimas_de_Violencia_de_genero_en_sus_"
               "relaciones_de_pareja "
               "6=Servicios_Sociales 7=Servicios_de_Salud 8=Servicios_de_Empleo "
               "9=Centro_de_emergencia "
               "10=Piso_Tutelado_para_mujeres_victimas_de_violencia_con_discapacidad_intelectual "
               "11=Centros_victimas_de_trata "
               "12=Centro_de_atencion_a_victimas_agresiones_sexuales_CIMASCAM "
               "13=Centros_para_mujeres_jovenes 14=Centro_Pachamama_mujeres_iberoamericanas "
               "15=Centro_Quirvel_mujeres_magrebies "
               "16=Unidad_de_atencion_a_victimas_con_discapacidad_intelectual_UAVDI "
               "17=Servicio_de_Orientacion_Juridica "
               "18=Programa_de_Acompanamiento_Psicosocial_a_las_victimas_durante_el_proceso_"
               "judicial "
               "19=Otro_Punto_Municipal_Derivacion 20=OtrosDerivaciones 21=Derivacion_SAVG "
               "22=Centro_de_Crisis_24_Horas_Violencia_Sexual "
               "23=Oficinas_de_Atencion_a_las_Victimas_OAVD "
               "24=Centro_de_Atencion_Drogodependencias 25=Derivacion_CIASI");
    QTest::newRow("tipoGestionAtenpro")
        << QByteArray("tipoGestionAtenpro")
        << QStringLiteral("0=Gestion_Desconocido 1=Ordinarias 2=Excepcionales");
    QTest::newRow("tipoParentesco")
        << QByteArray("tipoParentesco")
        << QStringLiteral("0=Desconocido_Parentesco 1=Hijos_as_mayores_de_edad 2=Padres_Madres "
                          "3=Hermanos_as 4=Otros_Familiares 5=Sin_Relacion_de_Parentesco "
                          "6=Hijos_as_menores_de_edad");
    QTest::newRow("tipoSexo") << QByteArray("tipoSexo") << QStringLiteral("0=Mujer 1=Hombre");
    QTest::newRow("tipoMotivoBaja")
        << QByteArray("tipoMotivoBaja")
        << QStringLiteral(
               "0=Baja_Desconocida 1=Consecucion_de_objetivos_total 2=Traslado_de_domicilio "
               "3=Abandono 4=Derivacion_a_otro_servicio 5=Baja_Voluntaria 6=Otros_Motivos "
               "7=Negativa_del_Padre 8=Consecucion_de_objetivos_parcial");
    QTest::newRow("tipoAbogado") << QByteArray("tipoAbogado")
                                 << QStringLiteral("0=Desconocido_Abogado 1=Oficio 2=Privado");
    // The last pair is 99=Fail, not 5, so this row also checks the one gap.
    QTest::newRow("tipoUsuario") << QByteArray("tipoUsuario")
                                 << QStringLiteral("0=Admin 1=User 2=Limit 3=Dev 4=View 99=Fail");
    QTest::newRow("tipoSolicitudCentroEmergencia")
        << QByteArray("tipoSolicitudCentroEmergencia")
        << QStringLiteral("0=Desconocido_Estado 1=Solicitud_Admitida 2=Solicitud_Denegada");
    QTest::newRow("tipoCitaConjunta")
        << QByteArray("tipoCitaConjunta")
        << QStringLiteral("0=DesconocidaCitaConjunta 1=Solo_Madre 2=Solo_Menor 3=Conjunta");
    QTest::newRow("tipoVisitasPaternas")
        << QByteArray("tipoVisitasPaternas")
        << QStringLiteral("0=DesconocidaVisitaPaternas 1=A_traves_de_PEF 2=A_traves_de_terceros "
                          "3=Directamente_la_Mujer 4=Solos_no_acompanados 5=Sin_Visitas");
    QTest::newRow("tipoCustodiaDependiente")
        << QByteArray("tipoCustodiaDependiente")
        << QStringLiteral("0=Desconocida_Custodia 1=Custodia_Monoparental 2=Custodia_Compartida "
                          "3=Custodia_Partida 4=Custodia_Ejercida_Tercero");
}

// The row's pairs are compared by index in the order the meta-object declares them.
void tst_enumeraciones::clavesCompletas()
{
    QFETCH(QByteArray, nombre);
    QFETCH(QString, claves);
    const QMetaEnum meta = objetoAuxiliar::enumeracion(nombre.constData());
    QVERIFY(meta.isValid());
    // Empty parts are kept, so a stray blank gives one pair too many and the count check fails.
    const QStringList pares = claves.split(QLatin1Char(' '));
    QCOMPARE(meta.keyCount(), pares.size());
    for (int i = 0; i < pares.size(); ++i) {
        const QStringList par = pares.at(i).split(QLatin1Char('='));
        // The right side of "=" must match the key letter for letter.
        QCOMPARE(QString::fromLatin1(meta.key(i)), par.at(1));
        // The left side is read as a decimal value, e.g. "99" for Fail.
        QCOMPARE(meta.value(i), par.at(0).toInt());
    }
}

// Every label the program shows goes back to its code.
void tst_enumeraciones::etiquetaIdaYVuelta()
{
    // Every key of every listed enumeration is walked by index, so tipoUsuario's value 99 is
    // covered too.
    for (const EnumEsperada &e : kEnumeraciones) {
        const QMetaEnum meta = objetoAuxiliar::enumeracion(e.nombre);
        for (int i = 0; i < meta.keyCount(); ++i) {
            const int valor = meta.value(i);
            const QString etiqueta = objetoAuxiliar::etiquetaDeValor(e.nombre, valor);
            // No label keeps an underscore, so all of them are turned into blanks.
            QVERIFY(!etiqueta.contains(QLatin1Char('_')));
            // A label read back gives the same code, as the importer needs.
            QCOMPARE(objetoAuxiliar::valorDeEtiqueta(e.nombre, etiqueta), valor);
            // The raw key read back by valorDeClave gives the same code.
            QCOMPARE(objetoAuxiliar::valorDeClave(e.nombre, QString::fromLatin1(meta.key(i))),
                     valor);
        }
    }
}

namespace {

// Pair of functions mapping between the position of an entry in a combo box and the code of its
// category, with the highest position.
struct Remapeo
{
    // Used only in failure messages.
    const char *nombre;
    // Takes an int, so values far out of range such as INT_MIN can be passed.
    quint8 (*codigoDesdePosicion)(int);
    // Takes a quint8, so callers convert first and a value over 255 wraps (256 becomes 0).
    int (*posicionDesdeCodigo)(quint8);
    // Highest position and highest code, the last key value of the matching enumeration: 20, 7 and
    // 10.
    int ultimo;
};

// The order matters: remapeosTablasCompletas addresses these rows as kRemapeos[0], [1] and [2].
const Remapeo kRemapeos[] = {
    {"procedencia", objetoAuxiliar::codigoProcedenciaDesdePosicion,
     objetoAuxiliar::posicionDesdeCodigoProcedencia, 20},
    {"estado civil", objetoAuxiliar::codigoEstadoCivilDesdePosicion,
     objetoAuxiliar::posicionDesdeCodigoEstadoCivil, 7},
    {"estado vivienda", objetoAuxiliar::codigoEstadoViviendaDesdePosicion,
     objetoAuxiliar::posicionDesdeCodigoEstadoVivienda, 10},
};

} // namespace

// Each pair is a bijection of 1..N onto itself, inverse both ways, and
// everything outside (0 included) gives 0.
void tst_enumeraciones::remapeosDesplegables()
{
    // For each pair the positions 1 to ultimo are mapped to codes, which must lie in 1..ultimo.
    for (const Remapeo &r : kRemapeos) {
        // Collects the codes; with ultimo of them all in range and no repeats, the mapping covers
        // every code exactly once.
        QSet<int> codigos;
        for (int p = 1; p <= r.ultimo; ++p) {
            const int codigo = r.codigoDesdePosicion(p);
            QVERIFY2(codigo >= 1 && codigo <= r.ultimo, r.nombre);
            codigos.insert(codigo);
            // Going back from each code must return the position it came from.
            QCOMPARE(r.posicionDesdeCodigo(quint8(codigo)), p);
        }
        QCOMPARE(codigos.size(), r.ultimo);
        // The other direction: code, then position, then code again gives the starting code.
        for (int c = 1; c <= r.ultimo; ++c)
            QCOMPARE(int(r.codigoDesdePosicion(r.posicionDesdeCodigo(quint8(c)))), c);

        // Zero, negatives, ultimo+1 and the int limits all give code 0.
        for (int fuera : {0, -1, r.ultimo + 1, 255, 256, INT_MAX, INT_MIN})
            QCOMPARE(int(r.codigoDesdePosicion(fuera)), 0);
        // Only values a quint8 can hold are passed here, 255 being the highest; each gives
        // position 0.
        for (int fuera : {0, r.ultimo + 1, 255})
            QCOMPARE(r.posicionDesdeCodigo(quint8(fuera)), 0);
    }
}

// Known entries of the three tables, each with the codes around it.
void tst_enumeraciones::remapeosCasosConocidos()
{
    // Procedencia_SAVG (16) is sixth in the combo box.
    QCOMPARE(int(objetoAuxiliar::codigoProcedenciaDesdePosicion(6)),
             int(objetoAuxiliar::Procedencia_SAVG));
    // Placing code 16 at position 6 shifts the rest down one: positions 7 to 16 give codes 6 to
    // 15.
    QCOMPARE(int(objetoAuxiliar::codigoProcedenciaDesdePosicion(7)), 6);
    // Past the shifted block position and code agree again: 17 gives 17.
    QCOMPARE(int(objetoAuxiliar::codigoProcedenciaDesdePosicion(17)), 17);
    // Position 21 is past the last one, 20, so it gives 0.
    QCOMPARE(int(objetoAuxiliar::codigoProcedenciaDesdePosicion(21)), 0);
    // The inverse: code 16 is at position 6 and code 15 at position 16.
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoProcedencia(16), 6);
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoProcedencia(15), 16);
    // Pareja_de_hecho (7) is fifth, before Viuda and Otro_Estado_Civil.
    QCOMPARE(int(objetoAuxiliar::codigoEstadoCivilDesdePosicion(5)),
             int(objetoAuxiliar::Pareja_de_hecho));
    // Positions 6 and 7 give codes 5 and 6, after code 7 moved to position 5.
    QCOMPARE(int(objetoAuxiliar::codigoEstadoCivilDesdePosicion(7)),
             int(objetoAuxiliar::Otro_Estado_Civil));
    // Position 8 is past the last of seven and gives 0.
    QCOMPARE(int(objetoAuxiliar::codigoEstadoCivilDesdePosicion(8)), 0);
    // The inverse: code 7 is at position 5 and code 5 at position 6.
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoEstadoCivil(7), 5);
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoEstadoCivil(5), 6);
    // Otro_Estado (6) is last.
    QCOMPARE(int(objetoAuxiliar::codigoEstadoViviendaDesdePosicion(10)),
             int(objetoAuxiliar::Otro_Estado));
    // Positions 6 to 9 give codes 7 to 10, one above the position, because code 6 moved to the
    // end.
    QCOMPARE(int(objetoAuxiliar::codigoEstadoViviendaDesdePosicion(6)), 7);
    // Code 6 is at position 10.
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoEstadoVivienda(6), 10);
    // Code 11 is past the last code, 10, so it gives position 0.
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoEstadoVivienda(11), 0);
}

// The whole position-to-code tables of the three combo boxes.
void tst_enumeraciones::remapeosTablasCompletas()
{
    // Pairs each remapping with its full expected table.
    const struct
    {
        // Points into kRemapeos, so those three rows must keep their order.
        const Remapeo *remapeo;
        QVector<int> codigos; // the code of positions 1, 2, 3...
    } tablas[] = {
        {&kRemapeos[0], {1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20}},
        {&kRemapeos[1], {1, 2, 3, 4, 7, 5, 6}},
        {&kRemapeos[2], {1, 2, 3, 4, 5, 7, 8, 9, 10, 6}},
    };
    // Each table is checked in both directions at every position.
    for (const auto &t : tablas) {
        // The table must list exactly ultimo codes, so a position added or dropped fails here.
        QCOMPARE(t.codigos.size(), t.remapeo->ultimo);
        for (int p = 1; p <= t.codigos.size(); ++p) {
            // Position p reads entry p-1, since positions start at 1; the message names the combo
            // box and position.
            QVERIFY2(int(t.remapeo->codigoDesdePosicion(p)) == t.codigos.at(p - 1),
                     qPrintable(QStringLiteral("%1: posición %2")
                                    .arg(QLatin1String(t.remapeo->nombre))
                                    .arg(p)));
            // The listed code must map back to the same position.
            QCOMPARE(t.remapeo->posicionDesdeCodigo(quint8(t.codigos.at(p - 1))), p);
        }
    }
}

// Runs without an application object; the meta-object lookups and mappings need none.
QTEST_APPLESS_MAIN(tst_enumeraciones)
#include "tst_enumeraciones.moc"
