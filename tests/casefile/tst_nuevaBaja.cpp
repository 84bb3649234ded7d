// The closure dialog on its own: titles and captions, the confirmation asked by
// the loaded state, the record handed back with its log line, the professional
// list, the "other" reason, codes and dates its widgets cannot show, and the
// ways of leaving without a record.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "casefile/dialogs/nuevaBaja.h"
#include "dialogosPrueba.h"
#include "entornoPruebas.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using Baja = objetoAuxiliar::datosBaja;

namespace {

// Every dialog in these tests gets this id; the tests check that the disabled idBox shows it and
// that each modification log line ends with it.
const QString idMujer = QStringLiteral("1700000000777");

// Builds a stored record whose fields all differ from the dialog's defaults, so a comparison can
// tell a passed-through value from a reset one; `cerrada` sets the loaded state, and that state
// alone picks the confirmation text and log prefix.
Baja bajaGuardada(bool cerrada)
{
    Baja b;
    b.id = 31;
    b.estadoEnBaseDatos = 0;
    b.fechaBajaExpediente = QDate(2024, 3, 4);
    b.profesionalBaja = 5;
    b.motivoBaja = objetoAuxiliar::Traslado_de_domicilio;
    b.motivoBajaOtro = QStringLiteral("texto guardado");
    b.baja = cerrada;
    b.fechaBaja = QDate(2024, 3, 5);
    return b;
}

// Takes the first argument of the first captured addBaja emission, or returns a default record
// when nothing was emitted, so a later field comparison fails cleanly instead of indexing an empty
// spy.
Baja emitida(const QSignalSpy &espia)
{
    return espia.isEmpty() ? Baja() : espia.first().first().value<Baja>();
}

// Compares the eight fields one by one; a field added to the record but not listed here would go
// unchecked by confirmacionPorEstadoCargado.
bool iguales(const Baja &a, const Baja &b)
{
    return a.id == b.id && a.estadoEnBaseDatos == b.estadoEnBaseDatos
        && a.fechaBajaExpediente == b.fechaBajaExpediente && a.profesionalBaja == b.profesionalBaja
        && a.motivoBaja == b.motivoBaja && a.motivoBajaOtro == b.motivoBajaOtro && a.baja == b.baja
        && a.fechaBaja == b.fechaBaja;
}

} // namespace

class tst_nuevaBaja : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot; if the environment cannot be prepared, the whole run
    // stops here.
    void initTestCase() { QVERIFY(prepararEntorno()); }
    void nuevaSinCargar();
    void confirmacionPorEstadoCargado_data();
    void confirmacionPorEstadoCargado();
    void sinSiNoHayNada_data();
    void sinSiNoHayNada();
    void motivoOtro();
    void listaProfesionalesConHueco();
    void codigosQueLaListaNoTiene();
    void fechasQueElCampoNoMuestra();
    void cancelarYEscape();
};

void tst_nuevaBaja::nuevaSinCargar()
{
    EntornoSettings entorno;
    nuevaBaja dialogo(idMujer, entorno.settings());
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Dar de baja"));
    QCOMPARE(leer(&dialogo, "addBaja"), QStringLiteral("Dar de Baja"));
    QCOMPARE(leer(&dialogo, "cancelarButton"), QStringLiteral("Cancel"));
    QCOMPARE(leer(&dialogo, "idBox"), idMujer);
    QVERIFY(!widget<QLineEdit>(&dialogo, "idBox")->isEnabled());
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaBaja")->date(), QDate::currentDate());
    QCOMPARE(widget<QDateEdit>(&dialogo, "fechaBajaExpediente")->date(), QDate::currentDate());
    QVERIFY(widget<QPushButton>(&dialogo, "addBaja")->isDefault());

    auto *profesionales = widget<QComboBox>(&dialogo, "profesionalBox");
    // Item k is compared with mapa.value(k), so this loop checks the list by position against keys
    // 0..size-1.
    const QMap<int, QString> mapa = entorno->mapaTipoProfesional;
    QCOMPARE(profesionales->count(), mapa.size());
    for (int k = 0; k < mapa.size(); ++k)
        QCOMPARE(profesionales->itemText(k), mapa.value(k));
    for (const char *lista : {"profesionalBox", "estadoBaja", "motivoBajaBox"})
        QCOMPARE(widget<QComboBox>(&dialogo, lista)->currentIndex(), 0);
    // The reason list holds a fixed nine entries, whatever the settings hold.
    QCOMPARE(widget<QComboBox>(&dialogo, "motivoBajaBox")->count(), 9);
    QVERIFY(!widget<QLineEdit>(&dialogo, "motivoBajaOtro")->isEnabled());
    // Building the dialog logs nothing.
    QVERIFY(lineasConsulta(entorno).isEmpty());

    // A dialog never loaded hands back a new record.
    ConductorDialogos conductor;
    // The answer must be registered before the click, because the confirmation box opens during
    // the click; anotarYPulsar fills caja with what the box showed and presses "Si".
    cajaMostrada caja;
    conductor.responder(anotarYPulsar(caja, QStringLiteral("Si")));
    QSignalSpy espia(&dialogo, &nuevaBaja::addBaja);
    pulsar(&dialogo, "addBaja");
    QVERIFY(conductor.esperarTerminado());
    QCOMPARE(espia.size(), 1);
    const Baja b = emitida(espia);
    // A dialog that was never loaded emits id 0 and estadoEnBaseDatos 1, while a loaded one emits
    // 2 (see confirmacionPorEstadoCargado).
    QCOMPARE(b.id, 0);
    QCOMPARE(b.estadoEnBaseDatos, 1);
    QCOMPARE(b.fechaBaja, QDate::currentDate());
    QCOMPARE(b.profesionalBaja, 0);
    QVERIFY(!b.baja);
}

