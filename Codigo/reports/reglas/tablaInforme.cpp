/*
 * Implements the plain helpers behind report statistics and their table window.
 * resultadoEstadistica collects tables, placeholder values and log lines in the order they are
 * added, and unir appends another part's results after its own. Row builders turn counts into
 * texts, crearItemsFila turns texts into items, and textoCopia and htmlImpresion read a model back
 * out for the clipboard and for printing. The monthly tables share tablaMensual, which asks each
 * column function for each month of listaMeses and can append a Total row. aplicarValores writes
 * the collected values into a document, either into a text through reemplazarMarcadores or as one
 * round of an exportWordClass.
 */
#include "reports/reglas/tablaInforme.h"

#include <QAbstractItemModel>
#include <QItemSelection>
#include <QStandardItem>

#include <functional>

#include "ExportarWord/marcoDocumento.h"
#include "core/objetoAuxiliar.h"
#include "reports/reglas/reglasConteo.h"

namespace informes {

void resultadoEstadistica::poner(const QString &marcador, int valor)
{
    // Appends without checking duplicates, so the same placeholder can appear twice; the text
    // overload of aplicarValores keeps the first.
    valores.append(qMakePair(marcador, QString::number(valor)));
}

void resultadoEstadistica::poner(const QString &marcador, const QString &texto)
{
    valores.append(qMakePair(marcador, texto));
}

void resultadoEstadistica::anotar(const QString &texto, tipoLog categoria)
{
    log.append(lineaLog{categoria, texto});
}

void resultadoEstadistica::unir(const resultadoEstadistica &otro)
{
    // The other part's entries go after this one's, keeping fill and log order.
    tablas += otro.tablas;
    valores += otro.valores;
    log += otro.log;
}

QString marcador(const QString &prefijo, int numero, const QString &sufijo)
{
    // marcador("B", 201) gives "$B201$", and marcador("B", 218, "A") gives "$B218A$"; the number
    // is written without padding.
    return QLatin1Char('$') + prefijo + QString::number(numero) + sufijo + QLatin1Char('$');
}

QStringList crearFila(const QString &etiqueta, const QList<int> &valores)
{
    QStringList fila{etiqueta};
    fila += crearFilaValores(valores);
    return fila;
}

QStringList crearFilaValores(const QList<int> &valores)
{
    QStringList fila;
    for (const int valor : valores)
        fila << QString::number(valor);
    return fila;
}

QList<QStandardItem *> crearItemsFila(const QStringList &textos)
{
    QList<QStandardItem *> items;
    for (int i = 0; i < textos.size(); ++i) {
        // The items have no parent; whoever receives the list owns them, typically a model through
        // appendRow.
        auto *item = new QStandardItem(textos.at(i));
        // Qt::AlignCenter centres both ways; index 0, the row label, keeps the default.
        if (i > 0)
            item->setTextAlignment(Qt::AlignCenter);
        items << item;
    }
    return items;
}

QList<QStandardItem *> crearItemsSinCentrar(const QStringList &textos)
{
    QList<QStandardItem *> items;
    for (const QString &texto : textos)
        items << new QStandardItem(texto);
    return items;
}

QString textoCopia(const QAbstractItemModel &modelo, const QItemSelection &seleccion)
{
    if (seleccion.isEmpty())
        return QString();
    // Only the first range is read, so the other blocks of a multi-block selection are not copied.
    // A range of rows 2–3 and columns 0–1 gives two lines of two cells.
    const QItemSelectionRange &rango = seleccion.first();
    QString texto;
    for (int fila = rango.top(); fila <= rango.bottom(); ++fila) {
        QStringList celdas;
        for (int columna = rango.left(); columna <= rango.right(); ++columna)
            celdas << modelo.index(fila, columna, rango.parent()).data(Qt::DisplayRole).toString();
        texto += celdas.join(QLatin1Char('\t'));
        texto += QLatin1Char('\n');
    }
    return texto;
}

QString htmlImpresion(const QAbstractItemModel &modelo)
{
    QString html = QStringLiteral("<table>\n<tr>\n");
    for (int columna = 0; columna < modelo.columnCount(); ++columna) {
        html += QStringLiteral("<th style='text-align:center;'>")
            + modelo.headerData(columna, Qt::Horizontal, Qt::DisplayRole).toString().toHtmlEscaped()
            + QStringLiteral("</th>\n");
    }
    html += QStringLiteral("</tr>\n");
    for (int fila = 0; fila < modelo.rowCount(); ++fila) {
        html += QStringLiteral("<tr>\n");
        for (int columna = 0; columna < modelo.columnCount(); ++columna) {
            const QString texto
                = modelo.index(fila, columna).data(Qt::DisplayRole).toString().toHtmlEscaped();
            html += columna == 0 ? QStringLiteral("<td>")
                                 : QStringLiteral("<td style='text-align:center;'>");
            html += texto + QStringLiteral("</td>\n");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    return html;
}

QStringList cabeceraMensualGrupos()
{
    return {QStringLiteral("Mes"), QStringLiteral("Mujeres"),
            QStringLiteral("Menores hijos de Victimas"),
            QStringLiteral("Menores victimas Directas (Adolescentes)"),
            QStringLiteral("Otras Personas Dependientes")};
}

namespace {

// A month's cell of each map, then, when asked, a "Total" row of the sums.
tablaInforme tablaMensual(const QString &titulo, const QStringList &cabecera,
                          const QList<std::function<int(const QString &)>> &columnas, bool total)
{
    // The rows start empty and sinCentrar is false, so the table shows centred figures.
    tablaInforme tabla{titulo, cabecera, {}, false};
    QList<int> sumas;
    for (int i = 0; i < columnas.size(); ++i)
        sumas << 0;
    // Month names are the keys, so the maps must use the same texts listaMeses returns.
    for (const QString &mes : listaMeses()) {
        QList<int> valores;
        for (int i = 0; i < columnas.size(); ++i) {
            const int valor = columnas.at(i)(mes);
            valores << valor;
            // Sums are kept even when no Total row is wanted.
            sumas[i] += valor;
        }
        tabla.filas << crearFila(mes, valores);
    }
    if (total)
        tabla.filas << crearFila(QStringLiteral("Total"), sumas);
    return tabla;
}

std::function<int(const QString &)> cuenta(const QMap<QString, int> &mapa)
{
    // Captures the map by reference, so the function is valid only while that map lives. The
    // public functions call these before they return, while the argument references are still
    // valid.
    return [&mapa](const QString &mes) { return mapa.value(mes, 0); };
}

std::function<int(const QString &)> personas(const QMap<QString, QList<quint64>> &mapa)
{
    // Counts the entries of the month's list; a missing month gives an empty list and 0.
    return [&mapa](const QString &mes) { return mapa.value(mes).size(); };
}

} // namespace

tablaInforme tablaMensualAtenciones(const QString &titulo, const QMap<QString, int> &mujeres,
                                    const QMap<QString, int> &hijos,
                                    const QMap<QString, int> &adolescentes,
                                    const QMap<QString, int> &otras)
{
    return tablaMensual(titulo, cabeceraMensualGrupos(),
                        {cuenta(mujeres), cuenta(hijos), cuenta(adolescentes), cuenta(otras)},
                        true);
}

tablaInforme tablaMensualCasosNuevos(const QString &titulo, const QMap<QString, int> &mujeres,
                                     const QMap<QString, int> &adolescentes)
{
    return tablaMensual(
        titulo, {QStringLiteral("Mes"), QStringLiteral("Mujeres"), QStringLiteral("Adolescentes")},
        {cuenta(mujeres), cuenta(adolescentes)}, true);
}

tablaInforme tablaMensualPersonas(const QString &titulo,
                                  const QMap<QString, QList<quint64>> &mujeres,
                                  const QMap<QString, QList<quint64>> &hijos,
                                  const QMap<QString, QList<quint64>> &adolescentes,
                                  const QMap<QString, QList<quint64>> &otras)
{
    return tablaMensual(
        titulo, cabeceraMensualGrupos(),
        {personas(mujeres), personas(hijos), personas(adolescentes), personas(otras)}, false);
}

tablaInforme tablaMensualEspecializada(const QString &titulo,
                                       const QMap<QString, QList<quint64>> &hombres,
                                       const QMap<QString, QList<quint64>> &mujeres,
                                       const QMap<QString, int> &consultas,
                                       const QMap<QString, int> &listaEspera)
{
    return tablaMensual(
        titulo,
        {QStringLiteral("Mes"), QStringLiteral("Hombres"), QStringLiteral("Mujeres"),
         QStringLiteral("Nº Consultas Informacion Especializada"),
         QStringLiteral("Lista de Espera Mensual y al Cierre del Ejercicio")},
        {personas(hombres), personas(mujeres), cuenta(consultas), cuenta(listaEspera)}, true);
}

QStringList aplicarValores(std::string &texto, const QList<QPair<QString, QString>> &valores)
{
    mapaMarcadores mapa;
    for (const QPair<QString, QString> &valor : valores) {
        // The first value of a placeholder wins: ("$B201$", "3") then ("$B201$", "5") writes 3.
        if (!mapa.contains(valor.first))
            mapa.insert(valor.first, valorMarcador(valor.second));
    }
    return reemplazarMarcadores(texto, mapa);
}

QStringList aplicarValores(exportWordClass &motor, const QList<QPair<QString, QString>> &valores)
{
    // Unlike the text overload, this one drops no duplicates: every pair is passed on in order to
    // rellenarMarcadores.
    std::vector<std::pair<std::string, std::string>> ronda;
    ronda.reserve(size_t(valores.size()));
    for (const QPair<QString, QString> &valor : valores)
        ronda.emplace_back(valor.first.toStdString(),
                           textoParaDocumento(valorMarcador(valor.second)));
    return motor.rellenarMarcadores(ronda);
}

} // namespace informes
