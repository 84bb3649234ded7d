// The symptom questionnaire window of a dependant and its Word document.

#include "casefile/dialogs/NuevoDependiente.h"
#include "ui_NuevoDependiente.h"

#include <QDialog>
#include <QPushButton>

#include "ExportarWord/cuestionarioSintomas.h"
#include "ExportarWord/documentoCuestionarioSintomas.h"
#include "ExportarWord/ventanas/dialogosDocumento.h"
#include "ExportarWord/ventanas/ventanaCuestionarioSintomas.h"
#include "casefile/reglas/reglasDialogos.h"
#include "core/registroLog.h"
#include "settings.h"

void NuevoDependiente::on_cuestionarioSintomas_clicked()
{
    // A new window has rows of its own; none are open now.
    filasCuestionario.clear();
    QList<seccionCuestionario> secciones;
    if (!leerCuestionarioSintomas(secciones)) {
        escribirLog(Errores,
                    QStringLiteral("Error al abrir el archivo XML del cuetionario de Sintomas"),
                    data ? data->pathLog : QString());
        return;
    }
    const ventanaCuestionarioSintomas v = construirVentanaCuestionario(
        this, secciones, leerRespuestasCuestionario(resultadoCuestionario), filasCuestionario);
    connect(v.guardar, &QPushButton::clicked, this, &NuevoDependiente::guardarCuestionarioSintomas);
    connect(v.salir, &QPushButton::clicked, this, &NuevoDependiente::salirCuestionario);
    connect(v.generarInforme, &QPushButton::clicked, this,
            &NuevoDependiente::exportarCuestionarioSintomas);
    v.ventana->exec();
    // The rows go with their window.
    filasCuestionario.clear();
    delete v.ventana;
}

// The document prints the kept answers, those of the last "Guardar".
void NuevoDependiente::exportarCuestionarioSintomas()
{
    if (resultadoCuestionario.isEmpty()) {
        avisarSinDatosDocumento();
        return;
    }
    exportarDocumento(this, QStringLiteral("Cuestionario Sintomas"), [this](const QString &ruta) {
        // A case file not stored yet has no woman in memory: an empty record.
        const quint64 idMujer = reglasDialogos::idDesdeTexto(ui->idBox->text());
        const objetoAuxiliar::datosMujer mujer
            = data ? data->mapaMujeres.value(idMujer) : objetoAuxiliar::datosMujer();
        return crearDocumentoCuestionarioSintomas(
            mujer, obtenerDatosDependiente(), resultadoCuestionario, ruta,
            data ? data->datosInstalacion : objetoAuxiliar::datosAyuntamiento());
    });
}
