#pragma once

#include <QString>

namespace TBAppel {

// The current user's short (login) name when `shortName` is true, otherwise
// the full name from the password database (the login name when that has none).
QString UserName(bool shortName);

} // namespace TBAppel
