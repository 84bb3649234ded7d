/*
 * GUI tests for the Settings form itself. They cover widget defaults, which controls each
 * installation kind and user may see, the user data shown, the folder button, live font changes,
 * saving to settings.xml, the child windows, and deletion of a case file by id. Each test builds a
 * Settings or an EntornoSettings, sets its public fields, and calls prepararVista before checking
 * widgets. For actions that open modal windows, a ConductorDialogos is given its answers before
 * the button is clicked with pulsar. The test then waits on it and checks the message boxes it
 * recorded and that no unexpected window appeared.
 */
#include <QMessageBox>
#include <QtTest>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>

#include "bloqueoEscritura.h"
#include "exchange/ImportarDatos.h"
#include "shell/InputDialog.h"
#include "entornoPruebas.h"
#include "widgetsPrueba.h"
#include "core/registroLog.h"
#include "settings.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

// Every widget of the form whose visibility depends on nothing: they are always shown.
const char *const siempreVisibles[] = {
    "pathDB",        "openFolder",   "tipoUsuario",       "tipoProfesional", "ultimoCambioPassword",
    "proximoCambio", "spinBox",      "enviarComentarios", "restartSettings", "pushButton",
    "version",       "aceptarButton"};
// These widgets are expected visible only for installation kind 1 and hidden for kinds 0, 2 and 3.
const char *const deServidorOcultos[]
    = {"gestionUsuariosBox", "addUsuario",          "removeUser",       "resetPassword",
       "diasDeCopia",        "diasDeCopiaEtiqueta", "diasDeCopiaLabel", "comprobarRegistros"};
// The data-management buttons, whose visibility follows the row's veGestionDatos flag.
const char *const gestionDatos[] = {"importarDatos", "exportarDatos", "eliminarRegistro"};

bool visible(Settings *s, const char *nombre)
{
    // isVisibleTo checks visibility relative to the form, so the result is meaningful even when
    // the form itself was never shown.
    return widget<QWidget>(s, nombre)->isVisibleTo(s);
}

// Answers the id prompt with the text given.
ConductorDialogos::Accion escribirId(const QString &id)
{
    // A failed QVERIFY here returns only from this handler. Qt Test still records the failure for
    // the running test.
    return [id](QWidget *w) {
        auto *dialogo = qobject_cast<InputDialog *>(w);
        QVERIFY(dialogo && dialogo->editorLinea);
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Borrar Registro"));
        QCOMPARE(dialogo->editorLinea->placeholderText(), QStringLiteral("Numero de ID"));
        QVERIFY(dialogo->editorLinea->text().isEmpty());
        dialogo->editorLinea->setText(id);
        dialogo->accept();
    };
}

