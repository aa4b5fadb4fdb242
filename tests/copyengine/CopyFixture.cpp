/*
 * Builds the surroundings of a copy and waits for its end. The application's tables and the fake
 * host's list are filled side by side, then the engine is launched and the event loop turns until
 * its Copying flag falls. The prompt and the notification handler point into the fixture, so the
 * destructor takes both back before the members go.
 */
#include "CopyFixture.h"

#include "ApplicationInfo.h"
#include "DestKind.h"
#include "FolderReference.h"
#include "LogLines.h"
#include "StandartMethods.h"
#include "SystemScripts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

CopyFixture::CopyFixture()
{
    app.registerInstance();
    app.InitLog();
    app.MyResourcesFolder = ApplicationInfo::resourcesFolder();
    app.GrowlEnabled = true;
    app.GrowlInstalled = true;
    // A notice is kept as its parameters joined by "|", such as "NotifBrivel|Brivel|Copy
    // Completed". Each parameter must hold a QString, or std::get throws.
    installSystemScript(ScriptNumber::Notification, [this](const QList<ScriptParameter> &params) {
        QStringList texts;
        for (const ScriptParameter &param : params)
            texts.append(std::get<QString>(param));
        notices.append(texts.join(QLatin1Char('|')));
        return QString();
    });
    setPrompt(&m_prompt);
}

CopyFixture::~CopyFixture()
{
    setPrompt(nullptr);
    installSystemScript(ScriptNumber::Notification, {});
    // Tests make folders read-only; the temporary folder must go all the same.
    const QString root = QDir::cleanPath(home.home() + QStringLiteral("/.."));
    QDirIterator entries(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext())
        QFile::setPermissions(entries.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString CopyFixture::inHome(const QString &relative) const
{
    return home.home() + QLatin1Char('/') + relative;
}

void CopyFixture::addApplication(const QString &name, const QString &path, bool ticked)
{
    app.Noms.append(name);
    app.DefaultName.append(name);
    app.FinPath.append(path);
    app.AppToDo.append(ticked);
}

void CopyFixture::addFolder(const QString &name, const QString &path, bool ticked)
{
    app.FolderName.append(name);
    app.FolderFinPath.append(path);
    app.FolderToDo.append(ticked);
}

QString CopyFixture::addDestination(const QString &name, const QString &at)
{
    // Without `at` the folder lies in Volumes beside the home, so that a copy of home folders
    // cannot overlap it.
    const QString folder = at.isEmpty() ? QDir::cleanPath(home.home() + QStringLiteral("/../Volumes/") + name) : at;
    QDir().mkpath(folder);
    const QString coded = StandartMethods::Code(FolderReference::save(folder));
    app.DestFoldersNames.append(name);
    app.DestFoldersPaths.append(coded);
    host.index = DestKindFolder;
    host.list.rows.append({name, coded});
    host.list.selected = int(host.list.rows.size()) - 1;
    return folder;
}

bool CopyFixture::copy(bool back, int timeoutMs)
{
    // True means only that the copy ended in time; StatusValue tells how. A copy refused at once
    // ends the wait at its first check.
    engine.LaunchCopy(back);
    return QTest::qWaitFor([this] { return !engine.Copying; }, timeoutMs);
}

QStringList CopyFixture::messages() const
{
    return loggedMessages(app);
}
