#ifndef COMPROBACIONREGISTROS_H
#define COMPROBACIONREGISTROS_H

// Check of the women's ATENPRO data: sub-records shared by several women,
// which the automatic correction splits (every woman of a group without
// incidents gets an empty sub-record of her own), and women with incidents
// but no ATENPRO number, whose case files open on their "Gestiones" tab. Each
// check works on a copy of the controller's women, read whole and current
// when it starts.

#include <QDialog>
#include <QList>
#include <QMap>

#include "core/objetoAuxiliar.h"

class QTableWidgetItem;
class Settings;

namespace Ui {
class comprobacionRegistros;
}

class comprobacionRegistros : public QDialog
{
    Q_OBJECT

public:
    explicit comprobacionRegistros(Settings *datos, QWidget *parent = nullptr);
    ~comprobacionRegistros() override;

private slots:
    void on_cerrar_clicked();
    void on_buscarAtenpro_clicked();
    void on_tablaValores_itemDoubleClicked(QTableWidgetItem *item);
    void on_correccionAutomatica_clicked();
    void on_atenprovacios_clicked();

private:
    void tablaRepetidos();
    void tablaIncidencias();
    // Takes in the women stored since the last read, changed ones included.
    void releerMujeres();
    // Has the controller hold every woman whole and current and copies them
    // into `mujeres`; false (the user told) when the read failed.
    bool tomarMujeres();

    QMap<quint64, objetoAuxiliar::datosMujer> mujeres;
    Settings *controlador;
    Ui::comprobacionRegistros *ui;
    QMap<quint64, QList<objetoAuxiliar::datosMujer>> repetidos;
    QList<objetoAuxiliar::datosMujer> vacios;
    quint8 modo = 0; // 0 nothing yet, 1 shared sub-records, 2 empty numbers
};

#endif // COMPROBACIONREGISTROS_H
