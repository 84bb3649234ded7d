/*
 * Unit tests for the non-visual state of Settings, written with Qt Test. Each slot builds a fresh
 * Settings, sets its public fields by hand, calls one method and checks the fields or the signal
 * that result. initTestCase prepares the test environment once, before any Settings exists. Each
 * slot whose name ends in _data fills a table of rows. Qt Test then runs the matching slot once
 * per row, and that slot takes its values with QFETCH.
 */
#include <QtTest>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSignalSpy>

#include "entornoPruebas.h"
#include "settings.h"

using OA = objetoAuxiliar;

// The controller's own state: construction, the rebuilding of the in-memory
// records after a read, holidays and attention areas.
class tst_settings : public QObject
{
    Q_OBJECT

private:
    // Reads the "TipoProfesional" parameter list from the test environment. The codes expected in
    // the holiday and area tables below are keys of this map, so a change to that list changes
    // those expected numbers.
    static QMap<int, QString> listaGenerica()
    {
        return pruebas::listaParametros(QStringLiteral("TipoProfesional"));
    }

private slots:
    void initTestCase() { pruebas::prepararEntorno(); }

    void estadoInicial()
    {
        // No read or login happens here, so every check in this test is a constructor default.
        Settings s;
        QCOMPARE(s.usuarioActual.tipoUsuario, quint8(OA::Fail));
        QCOMPARE(s.usuarioActual.ultimoReseteo, QDate(1900, 1, 1));
        QCOMPARE(s.Fuente, 10);
        QVERIFY(!s.instalacionCompletada);
        QVERIFY(!s.errorLectura);
        QVERIFY(s.pathLog.isEmpty());
        QVERIFY(s.ultimaCopia.isNull());
        QCOMPARE(s.datosInstalacion.tipoInstalacion, 0);
        // The reading thread exists from construction and has no QObject parent, so no Qt parent
        // deletes it. The database reader stays null until a session creates one.
        QVERIFY(s.hiloLectura);
        QVERIFY(!s.hiloLectura->parent());
        QVERIFY(s.dialogoEspera);
        QVERIFY(!s.lectorBaseDatos);
        QVERIFY(!s.carpetaDatos.isEmpty());
        QCOMPARE(s.carpetaPrograma, QCoreApplication::applicationDirPath());
    }

    // Eight fixed lines, then one per non-loopback IPv4 address of the machine.
    void lineasDeInicio()
    {
        Settings s;
        // The text ends in a newline, so split leaves an empty last piece, and removeLast drops
        // it. For example, "a\nb\n" splits into three pieces, of which only two are lines.
        QStringList lineas = s.textoLogInicio.split(QLatin1Char('\n'));
        QVERIFY(s.textoLogInicio.endsWith(QLatin1Char('\n')));
        lineas.removeLast();

        int direcciones = 0;
        for (const QNetworkInterface &i : QNetworkInterface::allInterfaces())
            for (const QNetworkAddressEntry &e : i.addressEntries())
                if (!e.ip().isNull() && e.ip() != QHostAddress(QStringLiteral("127.0.0.1"))
                    && e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                    ++direcciones;
        QCOMPARE(lineas.size(), 8 + direcciones);

        const QStringList inicios = {" --- Settings STARTED --- ",
                                     "Software Version:1.5.261100",
                                     "Machine Host:",
                                     "Machine Id:",
                                     "Machine Name:",
                                     "Machine OS Name:",
                                     "Machine OS Version:",
                                     "Machine OS Arch:"};
        for (int i = 0; i < lineas.size(); ++i) {
            const QString &linea = lineas.at(i);
            QVERIFY2(linea.contains(QStringLiteral(" - [ INICIALIZACION ] - ")), qPrintable(linea));
            // Takes the text after the first " ] - " separator. Only prefixes are compared,
            // because the host, id, OS and interface values differ from one machine to the next.
            const QString texto = linea.section(QStringLiteral(" ] - "), 1);
            if (i < inicios.size())
                QVERIFY2(texto.startsWith(inicios.at(i)), qPrintable(linea));
            else
                QVERIFY2(texto.startsWith(QStringLiteral("Machine Interface:"))
                             && texto.contains(QStringLiteral(" - Machine MAC Address::")),
                         qPrintable(linea));
        }
    }

    void finDeLecturaReconstruyeLosMapas()
    {
        Settings s;
        // The stale keys 77 and 40 must be gone after the read, which shows that finishReadDB
        // replaces both maps instead of merging into them.
        s.mapaMujeres.insert(77, OA::datosMujer());
        OA::datosEventos viejo;
        viejo.indexDB = 40;
        s.mapaEventos.insert(40, viejo);

        OA::datosMujer segunda, otra;
        segunda.id = 5;
        segunda.nombre = QStringLiteral("segunda");
        otra.id = 9;
        OA::datosEventos e1, e2;
        e1.indexDB = 3;
        e2.indexDB = 1;

        QSignalSpy fin(&s, &Settings::finishRead);
        // Women arrive out of key order, and events are keyed by indexDB (3, then 1). The sorted
        // QMap keys {5, 9} and {1, 3} show that each record is stored under its own id or index.
        // The last argument becomes errorLectura.
        s.finishReadDB({{9, otra}, {5, segunda}}, {e1, e2}, true);

        QCOMPARE(fin.count(), 1);
        QVERIFY(s.errorLectura);
        QCOMPARE(s.mapaMujeres.keys(), (QList<quint64>{5, 9}));
        QCOMPARE(s.mapaMujeres.value(5).nombre, QStringLiteral("segunda"));
        QCOMPARE(s.mapaEventos.keys(), (QList<int>{1, 3}));

        // An empty, error-free read clears both maps and resets the error flag, so no earlier
        // result survives.
        s.finishReadDB({}, {}, false);
        QVERIFY(!s.errorLectura);
        QVERIFY(s.mapaMujeres.isEmpty());
        QVERIFY(s.mapaEventos.isEmpty());
    }

    void festivosTomanElCodigoDeTodas_data()
    {
        QTest::addColumn<bool>("listaGenerica");
        QTest::addColumn<int>("codigo");
        // With the generic list, every holiday gets code 9. A list with no "Todas" entry gives
        // code 0 instead.
        QTest::newRow("lista generica") << true << 9;
        QTest::newRow("lista sin Todas") << false << 0;
    }

    void festivosTomanElCodigoDeTodas()
    {
        QFETCH(bool, listaGenerica);
        QFETCH(int, codigo);
        Settings s;
        if (listaGenerica)
            s.mapaTipoProfesional = tst_settings::listaGenerica();
        else
            s.mapaTipoProfesional = {{0, "Desconocido"}, {1, "Psicologa 1"}};
        // This entry is already present, yet the size afterwards is 2, not 3: setFestivos replaces
        // the list.
        s.listaFestivos << OA::datosFestivos();
        OA::datosFestivos a, b;
        a.nombre = QStringLiteral("Año Nuevo");
        a.fecha = QDate(2024, 1, 1);
        // b's own code 4 is overwritten, because every holiday takes the code the row expects
        // whatever it carried before.
        b.profesional = 4;
        s.setFestivos({a, b});
        QCOMPARE(s.listaFestivos.size(), 2);
        QCOMPARE(s.listaFestivos.at(0).nombre, QStringLiteral("Año Nuevo"));
        for (const OA::datosFestivos &f : s.listaFestivos)
            QCOMPARE(f.profesional, codigo);
    }

    // With the generic list every area takes exactly the codes of the names it
    // really lists; 0 ("Desconocido") belongs to none.
    void areasConLaListaGenerica_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QList<int>>("codigos");
        QTest::newRow("social") << int(OA::Area_Social) << QList<int>{1, 2, 8, 12, 18};
        QTest::newRow("psicologia") << int(OA::Area_Psicologia) << QList<int>{3, 4, 13, 19};
        QTest::newRow("infantil municipal")
            << int(OA::Area_Psicologia_Infantil_Municipal) << QList<int>{6, 15};
        QTest::newRow("infantil itinerante")
            << int(OA::Area_Psicologia_Infantil_Itinerante) << QList<int>{7, 16};
        QTest::newRow("juridica") << int(OA::Area_Juridica) << QList<int>{5, 14};
        QTest::newRow("educadora") << int(OA::Area_Educadora_Social) << QList<int>{11, 17};
        QTest::newRow("otros") << int(OA::Area_Otros_Profesionales) << QList<int>{9, 10};
        QTest::newRow("desconocida") << int(OA::Area_Desconocida) << QList<int>{};
        QTest::newRow("fuera de rango") << 42 << QList<int>{};
    }

