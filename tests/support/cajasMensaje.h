#ifndef CAJASMENSAJE_H
#define CAJASMENSAJE_H

// A message-box watcher for window tests: while it lives, it closes every modal
// QMessageBox that appears by clicking its default (or first) button, and keeps
// what it said. So no test is ever left waiting.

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
