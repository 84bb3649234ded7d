#ifndef NUEVAINCIDENCIAATENPRO_H
#define NUEVAINCIDENCIAATENPRO_H

// Dialog of one incident of the woman's ATENPRO service (when it happened and
// a free comment), handed back to the editor by addIncidencia.

#include <QDialog>
#include <QString>

#include "casefile/dialogs/protocoloDialogos.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

class Settings;

namespace Ui {
class nuevaIncidenciaAtenpro;
}

class nuevaIncidenciaAtenpro : public QDialog
{
    Q_OBJECT

public:
    nuevaIncidenciaAtenpro(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevaIncidenciaAtenpro() override;

    void cargarValores(objetoAuxiliar::incidenciaAtenpro datos);

signals:
    void addIncidencia(objetoAuxiliar::incidenciaAtenpro datosIncidencia);
    void cancel();

private slots:
    void on_addIncidencia_clicked();
    void on_cancelar_clicked();

private:
    Settings *data;
    Ui::nuevaIncidenciaAtenpro *ui;
    int modo = estadoFila::Nueva;
    int indexDB = 0;
    protocoloDialogos::valoresCargados cargados;
};

#endif // NUEVAINCIDENCIAATENPRO_H
