#include "ExportarWord/ventanas/dialogosDocumento.h"

#include "core/funcionesGlobales.h"
#include "core/objetoAuxiliar.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// The save dialog of documents and workbooks: the name chosen always ends in
// the kind's suffix. Qt adds its default suffix only to a name without any
// dot, so a proposal such as "1.7_MEMORIA ANUAL VIOLENCIA" would be saved
// without one; the suffix is put in before the dialog checks for an existing
// file, so overwriting is still asked about the file really written.
class dialogoFicheroDestino : public QFileDialog
{
public:
    dialogoFicheroDestino(QWidget *padre, const QString &nombrePropuesto, const QString &filtro,
                          const QString &sufijo, const QString &titulo)
        : QFileDialog(padre, titulo, nombrePropuesto, filtro)
        , sufijo(sufijo)
    {
        // The platform's own dialog would not come through accept().
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setDefaultSuffix(sufijo);
    }

    void accept() override
    {
        const QString elegido = selectedFiles().value(0);
        auto *nombre = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (nombre && !elegido.isEmpty() && !QFileInfo(elegido).isDir()) {
            const QString completo = rutaConSufijo(elegido, sufijo);
            if (completo != elegido)
                nombre->setText(completo);
        }
        QFileDialog::accept();
    }

private:
    QString sufijo;
};

} // namespace

QString pedirFicheroDestino(QWidget *padre, const QString &nombrePropuesto, const QString &filtro,
                            const QString &sufijo, const QString &titulo)
{
    dialogoFicheroDestino dialogo(padre, nombrePropuesto, filtro, sufijo, titulo);
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    return rutaConSufijo(dialogo.selectedFiles().value(0), sufijo);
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
