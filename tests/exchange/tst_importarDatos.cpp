// The import wizard, opened from the settings dialog as an administrator and
// driven as a user would: our own workbook to its ten tables and into the
// store (a woman the store refuses is wholly absent and reported, and so is
// every woman while another workstation keeps the database busy), the two
// lists through the preview, the list, "No", "Sí", the progress and the end
// box; the buttons while storing; tabs renamed by the user, and tabs of no
// sheet named when the file is read (where the user may stop with nothing
// stored) and in the end box, each name shown with nothing in it unseen;
// every table's rows headed by their sheet rows;
// the example workbooks, saved and read back; files refused, saying why, the
// program's own export workbook among them; and a woman opened in the
// editor's preview, which changes nothing.

#include <QtTest>

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <functional>

#include "bloqueoEscritura.h"
#include "casefile/NuevoRegistroView.h"
#include "core/objetoAuxiliar.h"
#include "entornoPruebas.h"
#include "exchange/ImportarDatos.h"
#include "exchange/exportarBaseDatos.h"
#include "exchange/reglas/hojasExportacion.h"
#include "exchange/reglas/libroImportacion.h"
#include "exchange/reglas/resultadoExportacion.h"
#include "libroPrueba.h"
#include "office/libroExcel.h"
#include "pruebasOffice.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

QVariantList cabeceras(libroImportacion::Registro registro)
{
    QVariantList fila;
    for (const celdasImportacion::Columna &c : libroImportacion::hoja(registro).columnas)
        fila.append(QString::fromUtf8(c.cabecera));
    return fila;
}

QVariantList fila(int n, const QMap<int, QVariant> &celdas)
{
    QVariantList r;
    for (int c = 1; c <= n; ++c)
        r.append(celdas.value(c));
    return r;
}

// A box of the wizard: its texts, icon and buttons, the progress bar's text
// behind it, and a click on the button `boton`.
struct cajaFinal
{
    QString texto, informativo, detalle, progreso;
    QStringList botones;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
};

ConductorDialogos::Accion leerCaja(cajaFinal &caja, const QString &boton)
{
    return [&caja, boton](QWidget *w) {
        auto *mensaje = qobject_cast<QMessageBox *>(w);
        QVERIFY(mensaje);
        caja.texto = mensaje->text();
        caja.informativo = mensaje->informativeText();
        caja.detalle = mensaje->detailedText();
        caja.icono = mensaje->icon();
        for (QWidget *v : QApplication::topLevelWidgets())
            if (auto *asistente = qobject_cast<ImportarDatos *>(v))
                caja.progreso = widget<QProgressBar>(asistente, "progressBar")->text();
        for (QAbstractButton *b : mensaje->buttons())
            if (mensaje->buttonRole(b) != QMessageBox::ActionRole) // not "Show Details..."
                caja.botones.append(b->text());
        for (QAbstractButton *b : mensaje->buttons())
            if (b->text() == boton)
                return b->click();
        mensaje->reject();
    };
}

// The end box, closed with "Finalizar".
ConductorDialogos::Accion leerCajaFinal(cajaFinal &caja)
{
    return leerCaja(caja, QStringLiteral("Finalizar"));
}

// A sheet of our own workbook written as XML: the template's headers, then
// these rows (texts by column number) from row 2.
QByteArray hojaXml(libroImportacion::Registro registro, const QList<QMap<int, QString>> &filas)
{
    QMap<int, QString> cabecera;
    for (const QVariant &texto : cabeceras(registro))
        cabecera.insert(cabecera.size() + 1, texto.toString());
    QByteArray xml = filaXml(1, cabecera);
    for (int i = 0; i < filas.size(); ++i)
        xml += filaXml(i + 2, filas.at(i));
    return xml;
}

// Runs the wizard from the settings dialog; `pasos` drives it while it is open.
void ejecutarAsistente(EntornoSettings &entorno, ConductorDialogos &conductor,
                       const std::function<void(ImportarDatos *)> &pasos)
{
    conductor.responder([pasos](QWidget *w) {
        auto *asistente = qobject_cast<ImportarDatos *>(w);
        QVERIFY(asistente);
        pasos(asistente);
        // A step that failed leaves the wizard open: it must not wait forever.
        if (asistente->isVisible())
            asistente->close();
    });
    entorno->prepararVista();
    pulsar(entorno.settings(), QStringLiteral("importarDatos"));
    QVERIFY(conductor.esperarTerminado(120000));
}

bool visible(ImportarDatos *a, const char *marco)
{
    return widget<QFrame>(a, marco)->isVisible();
}

// While storing, every few milliseconds: whether a button could be pressed
// and whether the window stayed open when asked to close.
struct vigilanteGuardado
{
    QTimer reloj;
    int vistas = 0;
    bool algunBotonActivo = false;
    bool cerrada = false;

    void vigilar(ImportarDatos *a)
    {
        reloj.setInterval(5);
        QPointer<ImportarDatos> asistente(a);
        QObject::connect(&reloj, &QTimer::timeout, [this, asistente] {
            ImportarDatos *a = asistente.data();
            if (!a) {
                reloj.stop();
                return;
            }
            if (!widget<QFrame>(a, "Paso4")->isVisible() || !a->isVisible())
                return;
            ++vistas;
            algunBotonActivo = algunBotonActivo || widget<QPushButton>(a, "continuar")->isEnabled()
                || widget<QPushButton>(a, "salir")->isEnabled();
            a->close();
            cerrada = cerrada || !a->isVisible();
        });
        reloj.start();
    }
};

int contar(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace

class tst_importarDatos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void libroPropioDeLaTablaAlAlmacen();
    void otroPuestoGuardando_data();
    void otroPuestoGuardando();
    void listaMujeres();
    void listaBajas();
    void filasEnBlancoYMuchasRechazadas();
    void pestanasRenombradasYAjenas();
    void pestanasAjenasAlLeer_data();
    void pestanasAjenasAlLeer();
    void pestanaConMarcasAlLeer();
    void ejemplos_data();
    void ejemplos();
    void ficherosRechazados_data();
    void ficherosRechazados();
    void libroExportadoRechazado();
    void vistaPreviaNoGuardaNada();

private:
    QTemporaryDir dir;
    QString libroPropio;
    QString listado;
    QString bajas;
};

