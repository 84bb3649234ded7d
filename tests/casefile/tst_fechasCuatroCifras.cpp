// Every date edit of the case-file editor, its ten child dialogs and the other
// windows that take dates shows and takes four-digit years: "11/06/2015"
// typed over the unset date 01/01/1900 is 11 June 2015 (with Spain's own
// short format, d/M/yy, it kept the century already shown: 1920), and the
// case file stores it as typed. Time edits keep their own format, and the
// year box of the criteria editor its "yyyy". A year typed with two digits,
// from 00 to 99, is taken as the year meant in every one of them.

#include <QtTest>

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTimeEdit>

#include "calendar/nuevaCita.h"
#include "calendar/nuevaCitaGrupal.h"
#include "calendar/nuevoEventoCalendario.h"
#include "casefile/NuevoRegistroView.h"
#include "casefile/dialogs/NuevoAgresor.h"
#include "casefile/dialogs/NuevoDependiente.h"
#include "casefile/dialogs/nuevaAyudas.h"
#include "casefile/dialogs/nuevaBaja.h"
#include "casefile/dialogs/nuevaDerivacion.h"
#include "casefile/dialogs/nuevaIncidenciaAtenpro.h"
#include "casefile/dialogs/nuevaOrdenJudicial.h"
#include "casefile/dialogs/nuevaViolencia.h"
#include "casefile/dialogs/nuevoCentroEmergencia.h"
#include "casefile/dialogs/nuevoFichero.h"
#include "entornoPruebas.h"
#include "reports/vistaInformes.h"
#include "search/nuevoValorIndexado.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;

namespace {

using fabrica = std::function<QDialog *(Settings *)>;

const QString idMujer = QStringLiteral("1700000009000");

// Whether the edit shows a date (a time edit shows none).
bool muestraFecha(const QDateTimeEdit *e)
{
    return e->displayedSections() & QDateTimeEdit::DateSections_Mask;
}

// Types 11/06/2015 (and 10:30 where it shows a time) as a user does, a
// section at a time, going on to the next one with Tab, and leaves the field
// with Tab: with a two-digit year section the "15" was refused and the year
// kept the century already shown.
void teclear(QDateTimeEdit *e)
{
    e->setFocus();
    e->setSelectedSection(QDateTimeEdit::DaySection);
    const bool conHora = e->displayedSections() & QDateTimeEdit::TimeSections_Mask;
    QTest::keyClicks(
        e, conHora ? QStringLiteral("11\t06\t2015\t10\t30\t") : QStringLiteral("11\t06\t2015\t"));
}

// Clicks into the day of the edit, types texto as a user does and leaves the
// field with Tab.
void teclearTrasClic(QDateTimeEdit *e, const QString &texto)
{
    e->setFocus();
    auto *linea = e->findChild<QLineEdit *>();
    QVERIFY(linea);
    QTest::mouseClick(linea, Qt::LeftButton, Qt::NoModifier, QPoint(3, linea->height() / 2));
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
}

// Keeps the keys that a field passes on from the window, so that Return
// presses no default button (which would open boxes).
class sinTeclasEnVentana : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        return evento->type() == QEvent::KeyPress;
    }
};

} // namespace

Q_DECLARE_METATYPE(fabrica)

class tst_fechasCuatroCifras : public QObject
{
    Q_OBJECT

    std::unique_ptr<pruebas::EntornoSettings> entorno;

private slots:
    void initTestCase()
    {
        QVERIFY(pruebas::prepararEntorno());
        entorno = std::make_unique<pruebas::EntornoSettings>(OA::Admin);
    }
    void cleanupTestCase() { entorno.reset(); }

