#ifndef INPUTDIALOG_H
#define INPUTDIALOG_H

#include <QDialog>
#include <QString>

class QLineEdit;
class QTextEdit;

// One-question text prompt. After exec() returns Accepted the caller reads the
// text from whichever of the two fields exists.
class InputDialog : public QDialog
{
    Q_OBJECT

public:
    InputDialog(QString titulo, QString etiqueta, QString textoAyuda, QString textoInicial,
                bool multilinea, QString textoAceptar, QWidget *parent = nullptr);

    QTextEdit *editorTexto = nullptr; // multi-line prompt only
    QLineEdit *editorLinea = nullptr; // single-line prompt only
};

#endif // INPUTDIALOG_H
