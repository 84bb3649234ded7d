/*
 * Copies a table's selection as tab-separated text. textoCelda renders each cell,
 * celdasSeleccionTabla gathers the first selected range into rows, textoSeleccionTabla joins those
 * rows, and copiarSeleccionTabla puts the result on the clipboard. atajoCopiarSeleccion and
 * menuCopiarSeleccion only create the Copy shortcut and the context-menu action; callers connect
 * these to their own copy slot.
 */
#include "core/ventanas/copiaTabla.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QShortcut>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// A date or time cell copies as the table paints it, not in ISO form. Texts
// and numbers copy as they are: the painted form would turn line breaks into
// separators and group the digits of an id.
QString textoCelda(const QTableWidget *tabla, int fila, int columna)
{
    const QTableWidgetItem *item = tabla->item(fila, columna);
    if (!item)
        return QString();
    const QVariant valor = item->data(Qt::DisplayRole);
    const int tipo = valor.userType();
    // The value's QMetaType id picks the path. A date or time is rendered by the cell's delegate
    // in the table's locale; if that delegate is not a QStyledItemDelegate, the value falls
    // through to toString.
    if (tipo == QMetaType::QDateTime || tipo == QMetaType::QDate || tipo == QMetaType::QTime) {
        const QModelIndex indice = tabla->model()->index(fila, columna);
        if (auto *delegado = qobject_cast<QStyledItemDelegate *>(tabla->itemDelegate(indice)))
            return delegado->displayText(valor, tabla->locale());
    }
    return valor.toString();
}

} // namespace

QList<QStringList> celdasSeleccionTabla(const QTableWidget *tabla)
{
    QList<QStringList> filas;
    if (!tabla)
        return filas;
    const QList<QTableWidgetSelectionRange> rangos = tabla->selectedRanges();
    if (rangos.isEmpty())
        return filas;
    // Only the first range counts: when several blocks are selected with Ctrl-click, the others
    // are left out.
    const QTableWidgetSelectionRange rango = rangos.first();
    for (int fila = rango.topRow(); fila <= rango.bottomRow(); ++fila) {
        QStringList celdas;
        for (int columna = rango.leftColumn(); columna <= rango.rightColumn(); ++columna)
            celdas << textoCelda(tabla, fila, columna);
        filas << celdas;
    }
    return filas;
}

QString textoSeleccionTabla(const QTableWidget *tabla)
{
    QString texto;
    for (const QStringList &celdas : celdasSeleccionTabla(tabla))
        texto += celdas.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return texto;
}

void copiarSeleccionTabla(const QTableWidget *tabla)
{
    if (!tabla || tabla->selectedRanges().isEmpty())
        return;
    QApplication::clipboard()->setText(textoSeleccionTabla(tabla));
}

QShortcut *atajoCopiarSeleccion(QTableWidget *tabla, Qt::ShortcutContext contexto)
{
    tabla->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *atajo = new QShortcut(QKeySequence::Copy, tabla);
    atajo->setContext(contexto);
    return atajo;
}

QAction *menuCopiarSeleccion(QTableWidget *tabla, QWidget *dueno, const QPoint &pos)
{
    auto *menu = new QMenu(dueno);
    // WA_DeleteOnClose frees the menu when it closes; the action, a child of the table, is freed
    // on its own by the queued deleteLater.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto *accion = new QAction(QStringLiteral("Copiar Seleccion"), tabla);
    // Queued: the action must outlive the trigger that closes the menu.
    QObject::connect(menu, &QMenu::aboutToHide, accion, &QObject::deleteLater,
                     Qt::QueuedConnection);
    menu->addAction(accion);
    menu->popup(tabla->viewport()->mapToGlobal(pos));
    return accion;
}
