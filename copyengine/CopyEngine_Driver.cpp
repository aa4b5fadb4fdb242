// The copy driver: the work list, the two phases, the dispatch by the kind of
// destination recorded at the start.

#include "CopyEngine.h"

#include "App.h"
#include "CopyEngineHost.h"
#include "DestKind.h"
#include "LogValue.h"
#include "ProgressScale.h"
#include "SpecialFolders.h"
#include "Strings.h"

#include <QHash>

void CopyEngine::NewCopyAll()
{
    if (!SkipBuildTmp && !startCopy())
        return;
    if (!AppPrepared.isEmpty() && AppPrepared.last()) {
        // The last dry run has ended: the real runs begin.
        SkipBuildTmp = false;
        m_host.setProgressMaximum(ProgressScale);
        log(QStringLiteral("Totalbytes to copy : ") + QString::number(bytestocopy, 'f', 0));
    }
    dispatch();
    // A dispatch may have ended the copy already.
    if (Copying)
        m_host.setProgressVisible(true);
}

bool CopyEngine::startCopy()
{
    SkipBuildTmp = true;
    StatusIt(Strings::PreparingCopyStr());
    IndexAtCopyStart = m_host.Index();
    Copying = true;
    ++m_copy;
    m_host.refreshBottombar();
    log(QStringLiteral("Starting copy"));
    buildWorkList();
    return recordDestination() && refuseCollidingItems();
}

void CopyEngine::buildWorkList()
{
    TmpName.clear();
    TmpPath.clear();
    for (qsizetype i = 0; i < m_app.Noms.size(); ++i) {
        if (m_app.AppToDo.value(i)) {
            TmpName.append(m_app.Noms[i]);
            TmpPath.append(m_app.FinPath.value(i));
        }
    }
    for (qsizetype i = 0; i < m_app.FolderName.size(); ++i) {
        if (m_app.FolderToDo.value(i)) {
            TmpName.append(m_app.FolderName[i]);
            TmpPath.append(m_app.FolderFinPath.value(i));
        }
    }
    AppPrepared = QList<bool>(TmpPath.size(), false);
    AppDone = AppPrepared;
}

bool CopyEngine::recordDestination()
{
    const ListBoxServices &list = m_host.Listbox2();
    const int row = list.ListIndex();
    m_destination = {};
    if (IndexAtCopyStart != DestKindFolder && IndexAtCopyStart != DestKindComputer)
        return true;
    if (row < 0 || !m_host.isDestination(row)) {
        abandon(Strings::CopyCanceledStr(), QStringLiteral("No destination is selected"));
        return false;
    }
    for (int column = 0; column < 3; ++column)
        m_destination.cells.append(list.Cell(row, column));
    if (IndexAtCopyStart == DestKindFolder) {
        m_destination.folderName = m_app.DestFoldersNames.value(row);
        m_destination.folderReference = m_app.DestFoldersPaths.value(row);
    }
    return true;
}

// In a folder every item lands under its last name: two items of the same
// name would land in one folder, and each run would delete the other's copy.
bool CopyEngine::refuseCollidingItems()
{
    if (IndexAtCopyStart != DestKindFolder)
        return true;
    QHash<QString, qsizetype> itemOfName;
    for (qsizetype k = 0; k < TmpPath.size(); ++k) {
        const QString name = TmpPath[k].section(QLatin1Char('/'), -1);
        const auto earlier = itemOfName.constFind(name);
        if (earlier != itemOfName.cend()) {
            refuse(QStringLiteral("\"%1\" and \"%2\" would both be copied to \"%3\" in the destination folder. ")
                       .arg(TmpName[*earlier], TmpName[k], name)
                   + Strings::CopyCanceledStr() + QLatin1Char('.'));
            return false;
        }
        itemOfName.insert(name, k);
    }
    return true;
}

void CopyEngine::dispatch()
{
    switch (IndexAtCopyStart) {
    case DestKindFolder:
        FolderCopyThread.Run();
        log(QStringLiteral("Local copy to folder"));
        break;
    case DestKindComputer: {
        const QStringList &cells = m_destination.cells;
        m_app.IP = cells[2].isEmpty() ? cells[0] : cells[2];
        bonjourName = cells[1].isEmpty() ? cells[0] : cells[1];
        DisplayAuth();
        break;
    }
    case DestKindUserAccount:
        m_app.IP = QStringLiteral("127.0.0.1");
        bonjourName = Strings::ThisComputerStr;
        Sessions = true;
        DisplayAuth();
        break;
    default:
        abandon(Strings::CopyCanceledStr(), QStringLiteral("No destination kind is chosen"));
        break;
    }
}

void CopyEngine::DisplayAuth()
{
    log(QStringLiteral("Display authentification"));
    if (!Authed) {
        showCredentials();
    } else if (Sessions) {
        log(QStringLiteral("CopyAllLocal"));
        CopyAllLocal();
    } else {
        DossierDistantPath = SpecialFolders::home();
        NetworkCopyThread.Run();
    }
}

// The window that asks for the account and the password is not part of the
// program yet: a copy that needs them cannot go on.
void CopyEngine::showCredentials()
{
    abandon(Strings::CopyCanceledStr(), QStringLiteral("No credentials can be asked for the copy to ") + logValue(bonjourName));
}

void CopyEngine::NetworkCopyThread_Run()
{
    log(QStringLiteral("CopyAll"));
    CopyAll();
}
