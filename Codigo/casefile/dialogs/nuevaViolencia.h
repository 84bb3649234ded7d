#ifndef NUEVAVIOLENCIA_H
#define NUEVAVIOLENCIA_H

// Dialog of one kind of violence suffered by the woman (a type and a free
// text), handed back to the editor by addViolencia. Specialised-attention case
// files offer seven further types after the eighteen of the list.

#include <QDialog>
#include <QString>

#include "casefile/dialogs/protocoloDialogos.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

class Settings;

namespace Ui {
class nuevaViolencia;
}

class nuevaViolencia : public QDialog
{
    Q_OBJECT

public:
    nuevaViolencia(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevaViolencia() override;

    // Appends the seven types of specialised attention (codes 18 to 24); the
    // editor calls it before cargarValores so a stored code of them finds its item.
    void addTiposAtencionEspecializada();
    void cargarValores(objetoAuxiliar::datosViolencia datos);

signals:
    void addViolencia(objetoAuxiliar::datosViolencia datosViolencia);
    void cancel();

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_addViolencia_clicked();
    void on_cancelarButton_clicked();

private:
    Settings *data;
    Ui::nuevaViolencia *ui;
    int modo = estadoFila::Nueva;
    int indexDB = 0;
    protocoloDialogos::valoresCargados cargados;
};

#endif // NUEVAVIOLENCIA_H
