#include "core/ventanas/CustomCellWidget.h"

CustomCellWidget::CustomCellWidget(QWidget *parent)
    : QWidget(parent)
{ }

CustomCellWidget::~CustomCellWidget() = default;
