// What the nine child-record dialogs share, one table over all of them: a new
// dialog accepted untouched, a loaded record accepted unchanged, the cancel
// button and Escape, the codes a list cannot show, and the woman's id that is
// not a number.

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "dialogosPrueba.h"
#include "entornoPruebas.h"
#include "registrosDialogo.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

// Runs the nine child-record dialogs through one data-driven Qt Test suite: each `_data` slot
// fills a table keyed by `clase`, and each test builds a fresh dialog with `crearDialogo` over its
// own `EntornoSettings`. Most tests then either leave the dialog new or load a record with
// `cargarDialogo`, attach a `QSignalSpy` to the kind's signal, press a button with `pulsar`, and
// compare the single emitted record with `diferencias`. The record's header (key, state, woman id)
// is read with `cabeceraDe` and set on expected values with `conCabecera`. The log lines the
// settings environment collects are checked as well. The helpers in the anonymous namespace supply
// a fully filled record per kind, swap one coded member, and fill the minimum a new dialog needs.
const QString idMujer = QStringLiteral("1700000000777");
// The same digits as `idMujer` as a number; a new dialog is expected to hand this back as the
// header id.
const quint64 idNumero = 1700000000777ULL;
// The loaded records belong to another woman id, so it shows which id goes back.
const quint64 idRegistro = 1700000000555ULL;

// Gives the first argument of the first emission, or an invalid `QVariant` when the spy caught
// nothing, so callers never index an empty list.
QVariant emitido(const QSignalSpy &espia)
{
    return espia.isEmpty() ? QVariant() : espia.first().first();
}

// A record of every kind with every field away from its default; codes within
// their lists, "other" texts under their "other" choice.
QVariant completo(clase c)
{
    // One case per `clase`, each filling its own record type and wrapping it in a `QVariant`; the
    // nine cases match the nine rows of `filasDeClases`.
    switch (c) {
    case clase::Orden: {
        OA::datosOrdenJudicial r;
        r.ordenDeProteccion = true;
        r.tipoOrden = OA::Con_orden_en_vigor;
        r.comentariosOrden = QStringLiteral("Comentario de la orden\nen dos líneas");
        r.juzgado = QStringLiteral("Juzgado nº 2");
        r.momentoJuridico = OA::Procedimiento_Cerrado_Otros;
        r.momentoJuridicoOtro = QStringLiteral("otro momento");
        r.victimaImputada = OA::Otros_Imputada;
        r.victimaImputadaOtro = QStringLiteral("otra imputación");
        r.abogadoTipo = OA::Privado;
        r.nombreAbogado = QStringLiteral("Letrada");
        r.telefonoAbogado = QStringLiteral("600000000");
        r.inicioOrden = QDate(2023, 2, 3);
        r.finOrden = QDate(2024, 2, 3);
        r.denuncia = true;
        return QVariant::fromValue(r);
    }
    case clase::Incidencia: {
        OA::incidenciaAtenpro r;
        r.fechaIncidencia = QDateTime(QDate(2023, 6, 7), QTime(10, 30));
        r.comentarioIncidencia = QStringLiteral("Llamada de alarma");
        return QVariant::fromValue(r);
    }
    case clase::Agresor: {
        OA::datosAgresor r;
        r.nombre = QStringLiteral("Nombre");
        r.apellido1 = QStringLiteral("Primero");
        r.apellido2 = QStringLiteral("Segundo");
        r.fechaNacimiento = QDate(1975, 1, 2);
        // The age range is derived from the same birth year as `fechaNacimiento`, so the two
        // fields agree in the loaded record.
        r.rangoEdad = quint8(OA::calcularRangoEdad(1975));
        r.dni = QStringLiteral("X1234567L");
        r.telefonoCasa = QStringLiteral("910000000");
        r.telefonoTrabajo = QStringLiteral("920000000");
        r.telefonoMovil = QStringLiteral("611111111");
        r.paisOrigen = QStringLiteral("España");
        r.zonaGeografica = QStringLiteral("Desconocida");
        r.situacionLaboral = OA::Cuenta_Ajena;
        r.nivelEstudios = OA::Medios;
        r.relacionAgresor = OA::Otra;
        r.situacionLegal = OA::Con_Autorizacion_de_Residencia_de_Trabajo;
        r.relacionAgresorOtro = QStringLiteral("vecino");
        r.convivenciaVictima = true;
        r.tiempoRelacion = OA::De_5_a_10;
        r.observaciones = QStringLiteral("Observaciones\ndel agresor");
        return QVariant::fromValue(r);
    }
    case clase::Dependiente: {
        OA::datosDependiente r;
        r.parentesco = OA::Hijos_as_menores_de_edad;
        r.nombre = QStringLiteral("Lucía");
        r.apellido1 = QStringLiteral("Primero");
        r.apellido2 = QStringLiteral("Segundo");
        r.fechaNacimiento = QDate(2015, 3, 4);
        r.ocupacion = QStringLiteral("Estudiante");
        r.centroEscolar = QStringLiteral("Colegio");
        r.discapacidadFisica = true;
        r.discapacidadSensorial = true;
        r.discapacidadPsiquica = true;
        r.discapacidadPsiquicaEnfermedad = true;
        r.discapacidadDescripcion = QStringLiteral("descripción");
        r.cuestionarioSintomas = 1;
        r.cuestionarioSintomasResultado = QStringLiteral("1||1||duerme mal;2||0||;");
        r.parentescoOtro = QStringLiteral("Observaciones\nen dos líneas");
        r.custodia = OA::Custodia_Compartida;
        r.custodiaComentarios = QStringLiteral("fines de semana");
        return QVariant::fromValue(r);
    }
    case clase::Violencia: {
        OA::datosViolencia r;
        r.violenciaSufrida = OA::Otras;
        r.violenciaSufridaOtro = QStringLiteral("otra violencia");
        return QVariant::fromValue(r);
    }
    case clase::Derivacion: {
        OA::derivaciones r;
        r.fechaCita = QDate(2023, 4, 5);
        r.destino = OA::OtrosDerivaciones;
        r.destinoOtro = QStringLiteral("otro destino");
        r.profesional = 3;
        return QVariant::fromValue(r);
    }
    case clase::Centro: {
        OA::centroEmergencia r;
        r.fechaSolicitud = QDate(2023, 7, 8);
        r.comentario = QStringLiteral("Primera línea\nSegunda línea");
        r.estadoSolicitud = OA::Solicitud_Denegada;
        return QVariant::fromValue(r);
    }
    case clase::Ayudas: {
        OA::ayudasEconomicas r;
        r.fechaDecreto = QDate(2024, 1, 10);
        r.fechaVencimiento = QDate(2024, 6, 30); // not decree + 30 days
        r.cuantia = QStringLiteral("1.200,50 €");
        r.estadoAyuda = OA::Se_Concede;
        r.tipoAyuda = OA::Otras_Ayudas_Economicas;
        r.tipoAyudaOtra = QStringLiteral("otra ayuda");
        return QVariant::fromValue(r);
    }
    case clase::Fichero: {
        OA::ficheros r;
        r.fechaSubida = QDate(2022, 9, 10);
        r.comentarios = QStringLiteral("informe");
        r.profesional = 5;
        r.pathFichero = QStringLiteral("/tmp/informe.pdf");
        r.guardado = false;
        return QVariant::fromValue(r);
    }
    }
    // Reached only for a `clase` value outside the nine cases; the invalid `QVariant` then makes
    // every later comparison fail.
    return {};
}

