// The whole start-up of the program on temporary folders, as main runs it:
// no settings.xml, the first-run wizard makes a new database, the first
// administrator, the update check against a local server, the login with its
// forced password change, the backup, the first read, the filled main window,
// and "Salir" with the session log archived and the event loop returned.

#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

#include "shell/FirstInitProgram.h"
#include "shell/claveUsuario.h"
#include "shell/MainWindow.h"
#include "shell/UpdateWindowServer.h"
#include "shell/dialogoInicioSesion.h"
#include "bloqueoEscritura.h"
#include "entornoPruebas.h"
#include "widgetsPrueba.h"
#include "store/guardarBaseDatos.h"
#include "shell/processImport.h"
#include "plataforma/servidorFabricante.h"
#include "servidorHttpPrueba.h"
#include "settings.h"
#include "vigilante.h"

using OA = objetoAuxiliar;
using pruebas::ConductorDialogos;
using pruebas::escribir;
using pruebas::pulsar;

namespace {

const QString usuario = QStringLiteral("administradora");
const QString claveInicial = QStringLiteral("Primera-Clave-2024");
const QString claveNueva = QStringLiteral("Segunda-Clave-2024");
const quint64 idMujer = 1700000005000ULL;

// The server's masking of a text: each hexadecimal digit of its UTF-8 bytes
// times the shared divisor, plus a remainder below it.
QJsonArray codificar(const QString &texto)
{
    const qint64 divisor = UpdateWindowServer::divisorCodificacion();
    QJsonArray a;
    const QByteArray hex = texto.toUtf8().toHex();
    for (int i = 0; i < hex.size(); ++i)
        a.append(
            QString::number(QByteArray(1, hex.at(i)).toLongLong(nullptr, 16) * divisor + i % 3));
    return a;
}

// The version check's answer: this very version, with two holidays.
QByteArray respuestaVersion()
{
    const QJsonObject o{{"0", codificar(UpdateWindowServer::estadoContinuar())},
                        {"1", codificar(QStringLiteral("1.5.261100"))},
                        {"2", codificar(QString())},
                        {"3", QStringLiteral("Sin novedades")},
                        {"4",
                         QJsonArray{QJsonObject{{"name", "Año Nuevo"}, {"date", "2030-01-01"}},
                                    QJsonObject{{"name", "Reyes"}, {"date", "2030-01-06"}}}}};
    return QJsonDocument(o).toJson();
}

OA::datosMujer mujerSembrada()
{
    const QDate hoy = QDate::currentDate();
    OA::datosMujer m;
    m.estadoEnBaseDatos = 1;
    m.id = idMujer;
    m.nombre = QStringLiteral("Carmen");
    m.apellido1 = QStringLiteral("Sembrada");
    m.dni = QStringLiteral("00000000T");
    m.numeroExpedienteMunicipal = QStringLiteral("EXP-E2E");
    OA::datosCita cita;
    cita.estadoEnBaseDatos = 1;
    cita.id = idMujer;
    cita.fechaCita = QDateTime(hoy.addDays(3), QTime(11, 30));
    cita.profesional = 8; // "Coordinadora", the first administrator's
    m.citas << cita;
    cita.listaEspera = true;
    cita.fechaCita = QDateTime();
    cita.fechaCreacion = hoy.addDays(-10);
    m.citas << cita;
    OA::datosOrdenJudicial orden;
    orden.estadoEnBaseDatos = 1;
    orden.id = idMujer;
    orden.finOrden = hoy.addDays(6);
    m.ordenesJudiciales << orden;
    return m;
}

// Another workstation stores a case file in the new database.
bool sembrar(const QString &rutaBaseDatos, const QString &rutaLog)
{
    bool correcto = false;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("siembra"));
        db.setDatabaseName(rutaBaseDatos);
        if (db.open()) {
            OA::datosAyuntamiento instalacion;
            instalacion.nombreAyuntamiento = QStringLiteral("Desarrollo");
            instalacion.codigoAyuntamiento = QStringLiteral("000000000000");
            instalacion.tipoInstalacion = 1;
            guardarBaseDatos escritor(db, instalacion, rutaLog, rutaBaseDatos);
            correcto = escritor.guardarMujer(mujerSembrada());
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("siembra"));
    return correcto;
}

