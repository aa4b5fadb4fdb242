#pragma once

#include "RsyncOutput.h"

#include <QString>

// The copy engine's own texts, localised, with their English defaults.
namespace CopyEngineTexts {

// "<text> Copy Canceled.", as every refusal of a copy ends.
QString canceled(const QString &text);

// The question about a computer's key that ssh has not seen before.
QString TrustHostKeyStr(const RsyncOutput::HostKey &key);
// Status lines of copies that ssh ended.
QString HostNotTrustedStr();
QString HostKeyChangedStr();
// What the credentials window asks for a copy to another account.
QString OwnPasswordForAccountStr(const QString &account);
// Refusals of a copy before anything runs, with the value refused.
QString NotAnAddressStr(const QString &address);
QString NotAnAccountNameStr(const QString &name);
QString NoOtherAccountStr(const QString &name);

} // namespace CopyEngineTexts