    void cadaFechaDeCadaVentana_data()
    {
        QTest::addColumn<fabrica>("crear");
        QTest::addColumn<int>("fechas"); // date edits the window holds
        QTest::newRow("expediente")
            << fabrica([](Settings *s) { return new NuevoRegistroView(s); }) << 16;
        QTest::newRow("agresor") << fabrica([](Settings *s) {
            return new NuevoAgresor(idMujer, s);
        }) << 1;
        QTest::newRow("dependiente")
            << fabrica([](Settings *s) { return new NuevoDependiente(idMujer, s); }) << 1;
        QTest::newRow("orden judicial")
            << fabrica([](Settings *s) { return new nuevaOrdenJudicial(idMujer, s); }) << 2;
        QTest::newRow("incidencia atenpro")
            << fabrica([](Settings *s) { return new nuevaIncidenciaAtenpro(idMujer, s); }) << 1;
        QTest::newRow("violencia")
            << fabrica([](Settings *s) { return new nuevaViolencia(idMujer, s); }) << 0;
        QTest::newRow("derivacion")
            << fabrica([](Settings *s) { return new nuevaDerivacion(s, idMujer); }) << 1;
        QTest::newRow("centro de emergencia")
            << fabrica([](Settings *s) { return new nuevoCentroEmergencia(idMujer, s); }) << 1;
        QTest::newRow("baja") << fabrica([](Settings *s) { return new nuevaBaja(idMujer, s); })
                              << 2;
        QTest::newRow("ayuda") << fabrica([](Settings *s) { return new nuevaAyudas(idMujer, s); })
                               << 2;
        QTest::newRow("fichero") << fabrica([](Settings *s) {
            return new nuevoFichero(idMujer, s);
        }) << 1;
        QTest::newRow("cita") << fabrica([](Settings *s) { return new nuevaCita(idMujer, s); })
                              << 2;
        QTest::newRow("cita grupal")
            << fabrica([](Settings *s) { return new nuevaCitaGrupal(idMujer, s); }) << 2;
        QTest::newRow("evento") << fabrica([](Settings *s) {
            return new nuevoEventoCalendario(s, QDateTime(QDate(2024, 3, 4), QTime(9, 0)));
        }) << 2;
        QTest::newRow("criterios")
            << fabrica([](Settings *s) { return new nuevoValorIndexado(s); }) << 21;
        QTest::newRow("informes") << fabrica([](Settings *s) { return new vistaInformes(s); }) << 2;
    }

