// Blank rows in the three import workbooks (our own, the yearly list, the
// closures list): rows whose cells hold only empty or blank texts, gaps, and a
// cell on the sheet's last row, a million rows down. A blank row gives no
// woman and no report row, the readers hold only the other rows, and every
// row keeps its sheet row number, also through the wizard's preview model,
// whose row headers show it.

#include <QtTest>

#include <QTemporaryDir>

#include "exchange/reglas/libroImportacion.h"
#include "exchange/reglas/listadosImportacion.h"
#include "exchange/reglas/modeloTextos.h"
#include "libroPrueba.h"
#include "office/libroExcel.h"

using namespace resultadoImportacion;

namespace {

enum Tipo { Propio, Anual, Bajas };

constexpr int ultimaFila = 1048576;

// A sheet's rows as XML: row number and texts by column letter.
QByteArray filas(const QList<QPair<int, QMap<QString, QString>>> &lista)
{
    QByteArray xml;
    for (const auto &f : lista) {
        QMap<int, QString> textos;
        for (auto it = f.second.cbegin(); it != f.second.cend(); ++it)
            textos.insert(xlsx::columnNumber(it.key()), it.value());
        xml += pruebas::filaXml(f.first, textos);
    }
    return xml;
}

// Row 1 of a sheet of our own workbook: the template's headers.
QMap<QString, QString> cabeceras(libroImportacion::Registro registro)
{
    QMap<QString, QString> textos;
    const auto &columnas = libroImportacion::hoja(registro).columnas;
    for (int c = 0; c < columnas.size(); ++c)
        textos.insert(xlsx::columnName(c + 1), QString::fromUtf8(columnas.at(c).cabecera));
    return textos;
}

// The rows of the report as "Hoja:fila".
QStringList informe(const resultadoLectura &r)
{
    QStringList lista;
    for (const filaInforme &f : r.informe)
        lista.append(f.hoja + ":" + QString::number(f.fila));
    return lista;
}

// The sheet rows the women were read from, ascending.
QList<int> filasDeMujeres(const resultadoLectura &r)
{
    QList<int> lista;
    for (const origenMujer &o : r.origen)
        lista.append(o.fila);
    std::sort(lista.begin(), lista.end());
    return lista;
}

// What the rows' headers of a table of these texts show, as the wizard's
// tables show them.
QList<int> cabecerasDeFila(const tablaTextos &textos, int columnas)
{
    const modeloTextos modelo(textos.cabeceras, textos.filas, columnas, false, nullptr,
                              textos.filasHoja);
    QList<int> lista;
    for (int f = 0; f < modelo.rowCount(); ++f)
        lista.append(modelo.headerData(f, Qt::Vertical, Qt::DisplayRole).toInt());
    return lista;
}

} // namespace

class tst_filasEnBlanco : public QObject
{
    Q_OBJECT

private slots:
    void filaEnBlanco_data();
    void filaEnBlanco();
    void lecturaDeCadaLibro_data();
    void lecturaDeCadaLibro();
};

void tst_filasEnBlanco::filaEnBlanco_data()
{
    QTest::addColumn<QStringList>("fila");
    QTest::addColumn<bool>("enBlanco");
    QTest::newRow("sin textos") << QStringList() << true;
    QTest::newRow("textos vacíos") << QStringList{"", "", ""} << true;
    QTest::newRow("blancos, tabuladores y saltos")
        << QStringList{" ", "\t", "\n", QStringLiteral("\u00a0")} << true;
    QTest::newRow("un cero") << QStringList{"", "0"} << false;
    QTest::newRow("un signo entre blancos") << QStringList{" ", " - "} << false;
}

void tst_filasEnBlanco::filaEnBlanco()
{
    QFETCH(QStringList, fila);
    QTEST(resultadoImportacion::filaEnBlanco(fila), "enBlanco");
}

