#ifndef NUEVAAYUDAS_H
#define NUEVAAYUDAS_H

// Dialog of one economic grant of a case file (type, state, decree and expiry
// dates, amount), handed back to the editor by addAyuda. Every change of the
// decree date sets the expiry to 30 days later, except while a stored grant is
// being loaded, so its stored expiry survives.

#include <QDate>
#include <QDialog>
#include <QString>

#include "casefile/dialogs/protocoloDialogos.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

class Settings;

namespace Ui {
class nuevaAyudas;
}

class nuevaAyudas : public QDialog
{
    Q_OBJECT

public:
    nuevaAyudas(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevaAyudas() override;

    void cargarValores(objetoAuxiliar::ayudasEconomicas datos);

signals:
    void addAyuda(objetoAuxiliar::ayudasEconomicas datosAyuda);
    void cancel();

private slots:
    void on_addAyuda_clicked();
    void on_cancelar_clicked();
    void on_tipoAyuda_currentIndexChanged(int index);
    void on_fechaDecreto_userDateChanged(QDate date);

private:
    Settings *data;
    Ui::nuevaAyudas *ui;
    int modo = estadoFila::Nueva;
    int indexDB = 0;
    protocoloDialogos::valoresCargados cargados;
};

#endif // NUEVAAYUDAS_H
