/*
 * Drives the first-start wizard through its pages and checks what it emits through resultadoPath
 * for each way out. init builds a fresh wizard from a fixed ayuntamiento and records every
 * emission into resultados, and checks that the four server fields arrive empty; cleanup destroys
 * the wizard. Tests press buttons and fill fields by object name through the pruebas helpers, and
 * answer the message boxes with a ConductorDialogos. They then read resultados: valor 0 with the
 * data cleared for leaving without a choice, 1 for a new database folder, 2 for an existing file.
 * The wizard's visibility afterwards shows whether it finished or is still waiting.
 */
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/FirstInitProgram.h"
#include "core/objetoAuxiliar.h"
#include "entornoPruebas.h"
#include "widgetsPrueba.h"

namespace {

// One recorded emission of resultadoPath: the choice as an int, the ayuntamiento data passed back
// and the chosen path. The server fields are checked in the slot and not stored.
struct resultado
{
    int valor;
    objetoAuxiliar::datosAyuntamiento ayuntamiento;
    QString path;
};

} // namespace

class tst_firstInitProgram : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so a file made in it by cargarExistente stays there for
    // the later tests.
    QTemporaryDir carpeta;
    // Cleared at the start of each test and filled by the slot connected in init, so its size
    // counts the emissions of the current test only.
    QList<resultado> resultados;
    // Rebuilt in every init and reset in cleanup, so no page, typed field or pending answer
    // carries over from one test to the next.
    std::unique_ptr<FirstInitProgram> asistente;

    // The tests compare the emitted data against these values. If the name 'Desarrollo' and
    // tipoInstalacion 1 come back, the data was passed through with a choice. If they come back
    // cleared, the wizard was left without one.
    objetoAuxiliar::datosAyuntamiento ayuntamiento() const
    {
        objetoAuxiliar::datosAyuntamiento a;
        a.nombreAyuntamiento = QStringLiteral("Desarrollo");
        a.codigoAyuntamiento = QStringLiteral("000000000000");
        a.tipoInstalacion = 1;
        return a;
    }

    // Finds a child of the wizard by its object name through the pruebas helper.
    QWidget *pagina(const char *nombre) const
    {
        return pruebas::widget<QWidget>(asistente.get(), nombre);
    }
    // The welcome page counts as current only when it is visible and both the file page and the
    // folder page are hidden, so a page left showing beside it fails the check.
    bool enBienvenida() const
    {
        return pagina("bienvenidaWidgetSQLite")->isVisible()
            && !pagina("loadFileWidget")->isVisible() && !pagina("loadFolderWidget")->isVisible();
    }

