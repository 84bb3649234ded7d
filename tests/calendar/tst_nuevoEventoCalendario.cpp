// The event editor: the order of the save checks, kinds and colour, a
// single event with its log line, a series equal to the recurrence engine,
// durations shown again on loading (one across midnight) and read-only mode.

#include <QtTest>
#include <QColorDialog>
#include <QDateEdit>
#include <QLabel>

#include "calendar/nuevoEventoCalendario.h"
#include "calendar/reglas/recurrencia.h"
#include "entornoPruebas.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::escribir;
using pruebas::leer;
using pruebas::pulsar;
using Lista = QList<OA::datosEventos>;

// Registers the list type with the meta-object system, so QSignalSpy can keep the addEventos
// argument in a QVariant and emitido can read it back with value<Lista>().
Q_DECLARE_METATYPE(QList<objetoAuxiliar::datosEventos>)

namespace {

// 4 March 2024 is a Monday. The repeat tests depend on this: the editor ticks the start date's
// weekday, which is lunesCheckBox.
const QDate lunes(2024, 3, 4);
// The same code is passed to the environment and to colorProfesional. That way the expected
// default colour is always the session user's own.
const int psicologa = 3; // the session user's professional code

// The event's kind as the editor lists it.
bool visible(QWidget *raiz, const char *nombre)
{
    // isVisibleTo(raiz) reports whether the widget would show once the editor is shown. It works
    // even though no test ever calls show() on the editor.
    return pruebas::widget<QWidget>(raiz, nombre)->isVisibleTo(raiz);
}

} // namespace

// Every slot builds its own editor on the one shared environment, so the editors do not carry
// state into each other. The log does carry over, so log checks count lines before and after
// instead of testing for absolute values.
class tst_nuevoEventoCalendario : public QObject
{
    Q_OBJECT

    std::unique_ptr<pruebas::EntornoSettings> entorno;

    // Returns the first argument of the last addEventos emission, or an empty list when nothing
    // was emitted. Because of this, an empty emitted list can only be told apart from no emission
    // by checking espia.size().
    Lista emitido(QSignalSpy &espia)
    {
        return espia.isEmpty() ? Lista() : espia.last().at(0).value<Lista>();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Lista>();
        // The environment is created once and lives until cleanupTestCase. Every editor in the
        // slots takes its settings from it.
        entorno.reset(
            new pruebas::EntornoSettings(OA::User, pruebas::tipoInstalacionPrueba(), psicologa));
    }
    void cleanupTestCase() { entorno.reset(); }

    // Each failing check shows its warning, keeps the input and the dialog;
    // the first one failing is the one shown.
    void comprobacionesEnOrden_data()
    {
        // aviso holds the one expected warning as recorded by ConductorDialogos. An empty aviso
        // means the save must succeed with no message box.
        QTest::addColumn<QString>("profesional");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("comentario");
        QTest::addColumn<bool>("repetir");
        QTest::addColumn<QString>("aviso");

        // Each warning is compared as one "title | text" string against what the conductor
        // records.
        const QString profesional = "Error Profesional | No puede ser valor Desconocido";
        const QString vacio = "Comentario Vacio | No puede crearse un evento vacio";
        const QString fechas = "Error Fechas | La Fecha de Final es menor a la fecha de Inicio";
        // The editor's opening state, with an unknown professional and an empty comment, fails
        // first on the professional.
        QTest::newRow("tal como se abre") << "Desconocido"
                                          << "Comentario"
                                          << "" << false << profesional;
        // With repeat on and the until date equal to the start, the dates also fail, but the
        // professional warning still wins.
        QTest::newRow("profesional antes que fechas") << "Desconocido"
                                                      << "Comentario"
                                                      << "" << true << profesional;
        // Once the professional is valid, an empty comment is reported before the dates.
        QTest::newRow("comentario vacio antes que fechas") << "Psicologa 1"
                                                           << "Comentario"
                                                           << "" << true << vacio;
        QTest::newRow("comentario vacio") << "Psicologa 1"
                                          << "Comentario"
                                          << "" << false << vacio;
        // A non-empty comment lets the date check run. An until date equal to the start date
        // counts as "less than the start".
        QTest::newRow("fin igual al inicio") << "Psicologa 1"
                                             << "Comentario"
                                             << "x" << true << fechas;
        // A single space passes the empty-comment check and is saved as " ".
        QTest::newRow("un blanco es comentario") << "Psicologa 1"
                                                 << "Comentario"
                                                 << " " << false << "";
        // No Citar needs no comment, and its saved comentario is the kind's own text.
        QTest::newRow("No Citar sin comentario") << "Psicologa 1"
                                                 << "No Citar"
                                                 << "" << false << "";
    }

