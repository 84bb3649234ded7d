#include "calendar/CalendarioMujeres.h"

#include <QIcon>

CalendarioMujeres::CalendarioMujeres(Settings *data, int modoVentana, QWidget *parent)
    : QDialog(parent)
    , settings(data)
    , modo(modoVentana)
{
    setObjectName(QStringLiteral("CalendarioMujeres"));
    setWindowTitle(QStringLiteral("Calendario"));
    setWindowIcon(QIcon(QStringLiteral(":/Imagenes/calendar.png")));
    resize(1243, 758);
}

CalendarioMujeres::~CalendarioMujeres() = default;
