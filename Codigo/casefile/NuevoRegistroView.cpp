#include "casefile/NuevoRegistroView.h"
#include "ui_NuevoRegistroView.h"

#include <QCompleter>
#include <QDate>
#include <QHeaderView>
#include <QAction>
#include <QMessageBox>
#include <QShortcut>
#include <QTabBar>
#include <QTableWidget>

#include "casefile/reglas/camposExpediente.h"
#include "casefile/reglas/reglasDialogos.h"
#include "casefile/reglas/reglasExpediente.h"
#include "core/estadoFila.h"
#include "core/funcionesGlobales.h"
#include "core/registroLog.h"
#include "core/ventanas/copiaTabla.h"
#include "core/ventanas/fechaTecleada.h"
#include "core/ventanas/retornoFoco.h"
#include "settings.h"

NuevoRegistroView::NuevoRegistroView(Settings *data, QWidget *parent)
    : QDialog(parent)
    , settings(data)
    , ui(new Ui::NuevoRegistroView)
{
    ui->setupUi(this);
    instalarRetornoFoco();
    instalarFechaTecleada();
    // The form's focus chain ends with the tab widget, then these four. Chained
    // after the tab widget itself, Qt put them after the widgets of its first
    // page (which follow its tab bar), so Tab reached "Dar de Baja" before
    // "Guardar"; chained after the tab bar they stand where the form has them.
    QWidget::setTabOrder(ui->tabWidget->tabBar(), ui->tablaDependientes);
    QWidget::setTabOrder(ui->tablaDependientes, ui->idBox);
    QWidget::setTabOrder(ui->idBox, ui->GenerarHojaSeguimiento);
    QWidget::setTabOrder(ui->GenerarHojaSeguimiento, ui->bajaButton);

    // One completer serves both the nationality and the country of origin.
    paises = listaPaises();
    auto *completerPaises = new QCompleter(paises, this);
    completerPaises->setCaseSensitivity(Qt::CaseInsensitive);
    ui->paisNacimiento->setCompleter(completerPaises);
    ui->regionOrigencomboBox->setCompleter(completerPaises);
    auto *completerProvincias = new QCompleter(listaProvincias(), this);
    completerProvincias->setCaseSensitivity(Qt::CaseInsensitive);
    ui->listaProvincia->setCompleter(completerProvincias);

    if (settings) {
        ui->centroSaludBox->addItems(reglasDialogos::itemsDesdeMapa(settings->mapaCentrosSalud));
        ui->profesionalCitaBox->addItems(
            reglasDialogos::listaProfesionales(settings->mapaTipoProfesional));
    }

    ui->idBox->setText(QString::number(quint64(objetoAuxiliar::tiempoActualMs())));
    ui->fechaAltaSistema->setDate(QDate::currentDate());
    // A new case file has no service, ATENPRO or VIOPET date yet: the records'
    // unset date, not the date edits' own default.
    const QDate sinFecha(1900, 1, 1);
    for (QDateEdit *fecha :
         {ui->asesoriaJuridicaAlta, ui->asesoriaJuridicaBaja, ui->asesoriaAtencionSocialAlta,
          ui->asesoriaAtencionSocialBaja, ui->asesoriaPsicologicaAlta, ui->asesoriaPsicologicaBaja,
          ui->asesoriaPsicologicaInfantilMunicipalAlta,
          ui->asesoriaPsicologicaInfantilMunicipalBaja,
          ui->asesoriaPsicologicaInfantilItineranteAlta,
          ui->asesoriaPsicologicaInfantilItineranteBaja, ui->fechaAltaAtenpro, ui->fechaBajaAtenpro,
          ui->fechaVencimientoAtenpro, ui->fechaActivacionVIOPET})
        fecha->setDate(sinFecha);

    // A case file that was never stored cannot be closed.
    ui->bajaButton->hide();

    for (QTableWidget *tabla :
         {ui->tablaAgresor, ui->tablaAyudas, ui->tablaCitas, ui->tablaDependientes,
          ui->tablaDerivaciones, ui->tablaFicheros, ui->tablaOrdenJudicial, ui->tablaViolencias,
          ui->tablaIncidenciasAtenpro, ui->tablaCentrosEmergencia})
        configurarMenuContextual(tabla);

    cargarTablaPlanIndividualizado();
    cargarTablaPlanIndividualizadoMenor();
    cargarEvaluacionInicial();
    ajustarTabla(ui->tablaPlanIndividualizado);
    ajustarTabla(ui->tablaPlanIndividualizadoMenor);

    aplicarDerechos();
    elegirFiltroCitas();

    for (QTableWidget *tabla : {ui->tablaAyudas, ui->tablaDerivaciones, ui->tablaCentrosEmergencia,
                                ui->tablaIncidenciasAtenpro, ui->tablaAgresor, ui->tablaViolencias,
                                ui->tablaFicheros, ui->tablaCitas, ui->tablaOrdenJudicial,
                                ui->tablaDependientes, ui->tablaPlanIndividualizado})
        objetoAuxiliar::ajustarCabecera(tabla->horizontalHeader());

    aplicarBotonesCita();
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
}

