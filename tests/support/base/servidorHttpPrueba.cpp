#include "servidorHttpPrueba.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

// Builds the extension from its text form with the certificate as its own issuer, as a self-signed
// certificate needs, then appends it. The local extension is freed because X509_add_ext stores its
// own copy.
bool anadirExtension(X509 *certificado, int nid, const char *valor)
{
    X509V3_CTX contexto;
    X509V3_set_ctx_nodb(&contexto);
    X509V3_set_ctx(&contexto, certificado, certificado, nullptr, nullptr, 0);
    X509_EXTENSION *e = X509V3_EXT_conf_nid(nullptr, &contexto, nid, valor);
    if (!e)
        return false;
    const bool correcto = X509_add_ext(certificado, e, -1) == 1;
    X509_EXTENSION_free(e);
    return correcto;
}

// Runs a PEM writer into a memory BIO and copies the bytes out before the BIO is freed; any writer
// result other than 1 gives an empty array.
QByteArray pem(const std::function<int(BIO *)> &escribir)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!bio || escribir(bio.get()) != 1)
        return QByteArray();
    char *datos = nullptr;
    const long largo = BIO_get_mem_data(bio.get(), &datos);
    return QByteArray(datos, int(largo));
}

} // namespace

certificadoPrueba crearCertificadoPrueba(const QString &nombre)
{
    certificadoPrueba resultado;
    // An EC key on curve P-256. If making the key or the certificate fails, an empty
    // certificadoPrueba is returned.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> clave(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> c(X509_new(), X509_free);
    if (!clave || !c)
        return resultado;
    unsigned char serie[16];
    RAND_bytes(serie, sizeof serie);
    serie[0] &= 0x7f; // a positive serial number
    BIGNUM *numero = BN_bin2bn(serie, sizeof serie, nullptr);
    BN_to_ASN1_INTEGER(numero, X509_get_serialNumber(c.get()));
    BN_free(numero);
    // The value 2 stands for X.509 version 3, which extensions require. The certificate is valid
    // from one hour before now until 24 hours after.
    X509_set_version(c.get(), 2);
    X509_gmtime_adj(X509_getm_notBefore(c.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c.get()), 24 * 3600);
    X509_set_pubkey(c.get(), clave.get());
    const QByteArray cn = nombre.toUtf8();
    X509_NAME *sujeto = X509_get_subject_name(c.get());
    X509_NAME_add_entry_by_txt(sujeto, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>(cn.constData()), -1, -1, 0);
    // Issuer equals subject, so the certificate is self-signed.
    X509_set_issuer_name(c.get(), sujeto);
    const QByteArray alternativo = (QHostAddress(nombre).isNull() ? "DNS:" : "IP:") + cn;
    // Marked as a CA, so adding it to the trusted CA list lets it vouch for itself. Any failure
    // here returns the empty result.
    if (!anadirExtension(c.get(), NID_subject_alt_name, alternativo.constData())
        || !anadirExtension(c.get(), NID_basic_constraints, "critical,CA:TRUE")
        || X509_sign(c.get(), clave.get(), EVP_sha256()) <= 0)
        return resultado;
    // Both parts reach Qt as PEM text; the private key is written unencrypted.
    resultado.certificado
        = QSslCertificate(pem([&](BIO *b) { return PEM_write_bio_X509(b, c.get()); }));
    resultado.clave = QSslKey(pem([&](BIO *b) {
                                  return PEM_write_bio_PrivateKey(b, clave.get(), nullptr, nullptr,
                                                                  0, nullptr, nullptr);
                              }),
                              QSsl::Ec);
    return resultado;
}

const certificadoPrueba &certificadoConfiable()
{
    // Made once per process. On first use its certificate is added to the default SSL
    // configuration's CA list, so sockets created after that trust a server using it.
    static const certificadoPrueba certificado = [] {
        const certificadoPrueba c = crearCertificadoPrueba(QStringLiteral("127.0.0.1"));
        QSslConfiguration configuracion = QSslConfiguration::defaultConfiguration();
        configuracion.addCaCertificate(c.certificado);
        QSslConfiguration::setDefaultConfiguration(configuracion);
        return c;
    }();
    return certificado;
}

