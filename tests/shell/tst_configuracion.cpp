/*
 * Exercises the Settings controller of the shell from end to end. It covers reading config.xml and
 * settings.xml, writing settings.xml back, the automatic SQLite backup, the first-run wizard, and
 * the login and user administration that the controller opens. Before each test, init() makes
 * fresh temporary program and data folders with a claves.xml, and nuevoControlador() builds a
 * Settings pointed at them; the test then writes the files it needs and usually calls leerConfig()
 * first. The tests expect leerConfig() to return 1 when the start is refused, 2 when config.xml is
 * accepted but no settings.xml exists, and 0 when settings.xml was read; calling
 * nuevoControlador() again stands for the next start over the same files. Modal windows are driven
 * by pruebas::ConductorDialogos: each responder() callback fills and clicks the next window,
 * message boxes are recorded in mensajes as "title | text", and the tests expect inesperados to
 * stay empty.
 */
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include "shell/FirstInitProgram.h"
#include "core/cifrado.h"
#include "shell/claveUsuario.h"
#include "store/copiaSeguridad.h"
#include "shell/dialogoInicioSesion.h"
#include "baseDatosPrueba.h"
#include "entornoPruebas.h"
#include "ficherosPrueba.h"
#include "widgetsPrueba.h"
#include "core/registroLog.h"
#include "settings.h"
#include "plataforma/servidorFabricante.h"

using pruebas::escribir;
using pruebas::pulsar;

namespace {

// Written into claves.xml as claveTextoXOR by escribirClaves(), and used by cifrarModo4() to build
// config values that the controller must decrypt. Its 60 characters are used as text, not as hex.
const QString claveXor
    = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccdd");

// Encrypts a value the way the tests expect config.xml values to be encrypted. Byte i of the
// Latin-1 text is XORed with character i modulo 60 of claveXor, and the result is hex-encoded, so
// "casos" (5 bytes) meets the key's first 5 characters and gives 10 hex digits.
QString cifrarModo4(const QString &texto)
{
    const QByteArray clave = claveXor.toLatin1();
    QByteArray bytes = texto.toLatin1();
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes.at(i) ^ clave.at(i % clave.size()));
    return QString::fromLatin1(bytes.toHex());
}

