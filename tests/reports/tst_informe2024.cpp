// The 2024 reports end to end: a few case files stored through the real
// store, the report window opened as the main window opens it, year 2024 and
// "Generar Informe" for the whole year and for the first half; python-docx
// then reads the saved documents and finds the figures worked out by hand
// below in cells of every section and of the grants, and the municipality's
// logo in the first picture of both. A save that fails keeps the old file and
// opens nothing.

#include <QtTest>

#include <QFileDialog>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>

#include "informesPrueba.h"
#include "reports/Memoria2024.h"

using namespace informesPrueba;
using datosMujer = objetoAuxiliar::datosMujer;

namespace {

constexpr int otros = 10; // "Otros": other professionals

// A group appointment given from the waiting list, booked the same day.
void citarEnEspera(datosMujer &m, const QDate &fecha, int profesional)
{
    objetoAuxiliar::datosCita c
        = pruebas::cita(m.id, QDateTime(fecha, QTime(10, 0)), profesional, true, fecha);
    c.tipoCita = objetoAuxiliar::Atencion_grupal;
    c.acude = objetoAuxiliar::Si;
    m.citas << c;
}

void agresorNacido(datosMujer &m, const QDate &nacimiento, int rangoGuardado,
                   const QString &nacionalidad, const QString &zona)
{
    objetoAuxiliar::datosAgresor a;
    a.estadoEnBaseDatos = 1;
    a.id = m.id;
    a.fechaNacimiento = nacimiento;
    a.rangoEdad = quint8(rangoGuardado);
    a.paisOrigen = nacionalidad;
    a.zonaGeografica = zona;
    a.situacionLaboral = objetoAuxiliar::Cuenta_Ajena;
    m.agresores << a;
}

// The case files, and beside each what it adds (A: section A, and so on).
QList<datosMujer> casos()
{
    // W1, new woman in March, a widow ($B253$) from Spain and Europe: six
    // attentions ($141$) and one of the itinerant child psychologist (the
    // mothers' row, $112$); another professional's attention counts only in
    // "Otro Profesional" and for no person. B3 her March start; police
    // (B203); digital and sexual violence as an adult (B0216, B0234A,
    // B0225); visits through a meeting point (B305); the aggressor's house
    // (B357); self-employed (B655), her aggressor employed (B666, with W2's) and born in
    // 1915 (B326, though stored as over 65); international protection
    // (B683); both psychic disabilities (B721, B731). D4/D18 a crisis in
    // April. E1 new individually and E11 in group, once each though seen
    // four times; E129 the group session from the waiting list, E113 not the
    // one booked 42 days ahead; E52 left psychology with partial
    // achievement. G1 social care. I21 a referral to the SAVG; I40/I41 two
    // requests for an emergency centre, one admitted; I50 ATENPRO; 1243
    // housing and 1248 transport grants.
    datosMujer w1 = caso(101, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2024, 3, 1), 1);
    w1.procedenciaVictima = objetoAuxiliar::Policia_Local;
    w1.estadoCivil = objetoAuxiliar::Viuda;
    w1.paisOrigen = QStringLiteral("Española");
    w1.zonaGeografica = QStringLiteral("Europa");
    w1.situacionLaboral = objetoAuxiliar::Cuenta_Propia;
    w1.situacionLegal = objetoAuxiliar::Autorizacion_de_estancia_Proteccion_Internacional;
    w1.discapacidadPsiquica = true;
    w1.discapacidadPsiquicaEnfermedad = true;
    w1.vivienda.estadoEnBaseDatos = 1;
    w1.vivienda.estadoVivienda = objetoAuxiliar::Casa_Agresor;
    w1.vivienda.visitasPaternas = objetoAuxiliar::A_traves_de_PEF;
    violencias(w1, objetoAuxiliar::De_26_a_40,
               {objetoAuxiliar::Violencia_Digital, objetoAuxiliar::Agresiones_Sexuales});
    citar(w1, QDate(2024, 3, 1), psicologa, objetoAuxiliar::Primera_Atencion);
    citar(w1, QDate(2024, 3, 15), psicologa, objetoAuxiliar::Seguimiento, objetoAuxiliar::No, 42);
    citar(w1, QDate(2024, 4, 10), psicologa, objetoAuxiliar::Atencion_Crisis);
    citarEnEspera(w1, QDate(2024, 4, 20), psicologa);
    citar(w1, QDate(2024, 5, 10), social);
    citar(w1, QDate(2024, 5, 15), itinerante);
    citar(w1, QDate(2024, 6, 1), otros);
    citar(w1, QDate(2024, 6, 2), abogada, objetoAuxiliar::Seguimiento, objetoAuxiliar::Desconocido);
    w1.asesoriaPsicologica.bajaFecha = QDate(2024, 10, 1);
    w1.asesoriaPsicologica.motivoBaja = objetoAuxiliar::Consecucion_de_objetivos_parcial;
    derivar(w1, objetoAuxiliar::Derivacion_SAVG, QDate(2024, 4, 1));
    solicitarCentro(w1, objetoAuxiliar::Solicitud_Admitida, QDate(2024, 6, 1));
    solicitarCentro(w1, objetoAuxiliar::Solicitud_Denegada, QDate(2024, 6, 1));
    w1.atenpro.estadoEnBaseDatos = 1;
    w1.atenpro.tipoGestion = objetoAuxiliar::Ordinarias;
    w1.atenpro.fechaAlta = QDate(2024, 3, 2);
    ayuda(w1, objetoAuxiliar::Acceso_A_La_Vivienda, objetoAuxiliar::Se_Concede);
    ayuda(w1, objetoAuxiliar::Transporte, objetoAuxiliar::Se_Concede);
    agresorNacido(w1, QDate(1915, 5, 5), objetoAuxiliar::Mas_65, QStringLiteral("Colombiana"),
                  QStringLiteral("América"));

