/*
 * Exercises the spreadsheet module end to end: workbooks are made at test time, either by a Python
 * script using openpyxl or by hand as minimal packages, then opened through xlsx::Document, read,
 * written and saved. Results are checked twice, by reading them back with the same class and by
 * reading them with openpyxl through a second script that prints JSON. initTestCase must run
 * first, because every fixture lives under the temporary directory it fills. Beside values, dates
 * and formats, the tests pin down how damaged, oversized or unsafe packages and sheets are
 * refused, and that a save keeps the package's other parts unchanged.
 */
#include <QtTest>
#include <QRegularExpression>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <ctime>
#include <sstream>

#include <pugixml.hpp>

#include "office/filasHoja.h"
#include "office/libroExcel.h"
#include "office/paqueteZip.h"
#include "pruebasOffice.h"

// The spreadsheet module against workbooks written by openpyxl (made at test
// time by crear_libros.py), and workbooks it writes read back by openpyxl.
class tst_libroExcel : public QObject
{
    Q_OBJECT

private:
    // Holds the generated fixtures and every workbook the tests write. It lives as long as the
    // test object, so each test can reuse what initTestCase put in "fixtures/".
    QTemporaryDir dir;

    // Path of a workbook that crear_libros.py wrote into the temporary directory. It only builds
    // the path, so a missing fixture shows up later as a failed open.
    QString fixture(const char *nombre) const
    {
        return dir.filePath(QStringLiteral("fixtures/") + QLatin1String(nombre));
    }

    // Makes a writable copy of a fixture so a test can save over it without touching the shared
    // original. The target is removed first because QFile::copy does not overwrite an existing
    // file. Permissions are narrowed to owner read and write, which escrituraLeidaPorOpenpyxl
    // later checks survive a save. Returns an empty string if either step fails, and callers
    // verify that.
    QString copia(const char *nombre, const QString &destino) const
    {
        const QString ruta = dir.filePath(destino);
        QFile::remove(ruta);
        return QFile::copy(fixture(nombre), ruta)
                && QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            ? ruta
            : QString();
    }

    // Runs leer_libro.py on the workbook and parses its standard output as one JSON object. On
    // failure it logs the script's error and returns an empty object, so a later isEmpty check or
    // value comparison fails instead of crashing.
    static QJsonObject leerConOpenpyxl(const QString &fichero)
    {
        QByteArray salida;
        QString error;
        if (!pruebasOffice::ejecutarPython(QStringLiteral(BEXILO_TEST_DIR "/leer_libro.py"),
                                           {fichero}, &salida, &error)) {
            qWarning("openpyxl: %s", qPrintable(error));
            return QJsonObject();
        }
        return QJsonDocument::fromJson(salida).object();
    }

    // Turns a JSON array of strings into a QStringList. Any value that is not an array gives an
    // empty list, which is what a sheet without merges compares against.
    static QStringList lista(const QJsonValue &v)
    {
        QStringList l;
        for (const QJsonValue &x : v.toArray())
            l << x.toString();
        return l;
    }

    // Raw bytes of one entry of a package. If the file cannot be opened or the entry is missing,
    // the result stays empty, so two missing entries compare equal.
    static QByteArray entrada(const QString &fichero, const QString &nombre)
    {
        paqueteZip p;
        QByteArray datos;
        if (p.abrir(fichero))
            p.leerEntrada(nombre, datos);
        return datos;
    }

    // A workbook of one sheet "Hoja" with this sheet part, as small as a
    // package can be; parteCadenas / parteEstilos (when not null) are added
    // as the shared strings and styles parts.
    static bool libroMinimo(const QString &ruta, const QByteArray &hoja,
                            const QByteArray &parteCadenas = QByteArray(),
                            const QByteArray &parteEstilos = QByteArray())
    {
        QFile::remove(ruta);
        // Only the workbook and the first sheet get content-type overrides. The optional shared
        // strings and styles parts fall under the default "xml" type, which is what makes this the
        // smallest package the reader still accepts.
        const QByteArray tipos
            = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              "<Default Extension=\"rels\" "
              "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
              "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
              "<Override PartName=\"/xl/workbook.xml\" "
              "ContentType=\"application/"
              "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
              "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
              "ContentType=\"application/"
              "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
              "</Types>";
        const QByteArray rels
            = "<Relationships "
              "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
              "officeDocument\" Target=\"xl/workbook.xml\"/>"
              "</Relationships>";
        const QByteArray libro
            = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
              "<sheets><sheet name=\"Hoja\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        // Left without its closing tag on purpose: the optional relationships below are appended
        // to it, and the closing tag is added only when the entry is stored.
        QByteArray relsLibro
            = "<Relationships "
              "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
              "worksheet\" Target=\"worksheets/sheet1.xml\"/>";
        QList<QPair<QString, QByteArray>> entradas = {{"[Content_Types].xml", tipos},
                                                      {"_rels/.rels", rels},
                                                      {"xl/workbook.xml", libro},
                                                      {"xl/worksheets/sheet1.xml", hoja}};
        // A null array means "no part", so an empty but non-null array still adds a shared strings
        // part with empty content. The relationship ids rId2 and rId3 are fixed, so both parts can
        // be present at once without clashing.
        if (!parteCadenas.isNull()) {
            relsLibro += "<Relationship Id=\"rId2\" "
                         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>";
            entradas.append({"xl/sharedStrings.xml", parteCadenas});
        }
        if (!parteEstilos.isNull()) {
            relsLibro += "<Relationship Id=\"rId3\" "
                         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships/styles\" Target=\"styles.xml\"/>";
            entradas.append({"xl/styles.xml", parteEstilos});
        }
        // The workbook relationships entry is added last, after all optional relationships are
        // known. Entry order therefore depends on which parts were requested.
        entradas.append({"xl/_rels/workbook.xml.rels", relsLibro + "</Relationships>"});
        return pruebasOffice::crearPaquete(ruta, entradas);
    }

    // Letters and digits that deflate does not shrink much (a package refuses
    // a big entry that does).
    static QByteArray textoAlAzar(int largo)
    {
        QByteArray texto;
        texto.reserve(largo);
        // A fixed seed makes every run produce the same text. Each step is a 32-bit linear
        // congruential update; bits from 16 up, taken mod 36, choose one of the 36 characters. For
        // example, 7 × 1103515245 + 12345 wraps to 3429651764, which shifted right by 16 is 52332,
        // and 52332 mod 36 = 24 picks 'o'.
        quint32 semilla = 7;
        while (texto.size() < largo) {
            semilla = semilla * 1103515245u + 12345u;
            texto += "0123456789abcdefghijklmnopqrstuvwxyz"[(semilla >> 16) % 36];
        }
        return texto;
    }

    // Wraps row XML in a worksheet of the main spreadsheet namespace. Anything passed as "antes",
    // such as a dimension element, goes before sheetData, where the schema places it.
    static QByteArray hojaCon(const QByteArray &contenido, const QByteArray &antes = QByteArray())
    {
        return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            + antes + "<sheetData>" + contenido + "</sheetData></worksheet>";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QString error;
        // Every other test reads fixtures from dir/fixtures. If the generator script fails, the
        // whole run stops here with its error message instead of failing test by test.
        QVERIFY2(pruebasOffice::ejecutarPython(QStringLiteral(BEXILO_TEST_DIR "/crear_libros.py"),
                                               {dir.filePath("fixtures")}, nullptr, &error),
                 qPrintable(error));
    }

    void abrirLoQueNoEsUnLibro_data()
    {
        // Each case number chooses how the bad file is made in abrirLoQueNoEsUnLibro. Case 0 makes
        // nothing, so the path does not exist.
        QTest::addColumn<int>("caso");
        QTest::newRow("no existe") << 0;
        QTest::newRow("no es un zip") << 1;
        QTest::newRow("zip sin libro") << 2;
        QTest::newRow("libro mal formado") << 3;
        QTest::newRow("un documento Word") << 4;
    }

    void abrirLoQueNoEsUnLibro()
    {
        QFETCH(int, caso);
        const QString ruta = dir.filePath(QStringLiteral("malo%1.xlsx").arg(caso));
        const QByteArray tipos
            = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
        // No case 0 branch: the missing file is the input. Cases 2 and 3 carry an empty
        // content-types part, so the package opens but holds no workbook or only a truncated
        // workbook part. Case 4 is a valid package of the wrong kind.
        switch (caso) {
        case 1: {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Nombre;Apellidos\nAna;Pérez\n");
            break;
        }
        case 2:
            QVERIFY(pruebasOffice::crearPaquete(
                ruta, {{"[Content_Types].xml", tipos}, {"otra/cosa.xml", "<a/>"}}));
            break;
        case 3:
            QVERIFY(pruebasOffice::crearPaquete(
                ruta, {{"[Content_Types].xml", tipos}, {"xl/workbook.xml", "<workbook><sheets>"}}));
            break;
        case 4:
            QVERIFY(pruebasOffice::crearDocx(ruta, pruebasOffice::documentoWord("<w:p/>")));
            break;
        }
        // Whatever made opening fail, the document must report an error and then refuse every
        // later operation. That covers selecting, measuring, reading, writing and saving.
        xlsx::Document doc(ruta);
        QVERIFY(!doc.isLoadPackage());
        QVERIFY(!doc.errorString().isEmpty());
        QVERIFY(!doc.selectSheet(QStringLiteral("Hoja1")));
        QVERIFY(!doc.dimension().isValid());
        QVERIFY(!doc.cellAt(1, 1));
        QVERIFY(!doc.write(1, 1, QStringLiteral("x")));
        QVERIFY(!doc.save());
    }

    // A sheet of a few kilobytes that unpacks to hundreds of megabytes of
    // empty cells: the workbook is refused at opening, with the message the
    // user sees, instead of filling memory.
    void libroQueSeExpandeSeRechaza()
    {
        const QString ruta = dir.filePath(QStringLiteral("bomba.xlsx"));
        const QByteArray celda = "<c r=\"A1\"/>";
        // 400000 copies of an 11-byte empty cell make about 4.4 million bytes of sheet XML. The
        // next check proves they pack into under 64 KiB, so the refusal comes from the unpacked
        // size and not from the file size.
        const QByteArray hoja
            = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
              "<sheetData><row r=\"1\">"
            + celda.repeated(400000) + "</row></sheetData></worksheet>";
        QVERIFY(libroMinimo(ruta, hoja));
        // Guards the premise of the test. If the package were not this small, the refusal would
        // prove nothing about expansion.
        QVERIFY(QFileInfo(ruta).size() < 64 * 1024);
        xlsx::Document doc(ruta);
        QVERIFY(!doc.isLoadPackage());
        QVERIFY2(doc.errorString().contains(
                     QStringLiteral("El fichero está dañado o es demasiado grande")),
                 qPrintable(doc.errorString()));
        QVERIFY(!doc.cellAt(1, 1));
    }

