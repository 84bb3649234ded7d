/*
 * Asks the update server for the latest build and, when the user agrees, downloads and starts its
 * installer. comprobarVersion sends the request and shows a wait dialog; downloadFinished decodes
 * the answer and always ends by emitting remaindLater with a status text, the holidays and whether
 * this dialog should be shown. The download button starts a second request whose progress drives
 * the bar and the speed label, and downloadInstall saves the file into a new private folder and
 * hands it, with the expected SHA-256 digest, to the launcher. Each request has its own network
 * manager; tomarRespuesta clears the pending pointer and schedules both for deletion.
 */
#include "shell/UpdateWindowServer.h"
#include "ui_UpdateWindowServer.h"

#include "shell/about.h"
#include "core/funcionesGlobales.h"
#include "plataforma/lanzadorInstalador.h"
#include "shell/processImport.h"
#include "plataforma/servidorFabricante.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>

namespace {

const QString textoErrorServidor = QStringLiteral("Error con el Servidor");
const QString textoActualizado = QStringLiteral("Actualizado");

// The build number: the last part of a version "a.b.c" (or the whole text
// without dots); 0 when it is no number.
qint64 numeroCompilacion(const QString &version)
{
    // "2.4.117" gives 117, "305" gives 305, and "2.4.x" gives 0.
    return version.section(QLatin1Char('.'), -1).toLongLong(nullptr, 10);
}

QList<objetoAuxiliar::datosFestivos> leerFestivos(const QJsonArray &lista)
{
    QList<objetoAuxiliar::datosFestivos> festivos;
    // Elements that are not objects are skipped; a date in another format gives an invalid QDate.
    // Every holiday is red and has professional 0.
    for (const QJsonValue &v : lista) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        objetoAuxiliar::datosFestivos f;
        f.fecha = QDate::fromString(o.value(QStringLiteral("date")).toString(),
                                    QStringLiteral("yyyy-MM-dd"));
        f.nombre = o.value(QStringLiteral("name")).toString();
        f.tipo = o.value(QStringLiteral("type")).toString();
        f.profesional = 0;
        f.color = QColor(Qt::red);
        festivos.append(f);
    }
    return festivos;
}

// A valid SHA-256 digest is 64 hexadecimal digits; anything else is as good as
// none.
QString leerHuella(const QJsonValue &v)
{
    // Upper-case digests are accepted once lowered; 63 characters, or a 'g' anywhere, give an
    // empty text.
    const QString h = v.toString().trimmed().toLower();
    if (h.size() != 64)
        return QString();
    for (const QChar c : h)
        if (!c.isDigit() && (c < QLatin1Char('a') || c > QLatin1Char('f')))
            return QString();
    return h;
}

// The answer that has just finished (the signal's sender or, when the slot is
// called by hand, the pending one). It and its manager are freed back in the loop.
QNetworkReply *tomarRespuesta(QObject *emisor, QNetworkReply *&pendiente)
{
    // A reply that is neither the sender nor the pending one cannot be found, and the caller
    // returns.
    QNetworkReply *respuesta = qobject_cast<QNetworkReply *>(emisor);
    if (!respuesta)
        respuesta = pendiente;
    if (!respuesta)
        return nullptr;
    // Clearing the pending pointer keeps a later call by hand from handling the same reply twice.
    if (respuesta == pendiente)
        pendiente = nullptr;
    // deleteLater only acts back in the event loop, so the caller can still read the reply.
    respuesta->deleteLater();
    respuesta->manager()->deleteLater();
    return respuesta;
}

} // namespace

// The wait dialog has no parent and is deleted in the destructor; the launcher can be replaced
// through setLanzador.
UpdateWindowServer::UpdateWindowServer(QWidget *parent)
    : QDialog(parent)
    , dialogoEspera(new processImport(100, nullptr))
    , ui(new Ui::UpdateWindowServer)
    , lanzador(new lanzadorInstalador)
{
    ui->setupUi(this);
    ui->rememberLater->hide();
    ui->cancelButton->hide();
    // An ABI text containing "i386" selects the 32-bit build; any other selects the 64-bit build.
    tipoCompilacion = QSysInfo::buildAbi().contains(QLatin1String("i386"))
        ? QStringLiteral("32bits")
        : QStringLiteral("64bits");
    tipoPrograma = QStringLiteral("Bexilo");
    ui->downloadBox->hide();
}

