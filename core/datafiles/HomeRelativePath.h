#pragma once

#include <QString>

#include <optional>

// Paths below the user's home folder, as the data files and copies keep them
// ("Library/Mail").
namespace HomeRelativePath {

// Relative, no empty, "." or ".." segment, and no character that a name may
// not hold (ListedName).
bool isValid(const QString &path);
// Why `path` is not such a path, for the log ("is not below the home
// folder"); none when it is.
std::optional<QString> refusal(const QString &path);

} // namespace HomeRelativePath
