// The appointment dialog's rules on plain values: the change lines of two
// appointments (each field alone, order, a new appointment against the default
// record), the record built from widget values (codes and dates a list or an
// edit cannot show are kept), the professional's query text and the e-mail
// subject in Spanish whatever the machine's language.

#include <QtTest>

#include "calendar/reglas/reglasCita.h"
#include "registrosPrueba.h"

using namespace reglasCita;
using OA = objetoAuxiliar;
using Cambio = std::function<void(OA::datosCita &)>;

// Lets a std::function that edits one field be a column of the data-driven tests.
Q_DECLARE_METATYPE(Cambio)

namespace {

// The saved appointment's id; the new-record test passes it as text to show that it is read back
// as a number.
const quint64 idAna = 1700000001000ULL;

OA::datosCita guardada()
{
    // Every field differs from the default record and from the value each change below sets, so
    // each change shows on its own line.
    OA::datosCita c = pruebas::cita(idAna, QDateTime(QDate(2024, 3, 5), QTime(9, 30)), 3, false,
                                    QDate(2024, 2, 1));
    // Key 40 and state 2 match what valoresDe passes as the dialog's key and mode.
    c.indexDB = 40;
    c.estadoEnBaseDatos = 2;
    c.tipoCita = OA::Atencion_Crisis;
    c.tipoCitaOtra = "otra";
    c.tipoCitaGrupal = 2;
    c.acude = 2;
    c.seguimiento = "notas <b>";
    c.modalidadCita = 1;
    c.comentarioEmergencia = "comentario";
    c.emergenciaVG = 2;
    c.valoracionRiesgo = 3;
    c.citaConjunta = 2;
    c.observaciones = "obs";
    return c;
}

// The widgets as they show the appointment.
valoresFormulario valoresDe(const OA::datosCita &c)
{
    // Mirrors every field into the widget values. Both changed flags are false, so the loaded
    // dates are kept as they are.
    valoresFormulario v;
    v.clave = c.indexDB;
    v.modo = 2;
    v.idTexto = QString::number(c.id);
    v.fechaCreacion = c.fechaCreacion;
    v.fechaCita = c.fechaCita;
    v.profesional = c.profesional;
    v.tipoCita = c.tipoCita;
    v.tipoCitaOtra = c.tipoCitaOtra;
    v.tipoCitaGrupal = c.tipoCitaGrupal;
    v.acude = c.acude;
    v.seguimiento = c.seguimiento;
    v.modalidadCita = c.modalidadCita;
    v.listaEspera = c.listaEspera;
    v.comentarioEmergencia = c.comentarioEmergencia;
    v.emergenciaVG = c.emergenciaVG;
    v.valoracionRiesgo = c.valoracionRiesgo;
    v.citaConjunta = c.citaConjunta;
    v.observaciones = c.observaciones;
    v.fechaCreacionCambiada = false;
    v.fechaCitaCambiada = false;
    return v;
}

} // namespace

