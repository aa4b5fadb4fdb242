#pragma once

#include <QStringList>

namespace UserAccounts {

// The login names of this computer's people: accounts with a uid of 1000 or
// more and a login shell, the current user left out, in password-database order.
QStringList others();
// The home folder of the account named `name`; empty when there is none.
QString homeOf(const QString &name);

} // namespace UserAccounts