void tst_importarDatos::initTestCase()
{
    QVERIFY(dir.isValid());
    using R = libroImportacion::Registro;
    libroPropio = dir.filePath("propio.xlsx");
    QString error;
    QVERIFY2(
        crearLibro(
            libroPropio,
            {{"Mujeres",
              {cabeceras(R::Mujer),
               fila(69, {{1, 1001}, {2, "Ana"}, {9, "1/2024"}, {11, "11111111A"}}),
               fila(69, {{1, "sin numero"}, {2, "NombreOculto"}}),
               fila(69, {{1, 1002}, {2, "Bea"}, {9, "2/2024"}})}},
             {"Agresores",
              {cabeceras(R::Agresor), fila(20, {{1, 1001}, {2, "Agresor de Ana"}}),
               fila(20, {{1, 1002}, {2, "Agresor de Bea"}}),
               fila(20, {{1, 4242}, {2, "Sin mujer"}})}},
             {"Ayudas",
              {cabeceras(R::Ayuda), fila(7, {{1, 1001}, {2, "Suministros"}}),
               fila(7, {{1, 1002}, {4, "300"}})}},
             {"Centro Emergencia",
              {cabeceras(R::CentroEmergencia), fila(4, {{1, 1001}, {3, "a"}}),
               fila(4, {{1, 1002}, {3, "b"}})}},
             {"Citas",
              {cabeceras(R::Cita),
               fila(17, {{1, 1001}, {3, QDate(2024, 2, 15)}, {4, QTime(17, 30)}, {17, "nota"}}),
               fila(17, {{1, 1002}, {3, "01/03/2024"}})}},
             {"Dependientes",
              {cabeceras(R::Dependiente), fila(16, {{1, 1001}, {3, "Hijo"}}),
               fila(16, {{1, 1002}, {3, "Hija"}})}},
             {"Derivaciones",
              {cabeceras(R::Derivacion), fila(5, {{1, 1001}, {4, "a"}}),
               fila(5, {{1, 1002}, {4, "b"}})}},
             {"Incidencia Atenpro",
              {cabeceras(R::IncidenciaAtenpro), fila(3, {{1, 1001}, {3, "a"}}),
               fila(3, {{1, 1002}, {3, "b"}})}},
             {"Ordenes Judiciales",
              {cabeceras(R::OrdenJudicial), fila(15, {{1, 1001}, {4, "a"}}),
               fila(15, {{1, 1002}, {4, "b"}})}},
             {"Violencias",
              {cabeceras(R::Violencia), fila(3, {{1, 1001}, {2, "Violencia_Fisica"}}),
               fila(3, {{1, 1002}, {2, "Control_Social"}})}}},
            &error),
        qPrintable(error));

    listado = dir.filePath("listado.xlsx");
    QVariantList cabeceraListado{"Nº", "FECHA", "Nº EXPEDIENTE", "NOMBRE Y APELLIDOS"};
    QVERIFY(crearLibro(
        listado,
        {{"atencion integral",
          {cabeceraListado, fila(52, {{2, 45000}, {3, "1/2023"}, {4, "Carla Gomez"}, {15, "SI"}}),
           fila(52, {{2, 45001}, {3, "2/2023"}, {4, "Dora Diaz"}}),
           fila(52, {{2, 45002}, {3, "3/2023"}, {4, "Eva Nieto"}})}}}));

    bajas = dir.filePath("bajas.xlsx");
    QVERIFY(crearLibro(
        bajas,
        {{"EXPTE. VG",
          {{"Nº", "FECHA", "Nº EXPEDIENTE"},
           fila(14, {{2, "01/03/2024"}, {3, "7/2024"}, {5, "Flor Martin"}, {14, "NO LOCALIZADA"}}),
           fila(14, {{2, "02/03/2024"}, {3, "8/2024"}, {5, "Gema Ruiz"}}),
           fila(14, {{1, "TOTAL"}, {3, "2"}})}}}));
}

