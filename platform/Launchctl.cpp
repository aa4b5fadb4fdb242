#include "Launchctl.h"

#include "LaunchAgent.h"
#include "ShellRun.h"
#include "SpecialFolders.h"
#include "SystemdUnit.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <optional>

namespace {

bool writeUnit(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

QString unitPath(const QString &unitName)
{
    return Launchctl::unitFolder() + QLatin1Char('/') + unitName;
}

} // namespace

Launchctl::Launchctl()
    : m_reachable(ShellRun(QStringLiteral("systemctl"),
                           {QStringLiteral("--user"), QStringLiteral("show"),
                            QStringLiteral("--property=Version")})
                      .exitCode()
                  == 0)
{
}

QString Launchctl::unitFolder()
{
    return SpecialFolders::preferences() + QStringLiteral("/systemd/user");
}

QString Launchctl::systemctl(const QStringList &arguments)
{
    const ShellRun run(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
    if (run.exitCode() == 0)
        return {};
    const QString said = run.started() ? run.result().trimmed() : QStringLiteral("cannot be started");
    return QStringLiteral("systemctl --user ") + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") + said;
}

QString Launchctl::load(const QString &agentFile) const
{
    if (!m_reachable)
        return QStringLiteral("no user service manager answers");
    const std::optional<LaunchAgent> agent = LaunchAgent::read(agentFile);
    if (!agent)
        return QStringLiteral("not a launch agent with a label");
    const std::optional<QByteArray> service = SystemdUnit::serviceText(*agent);
    if (!service)
        return QStringLiteral("no program that systemd can run: one program without arguments, "
                              "its path without quotes, backslashes or control characters");
    const std::optional<QByteArray> timer = SystemdUnit::timerText(*agent);
    if (!timer)
        return QStringLiteral("no schedule that a timer can keep");

    const QString name = SystemdUnit::unitName(agent->label);
    QDir().mkpath(unitFolder());
    if (!writeUnit(unitPath(name + QStringLiteral(".service")), *service)
        || !writeUnit(unitPath(name + QStringLiteral(".timer")), *timer))
        return QStringLiteral("cannot write its units in ") + unitFolder();

    const QString reloaded = systemctl({QStringLiteral("daemon-reload")});
    if (!reloaded.isEmpty())
        return reloaded;
    return systemctl({QStringLiteral("enable"), QStringLiteral("--now"), name + QStringLiteral(".timer")});
}

QString Launchctl::unload(const QString &agentFile) const
{
    const std::optional<LaunchAgent> agent = LaunchAgent::read(agentFile);
    if (!agent)
        return {}; // nothing was loaded from it
    const QString name = SystemdUnit::unitName(agent->label);
    const QString timer = name + QStringLiteral(".timer");
    const QString service = name + QStringLiteral(".service");
    if (!QFile::exists(unitPath(timer)) && !QFile::exists(unitPath(service)))
        return {};

    QStringList problems;
    if (QFile::exists(unitPath(timer))) {
        const QStringList disable = m_reachable
            ? QStringList{QStringLiteral("disable"), QStringLiteral("--now"), timer}
            : QStringList{QStringLiteral("disable"), timer};
        problems.append(systemctl(disable));
    }
    for (const QString &unit : {timer, service}) {
        if (QFile::exists(unitPath(unit)) && !QFile::remove(unitPath(unit)))
            problems.append(QStringLiteral("cannot remove ") + unitPath(unit));
    }
    if (m_reachable)
        problems.append(systemctl({QStringLiteral("daemon-reload")}));
    problems.removeAll(QString());
    return problems.join(QStringLiteral("; "));
}