    void valoresDeCeldas_data()
    {
        QTest::addColumn<QString>("celda");
        QTest::addColumn<int>("tipo");      // QMetaType of value(); 0 when the cell holds nothing
        QTest::addColumn<QString>("texto"); // value().toString(); empty: not compared
        QTest::addColumn<bool>("esFecha");
        QTest::addColumn<QString>("fecha"); // dateTime() as yyyy-MM-dd HH:mm:ss.zzz

        // Short names for the QMetaType ids the rows expect. Whole numbers read back as LongLong,
        // not Double, as "entero" and "fórmula numérica" show.
        const int t = QMetaType::QString, e = QMetaType::LongLong, r = QMetaType::Double,
                  b = QMetaType::Bool;
        QTest::newRow("cadena compartida") << "A1" << t << "Texto plano" << false << "";
        QTest::newRow("entero") << "B1" << e << "42" << false << "";
        QTest::newRow("real") << "C1" << r << "3.5" << false << "";
        QTest::newRow("verdadero") << "D1" << b << "true" << false << "";
        QTest::newRow("falso") << "E1" << b << "false" << false << "";
        QTest::newRow("entero grande en cifras") << "A2" << e << "1700000000000" << false << "";
        QTest::newRow("negativo") << "B2" << e << "-5" << false << "";
        QTest::newRow("0.1") << "C2" << r << "0.1" << false << "";
        QTest::newRow("fórmula numérica: valor guardado") << "D2" << e << "84" << false << "";
        QTest::newRow("fórmula de texto: valor guardado")
            << "E2" << t << "Texto planox" << false << "";
        // An empty text column skips the value comparison, leaving only the type and the date to
        // check. That suits fractional serials that are not written out exactly.
        QTest::newRow("fecha y hora") << "A3" << r << "" << true << "2024-02-15 17:30:00.000";
        QTest::newRow("fecha dd/mm/yyyy")
            << "B3" << e << "45356" << true << "2024-03-05 00:00:00.000";
        // A time-only value has serial below 1, so it lands on the day before serial 1. For
        // example, 0.729166… × 24 = 17.5 hours, which gives 17:30 on 1899-12-31.
        QTest::newRow("hora h:mm") << "C3" << r << "" << true << "1899-12-31 17:30:00.000";
        QTest::newRow("formato predefinido 14")
            << "D3" << e << "44000" << true << "2020-06-18 00:00:00.000";
        QTest::newRow("horas transcurridas [h]:mm")
            << "E3" << r << "45000.5" << true << "2023-03-15 12:00:00.000";
        // These five rows pin formats whose text contains date letters or a number pattern but
        // must not be treated as dates. The letters sit inside quotes or a colour tag, or the
        // format is plain General.
        QTest::newRow("0.00 no es fecha") << "A4" << r << "1234.5" << false << "";
        QTest::newRow("d entre comillas no es fecha") << "B4" << e << "7" << false << "";
        QTest::newRow("[Red] no es fecha") << "C4" << e << "8" << false << "";
        QTest::newRow("m entre comillas no es fecha") << "D4" << e << "9" << false << "";
        QTest::newRow("General no es fecha") << "E4" << e << "46000" << false << "";
        QTest::newRow("cadena rica: trozos unidos, sin fonética")
            << "A5" << t << "Negrita normal" << false << "";
        QTest::newRow("cadena en línea rica") << "B5" << t << "En línea" << false << "";
        QTest::newRow("espacios conservados") << "C5" << t << " espacios " << false << "";
        QTest::newRow("fecha escrita como texto") << "D5" << t << "05/03/2024" << false << "";
        QTest::newRow("escape _xHHHH_ de Excel") << "E5" << t << "A escapado" << false << "";
        QTest::newRow("escapes de caracteres que XML no admite, quitados")
            << "F5" << t << "ab\tcd" << false << "";
        // Type 0 expects cellAt to return null. That holds for an empty position and for H20, a
        // cell that carries only a style.
        QTest::newRow("vacía") << "F1" << 0 << "" << false << "";
        QTest::newRow("sólo formato") << "H20" << 0 << "" << false << "";
    }

