#pragma once

#include <QStringView>

// The whole number a text starts with: leading blanks, an optional sign and
// digits ("12abc" gives 12, "-3" gives -3); 0 when it starts with no number.
// Values beyond the 32-bit range are clamped to it.
qint32 leadingInteger(QStringView text);