// The rows cross loaded state with chosen state; title, text and log prefix follow `cerrada` only.
// For example, row "abierta, sigue en No" leaves estadoBaja at index 0 and still asks "Dar de
// baja".
void tst_nuevaBaja::confirmacionPorEstadoCargado_data()
{
    QTest::addColumn<bool>("cerrada");
    QTest::addColumn<int>("estadoElegido");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("log");
    const QString textoBaja = QStringLiteral(
        "Se va a dar de baja a esta mujer en el sistema, no podran modificarse los datos hasta "
        "que no se la vuelva a dar de Alta:");
    const QString textoAlta = QStringLiteral("Se va a dar de alta a esta mujer en el sistema");
    // The question follows the loaded state, whatever is chosen in the form.
    QTest::newRow("abierta, se cierra")
        << false << 1 << "Dar de baja" << textoBaja << "Añadido nueva Baja al perfil: ";
    QTest::newRow("abierta, sigue en No")
        << false << 0 << "Dar de baja" << textoBaja << "Añadido nueva Baja al perfil: ";
    QTest::newRow("cerrada, se reabre")
        << true << 0 << "Dar de alta" << textoAlta << "Añadido nueva Alta al perfil: ";
    QTest::newRow("cerrada, sigue en Si")
        << true << 1 << "Dar de alta" << textoAlta << "Añadido nueva Alta al perfil: ";
}

void tst_nuevaBaja::confirmacionPorEstadoCargado()
{
    QFETCH(bool, cerrada);
    QFETCH(int, estadoElegido);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QFETCH(QString, log);

    EntornoSettings entorno;
    nuevaBaja dialogo(idMujer, entorno.settings());
    const Baja cargada = bajaGuardada(cerrada);
    dialogo.cargarValores(cargada);
    // Loading writes one query line naming the record id, 31 from bajaGuardada.
    QCOMPARE(lineasConsulta(entorno), QStringList{"Consulta valores de la baja de : 31"});
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Actualizar datos Baja"));
    QCOMPARE(leer(&dialogo, "addBaja"), QStringLiteral("Actualizar Baja"));
    QCOMPARE(leer(&dialogo, "estadoBaja"), cerrada ? QStringLiteral("Si") : QStringLiteral("No"));
    QCOMPARE(leer(&dialogo, "idBox"), idMujer);

    // The state is changed after loading, so the row can show that the question ignores the form's
    // choice.
    widget<QComboBox>(&dialogo, "estadoBaja")->setCurrentIndex(estadoElegido);
    ConductorDialogos conductor;
    cajaMostrada caja;
    conductor.responder(anotarYPulsar(caja, QStringLiteral("Si")));
    QSignalSpy espia(&dialogo, &nuevaBaja::addBaja);
    dialogo.show();
    pulsar(&dialogo, "addBaja");
    QVERIFY(conductor.esperarTerminado());

    QCOMPARE(caja.veces, 1);
    QCOMPARE(caja.titulo, titulo);
    QCOMPARE(caja.texto, texto);
    QCOMPARE(caja.informativo, QStringLiteral("¿Quiere continuar?"));
    QCOMPARE(caja.icono, QMessageBox::Warning);
    QCOMPARE(caja.botones, (QStringList{"Si", "No"}));

    QCOMPARE(espia.size(), 1);
    // The emitted record is the loaded one with only two changes: estadoEnBaseDatos becomes 2, and
    // baja follows the chosen index (0 is "No", giving false; 1 is "Si", giving true).
    Baja esperada = cargada;
    esperada.estadoEnBaseDatos = 2;
    esperada.baja = estadoElegido != 0;
    QVERIFY(iguales(emitida(espia), esperada));
    // One modification line: the row's prefix followed directly by the woman's id.
    QCOMPARE(lineasModificacion(entorno), QStringList{log + idMujer});
    QVERIFY(!dialogo.isVisible());
}

