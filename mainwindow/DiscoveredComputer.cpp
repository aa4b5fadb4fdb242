/*
 * Turns a resolved service into one row of three cells, or into nothing. The announced addresses
 * are first cut down to the usable ones, then each of those, not only the first, is checked
 * against the listed rows and this computer. Nothing is stored here, so a repeated announcement is
 * noticed only once `listed` holds the earlier row.
 */
#include "DiscoveredComputer.h"

#include "ListBoxServices.h"

#include <QHostAddress>

namespace {

bool isUsable(const QString &address)
{
    const QHostAddress parsed(address);
    return parsed.protocol() == QAbstractSocket::IPv4Protocol && parsed != QHostAddress::AnyIPv4;
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isListed(const ListBoxServices &listed, const QString &name, const QString &address)
{
    for (int row = 0; row < listed.ListCount(); ++row) {
        // Columns 1 and 2 are the raw name and the address, in the order the row is built below.
        if (sameText(listed.Cell(row, 1), name) || listed.Cell(row, 2) == address)
            return true;
    }
    return false;
}

bool isThisComputer(const ThisComputer &self, const QString &name, const QString &address)
{
    // A shared name alone is not enough, since another computer may bear it.
    return address == self.mainAddress || (sameText(name, self.name) && self.allAddresses.contains(address));
}

QString withoutControlCharacters(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            shown.append(c);
    }
    return shown;
}

} // namespace

std::optional<QStringList> discoveredComputerRow(const QString &name, const QStringList &addresses,
                                                 const ListBoxServices &listed, const ThisComputer &self)
{
    const QString shownName = withoutControlCharacters(name);
    if (shownName.isEmpty() || name == QLatin1String("(null)"))
        return std::nullopt;
    QStringList usable;
    for (const QString &address : addresses) {
        if (isUsable(address))
            usable.append(address);
    }
    if (usable.isEmpty())
        return std::nullopt;
    for (const QString &address : std::as_const(usable)) {
        if (isListed(listed, name, address) || isThisComputer(self, name, address))
            return std::nullopt;
    }
    const QString &address = usable.first();
    // The second cell keeps the name unfiltered, because later announcements are compared with it
    // in that form.
    return QStringList{shownName + QStringLiteral(" - ") + address, name, address};
}
