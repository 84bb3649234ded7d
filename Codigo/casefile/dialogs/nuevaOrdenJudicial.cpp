/*
 * Edits one court or protection order. cargarValores copies every stored field into the form in
 * edit mode. The accept button reads them all back into a datosOrdenJudicial, emits
 * addOrdenJudicial, logs and closes. Two lists, the legal moment and whether the victim is
 * accused, each enable their free-text field only on their other choice. Each of the two dates has
 * its own button that sets it to today.
 */
#include "casefile/dialogs/nuevaOrdenJudicial.h"
#include "ui_nuevaOrdenJudicial.h"

using reglasDialogos::dialogo;

namespace {
// Index of the "other" choice of each list with a free-text companion.
constexpr int momentoOtros = objetoAuxiliar::Procedimiento_Cerrado_Otros;
constexpr int imputadaOtros = objetoAuxiliar::Otros_Imputada;
} // namespace

// Sets only the woman's id; the title and the dates stay as the form gives them until
// cargarValores runs.
nuevaOrdenJudicial::nuevaOrdenJudicial(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , data(data)
    , ui(new Ui::nuevaOrdenJudicial)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
}

nuevaOrdenJudicial::~nuevaOrdenJudicial()
{
    delete ui;
}

void nuevaOrdenJudicial::cargarValores(objetoAuxiliar::datosOrdenJudicial datos)
{
    protocoloDialogos::registrar(
        data, Consulta_Expediente,
        reglasDialogos::logConsulta(dialogo::OrdenJudicial, datos.indexDB, datos.id));
    modo = estadoFila::Editada;
    indexDB = datos.indexDB;
    setWindowTitle(reglasDialogos::tituloEdicion(dialogo::OrdenJudicial));
    ui->addButton->setText(reglasDialogos::botonEdicion(dialogo::OrdenJudicial));

    // Each boolean maps to a two-item list as index 1 for true and 0 for false, and is read back
    // the same way with != 0.
    ui->hayOrdenProteccionCombox->setCurrentIndex(datos.ordenDeProteccion ? 1 : 0);
    cargados.fijarCodigo(ui->tipoOrdenProteccionComboBox, datos.tipoOrden);
    // A stored comment that reads as markup is shown formatted.
    ui->comentarioOrden->setText(datos.comentariosOrden);
    ui->nombreJuzgado->setText(datos.juzgado);
    // Each list before its free text: a loaded "other" code enables the field
    // before the stored text goes in.
    cargados.fijarCodigo(ui->momentoJuridicoComboBox, datos.momentoJuridico);
    ui->momentoJuridicoOtro->setText(datos.momentoJuridicoOtro);
    cargados.fijarCodigo(ui->victimaImputadaComboBox, datos.victimaImputada);
    ui->victimaImputadaOtra->setText(datos.victimaImputadaOtro);
    cargados.fijarCodigo(ui->tipoAbogadoComboBox, datos.abogadoTipo);
    ui->nombreAbogado->setText(datos.nombreAbogado);
    ui->telefonoAbogado->setText(datos.telefonoAbogado);
    // Both dates are watched, so reading them back goes through fechaConservada with their change
    // flags rather than straight from the widget.
    cargados.fijarFecha(ui->inicioOrdenJudicial, datos.inicioOrden);
    cargados.fijarFecha(ui->finOrdenJudicial, datos.finOrden);
    ui->denunciaBox->setCurrentIndex(datos.denuncia ? 1 : 0);
}

void nuevaOrdenJudicial::on_addButton_clicked()
{
    auto datos = reglasDialogos::registroConCabecera<objetoAuxiliar::datosOrdenJudicial>(
        reglasDialogos::cabecera(indexDB, modo, ui->idBox->text()));
    datos.ordenDeProteccion = ui->hayOrdenProteccionCombox->currentIndex() != 0;
    datos.tipoOrden = cargados.codigo(ui->tipoOrdenProteccionComboBox);
    // Read back as plain text, even when setText showed it formatted.
    datos.comentariosOrden = ui->comentarioOrden->toPlainText();
    datos.juzgado = ui->nombreJuzgado->text();
    datos.momentoJuridico = cargados.codigo(ui->momentoJuridicoComboBox);
    datos.momentoJuridicoOtro = ui->momentoJuridicoOtro->text();
    datos.victimaImputada = cargados.codigo(ui->victimaImputadaComboBox);
    datos.victimaImputadaOtro = ui->victimaImputadaOtra->text();
    // Only this code is narrowed to quint8; the other codes keep int.
    datos.abogadoTipo = quint8(cargados.codigo(ui->tipoAbogadoComboBox));
    datos.nombreAbogado = ui->nombreAbogado->text();
    datos.telefonoAbogado = ui->telefonoAbogado->text();
    datos.inicioOrden = cargados.fecha(ui->inicioOrdenJudicial);
    datos.finOrden = cargados.fecha(ui->finOrdenJudicial);
    datos.denuncia = ui->denunciaBox->currentIndex() != 0;

    // The log entry that follows names datos.id and datos.indexDB from the header.
    emit addOrdenJudicial(datos);
    protocoloDialogos::registrar(
        data, Modificacion_Datos,
        reglasDialogos::logDevolucion(dialogo::OrdenJudicial, datos.id, datos.indexDB));
    close();
}

void nuevaOrdenJudicial::on_cancelarButton_clicked()
{
    emit cancel();
    close();
}

void nuevaOrdenJudicial::on_momentoJuridicoComboBox_currentIndexChanged(int index)
{
    // Each call passes false, so typed text stays in place and the field is only disabled when
    // another moment is chosen.
    protocoloDialogos::reglaOtroTexto(ui->momentoJuridicoOtro, index, momentoOtros, false);
}

void nuevaOrdenJudicial::on_victimaImputadaComboBox_currentIndexChanged(int index)
{
    protocoloDialogos::reglaOtroTexto(ui->victimaImputadaOtra, index, imputadaOtros, false);
}

void nuevaOrdenJudicial::on_inicioOrdenJudicialDiaActual_clicked()
{
    protocoloDialogos::ponerHoy(ui->inicioOrdenJudicial);
}

void nuevaOrdenJudicial::on_finOrdenJudicialDiaActual_clicked()
{
    protocoloDialogos::ponerHoy(ui->finOrdenJudicial);
}
