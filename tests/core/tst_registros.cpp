/*
 * Checks the case-file record types from objetoAuxiliar. It covers the values a
 * default-constructed record holds and the order in which brace initialisation fills each record's
 * leading members. It also checks that copies share no nested data, and that records and their
 * lists travel through QVariant, QSignalSpy and queued connections. Two helper QObjects act out
 * the program's reading path: the controller's startLectura signal reaches a reader living in a
 * worker thread, and the reader's finishRead answer comes back to the controller in the test
 * thread. The first test checks that type registration has already happened before any test code
 * runs.
 */
#include <QtTest>
#include <QThread>

#include "core/objetoAuxiliar.h"

// Case-file records: the defaults the rest of the program relies on, the
// order of the header, independent copies, and passing through queued
// signals between the reading thread and the interface thread.

namespace {

// The date many record fields start at when nothing is set; a few other date fields start null
// instead, and those are checked with isNull below.
const QDate kSinFecha(1900, 1, 1);

// Plays the reader: lives in another thread, receives the read request queued
// and answers with the lists of records, also queued.
class LectorDePrueba : public QObject
{
    Q_OBJECT
public slots:
    // Runs in hilo once moved there. It builds one woman with one appointment and one aggressor,
    // plus one blue event, all dated from the request, and answers with finishRead. The error flag
    // is false only for a Mujeres read.
    void startLectura(objetoAuxiliar::tipoLecturaDatos tipo, QDate fecha)
    {
        // Noted so the test can confirm that the queued call ran in the worker thread, not in the
        // caller's.
        hiloLectura = QThread::currentThread();
        objetoAuxiliar::datosMujer mujer;
        mujer.id = 1700000000123ULL;
        // Non-ASCII names, here and the aggressor's, check that text content arrives unchanged
        // after the trip between threads.
        mujer.nombre = QStringLiteral("Lucía");
        mujer.fechaPrimeraAtencion = fecha;
        mujer.procedenciaVictima = objetoAuxiliar::Procedencia_SAVG;
        objetoAuxiliar::datosCita cita;
        cita.id = mujer.id;
        cita.fechaCita = QDateTime(fecha, QTime(9, 30));
        mujer.citas.append(cita);
        objetoAuxiliar::datosAgresor agresor;
        agresor.nombre = QStringLiteral("Ñ");
        mujer.agresores.append(agresor);

        objetoAuxiliar::datosEventos evento;
        evento.indexDB = 3;
        evento.fecha = fecha;
        evento.color = QColor(Qt::blue);

        // The brace lists build one-element QLists. A queued connection copies each argument into
        // the event, so these locals may go out of scope as soon as the slot returns.
        emit finishRead({mujer}, {evento}, tipo != objetoAuxiliar::tipoLecturaDatos::Mujeres);
    }

signals:
    void finishRead(QList<objetoAuxiliar::datosMujer> mujeres,
                    QList<objetoAuxiliar::datosEventos> eventos, bool error);

public:
    // Written in the worker thread; the test reads it only after hilo.wait() has returned.
    QThread *hiloLectura = nullptr;
};

// Plays the controller: asks for the read and receives the answer in its thread.
class ControladorDePrueba : public QObject
{
    Q_OBJECT
signals:
    // Emitted from the test thread; it is connected queued to LectorDePrueba::startLectura.
    void startLectura(objetoAuxiliar::tipoLecturaDatos tipo, QDate fecha);
    // Never connected; registroEnQSignalSpy only spies on it by name.
    void addCita(objetoAuxiliar::datosCita cita);

public slots:
    // Runs in the controller's own thread, the test thread, when that thread's event loop delivers
    // the queued finishRead. It keeps every argument for the checks.
    void finishReadDB(QList<objetoAuxiliar::datosMujer> m, QList<objetoAuxiliar::datosEventos> e,
                      bool err)
    {
        hiloRespuesta = QThread::currentThread();
        mujeres = m;
        eventos = e;
        error = err;
    }

public:
    QThread *hiloRespuesta = nullptr;
    QList<objetoAuxiliar::datosMujer> mujeres;
    QList<objetoAuxiliar::datosEventos> eventos;
    // Starts true, so a false after the answer proves the slot ran and copied the flag.
    bool error = true;
};

} // namespace

class tst_registros : public QObject
{
    Q_OBJECT

private slots:
    void tiposRegistradosAlCargar();
    void mujerPorDefecto();
    void otrosRegistrosPorDefecto();
    void ordenDeLaCabecera();
    void codigoGuardaSoloElByteBajo();
    void copiaIndependiente();
    void registroEnQVariant();
    void registrosPorSenalEnColaEntreHilos();
    void registroEnQSignalSpy();
};

