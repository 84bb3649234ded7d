#ifndef BUSQUEDAMUJERES_H
#define BUSQUEDAMUJERES_H

// Free-text search. Each search refreshes the controller's women, keeps every
// woman in whom each typed word occurs in one of her searchable fields, and
// shows them in the result list, or the searchable fields when none matches.
// The dialog stays open for further searches.

#include <QDialog>
#include <QString>

#include "core/objetoAuxiliar.h"

class QKeyEvent;
class Settings;

namespace Ui {
class busquedaMujeres;
}

class busquedaMujeres : public QDialog
{
    Q_OBJECT

public:
    explicit busquedaMujeres(Settings *data, QWidget *parent = nullptr);
    ~busquedaMujeres() override;

    // Whether every word of the query occurs in one of the woman's fields.
    bool coincideBusqueda(const QString &consulta, const objetoAuxiliar::datosMujer &mujer) const;

    Settings *settings;

private slots:
    void on_busquedaDatos_clicked();
    void closeMessageBox();

protected:
    // Enter searches while no message was left open by other means than its
    // button; every other key, Escape too, does nothing.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A modal box without parent whose acceptance clears the message flag.
    void mostrarCaja(int icono, const QString &texto, const QString &informativo);

    Ui::busquedaMujeres *ui;
    bool mensajeAbierto = false;
};

#endif // BUSQUEDAMUJERES_H
