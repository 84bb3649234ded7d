/*
 * Exercises the Word template engine exportWordClass end to end on small .docx packages built in a
 * temporary folder. A template is opened by path or from bytes, and leerDocumento returns its main
 * part as indented XML text. Placeholders in that text are filled by reemplazarMarcador or by
 * rounds of rellenarMarcadores; the text is handed back with setTextoDocumento, and
 * guardarDocumento writes the package, returning 0 on success. Results are read back with the zip
 * reader and through documentoLeido, and converted by LibreOffice when it is installed. Failure
 * cases check for a non-zero return, a message in error() and a file left byte for byte as it was.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "ExportarWord/exportWordClass.h"
#include "documentoLeido.h"
#include "office/paqueteZip.h"
#include "pruebasOffice.h"

#include <unistd.h>

// The Word template engine on small packages built here, read back both by
// our zip reader and by python-docx.
class tst_exportWordClass : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run, and each slot uses its own file names in it. Slots that
    // must count the files beside their package create a folder of their own instead.
    QTemporaryDir dir;

    QString ruta(const QString &nombre) const { return dir.filePath(nombre); }

    // Returns an empty array when the file cannot be opened, so a missing file reads the same
    // before and after a failed save.
    static QByteArray leer(const QString &fichero)
    {
        QFile f(fichero);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The body paragraphs as python-docx reads them.
    static QStringList parrafosLeidos(const QString &fichero)
    {
        // On failure, the warning carries the reader's message, so a failed comparison shows why
        // the file would not open.
        const documentoLeido d = documentoLeido::leer(fichero);
        if (!d.abierto)
            qWarning("python-docx: %s", qPrintable(d.error));
        return d.parrafos;
    }

    // Runs carry no properties, so leerDocumento prints each <w:t> on a line of its own, and a
    // placeholder is matched only when a single run holds all of it.
    static QByteArray parrafo(const QByteArray &runs) { return "<w:p>" + runs + "</w:p>"; }
    static QByteArray run(const QByteArray &t) { return "<w:r><w:t>" + t + "</w:t></w:r>"; }

    // A template with the cases the engine must tell apart.
    QString plantillaDePrueba(const QString &nombre,
                              const QList<QPair<QString, QByteArray>> &extra = {})
    {
        // Builds six paragraphs, read back in this order: two copies of $A1$ for the first-copy
        // rule, $T01$ whole, $T02$ split, $X1$ with an attribute, and a blank run between two
        // words. $T01$ is the third paragraph, index 2, which later tests read back.
        const QByteArray cuerpo = parrafo(run("$A1$")) + parrafo(run("$A1$"))
            + parrafo(run("$T01$")) + parrafo(run("$T0") + run("2$"))      // split over two runs
            + parrafo("<w:r><w:t xml:space=\"preserve\">$X1$</w:t></w:r>") // attribute on w:t
            + parrafo(run("Antes") + run(" ") + run("después"));           // blank run
        const QString fichero = ruta(nombre);
        // Removes any file that an earlier test left under this name before building, so each test
        // starts from the template as built here.
        QFile::remove(fichero);
        // An empty path means the package could not be built; callers check for it before going
        // on.
        if (!pruebasOffice::crearDocx(fichero, pruebasOffice::documentoWord(cuerpo), extra))
            return QString();
        return fichero;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void textoImpresoYReemplazos()
    {
        const QString fichero = plantillaDePrueba(QStringLiteral("reemplazos.docx"));
        QVERIFY(!fichero.isEmpty());
        exportWordClass motor;
        motor.setPathFichero(fichero);
        std::string texto = motor.leerDocumento();

        // The printed form fillers rely on: no declaration, one element a line, tabs.
        QVERIFY(texto.rfind("<w:document", 0) == 0);
        QVERIFY(texto.find("<?xml") == std::string::npos);
        // Indentation is one tab per depth: document 0, body 1, paragraph 2, run 3. So the text
        // element sits at four tabs, and the closing run and paragraph tags at three and two.
        QVERIFY(texto.find("\t\t\t\t<w:t>$T01$</w:t>\n\t\t\t</w:r>\n\t\t</w:p>")
                != std::string::npos);
        QVERIFY(texto.back() == '\n');
        // A run holding only a blank keeps it.
        QVERIFY(texto.find("<w:t> </w:t>") != std::string::npos);

        // Only the first copy is replaced; a second call takes the next one.
        QVERIFY(exportWordClass::reemplazarMarcador(texto, "$A1$", "7"));
        // std::string::find gives positions, so the filled copy must lie before the copy that is
        // still waiting.
        QVERIFY(texto.find("<w:t>7</w:t>") < texto.find("<w:t>$A1$</w:t>"));
        QVERIFY(exportWordClass::reemplazarMarcador(texto, "$A1$", "8"));
        QVERIFY(texto.find("$A1$") == std::string::npos);

        // Not found: split, with an attribute, absent. The text stays as it was.
        const std::string antes = texto;
        QVERIFY(!exportWordClass::reemplazarMarcador(texto, "$T02$", "x"));
        QVERIFY(!exportWordClass::reemplazarMarcador(texto, "$X1$", "x"));
        QVERIFY(!exportWordClass::reemplazarMarcador(texto, "$Z9$", "x"));
        QCOMPARE(texto, antes);

        // escaparTexto turns &, < and > into references, so the value is read back from the saved
        // file with its original characters.
        QVERIFY(exportWordClass::reemplazarMarcador(
            texto, "$T01$", exportWordClass::escaparTexto(QStringLiteral("Pérez & Hijas <S.L.>"))));
        // With no rounds pending, getTextoDocumento returns exactly the text that was set.
        motor.setTextoDocumento(texto);
        QCOMPARE(motor.getTextoDocumento(), texto);
        // A logo path that cannot be read does not fail the save; the template's own image is
        // kept, as entradasEnOrdenYLogo shows.
        motor.setPathImagen(QStringLiteral(":/no/existe.png"));
        QCOMPARE(motor.guardarDocumento(), 0);

        // crcCorrecto confirms that the checksums stored in the package match the entries written.
        const documentoLeido docx = documentoLeido::leer(fichero);
        QCOMPARE(docx.parrafos,
                 QStringList({"7", "8", "Pérez & Hijas <S.L.>", "$T02$", "$X1$", "Antes después"}));
        QVERIFY(docx.crcCorrecto);
    }

    void rellenoPorRondas()
    {
        // Rounds of placeholders, as a report fills its statistics: each
        // round takes the first copies no earlier round filled, never what a
        // round put in, and the text read at any moment holds every round.
        const std::string original = "<w:p>\n<w:t>$01$</w:t>\n<w:t>$02$</w:t>\n<w:t>$01$</w:t>\n"
                                     "<w:t xml:space=\"preserve\">$02$</w:t>\n<w:t>$04$</w:t>\n"
                                     "<w:t>$01$</w:t>\n";
        exportWordClass motor;
        motor.setTextoDocumento(original);
        // Round one fills the first $01$ with the text "$02$" and the first real $02$ with "a".
        // $09$ is absent from the text, so it is not in the returned list.
        QCOMPARE(motor.rellenarMarcadores({{"$01$", "$02$"}, {"$02$", "a"}, {"$09$", "no"}}),
                 QStringList({"$01$", "$02$"}));
        // A placeholder given twice in a round keeps its first value; "$02$"
        // put in for "$01$" is not filled.
        QCOMPARE(motor.rellenarMarcadores({{"$02$", "b"}, {"$01$", "c"}, {"$01$", "d"}}),
                 QStringList({"$01$"}));
        const std::string dosRondas = "<w:p>\n<w:t>$02$</w:t>\n<w:t>a</w:t>\n<w:t>c</w:t>\n"
                                      "<w:t xml:space=\"preserve\">$02$</w:t>\n<w:t>$04$</w:t>\n"
                                      "<w:t>$01$</w:t>\n";
        // Reading the text puts the pending rounds into it; this is the result of both rounds
        // together.
        QCOMPARE(motor.getTextoDocumento(), dosRondas);
        // The returned names follow where the filled copies lie in the text, not the order given:
        // the $04$ lies before the last $01$.
        QCOMPARE(motor.rellenarMarcadores({{"$04$", "e"}, {"$01$", "f"}}),
                 QStringList({"$04$", "$01$"}));
        // No $01$ is left outside what earlier rounds put in, so the list comes back empty.
        QCOMPARE(motor.rellenarMarcadores({{"$01$", "g"}}), QStringList());

        // Taking the text puts the rounds in; the next round reads the text
        // as it is then.
        std::string tomado = motor.tomarTextoDocumento();
        QVERIFY(tomado.find("<w:t>e</w:t>\n<w:t>f</w:t>") != std::string::npos);
        tomado += "<w:t>$05$</w:t>\n";
        motor.setTextoDocumento(std::move(tomado));
        // $04$ was already taken by "e", so only the newly appended $05$ is filled.
        QCOMPARE(motor.rellenarMarcadores({{"$05$", "h"}, {"$04$", "i"}}), QStringList({"$05$"}));
        QVERIFY(motor.getTextoDocumento().find("<w:t>h</w:t>") != std::string::npos);

        // Setting the text drops the rounds not yet put in.
        motor.setTextoDocumento(original);
        QCOMPARE(motor.getTextoDocumento(), original);

        // One round gives what one pass of reemplazarMarcador per value does.
        std::string porValor = original;
        // Values are inserted exactly as given, already-escaped references and empty strings
        // alike, so callers must escape them first.
        QVERIFY(exportWordClass::reemplazarMarcador(porValor, "$01$", "x &amp; y"));
        QVERIFY(exportWordClass::reemplazarMarcador(porValor, "$04$", ""));
        motor.rellenarMarcadores({{"$04$", ""}, {"$01$", "x &amp; y"}});
        QCOMPARE(motor.getTextoDocumento(), porValor);
    }

    void rellenoPorRondasSeGuarda()
    {
        const QString fichero = plantillaDePrueba(QStringLiteral("rondas.docx"));
        QVERIFY(!fichero.isEmpty());
        exportWordClass motor;
        motor.setPathFichero(fichero);
        motor.leerDocumento();
        // Again the list follows text order: $A1$ lies before $T01$ in the template.
        QCOMPARE(motor.rellenarMarcadores({{"$T01$", "uno"}, {"$A1$", "7"}}),
                 QStringList({"$A1$", "$T01$"}));
        QCOMPARE(motor.rellenarMarcadores({{"$A1$", "8"}}), QStringList({"$A1$"}));
        motor.setPathImagen(QStringLiteral(":/no/existe.png"));
        // Rounds still pending are put into the package by the save itself, without the text being
        // read first.
        QCOMPARE(motor.guardarDocumento(), 0);
        QCOMPARE(documentoLeido::leer(fichero).parrafos,
                 QStringList({"7", "8", "uno", "$T02$", "$X1$", "Antes después"}));
    }

    void entradasEnOrdenYLogo_data()
    {
        QTest::addColumn<QString>("nombreLogo");
        QTest::addColumn<bool>("logoLegible");
        QTest::addColumn<QStringList>("entradasEsperadas");
        QTest::addColumn<QByteArray>("imagenEsperada"); // bytes of word/media/image2.png afterwards
        // The package in memory (setPaquete) rather than in the file: the file
        // is left as it was and the new package, uncompressed, is paquete().
        QTest::addColumn<bool>("enMemoria");

        // The entry order of the built template, without image2.png: main part, content types,
        // relationships, then otra.png.
        const QStringList base
            = {"word/document.xml", "[Content_Types].xml", "_rels/.rels", "word/media/otra.png"};
        for (const bool memoria : {false, true}) {
            const char *donde = memoria ? "en memoria" : "fichero";
            // The replaced logo entry is written last, after otra.png, and holds the logo's bytes.
            QTest::addRow("logo sustituido, %s", donde)
                << "word/media/image2.png" << true << (base + QStringList{"word/media/image2.png"})
                << QByteArray("LOGO") << memoria;
            // A logo under a new name is appended after every template entry, and image2.png keeps
            // the template's bytes.
            QTest::addRow("logo nuevo al final, %s", donde)
                << "word/media/image9.png" << true
                << (QStringList{"word/document.xml", "[Content_Types].xml", "_rels/.rels",
                                "word/media/image2.png", "word/media/otra.png",
                                "word/media/image9.png"})
                << QByteArray("PLANTILLA") << memoria;
            // An unreadable logo changes nothing: the entries keep the template's order and
            // image2.png keeps its bytes.
            QTest::addRow("logo ilegible: queda la imagen de la plantilla, %s", donde)
                << "word/media/image2.png" << false
                << (QStringList{"word/document.xml", "[Content_Types].xml", "_rels/.rels",
                                "word/media/image2.png", "word/media/otra.png"})
                << QByteArray("PLANTILLA") << memoria;
        }
    }

    void entradasEnOrdenYLogo()
    {
        QFETCH(QString, nombreLogo);
        QFETCH(bool, logoLegible);
        QFETCH(QStringList, entradasEsperadas);
        QFETCH(QByteArray, imagenEsperada);
        QFETCH(bool, enMemoria);

        const QString fichero = ruta(QStringLiteral("logo.docx"));
        QFile::remove(fichero);
        QVERIFY(pruebasOffice::crearDocx(
            fichero, pruebasOffice::documentoWord(parrafo(run("$T01$"))),
            {{"word/media/image2.png", "PLANTILLA"}, {"word/media/otra.png", "OTRA"}}));
        const QString logo = ruta(QStringLiteral("logo.png"));
        {
            QFile f(logo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("LOGO");
        }
        const QByteArray plantilla = leer(fichero);
        exportWordClass motor;
        // setPaquete hands the template over as bytes, so the save leaves the file on disk alone
        // and keeps its result in paquete().
        if (enMemoria)
            motor.setPaquete(plantilla);
        else
            motor.setPathFichero(fichero);
        QVERIFY(!motor.leerDocumento().empty());
        motor.setPathImagen(logoLegible ? logo : ruta(QStringLiteral("no-existe.png")));
        // setNombreImagen chooses the entry that the logo is written to.
        motor.setNombreImagen(nombreLogo);
        QCOMPARE(motor.guardarDocumento(), 0);

        paqueteZip paquete;
        if (enMemoria) {
            // The file must still hold exactly the template bytes read before the save.
            QCOMPARE(leer(fichero), plantilla);
            QVERIFY(motor.paquete().contains("OTRA")); // stored, not deflated
            QVERIFY(paquete.abrirDatos(motor.paquete()));
        } else {
            // When working from the file, the result goes to disk and paquete() stays empty.
            QVERIFY(motor.paquete().isEmpty());
            QVERIFY(paquete.abrir(fichero));
        }
        QCOMPARE(paquete.nombres(), entradasEsperadas);
        QByteArray datos;
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/media/image2.png"), datos));
        QCOMPARE(datos, imagenEsperada);
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/media/otra.png"), datos));
        QCOMPARE(datos, QByteArray("OTRA"));
        if (nombreLogo != QLatin1String("word/media/image2.png")) {
            QVERIFY(paquete.leerEntrada(nombreLogo, datos));
            QCOMPARE(datos, QByteArray("LOGO"));
        }
        QVERIFY(paquete.leerEntrada(QStringLiteral("word/document.xml"), datos));
        // The saved main part starts directly with its root element, with no XML declaration
        // before it.
        QVERIFY(datos.startsWith("<w:document"));
    }

    void escaparTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("sin cambios") << "María Núñez" << QByteArray("María Núñez");
        QTest::newRow("marcas XML") << "a & b < c > d" << QByteArray("a &amp; b &lt; c &gt; d");
        // Escaping is not idempotent: an existing reference is escaped again, so a value must be
        // escaped exactly once.
        QTest::newRow("entidad ya escrita") << "&amp;" << QByteArray("&amp;amp;");
        QTest::newRow("comillas sin tocar") << "\"dijo\" 'no'" << QByteArray("\"dijo\" 'no'");
        // The control characters 0x01, 0x0B and 0x1F are dropped, while tab and line feed stay, as
        // the next row shows.
        QTest::newRow("controles fuera") << QString("a\x01"
                                                    "b\x0b"
                                                    "c\x1f"
                                                    "d")
                                         << QByteArray("abcd");
        QTest::newRow("tab y saltos quedan") << "a\tb\nc" << QByteArray("a\tb\nc");
        // U+FFFE, U+FFFF and a lone surrogate are not XML characters and are dropped. A full
        // surrogate pair is written as its four-byte UTF-8 form.
        QTest::newRow("no caracteres fuera")
            << QString("x") + QChar(0xFFFE) + QChar(0xFFFF) + "y" << QByteArray("xy");
        QTest::newRow("media sustituta suelta fuera")
            << QString("x") + QChar(0xD800) + "y" << QByteArray("xy");
        QTest::newRow("emoji queda")
            << QString::fromUtf8("ok \xF0\x9F\x98\x80") << QByteArray("ok \xF0\x9F\x98\x80");
        // A null QString gives an empty result.
        QTest::newRow("vacío") << QString() << QByteArray();
    }

    void escaparTexto()
    {
        QFETCH(QString, texto);
        QFETCH(QByteArray, esperado);
        QCOMPARE(QByteArray::fromStdString(exportWordClass::escaparTexto(texto)), esperado);
    }

    // A package that cannot be read, lacks its main part or whose main part
    // is broken is a failure, and the file stays as it was.
    void paqueteRotoEsUnFallo_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("no existe") << 0;
        QTest::newRow("no es un zip") << 1;
        QTest::newRow("sin word/document.xml") << 2;
        QTest::newRow("document.xml mal formado") << 3;
        QTest::newRow("documento vacío") << 4;
    }

    void paqueteRotoEsUnFallo()
    {
        QFETCH(int, caso);
        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(QStringLiteral("roto.docx"));
        // Case 0 creates nothing. The other cases build plain bytes, a zip without the main part,
        // an unclosed main part and an empty main part.
        switch (caso) {
        case 1: {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("esto no es un paquete");
            break;
        }
        case 2: QVERIFY(pruebasOffice::crearPaquete(fichero, {{"word/otro.xml", "<a/>"}})); break;
        case 3: QVERIFY(pruebasOffice::crearDocx(fichero, "<w:document><w:body><w:p>")); break;
        case 4: QVERIFY(pruebasOffice::crearDocx(fichero, "")); break;
        }
        // In case 0 this is empty, as leer returns for a missing file.
        const QByteArray antes = leer(fichero);

        exportWordClass motor;
        motor.setPathFichero(fichero);
        QVERIFY(motor.leerDocumento().empty());
        // Handing back whatever text the failed read produced must not let the save succeed.
        motor.setTextoDocumento(motor.getTextoDocumento());
        QVERIFY(motor.guardarDocumento() != 0);
        QVERIFY(!motor.error().isEmpty());
        QCOMPARE(leer(fichero), antes);
        // A failed save must not create the file when it did not exist.
        QCOMPARE(QFile::exists(fichero), caso != 0);
        // Nothing left beside it.
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files).size(), caso == 0 ? 0 : 1);
    }

    // A value put in without escaping would give a document Word refuses:
    // the save fails and the file stays as it was.
    void textoRotoPorElLlamadorNoSeGuarda_data()
    {
        QTest::addColumn<QByteArray>("valor");
        QTest::newRow("ampersand") << QByteArray("A & B");
        QTest::newRow("menor que") << QByteArray("a < b");
        QTest::newRow("etiqueta sin cerrar") << QByteArray("<w:br>");
        QTest::newRow("referencia sin punto y coma") << QByteArray("&amp");
    }

    void textoRotoPorElLlamadorNoSeGuarda()
    {
        QFETCH(QByteArray, valor);
        const QString fichero = plantillaDePrueba(QStringLiteral("sin-escapar.docx"));
        const QByteArray antes = leer(fichero);
        exportWordClass motor;
        motor.setPathFichero(fichero);
        std::string texto = motor.leerDocumento();
        // The value goes in verbatim; the save must detect the ill-formed XML and refuse it before
        // replacing the file.
        QVERIFY(exportWordClass::reemplazarMarcador(texto, "$T01$", valor.toStdString()));
        motor.setTextoDocumento(texto);
        QVERIFY(motor.guardarDocumento() != 0);
        QCOMPARE(leer(fichero), antes);
    }

    // What a caller may put in by hand: the five predefined references and
    // character references to characters XML allows; anything else would
    // give a document Word refuses.
    void referenciasEnElValor_data()
    {
        QTest::addColumn<QByteArray>("valor");
        QTest::addColumn<bool>("seGuarda");
        QTest::addColumn<QString>("textoLeido");
        QTest::newRow("predefinidas")
            << QByteArray("&amp; &lt; &gt; &quot; &apos;") << true << "& < > \" '";
        QTest::newRow("de carácter") << QByteArray("&#233;&#xE9;&#x1F600;") << true
                                     << QString::fromUtf8("éé\xF0\x9F\x98\x80");
        // XML predefines only five named references, so &nbsp; is unknown.
        QTest::newRow("entidad desconocida") << QByteArray("a&nbsp;b") << false << "";
        // "&T;" reads as a reference to an undefined entity named T.
        QTest::newRow("texto que parece entidad") << QByteArray("AT&T;") << false << "";
        // &#0; and &#x1; name characters that XML does not allow.
        QTest::newRow("carácter nulo") << QByteArray("&#0;") << false << "";
        QTest::newRow("control") << QByteArray("&#x1;") << false << "";
        // A hexadecimal reference needs a lowercase x.
        QTest::newRow("X mayúscula") << QByteArray("&#X41;") << false << "";
        // 0x110000 is past the last Unicode code point, 0x10FFFF.
        QTest::newRow("fuera de Unicode") << QByteArray("&#x110000;") << false << "";
        // A decimal reference takes only digits.
        QTest::newRow("cifras no hexadecimales") << QByteArray("&#12a;") << false << "";
    }

    void referenciasEnElValor()
    {
        QFETCH(QByteArray, valor);
        QFETCH(bool, seGuarda);
        QFETCH(QString, textoLeido);
        const QString fichero = plantillaDePrueba(QStringLiteral("referencias.docx"));
        const QByteArray antes = leer(fichero);
        exportWordClass motor;
        motor.setPathFichero(fichero);
        std::string texto = motor.leerDocumento();
        QVERIFY(exportWordClass::reemplazarMarcador(texto, "$T01$", valor.toStdString()));
        motor.setTextoDocumento(texto);
        QCOMPARE(motor.guardarDocumento() == 0, seGuarda);
        if (!seGuarda) {
            QCOMPARE(leer(fichero), antes);
            return;
        }
        // Paragraph index 2 is the one that held $T01$.
        QCOMPARE(parrafosLeidos(fichero).value(2), textoLeido);
    }

    // Only text elements keep a text of blanks; the blanks with which a
    // template kept as readable text lays out its other elements go, so an
    // empty element prints as one tag, as fillers expect.
    void blancosSoloEnElementosDeTexto()
    {
        const QString fichero = ruta(QStringLiteral("blancos.docx"));
        QFile::remove(fichero);
        // Holds whitespace-only content in w:p, w:rPr and w:tab, indentation between the body's
        // elements, a single blank in w:t and w:instrText, and a tab in w:t.
        const QByteArray cuerpo
            = "\n    <w:p>\n    </w:p>\n"
              "    <w:p><w:r><w:rPr>  </w:rPr><w:tab>\t</w:tab><w:t> </w:t></w:r></w:p>\n"
              "    <w:p><w:r><w:instrText> </w:instrText></w:r><w:r><w:t>\t</w:t></w:r></w:p>\n";
        QVERIFY(pruebasOffice::crearDocx(fichero, pruebasOffice::documentoWord(cuerpo)));
        exportWordClass motor;
        motor.setPathFichero(fichero);
        const std::string texto = motor.leerDocumento();
        // Elements emptied of whitespace print self-closed, with a space before the slash and at
        // the same tab depth as other elements.
        QVERIFY(texto.find("\t\t<w:p />\n") != std::string::npos);
        QVERIFY(texto.find("\t\t\t\t<w:rPr />\n\t\t\t\t<w:tab />\n\t\t\t\t<w:t> </w:t>\n")
                != std::string::npos);
        QVERIFY(texto.find("<w:instrText> </w:instrText>") != std::string::npos);
        QVERIFY(texto.find("<w:t>\t</w:t>") != std::string::npos);
        // The template's own line break and spaces after <w:body> are gone; the indentation now
        // comes only from the printer.
        QVERIFY(texto.find("<w:body>\n\t\t<w:p />") != std::string::npos);
    }

    // Entries with odd but plain names are copied as they are; two entries of
    // one name make the package unreadable, so the save fails and the file
    // stays as it was.
    void paqueteConEntradasRaras()
    {
        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(QStringLiteral("raro.docx"));
        // A directory entry with no data, a name with spaces and brackets, and a non-ASCII name;
        // each must come back with the same bytes after the save.
        const QList<QPair<QString, QByteArray>> raras
            = {{"word/", QByteArray()},
               {"word/media/con espacios [1].png", "E"},
               {QString::fromUtf8("word/media/ñandú.png"), "N"}};
        QVERIFY(pruebasOffice::crearDocx(
            fichero, pruebasOffice::documentoWord(parrafo(run("$T01$"))), raras));
        exportWordClass motor;
        motor.setPathFichero(fichero);
        std::string texto = motor.leerDocumento();
        QVERIFY(exportWordClass::reemplazarMarcador(texto, "$T01$", "hecho"));
        motor.setTextoDocumento(texto);
        QCOMPARE(motor.guardarDocumento(), 0);
        paqueteZip paquete;
        QVERIFY(paquete.abrir(fichero));
        for (const auto &e : raras) {
            QByteArray datos;
            QVERIFY2(paquete.leerEntrada(e.first, datos), qPrintable(e.first));
            QCOMPARE(datos, e.second);
        }
        QCOMPARE(parrafosLeidos(fichero), QStringList{"hecho"});

        // "word/media/b.png" renamed in place to a second "word/media/a.png"
        // (same length, so the archive stays readable).
        const QString repetido = carpeta.filePath(QStringLiteral("repetido.docx"));
        QVERIFY(pruebasOffice::crearDocx(repetido,
                                         pruebasOffice::documentoWord(parrafo(run("$T01$"))),
                                         {{"word/media/a.png", "A"}, {"word/media/b.png", "B"}}));
        QByteArray bytes = leer(repetido);
        QCOMPARE(bytes.count("word/media/b.png"), 2); // local header and central directory
        bytes.replace("word/media/b.png", "word/media/a.png");
        {
            QFile f(repetido);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(bytes), qint64(bytes.size()));
        }
        exportWordClass otro;
        otro.setPathFichero(repetido);
        texto = otro.leerDocumento();
        // The duplicate may be refused when reading or only when saving; either way, the save
        // below must fail.
        if (!texto.empty()) {
            QVERIFY(exportWordClass::reemplazarMarcador(texto, "$T01$", "hecho"));
            otro.setTextoDocumento(texto);
        }
        QVERIFY(otro.guardarDocumento() != 0);
        QVERIFY(!otro.error().isEmpty());
        QCOMPARE(leer(repetido), bytes);
        // Only the two packages remain, so no temporary file is left behind after the failure.
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files).size(), 2);
    }

    // A package that would take too much memory or names entries outside
    // itself, and a document nested so deep that its listing would grow with
    // the square of the depth, are refused at reading with the message the
    // user sees; the file stays as it was.
    void documentoHostil_data()
    {
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<QString>("entradaExtra"); // name of an extra entry, "" = none
        QTest::addColumn<QByteArray>("datosExtra");
        QTest::addColumn<bool>("aceptado");

        const QByteArray normal = parrafo(run("$T01$"));
        // Entry names that climb out of the package root, start at the filesystem root or use
        // backslashes are refused.
        QTest::newRow("entrada ../fuera.xml")
            << normal << "../fuera.xml" << QByteArray("<a/>") << false;
        QTest::newRow("entrada absoluta")
            << normal << "/absoluta.xml" << QByteArray("<a/>") << false;
        QTest::newRow("barras de Windows")
            << normal << "word\\media\\x.png" << QByteArray("X") << false;
        // Two MiB of zeros deflate to a few KB, so the refusal must rest on the expanded size.
        QTest::newRow("imagen que se expande a 2 MiB de ceros")
            << normal << "word/media/image9.png" << QByteArray(2 * 1024 * 1024, '\0') << false;

        // 50,000 levels are about 550 KB of XML and a few KB packed; printed
        // with one tab a level they would be some 2.5 GB.
        const auto anidado = [&](int niveles) {
            return parrafo(QByteArray("<w:r>").repeated(niveles) + "<w:t>$T01$</w:t>"
                           + QByteArray("</w:r>").repeated(niveles));
        };
        QTest::newRow("anidado 50.000 niveles") << anidado(50000) << "" << QByteArray() << false;
        QTest::newRow("anidado 200 niveles") << anidado(200) << "" << QByteArray() << true;
    }

    void documentoHostil()
    {
        QFETCH(QByteArray, cuerpo);
        QFETCH(QString, entradaExtra);
        QFETCH(QByteArray, datosExtra);
        QFETCH(bool, aceptado);

        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(QStringLiteral("hostil.docx"));
        QList<QPair<QString, QByteArray>> extra;
        if (!entradaExtra.isEmpty())
            extra.append({entradaExtra, datosExtra});
        QVERIFY(pruebasOffice::crearDocx(fichero, pruebasOffice::documentoWord(cuerpo), extra));
        // Keeps every case small on disk, so a refusal can come only from the expanded size, the
        // names or the depth.
        QVERIFY(QFileInfo(fichero).size() < 64 * 1024);
        const QByteArray antes = leer(fichero);

        exportWordClass motor;
        motor.setPathFichero(fichero);
        std::string texto = motor.leerDocumento();
        if (aceptado) {
            QVERIFY2(!texto.empty(), qPrintable(motor.error()));
            // The text element sits under the document, body, paragraph and 200 runs, so at 203
            // tabs; 202 tabs followed by the tag match inside that indentation.
            QVERIFY(texto.find(std::string(202, '\t') + "<w:t>$T01$</w:t>") != std::string::npos);
            QVERIFY(exportWordClass::reemplazarMarcador(texto, "$T01$", "hondo"));
            motor.setTextoDocumento(texto);
            QCOMPARE(motor.guardarDocumento(), 0);
            exportWordClass otra;
            otra.setPathFichero(fichero);
            // A second engine reading the saved file sees the value, so the deep document survives
            // a full round trip.
            QVERIFY(otra.leerDocumento().find("<w:t>hondo</w:t>") != std::string::npos);
            return;
        }
        QVERIFY(texto.empty());
        QVERIFY2(
            motor.error().contains(QStringLiteral("El fichero está dañado o es demasiado grande")),
            qPrintable(motor.error()));
        QVERIFY(motor.guardarDocumento() != 0);
        QCOMPARE(leer(fichero), antes);
        // The folder holds only the original, so the failed read and save wrote nothing beside it.
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"hostil.docx"});
    }

    void sinLeerNoSeGuarda()
    {
        const QString fichero = plantillaDePrueba(QStringLiteral("sin-leer.docx"));
        const QByteArray antes = leer(fichero);
        exportWordClass motor;
        motor.setPathFichero(fichero);
        // Without leerDocumento there is no text to save, and the save must fail without touching
        // the file.
        QVERIFY(motor.guardarDocumento() != 0);
        QCOMPARE(leer(fichero), antes);
    }

    // Line-break markup in a value is what the follow-up sheet puts in.
    void marcadoEnElValorSeConserva()
    {
        const QString fichero = plantillaDePrueba(QStringLiteral("saltos.docx"));
        exportWordClass motor;
        motor.setPathFichero(fichero);
        std::string texto = motor.leerDocumento();
        // The value closes the text element, adds a line break and opens another. The reader
        // returns the break as a line feed and &amp; as &.
        QVERIFY(exportWordClass::reemplazarMarcador(texto, "$T01$",
                                                    "uno</w:t><w:br/><w:t>dos &amp; tres"));
        motor.setTextoDocumento(texto);
        QCOMPARE(motor.guardarDocumento(), 0);
        QCOMPARE(parrafosLeidos(fichero).value(2), QStringLiteral("uno\ndos & tres"));
    }

    // The new package is written to a fresh temporary file: a file lying
    // where a fixed temporary name would be is never written through.
    void temporalAjenoNoSeSigueYPermisosSeConservan()
    {
        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(QStringLiteral("doc.docx"));
        QVERIFY(
            pruebasOffice::crearDocx(fichero, pruebasOffice::documentoWord(parrafo(run("$T01$")))));
        // Owner read and write only, so the test can later check that the saved file keeps this
        // mode.
        QVERIFY(QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QString victima = carpeta.filePath(QStringLiteral("victima.txt"));
        {
            QFile f(victima);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("intacto");
        }
        // A symbolic link under the file's name plus ".tmp" points to the victim; a save that
        // wrote through that name would change the victim's contents.
        QVERIFY(QFile::link(victima, fichero + QStringLiteral(".tmp")));

        exportWordClass motor;
        motor.setPathFichero(fichero);
        std::string texto = motor.leerDocumento();
        QVERIFY(exportWordClass::reemplazarMarcador(texto, "$T01$", "hecho"));
        motor.setTextoDocumento(texto);
        QCOMPARE(motor.guardarDocumento(), 0);

        QCOMPARE(leer(victima), QByteArray("intacto"));
        // Masked to the permission bits. For a file the current user owns, Qt reports ReadUser and
        // WriteUser alongside the owner bits, so this means read-write for the owner only.
        QCOMPARE(QFile::permissions(fichero) & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                     | QFileDevice::WriteUser);
        QCOMPARE(parrafosLeidos(fichero), QStringList{"hecho"});
        // Only these three remain, so the save left no temporary file behind.
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files | QDir::System).size(),
                 3); // doc, victima, the link
    }

    void libreOfficeAbreElDocumento()
    {
        // Skipped when LibreOffice is not found, so the suite still passes without it.
        if (pruebasOffice::libreOffice().isEmpty())
            QSKIP("LibreOffice no está instalado");
        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(QStringLiteral("relleno.docx"));
        // The filled copy lives in a folder of its own, which also receives the converted PDF.
        QVERIFY(QFile::copy(plantillaDePrueba(QStringLiteral("lo.docx")), fichero));
        exportWordClass motor;
        motor.setPathFichero(fichero);
        std::string texto = motor.leerDocumento();
        exportWordClass::reemplazarMarcador(
            texto, "$T01$", exportWordClass::escaparTexto(QStringLiteral("Ana & Eva")));
        motor.setTextoDocumento(texto);
        QCOMPARE(motor.guardarDocumento(), 0);
        QString error;
        // A successful conversion shows that LibreOffice accepts the saved package; on failure,
        // its message is shown.
        QVERIFY2(pruebasOffice::convertirConLibreOffice(fichero, QStringLiteral("pdf"),
                                                        carpeta.path(), &error),
                 qPrintable(error));
    }
};

// Unlike the risk-scale test, this uses QTEST_MAIN, which creates the application object that the
// linked Qt modules call for before running the slots.
QTEST_MAIN(tst_exportWordClass)
#include "tst_exportWordClass.moc"
