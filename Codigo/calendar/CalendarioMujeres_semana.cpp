// The calendar's week grid: the week shown, its cells and legend, the
// arrows, a click on a cell and the print of the week frame.

#include "calendar/CalendarioMujeres.h"
#include "ui_CalendarioMujeres.h"

#include "core/ventanas/CustomCellWidget.h"
#include "plataforma/ventanas/impresora.h"
#include "settings.h"

namespace rc = reglasCalendario;

void CalendarioMujeres::on_semanaButton_clicked(bool checked)
{
    // The view is switched first, then the day text and the grid follow the current week bounds.
    mostrarVista(checked, false);
    actualizarTextoDia(true);
    rellenarVistaSemanal();
}

void CalendarioMujeres::on_semanaAnterior_clicked()
{
    // Both bounds move together, so the week keeps its length; going back, the start is the first
    // day that can cross into a month not loaded.
    inicioSemana = inicioSemana.addDays(-7);
    finSemana = finSemana.addDays(-7);
    actualizarTextoDia(true);
    comprobarVentana(inicioSemana);
    rellenarVistaSemanal();
}

void CalendarioMujeres::on_semanaSiguiente_clicked()
{
    // Going forward, the end is checked, since it reaches the next month before the start does.
    inicioSemana = inicioSemana.addDays(7);
    finSemana = finSemana.addDays(7);
    actualizarTextoDia(true);
    comprobarVentana(finSemana);
    rellenarVistaSemanal();
}

void CalendarioMujeres::rellenarVistaSemanal()
{
    QTableWidget *tabla = ui->tableCalendario;
    tabla->clear();
    tabla->setRowCount(0); // also drops the cell widgets
    QStringList cabeceras{QStringLiteral("Horas")};
    // One header per day from inicioSemana to finSemana inclusive, after the hours column.
    for (QDate dia = inicioSemana; dia <= finSemana; dia = dia.addDays(1))
        cabeceras << rc::cabeceraDia(dia);
    tabla->setColumnCount(cabeceras.size());
    tabla->setHorizontalHeaderLabels(cabeceras);
    // One row per whole hour, both ends included: if primeraHora were 9 and ultimaHora 14, there
    // would be six rows, 09:00 to 14:00.
    const int filas = rc::ultimaHora - rc::primeraHora + 1;
    tabla->setRowCount(filas);
    for (int fila = 0; fila < filas; ++fila)
        tabla->setItem(fila, 0,
                       new QTableWidgetItem(
                           QTime(rc::primeraHora + fila, 0).toString(QStringLiteral("HH:mm"))));

    // Only the first five days from inicioSemana are filled, in columns 1 to 5.
    for (int i = 0; i < 5; ++i) {
        const QDate dia = inicioSemana.addDays(i);
        const auto entradas = rc::entradasDia(filtrarEventos(dia), citasDelDia(dia), mujeres,
                                              settings->mapaTipoCitaGrupal, codigos.otroGrupo);
        for (auto it = entradas.cbegin(); it != entradas.cend(); ++it) {
            // Entries at hours outside the grid have no row and are skipped.
            if (it.key() < rc::primeraHora || it.key() > rc::ultimaHora)
                continue;
            QList<QPair<QString, QColor>> pares;
            for (const rc::Entrada &entrada : it.value())
                pares.append({entrada.texto, entrada.color});
            // The row is the hour minus primeraHora; the column is shifted by one past the hours
            // column; one widget holds every entry of that hour as a text and colour pair.
            tabla->setCellWidget(it.key() - rc::primeraHora, i + 1, new CustomCellWidget(pares));
        }
    }

    tabla->resizeColumnsToContents();
    tabla->resizeRowsToContents();
    QHeaderView *horizontal = tabla->horizontalHeader();
    // After sizing to contents, the hours column keeps its fitted width and the day columns share
    // the rest.
    for (int c = 0; c < tabla->columnCount(); ++c)
        horizontal->setSectionResizeMode(
            c, c == 0 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    tabla->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void CalendarioMujeres::rellenarProfesionales()
{
    ui->leyenda->clear();
    // The selected professional code is the combo index plus one; the legend codes depend on it,
    // on codigos.todas and on how many professional types exist.
    const int seleccionado = ui->comboboxProfesionales->currentIndex() + 1;
    const QList<int> lista
        = rc::codigosLeyenda(seleccionado, codigos.todas, settings->mapaTipoProfesional.size());
    for (int codigo : lista) {
        // Each item shows a 16-pixel icon with the professional's two colours and the name the
        // settings give for that code.
        auto *item = new QListWidgetItem(
            objetoAuxiliar::iconoDosColores(objetoAuxiliar::colorProfesional(codigo, false),
                                            objetoAuxiliar::colorProfesional(codigo, true), 16),
            settings->mapaTipoProfesional.value(codigo));
        ui->leyenda->addItem(item);
    }
}

void CalendarioMujeres::on_tableCalendario_cellClicked(int row, int column)
{
    // Only day columns 1 to 5 and the hour rows count; for example, column 3, row 2 selects
    // inicioSemana plus two days at primeraHora plus two hours.
    if (column < 1 || column > 5 || row < 0 || row > rc::ultimaHora - rc::primeraHora)
        return;
    fechaSeleccionada = inicioSemana.addDays(column - 1);
    ui->horaCita->setTime(QTime(rc::primeraHora + row, 0));
}

void CalendarioMujeres::on_imprimirBoton_clicked()
{
    // Prints the week frame in landscape.
    imprimirWidgetApaisado(ui->calendarioSemanal, this);
}
