/*
 * Finds this computer's IPv4 addresses by joining two sources: the kernel's routing table gives an
 * interface name, and Qt gives the addresses of that interface. Both public functions read the
 * system afresh at each call and share one IPv4 filter.
 */
#include "NetworkAddresses.h"

#include <QFile>
#include <QNetworkInterface>

namespace {

QStringList ipv4Addresses(const QNetworkInterface &interface)
{
    QStringList result;
    for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
            result.append(entry.ip().toString());
    }
    return result;
}

// The kernel's routing table names the interface of the default route
// (destination 00000000).
QString defaultRouteInterface()
{
    QFile routes(QStringLiteral("/proc/net/route"));
    if (!routes.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    routes.readLine(); // column headings
    while (!routes.atEnd()) {
        // The columns are padded and tab separated; simplified() leaves single spaces, so
        // "eth0\t00000000\t..." splits into the name, fields[0], and the destination, fields[1].
        const QList<QByteArray> fields = routes.readLine().simplified().split(' ');
        if (fields.size() > 1 && fields[1] == "00000000")
            return QString::fromLatin1(fields[0]);
    }
    return {};
}

} // namespace

namespace NetworkAddresses {

QString mainAddress()
{
    const QString name = defaultRouteInterface();
    if (name.isEmpty())
        return {};
    // value(0) gives an empty string when the interface has no IPv4 address.
    return ipv4Addresses(QNetworkInterface::interfaceFromName(name)).value(0);
}

QStringList allAddresses()
{
    QStringList result;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsUp))
            result += ipv4Addresses(interface);
    }
    return result;
}

} // namespace NetworkAddresses
