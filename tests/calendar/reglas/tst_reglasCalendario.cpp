// The calendar's rules on plain records: the professional filter of the day
// tables, row texts, the holiday row, Spanish date texts, the loaded months,
// the copied text, week grid entries and legend, the picker's checks, the
// rights rule, series and the participants of a group event.

#include <QtTest>

#include "calendar/reglas/reglasCalendario.h"
#include "registrosPrueba.h"

using namespace reglasCalendario;
using OA = objetoAuxiliar;

namespace {

// Codes as in the generic parameter list: 0 Desconocido ... 7 Coordinadora, 8 Todas.
const int todas = 8;
// Code 7, the coordinator, used in the rights table: a user with this professional code may change
// other professionals' events once Codigos carries it.
const int coordinadora = 7;
// A Tuesday. The day tables, grids and pickers below are built around it, and dia.addDays(1)
// stands for any other day.
const QDate dia(2024, 3, 5);

// Builds an event with only the key, date, professional, hours and comment set. Every other field
// keeps the record's default, so a test that needs colour, priority, series id or group sets it on
// the returned copy.
OA::datosEventos evento(int indexDB, QDate fecha, int profesional, QTime inicio = QTime(10, 0),
                        QTime fin = QTime(11, 0), const QString &comentario = "Comentario")
{
    OA::datosEventos e;
    e.indexDB = indexDB;
    e.fecha = fecha;
    e.profesional = profesional;
    e.horaInicio = inicio;
    e.horaFin = fin;
    e.comentario = comentario;
    return e;
}

// Turns a plain appointment into a group one: kind Atencion_grupal, the group code, and for the
// "Otro Grupo" code the free name in tipoCitaOtra. The participant and row-text rules compare
// these fields.
OA::datosCita citaGrupal(quint64 id, QDateTime fecha, int profesional, int grupo,
                         const QString &otro = QString())
{
    OA::datosCita c = pruebas::cita(id, fecha, profesional);
    c.tipoCita = OA::Atencion_grupal;
    c.tipoCitaGrupal = grupo;
    c.tipoCitaOtra = otro;
    return c;
}

// Group names by code. Key 2 is the "Otro Grupo" entry, which is why 2 is passed as the
// other-group code to the text, entry and participant rules below.
const QMap<int, QString> grupos{{0, "Desconocido"}, {1, "Autoestima"}, {2, "Otro Grupo"}};

} // namespace

class tst_reglasCalendario : public QObject
{
    Q_OBJECT

private slots:
    void codigosPorTexto()
    {
        const QMap<int, QString> profesionales{
            {0, "Desconocido"}, {1, "Psicologa"}, {2, "Todas"}, {3, "Todas"}};
        // codigos finds codes by their text. With "Todas" at keys 2 and 3 it gives 2, the lower
        // key; a missing "Coordinadora" gives -1; "Otro Grupo" is found in the group map at 2.
        const Codigos c = codigos(profesionales, grupos);
        QCOMPARE(c.todas, 2);
        QCOMPARE(c.coordinadora, -1);
        QCOMPARE(c.otroGrupo, 2);
    }

