#include "exchange/ImportarDatos.h"
#include "ui_ImportarDatos.h"

#include "ExportarWord/ventanas/dialogosDocumento.h"
#include "casefile/NuevoRegistroView.h"
#include "core/registroLog.h"
#include "core/ventanas/avisoTextoPlano.h"
#include "exchange/reglas/libroImportacion.h"
#include "exchange/reglas/listadosImportacion.h"
#include "exchange/reglas/modeloTextos.h"
#include "office/libroExcel.h"
#include "search/reglas/listaResultados.h"
#include "settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>

#include <memory>

namespace {

using OA = objetoAuxiliar;
using resultadoImportacion::filaInforme;

// The busy pointer while it lives; it can be lifted for a question.
class cursorEspera
{
public:
    cursorEspera() { poner(); }
    ~cursorEspera() { quitar(); }
    void poner()
    {
        if (!puesto)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        puesto = true;
    }
    void quitar()
    {
        if (puesto)
            QApplication::restoreOverrideCursor();
        puesto = false;
    }

private:
    bool puesto = false;
};

// A message box without parent or title, with one button "Finalizar".
QMessageBox *cajaFinalizar(const QString &texto)
{
    auto *caja = new QMessageBox;
    caja->setText(texto);
    QPushButton *finalizar = caja->addButton(QStringLiteral("Finalizar"), QMessageBox::AcceptRole);
    caja->setDefaultButton(finalizar);
    return caja;
}

QString motivoDeGuardado(OA::tipoErrorBaseDatos resultado)
{
    switch (resultado) {
    case OA::Error_Base_Datos:
        return QStringLiteral("no se ha guardado: no se pudo abrir la base de datos o no hay "
                              "permiso para guardar");
    case OA::Mujer_Existe: return QStringLiteral("no se ha guardado: ya existe esa mujer");
    case OA::Mujer_Modificada:
        return QStringLiteral("no se ha guardado: otro puesto ha modificado su expediente desde "
                              "que se abrió el importador");
    case OA::Error_Ejecutar_Query:
        return QStringLiteral("no se ha guardado: la base de datos rechazó el guardado y no se "
                              "ha guardado nada de ella");
    case OA::Base_Datos_Ocupada:
        return QStringLiteral("no se ha guardado: otro puesto estaba usando la base de datos; "
                              "vuelva a intentarlo dentro de unos segundos");
    // No woman's save answers these: they are an appointment or event edit's.
    case OA::Fila_Modificada:
    case OA::Fila_Eliminada:
    case OA::Mujer_Guardada_Correctamente: break;
    }
    return QStringLiteral("no se ha guardado (resultado %1)").arg(int(resultado));
}

} // namespace

ImportarDatos::ImportarDatos(Settings *datos, QWidget *parent)
    : QDialog(parent)
    , controlador(datos)
    , ui(new Ui::ImportarDatos)
{
    ui->setupUi(this);
    ajustarTablas(1);
}

ImportarDatos::~ImportarDatos()
{
    delete ui;
}

// ---- Steps ---------------------------------------------------------------------

void ImportarDatos::ajustarTablas(unsigned char nuevo)
{
    QFrame *const marcos[] = {ui->Paso1, ui->Paso2, ui->Paso3, ui->Paso4, ui->Paso_Bexilo};
    for (QFrame *m : marcos)
        m->hide();
    QFrame *marco = nullptr;
    switch (nuevo) {
    case 1: marco = ui->Paso1; break;
    case 2: marco = ui->Paso2; break;
    case 3: marco = ui->Paso3; break;
    case 4: marco = ui->Paso4; break;
    case 10: marco = ui->Paso_Bexilo; break;
    default: break;
    }
    if (marco) {
        marco->show();
        // The tables want room; the other steps their own size.
        QSize tamano = marco->sizeHint();
        if (marco == ui->Paso2 || marco == ui->Paso3 || marco == ui->Paso_Bexilo)
            tamano = tamano.expandedTo(QSize(1100, 600));
        anchoPaso = tamano.width();
        altoPaso = tamano.height();
    }
    QSize objetivo(anchoPaso + 50,
                   altoPaso + 50 + ui->frameBotonesImportarDatos->sizeHint().height());
    const QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect disponible = pantalla ? pantalla->availableGeometry() : QRect();
    if (pantalla)
        objetivo = objetivo.boundedTo(disponible.size() - QSize(40, 80));
    resize(objetivo);
    // A window that grew past the screen's edge comes back inside it.
    if (pantalla && isVisible() && !disponible.contains(frameGeometry())) {
        QRect marco = frameGeometry();
        marco.moveCenter(disponible.center());
        move(marco.topLeft());
    }
}

