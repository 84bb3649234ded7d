// A second workstation that only logged in holds every woman as the start-up
// read leaves her (no dependants, incidents, files or plans; appointments with
// their list columns; the events of the months around today). Each feature
// that shows, exports, checks, corrects or writes back those records is driven
// here from the control the user presses, on complete case files saved by
// another controller: it must work on every record as stored. With the store
// failing at that moment, the feature says the read failed (or that another
// workstation is using the file, when that is why) and does nothing;
// once the store is back, the same control works on complete records. The
// whole read is made once; later, only what was saved since is read.

#include <QtTest>

#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>

#include "../calendar/calendarioPrueba.h"
#include "../exchange/apoyoExportacion.h"
#include "bloqueoEscritura.h"
#include "calendar/CalendarioMujeres.h"
#include "calendar/nuevaCitaGrupal.h"
#include "entornoPruebas.h"
#include "exchange/menuExportacion.h"
#include "search/comprobacionRegistros.h"
#include "settings.h"
#include "shell/MainWindow.h"
#include "widgetsPrueba.h"

using namespace calendarioPrueba;
using pruebas::ConductorDialogos;
using pruebas::escribir;
using pruebas::leer;
using pruebas::pulsar;
using pruebas::widget;

namespace {

const quint64 idAna = 1730000000001ULL, idBea = 1730000000002ULL, idCris = 1730000000003ULL;

// What the user does with a feature, from its first control on.
enum class Funcion {
    Participantes,
    AtenproDuplicado,
    AtenproVacios,
    Exportar,
    ExportarTrasAbrirUna,
    DisenoIntervencion,
    CitaGrupal
};

// How the store fails just before the feature is used: not at all, with two
// of its tables unreadable, or with another workstation holding the file for
// longer than a read waits.
enum Fallo { SinFallo = 0, TablaRota, OtroPuestoUsando };

// The first day of the month three months ahead: inside the group booking's
// own range (today to three months ahead), outside the months a read holds.
QDate diaSesionLejana()
{
    const QDate t = hoy().addMonths(3);
    return QDate(t.year(), t.month(), 1);
}

} // namespace

Q_DECLARE_METATYPE(Funcion)
Q_DECLARE_METATYPE(Fallo)

class tst_registrosCompletos : public QObject
{
    Q_OBJECT

    // The workstation that stored the case files, and the one that only logged in.
    std::unique_ptr<pruebas::EntornoSettings> guardado;
    std::unique_ptr<pruebas::EntornoSettings> puesto;
    QSqlDatabase aparte;
    QTemporaryDir dir;
    int filaAtenproAna = 0;

    Settings *settings() const { return puesto->settings(); }

    // Every woman as stored now, read whole by the workstation that saved them.
    QMap<quint64, OA::datosMujer> almacen()
    {
        [&] { QVERIFY(!(*guardado)->leerDatos(OA::tipoLecturaDatos::Todo, hoy())); }();
        return (*guardado)->mapaMujeres;
    }

    // The store fails: the dependants and the calendar events cannot be read.
    void romper()
    {
        QVERIFY(QSqlQuery(aparte).exec("ALTER TABLE Dependiente RENAME TO DependienteRoto"));
        QVERIFY(QSqlQuery(aparte).exec(
            "ALTER TABLE EventosCalendario RENAME TO EventosCalendarioRoto"));
    }
    void reparar()
    {
        QVERIFY(QSqlQuery(aparte).exec("ALTER TABLE DependienteRoto RENAME TO Dependiente"));
        QVERIFY(QSqlQuery(aparte).exec(
            "ALTER TABLE EventosCalendarioRoto RENAME TO EventosCalendario"));
    }

