// The schedule editor: the activation box, the two modes, the hours, the day
// and the time of the selected profile. Each edit is stored in the profile
// table and saved, and the launch agents follow it.

#include "F_Inspec.h"

#include "AgentRegeneration.h"
#include "App.h"
#include "DayMinutes.h"
#include "DestKind.h"
#include "DayTable.h"
#include "HUDCheckBox.h"
#include "HUDPopupMenu.h"
#include "HUDRadioButton.h"
#include "Launchctl.h"
#include "LocalizedText.h"
#include "ProfilesTable.h"
#include "Prompt.h"
#include "ScheduleCheck.h"
#include "TextNumbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace StandartMethods;

qint32 F_Inspec::GenerateAutoSyncNumber() const
{
    if (!CheckBox1->Value)
        return 0;
    return RadioButton1->Value ? 1 : 2;
}

void F_Inspec::scheduleEdited()
{
    m_app.SaveProfiles();
    m_regeneration.request();
}

// A schedule needs a destination kind, a source and a destination.
bool F_Inspec::activationTestPasses(qint32 profile) const
{
    return SaveIndex[profile] != DestKindNone && (!SaveAppsToDo[profile].isEmpty() || !SaveFoldersToDo[profile].isEmpty())
        && !SaveDest[profile].isEmpty();
}

// A copy every N hours needs at least one hour: an interval never set starts
// at one hour, as the field does.
void F_Inspec::storeMode(qint32 profile)
{
    const qint32 mode = GenerateAutoSyncNumber();
    if (mode == 1 && EveryHours[profile] < 1)
        EveryHours[profile] = 1;
    AutoSyncMode[profile] = mode;
}

// The click has toggled the box already. A profile that fails the test keeps
// its mode, which the box shows again.
void F_Inspec::CheckBox1_Action()
{
    const qint32 i = selected();
    if (i == -1 || !activationTestPasses(i)) {
        SetEnablings();
        return;
    }
    storeMode(i);
    SetEnablings();
    scheduleEdited();
    if (AutoSyncMode[i] != 0)
        tellWhenNoScheduleService();
}

void F_Inspec::tellWhenNoScheduleService()
{
    if (m_toldNoScheduleService || Launchctl().userManagerReachable())
        return;
    m_toldNoScheduleService = true;
    prompt().message(localizedText("F_Inspec.NoScheduleServiceStr",
                                   "The schedule is saved, but no copy will run on it yet: no systemd user "
                                   "session answers on this computer. The schedules are installed by the next "
                                   "change made here, or at the next start, while one answers."));
}

void F_Inspec::RadioButton1_Action()
{
    radioAction(*RadioButton1, *RadioButton2);
}

void F_Inspec::RadioButton2_Action()
{
    radioAction(*RadioButton2, *RadioButton1);
}

// Either click switches the mode: a click on the selected radio clears it
// and selects the other.
void F_Inspec::radioAction(HUDRadioButton &clicked, HUDRadioButton &other)
{
    const qint32 i = selected();
    if (i == -1)
        return;
    other.Value = !clicked.Value;
    storeMode(i);
    SetEnablings();
    scheduleEdited();
}

// The hours stay at least one, as choosing the mode makes them: a text
// emptied or brought to 0 stores nothing, and the field shows the stored
// hours again when its editing ends.
void F_Inspec::HoursField_TextChange()
{
    const qint32 i = selected();
    if (i == -1 || DontReadBDD)
        return;
    const qint32 hours = leadingInteger(HoursField->text());
    if (hours < 1)
        return;
    EveryHours[i] = hours;
    scheduleEdited();
    showScheduleProblem();
}

void F_Inspec::HoursField_LostFocus()
{
    const qint32 i = selected();
    if (i == -1 || leadingInteger(HoursField->text()) >= 1)
        return;
    const QSignalBlocker blocker(HoursField);
    HoursField->setText(QString::number(EveryHours[i]));
}

void F_Inspec::showScheduleProblem()
{
    const qint32 i = selected();
    const QString why = i != -1 && CheckBox1->Value ? ScheduleCheck::whyNot(i) : QString();
    if (why.isEmpty()) {
        ScheduleProblemText->hide();
        return;
    }
    const QString text =
        localizedText("F_Inspec.NotScheduledStr", "Not scheduled:") + QLatin1Char(' ') + why;
    ScheduleProblemText->setToolTip(text);
    ScheduleProblemText->setText(
        ScheduleProblemText->fontMetrics().elidedText(text, Qt::ElideRight, ScheduleProblemText->width()));
    ScheduleProblemText->show();
}

// Choosing a day keeps the mode.
void F_Inspec::ContextualMenu1_Action(const QString &text)
{
    const qint32 i = selected();
    if (i == -1)
        return;
    PopupMenu1->Caption = text;
    PopupMenu1->update();
    storeDayAndTime(i, DayTable::dayNumber(text));
}

// The time is kept within a day as it is typed: what is stored is what shows.
// The field is read as shown, its empty places blank.
void F_Inspec::HourField_TextChange()
{
    const qint32 i = selected();
    if (i == -1 || DontReadBDD)
        return;
    const QString typed = HourField->displayText();
    const QString bounded = TimeText::clamped(typed);
    if (bounded != typed) {
        // The change that follows stores the bounded time.
        const int cursor = HourField->cursorPosition();
        HourField->setText(bounded);
        HourField->setCursorPosition(cursor);
        return;
    }
    storeDayAndTime(i, DayTable::dayNumber(PopupMenu1->Caption));
}

void F_Inspec::storeDayAndTime(qint32 profile, qint32 day)
{
    EveryDay[profile] = DayMinutes{day, TimeText::minutes(HourField->displayText())}.text();
    scheduleEdited();
}
