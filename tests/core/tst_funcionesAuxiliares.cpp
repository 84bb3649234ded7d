/*
 * Unit tests, run through Qt Test, for the objetoAuxiliar helpers and for the free functions from
 * funcionesGlobales. Most checks are table-driven. Each *_data slot declares columns and adds
 * named rows, and the slot of the same name without the suffix reads one row per run with QFETCH
 * and compares the helper's result with the expected column. Some checks depend on the current
 * date or the process-wide default locale. nombreMesConOtroIdioma puts back the locale it changes
 * before it asserts anything.
 */
#include <QtTest>

#include <QLocale>
#include <QXmlStreamWriter>

#include "core/funcionesGlobales.h"
#include "core/objetoAuxiliar.h"

using Mapa3 = QMap<QString, std::array<int, 3>>;
// Registers the map of three counts per name with QMetaType, so values of that type can be carried
// in a QVariant, such as a test data column.
Q_DECLARE_METATYPE(Mapa3)

class tst_funcionesAuxiliares : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each *_data slot just before the slot it feeds, then runs that slot once per
    // row.
    void rangoEdad_data();
    void rangoEdad();
    void tiempoActual();
    void fechaEnPeriodo_data();
    void fechaEnPeriodo();
    void atendidaEnPeriodo_data();
    void atendidaEnPeriodo();
    void nacionalidad_data();
    void nacionalidad();
    void ordenarPorValor_data();
    void ordenarPorValor();
    void ordenarPorValorVariosAnnos();
    void sumaLista();
    void capitalizar_data();
    void capitalizar();
    void nombreMes_data();
    void nombreMes();
    void nombreMesConOtroIdioma();
    void horasEntre_data();
    void horasEntre();
    void versionYTitulo();
    void listaPaises();
    void listaProvincias();
    void elementoXml();
    void rutaConSufijo_data();
    void rutaConSufijo();
};

// Age counts in whole years from the year of birth to the current one.
void tst_funcionesAuxiliares::rangoEdad_data()
{
    // The expected ranges do not rise with age at the top: ages 56 to 65 map to 7, while 66 and
    // above map to 6. A negative age falls in range 1, like a child.
    QTest::addColumn<int>("edad");
    QTest::addColumn<int>("rango");
    const QList<QPair<int, int>> casos
        = {{-5, 1}, {0, 1},  {13, 1}, {14, 2}, {17, 2}, {18, 3}, {25, 3}, {26, 4},
           {40, 4}, {41, 5}, {55, 5}, {56, 7}, {65, 7}, {66, 6}, {200, 6}};
    // Each row name carries the age, for example "edad 14", so a failure points straight at the
    // boundary that broke.
    for (const auto &caso : casos)
        QTest::addRow("edad %d", caso.first) << caso.first << caso.second;
}

void tst_funcionesAuxiliares::rangoEdad()
{
    QFETCH(int, edad);
    QFETCH(int, rango);
    // Only a birth year is passed, so in 2024 the row for age 14 passes 2010, and range boundaries
    // fall on whole years.
    const int anno = QDate::currentDate().year();
    QCOMPARE(objetoAuxiliar::calcularRangoEdad(anno - edad), rango);
}

void tst_funcionesAuxiliares::tiempoActual()
{
    const qint64 antes = QDateTime::currentMSecsSinceEpoch();
    const qint64 ahora = objetoAuxiliar::tiempoActualMs();
    // The helper is read after antes, so it can never be earlier. The 60-second bound only rules
    // out a value in the wrong unit or from the wrong clock.
    QVERIFY(ahora >= antes);
    QVERIFY(ahora - antes < 60000);
    QVERIFY(ahora > qint64(1) << 32); // does not fit in 32 bits: it needs all 64
}

