#include "ScheduledDiskChecks.h"

#include "DiskIdentity.h"
#include "ShellQuote.h"
#include "Strings.h"

#include <algorithm>

namespace {

// The entry's `line`, run only while its destination folder is on the disk it
// should be on; otherwise the disk is not there: nothing is copied, the log
// says why, and the run is marked as failed.
QString onItsDisk(const QString &variable, const ScheduledCopyScript::Entry &entry, const QString &line)
{
    if (entry.disk.isEmpty() || entry.command.isEmpty())
        return line;
    return QStringLiteral("if [ \"$(brivel_disk ") + ShellQuote::quoted(entry.folder) + QStringLiteral(" | sed -n 1p)\" != ")
        + ShellQuote::quoted(entry.disk) + QStringLiteral(" ]; then ") + variable + QLatin1Char('=')
        + ShellQuote::quoted(entry.notOnDisk) + QStringLiteral("; skipped=1; else ") + line.chopped(1)
        + QStringLiteral("; fi\n");
}

// The entry's `line`, run only when its source holds no names that differ
// only in case, which its disk would hold as one; otherwise the log names
// them and the run is marked as failed. The shell's awk folds the case of
// ASCII letters only.
QString withoutCaseTwins(const QString &variable, const ScheduledCopyScript::Entry &entry, const QString &line)
{
    if (!entry.caseTwins || entry.command.isEmpty() || entry.source.isEmpty() || entry.singleFile)
        return line;
    const QString pairs = QStringLiteral(
        "{ sub(/^\\.\\//, \"\"); k = tolower($0); if (k in seen) { if (n < 5) printf \"%s\\\"%s\\\" and \\\"%s\\\"\", "
        "(n ? \", \" : \"\"), seen[k], $0; n++ } else seen[k] = $0 } END { if (n > 5) printf \", ...\" }");
    return QStringLiteral("brivel_twins=$(cd ") + ShellQuote::quoted(entry.source)
        + QStringLiteral(" 2>/dev/null && find . -mindepth 1 -print | awk ") + ShellQuote::quoted(pairs)
        + QStringLiteral("); if [ -n \"$brivel_twins\" ]; then ") + variable + QLatin1Char('=')
        + ShellQuote::quoted(entry.caseTwins->first) + QStringLiteral("\"$brivel_twins\"")
        + ShellQuote::quoted(entry.caseTwins->second) + QStringLiteral("; skipped=1; else ") + line.chopped(1)
        + QStringLiteral("; fi\n");
}

} // namespace

namespace ScheduledDiskChecks {

void describe(ScheduledCopyScript::Entry &entry, const DestinationDisks::Disk &disk, const QString &folder,
              const QString &folderName, const QString &itemPath)
{
    entry.folder = folder;
    entry.disk = disk.disk.identity;
    entry.notOnDisk = Strings::DiskNotThereStr().arg(folderName, disk.disk.name);
    if (!disk.habits.foldsCase)
        return;
    // The names are found when the script runs: the text around them now.
    const QString names = QStringLiteral("\x1f");
    const QString text = Strings::CaseTwinsStr().arg(itemPath.section(QLatin1Char('/'), -1), names);
    const qsizetype at = text.lastIndexOf(names);
    entry.caseTwins = {text.left(at), text.mid(at + names.size())};
}

QString shellFunctions(const QList<ScheduledCopyScript::Entry> &entries)
{
    const bool checked = std::any_of(entries.cbegin(), entries.cend(),
                                     [](const ScheduledCopyScript::Entry &entry) { return !entry.disk.isEmpty(); });
    return checked ? DiskIdentity::shellFunction() : QString();
}

QString guarded(const QString &variable, const ScheduledCopyScript::Entry &entry, const QString &line)
{
    return onItsDisk(variable, entry, withoutCaseTwins(variable, entry, line));
}

} // namespace ScheduledDiskChecks