class tst_reglasCita : public QObject
{
    Q_OBJECT

private slots:
    // Each field changed alone gives exactly its own line.
    void unCampoUnaLinea_data()
    {
        QTest::addColumn<Cambio>("cambio");
        QTest::addColumn<QString>("linea");
        // Registers one row: its name, the edit and the single line that edit should produce.
        auto fila = [](const char *nombre, Cambio c, const char *linea) {
            QTest::newRow(nombre) << c << QString::fromUtf8(linea);
        };
        fila(
            "estado", [](OA::datosCita &c) { c.estadoEnBaseDatos = 0; },
            "Modificado el estadoEnBaseDatos");
        fila(
            "id", [](OA::datosCita &c) { c.id += 1; }, "Modificado el id");
        fila(
            "espera", [](OA::datosCita &c) { c.listaEspera = true; },
            "Modificado la lista de espera");
        fila(
            "modalidad", [](OA::datosCita &c) { c.modalidadCita = 2; },
            "Modificado la modalidad de cita");
        fila(
            "creacion", [](OA::datosCita &c) { c.fechaCreacion = c.fechaCreacion.addDays(1); },
            "Modificado la fecha de Creacion de la cita");
        // A date one minute later already counts as a changed date.
        fila(
            "minuto de la cita", [](OA::datosCita &c) { c.fechaCita = c.fechaCita.addSecs(60); },
            "Modificado la fecha de la cita");
        // A valid date against no date counts as a change too.
        fila(
            "cita sin fecha", [](OA::datosCita &c) { c.fechaCita = QDateTime(); },
            "Modificado la fecha de la cita");
        fila(
            "profesional", [](OA::datosCita &c) { c.profesional = 0; },
            "Modificado el profesional");
        fila(
            "tipo", [](OA::datosCita &c) { c.tipoCita = OA::Otro; }, "Modificado el tipo de cita");
        fila(
            "grupo", [](OA::datosCita &c) { c.tipoCitaGrupal = 5; }, "Modificado la cita grupal");
        fila(
            "tipo otro", [](OA::datosCita &c) { c.tipoCitaOtra = "Otra"; },
            "Modificado el Cita Otra");
        fila(
            "emergencia", [](OA::datosCita &c) { c.emergenciaVG = 0; },
            "Modificado la Emergencia VG");
        fila(
            "riesgo", [](OA::datosCita &c) { c.valoracionRiesgo = 1; },
            "Modificado la Valoracion Riesgo");
        // A trailing space is enough to change the emergency comment.
        fila(
            "comentario", [](OA::datosCita &c) { c.comentarioEmergencia += " "; },
            "Modificado el Comentario de Emergencia");
        fila(
            "acude", [](OA::datosCita &c) { c.acude = 1; }, "Modificado el si Acude");
        fila(
            "conjunta", [](OA::datosCita &c) { c.citaConjunta = 3; },
            "Modificado la Cita Conjunta");
        fila(
            "seguimiento", [](OA::datosCita &c) { c.seguimiento.clear(); },
            "Modificado el Seguimiento");
        fila(
            "observaciones", [](OA::datosCita &c) { c.observaciones = "OBS"; },
            "Modificado las Observaciones de la Cita");
    }
    void unCampoUnaLinea()
    {
        QFETCH(Cambio, cambio);
        QFETCH(QString, linea);
        OA::datosCita c = guardada();
        // The edit is applied to a fresh copy of the saved record, leaving every other field
        // equal.
        cambio(c);
        // The records are compared both ways, so which one is new and which is saved makes no
        // difference to the line.
        QCOMPARE(cambiosCita(c, guardada()), QStringList{linea});
        QCOMPARE(cambiosCita(guardada(), c), QStringList{linea});
    }

    // Unchanged gives no line (an equal copy with its own date objects too);
    // everything changed gives every line in the fixed order.
    void ordenFijo()
    {
        // Two separate calls build equal records, so an equal copy yields nothing.
        QCOMPARE(cambiosCita(guardada(), guardada()), QStringList());
        OA::datosCita sinFecha = guardada();
        sinFecha.fechaCita = QDateTime();
        // Two empty dates count as equal.
        QCOMPARE(cambiosCita(sinFecha, sinFecha), QStringList());

        // The default record, with state 1 and the waiting-list flag set, differs from the saved
        // one in every field, and the lines come in this fixed order.
        OA::datosCita todo;
        todo.estadoEnBaseDatos = 1;
        todo.listaEspera = true;
        QCOMPARE(cambiosCita(todo, guardada()),
                 (QStringList{"Modificado el estadoEnBaseDatos", "Modificado el id",
                              "Modificado la lista de espera", "Modificado la modalidad de cita",
                              "Modificado la fecha de Creacion de la cita",
                              "Modificado la fecha de la cita", "Modificado el profesional",
                              "Modificado el tipo de cita", "Modificado la cita grupal",
                              "Modificado el Cita Otra", "Modificado la Emergencia VG",
                              "Modificado la Valoracion Riesgo",
                              "Modificado el Comentario de Emergencia", "Modificado el si Acude",
                              "Modificado la Cita Conjunta", "Modificado el Seguimiento",
                              "Modificado las Observaciones de la Cita"}));
    }