NuevoRegistroView::~NuevoRegistroView()
{
    if (settings && !esNuevo)
        settings->cerrarSello(mujerActual.id);
    delete ui;
}

// ---------------------------------------------------------------------------
// Session data
// ---------------------------------------------------------------------------

int NuevoRegistroView::tipoUsuario() const
{
    return settings ? settings->usuarioActual.tipoUsuario : int(objetoAuxiliar::Fail);
}

int NuevoRegistroView::tipoInstalacion() const
{
    return settings ? settings->datosInstalacion.tipoInstalacion : 0;
}

QString NuevoRegistroView::rutaLog() const
{
    return settings ? settings->pathLog : QString();
}

// ---------------------------------------------------------------------------
// Rights, filter and field switch
// ---------------------------------------------------------------------------

void NuevoRegistroView::aplicarDerechos()
{
    const reglasExpediente::derechosExpediente derechos = reglasExpediente::derechos(tipoUsuario());
    if (!derechos.editar)
        habilitarCampos(false);
    ui->nuevoRegistro->setEnabled(derechos.guardar);
}

void NuevoRegistroView::elegirFiltroCitas()
{
    QStringList items;
    for (int i = 0; i < ui->profesionalCitaBox->count(); ++i)
        items << ui->profesionalCitaBox->itemText(i);
    const reglasExpediente::filtroCitas filtro = reglasExpediente::filtroInicialCitas(
        settings ? settings->usuarioActual.tipoProfesional : 0,
        settings ? settings->mapaTipoProfesional : QMap<int, QString>(), items);
    if (filtro.ocultarHojaSeguimiento)
        ui->GenerarHojaSeguimiento->hide();
    if (filtro.cambiar)
        ui->profesionalCitaBox->setCurrentIndex(filtro.indice);
}

void NuevoRegistroView::habilitarCampos(bool habilitar)
{
    for (const QString &nombre : reglasExpediente::camposEditables())
        if (QWidget *campo = findChild<QWidget *>(nombre))
            campo->setEnabled(habilitar);
    if (!habilitar)
        for (const QString &nombre : reglasExpediente::camposOtros())
            if (QWidget *campo = findChild<QWidget *>(nombre))
                campo->setEnabled(false);
    // The appointment buttons are in the set but also need a stored file.
    aplicarBotonesCita();
}

void NuevoRegistroView::aplicarBotonesCita()
{
    const reglasExpediente::botonesCita estado = reglasExpediente::estadoBotonesCita(
        tipoUsuario(), mujerActual.baja.baja, esNuevo, vistaPrevia);
    for (QPushButton *boton : {ui->nuevaCita, ui->nuevaCitaGrupal}) {
        boton->setEnabled(estado.habilitados);
        boton->setToolTip(estado.aviso);
    }
}

void NuevoRegistroView::modoVistaPrevia(bool vistaPrevia)
{
    this->vistaPrevia = vistaPrevia;
    for (QPushButton *boton :
         {ui->nuevoRegistro, ui->bajaButton, ui->generarInformeEvaluacionInicial,
          ui->generarInformeRiesgos, ui->generarPlanIndividualizado})
        boton->setVisible(!vistaPrevia);
    aplicarBotonesCita();
}

void NuevoRegistroView::on_cancelar_clicked()
{
    close();
}

