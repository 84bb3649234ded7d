/*
 * Drives the ATENPRO check dialog. Each check first has the controller complete and refresh its
 * women, copies them into mujeres, and fills the one table through llenarTabla. modo records which
 * check filled the table, and that decides what a double-click does. The shared-sub-record check
 * shows the automatic correction button, and the empty-number check hides it. The correction
 * stores the list built from the groups of the last shared check and rereads; then it either
 * closes or rebuilds that check and reports the failure.
 */
#include "search/comprobacionRegistros.h"
#include "ui_comprobacionRegistros.h"

#include <QDate>
#include <QMessageBox>
#include <QPushButton>

#include "casefile/NuevoRegistroView.h"
#include "search/reglas/comprobacionAtenpro.h"
#include "settings.h"

namespace {

void llenarTabla(QTableWidget *tabla, const QStringList &cabeceras,
                 const QList<comprobacionAtenpro::filaTabla> &filas)
{
    // Rebuilds the table from scratch. Each row's key goes into the WhatsThisRole of its first
    // cell, where a double-click reads it back; a row with no cells keeps no key, and a
    // double-click on it gives key 0.
    tabla->clear();
    tabla->setColumnCount(cabeceras.size());
    tabla->setHorizontalHeaderLabels(cabeceras);
    tabla->setRowCount(filas.size());
    for (int fila = 0; fila < filas.size(); ++fila) {
        const comprobacionAtenpro::filaTabla &f = filas.at(fila);
        for (int columna = 0; columna < f.celdas.size(); ++columna) {
            auto *celda = new QTableWidgetItem(f.celdas.at(columna));
            if (columna == 0)
                celda->setData(Qt::WhatsThisRole, f.clave);
            tabla->setItem(fila, columna, celda);
        }
    }
    tabla->resizeColumnsToContents();
}

} // namespace

comprobacionRegistros::comprobacionRegistros(Settings *datos, QWidget *parent)
    : QDialog(parent)
    , controlador(datos)
    , ui(new Ui::comprobacionRegistros)
{
    ui->setupUi(this);
    // Only the check buttons start visible, and with modo 0 a double-click opens nothing.
    ui->grupoBotones->show();
    ui->tablaValores->hide();
    ui->correccionAutomatica->hide();
    modo = 0;
    setWindowTitle(QStringLiteral("Comprobacion Registros"));
}

comprobacionRegistros::~comprobacionRegistros()
{
    delete ui;
}

void comprobacionRegistros::on_cerrar_clicked()
{
    close();
}

void comprobacionRegistros::releerMujeres()
{
    // A read of kind Mujeres only adds women stored since; the ones just
    // corrected or completed come in with the last-update read.
    if (controlador)
        controlador->leerDatos(objetoAuxiliar::tipoLecturaDatos::LastUpdate, QDate::currentDate());
}

bool comprobacionRegistros::tomarMujeres()
{
    // Incident counts decide what is listed and what the correction rewrites:
    // every woman must be held whole (the start-up read leaves incidents out)
    // and as stored now. A failed read has told the user and checks nothing.
    if (!controlador || !controlador->completarRegistros())
        return false;
    mujeres = controlador->mapaMujeres;
    return true;
}

void comprobacionRegistros::on_buscarAtenpro_clicked()
{
    if (!tomarMujeres())
        return;
    // This is the only check that shows the correction button, so the correction always works on
    // groups built here.
    repetidos.clear();
    modo = 1;
    ui->tablaValores->show();
    ui->correccionAutomatica->show();
    ui->grupoBotones->hide();
    repetidos = comprobacionAtenpro::gruposRepetidos(mujeres);
    tablaRepetidos();
}

void comprobacionRegistros::tablaRepetidos()
{
    llenarTabla(ui->tablaValores, comprobacionAtenpro::cabecerasRepetidos(),
                comprobacionAtenpro::filasRepetidos(repetidos));
}

void comprobacionRegistros::on_atenprovacios_clicked()
{
    if (!tomarMujeres())
        return;
    // Mode 2 is the one mode in which a double-click opens a case file; the correction button is
    // hidden so it cannot act on stale groups.
    modo = 2;
    vacios = comprobacionAtenpro::atenproVacios(mujeres);
    ui->tablaValores->show();
    ui->grupoBotones->hide();
    ui->correccionAutomatica->hide();
    tablaIncidencias();
}

void comprobacionRegistros::tablaIncidencias()
{
    llenarTabla(ui->tablaValores, comprobacionAtenpro::cabecerasVacios(),
                comprobacionAtenpro::filasVacios(vacios));
}

void comprobacionRegistros::on_tablaValores_itemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !controlador)
        return;
    // The key comes from the row's first cell whatever column was clicked; a missing cell gives 0,
    // and mujeres.value then yields a default woman.
    const QTableWidgetItem *primera = ui->tablaValores->item(item->row(), 0);
    const quint64 clave = primera ? primera->data(Qt::WhatsThisRole).toULongLong() : 0;
    // The shared list only shows its groups; nothing opens from it.
    if (modo != 2 || !NuevoRegistroView::permitirAbrir(controlador))
        return;
    {
        // Scoped so the editor is destroyed before the check is rebuilt.
        NuevoRegistroView editor(controlador, nullptr);
        editor.cargarMujer(mujeres.value(clave), 7);
        editor.exec();
    }
    // The check runs again on the women as stored now.
    on_atenprovacios_clicked();
}

void comprobacionRegistros::on_correccionAutomatica_clicked()
{
    QMessageBox pregunta;
    pregunta.setIcon(QMessageBox::Information);
    pregunta.setWindowTitle(QStringLiteral("Va a empezar a procesarse datos:"));
    pregunta.setText(QStringLiteral("Tardara una momento, no cierre el programa."));
    pregunta.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    pregunta.button(QMessageBox::Yes)->setText(QStringLiteral("Continuar"));
    pregunta.button(QMessageBox::No)->setText(QStringLiteral("Cancelar"));
    pregunta.setDefaultButton(QMessageBox::No);
    // Cancel, closing the box or a missing controller leave everything as it was.
    if (pregunta.exec() != QMessageBox::Yes || !controlador)
        return;

    QList<objetoAuxiliar::tipoErrorBaseDatos> resultados;
    const bool guardadas
        = controlador->guardarMujeres(comprobacionAtenpro::listaCorreccion(repetidos), &resultados);
    // Reread on both paths, so the controller holds what was just written before the list is
    // rebuilt or the dialog closes.
    releerMujeres();
    if (!guardadas) {
        // What was stored shows in the rebuilt list; the rest can be tried again.
        on_buscarAtenpro_clicked();
        // The text depends only on whether any outcome was Mujer_Modificada; every other failure
        // gets the generic text.
        const bool modificadas = resultados.contains(objetoAuxiliar::Mujer_Modificada);
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Error en la correccion automatica"),
            modificadas
                ? QStringLiteral("No se han podido guardar todos los cambios: algun expediente se "
                                 "ha modificado en otro puesto desde la busqueda. La lista se ha "
                                 "vuelto a leer; vuelva a intentarlo.")
                : QStringLiteral("No se han podido guardar todos los cambios. Vuelva a intentarlo "
                                 "mas tarde."),
            QMessageBox::Critical);
        return;
    }
    objetoAuxiliar::mostrarMensaje(QStringLiteral("Correccion Automatica completada"),
                                   QStringLiteral("Se ha completado la correccion automatica de "
                                                  "los datos"),
                                   QMessageBox::Information);
    // On success the dialog closes instead of showing the check again.
    close();
}