// Queued connections and QSignalSpy look a type up by name: the types must be
// registered before anyone has called registrarTipos().
void tst_registros::tiposRegistradosAlCargar()
{
    // Looks each type up by its string name, as string-based connections and spies do. The
    // spelling must match the registration exactly, namespace and QList<> form included.
    for (const char *nombre :
         {"objetoAuxiliar::datosMujer", "objetoAuxiliar::datosEventos", "objetoAuxiliar::datosCita",
          "QList<objetoAuxiliar::datosMujer>", "QList<objetoAuxiliar::datosEventos>",
          "QList<objetoAuxiliar::datosCita>", "objetoAuxiliar::tipoLecturaDatos",
          "objetoAuxiliar::datosUsuario", "QList<objetoAuxiliar::datosFestivos>"}) {
        // The name doubles as the failure message, so a failure says which type is missing.
        QVERIFY2(QMetaType::type(nombre) != QMetaType::UnknownType, nombre);
    }
    // The id found by name must equal the one the template gives; otherwise name and type would
    // point at different registrations.
    QCOMPARE(QMetaType::type("objetoAuxiliar::datosMujer"),
             qMetaTypeId<objetoAuxiliar::datosMujer>());
    // Calling it again changes nothing.
    objetoAuxiliar::registrarTipos();
    // After the second call, the list type still resolves to the same id.
    QCOMPARE(QMetaType::type("QList<objetoAuxiliar::datosCita>"),
             qMetaTypeId<QList<objetoAuxiliar::datosCita>>());
}

void tst_registros::mujerPorDefecto()
{
    // A default-constructed record; every value checked below comes from member initialisers or
    // from the member types' own defaults.
    const objetoAuxiliar::datosMujer m;
    QCOMPARE(m.indexDB, 0);
    QCOMPARE(m.estadoEnBaseDatos, 0);
    QCOMPARE(m.id, quint64(0));
    QCOMPARE(m.lastUpdate, quint64(0));
    // annoAtencion starts at 1900, the same year as kSinFecha.
    QCOMPARE(m.annoAtencion, 1900);
    QCOMPARE(m.fechaNacimiento, kSinFecha);
    QCOMPARE(m.fechaPrimeraAtencion, kSinFecha);
    QCOMPARE(m.sexo, int(objetoAuxiliar::Mujer));
    // The fields have mixed types, so each is cast to int and one loop can check them all. Every
    // code starts at 0.
    for (int codigo :
         {int(m.rangoEdad), int(m.situacionLegal), int(m.situacionLegalInicial), int(m.estadoCivil),
          int(m.situacionLaboral), int(m.expediente), int(m.procedenciaVictima),
          m.motivoConsultaEspecializada, int(m.problematicaNecesidades), int(m.nivelEstudios),
          m.centroSalud, int(m.ingresos), m.parentesco})
        QCOMPARE(codigo, 0);
    for (bool b : {m.discapacidadFisica, m.discapacidadSensorial, m.discapacidadPsiquica,
                   m.discapacidadPsiquicaEnfermedad, m.serviciosSociales, m.saludMental})
        QVERIFY(!b);
    for (const QString &t : {m.numeroExpedienteMunicipal, m.nombre, m.dni, m.observaciones,
                             m.paisOrigen, m.centroSaludOtro, m.email})
        QVERIFY(t.isEmpty());

    // One-to-one sub-records: never stored, every date not set.
    QCOMPARE(m.vivienda.id, 0);
    QCOMPARE(m.vivienda.fechaActivacionVIOPET, kSinFecha);
    QCOMPARE(m.atenpro.idMujer, quint64(0));
    QCOMPARE(m.atenpro.id, 0);
    QCOMPARE(m.atenpro.fechaAlta, kSinFecha);
    QCOMPARE(m.atenpro.fechaBaja, kSinFecha);
    QCOMPARE(m.atenpro.fechaVencimiento, kSinFecha);
    QCOMPARE(m.baja.id, 0);
    QVERIFY(!m.baja.baja);
    QCOMPARE(m.baja.fechaBajaExpediente, kSinFecha);
    QCOMPARE(m.baja.fechaBaja, kSinFecha);
    // The five assistance records share one type, so a single loop checks all of them.
    for (const objetoAuxiliar::datosAsistencia &a :
         {m.asesoriaJuridica, m.asesoriaPsicologica, m.asesoriaPsicologicaItinerante,
          m.asesoriaPsicologicaMunicipal, m.asesoriaAtencionSocial}) {
        QCOMPARE(a.id, 0);
        QCOMPARE(a.estadoEnBaseDatos, 0);
        QCOMPARE(a.altaFecha, kSinFecha);
        QCOMPARE(a.bajaFecha, kSinFecha);
    }

    // The fourteen lists, empty.
    const QList<int> tamanos = {m.tipoViolencias.size(),
                                m.derivaciones.size(),
                                m.ayudas.size(),
                                m.incidenciasAtenpro.size(),
                                m.centrosEmergencia.size(),
                                m.agresores.size(),
                                m.ordenesJudiciales.size(),
                                m.dependientes.size(),
                                m.citas.size(),
                                m.ficheros.size(),
                                m.escalaRiesgo.size(),
                                m.planIndividualizado.size(),
                                m.planIndividualizadoMenor.size(),
                                m.evaluacionInicial.size()};
    QCOMPARE(tamanos.size(), 14);
    for (int n : tamanos)
        QCOMPARE(n, 0);
}

