#include "settings.h"

#include "shell/dialogoInicioSesion.h"
#include "core/funcionesGlobales.h"
#include "plataforma/informacionSistema.h"
#include "store/leerBaseDatos.h"
#include "shell/processImport.h"
#include "core/registroLog.h"
#include "ui_settings.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThread>

namespace {

// Professional-type names of each attention area, in the order tried.
QStringList nombresDeArea(objetoAuxiliar::tipoAreasAtencion area)
{
    switch (area) {
    case objetoAuxiliar::Area_Social:
        return {"Trabajadora Social 1", "Trabajadora Social 2", "Trabajadora Social 3",
                "Trabajadora Social 4", "Trabajadora Social",   "Coordinadora"};
    case objetoAuxiliar::Area_Psicologia:
        return {"Psicologa 1", "Psicologa 2", "Psicologa 3", "Psicologa 4", "Psicologa"};
    case objetoAuxiliar::Area_Psicologia_Infantil_Municipal:
        return {"Psicologa Infantil XIBUNE", "Psicologa Infantil XIBUNE 2",
                "Psicologa Infantil Municipal"};
    case objetoAuxiliar::Area_Psicologia_Infantil_Itinerante:
        return {"Psicologa Infantil DGI", "Psicologa Infantil DGI 2",
                "Psicologa Infantil Itinerante"};
    case objetoAuxiliar::Area_Juridica: return {"Abogada", "Abogada 2"};
    case objetoAuxiliar::Area_Educadora_Social: return {"Educadora Social", "Educadora Social 2"};
    case objetoAuxiliar::Area_Otros_Profesionales: return {"Otros", "Todas", "Otro Profesional"};
    default: return {};
    }
}

} // namespace

Settings::Settings(QWidget *parent)
    : QDialog(parent)
{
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
    delete dialogoEspera;
    delete ui;
}

void Settings::finishReadDB(QList<objetoAuxiliar::datosMujer> tempMujeres,
                            QList<objetoAuxiliar::datosEventos> tempEventos, bool error)
{
    errorLectura = error;

    mapaMujeres.clear();
    for (const objetoAuxiliar::datosMujer &mujer : qAsConst(tempMujeres))
        mapaMujeres.insert(mujer.id, mujer);

    mapaEventos.clear();
    for (const objetoAuxiliar::datosEventos &evento : qAsConst(tempEventos))
        mapaEventos.insert(evento.indexDB, evento);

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
    for (auto it = mapaTipoProfesional.cbegin(); it != mapaTipoProfesional.cend(); ++it) {
        if (it.value() == nombre)
            return it.key();
    }
    return -1;
}

bool Settings::esProfesionalDeArea(int profesional, objetoAuxiliar::tipoAreasAtencion area)
{
    // A name the installation's list lacks matches no code: "not set" (0)
    // belongs to an area only when the list really names it there.
    const QStringList nombres = nombresDeArea(area);
    for (const QString &nombre : nombres) {
        const int codigo = codigoProfesional(nombre);
        if (codigo >= 0 && codigo == profesional)
            return true;
    }
    return false;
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
    connect(this, qOverload<L, QDate>(&Settings::startLectura), lectorBaseDatos,
            qOverload<L, QDate>(&leerBaseDatos::startLectura));
    connect(this, qOverload<L, int>(&Settings::startLectura), lectorBaseDatos,
            qOverload<L, int>(&leerBaseDatos::startLectura));
}
