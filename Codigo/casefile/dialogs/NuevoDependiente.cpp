/*
 * Dialog that edits one dependant and hands the record back to the editor. cargarValores logs the
 * consultation, switches to edit mode, fills the form and keeps the stored questionnaire answers
 * in resultadoCuestionario. obtenerDatosDependiente reads the form and those kept answers into a
 * record. on_addNuevo_clicked sends the record out through addDependiente. The questionnaire
 * window's Guardar and Salir slots write or keep resultadoCuestionario and then close only that
 * window. The kept answers therefore survive between openings of the questionnaire and leave the
 * dialog only with the dependant.
 */
#include "casefile/dialogs/NuevoDependiente.h"
#include "ui_NuevoDependiente.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

using reglasDialogos::dialogo;

NuevoDependiente::NuevoDependiente(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , data(data)
    , ui(new Ui::NuevoDependiente)
{
    ui->setupUi(this);
    ui->idBox->setText(idMujer);
}

NuevoDependiente::~NuevoDependiente()
{
    delete ui;
}

void NuevoDependiente::cargarValores(objetoAuxiliar::datosDependiente datos)
{
    protocoloDialogos::registrar(
        data, Consulta_Expediente,
        reglasDialogos::logConsulta(dialogo::Dependiente, datos.indexDB, datos.id));
    modo = estadoFila::Editada;
    setWindowTitle(reglasDialogos::tituloEdicion(dialogo::Dependiente));
    ui->addNuevo->setText(reglasDialogos::botonEdicion(dialogo::Dependiente));
    indexDB = datos.indexDB;
    ui->idBox->setText(QString::number(datos.id));

    // cargados sets the combo boxes from stored codes; codigo reads them back as codes rather than
    // as row indexes.
    cargados.fijarCodigo(ui->parentescoBox, datos.parentesco);
    ui->nombreDependiente->setText(datos.nombre);
    ui->apellidoDependientePrimero->setText(datos.apellido1);
    ui->apellidoDependienteSegundo->setText(datos.apellido2);
    cargados.fijarFecha(ui->fechaNacimientoDependiente, datos.fechaNacimiento);
    ui->ocupacionDependiente->setText(datos.ocupacion);
    ui->centroEscolarDependiente->setText(datos.centroEscolar);
    ui->discapacidadFisica->setChecked(datos.discapacidadFisica);
    ui->discapacidadSensorial->setChecked(datos.discapacidadSensorial);
    ui->discapacidadPsiquica->setChecked(datos.discapacidadPsiquica);
    ui->discapacidadPsiquicaEnfermedad->setChecked(datos.discapacidadPsiquicaEnfermedad);
    ui->descripcionDiscapacidad->setText(datos.discapacidadDescripcion);
    cargados.fijarCodigo(ui->cuestionarioSintomasBox, datos.cuestionarioSintomas);
    cargados.fijarCodigo(ui->custodiaBox, datos.custodia);
    ui->custodiaComentario->setText(datos.custodiaComentarios);
    // The observations travel in parentescoOtro; markup is shown formatted and
    // read back as plain text.
    ui->observacionesEdit->setText(datos.parentescoOtro);
    // Kept so that reopening the questionnaire starts from the stored answers. Handing the
    // dependant back without opening the questionnaire returns those answers unchanged.
    resultadoCuestionario = datos.cuestionarioSintomasResultado;
}

objetoAuxiliar::datosDependiente NuevoDependiente::obtenerDatosDependiente()
{
    auto datos = reglasDialogos::registroConCabecera<objetoAuxiliar::datosDependiente>(
        reglasDialogos::cabecera(indexDB, modo, ui->idBox->text()));
    datos.parentesco = cargados.codigo(ui->parentescoBox);
    datos.nombre = ui->nombreDependiente->text();
    datos.apellido1 = ui->apellidoDependientePrimero->text();
    datos.apellido2 = ui->apellidoDependienteSegundo->text();
    datos.fechaNacimiento = cargados.fecha(ui->fechaNacimientoDependiente);
    datos.ocupacion = ui->ocupacionDependiente->text();
    datos.centroEscolar = ui->centroEscolarDependiente->text();
    datos.discapacidadFisica = ui->discapacidadFisica->isChecked();
    datos.discapacidadSensorial = ui->discapacidadSensorial->isChecked();
    datos.discapacidadPsiquica = ui->discapacidadPsiquica->isChecked();
    datos.discapacidadPsiquicaEnfermedad = ui->discapacidadPsiquicaEnfermedad->isChecked();
    datos.discapacidadDescripcion = ui->descripcionDiscapacidad->text();
    datos.cuestionarioSintomas = cargados.codigo(ui->cuestionarioSintomasBox);
    // These are the answers from the last Guardar, not whatever the open questionnaire rows show
    // now.
    datos.cuestionarioSintomasResultado = resultadoCuestionario;
    datos.parentescoOtro = ui->observacionesEdit->toPlainText();
    datos.custodia = quint8(cargados.codigo(ui->custodiaBox));
    datos.custodiaComentarios = ui->custodiaComentario->text();
    return datos;
}

void NuevoDependiente::on_addNuevo_clicked()
{
    // Only the empty name is refused: a name of blanks is a name.
    if (ui->nombreDependiente->text().isEmpty()) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Hay que introducir un Nombre"),
            QStringLiteral("Para guardar el registro al menos debe contener un valor Nombre"),
            QMessageBox::Information);
        return;
    }
    // Runs only after the name check, so a refused save emits nothing and logs nothing.
    const objetoAuxiliar::datosDependiente datos = obtenerDatosDependiente();
    emit addDependiente(datos);
    protocoloDialogos::registrar(
        data, Modificacion_Datos,
        reglasDialogos::logDevolucion(dialogo::Dependiente, datos.id, datos.indexDB));
    close();
}

void NuevoDependiente::on_cancelar_clicked()
{
    emit cancel();
    close();
}

void NuevoDependiente::guardarCuestionarioSintomas()
{
    // Rebuilds the answers from scratch with one entry per row. QMap is ordered by its pointer
    // keys, so entries follow the order of the combo boxes' addresses, not the rows on screen.
    resultadoCuestionario.clear();
    for (auto it = filasCuestionario.constBegin(); it != filasCuestionario.constEnd(); ++it)
        resultadoCuestionario += reglasDialogos::entradaCuestionario(
            it.key()->whatsThis(), it.key()->currentIndex(), it.value()->text());
    // Closes the window once all rows have been stored.
    cerrarVentanaCuestionario();
}

void NuevoDependiente::salirCuestionario()
{
    // Leaves resultadoCuestionario as it was.
    cerrarVentanaCuestionario();
}

void NuevoDependiente::cerrarVentanaCuestionario()
{
    QWidget *ventana = nullptr;
    // When run from a button click, sender() is that button. When called directly, sender() is
    // null and the window is found through the first row instead. With no rows and no sender,
    // nothing is closed.
    if (auto *boton = qobject_cast<QWidget *>(sender()))
        ventana = boton->window();
    else if (!filasCuestionario.isEmpty())
        ventana = filasCuestionario.firstKey()->window();
    // Never this dialog itself: only the questionnaire window closes.
    if (ventana && ventana != this)
        ventana->close();
}
