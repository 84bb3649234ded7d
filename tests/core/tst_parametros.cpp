/*
 * Tests the lookups that turn a position into a text, and a text into a position, in an
 * installation's parameter lists. Each lookup reads the XML resource under
 * :/datos/ParametrosEspecificos whose name is the installation code. initTestCase compiles and
 * registers a resource of hand-made files under that prefix when rcc can be found. It leaves
 * recursoPrueba empty otherwise, and the tests that need those files then skip. The other tests
 * check the installation file that generica() names, and the functions that read lists and map
 * texts to keys.
 */
#include <QtTest>

#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include "core/objetoAuxiliar.h"
#include "core/parametrosAyuntamiento.h"

using Mapa = QMap<int, QString>;

// An installation's parameter lists are read from the resource file its code
// names; an entry's position is its order in the file.
class tst_parametros : public QObject
{
    Q_OBJECT

    static objetoAuxiliar::datosAyuntamiento instalacion(const QString &codigo)
    {
        // Only the code is set, because the lookups tested here choose their file from the code
        // alone.
        objetoAuxiliar::datosAyuntamiento datos;
        datos.codigoAyuntamiento = codigo;
        return datos;
    }
    static objetoAuxiliar::datosAyuntamiento generica()
    {
        return instalacion(QStringLiteral("000000000000"));
    }

    // Holds the XML files, the .qrc and the compiled .rcc. It lives as long as the test object, so
    // the registered .rcc file still exists when cleanupTestCase unregisters it.
    QTemporaryDir carpeta;
    QString recursoPrueba; // .rcc file with test parameters, when it could be compiled

private slots:
    void initTestCase();
    void cleanupTestCase();

    void ficheroGenericoCompleto_data();
    void ficheroGenericoCompleto();
    void ficheroGenericoForma();
    void nombreAPosicion_data();
    void nombreAPosicion();
    void posicionANombre_data();
    void posicionANombre();
    void codigoSinFichero();
    void ficheroDePrueba_data();
    void ficheroDePrueba();
    void listasLeidas();
    void codigoDeUnTexto_data();
    void codigoDeUnTexto();
    void centroSaludOtro_data();
    void centroSaludOtro();
};

