#ifndef VISTAINFORMES_H
#define VISTAINFORMES_H

#include <QDialog>
#include <QMap>

#include "core/objetoAuxiliar.h"

class QComboBox;
class Settings;

// The yearly report window: year and period, and the report of that year.
class vistaInformes : public QDialog
{
    Q_OBJECT

public:
    explicit vistaInformes(Settings *data, QWidget *parent = nullptr);
    ~vistaInformes() override;

    // Fills the year list from the records and takes them all as the working set.
    void inicializarInforme();

    Settings *settings;
    QMap<quint64, objetoAuxiliar::datosMujer> registros;
    QMap<quint64, objetoAuxiliar::datosMujer> registrosFiltrados;
    int anno = 0;
    int periodo = 0;

private:
    QComboBox *comboBox;
    QComboBox *profesionalMesInforme;
};

#endif // VISTAINFORMES_H
