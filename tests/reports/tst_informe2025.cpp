// The 2025 reports end to end: case files stored through the real store, the
// report window opened as the main window opens it, a year and a period
// chosen and "Generar Informe" pressed; python-docx then reads the saved
// document and finds the figures worked out by hand below, in cells of every
// section. 2025 itself, "Todos los años", 2021 and 2026 all give the 2025
// document, whose date tests count 2025 alone: a case file of 2024 counts
// only in the statistics without one. With no case file at all every cell
// reads "0" and no placeholder is left, in both documents.

#include <QtTest>

#include <QMessageBox>
#include <QRegularExpression>

#include "informesPrueba.h"

using namespace informesPrueba;
using datosMujer = objetoAuxiliar::datosMujer;
using Cifras = QList<QPair<QString, QString>>;

namespace {

void derivarEl(datosMujer &m, const QDate &fecha)
{
    derivar(m, objetoAuxiliar::Derivacion_SAVG, fecha);
}

void concederAyuda(datosMujer &m, int tipo, const QDate &decreto)
{
    ayuda(m, tipo, objetoAuxiliar::Se_Concede);
    m.ayudas.last().fechaDecreto = decreto;
}

void orden(datosMujer &m, int momento)
{
    objetoAuxiliar::datosOrdenJudicial o;
    o.estadoEnBaseDatos = 1;
    o.id = m.id;
    o.momentoJuridico = momento;
    m.ordenesJudiciales << o;
}

// The case files, and beside each what it adds.
QList<datosMujer> casos()
{
    // W1, a new woman in March and a registered partner (B253), sent by the
    // local police (B203); digital violence as an adult (B0216, B0234A);
    // aged 26 to 40 (B313). Six attentions ($111$, $141$), one of them by the
    // itinerant child psychologist (the mothers' row, $112$, $142$); the
    // first in March (B3); a crisis in April (D4, D18); psychology in March
    // and April (E1, E63, E64, E78, E79), social care in May and September
    // (G1), the lawyer in June (H0). She left psychology with partial
    // achievement in October (E52). Referral to the SAVG in April (I21), an
    // admitted request in June (I40, I41), ATENPRO in March (I50), transport
    // granted in February (1248) and housing in September (1243); the same
    // three dated in late 2024 count nowhere. Her last court order's stage
    // is 5 (B294).
    datosMujer w1 = caso(201, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2025, 3, 1), 1);
    w1.procedenciaVictima = objetoAuxiliar::Policia_Local;
    w1.estadoCivil = objetoAuxiliar::Pareja_de_hecho;
    violencias(w1, objetoAuxiliar::De_26_a_40, {objetoAuxiliar::Violencia_Digital});
    citar(w1, QDate(2025, 3, 1), psicologa, objetoAuxiliar::Primera_Atencion);
    citar(w1, QDate(2025, 4, 10), psicologa, objetoAuxiliar::Atencion_Crisis);
    citar(w1, QDate(2025, 5, 10), social);
    citar(w1, QDate(2025, 5, 15), itinerante);
    citar(w1, QDate(2025, 6, 2), abogada);
    citar(w1, QDate(2025, 9, 15), social);
    w1.asesoriaPsicologica.bajaFecha = QDate(2025, 10, 1);
    w1.asesoriaPsicologica.motivoBaja = objetoAuxiliar::Consecucion_de_objetivos_parcial;
    derivarEl(w1, QDate(2024, 12, 20));
    derivarEl(w1, QDate(2025, 4, 1));
    solicitarCentro(w1, objetoAuxiliar::Solicitud_Admitida, QDate(2024, 11, 1));
    solicitarCentro(w1, objetoAuxiliar::Solicitud_Admitida, QDate(2025, 6, 1));
    w1.atenpro.estadoEnBaseDatos = 1;
    w1.atenpro.tipoGestion = objetoAuxiliar::Ordinarias;
    w1.atenpro.fechaAlta = QDate(2025, 3, 2);
    concederAyuda(w1, objetoAuxiliar::Transporte, QDate(2024, 10, 1));
    concederAyuda(w1, objetoAuxiliar::Transporte, QDate(2025, 2, 1));
    concederAyuda(w1, objetoAuxiliar::Acceso_A_La_Vivienda, QDate(2025, 9, 1));
    orden(w1, 3);
    orden(w1, 5);

