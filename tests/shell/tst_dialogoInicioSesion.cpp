/*
 * Tests the login dialog end to end against a fresh copy of a packaged SQLite user database, one
 * copy per test. Helper methods write encrypted user rows straight into the Usuarios table, open
 * the dialog in a given mode, type into its fields by object name, and press its main button while
 * a dialog driver answers and records any message boxes. Other helpers read back single rows, the
 * row count and the session log. Each test then checks the emitted signals, the boxes shown,
 * whether the dialog is still visible, the stored row and the log text. init and cleanup wrap
 * every test: the connection is added under one fixed name, then dropped and removed, and the
 * per-test folder is deleted.
 */
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "core/cifrado.h"
#include "shell/claveUsuario.h"
#include "store/copiaSeguridad.h"
#include "shell/dialogoInicioSesion.h"
#include "core/objetoAuxiliar.h"
#include "bloqueoEscritura.h"
#include "entornoPruebas.h"
#include "widgetsPrueba.h"

using pruebas::escribir;

namespace {
// init adds the connection under this name and cleanup removes it under the same name, so each
// test reuses the name on a new file.
const QString conexion = QStringLiteral("pruebaUsuarios");
}

// The test slots run in declaration order. Every test starts from init's empty copy of the
// database, so the first seeded row gets indexDB 1.
class tst_dialogoInicioSesion : public QObject
{
    Q_OBJECT

private:
    // Per-test folder holding the database copy and the session log. Resetting it in cleanup
    // deletes both, so no test sees another's rows or log lines.
    std::unique_ptr<QTemporaryDir> carpeta;
    // Lives for the whole run, because XDG_DATA_HOME points into it and the settings path the
    // dialog computes must stay inside it.
    std::unique_ptr<QTemporaryDir> datosUsuario;
    // Every helper opens this handle and closes it again after its query. The dialog gets the same
    // handle and works on the same file.
    QSqlDatabase db;
    // Log file the dialog is given at construction. log() reads it back so tests can check which
    // lines were and were not written.
    QString pathLog;
    // Installation type. It is used both to encrypt seeded fields and as tipoInstalacion for the
    // dialog, so both sides agree on the encryption. init sets it back to 1, and some tests set 3
    // before seeding.
    int tipo = 1;

    // Builds the installation data handed to each dialog. Only tipoInstalacion varies, taken from
    // tipo at the time the dialog is built.
    objetoAuxiliar::datosAyuntamiento ayuntamiento() const
    {
        objetoAuxiliar::datosAyuntamiento a;
        a.nombreAyuntamiento = QStringLiteral("Desarrollo");
        a.codigoAyuntamiento = QStringLiteral("000000000000");
        a.tipoInstalacion = tipo;
        return a;
    }

    // Inserts a user row directly, bypassing the dialog. Name, type, professional and folder are
    // encrypted with cifrarTexto under the current tipo. The password is stored as a calcularHash
    // value, or, when formaAntigua is set, encrypted like the other fields to reproduce the old
    // storage form. reset is stored as text as given, for example "30" or "-1". A failed insert
    // only prints a warning, so later comparisons expose it. Returns lastInsertId as the row's
    // indexDB.
    int sembrar(const QString &nombre, const QString &password, const QString &tipoUsuario,
                const QString &profesional = QStringLiteral("Coordinadora"),
                const QString &reset = QStringLiteral("1"), bool formaAntigua = false)
    {
        db.open();
        QSqlQuery q(db);
        q.prepare("INSERT INTO Usuarios (nombreUsuario,passwordUsuario,tipoUsuario,tipoProfesional,"
                  "resetPassword,ultimoReseteo,carpetaFicheros) VALUES (?,?,?,?,?,?,?)");
        q.addBindValue(objetoAuxiliar::cifrarTexto(nombre, tipo));
        q.addBindValue(formaAntigua ? objetoAuxiliar::cifrarTexto(password, tipo)
                                    : claveUsuario::calcularHash(password, 1000));
        q.addBindValue(objetoAuxiliar::cifrarTexto(tipoUsuario, tipo));
        q.addBindValue(objetoAuxiliar::cifrarTexto(profesional, tipo));
        q.addBindValue(reset);
        q.addBindValue(QStringLiteral("2026-01-15"));
        // The folder is derived from the name, so the "ana" row gets "/ficheros/ana", which
        // tiposDeUsuario compares after decryption.
        q.addBindValue(objetoAuxiliar::cifrarTexto(QStringLiteral("/ficheros/") + nombre, tipo));
        if (!q.exec())
            qWarning() << q.lastError().text();
        const int id = q.lastInsertId().toInt();
        db.close();
        return id;
    }

    // Reads one raw, still-encrypted row by indexDB. When no row matches, the record comes back
    // empty, which eliminarUsuario uses to prove a row was deleted.
    QSqlRecord fila(int indexDB)
    {
        db.open();
        QSqlQuery q(db);
        q.prepare("SELECT * FROM Usuarios WHERE indexDB = ?");
        q.addBindValue(indexDB);
        QSqlRecord r;
        if (q.exec() && q.next())
            r = q.record();
        db.close();
        return r;
    }

