#ifndef NUEVOFICHERO_H
#define NUEVOFICHERO_H

// Dialog of one file attached to a case file (path, professional, comment,
// upload date), handed back to the editor by addFichero. It never reads or
// copies the file: the store copies it when the woman is saved, so the record
// always goes back as not yet stored (guardado false).

#include <QDialog>
#include <QString>

#include "casefile/dialogs/protocoloDialogos.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

class Settings;

namespace Ui {
class nuevoFichero;
}

class nuevoFichero : public QDialog
{
    Q_OBJECT

public:
    nuevoFichero(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevoFichero() override;

    void cargarValores(objetoAuxiliar::ficheros datos);

signals:
    void addFichero(objetoAuxiliar::ficheros datosFichero);
    void cancel();

private slots:
    void on_selectFile_clicked();
    void on_guardarFichero_clicked();
    void on_cancel_clicked();

private:
    Settings *data;
    Ui::nuevoFichero *ui;
    int modo = estadoFila::Nueva;
    int indexDB = 0;
    protocoloDialogos::valoresCargados cargados;
};

#endif // NUEVOFICHERO_H
