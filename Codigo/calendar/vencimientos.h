#ifndef VENCIMIENTOS_H
#define VENCIMIENTOS_H

#include <QDialog>
#include <QList>

#include "core/objetoAuxiliar.h"

class QLabel;
class QTableWidget;
class Settings;

// The coming reviews of the individual plans: one row per plan item given.
class vencimientos : public QDialog
{
    Q_OBJECT

public:
    vencimientos(QList<objetoAuxiliar::datosPlanIndividualizado> items, Settings *data,
                 QWidget *parent = nullptr);
    ~vencimientos() override;

    Settings *settings;

private:
    QLabel *diaActual;
    QTableWidget *tableVencimientos;
};

#endif // VENCIMIENTOS_H
