/*
 * Turns one entry below the home folder into an rsync argument list: common options first, then
 * the remote shell where one is needed, then source and target. The destination's variant type
 * decides how the operands are written.
 */
#include "ScheduledRsync.h"

#include "StandartMethods.h"

#include <QHostAddress>

namespace {

QString slashFor(const QString &entry)
{
    // With a trailing slash rsync copies a folder's contents rather than the folder itself; a
    // property list counts as a single file and gets none.
    return entry.endsWith(QLatin1String(".plist"), Qt::CaseInsensitive) ? QString() : QStringLiteral("/");
}

// The folder of the entry below the home folder; "~" for the home itself.
QString remoteFolder(const QString &entry)
{
    const qsizetype last = entry.lastIndexOf(QLatin1Char('/'));
    return last < 0 ? QStringLiteral("~") : entry.left(last);
}

// An IPv6 literal in brackets, so that its colons do not end the host.
QString hostPart(const QString &address)
{
    // A host name does not parse as an address, so it passes through unchanged.
    return QHostAddress(address).protocol() == QAbstractSocket::IPv6Protocol
        ? QLatin1Char('[') + address + QLatin1Char(']')
        : address;
}

} // namespace

namespace ScheduledRsync {

QStringList arguments(const QString &home, const QString &entry, const Destination &destination)
{
    const QString local = StandartMethods::AddFinFileAutoSave(home, entry, false);
    const QString slash = slashFor(entry);
    QStringList arguments = {QStringLiteral("--delete"), QStringLiteral("-Hauv"), QStringLiteral("--force"),
                             QStringLiteral("--progress")};

    if (const auto *folder = std::get_if<Folder>(&destination)) {
        arguments << local + slash << StandartMethods::AddFinFileAutoSave(folder->path, entry, true) + slash;
    } else if (const auto *computer = std::get_if<Computer>(&destination)) {
        // The source has no trailing slash, so rsync creates the item inside the target, its
        // parent folder: "Library/Mail" goes to "Library/".
        arguments << QStringLiteral("-e") << computer->remoteShell + QStringLiteral(" -o BatchMode=yes") << local
                  << computer->login + QLatin1Char('@') + hostPart(computer->address) + QLatin1Char(':')
                + remoteFolder(entry) + QLatin1Char('/');
    } else if (const auto *account = std::get_if<Account>(&destination)) {
        // rsync puts the host name after the remote shell's words, so "env" becomes the command
        // sudo runs, and it starts the receiving rsync as that account.
        arguments << QStringLiteral("-e") << QStringLiteral("sudo -n -u %1 -p Password:").arg(account->name)
                  << QStringLiteral("--mkpath") << local + slash
                  << QStringLiteral("env:") + StandartMethods::AddFinFileAutoSave(account->home, entry, false)
                + slash;
    }
    return arguments;
}

} // namespace ScheduledRsync
