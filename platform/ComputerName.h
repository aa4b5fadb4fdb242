#pragma once

#include <QString>

namespace ComputerName {

// The name this computer announces its services under: Avahi's host name,
// or the machine's host name when Avahi does not answer.
QString current();

} // namespace ComputerName