void tst_importarDatos::libroPropioDeLaTablaAlAlmacen()
{
    EntornoSettings entorno(OA::Admin);
    // The store refuses one woman's own row, written after every other row of
    // hers: she must be wholly absent, her child and one-to-one rows too.
    QSqlDatabase aparte = entorno.conexionAparte();
    QSqlQuery disparador(aparte);
    QVERIFY2(disparador.exec("CREATE TRIGGER rechazarMujer BEFORE INSERT ON Mujer "
                             "WHEN NEW.id = '1002' BEGIN SELECT RAISE(ABORT, 'rechazado'); END"),
             qPrintable(disparador.lastError().text()));

    ConductorDialogos conductor;
    cajaFinal caja;
    vigilanteGuardado vigilante;
    QStringList preguntas;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", "Bexilo");
        escribir(a, "pathFichero", libroPropio);
        pulsar(a, "continuar");
        // Straight to the ten tables, nothing stored yet.
        QVERIFY(visible(a, "Paso_Bexilo"));
        QVERIFY(!visible(a, "Paso1"));
        QCOMPARE(widget<QTabWidget>(a, "bexiloTab")->count(), 10);
        QCOMPARE(widget<QTabWidget>(a, "bexiloTab")->currentIndex(), 0);
        QAbstractItemModel *mujeres = widget<QTableView>(a, "tableMujeresBexilo")->model();
        QCOMPARE(mujeres->rowCount(), 3);
        QCOMPARE(mujeres->columnCount(), 69);
        QCOMPARE(mujeres->headerData(0, Qt::Horizontal).toString(), QString("ID Mujer"));
        QCOMPARE(mujeres->index(1, 0).data().toString(), QString("sin numero"));
        QCOMPARE(widget<QTableView>(a, "tableBexilo_agresores")->model()->rowCount(), 3);
        QAbstractItemModel *citas = widget<QTableView>(a, "tableBexilo_citas")->model();
        QCOMPARE(citas->columnCount(), 16);
        QCOMPARE(citas->index(0, 3).data().toString(), QString("17:30"));
        QCOMPARE(widget<QTableView>(a, "tableBexilo_ayudas")->model()->rowCount(), 2);
        QCOMPARE(a->mujeresImportadas.keys(), (QList<quint64>{1001, 1002}));
        QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Mujer"), 0);

        // The second "Continuar" stores, with no question, and reports.
        conductor.responder(leerCajaFinal(caja));
        vigilante.vigilar(a);
        pulsar(a, "continuar");
        preguntas = conductor.mensajes;
    });
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QVERIFY(preguntas.isEmpty());
    QCOMPARE(caja.texto, QString("Importacion terminada"));
    QCOMPARE(caja.botones, QStringList{"Finalizar"});
    QVERIFY2(caja.informativo.contains("Mujeres guardadas: 1 de 2"), qPrintable(caja.informativo));
    QVERIFY2(caja.informativo.contains(": 3."), qPrintable(caja.informativo));
    // Each refused or failed row: sheet, row, ID and reason; never a name.
    const QStringList detalle = caja.detalle.split('\n');
    QCOMPARE(detalle.size(), 3);
    QVERIFY(detalle.at(0).startsWith("Rechazada: Hoja Mujeres, fila 3"));
    QVERIFY(detalle.at(1).startsWith("Rechazada: Hoja Agresores, fila 4 (ID 4242)"));
    QVERIFY(detalle.at(2).startsWith("Fallo: Hoja Mujeres, fila 4 (ID 1002)"));
    QVERIFY(!caja.detalle.contains("Bea") && !caja.detalle.contains("NombreOculto"));
    QVERIFY(vigilante.vistas > 0);
    QCOMPARE(caja.progreso, QString("2/2"));
    QVERIFY(!vigilante.algunBotonActivo);
    QVERIFY(!vigilante.cerrada);

    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Mujer"), 1);
    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Mujer WHERE id = '1001'"), 1);
    for (const char *tabla :
         {"Agresor", "Ayudas", "datosCentroEmergencia", "Citas", "Dependiente", "Derivaciones",
          "datosIncidenciasAtenpro", "OrdenJudicial", "tipoViolencias"}) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla));
        QCOMPARE(contar(aparte, sql + " WHERE id = '1001'"), 1);
        QCOMPARE(contar(aparte, sql), 1);
    }
    // No one-to-one row is left without the woman that links it.
    for (const char *enlace : {"datosVivienda", "datosBaja", "datosAtenpro"})
        QCOMPARE(contar(aparte,
                        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id NOT IN "
                                       "(SELECT %1 FROM Mujer)")
                            .arg(QLatin1String(enlace))),
                 0);
    QCOMPARE(contar(aparte,
                    "SELECT COUNT(*) FROM tipoAsistencia WHERE id NOT IN (SELECT asesoriaJuridica "
                    "FROM Mujer UNION SELECT asesoriaPsicologica FROM Mujer UNION SELECT "
                    "asesoriaPsicologicaMenores FROM Mujer UNION SELECT asesoriaAtencionSocial "
                    "FROM Mujer UNION SELECT asesoriaPsicologicaItinerante FROM Mujer UNION "
                    "SELECT asesoriaPsicologicaMunicipal FROM Mujer)"),
             0);
    QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
    const OA::datosMujer ana = entorno->mapaMujeres.value(1001);
    QCOMPARE(ana.nombre, QString("Ana"));
    QCOMPARE(ana.citas.size(), 1);
    QCOMPARE(ana.citas.first().fechaCita, QDateTime(QDate(2024, 2, 15), QTime(17, 30)));
    QCOMPARE(ana.citas.first().observaciones, QString("nota"));
    QVERIFY(entorno.logContiene("Importacion: Hoja Mujeres, fila 4 (ID 1002)"));
    QVERIFY(entorno.logContiene("Importacion: Hoja Agresores, fila 4 (ID 4242)"));
    QVERIFY(!entorno.logContiene("11111111A"));
}

// Another workstation keeps the database file locked past the wait (its own
// save, met when the group starts; its read, met when the group commits): no
// woman is stored, each is reported with that reason, and the wizard ends as
// usual.
void tst_importarDatos::otroPuestoGuardando_data()
{
    QTest::addColumn<BloqueoEscritura::Cerrojo>("cerrojo");
    QTest::newRow("otro guarda") << BloqueoEscritura::Cerrojo::Escritura;
    QTest::newRow("otro lee") << BloqueoEscritura::Cerrojo::Lectura;
}

void tst_importarDatos::otroPuestoGuardando()
{
    QFETCH(BloqueoEscritura::Cerrojo, cerrojo);
    EntornoSettings entorno(OA::Admin);
    QSqlDatabase aparte = entorno.conexionAparte();
    ConductorDialogos conductor;
    cajaFinal caja;
    int esperas = 0;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", "Bexilo");
        escribir(a, "pathFichero", libroPropio);
        pulsar(a, "continuar");
        QVERIFY(visible(a, "Paso_Bexilo"));
        BloqueoEscritura otro(entorno.rutaBaseDatos(), QString(),
                              BloqueoEscritura::Espera::NoSuelta, cerrojo);
        QVERIFY2(otro.bloqueando(), qPrintable(otro.error()));
        conductor.responder(leerCajaFinal(caja));
        pulsar(a, "continuar");
        esperas = otro.esperas();
    });
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QVERIFY(esperas > 0);
    QCOMPARE(caja.texto, QString("Importacion terminada"));
    QVERIFY2(caja.informativo.contains("Mujeres guardadas: 0 de 2"), qPrintable(caja.informativo));
    // Why, in sight: not only among the details.
    QVERIFY2(caja.informativo.contains(QString::fromUtf8(
                 "2 mujeres no se han guardado porque otro puesto estaba usando la base de datos: "
                 "espere unos segundos y vuelva a importar el fichero.")),
             qPrintable(caja.informativo));
    const QStringList fallos = caja.detalle.split('\n').filter("Fallo: ");
    QCOMPARE(fallos.size(), 2);
    for (const QString &fallo : fallos)
        QVERIFY2(fallo.endsWith("no se ha guardado: otro puesto estaba usando la base de datos; "
                                "vuelva a intentarlo dentro de unos segundos"),
                 qPrintable(fallo));
    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Mujer"), 0);
}