void ImportarDatos::on_continuar_clicked()
{
    if (guardando)
        return;
    cursorEspera espera;
    if (paso == 3) {
        espera.quitar();
        if (!confirmarImportacion())
            return;
        espera.poner();
    }
    avanzar();
}

bool ImportarDatos::avanzar()
{
    const int indice = ui->tipoFichero->currentIndex();
    if (indice == 0) {
        if (paso == 10) {
            guardarImportacion();
            return true;
        }
        if (!importarBaseDatos())
            return false;
        paso = 10;
        ajustarTablas(paso);
        return true;
    }
    switch (paso) {
    case 1:
        if (!previsualizarFichero())
            return false;
        paso = 2;
        ajustarTablas(paso);
        return true;
    case 2:
        paso = 3;
        ajustarTablas(paso);
        if (tipoImportacion == 1)
            importarListadoMujeres();
        else
            importarBajas();
        return true;
    case 3:
        paso = 4;
        ajustarTablas(paso);
        guardarMujeresImportadas();
        return true;
    default: return false;
    }
}

void ImportarDatos::on_salir_clicked()
{
    close();
}

void ImportarDatos::closeEvent(QCloseEvent *evento)
{
    // Storing runs to its end: the wizard cannot be closed meanwhile.
    if (guardando) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void ImportarDatos::reject()
{
    if (!guardando)
        QDialog::reject();
}

void ImportarDatos::on_tipoFichero_activated(int index)
{
    ui->annoDatos->setEnabled(index != 0);
}

void ImportarDatos::on_seleccionarFichero_clicked()
{
    const QString fichero
        = QFileDialog::getOpenFileName(this, QStringLiteral("Cargar Excel Importacion Base Datos"),
                                       QString(), QStringLiteral("Excel (*.xlsx)"));
    if (!fichero.isEmpty())
        ui->pathFichero->setText(fichero);
}

void ImportarDatos::on_ficheroEjemploImportar_clicked()
{
    // The name always ends in ".xlsx", as the filter promises: a name typed
    // without it would give a file that neither Excel nor this wizard's own
    // chooser offers.
    const QString destino
        = pedirFicheroDestino(this, QStringLiteral("Base_Datos_Importar"),
                              QStringLiteral("Excel (*.xlsx)"), QStringLiteral("xlsx"));
    if (destino.isEmpty())
        return;
    const QString origen = ui->tipoFichero->currentIndex() == 0
        ? QStringLiteral(":/datos/ImportarExportar/ExcelImportacionDatos.xlsx")
        : QStringLiteral(":/datos/ImportarExportar/Ejemplo") + ui->tipoFichero->currentText()
            + QStringLiteral("BaseDatos") + ui->annoDatos->currentText() + QStringLiteral(".xlsx");
    // The copy never replaces an existing file.
    if (QFile::copy(origen, destino)
        && QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner))
        return;
    std::unique_ptr<QMessageBox> caja(cajaFinalizar(QStringLiteral("Error al Guardar el fichero")));
    caja->exec();
}

// ---- Reading ---------------------------------------------------------------------

void ImportarDatos::avisarLectura(const QString &detalle, const QString &motivo)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox caja;
    caja.setIcon(QMessageBox::Warning);
    caja.setText(motivo.isEmpty() ? QStringLiteral("No se ha podido leer el fichero") : motivo);
    caja.setInformativeText(detalle);
    comoTextoPlano(caja);
    caja.setStandardButtons(QMessageBox::Ok);
    caja.exec();
    QApplication::restoreOverrideCursor();
}

