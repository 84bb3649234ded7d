// The report window over case files seeded through the real store: the year
// list, users who read nothing, the records kept and the report class for each
// year and period, the buttons' refusals, the report button, and the monthly
// attention table of its first tab.

#include <QtTest>

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "entornoPruebas.h"
#include "pruebasOffice.h"
#include "registrosPrueba.h"
#include "reports/Memoria2022.h"
#include "reports/Memoria2023.h"
#include "reports/Memoria2025.h"
#include "reports/ventanaTablaInforme.h"
#include "reports/vistaInformes.h"
#include "settings.h"
#include "widgetsPrueba.h"

using datosMujer = objetoAuxiliar::datosMujer;
using datosCita = objetoAuxiliar::datosCita;

namespace {

// Expected text of the message box shown when a button needs a chosen year; pulsarYVer records a
// box as its text and informative text joined by " | ", so each constant holds both halves in that
// form.
const QString sinAnno
    = QStringLiteral("Año no Seleccionado | Para obtener estos datos hay que elegir un año");
// Expected refusal for tables the tests treat as starting in 2024; negativasDeLosBotones expects
// it for 2021, 2022 and 2023.
const QString noDisponible
    = QStringLiteral("Tabla no disponible | Solo con datos del 2024 en adelante");

// Builds an appointment through pruebas::cita at 10:00 on the given day, then sets attendance and
// type; only A's first appointment passes a type, every other call keeps the default 5.
datosCita citaEn(quint64 id, const QDate &fecha, int profesional, int acude, int tipo = 5)
{
    datosCita c = pruebas::cita(id, QDateTime(fecha, QTime(10, 0)), profesional);
    c.acude = acude;
    c.tipoCita = tipo;
    return c;
}

// Builds a seeded case whose name is "Nombre<n>" with surname "Apellido"; the workbook test later
// expects "Apellido , Nombre1" for n = 1. The file number is narrowed to quint8, so values above
// 255 would wrap.
datosMujer caso(quint64 id, int expediente, int annoAtencion, const QDate &primera, int n)
{
    datosMujer m
        = pruebas::mujer(id, QStringLiteral("Nombre%1").arg(n), QStringLiteral("Apellido"), n);
    m.expediente = quint8(expediente);
    m.annoAtencion = annoAtencion;
    m.fechaPrimeraAtencion = primera;
    return m;
}

// A: a woman of 2022 (first attention in March with the lawyer, a psychology
// appointment in September); B: a child of 2023; C: an Expediente_0 case of
// 2021; D: no year; E: a year still to come.
QList<datosMujer> sembradas()
{
    // A has two appointments, March with professional 5 (attended) and September with professional
    // 3 (not attended); the monthly table and workbook tests count exactly these.
    datosMujer a = caso(1001, 1, 2022, QDate(2022, 3, 2), 1);
    a.citas << citaEn(1001, QDate(2022, 3, 2), 5, objetoAuxiliar::Si,
                      objetoAuxiliar::Primera_Atencion)
            << citaEn(1001, QDate(2022, 9, 10), 3, objetoAuxiliar::No);
    // B's first attention and only appointment both fall in May, so a second-semester filter
    // leaves B out.
    datosMujer b = caso(1002, 3, 2023, QDate(2023, 5, 5), 2);
    b.citas << citaEn(1002, QDate(2023, 5, 5), 6, objetoAuxiliar::Si);
    datosMujer c = caso(1003, objetoAuxiliar::Expediente_0, 2021, QDate(2021, 2, 2), 3);
    c.citas << citaEn(1003, QDate(2021, 2, 2), 1, objetoAuxiliar::Si);
    // D's year of 1900 gives the year combo no entry; annosYRegistros expects only 2021 to 2023
    // listed.
    datosMujer d = caso(1004, 1, 1900, QDate(1900, 1, 1), 4);
    // E's year is always one past the current year, so it never shows in the year list either.
    datosMujer e = caso(1005, 1, QDate::currentDate().year() + 1, QDate(1900, 1, 1), 5);
    return {a, b, c, d, e};
}

// What Qt said while a window was built.
QStringList &avisosQt()
{
    // Static storage lets the capture-less lambda given to qInstallMessageHandler reach the list,
    // since a plain function pointer cannot capture.
    static QStringList avisos;
    return avisos;
}

// Returns a combo's item texts in order, so lists can be compared whole.
QStringList items(QComboBox *combo)
{
    QStringList textos;
    for (int i = 0; i < combo->count(); ++i)
        textos << combo->itemText(i);
    return textos;
}

} // namespace

