#pragma once

#include <QString>

// The names of the saved profiles, compared without regard to letter case.
namespace ProfileNames {

// Whether a profile other than `except` bears `name`.
bool taken(const QString &name, qsizetype except = -1);
// `base`, else `base` followed by a blank and 1, 2, 3 ...: the first that no
// profile bears.
QString firstFree(const QString &base);

} // namespace ProfileNames
