#include "plataforma/servidorFabricante.h"

#include <QUrlQuery>

namespace servidorFabricante {

namespace {
QString base;
int limiteMs = 30000;
} // namespace

void setDireccionBase(const QString &direccion)
{
    base = direccion.trimmed();
}

QString direccionBase()
{
    return base;
}

bool configurado()
{
    const QUrl url(base, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

QUrl direccion(const QString &ruta, const QList<QPair<QString, QString>> &parametros)
{
    if (!configurado())
        return QUrl();
    QString texto = base;
    while (texto.endsWith(QLatin1Char('/')))
        texto.chop(1);
    QUrl url(texto + QStringLiteral("/sw/") + ruta);
    if (!parametros.isEmpty()) {
        QUrlQuery consulta;
        consulta.setQueryItems(parametros);
        url.setQuery(consulta);
    }
    return url;
}

void setTiempoMaximo(int milisegundos)
{
    limiteMs = milisegundos > 0 ? milisegundos : 30000;
}

int tiempoMaximo()
{
    return limiteMs;
}

QNetworkRequest peticion(const QUrl &url)
{
    QNetworkRequest p(url);
    p.setTransferTimeout(limiteMs);
    return p;
}

} // namespace servidorFabricante
