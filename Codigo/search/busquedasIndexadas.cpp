#include "search/busquedasIndexadas.h"

busquedasIndexadas::busquedasIndexadas(Settings *data, QWidget *parent)
    : QDialog(parent)
    , settings(data)
{
    setObjectName(QStringLiteral("busquedasIndexadas"));
    setWindowTitle(QStringLiteral("Busqueda Indexada"));
}

busquedasIndexadas::~busquedasIndexadas() = default;
