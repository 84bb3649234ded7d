// The initial-evaluation answers without widgets: storing an answer, deleting
// a child, the children and names in use, and the two question trees.

#include <QtTest>

#include <QFile>
#include <QXmlStreamReader>

#include "casefile/reglas/reglasEvaluacionInicial.h"
#include "core/estadoFila.h"

using namespace evaluacionInicial;
using Respuesta = objetoAuxiliar::datosEvaluacionInicial;

namespace {

// Every test answer gets id 9; only the child, plan key, value, state and, if given, database
// index vary.
Respuesta respuesta(const QString &hijo, const QString &clave, const QString &valor, int estado,
                    int indexDB = 0)
{
    Respuesta r;
    r.indexDB = indexDB;
    r.id = 9;
    r.estadoEnBaseDatos = estado;
    r.nombre_hijo = hijo;
    r.indice_plan = clave;
    r.valor = valor;
    return r;
}

// Each answer is shown as child/key=value(state); the woman's own answers have an empty child, so
// their part starts with "/".
QString resumen(const Respuestas &lista)
{
    QStringList partes;
    for (const auto &r : lista)
        partes << QStringLiteral("%1/%2=%3(%4)")
                      .arg(r.nombre_hijo, r.indice_plan, r.valor)
                      .arg(r.estadoEnBaseDatos);
    return partes.join(QLatin1Char(' '));
}

// The keys of a tree resource, in tree order.
QStringList clavesDe(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList claves;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("property")
            && xml.attributes().value(QLatin1String("name")) == QLatin1String("whatsThis"))
            claves << xml.readElementText();
    }
    // A read error gives an empty list, just like a file that will not open, so a broken resource
    // fails the size checks.
    return xml.hasError() ? QStringList{} : claves;
}

} // namespace

class tst_reglasEvaluacionInicial : public QObject
{
    Q_OBJECT

private slots:
    void guardar_data()
    {
        QTest::addColumn<Respuestas>("lista");
        QTest::addColumn<QString>("esperado");
        const Respuestas base{respuesta("", "1a", "guardada", estadoFila::SinCambios, 5),
                              respuesta("Ana", "1a", "de Ana", estadoFila::Nueva),
                              respuesta("Luis", "1a", "borrada", estadoFila::Eliminar, 6)};
        // The woman's stored, unchanged answer to 1a takes the new value and turns edited (2);
        // Ana's new answer and Luis's marked one are left alone.
        QTest::newRow("la mujer, guardada: editada")
            << base << "/1a=nuevo(2) Ana/1a=de Ana(1) Luis/1a=borrada(3)";
        Respuestas dos = base;
        dos << respuesta("", "1a", "copia", estadoFila::Editada);
        // Every entry matching child and key is updated, so both of the woman's 1a answers get the
        // value and end up edited.
        QTest::newRow("dos iguales: ambas cambian")
            << dos << "/1a=nuevo(2) Ana/1a=de Ana(1) Luis/1a=borrada(3) /1a=nuevo(2)";
        // Keys are matched case-sensitively: "1A" is not "1a", so the answer is appended with its
        // own new state (1).
        QTest::newRow("sin entrada: se añade")
            << Respuestas{respuesta("", "1A", "mayúscula", estadoFila::SinCambios)}
            << "/1A=mayúscula(0) /1a=nuevo(1)";
    }

    void guardar()
    {
        QFETCH(Respuestas, lista);
        QFETCH(QString, esperado);
        guardarRespuesta(lista, respuesta("", "1a", "nuevo", estadoFila::Nueva));
        QCOMPARE(resumen(lista), esperado);
    }

    void estadosDeUnHijo()
    {
        Respuestas lista{respuesta("Ana", "1a", "x", estadoFila::Nueva),
                         respuesta("Ana", "2a", "y", estadoFila::SinCambios, 3),
                         respuesta("ana", "2a", "z", estadoFila::SinCambios, 4)};
        // Editing a child's new answer keeps it new; a stored one becomes edited.
        guardarRespuesta(lista, respuesta("Ana", "1a", "x2", estadoFila::Nueva));
        guardarRespuesta(lista, respuesta("Ana", "2a", "y", estadoFila::Nueva));
        // "ana" keeps its stored value, so child names are compared case-sensitively too.
        QCOMPARE(resumen(lista), QStringLiteral("Ana/1a=x2(1) Ana/2a=y(2) ana/2a=z(0)"));
        // eliminarHijo marks each of Ana's answers for deletion (3) and leaves "ana" untouched.
        eliminarHijo(lista, QStringLiteral("Ana"));
        QCOMPARE(resumen(lista), QStringLiteral("Ana/1a=x2(3) Ana/2a=y(3) ana/2a=z(0)"));
        // A marked answer that is typed again keeps its mark.
        guardarRespuesta(lista, respuesta("Ana", "1a", "x3", estadoFila::Nueva));
        QCOMPARE(lista.at(0).estadoEnBaseDatos, int(estadoFila::Eliminar));
    }

    void nombres()
    {
        const Respuestas lista{respuesta("", "1a", "", 0), respuesta("Luis", "1a", "", 0),
                               respuesta("Ana", "1a", "", 3), respuesta("Luis", "2a", "", 0)};
        // hijos gives each non-empty child name once, in order of first appearance, including a
        // child whose answers are marked for deletion.
        QCOMPARE(hijos(lista), (QStringList{"Luis", "Ana"}));
        QVERIFY(nombreEnUso("Ana", {}, lista)); // also when marked for deletion
        // The second argument adds names that count as taken even when no answer uses them.
        QVERIFY(nombreEnUso("Eva", {"Eva"}, lista));
        QVERIFY(!nombreEnUso("ana", {"Eva"}, lista));
        QVERIFY(nombreValido("Ana"));
        QVERIFY(!nombreValido(""));
        // A name made only of blanks is not valid.
        QVERIFY(!nombreValido(" \t "));
    }

    void arboles()
    {
        const QStringList mujer = clavesDe(rutaArbolMujer());
        // The trees are counted by their whatsThis properties: 41 keys for the woman and 23 for a
        // child.
        QCOMPARE(mujer.size(), 41);
        // The tree order is not alphabetical: "3g" comes before "3d".
        QCOMPARE(mujer.mid(2, 7), (QStringList{"2a", "3a", "3b", "3c", "3g", "3d", "3f"}));
        QCOMPARE(mujer.last(), QStringLiteral("10a"));
        const QStringList hijo = clavesDe(rutaArbolHijo());
        QCOMPARE(hijo.size(), 23);
        QCOMPARE(hijo.mid(9, 8),
                 (QStringList{"6d1", "6d2", "6d3", "6d4", "6e1", "6e2", "6e3", "6e4"}));
        QCOMPARE(hijo.last(), QStringLiteral("7a"));
    }
};

// QTEST_GUILESS_MAIN provides a core application without widgets, which is enough to read the tree
// resources.
QTEST_GUILESS_MAIN(tst_reglasEvaluacionInicial)
#include "tst_reglasEvaluacionInicial.moc"