void tst_funcionesAuxiliares::fechaEnPeriodo_data()
{
    // The period is 0 for the whole year, 1 for January to June and 2 for July to December. An
    // anno of 0 stands for any year.
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<int>("anno");
    QTest::addColumn<int>("periodo");
    QTest::addColumn<bool>("dentro");
    // These four rows pin the semester split between 30 June and 1 July from both sides.
    QTest::newRow("30 jun, semestre 1") << QDate(2024, 6, 30) << 2024 << 1 << true;
    QTest::newRow("30 jun, semestre 2") << QDate(2024, 6, 30) << 2024 << 2 << false;
    QTest::newRow("1 jul, semestre 1") << QDate(2024, 7, 1) << 2024 << 1 << false;
    QTest::newRow("1 jul, semestre 2") << QDate(2024, 7, 1) << 2024 << 2 << true;
    QTest::newRow("1 ene, semestre 1") << QDate(2024, 1, 1) << 2024 << 1 << true;
    QTest::newRow("31 dic, semestre 2") << QDate(2024, 12, 31) << 2024 << 2 << true;
    QTest::newRow("31 dic, año") << QDate(2024, 12, 31) << 2024 << 0 << true;
    // With a concrete year, a period other than 0, 1 or 2 never matches.
    QTest::newRow("periodo desconocido") << QDate(2024, 3, 1) << 2024 << 3 << false;
    QTest::newRow("otro año, año") << QDate(2023, 12, 31) << 2024 << 0 << false;
    QTest::newRow("otro año, semestre 1") << QDate(2025, 1, 1) << 2024 << 1 << false;
    // With anno 0, any valid date counts whatever the period, even 7 or a semester that does not
    // contain its month.
    QTest::newRow("cualquier año, semestre 1") << QDate(2019, 11, 5) << 0 << 1 << true;
    QTest::newRow("cualquier año, semestre 2") << QDate(2019, 2, 5) << 0 << 2 << true;
    QTest::newRow("cualquier año, periodo 7") << QDate(2019, 2, 5) << 0 << 7 << true;
    // A null date has year 0 and month 0.
    QTest::newRow("nula, cualquier año, semestre 1") << QDate() << 0 << 1 << true;
    QTest::newRow("nula, cualquier año, semestre 2") << QDate() << 0 << 2 << false;
    QTest::newRow("nula, año 2024") << QDate() << 2024 << 0 << false;
}

void tst_funcionesAuxiliares::fechaEnPeriodo()
{
    QFETCH(QDate, fecha);
    QFETCH(int, anno);
    QFETCH(int, periodo);
    QFETCH(bool, dentro);
    QCOMPARE(objetoAuxiliar::fechaEnPeriodo(fecha, anno, periodo), dentro);
}

void tst_funcionesAuxiliares::atendidaEnPeriodo_data()
{
    QTest::addColumn<int>("expediente");
    QTest::addColumn<QDate>("primeraAtencion");
    QTest::addColumn<QDate>("fechaCita");
    QTest::addColumn<int>("acude");
    QTest::addColumn<QString>("numeroExpediente");
    QTest::addColumn<int>("anno");
    QTest::addColumn<int>("periodo");
    QTest::addColumn<int>("tipoInstalacion");
    QTest::addColumn<bool>("incluir0");
    QTest::addColumn<bool>("atendida");
    // The first-attendance date lies far from every tested year, so in the rows that use it only
    // the appointment or the file number can make the woman count.
    const QDate sinFecha(1900, 1, 1);
    // An appointment counts when acude is 2 or 1. With acude 0 it counts only if the first
    // attendance itself falls in the period.
    QTest::newRow("cita a la que acudió")
        << 1 << sinFecha << QDate(2024, 3, 5) << 2 << "" << 2024 << 1 << 1 << false << true;
    QTest::newRow("cita acude 'No' también cuenta")
        << 1 << sinFecha << QDate(2024, 3, 5) << 1 << "" << 2024 << 1 << 1 << false << true;
    QTest::newRow("cita acude desconocido")
        << 1 << sinFecha << QDate(2024, 3, 5) << 0 << "" << 2024 << 1 << 1 << false << false;
    QTest::newRow("acude desconocido, primera atención en el periodo")
        << 1 << QDate(2024, 2, 1) << QDate(2024, 3, 5) << 0 << "" << 2024 << 1 << 1 << false
        << true;
    QTest::newRow("cita de otro semestre")
        << 1 << sinFecha << QDate(2024, 9, 5) << 2 << "" << 2024 << 1 << 1 << false << false;
    // An expediente of 6 is left out even when both dates are in the period, unless incluir0 is
    // true.
    QTest::newRow("expediente 0 excluido") << 6 << QDate(2024, 2, 1) << QDate(2024, 3, 5) << 2 << ""
                                           << 2024 << 1 << 1 << false << false;
    QTest::newRow("expediente 0 incluido")
        << 6 << QDate(2024, 2, 1) << QDate(2024, 3, 5) << 2 << "" << 2024 << 1 << 1 << true << true;
    // For tipoInstalacion 3, the year after the last slash of numeroExpediente decides. Two
    // digits, as in /24, match 2024 in either semester, and four digits, as in /2024, match too.
    // One digit, another year or nothing after the slash does not match.
    QTest::newRow("clase 3, /24 semestre 1")
        << 1 << sinFecha << QDate() << 0 << "123/24" << 2024 << 1 << 3 << false << true;
    QTest::newRow("clase 3, /24 semestre 2")
        << 1 << sinFecha << QDate() << 0 << "123/24" << 2024 << 2 << 3 << false << true;
    QTest::newRow("clase 3, /2024")
        << 1 << sinFecha << QDate() << 0 << "A/7/2024" << 2024 << 0 << 3 << false << true;
    QTest::newRow("clase 3, /23") << 1 << sinFecha << QDate() << 0 << "123/23" << 2024 << 1 << 3
                                  << false << false;
    QTest::newRow("clase 3, /4 (un dígito)")
        << 1 << sinFecha << QDate() << 0 << "123/4" << 2004 << 1 << 3 << false << false;
    QTest::newRow("clase 3, barra final")
        << 1 << sinFecha << QDate() << 0 << "123/" << 2024 << 1 << 3 << false << false;
    // Under tipoInstalacion 1 the same file number is ignored, so a woman with no appointments is
    // not counted.
    QTest::newRow("clase 1, /24 no cuenta")
        << 1 << sinFecha << QDate() << 0 << "123/24" << 2024 << 1 << 1 << false << false;
    QTest::newRow("clase 3, expediente 0 excluido")
        << 6 << sinFecha << QDate() << 0 << "123/24" << 2024 << 1 << 3 << false << false;
}

