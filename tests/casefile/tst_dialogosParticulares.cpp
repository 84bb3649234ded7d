// What each child-record dialog adds to the shared protocol: the court order's
// comment and today buttons, the incident's literal comment, the aggressor's
// countries and age band, the dependant's name check and questionnaire
// answers, the violence list and its free text, the referral's professional
// list and today button, the grant's expiry and the attached file's chooser
// and professional check.

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

#include "dialogosPrueba.h"
#include "entornoPruebas.h"
#include "registrosDialogo.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

// The woman id in the string form the dialog constructors take.
const QString idMujer = QStringLiteral("1700000000777");

// The first argument of the first emission, or a default T when the signal never fired, so field
// comparisons fail as mismatches instead of reading an empty spy.
template <typename T> T emitido(const QSignalSpy &espia)
{
    return espia.isEmpty() ? T() : espia.first().first().value<T>();
}

// Item texts in order, so a whole list is compared in one QCOMPARE.
QStringList textosDe(const QComboBox *combo)
{
    QStringList t;
    for (int i = 0; i < combo->count(); ++i)
        t << combo->itemText(i);
    return t;
}

// A questionnaire window as the dependant dialog expects one: per item an
// answer combo box whose what's-this text is its id and a comment line edit,
// entered in the dialog's rows; and a "Guardar" and a "Salir" button bound to
// the dialog's two actions.
QDialog *ventanaCuestionario(NuevoDependiente &dependiente, int items)
{
    // Parented to the dependant dialog, so it is destroyed with it.
    auto *ventana = new QDialog(&dependiente);
    auto *disposicion = new QVBoxLayout(ventana);
    // Rows of an earlier window are cleared, so the map only holds this window's boxes when a test
    // opens a second one.
    dependiente.filasCuestionario.clear();
    for (int i = 1; i <= items; ++i) {
        auto *respuesta = new QComboBox(ventana);
        // Index 0 is No and 1 is Sí, so the saved choice index 1 means yes.
        respuesta->addItems({QStringLiteral("No"), QStringLiteral("Sí")});
        // This id is what the save writes before the first "||".
        respuesta->setWhatsThis(QString::number(i));
        auto *comentario = new QLineEdit(ventana);
        comentario->setObjectName(QStringLiteral("comentario%1").arg(i));
        respuesta->setObjectName(QStringLiteral("respuesta%1").arg(i));
        disposicion->addWidget(respuesta);
        disposicion->addWidget(comentario);
        // Each answer box keyed to its comment field, the map the dialog's save reads.
        dependiente.filasCuestionario.insert(respuesta, comentario);
    }
    auto *guardar = new QPushButton(QStringLiteral("Guardar"), ventana);
    guardar->setObjectName(QStringLiteral("guardar"));
    auto *salir = new QPushButton(QStringLiteral("Salir"), ventana);
    salir->setObjectName(QStringLiteral("salir"));
    // Bound to the dialog's own slots, so pressing the buttons runs its save and exit.
    QObject::connect(guardar, &QPushButton::clicked, &dependiente,
                     &NuevoDependiente::guardarCuestionarioSintomas);
    QObject::connect(salir, &QPushButton::clicked, &dependiente,
                     &NuevoDependiente::salirCuestionario);
    disposicion->addWidget(guardar);
    disposicion->addWidget(salir);
    // Shown so the tests can check that either button hides it.
    ventana->show();
    return ventana;
}

} // namespace

class tst_dialogosParticulares : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(prepararEntorno()); }

    void ordenComentarioComoTexto_data();
    void ordenComentarioComoTexto();
    void ordenBotonesDeHoy();

    void incidenciaComentarioLiteral();

    void agresorPaises();
    void agresorDesconocidaSoloVacia_data();
    void agresorDesconocidaSoloVacia();
    void agresorRangoEdad_data();
    void agresorRangoEdad();

    void dependienteSinNombre();
    void dependienteNombreEnBlanco();
    void dependienteGuardarCuestionario();
    void dependienteSalirCuestionario();
    void dependienteCuestionarioSinVentana();

    void violenciaLista();
    void violenciaTextoLibre();

    void derivacionProfesionalesYHoy();

    void ayudaVencimiento();
    void ayudaCargadaConservaFechas();

    void ficheroSelector();
    void ficheroProfesionalDesconocido_data();
    void ficheroProfesionalDesconocido();
    void ficheroEdicionConservaFecha();
};

