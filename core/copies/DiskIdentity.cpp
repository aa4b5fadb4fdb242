/*
 * Identifies a folder's file system by running a shell function that looks up the folder's device
 * number in the mount table. The C++ side adds the call to the function's text, runs both in one
 * shell and takes the two printed lines as identity and name.
 */
#include "DiskIdentity.h"

#include "ShellRun.h"

// For a mount that is found, the identity starts as "mount:" with type, source and mount point. A
// source that is a path changes it to "source:" with its links resolved, and a by-uuid link to the
// same device changes that to "uuid:". The name is the last part of the mount point unless a label
// replaces it; for "/" that part is empty, so the whole mount point serves. Thus /dev/sdb1 on
// /media/Backup, with neither UUID nor label, gives "source:/dev/sdb1" and "Backup".
QString DiskIdentity::shellFunction()
{
    // /proc/self/mountinfo: the mount whose device is the folder's, then
    // after the "-" field its type and source. A device that no mount shows
    // (a btrfs subvolume, say) stands for itself.
    return QStringLiteral(
        "brivel_disk() {\n"
        "  brivel_dev=$(stat -L -c '%Hd:%Ld' -- \"$1\" 2>/dev/null) || return 1\n"
        "  brivel_mount=$(awk -v d=\"$brivel_dev\" '$3 == d { for (i = 7; $i != \"-\"; i++) ;"
        " print $5; print $(i + 1); print $(i + 2); exit }' /proc/self/mountinfo)\n"
        "  if [ -z \"$brivel_mount\" ]; then printf 'device:%s\\n%s\\n' \"$brivel_dev\" \"${1##*/}\"; return 0; fi\n"
        "  brivel_point=$(printf '%s\\n' \"$brivel_mount\" | sed -n 1p)\n"
        "  brivel_type=$(printf '%s\\n' \"$brivel_mount\" | sed -n 2p)\n"
        "  brivel_source=$(printf '%s\\n' \"$brivel_mount\" | sed -n 3p)\n"
        "  brivel_id=\"mount:$brivel_type $brivel_source $brivel_point\"\n"
        "  brivel_name=${brivel_point##*/}\n"
        "  case $brivel_source in\n"
        "  /*)\n"
        "    brivel_real=$(readlink -f -- \"$brivel_source\" 2>/dev/null) || brivel_real=$brivel_source\n"
        "    brivel_id=\"source:$brivel_real\"\n"
        "    for brivel_link in /dev/disk/by-uuid/*; do\n"
        "      [ \"$(readlink -f -- \"$brivel_link\" 2>/dev/null)\" = \"$brivel_real\" ] && brivel_id=\"uuid:${brivel_link##*/}\"\n"
        "    done\n"
        "    for brivel_link in /dev/disk/by-label/*; do\n"
        "      [ \"$(readlink -f -- \"$brivel_link\" 2>/dev/null)\" = \"$brivel_real\" ] && brivel_name=${brivel_link##*/}\n"
        "    done\n"
        "    ;;\n"
        "  esac\n"
        "  [ -n \"$brivel_name\" ] || brivel_name=$brivel_point\n"
        "  printf '%s\\n%s\\n' \"$brivel_id\" \"$brivel_name\"\n"
        "}\n");
}

std::optional<DiskIdentity> DiskIdentity::of(const QString &folder)
{
    // The folder is passed as $1 and not pasted into the script, so spaces and quotes in it are
    // not read as shell syntax; the "sh" before it fills $0.
    const ShellRun shell(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shellFunction() + QStringLiteral("brivel_disk \"$1\""),
                                                     QStringLiteral("sh"), folder});
    const QStringList lines = shell.result().split(QLatin1Char('\n'));
    if (shell.exitCode() != 0 || lines.size() < 2 || lines[0].isEmpty())
        return std::nullopt;
    return DiskIdentity{lines[0], lines[1]};
}
