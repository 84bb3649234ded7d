// The initial evaluation in the case-file editor: the woman's question tree,
// one tree per child, answers typed in a prompt and kept in the working list
// until the case file is saved, and the evaluation document. The list rules
// are in casefile/reglas/reglasEvaluacionInicial.
#include "casefile/NuevoRegistroView.h"
#include "ui_NuevoRegistroView.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <functional>

#include "ExportarWord/documentoEvaluacionInicial.h"
#include "ExportarWord/ventanas/dialogosDocumento.h"
#include "casefile/reglas/reglasDialogos.h"
#include "casefile/reglas/reglasEvaluacionInicial.h"
#include "core/registroLog.h"
#include "settings.h"
#include "shell/InputDialog.h"

namespace ev = evaluacionInicial;

namespace {

// Reads the top-level items of a tree resource: each becomes the row that
// nuevaFila() makes, with its text, key, hint and child rows. False when the
// resource cannot be opened; a reading error keeps the rows read before it.
bool leerArbol(const QString &ruta, const std::function<QTreeWidgetItem *()> &nuevaFila,
               const std::function<void(QXmlStreamReader *, QTreeWidgetItem *)> &leerItems)
{
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QXmlStreamReader reader(&fichero);
    // The first start element is the root, which the continue skips so that the next call steps
    // into its items. The inner loop hands each child element of an item to leerItems and stops at
    // the item's end element. leerItems must therefore read each element it gets through its own
    // end element, or its nested elements would be taken as further children of the item.
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("item"))
            continue; // the root: its items come next
        // nuevaFila decides where the row goes: cargarArbolXml makes it a top-level row of the
        // tree, and cargarEvaluacionInicialHijo makes it a child of the child's name row.
        QTreeWidgetItem *fila = nuevaFila();
        fila->setText(0, reader.attributes().value(QLatin1String("text")).toString());
        while (reader.readNextStartElement())
            leerItems(&reader, fila);
    }
    // A malformed resource still returns true, so callers log only a file that could not be
    // opened.
    return true;
}

// Every key of a tree's rows at every depth, in tree order, in capitals.
void clavesDe(const QTreeWidgetItem *fila, const QString &prefijo, QStringList &claves)
{
    // Rows without a key, such as headings and a child's name row, add nothing, but the rows below
    // them are still walked. With prefix "H", a question keyed "p3" in a child's tree gives "HP3".
    if (!fila->whatsThis(0).isEmpty())
        claves << prefijo + fila->whatsThis(0).toUpper();
    for (int i = 0; i < fila->childCount(); ++i)
        clavesDe(fila->child(i), prefijo, claves);
}

void avisar(QWidget *padre, const QString &texto, const QString &informativo)
{
    // A modal warning with an empty title; exec() blocks until OK is pressed.
    QMessageBox caja(QMessageBox::Warning, QString(), texto, QMessageBox::Ok, padre);
    caja.setInformativeText(informativo);
    caja.exec();
}

} // namespace

void NuevoRegistroView::cargarArbolXml(QString ruta, QTreeWidget *arbol)
{
    // Rows are appended to whatever the tree already holds; nothing is cleared here.
    const bool leido = leerArbol(
        ruta, [arbol]() { return new QTreeWidgetItem(arbol); },
        [this](QXmlStreamReader *r, QTreeWidgetItem *p) { leerItemsXml(r, p); });
    if (!leido)
        escribirLog(Errores, QStringLiteral("Error al abrir el fichero: ") + ruta, rutaLog());
}

void NuevoRegistroView::cargarEvaluacionInicial()
{
    cargarArbolXml(ev::rutaArbolMujer(), ui->treeWidget);
}

void NuevoRegistroView::cargarEvaluacionInicialHijo(QString nombre)
{
    // The name row is made before the resource is read, so it stays in the tree with no questions
    // under it when the resource cannot be opened.
    auto *filaNombre = new QTreeWidgetItem(ui->arbolHijos);
    filaNombre->setText(0, nombre);
    const bool leido = leerArbol(
        ev::rutaArbolHijo(),
        [filaNombre]() {
            auto *fila = new QTreeWidgetItem;
            filaNombre->addChild(fila);
            return fila;
        },
        [this](QXmlStreamReader *r, QTreeWidgetItem *p) { leerItemsXml(r, p); });
    if (!leido)
        escribirLog(Errores, QStringLiteral("Error al abrir el fichero evaluacionInicialHijo.xml"),
                    rutaLog());
}

void NuevoRegistroView::cargarEvaluacionesHijos()
{
    // The child trees are rebuilt from the names in the working list. The answers are not written
    // into the trees; the prompt asks valorEvaluacionInicial for them when a question is opened.
    ui->arbolHijos->clear();
    for (const QString &nombre : ev::hijos(listaEvaluacionInicial))
        cargarEvaluacionInicialHijo(nombre);
}

void NuevoRegistroView::guardarEvaluacionInicial(objetoAuxiliar::datosEvaluacionInicial respuesta)
{
    // Only the working list changes; the trees on screen are not touched.
    ev::guardarRespuesta(listaEvaluacionInicial, respuesta);
}

void NuevoRegistroView::eliminarEvaluacionHijo(QString nombre)
{
    // The list loses the child's answers; removing the tree row is left to the caller.
    ev::eliminarHijo(listaEvaluacionInicial, nombre);
}

