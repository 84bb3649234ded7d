#ifndef COMPROBACIONREGISTROS_H
#define COMPROBACIONREGISTROS_H

// Check of the ATENPRO records. For now only the window its opener runs; the
// two checks and the correction come with the search windows.

#include <QDialog>
#include <QMap>

#include "core/objetoAuxiliar.h"

class Settings;

class comprobacionRegistros : public QDialog
{
    Q_OBJECT

public:
    explicit comprobacionRegistros(Settings *datos, QWidget *parent = nullptr);

private:
    QMap<quint64, objetoAuxiliar::datosMujer> mujeres;
    Settings *controlador;
    quint8 modo = 0;
};

#endif // COMPROBACIONREGISTROS_H
