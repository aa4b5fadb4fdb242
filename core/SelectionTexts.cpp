/*
 * Turns the main window's choices into "\"-joined texts and finds a stored destination in the list
 * again. DestText writes the destination and rowOfDestText looks it up; both rely on discovered
 * computers filling the first rows in kind 2, with BonjourList's count as the boundary. The four
 * GenStr functions pass App's tick and text tables to tickedItems.
 */
#include "SelectionTexts.h"

#include "App.h"
#include "DestKind.h"
#include "Exceptions.h"
#include "MainWindowServices.h"

namespace {

// Gives callers a reference, so a missing App ends in an exception instead of a null access.
const App &app()
{
    const App *instance = App::instance();
    if (!instance)
        throw NilObjectException("no application object");
    return *instance;
}

QString tickedItems(const QList<bool> &ticked, const QStringList &items)
{
    QStringList chosen;
    // Stops at the shorter list, so tables of unequal length are not overrun. Ticks true, false,
    // true over Mail, Notes, Music give "Mail\Music".
    for (qsizetype i = 0; i < ticked.size() && i < items.size(); ++i) {
        if (ticked[i])
            chosen.append(items[i]);
    }
    return BackslashList(chosen);
}

const QString bonjourSuffix = QStringLiteral("\\Bonjour");

} // namespace

QString discoveredComputerText(const QString &serviceName)
{
    return serviceName + bonjourSuffix;
}

std::optional<QString> discoveredServiceName(const QString &dests)
{
    // "Studio\bonjour" gives "Studio"; a plain "Studio" has no such ending and gives none.
    if (!dests.endsWith(bonjourSuffix, Qt::CaseInsensitive))
        return std::nullopt;
    return dests.chopped(bonjourSuffix.size());
}

QString BackslashList(const QStringList &items)
{
    return items.join(QLatin1Char('\\'));
}

QString DestText(MainWindowServices &window, DestTextForm form)
{
    ListBoxServices &list = window.Listbox2();
    const int row = list.ListIndex();
    if (row < 0)
        return form == DestTextForm::Remember ? window.pendingDestination() : QString();
    const QString text = list.Cell(row, 0);
    // A discovered computer's row holds its service name whole in cell 1.
    if (window.Index() == DestKindComputer && row < window.BonjourList().ListCount())
        return discoveredComputerText(list.Cell(row, 1));
    // The reference is added only for a saved profile; the remembered form stays the bare name,
    // and rowOfDestText accepts both.
    if (window.Index() == DestKindFolder && form == DestTextForm::Profile)
        return text + QLatin1Char('\\') + list.Cell(row, 1);
    return text;
}

int rowOfDestText(MainWindowServices &window, qint32 index, const QString &dests)
{
    const ListBoxServices &list = window.Listbox2();
    const int discovered = window.BonjourList().ListCount();
    // Rows [first, last) whose cell `column` is `wanted`.
    const auto lastMatch = [&list](int first, int last, int column, const QString &wanted) {
        // The search does not stop at a match, which is what makes the last of several equal rows
        // win.
        int found = -1;
        for (int row = first; row < last; ++row) {
            if (list.Cell(row, column).compare(wanted, Qt::CaseInsensitive) == 0)
                found = row;
        }
        return found;
    };
    switch (index) {
    case DestKindFolder:
        // Only the part before the first "\" is compared, so a coded reference after the name is
        // ignored.
        return lastMatch(0, list.ListCount(), 0, dests.section(QLatin1Char('\\'), 0, 0));
    case DestKindComputer:
        // With 2 discovered computers among 5 rows, a Bonjour text is sought in rows 0 and 1 by
        // service name, any other text in rows 2 to 4 by its shown text.
        if (const std::optional<QString> serviceName = discoveredServiceName(dests))
            return lastMatch(0, discovered, 1, *serviceName);
        return lastMatch(discovered, list.ListCount(), 0, dests);
    case DestKindUserAccount:
        return lastMatch(0, list.ListCount(), 0, dests);
    default:
        return -1;
    }
}

bool mayBeListedLater(qint32 index, const QString &dests)
{
    // Kind 2 without the Bonjour ending, and folders, are not waited for.
    return (index == DestKindComputer && discoveredServiceName(dests)) || index == DestKindUserAccount;
}

namespace StandartMethods {

QString GenStrToSaveFromLB3Apps()
{
    return tickedItems(app().AppToDo, app().DefaultName);
}

QString GenStrToSaveFromLB3AppsPath()
{
    // Uses the same ticks as the key names, so while both tables are as long as the ticks, the two
    // saved lists match entry by entry.
    return tickedItems(app().AppToDo, app().FinPath);
}

QString GenStrToSaveFromLB3Folders()
{
    return tickedItems(app().FolderToDo, app().FolderName);
}

QString GenStrToSaveFromLB3FoldersPath()
{
    return tickedItems(app().FolderToDo, app().FolderFinPath);
}

} // namespace StandartMethods