// The installation's config.xml in the folder: a SQLite-file installation of
// "Desarrollo" whose update server is the given address.
bool escribirConfig(const QString &carpeta, const QString &servidor)
{
    QFile config(carpeta + QStringLiteral("/config.xml"));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    config.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<configuracion>\n"
                                "<tipoInstalacion>1</tipoInstalacion>\n"
                                "<nombreAyuntamiento>Desarrollo</nombreAyuntamiento>\n"
                                "<codigoAyuntamiento>000000000000</codigoAyuntamiento>\n"
                                "<urlServidorActualizaciones>%1</urlServidorActualizaciones>\n"
                                "</configuracion>\n")
                     .arg(servidor)
                     .toUtf8());
    return true;
}

// An installation past its first run, on temporary folders: config.xml
// without an update server, settings.xml naming the database (last backup
// today, so no copy is due), and in the database the given users (name,
// password, whether the forced password change is due).
struct instalacionLista
{
    struct usuario
    {
        QString nombre;
        QString clave;
        bool cambioPendiente;
    };

    QTemporaryDir programa, datos, carpetaBase;
    QString baseDatos;

    bool preparar(const QList<usuario> &usuarios)
    {
        baseDatos = pruebas::copiarBaseDatosPlantilla(carpetaBase.path());
        if (baseDatos.isEmpty() || !escribirConfig(programa.path(), QString()))
            return false;
        bool correcto = true;
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("usuarios"));
            db.setDatabaseName(baseDatos);
            correcto = db.open();
            for (const usuario &u : usuarios) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("INSERT INTO Usuarios (nombreUsuario,passwordUsuario,"
                                         "tipoUsuario,tipoProfesional,resetPassword) "
                                         "VALUES (?,?,?,?,?)"));
                q.addBindValue(OA::cifrarTexto(u.nombre, 1));
                q.addBindValue(claveUsuario::calcularHash(u.clave, 1000));
                q.addBindValue(OA::cifrarTexto(QStringLiteral("Admin"), 1));
                q.addBindValue(OA::cifrarTexto(QStringLiteral("Coordinadora"), 1));
                q.addBindValue(u.cambioPendiente ? QStringLiteral("1") : QStringLiteral("-1"));
                correcto = correcto && q.exec();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("usuarios"));
        return correcto && escribirSettings(baseDatos);
    }

    bool escribirSettings(const QString &pathDb) const
    {
        QFile settings(datos.filePath(QStringLiteral("settings.xml")));
        if (!settings.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        settings.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<GlobalSettings><diasActualizacion>5</diasActualizacion>"
                                      "<ultimaCopia>%1</ultimaCopia><pathDb>%2</pathDb>"
                                      "<Fuente>10</Fuente></GlobalSettings>\n")
                           .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                                pathDb.toHtmlEscaped())
                           .toUtf8());
        return true;
    }

    // Points the main window's controller at these folders.
    void usarEn(MainWindow &ventana, Settings **controlador = nullptr)
    {
        ventana.alCrearControlador = [this, controlador](Settings *s) {
            if (controlador)
                *controlador = s;
            s->carpetaPrograma = programa.path();
            s->carpetaDatos = datos.path();
        };
    }
};

// The program's own end asked every event loop to leave; start and leave one
// so that the next test's dialogs run normally.
void vaciarSalida()
{
    QTimer::singleShot(0, [] { QApplication::exit(0); });
    QApplication::exec();
}

// Answers every modal window of the chain, in the order it comes, once each:
// busy dialogs close themselves and the main window is application-modal
// itself, so both are left alone. Each answer runs from a timer of its own: an
// answer that opens the next modal window must not hold the watch, which has
// to see that window. `vistos` keeps each window's title (a box's text).
class guionModal
{
public:
    explicit guionModal(std::function<void(QWidget *)> r)
        : responder(std::move(r))
    {
        reloj.setInterval(10);
        QObject::connect(&reloj, &QTimer::timeout, [this] { revisar(); });
        reloj.start();
    }

    QStringList vistos;

private:
    void revisar()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || qobject_cast<processImport *>(w)
            || qobject_cast<MainWindow *>(w))
            return;
        for (const QPointer<QWidget> &p : qAsConst(atendidos)) {
            if (p.data() == w)
                return;
        }
        atendidos << w;
        auto *caja = qobject_cast<QMessageBox *>(w);
        vistos << (caja ? caja->text() : w->windowTitle());
        QTimer::singleShot(0, w, [this, w] { responder(w); });
    }

    std::function<void(QWidget *)> responder;
    QList<QPointer<QWidget>> atendidos;
    QTimer reloj;
};

} // namespace