    // A new appointment against the default record: state, id, both dates,
    // professional and kind, and the risk whenever it is not "Bajo".
    void nuevaContraRegistroVacio_data()
    {
        QTest::addColumn<int>("riesgo");
        QTest::addColumn<bool>("lineaRiesgo");
        // An unknown risk, 0, gives a line.
        QTest::newRow("desconocido") << 0 << true;
        // Risk 1 ("Bajo") gives no line, so it equals the default record's risk; 0 and 3 do give
        // one.
        QTest::newRow("bajo") << 1 << false;
        QTest::newRow("alto") << 3 << true;
    }
    void nuevaContraRegistroVacio()
    {
        QFETCH(int, riesgo);
        QFETCH(bool, lineaRiesgo);
        valoresFormulario v;
        v.idTexto = QString::number(idAna);
        // The creation and appointment dates differ from the default record's; every field not set
        // here matches it.
        v.fechaCreacion = QDate(2024, 3, 1);
        v.fechaCita = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        v.profesional = 3;
        v.tipoCita = OA::Primera_Atencion;
        v.valoracionRiesgo = riesgo;
        // The default record plays the loaded appointment of a new dialog.
        const OA::datosCita c = citaDesdeFormulario(v, OA::datosCita());
        QStringList esperadas{"Modificado el estadoEnBaseDatos",
                              "Modificado el id",
                              "Modificado la fecha de Creacion de la cita",
                              "Modificado la fecha de la cita",
                              "Modificado el profesional",
                              "Modificado el tipo de cita"};
        if (lineaRiesgo)
            esperadas << "Modificado la Valoracion Riesgo";
        QCOMPARE(cambiosCita(c, OA::datosCita()), esperadas);
    }

    // The record takes every widget value, hidden or not; header from the
    // dialog's key and mode; the id read from its text.
    void registroDesdeWidgets()
    {
        // Feeding back the saved record's own values rebuilds it with no change, key 40 included.
        const OA::datosCita c = citaDesdeFormulario(valoresDe(guardada()), guardada());
        QCOMPARE(cambiosCita(c, guardada()), QStringList());
        QCOMPARE(c.indexDB, 40);

        valoresFormulario v;
        v.clave = 0;
        // Mode 1 becomes the state, and key 0 the key.
        v.modo = 1;
        // An id text that is not a number gives 0.
        v.idTexto = "12a";
        v.fechaCreacion = QDate(2024, 3, 1);
        v.fechaCita = QDateTime(QDate(2024, 3, 8), QTime(11, 15));
        v.profesional = 4;
        v.tipoCita = OA::Otro;
        v.tipoCitaOtra = "Visita";
        v.tipoCitaGrupal = 5;
        v.acude = 1;
        // The follow-up text is stored as typed, with no escaping of "<".
        v.seguimiento = "a < b";
        v.modalidadCita = 1;
        v.listaEspera = true;
        v.comentarioEmergencia = "ce";
        v.emergenciaVG = 4;
        v.valoracionRiesgo = 2;
        v.citaConjunta = 3;
        v.observaciones = "o";
        const OA::datosCita n = citaDesdeFormulario(v, OA::datosCita());
        QCOMPARE(n.indexDB, 0);
        QCOMPARE(n.estadoEnBaseDatos, 1);
        QCOMPARE(n.id, quint64(0));
        QCOMPARE(n.fechaCreacion, QDate(2024, 3, 1));
        QCOMPARE(n.fechaCita, QDateTime(QDate(2024, 3, 8), QTime(11, 15)));
        QCOMPARE(n.profesional, 4);
        QCOMPARE(n.tipoCita, int(OA::Otro));
        QCOMPARE(n.tipoCitaOtra, QString("Visita"));
        QCOMPARE(n.tipoCitaGrupal, 5);
        QCOMPARE(n.acude, 1);
        QCOMPARE(n.seguimiento, QString("a < b"));
        QCOMPARE(n.modalidadCita, 1);
        QVERIFY(n.listaEspera);
        QCOMPARE(n.comentarioEmergencia, QString("ce"));
        QCOMPARE(n.emergenciaVG, 4);
        QCOMPARE(n.valoracionRiesgo, 2);
        // citaConjunta is compared as an unsigned byte.
        QCOMPARE(n.citaConjunta, quint8(3));
        QCOMPARE(n.observaciones, QString("o"));
    }

