#include "reports/vistaInformes.h"

#include "ui_vistaInformes.h"

#include <QDate>
#include <QMessageBox>

#include "ExportarWord/libroAtencionesProfesional.h"
#include "ExportarWord/ventanas/dialogosDocumento.h"
#include "core/areasAtencion.h"
#include "reports/Memoria2022.h"
#include "reports/Memoria2023.h"
#include "reports/Memoria2024.h"
#include "reports/Memoria2025.h"
#include "reports/reglas/atencionesProfesional.h"
#include "reports/ventanaTablaInforme.h"
#include "settings.h"

using ventanaInformes::reglaBoton;

namespace {

const QString todosLosAnnos = QStringLiteral("Todos los años");

} // namespace

vistaInformes::vistaInformes(Settings *data, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::vistaInformes>())
    , settings(data)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Generacion Memoria Anual"));
    QFont fuente = font();
    fuente.setPointSize(9);
    setFont(fuente);

    ui->rangoPersonalizado->hide();
    ui->desdeFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    ui->hastaFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    ui->desdeFecha->setDate(QDate::currentDate());
    ui->hastaFecha->setDate(QDate::currentDate().addMonths(1));

    if (!settings)
        return;
    const quint8 tipo = settings->usuarioActual.tipoUsuario;
    if (tipo != objetoAuxiliar::Limit && tipo != objetoAuxiliar::Dev) {
        const bool error
            = settings->leerDatos(objetoAuxiliar::tipoLecturaDatos::Mujeres, QDate::currentDate());
        if (!error)
            registros = settings->mapaMujeres;
    }
    // An item's index is the professional's code.
    const int n = settings->mapaTipoProfesional.size();
    for (int i = 0; i < n; ++i)
        ui->profesionalMesInforme->addItem(settings->mapaTipoProfesional.value(i));
    ui->profesionalMesInforme->setCurrentIndex(
        settings->mapaTipoProfesional.key(QStringLiteral("Todas"), 0));
}

vistaInformes::~vistaInformes() = default;

void vistaInformes::inicializarInforme()
{
    ui->comboBox->addItems(
        ventanaInformes::annosDeRegistros(registros, QDate::currentDate().year()));
    registrosFiltrados = registros;
    crearMemoria();
}

int vistaInformes::tipoInstalacion() const
{
    return settings ? settings->datosInstalacion.tipoInstalacion : 0;
}

// ---- Year, period and report object ---------------------------------------------

void vistaInformes::on_comboBox_currentIndexChanged(const QString &texto)
{
    if (texto == todosLosAnnos) {
        // Every record, Expediente_0 cases too, whatever the period.
        anno = 0;
        registrosFiltrados = registros;
        crearMemoria();
        return;
    }
    const int elegido = texto.toInt();
    filtrarRegistros(elegido);
    const QDate inicio(elegido, 1, 1);
    const QDate fin(elegido, 12, 31);
    ui->desdeFecha->setDateRange(inicio, fin);
    ui->hastaFecha->setDateRange(inicio, fin);
}

void vistaInformes::on_periodoInforme_currentIndexChanged(int indice)
{
    periodo = indice;
    filtrarRegistros(anno);
}

void vistaInformes::filtrarRegistros(int elegido)
{
    anno = elegido;
    registrosFiltrados
        = ventanaInformes::filtrarRegistros(registros, anno, periodo, tipoInstalacion());
    crearMemoria();
}

void vistaInformes::crearMemoria()
{
    const QList<objetoAuxiliar::datosMujer> lista = registrosFiltrados.values();
    switch (ventanaInformes::claseDeAnno(anno)) {
    case ventanaInformes::claseInforme::Memoria2022:
        memoria2022 = std::make_unique<Memoria2022>(settings, lista, periodo);
        break;
    case ventanaInformes::claseInforme::Memoria2023:
        memoria2023 = std::make_unique<Memoria2023>(settings, lista, periodo);
        break;
    case ventanaInformes::claseInforme::Memoria2024:
        memoria2024 = std::make_unique<Memoria2024>(settings, lista, periodo);
        break;
    case ventanaInformes::claseInforme::Memoria2025:
        memoria2025 = std::make_unique<Memoria2025>(settings, lista, periodo);
        break;
    }
}

