/*
 * Edits one emergency-centre request. The constructor sets today's request date. cargarValores
 * loads the date, the comment and the state in edit mode. The accept button reads them back, emits
 * addCentroEmergencia, logs and closes, while cancel emits cancel first.
 */
#include "casefile/dialogs/nuevoCentroEmergencia.h"
#include "ui_nuevoCentroEmergencia.h"

using reglasDialogos::dialogo;

nuevoCentroEmergencia::nuevoCentroEmergencia(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , data(data)
    , ui(new Ui::nuevoCentroEmergencia)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
    setWindowTitle(reglasDialogos::tituloNuevo(dialogo::CentroEmergencia));
    ui->fechaSolicitud->setDate(QDate::currentDate());
}

nuevoCentroEmergencia::~nuevoCentroEmergencia()
{
    delete ui;
}

void nuevoCentroEmergencia::cargarValores(objetoAuxiliar::centroEmergencia datos)
{
    protocoloDialogos::registrar(
        data, Consulta_Expediente,
        reglasDialogos::logConsulta(dialogo::CentroEmergencia, datos.indexDB, datos.id));
    modo = estadoFila::Editada;
    indexDB = datos.indexDB;
    setWindowTitle(reglasDialogos::tituloEdicion(dialogo::CentroEmergencia));
    ui->addCentroEmergencia->setText(reglasDialogos::botonEdicion(dialogo::CentroEmergencia));
    // From here on the field is watched, so reading it back also weighs whether the user changed
    // it.
    cargados.fijarFecha(ui->fechaSolicitud, datos.fechaSolicitud);
    ui->comentarioTextEdit->setPlainText(datos.comentario);
    // The stored state is used directly as the list index.
    cargados.fijarCodigo(ui->estadoSolicitudCombobox, datos.estadoSolicitud);
}

void nuevoCentroEmergencia::on_addCentroEmergencia_clicked()
{
    auto datos = reglasDialogos::registroConCabecera<objetoAuxiliar::centroEmergencia>(
        reglasDialogos::cabecera(indexDB, modo, ui->idBox->text()));
    datos.fechaSolicitud = cargados.fecha(ui->fechaSolicitud);
    datos.comentario = ui->comentarioTextEdit->toPlainText();
    // Narrowed to quint8.
    datos.estadoSolicitud = quint8(cargados.codigo(ui->estadoSolicitudCombobox));

    emit addCentroEmergencia(datos);
    protocoloDialogos::registrar(
        data, Modificacion_Datos,
        reglasDialogos::logDevolucion(dialogo::CentroEmergencia, datos.id, datos.indexDB));
    close();
}

void nuevoCentroEmergencia::on_cancelar_clicked()
{
    emit cancel();
    close();
}
