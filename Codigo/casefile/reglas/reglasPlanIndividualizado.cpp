/*
 * Reads the two plan resources, XML whose fila elements hold columna cells, into rows of typed
 * cells, and merges the rows gathered from a plan table into the stored plan records at save time.
 * leerRecursoPlan drives a QXmlStreamReader and hands each column to leerColumna; recogerPlan
 * builds missing records through registroNuevo and review dates through fechaRevision. sinRevision
 * is the shared no-review marker: it is written for period 0 and compared in recogerPlan to tell a
 * stored 0 from a stored date.
 */
#include "casefile/reglas/reglasPlanIndividualizado.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include "core/estadoFila.h"

namespace {

const QDate sinRevision(1900, 1, 1);

celdaPlan::Tipo tipoDeCelda(const QString &nombre)
{
    if (nombre == QLatin1String("CheckBox"))
        return celdaPlan::CheckBox;
    if (nombre == QLatin1String("Profesionales"))
        return celdaPlan::Profesionales;
    if (nombre == QLatin1String("ComboBox"))
        return celdaPlan::ComboBox;
    return celdaPlan::Texto;
}

// Reads one "columna" from just after its start tag to its end.
celdaPlan leerColumna(QXmlStreamReader &xml)
{
    celdaPlan celda;
    xml.readNext();
    while (xml.isCharacters()) {
        celda.texto += xml.text();
        xml.readNext();
    }
    if (!xml.isStartElement())
        return celda; // a text cell, now at its end
    celda.tipo = tipoDeCelda(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("columna"))
            break;
        if (celda.tipo == celdaPlan::ComboBox && xml.isStartElement()
            && xml.name() == QLatin1String("opcion"))
            celda.opciones << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return celda;
}

// A fresh record starts as Nueva; passing sinRevision as the stored date makes period 4 on a new
// row give no review.
objetoAuxiliar::datosPlanIndividualizado registroNuevo(const filaPlan &fila, quint64 idMujer,
                                                       int indice, const QDate &hoy)
{
    objetoAuxiliar::datosPlanIndividualizado r;
    r.id = idMujer;
    r.estadoEnBaseDatos = estadoFila::Nueva;
    r.indice_plan = indice;
    r.metodologia_indicador = fila.indicador;
    r.metodologia_individual = fila.individual;
    r.metodologia_grupal = fila.grupal;
    r.profesional = fila.profesional;
    r.proxima_revision = fechaRevision(fila.periodo, hoy, sinRevision);
    return r;
}

} // namespace

QString rutaPlanIndividualizado()
{
    return QStringLiteral(":/datos/PlanIndividualizado/planIndividualizado.xml");
}

QString rutaPlanIndividualizadoMenor()
{
    return QStringLiteral(":/datos/PlanIndividualizado/planIndividualizadoMenor.xml");
}

// Trimmed first, so a padded 1 ticks the box, but the match is case-sensitive and TRUE leaves it
// clear.
bool celdaPlan::marcada() const
{
    const QString t = texto.trimmed();
    return t == QLatin1String("true") || t == QLatin1String("1");
}

// Columns met before any fila are dropped, and true is returned even when parsing stops on an
// error.
bool leerRecursoPlan(const QString &ruta, QList<filaRecursoPlan> &filas)
{
    filas.clear();
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QXmlStreamReader xml(&fichero);
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("fila"))
            filas.append(filaRecursoPlan());
        else if (xml.name() == QLatin1String("columna") && !filas.isEmpty())
            filas.last().append(leerColumna(xml));
    }
    return true;
}

QDate fechaRevision(int periodo, const QDate &hoy, const QDate &guardada)
{
    switch (periodo) {
    case 0: return sinRevision;
    case 1: return hoy.addMonths(1); // Qt keeps the day, or the month's last one
    case 2: return hoy.addMonths(3);
    case 3: return hoy.addMonths(6);
    default: return guardada;
    }
}

// Rows meet records by indice_plan, never by position in lista, so records outside primerIndice to
// primerIndice plus the row count minus one, such as those of the other plan, pass through
// untouched.
QList<objetoAuxiliar::datosPlanIndividualizado>
recogerPlan(const QList<objetoAuxiliar::datosPlanIndividualizado> &lista,
            const QList<filaPlan> &filas, quint64 idMujer, int primerIndice, const QDate &hoy)
{
    QList<objetoAuxiliar::datosPlanIndividualizado> resultado;
    if (filas.isEmpty())
        return lista;
    if (lista.isEmpty()) {
        for (int r = 0; r < filas.size(); ++r)
            resultado << registroNuevo(filas.at(r), idMujer, primerIndice + r, hoy);
        return resultado;
    }

    QMap<int, objetoAuxiliar::datosPlanIndividualizado> porIndice;
    QList<objetoAuxiliar::datosPlanIndividualizado> borrados;
    for (const auto &registro : lista) {
        if (registro.estadoEnBaseDatos == estadoFila::Eliminar)
            borrados << registro;
        else
            porIndice.insert(registro.indice_plan, registro); // a later duplicate counts
    }

    for (int r = 0; r < filas.size(); ++r) {
        const filaPlan &fila = filas.at(r);
        const int indice = primerIndice + r;
        auto encontrado = porIndice.find(indice);
        if (encontrado == porIndice.end()) {
            porIndice.insert(indice, registroNuevo(fila, idMujer, indice, hoy));
            continue;
        }
        auto &registro = encontrado.value();
        // The table shows a stored date as choice 4 and no review as 0, so the record's date is
        // turned back into that choice to detect a change. Example: a dated record with row choice
        // 4 is unchanged; choice 0 sets sinRevision and marks it edited; choices 1 to 3 always
        // count as a change and redate from hoy at every save.
        const int marcaPeriodo = registro.proxima_revision != sinRevision ? 4 : 0;
        bool cambiado = false;
        if (fila.indicador != registro.metodologia_indicador) {
            registro.metodologia_indicador = fila.indicador;
            cambiado = true;
        }
        if (fila.individual != registro.metodologia_individual) {
            registro.metodologia_individual = fila.individual;
            cambiado = true;
        }
        if (fila.grupal != registro.metodologia_grupal) {
            registro.metodologia_grupal = fila.grupal;
            cambiado = true;
        }
        if (fila.profesional != registro.profesional) {
            registro.profesional = fila.profesional;
            cambiado = true;
        }
        if (fila.periodo != marcaPeriodo) {
            registro.proxima_revision = fechaRevision(fila.periodo, hoy, registro.proxima_revision);
            cambiado = true;
        }
        if (cambiado)
            registro.estadoEnBaseDatos = estadoFila::trasEditar(registro.estadoEnBaseDatos);
    }
    // QMap yields values in ascending key order, new records included; deleted records follow
    // them.
    resultado = porIndice.values(); // ascending indice_plan
    resultado << borrados;
    return resultado;
}