void vistaInformes::on_generarInformeAnual_clicked()
{
    Memoria *memoria = nullptr;
    switch (ventanaInformes::claseDeAnno(anno)) {
    case ventanaInformes::claseInforme::Memoria2022: memoria = memoria2022.get(); break;
    case ventanaInformes::claseInforme::Memoria2023: memoria = memoria2023.get(); break;
    case ventanaInformes::claseInforme::Memoria2024: memoria = memoria2024.get(); break;
    case ventanaInformes::claseInforme::Memoria2025: memoria = memoria2025.get(); break;
    }
    if (!memoria)
        return;
    if (periodo == 0)
        memoria->exportarMemoriaAnual();
    else
        memoria->exportarMemoriaSemestral();
}

void vistaInformes::on_cerrarWindow_clicked()
{
    close();
}

void vistaInformes::avisoAnnoNoSeleccionado()
{
    objetoAuxiliar::mostrarMensaje(QStringLiteral("Año no Seleccionado"),
                                   QStringLiteral("Para obtener estos datos hay que elegir un año"),
                                   QMessageBox::Information);
}

void vistaInformes::avisoTablaNoDisponible()
{
    objetoAuxiliar::mostrarMensaje(QStringLiteral("Tabla no disponible"),
                                   QStringLiteral("Solo con datos del 2024 en adelante"),
                                   QMessageBox::Information);
}

void vistaInformes::pulsarEstadistica(reglaBoton regla, void (Memoria2022::*de2022)(bool),
                                      void (Memoria2023::*de2023)(bool),
                                      void (Memoria2024::*de2024)(bool),
                                      void (Memoria2025::*de2025)(bool))
{
    switch (ventanaInformes::decidirBoton(regla, anno)) {
    case ventanaInformes::decisionBoton::AvisoAnnoNoSeleccionado: avisoAnnoNoSeleccionado(); return;
    case ventanaInformes::decisionBoton::AvisoTablaNoDisponible: avisoTablaNoDisponible(); return;
    case ventanaInformes::decisionBoton::Llamar: break;
    }
    switch (ventanaInformes::claseDeAnno(anno)) {
    case ventanaInformes::claseInforme::Memoria2022:
        if (memoria2022 && de2022)
            (memoria2022.get()->*de2022)(false);
        break;
    case ventanaInformes::claseInforme::Memoria2023:
        if (memoria2023 && de2023)
            (memoria2023.get()->*de2023)(false);
        break;
    case ventanaInformes::claseInforme::Memoria2024:
        if (memoria2024 && de2024)
            (memoria2024.get()->*de2024)(false);
        break;
    case ventanaInformes::claseInforme::Memoria2025:
        if (memoria2025 && de2025)
            (memoria2025.get()->*de2025)(false);
        break;
    }
}

// One slot per statistics button: the rule of the button and the statistic
// of the same name in each report class.
#define ESTADISTICA(slot, regla, nombre)                                                           \
    void vistaInformes::slot()                                                                     \
    {                                                                                              \
        pulsarEstadistica(reglaBoton::regla, &Memoria2022::nombre, &Memoria2023::nombre,           \
                          &Memoria2024::nombre, &Memoria2025::nombre);                             \
    }
// A statistic the 2022 and 2023 classes do not have.
#define ESTADISTICA_DESDE_2024(slot, nombre)                                                       \
    void vistaInformes::slot()                                                                     \
    {                                                                                              \
        pulsarEstadistica(reglaBoton::Desde2024, nullptr, nullptr, &Memoria2024::nombre,           \
                          &Memoria2025::nombre);                                                   \
    }

ESTADISTICA(on_serviciosPrestados_clicked, CualquierAnno, serviciosPrestados)
ESTADISTICA(on_personasYServicios_clicked, CualquierAnno, personasYServicios)
ESTADISTICA_DESDE_2024(on_AtencionFamiliaresVictimaMortal_clicked, atencionFamiliaresVictimaMortal)
ESTADISTICA(on_tiposViolencia_clicked, CualquierAnno, tiposViolencia)
ESTADISTICA(on_procedencia_clicked, CualquierAnno, procedencia)
ESTADISTICA(on_momentoJuridico_clicked, CualquierAnno, momentoJuridico)
ESTADISTICA(on_victimasImputadas_clicked, CualquierAnno, victimasImputadas)
ESTADISTICA(on_estadoCivil_clicked, CualquierAnno, estadoCivil)
ESTADISTICA(on_tipoRelacionAgresorTabla_clicked, CualquierAnno, tipoRelacionAgresorTabla)
ESTADISTICA(on_convivenciaAgresor_clicked, CualquierAnno, convivenciaAgresor)
ESTADISTICA(on_evolucionDemanda_clicked, CualquierAnno, evolucionDemanda)
ESTADISTICA(on_medidasJudiciales_clicked, CualquierAnno, medidasJudiciales)
ESTADISTICA(on_problematicasONecesidadesEspeciales_clicked, CualquierAnno,
            problematicasONecesidadesEspeciales)
