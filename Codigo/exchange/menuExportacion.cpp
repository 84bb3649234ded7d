#include "exchange/menuExportacion.h"

#include "shell/ventanaPendiente.h"

menuExportacion::menuExportacion(Settings *data, QWidget *parent)
    : QDialog(parent)
    , controlador(data)
{
    prepararVentanaPendiente(this, QStringLiteral("menuExportacion"),
                             QStringLiteral("Menu Exportacion Datos"));
}