    // W2, a case reopened ($121$): social care and a lawyer in February (G2,
    // H1); a registered partner, counted with the others ($B254$); from
    // Colombia; her aggressor, born in 1920 and over 65 (B325), Moroccan from
    // Africa; no paternal visits (a cell the template lacks); a housing grant
    // refused.
    datosMujer w2 = caso(102, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2020, 5, 1), 2);
    w2.baja.estadoEnBaseDatos = 1;
    w2.baja.fechaBaja = QDate(2023, 6, 1);
    w2.baja.baja = false;
    w2.procedenciaVictima = objetoAuxiliar::Policia_Local;
    w2.estadoCivil = objetoAuxiliar::Pareja_de_hecho;
    w2.paisOrigen = QStringLiteral("Colombiana");
    w2.zonaGeografica = QStringLiteral("América");
    w2.vivienda.estadoEnBaseDatos = 1;
    w2.vivienda.visitasPaternas = objetoAuxiliar::Sin_Visitas;
    citar(w2, QDate(2024, 2, 5), social);
    citar(w2, QDate(2024, 2, 6), abogada);
    ayuda(w2, objetoAuxiliar::Acceso_A_La_Vivienda, objetoAuxiliar::Denegada);
    agresorNacido(w2, QDate(1920, 1, 1), objetoAuxiliar::Mas_65, QStringLiteral("Marroquí"),
                  QStringLiteral("África"));

    // W3, continuing since 2019 ($131$), single, no nationality, from a
    // region typed with markup (B502, escaped on its way in): the lawyer
    // twice in September (H69, H84); she left legal advice voluntarily
    // (H24) and her case was closed in November, so she is one closure
    // (H3), within the total (H10).
    datosMujer w3 = caso(103, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2019, 1, 1), 3);
    w3.estadoCivil = objetoAuxiliar::Soltera;
    w3.zonaGeografica = QStringLiteral("Andes & <Sur>");
    citar(w3, QDate(2024, 9, 1), abogada);
    citar(w3, QDate(2024, 9, 10), abogada);
    w3.asesoriaJuridica.bajaFecha = QDate(2024, 11, 1);
    w3.asesoriaJuridica.motivoBaja = objetoAuxiliar::Baja_Voluntaria;
    w3.baja.estadoEnBaseDatos = 1;
    w3.baja.baja = true;
    w3.baja.fechaBajaExpediente = QDate(2024, 11, 2);
    w3.baja.fechaBaja = QDate(2024, 11, 2);

    // W4, new in January without any appointment: in no row of persons,
    // though single and Spanish.
    datosMujer w4
        = caso(104, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2024, 1, 10), 4);
    w4.estadoCivil = objetoAuxiliar::Soltera;
    w4.paisOrigen = QStringLiteral("española");
    w4.zonaGeografica = QStringLiteral("Europa");

    // An adolescent victim, new in February with the psychologist ($113$,
    // B14, E6, E62); psychological violence (B0217, B0218B); sent by the 016
    // (B219).
    datosMujer a1 = caso(105, objetoAuxiliar::Menor_victima_violencia_genero, QDate(2024, 2, 1), 5);
    a1.paisOrigen = QStringLiteral("española");
    a1.zonaGeografica = QStringLiteral("Europa");
    a1.procedenciaVictima = objetoAuxiliar::numero_016;
    violencias(a1, objetoAuxiliar::De_14_a_17, {objetoAuxiliar::Violencia_Psicologica});
    citar(a1, QDate(2024, 2, 1), psicologa, objetoAuxiliar::Primera_Atencion);

    // An under-age son, new in April ($114$, three attentions; a log line):
    // two itinerant individual sessions and the point's own group one (F5,
    // F13, F17, one "Expediente Menor: " line); monthly, two individual and
    // one group attention (F79, F94); Romanian (B464 among the sons and
    // daughters), from Europe (B531H).
    datosMujer h1 = caso(106, objetoAuxiliar::Menor_hijo_de_victima, QDate(2024, 4, 1), 6);
    h1.paisOrigen = QStringLiteral("Rumana");
    h1.zonaGeografica = QStringLiteral("Europa");
    citar(h1, QDate(2024, 4, 20), itinerante);
    citar(h1, QDate(2024, 4, 22), itinerante);
    citar(h1, QDate(2024, 4, 25), municipal, objetoAuxiliar::Atencion_grupal);

    // An adult daughter since 2022 ($135$): the itinerant psychologist in May
    // (F3, F15, F80) and social care in June (G3); a physical disability
    // (B705, B740).
    datosMujer m1 = caso(107, objetoAuxiliar::Mayor_hijo_de_victima, QDate(2022, 1, 1), 7);
    m1.discapacidadFisica = true;
    citar(m1, QDate(2024, 5, 2), itinerante);
    citar(m1, QDate(2024, 6, 1), social);

    // The mother of a woman killed, new in May: two legal attentions and one
    // of another professional ($180$ 1, $181$ 3; $116$, H0, H80; J53, J65,
    // J111).
    datosMujer r1 = caso(108, objetoAuxiliar::Familiar_victima_mortal, QDate(2024, 5, 1), 8);
    r1.sexo = objetoAuxiliar::Mujer;
    r1.parentesco = objetoAuxiliar::Padres_Madres;
    citar(r1, QDate(2024, 5, 3), abogada);
    citar(r1, QDate(2024, 5, 20), abogada);
    citar(r1, QDate(2024, 5, 21), otros);

    // A brother (dependant, man): two March psychology attentions ($116$;
    // E1 among the women; J3, J15, J122).
    datosMujer d1 = caso(109, objetoAuxiliar::Otra_persona_dependiente, QDate(2024, 3, 5), 9);
    d1.sexo = objetoAuxiliar::Hombre;
    d1.parentesco = objetoAuxiliar::Hermanos_as;
    citar(d1, QDate(2024, 3, 5), psicologa);
    citar(d1, QDate(2024, 3, 6), psicologa, objetoAuxiliar::Seguimiento, objetoAuxiliar::No);

    // Specialised information, a woman in July (C1, C2, C77, C97).
    datosMujer e5 = caso(110, objetoAuxiliar::Atencion_especializada, QDate(2024, 7, 7), 10);
    e5.motivoConsultaEspecializada = objetoAuxiliar::Violencia_Psicologica_Consulta;
    citar(e5, QDate(2024, 7, 7), social, objetoAuxiliar::Atencion_Especializada);

    // A woman attended only in 2023: the window leaves her out of 2024.
    datosMujer antigua
        = caso(111, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2023, 2, 1), 11);
    antigua.procedenciaVictima = objetoAuxiliar::Policia_Local;
    citar(antigua, QDate(2023, 2, 1), psicologa, objetoAuxiliar::Primera_Atencion);

    return {w1, w2, w3, w4, a1, h1, m1, r1, d1, e5, antigua};
}

