/*
 * Tests the checking and packing of Word templates. The revision test feeds hand-built document
 * bodies to revisionPlantillaWord::revisarDocumento, with a list of placeholders that may appear
 * twice, and compares the placeholders found and the number of problems.
 * plantillaDeEjemploEnRecursos checks the example template from the resources, fills its two
 * placeholders through exportWordClass, saves, and reads the paragraphs back. The packing tests
 * turn a generated docx into a folder of parts with carpetaPlantilla, run the packing tool as a
 * separate process through ejecutar, and compare its exit code, its output and the entries of the
 * package it writes.
 */
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include "ExportarWord/exportWordClass.h"
#include "documentoLeido.h"
#include "office/paqueteZip.h"
#include "pruebasOffice.h"
#include "ExportarWord/revisionPlantillaWord.h"

// Templates kept as text: the placeholder check, the packing tool and the
// example template it builds into the resources.
class tst_plantillasWord : public QObject
{
    Q_OBJECT

    static QString herramienta()
    {
        // BEXILO_BINARY_DIR is joined to the literal at compile time, so the path points at the
        // tool in the build tree.
        return QStringLiteral(BEXILO_BINARY_DIR
                              "/tools/empaquetarPlantilla/bexilo_empaquetarPlantilla");
    }

    // Waits up to 60 s for the tool. Standard output and standard error are merged, so a test can
    // look for a message whichever stream carries it. On a timeout, salida is left as it was and
    // -1 comes back.
    static int ejecutar(const QStringList &argumentos, QByteArray *salida = nullptr)
    {
        QProcess p;
        p.start(herramienta(), argumentos);
        if (!p.waitForFinished(60000))
            return -1;
        if (salida)
            *salida = p.readAllStandardOutput() + p.readAllStandardError();
        // A crash also gives -1, so it can never match an expected exit code of 0 or 1.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Creates the parent folders first so that nested parts such as word/document.xml or
    // logos/logo.png can be written. It returns true only when the whole array was written.
    static bool escribir(const QString &ruta, const QByteArray &datos)
    {
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
    }

    // The parts of a tiny Word template under carpeta.
    static bool carpetaPlantilla(const QString &carpeta, const QByteArray &documento)
    {
        // The scratch docx sits beside the folder, not inside it, so it never ends up among the
        // parts. The final remove decides the result.
        const QString fichero = carpeta + QStringLiteral(".tmp.docx");
        if (!pruebasOffice::crearDocx(fichero, documento))
            return false;
        paqueteZip p;
        if (!p.abrir(fichero))
            return false;
        for (const QString &nombre : p.nombres()) {
            QByteArray datos;
            if (!p.leerEntrada(nombre, datos)
                || !escribir(carpeta + QLatin1Char('/') + nombre, datos))
                return false;
        }
        return QFile::remove(fichero);
    }

private slots:
    void revision_data()
    {
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<QStringList>("marcadores");
        QTest::addColumn<int>("problemas");
        QTest::addColumn<QStringList>("repetidos"); // those that may stand twice

        // p wraps runs in a paragraph, and r wraps text in a run with a plain w:t that has no
        // attributes.
        auto p = [](const QByteArray &runs) { return "<w:p>" + runs + "</w:p>"; };
        auto r = [](const QByteArray &t) { return "<w:r><w:t>" + t + "</w:t></w:r>"; };
        const QStringList ninguno;
        // Placeholders are listed in document order, each one alone in its own run.
        QTest::newRow("correcta") << p(r("Nombre: ") + r("$T01$")) + p(r("@01@"))
                                  << QStringList{"$T01$", "@01@"} << 0 << ninguno;
        // A placeholder split across two runs is not reported as a placeholder, only as one
        // problem.
        QTest::newRow("partido entre runs")
            << p(r("$T0") + r("1$")) << QStringList() << 1 << ninguno;
        QTest::newRow("mezclado con texto") << p(r("Hola $T01$")) << QStringList() << 1 << ninguno;
        // The placeholder stands alone, but a w:t with an attribute still counts as one problem.
        QTest::newRow("w:t con atributo") << p("<w:r><w:t xml:space=\"preserve\">$T01$</w:t></w:r>")
                                          << QStringList() << 1 << ninguno;
        // A placeholder repeated three times is listed once and yields a single problem.
        QTest::newRow("repetido") << p(r("$A1$")) + p(r("$A1$")) + p(r("$A1$"))
                                  << QStringList{"$A1$"} << 1 << ninguno;
        QTest::newRow("dólares sueltos no son marcadores")
            << p(r("5$ y 10$")) << QStringList() << 0 << ninguno;
        // The placeholder inside the text box's nested paragraph is found and listed before the
        // run that follows the box.
        QTest::newRow("en un cuadro de texto")
            << p("<w:r><w:txbxContent>" + p(r("$C1$")) + "</w:txbxContent></w:r>" + r("$C2$"))
            << QStringList{"$C1$", "$C2$"} << 0 << ninguno;
        // A placeholder held twice on purpose: twice is right, three times or
        // once is not, and any other repeat is still refused.
        QTest::newRow("repetido a propósito")
            << p(r("$A1$")) + p(r("$B2$")) + p(r("$A1$")) << QStringList{"$A1$", "$B2$"} << 0
            << QStringList{"$A1$"};
        QTest::newRow("repetido a propósito tres veces")
            << p(r("$A1$")) + p(r("$A1$")) + p(r("$A1$")) << QStringList{"$A1$"} << 1
            << QStringList{"$A1$"};
        QTest::newRow("repetido a propósito que está una vez")
            << p(r("$A1$")) << QStringList{"$A1$"} << 1 << QStringList{"$A1$"};
        // $A1$ twice is allowed by the list, so the one problem comes from $B2$ appearing twice
        // without being listed.
        QTest::newRow("otro repetido") << p(r("$A1$")) + p(r("$B2$")) + p(r("$A1$")) + p(r("$B2$"))
                                       << QStringList{"$A1$", "$B2$"} << 1 << QStringList{"$A1$"};
    }

    // Checks that correcta() agrees with there being zero problems in every row.
    void revision()
    {
        QFETCH(QByteArray, cuerpo);
        QFETCH(QStringList, marcadores);
        QFETCH(int, problemas);
        QFETCH(QStringList, repetidos);
        const revisionPlantillaWord r = revisionPlantillaWord::revisarDocumento(
            pruebasOffice::documentoWord(cuerpo), repetidos);
        QCOMPARE(r.marcadores, marcadores);
        QCOMPARE(r.problemas.size(), problemas);
        QCOMPARE(r.correcta(), problemas == 0);
    }

    void plantillaDeEjemploEnRecursos()
    {
        QTemporaryDir dir;
        const QString fichero = dir.filePath(QStringLiteral("ejemplo.docx"));
        QVERIFY(QFile::copy(QStringLiteral(":/datos/Ejemplos/plantillaEjemplo.docx"), fichero));
        // Files copied out of the Qt resource system are read-only. Owner write permission lets
        // guardarDocumento overwrite the copy.
        QVERIFY(QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        const revisionPlantillaWord r = revisionPlantillaWord::revisar(fichero);
        QCOMPARE(r.marcadores, QStringList({"$T01$", "$F01$"}));
        QVERIFY(r.correcta());

        exportWordClass motor;
        motor.setPathFichero(fichero);
        std::string texto = motor.leerDocumento();
        // The name goes through escaparTexto because it contains '&'. The date is inserted
        // unescaped, and reading back yields the plain "Ana & Eva".
        QVERIFY(exportWordClass::reemplazarMarcador(
            texto, "$T01$", exportWordClass::escaparTexto(QStringLiteral("Ana & Eva"))));
        QVERIFY(exportWordClass::reemplazarMarcador(texto, "$F01$", "01/02/2024"));
        motor.setTextoDocumento(texto);
        // 0 is the success result of guardarDocumento.
        QCOMPARE(motor.guardarDocumento(), 0);

        const documentoLeido leido = documentoLeido::leer(fichero);
        QVERIFY2(leido.abierto, qPrintable(leido.error));
        QCOMPARE(leido.parrafos,
                 QStringList({"Documento de ejemplo", "Nombre: Ana & Eva", "Fecha: 01/02/2024"}));
    }

    void herramientaDeEmpaquetado_data()
    {
        QTest::addColumn<QByteArray>("documento");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QByteArray>("mensaje");
        QTest::addColumn<QByteArray>("repetidos"); // repetidos.lista, when not empty
        const QByteArray bueno
            = pruebasOffice::documentoWord("<w:p><w:r><w:t>$T01$</w:t></w:r></w:p>");
        const QByteArray dosVeces = pruebasOffice::documentoWord(
            "<w:p><w:r><w:t>$T01$</w:t></w:r></w:p><w:p><w:r><w:t>$T01$</w:t></w:r></w:p>");
        // mensaje is matched as a substring of the combined output. A successful build is expected
        // to name the placeholder it found.
        QTest::newRow("correcta") << bueno << 0 << QByteArray("$T01$") << QByteArray();
        QTest::newRow("marcador partido") << pruebasOffice::documentoWord(
            "<w:p><w:r><w:t>$T0</w:t></w:r><w:r><w:t>1$</w:t></w:r></w:p>")
                                          << 1 << QByteArray("partido") << QByteArray();
        QTest::newRow("marcador repetido")
            << dosVeces << 1 << QByteArray("repetido") << QByteArray();
        // Lines starting with '#' in the list are taken as comments, and the listed $T01$ lets the
        // doubled placeholder through.
        QTest::newRow("repetido en la lista")
            << dosVeces << 0 << QByteArray("$T01$") << QByteArray("# a propósito\n$T01$\n");
        // A placeholder listed as repeated but present only once is refused.
        QTest::newRow("en la lista sin repetir")
            << bueno << 1 << QByteArray("dos veces") << QByteArray("$T01$\n");
        QTest::newRow("XML mal formado")
            << QByteArray("<w:document><w:body>") << 1 << QByteArray("XML no v") << QByteArray();
    }

    void herramientaDeEmpaquetado()
    {
        QFETCH(QByteArray, documento);
        QFETCH(int, resultado);
        QFETCH(QByteArray, mensaje);
        QFETCH(QByteArray, repetidos);
        QTemporaryDir dir;
        // The source folder carries a .docx name, and repetidos.lista is written inside it.
        const QString carpeta = dir.filePath(QStringLiteral("fuente.docx"));
        QVERIFY(carpetaPlantilla(carpeta, documento));
        const QString lista = carpeta + QStringLiteral("/repetidos.lista");
        if (!repetidos.isEmpty())
            QVERIFY(escribir(lista, repetidos));
        // The destination lies in a salida folder that does not exist yet. Success therefore also
        // shows the tool creates it.
        const QString destino = dir.filePath(QStringLiteral("salida/plantilla.docx"));

        QByteArray salida;
        QCOMPARE(ejecutar({carpeta, destino}, &salida), resultado);
        QVERIFY2(salida.contains(mensaje), salida.constData());
        // A failed run must leave no destination file behind.
        QCOMPARE(QFile::exists(destino), resultado == 0);
        if (resultado != 0)
            return;

        paqueteZip p;
        QVERIFY(p.abrir(destino));
        QCOMPARE(p.nombres(),
                 QStringList({"[Content_Types].xml", "_rels/.rels", "word/document.xml"}));
        // The list stays out of the package; a built document is checked with it.
        QStringList revisar{QStringLiteral("--revisar"), destino};
        if (!repetidos.isEmpty())
            revisar << QStringLiteral("--repetidos") << lista;
        // With --revisar the tool checks a built package instead of packing. Here it is given the
        // same list that allowed the build.
        QCOMPARE(ejecutar(revisar, &salida), 0);
        QVERIFY(salida.contains("$T01$"));
        // Without the list, the doubled placeholder in the built package makes the check fail.
        if (!repetidos.isEmpty())
            QCOMPARE(ejecutar({QStringLiteral("--revisar"), destino}, &salida), 1);
    }

    // Pictures come from the folder that tools/imagenes draws into, named in
    // the template's imagenes.lista, never from the template folder itself.
    void imagenesDeLaPlantilla_data()
    {
        QTest::addColumn<QByteArray>("lista");
        QTest::addColumn<bool>("conCarpeta"); // --imagenes given
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QByteArray>("mensaje");
        // The '#' line and the blank line are skipped. Each remaining line names a package entry
        // and an image path relative to the --imagenes folder.
        QTest::newRow("correcta") << QByteArray("# entrada imagen\n\nword/media/image1.png "
                                                "logos/logo.png\n")
                                  << true << 0 << QByteArray();
        QTest::newRow("sin --imagenes") << QByteArray("word/media/image1.png logos/logo.png\n")
                                        << false << 1 << QByteArray("--imagenes");
        QTest::newRow("imagen que no existe")
            << QByteArray("word/media/image1.png logos/otro.png\n") << true << 1
            << QByteArray("no existe");
        // A line with only the entry is refused with the usage form in the message.
        QTest::newRow("línea sin imagen") << QByteArray("word/media/image1.png\n") << true << 1
                                          << QByteArray("<entrada> <imagen>");
        QTest::newRow("entrada repetida")
            << QByteArray("word/media/image1.png logos/logo.png\nword/media/image1.png "
                          "logos/logo.png\n")
            << true << 1 << QByteArray("una vez");
        // An entry that the template folder already supplies cannot be replaced by an image.
        QTest::newRow("entrada que ya está en la carpeta")
            << QByteArray("word/document.xml logos/logo.png\n") << true << 1
            << QByteArray("word/document.xml");
    }

    void imagenesDeLaPlantilla()
    {
        QFETCH(QByteArray, lista);
        QFETCH(bool, conCarpeta);
        QFETCH(int, resultado);
        QFETCH(QByteArray, mensaje);
        QTemporaryDir dir;
        const QString carpeta = dir.filePath(QStringLiteral("fuente.docx"));
        QVERIFY(carpetaPlantilla(carpeta, pruebasOffice::documentoWord("<w:p/>")));
        QVERIFY(escribir(carpeta + QStringLiteral("/imagenes.lista"), lista));
        const QString imagenes = dir.filePath(QStringLiteral("imagenes"));
        // The logo lives in a folder next to the template folder, not inside it.
        QVERIFY(escribir(imagenes + QStringLiteral("/logos/logo.png"), "bytes del logo"));
        const QString destino = dir.filePath(QStringLiteral("plantilla.docx"));

        QStringList argumentos{carpeta, destino};
        if (conCarpeta)
            argumentos << QStringLiteral("--imagenes") << imagenes;
        QByteArray salida;
        QCOMPARE(ejecutar(argumentos, &salida), resultado);
        QVERIFY2(salida.contains(mensaje), salida.constData());
        QCOMPARE(QFile::exists(destino), resultado == 0);
        if (resultado != 0)
            return;
        paqueteZip p;
        QVERIFY(p.abrir(destino));
        // The image is added as a new entry after the folder's parts, and its bytes are copied
        // unchanged.
        QCOMPARE(p.nombres(),
                 QStringList({"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                              "word/media/image1.png"}));
        QByteArray datos;
        QVERIFY(p.leerEntrada(QStringLiteral("word/media/image1.png"), datos));
        QCOMPARE(datos, QByteArray("bytes del logo"));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_plantillasWord)
#include "tst_plantillasWord.moc"
