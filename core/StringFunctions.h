#pragma once

#include <QFont>
#include <QString>

#include <functional>

namespace StringFunctions {

// The width of a text in pixels.
using TextWidth = std::function<qreal(const QString &)>;

// `s` itself when it is at most `limit` pixels wide; otherwise the longest
// shortening of it with "..." that is narrower than `limit`: the same number
// of characters kept at each end around "..." when `middle`, else the start
// followed by "...". The empty text when even "..." is too wide.
QString TruncString(const QString &s, int limit, bool middle, const TextWidth &width);

// The same, measured in the font of that name and size in pixels. "Lucida
// Grande" and "System" are the desktop's own font.
QString TruncString(const QString &s, int limit, bool middle, const QString &fontName, int fontSize);

} // namespace StringFunctions
