// The group booking's rules on plain records: which events the dialog lists
// (professional, kind, group type, inclusive dates), the row texts and event
// names, the appointment made for an event and the failure texts.

#include <QtTest>

#include "calendar/reglas/citasGrupales.h"

using namespace citasGrupales;
using OA = objetoAuxiliar;
using Lista = QMap<int, QString>;

namespace {

// 0 Desconocido, 1 and 2 named groups, 3 "Otro Grupo".
const QMap<int, QString> grupos{
    {0, "Desconocido"}, {1, "Grupo Psicosocial"}, {2, "Grupo Empleo"}, {3, "Otro Grupo"}};
// Professional names by code. Code 5, used in the fila test, is absent, so the professional column
// for it is expected to be empty.
const QMap<int, QString> profesionales{{0, "Desconocido"}, {1, "Psicologa"}, {2, "Abogada"}};

// Every record gets indexDB 7 and the hours 09:05 to 11:30, which is why the expected texts read
// "09:05 - 11:30". The default comment is the exact kind the filter accepts; the filtro rows show
// that another case or a trailing blank is rejected.
OA::datosEventos evento(QDate fecha, int profesional, int grupo,
                        const QString &comentario = "Atencion Grupal", const QString &otro = {})
{
    OA::datosEventos e;
    e.indexDB = 7;
    e.fecha = fecha;
    e.horaInicio = QTime(9, 5);
    e.horaFin = QTime(11, 30);
    e.profesional = profesional;
    e.comentario = comentario;
    e.eventoGrupal = grupo;
    e.eventoOtro = otro;
    return e;
}

} // namespace

// Tests on plain records only: each slot calls a citasGrupales function directly, with no dialog
// or window involved.
class tst_citasGrupales : public QObject
{
    Q_OBJECT

private slots:
    // Each row is checked against the window 10 to 20 March 2024 for professional 1 (built in
    // filtro). Both ends are inclusive: d+10 is 20 March and is listed, while d-1 (9 March) and
    // d+11 (21 March) are not.
    void filtro_data()
    {
        QTest::addColumn<OA::datosEventos>("e");
        QTest::addColumn<int>("grupoFiltro");
        QTest::addColumn<bool>("listado");
        const QDate d(2024, 3, 10);
        QTest::newRow("inside") << evento(d.addDays(3), 1, 1) << 1 << true;
        QTest::newRow("first day") << evento(d, 1, 1) << 1 << true;
        QTest::newRow("last day") << evento(d.addDays(10), 1, 1) << 1 << true;
        QTest::newRow("day before") << evento(d.addDays(-1), 1, 1) << 1 << false;
        QTest::newRow("day after") << evento(d.addDays(11), 1, 1) << 1 << false;
        QTest::newRow("other professional") << evento(d, 2, 1) << 1 << false;
        QTest::newRow("other group") << evento(d, 1, 2) << 1 << false;
        // A group filter of 0 means any group, so an event of group 2 is listed. In the next row
        // the same holds for group 0 itself.
        QTest::newRow("any group") << evento(d, 1, 2) << 0 << true;
        QTest::newRow("group 0 under any group") << evento(d, 1, 0) << 0 << true;
        // Under a real group filter, an event with group 0 does not match, because 0 is not
        // treated as a wildcard on the event side.
        QTest::newRow("group 0 under a group") << evento(d, 1, 0) << 1 << false;
        // The comment is compared case-sensitively: "atencion grupal" in lower case is not the
        // group kind.
        QTest::newRow("other case") << evento(d, 1, 1, "atencion grupal") << 1 << false;
        QTest::newRow("trailing blank") << evento(d, 1, 1, "Atencion Grupal ") << 1 << false;
        // Even with the any-group filter, an event whose comment is another kind is left out.
        QTest::newRow("other kind") << evento(d, 1, 0, "Seguimiento") << 0 << false;
    }
    void filtro()
    {
        QFETCH(OA::datosEventos, e);
        QFETCH(int, grupoFiltro);
        QFETCH(bool, listado);
        // Built as professional 1, the row's group filter, then 10 and 20 March 2024 as the first
        // and last listed days.
        const Filtro f{1, grupoFiltro, QDate(2024, 3, 10), QDate(2024, 3, 20)};
        QCOMPARE(eventoListado(e, f), listado);
    }

