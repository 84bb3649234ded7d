#ifndef MEMORIA_H
#define MEMORIA_H

// The base of the yearly report objects. One is made by the report window for
// a year and a period over the records it chose; it shows a statistic's table
// on screen or fills the year's Word template in a report run. The counting
// lives in the widget-free engine (reports/reglas): this class binds its
// results to the table window, the document frame and the log.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

#include "ExportarWord/exportWordClass.h"
#include "core/objetoAuxiliar.h"
#include "reports/reglas/reglasAnno.h"
#include "reports/reglas/reglasConteo.h"
#include "reports/reglas/tablaInforme.h"

class QStandardItem;
class Settings;
class marcoDocumento;

class Memoria : public QObject
{
    Q_OBJECT

public:
    Memoria(Settings *settings, QList<objetoAuxiliar::datosMujer> registros, int anno, int periodo);
    ~Memoria() override;

    // The two report runs as the year's table describes them; a year without
    // one shows the "not yet available" window.
    virtual void exportarMemoriaAnual();
    virtual void exportarMemoriaSemestral();

    // The sections of the annual run, each filling the statistics of its
    // group of the year's table in order (nothing for a year without it).
    void exportarSeccionA();
    void exportarSeccionB();
    void exportarSeccionC();
    void exportarSeccionD();
    void exportarSeccionE();
    void exportarSeccionF();
    void exportarSeccionG();
    void exportarSeccionH();
    void exportarSeccionI();
    void exportarSeccionJ();
    void exportarSeccionAyudas();

    // The statistics the report window's buttons name, the same in every year:
    // with toWord false the statistic's table on screen, with true its values
    // in the document being filled. Each runs the statistic of its name in the
    // year's table; one the year has no body for shows the "not yet
    // available" window (and fills nothing).
    void personasYServicios(bool toWord);
    void atencionFamiliaresVictimaMortal(bool toWord);
    void serviciosPrestados(bool toWord);
    void evolucionDemanda(bool toWord);
    void procedencia(bool toWord);
    void tiposViolencia(bool toWord);
    void estadoCivil(bool toWord);
    void tipoRelacionAgresorTabla(bool toWord);
    void convivenciaAgresor(bool toWord);
    void medidasJudiciales(bool toWord);
    void momentoJuridico(bool toWord);
    void victimasImputadas(bool toWord);
    void hijosVisitasPaternas(bool toWord);
    void rangoDeEdad(bool toWord);
    void hijosDeVictima(bool toWord);
    void convivencias(bool toWord);
    void situacionVivienda(bool toWord);
    void tiempoRelacionAgresor(bool toWord);
    void nacionalidad(bool toWord);
    void paisRegionOrigen(bool toWord);
    void nivelFormacion(bool toWord);
    void actividadLaboral(bool toWord);
    void ingresosMensuales(bool toWord);
    void situacionLegal(bool toWord);
    void discapacidad(bool toWord);
    void problematicasONecesidadesEspeciales(bool toWord);
    void atencionEspecifica(bool toWord);
    void evolucionMensualEspecifica(bool toWord);
    void atencionEnCrisis(bool toWord);
    void asistenciaPsicologicaMujeres(bool toWord);
    void causaBajaAsesoriaPsicologia(bool toWord);
    void evolucionMensualPsicologia(bool toWord);
    void asistenciaPsicologicaMenores(bool toWord);
    void causaBajaAsesoriaPsicologiaMenor(bool toWord);
    void evolucionMensualPsicologiaMenor(bool toWord);
    void atencionSocial(bool toWord);
    void causaBajaAsesoriaSocial(bool toWord);
    void evolucionMensualSocial(bool toWord);
    void asesoriaJuridica(bool toWord);
    void causaBajaAsesoriaJuridica(bool toWord);
    void evolucionMensualJuridica(bool toWord);
    void derivaciones(bool toWord);
    void centroEmergencia(bool toWord);
    void gestionesAtenpro(bool toWord);
    void evolucionMensualDependientes(bool toWord);
    void parentescoVictima(bool toWord);
    void objetoDeAyudas(bool toWord);

