#ifndef INFORMESPRUEBA_H
#define INFORMESPRUEBA_H

// What the end-to-end report tests share: case files and appointments of the
// test installation, a report run from the report window and read back, and
// the text that stands in a produced report where each placeholder stood in
// its template (both read by python-docx).

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include "core/objetoAuxiliar.h"
#include "documentoLeido.h"
#include "entornoPruebas.h"
#include "ficherosPrueba.h"
#include "reglas/plantillasPrueba.h"
#include "registrosPrueba.h"
#include "reports/vistaInformes.h"
#include "widgetsPrueba.h"

namespace informesPrueba {

// Professional codes of the test installation's list.
constexpr int social = 1;
constexpr int psicologa = 3;
constexpr int abogada = 5;
constexpr int municipal = 6;
constexpr int itinerante = 7;

inline objetoAuxiliar::datosMujer caso(quint64 id, int expediente, const QDate &primera, int n)
{
    objetoAuxiliar::datosMujer m
        = pruebas::mujer(id, QStringLiteral("Nombre%1").arg(n), QStringLiteral("Apellido"), n);
    m.expediente = quint8(expediente);
    m.annoAtencion = primera.year();
    m.fechaPrimeraAtencion = primera;
    return m;
}

// An appointment at 10:00 booked `antelacion` days before.
inline void citar(objetoAuxiliar::datosMujer &m, const QDate &fecha, int profesional,
                  int tipo = objetoAuxiliar::Seguimiento, int acude = objetoAuxiliar::Si,
                  int antelacion = 0)
{
    objetoAuxiliar::datosCita c = pruebas::cita(m.id, QDateTime(fecha, QTime(10, 0)), profesional,
                                                false, fecha.addDays(-antelacion));
    c.tipoCita = tipo;
    c.acude = acude;
    m.citas << c;
}

inline void derivar(objetoAuxiliar::datosMujer &m, int destino, const QDate &fecha)
{
    objetoAuxiliar::derivaciones d;
    d.estadoEnBaseDatos = 1;
    d.id = m.id;
    d.fechaCita = fecha;
    d.destino = destino;
    m.derivaciones << d;
}

inline void ayuda(objetoAuxiliar::datosMujer &m, int tipo, int estado)
{
    objetoAuxiliar::ayudasEconomicas a;
    a.estadoEnBaseDatos = 1;
    a.id = m.id;
    a.estadoAyuda = estado;
    a.tipoAyuda = tipo;
    m.ayudas << a;
}

// The woman's age band and one violence record per code.
inline void violencias(objetoAuxiliar::datosMujer &m, int edad, const QList<int> &codigos)
{
    m.rangoEdad = quint8(edad);
    for (const int c : codigos) {
        objetoAuxiliar::datosViolencia v;
        v.estadoEnBaseDatos = 1;
        v.id = m.id;
        v.violenciaSufrida = quint8(c);
        m.tipoViolencias << v;
    }
}

inline void solicitarCentro(objetoAuxiliar::datosMujer &m, int estado, const QDate &fecha)
{
    objetoAuxiliar::centroEmergencia c;
    c.estadoEnBaseDatos = 1;
    c.id = m.id;
    c.fechaSolicitud = fecha;
    c.estadoSolicitud = quint8(estado);
    m.centrosEmergencia << c;
}

inline void agresor(objetoAuxiliar::datosMujer &m, const QString &nacionalidad)
{
    objetoAuxiliar::datosAgresor a;
    a.estadoEnBaseDatos = 1;
    a.id = m.id;
    a.paisOrigen = nacionalidad;
    m.agresores << a;
}

// What a report run from the report window left: the label of the button
// pressed, the name its save dialog proposed, the URLs handed to the desktop
// and any window the run showed besides the dialog.
struct informeGenerado
{
    bool terminado = false;
    QString boton;
    QString propuesto;
    QList<QUrl> urls;
    QStringList inesperados;
};

// The name the save dialog proposes for a report of the period.
inline QString nombrePropuesto(int periodo)
{
    return periodo == 0 ? QStringLiteral("1.7_MEMORIA ANUAL VIOLENCIA")
                        : QStringLiteral("1.6_MEMORIA ANUAL VIOLENCIA");
}

// Opens the report window as the main window opens it, chooses the year and
// the period and presses "Generar Informe"; the save dialog gets `nombre` in
// `carpeta`.
inline informeGenerado generarDesdeVentana(Settings *settings, const QString &anno, int periodo,
                                           const QString &carpeta, const QString &nombre)
{
    vistaInformes ventana(settings, nullptr);
    ventana.inicializarInforme();
    pruebas::escribir(&ventana, QStringLiteral("comboBox"), anno);
    pruebas::widget<QComboBox>(&ventana, QStringLiteral("periodoInforme"))
        ->setCurrentIndex(periodo);
    pruebas::ConductorDialogos conductor;
    pruebas::CapturaUrls captura;
    informeGenerado generado;
    conductor.responder([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (!d) {
            static_cast<QDialog *>(w)->reject();
            return;
        }
        generado.propuesto = pruebas::leer(d, QStringLiteral("fileNameEdit"));
        d->setDirectory(carpeta);
        pruebas::escribir(d, QStringLiteral("fileNameEdit"), nombre);
        static_cast<QDialog *>(d)->accept();
    });
    generado.boton
        = pruebas::widget<QPushButton>(&ventana, QStringLiteral("generarInformeAnual"))->text();
    pruebas::pulsar(&ventana, QStringLiteral("generarInformeAnual"));
    generado.terminado = conductor.esperarTerminado();
    generado.inesperados = conductor.inesperados;
    generado.urls = captura.urls;
    return generado;
}

// For each cell of the template that holds a placeholder, the text of the
// same cell in the report. Empty, with the reason in `error`, when either
// does not open or their tables differ in number.
inline QMap<QString, QString> celdasPorMarcador(const documentoLeido &leidaPlantilla,
                                                const documentoLeido &leidoInforme, QString *error)
{
    QMap<QString, QString> leidos;
    for (const documentoLeido *d : {&leidaPlantilla, &leidoInforme}) {
        if (!d->abierto || !d->crcCorrecto) {
            *error = d->error;
            return leidos;
        }
    }
    const QList<QList<QStringList>> &celdasPlantilla = leidaPlantilla.tablas;
    const QList<QList<QStringList>> &celdasInforme = leidoInforme.tablas;
    if (celdasInforme.size() != celdasPlantilla.size()) {
        *error = QStringLiteral("%1 tablas en la plantilla, %2 en el informe")
                     .arg(celdasPlantilla.size())
                     .arg(celdasInforme.size());
        return leidos;
    }
    for (int t = 0; t < celdasPlantilla.size(); ++t) {
        for (int f = 0; f < celdasPlantilla.at(t).size(); ++f) {
            for (int c = 0; c < celdasPlantilla.at(t).at(f).size(); ++c) {
                const QString texto = celdasPlantilla.at(t).at(f).at(c).trimmed();
                if (texto.startsWith(QLatin1Char('$')) && texto.endsWith(QLatin1Char('$'))
                    && !leidos.contains(texto))
                    leidos.insert(texto, celdasInforme.at(t).at(f).at(c).trimmed());
            }
        }
    }
    return leidos;
}

inline QMap<QString, QString> celdasPorMarcador(const QString &plantilla, const QString &informe,
                                                QString *error)
{
    return celdasPorMarcador(documentoLeido::leer(plantilla), documentoLeido::leer(informe), error);
}

// The expected figures that a report's cells do not hold, each with what it
// holds instead; empty when all are there.
inline QStringList diferencias(const QMap<QString, QString> &leidos,
                               const QList<QPair<QString, QString>> &esperados)
{
    QStringList distintas;
    for (const auto &e : esperados) {
        if (!leidos.contains(e.first))
            distintas << e.first + QStringLiteral(": no está en la plantilla");
        else if (leidos.value(e.first) != e.second)
            distintas << e.first + QStringLiteral(": ") + leidos.value(e.first)
                    + QStringLiteral(" (esperado ") + e.second + QLatin1Char(')');
    }
    return distintas;
}

// A report produced end to end and read back: a new test installation (the
// case files of `sembrar` stored in it through the real store), the report
// of a year and period generated from the report window into a folder of its
// own, then the document and, by placeholder of the template it was filled
// from, the text of each cell.
class informeLeido
{
public:
    pruebas::EntornoSettings entorno;
    QTemporaryDir carpeta;
    informeGenerado generado;
    QString ruta;      // the document saved
    QString plantilla; // a copy of the template, beside it
    documentoLeido documento;
    QMap<QString, QString> celdas;
    QString error; // why `generar` failed

