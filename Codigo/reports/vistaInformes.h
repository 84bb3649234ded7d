#ifndef VISTAINFORMES_H
#define VISTAINFORMES_H

// The report window: the year and period of the report, one button per
// statistics table of the year's report class, the report document itself,
// and on its first tab the monthly attention table. It works on a copy of the
// women taken when it opens and binds its widgets to the rules of
// reports/reglas/reglasVentanaInformes.h and to the report objects.

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPoint>

#include <memory>

#include "core/objetoAuxiliar.h"
#include "reports/reglas/reglasVentanaInformes.h"

class Memoria;
class Memoria2022;
class Memoria2023;
class Memoria2024;
class Memoria2025;
class QStandardItem;
class Settings;
namespace Ui {
class vistaInformes;
}

class vistaInformes : public QDialog
{
    Q_OBJECT

public:
    explicit vistaInformes(Settings *data, QWidget *parent = nullptr);
    ~vistaInformes() override;

    // Fills the year list from the records and builds the first report object.
    void inicializarInforme();

    // The month filter of the first tab.
    bool fechaEnMesSeleccionado(const QDate &fecha) const;

    std::unique_ptr<Ui::vistaInformes> ui;
    Settings *settings;
    QMap<quint64, objetoAuxiliar::datosMujer> registros;
    QMap<quint64, objetoAuxiliar::datosMujer> registrosFiltrados;
    int anno = 0;
    int periodo = 0;
    std::unique_ptr<Memoria2022> memoria2022;
    std::unique_ptr<Memoria2023> memoria2023;
    std::unique_ptr<Memoria2024> memoria2024;
    std::unique_ptr<Memoria2025> memoria2025;

public slots:
    void customMenuRequested(QPoint pos);
    void copy();
    void print();

private slots:
    void on_comboBox_currentIndexChanged(const QString &texto);
    void on_periodoInforme_currentIndexChanged(int indice);
    void on_generarInformeAnual_clicked();
    void on_cerrarWindow_clicked();
    void on_mesAtenciones_currentIndexChanged(int indice);
    void on_seguimientoMensualButton_clicked();

    void on_serviciosPrestados_clicked();
    void on_personasYServicios_clicked();
    void on_AtencionFamiliaresVictimaMortal_clicked();
    void on_tiposViolencia_clicked();
    void on_procedencia_clicked();
    void on_momentoJuridico_clicked();
    void on_victimasImputadas_clicked();
    void on_estadoCivil_clicked();
    void on_tipoRelacionAgresorTabla_clicked();
    void on_convivenciaAgresor_clicked();
    void on_evolucionDemanda_clicked();
    void on_medidasJudiciales_clicked();
    void on_problematicasONecesidadesEspeciales_clicked();
    void on_discapacidad_clicked();
    void on_situacionLegal_clicked();
    void on_ingresosMensuales_clicked();
    void on_actividadLaboral_clicked();
    void on_nivelFormacion_clicked();
    void on_paisRegionOrigen_clicked();
    void on_nacionalidad_clicked();
    void on_tiempoRelacionAgresor_clicked();
    void on_situacionVivienda_clicked();
    void on_convivencias_clicked();
    void on_hijosDeVictima_clicked();
    void on_rangoDeEdad_clicked();
    void on_hijosVisitasPaternas_clicked();
    void on_atencionEspecifica_clicked();
    void on_evolucionMensualEspecifica_clicked();
    void on_atencionEnCrisis_clicked();
    void on_causaBajaAsesoriaPsicologia_clicked();
    void on_asistenciaPsicologicaMujeres_clicked();
    void on_evolucionMensualPsicologia_clicked();
    void on_asistenciaPsicologicaMenores_clicked();
    void on_causaBajaAsesoriaPsicologiaMenor_clicked();
    void on_evolucionMensualPsicologiaMenor_clicked();
    void on_atencionSocial_clicked();
    void on_causaBajaAsesoriaSocial_clicked();
    void on_evolucionMensualSocial_clicked();
    void on_asesoriaJuridica_clicked();
    void on_causaBajaAsesoriaJuridica_clicked();
    void on_evolucionMensualJuridica_clicked();
    void on_gestionesAtenpro_clicked();
    void on_derivaciones_clicked();
    void on_centroEmergencia_clicked();
    void on_parentescoVictima_clicked();
    void on_evolucionMensualDependientes_clicked();
    void on_objetoDeAyudas_clicked();

private:
    // Narrows the records to the year and the current period, then rebuilds
    // the report object.
    void filtrarRegistros(int anno);
    // Replaces the report object of the class that serves the current year.
    void crearMemoria();
    // The object of the class serving the current year (null until
    // built), rebuilt first when asked to.
    Memoria *memoriaDelAnno(bool reconstruir = false);

    void avisoAnnoNoSeleccionado();
    void avisoTablaNoDisponible();

    // A statistics button: its rule first, then the statistic on the object
    // of the class serving the year.
    void pulsarEstadistica(ventanaInformes::reglaBoton regla, void (Memoria::*estadistica)(bool));

    void tablaSeguimientoMensual();
    // The attentions workbook of the professional chosen on the first tab.
    void exportarAtencionesProfesional();

    void mostrarTabla(const QList<QList<QStandardItem *>> &filas, const QStringList &cabecera,
                      const QString &titulo);
    static QList<QStandardItem *> crearItemsFila(const QStringList &textos);

    int tipoInstalacion() const;
};

#endif // VISTAINFORMES_H
