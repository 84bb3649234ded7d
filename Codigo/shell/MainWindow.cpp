/*
 * Runs the program's main window and its start-up chain. iniciarPrograma makes the controller and
 * reads the configuration; actualizacionSoftware starts the update check, whose answer reaches
 * remaindLater; finishUpdateSettings then prepares the database and shows the login. The
 * controller's finishRead signal leads to continuarPrograma, which builds the first view once and
 * fills the home tables. Each step checks terminado, which cerrarPrograma sets, so a quit from
 * inside any modal step stops the chain. Later refills come from the filter combos, the buttons
 * and saved case files, each gated by usuarioSinRefresco.
 */
#include "shell/MainWindow.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QAction>
#include <QMessageBox>
#include <QPixmap>
#include <QResizeEvent>
#include <QShortcut>
#include <QTableWidget>

#include "calendar/CalendarioMujeres.h"
#include "casefile/NuevoRegistroView.h"
#include "casefile/reglas/reglasExpediente.h"
#include "core/ventanas/fechaTecleada.h"
#include "core/ventanas/retornoFoco.h"
#include "shell/UpdateWindowServer.h"
#include "search/busquedaMujeres.h"
#include "search/busquedasIndexadas.h"
#include "core/derechosUsuario.h"
#include "core/funcionesGlobales.h"
#include "core/tiposInstalacion.h"
#include "core/ventanas/copiaTabla.h"
#include "shell/reglas/listasInicio.h"
#include "core/registroLog.h"
#include "settings.h"
#include "calendar/vencimientos.h"
#include "reports/vistaInformes.h"

using tipoLectura = objetoAuxiliar::tipoLecturaDatos;

namespace {

// One row of a home table: id, name, column 2 (text, or a number for the
// expiry list so that it sorts as one) and column 3.
void escribirFila(QTableWidget *tabla, int fila, const listasInicio::filaInicio &datos,
                  bool numerico)
{
    tabla->setItem(fila, 0, new QTableWidgetItem(QString::number(datos.idMujer)));
    tabla->setItem(fila, 1, new QTableWidgetItem(datos.nombre));
    // Column 2 holds a number for expiry rows, so that sorting puts 9 days before 30; as text "30"
    // would sort before "9".
    auto *celda = new QTableWidgetItem;
    if (numerico)
        celda->setData(Qt::DisplayRole, datos.dias);
    else
        celda->setText(datos.fecha);
    tabla->setItem(fila, 2, celda);
    tabla->setItem(fila, 3, new QTableWidgetItem(datos.ultima));
}

void prepararTabla(QTableWidget *tabla, const QStringList &cabeceras, int filas)
{
    // clear removes the items and the header labels, which is why the headers are set again right
    // after.
    tabla->clear();
    tabla->setColumnCount(cabeceras.size());
    tabla->setHorizontalHeaderLabels(cabeceras);
    tabla->setRowCount(filas);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    // Registering the type by name lets values of it travel through queued signal connections.
    qRegisterMetaType<objetoAuxiliar::datosCita>("objetoAuxiliar::datosCita");
    instalarRetornoFoco();
    instalarFechaTecleada();
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("background-color: white"));
    // Each of the three tables gets the copy context menu and the copy shortcut.
    setCopyTable(ui->tableVigencias);
    setCopyTable(ui->tableCitas);
    setCopyTable(ui->tablaListaEspera);
    // Shown by the first view, once the session and its records exist.
    ui->vencimientosDisenoIntervencion->hide();
    setWindowTitle(tituloPrograma());
}

MainWindow::~MainWindow()
{
    // The update window first: it reports to this window and the controller.
    actualizacionPropia.reset();
    controladorPropio.reset();
    // The generated interface goes last, after both owned objects that may still refer to this
    // window.
    delete ui;
}

// ---------------------------------------------------------------------------
// Start-up chain
// ---------------------------------------------------------------------------

