/*
 * Checks the log viewer dialog: its form and three-column table built from a list of datosLog, the
 * CSV text built by the static textoCSV, and the file written by guardarCSV with the box it shows.
 * It also checks the Guardar Como and Cerrar buttons. tresEntradas gives three lines: one whose
 * time does not parse and one whose text contains commas. Boxes and file dialogs are answered by a
 * ConductorDialogos queued before the action that opens them. A CapturaUrls made anew in init
 * records each URL the viewer hands to the desktop.
 */
#include <QMessageBox>
#include <QtTest>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "shell/LogView.h"
#include "entornoPruebas.h"

using pruebas::ConductorDialogos;

// Registered so that QList<datosLog> can be a column type in csv_data.
Q_DECLARE_METATYPE(datosLog)

namespace {

// Builds one log line. A fecha that does not match the pattern gives an invalid QDateTime, which
// is how tresEntradas gets its entry with no time.
datosLog entrada(const QString &fecha, const QString &tipo, const QString &texto)
{
    datosLog d;
    d.fecha = QDateTime::fromString(fecha, QStringLiteral("dd-MM-yyyy HH:mm:ss,zzz"));
    d.tipo = tipo;
    d.texto = texto;
    return d;
}

QList<datosLog> tresEntradas()
{
    return {entrada("05-03-2026 09:07:01,250", "[ EVENTOS ]", "Lectura de datos"),
            entrada("no es una hora", "[ ERRORES ]", "[a.cpp:f:3] fallo"),
            entrada("05-03-2026 23:59:59,999", "[ MODIFICACION DATOS ]", "Eliminar, uno, dos")};
}

// Reads the whole file as local 8-bit text with newline translation. For a file that cannot be
// opened it returns a marker text, so comparing against the expected CSV fails with a readable
// value.
QString leer(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("<sin fichero>");
    return QString::fromLocal8Bit(f.readAll());
}

// What a message box said, and its answer: its OK button.
struct cajaVista
{
    // Filled by anotarCaja from the box that appeared. The icon stays NoIcon if no box was seen.
    QString titulo, texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
};

// vista is captured by reference, so the cajaVista must outlive the answer. Each test keeps its
// cajaVista local for the whole test, which covers that.
ConductorDialogos::Accion anotarCaja(cajaVista &vista)
{
    return [&vista](QWidget *w) {
        auto *caja = qobject_cast<QMessageBox *>(w);
        // A failure here marks the test failed and skips the OK click.
        QVERIFY(caja);
        vista = {caja->windowTitle(), caja->text(), caja->icon()};
        caja->button(QMessageBox::Ok)->click();
    };
}

} // namespace

class tst_logView : public QObject
{
    Q_OBJECT

private:
    // Recreated in each init, so urls holds only what the current test opened.
    std::unique_ptr<pruebas::CapturaUrls> captura;

private slots:
    void init() { captura.reset(new pruebas::CapturaUrls); }
    void cleanup() { captura.reset(); }

