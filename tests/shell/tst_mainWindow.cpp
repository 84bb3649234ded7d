// The main window over a controller with seeded case files: first view, the
// three home lists and their filters, opening a case file from a list, copying,
// resizing, the windows its buttons open and quitting.

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "shell/MainWindow.h"
#include "entornoPruebas.h"
#include "widgetsPrueba.h"
#include "registrosPrueba.h"
#include "shell/processImport.h"
#include "settings.h"

using OA = objetoAuxiliar;
using pruebas::cita;
using pruebas::mujer;

namespace {

// Fixed ids used both to seed the two women and to read the first column of the lists.
const quint64 idAna = 1700000001000ULL;
const quint64 idBea = 1700000002000ULL;

QDateTime enDias(int dias, int hora)
{
    // A whole hour some days from today, so the seeded dates keep the same distance from the day
    // the tests run.
    return QDateTime(QDate::currentDate().addDays(dias), QTime(hora, 0));
}

QList<OA::datosMujer> mujeresSembradas()
{
    // Seeds two women with every kind of item the home lists read. The third cita argument is the
    // professional the filters below select on. Ana has appointments in 2 and 40 days, a
    // waiting-list entry of 02/03/2024 for professional 2, an aid expiring in 10 days and plan
    // revisions due in 3 and 20 days. Bea has an appointment tomorrow for professional 3, a
    // waiting-list entry of 15/01/2023 for professional 1, a court order ending in 5 days and an
    // ATENPRO expiring in 20.
    const QDate hoy = QDate::currentDate();
    OA::datosMujer ana = mujer(idAna, "Ana", "Uno", 1);
    ana.citas << cita(idAna, enDias(2, 10), 1) << cita(idAna, enDias(40, 10), 1)
              << cita(idAna, QDateTime(), 2, true, QDate(2024, 3, 2));
    OA::ayudasEconomicas ayuda;
    ayuda.estadoEnBaseDatos = 1;
    ayuda.id = idAna;
    ayuda.estadoAyuda = OA::Se_Concede;
    ayuda.fechaVencimiento = hoy.addDays(10);
    ana.ayudas << ayuda;
    OA::datosPlanIndividualizado item;
    item.estadoEnBaseDatos = 1;
    item.id = idAna;
    item.indice_plan = 2;
    // The tab is expected to show as a space in the plan-revision window; see revisionesDelPlan.
    item.metodologia_indicador = QStringLiteral("Seguimiento\tsemanal");
    item.profesional = 1;
    item.proxima_revision = hoy.addDays(3);
    ana.planIndividualizado << item;
    // The same item is appended again with a revision 20 days out. Only the one due in 3 days
    // reaches the revision window.
    item.proxima_revision = hoy.addDays(20);
    ana.planIndividualizado << item;

    OA::datosMujer bea = mujer(idBea, "Bea", "Dos", 2);
    bea.citas << cita(idBea, enDias(1, 9), 3)
              << cita(idBea, QDateTime(), 1, true, QDate(2023, 1, 15));
    OA::datosOrdenJudicial orden;
    orden.estadoEnBaseDatos = 1;
    orden.id = idBea;
    orden.finOrden = hoy.addDays(5);
    bea.ordenesJudiciales << orden;
    bea.atenpro.estadoEnBaseDatos = 1;
    bea.atenpro.numero = QStringLiteral("AT-1");
    bea.atenpro.fechaVencimiento = hoy.addDays(20);
    return {ana, bea};
}

QStringList columna(QTableWidget *tabla, int c)
{
    // A missing cell gives an empty string, so the row count still shows in the comparison.
    QStringList r;
    for (int fila = 0; fila < tabla->rowCount(); ++fila)
        r << (tabla->item(fila, c) ? tabla->item(fila, c)->text() : QString());
    return r;
}

// Runs accion on the next modal window other than the main window and the busy
// dialogs (those close themselves when the read they wait for ends). The timer belongs to the
// guard, so an answer never fires into a later test.
using guardia = std::unique_ptr<QObject>;
guardia alAparecerVentana(std::function<void(QWidget *)> accion)
{
    // A timer polls every 5 ms. The first poll that finds a visible modal widget other than the
    // main window or a processImport stops the timer and runs accion once. The tests compare right
    // after the click that opens the window, so they rely on that window running its own event
    // loop while the poll fires.
    guardia g = std::make_unique<QObject>();
    auto *reloj = new QTimer(g.get());
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, [reloj, accion] {
        QWidget *w = QApplication::activeModalWidget();
        // The main window is application-modal itself.
        if (!w || !w->isVisible() || qobject_cast<processImport *>(w)
            || qobject_cast<MainWindow *>(w))
            return;
        reloj->stop();
        accion(w);
    });
    reloj->start();
    return g;
}

} // namespace