void tst_funcionesAuxiliares::atendidaEnPeriodo()
{
    QFETCH(int, expediente);
    QFETCH(QDate, primeraAtencion);
    QFETCH(QDate, fechaCita);
    QFETCH(int, acude);
    QFETCH(QString, numeroExpediente);
    QFETCH(int, anno);
    QFETCH(int, periodo);
    QFETCH(int, tipoInstalacion);
    QFETCH(bool, incluir0);
    QFETCH(bool, atendida);
    objetoAuxiliar::datosMujer mujer;
    // The row's int is narrowed to quint8 to fit the field, so the rows keep to small values.
    mujer.expediente = quint8(expediente);
    mujer.fechaPrimeraAtencion = primeraAtencion;
    mujer.numeroExpedienteMunicipal = numeroExpediente;
    // An invalid fechaCita gives the woman no appointments at all, which leaves the file-number
    // rows to be decided without any appointment.
    if (fechaCita.isValid()) {
        objetoAuxiliar::datosCita otraCita; // no date: counts in no period with a year
        // With acude 2 this appointment would count if it had a date, so placing it first checks
        // that a dateless appointment matches no period and does not stop the search through the
        // list.
        otraCita.acude = 2;
        objetoAuxiliar::datosCita cita;
        // The appointment holds a QDateTime, so a time of day is added, and the rows show that
        // only the date part is compared.
        cita.fechaCita = QDateTime(fechaCita, QTime(10, 30));
        cita.acude = acude;
        mujer.citas << otraCita << cita;
    }
    QCOMPARE(mujer.atendidaEnPeriodo(anno, periodo, tipoInstalacion, incluir0), atendida);
}

