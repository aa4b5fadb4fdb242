#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Names of folders, applications and profiles. The selection lists join them
// with "\" and compare them without regard to letter case, so a name holds no
// "\", and two folders never bear one name.
namespace ListedName {

// Why `text` cannot be a name, for the log ("holds a control character");
// none when it can. The empty text is not refused here.
std::optional<QString> refusal(const QString &text);

// The name a folder at `path` is shown by: its last name; the root folder,
// which has none, by its path.
QString folderName(const QString &path);

// Whether an entry of `names` other than entry `except` is `name`, letter case aside.
bool taken(const QStringList &names, const QString &name, qsizetype except = -1);
// `base`, else the first of "`base` 2", "`base` 3", ... that `names` lacks.
QString firstFree(const QStringList &names, const QString &base);

} // namespace ListedName
