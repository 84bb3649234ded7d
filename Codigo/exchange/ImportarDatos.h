#ifndef IMPORTARDATOS_H
#define IMPORTARDATOS_H

// Spreadsheet import wizard. For now only the window with the members its
// opener uses; the steps of the import come with the data-exchange windows.

#include <QDialog>
#include <QMap>

#include "core/objetoAuxiliar.h"

class Settings;

class ImportarDatos : public QDialog
{
    Q_OBJECT

public:
    explicit ImportarDatos(Settings *datos, QWidget *parent = nullptr);

    // Women already loaded, by id: set by the opener to a copy of the
    // controller's women before exec(); the wizard only reads it.
    QMap<quint64, objetoAuxiliar::datosMujer> mujeresExistentes;
    // Women read from the workbook, by id.
    QMap<quint64, objetoAuxiliar::datosMujer> mujeresImportadas;

private:
    Settings *controlador;
};

#endif // IMPORTARDATOS_H