void tst_funcionesAuxiliares::nacionalidad_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("normalizado");
    // Normalising lowercases the text and maps adjectives, typos, cities and abbreviations to a
    // country name. It strips acute accents such as í, ú and é, but keeps ñ and ü.
    QTest::newRow("Española") << "Española"
                              << "españa";
    QTest::newRow("ESPAÑOL") << "ESPAÑOL"
                             << "españa";
    QTest::newRow("errata espñaola") << "Espñaola"
                                     << "españa";
    QTest::newRow("PERUANA") << "PERUANA"
                             << "peru";
    QTest::newRow("Perú (país con acento)") << "Perú"
                                            << "peru";
    // A nationality without a mapping is just lowercased.
    QTest::newRow("Boliviana sin variante") << "Boliviana"
                                            << "boliviana";
    QTest::newRow("Francés con acento") << "Francés"
                                        << "francia";
    QTest::newRow("Marroquí") << "Marroquí"
                              << "marruecos";
    QTest::newRow("Salvadoreña") << "Salvadoreña"
                                 << "salvador";
    QTest::newRow("Rep. Dominicana") << "Rep. Dominicana"
                                     << "republica dominicana";
    QTest::newRow("R.Dominicana") << "R.Dominicana"
                                  << "republica dominicana";
    QTest::newRow("República Dominicana") << "República Dominicana"
                                          << "republica dominicana";
    QTest::newRow("Dominica") << "Dominica"
                              << "republica dominicana";
    QTest::newRow("San Peterburgo") << "San Peterburgo"
                                    << "rusia";
    QTest::newRow("Mejicano") << "Mejicano"
                              << "mexico";
    QTest::newRow("Argentina ya es país") << "Argentina"
                                          << "argentina";
    QTest::newRow("Rumanía: í pasa a i") << "Rumanía"
                                         << "rumania";
    QTest::newRow("ü no se toca") << "Pingüina"
                                  << "pingüina";
    // Empty text or a single space becomes "desconocida". Two spaces, or leading spaces before a
    // word, are kept as they are, because nothing is trimmed.
    QTest::newRow("vacío") << ""
                           << "desconocida";
    QTest::newRow("un espacio") << " "
                                << "desconocida";
    QTest::newRow("dos espacios") << "  "
                                  << "  ";
    QTest::newRow("sin recortar espacios") << " Española"
                                           << " española";
}

void tst_funcionesAuxiliares::nacionalidad()
{
    QFETCH(QString, texto);
    QFETCH(QString, normalizado);
    QCOMPARE(objetoAuxiliar::normalizarNacionalidad(texto), normalizado);
}

void tst_funcionesAuxiliares::ordenarPorValor_data()
{
    QTest::addColumn<QVariantMap>("cuentas");
    QTest::addColumn<QStringList>("orden");
    QTest::newRow("vacío") << QVariantMap{} << QStringList{};
    // Higher counts go first, and equal counts go in descending name order, so b and c, tied at 2,
    // come out as c then b.
    QTest::newRow("empate: texto descendente")
        << QVariantMap{{"a", 1}, {"b", 2}, {"c", 2}} << QStringList{"c", "b", "a"};
    QTest::newRow("mayor primero")
        << QVariantMap{{"España", 40}, {"Marruecos", 7}, {"Colombia", 12}, {"Perú", 0}}
        << QStringList{"España", "Colombia", "Marruecos", "Perú"};
    // Negative counts sort like any other: 0, then -1, then -3.
    QTest::newRow("negativos") << QVariantMap{{"x", -1}, {"y", 0}, {"z", -3}}
                               << QStringList{"y", "x", "z"};
}

void tst_funcionesAuxiliares::ordenarPorValor()
{
    QFETCH(QVariantMap, cuentas);
    QFETCH(QStringList, orden);
    QMap<QString, int> mapa;
    QMap<QString, QPair<int, int>> pares;
    Mapa3 ternas;
    // The second and third counts are all fixed at 5, so only the first count can decide the order
    // in the pair and triple forms.
    for (auto it = cuentas.constBegin(); it != cuentas.constEnd(); ++it) {
        mapa[it.key()] = it.value().toInt();
        pares[it.key()] = qMakePair(it.value().toInt(), 5);
        ternas[it.key()] = {it.value().toInt(), 5, 5};
    }
    // The three forms follow the same rule when the other counts are equal.
    QCOMPARE(objetoAuxiliar::ordenarPorValor(mapa), orden);
    QCOMPARE(objetoAuxiliar::ordenarPorValor(pares), orden);
    QCOMPARE(objetoAuxiliar::ordenarPorValor(ternas), orden);
}

// With several counts per name the first (the victims') alone decides; equal
// first counts go in descending name order, whatever the other counts: a name
// with many aggressors or sons and daughters does not climb over another.
void tst_funcionesAuxiliares::ordenarPorValorVariosAnnos()
{
    // c leads with 4. Then a, b and d, all tied at 3, come out as d, b, a, although a has 9 in its
    // second count. e comes last with 0, despite its 50.
    const QMap<QString, QPair<int, int>> pares
        = {{"a", {3, 9}}, {"b", {3, 1}}, {"c", {4, 0}}, {"d", {3, 1}}, {"e", {0, 50}}};
    QCOMPARE(objetoAuxiliar::ordenarPorValor(pares), (QStringList{"c", "d", "b", "a", "e"}));
    // a, b, c and e tie at 1 and come out in reverse name order, while d sinks to the end with 0,
    // despite its two 9s.
    const Mapa3 ternas = {
        {"a", {1, 2, 3}}, {"b", {1, 9, 4}}, {"c", {1, 3, 0}}, {"d", {0, 9, 9}}, {"e", {1, 0, 0}}};
    QCOMPARE(objetoAuxiliar::ordenarPorValor(ternas), (QStringList{"e", "c", "b", "a", "d"}));
}

