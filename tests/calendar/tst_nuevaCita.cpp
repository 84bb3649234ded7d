// The appointment dialog through its widgets: the enabling and visibility
// rules (also in the order a loaded appointment runs them), the follow-up
// field by user, the refusals, a new appointment stored and handed back with
// its change lines, an edit of the same row, modality 2 kept, a forced store
// failure and a retry, another workstation keeping the database busy, a woman
// booked whatever this workstation last read of
// her, the calendar picker's date and hour, Cancelar and the e-mail link.

#include <QtTest>
#include <QCalendarWidget>
#include <QComboBox>
#include <QSqlQuery>
#include <QUrlQuery>

#include "bloqueoEscritura.h"
#include "calendar/CalendarioMujeres.h"
#include "calendar/nuevaCita.h"
#include "entornoPruebas.h"
#include "registrosPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::escribir;
using pruebas::leer;
using pruebas::pulsar;
using Cambio = std::function<void(OA::datosCita &)>;

Q_DECLARE_METATYPE(Cambio)

namespace {

const quint64 idAna = 1700000002000ULL;
const int psicologa = 3; // "Psicologa 1"

// The ten widgets that the kind, group and emergency rules show and hide.
const QStringList camposTipo{"labelCitaOtro",
                             "tipoCitaOtro",
                             "labelGrupal",
                             "tipoGrupal",
                             "comentarioEmergenciaLabel",
                             "comentarioEmergenciaBox",
                             "emergenciaVGLabel",
                             "emergenciaVGBox",
                             "valoracionSuicidaLabel",
                             "valoracionSuicidaBox"};

QStringList visibles(QWidget *d)
{
    QStringList nombres;
    for (const QString &n : camposTipo)
        if (pruebas::widget<QWidget>(d, n)->isVisibleTo(d))
            nombres << n;
    return nombres;
}

// Exactly `vistos` of the ten are shown, and the calendar button is enabled
// as `calendario` says.
void comprobarCampos(QWidget *d, const QStringList &vistos, bool calendario)
{
    QStringList esperados;
    for (const QString &n : camposTipo)
        if (vistos.contains(n))
            esperados << n;
    QCOMPARE(visibles(d), esperados);
    QCOMPARE(pruebas::widget<QWidget>(d, "calendarView")->isEnabled(), calendario);
}

// Runs steps on the dialog: "espera" clicks the waiting-list box, "lista:texto"
// chooses the item of a list.
void aplicar(QWidget *d, const QStringList &pasos)
{
    for (const QString &paso : pasos) {
        if (paso == "espera") {
            pulsar(d, "listaEsperaCheck");
            continue;
        }
        const int dos = paso.indexOf(':');
        escribir(d, paso.left(dos), paso.mid(dos + 1));
    }
}

OA::datosCita guardada(int indexDB)
{
    OA::datosCita c = pruebas::cita(idAna, QDateTime(QDate::currentDate().addDays(3), QTime(9, 30)),
                                    psicologa, false, QDate(2024, 2, 1));
    c.indexDB = indexDB;
    c.estadoEnBaseDatos = 0;
    c.tipoCita = OA::Primera_Atencion;
    c.valoracionRiesgo = 1;
    return c;
}

// The stored appointments of the professional, as the calendar query reads them.
QList<OA::datosCita> citasGuardadas(Settings *s, int profesional = psicologa)
{
    QList<OA::datosCita> citas;
    for (const QVariant &v :
         s->consultaCalendario(Settings::CitasProfesional, profesional, QDate(2000, 1, 1)))
        citas << v.value<OA::datosCita>();
    return citas;
}

OA::datosCita citaGuardada(Settings *s, int indexDB, int profesional = psicologa)
{
    for (const OA::datosCita &c : citasGuardadas(s, profesional))
        if (c.indexDB == indexDB)
            return c;
    return OA::datosCita();
}

int filasCitas(QSqlDatabase aparte)
{
    QSqlQuery q(aparte);
    return q.exec("SELECT COUNT(*) FROM Citas") && q.next() ? q.value(0).toInt() : -1;
}

// The change lines logged after the first `desde` lines of the log.
QStringList cambiosLog(const pruebas::EntornoSettings &e, int desde)
{
    QStringList textos;
    const QStringList lineas = e.lineasLog().mid(desde);
    for (const QString &l : lineas)
        if (l.contains("[ MODIFICACION DATOS ] - Modificado "))
            textos << l.mid(l.indexOf("Modificado "));
    return textos;
}

OA::datosCita emitida(const QSignalSpy &espia)
{
    return espia.isEmpty() ? OA::datosCita() : espia.last().at(0).value<OA::datosCita>();
}

// Confirms the shown dialog expecting one box with `mensaje`, answered with
// OK, after which the dialog is still open and has emitted nothing.
void confirmarConAviso(nuevaCita &d, const QSignalSpy &espia, const QString &mensaje)
{
    pruebas::ConductorDialogos conductor;
    conductor.responderMensaje();
    pulsar(&d, "addButton");
    QVERIFY(conductor.esperarTerminado());
    QCOMPARE(conductor.mensajes, QStringList{mensaje});
    QVERIFY(conductor.inesperados.isEmpty());
    QVERIFY(espia.isEmpty());
    QVERIFY(d.isVisible());
}

const QString errorFecha
    = "Error Fecha | Por favor asegurese que ha seleccionado Tipo de Profesional y Fecha Correcta";
const QString errorTipo
    = "Error Tipo de Cita | Por favor asegurese que ha seleccionado el Tipo de Cita";
const QString errorGuardar = "Error al Guardar la Fecha | Vuelva a guardar la fecha, si sigue "
                             "dando error, por favor, intentelo mas tarde.";

} // namespace

