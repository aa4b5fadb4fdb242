#include "ComputerAddress.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace ComputerAddress {

bool isValid(const QString &address)
{
    if (QHostAddress(address).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        return !address.contains(QLatin1Char('%')); // no scoped IPv6 literal
    static const QRegularExpression hostName(
        QStringLiteral("^[A-Za-z0-9][A-Za-z0-9-]{0,62}(\\.[A-Za-z0-9][A-Za-z0-9-]{0,62})*$"));
    return address.size() <= 253 && hostName.match(address).hasMatch();
}

} // namespace ComputerAddress
