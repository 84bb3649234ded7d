#ifndef NUEVOVALORINDEXADO_H
#define NUEVOVALORINDEXADO_H

// The criterion editor: one page per section of the case file, a check box per
// datum that enables its value widgets, and "Añadir", which builds one
// criterion from the ticked boxes of the page shown and hands it over with
// addValor. Which box enables which widgets and writes which key is the one
// table of search/reglas/editorCriterios.h.

#include <QDialog>
#include <QString>

class Settings;

namespace Ui {
class nuevoValorIndexado;
}

class nuevoValorIndexado : public QDialog
{
    Q_OBJECT

public:
    explicit nuevoValorIndexado(Settings *data, QWidget *parent = nullptr);
    ~nuevoValorIndexado() override;

    // The criterion of each page, built from that page's ticked boxes only.
    QString valorDatosPersonales() const;
    QString valorDatosDemanda() const;
    QString valorDatosFamiliares() const;
    QString valorDatosAgresor() const;
    QString valorDatosCita() const;
    QString valorDatosOrdenJudicial() const;
    QString valorDatosGestiones() const;

    Settings *settings;

signals:
    void addValor(QString listaValores);

private slots:
    void on_cancelar_clicked();
    void on_addValorNuevo_clicked();
    void on_comboBoxValores_currentIndexChanged(QString texto);
    void on_checkBoxexpedienteMunicipal_stateChanged(int estado);
    void on_checkBoxnombreVictima_stateChanged(int estado);
    void on_checkBoxapellido1_stateChanged(int estado);
    void on_checkBoxNIFNIE_stateChanged(int estado);
    void on_checkBoxTipoExpediente_stateChanged(int estado);
    void on_checkBoxViolenciaSufrida_stateChanged(int estado);
    void on_checkBoxNombreAgresor_stateChanged(int estado);
    void on_checkBoxApellido1Agresor_stateChanged(int estado);
    void on_checkBoxRelacionAgresion_stateChanged(int estado);
    void on_checkBoxConvivenciaVictima_stateChanged(int estado);
    void on_checkBoxSituacionConvivencia_stateChanged(int estado);
    void on_checkBoxTipoProfesional_stateChanged(int estado);
    void on_checkBoxTipoCita_stateChanged(int estado);
    void on_checkBoxModalidadCita_stateChanged(int estado);
    void on_checkBoxRangoFecha_stateChanged(int estado);
    void on_checkBoxOrdenProteccion_stateChanged(int estado);
    void on_checkBoxDenuncia_stateChanged(int estado);
    void on_checkBoxMedidasJudiciales_stateChanged(int estado);
    void on_checkBoxMomentoJuridico_stateChanged(int estado);
    void on_checkBoxInicioOrden_stateChanged(int estado);
    void on_checkBoxFinOrden_stateChanged(int estado);
    void on_checkBoxEstadoAyuda_stateChanged(int estado);
    void on_checkBoxTipoAyuda_stateChanged(int estado);
    void on_checkBoxFechaVencimiento_stateChanged(int estado);
    void on_checkBoxProfesionalDerivacion_stateChanged(int estado);
    void on_checkBoxDestinoDerivacion_stateChanged(int estado);
    void on_checkBoxanoAtencion_stateChanged(int estado);
    void on_checkBoxRangoFechasAlta_stateChanged(int estado);
    void on_checkBoxNacionalidad_stateChanged(int estado);
    void on_checkBoxNacionalidadAgresor_stateChanged(int estado);
    void on_checkBoxRangoEdad_stateChanged(int estado);
    void on_checkBoxTipoProcedencia_stateChanged(int estado);
    void on_checkBoxEstadoCivil_stateChanged(int estado);
    void on_checkBoxNivelFormacion_stateChanged(int estado);
    void on_checkBoxActividadLaboral_stateChanged(int estado);
    void on_checkBoxIngresos_stateChanged(int estado);
    void on_checkBoxPaisOrigen_stateChanged(int estado);
    void on_checkBoxSituacionVivienda_stateChanged(int estado);
    void on_checkBoxRangoEdad_2_stateChanged(int estado);
    void on_checkBoxExisteAgresor_stateChanged(int estado);
    void on_checkBoxDatosOrden_stateChanged(int estado);
    void on_checkBoxAnnoNacimiento_stateChanged(int estado);
    void on_checkBoxRangoFechasBaja_stateChanged(int estado);
    void on_checkBoxListaEspera_stateChanged(int estado);
    void on_checkBoxAtenpro_stateChanged(int estado);
    void on_checkBoxAtenproAlta_stateChanged(int estado);
    void on_checkBoxAtenproBaja_stateChanged(int estado);
    void on_checkBoxAtenproVencimiento_stateChanged(int estado);
    void on_checkBoxRangoEdadAgresor_2_stateChanged(int estado);
    void on_checkBoxMotivoBaja_stateChanged(int estado);
    void on_checkBoxProfesionalBaja_stateChanged(int estado);

private:
    // Enables the value widgets of the named box while it is ticked.
    void activarCasilla(const char *casilla, int estado);
    // The criterion of the page at that position of the section list.
    QString construir(int pagina) const;
    void mostrarPagina(int pagina);

    Ui::nuevoValorIndexado *ui;
};

#endif // NUEVOVALORINDEXADO_H