// ---- Court order ---------------------------------------------------------------

void tst_dialogosParticulares::ordenComentarioComoTexto_data()
{
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("devuelto");
    QTest::addColumn<bool>("formateado");
    // Markup is shown formatted and handed back as plain text; plain text, with its line break and
    // leading spaces, comes back unchanged.
    QTest::newRow("marcado") << "<b>Hola</b> <i>mundo</i>"
                             << "Hola mundo" << true;
    QTest::newRow("texto") << "Hola\n  mundo"
                           << "Hola\n  mundo" << false;
}

void tst_dialogosParticulares::ordenComentarioComoTexto()
{
    QFETCH(QString, guardado);
    QFETCH(QString, devuelto);
    QFETCH(bool, formateado);
    EntornoSettings entorno;
    nuevaOrdenJudicial dialogo(idMujer, entorno.settings());
    OA::datosOrdenJudicial orden;
    orden.comentariosOrden = guardado;
    dialogo.cargarValores(orden);
    auto *comentario = widget<QTextBrowser>(&dialogo, "comentarioOrden");
    // The browser stays editable so the comment can be changed.
    QVERIFY(!comentario->isReadOnly());
    // Bold from <b> shows in the HTML as font-weight:600 only when the stored text was read as
    // markup.
    QCOMPARE(comentario->toHtml().contains(QStringLiteral("font-weight:600")), formateado);
    QSignalSpy espia(&dialogo, &nuevaOrdenJudicial::addOrdenJudicial);
    pulsar(&dialogo, "addButton");
    // The hand-back reads the browser as plain text.
    QCOMPARE(emitido<OA::datosOrdenJudicial>(espia).comentariosOrden, devuelto);
}

void tst_dialogosParticulares::ordenBotonesDeHoy()
{
    EntornoSettings entorno;
    nuevaOrdenJudicial dialogo(idMujer, entorno.settings());
    // Both dates of a new order start at 1 January 2000.
    QCOMPARE(widget<QDateEdit>(&dialogo, "inicioOrdenJudicial")->date(), QDate(2000, 1, 1));
    pulsar(&dialogo, "inicioOrdenJudicialDiaActual");
    QCOMPARE(widget<QDateEdit>(&dialogo, "inicioOrdenJudicial")->date(), QDate::currentDate());
    QCOMPARE(widget<QDateEdit>(&dialogo, "finOrdenJudicial")->date(), QDate(2000, 1, 1));
    // A start date set before pressing the end button shows that button changes only the end date.
    escribir(&dialogo, "inicioOrdenJudicial", QDate(2023, 1, 1));
    pulsar(&dialogo, "finOrdenJudicialDiaActual");
    QCOMPARE(widget<QDateEdit>(&dialogo, "finOrdenJudicial")->date(), QDate::currentDate());
    QCOMPARE(widget<QDateEdit>(&dialogo, "inicioOrdenJudicial")->date(), QDate(2023, 1, 1));
}

// ---- ATENPRO incident --------------------------------------------------------------

void tst_dialogosParticulares::incidenciaComentarioLiteral()
{
    EntornoSettings entorno;
    nuevaIncidenciaAtenpro dialogo(idMujer, entorno.settings());
    // Tags, an entity and a line break, none of which may be interpreted.
    const QString marcado = QStringLiteral("<b>alarma</b> &amp; <i>llamada</i>\n<br>");
    OA::incidenciaAtenpro incidencia;
    incidencia.fechaIncidencia = QDateTime(QDate(2024, 2, 3), QTime(4, 5));
    incidencia.comentarioIncidencia = marcado;
    dialogo.cargarValores(incidencia);
    // Shown exactly as stored, tags and entity included.
    QCOMPARE(leer(&dialogo, "comentarioTextEdit"), marcado);
    QSignalSpy espia(&dialogo, &nuevaIncidenciaAtenpro::addIncidencia);
    pulsar(&dialogo, "addIncidencia");
    QCOMPARE(emitido<OA::incidenciaAtenpro>(espia).comentarioIncidencia, marcado);
}

// ---- Aggressor -------------------------------------------------------------------------

