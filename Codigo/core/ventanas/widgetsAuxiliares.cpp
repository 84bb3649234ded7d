// Interface operations several windows share. GUI thread only.
#include "core/objetoAuxiliar.h"

#include <QMessageBox>
#include <QIcon>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QPixmap>

// Builds a square transparent pixmap with the left half in one colour and the right half in the
// other: tamanno 16 gives columns 0 to 7 and 8 to 15.
QIcon objetoAuxiliar::iconoDosColores(const QColor &izquierda, const QColor &derecha, int tamanno)
{
    QPixmap imagen(tamanno, tamanno);
    imagen.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it finishes painting before the pixmap
        // becomes an icon.
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing, true);
        // With an odd size the last column stays transparent.
        const int mitad = tamanno / 2;
        pintor.fillRect(QRect(0, 0, mitad, tamanno), izquierda);
        // The right half starts at mitad and is mitad wide: with tamanno 15 and mitad 7, columns 7
        // to 13 take the right colour.
        pintor.fillRect(QRect(mitad, 0, mitad, tamanno), derecha);
    }
    return QIcon(imagen);
}

// A modal box with one Ok button. icono is cast straight to QMessageBox::Icon, so it must hold one
// of that enum's values; unlike avisoTextoPlano, Qt still guesses the text format.
void objetoAuxiliar::mostrarMensaje(const QString &texto, const QString &textoInformativo,
                                    int icono)
{
    QMessageBox mensaje;
    mensaje.setIcon(static_cast<QMessageBox::Icon>(icono));
    mensaje.setText(texto);
    mensaje.setInformativeText(textoInformativo);
    mensaje.setStandardButtons(QMessageBox::Ok);
    mensaje.exec();
}

namespace {

// Text and informative text of each code's notice; false when there is none.
bool textosResultadoExportacion(codigoExportacion codigo, QString &texto, QString &textoInformativo)
{
    // Only the four listed codes fill the texts; any other code returns false and leaves both
    // strings untouched.
    switch (codigo) {
    case Exportacion_Error_Crear:
        texto = QStringLiteral("Error al Exportar");
        textoInformativo = QStringLiteral("No se ha podido crear el fichero en la ubicacion "
                                          "seleccionada, intentelo en otra ubicacion.");
        return true;
    case Exportacion_Sin_Permiso:
        texto = QStringLiteral("Error al Exportar");
        textoInformativo = QStringLiteral("El programa no tiene permisos para guardar en esa "
                                          "carpeta, intentelo en otra ubicacion.");
        return true;
    case Exportacion_Error_Abrir:
        texto = QStringLiteral("Error al abrir el fichero");
        textoInformativo = QStringLiteral("El fichero se ha guardado correctamente, pero no es "
                                          "posible abrilo. Intentelo desde el navegador de "
                                          "archivos de Windows");
        return true;
    case Exportacion_Error_Guardar:
        texto = QStringLiteral("Error al guardar el fichero");
        textoInformativo = QStringLiteral("El fichero no se ha guardado correctamente. Vuelva a "
                                          "intentarlo y si persiste el problema contacte con "
                                          "soporte");
        return true;
    default: return false;
    }
}

} // namespace

void objetoAuxiliar::mostrarResultadoExportacion(codigoExportacion codigo)
{
    QString texto;
    QString textoInformativo;
    if (textosResultadoExportacion(codigo, texto, textoInformativo))
        mostrarMensaje(texto, textoInformativo, QMessageBox::Information);
}

// A null header is ignored. Every section present now is set to Stretch so the columns share the
// header's width; sections added later keep their own mode.
void objetoAuxiliar::ajustarCabecera(QHeaderView *cabecera)
{
    if (!cabecera)
        return;
    for (int i = 0; i < cabecera->count(); ++i)
        cabecera->setSectionResizeMode(i, QHeaderView::Stretch);
}

QStringList objetoAuxiliar::cabecerasTabla(QAbstractItemView *vista)
{
    QStringList cabeceras;
    QAbstractItemModel *modelo = vista ? vista->model() : nullptr;
    if (!modelo)
        return cabeceras;
    // Empty for a null view or a view without a model; otherwise one entry per column, in order,
    // from the horizontal header's display role.
    for (int columna = 0; columna < modelo->columnCount(); ++columna)
        cabeceras.append(modelo->headerData(columna, Qt::Horizontal, Qt::DisplayRole).toString());
    return cabeceras;
}

namespace {

// A cell's check box is the first item of the cell widget's layout.
QCheckBox *checkBoxDeCelda(QWidget *celda)
{
    // Gives null for a null cell, a cell without a layout, or a first layout item that is not a
    // QCheckBox; celdaCheckBox puts the box there.
    if (!celda || !celda->layout())
        return nullptr;
    QLayoutItem *elemento = celda->layout()->itemAt(0);
    return elemento ? qobject_cast<QCheckBox *>(elemento->widget()) : nullptr;
}

} // namespace

// The returned widget has no parent, so the caller owns it until, for example, a table takes it
// through setCellWidget.
QWidget *objetoAuxiliar::celdaCheckBox(bool marcado)
{
    auto *celda = new QWidget;
    auto *disposicion = new QHBoxLayout(celda);
    auto *casilla = new QCheckBox;
    casilla->setChecked(marcado);
    // addWidget makes celda the check box's parent and puts it at layout item 0, where
    // checkBoxDeCelda looks.
    disposicion->addWidget(casilla);
    disposicion->setAlignment(Qt::AlignCenter);
    disposicion->setContentsMargins(0, 0, 0, 0);
    return celda;
}

bool objetoAuxiliar::checkBoxCeldaMarcado(QWidget *celda)
{
    QCheckBox *casilla = checkBoxDeCelda(celda);
    // A cell without a check box reads as unchecked rather than as an error.
    return casilla && casilla->isChecked();
}

void objetoAuxiliar::fijarCheckBoxCelda(QWidget *celda, bool marcado)
{
    if (QCheckBox *casilla = checkBoxDeCelda(celda))
        casilla->setChecked(marcado);
}

int objetoAuxiliar::comboBoxCeldaIndice(QWidget *celda)
{
    QComboBox *combo = qobject_cast<QComboBox *>(celda);
    // The cell widget itself must be the combo box; any other widget, or null, reads as index 0,
    // the same as a combo's first item.
    return combo ? combo->currentIndex() : 0;
}

void objetoAuxiliar::fijarComboBoxCeldaIndice(QWidget *celda, int indice)
{
    // A null or non-combo cell is ignored.
    if (QComboBox *combo = qobject_cast<QComboBox *>(celda))
        combo->setCurrentIndex(indice);
}

void objetoAuxiliar::addItemComboBoxCelda(QWidget *celda, const QString &texto)
{
    if (QComboBox *combo = qobject_cast<QComboBox *>(celda))
        combo->addItem(texto);
}