void servidorHttpPrueba::servidorTcp::incomingConnection(qintptr descriptor)
{
    // Plain HTTP keeps QTcpServer's own socket handling.
    if (!tls) {
        QTcpServer::incomingConnection(descriptor);
        return;
    }
    // Parented to the server so that cerrar can find and abort it; a descriptor that cannot be
    // adopted is dropped.
    auto *s = new QSslSocket(this);
    if (!s->setSocketDescriptor(descriptor)) {
        delete s;
        return;
    }
    s->setLocalCertificate(certificado.certificado);
    s->setPrivateKey(certificado.clave);
    s->setProtocol(QSsl::TlsV1_2OrLater);
    // Only errors that occur before the handshake completes count as failed negotiations; errors
    // on an already encrypted socket are ignored.
    QObject::connect(s, &QAbstractSocket::errorOccurred, s,
                     [this, s](QAbstractSocket::SocketError) {
                         if (!s->isEncrypted() && alFallar)
                             alFallar();
                     });
    // Queued before the handshake starts, so nextPendingConnection hands it out at once; readyRead
    // on it then reports decrypted data only.
    addPendingConnection(s);
    s->startServerEncryption();
}

QByteArray peticionHttp::cabecera(const QByteArray &nombre) const
{
    // Header names are compared without regard to case. The first match wins, and a missing header
    // gives an empty array.
    for (const auto &c : cabeceras)
        if (c.first.compare(nombre, Qt::CaseInsensitive) == 0)
            return c.second;
    return QByteArray();
}

QUrl peticionHttp::url() const
{
    // The request target as sent, read as Latin-1; for example "/a?b=1" gives a relative URL with
    // a query.
    return QUrl(QString::fromLatin1(objetivo));
}

servidorHttpPrueba::servidorHttpPrueba(manejador m, modo tipo)
    : atender(std::move(m))
{
    switch (tipo) {
    case modo::Http: break;
    case modo::Https:
        servidor.tls = true;
        servidor.certificado = certificadoConfiable();
        break;
    case modo::HttpsNoConfiable:
        servidor.tls = true;
        servidor.certificado = crearCertificadoPrueba(QStringLiteral("127.0.0.1"));
        break;
    // The certificate names a host other than the address the client connects to, yet it is
    // trusted, so only the host-name check can reject it.
    case modo::HttpsOtroNombre: {
        servidor.tls = true;
        servidor.certificado = crearCertificadoPrueba(QStringLiteral("otro.invalid"));
        certificadoConfiable(); // the process's trust is set up before it is added to
        QSslConfiguration configuracion = QSslConfiguration::defaultConfiguration();
        configuracion.addCaCertificate(servidor.certificado.certificado);
        QSslConfiguration::setDefaultConfiguration(configuracion);
        break;
    }
    }
    // Every handshake failure reported by servidorTcp adds one to negociacionesFallidas.
    servidor.alFallar = [this] { ++negociacionesFallidas; };
    QObject::connect(&servidor, &QTcpServer::newConnection, [this] { nuevaConexion(); });
    // Port 0 lets the system choose a free port, which direccion reports.
    servidor.listen(QHostAddress::LocalHost, 0);
}

servidorHttpPrueba::~servidorHttpPrueba()
{
    cerrar();
}

QString servidorHttpPrueba::direccion() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(servidor.tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(servidor.serverPort());
}

void servidorHttpPrueba::cerrar()
{
    servidor.close();
    // Closing stops new connections. The open sockets, all of which are children of the server,
    // are aborted without flushing pending replies.
    for (QTcpSocket *s : servidor.findChildren<QTcpSocket *>())
        s->abort();
}

