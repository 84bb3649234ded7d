#ifndef FIRSTINITPROGRAM_H
#define FIRSTINITPROGRAM_H

#include <QDialog>
#include <QString>

#include "core/objetoAuxiliar.h"

class QCloseEvent;

namespace Ui {
class FirstInitProgram;
}

// What the first-run wizard hands back to the controller.
enum tipoPrimeraInstalacion : int {
    Primera_Instalacion_Cancelada = 0, // closed without a choice; path empty
    Primera_Instalacion_Nueva = 1,     // new database in the folder `path`
    Primera_Instalacion_Existente = 2  // existing database file `path`
};

// First-run wizard of a SQLite-file installation: a new database in a folder of
// the user's choice, or an existing database file.
class FirstInitProgram : public QDialog
{
    Q_OBJECT

public:
    explicit FirstInitProgram(objetoAuxiliar::datosAyuntamiento ayuntamiento,
                              QWidget *parent = nullptr);
    ~FirstInitProgram() override;

    // Called by the receiver of resultadoPath while it handles a choice it
    // could not apply (and has told the user why): the wizard stays open
    // where it was, for another choice.
    void eleccionNoAplicada();

    // Escape leaves the wizard as its close button does: without a choice.
    void reject() override;

signals:
    void resultadoPath(tipoPrimeraInstalacion valor,
                       objetoAuxiliar::datosAyuntamiento ayuntamiento
                       = objetoAuxiliar::datosAyuntamiento(),
                       QString path = QString(), QString url = QString(),
                       QString nameDB = QString(), QString userDB = QString(),
                       QString passDB = QString());

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_nuevaBaseDatos_clicked();
    void on_salirButton_clicked();
    void on_ElegirBaseDatos_clicked();
    void on_selectFileDB_clicked();
    void on_atrasButton_clicked();
    void on_cargarDB_clicked();
    void on_atrasButton_2_clicked();
    void on_selectFolder_clicked();
    void on_aceptarFolder_clicked();

private:
    // Hands a completed choice back and closes the wizard.
    void completarEleccion(tipoPrimeraInstalacion valor, const QString &path);
    // Reports a close without a choice, once.
    void informarSinEleccion();

    Ui::FirstInitProgram *ui;
    objetoAuxiliar::datosAyuntamiento datosInstalacion;
    bool informarCierre = true;
    bool eleccionFallida = false;
};

#endif // FIRSTINITPROGRAM_H
