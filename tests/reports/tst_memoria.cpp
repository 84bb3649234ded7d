// The report object: its table window (alignment, Ctrl+C, context menu,
// printing to a PDF), how it binds a statistic's result to a table, the log
// and the document, and its runs: cancelled, to a new file, over an existing
// file, failing, and without a template; the 2023 runs over their own
// templates. The yearly classes still without statistics show the "not yet
// available" window.

#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include "documentoLeido.h"
#include "entornoPruebas.h"
#include "ficherosPrueba.h"
#include "informesPrueba.h"
#include "plataforma/ventanas/impresora.h"
#include "pruebasOffice.h"
#include "registrosPrueba.h"
#include "reports/Memoria2022.h"
#include "reports/Memoria2023.h"
#include "reports/Memoria2025.h"
#include "reports/reglas/reglas2022.h"
#include "reports/reglas/reglas2023.h"
#include "reports/ventanaTablaInforme.h"
#include "settings.h"
#include "widgetsPrueba.h"

using datosMujer = objetoAuxiliar::datosMujer;

namespace {

// A report object on a table of rules the test writes, with the run steps
// open to the test.
class memoriaPrueba : public Memoria
{
public:
    // The base is always built for year 2022, whatever rules are passed, and the records are moved
    // in rather than copied; only the period comes through as given.
    memoriaPrueba(Settings *settings, QList<datosMujer> registros, int periodo,
                  const informes::reglasAnno *reglas)
        : Memoria(settings, std::move(registros), 2022, periodo)
    {
        // Set after the base constructor has run, so these rules take the place of the ones the
        // base chose. Only the pointer is kept, so the rules must outlive this object; each test
        // declares its rules before the report for that reason.
        reglasDelAnno = reglas;
    }
    using Memoria::ejecutarEstadistica;
    using Memoria::ejecutarMemoriaAnual;
    using Memoria::finalizarExportacion;
    using Memoria::iniciarExportacion;
};

// The 2023 report with its run steps open to the test.
class memoria2023Prueba : public Memoria2023
{
public:
    using Memoria::ejecutarGrupo;
    using Memoria::finalizarExportacion;
    using Memoria::iniciarExportacion;
    using Memoria2023::Memoria2023;
};

// Answers the save dialog with a name typed in the folder (or cancels it
// when the name is empty); an existing file's overwrite question is answered.
void responderGuardar(pruebas::ConductorDialogos &conductor, const QString &carpeta,
                      const QString &nombre, bool sustituir = false, QString *propuesto = nullptr)
{
    // The handler runs later, when the dialog appears, so the folder, name and flags are copied
    // into it. The conductor and the string behind propuesto are held by reference and pointer, so
    // both must still exist when the dialog opens.
    conductor.responder([=, &conductor](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        // A failed QVERIFY inside the lambda only leaves the lambda, so the dialog is left open
        // and the test's wait on the conductor reports the failure.
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Fichero Destino"));
        QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Word (*.docx)")});
        // Read before anything is typed, so it holds the name the report proposed rather than the
        // one written below.
        if (propuesto)
            *propuesto = pruebas::leer(d, QStringLiteral("fileNameEdit"));
        // An empty name stands for Cancel, which drives the report down its cancelled path with no
        // file chosen.
        if (nombre.isEmpty()) {
            d->reject();
            return;
        }
        // The folder is set before the name is typed, so the typed name resolves inside that
        // test's own subfolder.
        d->setDirectory(carpeta);
        pruebas::escribir(d, QStringLiteral("fileNameEdit"), nombre);
        // Queued before accept, because accepting a name that already exists raises the overwrite
        // question at once, and it has to find its Yes waiting.
        if (sustituir)
            conductor.pulsarEnMensaje(QMessageBox::Yes);
        static_cast<QDialog *>(d)->accept();
    });
}

// The sections and runs of 2022 with one statistic body only, whatever
// bodies the year's own table holds: personasYServicios writes two of its
// cells, a label with markup and a log line; every other statistic has none.
informes::reglasAnno reglasConUnaEstadistica()
{
    // Starts from the real 2022 rules so sections, runs and templates stay those of 2022; only the
    // statistic bodies are replaced.
    informes::reglasAnno r = informes::reglas2022();
    // With every body removed, any statistic other than the one inserted below falls into the "not
    // available" window.
    r.estadisticas.clear();
    r.estadisticas.insert(
        QStringLiteral("personasYServicios"), [](const informes::contextoInforme &c) {
            informes::resultadoEstadistica res;
            // The log text carries the count, so with two women the log reads "contadas 2", which
            // the table test looks for.
            res.anotar(QStringLiteral("contadas %1").arg(c.mujeres.size()), Desconocidos);
            // Title and cell both hold markup characters, so the tests can see them reach the
            // window and the document unescaped and whole.
            res.tablas << informes::tablaInforme{
                QStringLiteral("Una <tabla>"),
                {QStringLiteral("Tipo"), QStringLiteral("Nº")},
                {{QStringLiteral("Pérez & <Hijas>"), QString::number(c.mujeres.size())}},
                false};
            // $A1$ gets the number of women; with two women the persons table's first count cell
            // reads "2".
            res.poner(QStringLiteral("$A1$"), c.mujeres.size());
            // Text rather than a number goes into $A6$, to show that "&" and "<>" land in the Word
            // cell as typed.
            res.poner(QStringLiteral("$A6$"), QStringLiteral("Pérez & <Hijas>"));
            return res;
        });
    return r;
}

} // namespace