using Cifras = QList<QPair<QString, QString>>;

// The hand-worked figures of the annual report, by placeholder.
const Cifras anuales{// A: six groups (new, reopened, continuing, attentions), the totals of
                     // five, the relatives of a woman killed, the services.
                     {"$111$", "1"},
                     {"$112$", "1"},
                     {"$113$", "1"},
                     {"$114$", "1"},
                     {"$115$", "0"},
                     {"$116$", "2"},
                     {"$121$", "1"},
                     {"$131$", "1"},
                     {"$135$", "1"},
                     {"$141$", "10"},
                     {"$142$", "1"},
                     {"$144$", "3"},
                     {"$145$", "2"},
                     {"$146$", "4"},
                     {"$151$", "5"},
                     {"$152$", "1"},
                     {"$153$", "2"},
                     {"$154$", "20"},
                     {"$155$", "6"},
                     {"$156$", "8"},
                     {"$180$", "1"},
                     {"$181$", "3"},
                     {"$A16$", "3"},
                     {"$A21$", "7"},
                     {"$A17$", "3"},
                     {"$A22$", "3"},
                     {"$A18$", "3"},
                     {"$A23$", "5"},
                     {"$A19$", "3"},
                     {"$A24$", "5"},
                     {"$A26$", "0"},
                     {"$A20$", "12"},
                     {"$A25$", "20"},
                     // B: demand, sources, violence, civil status, visits, ages, housing,
                     // rankings, work, legal status, disability.
                     {"$B3$", "1"},
                     {"$B14$", "1"},
                     {"$B25$", "1"},
                     {"$B26$", "1"},
                     {"$B203$", "2"},
                     {"$B219$", "1"},
                     {"$B0216$", "1"},
                     {"$B0217$", "1"},
                     {"$B0218B$", "1"},
                     {"$B0225$", "1"},
                     {"$B0234A$", "1"},
                     {"$B250$", "2"},
                     {"$B253$", "1"},
                     {"$B254$", "2"},
                     {"$B305$", "1"},
                     {"$B306$", "0"},
                     {"$B311$", "1"},
                     {"$B313$", "1"},
                     {"$B325$", "1"},
                     {"$B326$", "1"},
                     {"$B357$", "1"},
                     {"$B371$", "españa"},
                     {"$B401$", "3"},
                     {"$B372$", "desconocida"},
                     {"$B373$", "colombia"},
                     {"$B403$", "1"},
                     {"$B433$", "1"},
                     {"$B374$", "rumania"},
                     {"$B464$", "1"},
                     {"$B375$", "marruecos"},
                     {"$B435$", "1"},
                     {"$B376$", ""},
                     {"$B501$", "europa"},
                     {"$B531$", "3"},
                     {"$B531H$", "1"},
                     {"$B502$", "andes & <sur>"},
                     {"$B503$", "america"},
                     {"$B533A$", "1"},
                     {"$B504$", "africa"},
                     {"$B534A$", "1"},
                     {"$B505$", ""},
                     {"$B655$", "1"},
                     {"$B666$", "2"},
                     {"$B683$", "1"},
                     {"$B705$", "1"},
                     {"$B721$", "1"},
                     {"$B731$", "1"},
                     {"$B740$", "1"},
                     // C and D.
                     {"$C1$", "1"},
                     {"$C2$", "1"},
                     {"$C77$", "1"},
                     {"$C97$", "1"},
                     {"$C126$", "1"},
                     {"$D4$", "1"},
                     {"$D18$", "1"},
                     {"$D27$", "1"},
                     {"$D28$", "1"},
                     // E to H: cases once per record and kind, causes, monthly evolution.
                     {"$E1$", "2"},
                     {"$E6$", "1"},
                     {"$E11$", "1"},
                     {"$E25$", "2"},
                     {"$E26$", "1"},
                     {"$E27$", "1"},
                     {"$E52$", "1"},
                     {"$E62$", "1"},
                     {"$E63$", "2"},
                     {"$E78$", "4"},
                     {"$E113$", "0"},
                     {"$E129$", "1"},
                     {"$E140$", "6"},
                     {"$F3$", "1"},
                     {"$F5$", "1"},
                     {"$F13$", "1"},
                     {"$F15$", "1"},
                     {"$F17$", "1"},
                     {"$F25$", "1"},
                     {"$F26$", "1"},
                     {"$F28$", "2"},
                     {"$F31$", "2"},
                     {"$F64$", "1"},
                     {"$F79$", "2"},
                     {"$F94$", "1"},
                     {"$F80$", "1"},
                     {"$F140$", "3"},
                     {"$G1$", "1"},
                     {"$G2$", "1"},
                     {"$G3$", "1"},
                     {"$G10$", "3"},
                     {"$G140$", "3"},
                     {"$H0$", "1"},
                     {"$H1$", "1"},
                     {"$H3$", "1"},
                     {"$H10$", "3"},
                     {"$H24$", "1"},
                     {"$H69$", "1"},
                     {"$H84$", "2"},
                     {"$H80$", "2"},
                     {"$H140$", "5"},
                     // I, J and the grants.
                     {"$I21$", "1"},
                     {"$I40$", "2"},
                     {"$I41$", "1"},
                     {"$I50$", "1"},
                     {"$I52$", "1"},
                     {"$J3$", "1"},
                     {"$J15$", "2"},
                     {"$J53$", "1"},
                     {"$J65$", "2"},
                     {"$J97$", "2"},
                     {"$J99$", "2"},
                     {"$J100$", "4"},
                     {"$J111$", "1"},
                     {"$J122$", "1"},
                     {"$1243$", "1"},
                     {"$1248$", "1"},
                     {"$1240$", "2"}};