void NuevoRegistroView::ajustarTabla(QTableView *tabla)
{
    tabla->resizeRowsToContents();
    tabla->resizeColumnsToContents();
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void NuevoRegistroView::cargarMujer(objetoAuxiliar::datosMujer mujer, int tab)
{
    escribirLog(Consulta_Expediente,
                QStringLiteral("Acceso al Expediente de la mujer: ") + QString::number(mujer.id),
                rutaLog());
    ui->tabWidget->setCurrentIndex(tab);
    esNuevo = false;
    mujerActual = mujer;
    mujerActual.estadoEnBaseDatos = estadoFila::Editada;
    // Her stamp as read: the save (and every appointment booked from here)
    // is checked against it, so nothing overwrites a save made elsewhere.
    if (settings)
        settings->abrirSello(mujer.id, mujer.lastUpdate);
    setWindowTitle(QStringLiteral("Editar Mujer"));
    ui->idBox->setText(QString::number(mujer.id));

    // Installations whose case numbers end with the year show the date of
    // first attention in that year; the record keeps the stored date until a
    // save reads the widget.
    objetoAuxiliar::datosMujer mostrada = mujer;
    if (camposExpediente::corrigeAnnoExpediente(tipoInstalacion()))
        mostrada.fechaPrimeraAtencion = camposExpediente::fechaPorAnnoExpediente(
            mujer.fechaPrimeraAtencion, mujer.numeroExpedienteMunicipal, QDate::currentDate());
    escribirCampos(mostrada);

    // The working lists become copies of the stored ones, marked records included.
    listaDependientes = mujer.dependientes;
    listaAgresores = mujer.agresores;
    listaCitas = mujer.citas;
    listaOrdenesJudiciales = mujer.ordenesJudiciales;
    listaDerivaciones = mujer.derivaciones;
    listaViolencias = mujer.tipoViolencias;
    listaAyudas = mujer.ayudas;
    listaIncidenciasAtenpro = mujer.incidenciasAtenpro;
    listaCentrosEmergencia = mujer.centrosEmergencia;
    listaFicheros = mujer.ficheros;
    listaRiesgos = mujer.escalaRiesgo;
    listaPlanIndividualizado = mujer.planIndividualizado;
    listaPlanIndividualizadoMenor = mujer.planIndividualizadoMenor;
    listaEvaluacionInicial = mujer.evaluacionInicial;
    mostrarResumenRiesgos();
    cargarPlanIndividualizado();
    cargarPlanIndividualizadoMenor();
    cargarEvaluacionesHijos();
    rellenarTablaDependientes();
    rellenarTablaAgresores();
    rellenarTablaCitas();
    rellenarTablaOrdenesJudiciales();
    rellenarTablaDerivaciones();
    rellenarTablaViolencias();
    rellenarTablaAyudas();
    rellenarTablaIncidenciasAtenpro();
    rellenarTablaCentrosEmergencia();
    rellenarTablaFicheros();

    aplicarReglasCargadas();

    ui->bajaButton->show();
    if (mujer.baja.baja)
        ui->bajaButton->setText(QStringLiteral("Dar de Alta"));
    ui->nuevoRegistro->setText(QStringLiteral("Guardar"));

    if (!reglasExpediente::derechos(tipoUsuario()).editar) {
        habilitarCampos(false);
        ui->bajaButton->setEnabled(false);
        ui->nuevoRegistro->setEnabled(false);
        return;
    }
    // The preview may have hidden them; its opener hides them again.
    ui->generarInformeEvaluacionInicial->show();
    ui->generarInformeRiesgos->show();
    ui->generarPlanIndividualizado->show();
    habilitarCampos(!mujer.baja.baja);
}

void NuevoRegistroView::recargarMujer()
{
    const int tab = ui->tabWidget->currentIndex();
    const objetoAuxiliar::datosMujer mujer
        = settings ? settings->leerMujer(mujerActual.id) : objetoAuxiliar::datosMujer();
    // Editing an empty record instead would write rows for woman 0 at the next save.
    if (mujer.id == 0) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Error al leer"),
            QStringLiteral(
                "La mujer se ha guardado, pero no se ha podido leer de nuevo. Se cierra la ficha."),
            QMessageBox::Warning);
        close();
        return;
    }
    cargarMujer(mujer, tab);
}

// ---------------------------------------------------------------------------
// Copy menu and copy key of the tables
// ---------------------------------------------------------------------------

void NuevoRegistroView::configurarMenuContextual(QTableWidget *tabla)
{
    QShortcut *atajo = atajoCopiarSeleccion(tabla, Qt::WindowShortcut);
    connect(atajo, &QShortcut::activated, this, &NuevoRegistroView::copy);
    // Visible together (the four tables of "Gestiones") the shortcuts are
    // ambiguous and Qt activates none of them.
    connect(atajo, &QShortcut::activatedAmbiguously, this, &NuevoRegistroView::copiarTablaActiva);
    connect(tabla, &QWidget::customContextMenuRequested, this,
            &NuevoRegistroView::customMenuRequested);
    tablasCopiables << tabla;
}

void NuevoRegistroView::customMenuRequested(QPoint pos)
{
    auto *tabla = qobject_cast<QTableWidget *>(sender());
    if (!tabla)
        return;
    connect(menuCopiarSeleccion(tabla, this, pos), &QAction::triggered, this,
            &NuevoRegistroView::copy);
}

void NuevoRegistroView::copy()
{
    QObject *origen = sender();
    copiarSeleccionTabla(origen ? qobject_cast<QTableWidget *>(origen->parent()) : nullptr);
}

void NuevoRegistroView::copiarTablaActiva()
{
    QWidget *foco = focusWidget();
    for (QTableWidget *tabla : qAsConst(tablasCopiables)) {
        if (tabla->isVisible() && foco && (foco == tabla || tabla->isAncestorOf(foco))) {
            copiarSeleccionTabla(tabla);
            return;
        }
    }
    for (QTableWidget *tabla : qAsConst(tablasCopiables)) {
        if (tabla->isVisible() && !tabla->selectedRanges().isEmpty()) {
            copiarSeleccionTabla(tabla);
            return;
        }
    }
}
