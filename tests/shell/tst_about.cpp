/*
 * Checks the licence dialog: its fixed texts and buttons, and what its links and buttons do.
 * Activating the contact label's link must hand exactly one mailto URL to the desktop, addressed
 * to about::direccionSoporte() with a fixed subject. The logo button must leave the dialog open,
 * while cerrarB hides it. qtButton opens one modal box, which a pruebas::ConductorDialogos
 * answers. Each test builds its own dialog, and the URL capture is set up before the dialog so
 * that it catches the request.
 */
#include <QtTest>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrlQuery>

#include "shell/about.h"
#include "entornoPruebas.h"

class tst_about : public QObject
{
    Q_OBJECT
private slots:
    void formulario()
    {
        about dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Licencias"));
        QCOMPARE(dlg.findChild<QLabel *>("label_3")->text(),
                 QStringLiteral("Enlaces de Licencias:"));
        QCOMPARE(dlg.findChild<QPushButton *>("cerrarB")->text(), QStringLiteral("Cerrar"));
        // qtButton must not be auto-default, so that focusing it does not make it the dialog's
        // default button.
        QVERIFY(!dlg.findChild<QPushButton *>("qtButton")->autoDefault());
        QVERIFY(!dlg.findChild<QPushButton *>("pushButton")->icon().isNull());
    }

    // The contact link always opens a mail to the support address with the
    // fixed subject, whatever link text the label carries.
    void enlaceDeContactoAbreCorreo()
    {
        // The URLs the dialog hands to the desktop, instead of a mail program.
        pruebas::CapturaUrls captura;
        about dlg;
        // Emits the label's linkActivated signal by name, as a click on a link would. The URL
        // given is not a mail address, so the mailto result can only come from the dialog itself.
        QMetaObject::invokeMethod(dlg.findChild<QLabel *>("label_5"), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("https://otra.invalid/")));
        QCOMPARE(captura.urls.size(), 1);
        const QUrl url = captura.urls.first();
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), about::direccionSoporte());
        // The subject is read fully decoded, so the percent-encoded space compares equal to a
        // plain one.
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Contacto BEXILO"));
    }

    void logoNoHaceNadaYCerrarCierra()
    {
        about dlg;
        dlg.show();
        QTest::mouseClick(dlg.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QTest::mouseClick(dlg.findChild<QPushButton *>("cerrarB"), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
    }

    void logoDelToolkitAbreSuCaja()
    {
        about dlg;
        dlg.show();
        pruebas::ConductorDialogos conductor;
        // The answer is armed before the click because the box is modal: the click does not return
        // until the box is closed.
        conductor.responderMensaje();
        QTest::mouseClick(dlg.findChild<QPushButton *>("qtButton"), Qt::LeftButton);
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes.size(), 1);
        // No other modal window appeared besides the one box.
        QVERIFY(conductor.inesperados.isEmpty());
    }
};

// QTEST_MAIN creates the application object that widgets need.
QTEST_MAIN(tst_about)
#include "tst_about.moc"