bool ImportarDatos::seguirSinPestanas(const QStringList &ajenas)
{
    const bool una = ajenas.size() == 1;
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox caja;
    caja.setIcon(QMessageBox::Warning);
    caja.setText(una ? QStringLiteral("El fichero tiene una hoja que no es de la plantilla de "
                                      "importación")
                     : QStringLiteral("El fichero tiene %1 hojas que no son de la plantilla de "
                                      "importación")
                           .arg(ajenas.size()));
    const QString consejo
        = QStringLiteral("Si continúa, se importa el resto del fichero y las filas de %1 se "
                         "quedan fuera: después no se podrán añadir importando el fichero "
                         "corregido, porque sus mujeres ya estarán guardadas.\nSi para la "
                         "importación, no se guarda nada: corrija %2 en el fichero y vuelva a "
                         "importarlo.")
              .arg(una ? QStringLiteral("esa hoja") : QStringLiteral("esas hojas"),
                   una ? QStringLiteral("el nombre de la hoja")
                       : QStringLiteral("los nombres de las hojas"));
    caja.setInformativeText(libroImportacion::avisosPestanasAjenas(ajenas).join(QLatin1Char('\n'))
                            + QStringLiteral("\n\n") + consejo);
    comoTextoPlano(caja);
    QPushButton *seguir = caja.addButton(una ? QStringLiteral("Continuar sin esa hoja")
                                             : QStringLiteral("Continuar sin esas hojas"),
                                         QMessageBox::AcceptRole);
    QPushButton *parar
        = caja.addButton(QStringLiteral("Parar la importación"), QMessageBox::RejectRole);
    caja.setDefaultButton(parar);
    caja.setEscapeButton(parar);
    caja.exec();
    QApplication::restoreOverrideCursor();
    return caja.clickedButton() == seguir;
}

void ImportarDatos::mostrarTabla(QTableView *vista, const resultadoImportacion::tablaTextos &textos,
                                 int columnas, bool editable)
{
    QAbstractItemModel *anterior = vista->model();
    vista->setModel(new modeloTextos(textos.cabeceras, textos.filas, columnas, editable, vista,
                                     textos.filasHoja));
    delete anterior;
    // Columns are fitted to what the first rows hold, and only a short table's
    // rows are fitted: measuring every cell of a big sheet takes seconds, and
    // its rows hold one line each.
    vista->horizontalHeader()->setResizeContentsPrecision(200);
    vista->resizeColumnsToContents();
    if (textos.filas.size() <= 200)
        vista->resizeRowsToContents();
}

std::unique_ptr<xlsx::Document> ImportarDatos::abrirLibro()
{
    const QString ruta = ui->pathFichero->text().trimmed();
    if (ruta.isEmpty()) {
        avisarLectura(QStringLiteral("No se ha elegido ningún fichero."));
        return nullptr;
    }
    auto libro = std::make_unique<xlsx::Document>(ruta);
    if (!libro->isLoadPackage()) {
        avisarLectura(libro->errorString());
        return nullptr;
    }
    return libro;
}

