#include "shell/esperaOtroPuesto.h"

#include "store/guardarBaseDatos.h"

#include <QCursor>
#include <QGuiApplication>

esperaOtroPuesto::esperaOtroPuesto(guardarBaseDatos &escritor)
    : escritor(escritor)
{
    escritor.setAvisoEspera([this] { mostrar(); });
}

esperaOtroPuesto::~esperaOtroPuesto()
{
    escritor.setAvisoEspera({});
    if (puesto)
        QGuiApplication::restoreOverrideCursor();
}

void esperaOtroPuesto::mostrar()
{
    // Once per write, however many locks it waits for; only where there is a GUI.
    if (puesto || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    puesto = true;
}