    // W2, a widow (B254) whose case was closed in 2023 and is open again
    // ($121$): social care and the lawyer in February (G2, H1).
    datosMujer w2 = caso(202, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2020, 5, 1), 2);
    w2.annoAtencion = 2025;
    w2.estadoCivil = objetoAuxiliar::Viuda;
    w2.baja.estadoEnBaseDatos = 1;
    w2.baja.fechaBaja = QDate(2023, 6, 1);
    w2.baja.baja = false;
    citar(w2, QDate(2025, 2, 5), social);
    citar(w2, QDate(2025, 2, 6), abogada);

    // An adolescent victim, new in February with the psychologist ($113$,
    // B14, E6, E62); psychological violence (B0217, B0218B), aged 14 to 17
    // (B311); sent by the 016 (B219).
    datosMujer a1 = caso(203, objetoAuxiliar::Menor_victima_violencia_genero, QDate(2025, 2, 1), 3);
    a1.procedenciaVictima = objetoAuxiliar::numero_016;
    violencias(a1, objetoAuxiliar::De_14_a_17, {objetoAuxiliar::Violencia_Psicologica});
    citar(a1, QDate(2025, 2, 1), psicologa, objetoAuxiliar::Primera_Atencion);

    // An under-age son, new in April ($114$, three attentions): two
    // itinerant sessions and the point's own group one (F5, F13, F17; F64,
    // F79, F94).
    datosMujer h1 = caso(204, objetoAuxiliar::Menor_hijo_de_victima, QDate(2025, 4, 1), 4);
    citar(h1, QDate(2025, 4, 20), itinerante);
    citar(h1, QDate(2025, 4, 22), itinerante);
    citar(h1, QDate(2025, 4, 25), municipal, objetoAuxiliar::Atencion_grupal);

    // The mother of a woman killed, new in May with the lawyer twice ($116$,
    // $180$, $181$, H0, H65, H80; J53, J65, J111).
    datosMujer r1 = caso(205, objetoAuxiliar::Familiar_victima_mortal, QDate(2025, 5, 1), 5);
    r1.sexo = objetoAuxiliar::Mujer;
    r1.parentesco = objetoAuxiliar::Padres_Madres;
    citar(r1, QDate(2025, 5, 3), abogada);
    citar(r1, QDate(2025, 5, 20), abogada);

    // Specialised information, a woman in July (C1, C2, C77, C97).
    datosMujer e5 = caso(206, objetoAuxiliar::Atencion_especializada, QDate(2025, 7, 7), 6);
    e5.motivoConsultaEspecializada = objetoAuxiliar::Violencia_Psicologica_Consulta;
    citar(e5, QDate(2025, 7, 7), social, objetoAuxiliar::Atencion_Especializada);

    // A single woman attended only in 2024, sent by the 016, with a referral,
    // a request and a granted aid of 2024: without a year chosen she counts
    // where no date is tested (B250, B219, in intervention in $131$), not in
    // I21, I40 or 1248.
    datosMujer antigua
        = caso(207, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2024, 2, 1), 7);
    antigua.estadoCivil = objetoAuxiliar::Soltera;
    antigua.procedenciaVictima = objetoAuxiliar::numero_016;
    citar(antigua, QDate(2024, 2, 1), psicologa, objetoAuxiliar::Primera_Atencion);
    derivarEl(antigua, QDate(2024, 3, 1));
    solicitarCentro(antigua, objetoAuxiliar::Solicitud_Admitida, QDate(2024, 3, 1));
    concederAyuda(antigua, objetoAuxiliar::Transporte, QDate(2024, 3, 1));

    // A divorced woman of 2021 with a transport aid decreed in January 2025:
    // the report for 2021 is the 2025 one and counts that aid (B252, 1248).
    datosMujer vieja
        = caso(208, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2021, 3, 1), 8);
    vieja.estadoCivil = objetoAuxiliar::Divorciada;
    citar(vieja, QDate(2021, 3, 1), social);
    concederAyuda(vieja, objetoAuxiliar::Transporte, QDate(2025, 1, 5));

    // A married woman of 2026 referred in November 2025: the report for 2026
    // counts that referral (B251, I21).
    datosMujer futura
        = caso(209, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2026, 1, 10), 9);
    futura.estadoCivil = objetoAuxiliar::Casada;
    citar(futura, QDate(2026, 1, 10), psicologa, objetoAuxiliar::Primera_Atencion);
    derivarEl(futura, QDate(2025, 11, 1));

    return {w1, w2, a1, h1, r1, e5, antigua, vieja, futura};
}

