// The controller's configuration files (config.xml with the update server's
// address, settings.xml, the installation's parameter lists) and the automatic
// backup.

#include "settings.h"

#include "core/cifrado.h"
#include "store/copiaSeguridad.h"
#include "core/fechasTexto.h"
#include "core/parametrosAyuntamiento.h"
#include "core/registroLog.h"
#include "core/tiposInstalacion.h"
#include "core/xmlSeguro.h"
#include "plataforma/servidorFabricante.h"
#include "shell/reglas/ficherosConfiguracion.h"
#include "ui_settings.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlError>
#include <QXmlStreamWriter>

namespace {

constexpr QFileDevice::Permissions soloPropietario
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString nombreNativo(const QString &fichero)
{
    return QDir::toNativeSeparators(fichero);
}

} // namespace

// ---------------------------------------------------------------------------
// config.xml
// ---------------------------------------------------------------------------

int Settings::leerConfig()
{
    errorConfiguracion.clear();
    const QString fichero = carpetaPrograma + QStringLiteral("/config.xml");

    QByteArray contenido;
    QString detalle;
    const xmlSeguro::Lectura lectura = xmlSeguro::leerFichero(fichero, &contenido, &detalle);
    if (lectura == xmlSeguro::Lectura::NoExiste)
        return rechazarConfig(QStringLiteral("No se encuentra el fichero de configuración \"%1\".")
                                  .arg(nombreNativo(fichero)));
    if (lectura == xmlSeguro::Lectura::NoSeAbre)
        return rechazarConfig(
            QStringLiteral("No se puede abrir el fichero de configuración \"%1\": %2.")
                .arg(nombreNativo(fichero), detalle));
    xmlSeguro::Documento documento;
    if (lectura == xmlSeguro::Lectura::Grande || !xmlSeguro::leer(contenido, &documento, &detalle))
        return rechazarConfig(
            QStringLiteral("El fichero de configuración \"%1\" no es un XML válido (%2).")
                .arg(nombreNativo(fichero), detalle));

    // The enciphered values below need the installation's keys, kept in their
    // own file beside config.xml. Keys set earlier in this process stay valid.
    QString errorClaves;
    if (!cargarClavesCifrado(carpetaPrograma, &errorClaves) && !clavesCifradoCargadas())
        return rechazarConfig(errorClaves);

    ficherosConfiguracion::datosConfig leidos;
    if (ficherosConfiguracion::interpretarConfig(documento, &leidos)
        == ficherosConfiguracion::Resultado::TipoNoValido)
        return rechazarConfig(QStringLiteral("El fichero de configuración \"%1\" indica un tipo "
                                             "de instalación no válido (%2).")
                                  .arg(nombreNativo(fichero))
                                  .arg(leidos.instalacion.tipoInstalacion));
    // The development keys are public: data stored with them is open to anyone.
    if (clavesCifradoDeDesarrollo() && !ficherosConfiguracion::admiteClavesDesarrollo(leidos))
        return rechazarConfig(
            QStringLiteral(
                "Las claves de cifrado del fichero \"%1\" son las de la instalación de "
                "desarrollo, que son públicas: con ellas los datos no estarían protegidos. "
                "Deben sustituirse por claves propias de esta instalación antes de guardar "
                "ningún dato (véase el apartado \"Claves de cifrado\" del README). Solo un "
                "fichero de configuración que nombre la instalación de desarrollo "
                "(codigoAyuntamiento %2) puede usarlas.")
                .arg(nombreNativo(
                         QDir(carpetaPrograma).filePath(QString::fromLatin1(nombreFicheroClaves))),
                     ficherosConfiguracion::codigoDesarrollo()));
    urlDB = leidos.urlDB;
    nameDB = leidos.nameDB;
    userDB = leidos.userDB;
    passwordDB = leidos.passwordDB;
    datosInstalacion = leidos.instalacion;
    // An installation without the element has no update server: the check
    // then ends as a server error and the start goes on.
    setServidorActualizaciones(leidos.servidorActualizaciones);
    nombresProfesionalesBajas = leidos.nombresBajas;

    leerParametrosAyuntamiento();
    configurarBaseDatos();
    return leerSettings();
}

int Settings::rechazarConfig(const QString &motivo)
{
    errorConfiguracion = motivo + QStringLiteral(" El programa se cerrará.");
    // No session log exists yet: the reason joins the start-up lines, which
    // are written out now, so that a start refused before any database was
    // opened leaves its reason behind.
    textoLogInicio += escribirLog(tipoLog::Errores, errorConfiguracion, QString(), __FILE__,
                                  "leerConfig", __LINE__);
    if (!carpetaDatos.isEmpty()) {
        if (!QDir(carpetaDatos).exists())
            QDir().mkpath(carpetaDatos);
        pathLog = crearFicheroLog(textoLogInicio, carpetaDatos);
    }
    return 1;
}