// A test resource with parameter files made to measure (an order other than
// the ids', a repeated list, a missing attribute, broken XML), mounted under
// the same prefix as the installations' files.
void tst_parametros::initTestCase()
{
    QVERIFY(carpeta.isValid());
    // rcc is looked for in Qt's own binaries folder. If it is absent, the function returns with
    // recursoPrueba still empty, so the tests that need the resource skip instead of failing.
    const QString rcc = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc");
    if (!QFileInfo::exists(rcc))
        return;
    // A QVERIFY inside the lambda returns only from the lambda, so a failed open is reported but
    // initTestCase carries on to the next file.
    auto escribir = [this](const QString &nombre, const QByteArray &contenido) {
        QFile f(carpeta.filePath(nombre));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    };
    // The ids of TipoProfesional run 5, 0, 1 so that document order and id give different answers.
    // There is an item with no text attribute, and CentrosSalud appears twice with the first copy
    // shorter. There is no TipoCitaGrupal list. The accented name is written as UTF-8 bytes.
    escribir(QStringLiteral("prueba1.xml"),
             "<parametrosAyuntamiento>\n"
             "    <item text=\"TipoProfesional\">\n"
             "        <valor id=\"5\">Desconocido</valor>\n"
             "        <valor id=\"0\">Abogada</valor>\n"
             "        <valor id=\"1\">Psic\xc3\xb3loga</valor>\n"
             "    </item>\n"
             "    <item>\n"
             "        <valor id=\"0\">Sin nombre de lista</valor>\n"
             "    </item>\n"
             "    <item text=\"CentrosSalud\">\n"
             "        <valor id=\"0\">Desconocido</valor>\n"
             "    </item>\n"
             "    <item text=\"CentrosSalud\">\n"
             "        <valor id=\"0\">Desconocido</valor>\n"
             "        <valor id=\"1\">Centro Norte</valor>\n"
             "        <valor id=\"2\">Centro Sur</valor>\n"
             "    </item>\n"
             "</parametrosAyuntamiento>\n");
    // The root and item are never closed, so the file is not well-formed XML.
    escribir(
        QStringLiteral("prueba2.xml"),
        "<parametrosAyuntamiento>\n    <item text=\"TipoProfesional\">\n"
        "        <valor id=\"0\">Desconocido</valor>\n        <valor id=\"1\">Abogada</valor>\n");
    // The prefix is the one the installation files use, so the codes "prueba1" and "prueba2" reach
    // these files just as a real code reaches its own file.
    escribir(QStringLiteral("prueba.qrc"),
             "<RCC><qresource prefix=\"/datos/ParametrosEspecificos\">"
             "<file>prueba1.xml</file><file>prueba2.xml</file>"
             "</qresource></RCC>\n");
    recursoPrueba = carpeta.filePath(QStringLiteral("prueba.rcc"));
    QProcess proceso;
    // The .qrc names its files relatively, so rcc must run inside the folder that holds them.
    proceso.setWorkingDirectory(carpeta.path());
    proceso.start(rcc,
                  {QStringLiteral("-binary"), QStringLiteral("prueba.qrc"), QStringLiteral("-o"),
                   recursoPrueba});
    // rcc gets 30 seconds; a non-zero exit code fails the set-up.
    QVERIFY(proceso.waitForFinished(30000));
    QCOMPARE(proceso.exitCode(), 0);
    // Registration mounts the compiled files into the resource tree, where the lookups under test
    // read them.
    QVERIFY(QResource::registerResource(recursoPrueba));
}

void tst_parametros::cleanupTestCase()
{
    // The path is empty when rcc was not found, and then nothing was registered.
    if (!recursoPrueba.isEmpty())
        QResource::unregisterResource(recursoPrueba);
}

// Each row lists every entry of one list of the installation file, in file order, so the index in
// the QStringList is the expected position.
void tst_parametros::ficheroGenericoCompleto_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("entradas");
    QTest::newRow("CentrosSalud") << "CentrosSalud"
                                  << QStringList{"Desconocido",      "Centro Salud 1",
                                                 "Centro Salud 2",   "Centro Salud 3",
                                                 "Centro Salud 4",   "Centro Salud 5",
                                                 "Otro Centro Salud"};
    QTest::newRow("TipoProfesional") << "TipoProfesional"
                                     << QStringList{"Desconocido",
                                                    "Trabajadora Social 1",
                                                    "Trabajadora Social 2",
                                                    "Psicologa 1",
                                                    "Psicologa 2",
                                                    "Abogada",
                                                    "Psicologa Infantil XIBUNE",
                                                    "Psicologa Infantil DGI",
                                                    "Coordinadora",
                                                    "Todas",
                                                    "Otros",
                                                    "Educadora Social",
                                                    "Trabajadora Social 3",
                                                    "Psicologa 3",
                                                    "Abogada 2",
                                                    "Psicologa Infantil XIBUNE 2",
                                                    "Psicologa Infantil DGI 2",
                                                    "Educadora Social 2",
                                                    "Trabajadora Social 4",
                                                    "Psicologa 4"};
    QTest::newRow("TipoCitaGrupal")
        << "TipoCitaGrupal"
        << QStringList{"Desconocido",     "Grupo Psicosocial", "Grupo Terapeutico",
                       "Taller Juridico", "Aula Cafe",         "Otro Grupo",
                       "Joven",           "Proyecto de Vida",  "Entre Mujeres",
                       "RED-Conecta"};
}

