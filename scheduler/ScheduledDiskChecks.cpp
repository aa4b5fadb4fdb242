#include "ScheduledDiskChecks.h"

#include "DiskIdentity.h"
#include "ShellQuote.h"
#include "Strings.h"

namespace {

// The folder is on the disk it should be on; otherwise the disk is not there.
ScheduledCopyScript::Guard onItsDisk(const DiskIdentity &disk, const QString &folder, const QString &folderName)
{
    return {QStringLiteral("[ \"$(brivel_disk ") + ShellQuote::quoted(folder) + QStringLiteral(" | sed -n 1p)\" = ")
                + ShellQuote::quoted(disk.identity) + QStringLiteral(" ]"),
            Strings::DiskNotThereStr().arg(folderName, disk.name), {}, {}, DiskIdentity::shellFunction()};
}

// The source holds no names that differ only in case, which the disk would
// hold as one; otherwise the log names them. The shell's awk folds the case
// of ASCII letters only.
ScheduledCopyScript::Guard withoutCaseTwins(const QString &source, const QString &itemPath)
{
    const QString pairs = QStringLiteral(
        "{ sub(/^\\.\\//, \"\"); k = tolower($0); if (k in seen) { if (n < 5) printf \"%s\\\"%s\\\" and \\\"%s\\\"\", "
        "(n ? \", \" : \"\"), seen[k], $0; n++ } else seen[k] = $0 } END { if (n > 5) printf \", ...\" }");
    // The names are found when the script runs: the text around them now.
    const QString names = QStringLiteral("\x1f");
    const QString text = Strings::CaseTwinsStr().arg(itemPath.section(QLatin1Char('/'), -1), names);
    const qsizetype at = text.lastIndexOf(names);
    return {QStringLiteral("{ brivel_twins=$(cd ") + ShellQuote::quoted(source)
                + QStringLiteral(" 2>/dev/null && find . -mindepth 1 -print | awk ") + ShellQuote::quoted(pairs)
                + QStringLiteral("); [ -z \"$brivel_twins\" ]; }"),
            text.left(at), QStringLiteral("brivel_twins"), text.mid(at + names.size())};
}

} // namespace

namespace ScheduledDiskChecks {

QList<ScheduledCopyScript::Guard> guards(const DestinationDisks::Disk &disk, const QString &folder,
                                         const QString &folderName, const QString &itemPath, const QString &source,
                                         bool singleFile)
{
    QList<ScheduledCopyScript::Guard> found{onItsDisk(disk.disk, folder, folderName)};
    if (disk.habits.foldsCase && !singleFile)
        found.append(withoutCaseTwins(source, itemPath));
    return found;
}

} // namespace ScheduledDiskChecks
