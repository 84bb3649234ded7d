/*
 * Tests UpdateWindowServer. It asks a local servidorHttpPrueba for the latest version at
 * /sw/lastVersion/, decodes the reply's number-array fields and reports the result through one
 * remaindLater signal. On request it downloads the installer from /sw/downloadBexilo/, checks its
 * SHA-256 against the digest named in the reply and hands it to a launcher. Each test points
 * servidorFabricante at its own server, builds replies with codificar and cuerpoVersion, and swaps
 * in lanzadorFalso so nothing is started or ended. vigilanteCajas records the message boxes
 * instead of waiting on them. The base address, the time limit and the downloads folder are
 * shared, so cleanup resets all three after every test.
 */
#include <QtTest>
#include <QApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSysInfo>
#include <QUrlQuery>

#include "shell/UpdateWindowServer.h"
#include "cajasMensaje.h"
#include "ficherosPrueba.h"
#include "plataforma/lanzadorInstalador.h"
#include "shell/processImport.h"
#include "plataforma/servidorFabricante.h"
#include "servidorHttpPrueba.h"
#include "settings.h"

using Festivos = QList<objetoAuxiliar::datosFestivos>;
Q_DECLARE_METATYPE(Festivos)

namespace {

// What the server does with a text: the hexadecimal digits of its UTF-8 bytes,
// each one times the divisor plus a remainder below it.
QJsonArray codificar(const QString &texto)
{
    // The divisor is read from the window class, so these replies follow whatever value it uses.
    const qint64 divisor = UpdateWindowServer::divisorCodificacion();
    QJsonArray a;
    // toHex gives two digits per UTF-8 byte. For example, "A" becomes "41".
    const QByteArray hex = texto.toUtf8().toHex();
    for (int i = 0; i < hex.size(); ++i) {
        // Each single hex character is parsed on its own as a value from 0 to 15.
        const qint64 cifra = QByteArray(1, hex.at(i)).toLongLong(nullptr, 16);
        // Odd positions get the highest remainder (divisor - 1) and even positions get i % 5.
        // Decoding must therefore drop the remainder. For "A", the elements are 4*d+0 and 1*d+d-1.
        const qint64 resto = (i % 2) ? divisor - 1 : i % 5;
        // Elements are sent as strings. The decodificarValor rows show that anything else counts
        // as 0.
        a.append(QString::number(cifra * divisor + resto));
    }
    return a;
}

// Three entries: a full holiday; an element that is not an object, which the parser skips; and an
// object whose date is not in ISO form and which has no type. festivosYNotasDeLaRespuesta expects
// two holidays from this list.
QJsonArray festivosEjemplo()
{
    return QJsonArray{
        QJsonObject{{"name", "Año Nuevo"}, {"date", "2025-01-01"}, {"type", "Nacional"}},
        QStringLiteral("no soy un objeto"),
        QJsonObject{{"name", "Sin fecha buena"}, {"date", "06/01/2025"}},
    };
}

// Builds a version reply. Key "0" holds the status, "1" the version and "2" the flag, all encoded.
// Key "3" holds the release notes as plain text and "4" the holidays.
QByteArray cuerpoVersion(const QString &estado, const QString &version = QString(),
                         const QString &flag = QString(), const QString &huella = QString())
{
    QJsonObject o{{"0", codificar(estado)},
                  {"1", codificar(version)},
                  {"2", codificar(flag)},
                  {"3", "Mejoras:\n- Calendario más rápido"},
                  {"4", festivosEjemplo()}};
    // Key "5" (the installer digest) is added only when one is given, so rows without it test a
    // reply that names no digest.
    if (!huella.isEmpty())
        o.insert("5", huella);
    return QJsonDocument(o).toJson();
}

// Shared between a test and its lanzadorFalso. The test declares it before the window, so it
// outlives the launcher that points to it.
struct registroLanzador
{
    // The paths the window asked to start, in order.
    QStringList iniciados;
    // How many times the window asked the program to end after a successful start.
    int terminados = 0;
    // What iniciarProceso answers. Setting it to false stands for the system refusing to start the
    // file.
    bool arranca = true;
};

// Checks the digest as the real one does, but starts and ends nothing.
class lanzadorFalso : public lanzadorInstalador
{
public:
    explicit lanzadorFalso(registroLanzador *r)
        : registro(r)
    { }
    // Counts the request to end instead of ending the test process.
    void terminarPrograma() override { ++registro->terminados; }

protected:
    // Records the path and returns the row's answer, so rows can tell "never launched" apart from
    // "launched but not started".
    bool iniciarProceso(const QString &ruta) override
    {
        registro->iniciados.append(ruta);
        return registro->arranca;
    }

private:
    registroLanzador *registro;
};

// The time limit of the requests to a server that never answers: short, so
// those rows end soon. Every other request has one that no machine reaches.
constexpr int limiteCorto = 500;

// Gives 1.6.261101. The rows show that only the last dotted part decides: 261100 counts as up to
// date whatever comes before it, while 261101 is offered as new.
QString nuevaVersion()
{
    return QStringLiteral("1.6.") + QString::number(261101);
}

} // namespace

class tst_actualizacion : public QObject
{
    Q_OBJECT

    QString carpetaDescargas;

