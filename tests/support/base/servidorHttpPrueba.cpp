#include "servidorHttpPrueba.h"

#include <QHostAddress>
#include <QTcpSocket>

QByteArray peticionHttp::cabecera(const QByteArray &nombre) const
{
    for (const auto &c : cabeceras)
        if (c.first.compare(nombre, Qt::CaseInsensitive) == 0)
            return c.second;
    return QByteArray();
}

QUrl peticionHttp::url() const
{
    return QUrl(QString::fromLatin1(objetivo));
}

servidorHttpPrueba::servidorHttpPrueba(manejador m)
    : atender(std::move(m))
{
    QObject::connect(&servidor, &QTcpServer::newConnection, [this] { nuevaConexion(); });
    servidor.listen(QHostAddress::LocalHost, 0);
}

servidorHttpPrueba::~servidorHttpPrueba()
{
    cerrar();
}

QString servidorHttpPrueba::direccion() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(servidor.serverPort());
}

void servidorHttpPrueba::cerrar()
{
    servidor.close();
    for (QTcpSocket *s : servidor.findChildren<QTcpSocket *>())
        s->abort();
}

void servidorHttpPrueba::nuevaConexion()
{
    while (QTcpSocket *s = servidor.nextPendingConnection()) {
        auto *leido = new QByteArray;
        QObject::connect(s, &QObject::destroyed, [leido] { delete leido; });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, leido] {
            leido->append(s->readAll());
            const int fin = leido->indexOf("\r\n\r\n");
            if (fin < 0)
                return;
            peticionHttp p;
            const QList<QByteArray> lineas = leido->left(fin).split('\n');
            const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
            p.metodo = primera.value(0);
            p.objetivo = primera.value(1);
            for (int i = 1; i < lineas.size(); ++i) {
                const QByteArray l = lineas.at(i).trimmed();
                const int dos = l.indexOf(':');
                if (dos > 0)
                    p.cabeceras.append({l.left(dos).trimmed(), l.mid(dos + 1).trimmed()});
            }
            const int largo = p.cabecera("Content-Length").toInt();
            if (leido->size() < fin + 4 + largo)
                return; // falta cuerpo
            p.cuerpo = leido->mid(fin + 4, largo);
            leido->remove(0, fin + 4 + largo);
            peticiones.append(p);

            const respuestaHttp r = atender ? atender(p) : respuestaHttp{};
            if (r.sinRespuesta)
                return;
            QByteArray salida = "HTTP/1.1 " + QByteArray::number(r.estado) + " Estado\r\n";
            for (const auto &c : r.cabeceras)
                salida += c.first + ": " + c.second + "\r\n";
            salida += "Content-Length: " + QByteArray::number(r.cuerpo.size()) + "\r\n";
            salida += "Connection: close\r\n\r\n";
            salida += r.cuerpo;
            s->write(salida);
            s->disconnectFromHost();
        });
    }
}

QList<parteMultipart> partesMultipart(const peticionHttp &peticion)
{
    const QByteArray tipo = peticion.cabecera("Content-Type");
    const int b = tipo.indexOf("boundary=");
    if (b < 0)
        return {};
    QByteArray frontera = tipo.mid(b + 9);
    if (frontera.startsWith('"') && frontera.endsWith('"'))
        frontera = frontera.mid(1, frontera.size() - 2);
    const QByteArray separador = "--" + frontera;

    QList<parteMultipart> partes;
    const QByteArray &c = peticion.cuerpo;
    int pos = c.indexOf(separador);
    while (pos >= 0) {
        int inicio = pos + separador.size();
        if (c.mid(inicio, 2) == "--")
            break;   // cierre
        inicio += 2; // CRLF tras el separador
        const int siguiente = c.indexOf("\r\n" + separador, inicio);
        if (siguiente < 0)
            return {};
        const QByteArray bloque = c.mid(inicio, siguiente - inicio);
        const int blanco = bloque.indexOf("\r\n\r\n");
        if (blanco < 0)
            return {};
        partes.append({bloque.left(blanco), bloque.mid(blanco + 4)});
        pos = siguiente + 2;
    }
    return partes;
}
