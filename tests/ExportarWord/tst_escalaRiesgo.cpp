// The risk scale without windows: its indicator table, the counting rule that
// the editor's counters and the document share, and what the document puts in
// each placeholder.

#include <QtTest>

#include "ExportarWord/documentoEscalaRiesgo.h"
#include "ExportarWord/itemsEscalaRiesgo.h"
#include "core/estadoFila.h"

using Riesgos = QList<objetoAuxiliar::tipoEscalaRiesgo>;
// Registers the list type with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// a whole list of rows in one data column.
Q_DECLARE_METATYPE(Riesgos)

namespace {

// Builds a row with id fixed at 7, an indicator number, a level and a description. The cases below
// show the level rule: 0 counts as no risk, 1 as a plain risk and 2 as a serious one. The state
// defaults to a new row, so the row counts unless a case passes another state. indexDB is left as
// the type initialises it.
objetoAuxiliar::tipoEscalaRiesgo riesgo(int indicador, int nivel, const QString &descripcion = {},
                                        int estado = estadoFila::Nueva)
{
    objetoAuxiliar::tipoEscalaRiesgo r;
    r.estadoEnBaseDatos = estado;
    r.id = 7;
    r.indiceEscala = indicador;
    r.indiceRiesgo = nivel;
    r.descripcion = descripcion;
    return r;
}

// The twelve counts as "band:serious/plain" for the bands that have any, then
// the totals.
QString cuentas(const escalaRiesgoItems::resumenRiesgos &r)
{
    // Bands whose two counts are both zero are left out, so an empty input gives only "total 0/0".
    // A row at indicator 30 with level 2 and one at 41 with level 1 give "1:1/1 total 1/1".
    QStringList partes;
    for (int b = 0; b < 6; ++b)
        if (r.graves[b] || r.riesgos[b])
            partes << QStringLiteral("%1:%2/%3").arg(b).arg(r.graves[b]).arg(r.riesgos[b]);
    partes << QStringLiteral("total %1/%2").arg(r.totalGraves).arg(r.totalRiesgos);
    return partes.join(QLatin1Char(' '));
}

} // namespace