class tst_mainWindow : public QObject
{
    Q_OBJECT

private:
    // Owns the seeded database and the settings that the window reads. It is rebuilt by
    // abrirVentana.
    std::unique_ptr<pruebas::EntornoSettings> entorno;
    std::unique_ptr<MainWindow> ventana;
    // Set as the user's files folder in abrirVentana; salir expects the archived log under it.
    QTemporaryDir carpetaUsuario;

    QTableWidget *tabla(const char *nombre)
    {
        return pruebas::widget<QTableWidget>(ventana.get(), nombre);
    }
    QComboBox *combo(const char *nombre)
    {
        return pruebas::widget<QComboBox>(ventana.get(), nombre);
    }

    // A window as the first read leaves it, for a user of the given type.
    void abrirVentana(quint8 tipoUsuario = OA::Admin, int tipoProfesional = 1)
    {
        // The order matters here. The women are seeded and read into the settings before the
        // window exists. The window then gets the settings pointer, and continuarPrograma fills
        // the lists once it is shown.
        entorno = std::make_unique<pruebas::EntornoSettings>(tipoUsuario, 1, tipoProfesional);
        QVERIFY(pruebas::sembrarMujeres(*entorno, mujeresSembradas()));
        (*entorno)->usuarioActual.carpetaFicheros = carpetaUsuario.path();
        (*entorno)->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate());
        // Both seeded women must be in the map before any list is checked.
        QCOMPARE((*entorno)->mapaMujeres.size(), 2);
        ventana = std::make_unique<MainWindow>();
        ventana->settings = entorno->settings();
        ventana->show();
        ventana->continuarPrograma();
    }

