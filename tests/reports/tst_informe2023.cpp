// The 2023 reports end to end: a few case files stored through the real
// store, the report window opened as the main window opens it, year 2023 and
// "Generar Informe" for the whole year and for the first half; python-docx
// then reads the saved documents and finds the figures worked out by hand
// below in cells of every section, and the municipality's logo where each
// template keeps it.

#include <QtTest>

#include "informesPrueba.h"

using namespace informesPrueba;
using datosMujer = objetoAuxiliar::datosMujer;

namespace {

// The case files, and beside each what it adds (A: section A, and so on; the
// first half of the year in brackets where it differs).
QList<datosMujer> casos()
{
    // W1, new woman: A1, A11 (5 attentions); psychology 3, social 1, legal 1.
    // B5: her first appointment of the year in list order is May's social
    // one, though March's comes earlier; police (B203); married; "Española"
    // ranks first; violence 1 and 7 as an adult (B0216, B0220, B0233); D4/D18
    // crisis in April; E1 three new psychology attentions (the service's
    // closure reason alone does not make them closures); E63/E78 in March,
    // one waiting 42 days (E113); E53 left by abandonment; G1, G65 in
    // May; H1, H66 in June; I6 two referrals to social services; I50 ATENPRO
    // registered; 1243 a housing grant, a denied one not.
    datosMujer w1 = caso(101, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2023, 3, 1), 1);
    w1.procedenciaVictima = objetoAuxiliar::Policia_Local;
    w1.estadoCivil = objetoAuxiliar::Casada;
    w1.paisOrigen = QStringLiteral("Española");
    violencias(w1, objetoAuxiliar::De_26_a_40,
               {objetoAuxiliar::Violencia_Fisica, objetoAuxiliar::Agresiones_Sexuales});
    citar(w1, QDate(2023, 5, 10), social);
    citar(w1, QDate(2023, 3, 1), psicologa, objetoAuxiliar::Primera_Atencion);
    citar(w1, QDate(2023, 3, 15), psicologa, objetoAuxiliar::Seguimiento, objetoAuxiliar::No, 42);
    citar(w1, QDate(2023, 4, 4), psicologa, objetoAuxiliar::Atencion_Crisis);
    citar(w1, QDate(2023, 6, 1), abogada);
    citar(w1, QDate(2023, 6, 2), abogada, objetoAuxiliar::Seguimiento, objetoAuxiliar::Desconocido);
    w1.asesoriaPsicologica.bajaFecha = QDate(2023, 10, 1);
    w1.asesoriaPsicologica.motivoBaja = objetoAuxiliar::Abandono;
    derivar(w1, objetoAuxiliar::Servicios_Sociales, QDate(2023, 4, 1));
    derivar(w1, objetoAuxiliar::Servicios_Sociales, QDate(2023, 4, 2));
    w1.atenpro.tipoGestion = objetoAuxiliar::Ordinarias;
    w1.atenpro.fechaAlta = QDate(2023, 3, 2);
    ayuda(w1, objetoAuxiliar::Acceso_A_La_Vivienda, objetoAuxiliar::Se_Concede);
    ayuda(w1, objetoAuxiliar::Acceso_A_La_Vivienda, objetoAuxiliar::Denegada);
    // An aggressor from Peru: a key with no victim, ranked last.
    agresor(w1, QStringLiteral("Perú"));

