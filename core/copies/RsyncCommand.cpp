#include "RsyncCommand.h"

#include "DestKind.h"
#include "StandartMethods.h"

#include <QHostAddress>

namespace {

const QChar Slash = QLatin1Char('/');

// The item's folder relative to the home folder, "~" for the home folder itself.
// The remote shell reads a leading "~name" as the home of the account name, so
// such a folder is written from the home folder on: "~/~name".
QString remoteFolder(const QString &itemPath)
{
    const qsizetype last = itemPath.lastIndexOf(Slash);
    if (last < 0)
        return QStringLiteral("~");
    const QString folder = itemPath.left(last);
    return folder.startsWith(QLatin1Char('~')) ? QStringLiteral("~/") + folder : folder;
}

// The item there, below the home folder.
QString remoteItem(const QString &itemPath)
{
    return remoteFolder(itemPath) + Slash + itemPath.section(Slash, -1);
}

// An IPv6 literal in brackets, so that its colons do not end the host.
QString hostPart(const QString &address)
{
    return QHostAddress(address).protocol() == QAbstractSocket::IPv6Protocol
        ? QLatin1Char('[') + address + QLatin1Char(']')
        : address;
}

// The remote shell expands the wildcards that rsync leaves in a remote path:
// a backslash makes each stand for itself.
QString withoutWildcards(const QString &path)
{
    QString escaped;
    escaped.reserve(path.size());
    for (const QChar c : path) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QString remoteSide(const RsyncRun &run, const QString &path)
{
    return run.remoteUser + QLatin1Char('@') + hostPart(run.remoteAddress) + QLatin1Char(':') + withoutWildcards(path);
}

// RSYNC_RSH of `environment`; empty when it is unset or blank.
QString configuredShell(const QProcessEnvironment &environment)
{
    return environment.value(QStringLiteral("RSYNC_RSH")).trimmed();
}

// The two operands as a send orders them: from here, to the destination. A
// folder's operands end in "/", so that a link to a folder, on either side,
// is copied as the folder it leads to, and its content mirrored into the
// folder there, the link kept.
std::pair<QString, QString> sendOperands(const RsyncRun &run)
{
    const QString local = StandartMethods::AddFinFileAutoSave(run.home, run.itemPath, false);
    const QString mark = RsyncCommand::isSingleFile(run.itemPath) ? QString() : QString(Slash);
    switch (run.kind) {
    case DestKindComputer: // at the same place below the home there
        return {local + mark, remoteSide(run, remoteItem(run.itemPath) + mark)};
    case DestKindUserAccount: // at the same place below the other account's home
        return {local + mark,
                QStringLiteral("env:")
                    + StandartMethods::AddFinFileAutoSave(run.destinationRoot, run.itemPath, false) + mark};
    default: // DestKindFolder: by its last name, directly in the folder
        return {local + mark, StandartMethods::AddFinFileAutoSave(run.destinationRoot, run.itemPath, true) + mark};
    }
}

std::pair<QString, QString> receiveOperands(const RsyncRun &run)
{
    const auto [here, there] = sendOperands(run);
    return {there, here};
}

} // namespace

namespace RsyncCommand {

bool isSingleFile(const QString &itemPath)
{
    return itemPath.endsWith(QLatin1String(".plist"), Qt::CaseInsensitive);
}

QStringList arguments(const RsyncRun &run)
{
    // Deletions wait for the end of the run, so that a run that stops part
    // way leaves the target's earlier files in place.
    QStringList arguments{QStringLiteral("--delete-delay"), QStringLiteral("-Hauv"), QStringLiteral("--force"),
                          QStringLiteral("--progress")};
    // Missing folders are made only below a home folder, here or at the
    // destination. A chosen folder is never made: missing, it may be an
    // unmounted disk, whose empty mount point must not get the copy; rsync
    // makes only the item's own folder in it.
    if (run.kind != DestKindFolder || run.toThisComputer)
        arguments << QStringLiteral("--mkpath");
    if (!run.keepsModes) {
        // Given as 0777 and 0666, a new file's modes are what the umask leaves.
        arguments << QStringLiteral("--no-perms") << QStringLiteral("--no-owner") << QStringLiteral("--no-group")
                  << QStringLiteral("--chmod=D777,F666");
    }
    if (run.coarseTimes)
        arguments << QStringLiteral("--modify-window=1");
    if (run.kind == DestKindComputer || run.kind == DestKindUserAccount)
        arguments << QStringLiteral("-e") << run.remoteShell;
    // sudo runs the other side with no shell that would undo rsync's escapes
    // in its paths, or expand wildcards in them: the paths go to it as they
    // are, unescaped. (Sent over rsync's connection instead, the other side
    // would expand their wildcards itself.)
    if (run.kind == DestKindUserAccount)
        arguments << QStringLiteral("--old-args") << QStringLiteral("--old-args");
    const auto [source, target] = run.toThisComputer ? receiveOperands(run) : sendOperands(run);
    arguments << source << target;
    if (!run.deletionRules.isEmpty())
        arguments << QStringLiteral("--from0") << QStringLiteral("--filter=merge ") + run.deletionRules;
    // The sizing pass also lists what the copy would delete, and counts it and
    // what its source holds.
    if (run.dryRun)
        arguments << QStringLiteral("--out-format=") + QLatin1String(RecordMarker) + QStringLiteral("%i %n")
                  << QStringLiteral("--stats") << QStringLiteral("--dry-run");
    return arguments;
}

QString interactiveSsh(const QProcessEnvironment &environment)
{
    const QString configured = configuredShell(environment);
    return configured.isEmpty() ? QStringLiteral("ssh -o ConnectTimeout=20") : configured;
}

QString interactiveSudo(const QString &account)
{
    return QStringLiteral("sudo -u ") + account + QStringLiteral(" -p Password:");
}

QString scheduledSsh(const QProcessEnvironment &environment)
{
    const QString configured = configuredShell(environment);
    return (configured.isEmpty() ? QStringLiteral("ssh") : configured) + QStringLiteral(" -o BatchMode=yes");
}

QString scheduledSudo(const QString &account)
{
    return QStringLiteral("sudo -n -u ") + account + QStringLiteral(" -p Password:");
}

} // namespace RsyncCommand
