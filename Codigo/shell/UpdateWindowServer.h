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

// Actualización del programa. Al arrancar pregunta al servidor del fabricante
// por la última versión (con ella llegan los festivos) y avisa del resultado con
// remaindLater; si hay versión nueva, el diálogo descarga el instalador, lo
// guarda y se lo pasa al lanzador.
class UpdateWindowServer : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateWindowServer(QWidget *parent = nullptr);
    ~UpdateWindowServer() override;

    // Pide la última versión y espera la respuesta en el diálogo de espera.
    // Sin servidor configurado avisa en el acto de "Error con el Servidor".
    void comprobarVersion();

    // Cambia el lanzador del instalador (las pruebas ponen uno que no arranca nada).
    void setLanzador(std::unique_ptr<lanzadorInstalador> nuevo);

    // Palabra de estado con la que el servidor anuncia los datos de la versión.
    static QString estadoContinuar();
    // Divisor compartido con el servidor para enmascarar los valores.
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
    // Nombre de fichero de la cabecera Content-Disposition reducido a un nombre
    // simple: sin comillas, sin carpetas y nunca "." ni "..". Vacío si no queda nada.
    static QString nombreFicheroDescarga(const QString &contentDisposition);
    // "<velocidad> bytes/sec", "KB/sec" o "MB/sec".
    static QString formatoVelocidad(double bytesPorSegundo);

    QString tipoCompilacion;   // install_Programa_Build
    QString tipoPrograma;      // install_Program_Type
    QString versionDisponible; // versión de la última respuesta
    QString huellaInstalador;  // SHA-256 del instalador según la última respuesta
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