    // W2, continuing from 2022 (A6, E2): one March psychology attention;
    // police; single; from Morocco; a granted transport grant, only in the
    // total 1240.
    datosMujer w2 = caso(102, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2022, 5, 1), 2);
    w2.procedenciaVictima = objetoAuxiliar::Policia_Local;
    w2.estadoCivil = objetoAuxiliar::Soltera;
    w2.paisOrigen = QStringLiteral("marroquí");
    citar(w2, QDate(2023, 3, 20), psicologa);
    ayuda(w2, objetoAuxiliar::Transporte, objetoAuxiliar::Se_Concede);

    // W3, new woman in September (B9) with the lawyer twice (H69, H84), who
    // left legal advice voluntarily (H24) and whose case was closed in
    // November: both attentions are closures (H3), which the document's
    // total leaves out (H10); no nationality.
    datosMujer w3 = caso(103, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2023, 9, 1), 3);
    w3.paisOrigen.clear();
    citar(w3, QDate(2023, 9, 1), abogada, objetoAuxiliar::Primera_Atencion);
    citar(w3, QDate(2023, 9, 10), abogada);
    w3.asesoriaJuridica.bajaFecha = QDate(2023, 11, 1);
    w3.asesoriaJuridica.motivoBaja = objetoAuxiliar::Baja_Voluntaria;
    w3.baja.estadoEnBaseDatos = 1;
    w3.baja.baja = true;
    w3.baja.fechaBajaExpediente = QDate(2023, 11, 2);
    w3.baja.fechaBaja = QDate(2023, 11, 2);

    // An adolescent victim, new in February with the psychologist (A2, B14,
    // E6, E62); psychological violence (B0217, B0219); referred by the crime
    // victims' office, a source only the table shows.
    datosMujer a1 = caso(104, objetoAuxiliar::Menor_victima_violencia_genero, QDate(2023, 2, 1), 4);
    a1.paisOrigen = QStringLiteral("española");
    a1.procedenciaVictima = objetoAuxiliar::Oficina_atencion_victimas_delitos_OAVD;
    violencias(a1, objetoAuxiliar::De_14_a_17, {objetoAuxiliar::Violencia_Psicologica});
    citar(a1, QDate(2023, 2, 1), psicologa, objetoAuxiliar::Primera_Atencion);

    // A child of a victim with both child psychologists in April (A3, A13,
    // A19): the itinerant group session first (F21), then the point's own
    // individual one (F6); in the monthly table the group session counts as
    // individual too (F79 2, F94 1).
    datosMujer h1 = caso(105, objetoAuxiliar::Menor_hijo_de_victima, QDate(2023, 4, 1), 5);
    citar(h1, QDate(2023, 4, 21), itinerante, objetoAuxiliar::Atencion_grupal);
    citar(h1, QDate(2023, 4, 20), municipal);

    // A brother (dependant, man): two March psychology attentions (J3, J15;
    // E1 as a woman's column, E63), kinship 3 (J122).
    datosMujer d1 = caso(106, objetoAuxiliar::Otra_persona_dependiente, QDate(2023, 3, 5), 6);
    d1.sexo = objetoAuxiliar::Hombre;
    d1.parentesco = objetoAuxiliar::Hermanos_as;
    citar(d1, QDate(2023, 3, 5), psicologa);
    citar(d1, QDate(2023, 3, 6), psicologa, objetoAuxiliar::Seguimiento, objetoAuxiliar::No);

    // Specialised information, a woman in July (C1, C2, C77, C97); not in the
    // first half.
    datosMujer e5 = caso(107, objetoAuxiliar::Atencion_especializada, QDate(2023, 7, 7), 7);
    e5.motivoConsultaEspecializada = objetoAuxiliar::Violencia_Psicologica_Consulta;
    citar(e5, QDate(2023, 7, 7), social, objetoAuxiliar::Atencion_Especializada);

    // An adult son, new in June with the social worker (A4, A14; G1, G66).
    datosMujer o1 = caso(108, objetoAuxiliar::Mayor_hijo_de_victima, QDate(2023, 6, 1), 8);
    citar(o1, QDate(2023, 6, 1), social);

    // A woman attended only in 2022: the window leaves her out of 2023.
    datosMujer antigua
        = caso(109, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2022, 2, 1), 9);
    antigua.procedenciaVictima = objetoAuxiliar::Policia_Local;
    citar(antigua, QDate(2022, 2, 1), psicologa, objetoAuxiliar::Primera_Atencion);

    return {w1, w2, w3, a1, h1, d1, e5, o1, antigua};
}

using Cifras = QList<QPair<QString, QString>>;