// Two ways of not confirming: pressing "No", and an empty name, which makes the conductor close
// the box without pressing any button.
void tst_nuevaBaja::sinSiNoHayNada_data()
{
    QTest::addColumn<QString>("boton");
    QTest::newRow("No") << "No";
    QTest::newRow("cerrar la caja") << "";
}

void tst_nuevaBaja::sinSiNoHayNada()
{
    QFETCH(QString, boton);
    EntornoSettings entorno;
    nuevaBaja dialogo(idMujer, entorno.settings());
    dialogo.cargarValores(bajaGuardada(false));
    escribir(&dialogo, "motivoBajaBox", QStringLiteral("Abandono"));
    dialogo.show();

    ConductorDialogos conductor;
    cajaMostrada caja;
    if (boton.isEmpty())
        conductor.cancelar();
    else
        conductor.responder(anotarYPulsar(caja, boton));
    QSignalSpy espia(&dialogo, &nuevaBaja::addBaja);
    pulsar(&dialogo, "addBaja");
    QVERIFY(conductor.esperarTerminado());

    QCOMPARE(espia.size(), 0);
    QVERIFY(lineasModificacion(entorno).isEmpty());
    // Without a "Si" the dialog stays open, emits nothing and logs no modification.
    QVERIFY(dialogo.isVisible());
    QCOMPARE(leer(&dialogo, "motivoBajaBox"), QStringLiteral("Abandono"));
}

void tst_nuevaBaja::motivoOtro()
{
    EntornoSettings entorno;
    nuevaBaja dialogo(idMujer, entorno.settings());
    Baja cargada = bajaGuardada(false);
    cargada.motivoBaja = objetoAuxiliar::Otros_Motivos;
    dialogo.cargarValores(cargada);
    auto *otro = widget<QLineEdit>(&dialogo, "motivoBajaOtro");
    // A loaded "Otros" opens the field with its text.
    QVERIFY(otro->isEnabled());
    QCOMPARE(otro->text(), QStringLiteral("texto guardado"));

    // Leaving "Otros" disables the field but keeps its text.
    escribir(&dialogo, "motivoBajaBox", QStringLiteral("Abandono"));
    QVERIFY(!otro->isEnabled());
    QCOMPARE(otro->text(), QStringLiteral("texto guardado"));
    escribir(&dialogo, "motivoBajaBox", QStringLiteral("Otros"));
    QVERIFY(otro->isEnabled());
    // Text typed while "Otros" is chosen survives the switch to another reason and is what gets
    // emitted at 246, next to Negativa del Padre at 245.
    escribir(&dialogo, "motivoBajaOtro", QStringLiteral("mudanza al extranjero"));
    escribir(&dialogo, "motivoBajaBox", QStringLiteral("Negativa del Padre"));
    QVERIFY(!otro->isEnabled());

    // Loaded with another reason, the field opens disabled, still filled.
    nuevaBaja otroDialogo(idMujer, entorno.settings());
    otroDialogo.cargarValores(bajaGuardada(false));
    QVERIFY(!widget<QLineEdit>(&otroDialogo, "motivoBajaOtro")->isEnabled());
    QCOMPARE(leer(&otroDialogo, "motivoBajaOtro"), QStringLiteral("texto guardado"));

    ConductorDialogos conductor;
    cajaMostrada caja;
    conductor.responder(anotarYPulsar(caja, QStringLiteral("Si")));
    QSignalSpy espia(&dialogo, &nuevaBaja::addBaja);
    pulsar(&dialogo, "addBaja");
    QVERIFY(conductor.esperarTerminado());
    QCOMPARE(emitida(espia).motivoBaja, quint8(objetoAuxiliar::Negativa_del_Padre));
    QCOMPARE(emitida(espia).motivoBajaOtro, QStringLiteral("mudanza al extranjero"));
}

void tst_nuevaBaja::listaProfesionalesConHueco()
{
    EntornoSettings entorno;
    // Key 2 is missing on purpose.
    entorno->mapaTipoProfesional = {{0, "Desconocido"}, {1, "Abogada"}, {3, "Psicologa"}};
    nuevaBaja dialogo(idMujer, entorno.settings());
    auto *lista = widget<QComboBox>(&dialogo, "profesionalBox");
    // The list gets as many items as the map has entries, and item k is filled from key k, so the
    // item at index 2 is empty and key 3 "Psicologa" does not appear.
    QCOMPARE(lista->count(), 3);
    QCOMPARE(lista->itemText(0), QStringLiteral("Desconocido"));
    QCOMPARE(lista->itemText(1), QStringLiteral("Abogada"));
    QCOMPARE(lista->itemText(2), QString());
}