bool ImportarDatos::importarBaseDatos()
{
    tipoImportacion = ui->tipoFichero->currentIndex();
    const std::unique_ptr<xlsx::Document> abierto = abrirLibro();
    if (!abierto)
        return false;
    xlsx::Document &libro = *abierto;
    const QVector<libroImportacion::Hoja> &hojas = libroImportacion::hojas();
    const QString nadaImportado = QStringLiteral("No se ha importado nada del fichero.");
    // Tabs are found as the user may have named them. A tab of no sheet of the
    // template is not read, and said so; without "Mujeres", or with two tabs
    // for one sheet, nothing is read, and the user is told before any row is.
    const QStringList pestanas = libro.sheetNames();
    const QStringList ajenas = libroImportacion::pestanasAjenas(pestanas);
    const QStringList distintas = libroImportacion::pestanasDistintas(pestanas);
    if (!distintas.isEmpty()) {
        avisarLectura((distintas + libroImportacion::avisosPestanasAjenas(ajenas)
                       + QStringList{nadaImportado})
                          .join(QLatin1Char('\n')),
                      QStringLiteral("Las hojas del fichero no son las de la plantilla de "
                                     "importación"));
        return false;
    }
    // A big workbook takes a while: the window goes on answering meanwhile,
    // with nothing in it to press.
    bloquear(true);
    const resultadoImportacion::avance avance = [] { QCoreApplication::processEvents(); };
    QVector<resultadoImportacion::tablaTextos> textos;
    QStringList rechazadas;
    bool danadas = false;
    for (const libroImportacion::Hoja &h : hojas) {
        textos.append(libroImportacion::leerHoja(libro, h, avance));
        if (!textos.last().error.isEmpty())
            rechazadas.append(textos.last().error);
        danadas = danadas || textos.last().danada;
    }
    // An absent child sheet reads as empty; one that cannot be read, or is
    // not laid out as the template, refuses the whole file: its rows would
    // have no woman to join, or its women would come in without them, and a
    // second import refuses women already stored together with their rows.
    // Every such sheet is named, so that one correction is enough. A file
    // whose sheets were read but have other columns is not said to be unread.
    if (!rechazadas.isEmpty()) {
        bloquear(false);
        rechazadas.append(nadaImportado);
        avisarLectura(rechazadas.join(QLatin1Char('\n')),
                      danadas ? QString()
                              : QStringLiteral("Las columnas del fichero no son las de la "
                                               "plantilla de importación"));
        return false;
    }
    // A misspelt tab would leave its rows out for good: the user is asked
    // now, while nothing is stored, and not only told in the end box.
    if (!ajenas.isEmpty()) {
        bloquear(false);
        if (!seguirSinPestanas(ajenas))
            return false;
        bloquear(true);
    }
    hojasAjenas = ajenas;

    celdasImportacion::listasInstalacion listas;
    if (controlador) {
        listas.profesionales = controlador->mapaTipoProfesional;
        listas.centrosSalud = controlador->mapaCentrosSalud;
    }
    tomarLectura(libroImportacion::leerLibro(textos, mujeresExistentes, listas, avance));

    QTableView *const vistas[]
        = {ui->tableMujeresBexilo,       ui->tableBexilo_agresores, ui->tableBexilo_ayudas,
           ui->tableBexilo_emergencias,  ui->tableBexilo_citas,     ui->tableBexilo_dependientes,
           ui->tableBexilo_derivaciones, ui->tableBexilo_atenpro,   ui->tableBexilo_ordenes,
           ui->tableBexilo_violencias};
    for (int i = 0; i < hojas.size(); ++i)
        mostrarTabla(vistas[i], textos.at(i), hojas.at(i).columnasMostradas, false);
    bloquear(false);
    return true;
}

bool ImportarDatos::previsualizarFichero()
{
    tipoImportacion = ui->tipoFichero->currentIndex();
    const listadosImportacion::tipoListado &tipo = tipoImportacion == 1
        ? listadosImportacion::listadoMujeres()
        : listadosImportacion::listadoBajas();
    const std::unique_ptr<xlsx::Document> abierto = abrirLibro();
    if (!abierto)
        return false;
    xlsx::Document &libro = *abierto;
    const resultadoImportacion::tablaTextos vista
        = listadosImportacion::leerVistaPrevia(libro, tipo);
    if (!vista.presente) {
        avisarLectura(libro.errorString());
        return false;
    }
    // A sheet without any value leaves the preview without a table.
    if (vista.cabeceras.isEmpty()) {
        QAbstractItemModel *anterior = ui->tablePreview->model();
        ui->tablePreview->setModel(nullptr);
        delete anterior;
        return true;
    }
    mostrarTabla(ui->tablePreview, vista, tipo.columnas, true);
    return true;
}

void ImportarDatos::tomarLectura(const resultadoImportacion::resultadoLectura &lectura)
{
    for (auto it = lectura.mujeres.cbegin(); it != lectura.mujeres.cend(); ++it) {
        mujeresImportadas.insert(it.key(), it.value());
        origen.insert(it.key(), lectura.origen.value(it.key()));
    }
    informe.append(lectura.informe);
    expedienteRepetido.unite(lectura.expedienteRepetido);
}

resultadoImportacion::generadorIds ImportarDatos::idsNuevos() const
{
    // The ids already taken: every stored woman's and every one read so far.
    QSet<quint64> ocupados;
    for (auto it = mujeresExistentes.keyBegin(); it != mujeresExistentes.keyEnd(); ++it)
        ocupados.insert(*it);
    for (auto it = mujeresImportadas.keyBegin(); it != mujeresImportadas.keyEnd(); ++it)
        ocupados.insert(*it);
    return resultadoImportacion::generadorIds(ocupados);
}

void ImportarDatos::mostrarLeidas()
{
    QList<OA::datosMujer> lista = mujeresImportadas.values();
    mostrarListaMujeres(&lista);
    ui->numMujeres->setText(QString::number(mujeresImportadas.size()));
}

void ImportarDatos::importarListadoMujeres()
{
    resultadoImportacion::generadorIds ids = idsNuevos();
    tomarLectura(listadosImportacion::leerListadoMujeres(
        resultadoImportacion::textosModelo(ui->tablePreview->model()), mujeresExistentes, ids));
    mostrarLeidas();
}

