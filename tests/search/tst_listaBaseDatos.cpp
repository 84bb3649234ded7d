// The result list: its rows and count, copying the first selected block,
// the blind-copy mail, and opening a woman's case file by double-click (not
// after a read of her that failed).

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>

#include "casefile/NuevoRegistroView.h"
#include "entornoPruebas.h"
#include "search/listaBaseDatos.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::ConductorDialogos;

namespace {

// Tests listaBaseDatos, the result list window, on hand-made women and on women seeded into a
// store. mujer builds a minimal woman whose fields make each column easy to predict, and
// tresMujeres gives three of them, one without e-mail and one whose address holds an "&". Each
// test makes its own environment and list and fills it with cargarLista. It then reads the table,
// the clipboard or the opened URLs, or answers the case-file dialog a double-click opens. Keyboard
// tests first make the list the active window with mostrarActiva.
const quint64 idBase = 1700000000000ULL;

// Unset fields show in the table as year 1900 and date 01/01/1900, as filasYTotal checks; an empty
// apellido2 leaves a trailing space in Apellidos, for example "ApBea ".
OA::datosMujer mujer(quint64 id, const QString &nombre, const QString &apellido2,
                     const QString &email)
{
    OA::datosMujer m;
    m.id = id;
    m.nombre = nombre;
    m.apellido1 = QStringLiteral("Ap") + nombre;
    m.apellido2 = apellido2;
    m.numeroExpedienteMunicipal = QStringLiteral("EXP-") + nombre;
    m.dni = nombre + QStringLiteral("-DNI");
    m.telefonoMovil = QStringLiteral("600");
    m.email = email;
    return m;
}

QList<OA::datosMujer> tresMujeres()
{
    // Only Ana sets a year and first-care date, giving "2024" and "09/03/2024".
    OA::datosMujer ana = mujer(idBase + 1, "Ana", "Dos", "ana@x.es");
    ana.annoAtencion = 2024;
    ana.fechaPrimeraAtencion = QDate(2024, 3, 9);
    // Bea has no e-mail and is left out of the mailto list; Eva's "&" checks how addresses are
    // encoded.
    return {ana, mujer(idBase + 2, "Bea", "", ""), mujer(idBase + 3, "Eva", "Tres", "e&va@y.es")};
}

QTableWidget *tabla(QWidget *w)
{
    return pruebas::widget<QTableWidget>(w, QStringLiteral("tableWidget"));
}

// Puts the window on screen and makes it the active one, as a user would.
void mostrarActiva(QWidget *w)
{
    // Ctrl+C reaches the table only in the active window; the wait fails the test if activation
    // never comes.
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class tst_listaBaseDatos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }

