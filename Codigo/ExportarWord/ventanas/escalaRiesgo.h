#ifndef ESCALARIESGO_H
#define ESCALARIESGO_H

// The risk-scale questionnaire of one woman: a level and a description for
// each of the 87 indicators, in five scales whose sections show one at a time.
// It reads and writes nothing: "Guardar" hands the whole answer list back by
// guardadoRiesgo (see escalaRiesgoItems::recogerRiesgos for the states).

#include <QDialog>
#include <QHash>
#include <QList>

#include "core/objetoAuxiliar.h"

class QComboBox;
class QPlainTextEdit;

namespace Ui {
class escalaRiesgo;
}

class escalaRiesgo : public QDialog
{
    Q_OBJECT

public:
    explicit escalaRiesgo(quint64 idMujer, QWidget *parent = nullptr);
    ~escalaRiesgo() override;

    // The woman's records, shown and kept to compare with at the save. Numbers
    // outside the scale are ignored; a later record of a number replaces an
    // earlier one; a record marked for deletion is kept but not shown.
    void cargarRiesgos(QList<objetoAuxiliar::tipoEscalaRiesgo> riesgos);
    QList<objetoAuxiliar::tipoEscalaRiesgo> recogerRiesgos();

signals:
    void guardadoRiesgo(QList<objetoAuxiliar::tipoEscalaRiesgo> temporalRiesgos);

private slots:
    void on_guardarBoton_clicked();
    void on_cancelarBoton_clicked();
    void on_tabWidget_currentChanged(int index);
    void on_tabWidget_2_currentChanged(int index);
    void on_escala1_1Combobox_currentIndexChanged(int index);
    void on_escala1_2_currentIndexChanged(int index);
    void on_escala_4comboBox_currentIndexChanged(int index);
    void on_escala_5comboBox_currentIndexChanged(int index);

private:
    // One row pair per indicator in the grid of its page or scale.
    void construirIndicadores();
    void mapearWidgets();
    // Hides the five pages of the band's scale and shows page posicion.
    void mostrarSeccion(int banda, int posicion);

    Ui::escalaRiesgo *ui;
    quint64 idMujer;
    QHash<int, objetoAuxiliar::tipoEscalaRiesgo> mapaRiesgosGuardados;
    QHash<int, QPlainTextEdit *> mapaDescripciones;
    QHash<int, QComboBox *> mapaRiesgos;
    QHash<int, QList<QWidget *>> paginasPorBanda;
};

#endif // ESCALARIESGO_H
