// The rows of the coming plan reviews: name, profile by plan index, tabs as
// blanks, the professional's text or nothing, and a stable date order across
// months.

#include <QtTest>

#include "calendar/reglas/revisionesPlan.h"
#include "registrosPrueba.h"

using OA = objetoAuxiliar;

class tst_revisionesPlan : public QObject
{
    Q_OBJECT

private slots:
    void filas()
    {
        const QMap<quint64, OA::datosMujer> mujeres{{1, pruebas::mujer(1, "Ana", "Uno")},
                                                    {2, pruebas::mujer(2, "Bea", "Dos")}};
        const QMap<int, QString> profesionales{{0, "Desconocido"}, {1, "Psicologa"}};
        // Given as the opener walks: women by id, each her own plan, then the minors'.
        const QList<OA::datosPlanIndividualizado> items{
            pruebas::itemPlan(1, 3, "Red\tde apoyo\t", 1, QDate(2024, 5, 2)),
            pruebas::itemPlan(1, 99, "Empleo", 7, QDate(2024, 4, 28)),
            pruebas::itemPlan(1, 100, "Colegio", 0, QDate(2024, 5, 2)),
            pruebas::itemPlan(2, 250, "Ocio", 1, QDate(2024, 4, 28)),
            pruebas::itemPlan(3, 1, "Sin mujer", 1, QDate(2024, 4, 30))};
        const QList<QStringList> esperadas{
            {"Ana Uno", "Mujer", "Empleo", "", "28/04/2024"},
            {"Bea Dos", "Menor", "Ocio", "Psicologa", "28/04/2024"},
            {" ", "Mujer", "Sin mujer", "Psicologa", "30/04/2024"},
            {"Ana Uno", "Mujer", "Red de apoyo ", "Psicologa", "02/05/2024"},
            {"Ana Uno", "Menor", "Colegio", "Desconocido", "02/05/2024"}};
        QCOMPARE(revisionesPlan::filas(items, mujeres, profesionales), esperadas);
        QVERIFY(revisionesPlan::filas({}, mujeres, profesionales).isEmpty());
        QCOMPARE(revisionesPlan::cabecera(),
                 QStringList({"Nombre", "Perfil", "Item", "Profesional", "Proxima Revision"}));
    }
};

QTEST_APPLESS_MAIN(tst_revisionesPlan)
#include "tst_revisionesPlan.moc"
