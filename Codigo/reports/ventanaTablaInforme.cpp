/*
 * Shows report tables in a modal dialog and carries out the copy, context-menu and print actions
 * that its owner forwards. mostrarVentanaTabla fills a QStandardItemModel, sizes the dialog to its
 * contents and hands it to the runner held by ejecucionActual, which sustituirEjecucionTabla can
 * replace. The Ctrl+C shortcut and the menu actions are children of the table view, so
 * copiarSeleccionTabla, menuTabla and imprimirTabla find the view from the sender that the
 * receptor's slots pass to them.
 */
#include "reports/ventanaTablaInforme.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include "plataforma/ventanas/impresora.h"
#include "reports/reglas/tablaInforme.h"

namespace {

// One runner is shared by every window and created empty on first use; an empty function means the
// dialog runs through exec().
EjecucionTabla &ejecucionActual()
{
    static EjecucionTabla ejecucion;
    return ejecucion;
}

} // namespace

void sustituirEjecucionTabla(EjecucionTabla ejecucion)
{
    ejecucionActual() = std::move(ejecucion);
}

void mostrarVentanaTabla(const QList<QList<QStandardItem *>> &filas, const QStringList &cabecera,
                         const QString &titulo, QObject *receptor)
{
    QDialog dialogo;
    dialogo.setObjectName(QStringLiteral("ventanaTablaInforme"));
    dialogo.setWindowTitle(titulo);
    dialogo.setWindowIcon(QIcon(QStringLiteral(":/Imagenes/datosInforme.png")));

    // The view and the model are children of the dialog on the stack, so both are destroyed when
    // the function returns; the model takes ownership of the row items appended below.
    auto *vista = new QTableView(&dialogo);
    vista->setObjectName(QStringLiteral("tablaInforme"));
    vista->verticalHeader()->hide();

    auto *modelo = new QStandardItemModel(&dialogo);
    for (int i = 0; i < cabecera.size(); ++i)
        modelo->setHorizontalHeaderItem(i, new QStandardItem(cabecera.at(i)));
    for (const QList<QStandardItem *> &fila : filas)
        modelo->appendRow(fila);

    // The shortcut is parented to the view so that copiarSeleccionTabla can read the view back as
    // the parent of the sender. Without a receptor, neither the shortcut nor the context menu is
    // connected to anything.
    auto *copiar = new QShortcut(QKeySequence::Copy, vista);
    if (receptor) {
        QObject::connect(copiar, SIGNAL(activated()), receptor, SLOT(copy()));
        QObject::connect(vista, SIGNAL(customContextMenuRequested(QPoint)), receptor,
                         SLOT(customMenuRequested(QPoint)));
    }
    // This makes the view emit customContextMenuRequested with a point in viewport coordinates,
    // which menuTabla maps to the screen.
    vista->setContextMenuPolicy(Qt::CustomContextMenu);

    vista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vista->setModel(modelo);
    vista->resizeColumnsToContents();
    // Some labels hold a line break ("Mujeres victimas\nAdultas"): their rows
    // grow to show every line instead of cutting the label after the first.
    vista->resizeRowsToContents();
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto *disposicion = new QVBoxLayout(&dialogo);
    disposicion->addWidget(vista);
    // The columns share the window's width equally, so the window opens wide
    // enough for every column to be as wide as the widest one fitted to its
    // contents (within the screen): row labels are read whole, not cut.
    QHeaderView *cabeceraVista = vista->horizontalHeader();
    // Column widths are read while they still fit their contents. The Stretch mode is set only
    // after the window is sized, or these widths would already be stretched. Example: three
    // columns whose widest is 120 px, a frame of 1 px, a 17 px scroll bar and 11 px margins give
    // 3*120+2+17+22 = 401 px.
    int masAncha = 0;
    for (int i = 0; i < cabeceraVista->count(); ++i)
        masAncha = qMax(masAncha, cabeceraVista->sectionSize(i));
    const QMargins margenes = disposicion->contentsMargins();
    // The height adds the header, the summed row heights (the length of the hidden vertical
    // header) and the horizontal scroll bar, which is always shown.
    QSize tamanno(masAncha * cabeceraVista->count() + 2 * vista->frameWidth()
                      + vista->verticalScrollBar()->sizeHint().width() + margenes.left()
                      + margenes.right(),
                  vista->horizontalHeader()->sizeHint().height() + vista->verticalHeader()->length()
                      + 2 * vista->frameWidth() + vista->horizontalScrollBar()->sizeHint().height()
                      + margenes.top() + margenes.bottom());
    // The size is capped at 90% of the primary screen's available area in each direction; without
    // a primary screen it is left unbounded.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        tamanno = tamanno.boundedTo(pantalla->availableGeometry().size() * 0.9);
    dialogo.resize(tamanno);
    vista->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    dialogo.setWindowFlags(dialogo.windowFlags() | Qt::WindowMaximizeButtonHint);
    // With a replaced runner, the window is handed to it instead of running exec(); either way the
    // window is destroyed on return.
    if (ejecucionActual())
        ejecucionActual()(dialogo);
    else
        dialogo.exec();
}