// The loop runs twice with the same out-of-range codes: first without touching the lists, then
// choosing entries.
void tst_nuevaBaja::codigosQueLaListaNoTiene()
{
    EntornoSettings entorno;
    Baja cargada = bajaGuardada(true);
    cargada.profesionalBaja = 40; // beyond the installation's list
    cargada.motivoBaja = 200;     // no reason of that code
    for (bool elegir : {false, true}) {
        nuevaBaja dialogo(idMujer, entorno.settings());
        dialogo.cargarValores(cargada);
        // Codes 40 and 200 match no entry, so both lists load with no selection, and since 200 is
        // not "Otros" the free-text field stays disabled.
        QCOMPARE(widget<QComboBox>(&dialogo, "profesionalBox")->currentIndex(), -1);
        QCOMPARE(widget<QComboBox>(&dialogo, "motivoBajaBox")->currentIndex(), -1);
        QVERIFY(!widget<QLineEdit>(&dialogo, "motivoBajaOtro")->isEnabled());
        if (elegir) {
            widget<QComboBox>(&dialogo, "profesionalBox")->setCurrentIndex(2);
            escribir(&dialogo, "motivoBajaBox", QStringLiteral("Abandono"));
        }
        ConductorDialogos conductor;
        cajaMostrada caja;
        conductor.responder(anotarYPulsar(caja, QStringLiteral("Si")));
        QSignalSpy espia(&dialogo, &nuevaBaja::addBaja);
        pulsar(&dialogo, "addBaja");
        QVERIFY(conductor.esperarTerminado());
        // With nothing chosen, the loaded codes 40 and 200 go back unchanged; once the user
        // chooses, the list positions replace them.
        QCOMPARE(emitida(espia).profesionalBaja, elegir ? 2 : 40);
        QCOMPARE(emitida(espia).motivoBaja, quint8(elegir ? objetoAuxiliar::Abandono : 200));
    }
}

void tst_nuevaBaja::fechasQueElCampoNoMuestra()
{
    EntornoSettings entorno;
    Baja cargada = bajaGuardada(false);
    // QDateEdit cannot show a date before its minimum, so the widget displays something other than
    // the stored value.
    cargada.fechaBajaExpediente = QDate(1600, 1, 1); // before the field's first day
    cargada.fechaBaja = QDate();                     // unreadable in the store
    for (bool cambiar : {false, true}) {
        nuevaBaja dialogo(idMujer, entorno.settings());
        dialogo.cargarValores(cargada);
        if (cambiar) {
            escribir(&dialogo, "fechaBajaExpediente", QDate(2024, 6, 1));
            escribir(&dialogo, "fechaBaja", QDate(2024, 6, 2));
        }
        ConductorDialogos conductor;
        cajaMostrada caja;
        conductor.responder(anotarYPulsar(caja, QStringLiteral("Si")));
        QSignalSpy espia(&dialogo, &nuevaBaja::addBaja);
        pulsar(&dialogo, "addBaja");
        QVERIFY(conductor.esperarTerminado());
        // Untouched date fields emit the stored values, 1600-01-01 and the invalid QDate, rather
        // than what the widgets display; edited fields emit the new dates.
        QCOMPARE(emitida(espia).fechaBajaExpediente,
                 cambiar ? QDate(2024, 6, 1) : QDate(1600, 1, 1));
        QCOMPARE(emitida(espia).fechaBaja, cambiar ? QDate(2024, 6, 2) : QDate());
    }
}

void tst_nuevaBaja::cancelarYEscape()
{
    EntornoSettings entorno;
    // Both exits are checked on a fresh, loaded and shown dialog: the Cancel button first, then
    // the Escape key.
    for (bool escape : {false, true}) {
        nuevaBaja dialogo(idMujer, entorno.settings());
        dialogo.cargarValores(bajaGuardada(false));
        dialogo.show();
        QSignalSpy espia(&dialogo, &nuevaBaja::addBaja);
        ConductorDialogos conductor; // nothing may ask anything
        if (escape)
            QTest::keyClick(&dialogo, Qt::Key_Escape);
        else
            pulsar(&dialogo, "cancelarButton");
        // Either exit hides the dialog immediately, with no addBaja emission, and the conductor
        // must have seen no box at all.
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(espia.size(), 0);
        QVERIFY(conductor.inesperados.isEmpty());
    }
    // Across both rounds nothing reached the modification log.
    QVERIFY(lineasModificacion(entorno).isEmpty());
}

// Creates the application and runs the private slots in declaration order; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_nuevaBaja)
#include "tst_nuevaBaja.moc"
