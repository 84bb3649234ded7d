// The import's value mapping, driven by data: every fixed table with each of
// its accepted texts and their near misses (an accent dropped, a trailing
// blank, another letter case), the key-only tables, the generic key lookup of
// every enumeration it serves with its fallbacks, and the yes/no, children,
// nationality and closure-reason rules. The expected tables are written out
// here on their own, so a text mistyped in the program's tables shows.

#include <QtTest>

#include <QMetaEnum>
#include <QSet>

#include "core/objetoAuxiliar.h"
#include "exchange/reglas/mapeoImportacion.h"

using namespace mapeoImportacion;

namespace {

using Tabla = QVector<QPair<int, QStringList>>;
// The text for "not recorded": most fixed tables list it under code 0, and valorNacionalidad turns
// it into an empty string (see siNoHijosNacionalidad_data).
const QString nf = QStringLiteral("DESCONOCIDA/NO FIGURA EN EXPTE.");

// One fixed table as the tests expect it. The operation name finds the program's own table through
// tablaDeOperacion, and funcion is the lookup that is called for each row.
struct esperada
{
    const char *operacion;
    int (*funcion)(const QString &);
    // True when blanks around the text are ignored, so "MUJER " still gives 1. When false, a blank
    // makes it a different, unlisted text. Of the tables below, only valorTipoExpediente sets it.
    bool recorta;
    // Each code with every text that must map to it, written out here apart from the program so
    // that a mistyped text on either side shows.
    Tabla entradas;
};

// valorCausaBaja also writes a description into its second argument, so this wrapper lets it fit
// the one-argument pointer in esperada. The description is dropped here and checked in
// causaBajaDescripcion.
int causaBaja(const QString &texto)
{
    QString otro;
    return valorCausaBaja(texto, otro);
}

// A function-local static, built on the first call. Every later call returns the same vector, so
// the index t stored in a row by tablasFijas_data still names the same table when tablasFijas
// runs.
const QVector<esperada> &esperadas()
{
    static const QVector<esperada> e{
        {"valorTipoExpediente",
         valorTipoExpediente,
         true,
         {{1, {"MUJER", "Mujer_victima_violencia_genero"}},
          {2, {"MENORES V. DIRECTAS ADOLESCENTES", "Menor_victima_violencia_genero"}},
          {3, {"MENOR HIJO/A", "Menor_hijo_de_victima"}},
          {4, {"OTRAS PERSONAS DEPENDIENTES", "Otra_persona_dependiente"}},
          {5, {"Atencion_especializada"}},
          {6, {"Expediente_0"}},
          {7, {"Mayor_hijo_de_victima"}},
          {8, {"Familiar_victima_mortal"}}}},
        {"valorSexo", valorSexo, false, {{0, {"FEMENINO", "Mujer"}}, {1, {"MASCULINO", "Hombre"}}}},
        {"valorProcedencia",
         valorProcedencia,
         false,
         {{0, {nf, "", "Procedencia_Desconocida"}},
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
          {20, {"espacios_de_igualdad"}}}},
        {"valorRangoEdad",
         valorRangoEdad,
         false,
         {{0, {nf, "Edad_Desconocida"}},
          {1, {"HASTA 13 AÑOS", "Hasta_13"}},
          {2, {"DE 14-17 AÑOS", "De_14_a_17"}},
          {3, {"DE 18-25 AÑOS", "De_18_a_25"}},
          {4, {"DE 26-40 AÑOS", "De_26_a_40"}},
          {5, {"DE 41-55 AÑOS", "De_41_a_55"}},
          {6, {"> 65 AÑOS", "Mas_65"}},
          {7, {"DE 56-65 AÑOS", "De_56_a_65"}}}},
        {"valorProblematica",
         valorProblematica,
         false,
         {{0, {nf, "Desconocida_Problematica"}},
          {1, {"EXCLUSIÓN SOCIAL", "Exclusion_social_Problematica"}},
          {2,
           {"CONSUMO DE SUSTANCIAS/DROGODEPENDENCIA",
            "Consumo_de_sustancias_toxicas_Drogodependencia_Problematica"}},
          {3, {"SALUD MENTAL", "Salud_mental_Problematica"}},
          {4, {"OTROS", "Otros_con_problematicas_o_necesidades_anadidas_Problematica"}}}},
        {"valorEstadoCivil",
         valorEstadoCivil,
         false,
         {{0, {nf, "Desconocido_Estado_Civil"}},
          {1, {"SOLTERA", "Soltera"}},
          {2, {"CASADA", "Casada"}},
          {3, {"SEPARADA/DIVORCIADA", "Separada"}},
          {4, {"Divorciada"}},
          {5, {"VIUDA", "Viuda"}},
          {6, {"OTRO", "Otro_Estado_Civil"}},
          {7, {"Pareja_de_hecho"}}}},
        {"valorOrdenProteccion",
         valorOrdenProteccion,
         false,
         {{0, {nf, "Desconocida"}},
          {1, {"CON ORDEN PROTECCIÓN-EN VIGOR", "Con_orden_en_vigor"}},
          {2, {"CON ORDEN PROTECCIÓN-FIN VIGENCIA", "Con_orden_fin_de_vigencia"}},
          {3, {"SIN ORDEN PROTECCIÓN-DENEGADA", "Orden_denegada"}},
          {4, {"SIN ORDEN PROTECCIÓN-NO SOLICITADA", "Orden_no_solicitada"}},
          {5, {"SIN DENUNCIA", "Sin_denuncia"}}}},
        {"valorMomentoJuridico",
         valorMomentoJuridico,
         false,
         {{0, {nf, "Desconocido_Momento_Juridico"}},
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
          {8, {"CON DENUNCIA-PROCEDIMIENTO CERRADO-OTROS", "Procedimiento_Cerrado_Otros"}}}},
        {"valorVictimaImputada",
         valorVictimaImputada,
         false,
         {{0, {nf, "Desconocida_Imputada"}},
          {1, {"SI-VIOLENCIA CRUZADA", "Violencia_cruzada"}},
          {2, {"SI-CONTRADENUNCIA", "Contradenuncia"}},
          {3, {"SI-OTRAS", "Otros_Imputada"}},
          {4, {"NO", "No_Imputada"}}}},
        {"valorTiempoRelacion",
         valorTiempoRelacion,
         false,
         {{0, {nf, "Desconocido_Tiempo"}},
          {1, {"0-1 AÑO", "De_0_a_1"}},
          {2, {"> 1 AÑO HASTA 2 AÑOS", "De_1_a_2"}},
          {3, {"> 2 AÑOS HASTA 5 AÑOS", "De_2_a_5"}},
          {4, {"> 5 AÑOS HASTA 10 AÑOS", "De_5_a_10"}},
          {5, {"> 10 HASTA 15 AÑOS", "De_10_a_15"}},
          {6, {"> 15 DE AÑOS", "Mas_De_15"}},
          {7, {"SIN RELACIÓN", "Sin_Relacion"}}}},
        {"valorSituacionLegal",
         valorSituacionLegal,
         false,
         {{0, {nf, "Desconocida_Situacion_Legal"}},
          {1,
           {"CON AUTORIZACIÓN RESIDENCIA Y TRABAJO", "Con_Autorizacion_de_Residencia_de_Trabajo"}},
          {2,
           {"SIN AUTORIZACIÓN RESIDENCIA Y TRABAJO", "Sin_Autorizacion_de_Residencia_de_Trabajo"}},
          {3, {"Autorizacion_de_estancia_Proteccion_Internacional"}}}},
        {"valorNivelEstudios",
         valorNivelEstudios,
         false,
         {{0, {nf}},
          {1, {"SIN ESTUDIOS", "Sin_Estudios"}},
          {2, {"BÁSICOS", "Primarios"}},
          {3, {"MEDIOS", "Medios"}},
          {4, {"SIN HOMOLOGAR", "Sin_homologar_inmigrantes"}},
          {5, {"SUPERIORES", "Superiores"}}}},
        {"valorSituacionLaboral",
         valorSituacionLaboral,
         false,
         {{0, {nf, "Desconocido_Laboral"}},
          {1, {"INACTIVO/A", "Inactiva"}},
          {2, {"TRABAJO JORNADA COMPLETA", "Jornada_completa"}},
          {3, {"TRABAJO JORNADA PARCIAL", "Jornada_parcial"}},
          {4, {"DESEMPLEADO/A", "Desempleada"}},
          {5, {"Cuenta_Propia"}},
          {6, {"Cuenta_Ajena"}}}},
        {"valorIngresos",
         valorIngresos,
         false,
         {{0, {nf, "Desconocido_Ingreso"}},
          {1, {"SIN INGRESOS", "Sin_ingresos"}},
          {2, {"IGUALES O INFERIORES AL IPREM", "Ingresos_hasta_IPREM"}},
          {3, {"INGRESOS HASTA 2 VECES EL IPREM", "Ingresos_hasta_dos_IPREM"}},
          {4, {"INGRESOS HASTA 3 VECES IPREM", "Ingresos_hasta_tres_IPREM"}},
          {5, {"INGRESOS HASTA 4 VECES EL IPREM", "Ingresos_hasta_cuatro_IPREM"}},
          {6, {"INGRESOS SUPERIORES A 4 VECES EL IPREM", "Ingresos_mas_cuatro_IPREM"}}}},
        {"valorTipoCita",
         valorTipoCita,
         false,
         {{0, {"", "Desconocida_Cita"}},
          {1, {"PRIMERA ATENCIÓN", "Primera_Atencion"}},
          {2, {"ATENCIÓN EN CRISIS", "Atencion_Crisis"}},
          {3, {"ATENCIÓN ESPECIALIZADA", "Atencion_Especializada"}},
          {4, {"ATENCIÓN GRUPAL", "Atencion_grupal"}},
          {5, {"SEGUIMIENTO", "Seguimiento"}},
          {6, {"OTRO", "Otro"}},
          {7, {"ANULADA", "Anulada"}},
          {8, {"COORDINACIÓN", "Coordinacion"}}}},
        {"valorMotivoBaja",
         valorMotivoBaja,
         false,
         {{0, {nf, "Baja_Desconocida"}},
          {1, {"OTC", "Consecucion_de_objetivos_total"}},
          {2,
           {"CAMBIO DOMICILIO", "OTRO MUNICIPIO", "TRASLADO DE LOCALDIAD", "TRASLADO DE MUNICIPIO",
            "TRASLADO LOCALIDAD .", "DESPLAZO A OTRA LOCALIDAD", "CAMBIO DE DOMICILIO",
            "CAMBIO DE MUNICIPIO", "CAMBIO MUNICIPIO", "CAMBIO DOMINILIO OPC",
            "Traslado_de_domicilio"}},
          {3, {"ABANDONO", "A", "ADANDONO", "Abandono"}},
          {4, {"Derivacion_a_otro_servicio"}},
          {5, {"BV", "Baja_Voluntaria"}},
          {6, {"Otros_Motivos"}},
          {7, {"Negativa_del_Padre"}},
          {8, {"OPC", "Consecucion_de_objetivos_parcial"}}}},
        {"valorCausaBaja",
         causaBaja,
         false,
         {{0, {nf, "Baja_Desconocida"}},
          {1, {"OBJETIVO TOTALMENTE COMPLETO", "Consecucion_de_objetivos_total"}},
          {2, {"CAMBIO MUNICIPIO", "Traslado_de_domicilio"}},
          {3, {"ABANDONO", "Abandono"}},
          {4,
           {"DERIVADA A SERVICIO ESPECIALIZADO", "DERIVADA OTRO RECURSO",
            "Derivacion_a_otro_servicio"}},
          {5, {"BAJA VOLUNTARIA", "Baja_Voluntaria"}},
          {6, {"NO ACUDE A CITA", "NO LOCALIZADA", "NO QUIERE INTERVENCIÓN", "Otros_Motivos"}},
          {7, {"Negativa_del_Padre"}},
          {8, {"OBJETIVO PARCIALMENTE COMPLETO", "Consecucion_de_objetivos_parcial"}}}},
    };
    // Two tables list the empty text, valorProcedencia and valorTipoCita, and both list it under
    // code 0.
    return e;
}

// Key-only tables: the operation, its enumeration and its number of keys.
struct soloClaves
{
    // Looked up by the name of its own operation in the generated row names.
    const char *operacion;
    int (*funcion)(const QString &);
    // The enumeration name passed to objetoAuxiliar::enumeracion, whose keys are the only texts
    // the operation accepts.
    const char *enumeracion;
    // The expected key count. claves_data fails if the enumeration gains or loses a key, so a
    // change there cannot slip in unnoticed.
    int claves;
};
// Each of these lookups returns the value of an exact key and 0 for anything else, as claves_data
// checks.
const QVector<soloClaves> tablasDeClaves{
    {"valorMotivoConsulta", valorMotivoConsulta, "tipoMotivoConsulta", 22},
    {"valorSolicitudCentroEmergencia", valorSolicitudCentroEmergencia,
     "tipoSolicitudCentroEmergencia", 3},
    {"valorEstadoAyuda", valorEstadoAyuda, "tipoEstadoAyuda", 4},
    {"valorTipoAyuda", valorTipoAyuda, "tipoAyudasEconomicas", 9},
    {"valorGestionAtenpro", valorGestionAtenpro, "tipoGestionAtenpro", 3},
};

// The enumerations the generic key lookup serves, with their fallbacks.
const QVector<QPair<const char *, int>> genericas{
    {"tipoParentesco", 0},
    {"tipoCustodiaDependiente", 0},
    {"tipoSituacionConvivencia", 0},
    {"tipoEstadoVivienda", 0},
    {"tipoRelacionAgresor", 0},
    {"tipoVisitasPaternas", 0},
    {"tipoViolencia", 15},
    {"tipoAcude", 0},
    {"tipoDestinoDerivacion", 0},
    {"tipoOrdenProteccion", 0},
    {"tipoMomentoJuridico", 0},
    {"tipoVictimaImputada", 0},
    {"tipoAbogado", 0},
    {"tipoModalidadCita", 2},
    {"tipoEmergenciaVG", 0},
    {"tipoValoracionSuicidio", 0},
    {"tipoCitaConjunta", 0},
};

// What the expected table gives a text: its code, or 0 when unlisted.
int codigoEsperado(const Tabla &tabla, const QString &texto)
{
    // The first entry whose list holds the text wins. For example, in valorMotivoBaja the text
    // "ABANDONO" is found under 3, while "abandono" is found nowhere and gives 0.
    for (const auto &entrada : tabla)
        if (entrada.second.contains(texto))
            return entrada.first;
    return 0;
}

// Swaps each accented letter for the plain one at the same index. Both strings have twelve
// characters in matching order, so "CENTRO ATENCIÓN PRIMARIA SALUD" becomes "CENTRO ATENCION
// PRIMARIA SALUD", which no table lists.
QString sinAcentos(const QString &texto)
{
    static const QString con = QStringLiteral("ÁÉÍÓÚÑáéíóúñ");
    static const QString sin = QStringLiteral("AEIOUNaeioun");
    QString r = texto;
    for (int i = 0; i < con.size(); ++i)
        r.replace(con.at(i), sin.at(i));
    return r;
}

} // namespace

