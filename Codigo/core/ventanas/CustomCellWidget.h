#ifndef CUSTOMCELLWIDGET_H
#define CUSTOMCELLWIDGET_H

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

// One hour cell of the calendar's week grid: a column of labels, one per
// entry (a text on its colour). The grid that receives it as cell widget owns it.
class CustomCellWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomCellWidget(QWidget *parent = nullptr);
    // One label per entry, top to bottom. Entry texts come from records
    // (names, comments) and are shown as plain text, never as markup.
    explicit CustomCellWidget(const QList<QPair<QString, QColor>> &entradas,
                              QWidget *parent = nullptr);
    ~CustomCellWidget() override;
};

#endif // CUSTOMCELLWIDGET_H