void tst_importarDatos::listaMujeres()
{
    EntornoSettings entorno(OA::Admin);
    OA::datosMujer cargada = mujerCompleta(1600000000000ULL, 1);
    cargada.numeroExpedienteMunicipal = QStringLiteral("99/2020");
    cargada.fechaPrimeraAtencion = QDate(2020, 5, 5);
    cargada.annoAtencion = 2020;
    QVERIFY(sembrarMujeres(entorno, {cargada}));
    QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
    const int agresoresAntes = entorno->mapaMujeres.value(cargada.id).agresores.size();

    ConductorDialogos conductor;
    cajaFinal caja;
    vigilanteGuardado vigilante;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        QVERIFY(!widget<QComboBox>(a, "annoDatos")->isEnabled());
        escribir(a, "tipoFichero", "Mujeres");
        QMetaObject::invokeMethod(widget<QComboBox>(a, "tipoFichero"), "activated", Q_ARG(int, 1));
        QVERIFY(widget<QComboBox>(a, "annoDatos")->isEnabled());
        escribir(a, "pathFichero", listado);
        pulsar(a, "continuar");
        QVERIFY(visible(a, "Paso2"));
        QAbstractItemModel *vista = widget<QTableView>(a, "tablePreview")->model();
        QVERIFY(vista);
        QCOMPARE(vista->columnCount(), 53);
        QCOMPARE(vista->rowCount(), 3);
        QCOMPARE(vista->headerData(0, Qt::Horizontal).toString(), QString("Indice BEXILO"));
        QCOMPARE(vista->index(0, 2).data().toString(), QString("45000"));
        // Rows are headed by the sheet's own rows, as the end box names them.
        QVERIFY(widget<QTableView>(a, "tablePreview")->verticalHeader()->isVisible());
        QCOMPARE(vista->headerData(0, Qt::Vertical).toString(), QString("2"));
        QCOMPARE(vista->headerData(2, Qt::Vertical).toString(), QString("4"));
        // The user types the loaded woman's id against the third row.
        QVERIFY(vista->setData(vista->index(2, 0), QString::number(cargada.id)));

        pulsar(a, "continuar");
        QVERIFY(visible(a, "Paso3"));
        QTableWidget *lista = widget<QTableWidget>(a, "tableWidget");
        QCOMPARE(lista->rowCount(), 3);
        QCOMPARE(lista->columnCount(), 8);
        QCOMPARE(lista->horizontalHeaderItem(7)->text(), QString("Fecha Primera Atencion"));
        QCOMPARE(leer(a, "numMujeres"), QString("3"));
        // In ascending id order: the loaded woman (an older id) first.
        QCOMPARE(lista->item(0, 0)->text(), QString::number(cargada.id));
        QCOMPARE(lista->item(0, 2)->text(), QString("Eva"));
        QCOMPARE(lista->item(1, 2)->text(), QString("Carla"));

        // "No" stays on step 3 with the list.
        conductor.responderMensaje("No");
        pulsar(a, "continuar");
        QVERIFY(visible(a, "Paso3"));
        QCOMPARE(lista->rowCount(), 3);

        conductor.responderMensaje(QStringLiteral("Sí"));
        conductor.responder(leerCajaFinal(caja));
        vigilante.vigilar(a);
        pulsar(a, "continuar");
    });
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QCOMPARE(conductor.mensajes.size(), 2);
    QVERIFY(conductor.mensajes.at(0).startsWith(
        QStringLiteral("Se va a realizar la Importacion a la Base de Datos, ¿Estas Seguro?")));
    QCOMPARE(caja.texto, QString("Importacion terminada"));
    QVERIFY2(caja.informativo.contains("Mujeres guardadas: 3 de 3"), qPrintable(caja.informativo));
    QVERIFY2(caja.informativo.contains(": 0."), qPrintable(caja.informativo));
    QVERIFY(vigilante.vistas > 0);
    QCOMPARE(caja.progreso, QString("3/3"));
    QVERIFY(!vigilante.algunBotonActivo);
    QVERIFY(!vigilante.cerrada);

    QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
    QCOMPARE(entorno->mapaMujeres.size(), 3);
    const OA::datosMujer actualizada = entorno->mapaMujeres.value(cargada.id);
    QCOMPARE(actualizada.nombre, QString("Eva"));
    QCOMPARE(actualizada.fechaPrimeraAtencion, QDate(2020, 5, 5));
    QCOMPARE(actualizada.agresores.size(), agresoresAntes + 1);
    int nuevas = 0;
    for (const OA::datosMujer &m : qAsConst(entorno->mapaMujeres))
        if (m.id != cargada.id) {
            ++nuevas;
            QCOMPARE(m.annoAtencion, 2023);
            QCOMPARE(m.citas.size(), 1);
        }
    QCOMPARE(nuevas, 2);
}

void tst_importarDatos::listaBajas()
{
    EntornoSettings entorno(OA::Admin);
    OA::datosMujer cargada = mujerCompleta(1600000000000ULL, 1);
    cargada.numeroExpedienteMunicipal = QStringLiteral("8/2024");
    QVERIFY(sembrarMujeres(entorno, {cargada}));
    QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
    const int bajaId = entorno->mapaMujeres.value(cargada.id).baja.id;
    QVERIFY(bajaId > 0);
    QSqlDatabase aparte = entorno.conexionAparte();
    const int filasBaja = contar(aparte, "SELECT COUNT(*) FROM datosBaja");

    ConductorDialogos conductor;
    cajaFinal caja;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", "Bajas");
        escribir(a, "pathFichero", bajas);
        pulsar(a, "continuar");
        QAbstractItemModel *vista = widget<QTableView>(a, "tablePreview")->model();
        QCOMPARE(vista->columnCount(), 15);
        QCOMPARE(vista->rowCount(), 3);
        QVERIFY(widget<QTableView>(a, "tablePreview")->verticalHeader()->isVisible());
        QCOMPARE(vista->headerData(2, Qt::Vertical).toString(), QString("4"));
        pulsar(a, "continuar");
        // The last row (the list's totals) is not imported.
        QCOMPARE(leer(a, "numMujeres"), QString("2"));
        conductor.responderMensaje("No");
        pulsar(a, "continuar");
        QVERIFY(visible(a, "Paso3"));
        conductor.responderMensaje(QStringLiteral("Sí"));
        conductor.responder(leerCajaFinal(caja));
        pulsar(a, "continuar");
    });
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QVERIFY2(caja.informativo.contains("Mujeres guardadas: 2 de 2"), qPrintable(caja.informativo));

    QVERIFY(!entorno->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
    QCOMPARE(entorno->mapaMujeres.size(), 2);
    const OA::datosMujer cerrada = entorno->mapaMujeres.value(cargada.id);
    QCOMPARE(cerrada.baja.baja, true);
    QCOMPARE(cerrada.baja.id, bajaId);
    QCOMPARE(cerrada.baja.fechaBaja, QDate(2024, 3, 2));
    // Her closure row was rewritten: one new closure row, the new woman's.
    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM datosBaja"), filasBaja + 1);
    for (const OA::datosMujer &m : qAsConst(entorno->mapaMujeres))
        if (m.id != cargada.id) {
            QCOMPARE(m.nombre, QString("Flor"));
            QCOMPARE(int(m.baja.motivoBaja), 6);
            QCOMPARE(m.baja.motivoBajaOtro, QString("NO LOCALIZADA"));
            QCOMPARE(m.annoAtencion, 2024);
        }
}

