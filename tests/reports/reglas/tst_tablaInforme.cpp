// The plain parts of the statistics table window: row texts and items, the
// text Ctrl+C copies, the printed HTML, the shared monthly tables, and the
// placeholder values written into a document text.

#include <QItemSelection>
#include <QStandardItemModel>
#include <QtTest>

#include "reports/reglas/tablaInforme.h"

using namespace informes;

namespace {

// A model of month rows "Enero" 1, "Febrero" 2, "Marzo" 3 under a header.
void llenar(QStandardItemModel &modelo, const QStringList &cabecera,
            const QList<QStringList> &filas)
{
    // The header labels set the column count, so every row given here should have as many texts as
    // the header has labels.
    modelo.setHorizontalHeaderLabels(cabecera);
    for (const QStringList &fila : filas)
        modelo.appendRow(crearItemsFila(fila));
}

// Builds one rectangular range from the top-left index (f0, c0) to the bottom-right index (f1,
// c1), both inclusive.
QItemSelection bloque(const QStandardItemModel &modelo, int f0, int c0, int f1, int c1)
{
    return QItemSelection(modelo.index(f0, c0), modelo.index(f1, c1));
}

} // namespace

// Each slot checks one of the pure helpers that back the statistics table, with no window shown.
class tst_tablaInforme : public QObject
{
    Q_OBJECT

private slots:
    void filasYAlineacion();
    void copia_data();
    void copia();
    void htmlExacto();
    void tablasMensuales();
    void valoresEnElDocumento();
};

void tst_tablaInforme::filasYAlineacion()
{
    // The label comes first, then each number in plain decimal, so zero and negative numbers keep
    // their usual form.
    QCOMPARE(crearFila(QStringLiteral("Total"), {0, 12, -3}),
             (QStringList{QStringLiteral("Total"), QStringLiteral("0"), QStringLiteral("12"),
                          QStringLiteral("-3")}));
    QCOMPARE(crearFilaValores({1234567}), QStringList{QStringLiteral("1234567")});
    // marcador wraps prefix, number and optional suffix in dollar signs with no padding: "B0" and
    // 218 give "B0218".
    QCOMPARE(marcador(QStringLiteral("B"), 201), QStringLiteral("$B201$"));
    QCOMPARE(marcador(QString(), 1240), QStringLiteral("$1240$"));
    QCOMPARE(marcador(QStringLiteral("B0"), 218, QStringLiteral("A")), QStringLiteral("$B0218A$"));

    const QList<QStandardItem *> items = crearItemsFila({"Enero", "1", "2"});
    QCOMPARE(items.size(), 3);
    // The label keeps the default alignment; figures are centred both ways (132).
    QCOMPARE(items.at(0)->data(Qt::TextAlignmentRole), QVariant());
    // 132 is Qt::AlignHCenter (4) plus Qt::AlignVCenter (128).
    QCOMPARE(items.at(1)->data(Qt::TextAlignmentRole).toInt(), 132);
    QCOMPARE(items.at(2)->data(Qt::TextAlignmentRole).toInt(), 132);
    QCOMPARE(items.at(2)->text(), QStringLiteral("2"));
    // No model takes these items, so the test must delete them itself.
    qDeleteAll(items);

    // crearItemsSinCentrar sets no alignment on any item, the first included.
    const QList<QStandardItem *> planos = crearItemsSinCentrar({"1", "2", "3"});
    for (QStandardItem *item : planos)
        QCOMPARE(item->data(Qt::TextAlignmentRole), QVariant());
    qDeleteAll(planos);
}

void tst_tablaInforme::copia_data()
{
    // Each inner list is read as top row, left column, bottom row, right column of one range.
    QTest::addColumn<QList<QList<int>>>("bloques"); // row0, col0, row1, col1 each
    QTest::addColumn<QString>("texto");
    QTest::newRow("2x2") << QList<QList<int>>{{0, 0, 1, 1}}
                         << QStringLiteral("Enero\t1\nFebrero\t2\n");
    // Only the first range is copied: row 2, columns 1 to 2 give "3\t30\n", and the range at cell
    // (0, 0) adds nothing.
    QTest::newRow("solo el primer bloque")
        << QList<QList<int>>{{2, 1, 2, 2}, {0, 0, 0, 0}} << QStringLiteral("3\t30\n");
    QTest::newRow("una celda") << QList<QList<int>>{{1, 2, 1, 2}} << QStringLiteral("20\n");
    // An empty selection gives an empty string, not a lone newline.
    QTest::newRow("nada") << QList<QList<int>>{} << QString();
}

void tst_tablaInforme::copia()
{
    QFETCH(QList<QList<int>>, bloques);
    QFETCH(QString, texto);
    QStandardItemModel modelo;
    llenar(modelo, {"Mes", "A", "B"},
           {{"Enero", "1", "10"}, {"Febrero", "2", "20"}, {"Marzo", "3", "30"}});
    QItemSelection seleccion;
    for (const QList<int> &b : bloques)
        seleccion.append(bloque(modelo, b.at(0), b.at(1), b.at(2), b.at(3)));
    // Cells in a row are joined by tabs, and each row ends with a newline, the last one included.
    QCOMPARE(textoCopia(modelo, seleccion), texto);
}