// Each _data slot fills a table of rows, and QtTest runs the slot of the same name once per row.
class tst_mapeoImportacion : public QObject
{
    Q_OBJECT

private slots:
    void tablasFijas_data();
    void tablasFijas();
    void tablasDelPrograma();
    void claves_data();
    void claves();
    void generica_data();
    void generica();
    void casosSenalados_data();
    void casosSenalados();
    void causaBajaDescripcion();
    void siNoHijosNacionalidad_data();
    void siNoHijosNacionalidad();
};

// The table is stored as an index into esperadas() rather than as a function pointer, so the
// column can be a plain int.
void tst_mapeoImportacion::tablasFijas_data()
{
    QTest::addColumn<int>("tabla");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("codigo");
    for (int t = 0; t < esperadas().size(); ++t) {
        const esperada &e = esperadas().at(t);
        // The row name carries the operation, the case and the text itself, so a failing row names
        // the exact text.
        auto fila = [&](const QString &caso, const QString &texto, int codigo) {
            QTest::addRow("%s %s [%s]", e.operacion, qPrintable(caso), qPrintable(texto))
                << t << texto << codigo;
        };
        for (const auto &entrada : e.entradas) {
            for (const QString &texto : entrada.second) {
                // Every listed text must give the code of its own entry.
                fila(QStringLiteral("aceptado"), texto, entrada.first);
                // Near misses: each gives what the table says of the changed
                // text, which is 0 unless that text is listed too.
                const QString blanco = texto + QLatin1Char(' ');
                // A trimming table still gives the code. Otherwise the row expects whatever the
                // table lists for the padded text, which is 0 for all the tables shown, e.g.
                // "Mujer " in valorSexo.
                fila(QStringLiteral("blanco final"), blanco,
                     e.recorta ? entrada.first : codigoEsperado(e.entradas, blanco));
                // Only trimming tables are asked to accept leading blanks and a tab as well.
                if (e.recorta)
                    fila(QStringLiteral("blancos alrededor"), QStringLiteral("  ") + texto + "\t",
                         entrada.first);
                // Matching is case-sensitive, so "femenino" gives 0 in valorSexo. Rows are added
                // only when the case change alters the text.
                const QString minusculas = texto.toLower();
                if (minusculas != texto)
                    fila(QStringLiteral("minusculas"), minusculas,
                         codigoEsperado(e.entradas, minusculas));
                // An upper-cased text may be listed in its own right. "Abandono" becomes
                // "ABANDONO", which valorMotivoBaja lists under 3, so that row expects 3 rather
                // than 0.
                const QString mayusculas = texto.toUpper();
                if (mayusculas != texto)
                    fila(QStringLiteral("mayusculas"), mayusculas,
                         codigoEsperado(e.entradas, mayusculas));
                // A text without its accent is expected to give 0 unless the table also lists that
                // spelling.
                const QString sinAcento = sinAcentos(texto);
                if (sinAcento != texto)
                    fila(QStringLiteral("sin acento"), sinAcento,
                         codigoEsperado(e.entradas, sinAcento));
            }
        }
        // A null QString compares equal to "", so tables that list the empty text match it here,
        // and they list it under 0.
        fila(QStringLiteral("vacio"), QString(), codigoEsperado(e.entradas, QString()));
        // Text in no table must always fall to 0.
        fila(QStringLiteral("desconocido"), QStringLiteral("NO ES NINGUNO"), 0);
    }
}

