/*
 * Backs the criteria-search dialog, whose table rows are criterion strings that come from the
 * criterion editor's addValor signal or from the mandatory set, and are removed from the end. The
 * conditional button picks Conditional over Sequential, and the criteriosBusqueda rules do every
 * test, given the current year. A search first refreshes the controller's women, reads the
 * criteria once, tests every woman in the map, and hands the matches to a result list with the
 * e-mail button shown.
 */
#include "search/busquedasIndexadas.h"
#include "ui_busquedasIndexadas.h"

#include <QDate>
#include <QIcon>
#include <QMessageBox>

#include "search/listaBaseDatos.h"
#include "search/nuevoValorIndexado.h"
#include "settings.h"

using criteriosBusqueda::modoBusqueda;

busquedasIndexadas::busquedasIndexadas(Settings *data, QWidget *parent)
    : QDialog(parent)
    , settings(data)
    , ui(new Ui::busquedasIndexadas)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Busqueda Indexada"));
}

busquedasIndexadas::~busquedasIndexadas()
{
    delete ui;
}

QStringList busquedasIndexadas::criterios() const
{
    QStringList filas;
    // One string per row, in row order; a row whose cell was never set gives an empty string, so
    // the list always has as many entries as the table has rows.
    for (int fila = 0; fila < ui->tablaParametros->rowCount(); ++fila) {
        const QTableWidgetItem *celda = ui->tablaParametros->item(fila, 0);
        filas << (celda ? celda->text() : QString());
    }
    return filas;
}

modoBusqueda busquedasIndexadas::modo() const
{
    return ui->busquedaCondicional->isChecked() ? modoBusqueda::Condicional
                                                : modoBusqueda::Secuencial;
}

bool busquedasIndexadas::cumpleParametros(const objetoAuxiliar::datosMujer &mujer) const
{
    // Reads the rows and the year again on each call, unlike the search button, which reads them
    // once for the whole map.
    return criteriosBusqueda::cumpleParametros(criterios(), mujer, modo(),
                                               QDate::currentDate().year());
}

bool busquedasIndexadas::cumpleCriterio(const QString &criterio,
                                        const objetoAuxiliar::datosMujer &mujer) const
{
    return criteriosBusqueda::cumpleCriterio(criterio, mujer, modo(), QDate::currentDate().year());
}

void busquedasIndexadas::on_cencelButton_clicked()
{
    close();
}

void busquedasIndexadas::on_addNuevoParametro_clicked()
{
    // Modal and without parent; while exec runs, its addValor reaches this dialog's addValor slot,
    // so the new row is in place before exec returns.
    nuevoValorIndexado editor(settings, nullptr);
    connect(&editor, &nuevoValorIndexado::addValor, this, &busquedasIndexadas::addValor);
    editor.exec();
}

void busquedasIndexadas::on_eliminarParametro_clicked()
{
    // Only the last row goes; with no rows nothing changes.
    const int filas = ui->tablaParametros->rowCount();
    if (filas > 0)
        ui->tablaParametros->setRowCount(filas - 1);
}

void busquedasIndexadas::addValor(QString listaValores)
{
    // An empty criterion, which the editor emits when its section is not known, adds no row.
    if (listaValores.isEmpty())
        return;
    const int fila = ui->tablaParametros->rowCount();
    ui->tablaParametros->insertRow(fila);
    ui->tablaParametros->setItem(fila, 0, new QTableWidgetItem(listaValores));
}

void busquedasIndexadas::on_addParametrosObligatorios_clicked()
{
    // Replaces every row and switches to Conditional mode before adding the mandatory criteria.
    ui->tablaParametros->setRowCount(0);
    ui->busquedaCondicional->setChecked(true);
    for (const QString &criterio : criteriosBusqueda::criteriosObligatorios())
        addValor(criterio);
}

void busquedasIndexadas::on_buscarButton_clicked()
{
    if (!settings)
        return;
    // A true result from leerDatos is taken as a failed read: the user is told and nothing is
    // searched.
    if (settings->leerDatos(objetoAuxiliar::tipoLecturaDatos::Mujeres, QDate::currentDate())) {
        QMessageBox caja;
        caja.setIcon(QMessageBox::Critical);
        caja.setText(QStringLiteral("Error en el fichero de Base de Datos"));
        caja.setInformativeText(QStringLiteral(
            "Hay un error en el fichero de Base de Datos\nPor favor cierre el programa y vuelva a "
            "iniciarlo si persiste  vaya a settings y a restablecer el programa."));
        caja.exec();
        return;
    }

    // Read once for the whole search: every woman is tested against the same rows.
    const QList<criteriosBusqueda::criterioLeido> leidos
        = criteriosBusqueda::leerCriterios(criterios());
    const modoBusqueda m = modo();
    const int anno = QDate::currentDate().year();
    QList<objetoAuxiliar::datosMujer> encontradas;
    for (auto it = settings->mapaMujeres.cbegin(); it != settings->mapaMujeres.cend(); ++it) {
        if (criteriosBusqueda::cumpleParametros(leidos, *it, m, anno))
            encontradas << *it;
    }

    // No match shows an information box instead of an empty list.
    if (encontradas.isEmpty()) {
        QMessageBox caja;
        caja.setIcon(QMessageBox::Information);
        caja.setText(QStringLiteral("No hay resultados a la busqueda"));
        caja.exec();
        return;
    }
    listaBaseDatos lista(settings, QStringLiteral("Resultado Busqueda"),
                         QIcon(QStringLiteral(":/Imagenes/Lupa_2.png")), nullptr);
    lista.cargarLista(encontradas);
    lista.mostrarEnviarMail();
    lista.exec();
}
