#pragma once

#include "AuxiliaryWindows.h"
#include "WNDOSXFloatingWindow.h"
#include "WindowMenuWindow.h"

class AgentRegeneration;
class App;
class HUDButton;
class HUDCheckBox;
class HUDCloseButton;
class HUDPopupMenu;
class HUDRadioButton;
class QLabel;
class QLineEdit;
class QMenu;
class TransparentListbox;

// The profile inspector: a floating panel that lists the saved profiles,
// makes a new one from the main window's selection, renames and deletes
// them, and edits their schedules. Selecting a profile loads it into the main
// window. Every change is saved to the profiles file at once; a rename or a
// schedule edit asks for a regeneration of the launch agents, a deletion
// regenerates at once. Closing the panel ends it.
//
// The handlers keep the names of the control and the event, and are spread
// over files by concern: F_Inspec_Window.cpp (opening, placing, moving,
// closing), F_Inspec_Selection.cpp (the list's selection and the controls'
// states), F_Inspec_ProfileList.cpp (rename, delete), F_Inspec_NewProfile.cpp
// (the add button) and F_Inspec_Schedule.cpp (the schedule editor).
class F_Inspec : public WNDOSXFloatingWindow, public AuxiliaryWindow, public WindowMenuWindow
{
    Q_OBJECT

public:
    F_Inspec(App &app, AgentRegeneration &regeneration);

    // Shows the panel in front; its first showing opens it.
    void Show() override;

    // The Window menu lists the panel.
    bool ShowInMenu() const override { return m_showInMenu; }
    void setShowInMenu(bool show) override { m_showInMenu = show; }

    // The list.
    void ListBox1_Change();
    void ListBox1_CellAction(int row);
    // The profile list: delete and rename.
    void DeleteButton_Action();
    void NameField_TextChange();
    // The new profile.
    void AddButton_Action();
    // The schedule editor.
    void CheckBox1_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void HoursField_TextChange();
    void HoursField_LostFocus();
    void ContextualMenu1_Action(const QString &text);
    void HourField_TextChange();

    // The panel's own events.
    void Event_Open();
    void Event_Moved();

    // Refills the list from the profile table and saves the table.
    void ReadBDD();
    // Rewrites every row's text from the profile table and saves the table.
    void UpdateBDD();
    // The mode the schedule controls show: 0 off, 1 every N hours, 2 on a day.
    qint32 GenerateAutoSyncNumber() const;
    // Shows the selected profile's name and schedule in the controls, and
    // enables those that apply; with no selection clears and disables them.
    void SetEnablings();
    // Adds a profile made of the main window's selection, under the first
    // free default name, and selects it.
    void AddFav();

    // The panel's own code is filling the list or the controls: the change
    // handlers store nothing and SetEnablings does nothing.
    bool DontReadBDD = false;
    // The name field's text is being stored: SetEnablings leaves it alone.
    bool DontTouchNF = false;

    // The controls, in creation order; each has its name as its object name.
    TransparentListbox *ListBox1 = nullptr;
    QWidget *Canvas2 = nullptr;
    HUDButton *DeleteButton = nullptr;
    HUDButton *AddButton = nullptr;
    QLineEdit *NameField = nullptr;
    QLabel *StaticText1 = nullptr;
    QLineEdit *HoursField = nullptr;
    QLabel *HoursText = nullptr;
    HUDCheckBox *CheckBox1 = nullptr;
    HUDRadioButton *RadioButton1 = nullptr;
    HUDRadioButton *RadioButton2 = nullptr;
    QMenu *ContextualMenu1 = nullptr;
    HUDPopupMenu *PopupMenu1 = nullptr;
    QLineEdit *HourField = nullptr;
    QLabel *HourText = nullptr;
    QWidget *Canvas3 = nullptr;
    HUDCloseButton *Canvas1 = nullptr;
    // While the box is ticked: why no copy will run on the schedule, if so.
    QLabel *ScheduleProblemText = nullptr;

    // The panel's size.
    static constexpr QSize panelSize{330, 418};

protected:
    void moveEvent(QMoveEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CreateControls();
    void connectControls();
    // The controls' texts, and the hours field placed after its radio.
    void DeleteButton_Open();
    void AddButton_Open();
    void NameField_Open();
    void StaticText1_Open();
    void CheckBox1_Open();
    void RadioButton1_Open();
    void HoursText_Open();
    void PopupMenu1_Open();
    void ContextualMenu1_Open();
    void HourText_Open();

    // Where the panel opens: the stored place, unless restoring positions is
    // off, none is stored or it lies off every screen.
    QPoint openingPlace() const;

    // The selected profile; -1 for none.
    qint32 selected() const;
    // The profile's schedule in the schedule controls.
    void showSchedule(qint32 profile);
    // Whether the selected profile can be given the schedule the controls show.
    bool activationTestPasses(qint32 profile) const;
    // Stores the mode the controls show as the profile's.
    void storeMode(qint32 profile);
    // A click on one of the two radios: the other takes the opposite state.
    void radioAction(HUDRadioButton &clicked, HUDRadioButton &other);
    // Stores the time field's day and time as the profile's EveryDay.
    void storeDayAndTime(qint32 profile, qint32 day);
    // A schedule edit is stored: the table is saved and the agents follow.
    void scheduleEdited();
    // Says why the selected profile, its box ticked, cannot be scheduled.
    void showScheduleProblem();
    // Tells the user once that schedules cannot be installed here.
    void tellWhenNoScheduleService();

    App &m_app;
    AgentRegeneration &m_regeneration;
    bool m_showInMenu = true;
    bool m_toldNoScheduleService = false;
};
