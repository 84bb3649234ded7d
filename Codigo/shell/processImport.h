#ifndef PROCESSIMPORT_H
#define PROCESSIMPORT_H

#include <QDialog>

class QMovie;

namespace Ui {
class processImport;
}

// Busy dialog "Sincronizando Datos": shown while the window waits for work done
// elsewhere (a read on the worker thread, the update server, a calendar query).
class processImport : public QDialog
{
    Q_OBJECT

public:
    // The number is kept for the callers' sake; it changes nothing.
    explicit processImport(int valor = 100, QWidget *parent = nullptr);
    ~processImport() override;

    // A fresh animation replaces the still picture; call it right before showing the dialog.
    void iniciarAnimacion();

private:
    Ui::processImport *ui;
    QMovie *animacion = nullptr;
};

#endif // PROCESSIMPORT_H