void tst_mapeoImportacion::tablasFijas()
{
    QFETCH(int, tabla);
    QFETCH(QString, texto);
    QFETCH(int, codigo);
    // Calls the operation under test through the function pointer of the table the row was built
    // from.
    QCOMPARE(esperadas().at(tabla).funcion(texto), codigo);
}

void tst_mapeoImportacion::tablasDelPrograma()
{
    // The program's tables hold exactly the expected texts, none twice, so
    // nothing is accepted beyond them.
    for (const esperada &e : esperadas()) {
        // Looked up by operation name; a null result fails with the name as the message.
        const tablaFija *tabla = tablaDeOperacion(e.operacion);
        QVERIFY2(tabla, e.operacion);
        // The trimming flag must match as well, or the blank rows of tablasFijas would test the
        // wrong behaviour.
        QCOMPARE(tabla->recortar, e.recorta);
        QMap<QString, int> delPrograma;
        for (const entradaTabla &entrada : tabla->entradas)
            for (const QString &texto : entrada.textos) {
                // QMap::insert overwrites an existing key, so a text listed twice would be lost
                // silently; it is rejected before insertion.
                QVERIFY2(!delPrograma.contains(texto), qPrintable(texto));
                delPrograma.insert(texto, entrada.codigo);
            }
        QMap<QString, int> esperado;
        for (const auto &entrada : e.entradas)
            for (const QString &texto : entrada.second)
                esperado.insert(texto, entrada.first);
        // Map equality compares both ways, so the program may hold no extra text and may lack
        // none.
        QCOMPARE(delPrograma, esperado);
    }
}

