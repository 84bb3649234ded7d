/*
 * Checks the frame Word documents are written in, against a small template built in initTestCase
 * with three placeholders and two images, plus a damaged template and the expected logo bytes.
 * initTestCase must run first: every other slot reads plantilla, plantillaDanada or
 * logoDesarrollo. The slots cover date and mark texts, one-pass placeholder replacement with
 * escaping and line breaks, each result code of crearDocumentoWord with what stays on disk and the
 * message box mostrarResultadoExportacion then shows, a marcoDocumento dropped before finishing,
 * and the save dialog reached through exportarDocumento and pedirFicheroDestino. Dialogs and boxes
 * are answered by ConductorDialogos, and files handed over for opening are collected by
 * CapturaUrls.
 */
#include <QtTest>

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include "ExportarWord/marcoDocumento.h"
#include "ExportarWord/ventanas/dialogosDocumento.h"
#include "documentoLeido.h"
#include "entornoPruebas.h"
#include "ficherosPrueba.h"
#include "office/paqueteZip.h"
#include "reports/reglas/reglas2022.h"
#include "reports/reglas/reglas2023.h"
#include "reports/reglas/reglas2024.h"
#include "reports/reglas/reglas2025.h"
#include "pruebasOffice.h"
#include "widgetsPrueba.h"

