// The symptom questionnaire window of a dependant and its Word export are not
// built yet: until they are, both actions show the "not available" window.

#include "casefile/dialogs/NuevoDependiente.h"

#include <QDialog>

#include "shell/ventanaPendiente.h"

namespace {

void mostrarPendiente(QWidget *padre, const QString &titulo)
{
    QDialog ventana(padre);
    prepararVentanaPendiente(&ventana, QStringLiteral("ventanaCuestionarioSintomas"), titulo);
    ventana.exec();
}

} // namespace

void NuevoDependiente::on_cuestionarioSintomas_clicked()
{
    // A new window has rows of its own; none are open now.
    filasCuestionario.clear();
    mostrarPendiente(this, QStringLiteral("Cuestionario de Sintomas"));
}

void NuevoDependiente::exportarCuestionarioSintomas()
{
    mostrarPendiente(this, QStringLiteral("Cuestionario de Sintomas"));
}