    // Counts rows in Usuarios, or returns -1 if the count query yields no row. Tests compare
    // counts before and after a press to prove nothing was stored.
    int filas()
    {
        db.open();
        QSqlQuery q("SELECT COUNT(*) FROM Usuarios", db);
        const int n = q.next() ? q.value(0).toInt() : -1;
        db.close();
        return n;
    }

    // Builds and shows a dialog in the given mode. The tests use 0 for login, 1 for admin login, 2
    // for a new user, 3 for a password reset, 4 for deletion, 5 for the first administrator and 6
    // for a forced change. The dialog is shown so that isVisible checks on it and its fields mean
    // something.
    std::unique_ptr<dialogoInicioSesion> dialogo(int modo)
    {
        auto d = std::make_unique<dialogoInicioSesion>(db, ayuntamiento(), pathLog);
        d->setModo(QStringLiteral("Prueba"), modo);
        d->show();
        return d;
    }

    // Presses the main button and answers the message box it shows, if any.
    static QStringList pulsar(QWidget *d, const QString &boton = QString())
    {
        // The driver is told how to answer before the press, since the box opens while the
        // button's click is being handled.
        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje(boton);
        pruebas::pulsar(d, "loginData");
        // A window that is no message box shows up among the boxes, so no
        // comparison of boxes can pass over it.
        QStringList cajas = conductor.mensajes;
        for (const QString &titulo : qAsConst(conductor.inesperados))
            cajas << QStringLiteral("<no es una caja: ") + titulo + QLatin1Char('>');
        return cajas;
    }

    // Returns an empty string if the dialog has not written the log yet, so contains checks on a
    // missing file fail rather than error.
    QString log() const
    {
        QFile f(pathLog);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Logs in through a mode-0 dialog and returns the datosUsuario carried as the second argument
    // of the login signal. When no signal came, a default value is returned; the tests read
    // tipoUsuario 99 from it as a failed login. The optional list receives the boxes shown.
    objetoAuxiliar::datosUsuario entrar(const QString &nombre, const QString &password,
                                        QStringList *cajas = nullptr)
    {
        auto d = dialogo(0);
        // The spy is attached before the press, so a login emitted during the click is caught.
        QSignalSpy spy(d.get(), &dialogoInicioSesion::login);
        escribir(d.get(), "nameUserBox", nombre);
        escribir(d.get(), "passwordUserBox", password);
        const QStringList vistas = pulsar(d.get());
        if (cajas)
            *cajas = vistas;
        if (spy.isEmpty())
            return objetoAuxiliar::datosUsuario();
        // Only the first emission is read; a successful press emits login once.
        return spy.first().at(1).value<objetoAuxiliar::datosUsuario>();
    }

private slots:
    void initTestCase()
    {
        // Registered so QSignalSpy can store the datosUsuario signal argument and value<>() can
        // unpack it later.
        qRegisterMetaType<objetoAuxiliar::datosUsuario>();
        // Fixes the encryption keys once for the whole run, before any row is encrypted. If they
        // are refused, every later test would fail on unreadable rows, so it fails here first.
        QVERIFY(fijarClavesCifrado(QString(60, 'a'),
                                   QStringLiteral("0123456789abcdef").repeated(4).left(60),
                                   0x1122334455667788ULL));
        datosUsuario = std::make_unique<QTemporaryDir>();
        // Set before any dialog asks QStandardPaths for its data location, so the settings file
        // resolves under the temporary folder, as borrarSettings checks.
        qputenv("XDG_DATA_HOME", datosUsuario->path().toUtf8());
    }

    void init()
    {
        // Some tests switch to installation 3; resetting here keeps later tests on 1.
        tipo = 1;
        carpeta = std::make_unique<QTemporaryDir>();
        const QString fichero = carpeta->filePath("dbMujer.sqlite");
        // Each test works on its own copy of the packaged database, whose Usuarios table starts
        // empty. primerAdministrador relies on this through tablaUsuariosVacia.
        QVERIFY(copiasSeguridad::copiarPrivado(":/datos/dbMujer.sqlite", fichero));
        db = QSqlDatabase::addDatabase("QSQLITE", conexion);
        db.setDatabaseName(fichero);
        pathLog = carpeta->filePath("sesion.txt");
    }

    void cleanup()
    {
        // The handle is released before removeDatabase, since Qt warns and keeps the connection
        // while a QSqlDatabase still refers to it.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(conexion);
        carpeta.reset();
    }

    // Both the English and the Spanish type names map to the same code. The match is case
    // sensitive, so "admin" falls through to 99.
    void tiposDeUsuario_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("codigo");
        QTest::newRow("Admin") << "Admin" << 0;
        QTest::newRow("Administradora") << "Administradora" << 0;
        QTest::newRow("User") << "User" << 1;
        QTest::newRow("Usuario") << "Usuario" << 1;
        QTest::newRow("Limit") << "Limit" << 2;
        QTest::newRow("Limitado") << "Limitado" << 2;
        QTest::newRow("Dev") << "Dev" << 3;
        QTest::newRow("Pruebas") << "Pruebas" << 3;
        QTest::newRow("View") << "View" << 4;
        QTest::newRow("Visualizador") << "Visualizador" << 4;
        QTest::newRow("admin en minusculas") << "admin" << 99;
    }
    void tiposDeUsuario()
    {
        QFETCH(QString, texto);
        QFETCH(int, codigo);
        // The type text goes into the row encrypted; the dialog must decrypt it before mapping it
        // to a code.
        const int id = sembrar("ana", "clave1", texto);
        const auto usuario = entrar("ana", "clave1");
        // A row of an unknown type still logs in, as "Fail": the caller's rights
        // checks refuse everything to it.
        QCOMPARE(int(usuario.tipoUsuario), codigo);
        if (codigo != 99) {
            QCOMPARE(usuario.indexDB, id);
            QCOMPARE(usuario.nombreUsuario, QStringLiteral("ana"));
            QCOMPARE(usuario.tipoProfesional, 8); // "Coordinadora" in the generic list
            QCOMPARE(usuario.resetPassword, 1);
            QCOMPARE(usuario.ultimoReseteo, QDate(2026, 1, 15));
            QCOMPARE(usuario.carpetaFicheros, QStringLiteral("/ficheros/ana"));
        }
    }