    // Appointments: only the professional's unless the filter is open; never
    // the waiting list; valid dates of the day only. Events: the
    // professional's and those for "Todas".
    void filtroDelDia()
    {
        Mujeres mujeres;
        OA::datosMujer a = pruebas::mujer(2, "Ana");
        // Ana has one valid appointment of professional 1 on the day, one on the waiting list (the
        // fourth argument true) and one on the next day. Only her 09:00 may pass the filter.
        a.citas << pruebas::cita(2, QDateTime(dia, QTime(9, 0)), 1)
                << pruebas::cita(2, QDateTime(dia, QTime(9, 30)), 1, true)
                << pruebas::cita(2, QDateTime(dia.addDays(1), QTime(9, 0)), 1);
        OA::datosMujer b = pruebas::mujer(1, "Bea");
        // Bea's second appointment has no date at all, so it can never belong to a day.
        b.citas << pruebas::cita(1, QDateTime(dia, QTime(12, 0)), 2)
                << pruebas::cita(1, QDateTime(), 2);
        mujeres.insert(2, a);
        mujeres.insert(1, b);

        auto horas = [](const QList<OA::datosCita> &citas) {
            QStringList h;
            for (const auto &c : citas)
                h << c.fechaCita.toString("HH:mm");
            return h;
        };
        // The filter values are, in order, the chosen professional, the "Todas" code, and whether
        // an all-professionals choice opens the filter. Professional 1 sees only Ana's 09:00.
        QCOMPARE(horas(citasDelDia(mujeres, dia, {1, todas, false})), QStringList{"09:00"});
        // With the filter open, Bea's 12:00 comes first because the result follows the map's key
        // order, Bea at key 1 before Ana at key 2, not the time of day.
        QCOMPARE(horas(citasDelDia(mujeres, dia, {todas, todas, true})),
                 (QStringList{"12:00", "09:00"}));
        // Professional 8 without the open flag matches no appointment, since none belongs to code
        // 8.
        QVERIFY(citasDelDia(mujeres, dia, {todas, todas, false}).isEmpty());

        Eventos eventos;
        eventos.insert(3, evento(3, dia, todas));
        eventos.insert(1, evento(1, dia, 1));
        eventos.insert(2, evento(2, dia, 2));
        eventos.insert(4, evento(4, dia.addDays(1), 1));
        eventos.insert(5, evento(5, QDate(), 1));
        auto claves = [](const QList<OA::datosEventos> &lista) {
            QList<int> k;
            for (const auto &e : lista)
                k << e.indexDB;
            return k;
        };
        // Professional 1 gets event 1 and event 3, which is for "Todas". Event 4 is on the next
        // day and event 5 has no date. Keys come back in map order.
        QCOMPARE(claves(eventosDelDia(eventos, dia, {1, todas, false})), (QList<int>{1, 3}));
        QCOMPARE(claves(eventosDelDia(eventos, dia, {todas, todas, true})), (QList<int>{1, 2, 3}));
        // Without "Todas" in the list no event is for everyone.
        eventos.insert(6, evento(6, dia, 0));
        // With -1 as the "Todas" code, event 3 is only professional 8's, and event 6 of
        // professional 0 does not match 1 either, leaving event 1.
        QCOMPARE(claves(eventosDelDia(eventos, dia, {1, -1, false})), (QList<int>{1}));
    }

    void textosDeFilas()
    {
        const int otro = 2;
        // Group code 0 has the name "Desconocido" yet yields the generic accented text, not "A.
        // Grupal - Desconocido".
        OA::datosCita c = citaGrupal(1, QDateTime(dia, QTime(10, 0)), 1, 0);
        QCOMPARE(textoTipoCita(c, grupos, otro), QString("Atención Grupal"));
        c.tipoCitaGrupal = 1;
        QCOMPARE(textoTipoCita(c, grupos, otro), QString("A. Grupal - Autoestima"));
        c.tipoCitaGrupal = 2;
        c.tipoCitaOtra = "Taller";
        // For the other-group code 2, the free name "Taller" replaces the map's "Otro Grupo".
        QCOMPARE(textoTipoCita(c, grupos, otro), QString("A. Grupal - Taller"));
        c.tipoCita = OA::Atencion_Especializada;
        // Kinds other than group attention use a fixed text without the accent.
        QCOMPARE(textoTipoCita(c, grupos, otro), QString("Atencion Especializada"));
        QCOMPARE(textoModalidad(OA::Desconocida_Modalidad), QString("Desconocida Modalidad"));

        // The comment "Atencion Grupal" marks a group event. The times exercise zero-padded
        // minutes and the last minute of the day.
        OA::datosEventos e = evento(1, dia, 1, QTime(9, 5), QTime(23, 59), "Atencion Grupal");
        // The last argument asks for the accented form of that comment; without it the comment is
        // shown as stored.
        QCOMPARE(textoEvento(e, grupos, otro, true), QString("Atención Grupal"));
        QCOMPARE(textoEvento(e, grupos, otro, false), QString("Atencion Grupal"));
        e.eventoGrupal = 2;
        e.eventoOtro = "Taller";
        QCOMPARE(textoEvento(e, grupos, otro, false), QString("A. Grupal - Taller"));
        e.comentario = "atencion grupal";
        // Once the comment is not exactly "Atencion Grupal" (here it is lowercase), it is shown as
        // it is, even with the group fields set.
        QCOMPARE(textoEvento(e, grupos, otro, true), QString("atencion grupal"));
        QCOMPARE(textoHoras(e), QString("09:05 - 23:59"));
        // horaInicioDeTexto reads back the start of an "HH:mm - HH:mm" cell; any other cell text
        // gives an invalid time.
        QCOMPARE(horaInicioDeTexto(textoHoras(e)), QTime(9, 5));
        QVERIFY(!horaInicioDeTexto("Comentario").isValid());
    }