    void comprobacionesEnOrden()
    {
        QFETCH(QString, profesional);
        QFETCH(QString, tipo);
        QFETCH(QString, comentario);
        QFETCH(bool, repetir);
        QFETCH(QString, aviso);

        nuevoEventoCalendario editor(entorno->settings(), QDateTime(lunes, QTime(10, 0)));
        QSignalSpy espia(&editor, &nuevoEventoCalendario::addEventos);
        escribir(&editor, "profesionalBox", profesional);
        escribir(&editor, "tipoEventoCombo", tipo);
        escribir(&editor, "comentarioEvento", comentario);
        if (repetir) {
            // The until date is set to the start date, and editingFinished is emitted by hand.
            // Setting the value in code does not end an edit, and the informative text is only
            // refreshed on that signal, as the check below shows.
            pulsar(&editor, "repetirCheckbox");
            escribir(&editor, "fechaFinRepeticion", lunes);
            emit pruebas::widget<QDateEdit>(&editor, "fechaFinRepeticion")->editingFinished();
            QCOMPARE(leer(&editor, "textoInformativo"),
                     QString("La fecha final es menor que la fecha de inicio del evento"));
        }
        pruebas::ConductorDialogos conductor;
        // A message box is answered only when a warning is expected. Any other dialog ends up in
        // inesperados and fails the check that follows.
        if (!aviso.isEmpty())
            conductor.responderMensaje();
        pulsar(&editor, "addEvento");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        if (aviso.isEmpty()) {
            QCOMPARE(conductor.mensajes, QStringList());
            QCOMPARE(espia.size(), 1);
            QCOMPARE(editor.result(), int(QDialog::Accepted));
            QCOMPARE(emitido(espia).size(), 1);
            // Only the Comentario kind saves the typed text. Any other kind saves its own name,
            // e.g. "No Citar".
            QCOMPARE(emitido(espia).first().comentario, tipo == "Comentario" ? comentario : tipo);
        } else {
            QCOMPARE(conductor.mensajes, QStringList{aviso});
            QCOMPARE(espia.size(), 0);
            // A failed save leaves the dialog unaccepted and keeps every field as typed.
            QCOMPARE(editor.result(), int(QDialog::Rejected));
            QCOMPARE(leer(&editor, "comentarioEvento"), comentario);
            QCOMPARE(leer(&editor, "profesionalBox"), profesional);
        }
    }