    // A list showing no item keeps the loaded code (modality 2 is not offered,
    // so it stays 2 and -1 is never stored); choosing an item replaces it.
    void codigosQueLaListaNoMuestra_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("esperado");
        QTest::newRow("sin elegir") << -1 << 2;
        QTest::newRow("presencial") << 0 << 0;
        QTest::newRow("telematica") << 1 << 1;
    }
    void codigosQueLaListaNoMuestra()
    {
        QFETCH(int, indice);
        QFETCH(int, esperado);
        OA::datosCita cargada = guardada();
        // The loaded modality is a code the list does not offer, and professional 40 has no list
        // entry either.
        cargada.modalidadCita = OA::Desconocida_Modalidad;
        cargada.profesional = 40;
        valoresFormulario v = valoresDe(cargada);
        // Index -1 means the list shows nothing selected; 0 and 1 are taken as chosen.
        v.modalidadCita = indice;
        // The professional list shows nothing too, so 40 is kept.
        v.profesional = -1;
        const OA::datosCita c = citaDesdeFormulario(v, cargada);
        QCOMPARE(c.modalidadCita, esperado);
        QCOMPARE(c.profesional, 40);
    }

    // Dates: a loaded date the edits could not show (none, on the waiting
    // list) is kept until the date is changed; a changed one is taken.
    void fechasCargadas_data()
    {
        QTest::addColumn<bool>("cambiada");
        QTest::addColumn<QDateTime>("esperada");
        QTest::newRow("sin tocar") << false << QDateTime();
        QTest::newRow("elegida") << true << QDateTime(QDate(2024, 6, 3), QTime(12, 0));
    }
    void fechasCargadas()
    {
        QFETCH(bool, cambiada);
        QFETCH(QDateTime, esperada);
        OA::datosCita cargada = guardada();
        cargada.listaEspera = true;
        // The appointment is on the waiting list with no date, while the edit can only show some
        // date, here 3 June at noon.
        cargada.fechaCita = QDateTime();
        valoresFormulario v = valoresDe(cargada);
        v.fechaCita = QDateTime(QDate(2024, 6, 3), QTime(12, 0)); // what the edit shows
        // There is one flag per edit, and both move together in this table. Untouched, the stored
        // empty date is kept although the edit shows 3 June.
        v.fechaCitaCambiada = cambiada;
        v.fechaCreacion = QDate(2024, 6, 1);
        v.fechaCreacionCambiada = cambiada;
        const OA::datosCita c = citaDesdeFormulario(v, cargada);
        QCOMPARE(c.fechaCita, esperada);
        // Unchanged, the creation date stays 1 February, taken from guardada.
        QCOMPARE(c.fechaCreacion, cambiada ? QDate(2024, 6, 1) : cargada.fechaCreacion);
    }

    void consultaPorProfesional_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<int>("profesional");
        QTest::addColumn<QString>("texto");
        // The text is the full query, with the table name and the number written inline.
        QTest::newRow("citas") << "Citas" << 3 << "SELECT * FROM Citas WHERE profesional = 3";
        QTest::newRow("eventos") << "EventosCalendario" << 12
                                 << "SELECT * FROM EventosCalendario WHERE profesional = 12";
        // Code 0 is written like any other.
        QTest::newRow("cero") << "Citas" << 0 << "SELECT * FROM Citas WHERE profesional = 0";
    }
    void consultaPorProfesional()
    {
        QFETCH(QString, tabla);
        QFETCH(int, profesional);
        QFETCH(QString, texto);
        QCOMPARE(consultaCitasProfesional(tabla, profesional), texto);
    }

    // Two-digit day, full Spanish month, 24-hour time, whatever the default
    // locale of the machine.
    void asuntoEnEspanol_data()
    {
        QTest::addColumn<QDateTime>("fecha");
        QTest::addColumn<QString>("asunto");
        QTest::newRow("marzo") << QDateTime(QDate(2024, 3, 5), QTime(9, 5))
                               << "Cita 05 de marzo a las 09:05";
        QTest::newRow("septiembre")
            << QDateTime(QDate(2024, 9, 30), QTime(17, 45)) << "Cita 30 de septiembre a las 17:45";
        QTest::newRow("medianoche")
            << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << "Cita 01 de enero a las 00:00";
    }
    void asuntoEnEspanol()
    {
        QFETCH(QDateTime, fecha);
        QFETCH(QString, asunto);
        const QLocale antes;
        // A US English default would give English month names to any code that follows the default
        // locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString obtenido = asuntoCita(fecha);
        // The locale is restored before the comparison because a failing QCOMPARE returns from the
        // slot; a later restore would be skipped and the English locale would carry into later
        // rows.
        QLocale::setDefault(antes);
        QCOMPARE(obtenido, asunto);
    }
};

// No application object is created; these rules need none.
QTEST_APPLESS_MAIN(tst_reglasCita)
#include "tst_reglasCita.moc"
