#pragma once

#include <QString>

// The part of a scheduled profile's file names that comes from its name.
namespace AgentFileName {

// `profileName` as one file-name component: "%", "/", quotes, backslashes,
// control characters and a leading "." or "-" are written as "%" and two
// hexadecimal digits per UTF-8 byte, so that the stem is never hidden, never
// an option, never a path, always a program that systemd runs, and never the
// same for two different names. Where that would make the agent's file name
// too long for the file system (255 bytes, its save file's temporary suffix
// included), the stem is the longest start of it that fits, "_" and 16
// hexadecimal digits of a hash of the name.
QString stem(const QString &profileName);

// The longest stem, in UTF-8 bytes.
inline constexpr qsizetype longestStem = 255 - 11 - 6 - 7; // "com.brivel.", ".plist", ".XXXXXX"

} // namespace AgentFileName
