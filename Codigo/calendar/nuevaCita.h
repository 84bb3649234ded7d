#ifndef NUEVACITA_H
#define NUEVACITA_H

// The appointment dialog of one woman: books a new appointment or changes a
// stored one. The date and hour come from the calendar, opened as a date
// picker on the chosen professional's coming appointments and events. A
// confirmation logs the fields it changes, stores the appointment at once
// through Settings and hands it back, with its row key and state 0, by
// addCita, so the case file's later save does not write it again.

#include <QDate>
#include <QDialog>
#include <QString>
#include <QTime>

#include "calendar/reglas/reglasCita.h"
#include "core/objetoAuxiliar.h"

class Settings;

namespace Ui {
class nuevaCita;
}

class nuevaCita : public QDialog
{
    Q_OBJECT

public:
    // idMujer: the woman's 64-bit id as decimal text.
    nuevaCita(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevaCita() override;

    // Puts the dialog into edit mode for that stored appointment; called
    // between construction and exec().
    void cargarCita(objetoAuxiliar::datosCita datos);

signals:
    // The appointment as stored: its row key in indexDB, state 0.
    void addCita(objetoAuxiliar::datosCita datosCita);
    // An edit was refused, the dialog stays open: the appointment as stored
    // now, changed on another workstation since it was loaded; or its key,
    // deleted there. The caller's copy is replaced, or dropped.
    void citaRecargada(objetoAuxiliar::datosCita guardada);
    void citaEliminada(int indexDB);
    // Emitted by the Cancelar button only.
    void cancel();

private slots:
    void on_cancelarButton_clicked();
    void on_addButton_clicked();
    void on_listaEsperaCheck_clicked();
    void on_calendarView_clicked();
    void on_tipoGrupal_currentIndexChanged(int index);
    void on_tipoCitaBox_currentIndexChanged(int index);
    void on_emergenciaVGBox_currentIndexChanged(int index);
    void fechaSeleccionada(QDate fechaSeleccionada, QTime horaSeleccionada);
    void on_tipoProfesionalBox_currentIndexChanged(int index);
    void on_enviarMail_clicked();

private:
    // The professional's coming appointments and events, then the picker.
    void abrirCalendario();
    // Fills the widgets with the appointment's values.
    void mostrarCita(const objetoAuxiliar::datosCita &datos);
    reglasCita::valoresFormulario valores() const;
    // Logs, one line each, the fields in which the record differs from the
    // reference appointment.
    void registrarCambiosCita(const objetoAuxiliar::datosCita &cita);
    void ocultarCamposTipo();

    Ui::nuevaCita *ui;
    Settings *settings;
    int modo = 1;
    int clave = 0;
    objetoAuxiliar::datosCita referencia;
    // Whether each date was changed since an appointment was loaded; a new
    // appointment always takes the dates shown.
    bool fechaCreacionCambiada = true;
    bool fechaCitaCambiada = true;
};

#endif // NUEVACITA_H
