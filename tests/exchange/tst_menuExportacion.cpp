// The export menu driven offscreen: its boxes and "Seleccionar Todos", the
// order in which the categories go to the exporter, and every outcome of the
// export handler with what stands at the chosen path afterwards: nothing
// ticked, the save dialog cancelled, an existing file, a folder that cannot be
// written, a save that fails, a finished export opened before its message,
// and a user without the right.

#include <QtTest>

#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include "apoyoExportacion.h"
#include "entornoPruebas.h"
#include "exchange/menuExportacion.h"
#include "registrosPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

const QStringList casillas{"listaMujeres",
                           "listaAgresores",
                           "listaAyudas",
                           "listaCentrosEmergencia",
                           "listaCitas",
                           "listaDependientes",
                           "listaDerivaciones",
                           "listaEventosCalendario",
                           "listaFicheros",
                           "listaIncidenciasAtempro",
                           "listaOrdenesJudiciales",
                           "listaViolencias"};

QStringList marcadas(const QWidget *menu)
{
    QStringList r;
    for (const QString &c : casillas)
        if (widget<QCheckBox>(menu, c)->isChecked())
            r << c;
    return r;
}

// A text that deflate cannot shrink much: letters drawn at random.
QString textoAlAzar(int largo, quint32 semilla)
{
    QRandomGenerator azar(semilla);
    QString t(largo, Qt::Uninitialized);
    for (int i = 0; i < largo; ++i)
        t[i] = QLatin1Char(char('!' + azar.bounded(90)));
    return t;
}

} // namespace

class tst_menuExportacion : public QObject
{
    Q_OBJECT

    std::unique_ptr<EntornoSettings> entorno;
    QTemporaryDir dir;

    QString carpetaNueva(const QString &nombre) { return pruebas::carpetaNueva(dir, nombre); }

    // Queues the save dialog's answer: the name typed in the folder, or a
    // cancel for an empty name; confirms the replacement of an existing file.
    void responderDestino(ConductorDialogos &conductor, const QString &carpeta,
                          const QString &nombre, bool existe = false)
    {
        conductor.responder([carpeta, nombre](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Fichero Exportacion"));
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Excel (*.xlsx)")});
            QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
            if (nombre.isEmpty()) {
                d->reject();
                return;
            }
            d->setDirectory(carpeta);
            escribir(d, QStringLiteral("fileNameEdit"), nombre);
            static_cast<QDialog *>(d)->accept();
        });
        // The dialog's own question before it gives an existing name back.
        if (existe)
            conductor.pulsarEnMensaje(QMessageBox::Yes);
    }