void tst_mapeoImportacion::claves_data()
{
    QTest::addColumn<int>("tabla");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("codigo");
    for (int t = 0; t < tablasDeClaves.size(); ++t) {
        const soloClaves &s = tablasDeClaves.at(t);
        // A failed QCOMPARE here returns from the data function, so no rows are built for this or
        // any later table.
        const QMetaEnum e = objetoAuxiliar::enumeracion(s.enumeracion);
        QCOMPARE(e.keyCount(), s.claves);
        for (int i = 0; i < e.keyCount(); ++i) {
            const QString clave = QString::fromLatin1(e.key(i));
            // The exact key gives the value the enumeration declares for it.
            QTest::addRow("%s %s", s.operacion, e.key(i)) << t << clave << e.value(i);
            // Untrimmed and underscores required: the label or a padded key is no key.
            QTest::addRow("%s %s blanco", s.operacion, e.key(i)) << t << clave + " " << 0;
            // Replacing underscores only changes keys that contain one, so the label row is
            // skipped for the others.
            if (clave.contains(QLatin1Char('_')))
                QTest::addRow("%s %s etiqueta", s.operacion, e.key(i))
                    << t << QString(clave).replace(QLatin1Char('_'), QLatin1Char(' ')) << 0;
            // Upper-casing must not find the key: lookups here are case-sensitive.
            QTest::addRow("%s %s mayusculas", s.operacion, e.key(i)) << t << clave.toUpper() << 0;
        }
        // Empty text matches no key and gives 0.
        QTest::addRow("%s vacio", s.operacion) << t << QString() << 0;
    }
}

