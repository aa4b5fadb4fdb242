// The copy driver: the work list, the two phases, the dispatch by the kind of
// destination recorded at the start.

#include "CopyEngine.h"

#include "AccountName.h"
#include "App.h"
#include "ComputerAddress.h"
#include "CopyEngineHost.h"
#include "CopyEngineTexts.h"
#include "DestKind.h"
#include "F_Auth.h"
#include "LogValue.h"
#include "ProgressScale.h"
#include "SpecialFolders.h"
#include "Strings.h"
#include "TBAppel.h"
#include "UserAccounts.h"

#include <QHash>

void CopyEngine::NewCopyAll()
{
    if (!SkipBuildTmp && !startCopy())
        return;
    if (!AppPrepared.isEmpty() && AppPrepared.last()) {
        // The last dry run has ended: the real runs begin, once the user
        // agrees to what they would delete.
        if (!deletionsAgreed())
            return;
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
    m_itemFailures.clear();
    m_folderChecked = false;
    return recordDestination() && refuseCollidingItems() && refuseMissingSources();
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
    m_deletions = QList<RsyncOutput::Deletions>(TmpPath.size());
    m_itemFolders = QList<ItemFolders>(TmpPath.size());
}

bool CopyEngine::recordDestination()
{
    const ListBoxServices &list = m_host.Listbox2();
    const int row = list.ListIndex();
    m_destination = {};
    if (IndexAtCopyStart != DestKindFolder && IndexAtCopyStart != DestKindComputer
        && IndexAtCopyStart != DestKindUserAccount)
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
    } else if (!ComputerAddress::isValid(recordedAddress())) {
        // An address that ssh would read as an option, or as more than a host.
        refuse(CopyEngineTexts::NotAnAddressStr(recordedAddress()));
        return false;
    }
    return true;
}

// A discovered computer's first address, or the typed address.
QString CopyEngine::recordedAddress() const
{
    const QStringList &cells = m_destination.cells;
    return cells[2].isEmpty() ? cells[0] : cells[2];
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
        m_app.IP = recordedAddress();
        bonjourName = cells[1].isEmpty() ? cells[0] : cells[1];
        DisplayAuth();
        break;
    }
    case DestKindUserAccount:
        m_app.IP = QStringLiteral("127.0.0.1");
        bonjourName = Strings::ThisComputerStr;
        Sessions = true;
        // The account chosen when the copy started, and no other.
        UserName = m_destination.cells[0];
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
    if (Authed)
        runAuthedStep();
    else
        showCredentials();
}

void CopyEngine::showCredentials()
{
    F_Auth().Show();
}

F_Auth &CopyEngine::F_Auth()
{
    if (!m_auth)
        m_auth = new class F_Auth(*this, m_app, &m_host.widget());
    return *m_auth;
}

void CopyEngine::runAuthedStep()
{
    if (const QString refusal = credentialsRefusal(); !refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    if (Sessions) {
        DossierDistantPath = UserAccounts::homeOf(UserName);
        if (!refuseOverlap(DossierDistantPath, UserName, false))
            return;
        log(QStringLiteral("CopyAllLocal"));
        CopyAllLocal();
    } else {
        DossierDistantPath = SpecialFolders::home();
        NetworkCopyThread.Kill();
        NetworkCopyThread.Run();
    }
}

QString CopyEngine::credentialsRefusal() const
{
    if (!AccountName::isValid(UserName))
        return CopyEngineTexts::NotAnAccountNameStr(UserName);
    // The other side of the copy runs as that account, in its home folder.
    if (Sessions && (UserName == TBAppel::UserName(true) || UserAccounts::homeOf(UserName).isEmpty()))
        return CopyEngineTexts::NoOtherAccountStr(UserName);
    return {};
}

void CopyEngine::NetworkCopyThread_Run()
{
    log(QStringLiteral("CopyAll"));
    CopyAll();
}