void tst_importarDatos::filasEnBlancoYMuchasRechazadas()
{
    // One woman, 205 rows refused, blank rows between and after them and a
    // blank cell on the sheet's last row: the table shows the rows that are
    // not blank; the end box lists the first 200 rows and says how many more;
    // the log has every refused row and no blank one.
    QMap<int, QString> cabecera;
    for (const QVariant &texto : cabeceras(libroImportacion::Registro::Mujer))
        cabecera.insert(cabecera.size() + 1, texto.toString());
    QByteArray filas = filaXml(1, cabecera) + filaXml(2, {{1, "1001"}, {2, "Ana"}});
    for (int f = 3; f <= 207; ++f)
        filas += filaXml(f, {{2, "Sin id"}});
    filas += filaXml(208, {{1, " "}, {3, ""}}) + filaXml(1048576, {{1, " "}});
    const QString ruta = dir.filePath("rechazadas.xlsx");
    QVERIFY(crearLibroXml(ruta, {{"Mujeres", filas}}));

    EntornoSettings entorno(OA::Admin);
    ConductorDialogos conductor;
    cajaFinal caja;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", "Bexilo");
        escribir(a, "pathFichero", ruta);
        pulsar(a, "continuar");
        QVERIFY(visible(a, "Paso_Bexilo"));
        QCOMPARE(widget<QTableView>(a, "tableMujeresBexilo")->model()->rowCount(), 206);
        QCOMPARE(a->mujeresImportadas.keys(), QList<quint64>{1001});
        conductor.responder(leerCajaFinal(caja));
        pulsar(a, "continuar");
    });
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QVERIFY2(caja.informativo.contains("Mujeres guardadas: 1 de 1"), qPrintable(caja.informativo));
    QVERIFY2(caja.informativo.contains(": 205."), qPrintable(caja.informativo));
    const QStringList detalle = caja.detalle.split('\n');
    QCOMPARE(detalle.size(), 201);
    QVERIFY(detalle.first().startsWith("Rechazada: Hoja Mujeres, fila 3: "));
    QVERIFY(detalle.at(199).startsWith("Rechazada: Hoja Mujeres, fila 202: "));
    QCOMPARE(detalle.last(), QStringLiteral("Y 5 filas más."));
    QVERIFY(entorno.logContiene("Importacion: Hoja Mujeres, fila 207: "));
    QCOMPARE(entorno.vecesEnLog("Importacion: Hoja Mujeres, fila "), 205);
    QVERIFY(entorno.logContiene("205 filas rechazadas o con fallo"));
}

void tst_importarDatos::pestanasRenombradasYAjenas()
{
    // The appointments' tab renamed "CITAS", with a gap and a row of no
    // woman, and a tab of no sheet: the appointments come in, every table row
    // is headed by its sheet row, and the end box and the log name the tab
    // whose rows were not imported.
    using R = libroImportacion::Registro;
    const QString ruta = dir.filePath("renombradas.xlsx");
    QString error;
    QVERIFY2(crearLibro(ruta,
                        {{"Mujeres",
                          {cabeceras(R::Mujer), fila(69, {{1, 1001}, {2, "Ana"}}), fila(69, {}),
                           fila(69, {{1, 1002}, {2, "Bea"}})}},
                         {"CITAS",
                          {cabeceras(R::Cita), fila(17, {{1, 1001}, {3, "05/03/2024"}}),
                           fila(17, {}), fila(17, {{1, 1001}, {3, "06/03/2024"}}),
                           fila(17, {{1, 4242}, {3, "07/03/2024"}})}},
                         {"Notas", {{"ID Mujer", "Fecha Cita"}, {1002, "08/03/2024"}}}},
                        &error),
             qPrintable(error));

    EntornoSettings entorno(OA::Admin);
    QSqlDatabase aparte = entorno.conexionAparte();
    ConductorDialogos conductor;
    cajaFinal caja;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", "Bexilo");
        escribir(a, "pathFichero", ruta);
        conductor.responderMensaje("Continuar sin esa hoja");
        pulsar(a, "continuar");
        QVERIFY(visible(a, "Paso_Bexilo"));
        QCOMPARE(a->mujeresImportadas.value(1001).citas.size(), 2);
        QVERIFY(a->mujeresImportadas.value(1002).citas.isEmpty());
        const QList<QPair<QString, QStringList>> filasPorTabla{
            {"tableMujeresBexilo", {"2", "4"}}, {"tableBexilo_citas", {"2", "4", "5"}}};
        for (const auto &t : filasPorTabla) {
            QTableView *tabla = widget<QTableView>(a, t.first);
            QVERIFY(!tabla->verticalHeader()->isHidden());
            QStringList filas;
            for (int f = 0; f < tabla->model()->rowCount(); ++f)
                filas.append(tabla->model()->headerData(f, Qt::Vertical).toString());
            QCOMPARE(filas, t.second);
        }
        conductor.responder(leerCajaFinal(caja));
        pulsar(a, "continuar");
    });
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    const QString ajena = QStringLiteral("La hoja \"Notas\" no es de la plantilla de importación: "
                                         "sus filas no se importan.");
    QCOMPARE(caja.informativo,
             QStringLiteral("Mujeres guardadas: 2 de 2.\nFilas rechazadas o que no se han podido "
                            "guardar: 1.\n")
                 + ajena);
    QCOMPARE(caja.detalle,
             QStringLiteral("Rechazada: Hoja CITAS, fila 5 (ID 4242): no hay ninguna "
                            "mujer con ese ID en la hoja Mujeres"));
    QVERIFY(entorno.logContiene("Importacion: " + ajena));
    QVERIFY(entorno.logContiene("Importacion: Hoja CITAS, fila 5 (ID 4242)"));
    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Citas WHERE id = '1001'"), 2);
    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Citas"), 2);
}

void tst_importarDatos::pestanasAjenasAlLeer_data()
{
    // The appointments' tab under another name: a misspelt one, one holding
    // a line break and a line of the end box, and one that only looks like
    // "Citas" (its "С" is Cyrillic). The user stops, or goes on without it.
    QTest::addColumn<QString>("pestana");
    QTest::addColumn<bool>("seguir");
    QTest::addColumn<QString>("aviso"); // the line that names the tab
    const QString ajena = QString::fromUtf8("La hoja %1 no es de la plantilla de importación: sus "
                                            "filas no se importan.");
    QTest::newRow("misspelt, stopped") << "Citass" << false << ajena.arg("\"Citass\"");
    QTest::newRow("misspelt, gone on") << "Citass" << true << ajena.arg("\"Citass\"");
    QTest::newRow("a line of the end box in the name, gone on")
        << "Citas\nMujeres guardadas: 999 de 999." << true
        << ajena.arg(QString::fromUtf8("\"Citas«\\n»Mujeres guardadas: 999 de 999.\""));
    QTest::newRow("looks like Citas, stopped")
        << QString::fromUtf8("Сitas") << false
        << ajena.arg(QString::fromUtf8("\"Сitas\" (parece \"Citas\", pero su «С» es la letra "
                                       "cirílica U+0421)"));
}