// The record with one coded member (by name) set to codigo.
QVariant conCodigo(const QVariant &registro, const QString &miembro, int codigo)
{
    // Starts from a copy, so a record type with no branch below comes back unchanged.
    QVariant salida = registro;
    // The generic lambda takes the concrete record by value, so edits land on a local copy and
    // only reach the result through the rewrap at the end.
    visitar(registro, [&](auto r) {
        using T = decltype(r);
        // `if constexpr` picks the branch for the visited type at compile time; inside a branch, a
        // member name that matches no test leaves the record as it was.
        if constexpr (std::is_same_v<T, OA::datosOrdenJudicial>) {
            if (miembro == "tipoOrden")
                r.tipoOrden = codigo;
            if (miembro == "momentoJuridico")
                r.momentoJuridico = codigo;
            if (miembro == "victimaImputada")
                r.victimaImputada = codigo;
            if (miembro == "abogadoTipo")
                r.abogadoTipo = quint8(codigo);
        } else if constexpr (std::is_same_v<T, OA::datosAgresor>) {
            if (miembro == "situacionLaboral")
                r.situacionLaboral = quint8(codigo);
            if (miembro == "nivelEstudios")
                r.nivelEstudios = quint8(codigo);
            if (miembro == "situacionLegal")
                r.situacionLegal = quint8(codigo);
            if (miembro == "tiempoRelacion")
                r.tiempoRelacion = codigo;
            if (miembro == "relacionAgresor")
                r.relacionAgresor = codigo;
        } else if constexpr (std::is_same_v<T, OA::datosDependiente>) {
            if (miembro == "parentesco")
                r.parentesco = codigo;
            if (miembro == "custodia")
                r.custodia = quint8(codigo);
            if (miembro == "cuestionarioSintomas")
                r.cuestionarioSintomas = codigo;
        } else if constexpr (std::is_same_v<T, OA::datosViolencia>) {
            // Violence, emergency centre and file records are changed whatever `miembro` says,
            // since each branch has a single coded member to set.
            r.violenciaSufrida = quint8(codigo);
        } else if constexpr (std::is_same_v<T, OA::derivaciones>) {
            if (miembro == "destino")
                r.destino = codigo;
            if (miembro == "profesional")
                r.profesional = codigo;
        } else if constexpr (std::is_same_v<T, OA::centroEmergencia>) {
            r.estadoSolicitud = quint8(codigo);
        } else if constexpr (std::is_same_v<T, OA::ayudasEconomicas>) {
            if (miembro == "tipoAyuda")
                r.tipoAyuda = codigo;
            if (miembro == "estadoAyuda")
                r.estadoAyuda = codigo;
        } else if constexpr (std::is_same_v<T, OA::ficheros>) {
            r.profesional = codigo;
        }
        // Rewraps the edited copy for every visited type, including those with no branch.
        salida = QVariant::fromValue(r);
    });
    return salida;
}