void tst_mapeoImportacion::claves()
{
    QFETCH(int, tabla);
    QFETCH(QString, texto);
    QFETCH(int, codigo);
    QCOMPARE(tablasDeClaves.at(tabla).funcion(texto), codigo);
}

void tst_mapeoImportacion::generica_data()
{
    // Carried as a QByteArray because valorEnumerado takes the name as a const char*.
    QTest::addColumn<QByteArray>("enumeracion");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("codigo");
    for (const auto &g : genericas) {
        const QMetaEnum e = objetoAuxiliar::enumeracion(g.first);
        // An enumeration name that cannot be resolved stops the data function at this point.
        QVERIFY2(e.isValid(), g.first);
        for (int i = 0; i < e.keyCount(); ++i) {
            const QString clave = QString::fromLatin1(e.key(i));
            QTest::addRow("%s %s", g.first, e.key(i)) << QByteArray(g.first) << clave << e.value(i);
            // Blanks around, and blanks for underscores, still find the key.
            QTest::addRow("%s %s etiqueta", g.first, e.key(i)) << QByteArray(g.first)
                                                               << QStringLiteral(" ")
                    + QString(clave).replace(QLatin1Char('_'), QLatin1Char(' '))
                    + QStringLiteral(" ") << e.value(i);
            // An upper-cased key is not found and gives the fallback. The row is skipped when the
            // key is already all upper case, since then it would be the key itself.
            if (clave.toUpper() != clave)
                QTest::addRow("%s %s mayusculas", g.first, e.key(i))
                    << QByteArray(g.first) << clave.toUpper() << g.second;
        }
        // Both empty and unrelated text give the enumeration's fallback, e.g. 15 for
        // tipoViolencia.
        QTest::addRow("%s vacio", g.first) << QByteArray(g.first) << QString() << g.second;
        QTest::addRow("%s desconocido", g.first)
            << QByteArray(g.first) << QStringLiteral("Nada que ver") << g.second;
    }
    // An enumeration that does not exist gives 0, whatever the text.
    QTest::newRow("sin enumeracion") << QByteArray("tipoQueNoExiste") << QStringLiteral("Si") << 0;
}

