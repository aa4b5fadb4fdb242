// The credentials window's buttons: Cancel ends the copy, Connect gives it
// the credentials and starts its next step.

#include "F_Auth.h"

#include "CopyEngine.h"
#include "KeyChain.h"
#include "LogValue.h"
#include "Prompt.h"
#include "Strings.h"
#include "TBAppel.h"

#include <QCheckBox>
#include <QLineEdit>

void F_Auth::reject()
{
    PushButton1_Action();
}

// A copy without credentials has nothing to run: it ends.
void F_Auth::PushButton1_Action()
{
    forgetTypedPassword();
    m_engine.cancel(QStringLiteral("No credentials were given"));
    done(Rejected);
}

void F_Auth::PushButton2_Action()
{
    const QString name = EditField1->text();
    const QString password = EditField2->text();
    if (name.isEmpty()) {
        prompt().message(Strings::SpecifyUsernameStr());
        return;
    }
    if (password.isEmpty()) {
        prompt().message(Strings::SpecifyPasswordStr());
        return;
    }
    if (CheckBox1->isChecked()) {
        m_engine.log(QStringLiteral("Keep the password in the keychain"));
        // An item kept already is never replaced. The password sudo asks
        // for is the user's own, kept under the user's own name.
        const QString account = m_engine.Sessions ? TBAppel::UserName(true) : name;
        if (KeyChainCount() > 0) {
            try {
                KeyChain::AddPassword({m_engine.bonjourName, account}, password);
            } catch (const KeyChainException &error) {
                m_engine.log(QStringLiteral("The password was not kept in the keychain: ")
                             + logValue(QString::fromStdString(error.what())));
            }
        }
    }
    if (!m_engine.Sessions)
        m_engine.UserName = name;
    m_engine.password = password;
    forgetTypedPassword();
    m_engine.log(QStringLiteral("Starting authenticating with username ") + logValue(name));
    // Set first: a step that ends the copy at once clears it again.
    m_engine.Authed = true;
    done(Accepted);
    m_engine.runAuthedStep();
}

// The password field's characters are wiped before the window goes: the
// copy holds its own.
void F_Auth::forgetTypedPassword()
{
    HeldPassword::wipe(EditField2->text());
    EditField2->clear();
}