// The few fields a new dialog needs before it hands anything back.
void minimoParaAceptar(clase c, QDialog *d)
{
    // Only the dependant (a name) and the file (a professional at index 1) need input; the
    // expected records in `nuevoSinTocar_data` carry the same "Ana" and `profesional = 1`.
    if (c == clase::Dependiente)
        escribir(d, "nombreDependiente", QStringLiteral("Ana"));
    if (c == clase::Fichero)
        widget<QComboBox>(d, "profesionalBox")->setCurrentIndex(1);
}

// Whether the dialog shows the loaded record's id rather than the woman's.
bool muestraIdDelRegistro(clase c)
{
    // Aggressor and dependant dialogs show and return the loaded record's id (`idRegistro`); the
    // other seven use the woman id the dialog was built with.
    return c == clase::Agresor || c == clase::Dependiente;
}

// Rows holding only the kind, for tests whose expectations are the same for every dialog.
void filasDeClases()
{
    QTest::addColumn<clase>("c");
    QTest::newRow("orden") << clase::Orden;
    QTest::newRow("incidencia") << clase::Incidencia;
    QTest::newRow("agresor") << clase::Agresor;
    QTest::newRow("dependiente") << clase::Dependiente;
    QTest::newRow("violencia") << clase::Violencia;
    QTest::newRow("derivacion") << clase::Derivacion;
    QTest::newRow("centro") << clase::Centro;
    QTest::newRow("ayudas") << clase::Ayudas;
    QTest::newRow("fichero") << clase::Fichero;
}

} // namespace

// Qt Test runs the private slots in order, and each `X_data` slot fills the table that slot `X`
// reads with `QFETCH`, once per row.
class tst_dialogosRegistro : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot; the whole suite stops if the environment cannot be
    // prepared.
    void initTestCase() { QVERIFY(prepararEntorno()); }
    void nuevoSinTocar_data();
    void nuevoSinTocar();
    void edicionSinCambios_data();
    void edicionSinCambios();
    void registroAnnadidoYEditado_data() { filasDeClases(); }
    void registroAnnadidoYEditado();
    void cancelarYEscape_data() { filasDeClases(); }
    void cancelarYEscape();
    void codigosQueLaListaNoTiene_data();
    void codigosQueLaListaNoTiene();
    void idQueNoEsNumero_data() { filasDeClases(); }
    void idQueNoEsNumero();
    void textoDeOtro_data();
    void textoDeOtro();
};

