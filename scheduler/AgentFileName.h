#pragma once

#include <QString>

// The part of a scheduled profile's file names that comes from its name.
namespace AgentFileName {

// `profileName` as one file-name component: "%", "/", quotes, backslashes,
// control characters and a leading "." or "-" are written as "%" and two
// hexadecimal digits per UTF-8 byte, so that the stem is never hidden, never
// an option, never a path, always a program that systemd runs, and never the
// same for two different names.
QString stem(const QString &profileName);

} // namespace AgentFileName
