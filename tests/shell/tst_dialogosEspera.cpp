/*
 * Drives two dialogs the way their callers do. processImport is the wait window, and its label
 * holds a still picture until iniciarAnimacion puts a running QMovie there. InputDialog asks one
 * question through either a one-line or a multi-line editor. Every modal case schedules its own
 * ending with QTimer::singleShot before calling exec(), because exec() blocks in its own event
 * loop and only the queued callback can finish it. Widgets are found by object name, and buttons
 * by their visible text through boton.
 */
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "shell/InputDialog.h"
#include "shell/processImport.h"

// The busy dialog and the one-question prompt, driven as their callers drive them.
class tst_dialogosEspera : public QObject
{
    Q_OBJECT

    static QPushButton *boton(QWidget *w, const QString &texto)
    {
        // Searches every descendant, not only direct children, and returns the first button whose
        // text matches exactly, or nullptr. The text includes any '&' mnemonic, so "Eliminar"
        // would not match "&Eliminar".
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->text() == texto)
                return b;
        return nullptr;
    }

private slots:
    void esperaSinAnimacionMuestraLaImagenFija()
    {
        // No iniciarAnimacion call here, so the checks below see the initial state: a fixed
        // pixmap, no movie and an empty progress label.
        processImport espera(100, nullptr);
        QCOMPARE(espera.objectName(), QStringLiteral("processImport"));
        QCOMPARE(espera.windowTitle(), QStringLiteral("Sincronizando Datos"));
        QCOMPARE(espera.size(), QSize(540, 270));
        QCOMPARE(espera.styleSheet(), QStringLiteral("background-color:white;"));
        QVERIFY(!espera.windowIcon().isNull());

        auto *imagen = espera.findChild<QLabel *>(QStringLiteral("label"));
        auto *progreso = espera.findChild<QLabel *>(QStringLiteral("label_ProcesBar"));
        QVERIFY(imagen && progreso);
        QVERIFY(!imagen->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!imagen->movie());
        QCOMPARE(imagen->maximumSize(), QSize(175, 175));
        QVERIFY(imagen->text().isEmpty());
        QVERIFY(progreso->text().isEmpty());
    }

    // Calls iniciarAnimacion twice on one instance, as happens when the wait window is reused.
    void iniciarAnimacionPoneUnaAnimacionNuevaCadaVez()
    {
        processImport espera(100, nullptr);
        auto *imagen = espera.findChild<QLabel *>(QStringLiteral("label"));
        espera.iniciarAnimacion();
        QMovie *primera = imagen->movie();
        QVERIFY(primera);
        QVERIFY(primera->isValid());
        QCOMPARE(primera->state(), QMovie::Running);
        QVERIFY(primera->frameCount() > 1); // really an animation, not a still

        // The QPointer turns null when the QMovie is deleted, so the check after the second call
        // proves that the first movie was destroyed rather than left alive.
        QPointer<QMovie> vieja(primera);
        espera.iniciarAnimacion();
        QVERIFY(imagen->movie());
        QCOMPARE(imagen->movie()->state(), QMovie::Running);
        QVERIFY(vieja.isNull()); // the previous one does not pile up
        QVERIFY(espera.findChild<QLabel *>(QStringLiteral("label_ProcesBar"))->text().isEmpty());
    }

    void esperaModalLaCierraQuienRecibeLaRespuesta()
    {
        // As the update check and the controller use it: exec() until an answer closes it.
        processImport espera(100, nullptr);
        espera.iniciarAnimacion();
        // The timer uses espera as its context, so the call is dropped if the dialog is already
        // gone. The 50 ms delay lets exec() start its loop before close() ends it.
        QTimer::singleShot(50, &espera, &QDialog::close);
        espera.exec();
        QVERIFY(!espera.isVisible());

        // Shown again for the next wait: the same instance works a second time.
        espera.iniciarAnimacion();
        // Escape reaches QDialog's key handling, which rejects, so the second exec() must also
        // return Rejected.
        QTimer::singleShot(50, &espera, [&espera] { QTest::keyClick(&espera, Qt::Key_Escape); });
        QCOMPARE(espera.exec(), int(QDialog::Rejected));
    }

    // Six rows cover both editor kinds with accept and cancel, plus closing the window on the
    // one-line editor and Escape on the multi-line one. Only "aceptar" expects Accepted.
    void pregunta_data()
    {
        QTest::addColumn<bool>("multilinea");
        QTest::addColumn<QString>("accion"); // "aceptar", "cancelar", "cerrar", "escape"
        QTest::addColumn<int>("resultado");
        QTest::newRow("una linea, aceptar") << false << "aceptar" << int(QDialog::Accepted);
        QTest::newRow("una linea, cancelar") << false << "cancelar" << int(QDialog::Rejected);
        QTest::newRow("una linea, cerrar ventana") << false << "cerrar" << int(QDialog::Rejected);
        QTest::newRow("varias lineas, aceptar") << true << "aceptar" << int(QDialog::Accepted);
        QTest::newRow("varias lineas, cancelar") << true << "cancelar" << int(QDialog::Rejected);
        QTest::newRow("varias lineas, escape") << true << "escape" << int(QDialog::Rejected);
    }

    void pregunta()
    {
        QFETCH(bool, multilinea);
        QFETCH(QString, accion);
        QFETCH(int, resultado);

        // Going by the checks below, the arguments are the title, label text, placeholder, initial
        // text, editor kind, accept-button text and parent.
        InputDialog d(QStringLiteral("Eliminar registro"),
                      QStringLiteral("Introduce el id del registro"), QStringLiteral("id"),
                      QStringLiteral("inicial"), multilinea, QStringLiteral("Eliminar"), nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Eliminar registro"));
        // Exactly one of the two editors exists, and the multilinea flag picks which one.
        QCOMPARE(bool(d.editorTexto), multilinea);
        QCOMPARE(bool(d.editorLinea), !multilinea);
        if (multilinea) {
            QCOMPARE(d.editorTexto->toPlainText(), QStringLiteral("inicial"));
            QCOMPARE(d.editorTexto->placeholderText(), QStringLiteral("id"));
        } else {
            QCOMPARE(d.editorLinea->text(), QStringLiteral("inicial"));
            QCOMPARE(d.editorLinea->placeholderText(), QStringLiteral("id"));
        }
        auto *etiqueta = d.findChild<QLabel *>();
        QVERIFY(etiqueta);
        QCOMPARE(etiqueta->text(), QStringLiteral("Introduce el id del registro"));
        QVERIFY(etiqueta->wordWrap());
        QVERIFY(boton(&d, QStringLiteral("Eliminar")));
        QVERIFY(boton(&d, QStringLiteral("Cancelar")));

        // With a zero delay, the lambda runs once exec()'s loop is running. The text is edited
        // before the action so that the accepted result can be compared with what was typed.
        QTimer::singleShot(0, &d, [&] {
            if (multilinea)
                d.editorTexto->setPlainText(QStringLiteral("linea 1\nlinea 2"));
            else
                QTest::keyClicks(d.editorLinea, QStringLiteral(" 42"));
            if (accion == QLatin1String("aceptar"))
                boton(&d, QStringLiteral("Eliminar"))->click();
            else if (accion == QLatin1String("cancelar"))
                boton(&d, QStringLiteral("Cancelar"))->click();
            else if (accion == QLatin1String("cerrar"))
                d.close();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        QCOMPARE(d.exec(), resultado);
        // The text is checked only after accepting, because the rejecting rows make no claim about
        // the editors' contents.
        if (resultado == QDialog::Accepted) {
            if (multilinea)
                QCOMPARE(d.editorTexto->toPlainText(), QStringLiteral("linea 1\nlinea 2"));
            else
                QCOMPARE(d.editorLinea->text(), QStringLiteral("inicial 42"));
        }
    }
};

QTEST_MAIN(tst_dialogosEspera)
#include "tst_dialogosEspera.moc"
