// The unencrypted CSV backup as an operation of the controller, driven
// offscreen: the folder dialog, the new owner-only "BEXILO" folder and its
// files, an existing "BEXILO" left untouched, a cancel that does nothing, a
// file that cannot be written, and a user without the right.

#include <QtTest>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "apoyoExportacion.h"
#include "entornoPruebas.h"
#include "registrosPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

// Returns the permission bits of the path (e.g. 0700), or -1 if stat fails, such as for a missing
// path. QFile::encodeName gives the path in the encoding the system expects.
int modo(const QString &ruta)
{
    struct stat estado;
    if (::stat(QFile::encodeName(ruta).constData(), &estado) != 0)
        return -1;
    return int(estado.st_mode & 0777);
}

} // namespace

// One environment is shared by every slot, and the slots run in the order declared.
// usuarioSinDerecho logs in as Admin again before it returns.
class tst_copiaDesencriptada : public QObject
{
    Q_OBJECT

    std::unique_ptr<EntornoSettings> entorno;
    // Each test makes its own subfolder here through carpetaNueva, so the tests do not see each
    // other's files.
    QTemporaryDir dir;

    QString carpetaNueva(const QString &nombre) { return pruebas::carpetaNueva(dir, nombre); }

    // Queues the folder dialog's answer: the folder chosen, or a cancel.
    void responderCarpeta(ConductorDialogos &conductor, const QString &carpeta)
    {
        // The handler runs on the dialog once it opens. It checks the title, the parent and the
        // folders-only option before answering.
        conductor.responder([this, carpeta](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Crear Copia de Seguridad Desencriptada"));
            QCOMPARE(d->parentWidget(), static_cast<QWidget *>(entorno->settings()));
            QVERIFY(d->testOption(QFileDialog::ShowDirsOnly)); // folders only
            // An empty folder stands for the user pressing cancel.
            if (carpeta.isEmpty()) {
                d->reject();
                return;
            }
            // Opens the parent directory and types the last path component into the dialog's name
            // field, so the accepted choice is exactly carpeta.
            d->setDirectory(QFileInfo(carpeta).absolutePath());
            escribir(d, QStringLiteral("fileNameEdit"), QFileInfo(carpeta).fileName());
            static_cast<QDialog *>(d)->accept();
        });
    }