// Each position of the generic file gives its text, and that text goes back to
// its position (where there is a name-to-position operation); the position
// after the last does not exist.
void tst_parametros::ficheroGenericoCompleto()
{
    QFETCH(QString, lista);
    QFETCH(QStringList, entradas);
    const auto datos = generica();
    // The lookup is chosen by list name, and any name other than the first two goes to
    // TipoCitaGrupal.
    auto nombre = [&](int i) {
        if (lista == QLatin1String("CentrosSalud"))
            return objetoAuxiliar::nombreCentroSalud(i, datos);
        if (lista == QLatin1String("TipoProfesional"))
            return objetoAuxiliar::nombreTipoProfesional(i, datos);
        return objetoAuxiliar::nombreTipoCitaGrupal(i, datos);
    };
    QStringList leidas;
    for (int i = 0; i < entradas.size(); ++i)
        leidas << nombre(i);
    QCOMPARE(leidas, entradas);
    // One past the last position gives an empty string. For example, position 7 of the seven
    // CentrosSalud entries gives an empty string.
    QCOMPARE(nombre(entradas.size()), QString());
    // Only TipoProfesional and TipoCitaGrupal have a text-to-position lookup, so CentrosSalud is
    // checked in one direction only. For example, "Abogada" must give 5.
    for (int i = 0; i < entradas.size(); ++i) {
        if (lista == QLatin1String("TipoProfesional"))
            QCOMPARE(objetoAuxiliar::indiceTipoProfesional(entradas.at(i), datos), i);
        else if (lista == QLatin1String("TipoCitaGrupal"))
            QCOMPARE(objetoAuxiliar::indiceTipoCitaGrupal(entradas.at(i), datos), i);
    }
}

// The file's form: no declaration, lists in a fixed order, four spaces of
// indent per level and each id equal to its position.
void tst_parametros::ficheroGenericoForma()
{
    // The file is read as raw text, not parsed, so its layout can be checked line by line.
    QFile f(QStringLiteral(":/datos/ParametrosEspecificos/000000000000.xml"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after the final newline.
    const QStringList lineas
        = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lineas.first(), QStringLiteral("<parametrosAyuntamiento>"));
    QCOMPARE(lineas.last(), QStringLiteral("</parametrosAyuntamiento>"));
    QStringList listas;
    int posicion = 0;
    // Exactly four spaces before an item and eight before a valor; tabs or other widths fail the
    // match.
    const QRegularExpression item(QStringLiteral("^    <item text=\"(\\w+)\">$"));
    const QRegularExpression valor(QStringLiteral("^        <valor id=\"(\\d+)\">[^<]+</valor>$"));
    // The first and last lines are left out, since they were checked against the root tags just
    // above.
    for (int i = 1; i < lineas.size() - 1; ++i) {
        const QString &linea = lineas.at(i);
        if (linea == QLatin1String("    </item>"))
            continue;
        const auto mItem = item.match(linea);
        if (mItem.hasMatch()) {
            listas << mItem.captured(1);
            posicion = 0;
            continue;
        }
        const auto mValor = valor.match(linea);
        QVERIFY2(mValor.hasMatch(), qPrintable(linea));
        // The counter starts again at 0 on each item, so each list's ids must run 0, 1, 2 and so
        // on without gaps.
        QCOMPARE(mValor.captured(1).toInt(), posicion++);
    }
    QCOMPARE(listas, (QStringList{"CentrosSalud", "TipoProfesional", "TipoCitaGrupal"}));
}

// Every text with no exact match gives 0, which is also the position of "Desconocido". A different
// letter case, a trailing space, an empty text or a text from another list therefore all read as
// "Desconocido".
void tst_parametros::nombreAPosicion_data()
{
    QTest::addColumn<bool>("profesional");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("posicion");
    // In TipoProfesional, "Coordinadora" is the ninth entry, after Desconocido and seven others,
    // so its position is 8. In TipoCitaGrupal, "RED-Conecta" is the tenth entry, so its position
    // is 9.
    QTest::newRow("coordinadora") << true << "Coordinadora" << 8;
    QTest::newRow("mayúsculas distintas") << true << "coordinadora" << 0;
    QTest::newRow("desconocido") << true << "Desconocido" << 0;
    QTest::newRow("espacio de más") << true << "Coordinadora " << 0;
    QTest::newRow("vacío") << true << "" << 0;
    QTest::newRow("de otra lista") << true << "Centro Salud 1" << 0;
    QTest::newRow("red-conecta") << false << "RED-Conecta" << 9;
    QTest::newRow("grupal inexistente") << false << "Grupo Inexistente" << 0;
}

void tst_parametros::nombreAPosicion()
{
    QFETCH(bool, profesional);
    QFETCH(QString, nombre);
    QFETCH(int, posicion);
    const int obtenida = profesional ? objetoAuxiliar::indiceTipoProfesional(nombre, generica())
                                     : objetoAuxiliar::indiceTipoCitaGrupal(nombre, generica());
    QCOMPARE(obtenida, posicion);
}

// TipoProfesional has 20 entries (0 to 19) and CentrosSalud has 7 (0 to 6). One past the end, and
// any negative position, give an empty string.
void tst_parametros::posicionANombre_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("profesional 19") << "TipoProfesional" << 19 << "Psicologa 4";
    QTest::newRow("profesional 20") << "TipoProfesional" << 20 << "";
    QTest::newRow("profesional -1") << "TipoProfesional" << -1 << "";
    QTest::newRow("centro 6") << "CentrosSalud" << 6 << "Otro Centro Salud";
    QTest::newRow("centro 7") << "CentrosSalud" << 7 << "";
    QTest::newRow("grupal 0") << "TipoCitaGrupal" << 0 << "Desconocido";
    QTest::newRow("grupal -5") << "TipoCitaGrupal" << -5 << "";
}

