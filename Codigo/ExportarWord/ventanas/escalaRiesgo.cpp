/*
 * Builds the risk-scale dialog from the indicator tables in escalaRiesgoItems and moves answers
 * between the stored records and the widgets. The constructor fills each section page, or the
 * single grid of an unsectioned scale, with one label, level combo and description box per
 * indicator. It then indexes those widgets by indicator number and shows the first page of each
 * sectioned band. cargarRiesgos keeps the stored records and puts them on screen; recogerRiesgos
 * reads every widget back and lets escalaRiesgoItems::recogerRiesgos compare the answers with the
 * kept records. The tab and section combos only switch which page of a band is visible.
 */
#include "ExportarWord/ventanas/escalaRiesgo.h"

#include "ui_escalaRiesgo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "ExportarWord/itemsEscalaRiesgo.h"

namespace {

// The page of a section: "box_" and its first and last indicator ("box_19"
// for a section of one).
QString nombrePagina(int primero, int ultimo)
{
    // Two numbers give a range name: primero 20 and ultimo 25 give "box_20_25".
    return primero == ultimo ? QStringLiteral("box_%1").arg(primero)
                             : QStringLiteral("box_%1_%2").arg(primero).arg(ultimo);
}

} // namespace

escalaRiesgo::escalaRiesgo(quint64 id, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::escalaRiesgo)
    , idMujer(id)
{
    // Order matters: the pages are found by objectName among the children setupUi creates, and
    // mapearWidgets finds the widgets that construirIndicadores creates.
    ui->setupUi(this);
    construirIndicadores();
    mapearWidgets();
    // Each sectioned scale starts on its first section.
    for (auto it = paginasPorBanda.cbegin(); it != paginasPorBanda.cend(); ++it)
        mostrarSeccion(it.key(), 0);
}

escalaRiesgo::~escalaRiesgo()
{
    delete ui;
}

void escalaRiesgo::construirIndicadores()
{
    using namespace escalaRiesgoItems;
    // Each indicator takes two grid rows. For primero 20 and n 22 the label and combo go on row 4
    // and the description, spanning both columns, on row 5.
    const auto llenar = [this](QWidget *pagina, int primero, int ultimo) {
        auto *rejilla = qobject_cast<QGridLayout *>(pagina->layout());
        // A page without a grid layout gets no widgets; its indicators then map to null and later
        // loops skip them.
        if (!rejilla)
            return;
        for (int n = primero; n <= ultimo; ++n) {
            const int fila = 2 * (n - primero);
            auto *rotuloIndicador = new QLabel(rotulo(n), pagina);
            rotuloIndicador->setWordWrap(true);
            auto *nivel = new QComboBox(pagina);
            // These objectNames are how mapearWidgets finds the widgets again.
            nivel->setObjectName(QStringLiteral("riesgo_%1").arg(n));
            nivel->addItems(nivelesCombo(n));
            auto *descripcion = new QPlainTextEdit(pagina);
            descripcion->setObjectName(QStringLiteral("descripcion_%1").arg(n));
            descripcion->setPlaceholderText(pista(n));
            descripcion->setTabChangesFocus(true);
            descripcion->setMaximumHeight(60);
            rejilla->addWidget(rotuloIndicador, fila, 0);
            rejilla->addWidget(nivel, fila, 1);
            rejilla->addWidget(descripcion, fila + 1, 0, 1, 2);
        }
        rejilla->setColumnStretch(0, 1);
    };
    for (const seccion &s : secciones()) {
        // A section whose page is not in the form is skipped and adds no page to its band.
        auto *pagina = findChild<QWidget *>(nombrePagina(s.primero, s.ultimo));
        if (!pagina)
            continue;
        llenar(pagina, s.primero, s.ultimo);
        // Pages are appended in the order of secciones(), so a page's position in this list is the
        // combo index that mostrarSeccion receives.
        paginasPorBanda[s.banda] << pagina;
    }
    for (const escala &e : escalas()) {
        if (paginasPorBanda.contains(e.banda))
            continue;
        // The scales without sections: one grid for the whole scale.
        if (auto *rejilla
            = findChild<QWidget *>(QStringLiteral("indicadores_%1").arg(e.pestanna.right(1))))
            llenar(rejilla, e.primero, e.ultimo);
    }
}

void escalaRiesgo::mapearWidgets()
{
    for (int n = escalaRiesgoItems::primerIndicador; n <= escalaRiesgoItems::ultimoIndicador; ++n) {
        // findChild gives null for a missing widget, and that null is stored, so value() yields
        // null whether the entry is absent or empty.
        mapaDescripciones.insert(
            n, findChild<QPlainTextEdit *>(QStringLiteral("descripcion_%1").arg(n)));
        mapaRiesgos.insert(n, findChild<QComboBox *>(QStringLiteral("riesgo_%1").arg(n)));
    }
}

