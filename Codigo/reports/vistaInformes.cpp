/*
 * Drives the yearly report dialog. It keeps the women read at construction in registros and
 * narrows them into registrosFiltrados by year and period. It holds one report object per report
 * class, and ventanaInformes::claseDeAnno picks the one for the current year. The year and period
 * choosers refilter the records and rebuild that object. Each statistics button first passes its
 * rule through ventanaInformes::decidirBoton and then calls the matching Memoria method on the
 * object. The first tab builds the monthly attention table or a professional's workbook, and
 * inicializarInforme fills the years and builds the first object; until an object is built,
 * memoriaDelAnno returns null.
 */
#include "reports/vistaInformes.h"

#include "ui_vistaInformes.h"

#include <QDate>
#include <QMessageBox>

#include "ExportarWord/libroAtencionesProfesional.h"
#include "ExportarWord/ventanas/dialogosDocumento.h"
#include "core/areasAtencion.h"
#include "core/derechosUsuario.h"
#include "core/parametrosAyuntamiento.h"
#include "reports/Memoria2022.h"
#include "reports/Memoria2023.h"
#include "reports/Memoria2024.h"
#include "reports/Memoria2025.h"
#include "reports/reglas/atencionesProfesional.h"
#include "reports/ventanaTablaInforme.h"
#include "settings.h"

using ventanaInformes::reglaBoton;

namespace {

// The chosen year's text is compared with this to take every record, whatever the period.
const QString todosLosAnnos = QStringLiteral("Todos los años");

// The object held in a report class's member, first replaced by a new one
// over the records and period when asked to.
template <typename Clase>
Memoria *objetoDeClase(std::unique_ptr<Clase> &miembro, bool reconstruir, Settings *settings,
                       const QMap<quint64, objetoAuxiliar::datosMujer> &registros, int periodo)
{
    // registros.values() gives the women as a list in key order; the assignment destroys the
    // previous object of this class.
    if (reconstruir)
        miembro = std::make_unique<Clase>(settings, registros.values(), periodo);
    return miembro.get();
}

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

    // The custom date range appears only when the month chooser selects the custom entry. The two
    // editors start at today and at one month later.
    ui->rangoPersonalizado->hide();
    ui->desdeFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    ui->hastaFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    ui->desdeFecha->setDate(QDate::currentDate());
    ui->hastaFecha->setDate(QDate::currentDate().addMonths(1));

    // Without settings, the window has no records, no professionals and no report data.
    if (!settings)
        return;
    // Records are read only for users with the report-reading right. leerDatos answers true on
    // error, and then registros stays empty.
    if (derechosUsuario::puede(settings->usuarioActual.tipoUsuario,
                               derechosUsuario::accion::LeerInformes)) {
        const bool error
            = settings->leerDatos(objetoAuxiliar::tipoLecturaDatos::Mujeres, QDate::currentDate());
        if (!error)
            registros = settings->mapaMujeres;
    }
    // An item's index is the professional's code.
    const int n = settings->mapaTipoProfesional.size();
    // Items are added for codes 0 to n-1, so a missing code gives an empty item and item positions
    // stay equal to codes.
    for (int i = 0; i < n; ++i)
        ui->profesionalMesInforme->addItem(settings->mapaTipoProfesional.value(i));
    // The chooser starts on the professional named Todas, or on index 0 when codigoDeTexto finds
    // none.
    ui->profesionalMesInforme->setCurrentIndex(parametrosAyuntamiento::codigoDeTexto(
        settings->mapaTipoProfesional, QStringLiteral("Todas"), 0));
}

vistaInformes::~vistaInformes() = default;

void vistaInformes::inicializarInforme()
{
    ui->comboBox->addItems(
        ventanaInformes::annosDeRegistros(registros, QDate::currentDate().year()));
    // The filtered set starts as every record, before any year is applied.
    registrosFiltrados = registros;
    crearMemoria();
}