void tst_importarDatos::pestanasAjenasAlLeer()
{
    // The tab is named when the file is read, before anything is stored.
    // Stopping there stores nothing, and the corrected file then brings every
    // row in; going on stores the women without the tab's rows and names it
    // again in the end box and the log. No tab's name adds a line of its own
    // to a box or the log.
    QFETCH(QString, pestana);
    QFETCH(bool, seguir);
    QFETCH(QString, aviso);
    using R = libroImportacion::Registro;
    const QString ruta = dir.filePath("ajena.xlsx");
    auto escribirLibro = [&](const QString &citas) {
        return crearLibroXml(
            ruta,
            {{"Mujeres", hojaXml(R::Mujer, {{{1, "1001"}, {2, "Ana"}}, {{1, "1002"}}})},
             {citas,
              hojaXml(R::Cita,
                      {{{1, "1001"}, {3, "05/03/2024"}}, {{1, "1002"}, {3, "06/03/2024"}}})}});
    };
    QVERIFY(escribirLibro(pestana));
    QCOMPARE(xlsx::Document(ruta).sheetNames(), (QStringList{"Mujeres", pestana}));

    EntornoSettings entorno(OA::Admin);
    QSqlDatabase aparte = entorno.conexionAparte();
    ConductorDialogos conductor;
    cajaFinal lectura, final;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", "Bexilo");
        escribir(a, "pathFichero", ruta);
        conductor.responder(leerCaja(lectura,
                                     seguir ? QStringLiteral("Continuar sin esa hoja")
                                            : QString::fromUtf8("Parar la importación")));
        pulsar(a, "continuar");
        if (seguir) {
            QVERIFY(visible(a, "Paso_Bexilo"));
            QCOMPARE(a->mujeresImportadas.keys(), (QList<quint64>{1001, 1002}));
            QVERIFY(a->mujeresImportadas.value(1001).citas.isEmpty());
        } else {
            // Still on step 1, nothing read or stored.
            QVERIFY(visible(a, "Paso1"));
            QVERIFY(a->mujeresImportadas.isEmpty());
            QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Mujer"), 0);
            // The tab corrected, the same file is read without a question.
            QVERIFY(escribirLibro("Citas"));
            pulsar(a, "continuar");
            QVERIFY(visible(a, "Paso_Bexilo"));
            QCOMPARE(a->mujeresImportadas.value(1001).citas.size(), 1);
        }
        conductor.responder(leerCajaFinal(final));
        pulsar(a, "continuar");
    });
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QCOMPARE(lectura.texto,
             QString::fromUtf8("El fichero tiene una hoja que no es de la plantilla de "
                               "importación"));
    QCOMPARE(lectura.icono, QMessageBox::Warning);
    lectura.botones.sort();
    QCOMPARE(lectura.botones,
             (QStringList{"Continuar sin esa hoja", QString::fromUtf8("Parar la importación")}));
    const QStringList lineas = lectura.informativo.split('\n');
    QCOMPARE(lineas.size(), 4);
    QCOMPARE(lineas.at(0), aviso);
    QVERIFY2(lineas.at(2).startsWith(QString::fromUtf8("Si continúa, se importa el resto del "
                                                       "fichero y las filas de esa hoja se "
                                                       "quedan fuera")),
             qPrintable(lineas.at(2)));
    QVERIFY2(lineas.at(3).startsWith(QString::fromUtf8("Si para la importación, no se guarda "
                                                       "nada")),
             qPrintable(lineas.at(3)));

    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Mujer"), 2);
    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Citas"), seguir ? 0 : 2);
    const QString resumen = QStringLiteral("Mujeres guardadas: 2 de 2.\nFilas rechazadas o que no "
                                           "se han podido guardar: 0.");
    QCOMPARE(final.informativo, seguir ? resumen + '\n' + aviso : resumen);
    QCOMPARE(entorno.logContiene("Importacion: " + aviso), seguir);
    // Every log line with the name's second half holds it within the name.
    QCOMPARE(entorno.vecesEnLog("999 de 999"),
             entorno.vecesEnLog(QString::fromUtf8("«\\n»Mujeres guardadas: 999 de 999.")));
}

void tst_importarDatos::pestanaConMarcasAlLeer()
{
    // A tab whose name holds markup is shown as written in the box that
    // names it when the file is read: its "<br>" neither breaks the line
    // nor adds one of its own to the box.
    using R = libroImportacion::Registro;
    const QString pestana = QStringLiteral("Citas<br>Mujeres guardadas: 999 de 999.");
    const QString ruta = dir.filePath("marcas.xlsx");
    QVERIFY(crearLibroXml(ruta,
                          {{"Mujeres", hojaXml(R::Mujer, {{{1, "1001"}, {2, "Ana"}}})},
                           {pestana, hojaXml(R::Cita, {{{1, "1001"}, {3, "05/03/2024"}}})}}));
    QCOMPARE(xlsx::Document(ruta).sheetNames(), (QStringList{"Mujeres", pestana}));

    EntornoSettings entorno(OA::Admin);
    ConductorDialogos conductor;
    QString informativo;
    Qt::TextFormat formato = Qt::AutoText;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", "Bexilo");
        escribir(a, "pathFichero", ruta);
        conductor.responder([&](QWidget *w) {
            auto *caja = qobject_cast<QMessageBox *>(w);
            QVERIFY(caja);
            auto *etiqueta
                = caja->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
            QVERIFY(etiqueta);
            informativo = etiqueta->text();
            formato = etiqueta->textFormat();
            for (QAbstractButton *b : caja->buttons())
                if (b->text() == QString::fromUtf8("Parar la importación"))
                    return b->click();
            caja->reject();
        });
        pulsar(a, "continuar");
        QVERIFY(visible(a, "Paso1"));
    });
    QVERIFY2(informativo.contains(pestana), qPrintable(informativo));
    // Shown as plain text: the label takes it so, or it reads as no markup.
    QVERIFY2(formato == Qt::PlainText
                 || (formato == Qt::AutoText && !Qt::mightBeRichText(informativo)),
             qPrintable(informativo));
}

