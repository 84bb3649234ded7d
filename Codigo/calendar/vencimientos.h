#ifndef VENCIMIENTOS_H
#define VENCIMIENTOS_H

// The individual-plan items due for review soon, one row per item given,
// ordered by review date. The list can be copied and printed.

#include <QDialog>
#include <QList>
#include <QPoint>

#include "core/objetoAuxiliar.h"

class QTableWidget;
class Settings;

namespace Ui {
class vencimientos;
}

class vencimientos : public QDialog
{
    Q_OBJECT

public:
    vencimientos(QList<objetoAuxiliar::datosPlanIndividualizado> items, Settings *data,
                 QWidget *parent = nullptr);
    ~vencimientos() override;

public slots:
    void setCopyTable(QTableWidget *table);
    void customMenuRequested(QPoint pos);
    void copy();
    void on_imprimir_clicked();

private:
    void ajustarTabla();

    Ui::vencimientos *ui;
};

#endif // VENCIMIENTOS_H
