// The 2022 annual report end to end: a few case files stored through the real
// store, the report window opened as the main window opens it, year 2022 and
// "Generar Informe"; python-docx then reads the saved document and finds the
// figures worked out by hand below in cells of every section.

#include <QtTest>

#include "informesPrueba.h"

using namespace informesPrueba;
using datosMujer = objetoAuxiliar::datosMujer;

namespace {

// The case files, and beside each what it adds (A: section A, and so on).
QList<datosMujer> casos()
{
    // W1, new woman: A1, A11 (5 attentions), psychology 3 attentions, social
    // 1, legal 1; B3/B15 first attention in March, B99/B111 in intervention
    // in March; "Española" ranks first; D4/D18 crisis in April; E63/E78 two
    // March psychology attentions, one waiting 42 days (E113); E53 left by
    // abandonment; G65 May; H66 June; I6 two referrals to social services;
    // I50 ATENPRO registered; 1243 a housing grant, a denied one not.
    datosMujer w1 = caso(101, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2022, 3, 1), 1);
    w1.procedenciaVictima = objetoAuxiliar::Policia_Local;
    w1.estadoCivil = objetoAuxiliar::Casada;
    w1.paisOrigen = QStringLiteral("Española");
    citar(w1, QDate(2022, 3, 1), psicologa, objetoAuxiliar::Primera_Atencion);
    citar(w1, QDate(2022, 3, 15), psicologa, objetoAuxiliar::Seguimiento, objetoAuxiliar::No, 42);
    citar(w1, QDate(2022, 4, 4), psicologa, objetoAuxiliar::Atencion_Crisis);
    citar(w1, QDate(2022, 5, 10), social);
    citar(w1, QDate(2022, 6, 1), abogada);
    citar(w1, QDate(2022, 6, 2), abogada, objetoAuxiliar::Seguimiento, objetoAuxiliar::Desconocido);
    w1.asesoriaPsicologica.bajaFecha = QDate(2022, 10, 1);
    w1.asesoriaPsicologica.motivoBaja = objetoAuxiliar::Abandono;
    derivar(w1, objetoAuxiliar::Servicios_Sociales, QDate(2022, 4, 1));
    derivar(w1, objetoAuxiliar::Servicios_Sociales, QDate(2022, 4, 2));
    w1.atenpro.tipoGestion = objetoAuxiliar::Ordinarias;
    w1.atenpro.fechaAlta = QDate(2022, 3, 2);
    ayuda(w1, objetoAuxiliar::Acceso_A_La_Vivienda, objetoAuxiliar::Se_Concede);
    ayuda(w1, objetoAuxiliar::Acceso_A_La_Vivienda, objetoAuxiliar::Denegada);
    // An aggressor from Peru: a key with no victim, ranked last.
    agresor(w1, QStringLiteral("Perú"));