UpdateWindowServer::~UpdateWindowServer()
{
    delete dialogoEspera;
    delete ui;
}

void UpdateWindowServer::setLanzador(std::unique_ptr<lanzadorInstalador> nuevo)
{
    // A null launcher is ignored and the current one stays.
    if (nuevo)
        lanzador = std::move(nuevo);
}

QString UpdateWindowServer::estadoContinuar()
{
    return QStringLiteral("Continuar");
}

qint64 UpdateWindowServer::divisorCodificacion()
{
    return Q_INT64_C(0x1B3D5F7A9C2E1);
}

void UpdateWindowServer::comprobarVersion()
{
    const QUrl url = servidorFabricante::direccion(
        QStringLiteral("lastVersion/"),
        {{QStringLiteral("install_Programa_Build"), tipoCompilacion},
         {QStringLiteral("install_Program_Type"), tipoPrograma}});
    // An empty URL means no usable update server is set up.
    if (url.isEmpty()) {
        // An installation without an update server: the start goes on. An
        // http:// address is not used, and whoever runs the program is told.
        if (servidorFabricante::direccionInsegura())
            QMessageBox::warning(nullptr, textoErrorServidor,
                                 servidorFabricante::textoDireccionInsegura());
        // Emitted at once, inside this call; the main window connects remaindLater before calling
        // comprobarVersion.
        emit remaindLater(textoErrorServidor, {}, false);
        return;
    }
    // The manager is parented to this dialog and is also scheduled for deletion by tomarRespuesta.
    auto *red = new QNetworkAccessManager(this);
    respuestaVersion = red->get(servidorFabricante::peticion(url));
    connect(respuestaVersion, SIGNAL(finished()), this, SLOT(downloadFinished()));
    dialogoEspera->iniciarAnimacion();
    // exec blocks until downloadFinished closes the wait dialog.
    dialogoEspera->exec();
}

void UpdateWindowServer::downloadFinished()
{
    // Closing the wait dialog ends its exec in comprobarVersion.
    dialogoEspera->close();
    QNetworkReply *respuesta = tomarRespuesta(sender(), respuestaVersion);
    if (!respuesta)
        return;

    if (respuesta->error() != QNetworkReply::NoError) {
        emit remaindLater(textoErrorServidor, {}, false);
        return;
    }

    const QJsonObject datos = QJsonDocument::fromJson(respuesta->readAll()).object();
    // Field "0" carries the status: "Update" reports the program as updated, and any status but
    // estadoContinuar gives an empty version text, so iniciarVista shows the program's own
    // version.
    const QString estado = decodificarValor(datos.value(QStringLiteral("0")).toArray());
    if (estado == QLatin1String("Update")) {
        emit remaindLater(textoActualizado, {}, false);
        return;
    }
    if (estado != estadoContinuar()) {
        emit remaindLater(QString(), {}, false);
        return;
    }

    const bool soloInstalar
        = QVariant(decodificarValor(datos.value(QStringLiteral("2")).toArray()).toLower()).toBool();
    versionDisponible = decodificarValor(datos.value(QStringLiteral("1")).toArray());
    huellaInstalador = leerHuella(datos.value(QStringLiteral("5")));
    const qint64 nueva = numeroCompilacion(versionDisponible);
    ui->infoServer->setText(QStringLiteral("New Version:") + versionDisponible);
    ui->logVersionsText->setPlainText(datos.value(QStringLiteral("3")).toString());
    const QList<objetoAuxiliar::datosFestivos> festivos
        = leerFestivos(datos.value(QStringLiteral("4")).toArray());
    // Both builds are compared as numbers: a server build of 117 against a running 112 offers the
    // update.
    const qint64 actual = versionPrograma().toLongLong();

    if (nueva > actual) {
        // When the update can only be installed, Cancel is shown in place of Remember later.
        if (soloInstalar)
            ui->cancelButton->show();
        else
            ui->rememberLater->show();
        // openView true makes remaindLater show this dialog modally.
        emit remaindLater(QStringLiteral("Nueva Actualizacion ") + versionDisponible, festivos,
                          true);
    } else {
        emit remaindLater(textoActualizado, festivos, false);
    }
}

