/*
 * Dialog that edits one economic grant and hands it back to the editor. A new grant starts with
 * today's decree date and the derived expiry. cargarValores logs the consultation, switches to
 * edit mode and loads the stored values. on_addAyuda_clicked builds the record from indexDB, modo
 * and the id box, emits addAyuda, logs and closes. Edits to the decree date recompute the expiry.
 */
#include "casefile/dialogs/nuevaAyudas.h"
#include "ui_nuevaAyudas.h"

#include <QSignalBlocker>

using reglasDialogos::dialogo;

namespace {
// The grant type under which the other-type text field is allowed.
constexpr int ayudaOtras = objetoAuxiliar::Otras_Ayudas_Economicas;
}

nuevaAyudas::nuevaAyudas(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , data(data)
    , ui(new Ui::nuevaAyudas)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
    ui->fechaDecreto->setDate(QDate::currentDate());
    // Also when today is the field's first date and no change was signalled.
    ui->fechaVencimiento->setDate(reglasDialogos::vencimientoAyuda(ui->fechaDecreto->date()));
    setWindowTitle(reglasDialogos::tituloNuevo(dialogo::Ayudas));
}

nuevaAyudas::~nuevaAyudas()
{
    delete ui;
}

void nuevaAyudas::cargarValores(objetoAuxiliar::ayudasEconomicas datos)
{
    protocoloDialogos::registrar(
        data, Consulta_Expediente,
        reglasDialogos::logConsulta(dialogo::Ayudas, datos.indexDB, datos.id));
    modo = estadoFila::Editada;
    indexDB = datos.indexDB;
    setWindowTitle(reglasDialogos::tituloEdicion(dialogo::Ayudas));
    ui->addAyuda->setText(reglasDialogos::botonEdicion(dialogo::Ayudas));
    // The expiry is loaded first. The decree is then loaded with signals from fechaDecreto
    // blocked, so on_fechaDecreto_userDateChanged does not run during loading.
    cargados.fijarFecha(ui->fechaVencimiento, datos.fechaVencimiento);
    {
        // The stored expiry stays whatever its distance to the decree.
        const QSignalBlocker reglaSuspendida(ui->fechaDecreto);
        cargados.fijarFecha(ui->fechaDecreto, datos.fechaDecreto);
    }
    // The blocker has gone out of scope, so from here on the user's edits to the decree recompute
    // the expiry again.
    cargados.fijarCodigo(ui->tipoAyuda, datos.tipoAyuda);
    cargados.fijarCodigo(ui->tipoEstadoBox, datos.estadoAyuda);
    ui->cuantiaBox->setText(datos.cuantia);
    ui->ayudaOtraBox->setText(datos.tipoAyudaOtra);
}

void nuevaAyudas::on_addAyuda_clicked()
{
    auto datos = reglasDialogos::registroConCabecera<objetoAuxiliar::ayudasEconomicas>(
        reglasDialogos::cabecera(indexDB, modo, ui->idBox->text()));
    datos.fechaDecreto = cargados.fecha(ui->fechaDecreto);
    datos.fechaVencimiento = cargados.fecha(ui->fechaVencimiento);
    datos.cuantia = ui->cuantiaBox->text();
    datos.estadoAyuda = cargados.codigo(ui->tipoEstadoBox);
    datos.tipoAyuda = cargados.codigo(ui->tipoAyuda);
    datos.tipoAyudaOtra = ui->ayudaOtraBox->text();

    emit addAyuda(datos);
    protocoloDialogos::registrar(
        data, Modificacion_Datos,
        reglasDialogos::logDevolucion(dialogo::Ayudas, datos.id, datos.indexDB));
    close();
}

void nuevaAyudas::on_cancelar_clicked()
{
    emit cancel();
    close();
}

void nuevaAyudas::on_tipoAyuda_currentIndexChanged(int index)
{
    // The other-type text field follows the rule for the code ayudaOtras.
    protocoloDialogos::reglaOtroTexto(ui->ayudaOtraBox, index, ayudaOtras, false);
}

void nuevaAyudas::on_fechaDecreto_userDateChanged(QDate date)
{
    // Replaces the expiry even if the user had set it by hand before changing the decree date.
    ui->fechaVencimiento->setDate(reglasDialogos::vencimientoAyuda(date));
}
