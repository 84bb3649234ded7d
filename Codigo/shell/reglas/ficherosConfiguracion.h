#ifndef FICHEROSCONFIGURACION_H
#define FICHEROSCONFIGURACION_H

// The installation file config.xml read into its values, apart from the
// controller that applies them, so that it can be checked (and fed hostile
// files) as a plain function of its bytes. The file is read as every
// configuration file is (core/xmlSeguro.h): a DTD, entity declarations, deep
// nesting or an oversized file make it malformed.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/objetoAuxiliar.h"
#include "core/xmlSeguro.h"

namespace ficherosConfiguracion {

// The parameter code of the development installation, also config.xml's
// default: the only installation allowed the public development keys.
QString codigoDesarrollo(); // "000000000000"

struct datosConfig
{
    // Kind 1, "Desarrollo" and codigoDesarrollo() unless the file names others.
    objetoAuxiliar::datosAyuntamiento instalacion;
    // Whether codigoAyuntamiento came from the file (a non-empty element)
    // rather than from the default.
    bool codigoIndicado = false;
    // Deciphered with the field cipher's configuration mode; empty when absent.
    QString urlDB, nameDB, userDB, passwordDB;
    QString servidorActualizaciones;
    // The first names (upper case) by which the closures list names the
    // morning social worker, the afternoon one and the coordinator; empty
    // when not given, and an empty one stands for nobody.
    QStringList nombresBajas{QString(), QString(), QString()};
};

enum class Resultado {
    Correcto,
    XmlNoValido, // not well-formed, or refused; the detail says why
    TipoNoValido // an installation kind outside 0 to 3
};

// The values of a parsed config.xml. The enciphered values need the keys set
// (core/cifrado.h); without them they read empty. Every child element of the
// root is taken by name, whatever the root's name; an empty element leaves
// its default, a later element of the same name wins, others are skipped.
Resultado interpretarConfig(const xmlSeguro::Documento &documento, datosConfig *datos);

// Parses and interprets config.xml's bytes. *detalle gets the parser's
// Spanish description of a malformed file.
Resultado leerConfig(const QByteArray &contenido, datosConfig *datos, QString *detalle = nullptr);

// Whether the public development keys may run with this config.xml: only
// when it names the development installation's code itself. A missing or empty
// code falls back to that code, but a file without it may well name a real
// municipality, whose data would then be stored under public keys.
bool admiteClavesDesarrollo(const datosConfig &datos);

// Whether a font size from settings.xml or the settings form can be used:
// smaller ones leave every window unreadable, larger ones do not fit a screen.
constexpr int fuenteMinima = 6;
constexpr int fuenteMaxima = 32;
bool fuenteValida(int puntos);

} // namespace ficherosConfiguracion

#endif // FICHEROSCONFIGURACION_H
