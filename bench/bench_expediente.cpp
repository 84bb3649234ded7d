// The case-file editor over a database of 1,000 complete case files: opening a
// stored file as the main window does (read it again, build the editor, load
// it), saving a loaded file with one change up to the success question, and
// the first save of a new file. Median and worst time of each.

#include "casefile/NuevoRegistroView.h"
#include "casefile/reglas/camposExpediente.h"
#include "entornoPruebas.h"
#include "settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace pruebas;
using OA = objetoAuxiliar;
namespace ce = camposExpediente;

namespace {

// Answers the next message box with the button whose text is `boton`, as soon
// as its own event loop runs (busy dialogs of reads are left alone).
void responderEnCuanto(const QString &boton)
{
    QTimer::singleShot(0, [boton] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caja) {
            responderEnCuanto(boton);
            return;
        }
        for (QAbstractButton *b : caja->buttons())
            if (b->text() == boton) {
                b->click();
                return;
            }
        caja->reject();
    });
}

// Types every field of the record into its widget through the field table.
void teclear(QWidget *editor, const OA::datosMujer &m)
{
    for (const ce::campo &c : ce::tabla()) {
        QWidget *w = editor->findChild<QWidget *>(QLatin1String(c.widget));
        const QVariant v = c.leer(m);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentIndex(ce::indiceParaCodigo(c.tipo, v.toInt(), combo->count()));
        else if (auto *linea = qobject_cast<QLineEdit *>(w))
            linea->setText(v.toString());
        else if (auto *texto = qobject_cast<QTextEdit *>(w))
            texto->setPlainText(v.toString());
        else if (auto *fecha = qobject_cast<QDateEdit *>(w))
            fecha->setDate(v.toDate());
        else if (auto *marca = qobject_cast<QCheckBox *>(w))
            marca->setChecked(v.toBool());
        else if (auto *numero = qobject_cast<QSpinBox *>(w))
            numero->setValue(v.toInt());
    }
}

void informe(const char *que, QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double mediana = ms.isEmpty() ? 0 : ms.at(ms.size() / 2);
    const double peor = ms.isEmpty() ? 0 : ms.last();
    std::printf("%-48s mediana %8.1f ms, peor %8.1f ms (%d veces)\n", que, mediana, peor,
                int(ms.size()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!prepararEntorno())
        return 1;
    const int cuantas
        = argc > 1 && QByteArray(argv[1]).toInt() > 0 ? QByteArray(argv[1]).toInt() : 1000;
    const int veces = 20;

    EntornoSettings entorno(OA::Admin, 1);
    Settings *s = entorno.settings();
    s->datosInstalacion.tipoInstalacion = 1;

    const QString origen = entorno.carpeta() + QStringLiteral("/informe.pdf");
    {
        QFile f(origen);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(20 * 1024, 'x'));
    }
    // The writer benchmark's case file.
    const tamanoExpediente n = perfilCompleto();
    QList<OA::datosMujer> mujeres;
    for (int i = 0; i < cuantas; ++i)
        mujeres << mujerCompleta(1700000000000ULL + quint64(i), i, n, origen);
    if (!sembrarMujeres(entorno, mujeres) || s->leerDatos(OA::tipoLecturaDatos::Todo, QDate()))
        return 2;
    std::printf("Editor de expedientes sobre %d expedientes completos\n",
                int(s->mapaMujeres.size()));

    QList<double> abrir, leer, construir, cargar, guardar, nueva;
    QElapsedTimer reloj;
    for (int i = 0; i < veces; ++i) {
        const quint64 id = 1700000000000ULL + quint64(i * (cuantas / veces));
        reloj.start();
        // As the main window opens a case file from its lists.
        s->leerDatos(OA::tipoLecturaDatos::Mujer, s->mapaMujeres.value(id).indexDB);
        const qint64 leido = reloj.nsecsElapsed();
        {
            NuevoRegistroView editor(s);
            const qint64 construido = reloj.nsecsElapsed();
            editor.cargarMujer(s->mapaMujeres.value(id), 4);
            abrir << reloj.nsecsElapsed() / 1e6;
            leer << leido / 1e6;
            construir << (construido - leido) / 1e6;
            cargar << (reloj.nsecsElapsed() - construido) / 1e6;

            editor.findChild<QLineEdit *>(QStringLiteral("nombre"))
                ->setText(QStringLiteral("Cambio %1").arg(i));
            responderEnCuanto(QStringLiteral("Sí"));
            reloj.start();
            editor.findChild<QPushButton *>(QStringLiteral("nuevoRegistro"))->click();
            guardar << reloj.nsecsElapsed() / 1e6;
        }
    }
    for (int i = 0; i < veces; ++i) {
        NuevoRegistroView editor(s);
        const quint64 id
            = editor.findChild<QLineEdit *>(QStringLiteral("idBox"))->text().toULongLong();
        OA::datosMujer m = mujerCompleta(id, 5000 + i);
        m.expediente = OA::Expediente_0;
        teclear(&editor, m);
        responderEnCuanto(QStringLiteral("Sí"));
        reloj.start();
        editor.findChild<QPushButton *>(QStringLiteral("nuevoRegistro"))->click();
        nueva << reloj.nsecsElapsed() / 1e6;
    }
    informe("abrir (leer, construir, cargarMujer)", abrir);
    informe("  de ello: leer la mujer", leer);
    informe("  de ello: construir el editor", construir);
    informe("  de ello: cargarMujer", cargar);
    informe("guardar un cambio hasta la pregunta", guardar);
    informe("primer guardado de un expediente nuevo", nueva);
    std::printf("mujeres en memoria al final: %d\n", int(s->mapaMujeres.size()));
    return 0;
}
