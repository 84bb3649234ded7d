#include "calendar/nuevaCita.h"

#include <QPushButton>

#include "shell/ventanaPendiente.h"

nuevaCita::nuevaCita(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , idMujer(idMujer)
    , data(data)
{
    prepararVentanaPendiente(this, QStringLiteral("nuevaCita"), QStringLiteral("Nueva Cita"));
    // Its close button is the dialog's cancel button; Escape emits nothing.
    if (auto *cerrar = findChild<QPushButton *>(QStringLiteral("cerrarPendiente")))
        connect(cerrar, &QPushButton::clicked, this, &nuevaCita::cancel);
}

nuevaCita::~nuevaCita() = default;

void nuevaCita::cargarCita(objetoAuxiliar::datosCita datos)
{
    cita = datos;
    edicion = true;
}
