// The list's selection: the selected profile shown in the controls and
// loaded into the main window.

#include "F_Inspec.h"

#include "App.h"
#include "DayMinutes.h"
#include "DayTable.h"
#include "HUDButton.h"
#include "HUDCheckBox.h"
#include "HUDPopupMenu.h"
#include "HUDRadioButton.h"
#include "ProfilesTable.h"
#include "StandartMethods.h"
#include "Strings.h"
#include "TransparentListbox.h"

#include <QLabel>
#include <QLineEdit>

using namespace StandartMethods;

// Every click in the list, every deletion and every scroll step.
void F_Inspec::ListBox1_Change()
{
    SetEnablings();
    const qint32 i = selected();
    if (i != -1)
        LoadProfileInWindow(SaveAppsToDo[i], SaveFoldersToDo[i], SaveIndex[i], SaveDest[i]);
}

// Rewriting every row saves once, after the last row.
void F_Inspec::ListBox1_CellAction(int)
{
    if (!DontReadBDD)
        m_app.SaveProfiles();
}

qint32 F_Inspec::selected() const
{
    const qint32 i = ListBox1->ListIndex;
    return i >= 0 && i < SaveNames.size() ? i : -1;
}

void F_Inspec::SetEnablings()
{
    if (DontReadBDD)
        return;
    DontReadBDD = true;

    const qint32 i = selected();
    const bool chosen = i != -1;
    if (!DontTouchNF)
        NameField->setText(chosen ? SaveNames[i] : Strings::NothingSelectedStr());
    DeleteButton->setEnabled(chosen);
    NameField->setEnabled(chosen);
    CheckBox1->setEnabled(chosen);
    if (chosen) {
        showSchedule(i);
    } else {
        CheckBox1->Value = false;
        PopupMenu1->Caption.clear();
        HoursField->clear();
        HourField->setText(QStringLiteral("00:00"));
    }
    const QList<QWidget *> scheduleControls{RadioButton1, RadioButton2, PopupMenu1, HoursField,
                                            HoursText,    HourText,     HourField};
    for (QWidget *control : scheduleControls)
        control->setEnabled(CheckBox1->Value);

    // Values and captions set by code do not repaint by themselves.
    CheckBox1->update();
    RadioButton1->update();
    RadioButton2->update();
    PopupMenu1->update();
    showScheduleProblem();
    DoRefresh(true);
    DontReadBDD = false;
}

void F_Inspec::showSchedule(qint32 profile)
{
    const DayMinutes dayAndTime = DayMinutes::parse(EveryDay[profile]);
    // A day outside the table leaves the caption as it was.
    if (const std::optional<QString> day = DayTable::caption(dayAndTime.day))
        PopupMenu1->Caption = *day;
    // Mode 0 leaves the radios showing the mode they showed.
    const qint32 mode = AutoSyncMode[profile];
    CheckBox1->Value = mode != 0;
    if (mode != 0) {
        RadioButton1->Value = mode == 1;
        RadioButton2->Value = mode != 1;
    }
    HourField->setText(TimeText::of(dayAndTime.minutes));
    HoursField->setText(QString::number(EveryHours[profile]));
}