void tst_parametros::posicionANombre()
{
    QFETCH(QString, lista);
    QFETCH(int, posicion);
    QFETCH(QString, nombre);
    QString obtenido;
    if (lista == QLatin1String("TipoProfesional"))
        obtenido = objetoAuxiliar::nombreTipoProfesional(posicion, generica());
    else if (lista == QLatin1String("CentrosSalud"))
        obtenido = objetoAuxiliar::nombreCentroSalud(posicion, generica());
    else
        obtenido = objetoAuxiliar::nombreTipoCitaGrupal(posicion, generica());
    QCOMPARE(obtenido, nombre);
}

// A code that names no file finds nothing.
void tst_parametros::codigoSinFichero()
{
    // One code has no file and the other is a null string.
    for (const QString &codigo : {QStringLiteral("999999999999"), QString()}) {
        const auto datos = instalacion(codigo);
        // Names found in the installation file above still give 0 and empty strings here, so a
        // code with no file does not fall back to another file.
        QCOMPARE(objetoAuxiliar::indiceTipoProfesional(QStringLiteral("Coordinadora"), datos), 0);
        QCOMPARE(objetoAuxiliar::indiceTipoCitaGrupal(QStringLiteral("RED-Conecta"), datos), 0);
        QCOMPARE(objetoAuxiliar::nombreTipoProfesional(0, datos), QString());
        QCOMPARE(objetoAuxiliar::nombreCentroSalud(0, datos), QString());
        QCOMPARE(objetoAuxiliar::nombreTipoCitaGrupal(0, datos), QString());
    }
}