    // Kinds show their widgets; kinds 1, 2, 3, 5 bring back the user's
    // colour and give their own text whatever the hidden comment holds.
    void tiposYColor()
    {
        nuevoEventoCalendario editor(entorno->settings(), QDateTime(lunes, QTime(10, 0)));
        const QColor propio = OA::colorProfesional(psicologa, true);
        // A new editor starts with the session user's colour, and with the comment and colour
        // boxes shown.
        QCOMPARE(editor.colorEvento(), propio);
        QVERIFY(visible(&editor, "comentarioEvento"));
        QVERIFY(visible(&editor, "boxColor"));
        QVERIFY(!visible(&editor, "eventosGrupales"));

        pruebas::ConductorDialogos conductor;
        // The first colour dialog is answered by picking #336699 and accepting. The queued
        // cancelar answers the second colour dialog.
        conductor.responder([](QWidget *w) {
            auto *dialogo = qobject_cast<QColorDialog *>(w);
            QVERIFY(dialogo);
            QCOMPARE(dialogo->windowTitle(), QString("Selecciona un Color"));
            dialogo->setCurrentColor(QColor("#336699"));
            dialogo->accept();
        });
        conductor.cancelar();
        pulsar(&editor, "colorEvento");
        QCOMPARE(editor.colorEvento(), QColor("#336699"));
        pulsar(&editor, "colorEvento"); // cancelled: the colour stays
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(editor.colorEvento(), QColor("#336699"));

        // No Citar hides the comment but keeps the colour box, and the chosen colour survives the
        // change of kind.
        escribir(&editor, "tipoEventoCombo", "No Citar");
        QVERIFY(!visible(&editor, "comentarioEvento"));
        QVERIFY(visible(&editor, "boxColor"));
        QCOMPARE(editor.colorEvento(), QColor("#336699"));

        escribir(&editor, "tipoEventoCombo", "Atencion Grupal");
        QVERIFY(visible(&editor, "eventosGrupales"));
        QVERIFY(!visible(&editor, "eventoGrupalOtro"));
        // Only "Otro Grupo" shows the free-text group field. Choosing another group hides it
        // again.
        escribir(&editor, "tipoEventosGrupales", "Otro Grupo");
        QVERIFY(visible(&editor, "eventoGrupalOtro"));
        escribir(&editor, "tipoEventosGrupales", "Aula Cafe");
        QVERIFY(!visible(&editor, "eventoGrupalOtro"));

        // Text is typed while the comment is visible and then hidden by the change of kind. This
        // checks that the hidden text is not saved.
        escribir(&editor, "comentarioEvento", "oculto");
        escribir(&editor, "tipoEventoCombo", "Primera Atencion");
        QVERIFY(!visible(&editor, "comentarioEvento"));
        QVERIFY(!visible(&editor, "label_Comentario"));
        QVERIFY(!visible(&editor, "boxColor"));
        QVERIFY(!visible(&editor, "eventosGrupales"));
        // Switching to Primera Atencion discards the picked colour and returns to the user's own.
        QCOMPARE(editor.colorEvento(), propio);

        QSignalSpy espia(&editor, &nuevoEventoCalendario::addEventos);
        // A known professional is chosen so that the save passes its first check.
        escribir(&editor, "profesionalBox", "Psicologa 2");
        pulsar(&editor, "addEvento");
        // The saved comentario is the kind's name, not "oculto".
        QCOMPARE(emitido(espia).first().comentario, QString("Primera Atencion"));
    }

    // A new single event: every field from the form, one log line with key 0.
    void eventoUnico()
    {
        // The log is shared across tests, so the count is taken before the save and compared
        // afterwards.
        const int lineas = entorno->vecesEnLog("Modificacion en el Evento: 0");
        nuevoEventoCalendario editor(entorno->settings(), QDateTime(lunes, QTime(10, 0)));
        QSignalSpy espia(&editor, &nuevoEventoCalendario::addEventos);
        // 22:30 plus 2 hours wraps to 00:30 of the same fecha, as the checks on fecha and horaFin
        // below expect.
        escribir(&editor, "horaEvento", QTime(22, 30));
        escribir(&editor, "duracionTiempo", 2);
        escribir(&editor, "escalaTiempo", "Horas");
        // "Todas" is expected to be stored as professional 9.
        escribir(&editor, "profesionalBox", "Todas");
        escribir(&editor, "tipoEventoCombo", "Atencion Grupal");
        // "Otro Grupo" is expected to be stored as eventoGrupal 5, with the free text in
        // eventoOtro.
        escribir(&editor, "tipoEventosGrupales", "Otro Grupo");
        escribir(&editor, "tipoEventoGrupalOtro", "Taller");
        escribir(&editor, "altaPrioridad", true);
        pulsar(&editor, "addEvento");

        QCOMPARE(espia.size(), 1);
        const Lista lista = emitido(espia);
        QCOMPARE(lista.size(), 1);
        const OA::datosEventos e = lista.first();
        // State 1 marks a new single event. An edited event gets 2 and each event of a series gets
        // 0.
        QCOMPARE(e.estadoEnBaseDatos, 1);
        QCOMPARE(e.indexDB, 0);
        QCOMPARE(e.id, quint64(0));
        QCOMPARE(e.fecha, lunes);
        QCOMPARE(e.horaInicio, QTime(22, 30));
        QCOMPARE(e.horaFin, QTime(0, 30));
        QCOMPARE(e.profesional, 9);
        QCOMPARE(e.comentario, QString("Atencion Grupal"));
        QCOMPARE(e.eventoGrupal, 5);
        QCOMPARE(e.eventoOtro, QString("Taller"));
        QCOMPARE(e.prioridad, 1);
        // Atencion Grupal hides the colour box, so the event takes the user's colour.
        QCOMPARE(e.color, OA::colorProfesional(psicologa, true));
        QCOMPARE(entorno->vecesEnLog("Modificacion en el Evento: 0"), lineas + 1);
    }

