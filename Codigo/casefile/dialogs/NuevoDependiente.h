#ifndef NUEVODEPENDIENTE_H
#define NUEVODEPENDIENTE_H

// Dialog of one dependant of a case file (a child, parent, sibling, other
// relative or unrelated person in her care), handed back to the editor by
// addDependiente. It keeps the answers of the dependant's symptom
// questionnaire as one text until the dependant is handed back.

#include <QDialog>
#include <QMap>
#include <QString>

#include "casefile/dialogs/protocoloDialogos.h"
#include "core/estadoFila.h"
#include "core/objetoAuxiliar.h"

class QComboBox;
class QLineEdit;
class Settings;

namespace Ui {
class NuevoDependiente;
}

class NuevoDependiente : public QDialog
{
    Q_OBJECT

public:
    NuevoDependiente(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~NuevoDependiente() override;

    void cargarValores(objetoAuxiliar::datosDependiente datos);

    // The dependant as the form and the kept answers stand; changes nothing.
    objetoAuxiliar::datosDependiente obtenerDatosDependiente();

    // The rows of the questionnaire window now open: each row's answer combo
    // box (its what's-this text is the item's id) to its comment line edit.
    // The window, owned by this dialog, fills it when it is built; the map
    // only refers to its widgets.
    QMap<QComboBox *, QLineEdit *> filasCuestionario;
    // The answers kept: "id||answer||comment;" per row of the last "Guardar".
    QString resultadoCuestionario;

signals:
    void addDependiente(objetoAuxiliar::datosDependiente datosDependiente);
    void cancel();

public slots:
    // The questionnaire window's "Guardar": keeps the answers of every row,
    // then closes the window. "Salir" closes it and keeps the previous answers.
    void guardarCuestionarioSintomas();
    void salirCuestionario();
    // The questionnaire window's "Generar Informe".
    void exportarCuestionarioSintomas();

private slots:
    void on_addNuevo_clicked();
    void on_cancelar_clicked();
    void on_cuestionarioSintomas_clicked();

private:
    // Closes the questionnaire window that is open, found from the button that
    // ran the action or else from its rows.
    void cerrarVentanaCuestionario();

    Settings *data;
    Ui::NuevoDependiente *ui;
    int modo = estadoFila::Nueva;
    int indexDB = 0;
    protocoloDialogos::valoresCargados cargados;
};

#endif // NUEVODEPENDIENTE_H
