#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

#include "ExportarWord/exportWordClass.h"
#include "core/xmlSeguro.h"
#include "exchange/reglas/libroImportacion.h"
#include "exchange/reglas/listadosImportacion.h"
#include "exchange/reglas/modeloTextos.h"
#include "libroPrueba.h"
#include "office/libroExcel.h"
#include "office/paqueteZip.h"

// The readers of files that come from outside (workbooks, Word documents,
// configuration files), each given a file at the limits it accepts, stay
// under a ceiling of memory. Each file is read in a child process (this
// program run as "--medir <tipo> <fichero>") that reads it as the program
// does and reports its own peak resident memory, so that nothing the test
// itself holds counts.

namespace {

const qint64 MiB = 1024 * 1024;

// The peak resident memory of this process so far, in bytes (Linux).
qint64 picoMemoria()
{
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linea : estado.readAll().split('\n'))
        if (linea.startsWith("VmHWM:"))
            return linea.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The child: reads the file the way the program reads its kind, and prints
// what it read and its peak memory.
int medir(const QString &tipo, const QString &ruta)
{
    QTextStream salida(stdout);
    if (tipo == QLatin1String("libro")) {
        xlsx::Document libro(ruta);
        qint64 celdas = 0, caracteres = 0;
        const xlsx::CellRange rango = libro.dimension();
        // Row by row, as the import readers go.
        for (int f = rango.firstRow(); f <= rango.lastRow(); ++f)
            for (int c = rango.firstColumn(); c <= rango.lastColumn(); ++c)
                if (const xlsx::Cell *celda = libro.cellAt(f, c)) {
                    ++celdas;
                    caracteres += celda->value().toString().size();
                }
        salida << "celdas=" << celdas << " caracteres=" << caracteres
               << " error=" << libro.errorString().left(200) << '\n';
    } else if (tipo == QLatin1String("propio") || tipo == QLatin1String("anual")
               || tipo == QLatin1String("bajas")) {
        // As the import wizard reads each kind: our own workbook's ten sheets
        // into texts and women; a list into its preview, the preview's table
        // model, and women read back from the model.
        QElapsedTimer reloj;
        reloj.start();
        xlsx::Document libro(ruta);
        resultadoImportacion::resultadoLectura r;
        int filas = 0;
        QString error; // of a sheet that could not be read
        if (tipo == QLatin1String("propio")) {
            QVector<resultadoImportacion::tablaTextos> textos;
            for (const libroImportacion::Hoja &h : libroImportacion::hojas()) {
                textos.append(libroImportacion::leerHoja(libro, h));
                filas += textos.last().filas.size();
                error += textos.last().error;
            }
            r = libroImportacion::leerLibro(textos, {}, {});
        } else {
            const bool anual = tipo == QLatin1String("anual");
            const listadosImportacion::tipoListado &t = anual
                ? listadosImportacion::listadoMujeres()
                : listadosImportacion::listadoBajas();
            const resultadoImportacion::tablaTextos vista
                = listadosImportacion::leerVistaPrevia(libro, t);
            if (!vista.presente)
                error = libro.errorString();
            const modeloTextos modelo(vista.cabeceras, vista.filas, t.columnas, true, nullptr,
                                      vista.filasHoja);
            filas = modelo.rowCount();
            resultadoImportacion::generadorIds ids;
            const resultadoImportacion::tablaTextos leida
                = resultadoImportacion::textosModelo(&modelo);
            r = anual ? listadosImportacion::leerListadoMujeres(leida, {}, ids)
                      : listadosImportacion::leerBajas(leida, {}, ids, {}, {});
        }
        QStringList origen;
        for (const resultadoImportacion::origenMujer &o : r.origen)
            origen.append(QString::number(o.fila));
        std::sort(origen.begin(), origen.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        // The rows the women came from (how many, when they are too many to list).
        if (origen.size() > 20)
            origen = QStringList{QStringLiteral("%1 filas").arg(origen.size())};
        salida << "filas=" << filas << " mujeres=" << origen.join(',')
               << " informe=" << r.informe.size() << " error=" << error.left(200) << '\n'
               << "ms=" << reloj.elapsed() << '\n';
    } else if (tipo == QLatin1String("docx")) {
        exportWordClass documento;
        documento.setPathFichero(ruta);
        const std::string texto = documento.leerDocumento();
        salida << "texto=" << qint64(texto.size()) << " error=" << documento.error().left(200)
               << '\n';
    } else if (tipo == QLatin1String("config")) {
        QByteArray contenido;
        xmlSeguro::Documento documento;
        QString error;
        const bool leido
            = xmlSeguro::leerFichero(ruta, &contenido, &error) == xmlSeguro::Lectura::Leido
            && xmlSeguro::leer(contenido, &documento, &error);
        salida << "elementos=" << (leido ? documento.elementos.size() : -1)
               << " error=" << error.left(200) << '\n';
    } else {
        return 2;
    }
    salida << "pico=" << picoMemoria() << '\n';
    return 0;
}

// Letters and digits that deflate does not shrink much (a package refuses a
// big entry that does).
struct azar
{
    quint32 semilla = 12345;
    char letra()
    {
        semilla = semilla * 1103515245u + 12345u;
        return "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"[(semilla >> 16)
                                                                                % 62];
    }
    void texto(QByteArray &destino, int largo)
    {
        for (int i = 0; i < largo; ++i)
            destino += letra();
    }
    int numero(int hasta)
    {
        semilla = semilla * 1103515245u + 12345u;
        return int((semilla >> 8) % quint32(hasta));
    }
};

const QByteArray nsHoja = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// A workbook of one sheet "Hoja" with these parts, packed fast.
bool libro(const QString &ruta, const QByteArray &hoja, const QByteArray &cadenas)
{
    escritorZip escritor(1);
    escritor.anadirEntrada(
        QStringLiteral("[Content_Types].xml"),
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
    escritor.anadirEntrada(QStringLiteral("_rels/.rels"),
                           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                           "relationships\"><Relationship Id=\"rId1\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                           "relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                           "</Relationships>");
    escritor.anadirEntrada(
        QStringLiteral("xl/workbook.xml"),
        "<workbook xmlns=\"" + nsHoja
            + "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
              "<sheets><sheet name=\"Hoja\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    escritor.anadirEntrada(QStringLiteral("xl/_rels/workbook.xml.rels"),
                           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                           "relationships\"><Relationship Id=\"rId1\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                           "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                           "<Relationship Id=\"rId2\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                           "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                           "</Relationships>");
    escritor.anadirEntrada(QStringLiteral("xl/worksheets/sheet1.xml"), hoja);
    escritor.anadirEntrada(QStringLiteral("xl/sharedStrings.xml"), cadenas);
    return escritor.guardar(ruta);
}

// Text made of pieces until it is about `tamano` long (never more).
QByteArray hasta(qint64 tamano, const QByteArray &inicio, const QByteArray &fin,
                 const std::function<void(QByteArray &, int)> &pieza)
{
    QByteArray texto;
    texto.reserve(int(tamano));
    texto += inicio;
    for (int i = 0; texto.size() + 512 + fin.size() < tamano; ++i)
        pieza(texto, i);
    texto += fin;
    return texto;
}

// Under AddressSanitizer a process's resident memory is mostly the
// sanitizer's own (shadow memory, freed blocks held in quarantine), so the
// ceilings say nothing of the readers there: the files are still read whole,
// which is what the sanitizers check.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool bajoSanitizador = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool bajoSanitizador = true;
#else
constexpr bool bajoSanitizador = false;
#endif
#else
constexpr bool bajoSanitizador = false;
#endif

// A peak was measured and, unless the sanitizer's memory hides it, stays under
// the ceiling.
bool bajoElTecho(qint64 pico, qint64 techo)
{
    return pico > 0 && (bajoSanitizador || pico <= techo);
}

} // namespace

class tst_techoMemoria : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Runs the child on the file: its output, with its peak memory in *pico.
    static QString medirEnHijo(const QString &tipo, const QString &ruta, qint64 *pico)
    {
        QProcess hijo;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QCoreApplication::applicationFilePath(), {"--medir", tipo, ruta});
        if (!hijo.waitForFinished(15 * 60 * 1000) || hijo.exitCode() != 0) {
            hijo.kill();
            return QString();
        }
        const QString salida = QString::fromUtf8(hijo.readAllStandardOutput());
        *pico = -1;
        for (const QString &linea : salida.split(QLatin1Char('\n')))
            if (linea.startsWith(QLatin1String("pico=")))
                *pico = linea.mid(5).toLongLong();
        qInfo("%s: pico de memoria %.1f MiB", qPrintable(QFileInfo(ruta).fileName()),
              double(*pico) / MiB);
        return salida;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // One sheet that unpacks to just under a package entry's limit: numbers,
    // texts of its own and shared strings in every row. Its values take more
    // than the reader keeps in memory, so it is read again row by row.
    void libroConUnaHojaEnElLimite()
    {
        const QString ruta = dir.filePath(QStringLiteral("hoja.xlsx"));
        azar a;
        QByteArray cadenas = "<sst xmlns=\"" + nsHoja + "\">";
        for (int i = 0; i < 1000; ++i) {
            cadenas += "<si><t>";
            a.texto(cadenas, 12);
            cadenas += "</t></si>";
        }
        cadenas += "</sst>";
        int filas = 0;
        const QByteArray hoja
            = hasta(paqueteZip::tamanoMaximoEntrada - MiB,
                    "<worksheet xmlns=\"" + nsHoja + "\"><sheetData>", "</sheetData></worksheet>",
                    [&](QByteArray &t, int i) {
                        const QByteArray f = QByteArray::number(i + 1);
                        t += "<row r=\"" + f + "\"><c r=\"A" + f + "\"><v>"
                            + QByteArray::number(a.numero(10000000)) + "</v></c><c r=\"B" + f
                            + "\" t=\"inlineStr\"><is><t>";
                        a.texto(t, 24);
                        t += "</t></is></c><c r=\"C" + f + "\" t=\"s\"><v>"
                            + QByteArray::number(a.numero(1000)) + "</v></c><c r=\"D" + f
                            + "\" t=\"inlineStr\"><is><t>";
                        a.texto(t, 24);
                        t += "</t></is></c></row>";
                        filas = i + 1;
                    });
        QVERIFY(libro(ruta, hoja, cadenas));
        qint64 pico = 0;
        const QString salida = medirEnHijo(QStringLiteral("libro"), ruta, &pico);
        QVERIFY2(salida.contains(QStringLiteral("celdas=%1 ").arg(qint64(filas) * 4)),
                 qPrintable(salida));
        QVERIFY2(bajoElTecho(pico, 128 * MiB), qPrintable(salida));
    }

    // A package at its limit: shared strings and a sheet that refers to them,
    // each just under an entry's limit.
    void libroEnElLimiteDelPaquete()
    {
        const QString ruta = dir.filePath(QStringLiteral("paquete.xlsx"));
        azar a;
        int cuantas = 0;
        const QByteArray cadenas
            = hasta(paqueteZip::tamanoMaximoEntrada - MiB, "<sst xmlns=\"" + nsHoja + "\">",
                    "</sst>", [&](QByteArray &t, int i) {
                        t += "<si><t>";
                        a.texto(t, 20);
                        t += "</t></si>";
                        cuantas = i + 1;
                    });
        qint64 celdas = 0;
        const QByteArray hoja = hasta(
            paqueteZip::tamanoMaximoEntrada - MiB,
            "<worksheet xmlns=\"" + nsHoja + "\"><sheetData>", "</sheetData></worksheet>",
            [&](QByteArray &t, int i) {
                t += "<row r=\"" + QByteArray::number(i + 1) + "\">";
                for (int c = 0; c < 8; ++c)
                    t += "<c t=\"s\"><v>" + QByteArray::number(a.numero(cuantas)) + "</v></c>";
                t += "</row>";
                celdas += 8;
            });
        QVERIFY(libro(ruta, hoja, cadenas));
        qint64 pico = 0;
        const QString salida = medirEnHijo(QStringLiteral("libro"), ruta, &pico);
        QVERIFY2(salida.contains(
                     QStringLiteral("celdas=%1 caracteres=%2 ").arg(celdas).arg(celdas * 20)),
                 qPrintable(salida));
        QVERIFY2(bajoElTecho(pico, 256 * MiB), qPrintable(salida));
    }

    // The three import workbooks, each with a few rows at its top and one cell
    // on the sheet's last row, a million rows down: read as the wizard reads
    // them, they hold and offer those rows only, with their sheet row numbers.
    void libroDeImportacionConUnaCeldaLejana_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("hoja");
        QTest::addColumn<QByteArray>("filas");
        QTest::addColumn<QString>("leido");
        auto fila
            = [](int f, const QMap<int, QString> &textos) { return pruebas::filaXml(f, textos); };
        QMap<int, QString> cabecera;
        for (const celdasImportacion::Columna &c :
             libroImportacion::hoja(libroImportacion::Registro::Mujer).columnas)
            cabecera.insert(cabecera.size() + 1, QString::fromUtf8(c.cabecera));
        QTest::newRow("libro propio")
            << "propio"
            << "Mujeres"
            << fila(1, cabecera) + fila(2, {{1, "11"}, {2, "Ana"}}) + fila(3, {{1, ""}, {2, " "}})
                + fila(4, {{2, "Sin id"}}) + fila(1048576, {{1, "77"}})
            << "filas=3 mujeres=2,1048576 informe=1 error=\n";
        QTest::newRow("listado anual")
            << "anual"
            << "atencion integral"
            << fila(1, {{1, "Nº"}, {3, "Nº EXPEDIENTE"}}) + fila(2, {{3, "1/2024"}})
                + fila(3, {{3, " "}}) + fila(4, {{3, "2/2024"}}) + fila(1048576, {{4, "Eva Nieto"}})
            << "filas=3 mujeres=2,4,1048576 informe=0 error=\n";
        QTest::newRow("listado de bajas")
            << "bajas"
            << "EXPTE. VG"
            << fila(1, {{1, "Nº"}, {3, "Nº EXPEDIENTE"}}) + fila(2, {{3, "1/2024"}})
                + fila(3, {{3, "2/2024"}}) + fila(4, {{1, " "}}) + fila(1048576, {{1, "TOTAL"}})
            << "filas=3 mujeres=2,3 informe=0 error=\n";
    }