    void filasYTotal()
    {
        pruebas::EntornoSettings entorno;
        listaBaseDatos lista(entorno.settings(), QStringLiteral("Resultado Busqueda"),
                             QIcon(QStringLiteral(":/Imagenes/Lupa_2.png")));
        QCOMPARE(lista.windowTitle(), QStringLiteral("Resultado Busqueda"));
        QVERIFY(!lista.windowIcon().isNull());
        // The list opens at a fixed size of 798 by 597.
        QCOMPARE(lista.size(), QSize(798, 597));
        QVERIFY(pruebas::widget<QPushButton>(&lista, "enviarMail")->isHidden());
        QCOMPARE(pruebas::leer(&lista, "label"), QStringLiteral("Total de Registros:"));
        // Before loading, the total is empty rather than 0.
        QCOMPARE(pruebas::leer(&lista, "totalRegistros"), QString());

        lista.cargarLista(tresMujeres());
        QTableWidget *t = tabla(&lista);
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->columnCount(), 8);
        QStringList cabeceras;
        for (int c = 0; c < 8; ++c)
            cabeceras << t->horizontalHeaderItem(c)->text();
        QCOMPARE(cabeceras,
                 QStringList({"Id", "Expediente Municipal", "Nombre", "Apellidos", "DNI",
                              "Año Atencion", "Telefono Movil", "Fecha Primera Atencion"}));
        QStringList fila1, fila2;
        for (int c = 0; c < 8; ++c) {
            fila1 << t->item(0, c)->text();
            fila2 << t->item(1, c)->text();
        }
        QCOMPARE(fila1,
                 QStringList({"1700000000001", "EXP-Ana", "Ana", "ApAna Dos", "Ana-DNI", "2024",
                              "600", "09/03/2024"}));
        QCOMPARE(fila2,
                 QStringList({"1700000000002", "EXP-Bea", "Bea", "ApBea ", "Bea-DNI", "1900", "600",
                              "01/01/1900"}));
        QCOMPARE(pruebas::leer(&lista, "totalRegistros"), QStringLiteral("3"));
        QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(t->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(t->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(t->verticalHeader()->isHidden());
        // Sorting stays off, so rows keep the order of the list given to cargarLista.
        QVERIFY(!t->isSortingEnabled());
        // The mail button stays hidden until mostrarEnviarMail is called.
        lista.mostrarEnviarMail();
        QVERIFY(!pruebas::widget<QPushButton>(&lista, "enviarMail")->isHidden());
    }

    // The Copy key and the menu copy the first selected block; with nothing
    // selected the clipboard keeps what it held.
    void copia()
    {
        pruebas::EntornoSettings entorno;
        listaBaseDatos lista(entorno.settings(), QStringLiteral("Resultado Busqueda"), QIcon());
        QList<OA::datosMujer> mujeres = tresMujeres();
        mujeres << mujer(idBase + 4, "Isa", "", "");
        lista.cargarLista(mujeres);
        mostrarActiva(&lista);
        QTableWidget *t = tabla(&lista);
        QClipboard *portapapeles = QApplication::clipboard();

        // Rows 1 to 3, all 8 columns: each row becomes a tab-separated line ending in a newline,
        // so three lines split into four parts, the last one empty.
        t->setRangeSelected(QTableWidgetSelectionRange(1, 0, 3, 7), true);
        QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        const QStringList lineas = portapapeles->text().split(QLatin1Char('\n'));
        QCOMPARE(lineas.size(), 4);
        QCOMPARE(lineas.last(), QString());
        QCOMPARE(
            lineas.at(0),
            QStringLiteral("1700000000002\tEXP-Bea\tBea\tApBea \tBea-DNI\t1900\t600\t01/01/1900"));
        QVERIFY(lineas.at(2).startsWith(QStringLiteral("1700000000004\t")));

        // Two blocks apart: only the first range is copied, by key and by menu.
        t->clearSelection();
        t->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 7), true);
        t->setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, 7), true);
        QCOMPARE(t->selectedRanges().size(), 2);
        QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        // A single newline means only the first range, row 0, was copied.
        QCOMPARE(portapapeles->text().count(QLatin1Char('\n')), 1);
        QVERIFY(portapapeles->text().startsWith(QStringLiteral("1700000000001\t")));

        portapapeles->setText(QStringLiteral("antes"));
        // The signal is emitted directly; the menu is then found as a child of the list, holding
        // one copy action.
        emit t->customContextMenuRequested(QPoint(5, 5));
        auto *menu = lista.findChild<QMenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Copiar Seleccion"));
        menu->actions().first()->trigger();
        menu->close();
        QVERIFY(portapapeles->text().startsWith(QStringLiteral("1700000000001\t")));

        t->clearSelection();
        portapapeles->setText(QStringLiteral("antes"));
        QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        // With nothing selected the copy does nothing, so the placeholder text remains.
        QCOMPARE(portapapeles->text(), QStringLiteral("antes"));
    }

    void correoEnCopiaOculta()
    {
        pruebas::EntornoSettings entorno;
        // Created before any click so each URL the lists open is recorded in order.
        pruebas::CapturaUrls urls;
        listaBaseDatos lista(entorno.settings(), QStringLiteral("Resultado Busqueda"), QIcon());
        lista.cargarLista(tresMujeres());
        lista.mostrarEnviarMail();
        lista.show();
        pruebas::pulsar(&lista, "enviarMail");
        QCOMPARE(urls.urls.size(), 1);
        // Each address is followed by ";" and Bea, without one, is skipped; "&" is percent-encoded
        // as %26 so it is not read as a query separator.
        QCOMPARE(urls.urls.first().scheme(), QStringLiteral("mailto"));
        // A stored "&" stays inside its address.
        QCOMPARE(QString::fromLatin1(urls.urls.first().toEncoded()),
                 QStringLiteral("mailto:?bcc=ana@x.es;e%26va@y.es;"));

        listaBaseDatos sinDirecciones(entorno.settings(), QString(), QIcon());
        sinDirecciones.cargarLista({mujer(idBase + 2, "Bea", "", "")});
        sinDirecciones.mostrarEnviarMail();
        sinDirecciones.show();
        pruebas::pulsar(&sinDirecciones, "enviarMail");
        QCOMPARE(urls.urls.size(), 2);
        // With no addresses a URL is still opened, with an empty bcc.
        QCOMPARE(QString::fromLatin1(urls.urls.last().toEncoded()), QStringLiteral("mailto:?bcc="));
    }

    // A double-click re-reads the woman from the store, opens her case file on
    // its first tab and, once it is closed, closes the list.
    void dobleClicAbreLaFicha()
    {
        pruebas::EntornoSettings entorno;
        QVERIFY(pruebas::sembrarMujeres(entorno, pruebas::mujeresCompletas(3, idBase)));
        // The map is loaded first, so the list holds the women as this read left them.
        QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        const OA::datosMujer leida = entorno->mapaMujeres.value(idBase + 1);

        // Changed on another workstation after the search read it.
        OA::datosMujer cambiada = leida;
        cambiada.estadoEnBaseDatos = 2;
        cambiada.nombre = QStringLiteral("Cambiada");
        // Reseeding with status 2 changes only the stored record; the map keeps the old name until
        // the double-click re-reads her.
        QVERIFY(pruebas::sembrarMujeres(entorno, {cambiada}));

        listaBaseDatos lista(entorno.settings(), QStringLiteral("Resultado Busqueda"), QIcon());
        lista.cargarLista(entorno->mapaMujeres.values());
        mostrarActiva(&lista);

        ConductorDialogos conductor;
        QString clase, titulo;
        int pestana = -1;
        conductor.responder([&](QWidget *w) {
            clase = QString::fromLatin1(w->metaObject()->className());
            titulo = w->windowTitle();
            if (auto *pestanas = w->findChild<QTabWidget *>())
                pestana = pestanas->currentIndex();
            // Straight to the end, past any question the editor may ask on closing.
            static_cast<QDialog *>(w)->QDialog::done(QDialog::Rejected);
        });
        QTableWidget *t = tabla(&lista);
        // Column 4 is the DNI of row 1, the woman with id idBase + 1, as the log checks confirm.
        const QRect celda = t->visualItemRect(t->item(1, 4));
        // A real double-click: the first press and release, then the second press.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());

        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(clase, QStringLiteral("NuevoRegistroView"));
        QCOMPARE(titulo, QStringLiteral("Editar Mujer"));
        QCOMPARE(pestana, 0);
        // The re-read is logged with her indexDB, and afterwards the map holds the changed name.
        QVERIFY(entorno.logContiene(QStringLiteral("Buscando DB Mujer especifica: ")
                                    + QString::number(leida.indexDB)));
        QVERIFY(entorno.logContiene(QStringLiteral("Acceso al Expediente de la mujer: ")
                                    + QString::number(idBase + 1)));
        QCOMPARE(entorno->mapaMujeres.value(idBase + 1).nombre, QStringLiteral("Cambiada"));
        // Closing the case file also closes the list.
        QVERIFY(!lista.isVisible());
    }

    // Found among the women of the start-up read, and her own read fails: the
    // failure is told and no case file opens on what the start-up read left
    // of her; the list stays.
    void lecturaFallidaNoAbreLaFicha()
    {
        pruebas::EntornoSettings entorno;
        QVERIFY(pruebas::sembrarMujeres(entorno, pruebas::mujeresCompletas(2, idBase)));
        // The map is filled by the start-up read only; dropping Dependiente afterwards through a
        // separate connection makes the woman's own read fail.
        QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Inicio, QDate::currentDate()));
        QVERIFY(QSqlQuery(entorno.conexionAparte()).exec(QStringLiteral("DROP TABLE Dependiente")));

        listaBaseDatos lista(entorno.settings(), QStringLiteral("Resultado Busqueda"), QIcon());
        lista.cargarLista(entorno->mapaMujeres.values());
        mostrarActiva(&lista);
        ConductorDialogos conductor;
        conductor.responderMensaje();
        QTableWidget *t = tabla(&lista);
        // One message is expected, the database error; no access is logged and the list stays
        // open.
        emit t->itemDoubleClicked(t->item(0, 1));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes.size(), 1);
        QVERIFY(conductor.mensajes.first().startsWith("Error en el fichero de Base de Datos |"));
        QVERIFY(!entorno.logContiene(QStringLiteral("Acceso al Expediente de la mujer: ")));
        QVERIFY(lista.isVisible());
    }
};

QTEST_MAIN(tst_listaBaseDatos)
#include "tst_listaBaseDatos.moc"
