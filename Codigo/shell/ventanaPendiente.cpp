/*
 * Fills a given dialog with a wrapped notice and a "Cerrar" button pushed to the right by a
 * stretch. The button rejects the dialog, and every widget and layout is parented to ventana.
 */
#include "shell/ventanaPendiente.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void prepararVentanaPendiente(QDialog *ventana, const QString &nombreObjeto, const QString &titulo)
{
    ventana->setObjectName(nombreObjeto);
    ventana->setWindowTitle(titulo);

    // The fixed object names let these widgets be found with findChild.
    auto *aviso = new QLabel(
        QStringLiteral("Esta funcion todavia no esta disponible en esta version."), ventana);
    aviso->setObjectName(QStringLiteral("avisoPendiente"));
    aviso->setWordWrap(true);

    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), ventana);
    cerrar->setObjectName(QStringLiteral("cerrarPendiente"));
    QObject::connect(cerrar, &QPushButton::clicked, ventana, &QDialog::reject);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cerrar);

    // Built with ventana, this becomes the dialog's layout; the button row is owned through
    // addLayout.
    auto *disposicion = new QVBoxLayout(ventana);
    disposicion->addWidget(aviso);
    disposicion->addLayout(botones);
}
