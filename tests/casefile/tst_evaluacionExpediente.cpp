// The initial evaluation in the case-file editor, driven offscreen: the two
// trees from the program's resources, the answer prompt, adding and deleting
// children, and the document of a loaded case file.

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "casefile/NuevoRegistroView.h"
#include "documentoLeido.h"
#include "entornoPruebas.h"
#include "registrosPrueba.h"
#include "settings.h"
#include "shell/InputDialog.h"
#include "widgetsPrueba.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

const quint64 idEva = 1700000002000ULL;

OA::datosEvaluacionInicial respuesta(const QString &hijo, const QString &clave,
                                     const QString &valor)
{
    OA::datosEvaluacionInicial r;
    r.indexDB = 40;
    r.id = idEva;
    r.estadoEnBaseDatos = 0;
    r.nombre_hijo = hijo;
    r.indice_plan = clave;
    r.valor = valor;
    return r;
}

QTreeWidgetItem *buscar(QTreeWidget *arbol, const QString &texto)
{
    const QList<QTreeWidgetItem *> hallados
        = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    return hallados.value(0);
}

int contarClaves(const QTreeWidgetItem *fila)
{
    int n = fila->whatsThis(0).isEmpty() ? 0 : 1;
    for (int i = 0; i < fila->childCount(); ++i)
        n += contarClaves(fila->child(i));
    return n;
}

} // namespace