// The hand-worked figures of the 2025 annual report, by placeholder.
const Cifras anuales2025{// A
                         {"$111$", "1"},
                         {"$112$", "1"},
                         {"$113$", "1"},
                         {"$114$", "1"},
                         {"$116$", "1"},
                         {"$121$", "1"},
                         {"$131$", "0"},
                         {"$141$", "8"},
                         {"$142$", "1"},
                         {"$143$", "1"},
                         {"$144$", "3"},
                         {"$146$", "2"},
                         {"$151$", "4"},
                         {"$152$", "1"},
                         {"$154$", "14"},
                         {"$155$", "5"},
                         {"$156$", "5"},
                         {"$180$", "1"},
                         {"$181$", "2"},
                         {"$A16$", "2"},
                         {"$A21$", "3"},
                         {"$A17$", "2"},
                         {"$A22$", "3"},
                         {"$A18$", "3"},
                         {"$A23$", "4"},
                         {"$A19$", "2"},
                         {"$A24$", "4"},
                         {"$A20$", "9"},
                         {"$A25$", "14"},
                         // B
                         {"$B3$", "1"},
                         {"$B14$", "1"},
                         {"$B25$", "1"},
                         {"$B26$", "1"},
                         {"$B203$", "1"},
                         {"$B219$", "1"},
                         {"$B0216$", "1"},
                         {"$B0217$", "1"},
                         {"$B0218B$", "1"},
                         {"$B0234A$", "1"},
                         {"$B250$", "0"},
                         {"$B251$", "0"},
                         {"$B252$", "0"},
                         {"$B253$", "1"},
                         {"$B254$", "1"},
                         {"$B294$", "1"},
                         {"$B311$", "1"},
                         {"$B313$", "1"},
                         // C, D
                         {"$C1$", "1"},
                         {"$C2$", "1"},
                         {"$C77$", "1"},
                         {"$C97$", "1"},
                         {"$C126$", "1"},
                         {"$D4$", "1"},
                         {"$D18$", "1"},
                         {"$D27$", "1"},
                         {"$D28$", "1"},
                         // E to H
                         {"$E1$", "1"},
                         {"$E6$", "1"},
                         {"$E25$", "1"},
                         {"$E26$", "1"},
                         {"$E52$", "1"},
                         {"$E62$", "1"},
                         {"$E63$", "1"},
                         {"$E64$", "1"},
                         {"$E78$", "1"},
                         {"$E79$", "1"},
                         {"$E140$", "3"},
                         {"$F5$", "1"},
                         {"$F13$", "1"},
                         {"$F17$", "1"},
                         {"$F26$", "1"},
                         {"$F31$", "1"},
                         {"$F64$", "1"},
                         {"$F79$", "2"},
                         {"$F94$", "1"},
                         {"$G1$", "1"},
                         {"$G2$", "1"},
                         {"$G10$", "2"},
                         {"$G62$", "1"},
                         {"$G140$", "3"},
                         {"$H0$", "2"},
                         {"$H1$", "1"},
                         {"$H10$", "3"},
                         {"$H65$", "1"},
                         {"$H80$", "2"},
                         {"$H140$", "4"},
                         // I, J, grants
                         {"$I21$", "1"},
                         {"$I40$", "1"},
                         {"$I41$", "1"},
                         {"$I50$", "1"},
                         {"$I52$", "1"},
                         {"$J53$", "1"},
                         {"$J65$", "2"},
                         {"$J99$", "2"},
                         {"$J111$", "1"},
                         {"$1243$", "1"},
                         {"$1248$", "1"},
                         {"$1240$", "2"}};