void tst_mapeoImportacion::generica()
{
    QFETCH(QByteArray, enumeracion);
    QFETCH(QString, texto);
    QFETCH(int, codigo);
    QCOMPARE(valorEnumerado(enumeracion.constData(), texto), codigo);
}

void tst_mapeoImportacion::casosSenalados_data()
{
    // The cases that tell the vocabularies apart: which operation takes which
    // text, and where the generic lookup and a fixed table disagree.
    QTest::addColumn<int>("obtenido");
    QTest::addColumn<int>("codigo");
    // "SOLA CON HIJOS" is not a key of tipoSituacionConvivencia, so the lookup falls back to 0.
    QTest::newRow("label unknown to the key lookup")
        << valorEnumerado("tipoSituacionConvivencia", "SOLA CON HIJOS") << 0;
    QTest::newRow("violence: empty is Otras") << valorEnumerado("tipoViolencia", "") << 15;
    // Unknown text in tipoViolencia would give 15, so a result of 0 here can only be the value of
    // the key itself.
    QTest::newRow("violence: psychological is 0")
        << valorEnumerado("tipoViolencia", "Violencia_Psicologica") << 0;
    // Unknown text in tipoModalidadCita would give 2, so this 0 is the key's own value.
    QTest::newRow("modality: in person is 0")
        << valorEnumerado("tipoModalidadCita", "Presencial") << 0;
    // valorSexo does not trim, so the leading blank makes the text unlisted.
    QTest::newRow("MASCULINO with a leading blank") << valorSexo(" MASCULINO") << 0;
    // The third text of procedencia 13 shares that code with two unrelated ones.
    QTest::newRow("VIOGEN") << valorProcedencia("VIOGEN") << 13;
    // Age codes do not follow age order: over 65 is 6, while 56 to 65 is 7.
    QTest::newRow("> 65 AÑOS") << valorRangoEdad("> 65 AÑOS") << 6;
    QTest::newRow("DE 56-65 AÑOS") << valorRangoEdad("DE 56-65 AÑOS") << 7;
    // The same text is listed for causaBaja under 4 but does not appear in valorMotivoBaja's
    // table, where it gives 0.
    QTest::newRow("derived: closures list") << causaBaja("DERIVADA A SERVICIO ESPECIALIZADO") << 4;
    QTest::newRow("derived: own workbook")
        << valorMotivoBaja("DERIVADA A SERVICIO ESPECIALIZADO") << 0;
    // "OTC" gives 1 in valorMotivoBaja but is not listed for causaBaja.
    QTest::newRow("OTC: closures list") << causaBaja("OTC") << 0;
    // One text with two meanings: 5 as a protection order and 1 as a legal stage.
    QTest::newRow("SIN DENUNCIA order") << valorOrdenProteccion("SIN DENUNCIA") << 5;
    QTest::newRow("SIN DENUNCIA stage") << valorMomentoJuridico("SIN DENUNCIA") << 1;
    // valorEtiqueta reaches the fixed table through the enumeration's name, giving the same codes
    // as valorMotivoBaja and valorRangoEdad.
    QTest::newRow("own workbook label of closures") << valorEtiqueta("tipoMotivoBaja", "OPC") << 8;
    QTest::newRow("own workbook label of age") << valorEtiqueta("tipoRangoEdad", "De_14_a_17") << 2;
    // An enumeration with no fixed table gives 0, even for well-formed text.
    QTest::newRow("no table for the enumeration")
        << valorEtiqueta("tipoParentesco", "Padres_Madres") << 0;
}

