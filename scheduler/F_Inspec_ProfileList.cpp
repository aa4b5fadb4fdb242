// The profile list: the rows rewritten, a profile deleted or renamed.

#include "F_Inspec.h"

#include "AgentRegeneration.h"
#include "App.h"
#include "ListedName.h"
#include "ProfileNames.h"
#include "ProfilesTable.h"
#include "TransparentListbox.h"

#include <QLineEdit>

using namespace StandartMethods;

void F_Inspec::UpdateBDD()
{
    DontReadBDD = true;
    for (qint32 i = 0; i <= ListBox1->LastIndex(); ++i)
        ListBox1->EditCell(i, SaveNames[i]);
    m_app.SaveProfiles();
    DontReadBDD = false;
}

void F_Inspec::DeleteButton_Action()
{
    const qint32 i = selected();
    if (i != -1) {
        removeProfile(i);
        // The list selects the profile that moves up, and loads it.
        ListBox1->RemoveRow(i);
    }
    m_app.SaveProfiles();
    m_regeneration.CheckHelper();
}

// Each change of the text renames the selected profile, unless the name is
// empty, another profile's (the names give the agents' file names) or holds a
// character that a name may not: the profile then keeps the name it had.
void F_Inspec::NameField_TextChange()
{
    const qint32 i = selected();
    if (i == -1 || DontReadBDD)
        return;
    const QString name = NameField->text();
    if (name.isEmpty() || ListedName::refusal(name) || ProfileNames::taken(name, i))
        return;
    DontTouchNF = true;
    SaveNames[i] = name;
    ListBox1->EditCell(i, name);
    m_app.SaveProfiles();
    DontTouchNF = false;
    m_regeneration.request();
}
