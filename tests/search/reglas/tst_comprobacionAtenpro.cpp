// Shared ATENPRO sub-records, the list that corrects them, and the women with
// incidents but no ATENPRO number.

#include <QtTest>

#include "search/reglas/comprobacionAtenpro.h"

using namespace comprobacionAtenpro;
using OA = objetoAuxiliar;

namespace {

OA::datosMujer mujer(quint64 id, int atenpro, const QString &numero, int incidencias)
{
    OA::datosMujer m;
    m.id = id;
    m.nombre = QStringLiteral("N%1").arg(id);
    m.apellido1 = QStringLiteral("A%1").arg(id);
    m.numeroExpedienteMunicipal = QStringLiteral("E%1").arg(id);
    m.atenpro.id = atenpro;
    m.atenpro.numero = numero;
    m.atenpro.tipoGestion = 2;
    m.atenpro.fechaAlta = QDate(2024, 1, 1);
    for (int i = 0; i < incidencias; ++i)
        m.incidenciasAtenpro << OA::incidenciaAtenpro();
    return m;
}

// Ids 1..8: 1, 3 and 6 share row 5; 2 and 7 point at no row; 4 and 8 have
// their own; 8 has no number but incidents, 4 no number and none.
mapaMujeres mapa()
{
    mapaMujeres m;
    for (const OA::datosMujer &x :
         {mujer(1, 5, "A", 0), mujer(2, 0, "", 2), mujer(3, 5, "B", 1), mujer(4, 9, "", 0),
          mujer(6, 5, "C", 3), mujer(7, 0, "Z", 0), mujer(8, 11, "", 4)})
        m.insert(x.id, x);
    return m;
}

QList<quint64> ids(const QList<OA::datosMujer> &l)
{
    QList<quint64> r;
    for (const OA::datosMujer &m : l)
        r << m.id;
    return r;
}

} // namespace

class tst_comprobacionAtenpro : public QObject
{
    Q_OBJECT

private slots:
    void grupos()
    {
        const gruposAtenpro g = gruposRepetidos(mapa());
        QCOMPARE(g.keys(), QList<quint64>({0, 5}));
        // The second woman met, then the first, then the later ones.
        QCOMPARE(ids(g.value(5)), QList<quint64>({3, 1, 6}));
        QCOMPARE(ids(g.value(0)), QList<quint64>({7, 2}));
        QVERIFY(gruposRepetidos({}).isEmpty());
        QVERIFY(gruposRepetidos({{1, mujer(1, 5, "A", 0)}, {2, mujer(2, 6, "A", 0)}}).isEmpty());
    }

    void filasDeRepetidos()
    {
        QCOMPARE(cabecerasRepetidos(),
                 QStringList({"Número", "Número Repetidos", "Numero Incidencias"}));
        const QList<filaTabla> f = filasRepetidos(gruposRepetidos(mapa()));
        QCOMPARE(f.size(), 2);
        QCOMPARE(f.at(0).clave, QStringLiteral("0"));
        QCOMPARE(f.at(0).celdas, QStringList({"Z", "7 - 2", "0 - 2"}));
        // The first woman met (1) shows in no cell.
        QCOMPARE(f.at(1).clave, QStringLiteral("5"));
        QCOMPARE(f.at(1).celdas, QStringList({"B", "3 - 6", "1 - 3"}));
    }

    void vacios()
    {
        QCOMPARE(cabecerasVacios(),
                 QStringList({"Expediente Municipal", "Nombre", "Numero de Incidencias"}));
        const QList<OA::datosMujer> v = atenproVacios(mapa());
        QCOMPARE(ids(v), QList<quint64>({2, 8}));
        const QList<filaTabla> f = filasVacios(v);
        QCOMPARE(f.size(), 2);
        QCOMPARE(f.at(1).celdas, QStringList({"E8", "N8 A8", "4"}));
        QCOMPARE(f.at(1).clave, QStringLiteral("8"));
        // A blank number is a number.
        mapaMujeres blanco{{9, mujer(9, 1, " ", 1)}};
        QVERIFY(atenproVacios(blanco).isEmpty());
    }

    // Only the women without incidents get a sub-record of their own; the rest
    // of their record goes back as it was, marked edited.
    void correccion()
    {
        const gruposAtenpro g = gruposRepetidos(mapa());
        const QList<OA::datosMujer> l = listaCorreccion(g);
        QCOMPARE(ids(l), QList<quint64>({7, 1}));
        for (const OA::datosMujer &m : l) {
            QCOMPARE(m.estadoEnBaseDatos, 2);
            QCOMPARE(m.atenpro.id, 0);
            QCOMPARE(m.atenpro.estadoEnBaseDatos, 1);
            QCOMPARE(m.atenpro.tipoGestion, quint8(0));
            QCOMPARE(m.atenpro.numero, QString());
            QCOMPARE(m.atenpro.fechaAlta, QDate(1900, 1, 1));
            QCOMPARE(m.atenpro.fechaBaja, QDate(1900, 1, 1));
            QCOMPARE(m.atenpro.fechaVencimiento, QDate(1900, 1, 1));
            QCOMPARE(m.nombre, QStringLiteral("N%1").arg(m.id));
        }
        QVERIFY(listaCorreccion({}).isEmpty());
    }
};

QTEST_APPLESS_MAIN(tst_comprobacionAtenpro)
#include "tst_comprobacionAtenpro.moc"
