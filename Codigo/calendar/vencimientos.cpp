/*
 * Shows the rows revisionesPlan builds from the given items, under a line with today's date. The
 * selection can be copied by key or context menu, and the table can be printed in landscape. The
 * constructor fills and sizes the table before it wires the copying. Settings supplies the women
 * and professional maps.
 */
#include "calendar/vencimientos.h"
#include "ui_vencimientos.h"

#include <QAction>
#include <QDate>
#include <QHeaderView>
#include <QShortcut>

#include "calendar/reglas/revisionesPlan.h"
#include "core/ventanas/copiaTabla.h"
#include "plataforma/ventanas/impresora.h"
#include "settings.h"

vencimientos::vencimientos(QList<objetoAuxiliar::datosPlanIndividualizado> items, Settings *data,
                           QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::vencimientos)
{
    ui->setupUi(this);
    ui->diaActual->setText(QStringLiteral("Hoy es: ")
                           + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    QTableWidget *tabla = ui->tableVencimientos;
    const QStringList cabecera = revisionesPlan::cabecera();
    tabla->setColumnCount(cabecera.size());
    tabla->setHorizontalHeaderLabels(cabecera);
    tabla->verticalHeader()->setVisible(false);
    // Without Settings the rows are still built, from empty maps, so they keep their item text and
    // dates but have no names or professionals.
    const QList<QStringList> filas = data
        ? revisionesPlan::filas(items, data->mapaMujeres, data->mapaTipoProfesional)
        : revisionesPlan::filas(items, {}, {});
    // The row count is set before any setItem, so every cell index is in range. The table takes
    // ownership of each new item.
    tabla->setRowCount(filas.size());
    for (int fila = 0; fila < filas.size(); ++fila)
        for (int columna = 0; columna < filas.at(fila).size(); ++columna)
            tabla->setItem(fila, columna, new QTableWidgetItem(filas.at(fila).at(columna)));

    // Sizing runs after every item is in place, so each column fits its longest text.
    ajustarTabla();
    setCopyTable(tabla);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
}

vencimientos::~vencimientos()
{
    delete ui;
}

void vencimientos::ajustarTabla()
{
    ui->tableVencimientos->resizeRowsToContents();
    ui->tableVencimientos->resizeColumnsToContents();
}

void vencimientos::setCopyTable(QTableWidget *table)
{
    // The Copy keys work anywhere in the window: the table is all it shows.
    connect(atajoCopiarSeleccion(table, Qt::WindowShortcut), &QShortcut::activated, this,
            &vencimientos::copy);
    // The table emits this signal only while its context menu policy is Qt::CustomContextMenu.
    connect(table, &QWidget::customContextMenuRequested, this, &vencimientos::customMenuRequested);
}

void vencimientos::customMenuRequested(QPoint pos)
{
    // sender() is a table only when the slot runs from the signal connected above. Called
    // directly, it finds no table and does nothing.
    auto *tabla = qobject_cast<QTableWidget *>(sender());
    if (!tabla)
        return;
    // A fresh connection is made each time the menu opens. copy relies on the action's parent
    // being the table.
    connect(menuCopiarSeleccion(tabla, this, pos), &QAction::triggered, this, &vencimientos::copy);
}

void vencimientos::copy()
{
    // Nothing selected leaves the clipboard as it was.
    QObject *origen = sender();
    // A missing sender, or one whose parent is not a QTableWidget, passes null.
    copiarSeleccionTabla(origen ? qobject_cast<QTableWidget *>(origen->parent()) : nullptr);
}

void vencimientos::on_imprimir_clicked()
{
    // Prints the table widget itself, in landscape, with this dialog as parent.
    imprimirWidgetApaisado(ui->tableVencimientos, this);
}