    // a is dated five days after b, and c belongs to professional 2. With any group and the range
    // d to d+5, a and b are expected, in the order they were passed in.
    void listadoEnOrdenYFechasCruzadas()
    {
        const QDate d(2024, 3, 10);
        // Each of the three events gets its own indexDB so the listed ones can be identified by
        // key.
        OA::datosEventos a = evento(d.addDays(5), 1, 1), b = evento(d, 1, 2), c = evento(d, 2, 1);
        a.indexDB = 1;
        b.indexDB = 2;
        c.indexDB = 3;
        QList<int> claves;
        for (const OA::datosEventos &e : eventosListados({a, b, c}, {1, 0, d, d.addDays(5)}))
            claves << e.indexDB;
        // The order given (row keys), not the dates.
        QCOMPARE(claves, QList<int>({1, 2}));
        // With the range given backwards (from after to), nothing is listed; the two dates are not
        // swapped into order.
        QVERIFY(eventosListados({a, b, c}, {1, 0, d.addDays(5), d}).isEmpty());
    }

    // Group 0 keeps the plain kind name; any other code gives "A. Grupal - " followed by its name
    // in the list. The group named "Otro Grupo" takes the event's free name instead, and an
    // unknown code leaves the name part empty.
    void nombres_data()
    {
        QTest::addColumn<Lista>("lista");
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("group 0") << grupos << 0 << "Atencion Grupal";
        QTest::newRow("named group") << grupos << 1 << "A. Grupal - Grupo Psicosocial";
        QTest::newRow("Otro Grupo") << grupos << 3 << "A. Grupal - Taller";
        QTest::newRow("code not in list") << grupos << 9 << "A. Grupal - ";
        // Code 3 under another name shows that name, so the free-name substitution is tied to the
        // list's text, not to the number 3.
        Lista sinOtro = grupos;
        sinOtro.remove(3);
        sinOtro.insert(3, "Grupo Tres");
        QTest::newRow("list without Otro Grupo") << sinOtro << 3 << "A. Grupal - Grupo Tres";
        Lista dosOtros = grupos;
        // A second code also named "Otro Grupo" is expected to show the list text rather than the
        // free name "Taller".
        dosOtros.insert(4, "Otro Grupo");
        QTest::newRow("second Otro Grupo") << dosOtros << 4 << "A. Grupal - Otro Grupo";
    }
    // Every row passes the free name "Taller", so it can only appear in rows whose group resolves
    // to "Otro Grupo".
    void nombres()
    {
        QFETCH(Lista, lista);
        QFETCH(int, grupo);
        QFETCH(QString, nombre);
        QCOMPARE(
            nombreEvento(evento(QDate(2024, 3, 1), 1, grupo, "Atencion Grupal", "Taller"), lista),
            nombre);
    }

    // The row texts are the date as dd/MM/yyyy, "start - end", the event name and the
    // professional's name.
    void fila()
    {
        QCOMPARE(textosFila(evento(QDate(2024, 3, 1), 2, 1), profesionales, grupos),
                 QStringList(
                     {"01/03/2024", "09:05 - 11:30", "A. Grupal - Grupo Psicosocial", "Abogada"}));
        // Professional 5 is not in the list, so the fourth text is an empty string.
        QCOMPARE(textosFila(evento(QDate(2024, 3, 1), 5, 0), profesionales, grupos).at(3),
                 QString());
    }

