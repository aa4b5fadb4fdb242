#include "SelectionTexts.h"

#include "App.h"
#include "Exceptions.h"
#include "MainWindowServices.h"

namespace {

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
    for (qsizetype i = 0; i < ticked.size() && i < items.size(); ++i) {
        if (ticked[i])
            chosen.append(items[i]);
    }
    return BackslashList(chosen);
}

} // namespace

QString BackslashList(const QStringList &items)
{
    return items.join(QLatin1Char('\\'));
}

QString serviceNameOfRow(const QString &rowText)
{
    const qsizetype separator = rowText.indexOf(QLatin1String(" - "));
    return separator < 0 ? rowText : rowText.left(separator);
}

QString DestText(MainWindowServices &window, DestTextForm form)
{
    ListBoxServices &list = window.Listbox2();
    const int row = list.ListIndex();
    if (row < 0)
        return {};
    const QString text = list.Cell(row, 0);
    if (window.Index() == 2 && row < window.BonjourList().ListCount())
        return serviceNameOfRow(text) + QStringLiteral("\\Bonjour");
    if (window.Index() == 1 && form == DestTextForm::Profile)
        return text + QLatin1Char('\\') + list.Cell(row, 1);
    return text;
}

namespace StandartMethods {

QString GenStrToSaveFromLB3Apps()
{
    return tickedItems(app().AppToDo, app().DefaultName);
}

QString GenStrToSaveFromLB3AppsPath()
{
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
