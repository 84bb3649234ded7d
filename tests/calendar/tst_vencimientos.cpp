// The coming plan reviews window: its rows from the items given (names from
// memory, profile, tabs as blanks, the professional's text, date order), the
// copy of the first selected block by menu and shortcut (nothing selected
// leaves the clipboard alone), printing through the PDF stand-in or
// cancelled, and "Cerrar".

#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QShortcut>
#include <QTableWidget>

#include "calendar/vencimientos.h"
#include "calendarioPrueba.h"
#include "entornoPruebas.h"
#include "pdfPrueba.h"
#include "plataforma/ventanas/impresora.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace calendarioPrueba;
using pruebas::widget;

namespace {

QTableWidget *tabla(QWidget *dialogo)
{
    return widget<QTableWidget>(dialogo, "tableVencimientos");
}

// The application's shared clipboard, so the copy checks read exactly what the dialog put there.
QString portapapeles()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

class tst_vencimientos : public QObject
{
    Q_OBJECT

    std::unique_ptr<pruebas::EntornoSettings> entorno;
    // Taken when the test object is built; every date in the items and the expected rows is
    // relative to it.
    const QDate hoy = QDate::currentDate();

    // Three items for women 1 and 2; the first keeps a tab in its text, and the second names a
    // professional (77) that has no entry in mapaTipoProfesional.
    QList<OA::datosPlanIndividualizado> items() const
    {
        return {pruebas::itemPlan(1, 2, "Red\tde apoyo", psicologa1, hoy.addDays(9)),
                pruebas::itemPlan(1, 100, "Colegio", 77, hoy.addDays(2)),
                pruebas::itemPlan(2, 5, "Empleo", psicologa2, hoy.addDays(9))};
    }

private slots:
    void init()
    {
        // A fresh environment per test; the two women inserted below are where the rows take their
        // names from.
        entorno.reset(new pruebas::EntornoSettings);
        entorno->settings()->mapaMujeres.insert(1, mujer(1, "Ana", "Uno", {}));
        entorno->settings()->mapaMujeres.insert(2, mujer(2, "Bea", "Dos", {}));
        // Cleared here as well as in cleanup, so each test starts with the normal printer choice.
        sustituirEleccionImpresora({});
    }
    void cleanup() { sustituirEleccionImpresora({}); }

    void filas()
    {
        vencimientos v(items(), entorno->settings());
        QCOMPARE(v.windowTitle(), QStringLiteral("Proximos vencimientos del Plan Individual"));
        QVERIFY(v.windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(pruebas::leer(&v, "diaActual"),
                 QStringLiteral("Hoy es: ") + hoy.toString("dd/MM/yyyy"));
        QTableWidget *t = tabla(&v);
        QCOMPARE(OA::cabecerasTabla(t),
                 QStringList({"Nombre", "Perfil", "Item", "Profesional", "Proxima Revision"}));
        QVERIFY(!t->verticalHeader()->isVisible());
        QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
        const QString psi1 = entorno->settings()->mapaTipoProfesional.value(psicologa1);
        const QString psi2 = entorno->settings()->mapaTipoProfesional.value(psicologa2);
        QCOMPARE(t->rowCount(), 3);
        // Rows are sorted by date: "Colegio", due in 2 days, comes first though it is second in
        // items(), and the two items due in 9 days keep their given order; the unknown
        // professional shows as an empty cell.
        QCOMPARE(fila(t, 0),
                 QStringList(
                     {"Ana Uno", "Menor", "Colegio", "", hoy.addDays(2).toString("dd/MM/yyyy")}));
        // The tab in "Red\tde apoyo" comes out as a blank.
        QCOMPARE(fila(t, 1),
                 QStringList({"Ana Uno", "Mujer", "Red de apoyo", psi1,
                              hoy.addDays(9).toString("dd/MM/yyyy")}));
        QCOMPARE(fila(t, 2),
                 QStringList(
                     {"Bea Dos", "Mujer", "Empleo", psi2, hoy.addDays(9).toString("dd/MM/yyyy")}));
    }

    void copia()
    {
        vencimientos v(items(), entorno->settings());
        v.show();
        QTableWidget *t = tabla(&v);
        // The copy shortcut is a child of the table, and emitting activated() runs its handler
        // without a key press.
        auto *atajo = t->findChild<QShortcut *>();
        QVERIFY(atajo);
        QCOMPARE(atajo->key(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(t->contextMenuPolicy(), Qt::CustomContextMenu);

        // Nothing selected: the clipboard keeps what it held.
        QGuiApplication::clipboard()->setText("previo");
        emit atajo->activated();
        QCOMPARE(portapapeles(), QStringLiteral("previo"));

        // Two blocks: only the first reaches the clipboard, tabs and line feeds.
        t->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
        t->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
        emit atajo->activated();
        QCOMPARE(portapapeles(), QStringLiteral("Mujer\tRed de apoyo\nMujer\tEmpleo\n"));

        // The context menu's one entry copies the same.
        QGuiApplication::clipboard()->setText("previo");
        // Emitting the signal runs the context-menu handler directly; the menu it opens is then
        // found as a child of the dialog.
        emit t->customContextMenuRequested(QPoint(5, 5));
        QMenu *menu = v.findChild<QMenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Copiar Seleccion"));
        menu->actions().at(0)->trigger();
        QCOMPARE(portapapeles(), QStringLiteral("Mujer\tRed de apoyo\nMujer\tEmpleo\n"));
        // Closed so the open menu does not outlive the test.
        menu->close();
    }

    // The same checks with rows and with none; both must print exactly one page.
    void impresion_data()
    {
        QTest::addColumn<bool>("vacia");
        QTest::newRow("rows") << false;
        QTest::newRow("no rows") << true;
    }
    void impresion()
    {
        QFETCH(bool, vacia);
        QTemporaryDir dir;
        const QString ruta = dir.filePath("revisiones.pdf");
        vencimientos v(vacia ? QList<OA::datosPlanIndividualizado>() : items(),
                       entorno->settings());
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));

        // Cancelled: the printer as it was offered, and nothing written.
        QString creador;
        QPageLayout pagina;
        sustituirEleccionImpresora([&](QPrinter &p, QWidget *) {
            creador = p.creator();
            pagina = p.pageLayout();
            return false;
        });
        pruebas::pulsar(&v, "imprimir");
        // The creator string is set on the printer before the choice is offered.
        QCOMPARE(creador, QStringLiteral("BEXILO"));
        QCOMPARE(pagina.orientation(), QPageLayout::Landscape);
        QCOMPARE(pagina.pageSize().id(), QPageSize::A4);
        QVERIFY(!QFile::exists(ruta));

        sustituirEleccionImpresora(impresionEnPdf(ruta));
        pruebas::pulsar(&v, "imprimir");
        const pruebas::hojasPdf hojas = pruebas::leerPdf(ruta);
        QVERIFY(hojas.esPdf);
        // Exactly one page, also for an empty list.
        QCOMPARE(hojas.paginas, 1);
        QCOMPARE(qRound(hojas.ancho), 842);
        QCOMPARE(qRound(hojas.alto), 595);
    }

    void cerrar()
    {
        // An empty list is enough, since only the close button is checked.
        vencimientos v({}, entorno->settings());
        v.show();
        QVERIFY(v.isVisible());
        // Pressing this button must hide the dialog.
        pruebas::pulsar(&v, "pushButton");
        QVERIFY(!v.isVisible());
    }
};

QTEST_MAIN(tst_vencimientos)
#include "tst_vencimientos.moc"