void MainWindow::iniciarPrograma()
{
    // The controller made here is owned by controladorPropio, and settings is the plain pointer
    // every other method uses.
    controladorPropio = std::make_unique<Settings>(nullptr);
    settings = controladorPropio.get();
    // finishRead is the only way into continuarPrograma, that is, into the first view and the
    // first fill of the lists.
    connect(settings, &Settings::finishRead, this, &MainWindow::continuarPrograma);
    connect(settings, &Settings::cerrarPrograma, this, &MainWindow::cerrarPrograma);
    // The hook runs before leerConfig, so folders it changes are already in place for the first
    // read.
    if (alCrearControlador)
        alCrearControlador(settings);

    // A result of 1 ends the program; 2 on a SQLite-file installation runs primeraInstalacion, and
    // its failure ends the program; any other result goes on to the update check.
    const int resultado = settings->leerConfig();
    if (resultado == 1) {
        // The user is told why the program ends, naming the file; the same
        // text goes to the standard error stream for whoever started it there.
        qCritical("%s", qUtf8Printable(settings->errorConfig()));
        objetoAuxiliar::mostrarMensaje(QStringLiteral("Error en el fichero de configuración"),
                                       settings->errorConfig(), QMessageBox::Critical);
        cerrarPrograma();
        return;
    }
    if (resultado == 2
        && tiposInstalacion::esFicheroSqlite(settings->datosInstalacion.tipoInstalacion)) {
        // The wizard comes unasked: the user is told why, and where the old
        // file went.
        if (!settings->settingsDanado().isEmpty())
            objetoAuxiliar::mostrarMensaje(
                QStringLiteral("El fichero de ajustes está dañado"),
                QStringLiteral("No se ha podido leer el fichero de ajustes de este usuario; se ha "
                               "guardado aparte como \"%1\". Elija de nuevo la base de datos en "
                               "la configuración inicial.")
                    .arg(QDir::toNativeSeparators(settings->settingsDanado())),
                QMessageBox::Warning);
        if (!settings->primeraInstalacion()) {
            cerrarPrograma();
            return;
        }
    }
    // A modal message or the wizard may have let cerrarPrograma run (for instance through the
    // controller's cerrarPrograma signal).
    if (terminado)
        return;
    actualizacionSoftware();
}

void MainWindow::actualizacionSoftware()
{
    escribirLog(Eventos, QStringLiteral("Iniciando Actualizacion Software"), settings->pathLog);
    // The update window is owned by actualizacionPropia; remaindLater is connected before
    // comprobarVersion because that call can emit it at once when there is no update server.
    actualizacionPropia = std::make_unique<UpdateWindowServer>(nullptr);
    ventanaActualizacion = actualizacionPropia.get();
    connect(ventanaActualizacion, &UpdateWindowServer::remaindLater, this,
            &MainWindow::remaindLater);
    ventanaActualizacion->comprobarVersion();
}

void MainWindow::remaindLater(QString version, QList<objetoAuxiliar::datosFestivos> listaFestivos,
                              bool openView)
{
    // The holidays from the server answer are handed to the controller; the list is empty when the
    // server could not be used.
    settings->guardarSettings();
    settings->setFestivos(listaFestivos);
    textoVersion = version;
    // When a newer build is offered, the update dialog is shown modally and exec returns once it
    // is closed, or after the installer has been started.
    if (openView)
        ventanaActualizacion->exec();
    // Starting the installer can end the program while the dialog is open.
    if (terminado)
        return;
    finishUpdateSettings();
}

void MainWindow::finishUpdateSettings()
{
    if (!settings->prepararBaseDatosInicio()) {
        cerrarPrograma();
        return;
    }
    if (terminado)
        return;
    // The login is modal; continuarPrograma runs when the controller emits finishRead.
    settings->mostrarLogin();
    // However the login was left, the main window never runs without a
    // logged-in user: no session, no program.
    if (!terminado && !settings->sesionAbierta())
        cerrarPrograma();
}

void MainWindow::continuarPrograma()
{
    iniciarVista();
    rellenarTablas();
}