// The hand-worked figures of the annual report, by placeholder.
const Cifras anuales{// A: persons by kind and services by first-matching area.
                     {"$A1$", "2"},
                     {"$A6$", "1"},
                     {"$A11$", "8"},
                     {"$A2$", "1"},
                     {"$A3$", "1"},
                     {"$A13$", "2"},
                     {"$A4$", "2"},
                     {"$A14$", "3"},
                     {"$A5$", "6"},
                     {"$A10$", "1"},
                     {"$A15$", "14"},
                     {"$A16$", "4"},
                     {"$A21$", "7"},
                     {"$A17$", "2"},
                     {"$A18$", "2"},
                     {"$A23$", "3"},
                     {"$A19$", "1"},
                     {"$A24$", "2"},
                     {"$A20$", "9"},
                     {"$A25$", "14"},
                     // B: new cases per month, source, violence, civil status, rankings.
                     {"$B3$", "0"},
                     {"$B5$", "1"},
                     {"$B9$", "1"},
                     {"$B14$", "1"},
                     {"$B25$", "2"},
                     {"$B26$", "1"},
                     {"$B203$", "2"},
                     {"$B215$", "0"},
                     {"$B0216$", "1"},
                     {"$B0217$", "1"},
                     {"$B0219$", "1"},
                     {"$B0220$", "1"},
                     {"$B0233$", "1"},
                     {"$B250$", "1"},
                     {"$B251$", "1"},
                     {"$B254$", "2"},
                     {"$B371$", "españa"},
                     {"$B401$", "2"},
                     {"$B372$", "marruecos"},
                     {"$B373$", "desconocida"},
                     {"$B374$", "peru"},
                     {"$B404$", "0"},
                     {"$B434$", "1"},
                     {"$B375$", ""},
                     {"$B471$", "desconocida"},
                     {"$B501$", "4"},
                     {"$B531$", "1"},
                     {"$B472$", ""},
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
                     // E to H: cases, causes of leaving and monthly evolution.
                     {"$E1$", "5"},
                     {"$E2$", "1"},
                     {"$E3$", "0"},
                     {"$E6$", "1"},
                     {"$E20$", "6"},
                     {"$E53$", "1"},
                     {"$E62$", "1"},
                     {"$E63$", "3"},
                     {"$E78$", "5"},
                     {"$E113$", "1"},
                     {"$E64$", "1"},
                     {"$E140$", "7"},
                     {"$F1$", "1"},
                     {"$F6$", "1"},
                     {"$F21$", "1"},
                     {"$F25$", "1"},
                     {"$F64$", "1"},
                     {"$F79$", "2"},
                     {"$F94$", "1"},
                     {"$F140$", "2"},
                     {"$F141$", "1"},
                     {"$G1$", "2"},
                     {"$G10$", "2"},
                     {"$G65$", "1"},
                     {"$G66$", "1"},
                     {"$G140$", "2"},
                     {"$H1$", "1"},
                     {"$H3$", "2"},
                     {"$H10$", "1"},
                     {"$H24$", "1"},
                     {"$H66$", "1"},
                     {"$H69$", "1"},
                     {"$H84$", "2"},
                     {"$H140$", "3"},
                     // I, J and the grants.
                     {"$I6$", "2"},
                     {"$I50$", "1"},
                     {"$I52$", "1"},
                     {"$I53$", "0"},
                     {"$J3$", "1"},
                     {"$J15$", "2"},
                     {"$J87$", "2"},
                     {"$J97$", "2"},
                     {"$J100$", "2"},
                     {"$J122$", "1"},
                     {"$1243$", "1"},
                     {"$1240$", "2"},
                     {"$1241$", "0"}};

// The first half: W3 (September) and the specialised consultation (July)
// are out, and so are the lawyer's September attentions; "$A6$" to "$A10$"
// stand under "En intervención".
const Cifras semestrales{{"$A1$", "1"},  {"$A2$", "1"},  {"$A3$", "1"},  {"$A4$", "2"},
                         {"$A5$", "5"},  {"$A6$", "1"},  {"$A10$", "1"}, {"$A16$", "4"},
                         {"$A21$", "7"}, {"$A17$", "2"}, {"$A18$", "1"}, {"$A23$", "1"},
                         {"$A19$", "1"}, {"$A24$", "2"}, {"$A20$", "8"}, {"$A25$", "12"}};

} // namespace

class tst_informe2023 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }
    void informes_data();
    void informes();
};

void tst_informe2023::informes_data()
{
    QTest::addColumn<int>("periodo");
    QTest::addColumn<Cifras>("esperados");
    QTest::addColumn<QString>("logo");
    QTest::newRow("anual") << 0 << anuales << QStringLiteral("word/media/image2.png");
    QTest::newRow("primer semestre") << 1 << semestrales << QStringLiteral("word/media/image1.png");
}

void tst_informe2023::informes()
{
    QFETCH(int, periodo);
    QFETCH(Cifras, esperados);
    QFETCH(QString, logo);
    informeLeido informe;
    QVERIFY(informe.sembrar(casos()));
    QVERIFY2(informe.generar(QStringLiteral("2023"), periodo, 2023, QStringLiteral("Memoria 2023")),
             qPrintable(informe.error));
    QCOMPARE(informe.generado.urls, QList<QUrl>{QUrl::fromLocalFile(informe.ruta)});
    QCOMPARE(informe.generado.propuesto, nombrePropuesto(periodo));
    QCOMPARE(informe.entorno.logContiene(
                 QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2023")),
             periodo == 0);

    QCOMPARE(diferencias(informe.celdas, esperados).join(QLatin1Char('\n')), QString());
    // No cell keeps a placeholder but the second copies the origin table
    // repeats.
    const QStringList repetidos{"$B479$", "$B509$", "$B539$", "$B480$", "$B510$", "$B540$"};
    QCOMPARE(celdasConMarcador(informe.documento, repetidos).join(QStringLiteral(", ")), QString());
    QVERIFY(informe.documento.parrafos.contains(QStringLiteral("Ayuntamiento de Desarrollo")));
    if (periodo == 1)
        QVERIFY(informe.documento.parrafos.contains(QStringLiteral("- PERIODO ENERO - JUNIO- ")));

    // The municipality's logo, where the template keeps its picture.
    QVERIFY(conLogoMunicipio(informe.ruta, logo));
}

QTEST_MAIN(tst_informe2023)
#include "tst_informe2023.moc"
