#ifndef FEEDBACKWINDOW_H
#define FEEDBACKWINDOW_H

#include <QDialog>
#include <QString>

class QHttpMultiPart;

namespace Ui {
class FeedbackWindow;
}

// Comments and bug reports for the maker. They are sent with the session log
// attached; the window says so before sending.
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

// Sends the form to the maker's server in the background; the answer is not
// looked at. Without a readable log or without a server nothing is sent.
void enviarFeedback(QString title, QString comment, QString name, QString pathLog);

// Adds a text part with its Content-Disposition header.
void crearParteTexto(QHttpMultiPart *mensaje, const QString &nombreParte, const QString &valor);

#endif // FEEDBACKWINDOW_H
