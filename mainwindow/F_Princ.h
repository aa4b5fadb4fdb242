#pragma once

#include "ActionBar.h"
#include "ChooserGeometry.h"
#include "CopyEngine.h"
#include "CopyEngineHost.h"
#include "DestKind.h"
#include "DestinationList.h"
#include "ListBox.h"
#include "MainWindowServices.h"
#include "ResourcePictures.h"
#include "SourceTree.h"
#include "StoredPictures.h"

#include <QStringList>
#include <QWidget>

class App;
class Bonjour;
class DestinationKindChooser;
class QLabel;
class QMenu;
class QPainter;
class QProgressBar;
class QStackedWidget;
class QTimer;
class ProgressPacing;
class WindowBackground;

// The main window: the tree of sources, the choice of a destination and the
// bar that starts and stops copies. It opens once the application's Open
// event has ended, and closing it quits the application.
//
// The window coordinates; its controls paint and measure themselves. The
// handlers of the window and of its controls keep the names of the control
// and the event, and are spread over files by concern: F_Princ_Window.cpp
// (its own events), F_Princ_SourceTree.cpp and F_Princ_SourceTreeEditing.cpp
// (the tree of sources and the add menu), F_Princ_CopyButtons.cpp (whether a
// copy can start), F_Princ_Destinations.cpp (the destination list),
// F_Princ_Drawer.cpp (switching the destination kind, the drawer's slide),
// F_Princ_Discovery.cpp (the discovered computers),
// F_Princ_DestinationEditing.cpp (editing the destination list),
// F_Princ_AddDestination.cpp (the add-destination button),
// F_Princ_TopBar.cpp (presses on the destination-kind chooser),
// F_Princ_Background.cpp (the window's own painting), F_Princ_ActionBar.cpp
// (the action bar's buttons) and F_Princ_Copy.cpp (what the copy engine
// shows through the window).
class F_Princ : public QWidget, public MainWindowServices, public CopyEngineHost
{
    Q_OBJECT

public:
    F_Princ();
    ~F_Princ() override;

    // What the core reads and drives.
    void Show() override;
    QWidget &widget() override { return *this; }
    qint32 Index() const override { return m_index; }
    void TopBarGoesToIndex(qint32 kind) override;
    void CheckPB1Enabling() override;
    void setProfilesOpen(bool open) override { ProfilesOpen = open; }
    DestinationList &Listbox2() override { return *m_listbox2; }
    const ListBox &BonjourList() const override { return *m_bonjourList; }
    ListBox &BonjourList() { return *m_bonjourList; }
    SourceTree &ListBox3() override { return *m_listBox3; }

    // The window's events.
    void Event_Open();
    void Event_Activate();
    void Event_Deactivate();
    void Event_Moved();

    // The step captions.
    void StaticText5_Open();
    void StaticText6_Open();
    void StaticText4_Open();

    // The tree of sources.
    void ListBox3_Open();
    void ListBox3_ExpandRow(int row);
    bool ListBox3_MouseDown(int x, int y);
    void ListBox3_MouseDrag(int x, int y);
    void ListBox3_MouseUp(int x, int y);
    void ListBox3_CellAction(int row, int column);
    void ListBox3_KeyDown(const QString &key);
    void tickFocusedSource();

    // The add menu: "Add applications" and "Add a folder".
    void ContextualMenu1_Open();
    void ContextualMenu1_Action(const QString &item);