    void valoresDeCeldas()
    {
        QFETCH(QString, celda);
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(bool, esFecha);
        QFETCH(QString, fecha);

        xlsx::Document doc(fixture("lectura.xlsx"));
        QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
        // "Datos" is the active sheet: current without selecting it.
        int fila = 0, columna = 0;
        // The reference text is turned into row and column with the same parser that
        // referenciasDeCelda pins down.
        QVERIFY(xlsx::parseCellReference(celda, fila, columna));
        const xlsx::Cell *c = doc.cellAt(fila, columna);
        if (tipo == 0) {
            QVERIFY(!c);
            return;
        }
        QVERIFY(c);
        QCOMPARE(int(c->value().type()), tipo);
        if (!texto.isEmpty())
            QCOMPARE(c->value().toString(), texto);
        QCOMPARE(c->isDateTime(), esFecha);
        // For non-date cells dateTime() is expected to be invalid. An invalid QDateTime formats to
        // an empty string, which matches the empty "fecha" column.
        QCOMPARE(c->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), fecha);
    }

    // A workbook opened from its bytes reads as from its file; saved, it goes
    // back into memory uncompressed (never to the file) and reads back.
    void libroEnMemoria()
    {
        QFile f(fixture("lectura.xlsx"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        xlsx::Document fichero(fixture("lectura.xlsx"));
        // The name given with the bytes is only used in messages, as the "roto.xlsx" check below
        // shows. Nothing is read from that path.
        xlsx::Document memoria(original, QStringLiteral("lectura.xlsx"));
        QVERIFY2(memoria.isLoadPackage(), qPrintable(memoria.errorString()));
        QCOMPARE(memoria.dimension().toString(), fichero.dimension().toString());
        // Compares A1:H20 cell by cell, starting at a given row. Both documents must either lack a
        // cell or hold equal value and date-time there. H20 is the fixture's format-only cell, so
        // the area covers every used cell.
        auto iguales = [](const xlsx::Document &a, const xlsx::Document &b, int desdeFila) {
            for (int fila = desdeFila; fila <= 20; ++fila)
                for (int columna = 1; columna <= 8; ++columna) {
                    const xlsx::Cell *x = a.cellAt(fila, columna);
                    const xlsx::Cell *y = b.cellAt(fila, columna);
                    if (!x != !y
                        || (x && (x->value() != y->value() || x->dateTime() != y->dateTime())))
                        return false;
                }
            return true;
        };
        // Reading from memory must match reading the same bytes from the file, including which
        // positions have no cell.
        QVERIFY(iguales(memoria, fichero, 1));

        QVERIFY(memoria.write(1, 1, QStringLiteral("escrito en memoria")));
        QVERIFY2(memoria.save(), qPrintable(memoria.errorString()));
        const QByteArray guardado = memoria.paquete();
        // After a save, paquete() returns the new package bytes. Finding the written text verbatim
        // in them shows the changed entry was stored without compression.
        QVERIFY(guardado != original);
        QVERIFY(guardado.contains("escrito en memoria")); // stored, not deflated
        // The fixture on disk keeps its original size: saving an in-memory workbook never writes
        // to the file of the same name.
        QCOMPARE(QFileInfo(fixture("lectura.xlsx")).size(), qint64(original.size()));
        xlsx::Document releido(guardado, QStringLiteral("guardado.xlsx"));
        QVERIFY2(releido.isLoadPackage(), qPrintable(releido.errorString()));
        QCOMPARE(releido.cellAt(1, 1)->value().toString(), QStringLiteral("escrito en memoria"));
        // Row 1 now differs because A1 was rewritten, so the comparison with the file-backed
        // document starts at row 2.
        QVERIFY(iguales(releido, fichero, 2));
        // A document opened from a file keeps no package bytes, so paquete() is empty for it.
        QVERIFY(fichero.paquete().isEmpty());

        // Bytes that are not a package fail to load, and the error names the given file name.
        // Saving must then refuse too.
        xlsx::Document roto(QByteArray("Nombre;Apellidos"), QStringLiteral("roto.xlsx"));
        QVERIFY(!roto.isLoadPackage());
        QVERIFY2(roto.errorString().contains(QStringLiteral("roto.xlsx")),
                 qPrintable(roto.errorString()));
        QVERIFY(!roto.save());
    }

    void hojasYRangoUsado_data()
    {
        QTest::addColumn<QString>("hoja");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QString>("rango");
        // The fixture's H20 only has a format, so the range stops at F5 and does not stretch to
        // H20.
        QTest::newRow("datos: la celda con sólo formato no cuenta") << "Datos" << true << "A1:F5";
        QTest::newRow("una sola celda") << "Resumen" << true << "A1";
        QTest::newRow("sin valores") << QString::fromUtf8("Vacía") << true << "";
        // Sheet names are matched case-sensitively, so "datos" does not select "Datos".
        QTest::newRow("mayúsculas distintas") << "datos" << false << "";
        QTest::newRow("no existe") << "Mujeres" << false << "";
    }

    void hojasYRangoUsado()
    {
        QFETCH(QString, hoja);
        QFETCH(bool, existe);
        QFETCH(QString, rango);
        xlsx::Document doc(fixture("lectura.xlsx"));
        QCOMPARE(doc.selectSheet(hoja), existe);
        const xlsx::CellRange r = doc.dimension();
        QCOMPARE(r.toString(), rango);
        // An empty range must make lastRow - firstRow + 1 equal 0. A loop over its rows then runs
        // zero times instead of once or with a negative count.
        if (rango.isEmpty()) {
            // What the import readers compute from an empty range.
            QVERIFY(r.lastRow() - r.firstRow() < 0);
            QCOMPARE(r.lastRow() - r.firstRow() + 1, 0);
        }
        // After a failed selection no sheet is current. Reads and writes must fail rather than
        // fall back to the previous sheet.
        if (!existe) {
            // Nothing is read from, or written to, another sheet.
            QVERIFY(!doc.cellAt(1, 1));
            QVERIFY(!doc.write(1, 1, QStringLiteral("x")));
        }
    }

    // The rows that hold a value, walked one after another, as the cells
    // stand after writes: rows read, rows written, rows whose values were
    // blanked. A row with a formatted cell only holds none; one with an empty
    // text holds one.
    void filasConValores_data()
    {
        QTest::addColumn<QStringList>("escrituras"); // "row:column:text"
        QTest::addColumn<QString>("filas");
        // Before any writes: row 2 holds only a styled cell and drops out, row 6 holds an empty
        // inline text and counts, and 1048576 is the last row a sheet allows.
        QTest::newRow("leída") << QStringList() << "1,5,6,1048576";
        QTest::newRow("filas nuevas")
            << QStringList{"3:1:tres", "1048575:2:siete"} << "1,3,5,6,1048575,1048576";
        QTest::newRow("fila con sólo formato escrita")
            << QStringList{"2:2:dos"} << "1,2,5,6,1048576";
        // Writing an empty text blanks the cell. Row 5 had only that cell, so it stops counting as
        // used.
        QTest::newRow("fila leída vaciada") << QStringList{"5:1:"} << "1,6,1048576";
        QTest::newRow("fila nueva vaciada") << QStringList{"3:1:x", "3:1:"} << "1,5,6,1048576";
        // Blanking the last used row must also pull the range's last row back, which the check
        // against dimension() below confirms.
        QTest::newRow("la última vaciada") << QStringList{"1048576:1:"} << "1,5,6";
    }

    void filasConValores()
    {
        QFETCH(QStringList, escrituras);
        const QString ruta = dir.filePath(QStringLiteral("filasConValores.xlsx"));
        // Each write is "row:column:text". section(':', 2) keeps everything after the second
        // colon, so an empty third field writes an empty text.
        QVERIFY(libroMinimo(ruta,
                            hojaCon("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                    "<row r=\"2\"><c r=\"B2\" s=\"1\"/></row>"
                                    "<row r=\"5\"><c r=\"A5\" t=\"inlineStr\"><is><t>x"
                                    "</t></is></c></row>"
                                    "<row r=\"6\"><c r=\"C6\" t=\"inlineStr\"><is><t>"
                                    "</t></is></c></row>"
                                    "<row r=\"1048576\"><c r=\"A1048576\"><v>9</v></c>"
                                    "</row>")));
        xlsx::Document doc(ruta);
        QVERIFY(doc.selectSheet(QStringLiteral("Hoja")));
        for (const QString &e : escrituras)
            QVERIFY(doc.write(e.section(':', 0, 0).toInt(), e.section(':', 1, 1).toInt(),
                              e.section(':', 2)));
        QStringList filas;
        // nextUsedRow(0) gives the first used row, each later call gives the next one, and 0 ends
        // the walk.
        for (int f = doc.nextUsedRow(0); f > 0; f = doc.nextUsedRow(f))
            filas << QString::number(f);
        QTEST(filas.join(','), "filas");
        // The last row walked must equal the range's last row. Walking and measuring must agree
        // after writes.
        QCOMPARE(filas.last().toInt(), doc.dimension().lastRow());
        // Asking past the last possible row returns 0, so the walk ends there.
        QCOMPARE(doc.nextUsedRow(1048576), 0);
        QVERIFY(!doc.selectSheet(QStringLiteral("Otra")));
        // Once a selection fails there is no current sheet, and the walk gives nothing.
        QCOMPARE(doc.nextUsedRow(0), 0);
    }

    // Error values of formulas read as their text.
    void celdasDeError()
    {
        xlsx::Document doc(fixture("lectura.xlsx"));
        QVERIFY(doc.selectSheet(QStringLiteral("Errores")));
        // Error values count as used cells, so the range spans both.
        QCOMPARE(doc.dimension().toString(), QStringLiteral("A1:B1"));
        QCOMPARE(doc.cellAt(1, 1)->value(), QVariant(QStringLiteral("#N/A")));
        QCOMPARE(doc.cellAt(1, 2)->value(), QVariant(QStringLiteral("#DIV/0!")));
        QVERIFY(!doc.cellAt(1, 2)->isDateTime());
    }

    void sistema1904()
    {
        xlsx::Document doc(fixture("fecha1904.xlsx"));
        QVERIFY(doc.selectSheet(QStringLiteral("Fechas")));
        const xlsx::Cell *a1 = doc.cellAt(1, 1);
        QVERIFY(a1 && a1->isDateTime());
        // In the 1904 date system, serial 0 is 1904-01-01. The same time of day as A3 of
        // "lectura.xlsx" must come out on the same date, so the workbook's date system is applied
        // when converting.
        QCOMPARE(a1->dateTime(), QDateTime(QDate(2024, 2, 15), QTime(17, 30)));
        const xlsx::Cell *a2 = doc.cellAt(2, 1);
        QVERIFY(a2 && a2->isDateTime());
        QCOMPARE(a2->value().toString(), QStringLiteral("1"));
        // Serial 1 is 1904-01-02, one day after that system's epoch.
        QCOMPARE(a2->dateTime(), QDateTime(QDate(1904, 1, 2), QTime(0, 0)));
    }

    // Filled the way the attentions workbook is, plus the other write operations.
    void escrituraLeidaPorOpenpyxl()
    {
        // A private copy, so the shared template fixture is never changed by saves.
        const QString ruta = copia("plantilla.xlsx", QStringLiteral("escrito.xlsx"));
        QVERIFY(!ruta.isEmpty());
        xlsx::Document doc(ruta);
        QVERIFY(doc.isLoadPackage());
        QCOMPARE(doc.cellAt(1, 1)->value().toString(), QStringLiteral("Nº"));

        const QStringList nombres = {"García López, Ana", "Pérez, Eva", "Ruiz, Mar"};
        for (int i = 0; i < nombres.size(); ++i) {
            // Rows 2 to 4 take the pattern the attentions workbook uses. Writes of an int, a text,
            // and a text that looks like a date all go to cells that carry the template's own
            // formats.
            QVERIFY(doc.write(i + 2, 1, i + 1));
            QVERIFY(doc.write(i + 2, 2, QStringLiteral("EXP-%1").arg(i + 1)));
            QVERIFY(doc.write(i + 2, 3, nombres.at(i)));
            QVERIFY(doc.write(i + 2, 4, QStringLiteral("Con orden en vigor")));
            QVERIFY(doc.write(i + 2, 5, i == 1 ? QStringLiteral("No") : QStringLiteral("Si")));
            QVERIFY(doc.write(i + 2, 6, QStringLiteral("15/02/2024")));
        }
        xlsx::Format total;
        total.setHorizontalAlignment(xlsx::Format::AlignHCenter);
        total.setVerticalAlignment(xlsx::Format::AlignVCenter);
        total.setPatternBackgroundColor(QColor(Qt::yellow));
        QVERIFY(doc.write(6, 1, QStringLiteral("Total:")));
        // The merge takes the format and applies it to the whole range, so openpyxl reports the
        // fill and alignment on A6 as well as on E6, which is written with the same format.
        QVERIFY(doc.mergeCells(xlsx::CellRange(QStringLiteral("A6:D6")), total));
        QVERIFY(doc.write(6, 5, 3, total));
        // C5:C7 shares C6 with A6:D6, so this merge is refused. A single cell is not a range to
        // merge.
        QVERIFY(!doc.mergeCells(xlsx::CellRange(QStringLiteral("C5:C7")))); // overlaps A6:D6
        QVERIFY(!doc.mergeCells(xlsx::CellRange(QStringLiteral("G1"))));    // one cell

        xlsx::Format propio;
        propio.setFontName(QStringLiteral("Arial"));
        propio.setFontSize(14);
        propio.setFontBold(true);
        propio.setBorderStyle(xlsx::Format::BorderThin);
        propio.setTextWrap(true);
        propio.setHorizontalAlignment(xlsx::Format::AlignLeft);
        propio.setVerticalAlignment(xlsx::Format::AlignTop);
        QVERIFY(doc.write(8, 3, QStringLiteral("Formato propio"), propio));
        // Column F carries a dd/mm/yyyy format in the template, so a plain number written there
        // reads back as a date. 45337.5 is 2024-02-15 at 12:00, as checked below.
        QVERIFY(doc.write(9, 6, 45337.5)); // a number in the date column is a date

        QVERIFY(doc.setColumnWidth(9, 9, 20.5)); // inside the span H:J
        QVERIFY(doc.setColumnWidth(12, 13, 8));
        // A column range whose first column is after its last is refused.
        QVERIFY(!doc.setColumnWidth(3, 2, 8));

        QVERIFY(doc.setDocumentProperty(QStringLiteral("title"),
                                        QStringLiteral("Atenciones Mensuales BEXILO")));
        QVERIFY(doc.setDocumentProperty(QStringLiteral("creator"), QStringLiteral("BEXILO")));
        QVERIFY(
            doc.setDocumentProperty(QStringLiteral("company"), QStringLiteral("Punto Municipal")));
        QVERIFY(doc.setDocumentProperty(
            QStringLiteral("description"),
            QStringLiteral("Documento creado dinamicamente por el software BEXILO")));
        // Only known property names are accepted. An unknown one fails instead of being stored
        // somewhere.
        QVERIFY(!doc.setDocumentProperty(QStringLiteral("color"), QStringLiteral("x")));

        QVERIFY(doc.selectSheet(QStringLiteral("Otra")));
        // Texts that a spreadsheet could take as a formula, a number, a negative number or a
        // mention must still be stored as strings, which openpyxl confirms with type "s" further
        // down.
        const QStringList comoTexto
            = {"=SUM(A1:A2)", "+34 600 000 000", "-5", "@usuario", "=HYPERLINK(\"http://x\")"};
        QVERIFY(doc.write(1, 2, comoTexto.at(0))); // over the template's formula
        for (int i = 1; i < comoTexto.size(); ++i)
            QVERIFY(doc.write(2, i, comoTexto.at(i)));
        QVERIFY(doc.write(3, 1, 1700000000000LL));
        QVERIFY(doc.write(3, 2, 0.1));
        // Control characters that XML 1.0 cannot hold, and U+FFFF, are dropped on write. The cell
        // reads back as "abc".
        QVERIFY(doc.write(3, 3,
                          QString("a\x01"
                                  "b\x0b"
                                  "c")
                              + QChar(0xFFFF)));
        QVERIFY(doc.write(3, 4, QStringLiteral("  espacios  ")));
        QVERIFY(doc.write(3, 5, QStringLiteral("_x0041_")));
        QVERIFY(doc.write(4, 1, QStringLiteral("borrado")));
        // An empty text removes the cell's value rather than storing an empty string, so cellAt
        // then returns null.
        QVERIFY(doc.write(4, 1, QString())); // an empty text leaves the cell blank
        QVERIFY(!doc.cellAt(4, 1));
        // NaN has no representation in a sheet, so the write is refused and F3 stays absent, as
        // checked after the save.
        QVERIFY(!doc.write(3, 6, qQNaN()));
        QVERIFY(!doc.selectSheet(QStringLiteral("No existe")));
        // After a failed selection the earlier sheet is no longer current, so this write goes
        // nowhere and fails.
        QVERIFY(!doc.write(1, 1, QStringLiteral("a ninguna parte")));
        QVERIFY2(doc.save(), qPrintable(doc.errorString()));

        // An empty object means the script failed; its error was already logged by
        // leerConOpenpyxl.
        const QJsonObject libro = leerConOpenpyxl(ruta);
        QVERIFY(!libro.isEmpty());
        QCOMPARE(lista(libro.value("sheets")), QStringList({"REGISTRO 2024", "Otra"}));
        const QJsonObject celdas = libro.value("cells").toObject();
        auto celda
            = [&](const char *ref) { return celdas.value(QString::fromUtf8(ref)).toObject(); };

        // Values and their types.
        QCOMPARE(celda("REGISTRO 2024!A2").value("value").toInt(), 1);
        QCOMPARE(celda("REGISTRO 2024!A2").value("type").toString(), QStringLiteral("n"));
        QCOMPARE(celda("REGISTRO 2024!C4").value("value").toString(), QStringLiteral("Ruiz, Mar"));
        QCOMPARE(celda("REGISTRO 2024!E3").value("value").toString(), QStringLiteral("No"));
        QCOMPARE(celda("REGISTRO 2024!F2").value("value").toString(), QStringLiteral("15/02/2024"));
        QCOMPARE(celda("REGISTRO 2024!F2").value("type").toString(), QStringLiteral("s"));
        QCOMPARE(celda("REGISTRO 2024!F9").value("value").toString(),
                 QStringLiteral("2024-02-15T12:00:00"));
        // Without a format of their own: the cell's own (row 2's top border), else the column's.
        QCOMPARE(celda("REGISTRO 2024!A2").value("border").toObject().value("top").toString(),
                 QStringLiteral("thin"));
        // B3 received a text without a format of its own. It takes the column's text format "@",
        // while A3 takes the column's centre alignment.
        QCOMPARE(celda("REGISTRO 2024!B3").value("number_format").toString(), QStringLiteral("@"));
        QCOMPARE(celda("REGISTRO 2024!A3").value("align").toObject().value("h").toString(),
                 QStringLiteral("center"));
        QCOMPARE(celda("REGISTRO 2024!F3").value("number_format").toString(),
                 QStringLiteral("dd/mm/yyyy"));
        // The header as the template had it.
        QVERIFY(celda("REGISTRO 2024!A1").value("font").toObject().value("bold").toBool());
        QCOMPARE(celda("REGISTRO 2024!A1").value("fill").toObject().value("color").toString(),
                 QStringLiteral("00D9E1F2"));
        // The total.
        QCOMPARE(lista(libro.value("merges").toObject().value("REGISTRO 2024")),
                 QStringList{"A6:D6"});
        QCOMPARE(lista(libro.value("merges").toObject().value("Otra")), QStringList());
        QCOMPARE(celda("REGISTRO 2024!A6").value("value").toString(), QStringLiteral("Total:"));
        QCOMPARE(celda("REGISTRO 2024!E6").value("value").toInt(), 3);
        // openpyxl shows a merged range through its first cell.
        for (const char *ref : {"REGISTRO 2024!A6", "REGISTRO 2024!E6"}) {
            const QJsonObject c = celda(ref);
            QCOMPARE(c.value("fill").toObject().value("pattern").toString(),
                     QStringLiteral("solid"));
            QCOMPARE(c.value("fill").toObject().value("color").toString(),
                     QStringLiteral("FFFFFF00"));
            QCOMPARE(c.value("align").toObject().value("h").toString(), QStringLiteral("center"));
            QCOMPARE(c.value("align").toObject().value("v").toString(), QStringLiteral("center"));
        }
        // A format of its own.
        const QJsonObject c8 = celda("REGISTRO 2024!C8");
        QCOMPARE(c8.value("font").toObject().value("name").toString(), QStringLiteral("Arial"));
        QCOMPARE(c8.value("font").toObject().value("size").toDouble(), 14.0);
        QVERIFY(c8.value("font").toObject().value("bold").toBool());
        for (const char *lado : {"left", "right", "top", "bottom"})
            QCOMPARE(c8.value("border").toObject().value(lado).toString(), QStringLiteral("thin"));
        QCOMPARE(c8.value("align").toObject().value("h").toString(), QStringLiteral("left"));
        QCOMPARE(c8.value("align").toObject().value("v").toString(), QStringLiteral("top"));
        QVERIFY(c8.value("align").toObject().value("wrap").toBool());
        // Widths: the template's kept, the span split, new ones added.
        const QJsonObject anchos
            = libro.value("widths").toObject().value("REGISTRO 2024").toObject();
        // Template widths must survive exactly. These values come from the fixture, and the two
        // new columns L and M get the width 8.
        QCOMPARE(anchos.value("A").toDouble(), 4.66);
        QCOMPARE(anchos.value("F").toDouble(), 11.55);
        QCOMPARE(anchos.value("H").toDouble(), 13.0);
        QCOMPARE(anchos.value("I").toDouble(), 20.5);
        QCOMPARE(anchos.value("J").toDouble(), 13.0);
        QCOMPARE(anchos.value("L").toDouble(), 8.0);
        QCOMPARE(anchos.value("M").toDouble(), 8.0);
        // The other sheet: texts stay texts, numbers numbers.
        QCOMPARE(celda("Otra!A1").value("value").toString(), QStringLiteral("No tocar"));
        QCOMPARE(celda("Otra!B1").value("value").toString(), comoTexto.at(0));
        QCOMPARE(celda("Otra!B1").value("type").toString(), QStringLiteral("s"));
        for (int i = 1; i < comoTexto.size(); ++i) {
            const QJsonObject c
                = celdas.value(QStringLiteral("Otra!%1").arg(xlsx::columnName(i) + "2")).toObject();
            QCOMPARE(c.value("value").toString(), comoTexto.at(i));
            QCOMPARE(c.value("type").toString(), QStringLiteral("s"));
        }
        // Read through toVariant as a 64-bit integer, because the value is larger than toInt can
        // hold.
        QCOMPARE(celda("Otra!A3").value("value").toVariant().toLongLong(), 1700000000000LL);
        QCOMPARE(celda("Otra!B3").value("value").toDouble(), 0.1);
        QCOMPARE(celda("Otra!C3").value("value").toString(), QStringLiteral("abc"));
        QCOMPARE(celda("Otra!D3").value("value").toString(), QStringLiteral("  espacios  "));
        // The refused NaN write leaves no F3 at all.
        QVERIFY(!celdas.contains("Otra!F3"));
        // The blanked A4 is either absent or present with a null value; both give a null variant.
        QVERIFY(celdas.value("Otra!A4").toObject().value("value").toVariant().isNull());
        // Properties.
        const QJsonObject props = libro.value("props").toObject();
        QCOMPARE(props.value("title").toString(), QStringLiteral("Atenciones Mensuales BEXILO"));
        QCOMPARE(props.value("creator").toString(), QStringLiteral("BEXILO"));
        QCOMPARE(props.value("company").toString(), QStringLiteral("Punto Municipal"));
        QCOMPARE(props.value("description").toString(),
                 QStringLiteral("Documento creado dinamicamente por el software BEXILO"));

        // Every other part as it was, in the same order.
        paqueteZip antes, despues;
        // The part list must match the template's names in the same order. Writing properties and
        // formats must not add, drop or reorder entries.
        QVERIFY(antes.abrir(fixture("plantilla.xlsx")));
        QVERIFY(despues.abrir(ruta));
        QCOMPARE(despues.nombres(), antes.nombres());
        QCOMPARE(entrada(ruta, "xl/theme/theme1.xml"),
                 entrada(fixture("plantilla.xlsx"), "xl/theme/theme1.xml"));
        QCOMPARE(entrada(ruta, "xl/workbook.xml"),
                 entrada(fixture("plantilla.xlsx"), "xl/workbook.xml"));
        // The copy was made owner-only. The saved file must not gain read permission for group or
        // others, so a save keeps the permissions it found.
        QCOMPARE(QFile::permissions(ruta) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());

        // And our own reader on what it wrote.
        xlsx::Document otra(ruta);
        QVERIFY(otra.selectSheet(QStringLiteral("REGISTRO 2024")));
        // The rows from 2 to 9 were written on the template's header, so our own reader must see
        // A1:F9.
        QCOMPARE(otra.dimension().toString(), QStringLiteral("A1:F9"));
        QCOMPARE(otra.cellAt(6, 5)->value(), QVariant(3LL));
        QVERIFY(otra.cellAt(9, 6)->isDateTime());
        QCOMPARE(otra.cellAt(9, 6)->dateTime(), QDateTime(QDate(2024, 2, 15), QTime(12, 0)));
        // F2 holds the text "15/02/2024" in a date column. It stays text and is not a date, unlike
        // F9, which holds a number.
        QVERIFY(!otra.cellAt(2, 6)->isDateTime());
        QVERIFY(otra.selectSheet(QStringLiteral("Otra")));
        QCOMPARE(otra.cellAt(3, 1)->value().toString(), QStringLiteral("1700000000000"));
        // "_x0041_" written as text is escaped on save, so it reads back literally and not as the
        // character it encodes.
        QCOMPARE(otra.cellAt(3, 5)->value().toString(), QStringLiteral("_x0041_"));
        QCOMPARE(otra.cellAt(1, 2)->value().toString(), comoTexto.at(0));
    }

    // Workbooks from other producers may lack parts we write to.
    void referenciasDeCelda_data()
    {
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna"); // 0: not a reference
        QTest::newRow("A1") << "A1" << 1 << 1;
        QTest::newRow("absoluta") << "$B$2" << 2 << 2;
        // Lower case and surrounding spaces are accepted. AA is column 27, that is 26 single
        // letters plus one.
        QTest::newRow("minusculas y espacios") << " aa10 " << 10 << 27;
        // XFD and 1048576 are the largest column and row a sheet has, so one past either is
        // refused below.
        QTest::newRow("ultima celda") << "XFD1048576" << 1048576 << 16384;
        QTest::newRow("ceros delante") << "C0000007" << 7 << 3;
        // Up to seven digits are read, enough for 1048576, so leading zeros pass only within that
        // count.
        QTest::newRow("ocho cifras") << "C00000007" << 0 << 0;
        QTest::newRow("vacia") << "" << 0 << 0;
        QTest::newRow("sin fila") << "A" << 0 << 0;
        QTest::newRow("sin columna") << "12" << 0 << 0;
        QTest::newRow("fila cero") << "A0" << 0 << 0;
        QTest::newRow("cuatro letras") << "AAAA1" << 0 << 0;
        QTest::newRow("columna de mas") << "XFE1" << 0 << 0;
        QTest::newRow("fila de mas") << "A1048577" << 0 << 0;
        QTest::newRow("dos dolares") << "$$A1" << 0 << 0;
        QTest::newRow("dolar al final") << "A1$" << 0 << 0;
        QTest::newRow("resto") << "A1B" << 0 << 0;
        // Only ASCII letters count as column letters.
        QTest::newRow("letra no ascii") << QStringLiteral("Ñ1") << 0 << 0;
        QTest::newRow("espacio dentro") << "A 1" << 0 << 0;
    }

    void referenciasDeCelda()
    {
        QFETCH(QString, referencia);
        QFETCH(int, fila);
        QFETCH(int, columna);
        // Starting at -1 shows that a refused reference leaves both outputs untouched.
        int f = -1, c = -1;
        QCOMPARE(xlsx::parseCellReference(referencia, f, c), columna > 0);
        if (columna > 0) {
            QCOMPARE(f, fila);
            QCOMPARE(c, columna);
        } else {
            QCOMPARE(f, -1); // left as they were
            QCOMPARE(c, -1);
        }
    }

    // Cells written in any order, into a row that has cells and into a new
    // one, stand in their columns' order in the sheet, and the used range
    // covers them all.
    void celdasEnCualquierOrden()
    {
        const QString ruta = dir.filePath(QStringLiteral("orden.xlsx"));
        QVERIFY(libroMinimo(
            ruta,
            hojaCon("<row r=\"1\"><c r=\"B1\"><v>2</v></c><c r=\"D1\"><v>4</v></c></row>",
                    "<dimension ref=\"B1:D1\"/>")));
        {
            xlsx::Document doc(ruta);
            QVERIFY(doc.isLoadPackage());
            // Row 1 already holds B1 and D1. Writes in scrambled order must be inserted in column
            // order between and around them.
            for (int columna : {6, 1, 4, 3, 5, 2})
                QVERIFY(doc.write(1, columna, QStringLiteral("f1c%1").arg(columna)));
            // Column 3 is written twice; the second write replaces the first, so C3 appears once.
            for (int columna : {3, 1, 2, 3})
                QVERIFY(doc.write(3, columna, columna * 10));
            QVERIFY2(doc.save(), qPrintable(doc.errorString()));
        }
        const QString hoja = QString::fromUtf8(entrada(ruta, "xl/worksheets/sheet1.xml"));
        QStringList orden;
        QRegularExpressionMatchIterator it
            = QRegularExpression(QStringLiteral("<c r=\"([A-Z]+[0-9]+)\"")).globalMatch(hoja);
        while (it.hasNext())
            orden << it.next().captured(1);
        // The regular expression collects the cell elements in the order they stand in the saved
        // sheet XML.
        QCOMPARE(orden.join(','), QStringLiteral("A1,B1,C1,D1,E1,F1,A3,B3,C3"));
        // The declared dimension B1:D1 is rewritten to cover every cell now present.
        QVERIFY2(hoja.contains(QStringLiteral("<dimension ref=\"A1:F3\"")), qPrintable(hoja));

        xlsx::Document leido(ruta);
        for (int columna = 1; columna <= 6; ++columna)
            QCOMPARE(leido.cellAt(1, columna)->value().toString(),
                     QStringLiteral("f1c%1").arg(columna));
        for (int columna = 1; columna <= 3; ++columna)
            QCOMPARE(leido.cellAt(3, columna)->value().toLongLong(), qlonglong(columna * 10));
        const QJsonObject libro = leerConOpenpyxl(ruta);
        QCOMPARE(libro.value("cells").toObject().value("Hoja!C3").toObject().value("value").toInt(),
                 30);
    }

    // Rows the sheet did not have, written before, between and after its own
    // rows (in a sheet whose elements carry a namespace prefix), stand in
    // row order around them, keep a merged range's format and a rewritten
    // value, and read back the same in openpyxl and in our reader.
    void filasNuevasEntreLasDelLibro()
    {
        const QString ruta = dir.filePath(QStringLiteral("intercaladas.xlsx"));
        // The sheet uses an "x:" prefix for the main namespace. Rows and cells created on write
        // must carry the same prefix, or the regular expressions below would not find them.
        QVERIFY(libroMinimo(
            ruta,
            "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
            "main\"><x:dimension ref=\"A2:B5\"/><x:sheetData>"
            "<x:row r=\"2\"><x:c r=\"A2\"><x:v>2</x:v></x:c></x:row>"
            "<x:row r=\"5\" ht=\"30\" customHeight=\"1\"><x:c r=\"B5\" t=\"inlineStr\">"
            "<x:is><x:t>cinco</x:t></x:is></x:c></x:row>"
            "</x:sheetData></x:worksheet>"));
        xlsx::Format relleno;
        relleno.setPatternBackgroundColor(QColor(Qt::yellow));
        {
            xlsx::Document doc(ruta);
            QVERIFY(doc.isLoadPackage());
            for (int fila : {7, 1, 4, 3, 2, 5})
                QVERIFY(doc.write(fila, 3, QStringLiteral(" <f%1> & ").arg(fila)));
            QVERIFY(doc.write(4, 1, 41));
            QVERIFY(doc.write(4, 1, 4.5)); // rewritten
            QVERIFY(doc.write(3, 2, QStringLiteral("borrada")));
            // B3 is written and then blanked. The regex still finds a B3 element in the sheet, but
            // the reader reports no cell there.
            QVERIFY(doc.write(3, 2, QString()));
            QVERIFY(doc.mergeCells(xlsx::CellRange(QStringLiteral("A9:B9")), relleno));
            QVERIFY(doc.write(9, 1, QStringLiteral("Total")));
            QVERIFY2(doc.save(), qPrintable(doc.errorString()));
            // A second save must rebuild the same workbook. The checks below run on the result of
            // both saves.
            QVERIFY2(doc.save(), qPrintable(doc.errorString())); // twice: the same workbook
        }
        const QString hoja = QString::fromUtf8(entrada(ruta, "xl/worksheets/sheet1.xml"));
        QStringList filas, celdas;
        auto it = QRegularExpression(QStringLiteral("<x:row r=\"([0-9]+)\"")).globalMatch(hoja);
        while (it.hasNext())
            filas << it.next().captured(1);
        it = QRegularExpression(QStringLiteral("<x:c r=\"([A-Z]+[0-9]+)\"")).globalMatch(hoja);
        while (it.hasNext())
            celdas << it.next().captured(1);
        QCOMPARE(filas.join(','), QStringLiteral("1,2,3,4,5,7,9"));
        // B9 appears because the merge's format is applied to every cell of A9:B9.
        QCOMPARE(celdas.join(','), QStringLiteral("C1,A2,C2,B3,C3,A4,C4,B5,C5,C7,A9,B9"));
        QVERIFY2(hoja.contains(QStringLiteral("<x:dimension ref=\"A1:C9\"")), qPrintable(hoja));
        // Row 5's own height attribute is kept when new cells are added to it. The next check
        // shows the writer adds no XML comments.
        QVERIFY2(hoja.contains(QStringLiteral("ht=\"30\"")), qPrintable(hoja));
        QVERIFY2(!hoja.contains(QStringLiteral("<!--")), qPrintable(hoja));

        xlsx::Document leido(ruta);
        for (int fila : {1, 2, 3, 4, 5, 7})
            QCOMPARE(leido.cellAt(fila, 3)->value().toString(),
                     QStringLiteral(" <f%1> & ").arg(fila));
        QCOMPARE(leido.cellAt(2, 1)->value(), QVariant(2LL));
        QCOMPARE(leido.cellAt(4, 1)->value(), QVariant(4.5));
        QCOMPARE(leido.cellAt(5, 2)->value().toString(), QStringLiteral("cinco"));
        // The blanked cell reads as absent, not as an empty string.
        QVERIFY(!leido.cellAt(3, 2));
        QCOMPARE(leido.cellAt(9, 1)->value().toString(), QStringLiteral("Total"));
        QCOMPARE(leido.dimension().toString(), QStringLiteral("A1:C9"));

        const QJsonObject libro = leerConOpenpyxl(ruta);
        const QJsonObject porRef = libro.value("cells").toObject();
        QCOMPARE(porRef.value("Hoja!C7").toObject().value("value").toString(),
                 QStringLiteral(" <f7> & "));
        QCOMPARE(porRef.value("Hoja!A4").toObject().value("value").toDouble(), 4.5);
        QCOMPARE(porRef.value("Hoja!B5").toObject().value("value").toString(),
                 QStringLiteral("cinco"));
        QCOMPARE(porRef.value("Hoja!A9").toObject().value("fill").toObject().value("color"),
                 QJsonValue(QStringLiteral("FFFFFF00")));
        QCOMPARE(lista(libro.value("merges").toObject().value("Hoja")), QStringList{"A9:B9"});
    }

    void partesQueFaltanSeCrean()
    {
        // Built without styles, shared strings or property parts. Writing a bold format, a merge
        // and properties must create what is missing.
        const QString ruta = dir.filePath(QStringLiteral("minimo.xlsx"));
        // Rows and cells without their references, as some producers write them.
        QVERIFY(libroMinimo(
            ruta, hojaCon("<row><c t=\"inlineStr\"><is><t>uno</t></is></c><c><v>2</v></c></row>")));
        xlsx::Document doc(ruta);
        QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
        // Cells without a reference take the next column and rows without one take the next row,
        // so "uno" is A1 and 2 is B1.
        QCOMPARE(doc.cellAt(1, 2)->value(), QVariant(2LL));
        xlsx::Format negrita;
        negrita.setFontBold(true);
        QVERIFY(doc.write(1, 3, QStringLiteral("tres"), negrita));
        QVERIFY(doc.mergeCells(xlsx::CellRange(2, 1, 2, 3)));
        QVERIFY(doc.setDocumentProperty(QStringLiteral("title"), QStringLiteral("Título")));
        QVERIFY(doc.setDocumentProperty(QStringLiteral("company"), QStringLiteral("Empresa")));
        QVERIFY(doc.save());

        const QJsonObject leido = leerConOpenpyxl(ruta);
        const QJsonObject celdas = leido.value("cells").toObject();
        QCOMPARE(celdas.value("Hoja!A1").toObject().value("value").toString(),
                 QStringLiteral("uno"));
        QCOMPARE(celdas.value("Hoja!B1").toObject().value("value").toInt(), 2);
        QCOMPARE(celdas.value("Hoja!C1").toObject().value("value").toString(),
                 QStringLiteral("tres"));
        QVERIFY(celdas.value("Hoja!C1").toObject().value("font").toObject().value("bold").toBool());
        QCOMPARE(lista(leido.value("merges").toObject().value("Hoja")), QStringList{"A2:C2"});
        QCOMPARE(leido.value("props").toObject().value("title").toString(),
                 QStringLiteral("Título"));
        QCOMPARE(leido.value("props").toObject().value("company").toString(),
                 QStringLiteral("Empresa"));
    }

    // Dates stored as ISO text (type "d") read like date-formatted numbers.
    void fechasIso_data()
    {
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("fecha");
        // Type "d" cells carry ISO text; the reader turns them into serials. Printed with 17
        // significant digits, the value shows the exact double produced.
        QTest::newRow("fecha y hora") << 1 << "45337.729166666664"
                                      << "2024-02-15 17:30";
        // Serial 60 is the 29 February 1900 the 1900 date system counts although the calendar
        // lacks it. Serials 59 and 61 on each side must still give 28 February and 1 March.
        QTest::newRow("antes del 29 de febrero de 1900") << 2 << "59"
                                                         << "1900-02-28 00:00";
        QTest::newRow("sólo hora") << 3 << "0.72916666666666663"
                                   << "1899-12-31 17:30";
        QTest::newRow("después del 29 de febrero de 1900") << 4 << "61"
                                                           << "1900-03-01 00:00";
    }

    void fechasIso()
    {
        QFETCH(int, fila);
        QFETCH(QString, valor);
        QFETCH(QString, fecha);
        xlsx::Document doc(fixture("fechasIso.xlsx"));
        QVERIFY(doc.selectSheet(QStringLiteral("Iso")));
        const xlsx::Cell *c = doc.cellAt(fila, 1);
        QVERIFY(c);
        QVERIFY(c->isDateTime());
        // Whole numbers format without a decimal point with 'g', matching "59" and "61".
        QCOMPARE(QString::number(c->value().toDouble(), 'g', 17), valor);
        QCOMPARE(c->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), fecha);
    }

    // A date cell whose clock time the change to summer time skips still
    // gives its day (and a valid date-time), whatever the local time zone.
    void fechaEnElCambioDeHora_data()
    {
        QTest::addColumn<QByteArray>("zona");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("Madrid, 02:30 del último domingo de marzo")
            << QByteArray("Europe/Madrid") << "45382.104166666667"
            << "2024-03-31 03:30";
        QTest::newRow("São Paulo, medianoche del cambio de 2018")
            << QByteArray("America/Sao_Paulo") << "43408"
            << "2018-11-04 01:00";
        QTest::newRow("Madrid, día normal") << QByteArray("Europe/Madrid") << "45383.5"
                                            << "2024-04-01 12:00";
    }

    void fechaEnElCambioDeHora()
    {
        QFETCH(QByteArray, zona);
        QFETCH(QString, serie);
        QFETCH(QString, esperado);
        // Without the tz database the zone cannot be applied, so the test skips instead of passing
        // under some other zone.
        if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zona)))
            QSKIP("No están instaladas las zonas horarias (tzdata)");
        // The previous TZ is kept, including whether it was set at all, so it can be restored
        // exactly. tzset makes the C library reload the zone.
        const QByteArray zonaAntes = qgetenv("TZ");
        qputenv("TZ", zona);
        tzset();
        const QString ruta = dir.filePath(QStringLiteral("cambioHora.xlsx"));
        // Style index 1 uses built-in number format 22, a date-and-time format in the standard
        // list, so the cell is read as a date.
        const QByteArray estilos
            = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
              "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf "
              "numFmtId=\"22\"/></cellXfs></styleSheet>";
        const bool creado = libroMinimo(
            ruta,
            hojaCon("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>" + serie.toLatin1() + "</v></c></row>"),
            QByteArray(), estilos);
        xlsx::Document doc(ruta);
        const xlsx::Cell *c = doc.cellAt(1, 1);
        // The date is computed while the test zone is active, and TZ is restored before any
        // QVERIFY. A failing check returns early, and that would otherwise leave the zone changed
        // for later tests.
        const QDateTime fecha = c ? c->dateTime() : QDateTime();
        if (zonaAntes.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zonaAntes);
        tzset();
        QVERIFY(creado);
        QVERIFY(c && c->isDateTime());
        QVERIFY(fecha.isValid());
        QCOMPARE(fecha.toString(QStringLiteral("yyyy-MM-dd HH:mm")), esperado);
    }

    // Damaged sheets: odd values read as nothing, never as another cell, and
    // nothing crashes.
    void hojasDanadas_data()
    {
        QTest::addColumn<QByteArray>("hoja");
        QTest::addColumn<QByteArray>("cadenas"); // null: no shared strings part
        QTest::addColumn<QByteArray>("estilos"); // null: no styles part
        QTest::addColumn<QString>("rango");      // dimension() afterwards
        QTest::addColumn<QStringList>(
            "celdas"); // "B1=texto": value().toString() of each; "B1" alone: no cell
        QTest::addColumn<bool>("escribeConFormato");

        // Style 40 points at no style and there is no styles part, so the value reads as a plain
        // number. Writing with a format still works, since a styles part can be created.
        QTest::newRow("estilo que no existe, sin parte de estilos")
            << hojaCon("<row r=\"1\"><c r=\"A1\" s=\"40\"><v>45000</v></c></row>") << QByteArray()
            << QByteArray() << "A1" << QStringList{"A1=45000"} << true;
        // A styles part that does not parse blocks new formats: writes and merges with a format
        // fail, plain writes still work.
        QTest::newRow("parte de estilos dañada: sin formatos nuevos")
            << hojaCon("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>45000</v></c></row>") << QByteArray()
            << QByteArray("<styleSheet><cellXfs>") << "A1" << QStringList{"A1=45000"} << false;
        // The declared dimension is not trusted. The range is measured from the cells, and B2
        // inside the declared range has no cell.
        QTest::newRow("celdas más allá de la dimensión declarada")
            << hojaCon("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"100\"><c "
                       "r=\"Z100\"><v>2</v></c></row>",
                       "<dimension ref=\"A1:B2\"/>")
            << QByteArray() << QByteArray() << "A1:Z100" << QStringList{"A1=1", "Z100=2", "B2"}
            << true;
        // Impossible references are ignored and the elements take the positions that follow the
        // previous ones. The two cells of the first row become A1 and B1, and the next row becomes
        // row 2 with its cell at A2.
        QTest::newRow("referencias imposibles") << hojaCon(
            "<row r=\"-3\"><c r=\"ZZZZ99999999\"><v>1</v></c><c r=\"A0\"><v>2</v></c></row>"
            "<row r=\"99999999999\"><c r=\"\"><v>3</v></c></row>")
                                                << QByteArray() << QByteArray() << "A1:B2"
                                                << QStringList{"A1=1", "B1=2", "A2=3"} << true;
    }

    void hojasDanadas()
    {
        QFETCH(QByteArray, hoja);
        QFETCH(QByteArray, cadenas);
        QFETCH(QByteArray, estilos);
        QFETCH(QString, rango);
        QFETCH(QStringList, celdas);
        QFETCH(bool, escribeConFormato);

        const QString ruta = dir.filePath(QStringLiteral("danado.xlsx"));
        QVERIFY(libroMinimo(ruta, hoja, cadenas, estilos));
        xlsx::Document doc(ruta);
        QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
        QCOMPARE(doc.dimension().toString(), rango);
        for (const QString &caso : celdas) {
            int fila = 0, columna = 0;
            // Each case is "A1=text" for a cell expected with that text, or a bare reference for a
            // position expected empty.
            QVERIFY(xlsx::parseCellReference(caso.section(QLatin1Char('='), 0, 0), fila, columna));
            const xlsx::Cell *c = doc.cellAt(fila, columna);
            if (!caso.contains(QLatin1Char('='))) {
                QVERIFY2(!c, qPrintable(caso));
                continue;
            }
            QVERIFY2(c, qPrintable(caso));
            QCOMPARE(c->value().toString(), caso.section(QLatin1Char('='), 1));
            QVERIFY(!c->isDateTime());
        }

        // Writing still works, with a format of its own only where the styles can take it.
        xlsx::Format negrita;
        negrita.setFontBold(true);
        // The result of writing with a format must match the case. On failure an error explains
        // why.
        QCOMPARE(doc.write(3, 3, QStringLiteral("negrita"), negrita), escribeConFormato);
        if (!escribeConFormato)
            QVERIFY(!doc.errorString().isEmpty());
        QCOMPARE(doc.mergeCells(xlsx::CellRange(QStringLiteral("D4:E4")), negrita),
                 escribeConFormato);
        QVERIFY(doc.write(3, 4, QStringLiteral("sin formato")));
        QVERIFY2(doc.save(), qPrintable(doc.errorString()));
        xlsx::Document otra(ruta);
        QVERIFY(otra.isLoadPackage());
        QCOMPARE(otra.cellAt(3, 4)->value().toString(), QStringLiteral("sin formato"));
        QCOMPARE(otra.cellAt(3, 3) != nullptr, escribeConFormato);
        // When the styles part could not be used, the saved package must still carry it byte for
        // byte.
        if (!estilos.isNull()) // a damaged styles part is left as it was, not replaced
            QCOMPARE(entrada(ruta, QStringLiteral("xl/styles.xml")), estilos);
    }

    // Hostile sheets are refused whole with a clear reason: selecting them
    // says so, nothing is read from them and nothing is written to them.
    void hojasHostiles_data()
    {
        QTest::addColumn<QByteArray>("hoja");
        QTest::addColumn<QByteArray>("cadenas"); // null: no shared strings part
        QTest::addColumn<QString>("motivo");     // part of errorString()

        // A shared strings list of one string, index 0, so any other index is out of range.
        const QByteArray sst = "<sst "
                               "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                               "main\"><si><t>uno</t></si></sst>";
        auto fila
            = [](const QByteArray &celdas) { return hojaCon("<row r=\"1\">" + celdas + "</row>"); };
        // A1 uses index 0 and is fine; B1 uses index 1. The error names the first bad cell and
        // index, and the whole sheet is refused.
        QTest::newRow("índice de cadena fuera de la lista")
            << fila("<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>") << sst
            << "celda B1 remite a la cadena compartida 1";
        QTest::newRow("índice de cadena enorme")
            << fila("<c r=\"C1\" t=\"s\"><v>99999999999999999999</v></c>") << sst
            << "cadena compartida 99999999999999999999";
        // Without a reference the cell still gets named in the error by its index, and -1 is
        // rejected like any out-of-range index.
        QTest::newRow("índice de cadena negativo")
            << fila("<c t=\"s\"><v>-1</v></c>") << sst << "cadena compartida -1";
        QTest::newRow("índice de cadena que no es número")
            << fila("<c r=\"F1\" t=\"s\"><v>x</v></c>") << sst << "cadena compartida x";
        QTest::newRow("parte de cadenas que no es XML")
            << fila("<c r=\"A1\" t=\"s\"><v>0</v></c>") << QByteArray("<sst><si>")
            << "cadena compartida 0";
        QTest::newRow("celda repetida")
            << fila("<c r=\"A1\"><v>1</v></c><c r=\"A1\"><v>2</v></c>") << QByteArray()
            << "la celda A1 está fuera de orden o repetida";
        QTest::newRow("celda antes de la anterior")
            << fila("<c r=\"C1\"><v>1</v></c><c r=\"B1\"><v>2</v></c>") << QByteArray()
            << "la celda B1 está fuera de orden";
        // A cell whose reference names another row than its row element is refused, not moved.
        QTest::newRow("celda de otra fila")
            << fila("<c r=\"A2\"><v>1</v></c>") << QByteArray() << "la celda A2 está fuera";
        QTest::newRow("fila repetida")
            << hojaCon("<row r=\"3\"><c><v>1</v></c></row><row r=\"3\"><c><v>2</v></c></row>")
            << QByteArray() << "la fila 3 está fuera de orden o repetida";
        QTest::newRow("fila antes de la anterior")
            << hojaCon("<row r=\"5\"/><row r=\"2\"><c><v>2</v></c></row>") << QByteArray()
            << "la fila 2 está fuera de orden";
        // A row with no reference after row 1048576 would be past the last row a sheet has.
        QTest::newRow("fila tras la última de una hoja")
            << hojaCon("<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row>")
            << QByteArray() << "más de 1048576 filas";
        // More cells in a row than a sheet has columns, without references.
        QTest::newRow("fila más ancha que la hoja")
            << fila(QByteArray("<c><v>9</v></c>").repeated(16384 + 1)) << QByteArray()
            << "la fila 1 tiene más celdas de las 16384 columnas";
        // 300 nested elements inside a row exceed the 256-level limit named in the message.
        QTest::newRow("anidamiento sin fin") << hojaCon(
            "<row>" + QByteArray("<x>").repeated(300) + QByteArray("</x>").repeated(300) + "</row>")
                                             << QByteArray() << "anida más de 256 niveles";
        // Any DTD in a sheet is refused outright, whether or not its entities would be expanded.
        QTest::newRow("DTD con entidades")
            << QByteArray("<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                          "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>")
                + fila("<c t=\"inlineStr\"><is><t>&b;</t></is></c>")
            << QByteArray() << "declara un DTD";
        QTest::newRow("no es XML") << QByteArray("<worksheet><sheetData><row><c><v>1</v></row>")
                                   << QByteArray() << "no es XML válido";
        // A single shared string of 1,100,000 characters in the shared strings part refuses the
        // sheet that uses it.
        QTest::newRow("cadena compartida enorme")
            << fila("<c t=\"s\"><v>0</v></c>")
            << "<sst><si><t>" + textoAlAzar(1100000) + "</t></si></sst>"
            << "cadena compartida 0";
    }

    void hojasHostiles()
    {
        QFETCH(QByteArray, hoja);
        QFETCH(QByteArray, cadenas);
        QFETCH(QString, motivo);

        const QString ruta = dir.filePath(QStringLiteral("hostil.xlsx"));
        QVERIFY(libroMinimo(ruta, hoja, cadenas));
        // The message must start with the fixed prefix naming sheet "Hoja" and also contain the
        // case's reason, so both the sheet and the cause reach the user.
        auto dicho = [&motivo](const xlsx::Document &doc) {
            return doc.errorString().startsWith(
                       QStringLiteral("La hoja \"Hoja\" del libro está dañada: "))
                && doc.errorString().contains(motivo);
        };
        {
            // The active sheet, never selected: nothing read, the reason given.
            xlsx::Document doc(ruta);
            QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
            // The package itself loads; only the sheet is refused. Opening succeeds, but the
            // active sheet yields no range and no cells.
            QVERIFY(!doc.dimension().isValid());
            QVERIFY(!doc.cellAt(1, 1));
            QVERIFY2(dicho(doc), qPrintable(doc.errorString()));
        }
        xlsx::Document doc(ruta);
        // Selecting the bad sheet explicitly fails and gives the same reason; writes are then
        // refused as well.
        QVERIFY(!doc.selectSheet(QStringLiteral("Hoja")));
        QVERIFY2(dicho(doc), qPrintable(doc.errorString()));
        QVERIFY(!doc.dimension().isValid());
        QVERIFY(!doc.cellAt(1, 1));
        QVERIFY(!doc.write(1, 1, QStringLiteral("x")));
        QVERIFY2(dicho(doc), qPrintable(doc.errorString()));
    }

    // A row whose values would take more than a few megabytes is refused
    // before it is read whole.
    void filaEnorme()
    {
        // 16 cells of 600,000 characters each, about 9.6 million characters in one row, are
        // refused before the row is read whole. textoAlAzar keeps the package from compressing
        // them so much that it is refused at opening instead.
        const QByteArray texto = textoAlAzar(600000);
        QByteArray celdas;
        for (int i = 0; i < 16; ++i)
            celdas += "<c t=\"inlineStr\"><is><t>" + texto + "</t></is></c>";
        const QString ruta = dir.filePath(QStringLiteral("filaEnorme.xlsx"));
        QVERIFY(libroMinimo(ruta, hojaCon("<row>" + celdas + "</row>")));
        xlsx::Document doc(ruta);
        QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
        QVERIFY(!doc.selectSheet(QStringLiteral("Hoja")));
        QVERIFY2(doc.errorString().contains(QStringLiteral("la fila 1 es demasiado grande")),
                 qPrintable(doc.errorString()));
    }

    // A sheet whose values do not all fit in the reader's memory is read
    // again from the package row by row: forwards, backwards, across rows
    // without values, and the same values as a sheet kept whole.
    void hojaLeidaPorPartes()
    {
        QByteArray filas;
        // Rows 7, 14, … 399 are skipped, 57 in all, leaving 343 rows with cells in columns A, C
        // and D and none in B.
        for (int f = 1; f <= 400; ++f) {
            if (f % 7 == 0)
                continue; // rows without values
            filas += "<row r=\"" + QByteArray::number(f) + "\"><c r=\"A" + QByteArray::number(f)
                + "\"><v>" + QByteArray::number(f * 10) + "</v></c><c r=\"C" + QByteArray::number(f)
                + "\" t=\"inlineStr\"><is><t>fila " + QByteArray::number(f)
                + "</t></is></c><c r=\"D" + QByteArray::number(f) + "\" t=\"s\"><v>"
                + QByteArray::number(f % 2) + "</v></c></row>";
        }
        const QString ruta = dir.filePath(QStringLiteral("porPartes.xlsx"));
        // Shared string 0 is "par" and string 1 is made of two runs joined into "impar". Column D
        // picks index f % 2, so odd rows read "impar".
        QVERIFY(libroMinimo(
            ruta, hojaCon(filas),
            "<sst><si><t>par</t></si><si><r><t>im</t></r><r><t>par</t></r></si></sst>"));
        paqueteZip zip;
        QVERIFY(zip.abrir(ruta));
        xlsx::cadenasCompartidas cadenas;
        // This test drives the sheet reader directly, with shared strings loaded from the package,
        // rather than through xlsx::Document.
        QVERIFY(cadenas.leer(zip, QStringLiteral("xl/sharedStrings.xml"), nullptr));
        // An empty list of date styles, so no cell here is read as a date.
        const QVector<bool> fechas;
        xlsx::contextoLectura contexto;
        contexto.cadenas = &cadenas;
        contexto.xfEsFecha = &fechas;
        // The first budget holds the whole sheet. The second, 200 bytes, cannot, so rows must be
        // re-read from the package on demand; both must yield the same cells.
        for (const size_t presupuesto : {size_t(1) << 20, size_t(200)}) {
            xlsx::hojaLeida hoja(zip, QStringLiteral("xl/worksheets/sheet1.xml"), contexto,
                                 presupuesto);
            QVERIFY2(hoja.cargar(), qPrintable(hoja.error()));
            QCOMPARE(hoja.rango().toString(), QStringLiteral("A1:D400"));
            auto comprobar = [&](int f) {
                const xlsx::Cell *a = hoja.celda(f, 1);
                const xlsx::Cell *c = hoja.celda(f, 3);
                const xlsx::Cell *d = hoja.celda(f, 4);
                if (f % 7 == 0)
                    return !a && !c && !d;
                return a && c && d && !hoja.celda(f, 2) && a->value() == QVariant(qlonglong(f * 10))
                    && c->value() == QVariant(QStringLiteral("fila %1").arg(f))
                    && d->value() == QVariant(QString::fromLatin1(f % 2 ? "impar" : "par"));
            };
            for (int f = 1; f <= 400; ++f)
                QVERIFY2(comprobar(f), qPrintable(QString::number(f)));
            QVERIFY(!hoja.celda(401, 1));
            // Jumps back and forth across the sheet, including rows without values, to force
            // re-reading in both directions under the small budget.
            for (int f : {399, 3, 200, 2, 14, 398, 1})
                QVERIFY2(comprobar(f), qPrintable(QString::number(f)));
            // The rows asked for last stay good while others are read.
            const xlsx::Cell *primera = hoja.celda(1, 1);
            // The pointer taken for row 1 must still point at the same value after other rows are
            // read.
            QVERIFY(hoja.celda(300, 1) && hoja.celda(2, 1));
            QCOMPARE(primera->value(), QVariant(10LL));
            int vistas = 0;
            QVERIFY(hoja.recorrer([&](int, int) { ++vistas; }));
            // recorrer visits every cell with a value: 343 rows of 3 cells give 1029 calls.
            QCOMPARE(vistas, (400 - 57) * 3);
        }
    }

    // A properties part that cannot be read is replaced under its own name:
    // the package never gets a second one.
    void propiedadesDanadas()
    {
        const QString ruta = dir.filePath(QStringLiteral("propiedades.xlsx"));
        QFile::remove(ruta);
        paqueteZip original;
        QVERIFY(original.abrir(fixture("plantilla.xlsx")));
        escritorZip copia(6);
        for (const QString &nombre : original.nombres()) {
            QByteArray datos;
            QVERIFY(original.leerEntrada(nombre, datos));
            // The core properties part is replaced by an unterminated start tag, and every other
            // entry is copied as it is.
            copia.anadirEntrada(nombre,
                                nombre == QLatin1String("docProps/core.xml")
                                    ? QByteArray("<cp:coreProperties")
                                    : datos);
        }
        QVERIFY(copia.guardar(ruta));
        xlsx::Document doc(ruta);
        QVERIFY(doc.setDocumentProperty(QStringLiteral("title"), QStringLiteral("Nuevo")));
        QVERIFY(doc.save());
        // The package relationships must point to core properties exactly once: the damaged part
        // is rewritten under its name and no second one is added.
        QCOMPARE(entrada(ruta, QStringLiteral("_rels/.rels")).count("/metadata/core-properties\""),
                 1);
        QCOMPARE(leerConOpenpyxl(ruta).value("props").toObject().value("title").toString(),
                 QStringLiteral("Nuevo"));
        paqueteZip despues;
        QVERIFY(despues.abrir(ruta));
        // The entry names match the template's, in the same order.
        QCOMPARE(despues.nombres(), original.nombres());
    }

    // Relationships that lead outside the package or to nothing: those sheets
    // read as empty, the rest works and the other entries (a folder among
    // them) are copied as they were.
    void paqueteConEntradasRaras()
    {
        const QString ruta = copia("raro.xlsx", QStringLiteral("raro.xlsx"));
        QVERIFY(!ruta.isEmpty());
        xlsx::Document doc(ruta);
        QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
        QVERIFY(doc.selectSheet(QStringLiteral("Buena")));
        QCOMPARE(doc.cellAt(1, 1)->value().toString(), QStringLiteral("ok"));
        // Sheets whose relationship leads outside the package, to a folder entry, or nowhere can
        // be selected but read as empty and refuse writes.
        for (const char *nombre : {"Fuera", "Carpeta", "SinRelacion"}) {
            QVERIFY(doc.selectSheet(QString::fromLatin1(nombre)));
            QVERIFY2(!doc.dimension().isValid(), nombre);
            QVERIFY(!doc.cellAt(1, 1));
            QVERIFY(!doc.write(2, 1, QStringLiteral("x")));
        }
        QVERIFY(doc.selectSheet(QStringLiteral("Buena")));
        QVERIFY(doc.write(2, 1, QStringLiteral("nuevo")));
        QVERIFY(doc.setDocumentProperty(QStringLiteral("title"), QStringLiteral("Raro")));
        QVERIFY2(doc.save(), qPrintable(doc.errorString()));

        paqueteZip antes, despues;
        QVERIFY(antes.abrir(fixture("raro.xlsx")));
        QVERIFY(despues.abrir(ruta));
        QCOMPARE(despues.nombres(), antes.nombres());
        // An entry outside the workbook's tree and a folder entry are copied byte for byte on
        // save.
        for (const char *nombre : {"fuera.xml", "xl/"})
            QCOMPARE(entrada(ruta, QString::fromLatin1(nombre)),
                     entrada(fixture("raro.xlsx"), QString::fromLatin1(nombre)));
        xlsx::Document otra(ruta);
        QVERIFY(otra.selectSheet(QStringLiteral("Buena")));
        QCOMPARE(otra.cellAt(2, 1)->value().toString(), QStringLiteral("nuevo"));
        QVERIFY(entrada(ruta, QStringLiteral("docProps/core.xml"))
                    .contains("<dc:title>Raro</dc:title>"));
    }

    // The same entry name twice (which copy counts is anybody's guess) or an
    // entry named outside the package: the workbook is refused at opening,
    // never read in part or written back, and the file stays as it was.
    void paqueteConNombresInseguros_data()
    {
        QTest::addColumn<QString>("nombre"); // entry added to a good workbook; "" = duplicado.xlsx
        QTest::newRow("entrada repetida") << QString();
        QTest::newRow("fuera del paquete") << "../fuera.xml";
        QTest::newRow("absoluta") << "/absoluta.xml";
        QTest::newRow("barras de Windows") << "xl\\worksheets\\sheet1.xml";
    }

    void paqueteConNombresInseguros()
    {
        QFETCH(QString, nombre);
        QString ruta;
        // An empty name means using the fixture that already has a repeated entry. Otherwise a
        // valid package gets one extra entry with an unsafe name.
        if (nombre.isEmpty()) {
            ruta = copia("duplicado.xlsx", QStringLiteral("duplicado.xlsx"));
        } else {
            ruta = dir.filePath(QStringLiteral("inseguro.xlsx"));
            paqueteZip bueno;
            QVERIFY(bueno.abrir(fixture("raro.xlsx")));
            escritorZip escritor;
            for (const QString &n : bueno.nombres()) {
                QByteArray datos;
                QVERIFY(bueno.leerEntrada(n, datos));
                escritor.anadirEntrada(n, datos);
            }
            escritor.anadirEntrada(nombre, "<worksheet/>");
            QVERIFY(escritor.guardar(ruta));
        }
        QVERIFY(!ruta.isEmpty());
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file's bytes are read before opening, so the check at the end shows the refused
        // document never wrote to it.
        const QByteArray bytes = f.readAll();
        f.close();
        xlsx::Document doc(ruta);
        QVERIFY(!doc.isLoadPackage());
        QVERIFY2(doc.errorString().contains(
                     QStringLiteral("El fichero está dañado o es demasiado grande")),
                 qPrintable(doc.errorString()));
        QVERIFY(!doc.cellAt(1, 1));
        QVERIFY(!doc.write(2, 1, QStringLiteral("x")));
        QVERIFY(!doc.save());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }

    // Workbook templates are kept in the repository as their parts, laid out
    // as readable XML, and packed at build time: such a workbook reads and
    // fills like the one it was made from.
    void libroEmpaquetadoDesdeTexto()
    {
        const QString carpeta = dir.filePath(QStringLiteral("fuente/plantilla.xlsx"));
        QDir(carpeta).removeRecursively();
        paqueteZip original;
        QVERIFY(original.abrir(fixture("plantilla.xlsx")));
        for (const QString &nombre : original.nombres()) {
            QByteArray datos;
            QVERIFY(original.leerEntrada(nombre, datos));
            // XML parts are reindented with two spaces and keep their declaration through
            // parse_declaration. Other entries are written unchanged.
            if (nombre.endsWith(QLatin1String(".xml")) || nombre.endsWith(QLatin1String(".rels"))) {
                pugi::xml_document xml;
                QVERIFY(xml.load_buffer(datos.constData(), size_t(datos.size()),
                                        pugi::parse_default | pugi::parse_declaration));
                std::ostringstream legible;
                xml.save(legible, "  ", pugi::format_indent);
                datos = QByteArray::fromStdString(legible.str());
            }
            const QString ruta = carpeta + QLatin1Char('/') + nombre;
            QVERIFY(QDir().mkpath(QFileInfo(ruta).absolutePath()));
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(datos);
        }
        const QString libro = dir.filePath(QStringLiteral("empaquetado.xlsx"));
        QFile::remove(libro);
        QProcess herramienta;
        // The packing tool turns the folder back into a workbook. A 60-second wait, then exit code
        // 0, with its error output shown on failure.
        herramienta.start(QStringLiteral(BEXILO_BINARY_DIR
                                         "/tools/empaquetarPlantilla/bexilo_empaquetarPlantilla"),
                          {carpeta, libro});
        QVERIFY(herramienta.waitForFinished(60000));
        QVERIFY2(herramienta.exitCode() == 0, herramienta.readAllStandardError().constData());

        xlsx::Document doc(libro);
        QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
        QCOMPARE(doc.cellAt(1, 3)->value().toString(), QStringLiteral("APELLIDOS Y NOMBRE"));
        // Only the header row has values in the template, so the range is A1:F1.
        QCOMPARE(doc.dimension().toString(), QStringLiteral("A1:F1"));
        QVERIFY(doc.write(2, 1, 1));
        QVERIFY(doc.write(2, 3, QStringLiteral(" Ruiz, Mar ")));
        xlsx::Format total;
        total.setPatternBackgroundColor(QColor(Qt::yellow));
        QVERIFY(doc.mergeCells(xlsx::CellRange(QStringLiteral("A4:D4")), total));
        QVERIFY(doc.setDocumentProperty(QStringLiteral("title"), QStringLiteral("Desde texto")));
        QVERIFY(doc.save());

        const QJsonObject leido = leerConOpenpyxl(libro);
        const QJsonObject celdas = leido.value("cells").toObject();
        QCOMPARE(celdas.value("REGISTRO 2024!A1").toObject().value("value").toString(),
                 QStringLiteral("Nº"));
        QVERIFY(celdas.value("REGISTRO 2024!A1")
                    .toObject()
                    .value("font")
                    .toObject()
                    .value("bold")
                    .toBool());
        QCOMPARE(celdas.value("REGISTRO 2024!A2").toObject().value("value").toInt(), 1);
        QCOMPARE(celdas.value("REGISTRO 2024!A2")
                     .toObject()
                     .value("border")
                     .toObject()
                     .value("top")
                     .toString(),
                 QStringLiteral("thin"));
        QCOMPARE(celdas.value("REGISTRO 2024!C2").toObject().value("value").toString(),
                 QStringLiteral(" Ruiz, Mar "));
        QCOMPARE(celdas.value("REGISTRO 2024!A4")
                     .toObject()
                     .value("fill")
                     .toObject()
                     .value("color")
                     .toString(),
                 QStringLiteral("FFFFFF00"));
        QCOMPARE(lista(leido.value("merges").toObject().value("REGISTRO 2024")),
                 QStringList{"A4:D4"});
        // The template's column C width must survive unpacking, reindenting and repacking.
        QCOMPARE(leido.value("widths")
                     .toObject()
                     .value("REGISTRO 2024")
                     .toObject()
                     .value("C")
                     .toDouble(),
                 32.44);
        QCOMPARE(leido.value("props").toObject().value("title").toString(),
                 QStringLiteral("Desde texto"));
    }

    void guardarQueFallaLoDice()
    {
        const QString ruta = copia("plantilla.xlsx", QStringLiteral("fallo.xlsx"));
        xlsx::Document doc(ruta);
        QVERIFY(doc.write(2, 1, 1));
        // The target's place is taken by a folder: the save cannot go there.
        QVERIFY(QFile::remove(ruta));
        // A directory now stands where the file was, so the save cannot replace it. It must fail
        // with a message and leave the directory in place.
        QVERIFY(QDir().mkdir(ruta));
        QVERIFY(!doc.save());
        QVERIFY(!doc.errorString().isEmpty());
        QVERIFY(QFileInfo(ruta).isDir());
        QVERIFY(QDir().rmdir(ruta));
    }

    void libreOfficeAbreElLibro()
    {
        if (pruebasOffice::libreOffice().isEmpty())
            QSKIP("LibreOffice no está instalado");
        const QString ruta = copia("plantilla.xlsx", QStringLiteral("lo.xlsx"));
        xlsx::Document doc(ruta);
        // A text that looks like a formula, plus a merge, in a workbook that LibreOffice must
        // convert to CSV without error.
        QVERIFY(doc.write(2, 2, QStringLiteral("=1+1")));
        QVERIFY(doc.mergeCells(xlsx::CellRange(QStringLiteral("A4:D4"))));
        QVERIFY(doc.save());
        QTemporaryDir salida;
        QString error;
        QVERIFY2(pruebasOffice::convertirConLibreOffice(ruta, QStringLiteral("csv"), salida.path(),
                                                        &error),
                 qPrintable(error));
    }
};

// Creates the application, runs every private slot of tst_libroExcel in order, and returns the
// test result as the exit status.
QTEST_MAIN(tst_libroExcel)
#include "tst_libroExcel.moc"