// Expected record per kind for a new dialog accepted with no input, plus its window title,
// accept-button text and the one modification log line.
void tst_dialogosRegistro::nuevoSinTocar_data()
{
    QTest::addColumn<clase>("c");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QVariant>("esperado"); // header left out
    QTest::addColumn<QString>("log");

    // Date fields that a new dialog fills with the current day are expected as today.
    const QDate hoy = QDate::currentDate();
    // A new record has key 0, so logs that name a profile end in " con ID: 0".
    const QString perfil = idMujer + QStringLiteral(" con ID: 0");
    {
        OA::datosOrdenJudicial r; // every code 0, both dates 2000-01-01
        QTest::newRow("orden") << clase::Orden << "Nueva Orden Judicial"
                               << "Agregar Orden Judicial" << QVariant::fromValue(r)
                               << "Añadido nueva Orden Judicial al perfil: " + perfil;
    }
    {
        OA::incidenciaAtenpro r; // its moment is checked apart
        // The incidencia, derivacion and centro logs name only the woman id, with no key.
        QTest::newRow("incidencia") << clase::Incidencia << "Añadir Nueva Incidencia Atenpro"
                                    << "Añadir Incidencia" << QVariant::fromValue(r)
                                    << "Añadida nueva Incidencia Atenpro al perfil: " + idMujer;
    }
    {
        OA::datosAgresor r;
        r.rangoEdad = OA::Mas_65; // born 1900-01-01
        r.paisOrigen = r.zonaGeografica = QStringLiteral("Desconocida");
        QTest::newRow("agresor") << clase::Agresor << "Nuevo Agresor"
                                 << "Añadir" << QVariant::fromValue(r)
                                 << "Añadido nuevo Agresor al perfil: " + perfil;
    }
    {
        OA::datosDependiente r;
        r.nombre = QStringLiteral("Ana");
        QTest::newRow("dependiente") << clase::Dependiente << "Nuevo Dependiente"
                                     << "Añadir" << QVariant::fromValue(r)
                                     << "Añadido nuevo Dependiente al perfil: " + perfil;
    }
    {
        OA::datosViolencia r;
        r.violenciaSufrida = OA::Violencia_Psicologica; // the first item, not the record's 15
        QTest::newRow("violencia") << clase::Violencia << "Añadir nuevo tipo de violencia"
                                   << "Agregar Violencia" << QVariant::fromValue(r)
                                   << "Añadido nuevo tipo de  Violencia al perfil: " + perfil;
    }
    {
        OA::derivaciones r;
        r.fechaCita = hoy;
        QTest::newRow("derivacion") << clase::Derivacion << "Añadir Nueva Derivacion"
                                    << "Agregar Derivacion" << QVariant::fromValue(r)
                                    << "Añadido nueva Derivacion al perfil: " + idMujer;
    }
    {
        OA::centroEmergencia r;
        r.fechaSolicitud = hoy;
        QTest::newRow("centro") << clase::Centro << "Añadir Nuevo Centro de Emergencia"
                                << "Añadir Solicitud" << QVariant::fromValue(r)
                                << "Añadida nuevo Centro de Emergencia al perfil: " + idMujer;
    }
    {
        OA::ayudasEconomicas r;
        r.fechaDecreto = hoy;
        // Expiry is expected 30 days after the decree, e.g. decree 2024-01-10 gives 2024-02-09.
        r.fechaVencimiento = hoy.addDays(30);
        // The aid log carries only the key, 0 for a new record, and no woman id.
        QTest::newRow("ayudas") << clase::Ayudas << "Añadir Nueva Ayuda"
                                << "Añadir Ayuda" << QVariant::fromValue(r)
                                << "Añadido nuevo valores de Ayuda: 0";
    }
    {
        OA::ficheros r;
        r.fechaSubida = hoy;
        r.profesional = 1;
        QTest::newRow("fichero") << clase::Fichero << "Añadir Nuevo Fichero"
                                 << "Guardar Fichero" << QVariant::fromValue(r)
                                 << "Añadido nuevo Fichero al perfil: " + perfil;
    }
}

// Checks what a new dialog shows, then accepts it untouched and checks the record, header and log
// it produces.
void tst_dialogosRegistro::nuevoSinTocar()
{
    QFETCH(clase, c);
    QFETCH(QString, titulo);
    QFETCH(QString, boton);
    QFETCH(QVariant, esperado);
    QFETCH(QString, log);

    EntornoSettings entorno;
    // `antes` and `despues` bracket the dialog's construction, so the incidencia's moment can be
    // checked to lie between them.
    const QDateTime antes = QDateTime::currentDateTime();
    auto dialogo = crearDialogo(c, idMujer, entorno.settings());
    const QDateTime despues = QDateTime::currentDateTime();
    QCOMPARE(dialogo->windowTitle(), titulo);
    QCOMPARE(leer(dialogo.get(), datosDe(c).aceptar), boton);
    // The id box shows the woman id and is disabled, so it cannot be edited.
    QCOMPARE(leer(dialogo.get(), "idBox"), idMujer);
    QVERIFY(!widget<QWidget>(dialogo.get(), "idBox")->isEnabled());
    // Building a new dialog logs no query.
    QVERIFY(lineasConsulta(entorno).isEmpty());

    // Fills the minimum before the spy exists, so the filling itself is never counted as an
    // emission.
    minimoParaAceptar(c, dialogo.get());
    QSignalSpy espia(dialogo.get(), datosDe(c).senal);
    // An invalid spy means the signal named in `datosDe(c).senal` does not exist on this dialog.
    QVERIFY(espia.isValid());
    dialogo->show();
    QTest::qWait(20); // the click comes later than the building
    pulsar(dialogo.get(), datosDe(c).aceptar);

    // Exactly one emission: key 0, state 1, and the id parsed from `idMujer`.
    QCOMPARE(espia.size(), 1);
    const QVariant registro = emitido(espia);
    const cabeceraVista cab = cabeceraDe(registro);
    QCOMPARE(cab.indexDB, 0);
    QCOMPARE(cab.estado, 1);
    QCOMPARE(cab.id, idNumero);
    // The incidencia's moment cannot be known in advance, so after the range check it is copied
    // into the expected record and the remaining fields are still compared.
    if (c == clase::Incidencia) {
        // The moment the dialog was built, not the moment of the click.
        auto incidencia = esperado.value<OA::incidenciaAtenpro>();
        incidencia.fechaIncidencia = registro.value<OA::incidenciaAtenpro>().fechaIncidencia;
        QVERIFY2(incidencia.fechaIncidencia >= antes && incidencia.fechaIncidencia <= despues,
                 qPrintable(incidencia.fechaIncidencia.toString()));
        esperado = QVariant::fromValue(incidencia);
    }
    // `diferencias` lists the fields that differ; an empty list means the emitted record equals
    // the expected one with the same header.
    QCOMPARE(diferencias(conCabecera(esperado, 0, 1, idNumero), registro), QStringList());
    QCOMPARE(lineasModificacion(entorno), QStringList{log});
    // Accepting also closes the dialog.
    QVERIFY(!dialogo->isVisible());
}

