/*
 * Dialog that edits one aggressor and hands the record back to the editor. The constructor fills
 * in the woman's id and attaches one case-insensitive country completer to both country fields.
 * cargarValores logs the consultation, switches to edit mode and fills every widget, using
 * cargados for dates and coded combo boxes. on_addAgresor_clicked reads the widgets back into a
 * record with the header built from indexDB, modo and the id box. It then emits addAgresor, logs
 * the hand-back and closes.
 */
#include "casefile/dialogs/NuevoAgresor.h"
#include "ui_NuevoAgresor.h"

#include <QCompleter>

#include "core/funcionesGlobales.h"

using reglasDialogos::dialogo;

namespace {

// The relation code under which the other-relation text field is allowed.
constexpr int relacionOtra = objetoAuxiliar::Otra;

// An empty box (length 0) stands for an unknown country; blanks are kept.
QString paisODesconocida(const QString &texto)
{
    // Example: "" becomes "Desconocida", while " " is not empty and is returned unchanged.
    return texto.isEmpty() ? QStringLiteral("Desconocida") : texto;
}

} // namespace

NuevoAgresor::NuevoAgresor(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , data(data)
    , ui(new Ui::NuevoAgresor)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
    // The dialog is the completer's parent and owns it; both line edits share this one instance.
    completarPaises = new QCompleter(listaPaises(), this);
    completarPaises->setCaseSensitivity(Qt::CaseInsensitive);
    ui->paisNacimiento->setCompleter(completarPaises);
    ui->regionOrigencomboBox->setCompleter(completarPaises);
}

NuevoAgresor::~NuevoAgresor()
{
    delete ui;
}

void NuevoAgresor::cargarValores(objetoAuxiliar::datosAgresor datos)
{
    protocoloDialogos::registrar(
        data, Consulta_Expediente,
        reglasDialogos::logConsulta(dialogo::Agresor, datos.indexDB, datos.id));
    // In edit mode, on_addAgresor_clicked builds its header with Editada and the stored indexDB
    // instead of the Nueva defaults.
    modo = estadoFila::Editada;
    setWindowTitle(reglasDialogos::tituloEdicion(dialogo::Agresor));
    ui->addAgresor->setText(reglasDialogos::botonEdicion(dialogo::Agresor));
    indexDB = datos.indexDB;
    // Replaces the constructor's id with the record's own id.
    ui->idBox->setText(QString::number(datos.id));

    ui->nombre->setText(datos.nombre);
    ui->primerApellido->setText(datos.apellido1);
    ui->segundoApellido->setText(datos.apellido2);
    cargados.fijarFecha(ui->fechaNacimiento, datos.fechaNacimiento);
    ui->NIE->setText(datos.dni);
    ui->telefonoFijo->setText(datos.telefonoCasa);
    ui->telefonoMovil->setText(datos.telefonoMovil);
    ui->telefonoTrabajo->setText(datos.telefonoTrabajo);
    ui->paisNacimiento->setText(datos.paisOrigen);
    // true maps to index 1 and false to index 0. It is read back as index != 0, so any index other
    // than 0 saves as true.
    ui->convivenciaVictimaBox->setCurrentIndex(datos.convivenciaVictima ? 1 : 0);
    cargados.fijarCodigo(ui->nivelFormacionBox, datos.nivelEstudios);
    cargados.fijarCodigo(ui->situacionLaboralBox, datos.situacionLaboral);
    ui->regionOrigencomboBox->setText(datos.zonaGeografica);
    cargados.fijarCodigo(ui->relacioAgresorBox, datos.relacionAgresor);
    cargados.fijarCodigo(ui->tiempoRelacionBox, datos.tiempoRelacion);
    cargados.fijarCodigo(ui->situacionLegalBox, datos.situacionLegal);
    ui->relacionAgresorOtro->setText(datos.relacionAgresorOtro);
    ui->observacionesText->setText(datos.observaciones);
    // Once more with the text in place: an other-relation text only stays
    // under the relation "Otra".
    on_relacioAgresorBox_currentIndexChanged(ui->relacioAgresorBox->currentIndex());
}

void NuevoAgresor::on_addAgresor_clicked()
{
    auto datos = reglasDialogos::registroConCabecera<objetoAuxiliar::datosAgresor>(
        reglasDialogos::cabecera(indexDB, modo, ui->idBox->text()));
    datos.nombre = ui->nombre->text();
    datos.apellido1 = ui->primerApellido->text();
    datos.apellido2 = ui->segundoApellido->text();
    datos.fechaNacimiento = cargados.fecha(ui->fechaNacimiento);
    // The age band is recomputed from the birth year on every hand-back. No stored band is loaded
    // into the form.
    datos.rangoEdad = quint8(objetoAuxiliar::calcularRangoEdad(datos.fechaNacimiento.year()));
    datos.dni = ui->NIE->text();
    datos.telefonoCasa = ui->telefonoFijo->text();
    datos.telefonoTrabajo = ui->telefonoTrabajo->text();
    datos.telefonoMovil = ui->telefonoMovil->text();
    datos.paisOrigen = paisODesconocida(ui->paisNacimiento->text());
    datos.zonaGeografica = paisODesconocida(ui->regionOrigencomboBox->text());
    datos.situacionLaboral = quint8(cargados.codigo(ui->situacionLaboralBox));
    datos.nivelEstudios = quint8(cargados.codigo(ui->nivelFormacionBox));
    datos.relacionAgresor = cargados.codigo(ui->relacioAgresorBox);
    datos.situacionLegal = quint8(cargados.codigo(ui->situacionLegalBox));
    datos.relacionAgresorOtro = ui->relacionAgresorOtro->text();
    datos.convivenciaVictima = ui->convivenciaVictimaBox->currentIndex() != 0;
    datos.tiempoRelacion = cargados.codigo(ui->tiempoRelacionBox);
    datos.observaciones = ui->observacionesText->toPlainText();

    // Emitted before logging and closing, so the editor receives the record while the dialog is
    // still open.
    emit addAgresor(datos);
    protocoloDialogos::registrar(
        data, Modificacion_Datos,
        reglasDialogos::logDevolucion(dialogo::Agresor, datos.id, datos.indexDB));
    close();
}

void NuevoAgresor::on_cerrar_clicked()
{
    emit cancel();
    close();
}

void NuevoAgresor::on_relacioAgresorBox_currentIndexChanged(int index)
{
    protocoloDialogos::reglaOtroTexto(ui->relacionAgresorOtro, index, relacionOtra, true);
}
