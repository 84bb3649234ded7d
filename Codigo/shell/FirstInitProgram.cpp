/*
 * Runs the first-run wizard of a SQLite-file installation across three panes (a welcome pane, a
 * pane for loading an existing file and a pane for choosing a folder for a new database), switched
 * by hiding and showing them. Each outcome goes out through resultadoPath. informarCierre makes a
 * close without a choice report Primera_Instalacion_Cancelada just once, and it is cleared before
 * a real choice is emitted so that the close that follows adds no cancel. With a direct connection
 * the receiver runs inside the emit for a new database, so it can call eleccionNoAplicada to keep
 * the wizard open.
 */
#include "shell/FirstInitProgram.h"
#include "ui_FirstInitProgram.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QThread>

namespace {

void avisar(const QString &texto, const QString &informativo)
{
    objetoAuxiliar::mostrarMensaje(texto, informativo, QMessageBox::Information);
}

} // namespace

FirstInitProgram::FirstInitProgram(objetoAuxiliar::datosAyuntamiento ayuntamiento, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::FirstInitProgram)
    , datosInstalacion(ayuntamiento)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Configuracion Inicial del Programa"));
    // A missing image leaves the label without a pixmap. A logo of 120x80 is scaled to 60x40 to
    // fit the 60x60 box.
    const QPixmap logo(QStringLiteral(":/Imagenes/logo.png"));
    if (!logo.isNull())
        ui->label->setPixmap(logo.scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->label->setAlignment(Qt::AlignCenter);
    ui->label->show();
    ui->bienvenidaWidgetSQLite->show();
    ui->loadFileWidget->hide();
    ui->loadFolderWidget->hide();
}

FirstInitProgram::~FirstInitProgram()
{
    delete ui;
}

// Both closeEvent and reject call this; whichever runs first reports, and the cleared flag turns
// every later call into a no-op.
void FirstInitProgram::informarSinEleccion()
{
    if (!informarCierre)
        return;
    informarCierre = false;
    // The name, the code and a type of 0 are cleared so that the receiver gets no installation
    // data along with a cancel.
    objetoAuxiliar::datosAyuntamiento vacio;
    vacio.nombreAyuntamiento.clear();
    vacio.codigoAyuntamiento.clear();
    vacio.tipoInstalacion = 0;
    emit resultadoPath(Primera_Instalacion_Cancelada, vacio);
}

void FirstInitProgram::closeEvent(QCloseEvent *event)
{
    informarSinEleccion();
    QDialog::closeEvent(event);
}

void FirstInitProgram::reject()
{
    informarSinEleccion();
    QDialog::reject();
}

void FirstInitProgram::on_nuevaBaseDatos_clicked()
{
    ui->bienvenidaWidgetSQLite->hide();
    ui->loadFolderWidget->show();
}

void FirstInitProgram::on_salirButton_clicked()
{
    close();
}

void FirstInitProgram::on_ElegirBaseDatos_clicked()
{
    ui->bienvenidaWidgetSQLite->hide();
    ui->loadFileWidget->show();
}

void FirstInitProgram::on_selectFileDB_clicked()
{
    // Choosing Cancel returns an empty string, which leaves any path already in the field.
    const QString fichero
        = QFileDialog::getOpenFileName(this, QStringLiteral("Cargar Base Datos"), QString(),
                                       QStringLiteral("Base Datos (*.sqlite)"));
    if (!fichero.isEmpty())
        ui->pathFileDB->setText(fichero);
}

void FirstInitProgram::on_atrasButton_clicked()
{
    ui->loadFileWidget->hide();
    ui->bienvenidaWidgetSQLite->show();
}

void FirstInitProgram::on_cargarDB_clicked()
{
    // The field can also be typed into, so the path is checked here and not only in the file
    // picker.
    const QString fichero = ui->pathFileDB->text();
    // Taking a missing file would make SQLite create an empty database there,
    // one in which nobody can ever log in.
    if (fichero.isEmpty() || !QFileInfo(fichero).isFile()) {
        avisar(QStringLiteral("Fichero no encontrado"),
               QStringLiteral("No existe el fichero de base de datos: ") + fichero);
        return;
    }
    completarEleccion(Primera_Instalacion_Existente, fichero);
}

void FirstInitProgram::on_atrasButton_2_clicked()
{
    ui->loadFolderWidget->hide();
    ui->bienvenidaWidgetSQLite->show();
}

void FirstInitProgram::on_selectFolder_clicked()
{
    const QString carpeta = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Carpeta Destino"), QString(), QFileDialog::ShowDirsOnly);
    if (!carpeta.isEmpty())
        ui->pathFolder->setText(carpeta);
}

void FirstInitProgram::on_aceptarFolder_clicked()
{
    const QString carpeta = ui->pathFolder->text();
    // isDir fails both for a path that does not exist and for a path that names a file.
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) {
        avisar(QStringLiteral("Carpeta no encontrada"),
               QStringLiteral("No existe la carpeta: ") + carpeta);
        return;
    }

    // A database already there is never adopted as a new one: it has its own
    // users, so it is offered as an existing database behind the normal login.
    const QString existente = QDir(carpeta).filePath(QStringLiteral("dbMujer.sqlite"));
    // The file name checked is the one a new database would get in this folder.
    if (QFileInfo::exists(existente)) {
        QMessageBox caja;
        caja.setIcon(QMessageBox::Question);
        caja.setWindowTitle(QStringLiteral("Base de datos existente"));
        caja.setText(
            QStringLiteral("La carpeta ya contiene una base de datos \"dbMujer.sqlite\"."));
        caja.setInformativeText(QStringLiteral(
            "No se creará una base de datos nueva. ¿Desea cargar la que ya existe como base de "
            "datos existente? Para usarla habrá que iniciar sesión con un usuario suyo."));
        QPushButton *cargar = caja.addButton(QStringLiteral("Cargar"), QMessageBox::AcceptRole);
        QPushButton *cancelar = caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
        caja.setDefaultButton(cancelar);
        caja.exec();
        // Any other way out of the box, including Cancelar or closing it, leaves the wizard open
        // on this pane.
        if (caja.clickedButton() == cargar)
            completarEleccion(Primera_Instalacion_Existente, existente);
        return;
    }

    // eleccionFallida is reset so that a failure from an earlier attempt does not carry over to
    // this one.
    informarCierre = false;
    eleccionFallida = false;
    emit resultadoPath(Primera_Instalacion_Nueva, datosInstalacion, carpeta);
    // A receiver that could not apply the choice has set eleccionFallida during the emit.
    // informarCierre is restored so that a later close still reports a cancel.
    if (eleccionFallida) {
        informarCierre = true;
        return;
    }
    // Leaves the user a moment to see the wizard again after the
    // first-administrator dialog before it closes.
    QThread::msleep(1000);
    close();
}

// The flag is only read right after the new-database emit. A call at any other time is undone when
// the next attempt resets it.
void FirstInitProgram::eleccionNoAplicada()
{
    eleccionFallida = true;
}

// No failure flag is checked here, so choosing an existing file always closes the wizard once it
// has been emitted.
void FirstInitProgram::completarEleccion(tipoPrimeraInstalacion valor, const QString &path)
{
    informarCierre = false;
    emit resultadoPath(valor, datosInstalacion, path);
    close();
}