private slots:
    void init() { pruebas::prepararEntorno(); }
    void cleanup()
    {
        // The window is destroyed before the environment whose settings it points to.
        ventana.reset();
        entorno.reset();
    }

    void antesDelArranque()
    {
        // A window that continuarPrograma never ran on: only its title, modality and button looks
        // are checked, with empty lists and an empty combo.
        MainWindow vacia;
        QCOMPARE(vacia.windowTitle(), QStringLiteral("Zadorede vu Vareziz"));
        QVERIFY(vacia.windowModality() == Qt::ApplicationModal);
        QCOMPARE(vacia.findChild<QTableWidget *>("tableCitas")->rowCount(), 0);
        QCOMPARE(vacia.findChild<QComboBox *>("comboBox")->count(), 0);
        const QStringList botones = {"nuevoRegistro", "Buscar",         "busquedasIndexadasButton",
                                     "Informes",      "calendarButton", "configuracion",
                                     "updateTablas",  "salidaButton"};
        const QStringList consejos
            = {"Nuevo Registro", "Buscar Registro", "Busquedas Indexadas", "Informe Memoria",
               "Calendario",     "Configuracion",   "Actualizar Tablas",   "Salir"};
        for (int i = 0; i < botones.size(); ++i) {
            auto *boton = vacia.findChild<QPushButton *>(botones.at(i));
            QVERIFY2(boton, qPrintable(botones.at(i)));
            QCOMPARE(boton->toolTip(), consejos.at(i));
            QVERIFY(boton->text().isEmpty());
            // Icon-only buttons: no text, 80x80 icons, and each one has its own tool tip.
            QCOMPARE(boton->iconSize(), QSize(80, 80));
        }
        QCOMPARE(vacia.findChild<QPushButton *>("vencimientosDisenoIntervencion")->text(),
                 QStringLiteral("Diseño Intervencion"));
    }

    void primeraVista()
    {
        abrirVentana();
        QCOMPARE(ventana->windowTitle(),
                 QStringLiteral("Zadorede vu Vareziz de Desarrollo - Version: 1.5.261100"));
        QVERIFY(!ventana->findChild<QLabel *>("imagenLogo")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(ventana->findChild<QPushButton *>("vencimientosDisenoIntervencion")->isVisible());

        const QMap<int, QString> &profesionales = (*entorno)->mapaTipoProfesional;
        // The professional filter holds one entry fewer than mapaTipoProfesional.
        QCOMPARE(combo("comboboxProfesionales")->count(), profesionales.size() - 1);
        QCOMPARE(combo("comboBox")->itemText(0), profesionales.value(1));
        QCOMPARE(combo("comboboxProfesionales")->currentIndex(), 0); // code 1, the user's

        // Professional 1: Ana's appointment in two days; the one in 40 days is out.
        QCOMPARE(columna(tabla("tableCitas"), 0), QStringList({QString::number(idAna)}));
        QCOMPARE(columna(tabla("tableCitas"), 1), QStringList({"Ana Uno"}));
        QCOMPARE(columna(tabla("tableCitas"), 2),
                 QStringList({enDias(2, 10).toString("dd/MM/yyyy - HH:mm")}));
        QCOMPARE(columna(tabla("tableCitas"), 3), QStringList({profesionales.value(1)}));
        // For professional 1, the waiting list holds only Bea's entry of 15/01/2023, because Ana's
        // is for professional 2.
        QCOMPARE(columna(tabla("tablaListaEspera"), 2), QStringList({"15/01/2023"}));

        QTableWidget *vigencias = tabla("tableVigencias");
        QCOMPARE(vigencias->horizontalHeaderItem(2)->text(), QStringLiteral("Dias Fin Vigencia"));
        QCOMPARE(columna(vigencias, 3),
                 QStringList({"Fin Orden Judicial", "Ayudas Economicas", "ATENPRO"}));
        // The expiries are ordered by days left (5, 10, 20) across both women, which gives Bea,
        // Ana, Bea in the id column.
        QCOMPARE(columna(vigencias, 2), QStringList({"5", "10", "20"}));
        QCOMPARE(
            columna(vigencias, 0),
            QStringList({QString::number(idBea), QString::number(idAna), QString::number(idBea)}));
    }

    void filtros()
    {
        // A user of professional 3: the appointment filter starts on that professional's entry,
        // index 2.
        abrirVentana(OA::User, 3);
        QCOMPARE(combo("comboboxProfesionales")->currentIndex(), 2); // code 3
        QCOMPARE(columna(tabla("tableCitas"), 1), QStringList({"Bea Dos"}));
        // Nobody is waiting for professional 3.
        QVERIFY(columna(tabla("tablaListaEspera"), 0).isEmpty());

        combo("comboboxProfesionales")
            ->setCurrentIndex(combo("comboboxProfesionales")->findText("Todas"));
        // Under Todas, Bea's appointment tomorrow comes before Ana's in two days. Ana's
        // appointment in 40 days stays out.
        QCOMPARE(columna(tabla("tableCitas"), 1), QStringList({"Bea Dos", "Ana Uno"}));
        combo("comboBox")->setCurrentIndex(combo("comboBox")->findText("Todas"));
        // By date, not by the day-first text.
        QCOMPARE(columna(tabla("tablaListaEspera"), 2), QStringList({"15/01/2023", "02/03/2024"}));
        // The expiries are never filtered.
        QCOMPARE(tabla("tableVigencias")->rowCount(), 3);
    }

    void sinProfesionalSeEmpiezaEnTodas()
    {
        // Professional 0 has no entry of its own, so the filter starts at index 8, Todas, and both
        // appointments in range show.
        abrirVentana(OA::Admin, 0);
        QCOMPARE(combo("comboboxProfesionales")->currentIndex(), 8);
        QCOMPARE(combo("comboboxProfesionales")->currentText(), QStringLiteral("Todas"));
        QCOMPARE(tabla("tableCitas")->rowCount(), 2);
    }

    void usuarioDevNoRefresca()
    {
        // A Dev user keeps the first fill: neither a change of filter nor the refresh button
        // changes the single row.
        abrirVentana(OA::Dev, 1);
        QCOMPARE(tabla("tableCitas")->rowCount(), 1);
        combo("comboboxProfesionales")
            ->setCurrentIndex(combo("comboboxProfesionales")->findText("Todas"));
        QCOMPARE(tabla("tableCitas")->rowCount(), 1);
        ventana->findChild<QPushButton *>("updateTablas")->click();
        QCOMPARE(tabla("tableCitas")->rowCount(), 1);
    }

    void actualizarTablasRelee()
    {
        abrirVentana();
        // Another workstation adds an appointment; the refresh button shows it.
        OA::datosMujer ana = (*entorno)->mapaMujeres.value(idAna);
        // The stored Ana now has one appointment, late today. The table keeps its one row until
        // the refresh reads the database again, and then shows two.
        ana.estadoEnBaseDatos = 2;
        ana.citas = {cita(idAna, enDias(0, 23), 1)};
        QVERIFY(pruebas::sembrarMujeres(*entorno, {ana}));
        QCOMPARE(tabla("tableCitas")->rowCount(), 1);
        ventana->findChild<QPushButton *>("updateTablas")->click();
        QCOMPARE(tabla("tableCitas")->rowCount(), 2);
    }

    void dobleClicAbreExpediente_data()
    {
        QTest::addColumn<QString>("nombreTabla");
        QTest::addColumn<int>("fila");
        QTest::addColumn<quint64>("id");
        QTest::addColumn<int>("pestanna");
        // pestanna is the tab the editor opens on: 4 from the appointment and waiting lists, 5 for
        // a court order, 7 for an aid or an ATENPRO.
        QTest::newRow("proximas citas") << "tableCitas" << 0 << idAna << 4;
        QTest::newRow("lista de espera") << "tablaListaEspera" << 0 << idBea << 4;
        QTest::newRow("orden judicial") << "tableVigencias" << 0 << idBea << 5;
        QTest::newRow("ayuda") << "tableVigencias" << 1 << idAna << 7;
        QTest::newRow("atenpro") << "tableVigencias" << 2 << idBea << 7;
    }

    void dobleClicAbreExpediente()
    {
        QFETCH(QString, nombreTabla);
        QFETCH(int, fila);
        QFETCH(quint64, id);
        QFETCH(int, pestanna);
        abrirVentana();

        QString titulo;
        int actual = -1;
        // Set up before the double click, because the editor opens while the signal is being
        // emitted.
        const guardia g = alAparecerVentana([&](QWidget *w) {
            titulo = w->windowTitle();
            auto *pestannas = w->findChild<QTabWidget *>("tabWidget");
            actual = pestannas ? pestannas->currentIndex() : -1;
            w->close();
        });
        QTableWidget *t = tabla(nombreTabla.toLatin1().constData());
        // Column 1 holds the name. The row decides which woman opens and on which tab.
        emit t->itemDoubleClicked(t->item(fila, 1));
        QCOMPARE(titulo, QStringLiteral("Editar Mujer"));
        QCOMPARE(actual, pestanna);
        // Each opening writes one log line with the woman's id.
        QVERIFY(entorno->logContiene(
            QStringLiteral("[ CONSULTA EXPEDIENTE ] - Acceso al Expediente de la mujer: ")
            + QString::number(id)));
    }

    // While a case file is open from a list, the main window takes no input:
    // a real click on "Busquedas Indexadas" (through the window system's
    // event path, where modality is enforced) opens nothing. The editor is
    // made without a parent by every opener, so only modality to the whole
    // program holds it in front.
    void expedienteAbiertoBloqueaLaVentana()
    {
        abrirVentana();
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
        auto *boton = ventana->findChild<QPushButton *>("busquedasIndexadasButton");
        QVERIFY(boton);
        // A point in window coordinates, so the click can go to the window handle the way a real
        // click does and meet the modality checks.
        const QPoint centro = boton->mapTo(ventana.get(), boton->rect().center());

        pruebas::ConductorDialogos conductor;
        bool abierto = false;
        conductor.responder([&](QWidget *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Editar Mujer"));
            QVERIFY(QTest::qWaitForWindowExposed(w));
            abierto = true;
            // Anything the click opened would be a modal window nothing was
            // queued for: recorded in `inesperados` and closed.
            QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, centro);
            // Gives any window the click might have opened time to appear before the editor
            // closes.
            QTest::qWait(50);
            w->close();
        });
        QTableWidget *citas = tabla("tableCitas");
        emit citas->itemDoubleClicked(citas->item(0, 1));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(abierto);
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));

        // With no case file open, the same click does open the search.
        QString titulo;
        conductor.responder([&](QWidget *w) {
            titulo = w->windowTitle();
            w->close();
        });
        // The same point, now with the editor closed.
        QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, centro);
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(!titulo.isEmpty());
    }

    // A case file opened from a list gets the keyboard back after each
    // dialog or box it opens, never the main window below it.
    void focoVuelveAlExpedienteAbierto()
    {
        abrirVentana();
        ventana->show();
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));

        pruebas::ConductorDialogos conductor;
        QWidget *editor = nullptr;
        QList<QWidget *> activas; // after each dialog closed
        conductor.responder([&](QWidget *w) {
            editor = w;
            // Each button opens a dialog that the conductor cancels. After each one, the editor is
            // expected to be the active window again.
            for (const char *boton : {"addViolencia", "addAgresor"}) {
                // One cancel is queued before each press, one per dialog.
                conductor.cancelar();
                pruebas::pulsar(w, boton);
                // A window that never comes back shows in the comparison below.
                static_cast<void>(
                    QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
                activas << QApplication::activeWindow();
            }
            w->close();
        });
        QTableWidget *citas = tabla("tableCitas");
        emit citas->itemDoubleClicked(citas->item(0, 1));
        // A longer wait, because the editor opens and closes two dialogs before it closes itself.
        QVERIFY(conductor.esperarTerminado(20000));
        QVERIFY(editor);
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(activas, (QList<QWidget *>{editor, editor}));
        // Closed, the case file gives it back to the window that opened it.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(ventana.get()));
    }

    void copiar()
    {
        // Professional 0 starts on Todas, so both appointments are in the table to select.
        abrirVentana(OA::Admin, 0);
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));

        // Context menu on the coming appointments.
        QTableWidget *citas = tabla("tableCitas");
        // Rows 0 to 1 and columns 0 to 3 cover the whole two-row table.
        citas->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 3), true);
        emit citas->customContextMenuRequested(QPoint(5, 5));
        // The menu is looked up as a child of the main window. Exactly one action is expected in
        // it.
        QMenu *menu = ventana->findChild<QMenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Copiar Seleccion"));
        menu->actions().first()->trigger();
        // Cells are joined by tabs and each row ends in a newline, in table order: Bea first, then
        // Ana.
        const QString esperado = columna(citas, 0).at(0) + "\tBea Dos\t" + citas->item(0, 2)->text()
            + "\t" + citas->item(0, 3)->text() + "\n" + columna(citas, 0).at(1) + "\tAna Uno\t"
            + citas->item(1, 2)->text() + "\t" + citas->item(1, 3)->text() + "\n";
        QCOMPARE(QApplication::clipboard()->text(), esperado);
        menu->close();

        // The Copy key copies the focused table only.
        QTableWidget *espera = tabla("tablaListaEspera");
        // Row 1, columns 1 to 2 of the waiting list under Todas: Ana's name and her date.
        espera->setRangeSelected(QTableWidgetSelectionRange(1, 1, 1, 2), true);
        espera->setFocus();
        QTest::keySequence(espera, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ana Uno\t02/03/2024\n"));
    }

    void redimensionar()
    {
        abrirVentana();
        // At a height of 600 the lists are capped at 139 px. At 700 the cap is lifted to
        // QWIDGETSIZE_MAX (16777215). QTRY waits because the resize is handled later.
        ventana->resize(943, 600);
        QTRY_COMPARE(tabla("tableCitas")->maximumHeight(), 139);
        QCOMPARE(tabla("tableVigencias")->maximumHeight(), 139);
        ventana->resize(943, 700);
        QTRY_COMPARE(tabla("tablaListaEspera")->maximumHeight(), 16777215);
    }

    void revisionesDelPlan()
    {
        abrirVentana();
        int filas = -1;
        QStringList celdas;
        QString titulo;
        const guardia g = alAparecerVentana([&](QWidget *w) {
            titulo = w->windowTitle();
            auto *t = w->findChild<QTableWidget *>("tableVencimientos");
            filas = t->rowCount();
            for (int c = 0; c < t->columnCount(); ++c)
                celdas << t->item(0, c)->text();
            w->close();
        });
        // Only Ana's item due in 3 days is listed. Its cells are the name, 'Mujer', the
        // methodology with its tab shown as a space, the professional and the due date.
        ventana->findChild<QPushButton *>("vencimientosDisenoIntervencion")->click();
        QCOMPARE(titulo, QStringLiteral("Proximos vencimientos del Plan Individual"));
        QCOMPARE(filas, 1);
        QCOMPARE(celdas,
                 QStringList({"Ana Uno", "Mujer", "Seguimiento semanal",
                              (*entorno)->mapaTipoProfesional.value(1),
                              QDate::currentDate().addDays(3).toString("dd/MM/yyyy")}));
    }

    void botonesAbrenVentanas_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("titulo");
        // Each home button, paired with the title of the window it opens.
        QTest::newRow("nuevo") << "nuevoRegistro"
                               << "Nuevo Registro";
        QTest::newRow("buscar") << "Buscar"
                                << "Busqueda Mujeres";
        QTest::newRow("indexadas") << "busquedasIndexadasButton"
                                   << "Busqueda Indexada";
        QTest::newRow("informes") << "Informes"
                                  << "Generacion Memoria Anual";
        QTest::newRow("calendario") << "calendarButton"
                                    << "Calendario";
    }

    void botonesAbrenVentanas()
    {
        QFETCH(QString, boton);
        QFETCH(QString, titulo);
        abrirVentana();
        QString visto;
        const guardia g = alAparecerVentana([&](QWidget *w) {
            visto = w->windowTitle();
            w->close();
        });
        ventana->findChild<QPushButton *>(boton)->click();
        QCOMPARE(visto, titulo);
    }

    // A session without a successful login opens no case file, new or stored:
    // each opener says so and logs it.
    void sinSesionNoAbreExpedientes()
    {
        // A Fail user: two refusals are queued, one for the new-record button and one for the
        // double click.
        abrirVentana(OA::Fail, 1);
        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje();
        conductor.responderMensaje();
        ventana->findChild<QPushButton *>("nuevoRegistro")->click();
        QTableWidget *citas = tabla("tableCitas");
        // The lists are still filled for this user, so there is a row to double-click.
        QVERIFY(citas->rowCount() > 0);
        emit citas->itemDoubleClicked(citas->item(0, 1));
        QVERIFY(conductor.esperarTerminado());
        const QString refusal = QStringLiteral(
            "Operacion no permitida | No tienes permisos necesarios para esta operacion");
        QCOMPARE(conductor.mensajes, QStringList({refusal, refusal}));
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        // Each refusal is logged once, and no access line is written.
        QCOMPARE(entorno->vecesEnLog(QStringLiteral("no tiene permiso para abrir un expediente")),
                 2);
        QVERIFY(!entorno->logContiene(QStringLiteral("Acceso al Expediente")));
    }

    // "Nuevo Registro" runs the editor; its save refreshes the lists.
    void nuevoRegistroGuardaYRefresca()
    {
        abrirVentana();
        pruebas::ConductorDialogos conductor;
        // Fills in the type and the name, answers 'Sí' to the editor's one box and saves. The map
        // then holds the two seeded women plus Carla.
        conductor.responder([&conductor](QWidget *w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Nuevo Registro"));
            pruebas::escribir(w, "tipoExpedienteBox", QStringLiteral("Expediente_0"));
            pruebas::escribir(w, "nombre", QStringLiteral("Carla"));
            conductor.responderMensaje(QStringLiteral("Sí"));
            pruebas::pulsar(w, "nuevoRegistro");
        });
        ventana->findChild<QPushButton *>("nuevoRegistro")->click();
        QVERIFY(conductor.esperarTerminado(20000));
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes.size(), 1);
        QCOMPARE((*entorno)->mapaMujeres.size(), 3);
    }

    // A woman deleted at another workstation since the lists were filled
    // opens nothing.
    void mujerBorradaNoSeAbre()
    {
        abrirVentana();
        // Bea is deleted through a separate connection, so the window's lists, already filled,
        // still show her.
        QSqlQuery borrar(entorno->conexionAparte());
        QVERIFY(borrar.prepare(QStringLiteral("DELETE FROM Mujer WHERE id = ?")));
        borrar.addBindValue(QString::number(idBea));
        QVERIFY(borrar.exec());
        QCOMPARE(borrar.numRowsAffected(), 1);

        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje();
        QTableWidget *espera = tabla("tablaListaEspera");
        // Row 0 of the waiting list for professional 1 is Bea's.
        QCOMPARE(espera->item(0, 0)->text(), QString::number(idBea));
        emit espera->itemDoubleClicked(espera->item(0, 1));
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes,
                 QStringList{"No se encuentra el expediente | La mujer ya no está en la base de "
                             "datos. Actualice las listas."});
        QVERIFY(conductor.inesperados.isEmpty());
        // The failed opening also drops her from the in-memory map.
        QVERIFY(!(*entorno)->mapaMujeres.contains(idBea));
    }

    void informesConLosAnnosDeLosRegistros()
    {
        abrirVentana();
        OA::datosMujer ana = (*entorno)->mapaMujeres.value(idAna);
        ana.estadoEnBaseDatos = 2;
        // Ana is stored with year 2023. After the refresh, the reports window offers only that
        // year besides the all-years entry, and its professional filter starts on Todas.
        ana.annoAtencion = 2023;
        QVERIFY(pruebas::sembrarMujeres(*entorno, {ana}));
        ventana->findChild<QPushButton *>("updateTablas")->click();
        QStringList annos;
        QString profesional;
        const guardia g = alAparecerVentana([&](QWidget *w) {
            auto *c = w->findChild<QComboBox *>("comboBox");
            for (int i = 0; i < c->count(); ++i)
                annos << c->itemText(i);
            profesional = w->findChild<QComboBox *>("profesionalMesInforme")->currentText();
            w->close();
        });
        ventana->findChild<QPushButton *>("Informes")->click();
        QCOMPARE(annos, QStringList({"Todos los años", "2023"}));
        QCOMPARE(profesional, QStringLiteral("Todas"));
    }

    // Quitting archives the session log and returns from the event loop; a
    // user without a files folder gets it in the program's data folder.
    void salir_data()
    {
        QTest::addColumn<bool>("conCarpeta");
        QTest::newRow("carpeta del usuario") << true;
        QTest::newRow("sin carpeta de usuario") << false;
    }

    void salir()
    {
        QFETCH(bool, conCarpeta);
        abrirVentana();
        QTemporaryDir datos;
        (*entorno)->carpetaDatos = datos.path();
        if (!conCarpeta)
            (*entorno)->usuarioActual.carpetaFicheros.clear();
        // The expected archive path is Log/ followed by the year, the month and the current log
        // file's name, under the user's folder or the data folder.
        const QString destino = (conCarpeta ? carpetaUsuario.path() : datos.path()) + "/Log/"
            + QDate::currentDate().toString("yyyy") + "/" + QDate::currentDate().toString("MM")
            + "/" + QFileInfo(entorno->rutaLog()).fileName();
        // Removed first, so that only this run's archive can pass the final check.
        QFile::remove(destino);

        // Clicked once exec is running, because quitting is expected to end that loop with 0.
        QTimer::singleShot(0, ventana.get(),
                           [this] { ventana->findChild<QPushButton *>("salidaButton")->click(); });
        QTimer seguro;
        seguro.setSingleShot(true);
        // Ends the loop with 99 after 10 s, so a quit that never returns fails the comparison with
        // 0 instead of hanging.
        connect(&seguro, &QTimer::timeout, [] { QApplication::exit(99); });
        seguro.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(ventana->programaTerminado());
        QVERIFY(!ventana->isVisible());
        QVERIFY2(QFileInfo::exists(destino), qPrintable(destino));
    }
};

QTEST_MAIN(tst_mainWindow)
#include "tst_mainWindow.moc"
