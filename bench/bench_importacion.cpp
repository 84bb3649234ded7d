// The import wizard on a store that already holds many complete case files
// (the writer benchmark's profile): our own workbook of complete case files
// (every sheet) and a yearly women list (half of its rows loaded women found
// by their case number, half new women), each the whole import from the first
// "Continuar" to the end box, saves included. While each runs, a timer of the
// window counts how long the event loop ever went without turning (the window
// answering) and how often the progress bar moved; the peak memory of the run
// is taken from the process's high-water mark.
//
// Sizes may be given on the command line: stored, workbook and list women
// (default 10000, 1000 and 1000).

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <variant>

#include "entornoPruebas.h"
#include "exchange/ImportarDatos.h"
#include "exchange/reglas/libroImportacion.h"
#include "expedientesPrueba.h"
#include "libroPrueba.h"
#include "memoriaProceso.h"
#include "settings.h"
#include "store/tablasCampos.h"

namespace {

using OA = objetoAuxiliar;
using C = celdasImportacion::Conversion;
using P = celdasImportacion::Parte;

// ---- A record's field as the cell text our own workbook holds for it ------------

template <typename R> QVariant valorCampo(const R &r, const char *campo)
{
    for (const tablasCampos::Campo<R> &c : tablasCampos::tabla<R>().campos) {
        if (qstrcmp(c.columna, campo) != 0)
            continue;
        return std::visit(
            [&r](const auto &m) -> QVariant {
                using M = std::decay_t<decltype(m)>;
                if constexpr (
                    std::is_same_v<
                        M,
                        int R::
                            *> || std::is_same_v<M, bool R::*> || std::is_same_v<M, QString R::*> || std::is_same_v<M, QDate R::*> || std::is_same_v<M, QDateTime R::*>)
                    return QVariant(r.*m);
                else if constexpr (std::is_same_v<M, quint8 R::*>)
                    return int(r.*m);
                else if constexpr (std::is_same_v<M, quint64 R::*>)
                    return QString::number(r.*m);
                else if constexpr (std::is_same_v<M, tablasCampos::TextoEspecial<R>>) {
                    if constexpr (std::is_same_v<R, OA::datosMujer>)
                        return r.observaciones;
                }
                return QVariant();
            },
            c.miembro);
    }
    return QVariant();
}

QVariant texto(const celdasImportacion::Columna &c, const QVariant &v,
               const QMap<int, QString> &profesionales)
{
    switch (c.conversion) {
    case C::Fecha:
        return v.type() == QVariant::DateTime ? v.toDateTime().date().toString("dd/MM/yyyy")
                                              : v.toDate().toString("dd/MM/yyyy");
    case C::Hora: return v.toDateTime().time().toString("HH:mm");
    case C::SiNo: return v.toInt() != 0 ? QStringLiteral("Si") : QStringLiteral("No");
    case C::Etiqueta:
    case C::Clave: return OA::claveDeValor(c.enumeracion, v.toInt());
    case C::Profesional: return profesionales.value(v.toInt());
    case C::NoLeida: return QVariant();
    default: return v.toString();
    }
}

template <typename R>
QVariantList filaDe(const R &r, const libroImportacion::Hoja &h,
                    const QMap<int, QString> &profesionales)
{
    QVariantList fila;
    for (const celdasImportacion::Columna &c : h.columnas)
        fila.append(c.campo ? texto(c, valorCampo(r, c.campo), profesionales) : QVariant());
    return fila;
}

QVariantList filaMujer(const OA::datosMujer &m, const libroImportacion::Hoja &h,
                       const QMap<int, QString> &profesionales)
{
    QVariantList fila;
    for (const celdasImportacion::Columna &c : h.columnas) {
        QVariant v;
        switch (c.parte) {
        case P::Vivienda: v = valorCampo(m.vivienda, c.campo); break;
        case P::Baja: v = valorCampo(m.baja, c.campo); break;
        case P::Atenpro: v = valorCampo(m.atenpro, c.campo); break;
        default: v = valorCampo(m, c.campo); break;
        }
        fila.append(texto(c, v, profesionales));
    }
    return fila;
}

template <typename R>
void anadirFilas(QList<pruebas::hojaPrueba> &hojas, int indice, const QList<R> &lista,
                 const QMap<int, QString> &profesionales)
{
    for (const R &r : lista)
        hojas[indice].filas.append(filaDe(r, libroImportacion::hojas().at(indice), profesionales));
}

QList<pruebas::hojaPrueba> libroPropio(const QList<OA::datosMujer> &mujeres,
                                       const QMap<int, QString> &profesionales)
{
    QList<pruebas::hojaPrueba> hojas;
    for (const libroImportacion::Hoja &h : libroImportacion::hojas()) {
        QVariantList cabecera;
        for (const celdasImportacion::Columna &c : h.columnas)
            cabecera.append(QString::fromUtf8(c.cabecera));
        hojas.append({QString::fromUtf8(h.nombre), {cabecera}});
    }
    for (const OA::datosMujer &m : mujeres) {
        hojas[0].filas.append(filaMujer(m, libroImportacion::hojas().at(0), profesionales));
        anadirFilas(hojas, 1, m.agresores, profesionales);
        anadirFilas(hojas, 2, m.ayudas, profesionales);
        anadirFilas(hojas, 3, m.centrosEmergencia, profesionales);
        anadirFilas(hojas, 4, m.citas, profesionales);
        anadirFilas(hojas, 5, m.dependientes, profesionales);
        anadirFilas(hojas, 6, m.derivaciones, profesionales);
        anadirFilas(hojas, 7, m.incidenciasAtenpro, profesionales);
        anadirFilas(hojas, 8, m.ordenesJudiciales, profesionales);
        anadirFilas(hojas, 9, m.tipoViolencias, profesionales);
    }
    return hojas;
}

// ---- Measuring --------------------------------------------------------------------

// How the window answers while it works: the longest time between two turns of
// a 10 ms timer, and how many different values the progress bar showed.
struct respuesta
{
    QTimer reloj;
    QElapsedTimer desde;
    qint64 peorPausa = 0;
    QSet<int> valores;