void tst_dialogosParticulares::agresorPaises()
{
    EntornoSettings entorno;
    NuevoAgresor dialogo(idMujer, entorno.settings());
    // The countries are offered through a completer on the birth-country edit.
    QCompleter *completer = widget<QLineEdit>(&dialogo, "paisNacimiento")->completer();
    QVERIFY(completer);
    // One completer serves both boxes.
    QCOMPARE(widget<QLineEdit>(&dialogo, "regionOrigencomboBox")->completer(), completer);
    for (const QString &tecleado : {QStringLiteral("esp"), QStringLiteral("ESP")}) {
        // Lower and upper case prefixes both match, so completion ignores case and offers both
        // Spain entries.
        completer->setCompletionPrefix(tecleado);
        QStringList ofrecidos;
        for (int i = 0; i < completer->completionModel()->rowCount(); ++i)
            ofrecidos << completer->completionModel()->index(i, 0).data().toString();
        QVERIFY2(ofrecidos.contains(QStringLiteral("España")), qPrintable(ofrecidos.join('|')));
        QVERIFY2(ofrecidos.contains(QStringLiteral("España (Retornada)")),
                 qPrintable(ofrecidos.join('|')));
    }
}

void tst_dialogosParticulares::agresorDesconocidaSoloVacia_data()
{
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("devuelto");
    // Only an empty text becomes Desconocida; blanks are kept as typed, and a typed Desconocida
    // comes back the same.
    QTest::newRow("vacio") << ""
                           << "Desconocida";
    QTest::newRow("blancos") << "  "
                             << "  ";
    QTest::newRow("pais") << "Marruecos"
                          << "Marruecos";
    QTest::newRow("cargado Desconocida") << "Desconocida"
                                         << "Desconocida";
}

void tst_dialogosParticulares::agresorDesconocidaSoloVacia()
{
    QFETCH(QString, escrito);
    QFETCH(QString, devuelto);
    EntornoSettings entorno;
    NuevoAgresor dialogo(idMujer, entorno.settings());
    escribir(&dialogo, "paisNacimiento", escrito);
    escribir(&dialogo, "regionOrigencomboBox", escrito);
    QSignalSpy espia(&dialogo, &NuevoAgresor::addAgresor);
    pulsar(&dialogo, "addAgresor");
    QCOMPARE(emitido<OA::datosAgresor>(espia).paisOrigen, devuelto);
    QCOMPARE(emitido<OA::datosAgresor>(espia).zonaGeografica, devuelto);
}

void tst_dialogosParticulares::agresorRangoEdad_data()
{
    QTest::addColumn<int>("edad");
    QTest::addColumn<int>("rango");
    QTest::newRow("nacido este anno") << 0 << int(OA::Hasta_13);
    // A birth year after the current one gives a negative difference, which still falls in the
    // lowest band.
    QTest::newRow("nacido el anno que viene") << -1 << int(OA::Hasta_13);
    QTest::newRow("17") << 17 << int(OA::De_14_a_17);
    QTest::newRow("56") << 56 << int(OA::De_56_a_65);
    QTest::newRow("65") << 65 << int(OA::De_56_a_65);
    QTest::newRow("66") << 66 << int(OA::Mas_65);
}

void tst_dialogosParticulares::agresorRangoEdad()
{
    // Calendar years only, computed again at each hand-back whatever was loaded.
    QFETCH(int, edad);
    QFETCH(int, rango);
    EntornoSettings entorno;
    NuevoAgresor dialogo(idMujer, entorno.settings());
    OA::datosAgresor cargado;
    // The loaded band is unknown, so a correct band can only come from recomputation.
    cargado.rangoEdad = OA::Edad_Desconocida;
    // 31 December of the year edad years back: the birthday is still ahead, yet the band follows
    // the year difference, so edad 65 lands in 56-65 and 66 in the top band.
    cargado.fechaNacimiento = QDate(QDate::currentDate().year() - edad, 12, 31);
    dialogo.cargarValores(cargado);
    QSignalSpy espia(&dialogo, &NuevoAgresor::addAgresor);
    pulsar(&dialogo, "addAgresor");
    QCOMPARE(int(emitido<OA::datosAgresor>(espia).rangoEdad), rango);
}

// ---- Dependant ----------------------------------------------------------------------------