    // A series: the engine's dates with one id, white and priority 0 whatever
    // the form shows, no log line; the until date and summary follow the rule.
    void serie()
    {
        // The prefix without a key counts every modification line, so any log line from a series
        // would show up here.
        const int lineas = entorno->vecesEnLog("Modificacion en el Evento:");
        nuevoEventoCalendario editor(entorno->settings(), QDateTime(lunes, QTime(10, 0)));
        QSignalSpy espia(&editor, &nuevoEventoCalendario::addEventos);
        escribir(&editor, "profesionalBox", "Psicologa 1");
        escribir(&editor, "comentarioEvento", "Grupo de los lunes");
        escribir(&editor, "altaPrioridad", true);
        // No scale is chosen, so 90 is read as minutes, and 10:00 ends at 11:30 on every date.
        escribir(&editor, "duracionTiempo", 90);

        pulsar(&editor, "repetirCheckbox");
        QVERIFY(visible(&editor, "boxRepeticion"));
        QVERIFY(visible(&editor, "groupDiario"));
        // The default until date depends on the frequency: daily gives three months (04/06/2024),
        // yearly ten years (04/03/2034) and weekly five months (04/08/2024).
        QCOMPARE(leer(&editor, "fechaFinRepeticion"), QString("04/06/2024"));
        QCOMPARE(leer(&editor, "textoInformativo"),
                 QString("Todos los dias de la semana, desde el 04/03/2024 hasta el 04/06/2024"));
        escribir(&editor, "repetirComboBox", "Anualmente");
        QCOMPARE(leer(&editor, "fechaFinRepeticion"), QString("04/03/2034"));
        QVERIFY(visible(&editor, "groupAnual"));
        QVERIFY(!visible(&editor, "groupDiario"));
        escribir(&editor, "repetirComboBox", "Semanalmente");
        QCOMPARE(leer(&editor, "fechaFinRepeticion"), QString("04/08/2024"));
        // The start date's weekday is ticked from the start.
        QCOMPARE(leer(&editor, "lunesCheckBox"), QString("1"));
        // Thursday is added to the pre-ticked Monday, and the series repeats every second week.
        pulsar(&editor, "juevesCheckBox");
        escribir(&editor, "cadaSemanaSemanalBox", "2");
        QCOMPARE(leer(&editor, "textoInformativo"),
                 QString("Cada 2 semanas lunes, jueves, desde el 04/03/2024 hasta el 04/08/2024"));

        // The rule is read before the save, so the engine can expand the same rule independently
        // of the editor.
        const recurrencia::Regla regla = editor.reglaRepeticion();
        pulsar(&editor, "addEvento");
        QCOMPARE(espia.size(), 1);
        const Lista lista = emitido(espia);
        QList<QDate> dias;
        for (const OA::datosEventos &e : lista) {
            dias << e.fecha;
            QCOMPARE(e.id, lista.first().id);
            QCOMPARE(e.indexDB, 0);
            QCOMPARE(e.estadoEnBaseDatos, 0);
            // Every event in the series is white with priority 0, even though altaPrioridad is
            // ticked on the form.
            QCOMPARE(e.color, QColor(Qt::white));
            QCOMPARE(e.prioridad, 0);
            QCOMPARE(e.horaFin, QTime(11, 30));
            QCOMPARE(e.comentario, QString("Grupo de los lunes"));
        }
        // All events of a series share one non-zero id, while a single event keeps id 0.
        QVERIFY(lista.first().id > 0);
        QCOMPARE(dias, recurrencia::fechas(regla));
        // The fortnightly Mondays run 4 Mar, 18 Mar, 1 Apr and so on up to 22 Jul, giving 11
        // weeks. The next one, 5 Aug, falls after 04/08/2024. Each of those weeks also has its
        // Thursday, so 11 × 2 = 22 dates.
        QCOMPARE(dias.size(), 22);
        QCOMPARE(entorno->vecesEnLog("Modificacion en el Evento:"), lineas);
    }

