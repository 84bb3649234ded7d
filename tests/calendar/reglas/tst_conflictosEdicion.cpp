// The box of an appointment or event edit refused because another
// workstation changed the same fields: from three copies of one row (as
// loaded, with her change, as stored with the other's change) the store's
// merge names the fields in conflict, and each gets one line with the form's
// label and the stored value as the program names it.

#include <QtTest>

#include "calendar/reglas/conflictosEdicion.h"
#include "store/tablasCampos.h"

#include <functional>

using OA = objetoAuxiliar;
using CambioCita = std::function<void(OA::datosCita &)>;
using CambioEvento = std::function<void(OA::datosEventos &)>;

// Registering the std::function aliases lets the lambdas serve as data columns for QFETCH.
Q_DECLARE_METATYPE(CambioCita)
Q_DECLARE_METATYPE(CambioEvento)

namespace {

// Code 9, used in one row, is absent from this list, so that value is expected to be shown as its
// number.
const QMap<int, QString> profesionales{{0, "Desconocido"}, {1, "Psicologa"}, {2, "Abogada"}};
// Group names by code; the conflict lines use them to name the stored group.
const QMap<int, QString> grupos{
    {0, "Desconocido"}, {1, "Grupo Psicosocial"}, {2, "Grupo Empleo"}, {3, "Otro Grupo"}};

// The copy as loaded. Each row's two changes are applied to copies of it, and every field is set
// so that a change on either side differs from it.
OA::datosCita citaCargada()
{
    OA::datosCita c;
    c.indexDB = 40;
    c.id = 1700000001000ULL;
    c.fechaCreacion = QDate(2024, 2, 1);
    c.fechaCita = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
    c.profesional = 1;
    c.tipoCita = OA::Atencion_Crisis;
    c.tipoCitaOtra = "otra";
    c.tipoCitaGrupal = 0;
    c.acude = OA::Desconocido;
    c.seguimiento = "Primera sesion";
    c.modalidadCita = OA::Presencial;
    c.comentarioEmergencia = "comentario";
    c.emergenciaVG = 1;
    c.valoracionRiesgo = OA::Riesgo_Bajo;
    c.citaConjunta = 0;
    c.observaciones = "obs";
    return c;
}

// The event as loaded, with a white colour. Priority and group are left at their defaults, so one
// row can change the priority on the other side only.
OA::datosEventos eventoCargado()
{
    OA::datosEventos e;
    e.indexDB = 12;
    e.fecha = QDate(2024, 3, 10);
    e.horaInicio = QTime(9, 0);
    e.horaFin = QTime(10, 0);
    e.profesional = 1;
    e.comentario = "Taller";
    e.color = QColor(Qt::white);
    return e;
}

} // namespace

