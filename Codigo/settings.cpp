#include "settings.h"

#include "shell/dialogoInicioSesion.h"
#include "shell/FirstInitProgram.h"
#include "core/areasAtencion.h"
#include "core/parametrosAyuntamiento.h"
#include "core/funcionesGlobales.h"
#include "core/ventanas/fechaTecleada.h"
#include "core/ventanas/retornoFoco.h"
#include "plataforma/informacionSistema.h"
#include "store/leerBaseDatos.h"
#include "shell/processImport.h"
#include "core/registroLog.h"
#include "ui_settings.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThread>

Settings::Settings(QWidget *parent)
    : QDialog(parent)
{
    // Every dialog gives the keyboard back to the window it was opened from,
    // and every date field keeps a year typed with two digits.
    instalarRetornoFoco();
    instalarFechaTecleada();
    hiloLectura = new QThread();
    dialogoEspera = new processImport(100, nullptr);

    // The settings dialog's form; prepararVista fills it before each showing.
    ui = new Ui::Settings;
    ui->setupUi(this);

    // Start-up lines: kept until the session log exists, which they will open.
    const QStringList textosInicio = informacionSistema::textosArranque(textoVersionPrograma());
    for (const QString &texto : textosInicio)
        textoLogInicio += escribirLog(tipoLog::Inicializacion, texto, QString());

    const QStringList datos
        = QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation);
    carpetaDatos = datos.isEmpty() ? QString() : datos.first();
    carpetaPrograma = QCoreApplication::applicationDirPath();

    ui->version->setText(QStringLiteral("Version: ") + textoVersionPrograma());
    // The session-log viewer is not offered from the form.
    ui->LogSession->hide();
}

Settings::~Settings()
{
    // The worker thread, the reader and the dialogs have no Qt parent; the
    // process normally ends with the controller, but release them when it does not.
    if (hiloLectura) {
        hiloLectura->quit();
        hiloLectura->wait();
    }
    delete lectorBaseDatos;
    delete hiloLectura;
    soltarConexionPropia();
    delete dialogoEspera;
    delete ventanaLogin.data();
    delete ventanaPrimeraInstalacion.data();
    delete ui;
}

void Settings::finishReadDB(QMap<quint64, objetoAuxiliar::datosMujer> tempMujeres,
                            QList<objetoAuxiliar::datosEventos> tempEventos, bool error)
{
    errorLectura = error;

    // Shared with the reader's own map, not copied.
    mapaMujeres = tempMujeres;

    mapaEventos.clear();
    for (const objetoAuxiliar::datosEventos &evento : qAsConst(tempEventos))
        mapaEventos.insert(evento.indexDB, evento);

    lecturaRespondida();
}

void Settings::finishReadEventos(QList<objetoAuxiliar::datosEventos> eventos, bool error)
{
    errorLectura = error;
    eventosLeidosPeriodo = eventos;
    lecturaRespondida();
}

void Settings::lecturaRespondida()
{
    if (lecturasRespondidas < lecturasPedidas)
        ++lecturasRespondidas;

    // With every request answered, end the wait and let the worker leave its
    // loop; while another request is queued on it, both must go on.
    if (lecturasRespondidas == lecturasPedidas) {
        dialogoEspera->close();
        hiloLectura->quit();
    }

    emit finishRead();
}

void Settings::setFestivos(QList<objetoAuxiliar::datosFestivos> lista)
{
    const int codigo = qMax(0, codigoProfesional(QStringLiteral("Todas")));
    for (objetoAuxiliar::datosFestivos &festivo : lista)
        festivo.profesional = codigo;
    listaFestivos = lista;
}

int Settings::codigoProfesional(const QString &nombre) const
{
    return parametrosAyuntamiento::codigoDeTexto(mapaTipoProfesional, nombre, -1);
}

bool Settings::esProfesionalDeArea(int profesional, objetoAuxiliar::tipoAreasAtencion area)
{
    return areasAtencion::esProfesionalDeArea(mapaTipoProfesional, profesional, area);
}

void Settings::cerrarVentanaLogin()
{
    if (ventanaLogin)
        ventanaLogin->close();
}

void Settings::crearLector()
{
    if (lectorBaseDatos) {
        // The previous session's reader: its thread is idle between reads.
        hiloLectura->quit();
        hiloLectura->wait();
        delete lectorBaseDatos;
        lectorBaseDatos = nullptr;
    }
    lectorBaseDatos = new leerBaseDatos(baseDatos, datosInstalacion.tipoInstalacion, pathLog);
    using L = objetoAuxiliar::tipoLecturaDatos;
    connect(lectorBaseDatos, &leerBaseDatos::finishRead, this, &Settings::finishReadDB);
    connect(lectorBaseDatos, &leerBaseDatos::finishReadEventos, this, &Settings::finishReadEventos);
    connect(this, &Settings::startLecturaEventos, lectorBaseDatos,
            &leerBaseDatos::startLecturaEventos);
    connect(this, qOverload<L, QDate>(&Settings::startLectura), lectorBaseDatos,
            qOverload<L, QDate>(&leerBaseDatos::startLectura));
    connect(this, qOverload<L, int>(&Settings::startLectura), lectorBaseDatos,
            qOverload<L, int>(&leerBaseDatos::startLectura));
}
