/*
 * Runs the closure dialog. The constructor fills today's dates and the professional list.
 * cargarValores switches it to edit mode with the stored record. The accept button asks for
 * confirmation, then builds a datosBaja from the widgets, emits addBaja, logs and closes. Loaded
 * codes and dates pass through the valoresCargados member, so reading them back can tell loaded
 * values from edits. Unlike the other dialogs, it assembles the record by hand with idBaja as its
 * key, and its cancel button emits nothing.
 */
#include "casefile/dialogs/nuevaBaja.h"
#include "ui_nuevaBaja.h"

#include <QMessageBox>
#include <QPushButton>

#include "settings.h"

using reglasDialogos::dialogo;

nuevaBaja::nuevaBaja(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , data(data)
    , ui(new Ui::nuevaBaja)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
    setWindowTitle(reglasDialogos::tituloNuevo(dialogo::Baja));
    ui->fechaBaja->setDate(QDate::currentDate());
    ui->fechaBajaExpediente->setDate(QDate::currentDate());
    // With a null Settings the list is filled from an empty map, so it ends with no item selected
    // (index -1).
    protocoloDialogos::llenarProfesionales(ui->profesionalBox,
                                           data ? data->mapaTipoProfesional : QMap<int, QString>());
}

nuevaBaja::~nuevaBaja()
{
    delete ui;
}

void nuevaBaja::cargarValores(objetoAuxiliar::datosBaja datos)
{
    // The consultation is logged before any widget changes; here the second key is 0, where the
    // other dialogs pass the row's own index.
    protocoloDialogos::registrar(data, Consulta_Expediente,
                                 reglasDialogos::logConsulta(dialogo::Baja, datos.id, 0));
    modo = estadoFila::Editada;
    setWindowTitle(reglasDialogos::tituloEdicion(dialogo::Baja));
    ui->addBaja->setText(reglasDialogos::botonEdicion(dialogo::Baja));
    idBaja = datos.id;
    // Kept apart from estadoBaja, which the user may change, because on_addBaja_clicked words both
    // its question and its log entry from this loaded state.
    bajaInicial = datos.baja;

    ui->estadoBaja->setCurrentIndex(datos.baja ? 1 : 0);
    cargados.fijarFecha(ui->fechaBajaExpediente, datos.fechaBajaExpediente);
    cargados.fijarFecha(ui->fechaBaja, datos.fechaBaja);
    // Selecting the code fires on_motivoBajaBox_currentIndexChanged, which enables motivoBajaOtro
    // when the code is Otros_Motivos, before the stored text goes in.
    cargados.fijarCodigo(ui->motivoBajaBox, datos.motivoBaja);
    ui->motivoBajaOtro->setText(datos.motivoBajaOtro);
    cargados.fijarCodigo(ui->profesionalBox, datos.profesionalBaja);
}

void nuevaBaja::on_motivoBajaBox_currentIndexChanged(int index)
{
    protocoloDialogos::reglaOtroTexto(ui->motivoBajaOtro, index, objetoAuxiliar::Otros_Motivos,
                                      false);
}

void nuevaBaja::on_addBaja_clicked()
{
    // The question follows the state the case was loaded with, not the one now
    // chosen: a closed case is being reopened, an open one closed.
    QMessageBox pregunta(this);
    pregunta.setIcon(QMessageBox::Warning);
    if (bajaInicial) {
        pregunta.setWindowTitle(QStringLiteral("Dar de alta"));
        pregunta.setText(QStringLiteral("Se va a dar de alta a esta mujer en el sistema"));
    } else {
        pregunta.setWindowTitle(QStringLiteral("Dar de baja"));
        pregunta.setText(QStringLiteral("Se va a dar de baja a esta mujer en el sistema, no "
                                        "podran modificarse los datos hasta que no se la "
                                        "vuelva a dar de Alta:"));
    }
    pregunta.setInformativeText(QStringLiteral("¿Quiere continuar?"));
    QPushButton *si = pregunta.addButton(QStringLiteral("Si"), QMessageBox::ActionRole);
    pregunta.addButton(QStringLiteral("No"), QMessageBox::ActionRole);
    pregunta.exec();
    // Closing the box any way other than Si also returns here: nothing is emitted and the dialog
    // stays open with the user's entries.
    if (pregunta.clickedButton() != si)
        return;

    objetoAuxiliar::datosBaja datos;
    datos.id = idBaja;
    datos.estadoEnBaseDatos = modo;
    datos.fechaBajaExpediente = cargados.fecha(ui->fechaBajaExpediente);
    datos.profesionalBaja = cargados.codigo(ui->profesionalBox);
    // Narrowed to quint8, so motive codes above 255 would wrap.
    datos.motivoBaja = quint8(cargados.codigo(ui->motivoBajaBox));
    datos.motivoBajaOtro = ui->motivoBajaOtro->text();
    datos.baja = ui->estadoBaja->currentIndex() != 0;
    datos.fechaBaja = cargados.fecha(ui->fechaBaja);

    emit addBaja(datos);
    // The entry is worded from bajaInicial, the loaded state, not from datos.baja.
    protocoloDialogos::registrar(data, Modificacion_Datos,
                                 reglasDialogos::logBaja(bajaInicial, ui->idBox->text()));
    close();
}

void nuevaBaja::on_cancelarButton_clicked()
{
    close();
}
