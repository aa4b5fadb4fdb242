#pragma once

#include <QString>

// A value (a name, a path, an address) as it is put into a line of the day's
// log: control characters are shown escaped ("\r", "\n", "\t", "\xNN"), so a
// value can never end its line or start a forged one. Output of a command,
// logged by design, is not passed through here.
QString logValue(const QString &value);
