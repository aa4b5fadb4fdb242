#pragma once

#include <QString>

// Addresses of computers that copies go to, as typed in or announced.
namespace ComputerAddress {

// An IPv4 or IPv6 literal, or a host name: labels of ASCII letters, digits
// and "-", none starting with "-", joined by "."; nothing else, so that an
// address can never read as an option or carry a user or a path.
bool isValid(const QString &address);

// Why `address`, as typed by the user, can never be used: the text to show;
// empty for a valid address. The new row's prompt counts as nothing typed.
QString refusal(const QString &address);

} // namespace ComputerAddress
