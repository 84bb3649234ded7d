#ifndef MENUEXPORTACION_H
#define MENUEXPORTACION_H

// Export menu. For now only the window its opener runs; the choice of
// categories and the workbook come with the data-exchange windows.

#include <QDialog>
#include <QList>

class Settings;

class menuExportacion : public QDialog
{
    Q_OBJECT

public:
    explicit menuExportacion(Settings *data, QWidget *parent = nullptr);

private:
    Settings *controlador;
    QList<int> categorias;
};

#endif // MENUEXPORTACION_H