void MainWindow::iniciarVista()
{
    // Disconnecting keeps any later finishRead from building the view again, which would append
    // the municipality and the version to the title a second time.
    disconnect(settings, &Settings::finishRead, this, &MainWindow::continuarPrograma);
    // The version text comes from the server's answer; it is empty when the answer had an unknown
    // status, and then the program's own version is used.
    if (textoVersion.isEmpty())
        textoVersion = textoVersionPrograma();
    const QString municipio = settings->datosInstalacion.nombreAyuntamiento;
    setWindowTitle(windowTitle() + QStringLiteral(" de ") + municipio
                   + QStringLiteral(" - Version: ") + textoVersion);
    // The logo is looked up in the resources under the municipality's name; when there is none,
    // the current image stays.
    const QPixmap logo(QStringLiteral(":/Imagenes/") + municipio
                       + QStringLiteral("/logoInicio.png"));
    if (!logo.isNull())
        ui->imagenLogo->setPixmap(logo);

    const int n = settings->mapaTipoProfesional.size();
    // Key 0 is left out, so key i goes to combo index i-1 in both combos; a map of 10 entries adds
    // keys 1 to 9 at indexes 0 to 8.
    for (int i = 1; i < n; ++i) {
        const QString nombre = settings->mapaTipoProfesional.value(i);
        ui->comboBox->addItem(nombre);
        ui->comboboxProfesionales->addItem(nombre);
    }
    const int tipoProfesional = settings->usuarioActual.tipoProfesional;
    // tipoProfesional 3 selects index 2, the name of key 3; 0 selects index 8. Adding and
    // selecting items may already fire the index-changed slots and refill the lists, and
    // continuarPrograma fills them once more afterwards.
    const int posicion = tipoProfesional == 0 ? 8 : tipoProfesional - 1;
    ui->comboBox->setCurrentIndex(posicion);
    ui->comboboxProfesionales->setCurrentIndex(posicion);
    ui->vencimientosDisenoIntervencion->show();
}

// ---------------------------------------------------------------------------
// Quitting
// ---------------------------------------------------------------------------

void MainWindow::cerrarPrograma()
{
    // Runs once: a second call, such as one coming through the closes below, returns here.
    if (terminado)
        return;
    terminado = true;
    // settings is still null when the program is quit before iniciarPrograma has made the
    // controller.
    if (settings)
        settings->cerrarVentanaLogin();
    // Every dialog still on screen is hidden first, without a close event of
    // its own: its event loop ends, and no modal window is left to block the
    // closes below (a close that a modal window blocks counts as done while
    // the window stays, and closeAllWindows would try it again for ever).
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    for (QWidget *ventana : ventanas) {
        if (ventana != this && ventana->isVisible() && qobject_cast<QDialog *>(ventana))
            ventana->hide();
    }
    // Every other window gets a close event, and this window's own close below archives the log
    // through closeEvent.
    QApplication::closeAllWindows();
    close();
    // Ends this process's event loops only; main returns with this code.
    QApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The log is archived on every close event, but archivarRegistro does the copy at most once
    // per run.
    archivarRegistro();
    event->accept();
}

void MainWindow::archivarRegistro()
{
    // Nothing is archived without a controller, a log path or an existing log file.
    if (registroArchivado || !settings || settings->pathLog.isEmpty()
        || !QFileInfo::exists(settings->pathLog))
        return;
    // The flag is set before the copy, so a failed copy is not tried again on a later close.
    registroArchivado = true;
    // A user without a files folder would archive under the root of the disk.
    QString carpeta = settings->usuarioActual.carpetaFicheros;
    if (carpeta.trimmed().isEmpty())
        carpeta = settings->carpetaDatos;
    if (carpeta.trimmed().isEmpty())
        return;
    // Session logs are made under the data folder's own archive tree: a log of
    // this month already stands where its copy would go.
    const QDate hoy = QDate::currentDate();
    // With a folder "/datos" and a log "sesion.log", the copy would go to
    // "/datos/Log/yyyy/MM/sesion.log" for the current year and month.
    const QFileInfo destino(carpeta + QStringLiteral("/Log/") + hoy.toString(QStringLiteral("yyyy"))
                            + QLatin1Char('/') + hoy.toString(QStringLiteral("MM"))
                            + QLatin1Char('/') + QFileInfo(settings->pathLog).fileName());
    // canonicalFilePath resolves links and relative parts, so equal paths mean the session log
    // itself already sits where its copy would go.
    if (destino.exists()
        && destino.canonicalFilePath() == QFileInfo(settings->pathLog).canonicalFilePath())
        return;
    archivarLog(settings->pathLog, carpeta);
}

// ---------------------------------------------------------------------------
// Home lists
// ---------------------------------------------------------------------------

