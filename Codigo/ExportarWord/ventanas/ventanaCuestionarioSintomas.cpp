/*
 * Builds the symptom questionnaire dialog entirely in code and returns the window with its three
 * buttons, leaving all connections to the caller. Every question becomes a grid row whose combo
 * and comment field are also entered into the caller's filas map, which is how answers are read
 * back later. The answer combo's whatsThis carries the question id for that purpose. Entries are
 * added to whatever filas already holds.
 */
#include "ExportarWord/ventanas/ventanaCuestionarioSintomas.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

ventanaCuestionarioSintomas
construirVentanaCuestionario(QWidget *padre, const QList<seccionCuestionario> &secciones,
                             const QMap<int, respuestaCuestionario> &respuestas,
                             QMap<QComboBox *, QLineEdit *> &filas)
{
    ventanaCuestionarioSintomas v;
    v.ventana = new QDialog(padre);
    v.ventana->setObjectName(QStringLiteral("ventanaCuestionarioSintomas"));
    v.ventana->setModal(true);
    v.ventana->setWindowTitle(QStringLiteral("Cuestionario de Sintomas"));
    v.ventana->resize(1200, 800);

    // The scroll area and its content get no parent here; they end up under the dialog once it
    // takes the layout they are placed in.
    auto *desplazable = new QScrollArea;
    desplazable->setWidgetResizable(true);
    auto *contenido = new QWidget;
    auto *pila = new QVBoxLayout(contenido);
    for (const seccionCuestionario &seccion : secciones) {
        auto *grupo = new QGroupBox(seccion.titulo);
        grupo->setStyleSheet(QStringLiteral("QGroupBox { background-color: white; }"));
        auto *lineas = new QGridLayout(grupo);
        // The symptom and question columns share extra width 2 to 4; the combo and comment columns
        // keep their size hints.
        lineas->setColumnStretch(0, 2);
        lineas->setColumnStretch(1, 4);
        int fila = 0;
        for (const preguntaCuestionario &pregunta : seccion.preguntas) {
            auto *item = new QLabel(pregunta.item);
            item->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
            item->setWordWrap(true);
            auto *texto = new QLabel(QString::number(pregunta.id) + QStringLiteral(".- ")
                                     + pregunta.pregunta);
            texto->setWordWrap(true);
            auto *respuesta = new QComboBox;
            respuesta->setObjectName(QStringLiteral("respuesta%1").arg(pregunta.id));
            respuesta->addItems({QStringLiteral("No"), QStringLiteral("Sí")});
            respuesta->setWhatsThis(QString::number(pregunta.id));
            auto *comentario = new QLineEdit;
            comentario->setObjectName(QStringLiteral("comentario%1").arg(pregunta.id));
            // Maximum horizontal policy keeps the comment field no wider than its size hint.
            comentario->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
            const auto guardada = respuestas.constFind(pregunta.id);
            if (guardada != respuestas.constEnd()) {
                const int indice = guardada->indice;
                // After addItems the combo sits on "No" (0). A kept index of 2 becomes -1, a blank
                // combo; a question with no kept answer stays on "No".
                respuesta->setCurrentIndex(indice == 0 || indice == 1 ? indice : -1);
                comentario->setText(guardada->comentario);
            }
            lineas->addWidget(item, fila, 0);
            lineas->addWidget(texto, fila, 1);
            lineas->addWidget(respuesta, fila, 2);
            lineas->addWidget(comentario, fila, 3);
            // filas is keyed by combo pointer, so its order follows addresses, not question ids.
            filas.insert(respuesta, comentario);
            ++fila;
        }
        pila->addWidget(grupo);
    }
    pila->addStretch();
    desplazable->setWidget(contenido);

    v.generarInforme = new QPushButton(QStringLiteral("Generar Informe"));
    v.generarInforme->setObjectName(QStringLiteral("generarInformeCuestionario"));
    v.guardar = new QPushButton(QStringLiteral("Guardar"));
    v.guardar->setObjectName(QStringLiteral("guardarCuestionario"));
    v.salir = new QPushButton(QStringLiteral("Salir"));
    v.salir->setObjectName(QStringLiteral("salirCuestionario"));
    // None of them is the default button: Enter in a comment saves nothing.
    for (QPushButton *b : {v.generarInforme, v.guardar, v.salir})
        b->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addWidget(v.generarInforme);
    botones->addStretch();
    botones->addWidget(v.guardar);
    botones->addWidget(v.salir);

    // Giving the dialog this layout reparents the scroll area and the buttons to it.
    auto *disposicion = new QVBoxLayout(v.ventana);
    disposicion->addWidget(desplazable);
    disposicion->addLayout(botones);
    return v;
}