    // A rule that matches no date still ends the save, with an empty list.
    void serieSinFechas()
    {
        nuevoEventoCalendario editor(entorno->settings(), QDateTime(lunes, QTime(10, 0)));
        QSignalSpy espia(&editor, &nuevoEventoCalendario::addEventos);
        escribir(&editor, "profesionalBox", "Psicologa 1");
        escribir(&editor, "tipoEventoCombo", "Seguimiento");
        pulsar(&editor, "repetirCheckbox");
        escribir(&editor, "repetirComboBox", "Semanalmente");
        // Monday was ticked from the start, so this click unticks it and leaves no day selected.
        pulsar(&editor, "lunesCheckBox");
        QCOMPARE(leer(&editor, "textoInformativo"),
                 QString("No hay ningun dia seleccionado desde el 04/03/2024 hasta el 04/08/2024"));
        pulsar(&editor, "addEvento");
        QCOMPARE(espia.size(), 1);
        // One emission carrying an empty list, after which the dialog is still accepted.
        QVERIFY(emitido(espia).isEmpty());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
    }

    void recargarDuracion_data()
    {
        QTest::addColumn<QTime>("inicio");
        QTest::addColumn<QTime>("fin");
        QTest::addColumn<QString>("duracion");
        QTest::addColumn<QString>("escala");
        // 90 minutes is not a whole number of hours, so it is shown in minutes. 120 minutes is
        // shown as 2 hours.
        QTest::newRow("90 minutos") << QTime(9, 0) << QTime(10, 30) << "90"
                                    << "Minutos";
        QTest::newRow("120 minutos") << QTime(9, 0) << QTime(11, 0) << "2"
                                     << "Horas";
        // An end before the start is read as the next day: 22:30 to 00:30 is shown as 2 hours.
        QTest::newRow("pasada la medianoche") << QTime(22, 30) << QTime(0, 30) << "2"
                                              << "Horas";
        QTest::newRow("sin duracion") << QTime(9, 0) << QTime(9, 0) << "0"
                                      << "Horas";
    }

    // Loading keeps the duration, and saving the loaded event gives it back.
    void recargarDuracion()
    {
        QFETCH(QTime, inicio);
        QFETCH(QTime, fin);
        QFETCH(QString, duracion);
        QFETCH(QString, escala);
        // No Citar with professional 4 passes every save check without a comment. The event
        // therefore saves as loaded.
        OA::datosEventos e;
        e.indexDB = 17;
        e.id = 123456;
        e.fecha = lunes;
        e.horaInicio = inicio;
        e.horaFin = fin;
        e.profesional = 4;
        e.comentario = "No Citar";
        // The editor opens three days later at 08:00, so the loaded event, not the constructor's
        // date and time, must drive the save.
        nuevoEventoCalendario editor(entorno->settings(), QDateTime(lunes.addDays(3), QTime(8, 0)));
        editor.cargarEvento(e);
        QCOMPARE(leer(&editor, "duracionTiempo"), duracion);
        QCOMPARE(leer(&editor, "escalaTiempo"), escala);
        QSignalSpy espia(&editor, &nuevoEventoCalendario::addEventos);
        pulsar(&editor, "addEvento");
        const Lista lista = emitido(espia);
        QCOMPARE(lista.size(), 1);
        // The save recomputes horaFin from the shown duration, so it must come back exactly as
        // loaded.
        QCOMPARE(lista.first().horaFin, fin);
    }

