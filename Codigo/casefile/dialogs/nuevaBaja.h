#ifndef NUEVABAJA_H
#define NUEVABAJA_H

// The closure dialog of a case file: closes a woman's case ("dar de baja") or
// reopens a closed one ("dar de alta") after a confirmation, and hands the
// closure record back by addBaja. The editor always loads it with the case's
// current closure record before its run.

#include <QDialog>
#include <QString>

#include "casefile/dialogs/protocoloDialogos.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

class Settings;

namespace Ui {
class nuevaBaja;
}

class nuevaBaja : public QDialog
{
    Q_OBJECT

public:
    nuevaBaja(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevaBaja() override;

    // Loads the closure record and switches to edit mode; the confirmation
    // asked later depends on the closed state loaded here.
    void cargarValores(objetoAuxiliar::datosBaja datos);

signals:
    void addBaja(objetoAuxiliar::datosBaja datosBaja);

private slots:
    void on_motivoBajaBox_currentIndexChanged(int index);
    void on_addBaja_clicked();
    void on_cancelarButton_clicked();

private:
    Settings *data;
    Ui::nuevaBaja *ui;
    int modo = estadoFila::Nueva;
    int idBaja = 0; // key of the closure row, carried through an edit
    bool bajaInicial = false;
    protocoloDialogos::valoresCargados cargados;
};

#endif // NUEVABAJA_H
