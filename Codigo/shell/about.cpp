#include "shell/about.h"
#include "ui_about.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

about::about(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::about)
{
    ui->setupUi(this);
}

about::~about()
{
    delete ui;
}

QString about::direccionSoporte()
{
    return QStringLiteral("soporte@bexilo.invalid");
}

QUrl about::urlContacto()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(direccionSoporte());
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("subject"), QStringLiteral("Contacto BEXILO"));
    url.setQuery(consulta);
    return url;
}

void about::on_qtButton_clicked()
{
    QApplication::aboutQt();
}

void about::on_cerrarB_clicked()
{
    close();
}

void about::on_pushButton_clicked()
{
    // The start logo is only a picture.
}

void about::on_label_5_linkActivated(const QString &link)
{
    // Whatever the label's link says, the mail goes to the support address.
    Q_UNUSED(link)
    QDesktopServices::openUrl(urlContacto());
}
