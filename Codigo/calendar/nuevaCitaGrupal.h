#ifndef NUEVACITAGRUPAL_H
#define NUEVACITAGRUPAL_H

// The dialog that books a woman into group sessions. This version has no
// booking form yet: the window only says so. A booking dialog stores each
// session at once through Settings and hands the stored appointments, each
// with its row key, back by addListaCitas.

#include <QDialog>
#include <QList>
#include <QString>

#include "core/objetoAuxiliar.h"

class Settings;

class nuevaCitaGrupal : public QDialog
{
    Q_OBJECT

public:
    nuevaCitaGrupal(QString idMujer, Settings *data, QWidget *parent = nullptr);
    ~nuevaCitaGrupal() override;

signals:
    void addListaCitas(QList<objetoAuxiliar::datosCita> datosCita);

private:
    QString idMujer;
    Settings *data;
};

#endif // NUEVACITAGRUPAL_H
