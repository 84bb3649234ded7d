// Searches over 10,000 complete case files seeded through the real store:
// free-text matching of a few-hit, a two-word, a no-hit and the empty query;
// the whole free-text click (refresh finding nothing new, matching, list
// filled and shown); and the criteria search with the five mandatory rows and
// with one appointment criterion.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "entornoPruebas.h"
#include "search/busquedaMujeres.h"
#include "search/busquedasIndexadas.h"
#include "search/reglas/busquedaLibre.h"
#include "search/reglas/criteriosBusqueda.h"
#include "settings.h"
#include "widgetsPrueba.h"

namespace {

using OA = objetoAuxiliar;
const int repeticiones = 7;

// Takes the list by value, so sorting leaves the caller's list as it was. With seven times, index
// 7 / 2 = 3 is the fourth of the sorted values: three are lower and three higher. The list must
// not be empty.
qint64 mediana(QList<qint64> tiempos)
{
    std::sort(tiempos.begin(), tiempos.end());
    return tiempos.at(tiempos.size() / 2);
}

// Times a click from the press until the result list or the message box it
// opens is on screen, then closes that window.
class cronometroClic : public QObject
{
public:
    // Clears the shown time, starts the clock and clicks the named button. The time is read as
    // soon as click() returns, so a window shown only later leaves the result at -1.
    qint64 medir(QWidget *dialogo, const char *boton)
    {
        mostrada = -1;
        reloj.start();
        dialogo->findChild<QPushButton *>(QLatin1String(boton))->click();
        return mostrada;
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Only the first list or message box after a press sets the time, because mostrada < 0
        // holds only until then. Any later window shown during the same click is ignored.
        if (evento->type() == QEvent::Show && mostrada < 0
            && (objeto->inherits("listaBaseDatos") || objeto->inherits("QMessageBox"))) {
            mostrada = reloj.elapsed();
            auto *ventana = static_cast<QDialog *>(objeto);
            // The close is queued instead of done inside the filter, so the window finishes
            // showing first. reject() then ends the window, which lets the click return.
            QTimer::singleShot(0, ventana, [ventana] { ventana->reject(); });
        }
        // Returns false, so every event still reaches its object and the filter only watches.
        return false;
    }

private:
    QElapsedTimer reloj;
    qint64 mostrada = -1;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    pruebas::prepararEntorno();
    QTextStream salida(stdout);
    const int cantidad = 10000;

    pruebas::EntornoSettings e;
    QElapsedTimer siembra;
    siembra.start();
    pruebas::sembrarMujeres(e, pruebas::mujeresCompletas(cantidad));
    salida << cantidad << " expedientes sembrados en " << siembra.elapsed() << " ms\n";
    // A nonzero return from leerDatos, or a map that does not hold exactly the seeded number of
    // files, stops the run with exit code 1 before any timing.
    if (e->leerDatos(OA::tipoLecturaDatos::Mujeres, QDate::currentDate())
        || e->mapaMujeres.size() != cantidad) {
        std::fprintf(stderr, "lectura incorrecta: %d mujeres\n", int(e->mapaMujeres.size()));
        return 1;
    }
    const QMap<quint64, OA::datosMujer> &mujeres = e->mapaMujeres;

    salida << "Texto libre, solo la comparacion (mediana de " << repeticiones << "):\n";
    // The queries are a surname with few hits, two words, a text that matches nothing, and an
    // empty QString. They pair by index with the labels below.
    const QStringList consultas = {QStringLiteral("Apellido777"), QStringLiteral("Mayor 777"),
                                   QStringLiteral("zzzz"), QString()};
    const QStringList nombres = {QStringLiteral("pocos resultados"), QStringLiteral("dos palabras"),
                                 QStringLiteral("ninguno"), QStringLiteral("consulta vacia")};
    for (int i = 0; i < consultas.size(); ++i) {
        QList<qint64> tiempos;
        int aciertos = 0;
        // Splitting the query into words is inside the timed block. The count printed is the one
        // from the last repetition.
        for (int r = 0; r < repeticiones; ++r) {
            QElapsedTimer reloj;
            reloj.start();
            const QStringList palabras = busquedaLibre::palabras(consultas.at(i));
            aciertos = 0;
            for (auto it = mujeres.cbegin(); it != mujeres.cend(); ++it)
                aciertos += busquedaLibre::coincideBusqueda(palabras, *it) ? 1 : 0;
            tiempos << reloj.elapsed();
        }
        // The width of -16 left-aligns each label in sixteen characters, so the columns line up.
        salida << QStringLiteral("  %1 \"%2\": %3 ms, %4 resultados\n")
                      .arg(nombres.at(i), -16)
                      .arg(consultas.at(i))
                      .arg(mediana(tiempos))
                      .arg(aciertos);
        salida.flush();
    }