bool MainWindow::usuarioSinRefresco() const
{
    // Without a controller the lists are never refreshed either.
    return !settings
        || !derechosUsuario::puede(settings->usuarioActual.tipoUsuario,
                                   derechosUsuario::accion::ActualizarListas);
}

void MainWindow::rellenarTablas()
{
    if (!settings)
        return;
    const QDate hoy = QDate::currentDate();
    const QString todas = QStringLiteral("Todas");
    // Combo index i holds professional key i+1 (see iniciarVista), so index 2 filters by
    // professional 3; choosing the "Todas" entry sets the flag for all professionals.
    const listasInicio::filtroProfesional filtroCitas{ui->comboboxProfesionales->currentIndex() + 1,
                                                      ui->comboboxProfesionales->currentText()
                                                          == todas};
    const listasInicio::filtroProfesional filtroEspera{ui->comboBox->currentIndex() + 1,
                                                       ui->comboBox->currentText() == todas};
    const listasInicio::seleccionInicio seleccion
        = listasInicio::seleccionar(settings->mapaMujeres, hoy, filtroCitas, filtroEspera);

    rellenarTablaCitas(seleccion.proximasCitas);
    rellenarListaEspera(seleccion.listaEspera);

    // The table first gets one row per grant; each later kind grows the row count and writes from
    // where the previous kind ended. With 3 grants, 2 orders and 1 ATENPRO record, the rows are
    // 0-2, 3-4 and 5.
    prepararTabla(ui->tableVigencias,
                  {QStringLiteral("Id"), QStringLiteral("Nombre"),
                   QStringLiteral("Dias Fin Vigencia"), QStringLiteral("Tipo")},
                  seleccion.ayudas.size());
    rellenarVigenciasAyudas(seleccion.ayudas);
    int fila = ui->tableVigencias->rowCount();
    ui->tableVigencias->setRowCount(fila + seleccion.ordenes.size());
    rellenarVigenciasOrdenes(seleccion.ordenes, fila);
    fila = ui->tableVigencias->rowCount();
    ui->tableVigencias->setRowCount(fila + seleccion.atenpro.size());
    rellenarVigenciasAtenpro(seleccion.atenpro, fila);
    // Numeric and stable: the soonest first, grants before orders before ATENPRO.
    ui->tableVigencias->sortItems(2, Qt::AscendingOrder);
    ui->tableVigencias->resizeColumnsToContents();
}

void MainWindow::rellenarTablaCitas(QList<objetoAuxiliar::datosCita> lista)
{
    // filasProximasCitas turns the appointments into table rows using the women and the
    // professional names.
    const QList<listasInicio::filaInicio> filas = listasInicio::filasProximasCitas(
        lista, settings->mapaMujeres, settings->mapaTipoProfesional);
    prepararTabla(ui->tableCitas,
                  {QStringLiteral("Id"), QStringLiteral("Nombre"), QStringLiteral("Fecha y Hora"),
                   QStringLiteral("Profesional")},
                  filas.size());
    for (int i = 0; i < filas.size(); ++i)
        escribirFila(ui->tableCitas, i, filas.at(i), false);
    ui->tableCitas->resizeColumnsToContents();
}

void MainWindow::rellenarListaEspera(QList<objetoAuxiliar::datosCita> lista)
{
    const QList<listasInicio::filaInicio> filas = listasInicio::filasListaEspera(
        lista, settings->mapaMujeres, settings->mapaTipoProfesional);
    prepararTabla(ui->tablaListaEspera,
                  {QStringLiteral("Id"), QStringLiteral("Nombre"), QStringLiteral("Creacion Cita"),
                   QStringLiteral("Profesional")},
                  filas.size());
    for (int i = 0; i < filas.size(); ++i)
        escribirFila(ui->tablaListaEspera, i, filas.at(i), false);
    ui->tablaListaEspera->resizeColumnsToContents();
}

void MainWindow::rellenarVigenciasAyudas(QList<objetoAuxiliar::ayudasEconomicas> lista)
{
    // Each filler wraps its list in a selection that holds only that kind, so filasVencimientos
    // makes rows of that kind alone.
    listasInicio::seleccionInicio parte;
    parte.ayudas = lista;
    escribirVencimientos(parte, 0);
}

