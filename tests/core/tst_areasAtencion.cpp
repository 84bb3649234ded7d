/*
 * Checks areasAtencion::esProfesionalDeArea, which decides from a map of professional codes to
 * type names whether a code belongs to an attention area. Each data row carries its own map, the
 * code, the area as an int and the expected answer. The single test function casts the area back
 * to objetoAuxiliar::tipoAreasAtencion and compares. QTEST_APPLESS_MAIN runs it without an
 * application object.
 */
#include <QtTest>

#include "core/areasAtencion.h"

using OA = objetoAuxiliar;
using ListaProfesionales = QMap<int, QString>;

// The attention area of a professional code is a plain function of the
// installation's professional-type list, usable without a controller.
class tst_areasAtencion : public QObject
{
    Q_OBJECT

private slots:
    void esProfesionalDeArea_data()
    {
        QTest::addColumn<ListaProfesionales>("lista");
        QTest::addColumn<int>("profesional");
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("esperado");

        // Codes 1 and 2 are expected in the social area and code 4 in the legal one. Code 5 is
        // expected false for psychology although code 3 carries the same word with different case,
        // so the rows pin down that case counts.
        const ListaProfesionales lista{{0, "Desconocido"},  {1, "Trabajadora Social 1"},
                                       {2, "Coordinadora"}, {3, "Psicologa"},
                                       {4, "Abogada 2"},    {5, "psicologa 1"}};
        QTest::newRow("primer nombre del area") << lista << 1 << int(OA::Area_Social) << true;
        QTest::newRow("ultimo nombre del area") << lista << 2 << int(OA::Area_Social) << true;
        QTest::newRow("otra area") << lista << 3 << int(OA::Area_Social) << false;
        QTest::newRow("segundo nombre juridico") << lista << 4 << int(OA::Area_Juridica) << true;
        QTest::newRow("mayusculas distintas") << lista << 5 << int(OA::Area_Psicologia) << false;
        QTest::newRow("0 sin nombrar") << lista << 0 << int(OA::Area_Psicologia) << false;
        QTest::newRow("area desconocida") << lista << 0 << int(OA::Area_Desconocida) << false;
        QTest::newRow("codigo fuera de la lista") << lista << 9 << int(OA::Area_Social) << false;
        QTest::newRow("lista vacia")
            << ListaProfesionales() << 0 << int(OA::Area_Juridica) << false;
        // A repeated name is the smallest code only.
        const ListaProfesionales repetida{{0, "Abogada"}, {1, "Otros"}, {2, "Abogada"}};
        QTest::newRow("repetido, menor") << repetida << 0 << int(OA::Area_Juridica) << true;
        QTest::newRow("repetido, mayor") << repetida << 2 << int(OA::Area_Juridica) << false;
    }

    void esProfesionalDeArea()
    {
        QFETCH(ListaProfesionales, lista);
        QFETCH(int, profesional);
        QFETCH(int, area);
        QFETCH(bool, esperado);
        // The area is stored as an int in the data table and cast back here, so each row value
        // reaches the function as the enum.
        QCOMPARE(
            areasAtencion::esProfesionalDeArea(lista, profesional, OA::tipoAreasAtencion(area)),
            esperado);
    }
};

QTEST_APPLESS_MAIN(tst_areasAtencion)
#include "tst_areasAtencion.moc"
