// Opening a session after a successful login (Settings::loginUsuario): when the
// forced password change is due, and what follows it.

#include <QtTest>
#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>

#include "shell/claveUsuario.h"
#include "entornoPruebas.h"
#include "widgetsPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::ConductorDialogos;
using pruebas::EntornoSettings;
using pruebas::pulsar;

namespace {

// Builds the logged-in user "ana" (type User, professional 3). Only resetPassword, the interval in
// days, and ultimoReseteo, the day of the last change, vary between cases, and these two decide
// whether the forced change is asked.
OA::datosUsuario usuarioDePrueba(int resetPassword, const QDate &ultimoReseteo)
{
    OA::datosUsuario usuario;
    usuario.indexDB = 1;
    usuario.nombreUsuario = QStringLiteral("ana");
    usuario.tipoUsuario = OA::User;
    usuario.tipoProfesional = 3;
    usuario.resetPassword = resetPassword;
    usuario.ultimoReseteo = ultimoReseteo;
    return usuario;
}

} // namespace

class tst_aperturaSesion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }

    // The change is asked when the due date (last change + interval) is today
    // or earlier; an interval of -1 never asks. Giving it up ends the program
    // before the session opens.
    void cambioForzadoSegunFechas_data()
    {
        QTest::addColumn<int>("intervalo");
        QTest::addColumn<QDate>("ultimoCambio");
        QTest::addColumn<bool>("pedido");

        // Rows are built from today's date, so each case keeps its meaning on any run day. For
        // example, interval 30 with the last change 30 days ago falls due today and is asked; 29
        // days ago falls due tomorrow and is not.
        const QDate hoy = QDate::currentDate();
        QTest::newRow("-1 nunca") << -1 << QDate(1900, 1, 1) << false;
        // With -1 even an invalid date asks nothing, so the interval is checked before the date.
        QTest::newRow("-1 sin fecha") << -1 << QDate() << false;
        QTest::newRow("0 cambiado hoy") << 0 << hoy << true;
        QTest::newRow("0 cambiado ayer") << 0 << hoy.addDays(-1) << true;
        QTest::newRow("30 desde 1900-01-01") << 30 << QDate(1900, 1, 1) << true;
        QTest::newRow("30 vence hoy") << 30 << hoy.addDays(-30) << true;
        QTest::newRow("30 vence manana") << 30 << hoy.addDays(-29) << false;
        // A user with no recorded change counts as due, even on an interval of 1 day.
        QTest::newRow("usuario nuevo sin fecha") << 1 << QDate() << true;
    }

    void cambioForzadoSegunFechas()
    {
        QFETCH(int, intervalo);
        QFETCH(QDate, ultimoCambio);
        QFETCH(bool, pedido);

        EntornoSettings entorno;
        // One spy counts close requests and the other counts first reads. Giving up must give
        // exactly one close and no read; no request must give one read and no close.
        QSignalSpy cierre(entorno.settings(), &Settings::cerrarPrograma);
        QSignalSpy lectura(entorno.settings(), &Settings::finishRead);
        ConductorDialogos conductor;
        QString titulo;
        bool soloPassword = false;
        // A responder is registered only when the change is expected, so a dialog that shows when
        // none is expected lands in conductor.inesperados and fails the check below.
        if (pedido) {
            conductor.responder([&](QWidget *w) {
                titulo = w->windowTitle();
                // The forced-change dialog must ask only for the new password: the repeat box is
                // shown and the user name box is hidden.
                soloPassword = w->findChild<QLineEdit *>("repetirPasswordBox")->isVisibleTo(w)
                    && !w->findChild<QLineEdit *>("nameUserBox")->isVisibleTo(w);
                pulsar(w, "cancel");
            });
        }

        // true means the credentials were accepted, so only the date rule decides what follows.
        entorno->loginUsuario(true, usuarioDePrueba(intervalo, ultimoCambio));

        // The checks run only after every registered responder has answered.
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        if (pedido) {
            QCOMPARE(titulo, QStringLiteral("Resetear Contraseña"));
            QVERIFY(soloPassword);
            QCOMPARE(cierre.count(), 1);
            QCOMPARE(lectura.count(), 0);
            // Given up: no session, the user stays unknown.
            QVERIFY(!entorno->sesionAbierta());
        } else {
            QCOMPARE(entorno->usuarioActual.nombreUsuario, QStringLiteral("ana"));
            QCOMPARE(cierre.count(), 0);
            QCOMPARE(lectura.count(), 1); // the first read followed
            // With no change asked, the in-memory date of the last change stays as it came in.
            QCOMPARE(entorno->usuarioActual.ultimoReseteo, ultimoCambio);
        }
    }

    // A completed change is stored by the dialog; in memory the day of the last
    // change becomes today, and the session opens with its first read.
    void cambioForzadoCompletado()
    {
        EntornoSettings entorno;
        {
            // A separate connection stores "ana" in Usuarios so the dialog has a row to update.
            // The block closes the query and the handle before the login runs.
            QSqlDatabase db = entorno.conexionAparte();
            QSqlQuery q(db);
            q.prepare(
                QStringLiteral("INSERT INTO Usuarios (nombreUsuario,passwordUsuario,tipoUsuario,"
                               "tipoProfesional,resetPassword) VALUES (?,?,?,?,?)"));
            // Name, type and professional are encrypted in the installation's own mode, as the
            // program expects to read them.
            const int modo = entorno->datosInstalacion.tipoInstalacion;
            q.addBindValue(OA::cifrarTexto(QStringLiteral("ana"), modo));
            q.addBindValue(claveUsuario::calcularHash(QStringLiteral("vieja"), 1000));
            q.addBindValue(OA::cifrarTexto(QStringLiteral("User"), modo));
            q.addBindValue(OA::cifrarTexto(QStringLiteral("Psicologa 1"), modo));
            q.addBindValue(QStringLiteral("1"));
            QVERIFY2(q.exec(), qPrintable(q.lastQuery()));
        }
        QSignalSpy lectura(entorno.settings(), &Settings::finishRead);
        ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            w->findChild<QLineEdit *>("passwordUserBox")->setText(QStringLiteral("Nueva-1"));
            w->findChild<QLineEdit *>("repetirPasswordBox")->setText(QStringLiteral("Nueva-1"));
            // The success box shows while loginData is being pressed, so its answer must be queued
            // before the press. Boxes are recorded as "title | text".
            conductor.responderMensaje();
            pulsar(w, "loginData");
        });

        // Interval 1 since 1900-01-01 has long fallen due, so the change dialog opens.
        entorno->loginUsuario(true, usuarioDePrueba(1, QDate(1900, 1, 1)));

        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes,
                 QStringList{"Cambio de Contraseña realizado | Cambiada la contraseña"});
        QCOMPARE(entorno->usuarioActual.ultimoReseteo, QDate::currentDate());
        QCOMPARE(lectura.count(), 1);
    }

    // After a forced change the settings form shows the same last and next
    // change as it will after the next login, which reads them from the
    // database: memory and database hold one truth.
    void cambioForzadoUnaSolaVerdad()
    {
        EntornoSettings entorno;
        {
            QSqlDatabase db = entorno.conexionAparte();
            QSqlQuery q(db);
            q.prepare(
                QStringLiteral("INSERT INTO Usuarios (nombreUsuario,passwordUsuario,tipoUsuario,"
                               "tipoProfesional,resetPassword) VALUES (?,?,?,?,?)"));
            const int modo = entorno->datosInstalacion.tipoInstalacion;
            q.addBindValue(OA::cifrarTexto(QStringLiteral("ana"), modo));
            q.addBindValue(claveUsuario::calcularHash(QStringLiteral("vieja"), 1000));
            q.addBindValue(OA::cifrarTexto(QStringLiteral("User"), modo));
            q.addBindValue(OA::cifrarTexto(QStringLiteral("Psicologa 1"), modo));
            q.addBindValue(QStringLiteral("30"));
            QVERIFY2(q.exec(), qPrintable(q.lastQuery()));
        }
        // Runs a full login through mostrarLogin. With conCambio, the change-dialog answer is
        // queued inside the login answer, before loginData is pressed, so it waits for the dialog
        // that the press opens. The form then gives "last change / next change".
        const auto entrar = [&](const QString &clave, bool conCambio, QString *vista) {
            ConductorDialogos conductor;
            // clave and conCambio are copied because the answer runs after entrar's arguments may
            // be gone.
            conductor.responder([&, clave, conCambio](QWidget *w) {
                pruebas::escribir(w, "nameUserBox", QStringLiteral("ana"));
                pruebas::escribir(w, "passwordUserBox", clave);
                if (conCambio) {
                    conductor.responder([&](QWidget *cambio) {
                        pruebas::escribir(cambio, "passwordUserBox", QStringLiteral("Nueva-1"));
                        pruebas::escribir(cambio, "repetirPasswordBox", QStringLiteral("Nueva-1"));
                        conductor.responderMensaje();
                        pruebas::pulsar(cambio, "loginData");
                    });
                }
                pruebas::pulsar(w, "loginData");
            });
            entorno->mostrarLogin();
            QVERIFY(conductor.esperarTerminado());
            QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
            QVERIFY(entorno->sesionAbierta());
            entorno->prepararVista();
            *vista = pruebas::leer(entorno.settings(), "ultimoCambioPassword") + " / "
                + pruebas::leer(entorno.settings(), "proximoCambio");
        };
        QString tras, siguiente;
        // Clearing the in-memory user makes each login start as a fresh one and take its data only
        // from the database.
        entorno->usuarioActual = OA::datosUsuario();
        entrar(QStringLiteral("vieja"), true, &tras);
        entorno->usuarioActual = OA::datosUsuario();
        entrar(QStringLiteral("Nueva-1"), false, &siguiente);
        // The form after the change must read exactly as it does after a fresh login: today as
        // dd/MM/yyyy, then the no-change-needed text.
        QCOMPARE(tras, siguiente);
        QCOMPARE(tras,
                 QDate::currentDate().toString("dd/MM/yyyy")
                     + " / No es necesario cambiar la contraseña");
    }

    // A refused login changes nothing.
    void loginFallidoNoCambiaNada()
    {
        EntornoSettings entorno;
        const OA::datosUsuario antes = entorno->usuarioActual;
        ConductorDialogos conductor;
        QSignalSpy lectura(entorno.settings(), &Settings::finishRead);
        // false means the login was refused. The user passed in must be ignored, no read must
        // start, and the conductor, which has no answers, must see no dialog.
        entorno->loginUsuario(false, usuarioDePrueba(0, QDate()));
        QCOMPARE(entorno->usuarioActual.nombreUsuario, antes.nombreUsuario);
        QCOMPARE(lectura.count(), 0);
        QVERIFY(conductor.inesperados.isEmpty());
    }
};

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(tst_aperturaSesion)
#include "tst_aperturaSesion.moc"
