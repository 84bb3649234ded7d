#include <QtTest>

#include "objetoAuxiliar.h"

// Enumeraciones de categorías: el metaobjeto las conoce por su nombre, las
// etiquetas salen de las claves y el importador vuelve de la etiqueta al
// código; los desplegables del expediente usan otro orden que los códigos.
class tst_enumeraciones : public QObject
{
    Q_OBJECT

private slots:
    void todasLasEnumeracionesRegistradas();
    void codigosSinHuecos();
    void etiquetaDeValor_data();
    void etiquetaDeValor();
    void valorDeEtiqueta_data();
    void valorDeEtiqueta();
    void etiquetaIdaYVuelta();
    void remapeosDesplegables();
    void remapeosCasosConocidos();
};

namespace {

struct EnumEsperada {
    const char *nombre;
    int claves;
    const char *ultimaClave;
    int ultimoValor;
};

// Nombre, número de claves y última clave de cada enumeración: una clave
// perdida, repetida o con otro valor cambia las etiquetas de informes y
// exportaciones.
const EnumEsperada kEnumeraciones[] = {
        {"tipoErrorBaseDatos", 4, "Error_Ejecutar_Query", 3},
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

void tst_enumeraciones::todasLasEnumeracionesRegistradas()
{
    QCOMPARE(int(std::size(kEnumeraciones)), 39);
    QCOMPARE(objetoAuxiliar::staticMetaObject.enumeratorCount(), 39);
    for (const EnumEsperada &e : kEnumeraciones) {
        const QMetaEnum meta = objetoAuxiliar::enumeracion(e.nombre);
        QVERIFY2(meta.isValid(), e.nombre);
        QCOMPARE(QByteArray(meta.name()), QByteArray(e.nombre));
        QCOMPARE(meta.keyCount(), e.claves);
        QCOMPARE(QByteArray(meta.key(meta.keyCount() - 1)), QByteArray(e.ultimaClave));
        QCOMPARE(meta.value(meta.keyCount() - 1), e.ultimoValor);
    }
    QVERIFY(!objetoAuxiliar::enumeracion("tipoInexistente").isValid());
    QVERIFY(!objetoAuxiliar::enumeracion(nullptr).isValid());
}

// Los informes recorren los códigos de 0 al número de claves menos uno y
// toman la clave de cada uno: el código i debe ser la clave i.
void tst_enumeraciones::codigosSinHuecos()
{
    for (const EnumEsperada &e : kEnumeraciones) {
        const QMetaEnum meta = objetoAuxiliar::enumeracion(e.nombre);
        const bool conHueco = qstrcmp(e.nombre, "tipoUsuario") == 0;  // 99 Fail
        for (int i = 0; i < meta.keyCount(); ++i) {
            if (conHueco && i == meta.keyCount() - 1)
                break;
            QVERIFY2(meta.value(i) == i,
                     qPrintable(QStringLiteral("%1: clave %2 con valor %3")
                                    .arg(e.nombre).arg(meta.key(i)).arg(meta.value(i))));
        }
    }
}

void tst_enumeraciones::etiquetaDeValor_data()
{
    QTest::addColumn<QByteArray>("enumeracion");
    QTest::addColumn<int>("valor");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("etiqueta");

    QTest::newRow("sin guiones") << QByteArray("tipoCita") << 5 << "Seguimiento" << "Seguimiento";
    QTest::newRow("rango de edad") << QByteArray("tipoRangoEdad") << 3 << "De_18_a_25" << "De 18 a 25";
    QTest::newRow("acude si") << QByteArray("tipoAcude") << 2 << "Si" << "Si";
    QTest::newRow("cuatro guiones") << QByteArray("tipoProcedenciaVictima") << 13
                                    << "Actividades_y_material_de_difusion_XIBUNE"
                                    << "Actividades y material de difusion XIBUNE";
    QTest::newRow("propia etiqueta") << QByteArray("tipoGestionAtenpro") << 1 << "Ordinarias" << "Ordinarias";
    QTest::newRow("valor no consecutivo") << QByteArray("tipoUsuario") << 99 << "Fail" << "Fail";
    QTest::newRow("valor 0 sin desconocido") << QByteArray("tipoViolencia") << 0
                                             << "Violencia_Psicologica" << "Violencia Psicologica";
    QTest::newRow("rango no ordenado") << QByteArray("tipoRangoEdad") << 7 << "De_56_a_65" << "De 56 a 65";
    QTest::newRow("enumeracion con ambito") << QByteArray("tipoLecturaDatos") << 5 << "Mujer" << "Mujer";
    QTest::newRow("hueco de usuario") << QByteArray("tipoUsuario") << 5 << "" << "";
    QTest::newRow("fuera de rango") << QByteArray("tipoCita") << 30 << "" << "";
    QTest::newRow("negativo") << QByteArray("tipoCita") << -1 << "" << "";
    QTest::newRow("enumeracion inexistente") << QByteArray("tipoNada") << 0 << "" << "";
}

void tst_enumeraciones::etiquetaDeValor()
{
    QFETCH(QByteArray, enumeracion);
    QFETCH(int, valor);
    QFETCH(QString, clave);
    QFETCH(QString, etiqueta);
    QCOMPARE(objetoAuxiliar::claveDeValor(enumeracion.constData(), valor), clave);
    QCOMPARE(objetoAuxiliar::etiquetaDeValor(enumeracion.constData(), valor), etiqueta);
}

void tst_enumeraciones::valorDeEtiqueta_data()
{
    QTest::addColumn<QByteArray>("enumeracion");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("valor");

    QTest::newRow("etiqueta") << QByteArray("tipoNivelEstudios") << "Sin Estudios" << 1;
    QTest::newRow("blancos alrededor") << QByteArray("tipoNivelEstudios") << "   Sin Estudios  " << 1;
    QTest::newRow("tabulador y salto") << QByteArray("tipoNivelEstudios") << "\tSin Estudios\r\n" << 1;
    QTest::newRow("la clave misma") << QByteArray("tipoNivelEstudios") << "Sin_Estudios" << 1;
    QTest::newRow("unset") << QByteArray("tipoNivelEstudios") << "Desconocido Nivel" << 0;
    QTest::newRow("minusculas") << QByteArray("tipoNivelEstudios") << "sin estudios" << -1;
    QTest::newRow("mayusculas") << QByteArray("tipoNivelEstudios") << "SIN ESTUDIOS" << -1;
    QTest::newRow("doble blanco interior") << QByteArray("tipoNivelEstudios") << "Sin  Estudios" << -1;
    QTest::newRow("vacio") << QByteArray("tipoNivelEstudios") << "" << -1;
    QTest::newRow("solo blancos") << QByteArray("tipoNivelEstudios") << "   " << -1;
    QTest::newRow("de otra enumeracion") << QByteArray("tipoNivelEstudios") << "Seguimiento" << -1;
    QTest::newRow("con ambito") << QByteArray("tipoNivelEstudios") << "objetoAuxiliar::Primarios" << -1;
    QTest::newRow("numero") << QByteArray("tipoNivelEstudios") << "2" << -1;
    QTest::newRow("valor alto") << QByteArray("tipoUsuario") << "Fail" << 99;
    QTest::newRow("cuatro guiones") << QByteArray("tipoProcedenciaVictima")
                                    << " Actividades y material de difusion XIBUNE " << 13;
    QTest::newRow("enumeracion inexistente") << QByteArray("tipoNada") << "Todo" << -1;
}

void tst_enumeraciones::valorDeEtiqueta()
{
    QFETCH(QByteArray, enumeracion);
    QFETCH(QString, texto);
    QFETCH(int, valor);
    QCOMPARE(objetoAuxiliar::valorDeEtiqueta(enumeracion.constData(), texto), valor);
}

// Toda etiqueta que el programa muestra vuelve a su código.
void tst_enumeraciones::etiquetaIdaYVuelta()
{
    for (const EnumEsperada &e : kEnumeraciones) {
        const QMetaEnum meta = objetoAuxiliar::enumeracion(e.nombre);
        for (int i = 0; i < meta.keyCount(); ++i) {
            const int valor = meta.value(i);
            const QString etiqueta = objetoAuxiliar::etiquetaDeValor(e.nombre, valor);
            QVERIFY(!etiqueta.contains(QLatin1Char('_')));
            QCOMPARE(objetoAuxiliar::valorDeEtiqueta(e.nombre, etiqueta), valor);
            QCOMPARE(objetoAuxiliar::valorDeClave(e.nombre, QString::fromLatin1(meta.key(i))), valor);
        }
    }
}

namespace {

struct Remapeo {
    const char *nombre;
    quint8 (*codigoDesdePosicion)(int);
    int (*posicionDesdeCodigo)(quint8);
    int ultimo;
};

const Remapeo kRemapeos[] = {
    {"procedencia", objetoAuxiliar::codigoProcedenciaDesdePosicion,
     objetoAuxiliar::posicionDesdeCodigoProcedencia, 20},
    {"estado civil", objetoAuxiliar::codigoEstadoCivilDesdePosicion,
     objetoAuxiliar::posicionDesdeCodigoEstadoCivil, 7},
    {"estado vivienda", objetoAuxiliar::codigoEstadoViviendaDesdePosicion,
     objetoAuxiliar::posicionDesdeCodigoEstadoVivienda, 10},
};

} // namespace

// Cada par es una biyección de 1..N en sí mismo, inversa en ambos sentidos,
// y todo lo que cae fuera (0 incluido) da 0.
void tst_enumeraciones::remapeosDesplegables()
{
    for (const Remapeo &r : kRemapeos) {
        QSet<int> codigos;
        for (int p = 1; p <= r.ultimo; ++p) {
            const int codigo = r.codigoDesdePosicion(p);
            QVERIFY2(codigo >= 1 && codigo <= r.ultimo, r.nombre);
            codigos.insert(codigo);
            QCOMPARE(r.posicionDesdeCodigo(quint8(codigo)), p);
        }
        QCOMPARE(codigos.size(), r.ultimo);
        for (int c = 1; c <= r.ultimo; ++c)
            QCOMPARE(int(r.codigoDesdePosicion(r.posicionDesdeCodigo(quint8(c)))), c);

        for (int fuera : {0, -1, r.ultimo + 1, 255, 256, INT_MAX, INT_MIN})
            QCOMPARE(int(r.codigoDesdePosicion(fuera)), 0);
        for (int fuera : {0, r.ultimo + 1, 255})
            QCOMPARE(r.posicionDesdeCodigo(quint8(fuera)), 0);
    }
}

void tst_enumeraciones::remapeosCasosConocidos()
{
    // Procedencia_SAVG (16) va sexta en el desplegable.
    QCOMPARE(int(objetoAuxiliar::codigoProcedenciaDesdePosicion(6)), int(objetoAuxiliar::Procedencia_SAVG));
    QCOMPARE(int(objetoAuxiliar::codigoProcedenciaDesdePosicion(7)), 6);
    QCOMPARE(int(objetoAuxiliar::codigoProcedenciaDesdePosicion(17)), 17);
    QCOMPARE(int(objetoAuxiliar::codigoProcedenciaDesdePosicion(21)), 0);
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoProcedencia(16), 6);
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoProcedencia(15), 16);
    // Pareja_de_hecho (7) va quinta, antes de Viuda y Otro_Estado_Civil.
    QCOMPARE(int(objetoAuxiliar::codigoEstadoCivilDesdePosicion(5)), int(objetoAuxiliar::Pareja_de_hecho));
    QCOMPARE(int(objetoAuxiliar::codigoEstadoCivilDesdePosicion(7)), int(objetoAuxiliar::Otro_Estado_Civil));
    QCOMPARE(int(objetoAuxiliar::codigoEstadoCivilDesdePosicion(8)), 0);
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoEstadoCivil(7), 5);
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoEstadoCivil(5), 6);
    // Otro_Estado (6) va la última.
    QCOMPARE(int(objetoAuxiliar::codigoEstadoViviendaDesdePosicion(10)), int(objetoAuxiliar::Otro_Estado));
    QCOMPARE(int(objetoAuxiliar::codigoEstadoViviendaDesdePosicion(6)), 7);
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoEstadoVivienda(6), 10);
    QCOMPARE(objetoAuxiliar::posicionDesdeCodigoEstadoVivienda(11), 0);
}

QTEST_APPLESS_MAIN(tst_enumeraciones)
#include "tst_enumeraciones.moc"