// The first half: W3 (September) and the specialised consultation (July)
// are out, and so are the lawyer's September attentions.
const Cifras semestrales{{"$111$", "1"},  {"$121$", "1"},  {"$131$", "0"},  {"$141$", "8"},
                         {"$135$", "1"},  {"$151$", "5"},  {"$152$", "1"},  {"$153$", "1"},
                         {"$154$", "18"}, {"$155$", "6"},  {"$156$", "7"},  {"$A16$", "3"},
                         {"$A18$", "2"},  {"$A23$", "3"},  {"$A20$", "11"}, {"$A25$", "18"},
                         {"$1243$", "1"}, {"$1248$", "1"}, {"$1240$", "2"}};

// The report object with the steps of a run open to the test.
class memoria2024Abierta : public Memoria2024
{
public:
    using Memoria::ejecutarGrupo;
    using Memoria::finalizarExportacion;
    using Memoria::iniciarExportacion;
    using Memoria2024::Memoria2024;
};

} // namespace

class tst_informe2024 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }
    void informes_data();
    void informes();
    void tablasNuevas();
    void guardadoFallido();
};

void tst_informe2024::informes_data()
{
    QTest::addColumn<int>("periodo");
    QTest::addColumn<Cifras>("esperados");
    QTest::newRow("anual") << 0 << anuales;
    QTest::newRow("primer semestre") << 1 << semestrales;
}

