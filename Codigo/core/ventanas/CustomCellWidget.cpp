/*
 * Builds a calendar cell as a vertical stack of centered, word-wrapped labels, each filled with
 * its entry's colour.
 */
#include "core/ventanas/CustomCellWidget.h"

#include <QLabel>
#include <QVBoxLayout>

CustomCellWidget::CustomCellWidget(QWidget *parent)
    : QWidget(parent)
{ }

// An empty entry list leaves a layout with no labels.
CustomCellWidget::CustomCellWidget(const QList<QPair<QString, QColor>> &entradas, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    // With no spacing or margins, the coloured labels touch and cover the whole cell.
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &entrada : entradas) {
        auto *etiqueta = new QLabel(this);
        etiqueta->setTextFormat(Qt::PlainText);
        etiqueta->setText(entrada.first);
        etiqueta->setAutoFillBackground(true);
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->setWordWrap(true);
        // QColor::name() gives the #rrggbb form, so red becomes #ff0000.
        etiqueta->setStyleSheet(
            QStringLiteral("background-color: %1;font-size: smaller;").arg(entrada.second.name()));
        layout->addWidget(etiqueta);
    }
}

// The layout and labels are children of this widget, so Qt deletes them with it.
CustomCellWidget::~CustomCellWidget() = default;