QString Settings::errorConfig() const
{
    return errorConfiguracion;
}

void Settings::setServidorActualizaciones(const QString &url)
{
    urlServidorActualizaciones = url.trimmed();
    servidorFabricante::setDireccionBase(urlServidorActualizaciones);
}

// ---------------------------------------------------------------------------
// settings.xml
// ---------------------------------------------------------------------------

QString Settings::ficheroSettings() const
{
    return carpetaDatos + QStringLiteral("/settings.xml");
}

int Settings::leerSettings()
{
    if (!QDir(carpetaDatos).exists())
        QDir().mkpath(carpetaDatos);

    // A missing file means a first run; one that cannot be read is no better.
    QByteArray contenido;
    QString detalle;
    const xmlSeguro::Lectura lectura
        = xmlSeguro::leerFichero(ficheroSettings(), &contenido, &detalle);
    if (lectura == xmlSeguro::Lectura::NoExiste || lectura == xmlSeguro::Lectura::NoSeAbre)
        return 2;

    xmlSeguro::Documento documento;
    if (lectura == xmlSeguro::Lectura::Grande
        || !xmlSeguro::leer(contenido, &documento, &detalle)) {
        // A damaged file is treated as missing (a SQLite-file installation
        // then runs the first-run wizard); it is kept aside, owner-only, and
        // never overwritten with the empty values of this start.
        apartarSettingsDanado(detalle);
        return 2;
    }

    for (const xmlSeguro::Elemento &e : qAsConst(documento.elementos)) {
        const QString &etiqueta = e.nombre;
        const QString &texto = e.texto;
        if (etiqueta == QLatin1String("pathDb")) {
            pathDb = texto;
            ui->pathDB->setText(texto);
            configurarBaseDatos();
        } else if (etiqueta == QLatin1String("diasActualizacion")) {
            diasCopiaSeguridad = texto;
            ui->diasDeCopia->setText(texto);
        } else if (etiqueta == QLatin1String("ultimaCopia")) {
            ultimaCopia = fechasTexto::fecha(texto);
        } else if (etiqueta == QLatin1String("userDB")) {
            userDB = objetoAuxiliar::descifrarTexto(texto, datosInstalacion.tipoInstalacion);
        } else if (etiqueta == QLatin1String("passwordDB")) {
            passwordDB = objetoAuxiliar::descifrarTexto(texto, datosInstalacion.tipoInstalacion);
        } else if (etiqueta == QLatin1String("Fuente")) {
            // A size out of the readable range would leave every window
            // unreadable at each start: it is ignored.
            const int tamanno = texto.trimmed().toInt();
            if (ficherosConfiguracion::fuenteValida(tamanno)) {
                Fuente = tamanno;
                aplicarFuente(Fuente);
            }
        }
    }
    return 0;
}

void Settings::apartarSettingsDanado(const QString &detalle)
{
    const QString fichero = ficheroSettings();
    const QString apartado = carpetaDatos + QStringLiteral("/settings-danado-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"))
        + QStringLiteral(".xml");
    const bool guardado = QFile::rename(fichero, apartado) || QFile::copy(fichero, apartado);
    if (guardado) {
        QFile::setPermissions(apartado, soloPropietario);
        settingsApartado = apartado;
    } else {
        // It could not be kept aside: this run leaves it as it is.
        settingsIntocable = true;
    }
    // No session log exists yet: the line joins the start-up lines that open it.
    textoLogInicio += escribirLog(
        tipoLog::Errores,
        QStringLiteral("El fichero de settings \"%1\" está dañado (%2); ").arg(fichero, detalle)
            + (guardado ? QStringLiteral("se guarda aparte como \"%1\"").arg(apartado)
                        : QStringLiteral("no se ha podido guardar aparte y no se modifica"))
            + QStringLiteral(" y se arranca como si no existiera"),
        QString(), __FILE__, "leerSettings", __LINE__);
}

QString Settings::settingsDanado() const
{
    return settingsApartado;
}

void Settings::guardarSettings()
{
    if (!QDir(carpetaDatos).exists())
        QDir().mkpath(carpetaDatos);

    QFile settings(ficheroSettings());
    if (!settingsIntocable
        && settings.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        // Owner-only before any content is written.
        settings.setPermissions(soloPropietario);
        QXmlStreamWriter xml(&settings);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("GlobalSettings"));
        if (tiposInstalacion::esFicheroSqlite(datosInstalacion.tipoInstalacion)) {
            xml.writeTextElement(QStringLiteral("diasActualizacion"), diasCopiaSeguridad);
            xml.writeTextElement(QStringLiteral("ultimaCopia"),
                                 ultimaCopia.isValid()
                                     ? ultimaCopia.toString(QStringLiteral("dd/MM/yyyy"))
                                     : QString());
            xml.writeTextElement(QStringLiteral("pathDb"), pathDb);
        }
        xml.writeTextElement(QStringLiteral("Fuente"), QString::number(Fuente));
        xml.writeEndElement();
        xml.writeEndDocument();
        settings.close();
        settings.setPermissions(soloPropietario);
    }

    pathLog = crearFicheroLog(textoLogInicio, carpetaDatos);
    escribirLog(tipoLog::Inicializacion, QStringLiteral("Create File: ") + pathLog, pathLog);
}

