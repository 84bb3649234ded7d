#ifndef SERVIDORHTTPPRUEBA_H
#define SERVIDORHTTPPRUEBA_H

// Servidor HTTP mínimo en 127.0.0.1 para las pruebas: guarda cada petición
// completa y contesta lo que diga el manejador (o no contesta nunca).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>

struct peticionHttp
{
    QByteArray metodo;
    QByteArray objetivo; // ruta y consulta tal como llegan
    QList<QPair<QByteArray, QByteArray>> cabeceras;
    QByteArray cuerpo;

    QByteArray cabecera(const QByteArray &nombre) const; // sin distinguir mayúsculas
    QUrl url() const;                                    // objetivo como URL relativa
};

struct respuestaHttp
{
    int estado = 200;
    QByteArray cuerpo;
    QList<QPair<QByteArray, QByteArray>> cabeceras;
    bool sinRespuesta = false; // deja la conexión abierta sin contestar
};

class servidorHttpPrueba
{
public:
    using manejador = std::function<respuestaHttp(const peticionHttp &)>;

    explicit servidorHttpPrueba(manejador m = {});
    ~servidorHttpPrueba();

    void setManejador(manejador m) { atender = std::move(m); }
    // "http://127.0.0.1:<puerto>"
    QString direccion() const;
    quint16 puerto() const { return servidor.serverPort(); }
    void cerrar();

    QList<peticionHttp> peticiones;

private:
    void nuevaConexion();

    QTcpServer servidor;
    manejador atender;
};

// Partes de un cuerpo multipart/form-data: cabeceras en bruto (hasta la línea
// en blanco) y cuerpo de cada parte, en orden. Vacío si no se puede leer.
struct parteMultipart
{
    QByteArray cabeceras;
    QByteArray cuerpo;
};
QList<parteMultipart> partesMultipart(const peticionHttp &peticion);

#endif // SERVIDORHTTPPRUEBA_H
