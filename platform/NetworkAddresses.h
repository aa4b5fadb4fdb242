#pragma once

#include <QString>
#include <QStringList>

// This computer's IPv4 addresses, in dotted decimal form.
namespace NetworkAddresses {

// The address of the interface that carries the default route; empty without one.
QString mainAddress();
// Every IPv4 address of every interface that is up, loopback included.
QStringList allAddresses();

} // namespace NetworkAddresses
