#include "StandartMethods.h"

#include "App.h"
#include "Exceptions.h"
#include "MainWindowServices.h"
#include "SelectionTexts.h"

namespace {

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Sets each row's flag when the list names the row, and the tree's check box
// with it. The table's rows stand below `headerRow` of the tree while that
// header is expanded; a collapsed header builds them from the flags later.
void tick(QList<bool> &flags, const QStringList &names, const QString &list, ListBoxServices &tree,
          int headerRow)
{
    const bool shown = tree.Expanded(headerRow);
    // An empty list names nothing, not a row with an empty name.
    const QStringList fields = list.isEmpty() ? QStringList() : list.split(QLatin1Char('\\'));
    for (qsizetype i = 0; i < flags.size(); ++i) {
        flags[i] = false;
        for (const QString &field : fields) {
            if (sameText(field, names.value(i)))
                flags[i] = true;
        }
        if (shown)
            tree.setCellCheck(headerRow + 1 + int(i), 0, flags[i]);
    }
}

} // namespace

namespace StandartMethods {

void LoadProfileInWindow(const QString &apps, const QString &folders, qint32 index, const QString &dests)
{
    App *app = App::instance();
    if (!app)
        throw NilObjectException("no application object");
    MainWindowServices &window = F_Princ();

    // The tree: the applications header, its rows, the other sources' header, its rows.
    ListBoxServices &tree = window.ListBox3();
    tick(app->AppToDo, app->DefaultName, apps, tree, 0);
    const int othersHeader = tree.Expanded(0) ? int(app->DefaultName.size()) + 1 : 1;
    tick(app->FolderToDo, app->FolderName, folders, tree, othersHeader);

    window.TopBarGoesToIndex(index);

    // The stored destination is selected when it is listed. One that may
    // still come (a computer not resolved yet) is kept waiting, unless a row
    // of the kind shown stays selected.
    if (!dests.isEmpty()) {
        ListBoxServices &list = window.Listbox2();
        const int row = rowOfDestText(window, index, dests);
        if (row >= 0)
            list.setListIndex(row);
        else if (list.ListIndex() < 0 && mayBeListedLater(index, dests))
            window.setPendingDestination(index, dests);
    }

    window.CheckPB1Enabling();
}

} // namespace StandartMethods
