#ifndef NUEVOREGISTROVIEW_H
#define NUEVOREGISTROVIEW_H

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QStringList>

#include "core/objetoAuxiliar.h"

class QFont;
class QTableView;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QXmlStreamReader;
class Settings;

namespace Ui {
class NuevoRegistroView;
}

// The modal editor of one woman's case file, on twelve tabs. A freshly built
// editor holds a new case file; cargarMujer turns it into the editor of a
// stored one. Every change lives in the form and the working lists until the
// save hands the whole case file to Settings; appointments alone are stored by
// their own dialogs the moment they are booked.
class NuevoRegistroView : public QDialog
{
    Q_OBJECT

public:
    explicit NuevoRegistroView(Settings *data, QWidget *parent = nullptr);
    ~NuevoRegistroView() override;

    // Loads a stored case file and shows the page `tab` (0 "Datos Personales",
    // 4 "Datos Citas", 5 "Datos Orden Judicial", 7 "Gestiones", ...).
    void cargarMujer(objetoAuxiliar::datosMujer mujer, int tab);
    // Reads the woman again from the store and loads her on the page showing.
    void recargarMujer();
    // The import preview: no save, closure or document buttons; the fields
    // stay editable and nothing can be booked.
    void modoVistaPrevia(bool vistaPrevia);
    // Every opener of a case file asks first: a session that may not open one
    // gets the refusal box and one log line.
    static bool permitirAbrir(Settings *settings);

signals:
    // After each successful save of the woman.
    void mujerGuardada();

private slots:
    void addAgresor(objetoAuxiliar::datosAgresor datos);
    void addAyuda(objetoAuxiliar::ayudasEconomicas datos);
    void addBaja(objetoAuxiliar::datosBaja datos);
    void addCita(objetoAuxiliar::datosCita datos);
    // The appointment dialog's edit was refused: the appointment as stored
    // now replaces the copy of the same key, or the key is gone from the list.
    void recargarCita(objetoAuxiliar::datosCita datos);
    void quitarCita(int indexDB);
    void addListaCitas(QList<objetoAuxiliar::datosCita> listaDatos);
    void addDependiente(objetoAuxiliar::datosDependiente datos);
    void addDerivacion(objetoAuxiliar::derivaciones datos);
    void addFichero(objetoAuxiliar::ficheros datos);
    void addIncidencia(objetoAuxiliar::incidenciaAtenpro datos);
    void addCentroEmergencia(objetoAuxiliar::centroEmergencia datos);
    void addOrdenJudicial(objetoAuxiliar::datosOrdenJudicial datos);
    void addViolencia(objetoAuxiliar::datosViolencia datos);
    void copy();
    void customMenuRequested(QPoint pos);
    void on_activacionVIOPETConboBox_currentIndexChanged(int index);
    void on_addAgresor_clicked();
    void on_addAyudaEconomica_clicked();
    void on_addDependiente_clicked();
    void on_addDerivacion_clicked();
    void on_addHijoEvaluacionInicial_clicked();
    void on_addIncidencia_clicked();
    void on_addViolencia_clicked();
    void on_arbolHijos_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_bajaButton_clicked();
    void on_cancelar_clicked();
    void on_centroSaludBox_currentIndexChanged(int index);
    void on_diaActualAltaJuridica_clicked();
    void on_diaActualBajaJuridica_clicked();
    void on_diaActualAltaSocial_clicked();
    void on_diaActualBajaSocial_clicked();
    void on_diaActualAltaPsicologa_clicked();
    void on_diaActualBajaPsicologa_clicked();
    void on_diaActualAltaInfantilMunicipal_clicked();
    void on_diaActualBajaInfantilMunicipal_clicked();
    void on_diaActualAltaInfantilItinerante_clicked();
    void on_diaActualBajaIntantilItinerante_clicked();
    void on_eliminarCita_clicked();
    void on_eliminarFicheros_clicked();
    void on_eliminarHijoEvaluacionInicial_clicked();
    void on_eliminarOrdenJudicial_clicked();
    void on_escalaRiesgo_clicked();
    void on_estadoCivilComboBox_currentIndexChanged(int index);
    void on_fechaAltaAtenproDiaActual_clicked();
    void on_fechaBajaAtenproDiaActual_clicked();
    void on_fechaVencimientoAtenproDiaActual_clicked();
    void on_generarInformeEvaluacionInicial_clicked();
    void on_generarInformeRiesgos_clicked();
    void on_generarPlanIndividualizado_clicked();
    void on_motivoBajaBoxJuridica_currentIndexChanged(int index);
    void on_motivoBajaBoxAtencionSocial_currentIndexChanged(int index);
    void on_motivoBajaBoxAtencionPsicologica_currentIndexChanged(int index);
    void on_motivoBajaBoxAtencionPsicologicaInfantilMunicipal_currentIndexChanged(int index);
    void on_motivoBajaBoxAtencionPsicologicaItinerante_currentIndexChanged(int index);
    void on_nuevaCita_clicked();
    void on_nuevaOrdenJudicial_clicked();
    void on_nuevoRegistro_clicked();
    void on_nuevosFicheros_clicked();
    void on_paisNacimiento_textChanged(QString texto);
    void on_problematicaONecesidadesBox_currentIndexChanged(int index);
    void on_procedenciaVictimaBox_currentIndexChanged(int index);
    void on_profesionalCitaBox_currentIndexChanged(int index);
    void on_removeAgresor_clicked();
    void on_removeAyudaEconomica_clicked();
    void on_removeDependiente_clicked();
    void on_removeDerivacion_clicked();
    void on_removeIncidencia_clicked();
    void on_removeViolencia_clicked();
    void on_serviciosSocialesBox_currentIndexChanged(int index);
    void on_saludMentalBox_currentIndexChanged(int index);
    void on_situacionViviendaCombobox_currentIndexChanged(int index);
    void on_tablaAgresor_itemDoubleClicked(QTableWidgetItem *item);
    void on_tablaAyudas_itemDoubleClicked(QTableWidgetItem *item);
    void on_tablaCitas_itemDoubleClicked(QTableWidgetItem *item);
    void on_tablaDependientes_itemDoubleClicked(QTableWidgetItem *item);
    void on_tablaDerivaciones_itemDoubleClicked(QTableWidgetItem *item);
    void on_tablaFicheros_itemDoubleClicked(QTableWidgetItem *item);
    void on_tablaIncidenciasAtenpro_itemDoubleClicked(QTableWidgetItem *item);
    void on_tablaOrdenJudicial_itemDoubleClicked(QTableWidgetItem *item);
    void on_tablaViolencias_itemDoubleClicked(QTableWidgetItem *item);
    void on_tipoExpedienteBox_currentIndexChanged(int index);
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void openFile();
    void restetEditValue();
    void updateListaRiesgos(QList<objetoAuxiliar::tipoEscalaRiesgo> listaRiesgoTemporal);
    void on_GenerarHojaSeguimiento_clicked();
    void on_addSolicitudCentroEmergencia_clicked();
    void on_removeSolicitudCentroEmergencia_clicked();
    void on_tablaCentrosEmergencia_itemDoubleClicked(QTableWidgetItem *item);
    void on_nuevaCitaGrupal_clicked();
    void on_generarPlanIndividualizadoMenor_clicked();