int vistaInformes::tipoInstalacion() const
{
    // Returns 0 when there are no settings.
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
    // The text is the year, and the date editors are limited to that year. Qt moves a date outside
    // the range to the nearest bound: for example, 15/05/2025 under 2023 becomes 31/12/2023.
    const int elegido = texto.toInt();
    filtrarRegistros(elegido);
    const QDate inicio(elegido, 1, 1);
    const QDate fin(elegido, 12, 31);
    ui->desdeFecha->setDateRange(inicio, fin);
    ui->hastaFecha->setDateRange(inicio, fin);
}

void vistaInformes::on_periodoInforme_currentIndexChanged(int indice)
{
    // The period index is kept (0 is annual, as on_generarInformeAnual_clicked shows) and the
    // current year is refiltered. With year 0 this goes through the rule filter, not through the
    // all-records branch above.
    periodo = indice;
    filtrarRegistros(anno);
}

void vistaInformes::filtrarRegistros(int elegido)
{
    anno = elegido;
    // The filter rule also takes the installation type into account.
    registrosFiltrados
        = ventanaInformes::filtrarRegistros(registros, anno, periodo, tipoInstalacion());
    crearMemoria();
}

void vistaInformes::crearMemoria()
{
    memoriaDelAnno(true);
}

Memoria *vistaInformes::memoriaDelAnno(bool reconstruir)
{
    using ventanaInformes::claseInforme;
    // Each report class keeps its own member, so switching years leaves the other classes' objects
    // as they were; only the object serving the year is rebuilt.
    const auto objeto = [&](auto &miembro) {
        return objetoDeClase(miembro, reconstruir, settings, registrosFiltrados, periodo);
    };
    switch (ventanaInformes::claseDeAnno(anno)) {
    case claseInforme::Memoria2022: return objeto(memoria2022);
    case claseInforme::Memoria2023: return objeto(memoria2023);
    case claseInforme::Memoria2024: return objeto(memoria2024);
    case claseInforme::Memoria2025: return objeto(memoria2025);
    }
    return nullptr;
}