// Without a year: every case file. The 2024 woman adds to the single women,
// the 016 and the continuing cases only; the 2021 and 2026 women add their
// civil states, the 2025 aid and the 2025 referral.
const Cifras todosLosAnnos{{"$B250$", "1"}, {"$B251$", "1"}, {"$B252$", "1"}, {"$B253$", "1"},
                           {"$B254$", "1"}, {"$B219$", "2"}, {"$131$", "3"},  {"$141$", "8"},
                           {"$I21$", "2"},  {"$I40$", "1"},  {"$1248$", "2"}, {"$1240$", "3"},
                           {"$E140$", "3"}};

const Cifras de2021{{"$B252$", "1"}, {"$B253$", "0"}, {"$131$", "1"}, {"$141$", "0"},
                    {"$1248$", "1"}, {"$1240$", "1"}, {"$I21$", "0"}};

const Cifras de2026{{"$B251$", "1"}, {"$B253$", "0"}, {"$131$", "1"},
                    {"$141$", "0"},  {"$I21$", "1"},  {"$1248$", "0"}};

// The halves: the first leaves out the September attention and the housing
// grant; the second holds W1 (September) alone, the July consultation being
// no section A case.
const Cifras primerSemestre{{"$111$", "1"},  {"$121$", "1"},  {"$141$", "7"}, {"$154$", "13"},
                            {"$A17$", "2"},  {"$A22$", "2"},  {"$A20$", "9"}, {"$A25$", "13"},
                            {"$1248$", "1"}, {"$1243$", "0"}, {"$1240$", "1"}};
const Cifras segundoSemestre{{"$111$", "1"}, {"$121$", "0"},  {"$141$", "1"},  {"$142$", "0"},
                             {"$154$", "1"}, {"$A17$", "1"},  {"$A22$", "1"},  {"$A20$", "1"},
                             {"$A25$", "1"}, {"$1248$", "0"}, {"$1243$", "1"}, {"$1240$", "1"}};

// Every placeholder still in a document's text.
QStringList marcadoresQueQuedan(const QString &ruta)
{
    static const QRegularExpression patron(QStringLiteral("\\$[A-Z0-9]+\\$"));
    const QString texto = QString::fromUtf8(
        pruebasOffice::entradaPaquete(ruta, QStringLiteral("word/document.xml")));
    QStringList quedan;
    auto it = patron.globalMatch(texto);
    while (it.hasNext())
        quedan << it.next().captured();
    return quedan;
}

} // namespace

class tst_informe2025 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }
    void informes_data();
    void informes();
    void sinExpedientes_data();
    void sinExpedientes();
    void botonesDeOtrosAnnos();
};

void tst_informe2025::informes_data()
{
    QTest::addColumn<QString>("anno");
    QTest::addColumn<int>("periodo");
    QTest::addColumn<Cifras>("esperados");
    QTest::newRow("2025") << "2025" << 0 << anuales2025;
    QTest::newRow("2025, primer semestre") << "2025" << 1 << primerSemestre;
    QTest::newRow("2025, segundo semestre") << "2025" << 2 << segundoSemestre;
    QTest::newRow("todos los años") << "Todos los años" << 0 << todosLosAnnos;
    QTest::newRow("2021") << "2021" << 0 << de2021;
    QTest::newRow("2026") << "2026" << 0 << de2026;
}

