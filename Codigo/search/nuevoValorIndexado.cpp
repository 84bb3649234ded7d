/*
 * Runs the criterion editor from the table in editorCriterios. Pages, check boxes, value widgets
 * and keys are all looked up there and found with findChild by object name, so the form and the
 * table must use the same names. The constructor shows page 0 and prepares the date, professional
 * and country widgets. The section combo switches pages, and each box's slot enables its own
 * widgets. Añadir builds the criterion of the visible page and emits it before closing.
 */
#include "search/nuevoValorIndexado.h"
#include "ui_nuevoValorIndexado.h"

#include <QCompleter>
#include <QDate>

#include "core/funcionesGlobales.h"
#include "search/reglas/editorCriterios.h"
#include "settings.h"

using editorCriterios::casillaEditor;
using editorCriterios::tipoValor;

nuevoValorIndexado::nuevoValorIndexado(Settings *data, QWidget *parent)
    : QDialog(parent)
    , settings(data)
    , ui(new Ui::nuevoValorIndexado)
{
    ui->setupUi(this);
    // The first page of the table shows until the section combo changes.
    mostrarPagina(0);

    // Every date range starts on today; the birth year keeps the form's year.
    const QDate hoy = QDate::currentDate();
    for (const casillaEditor &c : editorCriterios::casillas()) {
        if (c.tipo != tipoValor::RangoFechas)
            continue;
        for (const char *nombre : {c.valor, c.hasta}) {
            // A widget missing from the form makes findChild return null and is skipped.
            if (auto *fecha = findChild<QDateEdit *>(QLatin1String(nombre)))
                fecha->setDate(hoy);
        }
    }

    // List position i stands for professional type i, the code the records store.
    const int profesionales = settings ? settings->mapaTipoProfesional.size() : 0;
    for (QComboBox *lista :
         {ui->TipoProfesional, ui->ProfesionalDerivacion, ui->profesionalBajacomboBox}) {
        for (int i = 0; i < profesionales; ++i)
            lista->addItem(settings->mapaTipoProfesional.value(i));
    }

    // One case-insensitive completer, owned by the dialog, serves all three country fields.
    auto *paises = new QCompleter(listaPaises(), this);
    paises->setCaseSensitivity(Qt::CaseInsensitive);
    ui->NacionalidadVictima->setCompleter(paises);
    ui->NacionalidadAgresor->setCompleter(paises);
    ui->paisOrgienVictima->setCompleter(paises);

    adjustSize();
}

nuevoValorIndexado::~nuevoValorIndexado()
{
    delete ui;
}

void nuevoValorIndexado::mostrarPagina(int pagina)
{
    const QList<editorCriterios::paginaEditor> &paginas = editorCriterios::paginas();
    // Shows only the group at index pagina and hides the rest; an index outside the list hides
    // every page.
    for (int i = 0; i < paginas.size(); ++i) {
        if (auto *grupo = findChild<QWidget *>(QLatin1String(paginas.at(i).grupo)))
            grupo->setVisible(i == pagina);
    }
}

void nuevoValorIndexado::on_comboBoxValores_currentIndexChanged(QString texto)
{
    // An unknown section text gives -1 and leaves the page as it was.
    const int pagina = editorCriterios::paginaDeTexto(texto);
    if (pagina >= 0)
        mostrarPagina(pagina);
    adjustSize();
}

void nuevoValorIndexado::activarCasilla(const char *casilla, int estado)
{
    // A name missing from the table does nothing. Checked and partially checked states, meaning
    // any non-zero estado, both enable the widgets, and a null hasta is skipped.
    const casillaEditor *c = editorCriterios::casillaDe(QLatin1String(casilla));
    if (!c)
        return;
    for (const char *nombre : {c->valor, c->hasta}) {
        if (!nombre)
            continue;
        if (auto *w = findChild<QWidget *>(QLatin1String(nombre)))
            w->setEnabled(estado != 0);
    }
}

QString nuevoValorIndexado::construir(int pagina) const
{
    QList<QPair<QString, QString>> pruebas;
    // Walks the table in order, so the tests follow table order, not the order in which the boxes
    // were ticked; unticked boxes and boxes missing from the form add nothing.
    for (const casillaEditor &c : editorCriterios::casillas()) {
        if (c.pagina != pagina)
            continue;
        const auto *casilla = findChild<QCheckBox *>(QLatin1String(c.casilla));
        if (!casilla || !casilla->isChecked())
            continue;
        QString valor;
        switch (c.tipo) {
        case tipoValor::Indice:
            // Index entries store the combo position, which for the professional lists is the
            // professional code.
            valor = editorCriterios::valorIndice(
                findChild<QComboBox *>(QLatin1String(c.valor))->currentIndex());
            break;
        case tipoValor::Texto:
            valor = findChild<QLineEdit *>(QLatin1String(c.valor))->text();
            break;
        case tipoValor::Anno:
            valor = editorCriterios::valorAnno(
                findChild<QDateEdit *>(QLatin1String(c.valor))->date());
            break;
        case tipoValor::RangoFechas:
            valor = editorCriterios::valorRangoFechas(
                findChild<QDateEdit *>(QLatin1String(c.valor))->date(),
                findChild<QDateEdit *>(QLatin1String(c.hasta))->date());
            break;
        case tipoValor::RangoNumeros:
            valor = editorCriterios::valorRangoNumeros(
                findChild<QSpinBox *>(QLatin1String(c.valor))->text(),
                findChild<QSpinBox *>(QLatin1String(c.hasta))->text());
            break;
        }
        pruebas << qMakePair(QString::fromUtf8(c.clave), valor);
    }
    // pagina must be a valid position in the section list, as at() requires; callers pass 0 to 6
    // or a paginaDeTexto result already checked for -1.
    return editorCriterios::criterio(editorCriterios::paginas().at(pagina).seccion, pruebas);
}

