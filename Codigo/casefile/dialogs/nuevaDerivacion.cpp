/*
 * Edits one referral. The constructor sets today's appointment date and the professional list.
 * cargarValores loads a stored referral and marks it Editada. The accept button rebuilds the
 * record from the widgets, emits addDerivacion, logs and closes, while cancel emits cancel before
 * closing.
 */
#include "casefile/dialogs/nuevaDerivacion.h"
#include "ui_nuevaDerivacion.h"

#include "settings.h"

using reglasDialogos::dialogo;

namespace {
// Index of the destination choice that enables the free-text field destinoOtro.
constexpr int destinoOtros = objetoAuxiliar::OtrosDerivaciones;
}

nuevaDerivacion::nuevaDerivacion(Settings *data, QString idMujer, QWidget *parent)
    : QDialog(parent)
    , data(data)
    , ui(new Ui::nuevaDerivacion)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
    ui->fechaCita->setDate(QDate::currentDate());
    setWindowTitle(reglasDialogos::tituloNuevo(dialogo::Derivacion));
    // Without Settings the list is filled from an empty map and left with nothing selected.
    protocoloDialogos::llenarProfesionales(ui->profesionalBox,
                                           data ? data->mapaTipoProfesional : QMap<int, QString>());
}

nuevaDerivacion::~nuevaDerivacion()
{
    delete ui;
}

void nuevaDerivacion::cargarValores(objetoAuxiliar::derivaciones datos)
{
    protocoloDialogos::registrar(
        data, Consulta_Expediente,
        reglasDialogos::logConsulta(dialogo::Derivacion, datos.indexDB, datos.id));
    modo = estadoFila::Editada;
    indexDB = datos.indexDB;
    setWindowTitle(reglasDialogos::tituloEdicion(dialogo::Derivacion));
    ui->addDerivacion->setText(reglasDialogos::botonEdicion(dialogo::Derivacion));
    cargados.fijarFecha(ui->fechaCita, datos.fechaCita);
    cargados.fijarCodigo(ui->profesionalBox, datos.profesional);
    // Selecting the destination first lets on_destinoBox_currentIndexChanged enable destinoOtro
    // for the other choice before its stored text goes in.
    cargados.fijarCodigo(ui->destinoBox, datos.destino);
    ui->destinoOtro->setText(datos.destinoOtro);
}

void nuevaDerivacion::on_cancelButton_clicked()
{
    emit cancel();
    close();
}

void nuevaDerivacion::on_addDerivacion_clicked()
{
    // The header carries indexDB and modo as cargarValores left them (0 and Nueva for a new
    // referral), plus the woman's id from idBox.
    auto datos = reglasDialogos::registroConCabecera<objetoAuxiliar::derivaciones>(
        reglasDialogos::cabecera(indexDB, modo, ui->idBox->text()));
    datos.fechaCita = cargados.fecha(ui->fechaCita);
    datos.destino = cargados.codigo(ui->destinoBox);
    datos.destinoOtro = ui->destinoOtro->text();
    datos.profesional = cargados.codigo(ui->profesionalBox);

    emit addDerivacion(datos);
    protocoloDialogos::registrar(
        data, Modificacion_Datos,
        reglasDialogos::logDevolucion(dialogo::Derivacion, datos.id, datos.indexDB));
    close();
}

void nuevaDerivacion::on_destinoBox_currentIndexChanged(int index)
{
    protocoloDialogos::reglaOtroTexto(ui->destinoOtro, index, destinoOtros, false);
}

void nuevaDerivacion::on_fechaCitaDiaActual_clicked()
{
    protocoloDialogos::ponerHoy(ui->fechaCita);
}
