#include "search/comprobacionRegistros.h"

#include "shell/ventanaPendiente.h"

comprobacionRegistros::comprobacionRegistros(Settings *datos, QWidget *parent)
    : QDialog(parent)
    , controlador(datos)
{
    prepararVentanaPendiente(this, QStringLiteral("comprobacionRegistros"),
                             QStringLiteral("Comprobacion Registros"));
}