void Settings::leerParametrosAyuntamiento()
{
    bool leido = false;
    const QList<parametrosAyuntamiento::lista> listas
        = parametrosAyuntamiento::leerListas(datosInstalacion.codigoAyuntamiento, &leido);
    if (!leido) {
        escribirLog(tipoLog::Errores,
                    QStringLiteral("Error al abri el XML del Ayuntamiento: ")
                        + datosInstalacion.nombreAyuntamiento + QStringLiteral(" error: ")
                        + baseDatos.lastError().text(),
                    pathLog, __FILE__, "leerParametrosAyuntamiento", __LINE__);
        return;
    }
    // A list named twice writes its entries over the positions the first gave.
    for (const parametrosAyuntamiento::lista &lista : listas) {
        QMap<int, QString> *mapa = nullptr;
        if (lista.nombre == QLatin1String("CentrosSalud"))
            mapa = &mapaCentrosSalud;
        else if (lista.nombre == QLatin1String("TipoProfesional"))
            mapa = &mapaTipoProfesional;
        else if (lista.nombre == QLatin1String("TipoCitaGrupal"))
            mapa = &mapaTipoCitaGrupal;
        if (!mapa)
            continue;
        for (int posicion = 0; posicion < lista.valores.size(); ++posicion)
            mapa->insert(posicion, lista.valores.at(posicion));
    }
}

void Settings::aplicarFuente(int size)
{
    // Smaller sizes leave the windows unreadable (and Qt warning for each).
    if (!ficherosConfiguracion::fuenteValida(size))
        return;
    QApplication::setFont(QFont(QStringLiteral("Arial"), size));
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        QFont fuente = widget->font();
        fuente.setPointSize(size);
        widget->setFont(fuente);
    }
}

void Settings::on_restartSettings_clicked()
{
    resetProgram();
}

void Settings::resetProgram()
{
    QFile::remove(ficheroSettings());
    ui->pathDB->clear();
    // The reader stays connected to the controller: a read started later in
    // this run is still answered, so its busy dialog closes and nothing waits.
    close();
}

// ---------------------------------------------------------------------------
// Automatic backup
// ---------------------------------------------------------------------------

void Settings::comprobarCopiaSeguridad()
{
    if (!tiposInstalacion::esFicheroSqlite(datosInstalacion.tipoInstalacion))
        return;
    escribirLog(tipoLog::Eventos,
                QStringLiteral("Ulimta Copia de seguridad: ")
                    + ultimaCopia.toString(QStringLiteral("dd-MM-yyyy")),
                pathLog);
    if (copiasSeguridad::esDebida(ultimaCopia, QDate::currentDate(), diasCopiaSeguridad))
        copiaSeguridad();
}

void Settings::copiaSeguridad()
{
    escribirLog(tipoLog::Eventos,
                QStringLiteral("Ejecutando copia de seguridad por Usuario: ")
                    + QString::number(usuarioActual.indexDB) + QStringLiteral(" - ")
                    + usuarioActual.nombreUsuario,
                pathLog);
    const QDate hoy = QDate::currentDate();
    QString destino = copiasSeguridad::nombreCopia(pathDb, hoy);
    const bool existia = QFileInfo::exists(destino);
    if (copiasSeguridad::hacerCopia(pathDb, hoy, &destino) || existia) {
        if (!existia)
            ultimaCopia = hoy;
        escribirLog(tipoLog::Eventos,
                    QStringLiteral("Copia de seguridad AUTOMATICA guardada en: ") + destino,
                    pathLog);
    } else {
        // A copy that failed is not reported as made: only the failure is
        // logged, the last copy's day stays, and the user is told once.
        escribirLog(tipoLog::Errores,
                    QStringLiteral("No se ha podido hacer la copia de seguridad en: ") + destino,
                    pathLog, __FILE__, "copiaSeguridad", __LINE__);
        if (!avisoCopiaFallida) {
            avisoCopiaFallida = true;
            objetoAuxiliar::mostrarMensaje(
                QStringLiteral("No se ha podido hacer la copia de seguridad"),
                QStringLiteral("No se ha podido guardar la copia de seguridad automática de la "
                               "base de datos en \"%1\". Los datos no se han perdido; se "
                               "intentará de nuevo en el próximo inicio de sesión.")
                    .arg(QDir::toNativeSeparators(destino)),
                QMessageBox::Warning);
        }
    }
    guardarSettings();
}