QString UpdateWindowServer::decodificarValor(const QJsonArray &valor)
{
    const qint64 divisor = divisorCodificacion();
    QString hex;
    // Each element is a decimal number; the integer quotient by the divisor is appended in
    // hexadecimal, so a quotient of 255 adds "ff", and a negative one gets a leading "-".
    for (const QJsonValue &v : valor) {
        const qint64 n = v.toString().toLongLong(nullptr, 10);
        const qint64 trozo = n / divisor; // C++ division truncates towards zero
        hex += trozo < 0 ? QStringLiteral("-") + QString::number(-trozo, 16)
                         : QString::number(trozo, 16);
    }
    // fromHex skips characters that are not hexadecimal digits, and the bytes are read as UTF-8 up
    // to the first zero byte.
    const QByteArray bytes = QByteArray::fromHex(hex.toUtf8());
    return QString::fromUtf8(bytes.constData());
}

QString UpdateWindowServer::carpetaDescargas()
{
    return QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation).value(0)
        + QStringLiteral("/Descargas");
}

QString UpdateWindowServer::nombreFicheroDescarga(const QString &contentDisposition)
{
    // 'attachment; filename="setup.exe"' gives "setup.exe"; a name such as "a/b\c:d.exe" keeps
    // only "d.exe".
    QString nombre = contentDisposition.section(QLatin1Char('='), -1);
    nombre.remove(QLatin1Char('"'));
    nombre = nombre.trimmed();
    // Only the last piece: neither folders nor drives.
    const int corte
        = std::max({nombre.lastIndexOf(QLatin1Char('/')), nombre.lastIndexOf(QLatin1Char('\\')),
                    nombre.lastIndexOf(QLatin1Char(':'))});
    nombre = nombre.mid(corte + 1).trimmed();
    // An empty result tells guardarInstalador there is no usable name.
    if (nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return QString();
    return nombre;
}

QString UpdateWindowServer::guardarInstalador(const QString &nombre, QNetworkReply *respuesta)
{
    if (nombre.isEmpty())
        return QString();
    const QString base = carpetaDescargas();
    if (!QDir().mkpath(base)) {
        std::fprintf(stderr, "Could not make %s\n", qPrintable(base));
        return QString();
    }
    // QTemporaryDir makes a new folder, readable by its owner only, under a
    // name nobody could have prepared; it stays once the installer is in it.
    QTemporaryDir carpeta(base + QStringLiteral("/instalador-XXXXXX"));
    if (!carpeta.isValid()) {
        std::fprintf(stderr, "Could not make a folder in %s: %s\n", qPrintable(base),
                     qPrintable(carpeta.errorString()));
        return QString();
    }
    const QString ruta = carpeta.filePath(nombre);
    QFile fichero(ruta);
    // NewOnly makes the open fail if a file of that name already exists.
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        std::fprintf(stderr, "Could not open %s for writing: %s\n", qPrintable(ruta),
                     qPrintable(fichero.errorString()));
        return QString();
    }
    // Owner-only read, write and execute, so that the launcher can run the installer.
    fichero.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                           | QFileDevice::ExeOwner);
    // The whole body is read at once; this runs only after the reply has finished.
    const QByteArray contenido = respuesta->readAll();
    const bool escrito = fichero.write(contenido) == contenido.size();
    fichero.close();
    if (!escrito || fichero.error() != QFileDevice::NoError) {
        // A half-written file is no installer: it does not count as saved.
        std::fprintf(stderr, "Could not write %s: %s\n", qPrintable(ruta),
                     qPrintable(fichero.errorString()));
        return QString();
    }
    // The folder is kept only on success; on every earlier return QTemporaryDir removes it with
    // whatever was written.
    carpeta.setAutoRemove(false);
    return ruta;
}

QString UpdateWindowServer::formatoVelocidad(double bytesPorSegundo)
{
    double v = bytesPorSegundo;
    QString unidad;
    // 2,621,440 bytes per second shows as "2.5 MB/sec"; 'g' with 6 keeps at most six significant
    // digits.
    if (v < 1024) {
        unidad = QStringLiteral("bytes/sec");
    } else if (v < 1024 * 1024) {
        v /= 1024;
        unidad = QStringLiteral("KB/sec");
    } else {
        v /= 1024 * 1024;
        unidad = QStringLiteral("MB/sec");
    }
    return QString::number(v, 'g', 6) + QLatin1Char(' ') + unidad;
}

