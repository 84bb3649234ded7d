// The initial-evaluation document: a child's section from the chunk, the
// woman's answers, children in name order in their slots, spare slots, the
// twelfth child, answers marked for deletion and an unreadable chunk, read
// back with python-docx.

#include <QtTest>

#include <QTemporaryDir>

#include "ExportarWord/documentoEvaluacionInicial.h"
#include "ExportarWord/revisionPlantillaWord.h"
#include "core/estadoFila.h"
#include "documentoLeido.h"
#include "entornoPruebas.h"

using Respuestas = QList<objetoAuxiliar::datosEvaluacionInicial>;

namespace {

// Builds one answer record. documento() passes an empty child name for the woman's own answers,
// and estado carries the row's store state, so estadoFila::Eliminar marks an answer that must not
// be printed.
objetoAuxiliar::datosEvaluacionInicial respuesta(const QString &hijo, const QString &clave,
                                                 const QString &valor, int estado = 0)
{
    objetoAuxiliar::datosEvaluacionInicial r;
    r.estadoEnBaseDatos = estado;
    r.nombre_hijo = hijo;
    r.indice_plan = clave;
    r.valor = valor;
    return r;
}

// The woman's 41 keys: plantillas() expects each one in the template as $R<key>$, and claves()
// puts them at the front of the key list.
const QStringList clavesMujer{"1A", "1B", "2A",  "3A",  "3B",  "3C",  "3G",  "3D", "3F", "4A", "4B",
                              "4C", "5A", "5B",  "5C",  "5D",  "5E",  "5F",  "5G", "6A", "6B", "6C",
                              "6D", "7A", "8A",  "8B",  "8C",  "8D",  "8E",  "8F", "8G", "8H", "9A",
                              "9B", "9C", "9D1", "9D2", "9D3", "9D4", "9D5", "10A"};
// One child's 23 keys. claves() adds each of them with an H in front, once per child tree, and
// plantillas() expects exactly these plus H1 in the chunk.
const QStringList clavesHijo{"1A",  "2A",  "3A",  "4A",  "5A",  "5B",  "6A",  "6B",
                             "6C",  "6D1", "6D2", "6D3", "6D4", "6E1", "6E2", "6E3",
                             "6E4", "6F1", "6F2", "6F3", "6F4", "6F5", "7A"};

// The key list of the trees on screen: the woman's and one tree per child.
QStringList claves(int arbolesHijos)
{
    // Example: claves(2) gives the 41 woman's keys and then the 23 H-keys twice, 87 entries in
    // all, with the repeated keys kept.
    QStringList c = clavesMujer;
    for (int i = 0; i < arbolesHijos; ++i)
        for (const QString &k : clavesHijo)
            c << QStringLiteral("H") + k;
    return c;
}

// A spare child slot reads back as a paragraph holding one space, so the tail of the children's
// part is compared against n of these.
QStringList blancos(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral(" ");
    return l;
}

} // namespace

