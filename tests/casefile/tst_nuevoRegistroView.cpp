// The case-file editor over a controller on a temporary installation: a new
// case file, the lists filled from the parameter maps, rights by user type,
// the first appointment filter, the appointment buttons and the preview, the
// field rules as the widgets bind them, closing and reopening a case, leaving
// without saving, the table copy and the room the window needs.

#include <QtTest>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QXmlStreamReader>

#include "casefile/NuevoRegistroView.h"
#include "casefile/reglas/reglasExpediente.h"
#include "core/funcionesGlobales.h"
#include "dialogosPrueba.h"
#include "entornoPruebas.h"
#include "registrosPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::widget;
using Mapa = QMap<int, QString>;

// Lets QTest::addColumn<Mapa> and QFETCH carry the map through QVariant in listasDesdeMapas;
// without the declaration those data-driven rows do not compile.
Q_DECLARE_METATYPE(Mapa)

namespace {

// Id of Ana's case file, reached only through ana(); nuevoExpediente does not use it, since a new
// file takes its id from the clock.
const quint64 idAna = 1700000001000ULL;

// Ana's stored case file, open, as the store hands it back.
OA::datosMujer ana(bool cerrada = false)
{
    // Starts from the shared test record and then overrides only the fields the editor tests below
    // depend on.
    OA::datosMujer m = pruebas::mujer(idAna, QStringLiteral("Ana"), QStringLiteral("Uno"), 1);
    m.indexDB = 7;
    m.estadoEnBaseDatos = 0;
    // Closure record id 3 is the same id that baja() gives, so both describe one closure record of
    // this case file.
    m.baja.id = 3;
    // ana(true) yields a closed file; botonesDeCita uses it to check that appointments are locked
    // and that the closure button reads "Dar de Alta".
    m.baja.baja = cerrada;
    return m;
}

// Closure record passed to the editor's addBaja slot in cerrarYReabrir; with cerrada true the case
// closes, with false it reopens, and the remaining fields are fixed values so both calls differ
// only in that flag.
OA::datosBaja baja(bool cerrada)
{
    OA::datosBaja b;
    b.id = 3;
    b.estadoEnBaseDatos = 2;
    b.fechaBajaExpediente = QDate(2024, 5, 2);
    b.profesionalBaja = 2;
    b.motivoBaja = OA::Abandono;
    b.baja = cerrada;
    b.fechaBaja = QDate(2024, 5, 3);
    return b;
}

// Looks a widget up by object name and reports isEnabled; most tests phrase their rights and rule
// checks through it.
bool habilitado(const QObject *raiz, const QString &nombre)
{
    return widget<QWidget>(raiz, nombre)->isEnabled();
}

// Selects rows [desde, hasta] of a table as one block.
void seleccionarFilas(QTableWidget *tabla, int desde, int hasta)
{
    // The range spans every column, so whole rows are selected; with true it adds a range and
    // keeps earlier ones, which copiarBloqueDeFilas relies on to build several separate ranges.
    // Example: desde 1, hasta 3 on six columns selects (1,0)-(3,5).
    tabla->setRangeSelected(QTableWidgetSelectionRange(desde, 0, hasta, tabla->columnCount() - 1),
                            true);
}

// Fills a table with texts "f<row>c<column>".
void rellenar(QTableWidget *tabla, int filas)
{
    // The row count is set before the items so every setItem lands on an existing cell; the column
    // count is whatever the form gives the table, so for row 2, column 3 the text is "f2c3", the
    // pattern every expected clipboard string is built from.
    tabla->setRowCount(filas);
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < tabla->columnCount(); ++c)
            tabla->setItem(f, c, new QTableWidgetItem(QStringLiteral("f%1c%2").arg(f).arg(c)));
}

// Asks the table for its context menu and returns the menu that popped up;
// menus closed before are gone by then.
QMenu *menuDe(QWidget *editor, QTableWidget *tabla)
{
    // A test without a running event loop never processes deleteLater, so without this flush a
    // menu from an earlier call would still be a child and the count below would be two.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Emitting the signal directly reaches the editor's menu handler without showing the table or
    // sending a real right-click; the point is just a position inside the viewport.
    emit tabla->customContextMenuRequested(QPoint(5, 5));
    const QList<QMenu *> menus = editor->findChildren<QMenu *>();
    // Zero menus or more than one both yield nullptr, which the callers' QVERIFY(menu) turns into
    // a failure.
    return menus.size() == 1 ? menus.first() : nullptr;
}

} // namespace

// Qt Test runs initTestCase once, init before each private slot, each slot as a test (those with a
// _data twin once per row) and cleanupTestCase at the end.
class tst_nuevoRegistroView : public QObject
{
    Q_OBJECT

private:
    // Owns the temporary installation and its settings for the whole run; held by pointer so
    // cleanupTestCase can destroy it before the application goes away.
    std::unique_ptr<pruebas::EntornoSettings> entorno;

    Settings *settings() const { return entorno->settings(); }

private slots:
    void initTestCase()
    {
        // A failing QVERIFY in initTestCase makes Qt Test skip every test function, so nothing
        // runs on a half-built installation.
        QVERIFY(pruebas::prepararEntorno());
        entorno = std::make_unique<pruebas::EntornoSettings>(OA::Admin);
    }
    void init()
    {
        // derechos and primerFiltro log in with other user types and professionals, so each test
        // starts again as Admin with professional 1.
        entorno->iniciarSesion(OA::Admin, 1);
        // centroSaludPorInstalacion changes the installation kind; resetting it to 1 keeps centre
        // index 3 as the "other" centre that cerrarYReabrir and the centroSaludOtro row of
        // dependencias expect.
        settings()->datosInstalacion.tipoInstalacion = 1;
    }
    void cleanupTestCase() { entorno.reset(); }