void UpdateWindowServer::on_downloadAndInstall_clicked()
{
    // The wait cursor is restored in downloadInstall on both the error and the save path.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The timer measures elapsed time for the speed shown in updateProgress.
    tiempoDescarga.start();
    ui->progressBar->setMaximum(100);
    ui->progressBar->setValue(0);
    ui->downloadBox->show();

    const QUrl url = servidorFabricante::direccion(
        QStringLiteral("downloadBexilo/"),
        {{QStringLiteral("install_Programa_Build"), tipoCompilacion},
         {QStringLiteral("install_Program_Type"), tipoPrograma},
         {QStringLiteral("install_Program_Version"), versionDisponible}});
    auto *red = new QNetworkAccessManager(this);
    // Without a server the request goes out empty and ends in an error: it is
    // told like any failure of the download.
    respuestaDescarga = red->get(servidorFabricante::peticion(url));
    connect(respuestaDescarga, SIGNAL(downloadProgress(qint64, qint64)), this,
            SLOT(updateProgress(qlonglong, qlonglong)));
    connect(respuestaDescarga, SIGNAL(finished()), this, SLOT(downloadInstall()));
}

void UpdateWindowServer::updateProgress(qlonglong read, qlonglong total)
{
    // An unstarted timer gives 0 ms, which leaves the speed text as it was.
    const qint64 ms = tiempoDescarga.isValid() ? tiempoDescarga.elapsed() : 0;
    if (ms > 0) {
        // With no time elapsed there is no speed: the previous one stays.
        textoVelocidad = formatoVelocidad(double(read) * 1000.0 / double(ms));
    }
    // An unknown total arrives as -1 and is clamped to 0, so the bar shows as busy; values above
    // INT_MAX are capped.
    ui->progressBar->setMaximum(int(qBound<qlonglong>(0, total, INT_MAX)));
    ui->progressBar->setValue(int(qBound<qlonglong>(0, read, INT_MAX)));
    ui->velocidadDescarga->setText(textoVelocidad);
}

void UpdateWindowServer::downloadInstall()
{
    // The same reply cleanup as for the version check.
    QNetworkReply *respuesta = tomarRespuesta(sender(), respuestaDescarga);
    if (!respuesta)
        return;

    if (respuesta->error() != QNetworkReply::NoError) {
        QApplication::restoreOverrideCursor();
        QMessageBox::information(nullptr, QStringLiteral("Error al Descargar"),
                                 QStringLiteral("Ha habido un error en la Descarga ")
                                     + respuesta->request().url().fileName()
                                     + QStringLiteral("\nPor favor, contacte con ")
                                     + about::direccionSoporte());
        return;
    }

    const QString nombre = nombreFicheroDescarga(
        QString::fromUtf8(respuesta->rawHeader(QByteArrayLiteral("Content-Disposition"))));
    // An empty path means nothing usable was saved; the message went to the standard error stream.
    const QString ruta = guardarInstalador(nombre, respuesta);
    QApplication::restoreOverrideCursor();
    if (ruta.isEmpty())
        return;

    const QString rutaVisible = QDir::toNativeSeparators(ruta);
    // The launcher checks the file against huellaInstalador, which is empty when the server gave
    // no valid digest.
    switch (lanzador->lanzar(ruta, huellaInstalador)) {
    case lanzadorInstalador::resultado::Iniciado:
        // Once the installer is running, the launcher ends the program.
        lanzador->terminarPrograma();
        close();
        return;
    case lanzadorInstalador::resultado::NoIniciado:
        QMessageBox::information(
            nullptr, QStringLiteral("Instalador Descargado"),
            QStringLiteral("No se ha podido iniciar el instalador.\nSe ha guardado en: ")
                + rutaVisible);
        return;
    case lanzadorInstalador::resultado::SinHuella:
    case lanzadorInstalador::resultado::HuellaDistinta:
        QMessageBox::information(
            nullptr, QStringLiteral("Instalador Descargado"),
            QStringLiteral("No se ha podido comprobar que el instalador descargado sea el "
                           "original, así que no se ha iniciado.\nSe ha guardado en: ")
                + rutaVisible);
        return;
    }
}

void UpdateWindowServer::on_cancelButton_clicked()
{
    // Closing ends the modal exec in remaindLater, and the start-up chain goes on.
    close();
}

void UpdateWindowServer::on_rememberLater_clicked()
{
    // Closing ends the modal exec in remaindLater, and the start-up chain goes on.
    close();
}
