/*
 * Builds a one-question prompt: a wrapped label, one text editor prefilled with textoInicial and
 * showing textoAyuda as a placeholder, and a right-aligned pair of accept and cancel buttons. The
 * buttons end the dialog through accept and reject, so the result of exec tells the caller which
 * one was pressed.
 */
#include "shell/InputDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

InputDialog::InputDialog(QString titulo, QString etiqueta, QString textoAyuda, QString textoInicial,
                         bool multilinea, QString textoAceptar, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(titulo);

    QWidget *campo;
    // Only one editor is made, so the other member stays nullptr and the caller must test which of
    // the two exists.
    if (multilinea) {
        editorTexto = new QTextEdit(this);
        editorTexto->setPlainText(textoInicial);
        editorTexto->setPlaceholderText(textoAyuda);
        campo = editorTexto;
    } else {
        editorLinea = new QLineEdit(this);
        editorLinea->setText(textoInicial);
        editorLinea->setPlaceholderText(textoAyuda);
        campo = editorLinea;
    }

    auto *aceptar = new QPushButton(textoAceptar, this);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *texto = new QLabel(etiqueta, this);
    texto->setWordWrap(true);

    auto *botones = new QHBoxLayout;
    // The expanding spacer takes the free width and pushes both buttons to the right edge.
    botones->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);

    // Giving the dialog as parent installs this layout on it, and the button row is nested below
    // the label and the field.
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(texto);
    columna->addWidget(campo);
    columna->addLayout(botones);
}
