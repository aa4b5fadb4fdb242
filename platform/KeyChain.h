#pragma once

#include "KeyChainException.h"
#include "KeyChainItem.h"

#include <QString>

// The user's keychain: the Secret Service of the desktop session (through
// libsecret), with one kind of item whose attributes are the service and the
// account. Every call waits for the Secret Service's answer.
namespace KeyChain {

// The password stored for item.ServiceName, whatever its account; fills in
// item.AccountName from the item found. Throws KeyChainException when there
// is none or the keychain cannot be reached.
QString FindPassword(KeyChainItem &item);
// Stores a new item for item.ServiceName and item.AccountName. Throws
// KeyChainException when one exists already (it is kept unchanged) or the
// keychain refuses it.
void AddPassword(const KeyChainItem &item, const QString &password);

} // namespace KeyChain

// How many keychains (Secret Service collections) the user has; 0 when no
// Secret Service answers.
int KeyChainCount();
