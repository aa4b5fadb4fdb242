#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class MainWindowServices;

// The texts that carry the main window's selection into the profiles.

// Items joined by "\" with no separator before the first or after the last;
// items are not escaped.
QString BackslashList(const QStringList &items);

// A discovered computer's destination text: its service name, "\" and
// "Bonjour".
QString discoveredComputerText(const QString &serviceName);
// The service name a discovered computer's destination text holds, whatever
// the letter case of its ending; none for any other text.
std::optional<QString> discoveredServiceName(const QString &dests);

// The selected destination row as a profile keeps it: a discovered computer
// as its service name, "\" and "Bonjour"; in kind 1 the folder's display
// name, followed, for a saved profile, by "\" and its coded folder reference;
// otherwise the row's text. With no row selected, the remembered selection
// keeps the destination the window still waits for, and a profile nothing.
enum class DestTextForm { Remember, Profile };
QString DestText(MainWindowServices &window, DestTextForm form);

// The destination row of kind `index` that `dests` names in the window's
// list as it stands (the last one when several do); -1 when none does.
int rowOfDestText(MainWindowServices &window, qint32 index, const QString &dests);
// Whether a destination that is not listed may still come: a discovered
// computer not resolved yet, or an account.
bool mayBeListedLater(qint32 index, const QString &dests);

namespace StandartMethods {

// The ticked rows of the source tables, as "\"-joined lists.
QString GenStrToSaveFromLB3Apps();        // application key names
QString GenStrToSaveFromLB3AppsPath();    // their data folders
QString GenStrToSaveFromLB3Folders();     // folder display names
QString GenStrToSaveFromLB3FoldersPath(); // their paths

} // namespace StandartMethods