    void nuevoExpediente()
    {
        // Created before the editor so any dialog the constructor might open is caught and
        // recorded in inesperados, checked at the end.
        pruebas::ConductorDialogos conductor;
        const int lineasLog = entorno->lineasLog().size();
        // The new id must fall between these two clock readings taken around construction, which
        // shows it is read from the current time in milliseconds.
        const quint64 antes = quint64(OA::tiempoActualMs());
        NuevoRegistroView editor(settings());
        const quint64 despues = quint64(OA::tiempoActualMs());

        QCOMPARE(editor.windowTitle(), QStringLiteral("Nuevo Registro"));
        // A new file's save button reads "Añadir"; a loaded file's reads "Guardar", as
        // botonesDeCita checks.
        QCOMPARE(pruebas::leer(&editor, "nuevoRegistro"), QStringLiteral("Añadir"));
        // Hidden for a new file because there is no stored case to close yet; it shows once a file
        // is loaded, as derechos checks.
        QVERIFY(widget<QPushButton>(&editor, "bajaButton")->isHidden());
        QVERIFY(editor.windowFlags() & Qt::WindowMaximizeButtonHint);
        const quint64 id = pruebas::leer(&editor, "idBox").toULongLong();
        QVERIFY(id >= antes && id <= despues);
        QVERIFY(!habilitado(&editor, "idBox"));
        // The entry date starts as today; the birth date and every date below start as 1 January
        // 1900.
        QCOMPARE(widget<QDateEdit>(&editor, "fechaAltaSistema")->date(), QDate::currentDate());
        QCOMPARE(widget<QDateEdit>(&editor, "fechaNacimiento")->date(), QDate(1900, 1, 1));
        // Every other date of a new case file is the records' unset date.
        for (const char *fecha :
             {"asesoriaJuridicaAlta", "asesoriaJuridicaBaja", "asesoriaAtencionSocialAlta",
              "asesoriaAtencionSocialBaja", "asesoriaPsicologicaAlta", "asesoriaPsicologicaBaja",
              "asesoriaPsicologicaInfantilMunicipalAlta",
              "asesoriaPsicologicaInfantilMunicipalBaja",
              "asesoriaPsicologicaInfantilItineranteAlta",
              "asesoriaPsicologicaInfantilItineranteBaja", "fechaAltaAtenpro", "fechaBajaAtenpro",
              "fechaVencimientoAtenpro", "fechaActivacionVIOPET"})
            QVERIFY2(widget<QDateEdit>(&editor, fecha)->date() == QDate(1900, 1, 1), fecha);
        QCOMPARE(pruebas::leer(&editor, "listaProvincia"), QStringLiteral("Tarsel"));
        QCOMPARE(widget<QTabWidget>(&editor, "tabWidget")->currentIndex(), 0);
        // Every column of the child tables shares the width.
        for (const char *tabla : {"tablaAgresor", "tablaCitas", "tablaAyudas", "tablaFicheros",
                                  "tablaPlanIndividualizado"}) {
            // Only section 0 is checked, as a sample of the stretch mode set on the header.
            QHeaderView *cabecera = widget<QTableWidget>(&editor, tabla)->horizontalHeader();
            QVERIFY2(cabecera->sectionResizeMode(0) == QHeaderView::Stretch, tabla);
        }
        // Building the editor logs nothing and asks nothing.
        QCOMPARE(entorno->lineasLog().size(), lineasLog);
        // Any dialog caught while building would be listed here.
        QVERIFY(conductor.inesperados.isEmpty());
    }

    void listasDesdeMapas_data()
    {
        QTest::addColumn<Mapa>("mapa");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("actual");
        Mapa conHueco;
        conHueco.insert(0, QStringLiteral("Centro A"));
        conHueco.insert(1, QStringLiteral("Centro B"));
        conHueco.insert(3, QStringLiteral("Centro D"));
        // Three entries: key 2 is an empty item, key 3 is past the size.
        QTest::newRow("con hueco") << conHueco << QStringList{"Centro A", "Centro B", ""} << 0;
        // An empty map gives an empty combo, whose currentIndex is -1 in Qt, hence -1 in the
        // actual column.
        QTest::newRow("vacio") << Mapa() << QStringList() << -1;
    }
    void listasDesdeMapas()
    {
        QFETCH(Mapa, mapa);
        QFETCH(QStringList, items);
        // The settings are shared by every test, so both maps are swapped in only for the
        // constructor and restored right after; the editor has already filled its lists by then.
        const Mapa centros = settings()->mapaCentrosSalud;
        const Mapa profesionales = settings()->mapaTipoProfesional;
        settings()->mapaCentrosSalud = mapa;
        settings()->mapaTipoProfesional = mapa;
        NuevoRegistroView editor(settings());
        settings()->mapaCentrosSalud = centros;
        settings()->mapaTipoProfesional = profesionales;

        // Both lists are filled by the same rule, so both must show the same items.
        for (const char *nombre : {"centroSaludBox", "profesionalCitaBox"}) {
            auto *combo = widget<QComboBox>(&editor, nombre);
            QStringList vistos;
            for (int i = 0; i < combo->count(); ++i)
                vistos << combo->itemText(i);
            QCOMPARE(vistos, items);
        }
        // With items the first one is current (index 0); with none the index is -1.
        QTEST(widget<QComboBox>(&editor, "centroSaludBox")->currentIndex(), "actual");
    }

    void completadores()
    {
        NuevoRegistroView editor(settings());
        QCompleter *paises = widget<QLineEdit>(&editor, "paisNacimiento")->completer();
        QVERIFY(paises);
        // Pointer equality: the birth country and the region of origin share one completer object.
        QCOMPARE(widget<QLineEdit>(&editor, "regionOrigencomboBox")->completer(), paises);
        QCOMPARE(paises->caseSensitivity(), Qt::CaseInsensitive);
        auto *modelo = qobject_cast<QStringListModel *>(paises->model());
        QVERIFY(modelo);
        QCOMPARE(modelo->stringList(), listaPaises());
        // An uppercase prefix still matches because completion ignores case; "España" is the first
        // completion, and at least two entries start with that prefix.
        paises->setCompletionPrefix(QStringLiteral("ESPA"));
        QVERIFY(paises->completionCount() >= 2);
        QCOMPARE(paises->currentCompletion(), QStringLiteral("España"));

        QCompleter *provincias = widget<QLineEdit>(&editor, "listaProvincia")->completer();
        // The provinces have a completer of their own, distinct from the countries'.
        QVERIFY(provincias && provincias != paises);
        QCOMPARE(provincias->caseSensitivity(), Qt::CaseInsensitive);
        provincias->setCompletionPrefix(QStringLiteral("alba"));
        QCOMPARE(provincias->currentCompletion(), QStringLiteral("Albacete"));
    }