void ImportarDatos::importarBajas()
{
    resultadoImportacion::generadorIds ids = idsNuevos();
    tomarLectura(listadosImportacion::leerBajas(
        resultadoImportacion::textosModelo(ui->tablePreview->model()), mujeresExistentes, ids,
        controlador ? controlador->nombresProfesionalesBajas : QStringList(),
        controlador ? controlador->mapaTipoProfesional : QMap<int, QString>()));
    mostrarLeidas();
}

quint64 ImportarDatos::buscarIdExpediente(QString &expediente)
{
    return listadosImportacion::buscarIdExpediente(expediente, mujeresExistentes);
}

// ---- The list of step 3 ----------------------------------------------------------

void ImportarDatos::mostrarListaMujeres(QList<OA::datosMujer> *lista)
{
    // The same row as the searches' result list.
    QTableWidget *tabla = ui->tableWidget;
    tabla->clear();
    const QStringList cabeceras = listaResultados::cabeceras();
    tabla->setColumnCount(cabeceras.size());
    tabla->setHorizontalHeaderLabels(cabeceras);
    tabla->setRowCount(lista ? lista->size() : 0);
    if (!lista)
        return;
    for (int f = 0; f < lista->size(); ++f) {
        const QStringList textos = listaResultados::fila(lista->at(f));
        for (int c = 0; c < textos.size(); ++c)
            tabla->setItem(f, c, new QTableWidgetItem(textos.at(c)));
    }
    tabla->resizeColumnsToContents();
}

void ImportarDatos::on_tableWidget_itemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || guardando)
        return;
    const QTableWidgetItem *primera = ui->tableWidget->item(item->row(), 0);
    const quint64 id = primera ? primera->text().toULongLong() : 0;
    // The editor works on a copy, in preview mode: it offers no save, closure,
    // booking or document, so nothing reaches the store or the imported women.
    NuevoRegistroView editor(controlador, nullptr);
    editor.cargarMujer(mujeresImportadas.value(id, OA::datosMujer()), 0);
    editor.modoVistaPrevia(true);
    editor.exec();
}

bool ImportarDatos::confirmarImportacion()
{
    QMessageBox caja;
    caja.setText(
        QStringLiteral("Se va a realizar la Importacion a la Base de Datos, ¿Estas Seguro?"));
    QPushButton *si = caja.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    QPushButton *no = caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    caja.setDefaultButton(no);
    caja.setEscapeButton(no);
    caja.exec();
    return caja.clickedButton() == si;
}

// ---- Storing -----------------------------------------------------------------------

void ImportarDatos::bloquear(bool activo)
{
    guardando = activo;
    ui->continuar->setEnabled(!activo);
    ui->salir->setEnabled(!activo);
    ui->tableWidget->setEnabled(!activo);
}

void ImportarDatos::mostrarProgreso(int hechas, int total)
{
    ui->progressBar->setRange(0, total);
    ui->progressBar->setValue(hechas);
    ui->progressBar->setFormat(QStringLiteral("%1/%2").arg(hechas).arg(total));
    QCoreApplication::processEvents();
}

void ImportarDatos::guardarImportacion()
{
    paso = 4;
    ajustarTablas(paso);
    guardarConProgreso(mujeresImportadas.values());
}

void ImportarDatos::guardarMujeresImportadas()
{
    // In one pass, as the own workbook. A list's new woman cannot share a case
    // number with a loaded one (her row would update that woman instead) and a
    // list brings no DNI: her only duplicates are other rows of the list, found
    // when it was read. They are stored all the same, and logged as the store's
    // duplicate check logs them.
    if (controlador)
        for (quint64 id : qAsConst(expedienteRepetido))
            escribirLog(tipoLog::Errores,
                        QStringLiteral("Error Numero de Expediente Repetido: ")
                            + mujeresImportadas.value(id).numeroExpedienteMunicipal,
                        controlador->pathLog);
    guardarConProgreso(mujeresImportadas.values());
}