void tst_informe2024::informes()
{
    QFETCH(int, periodo);
    QFETCH(Cifras, esperados);
    informeLeido informe;
    QVERIFY(informe.sembrar(casos()));
    QVERIFY2(informe.generar(QStringLiteral("2024"), periodo, 2024, QStringLiteral("Memoria 2024")),
             qPrintable(informe.error));
    QCOMPARE(informe.generado.urls, QList<QUrl>{QUrl::fromLocalFile(informe.ruta)});
    QCOMPARE(informe.generado.propuesto, nombrePropuesto(periodo));
    const pruebas::EntornoSettings &entorno = informe.entorno;
    QVERIFY(entorno.logContiene(
        periodo == 0 ? QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2024")
                     : QStringLiteral("Comienzo de la Exportacion de la Memoria Semestral 2024")));
    QVERIFY(entorno.logContiene(QStringLiteral("Expediente Menor hijo de victima: 106")));
    QVERIFY(entorno.logContiene(QStringLiteral("Numero de Citas de Profesional Desconocido: 0")));
    if (periodo == 0) {
        QVERIFY(entorno.logContiene(QStringLiteral("Expediente Menor: 106")));
        QVERIFY(entorno.logContiene(QStringLiteral(
            "Expediente que no entra en esta tabla del tipo: Mujer_victima_violencia_genero en "
            "el Expediente: 101")));
    }

    QCOMPARE(diferencias(informe.celdas, esperados).join(QLatin1Char('\n')), QString());
    // No cell keeps a placeholder.
    QCOMPARE(celdasConMarcador(informe.documento).join(QStringLiteral(", ")), QString());
    const QStringList &parrafos = informe.documento.parrafos;
    QVERIFY(parrafos.contains(QStringLiteral("Ayuntamiento de Desarrollo")));
    if (periodo == 1)
        QVERIFY(parrafos.contains(QStringLiteral("- PERIODO ENERO - JUNIO - ")));
    else
        QVERIFY(parrafos.contains(QStringLiteral("- AÑO 2024 -")));

    // The municipality's logo in the first picture of both reports; the fixed
    // picture as the template has it.
    QVERIFY(conLogoMunicipio(informe.ruta, QStringLiteral("word/media/image1.png")));
    QCOMPARE(
        pruebasOffice::entradaPaquete(informe.ruta, QStringLiteral("word/media/image2.jpeg")),
        pruebasOffice::entradaPaquete(informe.plantilla, QStringLiteral("word/media/image2.jpeg")));
}