void NuevoRegistroView::editarRespuestaEvaluacion(QTreeWidgetItem *item, int column,
                                                  const QString &hijo, const QString &titulo)
{
    // The question key lives in whatsThis of the clicked column. The prompt gets the row's text,
    // its tooltip and the value already held for that key and child.
    const QString clave = item ? item->whatsThis(column) : QString();
    if (clave.isEmpty())
        return; // a heading or a child's name
    InputDialog prompt(titulo, item->text(column), item->toolTip(column),
                       valorEvaluacionInicial(clave, hijo), true, QStringLiteral("Guardar"), this);
    // Cancel, or a prompt with no text editor, leaves the working list as it was.
    if (prompt.exec() != QDialog::Accepted || !prompt.editorTexto)
        return;
    objetoAuxiliar::datosEvaluacionInicial respuesta;
    // An empty hijo marks the woman's own answer. The key and the typed text, even an empty one,
    // go to guardarEvaluacionInicial.
    respuesta.indexDB = 0;
    respuesta.id = reglasDialogos::idDesdeTexto(ui->idBox->text());
    respuesta.estadoEnBaseDatos = 1;
    respuesta.nombre_hijo = hijo;
    respuesta.indice_plan = clave;
    respuesta.valor = prompt.editorTexto->toPlainText();
    guardarEvaluacionInicial(respuesta);
}

void NuevoRegistroView::on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    editarRespuestaEvaluacion(item, column, QString(), QStringLiteral("Evaluacion Inicial"));
}

void NuevoRegistroView::on_arbolHijos_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    if (!item)
        return;
    // Climb to the top-level row, whose text is the child's name. A double click on the name row
    // itself finds no key and ends in editarRespuestaEvaluacion.
    const QTreeWidgetItem *filaNombre = item;
    while (filaNombre->parent())
        filaNombre = filaNombre->parent();
    editarRespuestaEvaluacion(item, column, filaNombre->text(0),
                              QStringLiteral("Evaluacion Inicial Hijos"));
}

void NuevoRegistroView::on_addHijoEvaluacionInicial_clicked()
{
    InputDialog prompt(QStringLiteral("Evaluacion Inicial - Nuevo Hij@"),
                       QStringLiteral("Nuevo Hij@"), QStringLiteral("Nombre Hij@"), QString(),
                       false, QStringLiteral("Guardar"), this);
    if (prompt.exec() != QDialog::Accepted || !prompt.editorLinea)
        return;
    const QString nombre = prompt.editorLinea->text();
    // The empty name is the woman's own answers.
    if (!ev::nombreValido(nombre)) {
        avisar(this, QStringLiteral("Nombre no válido"),
               QStringLiteral("Escriba el nombre del hij@"));
        return;
    }
    // The names shown in the trees are passed to nombreEnUso along with the working list.
    QStringList arboles;
    for (int i = 0; i < ui->arbolHijos->topLevelItemCount(); ++i)
        arboles << ui->arbolHijos->topLevelItem(i)->text(0);
    if (ev::nombreEnUso(nombre, arboles, listaEvaluacionInicial)) {
        avisar(this, QStringLiteral("Ya hay un hijo con dicho nombre"),
               QStringLiteral("Por favor elija otro nombre, ya que no puede existir dos hijos con "
                              "el mismo nombre"));
        return;
    }
    // Only a tree is added; the working list holds nothing for this child until one of its answers
    // is saved.
    cargarEvaluacionInicialHijo(nombre);
}

void NuevoRegistroView::on_eliminarHijoEvaluacionInicial_clicked()
{
    QTreeWidgetItem *fila = ui->arbolHijos->currentItem();
    // Only a top-level name row can be removed; no selection, or a question row, is refused.
    if (!fila || fila->parent()) {
        avisar(this, QStringLiteral("Error al eliminar"),
               QStringLiteral("Seleccione el nombre del Hij@"));
        return;
    }
    const QString nombre = fila->text(0);
    QMessageBox pregunta(QMessageBox::Question, QStringLiteral("Confirmación"),
                         QStringLiteral("¿Estás seguro de eliminar a ") + nombre
                             + QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    pregunta.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
    pregunta.button(QMessageBox::No)->setText(QStringLiteral("No"));
    if (pregunta.exec() != QMessageBox::Yes)
        return;
    // takeTopLevelItem detaches the row, and delete frees it together with its question rows; the
    // list is cleared after the tree.
    delete ui->arbolHijos->takeTopLevelItem(ui->arbolHijos->indexOfTopLevelItem(fila));
    eliminarEvaluacionHijo(nombre);
}

void NuevoRegistroView::on_generarInformeEvaluacionInicial_clicked()
{
    if (esNuevo) {
        avisarMujerNoGuardada();
        return;
    }
    // The keys of the questions on screen: the woman's, then "H" + key for
    // each child tree.
    QStringList claves;
    // The woman's keys come first, then those of each child tree in the order shown. Two children
    // with the same question each add their own "H" entry, so the list can hold the same string
    // twice.
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i)
        clavesDe(ui->treeWidget->topLevelItem(i), QString(), claves);
    for (int i = 0; i < ui->arbolHijos->topLevelItemCount(); ++i)
        clavesDe(ui->arbolHijos->topLevelItem(i), QStringLiteral("H"), claves);
    // The document receives copies of the answer list and of the installation data.
    const auto respuestas = listaEvaluacionInicial;
    const auto instalacion
        = settings ? settings->datosInstalacion : objetoAuxiliar::datosAyuntamiento();
    exportarDocumento(this, QStringLiteral("Evaluacion Inicial"), [&](const QString &ruta) {
        return crearDocumentoEvaluacionInicial(respuestas, claves, ruta, instalacion, rutaLog());
    });
}