    // Edit mode: what is shown, and a save of one edited event of no series.
    void editarEvento()
    {
        OA::datosEventos e;
        e.indexDB = 17;
        e.id = 99;
        e.fecha = lunes;
        e.horaInicio = QTime(10, 0);
        e.horaFin = QTime(11, 0);
        e.profesional = 4;
        e.comentario = "Atencion Grupal";
        e.eventoGrupal = 5;
        e.eventoOtro = "Taller";
        e.prioridad = 1;
        nuevoEventoCalendario editor(entorno->settings(), QDateTime(lunes, QTime(8, 0)));
        editor.cargarEvento(e);
        QCOMPARE(editor.windowTitle(), QString("Editar Evento Calendario"));
        QCOMPARE(leer(&editor, "addEvento"), QString("Actualizar Evento"));
        QCOMPARE(leer(&editor, "tipoEventoCombo"), QString("Atencion Grupal"));
        QVERIFY(visible(&editor, "eventosGrupales"));
        QVERIFY(visible(&editor, "eventoGrupalOtro"));
        QCOMPARE(leer(&editor, "tipoEventoGrupalOtro"), QString("Taller"));
        // Professional 4 is expected to be shown as "Psicologa 2".
        QCOMPARE(leer(&editor, "profesionalBox"), QString("Psicologa 2"));
        QCOMPARE(leer(&editor, "altaPrioridad"), QString("1"));
        // White is no colour of its own.
        QCOMPARE(editor.colorEvento(), OA::colorProfesional(psicologa, true));
        // Loading an event writes a consultation line with its indexDB.
        QVERIFY(entorno->logContiene("Consultando el Evento: 17"));

        QSignalSpy espia(&editor, &nuevoEventoCalendario::addEventos);
        pulsar(&editor, "addEvento");
        const OA::datosEventos guardado = emitido(espia).value(0);
        // An edited event keeps its indexDB and is saved with state 2. Its id comes back as 0 even
        // though it was loaded as 99.
        QCOMPARE(guardado.estadoEnBaseDatos, 2);
        QCOMPARE(guardado.indexDB, 17);
        QCOMPARE(guardado.id, quint64(0));
        QCOMPARE(guardado.eventoOtro, QString("Taller"));
        QVERIFY(entorno->logContiene("Modificacion en el Evento: 17"));

        // Another kind opens as a comment carrying its text.
        e.comentario = "Seguimiento";
        e.color = QColor("#123456");
        nuevoEventoCalendario otro(entorno->settings(), QDateTime(lunes, QTime(8, 0)));
        otro.cargarEvento(e);
        QCOMPARE(leer(&otro, "tipoEventoCombo"), QString("Comentario"));
        QCOMPARE(leer(&otro, "comentarioEvento"), QString("Seguimiento"));
        // A colour other than white is loaded as the event's own colour.
        QCOMPARE(otro.colorEvento(), QColor("#123456"));
    }

    // Read-only: nothing can be changed or saved.
    void soloLectura()
    {
        OA::datosEventos e;
        e.indexDB = 5;
        e.fecha = lunes;
        e.horaInicio = QTime(10, 0);
        e.horaFin = QTime(11, 0);
        e.profesional = 4;
        e.comentario = "Reunion";
        nuevoEventoCalendario editor(entorno->settings(), QDateTime(lunes, QTime(8, 0)));
        editor.cargarEvento(e);
        // Read-only mode is switched on after loading, so the loaded values stay shown.
        editor.setSoloLectura(true);
        QVERIFY(!visible(&editor, "addEvento"));
        for (const char *nombre : {"fechaEvento", "horaEvento", "duracionTiempo", "repetirCheckbox",
                                   "comentarioEvento", "profesionalBox", "colorEvento"})
            QVERIFY2(!pruebas::widget<QWidget>(&editor, nombre)->isEnabled(), nombre);
        QVERIFY(pruebas::widget<QWidget>(&editor, "cancelarEvento")->isEnabled());
        QSignalSpy espia(&editor, &nuevoEventoCalendario::addEventos);
        // The save button is hidden, so its slot is invoked by name. This proves that read-only
        // mode also guards the slot itself, not just the button.
        QMetaObject::invokeMethod(&editor, "on_addEvento_clicked");
        QCOMPARE(espia.size(), 0);
        QSignalSpy cancelado(&editor, &nuevoEventoCalendario::cancel);
        // Cancel stays enabled and is the only way out, emitting cancel once.
        pulsar(&editor, "cancelarEvento");
        QCOMPARE(cancelado.size(), 1);
    }
};

// Builds the application object the widgets need and runs every private slot in order.
QTEST_MAIN(tst_nuevoEventoCalendario)
#include "tst_nuevoEventoCalendario.moc"