// Creates the parent folders first, because the target may lie in a folder that does not exist
// yet, then replaces any earlier content of the file.
void escribirFichero(const QString &fichero, const QByteArray &contenido)
{
    QDir().mkpath(QFileInfo(fichero).path());
    QFile f(fichero);
    // QVERIFY here records the failure and returns from this helper only; the calling test goes
    // on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

// Copies the bundled template database into carpeta as dbMujer.sqlite through copiarPrivado and
// returns that path. It returns an empty string when the copy fails, which callers such as
// asistenteRepetidoSinEleccion check with isEmpty().
QString copiarPlantilla(const QString &carpeta)
{
    const QString destino = carpeta + QStringLiteral("/dbMujer.sqlite");
    return copiasSeguridad::copiarPrivado(QStringLiteral(":/datos/dbMujer.sqlite"), destino)
        ? destino
        : QString();
}

// Entities that double at each level: a few hundred bytes that would expand
// to gigabytes.
QByteArray entidadesRepetidas()
{
    QByteArray dtd = "<!DOCTYPE r [<!ENTITY e0 \"" + QByteArray(100, 'x') + "\">";
    // Entity e0 is 100 bytes, and each of e1 to e29 refers to the one before it twice, so the
    // single &e29; in the root expands to 100 × 2^29 = 53,687,091,200 bytes.
    for (int i = 1; i < 30; ++i)
        dtd += "<!ENTITY e" + QByteArray::number(i) + " \"&e" + QByteArray::number(i - 1) + ";&e"
            + QByteArray::number(i - 1) + ";\">";
    return dtd + "]><GlobalSettings><Fuente>&e29;</Fuente></GlobalSettings>";
}

// SQLite's check of the database file, its schema and every row of it: what a
// restore of the file would give.
QStringList contenidoBaseDatos(const QString &ruta)
{
    const QString conexion = QStringLiteral("contenido");
    QStringList lineas;
    {
        // The database handle lives in this inner block so that it is destroyed before
        // removeDatabase() below, since Qt expects no handle to a connection to remain when the
        // connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
        db.setDatabaseName(ruta);
        // Opened read-only, so reading a backup or the live file cannot change what is being
        // compared.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // A file that cannot be opened gives an empty list.
        if (db.open()) {
            QSqlQuery q(db);
            // The first line is SQLite's verdict, "ok" for a sound file. Callers compare whole
            // lists, so two files match only when the verdict, the schema and the dump all match.
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                lineas << q.value(0).toString();
            q.exec(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
            while (q.next())
                lineas << q.value(0).toString();
            lineas << pruebas::volcado(db);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(conexion);
    return lineas;
}

// Owner, group and others (the "user" bits mirror the owner's).
constexpr QFileDevice::Permissions todosLosPermisos(0x7077);
constexpr QFileDevice::Permissions soloPropietario(QFileDevice::ReadOwner
                                                   | QFileDevice::WriteOwner);

} // namespace

// Each private slot is one QtTest test function, run in declaration order; initTestCase, init and
// cleanup are the framework's hooks around them.
class tst_configuracion : public QObject
{
    Q_OBJECT

private:
    // Program folder: holds config.xml and claves.xml, and is the controller's carpetaPrograma.
    std::unique_ptr<QTemporaryDir> programa;
    // Data folder: the controller's carpetaDatos is its subfolder datosUsuario, while tests place
    // databases, logs and the BackUp obstacle directly in it.
    std::unique_ptr<QTemporaryDir> datos;
    // Controller under test; nuevoControlador() replaces it to stand for a fresh start of the
    // program.
    std::unique_ptr<Settings> settings;

    QString ficheroConfig() const { return programa->filePath("config.xml"); }

    // Builds the new Settings before the assignment releases the old one, and points it at the
    // current temporary folders. It reads nothing until leerConfig() is called.
    void nuevoControlador()
    {
        settings = std::make_unique<Settings>();
        settings->carpetaPrograma = programa->path();
        settings->carpetaDatos = datos->filePath("datosUsuario");
    }

    // A field of the settings form (it holds the backup interval and the database path).
    QString campo(const char *nombre) const { return pruebas::leer(settings.get(), nombre); }

    // Writes keys that clavesCifradoDeDesarrollo() does not report as the development ones. Config
    // values encrypted by cifrarModo4() decrypt with this claveTextoXOR.
    void escribirClaves()
    {
        escribirFichero(
            programa->filePath("claves.xml"),
            "<clavesCifrado><claveTextoAES>" + QByteArray(60, 'b')
                + "</claveTextoAES><claveTextoXOR>" + claveXor.toLatin1()
                + "</claveTextoXOR><claveCifrado64>987654321</claveCifrado64></clavesCifrado>");
    }

    QString settingsXml() const
    {
        return QString::fromUtf8(pruebas::leerFichero(settings->ficheroSettings()));
    }

    // Lists each direct child of the saved settings.xml root as "tag=text", in file order.
    // Comparing with a QStringList therefore checks both which elements were written and their
    // order; an unreadable file yields an empty list.
    QStringList hijosSettings() const
    {
        QDomDocument doc;
        doc.setContent(pruebas::leerFichero(settings->ficheroSettings()));
        QStringList hijos;
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement())
            hijos << e.tagName() + "=" + e.text();
        return hijos;
    }

    QString textoLog() const
    {
        // Reads the session log the controller writes at pathLog, decoded with the local 8-bit
        // codec.
        return QString::fromLocal8Bit(pruebas::leerFichero(settings->pathLog));
    }

private slots:
    // Runs first: no keys have been set in this process yet.
    void sinFicheroDeClaves()
    {
        // init() has already run for this test and written claves.xml into the previous folders.
        // Replacing both folders drops that file, and the old folders are deleted as the pointers
        // are reassigned.
        programa = std::make_unique<QTemporaryDir>();
        datos = std::make_unique<QTemporaryDir>();
        escribirFichero(ficheroConfig(),
                        "<configuracion><tipoInstalacion>1</tipoInstalacion></configuracion>");
        // The controller built by init() still points at the dropped folders, so a new one is
        // needed.
        nuevoControlador();
        // Without claves.xml the start is refused with a reason that names the file, and
        // settings.xml is never written.
        QCOMPARE(settings->leerConfig(), 1);
        QVERIFY(settings->errorConfig().contains("claves.xml"));
        QVERIFY(!QFile::exists(settings->ficheroSettings()));
    }

    // Standard locations go to test folders, so nothing the controller writes there touches the
    // real user's files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        programa = std::make_unique<QTemporaryDir>();
        datos = std::make_unique<QTemporaryDir>();
        escribirClaves();
        nuevoControlador();
    }

    void cleanup()
    {
        // The controller is released first, while the folders it points at still exist; then both
        // temporary folders are deleted with their content.
        settings.reset();
        programa.reset();
        datos.reset();
    }

    void configNoValido_data()
    {
        QTest::addColumn<QByteArray>("contenido"); // "-" stands for no file
        QTest::addColumn<QString>("frase");
        // Each row gives the content of config.xml and a phrase that the refusal message must
        // contain.
        QTest::newRow("falta") << QByteArray("-") << "No se encuentra el fichero de configuración";
        QTest::newRow("no es XML") << QByteArray("esto no es xml") << "no es un XML válido";
        QTest::newRow("sin cerrar")
            << QByteArray("<c><tipoInstalacion>1</c>") << "no es un XML válido";
        QTest::newRow("vacio") << QByteArray("") << "no es un XML válido";
        QTest::newRow("tipo 7") << QByteArray("<c><tipoInstalacion>7</tipoInstalacion></c>")
                                << "tipo de instalación no válido (7)";
        // Hostile files: refused as malformed, without exhausting the stack or memory.
        QTest::newRow("anidado 50000") << "<c>" + QByteArray("<a>").repeated(50000)
                + QByteArray("</a>").repeated(50000) + "</c>"
                                       << "no es un XML válido";
        QTest::newRow("entidades repetidas") << entidadesRepetidas() << "no es un XML válido";
        // 2 * 1024 * 1024 = 2,097,152 bytes of text in one element; a file of this size is
        // expected to be refused as malformed XML.
        QTest::newRow("demasiado grande") << "<c><nombreAyuntamiento>"
                + QByteArray(2 * 1024 * 1024, 'x') + "</nombreAyuntamiento></c>"
                                          << "no es un XML válido";
    }
    void configNoValido()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, frase);
        // The "falta" row writes nothing, so config.xml does not exist.
        if (contenido != "-")
            escribirFichero(ficheroConfig(), contenido);
        QCOMPARE(settings->leerConfig(), 1);
        QVERIFY2(settings->errorConfig().contains(frase), qPrintable(settings->errorConfig()));
        // The message names the file with native separators, as the user sees paths on the
        // platform.
        QVERIFY(settings->errorConfig().contains(QDir::toNativeSeparators(ficheroConfig())));
        QVERIFY(settings->errorConfig().contains("El programa se cerrará."));
        // Nothing else of the configuration is loaded.
        QVERIFY(settings->mapaTipoProfesional.isEmpty());
        QVERIFY(!QFile::exists(settings->ficheroSettings()));
    }

    void configValores_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("codigo");
        // Missing, empty or non-numeric values fall back to type 1, the name "Desarrollo" and the
        // twelve-digit development code.
        QTest::newRow("sin elementos") << QByteArray("<raiz/>") << 1 << "Desarrollo"
                                       << "000000000000";
        QTest::newRow("codigo vacio")
            << QByteArray("<x><codigoAyuntamiento></codigoAyuntamiento></x>") << 1 << "Desarrollo"
            << "000000000000";
        QTest::newRow("tipo no numero")
            << QByteArray("<x><tipoInstalacion>dos</tipoInstalacion></x>") << 1 << "Desarrollo"
            << "000000000000";
        // A repeated element overwrites the earlier one: tipoInstalacion is 2, then 3, so 3 is
        // kept. Unknown elements such as otro are ignored.
        QTest::newRow("el ultimo gana") << QByteArray(
            "<x><otro>1</otro><tipoInstalacion>2</tipoInstalacion><nombreAyuntamiento>A"
            "</nombreAyuntamiento><tipoInstalacion>3</tipoInstalacion></x>")
                                        << 3 << "A"
                                        << "000000000000";
        QTest::newRow("completo") << QByteArray(
            "<?xml version=\"1.0\"?><configuracion><codigoAyuntamiento>000000000000"
            "</codigoAyuntamiento><nombreAyuntamiento>Villa</nombreAyuntamiento>"
            "<tipoInstalacion>0</tipoInstalacion></configuracion>")
                                  << 0 << "Villa"
                                  << "000000000000";
    }
    void configValores()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(int, tipo);
        QFETCH(QString, nombre);
        QFETCH(QString, codigo);
        escribirFichero(ficheroConfig(), contenido);
        QCOMPARE(settings->leerConfig(), 2); // no settings.xml yet
        QCOMPARE(settings->datosInstalacion.tipoInstalacion, tipo);
        QCOMPARE(settings->datosInstalacion.nombreAyuntamiento, nombre);
        QCOMPARE(settings->datosInstalacion.codigoAyuntamiento, codigo);
        QVERIFY(settings->errorConfig().isEmpty());
        // These parameter lists are filled for the code every row ends with;
        // parametrosDesconocidos shows that a code with no lists leaves them empty.
        QCOMPARE(settings->mapaTipoProfesional.value(9), QStringLiteral("Todas"));
        QCOMPARE(settings->mapaCentrosSalud.size(), 7);
        QCOMPARE(settings->mapaTipoCitaGrupal.value(9), QStringLiteral("RED-Conecta"));
        // 10 is the default font size while no settings.xml has been read.
        QCOMPARE(settings->Fuente, 10);
    }

    void configServidorCifrado()
    {
        // The server connection values are stored encrypted with the claves.xml key, and
        // leerConfig() must yield them as clear text.
        escribirFichero(ficheroConfig(),
                        "<c><tipoInstalacion>3</tipoInstalacion><urlDB>"
                            + cifrarModo4("servidor.local").toLatin1() + "</urlDB><nameDB>"
                            + cifrarModo4("casos").toLatin1() + "</nameDB><userDB>"
                            + cifrarModo4("lectora").toLatin1() + "</userDB><passwordDB>"
                            + cifrarModo4("s3creta").toLatin1() + "</passwordDB></c>");
        QCOMPARE(settings->leerConfig(), 2);
        QCOMPARE(settings->urlDB, QStringLiteral("servidor.local"));
        QCOMPARE(settings->nameDB, QStringLiteral("casos"));
        QCOMPARE(settings->userDB, QStringLiteral("lectora"));
        QCOMPARE(settings->passwordDB, QStringLiteral("s3creta"));
    }

    // The update server is an installation setting: config.xml names it, and a
    // config.xml without it leaves the installation with no update server. An
    // http:// address is kept as written but never used.
    void servidorActualizaciones()
    {
        escribirFichero(ficheroConfig(),
                        "<c><urlServidorActualizaciones> https://127.0.0.1:8080 "
                        "</urlServidorActualizaciones></c>");
        QCOMPARE(settings->leerConfig(), 2);
        // Whitespace around the address in the element is trimmed.
        QCOMPARE(settings->urlServidorActualizaciones, QStringLiteral("https://127.0.0.1:8080"));
        // configurado() is asked without a controller, so it reflects the address read by the
        // latest leerConfig().
        QVERIFY(servidorFabricante::configurado());

        nuevoControlador();
        escribirFichero(ficheroConfig(),
                        "<c><urlServidorActualizaciones>http://127.0.0.1:8080"
                        "</urlServidorActualizaciones></c>");
        QCOMPARE(settings->leerConfig(), 2);
        QCOMPARE(settings->urlServidorActualizaciones, QStringLiteral("http://127.0.0.1:8080"));
        QVERIFY(!servidorFabricante::configurado());
        QVERIFY(servidorFabricante::direccionInsegura());

        nuevoControlador();
        escribirFichero(ficheroConfig(), "<c><tipoInstalacion>1</tipoInstalacion></c>");
        QCOMPARE(settings->leerConfig(), 2);
        QVERIFY(settings->urlServidorActualizaciones.isEmpty());
        QVERIFY(!servidorFabricante::configurado());
    }

    // The closures list's three first names: each element where given, empty
    // (standing for nobody) where not.
    void nombresDeBajas()
    {
        escribirFichero(ficheroConfig(),
                        "<c><nombreBajasTarde>MARTA</nombreBajasTarde>"
                        "<nombreBajasCoordinadora>LUISA</nombreBajasCoordinadora></c>");
        QCOMPARE(settings->leerConfig(), 2);
        // The element for the first entry is absent from this file, so that entry stays a null
        // QString.
        QCOMPARE(settings->nombresProfesionalesBajas,
                 (QStringList{QString(), QStringLiteral("MARTA"), QStringLiteral("LUISA")}));

        nuevoControlador();
        escribirFichero(ficheroConfig(), "<c><tipoInstalacion>1</tipoInstalacion></c>");
        QCOMPARE(settings->leerConfig(), 2);
        QCOMPARE(settings->nombresProfesionalesBajas,
                 (QStringList{QString(), QString(), QString()}));
    }

    void parametrosDesconocidos()
    {
        escribirFichero(ficheroConfig(), "<c><codigoAyuntamiento>999</codigoAyuntamiento></c>");
        // A code with no parameter lists still starts (2), just with empty lists.
        QCOMPARE(settings->leerConfig(), 2);
        QVERIFY(settings->mapaTipoProfesional.isEmpty());
        QVERIFY(settings->mapaCentrosSalud.isEmpty());
    }

    void settingsIdaYVuelta_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("dias");
        QTest::addColumn<QDate>("ultima");
        QTest::addColumn<QStringList>("hijos");
        // Type 1 (SQLite file) writes the interval, the last copy as dd/MM/yyyy, the database path
        // and the font; the server types 3 and 0 write only the font.
        QTest::newRow("sqlite") << 1 << "12" << QDate(2026, 3, 4)
                                << QStringList{"diasActualizacion=12", "ultimaCopia=04/03/2026",
                                               "pathDb=/datos/casos.sqlite", "Fuente=9"};
        // An invalid QDate and an empty interval are still written, as empty elements.
        QTest::newRow("sqlite sin fecha ni intervalo")
            << 1 << "" << QDate()
            << QStringList{"diasActualizacion=", "ultimaCopia=", "pathDb=/datos/casos.sqlite",
                           "Fuente=9"};
        QTest::newRow("servidor") << 3 << "12" << QDate(2026, 3, 4) << QStringList{"Fuente=9"};
        QTest::newRow("servidor 0") << 0 << "12" << QDate(2026, 3, 4) << QStringList{"Fuente=9"};
    }
    void settingsIdaYVuelta()
    {
        QFETCH(int, tipo);
        QFETCH(QString, dias);
        QFETCH(QDate, ultima);
        QFETCH(QStringList, hijos);
        escribirFichero(ficheroConfig(),
                        "<c><tipoInstalacion>" + QByteArray::number(tipo)
                            + "</tipoInstalacion></c>");
        QCOMPARE(settings->leerConfig(), 2);

        // Set before saving so that the check further down can find this header at the start of
        // the new session log.
        settings->textoLogInicio = "cabecera de arranque\n";
        // A settings.xml that an older copy left readable by everyone is closed up too.
        escribirFichero(settings->ficheroSettings(), "<GlobalSettings/>");
        // Group and others may read the file before the save; the permission check below shows
        // that the save narrows this.
        QVERIFY(QFile::setPermissions(settings->ficheroSettings(),
                                      soloPropietario | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther));
        // A longer file first: the rewrite must leave nothing of it behind.
        settings->pathDb = "/una/ruta/mucho/mas/larga/que/la/siguiente/casos.sqlite";
        settings->Fuente = 10;
        // The first save writes the longer path. The second, shorter one must replace the file
        // completely, which the exact child list below verifies.
        settings->guardarSettings();
        settings->pathDb = "/datos/casos.sqlite";
        settings->Fuente = 9;
        settings->ultimaCopia = ultima;
        settings->diasCopiaSeguridad = dias;
        settings->guardarSettings();
        QCOMPARE(hijosSettings(), hijos);
        QVERIFY(settingsXml().startsWith(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GlobalSettings>\n"));
        // Masked so that only the owner, group and others bits are compared.
        QCOMPARE(QFile::permissions(settings->ficheroSettings()) & todosLosPermisos,
                 soloPropietario);
        // Each save starts a new session log with the start-up header.
        QVERIFY(textoLog().startsWith("cabecera de arranque\n"));
        // The new log also records its own creation under pathLog.
        QVERIFY(textoLog().contains("[ INICIALIZACION ] - Create File: " + settings->pathLog));

        nuevoControlador();
        // The form's interval field is set to 5 before reading, to show whether the saved value
        // replaces it.
        pruebas::escribir(settings.get(), "diasDeCopia", "5");
        // settings.xml now exists, so this start reads it and returns 0.
        QCOMPARE(settings->leerConfig(), 0);
        QCOMPARE(settings->Fuente, 9);
        if (tipo == 1) {
            QCOMPARE(settings->pathDb, QStringLiteral("/datos/casos.sqlite"));
            QCOMPARE(campo("pathDB"), QStringLiteral("/datos/casos.sqlite"));
            QCOMPARE(settings->diasCopiaSeguridad, dias);
            QCOMPARE(campo("diasDeCopia"), dias);
            QCOMPARE(settings->ultimaCopia, ultima);
        } else {
            // For server installations nothing but the font was saved, so the path stays empty,
            // the form keeps 5 and the last-copy date stays invalid.
            QVERIFY(settings->pathDb.isEmpty());
            QCOMPARE(campo("diasDeCopia"), QStringLiteral("5"));
            QVERIFY(!settings->ultimaCopia.isValid());
        }
    }

    // A settings.xml that is not usable XML is treated as missing (the wizard
    // of a SQLite-file installation follows), kept aside owner-only with its
    // content, and never overwritten by the values of this start.
    void settingsMalformado_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("motivo");
        // motivo is a word the logged reason must contain: "línea" for parse errors, "niveles" for
        // nesting that is too deep and "DTD" for entity declarations.
        QTest::newRow("sin cerrar")
            << QByteArray("<GlobalSettings><pathDb>/x.sqlite</pathDb>") << "línea";
        QTest::newRow("no es XML") << QByteArray("\0\1basura", 8) << "línea";
        QTest::newRow("anidado 50000") << "<GlobalSettings>" + QByteArray("<a>").repeated(50000)
                + QByteArray("</a>").repeated(50000) + "</GlobalSettings>"
                                       << "niveles";
        QTest::newRow("entidades repetidas") << entidadesRepetidas() << "DTD";
    }
    void settingsMalformado()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, motivo);
        escribirFichero(ficheroConfig(), "<c/>");
        escribirFichero(settings->ficheroSettings(), contenido);
        // Others may read the damaged file, so the check on the set-aside copy shows that its
        // permissions are narrowed to the owner.
        QVERIFY(QFile::setPermissions(settings->ficheroSettings(),
                                      soloPropietario | QFileDevice::ReadOther));
        // Cleared so that the log checks below see only what this start adds.
        settings->textoLogInicio.clear();
        // The damaged file counts as no settings.xml: the result is 2, pathDb is empty and the
        // font is the default 10.
        QCOMPARE(settings->leerConfig(), 2);
        QVERIFY(settings->pathDb.isEmpty());
        QCOMPARE(settings->Fuente, 10);

        // settingsDanado() returns the path the damaged file was moved to, next to where
        // settings.xml was; the original path is then free.
        const QString apartado = settings->settingsDanado();
        QVERIFY(!QFile::exists(settings->ficheroSettings()));
        QCOMPARE(QFileInfo(apartado).path(), QFileInfo(settings->ficheroSettings()).path());
        QCOMPARE(pruebas::leerFichero(apartado), contenido);
        QCOMPARE(QFile::permissions(apartado) & todosLosPermisos, soloPropietario);
        // The reason reaches the session log with the start-up lines.
        QVERIFY2(settings->textoLogInicio.contains("[ ERRORES ] - ["), qPrintable(motivo));
        QVERIFY(settings->textoLogInicio.contains(apartado));
        QVERIFY2(settings->textoLogInicio.contains(motivo), qPrintable(settings->textoLogInicio));

        // This start's save writes a new file; the damaged one stays as it was.
        settings->guardarSettings();
        // The new file holds this start's default font of 10, while the set-aside copy keeps its
        // bytes.
        QVERIFY(hijosSettings().contains("Fuente=10"));
        QCOMPARE(pruebas::leerFichero(apartado), contenido);
    }

    // Font sizes out of 6 to 32 are ignored, as sizes that are no number; the
    // settings form offers only that range.
    void fuente_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("fuente");
        // Only 6 to 32 are accepted, and every other value, negative included, leaves the default
        // 10. So the row "5" expects 10 and the row "6" expects 6.
        QTest::newRow("0") << "0" << 10;
        QTest::newRow("1") << "1" << 10;
        QTest::newRow("5") << "5" << 10;
        QTest::newRow("6") << "6" << 6;
        QTest::newRow("32") << "32" << 32;
        QTest::newRow("33") << "33" << 10;
        QTest::newRow("negativo") << "-12" << 10;
    }
    void fuente()
    {
        QFETCH(QString, valor);
        QFETCH(int, fuente);
        escribirFichero(ficheroConfig(), "<c/>");
        escribirFichero(settings->ficheroSettings(),
                        "<GlobalSettings><Fuente>" + valor.toUtf8() + "</Fuente></GlobalSettings>");
        // The application font is recorded to compare against and to restore at the end, because
        // setting it affects the whole process.
        const QFont fuenteAntes = QApplication::font();
        const int antes = fuenteAntes.pointSize();
        QCOMPARE(settings->leerConfig(), 0);
        QCOMPARE(settings->Fuente, fuente);
        // A size of 10 here means the value was ignored and the application font must stay as it
        // was; an accepted size becomes the application's point size.
        QCOMPARE(QApplication::font().pointSize(), fuente == 10 ? antes : fuente);

        auto *tamanno = pruebas::widget<QSpinBox>(settings.get(), "spinBox");
        QCOMPARE(tamanno->minimum(), 6);
        QCOMPARE(tamanno->maximum(), 32);
        // 1 is outside the spin box's range, and the application font must not change.
        settings->aplicarFuente(1);
        QCOMPARE(QApplication::font().pointSize(), fuente == 10 ? antes : fuente);
        // Restored so that later tests start with the original application font.
        QApplication::setFont(fuenteAntes);
    }

    // The development installation's keys are public: only a config.xml that
    // names the development installation's code itself may run with them. A
    // missing or empty code (which falls back to that code) stops the start
    // too, before any database is defined, with the reason in the start-up
    // log. With an installation's own keys the default for a missing code
    // stays.
    void clavesDeDesarrollo_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("desarrollo"); // the development keys, or keys of its own
        QTest::addColumn<QString>("codigo");  // empty: the start is refused
        const QString dev = QStringLiteral("000000000000");
        const auto conCodigo = [](const QByteArray &codigo) {
            return "<configuracion><tipoInstalacion>1</tipoInstalacion><nombreAyuntamiento>"
                   "Villaverde</nombreAyuntamiento><codigoAyuntamiento>"
                + codigo + "</codigoAyuntamiento></configuracion>";
        };
        const struct
        {
            const char *nombre;
            QByteArray config;
            QString conDesarrollo, conPropias;
        } casos[] = {
            {"raiz vacia", "<configuracion/>", QString(), dev},
            {"sin codigo",
             "<configuracion><tipoInstalacion>1</tipoInstalacion><nombreAyuntamiento>Villaverde"
             "</nombreAyuntamiento></configuracion>",
             QString(), dev},
            {"codigo vacio", conCodigo(""), QString(), dev},
            {"codigo en blanco", conCodigo(" \n\t "), QString(), dev},
            {"desarrollo entre blancos", conCodigo(" 000000000000 "), QString(),
             QStringLiteral(" 000000000000 ")},
            {"municipio real", conCodigo("280790000000"), QString(),
             QStringLiteral("280790000000")},
            {"desarrollo explicito", conCodigo("000000000000"), dev, dev},
        };
        // Seven cases, two rows each. With the development keys only "desarrollo explicito"
        // starts, and the padded development code is refused. With the own keys every case starts:
        // missing, empty or blank codes get the default, and other codes are kept exactly as
        // written, blanks included.
        for (const auto &c : casos) {
            QTest::addRow("%s, claves de desarrollo", c.nombre)
                << c.config << true << c.conDesarrollo;
            QTest::addRow("%s, claves propias", c.nombre) << c.config << false << c.conPropias;
        }
    }
    void clavesDeDesarrollo()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, desarrollo);
        QFETCH(QString, codigo);
        if (desarrollo) {
            // Swaps in the development keys from the source tree, since leerConfig() loads
            // whatever claves.xml holds.
            QVERIFY(QFile::remove(programa->filePath("claves.xml")));
            QVERIFY(QFile::copy(BEXILO_SOURCE_DIR "/instalacion/claves.xml",
                                programa->filePath("claves.xml")));
        }
        escribirFichero(ficheroConfig(), config);
        // A settings.xml naming a database: a refused start never gets to it.
        const QString rutaDb = datos->filePath("dbMujer.sqlite");
        // The file at rutaDb is never created here, so QFile::exists below tells whether the start
        // made it.
        escribirFichero(settings->ficheroSettings(),
                        "<GlobalSettings><pathDb>" + rutaDb.toUtf8()
                            + "</pathDb></GlobalSettings>");

        const int resultado = settings->leerConfig();
        // Reports on the keys just loaded, even when the start is then refused.
        QCOMPARE(clavesCifradoDeDesarrollo(), desarrollo);
        if (!codigo.isEmpty()) {
            QCOMPARE(resultado, 0);
            QCOMPARE(settings->datosInstalacion.codigoAyuntamiento, codigo);
            QCOMPARE(settings->pathDb, rutaDb);
            QVERIFY(settings->errorConfig().isEmpty());
        } else {
            QCOMPARE(resultado, 1);
            const QString error = settings->errorConfig();
            QVERIFY2(error.contains("instalación de desarrollo"), qPrintable(error));
            QVERIFY(error.contains("Deben sustituirse"));
            QVERIFY(error.contains(QDir::toNativeSeparators(programa->filePath("claves.xml"))));
            QVERIFY(error.endsWith("El programa se cerrará."));
            // Stopped before the parameter lists, the database and settings.xml.
            QVERIFY(settings->mapaTipoProfesional.isEmpty());
            QVERIFY(!settings->baseDatos.isValid());
            QVERIFY(settings->pathDb.isEmpty());
            QVERIFY(!QFile::exists(rutaDb));
            // The reason is in the start-up log, after the start-up lines.
            QVERIFY(!settings->pathLog.isEmpty());
            const QString log = textoLog();
            QVERIFY2(log.contains("[ ERRORES ]") && log.contains(error), qPrintable(log));
            // The start-up lines come first in the log, and the refusal text comes after them.
            QVERIFY(log.indexOf("INICIALIZACION") < log.indexOf(error));
        }
        // Later tests run with keys of their own.
        escribirClaves();
        // Keys stay loaded in the process after a controller is gone, so the own keys are written
        // and loaded again; otherwise the development keys would remain for the tests below.
        QVERIFY(cargarClavesCifrado(programa->path()));
    }

    void settingsValoresExtranos()
    {
        escribirFichero(ficheroConfig(), "<c/>");
        escribirFichero(
            settings->ficheroSettings(),
            "<GlobalSettings><ultimaCopia>31/02/2026</ultimaCopia><Fuente>grande</Fuente>"
            "<desconocido>1</desconocido></GlobalSettings>");
        QCOMPARE(settings->leerConfig(), 0);
        // A date that does not exist, 31/02, is read as no date, the non-numeric font falls back
        // to 10 and the unknown element is ignored; the start still returns 0.
        QVERIFY(!settings->ultimaCopia.isValid());
        QCOMPARE(settings->Fuente, 10);
    }

    void settingsNoSeEscribeSiNoSePuede()
    {
        escribirFichero(ficheroConfig(), "<c/>");
        QCOMPARE(settings->leerConfig(), 2);
        QDir().mkpath(settings->ficheroSettings()); // a folder where the file should be
        settings->guardarSettings();
        // The save leaves the folder in place rather than removing it to write the file.
        QVERIFY(QFileInfo(settings->ficheroSettings()).isDir());
        QVERIFY(QFile::exists(settings->pathLog)); // the session log is started all the same
    }

    void restablecerPrograma()
    {
        escribirFichero(ficheroConfig(), "<c/>");
        QCOMPARE(settings->leerConfig(), 2);
        // Sets up a working SQLite installation before the reset. The database is copied and
        // configured, settings are saved, the form's path field is filled and the current user is
        // made an administrator, with the reader created and the window shown.
        settings->pathDb = copiarPlantilla(datos->path());
        settings->configurarBaseDatos();
        settings->guardarSettings();
        pruebas::escribir(settings.get(), "pathDB", settings->pathDb);
        settings->usuarioActual.tipoUsuario = objetoAuxiliar::Admin;
        settings->crearLector();
        settings->show();

        // resetProgram() deletes settings.xml, empties the form's path and hides the window.
        settings->resetProgram();
        QVERIFY(!QFile::exists(settings->ficheroSettings()));
        QVERIFY(campo("pathDB").isEmpty());
        QVERIFY(!settings->isVisible());

        // A read asked later in this run is still answered.
        QSignalSpy leido(settings.get(), &Settings::finishRead);
        bool cerradoPorLaPrueba = false;
        // A box left open by the read would block this test, so after 10 seconds the timer closes
        // any modal window and sets the flag; the test then fails instead of hanging.
        QTimer vigilante;
        vigilante.setSingleShot(true);
        connect(&vigilante, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                cerradoPorLaPrueba = true;
                modal->close();
            }
        });
        vigilante.start(10000);
        // finishRead is counted right after the call with no wait, so the read must signal before
        // returning.
        settings->leerDatos(objetoAuxiliar::tipoLecturaDatos::Todo, QDate::currentDate());
        QVERIFY(!cerradoPorLaPrueba);
        QCOMPARE(leido.size(), 1);

        nuevoControlador();
        // With settings.xml gone, the next start finds no settings and returns 2 again.
        QCOMPARE(settings->leerConfig(), 2);
    }

    void copiaDeSeguridad_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("intervalo");
        QTest::addColumn<int>("hace"); // days since the last copy; -1000 no date
        QTest::addColumn<bool>("copia");
        // With an interval of 5, a last copy 4 days ago or today is not due, while one 5 days ago
        // is.
        QTest::newRow("5: hace 4") << 1 << "5" << 4 << false;
        QTest::newRow("5: hace 5") << 1 << "5" << 5 << true;
        QTest::newRow("5: hoy") << 1 << "5" << 0 << false;
        // An empty interval makes a copy due on the same day as the last one.
        QTest::newRow("vacio: hoy") << 1 << "" << 0 << true;
        // hace -3 puts the last copy 3 days in the future, as with a clock set back, and the copy
        // is made.
        QTest::newRow("reloj atrasado") << 1 << "5" << -3 << true;
        // With no date for a last copy, an interval of 5 gives no copy while an interval of 0
        // does.
        QTest::newRow("sin fecha, 5") << 1 << "5" << -1000 << false;
        QTest::newRow("sin fecha, 0") << 1 << "0" << -1000 << true;
        // A server installation (type 3) makes no copy and writes nothing to the log.
        QTest::newRow("servidor") << 3 << "0" << 30 << false;
    }
    void copiaDeSeguridad()
    {
        QFETCH(int, tipo);
        QFETCH(QString, intervalo);
        QFETCH(int, hace);
        QFETCH(bool, copia);
        const QDate hoy = QDate::currentDate();
        // -1000 marks the rows with no last-copy date; any other value is subtracted from today,
        // so 5 gives today minus 5 days.
        const QDate ultima = hace == -1000 ? QDate() : hoy.addDays(-hace);
        settings->datosInstalacion.tipoInstalacion = tipo;
        settings->pathDb = copiarPlantilla(datos->path());
        settings->ultimaCopia = ultima;
        // The user's index and name appear in the log line that says who ran the copy.
        settings->usuarioActual.indexDB = 7;
        settings->usuarioActual.nombreUsuario = "ana";
        // A log file of its own, read back after the check.
        settings->pathLog = datos->filePath("sesion.txt");
        settings->diasCopiaSeguridad = intervalo;

        // The fields are set directly, without leerConfig(), so the check runs on exactly these
        // values.
        settings->comprobarCopiaSeguridad();
        // nombreCopia() gives the name a copy made today would have.
        const QString esperado = copiasSeguridad::nombreCopia(settings->pathDb, hoy);
        QCOMPARE(QFile::exists(esperado), copia);
        const QString log
            = QString::fromLocal8Bit(pruebas::leerFichero(datos->filePath("sesion.txt")));
        if (tipo != 1) {
            QVERIFY(log.isEmpty());
            QCOMPARE(settings->ultimaCopia, ultima);
            return;
        }
        // The last-copy date is logged as dd-MM-yyyy, which is empty for rows with no date.
        QVERIFY(log.contains("Ulimta Copia de seguridad: " + ultima.toString("dd-MM-yyyy") + "\n"));
        QCOMPARE(log.contains("Ejecutando copia de seguridad por Usuario: 7 - ana\n"), copia);
        QCOMPARE(log.contains("Copia de seguridad AUTOMATICA guardada en: " + esperado), copia);
        QCOMPARE(settings->ultimaCopia, copia ? hoy : ultima);
        if (copia) {
            const QStringList guardado = contenidoBaseDatos(settings->pathDb);
            QCOMPARE(guardado.value(0), QStringLiteral("ok"));
            QVERIFY(guardado.size() > 1);
            // The copy must hold the same integrity verdict, schema and rows as the live file.
            QCOMPARE(contenidoBaseDatos(esperado), guardado);
            QCOMPARE(QFile::permissions(esperado) & todosLosPermisos, soloPropietario);
            // The new date reaches settings.xml in its dd/MM/yyyy form.
            QVERIFY(hijosSettings().contains("ultimaCopia=" + hoy.toString("dd/MM/yyyy")));

            // Due again the same day: the day's copy stays, both lines and the
            // save still happen.
            settings->diasCopiaSeguridad = "0";
            // An interval of 0 with yesterday as the last copy makes the copy due again, while
            // today's file already exists.
            settings->ultimaCopia = hoy.addDays(-1);
            settings->pathLog = datos->filePath("sesion2.txt");
            settings->comprobarCopiaSeguridad();
            QCOMPARE(settings->ultimaCopia, hoy.addDays(-1));
            const QString segundo
                = QString::fromLocal8Bit(pruebas::leerFichero(datos->filePath("sesion2.txt")));
            QVERIFY(segundo.contains("Ejecutando copia de seguridad por Usuario: 7 - ana\n"));
            QVERIFY(segundo.contains("Copia de seguridad AUTOMATICA guardada en: " + esperado));
            QVERIFY(
                hijosSettings().contains("ultimaCopia=" + hoy.addDays(-1).toString("dd/MM/yyyy")));
            // Still one file in the backup folder, so the second run added no further copy.
            QCOMPARE(QDir(QFileInfo(esperado).path()).entryList(QDir::Files).size(), 1);
        }
    }

    // A copy that fails is logged as a failure only (never as saved), the day
    // of the last copy stays, and the user is told in a box once per run.
    void copiaFallida()
    {
        // Thirty days back, so with an interval of 5 the copy is due on each check.
        const QDate ultima = QDate::currentDate().addDays(-30);
        settings->datosInstalacion.tipoInstalacion = 1;
        settings->pathDb = copiarPlantilla(datos->path());
        settings->ultimaCopia = ultima;
        settings->diasCopiaSeguridad = "5";
        // A file where the BackUp folder should be: the folder cannot be made.
        escribirFichero(datos->filePath("BackUp"), "no soy una carpeta");
        // The path that the failure messages must name.
        const QString destino
            = copiasSeguridad::nombreCopia(settings->pathDb, QDate::currentDate());

        pruebas::ConductorDialogos conductor;
        // One answer is armed, and mensajes must hold exactly one box after both checks.
        conductor.responderMensaje();
        // Two checks in the same run, each with its own log, show that the failure is logged both
        // times.
        for (const char *sesion : {"sesion1.txt", "sesion2.txt"}) {
            settings->pathLog = datos->filePath(sesion);
            settings->comprobarCopiaSeguridad();
            const QString log
                = QString::fromLocal8Bit(pruebas::leerFichero(datos->filePath(sesion)));
            QVERIFY2(log.contains("No se ha podido hacer la copia de seguridad en: " + destino),
                     qPrintable(log));
            QVERIFY(log.contains("[ ERRORES ] - ["));
            QVERIFY(!log.contains("Copia de seguridad AUTOMATICA guardada"));
            QCOMPARE(settings->ultimaCopia, ultima);
            // The settings are still saved, with the old date.
            QVERIFY(hijosSettings().contains("ultimaCopia=" + ultima.toString("dd/MM/yyyy")));
        }
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes.size(), 1);
        QVERIFY2(
            conductor.mensajes.first().startsWith("No se ha podido hacer la copia de seguridad | "),
            qPrintable(conductor.mensajes.first()));
        QVERIFY(conductor.mensajes.first().contains(QDir::toNativeSeparators(destino)));
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    }

    // ---- First run ---------------------------------------------------------

    // A folder where the new database cannot be made: the box says so and the
    // wizard stays open for another folder, instead of ending the program.
    void primeraInstalacionCarpetaSinPermiso()
    {
        escribirFichero(ficheroConfig(), "<c/>");
        QCOMPARE(settings->leerConfig(), 2);
        QTemporaryDir bloqueada, destino;
        // Read and enter only, so its owner cannot make files in it.
        QVERIFY(QFile::setPermissions(bloqueada.path(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QString sinPermiso = bloqueada.path();
        {
            // The owner of every file (root) writes in any folder: then a
            // folder where no file can be made by anyone.
            QFile prueba(bloqueada.filePath("prueba"));
            // If a file can still be made, the process can write anywhere here, so /proc is used
            // instead. The test is skipped when /proc is not a folder or is writable too.
            if (prueba.open(QIODevice::WriteOnly)) {
                prueba.close();
                prueba.remove();
                sinPermiso = QStringLiteral("/proc");
                QFile otra(sinPermiso + "/prueba");
                if (!QFileInfo(sinPermiso).isDir() || otra.open(QIODevice::WriteOnly))
                    QSKIP("No hay ninguna carpeta en la que no se pueda escribir");
            }
        }

        pruebas::ConductorDialogos conductor;
        QStringList titulos;
        // The first window is the wizard, where a new database is asked for in the folder that
        // cannot be written.
        conductor.responder([&](QWidget *asistente) {
            titulos << asistente->windowTitle();
            pruebas::pulsar(asistente, "nuevaBaseDatos");
            pruebas::escribir(asistente, "pathFolder", sinPermiso);
            // Armed before the click, since the error box opens during that click.
            conductor.responderMensaje();
            pruebas::pulsar(asistente, "aceptarFolder");
            // Still there, on the same page: another folder.
            titulos << (asistente->isVisible() ? QStringLiteral("sigue")
                                               : QStringLiteral("cerrado"));
            pruebas::escribir(asistente, "pathFolder", destino.path());
            // Armed before the second click, which opens the first-administrator dialog.
            conductor.responder([&](QWidget *w) {
                titulos << w->windowTitle();
                pruebas::escribir(w, "nameUserBox", "jefa");
                pruebas::escribir(w, "passwordUserBox", "Primera-1");
                pruebas::escribir(w, "repetirPasswordBox", "Primera-1");
                conductor.responderMensaje();
                pruebas::pulsar(w, "loginData");
            });
            pruebas::pulsar(asistente, "aceptarFolder");
        });
        QVERIFY(settings->primeraInstalacion());
        // Write access is given back so that the temporary folder can be deleted.
        QFile::setPermissions(bloqueada.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(titulos,
                 (QStringList{"Configuracion Inicial del Programa", "sigue",
                              "Introducir Nuevas Credenciales de Administrador"}));
        // One error box, then the box confirming the new user.
        QCOMPARE(conductor.mensajes.size(), 2);
        QVERIFY2(conductor.mensajes.first().startsWith(
                     "Error al crear la base de datos | No se ha podido crear la base de datos en: "
                     + QDir::toNativeSeparators(sinPermiso)),
                 qPrintable(conductor.mensajes.first()));
        QCOMPARE(settings->pathDb, destino.filePath("dbMujer.sqlite"));
    }

    void primeraInstalacionSalir()
    {
        escribirFichero(ficheroConfig(), "<c/>");
        QCOMPARE(settings->leerConfig(), 2);
        pruebas::ConductorDialogos conductor;
        bool visto = false;
        conductor.responder([&](QWidget *w) {
            visto = true;
            // Salir leaves the wizard without a choice.
            pulsar(w, "salirButton");
        });
        // primeraInstalacion() returns false, settings.xml is not written and the installation
        // type keeps the default 1.
        QVERIFY(!settings->primeraInstalacion());
        QVERIFY(visto);
        QVERIFY(conductor.inesperados.isEmpty());
        QVERIFY(!QFile::exists(settings->ficheroSettings()));
        QCOMPARE(settings->datosInstalacion.tipoInstalacion, 1);
        nuevoControlador();
        QCOMPARE(settings->leerConfig(), 2); // the wizard comes again
    }

    // A wizard offered again in the same run (the database it gave could not be
    // used) and left without a choice, however it was left, ends the start:
    // the earlier wizard's choice does not count for it.
    void asistenteRepetidoSinEleccion_data()
    {
        QTest::addColumn<QString>("salida");
        QTest::newRow("Salir") << "Salir";
        QTest::newRow("cierre") << "cierre";
        QTest::newRow("Escape") << "Escape";
    }
    void asistenteRepetidoSinEleccion()
    {
        QFETCH(QString, salida);
        escribirFichero(ficheroConfig(), "<c/>");
        QCOMPARE(settings->leerConfig(), 2);
        QTemporaryDir otra;
        // An existing database in another folder, chosen in the first wizard.
        const QString db = copiarPlantilla(otra.path());
        QVERIFY(!db.isEmpty());
        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *asistente) {
            pulsar(asistente, "ElegirBaseDatos");
            escribir(asistente, "pathFileDB", db);
            pulsar(asistente, "cargarDB");
        });
        // The first wizard succeeds with the chosen file.
        QVERIFY(settings->primeraInstalacion());
        QVERIFY(conductor.esperarTerminado());

        bool visto = false;
        // The same controller offers the wizard again, and this time it is left in the way the row
        // names.
        conductor.responder([&](QWidget *asistente) {
            visto = true;
            if (salida == QLatin1String("Salir"))
                pulsar(asistente, "salirButton");
            else if (salida == QLatin1String("cierre"))
                asistente->close();
            else
                QTest::keyClick(asistente, Qt::Key_Escape);
        });
        // Left without a choice, the start ends even though the first wizard had chosen a
        // database.
        QVERIFY(!settings->primeraInstalacion());
        QVERIFY(visto);
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    }

    void primeraInstalacionNueva()
    {
        escribirFichero(ficheroConfig(), "<c/>");
        QCOMPARE(settings->leerConfig(), 2);
        QTemporaryDir destino;
        pruebas::ConductorDialogos conductor;
        QString tituloAdministrador;
        conductor.responder([&](QWidget *asistente) {
            // A new database in an empty folder; accepting the folder opens the
            // first-administrator dialog, whose handler is armed before the click.
            pulsar(asistente, "nuevaBaseDatos");
            escribir(asistente, "pathFolder", destino.path());
            conductor.responder([&](QWidget *w) {
                tituloAdministrador = w->windowTitle();
                escribir(w, "nameUserBox", "jefa");
                escribir(w, "passwordUserBox", "Primera-1");
                escribir(w, "repetirPasswordBox", "Primera-1");
                conductor.responderMensaje();
                pulsar(w, "loginData");
            });
            pulsar(asistente, "aceptarFolder");
        });
        QVERIFY(settings->primeraInstalacion());
        QCOMPARE(tituloAdministrador,
                 QStringLiteral("Introducir Nuevas Credenciales de Administrador"));
        QCOMPARE(conductor.mensajes,
                 QStringList{"Usuario creado correctamente | Se ha creado el Usuario: jefa"});
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));

        const QString db = destino.filePath("dbMujer.sqlite");
        QCOMPARE(settings->pathDb, db);
        QVERIFY(campo("pathDB").isEmpty()); // filled at the next start
        // The new database file is owner-only.
        QCOMPARE(QFile::permissions(db) & todosLosPermisos, soloPropietario);
        // The last-copy date is today for the new database, and settings.xml gets the default
        // interval of 5.
        QCOMPARE(settings->ultimaCopia, QDate::currentDate());
        QCOMPARE(hijosSettings(),
                 (QStringList{"diasActualizacion=5",
                              "ultimaCopia=" + QDate::currentDate().toString("dd/MM/yyyy"),
                              "pathDb=" + db, "Fuente=10"}));
        QCOMPARE(QFile::permissions(settings->ficheroSettings()) & todosLosPermisos,
                 soloPropietario);
        // The log names the new user and role but never the password.
        QVERIFY(textoLog().contains("Creando el nuevo usuario: jefa con permisos: Admin"));
        QVERIFY(!textoLog().contains("Primera-1"));
        // The user table now holds the administrator.
        QVERIFY(!dialogoInicioSesion::tablaUsuariosVacia(settings->baseDatos));

        // The next start reads it back and goes on to the login.
        nuevoControlador();
        // settings.xml exists now, so the next start returns 0 with the same path.
        QCOMPARE(settings->leerConfig(), 0);
        QCOMPARE(settings->pathDb, db);
    }

    void primeraInstalacionExistente_data()
    {
        QTest::addColumn<bool>("porCarpeta");
        QTest::newRow("Elegir Base Datos") << false;
        QTest::newRow("Nueva Base Datos en su carpeta") << true;
    }
    void primeraInstalacionExistente()
    {
        QFETCH(bool, porCarpeta);
        escribirFichero(ficheroConfig(), "<c/>");
        QCOMPARE(settings->leerConfig(), 2);
        QTemporaryDir otra;
        const QString db = copiarPlantilla(otra.path());
        {
            // An installation that already has its administrator.
            QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "otraInstalacion");
            c.setDatabaseName(db);
            QVERIFY(c.open());
            QSqlQuery q(c);
            // Adds an administrator row with an encrypted name and role and a hashed password, so
            // the wizard must not ask for a first administrator.
            q.prepare(
                "INSERT INTO Usuarios (nombreUsuario,passwordUsuario,tipoUsuario) VALUES (?,?,?)");
            q.addBindValue(objetoAuxiliar::cifrarTexto("jefa", 1));
            q.addBindValue(claveUsuario::calcularHash("suya", 1000));
            q.addBindValue(objetoAuxiliar::cifrarTexto("Admin", 1));
            QVERIFY(q.exec());
            c.close();
        }
        QSqlDatabase::removeDatabase("otraInstalacion");
        // Kept to show that choosing the existing database leaves its bytes unchanged.
        const QByteArray antes = pruebas::leerFichero(db);

        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *asistente) {
            if (porCarpeta) {
                pulsar(asistente, "nuevaBaseDatos");
                escribir(asistente, "pathFolder", otra.path());
                // The folder already holds dbMujer.sqlite, so the wizard asks, and the box is
                // answered with "Cargar"; the file is then used as it is.
                conductor.responderMensaje("Cargar");
                pulsar(asistente, "aceptarFolder");
            } else {
                pulsar(asistente, "ElegirBaseDatos");
                escribir(asistente, "pathFileDB", db);
                pulsar(asistente, "cargarDB");
            }
        });
        QVERIFY(settings->primeraInstalacion());
        // Gives a late window time to appear before inesperados is checked.
        QTest::qWait(100);
        // Any window after the wizard's own question would be a first-administrator dialog.
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        // Only the folder route raises a box.
        QCOMPARE(conductor.mensajes.size(), porCarpeta ? 1 : 0);
        QCOMPARE(settings->pathDb, db);
        QVERIFY(campo("pathDB").isEmpty());
        QCOMPARE(pruebas::leerFichero(db), antes);
        QVERIFY(hijosSettings().contains("pathDb=" + db));
    }

    // ---- Login and user administration through the controller --------------

    void administracionDesdeAjustes()
    {
        escribirFichero(ficheroConfig(), "<c/>");
        QCOMPARE(settings->leerConfig(), 2);
        settings->pathDb = copiarPlantilla(datos->path());
        settings->configurarBaseDatos();
        settings->guardarSettings();
        pruebas::ConductorDialogos conductor;
        QStringList &cajas = conductor.mensajes;
        {
            // Makes the first administrator, jefa with password a, inside a block so the dialog is
            // gone before the controller's own dialogs open.
            dialogoInicioSesion primero(settings->baseDatos, settings->datosInstalacion,
                                        settings->pathLog);
            primero.setModo("x", 5);
            escribir(&primero, "nameUserBox", "jefa");
            escribir(&primero, "passwordUserBox", "a");
            escribir(&primero, "repetirPasswordBox", "a");
            conductor.responderMensaje();
            pulsar(&primero, "loginData");
        }
        QStringList titulos;
        // The administrator check; `siguiente` then fills the dialog of the chosen action.
        auto administrar = [&](const QString &nombre, const QString &password,
                               std::function<void(QWidget *)> siguiente) {
            // Captures nombre, password and siguiente by value, because the handlers run after
            // administrar() has returned.
            conductor.responder([=, &titulos, &conductor](QWidget *w) {
                titulos << w->windowTitle();
                escribir(w, "nameUserBox", nombre);
                escribir(w, "passwordUserBox", password);
                if (siguiente) {
                    conductor.responder([=, &titulos, &conductor](QWidget *accion) {
                        titulos << accion->windowTitle();
                        siguiente(accion);
                        conductor.responderMensaje();
                        pulsar(accion, "loginData");
                    });
                    pulsar(w, "loginData");
                } else {
                    conductor.responderMensaje();
                    pulsar(w, "loginData");
                    w->close(); // refused: the user gives up
                }
            });
        };

        // Adds ana as an ordinary user after jefa passes the administrator check.
        cajas.clear();
        administrar("jefa", "a", [](QWidget *w) {
            escribir(w, "nameUserBox", "ana");
            escribir(w, "passwordUserBox", "b");
            escribir(w, "repetirPasswordBox", "b");
            w->findChild<QComboBox *>("tipoUsuarioBox")->setCurrentText("User");
        });
        settings->on_addUsuario_clicked();
        QCOMPARE(titulos,
                 (QStringList{"Introducir Credenciales Administrador",
                              "Introducir Nuevas Credenciales"}));
        QCOMPARE(cajas, QStringList{"Usuario creado correctamente | Se ha creado el Usuario: ana"});

        // A user who is no administrator cannot go further.
        titulos.clear();
        cajas.clear();
        // ana is no administrator, so only the check dialog opens, and it ends in the permissions
        // box.
        administrar("ana", "b", nullptr);
        settings->on_removeUser_clicked();
        QCOMPARE(titulos, QStringList{"Introducir Credenciales Administrador"});
        QCOMPARE(
            cajas,
            QStringList{"Error Autenticacion | No tienes permisos necesarios para esta operacion"});

        titulos.clear();
        cajas.clear();
        administrar("jefa", "a", [](QWidget *w) {
            w->findChild<QComboBox *>("listaUsuariosBox")->setCurrentText("ana");
            escribir(w, "passwordUserBox", "c");
            escribir(w, "repetirPasswordBox", "c");
        });
        settings->on_resetPassword_clicked();
        QCOMPARE(titulos,
                 (QStringList{"Introducir Credenciales Administrador", "Resetar Contraseña"}));
        QCOMPARE(cajas.size(), 1);
        QVERIFY(cajas.first().startsWith("Cambio de Contraseña realizado"));

        titulos.clear();
        cajas.clear();
        // The removal dialog is accepted as it opens, and the box reports that ana was removed.
        administrar("jefa", "a", [](QWidget *) {});
        settings->on_removeUser_clicked();
        QCOMPARE(titulos,
                 (QStringList{"Introducir Credenciales Administrador", "Eliminar Usuario"}));
        QCOMPARE(cajas, QStringList{"Borrado Completo | Eliminado Usuario: ana"});
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    }

    void loginCanceladoCierraElPrograma()
    {
        escribirFichero(ficheroConfig(), "<c/>");
        QCOMPARE(settings->leerConfig(), 2);
        // Closing the login window must ask the program to close, exactly once.
        QSignalSpy cerrar(settings.get(), &Settings::cerrarPrograma);
        pruebas::ConductorDialogos conductor;
        QString titulo;
        conductor.responder([&](QWidget *w) {
            titulo = w->windowTitle();
            w->close();
        });
        settings->mostrarLogin();
        QCOMPARE(titulo, QStringLiteral("Introducir Credenciales"));
        QCOMPARE(cerrar.size(), 1);
    }

    // The wizard and the login window have no Qt parent: the controller that
    // made them deletes them, or every start leaks both.
    void ventanasSinPadreLiberadas()
    {
        escribirFichero(ficheroConfig(), "<c/>");
        QCOMPARE(settings->leerConfig(), 2);
        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *asistente) { pulsar(asistente, "salirButton"); });
        QVERIFY(!settings->primeraInstalacion());
        conductor.responder([&](QWidget *w) { w->close(); });
        settings->mostrarLogin();
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));

        // Both windows exist after the wizard and the login have been shown, and a QPointer turns
        // null when its widget is deleted.
        const QPointer<QWidget> asistente = settings->ventanaPrimeraInstalacion.data();
        const QPointer<QWidget> login = settings->ventanaLogin.data();
        QVERIFY(asistente);
        QVERIFY(login);
        // Destroying the controller must delete both windows.
        settings.reset();
        QVERIFY(asistente.isNull());
        QVERIFY(login.isNull());
    }
};

// QTEST_MAIN creates the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_configuracion)
#include "tst_configuracion.moc"
