#pragma once

#include <QString>

// Names of user accounts that copies log in as or run as.
namespace AccountName {

// A plain account name: ASCII letters, digits, "_", "." and "-", not starting
// with "-" or "." (possibly ending in "$", as machine accounts do); nothing
// else, so that a name can never read as an option, a "#uid", a user and a
// host, or a path.
bool isValid(const QString &name);

} // namespace AccountName
