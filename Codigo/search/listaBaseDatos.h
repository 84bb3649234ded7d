#ifndef LISTABASEDATOS_H
#define LISTABASEDATOS_H

// The women a search found, one row each, with their count. A double-click
// opens a woman's case file, the Copy key and the context menu copy the
// selection, and (when the caller shows it) "Enviar email" writes to all of
// them in blind copy. It writes nothing to the database.

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QPoint>
#include <QString>

#include "core/objetoAuxiliar.h"

class QTableWidgetItem;
class Settings;

namespace Ui {
class listaBaseDatos;
}

class listaBaseDatos : public QDialog
{
    Q_OBJECT

public:
    listaBaseDatos(Settings *data, const QString &title, const QIcon &icon,
                   QWidget *parent = nullptr);
    ~listaBaseDatos() override;

    // Keeps the women and fills one row per woman, in list order.
    void cargarLista(QList<objetoAuxiliar::datosMujer> mujeres);
    void mostrarEnviarMail();

private slots:
    void on_tableWidget_itemDoubleClicked(QTableWidgetItem *item);
    void customMenuRequested(QPoint pos);
    void copy();
    void on_enviarMail_clicked();

private:
    void setCopyTable();

    Settings *settings;
    QList<objetoAuxiliar::datosMujer> listaMujeres;
    Ui::listaBaseDatos *ui;
};

#endif // LISTABASEDATOS_H