void tst_informe2025::informes()
{
    QFETCH(QString, anno);
    QFETCH(int, periodo);
    QFETCH(Cifras, esperados);
    if (anno == QLatin1String("2026") && QDate::currentDate().year() < 2026)
        QSKIP("The window offers no year after the current one");
    informeLeido informe;
    QVERIFY(informe.sembrar(casos()));
    QVERIFY2(informe.generar(anno, periodo, 2025, QStringLiteral("Memoria")),
             qPrintable(informe.error));
    QCOMPARE(informe.generado.urls, QList<QUrl>{QUrl::fromLocalFile(informe.ruta)});
    QCOMPARE(informe.generado.propuesto, nombrePropuesto(periodo));
    QVERIFY(informe.entorno.logContiene(
        periodo == 0 ? QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2025")
                     : QStringLiteral("Comienzo de la Exportacion de la Memoria Semestral 2025")));

    // The cells of the 2025 template, read back by python-docx.
    QCOMPARE(diferencias(informe.celdas, esperados).join(QLatin1Char('\n')), QString());
    QCOMPARE(marcadoresQueQuedan(informe.ruta), QStringList());
    QVERIFY(informe.documento.parrafos.contains(QStringLiteral("Ayuntamiento de Desarrollo")));
    const QStringList portadas{QStringLiteral("- AÑO 2025 -"),
                               QStringLiteral("- PERIODO ENERO - JUNIO - "),
                               QStringLiteral("- PERIODO JULIO - DICIEMBRE - ")};
    QVERIFY(informe.documento.parrafos.contains(portadas.at(periodo)));

    // The municipality's logo in the second picture; the first as the
    // template has it.
    QVERIFY(conLogoMunicipio(informe.ruta, QStringLiteral("word/media/image2.png")));
    const QByteArray fija = pruebasOffice::entradaPaquete(informe.plantilla,
                                                          QStringLiteral("word/media/image1.jpeg"));
    QVERIFY(!fija.isEmpty());
    QCOMPARE(pruebasOffice::entradaPaquete(informe.ruta, QStringLiteral("word/media/image1.jpeg")),
             fija);
}

void tst_informe2025::sinExpedientes_data()
{
    QTest::addColumn<int>("periodo");
    QTest::newRow("anual") << 0;
    QTest::newRow("primer semestre") << 1;
    QTest::newRow("segundo semestre") << 2;
}

void tst_informe2025::sinExpedientes()
{
    // No case file: the window offers "Todos los años" alone, and every cell
    // of either document reads "0".
    QFETCH(int, periodo);
    informeLeido informe;
    QVERIFY2(
        informe.generar(QStringLiteral("Todos los años"), periodo, 2025, QStringLiteral("Vacia")),
        qPrintable(informe.error));
    QCOMPARE(marcadoresQueQuedan(informe.ruta), QStringList());
    QCOMPARE(informe.celdas.size(), periodo == 0 ? 839 : 51);
    QStringList noCero;
    for (auto it = informe.celdas.cbegin(); it != informe.celdas.cend(); ++it) {
        if (it.value() != QLatin1String("0"))
            noCero << it.key() + QStringLiteral(" = ") + it.value();
    }
    QVERIFY2(noCero.isEmpty(), qPrintable(noCero.join(QLatin1Char('\n'))));
}

void tst_informe2025::botonesDeOtrosAnnos()
{
    // 2026 is served by the 2025 class: the tables that begin in 2024 show
    // theirs, and so do E to H; 2021 refuses the former.
    if (QDate::currentDate().year() < 2026)
        QSKIP("The window offers no year after the current one");
    pruebas::EntornoSettings entorno;
    QVERIFY(pruebas::sembrarMujeres(entorno, casos()));
    vistaInformes ventana(entorno.settings(), nullptr);
    ventana.inicializarInforme();
    auto pulsarYVer = [&](const QString &boton) {
        pruebas::ConductorDialogos conductor;
        QString visto;
        conductor.responder([&](QWidget *w) {
            auto *caja = qobject_cast<QMessageBox *>(w);
            visto = caja ? caja->text() : w->windowTitle();
            static_cast<QDialog *>(w)->reject();
        });
        pruebas::pulsar(&ventana, boton);
        conductor.esperarTerminado();
        return visto;
    };
    pruebas::escribir(&ventana, QStringLiteral("comboBox"), QStringLiteral("2026"));
    QCOMPARE(pulsarYVer(QStringLiteral("centroEmergencia")), QStringLiteral("Centro Emergencia"));
    QCOMPARE(pulsarYVer(QStringLiteral("asesoriaJuridica")),
             QStringLiteral("Asistencia Judicial mujeres"));
    pruebas::escribir(&ventana, QStringLiteral("comboBox"), QStringLiteral("2021"));
    QCOMPARE(pulsarYVer(QStringLiteral("centroEmergencia")), QStringLiteral("Tabla no disponible"));
    QCOMPARE(pulsarYVer(QStringLiteral("asesoriaJuridica")),
             QStringLiteral("Asistencia Judicial mujeres"));
}

QTEST_MAIN(tst_informe2025)
#include "tst_informe2025.moc"