    // The arguments of the first remaindLater emission, plus how many emissions there were.
    struct resultadoComprobacion
    {
        QString titulo;
        Festivos festivos;
        bool abrir = false;
        int avisos = 0;
    };

    // Reads the spy right after comprobarVersion returns, without waiting. The check, its signal
    // included, must therefore be finished by the time the call returns.
    static resultadoComprobacion comprobar(UpdateWindowServer &w)
    {
        // The spy is connected before the call so an emission made during the call is not missed.
        QSignalSpy espia(&w, &UpdateWindowServer::remaindLater);
        w.comprobarVersion();
        resultadoComprobacion r;
        r.avisos = espia.count();
        if (!espia.isEmpty()) {
            r.titulo = espia.first().at(0).toString();
            r.festivos = espia.first().at(1).value<Festivos>();
            r.abrir = espia.first().at(2).toBool();
        }
        return r;
    }

private slots:
    void initTestCase()
    {
        // Registered under the spelled-out name, so QSignalSpy can copy the holiday-list argument
        // of remaindLater.
        qRegisterMetaType<Festivos>("QList<objetoAuxiliar::datosFestivos>");
        // Test mode sends standard locations to test folders, away from the user's real data.
        QStandardPaths::setTestModeEnabled(true);
        // Test mode keeps the data folder under the home folder by program name, so two
        // checkouts running this test at once would share (and empty) one downloads
        // folder: each run gets a folder of its own.
        QCoreApplication::setApplicationName(QCoreApplication::applicationName() + "-"
                                             + QString::number(QCoreApplication::applicationPid()));
        // The first app-local-data location is the folder the window saves downloads under. Files
        // are checked and removed there.
        carpetaDescargas
            = QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation).value(0);
        QVERIFY(QDir().mkpath(carpetaDescargas));
        // The long limit is the default. Only rows about a silent server shorten it.
        servidorFabricante::setTiempoMaximo(servidorHttpPrueba::limiteHolgado);
    }

    void cleanup()
    {
        // An empty base address leaves the updates server unconfigured.
        // sinServidorConfiguradoSigueElArranque depends on that state.
        servidorFabricante::setDireccionBase(QString());
        servidorFabricante::setTiempoMaximo(servidorHttpPrueba::limiteHolgado);
        // Removes and recreates the downloads folder, so every download test starts with an empty
        // one.
        QDir(carpetaDescargas).removeRecursively();
        QDir().mkpath(carpetaDescargas);
    }

    void cleanupTestCase() { QDir(carpetaDescargas).removeRecursively(); }

    void formularioInicial()
    {
        UpdateWindowServer w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Update Available"));
        QCOMPARE(w.findChild<QPushButton *>("downloadAndInstall")->text(),
                 QStringLiteral("Descargar e Instalarl"));
        QVERIFY(w.findChild<QPushButton *>("rememberLater")->isHidden());
        QVERIFY(w.findChild<QPushButton *>("cancelButton")->isHidden());
        QVERIFY(w.findChild<QWidget *>("downloadBox")->isHidden());
        QVERIFY(w.findChild<QPlainTextEdit *>("logVersionsText")->isReadOnly());
        QCOMPARE(w.tipoPrograma, QStringLiteral("Bexilo"));
        // The build column follows the Qt ABI: an ABI containing "i386" gives 32bits, and anything
        // else gives 64bits.
        QCOMPARE(w.tipoCompilacion,
                 QSysInfo::buildAbi().contains("i386") ? QStringLiteral("32bits")
                                                       : QStringLiteral("64bits"));
        // The waiting dialog exists from construction and has no parent, so it is its own
        // top-level window.
        QVERIFY(w.dialogoEspera && !w.dialogoEspera->parent());
    }

    void decodificarValor_data()
    {
        const qint64 d = UpdateWindowServer::divisorCodificacion();
        QTest::addColumn<QJsonArray>("valor");
        QTest::addColumn<QString>("texto");
        // An empty array decodes to an empty text.
        QTest::newRow("vacío") << QJsonArray() << QString();
        QTest::newRow("ida y vuelta con acentos")
            << codificar("Actualización ñ") << QStringLiteral("Actualización ñ");
        // "A" = 0x41: a two-digit piece without a leading zero, at both ends of the range.
        QTest::newRow("trozo 41, extremo bajo") << QJsonArray{QString::number(0x41 * d)} << "A";
        // The largest remainder, d-1, still rounds down to 0x41.
        QTest::newRow("trozo 41, extremo alto")
            << QJsonArray{QString::number(0x41 * d + d - 1)} << "A";
        // An element that is no text, or a text that is no number, is 0: "4" "0" "4" "1" is
        // "@A".
        QTest::newRow("elemento que no es texto vale 0")
            << QJsonArray{QString::number(4 * d), 5, QString::number(4 * d), QString::number(1 * d)}
            << "@A";
        // Elements 4, "x", 4 and 1 give the digits "4", "0", "4" and "1", which make the bytes
        // 0x40 0x41, or "@A".
        QTest::newRow("texto que no es número vale 0")
            << QJsonArray{QString::number(4 * d), "x", QString::number(4 * d),
                          QString::number(1 * d)}
            << "@A";
        // A negative adds "-", which fromHex skips.
        QTest::newRow("negativo") << QJsonArray{QString::number(-4 * d), QString::number(1 * d)}
                                  << "A";
        // The digits "4","1","0","0","4","2" give the bytes 0x41 0x00 0x42. Decoding stops at the
        // zero byte, so only "A" remains.
        QTest::newRow("se corta en el primer byte cero")
            << QJsonArray{QString::number(4 * d), QString::number(1 * d), QString::number(0),
                          QString::number(0),     QString::number(4 * d), QString::number(2 * d)}
            << "A";
    }

    void decodificarValor()
    {
        QFETCH(QJsonArray, valor);
        QFETCH(QString, texto);
        QCOMPARE(UpdateWindowServer::decodificarValor(valor), texto);
    }

    void direccionDesdeLaConfiguracion()
    {
        // The installation's value reaches the requests through the controller.
        Settings controlador;
        // Surrounding blanks are trimmed before the address is stored.
        controlador.setServidorActualizaciones(QStringLiteral(" https://127.0.0.1:9/ "));
        QCOMPARE(controlador.urlServidorActualizaciones, QStringLiteral("https://127.0.0.1:9/"));
        // Requests go under "sw/" below the configured base address.
        QCOMPARE(servidorFabricante::direccion("lastVersion/").toString(),
                 QStringLiteral("https://127.0.0.1:9/sw/lastVersion/"));
        // A plain-HTTP address does not count as configured, and the request URL comes out empty.
        controlador.setServidorActualizaciones(QStringLiteral("http://127.0.0.1:9/"));
        QVERIFY(!servidorFabricante::configurado());
        QVERIFY(servidorFabricante::direccion("lastVersion/").isEmpty());
        // An empty value clears the configuration.
        controlador.setServidorActualizaciones(QString());
        QVERIFY(!servidorFabricante::configurado());
    }

    // With no address configured (cleanup left it empty), there is still exactly one signal, with
    // the server error title and no holidays. Startup can go on.
    void sinServidorConfiguradoSigueElArranque()
    {
        UpdateWindowServer w;
        const auto r = comprobar(w);
        QCOMPARE(r.avisos, 1);
        QCOMPARE(r.titulo, QStringLiteral("Error con el Servidor"));
        QVERIFY(r.festivos.isEmpty());
        QVERIFY(!r.abrir);
    }

    void respuestasDelServidor_data()
    {
        QTest::addColumn<int>("estadoHttp");
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<bool>("sinRespuesta");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("festivos");
        QTest::addColumn<bool>("abrir");
        // The name of the one close button expected to be shown, or "" when both stay hidden.
        QTest::addColumn<QString>("botonVisible"); // "rememberLater", "cancelButton" o ""

        const QString seguir = UpdateWindowServer::estadoContinuar();
        // An empty flag makes the update optional, and "Recordar Luego" is shown.
        QTest::newRow("versión nueva")
            << 200 << cuerpoVersion(seguir, nuevaVersion(), "") << false
            << "Nueva Actualizacion " + nuevaVersion() << 2 << true << "rememberLater";
        // The flag "No" makes the update forced, and only "Cancelar y Salir" is shown.
        QTest::newRow("versión nueva obligada")
            << 200 << cuerpoVersion(seguir, nuevaVersion(), "No") << false
            << "Nueva Actualizacion " + nuevaVersion() << 2 << true << "cancelButton";
        // "FALSE" and "0" leave the update optional, like an empty flag.
        QTest::newRow("bandera FALSE")
            << 200 << cuerpoVersion(seguir, nuevaVersion(), "FALSE") << false
            << "Nueva Actualizacion " + nuevaVersion() << 2 << true << "rememberLater";
        QTest::newRow("bandera 0")
            << 200 << cuerpoVersion(seguir, nuevaVersion(), "0") << false
            << "Nueva Actualizacion " + nuevaVersion() << 2 << true << "rememberLater";
        // "1" forces the update, like "No".
        QTest::newRow("bandera 1")
            << 200 << cuerpoVersion(seguir, nuevaVersion(), "1") << false
            << "Nueva Actualizacion " + nuevaVersion() << 2 << true << "cancelButton";
        QTest::newRow("misma compilación aunque cambie el resto")
            << 200 << cuerpoVersion(seguir, "9.9.261100", "") << false << "Actualizado" << 2
            << false << "";
        // A version with no dots is compared as one whole number.
        QTest::newRow("versión sin puntos")
            << 200 << cuerpoVersion(seguir, "261101", "") << false << "Nueva Actualizacion 261101"
            << 2 << true << "rememberLater";
        // A version whose last part is not a number is taken as up to date.
        QTest::newRow("versión que no es número") << 200 << cuerpoVersion(seguir, "1.6.beta", "")
                                                  << false << "Actualizado" << 2 << false << "";
        // The "Update" status gives "Actualizado" and drops the holidays even when the reply
        // carries them.
        QTest::newRow("Update, sin festivos aunque vengan")
            << 200 << cuerpoVersion("Update", nuevaVersion(), "") << false << "Actualizado" << 0
            << false << "";
        // An unknown status still emits the one signal, but with an empty title and nothing else.
        QTest::newRow("otro estado") << 200 << cuerpoVersion("Mantenimiento", nuevaVersion(), "")
                                     << false << "" << 0 << false << "";
        // The status word is compared with case kept, so the upper-case version is treated as
        // unknown.
        QTest::newRow("palabra de estado en otra caja")
            << 200 << cuerpoVersion(seguir.toUpper(), nuevaVersion(), "") << false << "" << 0
            << false << "";
        // A body that is not JSON behaves like an unknown status.
        QTest::newRow("basura") << 200 << QByteArray("<html>no es json</html>") << false << "" << 0
                                << false << "";
        // An HTTP error gives the server error title even when the body is a valid reply.
        QTest::newRow("error HTTP") << 500 << cuerpoVersion(seguir, nuevaVersion(), "") << false
                                    << "Error con el Servidor" << 0 << false << "";
        // The server takes the request and never answers. Only the time limit ends the wait.
        QTest::newRow("no contesta nunca")
            << 200 << QByteArray() << true << "Error con el Servidor" << 0 << false << "";
    }

    void respuestasDelServidor()
    {
        QFETCH(int, estadoHttp);
        QFETCH(QByteArray, cuerpo);
        QFETCH(bool, sinRespuesta);
        QFETCH(QString, titulo);
        QFETCH(int, festivos);
        QFETCH(bool, abrir);
        QFETCH(QString, botonVisible);

        // The handler captures the row's values by reference. Every reply, the error ones
        // included, is labelled as JSON.
        servidorHttpPrueba servidor([&](const peticionHttp &) {
            respuestaHttp r;
            r.estado = estadoHttp;
            r.cuerpo = cuerpo;
            r.sinRespuesta = sinRespuesta;
            r.cabeceras.append(
                qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
            return r;
        });
        servidorFabricante::setDireccionBase(servidor.direccion());
        // The short limit is set only for the silent server. Every other row would finish well
        // within the long limit.
        if (sinRespuesta)
            servidorFabricante::setTiempoMaximo(limiteCorto);
        // Created before the window, so any message box the check shows is recorded.
        vigilanteCajas cajas;
        UpdateWindowServer w;
        QElapsedTimer reloj;
        reloj.start();
        const auto r = comprobar(w);
        // The short limit ends the wait, long before the usual one would.
        if (sinRespuesta)
            QVERIFY2(reloj.elapsed() < servidorHttpPrueba::limiteHolgado / 2,
                     "la espera tiene límite");

        QCOMPARE(r.avisos, 1);
        QCOMPARE(r.titulo, titulo);
        QCOMPARE(r.festivos.size(), festivos);
        QCOMPARE(r.abrir, abrir);
        QCOMPARE(!w.findChild<QPushButton *>("rememberLater")->isHidden(),
                 botonVisible == "rememberLater");
        QCOMPARE(!w.findChild<QPushButton *>("cancelButton")->isHidden(),
                 botonVisible == "cancelButton");
        // The waiting dialog shown during the request is hidden again once the check ends.
        QVERIFY(!w.dialogoEspera->isVisible());
        // None of these replies shows a message box. The outcome reaches the caller only through
        // the signal.
        QVERIFY(cajas.vistas.isEmpty());

        // The request: GET to /sw/lastVersion/ with two parameters, in their order. On a
        // busy machine the short limit may run out before the request is out.
        if (sinRespuesta && servidor.peticiones.isEmpty())
            return;
        QCOMPARE(servidor.peticiones.size(), 1);
        const peticionHttp &p = servidor.peticiones.first();
        QCOMPARE(p.metodo, QByteArray("GET"));
        QCOMPARE(p.url().path(), QStringLiteral("/sw/lastVersion/"));
        const auto consulta = QUrlQuery(p.url()).queryItems();
        QCOMPARE(consulta.size(), 2);
        // The build parameter comes first and the program type second, with no other parameters.
        QCOMPARE(consulta.at(0),
                 qMakePair(QStringLiteral("install_Programa_Build"), w.tipoCompilacion));
        QCOMPARE(consulta.at(1),
                 qMakePair(QStringLiteral("install_Program_Type"), QStringLiteral("Bexilo")));
    }

    void servidorQueNoExiste()
    {
        // The port of a server that has just been destroyed, so nothing is listening on it when
        // the window connects.
        quint16 puerto;
        {
            servidorHttpPrueba apagado;
            puerto = apagado.puerto();
        }
        // An HTTPS address, so the failure comes from the missing server and not from the scheme
        // check.
        servidorFabricante::setDireccionBase(QStringLiteral("https://127.0.0.1:%1/").arg(puerto));
        UpdateWindowServer w;
        const auto r = comprobar(w);
        QCOMPARE(r.avisos, 1);
        QCOMPARE(r.titulo, QStringLiteral("Error con el Servidor"));
    }

    // The version reply names the installer's checksum: it is asked for only
    // over HTTPS from a server whose certificate is trusted and names it.
    // Plain HTTP is refused before any request, with a message; a certificate
    // that is not accepted ends the connection before any request is sent.
    void servidorQueNoSeAcepta_data()
    {
        // The mode is carried as an int and converted back in the test.
        QTest::addColumn<int>("modo");
        QTest::newRow("http") << int(servidorHttpPrueba::modo::Http);
        QTest::newRow("certificado en el que no se confía")
            << int(servidorHttpPrueba::modo::HttpsNoConfiable);
        QTest::newRow("certificado de otro servidor")
            << int(servidorHttpPrueba::modo::HttpsOtroNombre);
    }

    void servidorQueNoSeAcepta()
    {
        QFETCH(int, modo);
        const auto tipo = servidorHttpPrueba::modo(modo);
        servidorHttpPrueba servidor(
            [](const peticionHttp &) {
                respuestaHttp r;
                // The reply names a 64-character digest. If the reply were read at all, the digest
                // would show up in huellaInstalador.
                r.cuerpo = cuerpoVersion(UpdateWindowServer::estadoContinuar(), nuevaVersion(), "",
                                         QString(64, 'a'));
                return r;
            },
            tipo);
        servidorFabricante::setDireccionBase(servidor.direccion());
        vigilanteCajas cajas;
        UpdateWindowServer w;
        const auto r = comprobar(w);
        QCOMPARE(r.avisos, 1);
        QCOMPARE(r.titulo, QStringLiteral("Error con el Servidor"));
        QVERIFY(!r.abrir);
        // The digest stays empty: nothing from a refused server is kept.
        QVERIFY(w.huellaInstalador.isEmpty());
        // Plain HTTP is refused before any connection, with one box showing the insecure-address
        // text.
        if (tipo == servidorHttpPrueba::modo::Http) {
            QCOMPARE(cajas.vistas.size(), 1);
            QCOMPARE(cajas.vistas.first().texto, servidorFabricante::textoDireccionInsegura());
            QVERIFY(cajas.vistas.first().texto.contains(QStringLiteral("no usa HTTPS")));
            // A short wait before the final check, so a request, had one been sent, would have
            // reached the server.
            QTest::qWait(100);
        } else {
            QVERIFY(cajas.vistas.isEmpty());
            // The certificate cases show no box. The server must see a failed handshake, which
            // proves a connection was tried and then stopped.
            QTRY_VERIFY_WITH_TIMEOUT(servidor.negociacionesFallidas > 0,
                                     servidorHttpPrueba::esperaMaxima);
        }
        QVERIFY(servidor.peticiones.isEmpty());
    }

    void festivosYNotasDeLaRespuesta()
    {
        servidorHttpPrueba servidor([](const peticionHttp &) {
            respuestaHttp r;
            // 1.5.261100 is not newer, so the title is "Actualizado". The notes and the holidays
            // are still read from the reply.
            r.cuerpo = cuerpoVersion(UpdateWindowServer::estadoContinuar(), "1.5.261100", "");
            return r;
        });
        servidorFabricante::setDireccionBase(servidor.direccion());
        UpdateWindowServer w;
        const auto r = comprobar(w);
        QCOMPARE(r.titulo, QStringLiteral("Actualizado"));
        QCOMPARE(w.versionDisponible, QStringLiteral("1.5.261100"));
        // The label shows "New Version:" joined directly to the version read.
        QCOMPARE(w.findChild<QLabel *>("infoServer")->text(),
                 QStringLiteral("New Version:1.5.261100"));
        QCOMPARE(w.findChild<QPlainTextEdit *>("logVersionsText")->toPlainText(),
                 QStringLiteral("Mejoras:\n- Calendario más rápido"));

        // The element that is no object is skipped; the rest, in order.
        QCOMPARE(r.festivos.size(), 2);
        QCOMPARE(r.festivos.at(0).nombre, QStringLiteral("Año Nuevo"));
        QCOMPARE(r.festivos.at(0).fecha, QDate(2025, 1, 1));
        QCOMPARE(r.festivos.at(0).tipo, QStringLiteral("Nacional"));
        QCOMPARE(r.festivos.at(1).nombre, QStringLiteral("Sin fecha buena"));
        QVERIFY(!r.festivos.at(1).fecha.isValid());
        QVERIFY(r.festivos.at(1).tipo.isEmpty());
        // Every holiday read gets profesional 0 and the colour red, since the reply carries
        // neither.
        for (const auto &f : r.festivos) {
            QCOMPARE(f.profesional, 0);
            QCOMPARE(f.color, QColor(Qt::red));
        }
    }

    void nombreFicheroDescarga_data()
    {
        QTest::addColumn<QString>("cabecera");
        QTest::addColumn<QString>("nombre");
        // The name is the text after "=", with the quotes removed. Without "=", the whole header
        // is used as the name.
        QTest::newRow("entre comillas") << "attachment; filename=\"BexiloSetup.exe\""
                                        << "BexiloSetup.exe";
        QTest::newRow("sin comillas") << "attachment; filename=BexiloSetup.exe"
                                      << "BexiloSetup.exe";
        QTest::newRow("sin igual, la cabecera entera") << "BexiloSetup.exe"
                                                       << "BexiloSetup.exe";
        // Only the last path part is kept, whether it is split by "/", by "\" or by a drive colon.
        // "../../fuera.exe" becomes "fuera.exe".
        QTest::newRow("subir carpetas") << "attachment; filename=\"../../fuera.exe\""
                                        << "fuera.exe";
        QTest::newRow("barras de Windows") << "attachment; filename=\"..\\..\\Windows\\fuera.exe\""
                                           << "fuera.exe";
        QTest::newRow("ruta absoluta") << "attachment; filename=/etc/passwd"
                                       << "passwd";
        QTest::newRow("unidad") << "attachment; filename=\"C:fuera.exe\""
                                << "fuera.exe";
        // "..", "." and a name ending in a slash leave no usable name, and the result is empty.
        QTest::newRow("sólo ..") << "attachment; filename=\"..\""
                                 << "";
        QTest::newRow("sólo .") << "attachment; filename=."
                                << "";
        QTest::newRow("termina en carpeta") << "attachment; filename=\"instalador/\""
                                            << "";
        QTest::newRow("sin cabecera") << ""
                                      << "";
    }

    void nombreFicheroDescarga()
    {
        QFETCH(QString, cabecera);
        QFETCH(QString, nombre);
        QCOMPARE(UpdateWindowServer::nombreFicheroDescarga(cabecera), nombre);
    }

    void formatoVelocidad_data()
    {
        QTest::addColumn<double>("velocidad");
        QTest::addColumn<QString>("texto");
        // Below 1024 the speed stays in bytes, keeping its decimals, as 1023.9 shows.
        QTest::newRow("bytes") << 512.0 << "512 bytes/sec";
        QTest::newRow("casi un KB") << 1023.9 << "1023.9 bytes/sec";
        // At 1024 and 1048576 the unit steps to KB and MB, and whole values print with no
        // decimals.
        QTest::newRow("un KB justo") << 1024.0 << "1 KB/sec";
        QTest::newRow("KB con decimales") << 1536.0 << "1.5 KB/sec";
        QTest::newRow("un MB justo") << 1048576.0 << "1 MB/sec";
        // At most six significant digits: 1.23456789 MB/sec prints as 1.23457.
        QTest::newRow("seis cifras") << 1048576.0 * 1.23456789 << "1.23457 MB/sec";
    }

    void formatoVelocidad()
    {
        QFETCH(double, velocidad);
        QFETCH(QString, texto);
        QCOMPARE(UpdateWindowServer::formatoVelocidad(velocidad), texto);
    }

    void progresoDeLaDescarga()
    {
        UpdateWindowServer w;
        // The download clock is started by hand, since no real download runs here.
        w.tiempoDescarga.start();
        // A short wait makes the elapsed time non-zero, so the speed is a finite number.
        QTest::qWait(20);
        w.updateProgress(2048, 4096);
        auto *barra = w.findChild<QProgressBar *>("progressBar");
        QCOMPARE(barra->maximum(), 4096);
        QCOMPARE(barra->value(), 2048);
        QVERIFY(!w.textoVelocidad.isEmpty());
        QCOMPARE(w.findChild<QLabel *>("velocidadDescarga")->text(), w.textoVelocidad);
        // The pattern also allows an exponent, in case the number prints in that form.
        QVERIFY(
            QRegularExpression("^[0-9.e+]+ (bytes|KB|MB)/sec$").match(w.textoVelocidad).hasMatch());
    }

    void descarga_data()
    {
        QTest::addColumn<int>("estadoHttp");
        QTest::addColumn<QByteArray>("disposicion");
        // "buena" sends the real digest, "mala" sends a wrong one, and "" sends none.
        QTest::addColumn<QString>("huella");       // "buena", "mala" o ""
        QTest::addColumn<bool>("arranca");         // what the system answers when starting it
        QTest::addColumn<QString>("guardadoComo"); // "" = not saved
        QTest::addColumn<bool>("lanzado");
        QTest::addColumn<QString>("caja"); // start of the box's text, "" = none

        QTest::newRow("huella correcta: se instala")
            << 200 << QByteArray("attachment; filename=\"BexiloSetup.exe\"") << "buena" << true
            << "BexiloSetup.exe" << true << "";
        // A name with parent folders is reduced to its last part and saved inside the downloads
        // folder.
        QTest::newRow("nombre con carpetas queda dentro")
            << 200 << QByteArray("attachment; filename=\"../../fuera.exe\"") << "buena" << true
            << "fuera.exe" << true << "";
        // Without a matching digest the file is saved but never launched, and a box says so and
        // where the file was left.
        QTest::newRow("huella distinta: sólo se guarda")
            << 200 << QByteArray("attachment; filename=\"BexiloSetup.exe\"") << "mala" << true
            << "BexiloSetup.exe" << false << "No se ha podido comprobar";
        QTest::newRow("sin huella: sólo se guarda")
            << 200 << QByteArray("attachment; filename=BexiloSetup.exe") << "" << true
            << "BexiloSetup.exe" << false << "No se ha podido comprobar";
        // The launcher is called, but the system refuses to start the file. The program does not
        // end, and a box is shown.
        QTest::newRow("el sistema no lo arranca")
            << 200 << QByteArray("attachment; filename=BexiloSetup.exe") << "buena" << false
            << "BexiloSetup.exe" << true << "No se ha podido iniciar";
        // With no Content-Disposition there is no name: nothing is saved, launched or shown.
        QTest::newRow("sin nombre no se guarda")
            << 200 << QByteArray() << "buena" << true << "" << false << "";
        // An HTTP error saves nothing and shows the download error box.
        QTest::newRow("error de descarga")
            << 404 << QByteArray("attachment; filename=BexiloSetup.exe") << "buena" << true << ""
            << false
            << "Ha habido un error en la Descarga \nPor favor, contacte con soporte@bexilo.invalid";
        // 0: the server takes the request and never answers; the time limit ends it.
        QTest::newRow("la descarga no contesta nunca")
            << 0 << QByteArray("attachment; filename=BexiloSetup.exe") << "buena" << true << ""
            << false
            << "Ha habido un error en la Descarga \nPor favor, contacte con soporte@bexilo.invalid";
    }

    void descarga()
    {
        QFETCH(int, estadoHttp);
        QFETCH(QByteArray, disposicion);
        QFETCH(QString, huella);
        QFETCH(bool, arranca);
        QFETCH(QString, guardadoComo);
        QFETCH(bool, lanzado);
        QFETCH(QString, caja);

        // 300 KB in a fixed pattern ((i*31) & 0xff), so the digest is known and the saved bytes
        // can be compared exactly.
        QByteArray instalador(300 * 1024, '\0');
        for (int i = 0; i < instalador.size(); ++i)
            instalador[i] = char((i * 31) & 0xff);
        const QString sha = QString::fromLatin1(
            QCryptographicHash::hash(instalador, QCryptographicHash::Sha256).toHex());
        // The correct digest is sent in upper case, so the window must compare digests without
        // regard to case.
        const QString huellaEnviada = huella == "buena" ? sha.toUpper()
            : huella == "mala"                          ? QString(64, 'a')
                                                        : QString();

        // One handler answers both requests. The version path gets the version reply, and any
        // other path gets the download.
        servidorHttpPrueba servidor([&](const peticionHttp &p) {
            respuestaHttp r;
            if (p.url().path() == "/sw/lastVersion/") {
                r.cuerpo = cuerpoVersion(UpdateWindowServer::estadoContinuar(), nuevaVersion(), "",
                                         huellaEnviada);
            } else if (estadoHttp == 0) {
                r.sinRespuesta = true;
            } else {
                r.estado = estadoHttp;
                r.cuerpo = estadoHttp == 200 ? instalador : QByteArray("no está");
                if (!disposicion.isEmpty())
                    r.cabeceras.append(qMakePair(QByteArray("Content-Disposition"), disposicion));
            }
            return r;
        });
        servidorFabricante::setDireccionBase(servidor.direccion());
        vigilanteCajas cajas;
        registroLanzador registro;
        registro.arranca = arranca;
        // An earlier download of the same name.
        const QString anterior = UpdateWindowServer::carpetaDescargas() + "/" + "BexiloSetup.exe";
        QVERIFY(QDir().mkpath(UpdateWindowServer::carpetaDescargas()));
        {
            QFile f(anterior);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("descarga anterior");
        }

        UpdateWindowServer w;
        // The registro is declared before the window, so it outlives the launcher that points to
        // it.
        w.setLanzador(std::make_unique<lanzadorFalso>(&registro));
        // The check must offer the update before the download button does anything.
        QCOMPARE(comprobar(w).abrir, true);
        // Set only after the check, so the short limit applies only to the download that is never
        // answered.
        if (estadoHttp == 0)
            servidorFabricante::setTiempoMaximo(limiteCorto);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.findChild<QPushButton *>("downloadAndInstall")->click();
        // The download box appears as soon as the download starts.
        QVERIFY(!w.findChild<QWidget *>("downloadBox")->isHidden());
        // The download ended and the cursor is back.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), servidorHttpPrueba::esperaMaxima);
        // A short wait lets the events that follow the end of the download, the launcher and the
        // boxes, run before the checks.
        QTest::qWait(50);

        // On a busy machine the short limit of a download that is never answered
        // may run out before the request is out.
        if (estadoHttp != 0 || servidor.peticiones.size() != 1) {
            QCOMPARE(servidor.peticiones.size(), 2);
            const peticionHttp &p = servidor.peticiones.at(1);
            QCOMPARE(p.url().path(), QStringLiteral("/sw/downloadBexilo/"));
            const auto consulta = QUrlQuery(p.url()).queryItems();
            QCOMPARE(consulta.size(), 3);
            // The build value depends on the machine, so only its name is checked.
            QCOMPARE(consulta.at(0).first, QStringLiteral("install_Programa_Build"));
            QCOMPARE(consulta.at(1),
                     qMakePair(QStringLiteral("install_Program_Type"), QStringLiteral("Bexilo")));
            QCOMPARE(consulta.at(2),
                     qMakePair(QStringLiteral("install_Program_Version"), nuevaVersion()));
        }

        // Only the expected file is written, in a new folder of its own inside
        // the downloads folder, for its owner only; the file of an earlier
        // download with the same name is neither replaced nor started.
        QCOMPARE(pruebas::leerFichero(anterior), QByteArray("descarga anterior"));
        QStringList ficheros;
        QDirIterator it(carpetaDescargas, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            ficheros << it.next();
        // The earlier file is removed from the list, so only files written by this download
        // remain.
        ficheros.removeOne(anterior);
        QString ruta;
        if (guardadoComo.isEmpty()) {
            QVERIFY(ficheros.isEmpty());
        } else {
            QCOMPARE(ficheros.size(), 1);
            ruta = ficheros.first();
            const QFileInfo fichero(ruta);
            QCOMPARE(fichero.fileName(), guardadoComo);
            // The file's folder sits directly inside the downloads folder, beside the earlier
            // file.
            QCOMPARE(fichero.absoluteDir().absolutePath(),
                     QFileInfo(anterior).absoluteDir().absolutePath() + "/"
                         + fichero.absoluteDir().dirName());
            QVERIFY(fichero.absoluteDir().dirName().startsWith("instalador-"));
            const auto ajenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                | QFileDevice::ExeOther;
            // No group or other permission bits are set, on the file or on its folder.
            QCOMPARE(fichero.permissions() & ajenos, QFileDevice::Permissions());
            QCOMPARE(QFileInfo(fichero.absolutePath()).permissions() & ajenos,
                     QFileDevice::Permissions());
            QCOMPARE(pruebas::leerFichero(ruta), instalador);
            auto *barra = w.findChild<QProgressBar *>("progressBar");
            // The progress bar ends full, sized to the whole installer.
            QCOMPARE(barra->maximum(), instalador.size());
            QCOMPARE(barra->value(), instalador.size());
        }
        // Nothing was written two levels above the downloads folder, where the "../../" name
        // points.
        QVERIFY(!QFile::exists(QDir(carpetaDescargas).absoluteFilePath("../../fuera.exe")));

        // The saved path is started only in the rows that launch it.
        QCOMPARE(registro.iniciados, lanzado ? QStringList{ruta} : QStringList());
        // The installation counts as done only when the file is launched and the system starts it.
        // Then the program is asked to end once and the window closes.
        const bool instalado = lanzado && arranca;
        QCOMPARE(registro.terminados, instalado ? 1 : 0);
        QCOMPARE(w.isVisible(), !instalado);

        if (caja.isEmpty()) {
            QVERIFY(cajas.vistas.isEmpty());
        } else {
            QCOMPARE(cajas.vistas.size(), 1);
            QVERIFY2(cajas.vistas.first().texto.startsWith(caja),
                     qPrintable(cajas.vistas.first().texto));
            if (!guardadoComo.isEmpty()) // says where the file was left
                QVERIFY(cajas.vistas.first().texto.endsWith(QDir::toNativeSeparators(ruta)));
        }
    }

    // The version check is answered by a trusted server, but the installer
    // would come from one that is not: nothing is saved or started.
    void descargaDeServidorQueNoSeAcepta_data() { servidorQueNoSeAcepta_data(); }

    void descargaDeServidorQueNoSeAcepta()
    {
        QFETCH(int, modo);
        const QString sha = QString::fromLatin1(
            QCryptographicHash::hash("instalador", QCryptographicHash::Sha256).toHex());
        // The version server runs in the default mode and names the digest of the body the other
        // server sends.
        servidorHttpPrueba version([&](const peticionHttp &) {
            respuestaHttp r;
            r.cuerpo
                = cuerpoVersion(UpdateWindowServer::estadoContinuar(), nuevaVersion(), "", sha);
            return r;
        });
        // The installer server runs in the row's mode, which the window must refuse.
        servidorHttpPrueba otro(
            [](const peticionHttp &) {
                respuestaHttp r;
                r.cuerpo = "instalador";
                r.cabeceras.append(qMakePair(QByteArray("Content-Disposition"),
                                             QByteArray("attachment; filename=BexiloSetup.exe")));
                return r;
            },
            servidorHttpPrueba::modo(modo));
        servidorFabricante::setDireccionBase(version.direccion());
        vigilanteCajas cajas;
        registroLanzador registro;
        UpdateWindowServer w;
        w.setLanzador(std::make_unique<lanzadorFalso>(&registro));
        QCOMPARE(comprobar(w).abrir, true);
        // The digest is taken from the accepted version reply.
        QCOMPARE(w.huellaInstalador, sha);

        // The base address is switched between the check and the download, so only the download
        // goes to the refused server.
        servidorFabricante::setDireccionBase(otro.direccion());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.findChild<QPushButton *>("downloadAndInstall")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), servidorHttpPrueba::esperaMaxima);
        QCOMPARE(cajas.vistas.size(), 1);
        QVERIFY2(cajas.vistas.first().texto.startsWith("Ha habido un error en la Descarga"),
                 qPrintable(cajas.vistas.first().texto));
        // No request reached the refused server, nothing was started, and the downloads folder
        // stays empty.
        QVERIFY(otro.peticiones.isEmpty());
        QVERIFY(registro.iniciados.isEmpty());
        QVERIFY(
            !QDirIterator(carpetaDescargas, QDir::Files, QDirIterator::Subdirectories).hasNext());
    }

    void botonesDeCierre_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::newRow("Recordar Luego") << "rememberLater";
        QTest::newRow("Cancelar y Salir") << "cancelButton";
    }

    void botonesDeCierre()
    {
        QFETCH(QString, boton);
        UpdateWindowServer w;
        // Queued on the window before exec, so the click runs inside the dialog's own event loop.
        // If the button did not end exec, the test would never return.
        QTimer::singleShot(0, &w, [&] { w.findChild<QPushButton *>(boton)->click(); });
        w.exec();
        QVERIFY(!w.isVisible());
    }
};

// QTEST_MAIN creates the application object that the widgets and the network code need.
QTEST_MAIN(tst_actualizacion)
#include "tst_actualizacion.moc"
