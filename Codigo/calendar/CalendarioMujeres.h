#ifndef CALENDARIOMUJERES_H
#define CALENDARIOMUJERES_H

#include <QDialog>

class Settings;

// Calendar of appointments, calendar events and holidays. Mode 0 is the
// calendar window opened from the main window.
class CalendarioMujeres : public QDialog
{
    Q_OBJECT

public:
    CalendarioMujeres(Settings *data, int modo, QWidget *parent = nullptr);
    ~CalendarioMujeres() override;

    Settings *settings;
    int modo;
};

#endif // CALENDARIOMUJERES_H