    // W2, continuing from 2021 (A6): one March psychology attention; single;
    // from Morocco; a granted transport grant, only in the total 1240.
    datosMujer w2 = caso(102, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2021, 5, 1), 2);
    w2.procedenciaVictima = objetoAuxiliar::Policia_Local;
    w2.estadoCivil = objetoAuxiliar::Soltera;
    w2.paisOrigen = QStringLiteral("marroquí");
    citar(w2, QDate(2022, 3, 20), psicologa);
    ayuda(w2, objetoAuxiliar::Transporte, objetoAuxiliar::Se_Concede);

    // W3, new woman in September with the lawyer twice (H69, H84), who left
    // legal advice voluntarily (H24); no nationality typed.
    datosMujer w3 = caso(103, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2022, 9, 1), 3);
    w3.paisOrigen.clear();
    citar(w3, QDate(2022, 9, 1), abogada, objetoAuxiliar::Primera_Atencion);
    citar(w3, QDate(2022, 9, 10), abogada);
    w3.asesoriaJuridica.bajaFecha = QDate(2022, 11, 1);
    w3.asesoriaJuridica.motivoBaja = objetoAuxiliar::Baja_Voluntaria;

    // An adolescent victim, new in February with the psychologist (A2, E62).
    datosMujer a1 = caso(104, objetoAuxiliar::Menor_victima_violencia_genero, QDate(2022, 2, 1), 4);
    a1.paisOrigen = QStringLiteral("española");
    citar(a1, QDate(2022, 2, 1), psicologa, objetoAuxiliar::Primera_Atencion);

    // A child of a victim with both child psychologists in April (A3, A13,
    // A19; F64, F79 individual, F94 group).
    datosMujer h1 = caso(105, objetoAuxiliar::Menor_hijo_de_victima, QDate(2022, 4, 1), 5);
    citar(h1, QDate(2022, 4, 20), municipal);
    citar(h1, QDate(2022, 4, 21), itinerante, objetoAuxiliar::Atencion_grupal);

    // A brother (dependant, man): two March psychology attentions (J3, J15;
    // E63), kinship 3 (J122).
    datosMujer d1 = caso(106, objetoAuxiliar::Otra_persona_dependiente, QDate(2022, 3, 5), 6);
    d1.sexo = objetoAuxiliar::Hombre;
    d1.parentesco = objetoAuxiliar::Hermanos_as;
    citar(d1, QDate(2022, 3, 5), psicologa);
    citar(d1, QDate(2022, 3, 6), psicologa, objetoAuxiliar::Seguimiento, objetoAuxiliar::No);

    // Specialised information, a woman in July (C1, C2, C77, C97).
    datosMujer e5 = caso(107, objetoAuxiliar::Atencion_especializada, QDate(2022, 7, 7), 7);
    e5.motivoConsultaEspecializada = objetoAuxiliar::Violencia_Psicologica_Consulta;
    citar(e5, QDate(2022, 7, 7), social, objetoAuxiliar::Atencion_Especializada);

    // An adult son, new in June with the social worker (A4, A14; G66).
    datosMujer o1 = caso(108, objetoAuxiliar::Mayor_hijo_de_victima, QDate(2022, 6, 1), 8);
    citar(o1, QDate(2022, 6, 1), social);

    // A woman attended only in 2021: the window leaves her out of 2022.
    datosMujer antigua
        = caso(109, objetoAuxiliar::Mujer_victima_violencia_genero, QDate(2021, 2, 1), 9);
    antigua.procedenciaVictima = objetoAuxiliar::Policia_Local;
    citar(antigua, QDate(2021, 2, 1), psicologa, objetoAuxiliar::Primera_Atencion);

    return {w1, w2, w3, a1, h1, d1, e5, o1, antigua};
}

// The hand-worked figures, by placeholder of the 2022 template.
const QList<QPair<QString, QString>> esperados{
    // A: persons by kind (the women's row adds no child-psychology women
    // here) and services by first-matching area.
    {"$A1$", "2"},
    {"$A6$", "1"},
    {"$A11$", "8"},
    {"$A2$", "1"},
    {"$A12$", "1"},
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
    // B: monthly demand, source, civil status, nationality ranking.
    {"$B3$", "1"},
    {"$B15$", "1"},
    {"$B99$", "2"},
    {"$B111$", "2"},
    {"$B193$", "2"},
    {"$B197$", "6"},
    {"$B203$", "2"},
    {"$B250$", "1"},
    {"$B251$", "1"},
    {"$B371$", "españa"},
    {"$B401$", "2"},
    {"$B372$", "marruecos"},
    {"$B373$", "desconocida"},
    {"$B374$", "peru"},
    {"$B404$", "0"},
    {"$B434$", "1"},
    {"$B375$", ""},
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
    // E to H: causes of leaving and monthly evolution.
    {"$E53$", "1"},
    {"$E62$", "1"},
    {"$E63$", "3"},
    {"$E78$", "5"},
    {"$E113$", "1"},
    {"$E64$", "1"},
    {"$E140$", "7"},
    {"$F64$", "1"},
    {"$F79$", "1"},
    {"$F94$", "1"},
    {"$F140$", "1"},
    {"$F141$", "1"},
    {"$G65$", "1"},
    {"$G66$", "1"},
    {"$G140$", "2"},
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

} // namespace

class tst_informe2022 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }
    void informeAnual();
};

void tst_informe2022::informeAnual()
{
    informeLeido informe;
    QVERIFY(informe.sembrar(casos()));
    QVERIFY2(informe.generar(QStringLiteral("2022"), 0, 2022, QStringLiteral("Memoria 2022")),
             qPrintable(informe.error));
    QCOMPARE(informe.generado.boton, QStringLiteral("Generar Informe"));
    QCOMPARE(informe.generado.urls, QList<QUrl>{QUrl::fromLocalFile(informe.ruta)});
    // The woman of another area-less code would be logged; here none is.
    QVERIFY(informe.entorno.logContiene(
        QStringLiteral("Numero de Citas de Profesional Desconocido: 0")));

    // Where each placeholder stands in the template, and what stands there in
    // the report.
    QCOMPARE(diferencias(informe.celdas, esperados).join(QLatin1Char('\n')), QString());
    // No cell of any table keeps a placeholder.
    for (const QString &v : qAsConst(informe.celdas))
        QVERIFY2(!v.startsWith(QLatin1Char('$')), qPrintable(v));
}

QTEST_MAIN(tst_informe2022)
#include "tst_informe2022.moc"
