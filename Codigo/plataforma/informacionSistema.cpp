/*
 * Gathers data about the computer and its system from Qt's system, path and network queries. Each
 * function asks on its own, and no state is shared between them. textosArranque calls the others
 * and joins each value to a fixed English label, one text per start-up log line. It then adds one
 * text per address that interfacesIPv4 returns.
 */
#include "plataforma/informacionSistema.h"

#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QSysInfo>

namespace informacionSistema {

QString nombreHost()
{
    return QSysInfo::machineHostName();
}

QString idMaquina()
{
    // Read as text: whatever follows a zero byte does not count.
    return QString::fromUtf8(QSysInfo::machineUniqueId().constData());
}

QString nombreUsuarioEquipo()
{
    // The user's name is taken from the first home location as whatever follows its last '/', e.g.
    // "/home/usuario" gives "usuario"; a path ending in '/' would give an empty name.
    const QStringList casas = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
    // With no home location known, the answer is empty rather than an error.
    if (casas.isEmpty())
        return QString();
    return casas.first().split(QLatin1Char('/')).last();
}

QString tipoSistema()
{
    return QSysInfo::productType();
}

QString versionSistema()
{
    return QSysInfo::productVersion();
}

QString nombreSistema()
{
    return QSysInfo::prettyProductName();
}

QString arquitectura()
{
    return QSysInfo::currentCpuArchitecture();
}

QList<interfazRed> interfacesIPv4()
{
    QList<interfazRed> lista;
    // Only this exact address is skipped as loopback; other 127.x.x.x addresses are kept.
    const QHostAddress bucleLocal(QStringLiteral("127.0.0.1"));
    for (const QNetworkInterface &interfaz : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entrada : interfaz.addressEntries()) {
            const QHostAddress ip = entrada.ip();
            // Entries with a null address, the loopback address or an IPv6 address are left out.
            if (ip.isNull() || ip == bucleLocal || ip.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            // One entry per address, so an interface with two IPv4 addresses shows twice with the
            // same name and hardware address.
            lista.append({interfaz.name(), ip.toString(), interfaz.hardwareAddress()});
        }
    }
    return lista;
}

QStringList textosArranque(const QString &textoVersion)
{
    // The order here is the order of the log's start-up lines.
    QStringList textos{
        QStringLiteral(" --- Settings STARTED --- "),
        QStringLiteral("Software Version:") + textoVersion,
        QStringLiteral("Machine Host:") + nombreHost(),
        QStringLiteral("Machine Id:") + idMaquina(),
        QStringLiteral("Machine Name:") + nombreUsuarioEquipo(),
        QStringLiteral("Machine OS Name:") + nombreSistema(),
        QStringLiteral("Machine OS Version:") + versionSistema(),
        QStringLiteral("Machine OS Arch:") + arquitectura(),
    };
    // An interface with no IPv4 address gets no line at all.
    for (const interfazRed &i : interfacesIPv4())
        textos.append(QStringLiteral("Machine Interface:") + i.nombre
                      + QStringLiteral(" - Machine IP Address:") + i.direccion
                      + QStringLiteral(" - Machine MAC Address::") + i.hardware);
    return textos;
}

} // namespace informacionSistema
