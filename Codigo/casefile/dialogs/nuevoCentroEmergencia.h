#ifndef NUEVOCENTROEMERGENCIA_H
#define NUEVOCENTROEMERGENCIA_H

// Dialog of one request for a place for the woman in an emergency centre
// (date, state, comment), handed back to the editor by addCentroEmergencia.

#include <QDialog>
#include <QString>

#include "casefile/dialogs/protocoloDialogos.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

class Settings;

namespace Ui {
class nuevoCentroEmergencia;
}

class nuevoCentroEmergencia : public QDialog
{
    Q_OBJECT

public:
    nuevoCentroEmergencia(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevoCentroEmergencia() override;

    void cargarValores(objetoAuxiliar::centroEmergencia datos);

signals:
    void addCentroEmergencia(objetoAuxiliar::centroEmergencia datos);
    void cancel();

private slots:
    void on_addCentroEmergencia_clicked();
    void on_cancelar_clicked();

private:
    Settings *data;
    Ui::nuevoCentroEmergencia *ui;
    int modo = estadoFila::Nueva;
    int indexDB = 0;
    protocoloDialogos::valoresCargados cargados;
};

#endif // NUEVOCENTROEMERGENCIA_H