    void filaDeFestivo()
    {
        QList<OA::datosFestivos> festivos;
        OA::datosFestivos f;
        f.fecha = dia;
        f.nombre = "Dia de la Comunidad";
        f.tipo = "Regional";
        f.profesional = todas;
        festivos << f;
        f.nombre = "Fiesta Local";
        f.tipo = "Local";
        festivos << f;
        f.fecha = dia.addDays(1);
        f.nombre = "Nacional";
        f.tipo = "Nacional";
        festivos << f;

        // Two holidays fall on dia, a Regional one and a Local one; the expected row is the Local
        // one.
        const auto fila = festivoDelDia(festivos, dia);
        QVERIFY(fila);
        // The row is an event record keyed by marcadorFestivo, coloured by holiday type, for
        // "Todas", spanning the whole day and without a date of its own.
        QCOMPARE(fila->indexDB, marcadorFestivo);
        QCOMPARE(fila->comentario, QString("Fiesta Local"));
        QCOMPARE(fila->color, QColor(25, 58, 191));
        QCOMPARE(fila->profesional, todas);
        QCOMPARE(textoHoras(*fila), QString("00:00 - 23:59"));
        QVERIFY(!fila->fecha.isValid());
        // The next day has only the Nacional holiday, so its row takes the national colour.
        QCOMPARE(festivoDelDia(festivos, dia.addDays(1))->color, QColor(217, 31, 104));
        QCOMPARE(colorFestivo("Regional"), QColor(75, 181, 27));
        QVERIFY(!festivoDelDia(festivos, dia.addDays(2)));
        festivos[1].nombre.clear();
        // With the Local holiday's name emptied, no row is made for dia, although the Regional
        // holiday still has a name.
        QVERIFY(!festivoDelDia(festivos, dia));
    }

    // Spanish names whatever the machine's language (tests run under C.UTF-8).
    void textosDeFechas()
    {
        // The day is zero-padded and the month name capitalised, in both day and week texts.
        QCOMPARE(textoDia(QDate(2021, 12, 5)), QString("05 de Diciembre de 2021"));
        QCOMPARE(textoSemana(QDate(2024, 3, 4), QDate(2024, 3, 8)),
                 QString("04/03/2024 - 08/03/2024"));
        // The header starts with the capitalised weekday, followed by the unpadded day and the
        // month in lowercase.
        QCOMPARE(cabeceraDia(QDate(2024, 3, 6)).section(" - ", 0, 0), QString("Miércoles"));
        QVERIFY(cabeceraDia(QDate(2024, 3, 6)).startsWith("Miércoles - 6 de mar"));
        // The subject appends the padded day and the lowercase month to the event name.
        QCOMPARE(asuntoEvento("Atencion Grupal - Taller", QDate(2024, 3, 5)),
                 QString("Atencion Grupal - Taller del 05 de marzo"));
    }

    void lunesDeLaSemana_data()
    {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<QDate>("lunes");
        QTest::newRow("sabado") << QDate(2024, 3, 9) << QDate(2024, 3, 4);
        // A Sunday stays in the week that began on the Monday before, not the next one.
        QTest::newRow("domingo") << QDate(2024, 3, 10) << QDate(2024, 3, 4);
        QTest::newRow("lunes") << QDate(2024, 3, 4) << QDate(2024, 3, 4);
        // Across a year boundary, Friday 1 January 2021 belongs to the week that began on Monday
        // 28 December 2020.
        QTest::newRow("1 de enero de 2021 (viernes)") << QDate(2021, 1, 1) << QDate(2020, 12, 28);
        QTest::newRow("3 de enero de 2021 (domingo)") << QDate(2021, 1, 3) << QDate(2020, 12, 28);
    }

