#include "exchange/reglas/resultadoImportacion.h"

#include <QAbstractItemModel>

namespace resultadoImportacion {

int tablaTextos::filaHoja(int indice) const
{
    return indice >= 0 && indice < filasHoja.size() ? filasHoja.at(indice) : indice + 2;
}

QString tablaTextos::texto(int fila, int columna) const
{
    if (fila < 0 || fila >= filas.size())
        return QString();
    return filas.at(fila).value(columna);
}

bool filaEnBlanco(const QStringList &fila)
{
    for (const QString &texto : fila)
        for (const QChar c : texto)
            if (!c.isSpace())
                return false;
    return true;
}

tablaTextos textosModelo(const QAbstractItemModel *modelo)
{
    tablaTextos tabla;
    if (!modelo)
        return tabla;
    tabla.presente = true;
    const int columnas = modelo->columnCount();
    for (int c = 0; c < columnas; ++c)
        tabla.cabeceras.append(modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    const int filas = modelo->rowCount();
    tabla.filas.reserve(filas);
    for (int f = 0; f < filas; ++f) {
        QStringList fila;
        fila.reserve(columnas);
        for (int c = 0; c < columnas; ++c)
            fila.append(modelo->data(modelo->index(f, c), Qt::DisplayRole).toString());
        tabla.filas.append(fila);
        const QVariant filaHoja = modelo->headerData(f, Qt::Vertical, rolFilaHoja);
        tabla.filasHoja.append(filaHoja.isValid() ? filaHoja.toInt() : f + 2);
    }
    return tabla;
}

int resultadoLectura::contar(filaInforme::Tipo tipo) const
{
    int n = 0;
    for (const filaInforme &f : informe)
        if (f.tipo == tipo)
            ++n;
    return n;
}

QString referenciaId(quint64 id)
{
    return QStringLiteral("ID ") + QString::number(id);
}

QString referenciaExpediente(const QString &numero)
{
    const QString recortado = numero.trimmed();
    return recortado.isEmpty() ? QStringLiteral("Expediente vacío")
                               : QStringLiteral("Expediente ") + recortado;
}

QString textoFila(const filaInforme &fila)
{
    QString texto = QStringLiteral("Hoja %1, fila %2").arg(fila.hoja).arg(fila.fila);
    if (!fila.referencia.isEmpty())
        texto += QStringLiteral(" (%1)").arg(fila.referencia);
    return texto + QStringLiteral(": ") + fila.motivo;
}

generadorIds::generadorIds(QSet<quint64> ocupados, std::function<qint64()> reloj)
    : ocupados(std::move(ocupados))
    , reloj(std::move(reloj))
{ }

quint64 generadorIds::siguiente()
{
    const qint64 ahora = reloj ? reloj() : 0;
    quint64 id = qMax(ahora > 0 ? quint64(ahora) : quint64(1), ultimo + 1);
    while (ocupados.contains(id))
        ++id;
    ultimo = id;
    ocupados.insert(id);
    return id;
}

} // namespace resultadoImportacion
