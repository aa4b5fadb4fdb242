#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ListBoxServices;

// What the program knows of the computer it runs on, to leave its own
// announcement out of the discovered computers.
struct ThisComputer
{
    QString mainAddress;
    QStringList allAddresses;
    QString name;
};

// The row of the table of discovered computers for a service resolved to
// `addresses`: its shown text ("name - address", the name without control
// characters), the service name as announced, and its first usable IPv4
// address. None when the service is not to be listed: no usable IPv4 address,
// no name or "(null)", a name or an address that `listed` already holds, or
// this computer itself (its main address, or its name with one of its
// addresses).
std::optional<QStringList> discoveredComputerRow(const QString &name, const QStringList &addresses,
                                                 const ListBoxServices &listed, const ThisComputer &self);