class tst_nuevaCita : public QObject
{
    Q_OBJECT

    // One controller for the whole run (it owns the default connection), and
    // a second connection of its own, as another workstation would have.
    std::unique_ptr<pruebas::EntornoSettings> entorno;
    QSqlDatabase aparte;

    Settings *settings() const { return entorno->settings(); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<OA::datosCita>();
        entorno.reset(
            new pruebas::EntornoSettings(OA::User, pruebas::tipoInstalacionPrueba(), psicologa));
        aparte = entorno->conexionAparte();
    }
    void cleanup() { entorno->iniciarSesion(OA::User, psicologa); }
    void cleanupTestCase()
    {
        aparte = QSqlDatabase();
        entorno.reset();
    }

    // The rules as the user meets them, step by step.
    void reglasDeLosCampos_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("vistos");
        QTest::addColumn<bool>("calendario");

        const QString p1 = "tipoProfesionalBox:Psicologa 1";
        const QString p0 = "tipoProfesionalBox:Desconocido";
        const QStringList grupo{"labelGrupal", "tipoGrupal"};
        const QStringList otro{"labelCitaOtro", "tipoCitaOtro"};
        const QStringList crisis{"comentarioEmergenciaLabel", "comentarioEmergenciaBox",
                                 "emergenciaVGLabel", "emergenciaVGBox"};
        const QStringList riesgo{"valoracionSuicidaLabel", "valoracionSuicidaBox"};
        const QString suicida = "emergenciaVGBox:Ideacion/Conducta Suicida";

