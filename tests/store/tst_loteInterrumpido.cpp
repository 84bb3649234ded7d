// A batch save on a SQLite file (the women of an import, the ATENPRO
// correction's), which goes in groups of women in one transaction each, when
// a write fails part-way through a group in a way that makes SQLite roll the
// whole transaction back by itself: the file fills up, or a trigger raises
// ROLLBACK. The women reported stored are exactly those in the file, each
// whole, and the rest are reported failed with their stamps where they were;
// the women after the failure go on in a new group, and a second run of the
// failed ones stores them.
#include <QtTest>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include "entornoPruebas.h"
#include "limitePaginas.h"
#include "search/reglas/comprobacionAtenpro.h"
#include "settings.h"
#include "store/tablasCampos.h"

using OA = objetoAuxiliar;
using L = objetoAuxiliar::tipoLecturaDatos;

namespace {

constexpr quint64 idBase = 1700000000000ULL;
constexpr int cuantas = 250; // two and a half groups

enum class lote { Nuevas, CorreccionAtenpro };
enum class fallo { DiscoLleno, DisparadorRollback };

// Case files with a row of every kind and no ATENPRO incident (the correction
// leaves women with incidents out).
QList<OA::datosMujer> expedientes()
{
    pruebas::tamanoExpediente filas;
    filas.incidencias = 0;
    return pruebas::mujeresCompletas(cuantas, idBase, filas);
}

// Rows of any table that belong to no stored woman: child rows by her id,
// one-to-one rows by her link to them.
QStringList filasHuerfanas(QSqlDatabase db)
{
    QStringList consultas;
    for (const char *t : tablasCampos::tablasHijas())
        consultas << QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CAST(id AS TEXT) NOT IN "
                                    "(SELECT CAST(id AS TEXT) FROM Mujer)")
                         .arg(QLatin1String(t));
    consultas << QStringLiteral("SELECT COUNT(*) FROM datosVivienda WHERE id NOT IN "
                                "(SELECT datosVivienda FROM Mujer)")
              << QStringLiteral("SELECT COUNT(*) FROM datosBaja WHERE id NOT IN "
                                "(SELECT datosBaja FROM Mujer)")
              << QStringLiteral("SELECT COUNT(*) FROM tipoAsistencia WHERE id NOT IN "
                                "(SELECT asesoriaJuridica FROM Mujer UNION SELECT "
                                "asesoriaPsicologica FROM Mujer UNION SELECT "
                                "asesoriaAtencionSocial FROM Mujer UNION SELECT "
                                "asesoriaPsicologicaItinerante FROM Mujer UNION SELECT "
                                "asesoriaPsicologicaMunicipal FROM Mujer)");
    QStringList huerfanas;
    for (const QString &sql : qAsConst(consultas)) {
        QSqlQuery q(db);
        if (!q.exec(sql) || !q.next())
            huerfanas << sql + QStringLiteral(": ") + q.lastError().text();
        else if (q.value(0).toInt() != 0)
            huerfanas << sql + QStringLiteral(": ") + q.value(0).toString();
    }
    return huerfanas;
}

struct filaMujer
{
    int atenpro = 0;
    quint64 sello = 0;
};

QMap<quint64, filaMujer> filasMujer(QSqlDatabase db)
{
    QMap<quint64, filaMujer> filas;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT id, datosAtenpro, lastUpdate FROM Mujer")))
        return filas;
    while (q.next())
        filas.insert(tablasCampos::identificador(q.value(0)),
                     {q.value(1).toInt(), tablasCampos::identificador(q.value(2))});
    return filas;
}