ESTADISTICA(on_discapacidad_clicked, CualquierAnno, discapacidad)
ESTADISTICA(on_situacionLegal_clicked, CualquierAnno, situacionLegal)
ESTADISTICA(on_ingresosMensuales_clicked, CualquierAnno, ingresosMensuales)
ESTADISTICA(on_actividadLaboral_clicked, CualquierAnno, actividadLaboral)
ESTADISTICA(on_nivelFormacion_clicked, CualquierAnno, nivelFormacion)
ESTADISTICA(on_paisRegionOrigen_clicked, CualquierAnno, paisRegionOrigen)
ESTADISTICA(on_nacionalidad_clicked, CualquierAnno, nacionalidad)
ESTADISTICA(on_tiempoRelacionAgresor_clicked, CualquierAnno, tiempoRelacionAgresor)
ESTADISTICA(on_situacionVivienda_clicked, CualquierAnno, situacionVivienda)
ESTADISTICA(on_convivencias_clicked, CualquierAnno, convivencias)
ESTADISTICA(on_hijosDeVictima_clicked, CualquierAnno, hijosDeVictima)
ESTADISTICA(on_rangoDeEdad_clicked, CualquierAnno, rangoDeEdad)
ESTADISTICA_DESDE_2024(on_hijosVisitasPaternas_clicked, hijosVisitasPaternas)
ESTADISTICA(on_atencionEspecifica_clicked, CualquierAnno, atencionEspecifica)
ESTADISTICA(on_evolucionMensualEspecifica_clicked, CualquierAnno, evolucionMensualEspecifica)
ESTADISTICA(on_atencionEnCrisis_clicked, CualquierAnno, atencionEnCrisis)
ESTADISTICA(on_causaBajaAsesoriaPsicologia_clicked, AnnoElegido, causaBajaAsesoriaPsicologia)
ESTADISTICA(on_asistenciaPsicologicaMujeres_clicked, AnnoElegido, asistenciaPsicologicaMujeres)
ESTADISTICA(on_evolucionMensualPsicologia_clicked, AnnoElegido, evolucionMensualPsicologia)
ESTADISTICA(on_asistenciaPsicologicaMenores_clicked, AnnoElegido, asistenciaPsicologicaMenores)
ESTADISTICA(on_causaBajaAsesoriaPsicologiaMenor_clicked, AnnoElegido,
            causaBajaAsesoriaPsicologiaMenor)
ESTADISTICA(on_evolucionMensualPsicologiaMenor_clicked, AnnoElegido,
            evolucionMensualPsicologiaMenor)
ESTADISTICA(on_atencionSocial_clicked, AnnoElegido, atencionSocial)
ESTADISTICA(on_causaBajaAsesoriaSocial_clicked, AnnoElegido, causaBajaAsesoriaSocial)
ESTADISTICA(on_evolucionMensualSocial_clicked, AnnoElegido, evolucionMensualSocial)
ESTADISTICA(on_asesoriaJuridica_clicked, AnnoElegido, asesoriaJuridica)
ESTADISTICA(on_causaBajaAsesoriaJuridica_clicked, AnnoElegido, causaBajaAsesoriaJuridica)
ESTADISTICA(on_evolucionMensualJuridica_clicked, AnnoElegido, evolucionMensualJuridica)
ESTADISTICA(on_gestionesAtenpro_clicked, CualquierAnno, gestionesAtenpro)
ESTADISTICA(on_derivaciones_clicked, CualquierAnno, derivaciones)
ESTADISTICA_DESDE_2024(on_centroEmergencia_clicked, centroEmergencia)
ESTADISTICA(on_parentescoVictima_clicked, CualquierAnno, parentescoVictima)
ESTADISTICA(on_evolucionMensualDependientes_clicked, CualquierAnno, evolucionMensualDependientes)
ESTADISTICA(on_objetoDeAyudas_clicked, CualquierAnno, objetoDeAyudas)