    void lunesDeLaSemana()
    {
        QFETCH(QDate, dia);
        QFETCH(QDate, lunes);
        QCOMPARE(lunesDeSemana(dia), lunes);
    }

    // M-2 ... M+2 are loaded, whole months.
    void mesesCargados_data()
    {
        QTest::addColumn<QDate>("referencia");
        QTest::addColumn<QDate>("mes");
        QTest::addColumn<bool>("cargado");
        // From 17 May 2024 the window runs from March to July 2024. The day inside a month does
        // not matter, so 31 May and 1 March both count.
        QTest::newRow("el mismo mes") << QDate(2024, 5, 17) << QDate(2024, 5, 31) << true;
        QTest::newRow("dos meses antes") << QDate(2024, 5, 17) << QDate(2024, 3, 1) << true;
        QTest::newRow("dos meses despues") << QDate(2024, 5, 17) << QDate(2024, 7, 31) << true;
        // 29 February is the last day of the first month outside the window; 1 August is the first
        // day after it.
        QTest::newRow("tres meses antes") << QDate(2024, 5, 17) << QDate(2024, 2, 29) << false;
        QTest::newRow("tres meses despues") << QDate(2024, 5, 17) << QDate(2024, 8, 1) << false;
        // From December 2024 the window reaches February 2025 across the year.
        QTest::newRow("cambio de año") << QDate(2024, 12, 1) << QDate(2025, 2, 10) << true;
        QTest::newRow("cambio de año, fuera") << QDate(2024, 12, 1) << QDate(2025, 3, 1) << false;
    }

    void mesesCargados()
    {
        QFETCH(QDate, referencia);
        QFETCH(QDate, mes);
        QFETCH(bool, cargado);
        const Ventana v = ventanaDe(referencia);
        // The window keeps the first day of the given month as its reference.
        QCOMPARE(v.referencia, QDate(referencia.year(), referencia.month(), 1));
        QCOMPARE(v.contieneMes(mes), cargado);
    }

    void textoCopiado()
    {
        // "Tabla Eventos" gets the three headers Hora, Profesional and Comentario. Cells are
        // joined by tabs, and every line, the last one too, ends with a newline.
        QCOMPARE(textoCopia(cabeceraCopia("Tabla Eventos"), {{"09:00 - 10:00", "Psicologa", "x"}}),
                 QString("Hora\tProfesional\tComentario\n09:00 - 10:00\tPsicologa\tx\n"));
        // The appointments table has six headers.
        QCOMPARE(cabeceraCopia("Tabla Citas").size(), 6);
        // With no rows, only the header line is written.
        QCOMPARE(textoCopia({"A"}, {}), QString("A\n"));
    }