class tst_arranque : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }
    // Also after a failed check, so that the next test's dialogs run.
    void cleanup() { vaciarSalida(); }
    void arranqueCompleto();
    void finesDelArranque_data();
    void finesDelArranque();
    void salidasSinSesion_data();
    void salidasSinSesion();
    void baseDatosInutilizable_data();
    void baseDatosInutilizable();
    void baseDatosOcupada_data();
    void baseDatosOcupada();
    void settingsDanado();
    void baseDatosSinUsuarios_data();
    void baseDatosSinUsuarios();
};

void tst_arranque::arranqueCompleto()
{
    QTemporaryDir programa, datos, carpetaBase;
    QVERIFY(programa.isValid() && datos.isValid() && carpetaBase.isValid());

    servidorHttpPrueba servidor([](const peticionHttp &) {
        respuestaHttp r;
        r.cuerpo = respuestaVersion();
        r.cabeceras.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        return r;
    });
    QVERIFY(escribirConfig(programa.path(), servidor.direccion()));
    QVERIFY(!QFileInfo::exists(datos.filePath(QStringLiteral("settings.xml"))));
    // The same address as config.xml names, in case the configuration read
    // leaves the update server to the installation default.
    servidorFabricante::setDireccionBase(servidor.direccion());

    QStringList cajas;
    Settings *controlador = nullptr;
    bool sembrado = false;
    guionModal guion([&](QWidget *w) {
        if (auto *caja = qobject_cast<QMessageBox *>(w)) {
            cajas << caja->text();
            caja->button(QMessageBox::Ok) ? caja->button(QMessageBox::Ok)->click() : caja->accept();
        } else if (qobject_cast<FirstInitProgram *>(w)) {
            pulsar(w, "nuevaBaseDatos");
            escribir(w, "pathFolder", carpetaBase.path());
            pulsar(w, "aceptarFolder");
        } else if (qobject_cast<dialogoInicioSesion *>(w)) {
            const QString titulo = w->windowTitle();
            if (titulo == QStringLiteral("Introducir Credenciales")) {
                // The database exists now: another workstation adds a case file.
                sembrado = sembrar(controlador->pathDb, controlador->pathLog);
                // The last backup long ago: the login makes one.
                controlador->ultimaCopia = QDate::currentDate().addDays(-400);
                escribir(w, "nameUserBox", usuario);
                escribir(w, "passwordUserBox", claveInicial);
            } else if (titulo == QStringLiteral("Resetear Contraseña")) {
                escribir(w, "passwordUserBox", claveNueva);
                escribir(w, "repetirPasswordBox", claveNueva);
            } else {
                // The first administrator of the new database.
                escribir(w, "nameUserBox", usuario);
                escribir(w, "passwordUserBox", claveInicial);
                escribir(w, "repetirPasswordBox", claveInicial);
            }
            pulsar(w, "loginData");
        } else {
            w->close();
        }
    });
    QTimer limite;
    limite.setSingleShot(true);
    connect(&limite, &QTimer::timeout, [] { QApplication::exit(99); });
    limite.start(60000);

    auto ventanaPropia = std::make_unique<MainWindow>();
    MainWindow &ventana = *ventanaPropia;
    ventana.alCrearControlador = [&](Settings *s) {
        controlador = s;
        s->carpetaPrograma = programa.path();
        s->carpetaDatos = datos.path();
    };
    ventana.show();
    ventana.iniciarPrograma();

    QVERIFY2(!ventana.programaTerminado(), qPrintable(guion.vistos.join(" / ")));
    QVERIFY(controlador);
    QVERIFY2(sembrado, qPrintable(guion.vistos.join(" / ")));
    QCOMPARE(servidor.peticiones.size(), 1);
    QCOMPARE(servidor.peticiones.first().url().path(), QStringLiteral("/sw/lastVersion/"));

    // The windows of the chain, in order.
    const QStringList &vistos = guion.vistos;
    QCOMPARE(vistos.first(), QStringLiteral("Configuracion Inicial del Programa"));
    QVERIFY2(vistos.contains(QStringLiteral("Introducir Credenciales")),
             qPrintable(guion.vistos.join(" / ")));
    QVERIFY(vistos.indexOf(QStringLiteral("Resetear Contraseña"))
            > vistos.indexOf("Introducir Credenciales"));
    QVERIFY(cajas.contains(QStringLiteral("Usuario creado correctamente")));

    // The new database, settings.xml, the session log, the backup.
    const QString baseDatos = carpetaBase.filePath(QStringLiteral("dbMujer.sqlite"));
    QVERIFY(QFileInfo::exists(baseDatos));
    QCOMPARE(controlador->pathDb, baseDatos);
    QVERIFY(QFileInfo::exists(datos.filePath(QStringLiteral("settings.xml"))));
    QVERIFY(QFileInfo::exists(controlador->pathLog));
    QVERIFY(QDir(carpetaBase.filePath(QStringLiteral("BackUp"))).entryList(QDir::Files).size()
            == 1);

    // The session: the administrator, password changed today, holidays kept.
    QCOMPARE(controlador->usuarioActual.nombreUsuario, usuario);
    QCOMPARE(int(controlador->usuarioActual.tipoUsuario), int(OA::Admin));
    QCOMPARE(controlador->usuarioActual.ultimoReseteo, QDate::currentDate());
    QCOMPARE(controlador->listaFestivos.size(), 2);
    QVERIFY(controlador->mapaMujeres.contains(idMujer));

    // The first view.
    QCOMPARE(ventana.windowTitle(),
             QStringLiteral("Zadorede vu Vareziz de Desarrollo - Version: Actualizado"));
    auto *filtro = ventana.findChild<QComboBox *>("comboboxProfesionales");
    QCOMPARE(filtro->currentIndex(), controlador->usuarioActual.tipoProfesional - 1);
    QCOMPARE(filtro->currentText(), QStringLiteral("Coordinadora"));
    auto *citas = ventana.findChild<QTableWidget *>("tableCitas");
    auto *espera = ventana.findChild<QTableWidget *>("tablaListaEspera");
    auto *vigencias = ventana.findChild<QTableWidget *>("tableVigencias");
    QCOMPARE(citas->rowCount(), 1);
    QCOMPARE(citas->item(0, 1)->text(), QStringLiteral("Carmen Sembrada"));
    QCOMPARE(espera->rowCount(), 1);
    QCOMPARE(espera->item(0, 0)->text(), QString::number(idMujer));
    QCOMPARE(vigencias->rowCount(), 1);
    QCOMPARE(vigencias->item(0, 3)->text(), QStringLiteral("Fin Orden Judicial"));

    // "Salir", as main's event loop runs it.
    QTimer::singleShot(0, &ventana,
                       [&] { ventana.findChild<QPushButton *>("salidaButton")->click(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(ventana.programaTerminado());
    QVERIFY(!ventana.isVisible());

    // The session log, archived into the data folder (the administrator has no
    // files folder of her own), where the session logs are made: never under
    // the root of the disk.
    const QString archivo = datos.path() + QStringLiteral("/Log/")
        + QDate::currentDate().toString("yyyy") + "/" + QDate::currentDate().toString("MM") + "/"
        + QFileInfo(controlador->pathLog).fileName();
    QVERIFY2(QFileInfo::exists(archivo), qPrintable(archivo));
    QFile registro(controlador->pathLog);
    QVERIFY(registro.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString lineas = QString::fromUtf8(registro.readAll());
    QVERIFY(lineas.contains(QStringLiteral("Software Version:1.5.261100")));
    QVERIFY(!lineas.contains(QStringLiteral("Error al crear la carpeta Log")));
    QVERIFY(!lineas.contains(QStringLiteral("Error al copiar el fichero")));

    // The controller and the update window the start made go with the window.
    QPointer<Settings> controladorVivo(controlador);
    QPointer<UpdateWindowServer> actualizacionViva(ventana.ventanaActualizacion);
    QVERIFY(controladorVivo && actualizacionViva);
    ventanaPropia.reset();
    QVERIFY(!controladorVivo);
    QVERIFY(!actualizacionViva);
}

// The chain ends the program without a session: an unusable config.xml (only
// the message that says why, naming the file), the wizard left without a choice, the login
// cancelled. The main window closes, nothing else runs, and main would not enter its event loop.
void tst_arranque::finesDelArranque_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QStringList>("ventanas");
    QTest::newRow("sin config.xml")
        << "config" << QStringList({"Error en el fichero de configuración"});
    QTest::newRow("asistente sin eleccion")
        << "asistente" << QStringList({"Configuracion Inicial del Programa"});
    QTest::newRow("login cancelado")
        << "login"
        << QStringList({"Configuracion Inicial del Programa",
                        "Introducir Nuevas Credenciales de Administrador",
                        "Usuario creado correctamente", "Introducir Credenciales"});
}

void tst_arranque::finesDelArranque()
{
    QFETCH(QString, caso);
    QFETCH(QStringList, ventanas);
    QTemporaryDir programa, datos, carpetaBase;
    servidorFabricante::setDireccionBase(QString());
    if (caso != QLatin1String("config"))
        QVERIFY(escribirConfig(programa.path(), QString()));

    QStringList informativos;
    guionModal guion([&](QWidget *w) {
        if (auto *caja = qobject_cast<QMessageBox *>(w)) {
            informativos << caja->informativeText();
            caja->accept();
        } else if (qobject_cast<FirstInitProgram *>(w)) {
            if (caso == QLatin1String("asistente")) {
                pulsar(w, "salirButton");
                return;
            }
            pulsar(w, "nuevaBaseDatos");
            escribir(w, "pathFolder", carpetaBase.path());
            pulsar(w, "aceptarFolder");
        } else if (w->windowTitle() == QStringLiteral("Introducir Credenciales")) {
            pulsar(w, "cancel");
        } else if (qobject_cast<dialogoInicioSesion *>(w)) {
            escribir(w, "nameUserBox", usuario);
            escribir(w, "passwordUserBox", claveInicial);
            escribir(w, "repetirPasswordBox", claveInicial);
            pulsar(w, "loginData");
        } else {
            w->close();
        }
    });

    MainWindow ventana;
    ventana.alCrearControlador = [&](Settings *s) {
        s->carpetaPrograma = programa.path();
        s->carpetaDatos = datos.path();
    };
    ventana.show();
    ventana.iniciarPrograma();

    QVERIFY(ventana.programaTerminado());
    QVERIFY(!ventana.isVisible());
    QCOMPARE(guion.vistos, ventanas);
    if (caso == QLatin1String("config")) {
        QCOMPARE(informativos.size(), 1);
        QVERIFY2(informativos.first().contains(
                     QDir::toNativeSeparators(programa.filePath("config.xml"))),
                 qPrintable(informativos.first()));
    }
    QCOMPARE(ventana.windowTitle(), QStringLiteral("Zadorede vu Vareziz"));

    vaciarSalida();
}

// The close button (or Alt+F4), Escape and "Cancel" are one way out of the
// login and of the forced password change: the program ends at once, cleanly,
// and no session opens (no first read, no main window to use). A close that
// froze the program fails through the watchdog instead of hanging the suite.
void tst_arranque::salidasSinSesion_data()
{
    QTest::addColumn<bool>("cambioPendiente");
    QTest::addColumn<QString>("salida");
    for (const bool cambio : {false, true}) {
        for (const char *salida : {"cerrar", "Escape", "Cancel"}) {
            QTest::addRow("%s: %s", cambio ? "cambio forzado" : "login", salida)
                << cambio << QString::fromLatin1(salida);
        }
    }
}

void tst_arranque::salidasSinSesion()
{
    QFETCH(bool, cambioPendiente);
    QFETCH(QString, salida);
    pruebas::Vigilante vigilante(QTest::currentDataTag());
    instalacionLista instalacion;
    QVERIFY(instalacion.preparar({{usuario, claveInicial, cambioPendiente}}));
    servidorFabricante::setDireccionBase(QString());

    ConductorDialogos conductor;
    QStringList titulos;
    const auto salir = [&](QWidget *w) {
        titulos << w->windowTitle();
        if (salida == QLatin1String("cerrar"))
            w->close();
        else if (salida == QLatin1String("Escape"))
            QTest::keyClick(pruebas::widget<QLineEdit>(w, "passwordUserBox"), Qt::Key_Escape);
        else
            pruebas::pulsar(w, "cancel");
    };
    if (cambioPendiente) {
        conductor.responder([&](QWidget *w) {
            titulos << w->windowTitle();
            pruebas::escribir(w, "nameUserBox", usuario);
            pruebas::escribir(w, "passwordUserBox", claveInicial);
            conductor.responder(salir);
            pruebas::pulsar(w, "loginData");
        });
    } else {
        conductor.responder(salir);
    }

    MainWindow ventana;
    Settings *controlador = nullptr;
    instalacion.usarEn(ventana, &controlador);
    ventana.show();
    ventana.iniciarPrograma();

    QVERIFY(conductor.esperarTerminado());
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QStringList esperados{QStringLiteral("Introducir Credenciales")};
    if (cambioPendiente)
        esperados << QStringLiteral("Resetear Contraseña");
    QCOMPARE(titulos, esperados);
    QVERIFY(ventana.programaTerminado());
    QVERIFY(!ventana.isVisible());
    QVERIFY(controlador);
    QVERIFY(!controlador->sesionAbierta());
    QCOMPARE(int(controlador->usuarioActual.tipoUsuario), int(OA::Fail));
    QCOMPARE(ventana.windowTitle(), QStringLiteral("Zadorede vu Vareziz"));
    // No dialog is left on screen.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
}

// A database named in settings.xml that is missing, is no database or does
// not open is never made anew: a box names it (the driver's words go to the
// log) and offers the first-run wizard; "Salir" ends the program, the wizard
// lets the user choose another database and the start goes on to the login.
void tst_arranque::baseDatosInutilizable_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("asistente");
    QTest::newRow("no existe") << "no existe"
                               << "No se encuentra la base de datos" << false;
    QTest::newRow("no es una base de datos")
        << "texto"
        << "El fichero no es una base de datos del programa" << false;
    QTest::newRow("base de datos de otro programa")
        << "otra"
        << "El fichero no es una base de datos del programa" << false;
    QTest::newRow("no se abre") << "carpeta"
                                << "No se puede abrir la base de datos" << false;
    QTest::newRow("sin ruta") << "sin ruta"
                              << "No se ha indicado ninguna base de datos" << false;
    QTest::newRow("no existe, otra elegida en el asistente")
        << "no existe"
        << "No se encuentra la base de datos" << true;
}

void tst_arranque::baseDatosInutilizable()
{
    QFETCH(QString, caso);
    QFETCH(QString, texto);
    QFETCH(bool, asistente);
    instalacionLista instalacion;
    QVERIFY(instalacion.preparar({{usuario, claveInicial, false}}));
    servidorFabricante::setDireccionBase(QString());
    QString ruta = instalacion.carpetaBase.filePath(QStringLiteral("dbMujer-mala.sqlite"));
    if (caso == QLatin1String("texto")) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Esto no es una base de datos SQLite, aunque lo parezca por su nombre.\n");
    } else if (caso == QLatin1String("otra")) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly)); // empty: a SQLite database without tables
    } else if (caso == QLatin1String("carpeta")) {
        QVERIFY(QDir().mkpath(ruta));
    } else if (caso == QLatin1String("sin ruta")) {
        ruta.clear();
    }
    const QByteArray antes = [&] {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(instalacion.escribirSettings(ruta));

    ConductorDialogos conductor;
    QStringList titulos;
    if (asistente) {
        conductor.responderMensaje(QStringLiteral("Configuración inicial"));
        conductor.responder([&](QWidget *w) {
            titulos << w->windowTitle();
            pulsar(w, "ElegirBaseDatos");
            escribir(w, "pathFileDB", instalacion.baseDatos);
            pulsar(w, "cargarDB");
        });
        conductor.responder([&](QWidget *w) {
            titulos << w->windowTitle();
            pulsar(w, "cancel");
        });
    } else {
        conductor.responderMensaje(QStringLiteral("Salir"));
    }

    MainWindow ventana;
    Settings *controlador = nullptr;
    instalacion.usarEn(ventana, &controlador);
    ventana.show();
    ventana.iniciarPrograma();

    QVERIFY(conductor.esperarTerminado());
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QCOMPARE(conductor.mensajes.size(), 1);
    const QString caja = conductor.mensajes.first();
    QVERIFY2(caja.startsWith(texto + " | "), qPrintable(caja));
    if (!ruta.isEmpty())
        QVERIFY2(caja.contains(QDir::toNativeSeparators(ruta)), qPrintable(caja));
    QVERIFY(caja.contains("configuración inicial"));
    QVERIFY(ventana.programaTerminado());
    // Nothing was made or changed where the database was looked for.
    if (caso == QLatin1String("no existe"))
        QVERIFY(!QFileInfo::exists(ruta));
    else if (caso != QLatin1String("carpeta") && !ruta.isEmpty()) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
    }
    // The driver's detail is in the log, after a Spanish sentence (the
    // wizard starts a log of its own).
    if (!asistente) {
        QFile registro(controlador->pathLog);
        QVERIFY(registro.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString lineas = QString::fromLocal8Bit(registro.readAll());
        QVERIFY2(lineas.contains(QStringLiteral("[ ERRORES ] - [")), qPrintable(lineas));
        QVERIFY(lineas.contains(QStringLiteral("No se puede usar la base de datos")));
    } else {
        QCOMPARE(titulos,
                 (QStringList{"Configuracion Inicial del Programa", "Introducir Credenciales"}));
        QCOMPARE(controlador->pathDb, instalacion.baseDatos);
    }
}

