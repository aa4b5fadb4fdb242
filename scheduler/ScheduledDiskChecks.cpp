#include "ScheduledDiskChecks.h"

#include "DiskIdentity.h"
#include "ShellQuote.h"
#include "StandartMethods.h"
#include "Strings.h"

namespace {

// The folder is on the disk it should be on; otherwise the disk is not there.
ScheduledCopyScript::Guard onItsDisk(const DiskIdentity &disk, const QString &folder, const QString &folderName)
{
    return {QStringLiteral("[ \"$(brivel_disk ") + ShellQuote::quoted(folder) + QStringLiteral(" | sed -n 1p)\" = ")
                + ShellQuote::quoted(disk.identity) + QStringLiteral(" ]"),
            Strings::DiskNotThereStr().arg(folderName, disk.name), {}, {}, DiskIdentity::shellFunction()};
}

// The guard whose test sets `variable` to the names that `finder` prints
// (nothing when all is well); the log's line is then `text` with its %2 the
// names, for the item `itemPath`.
ScheduledCopyScript::Guard namesGuard(const QString &variable, const QString &finder, const QString &text,
                                      const QString &itemPath)
{
    // The names are found when the script runs: the text around them now.
    const QString names = QStringLiteral("\x1f");
    const QString line = text.arg(itemPath.section(QLatin1Char('/'), -1), names);
    const qsizetype at = line.lastIndexOf(names);
    return {QStringLiteral("{ ") + variable + QStringLiteral("=$(") + finder + QStringLiteral("); [ -z \"$") + variable
                + QStringLiteral("\" ]; }"),
            line.left(at), variable, line.mid(at + names.size())};
}

// The awk code that prints a pair of names, the first five only: the END
// block adds ", ..." when there are more.
const char *const printPair =
    "if (n < 5) printf \"%s\\\"%s\\\" and \\\"%s\\\"\", (n ? \", \" : \"\"), ";

// The source holds no names that differ only in case, which the disk would
// hold as one; otherwise the log names them. The shell's awk folds the case
// of ASCII letters only.
ScheduledCopyScript::Guard withoutCaseTwins(const QString &source, const QString &itemPath)
{
    const QString pairs = QStringLiteral("{ sub(/^\\.\\//, \"\"); k = tolower($0); if (k in seen) { ")
        + QLatin1String(printPair)
        + QStringLiteral("seen[k], $0; n++ } else seen[k] = $0 } END { if (n > 5) printf \", ...\" }");
    return namesGuard(QStringLiteral("brivel_twins"),
                      QStringLiteral("cd ") + ShellQuote::quoted(source)
                          + QStringLiteral(" 2>/dev/null && find . -mindepth 1 -print | awk ")
                          + ShellQuote::quoted(pairs),
                      Strings::CaseTwinsStr(), itemPath);
}

// No name of the copy on the disk differs only in case from one beside it in
// the source (as after a rename here by case only): rsync would write through
// it and then delete it as not in the source. The folders searched through
// are those of the same name on both sides; otherwise the log names them.
// As above, only ASCII letters are folded.
ScheduledCopyScript::Guard withoutCaseRenames(const QString &source, const QString &copy, const QString &itemPath)
{
    // The source's names come first, marked "S", then the copy's.
    const QString pairs = QStringLiteral(
        "function key(p,  i) { i = match(p, /[^\\/]*$/); return substr(p, 1, i - 1) tolower(substr(p, i)) } "
        "function up(p,  i) { i = match(p, /\\/[^\\/]*$/); return i ? substr(p, 1, i - 1) : \"\" } "
        "{ p = substr($0, 4) } "
        "/^S/ { source[p] = 1; named[key(p)] = p; next } "
        "!(p in source) && (up(p) == \"\" || (up(p) in source)) && (key(p) in named) { ")
        + QLatin1String(printPair) + QStringLiteral("named[key(p)], p; n++ } END { if (n > 5) printf \", ...\" }");
    const QString listing = QStringLiteral(" 2>/dev/null && find . -mindepth 1 -print | sed 's/^/");
    return namesGuard(QStringLiteral("brivel_renamed"),
                      QStringLiteral("{ (cd ") + ShellQuote::quoted(source) + listing + QStringLiteral("S/'); (cd ")
                          + ShellQuote::quoted(copy) + listing + QStringLiteral("C/'); } | awk ")
                          + ShellQuote::quoted(pairs),
                      Strings::CaseRenamedStr(), itemPath);
}

} // namespace

namespace ScheduledDiskChecks {

QList<ScheduledCopyScript::Guard> guards(const DestinationDisks::Disk &disk, const QString &folder,
                                         const QString &folderName, const QString &itemPath, const QString &source,
                                         bool singleFile)
{
    QList<ScheduledCopyScript::Guard> found{onItsDisk(disk.disk, folder, folderName)};
    if (disk.habits.foldsCase && !singleFile) {
        found.append(withoutCaseTwins(source, itemPath));
        found.append(withoutCaseRenames(source, StandartMethods::AddFinFileAutoSave(folder, itemPath, true), itemPath));
    }
    return found;
}

} // namespace ScheduledDiskChecks