    void areasConLaListaGenerica()
    {
        QFETCH(int, area);
        QFETCH(QList<int>, codigos);
        Settings s;
        s.mapaTipoProfesional = listaGenerica();
        // Sweeps -1 through 21, which covers a negative code and codes past the end of the list. A
        // code must match the area exactly when the row lists it, so area 42 and Area_Desconocida
        // match none.
        for (int codigo = -1; codigo <= 21; ++codigo) {
            const bool esperado = codigos.contains(codigo);
            QVERIFY2(s.esProfesionalDeArea(codigo, OA::tipoAreasAtencion(area)) == esperado,
                     qPrintable(QStringLiteral("codigo %1").arg(codigo)));
        }
    }

    void areasConOtrasListas()
    {
        Settings s;
        // The match is exact: one letter's case keeps a name out, and the
        // missing name gives no code at all (0 stays out too).
        s.mapaTipoProfesional
            = {{0, "Desconocido"}, {1, "psicologa Infantil DGI"}, {2, "Psicologa Infantil DGI 2"}};
        QVERIFY(!s.esProfesionalDeArea(1, OA::Area_Psicologia_Infantil_Itinerante));
        QVERIFY(s.esProfesionalDeArea(2, OA::Area_Psicologia_Infantil_Itinerante));
        QVERIFY(!s.esProfesionalDeArea(0, OA::Area_Psicologia_Infantil_Itinerante));

        // Entry 0 counts when the list really names it in the area; the
        // smallest key of a repeated name wins.
        s.mapaTipoProfesional = {{0, "Abogada"}, {1, "Otros"}, {2, "Abogada"}};
        QVERIFY(s.esProfesionalDeArea(0, OA::Area_Juridica));
        QVERIFY(!s.esProfesionalDeArea(2, OA::Area_Juridica));
        QVERIFY(!s.esProfesionalDeArea(0, OA::Area_Social));
        // Of the repeated "Abogada" entries, the smallest key (0) is returned. An unknown name
        // returns -1, never 0.
        QCOMPARE(s.codigoProfesional(QStringLiteral("Abogada")), 0);
        QCOMPARE(s.codigoProfesional(QStringLiteral("Nadie")), -1);
    }

    // A read asked before any login has no reader: it fails at once instead of waiting.
    void lecturaSinSesionFallaSinEsperar()
    {
        Settings s;
        // A true return reports failure, and errorLectura is set as well. The overload that takes
        // an id fails the same way.
        QVERIFY(s.leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        QVERIFY(s.errorLectura);
        QVERIFY(s.leerDatos(OA::tipoLecturaDatos::Mujer, 3));
    }
};

// QTEST_MAIN supplies main() with the application object. The moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_settings)
#include "tst_settings.moc"
