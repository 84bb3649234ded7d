#ifndef ABOUT_H
#define ABOUT_H

#include <QDialog>
#include <QUrl>

namespace Ui {
class about;
}

// "Licencias": where the program's parts come from, with a contact link.
class about : public QDialog
{
    Q_OBJECT

public:
    explicit about(QWidget *parent = nullptr);
    ~about() override;

    // Address the contact link writes to; the subject is always "Contacto BEXILO".
    static QString direccionSoporte();
    static QUrl urlContacto();

private slots:
    void on_qtButton_clicked();
    void on_cerrarB_clicked();
    void on_pushButton_clicked();
    void on_label_5_linkActivated(const QString &link);

private:
    Ui::about *ui;
};

#endif // ABOUT_H