    void cadaFechaDeCadaVentana()
    {
        QFETCH(fabrica, crear);
        QFETCH(int, fechas);
        std::unique_ptr<QDialog> ventana(crear(entorno->settings()));
        ventana->setWindowModality(Qt::NonModal);
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));

        int vistas = 0;
        const QList<QDateTimeEdit *> edits = ventana->findChildren<QDateTimeEdit *>();
        for (QDateTimeEdit *e : edits) {
            if (!muestraFecha(e))
                continue; // a time edit
            ++vistas;
            const QString nombre = e->objectName();
            if (nombre == QLatin1String("annoNacimientoBox")) {
                QCOMPARE(e->displayFormat(), QStringLiteral("yyyy"));
                continue;
            }
            const bool conHora = e->displayedSections() & QDateTimeEdit::TimeSections_Mask;
            QVERIFY2(e->displayFormat()
                         == (conHora ? QStringLiteral("dd/MM/yyyy HH:mm")
                                     : QStringLiteral("dd/MM/yyyy")),
                     qPrintable(nombre + QLatin1String(": ") + e->displayFormat()));
            // Shown: the unset date reads with its whole year.
            e->setDateTime(QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
            QVERIFY2(e->text().startsWith(QLatin1String("01/01/1900")), qPrintable(nombre));
            if (!e->isEnabled() || e->isReadOnly())
                continue;
            // Taken: typed over the unset date, as the user did.
            teclear(e);
            QVERIFY2(e->date() == QDate(2015, 6, 11),
                     qPrintable(nombre + QLatin1String(": ") + e->date().toString(Qt::ISODate)));
            if (conHora)
                QCOMPARE(e->time(), QTime(10, 30));
        }
        QCOMPARE(vistas, fechas);
    }

    // A year typed with two digits is the year meant, once the field loses
    // the focus or takes Return: Qt alone put back the date shown before, and
    // refused the second digit of a year that begins no year the field allows
    // ("15" in a field from 1752 or 1900). The day, the month, the year and
    // the time are typed a section at a time, Tab going on to the next one.
    void annoDeDosCifras_data() { cadaFechaDeCadaVentana_data(); }

    void annoDeDosCifras()
    {
        QFETCH(fabrica, crear);
        std::unique_ptr<QDialog> ventana(crear(entorno->settings()));
        ventana->setWindowModality(Qt::NonModal);
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
        sinTeclasEnVentana filtro;
        ventana->installEventFilter(&filtro);

        struct caso
        {
            QString anno;
            int esperado;
            bool conIntro; // Return instead of leaving the field
        };
        const QList<caso> casos{
            {QStringLiteral("85"), 1985, false}, {QStringLiteral("24"), 2024, true},
            {QStringLiteral("00"), 2000, false}, {QStringLiteral("05"), 2005, true},
            {QStringLiteral("12"), 2012, false}, {QStringLiteral("15"), 2015, true},
            {QStringLiteral("18"), 2018, false}, {QStringLiteral("19"), 2019, true}};
        const QList<QDateTimeEdit *> edits = ventana->findChildren<QDateTimeEdit *>();
        for (QDateTimeEdit *e : edits) {
            if (!muestraFecha(e) || !e->isEnabled() || e->isReadOnly()
                || e->displayFormat() == QLatin1String("yyyy"))
                continue;
            const QString nombre = e->objectName();
            const bool conHora = e->displayedSections() & QDateTimeEdit::TimeSections_Mask;
            for (const caso &c : casos) {
                const QDate esperada(c.esperado, 3, 2);
                if (esperada < e->minimumDate() || esperada > e->maximumDate())
                    continue;
                e->setDateTime(QDateTime(QDate(2010, 1, 1), QTime(8, 0)));
                e->setFocus();
                e->setSelectedSection(QDateTimeEdit::DaySection);
                QTest::keyClicks(e,
                                 QStringLiteral("02\t03\t") + c.anno
                                     + (conHora ? QStringLiteral("\t10\t30") : QString()));
                if (c.conIntro) {
                    QTest::keyClick(e, Qt::Key_Return);
                } else {
                    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
                    QApplication::sendEvent(e, &salida);
                }
                QVERIFY2(e->date() == esperada,
                         qPrintable(nombre + QLatin1String(" ") + c.anno + QLatin1String(": ")
                                    + e->date().toString(Qt::ISODate)));
                if (conHora)
                    QCOMPARE(e->time(), QTime(10, 30));
            }
        }
    }

    // A click into the field and the whole date typed, as a hurried user
    // does, with or without separators: Qt kept the day shown (refusing a
    // digit typed into a full section) or, with the day selected, skipped the
    // month at the "/" typed after it.
    void clicYFechaTecleada_data() { cadaFechaDeCadaVentana_data(); }

    void clicYFechaTecleada()
    {
        QFETCH(fabrica, crear);
        std::unique_ptr<QDialog> ventana(crear(entorno->settings()));
        ventana->setWindowModality(Qt::NonModal);
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));

        const QDate esperada(1985, 6, 15);
        const QStringList tecleos{QStringLiteral("15/06/1985"), QStringLiteral("15/6/85"),
                                  QStringLiteral("15061985")};
        const QList<QDateTimeEdit *> edits = ventana->findChildren<QDateTimeEdit *>();
        for (QDateTimeEdit *e : edits) {
            if (!muestraFecha(e) || !e->isEnabled() || e->isReadOnly()
                || e->displayFormat() == QLatin1String("yyyy") || esperada < e->minimumDate()
                || esperada > e->maximumDate())
                continue;
            const QString nombre = e->objectName();
            auto *linea = e->findChild<QLineEdit *>();
            QVERIFY(linea);
            for (const QString &tecleado : tecleos) {
                e->setDateTime(QDateTime(QDate(2010, 1, 1), QTime(8, 0)));
                e->setFocus();
                QTest::mouseClick(linea, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(3, linea->height() / 2));
                QTest::keyClicks(e, tecleado);
                QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(e, &salida);
                QVERIFY2(e->date() == esperada,
                         qPrintable(nombre + QLatin1String(" ") + tecleado + QLatin1String(": ")
                                    + e->date().toString(Qt::ISODate)));
            }
        }
    }

    // Typed into the birth date of a new case file and saved, it is stored as
    // typed.
    void seGuardaComoSeTeclea()
    {
        NuevoRegistroView editor(entorno->settings());
        editor.setWindowModality(Qt::NonModal);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const quint64 id = pruebas::leer(&editor, "idBox").toULongLong();
        pruebas::escribir(&editor, "tipoExpedienteBox", QStringLiteral("Expediente_0"));
        pruebas::escribir(&editor, "nombre", QStringLiteral("Ines"));
        auto *nacimiento = pruebas::widget<QDateEdit>(&editor, "fechaNacimiento");
        nacimiento->setDate(QDate(1900, 1, 1));
        teclear(nacimiento);

        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje(QStringLiteral("Sí"));
        pruebas::pulsar(&editor, "nuevoRegistro");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QVERIFY(!entorno->settings()->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        QCOMPARE(entorno->settings()->mapaMujeres.value(id).fechaNacimiento, QDate(2015, 6, 11));
    }

    // The birth date of a new case file typed after a click with a two-digit
    // year, and saved, is stored as typed.
    void annoCortoSeGuarda_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QDate>("guardada");
        QTest::newRow("12") << "15/02/12" << QDate(2012, 2, 15);
        QTest::newRow("00") << "29/02/00" << QDate(2000, 2, 29);
        QTest::newRow("85") << "02/03/85" << QDate(1985, 3, 2);
    }

    void annoCortoSeGuarda()
    {
        QFETCH(QString, tecleado);
        QFETCH(QDate, guardada);
        NuevoRegistroView editor(entorno->settings());
        editor.setWindowModality(Qt::NonModal);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const quint64 id = pruebas::leer(&editor, "idBox").toULongLong();
        pruebas::escribir(&editor, "tipoExpedienteBox", QStringLiteral("Expediente_0"));
        pruebas::escribir(&editor, "nombre", QStringLiteral("Ines"));
        auto *nacimiento = pruebas::widget<QDateEdit>(&editor, "fechaNacimiento");
        nacimiento->setDate(QDate(2000, 1, 1));
        teclearTrasClic(nacimiento, tecleado);
        QCOMPARE(nacimiento->date(), guardada);

        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje(QStringLiteral("Sí"));
        pruebas::pulsar(&editor, "nuevoRegistro");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QVERIFY(!entorno->settings()->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        QCOMPARE(entorno->settings()->mapaMujeres.value(id).fechaNacimiento, guardada);
    }

    // A dependant's birth date typed with a two-digit year over the unset
    // date is the one the dialog hands back.
    void dependienteAnnoCorto()
    {
        NuevoDependiente dialogo(idMujer, entorno->settings());
        dialogo.setWindowModality(Qt::NonModal);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        QList<OA::datosDependiente> devueltos;
        connect(&dialogo, &NuevoDependiente::addDependiente,
                [&](const OA::datosDependiente &d) { devueltos << d; });
        pruebas::escribir(&dialogo, "nombreDependiente", QStringLiteral("Lucia"));
        auto *nacimiento = pruebas::widget<QDateEdit>(&dialogo, "fechaNacimientoDependiente");
        QCOMPARE(nacimiento->date(), QDate(1900, 1, 1));
        teclearTrasClic(nacimiento, QStringLiteral("11/06/15"));
        pruebas::pulsar(&dialogo, "addNuevo");
        QCOMPARE(devueltos.size(), 1);
        QCOMPARE(devueltos.first().fechaNacimiento, QDate(2015, 6, 11));
    }
};

QTEST_MAIN(tst_fechasCuatroCifras)
#include "tst_fechasCuatroCifras.moc"