    void profesionales_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("codigo");
        QTest::newRow("1: Todos") << 1 << "Todos" << 9;
        QTest::newRow("1: Otros") << 1 << "Otros"
                                  << 0; // "Otro Profesional" is not in the generic list
        QTest::newRow("1: Abogada") << 1 << "Abogada" << 5;
        QTest::newRow("1: manana sin alias") << 1 << "Trabajadora Social Mañana" << 0;
        QTest::newRow("3: manana") << 3 << "Trabajadora Social Mañana" << 1;
        QTest::newRow("3: tarde") << 3 << "Trabajadora Social Tarde" << 2;
        QTest::newRow("3: Psicologa Tarde") << 3 << "Psicologa Tarde" << 4;
        QTest::newRow("3: Todos") << 3 << "Todos" << 9;
        QTest::newRow("3: Otros sin alias") << 3 << "Otros" << 10;
    }
    void profesionales()
    {
        QFETCH(int, instalacion);
        QFETCH(QString, texto);
        QFETCH(int, codigo);
        tipo = instalacion;
        sembrar("eva", "clave", "User", texto);
        QCOMPARE(entrar("eva", "clave").tipoProfesional, codigo);
    }

    // Neither the name nor the password is trimmed or compared without case, so "Ana", a trailing
    // blank or an empty field all fail like a wrong password.
    void loginErroneo_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("password");
        QTest::newRow("clave equivocada") << "ana"
                                          << "otra";
        QTest::newRow("mayusculas en el nombre") << "Ana"
                                                 << "Secreta-1";
        QTest::newRow("blanco en la clave") << "ana"
                                            << "Secreta-1 ";
        QTest::newRow("blanco en el nombre") << "ana "
                                             << "Secreta-1";
        QTest::newRow("nombre vacio") << ""
                                      << "Secreta-1";
        QTest::newRow("clave vacia") << "ana"
                                     << "";
        QTest::newRow("no existe") << "luz"
                                   << "Secreta-1";
    }
    // Another workstation holds the file past the wait: the users could not
    // be read, and the box says so rather than that her user or password is
    // wrong; once it is free, the same button logs her in.
    void loginConOtroPuestoUsandoLaBase()
    {
        sembrar("ana", "Secreta-1", "Admin");
        auto d = dialogo(0);
        QSignalSpy login(d.get(), &dialogoInicioSesion::login);
        escribir(d.get(), "nameUserBox", "ana");
        escribir(d.get(), "passwordUserBox", "Secreta-1");
        {
            // Another holder takes an exclusive lock on the database file and never lets go while
            // this block runs. Leaving the block frees it.
            pruebas::BloqueoEscritura otro(db.databaseName(), QString(),
                                           pruebas::BloqueoEscritura::Espera::NoSuelta,
                                           pruebas::BloqueoEscritura::Cerrojo::Exclusivo);
            QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
            const QStringList cajas = pulsar(d.get());
            // Exactly one box, and it names the busy database rather than wrong credentials.
            QCOMPARE(cajas.size(), 1);
            QVERIFY2(cajas.first().startsWith(
                         QStringLiteral("Otro puesto está usando la base de datos | ")),
                     qPrintable(cajas.first()));
            QVERIFY(otro.esperas() > 0);
        }
        QVERIFY(login.isEmpty());
        QVERIFY(d->isVisible());
        // A locked file must not be logged as an authentication error.
        QVERIFY(!log().contains(QStringLiteral("Error en la autenticacion")));
        // With the lock gone, the same dialog and fields succeed on a second press: no box
        // appears, and login is emitted once.
        QCOMPARE(pulsar(d.get()), QStringList());
        QCOMPARE(login.size(), 1);
    }

    void loginErroneo()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, password);
        sembrar("ana", "Secreta-1", "Admin");
        auto d = dialogo(0);
        QSignalSpy login(d.get(), &dialogoInicioSesion::login);
        QSignalSpy cancel(d.get(), &dialogoInicioSesion::cancel);
        escribir(d.get(), "nameUserBox", nombre);
        escribir(d.get(), "passwordUserBox", password);
        const QStringList cajas = pulsar(d.get());
        QCOMPARE(cajas, QStringList{"Error Autenticacion | Usuario o Contraseña Erroneo"});
        QVERIFY(login.isEmpty());
        QVERIFY(cancel.isEmpty());
        QVERIFY(d->isVisible());
        // The typed name is left in place so the user can correct it and retry.
        QCOMPARE(d->findChild<QLineEdit *>("nameUserBox")->text(), nombre);
        // The log names the user exactly as typed, including blanks, followed by a newline.
        QVERIFY(
            log().contains("[ LOGUEO ] - Error en la autenticacion el usuario: " + nombre + "\n"));
        // Skipped for an empty password, because QString::contains of an empty string is always
        // true.
        if (!password.isEmpty())
            QVERIFY(!log().contains(password));
    }

    void loginCorrectoYRegistro()
    {
        // "Limit" and "Abogada" give type 2 and professional 5, the numbers the log lines below
        // must show.
        const int id = sembrar("ana", "Secreta-1", "Limit", "Abogada");
        auto d = dialogo(0);
        QSignalSpy login(d.get(), &dialogoInicioSesion::login);
        QSignalSpy cancel(d.get(), &dialogoInicioSesion::cancel);
        escribir(d.get(), "nameUserBox", "ana");
        escribir(d.get(), "passwordUserBox", "Secreta-1");
        QVERIFY(pulsar(d.get()).isEmpty());
        QCOMPARE(login.size(), 1);
        // The first argument is true on success; the second carries the user data.
        QCOMPARE(login.first().at(0).toBool(), true);
        QCOMPARE(login.first().at(1).value<objetoAuxiliar::datosUsuario>().indexDB, id);
        QVERIFY(cancel.isEmpty()); // the accepted close does not give up
        QVERIFY(!d->isVisible());
        const QString texto = log();
        QVERIFY(texto.contains("Autenticacion el usuario: ana\n"));
        QVERIFY(texto.contains("El usuario es del tipo: 2\n"));
        QVERIFY(texto.contains("El usuario es profesional: 5\n"));
        QVERIFY(!texto.contains("Secreta-1"));
        // The stored hash, read back raw, must not appear in the log either.
        QVERIFY(!texto.contains(fila(id).value("passwordUsuario").toString()));
    }

    // Two rows share a name; the row whose password matches is the one that logs in, so "segunda"
    // selects the second row.
    void mismoNombreVariasFilas()
    {
        sembrar("ana", "primera", "User");
        const int segunda = sembrar("ana", "segunda", "Limit");
        const auto usuario = entrar("ana", "segunda");
        QCOMPARE(usuario.indexDB, segunda);
        QCOMPARE(int(usuario.tipoUsuario), 2);
    }

    void claveAntiguaSeActualiza()
    {
        // The last argument seeds the password in the old encrypted form instead of a hash.
        const int id = sembrar("ana", "Vieja-1", "User", "Abogada", "1", true);
        const QString antigua = fila(id).value("passwordUsuario").toString();
        QVERIFY(!claveUsuario::esHash(antigua));

        // A wrong password leaves the old form as it was.
        QCOMPARE(int(entrar("ana", "vieja-1").tipoUsuario), 99);
        QCOMPARE(fila(id).value("passwordUsuario").toString(), antigua);

        // A correct login with the old form succeeds and rewrites the stored password as a hash.
        QCOMPARE(entrar("ana", "Vieja-1").indexDB, id);
        const QString nueva = fila(id).value("passwordUsuario").toString();
        QVERIFY(claveUsuario::esHash(nueva));
        QVERIFY(claveUsuario::verificarHash("Vieja-1", nueva));
        QVERIFY(!log().contains("Vieja-1"));
        QVERIFY(!log().contains(nueva));
        QVERIFY(!log().contains(antigua));

        // From now on the hash alone is used.
        QCOMPARE(entrar("ana", "Vieja-1").indexDB, id);
        // The hash written on the previous login stays unchanged, so no second rewrite happens.
        QCOMPARE(fila(id).value("passwordUsuario").toString(), nueva);
    }

    // The same upgrade of an old password under installation 3, with reset "30".
    void claveAntiguaInstalacionServidor()
    {
        tipo = 3;
        const int id = sembrar("bea", "Vieja-3", "Admin", "Abogada", "30", true);
        QCOMPARE(entrar("bea", "Vieja-3").indexDB, id);
        QVERIFY(
            claveUsuario::verificarHash("Vieja-3", fila(id).value("passwordUsuario").toString()));
    }

    // An empty caja marks the success row. linea is the log line expected in every row.
    void loginAdministrador_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("linea");
        QTest::newRow("admin") << "a1"
                               << "jefa" << QString()
                               << "Correcta autenticacion del Administrador: jefa";
        QTest::newRow("no admin")
            << "u1"
            << "ana"
            << "Error Autenticacion | No tienes permisos necesarios para esta operacion"
            << "El usuario ana no es Administrador";
        QTest::newRow("clave mala") << "mala"
                                    << "jefa"
                                    << "Error Autenticacion | Usuario o Contraseña Erroneo"
                                    << "Error en la autenticacion Administrador: jefa";
    }
    void loginAdministrador()
    {
        QFETCH(QString, password);
        QFETCH(QString, usuario);
        QFETCH(QString, caja);
        QFETCH(QString, linea);
        sembrar("jefa", "a1", "Admin");
        sembrar("ana", "u1", "User");
        auto d = dialogo(1);
        // The button text confirms mode 1 before anything is typed.
        QCOMPARE(d->findChild<QPushButton *>("loginData")->text(), QStringLiteral("Login Admin"));
        // Admin logins report through loginAdmin rather than login.
        QSignalSpy admin(d.get(), &dialogoInicioSesion::loginAdmin);
        escribir(d.get(), "nameUserBox", usuario);
        escribir(d.get(), "passwordUserBox", password);
        const QStringList cajas = pulsar(d.get());
        QVERIFY(log().contains("[ LOGUEO ] - " + linea + "\n"));
        if (caja.isEmpty()) {
            QVERIFY(cajas.isEmpty());
            QCOMPARE(admin.size(), 1);
            QVERIFY(!d->isVisible());
        } else {
            QCOMPARE(cajas, QStringList{caja});
            QVERIFY(admin.isEmpty());
            QVERIFY(d->isVisible());
        }
    }

    // Empty passwords and mismatched repeats are refused. Only the matching, non-empty pair
    // creates the user "luz".
    void nuevoUsuario_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repetida");
        QTest::addColumn<QString>("caja");
        QTest::newRow("vacia") << ""
                               << ""
                               << "Error Contraseña | No se puede poner una contraseña vacia";
        QTest::newRow("distintas") << "abc"
                                   << "abd"
                                   << "Error Contraseña | Las contraseñas no coinciden";
        QTest::newRow("correcta") << "abc"
                                  << "abc"
                                  << "Usuario creado correctamente | Se ha creado el Usuario: luz";
    }
    void nuevoUsuario()
    {
        QFETCH(QString, password);
        QFETCH(QString, repetida);
        QFETCH(QString, caja);
        auto d = dialogo(2);
        escribir(d.get(), "nameUserBox", "luz");
        escribir(d.get(), "passwordUserBox", password);
        escribir(d.get(), "repetirPasswordBox", repetida);
        // Type and professional come from the combo boxes, set by their visible text.
        d->findChild<QComboBox *>("tipoUsuarioBox")->setCurrentText("User");
        d->findChild<QComboBox *>("tipoProfesionalBox")->setCurrentText("Todos");
        QCOMPARE(pulsar(d.get()), QStringList{caja});
        // This log line is written in every row, even when the password is refused afterwards.
        QVERIFY(log().contains("Creando el nuevo usuario: luz con permisos: User\n"));
        // Derived from the row: "abc"/"abc" creates the user; "" and "abc"/"abd" do not.
        const bool creado = password == repetida && !password.isEmpty();
        QCOMPARE(filas(), creado ? 1 : 0);
        QCOMPARE(d->isVisible(), !creado);
        if (!creado)
            return;
        // The table started empty, so the one new user has indexDB 1.
        const QSqlRecord r = fila(1);
        QCOMPARE(objetoAuxiliar::descifrarTexto(r.value("nombreUsuario").toString(), 1),
                 QStringLiteral("luz"));
        QCOMPARE(objetoAuxiliar::descifrarTexto(r.value("tipoUsuario").toString(), 1),
                 QStringLiteral("User"));
        QCOMPARE(objetoAuxiliar::descifrarTexto(r.value("tipoProfesional").toString(), 1),
                 QStringLiteral("Todos"));
        // The password is stored as a hash that verifies against "abc", never as the plain text.
        QVERIFY(claveUsuario::verificarHash("abc", r.value("passwordUsuario").toString()));
        QVERIFY(!log().contains(r.value("passwordUsuario").toString()));
        // A new user gets reset "1" and an empty last-change day.
        QCOMPARE(r.value("resetPassword").toString(), QStringLiteral("1"));
        QVERIFY(r.value("ultimoReseteo").toString().isEmpty());
        const auto usuario = entrar("luz", "abc");
        QCOMPARE(int(usuario.tipoUsuario), 1);
        QCOMPARE(usuario.tipoProfesional, 9);
        QVERIFY(!usuario.ultimoReseteo.isValid()); // a new user is asked for a new password
    }

    // Mode 5 creates the first administrator: the type is locked to Admin and the professional
    // preset to Coordinadora, which maps to 8 on login.
    void primerAdministrador()
    {
        auto d = dialogo(5);
        QCOMPARE(d->findChild<QComboBox *>("tipoUsuarioBox")->currentText(),
                 QStringLiteral("Admin"));
        QVERIFY(!d->findChild<QComboBox *>("tipoUsuarioBox")->isEnabled());
        QCOMPARE(d->findChild<QComboBox *>("tipoProfesionalBox")->currentText(),
                 QStringLiteral("Coordinadora"));
        QCOMPARE(d->findChild<QPushButton *>("loginData")->text(),
                 QStringLiteral("Nuevo Usuario Admin"));
        QVERIFY(dialogoInicioSesion::tablaUsuariosVacia(db));
        escribir(d.get(), "nameUserBox", "jefa");
        escribir(d.get(), "passwordUserBox", "a1");
        escribir(d.get(), "repetirPasswordBox", "a1");
        QCOMPARE(pulsar(d.get()),
                 QStringList{"Usuario creado correctamente | Se ha creado el Usuario: jefa"});
        QVERIFY(!log().contains(fila(1).value("passwordUsuario").toString()));
        const auto usuario = entrar("jefa", "a1");
        QCOMPARE(int(usuario.tipoUsuario), 0);
        QCOMPARE(usuario.tipoProfesional, 8);
        QCOMPARE(usuario.resetPassword, 1);
        QVERIFY(!dialogoInicioSesion::tablaUsuariosVacia(db));
    }

    // Wherever users are made, a blank name and a name that exists already
    // (whatever its case and surrounding blanks) are refused and nothing is stored.
    void nombresRechazados_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("conAna");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("caja");
        const QString vacio = "Error Usuario | No se puede poner un nombre de usuario vacío";
        QTest::newRow("nuevo sin nombre") << 2 << false << "" << vacio;
        QTest::newRow("nuevo en blanco") << 2 << false << " \t " << vacio;
        QTest::newRow("primer administrador sin nombre") << 5 << false << "" << vacio;
        QTest::newRow("primer administrador en blanco") << 5 << false << "   " << vacio;
        const QString repetido = "Error Usuario | Ya existe un usuario con el nombre: ";
        QTest::newRow("repetido") << 2 << true << "ana" << repetido + "ana";
        QTest::newRow("repetido en mayusculas") << 2 << true << "ANA" << repetido + "ANA";
        // The name is trimmed before the check and compared without case. " Ana " is reported as
        // "Ana" and refused because "ana" exists.
        QTest::newRow("repetido con blancos") << 2 << true << " Ana " << repetido + "Ana";
    }
    void nombresRechazados()
    {
        QFETCH(int, modo);
        QFETCH(bool, conAna);
        QFETCH(QString, nombre);
        QFETCH(QString, caja);
        // Only the duplicate rows need an existing user to clash with.
        if (conAna)
            sembrar("ana", "u1", "User");
        // Read before the press so the check below holds whether or not "ana" was seeded.
        const int antes = filas();
        auto d = dialogo(modo);
        escribir(d.get(), "nameUserBox", nombre);
        escribir(d.get(), "passwordUserBox", "abc");
        escribir(d.get(), "repetirPasswordBox", "abc");
        QCOMPARE(pulsar(d.get()), QStringList{caja});
        QCOMPARE(filas(), antes);
        QVERIFY(d->isVisible()); // the user can correct the name
    }

    // Mode 5 refuses to create another administrator once the table has any row, and nothing is
    // written.
    void primerAdministradorConUsuarios()
    {
        sembrar("ana", "u1", "User");
        auto d = dialogo(5);
        escribir(d.get(), "nameUserBox", "intrusa");
        escribir(d.get(), "passwordUserBox", "x");
        escribir(d.get(), "repetirPasswordBox", "x");
        const QStringList cajas = pulsar(d.get());
        QCOMPARE(cajas.size(), 1);
        QVERIFY(cajas.first().startsWith(
            "Error al Crear nuevo usuario | La base de datos ya tiene usuarios"));
        QCOMPARE(filas(), 1);
        // The refused user cannot log in afterwards.
        QCOMPARE(int(entrar("intrusa", "x").tipoUsuario), 99);
    }

    // The reset and delete modes list only User and Limitado rows, here "ana" and "eva" in
    // insertion order. Admin, Dev and View rows are left out.
    void listaSoloUsuariosNormales()
    {
        sembrar("jefa", "a", "Admin");
        sembrar("ana", "b", "User");
        sembrar("dev", "c", "Dev");
        sembrar("eva", "d", "Limitado");
        sembrar("vis", "e", "View");
        for (int modo : {3, 4}) {
            auto d = dialogo(modo);
            auto *lista = d->findChild<QComboBox *>("listaUsuariosBox");
            QStringList nombres;
            for (int i = 0; i < lista->count(); ++i)
                nombres << lista->itemText(i);
            QCOMPARE(nombres, (QStringList{"ana", "eva"}));
            QVERIFY(lista->isVisible());
            // In these modes a user is picked from the list, so the name field is hidden.
            QVERIFY(!d->findChild<QLineEdit *>("nameUserBox")->isVisible());
        }
    }

    // After an admin reset, "-1" and an empty value become "1", while "30" is kept.
    void reseteoAdministradorFuerzaCambio_data()
    {
        QTest::addColumn<QString>("intervalo");
        QTest::addColumn<QString>("intervaloDespues");
        QTest::newRow("ya cambiada (-1)") << "-1"
                                          << "1";
        QTest::newRow("cada 30 dias") << "30"
                                      << "30";
        QTest::newRow("vacio") << ""
                               << "1";
    }
    void reseteoAdministradorFuerzaCambio()
    {
        QFETCH(QString, intervalo);
        QFETCH(QString, intervaloDespues);
        // A second user with the same old password, so the check below can prove only "eva" was
        // changed.
        sembrar("ana", "vieja", "User", "Abogada", intervalo);
        const int id = sembrar("eva", "vieja", "Limit", "Abogada", intervalo);
        auto d = dialogo(3);
        d->findChild<QComboBox *>("listaUsuariosBox")->setCurrentText("eva");
        escribir(d.get(), "passwordUserBox", "Nueva-2");
        escribir(d.get(), "repetirPasswordBox", "Nueva-2");
        const QStringList cajas = pulsar(d.get());
        QCOMPARE(cajas,
                 QStringList{
                     "Cambio de Contraseña realizado | Cambiada la contraseña del Usuario: eva el "
                     "usuario tendra que cambiarla despues del siguiente logueo"});
        QVERIFY(!d->isVisible());
        const QSqlRecord r = fila(id);
        QCOMPARE(r.value("resetPassword").toString(), intervaloDespues);
        // The reset empties the last-change day, which the next login reads as an invalid date.
        QVERIFY(r.value("ultimoReseteo").toString().isEmpty());
        const auto usuario = entrar("eva", "Nueva-2");
        QCOMPARE(usuario.indexDB, id);
        // Due at once: an empty day of last change counts as long ago.
        QVERIFY(!usuario.ultimoReseteo.isValid());
        QVERIFY(usuario.resetPassword != -1);
        QCOMPARE(int(entrar("eva", "vieja").tipoUsuario), 99);
        // "ana" was seeded first, so her indexDB is 1 and her old password still works.
        QCOMPARE(entrar("ana", "vieja").indexDB, 1); // the other user is untouched
        QVERIFY(!log().contains("Nueva-2"));
        QVERIFY(!log().contains(r.value("passwordUsuario").toString()));
    }

    // With only an Admin row there is nothing to list, and each mode shows its own box and changes
    // nothing.
    void sinUsuariosListados_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("caja");
        QTest::newRow("resetear")
            << 3
            << "Ningún usuario seleccionado | No hay ningún usuario en la lista: no se ha "
               "cambiado ninguna contraseña";
        QTest::newRow("eliminar")
            << 4
            << "Ningún usuario eliminado | No hay ningún usuario en la lista: no se ha "
               "eliminado ningún usuario";
    }
    void sinUsuariosListados()
    {
        QFETCH(int, modo);
        QFETCH(QString, caja);
        sembrar("jefa", "a", "Admin");
        auto d = dialogo(modo);
        QCOMPARE(d->findChild<QComboBox *>("listaUsuariosBox")->count(), 0);
        escribir(d.get(), "passwordUserBox", "x");
        escribir(d.get(), "repetirPasswordBox", "x");
        QCOMPARE(pulsar(d.get()), QStringList{caja});
        QVERIFY(d->isVisible());
        QCOMPARE(filas(), 1);
        // The Admin row is untouched and still logs in.
        QCOMPARE(entrar("jefa", "a").indexDB, 1);
        QVERIFY(!log().contains("Eliminado el usuario"));
        QVERIFY(!log().contains("Cambiada de la password"));
    }

    // The list holds the two "ana" rows, with indexDB 2 and 3, but not the Admin row.
    void eliminarUsuario()
    {
        sembrar("jefa", "a", "Admin");
        sembrar("ana", "b", "User");
        sembrar("ana", "c", "User"); // same name: the first one goes
        auto d = dialogo(4);
        QCOMPARE(d->findChild<QPushButton *>("loginData")->text(),
                 QStringLiteral("Eliminar Usuario"));
        // Deletion needs no password, so the field is hidden.
        QVERIFY(!d->findChild<QLineEdit *>("passwordUserBox")->isVisible());
        // Index 0 is the "ana" row with indexDB 2, which fila(2) then finds gone while fila(3)
        // stays.
        d->findChild<QComboBox *>("listaUsuariosBox")->setCurrentIndex(0);
        QCOMPARE(pulsar(d.get()), QStringList{"Borrado Completo | Eliminado Usuario: ana"});
        QVERIFY(!d->isVisible());
        QVERIFY(fila(2).isEmpty());
        QVERIFY(!fila(3).isEmpty());
        QVERIFY(log().contains("[ EVENTOS ] - Eliminado el usuario: ana\n"));
    }

    void cambioForzado_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::newRow("sqlite") << 1;
        QTest::newRow("servidor") << 3;
    }
    // Mode 6 lets a logged-in user change her own password. Its data comes from a real login
    // through setUsuario, so the row id matches.
    void cambioForzado()
    {
        QFETCH(int, instalacion);
        tipo = instalacion;
        const int id = sembrar("ana", "vieja", "User", "Abogada", "30");
        auto usuario = entrar("ana", "vieja");
        auto d = dialogo(6);
        // Must run before the press, so the dialog knows which row to update.
        d->setUsuario(usuario);
        QVERIFY(!d->findChild<QLineEdit *>("nameUserBox")->isVisible());
        QVERIFY(d->findChild<QLineEdit *>("repetirPasswordBox")->isVisible());
        escribir(d.get(), "passwordUserBox", "Nueva-6");
        escribir(d.get(), "repetirPasswordBox", "Nueva-6");
        QCOMPARE(pulsar(d.get()),
                 QStringList{"Cambio de Contraseña realizado | Cambiada la contraseña"});
        QVERIFY(!d->isVisible());
        const QSqlRecord r = fila(id);
        // The day of the change is stored in both kinds, so that what the
        // session shows after the change is what the next login reads.
        if (instalacion == 1) {
            QCOMPARE(r.value("resetPassword").toString(), QStringLiteral("-1"));
            QCOMPARE(r.value("ultimoReseteo").toString(),
                     QDate::currentDate().toString("yyyy-MM-dd"));
        } else {
            QCOMPARE(r.value("resetPassword").toString(), QStringLiteral("30"));
            QCOMPARE(r.value("ultimoReseteo").toString(),
                     QDate::currentDate().toString("yyyy-MM-dd"));
        }
        QCOMPARE(entrar("ana", "Nueva-6").indexDB, id);
        QVERIFY(log().contains("Cambiada de la password por parte del usuario: ana\n"));
        // Neither the old nor the new password, nor the stored hash, is logged.
        QVERIFY(!log().contains("Nueva-6"));
        QVERIFY(!log().contains("vieja"));
        QVERIFY(!log().contains(r.value("passwordUsuario").toString()));
    }

    // Both the cancel button and closing the window emit cancel exactly once. Each dialog lives in
    // its own block, so it is destroyed before the next one is made.
    void cancelarYCerrar()
    {
        {
            auto d = dialogo(0);
            QSignalSpy cancel(d.get(), &dialogoInicioSesion::cancel);
            d->findChild<QPushButton *>("cancel")->click();
            QCOMPARE(cancel.size(), 1);
            QVERIFY(!d->isVisible());
        }
        {
            auto d = dialogo(0);
            QSignalSpy cancel(d.get(), &dialogoInicioSesion::cancel);
            d->close();
            QCOMPARE(cancel.size(), 1);
        }
    }

    // Creates an empty settings file at the path the dialog reports, then removes it through the
    // dialog's button.
    void borrarSettings()
    {
        const QString settings = dialogoInicioSesion::ficheroSettings();
        QVERIFY(settings.startsWith(datosUsuario->path()));
        QDir().mkpath(QFileInfo(settings).path());
        QFile f(settings);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        // The dialog is built after the file exists.
        auto d = dialogo(0);
        QSignalSpy cancel(d.get(), &dialogoInicioSesion::cancel);
        {
            pruebas::ConductorDialogos conductor;
            // Answering "No" keeps the file and does not cancel the dialog.
            conductor.responderMensaje("No");
            d->findChild<QPushButton *>("removeSettingsFile")->click();
            QCOMPARE(
                conductor.mensajes,
                QStringList{"Se va a eliminar el fichero se settings | Esta accion no se puede "
                            "deshacer\n¿Estas seguro?"});
            // Only the confirmation box may appear; any other window would be listed here.
            QVERIFY(conductor.inesperados.isEmpty());
        }
        QVERIFY(QFile::exists(settings));
        QVERIFY(cancel.isEmpty());

        pruebas::ConductorDialogos conductor;
        // Answering "Si" deletes the file, emits cancel, hides the dialog and writes a log line.
        conductor.responderMensaje("Si");
        d->findChild<QPushButton *>("removeSettingsFile")->click();
        QVERIFY(!QFile::exists(settings));
        QCOMPARE(cancel.size(), 1);
        QVERIFY(!d->isVisible());
        QVERIFY(log().contains("Eliminado el fichero de settings\n"));
    }

    // The database path lies in a folder that does not exist, so SQLite cannot create the file and
    // opening fails.
    void baseDatosQueNoAbre()
    {
        db.setDatabaseName(carpeta->filePath("no/existe/db.sqlite"));
        QStringList cajas;
        QCOMPARE(int(entrar("ana", "x", &cajas).tipoUsuario), 99);
        // The user sees the same box as for wrong credentials, while the log records the failed
        // open under ERRORES.
        QCOMPARE(cajas, QStringList{"Error Autenticacion | Usuario o Contraseña Erroneo"});
        QVERIFY(log().contains("[ ERRORES ] - ["));
        QVERIFY(log().contains("Error al abrir la base de datos: "));
    }
};

// Creates the application object and runs every private slot of the class as a test. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_dialogoInicioSesion)
#include "tst_dialogoInicioSesion.moc"