void tst_funcionesAuxiliares::sumaLista()
{
    // An empty list sums to 0.
    QCOMPARE(objetoAuxiliar::sumaLista({}), 0);
    QCOMPARE(objetoAuxiliar::sumaLista({4, -1, 10}), 13);
    // The expected sum of the largest int plus 1 is the smallest int, so the total wraps instead
    // of saturating or reporting an error.
    QCOMPARE(objetoAuxiliar::sumaLista({std::numeric_limits<int>::max(), 1}),
             std::numeric_limits<int>::min());
}

void tst_funcionesAuxiliares::capitalizar_data()
{
    // Only the space character separates words. The first character of each word is uppercased and
    // the rest lowercased. Runs of spaces shrink to one, leading spaces are dropped, and trailing
    // spaces shrink to a single one.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("resultado");
    QTest::newRow("vacío") << ""
                           << "";
    QTest::newRow("dos espacios en medio") << "ana  MARÍA"
                                           << "Ana María";
    QTest::newRow("espacio final tras palabra") << "JUAN  pérez "
                                                << "Juan Pérez ";
    QTest::newRow("varios espacios finales") << "juan   "
                                             << "Juan ";
    QTest::newRow("espacios al principio") << "  ana"
                                           << "Ana";
    // A string of only spaces becomes empty rather than a single space.
    QTest::newRow("solo espacios") << "   "
                                   << "";
    QTest::newRow("inicial acentuada") << "ÁLVARO álvarez"
                                       << "Álvaro Álvarez";
    QTest::newRow("una letra") << "x"
                               << "X";
    // A tab is part of the word, so "MARÍA" after it is lowercased as the tail of "ana".
    QTest::newRow("tabulador no separa") << "ana\tMARÍA"
                                         << "Ana\tmaría";
    // The rest of a word is lowercased even when its first character is not a letter: "ºA" becomes
    // "ºa".
    QTest::newRow("inicial no letra") << "1ºA bis"
                                      << "1ºa Bis";
}

void tst_funcionesAuxiliares::capitalizar()
{
    QFETCH(QString, texto);
    QFETCH(QString, resultado);
    QCOMPARE(objetoAuxiliar::capitalizarPalabras(texto), resultado);
}

void tst_funcionesAuxiliares::nombreMes_data()
{
    QTest::addColumn<int>("mes");
    QTest::addColumn<QString>("nombre");
    const QStringList nombres
        = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
           "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    // Months 1 to 12 map to their Spanish names. Any value outside that range, including 0, 13 and
    // negatives, gives "Diciembre".
    for (int mes = 1; mes <= 12; ++mes)
        QTest::addRow("%d", mes) << mes << nombres.at(mes - 1);
    QTest::newRow("0") << 0 << "Diciembre";
    QTest::newRow("13") << 13 << "Diciembre";
    QTest::newRow("-3") << -3 << "Diciembre";
}

void tst_funcionesAuxiliares::nombreMes()
{
    QFETCH(int, mes);
    QFETCH(QString, nombre);
    QCOMPARE(objetoAuxiliar::nombreMes(mes), nombre);
}

// The computer's language does not change the month names.
void tst_funcionesAuxiliares::nombreMesConOtroIdioma()
{
    // A default-constructed QLocale captures the current default, so it can be put back
    // afterwards.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString marzo = objetoAuxiliar::nombreMes(3);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString septiembre = objetoAuxiliar::nombreMes(9);
    // The default is restored before any QCOMPARE, because a failing QCOMPARE returns from the
    // slot at once and would leave the English or German locale in place for the tests that
    // follow.
    QLocale::setDefault(anterior);
    QCOMPARE(marzo, QStringLiteral("Marzo"));
    QCOMPARE(septiembre, QStringLiteral("Septiembre"));
}