void tst_informe2024::tablasNuevas()
{
    // Year 2024 in the report window: the buttons of the three tables that
    // begin that year show them.
    pruebas::EntornoSettings entorno;
    QVERIFY(pruebas::sembrarMujeres(entorno, casos()));
    vistaInformes ventana(entorno.settings(), nullptr);
    ventana.inicializarInforme();
    pruebas::escribir(&ventana, QStringLiteral("comboBox"), QStringLiteral("2024"));
    QStringList titulos;
    QList<QStringList> filas;
    pruebas::ConductorDialogos conductor;
    for (int i = 0; i < 3; ++i)
        conductor.responder([&](QWidget *w) {
            titulos << w->windowTitle();
            auto *tabla = w->findChild<QTableView *>();
            QVERIFY(tabla && tabla->model());
            QStringList fila;
            for (int c = 0; c < tabla->model()->columnCount(); ++c)
                fila << tabla->model()->index(0, c).data().toString();
            filas << fila;
            static_cast<QDialog *>(w)->reject();
        });
    for (const QString boton :
         {"AtencionFamiliaresVictimaMortal", "hijosVisitasPaternas", "centroEmergencia"})
        pruebas::pulsar(&ventana, boton);
    QVERIFY(conductor.esperarTerminado());
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QCOMPARE(
        titulos,
        (QStringList{"A. Personas y Atenciones a Familiares de Víctima Mortal",
                     "Hijas e Hijos con Visitas Paternas (Con el Agresor)", "Centro Emergencia"}));
    QCOMPARE(filas, (QList<QStringList>{{"1", "3"}, {"A traves de PEF", "1"}, {"2", "1"}}));
}

void tst_informe2024::guardadoFallido()
{
    // A whole 2024 run over an existing report whose save fails: the box, the
    // old file whole and alone, nothing opened, the cursor back.
    pruebas::EntornoSettings entorno;
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("Memoria 2024.docx"));
    const QByteArray anterior("el informe del año pasado");
    QVERIFY(pruebas::escribirFichero(ruta, anterior));
    memoria2024Abierta memoria(entorno.settings(), casos(), 0);
    pruebas::ConductorDialogos conductor;
    pruebas::CapturaUrls captura;
    conductor.responder([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        QVERIFY(d);
        d->setDirectory(carpeta.path());
        pruebas::escribir(d, QStringLiteral("fileNameEdit"), QStringLiteral("Memoria 2024"));
        conductor.pulsarEnMensaje(QMessageBox::Yes);
        static_cast<QDialog *>(d)->accept();
    });
    QVERIFY(memoria.iniciarExportacion(QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA"), true));
    for (const QString grupo : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "Ayudas"})
        memoria.ejecutarGrupo(grupo);
    // The text that cannot be saved.
    memoria.exportWord.setTextoDocumento("<w:document><sin cerrar");
    conductor.pulsarEnMensaje();
    memoria.finalizarExportacion();
    QVERIFY(conductor.esperarTerminado());
    QVERIFY(conductor.mensajes.last().startsWith(QStringLiteral("Error al guardar el fichero")));
    QCOMPARE(pruebas::leerFichero(ruta), anterior);
    QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Memoria 2024.docx")});
    QVERIFY(captura.urls.isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(tst_informe2024)
#include "tst_informe2024.moc"
