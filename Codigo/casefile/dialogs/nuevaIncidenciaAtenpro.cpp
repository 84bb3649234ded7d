/*
 * Edits one ATENPRO incident, made of a date-time and a comment. cargarValores loads a stored one
 * in edit mode. The accept button rebuilds it from the widgets, emits addIncidencia, logs and
 * closes. Settings is used only for logging; there is no professional list.
 */
#include "casefile/dialogs/nuevaIncidenciaAtenpro.h"
#include "ui_nuevaIncidenciaAtenpro.h"

using reglasDialogos::dialogo;

nuevaIncidenciaAtenpro::nuevaIncidenciaAtenpro(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , data(data)
    , ui(new Ui::nuevaIncidenciaAtenpro)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
    setWindowTitle(reglasDialogos::tituloNuevo(dialogo::IncidenciaAtenpro));
    // The moment the dialog opens, not the moment of the click, unless changed.
    ui->fechaIncidencia->setDateTime(QDateTime::currentDateTime());
}

nuevaIncidenciaAtenpro::~nuevaIncidenciaAtenpro()
{
    delete ui;
}

void nuevaIncidenciaAtenpro::cargarValores(objetoAuxiliar::incidenciaAtenpro datos)
{
    protocoloDialogos::registrar(
        data, Consulta_Expediente,
        reglasDialogos::logConsulta(dialogo::IncidenciaAtenpro, datos.indexDB, datos.id));
    modo = estadoFila::Editada;
    indexDB = datos.indexDB;
    setWindowTitle(reglasDialogos::tituloEdicion(dialogo::IncidenciaAtenpro));
    ui->addIncidencia->setText(reglasDialogos::botonEdicion(dialogo::IncidenciaAtenpro));
    // From here on the field is watched, so a later read can tell whether the user changed the
    // loaded moment.
    cargados.fijarFechaHora(ui->fechaIncidencia, datos.fechaIncidencia);
    ui->comentarioTextEdit->setPlainText(datos.comentarioIncidencia);
}

void nuevaIncidenciaAtenpro::on_addIncidencia_clicked()
{
    auto datos = reglasDialogos::registroConCabecera<objetoAuxiliar::incidenciaAtenpro>(
        reglasDialogos::cabecera(indexDB, modo, ui->idBox->text()));
    // With nothing loaded this is the widget's value as is; after cargarValores,
    // fechaHoraConservada gets the widget value, the stored one and the change flag.
    datos.fechaIncidencia = cargados.fechaHora(ui->fechaIncidencia);
    datos.comentarioIncidencia = ui->comentarioTextEdit->toPlainText();

    emit addIncidencia(datos);
    protocoloDialogos::registrar(
        data, Modificacion_Datos,
        reglasDialogos::logDevolucion(dialogo::IncidenciaAtenpro, datos.id, datos.indexDB));
    close();
}

void nuevaIncidenciaAtenpro::on_cancelar_clicked()
{
    emit cancel();
    close();
}
