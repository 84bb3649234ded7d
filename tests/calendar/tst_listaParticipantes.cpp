// Tipos de instalacion: 0 3
// The participants of a group event: who the calendar gathers (group type,
// start time, the group's name), attendance bound to each appointment and only
// the changed ones written, the "Cerrar" question, blind-copy mail with the
// event in the subject, a failed store that keeps the dialog open, another
// workstation keeping the database busy, women saved
// elsewhere since the calendar read them, the calendar's refresh, and record
// text shown as plain text.

#include <QtTest>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QSqlQuery>

#include "bloqueoEscritura.h"
#include "calendar/CalendarioMujeres.h"
#include "store/dialectoBaseDatos.h"
#include "calendar/listaParticipantes.h"
#include "calendarioPrueba.h"
#include "entornoPruebas.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace calendarioPrueba;
using pruebas::leer;
using pruebas::pulsar;
using pruebas::widget;

namespace {

const quint64 idAna = 1710000000001ULL, idBea = 1710000000002ULL, idCris = 1710000000003ULL,
              idDora = 1710000000004ULL, idEva = 1710000000005ULL, idFe = 1710000000006ULL,
              idGala = 1710000000007ULL;

QStringList nombres(QWidget *dialogo)
{
    return columna(widget<QTableWidget>(dialogo, "tablaAsistentes"), 0);
}

QComboBox *acude(QWidget *dialogo, int fila)
{
    return qobject_cast<QComboBox *>(
        widget<QTableWidget>(dialogo, "tablaAsistentes")->cellWidget(fila, 1));
}

// The stored attendance of a woman's appointments, by hour "HH:mm".
int acudeGuardado(QSqlDatabase db, int indexDB)
{
    QSqlQuery q(db);
    q.prepare("SELECT acude FROM Citas WHERE indexDB = ?");
    q.addBindValue(indexDB);
    if (!q.exec() || !q.next())
        return -1;
    return q.value(0).toInt();
}

// What another workstation does to a participant's appointment while the
// list is open here.
enum class EnOtroPuesto { OtraColumna, MismaColumna, Eliminada };

const QStringList mesesMinuscula{"enero",      "febrero", "marzo",     "abril",
                                 "mayo",       "junio",   "julio",     "agosto",
                                 "septiembre", "octubre", "noviembre", "diciembre"};

} // namespace

Q_DECLARE_METATYPE(EnOtroPuesto)

class tst_listaParticipantes : public QObject
{
    Q_OBJECT

    std::unique_ptr<pruebas::EntornoSettings> entorno;
    OA::datosEventos grupal;
    OA::datosEventos taller;

    int indiceCita(quint64 idMujer) const
    {
        return entorno->settings()->mapaMujeres.value(idMujer).citas.value(0).indexDB;
    }

private slots:
    void init()
    {
        entorno = sesionPsicologa1();
        OA::datosCita bea = citaGrupal(idBea, hoyA(10), psicologa1, 1);
        bea.acude = OA::No;
        QVERIFY(pruebas::sembrarMujeres(
            *entorno,
            {mujer(idAna, "Ana", "López", {citaGrupal(idAna, hoyA(10), psicologa1, 1)}, "ana@x.es"),
             mujer(idBea, "Bea", "Ruiz", {bea}),
             mujer(idCris, "Cris", "Sanz", {citaGrupal(idCris, hoyA(10, 30), psicologa1, 1)},
                   "cris@x.es"),
             mujer(idDora, "Dora", "Gil", {citaGrupal(idDora, hoyA(10), psicologa1, 2)}),
             mujer(idEva, "Eva", "Mora", {citaGrupal(idEva, hoyA(10), psicologa2, 1)}),
             mujer(idFe, "Fe", "<i>Paz</i>",
                   {citaGrupal(idFe, hoyA(16), psicologa1, otroGrupo, "<b>Taller</b>")},
                   "fe+1@x.es"),
             mujer(idGala, "Gala", "Vera",
                   {citaGrupal(idGala, hoyA(16), psicologa1, otroGrupo, "Costura")})}));
        grupal = eventoGrupal(QDate::currentDate(), QTime(10, 0), psicologa1, 1);
        taller = eventoGrupal(QDate::currentDate(), QTime(16, 0), psicologa1, otroGrupo,
                              "<b>Taller</b>");
        QVERIFY(pruebas::sembrarEventos(
            *entorno,
            {grupal, taller,
             evento(QDate::currentDate(), QTime(8, 0), QTime(9, 0), psicologa1, "Reunion")}));
        QVERIFY(leerAlArrancar(*entorno));
        for (const OA::datosEventos &e : qAsConst(entorno->settings()->mapaEventos)) {
            if (e.horaInicio == QTime(10, 0))
                grupal = e;
            if (e.horaInicio == QTime(16, 0))
                taller = e;
        }
    }
    void cleanup() { entorno.reset(); }