    explicit respuesta(QProgressBar *barra)
    {
        reloj.setInterval(10);
        QObject::connect(&reloj, &QTimer::timeout, [this, barra] {
            peorPausa = qMax(peorPausa, desde.restart());
            valores.insert(barra->value());
        });
        desde.start();
        reloj.start();
    }
};

// Answers every message box (the confirmation and the end box) as a user
// would, and keeps the end box's informative text.
struct respondedor
{
    QTimer reloj;
    QString final;

    respondedor()
    {
        reloj.setInterval(20);
        QObject::connect(&reloj, &QTimer::timeout, [this] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!caja)
                return;
            for (QAbstractButton *b : caja->buttons())
                if (b->text() == QStringLiteral("Sí") || b->text() == QStringLiteral("Finalizar")) {
                    if (b->text() == QStringLiteral("Finalizar"))
                        final = caja->informativeText();
                    b->click();
                    return;
                }
        });
        reloj.start();
    }
};

// One whole import through the wizard: the kind, the file, and how many
// presses of "Continuar" read it before the last one stores it. Prints the
// time to the end box, how the window answered, the memory it took.
void importar(QTextStream &salida, Settings *controlador, int tipo, const QString &fichero,
              int lecturas, const QString &que)
{
    ImportarDatos asistente(controlador);
    asistente.mujeresExistentes = controlador->mapaMujeres;
    asistente.show();
    asistente.findChild<QComboBox *>("tipoFichero")->setCurrentIndex(tipo);
    asistente.findChild<QLineEdit *>("pathFichero")->setText(fichero);
    respondedor cajas;
    respuesta r(asistente.findChild<QProgressBar *>("progressBar"));
    const double antes = pruebas::memoriaProceso("VmRSS:");
    pruebas::reiniciarPicoMemoria();
    QElapsedTimer reloj;
    reloj.start();
    QPushButton *continuar = asistente.findChild<QPushButton *>("continuar");
    for (int i = 0; i < lecturas; ++i)
        continuar->click();
    const qint64 lectura = reloj.elapsed();
    continuar->click(); // (the confirmation,) the store, the end box, the close
    const qint64 total = reloj.elapsed();
    salida << QStringLiteral("  %1: %2 ms (lectura %3 ms); la ventana respondió siempre en menos "
                             "de %4 ms; la barra de progreso mostró %5 valores; memoria de la "
                             "importación %6 MiB (pico del proceso %8 MiB)\n    %7\n")
                  .arg(que)
                  .arg(total)
                  .arg(lectura)
                  .arg(r.peorPausa)
                  .arg(r.valores.size())
                  .arg(pruebas::memoriaProceso("VmHWM:") - antes, 0, 'f', 0)
                  .arg(QString(cajas.final).replace('\n', ' '))
                  .arg(pruebas::memoriaProceso("VmHWM:"), 0, 'f', 0);
    salida.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    pruebas::prepararEntorno();
    QTextStream salida(stdout);
    QList<int> n{10000, 1000, 1000};
    for (int i = 1; i < argc && i <= 3; ++i)
        if (const int v = QByteArray(argv[i]).toInt(); v > 0)
            n[i - 1] = v;
    const int guardadas = n[0], delLibro = n[1], delListado = n[2];

    pruebas::EntornoSettings e;
    QElapsedTimer siembra;
    siembra.start();
    pruebas::sembrarMujeres(
        e, pruebas::mujeresCompletas(guardadas, 1700000000000ULL, pruebas::perfilCompleto()));
    e->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate());
    salida << QStringLiteral("%1 expedientes completos sembrados y leídos en %2 ms\n")
                  .arg(guardadas)
                  .arg(siembra.elapsed());
    salida.flush();

    QTemporaryDir dir;
    const QString libro = dir.filePath(QStringLiteral("propio.xlsx"));
    const QString listado = dir.filePath(QStringLiteral("listado.xlsx"));
    {
        QElapsedTimer preparar;
        preparar.start();
        QString error;
        if (!pruebas::crearLibro(libro,
                                 libroPropio(pruebas::mujeresCompletas(delLibro, 1800000000000ULL,
                                                                       pruebas::perfilCompleto()),
                                             e->mapaTipoProfesional),
                                 &error))
            std::fprintf(stderr, "libro: %s\n", qPrintable(error));
        QList<QVariantList> filas{{QStringLiteral("Nº")}};
        for (int i = 0; i < delListado; ++i) {
            QVariantList f;
            for (int c = 1; c <= 52; ++c)
                f.append(QVariant());
            f[1] = 45000 + i % 300;
            // Half the rows are stored women, found by their case number.
            f[2] = i % 2 == 0 ? QStringLiteral("EXP-%1").arg(i) : QStringLiteral("%1/2024").arg(i);
            f[3] = QStringLiteral("Nombre%1 Apellido Otro").arg(i);
            f[5] = QStringLiteral("MUJER");
            f[12] = QStringLiteral("DE 26-40 AÑOS");
            f[14] = QStringLiteral("SI");
            f[16] = QStringLiteral("SI");
            f[31] = QStringLiteral("CASADA");
            f[34] = QStringLiteral("CON ORDEN PROTECCIÓN-EN VIGOR");
            f[38] = QStringLiteral("Alquilada");
            f[41] = QStringLiteral("Española");
            filas.append(f);
        }
        if (!pruebas::crearLibro(listado, {{QStringLiteral("atencion integral"), filas}}, &error))
            std::fprintf(stderr, "listado: %s\n", qPrintable(error));
        salida << QStringLiteral("libros de prueba escritos en %1 ms\n").arg(preparar.elapsed());
        salida.flush();
    }

    salida << QStringLiteral("Importación sobre %1 expedientes guardados\n").arg(guardadas);
    importar(salida, e.settings(), 0, libro, 1,
             QStringLiteral("libro propio de %1 expedientes completos").arg(delLibro));
    e->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate());
    importar(salida, e.settings(), 1, listado, 2,
             QStringLiteral("listado anual de %1 mujeres, la mitad ya guardadas").arg(delListado));
    return 0;
}
