#ifndef FEEDBACKWINDOW_H
#define FEEDBACKWINDOW_H

#include <QDialog>
#include <QString>

class QHttpMultiPart;

namespace Ui {
class FeedbackWindow;
}

// Comentarios y errores para el fabricante. Se envían con el registro de la
// sesión adjunto; la ventana lo dice antes de enviar.
class FeedbackWindow : public QDialog
{
    Q_OBJECT

public:
    explicit FeedbackWindow(QString pathLog, QWidget *parent = nullptr);
    ~FeedbackWindow() override;

    QString pathLog;

private slots:
    void on_sendButton_clicked();
    void on_cancelButton_clicked();

private:
    Ui::FeedbackWindow *ui;
};

// Envía el formulario al servidor del fabricante en segundo plano; la respuesta
// no se mira. Sin registro legible o sin servidor no se envía nada.
void enviarFeedback(QString title, QString comment, QString name, QString pathLog);

// Añade una parte de texto con su cabecera Content-Disposition.
void crearParteTexto(QHttpMultiPart *mensaje, const QString &nombreParte, const QString &valor);

#endif // FEEDBACKWINDOW_H
