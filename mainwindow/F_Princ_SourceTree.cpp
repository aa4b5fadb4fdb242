// The tree of sources: its pictures and its rows, built from the source tables.

#include "F_Princ.h"

#include "App.h"
#include "Exceptions.h"
#include "Strings.h"

#include <QDir>

namespace {

// Letter case must not count: ListBox3_Open writes the headers in capitals, while the code looks
// them up by the plain strings.
bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void F_Princ::ListBox3_Open()
{
    const QString resourcesFolder = app().MyResourcesFolder;
    // The empty test is needed besides exists(): a QDir made from an empty path means the current
    // directory, which would pass.
    if (resourcesFolder.isEmpty() || !QDir(resourcesFolder).exists())
        throw NilObjectException("no resources folder");
    const QDir resources(resourcesFolder);
    const auto load = [&resources](const QString &name) { return OpenAsPictureWithMask(resources.filePath(name)); };
    SourceTree &tree = ListBox3();
    SourceTree::Pictures &pictures = tree.pictures;
    pictures.CheckPress = load(QStringLiteral("CB/Check_Press.png"));
    pictures.Check = load(QStringLiteral("CB/Check.png"));
    pictures.CheckDisabled = load(QStringLiteral("CB/Check_Disabled.png"));
    pictures.UncheckPress = load(QStringLiteral("CB/UnCheck_Press.png"));
    pictures.Uncheck = load(QStringLiteral("CB/UnCheck.png"));
    pictures.UnCheckDisabled = load(QStringLiteral("CB/UnCheck_Disabled.png"));
    pictures.FolderImg = load(QStringLiteral("Folder1616.png"));
    pictures.ApplicationImg = load(QStringLiteral("Application1616.png"));
    pictures.BuiltInImg.clear();
    // NbDefaultMods is the index of the last built-in entry, not a count: with 2, entries 0, 1 and
    // 2 get a picture.
    for (qsizetype i = 0; i <= app().NbDefaultMods && i < app().DefaultName.size(); ++i) {
        const QString keyName = app().DefaultName[i];
        pictures.BuiltInImg.insert(keyName, load(QStringLiteral("BuiltIn/%1.png").arg(keyName)));
    }

    tree.DeleteAllRows();
    tree.AddFolder(Strings::ApplicationsStr().toUpper());
    tree.AddFolder(Strings::OthersStr().toUpper());
    // The lower header opens first, while it is still row 1; with five applications listed above
    // it, it would stand at row 6.
    tree.setExpanded(1, true);
    tree.setExpanded(0, true);
    update();
}

// Each row's tag is the index of its entry in its source table.
void F_Princ::ListBox3_ExpandRow(int row)
{
    const App &application = app();
    SourceTree &tree = ListBox3();
    const QString header = tree.Cell(row, 0);
    if (sameText(header, Strings::ApplicationsStr())) {
        for (qsizetype i = 0; i < application.Noms.size(); ++i) {
            const bool builtIn = i <= application.NbDefaultMods;
            // Column 1 holds the row's kind: "-1" built in, "0" another application, "1" a folder,
            // empty for a header. Backspace removes only "0" and "1".
            tree.AddRow({application.Noms[i], builtIn ? QStringLiteral("-1") : QStringLiteral("0")});
            // Items follow their header directly: below header row 0, entry 2 is row 3.
            const int added = row + int(i) + 1;
            tree.setRowTag(added, int(i));
            // value() gives false, so an unticked box, when the tick table is shorter than the
            // names.
            tree.setCellCheck(added, 0, application.AppToDo.value(i));
        }
    } else if (sameText(header, Strings::OthersStr())) {
        for (qsizetype j = 0; j < application.FolderName.size(); ++j) {
            tree.AddRow({application.FolderName[j], QStringLiteral("1")});
            const int added = row + int(j) + 1;
            tree.setRowTag(added, int(j));
            tree.setCellEditable(added, true);
            tree.setCellCheck(added, 0, application.FolderToDo.value(j));
        }
    }
}

int F_Princ::othersHeaderRow() const
{
    const SourceTree &tree = *m_listBox3;
    for (int row = 0; row < tree.ListCount(); ++row) {
        // An item could bear the header's text; only a header has an empty kind.
        if (tree.Cell(row, 1).isEmpty() && sameText(tree.Cell(row, 0), Strings::OthersStr()))
            return row;
    }
    return -1;
}

// Points into App's own list, so a write through it changes the stored tick. ListBox3_KeyDown also
// compares these pointers to find the rows whose tags must shift after a removal. Null for a
// header.
QList<bool> *F_Princ::tickTable(int row) const
{
    const QString kind = m_listBox3->Cell(row, 1);
    if (kind == QLatin1String("-1") || kind == QLatin1String("0"))
        return &app().AppToDo;
    if (kind == QLatin1String("1"))
        return &app().FolderToDo;
    return nullptr;
}