int contar(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

QString ids(const QSet<quint64> &conjunto)
{
    QList<quint64> lista(conjunto.cbegin(), conjunto.cend());
    std::sort(lista.begin(), lista.end());
    QStringList textos;
    for (quint64 id : qAsConst(lista))
        textos << QString::number(id - idBase);
    return textos.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(lote)
Q_DECLARE_METATYPE(fallo)

class tst_loteInterrumpido : public QObject
{
    Q_OBJECT

    // The batch to store in that environment: new women, or the correction of
    // stored women who all share one ATENPRO row (its key in `compartida`).
    // The file gets small pages, so that a page limit can fall inside a group
    // of the correction's small writes.
    static QList<OA::datosMujer> prepararLote(pruebas::EntornoSettings &e, lote tipo,
                                              int *compartida)
    {
        *compartida = 0;
        QSqlDatabase db = e.conexionAparte();
        if (!QSqlQuery(db).exec(QStringLiteral("PRAGMA page_size = 512"))
            || !QSqlQuery(db).exec(QStringLiteral("VACUUM")))
            return {};
        if (tipo == lote::Nuevas)
            return expedientes();
        if (!e->guardarMujeres(expedientes()))
            return {};
        *compartida = contar(db, QStringLiteral("SELECT MIN(datosAtenpro) FROM Mujer"));
        if (!QSqlQuery(db).exec(
                QStringLiteral("UPDATE Mujer SET datosAtenpro = %1").arg(*compartida)))
            return {};
        if (e->leerDatos(L::Todo, QDate::currentDate()))
            return {};
        return comprobacionAtenpro::listaCorreccion(
            comprobacionAtenpro::gruposRepetidos(e->mapaMujeres));
    }

    // The women of the batch the file holds as stored by it.
    static QSet<quint64> guardadasEnFichero(QSqlDatabase db, lote tipo, int compartida)
    {
        QSet<quint64> guardadas;
        const QMap<quint64, filaMujer> filas = filasMujer(db);
        for (auto f = filas.cbegin(); f != filas.cend(); ++f)
            if (tipo == lote::Nuevas || f->atenpro != compartida)
                guardadas << f.key();
        return guardadas;
    }

private slots:
    void initTestCase() { QVERIFY(pruebas::prepararEntorno()); }

    void falloQueDeshaceElGrupo_data()
    {
        QTest::addColumn<lote>("tipo");
        QTest::addColumn<fallo>("causa");
        QTest::newRow("importación, disco lleno") << lote::Nuevas << fallo::DiscoLleno;
        QTest::newRow("importación, ROLLBACK") << lote::Nuevas << fallo::DisparadorRollback;
        QTest::newRow("corrección ATENPRO, disco lleno")
            << lote::CorreccionAtenpro << fallo::DiscoLleno;
        QTest::newRow("corrección ATENPRO, ROLLBACK")
            << lote::CorreccionAtenpro << fallo::DisparadorRollback;
    }

    void falloQueDeshaceElGrupo()
    {
        QFETCH(lote, tipo);
        QFETCH(fallo, causa);
        int porGrupo = 0;
        if (causa == fallo::DiscoLleno) {
            // How much one group of women grows the file, on a copy of its own.
            pruebas::EntornoSettings medida;
            int otra = 0;
            const QList<OA::datosMujer> igual = prepararLote(medida, tipo, &otra);
            const int antes = pruebas::paginasFichero(medida.rutaBaseDatos());
            QVERIFY(medida->guardarMujeres(igual.mid(0, 100)));
            porGrupo = pruebas::paginasFichero(medida.rutaBaseDatos()) - antes;
            QVERIFY2(porGrupo >= 10, qPrintable(QString::number(porGrupo)));
        }

        pruebas::EntornoSettings e;
        int compartida = 0;
        const QList<OA::datosMujer> lista = prepararLote(e, tipo, &compartida);
        QCOMPARE(lista.size(), cuantas);
        QSqlDatabase db = e.conexionAparte();
        const int atenproAntes = contar(db, QStringLiteral("SELECT COUNT(*) FROM datosAtenpro"));
        if (causa == fallo::DiscoLleno) {
            // The file may grow by one group and a half.
            pruebas::limitarPaginas(e.rutaBaseDatos(),
                                    pruebas::paginasFichero(e.rutaBaseDatos()) + porGrupo * 3 / 2);
        } else {
            // Her own row is the last she writes (new) or the first (edited):
            // her save fails inside the second group either way.
            const QString id = QString::number(lista.at(150).id);
            for (const char *suceso : {"INSERT", "UPDATE"})
                QVERIFY(QSqlQuery(db).exec(
                    QStringLiteral("CREATE TRIGGER deshacer%1 BEFORE %1 ON Mujer WHEN NEW.id = "
                                   "'%2' BEGIN SELECT RAISE(ROLLBACK, 'deshecha'); END")
                        .arg(QLatin1String(suceso), id)));
        }
        // Stored women open in editors: a stamp moves only with a stored save.
        QMap<quint64, quint64> sellosAntes;
        for (const OA::datosMujer &m : lista)
            if (m.estadoEnBaseDatos == 2) {
                e->abrirSello(m.id, m.lastUpdate);
                sellosAntes.insert(m.id, m.lastUpdate);
            }

        QList<OA::tipoErrorBaseDatos> resultados;
        QVERIFY(!e->guardarMujeres(lista, &resultados));
        pruebas::limitarPaginas(e.rutaBaseDatos(), 0);
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TRIGGER IF EXISTS deshacerINSERT")));
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DROP TRIGGER IF EXISTS deshacerUPDATE")));

        QCOMPARE(resultados.size(), cuantas);
        QSet<quint64> dichasGuardadas;
        int primerFallo = -1;
        QList<OA::datosMujer> falladas;
        for (int i = 0; i < cuantas; ++i) {
            if (resultados.at(i) == OA::Mujer_Guardada_Correctamente) {
                dichasGuardadas << lista.at(i).id;
                continue;
            }
            QCOMPARE(resultados.at(i), OA::Error_Ejecutar_Query);
            falladas << lista.at(i);
            if (primerFallo < 0)
                primerFallo = i;
        }
        // The failure came inside the second group, after women it had saved:
        // they are lost with it.
        QCOMPARE(primerFallo, 100);
        QCOMPARE(resultados.at(101), OA::Error_Ejecutar_Query);
        qInfo("%d de %d guardadas (%d páginas por grupo)", int(dichasGuardadas.size()), cuantas,
              porGrupo);
        // What the answer says is what the file holds.
        const QSet<quint64> enFichero = guardadasEnFichero(db, tipo, compartida);
        QVERIFY2(enFichero == dichasGuardadas,
                 qPrintable(
                     QStringLiteral("en el fichero sin decir: %1; dichas y ausentes: %2")
                         .arg(ids(enFichero - dichasGuardadas), ids(dichasGuardadas - enFichero))));
        if (causa == fallo::DisparadorRollback) {
            // Only the lost group's women up to her failed; the rest went on.
            QCOMPARE(falladas.size(), 51);
            QCOMPARE(falladas.last().id, lista.at(150).id);
        }
        // Nothing half stored.
        const QStringList huerfanas = filasHuerfanas(db);
        QVERIFY2(huerfanas.isEmpty(), qPrintable(huerfanas.join(QStringLiteral("; "))));
        if (tipo == lote::CorreccionAtenpro) {
            QCOMPARE(contar(db, QStringLiteral("SELECT COUNT(*) FROM datosAtenpro")),
                     atenproAntes + dichasGuardadas.size());
            // An open editor's stamp follows her stored one: moved when her
            // save was stored, as it was when it was not.
            const QMap<quint64, filaMujer> filas = filasMujer(db);
            for (auto s = sellosAntes.cbegin(); s != sellosAntes.cend(); ++s) {
                QCOMPARE(e->selloEsperado(s.key()), filas.value(s.key()).sello);
                QCOMPARE(filas.value(s.key()).sello != s.value(),
                         dichasGuardadas.contains(s.key()));
            }
        }

        // Tried again, the failed ones are stored, each whole.
        QList<OA::tipoErrorBaseDatos> segunda;
        QVERIFY(e->guardarMujeres(falladas, &segunda));
        QCOMPARE(guardadasEnFichero(db, tipo, compartida).size(), cuantas);
        QVERIFY(filasHuerfanas(db).isEmpty());
        QVERIFY(!e->leerDatos(L::Todo, QDate::currentDate()));
        QCOMPARE(e->mapaMujeres.size(), cuantas);
        // The correction changes her ATENPRO data only.
        const QList<OA::datosMujer> esperadas = expedientes();
        for (const OA::datosMujer &m : esperadas) {
            QStringList diferencias = pruebas::diferenciasMujer(m, e->mapaMujeres.value(m.id));
            if (tipo == lote::CorreccionAtenpro)
                diferencias
                    = diferencias.filter(QRegularExpression(QStringLiteral("^(?!atenpro)")));
            QVERIFY2(diferencias.isEmpty(), qPrintable(diferencias.join(QStringLiteral(", "))));
        }
    }
};

QTEST_MAIN(tst_loteInterrumpido)
#include "tst_loteInterrumpido.moc"