void tst_dialogosParticulares::dependienteSinNombre()
{
    EntornoSettings entorno;
    NuevoDependiente dialogo(idMujer, entorno.settings());
    // Only a surname is filled, so the name check fails.
    escribir(&dialogo, "apellidoDependientePrimero", QStringLiteral("Apellido"));
    // Shown so its visibility after the refusal can be checked.
    dialogo.show();
    ConductorDialogos conductor;
    cajaMostrada caja;
    // Records the box's texts and icon, then closes it.
    conductor.responder(anotarYPulsar(caja));
    QSignalSpy espia(&dialogo, &NuevoDependiente::addDependiente);
    pulsar(&dialogo, "addNuevo");
    QVERIFY(conductor.esperarTerminado());
    QCOMPARE(caja.texto, QStringLiteral("Hay que introducir un Nombre"));
    QCOMPARE(caja.informativo,
             QStringLiteral("Para guardar el registro al menos debe contener un valor Nombre"));
    QCOMPARE(caja.icono, QMessageBox::Information);
    QCOMPARE(caja.titulo, QString());
    // No signal and no modification recorded; the dialog stays open with what was typed.
    QCOMPARE(espia.size(), 0);
    QVERIFY(lineasModificacion(entorno).isEmpty());
    QVERIFY(dialogo.isVisible());
    QCOMPARE(leer(&dialogo, "apellidoDependientePrimero"), QStringLiteral("Apellido"));
}

void tst_dialogosParticulares::dependienteNombreEnBlanco()
{
    EntornoSettings entorno;
    NuevoDependiente dialogo(idMujer, entorno.settings());
    // A single space passes: only an empty name is refused, and blanks are not trimmed.
    escribir(&dialogo, "nombreDependiente", QStringLiteral(" "));
    ConductorDialogos conductor; // no box may appear
    QSignalSpy espia(&dialogo, &NuevoDependiente::addDependiente);
    pulsar(&dialogo, "addNuevo");
    QCOMPARE(espia.size(), 1);
    QCOMPARE(emitido<OA::datosDependiente>(espia).nombre, QStringLiteral(" "));
    // No box was raised; an unanswered one would be listed here.
    QVERIFY(conductor.inesperados.isEmpty());
}

void tst_dialogosParticulares::dependienteGuardarCuestionario()
{
    EntornoSettings entorno;
    NuevoDependiente dialogo(idMujer, entorno.settings());
    escribir(&dialogo, "nombreDependiente", QStringLiteral("Ana"));
    dialogo.show();
    // 39 rows, as many as the questionnaire from the resource has.
    QDialog *ventana = ventanaCuestionario(dialogo, 39);
    widget<QComboBox>(ventana, "respuesta7")->setCurrentIndex(1);
    // The comment holds both separators of the stored format.
    escribir(ventana, "comentario7", QStringLiteral("a||b;c"));
    pulsar(ventana, "guardar");

    // One entry per row, also for rows left at "No" without comment.
    const QString resultado = dialogo.resultadoCuestionario;
    QVERIFY(resultado.endsWith(QLatin1Char(';')));
    // Empty parts are skipped because the trailing ';' would add a 40th, empty part.
    QStringList entradas = resultado.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QCOMPARE(entradas.size(), 39);
    // "||" became "-" and ";" became ".", so the comment cannot split the entry.
    QVERIFY(entradas.contains(QStringLiteral("7||1||a-b.c")));
    QVERIFY(entradas.contains(QStringLiteral("39||0||")));
    // "Guardar" closes the questionnaire, not the dependant dialog, and
    // leaves the yes/no list of the form alone.
    QVERIFY(!ventana->isVisible());
    QVERIFY(dialogo.isVisible());
    // The form's yes/no box stays at No after answering.
    QCOMPARE(leer(&dialogo, "cuestionarioSintomasBox"), QStringLiteral("No"));

    // The answers go back with the dependant, not before.
    QSignalSpy espia(&dialogo, &NuevoDependiente::addDependiente);
    pulsar(&dialogo, "addNuevo");
    QCOMPARE(emitido<OA::datosDependiente>(espia).cuestionarioSintomasResultado, resultado);
    // The yes/no field goes back as 0 even with answers saved.
    QCOMPARE(emitido<OA::datosDependiente>(espia).cuestionarioSintomas, 0);
}

