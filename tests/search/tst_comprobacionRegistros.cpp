// The ATENPRO check on a seeded database: groups of women sharing one
// sub-record (the id-0 group too), the correction and its failure, and the
// list of women with incidents but no number, rebuilt after a case file.

#include <QtTest>

#include <QGroupBox>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>

#include "entornoPruebas.h"
#include "search/comprobacionRegistros.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::ConductorDialogos;

namespace {

// Seeds seven women, then rewrites their datosAtenpro pointers through a separate connection so
// the ATENPRO check meets shared rows and rows pointing nowhere, and reads everything back into
// the settings' map. The helpers work on that connection: contar returns one integer from a query,
// apuntar moves a woman's pointer and filaAtenpro reads it. leerTabla captures headers, cell texts
// and the WhatsThis key of column 0 from the dialog's table. Each test builds its own
// comprobacionRegistros, presses one of its two search buttons and checks the table or the
// database; correction tests queue their answers to the boxes before pressing the button.
const quint64 idBase = 1700000000000ULL;

// Woman n has id idBase + n, so woman 5 shows as "1700000000005".
quint64 id(int n)
{
    return idBase + quint64(n);
}

// Binds the values in order to the positional placeholders and returns the first column of the
// first row as int; -1 stands for a failed query or no row, so a caller comparing against a real
// count or row id sees the failure.
int contar(QSqlDatabase db, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return -1;
    return q.value(0).toInt();
}

// The id is bound as text, the same form apuntar uses when it writes the pointer.
int filaAtenpro(QSqlDatabase db, int n)
{
    return contar(db, QStringLiteral("SELECT datosAtenpro FROM Mujer WHERE id = ?"),
                  {QString::number(id(n))});
}

// Writes a raw row id without checking that a datosAtenpro row exists, which is how women 4 and 5
// end up pointing at 99999 and 99998.
bool apuntar(QSqlDatabase db, int n, int fila)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE Mujer SET datosAtenpro = ? WHERE id = ?"));
    q.addBindValue(fila);
    q.addBindValue(QString::number(id(n)));
    return q.exec();
}

// Snapshot of tablaValores; claves holds each row's WhatsThis data from column 0, the key the
// dialog keeps behind the visible cells.
struct tabla
{
    QStringList cabeceras;
    QList<QStringList> filas;
    QStringList claves;
};

tabla leerTabla(QWidget *d)
{
    auto *t = pruebas::widget<QTableWidget>(d, QStringLiteral("tablaValores"));
    tabla r;
    for (int c = 0; c < t->columnCount(); ++c)
        r.cabeceras << t->horizontalHeaderItem(c)->text();
    for (int f = 0; f < t->rowCount(); ++f) {
        QStringList celdas;
        for (int c = 0; c < t->columnCount(); ++c)
            celdas << t->item(f, c)->text();
        r.filas << celdas;
        r.claves << t->item(f, 0)->data(Qt::WhatsThisRole).toString();
    }
    return r;
}

} // namespace