// Every slot writes into the one temporary directory, and the session log there is shared, so
// trozoIlegible reads whatever the exporter appended to it.
class tst_documentoEvaluacionInicial : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    pruebas::CapturaUrls captura;

    QString ruta(const QString &nombre)
    {
        // Removing the file first keeps a document left by an earlier slot from passing as this
        // slot's output.
        const QString r = dir.filePath(nombre);
        QFile::remove(r);
        return r;
    }

    documentoLeido hacer(const Respuestas &respuestas, int arboles, const QString &nombre,
                         const QString &trozo = rutaPlantillaHijo())
    {
        const QString fichero = ruta(nombre + QStringLiteral(".docx"));
        // The document is read back whatever code comes back: a nonzero code is only warned about,
        // so the checks on the contents decide each test.
        const codigoExportacion c = crearDocumentoEvaluacionInicial(
            respuestas, claves(arboles), fichero, pruebas::instalacionPrueba(1),
            dir.filePath(QStringLiteral("sesion.log")), trozo);
        if (c != 0)
            qWarning() << "código" << c;
        return documentoLeido::leer(fichero);
    }

    // The paragraphs after "Hij@s".
    static QStringList parteHijos(const documentoLeido &d)
    {
        // When "Hij@s" is missing, indexOf gives -1 and mid(0) returns every paragraph.
        return d.parrafos.mid(d.parrafos.indexOf(QStringLiteral("Hij@s")) + 1);
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The template and the chunk hold exactly their placeholders.
    void plantillas()
    {
        const QString copia = ruta(QStringLiteral("plantilla.docx"));
        QVERIFY(
            QFile::copy(QStringLiteral(":/datos/EvaluacionInicial/evaluacionInicial.docx"), copia));
        const revisionPlantillaWord revision = revisionPlantillaWord::revisar(copia);
        QVERIFY2(revision.correcta(), qPrintable(revision.problemas.join(QLatin1Char('\n'))));
        // Expected placeholders: the 41 $R<key>$ plus $RH0$ to $RH10$, eleven child slots; both
        // lists are sorted so that order plays no part.
        QStringList esperados;
        for (const QString &k : clavesMujer)
            esperados << QStringLiteral("$R") + k + QLatin1Char('$');
        for (int i = 0; i < 11; ++i)
            esperados << QStringLiteral("$RH%1$").arg(i);
        QStringList vistos = revision.marcadores;
        esperados.sort();
        vistos.sort();
        QCOMPARE(vistos, esperados);

        const QString trozo = leerPlantillaHijo();
        // The chunk is checked as raw XML text: it must open with the run text of the child's name
        // placeholder and close a run and a paragraph, ending in a newline.
        QVERIFY(trozo.startsWith(QStringLiteral("<w:t>$H1$</w:t></w:r>")));
        QVERIFY(trozo.endsWith(QStringLiteral("</w:r></w:p>\n")));
        QStringList enTrozo;
        // Collects every name between dollar signs; a repeated one would break the sorted
        // comparison, so each is expected once.
        QRegularExpressionMatchIterator it
            = QRegularExpression(QStringLiteral("\\$([A-Z0-9]+)\\$")).globalMatch(trozo);
        while (it.hasNext())
            enTrozo << it.next().captured(1);
        QStringList esperadosTrozo{"H1"};
        for (const QString &k : clavesHijo)
            esperadosTrozo << QStringLiteral("H") + k;
        enTrozo.sort();
        esperadosTrozo.sort();
        QCOMPARE(enTrozo, esperadosTrozo);
    }

    void textoHijo()
    {
        // c lists H2A twice and the woman's key 1A, so $H2A$ and $1A$ in the chunk are expected
        // empty; the answer keyed "1a" fills $H1A$ and only the first of its two answers appears.
        QStringList c{"H1A", "H2A", "H2A", "1A"};
        const QString hecho = generarTextoHijo(
            QStringLiteral("[$H1$|$H1A$|$H2A$|$H3A$|$1A$]"), QStringLiteral("Ana <$H2A$>"),
            {respuesta("Ana", "1a", "a & b $H2A$"), respuesta("Ana", "1a", "segunda")}, c);
        // The name and the first answer escaped and never searched again; a
        // placeholder left in the list emptied; one neither answered nor listed kept.
        QCOMPARE(hecho, QStringLiteral("[Ana &lt;$H2A$&gt;|a &amp; b $H2A$||$H3A$|]"));
    }

    void documento()
    {
        // Two woman's answers (5f with markup characters, 1a empty), one each for Luis and Ana,
        // and two marked Eliminar whose texts must not show.
        const Respuestas respuestas{
            respuesta("", "5f", "Su hermana & <vecina>"),
            respuesta("", "1a", ""),
            respuesta("Luis", "1a", "violencia vista"),
            respuesta("Ana", "6e2", "le cuesta"),
            respuesta("Borrada", "1a", "no sale", estadoFila::Eliminar),
            respuesta("", "3a", "marcada", estadoFila::Eliminar),
        };
        const documentoLeido d = hacer(respuestas, 2, QStringLiteral("documento"));
        QVERIFY2(d.abierto, qPrintable(d.error));
        const QString todo = d.todo();
        QVERIFY(d.parrafos.contains(QStringLiteral("- Su hermana & <vecina>")));
        QVERIFY(d.parrafos.contains(QStringLiteral("- "))); // an empty answer
        QVERIFY(!todo.contains(QLatin1Char('$')));
        QVERIFY(!todo.contains(QStringLiteral("marcada")));
        QVERIFY(!todo.contains(QStringLiteral("no sale")));

        const QStringList hijos = parteHijos(d);
        // Ana before Luis; nine spare slots with a blank each.
        QCOMPARE(hijos.first(), QStringLiteral("Ana:"));
        // Luis's answer comes before Ana's in the input, yet Ana heads the part, so children come
        // out in name order rather than answer order.
        const int luis = hijos.indexOf(QStringLiteral("Luis:"));
        QVERIFY(luis > 0);
        QVERIFY(hijos.mid(0, luis).contains(QStringLiteral("- le cuesta")));
        QVERIFY(hijos.mid(luis).contains(QStringLiteral("violencia vista")));
        // With two trees filled, eleven slots minus two children leaves nine blanks at the end.
        QCOMPARE(hijos.mid(hijos.size() - 9), blancos(9));
    }

    void doceHijos()
    {
        Respuestas respuestas;
        QStringList nombres;
        for (int i = 0; i < 12; ++i) {
            // Names run from Hijo L down to Hijo A, the reverse of name order; after sorting, Hijo
            // L is the twelfth and must be missing, since the template holds eleven slots.
            const QString nombre = QStringLiteral("Hijo %1").arg(QChar('A' + (11 - i)));
            respuestas << respuesta(nombre, "7a", QStringLiteral("método ") + nombre);
            nombres << nombre;
        }
        const documentoLeido d = hacer(respuestas, 12, QStringLiteral("doce"));
        QVERIFY2(d.abierto, qPrintable(d.error));
        nombres.sort();
        const QString todo = d.todo();
        for (int i = 0; i < 11; ++i)
            QVERIFY2(todo.contains(nombres.at(i) + QLatin1Char(':')), qPrintable(nombres.at(i)));
        QVERIFY(!todo.contains(QStringLiteral("Hijo L")));
        QVERIFY(!todo.contains(QLatin1Char('$')));
    }

    void trozoIlegible()
    {
        // The chunk path does not exist: the woman's answers still print, all eleven slots stay
        // blank, and the session log must record ERRORES.
        const documentoLeido d
            = hacer({respuesta("Ana", "1a", "x"), respuesta("", "2a", "relación")}, 1,
                    QStringLiteral("sinTrozo"), QStringLiteral(":/no/existe.txt"));
        QVERIFY2(d.abierto, qPrintable(d.error));
        QVERIFY(d.parrafos.contains(QStringLiteral("- relación")));
        QCOMPARE(parteHijos(d).mid(0, 11), blancos(11));
        QFile log(dir.filePath(QStringLiteral("sesion.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("ERRORES"));
    }
};

QTEST_MAIN(tst_documentoEvaluacionInicial)
#include "tst_documentoEvaluacionInicial.moc"
