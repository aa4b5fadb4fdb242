#pragma once

#include <QString>

// The texts of the standard menu items in the user's language. Each getter
// looks up the key "StdMenuStrings.<getter>" and falls back to its English default.
namespace StdMenuStrings {

QString SelectAllStr();
QString CopyStr();
QString CutStr();
QString PasteStr();
QString UndoStr();
QString EditStr();
QString DeleteMenuStr();
QString CheckUpdatesStr();
QString AboutStr();
QString PreferencesStr();
QString ReportABugStr();
QString ShowLogStr();
QString HelpStr();
QString HelpItemStr();

} // namespace StdMenuStrings