void tst_dialogosParticulares::dependienteSalirCuestionario()
{
    EntornoSettings entorno;
    NuevoDependiente dialogo(idMujer, entorno.settings());
    OA::datosDependiente cargado;
    cargado.nombre = QStringLiteral("Ana");
    cargado.cuestionarioSintomasResultado = QStringLiteral("1||1||guardado;");
    dialogo.cargarValores(cargado);
    dialogo.show();
    // Three rows suffice: Salir reads none of them.
    QDialog *ventana = ventanaCuestionario(dialogo, 3);
    widget<QComboBox>(ventana, "respuesta2")->setCurrentIndex(1);
    pulsar(ventana, "salir");
    QVERIFY(!ventana->isVisible());
    QVERIFY(dialogo.isVisible());
    // Salir leaves the loaded answers as loaded, despite the changed row.
    QCOMPARE(dialogo.resultadoCuestionario, QStringLiteral("1||1||guardado;"));

    // Saved answers are dropped with everything else when the dialog is cancelled.
    QDialog *otra = ventanaCuestionario(dialogo, 3);
    pulsar(otra, "guardar");
    QSignalSpy espia(&dialogo, &NuevoDependiente::addDependiente);
    // Cancelling hands nothing back, saved answers included.
    pulsar(&dialogo, "cancelar");
    QCOMPARE(espia.size(), 0);
}

void tst_dialogosParticulares::dependienteCuestionarioSinVentana()
{
    // The button opens the questionnaire's window modally over the dialog;
    // leaving it changes nothing of the dependant.
    EntornoSettings entorno;
    NuevoDependiente dialogo(idMujer, entorno.settings());
    OA::datosDependiente cargado;
    cargado.nombre = QStringLiteral("Ana");
    cargado.cuestionarioSintomasResultado = QStringLiteral("4||0||;");
    dialogo.cargarValores(cargado);
    QString titulo;
    ConductorDialogos conductor;
    // Rejecting closes the window without Guardar or Salir.
    conductor.responder([&titulo](QWidget *w) {
        titulo = w->windowTitle();
        qobject_cast<QDialog *>(w)->reject();
    });
    pulsar(&dialogo, "cuestionarioSintomas");
    QVERIFY(conductor.esperarTerminado());
    QCOMPARE(titulo, QStringLiteral("Cuestionario de Sintomas"));
    // The loaded result is left as loaded.
    QCOMPARE(dialogo.resultadoCuestionario, QStringLiteral("4||0||;"));
    QVERIFY(conductor.inesperados.isEmpty());
}

// ---- Violence ----------------------------------------------------------------------

void tst_dialogosParticulares::violenciaLista()
{
    EntornoSettings entorno;
    nuevaViolencia normal(idMujer, entorno.settings());
    auto *lista = widget<QComboBox>(&normal, "comboBox");
    // Eighteen kinds, the last at index 17.
    QCOMPARE(lista->count(), 18);
    QCOMPARE(lista->itemText(17), QStringLiteral("Violencia por Poderes"));

    // The seven kinds of specialised attention, appended after a choice was
    // made, leave the choice and its text alone.
    nuevaViolencia especializada(idMujer, entorno.settings());
    // A choice and its free text made before the list grows.
    escribir(&especializada, "comboBox", QStringLiteral("Otras"));
    escribir(&especializada, "violenciaOtraBox", QStringLiteral("texto"));
    especializada.addTiposAtencionEspecializada();
    auto *ampliada = widget<QComboBox>(&especializada, "comboBox");
    // The seven added kinds follow the eighteen, from index 18.
    QCOMPARE(textosDe(ampliada).mid(18),
             (QStringList{"Violencia doméstica/familiar", "Otros tipos de violencia",
                          "Exclusión social", "Otros sistemas protección social",
                          "Consumo de sustancias tóxicas/ Drogodependencia", "Salud mental",
                          "Otros con problemáticas o necesidades añadidas"}));
    QCOMPARE(leer(&especializada, "comboBox"), QStringLiteral("Otras"));
    QCOMPARE(leer(&especializada, "violenciaOtraBox"), QStringLiteral("texto"));

    escribir(&especializada, "comboBox", QStringLiteral("Salud mental"));
    QSignalSpy espia(&especializada, &nuevaViolencia::addViolencia);
    pulsar(&especializada, "addViolencia");
    const OA::datosViolencia salud = emitido<OA::datosViolencia>(espia);
    // Salud mental is the sixth added kind, index 18 + 5 = 23, and that index is what is stored.
    QCOMPARE(int(salud.violenciaSufrida), 23);

    nuevaViolencia edicion(idMujer, entorno.settings());
    // The added kinds must come before loading, or index 23 would not exist in the box.
    edicion.addTiposAtencionEspecializada();
    edicion.cargarValores(salud);
    QCOMPARE(leer(&edicion, "comboBox"), QStringLiteral("Salud mental"));
}