void tst_dialogosRegistro::edicionSinCambios_data()
{
    QTest::addColumn<clase>("c");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QString>("log");
    // Query logs name the key and, for some kinds, the record's own id, e.g. "57 del perfil:
    // 1700000000555".
    const QString otro = QString::number(idRegistro);
    const QString delPerfil = QStringLiteral("57 del perfil: ") + otro;
    QTest::newRow("orden") << clase::Orden << "Actualizar datos de la orden judicial"
                           << "Actualizar Orden Judicial"
                           << "Consulta valores de la Orden Judicial: " + delPerfil
                           << "Añadido nueva Orden Judicial al perfil: " + idMujer + " con ID: 57";
    QTest::newRow("incidencia") << clase::Incidencia << "Editar Incidencia Atenpro"
                                << "Actualizar Incidencia"
                                << "Consulta valores de la Incidencia Atenpro: 57"
                                << "Añadida nueva Incidencia Atenpro al perfil: " + idMujer;
    QTest::newRow("agresor") << clase::Agresor << "Actualizar datos del agresor"
                             << "Actualizar Agresor"
                             << "Consulta valores Agresor: " + delPerfil
                             << "Añadido nuevo Agresor al perfil: " + otro + " con ID: 57";
    QTest::newRow("dependiente") << clase::Dependiente << "Actualizar datos del dependiente"
                                 << "Actualizar Dependiente"
                                 << "Consulta valores del tipo Dependiente: " + delPerfil
                                 << "Añadido nuevo Dependiente al perfil: " + otro + " con ID: 57";
    QTest::newRow("violencia") << clase::Violencia << "Editar Violencia"
                               << "Actualizar Violencia"
                               << "Consulta valores del tipo Violencia: "
            + delPerfil << "Añadido nuevo tipo de  Violencia al perfil: " + idMujer + " con ID: 57";
    QTest::newRow("derivacion") << clase::Derivacion << "Editar Derivacion"
                                << "Actualizar Derivacion"
                                << "Consulta valores de la Derivacion: 57"
                                << "Añadido nueva Derivacion al perfil: " + idMujer;
    QTest::newRow("centro") << clase::Centro << "Editar Centro Emergencia"
                            << "Actualizar Centro Emergencia"
                            << "Consulta valores del Centro de Emergencia: 57"
                            << "Añadida nuevo Centro de Emergencia al perfil: " + idMujer;
    QTest::newRow("ayudas") << clase::Ayudas << "Editar Ayuda"
                            << "Actualizar Ayuda"
                            << "Consulta valores de la Ayuda: 57"
                            << "Añadido nuevo valores de Ayuda: 57";
    QTest::newRow("fichero") << clase::Fichero << "Editar Fichero"
                             << "Actualizar Fichero"
                             << "Consulta valores del Fichero: " + delPerfil
                             << "Añadido nuevo Fichero al perfil: " + idMujer + " con ID: 57";
}

