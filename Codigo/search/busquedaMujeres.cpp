#include "search/busquedaMujeres.h"

#include <QIcon>

busquedaMujeres::busquedaMujeres(Settings *data, QWidget *parent)
    : QDialog(parent)
    , settings(data)
{
    setObjectName(QStringLiteral("busquedaMujeres"));
    setWindowTitle(QStringLiteral("Busqueda Mujeres"));
    setWindowIcon(QIcon(QStringLiteral(":/Imagenes/Lupa_2.png")));
    resize(568, 207);
}

busquedaMujeres::~busquedaMujeres() = default;