void tst_filasEnBlanco::lecturaDeCadaLibro_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QByteArray>("hoja");
    QTest::addColumn<QByteArray>("agresores"); // our own workbook's child sheet
    QTest::addColumn<int>("leidas");           // rows the sheet's texts hold
    QTest::addColumn<QList<int>>("mujeres");   // sheet rows of the women offered
    QTest::addColumn<QStringList>("rechazadas");

    const QMap<QString, QString> cabecera = cabeceras(libroImportacion::Registro::Mujer);
    const QMap<QString, QString> cabeceraAgresores = cabeceras(libroImportacion::Registro::Agresor);
    const QMap<QString, QString> blanca{{"A", ""}, {"B", " "}, {"C", "\t"}};
    const QMap<QString, QString> lejanaBlanca{{"A", " "}};

    QTest::newRow("propio: filas en blanco y una celda lejana en blanco")
        << int(Propio)
        << filas({{1, cabecera},
                  {2, {{"A", "11"}, {"B", "Ana"}}},
                  {3, blanca},
                  {5, {{"B", "Sin id"}}},
                  {6, {{"A", "\t"}}},
                  {7, {{"A", "12"}}},
                  {ultimaFila, lejanaBlanca}})
        << filas({{1, cabeceraAgresores},
                  {2, {{"A", "11"}, {"B", "Agresor"}}},
                  {3, blanca},
                  {ultimaFila, lejanaBlanca}})
        << 3 << QList<int>{2, 7} << QStringList{"Mujeres:5"};
    QTest::newRow("propio: una celda lejana con datos")
        << int(Propio)
        << filas({{1, cabecera}, {2, {{"A", "11"}}}, {3, blanca}, {ultimaFila, {{"A", "13"}}}})
        << filas({{1, cabeceraAgresores}, {4, blanca}, {ultimaFila, {{"A", "99"}}}}) << 2
        << QList<int>{2, ultimaFila} << QStringList{QStringLiteral("Agresores:%1").arg(ultimaFila)};
    QTest::newRow("propio: sólo filas en blanco")
        << int(Propio) << filas({{1, cabecera}, {2, blanca}, {ultimaFila, lejanaBlanca}})
        << QByteArray() << 0 << QList<int>() << QStringList();

    QTest::newRow("anual: filas en blanco y una celda lejana en blanco")
        << int(Anual)
        << filas({{1, {{"A", "Nº"}, {"C", "Nº EXPEDIENTE"}}},
                  {2, {{"C", "1/2024"}}},
                  {3, blanca},
                  {4, {{"D", "Sin expediente"}}},
                  {ultimaFila, lejanaBlanca}})
        << QByteArray() << 2 << QList<int>{2, 4} << QStringList();
    QTest::newRow("anual: una celda lejana con datos")
        << int(Anual)
        << filas({{1, {{"A", "Nº"}}},
                  {2, {{"C", "1/2024"}}},
                  {3, blanca},
                  {ultimaFila, {{"D", "Eva Nieto"}}}})
        << QByteArray() << 2 << QList<int>{2, ultimaFila} << QStringList();
    // A column past the list's last one is not read: its row is blank.
    QTest::newRow("anual: un valor más allá de las columnas leídas")
        << int(Anual)
        << filas({{1, {{"A", "Nº"}}}, {2, {{"C", "1/2024"}}}, {ultimaFila, {{"BA", "fuera"}}}})
        << QByteArray() << 1 << QList<int>{2} << QStringList();

    // The totals row under the cases is the last row that is not blank.
    QTest::newRow("bajas: totales, luego filas en blanco")
        << int(Bajas)
        << filas({{1, {{"A", "Nº"}}},
                  {2, {{"C", "1/2024"}}},
                  {3, blanca},
                  {4, {{"C", "2/2024"}}},
                  {6, {{"A", "TOTAL"}, {"C", "2"}}},
                  {7, blanca},
                  {ultimaFila, lejanaBlanca}})
        << QByteArray() << 3 << QList<int>{2, 4} << QStringList();
    QTest::newRow("bajas: la celda lejana es la última fila")
        << int(Bajas)
        << filas({{1, {{"A", "Nº"}}},
                  {2, {{"C", "1/2024"}}},
                  {3, {{"C", "2/2024"}}},
                  {4, blanca},
                  {ultimaFila, {{"A", "TOTAL"}}}})
        << QByteArray() << 3 << QList<int>{2, 3} << QStringList();
    QTest::newRow("bajas: una sola fila con datos")
        << int(Bajas)
        << filas({{1, {{"A", "Nº"}}},
                  {2, {{"C", "1/2024"}}},
                  {3, blanca},
                  {ultimaFila, lejanaBlanca}})
        << QByteArray() << 1 << QList<int>() << QStringList();
}

void tst_filasEnBlanco::lecturaDeCadaLibro()
{
    QFETCH(int, tipo);
    QFETCH(QByteArray, hoja);
    QFETCH(QByteArray, agresores);
    QFETCH(int, leidas);
    QFETCH(QList<int>, mujeres);
    QFETCH(QStringList, rechazadas);

    QTemporaryDir dir;
    const QString ruta = dir.filePath("libro.xlsx");
    const char *nombre = tipo == Propio ? "Mujeres"
        : tipo == Anual                 ? listadosImportacion::listadoMujeres().hoja
                                        : listadosImportacion::listadoBajas().hoja;
    QList<QPair<QString, QByteArray>> hojas{{QString::fromUtf8(nombre), hoja}};
    if (!agresores.isEmpty())
        hojas.append({QStringLiteral("Agresores"), agresores});
    QVERIFY(pruebas::crearLibroXml(ruta, hojas));
    xlsx::Document libro(ruta);
    QVERIFY2(libro.isLoadPackage(), qPrintable(libro.errorString()));

    resultadoLectura r;
    if (tipo == Propio) {
        QVector<tablaTextos> textos;
        for (const libroImportacion::Hoja &h : libroImportacion::hojas())
            textos.append(libroImportacion::leerHoja(libro, h));
        QCOMPARE(textos.first().filas.size(), leidas);
        QCOMPARE(cabecerasDeFila(textos.first(), 69), textos.first().filasHoja.toList());
        r = libroImportacion::leerLibro(textos, {}, {});
    } else {
        // As the wizard goes: the preview into its table model, and the
        // list read back from the model.
        const listadosImportacion::tipoListado &t = tipo == Anual
            ? listadosImportacion::listadoMujeres()
            : listadosImportacion::listadoBajas();
        const tablaTextos vista = listadosImportacion::leerVistaPrevia(libro, t);
        QCOMPARE(vista.filas.size(), leidas);
        QCOMPARE(cabecerasDeFila(vista, t.columnas), vista.filasHoja.toList());
        const modeloTextos modelo(vista.cabeceras, vista.filas, t.columnas, true, nullptr,
                                  vista.filasHoja);
        QCOMPARE(modelo.rowCount(), leidas);
        generadorIds ids;
        r = tipo == Anual ? listadosImportacion::leerListadoMujeres(textosModelo(&modelo), {}, ids)
                          : listadosImportacion::leerBajas(textosModelo(&modelo), {}, ids, {}, {});
    }
    QCOMPARE(filasDeMujeres(r), mujeres);
    QCOMPARE(r.mujeres.size(), mujeres.size());
    QCOMPARE(informe(r), rechazadas);
}

QTEST_APPLESS_MAIN(tst_filasEnBlanco)
#include "tst_filasEnBlanco.moc"
