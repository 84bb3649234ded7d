/*
 * Collects a title, a comment and a name and, when the maker's server is configured, posts them as
 * a multipart form along with machine details, the program version, a timestamp and the session
 * log. on_sendButton_clicked checks the fields and the server, then calls enviarFeedback, which
 * builds the text parts through crearParteTexto, attaches the log file and starts the post. The
 * dialog then thanks the user and closes without waiting for the answer. The network client and
 * the reply are not owned by the window and free themselves when the transfer ends.
 */
#include "shell/FeedbackWindow.h"
#include "ui_FeedbackWindow.h"

#include "core/funcionesGlobales.h"
#include "plataforma/informacionSistema.h"
#include "plataforma/servidorFabricante.h"

#include <QDateTime>
#include <QFile>
#include <QHttpMultiPart>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// A modal box with no title, no icon and a single OK button, used for every notice this dialog
// shows.
void mensaje(const QString &texto)
{
    QMessageBox caja(QMessageBox::NoIcon, QString(), texto, QMessageBox::Ok);
    caja.exec();
}

} // namespace

FeedbackWindow::FeedbackWindow(QString pathLog, QWidget *parent)
    : QDialog(parent)
    , pathLog(pathLog)
    , ui(new Ui::FeedbackWindow)
{
    ui->setupUi(this);
}

FeedbackWindow::~FeedbackWindow()
{
    delete ui;
}

void FeedbackWindow::on_sendButton_clicked()
{
    const QString titulo = ui->titleFeedback->text();
    const QString comentario = ui->commentFeedback->toPlainText();
    const QString nombre = ui->nameFeedback->text();
    // Each of the three fields must be non-empty; text made only of spaces still passes.
    if (titulo.isEmpty() || comentario.isEmpty() || nombre.isEmpty()) {
        mensaje(QStringLiteral("Por favor, completa todos los datos"));
        return;
    }
    if (!servidorFabricante::configurado()) {
        // Thanking the user when nothing could be sent would mislead them.
        // The session log never goes over a connection without encryption.
        mensaje(servidorFabricante::direccionInsegura()
                    ? servidorFabricante::textoDireccionInsegura()
                    : QStringLiteral("No se puede enviar el feedback: esta instalación no tiene "
                                     "configurado el servidor del fabricante."));
        return;
    }
    enviarFeedback(titulo, comentario, nombre, pathLog);
    mensaje(QStringLiteral("Gracias por el Feedback\n"));
    close();
}

void FeedbackWindow::on_cancelButton_clicked()
{
    close();
}

// The value is sent as its UTF-8 bytes, and the part name goes between quotes exactly as given.
void crearParteTexto(QHttpMultiPart *mensaje, const QString &nombreParte, const QString &valor)
{
    QHttpPart parte;
    parte.setHeader(
        QNetworkRequest::ContentDispositionHeader,
        QVariant(QStringLiteral("form-data; name=\"") + nombreParte + QLatin1Char('"')));
    parte.setBody(valor.toUtf8());
    mensaje->append(parte);
}

void enviarFeedback(QString title, QString comment, QString name, QString pathLog)
{
    // An empty address ends the sending here, before anything is allocated.
    const QUrl url = servidorFabricante::direccion(QStringLiteral("feedbackBexilo/"));
    if (url.isEmpty())
        return;

    // The form has no parent until it is handed to a reply, so the early return below has to
    // delete it by hand.
    auto *mensajeForm = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    crearParteTexto(mensajeForm, QStringLiteral("machine_host"), informacionSistema::nombreHost());
    crearParteTexto(mensajeForm, QStringLiteral("machine_id"), informacionSistema::idMaquina());
    crearParteTexto(mensajeForm, QStringLiteral("machine_name"),
                    informacionSistema::nombreUsuarioEquipo());
    crearParteTexto(mensajeForm, QStringLiteral("bexilo_feedback_title"), title);
    crearParteTexto(mensajeForm, QStringLiteral("bexilo_feedback_comment"), comment);
    crearParteTexto(mensajeForm, QStringLiteral("bexilo_feedback_name"), name);
    crearParteTexto(mensajeForm, QStringLiteral("bexilo_so"),
                    informacionSistema::tipoSistema() + QStringLiteral(" - ")
                        + informacionSistema::versionSistema());
    crearParteTexto(mensajeForm, QStringLiteral("bexilo_version"), textoVersionPrograma());
    crearParteTexto(
        mensajeForm, QStringLiteral("date_Feedback"),
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss:zzz")));

    QFile registro(pathLog);
    // If the log cannot be opened, the whole form is dropped: the text parts are never sent
    // without the log.
    if (!registro.open(QIODevice::ReadOnly)) {
        delete mensajeForm;
        return;
    }
    QHttpPart parteLog;
    // Raw headers in UTF-8: a path with accents must not lose letters.
    parteLog.setRawHeader(QByteArrayLiteral("Content-Type"),
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
    parteLog.setRawHeader(QByteArrayLiteral("Content-Disposition"),
                          QByteArrayLiteral("form-data; name=\"bexilo_log_feedback\";filename=\"")
                              + pathLog.toUtf8() + '"');
    // The entire log is read into memory as the body of this part.
    parteLog.setBody(registro.readAll());
    registro.close();
    mensajeForm->append(parteLog);

    // Neither the client nor the answer belongs to a window: the sending goes
    // on when the dialog closes. When it ends, well or badly, both are freed.
    auto *red = new QNetworkAccessManager;
    QNetworkReply *respuesta = red->post(servidorFabricante::peticion(url), mensajeForm);
    // The manager reads the body while it sends, so the form is kept alive by parenting it to the
    // reply; it is freed when the reply is deleted.
    mensajeForm->setParent(respuesta);
    // The manager is the connection's context: if it were destroyed first, the lambda would not
    // run. deleteLater frees both objects once control returns to the event loop.
    QObject::connect(respuesta, &QNetworkReply::finished, red, [respuesta, red] {
        respuesta->deleteLater();
        red->deleteLater();
    });
}