    // Presses "Exportar" with the answers queued and the message box answered;
    // the box's texts.
    QString exportar(menuExportacion &menu, ConductorDialogos &conductor)
    {
        conductor.responderMensaje();
        pulsar(&menu, QStringLiteral("exportarDatos"));
        [&] { QVERIFY(conductor.esperarTerminado()); }();
        [&] {
            QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        }();
        return conductor.mensajes.value(conductor.mensajes.size() - 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        entorno = std::make_unique<EntornoSettings>();
        QVERIFY(sembrarMujeres(
            *entorno, {mujerCompleta(1700000000001ULL, 1), mujerCompleta(1700000000002ULL, 2)}));
        QVERIFY(!(*entorno)->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
    }

    void formulario()
    {
        menuExportacion menu(entorno->settings());
        QCOMPARE(menu.objectName(), QStringLiteral("menuExportacion"));
        QCOMPARE(menu.windowTitle(), QStringLiteral("Menu Exportacion Datos"));
        QCOMPARE(menu.font().pointSize(), 10);
        QCOMPARE(leer(&menu, "label"),
                 QStringLiteral("Por favor, seleccione los parametros a exportar sin cifrar:"));
        QVERIFY(marcadas(&menu).isEmpty());
        QVERIFY(!widget<QCheckBox>(&menu, "selectAll")->isChecked());
        QCOMPARE(widget<QCheckBox>(&menu, "listaIncidenciasAtempro")->text(),
                 QStringLiteral("Lista Incidencias Atempro"));
        QCOMPARE(leer(&menu, "exportarDatos"), QStringLiteral("Exportar"));
        QCOMPARE(leer(&menu, "cerrarExportacion"), QStringLiteral("Cerrar"));
    }

    void seleccionarTodos()
    {
        menuExportacion menu(entorno->settings());
        escribir(&menu, "listaCitas", true);
        escribir(&menu, "selectAll", true);
        QCOMPARE(marcadas(&menu), casillas);
        escribir(&menu, "selectAll", false);
        QVERIFY(marcadas(&menu).isEmpty()); // also the one ticked by hand
        // A single box does not move "Seleccionar Todos".
        escribir(&menu, "listaAyudas", true);
        QVERIFY(!widget<QCheckBox>(&menu, "selectAll")->isChecked());
        escribir(&menu, "selectAll", true);
        escribir(&menu, "listaAyudas", false);
        QVERIFY(widget<QCheckBox>(&menu, "selectAll")->isChecked());
    }

    void sinCategorias()
    {
        menuExportacion menu(entorno->settings());
        ConductorDialogos conductor;
        QCOMPARE(
            exportar(menu, conductor),
            QStringLiteral("Error a la exportacion | Seleccione algun parametros para exportar"));
        // Only "Seleccionar Todos" left ticked after unticking every box by hand.
        escribir(&menu, "selectAll", true);
        for (const QString &c : casillas)
            escribir(&menu, c, false);
        QCOMPARE(
            exportar(menu, conductor),
            QStringLiteral("Error a la exportacion | Seleccione algun parametros para exportar"));
    }

    void dialogoCancelado()
    {
        const QString carpeta = carpetaNueva("cancelado");
        menuExportacion menu(entorno->settings());
        escribir(&menu, "listaMujeres", true);
        ConductorDialogos conductor;
        CapturaUrls captura;
        responderDestino(conductor, carpeta, QString());
        QCOMPARE(exportar(menu, conductor),
                 QStringLiteral("Error a la exportacion | Hay un error en la exportacion intentelo "
                                "más tarde"));
        QVERIFY(contenido(carpeta).isEmpty());
        QVERIFY(captura.urls.isEmpty());
    }

    void destinoExistenteIntacto()
    {
        const QString carpeta = carpetaNueva("existente");
        const QString ruta = carpeta + "/Anterior.xlsx";
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        const QFileDevice::Permissions modo = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(ruta, modo));

        menuExportacion menu(entorno->settings());
        escribir(&menu, "selectAll", true);
        ConductorDialogos conductor;
        CapturaUrls captura;
        // Typed without its suffix: the dialog still asks about the file really meant.
        responderDestino(conductor, carpeta, "Anterior", true);
        QCOMPARE(exportar(menu, conductor),
                 QStringLiteral("Error a la exportacion | Error al copiar el fichero en la ruta "
                                "seleccionada."));
        QCOMPARE(leerFichero(ruta), QByteArray("anterior"));
        QCOMPARE(QFile::permissions(ruta) & 0x7077, modo);
        QCOMPARE(contenido(carpeta), QStringList{"Anterior.xlsx"});
        QVERIFY(captura.urls.isEmpty());
    }

    void carpetaSinPermiso()
    {
        QString carpeta = carpetaNueva("bloqueada");
        QVERIFY(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            // An administrator writes in any folder: then one where nobody can.
            QFile prueba(carpeta + "/prueba");
            if (prueba.open(QIODevice::WriteOnly)) {
                prueba.remove();
                carpeta = QStringLiteral("/proc");
                QFile otra(carpeta + "/prueba");
                if (!QFileInfo(carpeta).isDir() || otra.open(QIODevice::WriteOnly))
                    QSKIP("No hay ninguna carpeta en la que no se pueda escribir");
            }
        }
        menuExportacion menu(entorno->settings());
        escribir(&menu, "listaAgresores", true);
        ConductorDialogos conductor;
        CapturaUrls captura;
        responderDestino(conductor, carpeta, "Nuevo.xlsx");
        QCOMPARE(exportar(menu, conductor),
                 QStringLiteral("Error a la exportacion | No tiene los permisos para guardar "
                                "ficheros en esa ruta."));
        QVERIFY(!QFileInfo::exists(carpeta + "/Nuevo.xlsx"));
        QVERIFY(captura.urls.isEmpty());
        if (carpeta != QLatin1String("/proc"))
            QFile::setPermissions(
                carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(
            entorno->logContiene("no se ha podido crear el fichero " + carpeta + "/Nuevo.xlsx"));
    }

    void guardadoFallidoNoDejaNada()
    {
        // A woman whose texts fill the workbook well beyond the size any file
        // of the process may reach: the template copy fits, the save does not.
        OA::datosMujer grande = mujer(1700000000099ULL, QStringLiteral("Grande"));
        grande.observaciones = textoAlAzar(32000, 1);
        grande.motivosSociales = textoAlAzar(32000, 2);
        grande.discapacidadDescripcion = textoAlAzar(32000, 3);
        grande.direccion = textoAlAzar(32000, 4);
        // Stored on an installation of its own: the export reads what is stored.
        EntornoSettings propio;
        QVERIFY(sembrarMujeres(propio, {grande}));
        QVERIFY(!propio->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));

        const QString carpeta = carpetaNueva("fallido");
        menuExportacion menu(propio.settings());
        escribir(&menu, "listaMujeres", true);
        ConductorDialogos conductor;
        CapturaUrls captura;
        responderDestino(conductor, carpeta, "Lleno.xlsx");
        QString mensaje;
        {
            limiteFichero limite(64 * 1024);
            QVERIFY(limite.puesto);
            mensaje = exportar(menu, conductor);
        }
        QCOMPARE(mensaje,
                 QStringLiteral("Error a la exportacion | Hay un error en la exportacion "
                                "intentelo más tarde"));
        QVERIFY(contenido(carpeta).isEmpty()); // neither the copy nor a temporary file
        QVERIFY(captura.urls.isEmpty());
        QVERIFY(propio.logContiene("Error en la exportacion de datos sin cifrar a " + carpeta
                                   + "/Lleno.xlsx"));
    }

    void exportacionTerminadaSeAbreAntesDelMensaje()
    {
        const QString carpeta = carpetaNueva("terminada");
        menuExportacion menu(entorno->settings());
        escribir(&menu, "selectAll", true);
        ConductorDialogos conductor;
        CapturaUrls captura;
        responderDestino(conductor, carpeta, "Base_Datos_Exportar"); // no extension typed
        int urlsAntesDelMensaje = -1;
        QString mensaje;
        conductor.responder([&](QWidget *w) {
            auto *caja = qobject_cast<QMessageBox *>(w);
            QVERIFY(caja);
            urlsAntesDelMensaje = captura.urls.size();
            mensaje = caja->text() + " | " + caja->informativeText();
            QCOMPARE(caja->icon(), QMessageBox::Information);
            caja->defaultButton() ? caja->defaultButton()->click() : caja->accept();
        });
        const int lineasAntes = entorno->lineasLog().size();
        pulsar(&menu, QStringLiteral("exportarDatos"));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));