void tst_funcionesAuxiliares::horasEntre_data()
{
    // The result is the number of hour rows the span touches, counted from the start hour up to
    // the hour holding the end. An end exactly on the hour adds no row.
    QTest::addColumn<QTime>("inicio");
    QTest::addColumn<QTime>("fin");
    QTest::addColumn<int>("filas");
    QTest::newRow("09:00-10:00") << QTime(9, 0) << QTime(10, 0) << 1;
    QTest::newRow("09:00-10:30") << QTime(9, 0) << QTime(10, 30) << 2;
    QTest::newRow("09:30-09:45") << QTime(9, 30) << QTime(9, 45) << 1;
    // An end earlier than the start within the same hour still occupies that one hour row.
    QTest::newRow("misma hora, fin antes que inicio") << QTime(9, 45) << QTime(9, 10) << 1;
    // 09:15 to 11:00 touches hours 9 and 10, which gives 2. One more minute, to 11:01, reaches
    // into hour 11 and gives 3.
    QTest::newRow("09:15-11:00") << QTime(9, 15) << QTime(11, 0) << 2;
    QTest::newRow("09:15-11:01") << QTime(9, 15) << QTime(11, 1) << 3;
    // An end before the start wraps past midnight: 22:00 to 01:00 covers hours 22, 23 and 0, which
    // gives 3. 10:00 to 09:00 covers 23 hours.
    QTest::newRow("22:00-01:00 cruza medianoche") << QTime(22, 0) << QTime(1, 0) << 3;
    QTest::newRow("22:00-01:30 cruza medianoche") << QTime(22, 0) << QTime(1, 30) << 4;
    QTest::newRow("23:30-00:00") << QTime(23, 30) << QTime(0, 0) << 1;
    QTest::newRow("10:00-09:00") << QTime(10, 0) << QTime(9, 0) << 23;
}

void tst_funcionesAuxiliares::horasEntre()
{
    QFETCH(QTime, inicio);
    QFETCH(QTime, fin);
    QFETCH(int, filas);
    QCOMPARE(objetoAuxiliar::horasEntre(inicio, fin), filas);
}

void tst_funcionesAuxiliares::versionYTitulo()
{
    // The fixed strings make textoVersionPrograma end in the same digits that versionPrograma
    // returns.
    QCOMPARE(versionPrograma(), QStringLiteral("261100"));
    QCOMPARE(textoVersionPrograma(), QStringLiteral("1.5.261100"));
    QCOMPARE(tituloPrograma(), QStringLiteral("Zadorede vu Vareziz"));
}

void tst_funcionesAuxiliares::listaPaises()
{
    // The :: prefix reaches the global function rather than this slot of the same name.
    const QStringList paises = ::listaPaises();
    QCOMPARE(paises.size(), 196);
    QCOMPARE(paises.first(), QStringLiteral("Afganistán"));
    QCOMPARE(paises.last(), QStringLiteral("Zimbabue"));
    // These two entries are placed right after the country they follow, not at their alphabetical
    // position.
    QCOMPARE(paises.indexOf("Doble Nacionalidad"), paises.indexOf("Dinamarca") + 1);
    QCOMPARE(paises.indexOf("España (Retornada)"), paises.indexOf("España") + 1);
    // removeDuplicates runs on a copy and returns how many entries it dropped, so 0 means every
    // name is unique.
    QCOMPARE(QStringList(paises).removeDuplicates(), 0);
    for (const QString &pais : paises) {
        // Each name must be non-empty, free of leading and trailing whitespace, and free of
        // carriage returns, such as those left behind by lines with Windows endings.
        QVERIFY2(!pais.isEmpty() && pais.trimmed() == pais, qPrintable(pais));
        QVERIFY2(!pais.contains(QLatin1Char('\r')), qPrintable(pais));
    }
}

