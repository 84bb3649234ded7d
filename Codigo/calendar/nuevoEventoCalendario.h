#ifndef NUEVOEVENTOCALENDARIO_H
#define NUEVOEVENTOCALENDARIO_H

#include <QColor>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QStringList>

#include "core/objetoAuxiliar.h"
#include "calendar/reglas/recurrencia.h"

class Settings;

namespace Ui {
class nuevoEventoCalendario;
}

// The editor of one calendar event, or of a series of events by a recurrence
// rule. It checks the input, hands what it built to its caller in one
// addEventos signal and closes; it never writes to the database itself.
class nuevoEventoCalendario : public QDialog
{
    Q_OBJECT

public:
    nuevoEventoCalendario(Settings *settings, const QDateTime &fechaHora,
                          QWidget *parent = nullptr);
    ~nuevoEventoCalendario() override;

    // Edit mode on one stored event.
    void cargarEvento(objetoAuxiliar::datosEventos evento);
    // Shows the event without a way to save it (a user without the right to
    // change it).
    void setSoloLectura(bool soloLectura);
    // Called, while addEventos is being handled, by the code that stores what
    // it carried when the store refused the edit: the dialog then stays open
    // with what was typed. With the event as stored now (it was changed on
    // another workstation) the fields not changed here show it, and it is
    // what the next save is checked against; the lines returned name the
    // fields changed on both sides with their stored values
    // (conflictosEdicion::valoresGuardados). Null when the event is gone:
    // then it can no longer be saved, and only Cancelar closes it.
    QStringList guardadoRechazado(const objetoAuxiliar::datosEventos *guardado);

    // The rule the repetition widgets hold, and its occurrences with a new series id.
    recurrencia::Regla reglaRepeticion() const;
    QList<objetoAuxiliar::datosEventos> generarEventosRepetidos();
    QTime calcularHoraFin(QTime inicio, int cantidad, QString unidad) const;
    void actualizarResumenRepeticion();
    // The colour the colour button shows.
    QColor colorEvento() const;
    // For the receiver of addEventos: what it was handed was not stored and
    // may be tried again, so the editor stays open with it.
    void mantenerAbierto() { rechazado = true; }

signals:
    void addEventos(QList<objetoAuxiliar::datosEventos> datosEventos);
    void cancel();

private slots:
    void on_cancelarEvento_clicked();
    void on_addEvento_clicked();
    void on_repetirCheckbox_clicked(bool checked);
    void on_repetirComboBox_currentIndexChanged(int index);
    void on_tipoEventoCombo_currentIndexChanged(int index);
    void on_colorEvento_clicked();
    void on_tipoEventosGrupales_currentIndexChanged(int index);
    void on_fechaFinRepeticion_editingFinished();

private:
    // The event the panel describes (no repetition), with the given state and key.
    objetoAuxiliar::datosEventos eventoDelFormulario() const;
    // Fills the fields with the event's values.
    void mostrarEvento(const objetoAuxiliar::datosEventos &evento);
    void fijarColor(const QColor &color, bool conPuntoYComa = true);
    QColor colorDelUsuario() const;
    void mostrarAviso(const QString &texto, const QString &informativo);

    Settings *settings;
    Ui::nuevoEventoCalendario *ui;
    int modo = 1;
    int indexDBCargado = 0;
    objetoAuxiliar::datosEventos cargado; // the stored event being edited
    bool rechazado = false;               // set by guardadoRechazado or mantenerAbierto
    QColor colorActual;
    bool edicionBloqueada = false;
};

#endif // NUEVOEVENTOCALENDARIO_H