// Loads a fully filled record with key 57, state 0 and another woman's id, accepts without
// changes, and expects the same record back as state 2.
void tst_dialogosRegistro::edicionSinCambios()
{
    QFETCH(clase, c);
    QFETCH(QString, titulo);
    QFETCH(QString, boton);
    QFETCH(QString, consulta);
    QFETCH(QString, log);
    EntornoSettings entorno;
    auto dialogo = crearDialogo(c, idMujer, entorno.settings());
    // `idRegistro` differs from `idMujer`, so the returned id shows which source each dialog uses.
    const QVariant cargado = conCabecera(completo(c), 57, 0, idRegistro);
    cargarDialogo(dialogo.get(), cargado);
    // The load is logged before the dialog shows.
    QCOMPARE(lineasConsulta(entorno), QStringList{consulta});
    QCOMPARE(dialogo->windowTitle(), titulo);
    QCOMPARE(leer(dialogo.get(), datosDe(c).aceptar), boton);
    // The id box follows `muestraIdDelRegistro`: the loaded id for aggressor and dependant, the
    // woman id otherwise.
    QCOMPARE(leer(dialogo.get(), "idBox"),
             muestraIdDelRegistro(c) ? QString::number(idRegistro) : idMujer);

    QSignalSpy espia(dialogo.get(), datosDe(c).senal);
    dialogo->show();
    pulsar(dialogo.get(), datosDe(c).aceptar);
    QCOMPARE(espia.size(), 1);
    // The returned header id follows the same rule as the id box.
    const quint64 idDevuelto = muestraIdDelRegistro(c) ? idRegistro : idNumero;
    const cabeceraVista cab = cabeceraDe(emitido(espia));
    QCOMPARE(cab.indexDB, 57);
    // State 2 marks an edited record, even when no field changed.
    QCOMPARE(cab.estado, 2);
    QCOMPARE(cab.id, idDevuelto);
    // Every field of the loaded record must come back unchanged.
    QCOMPARE(diferencias(conCabecera(cargado, 57, 2, idDevuelto), emitido(espia)), QStringList());
    QCOMPARE(lineasModificacion(entorno), QStringList{log});
}

void tst_dialogosRegistro::registroAnnadidoYEditado()
{
    // A record added since the case file opened has no key yet: it goes back
    // edited with key 0, and the store inserts it.
    QFETCH(clase, c);
    EntornoSettings entorno;
    auto dialogo = crearDialogo(c, idMujer, entorno.settings());
    // Loads the record as a new one: key 0, state 1.
    cargarDialogo(dialogo.get(), conCabecera(completo(c), 0, 1, idNumero));
    QVERIFY(
        lineasConsulta(entorno).value(0).contains(QRegularExpression(QStringLiteral("\\b0\\b"))));
    QSignalSpy espia(dialogo.get(), datosDe(c).senal);
    // Pressed without `show()`, so accepting does not depend on the dialog being visible.
    pulsar(dialogo.get(), datosDe(c).aceptar);
    const cabeceraVista cab = cabeceraDe(emitido(espia));
    QCOMPARE(cab.indexDB, 0);
    // The key stays 0 while the state moves to edited (2).
    QCOMPARE(cab.estado, 2);
}

void tst_dialogosRegistro::cancelarYEscape()
{
    QFETCH(clase, c);
    EntornoSettings entorno;
    // Two passes on the same environment, first the cancel button and then Escape, each on a fresh
    // dialog loaded with the full record.
    for (bool escape : {false, true}) {
        auto dialogo = crearDialogo(c, idMujer, entorno.settings());
        cargarDialogo(dialogo.get(), conCabecera(completo(c), 57, 0, idRegistro));
        dialogo->show();
        QSignalSpy registro(dialogo.get(), datosDe(c).senal);
        // Spied by its string signature, so a missing `cancel()` signal would leave the spy
        // invalid.
        QSignalSpy cancelado(dialogo.get(), SIGNAL(cancel()));
        if (escape)
            QTest::keyClick(dialogo.get(), Qt::Key_Escape);
        else
            pulsar(dialogo.get(), datosDe(c).cancelar);
        QVERIFY(!dialogo->isVisible());
        QCOMPARE(registro.size(), 0);
        // Both ways close the dialog without emitting a record, but only the button emits
        // `cancel()`.
        QCOMPARE(cancelado.size(), escape ? 0 : 1);
    }
    // Neither pass may log a modification.
    QVERIFY(lineasModificacion(entorno).isEmpty());
}

