// The attentions workbook of one professional: what a reader of .xlsx files
// sees in it, and each result code from a set-up that really gives it, with
// what stands at the target afterwards.

#include <QtTest>

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "ExportarWord/libroAtencionesProfesional.h"
#include "entornoPruebas.h"
#include "ficherosPrueba.h"
#include "pruebasOffice.h"

namespace {

// The workbook as openpyxl reads it (tests/office/leer_libro.py).
QJsonObject libroLeido(const QString &fichero)
{
    // Runs the Python reader on the workbook and takes its standard output as JSON; on a failed
    // run it logs the error and returns an empty object, which the callers test with isEmpty() or
    // see as missing cells.
    QByteArray salida;
    QString error;
    if (!pruebasOffice::ejecutarPython(
            QStringLiteral(BEXILO_SOURCE_DIR "/tests/office/leer_libro.py"), {fichero}, &salida,
            &error)) {
        qWarning() << error;
        return {};
    }
    // If the output is not a JSON object, object() gives an empty one, so bad output fails the
    // same way as a failed run.
    return QJsonDocument::fromJson(salida).object();
}

// Builds one row in the order file number, name, order flag, attended flag and date; in the
// expectations below an order flag of 1 reads back as "Con orden en vigor" and 0 as "Desconocida".
datosAtencionProfesional fila(const QString &expediente, const QString &nombre, int orden,
                              int acude, const QDate &fecha)
{
    return {expediente, nombre, orden, acude, fecha};
}

} // namespace