void mostrarVentanaTabla(const informes::tablaInforme &tabla, QObject *receptor)
{
    QList<QList<QStandardItem *>> filas;
    // Tables flagged sinCentrar get plain cells and the rest get centred ones.
    for (const QStringList &fila : tabla.filas)
        filas << (tabla.sinCentrar ? informes::crearItemsSinCentrar(fila)
                                   : informes::crearItemsFila(fila));
    mostrarVentanaTabla(filas, tabla.cabecera, tabla.titulo, receptor);
}

void copiarSeleccionTabla(QObject *emisor)
{
    // A sender that is not a view's child, or a view without a model or selection, copies nothing;
    // an empty text leaves the clipboard as it was.
    auto *vista = emisor ? qobject_cast<QAbstractItemView *>(emisor->parent()) : nullptr;
    if (!vista || !vista->model() || !vista->selectionModel())
        return;
    const QString texto
        = informes::textoCopia(*vista->model(), vista->selectionModel()->selection());
    if (!texto.isEmpty())
        QGuiApplication::clipboard()->setText(texto);
}

void menuTabla(QObject *emisor, const QPoint &pos, QObject *receptor)
{
    auto *vista = qobject_cast<QAbstractItemView *>(emisor);
    if (!vista)
        return;
    // The menu deletes itself when closed. The actions are children of the view, which lets
    // imprimirTabla and copiarSeleccionTabla reach the view through the action's parent.
    auto *menu = new QMenu(vista);
    menu->setObjectName(QStringLiteral("menuTablaInforme"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto *copiar = new QAction(QStringLiteral("Copiar Seleccion"), vista);
    auto *imprimir = new QAction(QStringLiteral("Imprimir Tabla"), vista);
    if (receptor) {
        QObject::connect(copiar, SIGNAL(triggered()), receptor, SLOT(copy()));
        QObject::connect(imprimir, SIGNAL(triggered()), receptor, SLOT(print()));
    }
    menu->addAction(copiar);
    menu->addAction(imprimir);
    // popup does not block: the chosen action later calls the receptor's slot with the action as
    // sender.
    menu->popup(vista->viewport()->mapToGlobal(pos));
}

void imprimirTabla(QObject *emisor)
{
    auto *accion = qobject_cast<QAction *>(emisor);
    // Only a QAction sender whose parent is a view prints; the Ctrl+C shortcut or any other sender
    // returns here.
    auto *vista = accion ? qobject_cast<QAbstractItemView *>(accion->parent()) : nullptr;
    if (!vista || !vista->model())
        return;
    QPrinter impresora(QPrinter::ScreenResolution);
    // A false answer from the printer choice ends the call without printing.
    if (!elegirImpresora(impresora, nullptr))
        return;
    QTextDocument documento;
    // The model is printed as HTML through a text document at screen resolution.
    documento.setHtml(informes::htmlImpresion(*vista->model()));
    documento.print(&impresora);
}
