#include "UserAccounts.h"

#include <QByteArray>

#include <pwd.h>
#include <unistd.h>

namespace {

bool hasLoginShell(const char *shell)
{
    const QByteArray path(shell ? shell : "");
    return !path.isEmpty() && !path.endsWith("/nologin") && !path.endsWith("/false");
}

} // namespace

namespace UserAccounts {

QStringList others()
{
    QStringList names;
    const uid_t self = getuid();
    setpwent();
    while (const passwd *entry = getpwent()) {
        if (entry->pw_uid >= 1000 && entry->pw_uid != self && entry->pw_uid != 65534
            && hasLoginShell(entry->pw_shell))
            names.append(QString::fromUtf8(entry->pw_name));
    }
    endpwent();
    return names;
}

QString homeOf(const QString &name)
{
    const passwd *entry = getpwnam(name.toUtf8().constData());
    return entry && entry->pw_dir ? QString::fromUtf8(entry->pw_dir) : QString();
}

} // namespace UserAccounts
