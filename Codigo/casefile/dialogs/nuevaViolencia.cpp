/*
 * Edits one kind of violence as a type code and a free text. An optional call appends the
 * specialised-attention types, cargarValores loads a stored pair in edit mode, and the accept
 * button emits addViolencia, logs and closes. Any change of type empties the free text, so the
 * type must be set before the text.
 */
#include "casefile/dialogs/nuevaViolencia.h"
#include "ui_nuevaViolencia.h"

#include <QSignalBlocker>

using reglasDialogos::dialogo;

nuevaViolencia::nuevaViolencia(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , data(data)
    , ui(new Ui::nuevaViolencia)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
    setWindowTitle(reglasDialogos::tituloNuevo(dialogo::Violencia));
}

nuevaViolencia::~nuevaViolencia()
{
    delete ui;
}

void nuevaViolencia::addTiposAtencionEspecializada()
{
    // Appending leaves the chosen type and its free text as they are.
    const QSignalBlocker bloqueo(ui->comboBox);
    // The blocker holds until the method returns, so on_comboBox_currentIndexChanged cannot clear
    // violenciaOtraBox while the items go in.
    ui->comboBox->addItems(
        {QStringLiteral("Violencia doméstica/familiar"), QStringLiteral("Otros tipos de violencia"),
         QStringLiteral("Exclusión social"), QStringLiteral("Otros sistemas protección social"),
         QStringLiteral("Consumo de sustancias tóxicas/ Drogodependencia"),
         QStringLiteral("Salud mental"),
         QStringLiteral("Otros con problemáticas o necesidades añadidas")});
}

void nuevaViolencia::cargarValores(objetoAuxiliar::datosViolencia datos)
{
    protocoloDialogos::registrar(
        data, Consulta_Expediente,
        reglasDialogos::logConsulta(dialogo::Violencia, datos.indexDB, datos.id));
    modo = estadoFila::Editada;
    indexDB = datos.indexDB;
    setWindowTitle(reglasDialogos::tituloEdicion(dialogo::Violencia));
    ui->addViolencia->setText(reglasDialogos::botonEdicion(dialogo::Violencia));
    cargados.fijarCodigo(ui->comboBox, datos.violenciaSufrida);
    // After the type: setting it empties the free text.
    ui->violenciaOtraBox->setText(datos.violenciaSufridaOtro);
}

// Unlike the other dialogs, this free-text field is never disabled; only its content is removed.
void nuevaViolencia::on_comboBox_currentIndexChanged(int)
{
    // A free text belongs to the type it was typed under.
    ui->violenciaOtraBox->clear();
}

void nuevaViolencia::on_addViolencia_clicked()
{
    auto datos = reglasDialogos::registroConCabecera<objetoAuxiliar::datosViolencia>(
        reglasDialogos::cabecera(indexDB, modo, ui->idBox->text()));
    // The code is the list index, narrowed to quint8.
    datos.violenciaSufrida = quint8(cargados.codigo(ui->comboBox));
    datos.violenciaSufridaOtro = ui->violenciaOtraBox->text();

    // Emitted with whatever free text is present, empty included, before the log entry and
    // close().
    emit addViolencia(datos);
    protocoloDialogos::registrar(
        data, Modificacion_Datos,
        reglasDialogos::logDevolucion(dialogo::Violencia, datos.id, datos.indexDB));
    close();
}

void nuevaViolencia::on_cancelarButton_clicked()
{
    emit cancel();
    close();
}