    // With the store failing, `control` says the read failed, once (a file
    // another workstation is using as such, never as a damaged one), opens
    // nothing and changes nothing stored; then the store is mended.
    void conFallo(const std::function<void()> &control, Fallo fallo)
    {
        const QMap<quint64, OA::datosMujer> antes = almacen();
        std::unique_ptr<pruebas::BloqueoEscritura> otro;
        if (fallo == OtroPuestoUsando) {
            otro = std::make_unique<pruebas::BloqueoEscritura>(
                puesto->rutaBaseDatos(), QString(), pruebas::BloqueoEscritura::Espera::NoSuelta,
                pruebas::BloqueoEscritura::Cerrojo::Exclusivo);
            QVERIFY2(otro->bloqueando(), qPrintable(otro->error()));
        } else {
            romper();
        }
        ConductorDialogos conductor;
        conductor.responderMensaje();
        control();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes.size(), 1);
        QVERIFY2(conductor.mensajes.first().startsWith(
                     fallo == OtroPuestoUsando
                         ? QStringLiteral("Otro puesto está usando la base de datos | ")
                         : QStringLiteral("Error en el fichero de Base de Datos |")),
                 qPrintable(conductor.mensajes.first()));
        if (otro)
            otro.reset();
        else
            reparar();
        const QMap<quint64, OA::datosMujer> despues = almacen();
        for (quint64 id : {idAna, idBea, idCris})
            QCOMPARE(pruebas::diferenciasMujer(antes.value(id), despues.value(id)), QStringList());
    }

    // ---- The features ---------------------------------------------------------------

    // One woman's attendance marked in the group event's list and stored:
    // her appointment keeps every other column as stored.
    void participantes(Fallo fallo)
    {
        const OA::datosMujer antes = almacen().value(idAna);
        CalendarioMujeres cal(settings(), 0);
        seleccionarEvento(&cal, "A. Grupal - " + settings()->mapaTipoCitaGrupal.value(1));
        if (fallo)
            conFallo([&] { pulsar(&cal, "listaParticipantes"); }, fallo);

        ConductorDialogos conductor;
        QStringList asistentes;
        conductor.responder([&](QWidget *w) {
            auto *t = widget<QTableWidget>(w, "tablaAsistentes");
            asistentes = columna(t, 0);
            auto *acude = qobject_cast<QComboBox *>(t->cellWidget(0, 1));
            QVERIFY(acude);
            acude->setCurrentIndex(OA::Si);
            pulsar(w, "guardar");
            static_cast<QDialog *>(w)->reject();
        });
        pulsar(&cal, "listaParticipantes");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(asistentes, QStringList{"Nombre1 Apellido1"});
        const OA::datosMujer despues = almacen().value(idAna);
        QCOMPARE(despues.citas.value(1).acude, int(OA::Si));
        QCOMPARE(pruebas::diferenciasMujer(antes, despues), QStringList{"citas[1].acude"});
    }

    // The shared ATENPRO record: the woman who holds its incidents keeps it,
    // the one without any gets a new record of her own.
    void atenproDuplicado(Fallo fallo)
    {
        comprobacionRegistros d(settings());
        d.show();
        if (fallo) {
            conFallo([&] { pulsar(&d, "buscarAtenpro"); }, fallo);
            QVERIFY(widget<QWidget>(&d, "grupoBotones")->isVisible());
        }
        const QMap<quint64, OA::datosMujer> antes = almacen();
        pulsar(&d, "buscarAtenpro");
        auto *t = widget<QTableWidget>(&d, "tablaValores");
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->item(0, 1)->text(), QString::number(idBea) + " - " + QString::number(idAna));
        QCOMPARE(t->item(0, 2)->text(), QStringLiteral("0 - 2"));

        ConductorDialogos conductor;
        conductor.pulsarBoton(QStringLiteral("Continuar"));
        conductor.responderMensaje();
        pulsar(&d, "correccionAutomatica");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes.last(),
                 QStringLiteral("Correccion Automatica completada | Se ha completado la "
                                "correccion automatica de los datos"));
        const QMap<quint64, OA::datosMujer> despues = almacen();
        // Ana's record, number and dates stay hers; nothing else of her changed.
        QCOMPARE(despues.value(idAna).atenpro.id, filaAtenproAna);
        QCOMPARE(pruebas::diferenciasMujer(antes.value(idAna), despues.value(idAna)),
                 QStringList());
        QCOMPARE(despues.value(idAna).incidenciasAtenpro.size(), 2);
        // Bea's is a new, empty one.
        QVERIFY(despues.value(idBea).atenpro.id != filaAtenproAna);
        QVERIFY(despues.value(idBea).atenpro.id != 0);
        QCOMPARE(despues.value(idBea).atenpro.numero, QString());
    }

    // Women with incidents but no ATENPRO number are listed.
    void atenproVacios(Fallo fallo)
    {
        comprobacionRegistros d(settings());
        d.show();
        if (fallo) {
            conFallo([&] { pulsar(&d, "atenprovacios"); }, fallo);
            QVERIFY(widget<QWidget>(&d, "grupoBotones")->isVisible());
        }
        pulsar(&d, "atenprovacios");
        auto *t = widget<QTableWidget>(&d, "tablaValores");
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(calendarioPrueba::fila(t, 0), QStringList({"EXP-3", "Nombre3 Apellido3", "1"}));
    }

    // Every category exported: every record stored, every column, every date.
    void exportar(Fallo fallo, bool trasAbrirUna)
    {
        if (trasAbrirUna) {
            // As the case-file editor opens her.
            QVERIFY(!settings()->leerDatos(OA::tipoLecturaDatos::Mujer,
                                           settings()->mapaMujeres.value(idBea).indexDB));
        }
        menuExportacion menu(settings());
        escribir(&menu, "selectAll", true);
        if (fallo)
            conFallo([&] { pulsar(&menu, "exportarDatos"); }, fallo);
        QVERIFY(pruebas::contenido(dir.path()).isEmpty());

        ConductorDialogos conductor;
        pruebas::CapturaUrls captura;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            d->setDirectory(dir.path());
            escribir(d, QStringLiteral("fileNameEdit"), QStringLiteral("Todo.xlsx"));
            static_cast<QDialog *>(d)->accept();
        });
        conductor.responderMensaje();
        pulsar(&menu, "exportarDatos");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(conductor.mensajes.last(),
                 QStringLiteral("Finalizada Exportacion | Exportacion Completa"));

        const pruebas::libroExportado libro(dir.filePath("Todo.xlsx"));
        QVERIFY(libro.leido());
        QCOMPARE(libro.filas("Mujeres").size(), 1 + 3);
        QCOMPARE(libro.filas("Dependientes").size(), 1 + 3);
        QCOMPARE(libro.filas("Incidencia Atenpro").size(), 1 + 3);
        QCOMPARE(libro.filas("Ficheros").size(), 1 + 1);
        // Every appointment with its columns as stored: seguimiento (I),
        // risk (N), joint appointment (O), notes (P).
        const QList<QStringList> citas = libro.filas("Citas");
        QCOMPARE(citas.size(), 1 + 4);
        for (int f = 1; f < citas.size(); ++f) {
            const QStringList c = citas.at(f);
            QCOMPARE(c.value(8), QStringLiteral("seguimiento"));
            QCOMPARE(c.value(11), QStringLiteral("emergencia"));
            QCOMPARE(c.value(13), QStringLiteral("Riesgo_Alto"));
            QVERIFY2(c.value(15).startsWith("cita observaciones"), qPrintable(c.join("|")));
        }
        // The events of every date, the year before and the year after too.
        QStringList fechas;
        for (const QStringList &e : libro.filas("Eventos Calendario").mid(1))
            fechas << e.value(0);
        const QString f = QStringLiteral("dd/MM/yyyy");
        QCOMPARE(fechas,
                 QStringList({hoy().toString(f), diaSesionLejana().toString(f),
                              hoy().addYears(-1).toString(f), hoy().addYears(1).toString(f)}));
    }

    // The plan reviews due in the coming two weeks, of every woman.
    void disenoIntervencion(Fallo fallo)
    {
        MainWindow ventana;
        ventana.settings = settings();
        ventana.show();
        ventana.continuarPrograma();
        if (fallo)
            conFallo([&] { pulsar(&ventana, "vencimientosDisenoIntervencion"); }, fallo);
        ConductorDialogos conductor;
        QStringList nombres;
        conductor.responder([&](QWidget *w) {
            nombres = columna(widget<QTableWidget>(w, "tableVencimientos"), 0);
            static_cast<QDialog *>(w)->reject();
        });
        pulsar(&ventana, "vencimientosDisenoIntervencion");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(nombres,
                 QStringList({"Nombre1 Apellido1", "Nombre2 Apellido2", "Nombre1 Apellido1"}));
    }

    // "Filtrar" with its own range offers the session beyond the months held,
    // and booking it stores the appointment.
    void citaGrupal(Fallo fallo)
    {
        nuevaCitaGrupal d(QString::number(idCris), settings());
        d.show();
        widget<QComboBox>(&d, "listaProfesionales")->setCurrentIndex(psicologa1);
        auto *t = widget<QTableWidget>(&d, "tableWidget");
        if (fallo) {
            conFallo([&] { pulsar(&d, "botonFiltrar"); }, fallo);
            QCOMPARE(t->rowCount(), 0);
        }
        pulsar(&d, "botonFiltrar");
        const QString f = QStringLiteral("dd/MM/yyyy");
        QCOMPARE(columna(t, 1), QStringList({hoy().toString(f), diaSesionLejana().toString(f)}));

        OA::fijarCheckBoxCelda(t->cellWidget(1, 0), true);
        QList<OA::datosCita> reservadas;
        connect(&d, &nuevaCitaGrupal::addListaCitas,
                [&](QList<OA::datosCita> citas) { reservadas = citas; });
        pulsar(&d, "addCitas");
        QCOMPARE(reservadas.size(), 1);
        bool guardada = false;
        for (const OA::datosCita &c : almacen().value(idCris).citas)
            guardada = guardada || c.fechaCita == QDateTime(diaSesionLejana(), QTime(10, 0));
        QVERIFY(guardada);
    }

