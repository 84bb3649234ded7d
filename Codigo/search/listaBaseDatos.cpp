/*
 * Shows a list of women as a table built by listaResultados, one row each, with the total below,
 * and keeps the list for the e-mail text. A double-click reads the woman again from the database,
 * opens her in the case-file editor and closes the list when the editor closes. Copying goes
 * through the shared table helpers, reached by the Copy shortcut or the context menu.
 */
#include "search/listaBaseDatos.h"
#include "ui_listaBaseDatos.h"

#include <QAction>
#include <QDesktopServices>
#include <QMessageBox>
#include <QShortcut>
#include <QUrl>

#include "casefile/NuevoRegistroView.h"
#include "core/ventanas/copiaTabla.h"
#include "search/reglas/listaResultados.h"
#include "settings.h"

listaBaseDatos::listaBaseDatos(Settings *data, const QString &title, const QIcon &icon,
                               QWidget *parent)
    : QDialog(parent)
    , settings(data)
    , ui(new Ui::listaBaseDatos)
{
    ui->setupUi(this);
    setWindowTitle(title);
    setWindowIcon(icon);
    // Hidden until the caller asks for it through mostrarEnviarMail.
    ui->enviarMail->hide();
    setCopyTable();
}

listaBaseDatos::~listaBaseDatos()
{
    delete ui;
}

void listaBaseDatos::setCopyTable()
{
    // Owned by the table, so copy() finds its table through the sender.
    connect(atajoCopiarSeleccion(ui->tableWidget, Qt::WindowShortcut), &QShortcut::activated, this,
            &listaBaseDatos::copy);
    connect(ui->tableWidget, &QWidget::customContextMenuRequested, this,
            &listaBaseDatos::customMenuRequested);
}

void listaBaseDatos::cargarLista(QList<objetoAuxiliar::datosMujer> mujeres)
{
    // The kept list, not the table cells, feeds the e-mail text.
    listaMujeres = mujeres;
    QTableWidget *tabla = ui->tableWidget;
    const QStringList cabeceras = listaResultados::cabeceras();
    tabla->clear();
    tabla->setColumnCount(cabeceras.size());
    tabla->setHorizontalHeaderLabels(cabeceras);
    tabla->setRowCount(listaMujeres.size());
    for (int fila = 0; fila < listaMujeres.size(); ++fila) {
        const QStringList celdas = listaResultados::fila(listaMujeres.at(fila));
        for (int columna = 0; columna < celdas.size(); ++columna)
            tabla->setItem(fila, columna, new QTableWidgetItem(celdas.at(columna)));
    }
    tabla->resizeColumnsToContents();
    ui->totalRegistros->setText(QString::number(listaMujeres.size()));
}

void listaBaseDatos::mostrarEnviarMail()
{
    ui->enviarMail->show();
}

void listaBaseDatos::on_tableWidget_itemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !settings || !NuevoRegistroView::permitirAbrir(settings))
        return;
    const QTableWidgetItem *celdaId = ui->tableWidget->item(item->row(), 0);
    // The id is the text of the row's first cell; a missing cell or text that is not a number
    // gives 0.
    const quint64 id = celdaId ? celdaId->text().toULongLong() : 0;
    const objetoAuxiliar::datosMujer encontrada = settings->mapaMujeres.value(id);
    // The file opens as it is stored now, not as the search found it. After a
    // failed read the map may hold her only in part, as the start-up read left
    // her, and a case file read only in part must not be edited.
    if (settings->leerDatos(objetoAuxiliar::tipoLecturaDatos::Mujer, encontrada.indexDB)) {
        settings->avisarErrorLectura();
        return;
    }
    // Checked after the reread because the woman may have been removed since the search.
    if (!settings->mapaMujeres.contains(encontrada.id)) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("No se encuentra el expediente"),
            QStringLiteral("La mujer ya no está en la base de datos. Actualice las listas."),
            QMessageBox::Warning);
        return;
    }
    const objetoAuxiliar::datosMujer mujer = settings->mapaMujeres.value(encontrada.id);
    {
        NuevoRegistroView editor(settings, nullptr);
        editor.cargarMujer(mujer, 0);
        editor.exec();
    }
    // The list closes once the editor does, so it never goes on showing rows from before the edit.
    close();
}

void listaBaseDatos::customMenuRequested(QPoint pos)
{
    auto *tabla = qobject_cast<QTableWidget *>(sender());
    if (!tabla)
        return;
    // Each request builds a new menu at pos, and its action copies through copy().
    connect(menuCopiarSeleccion(tabla, this, pos), &QAction::triggered, this,
            &listaBaseDatos::copy);
}

void listaBaseDatos::copy()
{
    // Nothing selected: the clipboard keeps what it held.
    QObject *origen = sender();
    copiarSeleccionTabla(origen ? qobject_cast<QTableWidget *>(origen->parent()) : nullptr);
}

void listaBaseDatos::on_enviarMail_clicked()
{
    // The system's handler for the built URL does the sending; TolerantMode accepts text that is
    // not strictly encoded.
    QDesktopServices::openUrl(QUrl(listaResultados::textoCorreo(listaMujeres), QUrl::TolerantMode));
}