// Each data row describes two edits of the same loaded record. The test merges them and compares
// the lines built for the conflicting fields.
class tst_conflictosEdicion : public QObject
{
    Q_OBJECT

private slots:
    // She changed what `suyo` sets, the other workstation stored what `otro`
    // sets since she loaded it.
    void cita_data()
    {
        QTest::addColumn<CambioCita>("suyo");
        QTest::addColumn<CambioCita>("otro");
        QTest::addColumn<QStringList>("lineas");
        // Both sides append different text to the follow-up, so it conflicts; the line shows the
        // stored text, meaning the other workstation's.
        QTest::newRow("seguimiento") << CambioCita([](OA::datosCita &c) { c.seguimiento += " A1"; })
                                     << CambioCita([](OA::datosCita &c) { c.seguimiento += " B3"; })
                                     << QStringList{"Seguimiento: Primera sesion B3"};
        QTest::newRow("acude") << CambioCita([](OA::datosCita &c) { c.acude = OA::No; })
                               << CambioCita([](OA::datosCita &c) { c.acude = OA::Si; })
                               << QStringList{"Acude a la Cita: Si"};
        // The stored appointment type appears by its readable name, "Atencion Especializada".
        QTest::newRow("tipo de cita, con su nombre")
            << CambioCita([](OA::datosCita &c) { c.tipoCita = OA::Seguimiento; })
            << CambioCita([](OA::datosCita &c) { c.tipoCita = OA::Atencion_Especializada; })
            << QStringList{"Tipo de Cita: Atencion Especializada"};
        // Date and time are shown as dd/MM/yyyy HH:mm; 7 March at 16:45 is the stored value.
        QTest::newRow("fecha y hora de la cita") << CambioCita([](OA::datosCita &c) {
            c.fechaCita = c.fechaCita.addDays(1);
        }) << CambioCita([](OA::datosCita &c) {
            c.fechaCita = QDateTime(QDate(2024, 3, 7), QTime(16, 45));
        }) << QStringList{"Fecha Proxima Cita: 07/03/2024 16:45"};
        // The stored date is null, which is shown as "(sin fecha)". listaEspera changed on the
        // stored side only, so it gives no line.
        QTest::newRow("cita pasada a lista de espera, sin fecha")
            << CambioCita([](OA::datosCita &c) { c.fechaCita = c.fechaCita.addDays(1); })
            << CambioCita([](OA::datosCita &c) {
                   c.listaEspera = true;
                   c.fechaCita = QDateTime();
               })
            << QStringList{"Fecha Proxima Cita: (sin fecha)"};
        // The creation date is shown as dd/MM/yyyy.
        QTest::newRow("fecha de creacion")
            << CambioCita([](OA::datosCita &c) { c.fechaCreacion = QDate(2024, 2, 3); })
            << CambioCita([](OA::datosCita &c) { c.fechaCreacion = QDate(2024, 2, 2); })
            << QStringList{"Fecha de Creacion Cita: 02/02/2024"};
        // The stored professional 2 is named from the list as "Abogada".
        QTest::newRow("profesional de la lista")
            << CambioCita([](OA::datosCita &c) { c.profesional = 0; })
            << CambioCita([](OA::datosCita &c) { c.profesional = 2; })
            << QStringList{"Tipo de Profesional: Abogada"};
        // Code 9 is not in the list, so the line shows the number itself.
        QTest::newRow("profesional que la lista no tiene")
            << CambioCita([](OA::datosCita &c) { c.profesional = 2; })
            << CambioCita([](OA::datosCita &c) { c.profesional = 9; })
            << QStringList{"Tipo de Profesional: 9"};
        // The stored group 1 is named from grupos.
        QTest::newRow("grupo") << CambioCita([](OA::datosCita &c) { c.tipoCitaGrupal = 2; })
                               << CambioCita([](OA::datosCita &c) { c.tipoCitaGrupal = 1; })
                               << QStringList{"Tipo de Cita Grupal: Grupo Psicosocial"};
        QTest::newRow("modalidad")
            << CambioCita([](OA::datosCita &c) { c.modalidadCita = OA::Telematica; })
            << CambioCita([](OA::datosCita &c) { c.modalidadCita = OA::Desconocida_Modalidad; })
            << QStringList{"Modalidad de la Cita: Desconocida Modalidad"};
        // Emergency code 9 has no name, so its number is shown.
        QTest::newRow("emergencia sin nombre")
            << CambioCita([](OA::datosCita &c) { c.emergenciaVG = OA::Emergencia_VG; })
            << CambioCita([](OA::datosCita &c) { c.emergenciaVG = 9; })
            << QStringList{"Emergencia VG: 9"};
        QTest::newRow("riesgo") << CambioCita([](OA::datosCita &c) {
            c.valoracionRiesgo = OA::Riesgo_Alto;
        }) << CambioCita([](OA::datosCita &c) { c.valoracionRiesgo = OA::Riesgo_Medio; })
                                << QStringList{"Valoracion Riesgo Suicida: Riesgo Medio"};
        QTest::newRow("cita conjunta")
            << CambioCita([](OA::datosCita &c) { c.citaConjunta = OA::Conjunta; })
            << CambioCita([](OA::datosCita &c) { c.citaConjunta = OA::Solo_Madre; })
            << QStringList{"Tipo de Cita que afecta a los Menores: Solo Madre"};
        // Three text fields conflict. A cleared stored value shows as "(vacío)", and markup is
        // passed through unchanged. The lines follow the form's order, not the order in which the
        // fields were set.
        QTest::newRow("textos, uno vaciado, otro con marcas")
            << CambioCita([](OA::datosCita &c) {
                   c.observaciones = "mias";
                   c.tipoCitaOtra = "mia";
                   c.comentarioEmergencia = "mio";
               })
            << CambioCita([](OA::datosCita &c) {
                   c.observaciones.clear();
                   c.tipoCitaOtra = "<b>suya</b>";
                   c.comentarioEmergencia = "suyo";
               })
            << QStringList{"Comentario Emergencia: suyo", "Tipo de Cita Otro: <b>suya</b>",
                           "Observaciones de la Cita: (vacío)"};
        // These are set as follow-up, attendance, professional, but the lines come out as
        // professional, attendance, follow-up, which is the form's order. Professional 0 is named
        // "Desconocido" from the list.
        QTest::newRow("varios, en el orden del formulario")
            << CambioCita([](OA::datosCita &c) {
                   c.seguimiento = "mio";
                   c.acude = OA::No;
                   c.profesional = 2;
               })
            << CambioCita([](OA::datosCita &c) {
                   c.seguimiento = "suyo";
                   c.acude = OA::Si;
                   c.profesional = 0;
               })
            << QStringList{"Tipo de Profesional: Desconocido", "Acude a la Cita: Si",
                           "Seguimiento: suyo"};
        // The two sides changed different fields, so the merge reports no conflict and there are
        // no lines.
        QTest::newRow("campos distintos")
            << CambioCita([](OA::datosCita &c) { c.seguimiento += " A1"; })
            << CambioCita([](OA::datosCita &c) { c.observaciones = "suyas"; }) << QStringList{};
        // Both sides stored the same value, which is not counted as a conflict.
        QTest::newRow("el mismo valor")
            << CambioCita([](OA::datosCita &c) { c.acude = OA::Si; })
            << CambioCita([](OA::datosCita &c) { c.acude = OA::Si; }) << QStringList{};
    }