    // posicionOtro is the code the appointment receives for an event of group 0; 3 matches the
    // "Otro Grupo" entry in grupos. A named group keeps its own code. The free text is the event's
    // free name when one is set, otherwise "Atencion Grupal".
    void cita_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("otro");
        QTest::addColumn<int>("posicionOtro");
        QTest::addColumn<int>("grupoCita");
        QTest::addColumn<QString>("otraCita");
        QTest::newRow("named group") << 1 << "" << 3 << 1 << "Atencion Grupal";
        QTest::newRow("Otro Grupo with name") << 3 << "Taller" << 3 << 3 << "Taller";
        QTest::newRow("group 0") << 0 << "" << 3 << 3 << "Atencion Grupal";
        QTest::newRow("group 0 with a name") << 0 << "Costura" << 3 << 3 << "Costura";
        // With posicionOtro 0, a group-0 event keeps code 0.
        QTest::newRow("group 0, list without Otro Grupo") << 0 << "" << 0 << 0 << "Atencion Grupal";
    }
    void cita()
    {
        QFETCH(int, grupo);
        QFETCH(QString, otro);
        QFETCH(int, posicionOtro);
        QFETCH(int, grupoCita);
        QFETCH(QString, otraCita);
        const QDate hoy(2024, 2, 28);
        // The arguments are the event (professional 2), the new appointment id, the creation date,
        // and the code used for group 0.
        const OA::datosCita c
            = citaDeEvento(evento(QDate(2024, 3, 1), 2, grupo, "Atencion Grupal", otro),
                           1710000000001ULL, hoy, posicionOtro);
        // The appointment is a new row with no database index yet and database state 1.
        QCOMPARE(c.indexDB, 0);
        QCOMPARE(c.estadoEnBaseDatos, 1);
        QCOMPARE(c.id, 1710000000001ULL);
        QCOMPARE(c.fechaCreacion, hoy);
        // The start time; the end time is not carried.
        QCOMPARE(c.fechaCita, QDateTime(QDate(2024, 3, 1), QTime(9, 5)));
        // The date and time are built in local time, not in UTC.
        QCOMPARE(c.fechaCita.timeSpec(), Qt::LocalTime);
        QCOMPARE(c.profesional, 2);
        QCOMPARE(c.tipoCita, int(OA::Atencion_grupal));
        QCOMPARE(c.tipoCitaGrupal, grupoCita);
        QCOMPARE(c.tipoCitaOtra, otraCita);
        // Fields the event does not carry take fixed defaults: attendance unknown, in person, not
        // on the waiting list, risk 1, no emergency, not a joint appointment, and empty texts.
        QCOMPARE(c.acude, int(OA::Desconocido));
        QCOMPARE(c.modalidadCita, int(OA::Presencial));
        QCOMPARE(c.listaEspera, false);
        QCOMPARE(c.valoracionRiesgo, 1);
        QCOMPARE(c.emergenciaVG, 0);
        QCOMPARE(int(c.citaConjunta), 0);
        QVERIFY(c.seguimiento.isEmpty() && c.comentarioEmergencia.isEmpty()
                && c.observaciones.isEmpty());
    }

    // Both texts take the start date as dd/MM/yyyy and the start time as HH:mm, and they are
    // compared word for word.
    void textosDeFallo()
    {
        const OA::datosEventos e = evento(QDate(2024, 3, 1), 1, 1);
        QCOMPARE(lineaLogFallo(e),
                 QStringLiteral("Error al General la Cita del: 01/03/2024 a las: 09:05"));
        QCOMPARE(avisoFallo(e),
                 QStringLiteral("La Cita del: 01/03/2024 a las: 09:05 no se ha podido "
                                "guardar, por favor, intentelo mas tarde."));
    }

    // Ticked sessions gone since they were listed: each named as its row
    // showed it, in the order given; one alone in the singular.
    void sesionesSinEvento_data()
    {
        QTest::addColumn<QList<OA::datosEventos>>("eventos");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("aviso");
        // Group 3 plus a free name, so the row is named "A. Grupal - Taller".
        const OA::datosEventos taller
            = evento(QDate(2024, 3, 1), 1, 3, "Atencion Grupal", "Taller");
        // This event is dated earlier than taller but is passed second, and the expected notice
        // keeps that order, not date order.
        OA::datosEventos grupal = evento(QDate(2024, 2, 28), 1, 1);
        grupal.horaInicio = QTime(16, 0);
        grupal.horaFin = QTime(17, 0);
        QTest::newRow("una") << QList<OA::datosEventos>{taller}
                             << QStringLiteral("Cita Grupal no generada")
                             << QStringLiteral(
                                    "Esta sesión ya no está en el calendario en las fechas "
                                    "listadas: se ha eliminado (o cambiado de fecha) en otro "
                                    "puesto. No se ha guardado su cita:\n"
                                    "01/03/2024, 09:05 - 11:30, A. Grupal - Taller");
        QTest::newRow("dos") << QList<OA::datosEventos>{taller, grupal}
                             << QStringLiteral("Citas Grupales no generadas")
                             << QStringLiteral(
                                    "Estas sesiones ya no están en el calendario en las fechas "
                                    "listadas: se han eliminado (o cambiado de fecha) en otro "
                                    "puesto. No se ha guardado su cita:\n"
                                    "01/03/2024, 09:05 - 11:30, A. Grupal - Taller\n"
                                    "28/02/2024, 16:00 - 17:00, A. Grupal - Grupo Psicosocial");
    }

    void sesionesSinEvento()
    {
        QFETCH(QList<OA::datosEventos>, eventos);
        QFETCH(QString, titulo);
        QFETCH(QString, aviso);
        // The title depends only on the count: one gives the singular, two the plural.
        QCOMPARE(tituloSinEventos(eventos.size()), titulo);
        QCOMPARE(avisoSinEventos(eventos, grupos), aviso);
    }
};

// The tests run without a QApplication, since everything tested is a plain function on records.
QTEST_APPLESS_MAIN(tst_citasGrupales)
#include "tst_citasGrupales.moc"
