// Loading a case file into the editor and saving it through the window: every
// field into its widget and back, the rules a load applies, closed cases and
// read-only users, the year of the case number, the mandatory-fields, duplicate
// and failure boxes, the question after a save, codes without an item, and a
// complete case file typed through the window, read back by another
// workstation, opened again and changed.

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextEdit>

#include "bloqueoEscritura.h"
#include "casefile/NuevoRegistroView.h"
#include "casefile/reglas/camposExpediente.h"
#include "core/estadoFila.h"
#include "dialogosPrueba.h"
#include "entornoPruebas.h"
#include "registrosDialogo.h"
#include "registrosPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::widget;
namespace ce = camposExpediente;

Q_DECLARE_METATYPE(QList<int>)

namespace {

// What a widget of the table shows, in the record's terms (a combo box: its
// current index).
QVariant mostrado(const QWidget *editor, const ce::campo &c)
{
    const QString nombre = QLatin1String(c.widget);
    switch (c.tipo) {
    case ce::clase::Texto: return widget<QLineEdit>(editor, nombre)->text();
    case ce::clase::TextoRico: return widget<QTextEdit>(editor, nombre)->toPlainText();
    case ce::clase::Fecha: return widget<QDateEdit>(editor, nombre)->date();
    case ce::clase::Marca: return widget<QCheckBox>(editor, nombre)->isChecked();
    case ce::clase::Numero: return widget<QSpinBox>(editor, nombre)->value();
    default: return widget<QComboBox>(editor, nombre)->currentIndex();
    }
}

// What the widget should show for the record.
QVariant esperado(const QWidget *editor, const ce::campo &c, const OA::datosMujer &m)
{
    if (ce::esDesplegable(c.tipo))
        return ce::indiceParaCodigo(c.tipo, c.leer(m).toInt(),
                                    widget<QComboBox>(editor, QLatin1String(c.widget))->count());
    return c.leer(m);
}

// The fields whose widget differs from the record, "name: shown != expected".
QStringList camposDistintos(const QWidget *editor, const OA::datosMujer &m)
{
    QStringList distintos;
    for (const ce::campo &c : ce::tabla()) {
        const QVariant visto = mostrado(editor, c);
        const QVariant debe = esperado(editor, c, m);
        if (visto != debe)
            distintos << QStringLiteral("%1: %2 != %3")
                             .arg(QLatin1String(c.widget), visto.toString(), debe.toString());
    }
    return distintos;
}

// Types every field of the record into its widget, as a user would, in the
// table's order (a controlling field before the field it enables).
void teclear(QWidget *editor, const OA::datosMujer &m)
{
    for (const ce::campo &c : ce::tabla()) {
        const QString nombre = QLatin1String(c.widget);
        const QVariant valor = esperado(editor, c, m);
        QWidget *w = widget<QWidget>(editor, nombre);
        if (!w->isEnabled()) {
            // Only what the rules keep disabled, and it already shows the value.
            QVERIFY2(mostrado(editor, c) == valor, c.widget);
            continue;
        }
        if (ce::esDesplegable(c.tipo))
            widget<QComboBox>(editor, nombre)->setCurrentIndex(valor.toInt());
        else if (c.tipo == ce::clase::TextoRico)
            widget<QTextEdit>(editor, nombre)->setPlainText(valor.toString());
        else
            pruebas::escribir(editor, nombre, valor);
    }
}

// A complete case file whose every field survives the form's rules: each
// "other" text with its "other" choice, a dual nationality, a relative's case
// type (so the consultation reason stays 0).
OA::datosMujer coherente(quint64 id, int n, int tipoInstalacion)
{
    OA::datosMujer m = pruebas::mujerCompleta(id, n);
    m.estadoCivil = 6;
    m.problematicaNecesidades = 4;
    m.centroSalud = OA::posicionCentroSaludOtro(tipoInstalacion);
    m.procedenciaVictima = OA::Otras_Procedencias;
    m.vivienda.estadoVivienda = OA::Otro_Estado;
    m.paisOrigen = QStringLiteral("Doble Nacionalidad");
    m.dobleNacionalidad = QStringLiteral("Francia");
    m.zonaGeografica = QStringLiteral("Francia");
    m.expediente = OA::Otra_persona_dependiente;
    m.motivoConsultaEspecializada = 0;
    for (OA::datosAsistencia *a :
         {&m.asesoriaJuridica, &m.asesoriaPsicologica, &m.asesoriaPsicologicaItinerante,
          &m.asesoriaPsicologicaMunicipal, &m.asesoriaAtencionSocial})
        a->motivoBaja = 6;
    return m;
}

int filasMujer(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM Mujer")) && q.next() ? q.value(0).toInt()
                                                                            : -1;
}

// Shows the editor without making it modal, so the driver answers only the
// boxes over it.
void mostrar(QDialog &editor)
{
    editor.setWindowModality(Qt::NonModal);
    editor.show();
}

bool habilitado(const QWidget *editor, const char *nombre)
{
    return widget<QWidget>(editor, nombre)->isEnabled();
}

} // namespace