// Another workstation keeps the database file locked past the wait of a read:
// the box says so and offers to try again, never the first-run wizard, and
// nothing is made or changed. "Salir" ends the program; "Reintentar", once the
// other workstation is done, goes on to the login.
void tst_arranque::baseDatosOcupada_data()
{
    QTest::addColumn<bool>("reintentar");
    QTest::newRow("salir") << false;
    QTest::newRow("reintentar") << true;
}

void tst_arranque::baseDatosOcupada()
{
    QFETCH(bool, reintentar);
    instalacionLista instalacion;
    QVERIFY(instalacion.preparar({{usuario, claveInicial, false}}));
    servidorFabricante::setDireccionBase(QString());
    QVERIFY(instalacion.escribirSettings(instalacion.baseDatos));
    const QByteArray antes = [&] {
        QFile f(instalacion.baseDatos);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    pruebas::BloqueoEscritura otro(instalacion.baseDatos, QString(),
                                   pruebas::BloqueoEscritura::Espera::NoSuelta,
                                   pruebas::BloqueoEscritura::Cerrojo::Exclusivo);
    QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
    ConductorDialogos conductor;
    QStringList titulos;
    if (reintentar) {
        conductor.responder([&](QWidget *w) {
            auto *caja = qobject_cast<QMessageBox *>(w);
            QVERIFY(caja);
            conductor.mensajes << caja->text() + " | " + caja->informativeText();
            QVERIFY(otro.soltar());
            for (QAbstractButton *b : caja->buttons())
                if (b->text() == QStringLiteral("Reintentar"))
                    return b->click();
            caja->reject();
        });
        conductor.responder([&](QWidget *w) {
            titulos << w->windowTitle();
            pulsar(w, "cancel");
        });
    } else {
        conductor.responderMensaje(QStringLiteral("Salir"));
    }

    MainWindow ventana;
    Settings *controlador = nullptr;
    instalacion.usarEn(ventana, &controlador);
    ventana.show();
    ventana.iniciarPrograma();

    QVERIFY(conductor.esperarTerminado());
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QCOMPARE(conductor.mensajes.size(), 1);
    const QString caja = conductor.mensajes.first();
    QVERIFY2(caja.startsWith(QStringLiteral("Otro puesto está usando la base de datos | ")),
             qPrintable(caja));
    QVERIFY2(caja.contains(QDir::toNativeSeparators(instalacion.baseDatos)), qPrintable(caja));
    QVERIFY(!caja.contains(QStringLiteral("configuración inicial")));
    if (reintentar)
        QCOMPARE(titulos, QStringList{QStringLiteral("Introducir Credenciales")});
    QVERIFY(ventana.programaTerminado());
    otro.soltar();
    QFile f(instalacion.baseDatos);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), antes);
}

