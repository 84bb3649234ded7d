// Slots of the child-record lists, the appointments, the risk scale and the
// save. This version wires no child dialog, appointment dialog or store call to
// them yet: they leave the case file as it is.
#include "casefile/NuevoRegistroView.h"
#include "ui_NuevoRegistroView.h"

void NuevoRegistroView::addAgresor(objetoAuxiliar::datosAgresor)
{ }

void NuevoRegistroView::addAyuda(objetoAuxiliar::ayudasEconomicas)
{ }

void NuevoRegistroView::addCita(objetoAuxiliar::datosCita)
{ }

void NuevoRegistroView::addListaCitas(QList<objetoAuxiliar::datosCita>)
{ }

void NuevoRegistroView::addDependiente(objetoAuxiliar::datosDependiente)
{ }

void NuevoRegistroView::addDerivacion(objetoAuxiliar::derivaciones)
{ }

void NuevoRegistroView::addFichero(objetoAuxiliar::ficheros)
{ }

void NuevoRegistroView::addIncidencia(objetoAuxiliar::incidenciaAtenpro)
{ }

void NuevoRegistroView::addCentroEmergencia(objetoAuxiliar::centroEmergencia)
{ }

void NuevoRegistroView::addOrdenJudicial(objetoAuxiliar::datosOrdenJudicial)
{ }

void NuevoRegistroView::addViolencia(objetoAuxiliar::datosViolencia)
{ }

void NuevoRegistroView::on_addAgresor_clicked()
{ }

void NuevoRegistroView::on_addAyudaEconomica_clicked()
{ }

void NuevoRegistroView::on_addDependiente_clicked()
{ }

void NuevoRegistroView::on_addDerivacion_clicked()
{ }

void NuevoRegistroView::on_addIncidencia_clicked()
{ }

void NuevoRegistroView::on_addViolencia_clicked()
{ }

void NuevoRegistroView::on_addSolicitudCentroEmergencia_clicked()
{ }

void NuevoRegistroView::on_nuevaOrdenJudicial_clicked()
{ }

void NuevoRegistroView::on_nuevosFicheros_clicked()
{ }

void NuevoRegistroView::on_removeAgresor_clicked()
{ }

void NuevoRegistroView::on_removeAyudaEconomica_clicked()
{ }

void NuevoRegistroView::on_removeDependiente_clicked()
{ }

void NuevoRegistroView::on_removeDerivacion_clicked()
{ }

void NuevoRegistroView::on_removeIncidencia_clicked()
{ }

void NuevoRegistroView::on_removeViolencia_clicked()
{ }

void NuevoRegistroView::on_removeSolicitudCentroEmergencia_clicked()
{ }

void NuevoRegistroView::on_eliminarOrdenJudicial_clicked()
{ }

void NuevoRegistroView::on_eliminarFicheros_clicked()
{ }

void NuevoRegistroView::on_tablaAgresor_itemDoubleClicked(QTableWidgetItem *)
{ }

void NuevoRegistroView::on_tablaAyudas_itemDoubleClicked(QTableWidgetItem *)
{ }

void NuevoRegistroView::on_tablaDependientes_itemDoubleClicked(QTableWidgetItem *)
{ }

void NuevoRegistroView::on_tablaDerivaciones_itemDoubleClicked(QTableWidgetItem *)
{ }

void NuevoRegistroView::on_tablaFicheros_itemDoubleClicked(QTableWidgetItem *)
{ }

void NuevoRegistroView::on_tablaIncidenciasAtenpro_itemDoubleClicked(QTableWidgetItem *)
{ }

void NuevoRegistroView::on_tablaOrdenJudicial_itemDoubleClicked(QTableWidgetItem *)
{ }

void NuevoRegistroView::on_tablaViolencias_itemDoubleClicked(QTableWidgetItem *)
{ }

void NuevoRegistroView::on_tablaCentrosEmergencia_itemDoubleClicked(QTableWidgetItem *)
{ }

void NuevoRegistroView::openFile()
{ }

void NuevoRegistroView::on_nuevaCita_clicked()
{ }

void NuevoRegistroView::on_nuevaCitaGrupal_clicked()
{ }

void NuevoRegistroView::on_tablaCitas_itemDoubleClicked(QTableWidgetItem *)
{ }

void NuevoRegistroView::on_eliminarCita_clicked()
{ }

void NuevoRegistroView::on_profesionalCitaBox_currentIndexChanged(int)
{ }

void NuevoRegistroView::on_escalaRiesgo_clicked()
{ }

void NuevoRegistroView::on_generarInformeRiesgos_clicked()
{ }

void NuevoRegistroView::updateListaRiesgos(QList<objetoAuxiliar::tipoEscalaRiesgo>)
{ }

void NuevoRegistroView::on_nuevoRegistro_clicked()
{ }

void NuevoRegistroView::restetEditValue()
{
    editValue = -1;
}