    void derechos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("edita");
        QTest::addColumn<bool>("guarda");
        // Admin, User and Limit may edit and save; Dev edits but cannot save; View and Fail can do
        // neither.
        QTest::newRow("Admin") << int(OA::Admin) << true << true;
        QTest::newRow("User") << int(OA::User) << true << true;
        QTest::newRow("Limit") << int(OA::Limit) << true << true;
        QTest::newRow("Dev") << int(OA::Dev) << true << false;
        QTest::newRow("View") << int(OA::View) << false << false;
        QTest::newRow("Fail") << int(OA::Fail) << false << false;
    }
    void derechos()
    {
        QFETCH(int, tipo);
        QFETCH(bool, edita);
        QFETCH(bool, guarda);
        entorno->iniciarSesion(quint8(tipo), 1);

        // Rights are checked on a new file and on a loaded one, since both construction and
        // loading set them.
        NuevoRegistroView nuevo(settings());
        QCOMPARE(habilitado(&nuevo, "nombre"), edita);
        QCOMPARE(habilitado(&nuevo, "tablaViolencias"), edita);
        QCOMPARE(habilitado(&nuevo, "nuevoRegistro"), guarda);

        NuevoRegistroView editor(settings());
        editor.cargarMujer(ana(), 0);
        QCOMPARE(habilitado(&editor, "nombre"), edita);
        QCOMPARE(habilitado(&editor, "escalaRiesgo"), edita);
        QCOMPARE(habilitado(&editor, "nuevoRegistro"), guarda);
        // The closure button follows the edit right, not the save right: a Dev user can close a
        // case but not save it.
        QCOMPARE(habilitado(&editor, "bajaButton"), edita);
        QCOMPARE(habilitado(&editor, "nuevaCitaGrupal"), edita);
        // A read-only file still opens its attached files and filters its
        // appointments.
        QVERIFY(habilitado(&editor, "tablaFicheros"));
        QVERIFY(habilitado(&editor, "profesionalCitaBox"));
        QVERIFY(habilitado(&editor, "cancelar"));
        // The closure button is shown for every user type once a file is loaded, even where it is
        // disabled.
        QVERIFY(!widget<QPushButton>(&editor, "bajaButton")->isHidden());
    }

    void primerFiltro_data()
    {
        QTest::addColumn<int>("profesional");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<bool>("hoja");
        // The row names below assume kind 0 is "Desconocido" and kind 10 is "Otros"; the checks
        // stop the test if the parameter list says otherwise.
        const Mapa &m = pruebas::listaParametros(QStringLiteral("TipoProfesional"));
        QCOMPARE(m.value(0), QStringLiteral("Desconocido"));
        QCOMPARE(m.value(10), QStringLiteral("Otros"));
        // Unknown and "Otros" professionals see every appointment and get no follow-up sheet
        // button; a listed kind filters on its own name and gets the button.
        QTest::newRow("Desconocido") << 0 << "Todas" << false;
        QTest::newRow("Otros") << 10 << "Todas" << false;
        QTest::newRow("tipo propio") << 3 << m.value(3) << true;
        // A kind missing from the list leaves the filter without a current item, yet the button is
        // still shown.
        QTest::newRow("fuera de la lista") << 25 << QString() << true;
    }
    void primerFiltro()
    {
        QFETCH(int, profesional);
        QFETCH(bool, hoja);
        // The second argument is the professional kind the editor reads for its first filter.
        entorno->iniciarSesion(OA::User, profesional);
        NuevoRegistroView editor(settings());
        QTEST(widget<QComboBox>(&editor, "profesionalCitaBox")->currentText(), "filtro");
        if (profesional == 25)
            QCOMPARE(widget<QComboBox>(&editor, "profesionalCitaBox")->currentIndex(), -1);
        // hoja true means the follow-up sheet button must be visible.
        QCOMPARE(!widget<QPushButton>(&editor, "GenerarHojaSeguimiento")->isHidden(), hoja);
    }

    void botonesDeCita()
    {
        const QString guardar
            = QStringLiteral("Guarde primero el expediente: las citas se guardan al momento");
        // On a new file both appointment buttons are off and the tooltip tells the user to save
        // first.
        NuevoRegistroView editor(settings());
        for (const char *boton : {"nuevaCita", "nuevaCitaGrupal"}) {
            QVERIFY2(!habilitado(&editor, boton), boton);
            QCOMPARE(widget<QPushButton>(&editor, boton)->toolTip(), guardar);
        }
        // Once a stored file is loaded the buttons are on and the tooltip is cleared.
        editor.cargarMujer(ana(), 4);
        for (const char *boton : {"nuevaCita", "nuevaCitaGrupal"}) {
            QVERIFY2(habilitado(&editor, boton), boton);
            QVERIFY(widget<QPushButton>(&editor, boton)->toolTip().isEmpty());
        }

        NuevoRegistroView cerrada(settings());
        // A closed file keeps its appointment buttons off even for an Admin.
        cerrada.cargarMujer(ana(true), 4);
        QVERIFY(!habilitado(&cerrada, "nuevaCita"));
        QVERIFY(!habilitado(&cerrada, "nuevaCitaGrupal"));
        QCOMPARE(pruebas::leer(&cerrada, "bajaButton"), QStringLiteral("Dar de Alta"));
        QCOMPARE(pruebas::leer(&cerrada, "nuevoRegistro"), QStringLiteral("Guardar"));
        QVERIFY(!habilitado(&cerrada, "nombre"));
        // Fields are locked but saving stays enabled, so a closed file can still be stored.
        QVERIFY(habilitado(&cerrada, "nuevoRegistro"));
    }

    void vistaPrevia()
    {
        NuevoRegistroView editor(settings());
        editor.cargarMujer(ana(), 0);
        // Preview hides saving, closing and the assessment, risk and plan report buttons but keeps
        // the follow-up sheet, the minor's plan and cancel.
        editor.modoVistaPrevia(true);
        for (const char *oculto : {"nuevoRegistro", "bajaButton", "generarInformeEvaluacionInicial",
                                   "generarInformeRiesgos", "generarPlanIndividualizado"})
            QVERIFY2(widget<QWidget>(&editor, oculto)->isHidden(), oculto);
        for (const char *visible :
             {"GenerarHojaSeguimiento", "generarPlanIndividualizadoMenor", "cancelar"})
            QVERIFY2(!widget<QWidget>(&editor, visible)->isHidden(), visible);
        // Preview does not lock the fields; only the appointment buttons go off, with their own
        // tooltip.
        QVERIFY(habilitado(&editor, "nombre"));
        QVERIFY(habilitado(&editor, "tablaAgresor"));
        for (const char *boton : {"nuevaCita", "nuevaCitaGrupal"}) {
            QVERIFY2(!habilitado(&editor, boton), boton);
            QCOMPARE(widget<QPushButton>(&editor, boton)->toolTip(),
                     QStringLiteral("En la vista previa no se pueden dar citas"));
        }
        // Leaving preview brings back the save button and the appointment buttons.
        editor.modoVistaPrevia(false);
        QVERIFY(!widget<QWidget>(&editor, "nuevoRegistro")->isHidden());
        QVERIFY(habilitado(&editor, "nuevaCita"));
    }

    // Closing disables the switched set and the four "other" fields at once;
    // reopening enables the set and settles again the housing, civil-state,
    // provenance and health-centre rules, and no other.
    void cerrarYReabrir()
    {
        NuevoRegistroView editor(settings());
        editor.cargarMujer(ana(), 0);
        // The three "Otro" and "No" choices put each dependent field in a known state, so the
        // checks after reopening show which rules are run again.
        pruebas::escribir(&editor, "estadoCivilComboBox", QStringLiteral("Otro"));
        pruebas::escribir(&editor, "problematicaONecesidadesBox", QStringLiteral("Otro"));
        pruebas::escribir(&editor, "serviciosSocialesBox", QStringLiteral("No"));
        auto *centros = widget<QComboBox>(&editor, "centroSaludBox");
        centros->setCurrentIndex(3); // the "other" centre of a kind-1 installation
        QVERIFY(habilitado(&editor, "estadoCivilOtro"));
        QVERIFY(habilitado(&editor, "otroProblemaONecesidadBox"));
        QVERIFY(habilitado(&editor, "centroSaludOtro"));
        // Closing and reopening must add no log line; the count is compared at the end.
        const int lineasLog = entorno->lineasLog().size();

        // The slot is called by name through the meta-object; invokeMethod returns false if no
        // slot matches the name and the argument type written in Q_ARG, so QVERIFY reports a
        // rename or a signature change.
        QVERIFY(QMetaObject::invokeMethod(&editor, "addBaja",
                                          Q_ARG(objetoAuxiliar::datosBaja, baja(true))));
        QCOMPARE(pruebas::leer(&editor, "bajaButton"), QStringLiteral("Dar de Alta"));
        // Every editable field and every "other" field of the rules must be off while the case is
        // closed.
        for (const QString &campo :
             reglasExpediente::camposEditables() + reglasExpediente::camposOtros())
            QVERIFY2(!habilitado(&editor, campo), qPrintable(campo));
        // What stays usable on a closed case: the attached files, the appointment filter, saving
        // and the reopen button.
        QVERIFY(habilitado(&editor, "tablaFicheros"));
        QVERIFY(habilitado(&editor, "profesionalCitaBox"));
        QVERIFY(habilitado(&editor, "nuevoRegistro"));
        QVERIFY(habilitado(&editor, "bajaButton"));

        // Changed while the case is closed, so on reopening the civil-state rule sees a value
        // other than "Otro" and must keep estadoCivilOtro off.
        pruebas::escribir(&editor, "estadoCivilComboBox", QStringLiteral("Soltera"));
        QVERIFY(QMetaObject::invokeMethod(&editor, "addBaja",
                                          Q_ARG(objetoAuxiliar::datosBaja, baja(false))));
        QCOMPARE(pruebas::leer(&editor, "bajaButton"), QStringLiteral("Dar de Baja"));
        for (const QString &campo : reglasExpediente::camposEditables()) {
            // The housing rule is settled again: "Desconocida" keeps its other
            // field off.
            if (campo == QLatin1String("situacionViviendaOtro"))
                continue;
            QVERIFY2(habilitado(&editor, campo), qPrintable(campo));
        }
        QVERIFY(!habilitado(&editor, "situacionViviendaOtro"));
        QVERIFY(!habilitado(&editor, "estadoCivilOtro"));
        QVERIFY(!habilitado(&editor, "procedenciaVictimaOtro"));
        // Centre index 3, set above, is still the "other" centre of a kind-1 installation, so its
        // field comes back on.
        QVERIFY(habilitado(&editor, "centroSaludOtro"));
        // Not settled again: the additional problem waits for its list, the
        // social services name is on although the list says "No".
        QVERIFY(!habilitado(&editor, "otroProblemaONecesidadBox"));
        QVERIFY(habilitado(&editor, "nombreServiciosSociales"));
        // Only the window changed: nothing logged, nothing stored.
        QCOMPARE(entorno->lineasLog().size(), lineasLog);
    }

    // The closure button runs the closure dialog on the case's closure record;
    // its answer closes the case at once and reopening it unlocks it again.
    void cerrarYReabrirConElDialogo()
    {
        NuevoRegistroView editor(settings());
        editor.cargarMujer(ana(), 0);
        // Puts estadoCivilOtro on before closing, so the test can watch the field go off with the
        // closure and come back with the reopening.
        pruebas::escribir(&editor, "estadoCivilComboBox", QStringLiteral("Otro"));

        // responder arms a handler for the next window that opens; inside it a second handler is
        // armed for the confirmation box before addBaja is pressed, because that box opens during
        // the click.
        pruebas::ConductorDialogos conductor;
        pruebas::cajaMostrada pregunta;
        QString titulo, estadoCargado;
        conductor.responder([&](QWidget *w) {
            titulo = w->windowTitle();
            estadoCargado = pruebas::leer(w, "estadoBaja");
            pruebas::escribir(w, "estadoBaja", QStringLiteral("Si"));
            pruebas::escribir(w, "motivoBajaBox", QStringLiteral("Abandono"));
            conductor.responder(pruebas::anotarYPulsar(pregunta, QStringLiteral("Si")));
            pruebas::pulsar(w, "addBaja");
        });
        // The closure dialog runs inside this click, and the handlers above drive it.
        pruebas::pulsar(&editor, "bajaButton");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(titulo, QStringLiteral("Actualizar datos Baja"));
        // The dialog was loaded with the open record, so its state read "No" before the handler
        // changed it.
        QCOMPARE(estadoCargado, QStringLiteral("No"));
        // The confirmation box title tells which way the record goes: "Dar de baja" here, "Dar de
        // alta" when reopening.
        QCOMPARE(pregunta.titulo, QStringLiteral("Dar de baja"));
        QCOMPARE(pruebas::leer(&editor, "bajaButton"), QStringLiteral("Dar de Alta"));
        QVERIFY(!habilitado(&editor, "nombre"));
        QVERIFY(!habilitado(&editor, "estadoCivilOtro"));
        QVERIFY(!habilitado(&editor, "nuevaCita"));

        // Reopening: the dialog shows the record the closing left.
        QString motivoCargado;
        // The dialog must show what the closing stored in the record: state "Si" and reason
        // "Abandono".
        conductor.responder([&](QWidget *w) {
            estadoCargado = pruebas::leer(w, "estadoBaja");
            motivoCargado = pruebas::leer(w, "motivoBajaBox");
            pruebas::escribir(w, "estadoBaja", QStringLiteral("No"));
            conductor.responder(pruebas::anotarYPulsar(pregunta, QStringLiteral("Si")));
            pruebas::pulsar(w, "addBaja");
        });
        pruebas::pulsar(&editor, "bajaButton");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(estadoCargado, QStringLiteral("Si"));
        QCOMPARE(motivoCargado, QStringLiteral("Abandono"));
        QCOMPARE(pregunta.titulo, QStringLiteral("Dar de alta"));
        // After reopening the button reads "Dar de Baja" again and the fields, the "other" field
        // and appointments are unlocked.
        QCOMPARE(pruebas::leer(&editor, "bajaButton"), QStringLiteral("Dar de Baja"));
        QVERIFY(habilitado(&editor, "nombre"));
        QVERIFY(habilitado(&editor, "estadoCivilOtro"));
        QVERIFY(habilitado(&editor, "nuevaCita"));
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // Cancelling the dialog, closing it with Escape or answering "No" and
    // then cancelling changes nothing.
    void cerrarSinRespuesta_data()
    {
        QTest::addColumn<int>("forma");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("No y Cancel") << 2;
    }
    void cerrarSinRespuesta()
    {
        QFETCH(int, forma);
        NuevoRegistroView editor(settings());
        editor.cargarMujer(ana(), 0);
        pruebas::ConductorDialogos conductor;
        pruebas::cajaMostrada pregunta;
        // Each path ends with the dialog closed and no record applied: Escape returns early, row 2
        // answers "No" to the confirmation and then cancels, and rows 0 and 2 end with Cancel.
        conductor.responder([&](QWidget *w) {
            pruebas::escribir(w, "estadoBaja", QStringLiteral("Si"));
            if (forma == 1) {
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
            if (forma == 2) {
                conductor.responder(pruebas::anotarYPulsar(pregunta, QStringLiteral("No")));
                pruebas::pulsar(w, "addBaja");
            }
            pruebas::pulsar(w, "cancelarButton");
        });
        pruebas::pulsar(&editor, "bajaButton");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        // The case stays open and its fields editable whatever way the dialog was left.
        QCOMPARE(pruebas::leer(&editor, "bajaButton"), QStringLiteral("Dar de Baja"));
        QVERIFY(habilitado(&editor, "nombre"));

        // The next run still loads the open record.
        QString estadoCargado;
        // The "Si" typed in the first run must not stay in the record; the dialog loads "No"
        // again.
        conductor.responder([&](QWidget *w) {
            estadoCargado = pruebas::leer(w, "estadoBaja");
            pruebas::pulsar(w, "cancelarButton");
        });
        pruebas::pulsar(&editor, "bajaButton");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(estadoCargado, QStringLiteral("No"));
    }

    // Each rule as the widgets bind it: the controller's signal reaches the
    // rule and the rule reaches the dependent widget.
    void dependencias_data()
    {
        QTest::addColumn<QString>("controlador");
        QTest::addColumn<QString>("dependiente");
        QTest::addColumn<int>("habilita");
        QTest::addColumn<int>("otro");
        QTest::addColumn<bool>("limpia");
        QTest::addColumn<bool>("reinicia");
        // Rows are named after the dependent widget, so the two tipoExpedienteBox rules get
        // distinct names; habilita is the controller index that turns the field on, otro one that
        // turns it off, limpia means turning it off empties the text, reinicia means it resets the
        // dependent list to index 0.
        auto fila = [](const char *c, const char *d, int h, int o, bool l, bool r) {
            QTest::newRow(d) << QString(c) << QString(d) << h << o << l << r;
        };
        fila("estadoCivilComboBox", "estadoCivilOtro", 6, 5, true, false);
        fila("situacionViviendaCombobox", "situacionViviendaOtro", 10, 6, true, false);
        fila("procedenciaVictimaBox", "procedenciaVictimaOtro", 16, 15, false, false);
        // Centre 3 as the one that turns the field on matches the kind-1 installation that init
        // sets.
        fila("centroSaludBox", "centroSaludOtro", 3, 0, true, false);
        fila("problematicaONecesidadesBox", "otroProblemaONecesidadBox", 4, 3, true, false);
        fila("tipoExpedienteBox", "parentescoBox", 8, 5, false, true);
        fila("tipoExpedienteBox", "motivoConsultaBox", 5, 4, false, true);
        fila("serviciosSocialesBox", "nombreServiciosSociales", 1, 0, false, false);
        fila("saludMentalBox", "nombrePsiquiatraBox", 1, 0, false, false);
        fila("motivoBajaBoxJuridica", "motivoBajaOtraJuridica", 6, 7, false, false);
        fila("motivoBajaBoxAtencionSocial", "motivoBajaOtraAtencionSocial", 6, 7, false, false);
        fila("motivoBajaBoxAtencionPsicologica", "motivoBajaOtraAsesoriaPsicologica", 6, 0, false,
             false);
        fila("motivoBajaBoxAtencionPsicologicaInfantilMunicipal",
             "motivoBajaOtraAsesoriaPsicologicaInfantilMunicipal", 6, 8, false, false);
        fila("motivoBajaBoxAtencionPsicologicaItinerante",
             "motivoBajaOtraAsesoriaPsicologicaInfantilItinerante", 6, 7, false, false);
    }
    void dependencias()
    {
        QFETCH(QString, controlador);
        QFETCH(QString, dependiente);
        QFETCH(int, habilita);
        QFETCH(int, otro);
        QFETCH(bool, limpia);
        QFETCH(bool, reinicia);
        NuevoRegistroView editor(settings());
        auto *combo = widget<QComboBox>(&editor, controlador);
        QWidget *campo = widget<QWidget>(&editor, dependiente);
        auto *linea = qobject_cast<QLineEdit *>(campo);
        auto *lista = qobject_cast<QComboBox *>(campo);

        // Turns the dependent field on so it can be given a value whose clearing or keeping is
        // then observable.
        combo->setCurrentIndex(habilita);
        QVERIFY(campo->isEnabled());
        if (linea)
            linea->setText(QStringLiteral("texto"));
        if (lista)
            lista->setCurrentIndex(2);

        // Example for estadoCivilOtro: index 6 turned it on with "texto", index 5 turns it off
        // and, as limpia is true, empties it.
        combo->setCurrentIndex(otro);
        QVERIFY(!campo->isEnabled());
        if (linea)
            QCOMPARE(linea->text(), limpia ? QString() : QStringLiteral("texto"));
        if (lista)
            QCOMPARE(lista->currentIndex(), reinicia ? 0 : 2);

        // No current item meets no condition.
        combo->setCurrentIndex(habilita);
        combo->setCurrentIndex(-1);
        QVERIFY(!campo->isEnabled());
    }

    void centroSaludPorInstalacion_data()
    {
        QTest::addColumn<int>("tipoInstalacion");
        QTest::addColumn<int>("otro");
        // Kind 1 has its "other" centre at index 3, kind 3 at index 7, kinds 0 and 2 at index 0.
        QTest::newRow("1") << 1 << 3;
        QTest::newRow("3") << 3 << 7;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("2") << 2 << 0;
    }
    void centroSaludPorInstalacion()
    {
        QFETCH(int, tipoInstalacion);
        QFETCH(int, otro);
        // Read when the editor is built, so it is set before the constructor; init puts kind 1
        // back for the next test.
        settings()->datosInstalacion.tipoInstalacion = tipoInstalacion;
        Mapa centros;
        // Nine centres, keys 0 to 8, so both index 3 and index 7 exist in the list.
        for (int i = 0; i < 9; ++i)
            centros.insert(i, QStringLiteral("Centro %1").arg(i));
        const Mapa antes = settings()->mapaCentrosSalud;
        settings()->mapaCentrosSalud = centros;
        NuevoRegistroView editor(settings());
        settings()->mapaCentrosSalud = antes;
        auto *combo = widget<QComboBox>(&editor, "centroSaludBox");
        // Filling the list selects its first item, so a kind whose "other" is
        // the first centre starts with the field on.
        QCOMPARE(habilitado(&editor, "centroSaludOtro"), otro == 0);
        // Walking downward makes every step a change: from the first item, 8 is new, and the walk
        // ends on 0; walking upward would start on the index that is already current and emit no
        // change for it.
        for (int i = 8; i >= 0; --i) {
            combo->setCurrentIndex(i);
            QCOMPARE(habilitado(&editor, "centroSaludOtro"), i == otro);
        }
    }

    void viopet()
    {
        NuevoRegistroView editor(settings());
        auto *fecha = widget<QDateEdit>(&editor, "fechaActivacionVIOPET");
        // An old date is set first so the switch to "Si" visibly moves it to today.
        fecha->setDate(QDate(2020, 1, 1));
        pruebas::escribir(&editor, "activacionVIOPETConboBox", QStringLiteral("Si"));
        QCOMPARE(fecha->date(), QDate::currentDate());
        QVERIFY(fecha->isEnabled());
        fecha->setDate(QDate(2021, 2, 2));
        // Switching to "No" keeps the date already set and only locks the field.
        pruebas::escribir(&editor, "activacionVIOPETConboBox", QStringLiteral("No"));
        QCOMPARE(fecha->date(), QDate(2021, 2, 2));
        QVERIFY(!fecha->isEnabled());
        // Switching back to "Si" overwrites the kept 2021 date with today again.
        pruebas::escribir(&editor, "activacionVIOPETConboBox", QStringLiteral("Si"));
        QCOMPARE(fecha->date(), QDate::currentDate());
    }

    void dobleNacionalidad()
    {
        NuevoRegistroView editor(settings());
        // The exact text turns the second nationality on; the lowercase text below does not match,
        // so the comparison is case-sensitive and the field goes off and is emptied.
        pruebas::escribir(&editor, "paisNacimiento", QStringLiteral("Doble Nacionalidad"));
        QVERIFY(habilitado(&editor, "dobleNacionalidadBox"));
        pruebas::escribir(&editor, "dobleNacionalidadBox", QStringLiteral("Italia"));
        pruebas::escribir(&editor, "paisNacimiento", QStringLiteral("doble nacionalidad"));
        QVERIFY(!habilitado(&editor, "dobleNacionalidadBox"));
        QVERIFY(pruebas::leer(&editor, "dobleNacionalidadBox").isEmpty());
    }

    void botonesHoy_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("fecha");
        // Each today button with the date edit it moves; names are the form's object names as they
        // stand.
        const QList<QPair<const char *, const char *>> pares
            = {{"diaActualAltaJuridica", "asesoriaJuridicaAlta"},
               {"diaActualBajaJuridica", "asesoriaJuridicaBaja"},
               {"diaActualAltaSocial", "asesoriaAtencionSocialAlta"},
               {"diaActualBajaSocial", "asesoriaAtencionSocialBaja"},
               {"diaActualAltaPsicologa", "asesoriaPsicologicaAlta"},
               {"diaActualBajaPsicologa", "asesoriaPsicologicaBaja"},
               {"diaActualAltaInfantilMunicipal", "asesoriaPsicologicaInfantilMunicipalAlta"},
               {"diaActualBajaInfantilMunicipal", "asesoriaPsicologicaInfantilMunicipalBaja"},
               {"diaActualAltaInfantilItinerante", "asesoriaPsicologicaInfantilItineranteAlta"},
               {"diaActualBajaIntantilItinerante", "asesoriaPsicologicaInfantilItineranteBaja"},
               {"fechaAltaAtenproDiaActual", "fechaAltaAtenpro"},
               {"fechaBajaAtenproDiaActual", "fechaBajaAtenpro"},
               {"fechaVencimientoAtenproDiaActual", "fechaVencimientoAtenpro"}};
        // Rows are named after the button.
        for (const auto &p : pares)
            QTest::newRow(p.first) << QString(p.first) << QString(p.second);
    }
    void botonesHoy()
    {
        QFETCH(QString, boton);
        QFETCH(QString, fecha);
        NuevoRegistroView editor(settings());
        // The loaded file leaves every one of these dates unset, so only the pressed button's date
        // can differ from 1 January 1900.
        editor.cargarMujer(ana(), 6);
        pruebas::pulsar(&editor, boton);
        // Only the button's own date edit moves to today.
        const QList<QDateEdit *> fechas = editor.findChildren<QDateEdit *>(
            QRegularExpression(QStringLiteral("^(asesoria|fecha(Alta|Baja|Vencimiento)Atenpro)")));
        QCOMPARE(fechas.size(), 13);
        for (QDateEdit *f : fechas)
            QCOMPARE(f->date(),
                     f->objectName() == fecha ? QDate::currentDate() : QDate(1900, 1, 1));
    }

    // Every widget the rules name is in the form with the class they use.
    void nombresDeLasReglas()
    {
        NuevoRegistroView editor(settings());
        // findChild searches all descendants and returns null for a missing name, so any field the
        // rules name but the form lacks fails with its name.
        for (const QString &nombre :
             reglasExpediente::camposEditables() + reglasExpediente::camposOtros())
            QVERIFY2(editor.findChild<QWidget *>(nombre), qPrintable(nombre));
        // A text condition needs a line edit as controller, any other condition a combo; clearing
        // needs a line edit, resetting a combo and setting today a date edit as dependent.
        for (const reglasExpediente::dependencia &d : reglasExpediente::tablaDependencias()) {
            if (d.cuando == reglasExpediente::condicion::Texto)
                QVERIFY2(editor.findChild<QLineEdit *>(d.controlador), qPrintable(d.controlador));
            else
                QVERIFY2(editor.findChild<QComboBox *>(d.controlador), qPrintable(d.controlador));
            if (d.limpiar)
                QVERIFY2(editor.findChild<QLineEdit *>(d.dependiente), qPrintable(d.dependiente));
            if (d.reiniciar)
                QVERIFY2(editor.findChild<QComboBox *>(d.dependiente), qPrintable(d.dependiente));
            if (d.fijarHoy)
                QVERIFY2(editor.findChild<QDateEdit *>(d.dependiente), qPrintable(d.dependiente));
            QVERIFY2(editor.findChild<QWidget *>(d.dependiente), qPrintable(d.dependiente));
        }
        // Each today button must be a tool button and its target a date edit.
        for (const reglasExpediente::botonHoy &b : reglasExpediente::botonesHoy()) {
            QVERIFY2(editor.findChild<QToolButton *>(b.boton), qPrintable(b.boton));
            QVERIFY2(editor.findChild<QDateEdit *>(b.fecha), qPrintable(b.fecha));
        }
    }

    // Cancel, Escape and the close button leave without a question and
    // without storing or logging anything.
    void salirSinGuardar_data()
    {
        QTest::addColumn<int>("forma");
        QTest::newRow("Cancelar") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("cerrar ventana") << 2;
    }
    void salirSinGuardar()
    {
        QFETCH(int, forma);
        NuevoRegistroView editor(settings());
        editor.cargarMujer(ana(), 0);
        // A change the user has not saved, so leaving must still ask nothing and store nothing.
        pruebas::escribir(&editor, "nombre", QStringLiteral("Cambiado"));
        const int lineasLog = entorno->lineasLog().size();
        pruebas::ConductorDialogos conductor;
        // The editor is the window that opens under exec, so the handler answers the editor
        // itself; forma is captured by value as the lambda may run after this scope's values
        // change.
        conductor.responder([forma](QWidget *w) {
            if (forma == 0)
                pruebas::pulsar(w, "cancelar");
            else if (forma == 1)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                w->close();
        });
        // All three ways out end the dialog as Rejected.
        QCOMPARE(editor.exec(), int(QDialog::Rejected));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(entorno->lineasLog().size(), lineasLog);
        // A separate connection reads the store; the Mujer table must stay empty, as the file was
        // only loaded into the window, never saved.
        QSqlQuery consulta(entorno->conexionAparte());
        QVERIFY(consulta.exec(QStringLiteral("SELECT COUNT(*) FROM Mujer")));
        QVERIFY(consulta.next());
        QCOMPARE(consulta.value(0).toInt(), 0);
    }

    void copiarBloqueDeFilas()
    {
        NuevoRegistroView editor(settings());
        // This table has six columns, as the expected text shows.
        auto *ordenes = widget<QTableWidget>(&editor, "tablaOrdenJudicial");
        rellenar(ordenes, 4);
        seleccionarFilas(ordenes, 1, 3);
        QMenu *menu = menuDe(&editor, ordenes);
        QVERIFY(menu);
        // The menu has exactly one action, the copy.
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Copiar Seleccion"));
        menu->actions().first()->trigger();
        QString esperado;
        for (int f = 1; f <= 3; ++f)
            esperado += QStringLiteral("f%1c0\tf%1c1\tf%1c2\tf%1c3\tf%1c4\tf%1c5\n").arg(f);
        QCOMPARE(QApplication::clipboard()->text(), esperado);
        // Closed before the next request so only the new menu is found.
        menu->close();

        // Rows picked one by one: only the first pick is copied.
        ordenes->clearSelection();
        // Three single-row ranges added in the order 2, 0, 3; the copy reads only the first one
        // added, so row 2 alone is copied.
        seleccionarFilas(ordenes, 2, 2);
        seleccionarFilas(ordenes, 0, 0);
        seleccionarFilas(ordenes, 3, 3);
        menu = menuDe(&editor, ordenes);
        QVERIFY(menu);
        menu->actions().first()->trigger();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("f2c0\tf2c1\tf2c2\tf2c3\tf2c4\tf2c5\n"));
        menu->close();
    }

    void copiarComoSeVe()
    {
        NuevoRegistroView editor(settings());
        // A date-time cell copies in the table's own format; a cell without
        // item (the files' "Acciones" column) copies empty.
        auto *citas = widget<QTableWidget>(&editor, "tablaCitas");
        citas->setRowCount(1);
        const QDateTime cuando(QDate(2024, 3, 2), QTime(9, 30));
        auto *celda = new QTableWidgetItem;
        // The cell holds a QDateTime rather than text, so the copy must format it as the table
        // shows it, with the table locale's short format.
        celda->setData(Qt::DisplayRole, cuando);
        citas->setItem(0, 0, celda);
        citas->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Psicologa 1")));
        seleccionarFilas(citas, 0, 0);
        QMenu *menu = menuDe(&editor, citas);
        QVERIFY(menu);
        menu->actions().first()->trigger();
        // Five columns: the date, the professional, then three cells with no item that copy as
        // empty fields.
        QCOMPARE(QApplication::clipboard()->text(),
                 citas->locale().toString(cuando, QLocale::ShortFormat)
                     + QStringLiteral("\tPsicologa 1\t\t\t\n"));
        menu->close();

        auto *ficheros = widget<QTableWidget>(&editor, "tablaFicheros");
        rellenar(ficheros, 1);
        // takeItem hands the item to the caller, so it is deleted here, leaving the cell without
        // an item.
        delete ficheros->takeItem(0, 0);
        seleccionarFilas(ficheros, 0, 0);
        menu = menuDe(&editor, ficheros);
        QVERIFY(menu);
        menu->actions().first()->trigger();
        // Five columns; the missing first item copies as an empty field before the first tab.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\tf0c1\tf0c2\tf0c3\tf0c4\n"));
        menu->close();
    }

    void copiarNadaSeleccionado()
    {
        NuevoRegistroView editor(settings());
        auto *agresores = widget<QTableWidget>(&editor, "tablaAgresor");
        rellenar(agresores, 2);
        // Seeded with a known text so the check shows the copy left the clipboard alone.
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        QMenu *menu = menuDe(&editor, agresores);
        QVERIFY(menu);
        menu->actions().first()->trigger();
        // With no selection the action writes nothing, so the seeded text survives.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("antes"));
        menu->close();
    }

    // The four tables of "Gestiones" are visible together, so their copy keys
    // are ambiguous: the table with the focus is copied, else the visible one
    // with a selection.
    void teclaCopiarEnGestiones()
    {
        NuevoRegistroView editor(settings());
        editor.cargarMujer(ana(), 7);
        // Focus and visibility, which decide the copy target, only work on a shown, active window.
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto *ayudas = widget<QTableWidget>(&editor, "tablaAyudas");
        auto *derivaciones = widget<QTableWidget>(&editor, "tablaDerivaciones");
        rellenar(ayudas, 2);
        rellenar(derivaciones, 2);
        // Both tables have a selection, row 0 in ayudas and row 1 in derivaciones, so the copy
        // result shows which table was chosen.
        seleccionarFilas(ayudas, 0, 0);
        seleccionarFilas(derivaciones, 1, 1);

        derivaciones->setFocus();
        // Focus changes arrive through events, so the check retries until they are processed.
        QTRY_VERIFY(derivaciones->hasFocus());
        QTest::keySequence(derivaciones, QKeySequence::Copy);
        // Four columns in these tables, as the expected text shows.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("f1c0\tf1c1\tf1c2\tf1c3\n"));

        ayudas->setFocus();
        QTRY_VERIFY(ayudas->hasFocus());
        QTest::keySequence(ayudas, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("f0c0\tf0c1\tf0c2\tf0c3\n"));

        // Focus outside the tables: the first visible table with a selection.
        QApplication::clipboard()->clear();
        auto *boton = widget<QPushButton>(&editor, "addDerivacion");
        boton->setFocus();
        QTRY_VERIFY(boton->hasFocus());
        QTest::keySequence(boton, QKeySequence::Copy);
        // derivaciones also has a selection, yet ayudas wins as the first visible table with one.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("f0c0\tf0c1\tf0c2\tf0c3\n"));

        // On a page with one table the key is not ambiguous.
        widget<QTabWidget>(&editor, "tabWidget")->setCurrentIndex(3);
        auto *agresores = widget<QTableWidget>(&editor, "tablaAgresor");
        rellenar(agresores, 1);
        seleccionarFilas(agresores, 0, 0);
        agresores->setFocus();
        QTRY_VERIFY(agresores->hasFocus());
        QTest::keySequence(agresores, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("f0c0\tf0c1\tf0c2\tf0c3\tf0c4\tf0c5\n"));
    }

    // Whatever the case file opens (a child dialog, the risk questionnaire, a
    // message box, all made without a parent), the keyboard comes back to it
    // when that closes, not to another window of the program.
    void focoVuelveAlExpediente_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("caja"); // a message box, answered; else a dialog, cancelled
        QTest::newRow("violencia") << "addViolencia" << false;
        QTest::newRow("agresor") << "addAgresor" << false;
        QTest::newRow("orden judicial") << "nuevaOrdenJudicial" << false;
        QTest::newRow("escala de riesgo") << "escalaRiesgo" << false;
        // Saving an empty new file raises a message box about required fields.
        QTest::newRow("campos obligatorios") << "nuevoRegistro" << true;
    }

    void focoVuelveAlExpediente()
    {
        QFETCH(QString, boton);
        QFETCH(bool, caja);
        // Another window of the program, where the focus must not land.
        QWidget otra;
        otra.setWindowTitle(QStringLiteral("Otra ventana"));
        otra.show();
        NuevoRegistroView editor(settings());
        editor.setWindowModality(Qt::NonModal); // the driver answers only what opens over it
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));

        pruebas::ConductorDialogos conductor;
        QString abierta;
        if (caja) {
            // Only a message box is expected here; the other rows expect a dialog, which the
            // handler cancels.
            conductor.responderMensaje();
        } else {
            conductor.responder([&](QWidget *w) {
                abierta = w->windowTitle();
                qobject_cast<QDialog *>(w)->reject();
            });
        }
        pruebas::pulsar(&editor, boton);
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        // Makes sure something really opened, so the focus check below is not trivial.
        QVERIFY(caja ? !conductor.mensajes.isEmpty() : !abierta.isEmpty());
        // Activation is asynchronous, so the comparison retries until the editor is the active
        // window again.
        QTRY_COMPARE(QApplication::activeWindow(), &editor);
    }

    // The keyboard focus chain runs as the form lists its tab stops, the last
    // ones included: after the pages, the tab widget, the dependants table,
    // the id box, "Generar Hoja de Seguimiento" and "Dar de Baja", and the
    // buttons "Guardar" and "Cancelar" where the list puts them (after the
    // first page), not after "Dar de Baja".
    void cadenaDeFoco()
    {
        // Reads the form's own definition from the source tree, so the expected order follows any
        // edit to the form.
        QFile ui(QStringLiteral(BEXILO_SOURCE_DIR "/Codigo/casefile/NuevoRegistroView.ui"));
        QVERIFY(ui.open(QIODevice::ReadOnly));
        QStringList esperada;
        QXmlStreamReader xml(&ui);
        // Walks the whole document and collects the text of every tabstop element in document
        // order; readElementText consumes each tabstop up to its end tag.
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (xml.isStartElement() && xml.name() == QLatin1String("tabstop"))
                esperada << xml.readElementText();
            else
                xml.readNext();
        }
        // More than a hundred stops proves the file was found and parsed, not read as empty.
        QVERIFY(esperada.size() > 100);
        QCOMPARE(esperada.mid(esperada.size() - 5),
                 (QStringList{"tabWidget", "tablaDependientes", "idBox", "GenerarHojaSeguimiento",
                              "bajaButton"}));

        NuevoRegistroView editor(settings());
        // One turn of the chain from its first stop; a tab widget takes the
        // focus through its tab bar.
        QStringList vista;
        // Starts at the first listed stop; nextInFocusChain wraps around, so the loop ends when it
        // is back there.
        QWidget *primero = widget<QWidget>(&editor, esperada.first());
        QWidget *w = primero;
        do {
            QWidget *dueno = w;
            // The chain holds a tab widget's tab bar, not the tab widget itself, so the bar is
            // counted under its parent's name.
            if (qobject_cast<QTabBar *>(w) && qobject_cast<QTabWidget *>(w->parentWidget()))
                dueno = w->parentWidget();
            // Widgets not in the list are skipped and each name is kept once, in the order first
            // reached.
            if (esperada.contains(dueno->objectName()) && !vista.contains(dueno->objectName()))
                vista << dueno->objectName();
            w = w->nextInFocusChain();
        } while (w != primero);
        QCOMPARE(vista, esperada);
    }

    // The editor opens on a 1366x768 screen with room left for the title bar
    // and frame, whatever its pages hold.
    void cabeEnLaPantalla()
    {
        NuevoRegistroView editor(settings());
        // Room for a 16-pixel frame and a 40-pixel title bar on 1366x768 leaves 1350x728.
        const QSize limite(1366 - 16, 768 - 40);
        QVERIFY2(editor.width() <= limite.width() && editor.height() <= limite.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(editor.width()).arg(editor.height())));
        // The minimum size hint is checked too, so the layouts cannot force the window past the
        // limit.
        const QSize minimo = editor.minimumSizeHint();
        QVERIFY2(minimo.width() <= limite.width() && minimo.height() <= limite.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(minimo.width()).arg(minimo.height())));
    }
};

// QTEST_MAIN creates the widget application and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_nuevoRegistroView)
#include "tst_nuevoRegistroView.moc"