    // Hour coverage, the priority rule, colours and the order of entries.
    void entradasDeUnDia()
    {
        Mujeres mujeres;
        // The name and surnames are stored in mixed case; the entry text capitalises each word as
        // "Ana María López".
        mujeres.insert(1, pruebas::mujer(1, "ANA maría", "lópez"));
        QList<OA::datosEventos> eventos;
        eventos << evento(1, dia, 1, QTime(9, 0), QTime(10, 0), "Uno");
        eventos << evento(2, dia, 2, QTime(9, 0), QTime(10, 30), "Dos");
        eventos.last().color = QColor("#abcdef");
        // Priority 1 makes this the only event shown in hour 10, hiding event 2, which runs until
        // 10:30.
        eventos << evento(3, dia, 3, QTime(10, 0), QTime(10, 15), "Urgente");
        eventos.last().prioridad = 1;
        // This event ends at 01:00, after midnight, so it is listed under hour 23 and again under
        // key 24, not under 0.
        eventos << evento(4, dia, 1, QTime(23, 0), QTime(1, 0), "Noche");
        // This event starts and ends at 12:00 yet still gets an entry; its group code 1 turns the
        // text into the group name.
        eventos << evento(5, dia, 1, QTime(12, 0), QTime(12, 0), "Atencion Grupal");
        eventos.last().eventoGrupal = 1;
        // Woman 1 exists and woman 9 does not, but the second appointment still gets an entry.
        QList<OA::datosCita> citas{pruebas::cita(1, QDateTime(dia, QTime(10, 45)), 4),
                                   pruebas::cita(9, QDateTime(dia, QTime(9, 0)), 5)};

        // The last argument is the other-group code.
        const auto entradas = entradasDia(eventos, citas, mujeres, grupos, 2);
        auto textos = [&](int hora) {
            QStringList t;
            for (const Entrada &e : entradas.value(hora))
                t << e.texto;
            return t;
        };
        // Only hours that have entries appear as keys; key 24 holds what runs past midnight.
        QCOMPARE(entradas.keys(), (QList<int>{9, 10, 12, 23, 24}));
        // An hour's events come first, in list order, followed by its appointments. The unknown
        // woman's text is a single space.
        QCOMPARE(textos(9), (QStringList{"Uno", "Dos", " "}));
        // Only the high-priority event in its hour, the appointment after it.
        QCOMPARE(textos(10), (QStringList{"Urgente", "Ana María López"}));
        QCOMPARE(textos(12), QStringList{"A. Grupal - Autoestima"});
        QCOMPARE(textos(23), QStringList{"Noche"});
        QCOMPARE(textos(24), QStringList{"Noche"});

        // An event without its own colour takes the professional's event colour (true), a set
        // colour wins, and appointments take the professional's appointment colour (false).
        QCOMPARE(entradas.value(9).at(0).color, OA::colorProfesional(1, true));
        QCOMPARE(entradas.value(9).at(1).color, QColor("#abcdef"));
        QCOMPARE(entradas.value(9).at(2).color, OA::colorProfesional(5, false));
        QCOMPARE(entradas.value(10).at(1).color, OA::colorProfesional(4, false));
    }