// Each test builds a fresh environment and window through abrir; cleanup drops both so no state
// passes between tests.
class tst_vistaInformes : public QObject
{
    Q_OBJECT

    std::unique_ptr<pruebas::EntornoSettings> entorno;
    // The window is built over entorno->settings(), so cleanup resets it before entorno.
    std::unique_ptr<vistaInformes> ventana;

    // Opens the window as the main window does.
    void abrir(quint8 tipoUsuario = objetoAuxiliar::Admin)
    {
        // A new environment per call, with the given user type, seeded with the five cases of
        // sembradas before the window reads them.
        entorno = std::make_unique<pruebas::EntornoSettings>(tipoUsuario);
        QVERIFY(pruebas::sembrarMujeres(*entorno, sembradas()));
        ventana = std::make_unique<vistaInformes>(entorno->settings(), nullptr);
        // The tests read registros, the year combo and the report objects only after this second
        // step, which mirrors how the main window opens it.
        ventana->inicializarInforme();
    }

    void elegirAnno(const QString &texto)
    {
        pruebas::escribir(ventana.get(), QStringLiteral("comboBox"), texto);
    }

    void elegirPeriodo(int indice)
    {
        // Index 0 is "Anual", 1 the first semester and 2 the second, as formulario checks.
        pruebas::widget<QComboBox>(ventana.get(), QStringLiteral("periodoInforme"))
            ->setCurrentIndex(indice);
    }

    // Clicks a button and returns what the modal windows that opened said
    // (message boxes) or were (other windows, by object name).
    QStringList pulsarYVer(const QString &boton, int ventanas = 1)
    {
        // One response is queued per expected window before the click, because the windows are
        // modal and would otherwise block pulsar.
        pruebas::ConductorDialogos conductor;
        QStringList vistas;
        for (int i = 0; i < ventanas; ++i)
            conductor.responder([&](QWidget *w) {
                // Message boxes are accepted and other dialogs rejected, so each modal loop ends
                // and control returns to the test.
                if (auto *caja = qobject_cast<QMessageBox *>(w)) {
                    vistas << caja->text() + QStringLiteral(" | ") + caja->informativeText();
                    caja->accept();
                    return;
                }
                vistas << w->objectName();
                static_cast<QDialog *>(w)->reject();
            });
        pruebas::pulsar(ventana.get(), boton);
        conductor.esperarTerminado();
        // Windows nobody expected are appended, so an extra dialog makes the caller's comparison
        // fail instead of going unseen.
        vistas << conductor.inesperados;
        return vistas;
    }