class tst_escalaRiesgo : public QObject
{
    Q_OBJECT

private slots:
    void indicadores()
    {
        using namespace escalaRiesgoItems;
        // The labels are compared character for character, so doubled spaces and a trailing colon
        // or blank must match the table exactly.
        QCOMPARE(rotulo(1), QStringLiteral("1.- Escalada de Violencia:"));
        QCOMPARE(rotulo(14), QStringLiteral("14.- Agresiones  Físicas a las/os Menores:"));
        QCOMPARE(rotulo(15), QStringLiteral("15.- Agresiones Físicas a Familiares "));
        QCOMPARE(rotulo(87),
                 QStringLiteral("87.- Factores de Vulnerabilidad relacionados con "
                                "Edad, Enfermedad u otras Variables:"));
        // Indicators outside 1 to 87 have no text, so a caller can ask past either end and get an
        // empty string.
        QVERIFY(texto(0).isEmpty() && texto(88).isEmpty());
        QCOMPARE(pista(2), QStringLiteral("(Especificar)"));
        QCOMPARE(pista(40), QStringLiteral("(Espeficicar)"));
        QVERIFY(pista(21).startsWith(QStringLiteral(" (Físicas")));
        QVERIFY(pista(55).endsWith(QStringLiteral("riesgo) ")));
        // The option lists are pinned exactly, and indicator 25 must offer the same options as
        // indicator 5.
        QCOMPARE(nivelesCombo(5), (QStringList{"-", "Riego", "Riesgo Grave"}));
        QCOMPARE(nivelesCombo(25), nivelesCombo(5));
        QCOMPARE(nivelesCombo(6), (QStringList{"-", "Riesgo", "Riesgo Grave"}));

        // The scales cover 1 to 87 in order, and the sections of each
        // sectioned scale cover it in five pieces.
        int siguiente = primerIndicador;
        // Each scale must start right after the previous one ends. Sections are picked by matching
        // band; a sectioned scale must have exactly five, numbered 0 to 4 by posicion and laid end
        // to end from the scale's first indicator to its last.
        for (const escala &e : escalas()) {
            QCOMPARE(e.primero, siguiente);
            siguiente = e.ultimo + 1;
            QList<seccion> propias;
            for (const seccion &s : secciones())
                if (s.banda == e.banda)
                    propias << s;
            if (propias.isEmpty())
                continue;
            QCOMPARE(propias.size(), 5);
            int dentro = e.primero;
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(propias.at(i).posicion, i);
                QCOMPARE(propias.at(i).primero, dentro);
                dentro = propias.at(i).ultimo + 1;
            }
            QCOMPARE(dentro, e.ultimo + 1);
        }
        // The last scale must end at ultimoIndicador, so no indicator is left outside every scale.
        QCOMPARE(siguiente, ultimoIndicador + 1);
    }

    void recuento_data()
    {
        QTest::addColumn<Riesgos>("riesgos");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("nada") << Riesgos{} << "total 0/0";
        QTest::newRow("nivel 0 con descripción") << Riesgos{riesgo(3, 0, "texto")} << "total 0/0";
        // Level 2 counts only as serious, never also as plain. Indicators 21 and 30 at level 2 and
        // 41 at level 1 all fall in band 1, giving 2 serious and 1 plain.
        QTest::newRow("grave no cuenta como riesgo")
            << Riesgos{riesgo(21, 2), riesgo(30, 2), riesgo(41, 1)} << "1:2/1 total 2/1";
        // One row at each end of every band pins the limits 1–20, 21–41, 42–49, 50–54, 55–71 and
        // 72–87. For example, 50 at level 1 and 54 at level 2 give band 3 one count of each kind.
        QTest::newRow("bordes de las bandas")
            << Riesgos{riesgo(1, 1),  riesgo(20, 1), riesgo(21, 1), riesgo(41, 1),
                       riesgo(42, 2), riesgo(49, 2), riesgo(50, 1), riesgo(54, 2),
                       riesgo(55, 1), riesgo(71, 1), riesgo(72, 2), riesgo(87, 1)}
            << "0:0/2 1:0/2 2:2/0 3:1/1 4:0/2 5:1/1 total 4/8";
        QTest::newRow("repetidos cuentan")
            << Riesgos{riesgo(30, 1), riesgo(30, 1)} << "1:0/2 total 0/2";
        // Indicators 0 and below are dropped, but 90 still lands in the last band, so only the low
        // end is cut off.
        QTest::newRow("fuera de la escala")
            << Riesgos{riesgo(0, 1), riesgo(-4, 2), riesgo(90, 1)} << "5:0/1 total 0/1";
        // Levels other than 1 and 2 add nothing to any count.
        QTest::newRow("niveles desconocidos")
            << Riesgos{riesgo(5, 3), riesgo(5, -1)} << "total 0/0";
        // Only rows marked for deletion are skipped. Unchanged and edited rows count like new
        // ones, so indicator 6 at level 2 and 7 at level 1 give band 0 one of each.
        QTest::newRow("marcados para borrar no cuentan") << Riesgos{
            riesgo(5, 1, {}, estadoFila::Eliminar), riesgo(6, 2, {}, estadoFila::SinCambios),
            riesgo(7, 1, {}, estadoFila::Editada)} << "0:1/1 total 1/1";
    }

    void recuento()
    {
        QFETCH(Riesgos, riesgos);
        QFETCH(QString, esperado);
        QCOMPARE(cuentas(escalaRiesgoItems::contarRiesgos(riesgos)), esperado);
    }

    // What the questionnaire hands back from what it was loaded with and what
    // it holds now.
    void recogida_data()
    {
        QTest::addColumn<Riesgos>("cargados");
        QTest::addColumn<QString>("respuestas"); // "n:level:text;..."
        QTest::addColumn<QString>("esperado");   // "n:state:indexDB:level:text;..."

        // A loaded row gets a database index of 100 plus its indicator, so the expected strings
        // show which rows keep their index (104, 107, 108) and which stay at 0.
        auto guardado = [](int n, int nivel, const QString &texto, int estado = 0) {
            objetoAuxiliar::tipoEscalaRiesgo r = riesgo(n, nivel, texto, estado);
            r.indexDB = 100 + n;
            return r;
        };
        QTest::newRow("nada") << Riesgos{} << ""
                              << "";
        // With nothing loaded, every answer becomes a row in state 1 with index 0, and the rows
        // come out by ascending indicator: answers given as 9, 2, 5 yield 2, 5, 9. A level-0
        // answer that has text is still kept.
        QTest::newRow("nuevos en orden ascendente") << Riesgos{} << "9:0:solo texto;2:2:;5:1:b"
                                                    << "2:1:0:2:;5:1:0:1:b;9:1:0:0:solo texto";
        // An answer equal to what was loaded leaves the state as it was loaded: 0 for the saved
        // row 4, and 1 for row 6, which was loaded while still new.
        QTest::newRow("sin cambios conserva su estado")
            << Riesgos{guardado(4, 1, "x"), riesgo(6, 2, "nueva")} << "4:1:x;6:2:nueva"
            << "4:0:104:1:x;6:1:0:2:nueva";
        // Any change to the level or the text, even one of letter case ("Texto" to "texto"), gives
        // state 2. The loaded-but-new row 6 also becomes 2, and saved rows keep their database
        // index.
        QTest::newRow("cambios editan")
            << Riesgos{guardado(4, 1, "x"), guardado(7, 2, "Texto"), riesgo(6, 2, "nueva")}
            << "4:2:x;7:2:texto;6:1:nueva"
            << "4:2:104:2:x;6:2:0:1:nueva;7:2:107:2:texto";
        // With no answers, the saved row 4 comes back in state 3 with its old level and text,
        // while row 6, never saved, is left out.
        QTest::newRow("borrar uno guardado lo marca, uno nuevo desaparece")
            << Riesgos{guardado(4, 1, "x"), riesgo(6, 2, "nueva")} << ""
            << "4:3:104:1:x";
        // Row 4 was loaded in state 3 and gets no answer, so it stays in state 3. Row 8 was also
        // in state 3 but is answered again, so it comes back in state 2 with index 108.
        QTest::newRow("marcado de nuevo, o escrito otra vez")
            << Riesgos{guardado(4, 1, "x", 3), guardado(8, 2, "y", 3)} << "8:2:y"
            << "4:3:104:1:x;8:2:108:2:y";
        // A description of one blank counts as text, so a level-0 row holding it is kept unchanged
        // rather than dropped.
        QTest::newRow("los blancos cuentan como texto") << Riesgos{guardado(4, 0, " ")} << "4:0: "
                                                        << "4:0:104:0: ";
    }

    void recogida()
    {
        QFETCH(Riesgos, cargados);
        QFETCH(QString, respuestas);
        QFETCH(QString, esperado);
        // Loaded rows are keyed by indicator; two rows with the same indicator would leave only
        // the later one.
        QHash<int, objetoAuxiliar::tipoEscalaRiesgo> guardados;
        for (const auto &r : cargados)
            guardados.insert(r.indiceEscala, r);
        QMap<int, escalaRiesgoItems::respuestaRiesgo> enVentana;
        for (const QString &parte : respuestas.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList c = parte.split(QLatin1Char(':'));
            // Each "n:level:text" part is split on colons and stored as {text, level}, the order
            // in which respuestaRiesgo takes its members.
            enVentana.insert(c.at(0).toInt(), {c.at(2), c.at(1).toInt()});
        }
        QStringList vistos;
        // The last argument is the id that every returned row carries, which the next line checks.
        for (const auto &r : escalaRiesgoItems::recogerRiesgos(guardados, enVentana, 7)) {
            QCOMPARE(r.id, quint64(7));
            vistos << QStringLiteral("%1:%2:%3:%4:%5")
                          .arg(r.indiceEscala)
                          .arg(r.estadoEnBaseDatos)
                          .arg(r.indexDB)
                          .arg(r.indiceRiesgo)
                          .arg(r.descripcion);
        }
        QCOMPARE(vistos.join(QLatin1Char(';')), esperado);
    }

    // What each placeholder of the document receives.
    void valores_data()
    {
        QTest::addColumn<Riesgos>("riesgos");
        QTest::addColumn<QStringList>("esperados"); // "placeholder=value", others empty or "0"
        QTest::newRow("vacía") << Riesgos{} << QStringList{};
        // A description is placed as given, markup characters included, even when no level is
        // chosen; the level placeholder stays empty and the counts stay at zero.
        QTest::newRow("descripción sin nivel")
            << Riesgos{riesgo(3, 0, "Amenaza & <b>")} << QStringList{"$D03$=Amenaza & <b>"};
        // For level 1, the document prints "Riesgo" for indicator 5 whatever nivelesCombo lists
        // for it. It also fills band 0's plain count ($T02$) and the plain total ($T14$).
        QTest::newRow("el 5 dice Riesgo")
            << Riesgos{riesgo(5, 1)} << QStringList{"$R05$=Riesgo", "$T02$=1", "$T14$=1"};
        // Counts pair up by band: $T(2b+1)$ is band b's serious count and $T(2b+2)$ its plain
        // count, and $T13$/$T14$ are the totals. Here 55 at level 2 and 60 and 64 at level 1 all
        // lie in band 4, giving $T09$=1 and $T10$=2.
        QTest::newRow("escala 4") << Riesgos{riesgo(55, 2, "a"), riesgo(60, 1), riesgo(64, 1)}
                                  << QStringList{"$D55$=a",      "$R55$=Riesgo Grave",
                                                 "$R60$=Riesgo", "$R64$=Riesgo",
                                                 "$T09$=1",      "$T10$=2",
                                                 "$T13$=1",      "$T14$=2"};
        // For two rows with indicator 30, the later row's description and level are printed, with
        // its carriage return and line feed kept as they are. Both rows still add to band 1's
        // counts.
        QTest::newRow("el último del mismo número se imprime, ambos cuentan")
            << Riesgos{riesgo(30, 1, "primera"), riesgo(30, 2, "segunda\r\nlínea")}
            << QStringList{"$D30$=segunda\r\nlínea",
                           "$R30$=Riesgo Grave",
                           "$T03$=1",
                           "$T04$=1",
                           "$T13$=1",
                           "$T14$=1"};
        // A row marked for deletion fills nothing, not even its description.
        QTest::newRow("marcado para borrar")
            << Riesgos{riesgo(12, 2, "borrada", estadoFila::Eliminar)} << QStringList{};
        // Indicator 88 has no placeholder of its own but still adds to the last band, following
        // the counting rule.
        QTest::newRow("fuera de la escala")
            << Riesgos{riesgo(88, 1, "x")} << QStringList{"$T12$=1", "$T14$=1"};
    }

    void valores()
    {
        QFETCH(Riesgos, riesgos);
        QFETCH(QStringList, esperados);
        const mapaMarcadores v = valoresEscalaRiesgo(riesgos);
        // The map holds 188 entries: a $Dnn$ description and an $Rnn$ level for each of the 87
        // indicators, plus the 14 counts $T01$ to $T14$.
        QCOMPARE(v.size(), 2 * 87 + 14);
        QStringList distintos;
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            QVERIFY(!it.value().saltosDeLinea); // a description's line ends stay text
            const bool cuenta = it.key().startsWith(QStringLiteral("$T"));
            // Count placeholders default to "0" and all others to an empty string. Only entries
            // that differ from their default are collected and compared, so each case lists just
            // what it fills.
            if (it.value().texto != (cuenta ? QStringLiteral("0") : QString()))
                distintos << it.key() + QLatin1Char('=') + it.value().texto;
        }
        distintos.sort();
        esperados.sort();
        QCOMPARE(distintos, esperados);
    }
};

// Runs the slots without a GUI application object, since nothing here opens a window.
QTEST_GUILESS_MAIN(tst_escalaRiesgo)
#include "tst_escalaRiesgo.moc"