class tst_evaluacionExpediente : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Answers the next prompt: records what it showed and types texto
    // (empty: cancel).
    static void responderPrompt(ConductorDialogos &conductor, QStringList &visto,
                                const QString &texto)
    {
        conductor.responder([&visto, texto](QWidget *w) {
            auto *prompt = qobject_cast<InputDialog *>(w);
            QVERIFY(prompt);
            visto << prompt->windowTitle();
            if (prompt->editorTexto) {
                visto << prompt->editorTexto->placeholderText()
                      << prompt->editorTexto->toPlainText();
                prompt->editorTexto->setPlainText(texto);
            } else {
                visto << prompt->editorLinea->placeholderText();
                prompt->editorLinea->setText(texto);
            }
            if (texto.isEmpty())
                prompt->reject();
            else
                prompt->accept();
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(prepararEntorno());
    }

    void arbolesYRespuestas()
    {
        EntornoSettings entorno;
        NuevoRegistroView editor(entorno.settings());
        auto *arbol = widget<QTreeWidget>(&editor, "treeWidget");
        QCOMPARE(arbol->topLevelItemCount(), 10);
        int claves = 0;
        for (int i = 0; i < arbol->topLevelItemCount(); ++i)
            claves += contarClaves(arbol->topLevelItem(i));
        QCOMPARE(claves, 41);
        QCOMPARE(buscar(arbol, "d. Sexual")->whatsThis(0), QStringLiteral("3g"));

        ConductorDialogos conductor;
        // Headings open nothing.
        arbol->itemDoubleClicked(buscar(arbol, "1. Historia de Vida"), 0);
        arbol->itemDoubleClicked(buscar(arbol, "d. Salud"), 0);
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());

        QStringList visto;
        QTreeWidgetItem *pregunta = buscar(arbol, "b. Violencia de género en el pasado.");
        responderPrompt(conductor, visto, QStringLiteral("Sí & <antes>"));
        arbol->itemDoubleClicked(pregunta, 0);
        responderPrompt(conductor, visto, QString());
        arbol->itemDoubleClicked(pregunta, 0);
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        const QString pista = QStringLiteral(
            "(otras parejas, VG infancia, otra tipología de VG, atención en otros recursos…)");
        QCOMPARE(visto,
                 (QStringList{"Evaluacion Inicial", pista, "", "Evaluacion Inicial", pista,
                              "Sí & <antes>"}));
    }

    void hijos()
    {
        EntornoSettings entorno;
        NuevoRegistroView editor(entorno.settings());
        auto *hijos = widget<QTreeWidget>(&editor, "arbolHijos");
        ConductorDialogos conductor;
        QStringList visto;
        // A refused name gets a warning box after the prompt.
        const auto anadir = [&](const QString &nombre, bool rechazado = false) {
            responderPrompt(conductor, visto, nombre);
            if (rechazado)
                conductor.pulsarEnMensaje();
            widget<QAbstractButton>(&editor, "addHijoEvaluacionInicial")->click();
        };
        anadir(QStringLiteral("Ana"));
        QCOMPARE(hijos->topLevelItemCount(), 1);
        QCOMPARE(hijos->topLevelItem(0)->childCount(), 7);
        QCOMPARE(visto, (QStringList{"Evaluacion Inicial - Nuevo Hij@", "Nombre Hij@"}));

        // Taken, blank, then another case: refused, refused, added.
        anadir(QStringLiteral("Ana"), true);
        anadir(QStringLiteral("   "), true);
        anadir(QStringLiteral("ana"));
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes,
                 (QStringList{"Ya hay un hijo con dicho nombre | Por favor elija otro nombre, ya "
                              "que no puede existir dos hijos con el mismo nombre",
                              "Nombre no válido | Escriba el nombre del hij@"}));
        QCOMPARE(hijos->topLevelItemCount(), 2);

        // A child's answer is her own: the prompt of Ana's "1a" starts empty
        // after one for ana.
        QStringList respuestas;
        responderPrompt(conductor, respuestas, QStringLiteral("de ana"));
        hijos->itemDoubleClicked(buscar(hijos, "ana")->child(0), 0);
        responderPrompt(conductor, respuestas, QString());
        hijos->itemDoubleClicked(buscar(hijos, "Ana")->child(0), 0);
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(respuestas.value(3), QStringLiteral("Evaluacion Inicial Hijos"));
        QCOMPARE(respuestas.value(5), QString());

        // Deleting needs a name row, then the confirmation.
        conductor.mensajes.clear();
        hijos->setCurrentItem(buscar(hijos, "ana")->child(1));
        conductor.pulsarEnMensaje();
        widget<QAbstractButton>(&editor, "eliminarHijoEvaluacionInicial")->click();
        hijos->setCurrentItem(buscar(hijos, "ana"));
        conductor.responderMensaje(QStringLiteral("No"));
        widget<QAbstractButton>(&editor, "eliminarHijoEvaluacionInicial")->click();
        QCOMPARE(hijos->topLevelItemCount(), 2);
        conductor.responderMensaje(QStringLiteral("Sí"));
        widget<QAbstractButton>(&editor, "eliminarHijoEvaluacionInicial")->click();
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes,
                 (QStringList{"Error al eliminar | Seleccione el nombre del Hij@",
                              "¿Estás seguro de eliminar a ana? | ",
                              "¿Estás seguro de eliminar a ana? | "}));
        QCOMPARE(hijos->topLevelItemCount(), 1);
        QCOMPARE(hijos->topLevelItem(0)->text(0), QStringLiteral("Ana"));
        // Her answers are marked, so the name stays taken until the save.
        anadir(QStringLiteral("ana"), true);
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(hijos->topLevelItemCount(), 1);
    }

    void documento()
    {
        EntornoSettings entorno;
        {
            NuevoRegistroView nuevo(entorno.settings());
            ConductorDialogos conductor;
            conductor.pulsarEnMensaje();
            widget<QAbstractButton>(&nuevo, "generarInformeEvaluacionInicial")->click();
            QVERIFY(conductor.esperarTerminado());
            QCOMPARE(conductor.mensajes,
                     QStringList{"Mujer no Guardada: | Para generar el informe la mujer tiene "
                                 "que estar guardada en la base de datos"});
        }
        NuevoRegistroView editor(entorno.settings());
        OA::datosMujer eva = pruebas::mujer(idEva, QStringLiteral("Eva"), QStringLiteral("Sol"), 2);
        eva.indexDB = 8;
        eva.estadoEnBaseDatos = 0;
        eva.evaluacionInicial << respuesta("Luis", "7a", "juego") << respuesta("", "5f", "Su madre")
                              << respuesta("Ana", "6e2", "le cuesta");
        editor.cargarMujer(eva, 0);
        auto *hijos = widget<QTreeWidget>(&editor, "arbolHijos");
        QCOMPARE(hijos->topLevelItemCount(), 2);
        QCOMPARE(hijos->topLevelItem(0)->text(0), QStringLiteral("Luis"));

        CapturaUrls captura;
        ConductorDialogos conductor;
        QString propuesto;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            propuesto = leer(d, QStringLiteral("fileNameEdit"));
            d->setDirectory(dir.path());
            static_cast<QDialog *>(d)->accept();
        });
        widget<QAbstractButton>(&editor, "generarInformeEvaluacionInicial")->click();
        QVERIFY(conductor.esperarTerminado());
        QVERIFY2(conductor.inesperados.isEmpty(), qPrintable(conductor.inesperados.join(", ")));
        QCOMPARE(propuesto, QStringLiteral("Evaluacion Inicial"));
        const QString ruta = dir.filePath(QStringLiteral("Evaluacion Inicial.docx"));
        QCOMPARE(captura.urls, QList<QUrl>{QUrl::fromLocalFile(ruta)});
        const documentoLeido d = documentoLeido::leer(ruta);
        QVERIFY2(d.abierto, qPrintable(d.error));
        QVERIFY(d.parrafos.contains(QStringLiteral("- Su madre")));
        const int ana = d.parrafos.indexOf(QStringLiteral("Ana:"));
        const int luis = d.parrafos.indexOf(QStringLiteral("Luis:"));
        QVERIFY(ana > 0 && luis > ana);
        QVERIFY(d.parrafos.mid(ana, luis - ana).contains(QStringLiteral("- le cuesta")));
        QVERIFY(d.parrafos.mid(luis).contains(QStringLiteral("juego")));
        QVERIFY(!d.todo().contains(QLatin1Char('$')));
    }
};

QTEST_MAIN(tst_evaluacionExpediente)
#include "tst_evaluacionExpediente.moc"