private slots:
    void init()
    {
        resultados.clear();
        asistente = std::make_unique<FirstInitProgram>(ayuntamiento());
        // The connection is direct on one thread, so the slot runs inside the emitting call, and
        // resultados is already filled when a button press returns. A failing QVERIFY leaves the
        // lambda early but still marks the test failed.
        connect(asistente.get(), &FirstInitProgram::resultadoPath, this,
                [this](tipoPrimeraInstalacion valor, objetoAuxiliar::datosAyuntamiento a,
                       QString path, QString url, QString nameDB, QString userDB, QString passDB) {
                    QVERIFY(url.isEmpty() && nameDB.isEmpty() && userDB.isEmpty()
                            && passDB.isEmpty());
                    resultados.append({int(valor), a, path});
                });
        // Shown so that the isVisible checks mean something, because a child of a hidden window
        // never reports itself visible.
        asistente->show();
    }

    void cleanup() { asistente.reset(); }

    // Each inner page has its own back button: atrasButton_2 on the new-folder page and
    // atrasButton on the file page. A round trip through both pages emits nothing.
    void paginasYVuelta()
    {
        QCOMPARE(asistente->windowTitle(), QStringLiteral("Configuracion Inicial del Programa"));
        QVERIFY(enBienvenida());
        pruebas::pulsar(asistente.get(), "nuevaBaseDatos");
        QVERIFY(pagina("loadFolderWidget")->isVisible());
        QVERIFY(!pagina("bienvenidaWidgetSQLite")->isVisible());
        pruebas::pulsar(asistente.get(), "atrasButton_2");
        QVERIFY(enBienvenida());
        pruebas::pulsar(asistente.get(), "ElegirBaseDatos");
        QVERIFY(pagina("loadFileWidget")->isVisible());
        pruebas::pulsar(asistente.get(), "atrasButton");
        QVERIFY(enBienvenida());
        QVERIFY(resultados.isEmpty());
    }

    // An empty pagina stays on the welcome page. salida chooses how the wizard is left: its
    // salirButton, a call to close(), or the Escape key.
    void cerrarSinEleccion_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("salida");
        QTest::newRow("Salir") << ""
                               << "Salir";
        QTest::newRow("cierre en bienvenida") << ""
                                              << "cierre";
        QTest::newRow("cierre en nueva") << "nuevaBaseDatos"
                                         << "cierre";
        QTest::newRow("cierre en existente") << "ElegirBaseDatos"
                                             << "cierre";
        QTest::newRow("Escape en bienvenida") << ""
                                              << "Escape";
        QTest::newRow("Escape en nueva") << "nuevaBaseDatos"
                                         << "Escape";
    }
    void cerrarSinEleccion()
    {
        QFETCH(QString, pagina);
        QFETCH(QString, salida);
        // The page name is turned into a Latin-1 char pointer because the helper looks buttons up
        // by object name.
        if (!pagina.isEmpty())
            pruebas::pulsar(asistente.get(), pagina.toLatin1().constData());
        if (salida == QLatin1String("Salir"))
            pruebas::pulsar(asistente.get(), "salirButton");
        else if (salida == QLatin1String("cierre"))
            asistente->close();
        else
            QTest::keyClick(asistente.get(), Qt::Key_Escape);
        // Every way out without a choice emits exactly once. The emission carries valor 0, an
        // empty path, and an ayuntamiento whose name and tipoInstalacion are cleared instead of
        // the values given in init. The wizard ends hidden.
        QCOMPARE(resultados.size(), 1);
        QCOMPARE(resultados.first().valor, 0);
        QVERIFY(resultados.first().path.isEmpty());
        QCOMPARE(resultados.first().ayuntamiento.tipoInstalacion, 0);
        QVERIFY(resultados.first().ayuntamiento.nombreAyuntamiento.isEmpty());
        QVERIFY(!asistente->isVisible());
    }

    void cargarExistente()
    {
        // An empty file is enough for the wizard to accept the path and emit.
        const QString fichero = carpeta.filePath("casos.sqlite");
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        pruebas::pulsar(asistente.get(), "ElegirBaseDatos");
        pruebas::escribir(asistente.get(), "pathFileDB", fichero);
        pruebas::pulsar(asistente.get(), "cargarDB");
        QCOMPARE(resultados.size(), 1); // and no "closed without a choice" after it
        // valor 2 is the existing-database choice. The path typed and the ayuntamiento from init
        // come through unchanged.
        QCOMPARE(resultados.first().valor, 2);
        QCOMPARE(resultados.first().path, fichero);
        QCOMPARE(resultados.first().ayuntamiento.nombreAyuntamiento, QStringLiteral("Desarrollo"));
        QCOMPARE(resultados.first().ayuntamiento.tipoInstalacion, 1);
        QVERIFY(!asistente->isVisible());
    }

    // Covers empty and missing paths on both pages. caja is the single message expected, with the
    // typed path appended to its text, so for an empty path the text ends right after 'de datos: '
    // or 'carpeta: '.
    void rutasQueNoExisten_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("caja");
        QTest::newRow("fichero vacio")
            << "ElegirBaseDatos"
            << "pathFileDB"
            << "cargarDB"
            << ""
            << "Fichero no encontrado | No existe el fichero de base de datos: ";
        QTest::newRow("fichero inexistente")
            << "ElegirBaseDatos"
            << "pathFileDB"
            << "cargarDB"
            << "/no/hay.sqlite"
            << "Fichero no encontrado | No existe el fichero de base de datos: "
               "/no/hay.sqlite";
        QTest::newRow("carpeta vacia") << "nuevaBaseDatos"
                                       << "pathFolder"
                                       << "aceptarFolder"
                                       << ""
                                       << "Carpeta no encontrada | No existe la carpeta: ";
        QTest::newRow("carpeta inexistente")
            << "nuevaBaseDatos"
            << "pathFolder"
            << "aceptarFolder"
            << "/no/hay"
            << "Carpeta no encontrada | No existe la carpeta: /no/hay";
    }
    // The conductor is created after the path is typed and before the button is pressed, so its
    // queued answer is already waiting for the box that the press opens.
    void rutasQueNoExisten()
    {
        QFETCH(QString, pagina);
        QFETCH(QString, campo);
        QFETCH(QString, boton);
        QFETCH(QString, ruta);
        QFETCH(QString, caja);
        pruebas::pulsar(asistente.get(), pagina.toLatin1().constData());
        pruebas::escribir(asistente.get(), campo.toLatin1().constData(), ruta);
        pruebas::ConductorDialogos conductor;
        // Queues one default answer for one message box. Any other modal window is recorded in
        // inesperados.
        conductor.responderMensaje();
        pruebas::pulsar(asistente.get(), boton.toLatin1().constData());
        QCOMPARE(conductor.mensajes, QStringList{caja});
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        // A rejected path emits nothing and leaves the wizard showing for another try.
        QVERIFY(resultados.isEmpty());
        QVERIFY(asistente->isVisible());
    }

    void carpetaNueva()
    {
        QTemporaryDir destino;
        pruebas::pulsar(asistente.get(), "nuevaBaseDatos");
        pruebas::escribir(asistente.get(), "pathFolder", destino.path());
        // Timing starts just before the click, so the elapsed check covers only what aceptarFolder
        // does before the press returns.
        QElapsedTimer reloj;
        reloj.start();
        pruebas::pulsar(asistente.get(), "aceptarFolder");
        QVERIFY(reloj.elapsed() >= 1000); // the wizard stays a moment after the choice
        // valor 1 is a new database. The path emitted is the folder itself, not a file inside it,
        // and the ayuntamiento code set in init passes through.
        QCOMPARE(resultados.size(), 1);
        QCOMPARE(resultados.first().valor, 1);
        QCOMPARE(resultados.first().path, destino.path());
        QCOMPARE(resultados.first().ayuntamiento.codigoAyuntamiento,
                 QStringLiteral("000000000000"));
        QVERIFY(!asistente->isVisible());
    }

    // Each row is the button text used to answer the box warning that the folder already holds a
    // database file.
    void carpetaConBaseDatos_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::newRow("cancelar") << "Cancelar";
        QTest::newRow("cargar como existente") << "Cargar";
    }
    void carpetaConBaseDatos()
    {
        QFETCH(QString, respuesta);
        QTemporaryDir destino;
        // A non-empty file with the name the warning quotes. Its content is read back at the end
        // to show that neither answer overwrites or truncates it.
        const QString existente = destino.filePath("dbMujer.sqlite");
        QFile f(existente);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("datos de otra instalacion");
        f.close();

        pruebas::pulsar(asistente.get(), "nuevaBaseDatos");
        pruebas::escribir(asistente.get(), "pathFolder", destino.path());
        pruebas::ConductorDialogos conductor;
        // Queues the given button text as the answer to the one box that aceptarFolder is expected
        // to show.
        conductor.responderMensaje(respuesta);
        pruebas::pulsar(asistente.get(), "aceptarFolder");
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        const QStringList &cajas = conductor.mensajes;
        QCOMPARE(cajas.size(), 1);
        // Only the first sentence is compared, so the rest of the warning's text can change
        // without failing this test.
        QVERIFY(cajas.first().startsWith(
            "La carpeta ya contiene una base de datos \"dbMujer.sqlite\"."));
        if (respuesta == "Cancelar") {
            QVERIFY(resultados.isEmpty());
            // Cancelling emits nothing and leaves the folder page showing, so another folder can
            // be typed.
            QVERIFY(pagina("loadFolderWidget")->isVisible());
        } else {
            // Never a new database (which would ask for a first administrator):
            // the file is offered as an existing one, behind the normal login.
            QCOMPARE(resultados.size(), 1);
            QCOMPARE(resultados.first().valor, 2);
            QCOMPARE(resultados.first().path, existente);
            QVERIFY(!asistente->isVisible());
        }
        // Checked after both answers: the bytes written above are still there, unchanged.
        QFile leido(existente);
        QVERIFY(leido.open(QIODevice::ReadOnly));
        QCOMPARE(leido.readAll(), QByteArray("datos de otra instalacion"));
    }
};

QTEST_MAIN(tst_firstInitProgram)
#include "tst_firstInitProgram.moc"