void tst_dialogosParticulares::violenciaTextoLibre()
{
    EntornoSettings entorno;
    nuevaViolencia dialogo(idMujer, entorno.settings());
    // The free-text box can be used before any choice.
    QVERIFY(widget<QLineEdit>(&dialogo, "violenciaOtraBox")->isEnabled());
    escribir(&dialogo, "violenciaOtraBox", QStringLiteral("antes"));
    escribir(&dialogo, "comboBox", QStringLiteral("Otras"));
    // Choosing Otras clears what was typed before it.
    QCOMPARE(leer(&dialogo, "violenciaOtraBox"), QString());
    escribir(&dialogo, "violenciaOtraBox", QStringLiteral("después"));
    QSignalSpy espia(&dialogo, &nuevaViolencia::addViolencia);
    pulsar(&dialogo, "addViolencia");
    // Text typed after the choice is what goes back.
    QCOMPARE(emitido<OA::datosViolencia>(espia).violenciaSufridaOtro, QStringLiteral("después"));

    // A stored text survives the load, under "Otras" and under the first type.
    for (quint8 tipo : {quint8(OA::Otras), quint8(OA::Violencia_Psicologica)}) {
        nuevaViolencia cargado(idMujer, entorno.settings());
        OA::datosViolencia v;
        v.violenciaSufrida = tipo;
        v.violenciaSufridaOtro = QStringLiteral("guardado");
        cargado.cargarValores(v);
        QCOMPARE(leer(&cargado, "violenciaOtraBox"), QStringLiteral("guardado"));
    }
}

// ---- Referral -------------------------------------------------------------------------

void tst_dialogosParticulares::derivacionProfesionalesYHoy()
{
    EntornoSettings entorno;
    // Keys 0, 1 and 3: key 2 is missing and key 3 lies past the map's size of three.
    entorno->mapaTipoProfesional = {{0, "Desconocido"}, {1, "Abogada"}, {3, "Psicologa"}};
    nuevaDerivacion dialogo(entorno.settings(), idMujer);
    // Expected to list by position: position 2 has no key and stays empty, and Psicologa under key
    // 3 is not offered.
    QCOMPARE(textosDe(widget<QComboBox>(&dialogo, "profesionalBox")),
             (QStringList{"Desconocido", "Abogada", ""}));
    // A new referral's appointment defaults to today.
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaCita")->date(), QDate::currentDate());
    QVERIFY(widget<QLineEdit>(&dialogo, "idBox")->isReadOnly());

    OA::derivaciones cargada;
    cargada.fechaCita = QDate(2023, 4, 5);
    dialogo.cargarValores(cargada);
    // Loading shows the stored appointment date; the today button then replaces it before the
    // hand-back.
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaCita")->date(), QDate(2023, 4, 5));
    pulsar(&dialogo, "fechaCitaDiaActual");
    QSignalSpy espia(&dialogo, &nuevaDerivacion::addDerivacion);
    pulsar(&dialogo, "addDerivacion");
    QCOMPARE(emitido<OA::derivaciones>(espia).fechaCita, QDate::currentDate());
}

// ---- Grant --------------------------------------------------------------------------------

void tst_dialogosParticulares::ayudaVencimiento()
{
    EntornoSettings entorno;
    nuevaAyudas dialogo(idMujer, entorno.settings());
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaDecreto")->date(), QDate::currentDate());
    // The expiry starts 30 days after the decree.
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaVencimiento")->date(),
             QDate::currentDate().addDays(30));
    // Each change of the decree moves the expiry, over a hand-edited one too.
    escribir(&dialogo, "fechaDecreto", QDate(2024, 1, 31));
    // 30 days after 31 January 2024, a leap year with 29 days in February, is 1 March.
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaVencimiento")->date(), QDate(2024, 3, 1));
    escribir(&dialogo, "fechaVencimiento", QDate(2024, 12, 31));
    escribir(&dialogo, "fechaDecreto", QDate(2023, 1, 31));
    // February 2023 has 28 days, so 30 days after 31 January is 2 March, replacing the hand-edited
    // 31 December.
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaVencimiento")->date(), QDate(2023, 3, 2));
    // An expiry edited after the decree goes back as edited.
    escribir(&dialogo, "fechaVencimiento", QDate(2023, 12, 31));
    QSignalSpy espia(&dialogo, &nuevaAyudas::addAyuda);
    pulsar(&dialogo, "addAyuda");
    // The decree goes back as set, the expiry as last edited.
    QCOMPARE(emitido<OA::ayudasEconomicas>(espia).fechaDecreto, QDate(2023, 1, 31));
    QCOMPARE(emitido<OA::ayudasEconomicas>(espia).fechaVencimiento, QDate(2023, 12, 31));
}