    // The destination kind, the drawer and the destination list.
    // Switches to `kind`: from or to kind 0 the drawer slides open or shut,
    // between neighbouring kinds the chooser's highlight moves; a direct move
    // between kinds 1 and 3 is refused. Any other call than one for the kind
    // shown repaints the status strip and refills the destination list.
    void GoToIndex(qint32 kind);
    // Refills the destination list for the kind shown, none selected but the
    // destination waited for once it is listed, and evaluates the buttons.
    void FillListBox();
    void setPendingDestination(qint32 index, const QString &dests) override;
    QString pendingDestination() const override;
    // The timers' modes: 2 runs one repeating (a running one goes on as it
    // was), 0 stops it.
    static void setMode(QTimer &timer, int mode);
    // Repaints the strip under the top bar, from its left edge to the
    // window's right edge, 30 pixels from y = the top bar's height.
    void refreshStatusStrip();
    // A tick of the drawer's slide (Timer1) and of the highlight's move (Timer2).
    void Timer1_Action();
    void Timer2_Action();
    void Listbox2_Change();
    void Listbox2_CellClick(int row, int column, int x, int y);
    void Listbox2_CellAction(int row, int column);
    void Listbox2_KeyDown(const QString &key);
    void Listbox2_EditCanceled(int row);
    // Row `row` of the destination list is the one the add button made for
    // an address still to be typed: it stands for no entry of App.IPs yet.
    bool isAddedAddressRow(int row) const;
    // Service discovery: a service resolved, or gone, at position i.
    void Bonjour1_Browsing_Resolved(int i);
    void Bonjour1_Browsing_Removed(int i);
    // Discovery cannot run: logged, and the computer kind's strip and help
    // tag say so and point to typed addresses.
    void Bonjour1_Unavailable(const QString &reason);
    // The add-destination button, in the content's coordinates: a press
    // strictly inside this box, right of the top bar and below it, holds it.
    QRect addDestinationButton() const;
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);

    // The controls, in creation order: a later one is drawn above an earlier
    // one. Each has its name as its object name.
    Bonjour *Bonjour1 = nullptr;
    QMenu *ContextualMenu1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QStackedWidget *PagePanel1 = nullptr;
    QLabel *StaticText5 = nullptr;
    QLabel *StaticText6 = nullptr;
    QLabel *StaticText4 = nullptr;
    ActionBar *Bottombar = nullptr;
    DestinationKindChooser *TopBar = nullptr;
    QWidget *Canvas1 = nullptr;

    // The kind shown before the current one, for the top bar's drawing.
    qint32 OldIndex = DestKindNone;
    // The destination drawer: 0 closed or opening, 1 open or closing.
    qint32 Timermode = 0;
    // Progress, 0 to 100, of the chooser's highlight sliding from the kind
    // StartIndex to the kind shown.
    qint32 PercentValue = 0;
    qint32 StartIndex = DestKindNone;
    // The add-destination button under the destination list is held down.
    bool AddDarkPushed = false;
    // At least one source application or folder is ticked.
    bool STChecked = false;
    // The profile inspector is open.
    bool ProfilesOpen = false;
    // The copy buttons are disabled.
    bool GoDisabled = false;
    // Background of the source tree's selected row: the stored
    // BlueGradientFinder picture itself while the window is active, a grey
    // gradient while it is not; none before the first activation.
    Picture LB1ActivatedBD;
    // The tree row whose check box is held down; -1 when none is.
    int DraggingCheckNumber = -1;

    // The destination-kind chooser, the window's background and the action bar.
    // A press on the chooser: choosing a kind opens the drawer, a press on a
    // neighbour of the kind shown moves to it. It never claims the press.
    bool TopBar_MouseDown(int x, int y);
    // The strip under the chooser, the step guide and the add-destination button.
    void Event_Paint(QPainter &g);
    // Makes the label's text smaller, a pixel at a time, until it fits the
    // label's width (its text measured in the window's font, in ISO Latin-1).
    void AdjustSTFontSize(QLabel &label);
    // The window's transition: no such transition exists here, so the window
    // is only repainted.
    void Transition1();
    // Holds the button pressed; claims every press, so that its movements
    // and its release follow.
    bool Bottombar_MouseDown(int x, int y);
    void Bottombar_MouseDrag(int x, int y);
    // Acts on the button held at the release, then releases every button.
    void Bottombar_MouseUp(int x, int y);
    // The action bar's buttons as a press follows them.
    ActionBarButtons BottombarButtons;
    // The add or the info button takes no presses and is drawn disabled;
    // nothing disables them yet.
    bool AddDisabled = false;
    bool InfoDisabled = false;

    // The copy: the engine runs it on this window, which keeps its entry
    // points and shows its state (F_Princ_Copy.cpp).
    CopyEngine &copyEngine() { return m_engine; }
    QProgressBar *ProgressBar2 = nullptr;
    // Starts a copy: true to copy from the destination, false to it.
    void LaunchCopy(bool distant) { m_engine.LaunchCopy(distant); }
    void StatusIt(const QString &status) { m_engine.StatusIt(status); }
    // Ends a copy, with "Copy Completed" when `ok`.
    void FinSync(bool ok) { m_engine.FinSync(ok); }
    // The copy's work list: the home-relative path of each item.
    QStringList TmpPath() const override { return m_engine.TmpPath; }
    // What the engine needs of the window.
    void setProgressVisible(bool visible) override;
    void setProgressMaximum(qint32 maximum) override;
    void setProgressValue(qint32 value) override;
    void refreshBottombar() override;
    void refreshWindow() override;
    void cleanDiscoveredComputers() override;
    bool isDestination(int row) const override;

protected:
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The step guide's steps and the add-destination button, as assistive
    // technology names them.
    QList<struct AccessiblePart> backgroundParts();
    // The application object; a missing object when none is registered.
    static App &app();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    // The controls open, then the window.
    void open();

    // The destination kind, the drawer and the destination list.
    // The destination chosen in the list: its cells and its DestText.
    struct ChosenDestination
    {
        QStringList cells;
        QString destText;
    };
    // A stored destination of kind `kind` waited for until it is listed.
    struct PendingDestination
    {
        qint32 kind = DestKindNone;
        QString dests;
    };
    // A move between the folder and the user-account kinds, made only through kind 2.
    bool isFolderAccountMove(qint32 kind) const;
    // Makes a press's or a switch's change: the kind shown, the highlight's
    // move and the drawer's.
    void switchKind(const ChooserGeometry::Change &change);
    void fillRows();
    void selectPending();
    ChosenDestination chosenDestination();
    void refillAfterDiscovery(const ChosenDestination &chosen);
    void ButtonAddDark();
    PendingDestination m_pending;
    // The row of the header of the other sources.
    int othersHeaderRow() const;
    // The table of ticks that row `row` of the source tree belongs to; null
    // for a header row.
    QList<bool> *tickTable(int row) const;
    void addFolder();

    // What the chooser and the action bar draw.
    ChooserGeometry::State chooserState() const;
    ActionBar::State actionBarState() const;
    // Keeps ProgressBar2 left of the copy buttons as their width changes.
    void placeProgressBar(const ActionBarGeometry::Layout &layout);

    // The window's content, under its menu bar: the controls stand in it.
    WindowBackground *m_content = nullptr;
    // How the copy's values reach ProgressBar2.
    ProgressPacing *m_progressPacing = nullptr;
    // The pictures the chooser, the action bar and the background draw.
    ResourcePictures m_pictures;
    ListBox *m_bonjourList = nullptr;
    SourceTree *m_listBox3 = nullptr;
    DestinationList *m_listbox2 = nullptr;

    qint32 m_index = DestKindNone;
    // Service discovery said it cannot run.
    bool m_discoveryOff = false;
    CopyEngine m_engine;
};