void tst_parametros::ficheroDePrueba_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QVariant>("argumento");
    QTest::addColumn<QVariant>("esperado");
    // The elements' order rules; the id attribute is not read.
    QTest::newRow("posición por orden, no por id")
        << "prueba1"
        << "nombreTipoProfesional" << QVariant(0) << QVariant("Desconocido");
    // "Abogada" carries id 0 but is the second element, so it gives 1.
    QTest::newRow("nombre por orden, no por id")
        << "prueba1"
        << "indiceTipoProfesional" << QVariant("Abogada") << QVariant(1);
    // "Psicóloga" is the third element, so it gives 2, and the accented text must match as
    // written.
    QTest::newRow("texto con acento")
        << "prueba1"
        << "indiceTipoProfesional" << QVariant("Psicóloga") << QVariant(2);
    // With two lists of the same name, a position the first lacks is looked
    // for in the next.
    QTest::newRow("segunda lista del mismo nombre")
        << "prueba1"
        << "nombreCentroSalud" << QVariant(2) << QVariant("Centro Sur");
    // Both CentrosSalud lists hold "Desconocido" at position 0, and the first list's answer is the
    // one returned.
    QTest::newRow("primera lista del mismo nombre")
        << "prueba1"
        << "nombreCentroSalud" << QVariant(0) << QVariant("Desconocido");
    // prueba1 has no TipoCitaGrupal list, so position 0 gives an empty string.
    QTest::newRow("lista ausente") << "prueba1"
                                   << "nombreTipoCitaGrupal" << QVariant(0) << QVariant("");
    // The unnamed item is not taken for TipoCitaGrupal, so its only text gives 0.
    QTest::newRow("item sin atributo")
        << "prueba1"
        << "indiceTipoCitaGrupal" << QVariant("Sin nombre de lista") << QVariant(0);
    // "Abogada" would be at position 1 in the part of prueba2 written before the break. Getting 0
    // shows that nothing from the broken file is used.
    QTest::newRow("XML roto, nombre")
        << "prueba2"
        << "indiceTipoProfesional" << QVariant("Abogada") << QVariant(0);
    // Position 1 is empty for the same reason: the broken file yields no list at all.
    QTest::newRow("XML roto, posición") << "prueba2"
                                        << "nombreTipoProfesional" << QVariant(1) << QVariant("");
}

void tst_parametros::ficheroDePrueba()
{
    // Without the compiled resource, the codes prueba1 and prueba2 name no file.
    if (recursoPrueba.isEmpty())
        QSKIP("rcc no está disponible para compilar el recurso de prueba");
    QFETCH(QString, codigo);
    QFETCH(QString, consulta);
    QFETCH(QVariant, argumento);
    QFETCH(QVariant, esperado);
    const auto datos = instalacion(codigo);
    QVariant obtenido;
    // The query name chooses the lookup, and any unknown name falls to indiceTipoCitaGrupal.
    if (consulta == QLatin1String("nombreTipoProfesional"))
        obtenido = objetoAuxiliar::nombreTipoProfesional(argumento.toInt(), datos);
    else if (consulta == QLatin1String("indiceTipoProfesional"))
        obtenido = objetoAuxiliar::indiceTipoProfesional(argumento.toString(), datos);
    else if (consulta == QLatin1String("nombreCentroSalud"))
        obtenido = objetoAuxiliar::nombreCentroSalud(argumento.toInt(), datos);
    else if (consulta == QLatin1String("nombreTipoCitaGrupal"))
        obtenido = objetoAuxiliar::nombreTipoCitaGrupal(argumento.toInt(), datos);
    else
        obtenido = objetoAuxiliar::indiceTipoCitaGrupal(argumento.toString(), datos);
    // Both sides are compared as strings, so an int result such as 1 matches QVariant(1). An empty
    // expected text matches an empty QString result.
    QCOMPARE(obtenido.toString(), esperado.toString());
}