    // Her change goes on one copy and the other workstation's on another. fusionar compares both
    // against the loaded copy, and the field names in conflict are then read from the stored copy
    // alone.
    void cita()
    {
        QFETCH(CambioCita, suyo);
        QFETCH(CambioCita, otro);
        QFETCH(QStringList, lineas);
        const OA::datosCita cargada = citaCargada();
        OA::datosCita suya = cargada, guardada = cargada;
        suyo(suya);
        otro(guardada);
        const auto fusion = tablasCampos::fusionar(cargada, suya, guardada);
        QCOMPARE(conflictosEdicion::valoresGuardados(fusion.enConflicto, guardada, profesionales,
                                                     grupos),
                 lineas);
    }

    void evento_data()
    {
        QTest::addColumn<CambioEvento>("suyo");
        QTest::addColumn<CambioEvento>("otro");
        QTest::addColumn<QStringList>("lineas");
        // Markup in the stored comment is kept as is in the line.
        QTest::newRow("comentario")
            << CambioEvento([](OA::datosEventos &e) { e.comentario = "aqui"; })
            << CambioEvento([](OA::datosEventos &e) { e.comentario = "<i>alli</i>"; })
            << QStringList{"Comentarios: <i>alli</i>"};
        // A stored comment that was cleared shows as "(vacío)".
        QTest::newRow("comentario vaciado")
            << CambioEvento([](OA::datosEventos &e) { e.comentario = "aqui"; })
            << CambioEvento([](OA::datosEventos &e) { e.comentario.clear(); })
            << QStringList{"Comentarios: (vacío)"};
        QTest::newRow("fecha") << CambioEvento([](OA::datosEventos &e) {
            e.fecha = QDate(2024, 3, 11);
        }) << CambioEvento([](OA::datosEventos &e) { e.fecha = QDate(2024, 3, 12); })
                               << QStringList{"Fecha: 12/03/2024"};
        // The end moves with the start: the stored length is shown too.
        QTest::newRow("hora de inicio") << CambioEvento([](OA::datosEventos &e) {
            e.horaInicio = QTime(8, 15);
            e.horaFin = QTime(9, 15);
        }) << CambioEvento([](OA::datosEventos &e) {
            // The stored start is 08:30 with end 09:45, so the length is 75 minutes; that is not a
            // whole hour, so it is shown in minutes.
            e.horaInicio = QTime(8, 30);
            e.horaFin = QTime(9, 45);
        }) << QStringList{"Hora Inicio: 08:30", "Duracion: 75 Minutos"};
        // She moved only the end, and the other side moved start and end. Only the length
        // conflicts: 10:00 to 11:00 is 60 minutes, shown in the singular as "1 Hora". The start
        // gives no line.
        QTest::newRow("una hora") << CambioEvento([](OA::datosEventos &e) {
            e.horaFin = QTime(9, 45);
        }) << CambioEvento([](OA::datosEventos &e) {
            e.horaInicio = QTime(10, 0);
            e.horaFin = QTime(11, 0);
        }) << QStringList{"Duracion: 1 Hora"};
        // A stored end of 11:00 from 09:00 is 120 minutes, shown as "2 Horas" in the plural.
        QTest::newRow("duracion en horas")
            << CambioEvento([](OA::datosEventos &e) { e.horaFin = QTime(9, 45); })
            << CambioEvento([](OA::datosEventos &e) { e.horaFin = QTime(11, 0); })
            << QStringList{"Duracion: 2 Horas"};
        QTest::newRow("profesional") << CambioEvento([](OA::datosEventos &e) { e.profesional = 0; })
                                     << CambioEvento([](OA::datosEventos &e) { e.profesional = 2; })
                                     << QStringList{"Tipo Profesional: Abogada"};
        // The stored group 3 is named "Otro Grupo" from the list, and its free name gets a line of
        // its own.
        QTest::newRow("grupo y su nombre libre") << CambioEvento([](OA::datosEventos &e) {
            e.eventoGrupal = 1;
            e.eventoOtro = "Taller A";
        }) << CambioEvento([](OA::datosEventos &e) {
            e.eventoGrupal = 3;
            e.eventoOtro = "Taller B";
        }) << QStringList{"Tipo Evento Grupal: Otro Grupo", "Citra Grupal Otro: Taller B"};
        // The colour is shown as #rrggbb, so QColor(0, 128, 0) appears as "#008000", and it comes
        // before the comment line.
        QTest::newRow("color y comentario, en el orden del formulario") << CambioEvento(
            [](OA::datosEventos &e) {
                e.comentario = "aqui";
                e.color = QColor(255, 0, 0);
            }) << CambioEvento([](OA::datosEventos &e) {
            e.comentario = "alli";
            e.color = QColor(0, 128, 0);
        }) << QStringList{"Color Evento: #008000", "Comentarios: alli"};
        // One stored column holds the comment, colour, group and priority:
        // different ones of them changed on each side clash in none.
        QTest::newRow("partes distintas del comentario") << CambioEvento([](OA::datosEventos &e) {
            e.comentario = "aqui";
        }) << CambioEvento([](OA::datosEventos &e) {
            e.color = QColor(0, 128, 0);
            e.prioridad = 1;
        }) << QStringList{};
        // A date change against a comment change touches different fields, so there is no line.
        QTest::newRow("campos distintos")
            << CambioEvento([](OA::datosEventos &e) { e.fecha = QDate(2024, 3, 11); })
            << CambioEvento([](OA::datosEventos &e) { e.comentario = "alli"; }) << QStringList{};
    }