// One temporary folder serves every slot; each case makes its own subfolder through carpetaNueva,
// so folder listings and old files of one case never meet another's.
class tst_libroAtenciones : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Every case writes below this folder, so the run stops here if it could not be made.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void libro()
    {
        // Three rows: two for the same file number on different dates, and one whose file number
        // starts with "=" and whose name mixes a control character, leading "-" and "+", "&" and
        // angle brackets.
        const QString ruta
            = pruebas::carpetaNueva(dir, QStringLiteral("libro")) + QStringLiteral("/A.xlsx");
        // Texts that look like formulas or numbers stay text; a character XML
        // cannot carry is dropped.
        const QList<datosAtencionProfesional> filas{
            fila(QStringLiteral("0012/24"), QStringLiteral("Gil Sanz, Berta"), 1,
                 objetoAuxiliar::Si, QDate(2024, 2, 1)),
            fila(QStringLiteral("0012/24"), QStringLiteral("Gil Sanz, Berta"), 1,
                 objetoAuxiliar::No, QDate(2024, 7, 20)),
            fila(QStringLiteral("=1+1"), QString::fromUtf8("-Ruiz \x01Vela, +Ana & <Eva>"), 0,
                 objetoAuxiliar::Si, QDate(2024, 12, 31))};
        // While the capture lives, the URLs the export hands over for opening are collected in
        // captura.urls; exactly the workbook's own local-file URL is expected.
        pruebas::CapturaUrls captura;
        QCOMPARE(int(crearExcelAtencionesProfesionales(filas, ruta)), 0);
        // Whatever the outcome, no override cursor may be left behind once the call returns.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        // The new workbook must be readable and writable by its owner only.
        QCOMPARE(QFile::permissions(ruta),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

        const QJsonObject libro = libroLeido(ruta);
        QVERIFY(!libro.isEmpty());
        // The workbook keeps a single sheet, and every cell key below is prefixed with that
        // sheet's name.
        QCOMPARE(libro.value("sheets").toVariant().toStringList(), QStringList{"REGISTRO 2024"});
        const QJsonObject celdas = libro.value("cells").toObject();
        // Cells are keyed as "sheet!ref"; a missing cell gives an empty object, so valor returns a
        // null variant and tipo an empty string.
        const auto valor = [&](const QString &c) {
            return celdas.value(QStringLiteral("REGISTRO 2024!") + c)
                .toObject()
                .value("value")
                .toVariant();
        };
        const auto tipo = [&](const QString &c) {
            return celdas.value(QStringLiteral("REGISTRO 2024!") + c)
                .toObject()
                .value("type")
                .toString();
        };
        // The template's header stays.
        QCOMPARE(valor("A1").toString(), QStringLiteral("Nº"));
        QCOMPARE(valor("F1").toString(), QStringLiteral("FECHA CITA"));

        // Expected text of columns A to F per row: numbering from 1, dates as dd/MM/yyyy text, the
        // control character \x01 gone and the rest of the name unchanged.
        const QList<QStringList> esperadas{
            {"1", "0012/24", "Gil Sanz, Berta", "Con orden en vigor", "Si", "01/02/2024"},
            {"2", "0012/24", "Gil Sanz, Berta", "Con orden en vigor", "No", "20/07/2024"},
            {"3", "=1+1", "-Ruiz Vela, +Ana & <Eva>", "Desconocida", "Si", "31/12/2024"}};
        for (int i = 0; i < esperadas.size(); ++i) {
            // Data start below the header, so entry i sits in row i + 2, e.g. the third row (i =
            // 2) in row 4; column A must be a number, the rest text.
            const QString r = QString::number(i + 2);
            QCOMPARE(tipo("A" + r), QStringLiteral("n"));
            QCOMPARE(valor("A" + r).toInt(), i + 1);
            // c starts at 1 because entry 0 of each expected row is the number already checked in
            // column A.
            int c = 1;
            for (const QString &columna : QStringList{"B", "C", "D", "E", "F"}) {
                QCOMPARE(tipo(columna + r), QStringLiteral("s")); // text, never a formula or date
                QCOMPARE(valor(columna + r).toString(), esperadas.at(i).at(c++));
            }
        }
        // One empty row, then the total.
        for (const QString &columna : QStringList{"A", "B", "C", "D", "E", "F"})
            QVERIFY(valor(columna + "5").isNull());
        // Three data rows fill rows 2 to 4, row 5 stays blank and row 6 is the total: its label
        // spans A6:D6 and E6 holds the count, 3.
        QCOMPARE(libro.value("merges").toObject().value("REGISTRO 2024").toVariant().toStringList(),
                 QStringList{"A6:D6"});
        QCOMPARE(valor("A6").toString(), QStringLiteral("Total:"));
        QCOMPARE(tipo("E6"), QStringLiteral("n"));
        QCOMPARE(valor("E6").toInt(), 3);
        // The reader shows the merged range through its first cell.
        for (const QString &celda : QStringList{"A6", "E6"}) {
            // Both the label cell and the count cell carry the same solid fill and centred
            // alignment both ways.
            const QJsonObject c = celdas.value(QStringLiteral("REGISTRO 2024!") + celda).toObject();
            QCOMPARE(c.value("fill").toObject().value("pattern").toString(),
                     QStringLiteral("solid"));
            QCOMPARE(c.value("fill").toObject().value("color").toString(),
                     QStringLiteral("FFFFFF00"));
            QCOMPARE(c.value("align").toObject().value("h").toString(), QStringLiteral("center"));
            QCOMPARE(c.value("align").toObject().value("v").toString(), QStringLiteral("center"));
        }

        const QJsonObject anchos
            = libro.value("widths").toObject().value("REGISTRO 2024").toObject();
        // Column C's width is compared exactly as a double.
        QCOMPARE(anchos.value("C").toDouble(), 32.44);
        // Document properties are read from the package's core and app metadata as the reader
        // reports them.
        const QJsonObject propiedades = libro.value("props").toObject();
        QCOMPARE(propiedades.value("title").toString(),
                 QStringLiteral("Atenciones Mensuales BEXILO"));
        QCOMPARE(propiedades.value("creator").toString(), QStringLiteral("BEXILO"));
        QCOMPARE(propiedades.value("company").toString(), QStringLiteral("BEXILO"));
        QCOMPARE(propiedades.value("description").toString(),
                 QStringLiteral("Documento creado dinamicamente por el software BEXILO"));
    }

    // A second reader: LibreOffice opens the workbook and shows the rows.
    void libreOfficeLoAbre()
    {
        // The case is skipped, not failed, where no LibreOffice executable is found.
        if (pruebasOffice::libreOffice().isEmpty())
            QSKIP("LibreOffice no está instalado");
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("libreOffice"));
        const QString ruta = carpeta + QStringLiteral("/Atenciones.xlsx");
        pruebas::CapturaUrls captura;
        QCOMPARE(int(crearExcelAtencionesProfesionales(
                     {fila(QStringLiteral("7/24"), QStringLiteral("Ruiz Vela, Ana & <Eva>"), 0,
                           objetoAuxiliar::No, QDate(2024, 5, 6))},
                     ruta)),
                 0);
        // LibreOffice converts the workbook to CSV in the same folder, named after the workbook
        // with a .csv suffix.
        QString error;
        QVERIFY2(
            pruebasOffice::convertirConLibreOffice(ruta, QStringLiteral("csv"), carpeta, &error),
            qPrintable(error));
        const QString csv
            = QString::fromUtf8(pruebas::leerFichero(carpeta + QStringLiteral("/Atenciones.csv")));
        // The name holds a comma, so the CSV quotes it; "&" and angle brackets come through as
        // plain text.
        QVERIFY2(csv.contains(QStringLiteral("1,7/24,\"Ruiz Vela, Ana & <Eva>\",Desconocida,No,"
                                             "06/05/2024")),
                 qPrintable(csv));
        // The merged label fills A, then B to D are empty, then the count 1 for the single row.
        QVERIFY2(csv.contains(QStringLiteral("Total:,,,,1")), qPrintable(csv));
    }

    // Each result code from a set-up that gives it, and what stands at the
    // target afterwards: the new workbook, or the old file whole and nothing
    // left behind.
    void codigos_data()
    {
        // Codes as these cases give them: 0 saved, 1 target is a folder, 2 folder missing, 3 saved
        // but nothing to open it, 4 damaged template.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("codigo");
        QTest::newRow("nuevo") << "nuevo" << 0;
        QTest::newRow("sobre un fichero existente") << "existente" << 0;
        QTest::newRow("carpeta que no existe") << "sinCarpeta" << 2;
        QTest::newRow("plantilla dañada sobre un fichero existente") << "danada" << 4;
        QTest::newRow("el destino es una carpeta") << "carpeta" << 1;
        QTest::newRow("sin escritorio que lo abra") << "sinEscritorio" << 3;
    }

    void codigos()
    {
        QFETCH(QString, caso);
        QFETCH(int, codigo);

        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("codigo_") + caso);
        QString ruta = carpeta + QStringLiteral("/Atenciones.xlsx");
        QString plantilla = rutaPlantillaAtencionesProfesionales();
        // Bytes that must still be there, whole, wherever the export fails over an existing file.
        const QByteArray anterior("libro anterior que debe quedar entero");
        // A damaged template over an existing file shows that failing to build the workbook keeps
        // the old one untouched.
        if (caso == QLatin1String("existente") || caso == QLatin1String("danada"))
            QVERIFY(pruebas::escribirFichero(ruta, anterior));
        if (caso == QLatin1String("sinCarpeta"))
            ruta = carpeta + QStringLiteral("/no/existe/Atenciones.xlsx");
        if (caso == QLatin1String("danada")) {
            // The damaged template lives outside the case folder, so it never shows up in the
            // before-and-after listings.
            plantilla = dir.filePath(QStringLiteral("danada.xlsx"));
            QVERIFY(pruebas::escribirFichero(plantilla, "esto no es un libro"));
        }
        // A folder made at the target path itself, so the target cannot be written as a file.
        if (caso == QLatin1String("carpeta"))
            QVERIFY(QDir().mkpath(ruta));
        // Listing taken before the export; on failure the folder must match it exactly.
        const QStringList antes = pruebas::contenidoCarpeta(carpeta);

        // Only the "sinEscritorio" case runs without a capture, and there code 3 is expected.
        std::unique_ptr<pruebas::CapturaUrls> captura;
        if (caso != QLatin1String("sinEscritorio"))
            captura.reset(new pruebas::CapturaUrls);
        // An empty list still makes a workbook, with a total of 0.
        const codigoExportacion resultado = crearExcelAtencionesProfesionales({}, ruta, plantilla);
        QCOMPARE(int(resultado), codigo);
        QVERIFY(!QGuiApplication::overrideCursor());

        // Codes 0 and 3 both leave the workbook written: the folder holds only it, and with no
        // rows the total sits in row 3 (header in row 1, blank row 2) with a count of 0.
        if (codigo == 0 || codigo == 3) {
            QCOMPARE(pruebas::contenidoCarpeta(carpeta),
                     QStringList{QStringLiteral("Atenciones.xlsx")});
            const QJsonObject celdas = libroLeido(ruta).value("cells").toObject();
            QCOMPARE(celdas.value("REGISTRO 2024!A3").toObject().value("value").toString(),
                     QStringLiteral("Total:"));
            QCOMPARE(celdas.value("REGISTRO 2024!E3").toObject().value("value").toInt(), 0);
            if (captura)
                QCOMPARE(captura->urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        } else {
            // On failure the folder lists the same entries as before, and an old file, if it is a
            // file and not the folder case, keeps its exact bytes.
            QCOMPARE(pruebas::contenidoCarpeta(carpeta), antes);
            if (antes.contains(QStringLiteral("Atenciones.xlsx")) && QFileInfo(ruta).isFile())
                QCOMPARE(pruebas::leerFichero(ruta), anterior);
            if (captura)
                QVERIFY(captura->urls.isEmpty());
        }
    }
};

QTEST_MAIN(tst_libroAtenciones)
#include "tst_libroAtenciones.moc"