void MainWindow::rellenarVigenciasOrdenes(QList<objetoAuxiliar::datosOrdenJudicial> lista,
                                          int firstRow)
{
    listasInicio::seleccionInicio parte;
    parte.ordenes = lista;
    escribirVencimientos(parte, firstRow);
}

void MainWindow::rellenarVigenciasAtenpro(QList<objetoAuxiliar::datosAtenpro> lista, int firstRow)
{
    listasInicio::seleccionInicio parte;
    parte.atenpro = lista;
    escribirVencimientos(parte, firstRow);
}

void MainWindow::escribirVencimientos(const listasInicio::seleccionInicio &parte, int primeraFila)
{
    // The days shown are counted from today's date.
    const auto filas
        = listasInicio::filasVencimientos(parte, settings->mapaMujeres, QDate::currentDate());
    for (int i = 0; i < filas.size(); ++i)
        escribirFila(ui->tableVigencias, primeraFila + i, filas.at(i), true);
}

void MainWindow::actualizarTablas(objetoAuxiliar::tipoLecturaDatos tipo)
{
    if (!settings)
        return;
    // A true result means the read failed; the user is told, and the lists are still refilled with
    // whatever was read.
    if (settings->leerDatos(tipo, QDate::currentDate()))
        settings->avisarErrorLectura();
    if (!usuarioSinRefresco())
        rellenarTablas();
}

void MainWindow::on_comboboxProfesionales_currentIndexChanged(QString)
{
    // The text argument is unused; the filters are read again from both combos in rellenarTablas.
    if (!usuarioSinRefresco())
        rellenarTablas();
}

void MainWindow::on_comboBox_currentIndexChanged(QString)
{
    // The text argument is unused; the filters are read again from both combos in rellenarTablas.
    if (!usuarioSinRefresco())
        rellenarTablas();
}

// ---------------------------------------------------------------------------
// Copying from the home tables
// ---------------------------------------------------------------------------

void MainWindow::setCopyTable(QTableWidget *table)
{
    // The context menu and the copy shortcut both end in copy.
    connect(table, &QWidget::customContextMenuRequested, this, &MainWindow::customMenuRequested);
    // Parented to the table so the Copy key copies the focused table only.
    connect(atajoCopiarSeleccion(table, Qt::WidgetWithChildrenShortcut), &QShortcut::activated,
            this, &MainWindow::copy);
}

void MainWindow::customMenuRequested(QPoint pos)
{
    // The sender is the table whose context menu was asked for; any other sender is ignored.
    auto *tabla = qobject_cast<QTableWidget *>(sender());
    if (!tabla)
        return;
    // The copy action of the menu goes to copy, which finds the table as that action's parent.
    connect(menuCopiarSeleccion(tabla, this, pos), &QAction::triggered, this, &MainWindow::copy);
}

void MainWindow::copy()
{
    // The table is taken as the sender's parent; a direct call, or a sender whose parent is no
    // table, passes null to copiarSeleccionTabla.
    QObject *origen = sender();
    copiarSeleccionTabla(origen ? qobject_cast<QTableWidget *>(origen->parent()) : nullptr);
}

// ---------------------------------------------------------------------------
// Buttons and double-clicks
// ---------------------------------------------------------------------------

bool MainWindow::puedeAbrirExpedientes() const
{
    return NuevoRegistroView::permitirAbrir(settings);
}

void MainWindow::abrirMujer(QTableWidgetItem *item, int tab)
{
    // The double-clicked item only gives the row; users who may not open case files get nothing.
    if (!item || !settings || !puedeAbrirExpedientes())
        return;
    QTableWidget *tabla = item->tableWidget();
    const QTableWidgetItem *celdaId = tabla->item(item->row(), 0);
    // The id is read from column 0 of that row, whichever cell was double-clicked; an unreadable
    // id gives 0.
    const quint64 id = celdaId ? celdaId->text().toULongLong() : 0;
    // An id that is not in the map gives a default record, whose indexDB is then passed to the
    // read.
    const int indexDB = settings->mapaMujeres.value(id).indexDB;
    // A case file read only in part must not be edited: a save would take
    // its missing records for new ones.
    if (settings->leerDatos(tipoLectura::Mujer, indexDB)) {
        settings->avisarErrorLectura();
        return;
    }
    // The check follows the read, because the re-read can remove a woman that another user
    // deleted.
    if (!settings->mapaMujeres.contains(id)) {
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("No se encuentra el expediente"),
            QStringLiteral("La mujer ya no está en la base de datos. Actualice las listas."),
            QMessageBox::Warning);
        return;
    }
    // The record is copied after the re-read, so the editor gets the fresh data.
    const objetoAuxiliar::datosMujer mujer = settings->mapaMujeres.value(id);

    // The editor has no parent and runs modally; this method returns only once it is closed.
    NuevoRegistroView editor(settings, nullptr);
    editor.cargarMujer(mujer, tab);
    editor.exec();
}