// Alphabetical order by the main word: without article or "Santa Cruz de",
// without accents.
void tst_funcionesAuxiliares::listaProvincias()
{
    // The :: prefix calls the global list, not this test slot.
    const QStringList provincias = ::listaProvincias();
    QCOMPARE(provincias.size(), 50);
    QCOMPARE(QStringList(provincias).removeDuplicates(), 0);
    // The list is expected to hold these older forms of the names. Each failure reports the
    // missing name.
    for (const char *nombre : {"Álava", "Gerona", "Guipúzcoa", "La Coruña", "Las Palmas", "Lérida",
                               "Orense", "Santa Cruz de Tenerife", "Vizcaya", "Baleares"})
        QVERIFY2(provincias.contains(QString::fromUtf8(nombre)), nombre);
    QCOMPARE(provincias.first(), QStringLiteral("Álava"));
    QCOMPARE(provincias.last(), QStringLiteral("Zaragoza"));
    // "La Coruña" sorts under C, right after Córdoba, and Santa Cruz de Tenerife sorts under T,
    // after Tarragona.
    QCOMPARE(provincias.indexOf("La Coruña"), provincias.indexOf("Córdoba") + 1);
    QCOMPARE(provincias.indexOf("Santa Cruz de Tenerife"), provincias.indexOf("Tarragona") + 1);
    // The sort key strips the first matching prefix and then stops. "Las Palmas" does not start
    // with "La " followed by a space, so the order of the last two prefixes does not change the
    // result.
    auto clave = [](QString nombre) {
        for (const char *prefijo : {"Santa Cruz de ", "Las ", "La "}) {
            if (nombre.startsWith(QLatin1String(prefijo))) {
                nombre.remove(0, int(qstrlen(prefijo)));
                break;
            }
        }
        // NFD splits each accented letter into a base letter plus a combining mark. Removing the
        // \p{Mn} marks and lowercasing makes "Álava" compare as "alava".
        return nombre.normalized(QString::NormalizationForm_D)
            .remove(QRegularExpression(QStringLiteral("\\p{Mn}")))
            .toLower();
    };
    // The strict less-than also fails when two names reduce to the same key.
    for (int i = 1; i < provincias.size(); ++i)
        QVERIFY2(clave(provincias.at(i - 1)) < clave(provincias.at(i)),
                 qPrintable(provincias.at(i - 1) + " / " + provincias.at(i)));
}

void tst_funcionesAuxiliares::elementoXml()
{
    QByteArray salida;
    // The writer is not set to auto-format, so the expected output has no line breaks or
    // indentation.
    QXmlStreamWriter escritor(&salida);
    escritor.writeStartElement(QStringLiteral("settings"));
    escribirElementoXml(escritor, QStringLiteral("rutaDB"), QStringLiteral("C:/Datos & <Copias>"));
    escribirElementoXml(escritor, QStringLiteral("vacio"), QString());
    escritor.writeEndElement();
    // The value's &, < and > must come out escaped, and an empty value must give an opening and a
    // closing tag instead of a self-closing one.
    QCOMPARE(
        salida,
        QByteArray(
            "<settings><rutaDB>C:/Datos &amp; &lt;Copias&gt;</rutaDB><vacio></vacio></settings>"));
}

// A saved document or workbook always ends in its kind's suffix, whatever dots
// its name or its folders hold; one that already ends in it is left alone.
void tst_funcionesAuxiliares::rutaConSufijo_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("resultado");
    QTest::newRow("sin punto") << "/tmp/Escala Riesgo"
                               << "/tmp/Escala Riesgo.docx";
    QTest::newRow("punto en el nombre") << "/tmp/1.7_MEMORIA ANUAL VIOLENCIA"
                                        << "/tmp/1.7_MEMORIA ANUAL VIOLENCIA.docx";
    QTest::newRow("punto en la carpeta") << "/tmp/v1.2/Informe"
                                         << "/tmp/v1.2/Informe.docx";
    // A different suffix is kept and .docx is appended after it.
    QTest::newRow("otro sufijo") << "/tmp/Informe.xlsx"
                                 << "/tmp/Informe.xlsx.docx";
    QTest::newRow("ya lo tiene") << "/tmp/Informe.docx"
                                 << "/tmp/Informe.docx";
    // The check for an existing suffix ignores case, so .DOCX is left alone.
    QTest::newRow("en mayusculas") << "/tmp/Informe.DOCX"
                                   << "/tmp/Informe.DOCX";
    // An empty path stays empty and gets no suffix.
    QTest::newRow("vacia") << ""
                           << "";
}

void tst_funcionesAuxiliares::rutaConSufijo()
{
    QFETCH(QString, ruta);
    QFETCH(QString, resultado);
    // The :: prefix calls the global function instead of this slot. The suffix is passed without
    // its dot.
    QCOMPARE(::rutaConSufijo(ruta, QStringLiteral("docx")), resultado);
}

// QTEST_MAIN generates main(), which creates the application object and runs every private slot in
// the order they are declared.
QTEST_MAIN(tst_funcionesAuxiliares)
#include "tst_funcionesAuxiliares.moc"
