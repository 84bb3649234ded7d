/*
 * Polls every 20 ms for a visible modal QMessageBox, appends its title, text and icon to vistas
 * and dismisses it; the timer runs from construction until the destructor stops it.
 */
#include "cajasMensaje.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>

vigilanteCajas::vigilanteCajas()
{
    reloj.setInterval(20);
    QObject::connect(&reloj, &QTimer::timeout, [this] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible())
            return;
        vistas.append({caja->windowTitle(), caja->text(), caja->icon()});
        QAbstractButton *boton = caja->defaultButton();
        // With no default button the first button is clicked; a box with no buttons at all is
        // rejected.
        if (!boton && !caja->buttons().isEmpty())
            boton = caja->buttons().first();
        if (boton)
            boton->click();
        else
            caja->reject();
    });
    reloj.start();
}

vigilanteCajas::~vigilanteCajas()
{
    reloj.stop();
}