    // Presses "Generar Informe" and cancels the save dialog it opens; the
    // dialog's title ("" when none opened).
    QString dialogoDelInforme()
    {
        pruebas::ConductorDialogos conductor;
        QString titulo;
        // Every window is rejected, but only a file dialog sets the title; a message box in its
        // place leaves the result empty.
        conductor.responder([&](QWidget *w) {
            if (qobject_cast<QFileDialog *>(w))
                titulo = w->windowTitle();
            static_cast<QDialog *>(w)->reject();
        });
        pruebas::pulsar(ventana.get(), QStringLiteral("generarInformeAnual"));
        conductor.esperarTerminado();
        return titulo;
    }

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }

    // Clearing the table hook before and after each test keeps the one tablaMensual installs,
    // which captures its locals by reference, from outliving that test.
    void init() { sustituirEjecucionTabla(nullptr); }

    void cleanup()
    {
        sustituirEjecucionTabla(nullptr);
        // Window first, then the environment it was built over.
        ventana.reset();
        entorno.reset();
    }

    void formulario()
    {
        abrir();
        QCOMPARE(ventana->windowTitle(), QStringLiteral("Generacion Memoria Anual"));
        QVERIFY(!ventana->windowIcon().isNull());
        QCOMPARE(ventana->font().pointSize(), 9);
        auto *pestannas = pruebas::widget<QTabWidget>(ventana.get(), QStringLiteral("tabWidget"));
        QCOMPARE(pestannas->count(), 12);
        QCOMPARE(pestannas->currentIndex(), 0);
        QCOMPARE(pestannas->tabText(0), QStringLiteral("Seguimiento Mensual"));
        QCOMPARE(pestannas->tabText(2), QStringLiteral("B.\tAnálisis de la demanda "));
        QCOMPARE(pestannas->tabText(11), QStringLiteral("1.2.4 Concesion Ayudas Economicas"));
        // 47 statistics buttons, the report, close and table buttons.
        QCOMPARE(ventana->findChildren<QPushButton *>().size(), 50);
        // Every slot finds its widget by name: a button renamed in the form
        // would otherwise be dead without a word.
        avisosQt().clear();
        // Qt's connectSlotsByName warns when a slot named after a widget finds no match; capturing
        // messages while a second window is built turns such warnings into a failing comparison.
        const QtMessageHandler anterior = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &m) { avisosQt() << m; });
        {
            // The inner scope destroys this window before the previous handler is restored.
            vistaInformes otra(entorno->settings(), nullptr);
        }
        // Restored before any comparison so failures print through the normal handler.
        qInstallMessageHandler(anterior);
        QCOMPARE(avisosQt().filter(QStringLiteral("connectSlotsByName")), QStringList());
        QCOMPARE(pruebas::leer(ventana.get(), QStringLiteral("hijosVisitasPaternas")),
                 QStringLiteral("Hij@s con Visitas Paternas"));
        QCOMPARE(items(pruebas::widget<QComboBox>(ventana.get(), QStringLiteral("periodoInforme"))),
                 (QStringList{"Anual", "1º Semestre", "2º Semestre"}));
        QCOMPARE(items(pruebas::widget<QComboBox>(ventana.get(), QStringLiteral("mesAtenciones")))
                     .size(),
                 14);
        QCOMPARE(pruebas::leer(ventana.get(), QStringLiteral("profesionalMesInforme")),
                 QStringLiteral("Todas"));
        // By default the custom range runs from today to one month later.
        QCOMPARE(pruebas::widget<QDateEdit>(ventana.get(), QStringLiteral("desdeFecha"))->date(),
                 QDate::currentDate());
        QCOMPARE(pruebas::widget<QDateEdit>(ventana.get(), QStringLiteral("hastaFecha"))->date(),
                 QDate::currentDate().addMonths(1));

        // The custom range shows only for "Personalizado".
        auto *rango = pruebas::widget<QFrame>(ventana.get(), QStringLiteral("rangoPersonalizado"));
        // Hidden until "Personalizado" is chosen in mesAtenciones, and hidden again for a named
        // month.
        QVERIFY(rango->isHidden());
        pruebas::escribir(ventana.get(), QStringLiteral("mesAtenciones"),
                          QStringLiteral("Personalizado"));
        QVERIFY(!rango->isHidden());
        pruebas::escribir(ventana.get(), QStringLiteral("mesAtenciones"), QStringLiteral("Marzo"));
        QVERIFY(rango->isHidden());
    }

    void annosYRegistros()
    {
        abrir();
        // All five seeded cases load for an administrator, but only the years of A, B and C (2021
        // to 2023) are offered; D's 1900 and E's future year add nothing.
        QCOMPARE(ventana->registros.size(), 5);
        QCOMPARE(items(pruebas::widget<QComboBox>(ventana.get(), QStringLiteral("comboBox"))),
                 (QStringList{"Todos los años", "2021", "2022", "2023"}));
        // With no year chosen the window's year is 0 while the 2025 report object already exists
        // and counts all five cases.
        QCOMPARE(ventana->anno, 0);
        QVERIFY(ventana->memoria2025);
        QCOMPARE(ventana->memoria2025->anno, 2025);
        QCOMPARE(ventana->memoria2025->totalMujeres, 5);
    }

    void usuariosQueNoLeen_data()
    {
        // Both user types are expected to load no records at all.
        QTest::addColumn<int>("tipo");
        QTest::newRow("Limit") << int(objetoAuxiliar::Limit);
        QTest::newRow("Dev") << int(objetoAuxiliar::Dev);
    }

    void usuariosQueNoLeen()
    {
        QFETCH(int, tipo);
        abrir(quint8(tipo));
        QVERIFY(ventana->registros.isEmpty());
        QCOMPARE(items(pruebas::widget<QComboBox>(ventana.get(), QStringLiteral("comboBox"))),
                 QStringList{"Todos los años"});
        QCOMPARE(ventana->memoria2025->totalMujeres, 0);
    }

    void registrosYClasePorAnnoYPeriodo()
    {
        abrir();
        elegirAnno(QStringLiteral("2022"));
        QCOMPARE(ventana->anno, 2022);
        // Choosing 2022 keeps A alone and builds the 2022 report object over that one case.
        QCOMPARE(ventana->registrosFiltrados.keys(), QList<quint64>{1001});
        QVERIFY(ventana->memoria2022);
        QCOMPARE(ventana->memoria2022->anno, 2022);
        QCOMPARE(ventana->memoria2022->totalMujeres, 1);
        // Both date edits are moved into the year.
        QCOMPARE(
            pruebas::widget<QDateEdit>(ventana.get(), QStringLiteral("hastaFecha"))->maximumDate(),
            QDate(2022, 12, 31));
        QVERIFY(pruebas::widget<QDateEdit>(ventana.get(), QStringLiteral("desdeFecha"))->date()
                <= QDate(2022, 12, 31));

        // The second semester still keeps A, whose September appointment falls in it.
        elegirPeriodo(2);
        QCOMPARE(ventana->memoria2022->periodo, 2);
        QCOMPARE(ventana->registrosFiltrados.keys(), QList<quint64>{1001});

        // The period stays on the second semester across the year change, so 2023 keeps nothing:
        // B's dates are all in May; going back to "Anual" brings B in.
        elegirAnno(QStringLiteral("2023"));
        QCOMPARE(ventana->registrosFiltrados.keys(), QList<quint64>{});
        QCOMPARE(ventana->memoria2023->anno, 2023);
        elegirPeriodo(0);
        QCOMPARE(ventana->registrosFiltrados.keys(), QList<quint64>{1002});

        // 2021 is served by the 2025 class; its only case is an Expediente_0.
        elegirAnno(QStringLiteral("2021"));
        // 2021 has no class of its own and the 2025 object answers; it counts 0 because C, the
        // only 2021 case, is an Expediente_0.
        QCOMPARE(ventana->memoria2025->anno, 2025);
        QCOMPARE(ventana->memoria2025->totalMujeres, 0);

        // "Todos los años" takes every record; a half year then drops the
        // Expediente_0 case, and choosing "Todos los años" again brings it back.
        elegirAnno(QStringLiteral("Todos los años"));
        // With all years, "Anual" keeps all five; the first semester drops only 1003, the
        // Expediente_0 case.
        QCOMPARE(ventana->registrosFiltrados.size(), 5);
        elegirPeriodo(1);
        QCOMPARE(ventana->registrosFiltrados.keys(), (QList<quint64>{1001, 1002, 1004, 1005}));
        // The period combo is still on index 1 here, so re-choosing the year is what brings 1003
        // back.
        elegirAnno(QStringLiteral("2022"));
        elegirAnno(QStringLiteral("Todos los años"));
        QCOMPARE(ventana->registrosFiltrados.size(), 5);
    }

    void unObjetoPorClase()
    {
        abrir();
        elegirAnno(QStringLiteral("2022"));
        // QPointer turns null when the object it tracks is deleted, so it shows whether the 2022
        // object was replaced.
        QPointer<Memoria> primero = ventana->memoria2022.get();
        QPointer<Memoria> de2025 = ventana->memoria2025.get();
        // Five rounds, each setting period i % 3 and then leaving 2022 and returning, which
        // rebuilds the 2022 object.
        for (int i = 0; i < 5; ++i) {
            elegirPeriodo(i % 3);
            elegirAnno(QStringLiteral("2023"));
            elegirAnno(QStringLiteral("2022"));
        }
        QVERIFY(primero.isNull());
        QVERIFY(ventana->memoria2022);
        // The last round set period 4 % 3 = 1, and the rebuilt 2022 object carries it.
        QCOMPARE(ventana->memoria2022->periodo, 4 % 3);
        // The 2025 object was not touched while no year it serves was chosen.
        QCOMPARE(de2025.data(), static_cast<Memoria *>(ventana->memoria2025.get()));
        QPointer<Memoria> ultimo = ventana->memoria2022.get();
        // Destroying the window must delete both report objects, so the window owns them.
        ventana.reset();
        QVERIFY(ultimo.isNull());
        QVERIFY(de2025.isNull());
    }

    void negativasDeLosBotones()
    {
        abrir();
        // No year: the E to H buttons refuse; the others show the 2025
        // class's tables, those that begin in 2024 too.
        for (const QString boton :
             {"asistenciaPsicologicaMujeres", "causaBajaAsesoriaPsicologiaMenor", "atencionSocial",
              "evolucionMensualJuridica"})
            QCOMPARE(pulsarYVer(boton), QStringList{sinAnno});
        // These open a ventanaTablaInforme dialog even with no year.
        for (const QString boton : {"procedencia", "centroEmergencia", "hijosVisitasPaternas"})
            QCOMPARE(pulsarYVer(boton), QStringList{"ventanaTablaInforme"});

        // 2023: the tables that begin in 2024 are refused; its own statistics
        // show their tables.
        elegirAnno(QStringLiteral("2023"));
        // Under 2023 these three tables are refused, while a statistic of the year opens its
        // table.
        for (const QString boton :
             {"AtencionFamiliaresVictimaMortal", "hijosVisitasPaternas", "centroEmergencia"})
            QCOMPARE(pulsarYVer(boton), QStringList{noDisponible});
        QCOMPARE(pulsarYVer(QStringLiteral("asistenciaPsicologicaMujeres")),
                 QStringList{"ventanaTablaInforme"});

        elegirAnno(QStringLiteral("2021"));
        QCOMPARE(pulsarYVer(QStringLiteral("hijosVisitasPaternas")), QStringList{noDisponible});
        QCOMPARE(pulsarYVer(QStringLiteral("objetoDeAyudas")), QStringList{"ventanaTablaInforme"});

        // 2022: its own class answers (its table, or the window of a statistic
        // still without a body).
        elegirAnno(QStringLiteral("2022"));
        QCOMPARE(pulsarYVer(QStringLiteral("centroEmergencia")), QStringList{noDisponible});
        // Exactly one window must open; either the "derivaciones" dialog or a table window passes.
        const QStringList vista = pulsarYVer(QStringLiteral("derivaciones"));
        QCOMPARE(vista.size(), 1);
        QVERIFY2(vista.first() == QLatin1String("derivaciones")
                     || vista.first() == QLatin1String("ventanaTablaInforme"),
                 qPrintable(vista.first()));
    }

    void botonDelInforme()
    {
        abrir();
        elegirAnno(QStringLiteral("2022"));
        // The annual run of 2022 asks for the target file.
        QCOMPARE(dialogoDelInforme(), QStringLiteral("Fichero Destino"));
        // The start of the 2022 annual export is checked in the environment's log, besides the
        // save dialog.
        QVERIFY(entorno->logContiene(
            QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2022")));

        // Its semester run has no template.
        elegirPeriodo(1);
        QCOMPARE(pulsarYVer(QStringLiteral("generarInformeAnual")),
                 QStringList{QStringLiteral("Informe no disponible | No hay plantilla de informe "
                                            "para el año y el periodo elegidos")});
        // The 2023 semester run asks for the target file too.
        elegirAnno(QStringLiteral("2023"));
        QCOMPARE(dialogoDelInforme(), QStringLiteral("Fichero Destino"));
        // "Todos los años" runs the 2025 report: its save dialog, its start
        // line.
        elegirAnno(QStringLiteral("Todos los años"));
        // Back to "Anual" before the all-years run, which exports the 2025 report.
        elegirPeriodo(0);
        QCOMPARE(dialogoDelInforme(), QStringLiteral("Fichero Destino"));
        QVERIFY(entorno->logContiene(
            QStringLiteral("Comienzo de la Exportacion de la Memoria Anual 2025")));
    }

    void tablaMensual()
    {
        abrir();
        // Without a chosen year the monthly table refuses like the other statistics.
        QCOMPARE(pulsarYVer(QStringLiteral("seguimientoMensualButton")), QStringList{sinAnno});

        elegirAnno(QStringLiteral("2022"));
        pruebas::escribir(ventana.get(), QStringLiteral("mesAtenciones"), QStringLiteral("Marzo"));
        QString titulo;
        QList<QStringList> filas;
        // The hook runs in place of showing the table dialog, recording its title and every cell
        // of tablaInforme row by row.
        sustituirEjecucionTabla([&](QDialog &d) {
            titulo = d.windowTitle();
            const QAbstractItemModel *m
                = pruebas::widget<QTableView>(&d, QStringLiteral("tablaInforme"))->model();
            for (int f = 0; f < m->rowCount(); ++f) {
                QStringList fila;
                for (int c = 0; c < m->columnCount(); ++c)
                    fila << m->index(f, c).data().toString();
                filas << fila;
            }
        });
        pruebas::pulsar(ventana.get(), QStringLiteral("seguimientoMensualButton"));
        QCOMPARE(titulo, QStringLiteral("Tabla Recogida Datos de Atencion en el mes de Marzo"));
        // The table has one extra column when muestraCoordinadora holds for the installation type:
        // 10 instead of 9.
        const int columnas = ventanaInformes::muestraCoordinadora(
                                 entorno->settings()->datosInstalacion.tipoInstalacion)
            ? 10
            : 9;
        // Three rows, the last being the totals; its first six cells are compared.
        QCOMPARE(filas.size(), 3);
        QCOMPARE(filas.last().size(), columnas);
        // For March only A's March appointment counts.
        QCOMPARE(filas.last().mid(0, 6), (QStringList{"Total", "1", "1", "0", "0", "1"}));

        // A custom range with every professional: the table over the range.
        pruebas::escribir(ventana.get(), QStringLiteral("mesAtenciones"),
                          QStringLiteral("Personalizado"));
        pruebas::escribir(ventana.get(), QStringLiteral("desdeFecha"), QDate(2022, 3, 1));
        pruebas::escribir(ventana.get(), QStringLiteral("hastaFecha"), QDate(2022, 9, 30));
        filas.clear();
        pruebas::pulsar(ventana.get(), QStringLiteral("seguimientoMensualButton"));
        QCOMPARE(titulo,
                 QStringLiteral("Tabla Recogida Datos de Atencion en el rango "
                                "Personalizado 01/03/2022 - 30/09/2022"));
        // Widening the range to March–September adds A's September appointment, which turns the
        // fifth cell from 0 to 1.
        QCOMPARE(filas.last().mid(0, 6), (QStringList{"Total", "1", "1", "0", "1", "1"}));

        // One professional chosen: her attentions workbook instead, whose
        // save dialog opens.
        pruebas::escribir(ventana.get(), QStringLiteral("profesionalMesInforme"),
                          entorno->settings()->mapaTipoProfesional.value(5));
        titulo.clear();
        QString dialogo;
        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            dialogo = w->windowTitle();
            static_cast<QDialog *>(w)->reject();
        });
        pruebas::pulsar(ventana.get(), QStringLiteral("seguimientoMensualButton"));
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(dialogo, QStringLiteral("Fichero Destino"));
        // The table hook never ran, so its title stays empty.
        QVERIFY(titulo.isEmpty());
    }

    // The workbook of one professional over the window's records: the empty
    // selection box, then the saved workbook as a reader of .xlsx files sees it.
    void libroProfesional()
    {
        abrir();
        elegirAnno(QStringLiteral("2022"));
        pruebas::escribir(ventana.get(), QStringLiteral("mesAtenciones"),
                          QStringLiteral("Personalizado"));
        pruebas::escribir(ventana.get(), QStringLiteral("desdeFecha"), QDate(2022, 1, 1));
        pruebas::escribir(ventana.get(), QStringLiteral("hastaFecha"), QDate(2022, 12, 31));
        const auto &profesionales = entorno->settings()->mapaTipoProfesional;

        // The psychologist's only appointment is in September: none in the first half.
        elegirPeriodo(1);
        pruebas::escribir(ventana.get(), QStringLiteral("profesionalMesInforme"),
                          profesionales.value(3));
        QCOMPARE(
            pulsarYVer(QStringLiteral("seguimientoMensualButton")),
            QStringList{"Lista Vacia | No hay ninguna cita en las fechas que has seleccionado"});

        elegirPeriodo(0);
        // The workbook is saved in a temporary folder that is removed when the test ends.
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QString propuesto;
        pruebas::ConductorDialogos conductor;
        // Expected to collect the URLs opened after saving, so the test can see exactly the saved
        // file.
        pruebas::CapturaUrls captura;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Fichero Destino"));
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Excel (*.xlsx)")});
            // The proposed name is read before it is replaced, then the folder and name are set
            // and the dialog accepted.
            propuesto = pruebas::leer(d, QStringLiteral("fileNameEdit"));
            d->setDirectory(carpeta.path());
            pruebas::escribir(d, QStringLiteral("fileNameEdit"), QStringLiteral("Psicologia"));
            static_cast<QDialog *>(d)->accept();
        });
        pruebas::pulsar(ventana.get(), QStringLiteral("seguimientoMensualButton"));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(propuesto, QStringLiteral("Atenciones Profesional ") + profesionales.value(3));
        // Only "Psicologia" was typed, yet the saved file carries the .xlsx suffix of the dialog's
        // single filter.
        const QString ruta = carpeta.filePath(QStringLiteral("Psicologia.xlsx"));
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});

        QByteArray salida;
        QString error;
        // An outside Python script reads the saved workbook and prints JSON whose "cells" keys are
        // "sheet!cell"; the error text is shown if it fails.
        QVERIFY2(pruebasOffice::ejecutarPython(
                     QStringLiteral(BEXILO_SOURCE_DIR "/tests/office/leer_libro.py"), {ruta},
                     &salida, &error),
                 qPrintable(error));
        const QJsonObject celdas
            = QJsonDocument::fromJson(salida).object().value("cells").toObject();
        // Gives a cell of the "REGISTRO 2024" sheet as text, empty when the cell is absent.
        const auto valor = [&](const char *celda) {
            return celdas.value(QStringLiteral("REGISTRO 2024!") + QLatin1String(celda))
                .toObject()
                .value("value")
                .toVariant()
                .toString();
        };
        // Row 2 holds the one September appointment of A with professional 3, not attended.
        QCOMPARE(
            (QStringList{valor("A2"), valor("B2"), valor("C2"), valor("D2"), valor("E2"),
                         valor("F2")}),
            (QStringList{"1", "EXP-1", "Apellido , Nombre1", "Desconocida", "No", "10/09/2022"}));
        // Row 3 stays empty before the totals row, whose count in E4 is 1.
        QVERIFY(valor("A3").isEmpty());
        QCOMPARE(valor("A4"), QStringLiteral("Total:"));
        QCOMPARE(valor("E4"), QStringLiteral("1"));
    }
};

// Builds a main function that creates the application and runs every private slot as a test.
QTEST_MAIN(tst_vistaInformes)
#include "tst_vistaInformes.moc"