    void libroDeImportacionConUnaCeldaLejana()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, hoja);
        QFETCH(QByteArray, filas);
        QFETCH(QString, leido);
        const QString ruta = dir.filePath(tipo + QStringLiteral(".xlsx"));
        QVERIFY(pruebas::crearLibroXml(ruta, {{hoja, filas}}));
        qint64 pico = 0;
        const QString salida = medirEnHijo(tipo, ruta, &pico);
        qInfo("%s", qPrintable(salida.section(QLatin1Char('\n'), 1, 1)));
        QVERIFY2(salida.startsWith(leido), qPrintable(salida));
        QVERIFY2(bajoElTecho(pico, 128 * MiB), qPrintable(salida));
    }

    // A Word document whose main part is just under the engine's limit is
    // read; one at a package entry's limit is refused, never built in memory.
    void documentoWord_data()
    {
        QTest::addColumn<qint64>("tamano");
        QTest::addColumn<bool>("leido");
        QTest::newRow("bajo el límite del documento")
            << exportWordClass::tamanoMaximoDocumento - MiB / 2 << true;
        QTest::newRow("en el límite de una entrada")
            << paqueteZip::tamanoMaximoEntrada - MiB << false;
    }

    void documentoWord()
    {
        QFETCH(qint64, tamano);
        QFETCH(bool, leido);
        const QString ruta = dir.filePath(QStringLiteral("documento.docx"));
        azar a;
        const QByteArray documento = hasta(
            tamano,
            "<w:document "
            "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>",
            "</w:body></w:document>", [&](QByteArray &t, int) {
                t += "<w:p><w:r><w:t>";
                a.texto(t, 8);
                t += "</w:t></w:r></w:p>";
            });
        escritorZip escritor(1);
        escritor.anadirEntrada(QStringLiteral("[Content_Types].xml"), "<Types/>");
        escritor.anadirEntrada(QStringLiteral("word/document.xml"), documento);
        QVERIFY(escritor.guardar(ruta));
        qint64 pico = 0;
        const QString salida = medirEnHijo(QStringLiteral("docx"), ruta, &pico);
        QVERIFY2(salida.contains(QStringLiteral("error=\n")) == leido, qPrintable(salida));
        if (!leido)
            QVERIFY2(salida.contains(paqueteZip::textoRechazo()), qPrintable(salida));
        QVERIFY2(bajoElTecho(pico, 256 * MiB), qPrintable(salida));
    }

    // A configuration file of the largest size read, all elements.
    void ficheroDeConfiguracion()
    {
        const QString ruta = dir.filePath(QStringLiteral("config.xml"));
        const QByteArray contenido = hasta(xmlSeguro::tamannoMaximo, "<configuracion>",
                                           "</configuracion>", [](QByteArray &t, int i) {
                                               t += "<e" + QByteArray::number(i % 10) + ">x</e"
                                                   + QByteArray::number(i % 10) + ">";
                                           });
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();
        qint64 pico = 0;
        const QString salida = medirEnHijo(QStringLiteral("config"), ruta, &pico);
        QVERIFY2(!salida.contains(QStringLiteral("elementos=-1")) && !salida.isEmpty(),
                 qPrintable(salida));
        QVERIFY2(bajoElTecho(pico, 64 * MiB), qPrintable(salida));
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--medir") == 0) {
        QCoreApplication app(argc, argv);
        return medir(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    tst_techoMemoria prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_techoMemoria.moc"
