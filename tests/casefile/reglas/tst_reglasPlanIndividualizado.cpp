/*
 * Tests the plan rules without widgets. leerRecursoPlan parses an XML resource into rows of typed
 * cells. fechaRevision turns a period choice into the next review date. recogerPlan merges the
 * table's rows with the stored records and sets each record's state; the tests read that state as
 * 0 for unchanged, 1 for new, 2 for edited and 3 for marked for deletion. The helpers build table
 * rows, fake a loaded plan from recogerPlan's own output, and write XML files into a temporary
 * directory that lives as long as the test object.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "casefile/reglas/reglasPlanIndividualizado.h"

using Registro = objetoAuxiliar::datosPlanIndividualizado;
using Plan = QList<Registro>;

// The plan tables without widgets: the two resources, review dates and the
// gathering of table rows into plan records.
class tst_reglasPlanIndividualizado : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // A fixed today makes the computed review dates the same on every run.
    const QDate hoy{2024, 8, 31};
    // recogerPlan copies this value into the id of every record it builds.
    const quint64 id = 1700000000123ULL;

    // The defaults give an unticked row with professional 0 and period 0, the "No" choice, which
    // yields no review date.
    static filaPlan fila(const QString &texto, bool ind = false, bool grp = false, int prof = 0,
                         int periodo = 0)
    {
        filaPlan f;
        f.indicador = texto;
        f.individual = ind;
        f.grupal = grp;
        f.profesional = prof;
        f.periodo = periodo;
        return f;
    }

    // Each row gets a distinct indicator text, "Fila r", so a record matched to the wrong row
    // shows up as a changed indicator.
    static QList<filaPlan> filasBase(int n)
    {
        QList<filaPlan> filas;
        for (int r = 0; r < n; ++r)
            filas << fila(QStringLiteral("Fila %1").arg(r));
        return filas;
    }

    // A stored plan as the loader gives it: state 0, keys, the rows' values.
    Plan guardado(const QList<filaPlan> &filas, int base, const QDate &revision = QDate(1900, 1, 1))
    {
        // The plan is built by recogerPlan itself and then stamped as the loader would: key 500+i,
        // state 0 and the given review date. Row 6 therefore has key 506.
        Plan plan = recogerPlan({}, filas, id, base, hoy);
        for (int i = 0; i < plan.size(); ++i) {
            plan[i].indexDB = 500 + i;
            plan[i].estadoEnBaseDatos = 0;
            plan[i].proxima_revision = revision;
        }
        return plan;
    }

    static QList<int> estados(const Plan &plan)
    {
        QList<int> e;
        for (const Registro &r : plan)
            e << r.estadoEnBaseDatos;
        return e;
    }

    static QList<int> indices(const Plan &plan)
    {
        QList<int> e;
        for (const Registro &r : plan)
            e << r.indice_plan;
        return e;
    }

    // The static counter gives every call a fresh file name. The function returns an empty path
    // when the file cannot be opened or is written short, and leerRecursoPlan then fails on that
    // path.
    QString recurso(const QByteArray &xml)
    {
        static int n = 0;
        const QString ruta = dir.filePath(QStringLiteral("recurso%1.xml").arg(++n));
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size())
            return QString();
        return ruta;
    }

private slots:
    // Every helper file goes into this directory, so a failed directory must stop the run here.
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The shipped resources: 45 rows each, texts as the editor shows them.
    void recursosDelPrograma_data()
    {
        // The women's resource has the area in column 0 and the indicator in column 1; the minors'
        // resource starts with the indicator in column 0.
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<int>("columna"); // of the indicator
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("indicador");
        const QString mujer = rutaPlanIndividualizado();
        const QString menor = rutaPlanIndividualizadoMenor();
        // Multi-line indicators join their items with a newline, indentation and a bullet. Texts
        // are compared verbatim, trailing blanks and spelling included.
        const QString vineta = QStringLiteral("\n        •  ");
        QTest::newRow("mujer 1") << mujer << 1 << 0 << "Seguridad y protección"
                                 << "Plan individualizado de seguridad";
        QTest::newRow("mujer 5") << mujer << 1 << 4 << ""
                                 << "Gestión acompañamiento juicio (policía, etc)";
        QTest::newRow("mujer 8") << mujer << 1 << 7 << "Estabilización social"
                                 << QStringLiteral("Gestión prestaciones nacionales") + vineta
                + QStringLiteral("Subsidio por violencia de género") + vineta
                + QStringLiteral("Vivienda") + vineta + QStringLiteral("Bono Socual") + vineta
                + QStringLiteral("Otras");
        QTest::newRow("mujer 10") << mujer << 1 << 9 << ""
                                  << QStringLiteral("Gestión prestaciones locales") + vineta
                + "Emergencia alimentos" + vineta + "Emergencia vivienda" + vineta
                + "Conciliación transporte" + vineta
                + "Conciliación cuidado de menores a cargo de la mujer" + vineta + "Excepcional"
                + vineta + "Otras";
        QTest::newRow("mujer 16") << mujer << 1 << 15 << ""
                                  << "Otros:";
        QTest::newRow("mujer 17") << mujer << 1 << 16 << "Empleo y formación"
                                  << "Apoyo en la búsqueda activa de empleo";
        QTest::newRow("mujer 24") << mujer << 1 << 23 << "Afrontamiento psicológico"
                                  << "Psicoeducación sobre VG";
        QTest::newRow("mujer 34") << mujer << 1 << 33 << "Afrontamiento jurídico"
                                  << "Asesoramiento en denuncia";
        QTest::newRow("mujer 43") << mujer << 1 << 42 << ""
                                  << "Apoyo y orientacion académica y profesional ";
        QTest::newRow("mujer 45") << mujer << 1 << 44 << ""
                                  << "Otros:";
        QTest::newRow("menor 1")
            << menor << 0 << 0 << ""
            << "Detectar y tratar las secuelas que la violencia vivida han podido ocasionar en "
               "los niños o niñas.";
        QTest::newRow("menor 5") << menor << 0 << 4 << ""
                                 << "Ayudarle a establecer límites adecuados a la edad del menor.";
        QTest::newRow("menor 39")
            << menor << 0 << 38 << ""
            << "Normalizar y legitimar los sentimientos ambivalentes hacia su progenitor y "
               "realizar psicoeducación sobre violencia de género.  ";
        QTest::newRow("menor 43")
            << menor << 0 << 42 << ""
            << "Propiciar un trabajo personal centrado en la autopercepción para lograr un "
               "autoestima y  autoconcepto positivo ";
        QTest::newRow("menor 45") << menor << 0 << 44 << ""
                                  << "Establecimiento de límites madre e hija, focalizando la "
                                     "atención en sus amistades, estudios e intereses.";
    }

    void recursosDelPrograma()
    {
        QFETCH(QString, ruta);
        QFETCH(int, columna);
        QFETCH(int, fila);
        QFETCH(QString, area);
        QFETCH(QString, indicador);
        QList<filaRecursoPlan> filas;
        QVERIFY(leerRecursoPlan(ruta, filas));
        QCOMPARE(filas.size(), 45);
        const filaRecursoPlan &f = filas.at(fila);
        // Each row has the indicator, two check boxes, a professionals cell and a period combo
        // after it. The women's rows therefore have 6 cells, and the minors' rows have 5.
        QCOMPARE(f.size(), columna + 5);
        if (columna == 1)
            QCOMPARE(f.at(0).texto, area);
        QCOMPARE(f.at(columna).tipo, celdaPlan::Texto);
        QCOMPARE(f.at(columna).texto, indicador);
        QCOMPARE(f.at(columna + 1).tipo, celdaPlan::CheckBox);
        QCOMPARE(f.at(columna + 2).tipo, celdaPlan::CheckBox);
        QVERIFY(!f.at(columna + 1).marcada());
        QCOMPARE(f.at(columna + 3).tipo, celdaPlan::Profesionales);
        QCOMPARE(f.at(columna + 4).tipo, celdaPlan::ComboBox);
        // The four period options correspond to periodo 0 to 3 in fechaRevision.
        QCOMPARE(f.at(columna + 4).opciones, QStringList({"No", "1 Mes", "3 Mes", "6 Mes"}));
    }

    void otrosRecursos()
    {
        QList<filaRecursoPlan> filas;
        // A missing resource returns false and leaves the list empty.
        QVERIFY(!leerRecursoPlan(QStringLiteral(":/no/existe.xml"), filas));
        QVERIFY(filas.isEmpty());

        // Kinds, a ticked box, an unknown kind, and an error after two rows.
        const QString ruta = recurso(
            "<datos><fila><columna>texto<tipo>Raro</tipo></columna>"
            "<columna>true<tipo>CheckBox</tipo></columna><columna> 1 "
            "<tipo>CheckBox</tipo></columna>"
            "<columna>no<tipo>CheckBox</tipo></columna>"
            "<columna><tipo>ComboBox</tipo><opcion>a</opcion><opcion></opcion><opcion>c</opcion>"
            "</columna><columna></columna></fila>"
            "<fila><columna>línea 1\nlínea 2 </columna></fila>"
            "<fila><columna>sin cerrar</fila></datos>");
        // The unknown kind "Raro" is read as text. The check-box contents "true" and " 1 " count
        // as ticked, but "no" does not. Combo options keep their empty entry, and a column without
        // a kind becomes empty text. The unclosed third row still lets the reader return true.
        QVERIFY(leerRecursoPlan(ruta, filas));
        QCOMPARE(filas.size(), 3);
        QCOMPARE(filas.at(0).size(), 6);
        QCOMPARE(filas.at(0).at(0).tipo, celdaPlan::Texto);
        QCOMPARE(filas.at(0).at(0).texto, QStringLiteral("texto"));
        QVERIFY(filas.at(0).at(1).marcada());
        QVERIFY(filas.at(0).at(2).marcada());
        QVERIFY(!filas.at(0).at(3).marcada());
        QCOMPARE(filas.at(0).at(4).opciones, QStringList({"a", "", "c"}));
        QCOMPARE(filas.at(0).at(5).texto, QString());
        // Text keeps its inner newline and trailing blank.
        QCOMPARE(filas.at(1).at(0).texto, QStringLiteral("línea 1\nlínea 2 "));
        QVERIFY(filas.at(2).size() <= 1); // the malformed row gives what was read
    }

    // Periods 1, 2 and 3 add 1, 3 and 6 months, clamped to the month's end: 31 August plus 3
    // months gives 30 November. Period 0 gives the QDate(1900, 1, 1) sentinel, and period 4
    // returns the stored date unchanged.
    void fechasDeRevision_data()
    {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QDate>("esperada");
        const QDate guardada(2023, 5, 17);
        QTest::newRow("No") << QDate(2024, 8, 31) << 0 << QDate(1900, 1, 1);
        QTest::newRow("31 ago + 3 meses") << QDate(2024, 8, 31) << 2 << QDate(2024, 11, 30);
        QTest::newRow("31 ene + 1 mes, bisiesto") << QDate(2024, 1, 31) << 1 << QDate(2024, 2, 29);
        QTest::newRow("31 ene + 1 mes") << QDate(2023, 1, 31) << 1 << QDate(2023, 2, 28);
        QTest::newRow("31 mar + 6 meses") << QDate(2024, 3, 31) << 3 << QDate(2024, 9, 30);
        QTest::newRow("31 oct + 3 meses, otro año")
            << QDate(2024, 10, 31) << 2 << QDate(2025, 1, 31);
        QTest::newRow("15 jun + 1 mes") << QDate(2024, 6, 15) << 1 << QDate(2024, 7, 15);
        QTest::newRow("la fecha guardada") << QDate(2024, 6, 15) << 4 << guardada;
    }

    void fechasDeRevision()
    {
        QFETCH(QDate, dia);
        QFETCH(int, periodo);
        QFETCH(QDate, esperada);
        // The third argument is the stored date, which is returned only for period 4.
        QCOMPARE(fechaRevision(periodo, dia, QDate(2023, 5, 17)), esperada);
    }

    // Gathering with no stored plan and base 100 gives each row indice_plan 100+r, state 1 and key
    // 0. Row 3, with period 2, gets today plus 3 months.
    void primeraRecogida()
    {
        QList<filaPlan> filas = filasBase(45);
        filas[3] = fila(QStringLiteral("Fila 3"), true, false, 2, 2);
        const Plan plan = recogerPlan({}, filas, id, 100, hoy);
        QCOMPARE(plan.size(), 45);
        for (int r = 0; r < 45; ++r) {
            QCOMPARE(plan.at(r).indice_plan, 100 + r);
            QCOMPARE(plan.at(r).estadoEnBaseDatos, 1);
            QCOMPARE(plan.at(r).indexDB, 0);
            QCOMPARE(plan.at(r).id, id);
        }
        QCOMPARE(plan.at(0).proxima_revision, QDate(1900, 1, 1));
        QCOMPARE(plan.at(3).metodologia_individual, true);
        QCOMPARE(plan.at(3).profesional, 2);
        QCOMPARE(plan.at(3).proxima_revision, QDate(2024, 11, 30));

        // A refused save gathered them; the next gathering keeps them new,
        // a changed row with its new values.
        filas[5].grupal = true;
        // The previous, unsaved gathering still has key 0 and state 1, so its records stay new
        // while taking the rows' current values.
        const Plan otra = recogerPlan(plan, filas, id, 100, hoy);
        QCOMPARE(estados(otra), QVector<int>(45, 1).toList());
        QVERIFY(otra.at(5).metodologia_grupal);

        // A table without rows keeps the list as it was.
        QCOMPARE(recogerPlan({}, {}, id, 0, hoy).size(), 0);
        // Without rows, the input plan comes back with the same states.
        QCOMPARE(estados(recogerPlan(otra, {}, id, 100, hoy)), estados(otra));
    }

    // Each kind of change marks only its record edited and takes the new value.
    void cambios_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<bool>("marcado");
        QTest::newRow("nada") << "nada" << false;
        QTest::newRow("indicador") << "indicador" << true;
        QTest::newRow("individual") << "individual" << true;
        QTest::newRow("grupal") << "grupal" << true;
        QTest::newRow("profesional") << "profesional" << true;
        QTest::newRow("revisión 3 meses") << "periodo3" << true;
        QTest::newRow("revisión guardada sin tocar") << "guardada" << false;
        QTest::newRow("revisión guardada a No") << "guardadaNo" << true;
    }

    // With conFecha, every row takes period 4 so that the stored date is kept. Only row 6 is
    // changed, and only a real change marks it with state 2.
    void cambios()
    {
        QFETCH(QString, cambio);
        QFETCH(bool, marcado);
        QList<filaPlan> filas = filasBase(10);
        const bool conFecha = cambio.startsWith(QLatin1String("guardada"));
        const QDate fechaGuardada(2024, 12, 1);
        Plan plan = guardado(filas, 0, conFecha ? fechaGuardada : QDate(1900, 1, 1));
        if (conFecha)
            for (filaPlan &f : filas)
                f.periodo = 4; // the loader's fifth choice, selected
        filaPlan &f = filas[6];
        if (cambio == QLatin1String("indicador"))
            f.indicador = QStringLiteral("Otros: nuevo");
        else if (cambio == QLatin1String("individual"))
            f.individual = true;
        else if (cambio == QLatin1String("grupal"))
            f.grupal = true;
        else if (cambio == QLatin1String("profesional"))
            f.profesional = 3;
        else if (cambio == QLatin1String("periodo3"))
            f.periodo = 2;
        else if (cambio == QLatin1String("guardadaNo"))
            f.periodo = 0;

        const Plan nuevo = recogerPlan(plan, filas, id, 0, hoy);
        QCOMPARE(nuevo.size(), 10);
        // All records are expected unchanged at state 0, except row 6, which is expected at 2 when
        // marked.
        QList<int> esperados = QVector<int>(10, 0).toList();
        if (marcado)
            esperados[6] = 2;
        QCOMPARE(estados(nuevo), esperados);
        QCOMPARE(nuevo.at(6).indexDB, 506);
        QCOMPARE(nuevo.at(6).metodologia_indicador, f.indicador);
        QCOMPARE(nuevo.at(6).metodologia_individual, f.individual);
        QCOMPARE(nuevo.at(6).metodologia_grupal, f.grupal);
        QCOMPARE(nuevo.at(6).profesional, f.profesional);
        // Period 3 gives today plus 3 months. The untouched stored date survives, and a switch to
        // "No" gives the sentinel.
        const QDate esperada = cambio == QLatin1String("periodo3") ? QDate(2024, 11, 30)
            : cambio == QLatin1String("guardada")                  ? fechaGuardada
                                                                   : QDate(1900, 1, 1);
        QCOMPARE(nuevo.at(6).proxima_revision, esperada);
    }

    // The plan order is key 500, the deleted record 900, then 501 to 504 with 504 already edited,
    // then the unmatched index 60 and a duplicate of index 0.
    void registrosSinFilaYBorrados()
    {
        const QList<filaPlan> filas = filasBase(5);
        Plan plan = guardado(filas, 0);
        // Migrated from the earlier layout: the removed record marked for
        // deletion, a renumbered one edited.
        Registro borrado = plan.at(2);
        borrado.indexDB = 900;
        borrado.estadoEnBaseDatos = 3;
        borrado.indice_plan = 2;
        plan[4].estadoEnBaseDatos = 2;
        plan.insert(1, borrado);
        // A record of a row the table no longer has, and a duplicate index.
        Registro sinFila = plan.at(0);
        sinFila.indexDB = 901;
        sinFila.indice_plan = 60;
        plan << sinFila;
        Registro duplicado = plan.at(0);
        duplicado.indexDB = 902;
        duplicado.metodologia_indicador = QStringLiteral("Fila 0");
        plan << duplicado;

        const Plan nuevo = recogerPlan(plan, filas, id, 0, hoy);
        // Table rows come first in row order, then the record without a row, then the deleted
        // record at the end.
        QCOMPARE(indices(nuevo), QList<int>({0, 1, 2, 3, 4, 60, 2}));
        // Record 504 keeps its earlier state 2 although unchanged, and the duplicate's matching
        // text leaves row 0 at state 0.
        QCOMPARE(estados(nuevo), QList<int>({0, 0, 0, 0, 2, 0, 3}));
        QCOMPARE(nuevo.at(0).indexDB, 902); // the later duplicate counts
        QCOMPARE(nuevo.at(2).indexDB, 502); // not the record marked for deletion
        QCOMPARE(nuevo.at(6).indexDB, 900);
        QCOMPARE(nuevo.at(6).estadoEnBaseDatos, 3);

        // A row whose record was only marked for deletion gets a new one.
        Plan soloBorrado{borrado};
        // Row 2 gets a new record with state 1 instead of reviving the deleted one, which stays
        // last with state 3.
        const Plan otro = recogerPlan(soloBorrado, filasBase(3), id, 0, hoy);
        QCOMPARE(indices(otro), QList<int>({0, 1, 2, 2}));
        QCOMPARE(estados(otro), QList<int>({1, 1, 1, 3}));
    }
};

// Runs under a QCoreApplication, so these rules must work without any widget.
QTEST_GUILESS_MAIN(tst_reglasPlanIndividualizado)
#include "tst_reglasPlanIndividualizado.moc"
