#ifndef BUSQUEDAMUJERES_H
#define BUSQUEDAMUJERES_H

#include <QDialog>

class Settings;

// Free-text search over the women of the controller.
class busquedaMujeres : public QDialog
{
    Q_OBJECT

public:
    explicit busquedaMujeres(Settings *data, QWidget *parent = nullptr);
    ~busquedaMujeres() override;

    Settings *settings;
};

#endif // BUSQUEDAMUJERES_H