    // The free-text cells of the adult individual plan.
    void editarCeldaOtros(int fila, int columna);
    void prefijarOtros(QTableWidgetItem *item);

private:
    // Enables or disables every input field together (read-only users, closed
    // cases); the four "other" fields only follow it off.
    void habilitarCampos(bool habilitar);
    // True when texto is a country of the list (or, when admitted, "desconocida").
    bool paisValido(QString texto, bool admiteDesconocida);

    // The copy menu and copy key of a table.
    void configurarMenuContextual(QTableWidget *tabla);
    // The Copy key of several visible tables at once (the four of "Gestiones"):
    // the table with the focus, else the visible one with a selection.
    void copiarTablaActiva();

    // Applies the field dependencies of one controlling widget.
    void aplicarDependencias(const QString &controlador, int indice,
                             const QString &texto = QString());
    // Puts today's date into the date edit of a "..." button.
    void ponerHoy(const QString &boton);
    // The appointment buttons: rights, closed case, new file and preview.
    void aplicarBotonesCita();
    // Applies the session user's rights to the fields and the save button.
    void aplicarDerechos();
    // Chooses the first professional filter of the appointments.
    void elegirFiltroCitas();
    static void ajustarTabla(QTableView *tabla);

    int tipoUsuario() const;
    int tipoInstalacion() const;
    QString rutaLog() const;