// The temporary folder lives as long as the test object and is shared by all tests; each test
// makes its own subfolder, so folder-content checks only see that test's files.
class tst_memoria : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Runs before every test, so a hook set by one test never reaches the next one.
    void init()
    {
        // With nullptr the table window and the printer choice go back to their normal behaviour.
        sustituirEjecucionTabla(nullptr);
        sustituirEleccionImpresora(nullptr);
    }

    void ventanaDeTabla()
    {
        pruebas::EntornoSettings entorno;
        // An empty report for period 0 is enough here, since the counts come straight from the map
        // passed below.
        Memoria2022 memoria(entorno.settings(), {}, 0);
        // Only two months are given; the window still lists the whole year.
        QMap<QString, int> cuentas{{QStringLiteral("Enero"), 1}, {QStringLiteral("Febrero"), 2}};
        bool vista = false;
        // The hook receives the built dialog, so all checks run inside it; the flag set below
        // proves the hook was reached.
        sustituirEjecucionTabla([&](QDialog &d) {
            vista = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("Mensual"));
            QVERIFY(!d.windowIcon().isNull());
            QVERIFY(d.windowFlags() & Qt::WindowMaximizeButtonHint);
            auto *tabla = pruebas::widget<QTableView>(&d, QStringLiteral("tablaInforme"));
            QVERIFY(tabla->verticalHeader()->isHidden());
            QCOMPARE(tabla->editTriggers(), QAbstractItemView::NoEditTriggers);
            QCOMPARE(tabla->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(tabla->contextMenuPolicy(), Qt::CustomContextMenu);
            QCOMPARE(tabla->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
            const QAbstractItemModel *modelo = tabla->model();
            // Thirteen rows: the twelve months and a last row; with Enero 1 and Febrero 2 that
            // last row, 12, reads 3, the sum 1 + 2.
            QCOMPARE(modelo->rowCount(), 13);
            QCOMPARE(modelo->headerData(2, Qt::Horizontal).toString(),
                     QStringLiteral("Menores hijos de Victimas"));
            // The label column carries no alignment of its own, so it keeps the view's default.
            QCOMPARE(modelo->index(1, 0).data(Qt::TextAlignmentRole), QVariant());
            // 132 is Qt::AlignHCenter (4) plus Qt::AlignVCenter (128), so number cells are centred
            // both ways.
            QCOMPARE(modelo->index(1, 1).data(Qt::TextAlignmentRole).toInt(), 132);
            QCOMPARE(modelo->index(12, 1).data().toString(), QStringLiteral("3"));

            // Ctrl+C copies the first selected block only.
            tabla->selectionModel()->select(
                QItemSelection(modelo->index(0, 0), modelo->index(1, 1)),
                QItemSelectionModel::Select);
            // A second, separate block is added so the copy has two ranges and must take only the
            // first.
            tabla->selectionModel()->select(
                QItemSelection(modelo->index(5, 3), modelo->index(5, 3)),
                QItemSelectionModel::Select);
            // Emptied first so the comparison cannot pass on text left by an earlier copy.
            QGuiApplication::clipboard()->clear();
            auto *atajo = tabla->findChild<QShortcut *>();
            QVERIFY(atajo);
            QCOMPARE(atajo->key(), QKeySequence(QKeySequence::Copy));
            // The shortcut's signal is raised directly, without key events, so no focus or window
            // state matters.
            QVERIFY(QMetaObject::invokeMethod(atajo, "activated"));
            // Rows 0 and 1, columns 0 and 1: cells are joined by a tab and each row ends in a
            // newline, and cell (5, 3) is absent.
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     QStringLiteral("Enero\t1\nFebrero\t2\n"));

            // The context menu: copy, and print to a PDF.
            emit tabla->customContextMenuRequested(QPoint(4, 4));
            // The menu is created on the request and found by its object name, so it only exists
            // after the signal above.
            auto *menu = tabla->findChild<QMenu *>(QStringLiteral("menuTablaInforme"));
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 2);
            QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Copiar Seleccion"));
            QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Imprimir Tabla"));
            QGuiApplication::clipboard()->clear();
            // The copy action gives the same text as the shortcut, from the same selection.
            menu->actions().at(0)->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     QStringLiteral("Enero\t1\nFebrero\t2\n"));

            const QString cancelado = dir.filePath(QStringLiteral("cancelado.pdf"));
            // A printer choice answered with false stands for a cancelled dialog: nothing may be
            // written.
            sustituirEleccionImpresora([](QPrinter &, QWidget *) { return false; });
            menu->actions().at(1)->trigger();
            QVERIFY(!QFile::exists(cancelado));

            const QString pdf = dir.filePath(QStringLiteral("tabla.pdf"));
            // This time the choice is answered so that printing goes to the given path; the file
            // then begins with the PDF signature.
            sustituirEleccionImpresora(impresionEnPdf(pdf));
            menu->actions().at(1)->trigger();
            QVERIFY(pruebas::leerFichero(pdf).startsWith("%PDF"));
            // Closed here so the open menu does not outlive the dialog's check.
            menu->close();

            // The print slot reached from anything but a menu action prints nothing.
            QFile::remove(pdf);
            // Called through the meta-object so the slot has no sending action, the case the
            // existing comment above describes.
            QVERIFY(QMetaObject::invokeMethod(&memoria, "print"));
            QVERIFY(!QFile::exists(pdf));
        });
        // Only two of the five data arguments are filled; the others are passed empty.
        memoria.mostrarTablaMensualAtenciones(QStringLiteral("Mensual"), cuentas, {}, {}, {});
        QVERIFY(vista);
    }

    // The window opens with every label whole: wide enough for the columns,
    // which share its width, and rows as tall as their lines.
    void etiquetasEnteras()
    {
        // The first label spans two lines and the second one, so row heights can be compared.
        const informes::tablaInforme t{
            QStringLiteral("Etiquetas"),
            {QStringLiteral("Tipo"), QStringLiteral("Nº")},
            {{QStringLiteral("Mujeres victimas de violencia de genero\nAdultas"), "6"},
             {QStringLiteral("Totales"), "6"}},
            false};
        bool vista = false;
        sustituirEjecucionTabla([&](QDialog &d) {
            // Shown and exposed first, because column widths and row heights only settle once the
            // window is laid out on screen.
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            auto *tabla = pruebas::widget<QTableView>(&d, QStringLiteral("tablaInforme"));
            const QFontMetrics letra(tabla->font());
            // Column 0 must be wider than the longer line of the label, so no label is cut.
            QVERIFY(tabla->columnWidth(0) > letra.horizontalAdvance(
                        QStringLiteral("Mujeres victimas de violencia de genero")));
            // The two-line label needs at least two line heights, while the one-line "Totales" row
            // stays under that.
            QVERIFY(tabla->rowHeight(0) >= 2 * letra.height());
            QVERIFY(tabla->rowHeight(1) < 2 * letra.height());
            vista = true;
            d.close();
        });
        // Called as a free function with no parent; the hook above still receives its dialog.
        mostrarVentanaTabla(t, nullptr);
        QVERIFY(vista);
    }

    void estadisticaEnTablaLogYPendiente()
    {
        pruebas::EntornoSettings entorno;
        const informes::reglasAnno reglas = reglasConUnaEstadistica();
        // Two records, so the counted cell and the log line both carry 2.
        memoriaPrueba memoria(entorno.settings(), {pruebas::mujer(1), pruebas::mujer(2)}, 0,
                              &reglas);
        QList<QStringList> filas;
        QString titulo;
        sustituirEjecucionTabla([&](QDialog &d) {
            titulo = d.windowTitle();
            auto *modelo = pruebas::widget<QTableView>(&d, QStringLiteral("tablaInforme"))->model();
            for (int f = 0; f < modelo->rowCount(); ++f)
                filas << QStringList{modelo->index(f, 0).data().toString(),
                                     modelo->index(f, 1).data().toString()};
        });
        // false means the table is shown rather than only written into the document.
        memoria.ejecutarEstadistica(QStringLiteral("personasYServicios"), false);
        QCOMPARE(titulo, QStringLiteral("Una <tabla>"));
        // The model hands back the cell as typed, markup and all, and the title keeps its
        // "<tabla>".
        QCOMPARE(filas, (QList<QStringList>{{QStringLiteral("Pérez & <Hijas>"), "2"}}));
        // The Desconocidos category shows up in the log as "[ DESCONOCIDOS ]", followed by " - "
        // and the noted text.
        QVERIFY(entorno.logContiene(QStringLiteral("[ DESCONOCIDOS ] - contadas 2")));

        // A statistic without a body yet shows the "not available" window.
        pruebas::ConductorDialogos conductor;
        QString pendiente;
        conductor.responder([&](QWidget *w) {
            // The placeholder window is named after the statistic, which is how the test tells
            // which one was asked for.
            pendiente = w->objectName();
            QVERIFY(pruebas::existe<QLabel>(w, QStringLiteral("avisoPendiente")));
            static_cast<QDialog *>(w)->reject();
        });
        // procedencia lost its body when the bodies were cleared, so it falls into the placeholder
        // window.
        memoria.ejecutarEstadistica(QStringLiteral("procedencia"), false);
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(pendiente, QStringLiteral("procedencia"));
        // In fill mode it writes nothing and shows nothing.
        memoria.ejecutarEstadistica(QStringLiteral("procedencia"), true);
        // No dialog at all came up in fill mode; inesperados would hold any.
        QVERIFY(conductor.inesperados.isEmpty());
    }

    void reglasConElAnnoDelObjeto()
    {
        pruebas::EntornoSettings entorno;
        // Period 2 is July to December, so March falls outside and September inside.
        Memoria2022 segundo(entorno.settings(), {}, 2);
        QCOMPARE(segundo.anno, 2022);
        QCOMPARE(segundo.periodo, 2);
        QVERIFY(!segundo.enPeriodo(QDate(2022, 3, 1)));
        QVERIFY(segundo.enPeriodo(QDate(2022, 9, 1)));
        // The second half uses the 2022 semester template from the resources.
        QCOMPARE(segundo.crearPathFichero(),
                 QStringLiteral(":/datos/Memorias/MemoriaSemestreViolenciaTarsel2022.docx"));
        QCOMPARE(segundo.listaMeses.size(), 12);
        // The municipality name comes from the test settings and is the "Desarrollo" seen on the
        // reports' first line.
        QCOMPARE(segundo.datosAyuntamiento.nombreAyuntamiento, QStringLiteral("Desarrollo"));
        datosMujer nueva = pruebas::mujer(1);
        nueva.fechaPrimeraAtencion = QDate(2022, 1, 1);
        std::array<int, 3> c{};
        // A woman first attended on the first day of 2022 adds one to the first of the three
        // counters and nothing to the others.
        segundo.clasificarCaso(nueva, c);
        QCOMPARE(c, (std::array<int, 3>{1, 0, 0}));
        objetoAuxiliar::datosCita cita
            = pruebas::cita(1, QDateTime(QDate(2022, 9, 1), QTime(9, 0)), 1);
        cita.acude = objetoAuxiliar::No;
        // Counting without the flag takes every appointment, a missed one included and the same
        // one twice, so two copies give 2.
        QCOMPARE(segundo.contarCitas({cita, cita}, false), 2);
        // Code 1 is a social worker in the installation's list.
        QCOMPARE(segundo.contarCitas({cita}, true), 0);
        // The total counts records, so the same woman passed twice gives 2.
        QCOMPARE(Memoria2022(entorno.settings(), {nueva, nueva}, 0).totalMujeres, 2);
    }

    void cancelarNoDejaNada()
    {
        pruebas::EntornoSettings entorno;
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("cancelar"));
        Memoria2022 memoria(entorno.settings(), {}, 0);
        pruebas::ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        QString propuesto;
        // An empty name cancels; the proposed name is still captured before that.
        responderGuardar(conductor, carpeta, QString(), false, &propuesto);
        memoria.exportarMemoriaAnual();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        // The annual run proposes this name with no extension; ".docx" comes from the filter.
        QCOMPARE(propuesto, QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA"));
        QCOMPARE(pruebas::contenidoCarpeta(carpeta), QStringList());
        QVERIFY(captura.urls.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        // After a cancel no path is kept, so a later run starts with none.
        QVERIFY(memoria.pathFichero.isEmpty());
        const QStringList lineas = entorno.lineasLog();
        // Anchored at the end so it matches the annual start line of 2022 exactly.
        const int comienzo = lineas.indexOf(QRegularExpression(
            QStringLiteral(".*\\[ MEMORIA ANUAL \\] - Comienzo de la Exportacion de la Memoria "
                           "Anual 2022$")));
        // The save line is still written on cancel, with nothing after the colon, and after the
        // start line.
        const int fichero = lineas.indexOf(
            QRegularExpression(QStringLiteral(".*\\[ MEMORIA ANUAL \\] - Fichero Guardado en: $")));
        QVERIFY(comienzo >= 0);
        QVERIFY(fichero > comienzo);
    }

    void informeAnual()
    {
        pruebas::EntornoSettings entorno;
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("anual"));
        const informes::reglasAnno reglas = reglasConUnaEstadistica();
        memoriaPrueba memoria(entorno.settings(), {pruebas::mujer(1), pruebas::mujer(2)}, 0,
                              &reglas);
        pruebas::ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        responderGuardar(conductor, carpeta, QStringLiteral("Memoria 2022"));
        // The whole annual run: dialog, statistics, document and save.
        memoria.ejecutarMemoriaAnual();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));

        // The extension is added to the typed name.
        const QString ruta = carpeta + QStringLiteral("/Memoria 2022.docx");
        QCOMPARE(memoria.pathFichero, ruta);
        QCOMPARE(pruebas::contenidoCarpeta(carpeta),
                 QStringList{QStringLiteral("Memoria 2022.docx")});
        // The saved file is readable and writable by its owner only, with no group or other bits.
        QCOMPARE(QFile::permissions(ruta),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        // Exactly one URL is captured, the saved file's, so the new report is handed on once.
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(entorno.logContiene(QStringLiteral("Fichero Guardado en: ") + ruta));

        const documentoLeido d = documentoLeido::leer(ruta);
        QVERIFY2(d.abierto, qPrintable(d.error));
        QVERIFY(d.parrafos.contains(QStringLiteral("Ayuntamiento de Desarrollo")));
        QVERIFY(d.parrafos.contains(QStringLiteral("- AÑO 2022 -")));
        // The persons table: women's row, new and in intervention.
        QCOMPARE(d.tablas.first().at(2).mid(0, 3),
                 (QStringList{QStringLiteral("Mujeres víctimas adultas"), QStringLiteral("2"),
                              QStringLiteral("Pérez & <Hijas>")}));
        // The logo in the PNG slot, the fixed JPEG as the template has it.
        QVERIFY(informesPrueba::conLogoMunicipio(ruta, QStringLiteral("word/media/image2.png")));
        QTemporaryDir plantilla;
        const QString copia = plantilla.filePath(QStringLiteral("p.docx"));
        // The template is read from a copy on disk so its package entries can be compared entry by
        // entry.
        QVERIFY(QFile::copy(memoria.crearPathFichero(), copia));
        QCOMPARE(pruebasOffice::entradaPaquete(ruta, QStringLiteral("word/media/image1.jpeg")),
                 pruebasOffice::entradaPaquete(copia, QStringLiteral("word/media/image1.jpeg")));

        // LibreOffice opens the report too and reads the same first line and label.
        if (pruebasOffice::libreOffice().isEmpty())
            QSKIP("LibreOffice no está instalado");
        QTemporaryDir convertido;
        QString error;
        // Converted to plain UTF-8 text, so a second program confirms the file is a readable
        // document.
        QVERIFY2(pruebasOffice::convertirConLibreOffice(
                     ruta, QStringLiteral("txt:Text (encoded):UTF8"), convertido.path(), &error),
                 qPrintable(error));
        // The converter names its output after the input, so "Memoria 2022" gives "Memoria
        // 2022.txt".
        const QString texto = QString::fromUtf8(
            pruebas::leerFichero(convertido.filePath(QStringLiteral("Memoria 2022.txt"))));
        QVERIFY(texto.contains(QStringLiteral("Ayuntamiento de Desarrollo")));
        QVERIFY(texto.contains(QStringLiteral("Pérez & <Hijas>")));
    }

    void sobrescribirYFallar()
    {
        pruebas::EntornoSettings entorno;
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("sobrescribir"));
        const QString ruta = carpeta + QStringLiteral("/Informe.docx");
        // The old file is not a document at all; only its bytes are compared later.
        const QByteArray anterior("informe anterior, entero");
        QVERIFY(pruebas::escribirFichero(ruta, anterior));
        const informes::reglasAnno reglas = reglasConUnaEstadistica();

        // A failure after the statistics (the text cannot be saved): the box,
        // the old file whole, nothing else left, the cursor back.
        {
            memoriaPrueba memoria(entorno.settings(), {}, 0, &reglas);
            pruebas::ConductorDialogos conductor;
            pruebas::CapturaUrls captura;
            responderGuardar(conductor, carpeta, QStringLiteral("Informe.docx"), true);
            // Starting the run shows the save dialog, answered with Yes to overwrite, and leaves
            // the wait cursor on until the end.
            QVERIFY(memoria.iniciarExportacion(QStringLiteral("Informe")));
            QVERIFY(QGuiApplication::overrideCursor());
            // Unclosed XML as the document text makes the save step fail.
            memoria.exportWord.setTextoDocumento("<w:document><sin cerrar");
            // Queued before the run ends so the error box it raises gets dismissed.
            conductor.pulsarEnMensaje();
            memoria.finalizarExportacion();
            QVERIFY(conductor.esperarTerminado());
            QVERIFY(conductor.mensajes.last().startsWith(
                QStringLiteral("Error al guardar el fichero")));
            // Byte for byte the same, so a failed save leaves the earlier file as it was.
            QCOMPARE(pruebas::leerFichero(ruta), anterior);
            // No temporary or half-written file is left beside it.
            QCOMPARE(pruebas::contenidoCarpeta(carpeta),
                     QStringList{QStringLiteral("Informe.docx")});
            QVERIFY(captura.urls.isEmpty());
            QVERIFY(!QGuiApplication::overrideCursor());
        }

        // Confirmed overwrite: the whole run replaces the file.
        memoriaPrueba memoria(entorno.settings(), {pruebas::mujer(1)}, 0, &reglas);
        pruebas::ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        responderGuardar(conductor, carpeta, QStringLiteral("Informe.docx"), true);
        memoria.ejecutarMemoriaAnual();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(pruebas::contenidoCarpeta(carpeta), QStringList{QStringLiteral("Informe.docx")});
        // Replaced, and the new file opens as a document.
        QVERIFY(pruebas::leerFichero(ruta) != anterior);
        QVERIFY(documentoLeido::leer(ruta).abierto);
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
    }

    void carpetaQueNoExiste()
    {
        pruebas::EntornoSettings entorno;
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("sinCarpeta"));
        Memoria2022 memoria(entorno.settings(), {}, 0);
        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            // A folder that goes away while the dialog is open.
            QDir(carpeta).mkpath(QStringLiteral("borrada"));
            d->setDirectory(carpeta + QStringLiteral("/borrada"));
            pruebas::escribir(d, QStringLiteral("fileNameEdit"), QStringLiteral("Informe"));
            QDir(carpeta + QStringLiteral("/borrada")).removeRecursively();
            static_cast<QDialog *>(d)->accept();
        });
        // Queued in advance for the error box the run raises.
        conductor.pulsarEnMensaje();
        memoria.exportarMemoriaAnual();
        QVERIFY(conductor.esperarTerminado());
        // The box's title and text come back joined by " | ".
        QCOMPARE(
            conductor.mensajes,
            QStringList{QStringLiteral("Error al Exportar | El programa no tiene permisos para "
                                       "guardar en esa carpeta, intentelo en otra ubicacion.")});
        // Nothing is created, not even the removed folder again.
        QCOMPARE(pruebas::contenidoCarpeta(carpeta), QStringList());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void semestreSinPlantilla()
    {
        pruebas::EntornoSettings entorno;
        // Period 1 of 2022 has no template, unlike period 2 above.
        Memoria2022 memoria(entorno.settings(), {}, 1);
        pruebas::ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        // Queued for the box; no save dialog handler is set, and none is needed.
        conductor.pulsarEnMensaje();
        memoria.exportarMemoriaSemestral();
        QVERIFY(conductor.esperarTerminado());
        // The box, before any file is asked for.
        QCOMPARE(conductor.mensajes,
                 QStringList{QStringLiteral("Informe no disponible | No hay plantilla de informe "
                                            "para el año y el periodo elegidos")});
        QVERIFY(conductor.inesperados.isEmpty());
        QVERIFY(captura.urls.isEmpty());
        QVERIFY(memoria.pathFichero.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void informe2023SinRegistros()
    {
        // A complete document: every count of section A and of the causes of
        // leaving reads 0, and the logo stands in the annual template's PNG.
        pruebas::EntornoSettings entorno;
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("vacio2023"));
        // The 2023 class sets its own year, whatever the caller meant.
        Memoria2023 memoria(entorno.settings(), {}, 0);
        QCOMPARE(memoria.anno, 2023);
        pruebas::ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        responderGuardar(conductor, carpeta, QStringLiteral("Vacia"));
        memoria.exportarMemoriaAnual();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        const QString ruta = carpeta + QStringLiteral("/Vacia.docx");
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        QVERIFY(!QGuiApplication::overrideCursor());

        const QString plantilla = carpeta + QStringLiteral("/plantilla");
        // The template copy lets each placeholder of the template be paired with the cell in the
        // same place in the output.
        QVERIFY(QFile::copy(memoria.crearPathFichero(), plantilla));
        QString error;
        const QMap<QString, QString> celdas
            = informesPrueba::celdasPorMarcador(plantilla, ruta, &error);
        QVERIFY2(!celdas.isEmpty(), qPrintable(error));
        QStringList ceros;
        // Every count of section A, $A1$ to $A25$.
        for (int n = 1; n <= 25; ++n)
            ceros << QStringLiteral("$A%1$").arg(n);
        // Five cells from each start: "E" with 51 gives $E51$ to $E55$, and G and H start at 21.
        for (const auto &causas :
             {qMakePair(QStringLiteral("E"), 51), qMakePair(QStringLiteral("F"), 51),
              qMakePair(QStringLiteral("G"), 21), qMakePair(QStringLiteral("H"), 21)})
            for (int n = 0; n < 5; ++n)
                ceros << QStringLiteral("$%1%2$").arg(causas.first).arg(causas.second + n);
        for (const QString &m : ceros)
            QVERIFY2(celdas.value(m) == QLatin1String("0"),
                     qPrintable(m + " = " + celdas.value(m)));
        const documentoLeido d = documentoLeido::leer(ruta);
        QVERIFY(d.parrafos.contains(QStringLiteral("Ayuntamiento de Desarrollo")));
        QVERIFY(d.parrafos.contains(QStringLiteral("- AÑO 2023 -")));
        // The annual 2023 document has 60 tables even with no records.
        QCOMPARE(d.tablas.size(), 60);
        // In the annual template the logo goes into the second picture, the PNG.
        QVERIFY(informesPrueba::conLogoMunicipio(ruta, QStringLiteral("word/media/image2.png")));
    }

    void nombresConMarcasEnElInforme2023()
    {
        // Names typed with markup and a control character: the document
        // opens, and shows them without the control character.
        pruebas::EntornoSettings entorno;
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("marcas2023"));
        datosMujer m = pruebas::mujer(1);
        m.expediente = objetoAuxiliar::Mujer_victima_violencia_genero;
        // A control character 0x01 is appended to a name holding markup.
        m.paisOrigen = QStringLiteral("Norte & <Sur>") + QChar(0x01);
        m.zonaGeografica = QStringLiteral("\"Este\" > Oeste");
        Memoria2023 memoria(entorno.settings(), {m}, 0);
        pruebas::ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        responderGuardar(conductor, carpeta, QStringLiteral("Marcas"));
        memoria.exportarMemoriaAnual();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        const QString ruta = carpeta + QStringLiteral("/Marcas.docx");
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        const QString plantilla = carpeta + QStringLiteral("/plantilla");
        QVERIFY(QFile::copy(memoria.crearPathFichero(), plantilla));
        QString error;
        const QMap<QString, QString> celdas
            = informesPrueba::celdasPorMarcador(plantilla, ruta, &error);
        QVERIFY2(!celdas.isEmpty(), qPrintable(error));
        // The cell shows the name in lower case, with the markup kept and the control character
        // gone.
        QCOMPARE(celdas.value(QStringLiteral("$B371$")), QStringLiteral("norte & <sur>"));
        QCOMPARE(celdas.value(QStringLiteral("$B401$")), QStringLiteral("1"));
        // Quotes and ">" also come through as typed, lower-cased.
        QCOMPARE(celdas.value(QStringLiteral("$B471$")), QStringLiteral("\"este\" > oeste"));
    }

    void inicio2023AntesDelDialogo_data()
    {
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QString>("propuesto");
        QTest::addColumn<bool>("lineaInicio");
        // The annual run proposes 1.7 and logs its start; the second half proposes 1.6 and does
        // not.
        QTest::newRow("anual") << 0 << QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA") << true;
        QTest::newRow("semestre") << 2 << QStringLiteral("1.6_MEMORIA ANUAL VIOLENCIA") << false;
    }

    void inicio2023AntesDelDialogo()
    {
        // The annual run logs its start before the dialog, even when the
        // dialog is cancelled; the semester run writes no start line.
        QFETCH(int, periodo);
        QFETCH(QString, propuesto);
        QFETCH(bool, lineaInicio);
        pruebas::EntornoSettings entorno;
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("cancelar2023"));
        Memoria2023 memoria(entorno.settings(), {pruebas::mujer(1)}, periodo);
        pruebas::ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        QString nombre;
        // Cancelled at once; only the proposed name is kept.
        responderGuardar(conductor, carpeta, QString(), false, &nombre);
        if (periodo == 0)
            memoria.exportarMemoriaAnual();
        else
            memoria.exportarMemoriaSemestral();
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(nombre, propuesto);
        QCOMPARE(pruebas::contenidoCarpeta(carpeta), QStringList());
        QVERIFY(captura.urls.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        const QStringList lineas = entorno.lineasLog();
        const int comienzo = lineas.indexOf(QRegularExpression(QStringLiteral(
            ".*\\[ MEMORIA ANUAL \\] - Comienzo de la Exportacion de la Memoria.*")));
        const int fichero = lineas.indexOf(
            QRegularExpression(QStringLiteral(".*\\[ MEMORIA ANUAL \\] - Fichero Guardado en: $")));
        // The save line appears in both runs, with an empty path after the cancel.
        QVERIFY(fichero >= 0);
        // A start line is present exactly when the data row says so.
        QCOMPARE(comienzo >= 0, lineaInicio);
        if (lineaInicio) {
            QVERIFY(comienzo < fichero);
            // The start line names the year of the object, 2023.
            QVERIFY(lineas.at(comienzo).endsWith(QLatin1String("Memoria Anual 2023")));
        }
    }

    void semestre2023_data()
    {
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QString>("linea");
        // Cover lines exactly as the 2023 templates spell them, with no space before the second
        // dash.
        QTest::newRow("enero a junio") << 1 << QStringLiteral("- PERIODO ENERO - JUNIO- ");
        QTest::newRow("julio a diciembre") << 2 << QStringLiteral("- PERIODO JULIO - DICIEMBRE- ");
    }

    void semestre2023()
    {
        // "$01$" is the half year; the logo goes into the semester template's
        // first picture, the fixed JPEG stays.
        QFETCH(int, periodo);
        QFETCH(QString, linea);
        pruebas::EntornoSettings entorno;
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("semestre2023"));
        Memoria2023 memoria(entorno.settings(), {}, periodo);
        pruebas::ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        responderGuardar(conductor, carpeta, QStringLiteral("Semestre"));
        memoria.exportarMemoriaSemestral();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        const QString ruta = carpeta + QStringLiteral("/Semestre.docx");
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        const documentoLeido d = documentoLeido::leer(ruta);
        QVERIFY2(d.abierto, qPrintable(d.error));
        QVERIFY2(d.parrafos.contains(linea), qPrintable(d.parrafos.join(QLatin1Char('\n'))));
        // No "$" left anywhere in the text, so every placeholder was replaced.
        QVERIFY(!d.todo().contains(QLatin1Char('$')));
        // The semester template takes the logo in image1.png, unlike the annual one, which uses
        // image2.png.
        QVERIFY(informesPrueba::conLogoMunicipio(ruta, QStringLiteral("word/media/image1.png")));
        const QString plantilla = carpeta + QStringLiteral("/plantilla");
        QVERIFY(QFile::copy(memoria.crearPathFichero(), plantilla));
        // The fixed JPEG of the semester template comes through byte for byte.
        QCOMPARE(
            pruebasOffice::entradaPaquete(ruta, QStringLiteral("word/media/image2.jpeg")),
            pruebasOffice::entradaPaquete(plantilla, QStringLiteral("word/media/image2.jpeg")));
    }

    void fallo2023ConservaElFichero()
    {
        // The whole annual run over an existing file, whose save fails: its
        // box, the old file whole, nothing opened, the cursor back.
        pruebas::EntornoSettings entorno;
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("fallo2023"));
        const QString ruta = carpeta + QStringLiteral("/Informe.docx");
        const QByteArray anterior("informe anterior, entero");
        QVERIFY(pruebas::escribirFichero(ruta, anterior));
        memoria2023Prueba memoria(entorno.settings(), {pruebas::mujer(1)}, 0);
        pruebas::ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        responderGuardar(conductor, carpeta, QStringLiteral("Informe.docx"), true);
        const informes::ejecucionInforme &anual = informes::reglas2023().anual;
        // The default name and the logo slot come from the 2023 annual run's own rules.
        QVERIFY(memoria.iniciarExportacion(anual.nombrePorDefecto, anual.logoEnImagen1));
        for (const informes::grupoInforme &g : informes::reglas2023().grupos)
            memoria.ejecutarGrupo(g.nombre);
        QVERIFY(QGuiApplication::overrideCursor());
        // Appending unclosed markup to the complete text makes only the save step fail.
        memoria.exportWord.setTextoDocumento(memoria.exportWord.getTextoDocumento()
                                             + "<sin cerrar");
        conductor.pulsarEnMensaje();
        memoria.finalizarExportacion();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(
            conductor.mensajes.last().startsWith(QStringLiteral("Error al guardar el fichero")));
        // The old file survives the failed save unchanged.
        QCOMPARE(pruebas::leerFichero(ruta), anterior);
        QCOMPARE(pruebas::contenidoCarpeta(carpeta), QStringList{QStringLiteral("Informe.docx")});
        QVERIFY(captura.urls.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void memoria2025SiempreDe2025()
    {
        // Whatever year the window shows, the 2025 class counts 2025 (here
        // its first half) from the 2025 templates, and shows its tables.
        pruebas::EntornoSettings entorno;
        // Period 1 is January to June of 2025.
        Memoria2025 memoria(entorno.settings(), QList<datosMujer>(), 1);
        QCOMPARE(memoria.anno, 2025);
        QCOMPARE(memoria.periodo, 1);
        // The last day of June counts, the first of July does not, and neither does a date of
        // 2024.
        QVERIFY(memoria.enPeriodo(QDate(2025, 6, 30)));
        QVERIFY(!memoria.enPeriodo(QDate(2025, 7, 1)));
        QVERIFY(!memoria.enPeriodo(QDate(2024, 6, 30)));
        QCOMPARE(memoria.crearPathFichero(),
                 QStringLiteral(":/datos/Memorias/MemoriaSemestreViolenciaTarsel2025.docx"));
        // The template path points at a resource that exists.
        QVERIFY(QFile::exists(memoria.crearPathFichero()));
        QStringList titulos;
        // Only the titles are kept; the dialogs are not run.
        sustituirEjecucionTabla([&titulos](QDialog &d) { titulos << d.windowTitle(); });
        // false shows each table, the same as for the other statistics.
        memoria.hijosVisitasPaternas(false);
        memoria.centroEmergencia(false);
        // Reset here so the remaining checks run without the hook; init would reset it anyway
        // before the next test.
        sustituirEjecucionTabla(nullptr);
        // Both tables were shown, in the order they were called.
        QCOMPARE(titulos,
                 (QStringList{"Hijas e Hijos con Visitas Paternas (Con el Agresor)",
                              "Centro Emergencia"}));
    }
};

// The moc file is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_memoria)
#include "tst_memoria.moc"
