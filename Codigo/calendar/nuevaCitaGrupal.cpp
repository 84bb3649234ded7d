#include "calendar/nuevaCitaGrupal.h"

#include "shell/ventanaPendiente.h"

nuevaCitaGrupal::nuevaCitaGrupal(QString idMujer, Settings *data, QWidget *parent)
    : QDialog(parent)
    , idMujer(idMujer)
    , data(data)
{
    prepararVentanaPendiente(this, QStringLiteral("nuevaCitaGrupal"),
                             QStringLiteral("Nueva Cita Grupal"));
}

nuevaCitaGrupal::~nuevaCitaGrupal() = default;
