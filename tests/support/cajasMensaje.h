#ifndef CAJASMENSAJE_H
#define CAJASMENSAJE_H

// Vigilante de cajas de mensaje para pruebas de ventanas: mientras existe,
// cierra cada QMessageBox modal que aparezca pulsando su botón por defecto (o
// el primero) y guarda lo que decía. Así ninguna prueba se queda esperando.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>

struct cajaVista
{
    QString titulo;
    QString texto;
    QMessageBox::Icon icono;
};

class vigilanteCajas
{
public:
    vigilanteCajas();
    ~vigilanteCajas();

    QList<cajaVista> vistas;

private:
    QTimer reloj;
};

#endif // CAJASMENSAJE_H
