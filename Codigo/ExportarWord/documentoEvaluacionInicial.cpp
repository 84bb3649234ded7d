#include "ExportarWord/documentoEvaluacionInicial.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

#include "ExportarWord/marcoDocumento.h"
#include "core/estadoFila.h"
#include "core/registroLog.h"

namespace {

constexpr int ranurasHijos = 11;

bool vigente(const objetoAuxiliar::datosEvaluacionInicial &r)
{
    return r.estadoEnBaseDatos != estadoFila::Eliminar; // a child deleted since the last save
}

// The slot of child i as the engine prints it: its text element, the end of
// its run and the end of its paragraph, the paragraph directly in the body.
std::string literalRanura(int i)
{
    return "<w:t>$RH" + std::to_string(i) + "$</w:t>\n\t\t\t</w:r>\n\t\t</w:p>";
}

} // namespace

QString rutaPlantillaHijo()
{
    return QStringLiteral(":/datos/EvaluacionInicial/templateHijo.txt");
}

QString leerPlantillaHijo(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QString generarTextoHijo(QString nombre, QList<objetoAuxiliar::datosEvaluacionInicial> respuestas,
                         QStringList &claves)
{
    return generarTextoHijo(leerPlantillaHijo(), nombre, respuestas, claves);
}

QString generarTextoHijo(const QString &plantilla, const QString &nombre,
                         const QList<objetoAuxiliar::datosEvaluacionInicial> &respuestas,
                         QStringList &claves)
{
    // Placeholder name (between the "$") -> the text that goes in.
    QMap<QString, QString> valores;
    valores.insert(QStringLiteral("H1"), nombre);
    for (const auto &r : respuestas) {
        const QString clave = QStringLiteral("H") + r.indice_plan.toUpper();
        if (!valores.contains(clave))
            valores.insert(clave, r.valor);
    }
    for (const QString &c : qAsConst(claves))
        if (!valores.contains(c))
            valores.insert(c, QString());

    static const QRegularExpression marcador(QStringLiteral("\\$([A-Za-z0-9]+)\\$"));
    QString resultado;
    int desde = 0;
    auto it = marcador.globalMatch(plantilla);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const auto valor = valores.constFind(m.captured(1));
        if (valor == valores.constEnd())
            continue;
        resultado += plantilla.midRef(desde, m.capturedStart() - desde);
        resultado += QString::fromStdString(exportWordClass::escaparTexto(*valor));
        desde = m.capturedEnd();
    }
    resultado += plantilla.midRef(desde);
    return resultado;
}

codigoExportacion
crearDocumentoEvaluacionInicial(QList<objetoAuxiliar::datosEvaluacionInicial> respuestas,
                                QStringList claves, QString ruta,
                                objetoAuxiliar::datosAyuntamiento ayuntamiento,
                                const QString &ficheroLog, const QString &plantillaHijo)
{
    const QString trozo = leerPlantillaHijo(plantillaHijo);
    if (trozo.trimmed().isEmpty())
        escribirLog(Errores,
                    QStringLiteral("No se puede leer la plantilla de los hijos %1: sus apartados "
                                   "quedan en blanco")
                        .arg(plantillaHijo),
                    ficheroLog, __FILE__, __func__, __LINE__);

    // The woman's answers and the children's groups, each answer using up one
    // entry of its key.
    mapaMarcadores valores;
    QMap<QString, QList<objetoAuxiliar::datosEvaluacionInicial>> hijos;
    for (const auto &r : qAsConst(respuestas)) {
        if (!vigente(r))
            continue;
        const bool deHijo = !r.nombre_hijo.isEmpty();
        const QString clave = (deHijo ? QStringLiteral("H") : QString()) + r.indice_plan.toUpper();
        if (!claves.contains(clave))
            continue;
        if (deHijo) {
            hijos[r.nombre_hijo] << r;
        } else {
            const QString marca = QStringLiteral("$R") + clave + QLatin1Char('$');
            if (!valores.contains(marca))
                valores.insert(marca, QStringLiteral("- ") + r.valor);
        }
        claves.removeOne(clave);
    }

    // Names by their UTF-16 code units: capitals first, accented letters last.
    QStringList nombres = hijos.keys();
    std::sort(nombres.begin(), nombres.end());
    const int escritos = trozo.trimmed().isEmpty() ? 0 : qMin(int(nombres.size()), ranurasHijos);
    // Slots of no child get a blank; with more children than slots none is left.
    if (nombres.size() <= ranurasHijos || escritos == 0)
        for (int i = escritos; i < ranurasHijos; ++i)
            valores.insert(QStringLiteral("$RH%1$").arg(i), QStringLiteral(" "));
    for (const QString &c : qAsConst(claves)) {
        const QString marca = QStringLiteral("$R") + c + QLatin1Char('$');
        if (!valores.contains(marca))
            valores.insert(marca, QString());
    }

    marcoDocumento marco(ruta, QStringLiteral(":/datos/EvaluacionInicial/evaluacionInicial.docx"),
                         ayuntamiento);
    const codigoExportacion abierto = marco.abrir();
    if (abierto != Exportacion_Correcta)
        return abierto;
    std::string texto = marco.motor().getTextoDocumento();
    // The woman's placeholders and the spare slots first, in one pass over the
    // template; then each child's section into its own slot, so that nothing
    // typed is searched again.
    reemplazarMarcadores(texto, valores);
    for (int i = 0; i < escritos; ++i) {
        const QString &nombre = nombres.at(i);
        const std::string seccion
            = generarTextoHijo(trozo, nombre, hijos.value(nombre), claves).toStdString();
        const std::string ranura = literalRanura(i);
        const size_t donde = texto.find(ranura);
        if (donde != std::string::npos)
            texto.replace(donde, ranura.size(), seccion);
    }
    marco.motor().setTextoDocumento(texto);
    return marco.terminar();
}