void vistaInformes::on_generarInformeAnual_clicked()
{
    // Uses the existing object without rebuilding it; nothing happens while no object exists for
    // the year's class.
    Memoria *memoria = memoriaDelAnno();
    if (!memoria)
        return;
    // Period 0 exports the annual report; any other period exports the semester one.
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

void vistaInformes::pulsarEstadistica(reglaBoton regla, void (Memoria::*estadistica)(bool))
{
    // The button's rule is checked against the year first, and a notice replaces the statistic
    // when decidirBoton asks for one.
    switch (ventanaInformes::decidirBoton(regla, anno)) {
    case ventanaInformes::decisionBoton::AvisoAnnoNoSeleccionado: avisoAnnoNoSeleccionado(); return;
    case ventanaInformes::decisionBoton::AvisoTablaNoDisponible: avisoTablaNoDisponible(); return;
    case ventanaInformes::decisionBoton::Llamar: break;
    }
    // The object is not rebuilt here; it already reflects the last change of year or period.
    if (Memoria *memoria = memoriaDelAnno())
        (memoria->*estadistica)(false);
}

// One slot per statistics button: the rule of the button and the statistic
// it shows, the same name in every year.
#define ESTADISTICA(slot, regla, nombre)                                                           \
    void vistaInformes::slot()                                                                     \
    {                                                                                              \
        pulsarEstadistica(reglaBoton::regla, &Memoria::nombre);                                    \
    }

// Each slot's name must match its ui button, because setupUi connects the on_<name>_clicked slots
// by name; the rule name is passed to ventanaInformes::decidirBoton.
ESTADISTICA(on_serviciosPrestados_clicked, CualquierAnno, serviciosPrestados)
ESTADISTICA(on_personasYServicios_clicked, CualquierAnno, personasYServicios)
ESTADISTICA(on_AtencionFamiliaresVictimaMortal_clicked, Desde2024, atencionFamiliaresVictimaMortal)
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
ESTADISTICA(on_hijosVisitasPaternas_clicked, Desde2024, hijosVisitasPaternas)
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
ESTADISTICA(on_centroEmergencia_clicked, Desde2024, centroEmergencia)
ESTADISTICA(on_parentescoVictima_clicked, CualquierAnno, parentescoVictima)
ESTADISTICA(on_evolucionMensualDependientes_clicked, CualquierAnno, evolucionMensualDependientes)
ESTADISTICA(on_objetoDeAyudas_clicked, CualquierAnno, objetoDeAyudas)

#undef ESTADISTICA

// ---- Monthly attention table ----------------------------------------------------

void vistaInformes::on_mesAtenciones_currentIndexChanged(int indice)
{
    // Any entry other than the custom month hides the date range again.
    ui->rangoPersonalizado->setVisible(indice == ventanaInformes::mesPersonalizado);
}

bool vistaInformes::fechaEnMesSeleccionado(const QDate &fecha) const
{
    // The month index and both date editors are read at call time.
    return ventanaInformes::fechaEnMesSeleccionado(fecha, ui->mesAtenciones->currentIndex(),
                                                   ui->desdeFecha->date(), ui->hastaFecha->date());
}

void vistaInformes::on_seguimientoMensualButton_clicked()
{
    // This is the code of the professional Todas, or 0 when it is not found or there are no
    // settings. It is passed to decidirSeguimiento together with the chosen professional.
    const int codigoTodas = settings ? parametrosAyuntamiento::codigoDeTexto(
                                settings->mapaTipoProfesional, QStringLiteral("Todas"), 0)
                                     : 0;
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
    // The selection gathers what the table rule needs from the widgets into one value.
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
        // Set to -1 when no professional is named Coordinadora.
        seleccion.codigoCoordinadora = parametrosAyuntamiento::codigoDeTexto(
            settings->mapaTipoProfesional, QStringLiteral("Coordinadora"), -1);
        // Without settings, areas stays default-built. The lambda captures this and calls back
        // into this window's settings.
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
    // The filter inputs are the year, the period and both dates, applied to the chosen
    // professional.
    const QList<datosAtencionProfesional> filas = ventanaInformes::atencionesProfesional(
        registrosFiltrados, anno, periodo, ui->desdeFecha->date(), ui->hastaFecha->date(),
        profesional);
    // With no appointments, a notice is shown and no file dialog opens.
    if (filas.isEmpty()) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Lista Vacia"),
            QStringLiteral("No hay ninguna cita en las fechas que has seleccionado"),
            QMessageBox::Information);
        return;
    }
    // The name goes into the suggested file name; it is empty without settings.
    const QString nombre = settings ? settings->mapaTipoProfesional.value(profesional) : QString();
    const QString ruta
        = pedirFicheroDestino(this, QStringLiteral("Atenciones Profesional ") + nombre,
                              tr("Excel (*.xlsx)"), QStringLiteral("xlsx"));
    // An empty path writes nothing.
    if (ruta.isEmpty())
        return;
    objetoAuxiliar::mostrarResultadoExportacion(crearExcelAtencionesProfesionales(filas, ruta));
}

void vistaInformes::mostrarTabla(const QList<QList<QStandardItem *>> &filas,
                                 const QStringList &cabecera, const QString &titulo)
{
    // This window is the receptor, so the table window's shortcut and menu call this window's
    // copy(), print() and customMenuRequested slots.
    mostrarVentanaTabla(filas, cabecera, titulo, this);
}

QList<QStandardItem *> vistaInformes::crearItemsFila(const QStringList &textos)
{
    return informes::crearItemsFila(textos);
}

void vistaInformes::customMenuRequested(QPoint pos)
{
    // The sender is the table view whose context menu was requested.
    menuTabla(sender(), pos, this);
}

void vistaInformes::copy()
{
    // The sender is the Ctrl+C shortcut or the menu's copy action; both are children of the view.
    copiarSeleccionTabla(sender());
}

void vistaInformes::print()
{
    // Only the menu's print action reaches imprimirTabla with a usable sender.
    imprimirTabla(sender());
}
