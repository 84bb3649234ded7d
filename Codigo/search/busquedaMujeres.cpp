/*
 * Runs a free-text search over the women's records and shows the matches in a list dialog. Each
 * search rereads the records through Settings and tests every woman against the query's words with
 * busquedaLibre. It logs only the kind of search and the count, then either shows a notice or
 * opens listaBaseDatos modally. mensajeAbierto is set while mostrarCaja's box is shown and cleared
 * when that box is accepted, so keyPressEvent does not start a search from Enter in between.
 */
#include "search/busquedaMujeres.h"
#include "ui_busquedaMujeres.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>

#include "core/registroLog.h"
#include "search/listaBaseDatos.h"
#include "search/reglas/busquedaLibre.h"
#include "settings.h"

busquedaMujeres::busquedaMujeres(Settings *data, QWidget *parent)
    : QDialog(parent)
    , settings(data)
    , ui(new Ui::busquedaMujeres)
{
    ui->setupUi(this);
}

busquedaMujeres::~busquedaMujeres()
{
    delete ui;
}

bool busquedaMujeres::coincideBusqueda(const QString &consulta,
                                       const objetoAuxiliar::datosMujer &mujer) const
{
    return busquedaLibre::coincideBusqueda(consulta, mujer);
}

void busquedaMujeres::mostrarCaja(int icono, const QString &texto, const QString &informativo)
{
    mensajeAbierto = true;
    QMessageBox caja;
    // The icon arrives as an int and is cast back to QMessageBox::Icon.
    caja.setIcon(static_cast<QMessageBox::Icon>(icono));
    caja.setText(texto);
    caja.setInformativeText(informativo);
    connect(&caja, &QDialog::accepted, this, &busquedaMujeres::closeMessageBox);
    caja.exec();
}

void busquedaMujeres::on_busquedaDatos_clicked()
{
    if (!settings)
        return;
    // A true answer from leerDatos is an error: a critical notice is shown and no search runs.
    if (settings->leerDatos(objetoAuxiliar::tipoLecturaDatos::Mujeres, QDate::currentDate())) {
        mostrarCaja(QMessageBox::Critical, QStringLiteral("Error en el fichero de Base de Datos"),
                    QStringLiteral("Hay un error en el fichero de Base de Datos\nPor favor cierre "
                                   "el programa y vuelva a iniciarlo si persiste  vaya a settings "
                                   "y a restablecer el programa."));
        return;
    }

    const QString consulta = ui->campoBusqueda->text();
    // The query is split once, and the words are reused for each record.
    const QStringList palabras = busquedaLibre::palabras(consulta);
    QList<objetoAuxiliar::datosMujer> encontradas;
    for (auto it = settings->mapaMujeres.cbegin(); it != settings->mapaMujeres.cend(); ++it) {
        if (busquedaLibre::coincideBusqueda(palabras, *it))
            encontradas << *it;
    }
    // Only the kind of search and its count: the words may name a woman at risk.
    escribirLog(Consulta_Expediente, busquedaLibre::textoLog(consulta, encontradas.size()),
                settings->pathLog);

    if (encontradas.isEmpty()) {
        mostrarCaja(QMessageBox::Information, busquedaLibre::textoSinResultados(),
                    busquedaLibre::camposSinResultados());
        return;
    }
    // No parent is given; the list runs modally and is destroyed on return.
    listaBaseDatos lista(settings, QStringLiteral("Resultado Busqueda"),
                         QIcon(QStringLiteral(":/Imagenes/Lupa_2.png")), nullptr);
    lista.cargarLista(encontradas);
    lista.exec();
}

void busquedaMujeres::closeMessageBox()
{
    mensajeAbierto = false;
}

void busquedaMujeres::keyPressEvent(QKeyEvent *event)
{
    // Every key is accepted here without calling QDialog's handler, so Enter starts a search
    // instead of QDialog's default-button handling.
    if (event->matches(QKeySequence::InsertParagraphSeparator) && !mensajeAbierto)
        on_busquedaDatos_clicked();
    event->accept();
}