        QTest::newRow("al abrir") << QStringList() << QStringList() << false;
        QTest::newRow("profesional") << QStringList{p1} << QStringList() << true;
        QTest::newRow("profesional 0 otra vez") << QStringList{p1, p0} << QStringList() << false;
        QTest::newRow("espera marcada") << QStringList{p1, "espera"} << QStringList() << false;
        QTest::newRow("profesional tras la espera")
            << QStringList{"espera", p1} << QStringList() << true;
        QTest::newRow("espera quitada")
            << QStringList{p1, "espera", "espera"} << QStringList() << true;
        QTest::newRow("espera quitada sin profesional")
            << QStringList{"espera", "espera"} << QStringList() << false;
        QTest::newRow("grupal") << QStringList{"tipoCitaBox:Atencion Grupal"} << grupo << false;
        QTest::newRow("otro") << QStringList{"tipoCitaBox:Otro"} << otro << false;
        QTest::newRow("crisis") << QStringList{"tipoCitaBox:Atencion Crisis"} << crisis << false;
        QTest::newRow("crisis suicida")
            << QStringList{"tipoCitaBox:Atencion Crisis", suicida} << (crisis + riesgo) << false;
        QTest::newRow("vuelta a crisis con suicida ya elegida")
            << QStringList{"tipoCitaBox:Atencion Crisis", suicida, "tipoCitaBox:Seguimiento",
                           "tipoCitaBox:Atencion Crisis"}
            << crisis << false;
        QTest::newRow("otro grupo")
            << QStringList{"tipoCitaBox:Atencion Grupal", "tipoGrupal:Otro Grupo"} << (otro + grupo)
            << false;
        QTest::newRow("otro grupo y luego otro grupo no")
            << QStringList{"tipoCitaBox:Atencion Grupal", "tipoGrupal:Otro Grupo",
                           "tipoGrupal:Aula Cafe"}
            << grupo << false;
        QTest::newRow("otro tipo lo oculta todo")
            << QStringList{"tipoCitaBox:Atencion Grupal", "tipoGrupal:Otro Grupo",
                           "tipoCitaBox:Primera Atencion"}
            << QStringList() << false;
    }
    void reglasDeLosCampos()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QStringList, vistos);
        QFETCH(bool, calendario);
        nuevaCita d(QString::number(idAna), settings());
        QCOMPARE(d.windowTitle(), QString("Nueva Cita"));
        QCOMPARE(leer(&d, "addButton"), QString("Agregar Cita"));
        aplicar(&d, pasos);
        comprobarCampos(&d, vistos, calendario);
        QVERIFY(!pruebas::widget<QWidget>(&d, "fechaProximaCita")->isEnabled());
    }

    // Loading runs the same rules in its fixed order: the group list's after
    // the kind's, the emergency kind's last, the waiting list at the end.
    void reglasAlCargar_data()
    {
        QTest::addColumn<Cambio>("cambio");
        QTest::addColumn<QStringList>("vistos");
        QTest::addColumn<bool>("calendario");
        QTest::newRow("profesional elegido")
            << Cambio([](OA::datosCita &) {}) << QStringList() << true;
        QTest::newRow("profesional 0")
            << Cambio([](OA::datosCita &c) { c.profesional = 0; }) << QStringList() << false;
        QTest::newRow("en lista de espera")
            << Cambio([](OA::datosCita &c) { c.listaEspera = true; }) << QStringList() << false;
        QTest::newRow("otro con grupo 3") << Cambio([](OA::datosCita &c) {
            c.tipoCita = OA::Otro;
            c.tipoCitaGrupal = 3;
        }) << QStringList() << true;
        QTest::newRow("otro con grupo 0") << Cambio([](OA::datosCita &c) { c.tipoCita = OA::Otro; })
                                          << QStringList{"labelCitaOtro", "tipoCitaOtro"} << true;
        QTest::newRow("grupal con otro grupo") << Cambio([](OA::datosCita &c) {
            c.tipoCita = OA::Atencion_grupal;
            c.tipoCitaGrupal = 5;
        }) << QStringList{"labelCitaOtro", "tipoCitaOtro", "labelGrupal", "tipoGrupal"}
                                               << true;
        QTest::newRow("suicida sin crisis")
            << Cambio([](OA::datosCita &c) { c.emergenciaVG = 2; })
            << QStringList{"valoracionSuicidaLabel", "valoracionSuicidaBox"} << true;
    }
    void reglasAlCargar()
    {
        QFETCH(Cambio, cambio);
        QFETCH(QStringList, vistos);
        QFETCH(bool, calendario);
        OA::datosCita c = guardada(70);
        cambio(c);
        nuevaCita d(QString(), settings());
        const int antes = entorno->lineasLog().size();
        d.cargarCita(c);
        QVERIFY(entorno->lineasLog().mid(antes).join('\n').contains(
            "[ CONSULTA EXPEDIENTE ] - Consulta valores de la Cita: 70"));
        QCOMPARE(d.windowTitle(), QString("Actualizar datos de la cita"));
        QCOMPARE(leer(&d, "addButton"), QString("Actualizar Cita"));
        QCOMPARE(leer(&d, "idBox"), QString::number(idAna));
        comprobarCampos(&d, vistos, calendario);
    }

    // The follow-up field is hidden from limited, read-only and failed users
    // and from the "Otros" professional; a hidden text is stored back as loaded.
    void seguimientoSegunUsuario_data()
    {
        QTest::addColumn<int>("tipoUsuario");
        QTest::addColumn<int>("profesional");
        QTest::addColumn<bool>("visto");
        QTest::newRow("usuario") << int(OA::User) << psicologa << true;
        QTest::newRow("limitado") << int(OA::Limit) << psicologa << false;
        QTest::newRow("lectura") << int(OA::View) << psicologa << false;
        QTest::newRow("otros") << int(OA::User) << 10 << false;
    }
    void seguimientoSegunUsuario()
    {
        QFETCH(int, tipoUsuario);
        QFETCH(int, profesional);
        QFETCH(bool, visto);
        entorno->iniciarSesion(quint8(tipoUsuario), profesional);
        nuevaCita d(QString::number(idAna), settings());
        QCOMPARE(pruebas::widget<QWidget>(&d, "seguimientoText")->isVisibleTo(&d), visto);
        QCOMPARE(pruebas::widget<QWidget>(&d, "label_Seguimiento")->isVisibleTo(&d), visto);
        if (tipoUsuario != OA::Limit)
            return;
        // A limited user may still book: the hidden notes go back unchanged.
        OA::datosCita c = guardada(0);
        c.estadoEnBaseDatos = 1;
        c.seguimiento = "a <b>negrita</b> & \"mas\"";
        const int clave = settings()->guardarCita(c);
        QVERIFY(clave > 0);
        c.indexDB = clave;
        c.estadoEnBaseDatos = 0;
        nuevaCita edicion(QString(), settings());
        edicion.cargarCita(c);
        QSignalSpy espia(&edicion, &nuevaCita::addCita);
        pulsar(&edicion, "addButton");
        QCOMPARE(espia.size(), 1);
        QCOMPARE(emitida(espia).seguimiento, c.seguimiento);
        QCOMPARE(citaGuardada(settings(), clave).seguimiento, c.seguimiento);
    }

    // The refusals: no date readiness first, then no kind; nothing stored,
    // nothing emitted, no line logged, the dialog open.
    void rechazos_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("mensaje");
        const QString p1 = "tipoProfesionalBox:Psicologa 1";
        const QString tipo = "tipoCitaBox:Primera Atencion";
        QTest::newRow("sin profesional ni tipo") << QStringList() << errorFecha;
        QTest::newRow("sin profesional") << QStringList{tipo} << errorFecha;
        QTest::newRow("en espera") << QStringList{p1, tipo, "espera"} << errorFecha;
        QTest::newRow("profesional vuelto a 0")
            << QStringList{p1, tipo, "tipoProfesionalBox:Desconocido"} << errorFecha;
        QTest::newRow("sin tipo") << QStringList{p1} << errorTipo;
    }
    void rechazos()
    {
        QFETCH(QStringList, pasos);
        QFETCH(QString, mensaje);
        nuevaCita d(QString::number(idAna), settings());
        d.show();
        aplicar(&d, pasos);
        QSignalSpy espia(&d, &nuevaCita::addCita);
        const int filas = filasCitas(aparte);
        const int lineas = entorno->lineasLog().size();
        confirmarConAviso(d, espia, mensaje);
        QCOMPARE(filasCitas(aparte), filas);
        QCOMPARE(entorno->lineasLog().size(), lineas);
    }

    // A new appointment, confirmed without the calendar: stored for today at
    // 00:00, handed back with its key and state 0, change lines in order.
    // Then loaded again and changed: the same row is updated.
    void nuevaYEditada()
    {
        nuevaCita d(QString::number(idAna), settings());
        aplicar(&d, {"tipoProfesionalBox:Psicologa 1", "tipoCitaBox:Primera Atencion"});
        escribir(&d, "observacionesCita", "primera visita");
        QSignalSpy espia(&d, &nuevaCita::addCita);
        QSignalSpy cancelada(&d, &nuevaCita::cancel);
        const int filas = filasCitas(aparte);
        const int lineas = entorno->lineasLog().size();
        pruebas::ConductorDialogos conductor;
        pulsar(&d, "addButton");
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(espia.size(), 1);
        QVERIFY(cancelada.isEmpty());
        const OA::datosCita nueva = emitida(espia);
        QVERIFY(nueva.indexDB > 0);
        QCOMPARE(nueva.estadoEnBaseDatos, 0);
        QCOMPARE(nueva.id, idAna);
        QCOMPARE(nueva.fechaCita, QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(nueva.fechaCreacion, QDate::currentDate());
        QCOMPARE(filasCitas(aparte), filas + 1);
        QCOMPARE(cambiosLog(*entorno, lineas),
                 (QStringList{"Modificado el estadoEnBaseDatos", "Modificado el id",
                              "Modificado la fecha de Creacion de la cita",
                              "Modificado la fecha de la cita", "Modificado el profesional",
                              "Modificado el tipo de cita", "Modificado la Valoracion Riesgo",
                              "Modificado las Observaciones de la Cita"}));
        const OA::datosCita leida = citaGuardada(settings(), nueva.indexDB);
        QCOMPARE(leida.indexDB, nueva.indexDB);
        QCOMPARE(leida.id, idAna);
        QCOMPARE(leida.tipoCita, int(OA::Primera_Atencion));
        QCOMPARE(leida.fechaCita, nueva.fechaCita);

        // The change: attendance and kind; the same row, updated.
        nuevaCita edicion(QString(), settings());
        edicion.cargarCita(nueva);
        aplicar(&edicion, {"acudeCitaBox:Si", "tipoCitaBox:Seguimiento"});
        QSignalSpy espiaEdicion(&edicion, &nuevaCita::addCita);
        const int lineasEdicion = entorno->lineasLog().size();
        pulsar(&edicion, "addButton");
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(espiaEdicion.size(), 1);
        QCOMPARE(emitida(espiaEdicion).indexDB, nueva.indexDB);
        QCOMPARE(emitida(espiaEdicion).estadoEnBaseDatos, 0);
        QCOMPARE(filasCitas(aparte), filas + 1);
        QCOMPARE(cambiosLog(*entorno, lineasEdicion),
                 (QStringList{"Modificado el estadoEnBaseDatos", "Modificado el tipo de cita",
                              "Modificado el si Acude"}));
        const OA::datosCita cambiada = citaGuardada(settings(), nueva.indexDB);
        QCOMPARE(cambiada.acude, int(OA::Si));
        QCOMPARE(cambiada.tipoCita, int(OA::Seguimiento));
        QCOMPARE(cambiada.fechaCita, nueva.fechaCita);
        QVERIFY(entorno->logContiene("Actualizando Cita: " + QString::number(nueva.indexDB)));
    }

    // Modality 2 is not offered: confirmed untouched it stays 2 (never -1);
    // a waiting-list appointment without date keeps having none.
    void codigosYFechasQueNoSeMuestran()
    {
        OA::datosCita c = guardada(0);
        c.estadoEnBaseDatos = 1;
        c.modalidadCita = OA::Desconocida_Modalidad;
        c.listaEspera = true;
        c.fechaCita = QDateTime();
        const int clave = settings()->guardarCita(c);
        QVERIFY(clave > 0);
        c.indexDB = clave;
        c.estadoEnBaseDatos = 0;

        nuevaCita d(QString(), settings());
        d.cargarCita(c);
        QCOMPARE(pruebas::widget<QComboBox>(&d, "modalidadCitaBox")->currentIndex(), -1);
        // Choosing the professional again makes the dialog ready, still waiting.
        aplicar(&d, {"tipoProfesionalBox:Psicologa 2", "tipoProfesionalBox:Psicologa 1"});
        QSignalSpy espia(&d, &nuevaCita::addCita);
        const int lineas = entorno->lineasLog().size();
        pulsar(&d, "addButton");
        QCOMPARE(espia.size(), 1);
        QCOMPARE(emitida(espia).modalidadCita, int(OA::Desconocida_Modalidad));
        QVERIFY(emitida(espia).fechaCita.isNull());
        QCOMPARE(cambiosLog(*entorno, lineas), QStringList{"Modificado el estadoEnBaseDatos"});
        QSqlQuery q(aparte);
        QVERIFY(
            q.exec("SELECT modalidadCita FROM Citas WHERE indexDB = " + QString::number(clave)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), int(OA::Desconocida_Modalidad));
    }

    // A woman stored by this workstation and booked straight away (no read in
    // between), or saved by another workstation since this one read her: the
    // appointment is stored, no box. A store that fails for her shows the
    // store's own box, never one about another workstation; a retry stores it.
    void mujerGuardadaYCitada_data()
    {
        QTest::addColumn<int>("n"); // which woman: each row stores one of its own
        QTest::addColumn<bool>("otroPuesto");
        QTest::addColumn<bool>("sinTabla");
        QTest::newRow("guardada aqui sin leer") << 1 << false << false;
        QTest::newRow("guardada en otro puesto") << 2 << true << false;
        QTest::newRow("guardada en otro puesto, el almacen falla") << 3 << true << true;
    }

    void mujerGuardadaYCitada()
    {
        QFETCH(int, n);
        QFETCH(bool, otroPuesto);
        QFETCH(bool, sinTabla);
        const quint64 id = idAna + 100 + quint64(n);
        QCOMPARE(settings()->guardarMujer(pruebas::mujerCompleta(id, 100 + n)),
                 OA::Mujer_Guardada_Correctamente);
        QVERIFY(!settings()->mapaMujeres.contains(id));
        std::unique_ptr<pruebas::EntornoSettings> otro;
        if (otroPuesto) {
            QVERIFY(!settings()->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
            otro = std::make_unique<pruebas::EntornoSettings>(
                OA::Admin, pruebas::tipoInstalacionPrueba(), 1, entorno->rutaBaseDatos());
            QVERIFY(!(*otro)->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
            OA::datosMujer suya = (*otro)->mapaMujeres.value(id);
            suya.estadoEnBaseDatos = 2;
            suya.municipio = QStringLiteral("Cambiado en otro puesto");
            QCOMPARE((*otro)->guardarMujer(suya), OA::Mujer_Guardada_Correctamente);
        }
        if (sinTabla)
            QVERIFY(QSqlQuery(aparte).exec("ALTER TABLE Citas RENAME TO CitasAparte"));

        nuevaCita d(QString::number(id), settings());
        d.show();
        aplicar(&d, {"tipoProfesionalBox:Psicologa 1", "tipoCitaBox:Seguimiento"});
        QSignalSpy espia(&d, &nuevaCita::addCita);
        if (sinTabla) {
            confirmarConAviso(d, espia, errorGuardar);
            QVERIFY(QSqlQuery(aparte).exec("ALTER TABLE CitasAparte RENAME TO Citas"));
        }
        const int antes = filasCitas(aparte);
        pruebas::ConductorDialogos conductor;
        pulsar(&d, "addButton");
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(espia.size(), 1);
        const OA::datosCita guardada = emitida(espia);
        QVERIFY(guardada.indexDB > 0);
        QCOMPARE(guardada.id, id);
        QCOMPARE(filasCitas(aparte), antes + 1);
        QCOMPARE(citaGuardada(settings(), guardada.indexDB).id, id);
    }

    // A store that fails (the table renamed by another connection, then a
    // user without the right): the box, the dialog open, nothing emitted, the
    // change lines written at each attempt; once it can be stored, the retry
    // inserts one row.
    void fallosDelAlmacen()
    {
        const int filas = filasCitas(aparte);
        const int tipoAntes = entorno->vecesEnLog("Modificado el tipo de cita");
        const int consultasAntes = entorno->vecesEnLog("Error al ejecutar la Query");
        QVERIFY(QSqlQuery(aparte).exec("ALTER TABLE Citas RENAME TO CitasAparte"));
        nuevaCita d(QString::number(idAna), settings());
        d.show();
        aplicar(&d, {"tipoProfesionalBox:Psicologa 1", "tipoCitaBox:Seguimiento"});
        QSignalSpy espia(&d, &nuevaCita::addCita);

        // The calendar queries fail too: the picker opens empty, no box.
        {
            pruebas::ConductorDialogos conductor;
            bool picker = false;
            conductor.responder([&](QWidget *w) {
                picker = qobject_cast<CalendarioMujeres *>(w) != nullptr;
                static_cast<QDialog *>(w)->reject();
            });
            pulsar(&d, "calendarView");
            QVERIFY(conductor.esperarTerminado());
            QVERIFY(picker);
            QCOMPARE(entorno->vecesEnLog("Error al ejecutar la Query"), consultasAntes + 1);
        }

        confirmarConAviso(d, espia, errorGuardar);
        QCOMPARE(entorno->vecesEnLog("Modificado el tipo de cita"), tipoAntes + 1);

        // The table back, the right gone: refused as a failure too.
        QVERIFY(QSqlQuery(aparte).exec("ALTER TABLE CitasAparte RENAME TO Citas"));
        entorno->iniciarSesion(OA::View, psicologa);
        confirmarConAviso(d, espia, errorGuardar);
        QCOMPARE(filasCitas(aparte), filas);

        entorno->iniciarSesion(OA::User, psicologa);
        pruebas::ConductorDialogos conductor;
        pulsar(&d, "addButton");
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(espia.size(), 1);
        QVERIFY(emitida(espia).indexDB > 0);
        QCOMPARE(filasCitas(aparte), filas + 1);
        QCOMPARE(entorno->vecesEnLog("Modificado el tipo de cita"), tipoAntes + 3);
    }

    // Another workstation keeps the database file locked past the wait (its
    // own save; its read, which the commit waits for): the box says so, the
    // dialog stays open with what was entered and nothing is stored; once the
    // other is done, the same confirmation stores the appointment.
    void otroPuestoUsandoLaBase_data()
    {
        QTest::addColumn<pruebas::BloqueoEscritura::Cerrojo>("cerrojo");
        QTest::newRow("otro guarda") << pruebas::BloqueoEscritura::Cerrojo::Escritura;
        QTest::newRow("otro lee") << pruebas::BloqueoEscritura::Cerrojo::Lectura;
    }
    void otroPuestoUsandoLaBase()
    {
        QFETCH(pruebas::BloqueoEscritura::Cerrojo, cerrojo);
        const int filas = filasCitas(aparte);
        nuevaCita d(QString::number(idAna), settings());
        d.show();
        aplicar(&d, {"tipoProfesionalBox:Psicologa 1", "tipoCitaBox:Seguimiento"});
        QSignalSpy espia(&d, &nuevaCita::addCita);
        {
            pruebas::BloqueoEscritura otro(entorno->rutaBaseDatos(), QString(),
                                           pruebas::BloqueoEscritura::Espera::NoSuelta, cerrojo);
            QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
            confirmarConAviso(
                d, espia,
                "Error al Guardar la Fecha | Otro puesto está usando la base de datos "
                "en este momento. No se ha guardado la cita: espere unos segundos y "
                "vuelva a intentarlo.");
            QVERIFY(otro.esperas() > 0);
        }
        QCOMPARE(leer(&d, "tipoCitaBox"), QStringLiteral("Seguimiento"));
        QCOMPARE(filasCitas(aparte), filas);

        pruebas::ConductorDialogos conductor;
        pulsar(&d, "addButton");
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(espia.size(), 1);
        QVERIFY(emitida(espia).indexDB > 0);
        QCOMPARE(filasCitas(aparte), filas + 1);
    }

    // The picker opens on the chosen professional; its date and hour fill the
    // dialog; closed without a pick it changes nothing.
    void fechaDelCalendario()
    {
        nuevaCita d(QString::number(idAna), settings());
        aplicar(&d, {"tipoProfesionalBox:Psicologa 2", "tipoCitaBox:Primera Atencion"});
        const QDate dia = QDate::currentDate().addDays(9);
        QString profesionalPicker;
        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            QVERIFY(qobject_cast<CalendarioMujeres *>(w));
            QCOMPARE(w->parentWidget(), nullptr);
            profesionalPicker = leer(w, "comboboxProfesionales");
            auto *mes = pruebas::widget<QCalendarWidget>(w, "calendarWidget");
            mes->setSelectedDate(dia);
            emit mes->clicked(dia);
            escribir(w, "horaCita", QTime(11, 45));
            pulsar(w, "seleccionarFecha");
        });
        pulsar(&d, "calendarView");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(profesionalPicker, QString("Psicologa 2"));
        const QString elegida = dia.toString("dd/MM/yyyy") + " 11:45";
        QCOMPARE(leer(&d, "fechaProximaCita"), elegida);

        conductor.cancelar();
        pulsar(&d, "calendarView");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(leer(&d, "fechaProximaCita"), elegida);

        QSignalSpy espia(&d, &nuevaCita::addCita);
        pulsar(&d, "addButton");
        QCOMPARE(conductor.inesperados, QStringList());
        QCOMPARE(espia.size(), 1);
        QCOMPARE(emitida(espia).fechaCita, QDateTime(dia, QTime(11, 45)));
        QCOMPARE(citaGuardada(settings(), emitida(espia).indexDB, 4).fechaCita,
                 QDateTime(dia, QTime(11, 45)));
    }

    // Cancelar emits cancel() and stores nothing; Escape emits nothing.
    void cancelar()
    {
        const int filas = filasCitas(aparte);
        nuevaCita d(QString::number(idAna), settings());
        d.cargarCita(guardada(71));
        d.show();
        QSignalSpy cancelada(&d, &nuevaCita::cancel);
        QSignalSpy espia(&d, &nuevaCita::addCita);
        pulsar(&d, "cancelarButton");
        QCOMPARE(cancelada.size(), 1);
        QVERIFY(!d.isVisible());

        nuevaCita otra(QString::number(idAna), settings());
        QSignalSpy otraCancelada(&otra, &nuevaCita::cancel);
        otra.show();
        QTest::keyClick(&otra, Qt::Key_Escape);
        QVERIFY(!otra.isVisible());
        QVERIFY(otraCancelada.isEmpty());
        QVERIFY(espia.isEmpty());
        QCOMPARE(filasCitas(aparte), filas);
    }

    // The link: the address from the women in memory, encoded so that it
    // adds no header; the subject with the Spanish month. No address, no link.
    void correo()
    {
        OA::datosMujer ana = pruebas::mujer(idAna, "Ana", "Uno");
        ana.email = "ana&bcc=otra@correo.es";
        settings()->mapaMujeres.insert(idAna, ana);
        OA::datosCita c = guardada(72);
        c.fechaCita = QDateTime(QDate(2025, 3, 5), QTime(9, 30));

        pruebas::CapturaUrls captura;
        nuevaCita d(QString(), settings());
        d.cargarCita(c);
        pulsar(&d, "enviarMail");
        QCOMPARE(captura.urls.size(), 1);
        const QUrl url = captura.urls.first();
        QCOMPARE(url.scheme(), QString("mailto"));
        const QUrlQuery consulta(url);
        QCOMPARE(consulta.queryItemValue("to", QUrl::FullyDecoded), ana.email);
        QVERIFY(!consulta.hasQueryItem("bcc"));
        QCOMPARE(consulta.queryItemValue("subject", QUrl::FullyDecoded),
                 QString("Cita 05 de marzo a las 09:30"));
        QCOMPARE(consulta.queryItems().size(), 2);

        settings()->mapaMujeres.remove(idAna);
        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje();
        pulsar(&d, "enviarMail");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes,
                 QStringList{"Error al buscar el Email | No existe un email valido asociado a "
                             "esta mujer."});
        QCOMPARE(captura.urls.size(), 1);
    }
};

QTEST_MAIN(tst_nuevaCita)
#include "tst_nuevaCita.moc"