    cronometroClic cronometro;
    // The filter is installed on the application, so it sees Show events of every object,
    // including windows the dialog creates while a click runs.
    app.installEventFilter(&cronometro);
    {
        busquedaMujeres dialogo(e.settings());
        dialogo.show();
        // The first query is typed once and the search button is clicked seven times over it.
        pruebas::escribir(&dialogo, "campoBusqueda", consultas.first());
        QList<qint64> tiempos;
        for (int r = 0; r < repeticiones; ++r)
            tiempos << cronometro.medir(&dialogo, "busquedaDatos");
        salida << "Clic completo de texto libre (lectura sin nuevas, comparacion, lista llena y "
                  "mostrada), \""
               << consultas.first() << "\": " << mediana(tiempos) << " ms\n";
        salida.flush();
    }

    salida << "Criterios, solo la evaluacion (mediana de " << repeticiones << "):\n";
    const int anno = QDate::currentDate().year();
    struct caso
    {
        QString nombre;
        QStringList filas;
        criteriosBusqueda::modoBusqueda modo;
    };
    // The same appointment criterion row serves both the evaluation timing and the later click
    // timing.
    const QString cita
        = QStringLiteral("DatosCita;;TipoProfesional=3;;ListaEspera=01/09/2023 - 30/09/2023;;");
    const QList<caso> casos = {
        {QStringLiteral("cinco obligatorios, condicional"),
         criteriosBusqueda::criteriosObligatorios(), criteriosBusqueda::modoBusqueda::Condicional},
        {QStringLiteral("cinco obligatorios, secuencial"),
         criteriosBusqueda::criteriosObligatorios(), criteriosBusqueda::modoBusqueda::Secuencial},
        {QStringLiteral("un criterio de citas"),
         {cita},
         criteriosBusqueda::modoBusqueda::Secuencial},
    };
    for (const caso &c : casos) {
        QList<qint64> tiempos;
        int aciertos = 0;
        for (int r = 0; r < repeticiones; ++r) {
            QElapsedTimer reloj;
            reloj.start();
            // Parsing the criterion rows is timed together with the evaluation, as the word split
            // is above. The current year is passed to each evaluation.
            const auto leidos = criteriosBusqueda::leerCriterios(c.filas);
            aciertos = 0;
            for (auto it = mujeres.cbegin(); it != mujeres.cend(); ++it)
                aciertos += criteriosBusqueda::cumpleParametros(leidos, *it, c.modo, anno) ? 1 : 0;
            tiempos << reloj.elapsed();
        }
        salida << QStringLiteral("  %1: %2 ms, %3 resultados\n")
                      .arg(c.nombre, -32)
                      .arg(mediana(tiempos))
                      .arg(aciertos);
        salida.flush();
    }

    {
        busquedasIndexadas dialogo(e.settings());
        dialogo.show();
        dialogo.findChild<QPushButton *>(QStringLiteral("addParametrosObligatorios"))->click();
        dialogo.findChild<QRadioButton *>(QStringLiteral("busquedaSecuencial"))->setChecked(true);
        QList<qint64> tiempos;
        // Whole clicks are measured only three times, so the median is the middle of three, index
        // 1.
        for (int r = 0; r < 3; ++r)
            tiempos << cronometro.medir(&dialogo, "buscarButton");
        salida << "Clic completo de criterios, cinco obligatorios secuencial (sin resultados): "
               << mediana(tiempos) << " ms\n";
        // The same five mandatory rows are searched again in conditional mode.
        dialogo.findChild<QRadioButton *>(QStringLiteral("busquedaCondicional"))->setChecked(true);
        tiempos.clear();
        for (int r = 0; r < 3; ++r)
            tiempos << cronometro.medir(&dialogo, "buscarButton");
        salida << "Clic completo de criterios, cinco obligatorios condicional (" << cantidad
               << " filas en la lista): " << mediana(tiempos) << " ms\n";
    }
    {
        busquedasIndexadas dialogo(e.settings());
        dialogo.show();
        // addValor is called by name through the meta-object system, so it must be a slot or an
        // invokable method of busquedasIndexadas taking a QString.
        QMetaObject::invokeMethod(&dialogo, "addValor", Q_ARG(QString, cita));
        QList<qint64> tiempos;
        for (int r = 0; r < 3; ++r)
            tiempos << cronometro.medir(&dialogo, "buscarButton");
        salida << "Clic completo de criterios, un criterio de citas (" << cantidad
               << " filas en la lista): " << mediana(tiempos) << " ms\n";
    }
    return 0;
}