        const QString ruta = carpeta + "/Base_Datos_Exportar.xlsx";
        QCOMPARE(mensaje, QStringLiteral("Finalizada Exportacion | Exportacion Completa"));
        QCOMPARE(urlsAntesDelMensaje, 1);
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        QCOMPARE(contenido(carpeta), QStringList{"Base_Datos_Exportar.xlsx"});
        QCOMPARE(QFile::permissions(ruta) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The categories went out 1 to 11, then the women; one line for the
        // run, besides those of the reads of what it exports.
        QStringList nuevas;
        for (const QString &linea : entorno->lineasLog().mid(lineasAntes))
            if (!linea.contains("Buscando DB"))
                nuevas << linea;
        QCOMPARE(nuevas.size(), 1);
        QVERIFY(nuevas.first().contains("[ EXPORTADO DATOS ]"));
        QVERIFY(nuevas.first().endsWith(
            "Exportados datos sin cifrar a " + ruta
            + "; categorias: Agresores, Ayudas, Centro Emergencia, Citas, Dependientes, "
              "Violencias, Ordenes Judiciales, Eventos Calendario, Ficheros, Incidencia Atenpro, "
              "Derivaciones, Mujeres"));
        // The dialog stays open with the same ticks.
        QCOMPARE(marcadas(&menu), casillas);
    }

    void usuarioSinDerecho()
    {
        const QString carpeta = carpetaNueva("sinDerecho");
        menuExportacion menu(entorno->settings());
        escribir(&menu, "selectAll", true);
        // The right went while the menu was open.
        entorno->iniciarSesion(OA::User, 1);
        ConductorDialogos conductor;
        CapturaUrls captura;
        const int lineasAntes = entorno->lineasLog().size();
        QCOMPARE(exportar(menu, conductor),
                 QStringLiteral("Operacion no permitida | No tienes permisos necesarios para esta "
                                "operacion"));
        entorno->iniciarSesion(OA::Admin, 1);
        QCOMPARE(entorno->lineasLog().size(), lineasAntes + 1);
        QVERIFY(contenido(carpeta).isEmpty());
        QVERIFY(captura.urls.isEmpty());
    }
};

QTEST_MAIN(tst_menuExportacion)
#include "tst_menuExportacion.moc"
