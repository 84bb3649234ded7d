/*
 * Builds a year's or half-year's report from the women's records, reading its rules from
 * reglasDelAnno. Each statistic is looked up by name, computed by informes over the records, the
 * period and the areas, then written into the Word document or shown as table windows. A document
 * run goes in order: iniciarExportacion opens the template and the destination into marco and
 * exportWord, the groups or statistics fill values, and finalizarExportacion closes it. The
 * appointment table is shared by every statistic and is built on first use. With no rules, a
 * pending window is shown instead.
 */
#include "reports/Memoria.h"

#include <QDialog>
#include <QFile>
#include <QMessageBox>

#include <utility>

#include "ExportarWord/marcoDocumento.h"
#include "ExportarWord/ventanas/dialogosDocumento.h"
#include "core/registroLog.h"
#include "reports/ventanaTablaInforme.h"
#include "settings.h"
#include "shell/ventanaPendiente.h"

namespace {

// Package entries that can receive the installation's logo; iniciarExportacion picks one by
// logoEnImagen1.
const QString entradaImagen1 = QStringLiteral("word/media/image1.png");
const QString entradaImagen2 = QStringLiteral("word/media/image2.png");

// Without settings the areas table is empty. Otherwise the professionals are mapaTipoProfesional's
// keys, and settings answers for each pair. The lambda keeps the pointer, so settings must outlive
// the table.
informes::tablaAreas areasDe(Settings *settings)
{
    if (!settings)
        return informes::tablaAreas();
    return informes::tablaAreas(
        settings->mapaTipoProfesional.keys(),
        [settings](int profesional, objetoAuxiliar::tipoAreasAtencion area) {
            return settings->esProfesionalDeArea(profesional, area);
        });
}

} // namespace

// The records are moved in, and the months and areas are worked out once here for every later
// statistic.
Memoria::Memoria(Settings *settings_, QList<objetoAuxiliar::datosMujer> registros, int anno_,
                 int periodo_)
    : QObject(nullptr)
    , listaMujeres(std::move(registros))
    , settings(settings_)
    , anno(anno_)
    , periodo(periodo_)
    , listaMeses(informes::listaMeses())
    , areas(areasDe(settings_))
{
    // Counts every record given, whether or not it falls in the period.
    totalMujeres = listaMujeres.size();
    // Without settings the installation's data keeps its default value.
    if (settings)
        datosAyuntamiento = settings->datosInstalacion;
}

Memoria::~Memoria() = default;

void Memoria::exportarMemoriaAnual()
{
    // Both exports only forward to their runs, which hold the steps.
    ejecutarMemoriaAnual();
}

void Memoria::exportarMemoriaSemestral()
{
    ejecutarMemoriaSemestral();
}

