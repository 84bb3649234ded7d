// The free-text search dialog on a seeded database: its form, the result list
// or the box of searchable fields, a failed refresh, Enter and Escape, the
// message flag, and a log that tells the kind and count of each search but
// never its words.

#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "entornoPruebas.h"
#include "registrosPrueba.h"
#include "search/busquedaMujeres.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::ConductorDialogos;

namespace {

// The ids do not follow the order of the names, so a list ordered by id reads Bea, Carmen,
// Zoraida.
const quint64 idZoraida = 1700000000003ULL;
const quint64 idBea = 1700000000001ULL;
const quint64 idCarmen = 1700000000002ULL;

// "Mayor" sits in Zoraida's address, Bea's surname and Carmen's address, so one word matches
// through different fields; "Sol" is only in Carmen's surname and "Policía" only in Bea's
// observations.
QList<OA::datosMujer> sembradas()
{
    OA::datosMujer zoraida = pruebas::mujer(idZoraida, "Zoraida", "Quintero", 1);
    zoraida.dni = QStringLiteral("44556677K");
    zoraida.direccion = QStringLiteral("Calle Mayor 3");
    OA::datosMujer bea = pruebas::mujer(idBea, "Bea", "Mayoral", 2);
    bea.observaciones = QStringLiteral("Pide cita con la Policía");
    OA::datosMujer carmen = pruebas::mujer(idCarmen, "Carmen", "Sol", 3);
    carmen.direccion = QStringLiteral("Plaza Mayor");
    return {zoraida, bea, carmen};
}

// The ids shown by the result list.
QStringList idsDeLista(QWidget *w)
{
    // A missing table gives an empty list rather than a null dereference; column 0 is the Id
    // column.
    auto *t = w->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QStringList ids;
    for (int fila = 0; t && fila < t->rowCount(); ++fila)
        ids << t->item(fila, 0)->text();
    return ids;
}

// correoVisible starts true, so the check in resultados fails both when the mail button is missing
// and when it shows; only a present, hidden button passes.
struct listaVista
{
    QString titulo;
    QStringList ids;
    bool correoVisible = true;
};

// Queues the reading and closing of the result list.
void leerLista(ConductorDialogos &conductor, listaVista &vista)
{
    // The handler holds vista by reference, so each caller waits on esperarTerminado while vista
    // is still in scope; rejecting the list lets the modal call that opened it return.
    conductor.responder([&vista](QWidget *w) {
        vista.titulo = w->windowTitle();
        vista.ids = idsDeLista(w);
        if (auto *b = w->findChild<QPushButton *>(QStringLiteral("enviarMail")))
            vista.correoVisible = b->isVisibleTo(w);
        static_cast<QDialog *>(w)->reject();
    });
}

} // namespace

class tst_busquedaMujeres : public QObject
{
    Q_OBJECT

private:
    // init builds fresh settings and a seeded database for every test function; cleanup destroys
    // the dialog before the environment it was built from.
    std::unique_ptr<pruebas::EntornoSettings> entorno;
    std::unique_ptr<busquedaMujeres> dialogo;

