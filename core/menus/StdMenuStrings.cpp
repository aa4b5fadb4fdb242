/*
 * Looks each menu text up through localizedText() under a key of its own, with an English default.
 * Nothing is stored between calls, so a caller that keeps a text must ask again to get a newer
 * one.
 */
#include "StdMenuStrings.h"

#include "LocalizedText.h"

namespace StdMenuStrings {

QString SelectAllStr()
{
    return localizedText("StdMenuStrings.SelectAllStr", "Select All");
}

QString CopyStr()
{
    return localizedText("StdMenuStrings.CopyStr", "Copy");
}

QString CutStr()
{
    return localizedText("StdMenuStrings.CutStr", "Cut");
}

QString PasteStr()
{
    return localizedText("StdMenuStrings.PasteStr", "Paste");
}

QString UndoStr()
{
    return localizedText("StdMenuStrings.UndoStr", "Undo");
}

QString EditStr()
{
    return localizedText("StdMenuStrings.EditStr", "Edit");
}

QString DeleteMenuStr()
{
    return localizedText("StdMenuStrings.DeleteMenuStr", "Delete");
}

QString CheckUpdatesStr()
{
    return localizedText("StdMenuStrings.CheckUpdatesStr", "Check for updates");
}

// Only the start of the item's text: TranslateMenus() adds a space, the program's name and three
// dots.
QString AboutStr()
{
    return localizedText("StdMenuStrings.AboutStr", "About");
}

QString PreferencesStr()
{
    return localizedText("StdMenuStrings.PreferencesStr", "Preferences");
}

QString ReportABugStr()
{
    return localizedText("StdMenuStrings.ReportABugStr", "Report a bug");
}

QString ShowLogStr()
{
    return localizedText("StdMenuStrings.ShowLogStr", "Show Log");
}

// The title of the Help menu; the item inside it takes its text from HelpItemStr().
QString HelpStr()
{
    return localizedText("StdMenuStrings.HelpStr", "Help");
}

QString HelpItemStr()
{
    return localizedText("StdMenuStrings.HelpItemStr", "Brivel Help");
}

} // namespace StdMenuStrings