    // The tables of the child lists, each rebuilt from its list: row i shows
    // record i, struck out while it is marked for deletion.
    void rellenarTablaDependientes();
    void rellenarTablaAgresores();
    void rellenarTablaOrdenesJudiciales();
    void rellenarTablaDerivaciones();
    void rellenarTablaViolencias();
    void rellenarTablaAyudas();
    void rellenarTablaFicheros();
    void rellenarTablaIncidenciasAtenpro();
    void rellenarTablaCentrosEmergencia();
    // The appointments the filter shows, latest first, the waiting list last.
    void rellenarTablaCitas();
    // A copy of the font with strike-out on or off.
    static QFont fuenteTachada(QFont fuente, bool tachada);
    // Runs a child dialog for a new record (fila -1) or for the record of a
    // row, and ends the edit however the run ends.
    template <typename Dialogo, typename R>
    void ejecutarDialogo(Dialogo &dialogo, const QList<R> &lista, int fila,
                         void (Dialogo::*devolver)(R), void (NuevoRegistroView::*fusionar)(R));
    // Whether the session user sees appointments' follow-up notes.
    bool verSeguimiento() const;

    // The case file's own fields into their widgets and back (one table).
    void escribirCampos(const objetoAuxiliar::datosMujer &mujer);
    void leerCampos(objetoAuxiliar::datosMujer &mujer) const;
    // The field rules of the values a load left on screen.
    void aplicarReglasCargadas();
    // The whole case file as the save hands it to the store.
    objetoAuxiliar::datosMujer construirRegistro();
    // The save was refused because the woman was saved elsewhere since she was
    // loaded: says so and, if the user chooses, loads her again as stored.
    void avisarModificadaFuera();

    // Risk scale, plans and initial evaluation.
    void mostrarResumenRiesgos();
    void cargarPlanIndividualizado();
    void cargarPlanIndividualizadoMenor();
    QString valorEvaluacionInicial(QString clave, QString hijo);
    void leerItemsXml(QXmlStreamReader *reader, QTreeWidgetItem *padre);

    // Case documents: plan tables, initial evaluation.
    void cargarTablaPlanIndividualizado();
    void cargarTablaPlanIndividualizadoMenor();
    void recogerPlanIndividualizado();
    void recogerPlanIndividualizadoMenor();
    void cargarEvaluacionInicial();
    void cargarEvaluacionesHijos();
    // The rows of a question tree resource, as top-level rows of arbol.
    void cargarArbolXml(QString ruta, QTreeWidget *arbol);
    // One child's name row with the child's question tree below it.
    void cargarEvaluacionInicialHijo(QString nombre);
    void guardarEvaluacionInicial(objetoAuxiliar::datosEvaluacionInicial respuesta);
    void eliminarEvaluacionHijo(QString nombre);
    // The answer prompt of a question row of the woman (hijo empty) or a child.
    void editarRespuestaEvaluacion(QTreeWidgetItem *item, int column, const QString &hijo,
                                   const QString &titulo);

    Settings *settings;
    Ui::NuevoRegistroView *ui;
    bool esNuevo = true;
    QStringList paises;
    QList<objetoAuxiliar::datosDependiente> listaDependientes;
    QList<objetoAuxiliar::datosAgresor> listaAgresores;
    QList<objetoAuxiliar::datosCita> listaCitas;
    QList<objetoAuxiliar::datosOrdenJudicial> listaOrdenesJudiciales;
    QList<objetoAuxiliar::derivaciones> listaDerivaciones;
    QList<objetoAuxiliar::ayudasEconomicas> listaAyudas;
    QList<objetoAuxiliar::incidenciaAtenpro> listaIncidenciasAtenpro;
    QList<objetoAuxiliar::centroEmergencia> listaCentrosEmergencia;
    QList<objetoAuxiliar::datosViolencia> listaViolencias;
    QList<objetoAuxiliar::ficheros> listaFicheros;
    QList<objetoAuxiliar::tipoEscalaRiesgo> listaRiesgos;
    QList<objetoAuxiliar::datosPlanIndividualizado> listaPlanIndividualizado;
    QList<objetoAuxiliar::datosPlanIndividualizado> listaPlanIndividualizadoMenor;
    QList<objetoAuxiliar::datosEvaluacionInicial> listaEvaluacionInicial;
    int editValue = -1;
    objetoAuxiliar::datosMujer mujerActual;
    // Set by modoVistaPrevia: the import preview books no appointment.
    bool vistaPrevia = false;
    // The last row key given to a dependant (each fill gives later ones).
    qint64 ultimaClaveFila = 0;
    // The ten tables with the copy menu, in the order they were given it.
    QList<QTableWidget *> tablasCopiables;
};

#endif // NUEVOREGISTROVIEW_H