    bool sembrar(const QList<objetoAuxiliar::datosMujer> &casos)
    {
        return pruebas::sembrarMujeres(entorno, casos);
    }

    // Chooses `anno` (as the window shows it) and `periodo`, saves the report
    // as `nombre` and reads it and the template of `annoPlantilla`; false,
    // with the reason in `error`, when the run did not end, showed any window
    // besides the save dialog, or a document cannot be read or holds no
    // placeholder cell.
    bool generar(const QString &anno, int periodo, int annoPlantilla, const QString &nombre)
    {
        ruta = carpeta.filePath(nombre + QStringLiteral(".docx"));
        generado = generarDesdeVentana(entorno.settings(), anno, periodo, carpeta.path(), nombre);
        if (!generado.terminado)
            error = QStringLiteral("el informe no terminó");
        else if (!generado.inesperados.isEmpty())
            error = generado.inesperados.join(QStringLiteral(", "));
        if (!error.isEmpty())
            return false;
        plantilla = plantillasPrueba::copiaPlantilla(carpeta, annoPlantilla, periodo);
        if (plantilla.isEmpty()) {
            error = QStringLiteral("no se pudo copiar la plantilla");
            return false;
        }
        documento = documentoLeido::leer(ruta);
        celdas = celdasPorMarcador(documentoLeido::leer(plantilla), documento, &error);
        if (celdas.isEmpty() && error.isEmpty())
            error = QStringLiteral("ninguna celda con marcador");
        return !celdas.isEmpty();
    }
};

// The cells of any table of the document that still hold a placeholder, but
// the `admitidos`.
inline QStringList celdasConMarcador(const documentoLeido &documento,
                                     const QStringList &admitidos = QStringList())
{
    QStringList quedan;
    for (const auto &tabla : documento.tablas) {
        for (const QStringList &fila : tabla) {
            for (const QString &c : fila) {
                const QString texto = c.trimmed();
                if (texto.startsWith(QLatin1Char('$')) && !admitidos.contains(texto))
                    quedan << texto;
            }
        }
    }
    return quedan;
}

// The package entry of a produced document is the municipality's logo.
inline bool conLogoMunicipio(const QString &documento, const QString &entrada)
{
    const QByteArray logo
        = pruebas::leerFichero(QStringLiteral(":/Imagenes/Desarrollo/logoInicio.png"));
    return !logo.isEmpty() && pruebasOffice::entradaPaquete(documento, entrada) == logo;
}

} // namespace informesPrueba

#endif // INFORMESPRUEBA_H