void tst_importarDatos::ejemplos_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("hoja");
    QTest::addColumn<QString>("marco"); // the step the saved example is read into
    QTest::newRow("Bexilo") << "Bexilo"
                            << "Mujeres"
                            << "Paso_Bexilo";
    QTest::newRow("Mujeres") << "Mujeres"
                             << "atencion integral"
                             << "Paso2";
    QTest::newRow("Bajas") << "Bajas"
                           << "EXPTE. VG"
                           << "Paso2";
}

void tst_importarDatos::ejemplos()
{
    QFETCH(QString, tipo);
    QFETCH(QString, hoja);
    QFETCH(QString, marco);
    EntornoSettings entorno(OA::Admin);
    // The name is typed without its suffix, as users do: the file gets it.
    const QString nombre = dir.filePath("ejemplo_" + tipo);
    const QString destino = nombre + ".xlsx";
    QFile::remove(destino);
    ConductorDialogos conductor;
    auto guardarComo = [&](QWidget *w) {
        auto *fd = qobject_cast<QFileDialog *>(w);
        QVERIFY(fd);
        QCOMPARE(fd->windowTitle(), QString("Fichero Destino"));
        fd->setOption(QFileDialog::DontConfirmOverwrite);
        fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(nombre);
        QMetaObject::invokeMethod(fd, "accept");
    };
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", tipo);
        conductor.responder(guardarComo);
        pulsar(a, "ficheroEjemploImportar");
        // A second save over the same file is refused.
        conductor.responder(guardarComo);
        conductor.pulsarBoton("Finalizar");
        pulsar(a, "ficheroEjemploImportar");
        // The saved example is read as it stands, without a word.
        escribir(a, "pathFichero", destino);
        pulsar(a, "continuar");
        QVERIFY(visible(a, qPrintable(marco)));
        QVERIFY(a->mujeresImportadas.isEmpty());
        a->close();
    });
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QCOMPARE(conductor.mensajes, QStringList{"Error al Guardar el fichero | "});
    QVERIFY(!QFileInfo::exists(nombre));
    QCOMPARE(int(QFileInfo(destino).permissions()),
             int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
    xlsx::Document libro(destino);
    QVERIFY(libro.isLoadPackage());
    QVERIFY(libro.selectSheet(hoja));
}

void tst_importarDatos::ficherosRechazados_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("fichero"); // a name in the test folder; "" none
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("no file chosen") << "Bexilo"
                                    << ""
                                    << "ningún fichero";
    QTest::newRow("missing file") << "Mujeres"
                                  << "no_existe.xlsx"
                                  << "no existe";
    QTest::newRow("not a workbook") << "Bexilo"
                                    << "texto.xlsx"
                                    << "no existe o no es un fichero Excel";
    QTest::newRow("zip bomb") << "Bexilo"
                              << "bomba.xlsx"
                              << "El fichero está dañado o es demasiado grande";
    QTest::newRow("damaged sheet") << "Mujeres"
                                   << "listado_danado.xlsx"
                                   << "La hoja \"atencion integral\" del libro está dañada";
    QTest::newRow("own workbook, damaged child sheet")
        << "Bexilo"
        << "propio_danado.xlsx"
        << "No se ha podido leer el fichero | La hoja \"Agresores\" del libro está dañada";
    QTest::newRow("own workbook, damaged tab with a line break")
        << "Bexilo"
        << "salto_danado.xlsx"
        << QString::fromUtf8("No se ha podido leer el fichero | La hoja \"Agresores«\\n»\" del "
                             "libro está dañada");
    // Before any row is read, with what the user can correct, and not as a
    // file that could not be read.
    QTest::newRow("own workbook without Mujeres")
        << "Bexilo"
        << "listado.xlsx"
        << QString::fromUtf8("Las hojas del fichero no son las de la plantilla de importación | "
                             "El fichero no tiene la hoja \"Mujeres\".\nLa hoja \"atencion "
                             "integral\" no es de la plantilla de importación: sus filas no se "
                             "importan.\nNo se ha importado nada del fichero.");
    QTest::newRow("own workbook, two tabs for one sheet")
        << "Bexilo"
        << "dos_citas.xlsx"
        << QString::fromUtf8("Las hojas del fichero no son las de la plantilla de importación | "
                             "El fichero tiene dos hojas para \"Citas\": \"CITAS\" y \"citas "
                             "\".\nNo se ha importado nada del fichero.");
    QTest::newRow("list without its sheet") << "Bajas"
                                            << "listado.xlsx"
                                            << "no tiene la hoja \"EXPTE. VG\"";
}

