#ifndef NUEVAORDENJUDICIAL_H
#define NUEVAORDENJUDICIAL_H

// Dialog of one court or protection order of a case file: new, or loaded with
// cargarValores to edit; the order goes back to the editor by addOrdenJudicial.

#include <QDialog>
#include <QString>

#include "casefile/dialogs/protocoloDialogos.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

class Settings;

namespace Ui {
class nuevaOrdenJudicial;
}

class nuevaOrdenJudicial : public QDialog
{
    Q_OBJECT

public:
    nuevaOrdenJudicial(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevaOrdenJudicial() override;

    void cargarValores(objetoAuxiliar::datosOrdenJudicial datos);

signals:
    void addOrdenJudicial(objetoAuxiliar::datosOrdenJudicial datosOrdenJudicial);
    void cancel();

private slots:
    void on_addButton_clicked();
    void on_cancelarButton_clicked();
    void on_momentoJuridicoComboBox_currentIndexChanged(int index);
    void on_victimaImputadaComboBox_currentIndexChanged(int index);
    void on_inicioOrdenJudicialDiaActual_clicked();
    void on_finOrdenJudicialDiaActual_clicked();

private:
    Settings *data;
    Ui::nuevaOrdenJudicial *ui;
    int modo = estadoFila::Nueva;
    int indexDB = 0;
    protocoloDialogos::valoresCargados cargados;
};

#endif // NUEVAORDENJUDICIAL_H