// A settings.xml that is not XML: the user is told where the old file was
// kept, and the first-run wizard follows instead of a login that always fails.
void tst_arranque::settingsDanado()
{
    instalacionLista instalacion;
    QVERIFY(instalacion.preparar({{usuario, claveInicial, false}}));
    servidorFabricante::setDireccionBase(QString());
    const QString fichero = instalacion.datos.filePath(QStringLiteral("settings.xml"));
    {
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<GlobalSettings><pathDb>" + instalacion.baseDatos.toUtf8() + "</pathDb><Fuente>");
    }

    ConductorDialogos conductor;
    QStringList titulos;
    conductor.responderMensaje();
    conductor.responder([&](QWidget *w) {
        titulos << w->windowTitle();
        pulsar(w, "salirButton");
    });

    MainWindow ventana;
    Settings *controlador = nullptr;
    instalacion.usarEn(ventana, &controlador);
    ventana.show();
    ventana.iniciarPrograma();

    QVERIFY(conductor.esperarTerminado());
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QCOMPARE(conductor.mensajes.size(), 1);
    QVERIFY2(conductor.mensajes.first().startsWith("El fichero de ajustes está dañado | "),
             qPrintable(conductor.mensajes.first()));
    QVERIFY(conductor.mensajes.first().contains(
        QDir::toNativeSeparators(controlador->settingsDanado())));
    QCOMPARE(titulos, QStringList{"Configuracion Inicial del Programa"});
    QVERIFY(ventana.programaTerminado());
    QVERIFY(QFileInfo::exists(controlador->settingsDanado()));
}

