#include "exchange/ImportarDatos.h"

#include "shell/ventanaPendiente.h"

ImportarDatos::ImportarDatos(Settings *datos, QWidget *parent)
    : QDialog(parent)
    , controlador(datos)
{
    prepararVentanaPendiente(this, QStringLiteral("ImportarDatos"),
                             QStringLiteral("Importador Datos"));
}
