#ifndef VENTANACUESTIONARIOSINTOMAS_H
#define VENTANACUESTIONARIOSINTOMAS_H

// The symptom questionnaire window of a dependant, built at run time from the
// questionnaire's sections. Its owner connects the three buttons and runs it.

#include <QList>
#include <QMap>

#include "ExportarWord/cuestionarioSintomas.h"

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

struct ventanaCuestionarioSintomas
{
    QDialog *ventana = nullptr; // modal, child of the owner
    QPushButton *generarInforme = nullptr;
    QPushButton *guardar = nullptr;
    QPushButton *salir = nullptr;
};

// A 1200 x 800 window titled "Cuestionario de Sintomas": a scroll area with a
// white group box per section and a line per question (the symptom in bold,
// the id, ".- " and the question, a "No"/"Sí" combo box whose whatsThis is the
// id, and a comment field), and under it "Generar Informe", then "Guardar" and
// "Salir". Each combo box shows the kept answer of its id ("No" without one,
// nothing chosen for an index other than 0 and 1), each comment field the kept
// comment; every combo box and its comment field are entered into filas.
ventanaCuestionarioSintomas
construirVentanaCuestionario(QWidget *padre, const QList<seccionCuestionario> &secciones,
                             const QMap<int, respuestaCuestionario> &respuestas,
                             QMap<QComboBox *, QLineEdit *> &filas);

#endif // VENTANACUESTIONARIOSINTOMAS_H
