#ifndef NUEVACITAGRUPAL_H
#define NUEVACITAGRUPAL_H

// Books one woman into group events: lists the group events of a professional
// between two dates, read from the store for those dates, stores one
// appointment per ticked event still stored at once through Settings and hands
// the stored appointments, each with its row key, back by addListaCitas.

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

#include "core/objetoAuxiliar.h"

class Settings;

namespace Ui {
class nuevaCitaGrupal;
}

class nuevaCitaGrupal : public QDialog
{
    Q_OBJECT

public:
    nuevaCitaGrupal(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevaCitaGrupal() override;

signals:
    void addListaCitas(QList<objetoAuxiliar::datosCita> datosCita);

private slots:
    void on_addCitas_clicked();
    void on_cerrarDialogo_clicked();
    void on_botonFiltrar_clicked();

private:
    void rellenarTablaEventos();
    // The stored appointment, or one with key 0 when it was not stored (the
    // box has told why); `ocupada` says whether another workstation kept the
    // database busy.
    objetoAuxiliar::datosCita generarCita(objetoAuxiliar::datosEventos evento, bool &ocupada);
    void generarCitas();

    quint64 idMujer;
    Settings *data;
    Ui::nuevaCitaGrupal *ui;
    // The events read for the last listing, and its dates.
    QList<objetoAuxiliar::datosEventos> eventosCargados;
    QDate desdeListado;
    QDate hastaListado;
};

#endif // NUEVACITAGRUPAL_H
