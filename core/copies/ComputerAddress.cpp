/*
 * Accepts an address that is either an IP literal or a dotted host name, and picks the message for
 * one that is neither. The refusal starts from the same validity check, so it gives a text only
 * for an address that the check turns down.
 */
#include "ComputerAddress.h"

#include "Strings.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace ComputerAddress {

namespace {

constexpr int longestName = 253;

} // namespace

bool isValid(const QString &address)
{
    if (QHostAddress(address).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
        return !address.contains(QLatin1Char('%')); // no scoped IPv6 literal
    // One leading character and up to 62 more limit each label to 63 characters.
    static const QRegularExpression hostName(
        QStringLiteral("^[A-Za-z0-9][A-Za-z0-9-]{0,62}(\\.[A-Za-z0-9][A-Za-z0-9-]{0,62})*$"));
    return address.size() <= longestName && hostName.match(address).hasMatch();
}

QString refusal(const QString &address)
{
    if (isValid(address))
        return {};
    if (address.isEmpty() || address == Strings::EnterIPAddressStr())
        return Strings::AddressNotTypedStr();
    // The first reason that fits wins, so "-a@b" is refused as an option and not for its user
    // part.
    if (address.startsWith(QLatin1Char('-')))
        return Strings::AddressOptionStr();
    if (address.contains(QLatin1Char('@')))
        return Strings::AddressWithUserStr();
    if (address.size() > longestName)
        return Strings::AddressTooLongStr().arg(longestName);
    if (address.contains(QLatin1Char(':')) || address.contains(QLatin1Char('/')))
        return Strings::AddressWithPortOrPathStr();
    return Strings::AddressCharactersStr();
}

} // namespace ComputerAddress
