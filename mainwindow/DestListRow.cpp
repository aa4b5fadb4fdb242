/*
 * Builds destination rows, one factory per kind of destination, filling the cells, the editability
 * and the reason against copying together so that they agree. Only a typed address can carry such
 * a reason.
 */
#include "DestListRow.h"

#include "ComputerAddress.h"
#include "LocalizedText.h"
#include "Strings.h"

namespace {

QString NotAnAddressStr()
{
    return localizedText("F_Princ.NotAnAddressStr",
                         "This is neither an IP address nor a host name: no copy can go to it.");
}

QString AddressToTypeStr()
{
    return localizedText("F_Princ.AddressToTypeStr", "Type the computer's IP address or host name here.");
}

} // namespace

DestListRow DestListRow::folder(const QString &name, const QString &codedReference)
{
    return {{name, codedReference, QString()}, true, {}};
}

DestListRow DestListRow::computer(const QStringList &discovered)
{
    // value() gives an empty string for a missing entry, so a short row still yields three cells.
    return {{discovered.value(0), discovered.value(1), discovered.value(2)}, false, {}};
}

DestListRow DestListRow::typedAddress(const QString &address)
{
    QString why;
    // Compared first, so that the untouched prompt asks for an address instead of being judged as
    // one.
    if (address == Strings::EnterIPAddressStr())
        why = AddressToTypeStr();
    else if (!ComputerAddress::isValid(address))
        why = NotAnAddressStr();
    return {{address, address, address}, true, why};
}

DestListRow DestListRow::account(const QString &name)
{
    return {{name, QString(), QString()}, false, {}};
}