    void formularioYTabla()
    {
        LogView vista(tresEntradas());
        QCOMPARE(vista.objectName(), QStringLiteral("LogView"));
        QCOMPARE(vista.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(vista.findChild<QPushButton *>("guardarComo")->text(),
                 QStringLiteral("Guardar Como"));
        QCOMPARE(vista.findChild<QPushButton *>("cerrarBoton")->text(), QStringLiteral("Cerrar"));

        auto *tabla = vista.findChild<QTableWidget *>("tablaLog");
        QVERIFY(tabla);
        QCOMPARE(tabla->columnCount(), 3);
        QCOMPARE(tabla->horizontalHeaderItem(0)->text(), QStringLiteral("Hora"));
        QCOMPARE(tabla->horizontalHeaderItem(1)->text(), QStringLiteral("Tipo"));
        QCOMPARE(tabla->horizontalHeaderItem(2)->text(), QStringLiteral("Texto"));
        QCOMPARE(tabla->rowCount(), 3);
        // One row per line, in order; a time that did not parse leaves its cell empty.
        const QStringList esperado[]
            = {{"05-03-2026 09:07:01,250", "[ EVENTOS ]", "Lectura de datos"},
               {"", "[ ERRORES ]", "[a.cpp:f:3] fallo"},
               {"05-03-2026 23:59:59,999", "[ MODIFICACION DATOS ]", "Eliminar, uno, dos"}};
        for (int fila = 0; fila < 3; ++fila)
            for (int col = 0; col < 3; ++col)
                QCOMPARE(tabla->item(fila, col)->text(), esperado[fila].at(col));
    }

    // An empty list gives a table with its headers and no rows.
    void listaVaciaTablaVacia()
    {
        LogView vista({});
        QCOMPARE(vista.findChild<QTableWidget *>("tablaLog")->rowCount(), 0);
    }

    // The header is always the first line. Each entry becomes 'yyyy-MM-dd HH:mm:ss, tipo, texto'
    // with the milliseconds dropped. An invalid time leaves the first field empty, and commas
    // inside the text are written as they are.
    void csv_data()
    {
        QTest::addColumn<QList<datosLog>>("entradas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("vacia") << QList<datosLog>()
                               << QStringLiteral("Fecha Hora, Tipo Log, Texto\n");
        QTest::newRow("tres")
            << tresEntradas()
            << QStringLiteral("Fecha Hora, Tipo Log, Texto\n"
                              "2026-03-05 09:07:01, [ EVENTOS ], Lectura de datos\n"
                              ", [ ERRORES ], [a.cpp:f:3] fallo\n"
                              "2026-03-05 23:59:59, [ MODIFICACION DATOS ], Eliminar, uno, dos\n");
    }

    // The file is written, the user told where, and the file handed to the desktop.
    void csv()
    {
        QFETCH(QList<datosLog>, entradas);
        QFETCH(QString, esperado);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("log.csv"));
        { // An earlier, longer content must go.
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 4000 bytes is longer than either expected content, so anything left of it would show
            // after the new text if the file were not truncated on writing.
            f.write(QByteArray(4000, 'x'));
        }
        ConductorDialogos conductor;
        cajaVista caja;
        // Queued before guardarCSV runs, so the box it shows finds its answer waiting.
        conductor.responder(anotarCaja(caja));
        LogView vista(entradas);
        QVERIFY(vista.guardarCSV(ruta, entradas));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(leer(ruta), esperado);

        QCOMPARE(caja.titulo, QStringLiteral("Guardado exitoso"));
        QCOMPARE(caja.texto, QStringLiteral("El log se ha guardado correctamente en:\n") + ruta);
        QCOMPARE(caja.icono, QMessageBox::Information);
        // Exactly one URL is handed to the desktop: the saved file as a local-file URL.
        QCOMPARE(captura->urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
    }

    void lineaConComasTieneMasCampos()
    {
        // Index 3 is the third entry, because index 0 is the header. Its text 'Eliminar, uno, dos'
        // adds two ', ' separators to the usual two, so the split gives 5 fields instead of 3.
        const QString linea = LogView::textoCSV(tresEntradas()).split('\n').at(3);
        QCOMPARE(linea.split(QStringLiteral(", ")).size(), 5);
    }

    void ficheroQueNoSePuedeAbrir()
    {
        QTemporaryDir dir;
        // The folders 'no/existe' are not created, so opening the file for writing fails.
        const QString ruta = dir.filePath(QStringLiteral("no/existe/log.csv"));
        ConductorDialogos conductor;
        cajaVista caja;
        conductor.responder(anotarCaja(caja));
        LogView vista(tresEntradas());
        // Failure shows as a false return, a Critical box, no file created and no URL handed to
        // the desktop.
        QVERIFY(!vista.guardarCSV(ruta, tresEntradas()));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QVERIFY(!QFile::exists(ruta));
        QCOMPARE(caja.titulo, QStringLiteral("Error al guardar"));
        QCOMPARE(caja.texto,
                 QStringLiteral("No se pudo abrir el archivo para escritura:\n") + ruta);
        QCOMPARE(caja.icono, QMessageBox::Critical);
        QVERIFY(captura->urls.isEmpty());
    }

    // "Guardar Como": the save dialog proposes a dated name without extension,
    // and the file holds the lines the viewer was given, not edited cells.
    void guardarComoDesdeElDialogo()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("elegido.csv"));
        QString propuesto;
        QStringList filtros;
        QString titulo;
        ConductorDialogos conductor;
        // Reads what the dialog proposes before changing it: the proposed name is taken from the
        // first selected file. Then the dialog's fileNameEdit is set to the target path and accept
        // is invoked.
        conductor.responder([&](QWidget *w) {
            auto *fd = qobject_cast<QFileDialog *>(w);
            QVERIFY(fd);
            titulo = fd->windowTitle();
            filtros = fd->nameFilters();
            propuesto = QFileInfo(fd->selectedFiles().value(0)).fileName();
            fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(ruta);
            QMetaObject::invokeMethod(fd, "accept");
        });
        // Queues a press on the success box that follows the save.
        conductor.pulsarEnMensaje();
        LogView vista(tresEntradas());
        // Only the table cell changes. The file is compared below with textoCSV of the original
        // entries, which shows that the save uses the list given to the constructor.
        vista.findChild<QTableWidget *>("tablaLog")->item(0, 2)->setText(QStringLiteral("editado"));
        QTest::mouseClick(vista.findChild<QPushButton *>("guardarComo"), Qt::LeftButton);

        QCOMPARE(titulo, QStringLiteral("Fichero Destino"));
        QCOMPARE(filtros, QStringList{QStringLiteral("CSV (*.csv)")});
        // The prefix is followed by six groups of two digits joined by underscores, with no .csv
        // suffix.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^Log_Bexilo_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d$"))
                     .match(propuesto)
                     .hasMatch(),
                 qPrintable(propuesto));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(leer(ruta), LogView::textoCSV(tresEntradas()));
        QCOMPARE(captura->urls.size(), 1);
    }

    void guardarComoCanceladoNoHaceNada()
    {
        ConductorDialogos conductor;
        QString titulo;
        // Rejecting the file dialog is the only answer queued, so any box shown after cancelling
        // lands in inesperados.
        conductor.responder([&titulo](QWidget *w) {
            titulo = w->windowTitle();
            qobject_cast<QDialog *>(w)->reject();
        });
        LogView vista(tresEntradas());
        QTest::mouseClick(vista.findChild<QPushButton *>("guardarComo"), Qt::LeftButton);
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty()); // no message after cancelling
        QCOMPARE(titulo, QStringLiteral("Fichero Destino"));
        QVERIFY(captura->urls.isEmpty());
    }

    void cerrarCierra()
    {
        LogView vista(tresEntradas());
        // Shown first, so that isVisible can turn false when the button closes it.
        vista.show();
        QTest::mouseClick(vista.findChild<QPushButton *>("cerrarBoton"), Qt::LeftButton);
        QVERIFY(!vista.isVisible());
    }
};

QTEST_MAIN(tst_logView)
#include "tst_logView.moc"