void tst_registros::otrosRegistrosPorDefecto()
{
    const objetoAuxiliar::datosOrdenJudicial orden;
    // Judicial orders default to the first of January 2000, not to kSinFecha.
    QCOMPARE(orden.inicioOrden, QDate(2000, 1, 1));
    QCOMPARE(orden.finOrden, QDate(2000, 1, 1));

    const objetoAuxiliar::datosCita cita;
    QCOMPARE(cita.valoracionRiesgo, int(objetoAuxiliar::Riesgo_Bajo));
    // fechaCita is a QDateTime left null, while fechaCreacion uses kSinFecha.
    QVERIFY(cita.fechaCita.isNull());
    QCOMPARE(cita.fechaCreacion, kSinFecha);
    QCOMPARE(cita.modalidadCita, int(objetoAuxiliar::Presencial));

    QCOMPARE(int(objetoAuxiliar::datosViolencia().violenciaSufrida), int(objetoAuxiliar::Otras));
    // indice_plan starts at -1, unlike the indices above, which start at 0.
    QCOMPARE(objetoAuxiliar::datosPlanIndividualizado().indice_plan, -1);
    QCOMPARE(objetoAuxiliar::datosPlanIndividualizado().proxima_revision, kSinFecha);
    // A default user has the Fail type.
    QCOMPARE(int(objetoAuxiliar::datosUsuario().tipoUsuario), int(objetoAuxiliar::Fail));
    QCOMPARE(objetoAuxiliar::datosUsuario().ultimoReseteo, kSinFecha);
    QVERIFY(!objetoAuxiliar::ficheros().guardado);

    const objetoAuxiliar::datosEventos evento;
    QVERIFY(evento.fecha.isNull());
    QVERIFY(evento.horaInicio.isNull());
    QVERIFY(evento.horaFin.isNull());
    // Events default to white, while holidays (below) default to red. Both start with null dates,
    // and events also start with null times.
    QCOMPARE(evento.color, QColor(Qt::white));

    const objetoAuxiliar::datosFestivos festivo;
    QVERIFY(festivo.fecha.isNull());
    QCOMPARE(festivo.color, QColor(Qt::red));

    QVERIFY(objetoAuxiliar::centroEmergencia().fechaSolicitud.isNull());
    QVERIFY(objetoAuxiliar::incidenciaAtenpro().fechaIncidencia.isNull());
    QCOMPARE(objetoAuxiliar::derivaciones().fechaCita, kSinFecha);
    QCOMPARE(objetoAuxiliar::ayudasEconomicas().fechaDecreto, kSinFecha);
    QCOMPARE(objetoAuxiliar::datosAgresor().fechaNacimiento, kSinFecha);
    QCOMPARE(objetoAuxiliar::datosDependiente().fechaNacimiento, kSinFecha);
    QCOMPARE(objetoAuxiliar::datosAyuntamiento().tipoInstalacion, 0);
}

