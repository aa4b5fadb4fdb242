#pragma once

#include <QString>

// True when `offered` is a later version than `running`. Versions are numbers
// separated by points, compared number by number ("1.10" is later than "1.9"),
// a missing number counting as 0 ("1.2" is "1.2.0"). An offer that is not such
// a version is never later.
bool isNewerVersion(const QString &running, const QString &offered);
