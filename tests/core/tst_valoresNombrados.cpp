#include <QtTest>

#include "core/estadoFila.h"
#include "core/tiposInstalacion.h"

// The named row states and installation kinds keep the values stored and
// configured until now, and the one edit rule the editor and dialogs share.
class tst_valoresNombrados : public QObject
{
    Q_OBJECT

private slots:
    void trasEditar_data()
    {
        QTest::addColumn<int>("antes");
        QTest::addColumn<int>("despues");
        QTest::newRow("sin cambios pasa a editada") << 0 << 2;
        QTest::newRow("nueva sigue nueva") << 1 << 1;
        QTest::newRow("editada sigue editada") << 2 << 2;
        // Only an unchanged or delete-marked row becomes Editada; a new row keeps its Nueva state.
        QTest::newRow("editar quita la marca de borrado") << 3 << 2;
    }

    void trasEditar()
    {
        QFETCH(int, antes);
        QFETCH(int, despues);
        QCOMPARE(estadoFila::trasEditar(antes), despues);
        // The numeric values are checked on every data row, since stored states use these numbers.
        QCOMPARE(int(estadoFila::SinCambios), 0);
        QCOMPARE(int(estadoFila::Nueva), 1);
        QCOMPARE(int(estadoFila::Editada), 2);
        QCOMPARE(int(estadoFila::Eliminar), 3);
    }

    void tiposInstalacion_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<bool>("servidor");
        QTest::addColumn<int>("cifrado");
        QTest::addColumn<bool>("pragmas");
        using M = tiposInstalacion::ModoCifrado;
        QTest::newRow("0") << 0 << true << true << int(M::Aes) << true;
        QTest::newRow("1") << 1 << true << false << int(M::Marco64) << true;
        QTest::newRow("2") << 2 << true << true << int(M::Aes) << false;
        QTest::newRow("3") << 3 << true << true << int(M::Aes) << false;
        // Kind 4 is not valid, yet it still has a cipher mode, Xor.
        QTest::newRow("4, solo configuracion") << 4 << false << false << int(M::Xor) << true;
        QTest::newRow("-1") << -1 << false << false << int(M::Ninguno) << true;
        QTest::newRow("5") << 5 << false << false << int(M::Ninguno) << true;
    }

    void tiposInstalacion()
    {
        QFETCH(int, tipo);
        QFETCH(bool, valido);
        QFETCH(bool, servidor);
        QFETCH(int, cifrado);
        QFETCH(bool, pragmas);
        QCOMPARE(tiposInstalacion::valido(tipo), valido);
        QCOMPARE(tiposInstalacion::esServidor(tipo), servidor);
        // Only kind 1 counts as an SQLite file, and this is checked on every row.
        QCOMPARE(tiposInstalacion::esFicheroSqlite(tipo), tipo == 1);
        QCOMPARE(int(tiposInstalacion::modoCifrado(tipo)), cifrado);
        QCOMPARE(tiposInstalacion::aplicanPragmas(tipo), pragmas);
    }
};

// Creates no application object; the functions under test need none.
QTEST_APPLESS_MAIN(tst_valoresNombrados)
#include "tst_valoresNombrados.moc"