// The header is filled by position: the order of the first members is part
// of the contract with the store. Only those are given, on purpose, so the
// compiler's note that the others are left to their defaults is silenced here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
void tst_registros::ordenDeLaCabecera()
{
    // Brace initialisation fills members in declaration order, here indexDB, estadoEnBaseDatos,
    // id, lastUpdate. Reordering those members would move the values and fail these checks.
    const objetoAuxiliar::datosMujer m{11, 2, 1700000000000ULL, 1700000000999ULL};
    QCOMPARE(m.indexDB, 11);
    QCOMPARE(m.estadoEnBaseDatos, 2);
    QCOMPARE(m.id, quint64(1700000000000ULL));
    QCOMPARE(m.lastUpdate, quint64(1700000000999ULL));

    // Appointments have the same first three members, in the same order.
    const objetoAuxiliar::datosCita c{5, 1, 77};
    QCOMPARE(c.indexDB, 5);
    QCOMPARE(c.estadoEnBaseDatos, 1);
    QCOMPARE(c.id, quint64(77));

    // These three carry the woman's (or the series') id before the state.
    const objetoAuxiliar::datosPlanIndividualizado p{4, 88, 3};
    QCOMPARE(p.indexDB, 4);
    QCOMPARE(p.id, quint64(88));
    QCOMPARE(p.estadoEnBaseDatos, 3);
    // Initial evaluations follow the plan's order exactly: 88 lands in id and 3 in the state.
    const objetoAuxiliar::datosEvaluacionInicial ev{4, 88, 3};
    QCOMPARE(ev.id, quint64(88));
    QCOMPARE(ev.estadoEnBaseDatos, 3);
    // Events too: 9 goes to indexDB, 99 to id and 1 to the state.
    const objetoAuxiliar::datosEventos e{9, 99, 1};
    QCOMPARE(e.indexDB, 9);
    QCOMPARE(e.id, quint64(99));
    QCOMPARE(e.estadoEnBaseDatos, 1);

    // One-to-one: its own key and the state; ATENPRO carries the woman's id first.
    const objetoAuxiliar::datosAtenpro a{123, 6, 2};
    QCOMPARE(a.idMujer, quint64(123));
    QCOMPARE(a.id, 6);
    QCOMPARE(a.estadoEnBaseDatos, 2);
    // Housing has no woman's id, so 6 lands in id and 1 in the state.
    const objetoAuxiliar::datosVivienda v{6, 1};
    QCOMPARE(v.id, 6);
    QCOMPARE(v.estadoEnBaseDatos, 1);
}
#pragma GCC diagnostic pop

void tst_registros::codigoGuardaSoloElByteBajo()
{
    objetoAuxiliar::datosMujer m;
    const int leido = 0x1FF;
    // The conversion to quint8 keeps the low eight bits. 0x1FF is 511, and 511 mod 256 is 255, so
    // the field must read back as 0xFF.
    m.rangoEdad = quint8(leido);
    QCOMPARE(int(m.rangoEdad), 0xFF);
}

void tst_registros::copiaIndependiente()
{
    objetoAuxiliar::datosMujer origen;
    origen.nombre = QStringLiteral("Ana");
    origen.citas.append(objetoAuxiliar::datosCita());
    origen.planIndividualizadoMenor.append(objetoAuxiliar::datosPlanIndividualizado());
    origen.atenpro.numero = QStringLiteral("A-1");

    // Qt containers share their data until one side writes. The writes below detach copia, and
    // origen must keep every value it had.
    objetoAuxiliar::datosMujer copia = origen;
    QCOMPARE(copia.citas.size(), 1);
    QCOMPARE(copia.planIndividualizadoMenor.size(), 1);
    // Writing into an element of copia's list must not reach the element that origen holds.
    copia.citas[0].seguimiento = QStringLiteral("cambiado");
    copia.citas.append(objetoAuxiliar::datosCita());
    copia.planIndividualizadoMenor.clear();
    copia.atenpro.numero = QStringLiteral("B-2");
    copia.nombre = QStringLiteral("Otra");

    QCOMPARE(origen.citas.size(), 1);
    QVERIFY(origen.citas[0].seguimiento.isEmpty());
    QCOMPARE(origen.planIndividualizadoMenor.size(), 1);
    QCOMPARE(origen.atenpro.numero, QStringLiteral("A-1"));
    QCOMPARE(origen.nombre, QStringLiteral("Ana"));
}

void tst_registros::registroEnQVariant()
{
    objetoAuxiliar::datosMujer m;
    m.id = 42;
    m.tipoViolencias.append(objetoAuxiliar::datosViolencia());
    // fromValue needs datosMujer declared as a metatype. The round trip must keep nested lists and
    // their defaults.
    const QVariant v = QVariant::fromValue(m);
    QVERIFY(v.canConvert<objetoAuxiliar::datosMujer>());
    const auto vuelta = v.value<objetoAuxiliar::datosMujer>();
    QCOMPARE(vuelta.id, quint64(42));
    QCOMPARE(vuelta.tipoViolencias.size(), 1);
    QCOMPARE(int(vuelta.tipoViolencias[0].violenciaSufrida), int(objetoAuxiliar::Otras));
}

