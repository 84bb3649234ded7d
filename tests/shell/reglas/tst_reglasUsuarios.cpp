// The rules of users shared by the login dialog, the controller and the
// settings form.

#include <QtTest>

#include "shell/reglas/reglasUsuarios.h"

using OA = objetoAuxiliar;

// Data-driven checks of the reglasUsuarios helpers. Each _data slot builds a table, and QTest runs
// the slot of the same name once per row.
class tst_reglasUsuarios : public QObject
{
    Q_OBJECT

private slots:
    void nombres_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("vacio");
        QTest::addColumn<bool>("repetido"); // among "Ana", "luz marina"
        QTest::newRow("nada") << "" << true << false;
        // A name made only of spaces and a tab counts as empty, so the emptiness check looks at
        // the trimmed text.
        QTest::newRow("blancos") << " \t " << true << false;
        QTest::newRow("nuevo") << "Carmen" << false << false;
        QTest::newRow("igual") << "Ana" << false << true;
        // The repetition check ignores letter case, and "  ana " shows it also ignores leading and
        // trailing blanks, so both rows match "Ana".
        QTest::newRow("otra caja") << "ANA" << false << true;
        QTest::newRow("con blancos") << "  ana " << false << true;
        // Blanks inside a name are kept when comparing, so "luzmarina" does not match the listed
        // "luz marina ".
        QTest::newRow("blanco dentro cuenta") << "luzmarina" << false << false;
        // Accents are not folded: "Ána" and "Ana" are different names.
        QTest::newRow("acentos distintos") << "Ána" << false << false;
    }
    void nombres()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, vacio);
        QFETCH(bool, repetido);
        QCOMPARE(reglasUsuarios::nombreVacio(nombre), vacio);
        QCOMPARE(reglasUsuarios::nombreRepetido(nombre, {"Ana", "luz marina "}), repetido);
    }

    // A completed forced change: the day is today in both kinds; only kind 1
    // stops asking. The form's text follows what is kept.
    void trasCambioForzado_data()
    {
        QTest::addColumn<int>("tipoInstalacion");
        QTest::addColumn<int>("intervalo");
        QTest::addColumn<QString>("proximo");
        QTest::newRow("sqlite") << 1 << -1 << "No es necesario cambiar la contraseña";
        QTest::newRow("servidor 0") << 0 << 30 << "16/03/2026";
        QTest::newRow("servidor 3") << 3 << 30 << "16/03/2026";
    }
    void trasCambioForzado()
    {
        QFETCH(int, tipoInstalacion);
        QFETCH(int, intervalo);
        QFETCH(QString, proximo);
        // A fixed day keeps the expected date text constant. 30 days after 14/02/2026 runs through
        // the 28 days of February and ends on 16/03/2026.
        const QDate hoy(2026, 2, 14);
        OA::datosUsuario usuario;
        usuario.nombreUsuario = QStringLiteral("ana");
        usuario.resetPassword = 30;
        // The old reset date is long past, so the resulting date can only come from hoy.
        usuario.ultimoReseteo = QDate(2025, 1, 1);
        const OA::datosUsuario despues
            = reglasUsuarios::trasCambioForzado(usuario, tipoInstalacion, hoy);
        QCOMPARE(despues.ultimoReseteo, hoy);
        QCOMPARE(despues.resetPassword, intervalo);
        // Fields the rule does not touch pass through unchanged.
        QCOMPARE(despues.nombreUsuario, usuario.nombreUsuario);
        // Whichever interval is kept, a change made today is not due again today.
        QVERIFY(!reglasUsuarios::cambioDebido(despues, hoy));
        QCOMPARE(reglasUsuarios::textoProximoCambio(despues), proximo);
    }
};

// QTEST_APPLESS_MAIN creates no application object, which is enough because only plain functions
// are called.
QTEST_APPLESS_MAIN(tst_reglasUsuarios)
#include "tst_reglasUsuarios.moc"