    // ---- Counting rules, with this report's year, period and areas ------------
    static bool esExpedienteAtendido(int expediente, bool ampliado);
    void clasificarCaso(const objetoAuxiliar::datosMujer &mujer, std::array<int, 3> &c) const;
    void clasificarCasoServicio(const objetoAuxiliar::datosMujer &mujer, std::array<int, 4> &c,
                                bool conBaja) const;
    int contarCitas(const QList<objetoAuxiliar::datosCita> &citas, bool soloInfantil) const;
    bool enPeriodo(const QDate &fecha) const;
    static bool contarTiposViolencia(const QList<objetoAuxiliar::datosViolencia> &violencias,
                                     QMap<uchar, int> &cuenta);
    static void contarPorMes(const objetoAuxiliar::datosCita &cita, QMap<QString, int> &cuenta);
    static void agregarIdPorMes(const objetoAuxiliar::datosCita &cita,
                                QMap<QString, QList<quint64>> &personas);

    // ---- Rows and tables ---------------------------------------------------------
    template <typename... Textos> static QStringList crearCabecera(const Textos &...textos)
    {
        return QStringList{QString(textos)...};
    }
    template <typename... Cuentas>
    static QStringList crearFila(const QString &etiqueta, Cuentas... cuentas)
    {
        return informes::crearFila(etiqueta, {int(cuentas)...});
    }
    template <typename... Cuentas> static QStringList crearFilaValores(Cuentas... cuentas)
    {
        return informes::crearFilaValores({int(cuentas)...});
    }
    static QList<QStandardItem *> crearItemsFila(const QStringList &textos);

    // The modal table window; returns when it is closed.
    void mostrarTabla(const QList<QList<QStandardItem *>> &filas, const QStringList &cabecera,
                      const QString &titulo);
    void mostrarTablaMensualAtenciones(const QString &titulo, const QMap<QString, int> &mujeres,
                                       const QMap<QString, int> &hijos,
                                       const QMap<QString, int> &adolescentes,
                                       const QMap<QString, int> &otras);
    void mostrarTablaMensualCasosNuevos(const QString &titulo, const QMap<QString, int> &mujeres,
                                        const QMap<QString, int> &adolescentes);
    void mostrarTablaMensualPersonas(const QString &titulo,
                                     const QMap<QString, QList<quint64>> &mujeres,
                                     const QMap<QString, QList<quint64>> &hijos,
                                     const QMap<QString, QList<quint64>> &adolescentes,
                                     const QMap<QString, QList<quint64>> &otras);
    void mostrarTablaMensualEspecializada(const QString &titulo,
                                          const QMap<QString, QList<quint64>> &hombres,
                                          const QMap<QString, QList<quint64>> &mujeres,
                                          const QMap<QString, int> &consultas,
                                          const QMap<QString, int> &listaEspera);

public slots:
    void customMenuRequested(QPoint pos);
    void copy();
    void print();
    QString crearPathFichero();

protected:
    // The first steps of a run: the template must exist, the user chooses the
    // target, the template is copied beside it and read, and the first line
    // (and the half year) written. False when the run is to end; the user has
    // been told why, unless the dialog was cancelled.
    bool iniciarExportacion(const QString &nombrePorDefecto, bool logoEnImagen1 = false);
    // The last steps: save, put in place of the target and open; a failure is
    // shown in its result box.
    void finalizarExportacion();

    // The year's statistic of that name: its table on screen, or its values
    // in the document being filled. One without a body yet shows the "not
    // available" window (and fills nothing).
    void ejecutarEstadistica(const QString &nombre, bool toWord);
    // The statistics of a section of the year's template, in fill order.
    void ejecutarGrupo(const QString &grupo);
    // The runs as the year's table describes them.
    void ejecutarMemoriaAnual();
    void ejecutarMemoriaSemestral();
    // The "not yet available" window for an operation of this class.
    void mostrarPendiente(const QString &operacion);

    // Writes a statistic's log lines, then its values or its tables.
    void aplicarResultado(const informes::resultadoEstadistica &resultado, bool toWord);
    // With the appointment table of the records (made at the first statistic).
    informes::contextoInforme contexto();

    // The year's table of statistics and runs; null while the year has none.
    const informes::reglasAnno *reglasDelAnno = nullptr;

public:
    exportWordClass exportWord;
    QList<objetoAuxiliar::datosMujer> listaMujeres;
    QString pathFichero;
    Settings *settings = nullptr;
    int anno = 0;
    int periodo = 0;
    int totalMujeres = 0;
    QStringList listaMeses;
    objetoAuxiliar::datosAyuntamiento datosAyuntamiento;

private:
    QString rutaLog() const;

    informes::tablaAreas areas;
    std::unique_ptr<marcoDocumento> marco; // the run in progress
    // The appointments and case kinds of the records, made once (the records
    // of a report object do not change) and read by every statistic: those of
    // a run and those shown as tables.
    std::unique_ptr<informes::tablaCitas> citasDelInforme;
};

#endif // MEMORIA_H
