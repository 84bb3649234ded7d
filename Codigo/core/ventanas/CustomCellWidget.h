#ifndef CUSTOMCELLWIDGET_H
#define CUSTOMCELLWIDGET_H

#include <QWidget>

// Contenedor de una celda de hora de la rejilla semanal del calendario; quien
// lo crea le pone el layout y las etiquetas de cada evento.
class CustomCellWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomCellWidget(QWidget *parent = nullptr);
    ~CustomCellWidget() override;
};

#endif // CUSTOMCELLWIDGET_H
