// The credentials window as it opens: its texts, its layout for the language,
// and the name and password it shows.

#include "F_Auth.h"

#include "CopyEngine.h"
#include "CopyEngineTexts.h"
#include "KeyChain.h"
#include "Strings.h"
#include "TBAppel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString labelText(const QString &text)
{
    return text + QStringLiteral(" :");
}

} // namespace

// sudo asks a copy to another account for the user's own password.
void F_Auth::StaticText1_Open()
{
    if (m_engine.Sessions)
        StaticText1->setText(CopyEngineTexts::OwnPasswordForAccountStr(m_engine.UserName));
    else
        StaticText1->setText(Strings::UserNamePWDistantStr() + QStringLiteral(" \"") + m_engine.bonjourName
                             + QStringLiteral("\"."));
}

void F_Auth::StaticText2_Open()
{
    StaticText2->setText(labelText(Strings::NameStr()));
}

void F_Auth::StaticText3_Open()
{
    StaticText3->setText(labelText(Strings::PasswordStr()));
}

void F_Auth::CheckBox1_Open()
{
    CheckBox1->setText(Strings::KeychainPWStr());
}

void F_Auth::PushButton1_Open()
{
    PushButton1->setText(Strings::CancelStr());
}

void F_Auth::PushButton2_Open()
{
    PushButton2->setText(Strings::ConnectStr());
}

void F_Auth::RadioButton1_Open()
{
    RadioButton1->setText(Strings::RegisteredUserStr());
}

void F_Auth::RadioButton2_Open()
{
    RadioButton2->setText(Strings::GuestStr());
}

void F_Auth::StaticText4_Open()
{
    StaticText4->setText(labelText(Strings::ConnectAsStr()));
}

// English texts are shorter: the window is narrower, its radio buttons stand
// under the fields and its buttons are narrower. The buttons stand 12 pixels
// apart, 20 pixels from the right edge.
void F_Auth::Event_Open()
{
    int buttonWidth = 110;
    if (Strings::LangNumber() == QLatin1String("1")) {
        buttonWidth = 80;
        for (QRadioButton *radio : {RadioButton1, RadioButton2})
            radio->setGeometry(EditField1->x(), radio->y(), EditField1->width(), radio->height());
        StaticText4->resize(StaticText4->width() - 52, StaticText4->height());
        setContentWidth(width() - 70);
    }
    PushButton1->setGeometry(width() - 32 - 2 * buttonWidth, PushButton1->y(), buttonWidth, PushButton1->height());
    PushButton2->setGeometry(width() - 20 - buttonWidth, PushButton2->y(), buttonWidth, PushButton2->height());
    prefill();
    EditField1->setText(m_engine.UserName);
    // A copy to another account goes to the account chosen in the window.
    EditField1->setReadOnly(m_engine.Sessions);
    // Characters of its own, which the field may wipe when it goes.
    EditField2->setText(HeldPassword::ownCopy(m_engine.password));
}

// The keychain's item for this destination, when there is one; otherwise the
// name of the last copy, or the login name. A copy to another account keeps
// its account, and takes the password alone.
void F_Auth::prefill()
{
    KeyChainItem item{m_engine.bonjourName, QString()};
    try {
        const QString found = KeyChain::FindPassword(item);
        m_engine.password = found;
        HeldPassword::wipe(found);
        if (!m_engine.Sessions)
            m_engine.UserName = item.AccountName;
    } catch (const KeyChainException &) {
        // No item for this destination, or no keychain: the fields keep what they hold.
    }
    if (m_engine.UserName.isEmpty())
        m_engine.UserName = TBAppel::UserName(true);
}