class tst_comprobacionRegistros : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<pruebas::EntornoSettings> entorno;
    // A second connection from the environment, used for direct SQL outside the code under test.
    QSqlDatabase db;
    // Row id of woman 1's ATENPRO record, which init makes women 2 and 3 share.
    int filaCompartida = 0;

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }

    // Women 1 to 7: 1, 2 and 3 share the row of 1; 4 and 5 point at no row;
    // 6 has no number and no incident, 7 a number and incidents; 2, 5 and 7
    // have incidents.
    void init()
    {
        entorno = std::make_unique<pruebas::EntornoSettings>();
        QList<OA::datosMujer> mujeres;
        // Incident counts for women 1 to 7 by index n - 1: woman 2 gets 1, woman 5 gets 2 and
        // woman 7 gets 1.
        const int incidencias[] = {0, 1, 0, 0, 2, 0, 1};
        for (int n = 1; n <= 7; ++n) {
            pruebas::tamanoExpediente filas;
            filas.incidencias = incidencias[n - 1];
            OA::datosMujer m = pruebas::mujerCompleta(id(n), n, filas);
            // Woman 6 keeps a row of her own, with no number in it.
            if (n == 6)
                m.atenpro.numero.clear();
            mujeres << m;
        }
        QVERIFY(pruebas::sembrarMujeres(*entorno, mujeres));
        db = entorno->conexionAparte();
        // Read after seeding, once woman 1's row exists; a -1 or 0 fails the next check.
        filaCompartida = filaAtenpro(db, 1);
        QVERIFY(filaCompartida > 0);
        QVERIFY(apuntar(db, 2, filaCompartida));
        QVERIFY(apuntar(db, 3, filaCompartida));
        QVERIFY(apuntar(db, 4, 99999));
        QVERIFY(apuntar(db, 5, 99998));
        // Reloads everything so the map reflects the rewritten pointers; a false return from
        // leerDatos is the success case here.
        QVERIFY(!(*entorno)->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        QCOMPARE((*entorno)->mapaMujeres.size(), 7);
    }

    void cleanup()
    {
        // The connection handle is dropped before the environment that opened it is destroyed.
        db = QSqlDatabase();
        entorno.reset();
    }

    void estadoInicial()
    {
        comprobacionRegistros d(entorno->settings());
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Comprobacion Registros"));
        QCOMPARE(pruebas::widget<QGroupBox>(&d, "grupoBotones")->title(),
                 QStringLiteral("Comprobacion de registros Repetidos:"));
        // Before a search only the buttons show; the table and the correction button stay hidden
        // until buscarAtenpro.
        QVERIFY(pruebas::widget<QWidget>(&d, "grupoBotones")->isVisible());
        QVERIFY(!pruebas::widget<QWidget>(&d, "tablaValores")->isVisible());
        QVERIFY(!pruebas::widget<QWidget>(&d, "correccionAutomatica")->isVisible());
        QCOMPARE(pruebas::leer(&d, "buscarAtenpro"), QStringLiteral("AtenPro Duplicado"));
        QCOMPARE(pruebas::leer(&d, "atenprovacios"), QStringLiteral("AtenPro Vacios"));
        QCOMPARE(pruebas::leer(&d, "correccionAutomatica"),
                 QStringLiteral("Corregir Automaticamente"));
        pruebas::pulsar(&d, "cerrar");
        QVERIFY(!d.isVisible());
    }

    // Groups by ascending key, the id-0 group first; each shows its second
    // woman met and its last one.
    void grupos()
    {
        comprobacionRegistros d(entorno->settings());
        d.show();
        pruebas::pulsar(&d, "buscarAtenpro");
        QVERIFY(!pruebas::widget<QWidget>(&d, "grupoBotones")->isVisible());
        QVERIFY(pruebas::widget<QWidget>(&d, "tablaValores")->isVisible());
        QVERIFY(pruebas::widget<QWidget>(&d, "correccionAutomatica")->isVisible());
        const tabla t = leerTabla(&d);
        QCOMPARE(t.cabeceras, QStringList({"Número", "Número Repetidos", "Numero Incidencias"}));
        // Key 0 collects women 4 and 5, whose pointers reach no row, and the shared group is keyed
        // by filaCompartida; women 6 and 7 have rows of their own and form no group.
        QCOMPARE(t.claves, QStringList({"0", QString::number(filaCompartida)}));
        const QString ids0 = QString::number(id(5)) + " - " + QString::number(id(4));
        // Group 0 met women 4 then 5, so it shows id 5 then id 4 with incidents 2 and 0; the
        // shared group met 1, 2 and 3 and shows 2 and 3 with 1 and 0. Key 0 has no number, the
        // shared row shows AT-1.
        QCOMPARE(t.filas.at(0), QStringList({"", ids0, "2 - 0"}));
        const QString ids1 = QString::number(id(2)) + " - " + QString::number(id(3));
        QCOMPARE(t.filas.at(1), QStringList({"AT-1", ids1, "1 - 0"}));

        // A double-click on a group opens nothing.
        ConductorDialogos conductor;
        auto *tv = pruebas::widget<QTableWidget>(&d, "tablaValores");
        // The signal is emitted directly, and the short wait lets any dialog it opened reach the
        // conductor.
        emit tv->itemDoubleClicked(tv->item(1, 1));
        QTest::qWait(50);
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // Each woman of a group without incidents gets a row of her own; the old
    // row stays; a second correction finds nothing left to do.
    void correccion()
    {
        const int filasAntes = contar(db, QStringLiteral("SELECT COUNT(*) FROM datosAtenpro"));
        {
            comprobacionRegistros d(entorno->settings());
            d.show();
            pruebas::pulsar(&d, "buscarAtenpro");
            ConductorDialogos conductor;
            // Continuar answers the confirmation and each later message box is collected, both
            // queued before the press.
            conductor.pulsarBoton(QStringLiteral("Continuar"));
            conductor.responderMensaje();
            pruebas::pulsar(&d, "correccionAutomatica");
            QVERIFY(conductor.esperarTerminado());
            QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
            QCOMPARE(conductor.mensajes,
                     QStringList({"Tardara una momento, no cierre el programa. | ",
                                  "Correccion Automatica completada | Se ha completado la "
                                  "correccion automatica de los datos"}));
            // A completed correction closes the dialog.
            QVERIFY(!d.isVisible());
        }
        // Women 1, 3 and 4 had no incident.
        QCOMPARE(contar(db, QStringLiteral("SELECT COUNT(*) FROM datosAtenpro")), filasAntes + 3);
        // Women 1, 3 and 4 get one new row each: 1 and 3 leave the shared group and 4 the key-0
        // group. Women 2 and 5 had incidents and keep their pointers.
        QSet<int> filas;
        for (int n : {1, 3, 4}) {
            const int f = filaAtenpro(db, n);
            QVERIFY(f > 0 && f != filaCompartida);
            filas << f;
            QCOMPARE((*entorno)->mapaMujeres.value(id(n)).atenpro.id, f);
            // The new rows carry no number, both in the store and in the reloaded map.
            QCOMPARE((*entorno)->mapaMujeres.value(id(n)).atenpro.numero, QString());
        }
        QCOMPARE(filas.size(), 3);
        QCOMPARE(filaAtenpro(db, 2), filaCompartida);
        QCOMPARE(filaAtenpro(db, 5), 99998);
        // The shared row is not deleted, since woman 2 still points at it.
        QCOMPARE(contar(db, QStringLiteral("SELECT COUNT(*) FROM datosAtenpro WHERE id = ?"),
                        {filaCompartida}),
                 1);

        comprobacionRegistros otra(entorno->settings());
        otra.show();
        pruebas::pulsar(&otra, "buscarAtenpro");
        // With every group gone the second search lists nothing, and correcting again inserts no
        // rows.
        QVERIFY(leerTabla(&otra).filas.isEmpty());
        ConductorDialogos conductor;
        conductor.pulsarBoton(QStringLiteral("Continuar"));
        conductor.responderMensaje();
        pruebas::pulsar(&otra, "correccionAutomatica");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(contar(db, QStringLiteral("SELECT COUNT(*) FROM datosAtenpro")), filasAntes + 3);
    }

    void cancelar()
    {
        comprobacionRegistros d(entorno->settings());
        d.show();
        pruebas::pulsar(&d, "buscarAtenpro");
        const tabla antes = leerTabla(&d);
        const int filasAntes = contar(db, QStringLiteral("SELECT COUNT(*) FROM datosAtenpro"));
        ConductorDialogos conductor;
        // Cancelar on the confirmation leaves the store, the pointers and the table as they were,
        // with the dialog still open.
        conductor.pulsarBoton(QStringLiteral("Cancelar"));
        pruebas::pulsar(&d, "correccionAutomatica");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(contar(db, QStringLiteral("SELECT COUNT(*) FROM datosAtenpro")), filasAntes);
        QCOMPARE(filaAtenpro(db, 1), filaCompartida);
        QCOMPARE(leerTabla(&d).filas, antes.filas);
        QVERIFY(d.isVisible());
    }

    // A store that refuses the new rows: the error is told, no completion,
    // and the dialog stays with the rebuilt list.
    void correccionQueFalla()
    {
        // The trigger lives in the database file, so it aborts inserts from the dialog's own
        // connection too.
        QVERIFY(QSqlQuery(db).exec(
            QStringLiteral("CREATE TRIGGER atenproRechazado BEFORE INSERT ON datosAtenpro "
                           "BEGIN SELECT RAISE(ABORT, 'rechazado'); END")));
        comprobacionRegistros d(entorno->settings());
        d.show();
        pruebas::pulsar(&d, "buscarAtenpro");
        const tabla antes = leerTabla(&d);
        ConductorDialogos conductor;
        conductor.pulsarBoton(QStringLiteral("Continuar"));
        conductor.responderMensaje();
        pruebas::pulsar(&d, "correccionAutomatica");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes.last(),
                 QStringLiteral("Error en la correccion automatica | No se han podido guardar "
                                "todos los cambios. Vuelva a intentarlo mas tarde."));
        // No message may mention completion at all, not only the last one.
        QVERIFY(!conductor.mensajes.join(QString()).contains(QStringLiteral("completada")));
        QVERIFY(d.isVisible());
        // The rebuilt list shows the same groups, since woman 1 still points at the shared row.
        QCOMPARE(leerTabla(&d).filas, antes.filas);
        QCOMPARE(filaAtenpro(db, 1), filaCompartida);
    }

    // Women with incidents and no number; a case file opened from the list on
    // its "Gestiones" tab, completed there, leaves the rebuilt list.
    void vacios()
    {
        comprobacionRegistros d(entorno->settings());
        d.show();
        pruebas::pulsar(&d, "atenprovacios");
        QVERIFY(!pruebas::widget<QWidget>(&d, "grupoBotones")->isVisible());
        QVERIFY(!pruebas::widget<QWidget>(&d, "correccionAutomatica")->isVisible());
        tabla t = leerTabla(&d);
        QCOMPARE(t.cabeceras,
                 QStringList({"Expediente Municipal", "Nombre", "Numero de Incidencias"}));
        // Only woman 5 qualifies: she has 2 incidents and her pointer reaches no row, so no
        // number. Woman 2 has AT-1 through the shared row, 7 has her own number, and 6 has no
        // number but no incidents.
        QCOMPARE(t.filas, QList<QStringList>({{"EXP-5", "Nombre5 Apellido5", "2"}}));
        QCOMPARE(t.claves, QStringList({QString::number(id(5))}));

        ConductorDialogos conductor;
        QString titulo;
        int pestana = -1;
        conductor.responder([&](QWidget *w) {
            titulo = w->windowTitle();
            if (auto *pestanas = w->findChild<QTabWidget *>())
                pestana = pestanas->currentIndex();
            // The number is completed and stored while the file is open.
            OA::datosMujer m = (*entorno)->mapaMujeres.value(id(5));
            // Status 2 is set on the woman and on her ATENPRO record before saving, and the save
            // must report success.
            m.estadoEnBaseDatos = 2;
            m.atenpro.estadoEnBaseDatos = 2;
            m.atenpro.numero = QStringLiteral("AT-NUEVO");
            QCOMPARE((*entorno)->guardarMujer(m), OA::Mujer_Guardada_Correctamente);
            // The qualified call runs QDialog::done itself, skipping any override in the case-file
            // class, so the editor closes without its own closing steps.
            static_cast<QDialog *>(w)->QDialog::done(QDialog::Rejected);
        });
        auto *tv = pruebas::widget<QTableWidget>(&d, "tablaValores");
        emit tv->itemDoubleClicked(tv->item(0, 1));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(titulo, QStringLiteral("Editar Mujer"));
        // The file opens on tab index 7, the Gestiones tab named in the test's comment.
        QCOMPARE(pestana, 7);
        QVERIFY(entorno->logContiene(QStringLiteral("Acceso al Expediente de la mujer: ")
                                     + QString::number(id(5))));
        // The list is rebuilt after the file closes; with woman 5 now numbered it is empty but
        // keeps its three headers.
        t = leerTabla(&d);
        QCOMPARE(t.cabeceras.size(), 3);
        QVERIFY(t.filas.isEmpty());
        QVERIFY(d.isVisible());
    }
};

QTEST_MAIN(tst_comprobacionRegistros)
#include "tst_comprobacionRegistros.moc"
