/*
 * Builds the sentences that the copy engine shows, looking each one up by key at the time of the
 * call and filling in its values. Those that tell of a copy's end pass through canceled, which
 * gives them a common last sentence. The host key question and the password request do not,
 * because the copy is still going on when they appear.
 */
#include "CopyEngineTexts.h"

#include "LocalizedText.h"
#include "Strings.h"

namespace CopyEngineTexts {

QString canceled(const QString &text)
{
    // The text must bring its own full stop; only the one after the second sentence is added.
    return text + QLatin1Char(' ') + Strings::CopyCanceledStr() + QLatin1Char('.');
}

QString TrustHostKeyStr(const RsyncOutput::HostKey &key)
{
    // One arg call with three values fills all places in a single pass, so a "%2" inside the host
    // name is not replaced in turn.
    return localizedText("CopyEngine.TrustHostKeyStr",
                         "The computer \"%1\" is not known yet, so it cannot be told apart from another one "
                         "that takes its place.\n\nIts %2 key has the fingerprint\n%3\n\n"
                         "Do you trust this key and go on connecting?")
        .arg(key.host, key.keyType, key.fingerprint);
}

QString HostNotTrustedStr()
{
    return canceled(localizedText("CopyEngine.HostNotTrustedStr", "The computer's key was not trusted."));
}

QString HostKeyChangedStr()
{
    return canceled(localizedText("CopyEngine.HostKeyChangedStr",
                                  "The computer's key has changed since the last copy (see the log file)."));
}

QString OwnPasswordForAccountStr(const QString &account)
{
    return localizedText("CopyEngine.OwnPasswordForAccountStr",
                         "Enter your own password to copy to the account \"%1\" of this computer.")
        .arg(account);
}

QString NotAnAddressStr(const QString &address)
{
    // The address is filled in before canceled adds its sentence, so only the first sentence is
    // searched for the place marker.
    return canceled(localizedText("CopyEngine.NotAnAddressStr", "\"%1\" is neither an IP address nor a host name.")
                        .arg(address));
}

QString NotAnAccountNameStr(const QString &name)
{
    return canceled(localizedText("CopyEngine.NotAnAccountNameStr", "\"%1\" is not an account name.").arg(name));
}

QString NoOtherAccountStr(const QString &name)
{
    return canceled(
        localizedText("CopyEngine.NoOtherAccountStr", "There is no other account named \"%1\" on this computer.")
            .arg(name));
}

} // namespace CopyEngineTexts
