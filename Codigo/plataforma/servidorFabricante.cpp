/*
 * Keeps the maker server's base address and request time limit in file-scope variables that every
 * function here shares. setDireccionBase must run first, or configurado is false and direccion
 * gives an empty URL. direccion builds URLs only from an https base. peticion turns such a URL
 * into a request with that limit, checked TLS and no redirects.
 */
#include "plataforma/servidorFabricante.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrlQuery>

namespace servidorFabricante {

namespace {
QString base;
// 30000 ms applies until setTiempoMaximo changes it.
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

namespace {
bool direccionConEsquema(const char *esquema)
{
    const QUrl url(base, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
        && url.scheme().compare(QLatin1String(esquema), Qt::CaseInsensitive) == 0;
}
} // namespace

bool configurado()
{
    return direccionConEsquema("https");
}

bool direccionInsegura()
{
    return direccionConEsquema("http");
}

QString textoDireccionInsegura()
{
    return QStringLiteral(
               "La dirección del servidor del fabricante (%1) no usa HTTPS. Por seguridad no se "
               "buscan actualizaciones ni se envía el feedback por una conexión sin cifrar: la "
               "dirección de config.xml tiene que empezar por https://.")
        .arg(base);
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
        // Query items keep the order given, and repeated names stay repeated.
        consulta.setQueryItems(parametros);
        url.setQuery(consulta);
    }
    return url;
}

void setTiempoMaximo(int milisegundos)
{
    // Zero or a negative value puts back the 30000 ms default.
    limiteMs = milisegundos > 0 ? milisegundos : 30000;
}

int tiempoMaximo()
{
    return limiteMs;
}

QNetworkRequest peticion(const QUrl &url)
{
    QNetworkRequest p(url);
    // Qt aborts the transfer when no data moves for this many milliseconds.
    p.setTransferTimeout(limiteMs);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    p.setSslConfiguration(tls);
    // A redirect is never followed: it could lead to plain HTTP.
    p.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return p;
}

} // namespace servidorFabricante