void tst_importarDatos::ficherosRechazados()
{
    QFETCH(QString, tipo);
    QFETCH(QString, fichero);
    QFETCH(QString, mensaje);
    {
        QFile texto(dir.filePath("texto.xlsx"));
        QVERIFY(texto.open(QIODevice::WriteOnly));
        texto.write("esto no es un libro");
    }
    QVERIFY(crearLibro(
        dir.filePath("dos_citas.xlsx"),
        {{"Mujeres", {cabeceras(libroImportacion::Registro::Mujer), fila(69, {{1, 1001}})}},
         {"CITAS", {cabeceras(libroImportacion::Registro::Cita), fila(17, {{1, 1001}})}},
         {"citas ", {cabeceras(libroImportacion::Registro::Cita), fila(17, {{1, 1001}})}}}));
    // A few kilobytes that would unpack to far more than they claim to hold.
    QVERIFY(pruebasOffice::crearPaquete(
        dir.filePath("bomba.xlsx"),
        {{"[Content_Types].xml", "<Types/>"},
         {"xl/worksheets/sheet1.xml", QByteArray(8 * 1024 * 1024, ' ')}}));
    // Copies of good workbooks with one sheet cut short.
    const QString danar = dir.filePath("danar.py");
    {
        QFile script(danar);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("import sys, zipfile\n"
                     "origen, destino, parte = sys.argv[1:4]\n"
                     "with zipfile.ZipFile(origen) as a, zipfile.ZipFile(destino, 'w') as b:\n"
                     "    for e in a.infolist():\n"
                     "        datos = a.read(e)\n"
                     "        b.writestr(e, datos[:len(datos) // 2] if e.filename == parte "
                     "else datos)\n");
    }
    const QString conSalto = dir.filePath("salto.xlsx");
    QVERIFY(crearLibroXml(
        conSalto,
        {{"Mujeres", hojaXml(libroImportacion::Registro::Mujer, {{{1, "1001"}}})},
         {"Agresores\n", hojaXml(libroImportacion::Registro::Agresor, {{{1, "1001"}}})}}));
    for (const auto &c : {qMakePair(listado, QStringLiteral("listado_danado.xlsx")),
                          qMakePair(libroPropio, QStringLiteral("propio_danado.xlsx")),
                          qMakePair(conSalto, QStringLiteral("salto_danado.xlsx"))}) {
        QString error;
        const QString parte = c.first == listado ? QStringLiteral("xl/worksheets/sheet1.xml")
                                                 : QStringLiteral("xl/worksheets/sheet2.xml");
        QVERIFY2(pruebasOffice::ejecutarPython(danar, {c.first, dir.filePath(c.second), parte},
                                               nullptr, &error),
                 qPrintable(error));
    }

    EntornoSettings entorno(OA::Admin);
    QSqlDatabase aparte = entorno.conexionAparte();
    ConductorDialogos conductor;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", tipo);
        escribir(a, "pathFichero", fichero.isEmpty() ? QString() : dir.filePath(fichero));
        conductor.responderMensaje();
        pulsar(a, "continuar");
        // Still on step 1, nothing read.
        QVERIFY(visible(a, "Paso1"));
        QVERIFY(a->mujeresImportadas.isEmpty());
        a->close();
    });
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QCOMPARE(conductor.mensajes.size(), 1);
    QVERIFY2(conductor.mensajes.first().contains(mensaje), qPrintable(conductor.mensajes.first()));
    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Mujer"), 0);
}

void tst_importarDatos::libroExportadoRechazado()
{
    // The export workbook has sheets of the same names as ours, some laid out
    // otherwise: read by position its appointments would lose their dates
    // and its aggressors swap two columns. Written by the real export from
    // stored case files, it is refused whole, naming each sheet that differs.
    const QString exportado = dir.filePath("exportado.xlsx");
    {
        EntornoSettings origen(OA::Admin);
        QVERIFY(sembrarMujeres(origen, mujeresCompletas(2)));
        QVERIFY(!origen->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        QVERIFY(!origen->mapaMujeres.value(1700000000000ULL).citas.isEmpty());
        QCOMPARE(resultadoExportacion::copiarPlantilla(
                     ":/datos/ImportarExportar/ExcelExportacionDatos.xlsx", exportado),
                 resultadoExportacion::Resultado::Completa);
        exportarBaseDatos exportador(
            hojasExportacion::ordenCategorias({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
            origen.settings());
        exportador.path = exportado;
        QVERIFY2(exportador.exportar(), qPrintable(exportador.error()));
    }

    EntornoSettings entorno(OA::Admin);
    QSqlDatabase aparte = entorno.conexionAparte();
    ConductorDialogos conductor;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", "Bexilo");
        escribir(a, "pathFichero", exportado);
        conductor.responderMensaje();
        pulsar(a, "continuar");
        QVERIFY(visible(a, "Paso1"));
        QVERIFY(a->mujeresImportadas.isEmpty());
        a->close();
    });
    QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
    QCOMPARE(conductor.mensajes.size(), 1);
    // The file was read: what is wrong is its sheets' columns.
    QCOMPARE(conductor.mensajes.first().section(" | ", 0, 0),
             QString::fromUtf8("Las columnas del fichero no son las de la plantilla de "
                               "importación"));
    const QString informativo = conductor.mensajes.first().section(" | ", 1);
    const QString prefijo
        = QStringLiteral("La hoja \"%1\" no tiene las columnas de la plantilla de importación: ");
    QCOMPARE(informativo.split('\n'),
             (QStringList{prefijo.arg("Mujeres") + "la columna A debería ser \"ID Mujer\"",
                          prefijo.arg("Agresores")
                              + "la columna P debería ser \"Relacion Agresor Otro\"",
                          prefijo.arg("Citas") + "la columna D debería ser \"Hora Cita\"",
                          "No se ha importado nada del fichero."}));
    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Mujer"), 0);
    QCOMPARE(contar(aparte, "SELECT COUNT(*) FROM Citas"), 0);
}

void tst_importarDatos::vistaPreviaNoGuardaNada()
{
    EntornoSettings entorno(OA::Admin);
    QSqlDatabase aparte = entorno.conexionAparte();
    CapturaUrls urls;
    ConductorDialogos conductor;
    QMap<quint64, OA::datosMujer> antes, despues;
    bool sinGuardar = false;
    ejecutarAsistente(entorno, conductor, [&](ImportarDatos *a) {
        escribir(a, "tipoFichero", "Mujeres");
        escribir(a, "pathFichero", listado);
        pulsar(a, "continuar");
        pulsar(a, "continuar");
        antes = a->mujeresImportadas;
        QTableWidget *lista = widget<QTableWidget>(a, "tableWidget");
        conductor.responder([&](QWidget *w) {
            auto *editor = qobject_cast<NuevoRegistroView *>(w);
            QVERIFY(editor);
            QCOMPARE(editor->findChild<QLineEdit *>("nombre")->text(), QString("Carla"));
            sinGuardar = !widget<QPushButton>(editor, "nuevoRegistro")->isVisible()
                && !widget<QPushButton>(editor, "bajaButton")->isVisible();
            escribir(editor, "nombre", "Cambiada");
            // Every button the preview shows is pressed; whatever it opens is
            // closed by the driver.
            for (QPushButton *b : editor->findChildren<QPushButton *>())
                if (b->isVisibleTo(editor) && b->isEnabled() && b->objectName() != "cancelar")
                    b->click();
            editor->close();
        });
        emit lista->itemDoubleClicked(lista->item(0, 0));
        despues = a->mujeresImportadas;
        a->close();
    });
    QVERIFY(sinGuardar);
    QCOMPARE(despues.keys(), antes.keys());
    for (quint64 id : antes.keys())
        QVERIFY2(diferenciasMujer(antes.value(id), despues.value(id)).isEmpty(),
                 qPrintable(diferenciasMujer(antes.value(id), despues.value(id)).join(", ")));
    for (const char *tabla : {"Mujer", "Agresor", "Citas", "Ficheros", "datosBaja"})
        QCOMPARE(
            contar(aparte, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))), 0);
}

QTEST_MAIN(tst_importarDatos)
#include "tst_importarDatos.moc"