void escalaRiesgo::cargarRiesgos(QList<objetoAuxiliar::tipoEscalaRiesgo> riesgos)
{
    for (const auto &r : qAsConst(riesgos)) {
        if (r.indiceEscala < escalaRiesgoItems::primerIndicador
            || r.indiceEscala > escalaRiesgoItems::ultimoIndicador)
            continue;
        // insert replaces, so the last record of a number wins.
        mapaRiesgosGuardados.insert(r.indiceEscala, r);
    }
    // Only numbers with a kept record are set; every other indicator keeps the empty text and
    // first level from construction.
    for (auto it = mapaRiesgosGuardados.cbegin(); it != mapaRiesgosGuardados.cend(); ++it) {
        QPlainTextEdit *descripcion = mapaDescripciones.value(it.key());
        QComboBox *nivel = mapaRiesgos.value(it.key());
        if (!descripcion || !nivel)
            continue;
        // A record on its way out of the store stays empty until typed again.
        const bool visible = it->estadoEnBaseDatos != 3;
        descripcion->setPlainText(visible ? it->descripcion : QString());
        // An index outside the combo's items leaves it with no current item (-1).
        nivel->setCurrentIndex(visible ? it->indiceRiesgo : 0);
    }
}

QList<objetoAuxiliar::tipoEscalaRiesgo> escalaRiesgo::recogerRiesgos()
{
    QMap<int, escalaRiesgoItems::respuestaRiesgo> respuestas;
    for (int n = escalaRiesgoItems::primerIndicador; n <= escalaRiesgoItems::ultimoIndicador; ++n) {
        const QPlainTextEdit *descripcion = mapaDescripciones.value(n);
        const QComboBox *nivel = mapaRiesgos.value(n);
        if (!descripcion || !nivel)
            continue;
        // A stored level outside the three choices leaves the combo blank;
        // untouched it stays as stored, so a save without changes neither
        // rewrites nor deletes the record.
        const int indice = nivel->currentIndex();
        // Example: a stored level of 5 shows a blank combo (-1); untouched, the answer keeps 5.
        respuestas.insert(n,
                          {descripcion->toPlainText(),
                           indice >= 0 ? indice : mapaRiesgosGuardados.value(n).indiceRiesgo});
    }
    return escalaRiesgoItems::recogerRiesgos(mapaRiesgosGuardados, respuestas, idMujer);
}

void escalaRiesgo::on_guardarBoton_clicked()
{
    // The list goes out before close; the dialog only stores it through whoever is connected.
    emit guardadoRiesgo(recogerRiesgos());
    close();
}

void escalaRiesgo::on_cancelarBoton_clicked()
{
    close();
}

void escalaRiesgo::mostrarSeccion(int banda, int posicion)
{
    // An unknown band gives an empty list, so nothing changes; an out-of-range position hides
    // every page of the band.
    const QList<QWidget *> paginas = paginasPorBanda.value(banda);
    for (QWidget *p : paginas)
        p->hide();
    if (posicion >= 0 && posicion < paginas.size())
        paginas.at(posicion)->show();
}

// Entering a scale shows its first section; the second part of the first
// scale keeps its own until it is entered.
void escalaRiesgo::on_tabWidget_currentChanged(int index)
{
    // Setting a combo that is already at 0 emits nothing, so the page shown stays the one matching
    // the combo.
    if (index == 0)
        ui->escala1_1Combobox->setCurrentIndex(0);
    else if (index == 3)
        ui->escala_4comboBox->setCurrentIndex(0);
    else if (index == 4)
        ui->escala_5comboBox->setCurrentIndex(0);
}

void escalaRiesgo::on_tabWidget_2_currentChanged(int index)
{
    if (index == 0)
        ui->escala1_1Combobox->setCurrentIndex(0);
    else
        ui->escala1_2->setCurrentIndex(0);
}

void escalaRiesgo::on_escala1_1Combobox_currentIndexChanged(int index)
{
    // The band numbers 0, 1, 4 and 5 must match the banda of the sections in escalaRiesgoItems.
    mostrarSeccion(0, index);
}

void escalaRiesgo::on_escala1_2_currentIndexChanged(int index)
{
    mostrarSeccion(1, index);
}

void escalaRiesgo::on_escala_4comboBox_currentIndexChanged(int index)
{
    mostrarSeccion(4, index);
}

void escalaRiesgo::on_escala_5comboBox_currentIndexChanged(int index)
{
    mostrarSeccion(5, index);
}