void servidorHttpPrueba::nuevaConexion()
{
    while (QTcpSocket *s = servidor.nextPendingConnection()) {
        // Each socket gets its own heap buffer, deleted along with the socket, because the
        // readyRead lambda keeps it across calls.
        auto *leido = new QByteArray;
        QObject::connect(s, &QObject::destroyed, [leido] { delete leido; });
        // A socket deletes itself once either side closes the connection.
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, leido] {
            leido->append(s->readAll());
            // Nothing is parsed until the blank line that ends the headers arrives; partial input
            // stays in the buffer.
            const int fin = leido->indexOf("\r\n\r\n");
            if (fin < 0)
                return;
            peticionHttp p;
            const QList<QByteArray> lineas = leido->left(fin).split('\n');
            // For example the request line "POST /x HTTP/1.1" gives method POST and target /x.
            const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
            p.metodo = primera.value(0);
            p.objetivo = primera.value(1);
            for (int i = 1; i < lineas.size(); ++i) {
                const QByteArray l = lineas.at(i).trimmed();
                const int dos = l.indexOf(':');
                // Lines with no colon, or starting with one, are skipped; names and values are
                // trimmed.
                if (dos > 0)
                    p.cabeceras.append({l.left(dos).trimmed(), l.mid(dos + 1).trimmed()});
            }
            // A missing or non-numeric Content-Length counts as 0. For example, headers ending at
            // fin 100 with length 20 need 124 buffered bytes.
            const int largo = p.cabecera("Content-Length").toInt();
            if (leido->size() < fin + 4 + largo)
                return; // body still missing
            p.cuerpo = leido->mid(fin + 4, largo);
            leido->remove(0, fin + 4 + largo);
            // The request is recorded before the handler runs, so a test sees it even when no
            // reply is sent.
            peticiones.append(p);

            // Without a handler, a default respuestaHttp is sent. sinRespuesta leaves the
            // connection open with nothing written.
            const respuestaHttp r = atender ? atender(p) : respuestaHttp{};
            if (r.sinRespuesta)
                return;
            // The reason phrase is fixed. After the handler's own headers, Content-Length is
            // computed from the body and Connection: close is added.
            QByteArray salida = "HTTP/1.1 " + QByteArray::number(r.estado) + " Estado\r\n";
            for (const auto &c : r.cabeceras)
                salida += c.first + ": " + c.second + "\r\n";
            salida += "Content-Length: " + QByteArray::number(r.cuerpo.size()) + "\r\n";
            salida += "Connection: close\r\n\r\n";
            salida += r.cuerpo;
            s->write(salida);
            // Closing after the write ends the exchange, and disconnected then deletes the socket.
            s->disconnectFromHost();
        });
    }
}

// Splits a multipart body at the boundary named in Content-Type into each part's headers and
// content; any malformed part makes the whole result empty.
QList<parteMultipart> partesMultipart(const peticionHttp &peticion)
{
    const QByteArray tipo = peticion.cabecera("Content-Type");
    const int b = tipo.indexOf("boundary=");
    if (b < 0)
        return {};
    // The boundary is everything after "boundary=", with surrounding quotes removed; for example
    // boundary="xyz" gives the separator --xyz.
    QByteArray frontera = tipo.mid(b + 9);
    if (frontera.startsWith('"') && frontera.endsWith('"'))
        frontera = frontera.mid(1, frontera.size() - 2);
    const QByteArray separador = "--" + frontera;

    QList<parteMultipart> partes;
    const QByteArray &c = peticion.cuerpo;
    int pos = c.indexOf(separador);
    while (pos >= 0) {
        int inicio = pos + separador.size();
        // "--" right after a separator marks the closing boundary and ends the loop; otherwise a
        // CRLF is assumed and skipped.
        if (c.mid(inicio, 2) == "--")
            break;   // closing one
        inicio += 2; // CRLF after the boundary
        // A part ends at a CRLF followed by the next separator. That CRLF belongs to the boundary,
        // not to the part's content.
        const int siguiente = c.indexOf("\r\n" + separador, inicio);
        if (siguiente < 0)
            return {};
        const QByteArray bloque = c.mid(inicio, siguiente - inicio);
        const int blanco = bloque.indexOf("\r\n\r\n");
        if (blanco < 0)
            return {};
        partes.append({bloque.left(blanco), bloque.mid(blanco + 4)});
        // Moves pos past the CRLF so that it points at the next separator.
        pos = siguiente + 2;
    }
    return partes;
}
