#ifndef NUEVADERIVACION_H
#define NUEVADERIVACION_H

// Dialog of one referral of the woman to another service (date, destination,
// professional), handed back to the editor by addDerivacion. Unlike the other
// child-record dialogs its constructor takes the controller first.

#include <QDialog>
#include <QString>

#include "casefile/dialogs/protocoloDialogos.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

class Settings;

namespace Ui {
class nuevaDerivacion;
}

class nuevaDerivacion : public QDialog
{
    Q_OBJECT

public:
    nuevaDerivacion(Settings *data, QString idMujer, QWidget *parent = nullptr);
    ~nuevaDerivacion() override;

    void cargarValores(objetoAuxiliar::derivaciones datos);

signals:
    void addDerivacion(objetoAuxiliar::derivaciones datosDerivacion);
    void cancel();

private slots:
    void on_cancelButton_clicked();
    void on_addDerivacion_clicked();
    void on_destinoBox_currentIndexChanged(int index);
    void on_fechaCitaDiaActual_clicked();

private:
    Settings *data;
    Ui::nuevaDerivacion *ui;
    int modo = estadoFila::Nueva;
    int indexDB = 0;
    protocoloDialogos::valoresCargados cargados;
};

#endif // NUEVADERIVACION_H
