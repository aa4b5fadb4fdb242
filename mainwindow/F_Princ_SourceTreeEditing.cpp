// What the user does in the tree of sources: ticking, renaming a folder,
// removing a row, and the add menu.

#include "F_Princ.h"

#include "App.h"
#include "AuxiliaryWindows.h"
#include "FolderChooser.h"
#include "ListedName.h"
#include "LocalizedText.h"
#include "Prompt.h"
#include "Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

namespace {

const QString pressed = QStringLiteral("1");

QString FolderNotInHomeStr()
{
    return localizedText("F_Princ.FolderNotInHomeStr",
                         "Only a folder inside your home folder can be added, not the home folder itself.");
}

QString FolderNameTakenStr()
{
    return localizedText("F_Princ.FolderNameTakenStr", "Another folder of the list already has this name.");
}

} // namespace

// A press on the check box of an item row holds the box down; any other press
// is left to the list.
bool F_Princ::ListBox3_MouseDown(int x, int y)
{
    SourceTree &tree = ListBox3();
    const int row = tree.rowAtY(y);
    if (row < 0 || tree.Cell(row, 1).isEmpty() || !SourceTree::inCheckBoxZone(x))
        return false;
    tree.setCell(row, 2, pressed);
    tree.InvalidateCell(row);
    DraggingCheckNumber = row;
    return true;
}

// While held, the box looks pressed when the pointer is over it, in the row's
// band less its top 4 pixels.
void F_Princ::ListBox3_MouseDrag(int x, int y)
{
    SourceTree &tree = ListBox3();
    const int row = DraggingCheckNumber;
    const QRect band = tree.rowRect(row);
    const bool over = SourceTree::inCheckBoxZone(x) && y > band.top() + 4 && y < band.top() + band.height();
    tree.setCell(row, 2, over ? pressed : QString());
    tree.InvalidateCell(row);
}

// The release inverts the tick when the box looks pressed, then copies the
// tick into the row's table entry.
void F_Princ::ListBox3_MouseUp(int, int)
{
    SourceTree &tree = ListBox3();
    const int row = DraggingCheckNumber;
    if (tree.Cell(row, 2) == pressed)
        tree.setCellCheck(row, 0, !tree.CellCheck(row, 0));
    tree.setCell(row, 2, QString());
    tree.InvalidateCell(row);
    if (QList<bool> *ticks = tickTable(row))
        (*ticks)[tree.RowTag(row).toInt()] = tree.CellCheck(row, 0);
    DraggingCheckNumber = -1;
    CheckPB1Enabling();
}

// A folder takes the name typed for it, unless it is empty, another folder's
// (the selection lists name folders by their names, letter case aside) or
// holds a character that the lists or "Sources.xml" cannot keep: then the row
// shows its old name, and the user learns why once the editor has closed (a
// box over the editor would take its focus and end the edit a second time).
void F_Princ::ListBox3_CellAction(int row, int column)
{
    SourceTree &tree = ListBox3();
    if (tree.Cell(row, 1) != QLatin1String("1"))
        return;
    App &application = app();
    const int entry = tree.RowTag(row).toInt();
    const QString name = tree.Cell(row, column);
    const bool taken = ListedName::taken(application.FolderName, name, entry);
    if (name.isEmpty() || taken || ListedName::refusal(name)) {
        tree.setCell(row, column, application.FolderName[entry]);
        if (!name.isEmpty()) {
            const QString why = taken ? FolderNameTakenStr() : Strings::FolderNameCharactersStr();
            QTimer::singleShot(0, this, [why] { prompt().message(why); });
        }
        return;
    }
    application.FolderName[entry] = name;
    application.WriteExternalApps();
    update();
}

// Space ticks or unticks the focused item row, as a click on its box does.
void F_Princ::tickFocusedSource()
{
    SourceTree &tree = ListBox3();
    const int row = tree.rowOfItem(tree.currentItem());
    if (row < 0 || tree.Cell(row, 1).isEmpty())
        return;
    tree.setCell(row, 2, pressed);
    DraggingCheckNumber = row;
    ListBox3_MouseUp(0, 0);
}

// Space ticks the focused row; Backspace removes the selected catalogue
// application or folder.
void F_Princ::ListBox3_KeyDown(const QString &key)
{
    if (key == QLatin1String(" ")) {
        tickFocusedSource();
        return;
    }
    SourceTree &tree = ListBox3();
    const int selected = tree.ListIndex();
    if (selected < 0 || !key.startsWith(QChar(8)))
        return;
    App &application = app();
    const QString kind = tree.Cell(selected, 1);
    const int entry = tree.RowTag(selected).toInt();
    QList<bool> *const table = tickTable(selected);
    if (kind == QLatin1String("0")) {
        application.Noms.removeAt(entry);
        application.DefaultName.removeAt(entry);
        application.AppToDo.removeAt(entry);
        application.FinPath.removeAt(entry);
    } else if (kind == QLatin1String("1")) {
        application.FolderFinPath.removeAt(entry);
        application.FolderName.removeAt(entry);
        application.FolderToDo.removeAt(entry);
    } else {
        return;
    }
    tree.RemoveRow(selected);
    for (int row = selected; row < tree.ListCount(); ++row) {
        const int tag = tree.RowTag(row).toInt();
        if (tickTable(row) == table && tag > entry)
            tree.setRowTag(row, tag - 1);
    }
    application.WriteExternalApps();
    CheckPB1Enabling();
}

void F_Princ::ContextualMenu1_Open()
{
    ContextualMenu1->addAction(Strings::AddAnAppStr());
    ContextualMenu1->addAction(Strings::AddAFolderStr());
}

void F_Princ::ContextualMenu1_Action(const QString &item)
{
    if (item.compare(Strings::AddAnAppStr(), Qt::CaseInsensitive) == 0)
        F_Add().Show();
    else
        addFolder();
}

// Adds the folder the user picks, below the home folder only, and lets them
// name it at once.
void F_Princ::addFolder()
{
    const std::optional<QString> chosen = folderChooser().chooseFolder();
    if (!chosen)
        return;
    // A name that is not UTF-8 reaches the program mangled, and leads nowhere.
    if (chosen->contains(QChar::ReplacementCharacter) && !QFileInfo::exists(*chosen)) {
        prompt().message(Strings::FolderNameNotUtf8Str().arg(QFileInfo(*chosen).fileName()));
        return;
    }
    App &application = app();
    const std::optional<QString> relative = application.GenPathForSave(*chosen);
    if (!relative) {
        prompt().message(FolderNotInHomeStr());
        return;
    }
    application.FolderName.append(
        ListedName::firstFree(application.FolderName, QFileInfo(QDir::cleanPath(*chosen)).fileName()));
    application.FolderFinPath.append(*relative);
    application.FolderToDo.append(false);

    SourceTree &tree = ListBox3();
    const int header = othersHeaderRow();
    tree.setExpanded(header, false);
    tree.setExpanded(header, true);
    application.WriteExternalApps();
    tree.EditCell(tree.ListCount() - 1);
}
