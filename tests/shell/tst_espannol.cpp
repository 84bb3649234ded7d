// The program's start-up step on the application object: Qt's own texts in
// Spanish and the program's icon on every window without one of its own.

#include <QtTest>

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include "shell/FirstInitProgram.h"
#include "shell/arranquePrograma.h"
#include "entornoPruebas.h"

class tst_espannol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pruebas::prepararEntorno();
        // Nothing of it before the step: the checks below see the step's work.
        QCOMPARE(QMessageBox(QMessageBox::Information, "t", "x", QMessageBox::Ok)
                     .button(QMessageBox::Ok)
                     ->text(),
                 QStringLiteral("OK"));
        QVERIFY(arranquePrograma::prepararAplicacion());
    }

    void botonesEstandar_data()
    {
        QTest::addColumn<int>("boton");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Ok") << int(QMessageBox::Ok) << "Aceptar";
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "Cancelar";
        QTest::newRow("Yes") << int(QMessageBox::Yes) << "&Sí";
        QTest::newRow("No") << int(QMessageBox::No) << "&No";
    }
    void botonesEstandar()
    {
        QFETCH(int, boton);
        QFETCH(QString, texto);
        QMessageBox caja(QMessageBox::Information, QStringLiteral("Título"),
                         QStringLiteral("Texto"), QMessageBox::StandardButton(boton));
        QCOMPARE(caja.button(QMessageBox::StandardButton(boton))->text(), texto);
    }

    // The date pickers name months and days in Spanish.
    void calendario()
    {
        QCalendarWidget calendario;
        QCOMPARE(calendario.locale().language(), QLocale::Spanish);
        QCOMPARE(calendario.locale().standaloneMonthName(1), QStringLiteral("enero"));
    }

    // Dialogs and message boxes carry the program's icon; a form's own icon
    // (the settings dialog's) stays.
    void icono()
    {
        QVERIFY(!QApplication::windowIcon().isNull());
        const qint64 programa = QApplication::windowIcon().cacheKey();
        QMessageBox caja;
        QCOMPARE(caja.windowIcon().cacheKey(), programa);
        FirstInitProgram asistente(pruebas::instalacionPrueba(1));
        QCOMPARE(asistente.windowIcon().cacheKey(), programa);
    }
};

QTEST_MAIN(tst_espannol)
#include "tst_espannol.moc"