class tst_guardarExpediente : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<pruebas::EntornoSettings> entorno;

    Settings *settings() const { return entorno->settings(); }

    // A fresh installation for the test (each test stores its own women).
    void nuevoEntorno(int tipoInstalacion = 1)
    {
        entorno.reset();
        entorno = std::make_unique<pruebas::EntornoSettings>(OA::Admin, tipoInstalacion);
        settings()->datosInstalacion.tipoInstalacion = tipoInstalacion;
    }

    // Stores the women and reads them back as the main window would.
    QList<OA::datosMujer> sembrar(const QList<OA::datosMujer> &mujeres)
    {
        [&] { QVERIFY(pruebas::sembrarMujeres(*entorno, mujeres)); }();
        [&] {
            QVERIFY(!settings()->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        }();
        QList<OA::datosMujer> leidas;
        for (const OA::datosMujer &m : mujeres)
            leidas << settings()->mapaMujeres.value(m.id);
        return leidas;
    }

    // Clicks save and answers the boxes it opens with `respuestas`, in order
    // (the button text, or "" for the box's default); returns their texts.
    QStringList guardar(NuevoRegistroView &editor, const QStringList &respuestas)
    {
        pruebas::ConductorDialogos conductor;
        for (const QString &r : respuestas)
            conductor.responderMensaje(r);
        pruebas::pulsar(&editor, "nuevoRegistro");
        [&] {
            QVERIFY(conductor.esperarTerminado(20000));
            QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        }();
        return conductor.mensajes;
    }

private slots:
    void initTestCase() { QVERIFY(pruebas::prepararEntorno()); }
    void init() { nuevoEntorno(); }
    void cleanupTestCase() { entorno.reset(); }

    // A stored case file fills every widget of the table and every table, and
    // the load writes one log line.
    void cargaCompleta()
    {
        const OA::datosMujer m = sembrar({coherente(1700000000001ULL, 1, 1)}).at(0);
        QCOMPARE(m.id, 1700000000001ULL);
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 3);

        QCOMPARE(camposDistintos(&editor, m), QStringList());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Editar Mujer"));
        QCOMPARE(pruebas::leer(&editor, "idBox"), QString::number(m.id));
        QCOMPARE(pruebas::leer(&editor, "nuevoRegistro"), QStringLiteral("Guardar"));
        QCOMPARE(widget<QTabWidget>(&editor, "tabWidget")->currentIndex(), 3);
        QVERIFY(!widget<QPushButton>(&editor, "bajaButton")->isHidden());
        for (const char *tabla : {"tablaDependientes", "tablaAgresor", "tablaOrdenJudicial",
                                  "tablaDerivaciones", "tablaViolencias", "tablaAyudas",
                                  "tablaIncidenciasAtenpro", "tablaCentrosEmergencia"})
            QVERIFY2(widget<QTableWidget>(&editor, tabla)->rowCount() == 1, tabla);
        // Every "other" field the rules keep is enabled for an open case.
        for (const char *campo :
             {"estadoCivilOtro", "situacionViviendaOtro", "procedenciaVictimaOtro",
              "centroSaludOtro", "otroProblemaONecesidadBox", "dobleNacionalidadBox",
              "parentescoBox", "fechaActivacionVIOPET"})
            QVERIFY2(habilitado(&editor, campo), campo);
        QVERIFY(!habilitado(&editor, "motivoConsultaBox"));
        QCOMPARE(entorno->vecesEnLog(QStringLiteral("Acceso al Expediente de la mujer: ")
                                     + QString::number(m.id)),
                 1);
    }

    // The rules run on the values loaded: stored texts of an "other" field whose
    // choice is not "other" are shown cleared, a relationship only for its case
    // types, and the stored VIOPET date is not replaced by today.
    void reglasAlCargar()
    {
        OA::datosMujer m = pruebas::mujerCompleta(1700000000002ULL, 2);
        m.indexDB = 5;
        m.estadoEnBaseDatos = 0;
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 0);
        for (const char *vacio : {"estadoCivilOtro", "otroProblemaONecesidadBox",
                                  "dobleNacionalidadBox", "situacionViviendaOtro"})
            QVERIFY2(pruebas::leer(&editor, vacio).isEmpty(), vacio);
        QCOMPARE(widget<QComboBox>(&editor, "parentescoBox")->currentIndex(), 0);
        QCOMPARE(widget<QComboBox>(&editor, "motivoConsultaBox")->currentIndex(), 0);
        QCOMPARE(widget<QDateEdit>(&editor, "fechaActivacionVIOPET")->date(), QDate(2023, 2, 3));
        // Enabled by the open case whatever their choices show.
        m.serviciosSociales = false;
        m.saludMental = false;
        m.vivienda.activacionVIOPET = 0;
        editor.cargarMujer(m, 0);
        for (const char *campo : {"nombreServiciosSociales", "nombrePsiquiatraBox",
                                  "situacionViviendaOtro", "fechaActivacionVIOPET"})
            QVERIFY2(habilitado(&editor, campo), campo);
        QCOMPARE(pruebas::leer(&editor, "nombreServiciosSociales"), QStringLiteral("servicios"));
        QVERIFY(!habilitado(&editor, "estadoCivilOtro"));
    }

    // A closed case is locked with "Dar de Alta"; read-only users get every
    // field and both buttons disabled.
    void cerradoYSoloLectura_data()
    {
        QTest::addColumn<int>("tipoUsuario");
        QTest::addColumn<bool>("cerrado");
        QTest::newRow("cerrado") << int(OA::Admin) << true;
        QTest::newRow("consulta") << int(OA::View) << false;
        QTest::newRow("sin sesion") << int(OA::Fail) << false;
    }
    void cerradoYSoloLectura()
    {
        QFETCH(int, tipoUsuario);
        QFETCH(bool, cerrado);
        entorno->iniciarSesion(quint8(tipoUsuario));
        OA::datosMujer m = pruebas::mujerCompleta(1700000000003ULL, 3);
        m.indexDB = 4;
        m.baja.baja = cerrado;
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 0);
        for (const QString &campo :
             {QStringLiteral("nombre"), QStringLiteral("tipoExpedienteBox"),
              QStringLiteral("observacionesText"), QStringLiteral("asesoriaJuridicaAlta")})
            QVERIFY2(!habilitado(&editor, qPrintable(campo)), qPrintable(campo));
        QCOMPARE(pruebas::leer(&editor, "nuevoRegistro"), QStringLiteral("Guardar"));
        if (cerrado) {
            QCOMPARE(pruebas::leer(&editor, "bajaButton"), QStringLiteral("Dar de Alta"));
            QVERIFY(habilitado(&editor, "nuevoRegistro"));
            QVERIFY(habilitado(&editor, "bajaButton"));
        } else {
            QVERIFY(!habilitado(&editor, "nuevoRegistro"));
            QVERIFY(!habilitado(&editor, "bajaButton"));
        }
    }

    // Installations whose case numbers end with the year show the date of
    // first attention in that year; implausible endings show the stored date.
    void annoDelExpediente_data()
    {
        QTest::addColumn<int>("tipoInstalacion");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QDate>("mostrada");
        const QDate guardada(2024, 3, 10);
        QTest::newRow("tipo 0") << 0 << "145/23" << QDate(2023, 3, 10);
        QTest::newRow("tipo 3") << 3 << "145/2022" << QDate(2022, 3, 10);
        QTest::newRow("tipo 1 no corrige") << 1 << "145/23" << guardada;
        QTest::newRow("tipo 0 letras") << 0 << "7/ab" << guardada;
        QTest::newRow("tipo 0 parte vacia") << 0 << "145/" << guardada;
        QTest::newRow("tipo 3 año imposible") << 3 << "145/1752" << guardada;
    }
    void annoDelExpediente()
    {
        QFETCH(int, tipoInstalacion);
        QFETCH(QString, numero);
        QFETCH(QDate, mostrada);
        settings()->datosInstalacion.tipoInstalacion = tipoInstalacion;
        OA::datosMujer m = pruebas::mujer(1700000000004ULL, QStringLiteral("Eva"));
        m.indexDB = 3;
        m.numeroExpedienteMunicipal = numero;
        m.fechaPrimeraAtencion = QDate(2024, 3, 10);
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 0);
        QCOMPARE(widget<QDateEdit>(&editor, "fechaAltaSistema")->date(), mostrada);
    }

    // Missing fields: the box lists them and nothing is stored.
    void faltanCampos()
    {
        NuevoRegistroView editor(settings());
        widget<QComboBox>(&editor, "tipoExpedienteBox")->setCurrentIndex(1);
        const QStringList cajas = guardar(editor, {QString()});
        QCOMPARE(cajas.size(), 1);
        QVERIFY2(cajas.at(0).startsWith(
                     QStringLiteral("Error al guardar | Faltan los siguientes campos obligatorios "
                                    "para guardar el registro:\n- Procedencia de la victima\n")),
                 qPrintable(cajas.at(0)));
        QVERIFY(cajas.at(0).endsWith(QStringLiteral("- Hay que añadir una orden Judicial\n")));
        QCOMPARE(filasMujer(entorno->conexionAparte()), 0);
        QCOMPARE(pruebas::leer(&editor, "nuevoRegistro"), QStringLiteral("Añadir"));
    }

    // A new case file with a stored woman's DNI: the duplicate box, nothing
    // stored, the window as it was; a refused save: the log line and the
    // warning box, the window as it was.
    void duplicadaYFallo()
    {
        OA::datosMujer ana = pruebas::mujer(1700000000005ULL, QStringLiteral("Ana"));
        ana.dni = QStringLiteral("111-A");
        sembrar({ana});
        NuevoRegistroView editor(settings());
        QSignalSpy guardada(&editor, &NuevoRegistroView::mujerGuardada);
        widget<QComboBox>(&editor, "tipoExpedienteBox")->setCurrentIndex(OA::Expediente_0);
        pruebas::escribir(&editor, "NIE", QStringLiteral("111-A"));
        pruebas::escribir(&editor, "expedienteMunicipalBox", QStringLiteral("9/24"));
        QCOMPARE(guardar(editor, {QString()}),
                 QStringList{"Error al guardar | La Mujer con DNI: 111-A y numero de expediente: "
                             "9/24 ya existe en la Base de Datos!"});
        QCOMPARE(filasMujer(entorno->conexionAparte()), 1);

        // The session ends meanwhile: the store refuses the save.
        entorno->iniciarSesion(OA::View);
        pruebas::escribir(&editor, "NIE", QStringLiteral("222-B"));
        QCOMPARE(guardar(editor, {QString()}),
                 QStringList{"Error al guardar | Revise los campos y vuelva a intentarlo"});
        QVERIFY(entorno->logContiene(QStringLiteral("Error al guardar a la mujer: 0Error: 0")));
        QCOMPARE(filasMujer(entorno->conexionAparte()), 1);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Nuevo Registro"));
        QCOMPARE(pruebas::leer(&editor, "NIE"), QStringLiteral("222-B"));
        QCOMPARE(guardada.count(), 0);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Another workstation keeps the database file locked past the save's wait
    // (its own save, met when this one starts; its read, met when this one
    // commits): the box says so, nothing is stored, no stamp moves and the
    // form keeps what was typed; once the other is done, the same save goes
    // through.
    void otroPuestoGuardando_data()
    {
        using Cerrojo = pruebas::BloqueoEscritura::Cerrojo;
        QTest::addColumn<Cerrojo>("cerrojo");
        QTest::newRow("otro guarda") << Cerrojo::Escritura;
        QTest::newRow("otro lee") << Cerrojo::Lectura;
    }
    void otroPuestoGuardando()
    {
        QFETCH(pruebas::BloqueoEscritura::Cerrojo, cerrojo);
        OA::datosMujer m = pruebas::mujer(1700000000007ULL, QStringLiteral("Carmen"));
        m.expediente = OA::Expediente_0;
        m = sembrar({m}).at(0);
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 0);
        QSignalSpy guardada(&editor, &NuevoRegistroView::mujerGuardada);
        pruebas::escribir(&editor, "nombre", QStringLiteral("Carmela"));

        auto otro = std::make_unique<pruebas::BloqueoEscritura>(
            entorno->rutaBaseDatos(), QString(), pruebas::BloqueoEscritura::Espera::NoSuelta,
            cerrojo);
        QVERIFY2(otro->bloqueando(), qPrintable(otro->error()));
        QCOMPARE(guardar(editor, {QString()}),
                 QStringList{"Error al guardar | Otro puesto está usando la base de datos en este "
                             "momento. No se ha guardado nada y la ficha conserva sus datos: "
                             "espere unos segundos y vuelva a intentarlo."});
        QVERIFY(otro->esperas() > 0);
        otro.reset();
        QCOMPARE(guardada.count(), 0);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Editar Mujer"));
        QCOMPARE(pruebas::leer(&editor, "nombre"), QStringLiteral("Carmela"));
        QCOMPARE(settings()->selloEsperado(m.id), m.lastUpdate);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        const OA::datosMujer guardadaAntes = settings()->leerMujer(m.id);
        QCOMPARE(guardadaAntes.nombre, QStringLiteral("Carmen"));
        QCOMPARE(guardadaAntes.lastUpdate, m.lastUpdate);

        QCOMPARE(guardar(editor, {QStringLiteral("No")}),
                 QStringList{"Mujer guardada correctamente, ¿Quiere cerrar la ficha? | "});
        QCOMPARE(guardada.count(), 1);
        QCOMPARE(settings()->leerMujer(m.id).nombre, QStringLiteral("Carmela"));
    }

    // "Sí" closes the window; "No" reloads it as a stored file with the same
    // id, and saving again updates that woman without a duplicate box. Each
    // success emits mujerGuardada once.
    void preguntaTrasGuardar()
    {
        NuevoRegistroView editor(settings());
        mostrar(editor);
        QSignalSpy guardada(&editor, &NuevoRegistroView::mujerGuardada);
        const quint64 id = pruebas::leer(&editor, "idBox").toULongLong();
        widget<QComboBox>(&editor, "tipoExpedienteBox")->setCurrentIndex(OA::Expediente_0);
        pruebas::escribir(&editor, "nombre", QStringLiteral("Lola"));
        pruebas::escribir(&editor, "NIE", QStringLiteral("333-C"));
        pruebas::escribir(&editor, "fechaNacimiento", QDate(1990, 6, 1));
        QCOMPARE(guardar(editor, {QStringLiteral("No")}),
                 QStringList{"Mujer guardada correctamente, ¿Quiere cerrar la ficha? | "});
        QCOMPARE(guardada.count(), 1);
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Editar Mujer"));
        QCOMPARE(pruebas::leer(&editor, "nuevoRegistro"), QStringLiteral("Guardar"));
        QCOMPARE(pruebas::leer(&editor, "idBox"), QString::number(id));

        pruebas::escribir(&editor, "nombre", QStringLiteral("Dolores"));
        QCOMPARE(guardar(editor, {QStringLiteral("Sí")}).size(), 1);
        QCOMPARE(guardada.count(), 2);
        QVERIFY(!editor.isVisible());

        pruebas::EntornoSettings otro(OA::Admin, 1, 1, entorno->rutaBaseDatos());
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        QCOMPARE(otro->mapaMujeres.size(), 1);
        const OA::datosMujer leida = otro->mapaMujeres.value(id);
        QCOMPARE(leida.nombre, QStringLiteral("Dolores"));
        QCOMPARE(leida.annoAtencion, QDate::currentDate().year());
        QCOMPARE(int(leida.rangoEdad), OA::calcularRangoEdad(1990));
    }

    // A code that has no item is shown as no item and stored again as it was;
    // the count of dependent relatives, which no widget shows, is kept.
    void codigoSinItemSobrevive()
    {
        OA::datosMujer m = pruebas::mujer(1700000000006ULL, QStringLiteral("Rosa"));
        m.expediente = OA::Expediente_0;
        m.ingresos = 200;
        m.procedenciaVictima = 40;
        m.vivienda.estadoVivienda = 60;
        m.vivienda.numeroFamiliaDependiente = 4;
        m.centroSalud = 999;
        m = sembrar({m}).at(0);
        NuevoRegistroView editor(settings());
        editor.cargarMujer(m, 0);
        for (const char *lista : {"ingresosBox", "procedenciaVictimaBox",
                                  "situacionViviendaCombobox", "centroSaludBox"})
            QVERIFY2(widget<QComboBox>(&editor, lista)->currentIndex() == -1, lista);
        QCOMPARE(guardar(editor, {QStringLiteral("No")}).size(), 1);
        const OA::datosMujer leida = settings()->leerMujer(m.id);
        QCOMPARE(int(leida.ingresos), 200);
        QCOMPARE(int(leida.procedenciaVictima), 40);
        QCOMPARE(int(leida.vivienda.estadoVivienda), 60);
        QCOMPARE(leida.centroSalud, 999);
        QCOMPARE(leida.vivienda.numeroFamiliaDependiente, 4);
        // Picking an item replaces the kept code.
        widget<QComboBox>(&editor, "ingresosBox")->setCurrentIndex(2);
        QCOMPARE(guardar(editor, {QStringLiteral("No")}).size(), 1);
        QCOMPARE(int(settings()->leerMujer(m.id).ingresos), 2);
    }

    // A save whose woman cannot be read back closes the window instead of
    // editing an empty record.
    void recargaSinMujer()
    {
        NuevoRegistroView editor(settings());
        mostrar(editor);
        QSignalSpy guardada(&editor, &NuevoRegistroView::mujerGuardada);
        widget<QComboBox>(&editor, "tipoExpedienteBox")->setCurrentIndex(OA::Expediente_0);
        pruebas::ConductorDialogos conductor;
        conductor.responder([this](QWidget *caja) {
            // Deleted elsewhere before the answer.
            QSqlQuery q(entorno->conexionAparte());
            QVERIFY(q.exec(QStringLiteral("DELETE FROM Mujer")));
            for (QAbstractButton *b : qobject_cast<QMessageBox *>(caja)->buttons())
                if (b->text() == QLatin1String("No"))
                    b->click();
        });
        conductor.responderMensaje();
        pruebas::pulsar(&editor, "nuevoRegistro");
        QVERIFY(conductor.esperarTerminado(20000));
        QCOMPARE(conductor.mensajes,
                 QStringList{"Error al leer | La mujer se ha guardado, pero no se ha podido leer "
                             "de nuevo. Se cierra la ficha."});
        QVERIFY(!editor.isVisible());
        QCOMPARE(guardada.count(), 1);
    }

    // A complete case file typed through the window (every field through its
    // widget, every child kind through its dialog, one attached file), saved,
    // read back by another workstation, opened again, changed and saved again.
    void deExtremoAExtremo()
    {
        QTemporaryDir origen;
        const QString rutaFichero = origen.filePath(QStringLiteral("informe.pdf"));
        {
            QFile f(rutaFichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4 prueba");
        }
        NuevoRegistroView editor(settings());
        mostrar(editor);
        const quint64 id = pruebas::leer(&editor, "idBox").toULongLong();
        OA::datosMujer esperada = coherente(id, 8, 1);
        esperada.ficheros.clear();
        OA::ficheros adjunto;
        adjunto.id = id;
        adjunto.profesional = 1;
        adjunto.fechaSubida = QDate(2024, 5, 6);
        adjunto.comentarios = QStringLiteral("informe");
        adjunto.pathFichero = rutaFichero;
        esperada.ficheros << adjunto;
        teclear(&editor, esperada);
        QCOMPARE(camposDistintos(&editor, esperada), QStringList());

        // Each child kind through its dialog.
        const QList<QPair<const char *, QVariant>> hijos = {
            {"nuevaOrdenJudicial", QVariant::fromValue(esperada.ordenesJudiciales.at(0))},
            {"addIncidencia", QVariant::fromValue(esperada.incidenciasAtenpro.at(0))},
            {"addAgresor", QVariant::fromValue(esperada.agresores.at(0))},
            {"addDependiente", QVariant::fromValue(esperada.dependientes.at(0))},
            {"addViolencia", QVariant::fromValue(esperada.tipoViolencias.at(0))},
            {"addDerivacion", QVariant::fromValue(esperada.derivaciones.at(0))},
            {"addSolicitudCentroEmergencia", QVariant::fromValue(esperada.centrosEmergencia.at(0))},
            {"addAyudaEconomica", QVariant::fromValue(esperada.ayudas.at(0))},
            {"nuevosFicheros", QVariant::fromValue(adjunto)},
        };
        for (const auto &hijo : hijos) {
            pruebas::ConductorDialogos conductor;
            const QVariant registro = hijo.second;
            conductor.responder([registro](QWidget *w) {
                auto *dialogo = qobject_cast<QDialog *>(w);
                QVERIFY(dialogo);
                pruebas::cargarDialogo(dialogo, registro);
                QString aceptar;
                for (pruebas::clase c :
                     {pruebas::clase::Orden, pruebas::clase::Incidencia, pruebas::clase::Agresor,
                      pruebas::clase::Dependiente, pruebas::clase::Violencia,
                      pruebas::clase::Derivacion, pruebas::clase::Centro, pruebas::clase::Ayudas,
                      pruebas::clase::Fichero})
                    if (dialogo->metaObject()->indexOfSignal(
                            QMetaObject::normalizedSignature(pruebas::datosDe(c).senal + 1))
                        >= 0)
                        aceptar = QLatin1String(pruebas::datosDe(c).aceptar);
                pruebas::pulsar(dialogo, aceptar);
            });
            pruebas::pulsar(&editor, hijo.first);
            QVERIFY2(conductor.esperarTerminado(), hijo.first);
            QVERIFY2(conductor.inesperados.isEmpty(), hijo.first);
        }
        // Appointments, evaluation and risk answers come with the dialogs that
        // store them; they stay out of this case file.
        esperada.citas.clear();
        esperada.escalaRiesgo.clear();
        esperada.evaluacionInicial.clear();
        esperada.annoAtencion = QDate::currentDate().year();
        esperada.rangoEdad = quint8(OA::calcularRangoEdad(esperada.fechaNacimiento.year()));
        esperada.vivienda.numeroFamiliaDependiente = 0;
        esperada.baja = OA::datosBaja();

        QCOMPARE(guardar(editor, {QStringLiteral("No")}).size(), 1);

        // The attached file was copied into the store's folder.
        const OA::datosMujer guardada = settings()->leerMujer(id);
        QCOMPARE(guardada.ficheros.size(), 1);
        const QString copia = guardada.ficheros.at(0).pathFichero;
        const QString carpeta = QFileInfo(entorno->rutaBaseDatos()).absolutePath()
            + QStringLiteral("/Ficheros/") + settings()->mapaTipoProfesional.value(1)
            + QLatin1Char('/') + QString::number(id) + QLatin1Char('/');
        QVERIFY2(copia.startsWith(carpeta), qPrintable(copia));
        QVERIFY(QFileInfo(copia).isFile());

        // A fresh editor shows every value.
        NuevoRegistroView segundo(settings());
        mostrar(segundo);
        segundo.cargarMujer(guardada, 0);
        QCOMPARE(camposDistintos(&segundo, esperada), QStringList());
        for (const char *tabla :
             {"tablaDependientes", "tablaAgresor", "tablaOrdenJudicial", "tablaDerivaciones",
              "tablaViolencias", "tablaAyudas", "tablaIncidenciasAtenpro", "tablaCentrosEmergencia",
              "tablaFicheros"})
            QVERIFY2(widget<QTableWidget>(&segundo, tabla)->rowCount() == 1, tabla);

        // Change a field, mark the aggressor, close the case, save again.
        pruebas::escribir(&segundo, "nombre", QStringLiteral("Cambiada"));
        auto *agresores = widget<QTableWidget>(&segundo, "tablaAgresor");
        agresores->setRangeSelected(
            QTableWidgetSelectionRange(0, 0, 0, agresores->columnCount() - 1), true);
        pruebas::pulsar(&segundo, "removeAgresor");
        QVERIFY(agresores->item(0, 0)->font().strikeOut());
        {
            pruebas::ConductorDialogos conductor;
            pruebas::cajaMostrada pregunta;
            conductor.responder([&](QWidget *w) {
                pruebas::escribir(w, "estadoBaja", QStringLiteral("Si"));
                pruebas::escribir(w, "motivoBajaBox", QStringLiteral("Abandono"));
                conductor.responder(pruebas::anotarYPulsar(pregunta, QStringLiteral("Si")));
                pruebas::pulsar(w, "addBaja");
            });
            pruebas::pulsar(&segundo, "bajaButton");
            QVERIFY(conductor.esperarTerminado());
            QVERIFY(conductor.inesperados.isEmpty());
        }
        QCOMPARE(pruebas::leer(&segundo, "bajaButton"), QStringLiteral("Dar de Alta"));
        QCOMPARE(guardar(segundo, {QStringLiteral("Sí")}).size(), 1);

        // The case reopens locked.
        NuevoRegistroView tercero(settings());
        tercero.cargarMujer(settings()->leerMujer(id), 0);
        QCOMPARE(pruebas::leer(&tercero, "bajaButton"), QStringLiteral("Dar de Alta"));
        QVERIFY(!habilitado(&tercero, "nombre"));

        // Another workstation reads it member by member: updated in place, the
        // marked aggressor gone, the file copy kept.
        pruebas::EntornoSettings otro(OA::Admin, 1, 1, entorno->rutaBaseDatos());
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        QCOMPARE(otro->mapaMujeres.size(), 1);
        const OA::datosMujer leida = otro->mapaMujeres.value(id);
        QVERIFY(leida.baja.baja);
        esperada.nombre = QStringLiteral("Cambiada");
        esperada.agresores.clear();
        esperada.baja = leida.baja;
        esperada.ficheros[0].pathFichero = copia;
        esperada.ficheros[0].guardado = true;
        // The two plans are what the plan tables gather at each save: one item
        // per row.
        QCOMPARE(leida.planIndividualizado.size(),
                 widget<QTableWidget>(&segundo, "tablaPlanIndividualizado")->rowCount());
        QCOMPARE(leida.planIndividualizadoMenor.size(),
                 widget<QTableWidget>(&segundo, "tablaPlanIndividualizadoMenor")->rowCount());
        QVERIFY(!leida.planIndividualizado.isEmpty());
        esperada.planIndividualizado = leida.planIndividualizado;
        esperada.planIndividualizadoMenor = leida.planIndividualizadoMenor;
        QCOMPARE(pruebas::diferenciasMujer(esperada, leida).join(QLatin1Char(';')), QString());
    }
};

QTEST_MAIN(tst_guardarExpediente)
#include "tst_guardarExpediente.moc"