void tst_dialogosParticulares::ayudaCargadaConservaFechas()
{
    EntornoSettings entorno;
    OA::ayudasEconomicas cargada;
    cargada.fechaDecreto = QDate(2024, 1, 10);
    cargada.fechaVencimiento = QDate(2024, 6, 30);
    nuevaAyudas dialogo(idMujer, entorno.settings());
    // Loading sets both dates without recomputing the expiry from the decree.
    dialogo.cargarValores(cargada);
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaDecreto")->date(), QDate(2024, 1, 10));
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaVencimiento")->date(), QDate(2024, 6, 30));
    escribir(&dialogo, "fechaDecreto", QDate(2024, 1, 15));
    // A later decree change recomputes it: 15 January plus 30 days is 14 February.
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaVencimiento")->date(), QDate(2024, 2, 14));
    QSignalSpy espia(&dialogo, &nuevaAyudas::addAyuda);
    pulsar(&dialogo, "addAyuda");
    QCOMPARE(emitido<OA::ayudasEconomicas>(espia).fechaVencimiento, QDate(2024, 2, 14));
}

// ---- Attached file ------------------------------------------------------------------------

void tst_dialogosParticulares::ficheroSelector()
{
    EntornoSettings entorno;
    QTemporaryDir carpeta;
    // A name with a space and no dot, to check the chosen path is kept whole.
    const QString elegido = carpeta.filePath(QStringLiteral("informe sin punto"));
    {
        // The file must exist for the chooser to accept it.
        QFile f(elegido);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    nuevoFichero dialogo(idMujer, entorno.settings());
    // A typed path that must survive a cancelled chooser.
    escribir(&dialogo, "pathFile", QStringLiteral("/ruta/escrita"));
    dialogo.show();

    // Cancelled: the path stays.
    ConductorDialogos conductor;
    QString titulo;
    QStringList filtros;
    conductor.responder([&](QWidget *w) {
        auto *selector = qobject_cast<QFileDialog *>(w);
        QVERIFY(selector);
        titulo = selector->windowTitle();
        filtros = selector->nameFilters();
        selector->reject();
    });
    pulsar(&dialogo, "selectFile");
    QVERIFY(conductor.esperarTerminado());
    QCOMPARE(titulo, QStringLiteral("Cargar Fichero"));
    QCOMPARE(filtros, QStringList{QStringLiteral("Todos los Ficheros (*)")});
    QCOMPARE(leer(&dialogo, "pathFile"), QStringLiteral("/ruta/escrita"));

    // Chosen: a file whose name has no dot replaces it.
    conductor.responder([&](QWidget *w) {
        auto *selector = qobject_cast<QFileDialog *>(w);
        QVERIFY(selector);
        // The full path typed into the name field selects the file.
        selector->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(elegido);
        // accept is a slot of QDialog, so it can be invoked by name although QFileDialog does not
        // make it public.
        QMetaObject::invokeMethod(selector, "accept");
    });
    pulsar(&dialogo, "selectFile");
    QVERIFY(conductor.esperarTerminado());
    QCOMPARE(leer(&dialogo, "pathFile"), elegido);

    // Index 0 is refused with the generic list, so another professional is picked.
    widget<QComboBox>(&dialogo, "profesionalBox")->setCurrentIndex(2);
    QSignalSpy espia(&dialogo, &nuevoFichero::addFichero);
    pulsar(&dialogo, "guardarFichero");
    QCOMPARE(emitido<OA::ficheros>(espia).pathFichero, elegido);
    // A new file goes back as not yet stored.
    QVERIFY(!emitido<OA::ficheros>(espia).guardado);
    QVERIFY(conductor.inesperados.isEmpty());
}

void tst_dialogosParticulares::ficheroProfesionalDesconocido_data()
{
    using Mapa = QMap<int, QString>;
    QTest::addColumn<Mapa>("mapa");
    QTest::addColumn<int>("elegido");
    QTest::addColumn<bool>("rechazado");
    // The list as the parameters define it; its key 0 is Desconocido.
    const Mapa generica = listaParametros(QStringLiteral("TipoProfesional"));
    QTest::newRow("generica: Desconocido") << generica << 0 << true;
    QTest::newRow("generica: otro") << generica << 5 << false;
    // With no name Desconocido, index 0 is still refused.
    const Mapa sinDesconocido{{0, "Abogada"}, {1, "Psicologa"}};
    QTest::newRow("sin Desconocido: 0") << sinDesconocido << 0 << true;
    QTest::newRow("sin Desconocido: 1") << sinDesconocido << 1 << false;
    // Two Desconocido entries: only the first key with that name is refused, and index 0 is then
    // allowed.
    const Mapa dosVeces{{0, "Abogada"}, {1, "Psicologa"}, {2, "Desconocido"}, {3, "Desconocido"}};
    QTest::newRow("dos Desconocido: el primero") << dosVeces << 2 << true;
    QTest::newRow("dos Desconocido: el segundo") << dosVeces << 3 << false;
    QTest::newRow("dos Desconocido: 0") << dosVeces << 0 << false;
}

void tst_dialogosParticulares::ficheroProfesionalDesconocido()
{
    using Mapa = QMap<int, QString>;
    QFETCH(Mapa, mapa);
    QFETCH(int, elegido);
    QFETCH(bool, rechazado);
    EntornoSettings entorno;
    entorno->mapaTipoProfesional = mapa;
    nuevoFichero dialogo(idMujer, entorno.settings());
    // A path is filled so only the professional can cause a refusal.
    escribir(&dialogo, "pathFile", QStringLiteral("/tmp/a.pdf"));
    widget<QComboBox>(&dialogo, "profesionalBox")->setCurrentIndex(elegido);
    dialogo.show();
    ConductorDialogos conductor;
    cajaMostrada caja;
    // The box is answered only where a refusal is expected; anywhere else it would be listed as
    // unexpected.
    if (rechazado)
        conductor.responder(anotarYPulsar(caja));
    QSignalSpy espia(&dialogo, &nuevoFichero::addFichero);
    pulsar(&dialogo, "guardarFichero");
    QVERIFY(conductor.esperarTerminado());
    QVERIFY(conductor.inesperados.isEmpty());
    QCOMPARE(espia.size(), rechazado ? 0 : 1);
    // A refused save keeps the dialog open; an accepted one closes it.
    QCOMPARE(dialogo.isVisible(), rechazado);
    if (rechazado) {
        QCOMPARE(caja.texto, QStringLiteral("Error Profesional"));
        QCOMPARE(caja.informativo, QStringLiteral("No puede ser un valor Desconocido"));
        QCOMPARE(caja.icono, QMessageBox::Warning);
        QVERIFY(lineasModificacion(entorno).isEmpty());
        QCOMPARE(leer(&dialogo, "pathFile"), QStringLiteral("/tmp/a.pdf"));
    } else {
        // The professional goes back as the chosen index.
        QCOMPARE(emitido<OA::ficheros>(espia).profesional, elegido);
    }
}

void tst_dialogosParticulares::ficheroEdicionConservaFecha()
{
    EntornoSettings entorno;
    nuevoFichero dialogo(idMujer, entorno.settings());
    OA::ficheros cargado;
    cargado.fechaSubida = QDate(2022, 9, 10);
    cargado.profesional = 5;
    cargado.guardado = true;
    dialogo.cargarValores(cargado);
    // A loaded file's upload date cannot be edited.
    QVERIFY(!widget<QDateEdit>(&dialogo, "fechaSubida")->isEnabled());
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaSubida")->date(), QDate(2022, 9, 10));
    QSignalSpy espia(&dialogo, &nuevoFichero::addFichero);
    pulsar(&dialogo, "guardarFichero");
    QCOMPARE(emitido<OA::ficheros>(espia).fechaSubida, QDate(2022, 9, 10));
    // Even a file loaded as stored goes back marked not stored.
    QVERIFY(!emitido<OA::ficheros>(espia).guardado);
}

QTEST_MAIN(tst_dialogosParticulares)
#include "tst_dialogosParticulares.moc"