#undef ESTADISTICA
#undef ESTADISTICA_DESDE_2024

// ---- Monthly attention table ----------------------------------------------------

void vistaInformes::on_mesAtenciones_currentIndexChanged(int indice)
{
    ui->rangoPersonalizado->setVisible(indice == ventanaInformes::mesPersonalizado);
}

bool vistaInformes::fechaEnMesSeleccionado(const QDate &fecha) const
{
    return ventanaInformes::fechaEnMesSeleccionado(fecha, ui->mesAtenciones->currentIndex(),
                                                   ui->desdeFecha->date(), ui->hastaFecha->date());
}

void vistaInformes::on_seguimientoMensualButton_clicked()
{
    const int codigoTodas
        = settings ? settings->mapaTipoProfesional.key(QStringLiteral("Todas"), 0) : 0;
    switch (ventanaInformes::decidirSeguimiento(anno, ui->mesAtenciones->currentIndex(),
                                                ui->profesionalMesInforme->currentIndex(),
                                                codigoTodas)) {
    case ventanaInformes::accionSeguimiento::AvisoAnnoNoSeleccionado:
        avisoAnnoNoSeleccionado();
        return;
    case ventanaInformes::accionSeguimiento::LibroProfesional:
        exportarAtencionesProfesional();
        return;
    case ventanaInformes::accionSeguimiento::Tabla: tablaSeguimientoMensual(); return;
    }
}

void vistaInformes::tablaSeguimientoMensual()
{
    ventanaInformes::seleccionSeguimiento seleccion;
    seleccion.anno = anno;
    seleccion.periodo = periodo;
    seleccion.indiceMes = ui->mesAtenciones->currentIndex();
    seleccion.textoMes = ui->mesAtenciones->currentText();
    seleccion.desde = ui->desdeFecha->date();
    seleccion.hasta = ui->hastaFecha->date();
    seleccion.tipoInstalacion = tipoInstalacion();
    informes::tablaAreas areas;
    if (settings) {
        seleccion.codigoCoordinadora = areasAtencion::codigoProfesional(
            settings->mapaTipoProfesional, QStringLiteral("Coordinadora"));
        areas = informes::tablaAreas(settings->mapaTipoProfesional.keys(),
                                     [this](int profesional, objetoAuxiliar::tipoAreasAtencion a) {
                                         return settings->esProfesionalDeArea(profesional, a);
                                     });
    }
    const informes::tablaInforme tabla
        = ventanaInformes::tablaSeguimientoMensual(registrosFiltrados, seleccion, areas);
    QList<QList<QStandardItem *>> filas;
    for (const QStringList &fila : tabla.filas)
        filas << crearItemsFila(fila);
    mostrarTabla(filas, tabla.cabecera, tabla.titulo);
}

void vistaInformes::exportarAtencionesProfesional()
{
    // The chooser's index is the professional's code.
    const int profesional = ui->profesionalMesInforme->currentIndex();
    const QList<datosAtencionProfesional> filas = ventanaInformes::atencionesProfesional(
        registrosFiltrados, anno, periodo, ui->desdeFecha->date(), ui->hastaFecha->date(),
        profesional);
    if (filas.isEmpty()) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Lista Vacia"),
            QStringLiteral("No hay ninguna cita en las fechas que has seleccionado"),
            QMessageBox::Information);
        return;
    }
    const QString nombre = settings ? settings->mapaTipoProfesional.value(profesional) : QString();
    const QString ruta
        = pedirFicheroDestino(this, QStringLiteral("Atenciones Profesional ") + nombre,
                              tr("Excel (*.xlsx)"), QStringLiteral("xlsx"));
    if (ruta.isEmpty())
        return;
    objetoAuxiliar::mostrarResultadoExportacion(crearExcelAtencionesProfesionales(filas, ruta));
}

void vistaInformes::mostrarTabla(const QList<QList<QStandardItem *>> &filas,
                                 const QStringList &cabecera, const QString &titulo)
{
    mostrarVentanaTabla(filas, cabecera, titulo, this);
}

QList<QStandardItem *> vistaInformes::crearItemsFila(const QStringList &textos)
{
    return informes::crearItemsFila(textos);
}

void vistaInformes::customMenuRequested(QPoint pos)
{
    menuTabla(sender(), pos, this);
}

void vistaInformes::copy()
{
    copiarSeleccionTabla(sender());
}

void vistaInformes::print()
{
    imprimirTabla(sender());
}