    // Same three-copy steps as cita, for an event record.
    void evento()
    {
        QFETCH(CambioEvento, suyo);
        QFETCH(CambioEvento, otro);
        QFETCH(QStringList, lineas);
        const OA::datosEventos cargado = eventoCargado();
        OA::datosEventos suyoEvento = cargado, guardado = cargado;
        suyo(suyoEvento);
        otro(guardado);
        const auto fusion = tablasCampos::fusionar(cargado, suyoEvento, guardado);
        QCOMPARE(conflictosEdicion::valoresGuardados(fusion.enConflicto, guardado, profesionales,
                                                     grupos),
                 lineas);
    }

    // Names the form does not show give no line.
    void columnasDesconocidas()
    {
        // The conflict names are given directly, without a merge; for an event, none of these
        // three names produces a line.
        QCOMPARE(conflictosEdicion::valoresGuardados({"indexDB", "otra", "comentarios.otra"},
                                                     eventoCargado(), profesionales, grupos),
                 QStringList{});
        // For an appointment, indexDB and "comentarios" produce no line either.
        QCOMPARE(conflictosEdicion::valoresGuardados({"indexDB", "comentarios"}, citaCargada(),
                                                     profesionales, grupos),
                 QStringList{});
    }
};

// No QApplication is needed; only functions on records are called.
QTEST_APPLESS_MAIN(tst_conflictosEdicion)
#include "tst_conflictosEdicion.moc"
