// The settings dialog: filling the form, the font, and the buttons that open
// the administrative windows or delete one woman's case file.

#include "settings.h"
#include "ui_settings.h"

#include "shell/FeedbackWindow.h"
#include "exchange/ImportarDatos.h"
#include "shell/InputDialog.h"
#include "shell/LogView.h"
#include "shell/about.h"
#include "search/comprobacionRegistros.h"
#include "exchange/menuExportacion.h"
#include "core/registroLog.h"
#include "core/tiposInstalacion.h"
#include "shell/reglas/reglasUsuarios.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QUrl>

void Settings::prepararVista()
{
    if (!tiposInstalacion::esFicheroSqlite(datosInstalacion.tipoInstalacion)) {
        // Server installations: users and backups are looked after elsewhere,
        // and the path shown is the user's own files folder.
        ui->gestionUsuariosBox->hide();
        ui->diasDeCopia->hide();
        ui->diasDeCopiaEtiqueta->hide();
        ui->diasDeCopiaLabel->hide();
        ui->comprobarRegistros->hide();
        ui->pathDB->setText(usuarioActual.carpetaFicheros);
    }

    const bool gestionDatos = puedeGestionarDatos();
    ui->importarDatos->setVisible(gestionDatos);
    ui->exportarDatos->setVisible(gestionDatos);
    ui->eliminarRegistro->setVisible(gestionDatos);

    ui->tipoProfesional->setText(mapaTipoProfesional.value(usuarioActual.tipoProfesional));
    const QMetaEnum tipos = QMetaEnum::fromType<objetoAuxiliar::tipoUsuario>();
    ui->tipoUsuario->setText(QString::fromLatin1(tipos.valueToKey(usuarioActual.tipoUsuario)));
    ui->ultimoCambioPassword->setText(
        usuarioActual.ultimoReseteo.toString(QStringLiteral("dd/MM/yyyy")));
    ui->proximoCambio->setText(reglasUsuarios::textoProximoCambio(usuarioActual));

    ui->diasDeCopia->setText(diasCopiaSeguridad);

    // A change of value applies the font at once (on_spinBox_valueChanged).
    ui->spinBox->setValue(Fuente);
}

void Settings::on_spinBox_valueChanged(int arg1)
{
    aplicarFuente(arg1);
}

void Settings::on_openFolder_clicked()
{
    // The folder shown in the path field: the database's in a SQLite-file
    // installation, the user's files folder in a server one.
    const QString carpeta = tiposInstalacion::esFicheroSqlite(datosInstalacion.tipoInstalacion)
        ? (pathDb.isEmpty() ? QString() : QFileInfo(pathDb).absolutePath())
        : usuarioActual.carpetaFicheros;
    if (carpeta.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(carpeta));
}

void Settings::on_enviarComentarios_clicked()
{
    FeedbackWindow ventana(pathLog, nullptr);
    ventana.exec();
}

bool Settings::permitirGestionDatos(const QString &operacion)
{
    if (puedeGestionarDatos())
        return true;
    escribirLog(tipoLog::Errores,
                QStringLiteral("El usuario ") + usuarioActual.nombreUsuario
                    + QStringLiteral(" no tiene permiso para ") + operacion,
                pathLog, __FILE__, __func__, __LINE__);
    objetoAuxiliar::mostrarMensaje(
        QStringLiteral("Operacion no permitida"),
        QStringLiteral("No tienes permisos necesarios para esta operacion"), QMessageBox::Warning);
    return false;
}

void Settings::on_importarDatos_clicked()
{
    if (!permitirGestionDatos(QStringLiteral("importar datos")))
        return;
    // The wizard updates loaded women on copies of them: every woman is read
    // again first, so that nothing stored meanwhile (here or on another
    // workstation) is written back from an older copy. A read of the changes
    // alone could miss some: it asks only for women stamped after the newest
    // one it holds.
    if (leerDatos(objetoAuxiliar::tipoLecturaDatos::Todo, QDate::currentDate()))
        avisarErrorLectura();
    ImportarDatos asistente(this, nullptr);
    asistente.mujeresExistentes = mapaMujeres;
    asistente.exec();
    // What the wizard stored is held in memory too: the export, which works on
    // the records held, would otherwise leave out every woman just imported
    // and still report the export complete.
    if (!asistente.mujeresImportadas.isEmpty()
        && leerDatos(objetoAuxiliar::tipoLecturaDatos::Todo, QDate::currentDate()))
        avisarErrorLectura();
}

void Settings::on_exportarDatos_clicked()
{
    if (!permitirGestionDatos(QStringLiteral("exportar datos")))
        return;
    menuExportacion menu(this, nullptr);
    menu.exec();
}

