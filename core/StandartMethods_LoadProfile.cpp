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

// Selects every row in [first, last) whose key equals `wanted`: the last one
// stays selected.
template <typename Key>
void selectMatching(ListBoxServices &list, int first, int last, const QString &wanted, Key key)
{
    for (int row = first; row < last; ++row) {
        if (sameText(key(list.Cell(row, 0)), wanted))
            list.setListIndex(row);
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

    if (!dests.isEmpty()) {
        ListBoxServices &list = window.Listbox2();
        const int discovered = window.BonjourList().ListCount();
        const auto whole = [](const QString &text) { return text; };
        const QString bonjourSuffix = QStringLiteral("\\Bonjour");
        switch (index) {
        case 1:
            selectMatching(list, 0, list.ListCount(), dests.section(QLatin1Char('\\'), 0, 0), whole);
            break;
        case 2:
            if (dests.endsWith(bonjourSuffix, Qt::CaseInsensitive))
                selectMatching(list, 0, discovered, dests.chopped(bonjourSuffix.size()), serviceNameOfRow);
            else
                selectMatching(list, discovered, list.ListCount(), dests, whole);
            break;
        case 3:
            selectMatching(list, 0, list.ListCount(), dests, whole);
            break;
        default:
            break;
        }
    }

    window.CheckPB1Enabling();
}

} // namespace StandartMethods