void tst_tablaInforme::htmlExacto()
{
    QStandardItemModel modelo;
    // The header and label texts hold "<" and "&" so that the expected output shows them escaped.
    llenar(modelo, {"Motivo", "A<B & C"}, {{"Uno < dos", "1"}, {"Tres & cuatro", "2"}});
    // Header cells are always centred; in a body row the first column has no style and every later
    // column is centred.
    QCOMPARE(htmlImpresion(modelo),
             QStringLiteral("<table>\n<tr>\n"
                            "<th style='text-align:center;'>Motivo</th>\n"
                            "<th style='text-align:center;'>A&lt;B &amp; C</th>\n"
                            "</tr>\n"
                            "<tr>\n<td>Uno &lt; dos</td>\n<td style='text-align:center;'>1</td>\n"
                            "</tr>\n"
                            "<tr>\n<td>Tres &amp; cuatro</td>\n"
                            "<td style='text-align:center;'>2</td>\n</tr>\n"
                            "</table>\n"));
}

void tst_tablaInforme::tablasMensuales()
{
    // Months missing from a map count as 0, so a single March entry fills only the March row and
    // the total.
    const QMap<QString, int> marzo{{QStringLiteral("Marzo"), 3}};
    const QMap<QString, int> vacio;
    const tablaInforme atenciones
        = tablaMensualAtenciones(QStringLiteral("T"), marzo, vacio, marzo, vacio);
    QCOMPARE(atenciones.cabecera, cabeceraMensualGrupos());
    // There are twelve month rows plus one total row.
    QCOMPARE(atenciones.filas.size(), 13);
    QCOMPARE(atenciones.filas.at(0), (QStringList{"Enero", "0", "0", "0", "0"}));
    // March takes 3 from the first and third maps and 0 from the two empty maps.
    QCOMPARE(atenciones.filas.at(2), (QStringList{"Marzo", "3", "0", "3", "0"}));
    QCOMPARE(atenciones.filas.last(), (QStringList{"Total", "3", "0", "3", "0"}));

    const tablaInforme nuevos = tablaMensualCasosNuevos(QStringLiteral("N"), vacio, marzo);
    QCOMPARE(nuevos.cabecera, (QStringList{"Mes", "Mujeres", "Adolescentes"}));
    QCOMPARE(nuevos.filas.last(), (QStringList{"Total", "0", "3"}));

    // Each month is counted by the size of its list, so {1, 2} gives "2" whatever the values are.
    const QMap<QString, QList<quint64>> dos{{QStringLiteral("Diciembre"), {1, 2}}};
    const QMap<QString, QList<quint64>> ninguna;
    const tablaInforme personas
        = tablaMensualPersonas(QStringLiteral("P"), dos, ninguna, ninguna, dos);
    // No total row: persons of different months do not add up.
    QCOMPARE(personas.filas.size(), 12);
    QCOMPARE(personas.filas.last(), (QStringList{"Diciembre", "2", "0", "0", "2"}));

    const tablaInforme especializada
        = tablaMensualEspecializada(QStringLiteral("E"), dos, ninguna, marzo, marzo);
    QCOMPARE(especializada.cabecera.size(), 5);
    QCOMPARE(especializada.cabecera.at(4),
             QStringLiteral("Lista de Espera Mensual y al Cierre del Ejercicio"));
    QCOMPARE(especializada.filas.size(), 13);
    QCOMPARE(especializada.filas.last(), (QStringList{"Total", "2", "0", "3", "3"}));
    // The first argument becomes the table title.
    QCOMPARE(especializada.titulo, QStringLiteral("E"));
}

void tst_tablaInforme::valoresEnElDocumento()
{
    // $A1$ appears twice, and $B9$ appears outside any value, so the test can show it is left as
    // it is.
    std::string texto = "<w:p><w:r><w:t>$A1$</w:t></w:r><w:r><w:t>$A2$</w:t></w:r>"
                        "<w:r><w:t>$A1$</w:t></w:r><w:r><w:t>$B9$</w:t></w:r></w:p>";
    const QStringList encontrados
        = aplicarValores(texto,
                         {{QStringLiteral("$A1$"), QStringLiteral("7")},
                          {QStringLiteral("$A2$"), QStringLiteral("<España & $B9$>")},
                          {QStringLiteral("$A1$"), QStringLiteral("99")},
                          {QStringLiteral("$Z1$"), QStringLiteral("0")}});
    // $Z1$ is not in the text, so it is not returned, and the repeated $A1$ pair is listed only
    // once.
    QCOMPARE(encontrados, (QStringList{"$A1$", "$A2$"}));
    // Only the first copy is filled, with the first value given; a value is
    // escaped and never searched again.
    QCOMPARE(QString::fromStdString(texto),
             QStringLiteral("<w:p><w:r><w:t>7</w:t></w:r>"
                            "<w:r><w:t>&lt;España &amp; $B9$&gt;</w:t></w:r>"
                            "<w:r><w:t>$A1$</w:t></w:r><w:r><w:t>$B9$</w:t></w:r></w:p>"));

    resultadoEstadistica r;
    // poner takes an int as well as a string, and the int is stored as text.
    r.poner(QStringLiteral("$X$"), 3);
    r.anotar(QStringLiteral("linea"), Desconocidos);
    resultadoEstadistica otro;
    otro.poner(QStringLiteral("$Y$"), QStringLiteral("texto"));
    // unir adds the other result's values after the ones already held, which puts "texto" at index
    // 1.
    r.unir(otro);
    QCOMPARE(r.valores.size(), 2);
    QCOMPARE(r.valores.at(1).second, QStringLiteral("texto"));
    QCOMPARE(r.log.at(0).categoria, Desconocidos);
}

// No GUI application is needed, because the model and selection classes here run without widgets.
QTEST_GUILESS_MAIN(tst_tablaInforme)
#include "tst_tablaInforme.moc"
