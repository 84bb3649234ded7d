#ifndef UPDATEWINDOWSERVER_H
#define UPDATEWINDOWSERVER_H

#include <QDialog>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <memory>

#include "core/objetoAuxiliar.h"

class QNetworkAccessManager;
class QNetworkReply;
class lanzadorInstalador;
class processImport;

namespace Ui {
class UpdateWindowServer;
}

// The program's update. At start it asks the maker's server for the latest
// version (the holidays come with it) and tells the result with remaindLater;
// when there is a new version the dialog downloads the installer, saves it and
// hands it to the launcher.
class UpdateWindowServer : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateWindowServer(QWidget *parent = nullptr);
    ~UpdateWindowServer() override;

    // Asks for the latest version and waits for the answer in the busy dialog.
    // Without a configured server it tells "Error con el Servidor" at once.
    void comprobarVersion();

    // Replaces the installer launcher (tests set one that starts nothing).
    void setLanzador(std::unique_ptr<lanzadorInstalador> nuevo);

    // The status word with which the server announces the version data.
    static QString estadoContinuar();
    // The divisor shared with the server to mask the values.
    static qint64 divisorCodificacion();

    static QString decodificarValor(const QJsonArray &valor);
    // The application's data folder + "/Descargas": each download gets a new
    // folder of its own inside it.
    static QString carpetaDescargas();
    // Saves the reply's bytes as nombre in a new folder of its own under
    // carpetaDescargas(), both for their owner only, so that no file already
    // there is ever replaced or reused; the path, or empty (and nothing left
    // behind) when it cannot be written whole.
    static QString guardarInstalador(const QString &nombre, QNetworkReply *respuesta);
    // The file name of the Content-Disposition header reduced to a plain name:
    // no quotes, no folders and never "." or "..". Empty when nothing is left.
    static QString nombreFicheroDescarga(const QString &contentDisposition);
    // "<velocidad> bytes/sec", "KB/sec" or "MB/sec".
    static QString formatoVelocidad(double bytesPorSegundo);

    QString tipoCompilacion;   // install_Programa_Build
    QString tipoPrograma;      // install_Program_Type
    QString versionDisponible; // version of the last answer
    QString huellaInstalador;  // the installer's SHA-256 by the last answer
    QElapsedTimer tiempoDescarga;
    QString textoVelocidad;
    processImport *dialogoEspera;

signals:
    void remaindLater(QString versionNumber, QList<objetoAuxiliar::datosFestivos> listaFestivos,
                      bool executeView = false);

public slots:
    void downloadFinished();
    void on_downloadAndInstall_clicked();
    void updateProgress(qlonglong read, qlonglong total);
    void downloadInstall();
    void on_cancelButton_clicked();
    void on_rememberLater_clicked();

private:
    Ui::UpdateWindowServer *ui;
    std::unique_ptr<lanzadorInstalador> lanzador;
    QNetworkReply *respuestaVersion = nullptr;
    QNetworkReply *respuestaDescarga = nullptr;
};

#endif // UPDATEWINDOWSERVER_H