private slots:
    void initTestCase()
    {
        pruebas::prepararEntorno();
        QVERIFY(dir.isValid());
    }

    // Three complete case files saved by one controller: Ana holds two ATENPRO
    // incidents and Bea shares her ATENPRO record without any; Cris has one
    // incident and no number. Ana's and Bea's plans have three reviews due in
    // the next two weeks. Ana is booked into today's group session with every
    // column of the appointment set. Events today, on the first day of the
    // month three months ahead, a year ago and a year ahead. Then a second
    // workstation on the same file makes the start-up read.
    void init()
    {
        guardado = std::make_unique<pruebas::EntornoSettings>(OA::Admin, 1, 1);
        const QString origen = guardado->carpeta() + QStringLiteral("/informe.pdf");
        {
            QFile fichero(origen);
            QVERIFY(fichero.open(QIODevice::WriteOnly));
            fichero.write("informe");
        }
        pruebas::tamanoExpediente filas;
        filas.planMenor = 1;
        filas.incidencias = 2;
        filas.ficheros = 1;
        OA::datosMujer ana = pruebas::mujerCompleta(idAna, 1, filas, origen);
        OA::datosCita grupal = ana.citas.first();
        grupal.fechaCita = hoyA(10);
        grupal.profesional = psicologa1;
        grupal.tipoCita = OA::Atencion_grupal;
        grupal.tipoCitaGrupal = 1;
        grupal.tipoCitaOtra.clear();
        grupal.acude = OA::Desconocido;
        grupal.listaEspera = false;
        ana.citas << grupal;
        ana.planIndividualizado.first().proxima_revision = hoy().addDays(3);
        ana.planIndividualizadoMenor.first().proxima_revision = hoy().addDays(12);
        filas = pruebas::tamanoExpediente();
        filas.incidencias = 0;
        OA::datosMujer bea = pruebas::mujerCompleta(idBea, 2, filas);
        bea.planIndividualizado.first().proxima_revision = hoy().addDays(5);
        filas.incidencias = 1;
        OA::datosMujer cris = pruebas::mujerCompleta(idCris, 3, filas);
        cris.atenpro.numero.clear();
        QVERIFY((*guardado)->guardarMujeres({ana, bea, cris}));
        for (const OA::datosEventos &e :
             {eventoGrupal(hoy(), QTime(10, 0), psicologa1, 1),
              eventoGrupal(diaSesionLejana(), QTime(10, 0), psicologa1, 1),
              evento(hoy().addYears(-1), QTime(9, 0), QTime(10, 0), psicologa1, "Reunion"),
              evento(hoy().addYears(1), QTime(9, 0), QTime(10, 0), psicologa1, "Reunion")})
            QVERIFY((*guardado)->guardarEvento(e));

        aparte = guardado->conexionAparte();
        filaAtenproAna = almacen().value(idAna).atenpro.id;
        QVERIFY(filaAtenproAna > 0);
        QSqlQuery apuntar(aparte);
        apuntar.prepare("UPDATE Mujer SET datosAtenpro = ? WHERE id = ?");
        apuntar.addBindValue(filaAtenproAna);
        apuntar.addBindValue(QString::number(idBea));
        QVERIFY(apuntar.exec());

        puesto = std::make_unique<pruebas::EntornoSettings>(OA::Admin, 1, 1,
                                                            guardado->rutaBaseDatos());
        QVERIFY(!(*puesto)->leerDatos(OA::tipoLecturaDatos::Inicio, hoy()));
        QCOMPARE(settings()->mapaMujeres.size(), 3);
    }

    void cleanup()
    {
        puesto.reset();
        aparte = QSqlDatabase();
        guardado.reset();
        for (const QString &nombre : pruebas::contenido(dir.path()))
            QFile::remove(dir.filePath(nombre));
    }

    void funciones_data()
    {
        QTest::addColumn<Funcion>("funcion");
        QTest::addColumn<Fallo>("fallo");
        const QList<QPair<const char *, Funcion>> funciones{
            {"Lista Participantes", Funcion::Participantes},
            {"AtenPro Duplicado y correccion", Funcion::AtenproDuplicado},
            {"AtenPro Vacios", Funcion::AtenproVacios},
            {"Exportar Datos", Funcion::Exportar},
            {"Exportar Datos tras abrir una mujer", Funcion::ExportarTrasAbrirUna},
            {"Diseño Intervencion", Funcion::DisenoIntervencion},
            {"Filtrar de la cita grupal", Funcion::CitaGrupal}};
        for (const auto &f : funciones) {
            QTest::newRow(f.first) << f.second << SinFallo;
            QTest::newRow(qPrintable(QString::fromUtf8(f.first) + " (antes, una lectura fallida)"))
                << f.second << TablaRota;
            QTest::newRow(
                qPrintable(QString::fromUtf8(f.first) + " (antes, otro puesto usando la base)"))
                << f.second << OtroPuestoUsando;
        }
    }

    // The full read is made once: the next check reads only what was saved
    // since, and shows it.
    void soloUnaLecturaCompleta()
    {
        const auto vacias = [this] {
            comprobacionRegistros d(settings());
            d.show();
            pulsar(&d, "atenprovacios");
            return columna(widget<QTableWidget>(&d, "tablaValores"), 1);
        };
        QCOMPARE(vacias(), QStringList{"Nombre3 Apellido3"});
        // Her number is completed at the other workstation.
        OA::datosMujer cris = almacen().value(idCris);
        cris.estadoEnBaseDatos = 2;
        cris.atenpro.estadoEnBaseDatos = 2;
        cris.atenpro.numero = QStringLiteral("AT-3");
        QCOMPARE((*guardado)->guardarMujer(cris), OA::Mujer_Guardada_Correctamente);
        QCOMPARE(vacias(), QStringList());
        QCOMPARE(puesto->vecesEnLog(QStringLiteral("Buscando DB Todos")), 1);
    }

    // A woman deleted at the other workstation after the full read is gone
    // from what the next check lists and from the next export: the records
    // are made current, not only complete.
    void mujerEliminadaEnOtroPuesto()
    {
        const auto vacias = [this] {
            comprobacionRegistros d(settings());
            d.show();
            pulsar(&d, "atenprovacios");
            return columna(widget<QTableWidget>(&d, "tablaValores"), 1);
        };
        QCOMPARE(vacias(), QStringList{"Nombre3 Apellido3"});
        QCOMPARE((*guardado)->eliminarMujer(almacen().value(idCris)),
                 OA::Mujer_Guardada_Correctamente);
        QVERIFY(!almacen().contains(idCris));
        QCOMPARE(vacias(), QStringList());

        menuExportacion menu(settings());
        escribir(&menu, "selectAll", true);
        ConductorDialogos conductor;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            d->setDirectory(dir.path());
            escribir(d, QStringLiteral("fileNameEdit"), QStringLiteral("Todo.xlsx"));
            static_cast<QDialog *>(d)->accept();
        });
        conductor.responderMensaje();
        pulsar(&menu, "exportarDatos");
        QVERIFY(conductor.esperarTerminado());
        const pruebas::libroExportado libro(dir.filePath("Todo.xlsx"));
        QVERIFY(libro.leido());
        QCOMPARE(libro.filas("Mujeres").size(), 1 + 2);
    }

    void funciones()
    {
        QFETCH(Funcion, funcion);
        QFETCH(Fallo, fallo);
        switch (funcion) {
        case Funcion::Participantes: participantes(fallo); break;
        case Funcion::AtenproDuplicado: atenproDuplicado(fallo); break;
        case Funcion::AtenproVacios: atenproVacios(fallo); break;
        case Funcion::Exportar: exportar(fallo, false); break;
        case Funcion::ExportarTrasAbrirUna: exportar(fallo, true); break;
        case Funcion::DisenoIntervencion: disenoIntervencion(fallo); break;
        case Funcion::CitaGrupal: citaGrupal(fallo); break;
        }
    }
};

QTEST_MAIN(tst_registrosCompletos)
#include "tst_registrosCompletos.moc"
