#ifndef LISTAPARTICIPANTES_H
#define LISTAPARTICIPANTES_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

#include "core/objetoAuxiliar.h"

class QComboBox;
class Settings;

namespace Ui {
class listaParticipantes;
}

// The attendance of the women booked into one group event: one row per
// woman with a choice bound to her appointment for the event. Changes are
// stored through the controller and announced with actualizarMujeres.
class listaParticipantes : public QDialog
{
    Q_OBJECT

public:
    listaParticipantes(Settings *data, objetoAuxiliar::datosEventos evento,
                       QList<objetoAuxiliar::datosMujer> mujeres, QWidget *parent = nullptr);
    ~listaParticipantes() override;

signals:
    void actualizarMujeres();

private slots:
    void on_guardar_clicked();
    void on_guardarycerrar_clicked();
    void on_cerrarLista_clicked();
    void cambioValorCita(int index);
    void on_enviarEmail_clicked();

private:
    void rellenarTabla();
    std::optional<objetoAuxiliar::datosCita>
    buscarCita(const objetoAuxiliar::datosMujer &mujer) const;
    QComboBox *comboAcude() const;
    // Stores every appointment; true when all were stored. Those that fail
    // stay marked edited and are named in one warning; so are those changed
    // on another workstation since (their choice stays, now over the stored
    // row) and those deleted there, which leave the list.
    bool guardarAsistencia();
    // Name and first surname of the woman with that id, as listed.
    QString nombreDe(quint64 id) const;
    void avisar(const QString &titulo, const QString &texto, const QString &informativo);

    Settings *settings;
    objetoAuxiliar::datosEventos evento;
    QList<objetoAuxiliar::datosMujer> mujeresEvento;
    QMap<int, objetoAuxiliar::datosCita> citasEvento;
    // Each appointment as this list loaded it (or as last stored from it): a
    // store writes only what differs from it, the attendance.
    QMap<int, objetoAuxiliar::datosCita> citasCargadas;
    Ui::listaParticipantes *ui;
    QString textoEvento;
};

#endif // LISTAPARTICIPANTES_H
