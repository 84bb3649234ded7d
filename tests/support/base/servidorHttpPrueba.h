#ifndef SERVIDORHTTPPRUEBA_H
#define SERVIDORHTTPPRUEBA_H

// A small HTTP(S) server on 127.0.0.1 for the tests: it keeps every complete
// request and answers what its handler says (or never answers).
//
// By default it speaks HTTPS with a certificate for 127.0.0.1 made when the
// test runs, which this test process alone trusts (it is added to the
// process's default TLS configuration, never to the system's). The other
// modes serve plain HTTP, or HTTPS with a certificate the client must refuse.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>

struct peticionHttp
{
    QByteArray metodo;
    QByteArray objetivo; // path and query as they arrive
    QList<QPair<QByteArray, QByteArray>> cabeceras;
    QByteArray cuerpo;

    QByteArray cabecera(const QByteArray &nombre) const; // case-insensitive
    QUrl url() const;                                    // objetivo as a relative URL
};

struct respuestaHttp
{
    int estado = 200;
    QByteArray cuerpo;
    QList<QPair<QByteArray, QByteArray>> cabeceras;
    bool sinRespuesta = false; // leaves the connection open without answering
};

// A self-signed certificate and its key, made with OpenSSL when asked for.
struct certificadoPrueba
{
    QSslCertificate certificado;
    QSslKey clave;
};

// A new certificate for nombre (an IP address or a host name), valid from an
// hour ago for a day. Not trusted by anyone.
certificadoPrueba crearCertificadoPrueba(const QString &nombre);

// The certificate for 127.0.0.1 that this process trusts: made and added to
// the process's default TLS configuration on the first call.
const certificadoPrueba &certificadoConfiable();

class servidorHttpPrueba
{
public:
    enum class modo {
        Https,            // trusted certificate for 127.0.0.1
        Http,             // plain HTTP
        HttpsNoConfiable, // a certificate for 127.0.0.1 nobody trusts
        HttpsOtroNombre,  // a trusted certificate for another host name
    };
    using manejador = std::function<respuestaHttp(const peticionHttp &)>;

    // For the tests' requests to this server: a time limit that no machine,
    // however busy, reaches on 127.0.0.1, and how long a test waits for a
    // request to end (longer, so that the limit ends one that hangs).
    static constexpr int limiteHolgado = 60000;
    static constexpr int esperaMaxima = 2 * limiteHolgado;

    explicit servidorHttpPrueba(manejador m = {}, modo tipo = modo::Https);
    ~servidorHttpPrueba();

    void setManejador(manejador m) { atender = std::move(m); }
    // "https://127.0.0.1:<port>" ("http://" in the plain mode)
    QString direccion() const;
    quint16 puerto() const { return servidor.serverPort(); }
    void cerrar();

    QList<peticionHttp> peticiones;
    // TLS handshakes that failed (the client refused the certificate).
    int negociacionesFallidas = 0;

private:
    class servidorTcp : public QTcpServer
    {
    public:
        bool tls = false;
        certificadoPrueba certificado;
        std::function<void()> alFallar;

    protected:
        void incomingConnection(qintptr descriptor) override;
    };

    void nuevaConexion();

    servidorTcp servidor;
    manejador atender;
};

// The parts of a multipart/form-data body: raw headers (up to the blank
// line) and body of each part, in order. Empty when it cannot be read.
struct parteMultipart
{
    QByteArray cabeceras;
    QByteArray cuerpo;
};
QList<parteMultipart> partesMultipart(const peticionHttp &peticion);

#endif // SERVIDORHTTPPRUEBA_H