void Settings::on_comprobarRegistros_clicked()
{
    comprobacionRegistros comprobacion(this, nullptr);
    comprobacion.exec();
}

void Settings::on_LogSession_clicked()
{
    LogView visor(leerFicheroLog(pathLog), nullptr);
    visor.exec();
}

void Settings::on_pushButton_clicked()
{
    about licencias(nullptr);
    licencias.exec();
}

void Settings::on_aceptarButton_clicked()
{
    Fuente = ui->spinBox->value();
    diasCopiaSeguridad = ui->diasDeCopia->text();
    guardarSettings();
    close();
}

void Settings::on_eliminarRegistro_clicked()
{
    if (!permitirGestionDatos(QStringLiteral("eliminar registros")))
        return;

    // The woman to delete is looked up in what this read brings.
    if (leerDatos(objetoAuxiliar::tipoLecturaDatos::Mujeres, QDate::currentDate())) {
        avisarErrorLectura();
        return;
    }

    InputDialog pregunta(
        QStringLiteral("Borrar Registro"), QStringLiteral("Eliminar Mujer de la Base de Datos:"),
        QStringLiteral("Numero de ID"), QString(), false, QStringLiteral("Eliminar"), this);
    if (pregunta.exec() != QDialog::Accepted)
        return;

    const QString texto = pregunta.editorLinea->text();
    // Read as a signed number: a negative one is a number, just no loaded
    // woman's id; only 0 and a text that is no number are refused as such.
    const quint64 id = static_cast<quint64>(texto.toLongLong());
    escribirLog(tipoLog::Modificacion_Datos,
                QStringLiteral("Ejecutando el Eliminado del ID: ") + texto, pathLog);

    if (id == 0) {
        objetoAuxiliar::mostrarMensaje(QStringLiteral("Error al Eliminar"),
                                       QStringLiteral("No se ha podido eliminar el ID: ") + texto,
                                       QMessageBox::Warning);
        return;
    }
    if (!mapaMujeres.contains(id)) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Error al Eliminar"),
            QStringLiteral("No existe el numero de expediente ID: ") + texto, QMessageBox::Warning);
        return;
    }

    const objetoAuxiliar::datosMujer mujer = mapaMujeres.value(id);
    QMessageBox confirmacion;
    confirmacion.setIcon(QMessageBox::Information);
    confirmacion.setWindowTitle(QStringLiteral("Borrado de Mujer:"));
    confirmacion.setText(
        QStringLiteral("Se va a eliminar a: ") + mujer.nombre + QLatin1Char(' ') + mujer.apellido1
        + QStringLiteral(
            " ¿Es Correcto?\nEsta accion recuerde que NO SE PUEDE DESHACER, es PERMANENTE"));
    confirmacion.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    confirmacion.button(QMessageBox::Yes)->setText(QStringLiteral("Si"));
    confirmacion.button(QMessageBox::No)->setText(QStringLiteral("No"));
    confirmacion.setDefaultButton(QMessageBox::No);
    if (confirmacion.exec() != QMessageBox::Yes)
        return;

    escribirLog(tipoLog::Modificacion_Datos,
                QStringLiteral("Confirmado el Eliminado del ID: ") + texto, pathLog);
    const objetoAuxiliar::tipoErrorBaseDatos resultado = eliminarMujer(mujer);
    if (resultado == objetoAuxiliar::Mujer_Guardada_Correctamente) {
        mapaMujeres.remove(id);
        if (leerDatos(objetoAuxiliar::tipoLecturaDatos::Todo, QDate::currentDate()))
            avisarErrorLectura();
        escribirLog(tipoLog::Modificacion_Datos,
                    QStringLiteral("Registro Eliminado con ID: ") + texto, pathLog);
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Registro Eliminado"),
            QStringLiteral("Se ha eliminado el expediente correctamente"),
            QMessageBox::Information);
    } else {
        escribirLog(tipoLog::Modificacion_Datos,
                    QStringLiteral("Error al eliminar el ID: ") + texto
                        + QStringLiteral(":::Error tipo: ") + QString::number(resultado),
                    pathLog);
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Error al Eliminar"),
            resultado == objetoAuxiliar::Base_Datos_Ocupada
                ? QStringLiteral("Otro puesto está usando la base de datos en este momento. "
                                 "No se ha eliminado nada: espere unos segundos y vuelva a "
                                 "intentarlo.")
                : QStringLiteral("No se ha podido eliminar por un problema con la conexion de "
                                 "la base de datos, vuelva a intentarlo"),
            QMessageBox::Warning);
    }
}