void tst_dialogosRegistro::codigosQueLaListaNoTiene_data()
{
    QTest::addColumn<clase>("c");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("codigo");
    // `campo` is built as the kind's list name plus "[0]." plus the member, the path form
    // `diferencias` reports, e.g. the aggressor relation row becomes
    // "agresores[0].relacionAgresor".
    const auto fila
        = [](const char *nombre, clase c, const char *lista, const char *campo, int codigo) {
              QTest::newRow(nombre) << c << QString::fromLatin1(lista)
                                    << QString::fromLatin1(datosDe(c).lista)
                      + QStringLiteral("[0].") + QString::fromLatin1(campo)
                                    << codigo;
          };
    // Each row stores a code the named combo has no item for; the test expects that combo to open
    // with no selection.
    fila("orden: medidas", clase::Orden, "tipoOrdenProteccionComboBox", "tipoOrden", 9);
    fila("orden: momento", clase::Orden, "momentoJuridicoComboBox", "momentoJuridico", 12);
    fila("orden: imputada", clase::Orden, "victimaImputadaComboBox", "victimaImputada", 7);
    fila("orden: abogado", clase::Orden, "tipoAbogadoComboBox", "abogadoTipo", 200);
    fila("agresor: laboral", clase::Agresor, "situacionLaboralBox", "situacionLaboral", 9);
    fila("agresor: estudios", clase::Agresor, "nivelFormacionBox", "nivelEstudios", 8);
    fila("agresor: legal", clase::Agresor, "situacionLegalBox", "situacionLegal", 6);
    fila("agresor: tiempo", clase::Agresor, "tiempoRelacionBox", "tiempoRelacion", 11);
    fila("agresor: relacion", clase::Agresor, "relacioAgresorBox", "relacionAgresor", 14);
    fila("dependiente: parentesco", clase::Dependiente, "parentescoBox", "parentesco", 9);
    fila("dependiente: custodia", clase::Dependiente, "custodiaBox", "custodia", 7);
    fila("dependiente: cuestionario", clase::Dependiente, "cuestionarioSintomasBox",
         "cuestionarioSintomas", 3);
    fila("violencia de atencion especializada", clase::Violencia, "comboBox", "violenciaSufrida",
         22);
    fila("derivacion: destino", clase::Derivacion, "destinoBox", "destino", 30);
    fila("derivacion: profesional", clase::Derivacion, "profesionalBox", "profesional", 40);
    fila("centro: estado", clase::Centro, "estadoSolicitudCombobox", "estadoSolicitud", 3);
    fila("ayudas: tipo", clase::Ayudas, "tipoAyuda", "tipoAyuda", 12);
    fila("ayudas: estado", clase::Ayudas, "tipoEstadoBox", "estadoAyuda", 6);
    fila("fichero: profesional", clase::Fichero, "profesionalBox", "profesional", 40);
}

void tst_dialogosRegistro::codigosQueLaListaNoTiene()
{
    // A stored code never becomes "no item": the dialog hands back the loaded
    // code until the user picks an item.
    QFETCH(clase, c);
    QFETCH(QString, lista);
    QFETCH(QString, campo);
    QFETCH(int, codigo);

    // `section('.', 1)` drops the list prefix, e.g. "agresores[0].relacionAgresor" gives
    // "relacionAgresor" for `conCodigo`.
    const QVariant cargado = conCodigo(conCabecera(completo(c), 57, 0, idRegistro),
                                       campo.section(QLatin1Char('.'), 1), codigo);
    EntornoSettings entorno;
    const quint64 idDevuelto = muestraIdDelRegistro(c) ? idRegistro : idNumero;
    // First pass accepts untouched; second pass picks item 1 before accepting.
    for (bool elegir : {false, true}) {
        auto dialogo = crearDialogo(c, idMujer, entorno.settings());
        cargarDialogo(dialogo.get(), cargado);
        auto *combo = widget<QComboBox>(dialogo.get(), lista);
        // An unknown stored code shows as no selection (-1) rather than as some item.
        QCOMPARE(combo->currentIndex(), -1);
        if (elegir)
            combo->setCurrentIndex(1);
        QSignalSpy espia(dialogo.get(), datosDe(c).senal);
        pulsar(dialogo.get(), datosDe(c).aceptar);
        QCOMPARE(espia.size(), 1);
        QStringList cambios = diferencias(conCabecera(cargado, 57, 2, idDevuelto), emitido(espia));
        // The violence's free text goes with any change of its type.
        QStringList esperados;
        // Only a user choice may change the coded field; without one, the stored code goes back as
        // loaded.
        if (elegir)
            esperados << campo;
        if (elegir && c == clase::Violencia)
            esperados << QStringLiteral("tipoViolencias[0].violenciaSufridaOtro");
        // An other-relation text only stays under "Otra", also on load.
        if (lista == QLatin1String("relacioAgresorBox"))
            esperados << QStringLiteral("agresores[0].relacionAgresorOtro");
        // Both lists are sorted so the check does not depend on the order `diferencias` reports
        // fields in.
        cambios.sort();
        esperados.sort();
        QCOMPARE(cambios, esperados);
    }
}

// A woman id that does not parse as a number gives header id 0, and the dialog still emits its
// record.
void tst_dialogosRegistro::idQueNoEsNumero()
{
    QFETCH(clase, c);
    EntornoSettings entorno;
    auto dialogo = crearDialogo(c, QStringLiteral("17000x"), entorno.settings());
    minimoParaAceptar(c, dialogo.get());
    QSignalSpy espia(dialogo.get(), datosDe(c).senal);
    pulsar(dialogo.get(), datosDe(c).aceptar);
    QCOMPARE(espia.size(), 1);
    QCOMPARE(cabeceraDe(emitido(espia)).id, quint64(0));
}