void MainWindow::on_tableCitas_itemDoubleClicked(QTableWidgetItem *item)
{
    abrirMujer(item, 4);
}

void MainWindow::on_tablaListaEspera_itemDoubleClicked(QTableWidgetItem *item)
{
    abrirMujer(item, 4);
}

void MainWindow::on_tableVigencias_itemDoubleClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    // Column 3 holds the kind of expiry, which pestannaVencimiento turns into the tab to open; an
    // empty cell passes an empty text.
    const QTableWidgetItem *tipo = item->tableWidget()->item(item->row(), 3);
    abrirMujer(item, listasInicio::pestannaVencimiento(tipo ? tipo->text() : QString()));
}

void MainWindow::on_configuracion_clicked()
{
    if (!settings)
        return;
    // The configuration dialog is the controller itself, prepared before each modal show.
    settings->prepararVista();
    settings->exec();
}

void MainWindow::on_nuevoRegistro_clicked()
{
    if (!puedeAbrirExpedientes())
        return;
    NuevoRegistroView editor(settings, nullptr);
    // Only users whose lists refresh get mujerGuardada, which re-reads the women and refills the
    // lists after a save.
    if (!usuarioSinRefresco())
        connect(&editor, &NuevoRegistroView::mujerGuardada, this, &MainWindow::mujerGuardada);
    editor.exec();
}

void MainWindow::on_Buscar_clicked()
{
    busquedaMujeres busqueda(settings, this);
    busqueda.exec();
    // Once the search window closes, the women are read again and the lists refilled.
    actualizarTablas(tipoLectura::Mujeres);
}

void MainWindow::on_busquedasIndexadasButton_clicked()
{
    busquedasIndexadas busqueda(settings, nullptr);
    busqueda.exec();
    // Once the search window closes, the women are read again and the lists refilled.
    actualizarTablas(tipoLectura::Mujeres);
}

void MainWindow::on_Informes_clicked()
{
    vistaInformes informes(settings, nullptr);
    informes.inicializarInforme();
    informes.exec();
}

void MainWindow::on_calendarButton_clicked()
{
    CalendarioMujeres calendario(settings, 0, nullptr);
    calendario.exec();
}

void MainWindow::on_updateTablas_clicked()
{
    // The refresh button re-reads every kind of record.
    actualizarTablas(tipoLectura::Todo);
}

void MainWindow::on_salidaButton_clicked()
{
    cerrarPrograma();
}

void MainWindow::mujerGuardada()
{
    actualizarTablas(tipoLectura::Mujeres);
}

void MainWindow::on_vencimientosDisenoIntervencion_clicked()
{
    // The plans are not read at start-up: every woman is read whole first.
    if (!settings || !settings->completarRegistros())
        return;
    // The revisions are computed from all women, after completarRegistros has read them whole.
    vencimientos ventana(
        listasInicio::revisionesProximas(settings->mapaMujeres, QDate::currentDate()), settings,
        nullptr);
    ventana.exec();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const int alto = event->size().height();
    // Below 700 pixels each table is capped near a quarter of the height: 600 gives int(139.5),
    // that is 139. Otherwise 16777215, Qt's largest widget size, lifts the cap.
    const int maximo = alto < 700 ? int(alto / 4.3) : 16777215;
    ui->tablaListaEspera->setMaximumHeight(maximo);
    ui->tableCitas->setMaximumHeight(maximo);
    ui->tableVigencias->setMaximumHeight(maximo);
}