QString nuevoValorIndexado::valorDatosPersonales() const
{
    // Each accessor here fixes one section position, 0 to 6 in the order they are declared.
    return construir(0);
}

QString nuevoValorIndexado::valorDatosDemanda() const
{
    return construir(1);
}

QString nuevoValorIndexado::valorDatosFamiliares() const
{
    return construir(2);
}

QString nuevoValorIndexado::valorDatosAgresor() const
{
    return construir(3);
}

QString nuevoValorIndexado::valorDatosCita() const
{
    return construir(4);
}

QString nuevoValorIndexado::valorDatosOrdenJudicial() const
{
    return construir(5);
}

QString nuevoValorIndexado::valorDatosGestiones() const
{
    return construir(6);
}

void nuevoValorIndexado::on_cancelar_clicked()
{
    close();
}

void nuevoValorIndexado::on_addValorNuevo_clicked()
{
    const int pagina = editorCriterios::paginaDeTexto(ui->comboBoxValores->currentText());
    // An unknown section emits an empty string, which busquedasIndexadas::addValor ignores; the
    // dialog closes either way.
    emit addValor(pagina >= 0 ? construir(pagina) : QString());
    close();
}

// Each check box's slot enables its own widgets, as the table says.
#define CASILLA(nombre)                                                                            \
    void nuevoValorIndexado::on_##nombre##_stateChanged(int estado)                                \
    {                                                                                              \
        activarCasilla(#nombre, estado);                                                           \
    }

// Each expansion defines the slot declared in the header. The stringized name is the key
// activarCasilla looks up, so a box renamed in the form must be renamed here and in the table.
CASILLA(checkBoxexpedienteMunicipal)
CASILLA(checkBoxnombreVictima)
CASILLA(checkBoxapellido1)
CASILLA(checkBoxNIFNIE)
CASILLA(checkBoxTipoExpediente)
CASILLA(checkBoxViolenciaSufrida)
CASILLA(checkBoxNombreAgresor)
CASILLA(checkBoxApellido1Agresor)
CASILLA(checkBoxRelacionAgresion)
CASILLA(checkBoxConvivenciaVictima)
CASILLA(checkBoxSituacionConvivencia)
CASILLA(checkBoxTipoProfesional)
CASILLA(checkBoxTipoCita)
CASILLA(checkBoxModalidadCita)
CASILLA(checkBoxRangoFecha)
CASILLA(checkBoxOrdenProteccion)
CASILLA(checkBoxDenuncia)
CASILLA(checkBoxMedidasJudiciales)
CASILLA(checkBoxMomentoJuridico)
CASILLA(checkBoxInicioOrden)
CASILLA(checkBoxFinOrden)
CASILLA(checkBoxEstadoAyuda)
CASILLA(checkBoxTipoAyuda)
CASILLA(checkBoxFechaVencimiento)
CASILLA(checkBoxProfesionalDerivacion)
CASILLA(checkBoxDestinoDerivacion)
CASILLA(checkBoxanoAtencion)
CASILLA(checkBoxRangoFechasAlta)
CASILLA(checkBoxNacionalidad)
CASILLA(checkBoxNacionalidadAgresor)
CASILLA(checkBoxRangoEdad)
CASILLA(checkBoxTipoProcedencia)
CASILLA(checkBoxEstadoCivil)
CASILLA(checkBoxNivelFormacion)
CASILLA(checkBoxActividadLaboral)
CASILLA(checkBoxIngresos)
CASILLA(checkBoxPaisOrigen)
CASILLA(checkBoxSituacionVivienda)
CASILLA(checkBoxRangoEdad_2)
CASILLA(checkBoxExisteAgresor)
CASILLA(checkBoxDatosOrden)
CASILLA(checkBoxAnnoNacimiento)
CASILLA(checkBoxRangoFechasBaja)
CASILLA(checkBoxListaEspera)
CASILLA(checkBoxAtenpro)
CASILLA(checkBoxAtenproAlta)
CASILLA(checkBoxAtenproBaja)
CASILLA(checkBoxAtenproVencimiento)
CASILLA(checkBoxRangoEdadAgresor_2)
CASILLA(checkBoxMotivoBaja)
CASILLA(checkBoxProfesionalBaja)

#undef CASILLA