    // Types the query into the field, then clicks the search button.
    void buscar(const QString &consulta)
    {
        pruebas::escribir(dialogo.get(), "campoBusqueda", consulta);
        pruebas::pulsar(dialogo.get(), "busquedaDatos");
    }

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }

    void init()
    {
        entorno = std::make_unique<pruebas::EntornoSettings>();
        // Seeding comes before the dialog is built, so the records are already on disk when it
        // reads them.
        QVERIFY(pruebas::sembrarMujeres(*entorno, sembradas()));
        dialogo = std::make_unique<busquedaMujeres>(entorno->settings());
        dialogo->show();
        // The dialog must be the active window for the key clicks in teclas and banderaDeMensaje
        // to reach it.
        QApplication::setActiveWindow(dialogo.get());
        QVERIFY(QTest::qWaitForWindowActive(dialogo.get()));
    }

    void cleanup()
    {
        dialogo.reset();
        entorno.reset();
    }

    void formulario()
    {
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Busqueda Mujeres"));
        QVERIFY(!dialogo->windowIcon().isNull());
        QCOMPARE(pruebas::leer(dialogo.get(), "label"),
                 QStringLiteral("Escriba para buscar por todos lo campos:"));
        QCOMPARE(pruebas::leer(dialogo.get(), "campoBusqueda"), QString());
        auto *boton = pruebas::widget<QPushButton>(dialogo.get(), "busquedaDatos");
        QCOMPARE(boton->text(), QString());
        // The search button shows only an icon: no text, flat, 50 by 50, and it is the dialog's
        // default button.
        QVERIFY(boton->isDefault());
        QVERIFY(boton->isFlat());
        QCOMPARE(boton->iconSize(), QSize(50, 50));
        QVERIFY(pruebas::existe<QFrame>(dialogo.get(), "frame"));
    }

    // Every word in some field, in any order; the list shows no mail button,
    // and the dialog stays with the query for another search.
    void resultados_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QStringList>("ids");
        // Empty and blank queries both list all three records, ordered by id rather than by their
        // order in sembradas.
        QTest::newRow("vacia en orden de id")
            << "" << QStringList{"1700000000001", "1700000000002", "1700000000003"};
        QTest::newRow("blancos") << "  "
                                 << QStringList{"1700000000001", "1700000000002", "1700000000003"};
        // Matching ignores case: MAYOR finds all three records, each through a different field.
        QTest::newRow("mayor") << "MAYOR"
                               << QStringList{"1700000000001", "1700000000002", "1700000000003"};
        // Every word must match, in either order and across repeated spaces; only Carmen has both
        // Mayor and Sol.
        QTest::newRow("mayor sol") << "Mayor sol" << QStringList{"1700000000002"};
        QTest::newRow("sol mayor") << "sol  Mayor" << QStringList{"1700000000002"};
        // The accented query finds Bea through the accented word in her observations.
        QTest::newRow("policia con acento") << "policía" << QStringList{"1700000000001"};
        // A lower-case k still finds the DNI stored with a capital K.
        QTest::newRow("dni") << "44556677k" << QStringList{"1700000000003"};
    }

    void resultados()
    {
        QFETCH(QString, consulta);
        QFETCH(QStringList, ids);
        ConductorDialogos conductor;
        listaVista vista;
        // The answer is queued before the click because the result list opens modally inside it.
        leerLista(conductor, vista);
        buscar(consulta);
        QVERIFY(conductor.esperarTerminado());
        // inesperados names any window that showed up with no queued answer.
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(vista.titulo, QStringLiteral("Resultado Busqueda"));
        QCOMPARE(vista.ids, ids);
        QVERIFY(!vista.correoVisible);
        QVERIFY(dialogo->isVisible());
        QCOMPARE(pruebas::leer(dialogo.get(), "campoBusqueda"), consulta);
    }

    void sinResultados()
    {
        ConductorDialogos conductor;
        conductor.responderMensaje();
        // The unaccented query finds nothing even though Bea's observations hold "Policía", so the
        // search tells accented letters apart.
        buscar(QStringLiteral("policia"));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes.size(), 1);
        const QString mensaje = conductor.mensajes.first();
        // The message lists the searchable fields, 18 entries from Id to Numero Atenpro, and the
        // query stays in the field afterwards.
        QVERIFY(mensaje.startsWith(
            QStringLiteral("No hay resultados a la busqueda, puede buscar por: |     - Id\n")));
        QCOMPARE(mensaje.count(QStringLiteral("    - ")), 18);
        QVERIFY(mensaje.endsWith(QStringLiteral("    - Numero Atenpro\n")));
        QCOMPARE(pruebas::leer(dialogo.get(), "campoBusqueda"), QStringLiteral("policia"));
        QVERIFY(entorno->logContiene(QStringLiteral("Buscando por: texto libre - 0 resultados")));
    }

    // A refresh that fails shows the database error, matches nothing and logs no search.
    void lecturaFallida()
    {
        (*entorno)->pathDb = entorno->carpeta() + QStringLiteral("/no/existe/dbMujer.sqlite");
        (*entorno)->nameDB = (*entorno)->pathDb;
        (*entorno)->configurarBaseDatos();
        // The database path now points into a folder that does not exist, so the refresh run by
        // the search cannot open the file.
        entorno->iniciarSesion(OA::Admin);
        ConductorDialogos conductor;
        conductor.responderMensaje();
        buscar(QStringLiteral("Zoraida"));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        // The text is compared exactly, including the two spaces before "vaya".
        QCOMPARE(conductor.mensajes,
                 QStringList{"Error en el fichero de Base de Datos | Hay un error en el fichero de "
                             "Base de Datos\nPor favor cierre el programa y vuelva a iniciarlo si "
                             "persiste  vaya a settings y a restablecer el programa."});
        QVERIFY(!entorno->logContiene(QStringLiteral("Buscando por")));
        QVERIFY(dialogo->isVisible());
    }

    // Enter and Return in the query field search; Escape and other keys do nothing.
    void teclas()
    {
        auto *campo = pruebas::widget<QLineEdit>(dialogo.get(), "campoBusqueda");
        campo->setFocus();
        pruebas::escribir(dialogo.get(), "campoBusqueda", QStringLiteral("Zoraida"));
        // Return and Enter each open the list, and each time it holds only Zoraida.
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) {
            ConductorDialogos conductor;
            listaVista vista;
            leerLista(conductor, vista);
            QTest::keyClick(campo, tecla);
            QVERIFY(conductor.esperarTerminado());
            QCOMPARE(vista.ids, QStringList{"1700000000003"});
        }
        // Escape is sent to the field and to the dialog; result 0 equals QDialog::Rejected and is
        // also the value before any close, so this shows the dialog was neither accepted nor
        // hidden.
        QTest::keyClick(campo, Qt::Key_Escape);
        QTest::keyClick(dialogo.get(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(dialogo->isVisible());
        QCOMPARE(dialogo->result(), 0);
    }

    // A box closed by its close button leaves the flag set: Enter stops
    // searching, the button still searches, and a box accepted clears it.
    void banderaDeMensaje()
    {
        auto *campo = pruebas::widget<QLineEdit>(dialogo.get(), "campoBusqueda");
        campo->setFocus();
        const QString linea = QStringLiteral("Buscando por: texto libre - 0 resultados");
        {
            ConductorDialogos conductor;
            // Closing the box with close() instead of its button is what leaves the flag set.
            conductor.responder([](QWidget *caja) { caja->close(); });
            buscar(QStringLiteral("nadie"));
            QVERIFY(conductor.esperarTerminado());
        }
        QCOMPARE(entorno->vecesEnLog(linea), 1);
        {
            ConductorDialogos conductor; // nothing may show up
            // Return now opens nothing and logs nothing; the 100 ms wait gives an unexpected box
            // time to appear.
            QTest::keyClick(campo, Qt::Key_Return);
            QTest::qWait(100);
            QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        }
        QCOMPARE(entorno->vecesEnLog(linea), 1);
        {
            ConductorDialogos conductor;
            conductor.responderMensaje(); // accepted through its button
            // The button still searches while the flag is set, and accepting the box through its
            // button clears the flag.
            pruebas::pulsar(dialogo.get(), "busquedaDatos");
            QVERIFY(conductor.esperarTerminado());
        }
        QCOMPARE(entorno->vecesEnLog(linea), 2);
        {
            ConductorDialogos conductor;
            conductor.responderMensaje();
            // With the flag cleared, Return searches again, so the count of that log line goes 1,
            // 1, 2, 3.
            QTest::keyClick(campo, Qt::Key_Return);
            QVERIFY(conductor.esperarTerminado());
            QCOMPARE(conductor.mensajes.size(), 1);
        }
        QCOMPARE(entorno->vecesEnLog(linea), 3);
    }

    // After searching a name and an identity number the log tells the kind of
    // search and its count, and holds neither of them.
    void logSinPalabras()
    {
        // Each of the two queries matches one record and writes one free-text log line.
        for (const QString &consulta : {QStringLiteral("Zoraida"), QStringLiteral("44556677K")}) {
            ConductorDialogos conductor;
            listaVista vista;
            leerLista(conductor, vista);
            buscar(consulta);
            QVERIFY(conductor.esperarTerminado());
        }
        {
            ConductorDialogos conductor;
            listaVista vista;
            leerLista(conductor, vista);
            // An empty query is logged as a search of all records, with the count 3.
            buscar(QString());
            QVERIFY(conductor.esperarTerminado());
        }
        QCOMPARE(entorno->vecesEnLog(QStringLiteral("[ CONSULTA EXPEDIENTE ] - Buscando por: texto "
                                                    "libre - 1 resultados")),
                 2);
        QVERIFY(entorno->logContiene(QStringLiteral(
            "[ CONSULTA EXPEDIENTE ] - Buscando de todos los registros - 3 resultados")));
        // The number is checked without its letter, so neither case of the final K can hide it.
        for (const QString &linea : entorno->lineasLog()) {
            QVERIFY2(!linea.contains(QStringLiteral("Zoraida"), Qt::CaseInsensitive),
                     qPrintable(linea));
            QVERIFY2(!linea.contains(QStringLiteral("44556677"), Qt::CaseInsensitive),
                     qPrintable(linea));
        }
    }
};

// QTEST_MAIN builds a QApplication, which these widget tests need, unlike the two test files that
// use QTEST_APPLESS_MAIN.
QTEST_MAIN(tst_busquedaMujeres)
#include "tst_busquedaMujeres.moc"
