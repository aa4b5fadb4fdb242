/*
 * Reads accounts through the system's password functions and filters them down to people. Reading
 * and filtering are separate, so the filter works on any list of entries.
 */
#include "UserAccounts.h"

#include "TBAppel.h"

#include <pwd.h>

namespace {

constexpr uint firstPersonUid = 1000;
constexpr uint overflowUid = 65534;

bool isLoginShell(const QString &shell)
{
    // The leading slash matches the program's name in any folder: /sbin/nologin and
    // /usr/sbin/nologin are both refused.
    return !shell.isEmpty() && !shell.endsWith(QLatin1String("/nologin")) && !shell.endsWith(QLatin1String("/false"));
}

} // namespace

namespace UserAccounts {

QList<Entry> passwdEntries()
{
    QList<Entry> entries;
    // Rewinds to the first entry, in case an earlier enumeration stopped midway.
    setpwent();
    while (const passwd *entry = getpwent())
        entries.append({QString::fromUtf8(entry->pw_name), uint(entry->pw_uid),
                        QString::fromUtf8(entry->pw_shell ? entry->pw_shell : "")});
    endpwent();
    return entries;
}

QStringList people(const QList<Entry> &entries, const QString &self)
{
    QStringList names;
    for (const Entry &entry : entries) {
        if (entry.uid >= firstPersonUid && entry.uid != overflowUid && isLoginShell(entry.shell)
            && entry.name != self)
            names.append(entry.name);
    }
    return names;
}

QStringList others()
{
    // Entries carry login names, so the short name is the one to compare.
    return people(passwdEntries(), TBAppel::UserName(true));
}

QString homeOf(const QString &name)
{
    const passwd *entry = getpwnam(name.toUtf8().constData());
    return entry && entry->pw_dir ? QString::fromUtf8(entry->pw_dir) : QString();
}

} // namespace UserAccounts