// Mirrors the program's pattern: a reader object moved to its own thread, with requests and
// answers both queued.
void tst_registros::registrosPorSenalEnColaEntreHilos()
{
    QThread hilo;
    LectorDePrueba lector;
    // Moved before the thread starts, so its slots run in hilo's event loop from the first request
    // on.
    lector.moveToThread(&hilo);
    ControladorDePrueba controlador;
    // The request uses the pointer-to-member syntax, checked at compile time; only the answer
    // below is connected by name.
    QVERIFY(connect(&controlador, &ControladorDePrueba::startLectura, &lector,
                    &LectorDePrueba::startLectura, Qt::QueuedConnection));
    // By name, as SIGNAL/SLOT connections do: it needs the registration by name.
    QVERIFY(connect(&lector,
                    SIGNAL(finishRead(QList<objetoAuxiliar::datosMujer>,
                                      QList<objetoAuxiliar::datosEventos>, bool)),
                    &controlador,
                    SLOT(finishReadDB(QList<objetoAuxiliar::datosMujer>,
                                      QList<objetoAuxiliar::datosEventos>, bool)),
                    Qt::QueuedConnection));
    // The spy stores each emission's arguments as QVariants, which needs the list types
    // registered.
    QSignalSpy respuesta(&lector, &LectorDePrueba::finishRead);
    hilo.start();

    const QDate fecha(2024, 3, 15);
    // Mujeres is the one kind of read for which the reader reports no error.
    emit controlador.startLectura(objetoAuxiliar::tipoLecturaDatos::Mujeres, fecha);
    // Spins the test thread's event loop until the queued answer has reached finishReadDB, or
    // fails after QTRY's default timeout.
    QTRY_COMPARE(controlador.mujeres.size(), 1);
    // Stops the worker's event loop and waits up to five seconds. This lets lector's fields be
    // read without a race and keeps hilo from being destroyed while it is still running.
    hilo.quit();
    QVERIFY(hilo.wait(5000));

    // Each side ran in its own thread: the request in hilo, and the answer back in the test
    // thread.
    QCOMPARE(lector.hiloLectura, &hilo);
    QCOMPARE(controlador.hiloRespuesta, QThread::currentThread());
    QVERIFY(!controlador.error);
    const objetoAuxiliar::datosMujer &m = controlador.mujeres.first();
    QCOMPARE(m.id, quint64(1700000000123ULL));
    QCOMPARE(m.nombre, QStringLiteral("Lucía"));
    QCOMPARE(m.fechaPrimeraAtencion, fecha);
    // Procedencia_SAVG must come through as 16, the value the reader stored.
    QCOMPARE(int(m.procedenciaVictima), 16);
    QCOMPARE(m.citas.size(), 1);
    QCOMPARE(m.citas[0].fechaCita, QDateTime(fecha, QTime(9, 30)));
    QCOMPARE(m.agresores.value(0).nombre, QStringLiteral("Ñ"));
    // A member the reader never set still holds its default after the trip.
    QCOMPARE(m.agresores.value(0).fechaNacimiento, kSinFecha);
    QCOMPARE(controlador.eventos.size(), 1);
    QCOMPARE(controlador.eventos[0].color, QColor(Qt::blue));

    // The spy kept the answer as a QVariant too.
    QCOMPARE(respuesta.count(), 1);
    // The first emission's first argument, taken back out of its QVariant.
    const auto mujeres = respuesta.at(0).at(0).value<QList<objetoAuxiliar::datosMujer>>();
    QCOMPARE(mujeres.value(0).citas.size(), 1);
}

void tst_registros::registroEnQSignalSpy()
{
    ControladorDePrueba controlador;
    // A spy given the signal by its SIGNAL() text resolves the argument types by name; isValid is
    // false if that name is unknown.
    QSignalSpy espia(&controlador, SIGNAL(addCita(objetoAuxiliar::datosCita)));
    QVERIFY(espia.isValid());
    objetoAuxiliar::datosCita cita;
    cita.tipoCita = objetoAuxiliar::Seguimiento;
    emit controlador.addCita(cita);
    QCOMPARE(espia.count(), 1);
    // tipoCita is compared with the enum as an int, so the copy kept its numeric value.
    QCOMPARE(espia.at(0).at(0).value<objetoAuxiliar::datosCita>().tipoCita,
             int(objetoAuxiliar::Seguimiento));
}

// Creates a core application without a GUI but with an event loop, which the queued connections
// and QTRY_COMPARE need.
QTEST_GUILESS_MAIN(tst_registros)
#include "tst_registros.moc"