void tst_dialogosRegistro::textoDeOtro_data()
{
    QTest::addColumn<clase>("c");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("miembro");
    QTest::addColumn<int>("otro");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<bool>("seBorra");
    // `otro` is used both as the combo index and as the stored code of the "other" choice; `campo`
    // is the text field's widget name, and `seBorra` is true only for the aggressor relation.
    QTest::newRow("orden: momento") << clase::Orden << "momentoJuridicoComboBox"
                                    << "momentoJuridico" << 8 << "momentoJuridicoOtro" << false;
    QTest::newRow("orden: imputada") << clase::Orden << "victimaImputadaComboBox"
                                     << "victimaImputada" << 3 << "victimaImputadaOtra" << false;
    QTest::newRow("ayudas") << clase::Ayudas << "tipoAyuda"
                            << "tipoAyuda" << 7 << "ayudaOtraBox" << false;
    QTest::newRow("derivacion") << clase::Derivacion << "destinoBox"
                                << "destino" << 20 << "destinoOtro" << false;
    QTest::newRow("agresor") << clase::Agresor << "relacioAgresorBox"
                             << "relacionAgresor" << 10 << "relacionAgresorOtro" << true;
}

void tst_dialogosRegistro::textoDeOtro()
{
    // The free text beside a list is enabled only under its "other" choice;
    // leaving that choice disables it and keeps or clears its text.
    QFETCH(clase, c);
    QFETCH(QString, lista);
    QFETCH(QString, miembro);
    QFETCH(int, otro);
    QFETCH(QString, campo);
    QFETCH(bool, seBorra);
    EntornoSettings entorno;

    auto nuevo = crearDialogo(c, idMujer, entorno.settings());
    auto *combo = widget<QComboBox>(nuevo.get(), lista);
    auto *texto = widget<QLineEdit>(nuevo.get(), campo);
    // A new dialog opens with the text field disabled, since its list starts away from the other
    // choice.
    QVERIFY(!texto->isEnabled());
    combo->setCurrentIndex(otro);
    QVERIFY(texto->isEnabled());
    escribir(nuevo.get(), campo, QStringLiteral("texto libre"));
    // Index 2 is not the other choice in any row, so the field must be disabled again.
    combo->setCurrentIndex(2);
    QVERIFY(!texto->isEnabled());
    QCOMPARE(texto->text(), seBorra ? QString() : QStringLiteral("texto libre"));
    // Returning to the other choice re-enables the field without bringing back a cleared text.
    combo->setCurrentIndex(otro);
    QVERIFY(texto->isEnabled());
    QCOMPARE(texto->text(), seBorra ? QString() : QStringLiteral("texto libre"));
    // Leaves the other choice before accepting, so the reload shows what text goes back under a
    // different choice.
    combo->setCurrentIndex(1);
    // Whatever the field holds goes back, whatever the choice.
    minimoParaAceptar(c, nuevo.get());
    QSignalSpy espia(nuevo.get(), datosDe(c).senal);
    pulsar(nuevo.get(), datosDe(c).aceptar);
    QCOMPARE(espia.size(), 1);
    // The emitted record is loaded into a fresh dialog to read the text that went back.
    auto releido = crearDialogo(c, idMujer, entorno.settings());
    cargarDialogo(releido.get(), emitido(espia));
    QCOMPARE(leer(releido.get(), campo), seBorra ? QString() : QStringLiteral("texto libre"));

    // On load: under the other choice the field opens enabled with its text;
    // under another choice it opens disabled, with or without its text.
    for (bool bajoOtro : {true, false}) {
        // Each pass loads the full record with the coded member at the other choice or at code 1;
        // `completo` already gives that record a free text.
        auto cargado = crearDialogo(c, idMujer, entorno.settings());
        const QVariant registro
            = conCodigo(conCabecera(completo(c), 57, 0, idRegistro), miembro, bajoOtro ? otro : 1);
        cargarDialogo(cargado.get(), registro);
        auto *campoCargado = widget<QLineEdit>(cargado.get(), campo);
        QCOMPARE(campoCargado->isEnabled(), bajoOtro);
        // The loaded text is empty only away from the other choice in the aggressor row.
        QCOMPARE(campoCargado->text().isEmpty(), !bajoOtro && seBorra);
    }
}

// Generates `main`, which creates the application and runs this class; the `.moc` include is
// needed because `Q_OBJECT` is declared in this `.cpp` file.
QTEST_MAIN(tst_dialogosRegistro)
#include "tst_dialogosRegistro.moc"