// Each section fills the statistics of its group of the year's table, in order.
#define SECCION(grupo)                                                                             \
    void Memoria::exportarSeccion##grupo()                                                         \
    {                                                                                              \
        ejecutarGrupo(QStringLiteral(#grupo));                                                     \
    }
// The macro argument becomes the group's name as text: SECCION(Ayudas) defines
// exportarSeccionAyudas, which runs the group "Ayudas".
SECCION(A)
SECCION(B)
SECCION(C)
SECCION(D)
SECCION(E)
SECCION(F)
SECCION(G)
SECCION(H)
SECCION(I)
SECCION(J)
SECCION(Ayudas)
#undef SECCION

// Every statistic runs by its own name through the year's table.
#define ESTADISTICA(nombre)                                                                        \
    void Memoria::nombre(bool toWord)                                                              \
    {                                                                                              \
        ejecutarEstadistica(QStringLiteral(#nombre), toWord);                                      \
    }
ESTADISTICA(personasYServicios)
ESTADISTICA(atencionFamiliaresVictimaMortal)
ESTADISTICA(serviciosPrestados)
ESTADISTICA(evolucionDemanda)
ESTADISTICA(procedencia)
ESTADISTICA(tiposViolencia)
ESTADISTICA(estadoCivil)
ESTADISTICA(tipoRelacionAgresorTabla)
ESTADISTICA(convivenciaAgresor)
ESTADISTICA(medidasJudiciales)
ESTADISTICA(momentoJuridico)
ESTADISTICA(victimasImputadas)
ESTADISTICA(hijosVisitasPaternas)
ESTADISTICA(rangoDeEdad)
ESTADISTICA(hijosDeVictima)
ESTADISTICA(convivencias)
ESTADISTICA(situacionVivienda)
ESTADISTICA(tiempoRelacionAgresor)
ESTADISTICA(nacionalidad)
ESTADISTICA(paisRegionOrigen)
ESTADISTICA(nivelFormacion)
ESTADISTICA(actividadLaboral)
ESTADISTICA(ingresosMensuales)
ESTADISTICA(situacionLegal)
ESTADISTICA(discapacidad)
ESTADISTICA(problematicasONecesidadesEspeciales)
ESTADISTICA(atencionEspecifica)
ESTADISTICA(evolucionMensualEspecifica)
ESTADISTICA(atencionEnCrisis)
ESTADISTICA(asistenciaPsicologicaMujeres)
ESTADISTICA(causaBajaAsesoriaPsicologia)
ESTADISTICA(evolucionMensualPsicologia)
ESTADISTICA(asistenciaPsicologicaMenores)
ESTADISTICA(causaBajaAsesoriaPsicologiaMenor)
ESTADISTICA(evolucionMensualPsicologiaMenor)
ESTADISTICA(atencionSocial)
ESTADISTICA(causaBajaAsesoriaSocial)
ESTADISTICA(evolucionMensualSocial)
ESTADISTICA(asesoriaJuridica)
ESTADISTICA(causaBajaAsesoriaJuridica)
ESTADISTICA(evolucionMensualJuridica)
ESTADISTICA(derivaciones)
ESTADISTICA(centroEmergencia)
ESTADISTICA(gestionesAtenpro)
ESTADISTICA(evolucionMensualDependientes)
ESTADISTICA(parentescoVictima)
ESTADISTICA(objetoDeAyudas)
#undef ESTADISTICA

// ---- Counting rules ------------------------------------------------------------

bool Memoria::esExpedienteAtendido(int expediente, bool ampliado)
{
    // These counting helpers forward to informes, adding this report's year and, where needed, its
    // period and areas.
    return informes::esExpedienteAtendido(expediente, ampliado);
}

void Memoria::clasificarCaso(const objetoAuxiliar::datosMujer &mujer, std::array<int, 3> &c) const
{
    informes::clasificarCaso(mujer, anno, c);
}

void Memoria::clasificarCasoServicio(const objetoAuxiliar::datosMujer &mujer, std::array<int, 4> &c,
                                     bool conBaja) const
{
    informes::clasificarCasoServicio(mujer, anno, c, conBaja);
}

int Memoria::contarCitas(const QList<objetoAuxiliar::datosCita> &citas, bool soloInfantil) const
{
    // A periodoInforme is built from anno and periodo on each call.
    return informes::contarCitas(citas, informes::periodoInforme{anno, periodo}, areas,
                                 soloInfantil);
}

bool Memoria::enPeriodo(const QDate &fecha) const
{
    return informes::enPeriodo(fecha, informes::periodoInforme{anno, periodo});
}

bool Memoria::contarTiposViolencia(const QList<objetoAuxiliar::datosViolencia> &violencias,
                                   QMap<uchar, int> &cuenta)
{
    return informes::contarTiposViolencia(violencias, cuenta);
}

void Memoria::contarPorMes(const objetoAuxiliar::datosCita &cita, QMap<QString, int> &cuenta)
{
    informes::contarPorMes(cita, cuenta);
}

void Memoria::agregarIdPorMes(const objetoAuxiliar::datosCita &cita,
                              QMap<QString, QList<quint64>> &personas)
{
    informes::agregarIdPorMes(cita, personas);
}

// ---- Tables --------------------------------------------------------------------

QList<QStandardItem *> Memoria::crearItemsFila(const QStringList &textos)
{
    return informes::crearItemsFila(textos);
}

void Memoria::mostrarTabla(const QList<QList<QStandardItem *>> &filas, const QStringList &cabecera,
                           const QString &titulo)
{
    mostrarVentanaTabla(filas, cabecera, titulo, this);
}

void Memoria::mostrarTablaMensualAtenciones(const QString &titulo,
                                            const QMap<QString, int> &mujeres,
                                            const QMap<QString, int> &hijos,
                                            const QMap<QString, int> &adolescentes,
                                            const QMap<QString, int> &otras)
{
    mostrarVentanaTabla(
        informes::tablaMensualAtenciones(titulo, mujeres, hijos, adolescentes, otras), this);
}

void Memoria::mostrarTablaMensualCasosNuevos(const QString &titulo,
                                             const QMap<QString, int> &mujeres,
                                             const QMap<QString, int> &adolescentes)
{
    mostrarVentanaTabla(informes::tablaMensualCasosNuevos(titulo, mujeres, adolescentes), this);
}

void Memoria::mostrarTablaMensualPersonas(const QString &titulo,
                                          const QMap<QString, QList<quint64>> &mujeres,
                                          const QMap<QString, QList<quint64>> &hijos,
                                          const QMap<QString, QList<quint64>> &adolescentes,
                                          const QMap<QString, QList<quint64>> &otras)
{
    mostrarVentanaTabla(informes::tablaMensualPersonas(titulo, mujeres, hijos, adolescentes, otras),
                        this);
}

void Memoria::mostrarTablaMensualEspecializada(const QString &titulo,
                                               const QMap<QString, QList<quint64>> &hombres,
                                               const QMap<QString, QList<quint64>> &mujeres,
                                               const QMap<QString, int> &consultas,
                                               const QMap<QString, int> &listaEspera)
{
    mostrarVentanaTabla(
        informes::tablaMensualEspecializada(titulo, hombres, mujeres, consultas, listaEspera),
        this);
}

void Memoria::customMenuRequested(QPoint pos)
{
    // sender() is the object whose signal called the slot, and it is null when the slot is called
    // directly.
    menuTabla(sender(), pos, this);
}

void Memoria::copy()
{
    copiarSeleccionTabla(sender());
}

void Memoria::print()
{
    imprimirTabla(sender());
}

QString Memoria::crearPathFichero()
{
    // The template depends on both the year and the period.
    return informes::rutaPlantilla(anno, periodo);
}

// ---- Runs ----------------------------------------------------------------------

QString Memoria::rutaLog() const
{
    // Without settings the log path is empty.
    return settings ? settings->pathLog : QString();
}

bool Memoria::iniciarExportacion(const QString &nombrePorDefecto, bool logoEnImagen1)
{
    const QString plantilla = crearPathFichero();
    if (!QFile::exists(plantilla)) {
        // Asking for a file first would only make the user choose one for nothing.
        escribirLog(Memoria_Anual, QStringLiteral("No hay plantilla de informe: ") + plantilla,
                    rutaLog());
        // The user is told only that no template exists; the path goes to the log alone.
        objetoAuxiliar::mostrarMensaje(
            QStringLiteral("Informe no disponible"),
            QStringLiteral("No hay plantilla de informe para el año y el periodo elegidos"),
            QMessageBox::Information);
        return false;
    }

    // An empty path means the choice was cancelled; the path is logged before that check, empty or
    // not.
    pathFichero = pedirFicheroDestino(nullptr, nombrePorDefecto);
    escribirLog(Memoria_Anual, QStringLiteral("Fichero Guardado en: ") + pathFichero, rutaLog());
    if (pathFichero.isEmpty())
        return false;

    // marco gets exportWord's address, so values later applied to exportWord end up in the
    // document marco writes; marco must outlive those calls.
    marco = std::make_unique<marcoDocumento>(pathFichero, plantilla, datosAyuntamiento,
                                             logoEnImagen1 ? entradaImagen1 : entradaImagen2,
                                             &exportWord);
    const codigoExportacion abierto = marco->abrir();
    if (abierto != Exportacion_Correcta) {
        escribirLog(Errores, marco->error(), rutaLog());
        // On failure marco is cleared, so a later finalizarExportacion does nothing.
        marco.reset();
        objetoAuxiliar::mostrarResultadoExportacion(abierto);
        return false;
    }

    // $00$ is always filled. $01$ only when periodo is 1 or 2, so any other period leaves it
    // untouched.
    QList<QPair<QString, QString>> primeras{
        {QStringLiteral("$00$"), informes::primeraLinea(datosAyuntamiento.nombreAyuntamiento)}};
    if (periodo == 1 || periodo == 2)
        primeras.append({QStringLiteral("$01$"), informes::textoSemestre(periodo)});
    informes::aplicarValores(exportWord, primeras);
    return true;
}

void Memoria::finalizarExportacion()
{
    // With no open document, because the start failed or the document was already finished,
    // nothing happens and no message shows.
    if (!marco)
        return;
    const codigoExportacion resultado = marco->terminar();
    // An error is logged only when marco has text for it; the result is shown either way.
    if (resultado != Exportacion_Correcta && !marco->error().isEmpty())
        escribirLog(Errores, marco->error(), rutaLog());
    // Cleared before the message, so a second call is a no-op.
    marco.reset();
    objetoAuxiliar::mostrarResultadoExportacion(resultado);
}

informes::contextoInforme Memoria::contexto()
{
    // Built on the first statistic and reused afterwards; the context holds a raw pointer to it,
    // which stays valid while this object keeps the table.
    if (!citasDelInforme)
        citasDelInforme = std::make_unique<informes::tablaCitas>(
            listaMujeres, informes::periodoInforme{anno, periodo}, areas);
    return informes::contextoInforme{listaMujeres, informes::periodoInforme{anno, periodo}, areas,
                                     citasDelInforme.get()};
}

void Memoria::aplicarResultado(const informes::resultadoEstadistica &resultado, bool toWord)
{
    // Log lines are written in one call, in both modes.
    QList<QPair<tipoLog, QString>> lineas;
    lineas.reserve(resultado.log.size());
    for (const informes::lineaLog &linea : resultado.log)
        lineas.append(qMakePair(linea.categoria, linea.texto));
    escribirLineasLog(lineas, rutaLog());
    // For Word only the values are used and the tables are ignored; on screen it is the other way
    // round.
    if (toWord) {
        informes::aplicarValores(exportWord, resultado.valores);
        return;
    }
    for (const informes::tablaInforme &tabla : resultado.tablas)
        mostrarVentanaTabla(tabla, this);
}

void Memoria::ejecutarEstadistica(const QString &nombre, bool toWord)
{
    // A missing rule table or an unknown name both give an empty function.
    const informes::construccionEstadistica construir = reglasDelAnno
        ? reglasDelAnno->estadisticas.value(nombre)
        : informes::construccionEstadistica();
    // On screen a missing statistic opens the pending window. In a document run it is skipped
    // silently, so the run goes on.
    if (!construir) {
        if (!toWord)
            mostrarPendiente(nombre);
        return;
    }
    aplicarResultado(construir(contexto()), toWord);
}

void Memoria::ejecutarGrupo(const QString &grupo)
{
    // An unknown group, or no rules at all, does nothing.
    const informes::grupoInforme *g = reglasDelAnno ? reglasDelAnno->grupo(grupo) : nullptr;
    if (!g)
        return;
    // The group's lines are batched through one open log file while its statistics run.
    loteLog lote(rutaLog());
    // Statistics run in the group's order and always into the document.
    for (const QString &nombre : g->estadisticas)
        ejecutarEstadistica(nombre, true);
}

void Memoria::ejecutarMemoriaAnual()
{
    // Without rules nothing is opened, and only the pending window shows.
    if (!reglasDelAnno) {
        mostrarPendiente(QStringLiteral("exportarMemoriaAnual"));
        return;
    }
    const informes::ejecucionInforme &run = reglasDelAnno->anual;
    loteLog lote(rutaLog()); // the run's lines through one open file
    // The start line is logged before the template check, so it appears even when the export stops
    // there.
    if (!run.lineaInicio.isEmpty())
        escribirLog(Memoria_Anual, run.lineaInicio, rutaLog());
    // iniciarExportacion has already told the user why; nothing is left open to close.
    if (!iniciarExportacion(run.nombrePorDefecto, run.logoEnImagen1))
        return;
    // Groups run in the order listed, and each one is looked up again by name in ejecutarGrupo.
    for (const informes::grupoInforme &g : reglasDelAnno->grupos)
        ejecutarGrupo(g.nombre);
    finalizarExportacion();
}

void Memoria::ejecutarMemoriaSemestral()
{
    if (!reglasDelAnno) {
        mostrarPendiente(QStringLiteral("exportarMemoriaSemestral"));
        return;
    }
    const informes::ejecucionInforme &run = reglasDelAnno->semestral;
    loteLog lote(rutaLog()); // the run's lines through one open file
    if (!run.lineaInicio.isEmpty())
        escribirLog(Memoria_Anual, run.lineaInicio, rutaLog());
    if (!iniciarExportacion(run.nombrePorDefecto, run.logoEnImagen1))
        return;
    // The half-year report runs a flat list of statistics rather than groups.
    for (const QString &nombre : reglasDelAnno->semestrales)
        ejecutarEstadistica(nombre, true);
    finalizarExportacion();
}

void Memoria::mostrarPendiente(const QString &operacion)
{
    // The window is modal; exec blocks until it closes, and its title carries the report's year.
    QDialog ventana;
    prepararVentanaPendiente(&ventana, operacion, QStringLiteral("Memoria %1").arg(anno));
    ventana.exec();
}
