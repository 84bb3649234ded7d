#include "shell/processImport.h"
#include "ui_processImport.h"

#include <QMovie>

processImport::processImport(int valor, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::processImport)
{
    Q_UNUSED(valor)
    ui->setupUi(this);
}

processImport::~processImport()
{
    delete ui;
}

void processImport::iniciarAnimacion()
{
    // Each wait gets its own animation; the previous one is no longer shown once
    // the label holds the new one, so it can go.
    QMovie *anterior = animacion;
    animacion = new QMovie(QStringLiteral(":/Imagenes/giphy.gif"), QByteArray(), this);
    ui->label->setMovie(animacion);
    animacion->start();
    delete anterior;
}