// The frame every document is written in: its result codes from real
// set-ups, what stands at the target afterwards, the one-pass replacement, and
// the save dialog and result boxes on the user's side.
class tst_marcoDocumento : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString plantilla;       // a small Word template with "$01$" to "$03$"
    QString plantillaDanada; // readable, but no Word package
    // Bytes of the resource logo, expected in place of the template's first image in every written
    // document.
    QByteArray logoDesarrollo;

    // Council data passed to every export here; the outputs made with them are expected to carry
    // logoDesarrollo as word/media/image1.png.
    static objetoAuxiliar::datosAyuntamiento desarrollo()
    {
        objetoAuxiliar::datosAyuntamiento a;
        a.nombreAyuntamiento = QStringLiteral("Desarrollo");
        a.codigoAyuntamiento = QStringLiteral("000000000000");
        a.tipoInstalacion = 1;
        return a;
    }

    // One paragraph with a single run and text element, so each placeholder stands whole inside
    // its own w:t.
    static QByteArray parrafo(const QByteArray &t)
    {
        return "<w:p><w:r><w:t>" + t + "</w:t></w:r></w:p>";
    }

    // $01$ carries XML specials to test escaping, $02$'s value is itself a placeholder text to
    // test that no second pass runs, and $03$ asks for line breaks; read back they give "Pérez &
    // Hijas <S.L.>", "$03$" and "línea 1\nlínea 2".
    static mapaMarcadores valoresPrueba()
    {
        return {
            {QStringLiteral("$01$"), valorMarcador(QStringLiteral("Pérez & Hijas <S.L.>"))},
            {QStringLiteral("$02$"), valorMarcador(QStringLiteral("$03$"))},
            {QStringLiteral("$03$"), valorMarcador(QStringLiteral("línea 1\r\nlínea 2"), true)}};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        plantilla = dir.filePath(QStringLiteral("plantilla.docx"));
        // Two media entries: the output must swap image1.png for the logo and keep image2.png as
        // it was.
        QVERIFY(pruebasOffice::crearDocx(
            plantilla,
            pruebasOffice::documentoWord(parrafo("$01$") + parrafo("$02$") + parrafo("$03$")),
            {{QStringLiteral("word/media/image1.png"), QByteArray("logo de la plantilla")},
             {QStringLiteral("word/media/image2.png"), QByteArray("segunda imagen")}}));
        // A readable file that is not a zip package, for the code 4 case.
        plantillaDanada = dir.filePath(QStringLiteral("danada.docx"));
        QVERIFY(pruebas::escribirFichero(plantillaDanada, "esto no es un paquete Word"));
        logoDesarrollo
            = pruebas::leerFichero(QStringLiteral(":/Imagenes/Desarrollo/logoInicio.png"));
        // An empty logo would make the image comparison in codigos hold trivially, so the resource
        // must have been read.
        QVERIFY(!logoDesarrollo.isEmpty());
    }

    void textosAuxiliares_data()
    {
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<QString>("esperado");
        // Dates print as dd/MM/yyyy; 1 January 1900 and an invalid date both give an empty text,
        // while the day after prints normally.
        QTest::newRow("5 de marzo de 2024") << QDate(2024, 3, 5) << "05/03/2024";
        QTest::newRow("sin fecha") << QDate(1900, 1, 1) << "";
        QTest::newRow("día siguiente al de sin fecha") << QDate(1900, 1, 2) << "02/01/1900";
        QTest::newRow("inválida") << QDate() << "";
    }

    void textosAuxiliares()
    {
        QFETCH(QDate, fecha);
        QFETCH(QString, esperado);
        QCOMPARE(textoFecha(fecha), esperado);
        // The mark text is "X" when set and empty otherwise, for every date row.
        QCOMPARE(textoMarcaX(true), QStringLiteral("X"));
        QCOMPARE(textoMarcaX(false), QString());
    }

    void reemplazoEnUnaPasada()
    {
        // Holds $01$ and $02$ twice each, one copy of $02$ in an element with an attribute, and
        // $04$, which the map lacks.
        std::string texto = "<w:p>\n<w:t>$01$</w:t>\n<w:t>$02$</w:t>\n<w:t>$01$</w:t>\n"
                            "<w:t xml:space=\"preserve\">$02$</w:t>\n<w:tab />\n<w:t>$04$</w:t>\n";
        // The first $01$ becomes "$02$" and the first plain $02$ becomes the escaped "a &amp;
        // &lt;b&gt;"; $04$ is not in the map and $09$ is not in the text, so neither changes
        // anything.
        const QStringList encontrados = reemplazarMarcadores(
            texto,
            {{QStringLiteral("$01$"), valorMarcador(QStringLiteral("$02$"))},
             {QStringLiteral("$02$"), valorMarcador(QStringLiteral("a & <b>"))},
             {QStringLiteral("$09$"), valorMarcador(QStringLiteral("no está"))}});
        // The value put in for $01$ reads like a placeholder and stays as typed;
        // the second copy of $01$ and the element with an attribute are left.
        QCOMPARE(texto,
                 std::string("<w:p>\n<w:t>$02$</w:t>\n<w:t>a &amp; &lt;b&gt;</w:t>\n"
                             "<w:t>$01$</w:t>\n<w:t xml:space=\"preserve\">$02$</w:t>\n"
                             "<w:tab />\n<w:t>$04$</w:t>\n"));
        // Only the keys actually replaced come back, in text order; $09$ is absent because it was
        // never found.
        QCOMPARE(encontrados, QStringList({"$01$", "$02$"}));
    }

    void saltosDeLinea_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("saltos");
        QTest::addColumn<QByteArray>("esperado");
        // Only CR LF makes a break: the run text is closed, a w:br is put in and a new text
        // opened; lone LF or CR stays as it is.
        QTest::newRow("CR LF es un salto")
            << "a\r\nb" << true << QByteArray("a</w:t><w:br/><w:t>b");
        QTest::newRow("LF solo se queda") << "a\nb" << true << QByteArray("a\nb");
        QTest::newRow("CR solo se queda") << "a\rb" << true << QByteArray("a\rb");
        // Escaping runs before breaks are put in, so the inserted tags stay raw: "<x>&" becomes
        // "&lt;x&gt;&amp;", and each of the two CR LF pairs adds a close-break-open sequence,
        // leaving one empty text between them.
        QTest::newRow("escapado antes del salto")
            << "<x>&\r\n\r\n"
            << true << QByteArray("&lt;x&gt;&amp;</w:t><w:br/><w:t></w:t><w:br/><w:t>");
        QTest::newRow("sin saltos pedidos") << "a\r\nb" << false << QByteArray("a\r\nb");
        // Control characters below space that XML cannot carry are dropped even without breaks
        // asked for.
        QTest::newRow("caracteres que XML no admite") << QString::fromUtf8("a\x01"
                                                                           "b\x1f"
                                                                           "c")
                                                      << false << QByteArray("abc");
    }

    void saltosDeLinea()
    {
        QFETCH(QString, texto);
        QFETCH(bool, saltos);
        QFETCH(QByteArray, esperado);
        QCOMPARE(QByteArray::fromStdString(textoParaDocumento(valorMarcador(texto, saltos))),
                 esperado);
    }

    // Each result code from a set-up that really gives it, what stands at the
    // target afterwards, and the box the user then sees.
    void codigos_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("codigo");
        // A box is written as its text and informative text joined by " | ", which is how the
        // conductor records it.
        QTest::addColumn<QString>("caja"); // "text | informative", empty for none

        const QString errorExportar = QStringLiteral("Error al Exportar | ");
        QTest::newRow("nuevo") << "nuevo" << 0 << "";
        QTest::newRow("sobre un fichero existente") << "existente" << 0 << "";
        QTest::newRow("carpeta que no existe") << "sinCarpeta" << 2
                                               << errorExportar
                + "El programa no tiene permisos para guardar en esa carpeta, intentelo en otra "
                  "ubicacion.";
        // A template that does not exist gives the same code 2 and the same box as a missing
        // folder.
        QTest::newRow("plantilla que no existe") << "sinPlantilla" << 2
                                                 << errorExportar
                + "El programa no tiene permisos para guardar en esa carpeta, intentelo en otra "
                  "ubicacion.";
        QTest::newRow("plantilla dañada sobre un fichero existente")
            << "danada" << 4
            << "Error al guardar el fichero | El fichero no se ha guardado correctamente. Vuelva a "
               "intentarlo y si persiste el problema contacte con soporte";
        QTest::newRow("el destino es una carpeta") << "carpeta" << 1
                                                   << errorExportar
                + "No se ha podido crear el fichero en la ubicacion seleccionada, intentelo en "
                  "otra ubicacion.";
        QTest::newRow("sin escritorio que lo abra")
            << "sinEscritorio" << 3
            << "Error al abrir el fichero | El fichero se ha guardado correctamente, pero no es "
               "posible abrilo. Intentelo desde el navegador de archivos de Windows";
    }

    void codigos()
    {
        QFETCH(QString, caso);
        QFETCH(int, codigo);
        QFETCH(QString, caja);

        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("codigo_") + caso);
        QString ruta = carpeta + QStringLiteral("/Documento.docx");
        // Every case uses the good template unless it swaps in a missing or damaged one below.
        QString origen = plantilla;
        const QByteArray anterior("documento anterior que debe quedar entero");
        // The old file gets group and other read rights, so the owner-only check on success shows
        // the new document does not take them over.
        if (caso == QLatin1String("existente") || caso == QLatin1String("danada")
            || caso == QLatin1String("sinPlantilla")) {
            QVERIFY(pruebas::escribirFichero(ruta, anterior));
            QVERIFY(QFile::setPermissions(
                ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        if (caso == QLatin1String("sinCarpeta"))
            ruta = carpeta + QStringLiteral("/no/existe/Documento.docx");
        // A resource path that does not exist, to make the template unreadable.
        if (caso == QLatin1String("sinPlantilla"))
            origen = QStringLiteral(":/datos/NoExiste/plantilla.docx");
        if (caso == QLatin1String("danada"))
            origen = plantillaDanada;
        if (caso == QLatin1String("carpeta"))
            QVERIFY(QDir().mkpath(ruta));
        const QStringList antes = pruebas::contenidoCarpeta(carpeta);

        std::unique_ptr<pruebas::CapturaUrls> captura;
        if (caso != QLatin1String("sinEscritorio"))
            captura.reset(new pruebas::CapturaUrls);

        const codigoExportacion resultado
            = crearDocumentoWord(origen, ruta, desarrollo(), valoresPrueba());
        QCOMPARE(int(resultado), codigo);
        QVERIFY(!QGuiApplication::overrideCursor());

        // Code 3 also means the document was written, so it is checked the same way as 0.
        if (codigo == 0 || codigo == 3) {
            // The filled document, owner-only, handed over by its local path.
            QCOMPARE(pruebas::contenidoCarpeta(carpeta),
                     QStringList{QStringLiteral("Documento.docx")});
            QCOMPARE(QFile::permissions(ruta),
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
            // The paragraph texts are read back; the CR LF in $03$'s value comes back as a single
            // line feed through the w:br.
            const documentoLeido d = documentoLeido::leer(ruta);
            QVERIFY2(d.abierto, qPrintable(d.error));
            QCOMPARE(d.parrafos, QStringList({"Pérez & Hijas <S.L.>", "$03$", "línea 1\nlínea 2"}));
            // The package is opened as a zip to compare media entries byte for byte.
            paqueteZip paquete;
            QVERIFY(paquete.abrir(ruta));
            QByteArray imagen;
            QVERIFY(paquete.leerEntrada(QStringLiteral("word/media/image1.png"), imagen));
            QCOMPARE(imagen, logoDesarrollo);
            QVERIFY(paquete.leerEntrada(QStringLiteral("word/media/image2.png"), imagen));
            QCOMPARE(imagen, QByteArray("segunda imagen"));
            if (captura)
                QCOMPARE(captura->urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        } else {
            // Nothing new, nothing left behind, an old file whole.
            QCOMPARE(pruebas::contenidoCarpeta(carpeta), antes);
            if (antes.contains(QStringLiteral("Documento.docx")) && QFileInfo(ruta).isFile())
                QCOMPARE(pruebas::leerFichero(ruta), anterior);
            if (captura)
                QVERIFY(captura->urls.isEmpty());
        }

        // The same code then goes to the result display; a click is queued only where a box is
        // expected, and code 0 must show none.
        pruebas::ConductorDialogos conductor;
        if (!caja.isEmpty())
            conductor.pulsarEnMensaje();
        objetoAuxiliar::mostrarResultadoExportacion(resultado);
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes, caja.isEmpty() ? QStringList() : QStringList{caja});
        // Any other window the conductor met would land in inesperados.
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // A run that ends between its steps (a report that stops) leaves nothing.
    void marcoSinTerminar()
    {
        // An old file at the target shows that a frame dropped half-way leaves it as it was.
        const QString carpeta = pruebas::carpetaNueva(dir, QStringLiteral("sinTerminar"));
        const QString ruta = carpeta + QStringLiteral("/Documento.docx");
        QVERIFY(pruebas::escribirFichero(ruta, "anterior"));
        {
            // Inside this scope the frame is opened but never finished, so leaving the scope
            // destroys it mid-run.
            marcoDocumento marco(ruta, plantilla, desarrollo());
            // While open, the override cursor is set, the folder holds a second entry beside the
            // old file, and the template's text is loaded.
            QCOMPARE(int(marco.abrir()), 0);
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(pruebas::contenidoCarpeta(carpeta).size(), 2);
            QVERIFY(!marco.motor().getTextoDocumento().empty());
        }
        // After the frame is destroyed the cursor is restored, only the old file remains and its
        // bytes are unchanged.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(pruebas::contenidoCarpeta(carpeta), QStringList{QStringLiteral("Documento.docx")});
        QCOMPARE(pruebas::leerFichero(ruta), QByteArray("anterior"));
    }

    // The user's side: the save dialog and what a button does with its answer.
    void dialogoDestino_data()
    {
        QTest::addColumn<QString>("escrito");   // typed name; empty: cancel
        QTest::addColumn<bool>("existe");       // a file stands there already
        QTest::addColumn<bool>("confirmar");    // the overwrite question's answer
        QTest::addColumn<QString>("resultado"); // name made, empty: none
        // Cancelling makes nothing, a bare name gets ".docx", and an existing name is written only
        // if the overwrite question is answered Yes.
        QTest::newRow("cancelar") << "" << false << false << "";
        QTest::newRow("sin sufijo") << "Plan" << false << false << "Plan.docx";
        QTest::newRow("con sufijo") << "Hoja.docx" << false << false << "Hoja.docx";
        QTest::newRow("sustituir uno existente") << "Hoja.docx" << true << true << "Hoja.docx";
        QTest::newRow("no sustituir") << "Hoja.docx" << true << false << "";
    }

    void dialogoDestino()
    {
        QFETCH(QString, escrito);
        QFETCH(bool, existe);
        QFETCH(bool, confirmar);
        QFETCH(QString, resultado);

        // Each row gets its own folder, named after its data tag.
        const QString carpeta
            = pruebas::carpetaNueva(dir, QStringLiteral("dialogo_") + QTest::currentDataTag());
        if (existe)
            QVERIFY(pruebas::escribirFichero(carpeta + QLatin1Char('/') + escrito, "anterior"));
        const QStringList antes = pruebas::contenidoCarpeta(carpeta);

        pruebas::ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        QWidget padre;
        // The callback gets the first dialog shown and checks its title, filter, parent and save
        // mode before answering.
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Fichero Destino"));
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Word (*.docx)")});
            QCOMPARE(d->parentWidget(), &padre);
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
            if (escrito.isEmpty()) {
                d->reject();
                return;
            }
            d->setDirectory(carpeta);
            // Typed into the name field, as a user does.
            pruebas::escribir(d, QStringLiteral("fileNameEdit"), escrito);
            // The answer to the overwrite question is queued before accept(), since accept shows
            // that question while it runs.
            if (existe)
                conductor.pulsarEnMensaje(confirmar ? QMessageBox::Yes : QMessageBox::No);
            static_cast<QDialog *>(d)->accept(); // QFileDialog::accept
            if (existe && !confirmar)            // the dialog stays open after "No"
                d->reject();
        });
        QString pedida;
        // exportarDocumento shows the dialog with the proposed name, passes the chosen path to the
        // callback and returns its code; where no name results it returns -1 and never calls the
        // callback.
        const int codigo
            = exportarDocumento(&padre, QStringLiteral("Propuesto"), [&](const QString &ruta) {
                  pedida = ruta;
                  return crearDocumentoWord(plantilla, ruta, desarrollo(), valoresPrueba());
              });
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));

        // No name: code -1, the callback never ran, the folder is unchanged and nothing was handed
        // over for opening.
        if (resultado.isEmpty()) {
            QCOMPARE(codigo, -1);
            QVERIFY(pedida.isEmpty());
            QCOMPARE(pruebas::contenidoCarpeta(carpeta), antes);
            QVERIFY(captura.urls.isEmpty());
            return;
        }
        QCOMPARE(codigo, 0);
        // The chosen path is the folder plus the made name, e.g. "Plan" becomes carpeta +
        // "/Plan.docx".
        QCOMPARE(pedida, carpeta + QLatin1Char('/') + resultado);
        QCOMPARE(pruebas::contenidoCarpeta(carpeta), QStringList{resultado});
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(pedida)});
        QVERIFY(documentoLeido::leer(pedida).abierto);
    }

    // The names the program proposes (each report year's runs, the case
    // documents, the workbooks), accepted as proposed, are saved with their
    // kind's suffix whatever dots they hold; when a file of that full name
    // stands there, the overwrite question is asked about it.
    void propuestasConSufijo_data()
    {
        QTest::addColumn<QString>("propuesto");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("sufijo");
        QTest::addColumn<bool>("existe");
        const QString word = QStringLiteral("Word (*.docx)");
        const QString excel = QStringLiteral("Excel (*.xlsx)");
        // Every supported year's rules supply an annual and a half-yearly proposed name, each
        // expected to get ".docx".
        for (const informes::reglasAnno *r : {&informes::reglas2022(), &informes::reglas2023(),
                                              &informes::reglas2024(), &informes::reglas2025()}) {
            const QByteArray anno = QByteArray::number(r->anno);
            QTest::newRow(anno + " anual") << r->anual.nombrePorDefecto << word << "docx" << false;
            QTest::newRow(anno + " semestral")
                << r->semestral.nombrePorDefecto << word << "docx" << false;
        }
        const informes::reglasAnno &r2022 = informes::reglas2022();
        // Only the 2022 annual name is also tried with a file already under its suffixed name.
        QTest::newRow("2022 anual ya guardado")
            << r2022.anual.nombrePorDefecto << word << "docx" << true;
        for (const char *documento :
             {"Plan Individualizado", "Plan Individualizado al Menor", "Hoja Seguimiento",
              "Evaluacion Inicial", "Escala Riesgo", "Cuestionario Sintomas"})
            QTest::newRow(documento) << QString::fromUtf8(documento) << word << "docx" << false;
        // A name holding a dot inside ("Psic.") must still gain ".xlsx".
        QTest::newRow("libro con punto")
            << QStringLiteral("Atenciones Profesional Psic. Infantil") << excel << "xlsx" << false;
        // A name already ending in the suffix, in any letter case, is kept as it is.
        QTest::newRow("ya con sufijo") << QStringLiteral("Informe.DOCX") << word << "docx" << false;
    }

    void propuestasConSufijo()
    {
        QFETCH(QString, propuesto);
        QFETCH(QString, filtro);
        QFETCH(QString, sufijo);
        QFETCH(bool, existe);

        const QString carpeta
            = pruebas::carpetaNueva(dir, QStringLiteral("propuesta_") + QTest::currentDataTag());
        // The expected name adds "." plus the suffix unless the proposal already ends with it
        // case-insensitively: "Informe.DOCX" stays, "Hoja Seguimiento" becomes "Hoja
        // Seguimiento.docx".
        const QString esperado = propuesto.endsWith(QLatin1Char('.') + sufijo, Qt::CaseInsensitive)
            ? propuesto
            : propuesto + QLatin1Char('.') + sufijo;
        if (existe)
            QVERIFY(pruebas::escribirFichero(carpeta + QLatin1Char('/') + esperado, "anterior"));

        pruebas::ConductorDialogos conductor;
        QWidget padre;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            // The dialog must open with the proposed name already in its name field.
            QCOMPARE(pruebas::leer(d, QStringLiteral("fileNameEdit")), propuesto);
            d->setDirectory(carpeta);
            pruebas::escribir(d, QStringLiteral("fileNameEdit"), propuesto);
            if (existe)
                conductor.pulsarEnMensaje(QMessageBox::Yes);
            static_cast<QDialog *>(d)->accept();
        });
        // pedirFicheroDestino returns the full path chosen, built from the dialog's folder and the
        // suffixed name.
        const QString ruta = pedirFicheroDestino(&padre, propuesto, filtro, sufijo);
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(ruta, carpeta + QLatin1Char('/') + esperado);
        // The overwrite question was asked about the file really written.
        QCOMPARE(conductor.mensajes.size(), existe ? 1 : 0);
        // The question must name the file with its suffix, the one actually written.
        if (existe)
            QVERIFY2(conductor.mensajes.first().contains(esperado),
                     qPrintable(conductor.mensajes.first()));
    }

    void avisos()
    {
        pruebas::ConductorDialogos conductor;
        // One click is queued per warning, in the order the two boxes are shown.
        conductor.pulsarEnMensaje();
        conductor.pulsarEnMensaje();
        avisarSinDatosDocumento();
        avisarMujerNoGuardada();
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes,
                 QStringList({"Error al Guardar | No hay datos para generar el fichero, rellene y "
                              "guarde antes de generarlo.",
                              "Mujer no Guardada: | Para generar el informe la mujer tiene que "
                              "estar guardada en la base de datos"}));
    }
};

QTEST_MAIN(tst_marcoDocumento)
#include "tst_marcoDocumento.moc"