// A database whose Usuarios is empty admits nobody: the start offers its first
// administrator again, also after the one of the first-run wizard was left;
// a blank name is refused there; giving it up ends the program.
void tst_arranque::baseDatosSinUsuarios_data()
{
    QTest::addColumn<bool>("desdeAsistente");
    QTest::addColumn<bool>("crear");
    QTest::newRow("base de datos sin usuarios, se crea") << false << true;
    QTest::newRow("base de datos sin usuarios, se deja") << false << false;
    QTest::newRow("administrador del asistente dejado, se crea") << true << true;
}

void tst_arranque::baseDatosSinUsuarios()
{
    QFETCH(bool, desdeAsistente);
    QFETCH(bool, crear);
    pruebas::Vigilante vigilante(QTest::currentDataTag());
    instalacionLista instalacion;
    QVERIFY(instalacion.preparar({}));
    servidorFabricante::setDireccionBase(QString());
    QTemporaryDir nueva;
    if (desdeAsistente)
        QVERIFY(QFile::remove(instalacion.datos.filePath(QStringLiteral("settings.xml"))));

    const QString administrador = QStringLiteral("Introducir Nuevas Credenciales de Administrador");
    ConductorDialogos conductor;
    QStringList titulos;
    const auto primerAdministrador = [&](QWidget *w) {
        titulos << w->windowTitle();
        if (!crear) {
            w->close();
            return;
        }
        // A blank name first: refused, the window stays.
        escribir(w, "nameUserBox", QStringLiteral("  "));
        escribir(w, "passwordUserBox", claveInicial);
        escribir(w, "repetirPasswordBox", claveInicial);
        conductor.responderMensaje();
        pulsar(w, "loginData");
        escribir(w, "nameUserBox", usuario);
        conductor.responderMensaje();
        conductor.responder([&](QWidget *login) {
            titulos << login->windowTitle();
            pulsar(login, "cancel");
        });
        pulsar(w, "loginData");
    };
    if (desdeAsistente) {
        conductor.responder([&](QWidget *w) {
            titulos << w->windowTitle();
            pulsar(w, "nuevaBaseDatos");
            escribir(w, "pathFolder", nueva.path());
            // The wizard's own first administrator is left; the start then asks again.
            conductor.responder([&](QWidget *primero) {
                titulos << primero->windowTitle();
                pulsar(primero, "cancel");
            });
            conductor.responder(primerAdministrador);
            pulsar(w, "aceptarFolder");
        });
    } else {
        conductor.responder(primerAdministrador);
    }

    MainWindow ventana;
    Settings *controlador = nullptr;
    instalacion.usarEn(ventana, &controlador);
    ventana.show();
    ventana.iniciarPrograma();

    QVERIFY(conductor.esperarTerminado());
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QStringList esperados;
    if (desdeAsistente)
        esperados << "Configuracion Inicial del Programa" << administrador;
    esperados << administrador;
    if (crear)
        esperados << "Introducir Credenciales";
    QCOMPARE(titulos, esperados);
    if (crear) {
        QCOMPARE(
            conductor.mensajes,
            (QStringList{"Error Usuario | No se puede poner un nombre de usuario vacío",
                         "Usuario creado correctamente | Se ha creado el Usuario: " + usuario}));
        QVERIFY(!dialogoInicioSesion::tablaUsuariosVacia(controlador->baseDatos));
    } else {
        QVERIFY(conductor.mensajes.isEmpty());
    }
    QVERIFY(ventana.programaTerminado());
}

QTEST_MAIN(tst_arranque)
#include "tst_arranque.moc"
