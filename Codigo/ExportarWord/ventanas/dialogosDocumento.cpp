#include "ExportarWord/ventanas/dialogosDocumento.h"

#include "core/objetoAuxiliar.h"

#include <QFileDialog>
#include <QMessageBox>

QString pedirFicheroDestino(QWidget *padre, const QString &nombrePropuesto, const QString &filtro,
                            const QString &sufijo)
{
    QFileDialog dialogo(padre, QStringLiteral("Fichero Destino"), nombrePropuesto, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(sufijo);
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    return dialogo.selectedFiles().value(0);
}

int exportarDocumento(QWidget *padre, const QString &nombrePropuesto,
                      const std::function<codigoExportacion(const QString &)> &crear)
{
    const QString ruta = pedirFicheroDestino(padre, nombrePropuesto);
    if (ruta.isEmpty())
        return -1;
    const codigoExportacion resultado = crear(ruta);
    objetoAuxiliar::mostrarResultadoExportacion(resultado);
    return resultado;
}

void avisarSinDatosDocumento()
{
    objetoAuxiliar::mostrarMensaje(
        QStringLiteral("Error al Guardar"),
        QStringLiteral(
            "No hay datos para generar el fichero, rellene y guarde antes de generarlo."),
        QMessageBox::Information);
}

void avisarMujerNoGuardada()
{
    objetoAuxiliar::mostrarMensaje(
        QStringLiteral("Mujer no Guardada:"),
        QStringLiteral("Para generar el informe la mujer tiene que estar guardada en la base de "
                       "datos"),
        QMessageBox::Information);
}