    // Gathered from the calendar; only the changed attendance is written and
    // the calendar reads the women again.
    void desdeElCalendario()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        QSqlDatabase otra = entorno->conexionAparte();
        // Changed behind the dialog's back: a row it does not change stays so.
        QVERIFY(QSqlQuery(otra).exec(
            QString("UPDATE Citas SET acude = 0 WHERE indexDB = %1").arg(indiceCita(idBea))));
        const QString relectura = "Buscando DB Ultima Actualizacion Citas y Eventos";
        const int lecturas = entorno->vecesEnLog(relectura);

        seleccionarEvento(&cal, "A. Grupal - Grupo Psicosocial");
        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            QVERIFY(qobject_cast<listaParticipantes *>(w));
            QCOMPARE(w->windowTitle(), QString("Lista de Participantes en un Evento"));
            QCOMPARE(leer(w, "nombreEvento"), QString("Atencion Grupal - Grupo Psicosocial"));
            QVERIFY(!widget<QWidget>(w, "imprimirLista")->isVisibleTo(w));
            QCOMPARE(nombres(w), (QStringList{"Ana López", "Bea Ruiz"}));
            QCOMPARE(acude(w, 0)->currentText(), QString("Desconocido"));
            QCOMPARE(acude(w, 1)->currentIndex(), int(OA::No));
            acude(w, 0)->setCurrentIndex(OA::Si);
            pulsar(w, "guardar");
            QCOMPARE(entorno->vecesEnLog(relectura), lecturas + 1);
            QVERIFY(w->isVisible());
            pulsar(w, "guardarycerrar");
        });
        pulsar(&cal, "listaParticipantes");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(acudeGuardado(otra, indiceCita(idAna)), int(OA::Si));
        QCOMPARE(acudeGuardado(otra, indiceCita(idBea)), 0);
        QCOMPARE(entorno->vecesEnLog(relectura), lecturas + 2);
        QCOMPARE(entorno->settings()->mapaMujeres.value(idAna).citas.value(0).acude, int(OA::Si));
    }

    // "Otro Grupo" gathers by the group's name; the name and the mail
    // subject carry it as it is.
    void otroGrupoCorreoYCerrar()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        pruebas::CapturaUrls urls;
        seleccionarEvento(&cal, "A. Grupal - <b>Taller</b>");
        pruebas::ConductorDialogos conductor;
        bool abiertoTrasNo = false;
        conductor.responder([&](QWidget *w) {
            QCOMPARE(nombres(w), QStringList{"Fe <i>Paz</i>"});
            auto *nombre = widget<QLabel>(w, "nombreEvento");
            QCOMPARE(nombre->text(), QString("Atencion Grupal - <b>Taller</b>"));
            QCOMPARE(nombre->textFormat(), Qt::PlainText);
            pulsar(w, "enviarEmail");
            pulsar(w, "cerrarLista");
            abiertoTrasNo = w->isVisible();
            pulsar(w, "cerrarLista");
        });
        conductor.responderMensaje("No");
        conductor.responderMensaje("Sí");
        pulsar(&cal, "listaParticipantes");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QVERIFY(abiertoTrasNo);
        QCOMPARE(conductor.mensajes.size(), 2);
        QCOMPARE(conductor.mensajes.first(),
                 QString("Si cierras sin guardar se perderan los cambios. | ¿Quieres Cerrar?"));

        const QDate hoy = QDate::currentDate();
        const QString asunto = "Atencion Grupal - <b>Taller</b> del " + hoy.toString("dd") + " de "
            + mesesMinuscula.at(hoy.month() - 1);
        QCOMPARE(urls.urls.size(), 1);
        QCOMPARE(urls.urls.first().toEncoded(),
                 "mailto:?bcc=fe%2B1@x.es;&subject=" + QUrl::toPercentEncoding(asunto));
    }

    void sinParticipantes()
    {
        CalendarioMujeres cal(entorno->settings(), 0);
        seleccionarEvento(&cal, "Reunion");
        pruebas::ConductorDialogos conductor;
        conductor.responderMensaje();
        pulsar(&cal, "listaParticipantes");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes,
                 QStringList{"Lista de participantes vacia | No hay "
                             "participantes aun en el evento seleccionado"});
    }

    // A store that fails keeps the dialog open and the row edited, named in
    // one warning; the next store writes it.
    void fallosQuedanPendientes()
    {
        const auto mujeres = entorno->settings()->mapaMujeres;
        listaParticipantes dialogo(
            entorno->settings(), grupal,
            {mujeres.value(idAna), mujeres.value(idEva), mujeres.value(idBea)});
        QCOMPARE(nombres(&dialogo), (QStringList{"Ana López", "Bea Ruiz"}));
        QSignalSpy espia(&dialogo, &listaParticipantes::actualizarMujeres);
        dialogo.show();
        QSqlDatabase otra = entorno->conexionAparte();
        QVERIFY(QSqlQuery(otra).exec(QString("CREATE TRIGGER fallo BEFORE UPDATE ON Citas "
                                             "WHEN NEW.indexDB = %1 "
                                             "BEGIN SELECT RAISE(ABORT, 'fallo'); END")
                                         .arg(indiceCita(idAna))));
        acude(&dialogo, 0)->setCurrentIndex(OA::Si);
        acude(&dialogo, 1)->setCurrentIndex(OA::Si);

        pruebas::ConductorDialogos conductor;
        Qt::TextFormat formato = Qt::AutoText;
        conductor.responder([&](QWidget *w) {
            auto *caja = qobject_cast<QMessageBox *>(w);
            QVERIFY(caja);
            formato = caja->textFormat();
            conductor.mensajes << caja->text();
            caja->accept();
        });
        pulsar(&dialogo, "guardarycerrar");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(formato, Qt::PlainText);
        QCOMPARE(conductor.mensajes, QStringList{"No se ha guardado la asistencia de:\nAna López"});
        QVERIFY(dialogo.isVisible());
        QCOMPARE(espia.size(), 1);
        QCOMPARE(acudeGuardado(otra, indiceCita(idAna)), 0);
        QCOMPARE(acudeGuardado(otra, indiceCita(idBea)), int(OA::Si));

        QVERIFY(QSqlQuery(otra).exec("DROP TRIGGER fallo"));
        QVERIFY(QSqlQuery(otra).exec(
            QString("UPDATE Citas SET acude = 0 WHERE indexDB = %1").arg(indiceCita(idBea))));
        pulsar(&dialogo, "guardarycerrar");
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(espia.size(), 2);
        QCOMPARE(acudeGuardado(otra, indiceCita(idAna)), int(OA::Si));
        // Stored before: not written again.
        QCOMPARE(acudeGuardado(otra, indiceCita(idBea)), 0);
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // Another workstation keeps the database file locked past the wait (its
    // own save; its read, which the commit waits for): the first changed row
    // waits for it, the rest are not tried (each would wait as long again);
    // all are named in one warning that says why, nothing is written and the
    // dialog stays open. Once the other is done, the same store writes them.
    void otroPuestoUsandoLaBase_data()
    {
        QTest::addColumn<pruebas::BloqueoEscritura::Cerrojo>("cerrojo");
        QTest::newRow("otro guarda") << pruebas::BloqueoEscritura::Cerrojo::Escritura;
        QTest::newRow("otro lee") << pruebas::BloqueoEscritura::Cerrojo::Lectura;
    }
    void otroPuestoUsandoLaBase()
    {
        QFETCH(pruebas::BloqueoEscritura::Cerrojo, cerrojo);
        // A server keeps its own locks; these are a SQLite file's.
        if (pruebas::esTipoServidor(pruebas::tipoInstalacionPrueba()))
            QSKIP("Solo un fichero SQLite espera a los bloqueos de otro puesto");
        const auto mujeres = entorno->settings()->mapaMujeres;
        listaParticipantes dialogo(entorno->settings(), grupal,
                                   {mujeres.value(idAna), mujeres.value(idBea)});
        dialogo.show();
        QSqlDatabase otra = entorno->conexionAparte();
        acude(&dialogo, 0)->setCurrentIndex(OA::Si);
        acude(&dialogo, 1)->setCurrentIndex(OA::Si);

        pruebas::ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            auto *caja = qobject_cast<QMessageBox *>(w);
            QVERIFY(caja);
            conductor.mensajes << caja->text() + " | " + caja->informativeText();
            caja->accept();
        });
        {
            pruebas::BloqueoEscritura otro(entorno->rutaBaseDatos(), QString(),
                                           pruebas::BloqueoEscritura::Espera::NoSuelta, cerrojo);
            QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
            pulsar(&dialogo, "guardarycerrar");
            QVERIFY(conductor.esperarTerminado());
            QCOMPARE(otro.microsegundosEsperados(), dialectoBaseDatos::esperaBloqueoMs * 1000LL);
        }
        QCOMPARE(conductor.mensajes,
                 QStringList{"No se ha guardado la asistencia de:\nAna López\nBea Ruiz | Otro "
                             "puesto está usando la base de datos en este momento: espere unos "
                             "segundos y pruebe a guardar de nuevo"});
        QVERIFY(dialogo.isVisible());
        QCOMPARE(acudeGuardado(otra, indiceCita(idAna)), 0);
        QCOMPARE(acudeGuardado(otra, indiceCita(idBea)), int(OA::No));

        pulsar(&dialogo, "guardarycerrar");
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(acudeGuardado(otra, indiceCita(idAna)), int(OA::Si));
        QCOMPARE(acudeGuardado(otra, indiceCita(idBea)), int(OA::Si));
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // Women saved at another workstation since the calendar read them (one
    // of them also by a second controller on the same file): their attendance
    // is still stored, with no warning, and the dialog closes.
    void guardadasEnOtroPuesto()
    {
        const auto mujeres = entorno->settings()->mapaMujeres;
        listaParticipantes dialogo(entorno->settings(), grupal,
                                   {mujeres.value(idAna), mujeres.value(idBea)});
        dialogo.show();
        pruebas::EntornoSettings otro(OA::Admin, pruebas::tipoInstalacionPrueba(), 1,
                                      entorno->rutaBaseDatos());
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        OA::datosMujer ana = otro->mapaMujeres.value(idAna);
        ana.estadoEnBaseDatos = 2;
        ana.municipio = QStringLiteral("Cambiado en otro puesto");
        QCOMPARE(otro->guardarMujer(ana), OA::Mujer_Guardada_Correctamente);
        QSqlDatabase aparte = entorno->conexionAparte();
        QVERIFY(QSqlQuery(aparte).exec(
            QString("UPDATE Mujer SET lastUpdate = '7' WHERE id = '%1'").arg(idBea)));

        acude(&dialogo, 0)->setCurrentIndex(OA::Si);
        acude(&dialogo, 1)->setCurrentIndex(OA::Si);
        pruebas::ConductorDialogos conductor;
        pulsar(&dialogo, "guardarycerrar");
        QVERIFY(conductor.inesperados.isEmpty());
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(acudeGuardado(aparte, indiceCita(idAna)), int(OA::Si));
        QCOMPARE(acudeGuardado(aparte, indiceCita(idBea)), int(OA::Si));
    }

    // Only the attendance changed here is written: the participant left as
    // she was keeps her stamp, so her case file open at another workstation
    // still saves.
    void sinCambioNoSeEscribe()
    {
        const auto mujeres = entorno->settings()->mapaMujeres;
        pruebas::EntornoSettings otro(OA::Admin, pruebas::tipoInstalacionPrueba(), 1,
                                      entorno->rutaBaseDatos());
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        OA::datosMujer bea = otro->mapaMujeres.value(idBea);
        otro->abrirSello(idBea, bea.lastUpdate);

        listaParticipantes dialogo(entorno->settings(), grupal,
                                   {mujeres.value(idAna), mujeres.value(idBea)});
        dialogo.show();
        acude(&dialogo, 0)->setCurrentIndex(OA::Si);
        pruebas::ConductorDialogos conductor;
        pulsar(&dialogo, "guardarycerrar");
        QVERIFY(conductor.inesperados.isEmpty());
        QSqlDatabase aparte = entorno->conexionAparte();
        QCOMPARE(acudeGuardado(aparte, indiceCita(idAna)), int(OA::Si));
        QCOMPARE(acudeGuardado(aparte, indiceCita(idBea)), int(OA::No));

        bea.estadoEnBaseDatos = 2;
        bea.municipio = QStringLiteral("Guardado con la lista cerrada");
        QCOMPARE(otro->guardarMujer(bea), OA::Mujer_Guardada_Correctamente);
    }

    // After a plain start the appointments are held as the light read left
    // them. Marking attendance there writes the attendance only: every other
    // column of her appointment stays as stored.
    void asistenciaTrasArranqueLigero()
    {
        OA::datosCita completa = entorno->settings()->mapaMujeres.value(idAna).citas.value(0);
        completa.estadoEnBaseDatos = 2;
        completa.seguimiento = "Seguimiento guardado";
        completa.observaciones = "Observaciones guardadas";
        completa.comentarioEmergencia = "Comentario de emergencia";
        completa.emergenciaVG = OA::Emergencia_VG;
        completa.citaConjunta = 1;
        completa.valoracionRiesgo = OA::Riesgo_Alto;
        QCOMPARE(entorno->settings()->guardarCita(completa), completa.indexDB);
        QVERIFY(!entorno->settings()->leerDatos(OA::tipoLecturaDatos::Inicio, hoy()));
        const auto mujeres = entorno->settings()->mapaMujeres;
        QVERIFY(mujeres.value(idAna).citas.value(0).seguimiento.isEmpty());

        listaParticipantes dialogo(entorno->settings(), grupal,
                                   {mujeres.value(idAna), mujeres.value(idBea)});
        QCOMPARE(nombres(&dialogo), (QStringList{"Ana López", "Bea Ruiz"}));
        dialogo.show();
        acude(&dialogo, 0)->setCurrentIndex(OA::Si);
        pruebas::ConductorDialogos conductor;
        pulsar(&dialogo, "guardarycerrar");
        QVERIFY(conductor.inesperados.isEmpty());
        QVERIFY(!dialogo.isVisible());

        pruebas::EntornoSettings otro(OA::Admin, pruebas::tipoInstalacionPrueba(), 1,
                                      entorno->rutaBaseDatos());
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, hoy()));
        const OA::datosCita guardada = otro->mapaMujeres.value(idAna).citas.value(0);
        QCOMPARE(guardada.acude, int(OA::Si));
        QCOMPARE(guardada.seguimiento, completa.seguimiento);
        QCOMPARE(guardada.observaciones, completa.observaciones);
        QCOMPARE(guardada.comentarioEmergencia, completa.comentarioEmergencia);
        QCOMPARE(guardada.emergenciaVG, completa.emergenciaVG);
        QCOMPARE(guardada.citaConjunta, completa.citaConjunta);
        QCOMPARE(guardada.valoracionRiesgo, int(OA::Riesgo_Alto));
    }

    // Ana's appointment changed or deleted on another workstation while the
    // list is open: another column keeps both changes, no box; her attendance
    // changed there too is refused with a box that names her and what is
    // stored, her choice stays and "Guardar" again stores it; an appointment
    // deleted there is told so and its row leaves the list.
    void cambiadaEnOtroPuesto_data()
    {
        QTest::addColumn<EnOtroPuesto>("enOtroPuesto");
        QTest::newRow("otra columna") << EnOtroPuesto::OtraColumna;
        QTest::newRow("la misma columna") << EnOtroPuesto::MismaColumna;
        QTest::newRow("eliminada") << EnOtroPuesto::Eliminada;
    }

    void cambiadaEnOtroPuesto()
    {
        QFETCH(EnOtroPuesto, enOtroPuesto);
        const auto mujeres = entorno->settings()->mapaMujeres;
        listaParticipantes dialogo(entorno->settings(), grupal,
                                   {mujeres.value(idAna), mujeres.value(idBea)});
        dialogo.show();
        const int clave = indiceCita(idAna);

        pruebas::EntornoSettings otro(OA::Admin, pruebas::tipoInstalacionPrueba(), 1,
                                      entorno->rutaBaseDatos());
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, hoy()));
        if (enOtroPuesto == EnOtroPuesto::Eliminada) {
            OA::datosMujer ana = otro->mapaMujeres.value(idAna);
            ana.estadoEnBaseDatos = 2;
            ana.citas[0].estadoEnBaseDatos = 3;
            QCOMPARE(otro->guardarMujer(ana), OA::Mujer_Guardada_Correctamente);
        } else {
            OA::datosCita suya = otro->mapaMujeres.value(idAna).citas.value(0);
            suya.estadoEnBaseDatos = 2;
            suya.seguimiento = "Seguimiento del otro puesto";
            if (enOtroPuesto == EnOtroPuesto::MismaColumna)
                suya.acude = OA::No;
            QCOMPARE(otro->guardarCita(suya), clave);
        }

        acude(&dialogo, 0)->setCurrentIndex(OA::Si);
        pruebas::ConductorDialogos conductor;
        if (enOtroPuesto != EnOtroPuesto::OtraColumna)
            conductor.responderMensaje();
        pulsar(&dialogo, "guardar");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QVERIFY(dialogo.isVisible());
        QSqlDatabase otra = entorno->conexionAparte();
        switch (enOtroPuesto) {
        case EnOtroPuesto::OtraColumna:
            QCOMPARE(conductor.mensajes, QStringList());
            QCOMPARE(acudeGuardado(otra, clave), int(OA::Si));
            QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, hoy()));
            QCOMPARE(otro->mapaMujeres.value(idAna).citas.value(0).seguimiento,
                     QString("Seguimiento del otro puesto"));
            break;
        case EnOtroPuesto::MismaColumna:
            QCOMPARE(conductor.mensajes,
                     QStringList{"La asistencia de estas mujeres se ha cambiado en otro puesto "
                                 "desde que se abrió la lista y no se ha guardado:\nAna López "
                                 "(guardada: No) | Se mantiene la que ha elegido. Pulse Guardar "
                                 "de nuevo para guardarla."});
            QCOMPARE(acudeGuardado(otra, clave), int(OA::No));
            QCOMPARE(acude(&dialogo, 0)->currentIndex(), int(OA::Si));
            pulsar(&dialogo, "guardar");
            QCOMPARE(acudeGuardado(otra, clave), int(OA::Si));
            QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, hoy()));
            QCOMPARE(otro->mapaMujeres.value(idAna).citas.value(0).seguimiento,
                     QString("Seguimiento del otro puesto"));
            break;
        case EnOtroPuesto::Eliminada:
            QCOMPARE(conductor.mensajes,
                     QStringList{"La cita de estas mujeres ya no existe, se ha eliminado en otro "
                                 "puesto:\nAna López | Se quitan de la lista."});
            QCOMPARE(nombres(&dialogo), QStringList{"Bea Ruiz"});
            QCOMPARE(acudeGuardado(otra, clave), -1);
            break;
        }
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // A woman handed in twice: two rows on one appointment, the last change
    // stored; one set back to the value it first showed is written too, the
    // store holding another one by then.
    void mismaMujerDosVeces()
    {
        const auto mujeres = entorno->settings()->mapaMujeres;
        listaParticipantes dialogo(entorno->settings(), grupal,
                                   {mujeres.value(idAna), mujeres.value(idAna)});
        QCOMPARE(nombres(&dialogo).size(), 2);
        QCOMPARE(acude(&dialogo, 0)->accessibleName(), acude(&dialogo, 1)->accessibleName());
        acude(&dialogo, 1)->setCurrentIndex(OA::Si);
        acude(&dialogo, 0)->setCurrentIndex(OA::No);
        pulsar(&dialogo, "guardar");
        QSqlDatabase otra = entorno->conexionAparte();
        QCOMPARE(acudeGuardado(otra, indiceCita(idAna)), int(OA::No));

        acude(&dialogo, 0)->setCurrentIndex(OA::Si);
        acude(&dialogo, 0)->setCurrentIndex(OA::Desconocido);
        pulsar(&dialogo, "guardar");
        QCOMPARE(acudeGuardado(otra, indiceCita(idAna)), int(OA::Desconocido));
    }
};

QTEST_MAIN(tst_listaParticipantes)
#include "tst_listaParticipantes.moc"
