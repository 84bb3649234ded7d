#ifndef NUEVACITA_H
#define NUEVACITA_H

// The appointment dialog of one woman. This version has no booking form yet:
// the window only says so, and its "Cerrar" button is the dialog's cancel
// button. A booking dialog stores the appointment at once through Settings and
// hands it back, with its row key, by addCita.

#include <QDialog>
#include <QString>

#include "core/objetoAuxiliar.h"

class Settings;

class nuevaCita : public QDialog
{
    Q_OBJECT

public:
    nuevaCita(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevaCita() override;

    // Loads an appointment to change it; the one handed back keeps its key.
    void cargarCita(objetoAuxiliar::datosCita datos);

signals:
    // The appointment as stored: its row key in indexDB, state 0.
    void addCita(objetoAuxiliar::datosCita datosCita);
    void cancel();

private:
    QString idMujer;
    Settings *data;
    objetoAuxiliar::datosCita cita;
    bool edicion = false;
};

#endif // NUEVACITA_H
