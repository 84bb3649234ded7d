/*
 * Builds the individualized plan tables from the program's plan resources, six columns for the
 * woman and five for minors, and checks their cells: text items, two checkboxes and two combo
 * boxes per row. Each test fills a QTableWidget through construir. construir reads the resource
 * rows and hands them to construirTablaPlan, together with the professional list that initTestCase
 * loads once. The last test edits cells, reads them back with leerTablaPlan and turns the rows
 * into plan records with recogerPlan, so a table must be built before it is read or gathered.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QTableWidget>

#include "casefile/tablaPlanIndividualizado.h"

#include "casefile/reglas/listasExpediente.h"
#include "entornoPruebas.h"

// The plan tables built offscreen from the program's resources, and read
// back for the gathering as a user leaves them.
class tst_tablaPlanIndividualizado : public QObject
{
    Q_OBJECT

    QMap<int, QString> profesionales;

    // Checkbox cells hold a container widget rather than the box itself, so the box is searched
    // for among its children; a cell without a widget gives null.
    static QCheckBox *casilla(QTableWidget &t, int r, int c)
    {
        QWidget *w = t.cellWidget(r, c);
        return w ? w->findChild<QCheckBox *>() : nullptr;
    }

    // Combo cells hold the combo box directly; the cast gives null for any other widget or for
    // none.
    static QComboBox *combo(QTableWidget &t, int r, int c)
    {
        return qobject_cast<QComboBox *>(t.cellWidget(r, c));
    }

    void construir(QTableWidget &t, bool mujer)
    {
        // The woman's table has one column more, so its checkboxes sit at 2 and 3 and its combos
        // at 4 and 5, one further right than in the minors' table.
        t.setColumnCount(mujer ? 6 : 5);
        QList<filaRecursoPlan> filas;
        QVERIFY(leerRecursoPlan(mujer ? rutaPlanIndividualizado() : rutaPlanIndividualizadoMenor(),
                                filas));
        construirTablaPlan(&t, filas, profesionales, mujer ? 1 : 0, mujer);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(pruebas::prepararEntorno());
        // The professional combo boxes are filled from this list, so its size is the item count
        // checked later.
        profesionales = pruebas::listaParametros(QStringLiteral("TipoProfesional"));
        QVERIFY(profesionales.size() > 3);
    }

    void tablaDeLaMujer()
    {
        QTableWidget t;
        construir(t, true);
        QCOMPARE(t.rowCount(), 45);
        QCOMPARE(t.item(0, 0)->text(), QStringLiteral("Seguridad y protección"));
        // Row 0 carries the text in column 0, while row 1 has an empty item there.
        QCOMPARE(t.item(1, 0)->text(), QString());
        QCOMPARE(t.item(2, 1)->text(), QStringLiteral("Coordinación con Policía"));
        QVERIFY(t.item(2, 1)->flags() & Qt::ItemIsEditable);
        QVERIFY(casilla(t, 2, 2) && casilla(t, 2, 3));
        QVERIFY(!casilla(t, 2, 2)->isChecked());
        QCOMPARE(t.cellWidget(2, 2)->layout()->contentsMargins(), QMargins());
        QVERIFY(t.item(2, 2) && t.item(2, 2)->text().isEmpty()); // a widget cell has an empty item
        QCOMPARE(combo(t, 2, 4)->count(), profesionales.size());
        QCOMPARE(combo(t, 2, 4)->itemText(1), profesionales.value(1));
        // The period combo has four entries, and index 3 is the six-month one.
        QCOMPARE(combo(t, 2, 5)->count(), 4);
        QCOMPARE(combo(t, 2, 5)->itemText(3), QStringLiteral("6 Mes"));

        // Only the "Otros:" indicators are free-text cells.
        QList<int> libres;
        for (int r = 0; r < t.rowCount(); ++r)
            for (int c = 0; c < t.columnCount(); ++c)
                if (t.item(r, c) && t.item(r, c)->data(listasExpediente::rolCeldaOtros).toBool())
                    libres << r * 10 + c;
        QCOMPARE(libres, QList<int>({61, 151, 221, 321, 391, 441}));
    }

    void tablaDeMenores()
    {
        QTableWidget t;
        construir(t, false);
        QCOMPARE(t.rowCount(), 45);
        QCOMPARE(t.item(44, 0)->text(),
                 QStringLiteral("Establecimiento de límites madre e hija, focalizando la atención "
                                "en sus amistades, estudios e intereses."));
        QVERIFY(casilla(t, 0, 1) && casilla(t, 0, 2) && combo(t, 0, 3) && combo(t, 0, 4));
        for (int r = 0; r < t.rowCount(); ++r)
            QVERIFY(!t.item(r, 0)->data(listasExpediente::rolCeldaOtros).toBool());
    }

    // Read back as a user leaves it; the first gathering is all new.
    void lecturaYRecogida()
    {
        QTableWidget t;
        construir(t, false);
        casilla(t, 3, 1)->setChecked(true);
        casilla(t, 3, 2)->setChecked(true);
        combo(t, 3, 3)->setCurrentIndex(2);
        combo(t, 3, 4)->setCurrentIndex(3);
        t.item(5, 0)->setText(QStringLiteral("Texto escrito"));
        // The 0 here matches the value construir passes when it builds the minors' table.
        const QList<filaPlan> filas = leerTablaPlan(&t, 0);
        QCOMPARE(filas.size(), 45);
        QCOMPARE(filas.at(3).individual, true);
        QCOMPARE(filas.at(3).grupal, true);
        // Professional and period are read as the chosen combo indexes, 2 and 3 here, while row 0,
        // left alone, reads index 0.
        QCOMPARE(filas.at(3).profesional, 2);
        QCOMPARE(filas.at(3).periodo, 3);
        QCOMPARE(filas.at(5).indicador, QStringLiteral("Texto escrito"));
        QCOMPARE(filas.at(0).periodo, 0);

        const QList<objetoAuxiliar::datosPlanIndividualizado> plan
            = recogerPlan({}, filas, 77, 100, QDate(2024, 3, 31));
        QCOMPARE(plan.size(), 45);
        // Each plan index is the base 100 plus the row number, so row 3 gives 103.
        QCOMPARE(plan.at(3).indice_plan, 103);
        // Period index 3 puts the review six months after the given date, and the last day of
        // March becomes the last day of September, which has no 31st.
        QCOMPARE(plan.at(3).proxima_revision, QDate(2024, 9, 30));
        QCOMPARE(plan.at(5).metodologia_indicador, QStringLiteral("Texto escrito"));

        // A table without widgets in its cells reads as unticked, code 0.
        QTableWidget vacia(1, 5);
        QCOMPARE(leerTablaPlan(&vacia, 0).value(0).profesional, 0);
        QCOMPARE(leerTablaPlan(&vacia, 0).value(0).individual, false);
    }
};

// QTEST_MAIN supplies main, creating the application object and running the private slots in turn,
// starting with initTestCase.
QTEST_MAIN(tst_tablaPlanIndividualizado)
#include "tst_tablaPlanIndividualizado.moc"