    void leyenda()
    {
        // With the user set to "Todas", the legend lists every code from 1 to 8, one below the 9
        // passed; code 0 is left out.
        QCOMPARE(codigosLeyenda(todas, todas, 9), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        // Another professional sees her own code and the "Todas" code; with -1 as that code, only
        // her own.
        QCOMPARE(codigosLeyenda(3, todas, 9), (QList<int>{3, todas}));
        QCOMPARE(codigosLeyenda(3, -1, 9), QList<int>{3});
    }

    void noCitar_data()
    {
        QTest::addColumn<QString>("comentario");
        QTest::addColumn<QTime>("hora");
        QTest::addColumn<bool>("bloqueada");
        // The blocking event runs from 10:00 to 12:00. Both ends block; a minute outside does not.
        QTest::newRow("al empezar") << "No Citar" << QTime(10, 0) << true;
        QTest::newRow("al terminar") << "No Citar" << QTime(12, 0) << true;
        QTest::newRow("un minuto despues") << "No Citar" << QTime(12, 1) << false;
        QTest::newRow("un minuto antes") << "No Citar" << QTime(9, 59) << false;
        // The comment is matched whole, as "No Citar" or in all capitals; lowercase and longer
        // texts do not block.
        QTest::newRow("mayusculas") << "NO CITAR" << QTime(11, 0) << true;
        QTest::newRow("minusculas") << "no citar" << QTime(11, 0) << false;
        QTest::newRow("con mas texto") << "No Citar hoy" << QTime(11, 0) << false;
    }

    void noCitar()
    {
        QFETCH(QString, comentario);
        QFETCH(QTime, hora);
        QFETCH(bool, bloqueada);
        // The second event covers the whole range with an ordinary comment, so it must never block
        // on its own.
        const QList<OA::datosEventos> eventos{
            evento(1, dia, 1, QTime(10, 0), QTime(12, 0), comentario),
            evento(2, dia, 1, QTime(8, 0), QTime(20, 0), "Comentario")};
        QCOMPARE(horaBloqueada(eventos, hora), bloqueada);
    }

    void ocupadaYMarcas()
    {
        const QList<OA::datosCita> citas{pruebas::cita(1, QDateTime(dia, QTime(10, 30)), 1)};
        // An hour counts as occupied only at the exact minute of an appointment's time.
        QVERIFY(horaOcupada(citas, QTime(10, 30)));
        QVERIFY(!horaOcupada(citas, QTime(10, 31)));
        QVERIFY(!horaOcupada({}, QTime(10, 30)));
        // A day with an appointment is marked magenta, and other days green.
        QCOMPARE(colorMarca(dia, citas), QColor(Qt::magenta));
        QCOMPARE(colorMarca(dia.addDays(1), citas), QColor(Qt::green));
    }

    void derechos_data()
    {
        QTest::addColumn<int>("tipoUsuario");
        QTest::addColumn<int>("profesionalUsuario");
        QTest::addColumn<int>("profesionalEvento");
        QTest::addColumn<bool>("conNombres");
        QTest::addColumn<bool>("puede");
        // Plain users change only their own professional's events; an event for "Todas" is not
        // theirs.
        QTest::newRow("la suya") << int(OA::User) << 3 << 3 << true << true;
        QTest::newRow("de otra") << int(OA::User) << 3 << 4 << true << false;
        QTest::newRow("de Todas, siendo otra") << int(OA::User) << 3 << todas << true << false;
        // The coordinator may change another professional's event, and so may a Limit user whose
        // code is "Todas". View and Fail users never may, even on their own events.
        QTest::newRow("coordinadora") << int(OA::User) << coordinadora << 4 << true << true;
        QTest::newRow("Todas") << int(OA::Limit) << todas << 4 << true << true;
        QTest::newRow("lectura") << int(OA::View) << 3 << 3 << true << false;
        QTest::newRow("inicio fallido") << int(OA::Fail) << 3 << 3 << true << false;
        // With a default Codigos, professional 0 must not count as coordinator or "Todas", yet she
        // still owns an event of code 0.
        QTest::newRow("sin nombres, profesional 0") << int(OA::User) << 0 << 4 << false << false;
        QTest::newRow("sin nombres, la suya") << int(OA::User) << 0 << 0 << false << true;
    }

    void derechos()
    {
        QFETCH(int, tipoUsuario);
        QFETCH(int, profesionalUsuario);
        QFETCH(int, profesionalEvento);
        QFETCH(bool, conNombres);
        QFETCH(bool, puede);
        OA::datosUsuario u;
        u.tipoUsuario = quint8(tipoUsuario);
        u.tipoProfesional = profesionalUsuario;
        Codigos c;
        if (conNombres) {
            c.todas = todas;
            c.coordinadora = coordinadora;
        }
        // Only the event's professional is read here; the rest of the event is defaulted.
        QCOMPARE(puedeModificarEvento(u, evento(1, dia, profesionalEvento), c), puede);
    }

    void serie()
    {
        Eventos eventos;
        for (int i = 1; i <= 5; ++i) {
            OA::datosEventos e = evento(i, dia.addDays(i), 1);
            // Odd keys 1, 3 and 5 share the series id 777; even keys carry 0.
            e.id = i % 2 ? 777 : 0;
            eventos.insert(i, e);
        }
        const auto lista = eventosDeSerie(eventos, 777);
        QCOMPARE(lista.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The series comes back in key order, with each copy's estadoEnBaseDatos set to 3.
            QCOMPARE(lista.at(i).indexDB, 2 * i + 1);
            QCOMPARE(lista.at(i).estadoEnBaseDatos, 3);
        }
        // Id 0 names no series, although two events carry it.
        QVERIFY(eventosDeSerie(eventos, 0).isEmpty());
    }

    // Same group type and start time; for "Otro Grupo" the same name; a woman
    // without an appointment of the event's professional is left out.
    void participantesDeUnEvento()
    {
        const QDateTime diez(dia, QTime(10, 0));
        OA::datosEventos e = evento(1, dia, 3, QTime(10, 0), QTime(12, 0), "Atencion Grupal");
        e.eventoGrupal = 1;

        Mujeres mujeres;
        // Adds the appointment to the woman's list, creating her the first time, and returns it so
        // the same record also goes into the day's list.
        auto anadir = [&](quint64 id, const QString &nombre, const OA::datosCita &c) {
            OA::datosMujer m = mujeres.value(id, pruebas::mujer(id, nombre));
            m.citas << c;
            mujeres.insert(id, m);
            return c;
        };
        QList<OA::datosCita> citasDia;
        // Ana at 10:00 with group 1 and professional 3 matches. Bea starts at 10:30, Cris is in
        // group 0, and Dora belongs to professional 5.
        citasDia << anadir(1, "Ana", citaGrupal(1, diez, 3, 1));
        citasDia << anadir(2, "Bea", citaGrupal(2, diez.addSecs(1800), 3, 1));
        citasDia << anadir(3, "Cris", citaGrupal(3, diez, 3, 0));
        citasDia << anadir(4, "Dora", citaGrupal(4, diez, 5, 1));
        // Ana's same appointment a second time means she is listed twice; duplicates are not
        // merged.
        citasDia << anadir(1, "Ana", citaGrupal(1, diez, 3, 1));
        // The appointment of an unknown woman, id 99, is skipped.
        citasDia << citaGrupal(99, diez, 3, 1);

        auto nombres = [](const QList<OA::datosMujer> &lista) {
            QStringList n;
            for (const auto &m : lista)
                n << m.nombre;
            return n;
        };
        QCOMPARE(nombres(participantes(citasDia, e, mujeres, 2)), (QStringList{"Ana", "Ana"}));
        // citaDelEvento finds a woman's appointment for the event. Dora matches in group and time
        // but is of professional 5, so she has none.
        QCOMPARE(citaDelEvento(mujeres.value(1), e)->fechaCita, diez);
        QVERIFY(!citaDelEvento(mujeres.value(4), e));

        e.eventoGrupal = 2;
        e.eventoOtro = "Taller";
        citasDia.clear();
        mujeres.clear();
        citasDia << anadir(5, "Eva", citaGrupal(5, diez, 3, 2, "Taller"));
        citasDia << anadir(6, "Fe", citaGrupal(6, diez, 3, 2, "Costura"));
        // Gala's free name equals the event's comment rather than its "Taller", yet she is
        // expected among the participants, while Fe with "Costura" is not.
        citasDia << anadir(7, "Gala", citaGrupal(7, diez, 3, 2, "Atencion Grupal"));
        QCOMPARE(nombres(participantes(citasDia, e, mujeres, 2)), (QStringList{"Eva", "Gala"}));
    }

    void nombreDelEvento()
    {
        OA::datosEventos e = evento(1, dia, 3, QTime(10, 0), QTime(12, 0), "Atencion Grupal");
        e.eventoGrupal = 2;
        e.eventoOtro = "Taller";
        // A group comment gets " - " and the group name: for code 2 the free name, and for the
        // unknown code 40 nothing after the dash.
        QCOMPARE(nombreEvento(e, grupos, 2), QString("Atencion Grupal - Taller"));
        e.eventoGrupal = 1;
        QCOMPARE(nombreEvento(e, grupos, 2), QString("Atencion Grupal - Autoestima"));
        e.eventoGrupal = 40;
        QCOMPARE(nombreEvento(e, grupos, 2), QString("Atencion Grupal - "));
        // Any other comment is the name as it is.
        e.comentario = "Reunion";
        QCOMPARE(nombreEvento(e, grupos, 2), QString("Reunion"));

        QList<OA::datosMujer> mujeres{pruebas::mujer(1), pruebas::mujer(2), pruebas::mujer(3)};
        mujeres[0].email = "a@x.es";
        mujeres[2].email = "c@x.es";
        // Women without an address are skipped, and the order of the others is kept.
        QCOMPARE(direcciones(mujeres), (QStringList{"a@x.es", "c@x.es"}));
    }
};

// No application object is created; these rules need none.
QTEST_APPLESS_MAIN(tst_reglasCalendario)
#include "tst_reglasCalendario.moc"
