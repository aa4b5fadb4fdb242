// The destination kind shown and the destination list.

#include "F_Princ.h"

#include "App.h"
#include "Strings.h"
#include "UserAccounts.h"

bool F_Princ::isFolderAccountMove(qint32 kind) const
{
    return (kind == 1 && m_index == 3) || (kind == 3 && m_index == 1);
}

void F_Princ::TopBarGoesToIndex(qint32 kind)
{
    if (isFolderAccountMove(kind))
        GoToIndex(2);
    GoToIndex(kind);
}

void F_Princ::GoToIndex(qint32 kind)
{
    if (kind == m_index)
        return;
    if (!isFolderAccountMove(kind))
        m_index = kind;
    FillListBox();
}

void F_Princ::FillListBox()
{
    const App &application = app();
    ListBox &list = Listbox2();
    list.DeleteAllRows();
    switch (m_index) {
    case 1:
        for (qsizetype i = 0; i < application.DestFoldersNames.size(); ++i)
            list.AddRow({application.DestFoldersNames[i], application.DestFoldersPaths.value(i)});
        list.setToolTip(Strings::HelpTagIndex1Str());
        break;
    case 2:
        for (int row = 0; row < BonjourList().ListCount(); ++row)
            list.AddRow({BonjourList().Cell(row, 0)});
        for (const QString &address : application.IPs)
            list.AddRow({address});
        list.setToolTip(Strings::HelpTagIndex2Str());
        break;
    case 3:
        for (const QString &account : UserAccounts::others())
            list.AddRow({account});
        list.setToolTip(Strings::HelpTagIndex3Str());
        break;
    default:
        list.setToolTip(QString());
        break;
    }
    CheckPB1Enabling();
}

void F_Princ::Listbox2_Change()
{
    CheckPB1Enabling();
}