// What the one reader of the files gives: every item in document order, a
// repeated or unnamed one too; nothing, and the failure said, for a broken or
// missing file.
void tst_parametros::listasLeidas()
{
    if (recursoPrueba.isEmpty())
        QSKIP("rcc no está disponible para compilar el recurso de prueba");
    // leerListas reports through this flag whether the file was read.
    bool leido = false;
    const QList<parametrosAyuntamiento::lista> listas
        = parametrosAyuntamiento::leerListas(QStringLiteral("prueba1"), &leido);
    QVERIFY(leido);
    QStringList nombres;
    // Each list becomes "name=value|value". The unnamed item shows as "=Sin nombre de lista".
    for (const auto &l : listas)
        nombres << l.nombre + QLatin1Char('=') + l.valores.join(QLatin1Char('|'));
    QCOMPARE(nombres,
             (QStringList{"TipoProfesional=Desconocido|Abogada|Psicóloga", "=Sin nombre de lista",
                          "CentrosSalud=Desconocido",
                          "CentrosSalud=Desconocido|Centro Norte|Centro Sur"}));
    // The flag is set to true before each call, so the check proves that the call itself sets it
    // to false for the broken file and for the missing one.
    for (const QString &codigo : {QStringLiteral("prueba2"), QStringLiteral("999999999999")}) {
        leido = true;
        QVERIFY(parametrosAyuntamiento::leerListas(codigo, &leido).isEmpty());
        QVERIFY2(!leido, qPrintable(codigo));
    }
}

// The code of a text in a list held as a map: the lowest key with exactly
// that text; what the caller gives (0 or -1 here) when none has it.
void tst_parametros::codigoDeUnTexto_data()
{
    QTest::addColumn<Mapa>("mapa");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("clave"); // -1: absent
    // The keys have a gap (0, 1, 5), so the result is the map key, not the place in the map.
    // "Abogada" is third but gives 5.
    const Mapa generica{{0, "Desconocido"}, {1, "Trabajadora Social 1"}, {5, "Abogada"}};
    QTest::newRow("primera") << generica << "Desconocido" << 0;
    QTest::newRow("otra") << generica << "Abogada" << 5;
    QTest::newRow("ausente") << generica << "Psicologa" << -1;
    QTest::newRow("mayusculas") << generica << "desconocido" << -1;
    // "Desconocido " with a trailing space does not equal "Desconocido", so the text is absent.
    QTest::newRow("blanco final") << Mapa{{0, "A"}, {4, "Desconocido "}} << "Desconocido" << -1;
    // When two keys hold the same text, the lowest one wins: keys 3 and 7 give 3.
    QTest::newRow("dos veces") << Mapa{{0, "A"}, {3, "Desconocido"}, {7, "Desconocido"}}
                               << "Desconocido" << 3;
    QTest::newRow("mapa vacio") << Mapa() << "Desconocido" << -1;
}

void tst_parametros::codigoDeUnTexto()
{
    QFETCH(Mapa, mapa);
    QFETCH(QString, texto);
    QFETCH(int, clave);
    // The third argument is what comes back when the text is absent. For "Psicologa", the call
    // gives 0 with a default of 0 and -1 with a default of -1. A found key such as 5 comes back
    // unchanged in both calls, which qMax(clave, 0) expresses.
    QCOMPARE(parametrosAyuntamiento::codigoDeTexto(mapa, texto, 0), qMax(clave, 0));
    QCOMPARE(parametrosAyuntamiento::codigoDeTexto(mapa, texto, -1), clave);
}

void tst_parametros::centroSaludOtro_data()
{
    // Only types 1 and 3 give a non-zero position (3 and 7). Types 0, 2, 4 and the out-of-range -1
    // give 0.
    QTest::addColumn<int>("tipoInstalacion");
    QTest::addColumn<int>("posicion");
    QTest::newRow("clase 0") << 0 << 0;
    QTest::newRow("clase 1") << 1 << 3;
    QTest::newRow("clase 2") << 2 << 0;
    QTest::newRow("clase 3") << 3 << 7;
    QTest::newRow("clase 4") << 4 << 0;
    QTest::newRow("clase -1") << -1 << 0;
}

void tst_parametros::centroSaludOtro()
{
    QFETCH(int, tipoInstalacion);
    QFETCH(int, posicion);
    QCOMPARE(objetoAuxiliar::posicionCentroSaludOtro(tipoInstalacion), posicion);
}

QTEST_MAIN(tst_parametros)
#include "tst_parametros.moc"
