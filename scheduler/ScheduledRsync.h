#pragma once

#include <QString>
#include <QStringList>

#include <variant>

// The rsync arguments of a scheduled copy: one item sent from the home
// folder to a profile's destination, by a run that no one attends.
namespace ScheduledRsync {

// A folder: the item goes into it under its own name.
struct Folder
{
    QString path;
};

// A computer reached over ssh: the item goes to the same place below the
// login's home folder there. `remoteShell` is the ssh command to start
// ("ssh", or the one RSYNC_RSH gives).
struct Computer
{
    QString login;
    QString address;
    QString remoteShell;
};

// Another user account of this computer: its side of rsync runs as that
// account through sudo, the item goes to the same place below its home.
struct Account
{
    QString name;
    QString home;
};

using Destination = std::variant<Folder, Computer, Account>;

// The arguments after the program name that send `entry`, a path below
// `home` such as "Library/Mail", to `destination`: the copy options, the
// remote shell, and the source and target operands. Both sides of a folder
// or account copy end in "/" unless the entry is a ".plist" file; ssh never
// asks anything (BatchMode), and sudo never waits for a password.
QStringList arguments(const QString &home, const QString &entry, const Destination &destination);

} // namespace ScheduledRsync
