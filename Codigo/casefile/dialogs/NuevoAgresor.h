#ifndef NUEVOAGRESOR_H
#define NUEVOAGRESOR_H

// Dialog of one aggressor of a case file, handed back to the editor by
// addAgresor. The age band is computed from the birth year at each hand-back;
// an empty nationality or country goes back as "Desconocida".

#include <QDialog>
#include <QString>

#include "casefile/dialogs/protocoloDialogos.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

class QCompleter;
class Settings;

namespace Ui {
class NuevoAgresor;
}

class NuevoAgresor : public QDialog
{
    Q_OBJECT

public:
    NuevoAgresor(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~NuevoAgresor() override;

    void cargarValores(objetoAuxiliar::datosAgresor datos);

signals:
    void addAgresor(objetoAuxiliar::datosAgresor datosAgresor);
    void cancel();

private slots:
    void on_addAgresor_clicked();
    void on_cerrar_clicked();
    void on_relacioAgresorBox_currentIndexChanged(int index);

private:
    Settings *data;
    Ui::NuevoAgresor *ui;
    int modo = estadoFila::Nueva;
    int indexDB = 0;
    QCompleter *completarPaises; // one completer for both country boxes
    protocoloDialogos::valoresCargados cargados;
};

#endif // NUEVOAGRESOR_H
