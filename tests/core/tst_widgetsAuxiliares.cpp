/*
 * Tests the widget and message helpers of objetoAuxiliar and the table copy functions. These cover
 * palette colours, a two-colour icon, message boxes, header sizing and header texts. They also
 * cover copying a selection and reading or setting check boxes and combo boxes inside table cells.
 * Modal message boxes are answered by a pruebas::ConductorDialogos, which applies an action queued
 * with responder to the window that opens. anotarMensaje builds that action, so a test can inspect
 * what the box showed after the blocking call returns.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

#include "core/ventanas/CustomCellWidget.h"
#include "core/ventanas/copiaTabla.h"
#include "entornoPruebas.h"
#include "core/objetoAuxiliar.h"

// What a modal message box showed before the test closed it.
struct MensajeVisto
{
    // Set only when the window was a QMessageBox, so it tells a box apart from any other window.
    bool visto = false;
    QString texto;
    QString informativo;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QString titulo;
    bool sinPadre = false;
    // The standard buttons as an int flag set, compared against values such as QMessageBox::Ok.
    int botones = 0;
};

// Notes what the message box shows and accepts it.
static pruebas::ConductorDialogos::Accion anotarMensaje(MensajeVisto *visto)
{
    // The lambda keeps a raw pointer. Each test declares its MensajeVisto before the conductor, so
    // the record outlives the conductor that may call this.
    return [visto](QWidget *ventana) {
        auto *caja = qobject_cast<QMessageBox *>(ventana);
        // Any other window is closed without being recorded, so the blocking call still returns
        // and visto stays false.
        if (!caja) {
            ventana->close();
            return;
        }
        visto->visto = true;
        visto->texto = caja->text();
        visto->informativo = caja->informativeText();
        visto->icono = caja->icon();
        visto->titulo = caja->windowTitle();
        visto->sinPadre = caja->parentWidget() == nullptr;
        visto->botones = int(caja->standardButtons());
        // Accepting ends the box's modal loop, letting the helper that opened it return.
        caja->accept();
    };
}

class tst_widgetsAuxiliares : public QObject
{
    Q_OBJECT
private slots:
    void colorProfesional_data();
    void colorProfesional();
    void iconoDosColores_data();
    void iconoDosColores();
    void mostrarMensaje();
    void resultadoExportacion_data();
    void resultadoExportacion();
    void ajustarCabecera();
    void cabecerasTabla();
    void copiaSeleccion();
    void checkBoxCelda();
    void comboBoxCelda();
    void celdaPersonalizada();
};

void tst_widgetsAuxiliares::colorProfesional_data()
{
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QColor>("claro");
    QTest::addColumn<QColor>("oscuro");
    // Each position has a light and a dark shade of its own; positions 10 and 13 share the light
    // one and differ only in the dark.
    QTest::newRow("0") << 0 << QColor(216, 216, 216) << QColor(169, 169, 169);
    QTest::newRow("1") << 1 << QColor(255, 245, 225) << QColor(255, 214, 153);
    QTest::newRow("8") << 8 << QColor(176, 196, 222) << QColor(119, 136, 153);
    QTest::newRow("10") << 10 << QColor(230, 230, 250) << QColor(138, 43, 226);
    QTest::newRow("13") << 13 << QColor(230, 230, 250) << QColor(147, 112, 219);
    QTest::newRow("15") << 15 << QColor(152, 251, 152) << QColor(0, 255, 127);
    QTest::newRow("19") << 19 << QColor(224, 255, 255) << QColor(0, 255, 255);
    // Positions 20 and -1, past both ends, give white in both shades.
    QTest::newRow("20") << 20 << QColor(255, 255, 255) << QColor(255, 255, 255);
    QTest::newRow("-1") << -1 << QColor(255, 255, 255) << QColor(255, 255, 255);
}

void tst_widgetsAuxiliares::colorProfesional()
{
    QFETCH(int, posicion);
    QFETCH(QColor, claro);
    QFETCH(QColor, oscuro);
    QCOMPARE(objetoAuxiliar::colorProfesional(posicion, true), claro);
    QCOMPARE(objetoAuxiliar::colorProfesional(posicion, false), oscuro);
    // The light shade is fully opaque.
    QCOMPARE(objetoAuxiliar::colorProfesional(posicion, true).alpha(), 255);
}

void tst_widgetsAuxiliares::iconoDosColores_data()
{
    QTest::addColumn<int>("tamanno");
    QTest::addColumn<int>("finIzquierda"); // last column of the left colour
    QTest::addColumn<int>("finDerecha");   // last column of the right colour
    // Size 16 splits evenly into columns 0 to 7 and 8 to 15. Size 15 gives 0 to 6 and 7 to 13,
    // leaving column 14 transparent. Size 2 gives one column each.
    QTest::newRow("16") << 16 << 7 << 15;
    QTest::newRow("15") << 15 << 6 << 13;
    QTest::newRow("2") << 2 << 0 << 1;
}

// The left half one colour, the right half the other; with an odd size the
// last column stays transparent.
void tst_widgetsAuxiliares::iconoDosColores()
{
    QFETCH(int, tamanno);
    QFETCH(int, finIzquierda);
    QFETCH(int, finDerecha);
    // Any two colours would do; the two shades of position 3 are used.
    const QColor izquierda = objetoAuxiliar::colorProfesional(3, true);
    const QColor derecha = objetoAuxiliar::colorProfesional(3, false);
    const QIcon icono = objetoAuxiliar::iconoDosColores(izquierda, derecha, tamanno);
    QVERIFY(!icono.isNull());
    const QImage imagen
        = icono.pixmap(tamanno, tamanno).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(imagen.size(), QSize(tamanno, tamanno));
    // Only the top and bottom rows are checked, across every column.
    for (int y : {0, tamanno - 1}) {
        for (int x = 0; x < tamanno; ++x) {
            const QRgb esperado = x <= finIzquierda ? izquierda.rgba()
                : x <= finDerecha                   ? derecha.rgba()
                                                    : qRgba(0, 0, 0, 0);
            const QRgb pixel = imagen.pixel(x, y);
            // For a transparent column only alpha counts, since its colour channels carry no
            // meaning; elsewhere the whole ARGB value must match. The failure message names the
            // column and row.
            QVERIFY2(qAlpha(esperado) == 0 ? qAlpha(pixel) == 0 : pixel == esperado,
                     qPrintable(QStringLiteral("columna %1 fila %2").arg(x).arg(y)));
        }
    }
}

void tst_widgetsAuxiliares::mostrarMensaje()
{
    MensajeVisto visto;
    pruebas::ConductorDialogos conductor;
    // The answer is queued before the call, which blocks until the box is accepted.
    conductor.responder(anotarMensaje(&visto));
    objetoAuxiliar::mostrarMensaje(QStringLiteral("Atención"), QStringLiteral("Detalle del aviso"),
                                   QMessageBox::Warning);
    QVERIFY(visto.visto);
    QCOMPARE(visto.texto, QStringLiteral("Atención"));
    QCOMPARE(visto.informativo, QStringLiteral("Detalle del aviso"));
    QCOMPARE(visto.icono, QMessageBox::Warning);
    // The box has no title, no parent and only an Ok button.
    QCOMPARE(visto.titulo, QString());
    QVERIFY(visto.sinPadre);
    QCOMPARE(visto.botones, int(QMessageBox::Ok));
}

void tst_widgetsAuxiliares::resultadoExportacion_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("informativo");
    // Codes 0 and 5 expect no box; codes 1 to 4 each show a box with the texts given.
    QTest::newRow("0 correcto") << 0 << ""
                                << "";
    QTest::newRow("1 crear") << 1 << "Error al Exportar"
                             << "No se ha podido crear el fichero en la ubicacion seleccionada, "
                                "intentelo en otra ubicacion.";
    QTest::newRow("2 permisos") << 2 << "Error al Exportar"
                                << "El programa no tiene permisos para guardar en esa carpeta, "
                                   "intentelo en otra ubicacion.";
    QTest::newRow("3 abrir")
        << 3 << "Error al abrir el fichero"
        << "El fichero se ha guardado correctamente, pero no es posible abrilo. Intentelo desde el "
           "navegador de archivos de Windows";
    QTest::newRow("4 guardar")
        << 4 << "Error al guardar el fichero"
        << "El fichero no se ha guardado correctamente. Vuelva a intentarlo y si persiste el "
           "problema contacte con soporte";
    QTest::newRow("5 desconocido") << 5 << ""
                                   << "";
    // Only the low byte counts: 258 is 2.
    QTest::newRow("258 byte bajo") << 258 << "Error al Exportar"
                                   << "El programa no tiene permisos para guardar en esa carpeta, "
                                      "intentelo en otra ubicacion.";
}

void tst_widgetsAuxiliares::resultadoExportacion()
{
    QFETCH(int, codigo);
    QFETCH(QString, texto);
    QFETCH(QString, informativo);
    MensajeVisto visto;
    // With no notice expected no answer is queued: one that appeared would be
    // noted among the unexpected.
    pruebas::ConductorDialogos conductor;
    if (!texto.isEmpty())
        conductor.responder(anotarMensaje(&visto));
    // The cast passes values outside the listed codes, such as 5 and 258, to the function
    // unchanged.
    objetoAuxiliar::mostrarResultadoExportacion(static_cast<codigoExportacion>(codigo));
    if (texto.isEmpty()) {
        // Waits 200 ms so that a box which did open has time to show up among the conductor's
        // unexpected windows.
        QTest::qWait(200);
        QVERIFY(!visto.visto);
        QVERIFY(conductor.inesperados.isEmpty());
        return;
    }
    QVERIFY(visto.visto);
    QCOMPARE(visto.texto, texto);
    QCOMPARE(visto.informativo, informativo);
    // Every export notice uses the Information icon, the error ones included.
    QCOMPARE(visto.icono, QMessageBox::Information);
}

void tst_widgetsAuxiliares::ajustarCabecera()
{
    QTableWidget tabla(2, 4);
    QHeaderView *cabecera = tabla.horizontalHeader();
    // Interactive for all columns and ResizeToContents for column 1, so the helper has two
    // different modes to override.
    cabecera->setSectionResizeMode(QHeaderView::Interactive);
    cabecera->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Every column must end up as Stretch, whatever its earlier mode.
    objetoAuxiliar::ajustarCabecera(cabecera);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(cabecera->sectionResizeMode(i), QHeaderView::Stretch);
    objetoAuxiliar::ajustarCabecera(nullptr); // without a header it does nothing
}

void tst_widgetsAuxiliares::cabecerasTabla()
{
    QTableView vista;
    QCOMPARE(objetoAuxiliar::cabecerasTabla(&vista), QStringList()); // sin modelo
    QCOMPARE(objetoAuxiliar::cabecerasTabla(nullptr), QStringList());

    QStandardItemModel modelo(1, 3);
    // Empty labels are kept as empty strings, one per column, rather than dropped.
    modelo.setHorizontalHeaderLabels({QString(), QString(), QString()});
    vista.setModel(&modelo);
    QCOMPARE(objetoAuxiliar::cabecerasTabla(&vista),
             (QStringList{QString(), QString(), QString()}));

    modelo.setHorizontalHeaderLabels({"Nombre", "DNI", "Fecha"});
    vista.setColumnHidden(1, true); // hidden ones count too: it is the model
    QCOMPARE(objetoAuxiliar::cabecerasTabla(&vista), (QStringList{"Nombre", "DNI", "Fecha"}));
}

void tst_widgetsAuxiliares::copiaSeleccion()
{
    // The first selected block only, its rows ended by a line feed and its
    // cells joined by tabs; a cell without item copies as an empty text.
    QTableWidget tabla(3, 3);
    // Cell (1,0) and all of column 2 get no item.
    tabla.setItem(0, 0, new QTableWidgetItem("a"));
    tabla.setItem(0, 1, new QTableWidgetItem("b"));
    tabla.setItem(1, 1, new QTableWidgetItem("c"));
    tabla.setItem(2, 0, new QTableWidgetItem("d"));
    QClipboard *portapapeles = QApplication::clipboard();
    // A known text goes in first, so an unchanged clipboard shows that nothing was copied.
    portapapeles->setText("antes");
    copiarSeleccionTabla(&tabla);
    QCOMPARE(portapapeles->text(), QString("antes")); // nothing selected
    // With no selection the cell list is empty, and a null table gives empty text.
    QCOMPARE(celdasSeleccionTabla(&tabla), QList<QStringList>());
    QCOMPARE(textoSeleccionTabla(nullptr), QString());

    tabla.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    // A second block at (2,0) is selected too; only the first block, rows 0 to 1 and columns 0 to
    // 1, is copied.
    tabla.setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, 0), true);
    QCOMPARE(celdasSeleccionTabla(&tabla), (QList<QStringList>{{"a", "b"}, {"", "c"}}));
    copiarSeleccionTabla(&tabla);
    // Traced: row 0 gives a, tab, b, line feed; row 1 gives an empty cell, tab, c, line feed.
    QCOMPARE(portapapeles->text(), QString("a\tb\n\tc\n"));
}

void tst_widgetsAuxiliares::checkBoxCelda()
{
    // A cell as the case file and the group appointments build it: a widget
    // with a layout whose first item is the check box.
    QWidget celda;
    auto *layout = new QHBoxLayout(&celda);
    auto *casilla = new QCheckBox;
    layout->addWidget(casilla);
    // A new check box starts unchecked.
    QVERIFY(!objetoAuxiliar::checkBoxCeldaMarcado(&celda));
    // Setting through the cell changes the check box itself.
    objetoAuxiliar::fijarCheckBoxCelda(&celda, true);
    QVERIFY(casilla->isChecked());
    QVERIFY(objetoAuxiliar::checkBoxCeldaMarcado(&celda));
    objetoAuxiliar::fijarCheckBoxCelda(&celda, false);
    QVERIFY(!objetoAuxiliar::checkBoxCeldaMarcado(&celda));

    // Anything not of that cell's form reads as unchecked and is left alone.
    QVERIFY(!objetoAuxiliar::checkBoxCeldaMarcado(nullptr));
    objetoAuxiliar::fijarCheckBoxCelda(nullptr, true);
    QWidget sinLayout;
    QVERIFY(!objetoAuxiliar::checkBoxCeldaMarcado(&sinLayout));
    objetoAuxiliar::fijarCheckBoxCelda(&sinLayout, true);
    QWidget layoutVacio;
    // A layout with no items at all.
    new QHBoxLayout(&layoutVacio);
    QVERIFY(!objetoAuxiliar::checkBoxCeldaMarcado(&layoutVacio));
    objetoAuxiliar::fijarCheckBoxCelda(&layoutVacio, true);
    QWidget otraClase;
    auto *otroLayout = new QHBoxLayout(&otraClase);
    auto *edicion = new QLineEdit;
    otroLayout->addWidget(edicion);
    // The first item is a line edit, so the cell does not count as a check box cell even though a
    // check box follows.
    otroLayout->addWidget(new QCheckBox);
    objetoAuxiliar::fijarCheckBoxCelda(&otraClase, true);
    QVERIFY(!objetoAuxiliar::checkBoxCeldaMarcado(&otraClase));
    QCheckBox sueltaMarcada; // the cell is the check box itself, no layout
    sueltaMarcada.setChecked(true);
    // A checked box read directly still reports false, since it has no layout.
    QVERIFY(!objetoAuxiliar::checkBoxCeldaMarcado(&sueltaMarcada));
}

void tst_widgetsAuxiliares::comboBoxCelda()
{
    QComboBox combo;
    objetoAuxiliar::addItemComboBoxCelda(&combo, QStringLiteral("Desconocido"));
    objetoAuxiliar::addItemComboBoxCelda(&combo, QStringLiteral("Psicologa 1"));
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemText(1), QStringLiteral("Psicologa 1"));
    // Items are added with text only: no data and no icon.
    QVERIFY(combo.itemData(1).isNull());
    QVERIFY(combo.itemIcon(1).isNull());
    objetoAuxiliar::fijarComboBoxCeldaIndice(&combo, 1);
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(objetoAuxiliar::comboBoxCeldaIndice(&combo), 1);

    QLineEdit edicion;
    // A widget that is not a combo box reads as index 0, and setting or adding leaves it
    // untouched; null is accepted by all three helpers.
    QCOMPARE(objetoAuxiliar::comboBoxCeldaIndice(&edicion), 0);
    objetoAuxiliar::fijarComboBoxCeldaIndice(&edicion, 3);
    objetoAuxiliar::addItemComboBoxCelda(&edicion, QStringLiteral("x"));
    QCOMPARE(edicion.text(), QString());
    QCOMPARE(objetoAuxiliar::comboBoxCeldaIndice(nullptr), 0);
    objetoAuxiliar::fijarComboBoxCeldaIndice(nullptr, 1);
    objetoAuxiliar::addItemComboBoxCelda(nullptr, QStringLiteral("x"));
}

// The weekly grid puts a cell of its own per busy hour; the table keeps it.
void tst_widgetsAuxiliares::celdaPersonalizada()
{
    QTableWidget tabla(2, 2);
    auto *celda = new CustomCellWidget;
    auto *layout = new QVBoxLayout(celda);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Cita")));
    // The table takes ownership of the cell widget.
    tabla.setCellWidget(1, 1, celda);
    QCOMPARE(tabla.cellWidget(1, 1), celda);
    QVERIFY(qobject_cast<CustomCellWidget *>(tabla.cellWidget(1, 1)));
    // The QPointer becomes null once the widget is destroyed, so the check never touches freed
    // memory.
    QPointer<CustomCellWidget> vigilada(celda);
    // Removing the cell widget schedules its deletion instead of deleting it at once; sending the
    // posted DeferredDelete events carries that deletion out now.
    tabla.removeCellWidget(1, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(vigilada.isNull());
}

// Creates the full QApplication that widgets and the clipboard require.
QTEST_MAIN(tst_widgetsAuxiliares)
#include "tst_widgetsAuxiliares.moc"
