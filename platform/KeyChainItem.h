#pragma once

#include <QString>

// What names one password of the keychain: the service it is for (a
// computer's service name) and the account on it.
struct KeyChainItem
{
    QString ServiceName;
    QString AccountName;
};
