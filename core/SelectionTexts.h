#pragma once

#include <QString>
#include <QStringList>

class MainWindowServices;

// The texts that carry the main window's selection into the profiles.

// Items joined by "\" with no separator before the first or after the last;
// items are not escaped.
QString BackslashList(const QStringList &items);

// The selected destination row as a profile keeps it: empty when no row is
// selected; a discovered computer as its service name, "\" and "Bonjour";
// in kind 1 the folder's display name, followed, for a saved profile, by "\"
// and its coded folder reference; otherwise the row's text.
enum class DestTextForm { Remember, Profile };
QString DestText(MainWindowServices &window, DestTextForm form);

// The service name of a discovered computer's row: its text up to the first " - ".
QString serviceNameOfRow(const QString &rowText);

namespace StandartMethods {

// The ticked rows of the source tables, as "\"-joined lists.
QString GenStrToSaveFromLB3Apps();        // application key names
QString GenStrToSaveFromLB3AppsPath();    // their data folders
QString GenStrToSaveFromLB3Folders();     // folder display names
QString GenStrToSaveFromLB3FoldersPath(); // their paths

} // namespace StandartMethods
