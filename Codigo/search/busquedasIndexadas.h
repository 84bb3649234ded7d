#ifndef BUSQUEDASINDEXADAS_H
#define BUSQUEDASINDEXADAS_H

// Criteria search: a list of criteria, added one at a time through the
// criterion editor or as the five rows on mandatory data, combined in
// Sequential (every row) or Conditional (any row) mode. Each search refreshes
// the controller's women and lists those who meet the criteria, with the
// e-mail button. The criteria live only while the dialog is open.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"
#include "search/reglas/criteriosBusqueda.h"

class Settings;

namespace Ui {
class busquedasIndexadas;
}

class busquedasIndexadas : public QDialog
{
    Q_OBJECT

public:
    explicit busquedasIndexadas(Settings *data, QWidget *parent = nullptr);
    ~busquedasIndexadas() override;

    // Whether the woman meets the list of criteria in the chosen mode.
    bool cumpleParametros(const objetoAuxiliar::datosMujer &mujer) const;
    // Whether the woman meets one criterion in the chosen mode.
    bool cumpleCriterio(const QString &criterio, const objetoAuxiliar::datosMujer &mujer) const;

    Settings *settings;

private slots:
    void on_cencelButton_clicked();
    void on_addNuevoParametro_clicked();
    void on_eliminarParametro_clicked();
    void on_buscarButton_clicked();
    void addValor(QString listaValores);
    void on_addParametrosObligatorios_clicked();

private:
    QStringList criterios() const;
    criteriosBusqueda::modoBusqueda modo() const;

    Ui::busquedasIndexadas *ui;
};

#endif // BUSQUEDASINDEXADAS_H
