#pragma once

#include <QString>

// Paths below the user's home folder, as the data files and copies keep them
// ("Library/Mail").
namespace HomeRelativePath {

// Relative, no empty, "." or ".." segment, no control character and no "\".
bool isValid(const QString &path);

} // namespace HomeRelativePath
