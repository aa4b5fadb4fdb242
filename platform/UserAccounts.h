#pragma once

#include <QList>
#include <QStringList>

namespace UserAccounts {

// An entry of the password database, as far as the choice of people needs it.
struct Entry
{
    QString name;
    uint uid;
    QString shell;
};

// Every entry of the password database, in its order.
QList<Entry> passwdEntries();
// The people among `entries`: accounts with a uid of 1000 or more (the
// overflow account "nobody" aside) and a login shell, the account named
// `self` left out, in the entries' order.
QStringList people(const QList<Entry> &entries, const QString &self);

// The people of this computer other than the current user.
QStringList others();
// The home folder of the account named `name`; empty when there is none.
QString homeOf(const QString &name);

} // namespace UserAccounts
