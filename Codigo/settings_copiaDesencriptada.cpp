// The unencrypted backup of every record stored, as CSV files.

#include "settings.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>

#include "core/ficherosPrivados.h"
#include "core/registroLog.h"
#include "exchange/exportarBaseDatosCSV.h"

void Settings::crearCopiaSeguridadDesencriptada()
{
    // The right is asked when the backup runs: it writes every case file in
    // the clear.
    if (!permitirGestionDatos(QStringLiteral("crear una copia de seguridad sin cifrar")))
        return;

    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const QString carpeta = QFileDialog::getExistingDirectory(
        this, tr("Crear Copia de Seguridad Desencriptada"), QString(), QFileDialog::ShowDirsOnly);
    if (carpeta.isEmpty()) {
        QApplication::restoreOverrideCursor();
        return;
    }

    // Every record stored goes in the copy: the women whole and as stored now,
    // and the events of every date. A read that fails has told the user, and
    // nothing is made.
    QList<objetoAuxiliar::datosEventos> eventos;
    if (!completarRegistros() || !leerEventosPeriodo(QDate(), QDate(), eventos)) {
        QApplication::restoreOverrideCursor();
        return;
    }

    const QString destino = carpeta + QStringLiteral("/BEXILO");
    QString texto;
    QString informativo;
    QString lineaLog;
    // A new folder for its owner only; an existing "BEXILO" is never used.
    if (ficherosPrivados::crearCarpeta(destino)) {
        exportarBaseDatosCSV copia(this);
        const QList<objetoAuxiliar::datosMujer> mujeres = mapaMujeres.values();
        copia.exportarTablasCSV(destino + QLatin1Char('/'), mujeres, eventos);
        const QStringList fallidos = copia.ficherosFallidos();
        if (fallidos.isEmpty()) {
            texto = QStringLiteral("Exportacion Terminada");
            informativo = QStringLiteral("Se han Guardad la copia en  ") + destino;
            lineaLog = QStringLiteral("Copia de seguridad sin encriptar guardada en: ") + destino;
        } else {
            const QString lista = fallidos.join(QStringLiteral(", "));
            texto = QStringLiteral("Copia de seguridad incompleta");
            informativo = QStringLiteral("La copia en %1 está incompleta: no se han podido "
                                         "escribir los ficheros %2")
                              .arg(destino, lista);
            lineaLog = QStringLiteral("Copia de seguridad sin encriptar incompleta en: %1; "
                                      "ficheros no escritos: %2")
                           .arg(destino, lista);
        }
    } else {
        texto = QStringLiteral("Error Crear Carpeta");
        informativo = QStringLiteral("Ha ocurrido un error al crear la carpeta, asegurese de "
                                     "tener los permisos necesarios");
        lineaLog = QStringLiteral("Error al crear la carpeta ") + destino;
    }
    QApplication::restoreOverrideCursor();
    escribirLog(tipoLog::Eventos, lineaLog, pathLog);
    objetoAuxiliar::mostrarMensaje(texto, informativo, QMessageBox::Information);
}
