// The criteria search dialog on a seeded database: its form, rows added
// through the editor and removed, the five mandatory rows, and both modes
// listing the expected women with the e-mail button.

#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "entornoPruebas.h"
#include "registrosPrueba.h"
#include "search/busquedasIndexadas.h"
#include "search/reglas/criteriosBusqueda.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::ConductorDialogos;

namespace {

// Drives the criteria search dialog against a database seeded with four women whose ids are idBase
// plus 0 to 3, so idBase + 2 appears in the result table as "1700000000002". Each test gets a
// fresh environment and dialog from init and loses both in cleanup. Rows are added either through
// the editor dialog or by invoking addValor directly. buscar presses Buscar while a
// ConductorDialogos answers what the search opens: leerLista reads and closes the result list, and
// responderMensaje collects message boxes as "title | text" strings. filas reads column 0 of the
// criteria table so rows compare as plain strings.
const quint64 idBase = 1700000000000ULL;

// Reads column 0 of every criteria row and assumes each row has an item there; an empty table
// gives an empty list.
QStringList filas(QWidget *d)
{
    auto *t = pruebas::widget<QTableWidget>(d, QStringLiteral("tablaParametros"));
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i)
        r << t->item(i, 0)->text();
    return r;
}

// Holds what leerLista saw in the result list: the ids from column 0, whether the e-mail button
// was visible within the list, and the URLs opened by clicking it, which stay empty when the
// button was hidden.
struct listaVista
{
    QStringList ids;
    bool correoVisible = false;
    QList<QUrl> urls;
};

// Reads the result list, sends its mail and closes it.
void leerLista(ConductorDialogos &conductor, listaVista &vista)
{
    // The handler receives the list as a plain QWidget; a missing table leaves ids empty instead
    // of dereferencing null.
    conductor.responder([&vista](QWidget *w) {
        auto *t = w->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        for (int i = 0; t && i < t->rowCount(); ++i)
            vista.ids << t->item(i, 0)->text();
        auto *correo = w->findChild<QPushButton *>(QStringLiteral("enviarMail"));
        vista.correoVisible = correo && correo->isVisibleTo(w);
        // The capture exists before the click so the mailto URL the button opens is recorded, then
        // copied into vista.
        pruebas::CapturaUrls captura;
        if (vista.correoVisible)
            correo->click();
        vista.urls = captura.urls;
        // The list is rejected rather than accepted, so closing it triggers no other action.
        static_cast<QDialog *>(w)->reject();
    });
}

} // namespace