void tst_mapeoImportacion::casosSenalados()
{
    QFETCH(int, obtenido);
    QFETCH(int, codigo);
    // The values were computed while the rows were built; this only compares them.
    QCOMPARE(obtenido, codigo);
}

void tst_mapeoImportacion::causaBajaDescripcion()
{
    // The other-reason labels hand their text over as the description; any
    // other reason leaves the caller's text alone.
    for (const QString &texto :
         {QStringLiteral("NO LOCALIZADA"), QStringLiteral("NO ACUDE A CITA"),
          QStringLiteral("NO QUIERE INTERVENCIÓN"), QStringLiteral("Otros_Motivos")}) {
        // Starts empty, so a text showing up here can only have been written by valorCausaBaja.
        QString otro;
        QCOMPARE(valorCausaBaja(texto, otro), 6);
        QCOMPARE(otro, texto);
    }
    // A fresh null QString. A reason other than 6 must leave it null.
    QString otro;
    QCOMPARE(valorCausaBaja(QStringLiteral("ABANDONO"), otro), 3);
    QCOMPARE(otro, QString());
}

// One text goes through five readers, and each row lists what each reader must return.
void tst_mapeoImportacion::siNoHijosNacionalidad_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("siNo");
    QTest::addColumn<int>("menores");
    QTest::addColumn<int>("mayores");
    QTest::addColumn<QString>("nacionalidad");
    // Only "SI" and "Si" read as yes; lowercase, an accent or a trailing blank all read as no.
    QTest::newRow("SI") << "SI" << true << 0 << 0 << "SI";
    QTest::newRow("Si") << "Si" << true << 0 << 0 << "Si";
    QTest::newRow("si") << "si" << false << 0 << 0 << "si";
    QTest::newRow("Sí") << "Sí" << false << 0 << 0 << "Sí";
    QTest::newRow("SÍ") << "SÍ" << false << 0 << 0 << "SÍ";
    QTest::newRow("SI blank") << "SI " << false << 0 << 0 << "SI ";
    QTest::newRow("No") << "No" << false << 0 << 0 << "No";
    QTest::newRow("empty") << "" << false << 0 << 0 << "";
    // The children readers look for the exact minors and adults forms. "NO TIENE" and the plain
    // yes/no texts give 0 for both.
    QTest::newRow("minors") << "SI-MENORES EDAD" << false << 1 << 0 << "SI-MENORES EDAD";
    QTest::newRow("adults") << "SI-MAYORES EDAD" << false << 0 << 1 << "SI-MAYORES EDAD";
    QTest::newRow("both") << "SI-MAYORES Y MENORES EDAD" << false << 1 << 1
                          << "SI-MAYORES Y MENORES EDAD";
    QTest::newRow("no children") << "NO TIENE" << false << 0 << 0 << "NO TIENE";
    // The not-recorded text is the one nationality that changes, becoming empty.
    QTest::newRow("not recorded") << nf << false << 0 << 0 << "";
    // Other nationality text is returned exactly as written, blanks included.
    QTest::newRow("nationality kept as typed") << " española " << false << 0 << 0 << " española ";
}

void tst_mapeoImportacion::siNoHijosNacionalidad()
{
    QFETCH(QString, texto);
    QFETCH(bool, siNo);
    QCOMPARE(leerSiNo(texto), siNo);
    // valorSiNo must agree with leerSiNo, giving 1 for yes and 0 for no.
    QCOMPARE(valorSiNo(texto), siNo ? 1 : 0);
    // QTEST compares the result with the column of that name in the current row.
    QTEST(tieneHijosMenores(texto), "menores");
    QTEST(tieneHijosMayores(texto), "mayores");
    QTEST(valorNacionalidad(texto), "nacionalidad");
}

// No application object is created, since only the mapping functions run.
QTEST_APPLESS_MAIN(tst_mapeoImportacion)
#include "tst_mapeoImportacion.moc"