// Counts the rows of a table. A condition must hold exactly one '?' placeholder, which is bound to
// id as text. Returns -1 when the query cannot run or yields no row, so a failure stays distinct
// from a real count of 0.
int filas(QSqlDatabase db, const QString &tabla, const QString &condicion = QString(),
          quint64 id = 0)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + tabla
              + (condicion.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicion));
    // A value is bound only when a condition is given, because only then does the statement
    // contain a placeholder.
    if (!condicion.isEmpty())
        q.addBindValue(QString::number(id));
    if (!q.exec() || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace

class tst_ventanaAjustes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepararEntorno(); }

    void formularioRecienHecho()
    {
        Settings s;
        QCOMPARE(s.objectName(), QStringLiteral("Settings"));
        QCOMPARE(s.windowTitle(), QStringLiteral("Configuracion"));
        QVERIFY(!s.windowIcon().isNull());
        QCOMPARE(s.findChild<QLabel *>("version")->text(), QStringLiteral("Version: 1.5.261100"));
        QVERIFY(s.findChild<QWidget *>("LogSession")->isHidden());
        QCOMPARE(s.findChild<QGroupBox *>("groupBox")->title(), QStringLiteral("Settings Bexilo"));
        QCOMPARE(s.findChild<QGroupBox *>("gestionUsuariosBox")->title(),
                 QStringLiteral("Gestion Usuarios:"));
        QCOMPARE(s.findChild<QPushButton *>("eliminarRegistro")->text(),
                 QStringLiteral("Eliminar Registro"));
        QCOMPARE(s.findChild<QPushButton *>("restartSettings")->text(),
                 QStringLiteral("Restablecer Programa"));
        QVERIFY(s.findChild<QPushButton *>("pushButton")->isFlat());
        QVERIFY(s.findChild<QLineEdit *>("pathDB")->isReadOnly());
        QVERIFY(!s.findChild<QLineEdit *>("tipoUsuario")->isEnabled());

        // The backup interval: at most two digits, "5" until settings.xml says otherwise.
        auto *dias = s.findChild<QLineEdit *>("diasDeCopia");
        QCOMPARE(dias->text(), QStringLiteral("5"));
        QCOMPARE(dias->maxLength(), 2);
        dias->clear();
        // Typing 1, a, 2, 3 leaves "12": the letter is not accepted, and the third digit exceeds
        // maxLength 2.
        QTest::keyClicks(dias, QStringLiteral("1a23"));
        QCOMPARE(dias->text(), QStringLiteral("12"));
        // The spin box starts at 8 before prepararVista copies Fuente into it.
        QCOMPARE(s.findChild<QSpinBox *>("spinBox")->value(), 8);
    }

    // What each kind of installation and each user sees.
    void visibilidad_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<int>("tipoUsuario");
        QTest::addColumn<QString>("profesional"); // name in the list; "" = code 0
        QTest::addColumn<bool>("listaConCoordinadora");
        QTest::addColumn<bool>("veGestionDatos");

        // Every user row repeats for kinds 1, 3, 2 and 0. The kind decides only the widgets that
        // depend on the installation, while the user columns decide data management.
        for (int instalacion : {1, 3, 2, 0}) {
            const QByteArray k = "kind " + QByteArray::number(instalacion) + ": ";
            QTest::newRow(k + "Admin")
                << instalacion << int(OA::Admin) << "Abogada" << true << true;
            QTest::newRow(k + "User coordinadora")
                << instalacion << int(OA::User) << "Coordinadora" << true << true;
            QTest::newRow(k + "User abogada")
                << instalacion << int(OA::User) << "Abogada" << true << false;
            QTest::newRow(k + "Limit otra")
                << instalacion << int(OA::Limit) << "Psicologa 1" << true << false;
            QTest::newRow(k + "Limit coordinadora")
                << instalacion << int(OA::Limit) << "Coordinadora" << true << true;
            QTest::newRow(k + "View") << instalacion << int(OA::View) << "Abogada" << true << false;
            QTest::newRow(k + "Dev") << instalacion << int(OA::Dev) << "Abogada" << true << false;
        }
        // A list without "Coordinadora": only administrators, even for code 0.
        QTest::newRow("sin coordinadora: User de codigo 0")
            << 1 << int(OA::User) << "" << false << false;
        QTest::newRow("sin coordinadora: Admin") << 1 << int(OA::Admin) << "" << false << true;
        // Even with "Coordinadora" in the list, code 0 is not the coordinator's code, so a User of
        // code 0 still sees no data management.
        QTest::newRow("con coordinadora: User de codigo 0")
            << 1 << int(OA::User) << "" << true << false;
    }

    void visibilidad()
    {
        QFETCH(int, instalacion);
        QFETCH(int, tipoUsuario);
        QFETCH(QString, profesional);
        QFETCH(bool, listaConCoordinadora);
        QFETCH(bool, veGestionDatos);

        Settings s;
        s.datosInstalacion.tipoInstalacion = instalacion;
        s.mapaTipoProfesional = listaParametros(QStringLiteral("TipoProfesional"));
        // Renaming the coordinator's entry keeps the list's size and keys but removes the name.
        // codigoProfesional("Coordinadora") then finds nothing, and code 0 must not pass as a
        // match.
        if (!listaConCoordinadora) {
            const int posicion = s.codigoProfesional(QStringLiteral("Coordinadora"));
            QVERIFY(posicion >= 0);
            s.mapaTipoProfesional[posicion] = QStringLiteral("Direccion");
        }
        s.usuarioActual.tipoUsuario = quint8(tipoUsuario);
        // An empty name stands for code 0. Any other name is looked up in the list, and the check
        // on the next line rejects -1.
        s.usuarioActual.tipoProfesional
            = profesional.isEmpty() ? 0 : s.codigoProfesional(profesional);
        QVERIFY(s.usuarioActual.tipoProfesional >= 0);
        // prepararVista reads the installation kind, the current user and the professional list,
        // so all three must be set before this call.
        s.prepararVista();

        for (const char *nombre : siempreVisibles)
            QVERIFY2(visible(&s, nombre), nombre);
        QVERIFY(!visible(&s, "LogSession"));
        for (const char *nombre : deServidorOcultos)
            QVERIFY2(visible(&s, nombre) == (instalacion == 1), nombre);
        for (const char *nombre : gestionDatos)
            QVERIFY2(visible(&s, nombre) == veGestionDatos, nombre);
    }

    void datosDelUsuario_data()
    {
        QTest::addColumn<int>("tipoUsuario");
        QTest::addColumn<QString>("textoProfesional"); // "" = a code outside the list
        QTest::addColumn<int>("resetPassword");
        QTest::addColumn<QDate>("ultimoReseteo");
        QTest::addColumn<QString>("textoTipo");
        QTest::addColumn<QString>("textoUltimo");
        QTest::addColumn<QString>("textoProximo");

        // Dates show as dd/MM/yyyy. The next change is ultimoReseteo plus resetPassword days:
        // 01/01/2026 + 90 gives 01/04/2026 (31 + 28 + 31). A value of -1 shows the "no change
        // needed" text, and 0 gives the reset date itself.
        const QDate enero(2026, 1, 1);
        const QString nunca = QStringLiteral("No es necesario cambiar la contraseña");
        QTest::newRow("Admin, 90 dias") << 0 << "Abogada" << 90 << enero << "Admin"
                                        << "01/01/2026"
                                        << "01/04/2026";
        QTest::newRow("User, nunca") << 1 << "Coordinadora" << -1 << enero << "User"
                                     << "01/01/2026" << nunca;
        QTest::newRow("Limit, hoy") << 2 << "Psicologa 1" << 0 << QDate(2025, 12, 31) << "Limit"
                                    << "31/12/2025"
                                    << "31/12/2025";
        QTest::newRow("Dev") << 3 << "Trabajadora Social 2" << -1 << enero << "Dev"
                             << "01/01/2026" << nunca;
        QTest::newRow("View") << 4 << "Abogada" << -1 << enero << "View"
                              << "01/01/2026" << nunca;
        QTest::newRow("Fail") << 99 << "Abogada" << -1 << enero << "Fail"
                              << "01/01/2026" << nunca;
        // Rows 99 and 7 both name no listed type, yet 99 is expected to show "Fail" and 7 an empty
        // field. A null reset date empties both date fields even when resetPassword is 1.
        QTest::newRow("tipo y profesional desconocidos") << 7 << "" << -1 << enero << ""
                                                         << "01/01/2026" << nunca;
        QTest::newRow("sin fecha de cambio") << 1 << "Abogada" << 1 << QDate() << "User"
                                             << ""
                                             << "";
    }

    void datosDelUsuario()
    {
        QFETCH(int, tipoUsuario);
        QFETCH(QString, textoProfesional);
        QFETCH(int, resetPassword);
        QFETCH(QDate, ultimoReseteo);

        Settings s;
        s.datosInstalacion.tipoInstalacion = 1;
        s.mapaTipoProfesional = listaParametros(QStringLiteral("TipoProfesional"));
        s.usuarioActual.tipoUsuario = quint8(tipoUsuario);
        s.usuarioActual.tipoProfesional
            = textoProfesional.isEmpty() ? 500 : s.codigoProfesional(textoProfesional);
        QVERIFY(s.usuarioActual.tipoProfesional >= 0);
        s.usuarioActual.resetPassword = resetPassword;
        s.usuarioActual.ultimoReseteo = ultimoReseteo;
        s.prepararVista();

        QTEST(leer(&s, "tipoUsuario"), "textoTipo");
        QCOMPARE(leer(&s, "tipoProfesional"), textoProfesional);
        QTEST(leer(&s, "ultimoCambioPassword"), "textoUltimo");
        QTEST(leer(&s, "proximoCambio"), "textoProximo");
    }

    // Kind 1 keeps whatever text pathDB already holds. Kind 3 replaces it with the user's
    // carpetaFicheros.
    void rutaSegunInstalacion()
    {
        Settings local;
        local.datosInstalacion.tipoInstalacion = 1;
        local.usuarioActual.carpetaFicheros = QStringLiteral("/srv/ficheros/ana");
        local.findChild<QLineEdit *>("pathDB")->setText(QStringLiteral("/datos/dbMujer.sqlite"));
        local.prepararVista();
        QCOMPARE(leer(&local, "pathDB"), QStringLiteral("/datos/dbMujer.sqlite"));

        Settings servidor;
        servidor.datosInstalacion.tipoInstalacion = 3;
        servidor.usuarioActual.carpetaFicheros = QStringLiteral("/srv/ficheros/ana");
        servidor.prepararVista();
        QCOMPARE(leer(&servidor, "pathDB"), QStringLiteral("/srv/ficheros/ana"));
    }

    void abrirCarpeta_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("pathDb");
        QTest::addColumn<QString>("carpetaUsuario");
        QTest::addColumn<QString>("abierta"); // "" = nothing opened
        // Kind 1 opens the folder that contains pathDb. Kinds 2 and 3 open the user's folder
        // instead. An empty source path opens nothing at all.
        QTest::newRow("sqlite") << 1 << "/datos/bexilo/dbMujer.sqlite"
                                << "/srv/ana"
                                << "/datos/bexilo";
        QTest::newRow("sqlite sin base") << 1 << ""
                                         << "/srv/ana"
                                         << "";
        QTest::newRow("servidor") << 3 << "/datos/bexilo/dbMujer.sqlite"
                                  << "/srv/ana"
                                  << "/srv/ana";
        QTest::newRow("servidor kind 2") << 2 << ""
                                         << "/srv/ana"
                                         << "/srv/ana";
        QTest::newRow("servidor sin carpeta") << 3 << ""
                                              << ""
                                              << "";
    }

    void abrirCarpeta()
    {
        QFETCH(int, instalacion);
        QFETCH(QString, pathDb);
        QFETCH(QString, carpetaUsuario);
        QFETCH(QString, abierta);
        // urls is created before the click, and its list shows what the folder button asked to
        // open.
        CapturaUrls urls;
        Settings s;
        s.datosInstalacion.tipoInstalacion = instalacion;
        s.pathDb = pathDb;
        s.usuarioActual.carpetaFicheros = carpetaUsuario;
        pulsar(&s, "openFolder");
        if (abierta.isEmpty())
            QVERIFY(urls.urls.isEmpty());
        else
            QCOMPARE(urls.urls, QList<QUrl>{QUrl::fromLocalFile(abierta)});
    }

    // The spin box applies the size to the application and to every open
    // widget at once, keeping each widget's family; leaving without "Aceptar"
    // keeps it for the run but stores nothing.
    void fuenteAplicadaAlInstante()
    {
        QLabel abierta(QStringLiteral("ventana abierta"));
        QFont monoespaciada(QStringLiteral("Courier"), 10);
        abierta.setFont(monoespaciada);
        abierta.show();

        Settings s;
        s.datosInstalacion.tipoInstalacion = 1;
        s.Fuente = 10;
        s.prepararVista(); // 8 in the form -> 10
        QCOMPARE(QApplication::font().pointSize(), 10);
        // The application font comes out as Arial at the stored size.
        QCOMPARE(QApplication::font().family(), QStringLiteral("Arial"));

        s.findChild<QSpinBox *>("spinBox")->setValue(14);
        QCOMPARE(QApplication::font().pointSize(), 14);
        QCOMPARE(abierta.font().pointSize(), 14);
        QCOMPARE(abierta.font().family(), monoespaciada.family());
        QCOMPARE(s.findChild<QPushButton *>("aceptarButton")->font().pointSize(), 14);
        // A widget created after the change takes the new size from the application font.
        QLabel nueva(QStringLiteral("nueva"));
        QCOMPARE(nueva.font().pointSize(), 14);

        // Closing without "Aceptar" leaves Fuente at 10 while the application font stays at 14 for
        // the rest of the run.
        s.close();
        QCOMPARE(s.Fuente, 10);
        QCOMPARE(QApplication::font().pointSize(), 14);
    }

    // "Aceptar" keeps the font size and the backup interval in settings.xml,
    // and a later start reads the interval back into its field.
    void aceptarGuardaFuenteYCopias()
    {
        EntornoSettings entorno(OA::Admin);
        // carpetaDatos points at the environment's temporary folder, so settings.xml is written
        // where the test can read it.
        entorno->carpetaDatos = entorno.carpeta();
        entorno->prepararVista();
        entorno->show();
        entorno->findChild<QLineEdit *>("diasDeCopia")->setText(QStringLiteral("12"));
        entorno->findChild<QSpinBox *>("spinBox")->setValue(13);
        pulsar(entorno.settings(), "aceptarButton");

        // "Aceptar" hides the form and stores the spin box value in Fuente.
        QVERIFY(!entorno->isVisible());
        QCOMPARE(entorno->Fuente, 13);
        QFile fichero(entorno.carpeta() + QStringLiteral("/settings.xml"));
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        const QByteArray xml = fichero.readAll();
        QVERIFY2(xml.contains("<diasActualizacion>12</diasActualizacion>"), xml.constData());
        QVERIFY2(xml.contains("<Fuente>13</Fuente>"), xml.constData());

        Settings siguiente;
        siguiente.carpetaDatos = entorno.carpeta();
        siguiente.datosInstalacion.tipoInstalacion = 1;
        // A second Settings that reads the same folder returns 0 from leerSettings and gets back
        // both 12 and 13.
        QCOMPARE(siguiente.leerSettings(), 0);
        QCOMPARE(leer(&siguiente, "diasDeCopia"), QStringLiteral("12"));
        QCOMPARE(siguiente.Fuente, 13);
    }

    // Each button opens its window, without parent and modally.
    void botonesAbrenSusVentanas_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("importar") << "importarDatos"
                                  << "ImportarDatos"
                                  << "Importador Datos";
        QTest::newRow("exportar") << "exportarDatos"
                                  << "menuExportacion"
                                  << "Menu Exportacion Datos";
        QTest::newRow("comprobar") << "comprobarRegistros"
                                   << "comprobacionRegistros"
                                   << "Comprobacion Registros";
        QTest::newRow("licencias") << "pushButton"
                                   << "about"
                                   << "Licencias";
        QTest::newRow("comentarios") << "enviarComentarios"
                                     << "FeedbackWindow"
                                     << "";
        QTest::newRow("log") << "LogSession"
                             << "LogView"
                             << "Dialog";
    }

    void botonesAbrenSusVentanas()
    {
        QFETCH(QString, boton);
        QFETCH(QString, clase);
        QFETCH(QString, titulo);
        EntornoSettings entorno(OA::Admin);
        QVERIFY(sembrarMujeres(entorno, mujeresCompletas(2)));
        // leerDatos returns false on success. The two seeded women must be loaded so the import
        // window's known ids can be compared with them.
        QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        QCOMPARE(entorno->mapaMujeres.size(), 2);
        entorno->prepararVista();

        ConductorDialogos conductor;
        QString claseVista, tituloVisto;
        bool sinPadre = false;
        QList<quint64> conocidas;
        int filasLog = -1;
        // For each window opened, the handler records its class, title and parent, plus the import
        // ids or the log table size. It then rejects the window so the modal loop returns.
        conductor.responder([&](QWidget *w) {
            claseVista = QString::fromLatin1(w->metaObject()->className());
            tituloVisto = w->windowTitle();
            sinPadre = w->parentWidget() == nullptr;
            if (auto *asistente = qobject_cast<ImportarDatos *>(w))
                conocidas = asistente->mujeresExistentes.keys();
            if (auto *tabla = w->findChild<QTableWidget *>(QStringLiteral("tablaLog")))
                filasLog = tabla->rowCount();
            // Every window these buttons open is treated as a QDialog.
            qobject_cast<QDialog *>(w)->reject();
        });
        pulsar(entorno.settings(), boton.toLatin1().constData());
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(claseVista, clase);
        // The comments row expects no particular title, so the title is checked only when the row
        // gives one.
        if (!titulo.isEmpty())
            QCOMPARE(tituloVisto, titulo);
        QVERIFY(sinPadre);
        if (clase == QLatin1String("ImportarDatos"))
            QCOMPARE(conocidas, entorno->mapaMujeres.keys());
        if (clase == QLatin1String("LogView"))
            QCOMPARE(filasLog, leerFicheroLog(entorno.rutaLog()).size());
    }

    // A user without the right who reaches import, export or deletion anyway
    // is refused inside the action: nothing opens, nothing is deleted.
    void derechosDentroDeCadaAccion_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::newRow("importar") << "importarDatos";
        QTest::newRow("exportar") << "exportarDatos";
        QTest::newRow("eliminar") << "eliminarRegistro";
    }

    void derechosDentroDeCadaAccion()
    {
        QFETCH(QString, boton);
        // A User whose code is 5 has no data-management rights, so the button is hidden after
        // prepararVista.
        EntornoSettings entorno(OA::User, 1, 5); // Abogada
        entorno->prepararVista();
        QVERIFY(!visible(entorno.settings(), boton.toLatin1().constData()));

        // A hidden button still clicks: the rights must hold on their own.
        ConductorDialogos conductor;
        conductor.pulsarEnMensaje();
        pulsar(entorno.settings(), boton.toLatin1().constData());
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(
            conductor.mensajes,
            QStringList{QStringLiteral(
                "Operacion no permitida | No tienes permisos necesarios para esta operacion")});
        QVERIFY(conductor.inesperados.isEmpty());
        // Every refusal also leaves a permission line in the log.
        QVERIFY(entorno.logContiene(QStringLiteral("no tiene permiso para")));
    }

    // Deleting by id: wrong ids are refused with their own message; a
    // confirmed deletion removes her whole case file and nobody else's.
    void eliminarPorId_data()
    {
        QTest::addColumn<QString>("escrito");      // "<primera>" = the first seeded woman's id
        QTest::addColumn<QString>("confirmacion"); // "" = no confirmation asked
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("eliminada");

        // "abc", "0" and the empty string get the "could not delete" message. "123456" and "-5"
        // are taken as numbers that no case file has, so they get the "does not exist" message.
        QTest::newRow("no numerico")
            << "abc"
            << ""
            << "Error al Eliminar | No se ha podido eliminar el ID: abc" << false;
        QTest::newRow("cero") << "0"
                              << ""
                              << "Error al Eliminar | No se ha podido eliminar el ID: 0" << false;
        QTest::newRow("vacio") << ""
                               << ""
                               << "Error al Eliminar | No se ha podido eliminar el ID: " << false;
        QTest::newRow("desconocido")
            << "123456"
            << ""
            << "Error al Eliminar | No existe el numero de expediente ID: 123456" << false;
        QTest::newRow("negativo") << "-5"
                                  << ""
                                  << "Error al Eliminar | No existe el numero de expediente ID: -5"
                                  << false;
        // Answering "No" ends the action with no further message box.
        QTest::newRow("no confirmado") << "<primera>"
                                       << "No"
                                       << "" << false;
        QTest::newRow("confirmado")
            << "<primera>"
            << "Si"
            << "Registro Eliminado | Se ha eliminado el expediente correctamente" << true;
    }

    void eliminarPorId()
    {
        QFETCH(QString, escrito);
        QFETCH(QString, confirmacion);
        QFETCH(QString, mensaje);
        QFETCH(bool, eliminada);

        EntornoSettings entorno(OA::Admin);
        const QList<OA::datosMujer> mujeres = mujeresCompletas(2);
        QVERIFY(sembrarMujeres(entorno, mujeres));
        const quint64 idA = mujeres.at(0).id, idB = mujeres.at(1).id;
        if (escrito == QLatin1String("<primera>"))
            escrito = QString::number(idA);
        entorno->prepararVista(); // the women are read by the action itself

        ConductorDialogos conductor;
        // Handlers answer windows in order: first the id prompt, then, for the rows that give one,
        // the confirmation box.
        conductor.responder(escribirId(escrito));
        QString textoConfirmacion;
        if (!confirmacion.isEmpty()) {
            conductor.responder([&](QWidget *w) {
                auto *caja = qobject_cast<QMessageBox *>(w);
                QVERIFY(caja);
                textoConfirmacion = caja->windowTitle() + QLatin1Char('|') + caja->text();
                QCOMPARE(caja->icon(), QMessageBox::Information);
                // "No" is the default button, so pressing Enter at the confirmation deletes
                // nothing.
                QCOMPARE(caja->defaultButton(), caja->button(QMessageBox::No));
                for (QAbstractButton *b : caja->buttons())
                    if (b->text() == confirmacion)
                        b->click();
            });
        }
        // The final message box is dismissed only for rows that expect one.
        if (!mensaje.isEmpty())
            conductor.pulsarEnMensaje();
        pulsar(entorno.settings(), "eliminarRegistro");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes, mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (!confirmacion.isEmpty()) {
            const OA::datosMujer a = mujeres.at(0);
            QCOMPARE(textoConfirmacion,
                     QStringLiteral("Borrado de Mujer:|Se va a eliminar a: ") + a.nombre + " "
                         + a.apellido1
                         + QStringLiteral(" ¿Es Correcto?\nEsta accion recuerde que NO SE PUEDE "
                                          "DESHACER, es PERMANENTE"));
        }

        // The "Ejecutando" line is logged with whatever was typed, even "abc" or "". The
        // confirmation and deletion lines appear only when the record is really removed.
        QVERIFY(entorno.logContiene(QStringLiteral("Ejecutando el Eliminado del ID: ") + escrito));
        QCOMPARE(entorno.logContiene(QStringLiteral("Confirmado el Eliminado del ID: ") + escrito),
                 eliminada);
        QCOMPARE(entorno.logContiene(QStringLiteral("Registro Eliminado con ID: ") + escrito),
                 eliminada);

        // The in-memory map loses only the deleted id, and the second woman stays.
        QCOMPARE(entorno->mapaMujeres.contains(idA), !eliminada);
        QVERIFY(entorno->mapaMujeres.contains(idB));
        // A separate connection counts what is stored in the database, apart from the form's maps.
        QSqlDatabase db = entorno.conexionAparte();
        QCOMPARE(filas(db, QStringLiteral("Mujer")), eliminada ? 1 : 2);
        for (const char *tabla :
             {"Agresor", "Citas", "Dependiente", "OrdenJudicial", "tipoViolencias", "Ayudas",
              "planIndividualizado", "evaluacionInicial"}) {
            QVERIFY2(filas(db, QLatin1String(tabla), QStringLiteral("id=?"), idB) > 0, tabla);
            // Every related table must keep its rows for idB. Rows for idA must be absent exactly
            // when the deletion happened.
            QCOMPARE(filas(db, QLatin1String(tabla), QStringLiteral("id=?"), idA) == 0, eliminada);
        }
    }

    // Another workstation keeps the database file locked past the wait (its
    // own save, met when the deletion starts; its read, met when it commits):
    // the box says so and nothing is deleted; once it is done, the same
    // deletion goes through.
    void eliminarConOtroPuestoGuardando_data()
    {
        QTest::addColumn<BloqueoEscritura::Cerrojo>("cerrojo");
        QTest::newRow("otro guarda") << BloqueoEscritura::Cerrojo::Escritura;
        QTest::newRow("otro lee") << BloqueoEscritura::Cerrojo::Lectura;
    }
    void eliminarConOtroPuestoGuardando()
    {
        QFETCH(BloqueoEscritura::Cerrojo, cerrojo);
        EntornoSettings entorno(OA::Admin);
        const QList<OA::datosMujer> mujeres = mujeresCompletas(1);
        QVERIFY(sembrarMujeres(entorno, mujeres));
        const quint64 id = mujeres.at(0).id;
        entorno->prepararVista();
        QSqlDatabase db = entorno.conexionAparte();
        // The box after the confirmation.
        const auto eliminar = [&] {
            ConductorDialogos conductor;
            conductor.responder(escribirId(QString::number(id)));
            conductor.responderMensaje(QStringLiteral("Si"));
            conductor.pulsarEnMensaje();
            pulsar(entorno.settings(), "eliminarRegistro");
            // QVERIFY uses a bare return, which cannot compile inside a lambda that returns
            // QString. Wrapping the checks in this void lambda, called at once, makes that return
            // legal.
            [&] {
                QVERIFY(conductor.esperarTerminado());
                QVERIFY2(conductor.inesperados.isEmpty(),
                         qPrintable(conductor.inesperados.join(", ")));
            }();
            return conductor.mensajes.value(1);
        };

        // A second holder opens the database file with the row's lock kind and NoSuelta. It must
        // already hold the lock before the deletion starts.
        auto otro = std::make_unique<BloqueoEscritura>(entorno.rutaBaseDatos(), QString(),
                                                       BloqueoEscritura::Espera::NoSuelta, cerrojo);
        QVERIFY2(otro->bloqueando(), qPrintable(otro->error()));
        QCOMPARE(eliminar(),
                 QStringLiteral("Error al Eliminar | Otro puesto está usando la base de datos en "
                                "este momento. No se ha eliminado nada: espere unos segundos y "
                                "vuelva a intentarlo."));
        // At least one wait was counted while the deletion was blocked.
        QVERIFY(otro->esperas() > 0);
        // Destroying the holder releases its lock before the checks that nothing was deleted and
        // the retry.
        otro.reset();
        QCOMPARE(filas(db, QStringLiteral("Mujer")), 1);
        QVERIFY(filas(db, QStringLiteral("Agresor"), QStringLiteral("id=?"), id) > 0);
        QVERIFY(entorno->mapaMujeres.contains(id));

        // The same deletion, tried again without the other holder, goes through.
        QCOMPARE(
            eliminar(),
            QStringLiteral("Registro Eliminado | Se ha eliminado el expediente correctamente"));
        QCOMPARE(filas(db, QStringLiteral("Mujer")), 0);
        QCOMPARE(filas(db, QStringLiteral("Agresor"), QStringLiteral("id=?"), id), 0);
    }

    void eliminarCanceladoNoHaceNada()
    {
        EntornoSettings entorno(OA::Admin);
        QVERIFY(sembrarMujeres(entorno, mujeresCompletas(1)));
        ConductorDialogos conductor;
        // The id prompt is cancelled. No "Ejecutando" line is logged and the single record stays.
        conductor.cancelar();
        pulsar(entorno.settings(), "eliminarRegistro");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QVERIFY(!entorno.logContiene(QStringLiteral("Ejecutando el Eliminado")));
        QCOMPARE(entorno->mapaMujeres.size(), 1);
    }

    // A coordinator may delete too; the store's own check agrees with the form.
    void coordinadoraEliminaUnRegistro()
    {
        EntornoSettings entorno(OA::User);
        // The session is restarted as a User with the coordinator's code, so rights come from the
        // professional, not from the user type.
        entorno.iniciarSesion(OA::User, entorno->codigoProfesional(QStringLiteral("Coordinadora")));
        const QList<OA::datosMujer> mujeres = mujeresCompletas(1);
        QVERIFY(sembrarMujeres(entorno, mujeres));
        entorno->prepararVista();
        QVERIFY(visible(entorno.settings(), "eliminarRegistro"));

        ConductorDialogos conductor;
        conductor.responder(escribirId(QString::number(mujeres.first().id)));
        conductor.pulsarBoton(QStringLiteral("Si"));
        conductor.pulsarEnMensaje();
        pulsar(entorno.settings(), "eliminarRegistro");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(
            conductor.mensajes.last(),
            QStringLiteral("Registro Eliminado | Se ha eliminado el expediente correctamente"));
        // The only seeded record is gone, so the map is empty.
        QVERIFY(entorno->mapaMujeres.isEmpty());
    }
};

// QTEST_MAIN creates the application needed for widgets. The moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_ventanaAjustes)
#include "tst_ventanaAjustes.moc"
