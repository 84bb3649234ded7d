/*
 * Tests FeedbackWindow against servidorHttpPrueba, a local server that records every request it
 * receives. servidorFabricante is pointed at that server through setDireccionBase, and cleanup
 * clears the address after each case. The session log, written once in initTestCase, travels as
 * the last of ten multipart parts. Each POST is split with partesMultipart so every part's headers
 * and bytes can be checked in order. vigilanteCajas records the message boxes raised, so each case
 * checks both what the user is told and whether anything reached the server.
 */
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "shell/FeedbackWindow.h"
#include "cajasMensaje.h"
#include "core/funcionesGlobales.h"
#include "plataforma/informacionSistema.h"
#include "plataforma/servidorFabricante.h"
#include "servidorHttpPrueba.h"

// The feedback form against a local server that keeps the POST.
class tst_feedback : public QObject
{
    Q_OBJECT

    QTemporaryDir carpeta;
    // pathLog and contenidoLog are filled once in initTestCase and shared by every case.
    // contenidoLog holds the exact bytes expected in the log part.
    QString pathLog;
    QByteArray contenidoLog;

    // Fills the three form fields by object name, leaving them exactly as given, including empty
    // or blank strings.
    static void rellenar(FeedbackWindow &w, const QString &nombre, const QString &titulo,
                         const QString &comentario)
    {
        w.findChild<QLineEdit *>("nameFeedback")->setText(nombre);
        w.findChild<QLineEdit *>("titleFeedback")->setText(titulo);
        w.findChild<QPlainTextEdit *>("commentFeedback")->setPlainText(comentario);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        // A log with accents, CRLF breaks, a zero byte and something like a boundary.
        pathLog = carpeta.filePath("Log_Sesión 12-03-2025.log");
        // The zero byte is appended separately, since a string literal would end there. Along with
        // the 0xff 0xfe bytes, CRLF breaks and a line starting with "--", it makes the log-part
        // comparison fail under any text conversion or boundary confusion.
        contenidoLog = QByteArray("12-03-2025 10:00:00,001 - [ INICIALIZACION ] - Create File\r\n"
                                  "--frontera falsa\r\n\r\nlínea con ñ\n")
            + QByteArray(1, '\0') + QByteArray("\xff\xfe fin");
        QFile f(pathLog);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenidoLog);
        // Set once for the whole run, before any case sends.
        servidorFabricante::setTiempoMaximo(servidorHttpPrueba::limiteHolgado);
    }

    // cleanup runs after each test function and after each data row. It resets the base address so
    // the "ninguno" row really starts with no server configured.
    void cleanup() { servidorFabricante::setDireccionBase(QString()); }

    void formulario()
    {
        FeedbackWindow w(pathLog, nullptr);
        QCOMPARE(w.windowTitle(), QStringLiteral("Feedback"));
        QCOMPARE(w.pathLog, pathLog);
        QCOMPARE(w.findChild<QLabel *>("label_3")->text(), QStringLiteral("Tu Email o Nombre:"));
        QCOMPARE(w.findChild<QLabel *>("label")->text(), QStringLiteral("Titulo:"));
        QCOMPARE(w.findChild<QLabel *>("label_2")->text(), QStringLiteral("Comentario or Bug:"));
        QVERIFY(w.findChild<QPushButton *>("sendButton")->isDefault());
        // Before sending, the window already says that the session log goes with the
        // comment.
        QVERIFY(
            w.findChild<QLabel *>("avisoLog")->text().contains("registro (log) de esta sesión"));
    }

    void enviaLasDiezPartesEnOrden()
    {
        servidorHttpPrueba servidor;
        servidorFabricante::setDireccionBase(servidor.direccion());
        vigilanteCajas cajas;

        FeedbackWindow w(pathLog, nullptr);
        w.show();
        // Three spaces pass the empty-field check and are sent unchanged, as the title part's body
        // shows.
        const QString titulo = QStringLiteral("   "); // blanks only count as written
        const QString comentario = QStringLiteral("El calendario no abre.\nSegunda línea: «ñandú»");
        const QString nombre = QStringLiteral("ana@ejemplo.es");
        rellenar(w, nombre, titulo, comentario);
        // antes and despues bracket the click. The date part must fall between them, with a
        // one-millisecond margin on each side.
        const QDateTime antes = QDateTime::currentDateTime();
        w.findChild<QPushButton *>("sendButton")->click();
        const QDateTime despues = QDateTime::currentDateTime();

        // The window hides and the thank-you box appears during the click itself, but the request
        // is awaited afterwards with QTRY, so delivery is asynchronous.
        QVERIFY(!w.isVisible());
        QCOMPARE(cajas.vistas.size(), 1);
        QCOMPARE(cajas.vistas.first().texto, QStringLiteral("Gracias por el Feedback\n"));
        QVERIFY(cajas.vistas.first().titulo.isEmpty());
        QCOMPARE(cajas.vistas.first().icono, QMessageBox::NoIcon);

        QTRY_COMPARE_WITH_TIMEOUT(servidor.peticiones.size(), 1, servidorHttpPrueba::esperaMaxima);
        const peticionHttp &p = servidor.peticiones.first();
        QCOMPARE(p.metodo, QByteArray("POST"));
        QCOMPARE(p.url().path(), QStringLiteral("/sw/feedbackBexilo/"));
        QVERIFY(p.cabecera("Content-Type").startsWith("multipart/form-data; boundary="));

        // Eight text fields come first, in the order listed below, then the date at index 8 and
        // the log file at index 9.
        const QList<parteMultipart> partes = partesMultipart(p);
        QCOMPARE(partes.size(), 10);
        const QList<QPair<QByteArray, QByteArray>> textos{
            {"machine_host", informacionSistema::nombreHost().toUtf8()},
            {"machine_id", informacionSistema::idMaquina().toUtf8()},
            {"machine_name", informacionSistema::nombreUsuarioEquipo().toUtf8()},
            {"bexilo_feedback_title", titulo.toUtf8()},
            {"bexilo_feedback_comment", comentario.toUtf8()},
            {"bexilo_feedback_name", nombre.toUtf8()},
            {"bexilo_so", (QSysInfo::productType() + " - " + QSysInfo::productVersion()).toUtf8()},
            {"bexilo_version", "1.5.261100"},
        };
        for (int i = 0; i < textos.size(); ++i) {
            QCOMPARE(partes.at(i).cabeceras,
                     "Content-Disposition: form-data; name=\"" + textos.at(i).first + "\"");
            QCOMPARE(partes.at(i).cuerpo, textos.at(i).second);
        }
        // Ties the literal version above to the program's own version text.
        QCOMPARE(QString::fromUtf8(partes.at(7).cuerpo), textoVersionPrograma());

        QCOMPARE(partes.at(8).cabeceras,
                 QByteArray("Content-Disposition: form-data; name=\"date_Feedback\""));
        const QString fecha = QString::fromUtf8(partes.at(8).cuerpo);
        // For example, "12/03/2025 - 10:00:00:001" matches, with milliseconds after a colon
        // instead of a dot.
        QVERIFY2(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d:\\d\\d:\\d{3}$")
                     .match(fecha)
                     .hasMatch(),
                 qPrintable(fecha));
        const QDateTime cuando = QDateTime::fromString(fecha, "dd/MM/yyyy - HH:mm:ss:zzz");
        QVERIFY(cuando >= antes.addMSecs(-1) && cuando <= despues.addMSecs(1));

        // The log part puts Content-Type before Content-Disposition. Its filename is the full path
        // in UTF-8, with no space before "filename=".
        QCOMPARE(partes.at(9).cabeceras,
                 "Content-Type: application/x-www-form-urlencoded\r\n"
                 "Content-Disposition: form-data; name=\"bexilo_log_feedback\";filename=\""
                     + pathLog.toUtf8() + "\"");
        QCOMPARE(partes.at(9).cuerpo, contenidoLog);
    }

    // Each row leaves exactly one of the three fields empty.
    void camposVacios_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("comentario");
        QTest::newRow("sin nombre") << ""
                                    << "Título"
                                    << "Comentario";
        QTest::newRow("sin título") << "ana"
                                    << ""
                                    << "Comentario";
        QTest::newRow("sin comentario") << "ana"
                                        << "Título"
                                        << "";
    }

    void camposVacios()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, titulo);
        QFETCH(QString, comentario);
        servidorHttpPrueba servidor;
        servidorFabricante::setDireccionBase(servidor.direccion());
        vigilanteCajas cajas;

        FeedbackWindow w(pathLog, nullptr);
        w.show();
        rellenar(w, nombre, titulo, comentario);
        w.findChild<QPushButton *>("sendButton")->click();

        QCOMPARE(cajas.vistas.size(), 1);
        QCOMPARE(cajas.vistas.first().texto, QStringLiteral("Por favor, completa todos los datos"));
        QVERIFY(w.isVisible());
        QCOMPARE(w.findChild<QLineEdit *>("nameFeedback")->text(), nombre);
        QCOMPARE(w.findChild<QLineEdit *>("titleFeedback")->text(), titulo);
        QCOMPARE(w.findChild<QPlainTextEdit *>("commentFeedback")->toPlainText(), comentario);
        // The wait gives any stray request time to arrive before the test asserts that none came.
        QTest::qWait(100);
        QVERIFY(servidor.peticiones.isEmpty());
    }

    // An unreadable log still gets thanks, and nothing is sent. "ninguno" leaves the base address
    // empty. A plain http address is refused with servidorFabricante's own warning. An untrusted
    // certificate gets thanks, but its handshake fails.
    void sinEnvio_data()
    {
        QTest::addColumn<QString>("servidor"); // "https", "ninguno", "http", "no confiable"
        QTest::addColumn<bool>("logLegible");
        QTest::addColumn<QString>("caja");
        QTest::newRow("registro ilegible: se agradece igual")
            << "https" << false << QStringLiteral("Gracias por el Feedback\n");
        QTest::newRow("instalación sin servidor: se dice, no se agradece")
            << "ninguno" << true
            << QStringLiteral("No se puede enviar el feedback: esta instalación no tiene "
                              "configurado el servidor del fabricante.");
        // The session log goes with the feedback: never without encryption,
        // never to a server whose certificate is not accepted.
        QTest::newRow("dirección http: se dice, no se envía") << "http" << true << QString();
        QTest::newRow("certificado en el que no se confía: no llega nada")
            << "no confiable" << true << QStringLiteral("Gracias por el Feedback\n");
    }

    void sinEnvio()
    {
        QFETCH(QString, servidor);
        QFETCH(bool, logLegible);
        QFETCH(QString, caja);
        using modo = servidorHttpPrueba::modo;
        // "https" and "ninguno" both start an Https server, but in the "ninguno" row its address
        // is never given to servidorFabricante.
        servidorHttpPrueba local({},
                                 servidor == "http"               ? modo::Http
                                     : servidor == "no confiable" ? modo::HttpsNoConfiable
                                                                  : modo::Https);
        if (servidor != "ninguno")
            servidorFabricante::setDireccionBase(local.direccion());
        // The expected text for the http row comes from servidorFabricante, so changing that
        // message's wording does not break the row.
        if (servidor == "http")
            caja = servidorFabricante::textoDireccionInsegura();
        vigilanteCajas cajas;

        FeedbackWindow w(logLegible ? pathLog : carpeta.filePath("no-existe.log"), nullptr);
        w.show();
        rellenar(w, "ana", "Título", "Comentario");
        w.findChild<QPushButton *>("sendButton")->click();
        QCOMPARE(cajas.vistas.size(), 1);
        QCOMPARE(cajas.vistas.first().texto, caja);
        // Waiting for a failed handshake proves that a connection was attempted and refused, not
        // merely never made.
        if (servidor == "no confiable")
            QTRY_VERIFY_WITH_TIMEOUT(local.negociacionesFallidas > 0,
                                     servidorHttpPrueba::esperaMaxima);
        // Gives a late request time to arrive before the server is checked for emptiness.
        QTest::qWait(150);
        QVERIFY(local.peticiones.isEmpty());
    }

    void cancelarNoEnvia()
    {
        servidorHttpPrueba servidor;
        servidorFabricante::setDireccionBase(servidor.direccion());
        vigilanteCajas cajas;
        FeedbackWindow w(pathLog, nullptr);
        rellenar(w, "ana", "Título", "Comentario");
        // The click is queued because exec() blocks until the button ends it.
        QTimer::singleShot(0, &w, [&] { w.findChild<QPushButton *>("cancelButton")->click(); });
        w.exec();
        QVERIFY(!w.isVisible());
        QTest::qWait(100);
        QVERIFY(servidor.peticiones.isEmpty());
        // Cancelling shows no message box at all.
        QVERIFY(cajas.vistas.isEmpty());
    }

    void elEnvioSobreviveALaVentana()
    {
        // The sending is not the window's: it goes on after the window is gone.
        servidorHttpPrueba servidor;
        servidorFabricante::setDireccionBase(servidor.direccion());
        // enviarFeedback is called with no FeedbackWindow in existence, so the request must be
        // sent by the free function alone.
        enviarFeedback("t", "c", "n", pathLog);
        QTRY_COMPARE_WITH_TIMEOUT(servidor.peticiones.size(), 1, servidorHttpPrueba::esperaMaxima);
        QCOMPARE(partesMultipart(servidor.peticiones.first()).size(), 10);
    }
};

QTEST_MAIN(tst_feedback)
#include "tst_feedback.moc"