class tst_busquedasIndexadas : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<pruebas::EntornoSettings> entorno;
    std::unique_ptr<busquedasIndexadas> dialogo;

    // addValor is reached through the meta-object by name; the QVERIFY fails the test if no
    // invokable method of that name takes one QString.
    void anadir(const QString &criterio)
    {
        QVERIFY(QMetaObject::invokeMethod(dialogo.get(), "addValor", Q_ARG(QString, criterio)));
    }

    // Runs the search and answers the list or the box it shows.
    listaVista buscar(QStringList *mensajes = nullptr)
    {
        // Answers must be registered before the button is pressed, because the dialogs the search
        // opens appear during that press.
        ConductorDialogos conductor;
        listaVista vista;
        if (mensajes)
            conductor.responderMensaje();
        else
            leerLista(conductor, vista);
        pruebas::pulsar(dialogo.get(), "buscarButton");
        // QVERIFY expands to a bare return on failure, which cannot compile in a function
        // returning listaVista, so each check runs in an immediately called lambda; a failure is
        // recorded but buscar still returns.
        [&] { QVERIFY(conductor.esperarTerminado()); }();
        if (mensajes)
            *mensajes = conductor.mensajes;
        [&] {
            // Any dialog no handler answered is listed in inesperados and fails the test by name.
            QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        }();
        return vista;
    }

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }

    // Two complete case files (case type 1, with aggressors and orders) and two
    // with their mandatory data unset, one of them with an aggressor.
    void init()
    {
        // A fresh environment per test keeps each test's seeded rows and criteria from reaching
        // the next.
        entorno = std::make_unique<pruebas::EntornoSettings>();
        // sinDatos is the only bare woman with an e-mail, so the mail in datosObligatorios lists
        // three addresses for four women.
        QList<OA::datosMujer> mujeres = pruebas::mujeresCompletas(2, idBase);
        OA::datosMujer sinDatos = pruebas::mujer(idBase + 2, "Sin", "Datos", 2);
        sinDatos.email = QStringLiteral("sin@datos.es");
        OA::datosMujer conAgresor = pruebas::mujer(idBase + 3, "Con", "Agresor", 3);
        OA::datosAgresor agresor;
        // The aggressor carries her id, tying it to her; dosModos relies on her having one to fail
        // ExisteAgresor=0.
        agresor.estadoEnBaseDatos = 1;
        agresor.id = conAgresor.id;
        agresor.nombre = QStringLiteral("Xavier");
        conAgresor.agresores << agresor;
        mujeres << sinDatos << conAgresor;
        QVERIFY(pruebas::sembrarMujeres(*entorno, mujeres));
        // The dialog is built only after seeding, from the same settings, so its searches see all
        // four women.
        dialogo = std::make_unique<busquedasIndexadas>(entorno->settings());
        dialogo->show();
    }

    void cleanup()
    {
        // The dialog goes first because it was built from the environment's settings.
        dialogo.reset();
        entorno.reset();
    }

    void formulario()
    {
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Busqueda Indexada"));
        QVERIFY(!dialogo->windowIcon().isNull());
        QCOMPARE(pruebas::leer(dialogo.get(), "label"),
                 QStringLiteral("Añadir Parametros de Busqueda:"));
        auto *t = pruebas::widget<QTableWidget>(dialogo.get(), "tablaParametros");
        QCOMPARE(t->columnCount(), 1);
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Parametros Busqueda"));
        QCOMPARE(t->rowCount(), 0);
        QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(t->selectionMode(), QAbstractItemView::NoSelection);
        QVERIFY(t->verticalHeader()->isHidden());
        const QStringList textos = {"addNuevoParametro", "eliminarParametro",
                                    "addParametrosObligatorios", "buscarButton", "cencelButton"};
        const QStringList esperados = {"Añadir Parametro", "Eliminar Parametro",
                                       "Añadir Datos Obligatorios", "Buscar", "Cancelar"};
        for (int i = 0; i < textos.size(); ++i)
            QCOMPARE(pruebas::leer(dialogo.get(), textos.at(i)), esperados.at(i));
        QVERIFY(pruebas::widget<QPushButton>(dialogo.get(), "buscarButton")->isDefault());
        // leer gives "1" or "0" for a radio button's checked state, so Sequential is the default
        // mode.
        QCOMPARE(pruebas::leer(dialogo.get(), "busquedaSecuencial"), QStringLiteral("1"));
        QCOMPARE(pruebas::leer(dialogo.get(), "busquedaCondicional"), QStringLiteral("0"));
        QVERIFY(pruebas::widget<QRadioButton>(dialogo.get(), "busquedaCondicional")
                    ->whatsThis()
                    .contains(QStringLiteral("si cumple alguno de los dos  se muestra")));
    }

    // Rows come from the editor; an empty text adds none, a cancelled editor
    // none; "Eliminar Parametro" takes the bottom row only.
    void filasAnadidasYQuitadas()
    {
        // Removing from an empty table must leave it empty rather than fail.
        pruebas::pulsar(dialogo.get(), "eliminarParametro");
        QCOMPARE(filas(dialogo.get()), QStringList());
        {
            ConductorDialogos conductor;
            conductor.responder([](QWidget *editor) {
                pruebas::escribir(editor, "checkBoxnombreVictima", true);
                pruebas::escribir(editor, "nombreVictima", QStringLiteral("ana"));
                pruebas::pulsar(editor, "addValorNuevo");
            });
            // Two presses of addNuevoParametro: the first editor is filled and added, the second
            // is cancelled, so only one row results.
            conductor.cancelar();
            pruebas::pulsar(dialogo.get(), "addNuevoParametro");
            pruebas::pulsar(dialogo.get(), "addNuevoParametro");
            QVERIFY(conductor.esperarTerminado());
            QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        }
        // The empty criterion adds nothing, so the table holds the editor's row followed by
        // DatosCita;;.
        anadir(QString());
        anadir(QStringLiteral("DatosCita;;"));
        QCOMPARE(filas(dialogo.get()),
                 QStringList({"DatosPersonales;;NombreVictima=ana;;", "DatosCita;;"}));
        pruebas::pulsar(dialogo.get(), "eliminarParametro");
        QCOMPARE(filas(dialogo.get()), QStringList({"DatosPersonales;;NombreVictima=ana;;"}));
        // Cancelar hides the dialog; the object itself lives on until cleanup.
        pruebas::pulsar(dialogo.get(), "cencelButton");
        QVERIFY(!dialogo->isVisible());
    }

    void datosObligatorios()
    {
        anadir(QStringLiteral("DatosCita;;"));
        // After two presses the rows equal the mandatory list exactly, with nothing duplicated or
        // kept besides it, and the mode has switched to Conditional.
        pruebas::pulsar(dialogo.get(), "addParametrosObligatorios");
        pruebas::pulsar(dialogo.get(), "addParametrosObligatorios");
        QCOMPARE(filas(dialogo.get()), criteriosBusqueda::criteriosObligatorios());
        QCOMPARE(pruebas::leer(dialogo.get(), "busquedaCondicional"), QStringLiteral("1"));
        QCOMPARE(pruebas::leer(dialogo.get(), "busquedaSecuencial"), QStringLiteral("0"));

        // Conditional: the empty nationality finds every woman.
        listaVista vista = buscar();
        // Results come in id order; the mail holds only the three women with an address, each
        // followed by ";".
        QCOMPARE(vista.ids,
                 QStringList({"1700000000000", "1700000000001", "1700000000002", "1700000000003"}));
        QVERIFY(vista.correoVisible);
        QCOMPARE(vista.urls.size(), 1);
        QCOMPARE(QString::fromLatin1(vista.urls.first().toEncoded()),
                 QStringLiteral("mailto:?bcc=correo0@ejemplo.es;correo1@ejemplo.es;sin@datos.es;"));

        // Sequential: only the woman with no data, no aggressor and no court order.
        pruebas::escribir(dialogo.get(), "busquedaSecuencial", true);
        // Sequential keeps only women matching every mandatory row; idBase + 3 fails on her
        // aggressor, leaving idBase + 2.
        vista = buscar();
        QCOMPARE(vista.ids, QStringList({"1700000000002"}));
        QCOMPARE(QString::fromLatin1(vista.urls.first().toEncoded()),
                 QStringLiteral("mailto:?bcc=sin@datos.es;"));
        // The criteria dialog stays open after the list closes.
        QVERIFY(dialogo->isVisible());
    }

    // Unset case type and no aggressor: both rows in Sequential mode, either in Conditional.
    void dosModos()
    {
        anadir(QStringLiteral("DatosDemanda;;TipoExpediente=0;;"));
        anadir(QStringLiteral("DatosAgresos;;ExisteAgresor=0;;"));
        // Sequential: idBase + 3 fails ExisteAgresor=0, leaving idBase + 2. Conditional: she still
        // matches TipoExpediente=0, so both appear.
        QCOMPARE(buscar().ids, QStringList({"1700000000002"}));
        pruebas::escribir(dialogo.get(), "busquedaCondicional", true);
        QCOMPARE(buscar().ids, QStringList({"1700000000002", "1700000000003"}));

        // Rows of the chosen mode as the dialog's own members see them.
        const OA::datosMujer conAgresor = (*entorno)->mapaMujeres.value(idBase + 3);
        // cumpleParametros follows the selected mode: true in Conditional for her although
        // cumpleCriterio rejects the aggressor row, false once Sequential is chosen.
        QVERIFY(dialogo->cumpleParametros(conAgresor));
        QVERIFY(!dialogo->cumpleCriterio(QStringLiteral("DatosAgresos;;ExisteAgresor=0;;"),
                                         conAgresor));
        pruebas::escribir(dialogo.get(), "busquedaSecuencial", true);
        QVERIFY(!dialogo->cumpleParametros(conAgresor));
    }

    void sinResultados()
    {
        QStringList mensajes;
        // With no rows at all the search reports no results rather than listing everyone.
        buscar(&mensajes);
        QCOMPARE(mensajes, QStringList{"No hay resultados a la busqueda | "});
        anadir(QStringLiteral("DatosPersonales;;NombreVictima=nadie;;"));
        buscar(&mensajes);
        QCOMPARE(mensajes, QStringList{"No hay resultados a la busqueda | "});
    }

    // A refresh that fails shows the database error and keeps the criteria.
    void lecturaFallida()
    {
        // The row is added before the store is broken, so it must survive the failed search.
        anadir(QStringLiteral("DatosPersonales;;NombreVictima=;;"));
        (*entorno)->pathDb = entorno->carpeta() + QStringLiteral("/no/existe/dbMujer.sqlite");
        (*entorno)->nameDB = (*entorno)->pathDb;
        (*entorno)->configurarBaseDatos();
        // The settings now point at a database file in a folder that does not exist, and a session
        // starts again as admin on that configuration.
        entorno->iniciarSesion(OA::Admin);
        QStringList mensajes;
        buscar(&mensajes);
        QCOMPARE(mensajes.size(), 1);
        QVERIFY(mensajes.first().startsWith(
            QStringLiteral("Error en el fichero de Base de Datos | Hay un error en el fichero de "
                           "Base de Datos\nPor favor cierre el programa")));
        QCOMPARE(filas(dialogo.get()), QStringList({"DatosPersonales;;NombreVictima=;;"}));
    }
};

QTEST_MAIN(tst_busquedasIndexadas)
#include "tst_busquedasIndexadas.moc"
