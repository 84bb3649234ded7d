#ifndef NUEVOREGISTROVIEW_H
#define NUEVOREGISTROVIEW_H

#include <QDialog>

#include "core/objetoAuxiliar.h"

class QLineEdit;
class QTabWidget;
class Settings;

// Editor of one woman's case file. A freshly built editor holds a new case
// file; cargarMujer turns it into the editor of a stored one.
class NuevoRegistroView : public QDialog
{
    Q_OBJECT

public:
    explicit NuevoRegistroView(Settings *data, QWidget *parent = nullptr);
    ~NuevoRegistroView() override;

    // Loads a stored case file and shows the page `tab` (0 "Datos Personales",
    // 4 "Datos Citas", 5 "Datos Orden Judicial", 7 "Gestiones", ...).
    void cargarMujer(objetoAuxiliar::datosMujer mujer, int tab);

    Settings *settings;
    objetoAuxiliar::datosMujer mujerActual;
    bool esNuevo = true;

signals:
    // After each successful save of the woman.
    void mujerGuardada();

private:
    QTabWidget *tabWidget;
    QLineEdit *idBox;
};

#endif // NUEVOREGISTROVIEW_H