void ImportarDatos::guardarConProgreso(const QList<OA::datosMujer> &lista)
{
    const int total = lista.size();
    bloquear(true);
    mostrarProgreso(0, total);
    QList<OA::tipoErrorBaseDatos> resultados;
    if (controlador)
        controlador->guardarMujeres(lista, &resultados,
                                    [this, total](int hechas) { mostrarProgreso(hechas, total); });
    int guardadas = 0;
    ocupadas = 0;
    for (int i = 0; i < total; ++i) {
        const OA::tipoErrorBaseDatos resultado = resultados.value(i, OA::Error_Base_Datos);
        if (resultado == OA::Mujer_Guardada_Correctamente) {
            ++guardadas;
            continue;
        }
        if (resultado == OA::Base_Datos_Ocupada)
            ++ocupadas;
        const quint64 id = lista.at(i).id;
        const resultadoImportacion::origenMujer o = origen.value(id);
        informe.append(
            {filaInforme::Fallo, o.hoja, o.fila,
             o.referencia.isEmpty() ? resultadoImportacion::referenciaId(id) : o.referencia,
             motivoDeGuardado(resultado)});
    }
    terminar(guardadas, total);
}

void ImportarDatos::terminar(int guardadas, int total)
{
    // The box lists the first rows of the report and says how many more there
    // are: thousands of lines make a box nobody reads, and one that takes long
    // to show. Every row refused or failed still goes to the log.
    constexpr int maximoDetalles = 200;
    QStringList detalles;
    int sinMostrar = 0;
    auto detallar = [&](const QString &linea) {
        if (detalles.size() < maximoDetalles)
            detalles.append(linea);
        else
            ++sinMostrar;
    };
    // Tabs of no sheet of the template: their rows, whatever they hold, were
    // not imported, and no row count says so.
    if (controlador)
        for (const QString &pestana : qAsConst(hojasAjenas))
            escribirLog(tipoLog::Errores,
                        QStringLiteral("Importacion: ")
                            + libroImportacion::avisoPestanaAjena(pestana),
                        controlador->pathLog);
    int problemas = 0;
    for (const filaInforme &f : qAsConst(informe)) {
        const QString texto = resultadoImportacion::textoFila(f);
        if (f.tipo == filaInforme::Aviso) {
            detallar(QStringLiteral("Aviso: ") + texto);
            continue;
        }
        ++problemas;
        detallar((f.tipo == filaInforme::Fallo ? QStringLiteral("Fallo: ")
                                               : QStringLiteral("Rechazada: "))
                 + texto);
        if (controlador)
            escribirLog(tipoLog::Errores, QStringLiteral("Importacion: ") + texto,
                        controlador->pathLog);
    }
    if (controlador)
        escribirLog(tipoLog::Modificacion_Datos,
                    QStringLiteral("Importacion terminada: %1 de %2 mujeres guardadas, %3 filas "
                                   "rechazadas o con fallo")
                        .arg(guardadas)
                        .arg(total)
                        .arg(problemas),
                    controlador->pathLog);

    QApplication::setOverrideCursor(Qt::ArrowCursor);
    std::unique_ptr<QMessageBox> caja(cajaFinalizar(QStringLiteral("Importacion terminada")));
    QString resumen = QStringLiteral("Mujeres guardadas: %1 de %2.\nFilas rechazadas o que no se "
                                     "han podido guardar: %3.")
                          .arg(guardadas)
                          .arg(total)
                          .arg(problemas);
    // In sight, not among the details: why women were not stored when it was
    // no fault of theirs, and rows the counts above do not cover.
    if (ocupadas > 0)
        resumen += QLatin1Char('\n')
            + (ocupadas == 1 ? QStringLiteral("1 mujer no se ha guardado porque otro puesto "
                                              "estaba usando la base de datos")
                             : QStringLiteral("%1 mujeres no se han guardado porque otro puesto "
                                              "estaba usando la base de datos")
                                   .arg(ocupadas))
            + QStringLiteral(": espere unos segundos y vuelva a importar el fichero.");
    for (const QString &aviso : libroImportacion::avisosPestanasAjenas(hojasAjenas))
        resumen += QLatin1Char('\n') + aviso;
    caja->setInformativeText(resumen);
    comoTextoPlano(*caja);
    if (sinMostrar > 0)
        detalles.append(sinMostrar == 1 ? QStringLiteral("Y 1 fila más.")
                                        : QStringLiteral("Y %1 filas más.").arg(sinMostrar));
    if (!detalles.isEmpty())
        caja->setDetailedText(detalles.join(QLatin1Char('\n')));
    caja->exec();
    QApplication::restoreOverrideCursor();
    bloquear(false);
    close();
}
