// The duplicate check of a new case file against the stored women.

#include <QtTest>

#include <algorithm>

#include "casefile/reglas/duplicadosExpediente.h"

using namespace duplicadosExpediente;
using OA = objetoAuxiliar;

namespace {

OA::datosMujer mujer(quint64 id, const QString &dni, const QString &expediente)
{
    OA::datosMujer m;
    m.id = id;
    m.dni = dni;
    m.numeroExpedienteMunicipal = expediente;
    return m;
}

// Three stored women, by id: 1-DNI/EXP-1, 2-DNI/EXP-2, and one with neither
// document nor case number ("0").
QMap<quint64, OA::datosMujer> guardadas()
{
    return {{10, mujer(10, "1-DNI", "EXP-1")},
            {20, mujer(20, "2-DNI", "EXP-2")},
            {30, mujer(30, "", "0")}};
}

} // namespace

class tst_duplicadosExpediente : public QObject
{
    Q_OBJECT

private slots:
    void repeticiones_data()
    {
        QTest::addColumn<QString>("dni");
        QTest::addColumn<QString>("expediente");
        QTest::addColumn<int>("esperada");
        const struct
        {
            const char *nombre, *dni, *expediente;
            repeticion esperada;
        } casos[] = {
            {"documento", "2-DNI", "EXP-9", repeticion::Dni},
            {"expediente", "9-DNI", "EXP-2", repeticion::Expediente},
            {"ambos de una: el documento", "1-DNI", "EXP-1", repeticion::Dni},
            // The lower id decides, whatever matched in it.
            {"ambos de dos: la de menor id", "2-DNI", "EXP-1", repeticion::Expediente},
            {"sin documento ni expediente", "", "0", repeticion::Ninguna},
            {"expediente vacio", "9-DNI", "", repeticion::Ninguna},
            {"mayusculas y blancos cuentan", "1-dni", "EXP-1 ", repeticion::Ninguna},
        };
        for (const auto &c : casos)
            QTest::newRow(c.nombre)
                << QString::fromUtf8(c.dni) << QString::fromUtf8(c.expediente) << int(c.esperada);
    }

    void repeticiones()
    {
        QFETCH(QString, dni);
        QFETCH(QString, expediente);
        QFETCH(int, esperada);
        const OA::datosMujer nueva = mujer(99, dni, expediente);
        QCOMPARE(int(buscarRepeticion(nueva, guardadas())), esperada);
        QCOMPARE(int(buscarRepeticion(nueva, {})), int(repeticion::Ninguna));
        // Read in another order (as from the database), the answer is the
        // ascending id order's.
        QList<OA::datosMujer> alReves = guardadas().values();
        std::reverse(alReves.begin(), alReves.end());
        QCOMPARE(int(buscarRepeticionEnLista(nueva, alReves)), esperada);
    }

    // The log names the case number, never the identity document.
    void lineasDeLog()
    {
        const OA::datosMujer nueva = mujer(99, "7-DNI", "EXP-7");
        QCOMPARE(lineaLog(repeticion::Dni, nueva),
                 QStringLiteral("Error Numero de DNI Repetido: EXP-7"));
        QCOMPARE(lineaLog(repeticion::Expediente, nueva),
                 QStringLiteral("Error Numero de Expediente Repetido: EXP-7"));
        QCOMPARE(lineaLog(repeticion::Ninguna, nueva), QString());
    }
};

QTEST_GUILESS_MAIN(tst_duplicadosExpediente)
#include "tst_duplicadosExpediente.moc"
