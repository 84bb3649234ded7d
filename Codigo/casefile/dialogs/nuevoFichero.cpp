/*
 * Edits the record of one attachment. The constructor sets today's upload date and the
 * professional list. A file chooser fills in the path. The accept button refuses the Desconocido
 * professional before emitting addFichero, logging and closing. One helper supplies the
 * professionals map both to fill the list and to resolve Desconocido, so the two agree.
 */
#include "casefile/dialogs/nuevoFichero.h"
#include "ui_nuevoFichero.h"

#include <QFileDialog>
#include <QMessageBox>

#include "core/parametrosAyuntamiento.h"
#include "settings.h"

using reglasDialogos::dialogo;

namespace {

// An empty map when there is no Settings, used alike for the list and for the Desconocido check.
QMap<int, QString> profesionales(const Settings *data)
{
    return data ? data->mapaTipoProfesional : QMap<int, QString>();
}

// Every file. Qt's own chooser hides names without a dot under "*.*", so
// only Windows, whose chooser reads "*.*" as every file, gets that pattern.
QString filtroTodos()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Todos los Ficheros (*.*)");
#else
    return QStringLiteral("Todos los Ficheros (*)");
#endif
}

} // namespace

nuevoFichero::nuevoFichero(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , data(data)
    , ui(new Ui::nuevoFichero)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
    ui->fechaSubida->setDate(QDate::currentDate());
    setWindowTitle(reglasDialogos::tituloNuevo(dialogo::Fichero));
    protocoloDialogos::llenarProfesionales(ui->profesionalBox, profesionales(data));
}

nuevoFichero::~nuevoFichero()
{
    delete ui;
}

void nuevoFichero::cargarValores(objetoAuxiliar::ficheros datos)
{
    protocoloDialogos::registrar(
        data, Consulta_Expediente,
        reglasDialogos::logConsulta(dialogo::Fichero, datos.indexDB, datos.id));
    modo = estadoFila::Editada;
    indexDB = datos.indexDB;
    setWindowTitle(reglasDialogos::tituloEdicion(dialogo::Fichero));
    ui->guardarFichero->setText(reglasDialogos::botonEdicion(dialogo::Fichero));
    ui->comentarioBox->setPlainText(datos.comentarios);
    cargados.fijarFecha(ui->fechaSubida, datos.fechaSubida);
    // The stored path is shown as text only; it is not checked against the disk.
    ui->pathFile->setText(datos.pathFichero);
    cargados.fijarCodigo(ui->profesionalBox, datos.profesional);
}

void nuevoFichero::on_selectFile_clicked()
{
    // A cancelled chooser returns an empty string, which keeps the previous path.
    const QString elegido = QFileDialog::getOpenFileName(this, QStringLiteral("Cargar Fichero"),
                                                         QString(), filtroTodos());
    if (!elegido.isEmpty())
        ui->pathFile->setText(elegido);
}

void nuevoFichero::on_guardarFichero_clicked()
{
    // The store files each attachment under its professional's name: an
    // unknown professional is refused here.
    const int profesional = cargados.codigo(ui->profesionalBox);
    // The chosen code is compared with the code codigoDeTexto finds for the label Desconocido in
    // the same map the list came from.
    if (profesional
        == parametrosAyuntamiento::codigoDeTexto(profesionales(data), QStringLiteral("Desconocido"),
                                                 0)) {
        objetoAuxiliar::mostrarMensaje(QStringLiteral("Error Profesional"),
                                       QStringLiteral("No puede ser un valor Desconocido"),
                                       QMessageBox::Warning);
        // Nothing is emitted or logged, and the dialog stays open for another choice.
        return;
    }

    auto datos = reglasDialogos::registroConCabecera<objetoAuxiliar::ficheros>(
        reglasDialogos::cabecera(indexDB, modo, ui->idBox->text()));
    datos.fechaSubida = cargados.fecha(ui->fechaSubida);
    datos.comentarios = ui->comentarioBox->toPlainText();
    // Reuses the code checked above rather than reading the list again.
    datos.profesional = profesional;
    datos.pathFichero = ui->pathFile->text();
    datos.guardado = false;

    emit addFichero(datos);
    protocoloDialogos::registrar(
        data, Modificacion_Datos,
        reglasDialogos::logDevolucion(dialogo::Fichero, datos.id, datos.indexDB));
    close();
}

void nuevoFichero::on_cancel_clicked()
{
    emit cancel();
    close();
}