    // Runs the backup with the queued answers; the message boxes seen.
    QStringList copiar(ConductorDialogos &conductor)
    {
        entorno->settings()->crearCopiaSeguridadDesencriptada();
        // QVERIFY returns from the function it is in. Wrapping it in a void lambda records the
        // failure while copiar can still return its list.
        [&] { QVERIFY(conductor.esperarTerminado()); }();
        [&] {
            QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        }();
        // The busy pointer never stays behind.
        [&] { QVERIFY(!QApplication::overrideCursor()); }();
        // The texts of the message boxes that were seen, each as "title | text".
        return conductor.mensajes;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        entorno = std::make_unique<EntornoSettings>();
        // Two women with distinct ids, so the order in the CSV can be checked.
        QVERIFY(sembrarMujeres(
            *entorno, {mujerCompleta(1700000000001ULL, 1), mujerCompleta(1700000000002ULL, 2)}));
        // The read is expected to return false, as the test treats a true result as an error.
        QVERIFY(!(*entorno)->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
    }

    void copiaCompleta()
    {
        const QString carpeta = carpetaNueva("completa");
        ConductorDialogos conductor;
        responderCarpeta(conductor, carpeta);
        conductor.responderMensaje();
        // Counted first, so that only the lines this copy adds are inspected.
        const int lineasAntes = entorno->lineasLog().size();
        QCOMPARE(copiar(conductor),
                 QStringList{"Exportacion Terminada | Se han Guardad la copia en  " + carpeta
                             + "/BEXILO"});
        const QString bexilo = carpeta + "/BEXILO";
        // The new folder is owner-only, and the loop below requires each file to be owner
        // read/write.
        QCOMPARE(modo(bexilo), 0700);
        const QStringList ficheros = contenido(bexilo);
        QCOMPARE(ficheros.size(), 15);
        for (const QString &f : ficheros)
            QCOMPARE(modo(bexilo + '/' + f), 0600);
        // The records held in memory, in ascending id order.
        QFile mujeres(bexilo + "/Mujeres.csv");
        QVERIFY(mujeres.open(QIODevice::ReadOnly));
        const QByteArray texto = mujeres.readAll();
        // The file starts with the UTF-8 byte order mark, followed by the header row.
        QVERIFY(texto.startsWith("\xEF\xBB\xBFIndexDB;ID;Nombre;"));
        QVERIFY(texto.indexOf(";1700000000001;") > 0);
        QVERIFY(texto.indexOf(";1700000000001;") < texto.indexOf(";1700000000002;"));
        // One line for the copy, besides those of the reads of what it copies.
        QStringList nuevas;
        // Reads of the data log "Buscando DB"; those lines are left out of the count.
        for (const QString &linea : entorno->lineasLog().mid(lineasAntes))
            if (!linea.contains("Buscando DB"))
                nuevas << linea;
        QCOMPARE(nuevas.size(), 1);
        QVERIFY(nuevas.first().contains("[ EVENTOS ]"));
        QVERIFY(nuevas.first().endsWith("Copia de seguridad sin encriptar guardada en: " + bexilo));
    }

    void carpetaExistenteIntacta()
    {
        const QString carpeta = carpetaNueva("existente");
        const QString bexilo = carpeta + "/BEXILO";
        // A BEXILO folder that already exists, with a file in it, must make the copy stop.
        QVERIFY(QDir().mkdir(bexilo));
        QFile anterior(bexilo + "/Mujeres.csv");
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior");
        anterior.close();
        const int modoAnterior = modo(bexilo);

        ConductorDialogos conductor;
        responderCarpeta(conductor, carpeta);
        conductor.responderMensaje();
        QCOMPARE(copiar(conductor),
                 QStringList{"Error Crear Carpeta | Ha ocurrido un error al crear la carpeta, "
                             "asegurese de tener los permisos necesarios"});
        QCOMPARE(contenido(bexilo), QStringList{"Mujeres.csv"});
        QVERIFY(anterior.open(QIODevice::ReadOnly));
        QCOMPARE(anterior.readAll(), QByteArray("anterior"));
        // Neither the contents nor the mode of the existing folder may change.
        QCOMPARE(modo(bexilo), modoAnterior);
        QVERIFY(entorno->logContiene("Error al crear la carpeta " + bexilo));
    }

    void canceladoNoHaceNada()
    {
        const QString carpeta = carpetaNueva("cancelada");
        ConductorDialogos conductor;
        responderCarpeta(conductor, QString());
        const int lineasAntes = entorno->lineasLog().size();
        QVERIFY(copiar(conductor).isEmpty()); // no message box
        // A cancel must write no log line, show no message and create nothing.
        QCOMPARE(entorno->lineasLog().size(), lineasAntes);
        QVERIFY(contenido(carpeta).isEmpty());
    }

    void ficheroSinEscribirDejaLaCopiaIncompleta()
    {
        const QString carpeta = carpetaNueva("incompleta");
        ConductorDialogos conductor;
        responderCarpeta(conductor, carpeta);
        conductor.responderMensaje();
        QStringList mensajes;
        {
            // No file of the process may grow past 600 bytes: the women's
            // file (its header alone is longer) cannot be written whole.
            limiteFichero limite(600);
            QVERIFY(limite.puesto);
            mensajes = copiar(conductor);
        }
        // A single message lists the files that could not be written.
        QCOMPARE(mensajes.size(), 1);
        QVERIFY2(mensajes.first().startsWith("Copia de seguridad incompleta | La copia en "
                                             + carpeta
                                             + "/BEXILO está incompleta: no se han "
                                               "podido escribir los ficheros "),
                 qPrintable(mensajes.first()));
        QVERIFY(mensajes.first().contains("Mujeres.csv"));
        // A file small enough to stay under the limit must not be listed.
        QVERIFY(!mensajes.first().contains("EventosCalendario.csv"));
    }

    void usuarioSinDerecho()
    {
        // A user with User rights is refused before any dialog opens, so only the message answer
        // is queued.
        entorno->iniciarSesion(OA::User, 1);
        ConductorDialogos conductor;
        conductor.responderMensaje();
        const int lineasAntes = entorno->lineasLog().size();
        QCOMPARE(copiar(conductor),
                 QStringList{"Operacion no permitida | No tienes permisos necesarios para esta "
                             "operacion"});
        entorno->iniciarSesion(OA::Admin, 1);
        // Exactly one log line is added between the refused attempt and logging back in as Admin.
        QCOMPARE(entorno->lineasLog().size(), lineasAntes + 1);
    }
};

QTEST_MAIN(tst_copiaDesencriptada)
#include "tst_copiaDesencriptada.moc"
